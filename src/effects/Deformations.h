#pragma once
// The deformations of the Special Effects window, as plain functions over the store:
//  - Flatten (ClampToLevel) and Roughen (JitterPoints) walk the PointRange typed into Precise Edit
//    with its point step, as LoadPreciseEditSettings left them in EditParams;
//  - the profile sweeps (Bulge, the Add/Sub and Mult dents, the current-profile bulge and the two
//    level copies) and the snap to the current profile walk the PointRange sliders with step 1, once
//    for every profile point but the last of each profile they take;
//  - PickEveryNth turns every Nth point of a part on or off; AngularCutoff cuts a part back to a
//    sloped line right of the pivot.
// Every operation that moves points works on a copy of its range and writes it back only when no
// coordinate became infinite or undefined; such an operation reports false and changes nothing.
// None refreshes or redraws: the window that runs one does that.
#include "core/Random.h"
#include "edit/PointTransforms.h"
#include "model/EditParams.h"
#include "model/Store.h"

namespace vx {

// The point numbers of a range typed as text: each rounded to a whole number (halves to even) and
// held inside the store's points 0..23000, so no walk reaches past the store, whatever was typed.
PointWalk TypedPointWalk(int part, double first, double last);

// Which side of the level Flatten cuts: coordinates at or below it, or at or above it.
enum class LevelSide { Below, Above };

// For the points PointStart..PointEnd of `part` in steps of Step: a selected point whose coordinate on
// the axis lies at or beyond ClampLevel is set onto it; then every visited point at or beyond the level
// is selected (unselected ones keep their coordinates).
void ClampToLevel(ModelStore& store, int part, const EditParams& e, Axis axis, LevelSide side);

// For the points PointStart..PointEnd of `part` in steps of Step, selected or not: x, y and z grow by
// Int(r x JitterAmountX), Int(r x JitterAmountY) and Int(r x JitterAmountZ), with three fresh draws r of
// the generator (single precision) per point, in that order. The generator is never reseeded.
bool JitterPoints(ModelStore& store, int part, const EditParams& e, Random& rng);

// The rules of the profile sweep.
enum class SweepRule {
    Bulge,   // selected points closer than the reach: scaled about the profile point by `amount`
    AddSub,  // every point within the reach: `amount` added
    Mult,    // every point within the reach: scaled about the origin by `amount`
    CopyY,   // every point within the reach: y set to the profile point's y (axes not read)
    CopyZ,   // every point within the reach: z set to the profile point's z (axes not read)
};

struct ProfileSweep {
    SweepRule rule = SweepRule::Bulge;
    int firstProfile = 0, lastProfile = -1;  // profiles taken, in order; none when first > last
    int firstPoint = 1, lastPoint = 0;       // the PointRange, held inside the store
    double reach = 0;
    bool axes[3] = {false, false, true};  // x, y, z switched on
    double amount = 0;                    // the factor or the step of the rule
};

// For each profile j of the range, each of its points k = 0 .. PointCount - 2 (the count held in
// 0..36) at R, and each point i of the PointRange: when the distance d from R to the point as it
// stands now is within the reach (d < reach for Bulge, d <= reach for the others), the rule changes
// the switched-on axes of the point, x before y before z.
bool SweepProfiles(ModelStore& store, int part, const ProfileSweep& sweep);

// "=": for each point of `profile` but the last, each selected point of the PointRange within the
// axis' distance of it takes the profile point's coordinate on each switched-on axis (all three
// measured before any changes).
struct ProfileSnap {
    int profile = 0;
    int firstPoint = 1, lastPoint = 0;
    bool axes[3] = {false, false, true};
    double reach[3] = {50, 50, 50};
};
bool SnapToProfile(ModelStore& store, int part, const ProfileSnap& snap);

// Turns the points 1, 1 + step, 1 + 2 step, ... up to the part's point count on (PointSelection 1) or
// off (0). A step below 1 counts as 1.
void PickEveryNth(ModelStore& store, int part, int step, bool on);

// For L = pivotX, pivotX + 1, ... pivotX + 200 and every point of the range: a point with x >= L and
// y <= pivotY + L x slope gets x = L. Points left of the pivot never change.
bool AngularCutoff(ModelStore& store, int part, int firstPoint, int lastPoint, double pivotX, double pivotY,
                   double slope);

}  // namespace vx
