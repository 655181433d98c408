// The canyon strokes' segments: every slot of the profile joined, placed by the pan, in single
// precision, and the store's bounds check for a profile outside the grid.
#include "imageeditor/Canyon.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/Errors.h"

using namespace vx;

namespace {

TEST(CanyonSegments, JoinAllThirtySevenSlotsPlacedByThePan) {
    ModelStore store;
    const double points[5][2] = {{10, 20}, {60, 20}, {60, 90}, {0.25, 500}, {-30, 410}};
    for (int k = 0; k < 5; ++k) {
        store.profilePoint(k, 7).X = points[k][0];
        store.profilePoint(k, 7).Z = points[k][1];
        store.profilePoint(k, 7).Y = 999;  // not used
    }
    store.profileHeader(7).PointCount = 5;
    const auto s = CanyonSegments(store, 7, 301, -400);
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        EXPECT_FLOAT_EQ(s[k].x1, points[k][0] + 301);
        EXPECT_FLOAT_EQ(s[k].y1, points[k][1] - 400);
        EXPECT_FLOAT_EQ(s[k].x2, points[k + 1][0] + 301);
        EXPECT_FLOAT_EQ(s[k].y2, points[k + 1][1] - 400);
    }
    // The fifth stroke runs from point 4 to the pan; the other 31 have both ends there.
    EXPECT_FLOAT_EQ(s[4].x1, 271);
    EXPECT_FLOAT_EQ(s[4].y1, 10);
    for (int k = 4; k < 36; ++k) {
        EXPECT_EQ(s[k].x2, 301) << k;
        EXPECT_EQ(s[k].y2, -400) << k;
        if (k > 4) EXPECT_TRUE(s[k].x1 == 301 && s[k].y1 == -400) << k;
    }
}

TEST(CanyonSegments, KeepSinglePrecisionAndShowWhatTheDrawingCannotTake) {
    ModelStore store;
    store.profilePoint(1, 0).X = 0.1;
    store.profilePoint(2, 0).Z = 1e39;  // beyond single precision
    store.profilePoint(3, 0).X = std::numeric_limits<double>::quiet_NaN();
    const auto s = CanyonSegments(store, 0, 0, 0);
    EXPECT_EQ(s[0].x2, 0.1f);
    EXPECT_TRUE(s[0].finite());
    EXPECT_FALSE(s[1].finite());
    EXPECT_FALSE(s[2].finite());
    EXPECT_FALSE(s[3].finite());
    EXPECT_TRUE(s[4].finite());
}

TEST(CanyonSegments, AProfileOutsideTheGridFailsTheBoundsCheck) {
    ModelStore store;
    for (const int j : {-1, 37}) EXPECT_THROW(CanyonSegments(store, j, 0, 0), CommandError) << j;
}

}  // namespace
