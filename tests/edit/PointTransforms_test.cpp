// The point transform engine: which points each walk takes, the moves, rotations and scales about the
// pivot with the program's angle factor, the progressive rotation by layer and the flips.
#include "edit/PointTransforms.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <ostream>
#include <set>
#include <string>

#include "core/Numbers.h"
#include "support/CaseNames.h"

using namespace vx;

namespace {

using Op = std::function<void(ModelStore&, EditParams&, const PointWalk&)>;

// A store whose part 0 holds distinct points 0..23000, all selected.
struct Points : ::testing::Test {
    std::unique_ptr<ModelStore> store = std::make_unique<ModelStore>();

    // The fractions keep the three coordinates of a point different from one another and from 0,
    // so a flip that negates or exchanges them is visible at point 0 as well.
    void SetUp() override {
        for (int n = 0; n <= MaxPointNumber; ++n) {
            PointRecord& p = store->point(0, n);
            p.X = n + 0.1;
            p.Y = n + 0.7;
            p.Z = -n - 0.3;
            store->selection(0, n) = 1;
        }
    }
    // Places a point without touching its selection, which stays 1 from SetUp unless the test
    // clears it.
    void put(int n, double x, double y, double z) {
        PointRecord& p = store->point(0, n);
        p.X = x;
        p.Y = y;
        p.Z = z;
    }
    // The point numbers whose coordinates differ from `before`.
    std::set<int> changed(const ModelStore& before) const {
        std::set<int> out;
        for (int n = 0; n <= MaxPointNumber; ++n) {
            // The comparison is exact, so even a difference in the last bit counts as a change. A
            // point that was skipped has to keep its values bit for bit.
            const PointRecord &a = before.point(0, n), &b = store->point(0, n);
            if (a.X != b.X || a.Y != b.Y || a.Z != b.Z) out.insert(n);
        }
        return out;
    }
    // A snapshot of the coordinates for changed() to compare with. It does not carry the selection
    // over, so running an operation on the copy would not repeat what happens in the store.
    std::unique_ptr<ModelStore> copy() const {
        auto c = std::make_unique<ModelStore>();
        for (int n = 0; n <= MaxPointNumber; ++n) c->point(0, n) = store->point(0, n);
        return c;
    }
};

// Parameters that change every point an operation takes.
EditParams Changing(int step) {
    EditParams e;
    // Step is a 16-bit field; the largest step used below, 28880, still fits.
    e.Step = static_cast<int16_t>(step);
    e.EditButton = LeftMouse;
    e.MoveAmount = 1;
    e.RotateDegrees = 30;
    e.ScaleFactor = 2;
    // No point from SetUp shares a coordinate with this pivot. A point on it would stay in place
    // under a scale or rotation and look as if the walk had passed it over.
    e.PivotX = 0.5;
    e.PivotY = 0.25;
    e.PivotZ = 0.125;
    return e;
}

// These makers bind the axis, rotation or scale into a common signature, so one parameterised test
// can run different operations. The value is captured by copy because the Op outlives this call.
Op Move(Axis a) {
    return [a](ModelStore& s, EditParams& e, const PointWalk& w) { MoveSelectedPoints(s, e, w, a); };
}
Op Rotate(Rotation r) {
    return [r](ModelStore& s, EditParams& e, const PointWalk& w) { RotateSelectedPoints(s, e, w, r); };
}
Op Scale(ScaleAxes a) {
    return [a](ModelStore& s, EditParams& e, const PointWalk& w) { ScaleSelectedPoints(s, e, w, a); };
}
// The flip is given the walk but not the parameters, so a step cannot reach it. That is why its
// walk case expects all ten points despite a step of 3.
Op Flip() {
    return [](ModelStore& s, EditParams&, const PointWalk& w) { FlipSelectedPoints(s, w, FlipMode::X); };
}

// op runs over points first to last with the given step, and taken lists exactly the points whose
// coordinates must differ afterwards.
struct WalkCase {
    std::string name;
    Op op;
    int first, last, step;
    std::set<int> taken;
};
void PrintTo(const WalkCase& c, std::ostream* os) { *os << c.name; }

struct Walks : Points, ::testing::WithParamInterface<WalkCase> {};

TEST_P(Walks, TakeThesePoints) {
    const WalkCase& c = GetParam();
    // The snapshot has to be made before the operation, since the operation changes the store in
    // place.
    const auto before = copy();
    EditParams e = Changing(c.step);
    c.op(*store, e, PointWalk{0, c.first, c.last});
    EXPECT_EQ(changed(*before), c.taken);
}

// The walk by 3 from 1 to 10 includes its end: 1, 4, 7, 10.
const std::set<int> kEveryThird = {1, 4, 7, 10};
const std::set<int> kAll = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};

// Spin, the XYZ scale and the flip ignore the step; the other operations follow it. The limits are
// traced so: 5000 + 28880 = 33880 lies past the end and past 32767, so the walk stops after its
// first point. From 22995 by 4 it takes 22999, and 23003 is outside the store. A step of 0 acts as
// 1, where a plain addition would not advance.
INSTANTIATE_TEST_SUITE_P(
    OperationAndStep, Walks,
    ::testing::Values(
        WalkCase{"move_x_step_3", Move(Axis::X), 1, 10, 3, kEveryThird},
        WalkCase{"move_z_step_3", Move(Axis::Z), 1, 10, 3, kEveryThird},
        WalkCase{"spin_takes_every_point", Rotate(Rotation::Spin), 1, 10, 3, kAll},
        WalkCase{"turn_step_3", Rotate(Rotation::Turn), 1, 10, 3, kEveryThird},
        WalkCase{"rotate_step_3", Rotate(Rotation::Rotate), 1, 10, 3, kEveryThird},
        WalkCase{"scale_xyz_takes_every_point", Scale(ScaleAxes::XYZ), 1, 10, 3, kAll},
        WalkCase{"scale_x_step_3", Scale(ScaleAxes::X), 1, 10, 3, kEveryThird},
        WalkCase{"scale_y_step_3", Scale(ScaleAxes::Y), 1, 10, 3, kEveryThird},
        WalkCase{"scale_xy_step_3", Scale(ScaleAxes::XY), 1, 10, 3, kEveryThird},
        WalkCase{"scale_z_step_3", Scale(ScaleAxes::Z), 1, 10, 3, kEveryThird},
        WalkCase{"flip_takes_every_point", Flip(), 1, 10, 3, kAll},
        WalkCase{"step_passing_the_end_takes_only_the_first", Move(Axis::Y), 5000, 23000, 28880, {5000}},
        WalkCase{"range_past_the_store_stops_at_its_end", Move(Axis::X), 22995, 23500, 4, {22995, 22999}},
        WalkCase{"spin_range_past_the_store", Rotate(Rotation::Spin), 22998, 32000, 1, {22998, 22999, 23000}},
        WalkCase{"start_above_end_takes_nothing", Scale(ScaleAxes::XYZ), 8, 3, 1, {}},
        WalkCase{"step_0_walks_every_point", Rotate(Rotation::Turn), 1, 4, 0, {1, 2, 3, 4}}),
    vxtest::PrintedName());

TEST_F(Points, UnselectedPointsKeepTheirPlaceUnderEveryOperation) {
    store->selection(0, 4) = 0;
    store->selection(0, 5) = 2;  // only 1 counts as selected
    const auto before = copy();
    // With a step of 1 the walk visits points 4 and 5, so only their selection can keep them in
    // place.
    EditParams e = Changing(1);
    const PointWalk walk{0, 1, 10};
    // The operations run one after another on the same points, and the comparison is made once at
    // the end.
    for (const Op& op : {Move(Axis::X), Rotate(Rotation::Spin), Rotate(Rotation::Turn),
                         Rotate(Rotation::Rotate), Scale(ScaleAxes::XYZ), Flip()})
        op(*store, e, walk);
    const std::set<int> moved = changed(*before);
    EXPECT_EQ(moved.count(4), 0u);
    EXPECT_EQ(moved.count(5), 0u);
    // Ten points less the two unselected ones. None of the eight may end up where it began, which
    // the uneven coordinates and the off-centre pivot see to.
    EXPECT_EQ(moved.size(), 8u);
}

// ---- Buttons

struct ButtonCase {
    // button holds the mouse button value: 1 left, 2 right, 4 middle, and 3 for left and right
    // together.
    std::string name;
    int button;
    double moveBy;  // what a move of 1.5 does to the coordinate
    double turnBy;  // the angle a rotation of 10 degrees turns by
};
void PrintTo(const ButtonCase& c, std::ostream* os) { *os << c.name; }

struct Buttons : Points, ::testing::WithParamInterface<ButtonCase> {};

TEST_P(Buttons, MoveAndRotationMeaning) {
    const ButtonCase& c = GetParam();
    // The sign of the angle comes from the button: 10 degrees stay 10 for the left one, become -10
    // for the right one and 0 for any other value tested here.
    EXPECT_EQ(RotationAngle(c.button, 10), c.turnBy);

    put(1, 3, 4, 5);
    EditParams e;
    e.Step = 1;
    e.EditButton = static_cast<int16_t>(c.button);
    e.MoveAmount = 1.5;
    MoveSelectedPoints(*store, e, PointWalk{0, 1, 1}, Axis::Y);
    // Exact comparison is sound here because 1.5 and the small whole numbers have exact binary
    // forms: the left button gives 4 - 1.5 = 2.5, the right one 5.5.
    EXPECT_EQ(store->point(0, 1).Y, 4 + c.moveBy);
    EXPECT_EQ(store->point(0, 1).X, 3);
    EXPECT_EQ(store->point(0, 1).Z, 5);
}

INSTANTIATE_TEST_SUITE_P(MouseButtons, Buttons,
                         ::testing::Values(ButtonCase{"left_moves_down_and_turns_forward", 1, -1.5, 10},
                                           ButtonCase{"right_moves_up_and_turns_back", 2, 1.5, -10},
                                           ButtonCase{"middle_does_nothing", 4, 0, 0},
                                           ButtonCase{"left_and_right_together_do_nothing", 3, 0, 0}),
                         vxtest::PrintedName());

// ---- Rotations

// 90 degrees by the program's factor falls just short of a quarter turn.
const double kC90 = std::cos(90 * 0.01745329);
// 90 * 0.01745329 is 1.5707961, about 2.27e-7 below half of pi. kC90 is thus a small positive
// number and not 0, and the expected points below are written with it.
const double kS90 = std::sin(90 * 0.01745329);

// in is turned by 90 degrees about the axis through pivot and must land on out.
struct RotationCase {
    std::string name;
    Rotation rotation;
    int button;
    double in[3];
    double pivot[3];
    double out[3];
};
void PrintTo(const RotationCase& c, std::ostream* os) { *os << c.name; }

struct Rotations : Points, ::testing::WithParamInterface<RotationCase> {};

TEST_P(Rotations, TurnAboutTheAxisThroughThePivot) {
    const RotationCase& c = GetParam();
    put(7, c.in[0], c.in[1], c.in[2]);
    EditParams e;
    e.Step = 1;
    e.EditButton = static_cast<int16_t>(c.button);
    e.RotateDegrees = 90;
    e.PivotX = c.pivot[0];
    e.PivotY = c.pivot[1];
    e.PivotZ = c.pivot[2];
    RotateSelectedPoints(*store, e, PointWalk{0, 7, 7}, c.rotation);
    const PointRecord& p = store->point(0, 7);
    // The tolerance is far smaller than kC90, about 2.27e-7, so a turn by an exact quarter circle
    // would fail here.
    EXPECT_NEAR(p.X, c.out[0], 1e-12);
    EXPECT_NEAR(p.Y, c.out[1], 1e-12);
    EXPECT_NEAR(p.Z, c.out[2], 1e-12);
}

// With the left button Spin takes +x to +y, Turn takes +x to -z and Rotate takes +y to +z; the
// right button reverses the sense. The coordinate along the axis is kept whatever the pivot holds
// there: z stays 7 with a pivot z of 30. About (10, 20) the point (11, 20) is (1, 0) from the
// pivot, turns to (kC90, kS90) and goes back to (10 + kC90, 20 + kS90).
INSTANTIATE_TEST_SUITE_P(
    AxesAndSenses, Rotations,
    ::testing::Values(
        RotationCase{"spin_left", Rotation::Spin, 1, {1, 0, 5}, {0, 0, 0}, {kC90, kS90, 5}},
        RotationCase{"spin_right", Rotation::Spin, 2, {1, 0, 5}, {0, 0, 0}, {kC90, -kS90, 5}},
        RotationCase{
            "spin_about_a_pivot", Rotation::Spin, 1, {11, 20, 7}, {10, 20, 30}, {10 + kC90, 20 + kS90, 7}},
        RotationCase{"turn_left", Rotation::Turn, 1, {1, 7, 0}, {0, 0, 0}, {kC90, 7, -kS90}},
        RotationCase{"turn_right", Rotation::Turn, 2, {1, 7, 0}, {0, 0, 0}, {kC90, 7, kS90}},
        RotationCase{"rotate_left", Rotation::Rotate, 1, {4, 1, 0}, {0, 0, 0}, {4, kC90, kS90}},
        RotationCase{
            "rotate_about_a_pivot", Rotation::Rotate, 1, {4, 3, 5}, {9, 2, 5}, {4, 2 + kC90, 5 + kS90}},
        RotationCase{"middle_button_turns_nothing", Rotation::Spin, 4, {1, 0, 5}, {0, 0, 0}, {1, 0, 5}}),
    vxtest::PrintedName());

TEST_F(Points, AQuarterSpinFallsShortByTheProgramsFactor) {
    put(1, 1, 0, 0);
    EditParams e;
    e.EditButton = LeftMouse;
    e.RotateDegrees = 90;
    RotateSelectedPoints(*store, e, PointWalk{0, 1, 1}, Rotation::Spin);
    // The x left over is the cosine of the shortened angle. An exact quarter turn would leave
    // about 6e-17, well outside this tolerance.
    EXPECT_NEAR(store->point(0, 1).X, 2.268e-7, 1e-10);
    EXPECT_LT(store->point(0, 1).Y, 1.0);
    // The sine falls short of 1 by half the square of 2.268e-7, about 2.6e-14. That is small, yet
    // still large enough for a double to tell it from 1.
    EXPECT_GT(store->point(0, 1).Y, 1.0 - 1e-12);
}

TEST_F(Points, RotationsLeaveTheTemporaryPartAlone) {
    // Marks the temporary part with values that differ by point and coordinate, so any use of it
    // as working space during a rotation would show.
    for (int n = 0; n <= 20; ++n) {
        store->point(TempPartSlot, n).X = 100 + n;
        store->point(TempPartSlot, n).Y = 200 + n;
        store->point(TempPartSlot, n).Z = 300 + n;
    }
    EditParams e = Changing(1);
    e.PivotX = 10;
    const PointWalk walk{0, 1, 20};
    for (Rotation r : {Rotation::Spin, Rotation::Turn, Rotation::Rotate}) {
        RotateSelectedPoints(*store, e, walk, r);
        // The plain and the progressive rotation are both run for each axis, since either could
        // disturb the temporary part.
        ProgressiveRotation(*store, e, walk, 3, r, LeftMouse);
    }
    for (int n = 0; n <= 20; ++n) {
        EXPECT_EQ(store->point(TempPartSlot, n).X, 100 + n);
        EXPECT_EQ(store->point(TempPartSlot, n).Y, 200 + n);
        EXPECT_EQ(store->point(TempPartSlot, n).Z, 300 + n);
    }
}

// ---- Scale about the pivot

struct ScaleCase {
    // axes is what the scale is asked for; x, y and z say which coordinates may differ afterwards.
    std::string name;
    ScaleAxes axes;
    bool x, y, z;  // which coordinates of a taken point change
};
void PrintTo(const ScaleCase& c, std::ostream* os) { *os << c.name; }

struct Scales : Points, ::testing::WithParamInterface<ScaleCase> {};

TEST_P(Scales, OnlyTheNamedCoordinatesOfTakenPointsChange) {
    const ScaleCase& c = GetParam();
    // Coordinates that a subtraction and addition of the pivot would not bring back bit for bit.
    for (int n = 1; n <= 4; ++n) put(n, 200, 0.1, 0.7);
    store->selection(0, 2) = 0;
    EditParams e;
    e.Step = 2;  // for XYZ the walk takes every point all the same
    e.ScaleFactor = 0.99;
    e.PivotX = 100;
    e.PivotY = 5.3;
    e.PivotZ = -3.9;
    ScaleSelectedPoints(*store, e, PointWalk{0, 1, 4}, c.axes);

    const PointRecord& p = store->point(0, 1);
    // The expected values follow subtract, multiply, add in that order, because the comparison is
    // exact and another order could round differently. In numbers: x (200 - 100) * 0.99 + 100 =
    // 199, y -5.2 * 0.99 + 5.3 = 0.152, z 4.6 * 0.99 - 3.9 = 0.654. A coordinate that is not
    // scaled must keep its bits, not pass through the pivot and back.
    EXPECT_EQ(p.X, c.x ? (200 - 100) * 0.99 + 100 : 200);
    EXPECT_EQ(p.Y, c.y ? (0.1 - 5.3) * 0.99 + 5.3 : 0.1);
    EXPECT_EQ(p.Z, c.z ? (0.7 + 3.9) * 0.99 - 3.9 : 0.7);
    if (c.x) {
        EXPECT_DOUBLE_EQ(p.X, 199);
    }
    // Point 2 is not selected; point 4 is skipped by the step (except by XYZ).
    for (int n : {2, 4}) {
        // The XYZ scale ignores the step and does take point 4, so only point 2 is checked for it.
        if (n == 4 && c.axes == ScaleAxes::XYZ) continue;
        EXPECT_EQ(store->point(0, n).X, 200) << n;
        EXPECT_EQ(store->point(0, n).Y, 0.1) << n;
        EXPECT_EQ(store->point(0, n).Z, 0.7) << n;
    }
}

INSTANTIATE_TEST_SUITE_P(Axes, Scales,
                         ::testing::Values(ScaleCase{"xyz", ScaleAxes::XYZ, true, true, true},
                                           ScaleCase{"x", ScaleAxes::X, true, false, false},
                                           ScaleCase{"y", ScaleAxes::Y, false, true, false},
                                           ScaleCase{"xy", ScaleAxes::XY, true, true, false},
                                           ScaleCase{"z", ScaleAxes::Z, false, false, true}),
                         vxtest::PrintedName());

TEST_F(Points, APointOnThePivotStaysAndAZeroFactorSendsPointsOntoIt) {
    put(1, 100, 0, 0);
    put(2, 250, 40, 9);
    EditParams e;
    e.ScaleFactor = 0.99;
    e.PivotX = 100;
    ScaleSelectedPoints(*store, e, PointWalk{0, 1, 1}, ScaleAxes::X);
    // The offset from the pivot is 0, and 0 * 0.99 + 100 gives 100 exactly.
    EXPECT_EQ(store->point(0, 1).X, 100);
    // A factor of 0 wipes out every offset and leaves the pivot itself, here (100, 7, 0); PivotZ
    // was not set and counts as 0.
    e.ScaleFactor = 0;
    e.PivotY = 7;
    ScaleSelectedPoints(*store, e, PointWalk{0, 2, 2}, ScaleAxes::XYZ);
    EXPECT_EQ(store->point(0, 2).X, 100);
    EXPECT_EQ(store->point(0, 2).Y, 7);
    EXPECT_EQ(store->point(0, 2).Z, 0);
}

// ---- Progressive rotation

struct ProgressiveCase {
    // degrees holds one entry for each point from first to last, so its length must be last -
    // first + 1; the test reads it by n - first.
    std::string name;
    Rotation rotation;
    int button;
    int pointsPerLayer;
    int first, last;
    std::vector<int> degrees;  // the turn of each point first..last
};
void PrintTo(const ProgressiveCase& c, std::ostream* os) { *os << c.name; }

struct Progressive : Points, ::testing::WithParamInterface<ProgressiveCase> {};

// The plain rotation by `degrees` of one point, for comparison. The progressive spin turns the other
// way round.
PointRecord Plain(PointRecord p, Rotation r, double degrees, const EditParams& pivot) {
    // The point is turned in a store of its own, so the store under test is not touched. It is
    // selected there because the rotation passes over unselected points.
    ModelStore s;
    s.point(0, 1) = p;
    s.selection(0, 1) = 1;
    EditParams e = pivot;
    e.EditButton = LeftMouse;
    // The sign is reversed for the spin alone: one degree of progressive spin with the left button
    // equals a plain left spin of -1 degree. Turn and Rotate have the same sense in both forms.
    e.RotateDegrees = r == Rotation::Spin ? -degrees : degrees;
    e.Step = 1;
    RotateSelectedPoints(s, e, PointWalk{0, 1, 1}, r);
    return s.point(0, 1);
}

TEST_P(Progressive, EachLayerTurnsOneDegreeFurther) {
    const ProgressiveCase& c = GetParam();
    const auto before = copy();
    EditParams e;
    e.PivotX = 3;
    e.PivotY = -2;
    e.PivotZ = 1.5;
    // The button is passed as an argument here; EditButton in the parameters is left unset.
    ProgressiveRotation(*store, e, PointWalk{0, c.first, c.last}, c.pointsPerLayer, c.rotation, c.button);
    for (int n = c.first; n <= c.last; ++n) {
        const int d = c.degrees[n - c.first];
        // For a turn of 0 the point itself is expected. A plain rotation by 0 would subtract the
        // pivot and add it again, which can change the last bits.
        const PointRecord expected =
            d == 0 ? before->point(0, n) : Plain(before->point(0, n), c.rotation, d, e);
        EXPECT_DOUBLE_EQ(store->point(0, n).X, expected.X) << n;
        EXPECT_DOUBLE_EQ(store->point(0, n).Y, expected.Y) << n;
        EXPECT_DOUBLE_EQ(store->point(0, n).Z, expected.Z) << n;
        // A layer with no turn must be left bit for bit, which is stricter than the comparison
        // above with its few units of rounding.
        if (d == 0) {
            EXPECT_EQ(store->point(0, n).X, before->point(0, n).X) << "kept exactly " << n;
        }
    }
    // The point just past the range stays put, even where its layer is not complete.
    EXPECT_EQ(store->point(0, c.last + 1).X, before->point(0, c.last + 1).X);
}

// A point turns by (n - first) / pointsPerLayer whole degrees, so runs are counted from the start
// of the range, not from the part's own layers. From 3 with 4 to a layer, points 3 to 6 stay, 7 to
// 10 turn by 1 and 11 to 12 by 2. The right button makes the degrees negative.
INSTANTIATE_TEST_SUITE_P(
    Layers, Progressive,
    ::testing::Values(
        ProgressiveCase{
            "spin_left_4_per_layer", Rotation::Spin, 1, 4, 1, 12, {0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2}},
        ProgressiveCase{
            "spin_right", Rotation::Spin, 2, 4, 1, 12, {0, 0, 0, 0, -1, -1, -1, -1, -2, -2, -2, -2}},
        ProgressiveCase{"turn_left_3_per_layer", Rotation::Turn, 1, 3, 1, 7, {0, 0, 0, 1, 1, 1, 2}},
        ProgressiveCase{"rotate_left", Rotation::Rotate, 1, 2, 1, 6, {0, 0, 1, 1, 2, 2}},
        ProgressiveCase{
            "turn_middle_button_keeps_every_point", Rotation::Turn, 4, 2, 1, 6, {0, 0, 0, 0, 0, 0}},
        ProgressiveCase{"range_starting_mid_layer_shifts_the_runs",
                        Rotation::Spin,
                        1,
                        4,
                        3,
                        12,
                        {0, 0, 0, 0, 1, 1, 1, 1, 2, 2}}),
    vxtest::PrintedName());

TEST_F(Points, ProgressiveRotationCountsUnselectedPointsInTheirLayer) {
    store->selection(0, 5) = 0;
    const auto before = copy();
    EditParams e;
    ProgressiveRotation(*store, e, PointWalk{0, 1, 8}, 4, Rotation::Spin, LeftMouse);
    // Points 1 to 4 form the first layer and turn by 0 degrees. Point 5 opens the second layer but
    // is not selected, which leaves 6, 7 and 8 to turn by one.
    EXPECT_EQ(changed(*before), (std::set<int>{6, 7, 8}));
}

// ---- Flips

struct FlipCase {
    std::string name;
    FlipMode mode;
    double out[3];
};
void PrintTo(const FlipCase& c, std::ostream* os) { *os << c.name; }

struct Flips : Points, ::testing::WithParamInterface<FlipCase> {};

TEST_P(Flips, MirrorOrExchange) {
    const FlipCase& c = GetParam();
    // Two points with the same coordinates, one selected and one not, show that the flip respects
    // the selection. With 1, 2 and 3 all different, the six modes give six different results.
    put(3, 1, 2, 3);
    put(4, 1, 2, 3);
    store->selection(0, 4) = 0;
    FlipSelectedPoints(*store, PointWalk{0, 3, 4}, c.mode);
    const PointRecord& p = store->point(0, 3);
    EXPECT_EQ(p.X, c.out[0]);
    EXPECT_EQ(p.Y, c.out[1]);
    EXPECT_EQ(p.Z, c.out[2]);
    const PointRecord& q = store->point(0, 4);
    EXPECT_EQ(q.X, 1);
    EXPECT_EQ(q.Y, 2);
    EXPECT_EQ(q.Z, 3);
}

// The first three modes negate one coordinate, mirroring through the origin since the flip is
// given no pivot. The other three exchange two coordinates and leave the third.
INSTANTIATE_TEST_SUITE_P(Modes, Flips,
                         ::testing::Values(FlipCase{"z", FlipMode::Z, {1, 2, -3}},
                                           FlipCase{"y", FlipMode::Y, {1, -2, 3}},
                                           FlipCase{"x", FlipMode::X, {-1, 2, 3}},
                                           FlipCase{"x_is_y", FlipMode::SwapXY, {2, 1, 3}},
                                           FlipCase{"x_is_z", FlipMode::SwapXZ, {3, 2, 1}},
                                           FlipCase{"y_is_z", FlipMode::SwapYZ, {1, 3, 2}}),
                         vxtest::PrintedName());

}  // namespace
