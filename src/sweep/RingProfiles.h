#pragma once
// Ring sweeps into the profile grid: rings of points laid across a run of profiles, profile point J
// of profile I taking the point of layer J at section I, so that each section becomes one profile
// and each layer one profile point number. The radius is a petal sum that starts at 0 and is carried
// through the whole run (or, for the scaled ring, the current profile's x).
//
// A run writes as it goes: the first record outside the grid (or an overflow, or a power that has
// none) fails the running command there, and what was written before stays. Whether the view is
// redrawn after such a failure is the member's own (RedrawsAfterFailure).
#include "model/Store.h"
#include "sweep/GridLoops.h"
#include "sweep/Targets.h"

namespace vx {

// What a ring sweep reads of the revolve window, Precise Edit and View Options.
struct RingSweepParams : GridRanges {
    double degreesPerSection = 10;  // "Degrees Per Section" text
    int angle = 0;                  // the hidden "Angle " slider, in degrees as it stands
    bool matchEnds = false;         // "Match ends": section angles above 360 stay at 360
    int petalsX = 3, petalsY = 3;   // "Petals X Dir", "Petals Y Dir"
    double petalAmp = 0;            // "Petal Amp" text
    int petalMultX = 100;           // "Multiply Y" slider: factor of the x petal term
    int petalMultY = 100;           // "Multiply Z" slider: factor of the y petal term
    int ringScale = 100;            // "Multiply X" slider: the ring's scale times 10
    int moveX = 0, moveY = 0;       // the hidden "Move X" and "Move Y" sliders
    int revolveLayerStart = 0;      // the hidden layer range of the revolve window
    int revolveLayerEnd = 36;
    double pivotX = 0, pivotY = 0, pivotZ = 0;  // the EditPivot
    int currentProfile = 0;
};

enum class RingMember {
    Petal,         // both radii less their petal terms
    Growing,       // both radii plus their terms
    XOnly,         // the x radius less its term; the y radius stays 0
    Power,         // the x radius plus its term; the y radius plus a power of "Multiply Z"
    Layered,       // both radii plus their terms and a term per layer; the PointRange end at angle 0
    ZSpacingOnly,  // no ring, only the z step
};

// True for the members that redraw the view after a run that failed.
bool RedrawsAfterFailure(RingMember member);

// One run of a ring member over the grid. Fails where the run ends early.
void SweepRingProfiles(ModelStore& store, const RingSweepParams& p, RingMember member);

// The ring laid in the x-z plane about the y axis with the current profile's x as its radius, scaled
// by values read by control name from `source` ("HScroll17", "HScroll2", "HScroll16", "Check15",
// "HScroll10", "HScroll20", "Check14"); the first read without a source ends the run before anything
// is written. It never redraws after a failure.
void ScaledRingProfiles(ModelStore& store, const RingSweepParams& p, Target* source);

// "Reg Spa Z": Z of record (J, I) = J x zPerLayer for the layers first..last and profiles 0..sections.
void RegularZSpacing(ModelStore& store, long firstLayer, long lastLayer, long sections, double zPerLayer);

}  // namespace vx
