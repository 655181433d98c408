#include "core/RandomSource.h"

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

}  // namespace vx
