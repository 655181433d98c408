/*
 * Times applying the model defaults to one reused store, with a new generator constructed inside
 * each timed pass.
 */
#include <benchmark/benchmark.h>

#include "core/Random.h"
#include "model/Store.h"

static void BM_ModelDefaults(benchmark::State& state) {
    vx::ModelStore store;
    for (auto _ : state) {
        vx::Random rng;
        vx::applyModelDefaults(store, rng);
        benchmark::DoNotOptimize(store.point(0, 1).X);
    }
}
BENCHMARK(BM_ModelDefaults);
