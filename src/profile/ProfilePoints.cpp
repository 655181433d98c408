/*
 * Edits stored profile points in place, snapshots them for the formulas, and turns a typed count
 * into a usable one. The single-profile edits work on CurrentProfile, the range edits on the
 * profiles from ProfileRangeStart to ProfileRangeEnd, with EditedProfile as the source of copies.
 * FiniteProfileRun brackets a formula: it is built before the first write and asked through keep()
 * after the last one, as FillPointRangeLine does.
 */
#include "profile/ProfilePoints.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "core/Numbers.h"
#include "core/Random.h"

namespace vx {

namespace {

// Runs fn on every point of the point range of profile j, in ascending order (none when the start
// lies above the end).
template <class Fn>
void forPointRange(ModelStore& store, const ProfileEditParams& p, int j, Fn fn) {
    for (int k = p.PointRangeStart; k <= p.PointRangeEnd; ++k) fn(store.profilePoint(k, j), k);
}

// Runs fn on every profile of the profile range, in ascending order.
template <class Fn>
void forProfileRange(const ProfileEditParams& p, Fn fn) {
    for (int j = p.ProfileRangeStart; j <= p.ProfileRangeEnd; ++j) fn(j);
}

void copyCoordinates(ProfilePoint& to, const ProfilePoint& from) {
    to.X = from.X;
    to.Y = from.Y;
    to.Z = from.Z;
}

}  // namespace

double& ProfileCoordinate(ProfilePoint& pt, ProfileAxis axis) {
    switch (axis) {
        case ProfileAxis::X:
            return pt.X;
        case ProfileAxis::Y:
            return pt.Y;
        case ProfileAxis::Z:
            break;
    }
    return pt.Z;
}

void SwapProfileAxes(ModelStore& store, const ProfileEditParams& p, ProfileAxis a, ProfileAxis b) {
    forPointRange(store, p, p.CurrentProfile, [&](ProfilePoint& pt, int) {
        std::swap(ProfileCoordinate(pt, a), ProfileCoordinate(pt, b));
    });
}

void InvertProfileAxis(ModelStore& store, const ProfileEditParams& p, ProfileAxis axis) {
    forPointRange(store, p, p.CurrentProfile, [&](ProfilePoint& pt, int) {
        double& c = ProfileCoordinate(pt, axis);
        c = -c;
    });
}

void MirrorProfile(ModelStore& store, int profile, ProfileAxis axis) {
    ProfileHeader& h = store.profileHeader(profile);
    // A count read from a file may lie outside the grid; the mirror stays inside it.
    const int n = std::clamp<int>(h.PointCount, 0, MaxProfilePoint);
    // The source walks back from the last counted point while the target walks up from n. With n =
    // 4, points 3, 2, 1, 0 go to 4, 5, 6, 7 and point 0 once more to 8; the count becomes 8.
    int s = std::max(n - 1, 0);
    for (int c = 0; c <= n; ++c) {
        // Targets beyond the grid all land on point 36, each overwriting the one before, so with n
        // = 20 that point ends as the mirror of point 0.
        const int d = std::min(n + c, MaxProfilePoint);
        const ProfilePoint from = store.profilePoint(s, profile);
        ProfilePoint& to = store.profilePoint(d, profile);
        copyCoordinates(to, from);
        double& flipped = ProfileCoordinate(to, axis);
        flipped = -flipped;
        s = std::max(s - 1, 0);
    }
    h.PointCount = static_cast<int16_t>(std::min(2 * n, MaxProfilePoint));
}

void MatchProfilePoints(ModelStore& store, const ProfileEditParams& p) {
    const ProfilePoint from = store.profilePoint(p.MatchSource, p.CurrentProfile);
    copyCoordinates(store.profilePoint(p.MatchTarget, p.CurrentProfile), from);
}

void JoinProfileEnds(ModelStore& store, const ProfileEditParams& p) {
    const int n = store.profileHeader(p.CurrentProfile).PointCount;
    // An empty profile has no last point: n - 1 would be -1. With n = 5, point 4 takes point 0.
    if (n <= 0) return;
    const ProfilePoint first = store.profilePoint(0, p.CurrentProfile);
    copyCoordinates(store.profilePoint(n - 1, p.CurrentProfile), first);
}

void EraseProfilePoints(ModelStore& store, const ProfileEditParams& p) {
    forPointRange(store, p, p.CurrentProfile, [](ProfilePoint& pt, int) {
        pt.X = 0;
        pt.Y = 0;
        pt.Z = 0;
    });
    // An empty range erased nothing and keeps the header; a range of even one point resets the
    // count of the whole profile.
    if (p.PointRangeStart > p.PointRangeEnd) return;
    ProfileHeader& h = store.profileHeader(p.CurrentProfile);
    h.PointCount = 0;
    h.FirstPoint = 0;
}

void ResetDrawPosition(ModelStore& store, const ProfileEditParams& p) {
    store.profileHeader(p.CurrentProfile).PointCount = 0;
}

void SetProfileElevation(ModelStore& store, const ProfileEditParams& p) {
    forPointRange(store, p, p.CurrentProfile, [&](ProfilePoint& pt, int) { pt.Z = p.Elevation; });
}

void CopyProfileToRange(ModelStore& store, const ProfileEditParams& p) {
    forProfileRange(p, [&](int j) {
        forPointRange(store, p, j, [&](ProfilePoint& pt, int k) {
            copyCoordinates(pt, store.profilePoint(k, p.EditedProfile));
        });
        // The count and first point follow even when the point range covers only part of the
        // profile or is empty.
        const ProfileHeader& source = store.profileHeader(p.EditedProfile);
        ProfileHeader& h = store.profileHeader(j);
        h.PointCount = source.PointCount;
        h.FirstPoint = source.FirstPoint;
    });
}

void SpaceProfileRange(ModelStore& store, const ProfileEditParams& p, ProfileAxis axis) {
    forProfileRange(p, [&](int j) {
        forPointRange(store, p, j, [&](ProfilePoint& pt, int k) {
            // Y grows along the profile, X and Z from profile to profile: with a Spacing of 5,
            // points 0, 1, 2 get Y 0, 5, 10, while the points of profile 3 get X 15.
            ProfileCoordinate(pt, axis) = (axis == ProfileAxis::Y ? k : j) * p.Spacing;
        });
    });
}

void SetProgressiveElevation(ModelStore& store, const ProfileEditParams& p) {
    forProfileRange(p, [&](int j) {
        forPointRange(store, p, j, [&](ProfilePoint& pt, int) { pt.Z = j * p.Multiplier; });
    });
}

void MirrorProfileRange(ModelStore& store, const ProfileEditParams& p, ProfileAxis axis) {
    // Each profile is mirrored by its own PointCount; the point range plays no part.
    forProfileRange(p, [&](int j) { MirrorProfile(store, j, axis); });
}

FiniteProfileRun::FiniteProfileRun(ModelStore& store, int profile, int headerProfile)
    : store_(store),
      profile_(profile),
      headerProfile_(headerProfile),
      header_(store.profileHeader(headerProfile)) {
    // The whole profile is saved, since the constructor is not told which points the formula will
    // write.
    for (int k = 0; k <= MaxProfilePoint; ++k) points_[k] = store.profilePoint(k, profile);
}

bool FiniteProfileRun::keep() {
    // A coordinate counts as written when its bits changed: a point that held no finite number
    // before and was left alone does not refuse the command.
    auto spoiled = [](double now, double before) {
        // The bits are compared because NaN differs from itself: a plain != would call an
        // untouched NaN changed.
        return !std::isfinite(now) && std::memcmp(&now, &before, sizeof now) != 0;
    };
    bool sound = true;
    for (int k = 0; k <= MaxProfilePoint && sound; ++k) {
        const ProfilePoint& now = store_.profilePoint(k, profile_);
        const ProfilePoint& before = points_[k];
        sound = !spoiled(now.X, before.X) && !spoiled(now.Y, before.Y) && !spoiled(now.Z, before.Z);
    }
    if (sound) return true;
    // Finite points written before the bad one go back too, so a refused command leaves no partial
    // result.
    for (int k = 0; k <= MaxProfilePoint; ++k) store_.profilePoint(k, profile_) = points_[k];
    store_.profileHeader(headerProfile_) = header_;
    return false;
}

std::string FormulaTooLargeMessage() {
    return "The formula's numbers are too large: its points would not all be finite numbers. The profile "
           "was not changed.";
}

bool FillPointRangeLine(ModelStore& store, const ProfileEditParams& p, Random& rng) {
    FiniteProfileRun run(store, p.EditedProfile, p.CurrentProfile);
    rng.reseedFromClock();
    // Two values this fill was once given have no control any more; they count as 0 and only
    // scaled the two numbers drawn for each point.
    constexpr double kAbsentScale = 0;
    forPointRange(store, p, p.EditedProfile, [&](ProfilePoint& pt, int k) {
        // The step counts from point 0, not from the range start: with a LineStep of 10 and a
        // PivotY of 100, a range from 5 starts at 150.
        const double stepped = k * p.LineStep + p.PivotY;
        switch (p.Plane) {
            case ProfileViewPlane::Front:
                pt.X = p.PivotX;
                pt.Y = p.Elevation;
                pt.Z = stepped;
                break;
            case ProfileViewPlane::Top:
                pt.X = p.PivotX;
                pt.Z = p.Elevation;
                pt.Y = stepped;
                break;
            case ProfileViewPlane::Side:
                pt.Y = p.PivotX;
                pt.X = p.Elevation;
                pt.Z = stepped;
                break;
            case ProfileViewPlane::ThreeD:
            case ProfileViewPlane::Shaded:
                break;
        }
        [[maybe_unused]] const double jitterA = rng.next() * kAbsentScale;
        [[maybe_unused]] const double jitterB = rng.next() * kAbsentScale;
    });
    // Set before keep() so that a refusal restores the old count as well. The range end is stored
    // as it stands, also for the planes that write no points.
    store.profileHeader(p.CurrentProfile).PointCount = static_cast<int16_t>(p.PointRangeEnd);
    return run.keep();
}

PointCountEntry ReadPointCountText(const std::string& text) {
    PointCountEntry e;
    double v = Val(text);
    // The value is clamped before CInt, so a huge number never reaches the integer conversion.
    // Typing 40 gives count 36 and replacement 36, typing -3 gives 0 for both; a value in range
    // sets no replacement.
    if (v > MaxProfilePoint) {
        e.replacement = IntText(MaxProfilePoint);
        v = MaxProfilePoint;
    } else if (v < 0) {
        e.replacement = "0";
        v = 0;
    }
    e.count = CInt(v);
    return e;
}

std::string RoundedCoordinateText(double value) { return NumberText(RoundHalfEven(value, 2)); }

}  // namespace vx
