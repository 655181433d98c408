#include <benchmark/benchmark.h>

#include "core/Random.h"
#include "model/Store.h"
#include "view/DrawList.h"
#include "view/Renderers.h"
#include "view/ShadedScene.h"

namespace {

// A full part: 23000 points on a grid and 7700 faces over them, in both user slots.
vx::ModelStore& fullStore() {
    static vx::ModelStore* store = [] {
        auto* s = new vx::ModelStore;
        vx::Random rng;
        vx::applyModelDefaults(*s, rng);
        for (int part = 0; part <= 1; ++part) {
            vx::PartHeader& h = s->header(part);
            h.maxpoints = vx::MaxPointNumber;
            h.maxfaces = vx::MaxFaceNumber;
            for (int n = 1; n <= vx::MaxPointNumber; ++n) {
                vx::PointRecord& p = s->point(part, n);
                p.X = n % 150;
                p.Y = (n / 150) % 150;
                p.Z = part * 40;
            }
            for (int f = 1; f <= vx::MaxFaceNumber; ++f) {
                vx::FaceRecord& r = s->face(part, f);
                r.corner1pt = f;
                r.corner2pt = f + 1;
                r.corner3pt = f + 150;
                r.group = static_cast<int16_t>(f % 41);
                for (int c = 0; c < 3; ++c) {
                    const vx::PointRecord& p = s->point(part, r.corner(c));
                    r.CornerCoords[c * 3] = p.X;
                    r.CornerCoords[c * 3 + 1] = p.Y;
                    r.CornerCoords[c * 3 + 2] = p.Z;
                }
            }
        }
        return s;
    }();
    return *store;
}

void BM_WireframeTriView(benchmark::State& state) {
    vx::ModelStore& store = fullStore();
    vx::ViewParams params;
    params.viewMode = vx::ViewMode::TriView;
    for (auto _ : state) {
        vx::DrawList list;
        vx::RenderWireframe(store, params, list);
        benchmark::DoNotOptimize(list.size());
    }
}
BENCHMARK(BM_WireframeTriView);

void BM_ShadedFrame(benchmark::State& state) {
    vx::ModelStore& store = fullStore();
    vx::ShadedParams params;
    params.LinesSelPart = true;
    params.LinesUnsel = true;
    for (auto _ : state) {
        vx::ShadedFrame frame = vx::BuildShadedFrame(store, params);
        benchmark::DoNotOptimize(frame.prims.size());
    }
}
BENCHMARK(BM_ShadedFrame);

}  // namespace
