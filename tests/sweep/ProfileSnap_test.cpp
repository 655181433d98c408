// Points chosen and moved by a profile: the side selections in x, y and z with their bands and
// reversed sides, and the arguments, widths and profiles that select nothing; the snap onto the
// profile's points (first box wins, each point once, the last profile point left out, everything
// selected after); and the snap onto another part's selected points (each source point once).
#include "sweep/ProfileSnap.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "core/Errors.h"
#include "model/PartFixture.h"
#include "support/CaseNames.h"

using namespace vx;
using namespace vxtest;

namespace {

constexpr int Part = 1;
constexpr int Profile = 4;

struct ProfileSnapTest : StoreTest {
    // Every point 1..23000 of the part on and selected, point 0 too, so that clearing shows.
    void allOn(int part) {
        for (int n = 0; n <= MaxPointNumber; ++n) {
            store.selection(part, n) = 1;
            store.point(part, n).OnFlag = 1;
        }
    }
    // The points of 1..23000 of the part whose selection (or OnFlag) differs from v.
    std::vector<int> pointsNot(int v, bool onFlag) const {
        std::vector<int> out;
        for (int n = 1; n <= MaxPointNumber; ++n) {
            const int got = onFlag ? store.point(Part, n).OnFlag : store.selection(Part, n);
            if (got != v) out.push_back(n);
        }
        return out;
    }
};

// ---- Selection by profile

struct SideCase {
    const char* name;
    ProfileSide side;
    int b;
    std::vector<XYZ> profile;
    std::vector<XYZ> points;
    std::vector<int> selected;
};
void PrintTo(const SideCase& c, std::ostream* os) { *os << c.name; }

class SideSelection : public ProfileSnapTest, public ::testing::WithParamInterface<SideCase> {};

// In x the band lies on z and the sides on x; in y the band lies on x and the point's y is compared
// with the profile's z; in z the band lies on x and b = 2 takes the lower side.
// clang-format off
const std::vector<XYZ> kXPoints = {{12, 7, 4}, {12, 7, 6}, {10, 7, 0}, {8, 7, 0}, {12, 7, -5}};
const std::vector<XYZ> kYPoints = {{4, 12, -50}, {6, 12, -50}, {0, 10, -50}, {0, 8, -50}, {-5, 12, -50}};
const std::vector<XYZ> kZPoints = {{4, -50, 8}, {6, -50, 8}, {0, -50, 10}, {0, -50, 12}, {-5, -50, 8}};
INSTANTIATE_TEST_SUITE_P(Table, SideSelection, ::testing::Values(
    SideCase{"x greater side", ProfileSide::X, 2, {{10, 99, 0}}, kXPoints, {1, 0, 0, 0, 1}},
    SideCase{"x lower side", ProfileSide::X, 1, {{10, 99, 0}}, kXPoints, {0, 0, 0, 1, 0}},
    SideCase{"y greater than the profile z", ProfileSide::Y, 2, {{0, 99, 10}}, kYPoints, {1, 0, 0, 0, 1}},
    SideCase{"y lower than the profile z", ProfileSide::Y, 1, {{0, 99, 10}}, kYPoints, {0, 0, 0, 1, 0}},
    SideCase{"z argument 2 takes the lower side", ProfileSide::Z, 2, {{0, 99, 10}}, kZPoints, {1, 0, 0, 0, 1}},
    SideCase{"z argument 1 takes the upper side", ProfileSide::Z, 1, {{0, 99, 10}}, kZPoints, {0, 0, 0, 1, 0}},
    SideCase{"any profile point will do", ProfileSide::X, 2, {{10, 0, 0}, {30, 0, 20}, {90, 0, 90}},
             {{32, 0, 20}, {32, 0, 10}, {12, 0, 20}, {95, 0, 94}}, {1, 0, 0, 1}}),
    PrintedName());
// clang-format on

TEST_P(SideSelection, SelectsThePointsOnTheSideWithoutSwitchingThemOn) {
    const SideCase& c = GetParam();
    layProfile(store, Profile, c.profile);
    allOn(Part);
    setPoints(Part, c.points);
    SelectPointsByProfile(store, Part, Profile, c.side, c.b, 5);
    EXPECT_EQ(selectionOf(store, Part, static_cast<int>(c.points.size())), c.selected);
    // Every point number is cleared first, also past the point count; point 0 is left alone.
    EXPECT_TRUE(pointsNot(0, true).empty());
    EXPECT_EQ(store.selection(Part, MaxPointNumber), 0);
    EXPECT_EQ(store.selection(Part, 0), 1);
    EXPECT_EQ(store.point(Part, 0).OnFlag, 1);
}

struct NothingCase {
    const char* name;
    int b;
    int w;
    bool noProfile;
};
void PrintTo(const NothingCase& c, std::ostream* os) { *os << c.name; }

class SideSelectionOfNothing : public ProfileSnapTest, public ::testing::WithParamInterface<NothingCase> {};

INSTANTIATE_TEST_SUITE_P(Table, SideSelectionOfNothing,
                         ::testing::Values(NothingCase{"argument 3", 3, 5, false},
                                           NothingCase{"argument 0", 0, 5, false},
                                           NothingCase{"negative width", 2, -1, false},
                                           NothingCase{"profile without points", 2, 5, true}),
                         PrintedName());

TEST_P(SideSelectionOfNothing, LeavesEveryPointOff) {
    const NothingCase& c = GetParam();
    layProfile(store, Profile, {{10, 0, 0}});
    if (c.noProfile) store.profileHeader(Profile).PointCount = 0;
    allOn(Part);
    setPoints(Part, {{12, 0, 0}, {8, 0, 0}, {20, 0, 0}, {0, 0, 0}});
    for (ProfileSide side : {ProfileSide::X, ProfileSide::Y, ProfileSide::Z}) {
        SelectPointsByProfile(store, Part, Profile, side, c.b, c.w);
        EXPECT_TRUE(pointsNot(0, false).empty());
        EXPECT_TRUE(pointsNot(0, true).empty());
    }
}

// ---- Snap onto the profile

TEST_F(ProfileSnapTest, SnapOntoProfileMovesEachSelectedPointOnceOntoTheFirstBoxThatHoldsIt) {
    // Boxes of half-width 5 in x and y, 0 in z; the last profile point takes no part.
    layProfile(store, Profile, {{0, 0, 0}, {1, 0, 0}, {50, 0, 0}});
    setPoints(Part, {
                        {0.5, 0, 0},  // in the boxes of points 0 and 1: onto point 0, and only there
                        {0.5, 0, 0},  // unselected: stays
                        {1, 0, 1},    // z differs with a z half-width of 0: stays
                        {1, 4, 0},    // within y: onto point 0
                        {1, 6, 0},    // outside y
                        {49, 0, 0},   // only near the last profile point: stays
                        {6, 0, 0},    // on the x bound of point 1: onto point 1
                    });
    store.selection(Part, 2) = 0;
    SnapSelectedPointsToProfile(store, Part, Profile, SnapBox{5, 5, 0});
    const std::vector<XYZ> want = {{0, 0, 0}, {0.5, 0, 0}, {1, 0, 1}, {0, 0, 0},
                                   {1, 6, 0}, {49, 0, 0},  {1, 0, 0}};
    EXPECT_EQ(points(Part), want);
    EXPECT_TRUE(pointsNot(1, false).empty());
    EXPECT_TRUE(pointsNot(1, true).empty());
}

TEST_F(ProfileSnapTest, SnapOntoOnePointProfileMovesNothingAndSelectsEveryPoint) {
    layProfile(store, Profile, {{0, 0, 0}});
    setPoints(Part, {{0, 0, 0}, {1, 1, 0}});
    for (int n = 1; n <= MaxPointNumber; ++n) store.point(Part, n).OnFlag = 0;
    store.selection(Part, 3000) = 0;
    SnapSelectedPointsToProfile(store, Part, Profile, SnapBox{100, 100, 100});
    EXPECT_EQ(points(Part), (std::vector<XYZ>{{0, 0, 0}, {1, 1, 0}}));
    EXPECT_TRUE(pointsNot(1, false).empty());
    EXPECT_TRUE(pointsNot(1, true).empty());
}

// ---- Snap onto a part

TEST_F(ProfileSnapTest, SnapOntoItselfMovesNothingAndDeselectsEverySelectedPoint) {
    setPoints(Part, {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}});
    store.selection(Part, 3) = 0;
    const std::vector<XYZ> before = points(Part);
    SnapPointsToPart(store, Part, Part, SnapBox{100, 100, 100});
    EXPECT_EQ(points(Part), before);
    EXPECT_EQ(selectionOf(store, Part, 4), (std::vector<int>{0, 0, 0, 0}));
}

TEST_F(ProfileSnapTest, SnapOntoPartServesEachSelectedSourcePointOnce) {
    constexpr int Source = 3;
    setPoints(Part, {{1, 0, 0}, {2, 0, 0}, {2.5, 0, 0}, {40, 0, 0}});
    store.selection(Part, 3) = 0;
    setPoints(Source, {{0.5, 0, 0}, {0, 0, 0}, {3, 0, 0}, {4, 0, 0}});
    store.selection(Source, 1) = 0;  // nearest, but not selected: serves nobody
    SnapPointsToPart(store, Part, Source, SnapBox{5, 5, 0});
    // Points 1 and 2 both lie in the box of source point 2: the lower-numbered one takes it and
    // point 2 goes on to source point 3. Point 3 is unselected and point 4 far from everything.
    EXPECT_EQ(points(Part), (std::vector<XYZ>{{0, 0, 0}, {3, 0, 0}, {2.5, 0, 0}, {40, 0, 0}}));
    EXPECT_EQ(selectionOf(store, Part, 4), (std::vector<int>{0, 0, 0, 1}));
    EXPECT_EQ(selectionOf(store, Source, 4), (std::vector<int>{0, 0, 0, 1}));
    EXPECT_EQ(points(Source), (std::vector<XYZ>{{0.5, 0, 0}, {0, 0, 0}, {3, 0, 0}, {4, 0, 0}}));
}

TEST_F(ProfileSnapTest, PointCountsBeyondTheStoreFailAfterTheStepsBeforeThem) {
    layProfile(store, Profile, {{10, 0, 0}});
    allOn(Part);
    setPoints(Part, {{12, 0, 0}});
    store.header(Part).maxpoints = 30000;
    EXPECT_THROW(SelectPointsByProfile(store, Part, Profile, ProfileSide::X, 2, 5), CommandError);
    // The clearing ran and point 1 was taken before point 23001 failed.
    EXPECT_EQ(store.point(Part, 1).OnFlag, 0);
    EXPECT_EQ(store.selection(Part, 1), 1);
}

}  // namespace
