#include "effects/GrayPlasma.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/Numbers.h"

namespace vx {

namespace {

constexpr double Int16Max = 32767;
constexpr double Int16Min = -32768;

int32_t rgb(const int (&k)[3]) { return k[0] + 256 * k[1] + 65536 * k[2]; }

// How many times the displacement enters a corner's channel by the corner's mode: added, taken
// away, or left out.
int times(PlasmaCornerMode mode) {
    switch (mode) {
        case SubtractDisplacement:
            return -1;
        case KeepChannel:
            return 0;
        default:
            return 1;
    }
}

int channelResult(double k) { return std::min(std::max(PlasmaNearest(k), 0), 255); }

// The largest size of a displacement nearest(PlasmaRandomInt(0, d) - d x f) for any bound d between 0
// and `first` (the bound shrinks with the rectangles), computed wide.
double largestDisplacement(double first, double f) {
    double largest = 0;
    // The draw lies in 0..d for d >= 0 and in d + 1..0 below; the ends move linearly with d, so the
    // extremes lie at d = first, d = 0 or d = -1.
    for (double d : {first, 0.0, first < 0 ? -1.0 : 0.0}) {
        const double low = d >= 0 ? 0 : d + 1;
        const double high = d >= 0 ? d : 0;
        for (double draw : {low, high}) largest = std::max(largest, std::fabs(std::nearbyint(draw - d * f)));
    }
    return largest;
}

class Subdivision {
public:
    Subdivision(PictureCanvas& image, const PlasmaStepSettings& s, Random& rng, int right, int bottom,
                const std::function<void()>& refresh)
        : s_(s), rng_(rng), refresh_(refresh), columns_(right + 1),
          marks_(static_cast<size_t>(right + 1) * static_cast<size_t>(bottom + 1), 0) {
        // Pixels straight from and to the image's rows: taking them for writing marks the image
        // changed, and the caller asks for the repaint when the run ends.
        QImage& pixels = image.image();
        bits_ = reinterpret_cast<QRgb*>(pixels.bits());
        stride_ = pixels.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb));
        width_ = pixels.width();
        height_ = pixels.height();
    }

    void run(int x1, int y1, int x2, int y2) {
        if (x2 - x1 < 2 && y2 - y1 < 2) return;
        ++splits_;
        const int d = PlasmaDisplacementBound(x1, y1, x2, y2, s_.scale);
        const int xm = PlasmaNearest((x1 + x2) * 0.5);
        const int ym = PlasmaNearest((y1 + y2) * 0.5);
        const int32_t c1 = pixel(x1, y1);
        const int32_t c2 = pixel(x2, y1);
        const int32_t c3 = pixel(x2, y2);
        const int32_t c4 = pixel(x1, y2);
        auto edge = [&](int x, int y, int32_t a, int32_t b) {
            if (unmarked(x, y)) setPixel(x, y, PlasmaEdgeColor(rng_, s_, d, a, b));
        };
        edge(xm, y1, c1, c2);
        edge(xm, y2, c3, c4);
        edge(x1, ym, c1, c4);
        edge(x2, ym, c2, c3);
        if (unmarked(xm, ym)) setPixel(xm, ym, PlasmaCenterColor(rng_, s_, d, c1, c2, c3, c4));
        if (splits_ % 1000 == 0 && refresh_) refresh_();
        run(x1, y1, xm, ym);
        run(xm, y1, x2, ym);
        run(x1, ym, xm, y2);
        run(xm, ym, x2, y2);
    }

    long splits() const { return splits_; }

private:
    bool inside(int x, int y) const {
        return static_cast<unsigned>(x) < static_cast<unsigned>(width_) &&
               static_cast<unsigned>(y) < static_cast<unsigned>(height_);
    }
    // The colour of a pixel, -1 outside the image; a pixel outside is not written.
    int32_t pixel(int x, int y) const {
        return inside(x, y) ? PictureCanvas::fromRgb(bits_[y * stride_ + x]) : -1;
    }
    void setPixel(int x, int y, int32_t colour) {
        if (inside(x, y)) bits_[y * stride_ + x] = PictureCanvas::toRgb(colour);
    }
    // Whether the point is still to be set; marks it set.
    bool unmarked(int x, int y) {
        uint8_t& m = marks_[static_cast<size_t>(y) * static_cast<size_t>(columns_) + static_cast<size_t>(x)];
        if (m) return false;
        m = 1;
        return true;
    }

    QRgb* bits_ = nullptr;
    qsizetype stride_ = 0;
    int width_ = 0;
    int height_ = 0;
    const PlasmaStepSettings& s_;
    Random& rng_;
    const std::function<void()>& refresh_;
    int columns_;
    std::vector<uint8_t> marks_;
    long splits_ = 0;
};

}  // namespace

int PlasmaDisplacementBound(int x1, int y1, int x2, int y2, double scale) {
    return PlasmaNearest(((x2 - x1) + (y2 - y1)) * scale);
}

int32_t PlasmaEdgeColor(Random& rng, const PlasmaStepSettings& s, int d, int32_t ca, int32_t cb) {
    const std::array<int, 3> a = PlasmaChannelClamp(ca, s);
    const std::array<int, 3> b = PlasmaChannelClamp(cb, s);
    auto displacement = [&] { return PlasmaNearest(PlasmaRandomInt(rng, 0, d) - d * s.size); };
    const int ta = times(s.edgeModes[0]);
    const int tb = times(s.edgeModes[1]);
    int e = displacement();
    int k[3];
    for (size_t c = 0; c < 3; ++c) {
        if (s.freshEdgeDisplacements) e = displacement();
        k[c] = channelResult((a[c] + ta * e + b[c] + tb * e) * 0.5);
    }
    return rgb(k);
}

int32_t PlasmaCenterColor(Random& rng, const PlasmaStepSettings& s, int d, int32_t c1, int32_t c2, int32_t c3,
                          int32_t c4) {
    const std::array<int, 3> corner[4] = {PlasmaChannelClamp(c1, s), PlasmaChannelClamp(c2, s),
                                          PlasmaChannelClamp(c3, s), PlasmaChannelClamp(c4, s)};
    auto displacement = [&] { return PlasmaNearest(PlasmaRandomInt(rng, 0, d) - d * s.roughness); };
    const int t[4] = {times(s.centreModes[0]), times(s.centreModes[1]), times(s.centreModes[2]),
                      times(s.centreModes[3])};
    int e = displacement();
    int k[3];
    for (size_t c = 0; c < 3; ++c) {
        if (s.freshCentreDisplacements) e = displacement();
        int sum = 0;
        for (size_t n = 0; n < 4; ++n) sum += corner[n][c] + t[n] * e;
        k[c] = channelResult(sum * 0.25);
    }
    return rgb(k);
}

bool GrayPlasmaFits(const GrayPlasmaSettings& s) {
    const double first = std::nearbyint((static_cast<double>(s.width) + s.height) * s.scale);
    if (!std::isfinite(first) || first > Int16Max || first < Int16Min) return false;
    // A channel is a mean of channels 0..255 moved by at most the largest displacement.
    for (double f : {s.size, s.roughness}) {
        const double e = largestDisplacement(first, f);
        if (!std::isfinite(e) || 255 + e > Int16Max) return false;
    }
    return true;
}

long CreateGrayPlasma(PictureCanvas& image, const GrayPlasmaSettings& s, Random& rng,
                      const std::function<void()>& refresh) {
    if (!GrayPlasmaFits(s) || s.width < 0 || s.height < 0) return -1;
    rng.reset();
    rng.seed(s.seed);
    PictureCanvas::Batch batch(image);
    const int w = s.width;
    const int h = s.height;
    const int at[4][2] = {{0, 0}, {w, 0}, {0, h}, {w, h}};
    for (int n = 0; n < 4; ++n) {
        const int v = s.corners[static_cast<size_t>(n)];
        image.setForeColor(v + 256 * v + 65536 * v);
        image.PSet(at[n][0], at[n][1]);
    }
    return PlasmaSubdivide(image, s, rng, w, h, refresh);
}

long PlasmaSubdivide(PictureCanvas& image, const PlasmaStepSettings& s, Random& rng, int right, int bottom,
                     const std::function<void()>& refresh) {
    if (right < 0 || bottom < 0) return 0;
    PictureCanvas::Batch batch(image);
    Subdivision run(image, s, rng, right, bottom, refresh);
    run.run(0, 0, right, bottom);
    image.changed();
    return run.splits();
}

}  // namespace vx
