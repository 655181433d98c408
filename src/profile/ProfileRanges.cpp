/*
 * Moves, turns, scales, spaces and copies blocks of profile points held in the model store, and
 * lays profiles into a part as numbered points. The range transforms first reduce their button,
 * axis and amount to fixed numbers, then let ForEachRangePoint hand them each point record by
 * reference, so the change is made in place. ProfilePadStep does the same for one step of a drag,
 * and shares TurnAbout with the range rotation. Nothing is kept here between calls: repeated
 * commands add up in the store.
 */
#include "profile/ProfileRanges.h"

#include <algorithm>
#include <cmath>

#include "core/MouseButtons.h"
#include "core/Numbers.h"
#include "model/PartOps.h"

namespace vx {

namespace {

constexpr int Left = 1;
constexpr int Right = 2;

// The two coordinates a rotation turns, u first, and the pivot components that go with them.
struct TurnPlane {
    ProfileAxis u, v;
};

// The order of the pair sets the sense of the turn, since TurnAbout carries v towards u: a
// positive Spin moves a point on the +Y side towards +X. Rotate leaves the switch by break, so the
// last return serves it.
TurnPlane planeOf(ProfileTurn turn) {
    switch (turn) {
        case ProfileTurn::Spin:
            return {ProfileAxis::X, ProfileAxis::Y};
        case ProfileTurn::Turn:
            return {ProfileAxis::X, ProfileAxis::Z};
        case ProfileTurn::Rotate:
            break;
    }
    return {ProfileAxis::Y, ProfileAxis::Z};
}

double pivotOf(const ProfileRangeParams& p, ProfileAxis axis) {
    return axis == ProfileAxis::X ? p.PivotX : (axis == ProfileAxis::Y ? p.PivotY : p.PivotZ);
}

// The coordinates each scaling multiplies.
struct ScaledAxes {
    bool x, y, z;
};

ScaledAxes axesOf(ProfileScale scale) {
    switch (scale) {
        case ProfileScale::X:
            return {true, false, false};
        case ProfileScale::Y:
            return {false, true, false};
        case ProfileScale::XY:
            return {true, true, false};
        case ProfileScale::Z:
            return {false, false, true};
        case ProfileScale::XZ:
            return {true, false, true};
        case ProfileScale::All:
            break;
    }
    return {true, true, true};
}

double padFactor(double d) {
    if (d < 0) return 0.99;
    if (d > 0) return 1.01;
    return 1;
}

// Every target point of a pad, profiles outside, points inside.
template <class Visit>
void forPadTargets(ModelStore& store, const ProfilePadTargets& t, Visit&& visit) {
    for (int j = t.firstProfile; j <= t.lastProfile; ++j)
        for (int k = t.pointStart; k <= t.pointEnd; ++k) visit(store.profilePoint(k, j));
}

}  // namespace

void TurnAbout(double& u, double& v, double pu, double pv, double c, double s) {
    // Both offsets are taken before either coordinate is written, because u and v refer to the
    // point's own fields: with u written first, v would be computed from the turned value. With
    // the pivot at 0, c = 0 and s = 1 (90 degrees), u = 0 and v = 10 become u = 10 and v = 0.
    const double du = u - pu, dv = v - pv;
    u = c * du + s * dv + pu;
    v = c * dv - s * du + pv;
}

void MoveProfileRange(ModelStore& store, const ProfileRangeParams& p, ProfileAxis axis, int button) {
    double amount = 0;
    if (button == Left)
        amount = p.MoveAmount;
    else if (button == Right)
        amount = -p.MoveAmount;
    else
        return;
    ForEachRangePoint(store, p, p.PointStep,
                      [&](ProfilePoint& pt, int, int) { ProfileCoordinate(pt, axis) += amount; });
}

void RotateProfileRange(ModelStore& store, const ProfileRangeParams& p, ProfileTurn turn, int button) {
    // Another button has no angle of its own: it turns nothing.
    double degrees = 0;
    if (button == Left)
        degrees = p.Degrees;
    else if (button == Right)
        degrees = -p.Degrees;
    else
        return;
    const double theta = degrees * DegToRad;
    const double c = std::cos(theta), s = std::sin(theta);
    const TurnPlane plane = planeOf(turn);
    const double pu = pivotOf(p, plane.u), pv = pivotOf(p, plane.v);
    ForEachRangePoint(store, p, p.PointStep, [&](ProfilePoint& pt, int, int) {
        TurnAbout(ProfileCoordinate(pt, plane.u), ProfileCoordinate(pt, plane.v), pu, pv, c, s);
    });
}

// Left then right does not bring a coordinate back exactly: 100 becomes 101, then 101 x 0.99 =
// 99.99.
void ScaleProfileRange(ModelStore& store, const ProfileRangeParams& p, ProfileScale scale, int button) {
    // Another button has no factor of its own: it scales nothing.
    double factor = 1;
    if (button == Left)
        factor = 1.01;
    else if (button == Right)
        factor = 0.99;
    else
        return;
    const ScaledAxes a = axesOf(scale);
    ForEachRangePoint(store, p, p.PointStep, [&](ProfilePoint& pt, int, int) {
        if (a.x) pt.X *= factor;
        if (a.y) pt.Y *= factor;
        if (a.z) pt.Z *= factor;
    });
}

// PointStep is passed over: the fixed step of 1 reaches every point of the range. The spacing is
// added to what is there, so a second run adds it again; with Spacing 10, profile 3 gains 30 each
// time and profile 0 stays put.
void SpaceProfileRangeBy(ModelStore& store, const ProfileRangeParams& p, ProfileAxis axis) {
    ForEachRangePoint(store, p, 1,
                      [&](ProfilePoint& pt, int j, int) { ProfileCoordinate(pt, axis) += j * p.Spacing; });
}

void CopyProfileFieldsToRange(ModelStore& store, const ProfileRangeParams& p) {
    const int s = p.CurrentProfile;
    for (int j = p.ProfileStart; j <= p.ProfileEnd; ++j) {
        for (int k = p.PointStart; k <= p.PointEnd; ++k) {
            const ProfilePoint from = store.profilePoint(k, s);
            ProfilePoint& to = store.profilePoint(k, j);
            // The whole record is assigned below, so the three fields the target keeps must be
            // saved first and put back after. When the range includes the source profile itself,
            // its record ends up unchanged.
            const double keptMultZb = to.MultZb, keptBendMultX = to.BendMultX, keptBendMultY = to.BendMultY;
            to = from;
            to.MultZb = keptMultZb;
            to.BendMultX = keptBendMultX;
            to.BendMultY = keptBendMultY;
        }
        const ProfileHeader from = store.profileHeader(s);
        ProfileHeader& to = store.profileHeader(j);
        const int16_t keptPts = to.PtsPerLayerMinus1;
        to = from;
        to.PtsPerLayerMinus1 = keptPts;
    }
}

int LayProfilesIntoPart(ModelStore& store, const ProfileRangeParams& p) {
    const ProfileHeader& h = store.profileHeader(p.CurrentProfile);
    // A header read from a file may hold counts outside the grid: they are kept inside it.
    const int n = std::clamp<int>(h.PointCount, 0, MaxProfilePoint);
    const int f = std::max<int>(h.FirstPoint, 0);
    // With PointCount 5 and FirstPoint 2 this gives 4: profile 0 lays points 2..5 and each later
    // profile points 0..3. A FirstPoint above the PointCount gives 0 or less, so nothing is laid
    // and maxpoints becomes 0.
    const int perProfile = n - f + 1;
    const int c = p.CurrentPart;
    int m = 1;
    int k = f;
    for (int j = 0; j <= p.ProfilesMax; ++j) {
        for (int i = 0; i < perProfile && m <= MaxPointNumber; ++i) {
            TakeProfilePoint(store, c, m, k, j);
            ++m;
            ++k;
        }
        k = 0;
    }
    const int count = m - 1;
    PartHeader& ph = store.header(c);
    ph.maxpoints = static_cast<int16_t>(count);
    ph.minpoints = 1;
    return count;
}

void ProfilePadStep(ModelStore& store, const ProfilePadTargets& t, ProfilePadMode mode, int button, int shift,
                    double dx, double dy, double pivotX, double pivotY, double pivotZ) {
    const bool left = button == Left, right = button == Right, withShift = shift == ShiftKey;
    switch (mode) {
        case ProfilePadMode::Move:
            forPadTargets(store, t, [&](ProfilePoint& pt) {
                if (left) {
                    pt.X += dx;
                    pt.Y -= dy;
                }
                if (right) pt.Z -= dy;
            });
            break;
        case ProfilePadMode::Rotate: {
            // Only the sign of dx counts: an offset of 3 and one of 300 both turn by one degree
            // for each move of the pointer.
            const double a = dx < 0 ? -1 : (dx > 0 ? 1 : 0);
            const double theta = a * DegToRad;
            const double c = std::cos(theta), s = std::sin(theta);
            if (right)
                forPadTargets(store, t,
                              [&](ProfilePoint& pt) { TurnAbout(pt.X, pt.Z, pivotX, pivotZ, c, s); });
            if (left)
                forPadTargets(store, t,
                              [&](ProfilePoint& pt) { TurnAbout(pt.X, pt.Y, pivotX, pivotY, c, s); });
            // With Shift this second turn works on the Y that the turn above has just written;
            // turns about different axes do not commute, so swapping the two blocks would leave
            // the points elsewhere.
            if (left && withShift)
                forPadTargets(store, t,
                              [&](ProfilePoint& pt) { TurnAbout(pt.Y, pt.Z, pivotY, pivotZ, c, s); });
            break;
        }
        case ProfilePadMode::Scale: {
            const double fx = padFactor(dx), fz = padFactor(dy);
            forPadTargets(store, t, [&](ProfilePoint& pt) {
                // The branches exclude each other, so a point is scaled once per move; right with
                // Shift matches none and leaves the point alone.
                if (left && !withShift) {
                    pt.X *= fx;
                    pt.Z *= fx;
                    pt.Y *= fx;
                } else if (right && !withShift) {
                    pt.Z *= fz;
                } else if (left && withShift) {
                    pt.X *= fx;
                    pt.Y *= fz;
                }
            });
            break;
        }
        case ProfilePadMode::None:
            break;
    }
}

}  // namespace vx
