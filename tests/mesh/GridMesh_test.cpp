// The grid height-field mesh: point layout, the height terms, the additive profiles and the sizes the
// model has no room for.
#include "mesh/GridMesh.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <string>

#include "model/PartFixture.h"
#include "support/CaseNames.h"

using namespace vx;

namespace vxtest {
namespace {

// The tests rely on the base fixture giving the points the position (1, 1, 1), which is how they
// recognise points the grid did not reach.
struct GridMeshTest : StoreTest {
    // Profile j: point k at height base + k.
    void heights(int j, double base) {
        // The point comes first and the profile second. Heights that rise by one per point reveal
        // which point of a profile was read.
        for (int k = 0; k <= MaxProfilePoint; ++k) store.profilePoint(k, j).Z = base + k;
    }
    double z(int n) const { return store.point(0, n).Z; }
};

// With the default settings the grid has 10 columns and 10 rows, a spacing of 40 and an elevation
// of 10. The layout gives sections as columns minus one but layers as the full number of rows.
TEST_F(GridMeshTest, StartSettingsLayTenRowsOfTenAtTheElevation) {
    const std::optional<GridLayout> layout = WriteGridMeshPoints(store, GridMesh{});
    ASSERT_TRUE(layout);
    EXPECT_EQ(layout->points, 100);
    EXPECT_EQ(layout->sections, 9);
    EXPECT_EQ(layout->layers, 10);
    for (int r = 0; r < 10; ++r)
        for (int c = 0; c < 10; ++c) {
            // Points run along a row before the next one starts: row 2, column 3 is point 24 at
            // (120, 80).
            const int n = 1 + r * 10 + c;
            EXPECT_EQ(at(0, n), (XYZ{40.0 * c, 40.0 * r, 10})) << "point " << n;
        }
    EXPECT_EQ(at(0, 101), (XYZ{1, 1, 1})) << "points past the grid keep their data";
    EXPECT_EQ(store.header(0).maxpoints, 0) << "the header is the caller's";
    EXPECT_EQ(store.selection(0, 1), 1) << "selections are not touched";
}

// The offset shifts the index used for X and Y, not the one used to read a profile. Point 1
// therefore lies at X = 25 * 1, yet takes its additive from point 0 of profile 3, which is 100.
TEST_F(GridMeshTest, OffsetsZeroPutTheFirstPointOneStepOutWhileTheAdditivesStartAtPointZero) {
    GridMesh g;
    g.oX = g.oY = 0;
    g.sx = 25;
    g.sy = 30;
    g.nx = 4;
    g.ny = 2;
    heights(3, 100);
    // The multiplier sits in the profile's record for the row, the height in its record for the
    // column, so this one value lifts the whole of row 0.
    store.profilePoint(0, 3).AdditiveMult1Z = 1;  // row 0 takes profile 3 along its columns
    g.pX = 3;
    ASSERT_TRUE(WriteGridMeshPoints(store, g));
    EXPECT_EQ(at(0, 1), (XYZ{25, 30, 10 + 100}));
    EXPECT_EQ(at(0, 4), (XYZ{100, 30, 10 + 103}));
    EXPECT_EQ(at(0, 5), (XYZ{25, 60, 10})) << "row 1 has no multiplier";
}

// One term on, everything else 0: z at column index i and row index j (offsets -1: i = c, j = r).
struct TermCase {
    std::string name;
    // Changes only the settings of the term under test.
    std::function<void(GridMesh&)> set;
    // What the term should add above the elevation of 10.
    std::function<double(double i, double j)> rise;
};
void PrintTo(const TermCase& c, std::ostream* os) { *os << c.name; }

struct GridTerms : GridMeshTest, ::testing::WithParamInterface<TermCase> {};

// The grid is 6 by 5 rather than square, so mixing up columns and rows would move points and show.
// Column and row can be passed on as i and j because the offsets keep their default of -1.
TEST_P(GridTerms, EachTermAddsItsShapeToTheElevation) {
    GridMesh g;
    g.nx = 6;
    g.ny = 5;
    GetParam().set(g);
    ASSERT_TRUE(WriteGridMeshPoints(store, g));
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 6; ++c)
            EXPECT_NEAR(z(1 + r * 6 + c), 10 + GetParam().rise(c, r), 1e-9) << "column " << c << " row " << r;
}

// The two waves differ in phase: at index 0 the Y wave adds nothing, while the X wave adds its
// full 100, since cos(0) is 1. Tilt grows with the index and curve with its square.
INSTANTIATE_TEST_SUITE_P(
    SingleTerms, GridTerms,
    ::testing::Values(
        TermCase{"Y wave in radians", [](GridMesh& g) { g.aY = 100; },
                 [](double, double j) { return 100 * std::sin(j); }},
        TermCase{"X wave as a cosine", [](GridMesh& g) { g.aX = 100; },
                 [](double i, double) { return 100 * std::cos(i); }},
        TermCase{"X wave at frequency 3",
                 [](GridMesh& g) {
                     g.aX = 50;
                     // The frequency multiplies the index inside the cosine, so column 1 gets 50 *
                     // cos(3), about -49.5.
                     g.fX = 3;
                 },
                 [](double i, double) { return 50 * std::cos(3 * i); }},
        TermCase{"X tilt 2", [](GridMesh& g) { g.tX = 2; }, [](double i, double) { return 2 * i; }},
        TermCase{"X curve 1", [](GridMesh& g) { g.cX = 1; }, [](double i, double) { return i * i; }},
        TermCase{"Y tilt -3", [](GridMesh& g) { g.tY = -3; }, [](double, double j) { return -3 * j; }},
        TermCase{"Y curve 2", [](GridMesh& g) { g.cY = 2; }, [](double, double j) { return 2 * j * j; }}),
    PrintedName());

// Both additives work together at column 2, row 3: 10 + 1.5 * 102 + 2 * 1003 = 2169. The other
// points get one of them or none.
TEST_F(GridMeshTest, ProfileAdditivesTakeTheirMultipliersFromTheRecordsOfRowAndColumn) {
    GridMesh g;
    g.nx = 5;
    g.ny = 4;
    g.pX = 5;
    g.pY = 7;
    // The bases 100 and 1000 lie far apart, so a height taken from the wrong profile cannot pass
    // for the right one.
    heights(5, 100);
    heights(7, 1000);
    store.profilePoint(3, 5).AdditiveMult1Z = 1.5;  // row 3 adds 1.5 x Z(c, 5)
    store.profilePoint(2, 7).AdditiveMult2Z = 2;    // column 2 adds 2 x Z(r, 7)
    ASSERT_TRUE(WriteGridMeshPoints(store, g));
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 5; ++c) {
            // Starts from the elevation; the additives count only where a record has a multiplier,
            // here row 3 and column 2.
            double expected = 10;
            if (r == 3) expected += 1.5 * (100 + c);
            if (c == 2) expected += 2 * (1000 + r);
            EXPECT_DOUBLE_EQ(z(1 + r * 5 + c), expected) << "column " << c << " row " << r;
        }
}

// The pairing is crossed: mY multiplies the profile in gX, read by row, and mX the profile in gY,
// read by column. At column 3, row 2 this gives 10 + 3 * 102 + 0.5 * 1003 = 817.5. Pairing the
// names the obvious way would change the surface.
TEST_F(GridMeshTest, GeneralTermsPairTheYMultiplierWithTheXProfileAlongTheRows) {
    GridMesh g;
    g.nx = 4;
    g.ny = 3;
    g.gX = 2;
    g.gY = 9;
    g.mX = 0.5;
    g.mY = 3;
    heights(2, 100);   // read at the row number
    heights(9, 1000);  // read at the column number
    ASSERT_TRUE(WriteGridMeshPoints(store, g));
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c)
            EXPECT_DOUBLE_EQ(z(1 + r * 4 + c), 10 + 3 * (100 + r) + 0.5 * (1000 + c))
                << "column " << c << " row " << r;
    EXPECT_EQ(store.profilePoint(0, 2).AdditiveMult1X, 0) << "the general terms read the boxes only";
}

struct SizeCase {
    std::string name;
    std::function<void(GridMesh&)> set;
};
void PrintTo(const SizeCase& c, std::ostream* os) { *os << c.name; }

struct RefusedSizes : GridMeshTest, ::testing::WithParamInterface<SizeCase> {};

// The check alone and the write must agree, so a caller may ask CheckGridMesh first and gets the
// same refusal from both.
TEST_P(RefusedSizes, WriteNothing) {
    GridMesh g;
    GetParam().set(g);
    EXPECT_FALSE(CheckGridMesh(g));
    EXPECT_FALSE(WriteGridMeshPoints(store, g));
    // The largest grid that fits has 37 * 36 = 1332 points, so 1400 covers a full grid and some
    // points behind it.
    for (int n = 1; n <= 1400; ++n) ASSERT_EQ(at(0, n), (XYZ{1, 1, 1})) << "point " << n;
}

// Sizes are judged by the columns and rows that result after rounding. 3.5 per row ends at 3.5 - 1
// = 2.5, rounded to the even 2, which leaves columns 0 to 2 and so 2 sections. The rows here that
// pass a limit by one mark the range: 4 to 37 columns, 2 to 36 rows and profiles 0 to 36.
INSTANTIATE_TEST_SUITE_P(
    OutsideTheModel, RefusedSizes,
    ::testing::Values(SizeCase{"3 per row", [](GridMesh& g) { g.nx = 3; }},
                      SizeCase{"3.4 per row rounds to 3", [](GridMesh& g) { g.nx = 3.4; }},
                      SizeCase{"3.5 per row leaves 2 sections", [](GridMesh& g) { g.nx = 3.5; }},
                      SizeCase{"38 per row", [](GridMesh& g) { g.nx = 38; }},
                      SizeCase{"no rows", [](GridMesh& g) { g.ny = 0; }},
                      SizeCase{"one row gives no face", [](GridMesh& g) { g.ny = 1; }},
                      SizeCase{"1.4 rows round to one", [](GridMesh& g) { g.ny = 1.4; }},
                      SizeCase{"37 rows", [](GridMesh& g) { g.ny = 37; }},
                      SizeCase{"negative rows", [](GridMesh& g) { g.ny = -4; }},
                      SizeCase{"offset rounding widens the rows to 38",
                               [](GridMesh& g) {
                                   g.nx = 37.4;
                                   // 37.4 alone would round to 37 and fit, but 37.4 + 0.4 = 37.8
                                   // rounds to 38.
                                   g.oX = 0.4;
                               }},
                      SizeCase{"profile beyond the grid", [](GridMesh& g) { g.gY = 37; }},
                      SizeCase{"negative profile", [](GridMesh& g) { g.pX = -1; }}),
    PrintedName());

// A grid any of whose coordinates would not be a finite number is refused whole: it is worked out
// before anything is written, so no point of the part changes.
TEST_F(GridMeshTest, CoordinatesThatAreNotFiniteRefuseTheWholeGrid) {
    // The large values are finite themselves and overflow only inside the grid, since a double
    // ends near 1.8e308. The row curve reaches 4e308 at row 2. The two waves fit one by one, but
    // at column 0, row 1 they add up to about 1.84e308.
    const struct {
        const char* name;
        std::function<void(GridMesh&)> set;
    } cases[] = {{"curve of the rows", [](GridMesh& g) { g.cY = 1e308; }},
                 {"spacing x", [](GridMesh& g) { g.sx = 1e308; }},
                 {"spacing y", [](GridMesh& g) { g.sy = -1e308; }},
                 {"tilt of the columns", [](GridMesh& g) { g.tX = 1e308; }},
                 {"two terms that overflow together", [](GridMesh& g) { g.aX = g.aY = 1e308; }},
                 {"a general multiplier", [](GridMesh& g) { g.mX = 1e308; }}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GridMesh g;
        c.set(g);
        // Makes the multiplier case overflow: 1e308 times this height is far beyond a double. The
        // other cases leave the multipliers alone.
        store.profilePoint(3, 0).Z = 1e10;  // read by the general terms
        ASSERT_TRUE(CheckGridMesh(g)) << "the size itself fits";
        // Taken after the profile height is set, so the write is the only step between the two
        // snapshots.
        const std::vector<uint64_t> before = PartBits(store, 0, 120);
        EXPECT_FALSE(WriteGridMeshPoints(store, g));
        EXPECT_EQ(PartBits(store, 0, 120), before);
    }
    // Large but finite numbers are laid as they come.
    GridMesh g;
    g.cY = 1e300;
    ASSERT_TRUE(WriteGridMeshPoints(store, g));
    // Point 11 is column 0 of row 1, where the curve's index squared is 1.
    EXPECT_EQ(z(11), 10 + 1e300);
}

// Writes the largest grid and then the smallest, so both ends of the accepted range are covered.
TEST_F(GridMeshTest, LargestAndSmallestSizesFit) {
    GridMesh g;
    g.nx = 37;
    g.ny = 36;
    heights(0, 0);
    // The record for column 36 holds the multiplier and the row picks the height, so the last
    // point, in row 35, rises by 35.
    store.profilePoint(36, 0).AdditiveMult2Z = 1;  // the last column reads profile 0 at every row
    const std::optional<GridLayout> big = WriteGridMeshPoints(store, g);
    ASSERT_TRUE(big);
    EXPECT_EQ(big->points, 37 * 36);
    EXPECT_EQ(big->sections, 36);
    EXPECT_EQ(big->layers, 36);
    EXPECT_DOUBLE_EQ(z(37 * 36), 10 + 35);
    g.nx = 4;
    g.ny = 2;
    const std::optional<GridLayout> small = WriteGridMeshPoints(store, g);
    ASSERT_TRUE(small);
    EXPECT_EQ(small->points, 8);
    EXPECT_EQ(small->sections, 3);
    EXPECT_EQ(small->layers, 2);
}

// The layout counts the points the rounded loop bounds lay, not the sizes rounded alone.
TEST_F(GridMeshTest, FractionsCountTheColumnsAndRowsTheLoopsLay) {
    // The sizes and offsets as entered, then the columns and rows they must lead to.
    struct Case {
        const char* name;
        double nx, ny, oX, oY;
        int columns, rows;
    };
    // The last index is size plus offset, rounded with halves to even: 4.5 - 1 = 3.5 gives 4, so
    // there are five columns, while 4.5 rounded alone would give four. Likewise 10 - 0.5 = 9.5
    // gives 10 and therefore eleven columns.
    for (const Case& c : {Case{"4.5 per row: columns 0..4", 4.5, 10, -1, -1, 5, 10},
                          Case{"offset -0.5: columns 0..10", 10, 10, -0.5, -1, 11, 10},
                          Case{"3.4 per row with offset -0.6: columns 0..3", 3.4, 10, -0.6, -1, 4, 10},
                          Case{"10.5 rows: rows 0..10", 10, 10.5, -1, -1, 10, 11},
                          Case{"1.5 rows with offset -0.6: rows 0..1", 10, 1.5, -1, -0.6, 10, 2}}) {
        GridMesh g;
        g.nx = c.nx;
        g.ny = c.ny;
        g.oX = c.oX;
        g.oY = c.oY;
        const std::optional<GridLayout> layout = WriteGridMeshPoints(store, g);
        ASSERT_TRUE(layout) << c.name;
        EXPECT_EQ(layout->points, c.columns * c.rows) << c.name;
        EXPECT_EQ(layout->sections, c.columns - 1) << c.name;
        EXPECT_EQ(layout->layers, c.rows) << c.name;
        // The last point laid closes the last row; the next record is untouched.
        EXPECT_EQ(at(0, c.columns * c.rows + 1), (XYZ{1, 1, 1})) << c.name;
        // Resets the points for the next case. The second case lays 110 points and the third only
        // 40, so without this point 41 would still hold a position from the larger grid.
        applyPartDefaults(store, 0);
    }
}

}  // namespace
}  // namespace vxtest
