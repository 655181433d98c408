#pragma once
// The point commands of the Edit Profile window: swaps, inversions, mirrors, matching, joining,
// erasing and levelling profile points, and the commands over a range of profiles. They work on the
// profile grid alone and take what they need from a parameter record that the window fills from its
// controls when the command starts. The redraw that ends each command is the window's.
#include <array>
#include <cstdint>
#include <string>

#include "model/Store.h"
#include "view/ViewParams.h"

namespace vx {

class Random;

// What the Edit Profile window's controls hold when a point command starts.
struct ProfileEditParams {
    int CurrentProfile = 0;     // View Options: the profile the visible commands change
    int EditedProfile = 0;      // "Profile #": the source of the range commands
    int PointRangeStart = 0;    // "Pts Min/ Max" (EditPointRange)
    int PointRangeEnd = 36;     //
    int ProfileRangeStart = 0;  // hidden "Profiles  Min/ Max" (EditProfileRange)
    int ProfileRangeEnd = 0;    //
    double Elevation = 0;       // "Elev" (ProfileElevation)
    int MatchTarget = 0;        // the first "match points " number
    int MatchSource = 0;        // the second
    double Spacing = 10;        // hidden "Spacing" box, read as its leading number
    double Multiplier = 10;     // hidden "Multiplyer" box, read as its leading number
    // The line fill's inputs.
    ProfileViewPlane Plane = ProfileViewPlane::Front;
    double PivotX = 0;    // EditPivot x
    double PivotY = 0;    // EditPivot y
    double LineStep = 0;  // leading number of the hidden angle box Text7
};

enum class ProfileAxis { X, Y, Z };
double& ProfileCoordinate(ProfilePoint& pt, ProfileAxis axis);

// Exchanges two coordinates of every point of the point range of the current profile.
void SwapProfileAxes(ModelStore& store, const ProfileEditParams& p, ProfileAxis a, ProfileAxis b);
// Negates one coordinate of every point of the point range of the current profile.
void InvertProfileAxis(ModelStore& store, const ProfileEditParams& p, ProfileAxis axis);

// Appends profile j reversed, with X (axis X) or Z (axis Z) negated, after its last point: points
// n..2n-1 take the images of points n-1..0 and slot 2n a second image of point 0; destinations past
// slot 36 fall on slot 36. The point count n is taken within 0..36 first and the new count is 2n,
// at most 36.
void MirrorProfile(ModelStore& store, int profile, ProfileAxis axis);

// The point numbered MatchTarget takes the coordinates of the point numbered MatchSource.
void MatchProfilePoints(ModelStore& store, const ProfileEditParams& p);
// The last point of the current profile takes the coordinates of point 0; a profile without points
// is left alone.
void JoinProfileEnds(ModelStore& store, const ProfileEditParams& p);
// Every point of the point range becomes (0, 0, 0); when the range holds a point, the profile's
// PointCount and FirstPoint become 0.
void EraseProfilePoints(ModelStore& store, const ProfileEditParams& p);
// The next point drawn goes to slot 0 again: the PointCount becomes 0, the points stay.
void ResetDrawPosition(ModelStore& store, const ProfileEditParams& p);
// Z of every point of the point range becomes the elevation, whatever the drawing plane.
void SetProfileElevation(ModelStore& store, const ProfileEditParams& p);

// Commands over the profile range, profiles outside, points of the point range inside.
// Copies the edited profile's points into every profile of the range, then its PointCount and
// FirstPoint.
void CopyProfileToRange(ModelStore& store, const ProfileEditParams& p);
// "Reg X" and "Reg Z": X (or Z) of each point becomes its profile number x Spacing.
// "Reg Y": Y of each point becomes its point number x Spacing.
void SpaceProfileRange(ModelStore& store, const ProfileEditParams& p, ProfileAxis axis);
// Z of each point becomes its profile number x Multiplier.
void SetProgressiveElevation(ModelStore& store, const ProfileEditParams& p);
// MirrorProfile on every profile of the range (every point, the point range is not used).
void MirrorProfileRange(ModelStore& store, const ProfileEditParams& p, ProfileAxis axis);

// The guard of the commands that compute profile points from formulas: made before the command
// writes, it keeps the points of the profile written and the header of the profile whose counts the
// command may set. keep() afterwards leaves what was written when every coordinate the command
// changed is a finite number; otherwise it puts the points and the header back as they were and
// gives false, so that such a command changes nothing of the profile.
class FiniteProfileRun {
public:
    FiniteProfileRun(ModelStore& store, int profile, int headerProfile);
    bool keep();

private:
    ModelStore& store_;
    int profile_, headerProfile_;
    std::array<ProfilePoint, MaxProfilePoint + 1> points_;
    ProfileHeader header_;
};

// What the windows say when a formula's points would not all be finite.
std::string FormulaTooLargeMessage();

// Lays the point range of the edited profile on a straight line in the drawing plane: one
// coordinate at the pivot x, the plane's elevation coordinate at Elevation and the third at
// k x LineStep + pivot y (Front: x, y, z; Top: x, z, y; Side: y, x, z). "3d" and "Shaded" write no
// point. Reseeds the generator from the clock and draws two numbers a point that no coordinate
// takes. Then the current profile's PointCount becomes the range end. False, with nothing changed,
// when a point would not be finite.
bool FillPointRangeLine(ModelStore& store, const ProfileEditParams& p, Random& rng);

// A point count typed as text: the leading number rounded half to even and kept within 0..36, with
// the text the box is to show instead when the number was outside ("" when the text stays).
struct PointCountEntry {
    int16_t count = 0;
    std::string replacement;
};
PointCountEntry ReadPointCountText(const std::string& text);

// A coordinate as the point boxes show it after "Point #": rounded to 2 decimals, halves to even.
std::string RoundedCoordinateText(double value);

}  // namespace vx
