/*
 * Checks the operations that DrawProfileView puts into a DrawList for profiles, part outlines,
 * axes and the pivot marker in each view plane. A scene fills a ModelStore and ViewParams, the
 * draw call turns them into operations, and Ops makes these comparable. Order matters as much as
 * position, since later operations cover earlier ones: part outlines come first, then the gray
 * marks, then the current profile's segments and point codes, and last the axes and marker.
 */
#include <gtest/gtest.h>

#include "view/Renderers.h"
#include "view/ViewFixture.h"

using namespace vx;
using namespace vxtest;

namespace {

constexpr int kGray = Rgb(100, 100, 100);
constexpr int kLight = Rgb(150, 150, 150);
constexpr int kAxes = Rgb(0, 0, 150);

// Profile 5 (the current one) has four points, profile 2 two; pan (301, -400), pivot (10, 40, 5).
struct ProfileScene {
    std::unique_ptr<ModelStore> store = std::make_unique<ModelStore>();
    ViewParams params;
    ProfileScene() {
        SetProfile(*store, 5, {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {10, 11, 12}});
        SetProfile(*store, 2, {{0, 0, 0}, {20, 20, 20}});
        params.viewMode = ViewMode::Profile;
        params.CurrentProfile = 5;
        params.ViewPanX = 301;
        params.ViewPanY = -400;
        // The pivot is held as text and read as numbers for drawing; unreadable text counts as 0,
        // as a later test shows.
        params.EditPivotX = "10";
        params.EditPivotY = "40";
        params.EditPivotZ = "5";
    }
};

struct PlaneCase {
    const char* name;
    ProfileViewPlane plane;
    const char* title;
    double p3[2];  // where point 3 of profile 5, (10, 11, 12), is drawn
    int firstSegment;
    bool axes;
    std::vector<Drawn> marker;
    // Pen colour left in the list after drawing. It need not match the last operation: the front
    // row ends in blue lines but leaves Rgb(250, 0, 0).
    int leftColour;
};
// GoogleTest finds this function by argument-dependent lookup, so it must stay in the namespace of
// PlaneCase to make failures print the name.
void PrintTo(const PlaneCase& c, std::ostream* os) { *os << c.name; }

class ProfilePlane : public ::testing::TestWithParam<PlaneCase> {};

TEST_P(ProfilePlane, DrawsInThePlanesProjectionWithItsMarks) {
    const PlaneCase& c = GetParam();
    ProfileScene s;
    s.params.profileViewPlane = c.plane;
    DrawList out;
    DrawProfileView(*s.store, s.params, out);
    const auto ops = Ops(out);

    ASSERT_TRUE(out.title().has_value());
    EXPECT_EQ(*out.title(), c.title);

    // Profile 2 in gray: one segment, one dot of width 3 at its point 1; profile 5 gets only gray dots.
    ASSERT_GE(ops.size(), 5u);
    EXPECT_EQ(ops[0].colour, kGray);
    EXPECT_EQ(ops[0].kind, DrawOp::Line);
    EXPECT_EQ(ops[1], D(ops[0].x2, ops[0].y2, kGray, 3));

    // The current profile: three segments, the first in the plane's colour; point 3 last as its code.
    std::vector<Drawn> segments;
    // Colour picks out the current profile: profile 2, the axes and the markers use other colours,
    // so four points must leave exactly three segments.
    for (const Drawn& d : ops)
        if (d.kind == DrawOp::Line && (d.colour == kLight || d.colour == Rgb(220, 220, 220)))
            segments.push_back(d);
    ASSERT_EQ(segments.size(), 3u);
    EXPECT_EQ(segments[0].colour, c.firstSegment);
    EXPECT_EQ(segments[1].colour, kLight);
    EXPECT_EQ(segments[2].colour, kLight);
    EXPECT_EQ(segments[2].x2, c.p3[0]);
    EXPECT_EQ(segments[2].y2, static_cast<float>(c.p3[1]));

    // The tail is counted from the end: two axes and a two-line cross make 4, the 3D view has just
    // its one dot. Right before it comes the code of the last point, whose green part is 100 plus
    // the point number, so 103.
    const std::size_t tail = c.marker.size() + (c.axes ? 2 : 0);
    ASSERT_GT(ops.size(), tail);
    EXPECT_EQ(ops[ops.size() - tail - 1], D(c.p3[0], static_cast<float>(c.p3[1]), Rgb(100, 103, 105), 6));

    std::vector<Drawn> expectedTail;
    if (c.axes) expectedTail = {L(301, 0, 301, -641, kAxes), L(0, -400, 969, -400, kAxes)};
    expectedTail.insert(expectedTail.end(), c.marker.begin(), c.marker.end());
    EXPECT_EQ(std::vector<Drawn>(ops.end() - tail, ops.end()), expectedTail);

    EXPECT_EQ(out.colour(), c.leftColour);
    EXPECT_EQ(out.width(), 1);
}

const int kBlue = Rgb(0, 0, 255);

// With pan (301, -400), point (10, 11, 12) is placed by X and Z in front (301 + 10, -400 + 12), by
// X and Y in top, and by Z and Y in side (301 + 12, -400 + 11). The 3D row adds a quarter of Y to
// Z: -400 + 2.75 + 12 = -385.25. The pivot (10, 40, 5) follows the same rules: the front cross is
// centred on (311, -395) with arms of 20, and the 3D dot has y = -400 + 10 + 5 = -385.
INSTANTIATE_TEST_SUITE_P(
    Planes, ProfilePlane,
    ::testing::Values(PlaneCase{"front",
                                ProfileViewPlane::Front,
                                " PROFILE VIEW--Front ",
                                {311, -388},
                                Rgb(220, 220, 220),
                                true,
                                {L(311, -415, 311, -375, kBlue), L(291, -395, 331, -395, kBlue)},
                                Rgb(250, 0, 0)},
                      PlaneCase{"top",
                                ProfileViewPlane::Top,
                                " PROFILE VIEW--Top ",
                                {311, -389},
                                kLight,
                                true,
                                {L(311, -380, 311, -340, kBlue), L(291, -360, 331, -360, kBlue)},
                                Rgb(250, 0, 0)},
                      PlaneCase{
                          "side",
                          ProfileViewPlane::Side,
                          " PROFILE VIEW--Side ",
                          {313, -389},
                          kLight,
                          true,
                          {L(306, -380, 306, -340, Rgb(0, 0, 250)), L(286, -360, 326, -360, Rgb(0, 0, 250))},
                          Rgb(0, 0, 250)},
                      PlaneCase{"three_d",
                                ProfileViewPlane::ThreeD,
                                " PROFILE VIEW--3D ",
                                {311, -400 + 2.75 + 12},
                                kLight,
                                false,
                                {D(311, -385, kBlue, 8)},
                                Rgb(250, 0, 0)}),
    [](const ::testing::TestParamInfo<PlaneCase>& i) { return std::string(i.param.name); });

TEST(ProfileView, FourPointProfileInTopIsDrawnExactly) {
    ProfileScene s;
    s.params.profileViewPlane = ProfileViewPlane::Top;
    s.params.ShowOrigin = false;
    // Emptying profile 2 leaves the current profile alone in the list, so every operation can be
    // compared in order.
    SetProfile(*s.store, 2, {});
    DrawList out;
    DrawProfileView(*s.store, s.params, out);
    const double x[4] = {302, 305, 308, 311}, y[4] = {-398, -395, -392, -389};
    auto id = [](int k) { return Rgb(100, 100 + k, 105); };
    std::vector<Drawn> expected = {D(x[1], y[1], kGray, 3), D(x[2], y[2], kGray, 3), D(x[3], y[3], kGray, 3)};
    // Each segment is followed by the codes of both its ends, so inner points are drawn twice. The
    // repeat is needed because the next segment starts on the point and would otherwise cover its
    // code.
    for (int k = 0; k < 3; ++k) {
        expected.push_back(L(x[k], y[k], x[k + 1], y[k + 1], kLight));
        expected.push_back(D(x[k], y[k], id(k), 6));
        expected.push_back(D(x[k + 1], y[k + 1], id(k + 1), 6));
    }
    expected.push_back(L(301, 0, 301, -641, kAxes));
    expected.push_back(L(0, -400, 969, -400, kAxes));
    EXPECT_EQ(Ops(out), expected);
    EXPECT_EQ(id(3), 100 + 256 * 103 + 65536 * 105);
}

TEST(ProfileView, EveryCurrentPointEndsCoveredByItsCode) {
    // The pick reads the pixel under a point: its last drawing before the axes and marker is its code.
    ProfileScene s;
    // A closed diamond: point 4 returns to point 0, so that position is drawn by the first segment
    // and again by the last.
    SetProfile(*s.store, 5, {{0, 0, 0}, {30, 0, 30}, {60, 0, 0}, {30, 0, -30}, {0, 0, 0}});
    s.params.ShowOrigin = false;
    DrawList out;
    DrawProfileView(*s.store, s.params, out);
    const auto ops = Ops(out);
    const std::size_t body = ops.size() - 2;  // without the PanAxes
    for (int k = 0; k < 5; ++k) {
        const ProfilePoint& p = s.store->profilePoint(k, 5);
        const double px = 301 + p.X, py = -400 + p.Z;
        int last = -1;
        for (std::size_t i = 0; i < body; ++i) {
            const Drawn& d = ops[i];
            const bool touches =
                (d.x1 == px && d.y1 == py) || (d.kind == DrawOp::Line && d.x2 == px && d.y2 == py);
            if (touches) last = static_cast<int>(i);
        }
        ASSERT_GE(last, 0);
        EXPECT_EQ(ops[last].kind, DrawOp::Dot) << k;
        EXPECT_EQ(ops[last].width, 6) << k;
        // point 4 lies on point 0: the later code wins
        EXPECT_EQ(ops[last].colour, Rgb(100, 100 + (k == 0 ? 4 : k), 105)) << k;
    }
}

TEST(ProfileView, ShadedPlaneDrawsNothingAndKeepsTheTitle) {
    ProfileScene s;
    s.params.profileViewPlane = ProfileViewPlane::Shaded;
    // Parts are switched on to show that even they add no operation in this plane.
    s.params.ShowPartsInProfileView = true;
    DrawList out;
    DrawProfileView(*s.store, s.params, out);
    EXPECT_TRUE(out.empty());
    EXPECT_FALSE(out.title().has_value());
}

TEST(ProfileView, EmptyProfilesLeaveOnlyTheAxesAndTheCross) {
    ModelStore store;
    ProfileScene s;
    s.params.profileViewPlane = ProfileViewPlane::Front;
    s.params.EditPivotX = "abc";  // unreadable: 0
    DrawList out;
    DrawProfileView(store, s.params, out);
    // With pivot X read as 0 and Z still 5, the cross is centred on (301, -395), on the vertical
    // axis.
    EXPECT_EQ(Ops(out), (std::vector<Drawn>{L(301, 0, 301, -641, kAxes), L(0, -400, 969, -400, kAxes),
                                            L(301, -415, 301, -375, kBlue), L(281, -395, 321, -395, kBlue)}));

    s.params.ShowOrigin = false;
    DrawList noCross;
    DrawProfileView(store, s.params, noCross);
    EXPECT_EQ(noCross.size(), 2u);
}

TEST(ProfileView, OnePointProfileIsInvisible) {
    ModelStore store;
    // Gray dots begin at point 1 and codes come with the segments, so a lone point 0 gets neither.
    SetProfile(store, 0, {{5, 5, 5}});
    ProfileScene s;
    s.params.CurrentProfile = 0;
    s.params.ShowOrigin = false;
    DrawList out;
    DrawProfileView(store, s.params, out);
    EXPECT_EQ(out.size(), 2u);  // the axes
}

TEST(ProfileView, PartsAreOutlinedFirstWhenAsked) {
    auto store = OneFacePart();
    SetFace(*store, 0, 2, 1, 2, 3, 5, false);  // off
    // The upper face limit is inclusive, so the range now takes in face 2 and only its off flag
    // keeps it from being outlined.
    store->header(0).maxfaces = 2;
    SetPoint(*store, 1, 1, 0, 0, 0);
    SetPoint(*store, 1, 2, 10, 0, 0);
    SetPoint(*store, 1, 3, 0, 0, 10);
    SetFace(*store, 1, 0, 1, 2, 3, 0);
    store->header(1).minfaces = 0;  // face 0 is outlined too
    store->header(1).maxfaces = 0;
    RefreshCorners(*store, 0);
    RefreshCorners(*store, 1);
    SetProfile(*store, 5, {{0, 0, 0}, {1, 1, 1}});

    ViewParams p;
    p.viewMode = ViewMode::Profile;
    p.profileViewPlane = ProfileViewPlane::Front;
    p.CurrentProfile = 5;
    p.ShowOrigin = false;
    p.CurrentPart = 1;  // both slots are outlined whatever the current part
    p.ShowPartsInProfileView = false;
    DrawList without;
    DrawProfileView(*store, p, without);

    p.ShowPartsInProfileView = true;
    DrawList with;
    DrawProfileView(*store, p, with);
    // No pan is set on p, so its default applies: point (10, 0, 0) of part 1 lands on (310, -400)
    // and (0, 0, 10) on (300, -390).
    const auto expected =
        Cat({Tri(310, -395, 400, -380, 350, -430, Rgb(255, 127, 0)),     // part 0, pan (300, -400)
             Tri(300, -400, 310, -400, 300, -390, Rgb(51, 102, 153))});  // part 1, face 0
    const auto ops = Ops(with);
    ASSERT_EQ(ops.size(), expected.size() + without.size());
    EXPECT_EQ(std::vector<Drawn>(ops.begin(), ops.begin() + 6), expected);
    // Showing parts puts three lines per face in front and leaves everything after them unchanged.
    EXPECT_EQ(Ops(with, 6), Ops(without));
}

}  // namespace
