// The gradient maker's colour ramp on plain pictures: rising, falling and flat channels, rounding
// halves to even, the three kinds of lines and the pen left at width 1.
#include "imageeditor/Gradient.h"

#include <gtest/gtest.h>

#include <QImage>
#include <ostream>

using namespace vx;

namespace {

constexpr int Back = 0x808080;

// A fatal assertion returns only from the function it stands in, and that function must return
// void. A failed setOuterSize therefore ends this helper while the calling test runs on.
void MakePicture(PictureCanvas& p, int w, int h) {
    p.setPixelScale();
    p.setBackColor(Back);
    p.setLoadedPicture(QImage());
    ASSERT_TRUE(p.setOuterSize(QSize(w, h)));
}

GradientColours colours(int r0, int g0, int b0, int r1, int g1, int b1) {
    GradientColours c;
    const int start[] = {r0, g0, b0}, end[] = {r1, g1, b1};
    for (int i = 0; i < 3; ++i) {
        c.start[i] = start[i];
        c.end[i] = end[i];
    }
    return c;
}

// Repeats v in all three bytes, so gray(2) is 0x020202. That holds for 0 to 255 only; gray(128)
// equals Back.
int gray(int v) { return v * 0x010101; }

// Length and last line come from the same picture and kind of line that are then drawn. The test
// for a length of 0 has to call GradientFill itself.
void Fill(PictureCanvas& p, GradientLines lines, const GradientColours& c) {
    GradientFill(p, lines, GradientLength(p, lines), GradientLastLine(p, lines), c);
}

struct ColumnCase {
    const char* name;
    int width;
    GradientColours colours;
    std::vector<std::pair<int, int>> columns;  // column, colour
};
// GoogleTest prints a failing parameter through this operator; without it the message would show
// raw bytes.
std::ostream& operator<<(std::ostream& os, const ColumnCase& c) { return os << c.name; }

struct GradientRamp : ::testing::TestWithParam<ColumnCase> {};

TEST_P(GradientRamp, EachColumnCarriesItsStepAndEveryRowOfItTheSameColour) {
    const ColumnCase& c = GetParam();
    PictureCanvas p;
    MakePicture(p, c.width, 7);
    // Any width but 1 will do: the check at the end then shows that the fill itself set the pen.
    p.setDrawWidth(5);
    Fill(p, GradientLines::Columns, c.colours);
    for (const auto& [x, colour] : c.columns)
        for (int y = 0; y < 7; ++y) EXPECT_EQ(p.pixel(x, y), colour) << "column " << x << " row " << y;
    EXPECT_EQ(p.DrawWidth(), 1);
}

// The step is 255 / length however far apart the two colours are. Column x carries the start moved
// x + 1 steps and stops at the end colour. In "blackToRed" column 48 gives 49 x 2.55 = 124.95, so
// 125; in "falling" column 39 would reach 98 and is held at 100.
INSTANTIATE_TEST_SUITE_P(
    Columns, GradientRamp,
    ::testing::Values(
        // 255 / 510 = 0.5 exactly: 0.5 -> 0, 1.5 -> 2, 2.5 -> 2, 3.5 -> 4.
        ColumnCase{"blackToWhiteHalves",
                   510,
                   colours(0, 0, 0, 255, 255, 255),
                   {{0, gray(0)}, {1, gray(1)}, {2, gray(2)}, {3, gray(2)}, {4, gray(2)}, {6, gray(4)},
                    {508, gray(254)}, {509, gray(255)}}},
        // 255 / 221 per column: (x + 1) x 1.1538...
        ColumnCase{"blackToWhiteStrip",
                   221,
                   colours(0, 0, 0, 255, 255, 255),
                   {{0, gray(1)}, {1, gray(2)}, {109, gray(127)}, {219, gray(254)}, {220, gray(255)}}},
        ColumnCase{"blackToRed", 100, colours(0, 0, 0, 255, 0, 0), {{0, 3}, {48, 125}, {98, 252}, {99, 255}}},
        // 2.55 a line down from 200, stopping at 100 from line 39 on.
        ColumnCase{"falling",
                   100,
                   colours(200, 200, 200, 100, 100, 100),
                   {{0, gray(197)}, {38, gray(101)}, {39, gray(100)}, {99, gray(100)}}},
        ColumnCase{"equal", 60, colours(10, 20, 30, 10, 20, 30), {{0, 0x1E140A}, {30, 0x1E140A}, {59, 0x1E140A}}},
        // Each channel on its own: red rises to 40 and stops, blue falls to 0.
        ColumnCase{"channelsApart",
                   255,
                   colours(30, 0, 9, 40, 0, 0),
                   {{0, 31 + 65536 * 8}, {8, 39}, {9, 40}, {200, 40}}}),
    [](const auto& info) { return std::string(info.param.name); });

// The step is 255 / 340 = 0.75. Measured against the width of 30 it would be 8.5, and row 0 would
// already be 8.
TEST(GradientRows, RunTopToBottomOverATallPictureMeasuredAgainstItsHeight) {
    PictureCanvas p;
    MakePicture(p, 30, 340);
    Fill(p, GradientLines::Rows, colours(0, 0, 0, 255, 255, 255));
    for (int x : {0, 15, 29}) {
        EXPECT_EQ(p.pixel(x, 0), gray(1)) << x;      // 0.75
        EXPECT_EQ(p.pixel(x, 1), gray(2)) << x;      // 1.5 -> 2
        EXPECT_EQ(p.pixel(x, 339), gray(255)) << x;  // the bottom row is drawn
    }
}

TEST(GradientTopBand, PaintsOnlyRowsZeroToTen) {
    PictureCanvas p;
    MakePicture(p, 73, 40);
    // Across 73 columns the step is 3.49, so the ramp passes from 126 to 129 and no column comes
    // out as Back's 128. A width that hits 128 would break the ASSERT_NE below.
    Fill(p, GradientLines::TopBand, colours(0, 0, 0, 255, 255, 255));
    for (int x = 0; x < 73; ++x) {
        for (int y = 0; y <= 10; ++y) ASSERT_NE(p.pixel(x, y), Back) << x << "," << y;
        for (int y = 11; y < 40; ++y) ASSERT_EQ(p.pixel(x, y), Back) << x << "," << y;
    }
    EXPECT_EQ(p.pixel(72, 5), gray(255));
}

TEST(GradientFill, ALengthThatIsNotPositiveDrawsNothingButStillSetsThePen) {
    PictureCanvas p;
    MakePicture(p, 20, 5);
    p.setDrawWidth(4);
    // The last line is 20, so only the length of 0 can keep the columns from being drawn.
    GradientFill(p, GradientLines::Columns, 0, 20, colours(0, 0, 0, 255, 255, 255));
    EXPECT_EQ(p.DrawWidth(), 1);
    EXPECT_EQ(p.pixel(3, 3), Back);
}

}  // namespace
