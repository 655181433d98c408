/*
 * Applies mouse clicks and drags in the view to the points of the model store. A picked colour is
 * decoded into a point number, clicks lay new mesh or profile points, and drags move a point, its
 * mirror point or the points around it. Which coordinates change follows from the view mode or
 * profile plane, through a pair of axis numbers. Most part, point and profile numbers are used as
 * given, so callers must pass valid ones.
 */
#include "view/ViewMouse.h"

#include <algorithm>
#include <cmath>

#include "core/MouseButtons.h"
#include "core/Numbers.h"

namespace vx {

namespace {

constexpr int Left = 1;
constexpr int Right = 2;

double across(float x, int pan) { return Int(x) - pan; }

}  // namespace

// Reverses the pick colours: a profile point k has green 100 + k, so green 107 is point 7, while a
// part point's colour is its own number. In the profile view a colour outside the ranges returns
// the earlier pick unchanged.
int DecodePickColour(int colour, bool profileView, int& pickedProfilePoint) {
    const int red = colour & 0xFF;
    const int green = (colour >> 8) & 0xFF;
    const int blue = (colour >> 16) & 0xFF;
    if (red >= 100 && red <= 125 && green >= 100 && green <= 136 && blue >= 100 && blue <= 225)
        pickedProfilePoint = green - 100;
    if (profileView) return pickedProfilePoint;
    return colour > MaxPointNumber ? MaxPointNumber : colour;
}

int CheckedPickedPoint(double captionNumber, int limit) {
    // The negated comparison also refuses NaN, for which every ordered comparison is false.
    if (!(captionNumber >= 0) || captionNumber > limit || captionNumber > MaxPointNumber) return 0;
    return static_cast<int>(std::nearbyint(captionNumber));
}

// A left click with counter 5 writes point 5, sets maxpoints to 5 and returns counter 6. A right
// click writes point 1, sets maxpoints to 0 and returns counter 1. An invalid point number returns
// nothing before the store is touched.
std::optional<MeshClick> LayMeshPoint(ModelStore& store, int part, int counter, int button, float x, float y,
                                      int panX, int panY, double elevation) {
    if (button == Right) counter = 1;
    const int n = counter;
    if (!ModelStore::validPoint(n)) return std::nullopt;
    PointRecord& r = store.point(part, n);
    r.X = across(x, panX);
    r.Y = across(y, panY);
    r.Z = elevation;
    if (button == Left) counter = n + 1;
    if (button == Right) counter = 1;
    store.header(part).maxpoints = static_cast<int16_t>(counter - 1);
    return MeshClick{n, counter};
}

void LayProfilePoint(ModelStore& store, int profile, int k, ProfileViewPlane plane, float x, float y,
                     int panX, int panY, double elevation) {
    PlaneAxes a;
    if (!ProfilePlaneAxes(plane, a)) return;
    ProfilePoint& pt = store.profilePoint(k, profile);
    // The axis numbers 0, 1 and 2 add up to 3, so this is the axis the plane does not show: with h
    // = 0 and v = 2 it is 1, the y coordinate, which takes the elevation.
    Coordinate(pt, 3 - a.h - a.v) = elevation;
    Coordinate(pt, a.h) = across(x, panX);
    Coordinate(pt, a.v) = across(y, panY);
}

// Points count from 0, so the count is also the index of the next free point. A full profile gives
// MaxProfilePoint, and the click then lands on its last point.
int ProfileClickIndex(const ModelStore& store, int profile) {
    return std::clamp<int>(store.profileHeader(profile).PointCount, 0, MaxProfilePoint);
}

void CapProfilePointCount(ModelStore& store, int profile) {
    int16_t& count = store.profileHeader(profile).PointCount;
    if (count >= MaxProfilePoint) count = MaxProfilePoint;
    if (count < 0) count = 0;
}

void DragProfilePoint(ModelStore& store, int profile, int k, ProfileViewPlane plane, int button, int shift,
                      double h, double v) {
    if (!((button == Left && shift == ShiftKey) || button == Right)) return;
    PlaneAxes a;
    if (plane == ProfileViewPlane::ThreeD)
        a = {0, 2};
    else if (!ProfilePlaneAxes(plane, a))
        return;
    ProfilePoint& pt = store.profilePoint(k, profile);
    Coordinate(pt, a.h) = h;
    Coordinate(pt, a.v) = v;
}

void DragPickedPoint(ModelStore& store, int part, int p, int profile, int k, ViewMode mode, int button,
                     int shift, double h, double v, const double* delta) {
    // Both points are looked up before the mode is examined, so both sets of numbers must be valid
    // even when only one point moves.
    PointRecord& pt = store.point(part, p);
    ProfilePoint& pp = store.profilePoint(k, profile);
    PlaneAxes a;
    if (FlatViewAxes(mode, a)) {
        if (button == Left) {
            Coordinate(pt, a.h) = h;
            Coordinate(pt, a.v) = v;
        }
        if (button == Right) {
            Coordinate(pp, a.h) = h;
            Coordinate(pp, a.v) = v;
        }
    } else if (mode == ViewMode::TriView) {
        if (store.selection(part, p) != 1 || shift == ShiftKey) return;
        if (button == Left) {
            // Here the drag is relative, a twentieth of the delta: 40 moves the point by 2. The
            // flat views set the position outright instead.
            pt.X += delta[0] / 20;
            pt.Y += delta[1] / 20;
        }
        if (button == Right) pt.Z += delta[2] / 20;
    } else if (mode == ViewMode::Pseudo3D) {
        if (button == Left) {
            pt.X = h;
            pt.Z += delta[2] / 20;
        }
        if (button == Right) {
            pp.X = h;
            pp.Z = v;
        }
    }
}

int MirrorPointNumber(int p, int pointsPerLayer) {
    const int n = pointsPerLayer;
    const int layer = static_cast<int>(std::floor(static_cast<double>(p) / n));
    // With 10 points per layer, point 3 is in layer 0 and gives 8, and point 13 is in layer 1 and
    // gives 18.
    return (2 * layer + 1) * n + 1 - p;
}

void MoveMirrorPoint(ModelStore& store, int part, int p, int pointsPerLayer, int button, int shift,
                     const double* delta) {
    // The layer size is tested first because MirrorPointNumber divides by it.
    if (pointsPerLayer < 1 || store.selection(part, p) != 1 || shift == ShiftKey) return;
    const int m = MirrorPointNumber(p, pointsPerLayer);
    if (!ModelStore::validPoint(m)) return;
    PointRecord& r = store.point(part, m);
    if (button == Left) {
        r.X += delta[0] / 20;
        // Y moves against the drag, opposite to the picked point, while x and z move with it.
        r.Y -= delta[1] / 20;
    }
    if (button == Right) r.Z += delta[2] / 20;
}

void DistortAroundPoint(ModelStore& store, int part, int p, int last, DistortionAxes axes, double strength,
                        int button, const double* delta, const Point3& centre) {
    if (button != Left && button != Right) return;
    last = std::min(last, MaxPointNumber);
    for (int i = 1; i <= last; ++i) {
        PointRecord& r = store.point(part, i);
        const double dx = r.X - centre.X, dy = r.Y - centre.Y, dz = r.Z - centre.Z;
        double sum = 0;
        switch (axes) {
            case DistortionAxes::XYZ:
                sum = dx * dx + dy * dy + dz * dz;
                break;
            case DistortionAxes::XY:
                sum = dx * dx + dy * dy;
                break;
            case DistortionAxes::XZ:
                sum = dx * dx + dz * dz;
                break;
            case DistortionAxes::YZ:
                sum = dy * dy + dz * dz;
                break;
        }
        const double d = std::sqrt(sum);
        // The divisor grows with distance, so far points move less: at distance 10 with strength
        // 0.5 it is 5, and a delta of 20 moves the point by 4. Within distance 1 the whole delta
        // applies, whatever the strength.
        const double q = d <= 1 ? 1 : d * strength;
        if (store.selection(part, i) == 0 || i == p || q == 0) continue;
        if (button == Left) {
            const double sx = delta[0] / q, sy = delta[1] / q;
            // Both shifts are tested before either is added, so a point is never moved in x alone.
            if (!std::isfinite(sx) || !std::isfinite(sy)) continue;
            r.X += sx;
            r.Y += sy;
        } else {
            const double sz = delta[2] / q;
            if (!std::isfinite(sz)) continue;
            r.Z += sz;
        }
    }
}

}  // namespace vx
