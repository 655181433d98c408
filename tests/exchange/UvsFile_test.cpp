// UVMapper Classic UVS files: which lines the reading takes, what it reads from them, and the two
// writers.
#include "exchange/UvsFile.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Errors.h"
#include "core/FileRules.h"
#include "model/PartFixture.h"
#include "support/CaseNames.h"
#include "support/FileHelpers.h"

using namespace vx;
using namespace vxtest;

namespace {

// Both counts cover the whole two-line text, so a line that is not taken leaves vt at 1, the row
// of the fixed first line, and f at 0.
struct LineCase {
    const char* line;
    int vt;  // texture coordinate lines taken from the file "vt 0 0" + the line
    int f;   // face lines taken
};

// Tabs, hashes and a leading blank named, so that every case has a name of its own.
void PrintTo(const LineCase& c, std::ostream* os) {
    // The words keep near-identical lines apart in the output: "vt\t0.5 0.25" prints as "vt tab
    // 0.5 0.25", and " f 1 1 1" prints as "blank  f 1 1 1".
    const std::string line = c.line;
    if (!line.empty() && line[0] == ' ') *os << "blank ";
    for (char ch : line) *os << (ch == '\t' ? " tab " : ch == '#' ? "hash " : std::string(1, ch));
}

class UvsLineTest : public ::testing::TestWithParam<LineCase> {};

}  // namespace

TEST_P(UvsLineTest, OnlyLinesStartingExactlyWithTheTagsCount) {
    const LineCase& c = GetParam();
    // The fixed first line shows that the reading works at all, so a count of 1 means the case
    // line was passed over and not that the text failed to read. The empty case becomes a blank
    // line, which must be passed over without an error.
    const ObjLines lines = ReadObjLines("vt 0 0\r\n" + std::string(c.line) + "\r\n", UvsReading());
    EXPECT_EQ(lines.vectorCount(), c.vt);
    EXPECT_EQ(lines.faceLines, c.f);
}

// Of these lines "vt 0.5 0.25" alone brings vt to 2 and "f 1 1 1" alone brings f to 1. The rest
// miss by one thing each: the letter case, a tab for the blank, no blank, a leading blank, a hash
// or another tag.
INSTANTIATE_TEST_SUITE_P(Lines, UvsLineTest,
                         ::testing::Values(LineCase{"vt 0.5 0.25", 2, 0}, LineCase{"VT 0.5 0.25", 1, 0},
                                           LineCase{"Vt 0.5 0.25", 1, 0}, LineCase{"vt\t0.5 0.25", 1, 0},
                                           LineCase{"vt0.5 0.25", 1, 0}, LineCase{" vt 0.5 0.25", 1, 0},
                                           LineCase{"vn 0 0 1", 1, 0}, LineCase{"v 1 2 3", 1, 0},
                                           LineCase{"f 1 1 1", 1, 1}, LineCase{"F 1 1 1", 1, 0},
                                           LineCase{"f\t1 1 1", 1, 0}, LineCase{" f 1 1 1", 1, 0},
                                           LineCase{"# vt 1 2", 1, 0}, LineCase{"#f 1 1 1", 1, 0},
                                           LineCase{"g part", 1, 0}, LineCase{"", 1, 0}),
                         PrintedName());

namespace {

// The rows are U and V in file order, and the triangles hold row numbers counted from 1, as the
// file's faces do.
struct ReadCase {
    const char* what;
    std::string file;
    std::vector<UvRow> rows;
    std::vector<UvTriangle> triangles;
};

void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.what; }

class UvsReadTest : public ::testing::TestWithParam<ReadCase> {};

}  // namespace

// The changed rows ("now") read each line whole, where the older reading took a number stream of
// at most 32 characters a line and lowered corners to 23000.
TEST_P(UvsReadTest, EachLineGivesItsOwnRow) {
    const ReadCase& c = GetParam();
    // Reading and staging are two steps: the first collects the lines, the second turns them into
    // rows and triangles. The expected values are those after both.
    const StagedObjUvs staged = StageUvsRows(ReadObjLines(c.file, UvsReading()));
    // The sizes must agree before the loop, which indexes both lists by the same k.
    ASSERT_EQ(staged.rows.size(), c.rows.size());
    for (size_t k = 0; k < c.rows.size(); ++k) {
        // The comparison is exact, so a digit lost on the way fails here, as it would for
        // 0.12345678901234567.
        EXPECT_EQ(staged.rows[k].U, c.rows[k].U) << "row " << k + 1;
        EXPECT_EQ(staged.rows[k].V, c.rows[k].V) << "row " << k + 1;
    }
    EXPECT_EQ(staged.corners, c.triangles);
}

// A negative corner counts back from the rows read so far: "f -3 -2 -1" after three rows is 1 2 3,
// and "f -1 -2 1" after a fourth is 4 3 1. A positive corner may name a later row, as "f 2 1 2" on
// the first line does. Four corners 1 2 3 4 split into 1 2 3 and 1 3 4.
INSTANTIATE_TEST_SUITE_P(
    Files, UvsReadTest,
    ::testing::Values(
        ReadCase{"two rows and a triangle", "vt 0 0\r\nvt 1 0\r\nvt 1 1\r\nf 1 2 3\r\n", {{0, 0}, {1, 0}, {1, 1}},
                 {{1, 2, 3}}},
        ReadCase{"now: a third number stays on its line", "vt 0.25 0.75 0\nvt 0.5 0.5\n", {{0.25, 0.75}, {0.5, 0.5}},
                 {}},
        ReadCase{"now: a 44-character line keeps every digit",
                 "vt 0.12345678901234567 0.98765432109876543\n",
                 {{0.12345678901234567, 0.98765432109876543}},
                 {}},
        ReadCase{"now: four corners give the fan", "vt 0 0\nvt 1 0\nvt 1 1\nvt 0 1\nf 1 2 3 4\n",
                 {{0, 0}, {1, 0}, {1, 1}, {0, 1}},
                 {{1, 2, 3}, {1, 3, 4}}},
        ReadCase{"lines in any order", "f 2 1 2\nvt 0.5 1E-05\r\nvt -2 3\n", {{0.5, 1e-05}, {-2, 3}}, {{2, 1, 2}}},
        ReadCase{"now: groups give their first number", "vt 0 0\nvt 1 0\nvt 1 1\nf 1/3 2//1 3/2/1\n",
                 {{0, 0}, {1, 0}, {1, 1}},
                 {{1, 2, 3}}},
        ReadCase{"now: negative corners count back", "vt 0 0\nvt 1 0\nvt 1 1\nf -3 -2 -1\nvt 2 2\nf -1 -2 1\n",
                 {{0, 0}, {1, 0}, {1, 1}, {2, 2}},
                 {{1, 2, 3}, {4, 3, 1}}},
        ReadCase{"nothing accepted", "# only a comment\nVT 1 1\n", {}, {}}),
    PrintedName());

TEST(UvsFile, ABadLineRefusesTheFileNamingIt) {
    const struct {
        const char* file;
        const char* reason;
    } cases[] = {
        {"vt 0 0\nvt 0.5\n", "line 2 holds fewer than 2 numbers"},
        {"vt 0 0\nvt a 1\n", "line 2 holds \"a\", which is not a number"},
        {"vt 0 0\nvt 1 1\nvt 2 2\nf 1 2 4\n", "line 4 names texture coordinate 4"},
        {"vt 0 0\nvt 1 1\nvt 2 2\nf 0 1 2\n", "line 4 names texture coordinate 0"},
        {"vt 0 0\nvt 1 1\nf 1 2\n", "line 3 holds fewer than 3 corners"},
        {"vt 0 0\nf x 1 1\n", "line 2 holds \"x\", which is not a corner"},
    };
    // The reason is looked for inside the message, so the message may say more around it. Either
    // step may throw, since both calls stand in the same try.
    for (const auto& c : cases) {
        try {
            StageUvsRows(ReadObjLines(c.file, UvsReading()));
            ADD_FAILURE() << "read: " << c.file;
        } catch (const CommandError& e) {
            EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
        }
    }
    // One row or one face past the limit refuses the file, and the last check shows that the limit
    // itself is still taken. The "vt 0 0" before the faces gives their corner 1 a row to name, so
    // the number of faces is what goes too far.
    EXPECT_THROW(ReadObjLines(repeated("vt 1 1\n", MaxPointNumber + 1), UvsReading()), TooLargeError);
    EXPECT_THROW(ReadObjLines("vt 0 0\n" + repeated("f 1 1 1\n", MaxFaceNumber + 1), UvsReading()), TooLargeError);
    EXPECT_EQ(ReadObjLines(repeated("vt 1 1\n", MaxPointNumber), UvsReading()).vectorCount(), MaxPointNumber);
}

TEST(UvsFile, TheModelReadingNeedsTextureCoordinateLinesAndLiesAtHeight10) {
    auto store = std::make_unique<ModelStore>();
    const ObjLines none = ReadObjLines("f 1 1 1\n", ObjReading{});
    try {
        StageUvsModel(*store, 0, none, 1, Point3{}, "");
        ADD_FAILURE() << "a file without \"vt \" lines is refused";
    } catch (const CommandError& e) {
        EXPECT_NE(std::string(e.what()).find("no texture coordinate line"), std::string::npos) << e.what();
    }
    const ObjLines lines = ReadObjLines("vt 0.5 0.25\nvt 1 1\nf 1 2 1\n", UvsReading());
    // Row 2 is (1, 1), which scale 2 takes to (2, 2). The point (1, 2, 3) moves nothing in the
    // staged points, and the height stays 10, neither doubled nor raised.
    const std::optional<StagedObjPart> staged = StageUvsModel(*store, 0, lines, 2, Point3{1, 2, 3}, "");
    ASSERT_TRUE(staged);
    ASSERT_EQ(staged->points.size(), 2u);
    EXPECT_EQ(staged->points[1].X, 2);
    EXPECT_EQ(staged->points[1].Y, 2);
    EXPECT_EQ(staged->points[1].Z, 10) << "z is not scaled";
    EXPECT_EQ(staged->corners, (std::vector<std::array<int32_t, 3>>{{1, 2, 1}}));
    EXPECT_EQ(staged->name, "");
    // A scale that takes a coordinate past the doubles is refused silently.
    EXPECT_FALSE(StageUvsModel(*store, 0, ReadObjLines("vt 0 0\nvt 5 0\n", UvsReading()), 1e308, Point3{}, ""));
}

namespace {

std::string written(const ModelStore& store, int part, void (*write)(const ModelStore&, int, TextWriter&)) {
    TextWriter out;
    write(store, part, out);
    return out.str();
}

}  // namespace

TEST(UvsFile, TheTopViewRoundsXTo3AndYTo2DecimalsAndWritesTheFacesThatAreOn) {
    auto store = std::make_unique<ModelStore>();
    // Ties go to the even digit: 0.0625 gives 0.062, 0.125 gives 0.12, 2.675 gives 2.68, 2.665
    // gives 2.66 and -1.0005 gives -1. The heights of 9 appear nowhere in the output.
    layPoints(*store, 1, {{0.0625, 0.125, 9}, {2, 2.675, 9}, {-1.0005, 2.665, 9}});
    layFaces(*store, 1, {{1, 2, 3}, {3, 2, 1}, {2, 2, 2}});
    // A face that is off is skipped without touching the others, so faces 1 and 3 follow each
    // other in the file.
    store->face(1, 2).OnFlag = 0;
    store->header(1).minfaces = 1;
    EXPECT_EQ(written(*store, 1, WriteUvsTopView),
              "vt 0.062 0.12\r\nvt 2 2.68\r\nvt -1 2.66\r\nf 1 2 3\r\nf 2 2 2\r\n");

    // No face on, or no face at all: only the "vt" lines. Face 0 is no triangle of the layout, also
    // when the part counts its faces from 0 and face 0 is on.
    const std::string points = "vt 0.062 0.12\r\nvt 2 2.68\r\nvt -1 2.66\r\n";
    store->face(1, 0) = FaceRecord{};
    store->face(1, 0).OnFlag = 1;
    store->header(1).minfaces = 0;
    for (int f = 1; f <= 3; ++f) store->face(1, f).OnFlag = 0;
    EXPECT_EQ(written(*store, 1, WriteUvsTopView), points);
    store->face(1, 2).OnFlag = 1;
    EXPECT_EQ(written(*store, 1, WriteUvsTopView), points + "f 3 2 1\r\n");
    // Face 2 is still on here, but a count of 0 puts it outside the part, so its line goes too.
    store->header(1).maxfaces = 0;
    EXPECT_EQ(written(*store, 1, WriteUvsTopView), points);
}

TEST(UvsFile, TheRowsWrittenReadBackTheSameUpTo15Digits) {
    auto store = std::make_unique<ModelStore>();
    // The first three pairs need at most 15 digits and must come back exactly, with very small and
    // very large exponents among them. 1.0 / 3 needs more digits and is therefore checked on its
    // own below.
    const double values[][2] = {{0.123456789012345, -98765.4321098765}, {1e-05, 2.5E+20}, {0, 1}, {-0.5, 1.0 / 3}};
    PartHeader& h = store->header(0);
    h.UvCount = 4;
    h.UvFaceCount = 2;
    for (int k = 1; k <= 4; ++k) {
        store->point(0, k).U = values[k - 1][0];
        store->point(0, k).V = values[k - 1][1];
    }
    FaceRecord& f1 = store->face(0, 1);
    f1.UvCorner1 = 1, f1.UvCorner2 = 2, f1.UvCorner3 = 3;
    FaceRecord& f2 = store->face(0, 2);
    f2.UvCorner1 = 4, f2.UvCorner2 = 3, f2.UvCorner3 = 1;
    const std::string text = written(*store, 0, WriteUvsRows);
    EXPECT_EQ(linesOf(text).front(), "vt 0.123456789012345 -98765.4321098765");
    EXPECT_EQ(linesOf(text).back(), "f 4 3 1");
    const StagedObjUvs back = StageUvsRows(ReadObjLines(text, UvsReading()));
    ASSERT_EQ(back.rows.size(), 4u);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(back.rows[k].U, values[k][0]);
        EXPECT_EQ(back.rows[k].V, values[k][1]);
    }
    EXPECT_EQ(back.rows[3].V, 0.333333333333333) << "a value of more digits comes back to 15";
    EXPECT_EQ(back.corners, (std::vector<UvTriangle>{{1, 2, 3}, {4, 3, 1}}));
}
