// The image editor's "threshold" (steps 1) and "size 2x" on a 2,048 x 2,048 foreground through the
// editor pictures, beside a plain loop that reads and writes the same pixels through QImage scanlines.
// Each reports the editor's time over the plain loop's as "ratio".
//
// "white noise" at the editor's start-up size and at 2,048 x 2,048, on a detailed and a smooth
// picture, with the program's generator and clock: beside "threshold" on the same picture (at the
// design steps of 2 and at steps of 1) and beside a plain row-major loop that does the same work per
// pixel (the time of day read once and moved on by the steady clock, read every 64 pixels; the reseed,
// one draw, the dot written straight into the scanline). The forms run in turn; medians and ratios as
// counters.
//
// "white noise", "threshold", "poster" and "gray 10 levels" on a patterned picture of the start-up
// size with the pen (the "Point size") 800, 8, 1 and 100 pixels wide, side by side: "ratio_w8" is the
// time at 800 over the time at 8, which grows with the width at most (its limit is 100).
#include <benchmark/benchmark.h>

#include <QImage>
#include <chrono>
#include <cmath>
#include <cstring>
#include <functional>
#include <utility>

#include "RandomPicture.h"
#include "SideBySide.h"
#include "core/Clock.h"
#include "core/RandomSource.h"
#include "imageeditor/EditorPicture.h"
#include "imageeditor/Transfers.h"
#include "imageeditor/ValueEffects.h"

namespace {

constexpr int kSide = 2048;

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
    const double plainTime = vxbench::Milliseconds([&] { plain(in, out); });
    double editorTime = 0;
    for (auto _ : state) {
        vx::EffectRun run(p.fg, p.bg, settings, random);
        editorTime = vxbench::Milliseconds([&] { effect(run); });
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

// ---- "white noise" beside "threshold" and a plain loop ------------------------------------------------

enum class Detail { Detailed, Smooth };

QImage pictureOf(Detail detail, QSize size) {
    return detail == Detail::Detailed ? vxbench::RandomPicture(size.width(), size.height(), 23)
                                      : vxbench::SmoothPicture(size.width(), size.height());
}

// The same work as the scan, written plainly over the drawing area row by row: the time of day read
// once, the steady clock every 64 pixels, a reseed from the reading and one draw per pixel.
void plainWhiteNoise(const QImage& in, QImage& out, int n, QRgb pen, vx::Random& rng) {
    using namespace std::chrono;
    const double day = vx::SystemClock().SecondsOfDay();
    const auto start = steady_clock::now();
    double seconds = day;
    for (int y = 0; y < in.height(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(in.constScanLine(y));
        auto* to = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < in.width(); ++x) {
            if (x % 64 == 0) seconds = day + duration_cast<milliseconds>(steady_clock::now() - start).count() / 1000.0;
            uint64_t reading = 0;
            std::memcpy(&reading, &seconds, sizeof reading);
            rng.reseedWith(reading);
            const QRgb c = from[x];
            const int gray = (qRed(c) + qGreen(c) + qBlue(c)) / 3;
            if (gray <= n * rng.next()) to[x] = pen;
        }
    }
}

void BM_WhiteNoise(benchmark::State& state, Detail detail, QSize drawing) {
    vx::PictureCanvas fg, bg;
    vx::SetUpEditorPicture(fg, vx::ForegroundBackColour);
    vx::SetUpEditorPicture(bg, vx::BackgroundBackColour);
    for (vx::PictureCanvas* p : {&fg, &bg})
        vx::SetEditorPictureSize(*p, drawing.width() + 2 * vx::EditorPictureBorder,
                                 drawing.height() + 2 * vx::EditorPictureBorder);
    fg.setLoadedPicture(pictureOf(detail, drawing));
    bg.setLoadedPicture(QImage());
    vx::Random rng;
    vx::GeneratorSource source(rng, vx::SystemClock());
    vx::EffectSettings noise;
    noise.noiseLevel = 255;
    vx::EffectSettings stepsOne;
    stepsOne.stepX = stepsOne.stepY = 1;
    const QImage in = fg.image();
    QImage out = bg.image().copy();
    vxbench::SideBySide(state, 5,
                        {{"white_noise", [&] {
                              vx::EffectRun run(fg, bg, noise, source);
                              vx::WhiteNoiseScan(run);
                          }},
                         {"threshold", [&] {
                              vx::EffectRun run(fg, bg, vx::EffectSettings(), source);
                              vx::ValueScan(run, vx::ValueMember::Threshold);
                          }},
                         {"threshold_steps1", [&] {
                              vx::EffectRun run(fg, bg, stepsOne, source);
                              vx::ValueScan(run, vx::ValueMember::Threshold);
                          }},
                         {"plain", [&] { plainWhiteNoise(in, out, noise.noiseLevel, 0xFF808080u, rng); }}});
    benchmark::DoNotOptimize(out.constBits());
}
BENCHMARK_CAPTURE(BM_WhiteNoise, StartUpDetailed, Detail::Detailed, vx::EditorPictureDrawingSize)
    ->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(BM_WhiteNoise, StartUpSmooth, Detail::Smooth, vx::EditorPictureDrawingSize)
    ->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(BM_WhiteNoise, LargestDetailed, Detail::Detailed, QSize(kSide, kSide))
    ->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(BM_WhiteNoise, LargestSmooth, Detail::Smooth, QSize(kSide, kSide))
    ->Unit(benchmark::kMillisecond)->Iterations(1);

// ---- The effects that draw a dot of the pen's width per sample, at several widths ----------------

enum class DotEffect { WhiteNoise, Threshold, Poster, GrayTenLevels };

// Squares of 12 pixels whose grays run through the levels, dark and light side by side.
QImage patternPicture(QSize size) {
    QImage img(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            const int cell = x / 12 + 7 * (y / 12);
            const int g = (cell * 37) % 256;
            row[x] = qRgb(g, (g + 40) % 256, 255 - g);
        }
    }
    return img;
}

void BM_WidePen(benchmark::State& state, DotEffect effect) {
    vx::PictureCanvas fg, bg;
    vx::SetUpEditorPicture(fg, vx::ForegroundBackColour);
    vx::SetUpEditorPicture(bg, vx::BackgroundBackColour);
    const QSize drawing = vx::EditorPictureDrawingSize;
    for (vx::PictureCanvas* p : {&fg, &bg})
        vx::SetEditorPictureSize(*p, drawing.width() + 2 * vx::EditorPictureBorder,
                                 drawing.height() + 2 * vx::EditorPictureBorder);
    fg.setLoadedPicture(patternPicture(drawing));
    vx::Random rng;
    vx::GeneratorSource source(rng, vx::SystemClock());
    vx::EffectSettings settings;
    settings.noiseLevel = 255;
    auto at = [&](int width) {
        return [&, width] {
            fg.setDrawWidth(width);
            bg.setDrawWidth(width);
            vx::EffectRun run(fg, bg, settings, source);
            switch (effect) {
                case DotEffect::WhiteNoise:
                    vx::WhiteNoiseScan(run);
                    break;
                case DotEffect::Threshold:
                    vx::ValueScan(run, vx::ValueMember::Threshold);
                    break;
                case DotEffect::Poster:
                    vx::ValueScan(run, vx::ValueMember::Poster);
                    break;
                case DotEffect::GrayTenLevels:
                    vx::ValueScan(run, vx::ValueMember::GrayTenLevels);
                    break;
            }
            benchmark::DoNotOptimize(std::as_const(bg).image().constBits());
        };
    };
    vxbench::SideBySide(state, 5, {{"w800", at(800)}, {"w8", at(8)}, {"w1", at(1)}, {"w100", at(100)}});
}
BENCHMARK_CAPTURE(BM_WidePen, WhiteNoise, DotEffect::WhiteNoise)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_WidePen, Threshold, DotEffect::Threshold)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(BM_WidePen, Poster, DotEffect::Poster)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(BM_WidePen, GrayTenLevels, DotEffect::GrayTenLevels)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace
