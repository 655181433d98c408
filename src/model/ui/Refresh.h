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

}  // namespace vx
