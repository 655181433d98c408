#pragma once
// The face and group tools of the Edit Geometry window: faces switched on and off by their selected
// corners or their group, and group numbers given by the selection or the face range. The group
// extraction ("Get group") is a rebuild through the 3DFACE layout (exchange/FaceRoundTrips.h).
#include "edit/SelectionTools.h"

namespace vx {

// Faces of the FaceRange that are wholly selected: on for the left button, off for the right; any
// other button changes nothing.
void SetFacesBySelectedPoints(ModelStore& store, const GeometryToolParams& p, int button);

// Faces 1..maxfaces of the EditGroupNumber: on for the left button, off for the right.
void SetFacesBySubGroup(ModelStore& store, const GeometryToolParams& p, int button);

// Faces 1..maxfaces that are wholly selected, on or off, take the EditGroupNumber.
void SetGroupFromSelection(ModelStore& store, const GeometryToolParams& p);

// Faces of the FaceRange take the EditGroupNumber.
void SetGroupByFaceRange(ModelStore& store, const GeometryToolParams& p);

}  // namespace vx
