// The View Options calculators and its procedures that no control reaches.
#include "view/ViewOptions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "core/Numbers.h"

using namespace vx;

namespace {

// A text comes back when the result is finite. Val reads the unreadable "x" as 0, so 2.5 * 4 * 0
// still gives "0", while 360 / 0 is infinity and 0 / 0 is NaN, and both come back empty.
TEST(Calculators, FiniteResultsAsNumberTextsOthersLeaveTheLabel) {
    struct Case {
        const char* name;
        double result;
        const char* text;  // nullptr: the label keeps its caption
    };
    const double inf = std::numeric_limits<double>::infinity();
    for (const Case c : {Case{"design_product", Val("10") * Val("10") * Val("1"), "100"},
                         Case{"design_quotient", Val("360") / Val("36") / Val("1"), "10"},
                         Case{"unreadable_box_counts_as_0", Val("2.5") * Val("4") * Val("x"), "0"},
                         Case{"fraction", Val("1") / Val("8") / Val("1"), "0.125"},
                         Case{"division_by_zero", Val("360") / Val("0") / Val("1"), nullptr},
                         Case{"zero_by_zero", Val("0") / Val("0") / Val("1"), nullptr},
                         Case{"product_past_the_double_range", 1e300 * 1e300 * 1.0, nullptr},
                         Case{"negative_infinity", -inf, nullptr}}) {
        const auto text = CalculatorResultText(c.result);
        if (c.text) {
            ASSERT_TRUE(text.has_value()) << c.name;
            EXPECT_EQ(*text, c.text) << c.name;
        } else {
            EXPECT_FALSE(text.has_value()) << c.name;
        }
    }
}

TEST(HiddenProcedures, ClearFirstPointsTurnsOffPoints0To36) {
    auto store = std::make_unique<ModelStore>();
    // The fill runs past point 36, so point 37 shows a clear that goes one too far.
    for (int s = 0; s < PartSlotCount; ++s)
        for (int n = 0; n <= 40; ++n) store->selection(s, n) = 1;
    ClearFirstPointSelection(*store, 1);
    EXPECT_EQ(store->selection(1, 0), 0);
    EXPECT_EQ(store->selection(1, 36), 0);
    EXPECT_EQ(store->selection(1, 37), 1);
    // Point 5 is inside the cleared range, so it proves that the first call stayed in slot 1.
    EXPECT_EQ(store->selection(0, 5), 1);
    ClearFirstPointSelectionOfAllSlots(*store);
    for (int s = 0; s < PartSlotCount; ++s) {
        EXPECT_EQ(store->selection(s, 36), 0) << s;
        EXPECT_EQ(store->selection(s, 37), 1) << s;
    }
}

TEST(HiddenProcedures, ProfilePointNudgeStaysInsideTheGrid) {
    auto store = std::make_unique<ModelStore>();
    store->profilePoint(1, 3).Z = 2.00049;
    // The second argument picks the axis: 0 is X, 1 is Y. The store keeps the full 1.23456, while
    // the returned texts are rounded to three decimals without trailing zeros, so a Z of 2.00049
    // reads "2".
    const auto texts = NudgeProfilePoint(*store, 0, 1, 3, 1.23456);
    ASSERT_TRUE(texts.has_value());
    EXPECT_EQ(store->profilePoint(1, 3).X, 1.23456);
    EXPECT_EQ(texts->x, "1.235");
    EXPECT_EQ(texts->y, "0");
    EXPECT_EQ(texts->z, "2");
    ASSERT_TRUE(NudgeProfilePoint(*store, 1, 1, 3, -0.5).has_value());
    EXPECT_EQ(store->profilePoint(1, 3).Y, -0.5);
    // Point indices run from 0 to 36; 37 and -1 lie just outside and return no texts.
    EXPECT_FALSE(NudgeProfilePoint(*store, 0, 1, 37, 1).has_value());
    EXPECT_FALSE(NudgeProfilePoint(*store, 0, -1, 3, 1).has_value());
}

}  // namespace
