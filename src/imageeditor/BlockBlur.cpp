/*
 * Blurs a picture in place, reaching its pixels only through the BlurPixels interface. BlockBlur
 * sets the order of the pixels and blurPixel works out each one, so changing the loop order
 * changes the result.
 */
#include "imageeditor/BlockBlur.h"

#include <cmath>

#include "model/Refresh.h"

namespace vx {

namespace {

void blurPixel(BlurPixels& picture, int px, int py) {
    // All eight neighbours are read before the pixel is set.
    const int32_t around[8] = {picture.pixel(px - 1, py),     picture.pixel(px + 1, py),
                               picture.pixel(px, py - 1),     picture.pixel(px, py + 1),
                               picture.pixel(px - 1, py - 1), picture.pixel(px - 1, py + 1),
                               picture.pixel(px + 1, py - 1), picture.pixel(px + 1, py + 1)};
    int red = 0, green = 0, blue = 0;
    for (int32_t c : around) {
        const ColourParts parts = SplitColour(c);
        red += parts.red;
        green += parts.green;
        blue += parts.blue;
    }
    // In the default rounding mode a half goes to the even number: a sum of 1020 gives 127.5 and
    // so 128, while 1012 gives 126.5 and so 126. Parts of 0 to 255 keep the mean in that range, so
    // the packed channels cannot overlap.
    const auto mean = [](int sum) { return static_cast<int32_t>(std::nearbyint(sum / 8.0)); };
    picture.setPixel(px, py, mean(red) + 256 * mean(green) + 65536 * mean(blue));
}

}  // namespace

void BlockBlur(BlurPixels& picture, const std::function<void()>& columnDone) {
    const int w = picture.width();
    const int lastX = w - 1;
    // A width of 12 gives block columns at 1, 6 and 11, the last with only pixel column 11 inside;
    // a width of 1 gives none, and columnDone is not called.
    for (int x0 = 1; x0 <= lastX; x0 += 5) {
        const int h = picture.height();
        const int lastY = h - 1;
        for (int y0 = 1; y0 <= lastY; y0 += 5) {
            for (int dx = 0; dx < 5; ++dx) {
                for (int dy = 0; dy < 5; ++dy) {
                    const int px = x0 + dx, py = y0 + dy;
                    // The last blocks of a row or column may reach beyond the picture.
                    if (px < w && py < h) blurPixel(picture, px, py);
                }
            }
        }
        if (columnDone) columnDone();
    }
}

}  // namespace vx
