#pragma once
// The profile generators of the Profile Formulas window: sine, parabola and circle profiles over a
// range of profile points, the window's hidden generators, and the profile and range procedures it
// carries without a control. Each works on the profile grid alone and takes what it needs from a
// parameter record that the window fills from its controls when the command starts; the redraw and
// the switch to the profile drawing mode that some of them need are the window's.
#include <cstdint>

#include "model/Store.h"
#include "profile/ProfilePoints.h"

namespace vx {

class Random;

// What the window's controls hold when "Sine", "Parab" or "Circle" runs. Values marked "box" are the
// leading numbers of the text boxes, the others the sliders' values.
struct FormulaParams {
    int Profile = 0;                  // "Prof#": the profile whose points are written
    int CurrentProfile = 0;           // View Options: the profile whose PointCount is set
    int16_t PointCount = 36;          // "Layers (max pts#)" box, kept within 0..36
    int LastCirclePoint = 36;         // "Layers (max pts#)": the Circle's last point
    int RangeStart = 0;               // "Pts Range" start: the first point
    int RangeEnd = 36;                // "Pts Range" end: the last point of the Sine and the Parabola
    double Elevation = 300;           // "Elev (Y)"
    int RandomX = 0;                  // "Rnd Amnt X": each point's x gains a whole number 0..RandomX-1
    int RandomY = 0;                  // "Rnd Amnt y": the same on z
    double XSpacing = 10;             // "X spacing" box
    double ZSpacing = 0;              // "Z spacing" box
    double XDecay = 0;                // "X decay" box
    double YDecay = 0;                // "Y decay" box
    double ZDecay = 0;                // "Z decay" box
    double AngleDecay = 0;            // "Angle Decay" box
    double Degrees = 360.0 / 35;      // "Deg" box
    double XStart = 0;                // "X-- Start Position" box
    double XInterval = 2;             // "X Interval" box
    double ZStart = 0;                // "Z-Start Pos" box
    double ZInterval = 2;             // "Z-Interval" box
    double Amplitude = 50;            // "Ampl" box
    double Power = 2;                 // "Pwr" box
    double PowerDecay = 0;            // "Pwr Decay" box
    double ParabolaAmplitude = 0.36;  // "Parabula Ampl" box
    double RadiusX = 100;             // "Radius X" box
    double RadiusZ = 100;             // "Radius Z" box
    bool Additive = false;            // "Additive Effects": add to the stored coordinates, keep Y
    double PivotX = 0;                // EditPivot x
    double PivotZ = 0;                // EditPivot z
};

// The three generators. Each sets the CurrentProfile's PointCount, reseeds the generator from its
// clock and writes profile Profile's points from RangeStart on: the x counter starts at XStart and
// grows by XInterval, the z counter likewise, every point's z gains ZSpacing x the z counter, and
// Y becomes the elevation decreased by YDecay once more for every point (first point included)
// unless the effects are additive. Each point draws its x, then its z random amount.
//
// Every generator here, the hidden ones too, returns false and changes nothing of the profile (its
// points, or the count the frame sets) when one of the points it would write is not a finite number:
// a decay or a power can carry a formula past the range of the numbers.
//
// Sine, up to RangeEnd: X = x counter x spacing + pivot z, Z = amplitude x sin(k x degrees) + pivot x
// (the pivot's axes crossed), amplitude, spacing and degrees decaying by ZDecay, XDecay and
// AngleDecay from point to point. With additive effects Z is added, X still replaced.
bool SineProfile(ModelStore& store, const FormulaParams& p, Random& rng);
// Parabola, up to RangeEnd: X = spacing x counter + pivot x, Z = amplitude x h + pivot z, where h is
// the counter squared while it is negative and the counter to the power |Power| (decayed by
// PowerDecay, never below 0) otherwise. With additive effects Z is added, X still replaced.
bool ParabolaProfile(ModelStore& store, const FormulaParams& p, Random& rng);
// Circle, up to LastCirclePoint: the angle starts at 0 on every run and steps by Degrees less a
// growing angle decay; X = radius x cos + pivot x + XSpacing x counter, Z = radius z x sin + pivot z,
// the radii decaying by XDecay and ZDecay. With additive effects X and Z are added.
bool CircleProfile(ModelStore& store, const FormulaParams& p, Random& rng);

// What the window holds when one of its hidden generators runs.
struct HiddenFormulaParams {
    int Profile = 0;     // "Prof#"
    int RangeStart = 0;  // "Pts Range"
    int RangeEnd = 36;
    // The hidden boxes
    double WaveAmplitude = 0.02;  // "amplitute"
    double Frequency = 1;         // "freq"
    double AddToX = 10;           // "add to x"
    double AddToY = 20;           // "add to y"
    double Spacing = 2;           // "spacing"
    double Affect = 1;            // "affect"
    double LayerLimit = 0;        // "Layer Limit"
    // Sliders of the visible frames
    int Elevation = 300;         // "Elev (Y)"
    int XSpacing = 10;           // "X spacing"
    int ZDecay = 0;              // "Z decay"
    int ParabolaAmplitude = 36;  // "Parabula Ampl"
    // Boxes of the visible frames
    double AmplitudeText = 50;            // "Ampl"
    double AngleDecayText = 0;            // "Angle Decay"
    double XSpacingText = 10;             // "X spacing"
    double ZSpacingText = 0;              // "Z spacing"
    double XIntervalText = 2;             // "X Interval"
    double ZStartText = 0;                // "Z-Start Pos"
    double ZIntervalText = 2;             // "Z-Interval"
    double PowerDecayText = 0;            // "Pwr Decay"
    double RandomXText = 0;               // "Rnd Amnt X"
    double RandomYText = 0;               // "Rnd Amnt y"
    double ParabolaAmplitudeText = 0.36;  // "Parabula Ampl"
    double PivotX = 0;                    // EditPivot x
    double PivotY = 0;                    // EditPivot y
};

// The hidden sines write points RangeStart..RangeEnd of Profile with w x k in radians:
//   "sin wave"   (a sin wk + ax, sk + ay, sk + ay)
//   "sin wave2"  (sk + ax, a sin wk + ay, a sin wk + ay)
//   "sin wave 3" (sk + ax, a sin wk + ay, a sin wk + ay + sin(f wk) + ay)
enum class HiddenSine { Wave, Wave2, Wave3 };
bool HiddenSineProfile(ModelStore& store, const HiddenFormulaParams& p, HiddenSine form);
// "funnel": (LayerLimit k^2 + ZDecay, XSpacing k + ParabolaAmplitude, the same), sliders unboxed.
bool FunnelProfile(ModelStore& store, const HiddenFormulaParams& p);
// "Parabula2": (ParabolaAmplitudeText k^2 + pivot x, Elevation, XSpacing k + pivot y).
bool Parabola2Profile(ModelStore& store, const HiddenFormulaParams& p);
// "Sine X ": Y = Z = "Angle Decay" + amplitude x sin(angle step x k) + the "Rnd Amnt X" draw +
// pivot y and X = (k - "Pwr Decay") x x step + the "Rnd Amnt y" draw + pivot x, where the
// amplitude, the x step and the angle step (from "Ampl", "X spacing" and "Z-Interval") fall by
// "Z-Start Pos", "X Interval" and "Z spacing" at every point (the angle taken before its fall, the
// others after). Each point draws its "Rnd Amnt X" number first.
bool SineXProfile(ModelStore& store, const HiddenFormulaParams& p, Random& rng);
// "Reg space X": (AddToY k + pivot x, pivot y, pivot y); draws two numbers a point that no
// coordinate takes.
bool RegularSpaceXProfile(ModelStore& store, const HiddenFormulaParams& p, Random& rng);

// Procedures that no control reaches. They take the Edit Profile record: EditedProfile is the
// source profile, the point range the points, the profile range the profiles (from the "Angle
// Decay" to the "Pwr Decay" slider), which may leave the grid: the procedure then fails at the first
// profile outside it, keeping what it wrote before.

// Profile points 0..pointsPerLayer of the edited profile take the part's points from
// layer x pointsPerLayer + 1 on, mapped by the drawing plane: Front (X, Z, Y), Top (X, Y, Z),
// Side (Y, Z, X) of the part's point; "3d" and "Shaded" write nothing.
void CopyPartLayerToProfile(ModelStore& store, const ProfileEditParams& p, int part, int pointsPerLayer,
                            int layer);
// Front: Y and X of each point of the range become the elevation; Top: Z does; other planes nothing.
void SetPlaneElevation(ModelStore& store, const ProfileEditParams& p);
// Every point of the range of every profile of the range becomes (0, 0, 0) and that profile's
// PointCount and FirstPoint 0; then the CurrentProfile's PointCount becomes 0.
void EraseProfileRange(ModelStore& store, const ProfileEditParams& p);
// One coordinate of each point of the range of every profile of the range becomes minus the same
// coordinate of the edited profile's point.
void MirroredCopyToRange(ModelStore& store, const ProfileEditParams& p, ProfileAxis axis);
// Copies whose amount lies in a text box that the window does not have. The spacing copies set one
// coordinate of the points of the range (X in profile xProfile, Y and Z in each profile of the
// range) to the profile number times that amount; the point entries set one coordinate of one
// point. Each fails at its first read of the missing box, before it changes anything; a spacing
// copy whose loops are empty returns having done nothing.
void SpaceRangeByMissingAmount(ModelStore& store, const ProfileEditParams& p, ProfileAxis axis, int xProfile);
void EnterPointFromMissingBox(ModelStore& store, const ProfileEditParams& p, ProfileAxis axis, int point);

// "Deg" after a "Layers (max pts#)" change: 360 / (layers - 1); false for 1 layer, which has none.
bool DegreesForLayers(int layers, double& degrees);

}  // namespace vx
