/*
 * Draws a profile as a line strip into the height image, with width and gray both worked out from
 * one bar value.
 */
#include "effects/ProfileStrokes.h"

#include <algorithm>

namespace vx {

int StrokeWidth(const ProfileStroke& s) { return s.widthAdded + s.value + 1; }

int StrokeGray(const ProfileStroke& s) {
    // Value 200 with 30 added gives 170, or 85 dark to light.
    const int g = s.darkToLight ? 255 - (s.value - s.grayAdded) : s.value - s.grayAdded;
    return std::clamp(g, 0, 255);
}

void FollowProfileStroke(PictureCanvas& image, const ModelStore& store, int profile, const ProfileStroke& s) {
    image.setDrawWidth(StrokeWidth(s));
    const int g = StrokeGray(s);
    image.setForeColor(g + 256 * g + 65536 * g);
    // Width and colour are already set here, so they change even for an invalid profile.
    if (!ModelStore::validProfile(profile)) return;
    const int n = std::min<int>(store.profileHeader(profile).PointCount, MaxProfilePoint + 1);
    PictureCanvas::Batch batch(image);
    for (int i = 0; i + 1 < n; ++i) {
        const ProfilePoint& a = store.profilePoint(i, profile);
        const ProfilePoint& b = store.profilePoint(i + 1, profile);
        image.Line(s.panX + a.X, -(a.Y + s.panY), s.panX + b.X, -(b.Y + s.panY));
    }
}

}  // namespace vx
