#pragma once
// The program's own deterministic pseudo-random generator.
// reset() returns to the fixed start state; seed(s) mixes a seed into the state, so reset-then-seed
// with the same seed repeats the same sequence; reseedFromClock() mixes a clock reading into the
// current state. next() draws from [0, 1); peek(k) gives the draw that next() would give after k
// further draws, without drawing, so a caller can take the draw that belongs to a numbered step
// whatever steps it skipped.
#include <cstdint>

namespace vx {

class Random {
public:
    Random() { reset(); }
    void reset();
    void seed(double s);
    void reseedFromClock();
    void reseedWith(uint64_t clockReading);  // the clock reseed with a given reading (for tests)
    double next();
    double peek(uint64_t k) const;

private:
    uint64_t state_ = 0;
};

}  // namespace vx
