#pragma once
// mHLSRGB: colours between red, green and blue (0..255 each) and hue, lightness and saturation.
// Hue is in sextants from -1 to 5 (0 red, 1 yellow, 2 green, 3 cyan, 4 blue, -1 and 5 magenta; a
// gray has hue 0); lightness and saturation run from 0 to 1. Every intermediate value is kept in
// single precision after being worked out in double precision; the channels round halves to even.
//
// The arithmetic is written out below, inline, so that the image passes that convert every pixel
// (Lighten, Colourise) compile it into their loops; RGBToHLS and HLSToRGB are the same arithmetic.
#include <cmath>
#include <cstdint>

namespace vx {

// The hue, saturation and lightness of a colour.
void RGBToHLS(int32_t r, int32_t g, int32_t b, float& h, float& s, float& l);
// The colour of a hue, saturation and lightness. Values outside their ranges are not corrected and
// can give channels outside 0..255 (held at the 32-bit limits, NaN giving the lowest).
void HLSToRGB(float h, float s, float l, int32_t& r, int32_t& g, int32_t& b);

// The largest or the smallest of three values (one of the three itself).
float MaxOfThree(const float& a, const float& b, const float& c);
float MinOfThree(const float& a, const float& b, const float& c);

namespace hls {

inline float single(double v) { return static_cast<float>(v); }

// A channel 0..255 as the fraction that the conversion works with.
inline float ChannelFraction(int32_t v) { return single(v / 255.0); }

inline float LargestOfThree(float a, float b, float c) {
    if (a > b) return a > c ? a : c;
    return c > b ? c : b;
}
inline float SmallestOfThree(float a, float b, float c) {
    if (a < b) return a < c ? a : c;
    return c < b ? c : b;
}

// RGBToHLS from the three channel fractions (ChannelFraction of red, green and blue).
inline void FractionsToHls(float rR, float rG, float rB, float& h, float& s, float& l) {
    const float max = LargestOfThree(rR, rG, rB);
    const float min = SmallestOfThree(rR, rG, rB);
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

// The channel fractions of HLSToRGB.
inline void HlsToFractions(float h, float s, float l, float& rR, float& rG, float& rB) {
    if (s == 0) {
        rR = rG = rB = l;
        return;
    }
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

// A channel fraction as 0..255, rounded halves to even. Fractions far outside 0..1 (from values
// outside their ranges) are held at the 32-bit limits, so a caller sees a channel outside 0..255
// and never a wrapped one.
inline int32_t FractionToChannel(float fraction) {
    const double v = std::nearbyint(static_cast<double>(fraction) * 255.0);
    if (!(v >= -2147483648.0)) return INT32_MIN;
    if (v > 2147483647.0) return INT32_MAX;
    return static_cast<int32_t>(v);
}

}  // namespace hls

}  // namespace vx
