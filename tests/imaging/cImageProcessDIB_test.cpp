/*
 * Runs cImageProcessDIB on small made-up bitmaps and checks the bytes left in memory, the events
 * sent and the error numbers raised. A test fills its bitmaps through makeBitmap, sets up a
 * filter, usually inside an Engine with a scripted clock, runs one operation and reads the result
 * back with pixelOf, grayRows or memoryOf. Expected values come from hand-worked figures, from a
 * copied random generator that replays the same draws, or from the plain reference forms in
 * vxtest. Memory rows count from the bottom and bytes go blue, green, red, so coordinates and
 * kernel offsets follow that order throughout.
 */
#include "imaging/cImageProcessDIB.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "core/Clock.h"
#include "core/Errors.h"
#include "core/Random.h"
#include "imaging/cDIBSection.h"
#include "imaging/mHLSRGB.h"
#include "support/FileHelpers.h"
#include "support/ImageOracle.h"

using namespace vx;
using vxtest::errorNumberOf;

namespace {

using Pixel = std::array<int, 3>;  // blue, green, red

// A bitmap w x h whose pixel (x, memory row y) is f(x, y).
void makeBitmap(cDIBSection& dib, int w, int h, const std::function<Pixel(int, int)>& f) {
    // A failed ASSERT leaves this helper alone, not the calling test, which then goes on with
    // whatever the bitmap holds.
    ASSERT_TRUE(dib.Create(w, h));
    const DibBits bits = dib.DIBSectionBitsPtr();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // f is called once a pixel, row by row from the bottom and left to right within a row.
            // randomBitmap relies on this fixed order: the same seed and size give the same
            // picture.
            const Pixel p = f(x, y);
            // The cast keeps the low eight bits, so a value above 255 wraps: 450 is stored as 194.
            for (int c = 0; c < 3; ++c) bits(3 * x + c, y) = static_cast<uint8_t>(p[c]);
        }
}

// A gray bitmap from memory rows listed bottom first.
void grayBitmap(cDIBSection& dib, const std::vector<std::vector<int>>& rows) {
    // The width comes from the first row, so the list must not be empty and no later row may be
    // shorter than the first.
    makeBitmap(dib, static_cast<int>(rows[0].size()), static_cast<int>(rows.size()), [&](int x, int y) {
        const int v = rows[y][x];
        return Pixel{v, v, v};
    });
}

Pixel pixelOf(const cDIBSection& dib, int x, int y) {
    const ConstDibBits bits = dib.DIBSectionBitsPtr();
    return {bits(3 * x, y), bits(3 * x + 1, y), bits(3 * x + 2, y)};
}

// The memory rows of a gray bitmap (its blue bytes), bottom first.
std::vector<std::vector<int>> grayRows(const cDIBSection& dib) {
    // Only blue is read back, so a result whose green or red differs from its blue goes unnoticed
    // here; tests that care about colour use pixelOf.
    std::vector<std::vector<int>> rows(dib.Height(), std::vector<int>(dib.Width()));
    for (int y = 0; y < dib.Height(); ++y)
        for (int x = 0; x < dib.Width(); ++x) rows[y][x] = pixelOf(dib, x, y)[0];
    return rows;
}

// Flattens the picture into one string so that two bitmaps compare in a single EXPECT_EQ. The
// inner loop stops at 3 * Width, which leaves out padding bytes at the end of a row.
std::string memoryOf(const cDIBSection& dib) {
    const ConstDibBits bits = dib.DIBSectionBitsPtr();
    std::string out;
    for (int y = 0; y < bits.rows(); ++y)
        for (int c = 0; c < 3 * dib.Width(); ++c) out += static_cast<char>(bits(c, y));
    return out;
}

void randomBitmap(cDIBSection& dib, int w, int h, unsigned seed) {
    Random rng;
    rng.seed(seed);
    makeBitmap(dib, w, h, [&](int, int) {
        // The members of a braced list are evaluated left to right, so the draws go to blue, then
        // green, then red on every compiler.
        return Pixel{int(rng.next() * 256), int(rng.next() * 256), int(rng.next() * 256)};
    });
}

// Turns the three callbacks into text in one list, so a single comparison checks which events
// came, with what values and in what order.
struct Recorder : ImageProcessEvents {
    std::vector<std::string> events;
    void InitProgress(int32_t v) override { events.push_back("init " + std::to_string(v)); }
    void Progress(int32_t v) override { events.push_back("progress " + std::to_string(v)); }
    void Complete(int32_t v) override { events.push_back("complete " + std::to_string(v)); }
};

// An engine with a recorder, a scripted clock that advances 5 ms a reading and its own generator.
struct Engine {
    Random rng;
    ScriptedClock clock;
    Recorder recorder;
    // Declared last because it is built from rng and clock, and members are constructed in order
    // of declaration. The filter draws from this very rng: tests seed it after construction and
    // expect the seed to count.
    cImageProcessDIB filter{rng, clock};
    Engine() {
        // With a step of 5, two readings one after the other differ by 5, which is the figure in
        // the expected "complete 5" events.
        clock.millisecondStep = 5;
        filter.setEvents(&recorder);
    }
};

// Copies the kernel out so that k[i + h][j + h] is K(i, j), with h half the side rounded down:
// side 5 gives offsets -2 to 2. The first offset i runs along x, so an inner list is a column of
// the picture and not a row.
std::vector<std::vector<int>> kernelOf(const cImageProcessDIB& f) {
    const int h = f.FilterArraySize() / 2;
    std::vector<std::vector<int>> k;
    for (int i = -h; i <= h; ++i) {
        k.emplace_back();
        for (int j = -h; j <= h; ++j) k.back().push_back(f.FilterValue(i, j));
    }
    return k;
}

}  // namespace

TEST(FilterKernel, PresetsBuildTheirKernels) {
    Engine e;
    cImageProcessDIB& f = e.filter;
    using K = std::vector<std::vector<int>>;
    // The weight is what a convolution divides by. In these presets it equals the sum of the
    // cells, for example 8 x 1 + 4 = 12 for type 3, except for type 8, whose cells sum to 0 and
    // whose weight is 1.
    struct Case {
        int type, side, weight;
        K cells;
    };
    const Case cases[] = {
        {1, 3, 9, K{{1, 1, 1}, {1, 1, 1}, {1, 1, 1}}},
        {2, 5, 25, K(5, std::vector<int>(5, 1))},
        {3, 3, 12, K{{1, 1, 1}, {1, 4, 1}, {1, 1, 1}}},
        {4, 5, 44, K{{1, 1, 1, 1, 1}, {1, 2, 2, 2, 1}, {1, 2, 12, 2, 1}, {1, 2, 2, 2, 1}, {1, 1, 1, 1, 1}}},
        {5, 3, 7, K{{-1, -1, -1}, {-1, 15, -1}, {-1, -1, -1}}},
        {6, 3, 1, K{{0, -1, 0}, {-1, 5, -1}, {0, -1, 0}}},
        {8, 3, 1, K{{-1, 0, 0}, {0, 0, 0}, {0, 0, 1}}},  // K(-1, -1) = -1, K(1, 1) = 1
    };
    for (const Case& c : cases) {
        // One filter goes through the whole table, so a preset that failed to replace a cell or
        // the side left by the one before it would show up here.
        f.setFilterType(c.type);
        EXPECT_EQ(f.FilterArraySize(), c.side) << c.type;
        EXPECT_EQ(f.FilterWeight(), c.weight) << c.type;
        EXPECT_EQ(kernelOf(f), c.cells) << c.type;
    }
    // 7 and 9 to 12 keep the side and the cells with weight 0; 13 keeps everything.
    for (int type : {7, 9, 10, 11, 12}) {
        // Type 4 goes first because its side 5 and centre 12 are easy to recognise: if they are
        // still there afterwards, the second type did not touch the kernel.
        f.setFilterType(4);
        f.setFilterType(type);
        EXPECT_EQ(f.FilterArraySize(), 5) << type;
        EXPECT_EQ(f.FilterWeight(), 0) << type;
        EXPECT_EQ(f.FilterValue(0, 0), 12) << type;
    }
    // Type 5 has weight 7 and centre 15. Reading both back under type 13 shows that switching to a
    // custom kernel starts from the preset before it.
    f.setFilterType(5);
    f.setFilterType(13);
    EXPECT_EQ(f.FilterWeight(), 7);
    EXPECT_EQ(f.FilterValue(0, 0), 15);
    EXPECT_EQ(f.FilterType(), 13);
}

// Refused settings must throw before they change state. The table also fixes the order of the
// checks: 0 is both even and too small yet gets the odd-number message, so evenness is tested
// first, while 1, 11 and -3 are odd and fail on the range.
TEST(FilterKernel, RefusedSizesAndTypesChangeNothing) {
    Engine e;
    cImageProcessDIB& f = e.filter;
    const std::string sizeText = "Invalid size.  Size should be an odd number from 3 to 9";
    struct Case {
        std::function<void()> step;
        int number;
        std::string text;
    };
    const Case cases[] = {
        {[&] { f.setFilterArraySize(0); }, int(0x80040519u), "Size must be an odd number"},
        {[&] { f.setFilterArraySize(4); }, int(0x80040519u), "Size must be an odd number"},
        {[&] { f.setFilterArraySize(1); }, int(0x8004051Au), sizeText},
        {[&] { f.setFilterArraySize(11); }, int(0x8004051Au), sizeText},
        {[&] { f.setFilterArraySize(-3); }, int(0x8004051Au), sizeText},
        {[&] { f.setFilterType(0); }, int(0x8004051Au), "Invalid filter types."},
        {[&] { f.setFilterType(14); }, int(0x8004051Au), "Invalid filter types."},
    };
    // Type 2 is the known state that has to survive the refusals: side 5, weight 25, cells of 1.
    f.setFilterType(2);
    for (const Case& c : cases) {
        try {
            c.step();
            // Reached only when the step did not throw; without it an accepted bad value would
            // pass unnoticed.
            ADD_FAILURE() << c.text << ": accepted";
        } catch (const CommandError& err) {
            EXPECT_EQ(err.number(), c.number);
            EXPECT_EQ(std::string(err.what()), c.text);
            EXPECT_EQ(err.source(), "vextorin.cImageProcess");
        }
        EXPECT_EQ(f.FilterType(), 2);
        EXPECT_EQ(f.FilterArraySize(), 5);
        EXPECT_EQ(f.FilterWeight(), 25);
        // The offset (2, -2) exists only in a kernel of side 5 or more, so this read proves that
        // the old array is still in place and not just the old numbers.
        EXPECT_EQ(f.FilterValue(2, -2), 1);
    }
    for (int size : {3, 5, 7, 9}) {
        f.setFilterArraySize(size);
        // Setting a size clears the cells. Going from type 2 to side 3, the corner K(1, -1) was 1
        // and must now read 0, so callers have to set the size before the cells.
        EXPECT_EQ(f.FilterValue(size / 2, -(size / 2)), 0);
        // Offsets are valid from -(size / 2) to size / 2. For size 3 that is -1 to 1, so the 2
        // here and the -2 on the next line are the first values outside at either end.
        EXPECT_EQ(errorNumberOf([&] { f.FilterValue(size / 2 + 1, 0); }), ErrSubscriptOutOfRange);
        EXPECT_EQ(errorNumberOf([&] { f.setFilterValue(0, -(size / 2) - 1, 1); }), ErrSubscriptOutOfRange);
    }
    cImageProcessDIB fresh(e.rng, e.clock);
    EXPECT_EQ(errorNumberOf([&] { fresh.FilterValue(0, 0); }), ErrSubscriptOutOfRange)
        << "no kernel before a size";
    EXPECT_EQ(errorNumberOf([&] { fresh.setFilterValue(0, 0, 1); }), ErrSubscriptOutOfRange);
    cDIBSection a, b;
    randomBitmap(a, 4, 4, 1);
    randomBitmap(b, 4, 4, 2);
    EXPECT_FALSE(fresh.ProcessImage(a, b)) << "a type never set runs nothing";
    // Type 12 is accepted as a setting, but ProcessImage has nothing to run for it and answers
    // false instead of throwing.
    fresh.setFilterType(12);
    EXPECT_FALSE(fresh.ProcessImage(a, b));
}

// Compares ProcessImage byte for byte with a straightforward convolution, for six presets and four
// custom kernels with seeded cells, one of them with a negative weight.
TEST(FilterKernel, ConvolutionMatchesThePlainFormForEveryKernel) {
    Engine e;
    cImageProcessDIB& f = e.filter;
    struct Case {
        int type;
        int side;       // custom kernels only
        int weight;     // custom kernels only
        unsigned seed;  // custom kernel cells
    };
    // The zeros after a preset type are placeholders, since side, weight and seed are read only
    // when the type is 13.
    const Case cases[] = {{1, 0, 0, 0}, {2, 0, 0, 0},  {3, 0, 0, 0},   {4, 0, 0, 0},  {5, 0, 0, 0},
                          {6, 0, 0, 0}, {13, 3, 5, 1}, {13, 5, -7, 2}, {13, 7, 3, 3}, {13, 9, 100, 4}};
    for (const Case& c : cases) {
        f.setFilterType(c.type);
        if (c.type == 13) {
            // The size has to come before the cells, because setting it zeroes them.
            f.setFilterArraySize(c.side);
            Random cells;
            cells.seed(c.seed);
            // The minus binds before the division, and integer division drops the fraction: -3 / 2
            // is -1 and 3 / 2 is 1, so the loop covers the full kernel.
            for (int i = -c.side / 2; i <= c.side / 2; ++i)
                for (int j = -c.side / 2; j <= c.side / 2; ++j)
                    f.setFilterValue(i, j, int(cells.next() * 41) - 20);
            f.setFilterWeight(c.weight);
        }
        cDIBSection image, buffer, expected, scratch;
        // The same seed gives two equal pictures, one for the filter and one that the reference
        // form overwrites with its own result. At 23 pixels a row holds 69 bytes, which is not a
        // multiple of four.
        randomBitmap(image, 23, 17, 7 + c.type);
        randomBitmap(expected, 23, 17, 7 + c.type);
        ASSERT_TRUE(buffer.Create(23, 17));
        ASSERT_TRUE(scratch.Create(23, 17));
        // The reference takes its cells and weight from f itself, so it must run while f still
        // holds this case's kernel.
        vxtest::ReferenceConvolution(expected, scratch, f);
        EXPECT_TRUE(f.ProcessImage(image, buffer));
        EXPECT_EQ(memoryOf(image), memoryOf(expected)) << "type " << c.type << " side " << c.side;
        EXPECT_EQ(memoryOf(buffer), memoryOf(expected)) << "both bitmaps hold the result";
    }
}

// Pins the edges of the pass. InitProgress gets the last byte column, 3 (W - 1) - 3h, so width 5
// gives 9 and width 1 gives -3; a Progress event then follows for each byte column covered, even
// when the picture is too low for a row to be filtered.
TEST(FilterKernel, BorderStaysACopyAndEventsFollowTheColumns) {
    struct Case {
        int width, height;
        std::vector<std::string> events;
        bool filtered;
    };
    // Type 1 (h = 1): a pass over byte columns 3 .. 3 (W - 1) - 3.
    const Case cases[] = {
        {2, 5, {"init 0", "complete 5"}, false},   // at most 2h wide: nothing
        {1, 5, {"init -3", "complete 5"}, false},  //
        {5, 2, {"init 9", "progress 3", "progress 6", "progress 9", "complete 5"}, false},  // 2h high
        {3, 4, {"init 3", "progress 3", "complete 5"}, true},  // 2h + 1 wide: the middle column
    };
    for (const Case& c : cases) {
        // A new Engine for each case gives an empty event list, so the expected events are those
        // of one run.
        Engine e;
        e.filter.setFilterType(1);
        cDIBSection image, buffer;
        // Blue depends on x alone and green on y alone, which lets the checks below tell a
        // horizontal blur from a vertical one. In the 5-wide case blue wraps past 255, which does
        // no harm because that picture is only compared with itself.
        makeBitmap(image, c.width, c.height, [](int x, int y) { return Pixel{x * x * 50, y * y * 20, 0}; });
        ASSERT_TRUE(buffer.Create(c.width, c.height));
        const std::string before = memoryOf(image);
        EXPECT_TRUE(e.filter.ProcessImage(image, buffer));
        EXPECT_EQ(e.recorder.events, c.events) << c.width << " x " << c.height;
        // Holds even when no pixel is filtered: the picture is copied to the buffer first, so the
        // border and a skipped pass still leave both equal.
        EXPECT_EQ(memoryOf(buffer), memoryOf(image));
        EXPECT_EQ(memoryOf(image) != before, c.filtered) << c.width << " x " << c.height;
        if (c.filtered) {
            // The border is the unfiltered picture; the middle column of rows 1 and 2 is blurred.
            EXPECT_EQ(pixelOf(image, 0, 1), (Pixel{0, 20, 0}));
            EXPECT_EQ(pixelOf(image, 1, 0), (Pixel{50, 0, 0}));
            // Blue averages 0, 50 and 200 to 250 / 3 = 83, and green averages 0, 20 and 80 to 100
            // / 3 = 33. One row up green takes 20, 80 and 180, which gives 280 / 3 = 93. Fractions
            // are dropped.
            EXPECT_EQ(pixelOf(image, 1, 1), (Pixel{83, 33, 0}));
            EXPECT_EQ(pixelOf(image, 1, 2), (Pixel{83, 93, 0}));
        }
    }
}

// A kernel with a single 1 copies one neighbour, so the result shows which way the offsets point:
// i moves along x and j along memory rows, upwards in row number. Swapping the two would transpose
// lopsided kernels and still pass with symmetric ones.
TEST(FilterKernel, KernelOrientationShiftsThePicture) {
    cDIBSection picture;
    randomBitmap(picture, 6, 5, 3);
    struct Case {
        int i, j, dx, dy;  // K(i, j) = 1: pixel (x, y) takes the one at (x + dx, y + dy)
    };
    for (const Case& c : {Case{1, 0, 1, 0}, Case{0, 1, 0, 1}, Case{-1, -1, -1, -1}}) {
        Engine e;
        e.filter.setFilterType(13);
        e.filter.setFilterArraySize(3);
        // The other eight cells are 0 from setting the size, so with weight 1 the sum is exactly
        // the chosen neighbour.
        e.filter.setFilterValue(c.i, c.j, 1);
        e.filter.setFilterWeight(1);
        cDIBSection image, buffer;
        makeBitmap(image, 6, 5, [&](int x, int y) { return pixelOf(picture, x, y); });
        ASSERT_TRUE(buffer.Create(6, 5));
        e.filter.ProcessImage(image, buffer);
        // Only pixels with a full neighbourhood are shifted: x from 1 to 4 of 0 to 5, and y from 1
        // to 3 of 0 to 4.
        for (int y = 1; y < 4; ++y)
            for (int x = 1; x < 5; ++x)
                EXPECT_EQ(pixelOf(image, x, y), pixelOf(picture, x + c.dx, y + c.dy)) << c.i << "," << c.j;
        EXPECT_EQ(pixelOf(image, 0, 2), pixelOf(picture, 0, 2));
    }
}

// On a flat picture a kernel whose cells sum to its weight gives each value back, since v x 9 / 9
// = v. Unsharpen also changes nothing there, as 2v - v = v. Emboss sums to 0 and so leaves just
// its offset.
TEST(FilterKernel, UniformPictureUnchangedAndEmbossRaisedBy127) {
    for (int type = 1; type <= 7; ++type) {
        Engine e;
        e.filter.setFilterType(type);
        cDIBSection image, buffer;
        makeBitmap(image, 7, 6, [](int, int) { return Pixel{40, 130, 250}; });
        ASSERT_TRUE(buffer.Create(7, 6));
        const std::string before = memoryOf(image);
        EXPECT_TRUE(e.filter.ProcessImage(image, buffer));
        EXPECT_EQ(memoryOf(image), before) << "type " << type;
        // Type 7 blurs with the type 1 kernel. Afterwards the type and the weight read as the
        // caller left them, while the borrowed kernel remains in the array.
        if (type == 7) {
            EXPECT_EQ(e.filter.FilterType(), 7);
            EXPECT_EQ(e.filter.FilterWeight(), 0);
            EXPECT_EQ(e.filter.FilterArraySize(), 3);
            EXPECT_EQ(e.filter.FilterValue(1, 1), 1) << "the type-1 kernel stays";
        }
    }
    Engine e;
    e.filter.setFilterType(8);
    cDIBSection image, buffer;
    makeBitmap(image, 5, 4, [](int, int) { return Pixel{40, 130, 250}; });
    ASSERT_TRUE(buffer.Create(5, 4));
    e.filter.ProcessImage(image, buffer);
    // Inside, the two cells cancel and 0 + 127 is left. The corners below hold the copied picture
    // plus the offset: 40 + 127 = 167, while 130 + 127 and 250 + 127 are held at 255.
    EXPECT_EQ(pixelOf(image, 2, 1), (Pixel{127, 127, 127}));
    EXPECT_EQ(pixelOf(image, 0, 0), (Pixel{167, 255, 255}));
    EXPECT_EQ(pixelOf(image, 4, 3), (Pixel{167, 255, 255}));
    EXPECT_EQ(pixelOf(buffer, 2, 1), (Pixel{0, 0, 0})) << "the buffer keeps the plain convolution";

    // Unsharpen: twice the picture less its blur, held in 0..255.
    Engine u;
    u.filter.setFilterType(7);
    grayBitmap(image, {{0, 0, 0}, {0, 90, 0}, {0, 0, 0}});
    ASSERT_TRUE(buffer.Create(3, 3));
    u.filter.ProcessImage(image, buffer);
    // The blur of the lone 90 is 90 / 9 = 10, and 2 x 90 - 10 = 170. The border is copied into the
    // buffer as 0 and stays 0.
    EXPECT_EQ(grayRows(image), (std::vector<std::vector<int>>{{0, 0, 0}, {0, 170, 0}, {0, 0, 0}}));
    EXPECT_EQ(grayRows(buffer)[1][1], 10) << "the buffer holds the blur";
}

// A convolution that throws must leave the picture as it was, so results may reach it only after
// the whole pass has succeeded. The events show how far the pass came, as a Progress is sent once
// its column is done.
TEST(FilterKernel, FailingConvolutionsLeaveThePictureUnchanged) {
    struct Case {
        std::string name;
        std::function<void(cImageProcessDIB&)> setup;
        int number;
        std::vector<std::string> events;
    };
    const Case cases[] = {
        {"weight 0",
         [](cImageProcessDIB& f) {
             // Type 1 supplies a 3 x 3 kernel and type 13 keeps it, so the weight is the one thing
             // wrong. InitProgress still gets 3 x 4 - 3 = 9, because the division is reached only
             // at the first pixel.
             f.setFilterType(1);
             f.setFilterType(13);
             f.setFilterWeight(0);
         },
         ErrDivisionByZero,
         {"init 9"}},
        {"weight 0 after type 9",
         [](cImageProcessDIB& f) {
             // Type 9 sets the weight to 0 and leaves the cells; type 13 then takes that weight
             // over, which gives the same failure without an explicit call.
             f.setFilterType(1);
             f.setFilterType(9);
             f.setFilterType(13);
         },
         ErrDivisionByZero,
         {"init 9"}},
        {"no kernel", [](cImageProcessDIB& f) { f.setFilterType(13); }, ErrSubscriptOutOfRange, {"init 12"}},
        {"overflow at the bright pixel",
         [](cImageProcessDIB& f) {
             f.setFilterType(13);
             f.setFilterArraySize(3);
             // 200 x 10000000 = 2000000000 fits in 32 bits, but 255 x 10000000 does not. The dark
             // column 1 therefore finishes and reports "progress 3", and column 2 fails at the
             // white pixel.
             f.setFilterValue(0, 0, 10000000);
             f.setFilterWeight(10000000);
         },
         ErrOverflow,
         {"init 9", "progress 3"}},
    };
    for (const Case& c : cases) {
        Engine e;
        c.setup(e.filter);
        cDIBSection image, buffer;
        // 5 x 4, dark (at most 200) but for one white pixel at column 2, memory row 2.
        makeBitmap(image, 5, 4, [](int x, int y) {
            return x == 2 && y == 2 ? Pixel{255, 255, 255} : Pixel{10 * x + 40 * y, 20, 200};
        });
        ASSERT_TRUE(buffer.Create(5, 4));
        const std::string before = memoryOf(image);
        EXPECT_EQ(errorNumberOf([&] { e.filter.ProcessImage(image, buffer); }), c.number) << c.name;
        EXPECT_EQ(memoryOf(image), before) << c.name;
        EXPECT_EQ(e.recorder.events, c.events) << c.name;
        // The buffer holds the copy, plus what the pass wrote: with the centre-only kernel that is
        // the same picture.
        EXPECT_EQ(memoryOf(buffer), before) << c.name;
    }

    // The checked sums give the same bytes as the plain form when nothing overflows.
    Engine e;
    // These cells are big enough to need overflow checks, yet the sums fit: the largest byte is
    // 200, and 200 x 10000000 stays below 2147483647. The weight is the sum of the two cells, so
    // flat red stays 200.
    e.filter.setFilterType(13);
    e.filter.setFilterArraySize(3);
    e.filter.setFilterValue(0, 0, 10000000);
    e.filter.setFilterValue(1, 0, -3000000);
    e.filter.setFilterWeight(7000000);
    cDIBSection image, buffer, expected, scratch;
    makeBitmap(image, 6, 5, [](int x, int y) { return Pixel{30 * x, 40 * y, 200}; });
    makeBitmap(expected, 6, 5, [](int x, int y) { return Pixel{30 * x, 40 * y, 200}; });
    ASSERT_TRUE(buffer.Create(6, 5));
    ASSERT_TRUE(scratch.Create(6, 5));
    vxtest::ReferenceConvolution(expected, scratch, e.filter);
    e.filter.ProcessImage(image, buffer);
    EXPECT_EQ(memoryOf(image), memoryOf(expected));

    // A smaller buffer is the index failure; the picture is unchanged.
    Engine s;
    s.filter.setFilterType(1);
    cDIBSection small;
    randomBitmap(image, 6, 5, 9);
    // Two pixels narrower than the picture, so the bounds check stops the pass before the picture
    // is written.
    ASSERT_TRUE(small.Create(4, 5));
    const std::string before = memoryOf(image);
    EXPECT_EQ(errorNumberOf([&] { s.filter.ProcessImage(image, small); }), ErrSubscriptOutOfRange);
    EXPECT_EQ(memoryOf(image), before);
}

// The two inner pixels see columns 0 to 2 and columns 1 to 3. The first neighbourhood has minimum
// 10, maximum 112 and sum 542, and 542 / 9 drops to 60; the second sums to 632, which gives 70. No
// size is set beforehand, so these types work on a fixed 3 x 3 area whatever the kernel is.
TEST(FilterKernel, NeighbourhoodMinimumMaximumAndMean) {
    const std::vector<std::vector<int>> rows = {{10, 20, 30, 40}, {50, 60, 70, 80}, {90, 100, 112, 120}};
    struct Case {
        int type;
        int middleLeft, middleRight;
    };
    for (const Case& c : {Case{10, 10, 20}, Case{11, 112, 120}, Case{9, 60, 70}}) {
        Engine e;
        e.filter.setFilterType(c.type);
        cDIBSection image, buffer;
        grayBitmap(image, rows);
        ASSERT_TRUE(buffer.Create(4, 3));
        EXPECT_TRUE(e.filter.ProcessImage(image, buffer));
        std::vector<std::vector<int>> expected = rows;
        expected[1][1] = c.middleLeft;
        expected[1][2] = c.middleRight;
        EXPECT_EQ(grayRows(image), expected) << c.type;
        EXPECT_EQ(e.recorder.events,
                  (std::vector<std::string>{"init 6", "progress 3", "progress 6", "complete 5"}));
    }
}

// The result is white above 128, after the shares of earlier errors have been added. Errors travel
// between pixels, so the order of the pass is part of the result, and a row-first rewrite could
// give another picture.
TEST(PixelOperations, BlackAndWhiteDithersColumnByColumn) {
    Engine e;
    cDIBSection from, to;
    // Memory rows bottom first. The share of (0, 0) turns (1, 0) white; the shares of the white
    // pixels pull (1, 1) from 131 down to 116, black.
    grayBitmap(from, {{100, 100, 50}, {150, 125, 10}});
    ASSERT_TRUE(to.Create(3, 2));
    e.filter.BlackAndWhite(from, to);
    const std::vector<std::vector<int>> expected = {{0, 255, 0}, {255, 0, 0}};
    EXPECT_EQ(grayRows(to), expected);
    EXPECT_EQ(grayRows(from), expected) << "copied back";
    // This operation sends Complete without any InitProgress or Progress before it.
    EXPECT_EQ(e.recorder.events, (std::vector<std::string>{"complete 5"}));

    struct Case {
        int gray, result;
    };
    // 128 and 129 lie on the two sides of the threshold.
    for (const Case& c : {Case{255, 255}, Case{0, 0}, Case{128, 0}, Case{129, 255}}) {
        // One pixel column passes no share on: every pixel decides alone.
        grayBitmap(from, {{c.gray}, {c.gray}, {c.gray}});
        ASSERT_TRUE(to.Create(1, 3));
        e.filter.BlackAndWhite(from, to);
        EXPECT_EQ(grayRows(to), (std::vector<std::vector<int>>(3, {c.result}))) << c.gray;
    }
    for (int gray : {255, 0}) {
        grayBitmap(from, std::vector<std::vector<int>>(4, std::vector<int>(5, gray)));
        ASSERT_TRUE(to.Create(5, 4));
        e.filter.BlackAndWhite(from, to);
        EXPECT_EQ(grayRows(to), grayRows(from));
        // Source and target are equal after any run because of the copy back, so this absolute
        // value is what proves that flat white stays white and flat black stays black.
        EXPECT_EQ(grayRows(to)[2][2], gray);
    }
    // 16 passes no error on; 17 turns its neighbour (122) white.
    for (const auto& [gray, neighbour] : {std::pair{16, 0}, std::pair{17, 255}}) {
        grayBitmap(from, {{gray, 122, 0, 0}});
        ASSERT_TRUE(to.Create(4, 1));
        e.filter.BlackAndWhite(from, to);
        EXPECT_EQ(grayRows(to)[0][1], neighbour) << gray;
    }
}

// The rounded mean gets the offset, is held to 0..255 and only then is tested against the limits,
// both of which are included. A pixel outside the limits keeps its colour.
TEST(PixelOperations, GrayScaleWithinTheValueRange) {
    Engine e;
    ValueRangeSettings range;
    // The lambda refers to the local variable, so assigning range later changes what the filter
    // reads on its next call.
    e.filter.setValueRangeSource([&] { return range; });
    struct Case {
        int low, high, offset;
        Pixel in, out;
    };
    // The second and third rows fix the rounding: 1 / 3 becomes 0 and 2 / 3 becomes 1. With offset
    // 255 the mean 20 is held at 255, which a high limit of 255 lets through and 254 does not.
    const Case cases[] = {
        {0, 256, 0, {10, 20, 30}, {20, 20, 20}},
        {0, 256, 0, {0, 0, 1}, {0, 0, 0}},
        {0, 256, 0, {0, 1, 1}, {1, 1, 1}},
        {100, 256, 0, {10, 20, 30}, {10, 20, 30}},
        {100, 256, 0, {100, 110, 120}, {110, 110, 110}},
        {0, 255, 255, {10, 20, 30}, {255, 255, 255}},
        {0, 256, 255, {0, 0, 0}, {255, 255, 255}},
        {0, 254, 255, {10, 20, 30}, {10, 20, 30}},
        {0, 256, -255, {200, 250, 255}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        range = {int16_t(c.low), int16_t(c.high), int16_t(c.offset)};
        cDIBSection dib;
        makeBitmap(dib, 2, 2, [&](int, int) { return c.in; });
        e.filter.GrayScale(dib);
        EXPECT_EQ(pixelOf(dib, 1, 1), c.out) << c.low << ".." << c.high << " offset " << c.offset;
    }
    // GrayScale2: no offset, no limits.
    range = {20, 20, 200};
    cDIBSection dib;
    makeBitmap(dib, 2, 1, [](int x, int) { return x == 0 ? Pixel{10, 20, 30} : Pixel{10, 20, 33}; });
    e.filter.GrayScale2(dib);
    EXPECT_EQ(pixelOf(dib, 0, 0), (Pixel{20, 20, 20}));
    EXPECT_EQ(pixelOf(dib, 1, 0), (Pixel{10, 20, 33}));
    EXPECT_TRUE(e.recorder.events.empty());
}

// Repeats the pass with a copy of the generator, which works only while both take the same number
// of draws in the same order: columns first, then rows, then the three bytes.
TEST(PixelOperations, NoiseDrawsColumnByColumnInBlueGreenRedOrder) {
    for (bool gray : {true, false}) {
        Engine e;
        e.rng.seed(31);
        // The copy has to be taken after seeding and before the pass; at any other moment the two
        // sequences would no longer line up.
        Random replay = e.rng;  // the draws the pass will take, in order
        cDIBSection dib;
        makeBitmap(dib, 3, 2, [](int x, int y) { return Pixel{10 + 100 * x, 250, 40 * y}; });
        cDIBSection original;
        makeBitmap(original, 3, 2, [](int x, int y) { return Pixel{10 + 100 * x, 250, 40 * y}; });
        if (gray)
            e.filter.AddNoise(dib, 20, false);
        else
            e.filter.AddNoise2(dib, 20, false);
        // InitProgress gets the last pixel column, 3 - 1 = 2, and neither Progress nor Complete
        // follows.
        EXPECT_EQ(e.recorder.events, (std::vector<std::string>{"init 2"}));
        for (int x = 0; x < 3; ++x)
            for (int y = 0; y < 2; ++y) {
                Pixel v;
                for (int c = 0; c < 3; ++c) {
                    const double r = replay.nextSingle();
                    const int channel = pixelOf(original, x, y)[c];
                    // At 20 per cent a draw is stretched over 25 and shifted down by 12, so a
                    // channel of 110 lands between 98 and 123. The clamp matters for red 0 and
                    // green 250, which can leave the byte range.
                    v[c] = int(std::clamp(std::nearbyint(r * 25 + (channel - 12)), 0.0, 255.0));
                    EXPECT_GE(v[c], std::max(0, channel - 12));
                    EXPECT_LE(v[c], std::min(255, channel + 13));
                }
                // The gray version averages the noisy bytes after they were clamped, and integer
                // division drops the remainder.
                const int mean = (v[0] + v[1] + v[2]) / 3;
                EXPECT_EQ(pixelOf(dib, x, y), (gray ? Pixel{mean, mean, mean} : v)) << x << "," << y;
            }
    }
}

// In random mode a pixel takes one draw to decide whether it changes and three more only if it
// does. The replay has to branch in the same way, or each later pixel would be compared with the
// wrong draws.
TEST(PixelOperations, RandomNoiseChangesThePixelsWhoseDrawPassesThePercentage) {
    Engine e;
    e.rng.seed(5);
    Random replay = e.rng;
    cDIBSection dib;
    makeBitmap(dib, 8, 8, [](int, int) { return Pixel{0, 0, 0}; });
    e.filter.AddNoise2(dib, 50, true);
    int changed = 0;
    for (int x = 0; x < 8; ++x)
        for (int y = 0; y < 8; ++y) {
            const bool selected = double(replay.nextSingle()) * 100 > 50;
            Pixel expected{0, 0, 0};
            if (selected) {
                ++changed;
                // At 50 per cent the span is 64 and the shift 32. On black pixels about half of
                // the results are negative and clamp to 0, so a selected pixel may still look
                // unchanged.
                for (int c = 0; c < 3; ++c)
                    expected[c] =
                        int(std::clamp(std::nearbyint(replay.nextSingle() * 64.0 - 32), 0.0, 255.0));
            }
            EXPECT_EQ(pixelOf(dib, x, y), expected) << x << "," << y;
        }
    // Guards against a run that selects almost nothing or almost everything, in which case the
    // comparisons above would prove little. Around half of the 64 pixels is normal.
    EXPECT_GT(changed, 10);
    EXPECT_LT(changed, 54);

    // 100 per cent or more selects nothing.
    makeBitmap(dib, 4, 4, [](int, int) { return Pixel{90, 90, 90}; });
    e.filter.AddNoise(dib, 100, true);
    EXPECT_EQ(pixelOf(dib, 3, 3), (Pixel{90, 90, 90}));
}

TEST(PixelOperations, NoiseOfZeroPercentAndOfEveryPercentage) {
    Engine e;
    cDIBSection dib;
    makeBitmap(dib, 2, 2, [](int x, int) { return Pixel{10, 20, 31 + x}; });
    e.filter.AddNoise2(dib, 0, false);
    // AddNoise2 with no noise gives the bytes back, while AddNoise below still replaces a pixel by
    // its mean, so 0 per cent is not a no-op there.
    EXPECT_EQ(pixelOf(dib, 1, 0), (Pixel{10, 20, 32})) << "no noise keeps colours";
    e.filter.AddNoise(dib, 0, false);
    EXPECT_EQ(pixelOf(dib, 0, 0), (Pixel{20, 20, 20})) << "still grays: 61 / 3 rounded down";
    EXPECT_EQ(pixelOf(dib, 1, 0), (Pixel{20, 20, 20}));
    for (int32_t percent :
         {std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::min(), -50, 250}) {
        makeBitmap(dib, 3, 3, [](int x, int y) { return Pixel{x * 100, y * 100, 128}; });
        // An error number of 0 means that nothing was raised. The pixel values are left open; the
        // point is that extreme percentages do not fail in the arithmetic.
        EXPECT_EQ(errorNumberOf([&] { e.filter.AddNoise(dib, percent, false); }), 0) << percent;
        EXPECT_EQ(errorNumberOf([&] { e.filter.AddNoise2(dib, percent, false); }), 0) << percent;
    }
}

// A byte becomes byte x amount / 255 with the fraction dropped, so 100 x 240 / 255 = 94.1 gives
// 94. InitProgress counts pixel columns but Progress counts byte columns, which is why a width of
// 2 gives "init 1" and then "progress 0" and "progress 3".
TEST(PixelOperations, FadeScalesEveryByteAndRefusesOverflow) {
    struct Case {
        int amount, in, out;
    };
    for (const Case& c : {Case{240, 255, 240}, Case{240, 100, 94}, Case{255, 77, 77}, Case{0, 200, 0}}) {
        Engine e;
        cDIBSection dib;
        makeBitmap(dib, 2, 1, [&](int, int) { return Pixel{c.in, c.in, c.in}; });
        e.filter.fade(dib, c.amount);
        EXPECT_EQ(pixelOf(dib, 1, 0), (Pixel{c.out, c.out, c.out})) << c.amount << " " << c.in;
        EXPECT_EQ(e.recorder.events,
                  (std::vector<std::string>{"init 1", "progress 0", "progress 3", "complete 5"}));
    }
    // 300: column 0 (at most 217) fits, column 1 holds a 218 that would become 256.
    for (int amount : {300, -300}) {
        Engine e;
        cDIBSection dib;
        makeBitmap(dib, 3, 2, [](int x, int y) {
            return x == 1 && y == 1 ? Pixel{0, 218, 0} : Pixel{217, 0, 100};
        });
        // Unlike ProcessImage, fade works in place and does not roll back. Column 0 and the lower
        // pixel of column 1 keep their new values, the failing pixel and column 2 their old ones,
        // which also shows the order of the pass.
        EXPECT_EQ(errorNumberOf([&] { e.filter.fade(dib, amount); }), ErrOverflow) << amount;
        if (amount == 300) {
            EXPECT_EQ(pixelOf(dib, 0, 1), (Pixel{255, 0, 117})) << "the pixels before stay written";
            EXPECT_EQ(pixelOf(dib, 1, 0), (Pixel{255, 0, 117}));
            EXPECT_EQ(pixelOf(dib, 1, 1), (Pixel{0, 218, 0})) << "nothing wrapped is stored";
            EXPECT_EQ(pixelOf(dib, 2, 0), (Pixel{217, 0, 100}));
            EXPECT_EQ(e.recorder.events, (std::vector<std::string>{"init 2", "progress 0"}));
        } else {
            EXPECT_EQ(pixelOf(dib, 0, 0), (Pixel{217, 0, 100}));
        }
    }
}

// Lighten multiplies the lightness by 1 + amount / 100 and caps it at 1; Colourise replaces the
// hue and leaves lightness and saturation alone.
TEST(PixelOperations, LightenAndColouriseKeepLightness) {
    Engine e;
    cDIBSection dib;
    makeBitmap(dib, 3, 1, [](int x, int) {
        return std::array{Pixel{255, 255, 255}, Pixel{10, 20, 200}, Pixel{90, 90, 90}}[x];
    });
    e.filter.Lighten(dib, 50);
    EXPECT_EQ(pixelOf(dib, 0, 0), (Pixel{255, 255, 255}));
    // A factor of 1.5 takes gray 90 to 135, and white is already at the cap.
    EXPECT_EQ(pixelOf(dib, 2, 0), (Pixel{135, 135, 135}));
    EXPECT_EQ(e.recorder.events.front(), "init 2");
    EXPECT_EQ(e.recorder.events.back(), "complete 5");
    e.filter.Lighten(dib, -100);
    for (int x = 0; x < 3; ++x) EXPECT_EQ(pixelOf(dib, x, 0), (Pixel{0, 0, 0}));

    makeBitmap(dib, 2, 2, [](int x, int y) { return Pixel{x * 200, y * 200, 0}; });
    // The factor is -0.5. Zero lightness stays zero, so black passes, but the next pixel up gets a
    // negative lightness and its channels leave the byte range.
    EXPECT_EQ(errorNumberOf([&] { e.filter.Lighten(dib, -150); }), ErrOverflow);
    EXPECT_EQ(pixelOf(dib, 0, 0), (Pixel{0, 0, 0})) << "black stays black";
    EXPECT_EQ(pixelOf(dib, 0, 1), (Pixel{0, 200, 0})) << "the failing pixel keeps its bytes";

    Engine c;
    makeBitmap(dib, 4, 1, [](int x, int) {
        return std::array{Pixel{0, 0, 0}, Pixel{255, 255, 255}, Pixel{7, 7, 7}, Pixel{0, 0, 255}}[x];
    });
    c.filter.Colourise(dib, 2, 0.3f);
    EXPECT_EQ(pixelOf(dib, 0, 0), (Pixel{0, 0, 0}));
    EXPECT_EQ(pixelOf(dib, 1, 0), (Pixel{255, 255, 255}));
    EXPECT_EQ(pixelOf(dib, 2, 0), (Pixel{7, 7, 7}));
    // The result is fully saturated although 0.3 was passed, so the third argument leaves no trace
    // here. Grays have no saturation, so a new hue does not show on them.
    EXPECT_EQ(pixelOf(dib, 3, 0), (Pixel{0, 255, 0})) << "red given the hue of green";
    // Colourise reports its columns but sends neither InitProgress nor Complete.
    EXPECT_EQ(c.recorder.events,
              (std::vector<std::string>{"progress 0", "progress 3", "progress 6", "progress 9"}));
    // By now the last pixel is pure green. It is the only one with a hue to convert, so the
    // out-of-range hue 9 fails there, after the three grays.
    EXPECT_EQ(errorNumberOf([&] { c.filter.Colourise(dib, 9, 0); }), ErrOverflow);
    EXPECT_EQ(pixelOf(dib, 2, 0), (Pixel{7, 7, 7})) << "grays pass before the failing colour";
}

// AddImages computes a multiplier times (byte + offset) for each image, adds the two and holds the
// sum to 0..255. One Engine serves all the blocks, so the empty event list near the end covers
// every operation run before it.
TEST(PixelOperations, TwoImageOperations) {
    Engine e;
    cDIBSection from, to;
    // The operations write into to, so both pictures are rebuilt before a new set of arguments is
    // tried.
    const auto reset = [&] {
        makeBitmap(from, 3, 2, [](int x, int y) { return Pixel{40 * x, 100 + 50 * y, 250}; });
        makeBitmap(to, 3, 2, [](int x, int) { return Pixel{30, 30 + 50 * x, 30}; });
    };
    reset();
    e.filter.AddImages(from, to, -1, -255, -255, -255, 0, 0, 0, 0);
    // The offset is added before the multiplication: -1 x (80 - 255) = 175. Multiplying first
    // would give -335, which would be held at 0.
    EXPECT_EQ(pixelOf(to, 2, 1), (Pixel{175, 105, 5})) << "the negative of cFrom";
    reset();
    // AddImages returns false even when it has run to the end, so callers cannot use the result as
    // a sign of success.
    EXPECT_FALSE(e.filter.AddImages(from, to, 1, 0, 0, 0, 1, 0, 0, 0));
    EXPECT_EQ(pixelOf(to, 1, 0), (Pixel{70, 180, 255})) << "the sum, held at 255";
    reset();
    e.filter.AddImages(from, to, 1, 10, 20, 30, 0, 0, 0, 0);
    EXPECT_EQ(pixelOf(to, 0, 0), (Pixel{10, 120, 255})) << "offset R acts on the first byte";

    // A product beyond 32 bits fails at its pixel; the pixels before stay written (9 + 5 each).
    makeBitmap(from, 2, 1, [](int x, int) { return Pixel{2 * x, 0, 0}; });
    makeBitmap(to, 2, 1, [](int, int) { return Pixel{9, 9, 9}; });
    // The second pixel needs 2 x 2147483647, which 32 bits cannot hold. The first has a product of
    // 0 and becomes 1 x (9 + 5) = 14.
    EXPECT_EQ(errorNumberOf([&] {
                  e.filter.AddImages(from, to, std::numeric_limits<int32_t>::max(), 0, 0, 0, 1, 5, 5, 5);
              }),
              ErrOverflow);
    EXPECT_EQ(pixelOf(to, 0, 0), (Pixel{14, 14, 14})) << "the pixel before is written";
    EXPECT_EQ(pixelOf(to, 1, 0), (Pixel{9, 9, 9})) << "nothing of the failing pixel is";
    makeBitmap(from, 2, 1, [](int x, int) { return Pixel{x, 0, 0}; });
    e.filter.AddImages(from, to, std::numeric_limits<int32_t>::max(), 0, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(pixelOf(to, 1, 0), (Pixel{255, 0, 0})) << "a large product inside 32 bits is held at 255";

    // Lightest keeps the darker pixel, darkest the lighter; equal brightness keeps cTo.
    makeBitmap(from, 2, 1, [](int x, int) { return x == 0 ? Pixel{0, 0, 0} : Pixel{255, 255, 255}; });
    makeBitmap(to, 2, 1, [](int, int) { return Pixel{1, 2, 3}; });
    e.filter.AddLightest(from, to);
    EXPECT_EQ(pixelOf(to, 0, 0), (Pixel{0, 0, 0}));
    EXPECT_EQ(pixelOf(to, 1, 0), (Pixel{1, 2, 3}));
    // Pixel 1 was kept at (1, 2, 3) by the call before, so the white source pixel is now the
    // lighter one and replaces it.
    e.filter.AddDarkest(from, to);
    EXPECT_EQ(pixelOf(to, 1, 0), (Pixel{255, 255, 255}));
    // Brightness weighs blue with 71 and red with 222, so both pixels come to 15762. A tie must
    // not copy, whichever of the two operations runs.
    makeBitmap(from, 1, 1, [](int, int) { return Pixel{222, 0, 0}; });  // 71 x 222
    makeBitmap(to, 1, 1, [](int, int) { return Pixel{0, 0, 71}; });     // 222 x 71
    e.filter.AddLightest(from, to);
    e.filter.AddDarkest(from, to);
    EXPECT_EQ(pixelOf(to, 0, 0), (Pixel{0, 0, 71})) << "equal brightness keeps cTo";

    // AddImages2 copies the pixels whose half sum lies in the value range.
    ValueRangeSettings range{100, 200, 0};
    e.filter.setValueRangeSource([&] { return range; });
    makeBitmap(from, 3, 1, [](int x, int) {
        return std::array{Pixel{60, 60, 79}, Pixel{60, 60, 80}, Pixel{134, 134, 134}}[x];
    });
    makeBitmap(to, 3, 1, [](int, int) { return Pixel{1, 1, 1}; });
    // The eight nines do not affect the outcome; the value range alone selects. A sum of 199
    // halves to 99 and misses the lower limit of 100, while 200 halves to exactly 100 and is
    // copied.
    EXPECT_FALSE(e.filter.AddImages2(from, to, 9, 9, 9, 9, 9, 9, 9, 9));
    EXPECT_EQ(pixelOf(to, 0, 0), (Pixel{1, 1, 1})) << "199 / 2 = 99";
    EXPECT_EQ(pixelOf(to, 1, 0), (Pixel{60, 60, 80}));
    EXPECT_EQ(pixelOf(to, 2, 0), (Pixel{1, 1, 1})) << "402 / 2 = 201 lies outside";
    EXPECT_TRUE(e.recorder.events.empty());

    // A smaller cFrom fails when the pass reaches its missing pixels.
    makeBitmap(from, 1, 1, [](int, int) { return Pixel{0, 0, 0}; });
    makeBitmap(to, 2, 1, [](int, int) { return Pixel{5, 5, 5}; });
    // Pixels are checked as they are reached, so column 0 is already written when column 1 turns
    // out to be missing from the source.
    EXPECT_EQ(errorNumberOf([&] { e.filter.AddImages(from, to, 1, 0, 0, 0, 0, 0, 0, 0); }),
              ErrSubscriptOutOfRange);
    EXPECT_EQ(pixelOf(to, 0, 0), (Pixel{0, 0, 0}));
    EXPECT_EQ(pixelOf(to, 1, 0), (Pixel{5, 5, 5}));
}

// ---- The row passes against the plain forms: every kernel of the filter menu, the dialog's presets
// loaded as custom kernels, kernels that sum to 0, the neighbourhood filters and the colour
// operations, on random and smooth pictures of many sizes.

namespace {

// Gradients give neighbours that differ little, unlike the random pictures. The formulas keep to
// the byte range: blue runs from 28 to 228, green stays below 255 and red below 220, so nothing
// wraps into a sharp edge.
void smoothBitmap(cDIBSection& dib, int w, int h) {
    makeBitmap(dib, w, h, [&](int x, int y) {
        return Pixel{int(128 + 100 * std::sin(x / 9.0 + y / 17.0)), 255 * y / std::max(h, 1),
                     40 + 180 * (x + y) / (w + h)};
    });
}

// Makes a second bitmap of the same size and copies the pixels, so the two can be changed apart.
// An earlier content of the target is lost.
void copyOf(cDIBSection& from, cDIBSection& to) {
    ASSERT_TRUE(to.Create(from.Width(), from.Height()));
    to.LoadPictureBlt(from.hDC());
}

// A custom kernel as the editor loads it from the dialog: type 13, the weight, the size, the cells
// (cells[i + h][j + h] = K(i, j)).
void loadCustom(cImageProcessDIB& f, const std::vector<std::vector<int>>& cells, int weight) {
    const int side = static_cast<int>(cells.size()), h = side / 2;
    // The type goes first, since a preset chosen later would replace both weight and cells, and
    // the size goes before the cells because it clears them. The cells must form a square.
    f.setFilterType(FilterCustom);
    f.setFilterWeight(weight);
    f.setFilterArraySize(side);
    for (int i = -h; i <= h; ++i)
        for (int j = -h; j <= h; ++j) f.setFilterValue(i, j, cells[i + h][j + h]);
}

std::vector<std::vector<int>> randomCells(int side, int low, int high, unsigned seed) {
    Random rng;
    rng.seed(seed);
    std::vector<std::vector<int>> cells(side, std::vector<int>(side));
    for (auto& row : cells)
        for (int& v : row) v = low + int(rng.next() * (high - low + 1));
    return cells;
}

// The setup is kept as a function so that the same settings can be applied to two separate
// filters, the one under test and the one that drives the reference.
struct KernelCase {
    std::string name;
    std::function<void(cImageProcessDIB&)> setUp;
};

std::vector<KernelCase> kernelCases() {
    std::vector<KernelCase> cases;
    // Type 12 is left out because ProcessImage does nothing for it, and 13 is covered by the
    // custom kernels below.
    for (int type : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11})
        cases.push_back({"type " + std::to_string(type), [type](cImageProcessDIB& f) { f.setFilterType(type); }});
    // The dialog's presets ("Base On"), copied cell by cell into a custom kernel.
    for (int preset : {1, 2, 3, 4, 5, 6})
        cases.push_back({"preset " + std::to_string(preset), [preset](cImageProcessDIB& f) {
                             Random rng;
                             // A second filter plays the dialog: it takes the preset and its cells
                             // are read out through the public calls, so the filter under test
                             // sees only a custom kernel.
                             cImageProcessDIB dialog(rng);
                             dialog.setFilterType(preset);
                             const int h = dialog.FilterArraySize() / 2;
                             std::vector<std::vector<int>> cells(2 * h + 1, std::vector<int>(2 * h + 1));
                             for (int i = -h; i <= h; ++i)
                                 for (int j = -h; j <= h; ++j) cells[i + h][j + h] = dialog.FilterValue(i, j);
                             loadCustom(f, cells, dialog.FilterWeight());
                         }});
    using C = std::vector<std::vector<int>>;
    // The stored lambda takes cells and weight by value because it runs after this function has
    // returned, when references to them would be dead.
    const auto custom = [&](const std::string& name, C cells, int weight) {
        cases.push_back({name, [cells, weight](cImageProcessDIB& f) { loadCustom(f, cells, weight); }});
    };
    custom("edge 3x3", {{-1, -1, -1}, {-1, 8, -1}, {-1, -1, -1}}, 1);
    custom("edge 3x3 weight 3", {{0, -1, 0}, {-1, 4, -1}, {0, -1, 0}}, 3);
    // 24 ones with a minus against a centre of 24 sum to 0, so flat areas turn black and just the
    // edges remain.
    C edge5(5, std::vector<int>(5, -1));
    edge5[2][2] = 24;
    custom("edge 5x5", edge5, 1);
    // The same cells as type 8, but a custom kernel gets no offset of 127, so negative sums are
    // held at 0.
    custom("emboss as custom", {{-1, 0, 0}, {0, 0, 0}, {0, 0, 1}}, 1);
    custom("emboss sideways", {{0, 0, 1}, {0, 0, 0}, {-1, 0, 0}}, 2);
    custom("negative weight", {{1, 2, 1}, {2, 4, 2}, {1, 2, 1}}, -7);
    // The cells sum to -8, and dividing by -3 makes the result positive again. In the case before
    // it the sum is positive, so the same division drives the result to 0.
    custom("negative weight, negative sums", {{-1, -2, -1}, {-2, 4, -2}, {-1, -2, -1}}, -3);
    custom("all zero", C(3, std::vector<int>(3, 0)), 5);
    custom("shift", {{0, 0, 0}, {0, 0, 0}, {0, 1, 0}}, 1);
    custom("5x5 mixed", {{0, 1, 2, 1, 0}, {1, -2, 4, -2, 1}, {2, 4, 9, 4, 2}, {1, -2, 4, -2, 1}, {0, 1, 2, 1, 0}}, 30);
    custom("7x7 random", randomCells(7, -3, 5, 11), 20);
    custom("9x9 random", randomCells(9, -5, 15, 12), 160);
    // Sums beyond 16 bits: 32-bit lanes; cells beyond 16 bits or weights beyond 65535: plain sums.
    custom("dialog's largest cells", randomCells(7, -99, 999, 13), 999);
    // The largest sum is (127 + 1) x 255 = 32640, which still fits in a signed 16-bit number. One
    // more in the centre gives 129 x 255 = 32895, which does not.
    custom("16-bit edge of the lanes", {{127, 0, 0}, {0, 1, 0}, {0, 0, 0}}, 128);
    custom("just past the lanes", {{127, 0, 0}, {0, 2, 0}, {0, 0, 0}}, 129);
    custom("cells beyond 16 bits", {{40000, 0, 0}, {0, -1, 0}, {0, 0, 3}}, 40001);
    custom("weight beyond 65535", randomCells(5, 0, 999, 14), 70000);
    // The largest sum, 30000 x 255 = 7650000, is far smaller than the weight, so the inner pixels
    // divide to 0. The next case does the same with both signs negative, where negating the weight
    // would overflow.
    custom("largest weight", {{0, 0, 0}, {0, 30000, 0}, {0, 0, 0}}, std::numeric_limits<int32_t>::max());
    custom("lowest weight", {{0, 0, 0}, {0, -30000, 0}, {0, 0, 0}}, std::numeric_limits<int32_t>::min());
    return cases;
}

// What ProcessImage leaves in the picture and the buffer, by the plain forms.
void referenceProcess(const KernelCase& k, cDIBSection& image, cDIBSection& buffer) {
    Random rng;
    cImageProcessDIB f(rng);
    k.setUp(f);
    const int type = f.FilterType();
    if (type >= 9 && type <= 11) {
        vxtest::ReferenceNeighbourhood(image, buffer, type);
        return;
    }
    if (type != 7 && type != 8) {
        vxtest::ReferenceConvolution(image, buffer, f);
        return;
    }
    // Type 7 has weight 0 and, on a new filter, no kernel. The blur it is built on has to be
    // selected explicitly before the reference can convolve.
    if (type == 7) f.setFilterType(1);
    cDIBSection convolved;
    // The convolution overwrites its first bitmap, but the addition still needs the unfiltered
    // picture: unsharpen is 2 x image - blur. The copy takes the overwriting.
    copyOf(image, convolved);
    vxtest::ReferenceConvolution(convolved, buffer, f);
    if (type == 7)
        vxtest::ReferenceAddImages(buffer, image, -1, {0, 0, 0}, 2, {0, 0, 0});
    else
        vxtest::ReferenceAddImages(buffer, image, 1, {127, 127, 127}, 0, {0, 0, 0});
}

// Where two bitmaps' memories first differ ("" when they do not).
std::string firstDifference(const cDIBSection& a, const cDIBSection& b) {
    const ConstDibBits x = a.DIBSectionBitsPtr(), y = b.DIBSectionBitsPtr();
    if (x.rows() != y.rows() || x.columns() != y.columns()) return "different sizes";
    for (int r = 0; r < x.rows(); ++r)
        for (int c = 0; c < x.columns(); ++c)
            if (x(c, r) != y(c, r))
                return "byte column " + std::to_string(c) + " of memory row " + std::to_string(r) + ": " +
                       std::to_string(x(c, r)) + " against " + std::to_string(y(c, r));
    return "";
}

// With a buffer `wider` pixels wider and `higher` pixels higher than the picture.
void expectSameAsReference(const KernelCase& k, cDIBSection& picture, int wider = 0, int higher = 0) {
    const int w = picture.Width(), h = picture.Height();
    Random rng;
    cImageProcessDIB f(rng);
    k.setUp(f);
    cDIBSection image, buffer, expected, expectedBuffer;
    copyOf(picture, image);
    copyOf(picture, expected);
    // A larger buffer keeps what it held beyond the picture; the copies go by the picture's top
    // left, the passes by memory rows, from the bottom.
    randomBitmap(buffer, w + wider, h + higher, 77);
    copyOf(buffer, expectedBuffer);
    referenceProcess(k, expected, expectedBuffer);
    f.ProcessImage(image, buffer);
    ASSERT_EQ(firstDifference(image, expected), "") << k.name << " at " << w << " x " << h;
    ASSERT_EQ(firstDifference(buffer, expectedBuffer), "") << k.name << " at " << w << " x " << h << ", buffer";
}

}  // namespace

TEST(RowPasses, KernelFiltersMatchThePlainForms) {
    for (const KernelCase& k : kernelCases()) {
        // Every small size: the borders, rows shorter than one vector and their ends.
        for (int w = 1; w <= 19; ++w)
            for (int h = 1; h <= 6; ++h) {
                cDIBSection picture;
                // The height stays below 31, so each size gets a seed of its own.
                randomBitmap(picture, w, h, unsigned(w * 31 + h));
                expectSameAsReference(k, picture);
                // The ASSERTs sit inside a helper and end only that helper. Without this check the
                // test would go through the remaining sizes and report the same fault again and
                // again.
                if (HasFatalFailure()) return;
            }
        for (const auto& [w, h] : {std::pair{37, 11}, std::pair{64, 9}, std::pair{131, 23}}) {
            cDIBSection noise, smooth;
            randomBitmap(noise, w, h, 5);
            smoothBitmap(smooth, w, h);
            expectSameAsReference(k, noise);
            expectSameAsReference(k, smooth);
            // Buffers wider, higher, or both, so that the row lengths of the two bitmaps differ
            // and the top of the picture is not the top of the buffer.
            expectSameAsReference(k, noise, 3, 0);
            expectSameAsReference(k, noise, 0, 2);
            expectSameAsReference(k, smooth, 1, 1);
            if (HasFatalFailure()) return;
        }
    }
}

TEST(RowPasses, OneBitmapAsBothConvolvesThePictureAsItWas) {
    for (const KernelCase& k : kernelCases()) {
        Random rng;
        cImageProcessDIB f(rng);
        k.setUp(f);
        // The reference below is a bare convolution, so types that add the picture back or use a
        // neighbourhood rule are skipped.
        if (f.FilterType() >= 7 && f.FilterType() <= 11) continue;
        cDIBSection image, expected, scratch;
        randomBitmap(image, 40, 12, 9);
        copyOf(image, expected);
        ASSERT_TRUE(scratch.Create(40, 12));
        vxtest::ReferenceConvolution(expected, scratch, f);
        // With one bitmap in both roles, written pixels lie next to pixels still to be read. The
        // result must still come from the old values, as if a separate copy had been made.
        f.ProcessImage(image, image);
        EXPECT_EQ(firstDifference(image, expected), "") << k.name;
    }
}

TEST(RowPasses, ColourOperationsMatchThePlainArithmeticForEveryColour) {
    // Every colour once: pixel x of memory row y is the colour y x 4096 + x (blue lowest).
    cDIBSection all;
    ASSERT_TRUE(all.Create(4096, 4096));
    {
        const DibBits bits = all.DIBSectionBitsPtr();
        for (int y = 0; y < 4096; ++y) {
            uint8_t* p = bits.row(y).data();
            for (int x = 0; x < 4096; ++x, p += 3) {
                const int colour = y * 4096 + x;
                p[0] = uint8_t(colour);
                p[1] = uint8_t(colour >> 8);
                p[2] = uint8_t(colour >> 16);
            }
        }
    }
    // Runs an operation on all 16777216 colours and compares each pixel with plain, which changes
    // three bytes in place and returns false when a channel leaves 0..255. An ASSERT in here ends
    // just this lambda.
    const auto expectEveryPixel = [&](const char* what, const std::function<void(cDIBSection&)>& run,
                                      const std::function<bool(uint8_t*)>& plain) {
        cDIBSection image;
        copyOf(all, image);
        run(image);
        const ConstDibBits before = static_cast<const cDIBSection&>(all).DIBSectionBitsPtr();
        const ConstDibBits after = static_cast<const cDIBSection&>(image).DIBSectionBitsPtr();
        for (int y = 0; y < 4096; ++y)
            for (int x = 0; x < 4096; ++x) {
                uint8_t expected[3] = {before(3 * x, y), before(3 * x + 1, y), before(3 * x + 2, y)};
                ASSERT_TRUE(plain(expected)) << what << ": a channel outside 0..255";
                for (int c = 0; c < 3; ++c)
                    ASSERT_EQ(after(3 * x + c, y), expected[c]) << what << " of colour " << y * 4096 + x;
            }
    };
    Engine e;
    expectEveryPixel(
        "lighten 20", [&](cDIBSection& dib) { e.filter.Lighten(dib, 20); },
        [](uint8_t* p) {
            // Bytes lie in memory as blue, green, red while the conversion takes red, green, blue,
            // hence the reversed indexes.
            vxtest::ReferenceHls c = vxtest::ReferenceRgbToHls(p[2], p[1], p[0]);
            // The factor is worked out in double and narrowed to float before the cap. The
            // comparison is exact, so another order or precision could shift some colours by one.
            c.l = std::min(static_cast<float>((20 / 100.0 + 1.0) * c.l), 1.0f);
            return vxtest::ReferenceHlsToBytes(c, p);
        });
    expectEveryPixel(
        "colourise 3.5", [&](cDIBSection& dib) { e.filter.Colourise(dib, 3.5f, 0.5f); },
        [](uint8_t* p) {
            vxtest::ReferenceHls c = vxtest::ReferenceRgbToHls(p[2], p[1], p[0]);
            c.h = 3.5f;
            return vxtest::ReferenceHlsToBytes(c, p);
        });
    // The colour-space module itself, both ways, for every colour.
    for (int colour = 0; colour < (1 << 24); ++colour) {
        const int r = colour >> 16, g = (colour >> 8) & 255, b = colour & 255;
        float h, s, l;
        RGBToHLS(r, g, b, h, s, l);
        const vxtest::ReferenceHls c = vxtest::ReferenceRgbToHls(r, g, b);
        // The floats are compared for exact equality, without a tolerance, so the conversion must
        // round like the reference at each step.
        ASSERT_TRUE(h == c.h && s == c.s && l == c.l) << colour;
        int32_t rgb[3];
        // The outputs are handed over in reverse to put blue first, as in expected. They are
        // 32-bit values, so a channel outside the byte range would show up instead of wrapping.
        HLSToRGB(h, s, l, rgb[2], rgb[1], rgb[0]);
        uint8_t expected[3];
        ASSERT_TRUE(vxtest::ReferenceHlsToBytes(c, expected));
        ASSERT_TRUE(rgb[0] == expected[0] && rgb[1] == expected[1] && rgb[2] == expected[2]) << colour;
    }
}

TEST(RowPasses, ColourOperationsMatchThePlainArithmeticForEveryAmount) {
    cDIBSection noise, smooth;
    randomBitmap(noise, 300, 200, 21);
    smoothBitmap(smooth, 300, 200);
    // Each pixel by the plain arithmetic; every amount and hue here keeps every channel in 0..255.
    const auto expectPixels = [&](const std::string& what, const std::function<void(cImageProcessDIB&, cDIBSection&)>& run,
                                  const std::function<bool(uint8_t*)>& plain) {
        for (cDIBSection* picture : {&noise, &smooth}) {
            // A new engine for each picture keeps the value range source and other settings from
            // carrying over.
            Engine e;
            cDIBSection image, expected;
            copyOf(*picture, image);
            copyOf(*picture, expected);
            run(e.filter, image);
            const DibBits bits = expected.DIBSectionBitsPtr();
            for (int y = 0; y < expected.Height(); ++y)
                for (int x = 0; x < expected.Width(); ++x) ASSERT_TRUE(plain(bits.row(y).data() + 3 * x)) << what;
            ASSERT_EQ(firstDifference(image, expected), "") << what;
        }
    };
    // No amount goes below -100, because a negative factor would make the operation fail instead
    // of giving a picture to compare. The largest one still works, since the lightness is capped
    // at 1.
    for (int32_t amount : {-100, -99, -1, 0, 1, 20, 100, 250, 100000, std::numeric_limits<int32_t>::max()})
        expectPixels(
            "lighten " + std::to_string(amount),
            [amount](cImageProcessDIB& f, cDIBSection& dib) { f.Lighten(dib, amount); },
            [amount](uint8_t* p) {
                vxtest::ReferenceHls c = vxtest::ReferenceRgbToHls(p[2], p[1], p[0]);
                c.l = static_cast<float>((amount / 100.0 + 1.0) * c.l);
                if (c.l > 1) c.l = 1;
                return vxtest::ReferenceHlsToBytes(c, p);
            });
    for (float hue : {-1.0f, -0.999f, -0.5f, 0.0f, 0.5f, 1.0f, 1.999f, 2.0f, 2.5f, 3.0f, 4.0f, 4.999f, 5.0f})
        expectPixels(
            "colourise " + std::to_string(hue),
            [hue](cImageProcessDIB& f, cDIBSection& dib) { f.Colourise(dib, hue, 0.7f); },
            [hue](uint8_t* p) {
                vxtest::ReferenceHls c = vxtest::ReferenceRgbToHls(p[2], p[1], p[0]);
                c.h = hue;
                return vxtest::ReferenceHlsToBytes(c, p);
            });
    // Steps by 1 near both ends and by 16 between them: 0 to 8, then 24, 40 and so on up to 248,
    // then singly to 255.
    for (int32_t amount = 0; amount <= 255; amount += amount < 8 || amount > 247 ? 1 : 16)
        expectPixels(
            "fade " + std::to_string(amount), [amount](cImageProcessDIB& f, cDIBSection& dib) { f.fade(dib, amount); },
            [amount](uint8_t* p) {
                for (int c = 0; c < 3; ++c) p[c] = uint8_t(p[c] * amount / 255);
                return true;
            });
    struct Range {
        int low, high, offset;
    };
    // The list includes limits that shut out part of the picture, offsets that push the whole
    // picture to one end, and 200 to 100, where low lies above high and no pixel may change.
    for (const Range& r : {Range{0, 256, 0}, Range{0, 256, 37}, Range{0, 256, -255}, Range{0, 256, 255},
                           Range{100, 150, 0}, Range{100, 150, -20}, Range{0, 255, 255}, Range{200, 100, 0}}) {
        const std::string what = "gray " + std::to_string(r.low) + ".." + std::to_string(r.high) + " offset " +
                                 std::to_string(r.offset);
        const ValueRangeSettings range{int16_t(r.low), int16_t(r.high), int16_t(r.offset)};
        // Both versions run with the same settings, which shows that GrayScale2 obeys the limits
        // while it ignores the offset.
        for (bool offsetAndHold : {true, false})
            expectPixels(
                what,
                [&](cImageProcessDIB& f, cDIBSection& dib) {
                    f.setValueRangeSource([range] { return range; });
                    if (offsetAndHold)
                        f.GrayScale(dib);
                    else
                        f.GrayScale2(dib);
                },
                [&](uint8_t* p) {
                    // A third of a whole number never ends in exactly one half, so the tie rule of
                    // nearbyint has no influence.
                    const double mean = std::nearbyint((p[0] + p[1] + p[2]) / 3.0);
                    const int v = offsetAndHold ? std::clamp(int(mean) + r.offset, 0, 255) : int(mean);
                    if (r.low <= v && v <= r.high) p[0] = p[1] = p[2] = uint8_t(v);
                    return true;
                });
    }
}

TEST(RowPasses, AddImagesMatchesThePlainSum) {
    struct Case {
        int32_t fm;
        std::array<int32_t, 3> fo;
        int32_t tm;
        std::array<int32_t, 3> to;
    };
    // 2147483647 / 512 = 4194303. Times 255 that is about 1.07 billion, so both products and their
    // sum stay within 32 bits while being far too large for 16.
    const int32_t big = std::numeric_limits<int32_t>::max() / 512;
    const Case cases[] = {
        {-1, {-255, -255, -255}, 0, {0, 0, 0}},  // the negative
        {1, {127, 127, 127}, 0, {0, 0, 0}},      // emboss
        {-1, {0, 0, 0}, 2, {0, 0, 0}},           // unsharpen
        {1, {0, 0, 0}, 1, {0, 0, 0}},            // the sum
        {1, {10, 20, 30}, 0, {0, 0, 0}},         // offsets by byte
        {3, {-40, -40, -40}, -2, {9, 9, 9}},
        {-64, {0, 0, 0}, 63, {1, 1, 1}},
        {0, {0, 0, 0}, 0, {-5, -5, -5}},
        {1, {-300, -300, -300}, 0, {0, 0, 0}},
        {-1, {-600, -600, -600}, 0, {0, 0, 0}},
        {big, {0, 0, 0}, -big, {3, 3, 3}},  // beyond 16 bits, inside 32
    };
    for (const Case& c : cases) {
        // The reference gets 64-bit offsets, so its own sums cannot overflow for these cases.
        const int64_t fo[3] = {c.fo[0], c.fo[1], c.fo[2]}, to[3] = {c.to[0], c.to[1], c.to[2]};
        for (const auto& [w, h] : {std::pair{1, 1}, std::pair{5, 3}, std::pair{37, 11}, std::pair{131, 4}}) {
            Engine e;
            cDIBSection from, image, expected;
            // The source is two pixels wider and one row higher than the target. Its rows
            // therefore have another length, and the extra pixels must be ignored.
            randomBitmap(from, w + 2, h + 1, 3);
            randomBitmap(image, w, h, 4);
            copyOf(image, expected);
            vxtest::ReferenceAddImages(from, expected, c.fm, fo, c.tm, to);
            EXPECT_FALSE(e.filter.AddImages(from, image, c.fm, c.fo[0], c.fo[1], c.fo[2], c.tm, c.to[0], c.to[1],
                                            c.to[2]));
            ASSERT_EQ(firstDifference(image, expected), "") << c.fm << " " << c.tm << " at " << w << " x " << h;
            // The picture with itself.
            randomBitmap(image, w, h, 4);
            copyOf(image, expected);
            cDIBSection same;
            // The reference needs the source unchanged while it writes into expected, so it gets a
            // separate copy. The tested call passes the same bitmap twice and must read a pixel
            // from both roles before it writes it.
            copyOf(image, same);
            vxtest::ReferenceAddImages(same, expected, c.fm, fo, c.tm, to);
            e.filter.AddImages(image, image, c.fm, c.fo[0], c.fo[1], c.fo[2], c.tm, c.to[0], c.to[1], c.to[2]);
            ASSERT_EQ(firstDifference(image, expected), "") << c.fm << " " << c.tm << " with itself";
        }
    }
}
