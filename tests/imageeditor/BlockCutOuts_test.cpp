// The 9 x 9 block cut-outs on small pictures whose outer and drawing sizes differ: the solid colour
// cut-out and the yellow separation, their range test, their scaled dots.
#include <gtest/gtest.h>

#include "imageeditor/BlockTransfers.h"
#include "imageeditor/EffectFixture.h"
#include "imageeditor/Separations.h"

using namespace vx;
using namespace vxtest;

namespace {

constexpr int Back = 0x808080;

struct BlockCutOuts : EffectFixture {
    CellModule module;
    void SetUp() override {
        EffectFixture::SetUp();
        bg.setBackColor(Back);
    }
    void go(BlockMember member) {
        EffectRun r = run();
        BlockTransfer(r, module, member);
    }
};

TEST_F(BlockCutOuts, TheSolidCutOutWithTheStartSettingsPaintsTheWholeBackground) {
    go(BlockMember::SolidColour);
    EXPECT_EQ(pointsOf(bg, rgb(150, 150, 150)).size(), 8u * 5u);
    EXPECT_EQ(bg.outerSize(), fg.outerSize());
    EXPECT_FALSE(fg.Visible());
    EXPECT_EQ(fg.DrawWidth(), 1);
    EXPECT_EQ(progress, std::vector<long long>{0}) << "set to 0 and not advanced";
}

TEST_F(BlockCutOuts, ALowEndAboveTheHighEndDrawsNothingButStillResizesAndShows) {
    settings.low = 200;
    settings.high = 100;
    settings.scale = 2;
    go(BlockMember::SolidColour);
    EXPECT_EQ(pointsOf(bg, Back).size(), size_t(bg.drawingWidth()) * size_t(bg.drawingHeight()));
    EXPECT_EQ(bg.outerSize(), QSize(24, 18));
    EXPECT_TRUE(bg.Visible());
}

TEST_F(BlockCutOuts, FactorTwoPlacesABlocksDotsAtItsCornerPlusTwiceTheOffset) {
    settings.scale = 2;
    go(BlockMember::SolidColour);
    const int dot = rgb(150, 150, 150);
    // Block (0, 0) from 0 in steps of 2 up to 16; block (9, 0) from 9 up to 25.
    for (int x = 0; x < bg.drawingWidth(); ++x) {
        const bool expected = (x % 2 == 0 && x <= 16) || (x >= 9 && (x - 9) % 2 == 0);
        EXPECT_EQ(bg.pixel(x, 0) == dot, expected) << x;
    }
    EXPECT_EQ(bg.pixel(0, 1), Back);
    EXPECT_EQ(bg.pixel(0, 2), dot);
}

TEST_F(BlockCutOuts, TheYellowSeparationTakesTheOffsetForItsColourButNotForItsRangeTest) {
    fillForeground(rgb(100, 100, 100));
    settings.low = settings.high = 100;
    for (const auto& [offset, yellow] : {std::pair{-255, rgb(0, 0, 1)}, {255, rgb(255, 255, 1)}, {20, rgb(120, 120, 1)}}) {
        SCOPED_TRACE(offset);
        bg.setLoadedPicture(QImage());
        settings.offset = offset;
        go(BlockMember::Yellow);
        EXPECT_EQ(pointsOf(bg, yellow).size(), 8u * 5u);
    }
    // Outside cells count as gray 169: with the range 169..169 only they would be drawn, and they
    // all fall beyond the background's drawing area.
    bg.setLoadedPicture(QImage());
    settings.low = settings.high = 169;
    go(BlockMember::Yellow);
    EXPECT_EQ(pointsOf(bg, Back).size(), 8u * 5u);
    EXPECT_EQ(bg.ForeColor(), rgb(189, 189, 1)) << "the pen of the last cell, outside: 169 + 20";
}

}  // namespace
