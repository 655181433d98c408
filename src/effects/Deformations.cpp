/*
 * Moves or selects points of one part of a model. Flattening and every-Nth selection write
 * straight into the store; the other operations load their range into a WorkingCopy, change it in
 * place and return what its commit returns. Both profile operations go through sweepCopy, which
 * does the looping and measuring and leaves the change to a rule passed in. Changes build up in
 * the copy, so the order of the profile points affects the result.
 */
#include "effects/Deformations.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/Numbers.h"
#include "effects/WorkingCopy.h"

namespace vx {

namespace {

// NaN is caught first because clamp would let it through, and converting it to int is undefined.
// Clamping before the cast keeps huge input convertible too.
int storePointNumber(double typed) {
    if (std::isnan(typed)) return 0;
    return static_cast<int>(std::nearbyint(std::clamp(typed, 0.0, static_cast<double>(MaxPointNumber))));
}

int heldPoint(int n) { return std::clamp(n, 0, MaxPointNumber); }

int profilePointCount(const ModelStore& store, int j) {
    return std::clamp<int>(store.profileHeader(j).PointCount, 0, MaxProfilePoint);
}

// Calls rule(point, R, d) for each profile j of first..last (inside the grid), each of its points but
// the last at R, and each point of the copy (the selected ones only when asked), with d measured from
// the point as the earlier calls left it.
template <class Rule>
void sweepCopy(const ModelStore& store, WorkingCopy& copy, int firstProfile, int lastProfile,
               bool selectedOnly, Rule rule) {
    std::vector<WorkingCopy::Point>& points = copy.points();
    for (int j = std::max(firstProfile, 0); j <= std::min(lastProfile, MaxProfileNumber); ++j) {
        const int count = profilePointCount(store, j);
        // A count of 0 or 1 puts the limit below zero, so that profile does nothing; a count of 5
        // uses k = 0 to 3.
        for (int k = 0; k <= count - 2; ++k) {
            const ProfilePoint& q = store.profilePoint(k, j);
            const double r[3] = {q.X, q.Y, q.Z};
            for (WorkingCopy::Point& p : points) {
                if (selectedOnly && p.selected != 1) continue;
                const double dx = r[0] - p.c[0], dy = r[1] - p.c[1], dz = r[2] - p.c[2];
                rule(p.c, r, std::sqrt(dx * dx + dy * dy + dz * dz));
            }
        }
    }
}

}  // namespace

PointWalk TypedPointWalk(int part, double first, double last) {
    return PointWalk{part, storePointNumber(first), storePointNumber(last)};
}

void ClampToLevel(ModelStore& store, int part, const EditParams& e, Axis axis, LevelSide side) {
    const double level = e.ClampLevel;
    const bool below = side == LevelSide::Below;
    WalkPointRange(TypedPointWalk(part, e.PointStart, e.PointEnd), e.Step, [&](int n) {
        PointRecord& p = store.point(part, n);
        double& c = axis == Axis::X ? p.X : (axis == Axis::Y ? p.Y : p.Z);
        int16_t& selected = store.selection(part, n);
        auto beyond = [&] { return below ? c <= level : c >= level; };
        // With level 10 and side Above, a selected 12 becomes 10 and stays selected; an unselected
        // 12 keeps its value but is now selected, so a second run would move it.
        if (selected == 1 && beyond()) c = level;
        if (beyond()) selected = 1;
    });
}

bool JitterPoints(ModelStore& store, int part, const EditParams& e, Random& rng) {
    const PointWalk walk = TypedPointWalk(part, e.PointStart, e.PointEnd);
    WorkingCopy copy(store, part, walk.first, walk.last);
    const double amount[3] = {e.JitterAmountX, e.JitterAmountY, e.JitterAmountZ};
    WalkPointRange(walk, e.Step, [&](int n) {
        double* c = copy.at(n).c;
        // An axis takes its draw even when its amount is 0, so zeroing one amount leaves the draws
        // of the others unchanged.
        for (int a = 0; a < 3; ++a) c[a] = c[a] + Int(rng.nextSingle() * amount[a]);
    });
    return copy.commit(store);
}

bool SweepProfiles(ModelStore& store, int part, const ProfileSweep& s) {
    WorkingCopy copy(store, part, heldPoint(s.firstPoint), heldPoint(s.lastPoint));
    const double f = s.amount;
    // Bulge alone needs the point strictly closer than the reach, and selected.
    const bool bulge = s.rule == SweepRule::Bulge;
    bool axes[3] = {s.axes[0], s.axes[1], s.axes[2]};
    if (s.rule == SweepRule::CopyY || s.rule == SweepRule::CopyZ) {
        axes[0] = false;
        axes[1] = s.rule == SweepRule::CopyY;
        axes[2] = s.rule == SweepRule::CopyZ;
    }
    auto apply = [&](auto change) {
        sweepCopy(store, copy, s.firstProfile, s.lastProfile, bulge,
                  [&](double* c, const double* r, double d) {
                      // The negated comparisons also turn away a distance that is NaN.
                      if (bulge ? !(d < s.reach) : !(d <= s.reach)) return;
                      for (int a = 0; a < 3; ++a)
                          if (axes[a]) c[a] = change(c[a], r[a]);
                  });
    };
    switch (s.rule) {
        case SweepRule::Bulge:
            // With r = 10, c = 14 and f = 0.5 the result is 12; f = 0 lands on r.
            apply([f](double c, double r) { return r + (c - r) * f; });
            break;
        case SweepRule::AddSub:
            apply([f](double c, double) { return c + f; });
            break;
        case SweepRule::Mult:
            apply([f](double c, double) { return c * f; });
            break;
        case SweepRule::CopyY:
        case SweepRule::CopyZ:
            apply([](double, double r) { return r; });
            break;
    }
    return copy.commit(store);
}

bool SnapToProfile(ModelStore& store, int part, const ProfileSnap& s) {
    WorkingCopy copy(store, part, heldPoint(s.firstPoint), heldPoint(s.lastPoint));
    sweepCopy(store, copy, s.profile, s.profile, true, [&](double* c, const double* r, double d) {
        // A later profile point still within reach overwrites an earlier one, so the last such
        // point decides, not the nearest.
        for (int a = 0; a < 3; ++a)
            if (s.axes[a] && d <= s.reach[a]) c[a] = r[a];
    });
    return copy.commit(store);
}

void PickEveryNth(ModelStore& store, int part, int step, bool on) {
    const long points = std::clamp<long>(store.header(part).maxpoints, 0, MaxPointNumber);
    const long advance = std::max(step, 1);
    // Step 3 with 10 points sets 1, 4, 7 and 10; the points between keep their selection.
    for (long n = 1; n <= points; n += advance) store.selection(part, n) = on ? 1 : 0;
}

bool AngularCutoff(ModelStore& store, int part, int firstPoint, int lastPoint, double pivotX, double pivotY,
                   double slope) {
    WorkingCopy copy(store, part, heldPoint(firstPoint), heldPoint(lastPoint));
    // Counted steps: a pivot so large that adding 1 no longer moves it still ends after 201 levels.
    for (int k = 0; k <= 200; ++k) {
        // Levels rise, so a point stops at the first one whose limit reaches its y, and later
        // levels lie beyond it. With pivot (0, 0) and slope 1, the point (5, 3) passes levels 0 to
        // 2 and gets x = 3.
        const double level = pivotX + k;
        for (WorkingCopy::Point& p : copy.points())
            if (p.c[0] >= level && p.c[1] <= pivotY + level * slope) p.c[0] = level;
    }
    return copy.commit(store);
}

}  // namespace vx
