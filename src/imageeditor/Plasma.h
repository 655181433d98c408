#pragma once
// The image editor's "plasma": a red cloud made by recursive midpoint displacement on a lattice of
// the picture's pixels, the pixel values themselves (R + 256 G + 65536 B) serving as the plasma's
// numbers. A pixel of value 0 is not yet set; a read outside the picture gives -1, which counts as
// set, and a write there does nothing.
#include <cstdint>
#include <functional>

#include "core/PictureCanvas.h"
#include "core/RandomSource.h"

namespace vx {

class PlasmaCloud {
public:
    // `depth` and `progress` are the window's PlasmaDepth and PlasmaProgress; `amplitude` reads the
    // amplitude anew at every displacement; `showProgress` is given the progress, held to 0..the
    // picture's drawing height, after every subdividing divide.
    PlasmaCloud(PictureCanvas& picture, RandomSource& random, int32_t& depth, double& progress,
                std::function<double()> amplitude, std::function<void(double)> showProgress);

    // The whole cloud over a quadrant of W x H: the picture emptied to black (its loaded picture
    // removed), a clock reseed, the four corners of the first quadrant at 1..256, then the four
    // quadrants of the 2W x 2H tile with the seam column 2W and row 2H copied from column and row 0
    // between them. A seam copy of a value read outside the picture leaves its target as it is.
    void run(int W, int H);

    // Subdivides the lattice rectangle (X1, Y1)..(X2, Y2): its unset edge midpoints displaced from
    // their ends, its unset centre the truncated mean of the four midpoints, then its four quarters.
    // A rectangle whose sides are both below 2 is left as it is.
    void divide(int X1, int Y1, int X2, int Y2);
    // Sets (X, Y) to the mean of the ends (xa, ya) and (xba, yba), (a + b + 1) \ 2, moved by the
    // amplitude times a draw, rounded and divided by the depth, with a random sign; held to 1..250
    // and returned. The displacement is worked out in 64 bits and saturates, so any amplitude gives
    // a value. A depth of 0 fails with the division-by-zero error.
    int32_t adjust(int xa, int ya, int X, int Y, int xba, int yba);

    // What each subdividing divide adds to the progress.
    static constexpr double ProgressStep = 0.00087;

private:
    int32_t at(int x, int y) const { return picture_.pixel(x, y); }
    void set(int x, int y, int32_t v) { picture_.setPixel(x, y, v); }
    // Pixel (x, y) takes the value at (fromX, fromY) unless that lies outside the picture.
    void copySeam(int x, int y, int fromX, int fromY);

    PictureCanvas& picture_;
    RandomSource& random_;
    int32_t& depth_;
    double& progress_;
    std::function<double()> amplitude_;
    std::function<void(double)> showProgress_;
};

}  // namespace vx
