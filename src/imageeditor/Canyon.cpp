/*
 * Turns one profile's points into line segments in picture coordinates, with the profile's Z as
 * the vertical one.
 */
#include "imageeditor/Canyon.h"

#include <cmath>

namespace vx {

bool CanyonSegment::finite() const {
    // One infinite or NaN coordinate is enough to make the whole segment not finite.
    return std::isfinite(x1) && std::isfinite(y1) && std::isfinite(x2) && std::isfinite(y2);
}

std::array<CanyonSegment, 36> CanyonSegments(const ModelStore& store, int j, int panX, int panY) {
    std::array<CanyonSegment, 36> segments{};
    for (int k = 0; k < 36; ++k) {
        const ProfilePoint& a = store.profilePoint(k, j);
        const ProfilePoint& b = store.profilePoint(k + 1, j);
        segments[k] = {static_cast<float>(panX + a.X), static_cast<float>(panY + a.Z),
                       static_cast<float>(panX + b.X), static_cast<float>(panY + b.Z)};
    }
    return segments;
}

}  // namespace vx
