// The drag engine: the constants that set the view, the Edit Geometry pad and the hidden pads apart
// (the share of the deltas, the reversed axes, the angle step, the Shift rules), the elastic anchor,
// the scale factors by side, the moves of the pivot and the placing of the pick outline.
#include "edit/DragEngine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "model/PartFixture.h"
#include "support/CaseNames.h"

using namespace vx;
using namespace vxtest;

namespace {

// Coordinates reached by steps of tenths, equal to the expected ones up to rounding.
void ExpectNear(const XYZ& got, const XYZ& expected, const char* what = "") {
    EXPECT_NEAR(got.x, expected.x, 1e-9) << what << " x";
    EXPECT_NEAR(got.y, expected.y, 1e-9) << what << " y";
    EXPECT_NEAR(got.z, expected.z, 1e-9) << what << " z";
}

// A delta as a case name keeps its sign ("-5" reads "minus 5").
std::string Signed(float d) {
    return (d < 0 ? "minus " : "") + std::to_string(static_cast<int>(std::fabs(d)));
}

const char* ButtonName(int b) { return b == 1 ? "left" : b == 2 ? "right" : b == 4 ? "middle" : "both"; }
const char* KeysName(int s) { return s == 0 ? "" : s == 1 ? " Shift" : s == 2 ? " Ctrl" : " Shift Ctrl"; }

// Part 0: points 1 and 2 selected in the range 1..3, point 3 not selected, point 4 selected but outside
// the range. The anchor is pressed at (100, -100); the pivot is (1, 2, 3).
struct Drag : ::testing::Test {
    // One store for every case (a store is large to make); each case lays the points it drags.
    static ModelStore* shared() {
        static const std::unique_ptr<ModelStore> store = std::make_unique<ModelStore>();
        return store.get();
    }
    ModelStore* store = shared();
    int16_t active = 0, anchorX = 0, anchorY = 0;
    double delta[3] = {0, 0, 0};
    DragState drag{active, anchorX, anchorY, delta};
    DragScene scene;
    EditParams params;

    void SetUp() override {
        put(1, 10, 0, 0, 1);
        put(2, 0, 20, 5, 1);
        put(3, -7, 3, 9, 0);
        put(4, 4, 4, 4, 1);
        scene.walk = PointWalk{0, 1, 3};
        scene.pivot = Point3{1, 2, 3};
        PressDrag(drag, 100, -100);
    }
    void put(int n, double x, double y, double z, int selected) {
        PointRecord& p = store->point(0, n);
        p.X = x;
        p.Y = y;
        p.Z = z;
        store->selection(0, n) = static_cast<int16_t>(selected);
    }
    XYZ at(int n) const {
        const PointRecord& p = store->point(0, n);
        return XYZ{p.X, p.Y, p.Z};
    }
    DragOutcome move(DragEdit edit, const DragConstants& k, int button, int shift, float dx, float dy) {
        return StepSelectionDrag(edit, k, drag, DragEvent{button, shift, 100 + dx, -100 + dy}, *store, scene,
                                 params);
    }
    // Points not taken keep their coordinates exactly.
    void expectUntouched() const {
        EXPECT_EQ(at(3), (XYZ{-7, 3, 9}));
        EXPECT_EQ(at(4), (XYZ{4, 4, 4}));
    }
};

// ---- Move

struct MoveCase {
    const DragConstants* k;
    int button, shift;
    float dx, dy;  // the cursor less the press point, in the surface's own units
    XYZ step;      // what each taken point moves by
};
void PrintTo(const MoveCase& c, std::ostream* os) {
    *os << c.k->name << " " << ButtonName(c.button) << KeysName(c.shift) << " by " << Signed(c.dx) << " "
        << Signed(c.dy);
}

class MoveDrag : public Drag, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(MoveDrag, StepsEveryTakenPoint) {
    const MoveCase& c = GetParam();
    const DragOutcome out = move(DragEdit::Move, *c.k, c.button, c.shift, c.dx, c.dy);
    EXPECT_TRUE(out.redraw);
    ExpectNear(at(1), XYZ{10 + c.step.x, 0 + c.step.y, 0 + c.step.z}, "point 1");
    ExpectNear(at(2), XYZ{0 + c.step.x, 20 + c.step.y, 5 + c.step.z}, "point 2");
    expectUntouched();
}

INSTANTIATE_TEST_SUITE_P(
    Variants, MoveDrag,
    ::testing::Values(
        // The view (y up) moves by a tenth of the deltas.
        MoveCase{&ViewDrag, 1, 0, 30, 10, {3, 1, 0}}, MoveCase{&ViewDrag, 2, 0, 0, 20, {0, 0, 2}},
        MoveCase{&ViewDrag, 1, 2, 30, 10, {3, 1, 0}}, MoveCase{&ViewDrag, 1, 1, 30, 10, {3, 0, 0}},
        MoveCase{&ViewDrag, 2, 1, 30, 20, {0, 2, 0}}, MoveCase{&ViewDrag, 4, 0, 30, 10, {0, 0, 0}},
        MoveCase{&ViewDrag, 3, 0, 30, 10, {0, 0, 0}},
        // The pad (y down) moves by the whole deltas with y and z reversed.
        MoveCase{&PadDrag, 1, 0, 4, -2, {4, 2, 0}}, MoveCase{&PadDrag, 2, 0, 4, -2, {0, 0, 2}},
        MoveCase{&PadDrag, 2, 1, 0, 3, {0, -3, 0}}, MoveCase{&PadDrag, 1, 1, 4, 3, {4, 0, 0}}),
    PrintedName());

TEST_F(Drag, EachEventMeasuresFromThePressPoint) {
    move(DragEdit::Move, ViewDrag, 1, 0, 30, 0);
    ExpectNear(at(1), XYZ{13, 0, 0});
    move(DragEdit::Move, ViewDrag, 1, 0, 10, 0);
    ExpectNear(at(1), XYZ{14, 0, 0});
    EXPECT_EQ(anchorX, 100);
}

TEST_F(Drag, WithoutADragTheLastDeltasStandAndOnlyMoveUsesThem) {
    move(DragEdit::Move, ViewDrag, 1, 0, 30, 10);
    ReleaseDrag(drag);
    const XYZ before = at(1);
    for (DragEdit edit : {DragEdit::Rotate, DragEdit::Scale, DragEdit::MoveOrigin}) {
        EXPECT_TRUE(move(edit, ViewDrag, 1, 0, 500, 500).redraw);
        EXPECT_EQ(at(1), before);
    }
    EXPECT_EQ(scene.pivot.X, 1);
    move(DragEdit::Move, ViewDrag, 1, 0, 500, 500);
    ExpectNear(at(1), XYZ{before.x + 3, before.y + 1, 0});
}

TEST_F(Drag, ClearedEditSwitchLeavesThePointsButStillRedraws) {
    scene.editEnabled = false;
    for (DragEdit edit : {DragEdit::Move, DragEdit::Rotate, DragEdit::Scale}) {
        EXPECT_TRUE(move(edit, PadDrag, 1, 0, 7, 7).redraw);
        EXPECT_EQ(at(1), (XYZ{10, 0, 0}));
    }
}

// ---- Rotate

// A turn as the rotation table gives it: about the line through the pivot parallel to the axis, by
// `degrees` with the program's angle factor.
XYZ Turned(XYZ p, char axis, double degrees, XYZ c) {
    const double r = degrees * 0.01745329, co = std::cos(r), si = std::sin(r);
    const double x = p.x - c.x, y = p.y - c.y, z = p.z - c.z;
    if (axis == 'y') return XYZ{co * x + si * z + c.x, p.y, co * z - si * x + c.z};
    if (axis == 'x') return XYZ{p.x, co * y - si * z + c.y, co * z + si * y + c.z};
    return XYZ{co * x - si * y + c.x, co * y + si * x + c.y, p.z};
}

struct RotateCase {
    const DragConstants* k;
    int button, shift;
    float dx;
    std::string turns;  // the axes turned, in order
    double degrees;
};
void PrintTo(const RotateCase& c, std::ostream* os) {
    *os << c.k->name << " " << ButtonName(c.button) << KeysName(c.shift) << " by " << Signed(c.dx);
}

class RotateDrag : public Drag, public ::testing::WithParamInterface<RotateCase> {};

TEST_P(RotateDrag, TurnsAboutTheAxesThroughThePivot) {
    const RotateCase& c = GetParam();
    const DragOutcome out = move(DragEdit::Rotate, *c.k, c.button, c.shift, c.dx, 37);
    EXPECT_TRUE(out.redraw);
    EXPECT_EQ(params.PivotX, 1);
    EXPECT_EQ(params.PivotY, 2);
    EXPECT_EQ(params.PivotZ, 3);
    for (int n : {1, 2}) {
        XYZ expected = n == 1 ? XYZ{10, 0, 0} : XYZ{0, 20, 5};
        for (char axis : c.turns) expected = Turned(expected, axis, c.degrees, XYZ{1, 2, 3});
        const XYZ got = at(n);
        EXPECT_NEAR(got.x, expected.x, 1e-12) << "point " << n;
        EXPECT_NEAR(got.y, expected.y, 1e-12) << "point " << n;
        EXPECT_NEAR(got.z, expected.z, 1e-12) << "point " << n;
    }
    expectUntouched();
}

INSTANTIATE_TEST_SUITE_P(
    Variants, RotateDrag,
    ::testing::Values(RotateCase{&ViewDrag, 2, 0, 10, "y", 1}, RotateCase{&ViewDrag, 2, 1, 10, "y", 1},
                      RotateCase{&ViewDrag, 1, 0, -10, "z", -1}, RotateCase{&ViewDrag, 1, 1, 10, "xz", 1},
                      RotateCase{&ViewDrag, 4, 0, 10, "", 0}, RotateCase{&PadDrag, 2, 0, 2, "y", 1},
                      RotateCase{&PadDrag, 1, 0, 2, "z", 1}, RotateCase{&PadDrag, 1, 2, 2, "z", 1},
                      RotateCase{&PadDrag, 1, 1, 2, "x", 1}, RotateCase{&HiddenPadDrag, 1, 1, -4, "x", -2}),
    PrintedName());

// ---- Scale

struct ScaleCase {
    const DragConstants* k;
    int button, shift;
    float dx, dy;
    double fx, fy, fz;  // the factors x, y and z take about the pivot
};
void PrintTo(const ScaleCase& c, std::ostream* os) {
    *os << c.k->name << " " << ButtonName(c.button) << KeysName(c.shift) << " by " << Signed(c.dx) << " "
        << Signed(c.dy);
}

class ScaleDrag : public Drag, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(ScaleDrag, OnePercentBySideOfThePressPoint) {
    const ScaleCase& c = GetParam();
    EXPECT_TRUE(move(DragEdit::Scale, *c.k, c.button, c.shift, c.dx, c.dy).redraw);
    EXPECT_EQ(at(1), (XYZ{(10 - 1) * c.fx + 1, (0 - 2) * c.fy + 2, (0 - 3) * c.fz + 3}));
    EXPECT_EQ(at(2), (XYZ{(0 - 1) * c.fx + 1, (20 - 2) * c.fy + 2, (5 - 3) * c.fz + 3}));
    expectUntouched();
}

INSTANTIATE_TEST_SUITE_P(Variants, ScaleDrag,
                         ::testing::Values(ScaleCase{&ViewDrag, 1, 0, 40, 0, 1.01, 1.01, 1.01},
                                           ScaleCase{&ViewDrag, 1, 0, -1, 9, 0.99, 0.99, 0.99},
                                           ScaleCase{&ViewDrag, 1, 0, 0, 9, 1, 1, 1},
                                           ScaleCase{&ViewDrag, 1, 2, 40, 0, 1.01, 1.01, 1},
                                           ScaleCase{&ViewDrag, 1, 1, 40, 0, 1.01, 1, 1},
                                           ScaleCase{&ViewDrag, 2, 1, 40, 5, 1, 1.01, 1},
                                           ScaleCase{&ViewDrag, 2, 0, 40, 5, 1, 1, 1.01},
                                           ScaleCase{&ViewDrag, 2, 2, 40, -5, 1, 1, 0.99},
                                           // Up on the pad is towards smaller y.
                                           ScaleCase{&PadDrag, 2, 0, 0, -5, 1, 1, 0.99},
                                           ScaleCase{&HiddenPadDrag, 1, 2, 3, 0, 1.01, 1.01, 1},
                                           ScaleCase{&HiddenPadDrag, 2, 1, 3, -3, 1, 0.99, 1}),
                         PrintedName());

// ---- Move Origin

struct OriginCase {
    const DragConstants* k;
    int button, shift;
    float dx, dy;
    XYZ pivot;  // the pivot after one event, from (1, 2, 3)
};
void PrintTo(const OriginCase& c, std::ostream* os) {
    *os << c.k->name << " " << ButtonName(c.button) << KeysName(c.shift) << " by " << Signed(c.dx) << " "
        << Signed(c.dy);
}

class OriginDrag : public Drag, public ::testing::WithParamInterface<OriginCase> {};

TEST_P(OriginDrag, MovesThePivotNotThePoints) {
    const OriginCase& c = GetParam();
    const DragOutcome out = move(DragEdit::MoveOrigin, *c.k, c.button, c.shift, c.dx, c.dy);
    EXPECT_TRUE(out.redraw);
    ExpectNear(XYZ{scene.pivot.X, scene.pivot.Y, scene.pivot.Z}, c.pivot);
    EXPECT_EQ(out.pivotMoved[0] || out.pivotMoved[1] || out.pivotMoved[2], !(c.pivot == XYZ{1, 2, 3}));
    EXPECT_EQ(at(1), (XYZ{10, 0, 0}));
}

INSTANTIATE_TEST_SUITE_P(Variants, OriginDrag,
                         ::testing::Values(OriginCase{&ViewDrag, 2, 0, 0, 20, {1, 2, 5}},
                                           OriginCase{&ViewDrag, 1, 0, 10, 20, {2, 4, 3}},
                                           OriginCase{&ViewDrag, 1, 1, 10, 20, {2, 2, 3}},
                                           OriginCase{&ViewDrag, 2, 1, 10, 20, {1, 4, 3}},
                                           OriginCase{&PadDrag, 1, 0, 3, 2, {4, 4, 3}},
                                           OriginCase{&PadDrag, 2, 0, 0, -2, {1, 2, 5}},
                                           OriginCase{&PadDrag, 1, 0, 0, -2, {1, 0, 3}},
                                           OriginCase{&HiddenPadDrag, 2, 0, 0, 5, {1, 2, 8}},
                                           OriginCase{&HiddenPadDrag, 2, 0, 0, -5, {1, 2, -2}},
                                           OriginCase{&PadDrag, 4, 0, 9, 9, {1, 2, 3}}),
                         PrintedName());

// ---- The pick outline follows the cursor at every event, drag or not, without a redraw.

TEST_F(Drag, PickOutlineIsCentredOnTheCursor) {
    ReleaseDrag(drag);
    scene.outline = PickOutline{OutlineRectangle, 0, 0, 41, 31};
    struct {
        const DragConstants* k;
        double top;
    } cases[] = {{&ViewDrag, -51 + 15}, {&PadDrag, -51 + 15}, {&HiddenPadDrag, -51 - 15}};
    for (const auto& c : cases) {
        const DragOutcome out = StepSelectionDrag(DragEdit::PickArea, *c.k, drag,
                                                  DragEvent{0, 0, 100.7f, -50.2f}, *store, scene, params);
        EXPECT_TRUE(out.outlinePlaced) << c.k->name;
        EXPECT_FALSE(out.redraw) << c.k->name;
        EXPECT_EQ(scene.outline.left, 100 - 20) << c.k->name;
        EXPECT_EQ(scene.outline.top, c.top) << c.k->name;
    }
}

TEST_F(Drag, PressRoundsTheAnchorHalvesToEven) {
    PressDrag(drag, 2.5, -3.5);
    EXPECT_EQ(active, -1);
    EXPECT_EQ(anchorX, 2);
    EXPECT_EQ(anchorY, -4);
    MeasureDrag(drag, 7.25f, 1.5f);
    EXPECT_EQ(delta[0], 5.25);
    EXPECT_EQ(delta[1], 5.5);
    EXPECT_EQ(delta[2], 5.5);
    ReleaseDrag(drag);
    EXPECT_EQ(active, 0);
}

}  // namespace
