// The image editor's "threshold" (steps 1) and "size 2x" on a 2,048 x 2,048 foreground through the
// editor pictures, beside a plain loop that reads and writes the same pixels through QImage scanlines.
// Each reports the editor's time over the plain loop's as "ratio".
#include <benchmark/benchmark.h>

#include <QImage>
#include <chrono>
#include <functional>

#include "RandomPicture.h"
#include "core/RandomSource.h"
#include "imageeditor/EditorPicture.h"
#include "imageeditor/Transfers.h"
#include "imageeditor/ValueEffects.h"

namespace {

constexpr int kSide = 2048;

double seconds(const std::function<void()>& fn) {
    const auto start = std::chrono::steady_clock::now();
    fn();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

struct Pictures {
    vx::PictureCanvas fg, bg;
    Pictures() {
        vx::SetUpEditorPicture(fg, vx::ForegroundBackColour);
        vx::SetUpEditorPicture(bg, vx::BackgroundBackColour);
        vx::SetEditorPictureSize(fg, kSide + 4, kSide + 4);
        vx::SetEditorPictureSize(bg, kSide + 4, kSide + 4);
        fg.setLoadedPicture(vxbench::RandomPicture(kSide, kSide, 11));
    }
};

// The plain forms: every sample read through the scanlines, its mark written straight into them.
void plainThreshold(const QImage& in, QImage& out, int low, int high, QRgb pen) {
    for (int x = 1; x <= in.width() + 4; ++x)
        for (int y = 1; y <= in.height() + 4; ++y) {
            int gray = 0;
            if (x < in.width() && y < in.height()) {
                const QRgb c = reinterpret_cast<const QRgb*>(in.constScanLine(y))[x];
                gray = (qRed(c) + qGreen(c) + qBlue(c)) / 3;
            }
            if (gray >= low && gray <= high && x < out.width() && y < out.height())
                reinterpret_cast<QRgb*>(out.scanLine(y))[x] = pen;
        }
}

void plainDouble(const QImage& in, QImage& out) {
    for (int x = 0; x <= in.width(); ++x)
        for (int y = 0; y <= in.height(); ++y) {
            QRgb c = 0xFFFFFFFFu;
            if (x < in.width() && y < in.height()) c = reinterpret_cast<const QRgb*>(in.constScanLine(y))[x];
            for (int dy = 0; dy < 2; ++dy) {
                if (2 * y + dy >= out.height()) continue;
                auto* row = reinterpret_cast<QRgb*>(out.scanLine(2 * y + dy));
                for (int dx = 0; dx < 2; ++dx)
                    if (2 * x + dx < out.width()) row[2 * x + dx] = c | 0xFF000000u;
            }
        }
}

void compare(benchmark::State& state, const std::function<void(vx::EffectRun&)>& effect,
             const std::function<void(const QImage&, QImage&)>& plain) {
    Pictures p;
    vx::ScriptedRandomSource random;
    vx::EffectSettings settings;
    settings.stepX = settings.stepY = 1;
    QImage out(kSide, kSide, QImage::Format_RGB32);
    out.fill(Qt::white);
    const QImage in = p.fg.image();
    const double plainTime = seconds([&] { plain(in, out); });
    double editorTime = 0;
    for (auto _ : state) {
        vx::EffectRun run(p.fg, p.bg, settings, random);
        editorTime = seconds([&] { effect(run); });
        benchmark::DoNotOptimize(p.bg.image().constBits());
    }
    state.counters["ratio"] = editorTime / plainTime;
}

void BM_ThresholdStepsOne(benchmark::State& state) {
    compare(
        state, [](vx::EffectRun& run) { vx::ValueScan(run, vx::ValueMember::Threshold); },
        [](const QImage& in, QImage& out) { plainThreshold(in, out, 0, 256, 0xFF808080u); });
}
BENCHMARK(BM_ThresholdStepsOne)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_SizeTwice(benchmark::State& state) {
    compare(state, [](vx::EffectRun& run) { vx::DoubleSizeCopy(run); }, plainDouble);
}
BENCHMARK(BM_SizeTwice)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
