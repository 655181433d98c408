/*
 * Checks the list that records drawing operations: what each operation stores, how a sink drains
 * the list in batches, and what clearing resets. An operation takes the pen colour and width in
 * force when it is added, so the setters must run before the drawing calls they affect. Flushing
 * hands over what is held and keeps pen and title; clearing resets those two as well.
 */
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <vector>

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
    // 1e39 is finite as a double but beyond the float range of about 3.4e38. A refused call
    // returns false and adds nothing, so the size below counts only cls, dot, line, box, circle
    // and text.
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
    // A circle keeps its radius, here 2, in x2.
    EXPECT_EQ(list[4].x2, 2);
    EXPECT_EQ(list[5].text, "TRIVIEW");

    list.setTitle("x");
    list.clear();
    EXPECT_TRUE(list.empty());
    EXPECT_FALSE(list.title().has_value());
    EXPECT_EQ(list.colour(), 0);
    EXPECT_EQ(list.width(), 1);
}

namespace {

// What a sink receives, batch by batch: the kinds, colours and texts in order.
struct Received {
    std::vector<std::vector<int>> batches;  // colours of the operations of each batch
    std::vector<std::string> texts;
};

}  // namespace

TEST(DrawList, ASinkReceivesTheDrawingInBatchesInOrderWithTheirTexts) {
    DrawList list;
    Received got;
    list.setSink(
        [&got](const DrawList& held) {
            got.batches.emplace_back();
            // The list is emptied after each batch, so indexes start at 0 again and the sink
            // copies out what must last.
            for (std::size_t i = 0; i < held.size(); ++i) {
                got.batches.back().push_back(held[i].colour);
                if (held[i].kind == DrawOp::Text) got.texts.emplace_back(held[i].text);
            }
        },
        3);
    for (int c = 1; c <= 7; ++c) {
        list.setColour(c);
        if (c == 4 || c == 7) {
            // Text 4 opens the second batch and text 7 waits for the flush, so texts must still
            // match their operations after earlier batches have gone.
            list.text(0, 0, "t" + std::to_string(c));
        } else {
            list.line(0, 0, c, -c);
        }
    }
    list.setTitle("TRIVIEW");
    EXPECT_EQ(got.batches, (std::vector<std::vector<int>>{{1, 2, 3}, {4, 5, 6}}));
    EXPECT_EQ(list.size(), 1u);  // the seventh waits for the next batch or the flush
    list.flush();
    EXPECT_EQ(got.batches.back(), std::vector<int>{7});
    EXPECT_EQ(got.texts, (std::vector<std::string>{"t4", "t7"}));
    EXPECT_TRUE(list.empty());
    // The pen and the title outlive the batches.
    EXPECT_EQ(list.colour(), 7);
    EXPECT_EQ(list.title(), std::optional<std::string>("TRIVIEW"));
    list.flush();  // nothing held: the sink is not called
    EXPECT_EQ(got.batches.size(), 3u);
}

TEST(DrawList, ClearingKeepsTheMemoryForTheNextDrawing) {
    DrawList list;
    for (int i = 0; i < 1000; ++i) list.line(0, 0, i, i);
    const std::size_t grown = list.capacity();
    list.clear();
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(list.capacity(), grown);
    EXPECT_TRUE(list.text(2, -3, "after"));
    EXPECT_EQ(list[0].text, "after");
    EXPECT_EQ(list.textOf(0), "after");
}
