// The pointer read-out: the cosine table, the angle looked up for a ratio, and the four quadrants,
// the axes and the zero distance as the labels show them.
#include "sweep/PointerReadout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <ostream>
#include <string>

#include "support/CaseNames.h"

using namespace vx;

namespace {

// Checks a table of cosines by whole degrees, the lookup that turns a ratio into an angle, and the
// label texts for a pointer and a click. The lookup compares against the rounded entries, so the
// rounding to four places shows in the directions that are read out.
TEST(CosineTable, HoldsTheCosinesToFourDecimalsWithExactEnds) {
    EXPECT_EQ(CosineTable[0], 1);
    EXPECT_EQ(CosineTable[1], 0.9998);
    EXPECT_EQ(CosineTable[2], 0.9994);
    EXPECT_EQ(CosineTable[30], 0.866);
    EXPECT_EQ(CosineTable[45], 0.7071);
    EXPECT_EQ(CosineTable[60], 0.5);
    EXPECT_EQ(CosineTable[89], 0.0175);
    EXPECT_EQ(CosineTable[90], 0);
    for (int k = 1; k <= 90; ++k) {
        // The entries must fall strictly for the lookup to have one answer, and rounding to four
        // places may move them by at most 0.00005.
        EXPECT_LT(CosineTable[k], CosineTable[k - 1]) << k;
        EXPECT_NEAR(CosineTable[k], std::cos(k * M_PI / 180), 0.00005) << k;
    }
}

TEST(TableAngle, IsTheLargestAngleWhoseCosineIsNotBelowTheRatio) {
    EXPECT_EQ(TableAngle(1), 0);
    EXPECT_EQ(TableAngle(0), 90);
    // The entry for 53 is 0.6018 and the one for 54 is 0.5878, so 0.6 gives 53.
    EXPECT_EQ(TableAngle(0.6), 53);
    EXPECT_EQ(TableAngle(0.5), 60);
    EXPECT_EQ(TableAngle(0.99), 8);
    EXPECT_EQ(TableAngle(1.01), std::nullopt);
}

struct ReadoutCase {
    const char* name;
    double x, y, cx, cy;
    const char* distance;
    std::optional<std::string> direction;
};
void PrintTo(const ReadoutCase& c, std::ostream* os) { *os << c.name; }

class Readout : public ::testing::TestWithParam<ReadoutCase> {};

TEST_P(Readout, ShowsDistanceAndDirectionFromTheClick) {
    const ReadoutCase& c = GetParam();
    const PointerReading r = ReadPointer(c.x, c.y, c.cx, c.cy);
    EXPECT_EQ(r.x, std::to_string(static_cast<int>(std::floor(c.x))));
    EXPECT_EQ(r.y, std::to_string(static_cast<int>(std::floor(c.y))));
    EXPECT_EQ(r.distance, c.distance);
    EXPECT_EQ(r.direction, c.direction);
}

// The first four cases share 3 / 5 = 0.6, hence 53, 180 - 53, 180 + 53 and 360 - 53. The offset
// (1, 1) reads 44 because 1 / 1.4142 = 0.70711 is just above the entry 0.7071 for 45. In the last
// case 0.00014 / 0.0001 = 1.4 has no angle, so the ratio itself is shown.
INSTANTIATE_TEST_SUITE_P(
    Pointers, Readout,
    testing::Values(ReadoutCase{"up right", 13, 14, 10, 10, "5", "53"},
                    ReadoutCase{"up left", 7, 14, 10, 10, "5", "127"},
                    ReadoutCase{"down left", 7, 6, 10, 10, "5", "233"},
                    ReadoutCase{"down right", 13, 6, 10, 10, "5", "307"},
                    ReadoutCase{"straight up", 10, 12, 10, 10, "2", "90"},
                    ReadoutCase{"straight right", 12.5, 10, 10, 10, "2.5", "0"},
                    ReadoutCase{"straight left reads 0", 7, 10, 10, 10, "3", "0"},
                    ReadoutCase{"straight down reads 90", 10, 7, 10, 10, "3", "90"},
                    ReadoutCase{"on the click", 10.25, -3.5, 10.25, -3.5, "0", std::nullopt},
                    ReadoutCase{"distance to four places", 1, 1, 0, 0, "1.4142", "44"},
                    ReadoutCase{"ratio past 1 keeps its text", 0.00014, 2, 0, 2, "0.0001", "1.4"}),
    vxtest::PrintedName());

}  // namespace
