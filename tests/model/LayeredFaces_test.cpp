// The layered face builders: rows of points turned into triangle pairs.
#include "model/LayeredFaces.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

#include "PartFixture.h"
#include "support/CaseNames.h"

using namespace vx;

namespace vxtest {
namespace {

// Checks how rows of points are numbered into triangles and how many faces are reported for them.
// The builders write face records straight into the store, and the tests compare the corners with
// lists worked out by hand, where {1, 1, 1} is a slot that is filled but closes no quad. Before a
// test runs, the fixture puts marker values into part 0's face records, so the record where
// writing ended can be found exactly. That end and the returned count are separate results and can
// differ.
const Corners kDegenerate{1, 1, 1};

struct LayeredFaces : StoreTest {
    // Face records that no builder writes carry this, so untouched records show.
    void markFaces(int part) {
        // Face 0 is marked too, because the tests check that building starts at face 1.
        for (int f = 0; f <= MaxFaceNumber; ++f) {
            FaceRecord& r = store.face(part, f);
            r.corner1pt = r.corner2pt = r.corner3pt = -7;
            r.OnFlag = 0;
            r.group = 9;
        }
    }
    void SetUp() override {
        StoreTest::SetUp();
        markFaces(0);
    }
    // PointCount is the highest point index, not the number of points: a count of 3 means points 0
    // to 3, a row of four.
    void profilesWithPoints(int count) {
        for (int j = 0; j <= MaxProfileNumber; ++j)
            store.profileHeader(j).PointCount = static_cast<int16_t>(count);
    }
};

TEST_F(LayeredFaces, ThreeSectionsThreeLayers) {
    // Rows hold sections + 1 points, here 4, and the step at point p writes (p, p+1, p+4) and
    // (p+1, p+5, p+4). Four steps in each of three layers give 24 faces, yet the returned count is
    // 2 * 4 * 2 - 1 = 15, which leaves the last layer out.
    const int count = WriteLayeredFaces(store, LayerGrid{0, 3, 3, false});
    EXPECT_EQ(count, 15);
    const std::vector<Corners> expected = {
        {1, 2, 5},    {2, 6, 5},    {2, 3, 6},    {3, 7, 6},    {3, 4, 7},   {4, 8, 7},
        kDegenerate,  kDegenerate,  {5, 6, 9},    {6, 10, 9},   {6, 7, 10},  {7, 11, 10},
        {7, 8, 11},   {8, 12, 11},  kDegenerate,  kDegenerate,  {9, 10, 13}, {10, 14, 13},
        {10, 11, 14}, {11, 15, 14}, {11, 12, 15}, {12, 16, 15}, kDegenerate, kDegenerate,
    };
    EXPECT_EQ(faces(0, 1, 24), expected);
    EXPECT_EQ(corners(0, 25), (Corners{-7, -7, -7})) << "the third row's faces end the writing";
    EXPECT_EQ(corners(0, 0), (Corners{-7, -7, -7})) << "face 0 is never written";
    for (int f = 1; f <= 24; ++f) {
        EXPECT_EQ(store.face(0, f).OnFlag, 1) << f;
        EXPECT_EQ(store.face(0, f).group, 9) << "the group stays " << f;
    }
}

TEST_F(LayeredFaces, TheSeamSwitchClosesTheLastQuadOfEachRow) {
    // The closing quad at point 4 runs on to points 5 and 9, the next point numbers, and not back
    // to points 1 and 5 that begin its two rows.
    WriteLayeredFaces(store, LayerGrid{0, 3, 2, true});
    EXPECT_EQ(corners(0, 7), (Corners{4, 5, 8}));
    EXPECT_EQ(corners(0, 8), (Corners{5, 9, 8}));
}

TEST_F(LayeredFaces, TheDegeneratePairStepCanLieElsewhereInTheRow) {
    LayerGrid grid{0, 3, 2, false};
    // Steps count from 0, so this opens the second step, faces 3 and 4. The last step then closes
    // its quad although the seam switch is off.
    grid.openStep = 1;
    EXPECT_EQ(WriteLayeredFaces(store, grid), 7);
    EXPECT_EQ(
        faces(0, 1, 8),
        (std::vector<Corners>{
            {1, 2, 5}, {2, 6, 5}, kDegenerate, kDegenerate, {3, 4, 7}, {4, 8, 7}, {4, 5, 8}, {5, 9, 8}}));
    grid.openStep = 31;  // beyond the row: every step closes its quad
    // Face 8 is the same in both runs, so without fresh markers its check could pass on what the
    // first run left.
    markFaces(0);
    WriteLayeredFaces(store, grid);
    EXPECT_EQ(corners(0, 3), (Corners{2, 3, 6}));
    EXPECT_EQ(corners(0, 8), (Corners{5, 9, 8}));
}

TEST_F(LayeredFaces, TheLargestGridTheSelectorsAllow) {
    const int count = WriteLayeredFaces(store, LayerGrid{0, 36, 36, false});
    EXPECT_EQ(count, 2589);
    EXPECT_NE(corners(0, 2664), (Corners{-7, -7, -7}));
    EXPECT_EQ(corners(0, 2665), (Corners{-7, -7, -7}));
    int largest = 0;
    for (int f = 1; f <= 2664; ++f)
        for (int c : corners(0, f)) largest = std::max(largest, c);
    // The last step of the last row would reach 1370; it is degenerate.
    EXPECT_EQ(largest, 1369);
}

// The count and the last face written follow different sums: 31 sections and 12 layers return 64 *
// 11 - 1 = 703 but write 64 * 12 = 768 faces.
struct GridCount {
    const char* name;
    int sections, layers;
    int count;
    int lastFaceWritten;
};
std::ostream& operator<<(std::ostream& os, const GridCount& c) { return os << c.name; }

class LayeredCounts : public LayeredFaces, public ::testing::WithParamInterface<GridCount> {};

TEST_P(LayeredCounts, CountAndFacesWritten) {
    const GridCount& c = GetParam();
    EXPECT_EQ(WriteLayeredFaces(store, LayerGrid{0, c.sections, c.layers, false}), c.count);
    // With no layers the last written face is 0, which still holds the markers, so this check
    // would fail.
    if (c.lastFaceWritten > 0) {
        EXPECT_NE(corners(0, c.lastFaceWritten), (Corners{-7, -7, -7}));
    }
    EXPECT_EQ(corners(0, c.lastFaceWritten + 1), (Corners{-7, -7, -7}));
}

INSTANTIATE_TEST_SUITE_P(
    Grids, LayeredCounts,
    ::testing::Values(GridCount{"revolve default 31 sections 12 layers", 31, 12, 703, 768},
                      // One row closes nothing and no rows write nothing: the count never goes below 0.
                      GridCount{"one layer", 3, 1, 0, 8}, GridCount{"no layers", 3, 0, 0, 0},
                      // Generation stops short of face 7700 and the count is capped there.
                      GridCount{"past the face capacity", 36, 300, 7700, 7698}),
    PrintedName());

TEST_F(LayeredFaces, CornerNumbersAreCappedAtThePointCapacity) {
    // Rows of 20000 points: from step 3000 on the next row's points pass 23000.
    WriteLayeredFaces(store, LayerGrid{0, 19999, 2, false});
    // Face 5999 is the first of step 3000, where 3000 + 20000 is exactly 23000. One step on, 23001
    // is cut back to 23000, and in face 6002 two corners land on that same point.
    EXPECT_EQ(corners(0, 5999), (Corners{3000, 3001, 23000}));
    EXPECT_EQ(corners(0, 6001), (Corners{3001, 3002, 23000}));
    EXPECT_EQ(corners(0, 6002), (Corners{3002, 23000, 23000}));
}

TEST_F(LayeredFaces, ProfileRangeRows) {
    profilesWithPoints(3);
    // Profiles 0 and 1 each start a row of faces and profile 2 just ends the second. Four steps a
    // row give 2 * 2 * 4 = 16 faces, with the last two steps of each row degenerate.
    EXPECT_EQ(WriteProfileRangeFaces(store, ProfileRangeRows{0, 0, 2, false}), 16);
    const std::vector<Corners> expected = {
        {1, 2, 5}, {2, 6, 5},  {2, 3, 6},  {3, 7, 6},   kDegenerate, kDegenerate, kDegenerate, kDegenerate,
        {5, 6, 9}, {6, 10, 9}, {6, 7, 10}, {7, 11, 10}, kDegenerate, kDegenerate, kDegenerate, kDegenerate,
    };
    EXPECT_EQ(faces(0, 1, 16), expected);
    EXPECT_EQ(corners(0, 17), (Corners{-7, -7, -7}));
}

TEST_F(LayeredFaces, ProfileRangeFromALaterProfile) {
    profilesWithPoints(3);
    EXPECT_EQ(WriteProfileRangeFaces(store, ProfileRangeRows{0, 1, 2, false}), 8);
    // Corner numbers count from profile 0 even if the range starts later: profile 1 begins at
    // point 4 + 1 = 5.
    EXPECT_EQ(corners(0, 1), (Corners{5, 6, 9}));
}

TEST_F(LayeredFaces, ProfileRangeRowsAreAsWideAsTheLastProfile) {
    profilesWithPoints(3);
    store.profileHeader(2).PointCount = 5;  // rows of 6 points; profile 0 still takes 4 steps
    EXPECT_EQ(WriteProfileRangeFaces(store, ProfileRangeRows{0, 0, 2, false}), 16);
    EXPECT_EQ(corners(0, 1), (Corners{1, 2, 7}));
    EXPECT_EQ(corners(0, 9), (Corners{5, 6, 11})) << "counters move on by one a step, not by a row";
}

TEST_F(LayeredFaces, ProfileRangeAppendsAfterTheFacesOfThePart) {
    profilesWithPoints(3);
    store.header(0).maxfaces = 20;
    EXPECT_EQ(WriteProfileRangeFaces(store, ProfileRangeRows{0, 0, 1, true}), 28);
    EXPECT_EQ(corners(0, 20), (Corners{-7, -7, -7}));
    EXPECT_EQ(corners(0, 21), (Corners{1, 2, 5}));
}

TEST_F(LayeredFaces, AnEmptyProfileRange) {
    profilesWithPoints(3);
    store.header(0).maxfaces = 20;
    EXPECT_EQ(WriteProfileRangeFaces(store, ProfileRangeRows{0, 2, 2, false}), 0);
    EXPECT_EQ(WriteProfileRangeFaces(store, ProfileRangeRows{0, 3, 1, true}), 20) << "the previous count";
    EXPECT_EQ(corners(0, 1), (Corners{-7, -7, -7}));
}

TEST_F(LayeredFaces, RowFacesJoinConsecutiveRowsWithoutClosingThem) {
    // Three rows of three points; a tenth point starts a row that is not whole and gets no face.
    EXPECT_EQ(WriteRowFaces(store, 0, 10, 3), 8);
    const std::vector<Corners> expected = {
        {1, 2, 4}, {2, 5, 4}, {2, 3, 5}, {3, 6, 5}, {4, 5, 7}, {5, 8, 7}, {5, 6, 8}, {6, 9, 8},
    };
    EXPECT_EQ(faces(0, 1, 8), expected);
    EXPECT_EQ(corners(0, 9), (Corners{-7, -7, -7}));
    EXPECT_EQ(corners(0, 0), (Corners{-7, -7, -7}));
    for (int f = 1; f <= 8; ++f) {
        EXPECT_EQ(store.face(0, f).OnFlag, 1) << f;
        EXPECT_EQ(store.face(0, f).group, 9) << "the group stays " << f;
    }
}

TEST_F(LayeredFaces, RowFacesNeedTwoRowsOfTwoPoints) {
    struct Case {
        const char* name;
        int points, width;
    };
    for (const Case& c : {Case{"one row", 5, 3}, Case{"one column", 6, 1}, Case{"no width", 6, 0},
                          Case{"no points", 0, 3}, Case{"negative", -4, 2}}) {
        EXPECT_EQ(WriteRowFaces(store, 0, c.points, c.width), 0) << c.name;
        EXPECT_EQ(corners(0, 1), (Corners{-7, -7, -7})) << c.name;
    }
}

TEST_F(LayeredFaces, RowFacesStopBeforeFace7700) {
    markFaces(1);
    // An uncut run would give 119 * 36 * 2 = 8568 faces. Face 7698 ends step 3849, the 33rd step
    // after 106 full rows of 36, so that step starts at point 106 * 37 + 33 = 3955 and its second
    // triangle is (3956, 3993, 3992).
    EXPECT_EQ(WriteRowFaces(store, 1, 37 * 120, 37), 7698);
    EXPECT_EQ(corners(1, 7698), (Corners{3956, 3993, 3992}));
    EXPECT_EQ(corners(1, 7699), (Corners{-7, -7, -7})) << "never reached";
}

TEST_F(LayeredFaces, TheStoredCountOpensTheRangeAtFaceZeroUnlessNoFaceWasBuilt) {
    struct Case {
        int count;
        int16_t minfaces, maxfaces;
    };
    // Without faces the range becomes 1 to 0, which is empty for a loop from first to last. A
    // negative count is treated as none, and 9000 is cut to the limit of 7700.
    for (const Case& c : {Case{15, 0, 15}, Case{0, 1, 0}, Case{-3, 1, 0}, Case{9000, 0, 7700}}) {
        store.header(0).minfaces = 5;
        StoreBuiltFaceCount(store, 0, c.count);
        EXPECT_EQ(store.header(0).minfaces, c.minfaces) << c.count;
        EXPECT_EQ(store.header(0).maxfaces, c.maxfaces) << c.count;
    }
}

}  // namespace
}  // namespace vxtest
