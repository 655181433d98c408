#pragma once
// The arithmetic of the gray-level height image, apart from any picture: the cross of 21 samples
// that the blend brush and the 4 x 4 blur average, the painting a move on the gray pad asks for, and
// the lighter and darker grays of the Ctrl and Alt brushes.
#include <algorithm>
#include <cmath>
#include <limits>

namespace vx {

// Where the sample columns and rows of a cross are held (the centre sample never is).
struct CrossLimits {
    double minColumn = -std::numeric_limits<double>::infinity();
    double maxColumn = std::numeric_limits<double>::infinity();
    double minRow = -std::numeric_limits<double>::infinity();
    double maxRow = std::numeric_limits<double>::infinity();
};

// The blend brush's limits: columns 1..968, rows 1..637 (row 637 lies just below the image).
constexpr CrossLimits BlendCrossLimits{1, 968, 1, 637};

// floor(sum / 21) of gray(column, row) over the centre (x, y) and, for k = 1 to 5, the samples
// (x + k s, y), (x - k s, y), (x, y + k s) and (x, y - k s), each sample column and row held inside
// the limits. gray(column, row) gives the gray level (0..255) at a position.
template <class GrayAt>
int CrossSampleMean(const GrayAt& gray, double x, double y, double s, const CrossLimits& limits) {
    auto column = [&limits](double c) { return std::min(std::max(c, limits.minColumn), limits.maxColumn); };
    auto row = [&limits](double r) { return std::min(std::max(r, limits.minRow), limits.maxRow); };
    long sum = gray(x, y);
    for (int k = 1; k <= 5; ++k) {
        sum += gray(column(x + k * s), y);
        sum += gray(column(x - k * s), y);
    }
    for (int k = 1; k <= 5; ++k) {
        sum += gray(x, row(y + k * s));
        sum += gray(x, row(y - k * s));
    }
    return static_cast<int>(std::floor(sum / 21.0));
}

// What one painting move on the gray pad does, by the buttons held (1 left, 2 right, 4 middle) and the
// keys held (1 Shift, 2 Ctrl, 4 Alt), each compared as a whole.
enum class GrayPaintCase {
    Blend,           // the right button alone, any keys: a dot in the cross's mean gray
    Spray,           // left + Shift: 100 dots in the image's drawing colour
    LightenedSpray,  // left + Ctrl + Alt: 100 dots 3 levels lighter than the pixel
    Lighten,         // left + Ctrl: a dot 3 levels lighter than the pixel
    Darken,          // left + Alt: a dot 3 levels darker than the pixel
    Plain,           // left alone: a dot in the current gray level
    None,            // anything else paints nothing
};
GrayPaintCase PaintCaseFor(int buttons, int keys);

// 3 gray levels lighter, at most 255; 3 darker, at least 0.
inline int LighterGray(int gray) { return std::min(gray + 3, 255); }
inline int DarkerGray(int gray) { return std::max(gray - 3, 0); }

}  // namespace vx
