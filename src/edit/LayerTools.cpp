/*
 * Works on points and profile records by index arithmetic, editing the store in place. The layer
 * functions derive point numbers from a layer number and the points per layer. The profile
 * functions share one checked walk over selected records and differ in how much they add to a
 * coordinate. A walk that stops early keeps the changes it has already made.
 */
#include "edit/LayerTools.h"

#include <algorithm>
#include <cmath>

#include "core/Numbers.h"
#include "edit/PointTransforms.h"

namespace vx {

// With 10 points per layer, a range from 2 to 5 starts at 21 and ends at 50. A range from 2 to 2
// gives 21 to 20, which is empty.
long LayerRangeFirstPoint(long layer, long pointsPerLayer) { return layer * pointsPerLayer + 1; }

long LayerRangeLastPoint(long layer, long pointsPerLayer) { return layer * pointsPerLayer; }

int StepRangeValue(int value, int largeChange, int max, int direction) {
    long v = direction < 0 ? static_cast<long>(value) - largeChange : static_cast<long>(value) + largeChange;
    if (v < 1) v = 1;
    // The upper limit is applied last and wins if max is below 1.
    if (v > max) v = max;
    return static_cast<int>(v);
}

void JoinLayerEnds(ModelStore& store, int part, int n, JoinDirection direction) {
    // With n at 0 the first layer's last point would be number 0, before the first valid point.
    if (n < 1) return;
    for (long k = 1; k <= 36; ++k) {
        const long first = (k - 1) * n + 1;
        const long last = k * n;
        if (last > MaxPointNumber) break;
        PointRecord& f = store.point(part, first);
        PointRecord& l = store.point(part, last);
        PointRecord& to = direction == JoinDirection::LastFromFirst ? l : f;
        const PointRecord& from = direction == JoinDirection::LastFromFirst ? f : l;
        to.Z = from.Z;
        to.X = from.X;
        to.Y = from.Y;
    }
}

void SweepLayersAlongProfile(ModelStore& store, int part, int profile, int layerStart, int layerEnd, int n) {
    // m runs on from layer to layer, so the first layer visited takes points 1 to n whatever
    // layerStart is.
    long m = 1;
    double t = 0;
    for (int k = std::max(layerStart, 0); k <= std::min(layerEnd, MaxProfilePoint - 1); ++k) {
        if (m > MaxPointNumber) break;
        const ProfilePoint& q = store.profilePoint(k, profile);
        const ProfilePoint& next = store.profilePoint(k + 1, profile);
        const PointRecord& start = store.point(part, m);
        // The shift is fixed before the loop because `start` refers to the point the loop moves
        // first; computed later, it would come out as 0.
        const double dx = q.X - start.X, dy = q.Y - start.Y, dz = q.Z - start.Z;
        double ex = q.X - next.X;
        double ez = q.Z - next.Z;
        if (ex == 0) ex = 0.0001;
        // Avoids dividing by zero: an ex of 5 over 0.0001 gives about 89.999 degrees, which rounds
        // to 90.
        if (ez == 0) ez = 0.0001;
        const double g = std::atan(ex / ez) * RadToDeg;
        for (int c = 0; c < n && m <= MaxPointNumber; ++c, ++m) {
            PointRecord& p = store.point(part, m);
            p.X += dx;
            p.Y += dy;
            p.Z += dz;
            if (t != 0) TurnPointAbout(p, Rotation::Turn, t, q.X, 0, q.Z);
        }
        // Set after the layer's points are done, so this angle turns the next layer.
        t = RoundHalfEven(g, 2);
    }
}

namespace {

double& coordOf(ProfilePoint& p, int axis) { return axis == 0 ? p.X : (axis == 1 ? p.Y : p.Z); }

// Visits the selected records (j, i) in order; false when an index left the store first.
template <class Fn>
bool forSelectedRecords(ModelStore& store, int jFrom, int jTo, int iFrom, int iTo, Fn&& fn) {
    for (long j = jFrom; j <= jTo; ++j) {
        for (long i = iFrom; i <= iTo; ++i) {
            // j serves as both a part slot and a profile point number, so it must be valid as both
            // before either lookup.
            if (!ModelStore::validSlot(j) || !ModelStore::validProfilePoint(j) ||
                !ModelStore::validProfile(i))
                return false;
            if (store.selection(j, i) == 1) fn(store.profilePoint(j, i));
        }
    }
    return true;
}

}  // namespace

bool MoveProfileRecords(ModelStore& store, int axis, int jFrom, int jTo, int iFrom, int iTo, double delta) {
    return forSelectedRecords(store, jFrom, jTo, iFrom, iTo,
                              [&](ProfilePoint& p) { coordOf(p, axis) += delta; });
}

bool ShiftByPivotDistance(ModelStore& store, int axis, int jFrom, int jTo, int iFrom, int iTo, double px,
                          double py, double pz, double divisor, int button) {
    if (divisor == 0) return false;
    return forSelectedRecords(store, jFrom, jTo, iFrom, iTo, [&](ProfilePoint& p) {
        const double dx = p.X - px, dy = p.Y - py, dz = p.Z - pz;
        // The added 1 lets a record lying on the pivot still move. On the z axis, offsets of 3 and
        // 4 give 5 + 1 = 6, and a divisor of 2 makes the step 3.
        const double d =
            (axis == 2 ? std::sqrt(dx * dx + dy * dy) : std::sqrt(dx * dx + dy * dy + dz * dz)) + 1;
        double amount = d / divisor;
        if (button == RightMouse) amount = -amount;
        coordOf(p, axis) += amount;
    });
}

bool SelectByLayers(ModelStore& store, int jFrom, int jTo, int iFrom, int iTo, int button) {
    for (long j = jFrom; j <= jTo; ++j) {
        for (long i = iFrom; i <= iTo; ++i) {
            // The check comes before the button tests, so the result reports the range even when
            // another button writes nothing.
            if (!ModelStore::validSlot(j) || !ModelStore::validPoint(i)) return false;
            if (button == LeftMouse) store.selection(j, i) = 1;
            if (button == RightMouse) store.selection(j, i) = 0;
        }
    }
    return true;
}

}  // namespace vx
