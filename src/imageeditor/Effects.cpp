/*
 * Holds the helpers that effects share: splitting and composing colours, clamping values,
 * switching the visible picture and resizing.
 */
#include "imageeditor/Effects.h"

#include <algorithm>
#include <cmath>

#include "core/Errors.h"
#include "core/Numbers.h"
#include "imageeditor/EditorPicture.h"
#include "model/Refresh.h"

namespace vx {

void EffectRun::split(int32_t colour) {
    const ColourParts parts = SplitColour(colour);
    pixelBlue = parts.blue;
    pixelRed = parts.red;
    pixelGreen = parts.green;
}

void EffectRun::showBackground() {
    foreground.setVisible(false);
    background.setVisible(true);
}

int32_t ComposeColour(double red, double green, double blue) {
    // The cast drops the fraction after clamping, so 12.9 gives 12.
    const auto part = [](double v) { return static_cast<int32_t>(std::clamp(v, 0.0, 255.0)); };
    return part(red) + 256 * part(green) + 65536 * part(blue);
}

// The sum is made in 64 bits so the largest int32_t cannot overflow.
int32_t SwatchAfter(int32_t c) { return static_cast<int32_t>(std::min<int64_t>(int64_t(c) + 1, 0xFFFFFF)); }

double HeldTo256(double v) { return std::clamp(v, 0.0, 256.0); }

void ResizeEditorPicture(PictureCanvas& picture, double outerWidth, double outerHeight) {
    const double w = RoundHalfEven(outerWidth, 0), h = RoundHalfEven(outerHeight, 0);
    // A side of 0 is a picture of no pixels, which an effect on an empty foreground asks for.
    if (!(w >= 0 && h >= 0 && w <= 1e9 && h <= 1e9)) fail(ErrOutOfMemory, "Out of memory");
    SetEditorPictureSize(picture, static_cast<int>(w), static_cast<int>(h));
}

}  // namespace vx
