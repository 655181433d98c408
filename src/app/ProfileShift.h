#pragma once
// The main frame's profile shift: copies profile points between profiles of the profile grid over the
// Precise Edit ranges.
#include "model/Store.h"

namespace vx {

struct ProfileShift {
    double layerStart = 0, layerEnd = 0;  // profile point indices (the Precise Edit layer range)
    double pointStart = 0, pointEnd = 0;  // profile numbers (the Precise Edit point range)
    int step = 1;                         // the step between profile numbers
    int part = 0;                         // the Precise Edit part: the source is profile + 65 x part
};

// For each profile point index k from layerStart to layerEnd and each profile j from pointStart to
// pointEnd by step, copies x, y and z of point k of profile j + 65 x part into point k of profile j.
// Counters run as the program's loops do (from the start while not past the end, indices rounded
// half to even); only records inside the grid take part, so a source beyond profile 36 is left out.
// A step below 1 or a bound that is not finite walks nothing. Returns the number of records copied.
int ShiftProfiles(ModelStore& store, const ProfileShift& shift);

}  // namespace vx
