#include "core/Clock.h"

#include <QTime>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>

namespace vx {

namespace {
class RealClock : public Clock {
public:
    double SecondsOfDay() override { return QTime::currentTime().msecsSinceStartOfDay() / 1000.0; }
    int64_t Milliseconds() override {
        using namespace std::chrono;
        return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    }
};
}  // namespace

Clock& SystemClock() {
    static RealClock clock;
    return clock;
}

int32_t ElapsedMilliseconds(Clock& clock, int64_t start) {
    const int64_t elapsed = clock.Milliseconds() - start;
    if (elapsed > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (elapsed < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(elapsed);
}

namespace {
// The whole milliseconds of a reading in seconds: a reading of whole milliseconds (the system's)
// gives its own, a finer one the millisecond it lies in.
int64_t wholeMilliseconds(double seconds) {
    int64_t ms = std::llround(seconds * 1000);
    if (ms / 1000.0 > seconds) --ms;
    return ms;
}
}  // namespace

RunningDayClock::RunningDayClock(Clock& clock, int readEvery)
    : clock_(clock), startSeconds_(clock.SecondsOfDay()), startDayMilliseconds_(wholeMilliseconds(startSeconds_)),
      startMilliseconds_(clock.Milliseconds()), lastReading_(startSeconds_), readEvery_(std::max(1, readEvery)) {}

double RunningDayClock::SecondsOfDay() {
    if (held_ > 0) {
        --held_;
        return lastReading_;
    }
    held_ = readEvery_ - 1;
    const int64_t elapsed = clock_.Milliseconds() - startMilliseconds_;
    // The reading changes once a millisecond; no time passed gives the first reading itself.
    if (elapsed == lastElapsed_) return lastReading_;
    constexpr int64_t Day = 86400LL * 1000;
    int64_t ms = (startDayMilliseconds_ + elapsed) % Day;
    if (ms < 0) ms += Day;
    lastElapsed_ = elapsed;
    lastReading_ = ms / 1000.0;
    return lastReading_;
}

}  // namespace vx
