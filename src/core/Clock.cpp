#include "core/Clock.h"

#include <QTime>
#include <chrono>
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

}  // namespace vx
