// The palette strip's bitmap and the colour readout of the hidden labels.
#include "imageeditor/Palette.h"

#include <gtest/gtest.h>

using namespace vx;

namespace {

TEST(PaletteStrip, AGrayRampBesideAHueSpectrumFromWhiteToBlack) {
    const QImage strip = PaletteStripPicture();
    ASSERT_EQ(strip.size(), QSize(71, 670));
    EXPECT_EQ(strip.pixel(0, 0), qRgb(252, 252, 252));
    EXPECT_EQ(strip.pixel(16, 669), qRgb(0, 0, 0));
    // Steps of 37 check 19 rows, from 0 to 666, instead of all 670.
    for (int y = 0; y < 670; y += 37) {
        const QRgb g = strip.pixel(8, y);
        EXPECT_TRUE(qRed(g) == qGreen(g) && qGreen(g) == qBlue(g)) << y;
        // Less or equal, because 670 rows share at most 253 grays from 252 down to 0, so
        // neighbouring rows often match.
        EXPECT_LE(qRed(strip.pixel(8, y + 1 < 670 ? y + 1 : y)), qRed(g)) << "darker downwards";
        EXPECT_EQ(strip.pixel(17, y), qRgb(252, 252, 252)) << "each hue row starts near white";
        EXPECT_EQ(strip.pixel(70, y), qRgb(0, 0, 0)) << "and ends black";
    }
    // The pure hues down the middle of the spectrum.
    const int middle = 17 + 53 / 2;
    const struct {
        int row;
        int r, g, b;
    } hues[] = {{0, 255, 0, 0}, {223, 0, 255, 0}, {446, 0, 0, 255}};
    for (const auto& h : hues) {
        const QRgb c = strip.pixel(middle, h.row);
        EXPECT_NEAR(qRed(c), h.r, 12) << h.row;
        EXPECT_NEAR(qGreen(c), h.g, 12) << h.row;
        EXPECT_NEAR(qBlue(c), h.b, 12) << h.row;
    }
    // A sixth of 670 is about 111, halfway between red and green, where both are high.
    const QRgb yellow = strip.pixel(middle, 111);
    EXPECT_GT(qRed(yellow), 230);
    EXPECT_GT(qGreen(yellow), 230);
    EXPECT_LT(qBlue(yellow), 20);
}

TEST(ColourReadout, SplitsAColourAsTheLabelsShowIt) {
    const ColourReadout r = ReadOutColour(10 + 256 * 200 + 65536 * 31);
    EXPECT_EQ(r.red, 10);
    EXPECT_EQ(r.green, 200);
    EXPECT_EQ(r.blue, 31);
    // The mean of the parts: 241 / 3 = 80.3 shows as 80, and colour 1 gives 1 / 3, shown as 0.
    EXPECT_EQ(r.gray, 80);
    const ColourReadout one = ReadOutColour(1);
    EXPECT_EQ(one.red, 1);
    EXPECT_EQ(one.green, 0);
    EXPECT_EQ(one.blue, 0);
    EXPECT_EQ(one.gray, 0);
}

}  // namespace
