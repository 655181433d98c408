#pragma once
// The image editor's palette strip and the colour readouts.
#include <QImage>
#include <cstdint>

namespace vx {

// The strip's bitmap, 71 x 670: the left 17 columns a gray ramp from 252 at the top to 0 at the
// bottom; the other 54 columns a hue spectrum running down the strip (red at the top, then yellow,
// green, cyan, blue, magenta and red again at the bottom), each row blending from near white (252)
// at its left edge through the pure hue to black at its right edge.
constexpr int PaletteWidth = 71;
constexpr int PaletteHeight = 670;
constexpr int PaletteGrayColumns = 17;
QImage PaletteStripPicture();

// What the hidden colour labels show of a colour read under the mouse.
struct ColourReadout {
    int32_t colour;
    int blue, green, red;
    int gray;  // Int((red + green + blue) / 3), as the labels compute it
};
ColourReadout ReadOutColour(int32_t colour);

}  // namespace vx
