// The pattern buttons' drawing without a window: Random Scrape, Random Circle, Grid and Frame.
#include "imageeditor/Patterns.h"

#include <gtest/gtest.h>

#include <QImage>
#include <ostream>
#include <vector>

#include "core/Clock.h"
#include "imageeditor/EditorPictures.h"

using namespace vx;

namespace {

// Colours are packed as red + 256 x green + 65536 x blue. Ink therefore has red 240, green 160 and
// blue 32, three different values, so a swapped channel would show.
constexpr int Back = 0x808080;
constexpr int Ink = 0x20A0F0;
constexpr int White = 0xFFFFFF;

// Leaves the picture filled with `back` and with Ink as its pen, so a test can tell drawn pixels
// by colour alone. The outer size comes out 4 larger than w and h each way, and several
// expectations below depend on that difference.
void MakePicture(PictureCanvas& p, int w, int h, int back = Back) { vxtest::MakeEditorPicture(p, w, h, back, Ink); }

int countOf(const PictureCanvas& p, int colour) { return vxtest::CountOf(p, colour); }

// Each pixel of the foreground a colour of its own.
void Number(PictureCanvas& p) {
    // The constant 7 in the blue byte keeps each value away from 0 and from White, so a copied
    // pixel can't be mistaken for black or for untouched background. The values stay distinct
    // while both sides are below 256.
    for (int y = 0; y < p.drawingHeight(); ++y)
        for (int x = 0; x < p.drawingWidth(); ++x) p.setPixel(x, y, x + 256 * y + 65536 * 7);
}

// A draw r with floor(n r) = k.
double drawFor(int k, int n) { return (k + 0.5) / n; }

// ---- Random Scrape

struct ScrapeOnBackground : ::testing::Test {
    // The background is larger than the foreground's outer size, so even a copy from beyond the
    // foreground's drawing area lands on a background pixel that can be checked.
    PictureCanvas foreground, background;
    ScriptedRandomSource scripted;
    void SetUp() override {
        MakePicture(foreground, 40, 30);  // outer 44 x 34: x in 1..43, y in 1..33
        MakePicture(background, 60, 50, White);
        // Must follow MakePicture, which would otherwise wipe the numbering.
        Number(foreground);
    }
};

TEST_F(ScrapeOnBackground, CopiesAmountPlusOnePixelsToTheSamePlacesAfterAClockReseed) {
    // The amount is one less than the number of copies, so 0 still copies one pixel and 1000
    // copies 1001.
    for (const int amount : {0, 1000}) {
        SCOPED_TRACE(amount);
        // The second round needs fresh pictures, since the pixel copied in the first round would
        // spoil the count of white pixels.
        SetUp();
        scripted = ScriptedRandomSource();
        // Distinct places inside the foreground: x = 1..39, y = 1..26.
        std::vector<QPoint> places;
        // At k = 1000 the place is (1 + 25, 1 + 25) = (26, 26), still inside the 40 x 30 drawing
        // area. No place repeats, which the exact count further down relies on.
        for (int k = 0; k <= amount; ++k) {
            const QPoint at(1 + k % 39, 1 + k / 39);
            places.push_back(at);
            // The code under test picks x = floor(43 r) + 1, so the script inverts it. For x = 1
            // the draw is 0.5 / 43, the middle of its slot, where rounding to single precision
            // can't move it into the next one.
            scripted.draws.push_back(drawFor(at.x() - 1, 43));
            scripted.draws.push_back(drawFor(at.y() - 1, 33));
        }
        RandomScrape(background, foreground, amount, scripted);
        EXPECT_EQ(scripted.clockReseeds, 1);
        // Two draws a pixel, x before y; swapped draws would put the copies elsewhere and fail the
        // pixel checks.
        EXPECT_EQ(scripted.drawn, places.size() * 2);
        for (const QPoint& at : places) EXPECT_EQ(background.pixel(at.x(), at.y()), foreground.pixel(at.x(), at.y()));
        // Exact because the places are distinct and no numbered pixel is white: after 1001 copies
        // 3000 - 1001 = 1999 white pixels remain.
        EXPECT_EQ(countOf(background, White), 60 * 50 - static_cast<int>(places.size()));
        EXPECT_EQ(background.DrawWidth(), 1);
        EXPECT_EQ(background.ForeColor(), foreground.pixel(places.back().x(), places.back().y()))
            << "the pen keeps the last colour copied";
    }
}

TEST_F(ScrapeOnBackground, TheLowestAndHighestDrawsGiveOneAndTheOuterSizeLessOne) {
    // The highest draw in single precision still stays below the outer size: x = 43, y = 33, both
    // beyond the foreground's drawing area, so they copy black.
    scripted.draws = {0.0, 0.0, 0.99999999, 0.99999999, 0.0, 0.99999999};
    RandomScrape(background, foreground, 2, scripted);
    EXPECT_EQ(background.pixel(1, 1), foreground.pixel(1, 1));
    EXPECT_EQ(background.pixel(43, 33), 0);
    // Column 1 exists in the foreground but row 33 doesn't, so being outside in one direction is
    // enough to copy black.
    EXPECT_EQ(background.pixel(1, 33), 0);
    EXPECT_EQ(countOf(background, White), 60 * 50 - 3);
}

TEST_F(ScrapeOnBackground, TheProgramsGeneratorNeverPicksColumnOrRowZero) {
    // A tiny foreground has just 9 x 8 = 72 possible places, so 1001 copies reach both ends of
    // each range.
    MakePicture(foreground, 6, 5);  // outer 10 x 9: x in 1..9, y in 1..8
    Number(foreground);
    Random rng;
    ScriptedClock clock;
    GeneratorSource source(rng, clock);
    RandomScrape(background, foreground, 1000, source);
    // The start values lie outside the possible results on the wrong side, so a run that copied
    // nothing would fail the checks at the end.
    int lowest = 99, highestX = 0, highestY = 0;
    for (int y = 0; y < background.drawingHeight(); ++y)
        for (int x = 0; x < background.drawingWidth(); ++x) {
            const int c = background.pixel(x, y);
            if (c == White) continue;
            // One minimum serves both axes: if it ends at 1, neither column 0 nor row 0 was
            // touched.
            lowest = std::min({lowest, x, y});
            highestX = std::max(highestX, x);
            highestY = std::max(highestY, y);
            // Inside the 6 x 5 drawing area the copy keeps its place; in the border strip up to
            // (9, 8) it is black.
            EXPECT_EQ(c, x < 6 && y < 5 ? foreground.pixel(x, y) : 0) << x << "," << y;
        }
    EXPECT_EQ(lowest, 1);
    EXPECT_EQ(highestX, 9);
    EXPECT_EQ(highestY, 8);
}

// ---- Random Circle

struct CircleCase {
    const char* name;
    // The three options are independent, and each ticked one takes one more draw. The suite runs
    // the eight combinations because a draw's position depends on which options before it are
    // ticked.
    bool randGreys, rndCircSize, randPointSize;
};
std::ostream& operator<<(std::ostream& os, const CircleCase& c) { return os << c.name; }

struct RandomCircleDraws : ::testing::TestWithParam<CircleCase> {};

TEST_P(RandomCircleDraws, AreTakenInTheOrderXYGrayRadiusWidth) {
    const CircleCase& c = GetParam();
    PictureCanvas picture, expected;
    // The centre is scaled by the outer size, not the drawing area: 0.25 x 124 = 31, where 0.25 x
    // 120 would give 30.
    MakePicture(picture, 120, 80);  // outer 124 x 84
    MakePicture(expected, 120, 80);
    RandomCircleSettings s;
    // Amount 0 means one circle, so the picture can be compared with a single reference circle.
    s.amount = 0;
    s.pointSize = 8;
    s.circleSize = 20;
    s.randGreys = c.randGreys;
    s.rndCircSize = c.rndCircSize;
    s.randPointSize = c.randPointSize;
    ScriptedRandomSource scripted;
    // Enough draws for the case with all options ticked; in the others the tail stays unread,
    // which the check of `drawn` confirms.
    scripted.draws = {0.25, 0.5, 0.3, 0.6, 0.9};
    RandomCircle(picture, s, scripted);

    // The draws after x and y go to the options that are ticked, in this order.
    std::size_t next = 2;
    // The values an unticked option leaves in force: the canvas's own pen colour, the full circle
    // size and the full point size.
    int colour = Ink, radius = 20, width = 8;
    if (c.randGreys) {
        // The gray runs from 1 to 255 and is never black. With the draw 0.3 it is floor(76.5) + 1
        // = 77, and the multiplication copies it into the three channels.
        const int g = static_cast<int>(255 * scripted.draws[next++]) + 1;
        colour = g * 0x010101;
    }
    // No 1 is added here, so a radius of 0 is possible. The draw 0.3 gives 6 when the radius is
    // ticked alone, and 0.6 gives 12 when the gray has taken 0.3 first.
    if (c.rndCircSize) radius = static_cast<int>(20 * scripted.draws[next++]);
    // Adding 1 keeps the width within 1 to the point size: with the width ticked alone, 0.3 gives
    // floor(2.4) + 1 = 3.
    if (c.randPointSize) width = static_cast<int>(8 * scripted.draws[next++]) + 1;
    // One restart with a fixed value, so each run sees the same sequence of draws.
    EXPECT_EQ(scripted.restarts, std::vector<double>{12});
    EXPECT_EQ(scripted.drawn, next);
    expected.setForeColor(colour);
    expected.setDrawWidth(width);
    expected.Circle(31, 42, radius);  // floor(124 x 0.25), floor(84 x 0.5)
    // The reference comes from the canvas's own Circle, so the comparison covers centre, radius,
    // colour and width without depending on how a circle is rasterised.
    EXPECT_EQ(picture.image(), expected.image());
    EXPECT_EQ(picture.ForeColor(), colour);
    EXPECT_EQ(picture.DrawWidth(), 8) << "the width returns to the point size";
}

INSTANTIATE_TEST_SUITE_P(Options, RandomCircleDraws,
                         ::testing::Values(CircleCase{"none", false, false, false},
                                           CircleCase{"greys", true, false, false},
                                           CircleCase{"radius", false, true, false},
                                           CircleCase{"width", false, false, true},
                                           CircleCase{"greysRadius", true, true, false},
                                           CircleCase{"greysWidth", true, false, true},
                                           CircleCase{"radiusWidth", false, true, true},
                                           CircleCase{"all", true, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RandomCircle, TheHiddenReducerDrawsItsColourBeforeTheGray) {
    PictureCanvas picture;
    MakePicture(picture, 40, 40);
    RandomCircleSettings s;
    s.amount = 0;
    s.colourReducer = true;
    ScriptedRandomSource scripted;
    // Each channel is floor(255 r) + 1, so 0.0 gives 1, 0.5 gives 128 and 0.99 gives 253.
    scripted.draws = {0.1, 0.1, 0.0, 0.5, 0.99};  // x, y, red, green, blue
    RandomCircle(picture, s, scripted);
    EXPECT_EQ(picture.ForeColor(), 1 + 256 * 128 + 65536 * 253);
    // With the other settings at their defaults no gray, radius or width is drawn, which leaves x,
    // y and the three channels.
    EXPECT_EQ(scripted.drawn, 5u);
}

TEST(RandomCircle, EveryRunRepeatsItsCirclesAndDrawsAmountPlusOne) {
    Random rng;
    ScriptedClock clock;
    GeneratorSource source(rng, clock);
    RandomCircleSettings s;
    s.amount = 40;
    s.circleSize = 12;
    s.pointSize = 3;
    s.randGreys = s.rndCircSize = s.randPointSize = true;
    PictureCanvas first, second;
    MakePicture(first, 200, 150);
    MakePicture(second, 200, 150);
    RandomCircle(first, s, source);
    // Moves the generator on, so the two pictures can agree only if the second run restarts the
    // sequence itself.
    rng.next();  // whatever was drawn in between
    RandomCircle(second, s, source);
    EXPECT_EQ(first.image(), second.image());
    // Guards the comparison above, which two empty pictures would also pass.
    EXPECT_LT(countOf(first, Back), 200 * 150);

    // Without a script the source still answers and counts, which is enough here because just the
    // number of draws matters.
    ScriptedRandomSource counted;
    s.amount = 1000;
    RandomCircle(first, s, counted);
    // Each of the 1001 circles takes x, y, gray, radius and width, which makes 5005 draws.
    EXPECT_EQ(counted.drawn, 1001u * 5);
}

// ---- The random coloured circles

TEST(RandomColourCircles, DrawXYRedGreenBlueThenTheRadiusWithinTheDrawingArea) {
    // The first case has a fixed radius and so one draw fewer. Its channels are floor(limit x r):
    // 0.5 x 101 gives 50 and 0.995 x 100 gives 99, with no 1 added. In the second, the radius is
    // floor(9 x 0.5) = 4.
    struct Case {
        bool randomRadius;
        std::vector<double> draws;
        int x, y, colour, radius;
    };
    // On a drawing area of 40 x 30 (outer 44 x 34): x from the drawing width, y from its height.
    const Case cases[] = {
        {false, {0.5, 0.999, 0.0, 0.5, 0.995}, 20, 29, 0 + 256 * 50 + 65536 * 99, 9},
        {true, {0.25, 0.1, 0.999, 0.0, 0.0, 0.5}, 10, 3, 99, 4},
        {true, {0.25, 0.1, 0.0, 0.0, 0.0, 0.0}, 10, 3, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.radius);
        PictureCanvas picture, expected;
        MakePicture(picture, 40, 30);
        MakePicture(expected, 40, 30);
        // Both canvases get the same width beforehand, because these circles are drawn with the
        // width the canvas already has.
        picture.setDrawWidth(3);
        expected.setDrawWidth(3);
        RandomColourCircleSettings s;
        s.count = 0;
        s.red = 100;
        s.green = 101;
        s.blue = 100;
        s.circleSize = 9;
        s.randomRadius = c.randomRadius;
        ScriptedRandomSource scripted;
        scripted.draws = c.draws;
        RandomColourCircles(picture, s, scripted);
        EXPECT_EQ(scripted.drawn, c.draws.size());
        // Unlike RandomCircle, this one doesn't restart the generator, so repeated runs go on with
        // the sequence.
        EXPECT_TRUE(scripted.restarts.empty());
        EXPECT_EQ(picture.ForeColor(), c.colour);
        expected.Circle(c.x, c.y, c.radius, c.colour);
        EXPECT_EQ(picture.image(), expected.image());
    }
}

TEST(RandomColourCircles, DrawCountPlusOneCirclesAndNoneForANegativeCount) {
    // The number of circles is count + 1: a count of -1 gives none, and 100 gives 101 circles of
    // five draws each, as the radius is not random by default.
    const std::pair<int, std::size_t> cases[] = {{-1, 0}, {0, 5}, {100, 505}};
    for (const auto& [count, draws] : cases) {
        PictureCanvas picture;
        MakePicture(picture, 40, 30);
        RandomColourCircleSettings s;
        s.count = count;
        ScriptedRandomSource scripted;
        RandomColourCircles(picture, s, scripted);
        EXPECT_EQ(scripted.drawn, draws) << count;
        // The pixel check complements the draw count: something must be painted exactly when the
        // count is 0 or more.
        EXPECT_EQ(countOf(picture, Back) < 40 * 30, count >= 0) << count;
    }
}

// ---- Grid and Frame

TEST(PatternGrid, StepsOneCoverThePictureAndLargerStepsRuleFromRowAndColumnZero) {
    PictureCanvas p;
    MakePicture(p, 70, 65);
    DrawGrid(p, 1, 1);
    EXPECT_EQ(countOf(p, Ink), 70 * 65);

    // Starts over on a clean picture, because the first grid has covered it completely with Ink.
    MakePicture(p, 70, 65);
    // The sides are no multiples of the steps, so the last lines fall inside, at x = 60 and y =
    // 60, and the picture's far edges stay unruled.
    DrawGrid(p, 30, 20);
    for (int x = 0; x < 70; ++x)
        for (int y = 0; y < 65; ++y)
            EXPECT_EQ(p.pixel(x, y) == Ink, x % 30 == 0 || y % 20 == 0) << x << "," << y;
}

TEST(PatternFrame, PointSizeOneShowsOnlyTheLeftAndTopLinesInTheChosenColour) {
    PictureCanvas p;
    // The lines are placed by the outer size, here 54 x 44. With a half width of 0 the right and
    // bottom ones fall at x = 54 and y = 44, beyond the 50 x 40 drawing area.
    MakePicture(p, 50, 40);
    constexpr int Chosen = 0x1234AB;
    DrawFrame(p, 1, Chosen);
    for (int x = 0; x < 50; ++x)
        for (int y = 0; y < 40; ++y) EXPECT_EQ(p.pixel(x, y) == Chosen, x == 0 || y == 0) << x << "," << y;
    EXPECT_EQ(p.ForeColor(), Chosen) << "the chosen colour stays the pen";
}

TEST(PatternFrame, ThickLinesShowNarrowerOnTheRightAndBottomThanOnTheLeftAndTop) {
    PictureCanvas p;
    MakePicture(p, 50, 40);
    p.setDrawWidth(9);
    DrawFrame(p, 9, Ink);  // h = 4: the left line at x = 4, the right one at x = 54 - 4 = 50
    // Measures a line's visible thickness by counting Ink pixels inward from one edge until
    // another colour appears. `rows` walks down a column, otherwise along a row, and `fromEnd`
    // starts at the bottom or right edge.
    auto band = [&](bool rows, bool fromEnd) {
        int n = 0;
        const int length = rows ? 40 : 50;
        for (int i = 0; i < length; ++i) {
            const int at = fromEnd ? length - 1 - i : i;
            // The walks run along column 25 and row 20, the middle of the picture, clear of the
            // two lines that run parallel to the walk.
            const int c = rows ? p.pixel(25, at) : p.pixel(at, 20);
            if (c != Ink) break;
            ++n;
        }
        return n;
    };
    EXPECT_GE(band(false, false), 8);  // left
    EXPECT_GE(band(true, false), 8);   // top
    // The right line is centred on x = 50, the first column outside, so only its inner half shows.
    EXPECT_LT(band(false, true), band(false, false));
    EXPECT_LT(band(true, true), band(true, false));
    EXPECT_EQ(p.pixel(25, 20), Back);
}

}  // namespace
