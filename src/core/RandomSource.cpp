/*
 * Feeds clock readings and seeds to the generator, or plays back scripted draws before falling
 * through to a generator of its own.
 */
#include "core/RandomSource.h"

#include <cmath>
#include <cstdint>
#include <cstring>

namespace vx {

namespace {
uint64_t readingOf(Clock& dayClock) {
    const double seconds = dayClock.SecondsOfDay();
    uint64_t reading = 0;
    // The double's bit pattern is the reading, so fractions of a second count too.
    std::memcpy(&reading, &seconds, sizeof reading);
    return reading;
}
}  // namespace

void RandomSource::reseededDraws(Clock& dayClock, double* draws, std::size_t count) {
    for (std::size_t k = 0; k < count; ++k) {
        reseedFromClock(dayClock);
        draws[k] = next();
    }
}

void GeneratorSource::reseedFromClock(Clock& dayClock) { rng_.reseedWith(readingOf(dayClock)); }

void GeneratorSource::reseededDraws(Clock& dayClock, double* draws, std::size_t count) {
    // A reading the clock gives again is mixed once.
    uint64_t reading = 0, mixed = 0;
    for (std::size_t k = 0; k < count; ++k) {
        const uint64_t next = readingOf(dayClock);
        // The first step must mix even when its reading is 0, as at midnight, since it would equal
        // the starting value.
        if (k == 0 || next != reading) {
            reading = next;
            mixed = Random::MixedReading(reading);
        }
        rng_.reseedWithMixed(mixed);
        draws[k] = rng_.next();
    }
}

void GeneratorSource::restartWith(double seed) {
    rng_.reset();
    rng_.seed(seed);
}

double ScriptedRandomSource::next() {
    // Counts on past the script's end; both kinds of draw share this position.
    const std::size_t k = drawn++;
    return k < draws.size() ? draws[k] : rng.next();
}

float ScriptedRandomSource::nextSingle() {
    const std::size_t k = drawn++;
    if (k >= draws.size()) return rng.nextSingle();
    const float r = static_cast<float>(draws[k]);
    // A scripted double just below 1, such as 0.9999999999, rounds to 1.0f, so the largest float
    // below 1 is given instead.
    return r < 1.0f ? r : std::nextafter(1.0f, 0.0f);
}

}  // namespace vx
