// The Plasma Creator's colour plasma on tiny tiles: which pixels the subdivision writes and from
// what, the colour steps with colour corners and their modes, the channel limits, the 16-bit check,
// and the mirrored 2 x 2 tile.
#include "imageeditor/ColourPlasma.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <set>
#include <vector>

#include "core/Errors.h"
#include "core/Numbers.h"
#include "core/Random.h"

using namespace vx;

namespace vxtest {
namespace {

int rgb(int r, int g, int b) { return r + 256 * g + 65536 * b; }

constexpr int Sentinel = 0x123456;

// A tile of w x h pixels, every pixel the sentinel colour.
struct Tile {
    PictureCanvas canvas;
    Tile(int w, int h) {
        EXPECT_TRUE(canvas.setOuterSize(QSize(w, h)));
        canvas.image().fill(PictureCanvas::toRgb(Sentinel));
    }
    int at(int x, int y) const { return canvas.pixel(x, y); }
};

// A colour plasma from four distinct corners over the tile, with the generator seeded so; a copy of
// the tile's image.
QImage drawnPlasma(Tile& t, double seed) {
    ColourPlasmaSettings s;
    s.corners = {rgb(200, 10, 10), rgb(10, 200, 10), rgb(10, 10, 200), rgb(120, 120, 0)};
    Random rng;
    rng.seed(seed);
    DrawColourPlasma(t.canvas, s, rng, nullptr);
    return t.canvas.image().copy();
}

// Distinct corner colours; scale 0, so every new pixel is a plain blend of what it reads.
ColourPlasmaSettings blend() {
    ColourPlasmaSettings s;
    s.scale = 0;
    s.corners = {rgb(0, 0, 0), rgb(40, 80, 120), rgb(100, 200, 40), rgb(8, 16, 32)};
    return s;
}

// The draws the run took: the generator's next draw is the one `before` would give after that many.
int drawsTaken(const Random& before, Random& after) {
    const double next = after.next();
    for (int k = 0; k < 10000; ++k)
        if (before.peek(static_cast<uint64_t>(k)) == next) return k;
    return -1;
}

TEST(ColourPlasmaTile, TinyTilesKeepTheirCornersOrAreSubdividedOnce) {
    Random rng;
    {
        SCOPED_TRACE("2 x 2: nothing to split, the corners stay");
        Tile t(2, 2);
        EXPECT_EQ(DrawColourPlasma(t.canvas, blend(), rng, nullptr), 0);
        EXPECT_EQ(t.at(0, 0), blend().corners[0]);
        EXPECT_EQ(t.at(1, 0), blend().corners[1]);
        EXPECT_EQ(t.at(0, 1), blend().corners[2]);
        EXPECT_EQ(t.at(1, 1), blend().corners[3]);
    }
    {
        SCOPED_TRACE("1 x 1: the last corner drawn");
        Tile t(1, 1);
        EXPECT_EQ(DrawColourPlasma(t.canvas, blend(), rng, nullptr), 0);
        EXPECT_EQ(t.at(0, 0), blend().corners[3]);
    }
    {
        // 2 wide and 1 high: split once. The row midpoint (0 + 1) / 2 is 0, so the two left and
        // right midpoints fall on the top corners, which are computed again from the column's ends.
        SCOPED_TRACE("3 x 2");
        Tile t(3, 2);
        const Random before = rng;
        EXPECT_EQ(DrawColourPlasma(t.canvas, blend(), rng, nullptr), 1);
        EXPECT_EQ(drawsTaken(before, rng), 4) << "two midpoints and two recomputed corners";
        EXPECT_EQ(t.at(0, 0), rgb(50, 100, 20));  // colours 1 and 3
        EXPECT_EQ(t.at(2, 0), rgb(24, 48, 76));   // colours 2 and 4
        EXPECT_EQ(t.at(1, 0), rgb(20, 40, 60));   // the top edge, read before the corners changed
        EXPECT_EQ(t.at(1, 1), rgb(54, 108, 36));  // the bottom edge
        EXPECT_EQ(t.at(0, 1), blend().corners[2]);
        EXPECT_EQ(t.at(2, 1), blend().corners[3]);
    }
}

TEST(ColourPlasmaTile, EveryPixelButTheStartCornersIsWrittenOnce) {
    const struct {
        int w, h;
        int recomputedCorners;
    } tiles[] = {{5, 5, 0}, {9, 9, 0}, {5, 3, 4}, {17, 6, 2}};
    for (const auto& c : tiles) {
        SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h));
        // Black corners and no displacement: every written pixel turns black.
        ColourPlasmaSettings s = blend();
        s.corners = {0, 0, 0, 0};
        Tile t(c.w, c.h);
        Random rng;
        rng.seed(5);
        const Random before = rng;
        DrawColourPlasma(t.canvas, s, rng, nullptr);
        for (int y = 0; y < c.h; ++y)
            for (int x = 0; x < c.w; ++x) ASSERT_EQ(t.at(x, y), 0) << x << ", " << y;
        // One draw for each point computed: each pixel once, and the corners that narrow rectangles
        // at the border take as their midpoints once more.
        EXPECT_EQ(drawsTaken(before, rng), c.w * c.h - 4 + c.recomputedCorners);
    }
}

TEST(ColourPlasmaTile, MidpointsRoundHalvesToEvenSoAWideTileRecomputesItsCorners) {
    // 5 x 3: the first split sets the left midpoint (0, 1) to the mean of colours 1 and 3. The
    // quarter of rows 0..1 has its row midpoint at (0 + 1) / 2 -> 0 and recomputes corner (0, 0);
    // the quarter of rows 1..2 has it at (1 + 2) / 2 -> 2 and recomputes corner (0, 2).
    Tile wide(5, 3);
    Random rng;
    DrawColourPlasma(wide.canvas, blend(), rng, nullptr);
    EXPECT_EQ(wide.at(0, 1), rgb(50, 100, 20));
    EXPECT_EQ(wide.at(0, 0), rgb(25, 50, 10));
    EXPECT_EQ(wide.at(0, 2), rgb(75, 150, 30));
    // A square tile's rectangles stay square: its corners keep their colours.
    Tile square(5, 5);
    DrawColourPlasma(square.canvas, blend(), rng, nullptr);
    EXPECT_EQ(square.at(0, 0), blend().corners[0]);
    EXPECT_EQ(square.at(4, 0), blend().corners[1]);
    EXPECT_EQ(square.at(0, 4), blend().corners[2]);
    EXPECT_EQ(square.at(4, 4), blend().corners[3]);
}

TEST(ColourPlasmaTile, EachSplitSetsItsFivePointsInOrderThenItsQuartersInOrder) {
    // Channel limits of 0..0 make every corner read as black and no bias leaves the displacement
    // floor(r x (d + 1)): each new pixel is then the gray of its own draw, whatever it was
    // averaged from, so the picture shows which point took which draw.
    ColourPlasmaSettings s;
    s.scale = 31.75;  // d = 254 for the whole 5 x 5 tile, 127 for its quarters
    s.size = 0;
    s.roughness = 0;
    s.channelMax = {0, 0, 0};
    // In draw order: the whole tile's top, bottom, left and right midpoints and centre; then the
    // quarters top left, top right, bottom left, bottom right, each skipping the points already set.
    const struct {
        int x, y, d;
    } visits[] = {
        {2, 0, 254}, {2, 4, 254}, {0, 2, 254}, {4, 2, 254}, {2, 2, 254},                  // whole tile
        {1, 0, 127}, {1, 2, 127}, {0, 1, 127}, {2, 1, 127}, {1, 1, 127},                  // top left
        {3, 0, 127}, {3, 2, 127}, {4, 1, 127}, {3, 1, 127},                               // top right
        {1, 4, 127}, {0, 3, 127}, {2, 3, 127}, {1, 3, 127},                               // bottom left
        {3, 4, 127}, {4, 3, 127}, {3, 3, 127},                                            // bottom right
    };
    Random rng;
    rng.seed(4);
    const Random before = rng;
    std::set<int> grays;
    for (size_t k = 0; k < std::size(visits); ++k)
        grays.insert(static_cast<int>(std::floor(before.peek(k) * (visits[k].d + 1))));
    ASSERT_EQ(grays.size(), std::size(visits)) << "the seed gives every point a gray of its own";

    Tile t(5, 5);
    EXPECT_EQ(DrawColourPlasma(t.canvas, s, rng, nullptr), 5);
    for (size_t k = 0; k < std::size(visits); ++k) {
        const int g = static_cast<int>(std::floor(before.peek(k) * (visits[k].d + 1)));
        EXPECT_EQ(t.at(visits[k].x, visits[k].y), rgb(g, g, g)) << "draw " << k;
    }
    EXPECT_EQ(drawsTaken(before, rng), static_cast<int>(std::size(visits)));
}

TEST(ColourPlasmaTile, ScaleZeroWithEqualCornersGivesAUniformTile) {
    ColourPlasmaSettings s = blend();
    const int c = rgb(10, 200, 77);
    s.corners = {c, c, c, c};
    Tile t(13, 7);
    Random rng;
    EXPECT_GT(DrawColourPlasma(t.canvas, s, rng, nullptr), 0);
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 13; ++x) ASSERT_EQ(t.at(x, y), c) << x << ", " << y;
}

// ---- The colour steps with colour corners

// The displacement of one draw with bias 0 and bound 40: floor(r x 41).
int displacement(double r) { return static_cast<int>(std::floor(r * 41)); }

int mean2(int a, int b, int t, int ta, int tb) { return CInt((a + ta * t + b + tb * t) * 0.5); }

TEST(ColourPlasmaSteps, EachEndAndCornerTakesTheDisplacementByItsBox) {
    const PlasmaCornerMode U = AddDisplacement, C = SubtractDisplacement, G = KeepChannel;
    const int a[3] = {100, 150, 120}, b[3] = {120, 90, 140};
    const struct {
        const char* name;
        PlasmaCornerMode first, second;
        int signA, signB;  // how t enters each end: +1, -1 or 0
    } edges[] = {
        {"both unchecked", U, U, 1, 1},
        {"both checked", C, C, -1, -1},
        {"mixed: the plain mean", U, C, 1, -1},
        {"grayed first end", G, U, 0, 1},
        {"grayed second end, first checked", C, G, -1, 0},
    };
    Random rng;
    rng.seed(17);
    for (const auto& c : edges) {
        SCOPED_TRACE(c.name);
        ColourPlasmaSettings s;
        s.size = 0;
        s.edgeModes = {c.first, c.second};
        const int t = displacement(rng.peek(0));
        ASSERT_GT(t, 0);
        int expected[3];
        for (int k = 0; k < 3; ++k) expected[k] = mean2(a[k], b[k], t, c.signA, c.signB);
        EXPECT_EQ(PlasmaEdgeColor(rng, s, 40, rgb(a[0], a[1], a[2]), rgb(b[0], b[1], b[2])),
                  rgb(expected[0], expected[1], expected[2]));
    }

    // A centre: corners 1..4 (clockwise from the top left) take t by "ave1" .. "ave4".
    const int k1 = 70, k2 = 80, k3 = 90, k4 = 120;  // red; green is these plus 100, blue plus 50
    const struct {
        const char* name;
        std::array<PlasmaCornerMode, 4> modes;
        int quarters;  // t enters the mean as quarters x t / 4
    } centres[] = {
        {"all unchecked", {U, U, U, U}, 4},
        {"all checked", {C, C, C, C}, -4},
        {"two and two", {U, C, U, C}, 0},
        {"corner 3 grayed", {U, U, G, U}, 3},
        {"all grayed", {G, G, G, G}, 0},
    };
    for (const auto& c : centres) {
        SCOPED_TRACE(c.name);
        ColourPlasmaSettings s;
        s.roughness = 0;
        s.centreModes = c.modes;
        const int t = displacement(rng.peek(0));
        const auto expected = [&](int plus) { return CInt((k1 + k2 + k3 + k4 + 4 * plus + c.quarters * t) * 0.25); };
        EXPECT_EQ(PlasmaCenterColor(rng, s, 40, rgb(k1, k1 + 100, k1 + 50), rgb(k2, k2 + 100, k2 + 50),
                                    rgb(k3, k3 + 100, k3 + 50), rgb(k4, k4 + 100, k4 + 50)),
                  rgb(expected(0), expected(100), expected(50)));
    }
}

TEST(ColourPlasmaSteps, DynRngDrawsTheSharedDisplacementAndThenOneForEachChannel) {
    ColourPlasmaSettings s;
    s.size = 0;
    s.freshEdgeDisplacements = true;
    Random rng;
    rng.seed(3);
    const Random before = rng;
    int expected[3];
    for (int k = 0; k < 3; ++k) expected[k] = 100 + displacement(before.peek(static_cast<uint64_t>(k + 1)));
    EXPECT_EQ(PlasmaEdgeColor(rng, s, 40, rgb(100, 100, 100), rgb(100, 100, 100)),
              rgb(expected[0], expected[1], expected[2]));
    EXPECT_EQ(drawsTaken(before, rng), 4) << "the first draw is made and not used";
    ASSERT_NE(displacement(before.peek(0)), displacement(before.peek(1)));
}

TEST(ColourPlasmaSteps, ChannelLimitsTakeTheMinimumThenTheMaximum) {
    ColourPlasmaSettings s;
    s.channelMin = {200, 0, 30};
    s.channelMax = {100, 255, 40};
    EXPECT_EQ(PlasmaChannelClamp(rgb(0, 7, 255), s), (std::array<int, 3>{100, 7, 40}));
    EXPECT_EQ(PlasmaChannelClamp(rgb(255, 255, 0), s), (std::array<int, 3>{100, 255, 30}));
    // A corner's red enters the average as 100 whatever it held.
    Random rng;
    s.scale = 0;
    EXPECT_EQ(PlasmaEdgeColor(rng, s, 0, rgb(0, 10, 35), rgb(250, 20, 35)), rgb(100, 15, 35));
}

TEST(ColourPlasmaFits, DisplacementsStayWithinSixteenBitsAndTheResultWithinAPicture) {
    const struct {
        const char* name;
        int w, h;
        double scale, size, roughness;
        bool fits;
        bool tile = false;
    } cases[] = {
        {"the design settings on the design tile", 975, 671, 0.25, 0.5, 0.5, true},
        {"the sliders' ends on the largest tile", 2054, 2054, 2, 2, 1, true},
        {"the sliders' ends, smallest biases", 2054, 2054, 2, 0.01, 0.01, true},
        {"d = 21674: 255 + 21674 x 1.5 = 32766", 501, 501, 21.674, 0.5, 0.5, true},
        {"d = 21675 is one too many", 501, 501, 21.675, 0.5, 0.5, false},
        {"a negative scale counts by its size", 501, 501, -21.675, 0.5, 0.5, false},
        {"a large typed roughness", 501, 501, 1, 0.5, 40, false},
        {"a typed scale of 20 on the design tile", 975, 671, 20, 0.5, 0.5, false},
        {"scale 0 takes any bias", 975, 671, 0, 1e300, 0.5, true},
        {"a scale that is not finite", 975, 671, INFINITY, 0.5, 0.5, false},
        {"a tile without pixels", 0, 671, 0.25, 0.5, 0.5, false},
        {"Tile on the largest foreground: 4108 x 4108", 2054, 2054, 2, 2, 1, true, true},
        {"the widest tile alone", 32767, 7, 0.25, 0.5, 0.5, true},
        {"Tile doubles it past a picture's widest side", 32767, 7, 0.25, 0.5, 0.5, false, true},
        {"Tile doubles 5000 x 7000 past a picture's most pixels", 5000, 7000, 0.25, 0.5, 0.5, false, true},
    };
    for (const auto& c : cases) {
        ColourPlasmaSettings s;
        s.scale = c.scale;
        s.size = c.size;
        s.roughness = c.roughness;
        s.tile = c.tile;
        EXPECT_EQ(ColourPlasmaFits(s, c.w, c.h), c.fits) << c.name;
    }
}

// ---- The subdivision beside its plain arithmetic

// The subdivision written plainly: corners read through the picture (-1 outside), every colour
// step in double precision with the modes applied end by end and corner by corner, one byte of marks
// a point, every pixel set through the picture.
class PlainSubdivision {
public:
    PlainSubdivision(PictureCanvas& image, const PlasmaStepSettings& s, Random& rng, int right, int bottom)
        : image_(image), s_(s), rng_(rng), columns_(right + 1), marks_(size_t(right + 1) * size_t(bottom + 1)) {}

    void run(int x1, int y1, int x2, int y2) {
        if (x2 - x1 < 2 && y2 - y1 < 2) return;
        ++splits;
        const int d = PlasmaNearest(((x2 - x1) + (y2 - y1)) * s_.scale);
        const int xm = PlasmaNearest((x1 + x2) * 0.5), ym = PlasmaNearest((y1 + y2) * 0.5);
        const int c1 = image_.pixel(x1, y1), c2 = image_.pixel(x2, y1), c3 = image_.pixel(x2, y2),
                  c4 = image_.pixel(x1, y2);
        if (unmarked(xm, y1)) image_.setPixel(xm, y1, edge(d, c1, c2));
        if (unmarked(xm, y2)) image_.setPixel(xm, y2, edge(d, c3, c4));
        if (unmarked(x1, ym)) image_.setPixel(x1, ym, edge(d, c1, c4));
        if (unmarked(x2, ym)) image_.setPixel(x2, ym, edge(d, c2, c3));
        if (unmarked(xm, ym)) image_.setPixel(xm, ym, centre(d, {c1, c2, c3, c4}));
        run(x1, y1, xm, ym);
        run(xm, y1, x2, ym);
        run(x1, ym, xm, y2);
        run(xm, ym, x2, y2);
    }
    long splits = 0;

private:
    bool unmarked(int x, int y) {
        uint8_t& m = marks_[size_t(y) * size_t(columns_) + size_t(x)];
        const bool was = m == 0;
        m = 1;
        return was;
    }
    int draw(int d, double f) { return PlasmaNearest(PlasmaRandomInt(rng_, 0, d) - d * f); }
    static int moved(int v, PlasmaCornerMode mode, int t) {
        return mode == AddDisplacement ? v + t : mode == SubtractDisplacement ? v - t : v;
    }
    static int held(double v) { return std::min(std::max(PlasmaNearest(v), 0), 255); }
    int edge(int d, int ca, int cb) {
        const std::array<int, 3> a = PlasmaChannelClamp(ca, s_), b = PlasmaChannelClamp(cb, s_);
        int t = draw(d, s_.size);
        int k[3];
        for (int c = 0; c < 3; ++c) {
            if (s_.freshEdgeDisplacements) t = draw(d, s_.size);
            k[c] = held((moved(a[c], s_.edgeModes[0], t) + moved(b[c], s_.edgeModes[1], t)) * 0.5);
        }
        return rgb(k[0], k[1], k[2]);
    }
    int centre(int d, const std::array<int, 4>& colours) {
        std::array<int, 3> corner[4];
        for (int n = 0; n < 4; ++n) corner[n] = PlasmaChannelClamp(colours[n], s_);
        int t = draw(d, s_.roughness);
        int k[3];
        for (int c = 0; c < 3; ++c) {
            if (s_.freshCentreDisplacements) t = draw(d, s_.roughness);
            int sum = 0;
            for (int n = 0; n < 4; ++n) sum += moved(corner[n][c], s_.centreModes[n], t);
            k[c] = held(sum * 0.25);
        }
        return rgb(k[0], k[1], k[2]);
    }

    PictureCanvas& image_;
    const PlasmaStepSettings& s_;
    Random& rng_;
    int columns_;
    std::vector<uint8_t> marks_;
};

TEST(ColourPlasmaSubdivision, GivesThePixelsAndDrawsOfThePlainArithmetic) {
    const PlasmaCornerMode U = AddDisplacement, C = SubtractDisplacement, G = KeepChannel;
    struct Case {
        const char* name;
        int w, h;          // the picture
        int right, bottom;  // the rectangle, beyond the picture where larger
        double scale, size, roughness;
        std::array<PlasmaCornerMode, 2> edges;
        std::array<PlasmaCornerMode, 4> centres;
        bool freshEdges, freshCentres;
        std::array<int, 3> low, high;
    } cases[] = {
        {"the start-up settings", 64, 41, 63, 40, 0.25, 0.5, 0.5, {U, U}, {U, U, U, U}, false, false, {0, 0, 0}, {255, 255, 255}},
        {"a square tile", 33, 33, 32, 32, 0.6, 0.3, 0.8, {U, U}, {U, U, U, U}, false, false, {0, 0, 0}, {255, 255, 255}},
        {"narrow tiles", 3, 29, 2, 28, 0.25, 0.5, 0.5, {U, U}, {U, U, U, U}, false, false, {0, 0, 0}, {255, 255, 255}},
        {"every mode", 45, 30, 44, 29, 0.4, 0.2, 0.9, {C, G}, {U, C, G, C}, false, false, {0, 0, 0}, {255, 255, 255}},
        {"fresh draws", 40, 37, 39, 36, 0.3, 0.5, 0.5, {U, C}, {G, U, U, C}, true, true, {0, 0, 0}, {255, 255, 255}},
        {"channel limits", 50, 20, 49, 19, 0.5, 0.5, 0.5, {U, U}, {U, U, U, U}, true, false, {40, 0, 200}, {180, 255, 100}},
        {"no displacement", 30, 30, 29, 29, 0, 7, -3, {U, U}, {U, U, U, U}, false, false, {0, 0, 0}, {255, 255, 255}},
        {"a negative scale", 31, 22, 30, 21, -0.5, 0.5, 0.25, {U, U}, {U, U, U, U}, false, true, {0, 0, 0}, {255, 255, 255}},
        {"halves everywhere", 26, 19, 25, 18, 1.5, 0.5, 0.5, {U, U}, {U, U, U, U}, false, false, {0, 0, 0}, {255, 255, 255}},
        {"a rectangle beyond the picture", 20, 15, 22, 16, 0.25, 0.5, 0.5, {U, U}, {U, U, U, U}, false, false, {0, 0, 0}, {255, 255, 255}},
        {"one pixel", 1, 1, 0, 0, 0.25, 0.5, 0.5, {U, U}, {U, U, U, U}, false, false, {0, 0, 0}, {255, 255, 255}},
        // Displacements up to about 32,400 (d = 64 x 507) with the means still within 16 bits: both
        // ends (or all four corners) moved by nearly 2^15, upwards and downwards.
        {"displacements near 16 bits, upwards", 33, 33, 32, 32, 507, 0, 0, {U, U}, {U, U, U, U}, false, false, {0, 0, 0}, {255, 255, 255}},
        {"displacements near 16 bits, downwards", 33, 33, 32, 32, 507, 1, 1, {U, U}, {U, U, U, U}, false, false, {0, 0, 0}, {255, 255, 255}},
        // Shifts d x size a hair above a half (and below a whole number) with draws far larger: the
        // difference of the draw and the shift rounds to the half, which goes to the even neighbour.
        {"shifts a hair from a half", 33, 33, 32, 32, 468.75, (0.5 + 1e-13) / 30000, (0.5 - 1e-13) / 30000, {U, U}, {U, U, U, U}, false, false, {0, 0, 0}, {255, 255, 255}},
        {"shifts a hair from a whole number", 33, 33, 32, 32, 468.75, (1 - 1e-13) / 30000, 1e-13 / 30000, {U, U}, {U, U, U, U}, false, false, {0, 0, 0}, {255, 255, 255}},
        {"displacements near 16 bits, taken away", 33, 33, 32, 32, 507, 0, 1, {C, C}, {C, C, C, C}, false, false, {0, 0, 0}, {255, 255, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlasmaStepSettings s;
        s.scale = c.scale;
        s.size = c.size;
        s.roughness = c.roughness;
        s.edgeModes = c.edges;
        s.centreModes = c.centres;
        s.freshEdgeDisplacements = c.freshEdges;
        s.freshCentreDisplacements = c.freshCentres;
        s.channelMin = c.low;
        s.channelMax = c.high;
        // The same start picture on both sides: colours of their own in the corners, noise elsewhere.
        Random paint;
        paint.seed(c.w * 100 + c.h);
        Tile plain(c.w, c.h), fast(c.w, c.h);
        for (int y = 0; y < c.h; ++y)
            for (int x = 0; x < c.w; ++x) {
                const int colour = static_cast<int>(paint.next() * 16777216.0);
                plain.canvas.setPixel(x, y, colour);
                fast.canvas.setPixel(x, y, colour);
            }
        Random plainRng, fastRng;
        plainRng.seed(c.w + 7);
        fastRng.seed(c.w + 7);
        PlainSubdivision oracle(plain.canvas, s, plainRng, c.right, c.bottom);
        oracle.run(0, 0, c.right, c.bottom);
        int refreshes = 0;
        EXPECT_EQ(PlasmaSubdivide(fast.canvas, s, fastRng, c.right, c.bottom, [&refreshes] { ++refreshes; }),
                  oracle.splits);
        EXPECT_EQ(refreshes, oracle.splits / 1000);
        EXPECT_EQ(fast.canvas.image(), plain.canvas.image());
        EXPECT_EQ(fastRng.next(), plainRng.next()) << "the same number of draws";
    }
}

TEST(ColourPlasmaSubdivision, DisplacementsBeyondSixteenBitsFailAtTheSamePixel) {
    PlasmaStepSettings s;
    s.scale = 400;  // the first bound, 400 x 62 = 24,800, moved on by 3 d: beyond 16 bits
    s.size = -3;
    Tile plain(32, 32), fast(32, 32);
    Random plainRng, fastRng;
    PlainSubdivision oracle(plain.canvas, s, plainRng, 31, 31);
    EXPECT_THROW(oracle.run(0, 0, 31, 31), CommandError);
    EXPECT_THROW(PlasmaSubdivide(fast.canvas, s, fastRng, 31, 31, nullptr), CommandError);
    EXPECT_EQ(fast.canvas.image(), plain.canvas.image());
    // In the run, first displacements within 16 bits (32,520 .. 32,720: d = 64 x 3.125 = 200, shifted
    // up by 162.6 d) whose channel means are not on white corners: the first edge midpoint fails. On
    // black ones they fit (every channel 255), and the later, smaller displacements too.
    for (int corner : {rgb(255, 255, 255), 0}) {
        PlasmaStepSettings near;
        near.scale = 3.125;
        near.size = -162.6;
        near.roughness = -162.6;
        Tile plainNear(33, 33), fastNear(33, 33);
        for (Tile* t : {&plainNear, &fastNear})
            for (int y : {0, 32})
                for (int x : {0, 32}) t->canvas.setPixel(x, y, corner);
        Random plainNearRng, fastNearRng;
        PlainSubdivision nearOracle(plainNear.canvas, near, plainNearRng, 32, 32);
        if (corner) {
            EXPECT_THROW(nearOracle.run(0, 0, 32, 32), CommandError);
            EXPECT_THROW(PlasmaSubdivide(fastNear.canvas, near, fastNearRng, 32, 32, nullptr), CommandError);
            EXPECT_EQ(fastNear.at(16, 0), Sentinel);
        } else {
            nearOracle.run(0, 0, 32, 32);
            EXPECT_EQ(PlasmaSubdivide(fastNear.canvas, near, fastNearRng, 32, 32, nullptr), nearOracle.splits);
            EXPECT_EQ(fastNear.at(16, 0), rgb(255, 255, 255));
        }
        EXPECT_EQ(fastNear.canvas.image(), plainNear.canvas.image()) << "corners " << corner;
    }
    // A displacement within 16 bits whose channel mean is not: 32,600 .. 32,700 on white ends.
    s.size = -326;
    Random rng;
    EXPECT_THROW(PlasmaEdgeColor(rng, s, 100, rgb(255, 255, 255), rgb(255, 255, 255)), CommandError);
    EXPECT_EQ(PlasmaEdgeColor(rng, s, 100, 0, 0), rgb(255, 255, 255)) << "on black ends it fits";
    s.roughness = -326;
    const int white = rgb(255, 255, 255);
    EXPECT_THROW(PlasmaCenterColor(rng, s, 100, white, white, white, white), CommandError);
}

TEST(ColourPlasmaMirror, RepeatedCreatesKeepTheirPicturesAndNeverTouchAResultHandedOn) {
    const int w = 9, h = 6;
    PictureCanvas tile, leftRight, topBottom, turned, result;
    for (PictureCanvas* p : {&tile, &leftRight, &topBottom, &turned}) ASSERT_TRUE(p->setOuterSize(QSize(w, h)));
    ASSERT_TRUE(result.setOuterSize(QSize(2 * w, 2 * h)));
    std::vector<QImage> handedOn, copies;
    for (int k = 0; k < 5; ++k) {
        ColourPlasmaSettings s;
        s.corners = {rgb(200, 10, 10 * k), rgb(10, 200, 10), rgb(10, 10, 200), rgb(120, 120, 0)};
        Random rng;
        rng.seed(42 + k);
        DrawColourPlasma(tile, s, rng, nullptr);
        const QImage mirrors[3] = {leftRight.image().copy(), topBottom.image().copy(), turned.image().copy()};
        MirroredTile(tile, leftRight, topBottom, turned, result, true);
        // Each picture holds what a fresh mirroring gives.
        const QImage t = tile.image();
        EXPECT_EQ(leftRight.image(), t.mirrored(true, false));
        EXPECT_EQ(topBottom.image(), t.mirrored(false, true));
        EXPECT_EQ(turned.image(), t.mirrored(true, true));
        QImage expected(2 * w, 2 * h, QImage::Format_RGB32);
        {
            QPainter p(&expected);
            p.drawImage(0, 0, t);
            p.drawImage(w, 0, t.mirrored(true, false));
            p.drawImage(0, h, t.mirrored(false, true));
            p.drawImage(w, h, t.mirrored(true, true));
        }
        EXPECT_EQ(result.image(), expected) << "Create " << k;
        EXPECT_EQ(result.loadedPicture(), expected);
        if (k > 0) {
            EXPECT_NE(mirrors[0], leftRight.image()) << "a new plasma each time";
        }
        // The editor takes the result as its picture and keeps it while later Creates run.
        handedOn.push_back(result.loadedPicture());
        copies.push_back(expected);
        if (k == 2) handedOn.front() = QImage();  // let go of one
    }
    for (size_t k = 1; k < handedOn.size(); ++k) EXPECT_EQ(handedOn[k], copies[k]) << "picture " << k;
}

// A Create's pictures on tiles of many widths (whole and partial groups of four pixels), with and
// without "Tile": each mirror image and the result hold what Qt's own mirroring gives, and a result
// handed on by an earlier Create, of this size or another, never changes.
TEST(ColourPlasmaMirror, EveryTileSizeGivesQtsMirrorImagesAndLeavesHandedOnResultsAlone) {
    PictureCanvas tile, leftRight, topBottom, turned, result;
    std::vector<std::pair<QImage, QImage>> handedOn;  // a result handed on and a copy of it
    const QSize sizes[] = {{1, 1}, {2, 3}, {4, 1}, {5, 4}, {9, 6}, {17, 3}, {8, 8}, {9, 6}, {3, 11}, {3, 11}};
    int k = 0;
    for (const QSize size : sizes) {
        for (bool tiled : {true, false}) {
            SCOPED_TRACE(testing::Message() << size.width() << " x " << size.height() << (tiled ? " tiled" : ""));
            // As the window does: the mirror pictures take the tile's size, the result the size it covers.
            for (PictureCanvas* p : {&tile, &leftRight, &topBottom, &turned}) ASSERT_TRUE(p->setOuterSize(size));
            ASSERT_TRUE(result.setOuterSize(tiled ? 2 * size : size));
            ColourPlasmaSettings s;
            s.corners = {rgb(200, 10, 10 * k), rgb(10, 200, 10), rgb(10, 10, 200), rgb(120, 120, 0)};
            Random rng;
            rng.seed(7 + k++);
            DrawColourPlasma(tile, s, rng, nullptr);
            MirroredTile(tile, leftRight, topBottom, turned, result, tiled);
            const QImage t = tile.image();
            EXPECT_EQ(leftRight.image(), t.mirrored(true, false));
            EXPECT_EQ(topBottom.image(), t.mirrored(false, true));
            EXPECT_EQ(turned.image(), t.mirrored(true, true));
            QImage expected = t;
            if (tiled) {
                expected = QImage(2 * size, QImage::Format_RGB32);
                QPainter p(&expected);
                p.drawImage(0, 0, t);
                p.drawImage(size.width(), 0, t.mirrored(true, false));
                p.drawImage(0, size.height(), t.mirrored(false, true));
                p.drawImage(size.width(), size.height(), t.mirrored(true, true));
            }
            EXPECT_EQ(result.image(), expected);
            EXPECT_EQ(result.loadedPicture(), expected);
            handedOn.emplace_back(result.loadedPicture(), expected);
        }
    }
    for (size_t n = 0; n < handedOn.size(); ++n) EXPECT_EQ(handedOn[n].first, handedOn[n].second) << "result " << n;
}

// Mirror pictures of another size than the tile, and a result larger or smaller than the tile
// covers, take the tile at their top left (the rest of a larger result stays as it was).
TEST(ColourPlasmaMirror, PicturesOfOtherSizesTakeTheTileAtTheirTopLeft) {
    const int w = 6, h = 5;
    Tile t(w, h);
    const QImage tile = drawnPlasma(t, 3);
    for (const QSize other : {QSize(w + 3, h + 2), QSize(w - 2, h - 1)}) {
        SCOPED_TRACE(testing::Message() << other.width() << " x " << other.height());
        PictureCanvas leftRight, topBottom, turned, result;
        for (PictureCanvas* p : {&leftRight, &topBottom, &turned}) ASSERT_TRUE(p->setOuterSize(other));
        ASSERT_TRUE(result.setOuterSize(2 * other));
        result.image().fill(PictureCanvas::toRgb(Sentinel));
        MirroredTile(t.canvas, leftRight, topBottom, turned, result, true);
        const QImage mirrors[3] = {tile.mirrored(true, false), tile.mirrored(false, true), tile.mirrored(true, true)};
        const PictureCanvas* pictures[3] = {&leftRight, &topBottom, &turned};
        for (int n = 0; n < 3; ++n)
            for (int y = 0; y < std::min(h, other.height()); ++y)
                for (int x = 0; x < std::min(w, other.width()); ++x)
                    ASSERT_EQ(pictures[n]->pixel(x, y), PictureCanvas::fromRgb(mirrors[n].pixel(x, y)));
        for (int y = 0; y < 2 * other.height(); ++y)
            for (int x = 0; x < 2 * other.width(); ++x) {
                int expected = Sentinel;
                const int qx = x < w ? 0 : x < 2 * w ? 1 : -1, qy = y < h ? 0 : y < 2 * h ? 1 : -1;
                if (qx >= 0 && qy >= 0) {
                    const QImage& q = qx == 0 && qy == 0 ? tile : mirrors[qx + 2 * qy - 1];
                    expected = PictureCanvas::fromRgb(q.pixel(x - qx * w, y - qy * h));
                }
                ASSERT_EQ(result.pixel(x, y), expected) << x << ", " << y;
            }
    }
}

// ---- The mirrored tile

TEST(ColourPlasmaMirror, TheTiledResultJoinsWithoutASeam) {
    const int w = 7, h = 5;
    Tile t(w, h);
    const QImage tile = drawnPlasma(t, 42);
    PictureCanvas leftRight, topBottom, turned, result;
    for (PictureCanvas* p : {&leftRight, &topBottom, &turned}) ASSERT_TRUE(p->setOuterSize(QSize(w, h)));

    ASSERT_TRUE(result.setOuterSize(QSize(w, h)));
    MirroredTile(t.canvas, leftRight, topBottom, turned, result, false);
    EXPECT_EQ(result.loadedPicture(), tile) << "without Tile the result is the tile";
    EXPECT_EQ(result.image(), tile);

    ASSERT_TRUE(result.setOuterSize(QSize(2 * w, 2 * h)));
    MirroredTile(t.canvas, leftRight, topBottom, turned, result, true);
    EXPECT_EQ(result.image(), result.loadedPicture()) << "the drawn image becomes the stored picture";
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int c = t.at(x, y);
            ASSERT_EQ(leftRight.pixel(w - 1 - x, y), c);
            ASSERT_EQ(topBottom.pixel(x, h - 1 - y), c);
            ASSERT_EQ(turned.pixel(w - 1 - x, h - 1 - y), c);
            ASSERT_EQ(result.pixel(x, y), c);
            ASSERT_EQ(result.pixel(2 * w - 1 - x, y), c);
            ASSERT_EQ(result.pixel(x, 2 * h - 1 - y), c);
            ASSERT_EQ(result.pixel(2 * w - 1 - x, 2 * h - 1 - y), c);
        }
    for (int y = 0; y < 2 * h; ++y) EXPECT_EQ(result.pixel(0, y), result.pixel(2 * w - 1, y)) << "row " << y;
    for (int x = 0; x < 2 * w; ++x) EXPECT_EQ(result.pixel(x, 0), result.pixel(x, 2 * h - 1)) << "column " << x;
}

}  // namespace
}  // namespace vxtest
