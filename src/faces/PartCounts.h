#pragma once
// The point and face counts that the Face Info/Edit boxes "Max pts" and "Max Faces" give the current
// part: each box read by its leading number, clamped to the part's capacity, rounded halves to even
// and checked before anything changes.
#include <cstdint>
#include <optional>
#include <string>

#include "model/Store.h"

namespace vx {

struct PartCountsPlan {
    bool valid = false;  // every count applied is a number that a part can hold (points 0.., faces 1..)
    bool points = false, faces = false;      // the counts applied
    double pointsValue = 0, facesValue = 0;  // as read and clamped: the counts labels show them
    int16_t pointCount = 0, faceCount = 0;   // rounded halves to even
    bool pointsClamped = false, facesClamped = false;  // the box then shows the limit
};

// Plans the counts of the boxes given (a box left out is not applied). A plan is valid when every
// box applied holds a number that, after the clamp to 23000 points or 7700 faces and the rounding, is
// at least 0 points or 1 face; an emptied box holds none.
PartCountsPlan PlanPartCounts(const std::optional<std::string>& pointsText,
                              const std::optional<std::string>& facesText);

// Whether a range from `start` to `end` covers the whole of a part of `count` records numbered from
// 1; such a range keeps covering the whole part when its count changes.
constexpr bool CoversWholePart(int start, int end, int count) { return start <= 1 && end >= count; }

// The counts text of a plan: "faces F points P", each applied count as read and clamped (a fraction
// as typed), each other count the part's own.
std::string PlannedCountsText(const PartCountsPlan& plan, const PartHeader& current);

}  // namespace vx
