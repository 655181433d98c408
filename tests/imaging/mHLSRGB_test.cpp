/*
 * Checks the conversion between byte RGB and float hue, saturation and lightness in both
 * directions. Hue counts sixths of the circle from -1 to 5, with red at 0, green at 2 and blue at
 * 4. Despite the function names, the arguments run hue, saturation, lightness. Known colours fix
 * the scale, and a full round trip shows that float rounding loses no colour.
 */
#include "imaging/mHLSRGB.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace vx;

TEST(mHLSRGB, KnownColoursHaveTheirHueLightnessAndSaturation) {
    struct Case {
        int r, g, b;
        float h, s, l;
    };
    const Case cases[] = {
        {0, 0, 0, 0, 0, 0},        {255, 255, 255, 0, 0, 1},  {128, 128, 128, 0, 0, 128.0f / 255.0f},
        {255, 0, 0, 0, 1, 0.5f},   {0, 255, 0, 2, 1, 0.5f},   {0, 0, 255, 4, 1, 0.5f},
        {255, 255, 0, 1, 1, 0.5f}, {0, 255, 255, 3, 1, 0.5f}, {255, 0, 255, -1, 1, 0.5f},
    };
    for (const Case& c : cases) {
        // Starting at 9, which no case expects, shows that greys also get all three outputs
        // written, with hue and saturation 0.
        float h = 9, s = 9, l = 9;
        RGBToHLS(c.r, c.g, c.b, h, s, l);
        EXPECT_FLOAT_EQ(h, c.h) << c.r << "," << c.g << "," << c.b;
        EXPECT_FLOAT_EQ(s, c.s) << c.r << "," << c.g << "," << c.b;
        EXPECT_FLOAT_EQ(l, c.l) << c.r << "," << c.g << "," << c.b;
    }
    float h, s, l;
    // Max 30 and min 10 give lightness 40/510 = 0.0784, saturation 20/40 = 0.5 and hue 4 + (10 -
    // 20)/20 = 3.5.
    RGBToHLS(10, 20, 30, h, s, l);
    EXPECT_NEAR(h, 3.5, 1e-5);
    EXPECT_NEAR(s, 0.5, 1e-5);
    EXPECT_NEAR(l, 0.0784, 0.00005);
}

TEST(mHLSRGB, BothEndsOfTheHueCircleAreMagenta) {
    for (float hue : {-1.0f, 5.0f}) {
        int r = 0, g = 0, b = 0;
        HLSToRGB(hue, 1, 0.5f, r, g, b);
        EXPECT_EQ(r, 255) << hue;
        EXPECT_EQ(g, 0) << hue;
        EXPECT_EQ(b, 255) << hue;
    }
}

TEST(mHLSRGB, HuesOutsideTheCircleGiveChannelsOutsideTheBytes) {
    int r = 0, g = 0, b = 0;
    HLSToRGB(7, 1, 0.5f, r, g, b);
    // Red isn't clamped to 255: it reaches 3 * 255 here, so callers must keep hue in range
    // themselves.
    EXPECT_EQ(r, 765);
    HLSToRGB(1e30f, 1, 0.5f, r, g, b);
    EXPECT_EQ(r, INT32_MAX) << "held, never wrapped";
    HLSToRGB(std::nanf(""), 1, 0.5f, r, g, b);
    EXPECT_TRUE(r < 0 || r > 255 || g < 0 || g > 255 || b < 0 || b > 255);
}

TEST(mHLSRGB, EveryColourComesBackUnchanged) {
    int mismatches = 0;
    for (int r = 0; r < 256; ++r)
        for (int g = 0; g < 256; ++g)
            for (int b = 0; b < 256; ++b) {
                float h, s, l;
                RGBToHLS(r, g, b, h, s, l);
                int r2, g2, b2;
                HLSToRGB(h, s, l, r2, g2, b2);
                if (r2 != r || g2 != g || b2 != b) {
                    // Only the first five mismatches are printed, as the loop covers 16.7 million
                    // colours; the count still includes the rest.
                    if (++mismatches <= 5)
                        ADD_FAILURE()
                            << r << "," << g << "," << b << " came back as " << r2 << "," << g2 << "," << b2;
                }
            }
    EXPECT_EQ(mismatches, 0);
}

TEST(mHLSRGB, MaxAndMinPickOneOfTheThree) {
    struct Case {
        float a, b, c, max, min;
    };
    // The largest value appears in each position, and ties are covered too.
    for (const Case& c : {Case{1, 2, 3, 3, 1}, Case{3, 2, 1, 3, 1}, Case{2, 3, 1, 3, 1}, Case{2, 2, 2, 2, 2},
                          Case{-1, 5, 5, 5, -1}}) {
        EXPECT_EQ(MaxOfThree(c.a, c.b, c.c), c.max);
        EXPECT_EQ(MinOfThree(c.a, c.b, c.c), c.min);
    }
}
