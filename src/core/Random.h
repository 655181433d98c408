#pragma once
// The program's own deterministic pseudo-random generator.
// reset() returns to the fixed start state; seed(s) mixes a seed into the state, so reset-then-seed
// with the same seed repeats the same sequence; reseedFromClock() mixes a reading of the generator's
// clock (the time of day unless a test gave it another) into the current state, so two reseeds at
// the same reading still lead on to different numbers. next() draws from [0, 1); nextSingle() draws
// the same way in single precision, also strictly below 1; peek(k) gives the draw that next() would
// give after k further draws, without drawing, so a caller can take the draw that belongs to a
// numbered step whatever steps it skipped; skip(k) moves on past k draws.
#include <cstdint>

namespace vx {

class Random {
public:
    using Clock = uint64_t (*)();

    Random() { reset(); }
    void reset() { state_ = Start; }
    void seed(double s);
    void reseedFromClock();
    // The clock reseed with a given reading; in two halves for many reseeds with one reading: the
    // reading's own mix, then its mixing into the state.
    void reseedWith(uint64_t clockReading) { reseedWithMixed(MixedReading(clockReading)); }
    static uint64_t MixedReading(uint64_t clockReading) { return mix(clockReading ^ 0xA5A5A5A5ULL); }
    void reseedWithMixed(uint64_t mixedReading) { state_ = mix(state_ ^ mixedReading); }
    double next() {
        state_ += Step;
        return unitFrom(state_);
    }
    float nextSingle() {
        // 24 bits fill a float's mantissa exactly, so no draw rounds up to 1.
        state_ += Step;
        return static_cast<float>(mix(state_) >> 40) * (1.0f / 16777216.0f);
    }
    double peek(uint64_t k) const { return unitFrom(state_ + (k + 1) * Step); }
    // Moves on by k draws without drawing them: next() then gives what peek(k) gave.
    void skip(uint64_t k) { state_ += k * Step; }

    // The clock reseedFromClock reads; null restores the time of day.
    void setClock(Clock clock) { clock_ = clock; }

private:
    static constexpr uint64_t Start = 0x5DEECE66D2B7E151ULL;
    static constexpr uint64_t Step = 0x9E3779B97F4A7C15ULL;
    static uint64_t mix(uint64_t z) {
        z += 0x9E3779B97F4A7C15ULL;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    // 53 bits in [0, 1).
    static double unitFrom(uint64_t state) {
        return static_cast<double>(mix(state) >> 11) * (1.0 / 9007199254740992.0);
    }

    uint64_t state_ = 0;
    Clock clock_ = nullptr;
};

// The time of day in microseconds since midnight (UTC).
uint64_t TimeOfDayReading();

}  // namespace vx
