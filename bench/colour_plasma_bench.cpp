// The Plasma Creator's colour plasma with "Tile" on the largest tile (2054 x 2054, the editor's
// largest foreground picture): the subdivision and the mirrored 2 x 2 result, beside a plain pass
// that writes every pixel of the same tile once from one generator draw. Each iteration times both;
// "ratio" is the plasma's time over the plain pass's.
#include <benchmark/benchmark.h>

#include <QImage>
#include <chrono>
#include <functional>

#include "core/PictureCanvas.h"
#include "core/Random.h"
#include "imageeditor/ColourPlasma.h"

namespace {

constexpr int kSide = 2054;

double seconds(const std::function<void()>& fn) {
    const auto start = std::chrono::steady_clock::now();
    fn();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Every pixel of the image once, a colour from one draw each, straight into the scanlines.
void plainPass(QImage& image, vx::Random& rng) {
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) row[x] = static_cast<QRgb>(rng.next() * 16777216.0) | 0xFF000000u;
    }
}

void BM_ColourPlasmaTileLargest(benchmark::State& state) {
    vx::PictureCanvas tile, leftRight, topBottom, turned, result;
    for (vx::PictureCanvas* p : {&tile, &leftRight, &topBottom, &turned}) p->setOuterSize(QSize(kSide, kSide));
    result.setOuterSize(QSize(2 * kSide, 2 * kSide));
    vx::ColourPlasmaSettings s;
    s.tile = true;
    s.corners = {0x2040C0, 0xC08020, 0x10F010, 0x808080};
    vx::Random rng;
    double plasmaTime = 0;
    double plainTime = 0;
    for (auto _ : state) {
        rng.reset();
        rng.seed(12345326);
        plasmaTime += seconds([&] {
            benchmark::DoNotOptimize(vx::DrawColourPlasma(tile, s, rng, [] {}));
            vx::MirroredTile(tile, leftRight, topBottom, turned, result, true);
        });
        plainTime += seconds([&] { plainPass(tile.image(), rng); });
        benchmark::DoNotOptimize(tile.image().constBits());
        benchmark::DoNotOptimize(result.image().constBits());
    }
    state.counters["ratio"] = plasmaTime / plainTime;
}
BENCHMARK(BM_ColourPlasmaTileLargest)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
