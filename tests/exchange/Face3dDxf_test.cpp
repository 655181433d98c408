// The 3DFACE triangle file: the exact written layout, the reading rules item by item, and what the
// reader leaves in a part slot.
#include "exchange/Face3dDxf.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/FileRules.h"
#include "exchange/DxfText.h"
#include "model/PartFixture.h"
#include "model/Refresh.h"
#include "support/CaseNames.h"

using namespace vx;

namespace vxtest {
namespace {

// Goes through the real writer, so the reading tests take the text it produces. Colour comes
// before layer here, the reverse of WriteFace3dEntity, so that a case can set the colour alone.
// The text joins directly to dxfHeader(), to other entities and to dxfTrailer().
std::string entity(const Point3& a, const Point3& b, const Point3& c, int colour = 1,
                   const std::string& layer = "3dface") {
    TextWriter w;
    WriteFace3dEntity(w, layer, colour, a, b, c);
    return w.str();
}

struct Face3dTest : StoreTest {
    // Reads `text` into slot 1 and returns the number of faces read.
    int read(const std::string& text, double scale = 1.0) {
        // Slot 1 is the target, which leaves part 0 free as the source of a written file. Whatever
        // a test puts into slot 1 beforehand is still there when the reading starts.
        ItemReader in{std::string_view(text)};
        return ReadFace3dDxfFaces(in, store, 1, scale);
    }
    // The nine doubles lie corner by corner as x, y, z, so corner k (from 0) starts at 3 * k: the
    // third corner is at 6 to 8.
    Point3 corner(int f, int k) const {
        const double* c = store.face(1, f).CornerCoords;
        return Point3{c[3 * k], c[3 * k + 1], c[3 * k + 2]};
    }
};

bool same(const Point3& a, const XYZ& b) { return a.X == b.x && a.Y == b.y && a.Z == b.z; }

TEST_F(Face3dTest, TwoFacePartIsWrittenLineByLineAndReadBackAsTheSameFaces) {
    setPoints(0, {{0, 0, 0}, {1.5, 0, 0}, {0, 2, -3}, {4, 5, 6.25}});
    setFaces(0, {{1, 2, 3}, {2, 4, 3}});
    store.header(0).minfaces = 1;
    // Must come before the writing below, which takes its coordinates from the faces' corner
    // copies and not from the points.
    RefreshFaceCornersOf(store, 0);

    TextWriter w;
    WriteFace3dHeader(w);
    for (int f = 1; f <= 2; ++f) {
        const double* c = store.face(0, f).CornerCoords;
        WriteFace3dEntity(w, "modelobj0", 7, {c[0], c[1], c[2]}, {c[3], c[4], c[5]}, {c[6], c[7], c[8]});
    }
    WriteFace3dTrailer(w);
    // An entity has four corners in the file, and the fourth (13, 23, 33) repeats the third: 0, 2,
    // -3 for both faces here. The 0 code before the next name is the last of an entity's 30 lines.
    const std::string expected = dxfLines({
        "0",  "SECTION",   "2",  "ENTITIES", "0",  "3DFACE", "8",  "modelobj0", "62", "7",  "10", "0",
        "20", "0",         "30", "0",        "11", "1.5",    "21", "0",         "31", "0",  "12", "0",
        "22", "2",         "32", "-3",       "13", "0",      "23", "2",         "33", "-3", "0",  "3DFACE",
        "8",  "modelobj0", "62", "7",        "10", "1.5",    "20", "0",         "30", "0",  "11", "4",
        "21", "5",         "31", "6.25",     "12", "0",      "22", "2",         "32", "-3", "13", "0",
        "23", "2",         "33", "-3",       "0",  "ENDSEC", "0",  "EOF",
    });
    EXPECT_EQ(w.str(), expected);

    // Marks set in slot 1 before the reading, with opposite flags on points 4 and 5, so the checks
    // at the end can tell a value that was kept from one that was overwritten.
    store.face(1, 2).group = 9;
    store.point(1, 4).OnFlag = 1;
    store.point(1, 5).OnFlag = 0;
    ASSERT_EQ(read(w.str()), 2);
    // The source shares points 2 and 3 between its two faces. Reading gives each face three points
    // of its own, so four points become six and those two appear twice.
    EXPECT_EQ(faces(1, 1, 2), (std::vector<Corners>{{1, 2, 3}, {4, 5, 6}})) << "no point is shared";
    EXPECT_EQ(points(1),
              (std::vector<XYZ>{{0, 0, 0}, {1.5, 0, 0}, {0, 2, -3}, {1.5, 0, 0}, {4, 5, 6.25}, {0, 2, -3}}));
    for (int f = 1; f <= 2; ++f) {
        // The reading fills the corner copies itself; they must agree with the points the face
        // refers to without a separate refresh.
        for (int k = 0; k < 3; ++k) EXPECT_TRUE(same(corner(f, k), at(1, store.face(1, f).corner(k))));
        EXPECT_EQ(store.face(1, f).OnFlag, 1);
    }
    // The points read are selected, yet their OnFlag is left alone, as points 4 and 5 show below.
    for (int n = 1; n <= 6; ++n) EXPECT_EQ(store.selection(1, n), 1) << n;
    const PartHeader& h = store.header(1);
    EXPECT_EQ(h.maxfaces, 2);
    EXPECT_EQ(h.minfaces, 1);
    EXPECT_EQ(h.maxpoints, 6);
    EXPECT_EQ(h.minpoints, 1);
    // What the file does not carry stays as the slot held it.
    EXPECT_EQ(store.face(1, 2).group, 9);
    EXPECT_EQ(store.point(1, 4).OnFlag, 1);
    EXPECT_EQ(store.point(1, 5).OnFlag, 0);
}

TEST_F(Face3dTest, AFileWithoutEntitiesHasEightLinesAndReadsAsNoFace) {
    TextWriter w;
    WriteFace3dHeader(w);
    WriteFace3dTrailer(w);
    EXPECT_EQ(w.str(), dxfLines({"0", "SECTION", "2", "ENTITIES", "0", "ENDSEC", "0", "EOF"}));
    ItemReader in{std::string_view(w.str())};
    const Face3dEntities read = ParseFace3dDxf(in, 1.0);
    EXPECT_TRUE(read.triangles.empty());
    // A file without faces still counts as read to its end; only the list is empty.
    EXPECT_TRUE(read.reachedEnd);
}

// `faces` is the count for the whole file, while `firstFace` covers face 1 alone and is left empty
// for files that give no face.
struct ReadCase {
    const char* name;
    std::string text;
    int faces;
    std::vector<XYZ> firstFace;  // the corner copies of face 1, when there is one to check
    double scale = 1.0;
};
void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }

// Nine different values, so a swapped axis or corner cannot go unnoticed.
const Point3 A{1, 2, 3}, B{4, 5, 6}, C{7, 8, 9};

std::vector<ReadCase> readCases() {
    const std::string one = entity(A, B, C);
    // Stops after the 11 pair, in the middle of corner 2. An entity cut there gives no face,
    // whether EOF follows or the items simply run out.
    std::string partial = one.substr(0, one.find("21"));
    // Several cases turn on the count. The 3DFACE made of nines sits in BLOCKS and must not be
    // counted, so that file gives 2 faces, not 3. A whole entity on one comma-separated line gives
    // none. In the unreadable values, "abc" and the empty line become 0, but "2.5kg" keeps its
    // leading 2.5. With scale -2 the values 1 to 9 become -2 to -18, so a negative factor is
    // applied as it stands.
    return {
        {"no ENTITIES item", dxfLines({"0", "SECTION", "2", "BLOCKS", "0", "EOF"}), 0, {}},
        {"EOF inside the second entity",
         dxfHeader() + one + partial + dxfLines({"EOF"}),
         1,
         {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}},
        {"items run out before EOF", dxfHeader() + one + partial, 1, {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}},
        {"right-aligned group codes",
         dxfLines({"  0", "SECTION", "  2", "ENTITIES", "  0", "3DFACE", "  8", "0",   " 62", "     1",
                   " 10", "1.0",     " 20", "2.0",      " 30", "3.0",    " 11", "4.0", " 21", "5.0",
                   " 31", "6.0",     " 12", "7.0",      " 22", "8.0",    " 32", "9.0", " 13", "7.0",
                   " 23", "8.0",     " 33", "9.0",      "  0", "ENDSEC", "  0", "EOF"}),
         1,
         {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}},
        {"four distinct corners give the first three",
         dxfLines({"0",  "SECTION", "2",  "ENTITIES", "0",  "3DFACE", "8",  "q",  "62", "1", "10", "0",
                   "20", "0",       "30", "0",        "11", "10",     "21", "0",  "31", "0", "12", "10",
                   "22", "10",      "32", "0",        "13", "0",      "23", "10", "33", "0", "0"}) +
             dxfTrailer(),
         1,
         {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}}},
        {"colour 10 reads like any other colour",
         dxfHeader() + entity(A, B, C, 10) + dxfTrailer(),
         1,
         {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}},
        {"a layer named 10 reads like any other layer",
         dxfHeader() + entity(A, B, C, 1, "10") + dxfTrailer(),
         1,
         {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}},
        {"a comma belongs to its value",
         dxfHeader() + entity(A, B, C, 1, "mesh, part 1") +
             dxfLines({"3DFACE", "8", "a,b", "10", "1,5", "20", "2", "30", "3", "11", "4", "21", "5", "31", "6",
                       "12", "7", "22", "8", "32", "9", "0"}) +
             dxfTrailer(),
         2,
         {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}},
        {"a block named ENTITIES and texts saying EOF start and end nothing",
         dxfLines({"999", "made by hand, for the reader", "0", "SECTION", "2", "BLOCKS", "0", "BLOCK", "2",
                   "ENTITIES", "0", "TEXT", "1", "EOF", "0", "3DFACE", "10", "9", "20", "9", "30", "9", "11", "9",
                   "21", "9", "31", "9", "12", "9", "22", "9", "32", "9", "0", "ENDBLK", "0", "ENDSEC", "0",
                   "SECTION", "2", "ENTITIES", "0", "TEXT", "1", "EOF", "0"}) +
             entity(A, B, C) +
             dxfLines({"3DFACE", "5", "2F", "330", "1F", "100", "AcDbEntity", "67", "1", "6", "DASHED", "100",
                       "AcDbFace", "10", "1", "20", "2", "30", "3", "11", "4", "21", "5", "31", "6", "12", "7", "22",
                       "8", "32", "9", "70", "5", "210", "0", "220", "0", "230", "1", "0"}) +
             dxfTrailer(),
         2,
         {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}},
        {"a line of items separated by commas is no pair",
         "0,SECTION,2,ENTITIES,0\r\n3DFACE,8,x,62,1,10,1,20,2,30,3,11,4,21,5,31,6,12,7,22,8,32,9,13,7,23,8,"
         "33,9,0\r\n" +
             dxfTrailer(),
         0,
         {}},
        {"unreadable values read as 0",
         dxfLines({"0",  "SECTION", "2",  "ENTITIES", "0",  "3DFACE", "8",  "x", "62", "1", "10", "abc",
                   "20", "2.5kg",   "30", "",         "11", "1",      "21", "1", "31", "1", "12", "2",
                   "22", "2",       "32", "2",        "13", "2",      "23", "2", "33", "2", "0"}) +
             dxfTrailer(),
         1,
         {{0, 2.5, 0}, {1, 1, 1}, {2, 2, 2}}},
        {"an entity of another name between faces is passed over",
         dxfHeader() + entity(A, B, C) +
             dxfLines({"LINE", "8", "x", "62", "10", "10", "9", "20", "9", "30", "9", "11", "9", "21", "9",
                       "31", "9", "0"}) +
             entity(C, B, A) + dxfTrailer(),
         2,
         {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}},
        {"scale multiplies every value",
         dxfHeader() + one + dxfTrailer(),
         1,
         {{-2, -4, -6}, {-8, -10, -12}, {-14, -16, -18}},
         -2.0},
        {"EOF without ENDSEC ends the entities",
         dxfHeader() + one + dxfLines({"EOF"}),
         1,
         {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}},
        {"other codes between the corners",
         dxfHeader() +
             dxfLines({"3DFACE", "8", "x",  "5", "1F", "10", "1",  "20", "2",  "30", "3",  "70", "0",
                       "11",     "4", "21", "5", "31", "6",  "12", "7",  "22", "8",  "32", "9",  "0"}) +
             dxfTrailer(),
         1,
         {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}},
    };
}

// Adds only the parameter interface, because the store fixture already brings the test base class
// and TestWithParam would add a second one.
class Face3dReading : public Face3dTest, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(Face3dReading, TakesTheItemsByTheLayoutsRules) {
    const ReadCase& c = GetParam();
    // No case gives more than two faces, so face 3 is beyond the count in each of them.
    store.face(1, 3).corner1pt = 77;  // a face beyond the count keeps its record
    EXPECT_EQ(read(c.text, c.scale), c.faces);
    EXPECT_EQ(store.header(1).maxfaces, c.faces);
    // Three points per face, since no point is shared between faces.
    EXPECT_EQ(store.header(1).maxpoints, 3 * c.faces);
    for (size_t k = 0; k < c.firstFace.size(); ++k)
        EXPECT_TRUE(same(corner(1, static_cast<int>(k)), c.firstFace[k])) << "corner " << k + 1;
    EXPECT_EQ(store.face(1, 3).corner1pt, 77);
}

INSTANTIATE_TEST_SUITE_P(Files, Face3dReading, ::testing::ValuesIn(readCases()), PrintedName());

TEST_F(Face3dTest, ReadingStopsAtTheCapWithTheFacesBeforeIt) {
    std::string text = dxfHeader();
    for (int k = 0; k < 3; ++k) text += entity(A, B, C);
    text += dxfTrailer();
    ItemReader in{std::string_view(text)};
    // The cap of 2 is reached with a third entity still to come, so the reading stops short of the
    // trailer and reachedEnd stays false. The two faces before it are kept and no exception is
    // expected.
    const Face3dEntities read = ParseFace3dDxf(in, 1.0, 2);
    EXPECT_EQ(read.triangles.size(), 2u);
    EXPECT_FALSE(read.reachedEnd);
}

TEST_F(Face3dTest, AFileOfMoreTrianglesThanASlotTakesFillsItWithWholeFaces) {
    TextWriter w;
    WriteFace3dHeader(w);
    // The <= writes one entity more than Face3dMaxFaces.
    for (int k = 0; k <= Face3dMaxFaces; ++k) WriteFace3dEntity(w, "3dface", 2, A, B, C);
    WriteFace3dTrailer(w);
    // 7666 faces need 22998 points. One more would need 23001, beyond the 23000 of a slot, so the
    // rest of the file is dropped instead of leaving a face with only some of its corners.
    EXPECT_EQ(read(w.str()), 7666);
    EXPECT_EQ(store.header(1).maxpoints, 22998);
    // The last face f has the points 3f - 2 to 3f, here 22996 to 22998.
    EXPECT_EQ(corners(1, 7666), (Corners{22996, 22997, 22998}));
}

}  // namespace
}  // namespace vxtest
