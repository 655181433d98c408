#pragma once
// The canyon strokes: the 36 segments joining the 37 point slots of one profile, placed by the
// view's pan, as the canyon sliders of the image editor draw them onto the foreground.
#include <array>

#include "model/Store.h"

namespace vx {

struct CanyonSegment {
    float x1, y1, x2, y2;
    bool finite() const;
};

// Segment k runs from (panX + X(k, j), panY + Z(k, j)) to the same of slot k + 1, for k = 0..35,
// whatever the profile's PointCount; each sum is formed in double precision and kept in single.
// A profile number outside the grid fails at the store's bounds check.
std::array<CanyonSegment, 36> CanyonSegments(const ModelStore& store, int j, int panX, int panY);

}  // namespace vx
