// Error diffusion on a 970 x 670 foreground through the editor pictures, beside the same diffusion
// written straight on QImage scanlines; both start from the same picture and must give the same
// foreground and dots. Reports the editor's time over the plain form's as "ratio".
#include <benchmark/benchmark.h>

#include <QImage>
#include <chrono>

#include "RandomPicture.h"
#include "core/RandomSource.h"
#include "imageeditor/DirectDiffusion.h"
#include "imageeditor/EditorPicture.h"
#include "imageeditor/ErrorDiffusion.h"

namespace {

constexpr int kWidth = 970, kHeight = 670;

double seconds(const std::chrono::steady_clock::time_point& start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_ErrorDiffusion(benchmark::State& state) {
    const QImage picture = vxbench::RandomPicture(kWidth, kHeight, 17);
    double plain = 0, editor = 0;
    bool same = true;
    for (auto _ : state) {
        vx::PictureCanvas fg, bg;
        vx::SetUpEditorPicture(fg, vx::ForegroundBackColour);
        vx::SetUpEditorPicture(bg, vx::BackgroundBackColour);
        fg.setLoadedPicture(picture);
        bg.setLoadedPicture(QImage());
        QImage directFg = fg.image().copy(), directBg = bg.image().copy();
        const QRgb dot = vx::PictureCanvas::toRgb(bg.ForeColor()) | 0xFF000000u;

        auto t0 = std::chrono::steady_clock::now();
        vxtest::DirectErrorDiffusion(directFg, directBg, 128, dot);
        plain = seconds(t0);

        vx::ScriptedRandomSource random;
        vx::EffectRun run(fg, bg, vx::EffectSettings(), random);
        t0 = std::chrono::steady_clock::now();
        vx::DiffuseErrors(run);
        editor = seconds(t0);
        same = same && fg.image() == directFg && bg.image() == directBg;
        benchmark::DoNotOptimize(fg.image().constBits());
    }
    if (!same) state.SkipWithError("the editor's diffusion and the plain form differ");
    state.counters["ratio"] = editor / plain;
}
BENCHMARK(BM_ErrorDiffusion)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
