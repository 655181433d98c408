// The image editor's filters and colour operations (the kernel filters of the Filter menu, a custom
// 5 x 5, an edge kernel, maximum, minimum and mean, and invert, gray, lighten, darken and
// colourise), each beside a plain row-major loop over the same bytes written here and built with
// the compiler's loop vectorizer on: integer row sums and a quotient table for the kernels, nine
// reads a byte for the neighbourhoods, the colour arithmetic pixel after pixel (the tests' plain
// colour-space arithmetic). Each case first checks that both give the same picture, then times them in
// interleaved repetitions (VX_BENCH_REPS, 7 by default), alternating which goes first; "ours_ms" and
// "plain_ms" are the medians and "ratio" is ours over plain. At 965 x 637 and 2,050 x 2,050, on a
// noise picture and on a smooth one.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "SideBySide.h"
#include "core/Random.h"
#include "imaging/cDIBSection.h"
#include "imaging/cImageProcessDIB.h"
#include "support/ImageOracle.h"

namespace {

using vx::cDIBSection;
using vx::cImageProcessDIB;

// ---- Pictures

void noisePicture(cDIBSection& dib, int w, int h) {
    dib.Create(w, h);
    vx::Random rng;
    // A fixed seed gives the same bytes in each run, so timings from separate runs compare the
    // same picture.
    rng.seed(7);
    const vx::DibBits bits = dib.DIBSectionBitsPtr();
    for (int y = 0; y < h; ++y) {
        const vx::ByteRow row = bits.row(y);
        // Fills the 3 * w colour bytes of the row; the loop stops before whatever padding follows
        // them.
        for (int c = 0; c < 3 * w; ++c) row[c] = static_cast<uint8_t>(rng.next() * 256);
    }
}

// Soft gradients and waves: long runs of nearby colours, as in a photograph's sky.
void smoothPicture(cDIBSection& dib, int w, int h) {
    dib.Create(w, h);
    const vx::DibBits bits = dib.DIBSectionBitsPtr();
    for (int y = 0; y < h; ++y) {
        const vx::ByteRow row = bits.row(y);
        for (int x = 0; x < w; ++x) {
            // The casts need values a byte can hold, and each formula keeps to them: the sine runs
            // from 28 to 228, the next stays below 255 as y < h, and the last runs from 40 to
            // below 220.
            row[3 * x] = static_cast<uint8_t>(128 + 100 * std::sin(x / 90.0 + y / 170.0));
            row[3 * x + 1] = static_cast<uint8_t>(255.0 * y / h);
            row[3 * x + 2] = static_cast<uint8_t>(40 + 180.0 * (x + y) / (w + h));
        }
    }
}

// Puts a working bitmap back to the original before a run, since the operations change their
// picture in place.
void copyBitmap(cDIBSection& from, cDIBSection& to) { to.LoadPictureBlt(from.hDC()); }

bool sameMemory(const cDIBSection& a, const cDIBSection& b) {
    const vx::ConstDibBits x = a.DIBSectionBitsPtr(), y = b.DIBSectionBitsPtr();
    if (x.rows() != y.rows() || x.columns() != y.columns()) return false;
    // Rows are compared one at a time over columns() bytes, so the result does not hang on how the
    // rows are spaced in memory.
    for (int r = 0; r < x.rows(); ++r)
        if (std::memcmp(x.row(r).data(), y.row(r).data(), static_cast<size_t>(x.columns())) != 0) return false;
    return true;
}

// ---- The plain forms, with the compiler's loop vectorizer on as at -O3: as fast as plain code gets.

#pragma GCC push_options
#pragma GCC optimize("O3")

struct Grid {
    // Points into the bitmap's own memory and owns nothing, so a Grid must not outlive the bitmap
    // or a new Create on it. Row y is found by adding y strides to the first byte of row 0, with
    // no range check.
    uint8_t* base;
    size_t stride;
    int width, height;
    explicit Grid(cDIBSection& dib)
        : base(&dib.DIBSectionBitsPtr()(0, 0)),
          stride(static_cast<size_t>(dib.BytesPerScanLine())),
          width(dib.Width()),
          height(dib.Height()) {}
    uint8_t* row(int y) const { return base + stride * static_cast<size_t>(y); }
};

// Copies the whole block in one go, row padding included, with the size taken from `from` alone.
// Both bitmaps must therefore have the same width and height, as runCase creates them.
void plainCopy(cDIBSection& from, cDIBSection& to) {
    const Grid f(from), t(to);
    std::memcpy(t.base, f.base, f.stride * static_cast<size_t>(f.height));
}

struct PlainKernel {
    int side = 3;
    std::vector<int> cells;  // K(i, j) at (i + h) * side + (j + h), as the engine keeps it
    // The divisor of each sum; plainConvolve divides by it, so it must not be 0.
    int weight = 1;
};

// Reads the kernel out of an engine that is already set up, so that both forms work with the same
// numbers. The outer loop over i and the inner one over j push the cells in just the order that
// the index (i + h) * side + (j + h) expects.
PlainKernel kernelOf(const cImageProcessDIB& f) {
    PlainKernel k;
    k.side = f.FilterArraySize();
    const int h = k.side / 2;
    for (int i = -h; i <= h; ++i)
        for (int j = -h; j <= h; ++j) k.cells.push_back(f.FilterValue(i, j));
    k.weight = f.FilterWeight();
    return k;
}

// The interior of `out` convolved from `in`, row after row: each kernel cell adds its weighted row
// to a row of integer sums, and a table made for the kernel gives each sum's quotient, held in
// 0..255.
void plainConvolve(const PlainKernel& k, cDIBSection& in, cDIBSection& out) {
    const Grid src(in), dst(out);
    const int h = k.side / 2;
    // The least and greatest sum the kernel can give: negative cells count at byte 255 for the
    // one, positive cells for the other. The edge kernel, with eight cells of -1 and one of 8,
    // gives -2040 and 2040, so a table of 4081 entries.
    int lowest = 0, highest = 0;
    for (const int c : k.cells) (c < 0 ? lowest : highest) += 255 * c;
    std::vector<uint8_t> quotient(static_cast<size_t>(highest - lowest + 1));
    // The division truncates towards zero before the clamp. With weight 30 a sum of 100 gives 3,
    // and -45 gives -1, which is held at 0. The table is rebuilt on each call, so its cost is part
    // of the plain form's time.
    for (int s = lowest; s <= highest; ++s)
        quotient[static_cast<size_t>(s - lowest)] = static_cast<uint8_t>(std::clamp(s / k.weight, 0, 255));
    // Bytes in the interior of one row. It is zero or negative when the picture is no wider than 2
    // * h; the vector size is then held at 0 and the loops over x do nothing.
    const int n = 3 * (src.width - 2 * h);
    std::vector<int> sums(static_cast<size_t>(std::max(n, 0)));
    // The outer h rows and h pixels at each side are not written, so `out` keeps what the caller
    // put there.
    for (int y = h; y < src.height - h; ++y) {
        // Starting at -lowest instead of 0 turns the finished sum straight into a table index that
        // cannot be negative. For the edge kernel each sum starts at 2040; over a flat area the
        // cells cancel, the index stays 2040, and that entry is the quotient of 0.
        std::fill(sums.begin(), sums.end(), -lowest);
        for (int j = -h; j <= h; ++j)
            for (int i = -h; i <= h; ++i) {
                // The first index of the kernel is the offset across and the second the offset
                // down. Swapping them would go unnoticed with a symmetric kernel but not with
                // custom_7x7_large.
                const int c = k.cells[(i + h) * k.side + (j + h)];
                // Element 0 of `sums` belongs to pixel h, so its neighbour at offset i starts at
                // pixel h + i; for i = -h that is the first pixel of the row.
                const uint8_t* r = src.row(y + j) + 3 * (h + i);
                for (int x = 0; x < n; ++x) sums[x] += c * r[x];
            }
        uint8_t* o = dst.row(y) + 3 * h;
        for (int x = 0; x < n; ++x) o[x] = quotient[static_cast<size_t>(sums[x])];
    }
}

// The first copy gives the buffer the picture's border, which the convolution leaves alone, so
// copying everything back keeps the border unchanged. Convolving into a second bitmap keeps
// already filtered bytes from being read as neighbours.
void plainKernelFilter(const PlainKernel& k, cDIBSection& image, cDIBSection& buffer) {
    plainCopy(image, buffer);
    plainConvolve(k, image, buffer);
    plainCopy(buffer, image);
}

// The convolution into the buffer, then each byte of the picture made from itself and the buffer's
// byte: unsharpen (twice the picture less its blur) and emboss (the convolution plus 127).
template <class Combine>
void plainConvolveAndCombine(const PlainKernel& k, cDIBSection& image, cDIBSection& buffer, Combine combine) {
    // The loop below combines border bytes too, and there the buffer holds the picture's own byte,
    // because of this copy. Unsharpen therefore leaves the border as it was (2p - p), while emboss
    // raises it by 127.
    plainCopy(image, buffer);
    plainConvolve(k, image, buffer);
    const Grid img(image), conv(buffer);
    for (int y = 0; y < img.height; ++y) {
        uint8_t* p = img.row(y);
        const uint8_t* q = conv.row(y);
        for (int b = 0; b < 3 * img.width; ++b) p[b] = combine(p[b], q[b]);
    }
}

// A byte of 200 with a blur of 180 becomes 220; 250 with 200 gives 300, held at 255; 20 with 60
// gives -20, held at 0.
void plainUnsharpen(const PlainKernel& blur, cDIBSection& image, cDIBSection& buffer) {
    plainConvolveAndCombine(blur, image, buffer,
                            [](int p, int q) { return static_cast<uint8_t>(std::clamp(2 * p - q, 0, 255)); });
}

// The picture's own byte is ignored. The buffer's byte is never negative, so only the upper end
// needs holding: 200 + 127 becomes 255.
void plainEmboss(const PlainKernel& k, cDIBSection& image, cDIBSection& buffer) {
    plainConvolveAndCombine(k, image, buffer, [](int, int q) { return static_cast<uint8_t>(std::min(q + 127, 255)); });
}

enum class Neighbourhood { Mean, Minimum, Maximum };

// The kind is a template argument, so the choice inside the innermost loop is settled at compile
// time and costs nothing per byte.
template <Neighbourhood kind>
void plainNeighbourhood(cDIBSection& image, cDIBSection& buffer) {
    plainCopy(image, buffer);
    const Grid src(image), dst(buffer);
    for (int y = 1; y < src.height - 1; ++y) {
        uint8_t* o = dst.row(y);
        // b counts bytes, not pixels: it leaves out one pixel at each side, and the steps of 3
        // below stay within the same colour channel.
        for (int b = 3; b < 3 * (src.width - 1); ++b) {
            // The start value must not affect the result: 255 for a minimum, 0 for a maximum or a
            // sum.
            int acc = kind == Neighbourhood::Minimum ? 255 : 0;
            for (int j = -1; j <= 1; ++j) {
                const uint8_t* r = src.row(y + j) + b;
                for (int i = -3; i <= 3; i += 3) {
                    if constexpr (kind == Neighbourhood::Mean)
                        acc += r[i];
                    else if constexpr (kind == Neighbourhood::Minimum)
                        acc = std::min<int>(acc, r[i]);
                    else
                        acc = std::max<int>(acc, r[i]);
                }
            }
            // The mean drops its remainder: a sum of 100 gives 11.
            o[b] = static_cast<uint8_t>(kind == Neighbourhood::Mean ? acc / 9 : acc);
        }
    }
    plainCopy(buffer, image);
}

// Invert as the editor runs it: the negative into the second bitmap, then copied back.
void plainInvert(cDIBSection& image, cDIBSection& buffer) {
    const Grid src(image), dst(buffer);
    for (int y = 0; y < src.height; ++y) {
        const uint8_t* p = src.row(y);
        uint8_t* q = dst.row(y);
        for (int b = 0; b < 3 * src.width; ++b) q[b] = static_cast<uint8_t>(255 - p[b]);
    }
    plainCopy(buffer, image);
}

// Gray with the editor's start-up value range (0..256, offset 0).
void plainGray(cDIBSection& image) {
    const Grid img(image);
    const int low = 0, high = 256, offset = 0;
    for (int y = 0; y < img.height; ++y) {
        uint8_t* p = img.row(y);
        for (int x = 0; x < img.width; ++x, p += 3) {
            // Adding 1 before dividing by 3 rounds to the nearest value: a sum of 61 gives 20 and
            // a sum of 62 gives 21.
            const int v = std::clamp((p[0] + p[1] + p[2] + 1) / 3 + offset, 0, 255);
            // v has been clamped to 0..255, so with this range the test holds for each pixel.
            if (low <= v && v <= high) p[0] = p[1] = p[2] = static_cast<uint8_t>(v);
        }
    }
}

// Darken: every byte times 240 / 255.
void plainDarken(cDIBSection& image) {
    const Grid img(image);
    for (int y = 0; y < img.height; ++y) {
        uint8_t* p = img.row(y);
        // The product is made in int, so it cannot overflow a byte, and the division truncates:
        // 100 becomes 94 and 255 becomes 240.
        for (int b = 0; b < 3 * img.width; ++b) p[b] = static_cast<uint8_t>(p[b] * 240 / 255);
    }
}

// Each pixel through the colour space: its hue, saturation and lightness changed by `change`.
template <class Change>
void plainRecolour(cDIBSection& image, Change change) {
    const Grid img(image);
    for (int y = 0; y < img.height; ++y) {
        uint8_t* p = img.row(y);
        for (int x = 0; x < img.width; ++x, p += 3) {
            // The bytes lie blue, green, red in memory, so they are handed over in reverse as red,
            // green, blue.
            vxtest::ReferenceHls c = vxtest::ReferenceRgbToHls(p[2], p[1], p[0]);
            change(c);
            vxtest::ReferenceHlsToBytes(c, p);
        }
    }
}

void plainLighten(cDIBSection& image, int amount) {
    plainRecolour(image, [amount](vxtest::ReferenceHls& c) {
        // An amount of 20 multiplies the lightness by 1.2: 0.5 becomes 0.6, and 0.9 would become
        // 1.08 and is held at 1.
        c.l = std::min(static_cast<float>((amount / 100.0 + 1.0) * c.l), 1.0f);
    });
}

void plainColourise(cDIBSection& image, float hue) {
    plainRecolour(image, [hue](vxtest::ReferenceHls& c) { c.h = hue; });
}

#pragma GCC pop_options

// ---- The cases

struct Operation {
    std::string name;
    // Sets the engine up once; the kernel of the plain form is read from it afterwards.
    std::function<void(cImageProcessDIB&)> setUp;
    // Must leave its result in the first bitmap; the second is scratch space, and runCase compares
    // only the first.
    std::function<void(cImageProcessDIB&, cDIBSection&, cDIBSection&)> ours;
    std::function<void(const PlainKernel&, cDIBSection&, cDIBSection&)> plain;
};

void setType(cImageProcessDIB& f, int type) { f.setFilterType(type); }

// `rows` must be square with an odd side, so that i and j run evenly from -h to h about the centre
// cell. The first index of `rows` is the engine's i.
void setCustom(cImageProcessDIB& f, const std::vector<std::vector<int>>& rows, int weight) {
    const int side = static_cast<int>(rows.size()), h = side / 2;
    f.setFilterType(vx::FilterCustom);
    f.setFilterArraySize(side);
    for (int i = -h; i <= h; ++i)
        for (int j = -h; j <= h; ++j) f.setFilterValue(i, j, rows[i + h][j + h]);
    f.setFilterWeight(weight);
}

Operation kernelFilter(const std::string& name, std::function<void(cImageProcessDIB&)> setUp) {
    return {name, std::move(setUp),
            [](cImageProcessDIB& f, cDIBSection& image, cDIBSection& buffer) { f.ProcessImage(image, buffer); },
            plainKernelFilter};
}

// `type` picks the engine's filter and `kind` the plain loop; nothing ties them together but the
// check in runCase. FilterMedian is paired with the mean.
template <Neighbourhood kind>
Operation neighbourhood(const std::string& name, int type) {
    return {name, [type](cImageProcessDIB& f) { setType(f, type); },
            [](cImageProcessDIB& f, cDIBSection& image, cDIBSection& buffer) { f.ProcessImage(image, buffer); },
            [](const PlainKernel&, cDIBSection& image, cDIBSection& buffer) {
                plainNeighbourhood<kind>(image, buffer);
            }};
}

// These operations need no set-up and no kernel, so the plain form is wrapped to drop the kernel
// argument.
Operation colourOperation(const std::string& name,
                          std::function<void(cImageProcessDIB&, cDIBSection&, cDIBSection&)> ours,
                          std::function<void(cDIBSection&, cDIBSection&)> plain) {
    return {name, [](cImageProcessDIB&) {}, std::move(ours),
            [plain](const PlainKernel&, cDIBSection& image, cDIBSection& buffer) { plain(image, buffer); }};
}

// The lambdas take the hue by value, as they are called long after this function has returned.
// With blue the largest, the hue is 4 + (10 - 20) / (30 - 10) = 3.5.
std::vector<Operation> operations() {
    // The hue of red 10, green 20, blue 30: 3.5.
    const float hue = 3.5f;
    return {
        kernelFilter("blur", [](cImageProcessDIB& f) { setType(f, vx::FilterBlur); }),
        kernelFilter("blur_more", [](cImageProcessDIB& f) { setType(f, vx::FilterBlurMore); }),
        kernelFilter("soften", [](cImageProcessDIB& f) { setType(f, vx::FilterSoften); }),
        kernelFilter("soften_more", [](cImageProcessDIB& f) { setType(f, vx::FilterSoftenMore); }),
        kernelFilter("sharpen", [](cImageProcessDIB& f) { setType(f, vx::FilterSharpen); }),
        kernelFilter("sharpen_more", [](cImageProcessDIB& f) { setType(f, vx::FilterSharpenMore); }),
        {"unsharpen", [](cImageProcessDIB& f) { setType(f, vx::FilterBlur); },
         [](cImageProcessDIB& f, cDIBSection& image, cDIBSection& buffer) {
             // The set-up chose blur so that runCase could read the blur kernel for the plain
             // form; the type changes only here, after that reading.
             f.setFilterType(vx::FilterUnsharpen);
             f.ProcessImage(image, buffer);
         },
         plainUnsharpen},
        {"emboss", [](cImageProcessDIB& f) { setType(f, vx::FilterEmboss); },
         [](cImageProcessDIB& f, cDIBSection& image, cDIBSection& buffer) { f.ProcessImage(image, buffer); },
         plainEmboss},
        kernelFilter("edge_3x3",
                     [](cImageProcessDIB& f) { setCustom(f, {{-1, -1, -1}, {-1, 8, -1}, {-1, -1, -1}}, 1); }),
        kernelFilter("custom_5x5", [](cImageProcessDIB& f) {
            // The cells add up to 33 against a weight of 30, so a flat area of 100 becomes 110.
            setCustom(f,
                      {{0, 1, 2, 1, 0}, {1, -2, 4, -2, 1}, {2, 4, 9, 4, 2}, {1, -2, 4, -2, 1}, {0, 1, 2, 1, 0}},
                      30);
        }),
        kernelFilter("custom_7x7_large", [](cImageProcessDIB& f) {
            // With draws from 0 up to but not including 1, the cells run from -20 to 100. The
            // fixed seed makes the same kernel each time.
            std::vector<std::vector<int>> rows(7, std::vector<int>(7));
            vx::Random cells;
            cells.seed(3);
            for (auto& row : rows)
                for (int& v : row) v = static_cast<int>(cells.next() * 121) - 20;
            setCustom(f, rows, 700);
        }),
        neighbourhood<Neighbourhood::Mean>("median", vx::FilterMedian),
        neighbourhood<Neighbourhood::Minimum>("minimum", vx::FilterMinimum),
        neighbourhood<Neighbourhood::Maximum>("maximum", vx::FilterMaximum),
        colourOperation(
            "invert",
            [](cImageProcessDIB& f, cDIBSection& image, cDIBSection& buffer) {
                f.AddImages(image, buffer, -1, -255, -255, -255, 0, 0, 0, 0);
                // Paints the negative back over the picture, the bitmap that runCase compares.
                buffer.PaintPicture(image.hDC(), 0, 0, -1, -1, 0, 0, vx::SRCCOPY);
            },
            plainInvert),
        colourOperation(
            "gray", [](cImageProcessDIB& f, cDIBSection& image, cDIBSection&) { f.GrayScale(image); },
            [](cDIBSection& image, cDIBSection&) { plainGray(image); }),
        colourOperation(
            "lighten", [](cImageProcessDIB& f, cDIBSection& image, cDIBSection&) { f.Lighten(image, 20); },
            [](cDIBSection& image, cDIBSection&) { plainLighten(image, 20); }),
        colourOperation(
            "darken", [](cImageProcessDIB& f, cDIBSection& image, cDIBSection&) { f.fade(image, 240); },
            [](cDIBSection& image, cDIBSection&) { plainDarken(image); }),
        colourOperation(
            "colourise",
            [hue](cImageProcessDIB& f, cDIBSection& image, cDIBSection&) { f.Colourise(image, hue, 0.5f); },
            [hue](cDIBSection& image, cDIBSection&) { plainColourise(image, hue); }),
    };
}

int repetitions() {
    const char* text = std::getenv("VX_BENCH_REPS");
    // Text that is not a number reads as 0, and the line below raises that, like a negative count,
    // to 1.
    const int n = text ? std::atoi(text) : 7;
    return std::max(n, 1);
}


void runCase(benchmark::State& state, const Operation& op, int width, int height, bool smooth) {
    vx::Random rng;
    cImageProcessDIB engine(rng);
    op.setUp(engine);
    // Must come after setUp and before the first run, since a run may change the engine's filter
    // type. An engine with no kernel gives an empty one.
    const PlainKernel kernel = engine.FilterArraySize() ? kernelOf(engine) : PlainKernel{};
    cDIBSection original, image, buffer, plainImage, plainBuffer;
    if (smooth)
        smoothPicture(original, width, height);
    else
        noisePicture(original, width, height);
    // All four get the size of the original, which the block copies of the plain forms rely on.
    for (cDIBSection* d : {&image, &buffer, &plainImage, &plainBuffer}) d->Create(width, height);

    // The copy stays outside the timed call, so only the operation itself is measured.
    const auto runOurs = [&] {
        copyBitmap(original, image);
        return vxbench::Milliseconds([&] { op.ours(engine, image, buffer); });
    };
    const auto runPlain = [&] {
        copyBitmap(original, plainImage);
        return vxbench::Milliseconds([&] { op.plain(kernel, plainImage, plainBuffer); });
    };
    // These first runs supply the pictures to compare; their times are dropped, so first-use costs
    // stay out of the medians.
    runOurs();
    runPlain();
    if (!sameMemory(image, plainImage)) {
        state.SkipWithError("the program and the plain form differ");
        for (auto _ : state) {
        }
        return;
    }
    std::vector<double> ours, plain, ratios;
    for (auto _ : state) {
        for (int r = 0; r < repetitions(); ++r) {
            double o, p;
            // Even rounds start with the plain form and odd ones with ours, so neither side always
            // gains from running second.
            if (r % 2) {
                o = runOurs();
                p = runPlain();
            } else {
                p = runPlain();
                o = runOurs();
            }
            ours.push_back(o);
            plain.push_back(p);
            // The two times of a pair are taken one after the other, so a slow spell that covers
            // both largely cancels out in their quotient.
            ratios.push_back(o / p);
        }
        // The library reports this as the case's time: the median of our form, turned from
        // milliseconds into seconds.
        state.SetIterationTime(vxbench::Median(ours) / 1000);
    }
    state.counters["ours_ms"] = vxbench::Median(ours);
    state.counters["plain_ms"] = vxbench::Median(plain);
    state.counters["ratio"] = vxbench::Median(ours) / vxbench::Median(plain);
    // The median of the pairs' quotients, which can differ from the quotient of the medians. Ours
    // 10, 12, 20 and plain 5, 10, 8 give a "ratio" of 12 / 8 = 1.5, but a "pair_ratio" of 2, the
    // middle of 2, 1.2 and 2.5.
    state.counters["pair_ratio"] = vxbench::Median(ratios);
}

// Registers the cases while the program's static objects are being set up, before main runs them.
// The value itself only serves to make the lambda run.
const bool registered = [] {
    struct Size {
        int width, height;
    };
    for (const Operation& op : operations())
        for (const Size size : {Size{965, 637}, Size{2050, 2050}})
            for (const bool smooth : {false, true}) {
                // Gives names such as "Filters/blur/965x637/noise", which a benchmark filter can
                // select by any part.
                const std::string name = "Filters/" + op.name + "/" + std::to_string(size.width) + "x" +
                                         std::to_string(size.height) + (smooth ? "/smooth" : "/noise");
                // The operation is captured by copy because the list it comes from is gone when
                // the benchmarks run.
                benchmark::RegisterBenchmark(name.c_str(), [op, size, smooth](benchmark::State& state) {
                    runCase(state, op, size.width, size.height, smooth);
                })
                    ->Iterations(1)
                    ->UseManualTime()
                    ->Unit(benchmark::kMillisecond);
            }
    return true;
}();

}  // namespace
