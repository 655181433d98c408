// The value effects: the value scan's three members, "halftone" and "white noise", on small
// pictures whose outer size exceeds their drawing area.
#include "imageeditor/ValueEffects.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <tuple>

#include "core/Clock.h"
#include "core/Random.h"
#include "imageeditor/EffectFixture.h"

using namespace vx;
using namespace vxtest;

namespace {

TEST(ValueEffectLevels, GrayTenLevelsAndHalftoneDotSizesAtTheirBoundaries) {
    // Both sides of the band edges. Below 25 the level is 0; the next band runs from 25 to 50 and
    // later ones start one past a multiple of 25, so 50 still gives 25 and 51 gives 50. The top
    // level is 225, also for 255.
    const std::pair<int, int> pens[] = {{0, 0},     {24, 0},    {25, 25},   {50, 25},   {51, 50},  {75, 50},
                                        {76, 75},   {100, 75},  {101, 100}, {126, 125}, {151, 150},
                                        {176, 175}, {200, 175}, {201, 200}, {225, 200}, {226, 225}, {255, 225}};
    for (const auto& [gray, pen] : pens) EXPECT_EQ(GrayTenPen(gray), pen) << "gray " << gray;
    // Darker grays give larger dots, from 8 down to 1. An edge belongs to the larger dot from 64
    // on: 64 gives 7 and 65 gives 6, while the first band ends at 31, not 32.
    const std::pair<int, int> dots[] = {{0, 8},   {31, 8},  {32, 7},  {64, 7},  {65, 6},  {96, 6},  {97, 5},
                                        {128, 5}, {129, 4}, {160, 4}, {161, 3}, {192, 3}, {193, 2}, {224, 2},
                                        {225, 1}, {255, 1}};
    for (const auto& [gray, size] : dots) EXPECT_EQ(HalftoneDotSize(gray), size) << "gray " << gray;
}

using ValueScans = EffectFixture;

// Each point (x, y) of the foreground holds a colour of its own; the drawing area reaches beyond
// the outer size, so every sample is a real pixel and the readout after a column names the column's
// last row.
TEST_F(ValueScans, EachMemberSamplesUpToItsLastColumnAndRow) {
    struct Case {
        ValueMember member;
        int lastX, lastY;  // of an outer size 7 x 6
        long long firstProgress, lastProgress;
    } cases[] = {{ValueMember::Threshold, 7, 6, 1, 7},
                 {ValueMember::Poster, 6, 5, 0, 5},
                 {ValueMember::GrayTenLevels, 6, 5, 1, 6}};
    for (const Case& c : cases) {
        // The recorders keep adding up, so they are emptied before each member's counts are taken.
        progress.clear();
        readouts.clear();
        ASSERT_TRUE(fg.setSizes({7, 6}, {10, 9}));
        for (int x = 0; x < 10; ++x)
            for (int y = 0; y < 9; ++y) fg.setPixel(x, y, rgb(x, y, 0));
        settings.stepX = settings.stepY = 1;
        EffectRun r = run();
        ValueScan(r, c.member);
        // Ends the test on a wrong length, because the entries are indexed below. The readouts are
        // guarded the same way.
        ASSERT_EQ(progress.size(), size_t(c.lastX) + 1) << "0 first, then one per column";
        EXPECT_EQ(progress[0], 0);
        EXPECT_EQ(progress[1], c.firstProgress);
        EXPECT_EQ(progress.back(), c.lastProgress);
        ASSERT_EQ(readouts.size(), size_t(c.lastX));
        // Blue is 0 and red and green are the coordinates, so the readout itself tells which pixel
        // was read last in a column: for Threshold's column 3 it is (3, 6).
        for (int x = 1; x <= c.lastX; ++x) EXPECT_EQ(readouts[x - 1], rgb(x, c.lastY, 0)) << "column " << x;
        EXPECT_EQ(r.currentColour, rgb(c.lastX, c.lastY, 0));
    }
}

TEST_F(ValueScans, ThresholdMarksEveryOddSampleInTheForegroundsPenAndReadsOutsideAsColourOne) {
    fillForeground(rgb(200, 200, 200));
    fg.setForeColor(rgb(0, 0, 255));
    EffectRun r = run();
    ValueScan(r, ValueMember::Threshold);
    EXPECT_FALSE(fg.Visible());
    EXPECT_TRUE(bg.Visible());
    EXPECT_EQ(bg.outerSize(), fg.outerSize());
    EXPECT_EQ(bg.ForeColor(), rgb(0, 0, 255));
    // Listed column by column, since the comparison with pointsOf includes the order. The scan
    // samples on to (11, 9), but points past the 8 x 5 drawing area cannot show.
    std::vector<std::pair<int, int>> expected;
    for (int x = 1; x < 8; x += 2)
        for (int y = 1; y < 5; y += 2) expected.emplace_back(x, y);
    EXPECT_EQ(pointsOf(bg, rgb(0, 0, 255)), expected);
    EXPECT_EQ(readouts.back(), 1) << "the last sample lies past the drawing area";
    EXPECT_EQ(progress.back(), 11);
}

TEST_F(ValueScans, PosterTakesTheColourLevelsAndGrayTenSetsThePenPerSampleBeforeTheRangeTest) {
    fillForeground(rgb(30, 30, 30));
    settings.levelRed = 10;
    settings.levelGreen = 20;
    // 300 is above the range of a colour part and is drawn as 255.
    settings.levelBlue = 300;
    EffectRun poster = run();
    ValueScan(poster, ValueMember::Poster);
    EXPECT_EQ(bg.ForeColor(), rgb(10, 20, 255));
    EXPECT_EQ(bg.pixel(1, 1), rgb(10, 20, 255));

    // Only gray 100 passes; the pen still follows every sample, the last one's gray 0 included.
    fg.setDrawWidth(3);
    fg.setPixel(3, 3, rgb(100, 100, 100));
    settings.low = settings.high = 100;
    settings.stepX = settings.stepY = 1;
    // Wipes the poster's marks, so the points counted at the end come from the second scan.
    bg.Cls();
    EffectRun ten = run();
    ValueScan(ten, ValueMember::GrayTenLevels);
    // This member takes the foreground's pen width over to the background.
    EXPECT_EQ(bg.DrawWidth(), 3);
    EXPECT_EQ(bg.ForeColor(), 0) << "the last sample lies outside: colour 1, gray 0, level 10";
    EXPECT_EQ(bg.pixel(3, 3), rgb(75, 75, 75)) << "one dot of width 3 at (3, 3)";
    EXPECT_GT(pointsOf(bg, rgb(75, 75, 75)).size(), 1u);
}

// The value scan's marks drawn one dot at a time, as its samples give them, on a picture set up as
// the scan sets up the background: the oracle of the scan at any pen width.
void DotByDotValueScan(PictureCanvas& fg, PictureCanvas& out, const EffectSettings& s, ValueMember member) {
    // This oracle draws plain points at scale 1 whatever the settings say, so it can only be
    // compared with a scan whose scale and mark shape are left that way.
    ResizeEditorPicture(out, fg.outerSize().width(), fg.outerSize().height());
    // Threshold runs to the full outer size, the other two members to one less.
    const int lessOne = member == ValueMember::Threshold ? 0 : 1;
    const int lastX = fg.outerSize().width() - lessOne, lastY = fg.outerSize().height() - lessOne;
    out.setForeColor(member == ValueMember::Poster ? ComposeColour(s.levelRed, s.levelGreen, s.levelBlue)
                                                   : fg.ForeColor());
    if (member == ValueMember::GrayTenLevels) out.setDrawWidth(fg.DrawWidth());
    for (int x = 1; x <= lastX; x += s.stepX)
        for (int y = 1; y <= lastY; y += s.stepY) {
            int c = fg.pixel(x, y);
            // Outside points count as colour 1, whose gray is 0, so they are marked whenever the
            // range includes 0. Wide marks centred out there can reach back into the picture.
            if (c == -1) c = 1;
            const int gray = GrayOf(c);
            if (member == ValueMember::GrayTenLevels) {
                const int v = GrayTenPen(gray);
                // Set before the range test, so that the pen ends on the last sample's level even
                // if that sample is not drawn.
                out.setForeColor(ComposeColour(v, v, v));
            }
            if (gray >= s.low && gray <= s.high) out.PSet(x, y);
        }
}

// Every member at pen widths odd and even, small and far larger than the picture, at steps 1 and 2,
// over the whole range and a range that leaves gaps: the marks reach past every edge and corner, and
// the background ends with the bytes, the pen and the position of the dots drawn one at a time.
TEST_F(ValueScans, AnyPenWidthLeavesTheBytesOfTheDotsDrawnOneAtATime) {
    struct Range {
        int low, high;
    };
    for (const int width : {2, 3, 8, 9, 100, 800})
        for (const int step : {1, 2})
            for (const Range range : {Range{0, 256}, Range{90, 170}})
                for (const ValueMember member :
                     {ValueMember::Threshold, ValueMember::Poster, ValueMember::GrayTenLevels}) {
                    SCOPED_TRACE("width " + std::to_string(width) + ", step " + std::to_string(step) +
                                 ", range " + std::to_string(range.low) + ".." + std::to_string(range.high) +
                                 ", member " + std::to_string(static_cast<int>(member)));
                    // A dot 100 wide reaches 50 each way. Near the middle of 60 x 40 that covers
                    // everything, the corners being about 36 away, whereas in 150 x 100 its edge
                    // stays inside.
                    const QSize size = width == 100 ? QSize(150, 100) : QSize(60, 40);
                    setSize(fg, size.width(), size.height());
                    for (int y = 0; y < size.height(); ++y)
                        for (int x = 0; x < size.width(); ++x)
                            fg.setPixel(x, y, rgb((x * 7 + y * 13) % 256, (x * 3) % 256, (y * 11 + x) % 256));
                    fg.setForeColor(rgb(0, 0, 250));
                    fg.setDrawWidth(width);
                    settings.stepX = settings.stepY = step;
                    settings.low = range.low;
                    settings.high = range.high;
                    PictureCanvas oracle;
                    SetUpEditorPicture(oracle, BackgroundBackColour);
                    oracle.setLoadedPicture(QImage());
                    bg.setLoadedPicture(QImage());
                    // The background still carries the previous round's size, pen and marks, so
                    // both pictures are brought to one starting state. The size of 20 x 20 differs
                    // from the foreground's, which leaves the resizing to the scan and the oracle.
                    for (PictureCanvas* p : {&oracle, &bg}) {
                        ResizeEditorPicture(*p, 20, 20);
                        p->setDrawWidth(width);
                        p->setForeColor(rgb(1, 2, 3));
                        p->Cls();
                    }
                    DotByDotValueScan(fg, oracle, settings, member);
                    EffectRun r = run();
                    ValueScan(r, member);
                    EXPECT_EQ(bg.image(), oracle.image());
                    // The pen and the position are compared besides the image, since an image can
                    // match while the state left for the next drawing differs.
                    EXPECT_EQ(bg.ForeColor(), oracle.ForeColor());
                    EXPECT_EQ(bg.DrawWidth(), oracle.DrawWidth());
                    EXPECT_EQ(std::make_pair(bg.CurrentX(), bg.CurrentY()),
                              std::make_pair(oracle.CurrentX(), oracle.CurrentY()));
                }
}

TEST_F(ValueScans, ALowEndAboveTheHighEndDrawsNothingButResizesShowsAndReports) {
    // No gray is both at least 200 and at most 100, so every sample fails the range test.
    settings.low = 200;
    settings.high = 100;
    ASSERT_TRUE(bg.setSizes({30, 30}, {26, 26}));
    EffectRun r = run();
    ValueScan(r, ValueMember::Threshold);
    EXPECT_EQ(bg.outerSize(), fg.outerSize());
    EXPECT_TRUE(bg.Visible());
    // The background shrinks from 26 x 26 to the foreground's 8 x 5 and all of its points are
    // still in the back colour.
    EXPECT_EQ(pointsOf(bg, BackgroundBackColour).size(), size_t(8 * 5));
    EXPECT_EQ(progress.back(), 11);
    EXPECT_EQ(readouts.size(), 6u);
    // At least one refresh for each of the six columns 1, 3, ..., 11; more are allowed.
    EXPECT_GE(refreshes, 6);
}

TEST_F(ValueScans, OutputScaleTwoDoublesTheBackgroundAndTheMarkPositions) {
    fillForeground(0);
    settings.scale = 2;
    EffectRun r = run();
    ValueScan(r, ValueMember::Threshold);
    EXPECT_EQ(bg.outerSize(), QSize(24, 18));
    EXPECT_EQ(bg.drawingSize(), QSize(20, 14));
    EXPECT_EQ(bg.pixel(2, 2), EditorStartPenColour);
    EXPECT_EQ(bg.pixel(1, 1), BackgroundBackColour);
    // This mark comes from sample (3, 5), one row below the 5-row image. It reads as colour 1,
    // passes the range and lands at (6, 10), inside the doubled picture.
    EXPECT_EQ(bg.pixel(6, 10), EditorStartPenColour);
}

TEST_F(ValueScans, CircleAndBoxMarks) {
    fillForeground(0);
    settings.markPoint = false;
    settings.markCircle = true;
    settings.circleSize = 1;
    // Only the sample at (1, 1) remains, so each scan draws one mark.
    settings.stepX = settings.stepY = 30;
    ASSERT_TRUE(fg.setSizes({12, 12}, {12, 12}));
    // Filled again because the drawing area has just grown from 8 x 5 to 12 x 12.
    fillForeground(0);
    EffectRun circle = run();
    ValueScan(circle, ValueMember::Threshold);
    EXPECT_EQ(bg.pixel(1, 1), BackgroundBackColour) << "an outline around (1, 1)";
    EXPECT_EQ(bg.pixel(2, 1), EditorStartPenColour);

    settings.markCircle = false;
    settings.markBox = true;
    settings.pointSize = 3;
    bg.Cls();
    EffectRun box = run();
    ValueScan(box, ValueMember::Threshold);
    EXPECT_EQ(bg.pixel(1, 1), EditorStartPenColour);
    // The box spans from the sample to the sample plus the point size: 1 + 3 = 4.
    EXPECT_EQ(bg.pixel(4, 4), EditorStartPenColour);
    EXPECT_EQ(bg.pixel(2, 2), BackgroundBackColour) << "the box is an outline";
}

using Halftone = EffectFixture;

TEST_F(Halftone, SamplesEverySecondPointAndDrawsAtFourTimesWithDotsByGray) {
    fillForeground(rgb(255, 255, 255));
    // The scan does not resize the background, so it is given room for the furthest sample column,
    // 11 * 4 = 44.
    ASSERT_TRUE(bg.setSizes({60, 60}, {56, 56}));
    fg.setForeColor(rgb(0, 0, 200));
    EffectRun r = run();
    HalftoneScan(r);
    EXPECT_TRUE(bg.Visible());
    EXPECT_EQ(bg.outerSize(), QSize(60, 60)) << "the background keeps its size";
    EXPECT_EQ(progress, std::vector<long long>{0});
    EXPECT_EQ(readouts.size(), 6u) << "columns 1, 3, ..., 11";
    // White samples give 1-pixel dots, 8 pixels apart.
    EXPECT_EQ(bg.pixel(4, 4), rgb(0, 0, 200));
    // The sample at column 3, drawn at 3 * 4 = 12.
    EXPECT_EQ(bg.pixel(12, 4), rgb(0, 0, 200));
    EXPECT_EQ(bg.pixel(8, 4), BackgroundBackColour);
    EXPECT_EQ(bg.pixel(5, 4), BackgroundBackColour);
    // Column 9 lies past the drawing area: colour 1, the largest dot, at x = 36.
    EXPECT_EQ(bg.pixel(36, 4), rgb(0, 0, 200));
    EXPECT_EQ(bg.pixel(39, 4), rgb(0, 0, 200));
    EXPECT_EQ(bg.DrawWidth(), 8) << "the last sample's dot";
}

using WhiteNoise = EffectFixture;

TEST_F(WhiteNoise, LevelZeroDotsExactlyTheBlackPixelsAndNeverAnOutsideSample) {
    // The smallest gray above zero: 3 / 3 = 1. At level 0 the limit is floor(0) + 1 = 1 and a dot
    // needs a gray below it, so this fill stays free and only black is dotted.
    fillForeground(rgb(3, 0, 0));
    fg.setPixel(2, 1, 0);
    fg.setPixel(7, 4, 0);
    // Larger than the foreground, so a dot drawn for an outside sample in column 8 or row 5 would
    // show.
    ASSERT_TRUE(bg.setSizes({20, 20}, {16, 16}));
    bg.setForeColor(rgb(0, 255, 0));
    EffectRun r = run();
    WhiteNoiseScan(r);
    EXPECT_EQ(pointsOf(bg, rgb(0, 255, 0)), (std::vector<std::pair<int, int>>{{2, 1}, {7, 4}}));
    const int pixels = 9 * 6;  // columns 0..8, rows 0..5
    EXPECT_EQ(random.drawn, size_t(pixels));
    // One reseed before the scan and one for each pixel.
    EXPECT_EQ(random.clockReseeds, pixels + 1);
    EXPECT_EQ(r.currentColour, -1);
    EXPECT_TRUE(progress.empty());
    EXPECT_TRUE(readouts.empty());
    EXPECT_EQ(bg.outerSize(), QSize(20, 20));
}

TEST_F(WhiteNoise, AClockThatStandsStillStillGivesEachPixelItsOwnDraw) {
    fillForeground(rgb(128, 128, 128));
    settings.noiseLevel = 255;
    Random rng;
    ScriptedClock still;
    still.seconds = 1234.5;
    GeneratorSource source(rng, still);
    EffectRun r(fg, bg, settings, source);
    WhiteNoiseScan(r);
    const size_t dotted = pointsOf(bg, EditorStartPenColour).size();
    // Gray 128 is dotted when floor(255 * draw) is at least 128, which is roughly every second
    // draw. If equal clock readings gave equal draws, either none or all of the 40 pixels would be
    // dotted; both bounds exclude that.
    EXPECT_GT(dotted, 0u);
    EXPECT_LT(dotted, size_t(8 * 5));
}

TEST_F(WhiteNoise, ANegativeLevelDotsOnlyGrayZeroAndOnlyOnADrawOfZero) {
    fillForeground(0);
    settings.noiseLevel = -5;
    // A draw of 0 gives the limit 0 + 1 = 1, which gray 0 is below. A draw of 0.5 gives
    // floor(-2.5) + 1 = -2, and with this level a limit above 0 needs a draw of exactly 0.
    random.draws = {0.0, 0.5};
    EffectRun r = run();
    WhiteNoiseScan(r);
    EXPECT_EQ(pointsOf(bg, EditorStartPenColour), (std::vector<std::pair<int, int>>{{0, 0}}));
}

// "white noise" as it was first written, pixel by pixel through the pictures, with a reseed from the
// clock's time of day before every pixel: the oracle of the scan.
void PixelByPixelWhiteNoise(EffectRun& run) {
    PictureCanvas& fg = run.foreground;
    PictureCanvas& bg = run.background;
    run.showBackground();
    run.random.reseedFromClock();
    const int n = run.settings.noiseLevel;
    // Inclusive ends: the scan also visits the column and row just past the drawing area, and
    // these visits use up draws and reseeds like the others.
    const int lastX = fg.drawingWidth(), lastY = fg.drawingHeight();
    for (int x = 0; x <= lastX; ++x) {
        for (int y = 0; y <= lastY; ++y) {
            run.random.reseedFromClock();
            // Read and drawn one pixel at a time, because foreground and background may be the
            // same picture. A dot drawn earlier, above all a wide one, then changes what later
            // pixels read.
            run.readPixel(fg, x, y);
            const int gray = (run.pixelRed + run.pixelGreen + run.pixelBlue) / 3;
            // floor rounds downwards, which matters for negative levels: -0.5 becomes -1 and the
            // limit 0, where cutting off the fraction would give the limit 1 and dot black pixels.
            const double t = std::floor(n * run.random.next()) + 1;
            if (gray < t) bg.PSet(x, y);
        }
        run.refresh();
    }
}

// One side of the comparison: the editor's two pictures (or one, drawn on itself), the program's
// generator and a clock that moves on by a few milliseconds after every column, from just before
// midnight.
struct NoiseSide {
    PictureCanvas fg, bg;
    Random rng;
    MovingClock clock;
    // Members are initialised in the order they are declared, so the source has to stay below the
    // generator and the clock it is built from.
    GeneratorSource source{rng, clock};

    NoiseSide(QSize fgSize, QSize bgSize, const QImage& picture) {
        SetUpEditorPicture(fg, ForegroundBackColour);
        SetUpEditorPicture(bg, BackgroundBackColour);
        EXPECT_TRUE(fg.setSizes(fgSize + QSize(4, 4), fgSize));
        EXPECT_TRUE(bg.setSizes(bgSize + QSize(4, 4), bgSize));
        fg.setLoadedPicture(picture);
        bg.setLoadedPicture(QImage());
        // Both sides start from the same seed, otherwise their draws could not be compared.
        rng.seed(31);
        // 40 ms before midnight. With 3 ms per refresh the 14th column's refresh passes it (42
        // ms), so the 24 columns of a 23-wide picture are drawn on both sides of the turn of day.
        clock.now = 86400LL * 1000 - 40;
        clock.runningOffset = 5555555;
    }
    // With onItself the foreground serves as both pictures of the run.
    EffectRun run(const EffectSettings& s, bool onItself) {
        EffectRun r(fg, onItself ? fg : bg, s, source);
        // The hook holds a pointer to this object, so the side must outlive its run and must not
        // be moved meanwhile.
        r.hooks.refresh = [this] { clock.now += 3; };
        return r;
    }
};

TEST(WhiteNoiseScan, GivesThePixelsAndReadingsOfAReseedFromTheTimeOfDayBeforeEveryPixel) {
    Random colours;
    colours.seed(5);
    QImage picture(23, 17, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb(int(colours.next() * 256), int(colours.next() * 256), int(colours.next() * 256)));
    // Each row is run on two equally prepared sides. bgSize is the drawing area of the background;
    // the foreground stays at 23 x 17 in every row.
    struct Case {
        const char* name;
        int noiseLevel;
        QSize bgSize;
        int penWidth;
        bool userScale;
        bool onItself;
    } cases[] = {
        {"dots as pixels", 255, {23, 17}, 1, false, false},
        {"a smaller background", 200, {15, 11}, 1, false, false},
        {"a larger background", 120, {30, 20}, 1, false, false},
        {"a wide pen", 180, {23, 17}, 3, false, false},
        {"a pen 2 wide", 255, {23, 17}, 2, false, false},
        {"a pen 8 wide", 255, {23, 17}, 8, false, false},
        {"a pen 9 wide", 200, {23, 17}, 9, false, false},
        {"a pen 100 wide on a larger background", 255, {160, 120}, 100, false, false},
        {"a pen 800 wide", 255, {23, 17}, 800, false, false},
        {"a pen 24 wide on a user scale", 255, {40, 30}, 24, true, false},
        {"a pen 25 wide, drawn on the foreground itself", 255, {23, 17}, 25, false, true},
        {"a user scale", 255, {23, 17}, 1, true, false},
        {"level 0", 0, {23, 17}, 1, false, false},
        {"a negative level", -40, {23, 17}, 1, false, false},
        {"drawn on the foreground itself", 255, {23, 17}, 1, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        picture.setPixel(3, 4, qRgb(0, 0, 0));  // one black pixel: level 0 dots it
        EffectSettings settings;
        settings.noiseLevel = c.noiseLevel;
        // Each side owns its pictures, generator and clock, so the oracle's run cannot influence
        // the scan's.
        auto oracle = std::make_unique<NoiseSide>(QSize(23, 17), c.bgSize, picture);
        auto scan = std::make_unique<NoiseSide>(QSize(23, 17), c.bgSize, picture);
        for (NoiseSide* side : {oracle.get(), scan.get()}) {
            PictureCanvas& drawnOn = c.onItself ? side->fg : side->bg;
            drawnOn.setForeColor(0x3050F0);
            drawnOn.setDrawWidth(c.penWidth);
            // Twice as many units as pixels in each direction, so a point (10, 6) is drawn near
            // pixel (5, 3) and neighbouring samples can share a pixel.
            if (c.userScale) drawnOn.setScale(0, 0, 2 * drawnOn.drawingWidth(), 2 * drawnOn.drawingHeight());
        }
        EffectRun expected = oracle->run(settings, c.onItself);
        PixelByPixelWhiteNoise(expected);
        EffectRun actual = scan->run(settings, c.onItself);
        WhiteNoiseScan(actual);
        PictureCanvas& expectedDrawn = c.onItself ? oracle->fg : oracle->bg;
        PictureCanvas& actualDrawn = c.onItself ? scan->fg : scan->bg;
        EXPECT_EQ(actualDrawn.image(), expectedDrawn.image());
        EXPECT_EQ(scan->fg.image(), oracle->fg.image());
        EXPECT_EQ(actualDrawn.CurrentX(), expectedDrawn.CurrentX());
        EXPECT_EQ(actualDrawn.CurrentY(), expectedDrawn.CurrentY());
        EXPECT_EQ(actual.currentColour, expected.currentColour);
        EXPECT_EQ(std::make_tuple(actual.pixelRed, actual.pixelGreen, actual.pixelBlue),
                  std::make_tuple(expected.pixelRed, expected.pixelGreen, expected.pixelBlue));
        EXPECT_EQ(scan->clock.now, oracle->clock.now) << "a refresh after every column";
        // Drawing one more number compares the generators' states: it would differ if the scan had
        // ended on another seed or had taken a different number of draws.
        EXPECT_EQ(scan->rng.next(), oracle->rng.next()) << "the generator goes on alike";
        EXPECT_EQ(scan->bg.Visible(), oracle->bg.Visible());
        EXPECT_EQ(scan->fg.Visible(), oracle->fg.Visible());
        // Keeps the comparison from passing on two pictures without dots. Level 0 is sure of the
        // black pixel only, positive levels must give more than 20 points, and a negative level
        // may give none.
        const size_t dots = EffectFixture::pointsOf(expectedDrawn, 0x3050F0).size();
        if (c.noiseLevel >= 0) {
            EXPECT_GT(dots, c.noiseLevel > 0 ? 20u : 0u);
        }
    }
}

}  // namespace
