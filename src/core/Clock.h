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

// The time of day read once, at construction, and moved on by the running count for the later
// readings: the first reading plus the milliseconds elapsed since, round midnight. With a clock whose
// running count keeps step with its time of day (the system's, both in milliseconds) the readings
// are the ones the time of day itself would give, at the cost of the running count.
//
// A caller whose readings come faster than even the running count can be read (a reseed before
// every pixel) reads it at every `readEvery`-th reading and at the first reading after readAgain();
// the readings between keep the last one, which is at most that many of the caller's steps old.
class RunningDayClock final : public Clock {
public:
    explicit RunningDayClock(Clock& clock, int readEvery = 1);
    double SecondsOfDay() override;
    int64_t Milliseconds() override { return clock_.Milliseconds(); }
    // The next reading reads the running count.
    void readAgain() { held_ = 0; }

private:
    Clock& clock_;
    double startSeconds_;
    int64_t startDayMilliseconds_;  // the first reading in whole milliseconds
    int64_t startMilliseconds_;     // the running count when it was read
    int64_t lastElapsed_ = 0;       // the last reading and the milliseconds elapsed at it
    double lastReading_;
    int readEvery_;
    int held_ = 0;  // readings left that keep the last one
};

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

// A clock whose time of day and running count move together, as far as the test moves them: `now` is
// a count of milliseconds from some midnight; the time of day is its place within its day, the
// running count `now` plus `runningOffset`.
class MovingClock : public Clock {
public:
    int64_t now = 0;
    int64_t runningOffset = 0;

    double SecondsOfDay() override {
        constexpr int64_t Day = 86400LL * 1000;
        return ((now % Day + Day) % Day) / 1000.0;
    }
    int64_t Milliseconds() override { return now + runningOffset; }
};

}  // namespace vx
