// The circumcircle test and the triangulation of a part's points in the top view.
#include "mesh/Triangulation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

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

ElevationFilter Filter(ElevationTest test, double maxElevation = 1500, double minElevation = 0,
                       double elevDist = 600) {
    return ElevationFilter{test, maxElevation, minElevation, elevDist};
}

class InCircle : public ::testing::TestWithParam<CircleCase> {};

TEST_P(InCircle, DecidesWhetherThePointCounts) {
    const CircleCase& k = GetParam();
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
    InCircleTest(100, 100, 0, A.x, A.y, A.z, B.x, B.y, B.z, C.x, C.y, C.z, xc, yc, zc, r);
    EXPECT_DOUBLE_EQ(xc, 5);
    EXPECT_DOUBLE_EQ(yc, 5);
    EXPECT_DOUBLE_EQ(zc, 3);
    EXPECT_DOUBLE_EQ(r, std::sqrt(50.0));
    // The level-pair branches meet the other bisector where the full formula would.
    InCircleTest(0, 0, 0, 0, 0, 0, 10, 0, 0, 5, 8, 0, xc, yc, zc, r);
    EXPECT_DOUBLE_EQ(xc, 5);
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
        return t ? faces(P, 1, *t) : std::vector<Corners>{};
    }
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
    std::vector<Corners> faces;
};
void PrintTo(const SmallSet& s, std::ostream* os) { *os << s.name; }

class SmallSets : public Triangulate, public ::testing::WithParamInterface<SmallSet> {};

TEST_P(SmallSets, GiveTheirFaces) {
    setPoints(P, GetParam().points);
    const int n = static_cast<int>(GetParam().points.size());
    const std::optional<int16_t> t = run(n);
    ASSERT_TRUE(t.has_value());
    EXPECT_EQ(result(t), GetParam().faces);
}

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
    for (const Case& c : {Case{"two points", 2, 1, {{-15, -10, -10}, {5, 20, -10}, {25, -10, -10}}},
                          // The box is point 1 alone: the enclosing triangle collapses onto it.
                          Case{"start above n", 3, 4, {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}}}) {
        SCOPED_TRACE(c.name);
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
    EXPECT_EQ(at(P, 4), (XYZ{-0.000002, -0.000001, -0.000001}));
    EXPECT_EQ(at(P, 5), (XYZ{0, 0.000002, -0.000001}));
    EXPECT_EQ(at(P, 6), (XYZ{0.000002, -0.000001, -0.000001}));
}

TEST_F(Triangulate, DeselectedPointWidensTheBoxButJoinsNoFace) {
    setPoints(P, {{0, 0, 0}, {10, 0, 0}, {5, 8, 0}, {100, 100, 0}});
    store.selection(P, 4) = 0;
    EXPECT_EQ(result(run(4)), (std::vector<Corners>{{2, 1, 3}}));
    EXPECT_EQ(at(P, 6), (XYZ{50, 250, -100})) << "the box reaches point 4";
    // Below the box's start it no longer widens it.
    run(4, 5);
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
    EXPECT_GT(*t, 300);
    for (const Corners& f : result(t)) {
        for (int k : f) ASSERT_TRUE(k >= 1 && k <= 300);
        const XYZ a = at(P, f[0]), b = at(P, f[1]), c = at(P, f[2]);
        const double cross = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
        EXPECT_LT(cross, 0) << "clockwise with y up";
        // No other point lies inside the face's circle.
        double xc, yc, zc, r;
        InCircleTest(0, 0, 0, a.x, a.y, a.z, b.x, b.y, b.z, c.x, c.y, c.z, xc, yc, zc, r);
        for (int i = 1; i <= 300; ++i) {
            if (i == f[0] || i == f[1] || i == f[2]) continue;
            const XYZ p = at(P, i);
            EXPECT_GT(std::hypot(p.x - xc, p.y - yc), r - 1e-6);
        }
    }
}

TEST_F(Triangulate, WritesOnlyTheCornersAndTheEnclosingCoordinates) {
    setPoints(P, {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}});
    for (int f = 1; f <= 10; ++f) {
        FaceRecord& r = store.face(P, f);
        r.OnFlag = 0;
        r.group = 7;
        r.CornerCoords[4] = 42;
        r.UvCorner2 = 3;
    }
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

// What a refused run must leave alone: every face record's corners and the points around n.
struct Snapshot {
    std::vector<Corners> faces;
    std::vector<XYZ> points;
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
    };
    // The largest n that leaves room behind it for the enclosing triangle runs (the start-up points
    // all lie at one place, so nothing joins).
    EXPECT_EQ(run(MaxTriangulatedPoints), std::optional<int16_t>(0));
    for (const Case& c : {Case{"no room for the enclosing triangle", 0, MaxPointNumber - 2},
                          Case{"more than 7700 faces", 3900, 3900}, Case{"negative n", 0, -1}}) {
        SCOPED_TRACE(c.name);
        if (c.points) setPoints(P, RandomPoints(c.points, 3, 10000));
        markFaces(1, MaxFaceNumber);
        const Snapshot before(*this, P, std::max(c.n - 2, 1), std::min(c.n + 3, MaxPointNumber));
        EXPECT_FALSE(run(c.n).has_value());
        EXPECT_TRUE(Snapshot(*this, P, std::max(c.n - 2, 1), std::min(c.n + 3, MaxPointNumber)) == before);
    }
}

}  // namespace
}  // namespace vxtest
