/*
 * Checks the start state that applyModelDefaults gives a ModelStore, and the small model helpers
 * that work beside it: the face range, the random generator, the colour splitters and the corner
 * refresh. Tests on the Defaults fixture begin with a store already filled, and those that need
 * faces or points then change header 0 and its records themselves. The generator and colour tests
 * use no store and compare results with fixed numbers or with a second generator. Material colours
 * link the two halves, because they are drawn from the generator passed to applyModelDefaults and
 * so depend on its state at that moment.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "core/Random.h"
#include "model/Refresh.h"
#include "model/Store.h"

using namespace vx;

namespace {
// GoogleTest builds a new fixture for each test, so a test may overwrite the store without
// affecting the next one. The generator is new as well and makes its first draws inside
// applyModelDefaults, which the colour tests rely on when they replay the sequence with another
// new Random.
struct Defaults : ::testing::Test {
    ModelStore store;
    Random rng;
    void SetUp() override { applyModelDefaults(store, rng); }
};
}  // namespace

TEST_F(Defaults, StartValuesOfTheStore) {
    struct Case {
        const char* what;
        // Returning double lets one table hold integer and floating fields alike; the small
        // integers here convert without loss.
        std::function<double(const ModelStore&)> get;
        double expected;
    };
    // Parts 0 and 1 start differently from slots 2 and 3: their sampled point coordinates, flags
    // and selections are 1 where the slots hold 0. Header 0 starts at minfaces 1 and maxfaces 0,
    // an empty range, while slot 2 has minfaces 0. Indexes such as 23000, 7700 and 36 probe far
    // into the arrays, so a fill that stops early shows up.
    const Case cases[] = {
        {"part 0 point 0 X", [](const ModelStore& s) { return s.point(0, 0).X; }, 1.0},
        {"part 1 point 23000 Z", [](const ModelStore& s) { return s.point(1, 23000).Z; }, 1.0},
        {"part 1 point 5 U", [](const ModelStore& s) { return s.point(1, 5).U; }, 1.0},
        {"part 0 point 5 OnFlag", [](const ModelStore& s) { return s.point(0, 5).OnFlag; }, 1},
        {"part 0 selection", [](const ModelStore& s) { return s.selection(0, 77); }, 1},
        {"part 2 point X", [](const ModelStore& s) { return s.point(2, 3).X; }, 0.0},
        {"part 3 selection", [](const ModelStore& s) { return s.selection(3, 3); }, 0},
        {"part 1 face group", [](const ModelStore& s) { return s.face(1, 7700).group; }, 1},
        {"part 0 face group", [](const ModelStore& s) { return s.face(0, 0).group; }, 0},
        {"part 1 face corner", [](const ModelStore& s) { return s.face(1, 9).corner3pt; }, 1},
        {"part 1 face on", [](const ModelStore& s) { return s.face(1, 9).OnFlag; }, 1},
        {"part 1 face uv corner", [](const ModelStore& s) { return s.face(1, 9).UvCorner1; }, 0},
        {"header minfaces", [](const ModelStore& s) { return s.header(0).minfaces; }, 1},
        {"header maxfaces", [](const ModelStore& s) { return s.header(0).maxfaces; }, 0},
        {"header maxpoints", [](const ModelStore& s) { return s.header(1).maxpoints; }, 0},
        {"header minpoints", [](const ModelStore& s) { return s.header(1).minpoints; }, 1},
        {"header pts per layer", [](const ModelStore& s) { return s.header(0).PtsPerLayerMinus1; }, 31},
        {"header layer count", [](const ModelStore& s) { return s.header(1).LayerCount; }, 0},
        {"part 0 face corner cache", [](const ModelStore& s) { return s.face(0, 1).CornerCoords[8]; }, 0.0},
        {"part 1 point 0 V", [](const ModelStore& s) { return s.point(1, 0).V; }, 1.0},
        {"slot 2 selection", [](const ModelStore& s) { return s.selection(2, 1); }, 0},
        {"slot 2 face corner", [](const ModelStore& s) { return s.face(2, 1).corner1pt; }, 0},
        {"slot 2 face on", [](const ModelStore& s) { return s.face(2, 1).OnFlag; }, 0},
        {"slot 2 minpoints", [](const ModelStore& s) { return s.header(2).minpoints; }, 0},
        {"slot 2 pts per layer", [](const ModelStore& s) { return s.header(2).PtsPerLayerMinus1; }, 0},
        {"slot 3 uv count", [](const ModelStore& s) { return s.header(3).UvCount; }, 0},
        {"slot 3 point on", [](const ModelStore& s) { return s.point(3, 1).OnFlag; }, 0},
        {"header uv faces", [](const ModelStore& s) { return s.header(1).UvFaceCount; }, 1},
        {"slot 2 uv count", [](const ModelStore& s) { return s.header(2).UvCount; }, 1},
        {"slot 2 minfaces", [](const ModelStore& s) { return s.header(2).minfaces; }, 0},
        {"slot 3 maxfaces", [](const ModelStore& s) { return s.header(3).maxfaces; }, 0},
        {"profile point mult", [](const ModelStore& s) { return s.profilePoint(36, 36).MultZb; }, 1.0},
        {"profile bend mult", [](const ModelStore& s) { return s.profilePoint(0, 5).BendMultY; }, 1.0},
        {"profile additive mult", [](const ModelStore& s) { return s.profilePoint(4, 5).AdditiveMult2Z; },
         0.0},
        {"profile header layers", [](const ModelStore& s) { return s.profileHeader(7).NumberOfLayers; }, 12},
        {"profile header spacing", [](const ModelStore& s) { return s.profileHeader(0).LayerSpacing; }, 10.0},
        {"profile header path", [](const ModelStore& s) { return s.profileHeader(0).PathProfileY; }, 30},
        {"profile header additive", [](const ModelStore& s) { return s.profileHeader(36).AdditiveProfile2X; },
         30},
        {"profile header origin path",
         [](const ModelStore& s) { return s.profileHeader(3).OriginPathProfile; }, 30},
        {"profile header general mult", [](const ModelStore& s) { return s.profileHeader(3).GeneralMultZ; },
         1.0},
        {"profile header pts", [](const ModelStore& s) { return s.profileHeader(3).PtsPerLayerMinus1; }, 31},
        {"profile header count", [](const ModelStore& s) { return s.profileHeader(3).PointCount; }, 0},
        {"material illum", [](const ModelStore& s) { return s.material(41).illum; }, 2},
        {"material d", [](const ModelStore& s) { return s.material(0).d; }, 1.0},
        {"material Ns", [](const ModelStore& s) { return s.material(0).Ns; }, 0.25},
        {"material bump", [](const ModelStore& s) { return s.material(3).bump_amt; }, 0.11},
        {"material refl", [](const ModelStore& s) { return s.material(3).refl_amt; }, 0.05},
        {"material dif", [](const ModelStore& s) { return s.material(3).dif_amt; }, 0.75},
        {"material Tf", [](const ModelStore& s) { return s.material(3).Tf[2]; }, 1.0},
        {"material map", [](const ModelStore& s) { return s.material(3).UseMapKd; }, 0},
    };
    // The comparison is exact, so a fraction such as 0.11 has to be stored as the same double as
    // the literal. EXPECT lets the remaining rows run after a mismatch.
    for (const Case& c : cases) EXPECT_EQ(c.get(store), c.expected) << c.what;
    // Names are strings and do not fit the table's double getter, so they are compared here.
    EXPECT_EQ(store.header(0).PartName, "part_0");
    EXPECT_EQ(store.header(2).PartName, "part_2");
    EXPECT_EQ(store.header(3).PartName, "");
    EXPECT_EQ(store.material(7).GroupName, "bone_7");
}

// A draw below 1 times 255, rounded down, gives at most 254, hence the upper bound of 254/256.
// Multiplying by 256 only shifts the binary exponent, so the whole-number check needs no
// tolerance. Repeatability is tested by filling a second store from a second new generator.
TEST_F(Defaults, MaterialColoursAreRepeatableMultiplesOfA256th) {
    ModelStore other;
    Random rng2;
    applyModelDefaults(other, rng2);
    for (int m = 0; m <= MaxMaterialIndex; ++m) {
        for (int i = 0; i < 3; ++i) {
            for (double c : {store.material(m).Ka[i], store.material(m).Kd[i], store.material(m).Ks[i]}) {
                EXPECT_GE(c, 0.0);
                EXPECT_LE(c, 254.0 / 256.0);
                EXPECT_EQ(c * 256.0, std::floor(c * 256.0));
            }
            EXPECT_EQ(store.material(m).Kd[i], other.material(m).Kd[i]);
        }
    }
}

TEST_F(Defaults, MaterialColoursComeFromTheFirstDrawsInOrderKaKdKs) {
    // The generator has not drawn before: material m takes draws 9m .. 9m + 8, ambient, then
    // diffuse, then specular, each red, green, blue.
    Random fresh;
    // The loops must nest in drawing order, since every next() moves the generator on. Counting
    // draws from 0, material 2 takes 18 to 26, and its green diffuse value Kd[1] is draw 18 + 3 +
    // 1 = 22.
    for (int m = 0; m <= MaxMaterialIndex; ++m) {
        const MaterialRecord& r = store.material(m);
        for (const double* colour : {r.Ka, r.Kd, r.Ks}) {
            for (int i = 0; i < 3; ++i) {
                // A draw of 0.5 gives 127.5, rounded down to 127, and so 127/256 = 0.49609375.
                const double expected = std::floor(fresh.next() * 255.0) / 256.0;
                EXPECT_EQ(colour[i], expected) << "material " << m;
            }
        }
    }
}

TEST_F(Defaults, FaceLoopsRunFromMinfacesToMaxfaces) {
    struct Case {
        int minfaces, maxfaces, runs;
    };
    for (const Case& c : {Case{1, 0, 0}, Case{0, 0, 1}, Case{5, 3, 0}, Case{1, 4, 4}, Case{0, 4, 5}}) {
        store.header(0).minfaces = static_cast<int16_t>(c.minfaces);
        store.header(0).maxfaces = static_cast<int16_t>(c.maxfaces);
        const FaceSpan span = faceSpan(store, 0);
        int runs = 0;
        for (int f = span.first; f <= span.last; ++f) ++runs;
        EXPECT_EQ(runs, c.runs) << c.minfaces << ".." << c.maxfaces;
    }
}

TEST(RandomGenerator, ResetThenSeedRepeatsAndClockReseedMixesIntoState) {
    Random a, b;
    a.reset();
    a.seed(42);
    // This extra draw puts b out of step with a, so the equal sequences below show that reset()
    // followed by seed() wipes out earlier draws.
    b.next();
    b.reset();
    b.seed(42);
    for (int i = 0; i < 20; ++i) {
        const double x = a.next();
        EXPECT_EQ(x, b.next());
        EXPECT_GE(x, 0.0);
        EXPECT_LT(x, 1.0);
    }
    // Both get the same reseed value, but d has drawn once before it, so their states differ when
    // it is mixed in.
    Random c, d;
    c.reseedWith(7);
    d.next();
    d.reseedWith(7);
    EXPECT_NE(c.next(), d.next());  // the reseed keeps what came before
}

// Red is the low byte, green the middle one and blue the high one: 1971210 = 30 * 65536 + 20 * 256
// + 10. The expected values are listed blue, red, green, so 65280 (255 * 256) has its 255 last.
// For -1 all bits are set, and each part must still come out as 255, not negative.
TEST(ColourSplitting, SplitColourGivesBlueRedGreen) {
    struct Case {
        int32_t c;
        int blue, red, green;
    };
    for (const Case& k : {Case{1971210, 30, 10, 20}, Case{0, 0, 0, 0}, Case{16777215, 255, 255, 255},
                          Case{255, 0, 255, 0}, Case{65280, 0, 0, 255}, Case{-1, 255, 255, 255}}) {
        const ColourParts p = SplitColour(k.c);
        EXPECT_EQ(p.blue, k.blue) << k.c;
        EXPECT_EQ(p.red, k.red) << k.c;
        EXPECT_EQ(p.green, k.green) << k.c;
    }
}

TEST(ColourSplitting, SplitPixelColourOfAGray) {
    // The fractional parts keep the lower bytes as a remainder: blue is 100 + 25700/65536 and
    // green is 100 + 100/256.
    const PixelColourParts p = SplitPixelColour(100 + 256 * 100 + 65536 * 100);
    EXPECT_DOUBLE_EQ(p.blueWithFraction, 100.39215087890625);
    EXPECT_DOUBLE_EQ(p.greenWithFraction, 100.390625);
    EXPECT_EQ(p.green, 100);
    EXPECT_EQ(p.red, 100);
    // A gray cannot reveal swapped channels, so this colour has three different bytes.
    const PixelColourParts q = SplitPixelColour(10 + 256 * 20 + 65536 * 30);
    EXPECT_EQ(q.green, 20);
    EXPECT_EQ(q.red, 10);
}

// The expected values fit (red + 2 * green) / 3 as a whole number: 200, 100, 50 gives 400 / 3, so
// 133, where an average of all three channels would give 116. Pure blue gives 0 and pure red 255 /
// 3 = 85.
TEST(ColourSplitting, ColorToGrayTakesRedAndGreenOnly) {
    const struct {
        int32_t colour;
        int gray;
    } cases[] = {{1 + 256 * 1 + 65536 * 1, 1},
                 {127 + 256 * 127 + 65536 * 127, 127},
                 {200 + 256 * 100 + 65536 * 50, 133},
                 {255 * 65536, 0},
                 {255, 85},
                 {-1, 255}};
    for (const auto& c : cases) EXPECT_EQ(ColorToGray(c.colour), c.gray) << c.colour;
}

TEST_F(Defaults, CornerRefreshSkipsFacesWithCornersOutsideTheStore) {
    // The default range 1..0 spans no face, so the header must name faces 1 to 3 before a refresh
    // can reach them.
    store.header(0).minfaces = 1;
    store.header(0).maxfaces = 3;
    store.header(0).maxpoints = 3;
    for (int n = 1; n <= 3; ++n)
        store.point(0, n) = PointRecord{double(n), double(n * 10), double(n * 100), 1, 0, 0};
    auto setFace = [&](int f, int a, int b, int c) {
        store.face(0, f).corner1pt = a;
        store.face(0, f).corner2pt = b;
        store.face(0, f).corner3pt = c;
    };
    setFace(1, 1, 2, 3);
    setFace(2, 1, 99999, 3);  // corrupt corner
    setFace(3, 3, 2, 1);
    // No point here has a negative coordinate, so -7 can survive only if the refresh leaves this
    // face alone.
    store.face(0, 2).CornerCoords[0] = -7;
    RefreshFaceCornersOf(store, 0);
    // CornerCoords holds x, y, z for each corner in turn, so index 4 is the y of corner 2: point
    // 2, y = 20. Face 3 lists its corners in reverse, so index 0 is the x of point 3 and index 8
    // the z of point 1, which is 100.
    EXPECT_EQ(store.face(0, 1).CornerCoords[4], 20.0);
    EXPECT_EQ(store.face(0, 2).CornerCoords[0], -7.0);  // skipped, left as it was
    EXPECT_EQ(store.face(0, 3).CornerCoords[0], 3.0);   // later faces still refreshed
    EXPECT_EQ(store.face(0, 3).CornerCoords[8], 100.0);
    // The text still counts three faces: a skipped face stays part of the model.
    EXPECT_EQ(PartCountsText(store, 0), "faces 3 points 3");
}
