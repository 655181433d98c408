// The circumcircle test and the triangulation of a part's points in the top view.
#include "mesh/Triangulation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "core/Numbers.h"
#include "core/Random.h"
#include "model/PartFixture.h"
#include "support/CaseNames.h"

using namespace vx;

namespace vxtest {
namespace {

// ---- InCircleTest

struct CircleCase {
    const char* name;
    XYZ p, a, b, c;
    ElevationFilter filter;
    bool inside;
};
void PrintTo(const CircleCase& c, std::ostream* os) { *os << c.name; }

// The maximum comes before the minimum, so Filter(ElevationTest::Range, 100, 50) accepts heights
// from 50 to 100. The distance is read by the Distance cases, which pass 0 for both range ends.
ElevationFilter Filter(ElevationTest test, double maxElevation = 1500, double minElevation = 0,
                       double elevDist = 600) {
    return ElevationFilter{test, maxElevation, minElevation, elevDist};
}

class InCircle : public ::testing::TestWithParam<CircleCase> {};

TEST_P(InCircle, DecidesWhetherThePointCounts) {
    const CircleCase& k = GetParam();
    // The test hands the circle back through these four. Only the yes or no answer is checked
    // here; the values have a test of their own below.
    double xc = 0, yc = 0, zc = 0, r = 0;
    EXPECT_EQ(InCircleTest(k.p.x, k.p.y, k.p.z, k.a.x, k.a.y, k.a.z, k.b.x, k.b.y, k.b.z, k.c.x, k.c.y, k.c.z,
                           xc, yc, zc, r, k.filter),
              k.inside);
}

const double Inf = std::numeric_limits<double>::infinity();
const double NaN = std::numeric_limits<double>::quiet_NaN();

// The right triangle (0,0) (10,0) (0,10) has its circle about (5,5) with radius sqrt(50); its corners
// stand at heights 0, 3 and 6, mean 3.
const XYZ A{0, 0, 0}, B{10, 0, 3}, C{0, 10, 6};
// The plain cases measure from (5,5): (10,10) is sqrt(50) away and counts, (10.001,10) does not.
// Corners on one line have no circle, so no point is inside. With a filter, a point must pass both
// the circle and the height test. Against the mean height 3, height 10 is 7 away and within the
// radius of about 7.07, while height 11 is 8 away and is not. For a distance of 10, height 13 is
// just in and -8, being 11 away, is out. A negative distance rejects even a point at the mean
// height.
INSTANTIATE_TEST_SUITE_P(
    Cases, InCircle,
    ::testing::Values(
        CircleCase{"centre", {5, 5, 0}, A, B, C, {}, true},
        CircleCase{"on the circle counts", {10, 10, 0}, A, B, C, {}, true},
        CircleCase{"just outside", {10.001, 10, 0}, A, B, C, {}, false},
        CircleCase{"first two corners level", {5, 5, 0}, {0, 0, 0}, {10, 0, 0}, {5, 8, 0}, {}, true},
        CircleCase{"last two corners level", {5, 5, 0}, {5, 8, 0}, {0, 0, 0}, {10, 0, 0}, {}, true},
        CircleCase{"three level corners", {5, 0, 0}, {0, 0, 0}, {10, 0, 0}, {20, 0, 0}, {}, false},
        CircleCase{
            "three slanted corners on a line", {10, 10, 0}, {0, 0, 0}, {10, 10, 0}, {20, 20, 0}, {}, false},
        CircleCase{"a corner at infinity", {5, 5, 0}, A, {Inf, 0, 0}, C, {}, false},
        CircleCase{"a corner height not a number", {5, 5, 0}, A, B, {0, 10, NaN}, {}, false},
        CircleCase{"a point height at infinity", {5, 5, Inf}, A, B, C, {}, false},
        CircleCase{
            "range holds the height", {5, 5, 100}, A, B, C, Filter(ElevationTest::Range, 100, 50), true},
        CircleCase{
            "range below the height", {5, 5, 101}, A, B, C, Filter(ElevationTest::Range, 100, 50), false},
        CircleCase{"range min above max", {5, 5, 75}, A, B, C, Filter(ElevationTest::Range, 50, 100), false},
        CircleCase{
            "range outside the circle", {20, 20, 75}, A, B, C, Filter(ElevationTest::Range, 100, 50), false},
        CircleCase{
            "radius: 7 from the mean height", {5, 5, 10}, A, B, C, Filter(ElevationTest::Radius), true},
        CircleCase{
            "radius: 8 from the mean height", {5, 5, 11}, A, B, C, Filter(ElevationTest::Radius), false},
        CircleCase{"dist: exactly the distance",
                   {5, 5, 13},
                   A,
                   B,
                   C,
                   Filter(ElevationTest::Distance, 0, 0, 10),
                   true},
        CircleCase{
            "dist: beyond it below", {5, 5, -8}, A, B, C, Filter(ElevationTest::Distance, 0, 0, 10), false},
        CircleCase{"dist: negative", {5, 5, 3}, A, B, C, Filter(ElevationTest::Distance, 0, 0, -1), false}),
    PrintedName());

TEST(InCircleTest, GivesBackTheCircleAndTheMeanHeight) {
    double xc = 0, yc = 0, zc = 0, r = 0;
    // The point (100,100) lies far outside, yet the circle and mean height are still filled in, so
    // callers may use the test just to obtain a circle.
    InCircleTest(100, 100, 0, A.x, A.y, A.z, B.x, B.y, B.z, C.x, C.y, C.z, xc, yc, zc, r);
    EXPECT_DOUBLE_EQ(xc, 5);
    EXPECT_DOUBLE_EQ(yc, 5);
    EXPECT_DOUBLE_EQ(zc, 3);
    EXPECT_DOUBLE_EQ(r, std::sqrt(50.0));
    // The level-pair branches meet the other bisector where the full formula would.
    InCircleTest(0, 0, 0, 0, 0, 0, 10, 0, 0, 5, 8, 0, xc, yc, zc, r);
    EXPECT_DOUBLE_EQ(xc, 5);
    // The centre is as far from (0,0) as from (5,8): 25 + y*y = (8 - y)*(8 - y) gives y = 39/16,
    // or 2.4375.
    EXPECT_DOUBLE_EQ(yc, (64.0 - 25.0) / 16.0);
}

// ---- TriangulatePoints

struct Triangulate : StoreTest {
    static constexpr int P = 1;  // the part the runs work on
    std::optional<int16_t> run(int n, int start = 1, ElevationFilter filter = {}) {
        return TriangulatePoints(store, P, n, start, filter);
    }
    // Faces 1..t of the run.
    std::vector<Corners> result(std::optional<int16_t> t) const {
        // A refused run and a run with no faces both give an empty list here, so a test that must
        // tell them apart has to check the optional itself.
        return t ? faces(P, 1, *t) : std::vector<Corners>{};
    }
    // No run in these tests has a point 99 among its corners where this mark is looked for, so a
    // record still holding 99 three times was not written.
    void markFaces(int first, int last) {
        for (int f = first; f <= last; ++f) {
            FaceRecord& r = store.face(P, f);
            r.corner1pt = r.corner2pt = r.corner3pt = 99;
        }
    }
};

struct SmallSet {
    const char* name;
    std::vector<XYZ> points;
    // Compared as an ordered list, so both the order of the faces and the corner each one starts
    // with are part of the expectation.
    std::vector<Corners> faces;
};
void PrintTo(const SmallSet& s, std::ostream* os) { *os << s.name; }

// Triangulate already brings in the test base class through its fixture, so only the parameter
// interface is added; TestWithParam would bring in that base a second time.
class SmallSets : public Triangulate, public ::testing::WithParamInterface<SmallSet> {};

TEST_P(SmallSets, GiveTheirFaces) {
    setPoints(P, GetParam().points);
    const int n = static_cast<int>(GetParam().points.size());
    const std::optional<int16_t> t = run(n);
    // Without this stop a refusal would pass as success in the cases that expect no faces, since
    // result() turns both into an empty list.
    ASSERT_TRUE(t.has_value());
    EXPECT_EQ(result(t), GetParam().faces);
}

// A point on the circle counts as inside, which settles the ties. In the square, point 4 removes
// face (2, 1, 3) and the quadrilateral is split along 2 to 4. In the repeated place, point 5 loses
// its faces to point 6 and appears in none. Points on one line or at one place can only form faces
// with an enclosing corner, and those are dropped at the end, leaving a count of 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, SmallSets,
    ::testing::Values(
        SmallSet{"one triangle", {{0, 0, 0}, {10, 0, 0}, {5, 8, 0}}, {{2, 1, 3}}},
        // Point 4 lies on the circle of (2, 1, 3) and counts as inside it: the diagonal runs 2 to 4.
        SmallSet{"square", {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}, {{3, 2, 4}, {2, 1, 4}}},
        // Point 6 lies on the circle of every face around point 5 and takes its place.
        SmallSet{"repeated place takes the earlier point's faces",
                 {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {5, 5, 0}, {5, 5, 0}},
                 {{1, 4, 6}, {3, 2, 6}, {4, 3, 6}, {2, 1, 6}}},
        SmallSet{"level line", {{0, 0, 0}, {10, 0, 0}, {20, 0, 0}}, {}},
        SmallSet{"slanted line", {{0, 0, 0}, {10, 10, 0}, {20, 20, 0}}, {}},
        SmallSet{"one place", {{5, 5, 5}, {5, 5, 5}, {5, 5, 5}}, {}}),
    PrintedName());

TEST_F(Triangulate, RunsWithoutFacesLeaveTheEnclosingTriangleAndLeftoverCornersBehindN) {
    struct Case {
        const char* name;
        int n, start;
        std::vector<XYZ> enclosing;
    };
    setPoints(P, {{0, 0, 0}, {10, 0, 0}, {5, 8, 4}});
    // For two points the box is 10 wide and flat, so its largest side is 10 and its middle
    // (5,0,0). The corners lie 20 to either side and 10 below in y, or 20 above in y, and 10 below
    // in z: (-15,-10,-10), (25,-10,-10) and (5,20,-10).
    for (const Case& c : {Case{"two points", 2, 1, {{-15, -10, -10}, {5, 20, -10}, {25, -10, -10}}},
                          // The box is point 1 alone: the enclosing triangle collapses onto it.
                          Case{"start above n", 3, 4, {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}}}) {
        SCOPED_TRACE(c.name);
        // The mark makes it visible that the run wrote to face 1 although it reports no faces.
        markFaces(1, 10);
        EXPECT_EQ(run(c.n, c.start), std::optional<int16_t>(0));
        EXPECT_EQ(at(P, c.n + 1), c.enclosing[0]);
        EXPECT_EQ(at(P, c.n + 2), c.enclosing[1]);
        EXPECT_EQ(at(P, c.n + 3), c.enclosing[2]);
        // Face 1 holds what the run left there, out of range behind the count 0.
        EXPECT_NE(corners(P, 1), (Corners{99, 99, 99}));
    }
}

TEST_F(Triangulate, EnclosingCornersAreRoundedToSixDecimalsHalvesToEven) {
    // Box 0..0.000001 in x: mid 0.0000005, corners at -0.0000015, 0.0000005 and 0.0000025.
    setPoints(P, {{0, 0, 0}, {0.000001, 0, 0}, {0.000001, 0, 0}});
    run(3);
    // In units of the sixth decimal the x values are -1.5, 0.5 and 2.5, which go to -2, 0 and 2.
    // Rounding halves away from zero would give 1 and 3 for the last two.
    EXPECT_EQ(at(P, 4), (XYZ{-0.000002, -0.000001, -0.000001}));
    EXPECT_EQ(at(P, 5), (XYZ{0, 0.000002, -0.000001}));
    EXPECT_EQ(at(P, 6), (XYZ{0.000002, -0.000001, -0.000001}));
}

TEST_F(Triangulate, DeselectedPointWidensTheBoxButJoinsNoFace) {
    setPoints(P, {{0, 0, 0}, {10, 0, 0}, {5, 8, 0}, {100, 100, 0}});
    // Deselection keeps a point from being inserted, but the box is taken over every point from
    // the start to n, selected or not.
    store.selection(P, 4) = 0;
    EXPECT_EQ(result(run(4)), (std::vector<Corners>{{2, 1, 3}}));
    // The box is 100 wide with its middle at (50,50,0), so the second enclosing corner, point n +
    // 2 = 6, stands at (50, 50 + 200, 0 - 100).
    EXPECT_EQ(at(P, 6), (XYZ{50, 250, -100})) << "the box reaches point 4";
    // Below the box's start it no longer widens it.
    run(4, 5);
    // A start of 5 lies above n = 4, which leaves point 1 as the whole box and puts the enclosing
    // corners on it.
    EXPECT_EQ(at(P, 6), (XYZ{0, 0, 0}));
}

struct FilterCase {
    const char* name;
    ElevationFilter filter;
    std::vector<Corners> faces;
};
void PrintTo(const FilterCase& c, std::ostream* os) { *os << c.name; }

class ElevationFilters : public Triangulate, public ::testing::WithParamInterface<FilterCase> {};

// The square with its fourth corner raised to 500.
TEST_P(ElevationFilters, ChooseThePointsThatJoin) {
    setPoints(P, {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 500}});
    EXPECT_EQ(result(run(4, 1, GetParam().filter)), GetParam().faces);
}

// A point that fails the height test on every face removes none and so adds none. With the range 0
// to 100 the corner at 500 stays out and one triangle is left. The box is 500 high, so the
// enclosing corners stand at 250 - 500 = -250. Heights then differ from a face's mean by at most
// 750, and a distance of 1500 rejects nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, ElevationFilters,
    ::testing::Values(
        FilterCase{"no elev", {}, {{3, 2, 4}, {2, 1, 4}}},
        FilterCase{"range leaves the raised corner out", Filter(ElevationTest::Range, 100, 0), {{2, 1, 3}}},
        FilterCase{"range with min above max", Filter(ElevationTest::Range, 0, 100), {}},
        FilterCase{"dist with a negative distance", Filter(ElevationTest::Distance, 0, 0, -1), {}},
        FilterCase{"wide dist", Filter(ElevationTest::Distance, 0, 0, 1500), {{3, 2, 4}, {2, 1, 4}}}),
    PrintedName());

// Seeded random points in general position.
std::vector<XYZ> RandomPoints(int count, unsigned seed, double size) {
    Random rng;
    rng.seed(seed);
    std::vector<XYZ> v;
    for (int i = 0; i < count; ++i) {
        // The two declarators are evaluated in order, so x takes the earlier draw of each pair and
        // a seed gives the same points everywhere.
        const double x = rng.next() * size, y = rng.next() * size;
        v.push_back({x, y, 10});
    }
    return v;
}

TEST_F(Triangulate, RandomSetGivesClockwiseFacesWithEmptyCircles) {
    const std::vector<XYZ> pts = RandomPoints(300, 7, 630);
    setPoints(P, pts);
    const std::optional<int16_t> t = run(300);
    ASSERT_TRUE(t.has_value());
    // A full triangulation of n points with h of them on the outline has 2n - 2 - h faces, here
    // 598 - h, so 300 is a loose lower bound.
    EXPECT_GT(*t, 300);
    for (const Corners& f : result(t)) {
        // A number above 300 would be an enclosing corner left behind. The assert also stops the
        // test before such a number is used to look up a point.
        for (int k : f) ASSERT_TRUE(k >= 1 && k <= 300);
        const XYZ a = at(P, f[0]), b = at(P, f[1]), c = at(P, f[2]);
        // This is twice the signed area of the triangle, negative when the corners turn clockwise
        // with y up.
        const double cross = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
        EXPECT_LT(cross, 0) << "clockwise with y up";
        // No other point lies inside the face's circle.
        double xc, yc, zc, r;
        // Only the centre and radius are wanted, so the tested point is arbitrary and the answer
        // is ignored.
        InCircleTest(0, 0, 0, a.x, a.y, a.z, b.x, b.y, b.z, c.x, c.y, c.z, xc, yc, zc, r);
        for (int i = 1; i <= 300; ++i) {
            if (i == f[0] || i == f[1] || i == f[2]) continue;
            const XYZ p = at(P, i);
            // The small allowance covers rounding in the centre and radius for points that lie
            // almost on the circle.
            EXPECT_GT(std::hypot(p.x - xc, p.y - yc), r - 1e-6);
        }
    }
}

TEST_F(Triangulate, WritesOnlyTheCornersAndTheEnclosingCoordinates) {
    setPoints(P, {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}});
    // Each field gets a value that the run would disturb if it wrote whole records instead of the
    // three corner numbers.
    for (int f = 1; f <= 10; ++f) {
        FaceRecord& r = store.face(P, f);
        r.OnFlag = 0;
        r.group = 7;
        r.CornerCoords[4] = 42;
        r.UvCorner2 = 3;
    }
    // Points 5 to 7 are where the enclosing triangle goes for n = 4. They are off and deselected
    // beforehand, and must stay so although the run uses them as corners.
    for (int n = 5; n <= 7; ++n) {
        PointRecord& p = store.point(P, n);
        p.OnFlag = 0;
        p.U = 0.25;
        p.V = 0.5;
        store.selection(P, n) = 0;
    }
    run(4);
    for (int f = 1; f <= 10; ++f) {
        const FaceRecord& r = store.face(P, f);
        EXPECT_EQ(r.OnFlag, 0);
        EXPECT_EQ(r.group, 7);
        EXPECT_EQ(r.CornerCoords[4], 42);
        EXPECT_EQ(r.UvCorner2, 3);
    }
    for (int n = 5; n <= 7; ++n) {
        const PointRecord& p = store.point(P, n);
        EXPECT_EQ(p.OnFlag, 0);
        EXPECT_EQ(p.U, 0.25);
        EXPECT_EQ(p.V, 0.5);
        EXPECT_EQ(store.selection(P, n), 0);
    }
}

// Insertion worked straight in the store, one face record at a time: the removed face's place takes
// the last face, which is tested next; the new faces go behind the count.
int16_t InPlaceRun(ModelStore& s, int part, int n, int start, const ElevationFilter& filter) {
    // Starting from point 1 means it belongs to the box whatever the start is, and a start above n
    // still leaves a valid box.
    const PointRecord& seed = s.point(part, 1);
    double lo[3] = {seed.X, seed.Y, seed.Z}, hi[3] = {seed.X, seed.Y, seed.Z};
    for (int i = start; i <= n; ++i) {
        const PointRecord& p = s.point(part, i);
        const double v[3] = {p.X, p.Y, p.Z};
        for (int k = 0; k < 3; ++k) {
            if (v[k] < lo[k]) lo[k] = v[k];
            if (v[k] > hi[k]) hi[k] = v[k];
        }
    }
    // One side length serves all directions, height included, so a tall, narrow set gets a large
    // enclosing triangle as well.
    const double d = std::max({hi[0] - lo[0], hi[1] - lo[1], hi[2] - lo[2]});
    const double mx = (hi[0] + lo[0]) * 0.5, my = (hi[1] + lo[1]) * 0.5, mz = (hi[2] + lo[2]) * 0.5;
    // The triangle is 4d wide at my - d and comes to a point at my + 2d. At the highest the box
    // can reach, my + d/2, it is still 2d wide, so a box no wider than d fits inside.
    const double enclosing[3][3] = {
        {mx - 2 * d, my - d, mz - d}, {mx, my + 2 * d, mz - d}, {mx + 2 * d, my - d, mz - d}};
    for (int k = 0; k < 3; ++k) {
        PointRecord& p = s.point(part, n + 1 + k);
        p.X = RoundHalfEven(enclosing[k][0], 6);
        p.Y = RoundHalfEven(enclosing[k][1], 6);
        p.Z = RoundHalfEven(enclosing[k][2], 6);
    }
    // Only the corner numbers are written; the other fields of the record keep their values, as
    // the comparison with the real run expects.
    auto setFace = [&](int f, int a, int b, int c) {
        FaceRecord& r = s.face(part, f);
        r.corner1pt = a;
        r.corner2pt = b;
        r.corner3pt = c;
    };
    // The enclosing triangle is the first face, so the points have a face to be tested against
    // from the beginning.
    setFace(1, n + 1, n + 2, n + 3);
    int t = 1;
    for (int i = 1; i <= n; ++i) {
        if (s.selection(part, i) != 1) continue;
        const PointRecord& pi = s.point(part, i);
        std::vector<std::array<int, 2>> edges;
        int j = 0;
        do {
            ++j;
            const FaceRecord& f = s.face(part, j);
            const PointRecord &a = s.point(part, f.corner1pt), &b = s.point(part, f.corner2pt),
                              &c = s.point(part, f.corner3pt);
            double xc, yc, zc, r;
            if (InCircleTest(pi.X, pi.Y, pi.Z, a.X, a.Y, a.Z, b.X, b.Y, b.Z, c.X, c.Y, c.Z, xc, yc, zc, r,
                             filter)) {
                // The edges must be collected before setFace below, because f refers to record j
                // itself and would then show the corners of the face moved there.
                edges.push_back({f.corner1pt, f.corner2pt});
                edges.push_back({f.corner2pt, f.corner3pt});
                edges.push_back({f.corner3pt, f.corner1pt});
                const FaceRecord last = s.face(part, t);
                // With t = 5 and j = 2, face 5 moves to place 2, t becomes 4, and j steps back so
                // that place 2 is tested again. Record 5 keeps its old corners, which is how
                // leftovers arise behind the count.
                setFace(j, last.corner1pt, last.corner2pt, last.corner3pt);
                --t;
                --j;
            }
        } while (j < t);
        // An edge shared by two removed faces was collected once in each direction. Such a pair
        // lies inside the hole and is struck out with 0, which is no point number here; what
        // remains is the rim of the hole.
        for (size_t a = 0; a + 1 < edges.size(); ++a)
            for (size_t b = a + 1; b < edges.size(); ++b)
                if (edges[a][0] != 0 && edges[b][0] != 0 && edges[a][0] == edges[b][1] &&
                    edges[a][1] == edges[b][0])
                    edges[a] = edges[b] = {0, 0};
        // Each rim edge keeps its direction and is joined to point i, so the new faces turn the
        // same way as the old. If face (4, 5, 6) alone is removed for point 1, it becomes (4, 5,
        // 1), (5, 6, 1) and (6, 4, 1).
        for (const auto& e : edges)
            if (e[0] != 0) setFace(++t, e[0], e[1], i);
    }
    // Faces that touch an enclosing corner, numbered above n, are removed by the same swap with
    // the last face, so the order of the remaining faces depends on this loop too.
    int j = 0;
    do {
        ++j;
        const FaceRecord f = s.face(part, j);
        if (f.corner3pt > n || f.corner2pt > n || f.corner1pt > n) {
            const FaceRecord last = s.face(part, t);
            setFace(j, last.corner1pt, last.corner2pt, last.corner3pt);
            --t;
            --j;
        }
    } while (j < t);
    return static_cast<int16_t>(t);
}

struct InPlaceCase {
    const char* name;
    ElevationFilter filter;
    int start;
};
void PrintTo(const InPlaceCase& c, std::ostream* os) { *os << c.name; }

class MatchesTheInPlaceRun : public Triangulate, public ::testing::WithParamInterface<InPlaceCase> {};

// Points at three heights, a few deselected and a few repeating an earlier place: the run leaves
// the faces, the leftovers behind the count and the enclosing corners exactly as the in-place run.
TEST_P(MatchesTheInPlaceRun, OnAMixedRandomSet) {
    const InPlaceCase& k = GetParam();
    std::vector<XYZ> pts = RandomPoints(240, 11, 630);
    for (size_t i = 0; i < pts.size(); ++i) {
        pts[i].z = static_cast<double>((i % 3) * 250);
        // Index 16 copies index 11, height included, since the earlier entry already has its final
        // height. Point 17 therefore repeats point 12 exactly.
        if (i % 17 == 16) pts[i] = pts[i - 5];
    }
    auto other = std::make_unique<ModelStore>();
    Random otherRng;
    // Both stores must start from the same defaults, since the comparison below also covers face
    // records that neither run writes.
    applyModelDefaults(*other, otherRng);
    layPoints(*other, P, pts);
    setPoints(P, pts);
    // Points 7, 36, 65 and so on up to 239 are deselected in both stores, so the two runs skip the
    // same nine points.
    for (int i = 7; i <= 240; i += 29) store.selection(P, i) = other->selection(P, i) = 0;
    const int n = static_cast<int>(pts.size());
    const int16_t expected = InPlaceRun(*other, P, n, k.start, k.filter);
    const std::optional<int16_t> t = run(n, k.start, k.filter);
    ASSERT_TRUE(t.has_value());
    EXPECT_EQ(*t, expected);
    std::vector<Corners> inPlace;
    // The loop covers the records behind the count as well, so a run that gives the right faces
    // but leaves different leftovers fails.
    for (int f = 0; f <= MaxFaceNumber; ++f) {
        const FaceRecord& r = other->face(P, f);
        inPlace.push_back({r.corner1pt, r.corner2pt, r.corner3pt});
    }
    EXPECT_EQ(faces(P, 0, MaxFaceNumber), inPlace);
    for (int i = n + 1; i <= n + 3; ++i)
        EXPECT_EQ(at(P, i), (XYZ{other->point(P, i).X, other->point(P, i).Y, other->point(P, i).Z}));
}

// The heights are 0, 250 and 500, so the range 0 to 300 keeps the highest third out of the mesh. A
// start of 100 takes the box from point 1 and points 100 to 240 only, while every selected point
// is still inserted.
INSTANTIATE_TEST_SUITE_P(
    Cases, MatchesTheInPlaceRun,
    ::testing::Values(InPlaceCase{"no elev", {}, 1}, InPlaceCase{"box from point 100", {}, 100},
                      InPlaceCase{"elev range", Filter(ElevationTest::Range, 300, 0), 1},
                      InPlaceCase{"elev radius", Filter(ElevationTest::Radius), 1},
                      InPlaceCase{"elev dist", Filter(ElevationTest::Distance, 0, 0, 200), 1}),
    PrintedName());

// What a refused run must leave alone: every face record's corners and the points around n.
struct Snapshot {
    std::vector<Corners> faces;
    std::vector<XYZ> points;
    // Both ends of the point range are included. Only corners and coordinates are kept, so a
    // change to flags or selection would not show in a comparison.
    Snapshot(const StoreTest& t, int part, int firstPoint, int lastPoint) {
        faces = t.faces(part, 0, MaxFaceNumber);
        for (int n = firstPoint; n <= lastPoint; ++n) points.push_back(t.at(part, n));
    }
    bool operator==(const Snapshot& o) const { return faces == o.faces && points == o.points; }
};

TEST_F(Triangulate, RunsBeyondTheStoreAreRefusedWithThePartUnchanged) {
    struct Case {
        const char* name;
        int points;  // random points laid
        int n;
        TriangulationLimit limit;
    };
    // The largest n that leaves room behind it for the enclosing triangle runs (the start-up points
    // all lie at one place, so nothing joins).
    EXPECT_EQ(run(MaxTriangulatedPoints), std::optional<int16_t>(0));
    // The enclosing triangle needs n + 1 to n + 3, so n = MaxPointNumber - 2 is one too many. For
    // the face limit, n joined points inside the enclosing triangle make 2n + 1 faces, which for
    // 3900 is 7801 and more than the 7700 allowed.
    for (const Case& c :
         {Case{"no room for the enclosing triangle", 0, MaxPointNumber - 2, TriangulationLimit::Points},
          Case{"more than 7700 faces", 3900, 3900, TriangulationLimit::Faces},
          Case{"negative n", 0, -1, TriangulationLimit::Points}}) {
        SCOPED_TRACE(c.name);
        if (c.points) setPoints(P, RandomPoints(c.points, 3, 10000));
        markFaces(1, MaxFaceNumber);
        // The range is held inside the store, as c.n - 2 would be -3 for the negative case and c.n
        // + 3 would pass the end for the largest one.
        const Snapshot before(*this, P, std::max(c.n - 2, 1), std::min(c.n + 3, MaxPointNumber));
        TriangulationLimit met = TriangulationLimit::None;
        EXPECT_FALSE(TriangulatePoints(store, P, c.n, 1, {}, &met).has_value());
        EXPECT_EQ(met, c.limit);
        EXPECT_NE(TriangulationLimitText(met), "");
        EXPECT_TRUE(Snapshot(*this, P, std::max(c.n - 2, 1), std::min(c.n + 3, MaxPointNumber)) == before);
    }
}

// The check before writing answers as the run would, and writes nothing.
TEST_F(Triangulate, FitsAnswersAsTheRunWould) {
    // The two counts lie on either side of the face limit: about 7600 faces for 3800 points and
    // about 7800 for 3900.
    for (const int count : {3800, 3900}) {
        SCOPED_TRACE(count);
        setPoints(P, RandomPoints(count, 3, 10000));
        markFaces(1, MaxFaceNumber);
        const Snapshot before(*this, P, 1, count + 3);
        const TriangulationLimit fits =
            TriangulationFits(TriangulationPointsOf(store, P, count), 1, ElevationFilter{});
        // This comparison has to come before TriangulatePoints, which changes the part when the
        // points fit.
        EXPECT_TRUE(Snapshot(*this, P, 1, count + 3) == before);
        TriangulationLimit met = TriangulationLimit::None;
        const std::optional<int16_t> t = TriangulatePoints(store, P, count, 1, {}, &met);
        EXPECT_EQ(fits, met);
        EXPECT_EQ(t.has_value(), fits == TriangulationLimit::None);
    }
}

}  // namespace
}  // namespace vxtest
