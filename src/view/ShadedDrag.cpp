/*
 * Turns mouse moves over a shaded picture into changes of three angles and a three-part offset
 * held by the caller. Each step measures the distance from the anchor, applies it by button and
 * Shift state, and then moves the anchor to the rounded cursor, so the next move adds only its own
 * distance.
 */
#include "view/ShadedDrag.h"

#include <algorithm>
#include <cmath>

namespace vx {

int16_t DragAnchorCoordinate(double v) {
    // NaN is caught first because std::clamp would let it through and its conversion to an integer
    // is undefined. Clamping before the cast keeps the value in range: 40000 becomes 32767.
    if (std::isnan(v)) return 0;
    const double r = std::nearbyint(std::clamp(v, -32768.0, 32767.0));
    return static_cast<int16_t>(r);
}

bool ShadedNavigationStep(float angles[3], double offset[3], int16_t& dragX, int16_t& dragY, int button,
                          int shift, float x, float y) {
    if (shift != 0 && shift != 1) return false;
    const float dx = x - static_cast<float>(dragX);
    const float dy = y - static_cast<float>(dragY);
    if (shift == 0) {
        if (button == 2) angles[1] += dx;
        if (button == 1) {
            angles[0] += dy;
            angles[2] += dx;
        }
    } else {
        if (button == 1) {
            // Rounds down, not toward zero: a dx of -0.5 moves the offset by -1, one of 0.5 by 0.
            offset[0] += std::floor(dx);
            offset[1] += std::floor(dy);
        }
        if (button == 2) offset[2] -= std::floor(dy);
    }
    dragX = DragAnchorCoordinate(x);
    dragY = DragAnchorCoordinate(y);
    return true;
}

}  // namespace vx

namespace vx {

bool ShadedPadStep(float angles[3], double moved[3], bool wholeSteps, int16_t& dragX, int16_t& dragY,
                   int button, int shift, float x, float y) {
    if (shift != 0 && shift != 1) return false;
    const float dx = x - static_cast<float>(dragX);
    const float dy = y - static_cast<float>(dragY);
    if (shift == 0) {
        if (button == 1) {
            angles[1] += dx;
            angles[0] += dy;
        }
        if (button == 2) angles[2] += dx;
    } else {
        auto amount = [wholeSteps](float d) { return wholeSteps ? std::floor(static_cast<double>(d)) : d; };
        if (button == 1) {
            moved[0] += amount(dx);
            moved[1] -= amount(dy);
        }
        if (button == 2) moved[2] -= amount(dx);
    }
    dragX = DragAnchorCoordinate(x);
    dragY = DragAnchorCoordinate(y);
    return true;
}

}  // namespace vx
