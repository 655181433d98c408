/*
 * Fills profiles from points of a layered part and moves profile heights by picture grays. Each of
 * the three part functions works out a first part point, a step and a count, hands them to
 * copyPartRun, and passes the number really written to setCount, so the header agrees with what
 * was stored. The gray raise stands apart: it changes Z alone and touches no header.
 */
#include "profile/PartProfiles.h"

#include <algorithm>
#include <cmath>

#include "core/Numbers.h"
#include "model/Refresh.h"

namespace vx {

namespace {

// Copies `count` part points, first, first + step, ..., into points 0, 1, ... of profile j and
// returns how many it wrote: it stops at the grid's last profile point and at the first part point
// beyond the store (the walk only climbs).
int copyPartRun(ModelStore& store, int part, int j, long long first, long long step, long long count) {
    int written = 0;
    for (long long k = 0; k < count && k <= MaxProfilePoint; ++k) {
        const long long n = first + k * step;
        if (!ModelStore::validPoint(n)) break;
        const PointRecord& from = store.point(part, static_cast<long>(n));
        ProfilePoint& to = store.profilePoint(static_cast<long>(k), j);
        to.X = from.X;
        to.Y = from.Y;
        to.Z = from.Z;
        ++written;
    }
    return written;
}

void setCount(ModelStore& store, int j, int count) {
    ProfileHeader& h = store.profileHeader(j);
    h.FirstPoint = 0;
    // The count comes from copyPartRun and is at most 37, so the narrowing loses nothing.
    h.PointCount = static_cast<int16_t>(count);
}

}  // namespace

void ProfilesFromPartLayers(ModelStore& store, const PartLayerGrid& grid) {
    const long long P = grid.pointsPerLayer;
    const int lastProfile = std::min(grid.layers - 1, MaxProfileNumber);
    for (int j = 0; j <= lastProfile; ++j) {
        // Without this test a P of 0 would write a PointCount of 0 over the header.
        if (P <= 0) continue;
        // With P = 4, profile 2 starts at part point 1 + 2 * 4 = 9 and takes 9 to 12; with P = 40
        // only 37 points fit and the count becomes 37.
        setCount(store, j, copyPartRun(store, grid.part, j, 1 + j * P, 1, P));
    }
}

void ProfilesFromPartSides(ModelStore& store, const PartLayerGrid& grid, int start, int pointsPerLayer) {
    const long long L = grid.layers;
    const long long first = std::min<long long>(L + 1, MaxProfileNumber);
    const long long last = std::min<long long>(L + grid.pointsPerLayer, MaxProfileNumber);
    for (long long j = first; j <= last; ++j) {
        const long long rank = j - first;
        if (!ModelStore::validProfile(static_cast<long>(j))) continue;
        // Only the first side uses start. With L = 3 and 4 points per layer, the side of rank 1
        // takes part points 2, 6 and 10.
        const long long from = rank == 0 ? start : rank + 1;
        const int profile = static_cast<int>(j);
        setCount(store, profile, copyPartRun(store, grid.part, profile, from, pointsPerLayer, L));
    }
}

void ProfileFromPartLayer(ModelStore& store, int part, int profile, int layer, int pointsPerLayer) {
    const long long S = pointsPerLayer;
    const int written = copyPartRun(store, part, profile, static_cast<long long>(layer) * S + 1, 1, S);
    setCount(store, profile, written);
}

void RaiseByGrayLevels(ModelStore& store, const GrayLevelRaise& raise, const PictureColourAt& colourAt) {
    // The range is cut to the grid first, so -5 to 50 works on points 0 to 36.
    for (int k = std::max(raise.first, 0); k <= std::min(raise.last, MaxProfilePoint); ++k) {
        ProfilePoint& pt = store.profilePoint(k, raise.profile);
        // The picture position in single precision, as the picture takes it.
        const float column = static_cast<float>(raise.panX + pt.X);
        const float row = static_cast<float>(raise.panY + pt.Y + GrayPictureRows);
        const double d = ColorToGray(colourAt(column, row)) * raise.factor;
        if (raise.button == 1)
            pt.Z += d;
        else if (raise.button == 2)
            pt.Z -= d;
    }
}

}  // namespace vx
