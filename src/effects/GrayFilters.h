#pragma once
// The filters of the gray-level height image, in the image's own pixels (column right, row down):
// the 4 x 4 blur, the dotted negative, the fine blur of every second row and the random dots. Each
// draws inside one Batch and reports its progress (the column or row just finished) to the caller;
// the grids are fixed numbers that reach column 968 and rows past the image, where reads give white
// and drawing is clipped. The caller gives the view the image afterwards.
#include <functional>

#include "core/PictureCanvas.h"
#include "core/Random.h"

namespace vx {

// The settings of the Gray Levels Edit window that the filters read (opening values).
struct GrayFilterSettings {
    int sampleSpacing = 1;  // "Sample Spacing"
    int step = 4;           // "Step amount"
    int dotSize = 4;        // "Dot Size"
    int jitterX = 0;        // "Random x-dir amnt"
    int jitterY = 0;        // "Random y-dir amnt"
    int brightness = 0;     // "Brightness"
    int grayMin = 0;        // "gray level filter (min)"
    int grayMax = 255;      // "gray level filter (max)"
    int randomDots = 10;    // "Random pts amnt"
    int grayLevel = 125;    // the current gray level
};

using FilterProgress = std::function<void(int)>;

// The blur: restarts the generator and seeds it with 200, then for the grid columns 1, 1 + step, ...
// up to 968 and, within each, the rows 1, 1 + step, ... up to 637: the mean of the 21-sample cross
// (columns held to 1..968, rows from 1 down without a limit) plus the brightness, held to 0..255,
// becomes the pen colour; when it lies inside the gray window a dot of the dot size goes at the grid
// point moved by floor(r x jitter) in x and y (two draws). Earlier dots are read by later samples.
void GrayBlur4x4(PictureCanvas& image, const GrayFilterSettings& s, Random& rng,
                 const FilterProgress& progress);

// The negative: width 6 dots on the grid of step + 3 (columns up to 968, rows up to 668), each in
// 255 minus the gray of the pixel under it.
void GrayInvert(PictureCanvas& image, const GrayFilterSettings& s, const FilterProgress& progress);

// The odd rows 3, 5, ... up to 668, columns 1..967: each pixel becomes the mean of the grays above
// and below it, rounded with halves to even, written directly (the pen is untouched).
void GrayFineBlur(PictureCanvas& image, const FilterProgress& progress);

// The random dots: as many dots of the dot size in the gray level as asked, each at
// (floor(r1 x 968), floor(r2 x 670)), continuing the generator.
void GrayRandomDots(PictureCanvas& image, const GrayFilterSettings& s, Random& rng);

// The gray at an integer pixel of the image (255 outside), as the filters read it.
int GrayPixel(const PictureCanvas& image, int x, int y);

}  // namespace vx
