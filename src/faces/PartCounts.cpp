/*
 * Turns the typed texts of the two count boxes into checked numbers without changing any part.
 * planCount reads, clamps, rounds and checks one box; PlanPartCounts runs it for each box given
 * and joins the verdicts; PlannedCountsText then words the outcome for the labels.
 */
#include "faces/PartCounts.h"

#include <cmath>

#include "core/Numbers.h"

namespace vx {

namespace {

// Reads one box: false when the count cannot be stored.
bool planCount(const std::string& text, double limit, double least, double& value, int16_t& count, bool& clamped) {
    // A box emptied or holding no number yet (a moment of typing) gives no count.
    if (text.find_first_of("0123456789") == std::string::npos) return false;
    value = Val(text);
    if (!std::isfinite(value)) return false;
    clamped = value > limit;
    // Clamping first keeps the later cast to int16_t in range: 30000 points become 23000. The
    // lower check sees the rounded number, so 0.5 faces round to 0 and are refused, while 1.5 give
    // 2.
    if (clamped) value = limit;
    const double whole = RoundHalfEven(value, 0);
    if (!(whole >= least)) return false;
    count = static_cast<int16_t>(whole);
    return true;
}

}  // namespace

PartCountsPlan PlanPartCounts(const std::optional<std::string>& pointsText,
                              const std::optional<std::string>& facesText) {
    PartCountsPlan plan;
    plan.points = pointsText.has_value();
    plan.faces = facesText.has_value();
    plan.valid = true;
    if (plan.points && !planCount(*pointsText, MaxPointNumber, 0, plan.pointsValue, plan.pointCount, plan.pointsClamped))
        plan.valid = false;
    if (plan.faces && !planCount(*facesText, MaxFaceNumber, 1, plan.facesValue, plan.faceCount, plan.facesClamped))
        plan.valid = false;
    return plan;
}

std::string PlannedCountsText(const PartCountsPlan& plan, const PartHeader& current) {
    const std::string f = plan.faces ? NumberText(plan.facesValue) : IntText(current.maxfaces);
    const std::string p = plan.points ? NumberText(plan.pointsValue) : IntText(current.maxpoints);
    return "faces " + f + " points " + p;
}

}  // namespace vx
