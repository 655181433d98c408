// The lathe: rings from a profile with petals, spiral, corkscrew and the general positioning, the
// layer limits, the window of recomputed rings, the refusals that leave everything as it was, and
// the writing of a sweep into the part and profile.
#include "sweep/Revolve.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <limits>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "core/Numbers.h"
#include "model/PartFixture.h"
#include "support/CaseNames.h"

using namespace vx;
using vxtest::layProfile;
using vxtest::XYZ;

namespace {

// Checks the lathe in its two steps: SweepRevolveRings computes numbered ring points and new
// profile heights without touching the store, and ApplyRevolveSweep then writes that result into a
// part and the profile. Each test gets its own store with the grid defaults, lays a profile,
// changes a few start settings, sweeps, and looks points up by number. With S sections a ring has
// S + 1 points, and point k of ring r has the number r * (S + 1) + k + 1. The parameterized suites
// build on the same fixture.
class Lathe : public ::testing::Test {
protected:
    void SetUp() override { applyProfileGridDefaults(store()); }
    ModelStore& store() { return *store_; }

    void profile(std::initializer_list<XYZ> points, int j = 0) { layProfile(store(), j, points); }

    // The window's start settings for `sections` sections: points 0..S, every layer, the section
    // counter advancing by 1 per point, petals off.
    static RevolveSettings start(int sections) {
        RevolveSettings s;
        s.layerStart = 0;
        s.layerEnd = 36;
        s.pointStart = 0;
        s.pointEnd = sections;
        s.windowStart = 0;
        s.windowEnd = 36;
        s.degreesPerSection = 360.0 / sections;
        s.increment = 1;
        s.petalsX = s.petalsY = 3;
        s.petalMultX = s.petalMultY = 1;
        return s;
    }

    RevolveSweep sweep(const RevolveSettings& s, int j = 0) { return SweepRevolveRings(store(), j, s); }

    static const SweptPoint& at(const RevolveSweep& r, int number) {
        // Searched by number and not by index, because a window leaves rings out: with rings 2..4
        // of 32 points the first element is number 65.
        for (const SweptPoint& p : r.points)
            if (p.number == number) return p;
        // NaN makes the caller's comparisons fail as well, and the static lifetime keeps the
        // returned reference valid after the call.
        static const SweptPoint missing{-1, NAN, NAN, NAN};
        ADD_FAILURE() << "no point " << number;
        return missing;
    }

    static void expectNear(const SweptPoint& p, XYZ want, double tolerance = 1e-3) {
        EXPECT_NEAR(p.X, want.x, tolerance) << "point " << p.number;
        EXPECT_NEAR(p.Y, want.y, tolerance) << "point " << p.number;
        EXPECT_NEAR(p.Z, want.z, tolerance) << "point " << p.number;
    }

private:
    std::unique_ptr<ModelStore> store_ = std::make_unique<ModelStore>();
};

// Three profile points are laid, yet rings come back up to 36: the layer limits set the number of
// rings, not the length of the profile. Ring 1 starts at number 33 and ring 2 at 65.
TEST_F(Lathe, RingsTakeTheProfilesRadiiAndHeights) {
    profile({{10, 0, 0}, {10, 0, 10}, {5, 0, 20}});
    const RevolveSweep r = sweep(start(31));
    ASSERT_FALSE(r.refused);
    // Every ring 0..36 (a layer end of 36 counts as 35), 32 points each.
    EXPECT_EQ(r.points.size(), 37u * 32u);
    EXPECT_EQ(r.layerCount, 36);
    expectNear(at(r, 1), {10, 0, 0});
    expectNear(at(r, 9), {-0.506, 9.987, 0});  // section 8, about 92.9 degrees
    expectNear(at(r, 33), {10, 0, 10});
    expectNear(at(r, 65), {5, 0, 20});
    // The ring closes on itself only nearly: the degree factor is not the full value of pi/180.
    expectNear(at(r, 32), {10, 0, 0});
    EXPECT_NE(at(r, 32).Y, at(r, 1).Y);
    EXPECT_TRUE(r.heights.empty());
}

struct RadiusCase {
    double x;
    int yRadius;
};
void PrintTo(const RadiusCase& c, std::ostream* os) { *os << "x " << c.x; }

class YRadius : public Lathe, public ::testing::WithParamInterface<RadiusCase> {};

// The x radius is the profile X itself, the y radius that value rounded to a whole number. Point 1
// at 0 degrees shows the first, as the cosine is 1, and point 2 at 90 degrees the second.
TEST_P(YRadius, IsTheProfileXRoundedHalfToEven) {
    profile({{GetParam().x, 0, 0}});
    RevolveSettings s = start(4);  // sections at 0 and 90 degrees first
    const RevolveSweep r = sweep(s);
    ASSERT_FALSE(r.refused);
    EXPECT_DOUBLE_EQ(at(r, 1).X, GetParam().x) << "the x radius keeps the fraction";
    EXPECT_DOUBLE_EQ(at(r, 2).Y, GetParam().yRadius * std::sin(90 * DegToRad));
}

// Two halves are needed: rounding halves up would turn 10.5 into 11, and cutting off the fraction
// would turn 11.5 into 11.
INSTANTIATE_TEST_SUITE_P(Halves, YRadius,
                         ::testing::Values(RadiusCase{10.5, 10}, RadiusCase{11.5, 12}, RadiusCase{-2.5, -2},
                                           RadiusCase{10.4, 10}),
                         vxtest::PrintedName());

// The x radius is a running sum: each section adds amplitude times the sine of its petal angle to
// what the sections before it left. With amplitude 2 and 3 petals it is 10 at section 0, about
// 11.14 at section 1 and about 13.02 at section 2.
TEST_F(Lathe, XPetalTermsAddUpAlongTheRing) {
    profile({{10, 0, 0}});
    RevolveSettings s = start(31);
    s.petalAmp = 2;
    s.petalsX = 3;
    s.petalsY = 0;
    const RevolveSweep r = sweep(s);
    ASSERT_FALSE(r.refused);
    const double d = s.degreesPerSection * DegToRad;
    double rx = 10;
    for (int k = 0; k <= 5; ++k) {
        rx += 2 * std::sin(k * s.degreesPerSection * DegToRad * 3);
        EXPECT_NEAR(at(r, k + 1).X, std::cos(k * d) * rx, 1e-9) << "section " << k;
    }
    // Not a plain modulation of the radius.
    EXPECT_GT(std::fabs(at(r, 3).X - std::cos(2 * d) * (10 + 2 * std::sin(6 * d))), 0.5);
    EXPECT_NEAR(at(r, 3).Y, 10 * std::sin(2 * d), 1e-9) << "petals y 0 leave the y radius";
}

TEST_F(Lathe, ZeroPetalAmpOrMultiplierSwitchesTheXPetalsOff) {
    profile({{10, 0, 0}});
    for (const auto& off : std::vector<std::function<void(RevolveSettings&)>>{
             [](RevolveSettings& s) { s.petalAmp = 0; }, [](RevolveSettings& s) { s.petalMultX = 0; }}) {
        RevolveSettings s = start(31);
        s.petalAmp = 2;
        s.petalsY = 0;
        // The change has to come after the amplitude is set to 2, or that assignment would undo
        // the first case.
        off(s);
        const RevolveSweep r = sweep(s);
        for (int k = 0; k <= 31; ++k)
            EXPECT_NEAR(at(r, k + 1).X, 10 * std::cos(k * s.degreesPerSection * DegToRad), 1e-9);
    }
}

// Point k of a ring moves by 0.5 * k in both x and y and rises by 2 * k, and k starts again at 0
// in the next ring. Ring 1 with k 7 is point 40, at height 10 + 14 = 24.
TEST_F(Lathe, SpiralShiftsSidewaysAndCorkscrewLiftsEachRingFromZero) {
    profile({{10, 0, 0}, {10, 0, 10}});
    RevolveSettings s = start(31);
    s.spiralScale = 0.5;
    s.corkscrewScale = 2;
    const RevolveSweep r = sweep(s);
    ASSERT_FALSE(r.refused);
    const double d = s.degreesPerSection * DegToRad;
    for (int ring : {0, 1})
        for (int k : {0, 1, 7, 31}) {
            SCOPED_TRACE(ring);
            expectNear(at(r, ring * 32 + k + 1),
                       {10 * std::cos(k * d) + 0.5 * k, 10 * std::sin(k * d) + 0.5 * k, ring * 10.0 + 2 * k},
                       1e-9);
        }
}

// The angle uses the whole part of the counter. After 30 steps it stands at 30.969, still section
// 30; one step later it is 32.0013, so section 31 is passed over and the ring ends at section 32,
// beyond the full turn.
TEST_F(Lathe, ACounterStepAboveOneSkipsAWholeSection) {
    // "Sections out of (" 31 of 31: the counter grows by 1.0323 a point.
    profile({{10, 0, 0}});
    RevolveSettings s = start(31);
    s.increment = 1.0323;
    const RevolveSweep r = sweep(s);
    ASSERT_FALSE(r.refused);
    std::vector<int> whole;
    for (int k = 0; k <= 30; ++k) whole.push_back(k);
    whole.push_back(32);
    for (int k = 0; k <= 31; ++k) {
        const double b = whole[k] * s.degreesPerSection * DegToRad;
        expectNear(at(r, k + 1), {10 * std::cos(b), 10 * std::sin(b), 0}, 1e-9);
    }
    EXPECT_NEAR(whole[31] * s.degreesPerSection, 371.6, 0.05);
}

struct GeneralCase {
    std::string name;
    std::function<void(ProfileHeader&)> general;
    XYZ pivot;
    double height;  // of the profile point
    XYZ first;      // the ring point at 0 degrees
    XYZ quarter;    // and at 90 degrees
};
void PrintTo(const GeneralCase& c, std::ostream* os) { *os << c.name; }

class GeneralPositioning : public Lathe, public ::testing::WithParamInterface<GeneralCase> {};

// Radius 1 lets the two points enter the positioning as (1, 0, height) and (0, 1, height). The
// pivot comes from the settings; the angles, moves and multipliers come from the profile header.
TEST_P(GeneralPositioning, PlacesEveryRingPoint) {
    const GeneralCase& c = GetParam();
    profile({{1, 0, c.height}});
    // Calling an empty std::function throws, so the cases that keep the default header must skip
    // the call.
    if (c.general) c.general(store().profileHeader(0));
    RevolveSettings s = start(4);
    s.pivotX = c.pivot.x;
    s.pivotY = c.pivot.y;
    s.pivotZ = c.pivot.z;
    const RevolveSweep r = sweep(s);
    ASSERT_FALSE(r.refused);
    expectNear(at(r, 1), c.first);
    expectNear(at(r, 2), c.quarter);
}

// The signs differ from field to field and are pinned here. Angle z 90 takes (x, y) from (1, 0) to
// (0, -1), whereas angle x 90 takes (y, z) from (0, 5) to (-5, 0). The pivot is added to x and y,
// but twice its z is taken off the height: 5 - 60 = -55.
INSTANTIATE_TEST_SUITE_P(
    Settings, GeneralPositioning,
    ::testing::Values(
        GeneralCase{"defaults are the identity", nullptr, {0, 0, 0}, 5, {1, 0, 5}, {0, 1, 5}},
        GeneralCase{"angle z 90 turns and mirrors",
                    [](ProfileHeader& h) { h.GeneralAngleZ = 90; },
                    {0, 0, 0},
                    0,
                    {0, -1, 0},
                    {1, 0, 0}},
        GeneralCase{"pivot z 30 lowers z by 60", nullptr, {0, 0, 30}, 5, {1, 0, -55}, {0, 1, -55}},
        GeneralCase{"pivot x and y carry the ring", nullptr, {4, 6, 0}, 0, {5, 6, 0}, {4, 7, 0}},
        GeneralCase{"moves add, z subtracted",
                    [](ProfileHeader& h) {
                        h.GeneralMoveX = 2;
                        h.GeneralMoveY = 3;
                        h.GeneralMoveZ = 4;
                    },
                    {0, 0, 0},
                    0,
                    {3, 3, -4},
                    {2, 4, -4}},
        GeneralCase{"multipliers scale",
                    [](ProfileHeader& h) {
                        h.GeneralMultX = 2;
                        h.GeneralMultY = 3;
                        h.GeneralMultZ = 4;
                    },
                    {0, 0, 0},
                    5,
                    {2, 0, 20},
                    {0, 3, 20}},
        GeneralCase{"angle x 90 about the pivot",
                    [](ProfileHeader& h) { h.GeneralAngleX = 90; },
                    {0, 0, 0},
                    5,
                    {1, -5, 0},
                    {0, -5, 1}}),
    vxtest::PrintedName());

struct LayerEndCase {
    double layerEnd;
    int lastRing;
    int layerCount;
};
void PrintTo(const LayerEndCase& c, std::ostream* os) { *os << "layer end " << c.layerEnd; }

class LayerEnd : public Lathe, public ::testing::WithParamInterface<LayerEndCase> {};

// A layer end of 10 sweeps rings 0..11, which is 12 * 32 = 384 points, while 62 stops at ring 36.
// The layer count follows the setting without that limit: 62 stays 62, and 34.5 counts as 34
// although ring 35 is the last.
TEST_P(LayerEnd, SweepsOneRingPastItUpToRing36AndCountsItAsGiven) {
    for (int k = 0; k < 36; ++k) store().profilePoint(k, 0).X = 10.0 + k;
    store().profileHeader(0).PointCount = 36;
    RevolveSettings s = start(31);
    s.layerEnd = GetParam().layerEnd;
    const RevolveSweep r = sweep(s);
    ASSERT_FALSE(r.refused);
    EXPECT_EQ(r.points.back().number, (GetParam().lastRing + 1) * 32);
    EXPECT_EQ(r.points.size(), static_cast<size_t>((GetParam().lastRing + 1) * 32));
    EXPECT_EQ(r.layerCount, GetParam().layerCount);
}

INSTANTIATE_TEST_SUITE_P(Limits, LayerEnd,
                         ::testing::Values(LayerEndCase{10, 11, 10}, LayerEndCase{35, 36, 35},
                                           LayerEndCase{36, 36, 36}, LayerEndCase{62, 36, 62},
                                           LayerEndCase{34.5, 35, 34}),
                         vxtest::PrintedName());

// The layer limits still cover all the rings; the window picks which of them give points, both
// ends included. Rings 2 to 4 carry the numbers 65 to 160.
TEST_F(Lathe, OnlyRingsInsideTheLayerWindowGetPoints) {
    profile({{10, 0, 0}, {11, 0, 1}, {12, 0, 2}, {13, 0, 3}, {14, 0, 4}, {15, 0, 5}});
    RevolveSettings s = start(31);
    s.windowStart = 2;
    s.windowEnd = 4;
    s.corkscrewScale = 1;
    const RevolveSweep r = sweep(s);
    ASSERT_FALSE(r.refused);
    ASSERT_EQ(r.points.size(), 3u * 32u);
    EXPECT_EQ(r.points.front().number, 2 * 32 + 1);
    EXPECT_EQ(r.points.back().number, 5 * 32);
    // Numbering and the corkscrew run on through the rings left out.
    expectNear(at(r, 2 * 32 + 1), {12, 0, 2});
    // Point 130 is section 1 of ring 4: profile height 4 plus one corkscrew step of 1 gives 5.
    expectNear(at(r, 4 * 32 + 2), {14 * std::cos(s.degreesPerSection * DegToRad),
                                   14 * std::sin(s.degreesPerSection * DegToRad), 5});
}

// Amount times ring replaces the profile's own height of 7, and the ring points are built on the
// new height. Section 3 of ring 2 lies at 10 + 2 * 3 = 16, while the height returned for profile
// point 2 stays 10.
TEST_F(Lathe, RegularZSpacingSetsEachSweptRingsHeightWithoutTheCorkscrew) {
    profile({{10, 0, 7}, {10, 0, 7}, {10, 0, 7}});
    RevolveSettings s = start(31);
    s.layerEnd = 2;  // rings 0..3
    s.regularZ = true;
    s.regularZAmount = 5;
    s.corkscrewScale = 2;
    const RevolveSweep r = sweep(s);
    ASSERT_FALSE(r.refused);
    ASSERT_EQ(r.heights.size(), 4u);
    for (int L = 0; L <= 3; ++L) {
        EXPECT_EQ(r.heights[L].point, L);
        EXPECT_EQ(r.heights[L].Z, 5.0 * L);
        EXPECT_NEAR(at(r, L * 32 + 1).Z, 5.0 * L, 1e-12);
        EXPECT_NEAR(at(r, L * 32 + 4).Z, 5.0 * L + 6, 1e-12) << "the ring adds the corkscrew once";
    }
    EXPECT_EQ(store().profilePoint(1, 0).Z, 7) << "the sweep writes nothing";
}

struct RefusalCase {
    std::string name;
    std::function<void(ModelStore&, RevolveSettings&)> setUp;
};
void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

class Refusal : public Lathe, public ::testing::WithParamInterface<RefusalCase> {};

// Each case spoils one thing in a setup that otherwise sweeps. The refusal covers the whole sweep,
// so no partial rings or heights are handed over.
TEST_P(Refusal, GivesNothingToWrite) {
    profile({{10, 0, 0}, {10, 0, 10}, {5, 0, 20}});
    RevolveSettings s = start(31);
    // With the spacing on, a sweep that went through would return heights, which gives the check
    // for empty heights its meaning.
    s.regularZ = true;
    s.regularZAmount = 3;
    GetParam().setUp(store(), s);
    const RevolveSweep r = sweep(s);
    EXPECT_TRUE(r.refused);
    EXPECT_TRUE(r.points.empty());
    EXPECT_TRUE(r.heights.empty());
}

// A rounded radius has to fit a signed 16-bit integer, at most 32767, which 40000 does not. The
// multiplier of 1e308 takes a radius of 10 past the largest double, so the coordinate becomes
// infinite.
INSTANTIATE_TEST_SUITE_P(
    Overflows, Refusal,
    ::testing::Values(
        RefusalCase{"y radius beyond 16 bits",
                    [](ModelStore&, RevolveSettings& s) {
                        s.petalAmp = 1e6;
                        s.petalsY = 1;
                    }},
        RefusalCase{"profile x beyond 16 bits when rounded",
                    [](ModelStore& m, RevolveSettings&) { m.profilePoint(2, 0).X = 40000; }},
        RefusalCase{"profile x beyond 16 bits in a ring outside the window",
                    [](ModelStore& m, RevolveSettings& s) {
                        // Ring 30 would give no points with the window ending at 3, yet its radius
                        // still refuses the sweep.
                        m.profilePoint(30, 0).X = -40000;
                        s.windowEnd = 3;
                    }},
        RefusalCase{"coordinate not finite",
                    [](ModelStore& m, RevolveSettings&) { m.profileHeader(0).GeneralMultX = 1e308; }},
        RefusalCase{"not a number from the counter",
                    [](ModelStore&, RevolveSettings& s) {
                        s.degreesPerSection = std::numeric_limits<double>::infinity();
                    }},
        RefusalCase{"layer below the profile grid",
                    [](ModelStore&, RevolveSettings& s) { s.layerStart = -1; }},
        RefusalCase{"layer end beyond 16 bits", [](ModelStore&, RevolveSettings& s) { s.layerEnd = 1e9; }},
        RefusalCase{"point beyond the part store",
                    [](ModelStore&, RevolveSettings& s) { s.pointEnd = 30000; }}),
    vxtest::PrintedName());

// Three sections and layer end 0 give rings 0 and 1 of four points each, numbers 1..8. Marks are
// put into the store between the sweep and the writing, to tell overwritten fields from those left
// alone.
TEST_F(Lathe, ApplyingASweepWritesThePointsHeightsAndHeader) {
    profile({{10, 0, 7}, {10, 0, 7}});
    RevolveSettings s = start(3);
    s.layerEnd = 0;  // rings 0 and 1
    s.regularZ = true;
    s.regularZAmount = 4;
    const RevolveSweep r = sweep(s);
    ASSERT_FALSE(r.refused);
    store().selection(1, 0) = 1;
    store().selection(1, 3) = 0;
    store().point(1, 9).X = 99;
    store().profilePoint(2, 0).Z = 7;
    store().header(1).LayerCount = 5;
    store().header(0).PtsPerLayerMinus1 = 31;
    ApplyRevolveSweep(store(), 1, 0, 3, r);
    const PartHeader& h = store().header(1);
    EXPECT_EQ(h.PtsPerLayerMinus1, 3);
    EXPECT_EQ(h.LayerCount, 0);
    EXPECT_EQ(store().selection(1, 0), 0);
    EXPECT_EQ(store().selection(1, 3), 0) << "the selection of the points stays";
    // Point 5 opens ring 1: radius 10 at angle 0, on the regular height 4.
    EXPECT_DOUBLE_EQ(store().point(1, 5).X, 10);
    EXPECT_DOUBLE_EQ(store().point(1, 5).Z, 4);
    EXPECT_EQ(store().point(1, 9).X, 99) << "beyond the rings swept";
    EXPECT_EQ(store().profilePoint(1, 0).Z, 4);
    EXPECT_EQ(store().profilePoint(0, 0).Z, 0);
    EXPECT_EQ(store().profilePoint(2, 0).Z, 7) << "a profile point beyond the rings swept";
    EXPECT_EQ(store().header(0).PtsPerLayerMinus1, 31) << "only the given part";

    // A refused sweep made by hand: if the flag were ignored, the header of part 0 would read 30
    // and 9 afterwards.
    RevolveSweep refused;
    refused.refused = true;
    refused.layerCount = 9;
    ApplyRevolveSweep(store(), 0, 0, 30, refused);
    EXPECT_EQ(store().header(0).PtsPerLayerMinus1, 31);
    EXPECT_EQ(store().header(0).LayerCount, 0);
}

// The result is (sections + 1) * (layer limit + 1), so 32 * 4 = 128 and 37 * 37 = 1369. The extra
// ring that SweepRevolveRings takes past its layer end is not counted.
TEST(RevolvedPointCount, IsTheRingsOfTheLayerLimit) {
    EXPECT_EQ(RevolvedPointCount(31, 3), 128);
    EXPECT_EQ(RevolvedPointCount(31, 0), 32);
    EXPECT_EQ(RevolvedPointCount(36, 36), 1369);
}

// The limit works from above only: 50 and 12 come down to 10, while -3 and 0 stay. The two
// opposite corners show that both grid indices run to their ends.
TEST(ClampProfileHeights, LowersEveryHigherPointOfEveryProfile) {
    auto store = std::make_unique<ModelStore>();
    store->profilePoint(0, 0).Z = 50;
    store->profilePoint(36, 36).Z = 12;
    store->profilePoint(5, 7).Z = -3;
    ClampProfileHeights(*store, 10);
    EXPECT_EQ(store->profilePoint(0, 0).Z, 10);
    EXPECT_EQ(store->profilePoint(36, 36).Z, 10);
    EXPECT_EQ(store->profilePoint(5, 7).Z, -3);
    EXPECT_EQ(store->profilePoint(1, 1).Z, 0);
}

}  // namespace
