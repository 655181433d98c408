/*
 * Builds the palette strip as a bitmap and turns a colour read under the mouse into the numbers
 * the labels show. The strip is computed row by row: y alone gives a row its gray and its hue, and
 * the column gives the blend. Nothing is kept between calls.
 */
#include "imageeditor/Palette.h"

#include <algorithm>
#include <cmath>

#include "model/Refresh.h"

namespace vx {

namespace {

constexpr double NearWhite = 252;

int channel(double v) { return std::clamp(static_cast<int>(std::nearbyint(v)), 0, 255); }

// The pure hue of row y: six equal sextants from red round to red.
void hueOf(int y, double rgb[3]) {
    const double h = 6.0 * y / PaletteHeight;  // 0 .. 6
    const int sextant = std::min(5, static_cast<int>(h));
    const double f = h - sextant;
    const double up = 255 * f, down = 255 * (1 - f);
    const double table[6][3] = {{255, up, 0},   {down, 255, 0}, {0, 255, up},
                                {0, down, 255}, {up, 0, 255},   {255, 0, down}};
    std::copy_n(table[sextant], 3, rgb);
}

}  // namespace

QImage PaletteStripPicture() {
    QImage strip(PaletteWidth, PaletteHeight, QImage::Format_RGB32);
    const int hueColumns = PaletteWidth - PaletteGrayColumns;
    for (int y = 0; y < PaletteHeight; ++y) {
        auto* row = reinterpret_cast<QRgb*>(strip.scanLine(y));
        // Dividing by PaletteHeight - 1 makes the last row exactly 0. The hue divides by
        // PaletteHeight and so stops just short of a full turn.
        const int g = channel(NearWhite * (PaletteHeight - 1 - y) / (PaletteHeight - 1));
        for (int x = 0; x < PaletteGrayColumns; ++x) row[x] = qRgb(g, g, g);
        double hue[3];
        hueOf(y, hue);
        // With 54 hue columns t rises by 2/53, so columns 26 (0.98) and 27 (1.02) straddle the
        // pure hue.
        for (int i = 0; i < hueColumns; ++i) {
            // From near white (t = 0) to the pure hue (t = 1) to black (t = 2).
            const double t = 2.0 * i / (hueColumns - 1);
            double c[3];
            for (int k = 0; k < 3; ++k)
                c[k] = t <= 1 ? NearWhite + (hue[k] - NearWhite) * t : hue[k] * (2 - t);
            row[PaletteGrayColumns + i] = qRgb(channel(c[0]), channel(c[1]), channel(c[2]));
        }
    }
    return strip;
}

ColourReadout ReadOutColour(int32_t colour) {
    const PixelColourParts p = SplitPixelColour(colour);
    ColourReadout r;
    r.colour = colour;
    // Floor, not a plain cast, so that a colour of -1 gives blue -1 rather than 0.
    r.blue = static_cast<int>(std::floor(p.blueWithFraction));
    r.green = p.green;
    r.red = p.red;
    r.gray = static_cast<int>(std::floor((p.blueWithFraction + p.green + p.red) / 3));
    return r;
}

}  // namespace vx
