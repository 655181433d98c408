// Ring sweeps into the profile grid: where the ring points land, the carried petal radii, the
// section angles held by "Match ends", the section steps, the z step, and where a run ends early
// keeping what it wrote.
#include "sweep/RingProfiles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <ostream>
#include <string>

#include "core/Errors.h"
#include "core/Numbers.h"
#include "support/CaseNames.h"

using namespace vx;

namespace {

// Marks the whole profile grid with 999, runs a ring sweep over it, and reads back which records
// changed and to what. A ring lies across the profiles: the layer is the point index and the
// section is the profile number, so section 4 of layer 2 is point 2 of profile 4. The sweeps write
// straight into the store and report failure by throwing CommandError, so what was written before
// a failure stays and can be checked. Where a second run needs a clean grid, the test calls SetUp
// again to put the marks back.
constexpr double Untouched = 999;

// A grid whose every X, Y and Z holds a mark, so that the records a run writes stand out.
class RingSweep : public ::testing::Test {
protected:
    void SetUp() override {
        for (int k = 0; k <= MaxProfilePoint; ++k)
            for (int j = 0; j <= MaxProfileNumber; ++j) {
                ProfilePoint& r = store().profilePoint(k, j);
                r.X = r.Y = r.Z = Untouched;
            }
    }
    ModelStore& store() { return *store_; }
    const ProfilePoint& rec(int layer, int section) { return store().profilePoint(layer, section); }
    // Looks at X alone, so a record whose Z was set by the regular spacing still counts as not
    // written.
    bool written(int layer, int section) { return rec(layer, section).X != Untouched; }

    // Layers 0..2 (and the extra layer 3), sections 0..4, petals of amplitude 1 on both radii
    // alike, offsets and pivot apart from 0.
    static RingSweepParams small() {
        RingSweepParams p;
        p.layerStart = 0;
        p.layerEnd = 2;
        p.pointStart = 0;
        p.pointEnd = 4;
        // Section 6 thus stands at 90 degrees and section 24 at 360.
        p.degreesPerSection = 15;
        p.petalsX = p.petalsY = 1;
        p.petalAmp = 1;
        p.moveX = 5;
        p.moveY = -3;
        p.pivotX = 2;
        p.pivotY = 7;
        p.pivotZ = 1;
        return p;
    }
    static constexpr double OffsetX = 7, OffsetY = 4;  // Move X + pivot x, Move Y + pivot y

    // Runs a member and tells whether it failed.
    bool failsRunning(const RingSweepParams& p, RingMember m) {
        // A CommandError alone counts as a failed run; another exception passes through and fails
        // the test itself.
        try {
            SweepRingProfiles(store(), p, m);
        } catch (const CommandError&) {
            return true;
        }
        return false;
    }

private:
    std::unique_ptr<ModelStore> store_ = std::make_unique<ModelStore>();
};

struct MemberCase {
    const char* name;
    RingMember member;
};
void PrintTo(const MemberCase& c, std::ostream* os) { *os << c.name; }

// ZSpacingOnly is left out because it lays no ring points.
const MemberCase kRingMembers[] = {
    {"Petal", RingMember::Petal}, {"Growing", RingMember::Growing}, {"XOnly", RingMember::XOnly},
    {"Power", RingMember::Power}, {"Layered", RingMember::Layered},
};

class EveryRing : public RingSweep, public ::testing::WithParamInterface<MemberCase> {};

// With amplitude 0 the five ring members all shrink the ring to the single offset point (7, 4). Z
// keeps its mark because no regular spacing is asked for.
TEST_P(EveryRing, WithPetalAmpZeroLaysEveryPointOnTheOffsetAndKeepsZ) {
    RingSweepParams p = small();
    p.petalAmp = 0;
    ASSERT_FALSE(failsRunning(p, GetParam().member));
    for (int layer = 0; layer <= 3; ++layer)
        for (int section = 0; section <= 4; ++section) {
            SCOPED_TRACE(testing::Message() << "layer " << layer << " section " << section);
            EXPECT_DOUBLE_EQ(rec(layer, section).X, OffsetX);
            EXPECT_DOUBLE_EQ(rec(layer, section).Y, OffsetY);
            EXPECT_EQ(rec(layer, section).Z, Untouched);
        }
    EXPECT_FALSE(written(4, 0)) << "one layer beyond the range, no more";
    EXPECT_FALSE(written(0, 5)) << "the PointRange end is the last section";
}

INSTANTIATE_TEST_SUITE_P(Members, EveryRing, testing::ValuesIn(kRingMembers), vxtest::PrintedName());

// With equal petal terms on both radii the ring point lies along its section angle (or against it).
double directionDegrees(const ProfilePoint& r, double ox, double oy) {
    double a = std::atan2(r.Y - oy, r.X - ox) * 180 / M_PI;
    // The carried radius can be negative, which puts the point opposite its section angle. Adding
    // 180 folds the two together: -135 and 45 both read 45.
    if (a < 0) a += 180;
    // A direction a hair below 0 has just become something like 179.999; this brings it back to
    // about 0, so that a comparison with 0 holds.
    if (a >= 179.99) a -= 180;
    return a;
}

// Section 24 reaches 360 degrees, and sections 25 to 36 would go on to 540; with matchEnds they
// keep the direction of 360. The sines from 90 to 345 degrees add up to about -3.3, so a radius is
// left there to measure a direction from.
TEST_F(RingSweep, MatchEndsHoldsSectionsPast360DegreesAt360) {
    RingSweepParams p = small();
    p.pointStart = 6;  // from 90 degrees, so that the carried radius does not cancel at 360
    p.pointEnd = 36;
    p.layerEnd = 0;
    p.matchEnds = true;
    ASSERT_FALSE(failsRunning(p, RingMember::Petal));
    for (int section = 24; section <= 36; ++section)
        EXPECT_NEAR(directionDegrees(rec(0, section), OffsetX, OffsetY), 0, 1e-3) << "section " << section;
    EXPECT_NEAR(directionDegrees(rec(0, 6), OffsetX, OffsetY), 90, 1e-3);

    p.matchEnds = false;
    SetUp();
    ASSERT_FALSE(failsRunning(p, RingMember::Petal));
    EXPECT_NEAR(directionDegrees(rec(0, 30), OffsetX, OffsetY), 90, 1e-3) << "450 degrees go on round";
    EXPECT_NEAR(directionDegrees(rec(0, 27), OffsetX, OffsetY), 45, 1e-3);
}

TEST_F(RingSweep, SectionStepPicksTheProfilesOfThePointRange) {
    for (int step : {2, 1}) {
        SCOPED_TRACE(step);
        SetUp();
        RingSweepParams p = small();
        p.pointStart = 1;
        p.pointEnd = 5;
        p.sectionStep = step;
        ASSERT_FALSE(failsRunning(p, RingMember::Petal));
        for (int section = 0; section <= 6; ++section) {
            // The step counts from the start of the range, not from 0: start 1 with step 2 picks
            // sections 1, 3 and 5.
            const bool inStep = section >= 1 && section <= 5 && (section - 1) % step == 0;
            for (int layer = 0; layer <= 3; ++layer)
                EXPECT_EQ(written(layer, section), inStep) << "layer " << layer << " section " << section;
        }
    }
}

// The radius is not reset at a new layer. One term is about 25.88, so X is about 25 + 7 = 32 in
// layer 0 and 50 + 7 = 57 in layer 1.
TEST_F(RingSweep, PetalRadiiAreCarriedThroughTheWholeRun) {
    RingSweepParams p = small();
    p.ringScale = 10;  // the ring at its radius
    p.pointStart = 1;
    p.pointEnd = 1;
    p.layerEnd = 0;  // layers 0 and 1, one section each
    ASSERT_FALSE(failsRunning(p, RingMember::Growing));
    // Each visit of section 1 adds 100 sin(15 degrees) to both radii.
    const double b = 15 * DegToRad, term = 100 * std::sin(b);
    EXPECT_NEAR(rec(0, 1).X, std::cos(b) * term + OffsetX, 1e-9);
    EXPECT_NEAR(rec(1, 1).X, std::cos(b) * 2 * term + OffsetX, 1e-9);
    EXPECT_NEAR(rec(1, 1).Y, std::sin(b) * 2 * term + OffsetY, 1e-9);

    SetUp();
    // This run starts from radius 0 again and does not go on from the one before: its second layer
    // holds two terms, not four, and X is about -50 + 7 = -43.
    ASSERT_FALSE(failsRunning(p, RingMember::Petal));
    EXPECT_NEAR(rec(1, 1).X, -std::cos(b) * 2 * term + OffsetX, 1e-9) << "the model ring subtracts";
}

// Amplitude 7 and five y petals would show in Y if this member used them there; Y stays at the
// offset 4 instead.
TEST_F(RingSweep, XOnlyWritesOneYWhateverThePetals) {
    RingSweepParams p = small();
    p.petalAmp = 7;
    p.petalsY = 5;
    ASSERT_FALSE(failsRunning(p, RingMember::XOnly));
    bool xMoved = false;
    for (int layer = 0; layer <= 3; ++layer)
        for (int section = 0; section <= 4; ++section) {
            EXPECT_DOUBLE_EQ(rec(layer, section).Y, OffsetY) << layer << " " << section;
            // One moved point is enough, since section 0 has a sine of 0 and can lie on the
            // offset.
            xMoved |= std::fabs(rec(layer, section).X - OffsetX) > 1;
        }
    EXPECT_TRUE(xMoved);
}

// Section 7 would stand at 105 degrees, but as the end of the range it gets angle 0. Its sine is
// then 0 and Y equals the offset, while the carried radius still moves X.
TEST_F(RingSweep, LayeredPutsThePointRangeEndAtAngleZeroInEveryLayer) {
    RingSweepParams p = small();
    p.pointStart = 1;
    p.pointEnd = 7;
    p.layerEnd = 4;
    ASSERT_FALSE(failsRunning(p, RingMember::Layered));
    for (int layer = 0; layer <= 5; ++layer) {
        EXPECT_DOUBLE_EQ(rec(layer, 7).Y, OffsetY) << "layer " << layer;
        EXPECT_NE(rec(layer, 7).X, OffsetX) << "layer " << layer;
        EXPECT_NE(rec(layer, 3).Y, OffsetY) << "layer " << layer;
    }
}

TEST_F(RingSweep, LayeredAddsALayerTermTakenInDegrees) {
    RingSweepParams p = small();
    p.pointStart = 2;
    p.pointEnd = 3;  // section 2 is not the range end, which lies at angle 0
    p.layerStart = 1;
    p.layerEnd = 0;  // layer 1 only
    p.ringScale = 10;
    ASSERT_FALSE(failsRunning(p, RingMember::Layered));
    const double a = 15;  // layer 1 at 15, not converted to radians
    const double b = 30 * DegToRad;
    // The sine takes 15 as radians and gives about 0.650, so the radius is about 65.0 + 50 =
    // 115.0. Converted from degrees, the layer term would be 25.9 and the radius about 75.9.
    const double r = 100 * std::sin(a) + 100 * std::sin(b);
    EXPECT_NEAR(rec(1, 2).X, std::cos(b) * r + OffsetX, 1e-9);
    EXPECT_NEAR(rec(1, 2).Y, std::sin(b) * r + OffsetY, 1e-9);
}

// The heights go to profiles 0 to sections, here 6, and not just to the point range, which ends at
// 4. The extra layer gets its height too: 3 * 2.5 = 7.5.
TEST_F(RingSweep, RegularZSpacesTheLayersOfEveryProfileUpToTheSections) {
    RingSweepParams p = small();
    p.regularZ = true;
    p.zPerLayer = 2.5;
    p.sections = 6;
    ASSERT_FALSE(failsRunning(p, RingMember::ZSpacingOnly));
    for (int layer = 0; layer <= 3; ++layer)
        for (int profile = 0; profile <= 6; ++profile) {
            EXPECT_EQ(rec(layer, profile).Z, layer * 2.5) << layer << " " << profile;
            EXPECT_EQ(rec(layer, profile).X, Untouched) << "no ring";
        }
    EXPECT_EQ(rec(0, 7).Z, Untouched);
    EXPECT_EQ(rec(4, 0).Z, Untouched);

    // The layered ring spaces the revolve window's own layers, with no extra layer.
    SetUp();
    // For this member the range 0..2 of the ring no longer decides the z step: layers 2 and 3 get
    // 5 and 7.5, and layer 1 keeps its mark.
    p.revolveLayerStart = 2;
    p.revolveLayerEnd = 3;
    ASSERT_FALSE(failsRunning(p, RingMember::Layered));
    EXPECT_EQ(rec(1, 0).Z, Untouched);
    EXPECT_EQ(rec(2, 6).Z, 5);
    EXPECT_EQ(rec(3, 0).Z, 7.5);
    EXPECT_EQ(rec(4, 0).Z, Untouched);

    p.regularZ = false;
    SetUp();
    ASSERT_FALSE(failsRunning(p, RingMember::ZSpacingOnly));
    EXPECT_EQ(rec(0, 0).Z, Untouched) << "without Reg Spa Z nothing changes";
}

// The extra layer after 36 is 37, which the grid does not have. The ring fails there with layer 36
// already filled, and the z step, which comes after the ring, is not reached.
TEST_F(RingSweep, ALayerRangeTo36EndsOnLayer37BeforeTheZStep) {
    RingSweepParams p = small();
    p.layerEnd = 36;
    p.pointEnd = 3;
    p.regularZ = true;
    p.zPerLayer = 1;
    EXPECT_TRUE(failsRunning(p, RingMember::Petal));
    for (int section = 0; section <= 3; ++section) EXPECT_TRUE(written(36, section));
    EXPECT_EQ(rec(5, 0).Z, Untouched) << "the z step did not run";
}

// Sections form the inner loop: the run fills 30 to 36 of layer 0, fails at 37, and does not get
// to layer 1.
TEST_F(RingSweep, APointRangeEndOf60EndsAtSection37OfTheFirstLayer) {
    RingSweepParams p = small();
    p.pointStart = 30;
    p.pointEnd = 60;
    EXPECT_TRUE(failsRunning(p, RingMember::Petal));
    for (int section = 30; section <= 36; ++section) EXPECT_TRUE(written(0, section)) << section;
    EXPECT_FALSE(written(1, 30));
}

struct PowerCase {
    const char* name;
    int base;
    int petalsY;
};
void PrintTo(const PowerCase& c, std::ostream* os) { *os << c.name; }

class PowerFailure : public RingSweep, public ::testing::WithParamInterface<PowerCase> {};

// The exponent is the sine of the y petal angle. At section 0 it is 0, and even a zero or negative
// base then gives 1. At section 1 it is about 0.26 or -0.26: a negative base has no real power for
// the first, and a zero base would divide by zero for the second.
TEST_P(PowerFailure, EndsTheRunAtTheFirstSectionWithoutAPower) {
    RingSweepParams p = small();
    p.petalMultY = GetParam().base;
    p.petalsY = GetParam().petalsY;
    EXPECT_TRUE(failsRunning(p, RingMember::Power));
    EXPECT_TRUE(written(0, 0)) << "section 0 raises to the power 0";
    EXPECT_FALSE(written(0, 1));
}

INSTANTIATE_TEST_SUITE_P(NoPower, PowerFailure,
                         testing::Values(PowerCase{"negative base, fractional exponent", -100, 1},
                                         PowerCase{"zero base, negative exponent", 0, -1}),
                         vxtest::PrintedName());

TEST_F(RingSweep, PowerRaisesMultiplyZToTheSineOfTheYPetals) {
    RingSweepParams p = small();
    p.pointStart = 1;
    p.pointEnd = 1;
    p.layerStart = 1;
    p.layerEnd = 0;
    p.ringScale = 10;
    p.petalMultY = 4;
    p.petalsY = 2;
    ASSERT_FALSE(failsRunning(p, RingMember::Power));
    const double b = 15 * DegToRad;
    // 4 to the power of sin(30 degrees) is 2, so Y is about 0.2588 * 2 + 4 = 4.518.
    EXPECT_NEAR(rec(1, 1).Y, std::sin(b) * std::pow(4, std::sin(2 * b)) + OffsetY, 1e-9);
}

TEST_F(RingSweep, AnOverflowEndsTheRunKeepingWhatWasWritten) {
    RingSweepParams p = small();
    p.petalAmp = 1e307;
    // From section 1 on the sine is not 0, so the first point visited already overflows and is not
    // stored.
    p.pointStart = 1;
    EXPECT_TRUE(failsRunning(p, RingMember::Growing));
    EXPECT_FALSE(written(0, 1));
    EXPECT_EQ(store().profilePoint(0, 1).X, Untouched);
}

TEST_F(RingSweep, ASectionStepOfZeroEndsTheRunInsteadOfLoopingForEver) {
    RingSweepParams p = small();
    p.sectionStep = 0;
    p.regularZ = true;
    for (const MemberCase& m : kRingMembers) EXPECT_TRUE(failsRunning(p, m.member)) << m.name;
    EXPECT_TRUE(failsRunning(p, RingMember::ZSpacingOnly));
    EXPECT_EQ(rec(0, 0).Z, Untouched);
    // A PointRange that the loop never enters needs no step.
    p.pointStart = 5;
    p.pointEnd = 4;
    // The spacing has just been seen to fail on a step of 0, so it is switched off to leave the
    // empty ring loop on its own.
    p.regularZ = false;
    EXPECT_FALSE(failsRunning(p, RingMember::Petal));
}

// Layered lays a ring as well, yet it answers like the spacing, so a caller cannot take all ring
// members as redrawing.
TEST(RingMembers, TheFourPetalRingsRedrawAfterAFailure) {
    const std::map<RingMember, bool> redraws = {
        {RingMember::Petal, true}, {RingMember::Growing, true},  {RingMember::XOnly, true},
        {RingMember::Power, true}, {RingMember::Layered, false}, {RingMember::ZSpacingOnly, false}};
    for (const auto& [member, redraw] : redraws)
        EXPECT_EQ(RedrawsAfterFailure(member), redraw) << static_cast<int>(member);
}

// A named-control source with fixed values.
struct FixedValues : Target {
    std::map<std::string, double> values;
    int reads = 0;
    double value(const std::string& control) override {
        ++reads;
        // at() throws for a control that is not in the map, so a run asking for one the test did
        // not list fails instead of reading 0.
        return values.at(control);
    }
};

TEST_F(RingSweep, ScaledRingWithoutASourceEndsBeforeWritingAnything) {
    RingSweepParams p = small();
    EXPECT_THROW(ScaledRingProfiles(store(), p, nullptr), CommandError);
    for (int section = 0; section <= 4; ++section) EXPECT_FALSE(written(0, section));
}

// In layer 0 the X of 10 is scaled to r = 20 * 10 / 10 = 20. Section 0 then lies at X 20 + 7 = 27
// and Z 30 + 1 = 31, and section 6 at Z 3 * 20 + 31 = 91. The source profiles 20 and 30 lie apart
// from sections 0..6, so the next run finds the same radii.
TEST_F(RingSweep, ScaledRingTurnsTheCurrentProfilesXAboutTheYAxis) {
    RingSweepParams p = small();
    p.pointEnd = 6;  // 0 and 90 degrees among the sections
    p.currentProfile = 20;
    p.moveY = 30;  // the z offset, and the profile the heights come from
    for (int layer = 0; layer <= 3; ++layer) {
        store().profilePoint(layer, 20).X = 10 + layer;
        // The hundreds tell the source of a copied height: 201 can come from profile 30 alone, 101
        // from profile 20.
        store().profilePoint(layer, 20).Y = 100 + layer;
        store().profilePoint(layer, 30).Y = 200 + layer;
    }
    FixedValues src;
    src.values = {{"HScroll17", 20}, {"HScroll2", 10}, {"HScroll16", 30}, {"Check15", 0},
                  {"HScroll10", 8},  {"HScroll20", 2}, {"Check14", 0}};
    ScaledRingProfiles(store(), p, &src);
    for (int layer = 0; layer <= 3; ++layer) {
        const double r = 2 * (10 + layer);  // (20 r) / 10
        EXPECT_NEAR(rec(layer, 0).X, r + OffsetX, 1e-9);
        EXPECT_NEAR(rec(layer, 0).Z, 30 + 1, 1e-9);
        EXPECT_NEAR(rec(layer, 6).Z, 3 * r * std::sin(90 * DegToRad) + 31, 1e-9);
        for (int profile = 0; profile <= 8; ++profile)
            if (profile != 20) {
                EXPECT_EQ(rec(layer, profile).Y, 100 + layer) << profile;
            }
    }
    EXPECT_EQ(rec(0, 9).Y, Untouched);

    // The marks are not put back here. With a step of 2 the even profiles now take the heights of
    // profile 30, and profile 3 still holds 101 from the first run.
    src.values["Check15"] = 1;
    ScaledRingProfiles(store(), p, &src);
    for (int profile : {0, 2, 4, 6, 8}) EXPECT_EQ(rec(1, profile).Y, 201) << profile;
    EXPECT_EQ(rec(1, 3).Y, 101);

    src.values["Check14"] = 1;
    p.zPerLayer = 4;
    // Layer 3 times 4 gives 12, which replaces the copied height.
    ScaledRingProfiles(store(), p, &src);
    EXPECT_EQ(rec(3, 5).Y, 12) << "the regular spacing goes to y";
}

}  // namespace
