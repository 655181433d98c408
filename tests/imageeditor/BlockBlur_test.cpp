// The "Blur filter": the mean of eight neighbours in 5 x 5 block order, worked in place.
#include "imageeditor/BlockBlur.h"

#include <gtest/gtest.h>

#include <vector>

using namespace vx;

namespace {

// A picture in memory. Reading outside it is allowed and gives -1, but writing is not
// range-checked, so the blur must only write to positions inside.
struct Grid : BlurPixels {
    int w, h;
    std::vector<int32_t> colours;
    Grid(int width, int height, int32_t colour)
        : w(width), h(height), colours(size_t(width) * height, colour) {}
    int width() const override { return w; }
    int height() const override { return h; }
    int32_t pixel(int x, int y) const override {
        // All the low 24 bits of -1 are set, so a neighbour outside the picture counts as white,
        // 255 in each colour.
        return x < 0 || y < 0 || x >= w || y >= h ? -1 : colours[size_t(y) * w + x];
    }
    void setPixel(int x, int y, int32_t c) override { colours[size_t(y) * w + x] = c; }
    int32_t& at(int x, int y) { return colours[size_t(y) * w + x]; }
};

constexpr int32_t gray(int g) { return g + 256 * g + 65536 * g; }

// Runs the blur in place and returns how often it asked for a refresh.
int blur(Grid& g) {
    int columns = 0;
    BlockBlur(g, [&] { ++columns; });
    return columns;
}

TEST(BlockBlur, WhiteStaysAndABlackPictureTakesWhiteFromOutside) {
    Grid white(13, 8, 0xFFFFFF);
    EXPECT_EQ(blur(white), 3);
    EXPECT_EQ(white.colours, Grid(13, 8, 0xFFFFFF).colours);

    Grid black(12, 9, 0);
    EXPECT_EQ(blur(black), 3) << "one refresh per column of blocks";
    EXPECT_EQ(black.at(11, 1), gray(96));  // three right neighbours outside: 765 / 8
    // Three neighbours outside and the pixel above, already changed to 96: (765 + 96) / 8 = 107.6,
    // rounded to 108.
    EXPECT_EQ(black.at(11, 2), gray(108));
    EXPECT_EQ(black.at(1, 8), gray(96));
    // Its right neighbour ends at 96 but was still black when this pixel was worked, as its block
    // column comes later.
    EXPECT_EQ(black.at(10, 1), 0);
}

TEST(BlockBlur, NeighboursWorkedEarlierGiveTheirNewColour) {
    Grid g(20, 20, 0);
    g.at(7, 7) = 255;  // pure red
    blur(g);
    // The work goes down each column of a block before moving right. (6, 6) is 255 / 8 = 32, (6,
    // 7) is (32 + 255) / 8 = 36, and (7, 6) then sees both: (32 + 36 + 255) / 8 = 40.
    const struct {
        int x, y, red;
    } cases[] = {{6, 6, 32}, {7, 6, 40}, {8, 6, 7},  {6, 7, 36}, {7, 7, 18},
                 {8, 7, 10}, {6, 8, 36}, {7, 8, 12}, {8, 8, 6}};
    for (const auto& c : cases) EXPECT_EQ(g.at(c.x, c.y), c.red) << c.x << "," << c.y << ": green and blue 0";
}

TEST(BlockBlur, RowAndColumnZeroStayAndASecondRunBlursTheFirstResult) {
    Grid g(17, 11, 0);
    for (int y = 0; y < 11; ++y)
        for (int x = 0; x < 17; ++x) g.at(x, y) = (x * 37 + y * 91) % 256 + 256 * ((x * y * 13) % 256);
    const Grid start = g;
    blur(g);
    const Grid once = g;
    blur(g);
    EXPECT_NE(g.colours, once.colours);
    // Row 0 and column 0 serve as neighbours but are not written, so even after two runs they hold
    // the first colours.
    for (int x = 0; x < 17; ++x) EXPECT_EQ(g.at(x, 0), start.colours[size_t(x)]);
    for (int y = 0; y < 11; ++y) EXPECT_EQ(g.at(0, y), start.colours[size_t(y) * 17]);
}

TEST(BlockBlur, NarrowPicturesChangeNothing) {
    Grid thin(1, 9, 0);
    EXPECT_EQ(blur(thin), 0) << "width 1: nothing refreshed";
    EXPECT_EQ(thin.colours, Grid(1, 9, 0).colours);
    Grid flat(12, 1, 0);
    EXPECT_EQ(blur(flat), 3) << "height 1: refreshed once per column of blocks";
    EXPECT_EQ(flat.colours, Grid(12, 1, 0).colours);
}

}  // namespace
