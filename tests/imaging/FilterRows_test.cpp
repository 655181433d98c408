// The filter engine's row loops against the plain arithmetic, over the whole range of what each
// can be given: every sum a kernel can make, every divisor, every byte value.
#include "imaging/FilterRows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include "support/ImageOracle.h"

using namespace vx::filterrows;

namespace {

// The quotient of the column pass: the sum divided by the weight, truncated, held in 0..255.
int plainQuotient(int64_t sum, int64_t weight) { return static_cast<int>(std::clamp<int64_t>(sum / weight, 0, 255)); }

// Rows that give every sum from `lowest` to `highest` once, one output byte a sum, for a kernel of
// the four cells {big, 1, -big, -1}: sum = big a + b - big c - d with bytes a, b, c, d.
struct SumRows {
    std::vector<uint8_t> a, b, c, d;
    std::vector<const uint8_t*> rows;
    std::vector<int16_t> weights;
    std::vector<int64_t> sums;
    SumRows(int big, int64_t lowest, int64_t highest) {
        for (int64_t s = lowest; s <= highest; ++s) {
            const int64_t up = std::max<int64_t>(s, 0), down = std::max<int64_t>(-s, 0);
            const int64_t ua = std::min<int64_t>(up / big, 255), dc = std::min<int64_t>(down / big, 255);
            a.push_back(static_cast<uint8_t>(ua));
            b.push_back(static_cast<uint8_t>(up - big * ua));
            c.push_back(static_cast<uint8_t>(dc));
            d.push_back(static_cast<uint8_t>(down - big * dc));
            sums.push_back(s);
        }
        rows = {a.data(), b.data(), c.data(), d.data()};
        weights = {static_cast<int16_t>(big), 1, static_cast<int16_t>(-big), -1};
    }
    KernelRows kernel() const { return {weights.data(), rows.data(), 4}; }
    int n() const { return static_cast<int>(sums.size()); }
};

}  // namespace

TEST(FilterRows, WeightDivisionIsExactOverItsRange) {
    // Every weight a 16-bit pass can meet divides every sum it can make.
    for (uint32_t w = 1; w <= 65535; ++w) {
        const WeightDivision d = WeightDivision::For(w, 32767);
        ASSERT_TRUE(d.usable) << w;
        if (w <= 1100) {
            for (uint32_t s = 0; s <= 32767; ++s) ASSERT_EQ(d(s), s / w) << s << " / " << w;
        } else {
            // Far weights at the sums where truncation turns: just below and at each multiple.
            for (uint32_t m = w; m <= 32767 + w; m += w)
                for (uint32_t s : {m - 1, m}) {
                    if (s > 32767) continue;
                    ASSERT_EQ(d(s), s / w) << s << " / " << w;
                }
            ASSERT_EQ(d(32767), 32767 / w);
        }
    }
    // The two fixed divisions: by 9 up to 9 x 255 (the mean) and by 255 up to 255 x 255 (fade).
    for (const auto& [w, largest] : {std::pair{9u, 2295u}, std::pair{255u, 65025u}}) {
        const WeightDivision d = WeightDivision::For(w, largest);
        ASSERT_TRUE(d.usable);
        for (uint32_t s = 0; s <= largest; ++s) ASSERT_EQ(d(s), s / w) << s << " / " << w;
    }
    EXPECT_FALSE(WeightDivision::For(0, 10).usable);
    EXPECT_FALSE(WeightDivision::For(3, 70000).usable);
}

TEST(FilterRows, DoubleQuotientIsTheTruncatedQuotient) {
    // The double division and its limits give the truncated integer quotient held in 0..255: every
    // 16-bit sum for weights around the presets and the dialog's range, and 32-bit sums near every
    // turning point for the largest weights.
    for (int32_t w = -999; w <= 999; ++w) {
        if (w == 0) continue;
        for (int32_t s = -32768; s <= 32767; ++s)
            ASSERT_EQ(vxtest::DoubleQuotientByte(s, w), plainQuotient(s, w)) << s << " / " << w;
    }
    for (int32_t w : {1000, 65535, 65536, 1 << 24, INT32_MAX, -INT32_MAX, INT32_MIN})
        for (int64_t q = -2; q <= 258; ++q)
            for (int64_t e = -2; e <= 2; ++e) {
                const int64_t s = q * w + e;
                if (s < INT32_MIN || s > INT32_MAX) continue;
                ASSERT_EQ(vxtest::DoubleQuotientByte(int32_t(s), w), plainQuotient(s, w)) << s << " / " << w;
            }
}

TEST(FilterRows, SixteenBitRowsGiveTheQuotientOfEverySum) {
    // Every sum of a 16-bit pass (-32640 .. 32640 for cells of 127 each way) for each weight.
    const SumRows all(127, -32640, 32640);
    std::vector<uint8_t> out(all.sums.size());
    std::vector<int64_t> weights = {1, 7, 9, 12, 25, 44, 1000, 4095, 32767, 65535};
    for (int64_t w = 2; w <= 300; ++w) weights.push_back(w);
    for (const int64_t w : weights) {
        const WeightDivision d = WeightDivision::For(static_cast<uint32_t>(w), 32640);
        ASSERT_TRUE(d.usable) << w;
        ConvolveRow16(all.kernel(), d, out.data(), all.n());
        for (size_t x = 0; x < out.size(); ++x)
            ASSERT_EQ(out[x], plainQuotient(all.sums[x], w)) << all.sums[x] << " / " << w;
    }
    // Short rows go byte by byte, the same way.
    const SumRows few(127, 3000, 3010);
    std::vector<uint8_t> shortOut(few.sums.size());
    ConvolveRow16(few.kernel(), WeightDivision::For(12, 32640), shortOut.data(), few.n());
    for (size_t x = 0; x < shortOut.size(); ++x) EXPECT_EQ(shortOut[x], plainQuotient(few.sums[x], 12));
}

TEST(FilterRows, ThirtyTwoBitRowsGiveTheQuotientOfEverySum) {
    // Every sum in -65535 .. 65535 for the weights up to 257 (whose quotients reach 255 there).
    const SumRows all(256, -65535, 65535);
    std::vector<uint8_t> out(all.sums.size());
    for (int32_t w = 1; w <= 257; ++w) {
        ConvolveRow32(all.kernel(), w, out.data(), all.n());
        for (size_t x = 0; x < out.size(); ++x)
            ASSERT_EQ(out[x], plainQuotient(all.sums[x], w)) << all.sums[x] << " / " << w;
    }
    // The largest weights at the sums where the quotient turns, up to 255 x 65535: each sum as
    // 32767 (a + b) + 128 c + d.
    for (int32_t w : {258, 999, 4097, 40000, 65535}) {
        std::vector<int64_t> sums;
        for (int64_t q = 0; q <= 256; ++q)
            for (int64_t e : {-1, 0, 1}) sums.push_back(std::clamp<int64_t>(q * w + e, 0, 255LL * 65535));
        std::vector<uint8_t> a, b, c, d;
        for (const int64_t s : sums) {
            const int64_t q = s / 32767, r = s % 32767;
            a.push_back(uint8_t(std::min<int64_t>(q, 255)));
            b.push_back(uint8_t(q - std::min<int64_t>(q, 255)));
            c.push_back(uint8_t(r / 128));
            d.push_back(uint8_t(r % 128));
        }
        const uint8_t* rows[] = {a.data(), b.data(), c.data(), d.data()};
        const int16_t cells[] = {32767, 32767, 128, 1};
        std::vector<uint8_t> result(sums.size());
        ConvolveRow32({cells, rows, 4}, w, result.data(), static_cast<int>(sums.size()));
        for (size_t x = 0; x < sums.size(); ++x)
            ASSERT_EQ(result[x], plainQuotient(sums[x], w)) << sums[x] << " / " << w;
    }
}

TEST(FilterRows, NeighbourRowsTakeTheNineBytes) {
    std::mt19937 rng(5);
    const WeightDivision byNine = WeightDivision::For(9, 9 * 255);
    for (int n = 9; n <= 80; ++n) {
        std::vector<uint8_t> r[3];
        for (auto& row : r) {
            row.resize(static_cast<size_t>(n));
            for (uint8_t& v : row) v = static_cast<uint8_t>(rng() % 256);
        }
        // Extremes too: the mean of nine 255s.
        if (n == 20)
            for (auto& row : r) std::fill(row.begin(), row.end(), 255);
        std::vector<uint8_t> column(static_cast<size_t>(n));
        std::vector<uint16_t> sums(static_cast<size_t>(n));
        std::vector<uint8_t> smallest(static_cast<size_t>(n), 7), largest(static_cast<size_t>(n), 7),
            mean(static_cast<size_t>(n), 7);
        NeighbourRow<Smallest>(r[0].data(), r[1].data(), r[2].data(), column.data(), smallest.data(), n);
        NeighbourRow<Largest>(r[0].data(), r[1].data(), r[2].data(), column.data(), largest.data(), n);
        MeanRow(r[0].data(), r[1].data(), r[2].data(), sums.data(), mean.data(), n, byNine);
        for (int x = 0; x < n; ++x) {
            if (x < 3 || x > n - 4) {
                EXPECT_EQ(smallest[x], 7) << "outside the pass";
                EXPECT_EQ(largest[x], 7);
                EXPECT_EQ(mean[x], 7);
                continue;
            }
            int lo = 255, hi = 0, sum = 0;
            for (const auto& row : r)
                for (int i : {-3, 0, 3}) {
                    lo = std::min<int>(lo, row[x + i]);
                    hi = std::max<int>(hi, row[x + i]);
                    sum += row[x + i];
                }
            ASSERT_EQ(smallest[x], lo) << n << " " << x;
            ASSERT_EQ(largest[x], hi) << n << " " << x;
            ASSERT_EQ(mean[x], sum / 9) << n << " " << x;
        }
    }
}

TEST(FilterRows, ByteMapsOfEveryByte) {
    std::vector<uint8_t> every(256), row;
    for (int v = 0; v < 256; ++v) every[v] = static_cast<uint8_t>(v);
    // fade: every byte by every amount.
    const WeightDivision by255 = WeightDivision::For(255, 255 * 255);
    for (uint32_t amount = 0; amount <= 255; ++amount) {
        row = every;
        ScaleRow(row.data(), 256, amount, by255);
        for (int v = 0; v < 256; ++v) ASSERT_EQ(row[v], v * amount / 255) << v << " x " << amount;
    }
    // AddImages rows: every pair of bytes (f, t) for the factors and offsets the filters use and a
    // few others; the negative and the held sum.
    std::vector<uint8_t> f, t;
    for (int a = 0; a < 256; ++a)
        for (int b = 0; b < 256; ++b) {
            f.push_back(static_cast<uint8_t>(a));
            t.push_back(static_cast<uint8_t>(b));
        }
    struct Factors {
        int16_t from, to, base;
    };
    for (const Factors& k : {Factors{-1, 2, 0}, Factors{1, 0, 127}, Factors{-1, 0, 255}, Factors{3, -2, 100},
                             Factors{-64, 63, 100}, Factors{0, 1, -300}}) {
        std::vector<uint8_t> out = t;
        WeighRows(f.data(), out.data(), static_cast<int>(f.size()), k.from, k.to, k.base);
        for (size_t x = 0; x < f.size(); ++x)
            ASSERT_EQ(out[x], std::clamp(k.base + k.from * f[x] + k.to * t[x], 0, 255))
                << k.from << " " << k.to << " " << k.base << " at " << x;
    }
    std::vector<uint8_t> out(every.size());
    InvertRow(every.data(), out.data(), 256);
    for (int v = 0; v < 256; ++v) EXPECT_EQ(out[v], 255 - v);
    for (int add : {0, 1, 127, 255}) {
        AddHeldRow(every.data(), out.data(), 256, static_cast<uint8_t>(add));
        for (int v = 0; v < 256; ++v) ASSERT_EQ(out[v], std::min(v + add, 255)) << v << " + " << add;
    }
}
