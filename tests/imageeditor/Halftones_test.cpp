// The halftone dot copies on small pictures: the dot size bands, the positions on the kept or
// enlarged background, and what a run leaves behind.
#include "imageeditor/Halftones.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "imageeditor/EffectFixture.h"

using namespace vx;
using namespace vxtest;

namespace {

constexpr int Pen = 0x3040A0;

TEST(HalftoneBands, EveryBandFromItsFirstToItsLastGray) {
    struct Band {
        int from, to, size;
    };
    struct Case {
        Halftone member;
        std::vector<Band> bands;
    } cases[] = {
        {Halftone::Ten,
         {{0, 24, 10}, {25, 50, 9}, {51, 75, 8}, {76, 100, 7}, {101, 125, 6}, {126, 150, 5}, {151, 175, 4},
          {176, 200, 3}, {201, 225, 2}, {226, 255, 1}}},
        {Halftone::Four, {{0, 63, 4}, {64, 128, 3}, {129, 192, 2}, {193, 255, 1}}},
        {Halftone::Sixteen,
         {{0, 15, 16}, {16, 32, 15}, {33, 48, 14}, {49, 64, 13}, {65, 80, 12}, {81, 96, 11}, {97, 112, 10},
          {113, 128, 9}, {129, 144, 8}, {145, 160, 7}, {161, 176, 6}, {177, 192, 5}, {193, 208, 4}, {209, 224, 3},
          {225, 240, 2}, {241, 255, 1}}},
    };
    // Each size is checked at both ends of its band, where an error by one shows: for Four, gray
    // 63 still gives 4 and gray 64 gives 3.
    for (const Case& c : cases) {
        int next = 0;
        for (const Band& b : c.bands) {
            // Guards the table itself. A band has to begin right after the one before it, and the
            // last must leave next at 256, so a gap or an overlap typed into the table fails here.
            ASSERT_EQ(b.from, next) << "the bands cover every gray";
            next = b.to + 1;
            EXPECT_EQ(HalftoneCopyDotSize(c.member, b.from), b.size) << int(c.member) << " gray " << b.from;
            EXPECT_EQ(HalftoneCopyDotSize(c.member, b.to), b.size) << int(c.member) << " gray " << b.to;
        }
        EXPECT_EQ(next, 256);
    }
}

struct Halftones : EffectFixture {
    void SetUp() override {
        EffectFixture::SetUp();
        fg.setForeColor(Pen);
        // White has gray 255, which gives size 1 in all three tables. Dots from the image are then
        // single pixels, and penPoints() lists their positions directly.
        fillForeground(0xFFFFFF);
    }
    // A set makes the comparison independent of the order in which pointsOf finds the pixels.
    std::set<std::pair<int, int>> penPoints() const {
        const auto points = pointsOf(bg, Pen);
        return {points.begin(), points.end()};
    }
};

TEST_F(Halftones, FourDrawsAtFourTimesThePositionOnATwiceAsLargeBackground) {
    EffectRun r = run();
    HalftoneCopyWalk(r, Halftone::Four);
    // The outer size is 4 more than the size given to setSize (42 x 32 becomes 46 x 36 below),
    // which leaves 20 x 14 for drawing. Dots therefore fit at x = 4 to 16 and y = 4 to 12.
    ASSERT_EQ(bg.outerSize(), QSize(24, 18));
    // White pixels give single-pixel dots; the top-left quarter of the image is all that fits.
    std::set<std::pair<int, int>> expected;
    for (int x = 4; x < 20; x += 4)
        for (int y = 4; y < 14; y += 4) expected.insert({x, y});
    EXPECT_EQ(penPoints(), expected);
}

TEST_F(Halftones, TenTakesTheScaleFactorForThePositions) {
    // A foreground of 42 x 32 (outer 46 x 36): the samples 1, 11, 21, 31, 41 across and 1, 11, 21,
    // 31 down all lie in the image.
    setSize(fg, 42, 32);
    fillForeground(0xFFFFFF);
    setSize(bg, 42, 32);
    struct Case {
        double scale;
        std::vector<int> xs, ys;
    } cases[] = {{1, {1, 11, 21, 31, 41}, {1, 11, 21, 31}}, {0.5, {0, 6, 10, 16, 20}, {0, 6, 10, 16}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scale);
        // Both cases draw on the same background, so the first one's dots must be gone before the
        // second is compared.
        bg.setLoadedPicture(QImage());
        settings.scale = c.scale;
        progress.clear();
        EffectRun r = run();
        HalftoneCopyWalk(r, Halftone::Ten);
        std::set<std::pair<int, int>> expected;
        for (int x : c.xs)
            for (int y : c.ys) expected.insert({x, y});
        EXPECT_EQ(penPoints(), expected);
        EXPECT_EQ(bg.outerSize(), QSize(46, 36)) << "the background keeps its size";
        // After a leading 0, progress reports the sampled column itself, not a running count.
        EXPECT_EQ(progress, (std::vector<long long>{0, 1, 11, 21, 31, 41}));
    }
}

TEST_F(Halftones, APointReadOutsideGetsTheLargestDotAndLeavesItsWidthAndThePen) {
    struct Case {
        Halftone member;
        int largest;
        QSize background;
        std::vector<long long> progress;
        // Columns walked: Ten samples only 1 and 11, while the other two take all 12 of the outer
        // width.
        int columns;
    } cases[] = {{Halftone::Ten, 10, {12, 9}, {0, 1, 11}, 2},
                 {Halftone::Four, 4, {24, 18}, {0}, 12},
                 {Halftone::Sixteen, 16, {96, 72}, {0}, 12}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.member));
        setSize(bg, 8, 5);
        bg.setLoadedPicture(QImage());
        // Width 7 and colour 0 match none of the expected values, so the checks below can pass
        // only if the run set both.
        bg.setDrawWidth(7);
        bg.setForeColor(0);
        // The fixture's records add up over runs; each case needs them emptied to compare its own.
        progress.clear();
        samples.clear();
        refreshes = 0;
        EffectRun r = run();
        HalftoneCopyWalk(r, c.member);
        EXPECT_EQ(bg.outerSize(), c.background);
        EXPECT_TRUE(bg.Visible());
        EXPECT_FALSE(fg.Visible());
        EXPECT_EQ(bg.ForeColor(), Pen);
        // An outside point reads as -1 and is taken as colour 1, whose parts 1, 0, 0 give gray 0,
        // the band of the largest dot.
        EXPECT_EQ(bg.DrawWidth(), c.largest) << "the last point lies outside";
        EXPECT_EQ(progress, c.progress);
        EXPECT_EQ(refreshes, c.columns);
        EXPECT_EQ(r.currentColour, 1) << "-1 counts as the colour 1";
        // Has to be fatal, because back() on an empty vector is undefined.
        ASSERT_EQ(samples.size(), size_t(c.columns));
        const SampleReadout& last = samples.back();
        EXPECT_EQ(last.colour, 1);
        EXPECT_EQ(last.swatch, 1);
        EXPECT_EQ(last.red, 1);
        EXPECT_EQ(last.green, 0);
        EXPECT_EQ(last.blue, 0);
        EXPECT_FALSE(last.writesGray);
    }
}

TEST_F(Halftones, ADarkPixelGivesABigDotAndRgb100_101_102IsGray101) {
    fg.setPixel(1, 1, 0);
    fg.setPixel(2, 1, rgb(100, 101, 102));  // gray 101: a dot of 3 of four, of 6 of ten
    // The gray is the mean, 303 / 3 = 101. That lies in 64 to 128 for Four, size 3, and in 101 to
    // 125 for Ten, size 6.
    EffectRun r = run();
    HalftoneCopyWalk(r, Halftone::Four);
    // The black pixel's dot of 4 at (4, 4) reaches (6, 4); (2, 1) gives a dot of 3 at (8, 4).
    EXPECT_EQ(bg.pixel(6, 4), Pen);
    // A dot of 3 around x = 8 covers 7 to 9. It does not reach x = 6, so the pixel checked before
    // can only come from the black pixel's dot.
    EXPECT_EQ(bg.pixel(9, 4), Pen);
    EXPECT_EQ(bg.pixel(8, 8), Pen);
    EXPECT_EQ(bg.pixel(9, 8), 0xFFFFFF) << "white gives a single pixel";
    EXPECT_EQ(HalftoneCopyDotSize(Halftone::Ten, GrayOf(rgb(100, 101, 102))), 6);
}

}  // namespace
