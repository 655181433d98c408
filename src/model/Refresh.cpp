/*
 * Recomputes values derived from the store and splits packed colours. The corner cache is a copy
 * of point positions, so it goes stale when points move or corners change and has to be refreshed
 * afterwards. The colour functions are plain arithmetic, and ColorToGray builds on
 * SplitPixelColour.
 */
#include "model/Refresh.h"

#include <cmath>

namespace vx {

std::string PartCountsText(const ModelStore& store, int part) {
    const PartHeader& h = store.header(part);
    return "faces " + std::to_string(h.maxfaces) + " points " + std::to_string(h.maxpoints);
}

bool RefreshFaceCorner(ModelStore& store, int part, int f) {
    if (!ModelStore::validFace(f)) return false;
    FaceRecord& r = store.face(part, f);
    const int32_t corners[3] = {r.corner1pt, r.corner2pt, r.corner3pt};
    // All three corners are tested before the first write, so a rejected face keeps its old cache
    // whole.
    for (int32_t c : corners)
        if (!ModelStore::validPoint(c)) return false;
    for (int i = 0; i < 3; ++i) {
        const PointRecord& p = store.point(part, corners[i]);
        r.CornerCoords[i * 3 + 0] = p.X;
        r.CornerCoords[i * 3 + 1] = p.Y;
        r.CornerCoords[i * 3 + 2] = p.Z;
    }
    return true;
}

void RefreshFaceCornersOf(ModelStore& store, int part) {
    const PartHeader& h = store.header(part);
    const int first = h.minfaces, last = h.maxfaces;
    for (int f = first; f <= last; ++f) RefreshFaceCorner(store, part, f);
}

ColourParts SplitColour(int32_t c) {
    const double v = c;
    ColourParts parts;
    // Rounding down before the mask also handles negatives: 66051 gives blue 1, green 258 & 255 =
    // 2 and red 3, while -1 gives 255 three times.
    parts.blue = static_cast<int16_t>(static_cast<long long>(std::floor(v / 65536.0)) & 255);
    parts.red = static_cast<int16_t>(c & 255);
    parts.green = static_cast<int16_t>(static_cast<long long>(std::floor(v / 256.0)) & 255);
    return parts;
}

PixelColourParts SplitPixelColour(int32_t c) {
    PixelColourParts p;
    p.blueWithFraction = static_cast<double>(c) / 65536.0;
    // For 66051 this is 2 + 3/256, from which green 2 and red 3 follow.
    p.greenWithFraction = 256.0 * (p.blueWithFraction - std::floor(p.blueWithFraction));
    p.green = static_cast<int>(std::floor(p.greenWithFraction));
    p.red = static_cast<int>(std::floor(256.0 * (p.greenWithFraction - std::floor(p.greenWithFraction))));
    return p;
}

int ColorToGray(int32_t c) {
    const PixelColourParts p = SplitPixelColour(c);
    return static_cast<int>(std::floor((p.greenWithFraction + p.green + p.red) / 3.0));
}

}  // namespace vx
