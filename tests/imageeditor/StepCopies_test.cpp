// The step and scaled copies on small pictures: what each copies where, the points read beyond the
// image, the range test, the colour rules of the seven step colour copies, what they leave behind,
// and a refused resize.
#include "imageeditor/StepCopies.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "core/PictureLimits.h"
#include "imageeditor/EffectFixture.h"
#include "imageeditor/Halftones.h"

using namespace vx;
using namespace vxtest;

namespace {

constexpr int White = 0xFFFFFF;

// A foreground of 8 x 5 (outer 12 x 9) whose pixels all differ.
int patternAt(int x, int y) { return EffectFixture::rgb(20 * x + 3, 40 * y + 7, 5 * x + 9 * y); }

// The pattern keeps red at 3 to 143, green at 7 to 167 and blue at 0 to 71, so no pixel equals 0
// or White. The tests lean on that: an untouched point, a point read beyond the image and a copied
// pixel can be told apart by colour alone. Tests that need particular grays paint over it.
struct StepCopies : EffectFixture {
    void SetUp() override {
        // The base set-up runs first, so the pattern goes on last and is what each test of this
        // group starts from.
        EffectFixture::SetUp();
        for (int x = 0; x < 8; ++x)
            for (int y = 0; y < 5; ++y) fg.setPixel(x, y, patternAt(x, y));
    }
};

TEST_F(StepCopies, ScaledAtFactorOneCopiesEveryPixelButColumnAndRowZero) {
    settings.stepX = settings.stepY = 1;
    EffectRun r = run();
    ScaledStepCopyWalk(r);
    for (int x = 0; x < 8; ++x)
        for (int y = 0; y < 5; ++y)
            EXPECT_EQ(bg.pixel(x, y), x == 0 || y == 0 ? White : patternAt(x, y)) << x << "," << y;
    EXPECT_EQ(bg.outerSize(), QSize(12, 9));
    EXPECT_TRUE(bg.Visible());
    EXPECT_FALSE(fg.Visible());
    // The walk reaches the outer size less one: the last points lie beyond the image, read as black.
    EXPECT_EQ(progress, (std::vector<long long>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    // One refresh for each of the columns 1 to 11; progress holds one entry more because it begins
    // with 0.
    EXPECT_EQ(refreshes, 11);
    // The last point, (11, 8), lies outside the 8 x 5 image, and its black is what remains in the
    // pen and in currentColour.
    EXPECT_EQ(bg.ForeColor(), 0);
    EXPECT_EQ(r.currentColour, 0);
    // Stops the test here on a wrong count, since the lines below index the first sample.
    ASSERT_EQ(samples.size(), 11u);
    EXPECT_TRUE(samples[0].swatchOnly);
    EXPECT_EQ(samples[0].swatch, 0) << "column 1 ends beyond the image";
}

TEST_F(StepCopies, ScaledAtFactorTwoFillsTheTopLeftQuarterWithBlackDotsJustBeyondTheCopy) {
    settings.stepX = settings.stepY = 1;
    settings.scale = 2;
    EffectRun r = run();
    ScaledStepCopyWalk(r);
    ASSERT_EQ(bg.outerSize(), QSize(24, 18));
    // The outer size doubles from 12 x 9, and the border of 4 does not grow with it: 24 - 4 = 20
    // and 18 - 4 = 14.
    ASSERT_EQ(bg.drawingSize(), QSize(20, 14));
    for (int x = 0; x < 20; ++x)
        for (int y = 0; y < 14; ++y) {
            // The image test has to come first, because the second condition holds for image
            // points too. What is left for it are columns 8 to 11 and rows 5 to 8, which the 8 x 5
            // drawing area at factor 1 has no room to show.
            int expected = White;
            if (x >= 1 && y >= 1 && x < 8 && y < 5) expected = patternAt(x, y);
            else if (x >= 1 && y >= 1 && x <= 11 && y <= 8) expected = 0;  // read outside the image
            EXPECT_EQ(bg.pixel(x, y), expected) << x << "," << y;
        }
}

TEST_F(StepCopies, ScaledDotsTakeThePenWidthAndThePositionsStayUnscaled) {
    // Step 4 from the start at 1 visits 1, 5, 9 and so on, so (5, 5) is a sample and (3, 3) is
    // not. With a pen of 3, the dots at 1 and 5 cover 0 to 2 and 4 to 6, which leaves 3 free.
    settings.stepX = settings.stepY = 4;
    settings.scale = 0.5;
    setSize(fg, 30, 20);
    // The empty picture drops the pattern, so apart from (5, 5) the image reads as the back colour
    // set next.
    fg.setLoadedPicture(QImage());
    fg.setBackColor(rgb(0, 0, 200));
    fg.setPixel(5, 5, rgb(200, 0, 0));
    bg.setDrawWidth(3);
    EffectRun r = run();
    ScaledStepCopyWalk(r);
    // A drawing area of 30 x 20 has an outer size of 34 x 24, and half of that is 17 x 12.
    ASSERT_EQ(bg.outerSize(), QSize(17, 12));
    for (const auto& [x, y] : {std::pair{5, 5}, {4, 5}, {6, 5}, {5, 4}, {5, 6}}) EXPECT_EQ(bg.pixel(x, y), rgb(200, 0, 0)) << x << "," << y;
    EXPECT_EQ(bg.pixel(1, 1), rgb(0, 0, 200));
    EXPECT_EQ(bg.pixel(3, 3), White) << "between the dots";
}

TEST_F(StepCopies, RangeCopiesSinglePixelsWhoseGrayLiesInTheHalfOpenRange) {
    settings.stepX = settings.stepY = 1;
    fillForeground(rgb(10, 10, 10));
    fg.setPixel(1, 1, rgb(100, 100, 100));
    // Gray is the integer mean of the three parts: (99 + 100 + 102) / 3 = 301 / 3 gives 100, and
    // the 298 / 3 of column 4 gives 99. These pixels sit on both sides of the range ends used
    // below.
    fg.setPixel(2, 1, rgb(99, 100, 102));   // gray 100
    fg.setPixel(3, 1, rgb(100, 101, 102));  // gray 101
    fg.setPixel(4, 1, rgb(99, 99, 100));    // gray 99
    // A wide pen that the copy must ignore: if it drew with it, neighbours would be coloured and
    // the count of white points below would come out too small.
    bg.setDrawWidth(5);
    struct Case {
        int low, high;
        std::vector<std::pair<int, int>> copied;
    } cases[] = {{100, 101, {{1, 1}, {2, 1}}}, {100, 102, {{1, 1}, {2, 1}, {3, 1}}}, {101, 101, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.low << ".." << c.high);
        bg.setLoadedPicture(QImage());
        settings.low = c.low;
        settings.high = c.high;
        EffectRun r = run();
        RangeStepCopyWalk(r);
        // The drawing area has 8 x 5 = 40 points. Counting the white ones shows that nothing
        // besides the listed pixels was drawn, and the empty range 101..101 must leave all 40.
        EXPECT_EQ(pointsOf(bg, White).size(), size_t(40 - c.copied.size()));
        for (const auto& [x, y] : c.copied) EXPECT_EQ(bg.pixel(x, y), fg.pixel(x, y)) << x << "," << y;
    }
}

TEST_F(StepCopies, RangeAtItsWidestCopiesEverySampleAndThePointsBeyondOnlyWhenHighIs256) {
    // Two columns and rows more than the foreground, so that a point copied from beyond the image
    // at x = 8 has somewhere to show.
    setSize(bg, 10, 7);
    for (const int high : {256, 255}) {
        SCOPED_TRACE(high);
        bg.setLoadedPicture(QImage());
        // Black, so that the white read outside the image stands out from points that were not
        // drawn.
        bg.setBackColor(0);
        settings.high = high;
        refreshes = 0;
        EffectRun r = run();
        RangeStepCopyWalk(r);
        for (int x = 0; x < 10; ++x)
            for (int y = 0; y < 7; ++y) {
                // With step 2 from 0 the samples run over x = 0 to 8 and y = 0 to 4, the inclusive
                // ends being the foreground's 8 and 5. White has gray 255, which the half-open
                // range admits at high 256 and rejects at 255.
                const bool sampled = x % 2 == 0 && y % 2 == 0;
                const bool inside = x < 8 && y < 5;
                int expected = 0;
                if (sampled && inside) expected = patternAt(x, y);
                else if (x == 8 && y % 2 == 0 && y <= 4 && high == 256) expected = White;  // read outside
                EXPECT_EQ(bg.pixel(x, y), expected) << x << "," << y;
            }
        EXPECT_EQ(refreshes, 5);
        EXPECT_TRUE(progress.empty());
        EXPECT_TRUE(bg.Visible());
        EXPECT_FALSE(fg.Visible());
    }
}

TEST_F(StepCopies, RangeLeavesTheLastPointsPartsAndColour) {
    settings.stepX = settings.stepY = 3;  // the last point is (6, 3)
    // Unlike step 2, whose last point (8, 4) is outside, step 3 ends inside the image, so the
    // parts left in the run can be compared with a known pixel.
    fg.setPixel(6, 3, rgb(10, 20, 30));
    EffectRun r = run();
    RangeStepCopyWalk(r);
    EXPECT_EQ(r.pixelRed, 10);
    EXPECT_EQ(r.pixelGreen, 20);
    EXPECT_EQ(r.pixelBlue, 30);
    EXPECT_EQ(r.currentColour, rgb(10, 20, 30));
}

TEST(StepColourRule, EachMemberForWhiteBlackAndAGray) {
    // The last three fields are the colours expected for grays 255, 0 and 101. The parts a member
    // stands for take the gray and the others stay at 1, even for black: Cyan gives (1, 101, 101)
    // for 101 and (1, 0, 0) for 0.
    struct Case {
        StepColour member;
        int white, black, gray101;
    } cases[] = {
        {StepColour::Gray, White, 0, EffectFixture::rgb(101, 101, 101)},
        {StepColour::Red, EffectFixture::rgb(255, 1, 1), EffectFixture::rgb(0, 1, 1), EffectFixture::rgb(101, 1, 1)},
        {StepColour::Green, EffectFixture::rgb(1, 255, 1), EffectFixture::rgb(1, 0, 1), EffectFixture::rgb(1, 101, 1)},
        {StepColour::Blue, EffectFixture::rgb(1, 1, 255), EffectFixture::rgb(1, 1, 0), EffectFixture::rgb(1, 1, 101)},
        {StepColour::Yellow, EffectFixture::rgb(255, 255, 1), EffectFixture::rgb(0, 0, 1), EffectFixture::rgb(101, 101, 1)},
        {StepColour::Cyan, EffectFixture::rgb(1, 255, 255), EffectFixture::rgb(1, 0, 0), EffectFixture::rgb(1, 101, 101)},
        {StepColour::Magenta, EffectFixture::rgb(255, 1, 255), EffectFixture::rgb(0, 1, 0), EffectFixture::rgb(101, 1, 101)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.member));
        EXPECT_EQ(StepColourOf(c.member, 255), c.white);
        EXPECT_EQ(StepColourOf(c.member, 0), c.black);
        EXPECT_EQ(StepColourOf(c.member, 101), c.gray101);
    }
}

TEST_F(StepCopies, StepColourMembersDrawTheirRuleAndAllButRedSetTheForegroundPenToOne) {
    const StepColour members[] = {StepColour::Gray,   StepColour::Red,  StepColour::Green,  StepColour::Blue,
                                  StepColour::Yellow, StepColour::Cyan, StepColour::Magenta};
    // Gray (100 + 101 + 102) / 3 = 101. With step 4 this pixel, the black one and the white one
    // are all sampled.
    fg.setPixel(0, 0, rgb(100, 101, 102));
    fg.setPixel(4, 0, 0);
    fg.setPixel(0, 4, White);
    settings.stepX = settings.stepY = 4;
    for (const StepColour m : members) {
        SCOPED_TRACE(int(m));
        bg.setLoadedPicture(QImage());
        bg.setBackColor(rgb(9, 9, 9));
        // Set again for each member, because the walk before may have left the pen at 1.
        fg.setDrawWidth(3);
        // The recorders add up over the runs, so restarts and samples are emptied before each
        // member; refreshes and progress need no reset because they must stay untouched
        // throughout.
        random.restarts.clear();
        samples.clear();
        EffectRun r = run();
        StepColourCopyWalk(r, m);
        EXPECT_EQ(bg.pixel(0, 0), StepColourOf(m, 101));
        EXPECT_EQ(bg.pixel(4, 0), StepColourOf(m, 0));
        EXPECT_EQ(bg.pixel(0, 4), StepColourOf(m, 255));
        EXPECT_EQ(bg.pixel(1, 1), rgb(9, 9, 9)) << "only the samples";
        EXPECT_EQ(fg.DrawWidth(), m == StepColour::Red ? 3 : 1);
        EXPECT_EQ(random.restarts, std::vector<double>{40});
        EXPECT_EQ(random.drawn, 0u);
        // The last point (8, 4) lies beyond the image: blue -1, gray 169, the swatch -1 + 1.
        ASSERT_EQ(samples.size(), 3u);
        EXPECT_EQ(samples[0].swatch, White) << "column 0 ends on white, whose + 1 is shown as white";
        EXPECT_EQ(samples[0].gray, 255);
        const SampleReadout& last = samples.back();
        EXPECT_EQ(last.colour, -1);
        EXPECT_EQ(last.swatch, 0);
        EXPECT_EQ(last.blue, -1);
        EXPECT_EQ(last.green, 255);
        EXPECT_EQ(last.red, 255);
        EXPECT_TRUE(last.writesGray);
        EXPECT_EQ(last.gray, 169);
        // The pen follows the last point even though it is outside: (255 + 255 - 1) / 3 = 169 goes
        // through the member's rule.
        EXPECT_EQ(bg.ForeColor(), StepColourOf(m, 169));
        EXPECT_EQ(r.currentColour, -1);
        // Nothing is shown, hidden, refreshed or reported.
        EXPECT_TRUE(fg.Visible());
        EXPECT_EQ(refreshes, 0);
        EXPECT_TRUE(progress.empty());
    }
}

TEST_F(StepCopies, StepColourWithCloneStarDrawsNothingButTheReadoutAndPenStillChange) {
    settings.cloneStar = true;
    bg.setForeColor(rgb(1, 2, 3));
    const QImage before = bg.image().copy();
    EffectRun r = run();
    StepColourCopyWalk(r, StepColour::Cyan);
    EXPECT_EQ(bg.image(), before);
    // Cyan's rule for gray 169, taken from the last point (8, 4), which shows that the pen is set
    // although no point is drawn.
    EXPECT_EQ(bg.ForeColor(), rgb(1, 169, 169));
    EXPECT_EQ(samples.size(), 5u);
}

// A foreground too wide for the enlarged background: the copy ends before it changes anything.
TEST_F(StepCopies, ARefusedResizeChangesNeitherPicture) {
    struct Case {
        const char* name;
        int factor;
        std::function<void(EffectRun&)> copy;
    } cases[] = {
        {"ScaledStepCopy at 4", 4, [](EffectRun& r) { ScaledStepCopyWalk(r); }},
        {"HalftoneFour", 2, [](EffectRun& r) { HalftoneCopyWalk(r, Halftone::Four); }},
        {"HalftoneSixteen", 8, [](EffectRun& r) { HalftoneCopyWalk(r, Halftone::Sixteen); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Small enough for the foreground itself, yet multiplied by the factor it exceeds the
        // limit by more than the integer division can have lost.
        const int width = EditorPictureMaxSide / c.factor + 100;
        ASSERT_TRUE(fg.setSizes({width, 5}, {width - 4, 1}));
        settings.scale = 4;
        // Pen widths and colour get values of their own, so that a copy which changed them before
        // the resize failed would be noticed afterwards.
        fg.setDrawWidth(3);
        bg.setDrawWidth(2);
        bg.setForeColor(rgb(1, 2, 3));
        const QImage foreground = fg.image().copy(), background = bg.image().copy();
        const QSize size = bg.outerSize();
        EffectRun r = run();
        EXPECT_ANY_THROW(c.copy(r));
        EXPECT_EQ(bg.outerSize(), size);
        EXPECT_EQ(bg.image(), background);
        EXPECT_EQ(fg.image(), foreground);
        EXPECT_TRUE(fg.Visible());
        EXPECT_EQ(fg.DrawWidth(), 3);
        EXPECT_EQ(bg.DrawWidth(), 2);
        EXPECT_EQ(bg.ForeColor(), rgb(1, 2, 3));
        EXPECT_TRUE(progress.empty());
    }
}

}  // namespace
