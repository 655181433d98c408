/*
 * Edits a part's points group by group, directly in the store. The translation and the progressive
 * turn each hand a lambda to WalkPointGroups, which supplies the group, the position and the
 * running point number; a false return ends the walk and keeps the earlier edits. The
 * section-angle turn runs its own loops, because its section index can also advance inside a
 * group. Whatever must outlast one position, such as the angle or the parsed pivot, is held
 * outside the lambda or loop body.
 */
#include "sweep/PointGroupWalks.h"

#include <optional>

namespace vx {

namespace {

// Returns a reference, so an assignment through it changes the stored point itself.
double& coordinate(PointRecord& p, Axis axis) {
    switch (axis) {
        case Axis::X:
            return p.X;
        case Axis::Y:
            return p.Y;
        case Axis::Z:
            break;
    }
    return p.Z;
}

// The pivot fields of each progressive axis: the turn (about y) reads x and z, the spin (about z) x
// and y, the rotate (about x) z and y.
struct PivotFields {
    int first, second;
};
PivotFields pivotFieldsOf(Rotation r) {
    switch (r) {
        case Rotation::Turn:
            return {0, 2};
        case Rotation::Spin:
            return {0, 1};
        case Rotation::Rotate:
            break;
    }
    return {2, 1};
}

}  // namespace

void AdditiveTranslate(ModelStore& store, const AdditiveTranslation& t) {
    WalkPointGroups(t.walk, [&](int L, int i, long n) {
        // L is the profile point and i the profile: a walk with layerEnd = 36 ends at L = 37, the
        // first index past the grid.
        if (!ModelStore::validProfilePoint(L) || !ModelStore::validProfile(i)) return false;
        const ProfilePoint& source = store.profilePoint(L, t.currentProfile);
        const double x = source.X, z = source.Z;
        ProfilePoint& filled = store.profilePoint(L, i);
        filled.X = x;
        filled.Y = z;
        // Tested after the fill, so the profile point at the position that ends the walk has
        // already been written.
        if (n > MaxPointNumber) return false;
        // Read after the fill: where profile i is the effects profile and L equals i, this is the
        // x just copied in. An x of 5 moves the point by 0.5.
        const double amount = 0.1 * store.profilePoint(i, t.effectsProfile).X;
        double& c = coordinate(store.point(t.part, n), t.axis);
        if (t.button == LeftMouse) c = c + amount;
        if (t.button == RightMouse) c = c - amount;
        return true;
    });
}

void ProgressiveTurnGroups(ModelStore& store, const ProgressiveTurn& t) {
    const PivotFields fields = pivotFieldsOf(t.rotation);
    std::optional<double> pivot[3];  // the fields the axis uses, read at the first selected point
    double angle = 0;
    WalkPointGroups(t.walk, [&](int, int i, long n) {
        if (n > MaxPointNumber) return false;
        // The turn comes before the step, so position i turns by i steps: with a step of 10 a
        // group gets 0, 10, 20 and so on.
        if (i == 0) angle = 0;
        if (store.selection(t.part, n) == 1) {
            for (int f : {fields.first, fields.second})
                if (!pivot[f]) pivot[f] = ParseNumberStrict(t.pivot[f]);
            // The field the axis does not use is never parsed and goes in as 0.
            TurnPointAbout(store.point(t.part, n), t.rotation, angle, pivot[0].value_or(0),
                           pivot[1].value_or(0), pivot[2].value_or(0));
        }
        if (t.button == LeftMouse) angle += t.stepDegrees;
        if (t.button == RightMouse) angle -= t.stepDegrees;
        return true;
    });
}

bool TurnBySectionAngles(ModelStore& store, const SectionAngleTurn& t) {
    // Computed in long long so that the range checks see the true values. With m = 2 and S = 9 a
    // group has 10 points, the product is 20 and the walk starts at point 21.
    const long long perGroup = static_cast<long long>(t.sections) + 1;
    const long long product = static_cast<long long>(t.groupStart) * perGroup;
    const long long start = product + 1;
    auto fits16 = [](long long v) { return v >= INT16_MIN && v <= INT16_MAX; };
    if (!fits16(perGroup) || !fits16(product) || !fits16(start) || start < 1) return false;

    std::optional<double> pivot[3];
    long n = start;
    int q = 1;
    for (int L = 0; L <= LastTurnSection; ++L) {
        const ProfilePoint& section = store.profilePoint(L, t.profile);
        // Copied before the group's loop, so the rest of a group keeps these angles when L
        // advances midway.
        const double turn = section.AngleY, rotate = section.AngleX;
        for (int i = 0; i <= t.sections; ++i) {
            if (n > MaxPointNumber) return true;
            // pivot[0] stands for all three texts; a walk that starts above the last point number
            // returns before parsing any.
            if (!pivot[0])
                for (int f = 0; f < 3; ++f) pivot[f] = ParseNumberStrict(t.pivot[f]);
            PointRecord& p = store.point(t.part, n);
            // About y from +z towards +x, then about x from +y towards -z: the rotate is the
            // progressive rotate's turn the other way round.
            TurnPointAbout(p, Rotation::Turn, turn, *pivot[0], *pivot[1], *pivot[2]);
            TurnPointAbout(p, Rotation::Rotate, -rotate, *pivot[0], *pivot[1], *pivot[2]);
            ++q;
            // q carries over from group to group. With S = 3 and pointRangeStart = 3, L advances
            // after the second and fourth points of group 0 and once more at its end, so group 1
            // uses section 3. A pointRangeStart of 1 never matches, since q is already 2 at the
            // first test.
            if (q == t.pointRangeStart) {
                ++L;
                q = 1;
            }
            ++n;
        }
    }
    return true;
}

}  // namespace vx
