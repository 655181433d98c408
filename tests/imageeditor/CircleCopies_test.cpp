// The circle and range copies on the editor pictures: each member's walk, start step, pen and mark,
// the gray bands, the output scale and the samples outside the foreground.
#include <gtest/gtest.h>

#include <numeric>

#include "imageeditor/CircleCopies.h"
#include "imageeditor/EffectFixture.h"

using namespace vx;
using namespace vxtest;

namespace {

// Runs CircleWalk over a small foreground and background and checks what it leaves behind: pixels,
// pen, current colour, random draws, progress and readouts. The helper walk builds a run from the
// fixture's state, passes it to CircleWalk and keeps the colour it ended with. Where whole
// pictures are compared, the same marks are painted on an Expected canvas and the two images must
// be equal. Cases looped over in one test share a single fixture object, so SetUp is called again
// for each, and settings are changed after that call and before walk.
constexpr int White = 0xFFFFFF;

struct CircleWalks : EffectFixture {
    void walk(CircleWalkMember member) {
        // The run is a local, so its current colour is copied to the fixture before it goes out of
        // scope.
        EffectRun r = run();
        CircleWalk(r, member);
        currentColour = r.currentColour;
    }
    // A picture like the background (white, the same sizes) with circles of radius 1 or dots.
    struct Expected {
        PictureCanvas canvas;
        explicit Expected(const PictureCanvas& like) {
            SetUpEditorPicture(canvas, BackgroundBackColour);
            canvas.setLoadedPicture(QImage());
            // EXPECT is used because the ASSERT macros return from the function, which a
            // constructor does not allow.
            EXPECT_TRUE(canvas.setSizes(like.outerSize(), like.drawingSize()));
        }
    };
    int32_t currentColour = 0;
};

// The leading 0 is the report made before the first column, so progressOf(0, 12) holds 0, 0, 1 ..
// 12: 14 entries for 13 columns.
std::vector<long long> progressOf(long long first, long long last) {
    std::vector<long long> v{0};
    for (long long x = first; x <= last; ++x) v.push_back(x);
    return v;
}

TEST_F(CircleWalks, EachMemberHasItsColumnsRestartAndDraws) {
    // The foreground's drawing area 8 x 5 in an outer size of 12 x 9; x steps 1, y steps 2.
    struct Case {
        CircleWalkMember member;
        std::vector<long long> progress;  // 0 at the start, then after each column
        // The values the random source is restarted with, in order; an empty list means the member
        // must not restart it.
        std::vector<double> restarts;
        std::size_t draws;
        bool readout;
    };
    const Case cases[] = {
        {CircleWalkMember::GridAdditive, progressOf(0, 12), {40}, 0, false},
        // 13 columns of 5 rows (0, 2, 4, 6, 8), three draws each.
        {CircleWalkMember::GridRandomColour, progressOf(0, 12), {200}, 3 * 13 * 5, false},
        {CircleWalkMember::Copy, progressOf(1, 11), {40}, 0, false},
        {CircleWalkMember::GrayBands, progressOf(1, 11), {}, 0, true},
        // The range members show x - 1: columns 1..12 and 1..11.
        {CircleWalkMember::Range, progressOf(0, 11), {40}, 0, true},
        {CircleWalkMember::RangeInColour, progressOf(0, 10), {}, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.member));
        SetUp();
        // The counters and logs are emptied here so that the exact counts below belong to this
        // case alone.
        random = ScriptedRandomSource();
        progress.clear();
        samples.clear();
        refreshes = 0;
        settings.stepX = 1;
        walk(c.member);
        EXPECT_EQ(progress, c.progress);
        EXPECT_EQ(random.restarts, c.restarts);
        EXPECT_EQ(random.drawn, c.draws);
        EXPECT_EQ(random.clockReseeds, 0);
        // One refresh belongs to each column; the report at the start has none, hence the minus 1.
        EXPECT_EQ(refreshes, static_cast<int>(c.progress.size()) - 1);
        // A readout comes once a column, not once a point, although a column holds several rows.
        EXPECT_EQ(samples.size(), c.readout ? c.progress.size() - 1 : 0u);
        EXPECT_FALSE(fg.Visible());
        EXPECT_TRUE(bg.Visible());
    }
}

TEST_F(CircleWalks, AtTheStartSettingsTheGridMembersDrawRadiusOneOnEverySecondPoint) {
    // With additive parts of 0 the additive pen is black, while the random pen is Int(0 x r) + 1 =
    // 1 in each channel whatever is drawn.
    const std::pair<CircleWalkMember, int> cases[] = {{CircleWalkMember::GridAdditive, 0},
                                                      {CircleWalkMember::GridRandomColour, rgb(1, 1, 1)}};
    for (const auto& [member, colour] : cases) {
        SCOPED_TRACE(colour);
        SetUp();
        walk(member);
        Expected expected(bg);
        // The bounds are inclusive: x reaches 12, the outer width itself, so circles centred on
        // the right edge are expected too. In y the last step is 8.
        for (int x = 0; x <= 12; x += 2)
            for (int y = 0; y <= 9; y += 2) expected.canvas.Circle(x, y, 1, colour);
        EXPECT_EQ(bg.image(), expected.canvas.image());
        EXPECT_EQ(bg.ForeColor(), colour);
    }
}

TEST_F(CircleWalks, RandomPartsRunFromOneUpToTheAdditiveValueAndNegativePartsComeOutAsZero) {
    struct Case {
        CircleWalkMember member;
        int red, green, blue;
        std::vector<double> draws;
        int pen;
    };
    // Draws are used in the order red, green, blue. In the first row 255 gives Int(0) + 1 = 1,
    // Int(254.99998) + 1 = 255 and Int(127.5) + 1 = 128, so a part reaches its additive value but
    // does not pass it. Int rounds down, not towards zero: -0.5 becomes -1, which is why blue -1
    // ends at 0 and not at 1.
    const Case cases[] = {
        {CircleWalkMember::GridRandomColour, 255, 255, 255, {0.0, 0.99999994, 0.5}, rgb(1, 255, 128)},
        // Int(-40 x 0.5) + 1 = -19 and Int(-1 x 0.5) + 1 = 0: both parts 0.
        {CircleWalkMember::GridRandomColour, -40, 60, -1, {0.5, 0.5, 0.5}, rgb(0, 31, 0)},
        {CircleWalkMember::GridAdditive, -40, 60, -1, {}, rgb(0, 60, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pen);
        SetUp();
        random = ScriptedRandomSource();
        random.draws = c.draws;
        settings.stepX = settings.stepY = 30;  // the one point (0, 0)
        settings.addRed = c.red;
        settings.addGreen = c.green;
        settings.addBlue = c.blue;
        walk(c.member);
        EXPECT_EQ(bg.ForeColor(), c.pen);
        // Also proves that the additive member takes no draw, as its list is empty.
        EXPECT_EQ(random.drawn, c.draws.size());
        Expected expected(bg);
        expected.canvas.Circle(0, 0, 1, c.pen);
        EXPECT_EQ(bg.image(), expected.canvas.image());
    }
}

TEST_F(CircleWalks, EachMemberSetsItsPenAndDrawsItsMarkAtTheSample) {
    // One sample at (first, first) of a foreground of (10, 200, 40), gray 83.
    const int k = rgb(10, 200, 40);
    struct Case {
        CircleWalkMember member;
        int pen;
        int at;       // the sample's x and y
        bool circle;  // else a dot
        bool reads;   // CurrentColour and, for the last three, the readout
    };
    // The random pen follows from additive parts 5, 6, 7 and draws of 0.5: Int(2.5) + 1 = 3,
    // Int(3) + 1 = 4, Int(3.5) + 1 = 4. Gray 83 lies in the band that gives 75. The two range
    // members draw only because the range left by SetUp includes 83.
    const Case cases[] = {
        {CircleWalkMember::GridAdditive, rgb(5, 6, 7), 0, true, false},
        {CircleWalkMember::GridRandomColour, rgb(3, 4, 4), 0, true, false},
        {CircleWalkMember::Copy, k, 1, true, true},
        {CircleWalkMember::GrayBands, rgb(75, 75, 75), 1, true, true},
        {CircleWalkMember::Range, k, 1, false, true},
        {CircleWalkMember::RangeInColour, rgb(11, 12, 13), 1, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.member));
        SetUp();
        random = ScriptedRandomSource();
        random.draws = {0.5, 0.5, 0.5};
        samples.clear();
        fillForeground(k);
        // A step of 30 is larger than the picture, so the walk stops after its first point and the
        // pen left behind is that point's.
        settings.stepX = settings.stepY = 30;
        settings.addRed = 5;
        settings.addGreen = 6;
        settings.addBlue = 7;
        settings.levelRed = 11;
        settings.levelGreen = 12;
        settings.levelBlue = 13;
        walk(c.member);
        EXPECT_EQ(bg.ForeColor(), c.pen);
        Expected expected(bg);
        if (c.circle)
            expected.canvas.Circle(c.at, c.at, 1, c.pen);
        else
            expected.canvas.PSet(c.at, c.at, c.pen);
        EXPECT_EQ(bg.image(), expected.canvas.image());
        EXPECT_EQ(currentColour, c.reads ? k : 0);
        // Copy reads the sampled colour but reports no readout, so it is excluded here.
        const bool readout = c.member != CircleWalkMember::Copy && c.reads;
        // ASSERT, because samples[0] is read below and must exist.
        ASSERT_EQ(samples.size(), readout ? 1u : 0u);
        if (readout) {
            EXPECT_EQ(samples[0].colour, k);
            EXPECT_EQ(samples[0].swatch, k);
            EXPECT_EQ(samples[0].blue, 40);
            EXPECT_EQ(samples[0].green, 200);
            EXPECT_EQ(samples[0].red, 10);
            EXPECT_FALSE(samples[0].writesGray);
        }
    }
}

TEST(GrayBands, TenBandsWithTheLightestAt225) {
    // The pairs sit on both sides of the band edges. An upper edge such as 50 or 75 still belongs
    // to the lower band, and the next value starts a new one; the first edge differs, as 25 itself
    // already gives 25.
    const std::pair<int, int> cases[] = {{0, 0},     {24, 0},    {25, 25},   {50, 25},   {51, 50},
                                         {75, 50},   {76, 75},   {100, 75},  {101, 100}, {150, 125},
                                         {175, 150}, {200, 175}, {225, 200}, {226, 225}, {255, 225}};
    for (const auto& [gray, q] : cases) EXPECT_EQ(GrayBandLevel(gray), q) << gray;
}

TEST_F(CircleWalks, GrayBandsTakeTheForegroundsPenWidthAndDrawOutsidePointsBlack) {
    fillForeground(White);
    fg.setDrawWidth(4);
    // From 1 in steps of 3 the samples are x = 1, 4, 7, 10 and y = 1, 4, 7.
    settings.stepX = settings.stepY = 3;
    walk(CircleWalkMember::GrayBands);
    EXPECT_EQ(bg.DrawWidth(), 4);
    // The last sample (10, 7) lies outside the 8 x 5 drawing area: colour 1, gray 0.
    EXPECT_EQ(bg.ForeColor(), 0);
    EXPECT_EQ(currentColour, 1);
    // A pen of width 4 on a circle of radius 1 is thick enough to cover the circle's own centre,
    // so the centre pixel shows the band colour.
    EXPECT_EQ(bg.pixel(1, 1), rgb(225, 225, 225)) << "white gives the band 225";
}

TEST_F(CircleWalks, RangeCopyTakesTheSampledColourWhereTheGrayLiesInTheRange) {
    // Column x holds gray 98 + x (the second column (100, 101, 102) has gray 101).
    const int columns[] = {rgb(98, 98, 98), rgb(99, 99, 99), rgb(100, 100, 100), rgb(100, 101, 102),
                           rgb(102, 102, 102), rgb(99, 100, 101), rgb(0, 0, 0), rgb(255, 255, 255)};
    // The first range lets every gray through. The second, 100 to 100, is not empty because both
    // ends count: it passes column 2 and also column 5, whose (99, 100, 101) has gray 100 and must
    // arrive in its own colour, not as gray.
    for (const auto& [low, high] : {std::pair{0, 256}, std::pair{100, 100}}) {
        SCOPED_TRACE(high);
        SetUp();
        for (int x = 0; x < 8; ++x)
            for (int y = 0; y < 5; ++y) fg.setPixel(x, y, columns[x]);
        settings.stepX = settings.stepY = 1;
        settings.low = low;
        settings.high = high;
        walk(CircleWalkMember::Range);
        for (int x = 0; x < 8; ++x)
            for (int y = 0; y < 5; ++y) {
                const int gray = GrayOf(columns[x]);
                // Row 0 and column 0 stay white in either range, since this member starts at (1,
                // 1).
                const bool copied = x >= 1 && y >= 1 && gray >= low && gray <= high;
                EXPECT_EQ(bg.pixel(x, y), copied ? columns[x] : White) << x << "," << y;
            }
    }
}

TEST_F(CircleWalks, ScaleFactorsMoveTheMarksAndTheBackgroundKeepsItsSize) {
    // Factor 2 puts marks as far out as (24, 16), beyond the picture, which must clip them and not
    // grow. Factor 0.5 draws them one pixel apart, up to (6, 4).
    for (const double factor : {2.0, 0.5}) {
        SCOPED_TRACE(factor);
        SetUp();
        settings.scale = factor;
        walk(CircleWalkMember::GridAdditive);
        EXPECT_EQ(bg.outerSize(), QSize(12, 9));
        Expected expected(bg);
        for (int x = 0; x <= 12; x += 2)
            for (int y = 0; y <= 9; y += 2) expected.canvas.Circle(factor * x, factor * y, 1, 0);
        EXPECT_EQ(bg.image(), expected.canvas.image());
    }
}

TEST_F(CircleWalks, SamplesOutsideTheForegroundCountAsColourOne) {
    // Halved, the samples beyond the 8 x 5 drawing area land inside the background.
    fillForeground(rgb(10, 200, 40));
    settings.stepX = settings.stepY = 1;
    settings.scale = 0.5;
    walk(CircleWalkMember::Range);
    // Neighbouring samples may round to this pixel too, but they lie inside the foreground and
    // carry the same colour.
    EXPECT_EQ(bg.pixel(1, 1), rgb(10, 200, 40));  // from (2, 2)
    // Row 9 halved is 4.5 and lands on row 4. Colour 1 is copied because its gray of 0 is within
    // the range in force.
    EXPECT_EQ(bg.pixel(6, 4), 1);                  // from (12, 9)
    // CircleCopy's one sample (1, 1) outside a drawing area of 1 x 1.
    SetUp();
    settings.stepX = settings.stepY = 30;
    settings.scale = 1;
    // The only pixel left in the drawing area is (0, 0), while this member starts at (1, 1).
    setSize(fg, 1, 1);
    walk(CircleWalkMember::Copy);
    EXPECT_EQ(bg.ForeColor(), 1);
    EXPECT_EQ(currentColour, 1);
}

}  // namespace
