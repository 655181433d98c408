#pragma once
// Keeps the range selectors of the windows in step with the current part.
#include <vector>

#include "model/Refresh.h"
#include "model/ui/SelectorCascade.h"

namespace vx {

// Refreshes the corner cache of the current part and rewrites the counts text.
void RefreshFaceCorners();
// Writes the current part's counts text ("faces F points P") into View Options.
void ShowPartCounts();

// How the Face Info/Edit point selector's maximum follows a part without points.
enum class EmptyPointMax { Zero, RaisedToOne };

// The steps of RefreshPartCounters, maxima before values: the face range (start maximum, end maximum,
// end value), the Face Info/Edit point selector (maximum, `selectedVertex`, its box) and face selector
// (maximum, 1, its box), Edit Geometry's face-range mirrors after the face-range end's maximum, the
// point range end (maximum, value), and last the counts text.
std::vector<SelectorStep> PartCounterSteps(CascadeValue selectedVertex, EmptyPointMax emptyMax);

// Sets the face and point range selectors of every window to the current part's counts (after a part
// was loaded or replaced); the Face Info/Edit point selector takes `selectedVertex` (Zero or One).
void RefreshPartCounters(CascadeValue selectedVertex = CascadeValue::Zero,
                         EmptyPointMax emptyMax = EmptyPointMax::RaisedToOne);
// Sets the Face Info/Edit point and face selectors to the current part's counts, both at 1
// (clamped into their ranges).
void SyncFaceEditSliders();
// After the current part's faces were rebuilt (disjoin, subdivide, group extraction): the face range
// runs 1..faces (its start at 1 also when the part has no face), the point range end stands at the
// point count and the start's limit follows it, and Edit Geometry's face-range mirrors follow the
// face-range end, which reselects the corners of the faces in the range.
void FollowRebuiltCounts(int faces, int points);

}  // namespace vx
