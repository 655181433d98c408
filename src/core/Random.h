#pragma once
// The program's own deterministic pseudo-random generator.
// reset() returns to the fixed start state; seed(s) mixes a seed into the state, so reset-then-seed
// with the same seed repeats the same sequence; reseedFromClock() mixes a reading of the generator's
// clock (the time of day unless a test gave it another) into the current state, so two reseeds at
// the same reading still lead on to different numbers. next() draws from [0, 1); nextSingle() draws
// the same way in single precision, also strictly below 1; peek(k) gives the draw that next() would
// give after k further draws, without drawing, so a caller can take the draw that belongs to a
// numbered step whatever steps it skipped.
#include <cstdint>

namespace vx {

class Random {
public:
    using Clock = uint64_t (*)();

    Random() { reset(); }
    void reset();
    void seed(double s);
    void reseedFromClock();
    void reseedWith(uint64_t clockReading);  // the clock reseed with a given reading
    double next();
    float nextSingle();
    double peek(uint64_t k) const;

    // The clock reseedFromClock reads; null restores the time of day.
    void setClock(Clock clock) { clock_ = clock; }

private:
    uint64_t state_ = 0;
    Clock clock_ = nullptr;
};

// The time of day in microseconds since midnight (UTC).
uint64_t TimeOfDayReading();

}  // namespace vx
