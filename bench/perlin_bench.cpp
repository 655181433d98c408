// The image editor's "Regular" Perlin noise on a 965 x 637 and a 2,050 x 2,050 working image, with
// fine detail (6 octaves over a wide domain) and smooth (1 octave over the design domain), beside the
// same noise written plainly for the benchmark: the improved noise of the same permutation with its
// small steps inline, walked row by row over the same bytes, the grain's draw of each pixel taken by
// its number in the walk's column order. Both must give the same bytes. The forms run in turn;
// medians and the ratio as counters.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "SideBySide.h"
#include "core/Clock.h"
#include "core/Random.h"
#include "core/RandomSource.h"
#include "imageeditor/PerlinWalk.h"
#include "imaging/cDIBSection.h"
#include "imaging/cPerlin3D.h"

namespace {

enum class Detail { Detailed, Smooth };

// Smooth keeps the scale and octave limit that PerlinWalkSettings starts with; both share the
// noise level.
vx::PerlinWalkSettings settingsOf(Detail detail) {
    vx::PerlinWalkSettings s;
    s.noiseLevel = 40;
    if (detail == Detail::Detailed) {
        s.scale = 32;
        s.octaveLimit = 32;
    }
    return s;
}

// Blends the gradients at the eight corners of a point's unit cell. The permutation is taken from
// cPerlin3D, so both forms hash the same lattice.
class PlainNoise {
public:
    PlainNoise() {
        const auto& permutation = vx::cPerlin3D::Permutation();
        // The table is stored twice so that index sums need no wrap: p_[xi] + yi + 1 reaches at
        // most 255 + 255 + 1 = 511, the last entry.
        for (int i = 0; i < 256; ++i) p_[i] = p_[i + 256] = permutation[static_cast<size_t>(i)];
    }
    double operator()(double X, double Y, double Z) const {
        const double fx = std::floor(X), fy = std::floor(Y), fz = std::floor(Z);
        // Floor and mask repeat the lattice every 256 cells, also below zero: X = -0.25 gives fx =
        // -1, cell 255 and x = 0.75.
        const int xi = static_cast<int>(static_cast<int64_t>(fx) & 255);
        const int yi = static_cast<int>(static_cast<int64_t>(fy) & 255);
        const int zi = static_cast<int>(static_cast<int64_t>(fz) & 255);
        const double x = X - fx, y = Y - fy, z = Z - fz;
        const double u = fade(x), v = fade(y), w = fade(z);
        const int A = p_[xi] + yi, AA = p_[A] + zi, AB = p_[A + 1] + zi;
        const int B = p_[xi + 1] + yi, BA = p_[B] + zi, BB = p_[B + 1] + zi;
        const double nearLayer = lerp(v, lerp(u, grad(p_[AA], x, y), grad(p_[BA], x - 1, y)),
                                      lerp(u, grad(p_[AB], x, y - 1), grad(p_[BB], x - 1, y - 1)));
        const double farLayer = lerp(v, lerp(u, grad(p_[AA + 1], x, y), grad(p_[BA + 1], x - 1, y)),
                                     lerp(u, grad(p_[AB + 1], x, y - 1), grad(p_[BB + 1], x - 1, y - 1)));
        return lerp(w, nearLayer, farLayer);
    }

private:
    // Goes from 0 to 1 with zero slope at both ends, so neighbouring cells join smoothly.
    static double fade(double t) { return t * t * t * (t * (t * 6 - 15) + 10); }
    static double lerp(double t, double a, double b) { return a + t * (b - a); }
    // The low four bits pick a direction in x and y alone; the depth offset acts only through the
    // weight w. Hash 5 gives -x, hash 12 gives x + y.
    static double grad(int hash, double x, double y) {
        const int h = hash & 15;
        const double u = (h < 8 || h == 12 || h == 13) ? x : y;
        const double v = (h < 4 || h == 12 || h == 13) ? y : 0.0;
        return ((h & 1) ? -u : u) + ((h & 2) ? -v : v);
    }
    int p_[512];
};

// The walk's parameters: -scale, then one step added per column (or row).
std::vector<double> parameters(int n, double scale) {
    std::vector<double> out(static_cast<size_t>(n));
    // Equals 2 * scale / n, about 0.066 for scale 32 and n = 965. The steps are summed, so the
    // last value ends about one step short of +scale; multiplying instead could round differently
    // and change a byte.
    const double step = 1 / (n / (2 * scale));
    double v = -scale;
    for (double& p : out) {
        p = v;
        v += step;
    }
    return out;
}

// The generator must stand as it did before the program's walk. Peeking leaves it unchanged, so
// repeated calls write the same bytes.
void plainWalk(uint8_t* bits, int w, int h, int bytesPerRow, const PlainNoise& noise, const vx::PerlinWalkSettings& s,
               const vx::Random& rng) {
    const std::vector<double> px = parameters(w, s.scale), py = parameters(h, s.scale);
    for (int j = 0; j < h; ++j) {
        uint8_t* row = bits + static_cast<size_t>(j) * bytesPerRow;
        for (int i = 0; i < w; ++i) {
            double sum = noise(px[size_t(i)], py[size_t(j)], s.depth);
            double qx = px[size_t(i)], qy = py[size_t(j)], qz = s.depth;
            // Each octave doubles the coordinates and halves the weight. The limit is inclusive:
            // 32 adds f = 2, 4, 8, 16 and 32 to the first octave.
            for (double f = 2; f <= s.octaveLimit; f += f) {
                qx += qx;
                qy += qy;
                qz += qz;
                sum += noise(qx, qy, qz) / f;
            }
            // Draws are numbered by column although the loops go by row: with h = 637, pixel (2,
            // 5) takes draw 2 * 637 + 5 = 1279.
            const double r = rng.peek(static_cast<uint64_t>(i) * h + j);
            const double value = s.level + sum * s.level + std::floor(r * s.noiseLevel);
            // Clamped before the cast, because converting a double outside the byte's range is
            // undefined.
            const auto byte = static_cast<uint8_t>(std::nearbyint(std::clamp(value, 0.0, 255.0)));
            row[3 * i] = row[3 * i + 1] = row[3 * i + 2] = byte;
        }
    }
}

void BM_PerlinRegular(benchmark::State& state, Detail detail, int w, int h) {
    const vx::PerlinWalkSettings s = settingsOf(detail);
    vx::cPerlin3D noise;
    PlainNoise plain;
    vx::Random rng, start;
    vx::GeneratorSource source(rng, vx::SystemClock());
    vx::cDIBSection image;
    image.Create(w, h);
    const int bytesPerRow = image.BytesPerScanLine();
    std::vector<uint8_t> plainBits(static_cast<size_t>(bytesPerRow) * h);
    auto program = [&] {
        // Saved anew before each walk draws, so that plainWalk can peek at the same numbers
        // afterwards.
        start = rng;
        vx::PerlinNoiseWalk(image, noise, s, source, [](int done) { benchmark::DoNotOptimize(done); });
    };
    program();
    plainWalk(plainBits.data(), w, h, bytesPerRow, plain, s, start);
    const vx::DibBits bits = image.DIBSectionBitsPtr();
    // Compares the 3 * w pixel bytes of each row and leaves out any padding after them. A mismatch
    // ends the benchmark before anything is timed.
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < 3 * w; ++i)
            if (bits(i, j) != plainBits[size_t(j) * bytesPerRow + size_t(i)]) {
                state.SkipWithError("the plain noise and the program's differ");
                return;
            }
    vxbench::SideBySide(state, 3,
                        {{"program", program},
                         {"plain", [&] { plainWalk(plainBits.data(), w, h, bytesPerRow, plain, s, start); }}});
    benchmark::DoNotOptimize(plainBits.data());
}
BENCHMARK_CAPTURE(BM_PerlinRegular, Detailed965, Detail::Detailed, 965, 637)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(BM_PerlinRegular, Smooth965, Detail::Smooth, 965, 637)->Unit(benchmark::kMillisecond)->Iterations(1);
// The domain does not grow with the image: at scale 32 a first-octave cell spans about 32 columns
// here, against 15 at width 965.
BENCHMARK_CAPTURE(BM_PerlinRegular, Detailed2050, Detail::Detailed, 2050, 2050)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_PerlinRegular, Smooth2050, Detail::Smooth, 2050, 2050)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
