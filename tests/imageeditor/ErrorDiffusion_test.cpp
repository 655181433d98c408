// Error diffusion on the editor pictures: the shares, the dot rule, the clamps, the extra column and
// row, single-pixel writes, a case worked out by hand and the plain form on QImage as the oracle.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "core/Random.h"
#include "imageeditor/DirectDiffusion.h"
#include "imageeditor/EffectFixture.h"
#include "imageeditor/ErrorDiffusion.h"

using namespace vx;
using namespace vxtest;

namespace {

constexpr int White = 0xFFFFFF;
constexpr int Pen = 0x808080;  // the background's start-up pen

struct Diffusion : EffectFixture {
    void diffuse(int threshold) {
        settings.diffusionThreshold = threshold;
        EffectRun r = run();
        DiffuseErrors(r);
        lastColour = r.currentColour;
        lastParts = {r.pixelBlue, r.pixelRed, r.pixelGreen};
    }
    // The foreground's drawing area w x h, each pixel given by colourAt(x, y).
    template <class F>
    void foreground(int w, int h, F colourAt) {
        setSize(fg, w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) fg.setPixel(x, y, colourAt(x, y));
    }
    int32_t lastColour = 0;
    std::array<int, 3> lastParts{};
};

TEST(DiffusionShares, FloorEachWeightedShareAlsoBelowZero) {
    struct Case {
        int err;
        int shares[4];  // (x + 1, y), (x + 1, y + 1), (x, y + 1), (x - 1, y + 1)
    };
    const Case cases[] = {
        {128, {56, 8, 40, 24}},    {-127, {-56, -8, -40, -24}}, {-1, {-1, -1, -1, -1}},
        {1, {0, 0, 0, 0}},         {2, {0, 0, 0, 0}},           {3, {1, 0, 0, 0}},
    };
    for (const Case& c : cases)
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(DiffusionShareOf(c.err, DiffusionShares[k].weight), c.shares[k]) << c.err << " share " << k;
}

TEST_F(Diffusion, TheDotIsDecidedAt128WhateverTheThreshold) {
    for (const int threshold : {0, 128, 255})
        for (const int gray : {127, 128}) {
            SCOPED_TRACE(testing::Message() << "threshold " << threshold << " gray " << gray);
            SetUp();
            foreground(1, 1, [&](int, int) { return rgb(gray, gray, gray); });
            diffuse(threshold);
            EXPECT_EQ(bg.pixel(0, 0), gray < 128 ? Pen : White);
        }
}

TEST_F(Diffusion, AWorkedExampleOfTwoByTwoWithTheShareFromTheExtraColumn) {
    // Threshold 0 over (150, 140, 130), gray 140, by the steps in scan order:
    // (0,0) gray 140, no dot, err -140: (1,0) -62, (1,1) -9, (0,1) -44.
    // (0,1) gray 96, dot, err -96: (1,1) -42.
    // (1,0) gray 78, dot, err -78: (1,1) -25, (0,1) -15.
    // (1,1) gray 64, dot; its neighbours lie outside.
    // (2,0), the extra column, reads white: err -255, its 3/16 share -48 lands on (1,1).
    // The last point (2,2) reads white and writes (1,3) outside as white less 48.
    for (const int penWidth : {1, 5}) {
        SCOPED_TRACE(penWidth);
        SetUp();
        foreground(2, 2, [](int, int) { return rgb(150, 140, 130); });
        fg.setDrawWidth(penWidth);
        diffuse(0);
        EXPECT_EQ(fg.pixel(0, 0), rgb(150, 140, 130));
        EXPECT_EQ(fg.pixel(1, 0), rgb(88, 78, 68));
        EXPECT_EQ(fg.pixel(0, 1), rgb(91, 81, 71));
        EXPECT_EQ(fg.pixel(1, 1), rgb(26, 16, 6));
        EXPECT_EQ(bg.pixel(0, 0), White);
        EXPECT_EQ(bg.pixel(1, 0), Pen);
        EXPECT_EQ(bg.pixel(0, 1), Pen);
        EXPECT_EQ(bg.pixel(1, 1), Pen);
        EXPECT_EQ(fg.ForeColor(), rgb(207, 207, 207));
        EXPECT_EQ(lastColour, -1);
        EXPECT_EQ(lastParts, (std::array<int, 3>{255, 255, 255}));
        EXPECT_EQ(fg.DrawWidth(), penWidth);
    }
}

TEST_F(Diffusion, PartsAreHeldTo0And255) {
    struct Case {
        int threshold, first, neighbour, expected;
    };
    // The neighbour (1, 0) of a 2 x 1 picture takes 7/16 of the first pixel's error.
    const Case cases[] = {
        {0, White, rgb(50, 200, 120), rgb(0, 88, 8)},  // err -255: -112
        {255, 0, White, White},                         // err 255: +111, white stays white
        {255, 0, rgb(200, 10, 255), rgb(255, 121, 255)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        SetUp();
        foreground(2, 1, [&](int x, int) { return x == 0 ? c.first : c.neighbour; });
        diffuse(c.threshold);
        EXPECT_EQ(fg.pixel(0, 0), c.first);
        EXPECT_EQ(fg.pixel(1, 0), c.expected);
    }
}

TEST_F(Diffusion, AGrayAtTheThresholdSpreadsNothingButItsNeighboursAreRewritten) {
    // Threshold 100 over a column of gray 100 with a colourful pixel below: nothing changes but the
    // share from the extra column, which reaches only the pixels below the first.
    foreground(1, 2, [](int, int y) { return y == 0 ? rgb(90, 100, 110) : rgb(30, 200, 70); });
    diffuse(100);
    EXPECT_EQ(fg.pixel(0, 0), rgb(90, 100, 110));
    // (1, 0) reads white: err -155, its 3/16 share -30 on (0, 1).
    EXPECT_EQ(fg.pixel(0, 1), rgb(0, 170, 40));

    // White at threshold 255: every point, the extra ones included, has err 0, yet each neighbour is
    // still read and rewritten in its own colour, so the foreground's pen ends white.
    SetUp();
    foreground(2, 2, [](int, int) { return White; });
    ASSERT_EQ(fg.ForeColor(), Pen);
    diffuse(255);
    EXPECT_EQ(fg.ForeColor(), White);
    EXPECT_EQ(pointsOf(fg, White).size(), 4u);
    EXPECT_EQ(pointsOf(bg, Pen).size(), 0u);
}

TEST_F(Diffusion, TheExtraColumnAndRowReadWhiteAndSpreadOntoTheLastColumn) {
    // 1 x 2 of gray 128 at threshold 128: the pixels spread nothing; the extra column's (1, 0)
    // spreads err -127, whose 3/16 share -24 lands on (0, 1); at x = 0 the share for (-1, y + 1)
    // falls outside and nothing else changes.
    foreground(1, 2, [](int, int) { return rgb(128, 128, 128); });
    diffuse(128);
    EXPECT_EQ(fg.pixel(0, 0), rgb(128, 128, 128));
    EXPECT_EQ(fg.pixel(0, 1), rgb(104, 104, 104));
    EXPECT_EQ(bg.pixel(0, 0), White);
    EXPECT_EQ(bg.pixel(0, 1), White) << "its dot was decided before the share came";
    EXPECT_EQ(refreshes, 2) << "one refresh for each column, the extra one included";
}

TEST_F(Diffusion, StartsWithPenWidthOneOnTheBackgroundShownAndOneClockReseed) {
    foreground(3, 3, [](int x, int y) { return rgb(40 * x, 40 * y, 90); });
    bg.setDrawWidth(7);
    bg.setForeColor(rgb(1, 2, 3));
    diffuse(128);
    EXPECT_EQ(bg.DrawWidth(), 1);
    EXPECT_FALSE(fg.Visible());
    EXPECT_TRUE(bg.Visible());
    EXPECT_EQ(random.clockReseeds, 1);
    EXPECT_EQ(random.drawn, 0u);
    EXPECT_TRUE(progress.empty());
    EXPECT_EQ(bg.pixel(0, 0), rgb(1, 2, 3)) << "dots in the background's pen as it stood";
}

// Random colours, with the plain form on QImage as the oracle; a second run diffuses the changed
// foreground again and adds its dots over those of the first.
TEST_F(Diffusion, MatchesThePlainFormAndASecondRunDiffusesAgain) {
    Random rng;
    rng.seed(3);
    foreground(13, 9, [&](int, int) { return static_cast<int>(rng.next() * 16777216.0); });
    for (const int threshold : {0, 90, 128, 255}) {
        SCOPED_TRACE(threshold);
        QImage fgImage = fg.image().copy();
        QImage bgImage = bg.image().copy();
        const QImage before = fgImage;
        const QImage dotsBefore = bgImage;
        const int pen = rgb(threshold, 7, 200);
        bg.setForeColor(pen);
        DirectErrorDiffusion(fgImage, bgImage, threshold, PictureCanvas::toRgb(pen) | 0xFF000000u);
        diffuse(threshold);
        EXPECT_EQ(fg.image(), fgImage);
        EXPECT_EQ(bg.image(), bgImage);
        EXPECT_NE(fg.image(), before);
        EXPECT_NE(bg.image(), dotsBefore) << "the run adds dots of its own pen";
    }
}

// The plain form as the oracle again with a background smaller or larger than the foreground and
// thresholds beyond the slider's range; the pen, the colour read last and its parts as well.
TEST_F(Diffusion, MatchesThePlainFormWhateverTheBackgroundsSizeAndThreshold) {
    const struct {
        int threshold;
        QSize background;
    } cases[] = {{128, {11, 14}}, {60, {20, 6}}, {-20, {17, 12}}, {300, {17, 12}}, {200, {1, 1}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.threshold << " on " << c.background.width() << " x "
                                        << c.background.height());
        SetUp();
        Random rng;
        rng.seed(c.threshold + 1000);
        foreground(17, 12, [&](int, int) { return static_cast<int>(rng.next() * 16777216.0); });
        setSize(bg, c.background.width(), c.background.height());
        bg.setForeColor(rgb(9, 99, 199));
        QImage fgImage = fg.image().copy();
        QImage bgImage = bg.image().copy();
        DirectErrorDiffusion(fgImage, bgImage, c.threshold, PictureCanvas::toRgb(rgb(9, 99, 199)) | 0xFF000000u);
        diffuse(c.threshold);
        EXPECT_EQ(fg.image(), fgImage);
        EXPECT_EQ(bg.image(), bgImage);
        // The last point (17, 12) writes (16, 13) last: outside, from a white read.
        const int lastShare = DiffusionShareOf(c.threshold - 255, 3.0 / 16.0);
        const int part = std::clamp(255 + lastShare, 0, 255);
        EXPECT_EQ(fg.ForeColor(), rgb(part, part, part));
        EXPECT_EQ(lastColour, -1);
        EXPECT_EQ(lastParts, (std::array<int, 3>{255, 255, 255}));
    }
}

}  // namespace
