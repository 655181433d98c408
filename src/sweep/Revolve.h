#pragma once
// The lathe of "Revolve Profile": profile point L of a profile becomes ring L of the part, its x the
// ring's radius and its z the ring's height, one ring point per section index. Petal terms modulate
// the two radii, the spiral term shifts the points sideways, the corkscrew term lifts them along the
// ring, and the profile's general multipliers, turns and moves place every point about the pivot.
//
// The sweep only computes: it returns the points to write (and the "Reg Spa Z" heights), or refuses
// the whole run when a value leaves its range, so that a failed revolve leaves the part as it was.
#include <cstdint>
#include <vector>

#include "model/Store.h"

namespace vx {

// What one revolve reads from its window and from Precise Edit, taken once before it sweeps.
struct RevolveSettings {
    double layerStart = 0, layerEnd = 0;    // the rings swept (rounded, halves to even)
    double pointStart = 0, pointEnd = 0;    // the section indices of each ring (rounded the same way)
    int windowStart = 0, windowEnd = 0;     // RevolveLayerWindow: the rings that are recomputed
    bool regularZ = false;                  // "Reg Spa Z"
    int regularZAmount = 0;                 // its height per layer h
    double degreesPerSection = 0;           // d
    double increment = 0;                   // q, added to the section counter per point
    double spiralScale = 0;                 // k
    double corkscrewScale = 0;              // c0, added to the lift per point
    double petalAmp = 0;                    // a
    int petalsX = 0, petalsY = 0;           // nx, ny
    double petalMultX = 0, petalMultY = 0;  // mx ("Multiply Y") and my ("Multiply Z")
    double pivotX = 0, pivotY = 0, pivotZ = 0;
};

struct SweptPoint {
    int number = 0;
    double X = 0, Y = 0, Z = 0;
};

// "Reg Spa Z": the new height of one profile point of the swept profile.
struct ProfileHeight {
    int point = 0;
    double Z = 0;
};

struct RevolveSweep {
    bool refused = false;                // a value left its range: nothing is to be written
    std::vector<SweptPoint> points;      // the points of the rings inside the window, in ring order
    std::vector<ProfileHeight> heights;  // one per ring swept while "Reg Spa Z" is on
    int16_t layerCount = 0;              // the layer end as given, before it is limited to 35
};

// Sweeps the rings layerStart .. layerEnd + 1 (a layer end of 36 or more counts as 35). Point numbers
// run from 1 in ring order over every ring swept; only rings inside the window get points. The y
// radius is a 16-bit whole number rounded at every update, the x radius a running sum of the petal
// terms; the general turns are reflecting turns about the pivot and z is negated last, so that the
// default general settings leave a ring point where the lathe put it. Refuses when the y radius or a
// rounded profile x leaves 16 bits, a coordinate is not finite, or a number lies outside the stores.
RevolveSweep SweepRevolveRings(const ModelStore& store, int profile, const RevolveSettings& settings);

// Writes a sweep that was not refused: the part's points per layer less one (`sections`), point 0
// off, the layer count, the ring points, and the heights into the profile.
void ApplyRevolveSweep(ModelStore& store, int part, int profile, int sections, const RevolveSweep& sweep);

// The point count of a revolved part: `layers` + 1 rings of `sections` + 1 points.
int RevolvedPointCount(int sections, int layers);

// Every profile point whose z lies above `level` is lowered to it.
void ClampProfileHeights(ModelStore& store, double level);

}  // namespace vx
