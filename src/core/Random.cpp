/*
 * Mixes seeds and clock readings into the generator's existing state, so a seed repeats a sequence
 * only from the same state.
 */
#include "core/Random.h"

#include <chrono>
#include <cstring>

namespace vx {

void Random::seed(double s) {
    uint64_t bits = 0;
    static_assert(sizeof bits == sizeof s, "double is 64-bit");
    if (s == 0) s = 0;  // +0 and -0 seed alike
    std::memcpy(&bits, &s, sizeof bits);
    state_ = mix(state_ ^ mix(bits));
}

uint64_t TimeOfDayReading() {
    using namespace std::chrono;
    const auto sinceEpoch = duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
    constexpr long long kDay = 86400LL * 1000000LL;
    // The second remainder keeps times before the epoch in range: -1 becomes 86399999999.
    return static_cast<uint64_t>(((sinceEpoch % kDay) + kDay) % kDay);
}

void Random::reseedFromClock() { reseedWith(clock_ ? clock_() : TimeOfDayReading()); }

}  // namespace vx
