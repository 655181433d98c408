// The image editor's gray Perlin noise walk: which pixels it writes, the samples it takes, the gray
// it makes of them and its progress.
#include "imageeditor/PerlinWalk.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <functional>
#include <vector>

#include "core/RandomSource.h"
#include "imaging/cPerlin3D.h"

using namespace vx;

namespace {

// A noise that answers one value everywhere and records where it was asked.
struct SpyNoise {
    double answer = 0;
    // Mutable because the call operator is const yet must record. The order of the entries is the
    // order of the calls, which the tests use to find a given pixel's samples.
    mutable std::vector<std::array<double, 3>> asked;
    double operator()(double x, double y, double z) const {
        asked.push_back({x, y, z});
        return answer;
    }
};

// The row length in `columns()` is in bytes and includes the padding, so the fill reaches the
// bytes that the walk must leave alone.
void fillBytes(cDIBSection& dib, uint8_t value) {
    const DibBits bits = dib.DIBSectionBitsPtr();
    for (int r = 0; r < bits.rows(); ++r)
        std::memset(bits.row(r).data(), value, static_cast<size_t>(bits.columns()));
}

// Compares padding too, and checks the sizes first so that memcmp never reads past the shorter
// row.
bool sameBytes(const cDIBSection& a, const cDIBSection& b) {
    const ConstDibBits x = a.DIBSectionBitsPtr(), y = b.DIBSectionBitsPtr();
    if (x.rows() != y.rows() || x.columns() != y.columns()) return false;
    for (int r = 0; r < x.rows(); ++r)
        if (std::memcmp(x.row(r).data(), y.row(r).data(), static_cast<size_t>(x.columns())) != 0)
            return false;
    return true;
}

// The gray of pixel (column, memory row).
int grayAt(const cDIBSection& dib, int column, int row) { return dib.DIBSectionBitsPtr()(3 * column, row); }

TEST(PerlinWalk, WritesEveryPixelGrayOnceAndLeavesTheRowPaddingAlone) {
    cDIBSection dib;
    // A width of 970 takes 2910 bytes, and rows are rounded up to a multiple of 4, so two padding
    // bytes remain at each row's end.
    ASSERT_TRUE(dib.Create(970, 67));
    ASSERT_EQ(dib.BytesPerScanLine(), 2912);
    // The pattern must go in before the walk, as it is what proves afterwards that the padding was
    // not written.
    fillBytes(dib, 0xAB);
    const cPerlin3D perlin;
    SpyNoise spy;
    ScriptedRandomSource rng;
    std::vector<int> progress;
    // The spy answers 0, so adding it to the real noise records the sample points without changing
    // the picture.
    PerlinNoiseWalk(
        dib, [&](double x, double y, double z) { return spy(x, y, z) + perlin.Noise(x, y, z); },
        PerlinWalkSettings{}, rng, [&](int done) { progress.push_back(done); });

    EXPECT_EQ(spy.asked.size(), 970u * 67u) << "one sample a pixel with one octave";
    EXPECT_EQ(rng.drawn, 970u * 67u) << "one grain draw a pixel";
    const ConstDibBits bits = dib.DIBSectionBitsPtr();
    for (int r = 0; r < 67; ++r) {
        for (int c = 0; c < 970; ++c) {
            // Blue, green and red of a pixel must agree, or the picture would not be gray.
            ASSERT_EQ(bits(3 * c, r), bits(3 * c + 1, r)) << c << "," << r;
            ASSERT_EQ(bits(3 * c, r), bits(3 * c + 2, r)) << c << "," << r;
        }
        EXPECT_EQ(bits(2910, r), 0xAB);
        EXPECT_EQ(bits(2911, r), 0xAB);
    }
    // Column by column from the left, each from the bottom row up.
    EXPECT_EQ(spy.asked[0], (std::array<double, 3>{-1, -1, 0.01}));
    // The second sample is one row up in the same column: the 67 rows share the span from -1 to 1,
    // so a step is 2 / 67.
    EXPECT_NEAR(spy.asked[1][1], -1 + 2.0 / 67, 1e-12);
    // Index 67 is the first sample of the second column, after the 67 rows of the first.
    EXPECT_NEAR(spy.asked[67][0], -1 + 2.0 / 970, 1e-12);
    // One report for each column, counted from 1, so the last equals the width.
    ASSERT_EQ(progress.size(), 970u);
    EXPECT_EQ(progress.front(), 1);
    EXPECT_EQ(progress.back(), 970);
}

TEST(PerlinWalk, DesignSettingsStayNearMidGrayAtTheLatticePoints) {
    cDIBSection dib;
    // With even sides the middle pixel falls on a whole number: -1 + 50 x 2 / 100 = 0. Gradient
    // noise vanishes at lattice points, and the small depth of 0.01 leaves just a trace, hence the
    // tolerance of 2.
    ASSERT_TRUE(dib.Create(100, 60));
    ScriptedRandomSource rng;
    // The empty last argument is a missing progress callback, which the walk has to accept.
    PerlinNoiseWalk(dib, cPerlin3D(), PerlinWalkSettings{}, rng, {});
    // px and py are whole at the bottom left and, with even sides, halfway across and up.
    for (const auto& [c, r] : {std::pair{0, 0}, {50, 0}, {0, 30}, {50, 30}})
        EXPECT_NEAR(grayAt(dib, c, r), 128, 2);
}

TEST(PerlinWalk, SameSettingsGiveTheSamePictureAndAbsoluteOneOctaveIgnoresTheLevels) {
    const cPerlin3D perlin;
    // Creates the bitmap anew for each walk, so nothing of an earlier picture survives. The lambda
    // has to return void, because ASSERT_TRUE leaves it with a plain return.
    auto walk = [&](PerlinWalkSettings s, cDIBSection& dib) {
        ASSERT_TRUE(dib.Create(64, 48));
        ScriptedRandomSource rng;
        rng.rng.seed(dib.Width() + s.level);  // a different grain each time
        PerlinNoiseWalk(dib, perlin, s, rng, {});
    };
    PerlinWalkSettings s;
    s.scale = 3;
    s.octaveLimit = 8;
    cDIBSection a, b;
    walk(s, a);
    walk(s, b);
    EXPECT_TRUE(sameBytes(a, b)) << "\"Noise Lev\" 0: no grain";

    // In absolute mode with one octave the gray comes from the noise alone. The two walks
    // therefore use opposite extremes for both levels and must still agree byte for byte.
    s.absolute = true;
    s.octaveLimit = 1;
    s.level = 10;
    s.noiseLevel = 255;
    walk(s, a);
    s.level = 250;
    s.noiseLevel = -255;
    walk(s, b);
    EXPECT_TRUE(sameBytes(a, b));
    // The scale of 3 makes the walk span -3 to 3, so column 5 of 64 is at -3 + 5 x 6 / 64 =
    // -2.53125 and row 7 of 48 at -2.125.
    const double x = -3 + 5 * 6.0 / 64, y = -3 + 7 * 6.0 / 48;
    EXPECT_EQ(grayAt(a, 5, 7), static_cast<int>(std::nearbyint(255 * std::fabs(perlin.Noise(x, y, 0.01)))));
}

TEST(PerlinWalk, OctavesDoubleTheSamplePointAndShearMixesItsXAndY) {
    const struct {
        bool shear;
        // The limit is not a number of octaves. The octave factor doubles from 1 while it is
        // within the limit, so 1 gives one octave, 2 gives two and 4 gives three.
        int32_t octaveLimit;
        std::vector<std::array<double, 3>> samples;  // of the pixel at (0.5, 0.25)
    } cases[] = {
        {false, 1, {{0.5, 0.25, 0.01}}},
        {false, 4, {{0.5, 0.25, 0.01}, {1, 0.5, 0.02}, {2, 1, 0.04}}},
        {true, 2, {{0.5, 0.25, 0.01}, {1.5, 2, 0.02}}},  // (2x + 2y, 2x + 4y)
        {true, 4, {{0.5, 0.25, 0.01}, {1.5, 2, 0.02}, {7, 11, 0.04}}},
    };
    // Shear is applied to the point already sheared: (0.5, 0.25) becomes (1.5, 2), and that
    // becomes (2 x 1.5 + 2 x 2, 2 x 1.5 + 4 x 2) = (7, 11). The third coordinate merely doubles in
    // both modes.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "shear " << c.shear << ", limit " << c.octaveLimit);
        cDIBSection dib;
        ASSERT_TRUE(dib.Create(4, 8));  // column 3 has px 0.5, row 5 has py 0.25
        PerlinWalkSettings s;
        s.octaveLimit = c.octaveLimit;
        s.shear = c.shear;
        SpyNoise spy;
        ScriptedRandomSource rng;
        // Passed by reference, so the samples are recorded in this spy and not in a copy that the
        // walk might keep.
        PerlinNoiseWalk(dib, std::cref(spy), s, rng, {});
        const size_t per = c.samples.size();
        ASSERT_EQ(spy.asked.size(), 32 * per);
        for (size_t k = 0; k < per; ++k) {
            // The octaves of one pixel lie next to each other, and pixels follow column by column.
            // With 8 rows, column 3 and row 5 is pixel 3 x 8 + 5 = 29.
            for (int d = 0; d < 3; ++d)
                EXPECT_NEAR(spy.asked[(3 * 8 + 5) * per + k][d], c.samples[k][d], 1e-12);
        }
    }
}

TEST(PerlinWalk, GraysFromTheSumTheLevelAndTheGrain) {
    // The signed rows follow level x (1 + sum) + floor(r x noiseLevel), held to 0 to 255. Level
    // 100 with a sum of 0.4375 gives 143.75, hence 144. The floor shows with negative grain:
    // -127.5 becomes -128 and 200 becomes 72. The absolute rows follow 255 x sum and ignore level
    // and grain.
    const struct {
        const char* what;
        double noise;  // the answer of every sample
        bool absolute;
        int32_t octaveLimit;
        int level, noiseLevel;
        double draw;
        int gray;
    } cases[] = {
        {"zero noise gives the level", 0, false, 1, 128, 0, 0.9, 128},
        {"-1 gives 0", -1, false, 1, 128, 0, 0, 0},
        {"+1 gives 256, held at 255", 1, false, 1, 128, 0, 0, 255},
        {"level 250 near +1 is held at 255", 0.9, false, 1, 250, 0, 0, 255},
        {"level 10 near -1 gives 0", -0.96, false, 1, 10, 0, 0, 0},
        {"grain 255 adds floor(r x 255)", 0, false, 1, 100, 255, 0.5, 227},
        {"grain -255 subtracts", 0, false, 1, 200, -255, 0.5, 72},
        {"a half rounds to even (128.5)", 0.5 / 128, false, 1, 128, 0, 0, 128},
        {"a half rounds to even (129.5)", 1.5 / 128, false, 1, 128, 0, 0, 130},
        {"signed octaves add up uncapped", 0.25, false, 4, 100, 0, 0, 144},  // 0.25 x 1.75 = 0.4375
        {"absolute one octave", -0.2, true, 1, 10, 255, 0.9, 51},
        {"absolute octaves above 1 give 255", 0.6, true, 32, 128, 0, 0, 255},
        {"absolute octaves below 1", 0.2, true, 4, 128, 0, 0, 89},  // 0.35 x 255 = 89.25
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        cDIBSection dib;
        // One pixel is enough: the spy answers the same value wherever it is asked, so only the
        // arithmetic is under test.
        ASSERT_TRUE(dib.Create(1, 1));
        PerlinWalkSettings s;
        s.absolute = c.absolute;
        s.octaveLimit = c.octaveLimit;
        s.level = c.level;
        s.noiseLevel = c.noiseLevel;
        SpyNoise spy;
        spy.answer = c.noise;
        ScriptedRandomSource rng;
        rng.draws = {c.draw};
        PerlinNoiseWalk(dib, std::cref(spy), s, rng, {});
        EXPECT_EQ(grayAt(dib, 0, 0), c.gray);
        // Absolute mode must not even consume a draw, or later users of the same generator would
        // see a shifted sequence.
        EXPECT_EQ(rng.drawn, c.absolute ? 0u : 1u);
    }
}

}  // namespace
