#pragma once
// The largest pictures the program takes, in one place.
#include <cstdint>

namespace vx {

// Pictures read from files and from the clipboard: checked before they are decoded.
constexpr int ReadPictureMaxSide = 8192;
constexpr int64_t ReadPictureMaxPixels = int64_t(4096) * 4096;

// Pictures the image editor makes or resizes, and the bitmaps of the image classes. Larger than the
// limit of read pictures: the editor's halftone copies enlarge its background to 7800 x 5368.
constexpr int EditorPictureMaxSide = 32767;
constexpr int64_t EditorPictureMaxPixels = 64000000;

// True when a width and height lie inside the limits (both at least 1).
constexpr bool FitsPictureLimits(int64_t width, int64_t height, int maxSide, int64_t maxPixels) {
    return width >= 1 && height >= 1 && width <= maxSide && height <= maxSide && width * height <= maxPixels;
}

}  // namespace vx
