// The hidden face commands of Face Info/Edit on a store: Flat's three angles, corner 1 moved onto the
// pivot, the face reshaped from its normal, and the face laid flat at height 100.
#include <gtest/gtest.h>

#include <cmath>

#include "core/Errors.h"
#include "core/Numbers.h"
#include "faces/FaceFlat.h"
#include "model/PartFixture.h"

using namespace vx;
using namespace vxtest;

namespace {

struct FaceFlat : StoreTest {
    // Face f of part 0 over points 1, 2, 3 at the given places (faces before it over the same points).
    void face(int f, const std::vector<XYZ>& corners) {
        setPoints(0, corners);
        setFaces(0, std::vector<Corners>(static_cast<size_t>(f), Corners{1, 2, 3}));
    }
    void expectNear(const XYZ& got, const XYZ& want, double tolerance = 1e-4) {
        EXPECT_NEAR(got.x, want.x, tolerance) << got;
        EXPECT_NEAR(got.y, want.y, tolerance) << got;
        EXPECT_NEAR(got.z, want.z, tolerance) << got;
    }
};

// The spin measures the edge from corner 2 to 1 of an odd face and from 3 to 2 of an even one.
TEST_F(FaceFlat, Angles) {
    const struct {
        const char* name;
        int f;
        std::vector<XYZ> corners;
        double spin, turn, rotate;
    } cases[] = {
        {"odd, upright", 1, {{0, 10, 0}, {0, 0, 0}, {10, 0, 10}}, 0, 0.785156, std::atan(3.33 / (3.33 + 0.0001))},
        {"even, level", 2, {{0, 0, 5}, {10, 0, 5}, {0, 10, 5}}, std::atan(10 / (-10 + 0.001)), 0, 0},
        {"the same corners as an odd face", 3, {{0, 0, 5}, {10, 0, 5}, {0, 10, 5}}, std::atan(-10 / 0.001), 0, 0},
        {"an edge without extent", 1, {{4, 4, 0}, {4, 4, 9}, {0, 0, 0}}, 0, std::atan(3 / (2.67 + 0.0001)),
         std::atan(-6 / (-1.33 + 0.0001))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        face(c.f, c.corners);
        EXPECT_NEAR(FlatSpinAngle(store, 0, c.f), c.spin, 1e-6);
        EXPECT_NEAR(FlatTurnAngle(store, 0, c.f), c.turn, 1e-6);
        EXPECT_NEAR(FlatRotateAngle(store, 0, c.f), c.rotate, 1e-6);
    }
    // A spin divisor of exactly 0 (dy = -0.001) fails; so does a corner outside the store.
    face(1, {{0, 0, 0}, {5, 0.001, 0}, {1, 1, 1}});
    EXPECT_THROW(FlatSpinAngle(store, 0, 1), CommandError);
    store.face(0, 1).corner1pt = 23001;
    EXPECT_THROW(FlatSpinAngle(store, 0, 1), CommandError);
}

TEST_F(FaceFlat, CornerOneToThePivot) {
    face(1, {{1, 1, 1}, {2, 3, 4}, {5, 5, 5}});
    const std::vector<uint64_t> before = PartBits(store, 0, 3);
    EXPECT_TRUE(MoveCornerOneToPivot(store, 0, 1, Point3{1, 1, 1}));
    EXPECT_EQ(PartBits(store, 0, 3), before) << "the pivot on corner 1 moves nothing";
    EXPECT_TRUE(MoveCornerOneToPivot(store, 0, 1, Point3{0, 0, 0}));
    EXPECT_EQ(points(0), (std::vector<XYZ>{{0, 0, 0}, {1, 2, 3}, {4, 4, 4}}));
    // A point named by corners 1 and 2 moves twice.
    face(1, {{1, 1, 1}, {2, 3, 4}, {5, 5, 5}});
    store.face(0, 1).corner2pt = 1;
    EXPECT_TRUE(MoveCornerOneToPivot(store, 0, 1, Point3{0, 0, 0}));
    EXPECT_EQ(points(0), (std::vector<XYZ>{{-1, -1, -1}, {2, 3, 4}, {4, 4, 4}}));
    // Every corner is checked before anything moves.
    store.face(0, 1).corner3pt = 30000;
    const std::vector<uint64_t> checked = PartBits(store, 0, 3);
    EXPECT_FALSE(MoveCornerOneToPivot(store, 0, 1, Point3{9, 9, 9}));
    EXPECT_EQ(PartBits(store, 0, 3), checked);
}

TEST_F(FaceFlat, ReshapeFromTheNormal) {
    const double k = 1 / std::sqrt(3.0);
    const struct {
        const char* name;
        std::vector<XYZ> corners;
        XYZ normal;
        std::vector<XYZ> after;
    } cases[] = {
        {"slanted", {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, {k, k, k}, {{1 + k, 0, 10}, {0, 1 + k, 10}, {0, 0, 10}}},
        {"upright", {{0, 0, 0}, {10, 0, 0}, {0, 0, 10}}, {0, -1, 0}, {{0, 0, 10}, {10, 0, 10}, {0, 0, 10}}},
        {"collinear", {{1, 2, 3}, {2, 4, 6}, {3, 6, 9}}, {0, 0, 0}, {{1, 2, 10}, {2, 4, 10}, {3, 6, 10}}},
        {"level", {{0, 0, 2}, {4, 0, 2}, {0, 4, 2}}, {0, 0, 1}, {{0, 0, 10}, {4, 0, 10}, {0, 4, 10}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        face(1, c.corners);
        const std::optional<Point3> n = ReshapeFaceFromNormal(store, 0, 1);
        ASSERT_TRUE(n);
        expectNear(XYZ{n->X, n->Y, n->Z}, c.normal, 1e-12);
        for (int p = 1; p <= 3; ++p) expectNear(at(0, p), c.after[static_cast<size_t>(p - 1)], 1e-12);
    }
    store.face(0, 1).corner2pt = -1;
    const std::vector<uint64_t> before = PartBits(store, 0, 3);
    EXPECT_FALSE(ReshapeFaceFromNormal(store, 0, 1));
    EXPECT_EQ(PartBits(store, 0, 3), before);
}

TEST_F(FaceFlat, LaidFlatAtHeight100) {
    auto run = [this] {
        const std::optional<FlatProjection> plan = PlanProjectFaceFlat(store, 0, 1);
        if (plan) ApplyProjectFaceFlat(store, 0, 1, plan->slope, plan->centre.X, plan->centre.Y);
        return plan;
    };
    // A level face keeps x and y; a second run changes no x or y and finds the centre at height 100.
    face(1, {{0, 0, 7}, {6, 0, 7}, {0, 3, 7}});
    ASSERT_TRUE(run());
    EXPECT_EQ(points(0), (std::vector<XYZ>{{0, 0, 100}, {6, 0, 100}, {0, 3, 100}}));
    const std::optional<FlatProjection> again = run();
    ASSERT_TRUE(again);
    EXPECT_EQ(again->slope, 1);
    EXPECT_EQ(again->centre.Z, 100);
    EXPECT_EQ(points(0), (std::vector<XYZ>{{0, 0, 100}, {6, 0, 100}, {0, 3, 100}}));

    // An edge from corner 3 to corner 1 rising at 45 degrees scales corner 3's offset by sqrt 2.
    face(1, {{10, 0, 10}, {0, 10, 0}, {0, 0, 0}});
    const std::optional<FlatProjection> steep = run();
    ASSERT_TRUE(steep);
    EXPECT_NEAR(steep->slope, std::sqrt(2.0), 1e-12);
    const double m = 10.0 / 3;
    expectNear(at(0, 3), XYZ{m - std::sqrt(2.0) * m, m - std::sqrt(2.0) * m, 100}, 1e-9);
    expectNear(at(0, 1), XYZ{10, 0, 100}, 1e-9);
    expectNear(at(0, 2), XYZ{0, 10, 100}, 1e-9);

    // Corners 1 and 3 over one another: no slope, nothing changes.
    face(1, {{2, 2, 0}, {5, 0, 0}, {2, 2, 9}});
    const std::vector<uint64_t> before = PartBits(store, 0, 3);
    EXPECT_FALSE(run());
    EXPECT_EQ(PartBits(store, 0, 3), before);
}

}  // namespace
