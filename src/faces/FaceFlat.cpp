/*
 * Measures the angles used to lay a face flat and reshapes or projects its three corner points.
 * The angle functions and PlanProjectFaceFlat only read the store; the others write the shared
 * points, so neighbouring faces that use them change too. Projection takes two steps: the plan
 * yields a slope and a centre, then ApplyProjectFaceFlat uses a slope with a pivot chosen by the
 * caller. Angles are in radians.
 */
#include "faces/FaceFlat.h"

#include <cmath>

#include "core/Errors.h"
#include "core/Numbers.h"
#include "faces/FaceDisplay.h"

namespace vx {

namespace {

// The point of corner k (1..3) of the face; a face or a point outside the store fails the command.
PointRecord& cornerPoint(ModelStore& store, int part, int face, int k) {
    return store.point(part, store.face(part, face).corner(k - 1));
}
const PointRecord& cornerPoint(const ModelStore& store, int part, int face, int k) {
    return store.point(part, store.face(part, face).corner(k - 1));
}

// Lets a caller refuse quietly before it writes anything. The angle functions do without it, so
// there a bad face or corner fails the command instead.
bool cornersInStore(const ModelStore& store, int part, int face) {
    if (!ModelStore::validSlot(part) || !ModelStore::validFace(face)) return false;
    const FaceRecord& r = store.face(part, face);
    for (int k = 0; k < 3; ++k)
        if (!ModelStore::validPoint(r.corner(k))) return false;
    return true;
}

// The face's three corner points as they are now, and their centroid.
struct CornersAndCentroid {
    // The corners are references into the store while the centroid is a computed copy, so the two
    // stop agreeing once a corner point moves.
    const PointRecord &c1, &c2, &c3;
    double x, y, z;
};
CornersAndCentroid cornersAndCentroid(const ModelStore& store, int part, int face) {
    const PointRecord& a = cornerPoint(store, part, face, 1);
    const PointRecord& b = cornerPoint(store, part, face, 2);
    const PointRecord& c = cornerPoint(store, part, face, 3);
    return {a, b, c, (a.X + b.X + c.X) / 3, (a.Y + b.Y + c.Y) / 3, (a.Z + b.Z + c.Z) / 3};
}

}  // namespace

double FlatSpinAngle(const ModelStore& store, int part, int face) {
    // Even faces are measured along the edge from corner 3 to corner 2, odd ones from corner 2 to
    // corner 1.
    const bool even = IsEvenFace(face);
    const PointRecord& from = cornerPoint(store, part, face, even ? 3 : 2);
    const PointRecord& to = cornerPoint(store, part, face, even ? 2 : 1);
    const double dx = to.X - from.X;
    // The small offset keeps a level edge from dividing by 0: dx = 2 with equal y gives 2 / 0.001
    // and an angle just under pi/2. A y difference that cancels the offset still gives 0, hence
    // the test below.
    const double divisor = to.Y - from.Y + 0.001;
    if (divisor == 0) fail(ErrDivisionByZero, "Division by zero");
    return std::atan(dx / divisor);
}

double FlatTurnAngle(const ModelStore& store, int part, int face) {
    const CornersAndCentroid m = cornersAndCentroid(store, part, face);
    // Rounding makes u a multiple of 0.01, so adding 0.0001 in the return cannot give 0 and no
    // zero test is needed. With u = 0, a w of 0 gives angle 0 and a w of 1 gives almost pi/2.
    const double u = RoundHalfEven(m.x - m.c3.X, 2);
    const double w = m.z - m.c3.Z;
    return std::atan(w / (u + 0.0001));
}

double FlatRotateAngle(const ModelStore& store, int part, int face) {
    const CornersAndCentroid m = cornersAndCentroid(store, part, face);
    // As in FlatTurnAngle, the rounded divisor cannot cancel the offset. This angle is taken from
    // corner 2, and its z difference is rounded as well.
    const double v = RoundHalfEven(m.y - m.c2.Y, 2);
    const double w = RoundHalfEven(m.z - m.c2.Z, 2);
    return std::atan(w / (v + 0.0001));
}

bool MoveCornerOneToPivot(ModelStore& store, int part, int face, const Point3& pivot) {
    if (!cornersInStore(store, part, face)) return false;
    const PointRecord& c1 = cornerPoint(store, part, face, 1);
    // The shift is taken before the loop because c1 refers to the stored point, which the first
    // pass moves. Corner 1 at x = 5 with the pivot at x = 1 shifts the whole face by -4 in x,
    // keeping its shape.
    const double dy = c1.Y - pivot.Y, dx = c1.X - pivot.X, dz = c1.Z - pivot.Z;
    for (int k = 1; k <= 3; ++k) {
        PointRecord& p = cornerPoint(store, part, face, k);
        p.X -= dx;
        p.Y -= dy;
        p.Z -= dz;
    }
    return true;
}

std::optional<Point3> ReshapeFaceFromNormal(ModelStore& store, int part, int face) {
    if (!cornersInStore(store, part, face)) return std::nullopt;
    const PointRecord& p1 = cornerPoint(store, part, face, 1);
    const PointRecord& p2 = cornerPoint(store, part, face, 2);
    const PointRecord& p3 = cornerPoint(store, part, face, 3);
    const double ax = p1.X - p2.X, ay = p1.Y - p2.Y, az = p1.Z - p2.Z;
    const double bx = p2.X - p3.X, by = p2.Y - p3.Y, bz = p2.Z - p3.Z;
    const double nx = ay * bz - az * by, ny = az * bx - ax * bz, nz = ax * by - ay * bx;
    double length = std::sqrt(nx * nx + ny * ny + nz * nz);
    // Corners in one line have no normal. Dividing by 1 then leaves n at zero, so x and y keep
    // their values below while z is still set.
    if (length == 0) length = 1;
    const Point3 n{nx / length, ny / length, nz / length};
    for (int k = 1; k <= 3; ++k) {
        PointRecord& p = cornerPoint(store, part, face, k);
        // Each coordinate is scaled by 1 plus its normal component: x = 10 with n.X = 0.6 becomes
        // 16. A face parallel to the xy plane keeps its x and y. The normal was computed
        // beforehand because p1, p2 and p3 refer to the points changed here.
        p.X = p.X + n.X * p.X;
        p.Y = p.Y + n.Y * p.Y;
        p.Z = 10;
    }
    return n;
}

std::optional<FlatProjection> PlanProjectFaceFlat(const ModelStore& store, int part, int face) {
    if (!cornersInStore(store, part, face)) return std::nullopt;
    const PointRecord& a = cornerPoint(store, part, face, 1);
    const PointRecord& b = cornerPoint(store, part, face, 2);
    const PointRecord& c = cornerPoint(store, part, face, 3);
    const double dx = a.X - c.X, dy = a.Y - c.Y, dz = a.Z - c.Z;
    const double shadow = std::sqrt(dx * dx + dy * dy);
    // The edge between corners 1 and 3 has no extent in the xy plane, so no finite slope exists.
    if (shadow == 0) return std::nullopt;
    FlatProjection plan;
    // The ratio of the edge's true length to its length seen from above, at least 1: differences
    // of 3, 4 and 12 give 13 / 5 = 2.6.
    plan.slope = std::sqrt(dx * dx + dy * dy + dz * dz) / shadow;
    plan.centre = Point3{(b.X + a.X + c.X) / 3, (b.Y + a.Y + c.Y) / 3, (b.Z + a.Z + c.Z) / 3};
    return plan;
}

void ApplyProjectFaceFlat(ModelStore& store, int part, int face, double slope, double pivotX, double pivotY) {
    // Fetching the three corners first makes a bad face or corner fail the command before any
    // point moves.
    PointRecord& a = cornerPoint(store, part, face, 1);
    PointRecord& b = cornerPoint(store, part, face, 2);
    PointRecord& c = cornerPoint(store, part, face, 3);
    PointRecord* corners[] = {&a, &b, &c};
    for (PointRecord* p : corners) {
        p->X -= pivotX;
        p->Y -= pivotY;
    }
    // Only corner 3 is stretched away from the pivot; the other two return to their places. With
    // pivotX = 10 and slope 2, x = 12 becomes 2, then 4, then 14.
    c.X = slope * c.X;
    c.Y = slope * c.Y;
    for (PointRecord* p : corners) {
        p->X += pivotX;
        p->Y += pivotY;
    }
    // One shared z makes the face parallel to the xy plane, whatever its earlier tilt.
    for (PointRecord* p : corners) p->Z = 100;
}

}  // namespace vx
