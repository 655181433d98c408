// The source of random draws and clock readings that commands take: restarts repeat their draws,
// clock reseeds never restart a sequence, and a scripted source gives the draws a test sets.
#include "core/RandomSource.h"

#include <gtest/gtest.h>

#include <vector>

using namespace vx;

namespace {

std::vector<double> drawsOf(RandomSource& s, int n) {
    std::vector<double> out;
    for (int i = 0; i < n; ++i) out.push_back(s.next());
    return out;
}

TEST(RandomSourceTest, ARestartWithAFixedNumberRepeatsItsDraws) {
    Random rng;
    ScriptedClock clock;
    GeneratorSource source(rng, clock);
    drawsOf(source, 5);
    source.restartWith(12);
    const std::vector<double> first = drawsOf(source, 4);
    source.reseedFromClock();
    drawsOf(source, 3);
    source.restartWith(12);
    EXPECT_EQ(drawsOf(source, 4), first);
    source.restartWith(40);
    EXPECT_NE(drawsOf(source, 4), first);
}

TEST(RandomSourceTest, ClockReseedsWithinOneTickGoOnToNewDraws) {
    Random rng;
    ScriptedClock clock;
    clock.seconds = 3600.25;
    GeneratorSource source(rng, clock);
    source.reseedFromClock();
    const std::vector<double> first = drawsOf(source, 3);
    source.reseedFromClock();
    EXPECT_NE(drawsOf(source, 3), first);
    // The reseed takes the reading as the image classes take it.
    Random same;
    same.reseedWith(0x40AC208000000000ULL);
    Random other;
    GeneratorSource(other, clock).reseedFromClock();
    EXPECT_EQ(other.next(), same.next());
}

TEST(RandomSourceTest, AScriptedSourceGivesItsDrawsThenGoesOn) {
    ScriptedRandomSource s;
    s.draws = {0.0, 0.999, 0.5};
    s.restartWith(200);
    s.reseedFromClock();
    EXPECT_EQ(drawsOf(s, 3), (std::vector<double>{0.0, 0.999, 0.5}));
    const double after = s.next();
    EXPECT_GE(after, 0.0);
    EXPECT_LT(after, 1.0);
    EXPECT_EQ(s.drawn, 4u);
    EXPECT_EQ(s.clockReseeds, 1);
    EXPECT_EQ(s.restarts, std::vector<double>{200});
}

}  // namespace
