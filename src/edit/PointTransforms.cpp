#include "edit/PointTransforms.h"

#include <cmath>
#include <utility>

#include "core/Numbers.h"

namespace vx {

namespace {

double& coord(PointRecord& p, int i) { return i == 0 ? p.X : (i == 1 ? p.Y : p.Z); }

// The plane a rotation turns in: coordinates a and b, and the sense of the turn. With sense +1 the
// new values are a = c u - s v, b = c v + s u; with -1, a = c u + s v, b = c v - s u (u, v the
// pivot-relative values of a and b).
struct RotationPlane {
    int a;
    int b;
    int sense;
};

// Each rotation's plane and sense, for the plain rotations and for the progressive ones (which differ
// only in the spin's sense).
RotationPlane planeOf(Rotation r, bool progressive) {
    switch (r) {
        case Rotation::Spin:
            return {0, 1, progressive ? -1 : +1};
        case Rotation::Turn:
            return {0, 2, -1};
        case Rotation::Rotate:
            return {1, 2, +1};
    }
    return {0, 1, +1};
}

struct Turn {
    RotationPlane plane;
    double c, s;
    double pivot[3];

    Turn(RotationPlane pl, double degrees, double px, double py, double pz)
        : plane(pl), c(std::cos(degrees * DegToRad)), s(std::sin(degrees * DegToRad)), pivot{px, py, pz} {}

    void apply(PointRecord& p) const {
        const double pa = pivot[plane.a], pb = pivot[plane.b];
        const double u = coord(p, plane.a) - pa;
        const double v = coord(p, plane.b) - pb;
        double na, nb;
        if (plane.sense > 0) {
            na = c * u - s * v;
            nb = c * v + s * u;
        } else {
            na = c * u + s * v;
            nb = c * v - s * u;
        }
        coord(p, plane.a) = na + pa;
        coord(p, plane.b) = nb + pb;
    }
};

bool taken(const ModelStore& store, int part, int n) { return store.selection(part, n) == 1; }

}  // namespace

double RotationAngle(int button, double degrees) {
    if (button == LeftMouse) return degrees;
    if (button == RightMouse) return -1 * degrees;
    return 0;
}

void MoveSelectedPoints(ModelStore& store, const EditParams& params, const PointWalk& walk, Axis axis) {
    const int button = params.EditButton;
    if (button != LeftMouse && button != RightMouse) return;
    const int i = static_cast<int>(axis);
    WalkPointRange(walk, params.Step, [&](int n) {
        if (!taken(store, walk.part, n)) return;
        double& c = coord(store.point(walk.part, n), i);
        c = button == LeftMouse ? c - params.MoveAmount : c + params.MoveAmount;
    });
}

void RotateSelectedPoints(ModelStore& store, const EditParams& params, const PointWalk& walk,
                          Rotation rotation) {
    const double degrees = RotationAngle(params.EditButton, params.RotateDegrees);
    if (degrees == 0) return;  // no turn: every point keeps its place exactly
    const Turn turn(planeOf(rotation, false), degrees, params.PivotX, params.PivotY, params.PivotZ);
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
            c = (c - pivot[i]) * f + pivot[i];
        }
    });
}

void ProgressiveRotation(ModelStore& store, const EditParams& params, const PointWalk& walk,
                         int pointsPerLayer, Rotation rotation, int button) {
    const RotationPlane plane = planeOf(rotation, true);
    double degrees = 0;
    int run = 1;
    WalkPointRange(walk, 1, [&](int n) {
        if (degrees != 0 && taken(store, walk.part, n))
            Turn(plane, degrees, params.PivotX, params.PivotY, params.PivotZ)
                .apply(store.point(walk.part, n));
        if (run == pointsPerLayer) {
            if (button == LeftMouse) degrees += 1;
            if (button == RightMouse) degrees -= 1;
            run = 1;
        } else {
            ++run;
        }
    });
}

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
    Turn(planeOf(rotation, false), degrees, px, py, pz).apply(point);
}

void TurnPointAbout(PointRecord& point, Rotation rotation, double degrees, double px, double py, double pz) {
    Turn(planeOf(rotation, true), degrees, px, py, pz).apply(point);
}

}  // namespace vx
