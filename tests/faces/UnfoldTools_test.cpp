// The measures and edits of the unfolding: the edge angle and the spin amount, the centres of a face
// and a pair, the shift of the selected records, the shift of the taken points and the on/off switch
// of a run of faces.
#include "faces/UnfoldTools.h"

#include <gtest/gtest.h>

#include <limits>

#include "core/Errors.h"
#include "edit/PointTransforms.h"
#include "faces/FaceDisplay.h"
#include "model/PartFixture.h"

using namespace vx;
using namespace vxtest;

namespace {

using UnfoldTools = StoreTest;

// Corner 3 of the face at the origin and its corner 2 at each position; the amount is the direction
// of the edge from corner 3 to corner 2, except for an edge level in y, which points the other way.
TEST_F(UnfoldTools, SpinAmountFromTheEdgeOfAnEarlierFace) {
    const struct {
        XYZ corner2;
        double angle, amount;
    } cases[] = {{{0, 10, 0}, 0, 90}, {{10, 10, 0}, 45.01, 44.99}, {{10, 0, 0}, 90.02, -180.02}, {{-10, 10, 0}, -45.01, 135.01}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.amount);
        setPoints(0, {{5, 5, 5}, c.corner2, {0, 0, 0}});
        setFaces(0, {{1, 2, 3}});
        EXPECT_DOUBLE_EQ(UnfoldEdgeAngle(store, 0, 2, 3), c.angle);
        EXPECT_DOUBLE_EQ(SpinAmount(store, 0, 1), c.amount);
    }
}

TEST_F(UnfoldTools, EdgeAngleFailsOnADivisorOfExactlyZero) {
    setPoints(0, {{3, 0, 0}, {0, 0.0001, 0}});
    ASSERT_EQ(0 - 0.0001 + 0.0001, 0.0);
    EXPECT_THROW(UnfoldEdgeAngle(store, 0, 1, 2), CommandError);
    EXPECT_NO_THROW(UnfoldEdgeAngle(store, 0, 2, 1));
    EXPECT_THROW(UnfoldEdgeAngle(store, 0, 1, 23001), CommandError);
}

TEST_F(UnfoldTools, CentresOfAFaceAndOfAPair) {
    setPoints(0, {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}});
    setFaces(0, {{1, 2, 3}, {1, 4, 6}, {4, 5, 6}});
    const Point3 c = FaceCentre(store, 0, 1);
    EXPECT_EQ(c.X, 1.0 / 3);
    EXPECT_EQ(c.Y, 1.0 / 3);
    EXPECT_EQ(c.Z, 0);
    const Point3 m = PairCentre(store, 0, 2);  // (0, 0), (2, 0), (0, 2) and (2, 0), (2, 2), (0, 2)
    EXPECT_EQ(m.X, 1);
    EXPECT_EQ(m.Y, 1);
    EXPECT_EQ(m.Z, 0);
    store.face(0, 4).corner1pt = 23001;
    EXPECT_THROW(PairCentre(store, 0, 3), CommandError);
}

// Every selected record of the part moves, beyond the point count too; z stays.
TEST_F(UnfoldTools, ShiftMovesEverySelectedRecord) {
    setPoints(0, {{1, 2, 3}, {4, 5, 6}});
    store.selection(0, 2) = 0;
    store.selection(0, 500) = 1;
    store.point(0, 500) = PointRecord{7, 8, 9};
    store.selection(0, MaxPointNumber) = 2;
    store.point(0, MaxPointNumber) = PointRecord{};
    ShiftSelectedRecords(store, 0, 9, 18);
    EXPECT_EQ(at(0, 1), (XYZ{10, 20, 3}));
    EXPECT_EQ(at(0, 2), (XYZ{4, 5, 6}));
    EXPECT_EQ(at(0, 500), (XYZ{16, 26, 9}));
    EXPECT_EQ(at(0, MaxPointNumber), (XYZ{0, 0, 0}));
    // A sum beyond the doubles fails at that record: the ones before it stay moved, it stays.
    store.point(0, 500).Y = std::numeric_limits<double>::max();
    EXPECT_THROW(ShiftSelectedRecords(store, 0, 1, std::numeric_limits<double>::max()), CommandError);
    EXPECT_EQ(at(0, 1).x, 11);
    EXPECT_EQ(at(0, 500).x, 16);
}

// The taken points of the range move by the signed amount in one coordinate.
TEST_F(UnfoldTools, ShiftOfTheTakenPoints) {
    setPoints(0, {{1, 1, 1}, {2, 2, 2}, {3, 3, 3}, {4, 4, 4}});
    store.selection(0, 3) = 0;
    ShiftTakenPoints(store, PointWalk{0, 2, 4}, Axis::Y, -2.5);
    EXPECT_EQ(points(0), (std::vector<XYZ>{{1, 1, 1}, {2, -0.5, 2}, {3, 3, 3}, {4, 1.5, 4}}));
    ShiftTakenPoints(store, PointWalk{0, 4, 2}, Axis::X, 1);
    EXPECT_EQ(at(0, 4), (XYZ{4, 1.5, 4}));
    store.point(0, 4).Z = std::numeric_limits<double>::max();
    EXPECT_THROW(ShiftTakenPoints(store, PointWalk{0, 1, 4}, Axis::Z, std::numeric_limits<double>::max()),
                 CommandError);
    EXPECT_EQ(at(0, 2).z, 2 + std::numeric_limits<double>::max());
    EXPECT_EQ(at(0, 4).z, std::numeric_limits<double>::max());
}

TEST_F(UnfoldTools, FacesSwitchOnAndOffOverARange) {
    setPoints(0, {{0, 0, 0}});
    setFaces(0, std::vector<Corners>(8, Corners{1, 1, 1}));
    SetFacesOn(store, 0, 3, 6, false);
    EXPECT_EQ(faceOnFlagsOf(store, 0, 8), (std::vector<int>{1, 1, 0, 0, 0, 0, 1, 1}));
    SetFacesOn(store, 0, 6, 3, true);
    EXPECT_EQ(faceOnFlagsOf(store, 0, 8), (std::vector<int>{1, 1, 0, 0, 0, 0, 1, 1}));
    SetFacesOn(store, 0, 7699, 9000, false);
    EXPECT_EQ(store.face(0, 7700).OnFlag, 0);
    store.face(0, 7699).OnFlag = 1;
    SetFacesOn(store, 0, 7699, 7699, true);
    EXPECT_EQ(store.face(0, 7699).OnFlag, 1);
}

}  // namespace
