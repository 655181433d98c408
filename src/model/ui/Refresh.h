#pragma once
// Keeps the range selectors of the windows in step with the current part.
#include "model/Refresh.h"

namespace vx {

// Refreshes the corner cache of the current part and rewrites the counts text.
void RefreshFaceCorners();
// Sets the face and point range selectors of every window to the current part's counts.
void RefreshPartCounters();
// Sets the Face Info/Edit point and face selectors to the current part's counts, both at 1
// (clamped into their ranges).
void SyncFaceEditSliders();
// After the current part's faces were rebuilt (disjoin, subdivide, group extraction): the face range
// runs 1..faces (its start at 1 also when the part has no face), the point range end stands at the
// point count and the start's limit follows it, and Edit Geometry's face-range mirrors follow the
// face-range end, which reselects the corners of the faces in the range.
void FollowRebuiltCounts(int faces, int points);

}  // namespace vx
