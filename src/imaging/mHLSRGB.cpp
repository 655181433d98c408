/*
 * Wraps the inline hls arithmetic in ordinary functions, so callers get the same results as loops
 * that inline it.
 */
#include "imaging/mHLSRGB.h"

namespace vx {

float MaxOfThree(const float& a, const float& b, const float& c) { return hls::LargestOfThree(a, b, c); }

float MinOfThree(const float& a, const float& b, const float& c) { return hls::SmallestOfThree(a, b, c); }

void RGBToHLS(int32_t r, int32_t g, int32_t b, float& h, float& s, float& l) {
    // Channels become fractions before the conversion: 51 enters as 0.2.
    hls::FractionsToHls(hls::ChannelFraction(r), hls::ChannelFraction(g), hls::ChannelFraction(b), h, s, l);
}

void HLSToRGB(float h, float s, float l, int32_t& r, int32_t& g, int32_t& b) {
    float rR = 0, rG = 0, rB = 0;
    hls::HlsToFractions(h, s, l, rR, rG, rB);
    r = hls::FractionToChannel(rR);
    g = hls::FractionToChannel(rG);
    b = hls::FractionToChannel(rB);
}

}  // namespace vx
