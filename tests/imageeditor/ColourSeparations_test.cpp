// Colorize2 and the seven per-pixel colour separations on small pictures (a drawing area of 8 x 5
// inside an outer size of 12 x 9).
#include <gtest/gtest.h>

#include "imageeditor/ColourSeparations.h"
#include "imageeditor/EditorPictures.h"
#include "imageeditor/EffectFixture.h"

using namespace vx;
using namespace vxtest;

namespace {

// The fixture runs Colorize2 and keeps what outlives a run: the module with the last computed
// values, and the colour and red part read last. The settings are plain members that no SetUp
// resets, so a test changes only what it needs.
struct Colorize2 : EffectFixture {
    CellModule module;
    void SetUp() override {
        // The base must run first: it sizes both pictures and clears the background to its back
        // colour, which the expectations below compare against.
        EffectFixture::SetUp();
        settings.canyonBlackToWhite = 254;  // HScroll25 at its start value
    }
    // The run is a local that holds the last read colour and its red part, so both are copied out
    // before it goes. Settings and scripted draws must be in place before the call.
    void go() {
        EffectRun r = run();
        Colorize2Walk(r, module);
        lastColour = r.currentColour;
        lastRed = r.pixelRed;
    }
    int32_t lastColour = 0;
    int lastRed = 0;
};

// Checks the whole walk at once: which points are sampled, how many draws each takes, what is
// refreshed, and the state the last sample leaves behind.
TEST_F(Colorize2, AtTheStartSettingsEverySecondPixelIsDrawnWithTheGreenRaisedByItsNoise) {
    for (int x = 0; x < 8; ++x)
        for (int y = 0; y < 5; ++y) fg.setPixel(x, y, rgb(10 * x, 20 * y, 100));
    // x = 0, 2, .., 8 and y = 0, 2, 4: the drawing width and height are visited too.
    const size_t samples = 5 * 3;
    // Each sample takes three draws. The middle one belongs to the green: Int(0.5 * 254) = 127.
    // The 0.9 draws around it must leave red and blue as they were, so a swapped order would show
    // in the colours.
    for (size_t i = 0; i < samples; ++i) random.draws.insert(random.draws.end(), {0.9, 0.5, 0.9});
    go();
    // 15 samples of three draws make 45; the samples outside the picture, at x = 8, use up their
    // draws as well.
    EXPECT_EQ(random.drawn, samples * 3);
    EXPECT_EQ(random.clockReseeds, 1);
    for (int x = 0; x < 8; ++x)
        for (int y = 0; y < 5; ++y) {
            const bool sampled = x % 2 == 0 && y % 2 == 0;
            EXPECT_EQ(bg.pixel(x, y), sampled ? rgb(10 * x, 20 * y + 127, 100) : BackgroundBackColour) << x << "," << y;
        }
    // One refresh for each visited column, x = 0, 2, 4, 6 and 8, so the column past the right edge
    // counts too.
    EXPECT_EQ(refreshes, 5);
    EXPECT_TRUE(progress.empty());
    EXPECT_TRUE(bg.Visible());
    EXPECT_FALSE(fg.Visible());
    // The last column and row lie outside: -1, split to 255 each.
    EXPECT_EQ(lastColour, -1);
    EXPECT_EQ(lastRed, 255);
    // The module's names don't follow the parts: CellGray holds the red result, CellGreenRed the
    // green and CellGreen the blue of the last sample.
    EXPECT_EQ(module.CellGray, 255);
    EXPECT_EQ(module.CellGreenRed, 256) << "255 + 127, held at 256";
    EXPECT_EQ(module.CellGreen, 255);
    EXPECT_EQ(bg.ForeColor(), rgb(255, 255, 255));
}

TEST_F(Colorize2, NoiseFloorsAndTheValuesHoldTo0And256) {
    fillForeground(rgb(10, 250, 100));
    settings.stepX = settings.stepY = 30;  // the sample (0, 0) alone
    settings.noiseGreen = -3;              // HScroll21: the red's noise
    settings.canyonBlackToWhite = 20;
    settings.addBlue = -150;
    // The second draw gives the green Int(0.5 * 20) = 10. The first gives the red 0.5 * -3 = -1.5,
    // which rounds down to -2, not towards zero.
    random.draws = {0.5, 0.5, 0.5};
    go();
    EXPECT_EQ(module.CellGray, 8) << "10 + Int(-1.5) = 10 - 2";
    EXPECT_EQ(module.CellGreenRed, 256) << "250 + 10, held";
    EXPECT_EQ(module.CellGreen, 0) << "100 - 150, held";
    EXPECT_EQ(bg.pixel(0, 0), rgb(8, 255, 0)) << "256 is drawn as 255";
}

// 0.99999999 * 200 = 199.999998 floors to 199. In single precision the draw would round to 1 and
// give 200, so this also pins the arithmetic to double.
TEST_F(Colorize2, ANoiseDrawJustBelowOneNeverReachesTheAmount) {
    fillForeground(rgb(0, 0, 0));
    settings.stepX = settings.stepY = 30;
    settings.noiseGreen = 200;
    settings.canyonBlackToWhite = -200;  // beyond the slider, as the arithmetic allows
    random.draws = {0.99999999, 0.99999999, 0};
    go();
    EXPECT_EQ(module.CellGray, 199);
    EXPECT_EQ(module.CellGreenRed, 0) << "-200 held at 0";
}

// The pixels are chosen so that a test on the gray would fail: (100, 0, 0) has gray 33 but must be
// drawn, while (201, 150, 150) has gray 167, inside 100..200, and must not be.
TEST_F(Colorize2, TheRangeIsTestedOnRedWithBothEndsInAndEverySampleDrawsThree) {
    // Without noise on the green the drawn colours equal the source, so only the range decides
    // what appears.
    settings.canyonBlackToWhite = 0;
    settings.low = 100;
    settings.high = 200;
    settings.stepX = settings.stepY = 1;
    fillForeground(rgb(0, 0, 255));
    fg.setPixel(1, 1, rgb(100, 0, 0));
    fg.setPixel(2, 2, rgb(200, 0, 0));
    fg.setPixel(3, 3, rgb(201, 150, 150));
    fg.setPixel(4, 4, rgb(99, 150, 150));
    go();
    EXPECT_EQ(pointsOf(bg, BackgroundBackColour).size(), size_t(8 * 5 - 2)) << "the pure blue draws nothing";
    EXPECT_EQ(bg.pixel(1, 1), rgb(100, 0, 0));
    EXPECT_EQ(bg.pixel(2, 2), rgb(200, 0, 0));
    // 9 columns of 6 rows are 54 samples and 162 draws. The draws come before or regardless of the
    // range test, so narrowing the range does not shift the noise of later samples.
    EXPECT_EQ(random.drawn, size_t(9 * 6 * 3)) << "x 0..8 and y 0..5, drawn or not";
}

// With offset 1 and step 128 the results match v + 1 cut down to a multiple of 128: 126 gives 0,
// 127 gives 128, 254 still gives 128 and only 255 reaches 256.
TEST_F(Colorize2, TheColourReducerAtTwoLevelsGivesOnly0_128And256) {
    settings.canyonBlackToWhite = 0;
    settings.colourReducer = true;
    settings.levelStep = 128;
    settings.offset = 1;
    const int columns[] = {rgb(126, 128, 255), rgb(127, 0, 254), rgb(200, 130, 40), rgb(255, 255, 255)};
    // Each colour fills two columns, so the sampled x = 0, 2, 4 and 6 meet the four colours in
    // turn.
    for (int x = 0; x < 8; ++x)
        for (int y = 0; y < 5; ++y) fg.setPixel(x, y, columns[(x / 2) % 4]);
    go();
    EXPECT_EQ(bg.pixel(0, 0), rgb(0, 128, 255));
    EXPECT_EQ(bg.pixel(2, 0), rgb(128, 0, 128));
    EXPECT_EQ(bg.pixel(4, 0), rgb(128, 128, 0));
    EXPECT_EQ(bg.pixel(6, 0), rgb(255, 255, 255));
    // The last sample lies outside and reads 255 in each part, so all three values end at 256, the
    // level above the largest drawable part.
    for (double v : {module.CellGray, module.CellGreenRed, module.CellGreen}) EXPECT_EQ(v, 256);
}

TEST_F(Colorize2, TheCircleBrushDrawsRingsOfTheCircleSize) {
    settings.canyonBlackToWhite = 0;
    settings.brushCircle = true;
    settings.circleSize = 3;
    settings.stepX = settings.stepY = 30;
    fillForeground(rgb(40, 50, 60));
    go();
    // The expected ring comes from the canvas's own Circle on a picture of the same size, back
    // colour and pen, so the whole image can be compared, not just a few points.
    PictureCanvas ring;
    MakeEditorPicture(ring, 8, 5, BackgroundBackColour, rgb(40, 50, 60));
    ring.Circle(0, 0, 3);
    EXPECT_EQ(bg.image(), ring.image());
    EXPECT_EQ(bg.pixel(0, 0), BackgroundBackColour) << "a ring, not a disc";
}

using ColourSeparations = EffectFixture;

// Where a separation marks the sample (2, 2): at its place, or twice as far for the colour levels.
int32_t markOf2_2(const PictureCanvas& bg, ColourSeparation m) {
    return m == ColourSeparation::ColourLevel ? bg.pixel(4, 4) : bg.pixel(2, 2);
}

// The gray of pure blue is 255 / 3 = 85. In the single-hue members the parts that carry the hue
// take the gray and the others are 1; the colour levels keep the source colour.
TEST_F(ColourSeparations, APureBluePixelAt256LevelsInEachMember) {
    const std::pair<ColourSeparation, int> cases[] = {
        {ColourSeparation::Black, rgb(85, 85, 85)}, {ColourSeparation::Gray, rgb(85, 85, 85)},
        {ColourSeparation::Blue, rgb(1, 1, 85)},    {ColourSeparation::Cyan, rgb(1, 85, 85)},
        {ColourSeparation::Green, rgb(1, 85, 1)},   {ColourSeparation::Magenta, rgb(85, 1, 85)},
        {ColourSeparation::ColourLevel, rgb(0, 0, 255)}};
    fillForeground(rgb(0, 0, 255));
    for (const auto& [member, colour] : cases) {
        SCOPED_TRACE(int(member));
        EXPECT_EQ(SeparateColour(member, rgb(0, 0, 255), 1).tested, 85);
        // Setting an empty picture brings back the plain back colour, so marks of the previous
        // member can't satisfy the checks of this one.
        bg.setLoadedPicture(QImage());
        EffectRun r = run();
        ColourSeparationWalk(r, member);
        EXPECT_EQ(markOf2_2(bg, member), colour);
        EXPECT_EQ(bg.pixel(0, 0), colour);
        EXPECT_EQ(bg.pixel(1, 1), BackgroundBackColour) << "not sampled";
        EXPECT_EQ(bg.pixel(3, 2), BackgroundBackColour);
    }
}

// The range is tested on the level number, not on the cut gray: 200 at step 64 is level 3, drawn
// as 192. The colour levels differ and test the uncut gray, (200 + 100 + 50) / 3 = 116, though
// they draw (192, 64, 0).
TEST_F(ColourSeparations, TheLevelStepAndTheValueTheRangeTests) {
    struct Case {
        const char* what;
        ColourSeparation member;
        int step, colour, low, high;
        int32_t mark;  // at (2, 2), or (4, 4) for the colour levels; -1: nothing drawn
    } cases[] = {
        {"colour levels at 4 cut each part", ColourSeparation::ColourLevel, 64, rgb(200, 100, 50), 0, 256, rgb(192, 64, 0)},
        {"colour levels test the gray 116", ColourSeparation::ColourLevel, 64, rgb(200, 100, 50), 116, 116, rgb(192, 64, 0)},
        {"colour levels: 116 below the range", ColourSeparation::ColourLevel, 64, rgb(200, 100, 50), 117, 256, -1},
        {"gray 200 at step 64 is level 3", ColourSeparation::Gray, 64, rgb(200, 200, 200), 0, 3, rgb(192, 192, 192)},
        {"not its cut gray 192", ColourSeparation::Gray, 64, rgb(200, 200, 200), 192, 256, -1},
        {"two levels: 127 gives 0", ColourSeparation::Black, 128, rgb(127, 127, 127), 0, 256, rgb(0, 0, 0)},
        {"two levels: 128 gives 128", ColourSeparation::Black, 128, rgb(128, 128, 128), 0, 256, rgb(128, 128, 128)},
        {"two levels: 255 is level 1", ColourSeparation::Cyan, 128, rgb(255, 255, 255), 1, 1, rgb(1, 128, 128)},
        {"two levels: 0 is level 0", ColourSeparation::Magenta, 128, rgb(0, 0, 0), 1, 256, -1},
        {"low above high", ColourSeparation::Blue, 1, rgb(0, 0, 255), 90, 80, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        settings.levelStep = c.step;
        settings.low = c.low;
        settings.high = c.high;
        fillForeground(c.colour);
        bg.setLoadedPicture(QImage());
        EffectRun r = run();
        ColourSeparationWalk(r, c.member);
        // The last row has its gray 85 between the swapped ends 80 and 90, so it also shows that
        // low and high are not exchanged.
        EXPECT_EQ(markOf2_2(bg, c.member), c.mark < 0 ? BackgroundBackColour : c.mark);
    }
    // Every gray is tried at two levels: the drawn value jumps from 0 to 128 at gray 128, while
    // the tested value is the level, 0 or 1.
    for (int gray = 0; gray < 256; ++gray) {
        const ColourSeparationSample two = SeparateColour(ColourSeparation::Black, rgb(gray, gray, gray), 128);
        const int v = gray < 128 ? 0 : 128;
        ASSERT_EQ(two.colour, rgb(v, v, v)) << gray;
        ASSERT_EQ(two.tested, gray < 128 ? 0 : 1) << gray;
    }
}

// The background's size is the foreground's outer size times the factor. Marks move by the same
// factor, except for the colour levels, which stay at 2x whatever it is.
TEST_F(ColourSeparations, ThePositionFactorSizesTheBackgroundAndPlacesTheMarks) {
    struct Case {
        ColourSeparation member;
        double scale;
        QSize outer;       // the background's outer size after the run (the foreground's is 20 x 17)
        QPoint mark, gap;  // where the sample (2, 0) lands, and a place no sample reaches (if any)
    } cases[] = {
        {ColourSeparation::Blue, 2, {40, 34}, {4, 0}, {2, 0}},
        {ColourSeparation::Blue, 0.5, {10, 8}, {1, 0}, {-1, -1}},  // 8.5 rounds to 8, halves to even
        {ColourSeparation::ColourLevel, 0.5, {10, 8}, {4, 0}, {2, 0}},  // resized by the factor, drawn at 2x
    };
    // An outer height of 17 is odd on purpose: half of it is 8.5, which shows the rounding.
    setSize(fg, 16, 13);
    fillForeground(rgb(0, 0, 255));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scale);
        settings.scale = c.scale;
        bg.setLoadedPicture(QImage());
        EffectRun r = run();
        ColourSeparationWalk(r, c.member);
        EXPECT_EQ(bg.outerSize(), c.outer);
        // The mark must lie inside the resized background, or the pixel read below would say
        // nothing about the drawing.
        ASSERT_LT(c.mark.x(), bg.drawingWidth());
        EXPECT_EQ(bg.pixel(c.mark.x(), c.mark.y()), SeparateColour(c.member, rgb(0, 0, 255), 1).colour);
        // At factor 0.5 neighbouring samples land on neighbouring pixels, so there is no gap to
        // check and the case carries -1.
        if (c.gap.x() >= 0) {
            EXPECT_EQ(bg.pixel(c.gap.x(), c.gap.y()), BackgroundBackColour);
        }
    }
}

TEST_F(ColourSeparations, TheCircleMarkIsARingOfTheCircleSize) {
    fillForeground(rgb(0, 0, 255));
    // Point and circle are separate flags, so the point is switched off here to leave the ring as
    // the only mark.
    settings.markPoint = false;
    settings.markCircle = true;
    settings.circleSize = 2;
    settings.stepX = settings.stepY = 30;  // the sample (0, 0) alone
    EffectRun r = run();
    ColourSeparationWalk(r, ColourSeparation::Magenta);
    PictureCanvas ring;
    MakeEditorPicture(ring, 8, 5, BackgroundBackColour, rgb(85, 1, 85));
    ring.Circle(0, 0, 2);
    EXPECT_EQ(bg.image(), ring.image());
}

TEST_F(ColourSeparations, BoxAndAnEmptyRangeDrawNothingWhileTheReadoutAndProgressRun) {
    fillForeground(rgb(0, 0, 255));
    for (int variant = 0; variant < 2; ++variant) {
        SCOPED_TRACE(variant);
        // A full reset is needed: the first variant's markPoint = false would otherwise carry
        // over, and the second would draw nothing for the wrong reason.
        settings = EffectSettings();
        if (variant == 0) {
            settings.markPoint = false;
            settings.markBox = true;
        } else {
            settings.low = 3;
            settings.high = 2;
        }
        // The hooks append to the fixture's records and count on, so they are emptied before each
        // variant.
        progress.clear();
        samples.clear();
        refreshes = 0;
        bg.setLoadedPicture(QImage());
        EffectRun r = run();
        ColourSeparationWalk(r, ColourSeparation::Cyan);
        EXPECT_EQ(pointsOf(bg, BackgroundBackColour).size(), size_t(8 * 5));
        // x = 0, 2, .., 12: up to the outer width.
        EXPECT_EQ(progress, (std::vector<long long>{0, 0, 2, 4, 6, 8, 10, 12}));
        EXPECT_EQ(refreshes, 7);
        ASSERT_EQ(samples.size(), 7u) << "one readout per column";
        EXPECT_EQ(samples[0].colour, -1) << "the column's last sample, (0, 8), lies outside";
        // The pen is set even though nothing is drawn. An outside read of -1 has the parts -1, 255
        // and 255 here, and their sum 509 / 3 gives 169.
        EXPECT_EQ(bg.ForeColor(), rgb(1, 169, 169));
    }
}

// Pens and widths outlast the run. The start widths 2 and 3 and the point size 5 all differ, so
// each width found afterwards can be told apart; the single-hue members leave 1 on the foreground.
TEST_F(ColourSeparations, TheOutsidePointsAndThePenWidthsEachMemberLeaves) {
    struct Case {
        ColourSeparation member;
        int colour;                            // the pen after the last sample, outside
        int foregroundWidth, backgroundWidth;  // after the run
        int32_t colourShown;                   // Label12 after the last sample
    } cases[] = {{ColourSeparation::Black, 0, 5, 3, -1},
                 {ColourSeparation::Blue, rgb(1, 1, 169), 1, 3, -1},
                 {ColourSeparation::Cyan, rgb(1, 169, 169), 1, 3, -1},
                 {ColourSeparation::Green, rgb(1, 169, 1), 1, 3, -1},
                 {ColourSeparation::Magenta, rgb(169, 1, 169), 1, 3, -1},
                 {ColourSeparation::Gray, 0, 2, 2, 1},
                 {ColourSeparation::ColourLevel, rgb(1, 0, 0), 2, 2, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.member));
        // Set anew for each member, since the run before may have changed both widths.
        fg.setDrawWidth(2);
        bg.setDrawWidth(3);
        settings.pointSize = 5;
        samples.clear();
        EffectRun r = run();
        ColourSeparationWalk(r, c.member);
        EXPECT_EQ(bg.ForeColor(), c.colour);
        EXPECT_EQ(fg.DrawWidth(), c.foregroundWidth);
        EXPECT_EQ(bg.DrawWidth(), c.backgroundWidth);
        ASSERT_FALSE(samples.empty());
        EXPECT_EQ(samples.back().colour, c.colourShown);
        EXPECT_TRUE(bg.Visible());
        EXPECT_FALSE(fg.Visible());
    }
}

TEST_F(ColourSeparations, TheReadoutAfterAWhiteAndAfterAnOutsidePixel) {
    struct Case {
        const char* what;
        ColourSeparation member;
        bool white;  // the column ends on a white sample, else outside the picture
        SampleReadout shown;
    } cases[] = {
        {"white, c + 1 held to white", ColourSeparation::Blue, true, {0xFFFFFF, 0xFFFFFF, 255, 255, 255, true, 255}},
        {"white in the gray member", ColourSeparation::Gray, true, {0xFFFFFF, 0xFFFFFF, 255, 255, 255, false, 255}},
        {"outside: -1, a black swatch", ColourSeparation::Blue, false, {-1, 0, -1, 255, 255, true, 169}},
        {"outside in black: shown -1, then 0", ColourSeparation::Black, false, {-1, 0, 0, 0, 0, true, 0}},
        {"outside in the colour levels: 1", ColourSeparation::ColourLevel, false, {1, 1, 0, 0, 1, false, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // SetUp restores the picture sizes that a white case changes, but not the settings or the
        // recorded samples, which are reset on their own.
        SetUp();
        settings = EffectSettings();
        samples.clear();
        // A drawing area larger than the outer size keeps every sample of the walk inside.
        if (c.white) {
            ASSERT_TRUE(fg.setSizes({6, 6}, {10, 10}));
        }
        fillForeground(0xFFFFFF);
        // In the white case the rows 0, 3 and 6 all lie within the 10 drawn ones. Otherwise the
        // column runs on to row 9, past the 5 drawn ones, and ends outside.
        settings.stepY = c.white ? 3 : 1;
        EffectRun r = run();
        ColourSeparationWalk(r, c.member);
        ASSERT_FALSE(samples.empty());
        // The first readout belongs to column x = 0, which is inside the picture, so only the last
        // row decides whether the sample is white or outside.
        const SampleReadout& s = samples.front();
        EXPECT_EQ(s.colour, c.shown.colour);
        EXPECT_EQ(s.swatch, c.shown.swatch);
        EXPECT_EQ(s.blue, c.shown.blue);
        EXPECT_EQ(s.green, c.shown.green);
        EXPECT_EQ(s.red, c.shown.red);
        EXPECT_EQ(s.writesGray, c.shown.writesGray);
        // The gray and colour level members don't write the gray, so the last number in their rows
        // is not compared.
        if (c.shown.writesGray) {
            EXPECT_EQ(s.gray, c.shown.gray);
        }
    }
}

}  // namespace
