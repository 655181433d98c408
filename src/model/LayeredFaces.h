#pragma once
// The layered face builders: they turn points laid out as rows of equal length into triangles, two
// for every quad between neighbouring rows. They read no coordinates, only point numbers, so the
// caller lays the points out first. Each writer fills the faces and returns the face count it
// stands for; StoreBuiltFaceCount puts that count in the part's header.
#include "model/Store.h"

namespace vx {

// Rows of `sections` + 1 points, `layers` rows, numbered from point 1 row after row (the revolve's
// rings, the extrude's sections, the grid mesh's lines).
struct LayerGrid {
    int part = 0;
    int sections = 0;   // RevolveSections
    int layers = 0;     // LayersLimit
    bool seam = false;  // the hidden seam switch: the last step of a row closes its quad
    // The step of every row that gives the degenerate pair while the seam switch is off; -1 for the
    // row's last step. The face builder's hidden layered builder takes its row length from a box of
    // its own but keeps this step at the revolve's section count.
    int openStep = -1;
};

// Writes two faces for every step of every row; the last step of a row (or `openStep`) gives two
// degenerate faces (all three corners point 1) unless the seam switch is on. The count covers the faces
// between rows 0..layers-1 except the very last one: 2 (sections + 1) (layers - 1) - 1, kept within 0..7700.
int WriteLayeredFaces(ModelStore& store, const LayerGrid& grid);

// Profiles first..last copied into the part as rows, profile 0 first, each row as wide as the last
// profile of the range has points.
struct ProfileRangeRows {
    int part = 0;
    int first = 0;          // FaceProfileRange start
    int last = 0;           // FaceProfileRange end
    bool additive = false;  // AdditiveFaces: the new faces follow the part's existing faces
};

// The last two steps of each profile give degenerate faces. Returns the number of the last face
// written (with `additive` it includes the faces that were there), within 0..7700.
int WriteProfileRangeFaces(ModelStore& store, const ProfileRangeRows& rows);

// Rows of `width` points numbered from point 1 row after row, as many whole rows as `points` holds:
// every quad between consecutive rows gives two triangles, (k, k + 1, k + w) and
// (k + 1, k + w + 1, k + w), numbered from face 1 and switched on; no quad joins a row's last point
// to the next row's first. No face refers to a point above `points`; fewer than two rows give none.
// Writing stops before face 7700. Returns the number of faces written.
int WriteRowFaces(ModelStore& store, int part, int points, int width);

// maxfaces = count and minfaces 0: face 0 joins the part's face range. A count of 0 leaves the range
// empty (minfaces 1).
void StoreBuiltFaceCount(ModelStore& store, int part, int count);

}  // namespace vx
