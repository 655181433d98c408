// OBJ files of slash-group faces and three-number texture rows: one face line read by vertex
// number and by texture number, rows of two, three or four numbers, the layout of such rows as a
// part, and the slash-group import's reading and commit.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/Errors.h"
#include "core/ProgramFolder.h"
#include "exchange/ObjTempFiles.h"
#include "exchange/ObjTriangleImport.h"
#include "exchange/ObjUvImport.h"
#include "model/PartFixture.h"
#include "support/CaseNames.h"
#include "support/FakePlatform.h"
#include "support/FileHelpers.h"
#include "support/TestFolder.h"

using namespace vx;
using namespace vxtest;

namespace {

// ---------------------------------------------------------------------------------------------
// One face line, both ways

constexpr int VectorLines = 23000;  // "v" and "vt" lines above the face line

// Expected outcome of one reading, in one of two forms: a null `refusal` means the line must be
// read and give `corners`; otherwise it must be refused, and `corners` is left empty and not
// compared.
struct Reading {
    std::vector<Corners> corners;   // expected triangles
    const char* refusal = nullptr;  // words of the failure's text instead
};

// One face line with an outcome for each reading, because the two can differ: "f 12//7 13//8
// 14//9" gives the triangle 12, 13, 14 by vertex number but is refused by texture number.
struct FaceCase {
    const char* name;
    const char* line;
    Reading byVertex;
    Reading byTexture;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// `FaceCase`; without it a failure would show the case as raw bytes.
void PrintTo(const FaceCase& c, std::ostream* os) { *os << c.name; }

Reading gives(std::vector<Corners> corners) { return Reading{std::move(corners)}; }
Reading refuses(const char* words) { return Reading{{}, words}; }

// The face line read as the file's only face line, below `VectorLines` vector lines.
void expectReading(const ObjReading& reading, const std::string& line, const Reading& expected) {
    ASSERT_EQ(line.rfind("f ", 0), 0u);
    ObjKeptLine kept;
    // A view into `line`, which must stay alive while `kept` is used. Only the tag's two
    // characters go, so "f  1/4" reaches the reader with a leading blank.
    kept.text = std::string_view(line).substr(2);
    kept.rule = &reading.rules[1];
    kept.lineNumber = 7;
    // Relative corners count back from the vector lines above the face line. Here that is also the
    // total passed to the reader, so -1 becomes 23000, -3 becomes 22998 and 23001 is refused.
    kept.vectorsBefore = VectorLines;
    std::vector<ObjTriangle> triangles;
    const bool byTexture = reading.corner == ObjCornerNumber::Texture;
    try {
        ReadObjFaceLine(kept, reading, VectorLines, triangles);
    } catch (const CommandError& e) {
        ASSERT_TRUE(expected.refusal) << "refused: " << e.what();
        EXPECT_NE(std::string(e.what()).find(expected.refusal), std::string::npos) << e.what();
        return;
    }
    ASSERT_FALSE(expected.refusal) << "read the line";
    std::vector<Corners> corners;
    for (const ObjTriangle& t : triangles) {
        Corners c{};
        // Each corner carries both numbers; the one this reading resolves is compared. For "f 5/1
        // 6/2 7/3" that is 5, 6, 7 by vertex and 1, 2, 3 by texture.
        for (int i = 0; i < 3; ++i) c[i] = byTexture ? t.corners[i].texture : t.corners[i].vertex;
        corners.push_back(c);
    }
    EXPECT_EQ(corners, expected.corners);
}

class SlashFaceLine : public ::testing::TestWithParam<FaceCase> {};

}  // namespace

// The fatal checks in `expectReading` leave only that function, so the second reading still runs
// when the first fails. Each block ends its own trace, which ties a failure text to one reading.
TEST_P(SlashFaceLine, GivesItsVertexAndTextureCorners) {
    const FaceCase& c = GetParam();
    {
        SCOPED_TRACE("by vertex number");
        expectReading(ObjSlashFaceReading(), c.line, c.byVertex);
    }
    {
        SCOPED_TRACE("by texture number");
        expectReading(ObjUvwReading(), c.line, c.byTexture);
    }
}

// A line of n corners gives n - 2 triangles that share its first corner, so seventeen numbers give
// fifteen. Each reading checks its own number: "23001/3" is refused by vertex but read by texture.
// A malformed group is reported before a missing texture number, as "f +1 2 3x" is refused for
// "3x" both ways. In "0000000001,2.5\t-1" the comma separates, 2.5 rounds to the even 2 and -1
// counts back to 23000.
INSTANTIATE_TEST_SUITE_P(
    Lines, SlashFaceLine,
    ::testing::Values(
        FaceCase{"normal numbers everywhere", "f 1/1/1 2/2/2 3/3/3", gives({{1, 2, 3}}), gives({{1, 2, 3}})},
        FaceCase{"normals without texture numbers", "f 12//7 13//8 14//9", gives({{12, 13, 14}}),
                 refuses("line 7 holds \"12//7\", a corner without a texture number")},
        FaceCase{"vertex and texture numbers", "f 5/1 6/2 7/3", gives({{5, 6, 7}}), gives({{1, 2, 3}})},
        FaceCase{"a normal in the third group only", "f 3/1 4/2 5/3/5", gives({{3, 4, 5}}),
                 gives({{1, 2, 3}})},
        FaceCase{"two blanks after the f and more between groups", "f  1/4   2/5\t\t3/6 ", gives({{1, 2, 3}}),
                 gives({{4, 5, 6}})},
        FaceCase{"a quad gives two triangles", "f 1/5/1 2/6/2 3/7/3 4/8/4", gives({{1, 2, 3}, {1, 3, 4}}),
                 gives({{5, 6, 7}, {5, 7, 8}})},
        FaceCase{"a normal in the first group", "f 7/1/9 8/2 9/3", gives({{7, 8, 9}}), gives({{1, 2, 3}})},
        FaceCase{"five-digit numbers in all six places", "f 12345/21001 12346/22002 12347/22999",
                 gives({{12345, 12346, 12347}}), gives({{21001, 22002, 22999}})},
        FaceCase{"plain vertex numbers", "f 1 2 3", gives({{1, 2, 3}}),
                 refuses("holds \"1\", a corner without a texture number")},
        // Plain vertex numbers as most files write them, and the ones that stray from the usual form.
        FaceCase{"plain vertex numbers making a fan", "f 1 2 3 4 5", gives({{1, 2, 3}, {1, 3, 4}, {1, 4, 5}}),
                 refuses("holds \"1\", a corner without a texture number")},
        FaceCase{"seventeen plain vertex numbers",
                 "f 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17",
                 gives({{1, 2, 3}, {1, 3, 4}, {1, 4, 5}, {1, 5, 6}, {1, 6, 7}, {1, 7, 8}, {1, 8, 9}, {1, 9, 10},
                        {1, 10, 11}, {1, 11, 12}, {1, 12, 13}, {1, 13, 14}, {1, 14, 15}, {1, 15, 16}, {1, 16, 17}}),
                 refuses("a corner without a texture number")},
        FaceCase{"plain numbers with commas, leading zeros, a fraction and a relative one",
                 "f 0000000001,2.5\t-1", gives({{1, 2, 23000}}), refuses("a corner without a texture number")},
        FaceCase{"a plain number beyond the vertex lines", "f 1 2 23001",
                 refuses("line 7 names point 23001, which the file does not hold"),
                 refuses("a corner without a texture number")},
        FaceCase{"a plain number beyond 32 bits", "f 1 2 99999999999",
                 refuses("line 7 names point 99999999999, which"), refuses("a corner without a texture number")},
        FaceCase{"a plain number 0", "f 0 1 2", refuses("names point 0"),
                 refuses("a corner without a texture number")},
        FaceCase{"a plain number with a sign or letters", "f +1 2 3x", refuses("\"3x\", which is not a corner"),
                 refuses("\"3x\", which is not a corner")},
        FaceCase{"relative references", "f -1/-3 -2/-2 -3/-1", gives({{23000, 22999, 22998}}),
                 gives({{22998, 22999, 23000}})},
        FaceCase{"a vertex number beyond the vertex lines", "f 1/1 2/2 23001/3",
                 refuses("line 7 names point 23001, which the file does not hold"), gives({{1, 2, 3}})},
        FaceCase{"a texture number beyond the texture lines", "f 1/1 2/2 3/23001", gives({{1, 2, 3}}),
                 refuses("line 7 names texture coordinate 23001, which the file does not hold")},
        FaceCase{"number 0", "f 0/0 1/1 2/2", refuses("names point 0"),
                 refuses("names texture coordinate 0")},
        FaceCase{"two groups", "f 1/1 2/2", refuses("fewer than 3 corners"), refuses("fewer than 3 corners")},
        FaceCase{"a group that is not a number", "f 1/1 2/a 3/3", refuses("\"2/a\", which is not a corner"),
                 refuses("\"2/a\", which is not a corner")}),
    PrintedName());

// ---------------------------------------------------------------------------------------------
// Rows of three texture numbers

namespace {

struct RowCase {
    const char* name;
    std::string text;
    std::vector<XYZ> rows;          // u, v, w
    const char* refusal = nullptr;  // words of the failure's text instead
};

void PrintTo(const RowCase& c, std::ostream* os) { *os << c.name; }

class UvwRows : public ::testing::TestWithParam<RowCase> {};

}  // namespace

TEST_P(UvwRows, ReadUAndVAndWOrZero) {
    const RowCase& c = GetParam();
    if (c.refusal) {
        try {
            ReadObjLines(c.text, ObjUvwReading());
            ADD_FAILURE() << "read the rows";
        } catch (const CommandError& e) {
            EXPECT_NE(std::string(e.what()).find(c.refusal), std::string::npos) << e.what();
        }
        return;
    }
    const ObjLines lines = ReadObjLines(c.text, ObjUvwReading());
    std::vector<XYZ> rows;
    // Rows count from 1, as OBJ references do, and the numbers within a row from 0. Asking for
    // number 2 also works for rows of two numbers, where it is 0.
    for (int k = 1; k <= lines.vectorCount(); ++k)
        rows.push_back(XYZ{lines.number(k, 0), lines.number(k, 1), lines.number(k, 2)});
    EXPECT_EQ(rows, c.rows);
}

// A missing w must be stored as 0: without it the second row's 0.75 would slide into the first
// row's third place and shift everything after it. An optional w still has to be a number, so "vt
// 1 2 w" is refused, and a good first row does not save a text whose second row has one number.
INSTANTIATE_TEST_SUITE_P(
    Rows, UvwRows,
    ::testing::Values(
        RowCase{"three numbers", "vt 0.25 0.5 0\nvt 0.75 0.5 2\n", {{0.25, 0.5, 0}, {0.75, 0.5, 2}}},
        RowCase{"two numbers keep their rows in step",
                "vt 0.25 0.5\nvt 0.75 0.5\nvt 0.5 1\n",
                {{0.25, 0.5, 0}, {0.75, 0.5, 0}, {0.5, 1, 0}}},
        RowCase{
            "two and three numbers mixed", "vt 1 2\nvt 3 4 5\nvt 6 7\n", {{1, 2, 0}, {3, 4, 5}, {6, 7, 0}}},
        RowCase{"a fourth number is ignored", "vt 1 2 3 4\nvt 5 6 7\n", {{1, 2, 3}, {5, 6, 7}}},
        RowCase{"long rows are read whole",
                "vt   0.123456789012345   0.987654321098765   -1.5\n",
                {{0.123456789012345, 0.987654321098765, -1.5}}},
        RowCase{"one number", "vt 1 2\nvt 3\n", {}, "line 2 holds fewer than 2 numbers"},
        RowCase{"a w that is not a number", "vt 1 2 w\n", {}, "line 1 holds \"w\", which is not a number"}),
    PrintedName());

// ---------------------------------------------------------------------------------------------
// The layout of such rows as a part

namespace {

struct LayoutCase {
    const char* name;
    std::string text;
    double scale;
    std::vector<XYZ> points;
};

void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }

// The face line names vertices 1 to 3 although the text has no "v" line; the texture reading
// accepts this because it resolves only the numbers after the slash.
const char* const kExample = "vt 0.25 0.5 0\nvt 0.75 0.5 0\nvt 0.5 1 0\nf 1/1 2/2 3/3\n";

// `StoreTest` already brings the GoogleTest base class, so only the parameter interface is added;
// `TestWithParam` would bring in that base a second time.
class UvwLayout : public StoreTest, public ::testing::WithParamInterface<LayoutCase> {};

}  // namespace

// Point k = (s u - a, s v - b, s w - c + 10), (a, b, c) the first row scaled.
TEST_P(UvwLayout, PlacesPointOneAtHeightTen) {
    const LayoutCase& c = GetParam();
    // Staging receives no store, so it cannot change the part; commit and placement do that
    // afterwards, in this order. With the example at scale 100, row 2 is (75, 50, 0) scaled, less
    // (25, 50, 0), plus 10 in height: (50, 0, 10).
    const std::optional<StagedUvLayout> staged =
        StageUvLayout(ReadObjLines(c.text, ObjUvwReading()), c.scale);
    ASSERT_TRUE(staged);
    setPoints(0, std::vector<XYZ>(5, XYZ{7, 7, 7}));
    CommitUvLayout(store, 0, *staged);
    PlaceUvLayout(store, 0);
    std::vector<XYZ> points;
    for (int k = 1; k <= store.header(0).maxpoints; ++k) points.push_back(at(0, k));
    EXPECT_EQ(points, c.points);
    EXPECT_EQ(at(0, 5), (XYZ{7, 7, 7})) << "records beyond the layout stay";
}

// At scale -2 the w values 1, 3 and 0 become -2, -6 and 0. Taking away the first and adding 10
// gives heights 10, 6 and 12, so a negative scale turns the layout over instead of being refused.
INSTANTIATE_TEST_SUITE_P(
    Layouts, UvwLayout,
    ::testing::Values(
        LayoutCase{"the example at scale 1", kExample, 1, {{0, 0, 10}, {0.5, 0, 10}, {0.25, 0.5, 10}}},
        LayoutCase{"the example at scale 100", kExample, 100, {{0, 0, 10}, {50, 0, 10}, {25, 50, 10}}},
        LayoutCase{"a non-zero w", "vt 0 0 1\nvt 1 0 3\n", 1, {{0, 0, 10}, {1, 0, 12}}},
        LayoutCase{"a non-zero w at scale -2",
                   "vt 0 0 1\nvt 1 0 3\nvt 0 1 0\n",
                   -2,
                   {{0, 0, 10}, {-2, 0, 6}, {0, -2, 12}}},
        LayoutCase{"rows of two numbers lie flat",
                   "vt 0.5 0.5\nvt 1 0.5\nvt 1 1\n",
                   100,
                   {{0, 0, 10}, {50, 0, 10}, {50, 50, 10}}}),
    PrintedName());

// The limit applies to the result, not to the numbers read. 1e308 times 10 overflows; -1e308 minus
// 1e308 overflows although both rows are finite; -1e307 minus 1e307 is -2e307 and still fits.
TEST(UvwLayoutStaging, RefusesHeightsThatWouldNotBeFinite) {
    const ObjReading reading = ObjUvwReading();
    EXPECT_FALSE(StageUvLayout(ReadObjLines("vt 0 0 1e308\n", reading), 10)) << "scaled beyond a double";
    EXPECT_FALSE(StageUvLayout(ReadObjLines("vt 0 0 1e308\nvt 0 0 -1e308\n", reading), 1)) << "moved beyond";
    EXPECT_TRUE(StageUvLayout(ReadObjLines("vt 0 0 1e307\nvt 0 0 -1e307\n", reading), 1));
}

// ---------------------------------------------------------------------------------------------
// The slash-group import's reading and commit

namespace {

class SlashImport : public StoreTest {
protected:
    const std::string dir = makeTempDir("objslash");
    FakeMessages messages;
};

}  // namespace

TEST_F(SlashImport, ReadsScalesNamesAndRecordsTheFile) {
    ASSERT_TRUE(EnsureProgramFolder());
    const std::string file = dir + "/groups.obj";
    writeRaw(
        QString::fromStdString(file),
        QByteArray::fromStdString("# made elsewhere\nv 1 2 3\nv    4.000000000   5.000000000   6.000000000\n"
                                  "vt 0 0\nvn 0 0 1\nv 7 8 9\nv 1 1 1\ng part\nusemtl m\n"
                                  "f 1/1/1 2/1/1 3/1/1 4/1/1\n#f 3/1 2/1 1/1\n"));
    const std::optional<StagedObjPart> staged =
        LoadObjSlashFaces(store, 0, file, "chosen name", 0.5, Point3{0, 0, 0}, messages);
    ASSERT_TRUE(staged) << (messages.shown.empty() ? "" : messages.shown.front().text);
    EXPECT_EQ(staged->name, "chosen name");
    std::vector<XYZ> points;
    for (const Point3& p : staged->points) points.push_back(XYZ{p.X, p.Y, p.Z});
    // File y and z change places and take the scale: "v 1 2 3" becomes (1, 3, 2) and, at 0.5,
    // (0.5, 1.5, 1).
    EXPECT_EQ(points, (std::vector<XYZ>{{0.5, 1.5, 1}, {2, 3, 2.5}, {3.5, 4.5, 4}, {0.5, 0.5, 0.5}}));
    std::vector<Corners> faces;
    for (const auto& t : staged->corners) faces.push_back(Corners{t[0], t[1], t[2]});
    EXPECT_EQ(faces, (std::vector<Corners>{{1, 2, 3}, {1, 3, 4}})) << "the off face is a comment";

    // The record keeps each line's text after the two characters of the tag, so padding survives
    // and neither the scale nor the exchange of y and z shows. Line ends become CR LF.
    EXPECT_EQ(contentsOf(ProgramPath("vectors.txt")),
              "1 2 3\r\n   4.000000000   5.000000000   6.000000000\r\n7 8 9\r\n1 1 1\r\n");
    // This reading keeps the "f " tag in the record, and the four corners stay on one line:
    // records follow the file's lines, not the triangles.
    EXPECT_EQ(contentsOf(ProgramPath("faces.txt")), "f 1/1/1 2/1/1 3/1/1 4/1/1\r\n");
}

TEST_F(SlashImport, CommitLeavesTheFaceFlagsAndTextureDataToTheFinishingSteps) {
    // The part starts larger than the staged one, four points and two faces against three and one,
    // and flags, group and texture data get recognisable values so that an unwanted write shows.
    setPoints(0, {{9, 9, 9}, {8, 8, 8}, {7, 7, 7}, {6, 6, 6}});
    setFaces(0, {{4, 3, 2}, {1, 2, 3}});
    store.face(0, 1).OnFlag = 0;
    store.face(0, 1).group = 5;
    store.face(0, 1).UvCorner2 = 3;
    store.header(0).UvCount = 4;
    store.header(0).minfaces = 0;
    store.selection(0, 3) = 0;
    store.selection(0, 4) = 0;
    store.point(0, 1).OnFlag = 0;

    StagedObjPart staged;
    staged.name = "/objs/new.obj";
    staged.points = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}};
    staged.corners = {{3, 2, 1}};
    CommitObjSlashFaces(store, 0, staged);

    const PartHeader& h = store.header(0);
    EXPECT_EQ(h.maxpoints, 3);
    EXPECT_EQ(h.maxfaces, 1);
    EXPECT_EQ(h.minpoints, 1);
    EXPECT_EQ(h.minfaces, 1);
    EXPECT_EQ(h.PartName, "/objs/new.obj");
    EXPECT_EQ(h.UvCount, 4);
    EXPECT_EQ(at(0, 3), (XYZ{7, 8, 9}));
    EXPECT_EQ(store.selection(0, 3), 1);
    // Slot 4 lies beyond the new count of three: its selection and its old point (6, 6, 6) stay,
    // as does face 2 further down. Shrinking a part lowers the counts but does not clear these
    // slots.
    EXPECT_EQ(store.selection(0, 4), 0);
    EXPECT_EQ(at(0, 4), (XYZ{6, 6, 6}));
    EXPECT_EQ(store.point(0, 1).OnFlag, 0);
    EXPECT_EQ(corners(0, 1), (Corners{3, 2, 1}));
    EXPECT_EQ(corners(0, 2), (Corners{1, 2, 3}));
    // Face 1 gets new corners but keeps its flag, group and texture corner, so code that commits
    // has to set these afterwards where it needs fresh values.
    EXPECT_EQ(store.face(0, 1).OnFlag, 0);
    EXPECT_EQ(store.face(0, 1).group, 5);
    EXPECT_EQ(store.face(0, 1).UvCorner2, 3);
}
