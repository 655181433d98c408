// The DXF imports as logic: how the 3DFACE entity loop ends, the faces each import makes of an
// entity, the placements, and the polyface mesh written line by line and read back or refused.
#include "exchange/DxfImports.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/FileRules.h"
#include "core/Numbers.h"
#include "exchange/DxfText.h"
#include "model/PartFixture.h"
#include "support/CaseNames.h"
#include "support/FileHelpers.h"

using namespace vx;

namespace vxtest {
namespace {

// A 3DFACE with four corners, or three when `fourth` is false.
std::string quad(const Point3 (&c)[4], bool fourth = true) {
    // The list opens with the entity name rather than its 0 code, because dxfHeader() already ends
    // in "0" and this text ends in one as well. That is what lets quads be joined with + and
    // closed by dxfTrailer(); dropping the last "0" would shift the code and value pairs of what
    // follows.
    std::vector<std::string> items = {"3DFACE", "8", "0", "62", "7"};
    for (int k = 0; k < (fourth ? 4 : 3); ++k)
        for (int axis = 0; axis < 3; ++axis) {
            // The tens digit of the code picks the axis and the units digit the corner: the y of
            // corner 2 (axis 1, k 1) gets 21, the z of corner 4 (axis 2, k 3) gets 33.
            items.push_back(std::to_string(10 * (axis + 1) + k));
            const double v = axis == 0 ? c[k].X : axis == 1 ? c[k].Y : c[k].Z;
            items.push_back(NumberText(v));
        }
    items.push_back("0");
    return dxfLines(items);
}

// The four corners differ, so a face built from it shows which corners an import picked and in
// what order.
const Point3 Square[4] = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}};

// `needed` is the corner set handed to the reader, `end` the ending it must report, and `quads`
// how many entities it must have kept by then.
struct EndCase {
    const char* name;
    std::string text;
    unsigned needed;
    Face3dEnd end;
    size_t quads;
};
void PrintTo(const EndCase& c, std::ostream* os) { *os << c.name; }

std::vector<EndCase> endCases() {
    const std::string one = quad(Square);
    // Ends right after the 11 pair, so the entity has a whole first corner but only the x of its
    // second one.
    const std::string cut = one.substr(0, one.find("21"));
    // The counts assume the cap of 2 that the test passes: two entities end as Complete, a third
    // turns the ending into TooMany with two kept. Leaving corner 4 out altogether is accepted
    // even under Face3dCorners1234, whereas a corner 1 without its 30 value ends the reading as
    // MissingCorner. A cut entity is not counted, but the whole one before it is.
    return {
        {"written file", dxfHeader() + one + one + dxfTrailer(), Face3dCorners1234, Face3dEnd::Complete, 2},
        {"ENDSEC then another section then EOF",
         dxfHeader() + one + dxfLines({"ENDSEC", "0", "SECTION", "2", "OBJECTS", "0", "ENDSEC", "0", "EOF"}),
         Face3dCorners1234, Face3dEnd::Complete, 1},
        {"no ENTITIES", dxfLines({"0", "SECTION", "2", "BLOCKS", "0", "ENDSEC", "0", "EOF"}),
         Face3dCorners123, Face3dEnd::NoEntities, 0},
        {"ENDSEC without EOF", dxfHeader() + one + dxfLines({"ENDSEC", "0"}), Face3dCorners123,
         Face3dEnd::NoEof, 1},
        {"cut inside an entity", dxfHeader() + one + cut, Face3dCorners123, Face3dEnd::CutEntity, 1},
        {"EOF inside an entity", dxfHeader() + one + cut + dxfLines({"EOF"}), Face3dCorners123,
         Face3dEnd::CutEntity, 1},
        {"a face that leaves corner 4 out where four are needed",
         dxfHeader() + quad(Square, false) + dxfTrailer(), Face3dCorners1234, Face3dEnd::Complete, 1},
        {"a three-corner face where three are needed", dxfHeader() + quad(Square, false) + dxfTrailer(),
         Face3dCorners123, Face3dEnd::Complete, 1},
        {"a face lacking one value",
         dxfHeader() +
             dxfLines({"3DFACE", "10", "1", "20", "2", "11", "1", "21", "1", "31", "1", "12", "1", "22", "1",
                       "32", "1", "0"}) +
             dxfTrailer(),
         Face3dCorners123, Face3dEnd::MissingCorner, 0},
        {"one entity beyond the cap", dxfHeader() + one + one + one + dxfTrailer(), Face3dCorners123,
         Face3dEnd::TooMany, 2},
    };
}

class Face3dEnding : public ::testing::TestWithParam<EndCase> {};

TEST_P(Face3dEnding, TellsHowTheReadingEnded) {
    const EndCase& c = GetParam();
    ItemReader in{std::string_view(c.text)};
    const Face3dQuads read = ReadFace3dQuads(in, c.needed, 1.0, 2);
    EXPECT_EQ(read.end, c.end);
    EXPECT_EQ(read.quads.size(), c.quads);
    // The reason text must be empty for Complete and filled for the other endings, so a new ending
    // needs a reason text and a case here.
    EXPECT_EQ(Face3dEndReason(read).empty(), c.end == Face3dEnd::Complete);
}

INSTANTIATE_TEST_SUITE_P(Files, Face3dEnding, ::testing::ValuesIn(endCases()), PrintedName());

// Compares without a tolerance, so expected values must be ones the tested arithmetic reproduces
// exactly.
bool same(const Point3& a, const XYZ& b) { return a.X == b.x && a.Y == b.y && a.Z == b.z; }

// `corners` must hold three entries, since the index is not checked.
void expectFace(const Face3dTriangle& t, const std::vector<XYZ>& corners) {
    for (int k = 0; k < 3; ++k)
        EXPECT_TRUE(same(t.corner[k], corners[static_cast<size_t>(k)]))
            << "corner " << k + 1 << ": " << t.corner[k].X << ", " << t.corner[k].Y << ", " << t.corner[k].Z;
}

// One entity in the file's axes gives two faces in the model's (x, file z, file y); a triangle
// entity (fourth corner = third) gives a first face whose first and third corners coincide; the
// hidden mesh import takes corners 1, 2 and 4.
TEST(DxfEntityFaces, EachImportMakesItsFacesOfAnEntity) {
    Face3dQuad q;
    for (int k = 0; k < 4; ++k) q.corner[k] = Square[k];
    const std::vector<Face3dTriangle> quads = DxfQuadFaces({q});
    ASSERT_EQ(quads.size(), 2u);
    // Undoing the axis swap, (0, 0, 10) is file corner 4 at (0, 10, 0) and (10, 0, 10) is file
    // corner 3. The first face therefore runs 4, 1, 3 and the second 1, 2, 3.
    expectFace(quads[0], {{0, 0, 10}, {0, 0, 0}, {10, 0, 10}});
    expectFace(quads[1], {{0, 0, 0}, {10, 0, 0}, {10, 0, 10}});

    Face3dQuad tri = q;
    tri.corner[3] = tri.corner[2];
    const std::vector<Face3dTriangle> fromTri = DxfQuadFaces({tri});
    // With corner 4 equal to corner 3, the order 4, 1, 3 becomes 3, 1, 3, a face without area that
    // is still produced.
    expectFace(fromTri[0], {{10, 0, 10}, {0, 0, 0}, {10, 0, 10}});

    // The triangle and mesh imports keep the file's axes: y stays 10 here, where the quad import
    // moves it to z.
    expectFace(DxfTriangleFaces({q})[0], {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}});
    expectFace(DxfMeshFaces({q})[0], {{0, 0, 0}, {10, 0, 0}, {0, 10, 0}});
}

struct DxfPlacementTest : StoreTest {};

// The triangle placement moves every record and rounds to 2 decimals with halves to even; the quad
// placement moves without rounding and selects and turns on every record.
TEST_F(DxfPlacementTest, TrianglesAreRoundedQuadsAreNot) {
    setPoints(1, {{1.004, 2, 3}, {2.129, 2.5, 3}, {1.004, 2.0149, 7}});
    // Record 23000 lies far beyond the three points in use and shows whether a placement stops at
    // the point count.
    store.point(1, 23000).X = 5.5;
    store.point(1, 23000).OnFlag = 0;
    store.selection(1, 23000) = 0;
    CenterPartOnRounded(store, 1, Point3{0, 0, 0});
    // Point 1 goes to the pivot, so every point moves by (-1.004, -2, -3). The x of point 2 is
    // nominally 1.125 and becomes 1.12 with halves to even, where halves up would give 1.13; the y
    // of point 3 is 0.0149 and becomes 0.01.
    EXPECT_EQ(points(1), (std::vector<XYZ>{{0, 0, 0}, {1.12, 0.5, 0}, {0, 0.01, 4}}));
    // 5.5 - 1.004 = 4.496, which rounds to 4.5.
    EXPECT_EQ(store.point(1, 23000).X, 4.5);
    EXPECT_EQ(store.selection(1, 23000), 0) << "the triangle placement selects nothing";

    setPoints(0, {{1.004, 2, 3}, {2.129, 2.5, 3}});
    store.point(0, 23000).OnFlag = 0;
    store.selection(0, 23000) = 0;
    PlaceDxfQuads(store, 0, Point3{0, 0, 0});
    // The expected value is the same subtraction in doubles, because the literal 1.125 could
    // differ from it in the last bit.
    EXPECT_EQ(store.point(0, 2).X, 2.129 - 1.004);
    EXPECT_EQ(store.point(0, 23000).OnFlag, 1);
    EXPECT_EQ(store.selection(0, 23000), 1);
}

struct PolyfaceTest : StoreTest {
    std::string written(int part) {
        TextWriter w;
        // A fresh writer per call keeps one test's successive files apart.
        WritePolyfaceMesh(store, part, w);
        return w.str();
    }
};

TEST_F(PolyfaceTest, APartIsWrittenLineByLine) {
    setPoints(1, {{1.5, -2, 0}, {3, 4, 5}, {0, 0, 7.25}});
    setFaces(1, {{1, 2, 3}});
    // The face count under code 72 is maxfaces - minfaces + 1, here 1 - 1 + 1 = 1.
    store.header(1).minfaces = 1;
    store.face(1, 1).OnFlag = 0;  // off faces are written like on ones
    EXPECT_EQ(linesOf(written(1)),
              (std::vector<std::string>{
                  "0",  "SECTION",   "2",  "ENTITIES",  "0",  "POLYLINE",  "8",  "modelobj1", "66", "1",
                  "70", "64",        "71", "3",         "72", "1",         "62", "2",         "0",  "VERTEX",
                  "8",  "modelobj1", "10", "1.5",       "20", "-2",        "30", "0",         "70", "192",
                  "0",  "VERTEX",    "8",  "modelobj1", "10", "3",         "20", "4",         "30", "5",
                  "70", "192",       "0",  "VERTEX",    "8",  "modelobj1", "10", "0",         "20", "0",
                  "30", "7.25",      "70", "192",       "0",  "VERTEX",    "8",  "modelobj1", "10", "0",
                  "20", "0",         "30", "0",         "70", "128",       "71", "1",         "72", "2",
                  "73", "3",         "0",  "SEQEND",    "8",  "modelobj1", "0",  "ENDSEC",    "0",  "EOF",
              }));
}

TEST_F(PolyfaceTest, CountsFollowTheFaceRangeOfThePart) {
    store.header(0).maxpoints = 0;
    store.header(0).maxfaces = 0;
    store.header(0).minfaces = 1;
    // The frame alone is 18 lines up to the colour value and 8 from SEQEND to EOF. Each point adds
    // 12 lines and each face 18.
    EXPECT_EQ(linesOf(written(0)).size(), 26u) << "the empty part";

    setPoints(0, {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}});
    setFaces(0, {{1, 2, 3}, {2, 4, 3}});
    // A minfaces of 0 makes record 0 a face too, so three faces are written although setFaces was
    // given two.
    store.header(0).minfaces = 0;
    store.face(0, 0).corner1pt = 4;
    store.face(0, 0).corner2pt = 3;
    store.face(0, 0).corner3pt = 99;  // written as it is
    const std::vector<std::string> l = linesOf(written(0));
    ASSERT_EQ(l.size(), 26u + 12 * 4 + 18 * 3);
    EXPECT_EQ(l[15], "3") << "maxfaces - minfaces + 1";
    // Index 18 is the 0 code of the first VERTEX and 19 its name; after four points of 12 lines,
    // 67 is the name line of the first face. Its corner values then stand 12, 14 and 16 lines
    // further on.
    const size_t firstFace = 19 + 12 * 4;
    EXPECT_EQ(l[firstFace + 12], "4");
    EXPECT_EQ(l[firstFace + 16], "99");

    store.header(0).minfaces = 5;  // beyond maxfaces: no face record
    // 2 - 5 + 1 would be -2, but the count is written as 0.
    EXPECT_EQ(linesOf(written(0))[15], "0");
}

TEST_F(PolyfaceTest, AWrittenMeshReadsBackWithRightAlignedCodesToo) {
    setPoints(0, {{1.5, -2, 0}, {3, 4, 5}, {0, 0, 7.25}, {9, 9, 9}});
    setFaces(0, {{1, 2, 3}, {4, 3, 2}});
    store.header(0).minfaces = 1;
    const std::string text = written(0);
    std::string aligned;
    const std::vector<std::string> l = linesOf(text);
    for (size_t k = 0; k < l.size(); ++k) {
        const bool code = k >= 5 && (k - 5) % 2 == 1;  // after the header: name/value, code, value ...
        // Codes are padded to three columns, so "8" gets two blanks and "70" one. The min keeps
        // the unsigned subtraction from wrapping around if a code were longer than three
        // characters.
        aligned += (code ? std::string(3 - std::min<size_t>(3, l[k].size()), ' ') : "") + l[k] + "\r\n";
    }
    for (const std::string& t : {text, aligned}) {
        ItemReader in{std::string_view(t)};
        const StagedPolyface s = ParsePolyfaceMesh(in);
        ASSERT_EQ(s.points.size(), 4u);
        EXPECT_TRUE(same(s.points[0], {1.5, -2, 0}));
        EXPECT_TRUE(same(s.points[3], {9, 9, 9}));
        ASSERT_EQ(s.corners.size(), 2u);
        EXPECT_EQ(s.corners[1], (std::array<int32_t, 3>{4, 3, 2}));
    }
}

struct RefusalCase {
    const char* name;
    std::string from, to;  // the first `from` in the written file becomes `to`
    const char* reason;    // null: beyond the capacity
};

TEST_F(PolyfaceTest, AFileOtherThanTheWritersIsRefused) {
    setPoints(0, {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}});
    setFaces(0, {{1, 2, 3}});
    store.header(0).minfaces = 1;
    const std::string text = written(0);
    // Each pattern relies on its first match. "71, 3" is the point count and "72, 1" the face
    // count, while "71, 1" can only be the face's first corner because the count above it is 3.
    // 40000 fails the 16-bit check, whereas 23001 and 7701 pass it and fail on capacity instead.
    const std::vector<RefusalCase> cases = {
        {"no ENTITIES", "ENTITIES", "BLOCKS", "no ENTITIES"},
        {"another entity", "POLYLINE", "LWPOLYLINE", "\"LWPOLYLINE\" stands where \"POLYLINE\" belongs"},
        {"another flag", "\r\n192\r\n", "\r\n32\r\n", "where \"192\" belongs"},
        {"a count beyond 16 bits", "71\r\n3\r\n", "71\r\n40000\r\n", "16 bits"},
        {"a negative count", "72\r\n1\r\n", "72\r\n-1\r\n", "negative"},
        {"a corner beyond the points", "73\r\n3\r\n", "73\r\n4\r\n", "outside the points 0 to 3"},
        {"a corner below 0", "71\r\n1\r\n", "71\r\n-1\r\n", "outside"},
        {"an early end", "SEQEND", "", "ends early"},
        {"more points than a part holds", "71\r\n3\r\n", "71\r\n23001\r\n", nullptr},
        {"more faces than a part holds", "72\r\n1\r\n", "72\r\n7701\r\n", nullptr},
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::string bad = text;
        const size_t at = bad.find(c.from);
        // Without this check, a change in the written layout would leave a case with nothing to
        // alter.
        ASSERT_NE(at, std::string::npos);
        // An empty `to` cuts the text off at the match, leaving a final 0 code without its value.
        bad = c.to.empty() ? bad.substr(0, at) : bad.replace(at, c.from.size(), c.to);
        ItemReader in{std::string_view(bad)};
        try {
            ParsePolyfaceMesh(in);
            ADD_FAILURE() << "read";
        } catch (const TooLargeError&) {
            EXPECT_EQ(c.reason, nullptr);
        } catch (const CommandError& e) {
            // Stops before a null reason reaches find(), which needs a valid string.
            ASSERT_NE(c.reason, nullptr) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
        }
    }
    // Layer and colour may be anything.
    std::string other = text;
    // The loop ends because "walls" does not contain the name it replaces; 9 is the length of
    // "modelobj0".
    for (size_t at; (at = other.find("modelobj0")) != std::string::npos;) other.replace(at, 9, "walls");
    // The pattern is 7 characters long, line breaks included. If it were not found, replace()
    // would throw and fail the test.
    other.replace(other.find("62\r\n2\r\n"), 7, "62\r\n5\r\n");
    ItemReader in{std::string_view(other)};
    EXPECT_EQ(ParsePolyfaceMesh(in).points.size(), 3u);
}

TEST_F(PolyfaceTest, TheOlderWriterStopsAfterItsPolylineStart) {
    TextWriter w;
    // This writer takes no store, so its text is the same whatever the parts hold: no VERTEX,
    // SEQEND or EOF follows the polyline's start.
    WriteOldProfilePolyface(w);
    EXPECT_EQ(linesOf(w.str()),
              (std::vector<std::string>{"0",  "SECTION", "2",  "ENTITIES", "0",  "POLYLINE", "8",  "2",
                                        "62", "12",      "10", "0",        "20", "0",        "30", "0",
                                        "70", "64",      "71", "48",       "72", "2"}));
}

}  // namespace
}  // namespace vxtest
