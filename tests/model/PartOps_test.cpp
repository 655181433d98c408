// The whole-part commands on the store.
#include "model/PartOps.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <vector>
#include <string>

#include "PartFixture.h"
#include "support/CaseNames.h"

using namespace vx;

namespace vxtest {
namespace {

// Checks commands that erase, switch, move, measure or extend a whole part. The fixture gives
// parts 0 and 1 the same three points and two faces, plus names, groups, texture and layer values
// that show what a command leaves alone. Several commands work on the slot's full capacity rather
// than on the counts in its header, so the tests also look at records far above those counts, up
// to face 7700 and point 23000. A profile import that lacks room must leave the part as it was,
// and a centering can be tested for overflow beforehand.
struct PartOpsTest : StoreTest {
    // One test also calls this in the middle of its body to start again from full parts after an
    // erase, so it must set anew whatever the checks rely on.
    void SetUp() override {
        StoreTest::SetUp();
        for (int part = 0; part <= 1; ++part) {
            setPoints(part, {{5, -2, 7}, {3, 4, 0}, {0, 0, 9}});
            setFaces(part, {{1, 2, 3}, {3, 2, 1}});
            store.header(part).PartName = "kept " + std::to_string(part);
            store.header(part).UvCount = 4;
            store.header(part).LayerCount = 6;
            store.face(part, 2).group = 8;
            store.face(part, 2).UvCorner2 = 3;
            store.point(part, 2).U = 0.25;
        }
        store.profilePoint(4, 5).X = 12;
        store.profileHeader(5).PointCount = 4;
    }
    void expectErased(int part) {
        SCOPED_TRACE(part);
        const PartHeader& h = store.header(part);
        // An erased part has one point and one face, not none, and all three corners of that face
        // sit on point 1.
        EXPECT_EQ(h.maxpoints, 1);
        EXPECT_EQ(h.minpoints, 1);
        EXPECT_EQ(h.maxfaces, 1);
        EXPECT_EQ(h.minfaces, 1);
        for (int f : {1, 2, 7700}) {
            const FaceRecord& r = store.face(part, f);
            EXPECT_EQ(corners(part, f), (Corners{1, 1, 1}));
            EXPECT_EQ(r.OnFlag, 1);
            EXPECT_EQ(r.group, 1);
            for (double c : r.CornerCoords) EXPECT_EQ(c, 1.0);
        }
        for (int n : {1, 3, 23000}) {
            EXPECT_EQ(at(part, n), XYZ({1, 1, 1}));
            EXPECT_EQ(store.point(part, n).OnFlag, 1);
            EXPECT_EQ(store.selection(part, n), 1);
        }
        // Names, texture data and layer fields stay.
        EXPECT_EQ(h.PartName, "kept " + std::to_string(part));
        EXPECT_EQ(h.UvCount, 4);
        EXPECT_EQ(h.LayerCount, 6);
        EXPECT_EQ(store.face(part, 2).UvCorner2, 3);
        EXPECT_EQ(store.point(part, 2).U, 0.25);
    }
    void expectUntouched(int part) {
        SCOPED_TRACE(part);
        EXPECT_EQ(store.header(part).maxpoints, 3);
        EXPECT_EQ(at(part, 1), XYZ({5, -2, 7}));
        EXPECT_EQ(corners(part, 2), (Corners{3, 2, 1}));
    }
};

TEST_F(PartOpsTest, EraseAllErasesBothPartsAndEveryProfilePoint) {
    store.point(PartCopyBuffer, 1).X = 42;
    EraseAllParts(store);
    expectErased(0);
    expectErased(1);
    EXPECT_EQ(store.profilePoint(4, 5).X, 1.0);
    EXPECT_EQ(store.profilePoint(36, 36).Z, 1.0);
    EXPECT_EQ(store.profileHeader(5).PointCount, 4) << "each profile keeps its point count";
    EXPECT_EQ(store.point(PartCopyBuffer, 1).X, 42) << "slots 2 and 3 stay";
}

TEST_F(PartOpsTest, ErasingOnePartOrTheOther) {
    EraseAllPartsBut(store, 1);
    expectErased(0);
    expectUntouched(1);

    SetUp();
    EraseAllPartsBut(store, 0);
    expectErased(1);
    expectUntouched(0);

    SetUp();
    ErasePart(store, 1);
    expectErased(1);
    expectUntouched(0);
    EXPECT_EQ(store.profilePoint(4, 5).X, 12) << "the profiles stay";
}

TEST_F(PartOpsTest, EraseFacesKeepsTheCountGroupsAndCornerCopies) {
    // CornerCoords holds corner positions apart from the corner numbers. This command resets the
    // numbers and turns the faces on but does not refresh the positions.
    store.face(0, 2).CornerCoords[0] = 3;
    store.face(0, 2).OnFlag = 0;
    EraseFaceCorners(store, 0);
    EXPECT_EQ(corners(0, 2), (Corners{1, 1, 1}));
    EXPECT_EQ(store.face(0, 2).OnFlag, 1);
    EXPECT_EQ(store.face(0, 2).group, 8);
    EXPECT_EQ(store.face(0, 2).CornerCoords[0], 3);
    EXPECT_EQ(store.header(0).maxfaces, 2);
}

struct FlagCase {
    const char* name;
    FlagChange change;
    int16_t before, after;
};
std::ostream& operator<<(std::ostream& os, const FlagCase& c) { return os << c.name; }

class FlagChanges : public PartOpsTest, public ::testing::WithParamInterface<FlagCase> {};

TEST_P(FlagChanges, EveryRecordOfTheSlot) {
    const FlagCase& c = GetParam();
    // Two faces and three points are in use, so most of these records lie above the counts; the
    // change must cover the whole slot.
    for (int f : {1, 3000, 7700}) store.face(0, f).OnFlag = c.before;
    // Just the selection gets the starting value. OnFlag must be set to the selection's result;
    // inverting it by itself could end in the other state.
    for (int n : {1, 9000, 23000}) store.selection(0, n) = c.before;
    ChangeAllFaceFlags(store, 0, c.change);
    ChangeAllPointFlags(store, 0, c.change);
    for (int f : {1, 3000, 7700}) EXPECT_EQ(store.face(0, f).OnFlag, c.after) << "face " << f;
    for (int n : {1, 9000, 23000}) {
        EXPECT_EQ(store.selection(0, n), c.after) << "point " << n;
        EXPECT_EQ(store.point(0, n).OnFlag, c.after) << "the point's flag follows its selection";
    }
    EXPECT_EQ(store.face(1, 1).OnFlag, 1) << "the other part stays";
}

// Invert turns 0 into 1 and other values into 0, so 5 gives 0 where 1 - 5 would give -4.
INSTANTIATE_TEST_SUITE_P(Changes, FlagChanges,
                         ::testing::Values(FlagCase{"on", FlagChange::On, 0, 1},
                                           FlagCase{"off", FlagChange::Off, 1, 0},
                                           FlagCase{"invert on", FlagChange::Invert, 1, 0},
                                           FlagCase{"invert off", FlagChange::Invert, 0, 1},
                                           FlagCase{"invert any other value", FlagChange::Invert, 5, 0}),
                         PrintedName());

TEST_F(PartOpsTest, RangesChangeOnlyTheirRecords) {
    // The range includes both ends: faces 2 and 3 change, 1 and 4 do not.
    ChangeFaceFlags(store, 0, FlagChange::Off, 2, 3);
    EXPECT_EQ(store.face(0, 1).OnFlag, 1);
    EXPECT_EQ(store.face(0, 2).OnFlag, 0);
    EXPECT_EQ(store.face(0, 3).OnFlag, 0);
    EXPECT_EQ(store.face(0, 4).OnFlag, 1);
    ChangeFaceFlags(store, 0, FlagChange::On, 3, 2);
    EXPECT_EQ(store.face(0, 2).OnFlag, 0) << "a start above the end changes nothing";

    store.selection(0, 3) = 0;
    ChangePointFlags(store, 0, FlagChange::Invert, 2, 3);
    EXPECT_EQ(store.selection(0, 1), 1);
    EXPECT_EQ(store.selection(0, 2), 0);
    EXPECT_EQ(store.selection(0, 3), 1);
    EXPECT_EQ(store.point(0, 3).OnFlag, 1);
}

TEST_F(PartOpsTest, CenteringMovesEveryRecordOfTheSlotSoPointOneSitsOnThePivot) {
    store.point(0, 20000).X = 10;
    // The shift is the pivot minus point 1, here (-5, 2, -7), so (3, 4, 0) moves to (-2, 6, -7).
    CenterPartOn(store, 0, Point3{0, 0, 0});
    EXPECT_EQ(at(0, 1), XYZ({0, 0, 0}));
    EXPECT_EQ(at(0, 2), XYZ({-2, 6, -7}));
    EXPECT_EQ(at(0, 20000), XYZ({5, 3, -6})) << "records beyond the count move too";
    expectUntouched(1);

    CenterPartOn(store, 0, Point3{1.5, -2, 3});
    EXPECT_EQ(at(0, 1), XYZ({1.5, -2, 3}));
}

// A placement that would push a finite record of the slot, staged or not, past the largest double is
// refused; up to half the spacing of the largest doubles, the sum still rounds to a finite value.
TEST_F(PartOpsTest, CenteringStaysFiniteUpToTheLargestDouble) {
    const double largest = std::numeric_limits<double>::max();
    // Doubles just below the largest lie 2^971 apart. Adding less than half of that, 2^970, rounds
    // back to the largest; exactly half is a tie that goes to the even neighbour, which is
    // infinity.
    const double halfSpacing = std::ldexp(1.0, 970);
    store.point(0, 20000).X = largest;
    store.point(0, 20001).Y = -std::numeric_limits<double>::infinity();  // not finite before: no matter
    const struct {
        double offset;
        std::vector<Point3> staged;
        bool finite;
    } cases[] = {
        {1e6, {{0, 0, 0}}, true},
        {std::nextafter(halfSpacing, 0.0), {{0, 0, 0}}, true},
        {halfSpacing, {{0, 0, 0}}, false},
        {1e308, {{0, 0, 0}}, false},
        {1e300, {{0, 0, 0}, {largest, 0, 0}}, false},
        {-1e300, {{0, 0, 0}, {largest, 0, 0}}, true},
        {1e308, {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.offset);
        // The shift is measured from the first staged point, or from the slot's own point 1 at (5,
        // -2, 7) if nothing is staged. Adding the offset to that point makes the shift along X
        // equal to the offset, up to rounding.
        const Point3 first = c.staged.empty() ? Point3{5, -2, 7} : c.staged.front();
        EXPECT_EQ(CenteringStaysFinite(store, 0, c.staged, Point3{first.X + c.offset, first.Y, first.Z}), c.finite);
    }
}

TEST_F(PartOpsTest, CollapsingTheFacesThatAreOff) {
    store.face(0, 2).OnFlag = 0;
    store.face(0, 5000).OnFlag = 0;
    store.face(0, 5000).corner2pt = 44;
    store.selection(0, 2) = 0;
    store.point(0, 2).OnFlag = 0;
    CollapseOffFaces(store, 0);
    EXPECT_EQ(corners(0, 1), (Corners{1, 2, 3}));
    EXPECT_EQ(corners(0, 2), (Corners{1, 1, 1}));
    EXPECT_EQ(corners(0, 5000), (Corners{1, 1, 1}));
    EXPECT_EQ(store.face(0, 2).OnFlag, 0);
    EXPECT_EQ(store.face(0, 2).group, 8);
    EXPECT_EQ(store.selection(0, 2), 1);
    EXPECT_EQ(store.point(0, 2).OnFlag, 1);
}

struct AreaCase {
    const char* name;
    std::vector<std::array<XYZ, 3>> faces;
    double total;
    std::string text;
};
std::ostream& operator<<(std::ostream& os, const AreaCase& c) { return os << c.name; }

class AreaEstimates : public PartOpsTest, public ::testing::WithParamInterface<AreaCase> {};

TEST_P(AreaEstimates, HeronOverTheCornerCopies) {
    const AreaCase& c = GetParam();
    store.header(0).maxfaces = static_cast<int16_t>(c.faces.size());
    int f = 0;
    for (const auto& face : c.faces) {
        double* cc = store.face(0, ++f).CornerCoords;
        for (int i = 0; i < 3; ++i) {
            cc[3 * i] = face[i].x;
            cc[3 * i + 1] = face[i].y;
            cc[3 * i + 2] = face[i].z;
        }
    }
    // Face 0 never counts.
    store.face(0, 0).CornerCoords[3] = 100;
    // Together with the line above this pulls two corners of face 0 far apart, so a sum that began
    // at face 0 would come out too large.
    store.face(0, 0).CornerCoords[7] = 100;
    const AreaEstimate area = EstimateArea(store, 0);
    // For the legs 1 and 5, sides of 1, 5 and 5.10 give s = 5.55 and an area near 2.4999988, so a
    // total of 2.5 needs the area rounded as well.
    EXPECT_DOUBLE_EQ(area.total, c.total);
    EXPECT_EQ(area.text, c.text);
}

// With sides 1.00, 1.00 and 2.01, s - 2.01 is -0.005 and the product under the root is negative.
// The root would be NaN and would spoil the sum for later faces, so such a face has to add 0.
INSTANTIATE_TEST_SUITE_P(
    Faces, AreaEstimates,
    ::testing::Values(AreaCase{"3 4 5", {{XYZ{0, 0, 0}, XYZ{3, 0, 0}, XYZ{0, 4, 0}}}, 6, "Sq Units 6"},
                      // Sides 1, 5 and 5.10: 2.5 rounds to the even 2.
                      AreaCase{
                          "legs 1 and 5", {{XYZ{0, 0, 0}, XYZ{0, 0, 1}, XYZ{5, 0, 0}}}, 2.5, "Sq Units 2"},
                      AreaCase{"collinear", {{XYZ{0, 0, 0}, XYZ{1, 1, 1}, XYZ{2, 2, 2}}}, 0, "Sq Units 0"},
                      // Sides 1.00, 1.00 and 2.01 after rounding: no area, and the next face still counts.
                      AreaCase{"sides break the triangle inequality",
                               {{XYZ{0, 0, 0}, XYZ{1.004, 0, 0}, XYZ{2.006, 0, 0}},
                                {XYZ{0, 0, 0}, XYZ{3, 0, 0}, XYZ{0, 4, 0}}},
                               6,
                               "Sq Units 6"},
                      AreaCase{"erased part", {{XYZ{1, 1, 1}, XYZ{1, 1, 1}, XYZ{1, 1, 1}}}, 0, "Sq Units 0"},
                      AreaCase{"no faces", {}, 0, "Sq Units 0"}),
    PrintedName());

TEST_F(PartOpsTest, ProfileImportsAppendAfterTheLastPoint) {
    // A count of 2 means points 0 to 2, so three points land at 4 to 6 behind the part's three.
    store.profileHeader(5).PointCount = 2;
    store.profilePoint(0, 5).X = 10;
    store.profilePoint(2, 5).Z = -4;
    store.selection(0, 4) = 0;
    store.selection(0, 6) = 0;
    store.header(0).minfaces = 0;
    ASSERT_TRUE(ImportProfilePoints(store, 0, 5, 5));
    EXPECT_EQ(store.header(0).maxpoints, 6);
    EXPECT_EQ(at(0, 3), XYZ({0, 0, 9})) << "the part's last point stays";
    EXPECT_EQ(at(0, 4).x, 10);
    EXPECT_EQ(at(0, 6).z, -4);
    EXPECT_EQ(store.selection(0, 4), 1);
    EXPECT_EQ(store.selection(0, 6), 1);
    EXPECT_EQ(store.header(0).minfaces, 1);
    EXPECT_EQ(store.header(0).minpoints, 1);

    for (int j = 0; j <= MaxProfileNumber; ++j) store.profileHeader(j).PointCount = 36;
    // The 37 profiles with 37 points each give 1369 points, laid out profile by profile: point 4
    // of profile 5 is the fifth of its row, at 3 + 185 + 5 = 193.
    ASSERT_TRUE(ImportProfilePoints(store, 1, 0, MaxProfileNumber));
    EXPECT_EQ(store.header(1).maxpoints, 3 + 37 * 37);
    EXPECT_EQ(at(1, 3 + 37 * 5 + 5).x, 12) << "profile 5, point 4";
}

TEST_F(PartOpsTest, AProfileImportThatWouldNotFitChangesNothing) {
    // 22996 + 5 = 23001 passes the limit of 23000 by one, and the import is refused whole rather
    // than filling the four places left.
    store.header(0).maxpoints = 22996;
    store.profileHeader(5).PointCount = 4;  // five points: one too many
    store.point(0, 23000).X = 77;
    store.selection(0, 23000) = 0;
    EXPECT_FALSE(ImportProfilePoints(store, 0, 5, 5));
    EXPECT_EQ(store.header(0).maxpoints, 22996);
    EXPECT_EQ(store.point(0, 23000).X, 77);
    EXPECT_EQ(store.selection(0, 23000), 0);

    store.header(0).maxpoints = 3;
    // The part has plenty of room now; the refusal comes from the profile, whose count would call
    // for points 37 to 40, which the grid does not have.
    store.profileHeader(5).PointCount = 40;  // beyond the grid's 37 points
    EXPECT_FALSE(ImportProfilePoints(store, 0, 5, 5));
    EXPECT_EQ(store.header(0).maxpoints, 3);
}

}  // namespace
}  // namespace vxtest
