/*
 * Filters a gray picture in place: pixels are read as gray levels, and the results go back as
 * colours with three equal channels, either as pen dots or as single pixels. The pen filters leave
 * their last colour and width set on the image. The blur and the random dots share the caller's
 * generator, but only the blur restarts it, which makes its jitter repeatable.
 */
#include "effects/GrayFilters.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/Numbers.h"
#include "effects/GrayLevels.h"
#include "model/Refresh.h"

namespace vx {

namespace {

// Needs v within 0..255, or one channel would carry into the next; 125 gives 8224125.
int grayColour(int v) { return v + 256 * v + 65536 * v; }

// The blur's sample limits: columns 1..968, rows from 1 down without a limit.
constexpr CrossLimits BlurCrossLimits{1, 968, 1, std::numeric_limits<double>::infinity()};

constexpr int LastGridColumn = 968;

}  // namespace

int GrayPixel(const PictureCanvas& image, int x, int y) { return ColorToGray(image.pixel(x, y)); }

void GrayBlur4x4(PictureCanvas& image, const GrayFilterSettings& s, Random& rng,
                 const FilterProgress& progress) {
    rng.reset();
    rng.seed(200);
    const int step = std::max(s.step, 1);
    image.setDrawWidth(s.dotSize);
    auto gray = [&image](double x, double y) {
        return GrayPixel(image, static_cast<int>(x), static_cast<int>(y));
    };
    PictureCanvas::Batch batch(image);
    for (int x = 1; x <= LastGridColumn; x += step) {
        for (int y = 1; y <= 637; y += step) {
            const int mean = CrossSampleMean(gray, x, y, s.sampleSpacing, BlurCrossLimits);
            const int g = std::clamp(mean + s.brightness, 0, 255);
            image.setForeColor(grayColour(g));
            // Skipping comes before the draws, so a point outside the window uses none, and
            // changing the window shifts the jitter of later dots.
            if (g < s.grayMin || g > s.grayMax) continue;
            const double r1 = rng.nextSingle();
            const double r2 = rng.nextSingle();
            image.PSet(x + std::floor(r1 * s.jitterX), y + std::floor(r2 * s.jitterY));
        }
        if (progress) progress(x);
    }
}

void GrayInvert(PictureCanvas& image, const GrayFilterSettings& s, const FilterProgress& progress) {
    image.setDrawWidth(6);
    const int step = std::max(s.step, 1) + 3;
    PictureCanvas::Batch batch(image);
    for (int x = 1; x <= LastGridColumn; x += step) {
        for (int y = 1; y <= 668; y += step) {
            image.setForeColor(grayColour(255 - GrayPixel(image, x, y)));
            image.PSet(x, y);
        }
        if (progress) progress(x);
    }
}

void GrayFineBlur(PictureCanvas& image, const FilterProgress& progress) {
    PictureCanvas::Batch batch(image);
    // Only odd rows are written and only even rows are read, so no result feeds into another.
    for (int y = 3; y <= 668; y += 2) {
        for (int x = 1; x <= 967; ++x) {
            const int m = CInt((GrayPixel(image, x, y - 1) + GrayPixel(image, x, y + 1)) / 2.0);
            image.setPixel(x, y, grayColour(m));
        }
        if (progress) progress(y);
    }
}

void GrayRandomDots(PictureCanvas& image, const GrayFilterSettings& s, Random& rng) {
    image.setForeColor(grayColour(s.grayLevel));
    image.setDrawWidth(s.dotSize);
    PictureCanvas::Batch batch(image);
    for (int i = 0; i < s.randomDots; ++i) {
        // Separate statements fix the order of the draws, column first; C++ leaves the evaluation
        // order of call arguments open.
        const double r1 = rng.nextSingle();
        const double r2 = rng.nextSingle();
        image.PSet(std::floor(r1 * 968), std::floor(r2 * 670));
    }
}

}  // namespace vx
