// Profiles taken from a layered part's layers, sides and single layers, and the gray-level raise of
// profile points.
#include "profile/PartProfiles.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "model/PartFixture.h"
#include "model/Refresh.h"
#include "profile/ProfileGridPoints.h"
#include "support/CaseNames.h"

using namespace vx;

namespace vxtest {
namespace {

// Part points and profile slots each hold distinct numbers, so a wrong source point, a swapped
// axis or a stray write shows in the values alone. Part 0 supplies the points; expectRun and
// expectUntouched judge the profiles.
struct PartProfilesTest : StoreTest {
    // Part 0's point n lies at (n, 2n, 3n), for every point of the store.
    void SetUp() override {
        StoreTest::SetUp();
        for (int n = 1; n <= MaxPointNumber; ++n) {
            PointRecord& p = store.point(0, n);
            p.X = n;
            p.Y = 2 * n;
            p.Z = 3 * n;
        }
        fillProfiles();
    }
    // Every profile slot holds a point of its own; every profile counts 99 points from point 7.
    void fillProfiles() {
        for (int j = 0; j <= MaxProfileNumber; ++j) {
            FillSlots(store, j);
            // Both numbers differ from what a copy leaves: a profile has 37 slots, so no count
            // reaches 99, and a copy sets the first point to 0.
            store.profileHeader(j).PointCount = 99;
            store.profileHeader(j).FirstPoint = 7;
        }
    }
    static Xyz partPoint(int n) { return {double(n), 2.0 * n, 3.0 * n}; }
    // Profile j holds part points first, first + step, ... in its slots 0..count-1, counts `count`.
    void expectRun(int j, int first, int step, int count) {
        SCOPED_TRACE("profile " + std::to_string(j));
        for (int k = 0; k < count; ++k)
            ASSERT_EQ(At(store, k, j), partPoint(first + k * step)) << "slot " << k;
        // The slot after the run must still hold its fill, which shows that the copy stopped in
        // time. A run of 37 fills slots 0 to 36 and has no slot after it.
        if (count <= MaxProfilePoint) {
            EXPECT_EQ(At(store, count, j), (Xyz{count + 1.0, 100.0 + count, 200.0 + count}));
        }
        EXPECT_EQ(store.profileHeader(j).PointCount, count);
        EXPECT_EQ(store.profileHeader(j).FirstPoint, 0);
    }
    void expectUntouched(int j) {
        SCOPED_TRACE("profile " + std::to_string(j));
        std::vector<Xyz> filled;
        for (int k = 0; k <= MaxProfilePoint; ++k) filled.push_back({k + 1.0, 100.0 + k, 200.0 + k});
        EXPECT_EQ(Slots(store, j), filled);
        EXPECT_EQ(store.profileHeader(j).PointCount, 99);
    }
};

TEST_F(PartProfilesTest, StartUpHeaderGivesTwelveLayerAndTwentyFourSideProfiles) {
    const PartLayerGrid grid{0, 12, 32};  // NumberOfLayers 12, PtsPerLayerMinus1 31
    ProfilesFromPartLayers(store, grid);
    for (int j = 0; j < 12; ++j) expectRun(j, 1 + 32 * j, 1, 32);
    for (int j = 12; j <= 36; ++j) expectUntouched(j);

    // Side s goes to profile 12 + s, which leaves profile 12 free. Sides 25 to 32 would need
    // profiles 37 to 44 and are dropped, so side 24 in profile 36 is the last.
    ProfilesFromPartSides(store, grid, 1, 32);
    expectUntouched(12);
    expectRun(13, 1, 32, 12);
    expectRun(14, 2, 32, 12);
    expectRun(36, 24, 32, 12);
}

TEST_F(PartProfilesTest, FiveLayersOfNineGiveBackRingsAndMeridians) {
    const PartLayerGrid grid{0, 5, 9};
    ProfilesFromPartLayers(store, grid);
    for (int j = 0; j < 5; ++j) expectRun(j, 9 * j + 1, 1, 9);
    expectUntouched(5);

    // Side 1 lands in profile 6 with points 1, 10, 19, 28 and 37: one point of each layer, a
    // layer's length apart.
    ProfilesFromPartSides(store, grid, 1, 9);
    expectUntouched(5);
    expectRun(6, 1, 9, 5);
    expectRun(7, 2, 9, 5);
    expectRun(14, 9, 9, 5);
    expectUntouched(15);
}

// The start point given, 5, counts for the first side only: profile 4 takes points 5, 15 and 25,
// while profile 5 starts at its rank and takes 2, 12 and 22. The step is the last argument, 10,
// not the grid's 4.
TEST_F(PartProfilesTest, FirstSideStartsAtItsOwnPointAndTheOthersAtTheirRank) {
    ProfilesFromPartSides(store, PartLayerGrid{0, 3, 4}, 5, 10);
    expectRun(4, 5, 10, 3);
    expectRun(5, 2, 10, 3);
    expectRun(7, 4, 10, 3);
}

TEST_F(PartProfilesTest, NoLayersWritesNoLayerProfileButEmptiesTheSideProfiles) {
    const PartLayerGrid grid{0, 0, 32};
    ProfilesFromPartLayers(store, grid);
    for (int j = 0; j <= 36; ++j) expectUntouched(j);
    ProfilesFromPartSides(store, grid, 1, 32);
    expectUntouched(0);
    // With no layers the first side profile is 0 + 1. Count and first point are reset although no
    // point is copied, so the old slot contents stay behind a count of 0.
    for (int j = 1; j <= 32; ++j) {
        EXPECT_EQ(store.profileHeader(j).PointCount, 0) << j;
        EXPECT_EQ(store.profileHeader(j).FirstPoint, 0) << j;
        EXPECT_EQ(At(store, 0, j), (Xyz{1, 100, 200})) << "nothing copied into " << j;
    }
    expectUntouched(33);
}

TEST_F(PartProfilesTest, HeaderBeyondTheGridStopsAtItsEdge) {
    const PartLayerGrid grid{0, 40, 50};  // only a loaded file brings such numbers
    ProfilesFromPartLayers(store, grid);
    for (int j = 0; j <= 36; ++j) expectRun(j, 1 + 50 * j, 1, 37);

    fillProfiles();
    ProfilesFromPartSides(store, grid, 1, 50);  // both ends lowered to 36
    // The sides would fill profiles 41 to 90. With both ends at 36 a single pass remains, which
    // writes the first side: points 1, 51 and so on up to 1801.
    expectRun(36, 1, 50, 37);
    expectUntouched(35);

    // Layers so long that the walk leaves the store: the profile counts what it took.
    fillProfiles();
    ProfilesFromPartLayers(store, PartLayerGrid{0, 2, 22990});
    expectRun(1, 22991, 1, 10);
}

TEST_F(PartProfilesTest, NegativeLayerCountsWriteOnlyInsideTheGrid) {
    // The range runs from -3 + 1 to -3 + 5. Profiles -2 and -1 lie outside the grid and must be
    // skipped, while 0 to 2 get a count of 0.
    ProfilesFromPartSides(store, PartLayerGrid{0, -3, 5}, 1, 9);  // profiles -2..2
    expectRun(0, 3, 9, 0);
    expectRun(2, 5, 9, 0);
    expectUntouched(3);
}

TEST_F(PartProfilesTest, GetLayerCopiesTheLayerItNamesAndCountsIt) {
    // Layers count from 0 here: layer 2 of 5 points starts at 2 * 5 + 1 = 11.
    ProfileFromPartLayer(store, 0, 4, 2, 5);
    expectRun(4, 11, 1, 5);
    ProfileFromPartLayer(store, 0, 6, 1, 50);  // longer than a profile: the first 37 points
    expectRun(6, 51, 1, 37);
}

// One colour, red in its lowest byte, and the gray level expected of it. The cases weigh red by a
// third and green by two thirds and leave blue out, so 255 gives 85, 170 and 0.
struct GrayCase {
    std::string name;
    int32_t colour;
    int level;
};
void PrintTo(const GrayCase& c, std::ostream* os) { *os << c.name; }

struct GrayLevels : PartProfilesTest, ::testing::WithParamInterface<GrayCase> {};

TEST_P(GrayLevels, RaiseLowerOrKeepByButton) {
    EXPECT_EQ(ColorToGray(GetParam().colour), GetParam().level);
    const double d = GetParam().level * 0.25;
    // Button 1 raises, 2 lowers and 4 leaves Z alone. White gives d = 63.75, so Z goes from 5 to
    // 68.75, to -58.75, or stays 5. The point is put back before each button.
    for (int button : {1, 2, 4}) {
        SCOPED_TRACE("button " + std::to_string(button));
        Put(store, 3, 0, {10, 20, 5});
        GrayLevelRaise raise;
        raise.first = raise.last = 3;
        raise.factor = 0.25;
        raise.button = button;
        RaiseByGrayLevels(store, raise, [c = GetParam().colour](double, double) { return c; });
        const double expected = button == 1 ? 5 + d : button == 2 ? 5 - d : 5;
        EXPECT_DOUBLE_EQ(At(store, 3, 0)[2], expected);
    }
}

INSTANTIATE_TEST_SUITE_P(Colours, GrayLevels,
                         ::testing::Values(GrayCase{"white", 0xFFFFFF, 255}, GrayCase{"black", 0, 0},
                                           GrayCase{"pure red", 255, 85},
                                           GrayCase{"pure green", 255 << 8, 170},
                                           GrayCase{"pure blue", 255 << 16, 0},
                                           GrayCase{"mid gray", 0x808080, 128},
                                           GrayCase{"outside the picture", -1, 255}),
                         PrintedName());

TEST_F(PartProfilesTest, GrayLevelsAreReadUnderEachPointOfTheRangeOnly) {
    for (int k = 0; k <= 36; ++k) Put(store, k, 2, {double(k), -double(k), 0});
    std::vector<std::pair<double, double>> asked;
    GrayLevelRaise raise;
    raise.profile = 2;
    raise.first = 4;
    raise.last = 6;
    raise.factor = 1;
    raise.panX = 300;
    raise.panY = -400;
    RaiseByGrayLevels(store, raise, [&asked](double column, double row) {
        asked.push_back({column, row});
        return 0x0A0A0A;  // gray level 10
    });
    // The column is X plus its pan, the row is Y plus its pan plus 637: point 4 at (4, -4) asks
    // for (304, 233).
    const std::vector<std::pair<double, double>> expected{
        {304, -400 - 4 + 637}, {305, -400 - 5 + 637}, {306, -400 - 6 + 637}};
    EXPECT_EQ(asked, expected);
    EXPECT_EQ(At(store, 3, 2)[2], 0);
    EXPECT_EQ(At(store, 4, 2)[2], 10);
    EXPECT_EQ(At(store, 6, 2)[2], 10);
    EXPECT_EQ(At(store, 7, 2)[2], 0);

    raise.first = 6;
    raise.last = 4;  // start above end
    asked.clear();
    RaiseByGrayLevels(store, raise, [&asked](double column, double row) {
        asked.push_back({column, row});
        return 0xFFFFFF;
    });
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(At(store, 5, 2)[2], 10);
}

}  // namespace
}  // namespace vxtest
