// The weld on a full part (23000 points, 7700 faces): snapping and the corner join with their grid
// search, beside the same weld comparing every pair.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <cmath>
#include <memory>

#include "core/Random.h"
#include "model/LayeredFaces.h"
#include "model/Store.h"
#include "model/Weld.h"

namespace {

constexpr int kRowWidth = 115;  // 200 rows of 115 points: 23000 points
constexpr int kRows = 200;

// A swept surface whose last point of every row lies 1.5 units from the first, as a revolve leaves
// it before the seam weld; every other pair of points lies at least 3 units apart. The layered
// builder lays 7700 faces over it.
void layPart(vx::ModelStore& store) {
    vx::Random jitter;
    jitter.seed(1);
    int n = 0;
    for (int r = 0; r < kRows; ++r)
        for (int i = 0; i < kRowWidth; ++i) {
            const double angle = 2 * 3.14159265358979 * i / (kRowWidth - 1);
            const double radius = 3 * (kRowWidth - 1) / (2 * 3.14159265358979);
            vx::PointRecord& p = store.point(0, ++n);
            p.X = radius * std::cos(angle) + (i == kRowWidth - 1 ? 1.5 : 0.0);
            p.Y = radius * std::sin(angle) + 0.01 * jitter.next();
            p.Z = 4.0 * r;
            store.selection(0, n) = 1;
        }
    vx::PartHeader& h = store.header(0);
    h.maxpoints = static_cast<int16_t>(n);
    vx::WriteLayeredFaces(store, vx::LayerGrid{0, kRowWidth - 1, kRows, true});
    for (int f = vx::MaxFaceNumber - 1; f <= vx::MaxFaceNumber; ++f) {
        vx::FaceRecord& r = store.face(0, f);
        r.corner1pt = r.corner2pt = r.corner3pt = 1;
    }
    h.minfaces = 1;
    h.maxfaces = vx::MaxFaceNumber;
}

void weld(benchmark::State& state, vx::WeldSearch search) {
    auto store = std::make_unique<vx::ModelStore>();
    vx::Random rng;
    vx::applyModelDefaults(*store, rng);
    QTemporaryDir folder;
    const vx::RenumberFiles files{folder.filePath("xyzinfo.txt"), folder.filePath("faceinfo.txt")};
    for (auto _ : state) {
        state.PauseTiming();
        layPart(*store);
        state.ResumeTiming();
        vx::SnapClosePoints(*store, 0, vx::WeldSettings{2, 0, 145632}, rng, search);
        const vx::ConjoinOutcome out = vx::JoinAndRenumber(*store, 0, files, search);
        benchmark::DoNotOptimize(out);
        state.counters["points"] = out.points;
        state.counters["faces"] = out.faces;
    }
}

void BM_WeldFullPartGrid(benchmark::State& state) { weld(state, vx::WeldSearch::Grid); }
void BM_WeldFullPartPairwise(benchmark::State& state) { weld(state, vx::WeldSearch::Pairwise); }

}  // namespace

BENCHMARK(BM_WeldFullPartGrid)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WeldFullPartPairwise)->Unit(benchmark::kMillisecond)->Iterations(1);
