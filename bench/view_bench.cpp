/*
 * Times the building of the wireframe draw list and the shaded frame from the full store, without
 * painting either.
 */
#include <benchmark/benchmark.h>

#include "FullParts.h"
#include "view/DrawList.h"
#include "view/Renderers.h"
#include "view/ShadedScene.h"

namespace {

void BM_WireframeTriView(benchmark::State& state) {
    vx::ModelStore& store = vxbench::FullStore();
    vx::ViewParams params;
    params.viewMode = vx::ViewMode::TriView;
    vx::DrawList list;
    for (auto _ : state) {
        // One list serves all iterations; emptying it first keeps an earlier frame's entries out
        // of the size read below.
        list.clear();
        vx::RenderWireframe(store, params, list);
        benchmark::DoNotOptimize(list.size());
    }
}
BENCHMARK(BM_WireframeTriView);

void BM_ShadedFrame(benchmark::State& state) {
    vx::ModelStore& store = vxbench::FullStore();
    vx::ShadedParams params;
    params.LinesSelPart = true;
    params.LinesUnsel = true;
    for (auto _ : state) {
        // Built and destroyed within the loop, so the frame's release is timed too.
        vx::ShadedFrame frame = vx::BuildShadedFrame(store, params);
        benchmark::DoNotOptimize(frame.prims.size());
    }
}
BENCHMARK(BM_ShadedFrame);

}  // namespace
