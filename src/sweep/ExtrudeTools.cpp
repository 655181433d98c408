/*
 * Fills and resets the per-section settings of a profile, and turns profile points into part
 * points in three layouts. Each operation on the store tests its indices before the first write,
 * so a refusal means nothing changed. The layouts share one pattern: a counter n starts at 1,
 * every laid point goes through lay, and storeCount then records n - 1. Only the regular-spaced
 * layout also writes into the profile grid and moves the finished slot onto a pivot.
 */
#include "sweep/ExtrudeTools.h"

#include <algorithm>
#include <cmath>

#include "core/Numbers.h"

namespace vx {

namespace {

bool withinGrid(int index) { return index >= 0 && index <= MaxProfilePoint; }

// Point n of the part: its coordinates, selected.
void lay(ModelStore& store, int part, int n, double x, double y, double z) {
    PointRecord& r = store.point(part, n);
    r.X = x;
    r.Y = y;
    r.Z = z;
    store.selection(part, n) = 1;
}

void storeCount(ModelStore& store, int part, int count) {
    PartHeader& h = store.header(part);
    h.maxpoints = ToInt16(count);
    h.minpoints = 0;
}

}  // namespace

bool FillSectionsRegularly(ModelStore& store, int profile, int last, double ProfilePoint::*field,
                           double amount) {
    // Only the upper end needs a test, because the loop starts at 0; a negative last fills nothing
    // and still returns true.
    if (!ModelStore::validProfile(profile) || last > MaxProfilePoint) return false;
    for (int k = 0; k <= last; ++k) store.profilePoint(k, profile).*field = amount * k;
    return true;
}

bool FillFullTurn(ModelStore& store, int profile, int v) {
    if (v == 1 || !ModelStore::validProfile(profile) || v > MaxProfilePoint) return false;
    // With v = 5 the step is 90, so indices 0 to 5 get 0, 90, 180, 270, 360 and 450. With v = 0
    // only index 0 is set.
    const double step = 360.0 / (v - 1);
    store.profilePoint(0, profile).AngleZ = 0;  // 0 itself, not the -0 of a negative step
    for (int k = 1; k <= v; ++k) store.profilePoint(k, profile).AngleZ = step * k;
    return true;
}

bool ClearSectionSettings(ModelStore& store, int profile) {
    if (!ModelStore::validProfile(profile)) return false;
    ProfileHeader& h = store.profileHeader(profile);
    if (h.PointCount > MaxProfilePoint) return false;
    for (int k = 0; k <= h.PointCount; ++k) {
        ProfilePoint& r = store.profilePoint(k, profile);
        r.AngleX = r.AngleY = r.AngleZ = 0;
        r.MultX = r.MultZ = 1;
        r.MoveX = r.MoveY = r.MoveZ = 0;
        r.AdditiveMult1X = r.AdditiveMult1Y = r.AdditiveMult1Z = 0;
        r.AdditiveMult2X = r.AdditiveMult2Y = r.AdditiveMult2Z = 0;
        r.BendMoveX = r.BendMoveY = r.BendMoveZ = 0;
        r.BendMultX = r.BendMultY = 1;
        r.BendAngleX = r.BendAngleY = r.BendAngleZ = 0;
        // The header's general values are reset inside the loop, so a PointCount of 0 leaves them
        // alone while LayerSpacing is still set below.
        if (k == 1) {
            h.GeneralMoveX = h.GeneralMoveY = h.GeneralMoveZ = 0;
            h.GeneralAngleX = h.GeneralAngleY = h.GeneralAngleZ = 0;
        }
    }
    h.LayerSpacing = 10;
    return true;
}

double HalfViewWidth(double scaleWidth) { return std::floor(static_cast<float>(scaleWidth) / 2.0); }

SpacedLayout ExtrudeRegularSpaced(ModelStore& store, SpacedAxis axis, const RegularSpacedParams& p) {
    SpacedLayout out;
    if (!ModelStore::validProfile(p.profile) || !ModelStore::validSlot(p.part)) return out;
    const int kFirst = std::max(p.layerStart, 0);
    const int kLast = std::min(p.layerEnd + 1, MaxProfilePoint);
    const int jLast = std::min(p.pointEnd, MaxProfileNumber);
    // The copies' places are 16-bit products: the largest one decides before anything changes.
    const long long farthest = static_cast<long long>(std::max(jLast, 0)) * p.spacing;
    // The product grows evenly with j, so the last copy stands for all of them: spacing 1000 with
    // jLast 36 gives 36000 and is refused, with jLast 32 it gives 32000 and passes. An empty layer
    // range skips the test.
    if (kFirst <= kLast && (farthest < -32768 || farthest > 32767)) return out;

    int n = 1;
    for (int k = kFirst; k <= kLast; ++k)
        for (int j = 0; j <= jLast; ++j) {
            // Read afresh: the copy into the copied profile changes what the later copies read.
            const ProfilePoint& from = store.profilePoint(k, p.profile);
            const double x = from.X, z = from.Z;
            // When j is the copied profile, this record is the source itself. With profile 1,
            // spacing 10, halfWidth 5 and a source x of 2 and z of 3, copy 1 becomes (7, 8, 10),
            // so copy 2 reads x 7 and z 10 and becomes (12, 15, 20).
            ProfilePoint& rec = store.profilePoint(k, j);
            rec.X = x;
            rec.Y = z;
            rec.Z = j * p.spacing;
            rec.Y += p.halfWidth;
            rec.X += p.halfWidth;
            switch (axis) {
                case SpacedAxis::X:
                    lay(store, p.part, n, rec.Z, rec.Y, rec.X);
                    break;
                case SpacedAxis::Y:
                    lay(store, p.part, n, rec.X, rec.Z, rec.Y);
                    break;
                case SpacedAxis::Z:
                    lay(store, p.part, n, rec.X, rec.Y, rec.Z);
                    break;
            }
            ++n;
        }
    out.refused = false;
    out.points = n - 1;
    out.rowWidth = jLast + 1 > 0 ? jLast + 1 : 0;
    storeCount(store, p.part, out.points);

    // The whole slot moves so that point 1 lies on the pivot.
    const PointRecord& first = store.point(p.part, 1);
    // The step is taken before the loop because first refers to point 1, which the loop moves on
    // its first pass.
    const double dx = p.pivot.X - first.X, dy = p.pivot.Y - first.Y, dz = p.pivot.Z - first.Z;
    for (int m = 1; m <= MaxPointNumber; ++m) {
        PointRecord& r = store.point(p.part, m);
        r.X += dx;
        r.Y += dy;
        r.Z += dz;
    }
    return out;
}

int LayProfileLayers(ModelStore& store, const ProfileLayersParams& p) {
    if (!ModelStore::validSlot(p.part) || !ModelStore::validProfile(p.profile) ||
        !ModelStore::validProfile(p.zProfile) || p.layers > MaxProfilePoint + 1)
        return -1;
    // Point indices are tested only when something will be laid, so an empty range with numbers
    // outside the grid still succeeds and stores a count of 0.
    const bool laysPoints = p.layers > 0 && p.firstPoint <= p.lastPoint;
    if (laysPoints && (!withinGrid(p.firstPoint) || !withinGrid(p.lastPoint))) return -1;
    int n = 1;
    if (laysPoints)
        for (int k = 0; k < p.layers; ++k) {
            const double height = store.profilePoint(k, p.zProfile).Z;
            for (int i = p.firstPoint; i <= p.lastPoint; ++i) {
                const ProfilePoint& q = store.profilePoint(i, p.profile);
                lay(store, p.part, n++, q.X, p.front ? q.Z : q.Y, height);
            }
        }
    storeCount(store, p.part, n - 1);
    return n - 1;
}

int LayProfileRun(ModelStore& store, int part, int firstPoint, int pointCount, int lastProfile) {
    if (!ModelStore::validSlot(part)) return -1;
    const bool laysPoints = firstPoint <= pointCount && firstPoint <= lastProfile;
    if (laysPoints && (!withinGrid(firstPoint) || !withinGrid(pointCount) || !withinGrid(lastProfile)))
        return -1;
    int n = 1;
    if (laysPoints) {
        // k runs apart from i because only the first profile starts at firstPoint. With firstPoint
        // 2, pointCount 5 and lastProfile 3, points 2 to 5 of profile 2 become part points 1 to 4,
        // and points 0 to 3 of profile 3 become 5 to 8.
        int k = firstPoint;
        for (int j = firstPoint; j <= lastProfile; ++j) {
            for (int i = firstPoint; i <= pointCount; ++i, ++k) {
                const ProfilePoint& q = store.profilePoint(k, j);
                lay(store, part, n++, q.X, q.Y, q.Z);
            }
            k = 0;
        }
    }
    storeCount(store, part, n - 1);
    return n - 1;
}

}  // namespace vx
