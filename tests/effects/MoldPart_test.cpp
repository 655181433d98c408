// Mold Part over a gray image: where a point samples it, "Z ", the conform commands and the range
// shifts.
#include "effects/MoldPart.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <vector>

#include "GrayImageFixture.h"
#include "core/Random.h"
#include "model/PartFixture.h"

using namespace vx;

namespace vxtest {
namespace {

struct MoldPart : GrayImageTest {
    // Declared before the reference below, because members are initialised in order of declaration
    // and the reference needs the object to exist.
    std::unique_ptr<ModelStore> owned = std::make_unique<ModelStore>();
    ModelStore& store = *owned;
    void SetUp() override {
        // The base version has to be called explicitly, since this override replaces it. Without
        // the call the image would have no size.
        GrayImageTest::SetUp();
        Random rng;
        applyModelDefaults(store, rng);
    }
    // Walks part 0 from point 1, since points count from 1, up to the current maxpoints. Call it
    // after layPoints, as the walk keeps the count it was built with.
    PointWalk all() const { return PointWalk{0, 1, store.header(0).maxpoints}; }
    XYZ at(int n) const {
        const PointRecord& p = store.point(0, n);
        return XYZ{p.X, p.Y, p.Z};
    }
};

TEST_F(MoldPart, APointSamplesColumnXAndRow637MinusY) {
    // Each row's gray names the row, modulo 200, and so tells which row was sampled.
    for (int row = 0; row < 637; ++row) image.setPixel(10, row, grayColour(row % 200));
    // y = 1 reads row 636, gray 36, and y = 300 reads row 337, gray 137. y = 0 would need row 637,
    // which does not exist and counts as white. Coordinates go to the nearest pixel: 10.4 and
    // 636.6 read column 10, row 0.
    const struct {
        double x, y;
        int gray;
    } cases[] = {{10, 637, 0}, {10, 1, 636 % 200}, {10, 300, 337 % 200}, {10, 0, 255}, {-5, 300, 255},
                 {965, 300, 255}, {10.4, 636.6, 0}};
    for (const auto& c : cases) EXPECT_EQ(SampleGray(image, c.x, c.y), c.gray) << c.x << ", " << c.y;
    image.setPixel(20, 100, PictureCanvas::fromRgb(qRgb(255, 0, 0)));
    image.setPixel(21, 100, PictureCanvas::fromRgb(qRgb(0, 255, 0)));
    image.setPixel(22, 100, PictureCanvas::fromRgb(qRgb(0, 0, 255)));
    // y = 537 is row 100. The three results fit (red + 2 * green) / 3 with blue left out: 255 / 3
    // = 85 and 510 / 3 = 170.
    EXPECT_EQ(SampleGray(image, 20, 537), 85);
    EXPECT_EQ(SampleGray(image, 21, 537), 170);
    EXPECT_EQ(SampleGray(image, 22, 537), 0);
}

TEST_F(MoldPart, ZRisesOrSinksByTheGrayTimesTheScale) {
    image.setPixel(100, 337, grayColour(128));
    image.setPixel(200, 337, grayColour(255));
    const struct {
        const char* name;
        int button;
        // Gray 128 times 0.25 moves a point by 32, from 10 to 42 or -22, and white moves it by
        // 63.75. The fourth point, at y = 0, is outside the image and moves like white. The middle
        // button succeeds without moving anything.
        std::vector<double> z;  // black, gray 128, white, outside, the off point on white
    } cases[] = {
        {"left", 1, {10, 42, 73.75, 73.75, 10}},
        {"right", 2, {10, -22, -53.75, -53.75, 10}},
        {"middle", 4, {10, 10, 10, 10, 10}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Laid again for each case, because the previous button has already changed the z values.
        layPoints(store, 0, {{50, 300, 10}, {100, 300, 10}, {200, 300, 10}, {200, 0, 10}, {200, 300, 10}});
        // Point 5 shares its position with the white point 3, so its unchanged z of 10 can come
        // only from being switched off. This must follow layPoints, which leaves the points
        // selected.
        store.selection(0, 5) = 0;
        ASSERT_TRUE(GrayToZ(store, all(), image, 0.25, c.button));
        for (int n = 1; n <= 5; ++n) EXPECT_DOUBLE_EQ(at(n).z, c.z[n - 1]) << n;
        EXPECT_EQ(at(2).x, 100) << "x and y stay";
    }
}

TEST_F(MoldPart, ArithmeticThatWouldOverflowChangesNoPoint) {
    fill(grayColour(255));
    layPoints(store, 0, {{1, 1, 1}, {2, 2, std::numeric_limits<double>::max()}});
    // 255 * 1e306 is 2.55e308, more than a double can hold, so the shift itself overflows. The
    // false result comes with all points as they were.
    EXPECT_FALSE(GrayToZ(store, all(), image, 1e306, 1));
    EXPECT_EQ(at(1), (XYZ{1, 1, 1}));

    fill(grayColour(0));
    layPoints(store, 0, {{300, 50, 0}, {1e300, 50, 0}});
    ConformSettings s;
    s.factor = 1e300;
    s.grayMax = 255;  // the second point lies right of the image
    EXPECT_FALSE(ConformToGrayLevel(store, all(), image, s));
    // Point 1 alone could be scaled, since 300 * 1e300 is still a double, but 1e300 * 1e300 is
    // not. Its unchanged x shows that a late overflow keeps earlier points from being moved too.
    EXPECT_EQ(at(1), (XYZ{300, 50, 0}));
}

TEST_F(MoldPart, ConformScalesAboutThePivotWithinTheGrayAndZRanges) {
    fill(grayColour(100));
    // A coordinate becomes pivot + (value - pivot) * factor: 100 + 200 * 1.005 = 301 and 10 + 40 *
    // 1.005 = 50.2. Gray and z limits are inclusive, and a point outside the image counts as 255,
    // so it moves only when grayMax reaches 255.
    const struct {
        const char* name;
        XYZ before;
        int selected;
        int grayMax, zMin, zMax;
        bool x, y;
        XYZ after;
    } cases[] = {
        {"x 300 to 301", {300, 50, 0}, 1, 249, -1200, 1200, true, false, {301, 50, 0}},
        {"the pivot's x stays", {100, 50, 0}, 1, 249, -1200, 1200, true, false, {100, 50, 0}},
        {"x -100 to -101, left of the image (white)", {-100, 50, 0}, 1, 255, -1200, 1200, true, false, {-101, 50, 0}},
        {"y about the pivot's y 10", {300, 50, 0}, 1, 249, -1200, 1200, false, true, {300, 50.2, 0}},
        {"both", {300, 50, 0}, 1, 249, -1200, 1200, true, true, {301, 50.2, 0}},
        {"unselected", {300, 50, 0}, 0, 249, -1200, 1200, true, true, {300, 50, 0}},
        {"gray above the range", {300, 50, 0}, 1, 99, -1200, 1200, true, false, {300, 50, 0}},
        {"gray at the range's top", {300, 50, 0}, 1, 100, -1200, 1200, true, false, {301, 50, 0}},
        {"z at the range's top", {300, 50, 1200}, 1, 249, -1200, 1200, true, false, {301, 50, 1200}},
        {"z above the range", {300, 50, 1200}, 1, 249, -1200, 1199, true, false, {300, 50, 1200}},
        {"z at the range's bottom", {300, 50, -40}, 1, 249, -40, 1200, true, false, {301, 50, -40}},
        {"z below the range", {300, 50, -40}, 1, 249, -39, 1200, true, false, {300, 50, -40}},
        {"white outside a range to 249", {300, 0, 0}, 1, 249, -1200, 1200, true, false, {300, 0, 0}},
        {"white inside a range to 255", {300, 0, 0}, 1, 255, -1200, 1200, true, false, {301, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        layPoints(store, 0, {c.before});
        store.selection(0, 1) = static_cast<int16_t>(c.selected);
        ConformSettings s;
        s.pivotX = 100;
        s.pivotY = 10;
        s.factor = 1.005;
        s.scaleX = c.x;
        s.scaleY = c.y;
        s.grayMax = c.grayMax;
        s.zMin = c.zMin;
        s.zMax = c.zMax;
        // True means that the arithmetic held, not that a point moved: cases with an unselected or
        // out-of-range point succeed as well.
        ASSERT_TRUE(ConformToGrayLevel(store, all(), image, s));
        EXPECT_DOUBLE_EQ(at(1).x, c.after.x);
        EXPECT_DOUBLE_EQ(at(1).y, c.after.y);
        // z is compared exactly because conform leaves it alone, whereas x and y are computed and
        // need room for rounding.
        EXPECT_EQ(at(1).z, c.after.z);
    }
}

TEST(ShiftedRanges, MoveByTheirWidthHeldInTheirLimits) {
    // Moving up, the old high becomes the new low and the width is added again: 149 + 49 = 198.
    // Moving down mirrors this: 100 - 49 = 51. Near a limit the range shrinks, as 247 + 49 is held
    // at 255. Crossed ends have width -2400, so "up" gives -1200 - 2400 = -3600, which the upper
    // limit does not catch.
    const struct {
        const char* name;
        long low, high, lo, hi;
        bool up;
        long newLow, newHigh;
    } cases[] = {
        {"gray 100..149 up", 100, 149, 0, 255, true, 149, 198},
        {"gray 198..247 up", 198, 247, 0, 255, true, 247, 255},
        {"gray 100..149 down", 100, 149, 0, 255, false, 51, 100},
        {"gray down to the limit", 20, 149, 0, 255, false, 0, 20},
        {"z -1200..1200 up", -1200, 1200, -1200, 1200, true, 1200, 1200},
        {"z 1200..1200 down", 1200, 1200, -1200, 1200, false, 1200, 1200},
        {"layers 0..10 up", 0, 10, 0, 36, true, 10, 20},
        {"crossed ends go the other way", 1200, -1200, -1200, 1200, true, -1200, -3600},
    };
    for (const auto& c : cases) {
        const RangeEnds r = ShiftedRange(c.low, c.high, c.lo, c.hi, c.up);
        EXPECT_EQ(r.low, c.newLow) << c.name;
        EXPECT_EQ(r.high, c.newHigh) << c.name;
    }
}

}  // namespace
}  // namespace vxtest
