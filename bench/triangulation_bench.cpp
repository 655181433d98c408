// The triangulation of seeded random points: 3800 points (about the most whose faces fit the 7700 of a
// part) beside 1900. The run is quadratic, so the full set should take about four times the half.
#include <benchmark/benchmark.h>

#include <memory>

#include "core/Random.h"
#include "mesh/MeshPoints.h"
#include "mesh/Triangulation.h"
#include "model/Store.h"

namespace {

void triangulate(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    auto store = std::make_unique<vx::ModelStore>();
    vx::Random rng;
    vx::applyModelDefaults(*store, rng);
    rng.reset();
    rng.seed(12357974);
    // Random Mesh's points over a wide field, so that hardly two share a place.
    vx::WriteRandomPoints(*store, vx::RandomMesh{0, n, 100000, 100000, 10}, rng);
    int faces = 0;
    for (auto _ : state) {
        const auto t = vx::TriangulatePoints(*store, 0, n, 1, vx::ElevationFilter{});
        if (!t) {
            state.SkipWithError("the run was refused");
            break;
        }
        faces = *t;
        benchmark::DoNotOptimize(faces);
    }
    state.counters["faces"] = faces;
}

}  // namespace

BENCHMARK(triangulate)->Name("TriangulatePoints")->Arg(1900)->Arg(3800)->Unit(benchmark::kMillisecond);
