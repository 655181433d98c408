// Error diffusion on a 965 x 637 and a 2,050 x 2,050 foreground, detailed (random colours) and smooth
// (slow gradients), through the editor pictures, beside the same diffusion written straight on QImage
// scanlines (its scan goes column by column, as the diffusion's order decides its bytes). Both start
// from the same picture each time and must give the same foreground and dots. The forms run in turn;
// medians and the ratio as counters.
#include <benchmark/benchmark.h>

#include <QImage>

#include "RandomPicture.h"
#include "SideBySide.h"
#include "core/RandomSource.h"
#include "imageeditor/DirectDiffusion.h"
#include "imageeditor/EditorPicture.h"
#include "imageeditor/ErrorDiffusion.h"

namespace {

enum class Detail { Detailed, Smooth };

void BM_ErrorDiffusion(benchmark::State& state, Detail detail, int w, int h) {
    const QImage picture =
        detail == Detail::Detailed ? vxbench::RandomPicture(w, h, 17) : vxbench::SmoothPicture(w, h);
    vx::PictureCanvas fg, bg;
    vx::SetUpEditorPicture(fg, vx::ForegroundBackColour);
    vx::SetUpEditorPicture(bg, vx::BackgroundBackColour);
    for (vx::PictureCanvas* p : {&fg, &bg})
        vx::SetEditorPictureSize(*p, w + 2 * vx::EditorPictureBorder, h + 2 * vx::EditorPictureBorder);
    const QRgb dot = vx::PictureCanvas::toRgb(bg.ForeColor()) | 0xFF000000u;
    QImage directFg, directBg;
    // Each form starts from the picture and an empty background; the set-up is not timed.
    auto editor = [&] {
        fg.setLoadedPicture(picture);
        bg.setLoadedPicture(QImage());
        fg.image();
        bg.image();
    };
    auto direct = [&] {
        directFg = picture.copy();
        directBg = QImage(w, h, QImage::Format_RGB32);
        directBg.fill(vx::PictureCanvas::toRgb(vx::BackgroundBackColour));
    };
    vx::ScriptedRandomSource random;
    std::vector<double> program, plain;
    bool same = true;
    for (auto _ : state)
        for (int r = 0; r < 5; ++r) {
            editor();
            vx::EffectRun run(fg, bg, vx::EffectSettings(), random);
            program.push_back(vxbench::Milliseconds([&] { vx::DiffuseErrors(run); }));
            direct();
            plain.push_back(vxbench::Milliseconds([&] { vxtest::DirectErrorDiffusion(directFg, directBg, 128, dot); }));
            same = same && fg.image() == directFg && bg.image() == directBg;
        }
    if (!same) state.SkipWithError("the editor's diffusion and the plain form differ");
    state.counters["program_ms"] = vxbench::Median(program);
    state.counters["plain_ms"] = vxbench::Median(plain);
    state.counters["ratio"] = vxbench::Median(program) / vxbench::Median(plain);
}
BENCHMARK_CAPTURE(BM_ErrorDiffusion, Detailed965, Detail::Detailed, 965, 637)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(BM_ErrorDiffusion, Smooth965, Detail::Smooth, 965, 637)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(BM_ErrorDiffusion, Detailed2050, Detail::Detailed, 2050, 2050)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_ErrorDiffusion, Smooth2050, Detail::Smooth, 2050, 2050)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
