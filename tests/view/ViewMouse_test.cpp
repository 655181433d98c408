// The view's own mouse editing: decoding the colour under the cursor, the checked picked point, the
// mesh and profile points a press lays, and the picked point's drag with its mirror point and the
// organic distortion around it.
#include "view/ViewMouse.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <vector>

#include "model/PartFixture.h"
#include "support/CaseNames.h"
#include "view/Renderers.h"

using namespace vx;
using namespace vxtest;

namespace {

// ---- The colour pick

struct ColourCase {
    const char* name;
    int colour;
    bool profileView;
    int caption;       // what the picked-point caption shows
    int profilePoint;  // the picked profile point afterwards (it was 7)
};
// Gives the case its name in test output through GoogleTest's printing hook.
void PrintTo(const ColourCase& c, std::ostream* os) { *os << c.name; }

class ColourDecode : public ::testing::TestWithParam<ColourCase> {};

TEST_P(ColourDecode, NamesThePointDrawnThere) {
    const ColourCase& c = GetParam();
    // The picked profile point goes in and out by reference. Starting at 7 makes a case that
    // should leave it alone tell apart from one that sets it to 0.
    int profilePoint = 7;
    EXPECT_EQ(DecodePickColour(c.colour, c.profileView, profilePoint), c.caption);
    EXPECT_EQ(profilePoint, c.profilePoint);
}

// In the profile view the caption shows the picked profile point, so a spot without a dot repeats
// the old 7 there. In the other views background gives 23000 and a spot outside the picture gives
// -1. A profile dot seen in another view still changes the picked profile point to 12 although the
// caption shows 23000. The last two cases are one step beyond the accepted red and green and must
// leave the point alone.
INSTANTIATE_TEST_SUITE_P(
    Colours, ColourDecode,
    ::testing::Values(
        ColourCase{"part point", PartPointColour(4711), false, 4711, 7},
        ColourCase{"point zero", 0, false, 0, 7}, ColourCase{"background", Rgb(64, 64, 64), false, 23000, 7},
        ColourCase{"outside the picture", -1, false, -1, 7},
        ColourCase{"outside the picture in the profile view", -1, true, 7, 7},
        ColourCase{"profile point dot in the profile view", ProfilePointColour(12, 3), true, 12, 12},
        ColourCase{"profile point dot in another view", ProfilePointColour(12, 3), false, 23000, 12},
        ColourCase{"background in the profile view", Rgb(64, 64, 64), true, 7, 7},
        ColourCase{"last profile colour", Rgb(125, 136, 225), true, 36, 36},
        ColourCase{"red past the profile colours", Rgb(126, 110, 110), true, 7, 7},
        ColourCase{"green past the profile colours", Rgb(110, 137, 110), true, 7, 7}),
    PrintedName());

struct CheckedCase {
    // A double and not an int, so that a caption which is not a number can be tested as well.
    double caption;
    int limit;
    int point;
};
void PrintTo(const CheckedCase& c, std::ostream* os) { *os << c.caption << " within " << c.limit; }

class PickedPointCheck : public ::testing::TestWithParam<CheckedCase> {};

// Two bounds apply, both inclusive: the given limit and the store's last point, 23000. So 23001
// gives 0 although the limit of 28800 would allow it. A NaN must be turned away before it is
// converted to an integer, as that conversion is undefined.
TEST_P(PickedPointCheck, OutsideTheLimitOrTheStoreGivesPointZero) {
    const CheckedCase& c = GetParam();
    EXPECT_EQ(CheckedPickedPoint(c.caption, c.limit), c.point);
}

INSTANTIATE_TEST_SUITE_P(Captions, PickedPointCheck,
                         ::testing::Values(CheckedCase{5, 60, 5}, CheckedCase{60, 60, 60},
                                           CheckedCase{61, 60, 0}, CheckedCase{-1, 60, 0},
                                           CheckedCase{23000, 28800, 23000}, CheckedCase{23001, 28800, 0},
                                           CheckedCase{NAN, 60, 0}),
                         PrintedName());

// ---- Mesh points

struct MeshClicks : StoreTest {
    // The number of the point the next left or middle press writes; points count from 1.
    int counter = 1;
    // One press at (x, y) with the start-up pan (300, -400) and elevation 10; false when refused.
    bool press(int button, float x, float y) {
        const auto click = LayMeshPoint(store, 0, counter, button, x, y, 300, -400, 10);
        if (!click) return false;
        // After a press that was laid, the counter stands one past the part's point count. The
        // counter is taken over only then, so a refused press leaves it as it was.
        EXPECT_EQ(click->counter, store.header(0).maxpoints + 1);
        counter = click->counter;
        return true;
    }
};

// Left (1) writes the point at the counter and moves on. Middle (4) writes there without moving
// on, so the next press would overwrite it. Right (2) writes point 1 and sets the counter to 1,
// which makes the count 0; the left press after it writes point 1 again and the count becomes 1.
TEST_F(MeshClicks, LeftCountsOnRightRestartsMiddleRewrites) {
    struct Step {
        int button;
        float x, y;
        int laid;     // the point written
        int counter;  // afterwards
        int counted;  // the part's point count afterwards
    } steps[] = {     // x = 10.7 and y = -3.2 with the pan give (-290, 396).
                 {1, 10.7f, -3.2f, 1, 2, 1}, {1, 320, -410, 2, 3, 2}, {1, 330, -420, 3, 4, 3},
                 {4, 340, -430, 4, 4, 3},    {2, 350, -440, 1, 1, 0}, {1, 360, -450, 1, 2, 1}};
    for (const Step& s : steps) {
        // Cleared beforehand, so that a press which selected the point it lays would show.
        store.selection(0, s.laid) = 0;
        ASSERT_TRUE(press(s.button, s.x, s.y));
        EXPECT_EQ(counter, s.counter) << "button " << s.button;
        EXPECT_EQ(store.header(0).maxpoints, s.counted) << "button " << s.button;
        // The click is rounded down before the pan is taken off: 10.7 gives 10 - 300 = -290, and
        // -3.2 gives -4 + 400 = 396. Cutting toward zero would give 397.
        EXPECT_EQ(at(0, s.laid), (XYZ{std::floor(s.x) - 300, std::floor(s.y) + 400, 10}));
        EXPECT_EQ(store.selection(0, s.laid), 0) << "the selection is left alone";
    }
}

TEST_F(MeshClicks, ACounterPastTheStoreIsRefused) {
    // 23000 is the last point the store holds. It can still be laid, and the counter then stands
    // one past the end, where left and middle have no place to write.
    counter = 23000;
    ASSERT_TRUE(press(1, 310, -410));
    EXPECT_EQ(counter, 23001);
    EXPECT_EQ(store.header(0).maxpoints, 23000);
    EXPECT_FALSE(press(1, 320, -420));
    EXPECT_FALSE(press(4, 320, -420));
    EXPECT_EQ(counter, 23001);
    EXPECT_EQ(store.header(0).maxpoints, 23000);
    // A right press restarts at point 1 and is laid.
    EXPECT_TRUE(press(2, 320, -420));
    EXPECT_EQ(counter, 1);
}

// ---- Profile points

struct PlaneCase {
    ProfileViewPlane plane;
    XYZ written;  // from a click at (345.5, -367.5) with pan (300, -400) and elevation 77
};
void PrintTo(const PlaneCase& c, std::ostream* os) {
    // Indexed by the plane's number, so the names must stay in the order of ProfileViewPlane.
    static const char* names[] = {"front", "top", "side", "3d", "shaded"};
    *os << names[static_cast<int>(c.plane)];
}

class ProfileClick : public StoreTest, public ::testing::WithParamInterface<PlaneCase> {};

// The click gives 345 - 300 = 45 across and -368 + 400 = 32 up, and the elevation 77 fills the
// axis the plane does not show. Front writes across to X and up to Z, Top across to X and up to Y,
// Side across to Z and up to Y.
TEST_P(ProfileClick, WritesThePointInThePlane) {
    const PlaneCase& c = GetParam();
    ProfilePoint& pt = store.profilePoint(5, 2);
    // The marker value shows which coordinates were written; the 3D and shaded views must leave
    // all three at -1.
    pt.X = pt.Y = pt.Z = -1;
    LayProfilePoint(store, 2, 5, c.plane, 345.5f, -367.5f, 300, -400, 77);
    EXPECT_EQ((XYZ{pt.X, pt.Y, pt.Z}), c.written);
}

INSTANTIATE_TEST_SUITE_P(Planes, ProfileClick,
                         ::testing::Values(PlaneCase{ProfileViewPlane::Front, {45, 77, 32}},
                                           PlaneCase{ProfileViewPlane::Top, {45, 32, 77}},
                                           PlaneCase{ProfileViewPlane::Side, {77, 32, 45}},
                                           PlaneCase{ProfileViewPlane::ThreeD, {-1, -1, -1}},
                                           PlaneCase{ProfileViewPlane::Shaded, {-1, -1, -1}}),
                         PrintedName());

using ProfileCount = StoreTest;

// A profile has points 0 to 36. The next click goes to the index given by the count, held to that
// range, so further clicks on a full profile rewrite point 36. Counts below 0 are treated as 0.
TEST_F(ProfileCount, OutsideTheGridIsHeldAtItsEnds) {
    struct {
        int count, index, capped;
    } cases[] = {{0, 0, 0}, {35, 35, 35}, {36, 36, 36}, {37, 36, 36}, {50, 36, 36}, {-1, 0, 0}, {-3, 0, 0}};
    for (const auto& c : cases) {
        store.profileHeader(4).PointCount = static_cast<int16_t>(c.count);
        // Read before the cap, so the index has to be right for a raw count such as 50 or -3 too.
        EXPECT_EQ(ProfileClickIndex(store, 4), c.index) << c.count;
        CapProfilePointCount(store, 4);
        EXPECT_EQ(store.profileHeader(4).PointCount, c.capped) << c.count;
    }
}

// ---- The picked point's drag

// Part 0 with points 1..4, selected but point 3; profile 2 with point 6.
struct PointDrag : StoreTest {
    double delta[3] = {40, 20, 20};  // the cursor 40 right of and 20 above the press point
    void SetUp() override {
        // The base set-up runs first, so the points and flags below are written on top of what it
        // prepares.
        StoreTest::SetUp();
        setPoints(0, {{10, 20, 30}, {1, 2, 3}, {5, 5, 5}, {-8, 0, 8}});
        store.selection(0, 3) = 0;
        ProfilePoint& pp = store.profilePoint(6, 2);
        pp.X = pp.Y = pp.Z = 9;
    }
    XYZ profile() const {
        const ProfilePoint& pp = store.profilePoint(6, 2);
        return XYZ{pp.X, pp.Y, pp.Z};
    }
};

struct MoveCase {
    const char* name;
    ViewMode mode;
    int button, shift;
    XYZ point;    // point 1 afterwards
    XYZ profile;  // profile point 6 of profile 2 afterwards
};
void PrintTo(const MoveCase& c, std::ostream* os) { *os << c.name; }

class PickedPointDrag : public PointDrag, public ::testing::WithParamInterface<MoveCase> {};

// Top, Front and Side put the cursor position straight into the two axes they show: in Top, (10,
// 20, 30) becomes (-7, 13, 30). The tri view adds a twentieth of the cursor's travel instead: 40 /
// 20 = 2 on X and 20 / 20 = 1 on Y for left, 1 on Z for right. The left drag in 3D mixes both,
// with X from the cursor and Z stepped from 30 to 31. Shift alone stops the tri view step, but not
// together with Ctrl.
TEST_P(PickedPointDrag, MovesThePointOrTheProfilePoint) {
    const MoveCase& c = GetParam();
    // The cursor stands over the model position (h, v) = (-7, 13).
    DragPickedPoint(store, 0, 1, 2, 6, c.mode, c.button, c.shift, -7, 13, delta);
    EXPECT_EQ(at(0, 1), c.point);
    EXPECT_EQ(profile(), c.profile);
    // The neighbouring point shows that the drag itself moves no other point.
    EXPECT_EQ(at(0, 2), (XYZ{1, 2, 3}));
}

INSTANTIATE_TEST_SUITE_P(
    Modes, PickedPointDrag,
    ::testing::Values(
        MoveCase{"top left", ViewMode::Top, 1, 0, {-7, 13, 30}, {9, 9, 9}},
        MoveCase{"top right moves the profile point", ViewMode::Top, 2, 0, {10, 20, 30}, {-7, 13, 9}},
        MoveCase{"top left with Shift", ViewMode::Top, 1, 1, {-7, 13, 30}, {9, 9, 9}},
        MoveCase{"front left", ViewMode::Front, 1, 0, {-7, 20, 13}, {9, 9, 9}},
        MoveCase{"front right", ViewMode::Front, 2, 0, {10, 20, 30}, {-7, 9, 13}},
        MoveCase{"side left", ViewMode::Side, 1, 0, {10, 13, -7}, {9, 9, 9}},
        MoveCase{"side right", ViewMode::Side, 2, 0, {10, 20, 30}, {9, 13, -7}},
        MoveCase{"3D left", ViewMode::Pseudo3D, 1, 0, {-7, 20, 31}, {9, 9, 9}},
        MoveCase{"3D right", ViewMode::Pseudo3D, 2, 0, {10, 20, 30}, {-7, 9, 13}},
        MoveCase{"tri view left steps a twentieth", ViewMode::TriView, 1, 0, {12, 21, 30}, {9, 9, 9}},
        MoveCase{"tri view right", ViewMode::TriView, 2, 0, {10, 20, 31}, {9, 9, 9}},
        MoveCase{"tri view with Shift", ViewMode::TriView, 1, 1, {10, 20, 30}, {9, 9, 9}},
        MoveCase{"tri view with Shift and Ctrl", ViewMode::TriView, 1, 3, {12, 21, 30}, {9, 9, 9}},
        MoveCase{"both buttons", ViewMode::Top, 3, 0, {10, 20, 30}, {9, 9, 9}},
        MoveCase{"shaded view", ViewMode::Shaded, 1, 0, {10, 20, 30}, {9, 9, 9}}),
    PrintedName());

TEST_F(PointDrag, TriViewStepsOnlyASelectedPoint) {
    // Point 3 is the one the set-up deselected, so the same drag that moves point 1 must do
    // nothing here.
    DragPickedPoint(store, 0, 3, 2, 6, ViewMode::TriView, 1, 0, 0, 0, delta);
    EXPECT_EQ(at(0, 3), (XYZ{5, 5, 5}));
}

// With layer = p / perLayer in whole numbers, the mirror is (2 * layer + 1) * perLayer + 1 - p.
// Point 33 with 32 per layer is in layer 1: 96 + 1 - 33 = 64. Point 32 already divides into layer
// 1, so it goes to 97 - 32 = 65 and not to point 1.
TEST(MirrorPoint, AcrossItsLayer) {
    struct {
        int p, perLayer, mirror;
    } cases[] = {{1, 32, 32}, {33, 32, 64}, {32, 32, 65}, {0, 32, 33}, {5, 2, 6}};
    for (const auto& c : cases) EXPECT_EQ(MirrorPointNumber(c.p, c.perLayer), c.mirror) << c.p;
}

TEST_F(PointDrag, MirrorPointStepsWithYReversedAndStaysInsideTheStore) {
    // Point 1 mirrors to point 4 with 4 points per layer.
    MoveMirrorPoint(store, 0, 1, 4, 1, 0, delta);
    // Starting from (-8, 0, 8), X gains 40 / 20 = 2 and Y loses 20 / 20 = 1. The right button then
    // raises Z by 1 with its sign kept.
    EXPECT_EQ(at(0, 4), (XYZ{-6, -1, 8}));
    MoveMirrorPoint(store, 0, 1, 4, 2, 0, delta);
    EXPECT_EQ(at(0, 4), (XYZ{-6, -1, 9}));
    MoveMirrorPoint(store, 0, 1, 4, 1, 1, delta);  // Shift alone
    // Point 3 would mirror to point 2, which is why point 2 is checked below.
    MoveMirrorPoint(store, 0, 3, 4, 1, 0, delta);  // point 3 is not selected
    EXPECT_EQ(at(0, 4), (XYZ{-6, -1, 9}));
    EXPECT_EQ(at(0, 2), (XYZ{1, 2, 3}));
    // Point 22977 with 32 points per layer mirrors to 23008, past the store: nothing moves, nothing fails.
    store.selection(0, 22977) = 1;
    EXPECT_EQ(MirrorPointNumber(22977, 32), 23008);
    MoveMirrorPoint(store, 0, 22977, 32, 1, 0, delta);
}

TEST_F(PointDrag, DistortionDividesTheStepByTheDistance) {
    // Around point 1 at (10, 20, 30) point 2 lies sqrt(81 + 324 + 729) away.
    const Point3 centre{10, 20, 30};
    // The distance is about 33.67. With strength 2 the divisor is about 67.35, so X moves by about
    // 0.594 and Y by about 0.297; the left button leaves Z alone.
    const double d2 = std::sqrt(9.0 * 9 + 18 * 18 + 27 * 27);
    DistortAroundPoint(store, 0, 1, 4, DistortionAxes::XYZ, 2, 1, delta, centre);
    EXPECT_EQ(at(0, 1), (XYZ{10, 20, 30})) << "the picked point itself is left to the drag";
    EXPECT_EQ(at(0, 2), (XYZ{1 + 40 / (d2 * 2), 2 + 20 / (d2 * 2), 3}));
    EXPECT_EQ(at(0, 3), (XYZ{5, 5, 5})) << "not selected";
}

TEST_F(PointDrag, DistortionInAPlaneMovesPointsAboveThePickedOneByTheWholeStep) {
    // Point 2 shares x and y with the picked point: in the x-y plane its distance is 0, divisor 1.
    DistortAroundPoint(store, 0, 1, 4, DistortionAxes::XY, 5, 2, delta, Point3{1, 2, 99});
    EXPECT_EQ(at(0, 2), (XYZ{1, 2, 23}));
    // Beyond the range end nothing moves.
    DistortAroundPoint(store, 0, 1, 1, DistortionAxes::XY, 5, 2, delta, Point3{1, 2, 99});
    EXPECT_EQ(at(0, 2), (XYZ{1, 2, 23}));
}

TEST_F(PointDrag, DistortionOfStrengthZeroLeavesFarPointsWhereTheyAre) {
    // Point 4 lies 1 away from the centre in space (divisor 1), point 2 farther (divisor 0).
    DistortAroundPoint(store, 0, 1, 4, DistortionAxes::XYZ, 0, 1, delta, Point3{-8, 1, 8});
    EXPECT_EQ(at(0, 2), (XYZ{1, 2, 3}));
    // With divisor 1 the point takes the whole step: -8 + 40 = 32 and 0 + 20 = 20. For point 2 the
    // divisor is distance * 0 = 0, and it has to stay put instead of moving to infinity.
    EXPECT_EQ(at(0, 4), (XYZ{32, 20, 8}));
    for (int n = 1; n <= 4; ++n) {
        const XYZ p = at(0, n);
        EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z)) << n;
    }
}

}  // namespace
