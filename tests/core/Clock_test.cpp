// The clocks of the timed passes and the reseeds: the time of day read once and moved on by the
// running count gives the readings of the time of day itself, round midnight too, and a caller that
// reads faster than the running count can be read holds a reading for a set number of readings.
#include "core/Clock.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/RandomSource.h"

using namespace vx;

namespace {

constexpr int64_t Day = 86400LL * 1000;

TEST(RunningDayClockTest, ReadingsAreThoseOfTheTimeOfDayRoundMidnight) {
    MovingClock clock;
    clock.now = Day - 25;  // 23:59:59.975
    clock.runningOffset = 987654321;
    RunningDayClock running(clock);
    for (int64_t step : {0, 3, 1, 20, 1, 0, 4, 1000, 86400000, 5}) {
        clock.now += step;
        EXPECT_EQ(running.SecondsOfDay(), clock.SecondsOfDay()) << "at " << clock.now;
    }
    EXPECT_EQ(running.Milliseconds(), clock.Milliseconds());
}

TEST(RunningDayClockTest, TheFirstReadingStaysExactWhileNoMillisecondPasses) {
    ScriptedClock still;
    still.seconds = 1234.56789;
    RunningDayClock running(still);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(running.SecondsOfDay(), 1234.56789);
    // A millisecond later the reading counts on from the whole millisecond.
    still.milliseconds = 1;
    EXPECT_EQ(running.SecondsOfDay(), 1234.568);
}

TEST(RunningDayClockTest, ReadingsBetweenTwoReadsOfTheRunningCountHoldTheLastOne) {
    MovingClock clock;
    clock.now = 5000;
    RunningDayClock running(clock, 3);
    std::vector<double> readings;
    for (int k = 0; k < 7; ++k) {
        readings.push_back(running.SecondsOfDay());
        clock.now += 1;
    }
    EXPECT_EQ(readings, (std::vector<double>{5.000, 5.000, 5.000, 5.003, 5.003, 5.003, 5.006}));
    // readAgain: the next reading reads the running count, and the count of held ones starts anew.
    running.readAgain();
    EXPECT_EQ(running.SecondsOfDay(), 5.007);
    clock.now += 10;
    EXPECT_EQ(running.SecondsOfDay(), 5.007);
    EXPECT_EQ(running.SecondsOfDay(), 5.007);
    EXPECT_EQ(running.SecondsOfDay(), 5.017);
}

TEST(RunningDayClockTest, ReseededDrawsAreAReseedAndADrawForEachStep) {
    // Readings that stay (a clock standing still) and readings that change at every step.
    for (int64_t step : {0, 1}) {
        SCOPED_TRACE(step);
        ScriptedClock clockMany, clockOne;
        for (ScriptedClock* c : {&clockMany, &clockOne}) {
            c->seconds = 40000.125;
            c->millisecondStep = step;
        }
        Random a, b;
        a.seed(7);
        b.seed(7);
        GeneratorSource many(a, clockMany), one(b, clockOne);
        RunningDayClock runningMany(clockMany), runningOne(clockOne);
        std::vector<double> draws(6);
        many.reseededDraws(runningMany, draws.data(), draws.size());
        for (double d : draws) {
            one.reseedFromClock(runningOne);
            EXPECT_EQ(d, one.next());
        }
        EXPECT_EQ(many.next(), one.next());
    }
    // A scripted source counts each reseed and gives its draws.
    ScriptedRandomSource scripted;
    scripted.draws = {0.25, 0.5};
    ScriptedClock still;
    RunningDayClock running(still);
    std::vector<double> draws(2);
    scripted.reseededDraws(running, draws.data(), 2);
    EXPECT_EQ(scripted.clockReseeds, 2);
    EXPECT_EQ(draws, (std::vector<double>{0.25, 0.5}));
}

}  // namespace
