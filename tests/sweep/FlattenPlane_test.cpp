// Flattening onto planes through the edit pivot: the x and y planes moving points beyond them by
// the mouse button and selecting them, the sine heights on selected points, the texts read strictly
// only at the first point and only for the rows a plane uses, and the dotted preview of the height
// plane in each view mode.
#include "sweep/FlattenPlane.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "core/Errors.h"
#include "model/PartFixture.h"
#include "support/CaseNames.h"

using namespace vx;
using namespace vxtest;

namespace {

// Part number whose points the tests lay out and flatten.
constexpr int Part = 1;
// Button values with one bit each. The plane and sine commands act on Left and Right in opposite
// ways; Middle changes no point.
constexpr int Left = 1, Right = 2, Middle = 4;

// Keeps the plane texts in the fixture, so a test changes single texts and leaves the rest at
// their defaults, which are slopes of 1 and a pivot at the origin.
struct Flatten : StoreTest {
    PlaneTexts texts;
    void run(FlattenCommand c, int button) { FlattenByPlane(store, Part, c, texts, button); }
};

// A slope is rise / (run + 0.0001), multiplied by the distance from the pivot along its axis. The
// pivot coordinates 1, 2 and 3 all differ, so swapped axes would change the results.
TEST(PlaneFormulas, SlopesSubtractTheFirstTermAndAddTheSecond) {
    PlaneSlopes p;
    p.x = {2, 0};  // a run of 0 divides by 0.0001
    p.y = {1, 3};
    p.z = {-1, 1};
    p.px = 1;
    p.py = 2;
    p.pz = 3;
    EXPECT_DOUBLE_EQ(SlopeTerm(p.x, 5), 10 / 0.0001);
    // With x one and y three beyond the pivot: 3 - 1 * 2 / 0.0001 + 3 * 1 / 3.0001. The x slope is
    // subtracted and the y slope added.
    EXPECT_DOUBLE_EQ(HeightPlaneZ(p, 2, 5), 3 - 2 / 0.0001 + 3 / 3.0001);
    // The arguments are y and z. The z slope has a rise of -1, so the added second term is
    // negative here.
    EXPECT_DOUBLE_EQ(PlaneX(p, 5, 4), 1 - 3 / 3.0001 + -1 / 1.0001);
    EXPECT_DOUBLE_EQ(PlaneY(p, 2, 4), 2 - 2 / 0.0001 + -1 / 1.0001);
    // Each plane passes through the pivot.
    EXPECT_DOUBLE_EQ(HeightPlaneZ(p, 1, 2), 3);
    EXPECT_DOUBLE_EQ(PlaneX(p, 2, 3), 1);
    EXPECT_DOUBLE_EQ(PlaneY(p, 1, 3), 2);
}

TEST_F(Flatten, LeftPressOnXMovesAPointBeyondThePlaneOntoItAndSelectsIt) {
    setPoints(Part, {{5, 1, 2}});
    store.selection(Part, 1) = 0;
    // The plane lies at x = -1 / 1.0001 + 2 / 1.0001 = 1 / 1.0001 for this y and z. The point at x
    // = 5 is above it, and the right button acts only on points below.
    run(FlattenCommand::X, Right);
    EXPECT_EQ(at(Part, 1), (XYZ{5, 1, 2}));
    EXPECT_EQ(store.selection(Part, 1), 0);
    run(FlattenCommand::X, Left);
    EXPECT_DOUBLE_EQ(at(Part, 1).x, 1 / 1.0001);
    EXPECT_EQ(at(Part, 1).y, 1);
    EXPECT_EQ(at(Part, 1).z, 2);
    // The entry was cleared at the start, so this 1 comes from the command.
    EXPECT_EQ(store.selection(Part, 1), 1);
}

struct SideCase {
    const char* name;
    FlattenCommand command;
    int button;
    // The three points after the command, in their original order.
    std::vector<XYZ> want;
    // Selection after the command. Moved points become selected, and the others keep what they
    // had; point 3 lies on both planes, does not move and stays selected.
    std::vector<int> selected;
};
void PrintTo(const SideCase& c, std::ostream* os) { *os << c.name; }

// Adds the side table to the fixture, so each case starts with a new store and default texts.
class FlattenSide : public Flatten, public ::testing::WithParamInterface<SideCase> {};

// Pivot (3, 4, 100); rises 0 where the plane would tilt, so the x plane is x = 3 and the y plane
// y = 4. Points start unselected but the last.
// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, FlattenSide, ::testing::Values(
    SideCase{"X left", FlattenCommand::X, Left, {{3, 0, 9}, {1, 9, 0}, {3, 4, 0}}, {1, 0, 1}},
    SideCase{"X right", FlattenCommand::X, Right, {{5, 0, 9}, {3, 9, 0}, {3, 4, 0}}, {0, 1, 1}},
    SideCase{"X middle", FlattenCommand::X, Middle, {{5, 0, 9}, {1, 9, 0}, {3, 4, 0}}, {0, 0, 1}},
    SideCase{"Y left", FlattenCommand::Y, Left, {{5, 0, 9}, {1, 4, 0}, {3, 4, 0}}, {0, 1, 1}},
    SideCase{"Y right", FlattenCommand::Y, Right, {{5, 4, 9}, {1, 9, 0}, {3, 4, 0}}, {1, 0, 1}}),
    PrintedName());
// clang-format on

TEST_P(FlattenSide, MovesThePointsOnOneSideWhateverTheirSelection) {
    setPoints(Part, {{5, 0, 9}, {1, 9, 0}, {3, 4, 0}});
    markPoints(store, Part, {0, 0, 1}, false);
    // With rises of 0 the planes do not tilt, and the expected coordinates are whole numbers that
    // can be compared exactly.
    for (int row = 0; row < 3; ++row) texts.rise[row] = "0";
    texts.pivot[0] = "3";
    texts.pivot[1] = "4";
    // The pivot's z is far from the points' heights; with level slopes it must not affect the x
    // and y planes.
    texts.pivot[2] = "100";
    run(GetParam().command, GetParam().button);
    EXPECT_EQ(points(Part), GetParam().want);
    EXPECT_EQ(selectionOf(store, Part, 3), GetParam().selected);
}

TEST_F(Flatten, SineSetsTheHeightOfSelectedPointsFromSinXAndThePlane) {
    setPoints(Part, {{1, 7, 3}, {2, -5, 3}, {0.5, 0, 3}});
    markPoints(store, Part, {1, 1, 0}, false);
    // Only the x and y rows tilt the height plane, so it is level at 100 here and both selected
    // points get the same offset.
    texts.rise[0] = texts.rise[1] = "0";
    texts.pivot[2] = "100";
    run(FlattenCommand::SineZ, Left);
    EXPECT_DOUBLE_EQ(at(Part, 1).z, std::sin(1.0) + 5);
    EXPECT_DOUBLE_EQ(at(Part, 2).z, std::sin(2.0) + 5);
    EXPECT_EQ(at(Part, 3).z, 3);
    run(FlattenCommand::SineZ, Right);
    // The right button gives sin(x) - 5 although z was sin(x) + 5 before: the height is set anew
    // from x and the plane, not added to the old one.
    EXPECT_DOUBLE_EQ(at(Part, 1).z, std::sin(1.0) - 5);
    EXPECT_EQ(at(Part, 1).x, 1);
    EXPECT_EQ(at(Part, 1).y, 7);
    EXPECT_EQ(at(Part, 3).z, 3);
    run(FlattenCommand::SineZ, Middle);
    // The middle button leaves the heights of the previous run in place.
    EXPECT_DOUBLE_EQ(at(Part, 1).z, std::sin(1.0) - 5);
    EXPECT_EQ(selectionOf(store, Part, 3), (std::vector<int>{1, 1, 0}));
}

struct TextCase {
    const char* name;
    FlattenCommand command;
    // Chooses between the rise and the run text of a row; it has no effect when row is -1.
    bool riseNotRun;
    int row;  // -1: the pivot
    // Coordinate of the pivot, 0 to 2; used only when row is -1.
    int field;
    bool fails;
};
void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }

class FlattenText : public Flatten, public ::testing::WithParamInterface<TextCase> {};

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, FlattenText, ::testing::Values(
    TextCase{"X reads the Y dir rise", FlattenCommand::X, true, 1, 0, true},
    TextCase{"X reads the Z dir run", FlattenCommand::X, false, 2, 0, true},
    TextCase{"X leaves the X dir row", FlattenCommand::X, true, 0, 0, false},
    TextCase{"Y leaves the Y dir row", FlattenCommand::Y, false, 1, 0, false},
    TextCase{"Z leaves the Z dir row", FlattenCommand::SineZ, true, 2, 0, false},
    TextCase{"Z reads the X dir run", FlattenCommand::SineZ, false, 0, 0, true},
    TextCase{"X reads the pivot y", FlattenCommand::X, true, -1, 1, true},
    TextCase{"Z reads the pivot x", FlattenCommand::SineZ, true, -1, 0, true}),
    PrintedName());
// clang-format on

TEST_P(FlattenText, AnEmptyTextFailsAtTheFirstPointOnlyWhereThePlaneReadsIt) {
    const TextCase& c = GetParam();
    setPoints(Part, {{5, 1, 2}, {-5, 1, 2}});
    // A reference into texts, so assigning to it changes what the next run reads.
    std::string& text =
        c.row < 0 ? texts.pivot[c.field] : (c.riseNotRun ? texts.rise[c.row] : texts.run[c.row]);
    // Neither a missing number nor a number with trailing characters passes the strict conversion.
    for (const char* bad : {"", "1x"}) {
        SCOPED_TRACE(bad);
        text = bad;
        // Taken anew in each round, because a run that does not fail may move the points.
        const std::vector<XYZ> before = points(Part);
        // A flag instead of an expected throw lets one body serve the cases that fail and those
        // that do not, and check the error number as well.
        bool failed = false;
        try {
            run(c.command, Left);
        } catch (const CommandError& e) {
            failed = true;
            EXPECT_EQ(e.number(), ErrTypeMismatch);
        }
        EXPECT_EQ(failed, c.fails);
        if (failed) {
            // The failure must come before the first write; no point may be moved by then.
            EXPECT_EQ(points(Part), before);
        }
        text = "1";
    }
}

TEST_F(Flatten, APartWithoutPointsReadsNoText) {
    store.header(Part).maxpoints = 0;
    // The x plane reads this text as soon as there is a point, as the table above shows; without
    // points the loop never gets to it.
    texts.rise[1] = "";
    texts.pivot[0] = "x";
    EXPECT_NO_THROW(run(FlattenCommand::X, Left));
}

// ---- The preview

struct Preview : ::testing::Test {
    PlaneTexts texts;
    ViewParams view;
    DrawList list;
    // Front view without pan makes a dot's screen position equal to its x and z in the model.
    void SetUp() override {
        view.viewMode = ViewMode::Front;
        view.ViewPanX = 0;
        view.ViewPanY = 0;
    }
};

TEST_F(Preview, FrontViewDotsThePlaneRowByRowInBlue) {
    // A pen different from the preview's, so the checks below can tell that the preview sets both
    // colour and width.
    list.setColour(Rgb(1, 2, 3));
    list.setWidth(5);
    FlattenPlanePreview(texts, view, list);
    // From -400 to 400 in steps of 10 with both ends included gives 81 values each way.
    ASSERT_EQ(list.size(), 81u * 81u);
    for (const DrawOp& op : list) {
        ASSERT_EQ(op.kind, DrawOp::Dot);
        ASSERT_EQ(op.colour, FlattenPreviewColour);
        ASSERT_EQ(op.width, 1);
    }
    // Rows follow v and columns u: (130, -70) is row 33, column 53, hence dot 33 * 81 + 53 = 2726.
    auto dotAt = [&](int u, int v) { return list.ops()[((v + 400) / 10) * 81 + (u + 400) / 10]; };
    for (const auto& [u, v] :
         std::vector<std::pair<int, int>>{{-400, -400}, {-400, 400}, {130, -70}, {400, 0}}) {
        SCOPED_TRACE(testing::Message() << u << ", " << v);
        EXPECT_EQ(dotAt(u, v).x1, static_cast<float>(u));
        // With the pivot at the origin and slopes of 1, the height is -u / 1.0001 + v / 1.0001.
        EXPECT_FLOAT_EQ(dotAt(u, v).y1, static_cast<float>((v - u) / 1.0001));
    }
    EXPECT_EQ(list.colour(), FlattenPreviewColour);
    EXPECT_EQ(list.width(), 1);
}

struct ModeCase {
    const char* name;
    ViewMode mode;
    float x, y;  // the dot at u = 10, v = -20
};
void PrintTo(const ModeCase& c, std::ostream* os) { *os << c.name; }

class PreviewMode : public Preview, public ::testing::WithParamInterface<ModeCase> {};

// Pivot (1, 2, 3), pan (300, -400), all slopes 1: the dot at u = 10, v = -20 lies on
// (11, -18, 3 - 30 / 1.0001).
constexpr double H = 3 - 30 / 1.0001;
// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, PreviewMode, ::testing::Values(
    ModeCase{"Front View", ViewMode::Front, 311, static_cast<float>(H - 400)},
    ModeCase{"Top View", ViewMode::Top, 311, -418},
    ModeCase{"Side View", ViewMode::Side, static_cast<float>(H + 300), -418},
    ModeCase{"View 3D", ViewMode::Pseudo3D, 311, static_cast<float>(0.25 * -18 + H - 400)}),
    PrintedName());
// clang-format on

TEST_P(PreviewMode, ProjectsEachDotByTheViewModeAtThePan) {
    view.viewMode = GetParam().mode;
    // The two pans differ in size and sign, so exchanging them would show in each mode.
    view.ViewPanX = 300;
    view.ViewPanY = -400;
    view.EditPivotX = "1";
    view.EditPivotY = "2";
    view.EditPivotZ = "3";
    FlattenPlanePreview(texts, view, list);
    ASSERT_EQ(list.size(), 81u * 81u);
    // v = -20 is row 38 and u = 10 is column 41. The offsets are relative to the pivot, which puts
    // the dot at x = 1 + 10 = 11 and y = 2 - 20 = -18.
    const DrawOp& dot = list.ops()[(380 / 10) * 81 + 410 / 10];
    EXPECT_FLOAT_EQ(dot.x1, GetParam().x);
    EXPECT_FLOAT_EQ(dot.y1, GetParam().y);
}

TEST_F(Preview, OtherModesGetThePenButNoDot) {
    for (ViewMode mode : {ViewMode::Profile, ViewMode::Tesselated, ViewMode::TriView, ViewMode::Shaded}) {
        list.clear();
        // The pen is changed again in each round; otherwise the values left by the previous mode
        // would satisfy the checks.
        list.setColour(Rgb(1, 2, 3));
        list.setWidth(4);
        view.viewMode = mode;
        FlattenPlanePreview(texts, view, list);
        EXPECT_TRUE(list.empty());
        EXPECT_EQ(list.colour(), FlattenPreviewColour);
        EXPECT_EQ(list.width(), 1);
    }
}

TEST_F(Preview, ABadSlopeFailsBeforeThePenAndABadPivotAfterIt) {
    list.setColour(Rgb(1, 2, 3));
    texts.run[1] = "";
    EXPECT_THROW(FlattenPlanePreview(texts, view, list), CommandError);
    // The slopes are converted first, so the caller's pen is still in place after this failure.
    EXPECT_EQ(list.colour(), Rgb(1, 2, 3));
    texts.run[1] = "1";
    texts.run[2] = "";  // the "Z dir" row is not read
    view.EditPivotY = "";
    EXPECT_THROW(FlattenPlanePreview(texts, view, list), CommandError);
    // The pen has been set by the time the pivot fails. This also shows that the empty z run was
    // not read with the slopes, since that would have failed before the pen.
    EXPECT_EQ(list.colour(), FlattenPreviewColour);
    EXPECT_TRUE(list.empty());
}

}  // namespace
