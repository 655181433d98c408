/*
 * Appends the current profile to a draw list as projected segments and dots. The view mode is
 * settled first, and without a projection the list stays untouched. The pen is set before the
 * profile number is checked, so a result can be both drawn and cut short.
 */
#include "sweep/ProfileOverlay.h"

#include "model/Store.h"

namespace vx {

std::optional<Projection> WireframeProjection(ViewMode mode) {
    switch (mode) {
        case ViewMode::Pseudo3D:
            return Projection::Pseudo3D;
        case ViewMode::Front:
            return Projection::Front;
        case ViewMode::Top:
            return Projection::Top;
        case ViewMode::Side:
            return Projection::Side;
        default:
            return std::nullopt;
    }
}

ProfileOverlayResult DrawProfileOverlay(const ModelStore& store, const ViewParams& params, DrawList& out) {
    ProfileOverlayResult result;
    const std::optional<Projection> projection = WireframeProjection(params.viewMode);
    if (!projection) return result;
    result.drawn = true;
    out.setColour(ProfileOverlayColour);
    out.setWidth(1);
    const int cp = params.CurrentProfile;
    if (!ModelStore::validProfile(cp)) {
        result.cutShort = true;
        return result;
    }
    const double h = params.ViewPanX, v = params.ViewPanY;
    // The pan is added after projecting, so it shifts the picture in view coordinates whatever the
    // projection.
    auto at = [&](int k) {
        const ProfilePoint& p = store.profilePoint(k, cp);
        const ProjectedPoint q = Project(*projection, p.X, p.Y, p.Z);
        return ProjectedPoint{q.u + h, q.v + v};
    };
    const int n = store.profileHeader(cp).PointCount;
    for (int k = 0; k <= n - 2; ++k) {
        // Checking k + 1 is enough, since k is 0 or passed in the round before. A PointCount of 40
        // stops at k = 36, after 36 segments.
        if (!ModelStore::validProfilePoint(k + 1)) {
            result.cutShort = true;
            break;
        }
        const ProjectedPoint a = at(k), b = at(k + 1);
        out.line(a.u, a.v, b.u, b.v);
        out.setWidth(ProfileOverlayDotWidth);
        out.dot(a.u, a.v);
        // Back to 1 for the next line, which also leaves the pen at width 1 after the loop.
        out.setWidth(1);
    }
    return result;
}

}  // namespace vx
