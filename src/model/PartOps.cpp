/*
 * Carries out the commands that act on a whole part: erasing, switching flags, centring,
 * estimating area and taking points from profiles. The functions keep no state of their own; they
 * change the ModelStore passed in, and the caller picks the slot. Erasing, flagging and centring
 * write the records directly, while the profile import and the centring check first test whether
 * the result would be acceptable.
 */
#include "model/PartOps.h"

#include <algorithm>
#include <cmath>

#include "core/Numbers.h"
#include "model/FaceMeasures.h"

namespace vx {

namespace {

void eraseHeaderAndFaces(ModelStore& store, int part) {
    PartHeader& h = store.header(part);
    // The counts go to 1, not 0, so an erased part still has a range of one face and one point.
    h.maxpoints = h.minpoints = h.maxfaces = h.minfaces = 1;
    for (int f = 1; f <= MaxFaceNumber; ++f) {
        FaceRecord& r = store.face(part, f);
        r.corner1pt = r.corner2pt = r.corner3pt = 1;
        r.OnFlag = 1;
        r.group = 1;
        std::fill(std::begin(r.CornerCoords), std::end(r.CornerCoords), 1.0);
    }
}

void erasePoints(ModelStore& store, int part) {
    for (int n = 1; n <= MaxPointNumber; ++n) {
        PointRecord& p = store.point(part, n);
        p.X = p.Y = p.Z = 1.0;
        p.OnFlag = 1;
        store.selection(part, n) = 1;
    }
}

// Inverting turns what is off (0) on and everything else, 1 or any other value, off.
int16_t changed(FlagChange change, int16_t old) {
    switch (change) {
        case FlagChange::On:
            return 1;
        case FlagChange::Off:
            return 0;
        case FlagChange::Invert:
            break;
    }
    return old == 0 ? 1 : 0;
}

}  // namespace

// The header's counts are not touched, so a caller that wants the part to end at the last placed
// point must set maxpoints itself.
void PlaceSelectedPoints(ModelStore& store, int part, const std::vector<Point3>& points) {
    int k = 0;
    for (const Point3& p : points) {
        PointRecord& r = store.point(part, ++k);
        r.X = p.X;
        r.Y = p.Y;
        r.Z = p.Z;
        store.selection(part, k) = 1;
    }
}

void ErasePart(ModelStore& store, int part) {
    eraseHeaderAndFaces(store, part);
    erasePoints(store, part);
}

void EraseAllParts(ModelStore& store) {
    for (int p = 0; p <= 1; ++p) eraseHeaderAndFaces(store, p);
    for (int p = 0; p <= 1; ++p) erasePoints(store, p);
    for (int j = 0; j <= MaxProfileNumber; ++j)
        for (int k = 0; k <= MaxProfilePoint; ++k) {
            ProfilePoint& p = store.profilePoint(k, j);
            p.X = p.Y = p.Z = 1.0;
        }
}

void EraseAllPartsBut(ModelStore& store, int keep) {
    for (int p = 0; p <= 1; ++p)
        if (p != keep) eraseHeaderAndFaces(store, p);
    for (int p = 0; p <= 1; ++p)
        if (p != keep) erasePoints(store, p);
}

void EraseFaceCorners(ModelStore& store, int part) {
    for (int f = 1; f <= MaxFaceNumber; ++f) {
        FaceRecord& r = store.face(part, f);
        r.corner1pt = r.corner2pt = r.corner3pt = 1;
        r.OnFlag = 1;
    }
}

void ChangeFaceFlags(ModelStore& store, int part, FlagChange change, int first, int last) {
    for (int f = first; f <= last; ++f) {
        FaceRecord& r = store.face(part, f);
        r.OnFlag = changed(change, r.OnFlag);
    }
}

void ChangePointFlags(ModelStore& store, int part, FlagChange change, int first, int last) {
    for (int n = first; n <= last; ++n) {
        int16_t& sel = store.selection(part, n);
        // The old selection alone decides the new value. Inverting a point with selection 0 and
        // OnFlag 1 gives 1 for both, so the two flags agree afterwards even if they differed
        // before.
        sel = changed(change, sel);
        store.point(part, n).OnFlag = sel;
    }
}

void CenterPartOn(ModelStore& store, int part, const Point3& pivot) {
    const PointRecord& first = store.point(part, 1);
    // The offset must be fixed before the loop, because first refers to point 1 and the loop moves
    // that record first. With the pivot at X 10 and point 1 at X 4, dx is 6 and a point at X 7
    // goes to 13.
    const double dx = pivot.X - first.X, dy = pivot.Y - first.Y, dz = pivot.Z - first.Z;
    for (int n = 1; n <= MaxPointNumber; ++n) {
        PointRecord& p = store.point(part, n);
        p.X += dx;
        p.Y += dy;
        p.Z += dz;
    }
}

void CenterPartOnRounded(ModelStore& store, int part, const Point3& pivot) {
    const PointRecord& first = store.point(part, 1);
    const double dx = pivot.X - first.X, dy = pivot.Y - first.Y, dz = pivot.Z - first.Z;
    for (int n = 1; n <= MaxPointNumber; ++n) {
        PointRecord& p = store.point(part, n);
        // Rounding comes after the move, so point 1 lands on the rounded pivot: a pivot X of 1.234
        // puts it at 1.23.
        p.X = RoundHalfEven(p.X + dx, 2);
        p.Y = RoundHalfEven(p.Y + dy, 2);
        p.Z = RoundHalfEven(p.Z + dz, 2);
    }
}

namespace {
bool finite(const Point3& p) { return std::isfinite(p.X) && std::isfinite(p.Y) && std::isfinite(p.Z); }
Point3 plus(const Point3& a, const Point3& b) { return Point3{a.X + b.X, a.Y + b.Y, a.Z + b.Z}; }
}  // namespace

// Works out the result without writing anything, so a caller can ask before it places the points
// and centres the part.
bool CenteringStaysFinite(const ModelStore& store, int part, const std::vector<Point3>& points,
                          const Point3& pivot) {
    for (const Point3& p : points)
        if (!finite(p)) return false;
    const PointRecord& r1 = store.point(part, 1);
    // The first new point will have become point 1 by the time the part is centred, so it sets the
    // offset; with no new points the stored point 1 does.
    const Point3 first = points.empty() ? Point3{r1.X, r1.Y, r1.Z} : points.front();
    const Point3 offset{pivot.X - first.X, pivot.Y - first.Y, pivot.Z - first.Z};
    if (!finite(offset)) return false;
    for (const Point3& p : points)
        if (!finite(plus(p, offset))) return false;
    // An offset below half the spacing of the largest doubles (2^970) moves no finite coordinate past
    // the largest double: the records need no look.
    const double below = std::ldexp(1.0, 970);
    if (std::fabs(offset.X) < below && std::fabs(offset.Y) < below && std::fabs(offset.Z) < below) return true;
    // Records 1 to N will be overwritten by the new points, so only those after them keep
    // coordinates that need checking.
    for (int n = static_cast<int>(points.size()) + 1; n <= MaxPointNumber; ++n) {
        const PointRecord& r = store.point(part, n);
        const Point3 old{r.X, r.Y, r.Z};
        const Point3 moved = plus(old, offset);
        // A coordinate that was already infinite or NaN does not count against the move; only one
        // that would stop being finite does.
        if ((std::isfinite(old.X) && !std::isfinite(moved.X)) ||
            (std::isfinite(old.Y) && !std::isfinite(moved.Y)) ||
            (std::isfinite(old.Z) && !std::isfinite(moved.Z)))
            return false;
    }
    return true;
}

void CollapseOffFaces(ModelStore& store, int part) {
    ChangeAllPointFlags(store, part, FlagChange::On);
    for (int f = 1; f <= MaxFaceNumber; ++f) {
        FaceRecord& r = store.face(part, f);
        // With all three corners on point 1 the face has no extent, and OnFlag stays 0.
        if (r.OnFlag == 0) r.corner1pt = r.corner2pt = r.corner3pt = 1;
    }
}

// Works from each face's CornerCoords, not from the point records, so the estimate is only as
// current as those copies.
AreaEstimate EstimateArea(const ModelStore& store, int part) {
    AreaEstimate result;
    // Caps the count at the last face record; a count of 0 or less skips the loop and leaves the
    // total at 0.
    const int last = std::min<int>(store.header(part).maxfaces, MaxFaceNumber);
    for (int f = 1; f <= last; ++f) {
        const std::array<double, 3> sides = RoundedSideLengths(store.face(part, f).CornerCoords);
        // Rounded sides of a flat face can break the triangle inequality: such a face has no area.
        const TriangleMeasure m = MeasureTriangle(sides[0], sides[1], sides[2]);
        // Adds areas already rounded to 2 decimals. A face with sides 3, 4 and 5 has s = 6 and a
        // product of 36, and adds 6.
        if (m.hasArea) result.total += m.area;
    }
    // Only the text is rounded to a whole number; result.total keeps its decimals.
    result.text = "Sq Units " + NumberText(RoundHalfEven(result.total, 0));
    return result;
}

// Sets neither OnFlag nor the part's counts; ImportProfilePoints raises maxpoints itself once its
// loop is done.
void TakeProfilePoint(ModelStore& store, int part, long n, long k, long j) {
    const ProfilePoint& from = store.profilePoint(k, j);
    PointRecord& to = store.point(part, n);
    to.X = from.X;
    to.Y = from.Y;
    to.Z = from.Z;
    store.selection(part, n) = 1;
}

bool ImportProfilePoints(ModelStore& store, int part, int firstProfile, int lastProfile) {
    PartHeader& h = store.header(part);
    const long long start = std::max<long long>(h.maxpoints, 0) + 1;
    long long total = 0;
    for (int j = firstProfile; j <= lastProfile; ++j) {
        // PointCount is the index of the last point and points start at 0, so a profile gives
        // PointCount + 1 points. Counts of 4 and 9 give 5 + 10 = 15.
        const int count = store.profileHeader(j).PointCount;
        if (count > MaxProfilePoint) return false;
        total += std::max(count + 1, 0);
    }
    // All profiles are tested before the first point is written, so a refusal leaves the part as
    // it was. After 100 existing points, 15 more would end at 101 + 15 - 1 = 115.
    if (start + total - 1 > MaxPointNumber) return false;
    int n = static_cast<int>(start);
    for (int j = firstProfile; j <= lastProfile; ++j)
        for (int k = 0; k <= store.profileHeader(j).PointCount; ++k, ++n)
            TakeProfilePoint(store, part, n, k, j);
    h.minfaces = 1;
    h.minpoints = 1;
    // The loop leaves n one past the last point written. When the profiles give no points,
    // maxpoints keeps its old value.
    if (total > 0) h.maxpoints = static_cast<int16_t>(n - 1);
    return true;
}

}  // namespace vx
