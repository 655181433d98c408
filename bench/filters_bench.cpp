// The filter engine's convolution on a 2,050 x 2,050 picture (types 1 and 2 and a 9 x 9 custom
// kernel), beside the plain form that reads and writes every byte through the bitmap's checked
// accessor. Each filter benchmark first checks that both give the same bytes, and reports the plain
// form's time over the filter's as "ratio".
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <functional>

#include "core/Random.h"
#include "imaging/cDIBSection.h"
#include "imaging/cImageProcessDIB.h"
#include "support/ImageOracle.h"

namespace {

constexpr int kSide = 2050;

void fillPicture(vx::cDIBSection& dib) {
    dib.Create(kSide, kSide);
    vx::Random rng;
    rng.seed(7);
    const vx::DibBits bits = dib.DIBSectionBitsPtr();
    for (int y = 0; y < kSide; ++y) {
        const vx::ByteRow row = bits.row(y);
        for (int c = 0; c < 3 * kSide; ++c) row[c] = static_cast<uint8_t>(rng.next() * 256);
    }
}

void setUp(vx::cImageProcessDIB& filter, int kind) {
    if (kind != 13) {
        filter.setFilterType(kind);
        return;
    }
    filter.setFilterType(13);
    filter.setFilterArraySize(9);
    vx::Random cells;
    cells.seed(3);
    for (int i = -4; i <= 4; ++i)
        for (int j = -4; j <= 4; ++j) filter.setFilterValue(i, j, static_cast<int>(cells.next() * 21) - 5);
    filter.setFilterWeight(160);
}

bool sameMemory(const vx::cDIBSection& a, const vx::cDIBSection& b) {
    const vx::ConstDibBits x = a.DIBSectionBitsPtr(), y = b.DIBSectionBitsPtr();
    for (int r = 0; r < x.rows(); ++r)
        if (std::memcmp(x.row(r).data(), y.row(r).data(), static_cast<size_t>(x.columns())) != 0)
            return false;
    return true;
}

double seconds(const std::function<void()>& fn) {
    const auto start = std::chrono::steady_clock::now();
    fn();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void filterPass(benchmark::State& state, int kind) {
    vx::Random rng;
    vx::cImageProcessDIB filter(rng);
    setUp(filter, kind);
    vx::cDIBSection image, buffer, plain, plainBuffer;
    fillPicture(image);
    fillPicture(plain);
    buffer.Create(kSide, kSide);
    plainBuffer.Create(kSide, kSide);
    const double plainTime = seconds([&] { vxtest::ReferenceConvolution(plain, plainBuffer, filter); });
    const double filterTime = seconds([&] { filter.ProcessImage(image, buffer); });
    if (!sameMemory(image, plain)) {
        state.SkipWithError("the filter and the plain form differ");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        fillPicture(image);
        state.ResumeTiming();
        filter.ProcessImage(image, buffer);
        benchmark::ClobberMemory();
    }
    state.counters["ratio"] = plainTime / filterTime;
}

void plainPass(benchmark::State& state, int kind) {
    vx::Random rng;
    vx::cImageProcessDIB filter(rng);
    setUp(filter, kind);
    vx::cDIBSection image, buffer;
    fillPicture(image);
    buffer.Create(kSide, kSide);
    for (auto _ : state) {
        state.PauseTiming();
        fillPicture(image);
        state.ResumeTiming();
        vxtest::ReferenceConvolution(image, buffer, filter);
        benchmark::ClobberMemory();
    }
}

}  // namespace

BENCHMARK_CAPTURE(filterPass, blur_3x3, 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(plainPass, blur_3x3, 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(filterPass, blur_more_5x5, 2)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(plainPass, blur_more_5x5, 2)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(filterPass, custom_9x9, 13)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(plainPass, custom_9x9, 13)->Unit(benchmark::kMillisecond);
