// OBJ part files: the writer's lines and numbers, the reading into a staging part with its
// refusals, the commit steps, the round trip, and the merge of two parts.
#include "files/ObjPartFile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <string>

#include "core/FileRules.h"
#include "model/PartFixture.h"
#include "support/CaseNames.h"
#include "support/FakePlatform.h"
#include "support/FileHelpers.h"
#include "support/TestFolder.h"

using namespace vx;
using namespace vxtest;

namespace {

// The parts of the format's example: part 0 one face on, part 1 one face on and one off.
void layExampleParts(ModelStore& store) {
    // A vertex line holds X, Z, Y, so (100, 200, 300) at the hundredth scale is written as "1 3
    // 2". Unequal coordinates make a swapped axis show in the expected text.
    layPoints(store, 0, {{100, 200, 300}, {150, 200, 300}, {100, 250, 300}});
    layFaces(store, 0, {{1, 2, 3}});
    layPoints(store, 1, {{0, 0, 0}, {10, 0, 0}, {0, 10, 0}});
    layFaces(store, 1, {{1, 2, 3}, {3, 2, 1}});
    // This face lies within the part's counts but is off, so a save must drop it by its flag.
    // MergeFaces::Every still takes it, which the merge test relies on.
    store.face(1, 2).OnFlag = 0;
    store.header(0).minfaces = store.header(1).minfaces = 1;
}

// Runs the writer into memory, with no path or message service, so that a test can compare the
// exact text, line ends included, at either scale.
std::string linesOf(const ModelStore& store, const std::vector<int>& parts, bool useGroups,
                    ObjPartScale scale) {
    TextWriter out;
    WriteObjPartLines(store, parts, useGroups, scale, out);
    return out.str();
}

// gtest builds a new fixture object for each test, so the message counts asserted in a test cover
// that test's own calls.
struct ObjPartFileTest : StoreTest {
    FakeMessages messages;
    std::string folder = makeTempDir("objparts");

    std::string file(const std::string& name, const std::string& text) {
        const std::string path = folder + "/" + name;
        writeRaw(QString::fromStdString(path), QByteArray::fromStdString(text));
        return path;
    }
    // Stages for part 0. The default scale of 100 undoes the writer's hundredth scale: a saved 1.5
    // becomes 150 again.
    std::optional<StagedObjPart> load(const std::string& path, double scale = 100) {
        ObjPartImportSettings settings;
        settings.scale = scale;
        return LoadObjPart(store, 0, path, "part.obj", settings, messages);
    }
};

}  // namespace

TEST_F(ObjPartFileTest, SaveAllPartsWritesTheFormatsExampleExactly) {
    layExampleParts(store);
    const std::string path = folder + "/all.obj";
    // Corner numbers run on through the whole file: face 1 2 3 of part 1 becomes 4 5 6, because
    // part 0 has already written three points.
    ASSERT_EQ(ExportObjPart(store, path, {0, 1}, false, messages), FileOutcome::Done);
    EXPECT_EQ(contentsOf(QString::fromStdString(path)).toStdString(),
              "v 1 3 2\r\nv 1.5 3 2\r\nv 1 3 2.5\r\nv 0 0 0\r\nv 0.1 0 0\r\nv 0 0 0.1\r\n"
              "f 1 2 3\r\nf 4 5 6\r\n");
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(ObjPartFileTest, GroupLinesAndEmptyPartsFollowTheirPart) {
    layExampleParts(store);
    EXPECT_EQ(linesOf(store, {1}, true, ObjPartScale::Hundredth),
              "v 0 0 0\r\nv 0.1 0 0\r\nv 0 0 0.1\r\ng group1\r\nf 1 2 3\r\n");
    // Zero counts empty the part while its records stay in the slot. Such a part writes nothing
    // without groups, but its g line still appears with them.
    store.header(1).maxpoints = 0;
    store.header(1).maxfaces = 0;
    EXPECT_EQ(linesOf(store, {1}, false, ObjPartScale::Hundredth), "") << "no points and no faces";
    EXPECT_EQ(linesOf(store, {1}, true, ObjPartScale::Hundredth), "g group1\r\n");
    // The emptied part 1 adds nothing behind part 0, and the model scale writes the coordinates
    // undivided.
    EXPECT_EQ(linesOf(store, {0, 1}, false, ObjPartScale::Model),
              "v 100 300 200\r\nv 150 300 200\r\nv 100 300 250\r\nf 1 2 3\r\n");
}

struct CoordinateCase {
    const char* name;
    double value;
    ObjPartScale scale;
    const char* text;
};

class CoordinateTextTest : public ::testing::TestWithParam<CoordinateCase> {};

// The order matters: 0.0625 is a tie that rounds to the even 0.062 and then scales to 0.00062.
// Scaling first would give 0.000625, which three decimals turn into 0.001.
TEST_P(CoordinateTextTest, RoundsToThreeDecimalsThenScales) {
    EXPECT_EQ(ObjPartCoordinateText(GetParam().value, GetParam().scale), GetParam().text);
}

// The value 1.1 has no exact binary form, yet its hundredth must read 0.011 without stray digits.
// A tiny negative value rounds to zero, and its minus sign must not reach the text.
INSTANTIATE_TEST_SUITE_P(
    Values, CoordinateTextTest,
    ::testing::Values(CoordinateCase{"half_to_even", 0.0625, ObjPartScale::Hundredth, "0.00062"},
                      CoordinateCase{"no_binary_tail", 1.1, ObjPartScale::Hundredth, "0.011"},
                      CoordinateCase{"tiny_negative", -1e-9, ObjPartScale::Hundredth, "0"},
                      CoordinateCase{"tiny_negative_model", -1e-9, ObjPartScale::Model, "0"},
                      CoordinateCase{"negative", -250.5, ObjPartScale::Hundredth, "-2.505"},
                      CoordinateCase{"model_scale", 12.34567, ObjPartScale::Model, "12.346"}),
    [](const ::testing::TestParamInfo<CoordinateCase>& info) { return std::string(info.param.name); });

TEST_F(ObjPartFileTest, ASaveThatFailsKeepsTheEarlierFileAndSaysSo) {
    layExampleParts(store);
    const std::string path = file("kept.obj", "old\r\n");
    // A folder standing at the target path makes the write fail although the parent folder exists.
    // The later save to missing/x.obj covers the case where the parent is absent.
    QDir(QString::fromStdString(folder)).mkdir("blocked.obj");
    const std::string blocked = folder + "/blocked.obj";
    EXPECT_EQ(ExportObjPart(store, blocked, {0}, false, messages), FileOutcome::Failed);
    ASSERT_EQ(messages.shown.size(), 1u);
    // Compares just the start of the message, since the reason after the colon can differ between
    // systems.
    EXPECT_EQ(messages.shown[0].text.rfind("Could not write " + blocked + ": ", 0), 0u)
        << messages.shown[0].text;
    EXPECT_EQ(ExportObjPart(store, folder + "/missing/x.obj", {0}, false, messages), FileOutcome::Failed);
    EXPECT_EQ(contentsOf(QString::fromStdString(path)), "old\r\n");
    // An empty path counts as a cancelled save, not a failed one. It adds no message, so the count
    // stays at the two from the failed saves.
    EXPECT_EQ(ExportObjPart(store, "", {0}, false, messages), FileOutcome::Cancelled);
    EXPECT_EQ(messages.shown.size(), 2u);
}

struct ReadCase {
    const char* name;
    const char* text;
    std::vector<XYZ> points;  // after the scale of 100
    std::vector<Corners> faces;
};

void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }

// ObjPartFileTest already derives from gtest's Test through StoreTest, so the parameter comes from
// WithParamInterface. TestWithParam would bring in a second Test base.
class ObjPartReadTest : public ObjPartFileTest, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(ObjPartReadTest, StagesPointsAndFaces) {
    const ReadCase& c = GetParam();
    const auto staged = load(file("read.obj", c.text));
    ASSERT_TRUE(staged) << (messages.shown.empty() ? "" : messages.shown[0].text);
    std::vector<XYZ> points;
    // Copies the staged points into the type of the expected list, so that one comparison checks
    // number, order and values. The scaled values are compared exactly, so the cases use numbers
    // that scale without a remainder.
    for (const Point3& p : staged->points) points.push_back({p.X, p.Y, p.Z});
    EXPECT_EQ(points, c.points);
    std::vector<Corners> faces;
    for (const auto& f : staged->corners) faces.push_back({f[0], f[1], f[2]});
    EXPECT_EQ(faces, c.faces);
    // The staged name is the one passed to LoadObjPart, not read.obj from the path.
    EXPECT_EQ(staged->name, "part.obj");
}

// A quad is split as a fan from its first corner: 1 2 3 4 gives 1 2 3 and 1 3 4. In a slash group
// the number before the first slash is the point. A negative corner counts back from the newest
// point: with three points read, -3 is point 1. A blank before the v makes the line one to skip.
INSTANTIATE_TEST_SUITE_P(Files, ObjPartReadTest,
                         ::testing::Values(ReadCase{"axis_order", "v 1 2 3\r\n", {{100, 300, 200}}, {}},
                                           ReadCase{
                                               "quad_is_two_faces",
                                               "v 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 0\nf 1 2 3 4\nf 4 3 2\n",
                                               {{0, 0, 0}, {100, 0, 0}, {100, 0, 100}, {0, 0, 100}},
                                               {{1, 2, 3}, {1, 3, 4}, {4, 3, 2}}},
                                           ReadCase{"slash_groups",
                                                    "v 0 0 0\nv 1 0 0\nv 0 0 1\nvt 0 0\nf 1/1/1 2/2/2 3//3\n",
                                                    {{0, 0, 0}, {100, 0, 0}, {0, 100, 0}},
                                                    {{1, 2, 3}}},
                                           ReadCase{"relative_reference",
                                                    "v 0 0 0\nv 1 0 0\nv 0 0 1\nf -3 -2 -1\n",
                                                    {{0, 0, 0}, {100, 0, 0}, {0, 100, 0}},
                                                    {{1, 2, 3}}},
                                           ReadCase{"long_vertex_line_read_whole",
                                                    "v 1.000000000000000 2.000000000000000 3.25\n",
                                                    {{100, 325, 200}},
                                                    {}},
                                           ReadCase{"other_lines_skipped",
                                                    "# c\ng group0\nvn 0 0 1\n v 9 9 9\nv 1 1 1\n",
                                                    {{100, 100, 100}},
                                                    {}}),
                         PrintedName());

// The text is a std::string because one case builds its lines at run time. The flag tooLarge picks
// which of the two messages the test expects.
struct RefusalCase {
    const char* name;
    std::string text;
    bool tooLarge;
};

void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

class ObjPartRefusalTest : public ObjPartFileTest, public ::testing::WithParamInterface<RefusalCase> {};

// A refused file shows one message and leaves the part and its name as they were.
TEST_P(ObjPartRefusalTest, RefusesWithItsMessageAndChangesNothing) {
    const RefusalCase& c = GetParam();
    const std::string path = file("bad.obj", c.text);
    EXPECT_FALSE(load(path));
    ASSERT_EQ(messages.shown.size(), 1u);
    // The too-large message is known in full and compared whole. For the other refusals the reason
    // varies by case, so the fixed start is compared.
    if (c.tooLarge)
        EXPECT_EQ(messages.shown[0].text, TooLargeMessage(path));
    else
        EXPECT_EQ(messages.shown[0].text.rfind("Could not read " + path + ": ", 0), 0u)
            << messages.shown[0].text;
}

// The lines are valid in themselves, so with n at 23001 the number of points is what causes the
// refusal. A slot holds 23000.
std::string manyVertexLines(int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += "v 1 2 3\n";
    return s;
}

// Corners count from 1, so 0 is refused, and so is corner 3 when the file has two points. One
// vertex line with two numbers refuses the whole file, even though a good line follows it.
INSTANTIATE_TEST_SUITE_P(
    Files, ObjPartRefusalTest,
    ::testing::Values(RefusalCase{"corner_0", "v 0 0 0\nv 1 0 0\nv 0 1 0\nf 0 1 2\n", false},
                      RefusalCase{"corner_beyond_points", "v 0 0 0\nv 1 0 0\nf 1 2 3\n", false},
                      RefusalCase{"two_number_vertex", "v 1 2\nv 1 2 3\n", false},
                      RefusalCase{"no_vertex_line", "f 1 2 3\n", false},
                      RefusalCase{"23001_vertex_lines", manyVertexLines(23001), true}),
    PrintedName());

TEST_F(ObjPartFileTest, AMissingFileIsRefusedAndTheStagingTouchesNothing) {
    // Set beforehand so that a load writing to the part before it fails would be noticed.
    store.header(0).PartName = "before";
    EXPECT_FALSE(load(folder + "/none.obj"));
    EXPECT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(store.header(0).PartName, "before");
}

TEST_F(ObjPartFileTest, CommitStepsWriteTheirOwnFieldsInTurn) {
    // The old contents differ from the staged ones in number and value: four points against three,
    // three faces against one. What a commit step has not yet touched therefore stays
    // recognisable.
    setPoints(0, {{9, 9, 9}, {9, 9, 9}, {9, 9, 9}, {9, 9, 9}});
    setFaces(0, {{1, 1, 1}, {2, 2, 2}, {3, 3, 3}});
    // Group 7 differs from the part's own number 0, so the step that sets the groups can be told
    // from those that leave them.
    for (int f = 1; f <= 3; ++f) store.face(0, f).group = 7;
    store.header(0).minfaces = 0;
    StagedObjPart staged;
    staged.name = "cube.obj";
    staged.points = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}};
    staged.corners = {{3, 2, 1}};

    // This step writes the name, points and corners. The old counts and face groups must survive
    // it, so maxpoints is still 4 and the group still 7.
    CommitObjPartGeometry(store, 0, staged);
    EXPECT_EQ(store.header(0).PartName, "cube.obj");
    EXPECT_EQ(store.header(0).maxpoints, 4) << "the counts wait for their own step";
    EXPECT_EQ(corners(0, 1), (Corners{3, 2, 1}));
    EXPECT_EQ(store.face(0, 1).group, 7);

    // With the count at 3 the old fourth point drops out of the part, and minfaces goes from 0 to
    // 1.
    CommitPartCounts(store, 0, 3, 1);
    EXPECT_EQ(points(0), (std::vector<XYZ>{{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}));
    EXPECT_EQ(store.header(0).minfaces, 1);
    EXPECT_EQ(store.header(0).maxfaces, 1);

    // The range 1 to 1 covers the one loaded face, so faces 2 and 3 keep group 7. Corner 1 of that
    // face is point 3, whose X is 7. The step copies coordinates, so points and corners must
    // already be in the store.
    SetLoadedFaceState(store, 0, 1, 1);
    EXPECT_EQ(faceGroupsOf(store, 0, 3), (std::vector<int>{0, 7, 7}))
        << "the part's own group, the range only";
    EXPECT_EQ(store.face(0, 1).CornerCoords[0], 7);
}

TEST_F(ObjPartFileTest, SingleSaveReadBackGivesTheRoundedPointsAndTheFacesThatWereOn) {
    // The save rounds to three decimals before scaling: 1.23456 comes back as 1.235 and 0.0004 as
    // 0.
    setPoints(1, {{1.23456, -2.5, 1000}, {0.0004, 0, 3}, {7, 8, 9}, {1, 1, 1}});
    setFaces(1, {{1, 2, 3}, {2, 3, 4}, {4, 3, 1}});
    store.header(1).minfaces = 1;
    store.face(1, 2).OnFlag = 0;
    const std::string path = folder + "/single.obj";
    ASSERT_EQ(ExportObjPart(store, path, {1}, false, messages), FileOutcome::Done);

    // Part 1 was saved alone, so its corner numbers start at 1 and can be staged for part 0
    // without a shift.
    const auto staged = load(path);
    ASSERT_TRUE(staged);
    const std::vector<XYZ> expected{{1.235, -2.5, 1000}, {0, 0, 3}, {7, 8, 9}, {1, 1, 1}};
    ASSERT_EQ(staged->points.size(), expected.size());
    for (size_t k = 0; k < expected.size(); ++k) {
        // Dividing by 100 in the text and multiplying on reading can leave a small binary error,
        // so the values are compared within a tolerance.
        EXPECT_NEAR(staged->points[k].X, expected[k].x, 1e-9);
        EXPECT_NEAR(staged->points[k].Y, expected[k].y, 1e-9);
        EXPECT_NEAR(staged->points[k].Z, expected[k].z, 1e-9);
    }
    // Face 2 was off and is missing from the file, so the third face moves up to index 1. Its
    // corner numbers stay the same, because the points are written whatever the face flags say.
    ASSERT_EQ(staged->corners.size(), 2u);
    EXPECT_EQ(staged->corners[1], (std::array<int32_t, 3>{4, 3, 1}));
}

// Point 1 moves from (5, -2, 7) to (1, 1, 1), a shift of (-4, 3, -6). The same shift takes point 2
// to (2, 1, 1).
TEST_F(StoreTest, CenterLoadedPartPlacesPointOneOnThePivotAndSwitchesEverySlotOn) {
    setPoints(0, {{5, -2, 7}, {6, -2, 7}});
    // Slots 23000 and 100 lie beyond the part's two points. They show that the shift and the
    // switching on do not stop at maxpoints: X at point 100 goes from 10 to 6.
    store.selection(0, 23000) = 0;
    store.point(0, 23000).OnFlag = 0;
    store.point(0, 100).X = 10;
    CenterLoadedPart(store, 0, Point3{1, 1, 1});
    EXPECT_EQ(at(0, 1), (XYZ{1, 1, 1}));
    EXPECT_EQ(at(0, 2), (XYZ{2, 1, 1}));
    EXPECT_EQ(store.point(0, 100).X, 6);
    EXPECT_EQ(store.selection(0, 23000), 1);
    EXPECT_EQ(store.point(0, 23000).OnFlag, 1);
}

// The merge in memory equals reading the merge file back.
TEST_F(StoreTest, MergeTakesPointsInOrderTheFacesWithOffsetsAndTheirGroups) {
    layExampleParts(store);
    // At three decimals this becomes 10, so the merged point shows that MergeParts rounds as the
    // writer does.
    store.point(1, 2).X = 10.00049;
    store.face(0, 1).group = 3;
    store.face(1, 1).group = 4;
    store.face(1, 2).group = 5;

    // Corners of the second part are raised by the first part's three points, so 1 2 3 becomes 4 5
    // 6. Its second face is off and left out.
    const auto on = MergeParts(store, 0, 1, MergeFaces::OnOnly);
    ASSERT_TRUE(on);
    ASSERT_EQ(on->points.size(), 6u);
    EXPECT_EQ(on->points[4].X, 10);
    ASSERT_EQ(on->faces.size(), 2u);
    EXPECT_EQ(on->faces[1].corners, (std::array<int32_t, 3>{4, 5, 6}));
    EXPECT_EQ(on->faces[0].group, 3);
    EXPECT_EQ(on->faces[1].group, 4);

    // A part may be merged with itself: the points and faces are taken twice. The last face is the
    // off one, 3 2 1 raised by three to 6 5 4, with its group 5.
    const auto every = MergeParts(store, 1, 1, MergeFaces::Every);
    ASSERT_TRUE(every);
    EXPECT_EQ(every->points.size(), 6u);
    ASSERT_EQ(every->faces.size(), 4u);
    EXPECT_EQ(every->faces[3].corners, (std::array<int32_t, 3>{6, 5, 4}));
    EXPECT_EQ(every->faces[3].group, 5);

    TextWriter text;
    WriteMergedPartLines(*on, text);
    EXPECT_EQ(text.str(), linesOf(store, {0, 1}, false, ObjPartScale::Model));
    const ObjLines read = ReadObjLines(text.str(), ObjPartReading());
    ASSERT_EQ(read.vectorCount(), 6);
    for (int k = 1; k <= 6; ++k) {
        // Columns 0, 1 and 2 of a vertex line are X, Z and Y, hence the crossed comparison. Exact
        // equality holds because the merge has already rounded the values that the text carries.
        EXPECT_EQ(read.number(k, 0), on->points[k - 1].X);
        EXPECT_EQ(read.number(k, 1), on->points[k - 1].Z);
        EXPECT_EQ(read.number(k, 2), on->points[k - 1].Y);
    }
}

TEST_F(StoreTest, MergeBeyondASlotsCapacityIsRefused) {
    // The counts alone decide here: 12000 + 11001 is 23001, one point too many, while 12000 +
    // 11000 fills the slot exactly and is accepted.
    store.header(0).maxpoints = 12000;
    store.header(1).maxpoints = 11001;
    EXPECT_FALSE(MergeParts(store, 0, 1, MergeFaces::OnOnly));
    store.header(1).maxpoints = 11000;
    EXPECT_TRUE(MergeParts(store, 0, 1, MergeFaces::OnOnly));

    // The points still total 23000, so the faces now decide: 4000 + 3701 is 7701, one beyond the
    // 7700 a slot holds.
    store.header(0).minfaces = store.header(1).minfaces = 1;
    store.header(0).maxfaces = 4000;
    store.header(1).maxfaces = 3701;
    for (int p = 0; p <= 1; ++p)
        for (int f = 1; f <= 4000; ++f) store.face(p, f).OnFlag = 1;
    EXPECT_FALSE(MergeParts(store, 0, 1, MergeFaces::Every));
    // Switching one face off leaves 7700 to take under OnOnly, which just fits.
    store.face(1, 3701).OnFlag = 0;
    EXPECT_TRUE(MergeParts(store, 0, 1, MergeFaces::OnOnly)) << "faces that are off do not count";
}
