// "Calc Angles": the turn and spin angles of single steps in every direction, the last index read
// from the record after the profile, the exactly-zero spin that keeps its angle, the division by
// zero and the index beyond the grid that end the run keeping the lower indices, and an empty
// profile that changes nothing.
#include "sweep/SectionAngles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <ostream>
#include <vector>

#include "core/Command.h"
#include "core/Errors.h"
#include "model/PartFixture.h"
#include "support/CaseNames.h"

using namespace vx;
using namespace vxtest;

namespace {

constexpr int Profile = 6;
constexpr double Unchecked = std::numeric_limits<double>::quiet_NaN();

struct StepCase {
    const char* name;
    XYZ step;
    double angleY;
    double angleZ;  // NaN: not listed
};
void PrintTo(const StepCase& c, std::ostream* os) { *os << c.name; }

class SectionAngleStep : public StoreTest, public ::testing::WithParamInterface<StepCase> {};

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, SectionAngleStep, ::testing::Values(
    StepCase{"up z", {0, 0, 10}, -0.0006, 44.9915},
    StepCase{"down z", {0, 0, -10}, 180.0006, 44.9915},
    StepCase{"up x", {10, 0, 0}, -270.0164, -0.0164},
    StepCase{"down x", {-10, 0, 0}, 270.0164, -0.0164},
    StepCase{"up x up z", {10, 0, 10}, 45.0085, Unchecked},
    StepCase{"up x down z", {10, 0, -10}, -225.0085, Unchecked},
    StepCase{"down x up z", {-10, 0, 10}, -45.0085, Unchecked},
    StepCase{"up y", {0, 10, 0}, 225.0085, 89.9994},
    StepCase{"up x up y", {10, 10, 0}, Unchecked, 44.9915},
    StepCase{"no step", {0, 0, 0}, 225.0085, 44.9915}),
    PrintedName());
// clang-format on

TEST_P(SectionAngleStep, GivesTheTurnAndSpinOfTheStep) {
    const StepCase& c = GetParam();
    const XYZ from{3, -2, 7};
    layProfile(store, Profile, {from, {from.x + c.step.x, from.y + c.step.y, from.z + c.step.z}, {0, 0, 0}});
    store.profilePoint(0, Profile).AngleX = 12;
    CalcSectionAngles(store, Profile);
    const ProfilePoint& r = store.profilePoint(0, Profile);
    if (!std::isnan(c.angleY)) {
        EXPECT_NEAR(r.AngleY, c.angleY, 0.00005);
    }
    if (!std::isnan(c.angleZ)) {
        EXPECT_NEAR(r.AngleZ, c.angleZ, 0.00005);
    }
    EXPECT_EQ(r.AngleX, 12);  // the rotation is not set
}

struct SectionAngles : StoreTest {
    ProfilePoint& record(int k) { return store.profilePoint(k, Profile); }
    // The turn and spin angles of records 0..n-1, all preset to 7.
    void presetAngles(int n) {
        for (int k = 0; k < n; ++k) record(k).AngleY = record(k).AngleZ = 7;
    }
};

TEST_F(SectionAngles, LastIndexReadsTheRecordAfterTheProfile) {
    layProfile(store, Profile, {{0, 0, 0}, {0, 0, 10}});
    CalcSectionAngles(store, Profile);
    EXPECT_NEAR(record(0).AngleY, -0.0006, 0.00005);
    EXPECT_NEAR(record(1).AngleY, 180.0006, 0.00005);  // towards record 2 at (0, 0, 0)
    record(2).X = 10;
    record(2).Z = 10;
    CalcSectionAngles(store, Profile);
    EXPECT_NEAR(record(1).AngleY, -270.0164, 0.00005);
    EXPECT_EQ(record(2).AngleY, 0);  // beyond the point count nothing is written
}

TEST_F(SectionAngles, SpinOfExactlyZeroKeepsItsAngle) {
    // x grows by exactly the addend: the spin's x difference is 0.
    layProfile(store, Profile, {{0, 0, 0}, {0.0001, 5, 0}});
    presetAngles(2);
    CalcSectionAngles(store, Profile);
    EXPECT_EQ(record(0).AngleZ, 7);
    EXPECT_NE(record(0).AngleY, 7);
}

TEST_F(SectionAngles, ZeroSpinDivisorEndsAtThatIndexKeepingTheLowerOnes) {
    // Step 1 -> 2 rises in y by exactly the addend.
    layProfile(store, Profile, {{0, 0, 0}, {0, 0, 10}, {0, 0.0001, 20}, {0, 0, 30}});
    presetAngles(4);
    try {
        CalcSectionAngles(store, Profile);
        ADD_FAILURE() << "no failure";
    } catch (const CommandError& e) {
        EXPECT_EQ(e.number(), ErrDivisionByZero);
    }
    EXPECT_NEAR(record(0).AngleY, -0.0006, 0.00005);
    EXPECT_NEAR(record(0).AngleZ, 44.9915, 0.00005);
    // Index 1 has its turn already stored when the spin divides by zero.
    EXPECT_NEAR(record(1).AngleY, -0.0006, 0.00005);
    EXPECT_EQ(record(1).AngleZ, 7);
    EXPECT_EQ(record(2).AngleY, 7);
    EXPECT_EQ(record(3).AngleY, 7);
}

TEST_F(SectionAngles, PointCountBeyondTheGridEndsAtTheLastRecord) {
    std::vector<XYZ> points;
    for (int k = 0; k <= MaxProfilePoint; ++k) points.push_back({0, 0, 10.0 * k});
    layProfile(store, Profile, points);  // 37 points: the last step has no record after it
    presetAngles(MaxProfilePoint + 1);
    EXPECT_FALSE(runCommand([&] { CalcSectionAngles(store, Profile); }));
    EXPECT_NEAR(record(MaxProfilePoint - 1).AngleY, -0.0006, 0.00005);
    EXPECT_EQ(record(MaxProfilePoint).AngleY, 7);
}

TEST_F(SectionAngles, EmptyProfileChangesNothing) {
    layProfile(store, Profile, {{0, 0, 0}, {0, 0, 10}});
    store.profileHeader(Profile).PointCount = 0;
    std::vector<ProfilePoint> before;
    for (int k = 0; k <= MaxProfilePoint; ++k) before.push_back(record(k));
    CalcSectionAngles(store, Profile);
    for (int k = 0; k <= MaxProfilePoint; ++k)
        EXPECT_EQ(std::memcmp(&before[k], &record(k), sizeof(ProfilePoint)), 0) << "record " << k;
}

}  // namespace
