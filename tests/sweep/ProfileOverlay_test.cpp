// The profile overlay as a drawing list: the lines and dots of each of the four wireframe
// projections at the pan, the pen it leaves, the profiles too short to draw, the modes that draw
// nothing, and a point count beyond the grid that ends the drawing.
#include "sweep/ProfileOverlay.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <vector>

#include "model/PartFixture.h"
#include "support/CaseNames.h"

using namespace vx;
using namespace vxtest;

namespace {

// Runs the overlay drawing into a list and reads back the operations and the pen. The fixture lays
// a three-point profile and a pan; a test picks the view mode or the point count before the call.
// In the wireframe modes the drawing sets the pen and adds a line and a dot for a point that has a
// successor, so the pen changes even when nothing is added.
constexpr int Profile = 9;

struct ProfileOverlay : StoreTest {
    ViewParams params;
    DrawList list;
    void SetUp() override {
        StoreTest::SetUp();
        layProfile(store, Profile, {{0, 0, 0}, {10, 4, 0}, {10, 0, 20}});
        params.CurrentProfile = Profile;
        params.ViewPanX = 300;
        params.ViewPanY = -400;
    }
};

struct Corner {
    float x, y;
};
// corners holds the three profile points after projection and pan. In Top, (10, 4, 0) lands at
// (300 + 10, -400 + 4) = (310, -396); in Side, z runs across and y up, so (10, 0, 20) lands at
// (320, -400).
struct ModeCase {
    const char* name;
    ViewMode mode;
    std::array<Corner, 3> corners;
};
void PrintTo(const ModeCase& c, std::ostream* os) { *os << c.name; }

class ProfileOverlayMode : public ProfileOverlay, public ::testing::WithParamInterface<ModeCase> {};

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, ProfileOverlayMode, ::testing::Values(
    ModeCase{"View 3D", ViewMode::Pseudo3D, {{{300, -400}, {310, -399}, {310, -380}}}},
    ModeCase{"Front View", ViewMode::Front, {{{300, -400}, {310, -400}, {310, -380}}}},
    ModeCase{"Top View", ViewMode::Top, {{{300, -400}, {310, -396}, {310, -400}}}},
    ModeCase{"Side View", ViewMode::Side, {{{300, -400}, {300, -396}, {320, -400}}}}),
    PrintedName());
// clang-format on

TEST_P(ProfileOverlayMode, JoinsThePointsAndDotsAllButTheLast) {
    const auto& c = GetParam().corners;
    params.viewMode = GetParam().mode;
    // This pen differs from the one the drawing uses, so the checks at the end show that the
    // drawing set it.
    list.setColour(Rgb(1, 2, 3));
    list.setWidth(4);
    const ProfileOverlayResult r = DrawProfileOverlay(store, params, list);
    EXPECT_TRUE(r.drawn);
    EXPECT_FALSE(r.cutShort);
    ASSERT_EQ(list.size(), 4u);
    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE(k);
        // Lines and dots alternate: segment k sits at 2k and its dot, on the segment's start, at
        // 2k + 1.
        const DrawOp& line = list.ops()[2 * k];
        const DrawOp& dot = list.ops()[2 * k + 1];
        EXPECT_EQ(line.kind, DrawOp::Line);
        EXPECT_EQ(line.width, 1);
        EXPECT_EQ(line.colour, 220);
        EXPECT_EQ(line.x1, c[k].x);
        EXPECT_EQ(line.y1, c[k].y);
        EXPECT_EQ(line.x2, c[k + 1].x);
        EXPECT_EQ(line.y2, c[k + 1].y);
        EXPECT_EQ(dot.kind, DrawOp::Dot);
        EXPECT_EQ(dot.width, 6);
        EXPECT_EQ(dot.colour, 220);
        EXPECT_EQ(dot.x1, c[k].x);
        EXPECT_EQ(dot.y1, c[k].y);
    }
    EXPECT_EQ(list.colour(), 220);
    EXPECT_EQ(list.width(), 1);
}

TEST_F(ProfileOverlay, DrawsNothingInTheOtherModesAndKeepsThePen) {
    for (ViewMode mode : {ViewMode::Profile, ViewMode::Tesselated, ViewMode::TriView, ViewMode::Shaded}) {
        SCOPED_TRACE(static_cast<int>(mode));
        params.viewMode = mode;
        list.clear();
        list.setColour(Rgb(1, 2, 3));
        list.setWidth(4);
        EXPECT_FALSE(DrawProfileOverlay(store, params, list).drawn);
        EXPECT_TRUE(list.empty());
        EXPECT_EQ(list.colour(), Rgb(1, 2, 3));
        EXPECT_EQ(list.width(), 4);
    }
}

TEST_F(ProfileOverlay, ShortProfilesDrawNothingButSetThePen) {
    params.viewMode = ViewMode::Top;
    for (int count : {0, 1}) {
        SCOPED_TRACE(count);
        // The records stay in place; with a count of 0 or 1 there is no second point to join.
        store.profileHeader(Profile).PointCount = static_cast<int16_t>(count);
        list.clear();
        list.setWidth(4);
        EXPECT_TRUE(DrawProfileOverlay(store, params, list).drawn);
        EXPECT_TRUE(list.empty());
        EXPECT_EQ(list.colour(), 220);
        EXPECT_EQ(list.width(), 1);
    }
}

TEST_F(ProfileOverlay, PointCountBeyondTheGridEndsTheDrawingAtTheLastRecord) {
    params.viewMode = ViewMode::Top;
    // The count runs past the last point number, 36, so 36 lines and 36 dots remain, 72
    // operations, and cutShort reports the early end.
    store.profileHeader(Profile).PointCount = 40;
    const ProfileOverlayResult r = DrawProfileOverlay(store, params, list);
    EXPECT_TRUE(r.cutShort);
    EXPECT_EQ(list.size(), 2u * MaxProfilePoint);  // lines to points 1..36 and their dots
}

}  // namespace
