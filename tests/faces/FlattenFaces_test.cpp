// "Flatten" as a plan: the face, or the pair, laid flat at the pivot at the unfold elevation, the
// corners written in order, the sides drawn where the top view shows them, and the plans that change
// nothing.
#include <gtest/gtest.h>

#include <cmath>

#include "faces/FlattenFaces.h"
#include "model/PartFixture.h"
#include "view/DrawList.h"
#include "view/ViewFixture.h"

using namespace vx;
using namespace vxtest;

namespace {

struct Flatten : StoreTest {
    // Faces of part 0, each on three points of its own (3f - 2, 3f - 1, 3f), corner copies as given.
    void faces(const std::vector<std::array<XYZ, 3>>& corners) {
        std::vector<XYZ> points;
        std::vector<Corners> fs;
        for (const auto& c : corners) {
            const int first = static_cast<int>(points.size()) + 1;
            points.insert(points.end(), c.begin(), c.end());
            fs.push_back({first, first + 1, first + 2});
        }
        layPoints(store, 0, points);
        layFaces(store, 0, fs);
        RefreshCorners(store, 0);
    }
    FlattenParams params(int n, bool single) const {
        FlattenParams p;
        p.face = n;
        p.singleFace = single;
        p.pivotX = "10";
        p.pivotY = "20";
        p.elevation = 10;
        p.panX = 301;
        p.panY = -400;
        return p;
    }
    XYZ at(int n) const { return StoreTest::at(0, n); }
};

void ExpectNear(const XYZ& got, const XYZ& want, double tol = 1e-5) {
    EXPECT_NEAR(got.x, want.x, tol);
    EXPECT_NEAR(got.y, want.y, tol);
    EXPECT_NEAR(got.z, want.z, tol);
}

const std::array<XYZ, 3> RightTriangle = {XYZ{0, 0, 0}, XYZ{3, 0, 0}, XYZ{3, 4, 0}};

// Single Face, pivot (10, 20), elevation 10: corner 1 on the pivot, corner 2 along +x, corner 3 at the
// distance of the second side from corner 1.
TEST_F(Flatten, SingleFaceLaysCornerThreeByTheStepSearch) {
    const double r3 = std::sqrt(12.0);
    struct Case {
        const char* name;
        std::array<XYZ, 3> corners;
        XYZ second, third;  // offsets from (10, 20)
    } cases[] = {
        {"3-4-5, the step at 90.1 degrees", RightTriangle, {3, 0, 0}, {-0.00698, 3.99999, 0}},
        {"equilateral of side 4, at 60.1", {XYZ{0, 0, 0}, XYZ{4, 0, 0}, XYZ{2, r3, 0}}, {4, 0, 0}, {1.99395, 3.46759, 0}},
        {"corner 3 between 1 and 2 (5, 2, 3)", {XYZ{0, 0, 0}, XYZ{5, 0, 0}, XYZ{3, 0, 0}}, {5, 0, 0}, {2, 0, 0}},
        {"search runs out (2, 2, 4): on the base line", {XYZ{0, 0, 0}, XYZ{2, 0, 0}, XYZ{4, 0, 0}}, {2, 0, 0}, {-2, 0, 0}},
        {"sides of 2.675 round to 2.68", {XYZ{0, 0, 0}, XYZ{2.675, 0, 0}, XYZ{0, 0, 0}}, {2.68, 0, 0}, {2.68, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        faces({c.corners});
        const FlattenPlan plan = PlanFlattenFaces(store, params(1, true));
        ASSERT_TRUE(plan.valid);
        EXPECT_FALSE(plan.pair);
        ASSERT_EQ(plan.moves.size(), 3u);
        ApplyFlattenMoves(store, 0, plan);
        ExpectNear(at(1), {10, 20, 10}, 1e-12);
        ExpectNear(at(2), {10 + c.second.x, 20, 10}, 1e-12);
        ExpectNear(at(3), {10 + c.third.x, 20 + c.third.y, 10});
    }
}

// Pair mode: face n + 1 lies to -x of the pivot, its corner 2 on the pivot.
TEST_F(Flatten, PairLaysTheSecondFaceBehindThePivot) {
    faces({RightTriangle, {XYZ{0, 0, 5}, XYZ{0, 6, 5}, XYZ{8, 0, 5}}});  // sides 6, 10, 8
    const FlattenPlan plan = PlanFlattenFaces(store, params(1, false));
    ASSERT_TRUE(plan.valid);
    EXPECT_TRUE(plan.pair);
    ASSERT_EQ(plan.moves.size(), 6u);
    ApplyFlattenMoves(store, 0, plan);
    ExpectNear(at(1), {10, 20, 10}, 1e-12);
    ExpectNear(at(4), {4, 20, 10}, 1e-12);
    ExpectNear(at(5), {10, 20, 10}, 1e-12);
    const FlatLayout second = FlatTriangleLayout(6, 10, 8);
    ExpectNear(at(6), {4 + second.qx, 20 + second.qy, 10}, 1e-12);
    EXPECT_GT(second.qy, 0);
    EXPECT_EQ(plan.lines.size(), 6u);
}

// Faces that still share points: a shared point ends where face n + 1 puts it; the corners are
// written in order, face n first.
TEST_F(Flatten, SharedPointsEndWhereTheLastCornerPutsThem) {
    layPoints(store, 0, {{0, 0, 0}, {3, 0, 0}, {3, 4, 0}, {0, 4, 0}});
    layFaces(store, 0, {{1, 2, 3}, {3, 4, 1}});
    RefreshCorners(store, 0);
    const FlattenPlan plan = PlanFlattenFaces(store, params(1, false));
    ASSERT_TRUE(plan.valid);
    std::vector<int32_t> order;
    for (const PointMove& m : plan.moves) order.push_back(m.point);
    EXPECT_EQ(order, (std::vector<int32_t>{1, 2, 3, 3, 4, 1}));
    ApplyFlattenMoves(store, 0, plan);
    // Face 2 (sides 3, 4, 5) has corner 1 (point 3) at (10 - 3, 20) and corner 3 (point 1) at the step.
    ExpectNear(at(3), {7, 20, 10}, 1e-12);
    ExpectNear(at(4), {10, 20, 10}, 1e-12);
    ExpectNear(at(1), {7 - 0.00698, 23.99999, 10});
    ExpectNear(at(2), {13, 20, 10}, 1e-12);
}

// The pan moves the drawn sides only; the pivot texts are read by their leading numbers.
TEST_F(Flatten, PanMovesTheLinesOnlyAndPivotTextsReadLeniently) {
    faces({RightTriangle, RightTriangle});
    FlattenParams p = params(1, false);
    const FlattenPlan panned = PlanFlattenFaces(store, p);
    p.panX = 0;
    p.panY = 0;
    const FlattenPlan plain = PlanFlattenFaces(store, p);
    ASSERT_EQ(panned.moves.size(), plain.moves.size());
    for (size_t i = 0; i < plain.moves.size(); ++i) {
        EXPECT_NEAR(panned.moves[i].X, plain.moves[i].X, 1e-9);
        EXPECT_NEAR(panned.moves[i].Y, plain.moves[i].Y, 1e-9);
    }
    // The first side of face n: red, from the pivot where the top view draws it.
    ASSERT_EQ(panned.lines.size(), 6u);
    const DrawEntry red = panned.lines[0];
    EXPECT_EQ(red.colour, Rgb(250, 10, 10));
    EXPECT_FLOAT_EQ(red.x1, 311);
    EXPECT_FLOAT_EQ(red.y1, -380);
    EXPECT_FLOAT_EQ(red.x2, 314);
    EXPECT_EQ(panned.lines[1].colour, Rgb(10, 250, 10));
    EXPECT_EQ(panned.lines[2].colour, Rgb(10, 10, 250));
    EXPECT_FLOAT_EQ(panned.lines[3].x1, 308) << "face n + 1 starts at the pivot less its first side";
    EXPECT_FLOAT_EQ(plain.lines[0].x1, 10);

    const struct {
        const char *x, *y;
        double px, py;
    } texts[] = {{"abc", "20", 0, 20}, {"12abc", " -3.5", 12, -3.5}, {"", "1e1", 0, 10}};
    for (const auto& t : texts) {
        SCOPED_TRACE(t.x);
        p.pivotX = t.x;
        p.pivotY = t.y;
        const FlattenPlan plan = PlanFlattenFaces(store, p);
        ASSERT_TRUE(plan.valid);
        EXPECT_EQ(plan.moves[0].X, t.px);
        EXPECT_EQ(plan.moves[0].Y, t.py);
    }
}

TEST_F(Flatten, PenWidthAndElevationAreTaken) {
    faces({RightTriangle});
    FlattenParams p = params(1, true);
    p.drawWidth = 3;
    p.elevation = -1500;
    const FlattenPlan plan = PlanFlattenFaces(store, p);
    for (const DrawOp& op : plan.lines) EXPECT_EQ(op.width, 3);
    for (const PointMove& m : plan.moves) EXPECT_EQ(m.Z, -1500);
}

// At the part's last face the pair is face n alone; Single Face never reads face n + 1.
TEST_F(Flatten, LastFaceAndSingleFaceTakeFaceNAlone) {
    faces({RightTriangle, RightTriangle});
    store.face(0, 3).corner1pt = 99999;  // the record after the part: never read
    const FlattenPlan last = PlanFlattenFaces(store, params(2, false));
    ASSERT_TRUE(last.valid);
    EXPECT_FALSE(last.pair);
    EXPECT_EQ(last.moves.size(), 3u);
    EXPECT_EQ(last.moves[0].point, 4);

    store.face(0, 2).corner2pt = -1;  // face n + 1 broken
    const FlattenPlan single = PlanFlattenFaces(store, params(1, true));
    EXPECT_TRUE(single.valid);
    EXPECT_EQ(single.moves.size(), 3u);
}

// Plans that change nothing: no face of the part, a corner outside the store, sides too long to lay.
TEST_F(Flatten, RefusesFacesItCannotLay) {
    struct Case {
        const char* name;
        std::function<void(ModelStore&)> spoil;
        int n;
        bool single;
    } cases[] = {
        {"face beyond the count", [](ModelStore&) {}, 3, true},
        {"face 0 of a part without faces",
         [](ModelStore& s) {
             s.header(0).maxfaces = 0;
             s.header(0).minfaces = 0;
         },
         0, true},
        {"face 0 where the faces are counted from it", [](ModelStore& s) { s.header(0).minfaces = 0; }, 0, false},
        {"face 1 below the first face", [](ModelStore& s) { s.header(0).minfaces = 2; }, 1, true},
        {"face beyond the store", [](ModelStore& s) { s.header(0).maxfaces = 7700; }, 7701, true},
        {"corner of face n beyond the store", [](ModelStore& s) { s.face(0, 1).corner3pt = 23001; }, 1, true},
        {"negative corner of face n + 1", [](ModelStore& s) { s.face(0, 2).corner1pt = -1; }, 1, false},
        {"sides too long to be numbers",
         [](ModelStore& s) {
             s.face(0, 1).CornerCoords[3] = 1e200;
             s.face(0, 1).CornerCoords[4] = 1e200;
         },
         1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        faces({RightTriangle, RightTriangle});
        c.spoil(store);
        const FlattenPlan plan = PlanFlattenFaces(store, params(c.n, c.single));
        EXPECT_FALSE(plan.valid);
        EXPECT_TRUE(plan.moves.empty());
        EXPECT_TRUE(plan.lines.empty());
    }
}

}  // namespace
