/*
 * Copies one part slot's faces and points into another, either over the destination's records or
 * behind them. sizeOf works out counts and offsets, PartCopyFits tests them against the store's
 * limits, and CopyPartRecords writes the header, then the faces, then the points, only once that
 * test has passed.
 */
#include "model/PartCopy.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace vx {

namespace {

struct CopySize {
    long long faces, points;            // the source's counts (records 1..faces and 1..points)
    long long faceOffset, pointOffset;  // where they land in the destination
};

CopySize sizeOf(const ModelStore& store, const PartCopy& copy) {
    const PartHeader& s = store.header(copy.source);
    const PartHeader& d = store.header(copy.destination);
    // A negative count is treated as 0, so it can neither shrink the sum nor move an offset below
    // 0.
    CopySize size{std::max<long long>(s.maxfaces, 0), std::max<long long>(s.maxpoints, 0), 0, 0};
    if (copy.placement == CopyPlacement::Append) {
        size.faceOffset = std::max<long long>(d.maxfaces, 0);
        size.pointOffset = std::max<long long>(d.maxpoints, 0);
    }
    return size;
}

// A corner number moved by the point offset; a broken number far outside the store stays outside it
// rather than wrapping round into it.
int32_t shifted(int32_t corner, int offset) {
    // The sum is formed in 64 bits, so it cannot overflow before the clamp.
    return static_cast<int32_t>(
        std::clamp<long long>(static_cast<long long>(corner) + offset, INT32_MIN, INT32_MAX));
}

}  // namespace

std::string PartTooLargeMessage() {
    return "Too large: the part would hold more than 23000 points or 7700 faces; nothing was changed.";
}

bool PartCopyFits(const ModelStore& store, const PartCopy& copy) {
    const CopySize size = sizeOf(store, copy);
    return size.faces + size.faceOffset <= MaxFaceNumber && size.points + size.pointOffset <= MaxPointNumber;
}

bool CopyPartRecords(ModelStore& store, const PartCopy& copy) {
    if (!PartCopyFits(store, copy)) return false;
    // Taken before the header is written: when both slots are the same, the loops must still run
    // over the old counts.
    const CopySize size = sizeOf(store, copy);
    const int s = copy.source, d = copy.destination;
    const int po = static_cast<int>(size.pointOffset), fo = static_cast<int>(size.faceOffset);
    // Read the source's header whole before the destination's changes (they may be one slot).
    const PartHeader source = store.header(s);
    PartHeader& dest = store.header(d);
    if (copy.placement == CopyPlacement::Replace) {
        dest.maxfaces = source.maxfaces;
        dest.maxpoints = source.maxpoints;
    } else {
        // The fit test has capped both sums at 7700 and 23000, so they fit 16 bits.
        dest.maxfaces = static_cast<int16_t>(size.faces + fo);
        dest.maxpoints = static_cast<int16_t>(size.points + po);
    }
    dest.minfaces = source.minfaces;
    dest.minpoints = source.minpoints;
    dest.PartName = source.PartName;
    if (copy.withPointsPerLayer) dest.PtsPerLayerMinus1 = source.PtsPerLayerMinus1;

    for (int f = 1; f <= size.faces; ++f) {
        const FaceRecord from = store.face(s, f);
        // Appending to a part with 50 faces and 100 points puts source face 1 at face 51, and its
        // corner 3 becomes 103, where source point 3 lands.
        FaceRecord& to = store.face(d, f + fo);
        to.corner1pt = shifted(from.corner1pt, po);
        to.corner2pt = shifted(from.corner2pt, po);
        to.corner3pt = shifted(from.corner3pt, po);
        to.OnFlag = from.OnFlag;
        to.group = from.group;
        std::copy(std::begin(from.CornerCoords), std::end(from.CornerCoords), std::begin(to.CornerCoords));
    }
    for (int k = 1; k <= size.points; ++k) {
        const PointRecord from = store.point(s, k);
        PointRecord& to = store.point(d, k + po);
        to.X = from.X;
        to.Y = from.Y;
        to.Z = from.Z;
        to.OnFlag = from.OnFlag;
        store.selection(d, k + po) = store.selection(s, k);
    }
    return true;
}

}  // namespace vx
