// The transfers between the editor's pictures: the four transfer formulas, the samples the scans
// visit, their random draws, the brush, "size 1/2" and "size 2x".
#include <gtest/gtest.h>

#include "imageeditor/EffectFixture.h"
#include "imageeditor/Transfers.h"

using namespace vx;
using namespace vxtest;

namespace {

TEST(TransferFormulas, WorkingValuesAndTheColourDrawn) {
    // first holds the gray for members that work in gray only, and the red part otherwise. The
    // expected parts are working values, which may reach 256; drawn is the colour after they are
    // brought down to 255 at most.
    struct Case {
        const char* what;
        TransferMember member;
        int r, g, b;
        EffectSettings s;
        std::vector<double> draws;
        double first, green, blue;
        int drawn;  // the colour composed from them
    };
    EffectSettings plain;
    EffectSettings offset200 = plain;
    offset200.offset = 200;
    // Each part gets its own addition plus the offset and is then held to 0..256: 250 + 10 + 1 =
    // 261 becomes 256, 100 - 300 + 1 becomes 0, and 7 + 5 + 1 = 13.
    EffectSettings additive = plain;
    additive.addRed = 10;
    additive.addGreen = -300;
    additive.addBlue = 5;
    additive.offset = 1;
    // Noise is the level times the draw, sign included: -10 * 0.5 takes red from 100 to 95, 10 *
    // 0.5 takes green to 105, and -255 * 0.999 pushes blue below 0, where it stops at 0.
    EffectSettings negativeNoise = plain;
    negativeNoise.noiseRed = -10;
    negativeNoise.noiseGreen = 10;
    negativeNoise.noiseBlue = -255;
    EffectSettings grayNoise = plain;
    grayNoise.noiseLevel = -4;
    const int white = 0xFFFFFF;
    const Case cases[] = {
        {"colour negative of black", TransferMember::ColourNegative, 0, 0, 0, plain, {}, 256, 256, 256, white},
        {"colour negative of white", TransferMember::ColourNegative, 255, 255, 255, plain, {}, 1, 1, 1, 0x010101},
        {"gray negative", TransferMember::GrayNegative, 30, 60, 90, plain, {}, 196, 0, 0, 0xC4C4C4},
        {"gray negative offset 200, gray 56", TransferMember::GrayNegative, 56, 56, 56, offset200, {}, 0, 0, 0, 0},
        {"gray negative offset 200, gray 55", TransferMember::GrayNegative, 55, 55, 55, offset200, {}, 1, 0, 0,
         0x010101},
        {"colour with additive parts", TransferMember::Colour, 250, 100, 7, additive, {0, 0, 0}, 256, 0, 13,
         255 + 65536 * 13},
        {"negative noise subtracts", TransferMember::Colour, 100, 100, 100, negativeNoise, {0.5, 0.5, 0.999}, 95,
         105, 0, 95 + 256 * 105},
        {"gray with negative noise", TransferMember::Gray, 10, 20, 30, grayNoise, {0.25}, 19, 0, 0, 0x131313},
        {"gray of -1 (outside)", TransferMember::Gray, 255, 255, 255, plain, {0.5}, 255, 0, 0, white},
    };
    for (const Case& c : cases) {
        ScriptedRandomSource random;
        random.draws = c.draws;
        const WorkingValues v = TransferValues(c.member, c.r, c.g, c.b, c.s, random);
        EXPECT_DOUBLE_EQ(v.first, c.first) << c.what;
        // For gray members the zeros in the table are fillers and are not compared.
        if (!v.grayOnly) {
            EXPECT_DOUBLE_EQ(v.green, c.green) << c.what;
            EXPECT_DOUBLE_EQ(v.blue, c.blue) << c.what;
        }
        EXPECT_EQ(WorkingColour(v), c.drawn) << c.what;
        // A formula must use up exactly its scripted draws: three for Colour, one for Gray, none
        // for the negatives. A change here would shift the random sequence for every later sample
        // of a scan.
        EXPECT_EQ(random.drawn, c.draws.size()) << c.what;
    }
}

TEST(TransferFormulas, TheRangeTestLooksAtTheFirstValueAlone) {
    EffectSettings s;
    s.low = 100;
    s.high = 150;
    // Both ends belong to the range, so 150 passes. Green and blue are set against the result: 256
    // does not spoil a passing first value, and 120 does not rescue 99 or 151.
    const std::pair<WorkingValues, bool> cases[] = {
        {{100, 0, 0}, true}, {{150, 256, 256}, true}, {{99, 120, 120}, false}, {{151, 120, 120}, false}};
    for (const auto& [v, in] : cases) EXPECT_EQ(InValueRange(v, s), in) << v.first;
}

using TransferScans = EffectFixture;

TEST_F(TransferScans, EachScanVisitsUpToTheDrawingSizeAndDrawsItsRandomNumbers) {
    struct Case {
        TransferMember member;
        size_t drawsPerSample;
        int clockReseeds;
        std::vector<long long> progress;
    } cases[] = {{TransferMember::Colour, 3, 1, {}},
                 {TransferMember::Gray, 1, 0, {0, 0, 2, 4, 6, 8}},
                 {TransferMember::GrayNegative, 0, 0, {0, 0, 2, 4, 6, 8}},
                 {TransferMember::ColourNegative, 0, 0, {}}};
    for (const Case& c : cases) {
        // A new source sets the draw and reseed counts back to zero for each member.
        random = ScriptedRandomSource();
        progress.clear();
        refreshes = 0;
        EffectRun r = run();
        TransferScan(r, c.member);
        // Both ends are inclusive, so with step 2 the width 8 gives five columns, the last one
        // just outside; the height 5 is never hit and the rows end at 4.
        const size_t samples = 5 * 3;  // x = 0, 2, ..., 8; y = 0, 2, 4
        EXPECT_EQ(random.drawn, samples * c.drawsPerSample);
        EXPECT_EQ(random.clockReseeds, c.clockReseeds);
        // The gray members report 0 once at the start and then each column's x, hence the two
        // zeros; the colour members report nothing.
        EXPECT_EQ(progress, c.progress);
        EXPECT_EQ(refreshes, 5);
        EXPECT_EQ(r.currentColour, -1) << "the last sample lies outside the drawing area";
        EXPECT_EQ(r.pixelRed, 255);
        EXPECT_TRUE(bg.Visible());
        EXPECT_FALSE(fg.Visible());
    }
}

TEST_F(TransferScans, TheColourTransferCopiesEverySecondPixelAndKeepsTheOthers) {
    for (int x = 0; x < 8; ++x)
        for (int y = 0; y < 5; ++y) fg.setPixel(x, y, rgb(x * 20, y * 40, 7));
    EffectRun r = run();
    TransferScan(r, TransferMember::Colour);
    for (int x = 0; x < 8; ++x)
        for (int y = 0; y < 5; ++y) {
            const bool sampled = x % 2 == 0 && y % 2 == 0;
            EXPECT_EQ(bg.pixel(x, y), sampled ? rgb(x * 20, y * 40, 7) : BackgroundBackColour) << x << "," << y;
        }
    EXPECT_EQ(bg.ForeColor(), rgb(255, 255, 255)) << "the last sample, outside, is white";
}

TEST_F(TransferScans, TheCircleBrushAndTheGrayPositionFactors) {
    fillForeground(0);
    bg.setBackColor(0);
    settings.brushCircle = true;
    settings.circleSize = 1;
    // A step beyond the picture's size leaves (0, 0) as the only sample, so a single circle is
    // drawn.
    settings.stepX = settings.stepY = 30;
    EffectRun circle = run();
    TransferScan(circle, TransferMember::ColourNegative);
    EXPECT_EQ(bg.pixel(1, 0), 0xFFFFFF) << "an outline of radius 1 around (0, 0)";
    EXPECT_EQ(bg.pixel(0, 0), 0);
    bg.setBackColor(0xFFFFFF);

    settings.brushCircle = false;
    settings.grayFactorX = 2;
    settings.grayFactorY = 1.5;
    settings.stepX = settings.stepY = 1;
    // With both ends at 0 only the black pixel passes; the gray 90 around it and the white read
    // outside do not. Its position (3, 1) is multiplied to (6, 1.5).
    settings.low = settings.high = 0;
    fillForeground(rgb(90, 90, 90));
    fg.setPixel(3, 1, 0);
    EffectRun gray = run();
    TransferScan(gray, TransferMember::Gray);
    EXPECT_EQ(pointsOf(bg, 0), (std::vector<std::pair<int, int>>{{6, 2}})) << "1.5 rounds to the even 2";
}

TEST_F(TransferScans, TheColourReducerRunsOnlyWhileItsBoxIsTicked) {
    fillForeground(rgb(100, 100, 100));
    int calls = 0;
    for (bool on : {false, true}) {
        settings.colourReducer = on;
        EffectRun r = run();
        // The hook sees the working values after the formula and before the drawing: 256 - 100 =
        // 156 in each part, of which it replaces only the first, so the point is drawn as (64,
        // 156, 156).
        r.hooks.reduceColours = [&calls](WorkingValues& v) {
            ++calls;
            v.first = 64;
        };
        TransferScan(r, TransferMember::ColourNegative);
        EXPECT_EQ(bg.pixel(0, 0), on ? rgb(64, 156, 156) : rgb(156, 156, 156));
    }
    // One call for each of the 15 samples of the ticked run, and none from the other.
    EXPECT_EQ(calls, 15);
}

using Resizes = EffectFixture;

TEST_F(Resizes, SizeTwoGivesATwoByTwoBlockOfTheAdjustedColour) {
    fg.setPixel(1, 2, rgb(10, 20, 30));
    // The pixel (10, 20, 30) becomes 10 + 5 + 1 = 16, 20 + 1 = 21 and 30 - 40 + 1, which is held
    // at 0. The same sums turn the outside white into 255, 255 and 216.
    settings.addRed = 5;
    settings.addBlue = -40;
    settings.offset = 1;
    // Room for twice the foreground's 8 x 5 and for the extra column at 16 and 17.
    ASSERT_TRUE(bg.setSizes({24, 24}, {20, 20}));
    EffectRun r = run();
    DoubleSizeCopy(r);
    for (const auto& [x, y] : {std::pair{2, 4}, {3, 4}, {2, 5}, {3, 5}}) EXPECT_EQ(bg.pixel(x, y), rgb(16, 21, 0));
    EXPECT_EQ(bg.pixel(4, 4), rgb(6, 1, 0)) << "black, adjusted";
    EXPECT_EQ(bg.pixel(16, 0), rgb(255, 255, 216)) << "column 8, just outside the drawing area, reads white";
    EXPECT_EQ(bg.pixel(18, 0), 0xFFFFFF) << "nothing beyond it";
    EXPECT_EQ(bg.ForeColor(), EditorStartPenColour) << "the pen is not touched";
    EXPECT_TRUE(bg.Visible());
}

TEST_F(Resizes, SizeHalfPutsEachEvenPointAtItsHalfAndAWhiteEdgeForAnEvenWidth) {
    for (int x = 0; x < 8; ++x)
        for (int y = 0; y < 5; ++y) fg.setPixel(x, y, rgb(x, y, 100));
    bg.setBackColor(0);
    // The range looks at red, which equals x here, so 6 still lets column 6 through while the
    // outside white fails.
    settings.high = 6;
    EffectRun r = run();
    HalfSizeCopy(r);
    EXPECT_EQ(bg.pixel(0, 0), rgb(0, 0, 100));
    EXPECT_EQ(bg.pixel(1, 2), rgb(2, 4, 100));
    EXPECT_EQ(bg.pixel(3, 1), rgb(6, 2, 100));
    EXPECT_EQ(bg.pixel(4, 0), 0) << "the outside sample's red 255 fails the range";
    settings.high = 256;
    EffectRun all = run();
    HalfSizeCopy(all);
    // Source column 8 lands at 4, and source rows 0, 2 and 4 at 0, 1 and 2. The black back colour
    // makes these white points countable.
    EXPECT_EQ(pointsOf(bg, 0xFFFFFF), (std::vector<std::pair<int, int>>{{4, 0}, {4, 1}, {4, 2}}))
        << "the even width 8 gives a white column at 4";
    EXPECT_EQ(bg.pixel(5, 0), 0);
}

}  // namespace
