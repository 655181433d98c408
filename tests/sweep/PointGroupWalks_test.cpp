// Walks over consecutive point groups: the additive translations by the effects profile with the
// profile fill on the way, the progressive turns with their senses and strict pivot, the turns by
// section angles with the section index rule, and the ends of the walks at the stores' bounds.
#include "sweep/PointGroupWalks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <vector>

#include "core/Errors.h"
#include "model/PartFixture.h"
#include "support/CaseNames.h"

using namespace vx;
using namespace vxtest;

namespace {

// Lays points and profiles in a test store, runs a walk over groups of consecutive points and
// compares the coordinates that come back. StoreTest supplies the store, a derived struct fills in
// the command's settings, and a test changes what it needs before the call. A running point number
// ties the groups and positions of a walk to the stored points. The commands change points in
// place, so tests that call more than once lay the points again or copy them in between.
constexpr int Part = 1;
constexpr int Left = 1, Right = 2, Middle = 4;
constexpr double Tol = 1e-3;

void expectNear(const XYZ& got, const XYZ& want) {
    EXPECT_NEAR(got.x, want.x, Tol) << got;
    EXPECT_NEAR(got.y, want.y, Tol) << got;
    EXPECT_NEAR(got.z, want.z, Tol) << got;
}

// Points 1..n all at p, selected.
std::vector<XYZ> same(int n, XYZ p) { return std::vector<XYZ>(n, p); }

double coord(const XYZ& p, Axis a) { return a == Axis::X ? p.x : (a == Axis::Y ? p.y : p.z); }

TEST(GroupWalkOrder, VisitsEachPositionOfEachGroupWithARunningPointNumber) {
    std::vector<std::vector<long>> seen;
    // The last group visited is the second value plus one: {3, 3, 1} runs groups 3 and 4 with
    // positions 0 and 1, which makes four visits numbered 1 to 4.
    WalkPointGroups(GroupWalk{3, 3, 1}, [&](int L, int i, long n) {
        seen.push_back({L, i, n});
        return true;
    });
    EXPECT_EQ(seen, (std::vector<std::vector<long>>{{3, 0, 1}, {3, 1, 2}, {4, 0, 3}, {4, 1, 4}}));
    int visits = 0;
    // Both walks are empty: positions 0 to -1 hold nothing, and groups 4 to 2 + 1 = 3 end before
    // they start.
    WalkPointGroups(GroupWalk{0, 5, -1}, [&](int, int, long) { return ++visits, true; });
    WalkPointGroups(GroupWalk{4, 2, 3}, [&](int, int, long) { return ++visits, true; });
    EXPECT_EQ(visits, 0);
    // The last group would be 32767 + 1, past the 16-bit maximum, so the walk throws.
    EXPECT_THROW(WalkPointGroups(GroupWalk{0, 32767, 0}, [](int, int, long) { return true; }), CommandError);
}

// ---- Additive translations

constexpr int CurrentProfile = 3, Effects = 5;

// Walk {0, 0, 2} gives groups 0 and 1 of three positions, points 1 to 6; point 7 is laid as well
// to show an overrun. Position i takes a tenth of the x of effects point i, so 10, 20 and 30
// become 1, 2 and 3.
struct Additive : StoreTest {
    AdditiveTranslation t;
    void SetUp() override {
        StoreTest::SetUp();
        layProfile(store, Effects, {{10, 0, 0}, {20, 0, 0}, {30, 0, 0}});
        layProfile(store, CurrentProfile, {{1, 2, 3}, {4, 5, 6}});
        // Group L fills point L of profile i, so this walk writes exactly these six records. Known
        // z values let the test see that the fill leaves z alone.
        for (int j = 0; j <= 2; ++j)
            for (int k = 0; k <= 1; ++k) store.profilePoint(k, j).Z = 100 + j;
        setPoints(Part, same(7, {0, 0, 0}));
        // setPoints selects the points it lays, so the marks must follow it. Unselected points are
        // mixed in because this command moves them too.
        markPoints(store, Part, {0, 1, 0, 1, 0, 1, 0}, false);
        t.part = Part;
        t.currentProfile = CurrentProfile;
        t.effectsProfile = Effects;
        t.walk = GroupWalk{0, 0, 2};
    }
};

// sign is the factor on the tenth: left adds, right subtracts and middle gives 0, so the points
// stay while the profile fill still runs.
struct AdditiveCase {
    const char* name;
    Axis axis;
    int button;
    double sign;
};
void PrintTo(const AdditiveCase& c, std::ostream* os) { *os << c.name; }

class AdditiveTable : public Additive, public ::testing::WithParamInterface<AdditiveCase> {};

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, AdditiveTable, ::testing::Values(
    AdditiveCase{"X left", Axis::X, Left, 1},
    AdditiveCase{"X right", Axis::X, Right, -1},
    AdditiveCase{"X middle", Axis::X, Middle, 0},
    AdditiveCase{"Y left", Axis::Y, Left, 1},
    AdditiveCase{"Z left", Axis::Z, Left, 1},
    AdditiveCase{"Z right", Axis::Z, Right, -1}),
    PrintedName());
// clang-format on

TEST_P(AdditiveTable, MovesEachPositionOfEveryGroupByATenthOfTheEffectsX) {
    const AdditiveCase& c = GetParam();
    t.axis = c.axis;
    t.button = c.button;
    const double pointTwo = store.profilePoint(2, 0).X;
    AdditiveTranslate(store, t);
    const double amount[3] = {1, 2, 3};
    for (int n = 1; n <= 7; ++n) {
        SCOPED_TRACE(n);
        const XYZ p = at(Part, n);
        const double want = n == 7 ? 0 : c.sign * amount[(n - 1) % 3];
        EXPECT_NEAR(coord(p, c.axis), want, 1e-12);
        for (Axis other : {Axis::X, Axis::Y, Axis::Z})
            if (other != c.axis) {
                EXPECT_EQ(coord(p, other), 0);
            }
    }
    // Profile points 0 and 1 of profiles 0..2 hold the current profile's x and z as x and y, with
    // every button; their z and the selection stay.
    for (int j = 0; j <= 2; ++j) {
        for (int k = 0; k <= 1; ++k) {
            SCOPED_TRACE(testing::Message() << "profile " << j << " point " << k);
            const ProfilePoint& r = store.profilePoint(k, j);
            EXPECT_EQ(r.X, k == 0 ? 1 : 4);
            EXPECT_EQ(r.Y, k == 0 ? 3 : 6);
            EXPECT_EQ(r.Z, 100 + j);
        }
    }
    EXPECT_EQ(store.profilePoint(2, 0).X, pointTwo);
    EXPECT_EQ(store.profilePoint(0, 3).X, 1);  // profile 3 lies beyond the group
    // A fill would have replaced this y of 2 with the current profile's z, 3.
    EXPECT_EQ(store.profilePoint(0, 3).Y, 2);
    EXPECT_EQ(selectionOf(store, Part, 7), (std::vector<int>{0, 1, 0, 1, 0, 1, 0}));
}

TEST_F(Additive, AFilledEffectsProfilePointIsReadWithItsNewX) {
    // The effects profile is profile 1: its point 0 is filled (x 1) at (L 0, i 1) and read at
    // (L 1, i 0); its point 1 is filled (x 4) and read in the same step (L 1, i 1).
    t.effectsProfile = 1;
    // The first group still reads these values, 50 / 10 = 5 and 70 / 10 = 7; the second reads the
    // filled 1 and 4 and moves by 0.1 and 0.4.
    store.profilePoint(0, 1).X = 50;
    store.profilePoint(1, 1).X = 70;
    t.walk = GroupWalk{0, 0, 1};
    AdditiveTranslate(store, t);
    const double want[4] = {5, 7, 0.1, 0.4};
    for (int n = 1; n <= 4; ++n) EXPECT_NEAR(at(Part, n).x, want[n - 1], 1e-12) << n;
}

TEST_F(Additive, EndsAtTheFirstProfileOrProfilePointBeyondTheGrid) {
    // Position 37 would need profile 37, while the grid ends at 36. Forty points leave room to see
    // that point 38, at that position, stays.
    setPoints(Part, same(40, {0, 0, 0}));
    for (int k = 0; k <= 36; ++k) store.profilePoint(k, Effects).X = 10;
    const double untouched = store.profilePoint(1, 0).X;
    t.walk = GroupWalk{0, 0, 100};
    AdditiveTranslate(store, t);
    for (int n = 1; n <= 37; ++n) ASSERT_NEAR(at(Part, n).x, 1, 1e-12) << n;
    EXPECT_EQ(at(Part, 38).x, 0);
    EXPECT_EQ(store.profilePoint(0, 36).X, 1);
    EXPECT_EQ(store.profilePoint(1, 0).X, untouched);  // the second group never ran

    setPoints(Part, same(3, {0, 0, 0}));
    store.profilePoint(0, Effects).X = 10;  // filled by the walk above
    t.walk = GroupWalk{36, 40, 0};          // L = 36, then 37
    AdditiveTranslate(store, t);
    EXPECT_NEAR(at(Part, 1).x, 1, 1e-12);
    EXPECT_EQ(at(Part, 2).x, 0);
}

// ---- Progressive turns

struct Progressive : StoreTest {
    ProgressiveTurn t;
    void SetUp() override {
        StoreTest::SetUp();
        t.part = Part;
        t.walk = GroupWalk{0, 0, 2};
        t.stepDegrees = 3;
    }
};

// A positive angle carries z towards x: (0, 5, 10) at 90 degrees becomes (10, 5, 0).
XYZ turnedAboutY(XYZ p, double degrees) {
    const double r = degrees * DegToRad;
    return XYZ{std::cos(r) * p.x + std::sin(r) * p.z, p.y, std::cos(r) * p.z - std::sin(r) * p.x};
}

TEST_F(Progressive, TurnsEachPositionOfAGroupOneStepFurther) {
    for (const auto& [button, sign] :
         {std::pair{Left, 1.0}, std::pair{Right, -1.0}, std::pair{Middle, 0.0}}) {
        SCOPED_TRACE(button);
        setPoints(Part, same(7, {0, 5, 10}));
        t.button = button;
        ProgressiveTurnGroups(store, t);
        // The angle is the position times the step and restarts in the second group: point 5 is
        // position 1 and turns by 3 degrees, while points 1 and 4 stay.
        const double degrees[3] = {0, 3, 6};
        for (int n = 1; n <= 6; ++n) {
            SCOPED_TRACE(n);
            const XYZ want = turnedAboutY({0, 5, 10}, sign * degrees[(n - 1) % 3]);
            EXPECT_DOUBLE_EQ(at(Part, n).x, want.x);
            EXPECT_DOUBLE_EQ(at(Part, n).z, want.z);
            EXPECT_EQ(at(Part, n).y, 5);
        }
        EXPECT_EQ(at(Part, 7), (XYZ{0, 5, 10}));
    }
}

TEST_F(Progressive, AnUnselectedPointStaysButKeepsItsPlaceInTheCount) {
    setPoints(Part, same(3, {0, 5, 10}));
    store.selection(Part, 2) = 0;
    ProgressiveTurnGroups(store, t);
    EXPECT_EQ(at(Part, 2), (XYZ{0, 5, 10}));
    EXPECT_DOUBLE_EQ(at(Part, 3).x, turnedAboutY({0, 5, 10}, 6).x);
}

struct SenseCase {
    const char* name;
    Rotation rotation;
    XYZ from, to;
};
void PrintTo(const SenseCase& c, std::ostream* os) { *os << c.name; }

class ProgressiveSense : public Progressive, public ::testing::WithParamInterface<SenseCase> {};

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, ProgressiveSense, ::testing::Values(
    SenseCase{"Turn z to x", Rotation::Turn, {0, 0, 10}, {10, 0, 0}},
    SenseCase{"Spin y to x", Rotation::Spin, {0, 10, 0}, {10, 0, 0}},
    SenseCase{"Rotate y to z", Rotation::Rotate, {0, 10, 0}, {0, 0, 10}}),
    PrintedName());
// clang-format on

TEST_P(ProgressiveSense, AQuarterStepTurnsTheSecondPointOfAGroup) {
    const SenseCase& c = GetParam();
    // Pivot (1, 2, 3): the offsets from it turn.
    const XYZ pivot{1, 2, 3};
    auto plus = [&](XYZ p) { return XYZ{p.x + pivot.x, p.y + pivot.y, p.z + pivot.z}; };
    setPoints(Part, {plus(c.from), plus(c.from), pivot});
    // The last group is -1 + 1 = 0, so one group of three runs at 0, 90 and 180 degrees. The third
    // point lies on the pivot and stays put even at 180.
    t.walk = GroupWalk{0, -1, 2};
    t.rotation = c.rotation;
    t.stepDegrees = 90;
    t.pivot[0] = "1";
    t.pivot[1] = "2";
    t.pivot[2] = "3";
    ProgressiveTurnGroups(store, t);
    expectNear(at(Part, 1), plus(c.from));
    expectNear(at(Part, 2), plus(c.to));
    expectNear(at(Part, 3), pivot);  // a point on the pivot stays there
}

TEST_F(Progressive, ReadsOnlyItsTwoPivotTextsStrictlyAtTheFirstSelectedPoint) {
    setPoints(Part, same(6, {0, 5, 10}));
    t.pivot[1] = "y";
    EXPECT_NO_THROW(ProgressiveTurnGroups(store, t));  // the turn reads x and z
    t.rotation = Rotation::Spin;
    // The pivot is parsed when a selected point is met; with nothing selected the bad y text is
    // never reached.
    markPoints(store, Part, {0, 0, 0, 0, 0, 0}, false);
    EXPECT_NO_THROW(ProgressiveTurnGroups(store, t));  // no selected point
    // The first call has already turned the points, so the copy is taken here; the throw must come
    // before point 5 moves.
    const std::vector<XYZ> before = points(Part);
    store.selection(Part, 5) = 1;
    EXPECT_THROW(ProgressiveTurnGroups(store, t), CommandError);
    EXPECT_EQ(points(Part), before);
}

TEST_F(Progressive, AWalkBeyondTheStoreEndsAtItsLastPoint) {
    store.selection(Part, MaxPointNumber) = 1;
    store.point(Part, MaxPointNumber) = PointRecord{};
    store.point(Part, MaxPointNumber).Z = 10;
    t.walk = GroupWalk{0, 36, 1000};  // 38 groups of 1001
    t.stepDegrees = 90;
    EXPECT_NO_THROW(ProgressiveTurnGroups(store, t));
    // Point 23000 is position 977 of group 22: 977 quarter turns leave it a quarter turn on.
    EXPECT_NEAR(store.point(Part, MaxPointNumber).X, 10, Tol);
}

// ---- Turns by section angles

constexpr int Profile = 4;

// A group holds sections + 1 points, here four, and takes both angles from the profile point with
// the section's index. Angles start at 0 and the points unselected, so movement comes from the
// angles a test sets.
struct SectionTurns : StoreTest {
    SectionAngleTurn t;
    void SetUp() override {
        StoreTest::SetUp();
        for (int k = 0; k <= 36; ++k) {
            store.profilePoint(k, Profile).AngleX = 0;
            store.profilePoint(k, Profile).AngleY = 0;
        }
        setPoints(Part, same(60, {0, 0, 10}));
        markPoints(store, Part, std::vector<int>(60, 0), false);
        t.part = Part;
        t.profile = Profile;
        t.sections = 3;
    }
    // The points that the walk moved.
    std::vector<int> moved() const {
        // A turn by 0 degrees leaves the coordinates exactly equal, so a group that was visited
        // with zero angles is not listed.
        std::vector<int> v;
        for (int n = 1; n <= 60; ++n)
            if (!(at(Part, n) == XYZ{0, 0, 10})) v.push_back(n);
        return v;
    }
};

std::vector<int> span(int first, int last) {
    std::vector<int> v;
    for (int n = first; n <= last; ++n) v.push_back(n);
    return v;
}

TEST_F(SectionTurns, EachGroupTakesTheAnglesOfItsSectionWhateverTheSelection) {
    store.profilePoint(1, Profile).AngleY = 90;
    EXPECT_TRUE(TurnBySectionAngles(store, t));
    EXPECT_EQ(moved(), span(5, 8));
    expectNear(at(Part, 5), {10, 0, 0});

    // Sections 0..12 all turning: 13 groups, nothing beyond point 52.
    setPoints(Part, same(60, {0, 0, 10}));
    for (int k = 0; k <= 36; ++k) store.profilePoint(k, Profile).AngleY = 90;
    TurnBySectionAngles(store, t);
    EXPECT_EQ(moved(), span(1, 52));
}

TEST_F(SectionTurns, TheRotateTurnsYTowardsMinusZAfterTheTurn) {
    setPoints(Part, {{0, 10, 0}, {0, 0, 10}});
    store.profilePoint(0, Profile).AngleX = 90;
    store.profilePoint(0, Profile).AngleY = 90;
    t.sections = 1;
    TurnBySectionAngles(store, t);
    // The turn leaves (0, 10, 0) on its axis and the rotate takes it to -z. In the opposite order
    // it would end at (-10, 0, 0), and the second point at (0, 10, 0).
    expectNear(at(Part, 1), {0, 0, -10});
    expectNear(at(Part, 2), {10, 0, 0});
}

TEST_F(SectionTurns, ThePointRangeStartAdvancesTheSectionOnceMore) {
    // q reaches 3 every second point: after the first group the index is 2, the loop makes it 3.
    store.profilePoint(1, Profile).AngleY = 90;
    // The two sections carry different angles, so the result tells which was used: section 1 would
    // put point 5 at (10, 0, 0), section 3 puts it at (0, 10, 0).
    store.profilePoint(3, Profile).AngleX = 90;
    t.pointRangeStart = 3;
    TurnBySectionAngles(store, t);
    expectNear(at(Part, 5), {0, 10, 0});
    EXPECT_EQ(moved(), span(5, 8));
}

TEST_F(SectionTurns, StartsAtTheGroupOfMultZbAndRefusesAStartOutside16BitsOrBelow1) {
    store.profilePoint(0, Profile).AngleY = 90;
    // The first point is 2 x (3 + 1) + 1 = 9, yet the sections still count from 0, so the angle on
    // section 0 applies there.
    t.groupStart = 2;
    EXPECT_TRUE(TurnBySectionAngles(store, t));
    EXPECT_EQ(moved(), span(9, 12));

    setPoints(Part, same(60, {0, 0, 10}));
    // The starts are -1 x 4 + 1 = -3, below 1, and 1000 x 41 + 1 = 41001, past 32767; in the last
    // pair sections + 1 is already 32768. The call returns false and moves nothing.
    for (const auto& [m, sections] : {std::pair{-1, 3}, std::pair{1000, 40}, std::pair{0, 32767}}) {
        SCOPED_TRACE(m);
        t.groupStart = m;
        t.sections = sections;
        EXPECT_FALSE(TurnBySectionAngles(store, t));
        EXPECT_TRUE(moved().empty());
    }
}

TEST_F(SectionTurns, APivotTextThatIsNoNumberChangesNoPoint) {
    store.profilePoint(0, Profile).AngleY = 90;
    t.pivot[1] = "";
    EXPECT_THROW(TurnBySectionAngles(store, t), CommandError);
    EXPECT_TRUE(moved().empty());
}

TEST_F(SectionTurns, EndsAtTheLastPointNumberKeepingWhatItDid) {
    store.profilePoint(0, Profile).AngleY = 90;
    // Point 23000 lies inside the first group, so it is turned before the walk runs out of
    // numbers, and the call still returns true.
    store.point(Part, MaxPointNumber).X = 0;
    store.point(Part, MaxPointNumber).Z = 10;
    t.sections = 31;
    t.groupStart = 718;  // 718 x 32 + 1 = 22977: the first group runs to 23008
    EXPECT_TRUE(TurnBySectionAngles(store, t));
    EXPECT_NEAR(store.point(Part, MaxPointNumber).X, 10, Tol);
}

}  // namespace
