// The extrude chain: the default settings, each turn group's single angles, the multipliers read
// twice or at the profile point, the crossed additives and the pivot; the sweep over the counted
// sections with its refusals; and the writing of a sweep into the part and the profile.
#include "sweep/Extrude.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "core/Errors.h"
#include "model/PartFixture.h"
#include "support/CaseNames.h"

using namespace vx;
using vxtest::layProfile;
using vxtest::XYZ;

namespace {

// Holds one model store whose profile grid is at its defaults, so a test sets only the fields it
// is about. gtest builds a new fixture for each test, and nothing a test writes reaches the next
// one.
class ExtrudeChain : public ::testing::Test {
protected:
    void SetUp() override { applyProfileGridDefaults(grid()); }
    ModelStore& grid() { return *store_; }
    ProfileHeader& header(int c = 0) { return grid().profileHeader(c); }
    // The first index is the record within a profile and the second the profile. One record serves
    // two roles: record k is read as profile point k and also as section k, which is why many
    // tests compare two indices.
    ProfilePoint& record(int k, int c = 0) { return grid().profilePoint(k, c); }

    // Profile 0 with four points.
    void fourPoints() { layProfile(grid(), 0, {{3, 0, 5}, {-2, 0, 1}, {4, 0, -6}, {1, 0, 2}}); }

    // Computes profile point i in section j of profile 0 and turns it into an XYZ, which the tests
    // can compare as a whole and print on failure.
    XYZ at(int j, int i, Point3 pivot = {}) {
        const Point3 p = extrudePoint(grid(), 0, j, i, pivot);
        return XYZ{p.X, p.Y, p.Z};
    }

private:
    std::unique_ptr<ModelStore> store_ = std::make_unique<ModelStore>();
};

// For points that went through a sine or cosine, where exact equality would fail on rounding. Each
// line prints the whole point, so one wrong coordinate is seen beside the other two.
void expectNear(const XYZ& got, const XYZ& want, double tolerance = 1e-5) {
    EXPECT_NEAR(got.x, want.x, tolerance) << got;
    EXPECT_NEAR(got.y, want.y, tolerance) << got;
    EXPECT_NEAR(got.z, want.z, tolerance) << got;
}

// The default spacing is 10 along y: section 7 of point 2 must be (4, 70, -6).
TEST_F(ExtrudeChain, DefaultsCopyTheProfileAlongYByTheSpacing) {
    fourPoints();
    for (int j : {0, 1, 7})
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE("section " + std::to_string(j) + " point " + std::to_string(i));
            const ProfilePoint& p = record(i);
            // The comparison is exact, so default angles, multipliers and additives must leave no
            // rounding remainder.
            EXPECT_EQ(at(j, i), (XYZ{p.X, 10.0 * j, p.Z}));
        }
}

// One angle of 90 degrees, everything else at its default; the point the defaults give is
// (3, 20, 5) (section 2, profile point 1).
struct SingleAngle {
    const char* name;
    // Receives the header and both records, and each case sets an angle in just one of them. That
    // way the three groups share a single test body.
    std::function<void(ProfileHeader&, ProfilePoint& section, ProfilePoint& layer)> set;
    XYZ want;
};
void PrintTo(const SingleAngle& c, std::ostream* os) { *os << c.name; }

class ExtrudeSingleAngle : public ExtrudeChain, public ::testing::WithParamInterface<SingleAngle> {};

// The expected points fix the sense of each turn. Spin sends (3, 20) in x and y to (20, -3) in all
// three groups, but turn and rotate run in the section group opposite to the bending and general
// groups: section turn gives x = 5, z = -3, the other two x = -5, z = 3.
TEST_P(ExtrudeSingleAngle, TurnsThePointAsItsGroupDoes) {
    // Points 0 and 2 are decoys: a chain that took its coordinates from the section's record
    // instead of point 1 would start from 8, 8, 8.
    layProfile(grid(), 0, {{9, 9, 9}, {3, 0, 5}, {8, 8, 8}});
    // Record 2 stands for the section and record 1 for the profile point, matching the indices of
    // at(2, 1) below.
    GetParam().set(header(), record(2), record(1));
    expectNear(at(2, 1), GetParam().want);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Groups, ExtrudeSingleAngle,
    ::testing::Values(
        SingleAngle{"section spin",   [](auto&, auto& s, auto&) { s.AngleZ = 90; }, {20, -3, 5}},
        SingleAngle{"section turn",   [](auto&, auto& s, auto&) { s.AngleY = 90; }, {5, 20, -3}},
        SingleAngle{"section rotate", [](auto&, auto& s, auto&) { s.AngleX = 90; }, {3, -5, 20}},
        SingleAngle{"bending spin",   [](auto&, auto&, auto& l) { l.BendAngleZ = 90; }, {20, -3, 5}},
        SingleAngle{"bending turn",   [](auto&, auto&, auto& l) { l.BendAngleY = 90; }, {-5, 20, 3}},
        SingleAngle{"bending rotate", [](auto&, auto&, auto& l) { l.BendAngleX = 90; }, {3, 5, -20}},
        SingleAngle{"general spin",   [](auto& h, auto&, auto&) { h.GeneralAngleZ = 90; }, {20, -3, 5}},
        SingleAngle{"general turn",   [](auto& h, auto&, auto&) { h.GeneralAngleY = 90; }, {-5, 20, 3}},
        SingleAngle{"general rotate", [](auto& h, auto&, auto&) { h.GeneralAngleX = 90; }, {3, 5, -20}}),
    vxtest::PrintedName());
// clang-format on

TEST_F(ExtrudeChain, SectionMultipliersActTwiceAndThePointMultipliersAtThePointIndex) {
    fourPoints();
    record(1).MultX = 2;   // section 1: x four times
    record(2).MultZ = 2;   // section 2: z four times
    record(3).MultZb = 2;  // profile point 3: z doubled in every section
    record(0).MultY = 3;   // profile point 0: y tripled in every section
    // Point 2 has x = 4, and MultX of section 1 acts twice: 4 * 2 * 2 = 16. Its z stays -6 because
    // the MultZ set above belongs to section 2.
    EXPECT_EQ(at(1, 2), (XYZ{16, 10, -6}));
    EXPECT_EQ(at(2, 2), (XYZ{4, 20, -24}));
    EXPECT_EQ(at(1, 3), (XYZ{4, 10, 4})) << "MultZb of point 3, MultX of section 1";
    // Section and point are both 3 here. Point 3 has z = 2, so one reading of MultZb gives 4,
    // where a second reading for the section would give 8.
    EXPECT_EQ(at(3, 3), (XYZ{1, 30, 4})) << "MultZb read at the point, not at section 3";
    EXPECT_EQ(at(3, 0), (XYZ{3, 90, 5})) << "MultY read at the point";
    EXPECT_EQ(at(0, 2), (XYZ{4, 0, -6})) << "section 0 reads neither";
}

TEST_F(ExtrudeChain, AdditivesReadTheirProfilesAndMultipliersAtCrossedIndices) {
    fourPoints();
    // Each header field names the profile its additive is read from. Three different profiles are
    // used, so an additive taken from the wrong one finds none of the values set below.
    header().AdditiveProfile1X = 5;
    header().AdditiveProfile2Z = 6;
    header().AdditiveProfile1Y = 7;
    record(2, 5).X = 5;            // point 2 of the x profile: read in section 2
    record(2, 6).Z = 4;            // point 2 of the z profile: read in section 2
    record(1, 7).Y = 5;            // point 1 of the y profile: read at profile point 1
    record(1).AdditiveMult1X = 1;  // multipliers of x and z: read at profile point 1
    record(1).AdditiveMult2Z = 0.5;
    record(3).AdditiveMult1Y = 1;  // multiplier of y: read in section 3
    // x is -2 + 5 * 1 = 3 and z is 1 + 4 * 0.5 = 3. The value comes from the section's record and
    // the multiplier from the point's, so both indices must match for anything to be added.
    EXPECT_EQ(at(2, 1), (XYZ{3, 20, 3})) << "x + 5 and z + 2 in section 2 only";
    EXPECT_EQ(at(1, 1), (XYZ{-2, 10, 1}));
    EXPECT_EQ(at(2, 0), (XYZ{3, 20, 5})) << "point 0 has no x or z multiplier";
    // For y the roles are swapped: the value 5 belongs to point 1 and the multiplier to section 3,
    // giving 30 + 5 * 1 = 35.
    EXPECT_EQ(at(3, 1), (XYZ{-2, 35, 1})) << "y + 5 for point 1 in section 3 only";
    EXPECT_EQ(at(3, 0), (XYZ{3, 30, 5}));
    EXPECT_EQ(at(4, 1), (XYZ{-2, 40, 1}));
}

TEST_F(ExtrudeChain, PivotAndTurnCentresMoveZByTheirMirrorings) {
    fourPoints();
    // Point 1 has z = 1, and a pivot at z = 4 lifts it by twice that height: 1 + 8 = 9.
    EXPECT_EQ(at(2, 1, Point3{0, 0, 4}), (XYZ{-2, 20, 9})) << "z 8 higher";
    header().OriginPathProfile = 8;
    record(2, 8).Z = 1;  // the centre of section 2's turns
    record(1, 8).Z = 2;  // the centre of profile point 1's bending turns
    // The two centres together add 2 to the 8 from the pivot: 1 + 8 + 2 = 11.
    EXPECT_EQ(at(2, 1, Point3{0, 0, 4}), (XYZ{-2, 20, 11})) << "z 10 higher";
}

TEST_F(ExtrudeChain, MovesAndGeneralPositioning) {
    fourPoints();
    record(2).MoveZ = 5;
    record(1).BendMoveX = 3;
    header().GeneralMoveY = 7;
    header().GeneralMultX = 2;
    // From (4, 20, -6): x is doubled to 8, y gains the general move of 7, and MoveZ is subtracted,
    // -6 - 5 = -11.
    EXPECT_EQ(at(2, 2), (XYZ{8, 27, -11})) << "a section move in z acts downwards";
    // The bending move comes before the general multiplier: (-2 + 3) * 2 = 2. The other order
    // would give -1.
    EXPECT_EQ(at(1, 1), (XYZ{2, 17, 1}));
}

TEST_F(ExtrudeChain, ALinkedProfileOutsideTheGridFailsTheCommand) {
    fourPoints();
    header().PathProfileY = 40;
    // A single point throws, whereas SweepExtrude with the same link returns a refused sweep, as
    // the refusal table expects.
    EXPECT_THROW(extrudePoint(grid(), 0, 0, 0, Point3{}), CommandError);
}

class ExtrudeSweepTest : public ExtrudeChain {};

TEST_F(ExtrudeSweepTest, ComputesTheCountedSectionsOnly) {
    fourPoints();
    const ExtrudeSweep s = SweepExtrude(grid(), 0, 12, Point3{});
    ASSERT_FALSE(s.refused);
    EXPECT_EQ(s.sections, 12);
    EXPECT_EQ(s.pointCount, 4);
    // An assertion that stops the test, because the lines below index up to element 46.
    ASSERT_EQ(s.points.size(), 48u);
    EXPECT_EQ(s.points[4 * 11 + 2].Y, 110) << "point 1 + j PC + i: section 11, point 2";
    EXPECT_EQ(s.points[4 * 11 + 2].X, 4);
}

TEST_F(ExtrudeSweepTest, RaisesThePointCountToFourAndAllowsNoSection) {
    layProfile(grid(), 0, {{1, 0, 0}, {2, 0, 0}});
    const ExtrudeSweep two = SweepExtrude(grid(), 0, 1, Point3{});
    ASSERT_FALSE(two.refused);
    EXPECT_EQ(two.pointCount, 4);
    EXPECT_EQ(two.points.size(), 4u);
    // The raised count exists only in the result; it reaches the profile header when the sweep is
    // applied.
    EXPECT_EQ(header().PointCount, 2) << "the sweep changes nothing";
    const ExtrudeSweep none = SweepExtrude(grid(), 0, 0, Point3{});
    // No sections is a valid sweep with no points. Callers must look at refused, since an empty
    // point list alone does not tell the two apart.
    ASSERT_FALSE(none.refused);
    EXPECT_TRUE(none.points.empty());
    header().PointCount = 37;
    // Both limits are met at once, 37 points in 36 sections. One more of either is refused in the
    // table below.
    EXPECT_EQ(SweepExtrude(grid(), 0, 36, Point3{}).points.size(), 36u * 37u) << "the largest grid";
}

struct Refusal {
    const char* name;
    // Damages an otherwise valid store before the sweep; cases that test only the section count
    // leave it alone.
    std::function<void(ModelStore&)> spoil;
    int sections;
};
void PrintTo(const Refusal& c, std::ostream* os) { *os << c.name; }

class ExtrudeRefusal : public ExtrudeChain, public ::testing::WithParamInterface<Refusal> {};

// One bad value refuses the sweep as a whole, even if it touches one section only, is a link whose
// additive has no multiplier, or comes with no section to compute.
TEST_P(ExtrudeRefusal, RefusesTheWholeSweep) {
    fourPoints();
    GetParam().spoil(grid());
    const ExtrudeSweep s = SweepExtrude(grid(), 0, GetParam().sections, Point3{});
    EXPECT_TRUE(s.refused);
    EXPECT_TRUE(s.points.empty());
}

// The largest finite double. As MultX of section 3 it is itself a finite setting, and the infinity
// arises only when a coordinate such as 3 is multiplied by it.
constexpr double Huge = std::numeric_limits<double>::max();

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Values, ExtrudeRefusal,
    ::testing::Values(
        Refusal{"path profile 40",        [](ModelStore& g) { g.profileHeader(0).PathProfileY = 40; }, 12},
        Refusal{"origin profile -1",      [](ModelStore& g) { g.profileHeader(0).OriginPathProfile = -1; }, 12},
        Refusal{"unused additive 37",     [](ModelStore& g) { g.profileHeader(0).AdditiveProfile2Z = 37; }, 12},
        Refusal{"linked profile and no section", [](ModelStore& g) { g.profileHeader(0).PathProfileX = 99; }, 0},
        Refusal{"point count 45",         [](ModelStore& g) { g.profileHeader(0).PointCount = 45; }, 12},
        Refusal{"point count 38",         [](ModelStore& g) { g.profileHeader(0).PointCount = 38; }, 1},
        Refusal{"sections 37",            [](ModelStore&) {}, 37},
        Refusal{"sections -1",            [](ModelStore&) {}, -1},
        Refusal{"infinite coordinate",    [](ModelStore& g) { g.profilePoint(3, 0).MultX = Huge; }, 12},
        Refusal{"undefined coordinate",   [](ModelStore& g) { g.profileHeader(0).GeneralMultY = NAN; }, 12}),
    vxtest::PrintedName());
// clang-format on

class ApplyExtrude : public ExtrudeChain {
protected:
    void SetUp() override {
        // This override replaces the base SetUp, so the profile grid would have no defaults
        // without the explicit call.
        ExtrudeChain::SetUp();
        applyPartDefaults(grid(), 1);
    }
};

TEST_F(ApplyExtrude, WritesTheCountedPointsAndEveryCount) {
    layProfile(grid(), 3, {{1, 0, 0}, {2, 0, 0}});
    // Point 49 is the first one past the 12 * 4 = 48 written; its marker values show a write that
    // runs too far.
    PointRecord& beyond = grid().point(1, 49);
    beyond.X = 77;
    grid().selection(1, 49) = 0;
    // Set beforehand so that the clearing of entry 0 can be seen.
    grid().selection(1, 0) = 1;
    const ExtrudeSweep s = SweepExtrude(grid(), 3, 12, Point3{});
    ApplyExtrudeSweep(grid(), 1, 3, s);

    const PartHeader& h = grid().header(1);
    EXPECT_EQ(h.maxpoints, 48);
    EXPECT_EQ(h.minpoints, 0);
    EXPECT_EQ(h.LayerCount, 12);
    EXPECT_EQ(h.PtsPerLayerMinus1, 3);
    const ProfileHeader& ph = header(3);
    EXPECT_EQ(ph.PointCount, 4) << "raised to four";
    EXPECT_EQ(ph.PtsPerLayerMinus1, 3);
    EXPECT_EQ(ph.NumberOfLayers, 12);
    for (int n = 1; n <= 48; ++n) EXPECT_EQ(grid().selection(1, n), 1) << n;
    EXPECT_EQ(grid().selection(1, 0), 0);
    EXPECT_EQ(grid().selection(1, 49), 0) << "point 49 untouched";
    EXPECT_EQ(beyond.X, 77);
    // Part points count from 1: 6 = 1 + 1 * 4 + 1 is section 1, profile point 1.
    EXPECT_EQ(grid().point(1, 6).X, 2);
    EXPECT_EQ(grid().point(1, 6).Y, 10);
    EXPECT_EQ(grid().point(1, 48).Y, 110);
}

TEST_F(ApplyExtrude, NoSectionWritesNoPointAndARefusalNothing) {
    fourPoints();
    grid().point(1, 1).X = 55;
    // An empty sweep that was not refused still writes its counts, here 0, but no point.
    ApplyExtrudeSweep(grid(), 1, 0, SweepExtrude(grid(), 0, 0, Point3{}));
    EXPECT_EQ(grid().header(1).maxpoints, 0);
    EXPECT_EQ(grid().header(1).LayerCount, 0);
    EXPECT_EQ(grid().point(1, 1).X, 55);

    // A marker other than 0, because a refused sweep holds no points and writing its count would
    // otherwise go unseen.
    grid().header(1).maxpoints = 9;
    header().PathProfileZ = 40;
    ApplyExtrudeSweep(grid(), 1, 0, SweepExtrude(grid(), 0, 5, Point3{}));
    EXPECT_EQ(grid().header(1).maxpoints, 9);
    EXPECT_EQ(header().NumberOfLayers, 0);
}

}  // namespace
