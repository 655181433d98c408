#pragma once
// The row loops of the filter engine (cImageProcessDIB): whole memory rows of a bitmap, byte after
// byte in memory order, sixteen bytes at a time where the machine has 128-bit integer vectors.
// Every loop gives exactly the bytes of the engine's per-pixel arithmetic; the conditions under
// which it may be used (no sum leaving its lanes, a divisor it can divide by exactly) are the
// caller's to check, with the helpers below. Kept inline: each loop runs once a row and its body
// must be compiled into the caller's loop.
#include <algorithm>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#define VX_FILTER_ROWS_SSE2 1
#endif

namespace vx::filterrows {

// ---- Exact division by a whole number.

// floor(s / weight) for every s from 0 to `largest` (at most 65535) as (s * multiplier) >> bits,
// with a 16-bit multiplier, so that eight 16-bit lanes divide at once. With K = bits and
// multiplier M = ceil(2^K / weight), e = M * weight - 2^K lies in 0 .. weight - 1, and for
// s = q * weight + r (0 <= r < weight):
//     s * M / 2^K = q + r / weight + s * e / (weight * 2^K),
// which lies in [q, q + 1) whenever s * e < 2^K, that is whenever largest * e < 2^K. For() takes
// the smallest K from 16 up for which that holds and M fits 16 bits; one always exists for
// largest <= 32767 and weight <= 65535. Weight 1 needs no multiplier (multiplier 0).
struct WeightDivision {
    uint32_t multiplier = 0;
    uint32_t bits = 16;
    bool usable = false;

    static WeightDivision For(uint32_t weight, uint32_t largest) {
        WeightDivision d;
        if (weight == 0 || largest > 65535) return d;
        if (weight == 1) {
            d.usable = true;
            return d;
        }
        for (uint32_t k = 16; k <= 31; ++k) {
            const uint64_t power = uint64_t(1) << k;
            const uint64_t m = (power + weight - 1) / weight;
            if (m > 65535) break;
            const uint64_t e = m * weight - power;
            if (e * largest < power) {
                d.multiplier = static_cast<uint32_t>(m);
                d.bits = k;
                d.usable = true;
                return d;
            }
        }
        return d;
    }
    uint32_t operator()(uint32_t s) const {
        return multiplier ? static_cast<uint32_t>((uint64_t(s) * multiplier) >> bits) : s;
    }
};

// ---- Kernel convolution.

// One cell of a kernel as the row loops take it: its weight, and for the current output row the
// source row it reads, already moved to the cell's column.
struct KernelRows {
    const int16_t* weights;
    const uint8_t* const* rows;  // rows[c][x] is the byte that cell c weighs for output byte x
    int count;
};

// The weighted sum of the cells' bytes for output byte x.
inline int32_t KernelSum(const KernelRows& k, int x) {
    int32_t sum = 0;
    for (int c = 0; c < k.count; ++c) sum += k.weights[c] * k.rows[c][x];
    return sum;
}

// chunk(at) for at = first, first + 16, ... while a whole chunk fits before end, then once more for
// the last bytes as a chunk ending at end, which writes some bytes again: only for passes whose
// output does not overlap what they read, so that a byte written twice is written the same way.
// Needs end - first >= 16.
template <class Chunk>
void EachChunk(int first, int end, Chunk chunk) {
    int at = first;
    for (; at + 16 <= end; at += 16) chunk(at);
    if (at < end) chunk(end - 16);
}

// out[x] = min(floor(max(sum, 0) / weight), 255), sum = the cells' weighted bytes, for x = 0 .. n-1,
// the sums in 16-bit lanes: every partial sum must lie in -32768 .. 32767 and the division must be
// exact up to the largest sum. `out` must not overlap the rows read.
inline void ConvolveRow16(const KernelRows& k, const WeightDivision& divide, uint8_t* out, int n) {
    int x = 0;
#if VX_FILTER_ROWS_SSE2
    if (n >= 16) {
        const __m128i zero = _mm_setzero_si128();
        const __m128i multiplier = _mm_set1_epi16(static_cast<int16_t>(divide.multiplier));
        const __m128i shift = _mm_cvtsi32_si128(static_cast<int>(divide.bits) - 16);
        const auto chunk = [&](int at) {
            __m128i low = zero, high = zero;
            for (int c = 0; c < k.count; ++c) {
                const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(k.rows[c] + at));
                const __m128i l = _mm_unpacklo_epi8(bytes, zero);
                const __m128i h = _mm_unpackhi_epi8(bytes, zero);
                const int16_t w = k.weights[c];
                if (w == 1) {
                    low = _mm_add_epi16(low, l);
                    high = _mm_add_epi16(high, h);
                } else if (w == -1) {
                    low = _mm_sub_epi16(low, l);
                    high = _mm_sub_epi16(high, h);
                } else {
                    const __m128i weight = _mm_set1_epi16(w);
                    low = _mm_add_epi16(low, _mm_mullo_epi16(l, weight));
                    high = _mm_add_epi16(high, _mm_mullo_epi16(h, weight));
                }
            }
            low = _mm_max_epi16(low, zero);
            high = _mm_max_epi16(high, zero);
            if (divide.multiplier) {
                low = _mm_srl_epi16(_mm_mulhi_epu16(low, multiplier), shift);
                high = _mm_srl_epi16(_mm_mulhi_epu16(high, multiplier), shift);
            }
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + at), _mm_packus_epi16(low, high));
        };
        EachChunk(0, n, chunk);
        return;
    }
#endif
    for (; x < n; ++x)
        out[x] = static_cast<uint8_t>(std::min<uint32_t>(divide(static_cast<uint32_t>(std::max(KernelSum(k, x), 0))), 255));
}

// The same with 32-bit sums, for kernels whose sums leave 16 bits: every sum must stay inside 32
// bits, and weight must lie in 1 .. 65535. Each sum is held in 0 .. 255 x weight and divided in
// single precision: both numbers are whole numbers below 2^24, so exact, and the quotient t lies in
// 0 .. 255; the division rounds it by at most 2^-17, while a t that is not whole lies at least
// 1 / weight > 2^-17 below the next whole number, and a whole t comes out exact: truncating the
// rounded quotient gives floor(t).
inline void ConvolveRow32(const KernelRows& k, int32_t weight, uint8_t* out, int n) {
    int x = 0;
    const int32_t cap = 255 * weight;
#if VX_FILTER_ROWS_SSE2
    if (n >= 16) {
        const __m128i zero = _mm_setzero_si128();
        const __m128i capVector = _mm_set1_epi32(cap);
        const __m128 divisor = _mm_set1_ps(static_cast<float>(weight));
        const auto quotient = [&](__m128i s) {
            s = _mm_and_si128(s, _mm_cmpgt_epi32(s, zero));
            const __m128i over = _mm_cmpgt_epi32(s, capVector);
            s = _mm_or_si128(_mm_andnot_si128(over, s), _mm_and_si128(over, capVector));
            return _mm_cvttps_epi32(_mm_div_ps(_mm_cvtepi32_ps(s), divisor));
        };
        const auto chunk = [&](int at) {
            __m128i s0 = zero, s1 = zero, s2 = zero, s3 = zero;
            for (int c = 0; c < k.count; ++c) {
                const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(k.rows[c] + at));
                const __m128i l = _mm_unpacklo_epi8(bytes, zero);
                const __m128i h = _mm_unpackhi_epi8(bytes, zero);
                // Each byte beside a 0 times the weight beside a 0: one product a 32-bit lane.
                const __m128i weight = _mm_set1_epi32(static_cast<uint16_t>(k.weights[c]));
                s0 = _mm_add_epi32(s0, _mm_madd_epi16(_mm_unpacklo_epi16(l, zero), weight));
                s1 = _mm_add_epi32(s1, _mm_madd_epi16(_mm_unpackhi_epi16(l, zero), weight));
                s2 = _mm_add_epi32(s2, _mm_madd_epi16(_mm_unpacklo_epi16(h, zero), weight));
                s3 = _mm_add_epi32(s3, _mm_madd_epi16(_mm_unpackhi_epi16(h, zero), weight));
            }
            const __m128i low = _mm_packs_epi32(quotient(s0), quotient(s1));
            const __m128i high = _mm_packs_epi32(quotient(s2), quotient(s3));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + at), _mm_packus_epi16(low, high));
        };
        EachChunk(0, n, chunk);
        return;
    }
#endif
    for (; x < n; ++x) out[x] = static_cast<uint8_t>(std::clamp(KernelSum(k, x), 0, cap) / weight);
}

// ---- The 3 x 3 minimum and maximum, one channel at a time.

struct Largest {
#if VX_FILTER_ROWS_SSE2
    static __m128i of(__m128i a, __m128i b) { return _mm_max_epu8(a, b); }
#endif
    static uint8_t of(uint8_t a, uint8_t b) { return std::max(a, b); }
};
struct Smallest {
#if VX_FILTER_ROWS_SSE2
    static __m128i of(__m128i a, __m128i b) { return _mm_min_epu8(a, b); }
#endif
    static uint8_t of(uint8_t a, uint8_t b) { return std::min(a, b); }
};

// out[x] for x = 3 .. n - 4: the largest (Largest) or smallest (Smallest) of the nine bytes of rows
// below, here and above at x - 3, x and x + 3. Separable: the three rows first, into `column`
// (n bytes), then the three neighbours along the row; the order of the nine does not change the
// result. `out` must not overlap the rows or `column`.
template <class Pick>
void NeighbourRow(const uint8_t* below, const uint8_t* here, const uint8_t* above, uint8_t* column, uint8_t* out,
                  int n) {
    int x = 0;
#if VX_FILTER_ROWS_SSE2
    const auto load = [](const uint8_t* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); };
    const auto store = [](uint8_t* p, __m128i v) { _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v); };
    if (n >= 16) {
        EachChunk(0, n, [&](int at) {
            store(column + at, Pick::of(Pick::of(load(below + at), load(here + at)), load(above + at)));
        });
    } else
#endif
        for (; x < n; ++x) column[x] = Pick::of(Pick::of(below[x], here[x]), above[x]);
    // Output bytes 3 .. n - 4.
#if VX_FILTER_ROWS_SSE2
    if (n - 6 >= 16) {
        EachChunk(3, n - 3, [&](int at) {
            store(out + at, Pick::of(Pick::of(load(column + at - 3), load(column + at)), load(column + at + 3)));
        });
        return;
    }
#endif
    for (x = 3; x < n - 3; ++x) out[x] = Pick::of(Pick::of(column[x - 3], column[x]), column[x + 3]);
}

// out[x] for x = 3 .. n - 4: the sum of the same nine bytes divided by 9 (`byNine`, exact up to
// 9 x 255), truncated. Separable as NeighbourRow, the three rows summed into `column` first; the
// sums are whole numbers, so their order does not change them.
inline void MeanRow(const uint8_t* below, const uint8_t* here, const uint8_t* above, uint16_t* column, uint8_t* out,
                    int n, const WeightDivision& byNine) {
#if VX_FILTER_ROWS_SSE2
    if (n - 6 >= 16) {
        const __m128i zero = _mm_setzero_si128();
        const auto load = [](const void* p) { return _mm_loadu_si128(static_cast<const __m128i*>(p)); };
        const auto store = [](void* p, __m128i v) { _mm_storeu_si128(static_cast<__m128i*>(p), v); };
        EachChunk(0, n, [&](int at) {
            const __m128i a = load(below + at), b = load(here + at), c = load(above + at);
            store(column + at, _mm_add_epi16(_mm_add_epi16(_mm_unpacklo_epi8(a, zero), _mm_unpacklo_epi8(b, zero)),
                                             _mm_unpacklo_epi8(c, zero)));
            store(column + at + 8, _mm_add_epi16(_mm_add_epi16(_mm_unpackhi_epi8(a, zero), _mm_unpackhi_epi8(b, zero)),
                                                 _mm_unpackhi_epi8(c, zero)));
        });
        const __m128i multiplier = _mm_set1_epi16(static_cast<int16_t>(byNine.multiplier));
        const __m128i shift = _mm_cvtsi32_si128(static_cast<int>(byNine.bits) - 16);
        EachChunk(3, n - 3, [&](int at) {
            __m128i low = _mm_add_epi16(_mm_add_epi16(load(column + at - 3), load(column + at)), load(column + at + 3));
            __m128i high =
                _mm_add_epi16(_mm_add_epi16(load(column + at + 5), load(column + at + 8)), load(column + at + 11));
            low = _mm_srl_epi16(_mm_mulhi_epu16(low, multiplier), shift);
            high = _mm_srl_epi16(_mm_mulhi_epu16(high, multiplier), shift);
            store(out + at, _mm_packus_epi16(low, high));
        });
        return;
    }
#endif
    for (int x = 0; x < n; ++x) column[x] = static_cast<uint16_t>(below[x] + here[x] + above[x]);
    for (int x = 3; x < n - 3; ++x) out[x] = static_cast<uint8_t>(byNine(column[x - 3] + column[x] + column[x + 3]));
}

// ---- Byte maps.

// p[x] = floor(p[x] * amount / 255) in place, for amount 0 .. 255 (the products stay below 2^16).
inline void ScaleRow(uint8_t* p, int n, uint32_t amount, const WeightDivision& by255) {
    int x = 0;
#if VX_FILTER_ROWS_SSE2
    const __m128i zero = _mm_setzero_si128();
    const __m128i factor = _mm_set1_epi16(static_cast<int16_t>(amount));
    const __m128i multiplier = _mm_set1_epi16(static_cast<int16_t>(by255.multiplier));
    const __m128i shift = _mm_cvtsi32_si128(static_cast<int>(by255.bits) - 16);
    for (; x + 16 <= n; x += 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + x));
        __m128i l = _mm_mullo_epi16(_mm_unpacklo_epi8(bytes, zero), factor);
        __m128i h = _mm_mullo_epi16(_mm_unpackhi_epi8(bytes, zero), factor);
        l = _mm_srl_epi16(_mm_mulhi_epu16(l, multiplier), shift);
        h = _mm_srl_epi16(_mm_mulhi_epu16(h, multiplier), shift);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(p + x), _mm_packus_epi16(l, h));
    }
#endif
    for (; x < n; ++x) p[x] = static_cast<uint8_t>(by255(p[x] * amount));
}

// t[x] = the byte of base + fromFactor * f[x] + toFactor * t[x], held in 0..255, in place on t
// (f may be t itself). Every partial sum must lie in -32768 .. 32767.
inline void WeighRows(const uint8_t* f, uint8_t* t, int n, int16_t fromFactor, int16_t toFactor, int16_t base) {
    int x = 0;
#if VX_FILTER_ROWS_SSE2
    const __m128i zero = _mm_setzero_si128();
    const __m128i from = _mm_set1_epi16(fromFactor), to = _mm_set1_epi16(toFactor), offset = _mm_set1_epi16(base);
    for (; x + 16 <= n; x += 16) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(f + x));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(t + x));
        const __m128i l = _mm_add_epi16(_mm_add_epi16(offset, _mm_mullo_epi16(_mm_unpacklo_epi8(a, zero), from)),
                                        _mm_mullo_epi16(_mm_unpacklo_epi8(b, zero), to));
        const __m128i h = _mm_add_epi16(_mm_add_epi16(offset, _mm_mullo_epi16(_mm_unpackhi_epi8(a, zero), from)),
                                        _mm_mullo_epi16(_mm_unpackhi_epi8(b, zero), to));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(t + x), _mm_packus_epi16(l, h));
    }
#endif
    for (; x < n; ++x) t[x] = static_cast<uint8_t>(std::clamp(base + fromFactor * f[x] + toFactor * t[x], 0, 255));
}

// t[x] = 255 - f[x] (f may be t itself).
inline void InvertRow(const uint8_t* f, uint8_t* t, int n) {
    int x = 0;
#if VX_FILTER_ROWS_SSE2
    const __m128i ones = _mm_set1_epi8(-1);
    for (; x + 16 <= n; x += 16)
        _mm_storeu_si128(reinterpret_cast<__m128i*>(t + x),
                         _mm_xor_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(f + x)), ones));
#endif
    for (; x + 8 <= n; x += 8) {
        uint64_t bytes;
        std::memcpy(&bytes, f + x, 8);
        bytes = ~bytes;
        std::memcpy(t + x, &bytes, 8);
    }
    for (; x < n; ++x) t[x] = static_cast<uint8_t>(255 - f[x]);
}

// t[x] = min(f[x] + add, 255), add 0 .. 255.
inline void AddHeldRow(const uint8_t* f, uint8_t* t, int n, uint8_t add) {
    int x = 0;
#if VX_FILTER_ROWS_SSE2
    const __m128i amount = _mm_set1_epi8(static_cast<char>(add));
    for (; x + 16 <= n; x += 16)
        _mm_storeu_si128(reinterpret_cast<__m128i*>(t + x),
                         _mm_adds_epu8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(f + x)), amount));
#endif
    for (; x < n; ++x) t[x] = static_cast<uint8_t>(std::min(f[x] + add, 255));
}

}  // namespace vx::filterrows
