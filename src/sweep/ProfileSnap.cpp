/*
 * Selects points by their side of a profile, or snaps selected points onto targets, by testing
 * each candidate against each target in nested loops. The selection values in the store are the
 * shared state: the side selection sets them, and both snaps read them and clear them to mark a
 * point as used. Loop limits come from the part and profile headers, while the blanket resets
 * cover the full range of point numbers.
 */
#include "sweep/ProfileSnap.h"

namespace vx {

namespace {

// What a side selection compares: the band coordinates of the point and the profile point, the side
// coordinates, and whether b = 2 takes the greater side.
struct SideRule {
    // Member pointers let one loop serve all three sides. They also allow unlike fields to be
    // paired, as side Y does with the point's Y and the profile's Z.
    double PointRecord::*bandOfPoint;
    double ProfilePoint::*bandOfProfile;
    double PointRecord::*sideOfPoint;
    double ProfilePoint::*sideOfProfile;
    bool secondTakesGreater;
};

SideRule ruleFor(ProfileSide side) {
    switch (side) {
        case ProfileSide::X:
            return {&PointRecord::Z, &ProfilePoint::Z, &PointRecord::X, &ProfilePoint::X, true};
        case ProfileSide::Y:
            return {&PointRecord::X, &ProfilePoint::X, &PointRecord::Y, &ProfilePoint::Z, true};
        case ProfileSide::Z:
            break;
    }
    return {&PointRecord::X, &ProfilePoint::X, &PointRecord::Z, &ProfilePoint::Z, false};
}

// A centre of 10 and a half-width of 2 accept 8 to 12, both included.
bool within(double v, double centre, double half) { return centre - half <= v && v <= centre + half; }

bool inBox(const PointRecord& p, double x, double y, double z, const SnapBox& box) {
    return within(p.X, x, box.hx) && within(p.Y, y, box.hy) && within(p.Z, z, box.hz);
}

}  // namespace

void SelectPointsByProfile(ModelStore& store, int part, int profile, ProfileSide side, int b, int w) {
    // Runs past maxpoints as well, so no earlier selection survives on a higher point number.
    for (int n = 1; n <= MaxPointNumber; ++n) {
        store.selection(part, n) = 0;
        store.point(part, n).OnFlag = 0;
    }
    const SideRule rule = ruleFor(side);
    // b = 2 takes the greater side under a rule that says so, b = 1 the other; any other b none.
    const bool greater = (b == 2) == rule.secondTakesGreater;
    // For side Z, b = 2 makes greater false, so a smaller z selects. The comparison is strict both
    // ways: a point level with the profile point is picked by neither b.
    const bool some = b == 1 || b == 2;
    const int last = store.header(part).maxpoints;
    for (int p = 1; p <= last; ++p) {
        const PointRecord& pt = store.point(part, p);
        const int count = store.profileHeader(profile).PointCount;
        // One matching profile point is enough and later ones never undo it, so the same point can
        // be picked by b = 1 and also by b = 2 through different profile points.
        for (int k = 0; k < count; ++k) {
            const ProfilePoint& q = store.profilePoint(k, profile);
            if (!within(pt.*rule.bandOfPoint, q.*rule.bandOfProfile, w)) continue;
            const double a = pt.*rule.sideOfPoint, c = q.*rule.sideOfProfile;
            if (some && (greater ? a > c : a < c)) store.selection(part, p) = 1;
        }
    }
}

void SnapSelectedPointsToProfile(ModelStore& store, int part, int profile, const SnapBox& box) {
    const int last = store.header(part).maxpoints;
    for (int p = 1; p <= last; ++p) {
        if (store.selection(part, p) != 1) continue;
        const int count = store.profileHeader(profile).PointCount;
        for (int k = 0; k <= count - 2; ++k) {
            const ProfilePoint& q = store.profilePoint(k, profile);
            PointRecord& pt = store.point(part, p);
            // The selection is tested again because the loop runs on after a move; without this a
            // moved point could hop onto a later profile point whose box holds its new place.
            if (store.selection(part, p) == 1 && inBox(pt, q.X, q.Y, q.Z, box)) {
                pt.X = q.X;
                pt.Y = q.Y;
                pt.Z = q.Z;
                store.selection(part, p) = 0;
            }
        }
    }
    // Overwrites the zeros that marked moved points, so the selection afterwards does not tell
    // which points moved.
    for (int n = 1; n <= MaxPointNumber; ++n) {
        store.selection(part, n) = 1;
        store.point(part, n).OnFlag = 1;
    }
}

void SnapPointsToPart(ModelStore& store, int part, int source, const SnapBox& box) {
    const int last = store.header(part).maxpoints;
    for (int p = 1; p <= last; ++p) {
        if (store.selection(part, p) != 1) continue;
        const int sources = store.header(source).maxpoints;
        for (int q = 1; q <= sources; ++q) {
            const PointRecord& target = store.point(source, q);
            PointRecord& pt = store.point(part, p);
            // Both selections are tested for each pair: the first stops p from moving twice, the
            // second keeps a used source point from serving another p.
            if (inBox(pt, target.X, target.Y, target.Z, box) && store.selection(part, p) == 1 &&
                store.selection(source, q) == 1) {
                // Copied first: with the part as its own source, p may be q.
                const double x = target.X, y = target.Y, z = target.Z;
                pt.X = x;
                pt.Y = y;
                pt.Z = z;
                store.selection(part, p) = 0;
                store.selection(source, q) = 0;
            }
        }
    }
}

}  // namespace vx
