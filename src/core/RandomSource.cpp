#include "core/RandomSource.h"

#include <cmath>
#include <cstdint>
#include <cstring>

namespace vx {

void GeneratorSource::reseedFromClock() {
    const double seconds = clock_.SecondsOfDay();
    uint64_t reading = 0;
    std::memcpy(&reading, &seconds, sizeof reading);
    rng_.reseedWith(reading);
}

void GeneratorSource::restartWith(double seed) {
    rng_.reset();
    rng_.seed(seed);
}

double ScriptedRandomSource::next() {
    const std::size_t k = drawn++;
    return k < draws.size() ? draws[k] : rng.next();
}

float ScriptedRandomSource::nextSingle() {
    const std::size_t k = drawn++;
    if (k >= draws.size()) return rng.nextSingle();
    const float r = static_cast<float>(draws[k]);
    return r < 1.0f ? r : std::nextafter(1.0f, 0.0f);
}

}  // namespace vx
