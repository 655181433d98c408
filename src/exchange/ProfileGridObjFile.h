#pragma once
// The profile grid as OBJ-like text: for each pair of neighbouring profile points (layers) and
// neighbouring profiles inside the given ranges, the two triangles of the quad between them, every
// vertex written again for each triangle ("v x -z y"), each triangle closed by a relative face line.
#include <string>

#include "core/FileRules.h"
#include "model/Store.h"

namespace vx {

struct GridSpan {
    int first = 0, last = -1;
};

enum class GridObjLayout {
    Triangles,          // group line per layer, "f -3 -2 -1" after each triangle
    ReversedTriangles,  // the same with "f -1 -2 -3"
    VerticesOnly,       // no group or face lines; profiles run to the range end itself
};

struct GridObjSettings {
    GridSpan layers;  // profile points L (LayerRange)
    GridSpan points;  // profiles P (PointRange)
    GridObjLayout layout = GridObjLayout::Triangles;
    bool groups = true;  // "g layer" lines (not in VerticesOnly)
};

// Cells that would leave the grid (an index below 0 or a neighbour above 36) are skipped.
void WriteProfileGridObj(const ModelStore& store, const GridObjSettings& settings, TextWriter& out);

// One cap written after the quads: v(L, P) for each profile P strictly inside the point range, then
// "f -1 -2 ... -n" naming those n vertices (-1 the last one written). A cap without a vertex (no
// profile inside the range, or a row outside the grid) writes no line.
void WriteProfileGridCap(const ModelStore& store, int layer, GridSpan points, TextWriter& out);

}  // namespace vx
