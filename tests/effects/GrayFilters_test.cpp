// The gray image's filters on small fixtures: the fine blur's rows and rounding, the invert's grid,
// the blur's brightness, gray window, generator use and repeatability, and the random dots.
#include "effects/GrayFilters.h"

#include <gtest/gtest.h>

#include <vector>

#include "GrayImageFixture.h"
#include "core/Random.h"

using namespace vx;

namespace vxtest {
namespace {

// The base fixture sizes the image to 965 x 637 before each test. The generator and the progress
// list belong to the test object, so several filter runs within one test share both.
struct GrayFilters : GrayImageTest {
    Random rng;
    std::vector<int> progress;
    // Collects the reported values in call order. The callback holds this fixture's pointer and
    // appends without clearing, so a test that counts reports has to empty the list before each
    // run.
    FilterProgress record() {
        return [this](int v) { progress.push_back(v); };
    }
};

TEST_F(GrayFilters, FineBlurWritesOddRowsFromThreeAsTheMeanRoundedHalfToEven) {
    // Wider than the image, to show the grid's own limits.
    PictureCanvas wide;
    ASSERT_TRUE(wide.setOuterSize(QSize(1000, 700)));
    // Gray 7 everywhere gives a known background: a mean with an untouched neighbour counts 7, and
    // a cell that still reads 7 was either skipped or had 7 on both sides.
    wide.image().fill(PictureCanvas::toRgb(grayColour(7)));
    auto put = [&wide](int x, int y, int g) { wide.setPixel(x, y, grayColour(g)); };
    auto at = [&wide](int x, int y) { return ColorToGray(wide.pixel(x, y)); };
    put(5, 2, 100);  // column 5: 100 over 101 around row 3, 101 over 102 around row 5
    put(5, 4, 101);
    put(5, 6, 102);
    // With 0 above and 255 below, row 3 gets 127.5, which goes to the even 128. Here half to even
    // and half up agree, whereas 100.5 in column 5 tells them apart.
    put(6, 2, 0);
    put(6, 4, 255);
    // Had the filter written row 3 in these columns, it would have stored (50 + 7) / 2 = 28.5,
    // rounded to 28. A remaining 7 therefore proves that columns 0, 968 and 990 are skipped.
    for (int x : {0, 968, 990}) put(x, 2, 50);
    // Row 1 lies between 7 and 100, so writing it would give 53.5, rounded to 54. The distinct 60
    // shows that the rows start at 3.
    put(5, 1, 60);
    // Row 668 is the lower neighbour of row 667 and the upper one of row 669. Both would become
    // 103.5, rounded to 104, so row 669 still reading 7 marks the end of the rows.
    put(5, 668, 200);
    // Pen colour and width are set to unusual values first, so that a filter which draws with the
    // pen and leaves it changed would be noticed below.
    wide.setForeColor(grayColour(9));
    wide.setDrawWidth(3);
    GrayFineBlur(wide, record());
    EXPECT_EQ(at(5, 3), 100) << "100.5 to even";
    EXPECT_EQ(at(5, 5), 102) << "101.5 to even";
    EXPECT_EQ(at(6, 3), 128) << "127.5 to even";
    EXPECT_EQ(at(5, 1), 60) << "row 1 stays";
    EXPECT_EQ(at(5, 4), 101) << "even rows stay";
    EXPECT_EQ(at(967, 3), 7) << "column 967 is written";
    for (int x : {0, 968, 990}) EXPECT_EQ(at(x, 3), 7) << "column " << x << " stays";
    EXPECT_EQ(at(5, 667), 104) << "(7 + 200) / 2, the last row written";
    EXPECT_EQ(at(5, 669), 7);
    EXPECT_EQ(wide.ForeColor(), grayColour(9)) << "the pen is untouched";
    EXPECT_EQ(wide.DrawWidth(), 3);
    ASSERT_FALSE(progress.empty());
    // Progress carries the row being worked on, so the first and last reports also pin the range
    // of rows.
    EXPECT_EQ(progress.front(), 3);
    EXPECT_EQ(progress.back(), 667);
}

TEST_F(GrayFilters, InvertTwiceRestoresEveryGridDot) {
    for (int y = 0; y < 637; ++y)
        for (int x = 0; x < 965; ++x) image.setPixel(x, y, grayColour((x * 7 + y * 3) % 256));
    // A deep copy, needed because the two inverts paint over the image this is later compared
    // with.
    const QImage before = image.image().copy();
    GrayFilterSettings s;
    s.step = 6;  // grid of 9: the dots of width 6 do not touch
    GrayInvert(image, s, record());
    // Point (10, 10) is the second grid point on both axes, 1 + 9. Its gray is 70 + 30 = 100, so
    // the invert leaves 155.
    EXPECT_EQ(grayAt(10, 10), 255 - ((10 * 7 + 10 * 3) % 256));
    EXPECT_EQ(image.DrawWidth(), 6);
    // Here progress carries columns: 1 + 107 * 9 = 964, which is also the image's last column.
    EXPECT_EQ(progress.back(), 964);
    // The second run reads the dots the first one painted, and 255 - (255 - g) gives g back. This
    // works because separate dots leave each centre as its own dot painted it. A null callback is
    // accepted.
    GrayInvert(image, s, nullptr);
    for (int y = 1; y < 630; y += 9)
        for (int x = 1; x < 960; x += 9)
            ASSERT_EQ(image.pixel(x, y), PictureCanvas::fromRgb(before.pixel(x, y))) << x << ", " << y;
}

// Blue has no weight in the gray, so pure blue reads as 0 and inverts to 255. A plain average of
// the channels would read 85 and give 170 instead.
TEST_F(GrayFilters, InvertCountsPureBlueAsBlack) {
    fill(PictureCanvas::fromRgb(qRgb(0, 0, 255)));
    GrayInvert(image, GrayFilterSettings{}, nullptr);
    EXPECT_EQ(image.pixel(1, 1), grayColour(255));
}

TEST_F(GrayFilters, BlurKeepsAUniformGrayAndBrightnessStaysInsideTheGrays) {
    // The last two cases push past both ends: 255 + 60 is held at 255 and 0 - 60 at 0. Without
    // that limit the sum would spill into the neighbouring colour channels.
    const struct {
        const char* name;
        int fill, brightness, centre;
    } cases[] = {{"uniform 90", 90, 0, 90}, {"white +60", 255, 60, 255}, {"black -60", 0, -60, 0},
};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The blur paints into the image it reads, so each case has to start from a fresh fill.
        fill(grayColour(c.fill));
        GrayFilterSettings s;
        s.brightness = c.brightness;
        GrayBlur4x4(image, s, rng, nullptr);
        // Grid point (401, 301): its samples lie inside the image.
        EXPECT_EQ(grayAt(401, 301), c.centre);
        EXPECT_EQ(image.DrawWidth(), 4);
    }
    // Near the bottom edge the samples below the image count as white.
    fill(grayColour(90));
    GrayBlur4x4(image, GrayFilterSettings{}, rng, nullptr);
    // Row 633 is 1 + 158 * 4, a grid row close to the last image row, 636. Samples of 255 mixed
    // with 90 must raise the mean above 90, hence a comparison and no exact value.
    EXPECT_GT(grayAt(401, 633), 90);
}

TEST_F(GrayFilters, BlurOutsideItsGrayWindowDrawsNothingAndDrawsNoRandomNumber) {
    // White everywhere: every mean is 255, inside the image and past its edges.
    fill(grayColour(255));
    const QImage before = image.image().copy();
    const struct {
        const char* name;
        // No mean can satisfy 200 to 100, and a mean of 255 lies just above 0 to 254. Both windows
        // thus reject all dots, by different routes.
        int min, max;
    } windows[] = {{"minimum above maximum", 200, 100}, {"window below white", 0, 254}};
    for (const auto& w : windows) {
        SCOPED_TRACE(w.name);
        progress.clear();
        GrayFilterSettings s;
        s.grayMin = w.min;
        s.grayMax = w.max;
        // A nonzero jitter makes the random number check meaningful: dots that were drawn would
        // need random offsets.
        s.jitterX = 5;
        // Puts the generator somewhere other than seed 200, so the final comparison can hold only
        // if the blur itself reseeds.
        rng.seed(5);
        GrayBlur4x4(image, s, rng, record());
        EXPECT_EQ(image.image(), before);
        // The columns run to 965, one past the last image column: (965 - 1) / 4 + 1 = 242.
        // Progress is reported for columns without a dot too.
        EXPECT_EQ(progress.size(), 242u) << "columns 1, 5, ... 965";
        EXPECT_EQ(progress.back(), 965);
        Random fresh;
        fresh.seed(200);
        EXPECT_EQ(rng.next(), fresh.next()) << "the first draw after the reseed";
    }
}

TEST_F(GrayFilters, TwoBlursOfTheSameImageWithJitterAreIdentical) {
    // Repaints the source on each call, because the previous blur has overwritten it. The result
    // is returned as a deep copy, so the second run cannot alter the first picture.
    auto blurred = [this](double seedBefore) {
        // Blocks of 30 x 20 pixels with neighbouring grays 13 apart, wrapping at 256. On a uniform
        // image jitter would make no difference and the comparison would prove nothing.
        for (int y = 0; y < 637; ++y)
            for (int x = 0; x < 965; ++x) image.setPixel(x, y, grayColour((x / 30 + y / 20) * 13 % 256));
        rng.seed(seedBefore);  // wherever the generator stood
        GrayFilterSettings s;
        s.jitterX = -7;
        s.jitterY = 9;
        s.sampleSpacing = 3;
        GrayBlur4x4(image, s, rng, nullptr);
        return image.image().copy();
    };
    const QImage first = blurred(1);
    // Seeds 1 and 99 leave different generator states before the blur. Equal pictures mean that
    // the jitter depends on the blur's own reseeding and not on earlier draws.
    EXPECT_EQ(blurred(99), first);
}

TEST_F(GrayFilters, RandomDotsLandInsideTheirFieldAndContinueTheGenerator) {
    PictureCanvas wide;
    ASSERT_TRUE(wide.setOuterSize(QSize(1000, 700)));
    // Black is the marker for "no dot" in the scan below, so the dot gray has to differ from 0.
    wide.setBackColor(0);
    GrayFilterSettings s;
    // One-pixel dots make the lit pixels countable and let a predicted coordinate be compared
    // exactly.
    s.dotSize = 1;
    s.grayLevel = 200;
    rng.seed(11);
    // A second generator with the same seed replays the draws that the filter is expected to make.
    Random predicted;
    predicted.seed(11);
    GrayRandomDots(wide, s, rng);
    int lit = 0;
    for (int y = 0; y < 700; ++y)
        for (int x = 0; x < 1000; ++x) {
            if (wide.pixel(x, y) == 0) continue;
            ++lit;
            EXPECT_EQ(wide.pixel(x, y), grayColour(200));
            EXPECT_LE(x, 967);
            EXPECT_LE(y, 669);
        }
    // Ten dots are drawn, but two may land on the same pixel, so the count of lit pixels can be
    // below ten.
    EXPECT_GE(lit, 1);
    EXPECT_LE(lit, 10);
    for (int i = 0; i < 10; ++i) {
        // The order matters: x is drawn before y for each dot. Cutting off the fraction gives
        // columns 0 to 967 and rows 0 to 669, the limits checked in the scan.
        const int x = static_cast<int>(predicted.nextSingle() * 968);
        const int y = static_cast<int>(predicted.nextSingle() * 670);
        EXPECT_EQ(wide.pixel(x, y), grayColour(200)) << i;
    }
    EXPECT_EQ(rng.next(), predicted.next()) << "two draws a dot, no reseed";
    EXPECT_EQ(wide.ForeColor(), grayColour(200));
}

}  // namespace
}  // namespace vxtest
