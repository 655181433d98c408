#pragma once
// What the profile-grid procedures share: the ranges they read of the revolve window and Precise
// Edit, and their counted loops, a counter from `first` towards `last` in steps of `step`, the bounds
// taken once when the loop starts.
#include "core/Errors.h"

namespace vx {

struct GridRanges {
    int layerStart = 0, layerEnd = 36;  // Precise Edit LayerRange: the layers (profile points)
    int pointStart = 0, pointEnd = 0;   // Precise Edit PointRange: the sections (profiles)
    int sectionStep = 1;                // "Profile #": the step between sections
    int sections = 31;                  // "Sections"
    bool regularZ = false;              // "Reg Spa Z"
    double zPerLayer = 0;               // the hidden "Move Z" text: height per layer
};

// Runs fn(i) for i = first, first + step, ... while i has not passed last (upwards for a positive
// step, downwards for a negative one). A step of 0 never moves the counter, so a loop that would be
// entered with it could never end: it fails the running command there instead.
template <class Fn>
void ForStep(long first, long last, long step, Fn&& fn) {
    if (step == 0) {
        if (first <= last) fail(ErrInvalidCall, "A step of 0 never ends the loop");
        return;
    }
    if (step > 0)
        for (long i = first; i <= last; i += step) fn(i);
    else
        for (long i = first; i >= last; i += step) fn(i);
}

}  // namespace vx
