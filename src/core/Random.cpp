#include "core/Random.h"

#include <chrono>
#include <cstring>

namespace vx {

namespace {
constexpr uint64_t kStart = 0x5DEECE66D2B7E151ULL;

uint64_t mix(uint64_t z) {
    z += 0x9E3779B97F4A7C15ULL;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}
}  // namespace

void Random::reset() { state_ = kStart; }

void Random::seed(double s) {
    uint64_t bits = 0;
    static_assert(sizeof bits == sizeof s, "double is 64-bit");
    if (s == 0) s = 0;  // +0 and -0 seed alike
    std::memcpy(&bits, &s, sizeof bits);
    state_ = mix(state_ ^ mix(bits));
}

void Random::reseedWith(uint64_t clockReading) { state_ = mix(state_ ^ mix(clockReading ^ 0xA5A5A5A5ULL)); }

uint64_t TimeOfDayReading() {
    using namespace std::chrono;
    const auto sinceEpoch = duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
    constexpr long long kDay = 86400LL * 1000000LL;
    return static_cast<uint64_t>(((sinceEpoch % kDay) + kDay) % kDay);
}

void Random::reseedFromClock() { reseedWith(clock_ ? clock_() : TimeOfDayReading()); }

namespace {
constexpr uint64_t kStep = 0x9E3779B97F4A7C15ULL;
double unitFrom(uint64_t state) {
    return static_cast<double>(mix(state) >> 11) * (1.0 / 9007199254740992.0);  // 53 bits in [0, 1)
}
}  // namespace

double Random::next() {
    state_ += kStep;
    return unitFrom(state_);
}

float Random::nextSingle() {
    // 24 bits fill a float's mantissa exactly, so no draw rounds up to 1.
    state_ += kStep;
    return static_cast<float>(mix(state_) >> 40) * (1.0f / 16777216.0f);
}

double Random::peek(uint64_t k) const { return unitFrom(state_ + (k + 1) * kStep); }

}  // namespace vx
