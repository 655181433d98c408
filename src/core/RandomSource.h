#pragma once
// Where a command takes its random draws and its clock readings: the program's generator and the
// system clock while the program runs, scripted draws and readings in tests.
#include <cstddef>
#include <vector>

#include "core/Clock.h"
#include "core/Random.h"

namespace vx {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    // A uniform number in [0, 1).
    virtual double next() = 0;
    // A uniform number in [0, 1) in single precision (never rounded up to 1).
    virtual float nextSingle() = 0;
    // Mixes the clock's seconds of the day into the generator's state: two reseeds within one clock
    // tick still go on to new numbers.
    void reseedFromClock() { reseedFromClock(clock()); }
    // The same with the seconds of the day that `dayClock` reads (a command's RunningDayClock).
    virtual void reseedFromClock(Clock& dayClock) = 0;
    // For each of `count` steps in turn: reseedFromClock(dayClock), then next() into draws[k].
    virtual void reseededDraws(Clock& dayClock, double* draws, std::size_t count);
    // Resets the generator and seeds it: the same seed repeats the same draws.
    virtual void restartWith(double seed) = 0;
    // The generator and the clock themselves, for the classes that take them.
    virtual Random& generator() = 0;
    virtual Clock& clock() = 0;
};

// A generator and a clock (the program's generator and SystemClock() in the program).
class GeneratorSource final : public RandomSource {
public:
    GeneratorSource(Random& rng, Clock& clock) : rng_(rng), clock_(clock) {}
    double next() override { return rng_.next(); }
    float nextSingle() override { return rng_.nextSingle(); }
    using RandomSource::reseedFromClock;
    void reseedFromClock(Clock& dayClock) override;
    void reseededDraws(Clock& dayClock, double* draws, std::size_t count) override;
    void restartWith(double seed) override;
    Random& generator() override { return rng_; }
    Clock& clock() override { return clock_; }

private:
    Random& rng_;
    Clock& clock_;
};

// Draws given in advance: next() and nextSingle() give them in order (nextSingle in single precision,
// held below 1), then go on with its own generator. Reseeds and restarts are recorded and leave the
// script as it is.
class ScriptedRandomSource final : public RandomSource {
public:
    std::vector<double> draws;
    std::size_t drawn = 0;         // draws taken so far, scripted or not
    int clockReseeds = 0;
    std::vector<double> restarts;  // the seeds of restartWith, in order
    Random rng;
    ScriptedClock scriptedClock;

    double next() override;
    float nextSingle() override;
    using RandomSource::reseedFromClock;
    void reseedFromClock(Clock&) override { ++clockReseeds; }
    void restartWith(double seed) override { restarts.push_back(seed); }
    Random& generator() override { return rng; }
    Clock& clock() override { return scriptedClock; }
};

}  // namespace vx
