/*
 * Small helpers for the view options: number captions, point selections and a profile point step.
 * They keep no state of their own and change only the ModelStore passed in.
 */
#include "view/ViewOptions.h"

#include <cmath>

#include "core/Numbers.h"

namespace vx {

std::optional<std::string> CalculatorResultText(double result) {
    if (!std::isfinite(result)) return std::nullopt;
    return NumberText(result);
}

void ClearFirstPointSelection(ModelStore& store, int slot) {
    for (int n = 0; n <= 36; ++n) store.selection(slot, n) = 0;
}

void ClearFirstPointSelectionOfAllSlots(ModelStore& store) {
    for (int slot = 0; slot < PartSlotCount; ++slot) ClearFirstPointSelection(store, slot);
}

std::optional<ProfilePointTexts> NudgeProfilePoint(ModelStore& store, int axis, int point, int profile,
                                                   double amount) {
    if (!ModelStore::validProfilePoint(point) || !ModelStore::validProfile(profile)) return std::nullopt;
    // Axis 0 steps x; every other number steps y.
    ProfilePoint& p = store.profilePoint(point, profile);
    (axis == 0 ? p.X : p.Y) += amount;
    // Only the texts are rounded: a stored x of 1.0007 stays so and reads 1.001.
    return ProfilePointTexts{NumberText(RoundHalfEven(p.X, 3)), NumberText(RoundHalfEven(p.Y, 3)),
                             NumberText(RoundHalfEven(p.Z, 3))};
}

}  // namespace vx
