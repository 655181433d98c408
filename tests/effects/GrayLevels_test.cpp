// The gray-level image's arithmetic: the cross of 21 samples, the painting case of a pad move, and the
// lighter and darker grays.
#include "effects/GrayLevels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

using namespace vx;

namespace {

TEST(CrossSampleMean, ReadsTwentyOneSamplesHeldInsideTheLimits) {
    // The sampler records the coordinates it is asked for and returns 0, so this test looks at
    // positions and leaves the mean aside.
    std::vector<std::pair<double, double>> asked;
    auto gray = [&asked](double x, double y) {
        asked.push_back({x, y});
        return 0;
    };
    // Spacing 2 around (3, 636): columns below 1 and rows below 1 or above 637 are held.
    CrossSampleMean(gray, 3, 636, 2, BlendCrossLimits);
    ASSERT_EQ(asked.size(), 21u);
    EXPECT_EQ(asked[0], (std::pair<double, double>{3, 636})) << "the centre first, never held";
    // A multiset ignores the order of the arms but keeps repeats. A plain set would merge the held
    // samples and hide a missing one.
    const std::multiset<std::pair<double, double>> samples(asked.begin(), asked.end());
    // The centre plus four arms of five. To the left, 1 is reached exactly and -1, -3, -5 and -7
    // are held there, giving (1, 636) five times. Downwards 638 to 646 are held at 637, while the
    // right and upper arms run free.
    const std::multiset<std::pair<double, double>> expected = {
        {3, 636},   {5, 636},   {7, 636},   {9, 636},   {11, 636},  {13, 636},  {1, 636},
        {1, 636},   {1, 636},   {1, 636},   {1, 636},   {3, 637},   {3, 637},   {3, 637},
        {3, 637},   {3, 637},   {3, 634},   {3, 632},   {3, 630},   {3, 628},   {3, 626}};
    EXPECT_EQ(samples, expected);

    // Without limits nothing is held; a right limit holds columns from above.
    asked.clear();
    // The limits are given as lowest column, highest column, lowest row and highest row. The last
    // takes its default value, so the lower arm is not held.
    CrossSampleMean(gray, 966, 1, 1, CrossLimits{1, 968, 1, CrossLimits{}.maxRow});
    // The right arm asks for columns 967 to 971: 968 is hit once directly, and 969, 970 and 971
    // are held there, which makes four.
    EXPECT_EQ(std::count(asked.begin(), asked.end(), std::pair<double, double>{968, 1}), 4);
    EXPECT_EQ(std::count(asked.begin(), asked.end(), std::pair<double, double>{966, 1}), 6)
        << "the centre and the five rows above, held at row 1";
    // The end of the lower arm, 1 + 5, arrives unchanged.
    EXPECT_EQ(std::count(asked.begin(), asked.end(), std::pair<double, double>{966, 6}), 1);
}

TEST(CrossSampleMean, TheMeanIsRoundedDown) {
    // Both mixed cases sum to 1910: 110 + 20 * 90 and 90 + 20 * 91. Divided by 21 that is about
    // 90.95, so rounding to the nearest would give 91. The last case shows that pure white loses
    // nothing.
    const struct {
        const char* name;
        int centre, others;
        int mean;
    } cases[] = {{"uniform", 90, 90, 90}, {"one lighter", 110, 90, 90}, {"twenty lighter", 90, 91, 90},
                 {"white edge", 255, 255, 255}};
    for (const auto& c : cases) {
        // With spacing 1 and no limit near 50, the point (50, 50) is asked for once, so exactly
        // one sample gets the centre's gray.
        auto gray = [&c](double x, double y) { return x == 50 && y == 50 ? c.centre : c.others; };
        EXPECT_EQ(CrossSampleMean(gray, 50, 50, 1, BlendCrossLimits), c.mean) << c.name;
    }
}

TEST(GrayPaintCases, ButtonsAndKeysAreComparedWhole) {
    // Neither value is tested bit by bit: buttons 3 is not taken as a left press, and keys 3, 5
    // and 7 paint nothing although they contain the spray bit. Button 2 blends with keys 0 and
    // with keys 7 alike.
    const struct {
        int buttons, keys;
        GrayPaintCase expected;
    } cases[] = {
        {2, 0, GrayPaintCase::Blend},          {2, 7, GrayPaintCase::Blend},
        {1, 0, GrayPaintCase::Plain},          {1, 1, GrayPaintCase::Spray},
        {1, 2, GrayPaintCase::Lighten},        {1, 4, GrayPaintCase::Darken},
        {1, 6, GrayPaintCase::LightenedSpray}, {1, 3, GrayPaintCase::None},
        {1, 5, GrayPaintCase::None},           {1, 7, GrayPaintCase::None},
        {4, 0, GrayPaintCase::None},           {3, 0, GrayPaintCase::None},
        {0, 0, GrayPaintCase::None},           {6, 0, GrayPaintCase::None},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PaintCaseFor(c.buttons, c.keys), c.expected) << c.buttons << " " << c.keys;
}

// The step is 3 levels, held at the ends: 254 + 3 = 257 becomes 255, and 2 - 3 = -1 becomes 0. A
// value already at its end stays there.
TEST(GrayPaintCases, LighterAndDarkerStayInsideTheGrays) {
    EXPECT_EQ(LighterGray(254), 255);
    EXPECT_EQ(LighterGray(255), 255);
    EXPECT_EQ(LighterGray(0), 3);
    EXPECT_EQ(DarkerGray(2), 0);
    EXPECT_EQ(DarkerGray(0), 0);
    EXPECT_EQ(DarkerGray(100), 97);
}

}  // namespace
