// The main frame's profile shift: the walk over the Precise Edit ranges stays inside the profile grid,
// and a source profile beyond the grid is left out.
#include "app/ProfileShift.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "support/CaseNames.h"

using namespace vx;

namespace {

struct ShiftCase {
    const char* name;
    ProfileShift shift;
    int copied;
};

void PrintTo(const ShiftCase& c, std::ostream* os) { *os << c.name; }

class ProfileShiftWalk : public ::testing::TestWithParam<ShiftCase> {};

TEST_P(ProfileShiftWalk, CopiesOnlyRecordsInsideTheGrid) {
    const ShiftCase& c = GetParam();
    ModelStore store;
    for (int k = 0; k <= MaxProfilePoint; ++k)
        for (int j = 0; j <= MaxProfileNumber; ++j) {
            ProfilePoint& p = store.profilePoint(k, j);
            p.X = k * 100 + j;
            p.Y = -p.X;
            p.Z = 0.5 * p.X;
        }
    EXPECT_EQ(ShiftProfiles(store, c.shift), c.copied);
    // Every profile is copied onto itself (part 0) or not at all (part 1): the grid is as it was.
    for (int k = 0; k <= MaxProfilePoint; ++k)
        for (int j = 0; j <= MaxProfileNumber; ++j) {
            const ProfilePoint& p = store.profilePoint(k, j);
            ASSERT_EQ(p.X, k * 100 + j);
            ASSERT_EQ(p.Y, -p.X);
            ASSERT_EQ(p.Z, 0.5 * p.X);
        }
}

constexpr double kInf = std::numeric_limits<double>::infinity();

INSTANTIATE_TEST_SUITE_P(
    All, ProfileShiftWalk,
    ::testing::Values(
        // layers 0..2, profiles 1, 4, 7, ..., 34: 3 x 12 records
        ShiftCase{"step 3 inside the grid", {0, 2, 1, 60, 3, 0}, 36},
        ShiftCase{"ranges past the grid", {0, 119, 1, 7700, 1, 0}, 37 * 36},
        ShiftCase{"negative starts", {-5, 1, -10, 2, 1, 0}, 2 * 3},
        ShiftCase{"half-way counters round to even", {0.5, 2.5, 0, 0, 1, 0}, 3},  // 0.5, 1.5, 2.5 -> 0, 2, 2
        ShiftCase{"the second part's profiles lie beyond the grid", {0, 36, 0, 36, 1, 1}, 0},
        ShiftCase{"an end before the start", {5, 4, 0, 36, 1, 0}, 0},
        ShiftCase{"a step of zero walks nothing", {0, 36, 0, 36, 0, 0}, 0},
        ShiftCase{"an endless range", {0, kInf, 0, 36, 1, 0}, 0},
        ShiftCase{"a start beyond whole steps", {-1e300, 36, 0, 36, 1, 0}, 0}),
    vxtest::PrintedName());

}  // namespace
