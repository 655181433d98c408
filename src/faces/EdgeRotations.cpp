/*
 * Measures the angle of a face edge in a coordinate plane and turns selected points about a pivot.
 * AxesOf gives both the same pair of coordinates, so an angle measured in one plane can drive a
 * turn in that plane. Measuring only reads the store, while a turn writes each point as the walk
 * reaches it and undoes nothing on a failure.
 */
#include "faces/EdgeRotations.h"

#include <cmath>
#include <optional>

#include "core/Errors.h"
#include "core/Numbers.h"
#include "edit/AreaPick.h"
#include "faces/FaceDisplay.h"

namespace vx {

namespace {

double component(const Point3& p, Axis a) { return Coordinate(p, static_cast<int>(a)); }

double readPivot(const std::string& text, PivotReading reading) {
    return reading == PivotReading::Strict ? ParseNumberStrict(text) : Val(text);
}

}  // namespace

TurnAxes AxesOf(PivotPlane plane) {
    switch (plane) {
        case PivotPlane::Spin:
            return {Axis::X, Axis::Y};
        case PivotPlane::Turn:
            return {Axis::Z, Axis::X};
        case PivotPlane::Rotate:
            return {Axis::Z, Axis::Y};
        case PivotPlane::XZ:
            return {Axis::X, Axis::Z};
        case PivotPlane::YZ:
            return {Axis::Y, Axis::Z};
    }
    return {Axis::X, Axis::Y};
}

double EdgeAngle(const ModelStore& store, int part, int face, int f, int s, PivotPlane plane) {
    const Point3 a = CornerPosition(store, part, face, f);
    const Point3 b = CornerPosition(store, part, face, s);
    const TurnAxes axes = AxesOf(plane);
    const double divisor = component(a, axes.second) - component(b, axes.second);
    // Dividing by 0 would give an infinity, whose arctangent looks like a measured right angle.
    if (divisor == 0) fail(ErrDivisionByZero, "Division by zero");
    // Swapping f and s negates both differences and leaves the angle unchanged. In Spin, corners
    // at (3, 3) and (1, 1) give 2 / 2, an angle of pi/4.
    return std::atan((component(a, axes.first) - component(b, axes.first)) / divisor);
}

int PivotPlaneRotation(ModelStore& store, const PointWalk& walk, PivotPlane plane, double radians,
                       const PivotTexts& pivot, PivotReading reading) {
    int turned = 0;
    PivotPlaneRotation(store, walk, plane, radians, pivot, reading, turned);
    return turned;
}

void PivotPlaneRotation(ModelStore& store, const PointWalk& walk, PivotPlane plane, double radians,
                        const PivotTexts& pivot, PivotReading reading, int& turned) {
    const TurnAxes axes = AxesOf(plane);
    std::optional<PlaneTurn> turn;
    WalkPointRange(walk, 1, [&](int n) {
        if (store.selection(walk.part, n) != 1) return;
        if (!turn) {
            // The axis value is also the index into the texts, so Turn reads text 2 (z) first and
            // text 0 (x) second.
            const double first = readPivot(pivot[static_cast<int>(axes.first)], reading);
            const double second = readPivot(pivot[static_cast<int>(axes.second)], reading);
            turn.emplace(axes.first, axes.second, radians, first, second);
        }
        PointRecord& point = store.point(walk.part, n);
        // The turn works on a copy, so a failing check on Z leaves X and Y unturned as well.
        PointRecord turnedPoint = point;
        turn->apply(turnedPoint);
        Checked(turnedPoint.X);
        Checked(turnedPoint.Y);
        Checked(turnedPoint.Z);
        point = turnedPoint;
        // Counted after the write, so when a later point fails the count matches the points
        // already turned.
        ++turned;
    });
}

}  // namespace vx
