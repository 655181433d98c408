// Picking points by area: the circle and rectangle tests with their edges, the planes of the three
// flat views, the exact Shift mask, the modes and buttons that pick nothing, the point range, the
// hidden pad's downward rectangle and its sphere about the pivot.
#include "edit/AreaPick.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "model/PartFixture.h"
#include "support/CaseNames.h"

using namespace vx;
using namespace vxtest;

namespace {

// One store for every case (a store is large to make); each case lays the few points it picks from.
ModelStore& SharedStore() {
    static const std::unique_ptr<ModelStore> store = std::make_unique<ModelStore>();
    return *store;
}

// Part 0 with a few points, all off; the pan is the view's start-up pan.
struct Pick : ::testing::Test {
    static constexpr int PanX = 300, PanY = -400;
    ModelStore& store = SharedStore();
    PickOutline outline;

    // Points 1..n at the given places, the flags of points 0..n + 1 0; the point range is 1..n.
    AreaPickSettings lay(const std::vector<XYZ>& points, ViewMode mode, PickShape shape) {
        layPoints(store, 0, points);
        for (int n = 0; n <= static_cast<int>(points.size()) + 1; ++n) {
            store.selection(0, n) = 0;
            store.point(0, n).OnFlag = 0;
        }
        AreaPickSettings s;
        s.walk = PointWalk{0, 1, static_cast<int>(points.size())};
        s.viewMode = mode;
        s.panX = PanX;
        s.panY = PanY;
        s.shape = shape;
        s.size = 50;
        return s;
    }
    // The flags of points 1..n: PointSelection, checked to equal the OnFlag.
    std::vector<int> flags(int n) const {
        std::vector<int> v;
        for (int i = 1; i <= n; ++i) {
            EXPECT_EQ(store.selection(0, i), store.point(0, i).OnFlag) << "point " << i;
            v.push_back(store.selection(0, i));
        }
        return v;
    }
};

// ---- The circle: its rim counts, and each flat view compares its own two coordinates.

struct CircleCase {
    const char* name;
    ViewMode mode;
    XYZ point;
    bool inside;
};
void PrintTo(const CircleCase& c, std::ostream* os) { *os << c.name; }

class CircleEdges : public Pick, public ::testing::WithParamInterface<CircleCase> {};

TEST_P(CircleEdges, RimIsInside) {
    const CircleCase& c = GetParam();
    const AreaPickSettings s = lay({c.point}, c.mode, PickShape::Circle);
    // The click at view (310, -420) stands for the model position (10, -20) across and up.
    PickPointsInArea(store, s, outline, 1, 0, 310, -420);
    EXPECT_EQ(flags(1), std::vector<int>{c.inside ? 1 : 0});
    EXPECT_EQ(outline.shape, OutlineCircle);
    EXPECT_EQ(outline.width, 100);
    EXPECT_EQ(outline.height, 100);
}

INSTANTIATE_TEST_SUITE_P(
    Planes, CircleEdges,
    ::testing::Values(CircleCase{"top rim across", ViewMode::Top, {60, -20, 999}, true},
                      CircleCase{"top just past the rim", ViewMode::Top, {60.0001, -20, 999}, false},
                      CircleCase{"top rim on the diagonal", ViewMode::Top, {40, 20, 0}, true},
                      CircleCase{"front takes z upwards", ViewMode::Front, {10, 999, 30}, true},
                      CircleCase{"front takes z not y upwards", ViewMode::Front, {10, -20, 31}, false},
                      CircleCase{"side takes z across", ViewMode::Side, {999, -20, 60}, true},
                      CircleCase{"side takes z not x across", ViewMode::Side, {60, -20, -41}, false}),
    PrintedName());

// ---- The rectangle: every edge counts; the hidden pad spans it downwards.

struct RectangleCase {
    const char* name;
    double h, v;  // the point's top-view coordinates
    bool downward;
    bool inside;
};
void PrintTo(const RectangleCase& c, std::ostream* os) { *os << c.name; }

class RectangleEdges : public Pick, public ::testing::WithParamInterface<RectangleCase> {};

TEST_P(RectangleEdges, EdgesAreInside) {
    const RectangleCase& c = GetParam();
    const AreaPickSettings s = lay({{c.h, c.v, 0}}, ViewMode::Top, PickShape::Rectangle);
    // Left 100, top -100, 40 wide, 30 high: less the pan, x -200..-160 and y 270..300 (downward 300..330).
    outline = PickOutline{OutlineCircle, 100, -100, 40, 30};
    if (c.downward)
        PickInRectangle(store, s, outline, 1, true);
    else
        PickPointsInArea(store, s, outline, 1, 0, 0, 0);
    EXPECT_EQ(flags(1), std::vector<int>{c.inside ? 1 : 0});
    EXPECT_EQ(outline.shape, OutlineRectangle);
    EXPECT_EQ(outline.left, 100);
    EXPECT_EQ(outline.top, -100);
}

INSTANTIATE_TEST_SUITE_P(Edges, RectangleEdges,
                         ::testing::Values(RectangleCase{"left edge", -200, 285, false, true},
                                           RectangleCase{"right edge", -160, 285, false, true},
                                           RectangleCase{"top edge", -180, 300, false, true},
                                           RectangleCase{"bottom edge", -180, 270, false, true},
                                           RectangleCase{"left of it", -200.01, 285, false, false},
                                           RectangleCase{"below it", -180, 269.99, false, false},
                                           RectangleCase{"past the edge by less than single precision",
                                                         -159.999999, 285, false, true},
                                           RectangleCase{"downward lower edge", -180, 330, true, true},
                                           RectangleCase{"downward misses the view's span", -180, 275, true,
                                                         false}),
                         PrintedName());

// ---- Shift alone, and nothing but Shift alone, turns the whole range on or off.

struct ShiftCase {
    int button;
    int shift;
    int expected;  // flag of every point of the range afterwards (they start at `start`)
    int start;
};
void PrintTo(const ShiftCase& c, std::ostream* os) {
    *os << (c.button == 1   ? "left"
            : c.button == 2 ? "right"
                            : "middle")
        << " with keys " << c.shift << " from " << c.start;
}

class ShiftRange : public Pick, public ::testing::WithParamInterface<ShiftCase> {};

TEST_P(ShiftRange, OnlyShiftAloneTakesTheWholeRange) {
    const ShiftCase& c = GetParam();
    // The 3D view tests no area: only the Shift range can change a point.
    AreaPickSettings s =
        lay({{1, 1, 1}, {500, 500, 500}, {-900, 0, 0}}, ViewMode::Pseudo3D, PickShape::Circle);
    for (int n = 1; n <= 3; ++n)
        store.selection(0, n) = store.point(0, n).OnFlag = static_cast<int16_t>(c.start);
    PickPointsInArea(store, s, outline, c.button, c.shift, 310, -420);
    EXPECT_EQ(flags(3), std::vector<int>(3, c.expected));
}

INSTANTIATE_TEST_SUITE_P(Masks, ShiftRange,
                         ::testing::Values(ShiftCase{1, 1, 1, 0}, ShiftCase{2, 1, 0, 1},
                                           ShiftCase{4, 1, 0, 0}, ShiftCase{3, 1, 1, 1},
                                           ShiftCase{1, 0, 0, 0}, ShiftCase{1, 3, 0, 0},
                                           ShiftCase{1, 5, 0, 0}, ShiftCase{1, 7, 0, 0},
                                           ShiftCase{2, 3, 1, 1}),
                         PrintedName());

TEST_F(Pick, RightWithShiftLeavesTheWholeRangeOffAndTheAreaOffAgain) {
    AreaPickSettings s = lay({{10, -20, 0}, {500, 500, 0}}, ViewMode::Top, PickShape::Circle);
    for (int n = 1; n <= 2; ++n) store.selection(0, n) = store.point(0, n).OnFlag = 1;
    PickPointsInArea(store, s, outline, 2, 1, 310, -420);
    EXPECT_EQ(flags(2), (std::vector<int>{0, 0}));
}

// ---- Modes and buttons that pick nothing still give the outline its shape.

struct SilentCase {
    const char* name;
    ViewMode mode;
    int button;
};
void PrintTo(const SilentCase& c, std::ostream* os) { *os << c.name; }

class PicksNothing : public Pick, public ::testing::WithParamInterface<SilentCase> {};

TEST_P(PicksNothing, NoPointChangesButTheOutlineTakesItsShape) {
    const SilentCase& c = GetParam();
    // A point right under the click in every projection.
    AreaPickSettings s = lay({{10, -20, 10}}, c.mode, PickShape::Circle);
    s.size = 80;
    PickPointsInArea(store, s, outline, c.button, 0, 310, -420);
    EXPECT_EQ(flags(1), std::vector<int>{0});
    EXPECT_EQ(outline.shape, OutlineCircle);
    EXPECT_EQ(outline.width, 160);
    EXPECT_EQ(outline.height, 160);
}

INSTANTIATE_TEST_SUITE_P(Modes, PicksNothing,
                         ::testing::Values(SilentCase{"3D view", ViewMode::Pseudo3D, 1},
                                           SilentCase{"shaded view", ViewMode::Shaded, 1},
                                           SilentCase{"tri view", ViewMode::TriView, 1},
                                           SilentCase{"tesselated shows the top view but is none",
                                                      ViewMode::Tesselated, 1},
                                           SilentCase{"profile view", ViewMode::Profile, 1},
                                           SilentCase{"middle button in the top view", ViewMode::Top, 4},
                                           SilentCase{"both buttons in the top view", ViewMode::Top, 3}),
                         PrintedName());

TEST_F(Pick, LeftTurnsOnAndRightTurnsOffOnlyInsideTheRange) {
    // Points 1 and 3 lie in the circle, point 2 outside it; point 3 is outside the range 1..2.
    AreaPickSettings s = lay({{10, -20, 0}, {200, 0, 0}, {12, -18, 0}}, ViewMode::Top, PickShape::Circle);
    s.walk.last = 2;
    PickPointsInArea(store, s, outline, 1, 0, 310, -420);
    EXPECT_EQ(flags(3), (std::vector<int>{1, 0, 0}));
    store.selection(0, 3) = store.point(0, 3).OnFlag = 1;
    PickPointsInArea(store, s, outline, 2, 0, 310, -420);
    EXPECT_EQ(flags(3), (std::vector<int>{0, 0, 1}));
}

TEST_F(Pick, SphereAboutThePivotWorksInEveryView) {
    const AreaPickSettings s =
        lay({{30, 40, 0}, {0, 0, 50}, {0, 0, 50.001}, {-18, 24, 41}}, ViewMode::Shaded, PickShape::None);
    PickInSphere(store, s, Point3{0, 0, 0}, outline, 1);
    EXPECT_EQ(flags(4), (std::vector<int>{1, 1, 0, 0}));
    EXPECT_EQ(outline.shape, OutlineCircle);
    EXPECT_EQ(outline.width, 100);
    PickInSphere(store, s, Point3{0, 0, 10}, outline, 2);
    EXPECT_EQ(flags(4), (std::vector<int>{1, 0, 0, 0}));
}

}  // namespace
