// The deformations of Special Effects over the store: flatten, roughen, the profile sweeps, the snap to
// a profile, the every-Nth pick and the angular cutoff.
#include "effects/Deformations.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/Numbers.h"
#include "model/PartFixture.h"

using namespace vx;

namespace vxtest {
namespace {

// Checks the deformations by laying points and profiles in the fixture's store, running one
// operation and comparing coordinates or selection marks afterwards. The operations change the
// store in place, so a case that needs fresh points lays them again before it runs. The two
// helpers build the parameters: a typed point range for flatten and roughen, and a sweep over
// profile 0 that a test then adjusts. Roughen, sweep, snap and cutoff also return a bool; in the
// overflow tests it is false and the points must be exactly as they were.
struct Deformations : StoreTest {
    EditParams range(double first, double last, int step = 1) {
        EditParams e;
        e.PointStart = first;
        e.PointEnd = last;
        e.Step = static_cast<int16_t>(step);
        return e;
    }
    // The last point is read from the part's header at the time of the call, so the points must be
    // laid before this runs. The axis switches keep their defaults, which leave only z on.
    ProfileSweep sweep(SweepRule rule, double reach, double amount) {
        ProfileSweep s;
        s.rule = rule;
        s.firstProfile = 0;
        s.lastProfile = 0;
        s.firstPoint = 1;
        s.lastPoint = store.header(0).maxpoints;
        s.reach = reach;
        s.amount = amount;
        return s;
    }
};

// ---- Flatten

struct FlatCase {
    const char* name;
    Axis axis;
    LevelSide side;
    double level;
    double before;
    int selected;
    double after;
    int selectedAfter;
};

// Two rules are checked together. A point moves only if it was selected before the call and lies
// beyond the level; afterwards every point on or beyond the level is selected, and a selected
// point on the other side keeps its mark. So an unselected z of -5 under level 0 stays at -5 but
// comes out selected, and a second call would move it to 0.
TEST_F(Deformations, FlattenSetsSelectedPointsBeyondTheLevelOntoItAndSelectsEveryPointBeyond) {
    const FlatCase cases[] = {
        {"Z< selected below", Axis::Z, LevelSide::Below, 0, -5, 1, 0, 1},
        {"Z< selected at", Axis::Z, LevelSide::Below, 0, 0, 1, 0, 1},
        {"Z< selected above", Axis::Z, LevelSide::Below, 0, 5, 1, 5, 1},
        {"Z< unselected below", Axis::Z, LevelSide::Below, 0, -5, 0, -5, 1},
        {"Z< unselected at", Axis::Z, LevelSide::Below, 0, 0, 0, 0, 1},
        {"Z< unselected above", Axis::Z, LevelSide::Below, 0, 5, 0, 5, 0},
        {"X> selected above", Axis::X, LevelSide::Above, 50, 70, 1, 50, 1},
        {"X> selected at", Axis::X, LevelSide::Above, 50, 50, 1, 50, 1},
        {"X> selected below", Axis::X, LevelSide::Above, 50, 20, 1, 20, 1},
        {"X> unselected above", Axis::X, LevelSide::Above, 50, 70, 0, 70, 1},
        {"X> unselected at", Axis::X, LevelSide::Above, 50, 50, 0, 50, 1},
        {"X> unselected below", Axis::X, LevelSide::Above, 50, 20, 0, 20, 0},
        {"Y> selected above", Axis::Y, LevelSide::Above, -3, 4, 1, -3, 1},
    };
    for (const FlatCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The axes not under test get 7, 8 and 9, different values, so that a write to the wrong
        // axis shows up.
        const double x = c.axis == Axis::X ? c.before : 7, y = c.axis == Axis::Y ? c.before : 8,
                     z = c.axis == Axis::Z ? c.before : 9;
        setPoints(0, {{x, y, z}});
        // This has to follow setPoints, which leaves the points it lays selected.
        store.selection(0, 1) = static_cast<int16_t>(c.selected);
        EditParams e = range(1, 1);
        e.ClampLevel = c.level;
        ClampToLevel(store, 0, e, c.axis, c.side);
        const XYZ expected{c.axis == Axis::X ? c.after : 7, c.axis == Axis::Y ? c.after : 8,
                           c.axis == Axis::Z ? c.after : 9};
        EXPECT_EQ(at(0, 1), expected) << "the other axes never change";
        EXPECT_EQ(store.selection(0, 1), c.selectedAfter);
    }
}

TEST_F(Deformations, FlattenWalksThePointStepAndNothingWhenTheStartIsAboveTheEnd) {
    std::vector<XYZ> pts(10, XYZ{0, 0, -1});
    setPoints(0, pts);
    // Step 3 from point 1 visits 1, 4, 7 and 10, so the end of the range is included.
    EditParams e = range(1, 10, 3);
    ClampToLevel(store, 0, e, Axis::Z, LevelSide::Below);
    std::vector<double> z;
    for (int n = 1; n <= 10; ++n) z.push_back(at(0, n).z);
    EXPECT_EQ(z, (std::vector<double>{0, -1, -1, 0, -1, -1, 0, -1, -1, 0}));

    // The first walk moved four points to 0, so all ten are laid at -1 again before the reversed
    // range is tried.
    setPoints(0, pts);
    e = range(7, 3);
    ClampToLevel(store, 0, e, Axis::Z, LevelSide::Below);
    for (int n = 1; n <= 10; ++n) EXPECT_EQ(at(0, n).z, -1);
}

TEST_F(Deformations, TypedRangesStayInsideTheStore) {
    // Each end is rounded and limited on its own. Halves go to the even number, so 2.5 gives 2 and
    // 3.5 gives 4; a negative number or NaN gives 0, and a huge one gives MaxPointNumber. The ends
    // are not swapped, so a reversed range stays reversed and walks nothing.
    struct Case {
        double first, last;
        int walkFirst, walkLast;
    } cases[] = {{1, 30000, 1, MaxPointNumber},
                 {-4, 3, 0, 3},
                 {2.5, 3.5, 2, 4},
                 {1e300, -1e300, MaxPointNumber, 0},
                 {std::nan(""), 5, 0, 5}};
    for (const Case& c : cases) {
        const PointWalk w = TypedPointWalk(1, c.first, c.last);
        EXPECT_EQ(w.part, 1);
        EXPECT_EQ(w.first, c.walkFirst) << c.first;
        EXPECT_EQ(w.last, c.walkLast) << c.last;
    }
    // A range typed past the store flattens up to its last point; the largest step never wraps.
    store.point(0, MaxPointNumber).Z = -2;
    store.selection(0, MaxPointNumber) = 1;
    // The start plus a step of 28880 goes beyond 32767, so a 16-bit counter would wrap round
    // instead of ending the walk after this one point.
    ClampToLevel(store, 0, range(MaxPointNumber, 30000, 28880), Axis::Z, LevelSide::Below);
    EXPECT_EQ(store.point(0, MaxPointNumber).Z, 0);
}

// ---- Roughen

TEST_F(Deformations, RoughenAddsWholeNumbersBelowTheAmountFromTheSharedGenerator) {
    // Int rounds down, which is why a negative amount reaches its full size. A draw of 0.37 gives
    // 3 for amount 10 but -4 for amount -10, and for amounts from 0 to 1 every displacement is 0.
    struct Case {
        double amount;
        double low, high;  // the displacements allowed
    } cases[] = {{1, 0, 0}, {0, 0, 0}, {0.5, 0, 0}, {10, 0, 9}, {-10, -10, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        std::vector<XYZ> pts;
        // These coordinates are whole or half numbers, which doubles hold exactly, so the
        // differences below can be compared with EXPECT_EQ.
        for (int n = 1; n <= 40; ++n) pts.push_back({1.5 * n, -2.0 * n, 100.0 + n});
        setPoints(0, pts);
        for (int n = 1; n <= 40; n += 2) store.selection(0, n) = 0;  // selected or not alike
        EditParams e = range(1, 40);
        e.JitterAmountX = e.JitterAmountY = e.JitterAmountZ = c.amount;
        // A second generator with the same seed foretells each displacement. The fixture's
        // generator is reset before seeding so that both start from the same state.
        Random predicted;
        predicted.seed(77);
        rng.reset();
        rng.seed(77);
        ASSERT_TRUE(JitterPoints(store, 0, e, rng));
        for (int n = 1; n <= 40; ++n) {
            const XYZ was = pts[n - 1];
            const XYZ now = at(0, n);
            const double d[3] = {now.x - was.x, now.y - was.y, now.z - was.z};
            for (int a = 0; a < 3; ++a) {
                // The draws must be taken in the order x, y, z within a point and then point by
                // point, or the two generators fall out of step.
                EXPECT_EQ(d[a], Int(predicted.nextSingle() * c.amount)) << "point " << n << " axis " << a;
                EXPECT_GE(d[a], c.low);
                EXPECT_LE(d[a], c.high);
            }
        }
        // This also holds for amount 0, so draws are used up even when nothing moves.
        EXPECT_EQ(rng.next(), predicted.next()) << "three draws a point, no reseed";
    }
}

TEST_F(Deformations, RoughenThatWouldOverflowChangesNothing) {
    setPoints(0, {{1, 1, 1}, {1.7e308, 0, 0}});
    EditParams e = range(1, 2);
    e.JitterAmountX = 1e308;
    rng.reset();
    rng.seed(3);
    // Draws near 1 move the large point past the largest double; find a seed that does.
    Random probe;
    bool found = false;
    for (int seed = 3; seed < 1000 && !found; ++seed) {
        probe.reset();
        probe.seed(seed);
        // The first three draws belong to point 1, so the fourth is the one for x of point 2. A
        // fourth draw of 0.5 would add 5e307 and give 2.2e308, past the largest double of about
        // 1.8e308.
        probe.nextSingle(), probe.nextSingle(), probe.nextSingle();
        if (1.7e308 + Int(probe.nextSingle() * 1e308) == std::numeric_limits<double>::infinity()) {
            rng.reset();
            rng.seed(seed);
            found = true;
        }
    }
    ASSERT_TRUE(found);
    EXPECT_FALSE(JitterPoints(store, 0, e, rng));
    // Point 1 comes before the overflowing point and could be moved by itself. Finding it
    // unchanged shows that the call changes all points or none.
    EXPECT_EQ(at(0, 1), (XYZ{1, 1, 1}));
    EXPECT_EQ(at(0, 2), (XYZ{1.7e308, 0, 0}));
}

// ---- The profile sweep

TEST_F(Deformations, SweepReachAndRulesOnePointAtATime) {
    // Profile 0: points (0,0,0) and (1000,1000,1000); only the first takes part.
    struct Case {
        // The points are chosen for their distance from the origin: (0, 90, 120) lies exactly 150
        // away and (0, 90, 121) about 150.8. Bulge needs a selected point closer than the reach,
        // while the other rules include the reach itself and ignore the selection.
        const char* name;
        SweepRule rule;
        double amount;
        XYZ before;
        int selected;
        XYZ after;
    } cases[] = {
        {"bulge pushes away in z", SweepRule::Bulge, 1.005, {30, 40, 100}, 1, {30, 40, 100.5}},
        {"bulge pulls towards", SweepRule::Bulge, 0.995, {30, 40, 100}, 1, {30, 40, 99.5}},
        {"bulge leaves exactly 150", SweepRule::Bulge, 1.005, {0, 90, 120}, 1, {0, 90, 120}},
        {"bulge leaves the profile point", SweepRule::Bulge, 1.005, {0, 0, 0}, 1, {0, 0, 0}},
        {"bulge leaves unselected", SweepRule::Bulge, 1.005, {30, 40, 100}, 0, {30, 40, 100}},
        {"add/sub at 150", SweepRule::AddSub, -1, {0, 90, 120}, 0, {0, 90, 119}},
        {"add/sub beyond", SweepRule::AddSub, -1, {0, 90, 121}, 1, {0, 90, 121}},
        {"mult at 150", SweepRule::Mult, 1.005, {0, 90, 120}, 0, {0, 90, 120.6}},
        {"mult within reach", SweepRule::Mult, 0.995, {0, 0, 140}, 1, {0, 0, 139.3}},
        {"copy y", SweepRule::CopyY, 0, {0, 90, 120}, 0, {0, 0, 120}},
        {"copy z", SweepRule::CopyZ, 0, {0, 90, 120}, 0, {0, 90, 0}},
        {"copy z beyond", SweepRule::CopyZ, 0, {0, 90, 121}, 0, {0, 90, 121}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A sweep leaves out the last point of a profile, so a second one is needed for the first
        // to count. At 1000 on each axis it is also far out of reach.
        layProfile(store, 0, {{0, 0, 0}, {1000, 1000, 1000}});
        setPoints(0, {c.before});
        store.selection(0, 1) = static_cast<int16_t>(c.selected);
        // Only z is switched on: the copies of y and z ignore the switches.
        ASSERT_TRUE(SweepProfiles(store, 0, sweep(c.rule, 150, c.amount)));
        const XYZ now = at(0, 1);
        // Products such as 120 * 1.005 are rounded in binary, so the comparison allows a few units
        // in the last place.
        EXPECT_DOUBLE_EQ(now.x, c.after.x);
        EXPECT_DOUBLE_EQ(now.y, c.after.y);
        EXPECT_DOUBLE_EQ(now.z, c.after.z);
    }
}

TEST_F(Deformations, MultTakesZ200To201AboutTheOrigin) {
    // The profile point sits at z 150 to tell the two possible centres apart: scaling 200 about
    // the origin gives 201, but about the profile point it would give 200.25.
    layProfile(store, 0, {{0, 0, 150}, {0, 0, 0}});
    setPoints(0, {{0, 0, 200}, {0, 0, 0}});
    ASSERT_TRUE(SweepProfiles(store, 0, sweep(SweepRule::Mult, 150, 1.005)));
    EXPECT_DOUBLE_EQ(at(0, 1).z, 201);
    EXPECT_EQ(at(0, 2).z, 0) << "a point at the origin stays";
}

TEST_F(Deformations, APointInReachOfTwoProfilePointsChangesTwiceMeasuredAfterTheFirst) {
    // Profile points at z 0 and z 10 (and a last one that takes no part): the point at z 150 lies
    // exactly 150 from the first and is lowered by each.
    layProfile(store, 0, {{0, 0, 0}, {0, 0, 10}, {0, 0, 150}});
    // The first profile point lowers z from 150 to 149, and the second, now 139 away, lowers it to
    // 148. The last one is also within reach, so 147 would mean that it had taken part.
    setPoints(0, {{0, 0, 150}});
    ASSERT_TRUE(SweepProfiles(store, 0, sweep(SweepRule::AddSub, 150, -1)));
    EXPECT_EQ(at(0, 1).z, 148);

    // Lowered by the first, the point comes within reach of the second: measured after the change.
    layProfile(store, 0, {{0, 0, 0}, {0, 0, -1}, {0, 0, 0}});
    setPoints(0, {{0, 0, 150}});
    ASSERT_TRUE(SweepProfiles(store, 0, sweep(SweepRule::AddSub, 150, -1)));
    EXPECT_EQ(at(0, 1).z, 148) << "151 from the second before the first change, 150 after it";
}

TEST_F(Deformations, SweepTakesTheProfileRangeAndChangesNothingWithoutTwoProfilePoints) {
    struct Case {
        const char* name;
        int first, last;
        int count0, count1;
        double z;
    } cases[] = {
        {"range 0..1", 0, 1, 2, 2, 98},
        {"range 1..1", 1, 1, 2, 2, 99},
        {"range 1..0 reversed", 1, 0, 2, 2, 100},
        {"one point", 0, 1, 1, 1, 100},
        {"no point", 0, 1, 0, 0, 100},
        {"count beyond the grid", 0, 0, 500, 0, 100 - 35},
        {"negative count", 0, 0, -3, 0, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The whole grid of both profiles is filled, not just the counted points, because one case
        // gives a count larger than the grid. The point number is the first index here and the
        // profile number the second.
        for (int j : {0, 1})
            for (int k = 0; k <= MaxProfilePoint; ++k) {
                store.profilePoint(k, j).X = store.profilePoint(k, j).Y = 0;
                store.profilePoint(k, j).Z = 100;
            }
        // The counts are written straight into the headers so that they can disagree with the
        // filled grid. A count of 500 is cut down so that 35 profile points take part, each
        // lowering z by 1 from 100 to 65, which is never more than 35 from the profile.
        store.profileHeader(0).PointCount = static_cast<int16_t>(c.count0);
        store.profileHeader(1).PointCount = static_cast<int16_t>(c.count1);
        setPoints(0, {{0, 0, 100}});
        ProfileSweep s = sweep(SweepRule::AddSub, 150, -1);
        s.firstProfile = c.first;
        s.lastProfile = c.last;
        // The result is true even for the cases in which nothing moves, so it does not tell
        // whether a point was changed.
        ASSERT_TRUE(SweepProfiles(store, 0, s));
        EXPECT_EQ(at(0, 1).z, c.z);
    }
}

TEST_F(Deformations, SweepStaysInsideThePointRange) {
    layProfile(store, 0, {{0, 0, 0}, {0, 0, 0}});
    // All four points lie on the profile point and within reach, so only the point range can keep
    // points 1 and 4 still.
    setPoints(0, {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}});
    ProfileSweep s = sweep(SweepRule::AddSub, 150, 1);
    s.firstPoint = 2;
    s.lastPoint = 3;
    ASSERT_TRUE(SweepProfiles(store, 0, s));
    EXPECT_EQ(points(0), (std::vector<XYZ>{{0, 0, 0}, {0, 0, 1}, {0, 0, 1}, {0, 0, 0}}));
    // The points are not laid again here: if the reversed range were walked, points 2 and 3 would
    // go from 1 to 2.
    s.firstPoint = 3;
    s.lastPoint = 2;
    ASSERT_TRUE(SweepProfiles(store, 0, s));
    EXPECT_EQ(points(0), (std::vector<XYZ>{{0, 0, 0}, {0, 0, 1}, {0, 0, 1}, {0, 0, 0}}));
}

TEST_F(Deformations, ASweepThatWouldOverflowChangesNoPoint) {
    layProfile(store, 0, {{1.7e308, 0, 0}, {0, 0, 0}});
    setPoints(0, {{1.7e308, 0, 5}, {1.7e308, 0, 0}});
    ProfileSweep s = sweep(SweepRule::Mult, 150, 1.1);
    // Only z is on by default, and scaling z cannot overflow here. With x on, 1.7e308 * 1.1 is
    // about 1.87e308 and passes the largest double.
    s.axes[0] = true;
    EXPECT_FALSE(SweepProfiles(store, 0, s));
    EXPECT_EQ(points(0), (std::vector<XYZ>{{1.7e308, 0, 5}, {1.7e308, 0, 0}}));
}

// ---- Snap, every-Nth pick, cutoff

TEST_F(Deformations, SnapTakesTheProfilePointsCoordinatesWithinEachAxisDistance) {
    struct Case {
        const char* name;
        bool x, y, z;
        double rx, rz;
        XYZ before;
        int selected;
        XYZ after;
    } cases[] = {
        {"only z, within 50", false, false, true, 50, 50, {30, 0, 0}, 1, {30, 0, 40}},
        {"x at 10 misses, z at 50 takes", true, false, true, 10, 50, {30, 0, 0}, 1, {30, 0, 40}},
        {"x and z at 50", true, false, true, 50, 50, {30, 0, 0}, 1, {0, 0, 40}},
        {"unselected stays", true, true, true, 50, 50, {30, 0, 0}, 0, {30, 0, 0}},
        {"out of reach", false, false, true, 50, 49, {30, 0, 0}, 1, {30, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The point at x 30 and the profile point at z 40 are exactly 50 apart, so a reach of 50
        // takes and 49 does not. Each axis compares this same full distance with its own reach, so
        // one axis can snap while another stays.
        layProfile(store, 4, {{0, 0, 40}, {500, 500, 500}});
        setPoints(0, {c.before});
        store.selection(0, 1) = static_cast<int16_t>(c.selected);
        ProfileSnap s;
        s.profile = 4;
        s.firstPoint = 1;
        s.lastPoint = 1;
        s.axes[0] = c.x;
        s.axes[1] = c.y;
        s.axes[2] = c.z;
        // The y reach keeps its default, which cannot affect the result because y is 0 on both
        // sides.
        s.reach[0] = c.rx;
        s.reach[2] = c.rz;
        ASSERT_TRUE(SnapToProfile(store, 0, s));
        EXPECT_EQ(at(0, 1), c.after);
    }
}

TEST_F(Deformations, SnapMeasuresEachProfilePointFromWhereTheLastOneLeftThePoint) {
    // The first profile point, 40 away, gives y and z; from there the second lies 45 away (60 from
    // where the point started).
    layProfile(store, 0, {{0, 0, 40}, {0, 45, 40}, {0, 0, 0}});
    setPoints(0, {{0, 0, 0}});
    ProfileSnap s;
    s.profile = 0;
    s.firstPoint = s.lastPoint = 1;
    // Only y is switched on here, yet z becomes 40 as well, because z is on by default. The
    // default reaches must cover the 45 of the second move.
    s.axes[1] = true;
    ASSERT_TRUE(SnapToProfile(store, 0, s));
    EXPECT_EQ(at(0, 1), (XYZ{0, 45, 40}));
    // The lone point is 40 away, a distance that was taken above, but as the last point of its
    // profile it has no part in the snap.
    layProfile(store, 0, {{0, 0, 40}});
    setPoints(0, {{0, 0, 0}});
    ASSERT_TRUE(SnapToProfile(store, 0, s));
    EXPECT_EQ(at(0, 1), (XYZ{0, 0, 0})) << "a one-point profile changes nothing";
}

TEST_F(Deformations, EveryNthPickTurnsPointsOnOrOffFromPointOne) {
    struct Case {
        // The walk goes 1, 1 + step and so on, and points between keep their marks, so step 3
        // visits 1, 4 and 7. Step 0 acts like step 1 instead of looping for ever.
        int step;
        bool on;
        std::vector<int> before, after;
    } cases[] = {
        {2, true, {0, 0, 0, 0, 0, 0, 0}, {1, 0, 1, 0, 1, 0, 1}},
        {2, true, {0, 1, 0, 1, 0, 1, 0}, {1, 1, 1, 1, 1, 1, 1}},
        {1, true, {0, 0, 0, 0, 0, 0, 0}, {1, 1, 1, 1, 1, 1, 1}},
        {3, false, {1, 1, 1, 1, 1, 1, 1}, {0, 1, 1, 0, 1, 1, 0}},
        {0, false, {1, 1, 1, 1, 1, 1, 1}, {0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        setPoints(0, std::vector<XYZ>(7, XYZ{2, 3, 4}));
        markPoints(store, 0, c.before, false);
        // Point 8 is the first past the count of 7, so a walk by 1 that ran one too far would mark
        // it.
        store.selection(0, 8) = 0;
        PickEveryNth(store, 0, c.step, c.on);
        EXPECT_EQ(selectionOf(store, 0, 7), c.after);
        EXPECT_EQ(store.selection(0, 8), 0) << "past the point count";
        EXPECT_EQ(at(0, 1), (XYZ{2, 3, 4}));
    }
    // Raising the count alone lets the walk run over the whole part. Point 22921 is 1 + 191 * 120
    // and so is visited, while 122 lies just after a visited point and keeps its mark.
    store.header(0).maxpoints = MaxPointNumber;
    store.selection(0, 122) = 1;
    PickEveryNth(store, 0, 120, false);
    EXPECT_EQ(store.selection(0, 22921), 0);
    EXPECT_EQ(store.selection(0, 121), 0);
    EXPECT_EQ(store.selection(0, 122), 1);
}

TEST_F(Deformations, AngularCutoffCutsBackToTheFirstLevelOnOrBelowTheSlopeOnce) {
    // Pivot (10, 0), slope 0.5: the line y = 0.5 L.
    setPoints(0, {{100, 20, 0},     // y 20 <= 0.5 L from L = 40: cut to 40
                  {100, 200, 0},    // the line reaches 200 only at L = 400, past pivot + 200
                  {5, -100, 0},     // left of the pivot: never
                  {25, 0, 0},       // y 0 lies below at once: cut to the pivot x, 10
                  {30.5, 15, 3}});  // first level at or above 30 with x >= it: L 30
    // The levels rise in whole steps from the pivot x of 10. For the first point level 39 gives
    // 19.5, still short of y 20, and level 40 gives 20, so x drops from 100 to 40 while y and z
    // stay. The last point stops at level 30 in the same way, where the line reaches 15.
    ASSERT_TRUE(AngularCutoff(store, 0, 1, 5, 10, 0, 0.5));
    EXPECT_EQ(points(0),
              (std::vector<XYZ>{{40, 20, 0}, {100, 200, 0}, {5, -100, 0}, {10, 0, 0}, {30, 15, 3}}));
    // A pivot too large for whole steps ends all the same.
    setPoints(0, {{1e300, 0, 0}});
    // Adding 1 to 1e300 gives 1e300 again in a double, so a loop that waited for its level to pass
    // a limit would never end. Cutting to the pivot would also leave x at 1e300.
    ASSERT_TRUE(AngularCutoff(store, 0, 1, 1, 1e300, 0, 0));
    EXPECT_EQ(at(0, 1).x, 1e300);
}

}  // namespace
}  // namespace vxtest
