// The point makers of the Create mesh window.
#include "mesh/MeshPoints.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <vector>

#include "core/Errors.h"
#include "core/Random.h"
#include "model/PartFixture.h"
#include "support/CaseNames.h"

using namespace vx;

namespace vxtest {
namespace {

// The tests below work on part 0.
constexpr int P = 0;

struct CountCase {
    const char* text;
    // Compared only when the text is accepted, so the refused cases can carry 0 here.
    int count;
    bool raised;
    bool refused;
};
void PrintTo(const CountCase& c, std::ostream* os) { *os << "text " << c.text; }

class RandomCount : public ::testing::TestWithParam<CountCase> {};

TEST_P(RandomCount, IsRaisedRoundedOrRefused) {
    const RandomPointCount c = ReadRandomPointCount(GetParam().text);
    EXPECT_EQ(c.refused, GetParam().refused);
    EXPECT_EQ(c.raisedToThree, GetParam().raised);
    if (!c.refused) {
        EXPECT_EQ(c.count, GetParam().count);
    }
}

// Whether a count is raised is decided before rounding, so 2.9 becomes 3 and still reports raised.
// Accepted halves go to the even neighbour: 4.5 gives 4 and 5.5 gives 6. 22997 is the highest
// count accepted here, and 22997.5 is refused, not cut back. Text that is no number ends like a
// number below three.
INSTANTIATE_TEST_SUITE_P(
    Cases, RandomCount,
    ::testing::Values(CountCase{"100", 100, false, false}, CountCase{"2", 3, true, false},
                      CountCase{"2.9", 3, true, false}, CountCase{"-5", 3, true, false},
                      CountCase{"many", 3, true, false}, CountCase{"4.5", 4, false, false},
                      CountCase{"5.5", 6, false, false}, CountCase{"22997", 22997, false, false},
                      CountCase{"22997.5", 0, false, true}, CountCase{"40000", 0, false, true},
                      CountCase{"1E+30", 0, false, true}),
    PrintedName());

struct MeshPoints : StoreTest {};

TEST_F(MeshPoints, RandomPointsRepeatForOneSeedAndStayWholeInTheirRange) {
    // Each call seeds a generator of its own, so the set depends on the seed alone and not on
    // draws left over from an earlier call.
    auto make = [this](double seed) {
        Random rng;
        rng.seed(seed);
        WriteRandomPoints(store, RandomMesh{P, 100, 630, 630, 10}, rng);
        return points(P);
    };
    store.header(P).maxpoints = 100;
    // Point 7 starts deselected so that the check further down can show that writing a point also
    // selects it.
    store.selection(P, 7) = 0;
    const std::vector<XYZ> first = make(12357974);
    EXPECT_EQ(make(12357974), first);
    EXPECT_NE(make(42), first);
    for (const XYZ& p : first) {
        EXPECT_EQ(p.x, std::floor(p.x));
        EXPECT_EQ(p.y, std::floor(p.y));
        EXPECT_TRUE(p.x >= 1 && p.x <= 630 && p.y >= 1 && p.y <= 630) << p;
        EXPECT_EQ(p.z, 10);
    }
    EXPECT_EQ(store.selection(P, 7), 1);
    EXPECT_EQ(at(P, 101), (XYZ{1, 1, 1})) << "nothing behind N";
}

TEST_F(MeshPoints, ProfileRangeCopiesEachProfilesPointsInOrder) {
    for (int j : {4, 5}) {
        store.profileHeader(j).PointCount = 10;
        for (int d = 0; d < 10; ++d) {
            ProfilePoint& p = store.profilePoint(d, j);
            // X carries both indexes, so a misplaced point reveals its source: 409 is place 9 of
            // profile 4.
            p.X = j * 100 + d;
            p.Y = d;
            p.Z = -j;
        }
    }
    store.selection(P, 20) = 0;
    // The copies are packed without a gap: profile 4 fills points 1 to 10, profile 5 fills 11 to
    // 20, and the result is the number copied.
    EXPECT_EQ(CopyProfileRangePoints(store, P, 4, 5), 20);
    EXPECT_EQ(at(P, 1), (XYZ{400, 0, -4}));
    EXPECT_EQ(at(P, 10), (XYZ{409, 9, -4}));
    EXPECT_EQ(at(P, 20), (XYZ{509, 9, -5}));
    EXPECT_EQ(store.selection(P, 20), 1);
    EXPECT_EQ(at(P, 21), (XYZ{1, 1, 1}));

    EXPECT_EQ(CopyProfileRangePoints(store, P, 5, 4), 0) << "min above max";
    EXPECT_EQ(CopyProfileRangePoints(store, P, 0, 3), 0) << "start-up profiles hold no points";
    // A count beyond the grid fails after the points it could copy.
    store.profileHeader(6).PointCount = 40;
    EXPECT_THROW(CopyProfileRangePoints(store, P, 6, 6), CommandError);
}

TEST_F(MeshPoints, SidedShapeRingsThePivotAndEndsWithItsCentre) {
    SidedShape shape{P, 4, 10, 20, 100, 200, 7, 0};
    // With base 0 the four ring points take numbers 1 to 4 and the centre takes 5. The result, 6,
    // is the number after the last point written.
    EXPECT_EQ(WriteSidedShape(store, shape), std::optional<int>(6));
    const std::vector<XYZ> expected{{110, 200, 7}, {100, 220, 7}, {90, 200, 7}, {100, 180, 7}, {100, 200, 7}};
    for (int n = 1; n <= 5; ++n) {
        EXPECT_NEAR(at(P, n).x, expected[n - 1].x, 1e-4) << n;
        EXPECT_NEAR(at(P, n).y, expected[n - 1].y, 1e-4) << n;
        EXPECT_EQ(at(P, n).z, 7);
    }

    // From the counter: points 10..15, the centre the mean of 11..14.
    shape.base = 10;
    store.selection(P, 12) = 0;
    // A base above 0 writes one ring point more, because the closing step is kept: steps 0 to 4
    // take 10 to 14 and the centre takes 15, so the next number is 16.
    EXPECT_EQ(WriteSidedShape(store, shape), std::optional<int>(16));
    EXPECT_NEAR(at(P, 10).x, 110, 1e-4);
    EXPECT_NEAR(at(P, 14).x, 110, 1e-4) << "step 4 comes round to step 0";
    EXPECT_NEAR(at(P, 15).x, (at(P, 11).x + at(P, 12).x + at(P, 13).x + at(P, 14).x) / 4, 1e-9);
    EXPECT_NEAR(at(P, 15).y, 200, 1e-4);
    EXPECT_EQ(store.selection(P, 12), 1);
}

TEST_F(MeshPoints, SidedShapePastTheStoreIsRefusedUnwritten) {
    // Four sides from a base reach up to base + 5. From MaxPointNumber - 4 that is one past the
    // last record, while MaxPointNumber - 5 below ends exactly on it.
    for (int base : {MaxPointNumber - 4, -1}) {
        SCOPED_TRACE(base);
        EXPECT_FALSE(WriteSidedShape(store, SidedShape{P, 4, 10, 10, 0, 0, 7, base}).has_value());
        EXPECT_EQ(at(P, MaxPointNumber - 4), (XYZ{1, 1, 1}));
        EXPECT_EQ(at(P, MaxPointNumber), (XYZ{1, 1, 1}));
    }
    EXPECT_TRUE(WriteSidedShape(store, SidedShape{P, 4, 10, 10, 0, 0, 7, MaxPointNumber - 5}).has_value());
}

TEST_F(MeshPoints, PointWindowSelectsOnlyItsPoints) {
    SelectPointWindow(store, P, 3, 5);
    for (int n : {1, 2, 6, MaxPointNumber}) EXPECT_EQ(store.selection(P, n), 0) << n;
    for (int n : {3, 4, 5}) EXPECT_EQ(store.selection(P, n), 1) << n;
    // The window replaces the earlier selection, so even an empty one clears point 5, which the
    // first call had selected.
    SelectPointWindow(store, P, 9, 5);
    EXPECT_EQ(store.selection(P, 5), 0) << "a start above the end selects nothing";
}

TEST_F(MeshPoints, NegatePointInsideTheStoreOnly) {
    setPoints(P, {{1, 2, 3}, {4, -5, 6}, {7, 8, -9}});
    EXPECT_TRUE(NegatePoint(store, P, 3));
    EXPECT_EQ(at(P, 3), (XYZ{-7, -8, 9}));
    EXPECT_EQ(at(P, 2), (XYZ{4, -5, 6}));
    // A number outside the store is answered with false, not with an exception, so callers must
    // look at the result.
    EXPECT_FALSE(NegatePoint(store, P, MaxPointNumber + 1));
    EXPECT_FALSE(NegatePoint(store, P, -1));
}

TEST_F(MeshPoints, CountedRecordsAreSwitchedOnAndTheRestKeepTheirValues) {
    // Points 3 and 4 are the last counted and the first uncounted for a count of 3. Faces 2 and 3
    // play the same part for a count of 2, which pins both ends of the range.
    for (int n : {3, 4}) {
        store.selection(P, n) = 0;
        store.point(P, n).OnFlag = 0;
    }
    for (int f : {2, 3}) store.face(P, f).OnFlag = 0;
    SwitchOnCounted(store, P, 3, 2);
    EXPECT_EQ(store.selection(P, 3), 1);
    EXPECT_EQ(store.point(P, 3).OnFlag, 1);
    EXPECT_EQ(store.face(P, 2).OnFlag, 1);
    EXPECT_EQ(store.selection(P, 4), 0);
    EXPECT_EQ(store.point(P, 4).OnFlag, 0);
    EXPECT_EQ(store.face(P, 3).OnFlag, 0);
}

}  // namespace
}  // namespace vxtest
