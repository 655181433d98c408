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

// Start counters of the two builders that no control reaches: the first triangle starts from
// (1, 2, c1), the second from (2, c2, c3).
struct StartCorners {
    int c1 = 0, c2 = 0, c3 = 0;
};

// One step per layer, every face written ends degenerate. The count is the first triangle's third
// counter after the loop (c1 + layers when nothing stops it), within 0..7700.
int WriteExtrudedFaces(ModelStore& store, int part, int layers, const StartCorners& start);
// A single step: faces 1 and 2, both degenerate; the count is c1 + 1, within 0..7700.
int WriteSectionFaces(ModelStore& store, int part, const StartCorners& start);

// minfaces 0 and maxfaces = count: with minfaces 0 face 0 joins the part's face range.
void StoreBuiltFaceCount(ModelStore& store, int part, int count);

}  // namespace vx
