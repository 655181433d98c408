#pragma once
// mHLSRGB: colours between red, green and blue (0..255 each) and hue, lightness and saturation.
// Hue is in sextants from -1 to 5 (0 red, 1 yellow, 2 green, 3 cyan, 4 blue, -1 and 5 magenta; a
// gray has hue 0); lightness and saturation run from 0 to 1. Every intermediate value is kept in
// single precision after being worked out in double precision; the channels round halves to even.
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

}  // namespace vx
