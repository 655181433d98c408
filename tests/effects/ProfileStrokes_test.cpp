// The follow-profile strokes on a gray image: their widths and grays, where the profile lands, the
// open polyline and a profile too short to draw.
#include "effects/ProfileStrokes.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "GrayImageFixture.h"

using namespace vx;

namespace vxtest {
namespace {

TEST(ProfileStrokeSettings, WidthAndGrayFollowTheBarAndTheAddedAmounts) {
    // The width is the value plus 1 plus the added width, so it cannot fall below 1 here: 255 + 1
    // + 800 = 1056. Light to dark uses value minus the added gray, 50 - 100 held at 0. Dark to
    // light uses 255 minus the value plus the added gray, 205 + 100 held at 255.
    const struct {
        const char* name;
        int v, a, o;
        bool darkToLight;
        int width, gray;
    } cases[] = {
        {"light to dark, first press", 254, 0, 0, false, 255, 254},
        {"dark to light, first press", 254, 0, 0, true, 255, 1},
        {"light to dark past black", 50, 0, 100, false, 51, 0},
        {"dark to light past white", 50, 0, 100, true, 51, 255},
        {"the widest line", 255, 800, 0, false, 1056, 255},
        {"the narrowest line", 0, 0, 0, true, 1, 255},
    };
    for (const auto& c : cases) {
        ProfileStroke s;
        s.value = c.v;
        s.widthAdded = c.a;
        s.grayAdded = c.o;
        s.darkToLight = c.darkToLight;
        EXPECT_EQ(StrokeWidth(s), c.width) << c.name;
        EXPECT_EQ(StrokeGray(s), c.gray) << c.name;
    }
}

struct ProfileStrokes : GrayImageTest {
    std::unique_ptr<ModelStore> store = std::make_unique<ModelStore>();
    // Writes the count and then the coordinates from index 0. Points stored earlier beyond the new
    // count stay in the store, so the count alone decides how much of the profile is in use.
    void profile(int j, const std::vector<std::pair<double, double>>& points) {
        store->profileHeader(j).PointCount = static_cast<int16_t>(points.size());
        for (size_t k = 0; k < points.size(); ++k) {
            store->profilePoint(static_cast<long>(k), j).X = points[k].first;
            store->profilePoint(static_cast<long>(k), j).Y = points[k].second;
        }
    }
    ProfileStroke thin() const {
        ProfileStroke s;
        s.value = 0;  // width 1, gray 0
        // The pan places profile point (X, Y) at column X + 301 and row 400 - Y: profile y points
        // up while image rows run down, which is why panY is negative.
        s.panX = 301;
        s.panY = -400;
        return s;
    }
};

TEST_F(ProfileStrokes, TheProfileLandsWhereTheTopViewPlacesItAndStaysOpen) {
    fill(grayColour(255));
    // A triangle: (0, 0) at pixel (301, 400), (100, 0) at (401, 400), (100, 100) at (401, 300).
    profile(3, {{0, 0}, {100, 0}, {100, 100}});
    FollowProfileStroke(image, *store, 3, thin());
    EXPECT_EQ(grayAt(301, 400), 0);
    // One pixel on each of the two legs is tested. The pen is one pixel wide, so an error of a
    // single column or row in the placement would miss them.
    EXPECT_EQ(grayAt(350, 400), 0);
    EXPECT_EQ(grayAt(401, 350), 0);
    // This pixel is the middle of the line from (301, 400) to (401, 300), which a closed triangle
    // would have painted.
    EXPECT_EQ(grayAt(351, 350), 255) << "no line closes the triangle";
    EXPECT_EQ(image.DrawWidth(), 1);
    EXPECT_EQ(image.ForeColor(), grayColour(0));
}

TEST_F(ProfileStrokes, AProfileOfFewerThanTwoPointsDrawsNothingButSetsThePen) {
    for (int n : {0, 1}) {
        fill(grayColour(255));
        // All points are (0, 0), which is pixel (301, 400), so that is where even a single dot
        // would appear.
        profile(5, std::vector<std::pair<double, double>>(static_cast<size_t>(n), {0, 0}));
        ProfileStroke s = thin();
        // Gives width 99 + 1 = 100 and gray 99 - 9 = 90. Both differ from what thin() sets, so the
        // pen values checked below must come from this call, although no line is drawn.
        s.value = 99;
        s.grayAdded = 9;
        FollowProfileStroke(image, *store, 5, s);
        EXPECT_EQ(grayAt(301, 400), 255) << n;
        EXPECT_EQ(image.DrawWidth(), 100);
        EXPECT_EQ(image.ForeColor(), grayColour(90));
    }
}

TEST_F(ProfileStrokes, APointCountBeyondTheGridDrawsTheGridsPointsOnly) {
    fill(grayColour(255));
    // The 37 points, indices 0 to 36, lie on one spot. Moving the last one to x = 50 makes the
    // final segment the only visible line.
    profile(2, std::vector<std::pair<double, double>>(37, {0, 0}));
    store->profilePoint(36, 2).X = 50;
    // Set after profile(), which has just stored 37. The stroke must stop at the points the grid
    // holds and not follow the count.
    store->profileHeader(2).PointCount = 500;
    FollowProfileStroke(image, *store, 2, thin());
    // Column 351 is 301 + 50, the far end of the last segment. Black here shows that index 36 is
    // still drawn, so the limit does not cut off the final point.
    EXPECT_EQ(grayAt(351, 400), 0);
}

}  // namespace
}  // namespace vxtest
