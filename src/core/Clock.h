#pragma once
// The clock of the timed image passes and of the reseeds from the time of day: the seconds since
// midnight and a running millisecond count. SystemClock() reads the real ones; a ScriptedClock
// gives the readings a test sets.
#include <cstdint>

namespace vx {

class Clock {
public:
    virtual ~Clock() = default;
    // Seconds since midnight, local time, with their fraction: 0 <= s < 86400.
    virtual double SecondsOfDay() = 0;
    // A running count of milliseconds; only the difference of two readings means anything.
    virtual int64_t Milliseconds() = 0;
};

// The process-wide clock of the time of day and of the running time.
Clock& SystemClock();

// The elapsed milliseconds since `start` (a Milliseconds reading) as a 32-bit count, held at the
// largest one.
int32_t ElapsedMilliseconds(Clock& clock, int64_t start);

// A clock that reads what the test set: `seconds` every time, and `milliseconds`, which then grows
// by `millisecondStep`.
class ScriptedClock : public Clock {
public:
    double seconds = 0;
    int64_t milliseconds = 0;
    int64_t millisecondStep = 0;

    double SecondsOfDay() override { return seconds; }
    int64_t Milliseconds() override {
        const int64_t reading = milliseconds;
        milliseconds += millisecondStep;
        return reading;
    }
};

}  // namespace vx
