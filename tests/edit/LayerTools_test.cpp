// The layer tools of Precise Edit: layer ranges as point ranges, joined layer ends, the hidden range
// steppers, the sweep of layers along a profile and the procedures on the profile grid.
#include "edit/LayerTools.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <ostream>
#include <string>

#include "core/Numbers.h"
#include "support/CaseNames.h"

using namespace vx;

namespace {

// One row of layer arithmetic: a layer range, the points in a layer, and the first and last point
// number the range must become. The range is empty where last falls below first.
struct LayerCase {
    std::string name;
    long start, end, perLayer;
    long first, last;
};
void PrintTo(const LayerCase& c, std::ostream* os) { *os << c.name; }

class LayerRanges : public ::testing::TestWithParam<LayerCase> {};

TEST_P(LayerRanges, BecomePointRanges) {
    const LayerCase& c = GetParam();
    // The first point is start * perLayer + 1 and the last is end * perLayer: 2 to 3 of 32 gives
    // 65 to 96. Equal bounds are therefore empty, as 36 to 36 gives 1153 to 1152.
    EXPECT_EQ(LayerRangeFirstPoint(c.start, c.perLayer), c.first);
    EXPECT_EQ(LayerRangeLastPoint(c.end, c.perLayer), c.last);
}

// The last row needs more than 16 bits: 119 * 300 = 35700 exceeds 32767.
INSTANTIATE_TEST_SUITE_P(Arithmetic, LayerRanges,
                         ::testing::Values(LayerCase{"layers_2_to_3_of_32", 2, 3, 32, 65, 96},
                                           LayerCase{"first_layer", 0, 1, 32, 1, 32},
                                           LayerCase{"end_before_start_is_empty", 3, 2, 10, 31, 20},
                                           LayerCase{"layer_36_of_32", 36, 36, 32, 1153, 1152},
                                           LayerCase{"beyond_a_16_bit_value", 36, 119, 300, 10801, 35700}),
                         vxtest::PrintedName());

TEST(RangeSteppers, StayBetweenOneAndTheMaximum) {
    struct Case {
        int value, largeChange, max, direction, expected;
    };
    // The stepped value is held in the range: 20 - 36 = -16 becomes 1 and 480 + 36 = 516 becomes
    // 500. With a maximum of 0 the upper bound wins over the lower bound of 1.
    for (const Case c : {Case{100, 36, 500, -1, 64}, Case{20, 36, 500, -1, 1}, Case{480, 36, 500, +1, 500},
                         Case{100, 36, 500, +1, 136}, Case{0, 36, 0, +1, 0}}) {
        EXPECT_EQ(StepRangeValue(c.value, c.largeChange, c.max, c.direction), c.expected)
            << c.value << " " << c.direction;
    }
}

struct Store : ::testing::Test {
    // Tests below count on records they do not set lying at 0, such as the profile points of the
    // second sweep.
    std::unique_ptr<ModelStore> store = std::make_unique<ModelStore>();
};

// n is the number of points in a layer; lastTouched is the end of the last layer that the join
// reaches.
struct JoinCase {
    std::string name;
    int n;
    JoinDirection direction;
    int from, to;  // one copy the join makes
    int lastTouched;
};
void PrintTo(const JoinCase& c, std::ostream* os) { *os << c.name; }

// Store already derives from testing::Test, so the parameter comes through WithParamInterface;
// TestWithParam would add a second Test base.
struct Joins : Store, ::testing::WithParamInterface<JoinCase> {};

TEST_P(Joins, CopyOnlyTheCoordinatesOfEachLayersEnd) {
    const JoinCase& c = GetParam();
    // The coordinates carry the point's own number, so a value read back later names the point it
    // was copied from.
    for (int n = 0; n <= MaxPointNumber; ++n) {
        PointRecord& p = store->point(1, n);
        p.X = n;
        p.Y = 2 * n;
        p.Z = 3 * n;
        p.OnFlag = 1;
        p.U = n;
    }
    // The source alone is off. Copying the whole record would carry this 0, and the source's U, to
    // the target.
    store->point(1, c.from).OnFlag = 0;
    JoinLayerEnds(*store, 1, c.n, c.direction);
    const PointRecord& to = store->point(1, c.to);
    EXPECT_EQ(to.X, c.from);
    EXPECT_EQ(to.Y, 2 * c.from);
    EXPECT_EQ(to.Z, 3 * c.from);
    EXPECT_EQ(to.OnFlag, 1) << "flags stay";
    EXPECT_EQ(to.U, c.to) << "texture coordinates stay";
    // Nothing past the last layer the join reaches changes.
    const int next = c.lastTouched + 1;
    EXPECT_EQ(store->point(1, next).X, next);
    // One more layer joined last from first would write n points further on. With layers of 700
    // that is 23100, past the last record, so the read is skipped.
    if (c.lastTouched + c.n <= MaxPointNumber) {
        EXPECT_EQ(store->point(1, c.lastTouched + c.n).X, c.lastTouched + c.n);
    }
}

// Layers of 32 reach point 1152 after 36 layers; the last of them runs from 35 * 32 + 1 = 1121 to
// 1152.
INSTANTIATE_TEST_SUITE_P(
    Directions, Joins,
    ::testing::Values(
        JoinCase{"last_from_first", 32, JoinDirection::LastFromFirst, 1, 32, 1152},
        JoinCase{"last_from_first_of_layer_36", 32, JoinDirection::LastFromFirst, 1121, 1152, 1152},
        JoinCase{"first_from_last", 32, JoinDirection::FirstFromLast, 32, 1, 1152},
        JoinCase{"first_from_last_of_layer_2", 32, JoinDirection::FirstFromLast, 64, 33, 1152},
        // Layers of 700 points: layer 33 would end past the store, so the join stops at 32.
        JoinCase{"long_layers_stop_at_the_store", 700, JoinDirection::LastFromFirst, 21701, 22400, 22400}),
    vxtest::PrintedName());

TEST_F(Store, SweepPutsEachLayerOnItsProfilePointTurnedAlongThePath) {
    // Profile 4: (0, 0, 0) -> (10, 0, 10) -> (20, 0, 10); layers of 2 points.
    const double path[3][3] = {{0, 0, 0}, {10, 0, 10}, {20, 0, 10}};
    for (int k = 0; k < 3; ++k) {
        ProfilePoint& q = store->profilePoint(k, 4);
        q.X = path[k][0];
        q.Y = path[k][1];
        q.Z = path[k][2];
    }
    // Both layers start away from the profile, with their second point one unit along x from the
    // first. The sweep keeps that offset while it shifts the first point onto the profile.
    const double layers[4][3] = {{5, 5, 5}, {6, 5, 5}, {1, 2, 3}, {2, 2, 3}};
    for (int n = 1; n <= 4; ++n) {
        PointRecord& p = store->point(0, n);
        p.X = layers[n - 1][0];
        p.Y = layers[n - 1][1];
        p.Z = layers[n - 1][2];
    }
    SweepLayersAlongProfile(*store, 0, 4, 0, 1, 2);

    // Layer 0 lands on profile point 0 unturned.
    EXPECT_EQ(store->point(0, 1).X, 0);
    EXPECT_EQ(store->point(0, 1).Z, 0);
    EXPECT_EQ(store->point(0, 2).X, 1);
    // Layer 1 lands on profile point 1, turned by the direction of the segment before it:
    // atan(-10 / -10) in the program's degrees, rounded to 2 decimals (45.01).
    const double t = RoundHalfEven(std::atan(1.0) * RadToDeg, 2);
    // An exact conversion would give 45. The assertion pins the program's factor before the
    // expectations below rest on t.
    ASSERT_DOUBLE_EQ(t, 45.01);
    EXPECT_DOUBLE_EQ(store->point(0, 3).X, 10);
    EXPECT_DOUBLE_EQ(store->point(0, 3).Y, 0);
    EXPECT_DOUBLE_EQ(store->point(0, 3).Z, 10);
    // Its second point lies one unit along x from the first before the turn.
    EXPECT_DOUBLE_EQ(store->point(0, 4).X, 10 + std::cos(t * DegToRad));
    // A positive angle turns +x towards -z, the same sense as a left-button Turn of selected
    // points.
    EXPECT_DOUBLE_EQ(store->point(0, 4).Z, 10 - std::sin(t * DegToRad));
    EXPECT_DOUBLE_EQ(store->point(0, 4).Y, 0);
}

TEST_F(Store, SweepStopsAtTheLastProfilePointButOne) {
    for (int n = 1; n <= 40; ++n) store->point(0, n).X = 1;
    // The end of 60 is cut to 35. Points are counted from 1 at the starting layer, not from the
    // layer's own place in the part.
    SweepLayersAlongProfile(*store, 0, 0, 33, 60, 1);
    // Layers 33, 34 and 35 take points 1, 2 and 3 onto profile points 33..35 (all at the origin).
    for (int n = 1; n <= 3; ++n) EXPECT_EQ(store->point(0, n).X, 0) << n;
    EXPECT_EQ(store->point(0, 4).X, 1);
}

// ---- Procedures on the profile grid

struct ProfileRecords : Store {
    void SetUp() override {
        for (int j = 0; j <= 3; ++j)
            for (int i = 0; i <= 36; ++i) store->selection(j, i) = 1;
        // One record lies off the origin at (3, 4, 12), which gives whole distances: 5 over x and
        // y, 13 over all three.
        ProfilePoint& p = store->profilePoint(1, 5);
        p.X = 3;
        p.Y = 4;
        p.Z = 12;
    }
};

TEST_F(ProfileRecords, MoveStopsAtTheFirstLayerOutsideTheSlots) {
    // A false result does not mean nothing was done: layers 2 and 3 are moved before layer 4 ends
    // the walk.
    EXPECT_FALSE(MoveProfileRecords(*store, 2, 2, 5, 0, 1, 1.5));
    EXPECT_EQ(store->profilePoint(2, 0).Z, 1.5);
    EXPECT_EQ(store->profilePoint(3, 1).Z, 1.5);
    EXPECT_EQ(store->profilePoint(4, 0).Z, 0) << "layer 4 stands for no part slot";
    EXPECT_TRUE(MoveProfileRecords(*store, 0, 1, 1, 5, 5, -2));
    EXPECT_EQ(store->profilePoint(1, 5).X, 1);
    // The same holds along the profile: point 36 is still moved, then 37 ends the walk.
    EXPECT_FALSE(MoveProfileRecords(*store, 1, 0, 0, 35, 40, 1));
    EXPECT_EQ(store->profilePoint(0, 36).Y, 1);
}

TEST_F(ProfileRecords, ShiftGrowsByTheDistanceFromThePivot) {
    struct Case {
        const char* name;
        int axis, button;
        double divisor;
        bool done;
        double x, y, z;
    };
    // The distance over the divisor ends as a whole number: 5 / 2 = 2.5 shifts z by 3, and 13 / 7
    // = 1.86 shifts x by 2. The right button subtracts it.
    for (const Case c : {Case{"z_uses_x_and_y", 2, 1, 2, true, 3, 4, 12 + 3},
                         Case{"z_right_button", 2, 2, 2, true, 3, 4, 12 - 3},
                         Case{"x_uses_all_three", 0, 1, 7, true, 3 + 2, 4, 12},
                         Case{"zero_divisor_changes_nothing", 1, 1, 0, false, 3, 4, 12}}) {
        // The cases share one record, so it is put back before each of them.
        ProfilePoint& p = store->profilePoint(1, 5);
        p.X = 3;
        p.Y = 4;
        p.Z = 12;
        EXPECT_EQ(ShiftByPivotDistance(*store, c.axis, 1, 1, 5, 5, 0, 0, 0, c.divisor, c.button), c.done)
            << c.name;
        EXPECT_DOUBLE_EQ(p.X, c.x) << c.name;
        EXPECT_DOUBLE_EQ(p.Y, c.y) << c.name;
        EXPECT_DOUBLE_EQ(p.Z, c.z) << c.name;
    }
}

TEST_F(ProfileRecords, SelectionByLayersStaysInsideTheStore) {
    EXPECT_TRUE(SelectByLayers(*store, 0, 1, 22990, 23000, 2));
    EXPECT_EQ(store->selection(1, 23000), 0);
    EXPECT_FALSE(SelectByLayers(*store, 3, 4, 5, 5, 2));
    EXPECT_EQ(store->selection(3, 5), 0);
    // Button 1 selects. The first call cleared point 23000, so the 1 found there shows that it was
    // written before 23001 ended the walk.
    EXPECT_FALSE(SelectByLayers(*store, 0, 0, 22999, 23001, 1));
    EXPECT_EQ(store->selection(0, 23000), 1);
}

}  // namespace
