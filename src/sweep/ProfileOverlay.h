#pragma once
// The current profile drawn over the view picture in the projection of the wireframe view mode:
// red lines joining its points and a thick red dot on every point but the last.
#include <optional>

#include "view/DrawList.h"
#include "view/Renderers.h"
#include "view/ViewParams.h"

namespace vx {

class ModelStore;

constexpr int ProfileOverlayColour = Rgb(220, 0, 0);
constexpr int ProfileOverlayDotWidth = 6;

// The projection of the wireframe view modes that drawings over the view use: "View 3D", "Front
// View", "Top View" and "Side View"; none for the other modes.
std::optional<Projection> WireframeProjection(ViewMode mode);

struct ProfileOverlayResult {
    bool drawn = false;     // the view mode is one the overlay draws in (the list holds its pen)
    bool cutShort = false;  // a point beyond the grid ended the drawing; what came before it stays
};

// Appends the overlay of the params' CurrentProfile to the list in the modes "View 3D", "Front
// View", "Top View" and "Side View" (their projections plus the ViewPan): the pen becomes colour
// 220, width 1; then for each point k but the last a line from k to k + 1 at width 1 and a dot on
// k at width 6. In every other mode nothing is appended and the pen stays.
ProfileOverlayResult DrawProfileOverlay(const ModelStore& store, const ViewParams& params, DrawList& out);

}  // namespace vx
