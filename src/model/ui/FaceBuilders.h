#pragma once
// The layered face builders as the sweep, mesh and profile windows run them: each reads its grid
// from the windows, writes the faces into the current part and resets the face-range selectors.
#include "model/LayeredFaces.h"

namespace vx {

// Rows of RevolveSections + 1 points, LayersLimit rows (the revolve window's selectors and its
// hidden seam switch).
void BuildLayeredFaces();
// The same over rows of `sections` + 1 points, the layer count, the seam switch and the step of the
// degenerate pair (RevolveSections) still from the revolve window.
void BuildLayeredFacesOver(int sections);
// Rows of the profiles of the More Edit of Profile window's face profile range ("Additive Faces"
// appends).
void BuildProfileRangeFaces();
// The builders of the commands that lay their points in rows of their own: `points` points of the
// current part in rows of `width` (WriteRowFaces). The extruded faces leave the face-range start
// where it stands and store the count after the selectors; the section faces close like the others.
void BuildExtrudedFaces(int points, int width);
void BuildSectionFaces(int points, int width);

// The View Options face-range selectors over `count` faces, the end at the count; with `startAtOne`
// the start at face 1 (0 for a part without faces, the lowest its selector admits).
void SetFaceRangeSelectors(int count, bool startAtOne);

}  // namespace vx
