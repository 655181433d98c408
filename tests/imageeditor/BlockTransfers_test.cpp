// The 9 x 9 block colour transfers on small pictures: the copy in each member's colours, the value
// range, the walk's columns and blocks, the scale factor and a refused resize.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "core/PictureLimits.h"
#include "imageeditor/BlockTransfers.h"
#include "imageeditor/EffectFixture.h"

using namespace vx;
using namespace vxtest;

namespace {

// Adds counters to the shared effect fixture, so that tests can see how often the window was
// refreshed and which progress maximum was set.
struct BlockTransfers : EffectFixture {
    CellModule module;
    int windowRefreshes = 0;
    std::vector<long long> maxima;

    EffectRun blockRun() {
        EffectRun r = run();
        // The hooks write into the fixture, so the counts run on over several transfers in one
        // test unless they are set back.
        r.hooks.refreshWindow = [this] { ++windowRefreshes; };
        r.hooks.progressMax = [this](long long v) { maxima.push_back(v); };
        return r;
    }

    // A foreground of 10 x 10 whose pixels all differ in gray.
    void paintGrays() {
        setSize(fg, 10, 10);
        for (int x = 0; x < 10; ++x)
            for (int y = 0; y < 10; ++y) fg.setPixel(x, y, rgb(20 * x + 5, 2 * y, 20 * y));
    }
};

TEST_F(BlockTransfers, AtScaleOneEachMemberCopiesThePicturePositionForPositionInItsColours) {
    const auto level = [](int c) { return GrayOf(c); };
    struct Case {
        BlockMember member;
        std::function<int(int)> colour;
    } cases[] = {
        {BlockMember::Additive, [](int c) { return c; }},
        {BlockMember::Cyan, [&](int c) { return rgb(1, level(c), level(c)); }},
        {BlockMember::Magenta, [&](int c) { return rgb(level(c), 1, level(c)); }},
        {BlockMember::GrayNegative,
         [&](int c) {
             // The inverted gray is held at 1 or more, so white gives 1 and not 0.
             const int g = std::max(1, 255 - level(c));
             return rgb(g, g, g);
         }},
    };
    for (const Case& c : cases) {
        paintGrays();
        // Any width other than 1 will do: the check after the transfer then shows that the
        // transfer itself set it to 1.
        fg.setDrawWidth(4);
        setSize(bg, 10, 10);
        // Clears what the member before has drawn, so a pixel this one fails to draw cannot pass
        // by accident.
        bg.setLoadedPicture(QImage());
        EffectRun r = blockRun();
        BlockTransfer(r, module, c.member);
        for (int x = 0; x < 10; ++x)
            for (int y = 0; y < 10; ++y) ASSERT_EQ(bg.pixel(x, y), c.colour(fg.pixel(x, y))) << x << "," << y;
        EXPECT_EQ(fg.DrawWidth(), 1);
        EXPECT_TRUE(bg.Visible());
        EXPECT_FALSE(fg.Visible());
    }
}

TEST_F(BlockTransfers, ALowEndAboveTheHighEndDrawsNothingButResizesShowsAndResets) {
    paintGrays();
    // Starts the background at a size different from the foreground's, so that the resize can be
    // seen although nothing is drawn.
    ASSERT_TRUE(bg.setSizes({40, 40}, {36, 36}));
    settings.low = 200;
    settings.high = 100;
    EffectRun r = blockRun();
    BlockTransfer(r, module, BlockMember::Additive);
    EXPECT_EQ(bg.outerSize(), fg.outerSize());
    EXPECT_TRUE(bg.Visible());
    EXPECT_EQ(progress, std::vector<long long>{0});
    EXPECT_EQ(windowRefreshes, 2) << "columns 0 and 9 of an outer width 14";
    EXPECT_EQ(pointsOf(bg, BackgroundBackColour).size(), 100u);
}

TEST_F(BlockTransfers, TheRangeTakesItsEndsAndTheGrayNegativeTestsTheInvertedGray) {
    setSize(fg, 4, 1);
    setSize(bg, 4, 1);
    // The first two are the ends of the range 100 to 154, and 155 is the first gray above it.
    // Inverted, the four become 155, 101, 100 and 1.
    const int grays[] = {100, 154, 155, 254};
    for (int x = 0; x < 4; ++x) fg.setPixel(x, 0, rgb(grays[x], grays[x], grays[x]));
    settings.low = 100;
    settings.high = 154;
    EffectRun r = blockRun();
    BlockTransfer(r, module, BlockMember::Additive);
    EXPECT_EQ(bg.pixel(0, 0), rgb(100, 100, 100));
    EXPECT_EQ(bg.pixel(1, 0), rgb(154, 154, 154));
    EXPECT_EQ(bg.pixel(2, 0), BackgroundBackColour);

    bg.setLoadedPicture(QImage());
    // With this range a test on the gray as read would draw only the first pixel. A test on the
    // inverted gray draws the last two instead.
    settings.low = 0;
    settings.high = 100;
    EffectRun negative = blockRun();
    BlockTransfer(negative, module, BlockMember::GrayNegative);
    EXPECT_EQ(bg.pixel(0, 0), BackgroundBackColour) << "gray 100 inverts to 155";
    EXPECT_EQ(bg.pixel(1, 0), BackgroundBackColour) << "gray 154 inverts to 101";
    EXPECT_EQ(bg.pixel(2, 0), rgb(100, 100, 100));
    EXPECT_EQ(bg.pixel(3, 0), rgb(1, 1, 1));
}

// Blocks start at 0, 9, 18 and so on up to and including the outer size, which is 4 more than the
// drawing area here. For 970 x 670 that is 974 x 674: the last column is 108 * 9 = 972, the 109th,
// and the last row is 74 * 9 = 666.
TEST_F(BlockTransfers, TheWalkRunsToTheOuterSize) {
    struct Case {
        int width, height;  // the drawing area
        int columns;
        int lastX, lastY;
    } cases[] = {{14, 3, 3, 18, 0},  // outer width 18: a block column at 18
                 {970, 670, 109, 972, 666}};
    for (const Case& c : cases) {
        setSize(fg, c.width, c.height);
        windowRefreshes = 0;
        EffectRun r = blockRun();
        BlockTransfer(r, module, BlockMember::Magenta);
        EXPECT_EQ(windowRefreshes, c.columns) << c.width;
        EXPECT_EQ(module.originX, c.lastX) << c.width;
        EXPECT_EQ(module.originY, c.lastY) << c.width;
        // For the wide picture this cell is at (980, 674), outside the drawing area of 970 x 670,
        // so it reads as -1.
        EXPECT_EQ(module.cell(8, 8), -1) << "the last block reaches beyond the picture";
    }
}

TEST_F(BlockTransfers, CyanShowsProgressAndRefreshesTheBackgroundOnceAtTheEnd) {
    paintGrays();
    EffectRun r = blockRun();
    BlockTransfer(r, module, BlockMember::Cyan);
    EXPECT_EQ(maxima, std::vector<long long>{16});
    EXPECT_EQ(progress, (std::vector<long long>{0, 0, 0, 9}));
    // Additive and Magenta refresh the window for each block column. Cyan leaves it alone and
    // reports through progress instead.
    EXPECT_EQ(windowRefreshes, 0);
    EXPECT_EQ(refreshes, 1);
}

TEST_F(BlockTransfers, AtScaleTwoTheCellsSpreadAndRowsOneToSevenStayUndrawn) {
    paintGrays();
    settings.scale = 2;
    EffectRun r = blockRun();
    BlockTransfer(r, module, BlockMember::Additive);
    EXPECT_EQ(bg.outerSize(), QSize(28, 28));
    // Only the offset inside a block is multiplied, not the block's corner: cell (1, 2) of the
    // block at (0, 0) lands on (2, 4).
    EXPECT_EQ(bg.pixel(2, 4), fg.pixel(1, 2));
    EXPECT_EQ(bg.pixel(9, 2), fg.pixel(9, 1)) << "the block at (9, 0): cell (0, 1)";
    // That cell reads (0, 10), just below the picture, and gets -1. Its red and green are 255, but
    // its blue is -1, held at 0, which gives yellow and not white.
    EXPECT_EQ(bg.pixel(0, 11), rgb(255, 255, 0)) << "the block at (0, 9): cell (0, 1), outside the picture";
    // The blocks at the top reach even rows only, and the next ones start at row 9, so nothing can
    // land on the odd rows before it.
    for (int y : {1, 3, 5, 7})
        for (int x = 0; x < 24; ++x) ASSERT_EQ(bg.pixel(x, y), BackgroundBackColour) << x << "," << y;
}

TEST_F(BlockTransfers, AtScaleOneHalfPositionsRoundHalvesToEvenAndTheLaterCellWins) {
    paintGrays();
    settings.scale = 0.5;
    // Larger than the result, so the shrinking to 14 * 0.5 = 7 can be seen. That leaves a drawing
    // area of 3 x 3.
    setSize(bg, 10, 10);
    EffectRun r = blockRun();
    BlockTransfer(r, module, BlockMember::Additive);
    EXPECT_EQ(bg.outerSize(), QSize(7, 7));
    // Offsets 0 and 0.5 land on 0, 1 on 1, 1.5, 2 and 2.5 on 2; the cells go down each column.
    EXPECT_EQ(bg.pixel(0, 0), fg.pixel(1, 1));
    // Only dx 2 lands on column 1, while dy 0 and dy 1 both land on row 0, and the later of them,
    // dy 1, stays.
    EXPECT_EQ(bg.pixel(1, 0), fg.pixel(2, 1));
    EXPECT_EQ(bg.pixel(2, 0), fg.pixel(5, 1)) << "dx 5 (2.5 -> 2) comes last";
    EXPECT_EQ(bg.pixel(2, 2), fg.pixel(5, 5));
}

TEST_F(BlockTransfers, ARefusedResizeChangesNothing) {
    // Doubling this width goes about 200 beyond the largest side allowed, so the resize must be
    // refused.
    ASSERT_TRUE(fg.setSizes({EditorPictureMaxSide / 2 + 100, 5}, {EditorPictureMaxSide / 2 + 96, 1}));
    settings.scale = 2;
    // A width of 3 that is still there afterwards shows that the resize comes before the other
    // steps: the pen, the hiding of the foreground and the progress are untouched when it throws.
    fg.setDrawWidth(3);
    const QImage before = bg.image().copy();
    const QSize size = bg.outerSize();
    EffectRun r = blockRun();
    EXPECT_ANY_THROW(BlockTransfer(r, module, BlockMember::Additive));
    EXPECT_EQ(bg.outerSize(), size);
    EXPECT_EQ(bg.image(), before);
    EXPECT_TRUE(fg.Visible());
    EXPECT_EQ(fg.DrawWidth(), 3);
    EXPECT_TRUE(progress.empty());
}

}  // namespace
