// The additive 9 x 9 block transfer at scale 1 on a 970 x 670 picture through the editor pictures,
// beside a plain pass that reads every pixel of the same image with QImage::pixel and writes it to
// another with setPixel. Reports the transfer's time over the plain pass's as "ratio".
#include <benchmark/benchmark.h>

#include <QImage>
#include <chrono>

#include "core/Random.h"
#include "core/RandomSource.h"
#include "imageeditor/BlockTransfers.h"
#include "imageeditor/EditorPicture.h"

namespace {

void BM_AdditiveBlockTransfer(benchmark::State& state) {
    vx::PictureCanvas fg, bg;
    vx::SetUpEditorPicture(fg, vx::ForegroundBackColour);
    vx::SetUpEditorPicture(bg, vx::BackgroundBackColour);
    QImage picture(970, 670, QImage::Format_RGB32);
    vx::Random rng;
    rng.seed(5);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, static_cast<QRgb>(rng.next() * 16777216.0) | 0xFF000000u);
    fg.setLoadedPicture(picture);

    QImage out(picture.size(), QImage::Format_RGB32);
    const auto start = std::chrono::steady_clock::now();
    for (int x = 0; x < picture.width(); ++x)
        for (int y = 0; y < picture.height(); ++y) out.setPixel(x, y, picture.pixel(x, y));
    const double plain = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    benchmark::DoNotOptimize(out.constBits());

    vx::ScriptedRandomSource random;
    vx::CellModule module;
    double transfer = 0;
    for (auto _ : state) {
        vx::EffectRun run(fg, bg, vx::EffectSettings(), random);
        const auto t0 = std::chrono::steady_clock::now();
        vx::BlockTransfer(run, module, vx::BlockMember::Additive);
        transfer = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        benchmark::DoNotOptimize(bg.image().constBits());
    }
    state.counters["ratio"] = transfer / plain;
}
BENCHMARK(BM_AdditiveBlockTransfer)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
