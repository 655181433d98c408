#pragma once
// The cap builders of a layered part: the end caps (a fan over the first or the last ring) and the
// side caps (a fan over the first or the last point of every ring). A layered part holds `layers`
// rings of `sections` + 1 points, numbered from point 1 ring after ring: point s (1 .. sections + 1)
// of ring j is j (sections + 1) + s. The caps read no coordinates, only point numbers.
#include <vector>

#include "model/Store.h"

namespace vx {

enum class CapKind {
    EndcapBottom,  // "Create Endcap (bottom)": the fan from point 1 over ring 0
    EndcapTop,     // "Create Endcap (top)": the fan from the first point of ring layers - 1 over it
    SideCapStart,  // "Side Cap (start)": the fan from point 1 over the first point of rings 1 .. layers - 1
    SideCapEnd,  // "Side Cap (End)": the fan from the last point of ring 0 over the last point of the others
};

// One triangle, its corners in winding order.
struct FaceCorners {
    long long a = 0, b = 0, c = 0;
};

// The faces of a cap in the order they are appended. A side cap of fewer than three rings has none.
// The numbers are as computed: a top cap of no rings names points below 1.
std::vector<FaceCorners> CapFaces(CapKind kind, int sections, int layers);

// Appends the faces after the part's face count, each switched on (group, corner copies and texture
// corners of the records stay), raises the count by their number and sets minfaces to 1. Refused
// whole, with nothing changed, when a face would pass face 7700 or a corner lies outside the store's
// points 0..23000; returns false then.
bool AppendFaces(ModelStore& store, int part, const std::vector<FaceCorners>& faces);

}  // namespace vx
