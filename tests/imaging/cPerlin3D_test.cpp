/*
 * Pins down a gradient noise function from its parts up to whole values. The permutation table,
 * gradient, fade and blend helpers are static and checked alone, while Noise is checked through
 * fixed values, its zeros, its period and its handling of extreme input.
 */
#include "imaging/cPerlin3D.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/Errors.h"

using namespace vx;

TEST(cPerlin3D, PermutationIsTheReferenceOne) {
    const auto& p = cPerlin3D::Permutation();
    EXPECT_EQ(p[0], 151);
    EXPECT_EQ(p[7], 13);
    EXPECT_EQ(p[252], 215);
    EXPECT_EQ(p[255], 180);
    // Sorts a copy; index equal to value at all 256 places proves that no byte is missing or
    // repeated.
    auto sorted = p;
    std::sort(sorted.begin(), sorted.end());
    for (int i = 0; i < 256; ++i) ASSERT_EQ(sorted[i], i);
}

TEST(cPerlin3D, ReferenceValues) {
    const cPerlin3D noise;
    EXPECT_NEAR(noise.Noise(0.5, 0.5, 0.01), -0.2499987687, 5e-11);
    EXPECT_NEAR(noise.Noise(-0.5, 0.5, 0), -0.125, 5e-11);
}

TEST(cPerlin3D, ZeroOnTheLatticeAndRepeatingEvery256) {
    const cPerlin3D noise;
    for (double z : {0.0, 0.01, 0.5, 3.75, -2.2})
        for (double x : {0.0, 1.0, -7.0, 300.0})
            for (double y : {0.0, 2.0, -1.0})
                EXPECT_EQ(noise.Noise(x, y, z), 0.0) << x << "," << y << "," << z;
    // These x and y values are exact binary fractions, so adding 256 loses no bits and strict
    // equality can hold.
    for (const auto& [x, y, z] :
         {std::tuple{0.5, 0.5, 0.01}, std::tuple{12.375, -4.75, 0.6}, std::tuple{-0.25, 99.875, 7.1}}) {
        const double v = noise.Noise(x, y, z);
        EXPECT_EQ(noise.Noise(x + 256, y, z), v);
        EXPECT_EQ(noise.Noise(x, y + 256, z), v);
        EXPECT_NE(v, 0.0);
    }
}

TEST(cPerlin3D, AnyFiniteCoordinateGivesAValue) {
    const cPerlin3D noise;
    // 9.3e18 lies beyond the 64-bit integer range, so the lattice cell can't come from a plain
    // integer cast.
    for (double big : {3.0e9, -3.0e9, 9.3e18, -1e300, 1.7e308}) {
        const double v = noise.Noise(big + 0.5, 0.5, 0.01);
        EXPECT_TRUE(std::isfinite(v)) << big;
        EXPECT_LE(std::fabs(v), 1.5) << big;
    }
    EXPECT_EQ(noise.Noise(3.0e9 + 0.5, 0.5, 0.01), noise.Noise(0.5, 0.5, 0.01)) << "3e9 is a multiple of 256";
    EXPECT_THROW(noise.Noise(INFINITY, 0, 0), CommandError);
    EXPECT_THROW(noise.Noise(0, NAN, 0), CommandError);
}

TEST(cPerlin3D, GradientProductsUseOnlyXAndY) {
    const double x = 3, y = 5;
    const double expected[16] = {x + y, -x + y, x - y, -x - y, x,     -x,     x, -x,
                                 y,     -y,     y,     -y,     x + y, -x + y, y, -y};
    for (int h = 0; h < 16; ++h) {
        EXPECT_EQ(cPerlin3D::Grad(h, x, y, 11), expected[h]) << h;
        // Adding 112 keeps the low four bits, and z changes from 11 to -4, so neither may affect
        // the product.
        EXPECT_EQ(cPerlin3D::Grad(h + 16 * 7, x, y, -4), expected[h]) << h;
    }
    EXPECT_EQ(cPerlin3D::Fade(0.5), 0.5);
    EXPECT_EQ(cPerlin3D::Fade(1), 1);
    EXPECT_EQ(cPerlin3D::Lerp(0.25, 4, 8), 5);
}
