// The Plasma Creator's colour plasma with "Tile" on the start-up tile (975 x 671) and on the largest
// (2054 x 2054, the editor's largest foreground picture): the subdivision and the mirrored 2 x 2
// result, as one Create makes them one after another (the result handed on, as the editor takes it).
// Beside it, in the same run and in turn:
// - "plain_pass": the same bytes a Create writes, written plainly: the tile from one generator draw
//   a pixel, then the three mirror images and the 2 x 2 result by row-major loops, into arrays kept
//   from run to run;
// - "plain_plasma": the same plasma and 2 x 2 result written plainly, on arrays of its own: the
//   recursive subdivision with a byte of marks a pixel, then the four quarters copied row by row. It
//   must give the program's bytes;
// - "tile_only_pass": the tile alone from one draw a pixel (an eighth of the bytes of a Create).
// Medians and ratios as counters.
#include <benchmark/benchmark.h>

#include <QImage>
#include <algorithm>
#include <cstdint>
#include <vector>

#include "SideBySide.h"
#include "core/PictureCanvas.h"
#include "core/Random.h"
#include "imageeditor/ColourPlasma.h"

namespace {

constexpr double Seed = 12345326;

vx::ColourPlasmaSettings settings() {
    vx::ColourPlasmaSettings s;
    s.tile = true;
    s.corners = {0x2040C0, 0xC08020, 0x10F010, 0x808080};
    return s;
}

// The same pictures as a Create writes, the plainest way: the tile, every pixel from one draw, then
// the three mirror images and the 2 x 2 result, each written by a row-major loop from the tile, into
// arrays kept from run to run.
class PlainPass {
public:
    PlainPass(int w, int h)
        : w_(w), h_(h), tile_(size_t(w) * h), leftRight_(tile_.size()), topBottom_(tile_.size()),
          turned_(tile_.size()), result_(4 * tile_.size()) {}

    void make(vx::Random& rng) {
        const size_t w = size_t(w_), h = size_t(h_);
        for (size_t y = 0; y < h; ++y)
            for (size_t x = 0; x < w; ++x)
                tile_[y * w + x] = static_cast<QRgb>(rng.next() * 16777216.0) | 0xFF000000u;
        for (size_t y = 0; y < h; ++y)
            for (size_t x = 0; x < w; ++x) leftRight_[y * w + x] = tile_[y * w + (w - 1 - x)];
        for (size_t y = 0; y < h; ++y)
            for (size_t x = 0; x < w; ++x) topBottom_[y * w + x] = tile_[(h - 1 - y) * w + x];
        for (size_t y = 0; y < h; ++y)
            for (size_t x = 0; x < w; ++x) turned_[y * w + x] = tile_[(h - 1 - y) * w + (w - 1 - x)];
        const size_t wide = 2 * w;
        for (size_t y = 0; y < 2 * h; ++y) {
            const QRgb* from = &tile_[(y < h ? y : 2 * h - 1 - y) * w];
            QRgb* row = &result_[y * wide];
            for (size_t x = 0; x < w; ++x) row[x] = from[x];
            for (size_t x = 0; x < w; ++x) row[w + x] = from[w - 1 - x];
        }
    }
    const QRgb* data() const { return result_.data(); }

private:
    int w_, h_;
    std::vector<QRgb> tile_, leftRight_, topBottom_, turned_, result_;
};

// The tile alone: every pixel once, a colour from one draw each, straight into the scanlines (the
// pass the benchmark measured against before; it writes an eighth of what a Create writes).
void tileOnlyPass(QImage& image, vx::Random& rng) {
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) row[x] = static_cast<QRgb>(rng.next() * 16777216.0) | 0xFF000000u;
    }
}

// The plasma of the settings above (no channel limits, every displacement added, one draw a point)
// on an array of colours R + 256 G + 65536 B, and its 2 x 2 mirrored result as QRgb.
class PlainPlasma {
public:
    PlainPlasma(int w, int h) : w_(w), h_(h), tile_(size_t(w) * h), result_(size_t(4) * w * h) {}

    void make(const vx::ColourPlasmaSettings& s, vx::Random& rng) {
        rng.reset();
        rng.seed(Seed);
        scale_ = s.scale;
        size_ = s.size;
        roughness_ = s.roughness;
        marks_ = std::vector<uint8_t>(tile_.size(), 0);
        tile_[0] = s.corners[0];
        tile_[size_t(w_ - 1)] = s.corners[1];
        tile_[size_t(h_ - 1) * w_] = s.corners[2];
        tile_[size_t(h_ - 1) * w_ + w_ - 1] = s.corners[3];
        rng_ = &rng;
        split(0, 0, w_ - 1, h_ - 1);
        const int wide = 2 * w_;
        for (int y = 0; y < h_; ++y) {
            const uint32_t* from = &tile_[size_t(y) * w_];
            QRgb* top = &result_[size_t(y) * wide];
            QRgb* bottom = &result_[size_t(2 * h_ - 1 - y) * wide];
            for (int x = 0; x < w_; ++x) {
                const QRgb c = vx::PictureCanvas::toRgb(static_cast<int>(from[x]));
                top[x] = top[wide - 1 - x] = bottom[x] = bottom[wide - 1 - x] = c;
            }
        }
    }
    const std::vector<QRgb>& result() const { return result_; }

private:
    static int nearest(double v) {
        constexpr double Shift = 6755399441055744.0;
        return static_cast<int>((v + Shift) - Shift);
    }
    static uint32_t channel(int v) { return static_cast<uint32_t>(std::min(std::max(v, 0), 255)); }
    int displacement(int d, double f) { return nearest(static_cast<int>(rng_->next() * (d + 1.0)) - d * f); }

    void edge(int x, int y, int d, uint32_t a, uint32_t b) {
        const size_t i = size_t(y) * w_ + x;
        if (marks_[i]) return;
        marks_[i] = 1;
        const int e = displacement(d, size_);
        uint32_t out = 0;
        for (int c = 0; c < 24; c += 8)
            out |= channel(nearest((int((a >> c) & 255) + int((b >> c) & 255) + 2 * e) * 0.5)) << c;
        tile_[i] = out;
    }
    void centre(int x, int y, int d, const uint32_t (&k)[4]) {
        const size_t i = size_t(y) * w_ + x;
        if (marks_[i]) return;
        marks_[i] = 1;
        const int e = displacement(d, roughness_);
        uint32_t out = 0;
        for (int c = 0; c < 24; c += 8) {
            int sum = 4 * e;
            for (uint32_t v : k) sum += int((v >> c) & 255);
            out |= channel(nearest(sum * 0.25)) << c;
        }
        tile_[i] = out;
    }
    void split(int x1, int y1, int x2, int y2) {
        if (x2 - x1 < 2 && y2 - y1 < 2) return;
        const int d = nearest(((x2 - x1) + (y2 - y1)) * scale_);
        const int xm = nearest((x1 + x2) * 0.5), ym = nearest((y1 + y2) * 0.5);
        const uint32_t k[4] = {tile_[size_t(y1) * w_ + x1], tile_[size_t(y1) * w_ + x2], tile_[size_t(y2) * w_ + x2],
                               tile_[size_t(y2) * w_ + x1]};
        edge(xm, y1, d, k[0], k[1]);
        edge(xm, y2, d, k[2], k[3]);
        edge(x1, ym, d, k[0], k[3]);
        edge(x2, ym, d, k[1], k[2]);
        centre(xm, ym, d, k);
        split(x1, y1, xm, ym);
        split(xm, y1, x2, ym);
        split(x1, ym, xm, y2);
        split(xm, ym, x2, y2);
    }

    int w_, h_;
    std::vector<uint32_t> tile_;
    std::vector<uint8_t> marks_;
    std::vector<QRgb> result_;
    vx::Random* rng_ = nullptr;
    double scale_ = 0, size_ = 0, roughness_ = 0;
};

void BM_ColourPlasmaTile(benchmark::State& state, QSize side) {
    vx::PictureCanvas tile, leftRight, topBottom, turned, result;
    for (vx::PictureCanvas* p : {&tile, &leftRight, &topBottom, &turned}) p->setOuterSize(side);
    result.setOuterSize(2 * side);
    const vx::ColourPlasmaSettings s = settings();
    vx::Random rng;
    QImage handedOn;  // the editor's foreground keeps the result as its picture until the next one
    auto create = [&] {
        rng.reset();
        rng.seed(Seed);
        benchmark::DoNotOptimize(vx::DrawColourPlasma(tile, s, rng, [] {}));
        vx::MirroredTile(tile, leftRight, topBottom, turned, result, true);
        handedOn = result.loadedPicture();
    };
    PlainPlasma plain(side.width(), side.height());
    PlainPass pass(side.width(), side.height());
    QImage tileOnly(side, QImage::Format_RGB32);
    vx::Random passRng;
    pass.make(passRng);  // its pages touched before the timing, as the program's are by the first Create

    create();
    plain.make(s, passRng);
    const QImage out = result.loadedPicture();
    bool same = out.size() == 2 * side;
    for (int y = 0; same && y < out.height(); ++y)
        same = std::equal(plain.result().begin() + y * out.width(), plain.result().begin() + (y + 1) * out.width(),
                          reinterpret_cast<const QRgb*>(out.constScanLine(y)));
    if (!same) {
        state.SkipWithError("the plain plasma and the program's differ");
        return;
    }
    vxbench::SideBySide(state, 9,
                        {{"program", create},
                         {"plain_pass", [&] { pass.make(passRng); }},
                         {"plain_plasma", [&] { plain.make(s, passRng); }},
                         {"tile_only_pass", [&] { tileOnlyPass(tileOnly, passRng); }}});
    benchmark::DoNotOptimize(pass.data());
    benchmark::DoNotOptimize(tileOnly.constBits());
    benchmark::DoNotOptimize(handedOn.constBits());
}
BENCHMARK_CAPTURE(BM_ColourPlasmaTile, StartUp, QSize(975, 671))->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(BM_ColourPlasmaTile, Largest, QSize(2054, 2054))->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
