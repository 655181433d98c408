#pragma once
// The filter engine's operations written the plain way, every byte through the bitmap's checked
// accessor, every sum in 64 bits, pixel after pixel: the references that the engine is compared
// with, by the tests and by the filter benchmark. Header-only.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "imaging/cDIBSection.h"
#include "imaging/cImageProcessDIB.h"

namespace vxtest {

// What ProcessImage does for a convolution type: image copied into buffer, the interior of the
// buffer convolved from the image, the buffer copied back. Assumes no failure (weight not 0, sums
// inside 32 bits, bitmaps of equal size).
inline void ReferenceConvolution(vx::cDIBSection& image, vx::cDIBSection& buffer,
                                 const vx::cImageProcessDIB& filter) {
    const int h = filter.FilterArraySize() / 2;
    std::vector<int64_t> kernel;
    for (int i = -h; i <= h; ++i)
        for (int j = -h; j <= h; ++j) kernel.push_back(filter.FilterValue(i, j));
    const int64_t weight = filter.FilterWeight();
    buffer.LoadPictureBlt(image.hDC());
    const vx::DibBits src = image.DIBSectionBitsPtr();
    const vx::DibBits dst = buffer.DIBSectionBitsPtr();
    const int side = 2 * h + 1;
    for (int b = 3 * h; b <= (image.Width() - 1) * 3 - 3 * h; b += 3)
        for (int y = h; y <= image.Height() - 1 - h; ++y)
            for (int c = 0; c < 3; ++c) {
                int64_t sum = 0;
                for (int i = -h; i <= h; ++i)
                    for (int j = -h; j <= h; ++j)
                        sum += kernel[(i + h) * side + (j + h)] * src(b + 3 * i + c, y + j);
                dst(b + c, y) = static_cast<uint8_t>(std::clamp<int64_t>(sum / weight, 0, 255));
            }
    image.LoadPictureBlt(buffer.hDC());
}

// The quotient of a convolution sum as a double division gives it: q = sum / weight in double
// precision, 0 at or below 0, 255 at or above 255, otherwise truncated.
inline uint8_t DoubleQuotientByte(int32_t sum, int32_t weight) {
    const double q = static_cast<double>(sum) / weight;
    if (q <= 0) return 0;
    if (q >= 255) return 255;
    return static_cast<uint8_t>(q);
}

// What ProcessImage does for types 9 (the mean), 10 (minimum) and 11 (maximum) on bitmaps of equal
// size: the 3 x 3 neighbourhood of each interior pixel, channel by channel.
inline void ReferenceNeighbourhood(vx::cDIBSection& image, vx::cDIBSection& buffer, int type) {
    buffer.LoadPictureBlt(image.hDC());
    const vx::DibBits src = image.DIBSectionBitsPtr();
    const vx::DibBits dst = buffer.DIBSectionBitsPtr();
    for (int b = 3; b <= (image.Width() - 1) * 3 - 3; b += 3)
        for (int y = 1; y <= image.Height() - 2; ++y)
            for (int c = 0; c < 3; ++c) {
                int acc = type == vx::FilterMinimum ? 255 : 0;
                for (int i = -1; i <= 1; ++i)
                    for (int j = -1; j <= 1; ++j) {
                        const int v = src(b + 3 * i + c, y + j);
                        acc = type == vx::FilterMedian ? acc + v
                              : type == vx::FilterMinimum ? std::min(acc, v)
                                                          : std::max(acc, v);
                    }
                dst(b + c, y) = static_cast<uint8_t>(type == vx::FilterMedian ? acc / 9 : acc);
            }
    image.LoadPictureBlt(buffer.hDC());
}

// AddImages over cTo's size: (F + fromOffset) x fromMultiplier + (T + toOffset) x toMultiplier,
// held in 0..255, the offsets by byte of the pixel. Assumes no failure.
inline void ReferenceAddImages(const vx::cDIBSection& from, vx::cDIBSection& to, int64_t fromMultiplier,
                               const int64_t (&fromOffsets)[3], int64_t toMultiplier,
                               const int64_t (&toOffsets)[3]) {
    const vx::ConstDibBits f = from.DIBSectionBitsPtr();
    const vx::DibBits t = to.DIBSectionBitsPtr();
    for (int y = 0; y < to.Height(); ++y)
        for (int b = 0; b < 3 * to.Width(); ++b) {
            const int c = b % 3;
            const int64_t v = (f(b, y) + fromOffsets[c]) * fromMultiplier + (t(b, y) + toOffsets[c]) * toMultiplier;
            t(b, y) = static_cast<uint8_t>(std::clamp<int64_t>(v, 0, 255));
        }
}

// The colour-space arithmetic written out: every value single precision, each worked out in double.
struct ReferenceHls {
    float h = 0, s = 0, l = 0;
};

inline ReferenceHls ReferenceRgbToHls(int r, int g, int b) {
    const float fr = static_cast<float>(r / 255.0), fg = static_cast<float>(g / 255.0),
                fb = static_cast<float>(b / 255.0);
    const float mx = std::max({fr, fg, fb}), mn = std::min({fr, fg, fb});
    ReferenceHls c;
    c.l = static_cast<float>((double(mx) + mn) / 2);
    if (mx == mn) return c;
    c.s = static_cast<float>(c.l <= 0.5f ? (double(mx) - mn) / (double(mx) + mn)
                                         : (double(mx) - mn) / (2.0 - mx - mn));
    const float d = static_cast<float>(double(mx) - mn);
    if (fr == mx)
        c.h = static_cast<float>((double(fg) - fb) / d);
    else if (fg == mx)
        c.h = static_cast<float>(2.0 + (double(fb) - fr) / d);
    else
        c.h = static_cast<float>(4.0 + (double(fr) - fg) / d);
    return c;
}

// The channels of a colour, blue, green and red, rounded halves to even; false when one of them
// leaves 0..255 (the engine then fails at that pixel).
inline bool ReferenceHlsToBytes(const ReferenceHls& c, uint8_t* bgr) {
    double fr = c.l, fg = c.l, fb = c.l;
    if (c.s != 0) {
        const float mn = c.l <= 0.5f ? static_cast<float>(c.l * (1.0 - c.s))
                                     : static_cast<float>(c.l - double(c.s) * (1.0 - c.l));
        const float mx = static_cast<float>(2.0 * c.l - mn);
        const double m = double(mx) - mn, h = c.h;
        const auto between = [&](double t) { return double(static_cast<float>(mn + t * m)); };
        if (h < 1) {
            fr = mx;
            (h < 0 ? fg : fb) = mn;
            (h < 0 ? fb : fg) = h < 0 ? between(-h) : between(h);
        } else if (h < 3) {
            fg = mx;
            (h < 2 ? fb : fr) = mn;
            (h < 2 ? fr : fb) = h < 2 ? between(-(h - 2)) : between(h - 2);
        } else {
            fb = mx;
            (h < 4 ? fr : fg) = mn;
            (h < 4 ? fg : fr) = h < 4 ? between(-(h - 4)) : between(h - 4);
        }
    }
    const double channels[3] = {fb, fg, fr};
    for (int k = 0; k < 3; ++k) {
        const double v = std::nearbyint(channels[k] * 255.0);
        if (!(v >= 0 && v <= 255)) return false;
        bgr[k] = static_cast<uint8_t>(v);
    }
    return true;
}

}  // namespace vxtest
