/*
 * Rewrites the coordinates of a part's selected points in the store. Each range operation settles
 * its angle, axes or step, lets WalkPointRange hand over point numbers, skips those that taken
 * rejects and writes through a reference into the record. Rotations go through turnOf, which picks
 * the plane and pivot for a PlaneTurn. RotatePointAbout and TurnPointAbout turn the one record
 * they are given, with no walk and no selection test.
 */
#include "edit/PointTransforms.h"

#include <cmath>
#include <utility>

#include "core/Numbers.h"

namespace vx {

namespace {

// Returns a reference, so assigning to the result changes the record. The index follows the order
// of Axis (X 0, Y 1, Z 2).
double& coord(PointRecord& p, int i) { return i == 0 ? p.X : (i == 1 ? p.Y : p.Z); }

// Each rotation's plane as the plane turn's first and second coordinates, for the plain rotations and
// for the progressive ones (which differ only in the spin's sense: their spin turns y towards x).
struct RotationPlane {
    Axis first;
    Axis second;
};

// The order of the pair sets the sense, since a positive angle carries first towards second. At 90
// degrees the plain spin takes (1, 0) in x and y to about (0, 1), while the progressive one takes
// (0, 1) to about (1, 0).
RotationPlane planeOf(Rotation r, bool progressive) {
    switch (r) {
        case Rotation::Spin:
            return progressive ? RotationPlane{Axis::Y, Axis::X} : RotationPlane{Axis::X, Axis::Y};
        case Rotation::Turn:
            return {Axis::Z, Axis::X};
        case Rotation::Rotate:
            return {Axis::Y, Axis::Z};
    }
    return {Axis::X, Axis::Y};
}

// A rotation by `degrees` about the line parallel to its axis through (px, py, pz).
PlaneTurn turnOf(Rotation r, bool progressive, double degrees, double px, double py, double pz) {
    const RotationPlane plane = planeOf(r, progressive);
    const double pivot[3] = {px, py, pz};
    return PlaneTurn(plane.first, plane.second, degrees * DegToRad, pivot[static_cast<int>(plane.first)],
                     pivot[static_cast<int>(plane.second)]);
}

bool taken(const ModelStore& store, int part, int n) { return store.selection(part, n) == 1; }

}  // namespace

PlaneTurn::PlaneTurn(Axis first, Axis second, double radians, double pivotFirst, double pivotSecond)
    : first_(static_cast<int>(first)),
      second_(static_cast<int>(second)),
      c_(std::cos(radians)),
      s_(std::sin(radians)),
      pivotFirst_(pivotFirst),
      pivotSecond_(pivotSecond) {}

void PlaneTurn::apply(PointRecord& p) const {
    // Both offsets are read before either coordinate is written, because ns needs the old u. With
    // c_ 0, s_ 1 and offsets (2, 0) the result is (0, 2); a u read after the first write would be
    // 0.
    const double u = coord(p, first_) - pivotFirst_;
    const double v = coord(p, second_) - pivotSecond_;
    const double nf = c_ * u - s_ * v;
    const double ns = c_ * v + s_ * u;
    coord(p, first_) = nf + pivotFirst_;
    coord(p, second_) = ns + pivotSecond_;
}

double RotationAngle(int button, double degrees) {
    if (button == LeftMouse) return degrees;
    if (button == RightMouse) return -1 * degrees;
    return 0;
}

void MoveSelectedPoints(ModelStore& store, const EditParams& params, const PointWalk& walk, Axis axis) {
    const int button = params.EditButton;
    if (button != LeftMouse && button != RightMouse) return;
    const int i = static_cast<int>(axis);
    // Step counts point numbers, not selected points: from 1 to 10 with Step 4 the walk visits 1,
    // 5 and 9, and a selected point 6 stays put.
    WalkPointRange(walk, params.Step, [&](int n) {
        if (!taken(store, walk.part, n)) return;
        double& c = coord(store.point(walk.part, n), i);
        c = button == LeftMouse ? c - params.MoveAmount : c + params.MoveAmount;
    });
}

void ShiftTakenPoints(ModelStore& store, const PointWalk& walk, Axis axis, double amount) {
    const int i = static_cast<int>(axis);
    WalkPointRange(walk, 1, [&](int n) {
        if (!taken(store, walk.part, n)) return;
        double& c = coord(store.point(walk.part, n), i);
        c = Checked(c + amount);
    });
}

void RotateSelectedPoints(ModelStore& store, const EditParams& params, const PointWalk& walk,
                          Rotation rotation) {
    const double degrees = RotationAngle(params.EditButton, params.RotateDegrees);
    if (degrees == 0) return;  // no turn: every point keeps its place exactly
    const PlaneTurn turn = turnOf(rotation, false, degrees, params.PivotX, params.PivotY, params.PivotZ);
    const int step = rotation == Rotation::Spin ? 1 : params.Step;
    WalkPointRange(walk, step, [&](int n) {
        if (taken(store, walk.part, n)) turn.apply(store.point(walk.part, n));
    });
}

void ScaleSelectedPoints(ModelStore& store, const EditParams& params, const PointWalk& walk, ScaleAxes axes) {
    bool scaled[3] = {false, false, false};
    switch (axes) {
        case ScaleAxes::XYZ:
            scaled[0] = scaled[1] = scaled[2] = true;
            break;
        case ScaleAxes::X:
            scaled[0] = true;
            break;
        case ScaleAxes::Y:
            scaled[1] = true;
            break;
        case ScaleAxes::XY:
            scaled[0] = scaled[1] = true;
            break;
        case ScaleAxes::Z:
            scaled[2] = true;
            break;
    }
    const double pivot[3] = {params.PivotX, params.PivotY, params.PivotZ};
    const double f = params.ScaleFactor;
    const int step = axes == ScaleAxes::XYZ ? 1 : params.Step;
    WalkPointRange(walk, step, [&](int n) {
        if (!taken(store, walk.part, n)) return;
        PointRecord& p = store.point(walk.part, n);
        for (int i = 0; i < 3; ++i) {
            if (!scaled[i]) continue;
            double& c = coord(p, i);
            // A coordinate of 14 with pivot 10 and factor 0.5 becomes 12. A factor of 0 puts the
            // point on the pivot's coordinate, and a negative one carries it to the other side.
            c = (c - pivot[i]) * f + pivot[i];
        }
    });
}

void ProgressiveRotation(ModelStore& store, const EditParams& params, const PointWalk& walk,
                         int pointsPerLayer, Rotation rotation, int button) {
    double degrees = 0;
    int run = 1;
    WalkPointRange(walk, 1, [&](int n) {
        // The turn comes before the counting, and unselected points are counted too, so layers
        // follow point numbers. With pointsPerLayer 3, a walk from 1 and the left button, points 1
        // to 3 stay, 4 to 6 turn by 1 degree and 7 to 9 by 2.
        if (degrees != 0 && taken(store, walk.part, n))
            turnOf(rotation, true, degrees, params.PivotX, params.PivotY, params.PivotZ)
                .apply(store.point(walk.part, n));
        // With pointsPerLayer below 1 this test never holds, since run starts at 1 and grows, so
        // the angle stays 0 and no point turns.
        if (run == pointsPerLayer) {
            if (button == LeftMouse) degrees += 1;
            if (button == RightMouse) degrees -= 1;
            run = 1;
        } else {
            ++run;
        }
    });
}

// The mirrors ignore the edit pivot, and running the same mode twice restores the coordinates.
void FlipSelectedPoints(ModelStore& store, const PointWalk& walk, FlipMode mode) {
    WalkPointRange(walk, 1, [&](int n) {
        if (!taken(store, walk.part, n)) return;
        PointRecord& p = store.point(walk.part, n);
        switch (mode) {
            case FlipMode::Z:
                p.Z = -p.Z;
                break;
            case FlipMode::Y:
                p.Y = -p.Y;
                break;
            case FlipMode::X:
                p.X = -p.X;
                break;
            case FlipMode::SwapXY:
                std::swap(p.X, p.Y);
                break;
            case FlipMode::SwapXZ:
                std::swap(p.X, p.Z);
                break;
            case FlipMode::SwapYZ:
                std::swap(p.Y, p.Z);
                break;
        }
    });
}

void RotatePointAbout(PointRecord& point, Rotation rotation, double degrees, double px, double py,
                      double pz) {
    turnOf(rotation, false, degrees, px, py, pz).apply(point);
}

void TurnPointAbout(PointRecord& point, Rotation rotation, double degrees, double px, double py, double pz) {
    turnOf(rotation, true, degrees, px, py, pz).apply(point);
}

}  // namespace vx
