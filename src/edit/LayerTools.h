#pragma once
// Tools that treat a part as a stack of layers of PointsPerLayer consecutive point numbers (layer k,
// counted from 1, holds the numbers (k - 1) n + 1 to k n), and the smaller range helpers of
// Precise Edit. Plain functions over the store; the windows read their controls into the arguments.
#include "model/Store.h"

namespace vx {

// The PointRange that a LayerRange covers, counted from layer 0: the start L1 n + 1, the end L2 n.
// The products are plain integers; the window refuses those its sliders cannot hold.
long LayerRangeFirstPoint(long layer, long pointsPerLayer);
long LayerRangeLastPoint(long layer, long pointsPerLayer);

// A hidden range stepper: value lowered (direction < 0) or raised by largeChange; below 1 it becomes 1,
// above max it becomes max.
int StepRangeValue(int value, int largeChange, int max, int direction);

enum class JoinDirection {
    FirstFromLast,  // "F = L": the first point of each layer takes the last point's coordinates
    LastFromFirst,  // "L = F": the last point takes the first's
};

// For layers 1 to 36, whatever the part's real layer count, copies the coordinates (only x, y and z)
// between the first and last point of each layer of n points. A layer reaching past the store's last
// point ends the run. n below 1 does nothing.
void JoinLayerEnds(ModelStore& store, int part, int n, JoinDirection direction);

// Lays the layers layerStart..layerEnd (at most layer 35, since each also reads the next profile point)
// along profile `profile`: each layer of n points, starting at point 1, is moved so that its first
// point lands on profile point k, then turned about the vertical line through that profile point by the
// direction of the segment before it (0 for the first). Points past the store's end are not touched.
void SweepLayersAlongProfile(ModelStore& store, int part, int profile, int layerStart, int layerEnd, int n);

// ---- Procedures that address the profile grid as (layer j, point i): the record is profile point j of
// profile i, and the selection tested is PointSelection(j, i) (the layer number standing for the part
// slot). They stop at the first j or i outside 0..3 (j) and 0..36 (i) and report whether they ran
// to their end.

// A selected record's coordinate on the axis grows by delta, for j in jFrom..jTo and i in iFrom..iTo.
bool MoveProfileRecords(ModelStore& store, int axis, int jFrom, int jTo, int iFrom, int iTo, double delta);

// A selected record's coordinate on the axis grows by its distance from the pivot (in x and y for the z
// axis, in x, y and z for the others) plus 1, divided by `divisor`, negated for the right button. A
// divisor of 0 changes nothing and reports false.
bool ShiftByPivotDistance(ModelStore& store, int axis, int jFrom, int jTo, int iFrom, int iTo, double px,
                          double py, double pz, double divisor, int button);

// PointSelection(j, i) becomes 1 (left button) or 0 (right button) for slots j in jFrom..jTo and points
// i in iFrom..iTo; it stops at the first slot or point outside the store.
bool SelectByLayers(ModelStore& store, int jFrom, int jTo, int iFrom, int iTo, int button);

}  // namespace vx
