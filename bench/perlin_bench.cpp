// The image editor's "Regular" Perlin noise with 6 octaves on a 2,048 x 2,048 working image, beside
// the bare noise evaluations at the same points (the same walk of px and py, the same doubled octave
// points) summed without writing a pixel. The walk's benchmark reports its time over the bare
// evaluations' as "ratio" (aim: within 1.5).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>

#include "core/Clock.h"
#include "core/Random.h"
#include "core/RandomSource.h"
#include "imageeditor/PerlinWalk.h"
#include "imaging/cDIBSection.h"
#include "imaging/cPerlin3D.h"

namespace {

constexpr int kSide = 2048;

vx::PerlinWalkSettings sixOctaves() {
    vx::PerlinWalkSettings s;
    s.scale = 4;
    s.octaveLimit = 32;
    s.noiseLevel = 40;
    return s;
}

// The noise at every point the walk samples, summed.
double bareEvaluations(const vx::cPerlin3D& noise, const vx::PerlinWalkSettings& s) {
    const double stepX = 2 * s.scale / kSide, stepY = 2 * s.scale / kSide;
    double total = 0;
    double px = -s.scale;
    for (int i = 0; i < kSide; ++i, px += stepX) {
        double py = -s.scale;
        for (int j = 0; j < kSide; ++j, py += stepY) {
            total += noise.Noise(px, py, s.depth);
            double qx = px, qy = py, qz = s.depth;
            for (double f = 2; f <= s.octaveLimit; f += f) {
                qx += qx;
                qy += qy;
                qz += qz;
                total += noise.Noise(qx, qy, qz);
            }
        }
    }
    return total;
}

double seconds(const std::function<void()>& fn) {
    const auto start = std::chrono::steady_clock::now();
    fn();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void regularWalk(benchmark::State& state) {
    vx::cPerlin3D noise;
    vx::Random rng;
    vx::GeneratorSource source(rng, vx::SystemClock());
    vx::cDIBSection image;
    image.Create(kSide, kSide);
    const vx::PerlinWalkSettings s = sixOctaves();
    double sink = 0;
    // Each timed twice, alternately, the faster run counting: the first pass also warms the caches.
    double bare = 1e300, walk = 1e300;
    for (int k = 0; k < 2; ++k) {
        bare = std::min(bare, seconds([&] { sink = bareEvaluations(noise, s); }));
        walk = std::min(walk, seconds([&] { vx::PerlinNoiseWalk(image, noise, s, source, {}); }));
    }
    benchmark::DoNotOptimize(sink);
    for (auto _ : state) {
        vx::PerlinNoiseWalk(image, noise, s, source, [](int done) { benchmark::DoNotOptimize(done); });
        benchmark::ClobberMemory();
    }
    state.counters["ratio"] = walk / bare;
}

void bareNoise(benchmark::State& state) {
    vx::cPerlin3D noise;
    const vx::PerlinWalkSettings s = sixOctaves();
    for (auto _ : state) benchmark::DoNotOptimize(bareEvaluations(noise, s));
}

}  // namespace

BENCHMARK(regularWalk)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(bareNoise)->Unit(benchmark::kMillisecond)->Iterations(3);
