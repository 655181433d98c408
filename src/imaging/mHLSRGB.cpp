#include "imaging/mHLSRGB.h"

#include <cmath>
#include <cstdint>

namespace vx {

namespace {
inline float single(double v) { return static_cast<float>(v); }
// A channel fraction as 0..255. Fractions far outside 0..1 (from values outside their ranges) are
// held at the 32-bit limits, so a caller sees a channel outside 0..255 and never a wrapped one.
inline int32_t channel(float fraction) {
    const double v = std::nearbyint(static_cast<double>(fraction) * 255.0);
    if (!(v >= -2147483648.0)) return INT32_MIN;
    if (v > 2147483647.0) return INT32_MAX;
    return static_cast<int32_t>(v);
}
}  // namespace

float MaxOfThree(const float& a, const float& b, const float& c) {
    if (a > b) return a > c ? a : c;
    return c > b ? c : b;
}

float MinOfThree(const float& a, const float& b, const float& c) {
    if (a < b) return a < c ? a : c;
    return c < b ? c : b;
}

void RGBToHLS(int32_t r, int32_t g, int32_t b, float& h, float& s, float& l) {
    const float rR = single(r / 255.0);
    const float rG = single(g / 255.0);
    const float rB = single(b / 255.0);
    const float max = MaxOfThree(rR, rG, rB);
    const float min = MinOfThree(rR, rG, rB);
    l = single((static_cast<double>(max) + min) / 2.0);
    if (max == min) {
        s = 0;
        h = 0;
        return;
    }
    if (l <= 0.5f)
        s = single((static_cast<double>(max) - min) / (static_cast<double>(max) + min));
    else
        s = single((static_cast<double>(max) - min) / (2.0 - max - min));
    const float d = single(static_cast<double>(max) - min);
    if (rR == max)
        h = single((static_cast<double>(rG) - rB) / d);
    else if (rG == max)
        h = single(2.0 + (static_cast<double>(rB) - rR) / d);
    else
        h = single(4.0 + (static_cast<double>(rR) - rG) / d);
}

void HLSToRGB(float h, float s, float l, int32_t& r, int32_t& g, int32_t& b) {
    float rR = 0, rG = 0, rB = 0;
    if (s == 0) {
        rR = rG = rB = l;
    } else {
        const float min = l <= 0.5f ? single(l * (1.0 - s)) : single(l - static_cast<double>(s) * (1.0 - l));
        const float max = single(2.0 * l - min);
        const double m = static_cast<double>(max) - min;
        if (h < 1) {
            rR = max;
            if (h < 0) {
                rG = min;
                rB = single(min - static_cast<double>(h) * m);
            } else {
                rB = min;
                rG = single(min + static_cast<double>(h) * m);
            }
        } else if (h < 3) {
            rG = max;
            if (h < 2) {
                rB = min;
                rR = single(min - (static_cast<double>(h) - 2.0) * m);
            } else {
                rR = min;
                rB = single(min + (static_cast<double>(h) - 2.0) * m);
            }
        } else {
            rB = max;
            if (h < 4) {
                rR = min;
                rG = single(min - (static_cast<double>(h) - 4.0) * m);
            } else {
                rG = min;
                rR = single(min + (static_cast<double>(h) - 4.0) * m);
            }
        }
    }
    r = channel(rR);
    g = channel(rG);
    b = channel(rB);
}

}  // namespace vx
