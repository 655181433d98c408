// The edge measures of a face and the pivot turns in the five planes: the quotient of each plane, the
// divisor of 0, the direction of each turn, the lenient and strict pivot readings, the points a turn
// takes, and the turn shared with the point transform engine.
#include "faces/EdgeRotations.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/Errors.h"
#include "core/Numbers.h"
#include "model/EditParams.h"
#include "model/PartFixture.h"

using namespace vx;
using namespace vxtest;

namespace {

struct EdgeRotations : StoreTest {
    static PointWalk all(int last) { return PointWalk{0, 1, last}; }
};

// Face 1 over points 1, 2, 3; d = corner f - corner s = (2, 4, 8) in every case below.
TEST_F(EdgeRotations, EdgeAngleTakesThePlanesQuotient) {
    setPoints(0, {{1, 1, 1}, {3, 5, 9}, {-1, -3, -7}});
    setFaces(0, {{2, 1, 3}});  // corner 1 is point 2, corner 2 point 1, corner 3 point 3
    const struct {
        PivotPlane plane;
        int f, s;
        double q;
    } cases[] = {
        {PivotPlane::Spin, 1, 2, 2.0 / 4},    // dx / dy
        {PivotPlane::Turn, 1, 2, 8.0 / 2},    // dz / dx
        {PivotPlane::Rotate, 1, 2, 8.0 / 4},  // dz / dy
        {PivotPlane::XZ, 1, 2, 2.0 / 8},      // dx / dz
        {PivotPlane::YZ, 1, 2, 4.0 / 8},      // dy / dz
        {PivotPlane::Spin, 2, 1, 2.0 / 4},    // the other way round: the same angle
        {PivotPlane::Turn, 1, 3, 16.0 / 4},   // corner 1 - corner 3 = (4, 8, 16)
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.plane));
        EXPECT_DOUBLE_EQ(EdgeAngle(store, 0, 1, c.f, c.s, c.plane), std::atan(c.q));
    }
}

// An exact 0 divisor fails (its quotient would be an infinity and its arctangent a plausible right
// angle); a tiny one gives about 90.017 degrees with the program's degree factor.
TEST_F(EdgeRotations, ZeroDivisorFailsAndATinyOneGivesARightAngle) {
    setPoints(0, {{0, 0, 0}, {5, 1e-12, 5}, {5, -1e-12, 5}});
    setFaces(0, {{1, 2, 3}});
    EXPECT_NEAR(RadToDeg * EdgeAngle(store, 0, 1, 2, 1, PivotPlane::Spin), 90.017, 0.001);
    EXPECT_NEAR(RadToDeg * EdgeAngle(store, 0, 1, 3, 1, PivotPlane::Spin), -90.017, 0.001);
    store.point(0, 2).Y = 0;
    try {
        EdgeAngle(store, 0, 1, 2, 1, PivotPlane::Spin);
        FAIL() << "a divisor of 0 must fail";
    } catch (const CommandError& e) {
        EXPECT_EQ(e.number(), ErrDivisionByZero);
    }
    EXPECT_THROW(EdgeAngle(store, 0, 1, 2, 1, PivotPlane::Rotate), CommandError);
    EXPECT_NO_THROW(EdgeAngle(store, 0, 1, 2, 1, PivotPlane::Turn));
    // A corner outside the store fails too.
    store.face(0, 1).corner2pt = 23001;
    EXPECT_THROW(EdgeAngle(store, 0, 1, 2, 1, PivotPlane::Turn), CommandError);
}

// A point one unit along the plane's first coordinate from the pivot (3, 5, 7) turns a quarter (as the
// program's factor gives it) towards the second coordinate; the third stays bit for bit.
TEST_F(EdgeRotations, EachPlaneTurnsItsFirstCoordinateTowardsItsSecond) {
    const PivotTexts pivot{"3", "5", "7"};
    const struct {
        PivotPlane plane;
        XYZ start, end;
    } cases[] = {
        {PivotPlane::Spin, {4, 5, 7}, {3, 6, 7}},    // +x to +y
        {PivotPlane::Turn, {3, 5, 8}, {4, 5, 7}},    // +z to +x
        {PivotPlane::Rotate, {3, 5, 8}, {3, 6, 7}},  // +z to +y
        {PivotPlane::XZ, {4, 5, 7}, {3, 5, 8}},      // +x to +z
        {PivotPlane::YZ, {3, 6, 7}, {3, 5, 8}},      // +y to +z
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.plane));
        setPoints(0, {c.start});
        EXPECT_EQ(PivotPlaneRotation(store, all(1), c.plane, 90 * DegToRad, pivot, PivotReading::Strict), 1);
        const XYZ p = at(0, 1);
        EXPECT_NEAR(p.x, c.end.x, 1e-6);
        EXPECT_NEAR(p.y, c.end.y, 1e-6);
        EXPECT_NEAR(p.z, c.end.z, 1e-6);
        const TurnAxes axes = AxesOf(c.plane);
        const int unchanged = 3 - static_cast<int>(axes.first) - static_cast<int>(axes.second);
        const double before[] = {c.start.x, c.start.y, c.start.z}, after[] = {p.x, p.y, p.z};
        EXPECT_EQ(after[unchanged], before[unchanged]);
    }
}

// A pivot text that is not a number counts as 0 when read leniently and fails before any point moves
// when read strictly; a turn that takes no point reads no text. The text's value is the pivot.
TEST_F(EdgeRotations, PivotTextsReadLenientlyOrStrictly) {
    const PivotTexts pivot{"abc", "2.5junk", "0"};
    setPoints(0, {{1, 0, 0}, {2, 0, 0}});
    EXPECT_EQ(PivotPlaneRotation(store, all(2), PivotPlane::Spin, 90 * DegToRad, pivot, PivotReading::Lenient), 2);
    EXPECT_NEAR(at(0, 1).x, 2.5, 1e-6);  // about (0, 2.5)
    EXPECT_NEAR(at(0, 1).y, 3.5, 1e-6);
    EXPECT_NEAR(at(0, 2).y, 4.5, 1e-6);

    setPoints(0, {{1, 0, 0}, {2, 0, 0}});
    const std::vector<XYZ> before = points(0);
    EXPECT_THROW(PivotPlaneRotation(store, all(2), PivotPlane::Spin, 1, pivot, PivotReading::Strict), CommandError);
    EXPECT_EQ(points(0), before);
    // The strict reading fails on either of the plane's texts, and only on those.
    EXPECT_THROW(PivotPlaneRotation(store, all(2), PivotPlane::YZ, 1, pivot, PivotReading::Strict), CommandError);
    EXPECT_EQ(points(0), before);
    EXPECT_EQ(PivotPlaneRotation(store, all(2), PivotPlane::Turn, 0.5, {"1", "y", "1e-3"}, PivotReading::Strict), 2);
    // Nothing taken: nothing read, nothing fails.
    markPoints(store, 0, {0, 0}, false);
    EXPECT_EQ(PivotPlaneRotation(store, all(2), PivotPlane::Spin, 1, pivot, PivotReading::Strict), 0);
}

// Only points selected with exactly 1 inside the range turn; a range with its start above its end takes
// none, a range past the store's last point ends there; no other slot is touched.
TEST_F(EdgeRotations, OnlySelectedPointsOfTheRangeTurn) {
    setPoints(0, {{1, 1, 1}, {2, 2, 2}, {3, 3, 3}, {4, 4, 4}, {5, 5, 5}});
    markPoints(store, 0, {1, 0, 2, 1, 1}, false);
    for (int n = 1; n <= 5; ++n) store.point(TempPartSlot, n) = store.point(0, n);
    const std::vector<uint64_t> temp = PartBits(store, TempPartSlot, 6);
    const std::vector<uint64_t> part1 = PartBits(store, 1, 6);
    const PivotTexts pivot{"0", "0", "0"};
    const std::vector<XYZ> before = points(0);
    EXPECT_EQ(PivotPlaneRotation(store, PointWalk{0, 2, 4}, PivotPlane::Spin, 1, pivot, PivotReading::Lenient), 1);
    const std::vector<XYZ> after = points(0);
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(after[i] == before[i], i != 3) << "point " << i + 1;
    EXPECT_EQ(PivotPlaneRotation(store, PointWalk{0, 4, 2}, PivotPlane::Spin, 1, pivot, PivotReading::Lenient), 0);
    EXPECT_EQ(points(0), after);
    EXPECT_EQ(PartBits(store, TempPartSlot, 6), temp);
    EXPECT_EQ(PartBits(store, 1, 6), part1);

    store.selection(0, MaxPointNumber) = 1;
    store.selection(0, MaxPointNumber - 1) = 1;
    EXPECT_EQ(PivotPlaneRotation(store, PointWalk{0, MaxPointNumber - 1, 28000}, PivotPlane::Spin, 1, pivot,
                                 PivotReading::Lenient),
              2);
}

// The spin, turn and y-z turns are the engine's spin, turn and rotate, bit for bit, for the same
// angle in radians.
TEST_F(EdgeRotations, TurnsAreTheEnginesRotations) {
    const struct {
        PivotPlane plane;
        Rotation rotation;
    } cases[] = {{PivotPlane::Spin, Rotation::Spin}, {PivotPlane::Turn, Rotation::Turn}, {PivotPlane::YZ, Rotation::Rotate}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.plane));
        setPoints(0, {{1.5, -2.25, 3.125}, {-7, 11, 0.3}});
        setPoints(1, {{1.5, -2.25, 3.125}, {-7, 11, 0.3}});
        PivotPlaneRotation(store, all(2), c.plane, 33.3 * DegToRad, {"0.5", "-1.25", "2"}, PivotReading::Strict);
        EditParams e;
        e.EditButton = 1;
        e.RotateDegrees = 33.3;
        e.Step = 1;
        e.PivotX = 0.5;
        e.PivotY = -1.25;
        e.PivotZ = 2;
        RotateSelectedPoints(store, e, PointWalk{1, 1, 2}, c.rotation);
        EXPECT_EQ(points(0), points(1));
    }
}

}  // namespace
