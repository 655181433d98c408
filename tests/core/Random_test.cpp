/*
 * Checks that resetting and seeding alike repeats the draws, that a neighbouring seed gives
 * another first draw, and that peek looks ahead without moving the sequence.
 */
#include "core/Random.h"

#include <gtest/gtest.h>

using namespace vx;

TEST(Random, ResetThenSeedRepeatsTheSequence) {
    Random a, b;
    a.next();
    a.reset();
    a.seed(145632);
    b.seed(145632);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(a.next(), b.next());
    Random c;
    c.seed(145633);
    b.reset();
    b.seed(145632);
    EXPECT_NE(c.next(), b.next());
}

TEST(Random, PeekGivesALaterDrawWithoutDrawing) {
    Random a;
    a.seed(9);
    // Peek counts from zero, so peek(2) is the third draw from here.
    const double third = a.peek(2);
    const double first = a.peek(0);
    EXPECT_EQ(a.next(), first) << "peeking drew nothing";
    a.next();
    EXPECT_EQ(a.next(), third);
    for (uint64_t k : {0ull, 1ull, 1000000ull}) {
        const double v = a.peek(k);
        EXPECT_GE(v, 0.0);
        EXPECT_LT(v, 1.0);
    }
}
