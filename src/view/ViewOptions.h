#pragma once
// Plain helpers of the View Options window: its calculators and the procedures that no control reaches.
#include <optional>
#include <string>

#include "model/Store.h"

namespace vx {

// The caption a calculator's result label takes: the number text of a finite result, nothing for a
// result that is not a finite number (the label keeps its caption).
std::optional<std::string> CalculatorResultText(double result);

// Turns the PointSelection of points 0 to 36 of a part slot off.
void ClearFirstPointSelection(ModelStore& store, int slot);

// Turns it off for every part slot.
void ClearFirstPointSelectionOfAllSlots(ModelStore& store);

// Adds `amount` to the x (axis 0) or y (axis 1) of profile point `point` of profile `profile` and
// returns that point's x, y and z rounded to 3 decimals as number texts. Refuses (nothing) a point or
// profile number outside the profile grid.
struct ProfilePointTexts {
    std::string x, y, z;
};
std::optional<ProfilePointTexts> NudgeProfilePoint(ModelStore& store, int axis, int point, int profile,
                                                   double amount);

}  // namespace vx
