#pragma once
// The commands of More Edit of Profile over a range of profiles: the moves, rotations, scalings and
// regular spacings of the point range of every profile of the profile range, the copy of a profile onto
// the range, the profiles laid into a part as points, and the drag step of the profile pads. They work
// on the model store alone and take what they need from a parameter record that the window fills from
// its controls when the command starts; the redraw that ends each command is the window's.
//
// The point range is a range of point records: points at or above a profile's PointCount change like
// the others, and no ProfileHeader field is read or written by the transforms.
#include "model/Store.h"
#include "profile/ProfilePoints.h"

namespace vx {

// What the More Edit of Profile window's controls hold when a command starts.
struct ProfileRangeParams {
    int ProfileStart = 0;    // EffectProfileRange "Start"
    int ProfileEnd = 12;     // EffectProfileRange "End "
    int PointStart = 0;      // EffectPointRange, "Pts Range Min/Max"
    int PointEnd = 36;       //
    int PointStep = 1;       // hidden "Pts Step" (taken as 1 when below 1)
    double MoveAmount = 10;  // " Amount" box
    double Degrees = 2;      // "Deg" box
    double Spacing = 10;     // "Spacing" box
    double PivotX = 0;       // EditPivot
    double PivotY = 0;       //
    double PivotZ = 0;       //
    int CurrentProfile = 0;  // the source of "Copy to Range" and the header "Create obj pts" reads
    int CurrentPart = 0;     //
    int ProfilesMax = 12;    // "Profiles max": the last profile "Create obj pts" lays into the part
};

// Calls visit(point, j, k) for each profile j of the profile range and, inside it, each point k of the
// point range in steps of `step` (below 1 counts as 1). A range whose start lies above its end holds no
// point.
template <class Visit>
void ForEachRangePoint(ModelStore& store, const ProfileRangeParams& p, int step, Visit&& visit) {
    if (step < 1) step = 1;
    for (int j = p.ProfileStart; j <= p.ProfileEnd; ++j)
        for (int k = p.PointStart; k <= p.PointEnd; k += step) visit(store.profilePoint(k, j), j, k);
}

// The three rotations of a range: each turns two coordinates about the pivot's two components.
enum class ProfileTurn {
    Spin,    // X and Y: about the z axis
    Turn,    // X and Z: about the y axis
    Rotate,  // Y and Z: about the x axis
};

enum class ProfileScale { X, Y, XY, Z, XZ, All };

// Turns (u, v) about (pu, pv) with c = cos and s = sin of the angle:
// u = c du + s dv + pu, v = c dv - s du + pv, both from the old offsets du, dv. A positive angle
// carries a point from the v axis towards the u axis.
void TurnAbout(double& u, double& v, double pu, double pv, double c, double s);

// The moves: the left button adds MoveAmount to the coordinate, the right button takes it away, any
// other button changes nothing. Step: PointStep.
void MoveProfileRange(ModelStore& store, const ProfileRangeParams& p, ProfileAxis axis, int button);
// The rotations by Degrees (left button) or -Degrees (right) about the pivot, radians by the program's
// factor. Any other button changes nothing. Step: PointStep.
void RotateProfileRange(ModelStore& store, const ProfileRangeParams& p, ProfileTurn turn, int button);
// The scalings about the origin by 1.01 (left button) or 0.99 (right). Any other button changes
// nothing. Step: PointStep.
void ScaleProfileRange(ModelStore& store, const ProfileRangeParams& p, ProfileScale scale, int button);
// "Reg X", "Reg Y", "Reg Z": adds j x Spacing to the coordinate of every point of profile j (the
// profile number itself, not its place in the range). Step: 1.
void SpaceProfileRangeBy(ModelStore& store, const ProfileRangeParams& p, ProfileAxis axis);

// "Copy to Range": for each profile j of the profile range, the point fields of every point of the
// point range come from the same point of the CurrentProfile (all but MultZb, BendMultX and
// BendMultY), then the header fields (all but PtsPerLayerMinus1), also when the point range is empty.
void CopyProfileFieldsToRange(ModelStore& store, const ProfileRangeParams& p);

// "Create obj pts": with n the CurrentProfile's PointCount (taken within 0..36) and f its FirstPoint
// (0 when negative), L = n - f + 1 points of each profile 0..ProfilesMax are laid into the part from
// point 1 on: profile 0 gives its points f..n, every later profile its points 0..n-f. Each point laid is
// selected. The part's maxpoints becomes the number laid and minpoints 1; faces are not touched.
// Returns the number laid.
int LayProfilesIntoPart(ModelStore& store, const ProfileRangeParams& p);

// The points a profile pad acts on: profiles first..last, in each the points pointStart..pointEnd.
struct ProfilePadTargets {
    int firstProfile = 0;
    int lastProfile = -1;
    int pointStart = 0;
    int pointEnd = -1;
};

enum class ProfilePadMode { Move, Rotate, Scale, None };

// One move of a drag on a profile pad, dx and dy the pointer's offsets from the press point:
// - Move: the left button adds dx to X and takes dy from Y; the right button takes dy from Z.
// - Rotate: one degree by the sign of dx about the pivot: the right button about the y axis, the left
//   button about the z axis, and the left button with Shift then about the x axis over all points.
// - Scale: about the origin by 0.99, 1 or 1.01 by the sign of dx (fx) and dy (fz): left without Shift
//   X, Z and Y by fx; right without Shift Z by fz; left with Shift X by fx and Y by fz.
// Left and right mean that button alone, Shift the Shift key alone.
void ProfilePadStep(ModelStore& store, const ProfilePadTargets& t, ProfilePadMode mode, int button, int shift,
                    double dx, double dy, double pivotX, double pivotY, double pivotZ);

}  // namespace vx
