// The texture readings of OBJ files: the texture numbers of one face line, the texture import's
// reading and what it writes into the part, and the layout import's staging, commit and placement.
#include "exchange/ObjUvImport.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "core/Errors.h"
#include "core/FileRules.h"
#include "core/Numbers.h"
#include "core/ProgramFolder.h"
#include "model/PartFixture.h"
#include "support/CaseNames.h"
#include "support/FakePlatform.h"
#include "support/FileHelpers.h"
#include "support/TestFolder.h"

using namespace vx;
using namespace vxtest;

namespace {

// Turns parsed triangles into Corners, so that whole lists compare with one == against the rows of
// the tables.
std::vector<Corners> asCorners(const std::vector<UvTriangle>& triangles) {
    std::vector<Corners> out;
    for (const UvTriangle& t : triangles) out.push_back(Corners{t[0], t[1], t[2]});
    return out;
}

// ---------------------------------------------------------------------------------------------
// One face line

struct FaceLineCase {
    const char* name;
    const char* line;
    // Texture rows read before the face line. Negative numbers count back from it as vtBefore + 1
    // + n: with 5 rows, -1 is row 5 and -5 is row 1; with 2 rows, -3 comes to 0 and is refused.
    int vtBefore;
    std::vector<Corners> rows;      // expected
    const char* refusal = nullptr;  // words of the failure's text
};

void PrintTo(const FaceLineCase& c, std::ostream* os) { *os << c.name; }

class UvFaceLineTable : public ::testing::TestWithParam<FaceLineCase> {};

}  // namespace

TEST_P(UvFaceLineTable, GivesTheTextureNumbersOrRefusesTheLine) {
    const FaceLineCase& c = GetParam();
    // The highest row a face may name in these cases, so 22999 is accepted and 23001 refused.
    constexpr int VtCount = 23000;
    if (c.refusal) {
        try {
            ParseUvFaceLine(c.line, c.vtBefore, VtCount, 4);
            ADD_FAILURE() << "read " << c.line;
        } catch (const CommandError& e) {
            EXPECT_NE(std::string(e.what()).find(c.refusal), std::string::npos) << e.what();
        }
        return;
    }
    EXPECT_EQ(asCorners(ParseUvFaceLine(c.line, c.vtBefore, VtCount)), c.rows);
}

// A face with more than three corners is split into a fan around its first one: the pentagon 5 4 3
// 2 1 gives (5,4,3), (5,3,2) and (5,2,1). Fractions go to the nearest whole number and ties to the
// even one, so 2.5 gives 2, 3.5 gives 4 and 1.4 gives 1. A normal number does not stand in for a
// texture number, which is why 7//3 is refused.
INSTANTIATE_TEST_SUITE_P(
    Lines, UvFaceLineTable,
    ::testing::Values(
        FaceLineCase{"vertex and texture numbers", "f 12/7 13/8 14/9", 9, {{7, 8, 9}}},
        FaceLineCase{"a normal number in the third group", "f 1/1 2/2 3/3/3", 3, {{1, 2, 3}}},
        FaceLineCase{"normal numbers in every group", "f 1/2/3 4/5/6 7/8/9", 9, {{2, 5, 8}}},
        FaceLineCase{"a quad gives two rows", "f 1/1 2/2 3/3 4/4", 4, {{1, 2, 3}, {1, 3, 4}}},
        FaceLineCase{"a pentagon gives a fan", "f 1/5 2/4 3/3 4/2 5/1", 5, {{5, 4, 3}, {5, 3, 2}, {5, 2, 1}}},
        FaceLineCase{"five-digit numbers in all six places",
                     "f 12345/21001 12346/22002 12347/22999",
                     23000,
                     {{21001, 22002, 22999}}},
        FaceLineCase{"fractions become whole, halves to even", "f 1/2.5 2/3.5 3/1.4", 4, {{2, 4, 1}}},
        FaceLineCase{"negative numbers count back from the latest row", "f 1/-1 2/-3 3/-5", 5, {{5, 3, 1}}},
        FaceLineCase{"blanks and tabs between groups", "f  1/1\t2/2   3/3  ", 3, {{1, 2, 3}}},
        FaceLineCase{
            "a group without a texture number", "f 7 8 9", 9, {}, "\"7\", a corner without a texture"},
        FaceLineCase{
            "a group with an empty texture number", "f 7//3 8/1 9/2", 9, {}, "\"7//3\", a corner without"},
        FaceLineCase{"a texture number above the rows",
                     "f 1/1 2/2 3/23001",
                     9,
                     {},
                     "line 4 names texture coordinate 23001"},
        FaceLineCase{"texture number 0", "f 1/0 2/1 3/2", 9, {}, "names texture coordinate 0"},
        FaceLineCase{
            "counting back past the first row", "f 1/-1 2/-2 3/-3", 2, {}, "names texture coordinate -3"},
        FaceLineCase{"two groups", "f 1/1 2/2", 9, {}, "line 4 holds fewer than 3 corners"},
        FaceLineCase{
            "a group that is not a number", "f 1/1 2/x 3/3", 9, {}, "\"2/x\", which is not a corner"},
        FaceLineCase{"not a face line", "vt 1 2", 9, {}, "line 4 is not a face line"}),
    PrintedName());

// ---------------------------------------------------------------------------------------------
// The texture import's reading

namespace {

// The export's layout of one part with texture numbers: four rows, two faces.
const std::string kExported =
    "mtllib x.mtl\ng part_0\nv 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 0\nvt 0 0\nvt 1 0\nvt 1 1\nvt 0 1\n"
    "usemtl material_0\nf 1/1 2/2 3/3\nf 1/1 3/3 4/4\n";

// One file and its expected outcome. Empty rows mark a refusal, which works because a file without
// texture rows is itself refused; faces may be empty in a successful case.
struct UvFileCase {
    const char* name;
    std::string text;  // "<none>": no file at all
    std::vector<UvRow> rows;
    std::vector<Corners> faces;
    const char* refusal = nullptr;  // words of the read message; null with no rows: too large
};

void PrintTo(const UvFileCase& c, std::ostream* os) { *os << c.name; }

// This builder and the next two fix the field combinations the test tells apart: rows without a
// reason, a reason without rows, or neither for a file over the limits.
UvFileCase reads(const char* name, std::string text, std::vector<UvRow> rows, std::vector<Corners> faces) {
    return UvFileCase{name, std::move(text), std::move(rows), std::move(faces)};
}
UvFileCase refuses(const char* name, std::string text, const char* reason) {
    return UvFileCase{name, std::move(text), {}, {}, reason};
}
UvFileCase tooLarge(const char* name, std::string text) { return UvFileCase{name, std::move(text), {}, {}}; }

class UvFileTable : public ::testing::TestWithParam<UvFileCase> {
protected:
    const std::string dir = makeTempDir("objuvs");
    FakeMessages messages;
};

}  // namespace

// Runs the loader on a file on disk. A refusal gives an empty optional and a message for the user;
// a successful read must show no message at all.
TEST_P(UvFileTable, ReadsOrRefusesTheFile) {
    const UvFileCase& c = GetParam();
    const std::string file = dir + "/layout.obj";
    if (c.text != "<none>") writeRaw(QString::fromStdString(file), QByteArray::fromStdString(c.text));
    const std::optional<StagedObjUvs> staged = LoadObjUvs(file, messages);

    if (c.rows.empty()) {
        EXPECT_FALSE(staged);
        EXPECT_TRUE(showedRefusal(messages, file, c.refusal));
        return;
    }
    // The streamed text is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(messages.shown.empty()) << messages.shown.front().text;
    ASSERT_TRUE(staged);
    ASSERT_EQ(staged->rows.size(), c.rows.size());
    for (size_t k = 0; k < c.rows.size(); ++k) {
        EXPECT_EQ(staged->rows[k].U, c.rows[k].U) << "row " << k + 1;
        EXPECT_EQ(staged->rows[k].V, c.rows[k].V) << "row " << k + 1;
    }
    EXPECT_EQ(asCorners(staged->corners), c.faces);
}

// The limits are 23000 rows and 7700 triangles, counted after faces are split: 3851 quads make
// 7702 triangles and are refused, although 3851 lines alone would fit. Rows without a face line
// are accepted, as the long-digits case shows. A face that names a row in a file without rows gets
// the message about its own line, not the one about missing texture lines.
INSTANTIATE_TEST_SUITE_P(
    Files, UvFileTable,
    ::testing::Values(
        reads("an exported part with texture numbers", kExported, {{0, 0}, {1, 0}, {1, 1}, {0, 1}},
              {{1, 2, 3}, {1, 3, 4}}),
        reads("three-number rows give one row per line", "vt 0.25 0.5 9\nvt 0.75 1 9\nf 1/1 2/2 3/1\n",
              {{0.25, 0.5}, {0.75, 1}}, {{1, 2, 1}}),
        reads("off faces are skipped",
              "vt 0 0\nvt 1 0\nvt 1 1\nf 1/1 2/2 3/3\n#f 1/3 2/2 3/1\nf 1/3 2/1 3/2\n",
              {{0, 0}, {1, 0}, {1, 1}}, {{1, 2, 3}, {3, 1, 2}}),
        reads("long rows keep every digit", "vt   0.123456789012345   0.987654321098765\n",
              {{0.123456789012345, 0.987654321098765}}, {}),
        reads("a quad gives two rows", "vt 0 0\nvt 1 0\nvt 1 1\nvt 0 1\nf 1/1 2/2 3/3 4/4\n",
              {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, {{1, 2, 3}, {1, 3, 4}}),
        reads("23000 rows and 7700 triangles fit",
              repeated("vt 0.5 0.25\n", 23000) + repeated("f 1/1 2/2 3/3\n", 7700),
              std::vector<UvRow>(23000, UvRow{0.5, 0.25}), std::vector<Corners>(7700, Corners{1, 2, 3})),
        refuses("a file that is not there", "<none>", "file not found"),
        refuses("a file without texture rows", "v 0 0 0\nv 1 0 0\nv 1 1 0\ng part\n",
                "no texture coordinate line"),
        refuses("faces without texture rows", "v 0 0 0\nv 1 0 0\nv 1 1 0\nf 1/1 2/1 3/1\n",
                "line 4 names texture coordinate 1, which the file does not hold (it holds 0"),
        refuses("an empty file", "", "no texture coordinate line"),
        refuses("a face line without texture numbers", "vt 0 0\nvt 1 0\nvt 1 1\nf 1 2 3\n",
                "line 4 holds \"1\", a corner without a texture number"),
        refuses("a texture number above the rows", "vt 0 0\nvt 1 0\nvt 1 1\nf 1/1 2/2 3/4\n",
                "line 4 names texture coordinate 4, which the file does not hold (it holds 3"),
        refuses("a row with one number", "vt 0 0\nvt 1\n", "line 2 holds fewer than 2 numbers"),
        refuses("a row that is not a number", "vt 0 zero\n", "line 1 holds \"zero\", which is not a number"),
        tooLarge("23001 rows", repeated("vt 0 0\n", 23001)),
        tooLarge("7701 face lines", "vt 0 0\n" + repeated("f 1/1 1/1 1/1\n", 7701)),
        tooLarge("quads beyond 7700 triangles", "vt 0 0\n" + repeated("f 1/1 1/1 1/1 1/1\n", 3851))),
    PrintedName());

// The face lines reach the record file whole, with their tag; the rows without it.
TEST(ObjUvReading, RecordsTheKeptLinesInTheTextureRecordFiles) {
    // The record files are read from the program folder, so it has to exist before the load.
    ASSERT_TRUE(EnsureProgramFolder());
    FakeMessages messages;
    const std::string file = makeTempDir("objuvrecord") + "/layout.obj";
    // Seven corners on one line make five triangles, yet the face record must hold that line just
    // once.
    writeRaw(
        QString::fromStdString(file),
        QByteArray::fromStdString("vt 0.5 0.5\nvt 1 0.5\nvt 1 1\nf 11/1 12/2 13/3 14/1 15/2 16/3 17/1\n"));
    ASSERT_TRUE(LoadObjUvs(file, messages));
    // Only the two letters of the tag go: the blank after them stays in front of the numbers, and
    // lines end in CR LF although the input has bare line feeds.
    EXPECT_EQ(contentsOf(ProgramPath("vectors1.txt")), " 0.5 0.5\r\n 1 0.5\r\n 1 1\r\n");
    EXPECT_EQ(contentsOf(ProgramPath("faces1.txt")), "f 11/1 12/2 13/3 14/1 15/2 16/3 17/1\r\n");
}

// ---------------------------------------------------------------------------------------------
// What the texture import writes

namespace {

class UvCommitTest : public StoreTest {};

}  // namespace

TEST_F(UvCommitTest, WritesTheTextureTablesAndSelectionOnly) {
    setPoints(0, {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}});
    layFaces(store, 0, {{1, 2, 3}, {3, 2, 1}, {1, 1, 1}});
    // Face 3 and point record 5 lie just above the two triangles and four rows to be committed, so
    // their values must survive.
    store.face(0, 3).UvCorner1 = 77;
    store.point(0, 5).U = 0.125;
    store.header(0).UvCount = 9;
    store.header(0).UvFaceCount = 3;
    for (int k = 1; k <= 5; ++k) store.selection(0, k) = 0;
    store.header(1).UvCount = 6;
    const PartHeader header = store.header(0);
    // A copy from before the commit. The this-> is needed because the local being declared hides
    // the fixture's helper of the same name.
    const std::vector<XYZ> points = this->points(0);
    const std::vector<Corners> faces = this->faces(0, 1, 3);
    std::vector<int> flags, groups, on;
    for (int f = 1; f <= 3; ++f) {
        flags.push_back(store.face(0, f).OnFlag);
        groups.push_back(store.face(0, f).group);
    }
    for (int k = 1; k <= 3; ++k) on.push_back(store.point(0, k).OnFlag);

    StagedObjUvs staged;
    // Four rows for a part of three points: texture rows share the point records by number but
    // have their own count, so row 4 goes to record 4, beyond the geometry.
    staged.rows = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    staged.corners = {{1, 2, 3}, {1, 3, 4}};
    CommitObjUvs(store, 0, staged);

    const PartHeader& h = store.header(0);
    EXPECT_EQ(h.UvCount, 4);
    EXPECT_EQ(h.UvFaceCount, 2);
    for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(store.point(0, k).U, staged.rows[static_cast<size_t>(k - 1)].U) << k;
        EXPECT_EQ(store.point(0, k).V, staged.rows[static_cast<size_t>(k - 1)].V) << k;
        EXPECT_EQ(store.selection(0, k), 1) << "point " << k << ", the fourth beyond the part's points";
    }
    EXPECT_EQ(store.selection(0, 5), 0);
    EXPECT_EQ(store.point(0, 5).U, 0.125) << "rows beyond the new count keep their contents";
    const FaceRecord& f2 = store.face(0, 2);
    // The second staged triangle goes to the texture corners of face 2; the geometry corners of
    // the same record are compared with the earlier copy further down.
    EXPECT_EQ((Corners{f2.UvCorner1, f2.UvCorner2, f2.UvCorner3}), (Corners{1, 3, 4}));
    EXPECT_EQ(store.face(0, 3).UvCorner1, 77);

    // The geometry, the counts and the other part stay.
    EXPECT_EQ(h.maxpoints, header.maxpoints);
    EXPECT_EQ(h.maxfaces, header.maxfaces);
    EXPECT_EQ(h.PartName, header.PartName);
    EXPECT_EQ(this->points(0), points);
    EXPECT_EQ(this->faces(0, 1, 3), faces);
    for (int f = 1; f <= 3; ++f) {
        EXPECT_EQ(store.face(0, f).OnFlag, flags[static_cast<size_t>(f - 1)]) << f;
        EXPECT_EQ(store.face(0, f).group, groups[static_cast<size_t>(f - 1)]) << f;
    }
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(store.point(0, k).OnFlag, on[static_cast<size_t>(k - 1)]) << k;
    EXPECT_EQ(store.header(1).UvCount, 6);
}

// ---------------------------------------------------------------------------------------------
// The layout import

namespace {

// The first row is away from (0, 0), so the move to the origin has a visible effect.
const std::string kLayout = "vt 0.5 0.5\nvt 1 0.5\nvt 1 1\nf 1/1 2/2 3/3\n";

struct LayoutCase {
    const char* name;
    const char* scaleText;  // read as the window reads its scale box
    std::vector<XYZ> points;
};

void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }

class UvLayoutPlacement : public StoreTest, public ::testing::WithParamInterface<LayoutCase> {};

}  // namespace

// Points (s (u - a), s (v - b), 10) with (a, b) the first row, whatever the scale.
TEST_P(UvLayoutPlacement, PutsPointOneAtTheOriginOfItsPlane) {
    const LayoutCase& c = GetParam();
    // Val turns the scale text into a number and gives 0 for "big" and for 1e999, so those cases
    // collapse onto the first point just as scale 0 does.
    const std::optional<StagedUvLayout> staged =
        StageUvLayout(ReadObjLines(kLayout, ObjUvReading()), Val(c.scaleText));
    ASSERT_TRUE(staged);
    EXPECT_EQ(asCorners(staged->corners), (std::vector<Corners>{{1, 2, 3}}));
    // Placement works on the store, so the commit has to come first; it also sets the maxpoints
    // that the loop below reads.
    CommitUvLayout(store, 0, *staged);
    PlaceUvLayout(store, 0);
    std::vector<XYZ> points;
    for (int k = 1; k <= store.header(0).maxpoints; ++k) {
        const PointRecord& r = store.point(0, k);
        points.push_back(XYZ{r.X, r.Y, r.Z});
    }
    EXPECT_EQ(points, c.points);
}

// With first row (0.5, 0.5) and scale 100, row 2 at (1, 0.5) gives (100 * 0.5, 0, 10) = (50, 0,
// 10); scale -2 gives (-1, 0, 10). At 1e17 neighbouring doubles are 16 apart, so a height of 10
// worked out by adding and subtracting numbers of that size would be lost, while the case expects
// exactly 10.
INSTANTIATE_TEST_SUITE_P(
    Scales, UvLayoutPlacement,
    ::testing::Values(
        LayoutCase{"scale 100", "100", {{0, 0, 10}, {50, 0, 10}, {50, 50, 10}}},
        LayoutCase{"scale 0", "0", {{0, 0, 10}, {0, 0, 10}, {0, 0, 10}}},
        LayoutCase{"a scale without a number", "big", {{0, 0, 10}, {0, 0, 10}, {0, 0, 10}}},
        LayoutCase{"a negative scale turns it half a turn", "-2", {{0, 0, 10}, {-1, 0, 10}, {-1, -1, 10}}},
        LayoutCase{"a scale whose height drifts", "1e17", {{0, 0, 10}, {5e16, 0, 10}, {5e16, 5e16, 10}}},
        LayoutCase{"a scale beyond a double reads as 0", "1e999", {{0, 0, 10}, {0, 0, 10}, {0, 0, 10}}}),
    PrintedName());

// Uses the fixture outside the table, so GetParam must not be called here: a plain TEST_F has no
// parameter.
TEST_F(UvLayoutPlacement, CommitWritesThePointsCornersAndCountsOnly) {
    setPoints(0, {{9, 9, 9}, {8, 8, 8}, {7, 7, 7}, {6, 6, 6}});
    layFaces(store, 0, {{4, 3, 2}, {1, 2, 3}});
    store.header(0).PartName = "kept";
    store.header(0).UvCount = 5;
    store.face(0, 1).OnFlag = 0;
    store.face(0, 1).group = 3;
    store.point(0, 2).U = 0.5;
    // Point 3 is written by the commit and point 4 lies above the new count, so these two must end
    // up as 1 and 0.
    store.selection(0, 3) = 0;
    store.selection(0, 4) = 0;

    StagedUvLayout staged;
    staged.points = {{1, 2, 30}, {3, 4, 30}, {5, 6, 30}};
    staged.corners = {{3, 2, 1}};
    CommitUvLayout(store, 0, staged);

    EXPECT_EQ(store.header(0).maxpoints, 3);
    EXPECT_EQ(store.header(0).maxfaces, 1);
    EXPECT_EQ(store.point(0, 3).X, 5);
    EXPECT_EQ(store.selection(0, 3), 1);
    EXPECT_EQ(store.selection(0, 4), 0) << "records above the new count stay";
    EXPECT_EQ(store.point(0, 4).X, 6);
    EXPECT_EQ(corners(0, 1), (Corners{3, 2, 1}));
    EXPECT_EQ(corners(0, 2), (Corners{1, 2, 3}));
    EXPECT_EQ(store.face(0, 1).OnFlag, 0) << "the finishing steps switch faces on";
    EXPECT_EQ(store.face(0, 1).group, 3);
    EXPECT_EQ(store.point(0, 2).U, 0.5);
    EXPECT_EQ(store.header(0).UvCount, 5);
    EXPECT_EQ(store.header(0).PartName, "kept");
}

// A coordinate that would not be finite, scaled or moved, refuses the layout without a word.
TEST(UvLayoutStaging, RefusesCoordinatesThatWouldNotBeFinite) {
    // Two kinds of refusal are told apart: coordinates out of range give an empty optional, while
    // a file without texture rows throws CommandError.
    const ObjReading reading = ObjUvReading();
    const double big = std::numeric_limits<double>::max();
    EXPECT_FALSE(StageUvLayout(ReadObjLines("vt 1 1\n", reading), 1e308)) << "the height overflows";
    // The product 1e308 * 10 is out of range before any move.
    EXPECT_FALSE(StageUvLayout(ReadObjLines("vt 1e308 0\nvt 1 0\n", reading), 10));
    // Both rows are finite at scale 1, but moving the first to the origin takes the second to
    // -1e308 - 1e308 = -2e308.
    EXPECT_FALSE(StageUvLayout(ReadObjLines("vt 1e308 0\nvt -1e308 0\n", reading), 1))
        << "moved past the range";
    EXPECT_FALSE(
        StageUvLayout(ReadObjLines("vt 0 0\nvt 1 1\n", reading), std::numeric_limits<double>::quiet_NaN()));
    EXPECT_TRUE(StageUvLayout(ReadObjLines("vt 1e307 0\nvt -1e307 0\n", reading), 1));
    // The largest double divided by 10 is about 1.8e307, a scale at which the coordinates and the
    // height still fit.
    EXPECT_TRUE(StageUvLayout(ReadObjLines("vt 1 -1\n", reading), big / 10));
    EXPECT_THROW(StageUvLayout(ReadObjLines("v 1 1 1\n", reading), 1), CommandError) << "no texture rows";
}
