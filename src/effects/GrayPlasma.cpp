#include "effects/GrayPlasma.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/Numbers.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace vx {

namespace {

constexpr double Int16Max = 32767;
constexpr double Int16Min = -32768;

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

// The modes of the colour steps as the number of times the displacement enters each corner.
struct StepTimes {
    int edge[2];
    int centre[4];
    explicit StepTimes(const PlasmaStepSettings& s)
        : edge{times(s.edgeModes[0]), times(s.edgeModes[1])},
          centre{times(s.centreModes[0]), times(s.centreModes[1]), times(s.centreModes[2]), times(s.centreModes[3])} {}
};

// The generator's next draws for a run that takes many, computed ahead a block at a time (each one
// independent of the others, so the block's arithmetic overlaps). The generator itself moves on by
// the draws handed out when the run syncs it: before anything else may draw from it, and at the
// end, however the run ends.
class DrawsAhead {
public:
    explicit DrawsAhead(Random& rng) : rng_(rng) {}
    ~DrawsAhead() { sync(); }
    DrawsAhead(const DrawsAhead&) = delete;
    DrawsAhead& operator=(const DrawsAhead&) = delete;

    double next() {
        if (at_ == Block) refill();
        ++taken_;
        return ahead_[at_++];
    }
    void sync() {
        rng_.skip(taken_);
        taken_ = 0;
        at_ = Block;
    }

private:
    static constexpr size_t Block = 64;
    void refill() {
        for (size_t i = 0; i < Block; ++i) ahead_[i] = rng_.peek(taken_ + i);
        at_ = 0;
    }

    Random& rng_;
    uint64_t taken_ = 0;  // handed out since the generator was last moved on
    size_t at_ = Block;
    double ahead_[Block];
};

// nearest(PlasmaRandomInt(0, d) - shift), shift = d x f: the draw floor(r x (d + 1)) less the shift.
// From the draw r with span = d + 1.
inline int displacementOf(double r, double span, double shift) {
    // Of a draw that is not negative (and below 2^31) the whole part is its floor.
    const double scaled = r * span;
    const int32_t k = span > 0 ? static_cast<int32_t>(scaled) : static_cast<int32_t>(std::floor(scaled));
    return PlasmaNearest(k - shift);
}
template <class Draws>
inline int displacement(Draws& rng, int d, double shift) {
    return displacementOf(rng.next(), static_cast<double>(d) + 1, shift);
}

// nearest(k - shift) for whole numbers k and one shift, taken apart once: shift = m + f with m its
// floor. Then k - shift = n - f with n = k - m, whose nearest whole number is n for f = 0 or
// f < 1/2, n - 1 for f > 1/2, and the even one of n and n - 1 for f = 1/2. The double subtraction
// rounds k - shift to its last bit, which keeps it on its side of n - 1/2 as long as f stays well
// away from 0, 1/2 and 1 and the numbers are small: otherwise (and for a result beyond 16 bits) the
// displacement is computed as above.
class ShiftedNearest {
public:
    explicit ShiftedNearest(double shift = 0) : shift_(shift) {
        constexpr double Margin = 1.0 / (1 << 30);
        if (!(std::fabs(shift) < 1 << 20)) return;
        const double m = std::floor(shift);
        const double f = shift - m;  // exact
        const bool nearEdge = (f > 0 && f < Margin) || f > 1 - Margin || (f != 0.5 && std::fabs(f - 0.5) < Margin);
        if (nearEdge) return;
        floor_ = static_cast<int32_t>(m);
        down_ = f > 0.5 ? 1 : 0;
        parity_ = f == 0.5 ? 1 : 0;
        usable_ = true;
    }
    // The displacement from the draw r with span = d + 1, as displacementOf gives it.
    int displacement(double r, double span) const {
        const double scaled = r * span;
        const int32_t k = span > 0 ? static_cast<int32_t>(scaled) : static_cast<int32_t>(std::floor(scaled));
        if (usable_) {
            const int32_t n = k - floor_;  // both within 2^31 by 2^20 at most: no overflow
            const int32_t e = n - ((n & parity_) | down_);
            if (e >= -32768 && e <= 32767) return e;
        }
        return PlasmaNearest(k - shift_);
    }

private:
    double shift_;
    int32_t floor_ = 0;
    int32_t down_ = 0;
    int32_t parity_ = 0;
    bool usable_ = false;
};

// nearest(sum / 2) and nearest(sum / 4), halves to even, held to 0..255; a value outside 16 bits fails
// as nearest() fails.
int halfResult(int sum) {
    int h = sum >> 1;  // rounded down
    if (sum & 1) h += h & 1;
    if (h < -32768 || h > 32767) return channelResult(sum * 0.5);
    return std::min(std::max(h, 0), 255);
}
int quarterResult(int sum) {
    int q = sum >> 2;  // rounded down
    const int rest = sum & 3;
    if (rest == 3 || (rest == 2 && (q & 1))) ++q;
    if (q < -32768 || q > 32767) return channelResult(sum * 0.25);
    return std::min(std::max(q, 0), 255);
}

// The steps work on colours laid out as the image's pixels: red in bits 16..23, green in 8..15, blue
// in 0..7. Channel c is 0 for red, 1 for green, 2 for blue.
int channel(uint32_t colour, int c) { return static_cast<int>((colour >> (16 - 8 * c)) & 255); }
uint32_t placed(int value, int c) { return static_cast<uint32_t>(value) << (16 - 8 * c); }

// A colour R + 256 G + 65536 B (-1 outside the image) through the channel limits, laid out as a pixel.
uint32_t limitedColour(int32_t colour, const PlasmaStepSettings& s) {
    const std::array<int, 3> k = PlasmaChannelClamp(colour, s);
    return placed(k[0], 0) | placed(k[1], 1) | placed(k[2], 2);
}

// The colour steps from the corners' limited colours; the result is laid out as a pixel too.
template <class Draws>
uint32_t edgeColour(Draws& rng, const PlasmaStepSettings& s, const StepTimes& t, int d, uint32_t a, uint32_t b) {
    const double shift = d * s.size;
    const int ends = t.edge[0] + t.edge[1];
    int e = displacement(rng, d, shift);
    uint32_t out = 0;
    for (int c = 0; c < 3; ++c) {
        if (s.freshEdgeDisplacements) e = displacement(rng, d, shift);
        out |= placed(halfResult(channel(a, c) + channel(b, c) + ends * e), c);
    }
    return out;
}

template <class Draws>
uint32_t centreColour(Draws& rng, const PlasmaStepSettings& s, const StepTimes& t, int d, const uint32_t (&k)[4]) {
    const double shift = d * s.roughness;
    const int corners = t.centre[0] + t.centre[1] + t.centre[2] + t.centre[3];
    int e = displacement(rng, d, shift);
    uint32_t out = 0;
    for (int c = 0; c < 3; ++c) {
        if (s.freshCentreDisplacements) e = displacement(rng, d, shift);
        out |= placed(quarterResult(channel(k[0], c) + channel(k[1], c) + channel(k[2], c) + channel(k[3], c) +
                                    corners * e),
                      c);
    }
    return out;
}

// The midpoint of a and b (0 <= a <= b), halves to the even pixel: nearest((a + b) x 0.5).
int midpoint(int a, int b) {
    const int sum = a + b;
    const int half = sum >> 1;
    return (sum & 1) && (half & 1) ? half + 1 : half;
}

class Subdivision {
public:
    Subdivision(PictureCanvas& image, const PlasmaStepSettings& s, Random& rng, int right, int bottom,
                const std::function<void()>& refresh)
        : s_(s), times_(s), rng_(rng), refresh_(refresh), columns_(right + 1),
          marks_((static_cast<size_t>(right + 1) * static_cast<size_t>(bottom + 1) + 63) / 64, 0) {
        // Pixels straight from and to the image's rows: taking them for writing marks the image
        // changed, and the caller asks for the repaint when the run ends.
        QImage& pixels = image.image();
        bits_ = reinterpret_cast<QRgb*>(pixels.bits());
        stride_ = pixels.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb));
        width_ = pixels.width();
        height_ = pixels.height();
        for (size_t c = 0; c < 3; ++c) limits_ = limits_ || s.channelMin[c] > 0 || s.channelMax[c] < 255;
        // With every point of the run inside the image and no channel limit, a corner is its pixel
        // as it stands and every point is written: the run needs no check on either.
        plain_ = !limits_ && right < width_ && bottom < height_;
        ends_ = times_.edge[0] + times_.edge[1];
        corners_ = times_.centre[0] + times_.centre[1] + times_.centre[2] + times_.centre[3];
    }

    void run(int x1, int y1, int x2, int y2) {
        if (x2 - x1 < 2 && y2 - y1 < 2) return;
        // The bounds of the rectangles by their side sums, which are at most the first one's. The
        // first is computed first, as a split computes it, so that a bound beyond 16 bits fails
        // before anything is drawn; the smaller ones lie within 16 bits as well.
        const int first = (x2 - x1) + (y2 - y1);
        PlasmaDisplacementBound(x1, y1, x2, y2, s_.scale);
        bounds_.resize(static_cast<size_t>(first) + 1);
        for (int sum = 1; sum <= first; ++sum) {
            Bound& b = bounds_[static_cast<size_t>(sum)];
            b.d = PlasmaNearest(sum * s_.scale);
            b.span = static_cast<double>(b.d) + 1;
            b.edgeShift = ShiftedNearest(b.d * s_.size);
            b.centreShift = ShiftedNearest(b.d * s_.roughness);
        }
        if (plain_) {
            split<true>(x1, y1, x2, y2);
        } else {
            split<false>(x1, y1, x2, y2);
        }
    }

    long splits() const { return splits_; }

private:
    // A rectangle's displacement bound d, and what its colour steps take from it.
    struct Bound {
        int d = 0;
        double span = 1;             // d + 1
        ShiftedNearest edgeShift;    // d x size
        ShiftedNearest centreShift;  // d x roughness
    };

    template <bool Plain>
    void split(int x1, int y1, int x2, int y2) {
        int xm, ym;
        step<Plain>(x1, y1, x2, y2, xm, ym);
        quarter<Plain>(x1, y1, xm, ym);
        quarter<Plain>(xm, y1, x2, ym);
        quarter<Plain>(x1, ym, xm, y2);
        quarter<Plain>(xm, ym, x2, y2);
    }
    // A quarter too small to split is not entered; one whose own quarters are all too small is
    // split here, without the call.
    template <bool Plain>
    [[gnu::always_inline]] void quarter(int x1, int y1, int x2, int y2) {
        const int w = x2 - x1, h = y2 - y1;
        if (w < 2 && h < 2) return;
        if (w > 2 || h > 2) {
            split<Plain>(x1, y1, x2, y2);
            return;
        }
        int xm, ym;
        step<Plain>(x1, y1, x2, y2, xm, ym);
    }
    // One split's five points; its midpoints into xm and ym.
    template <bool Plain>
    [[gnu::always_inline]] void step(int x1, int y1, int x2, int y2, int& xm, int& ym) {
        ++splits_;
        const Bound& d = bounds_[static_cast<size_t>((x2 - x1) + (y2 - y1))];
        xm = midpoint(x1, x2);
        ym = midpoint(y1, y2);
        // The corners as read before any point is set, limited once for all five steps.
        const uint32_t k[4] = {limited<Plain>(x1, y1), limited<Plain>(x2, y1), limited<Plain>(x2, y2),
                               limited<Plain>(x1, y2)};
        if (unmarked(xm, y1)) setPixel<Plain>(xm, y1, edge(d, k[0], k[1]));
        if (unmarked(xm, y2)) setPixel<Plain>(xm, y2, edge(d, k[2], k[3]));
        if (unmarked(x1, ym)) setPixel<Plain>(x1, ym, edge(d, k[0], k[3]));
        if (unmarked(x2, ym)) setPixel<Plain>(x2, ym, edge(d, k[1], k[2]));
        if (unmarked(xm, ym)) setPixel<Plain>(xm, ym, centre(d, k));
        if (--untilRefresh_ == 0) {
            untilRefresh_ = 1000;
            if (refresh_) {
                rng_.sync();  // the generator as it stands for whatever the refresh does
                refresh_();
            }
        }
    }

    // The colour steps of the run: edgeColour and centreColour above, with the settings' sums taken
    // once for the run and the three channels of one displacement computed side by side without a
    // branch. A displacement that could take a channel's nearest() beyond 16 bits, and the fresh
    // displacement options, take the steps above.
    [[gnu::always_inline]] uint32_t edge(const Bound& d, uint32_t a, uint32_t b) {
        if (s_.freshEdgeDisplacements) return edgeColour(rng_, s_, times_, d.d, a, b);
        const int e = ends_ * d.edgeShift.displacement(rng_.next(), d.span);
        // |e| <= 64000: each sum lies within -64000 .. 64510 and its half within 16 bits.
        if (e < -64000 || e > 64000) return halfColour(a, b, e);
        // Two channels 0..255 and a displacement of 512 or more give 255 as 512 does, and one of
        // -512 or less 0 as -512 does: the sums then lie within -512 .. 1022.
        return heldChannels<1>(plus(spread(a), spread(b)), std::min(std::max(e, -512), 512));
    }
    [[gnu::always_inline]] uint32_t centre(const Bound& d, const uint32_t (&k)[4]) {
        if (s_.freshCentreDisplacements) return centreColour(rng_, s_, times_, d.d, k);
        const int e = corners_ * d.centreShift.displacement(rng_.next(), d.span);
        // |e| <= 128000: each sum lies within -128000 .. 129020 and its quarter within 16 bits.
        if (e < -128000 || e > 128000) {
            auto sum = [&k, e](int c) {
                return channel(k[0], c) + channel(k[1], c) + channel(k[2], c) + channel(k[3], c) + e;
            };
            return placed(quarterResult(sum(0)), 0) | placed(quarterResult(sum(1)), 1) |
                   placed(quarterResult(sum(2)), 2);
        }
        // As for an edge, with four channels: a displacement held to -1024 .. 1024.
        return heldChannels<2>(plus(plus(spread(k[0]), spread(k[1])), plus(spread(k[2]), spread(k[3]))),
                               std::min(std::max(e, -1024), 1024));
    }
    static uint32_t halfColour(uint32_t a, uint32_t b, int e) {
        return placed(halfResult(channel(a, 0) + channel(b, 0) + e), 0) |
               placed(halfResult(channel(a, 1) + channel(b, 1) + e), 1) |
               placed(halfResult(channel(a, 2) + channel(b, 2) + e), 2);
    }

    // The channels of a colour side by side, each in 16 bits, blue lowest; and the colour of summed
    // channels plus e, each divided by 2^Bits to the nearest whole number, halves to the even one
    // (as halfResult and quarterResult), and held to 0..255. Each sum must lie within 16 bits.
#if defined(__SSE2__)
    using Channels = __m128i;
    static Channels spread(uint32_t colour) {
        return _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(colour)), _mm_setzero_si128());
    }
    static Channels plus(Channels a, Channels b) { return _mm_add_epi16(a, b); }
    template <int Bits>
    static uint32_t heldChannels(Channels sums, int e) {
        const __m128i s = _mm_add_epi16(sums, _mm_set1_epi16(static_cast<int16_t>(e)));
        // (s + 2^(Bits-1) - 1 + (the quotient's lowest bit)) >> Bits: a rest below a half rounds
        // down, above it up, and a half up only onto an even quotient.
        const __m128i odd = _mm_and_si128(_mm_srai_epi16(s, Bits), _mm_set1_epi16(1));
        const __m128i q = _mm_srai_epi16(_mm_add_epi16(_mm_add_epi16(s, odd), _mm_set1_epi16((1 << (Bits - 1)) - 1)), Bits);
        // Saturation to unsigned bytes holds each channel to 0..255.
        return static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(q, q))) & 0xFFFFFFu;
    }
#else
    struct Channels {
        int c[3];
    };
    static Channels plus(Channels a, Channels b) { return {{a.c[0] + b.c[0], a.c[1] + b.c[1], a.c[2] + b.c[2]}}; }
    static Channels spread(uint32_t colour) {
        return {{static_cast<int>(colour & 255), static_cast<int>((colour >> 8) & 255), static_cast<int>((colour >> 16) & 255)}};
    }
    template <int Bits>
    static uint32_t heldChannels(Channels sums, int e) {
        uint32_t out = 0;
        for (int n = 0; n < 3; ++n) {
            const int s = sums.c[n] + e;
            const int q = (s + ((s >> Bits) & 1) + (1 << (Bits - 1)) - 1) >> Bits;
            out |= static_cast<uint32_t>(std::min(std::max(q, 0), 255)) << (8 * n);
        }
        return out;
    }
#endif

    bool inside(int x, int y) const {
        return static_cast<unsigned>(x) < static_cast<unsigned>(width_) &&
               static_cast<unsigned>(y) < static_cast<unsigned>(height_);
    }
    // The colour of a pixel (-1 outside the image) through the channel limits. Without limits a
    // pixel is its own channels, and -1 gives red 255.
    template <bool Plain>
    uint32_t limited(int x, int y) const {
        if (Plain) return bits_[y * stride_ + x] & 0xFFFFFFu;
        if (!inside(x, y)) return limits_ ? limitedColour(-1, s_) : placed(255, 0);
        const QRgb pixel = bits_[y * stride_ + x] & 0xFFFFFFu;
        return limits_ ? limitedColour(PictureCanvas::fromRgb(pixel), s_) : pixel;
    }
    // A pixel outside is not written.
    template <bool Plain>
    void setPixel(int x, int y, uint32_t colour) {
        if (Plain || inside(x, y)) bits_[y * stride_ + x] = colour | 0xFF000000u;
    }
    // Whether the point is still to be set; marks it set.
    bool unmarked(int x, int y) {
        const size_t n = static_cast<size_t>(y) * static_cast<size_t>(columns_) + static_cast<size_t>(x);
        uint64_t& word = marks_[n / 64];
        const uint64_t bit = uint64_t(1) << (n % 64);
        if (word & bit) return false;
        word |= bit;
        return true;
    }

    QRgb* bits_ = nullptr;
    qsizetype stride_ = 0;
    int width_ = 0;
    int height_ = 0;
    const PlasmaStepSettings& s_;
    const StepTimes times_;
    bool limits_ = false;  // some channel limit narrower than 0..255
    bool plain_ = false;   // no limits and the whole run inside the image
    int ends_ = 0;         // the edge modes' times summed
    int corners_ = 0;      // the centre modes' times summed
    DrawsAhead rng_;
    const std::function<void()>& refresh_;
    int columns_;
    std::vector<uint64_t> marks_;  // a bit a point, row by row
    std::vector<Bound> bounds_;    // by the rectangle's side sum
    long splits_ = 0;
    int untilRefresh_ = 1000;  // splits until the next refresh
};

}  // namespace

int PlasmaDisplacementBound(int x1, int y1, int x2, int y2, double scale) {
    return PlasmaNearest(((x2 - x1) + (y2 - y1)) * scale);
}

int32_t PlasmaEdgeColor(Random& rng, const PlasmaStepSettings& s, int d, int32_t ca, int32_t cb) {
    return PictureCanvas::fromRgb(edgeColour(rng, s, StepTimes(s), d, limitedColour(ca, s), limitedColour(cb, s)));
}

int32_t PlasmaCenterColor(Random& rng, const PlasmaStepSettings& s, int d, int32_t c1, int32_t c2, int32_t c3,
                          int32_t c4) {
    const uint32_t corner[4] = {limitedColour(c1, s), limitedColour(c2, s), limitedColour(c3, s), limitedColour(c4, s)};
    return PictureCanvas::fromRgb(centreColour(rng, s, StepTimes(s), d, corner));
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
