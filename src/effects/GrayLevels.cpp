/*
 * Turns the buttons and keys held during a move into one painting case, looking at the buttons
 * first.
 */
#include "effects/GrayLevels.h"

namespace vx {

GrayPaintCase PaintCaseFor(int buttons, int keys) {
    if (buttons == 2) return GrayPaintCase::Blend;
    if (buttons != 1) return GrayPaintCase::None;
    // Shift with Ctrl (3) has no case and paints nothing.
    switch (keys) {
        case 0:
            return GrayPaintCase::Plain;
        case 1:
            return GrayPaintCase::Spray;
        case 2:
            return GrayPaintCase::Lighten;
        case 4:
            return GrayPaintCase::Darken;
        case 6:
            return GrayPaintCase::LightenedSpray;
        default:
            return GrayPaintCase::None;
    }
}

}  // namespace vx
