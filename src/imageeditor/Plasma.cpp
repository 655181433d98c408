/*
 * Fills a tile of four quadrants with a random cloud, using the picture itself as the store of
 * lattice values. run seeds the corners, then alternates divide over a quadrant with seam copies,
 * and divide calls adjust for each edge midpoint still at 0. Values already set are left alone,
 * which joins neighbouring quadrants and lets opposite edges of the tile match.
 */
#include "imageeditor/Plasma.h"

#include <QImage>
#include <algorithm>
#include <cmath>

#include "core/Errors.h"

namespace vx {

namespace {

// r x A rounded half to even, held within +-2^62 (a value that is not a number counts as 0), so
// that the sums after it cannot overflow.
int64_t displacement(double r, double amplitude) {
    const double limit = 4611686018427387904.0;  // 2^62
    const double d = r * amplitude;
    // NaN passes through clamp, and casting it to an integer is undefined.
    if (std::isnan(d)) return 0;
    return static_cast<int64_t>(std::nearbyint(std::clamp(d, -limit, limit)));
}

}  // namespace

PlasmaCloud::PlasmaCloud(PictureCanvas& picture, RandomSource& random, int32_t& depth, double& progress,
                         std::function<double()> amplitude, std::function<void(double)> showProgress)
    : picture_(picture),
      random_(random),
      depth_(depth),
      progress_(progress),
      amplitude_(std::move(amplitude)),
      showProgress_(std::move(showProgress)) {}

void PlasmaCloud::run(int W, int H) {
    progress_ = 0;
    picture_.setBackColor(0);
    picture_.setLoadedPicture(QImage());
    PictureCanvas::Batch batch(picture_);
    random_.reseedFromClock();
    for (const QPoint corner : {QPoint(0, 0), QPoint(W, 0), QPoint(0, H), QPoint(W, H)}) {
        const float v = random_.nextSingle() * 255.0f + 1.0f;
        set(corner.x(), corner.y(), static_cast<int32_t>(std::nearbyint(v)));
    }
    // divide raises the depth before it calls adjust, so from 0 the first divisor is 1.
    depth_ = 0;
    divide(0, 0, W, H);
    // Column 2W must hold column 0 before the second quadrant is divided, or divide would displace
    // new values there and the tile would not wrap.
    for (int i = 0; i <= H; ++i) copySeam(2 * W, i, 0, i);
    depth_ = 0;
    divide(W, 0, 2 * W, H);
    for (int i = 0; i <= 2 * W; ++i) copySeam(i, 2 * H, i, 0);
    depth_ = 0;
    divide(W, H, 2 * W, 2 * H);
    // The fourth quadrant's left edge comes from column 2W, which the third quadrant has just
    // filled.
    for (int i = H; i <= 2 * H; ++i) copySeam(0, i, 2 * W, i);
    depth_ = 0;
    divide(0, H, W, 2 * H);
}

void PlasmaCloud::copySeam(int x, int y, int fromX, int fromY) {
    const int32_t v = at(fromX, fromY);
    if (v >= 0) set(x, y, v);
}

void PlasmaCloud::divide(int X1, int Y1, int X2, int Y2) {
    if (X2 - X1 < 2 && Y2 - Y1 < 2) return;
    ++depth_;
    const int xm = (X1 + X2) / 2;
    const int ym = (Y1 + Y2) / 2;
    int32_t c1 = at(xm, Y1);
    if (c1 == 0) c1 = adjust(X1, Y1, xm, Y1, X2, Y1);
    int32_t c2 = at(X2, ym);
    if (c2 == 0) c2 = adjust(X2, Y1, X2, ym, X2, Y2);
    int32_t c3 = at(xm, Y2);
    if (c3 == 0) c3 = adjust(X1, Y2, xm, Y2, X2, Y2);
    int32_t c4 = at(X1, ym);
    if (c4 == 0) c4 = adjust(X1, Y1, X1, ym, X1, Y2);
    if (at(xm, ym) == 0) {
        // The added 2 rounds to nearest: midpoints 10, 20, 30 and 42 give 104 / 4 = 26.
        const int64_t sum = int64_t(c1) + c2 + c3 + c4 + 2;
        set(xm, ym, static_cast<int32_t>(sum / 4));
    }
    divide(X1, Y1, xm, ym);
    divide(xm, Y1, X2, ym);
    divide(xm, ym, X2, Y2);
    divide(X1, ym, xm, Y2);
    --depth_;
    progress_ += ProgressStep;
    if (showProgress_) showProgress_(std::clamp(progress_, 0.0, double(picture_.drawingHeight())));
}

// An amplitude of 200 and a draw of 0.5 give 100, cut to 25 at depth 4; ends of 100 and 121
// average to 111, so the point becomes 136 or 86.
int32_t PlasmaCloud::adjust(int xa, int ya, int X, int Y, int xba, int yba) {
    const double amplitude = amplitude_ ? amplitude_() : 0.0;
    int64_t d = displacement(random_.next(), amplitude);
    if (depth_ == 0) fail(ErrDivisionByZero, "Division by zero");
    d /= depth_;
    if (std::floor(2 * random_.next()) == 0) d = -d;
    int64_t v = (int64_t(at(xa, ya)) + at(xba, yba) + 1) / 2 + d;
    // The lower bound of 1 keeps the point from reading as unset and being displaced again.
    v = std::clamp<int64_t>(v, 1, 250);
    set(X, Y, static_cast<int32_t>(v));
    return static_cast<int32_t>(v);
}

}  // namespace vx
