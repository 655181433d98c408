/*
 * Checks how one drag step turns pointer movement into angles and offsets, first for the
 * navigation step and then for the pad step with its two ways of measuring. A step measures from
 * the anchor, changes angles without Shift or offsets with it, and then moves the anchor to the
 * pointer so that the next step starts there. Its result tells whether the anchor moved. The
 * caller holds angles, offsets and anchor, which are changed in place.
 */
#include "view/ShadedDrag.h"

#include <gtest/gtest.h>

#include <ostream>

#include "support/CaseNames.h"

using namespace vx;

namespace {

struct DragCase {
    const char* name;
    int button, shift;
    float x, y;  // from the anchor (100, -100)
    // Angles and offset are the values after the step, starting from (10, 20, 30) and (1, 2, 3),
    // not the changes.
    float angles[3];
    double offset[3];
    bool anchorMoves;
};

class ShadedNavigation : public ::testing::TestWithParam<DragCase> {};

TEST_P(ShadedNavigation, StepFromTheAnchor) {
    const DragCase& c = GetParam();
    float angles[3] = {10, 20, 30};
    double offset[3] = {1, 2, 3};
    int16_t ax = 100, ay = -100;
    EXPECT_EQ(ShadedNavigationStep(angles, offset, ax, ay, c.button, c.shift, c.x, c.y), c.anchorMoves);
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(angles[i], c.angles[i]) << c.name << " angle " << i;
        EXPECT_DOUBLE_EQ(offset[i], c.offset[i]) << c.name << " offset " << i;
    }
    if (c.anchorMoves) {
        // The anchor rounds in its own way: y = -102.5 leaves -102 here, while the offset took the
        // difference -2.5 as -3.
        EXPECT_EQ(ax, DragAnchorCoordinate(c.x));
        EXPECT_EQ(ay, DragAnchorCoordinate(c.y));
    } else {
        EXPECT_EQ(ax, 100);
        EXPECT_EQ(ay, -100);
    }
}

// Left at (104, -97) is 4 and 3 away from the anchor: angle 0 gains the 3 from y, angle 2 the 4
// from x. Shift with the right button uses y alone: -92.5 + 100 = 7.5 is floored to 7 and
// subtracted, 3 - 7 = -4.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShadedNavigation,
    ::testing::Values(DragCase{"left_turns_x_and_z", 1, 0, 104, -97, {13, 20, 34}, {1, 2, 3}, true},
                      DragCase{"right_turns_y", 2, 0, 95, -90, {10, 15, 30}, {1, 2, 3}, true},
                      DragCase{"both_buttons_only_follow", 3, 0, 95, -90, {10, 20, 30}, {1, 2, 3}, true},
                      // Shift moves by whole steps, rounded down: 4.5 -> 4, -2.5 -> -3.
                      DragCase{"shift_left_moves_x_y", 1, 1, 104.5f, -102.5f, {10, 20, 30}, {5, -1, 3}, true},
                      DragCase{"shift_right_moves_z_down", 2, 1, 100, -92.5f, {10, 20, 30}, {1, 2, -4}, true},
                      DragCase{"ctrl_does_nothing", 1, 2, 150, -50, {10, 20, 30}, {1, 2, 3}, false},
                      DragCase{"shift_ctrl_does_nothing", 1, 3, 150, -50, {10, 20, 30}, {1, 2, 3}, false}),
    [](const ::testing::TestParamInfo<DragCase>& i) { return std::string(i.param.name); });

TEST(DragAnchor, RoundsHalvesToEvenAndHoldsTheRange) {
    EXPECT_EQ(DragAnchorCoordinate(2.5), 2);
    EXPECT_EQ(DragAnchorCoordinate(3.5), 4);
    EXPECT_EQ(DragAnchorCoordinate(-2.5), -2);
    // The limits are those of int16_t, the anchor's type, so a far pointer is held at the edge
    // instead of wrapping round.
    EXPECT_EQ(DragAnchorCoordinate(1e9), 32767);
    EXPECT_EQ(DragAnchorCoordinate(-1e9), -32768);
}

}  // namespace

namespace {

// The View Options pad and the view window's own shaded drag: the angles turn alike; Shift moves the
// offset by whole steps on the pad, the drag deltas by the exact differences on the view.
struct PadCase {
    const char* name;
    int button, shift;
    float x, y;  // the anchor is (10, 10)
    bool wholeSteps;
    float angles[3];  // change
    double moved[3];  // change
    bool anchorMoves;
};
void PrintTo(const PadCase& c, std::ostream* os) { *os << c.name; }

class ShadedPad : public ::testing::TestWithParam<PadCase> {};

TEST_P(ShadedPad, StepFromTheAnchor) {
    const PadCase& c = GetParam();
    float angles[3] = {1, 2, 3};
    double moved[3] = {10, 20, 30};
    int16_t ax = 10, ay = 10;
    EXPECT_EQ(ShadedPadStep(angles, moved, c.wholeSteps, ax, ay, c.button, c.shift, c.x, c.y), c.anchorMoves);
    const float a0[3] = {1, 2, 3};
    const double m0[3] = {10, 20, 30};
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(angles[i] - a0[i], c.angles[i]) << "angle " << i;
        EXPECT_DOUBLE_EQ(moved[i] - m0[i], c.moved[i]) << "moved " << i;
    }
    EXPECT_EQ(ax, c.anchorMoves ? DragAnchorCoordinate(c.x) : 10);
    EXPECT_EQ(ay, c.anchorMoves ? DragAnchorCoordinate(c.y) : 10);
}

// Here y turns angle 0 and x angle 1, and Shift with the right button uses x. The y difference is
// floored before its sign is turned: 7.5 - 10 = -2.5 becomes -3 and moves by 3, while the exact
// row moves by 2.5. For x, 12.5 - 10 = 2.5 gives -2 in whole steps and -2.5 exactly.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShadedPad,
    ::testing::Values(PadCase{"left_turns_y_then_x", 1, 0, 14, 7, true, {-3, 4, 0}, {0, 0, 0}, true},
                      PadCase{"right_turns_z", 2, 0, 14, 7, true, {0, 0, 4}, {0, 0, 0}, true},
                      PadCase{"middle_only_follows", 4, 0, 14, 7, true, {0, 0, 0}, {0, 0, 0}, true},
                      PadCase{"shift_left_moves_x_and_y", 1, 1, 14, 7, true, {0, 0, 0}, {4, 3, 0}, true},
                      PadCase{"shift_left_rounds_down", 1, 1, 14.5f, 7.5f, true, {0, 0, 0}, {4, 3, 0}, true},
                      PadCase{"shift_right_moves_z", 2, 1, 12.5f, 10, true, {0, 0, 0}, {0, 0, -2}, true},
                      PadCase{"view_shift_left_takes_exact_differences",
                              1,
                              1,
                              14.5f,
                              7.5f,
                              false,
                              {0, 0, 0},
                              {4.5, 2.5, 0},
                              true},
                      PadCase{"view_shift_right", 2, 1, 12.5f, 10, false, {0, 0, 0}, {0, 0, -2.5}, true},
                      PadCase{"ctrl_does_nothing", 1, 2, 14, 7, true, {0, 0, 0}, {0, 0, 0}, false}),
    vxtest::PrintedName());

}  // namespace
