// The effects on the largest inputs, each beside a plain baseline in the same run: the Add/Sub dent of
// Special Effects over every profile (37 profiles of 36 points) on a full part of 23,000 points beside
// the same sweep over a plain array of the points' coordinates, and the 4 x 4 blur of the gray image
// beside its sample reads alone.
#include <benchmark/benchmark.h>

#include <QImage>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

#include "FullParts.h"
#include "effects/Deformations.h"
#include "effects/GrayFilters.h"
#include "effects/GrayLevels.h"

namespace {

constexpr double kReach = 150;

// Every profile full: 36 points spread over the part's grid.
vx::ModelStore& SweptStore() {
    static vx::ModelStore& s = []() -> vx::ModelStore& {
        vx::ModelStore& store = vxbench::FullStore();
        for (int j = 0; j <= vx::MaxProfileNumber; ++j) {
            store.profileHeader(j).PointCount = 36;
            for (int k = 0; k < 36; ++k) {
                vx::ProfilePoint& q = store.profilePoint(k, j);
                q.X = (k * 4 + j) % 150;
                q.Y = (j * 4 + k) % 150;
                q.Z = 20;
            }
        }
        return store;
    }();
    return s;
}

vx::ProfileSweep AddSub(double step) {
    vx::ProfileSweep s;
    s.rule = vx::SweepRule::AddSub;
    s.firstProfile = 0;
    s.lastProfile = vx::MaxProfileNumber;
    s.firstPoint = 1;
    s.lastPoint = vx::MaxPointNumber;
    s.reach = kReach;
    s.amount = step;
    return s;
}

void BM_AddSubFullPart(benchmark::State& state) {
    vx::ModelStore& store = SweptStore();
    double step = -1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(vx::SweepProfiles(store, 0, AddSub(step)));
        step = -step;  // down, then back up
    }
}

// The same sweep, rule and order over a plain copy of the coordinates.
void BM_AddSubPlainArray(benchmark::State& state) {
    const vx::ModelStore& store = SweptStore();
    std::vector<std::array<double, 3>> points(vx::MaxPointNumber);
    for (int n = 1; n <= vx::MaxPointNumber; ++n) {
        const vx::PointRecord& p = store.point(0, n);
        points[n - 1] = {p.X, p.Y, p.Z};
    }
    double step = -1;
    for (auto _ : state) {
        for (int j = 0; j <= vx::MaxProfileNumber; ++j)
            for (int k = 0; k <= 34; ++k) {
                const vx::ProfilePoint& q = store.profilePoint(k, j);
                for (auto& p : points) {
                    const double dx = q.X - p[0], dy = q.Y - p[1], dz = q.Z - p[2];
                    if (std::sqrt(dx * dx + dy * dy + dz * dz) <= kReach) p[2] += step;
                }
            }
        benchmark::DoNotOptimize(points.data());
        step = -step;
    }
}

}  // namespace

BENCHMARK(BM_AddSubFullPart)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AddSubPlainArray)->Unit(benchmark::kMillisecond);

// The 4 x 4 blur of the gray image with the opening settings on a full 965 x 637 image, beside the
// same grid's 21-sample reads alone.
namespace {

vx::PictureCanvas& GrayImage() {
    static vx::PictureCanvas* image = [] {
        auto* c = new vx::PictureCanvas;
        c->setOuterSize(QSize(965, 637));
        for (int y = 0; y < 637; ++y)
            for (int x = 0; x < 965; ++x) {
                const int g = (x * 3 + y * 5) % 256;
                c->setPixel(x, y, g + 256 * g + 65536 * g);
            }
        return c;
    }();
    return *image;
}

void BM_GrayBlurFullImage(benchmark::State& state) {
    vx::PictureCanvas& image = GrayImage();
    const QImage original = image.image().copy();
    vx::Random rng;
    for (auto _ : state) {
        state.PauseTiming();
        image.setImage(original);
        state.ResumeTiming();
        vx::GrayBlur4x4(image, vx::GrayFilterSettings{}, rng, [](int x) { benchmark::DoNotOptimize(x); });
    }
}

void BM_GrayBlurGridReadsAlone(benchmark::State& state) {
    const vx::PictureCanvas& image = GrayImage();
    const vx::CrossLimits limits{1, 968, 1, std::numeric_limits<double>::infinity()};
    auto gray = [&image](double x, double y) {
        return vx::GrayPixel(image, static_cast<int>(x), static_cast<int>(y));
    };
    for (auto _ : state) {
        long sum = 0;
        for (int x = 1; x <= 968; x += 4)
            for (int y = 1; y <= 637; y += 4) sum += vx::CrossSampleMean(gray, x, y, 1, limits);
        benchmark::DoNotOptimize(sum);
    }
}

}  // namespace

BENCHMARK(BM_GrayBlurFullImage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GrayBlurGridReadsAlone)->Unit(benchmark::kMillisecond);
