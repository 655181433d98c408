#include <gtest/gtest.h>

#include <limits>

#include "view/DrawList.h"
#include "view/ViewParams.h"

using namespace vx;

TEST(DrawList, OpsTakeThePenAndLeaveOutUnfitCoordinates) {
    DrawList list;
    list.cls();
    list.setColour(Rgb(1, 2, 3));
    list.setWidth(6);
    EXPECT_TRUE(list.dot(1.5, -2));
    list.setWidth(1);
    EXPECT_TRUE(list.line(0, 0, 10, -10));
    EXPECT_FALSE(list.line(0, 0, 1e39, 0));
    EXPECT_FALSE(list.dot(std::numeric_limits<double>::quiet_NaN(), 0));
    EXPECT_FALSE(list.dot(0, std::numeric_limits<double>::infinity()));
    EXPECT_TRUE(list.box(0, 0, 5, -5, true));
    EXPECT_TRUE(list.circle(3, -3, 2));
    EXPECT_TRUE(list.text(1, -1, "TRIVIEW"));
    ASSERT_EQ(list.size(), 6u);
    EXPECT_EQ(list[0].kind, DrawOp::Cls);
    EXPECT_EQ(list[0].colour, Rgb(64, 64, 64));
    EXPECT_EQ(list[1].kind, DrawOp::Dot);
    EXPECT_EQ(list[1].colour, 1 + 2 * 256 + 3 * 65536);
    EXPECT_EQ(list[1].width, 6);
    EXPECT_EQ(list[2].width, 1);
    EXPECT_TRUE(list[3].filled);
    EXPECT_EQ(list[4].x2, 2);
    EXPECT_EQ(list[5].text, "TRIVIEW");

    list.setTitle("x");
    list.clear();
    EXPECT_TRUE(list.empty());
    EXPECT_FALSE(list.title().has_value());
    EXPECT_EQ(list.colour(), 0);
    EXPECT_EQ(list.width(), 1);
}
