#include "imaging/cImageProcessDIB.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "core/Clock.h"
#include "core/Errors.h"
#include "core/Random.h"
#include "imaging/FilterRows.h"
#include "imaging/cDIBSection.h"
#include "imaging/mHLSRGB.h"

namespace vx {

namespace {

constexpr int64_t kLongMin = std::numeric_limits<int32_t>::min();
constexpr int64_t kLongMax = std::numeric_limits<int32_t>::max();

// A 32-bit intermediate worked out in 64 bits: beyond the 32-bit range it is the overflow failure.
inline int64_t checkedLong(int64_t v) {
    if (v < kLongMin || v > kLongMax) failOverflow();
    return v;
}

inline uint8_t toByte(int64_t v) { return static_cast<uint8_t>(std::clamp<int64_t>(v, 0, 255)); }

// A value stored into a pixel byte: outside 0..255 it is the overflow failure.
inline uint8_t storedByte(int32_t v) {
    if (v < 0 || v > 255) failOverflow("a colour value outside 0..255");
    return static_cast<uint8_t>(v);
}


// The rows of a bitmap, each taken once through its checked row view.
template <class Bits>
auto rowTable(const Bits& bits) {
    std::vector<decltype(bits.row(0).data())> rows(static_cast<size_t>(bits.rows()));
    for (int y = 0; y < bits.rows(); ++y) rows[static_cast<size_t>(y)] = bits.row(y).data();
    return rows;
}

// The last byte column a pass over the whole width visits: (W - 1) x 3.
inline int32_t lastByteColumn(const cDIBSection& dib) { return (dib.Width() - 1) * 3; }

// Copies a over b at b's full size (b's LoadPictureBlt from a's device context, plain copy).
void copyInto(cDIBSection& a, cDIBSection& b) { b.LoadPictureBlt(a.hDC(), 0, 0, -1, -1, SRCCOPY); }

// The pixel (b, y) of the source of a two-image pass, checked: a smaller source is the index
// failure when the pass reaches its missing pixels.
inline const uint8_t* fromPixel(const ConstDibBits& from, int b, int y) {
    if (b + 2 >= from.columns()) failRange("outside the bitmap");
    return from.row(y).data() + b;
}

}  // namespace

cImageProcessDIB::cImageProcessDIB(Random& rng) : cImageProcessDIB(rng, SystemClock()) {}

cImageProcessDIB::cImageProcessDIB(Random& rng, Clock& clock) : rng_(rng), clock_(clock) {}

// ---- Events and the value range.

void cImageProcessDIB::initProgress(int32_t lMax) const {
    if (events_) events_->InitProgress(lMax);
}
void cImageProcessDIB::progress(int32_t lPosition) const {
    if (events_) events_->Progress(lPosition);
}
void cImageProcessDIB::complete(int64_t start) const {
    if (events_) events_->Complete(ElapsedMilliseconds(clock_, start));
}

ValueRangeSettings cImageProcessDIB::valueRange() const {
    return valueRange_ ? valueRange_() : ValueRangeSettings{};
}

// ---- The filter state.

void cImageProcessDIB::setFilterType(int32_t eType) {
    if (eType < 1 || eType > 13) fail(ErrFilterInvalid, "Invalid filter types.", ImageProcessErrorSource);
    type_ = eType;
    if (eType != FilterCustom) BuildPresetKernel();
}

void cImageProcessDIB::setFilterArraySize(int32_t lSize) {
    if (lSize % 2 == 0) fail(ErrFilterSizeEven, "Size must be an odd number", ImageProcessErrorSource);
    if (lSize < 3 || lSize > 9)
        fail(ErrFilterInvalid, "Invalid size.  Size should be an odd number from 3 to 9",
             ImageProcessErrorSource);
    size_ = lSize;
    half_ = lSize / 2;
    kernel_.assign(static_cast<size_t>(lSize * lSize), 0);
}

int32_t cImageProcessDIB::FilterValue(int32_t iX, int32_t iY) const {
    if (kernel_.empty() || iX < -half_ || iX > half_ || iY < -half_ || iY > half_)
        failRange("outside the filter kernel");
    return kernel_[static_cast<size_t>((iX + half_) * size_ + (iY + half_))];
}

void cImageProcessDIB::setFilterValue(int32_t iX, int32_t iY, int32_t lValue) {
    if (kernel_.empty() || iX < -half_ || iX > half_ || iY < -half_ || iY > half_)
        failRange("outside the filter kernel");
    kernel_[static_cast<size_t>((iX + half_) * size_ + (iY + half_))] = lValue;
}

void cImageProcessDIB::ClampToRange(int32_t& lValue, int32_t lLow, int32_t lHigh) {
    if (lValue < lLow)
        lValue = lLow;
    else if (lValue > lHigh)
        lValue = lHigh;
}

void cImageProcessDIB::BuildPresetKernel() {
    weight_ = 0;
    auto fill = [&](int32_t side, auto cellValue) {
        setFilterArraySize(side);
        for (int32_t i = -half_; i <= half_; ++i)
            for (int32_t j = -half_; j <= half_; ++j) {
                const int32_t v = cellValue(i, j);
                setFilterValue(i, j, v);
                weight_ += v;
            }
    };
    switch (type_) {
        case FilterBlur:
        case FilterBlurMore:
            fill(type_ == FilterBlur ? 3 : 5, [](int32_t, int32_t) { return 1; });
            break;
        case FilterSoften:
        case FilterSoftenMore: {
            const int32_t side = type_ == FilterSoften ? 3 : 5;
            const auto centre = static_cast<int32_t>(std::nearbyint(side * side / 2.0));
            fill(side, [&](int32_t i, int32_t j) {
                const int32_t ring = std::max(std::abs(i), std::abs(j));
                return ring == 0 ? centre : half_ - ring + 1;
            });
            break;
        }
        case FilterSharpen:
            fill(3, [](int32_t i, int32_t j) { return i == 0 && j == 0 ? 15 : -1; });
            break;
        case FilterSharpenMore:
            fill(3, [](int32_t i, int32_t j) {
                if (i == 0 && j == 0) return 5;
                return i == 0 || j == 0 ? -1 : 0;
            });
            break;
        case FilterEmboss:
            setFilterArraySize(3);
            setFilterValue(-1, -1, -1);
            setFilterValue(1, 1, 1);
            weight_ = 1;
            break;
        default:  // 7 and 9 to 12 keep the side and the cells
            break;
    }
}

// ---- The kernel filters.
//
// The passes work row by row in memory order, sixteen bytes at a time (imaging/FilterRows.h),
// wherever nothing can fail part-way: a kernel whose sums stay inside 32 bits, a weight that is not
// 0, a second bitmap as high as the picture and at least as wide. Their bytes are those of the column-by-column
// pass of the class (integer sums, the quotient truncated towards zero and held in 0..255), and the
// progress events are raised as that pass raises them, once the rows are done. Whatever can fail
// part-way runs the column-by-column pass itself, so that it fails at the same pixel with the same
// events and the same bytes written.

namespace {

// One convolution pass from a picture into a buffer: the row tables and the kernel.
struct ConvolutionPass {
    std::vector<const uint8_t*> src;
    DibBits out;
    std::vector<uint8_t*> dst;
    const int32_t* kernel;  // K(i, j) at (i + h) * side + (j + h)
    int32_t h, side, firstRow, lastRow, weight;

    void write(int32_t b, int32_t y, const uint8_t (&v)[3]) const {
        if (b + 2 >= out.columns() || y >= out.rows()) failRange("outside the bitmap");
        uint8_t* q = dst[static_cast<size_t>(y)] + b;
        q[0] = v[0];
        q[1] = v[1];
        q[2] = v[2];
    }
};

// The column-by-column convolution of one byte column for any kernel: the products and sums in the
// kernel's order, every one checked in 64 bits, so the first that leaves 32 bits fails at its pixel.
void convolveColumnChecked(const ConvolutionPass& p, int32_t b) {
    const int32_t h = p.h;
    for (int32_t y = p.firstRow; y <= p.lastRow; ++y) {
        int64_t s[3] = {0, 0, 0};
        for (int32_t i = -h; i <= h; ++i)
            for (int32_t j = -h; j <= h; ++j) {
                const int64_t k = p.kernel[(i + h) * p.side + (j + h)];
                const uint8_t* px = p.src[static_cast<size_t>(y + j)] + b + 3 * i;
                for (int c = 0; c < 3; ++c) s[c] = checkedLong(s[c] + checkedLong(k * px[c]));
            }
        if (p.weight == 0) fail(ErrDivisionByZero, "Division by zero");
        uint8_t v[3];
        for (int c = 0; c < 3; ++c) {
            if (p.weight == -1 && s[c] == kLongMin) failOverflow();
            v[c] = toByte(s[c] / p.weight);
        }
        p.write(b, y, v);
    }
}

// A kernel as the row passes take it: its cells that are not 0, each as a memory-row offset j and
// the byte column 3 (i + h) at which it reads for the first output byte (byte column 3h).
struct RowKernel {
    enum class Sums { Bits16, Bits32, Plain };
    Sums sums = Sums::Plain;
    std::vector<int32_t> rowOffsets;
    std::vector<int32_t> byteOffsets;
    std::vector<int32_t> weights;    // the cells as set (Plain)
    std::vector<int16_t> weights16;  // the cells with the weight's sign taken off (Bits16, Bits32)
    int32_t weight = 1;              // as set (Plain), its size (Bits16, Bits32)
    filterrows::WeightDivision divide;
};

// The row form of a kernel whose sums cannot leave 32 bits, whatever the picture, and whose weight
// is not 0: false otherwise. A quotient truncated towards zero is the same for -s / -w as for s / w,
// so a negative weight turns the signs of the cells; then the sums lie in -255 x (the sum of the
// negative cells) .. 255 x (the sum of the positive ones) at every step. 16-bit lanes where that
// range fits them and the weight divides exactly by multiplication; 32-bit lanes for cells of 16
// bits and a weight up to 65535; plain 32-bit sums and a division otherwise.
bool prepareRowKernel(const std::vector<int32_t>& kernel, int32_t side, int32_t weight, RowKernel& k) {
    const int32_t h = side / 2;
    int64_t reach = 0;
    for (const int32_t v : kernel) reach += std::abs(static_cast<int64_t>(v));
    if (kernel.empty() || weight == 0 || reach * 255 > kLongMax) return false;
    const int64_t sign = weight < 0 ? -1 : 1;
    const int64_t size = sign * weight;
    int64_t positive = 0, negative = 0;
    bool cells16 = true;
    for (int32_t i = -h; i <= h; ++i)
        for (int32_t j = -h; j <= h; ++j) {
            const int32_t v = kernel[static_cast<size_t>((i + h) * side + (j + h))];
            if (v == 0) continue;
            const int64_t signed16 = sign * v;
            k.rowOffsets.push_back(j);
            k.byteOffsets.push_back(3 * (i + h));
            k.weights.push_back(v);
            k.weights16.push_back(static_cast<int16_t>(std::clamp<int64_t>(signed16, INT16_MIN, INT16_MAX)));
            (signed16 > 0 ? positive : negative) += std::abs(signed16);
            cells16 = cells16 && signed16 >= INT16_MIN && signed16 <= INT16_MAX;
        }
    k.weight = weight;
    if (255 * positive <= 32767 && 255 * negative <= 32768 && size <= 65535) {
        k.divide = filterrows::WeightDivision::For(static_cast<uint32_t>(size), static_cast<uint32_t>(255 * positive));
        if (k.divide.usable) {
            k.sums = RowKernel::Sums::Bits16;
            k.weight = static_cast<int32_t>(size);
            return true;
        }
    }
    if (cells16 && size <= 65535) {
        k.sums = RowKernel::Sums::Bits32;
        k.weight = static_cast<int32_t>(size);
        return true;
    }
    k.sums = RowKernel::Sums::Plain;
    return true;
}

// One output row of a Plain kernel: 32-bit sums (they cannot overflow), the quotient truncated.
void convolveRowPlain(const RowKernel& k, const uint8_t* const* rows, uint8_t* out, int32_t n) {
    const size_t count = k.weights.size();
    for (int32_t x = 0; x < n; ++x) {
        int32_t sum = 0;
        for (size_t c = 0; c < count; ++c) sum += k.weights[c] * rows[c][x];
        out[x] = toByte(sum / k.weight);
    }
}

// Whether `buffer` can take a row pass from `image`: as high and at least as wide. The passes read
// and write both at the same memory rows, while the copies between them go by the picture, from the
// top: in a higher buffer the picture's rows lie at other memory rows.
bool rowsMatch(const cDIBSection& image, const cDIBSection& buffer) {
    return buffer.Height() == image.Height() && buffer.Width() >= image.Width();
}

// Copies into `buffer` the pixels of `image` that lie within h pixels of its edges: where a pass
// writes nothing, that is what copying the whole picture first would leave there.
void copyBorder(const cDIBSection& image, cDIBSection& buffer, int32_t h) {
    const ConstDibBits from = image.DIBSectionBitsPtr();
    const DibBits to = buffer.DIBSectionBitsPtr();
    const int32_t height = image.Height(), n = 3 * image.Width(), edge = std::min(3 * h, n);
    for (int32_t y = 0; y < height; ++y) {
        const uint8_t* f = from.row(y).data();
        uint8_t* t = to.row(y).data();
        if (y < h || y >= height - h) {
            std::memcpy(t, f, static_cast<size_t>(n));
        } else {
            std::memcpy(t, f, static_cast<size_t>(edge));
            std::memcpy(t + n - edge, f + n - edge, static_cast<size_t>(edge));
        }
    }
}

// Runs `row(y, out)` for the memory rows first .. last of a pass whose output bytes are the byte
// columns h3 .. n - h3 - 1 of each row (out: the buffer's row from byte column h3). With `back`, the
// pass's bytes of each finished row are copied into that bitmap as soon as no later row reads it
// (`reach` rows on): the copy of the whole buffer back into the picture, done while the rows are
// at hand (the rest of the buffer holds the picture's own bytes).
template <class Row>
void passRows(cDIBSection& buffer, cDIBSection* back, int32_t first, int32_t last, int32_t reach, int32_t h3,
              int32_t n, Row row) {
    const DibBits out = buffer.DIBSectionBitsPtr();
    const auto copyBack = [&](int32_t y) {
        const DibBits to = back->DIBSectionBitsPtr();
        std::memcpy(to.row(y).data() + h3, out.row(y).data() + h3, static_cast<size_t>(n - 2 * h3));
    };
    for (int32_t y = first; y <= last; ++y) {
        row(y, out.row(y).data() + h3);
        if (back && y - reach >= first) copyBack(y - reach);
    }
    if (back)
        for (int32_t y = std::max(first, last - reach + 1); y <= last; ++y) copyBack(y);
}

}  // namespace

bool cImageProcessDIB::ProcessImage(cDIBSection& cImage, cDIBSection& cBuffer) {
    switch (type_) {
        case FilterBlur:
        case FilterBlurMore:
        case FilterSoften:
        case FilterSoftenMore:
        case FilterSharpen:
        case FilterSharpenMore:
        case FilterCustom:
            Convolve(cImage, cBuffer, true);
            return true;
        case FilterUnsharpen:
            setFilterType(FilterBlur);
            Convolve(cImage, cBuffer, false);
            AddImages(cBuffer, cImage, -1, 0, 0, 0, 2, 0, 0, 0);
            setFilterType(FilterUnsharpen);
            return true;
        case FilterEmboss:
            Convolve(cImage, cBuffer, false);
            AddImages(cBuffer, cImage, 1, 127, 127, 127, 0, 0, 0, 0);
            return true;
        case FilterMedian:
        case FilterMinimum:
        case FilterMaximum:
            if (!NeighbourhoodByRows(cImage, cBuffer)) {
                copyInto(cImage, cBuffer);
                NeighbourhoodFilter(cImage, cBuffer);
                copyInto(cBuffer, cImage);
            }
            return true;
        default:
            return false;
    }
}

void cImageProcessDIB::Convolve(cDIBSection& cImage, cDIBSection& cBuffer, bool copyBack) {
    if (ConvolveByRows(cImage, cBuffer, copyBack)) return;
    copyInto(cImage, cBuffer);
    ConvolveImage(cImage, cBuffer);
    if (copyBack) copyInto(cBuffer, cImage);
}

bool cImageProcessDIB::ConvolveByRows(cDIBSection& cImage, cDIBSection& cBuffer, bool copyBack) {
    const int32_t h = half_;
    const int32_t width = cImage.Width(), height = cImage.Height();
    const int32_t lastColumn = lastByteColumn(cImage) - 3 * h;
    const int32_t firstRow = h, lastRow = height - 1 - h;
    if (3 * h > lastColumn || firstRow > lastRow) return false;
    if (!rowsMatch(cImage, cBuffer)) return false;
    RowKernel k;
    if (!prepareRowKernel(kernel_, size_, weight_, k)) return false;

    // One bitmap as both: the pass reads the picture as it was, as the column pass does (it keeps the
    // columns that it still reads).
    cDIBSection original;
    const cDIBSection* source = &cImage;
    if (&cImage == &cBuffer) {
        if (!original.Create(width, height)) fail(ErrOutOfMemory, "Out of memory");
        copyInto(cImage, original);
        source = &original;
        copyBack = false;
    } else {
        copyBorder(cImage, cBuffer, h);
    }

    const int64_t start = clock_.Milliseconds();
    initProgress(lastColumn);
    const ConstDibBits src = source->DIBSectionBitsPtr();
    const int32_t n = 3 * (width - 2 * h);
    const int count = static_cast<int>(k.rowOffsets.size());
    std::vector<const uint8_t*> rows(static_cast<size_t>(count));
    const filterrows::KernelRows cells{k.weights16.data(), rows.data(), count};
    passRows(cBuffer, copyBack ? &cImage : nullptr, firstRow, lastRow, h, 3 * h, 3 * width, [&](int32_t y, uint8_t* out) {
        for (int c = 0; c < count; ++c)
            rows[static_cast<size_t>(c)] = src.row(y + k.rowOffsets[static_cast<size_t>(c)]).data() +
                                           k.byteOffsets[static_cast<size_t>(c)];
        switch (k.sums) {
            case RowKernel::Sums::Bits16: filterrows::ConvolveRow16(cells, k.divide, out, n); break;
            case RowKernel::Sums::Bits32: filterrows::ConvolveRow32(cells, k.weight, out, n); break;
            case RowKernel::Sums::Plain: convolveRowPlain(k, rows.data(), out, n); break;
        }
    });
    for (int32_t b = 3 * h; b <= lastColumn; b += 3) progress(b);
    complete(start);
    return true;
}

void cImageProcessDIB::ConvolveImage(cDIBSection& cImage, cDIBSection& cBuffer) {
    const int64_t start = clock_.Milliseconds();
    const int32_t h = half_;
    const int32_t lastColumn = lastByteColumn(cImage) - 3 * h;
    initProgress(lastColumn);
    if (3 * h <= lastColumn) {
        const int32_t firstRow = h, lastRow = cImage.Height() - 1 - h;
        const bool anyPixel = firstRow <= lastRow;
        if (anyPixel && kernel_.empty()) failRange("the filter has no kernel");
        // The sums stay inside 32 bits whatever the picture when 255 x the sum of |K| does; then a
        // weight of 0 fails before the first pixel.
        int64_t reach = 0;
        for (const int32_t k : kernel_) reach += std::abs(static_cast<int64_t>(k));
        const bool checked = reach * 255 > kLongMax;
        if (!checked && anyPixel && weight_ == 0) fail(ErrDivisionByZero, "Division by zero");

        const DibBits out = cBuffer.DIBSectionBitsPtr();
        const ConvolutionPass pass{rowTable(static_cast<const cDIBSection&>(cImage).DIBSectionBitsPtr()),
                                   out,
                                   rowTable(out),
                                   kernel_.data(),
                                   h,
                                   size_,
                                   firstRow,
                                   lastRow,
                                   weight_};
        for (int32_t b = 3 * h; b <= lastColumn; b += 3) {
            if (anyPixel) convolveColumnChecked(pass, b);
            progress(b);
        }
    }
    complete(start);
}

bool cImageProcessDIB::NeighbourhoodByRows(cDIBSection& cImage, cDIBSection& cBuffer) {
    const int32_t width = cImage.Width(), height = cImage.Height();
    // One bitmap as both: the column pass reads the pixels it has already written.
    if (&cImage == &cBuffer || !rowsMatch(cImage, cBuffer)) return false;
    copyBorder(cImage, cBuffer, 1);
    const int64_t start = clock_.Milliseconds();
    const int32_t lastColumn = lastByteColumn(cImage) - 3;
    initProgress(lastColumn);
    const ConstDibBits src = static_cast<const cDIBSection&>(cImage).DIBSectionBitsPtr();
    const int32_t n = 3 * width;
    if (width >= 3) {
        std::vector<uint8_t> column(static_cast<size_t>(n));
        std::vector<uint16_t> sums(type_ == FilterMedian ? static_cast<size_t>(n) : 0);
        const filterrows::WeightDivision byNine = filterrows::WeightDivision::For(9, 9 * 255);
        passRows(cBuffer, &cImage, 1, height - 2, 1, 3, n, [&](int32_t y, uint8_t* out) {
            const uint8_t* below = src.row(y - 1).data();
            const uint8_t* here = src.row(y).data();
            const uint8_t* above = src.row(y + 1).data();
            uint8_t* row = out - 3;
            if (type_ == FilterMedian)
                filterrows::MeanRow(below, here, above, sums.data(), row, n, byNine);
            else if (type_ == FilterMinimum)
                filterrows::NeighbourRow<filterrows::Smallest>(below, here, above, column.data(), row, n);
            else
                filterrows::NeighbourRow<filterrows::Largest>(below, here, above, column.data(), row, n);
        });
    }
    for (int32_t b = 3; b <= lastColumn; b += 3) progress(b);
    complete(start);
    return true;
}

void cImageProcessDIB::NeighbourhoodFilter(cDIBSection& cImage, cDIBSection& cBuffer) {
    const int64_t start = clock_.Milliseconds();
    const int32_t lastColumn = lastByteColumn(cImage) - 3;
    const int32_t lastRow = cImage.Height() - 2;
    initProgress(lastColumn);
    const auto src = rowTable(static_cast<const cDIBSection&>(cImage).DIBSectionBitsPtr());
    const DibBits out = cBuffer.DIBSectionBitsPtr();
    const auto dst = rowTable(out);
    for (int32_t b = 3; b <= lastColumn; b += 3) {
        for (int32_t y = 1; y <= lastRow; ++y) {
            int32_t v[3];
            for (int c = 0; c < 3; ++c) {
                int32_t acc = type_ == FilterMinimum ? 255 : 0;
                for (int32_t i = -1; i <= 1; ++i)
                    for (int32_t j = -1; j <= 1; ++j) {
                        const int32_t s = src[static_cast<size_t>(y + j)][b + 3 * i + c];
                        if (type_ == FilterMedian)
                            acc += s;
                        else if (type_ == FilterMinimum)
                            acc = std::min(acc, s);
                        else
                            acc = std::max(acc, s);
                    }
                v[c] = type_ == FilterMedian ? acc / 9 : acc;
            }
            if (b + 2 >= out.columns() || y >= out.rows()) failRange("outside the bitmap");
            uint8_t* q = dst[static_cast<size_t>(y)] + b;
            for (int c = 0; c < 3; ++c) q[c] = toByte(v[c]);
        }
        progress(b);
    }
    complete(start);
}

// ---- Pixel and colour operations.

template <class Test>
void cImageProcessDIB::AddByBrightness(cDIBSection& cFrom, cDIBSection& cTo, Test takeFrom) {
    const ConstDibBits from = static_cast<const cDIBSection&>(cFrom).DIBSectionBitsPtr();
    const DibBits to = cTo.DIBSectionBitsPtr();
    const auto brightness = [](const uint8_t* p) { return 222 * p[2] + 707 * p[1] + 71 * p[0]; };
    const int32_t last = lastByteColumn(cTo);
    for (int32_t b = 0; b <= last; b += 3)
        for (int32_t y = 0; y < cTo.Height(); ++y) {
            uint8_t* t = to.row(y).data() + b;
            const int32_t toLevel = brightness(t);
            const uint8_t* f = fromPixel(from, b, y);
            if (takeFrom(brightness(f), toLevel)) std::copy(f, f + 3, t);
        }
}

void cImageProcessDIB::AddLightest(cDIBSection& cFrom, cDIBSection& cTo) {
    AddByBrightness(cFrom, cTo, [](int32_t from, int32_t to) { return from < to; });
}

void cImageProcessDIB::AddDarkest(cDIBSection& cFrom, cDIBSection& cTo) {
    AddByBrightness(cFrom, cTo, [](int32_t from, int32_t to) { return from > to; });
}

void cImageProcessDIB::BlackAndWhite(cDIBSection& cFrom, cDIBSection& cTo) {
    const int64_t start = clock_.Milliseconds();
    GrayScale(cFrom);
    const DibBits from = cFrom.DIBSectionBitsPtr();
    const DibBits to = cTo.DIBSectionBitsPtr();
    const int32_t last = lastByteColumn(cTo);
    const int32_t height = cTo.Height();
    // A share of the error added to a pixel of cFrom, held in 0..255 and written to all three bytes.
    const auto share = [&](int32_t b, int32_t y, int32_t part) {
        if (b + 2 >= from.columns()) failRange("outside the bitmap");
        uint8_t* p = from.row(y).data() + b;
        const uint8_t v = toByte(p[0] + part);
        p[0] = p[1] = p[2] = v;
    };
    for (int32_t b = 0; b <= last; b += 3)
        for (int32_t y = 0; y < height; ++y) {
            const int32_t g = fromPixel(from, b, y)[0];
            uint8_t* t = to.row(y).data() + b;
            int32_t e;
            if (g > 128) {
                t[0] = t[1] = t[2] = 255;
                e = 127 - g;
            } else {
                t[0] = t[1] = t[2] = 0;
                e = g > 16 ? g : 0;
            }
            if (b < last - 3) share(b + 3, y, e * 7 / 16);
            if (y < height - 1) {
                const int32_t offsets[3] = {-3, 0, 3}, weights[3] = {3, 5, 1};
                for (int k = 0; k < 3; ++k) {
                    const int32_t column = b + offsets[k];
                    if (column <= 0 || column >= last) continue;
                    share(column, y + 1, e * weights[k] / 16);
                }
            }
        }
    copyInto(cTo, cFrom);
    complete(start);
}

namespace {
// The gray scale of both forms: the channel mean, with the offset held in 0..255 or as it is,
// written to the pixels where it lies in the value range. Nothing can fail, so the pass goes row by
// row; what becomes of a pixel depends on the sum of its channels alone, looked up in a table.
void grayInRange(cDIBSection& cTo, const ValueRangeSettings& range, bool offsetAndHold) {
    int16_t gray[3 * 255 + 1];  // -1: the pixel keeps its colour
    for (int32_t sum = 0; sum <= 3 * 255; ++sum) {
        const int32_t mean = (2 * sum + 3) / 6;  // sum / 3 rounded to the nearest (a half cannot occur)
        const int32_t v = offsetAndHold ? std::clamp(mean + range.offset, 0, 255) : mean;
        gray[sum] = static_cast<int16_t>(range.low <= v && v <= range.high ? v : -1);
    }
    const DibBits to = cTo.DIBSectionBitsPtr();
    const int32_t width = cTo.Width();
    for (int32_t y = 0; y < cTo.Height(); ++y) {
        uint8_t* p = to.row(y).data();
        for (int32_t x = 0; x < width; ++x, p += 3) {
            const int16_t v = gray[p[0] + p[1] + p[2]];
            if (v >= 0) p[0] = p[1] = p[2] = static_cast<uint8_t>(v);
        }
    }
}
}  // namespace

void cImageProcessDIB::GrayScale(cDIBSection& cTo) { grayInRange(cTo, valueRange(), true); }

void cImageProcessDIB::GrayScale2(cDIBSection& cTo) { grayInRange(cTo, valueRange(), false); }

template <bool Grayed>
void cImageProcessDIB::Noise(cDIBSection& cTo, int32_t lPercent, bool bRandom) {
    const int64_t n = static_cast<int64_t>(lPercent) * 128 / 100;
    const int64_t m = n / 2;
    initProgress(cTo.Width() - 1);
    const DibBits to = cTo.DIBSectionBitsPtr();
    const int32_t last = lastByteColumn(cTo);
    for (int32_t b = 0; b <= last; b += 3)
        for (int32_t y = 0; y < cTo.Height(); ++y) {
            if (bRandom && !(static_cast<double>(rng_.nextSingle()) * 100.0 > lPercent)) continue;
            uint8_t* p = to.row(y).data() + b;
            int32_t v[3];
            for (int c = 0; c < 3; ++c) {
                const double r = rng_.nextSingle();
                const double level =
                    std::nearbyint(r * static_cast<double>(n) + static_cast<double>(p[c] - m));
                v[c] = static_cast<int32_t>(std::clamp(level, 0.0, 255.0));
            }
            if (Grayed) {
                const auto gray = static_cast<uint8_t>((v[0] + v[1] + v[2]) / 3);
                p[0] = p[1] = p[2] = gray;
            } else {
                for (int c = 0; c < 3; ++c) p[c] = static_cast<uint8_t>(v[c]);
            }
        }
}

void cImageProcessDIB::AddNoise(cDIBSection& cTo, int32_t lPercent, bool bRandom) {
    Noise<true>(cTo, lPercent, bRandom);
}

void cImageProcessDIB::AddNoise2(cDIBSection& cTo, int32_t lPercent, bool bRandom) {
    Noise<false>(cTo, lPercent, bRandom);
}

void cImageProcessDIB::fade(cDIBSection& cTo, int32_t lAmount) {
    const int64_t start = clock_.Milliseconds();
    initProgress(cTo.Width() - 1);
    const DibBits to = cTo.DIBSectionBitsPtr();
    const int32_t last = lastByteColumn(cTo);
    if (lAmount >= 0 && lAmount <= 255) {
        // Every byte stays in 0..255: nothing can fail, so the pass goes row by row.
        static const filterrows::WeightDivision by255 = filterrows::WeightDivision::For(255, 255 * 255);
        for (int32_t y = 0; y < cTo.Height(); ++y)
            filterrows::ScaleRow(to.row(y).data(), 3 * cTo.Width(), static_cast<uint32_t>(lAmount), by255);
        for (int32_t b = 0; b <= last; b += 3) progress(b);
        complete(start);
        return;
    }
    for (int32_t b = 0; b <= last; b += 3) {
        for (int32_t y = 0; y < cTo.Height(); ++y) {
            uint8_t* p = to.row(y).data() + b;
            uint8_t v[3];
            for (int c = 0; c < 3; ++c)
                v[c] = storedByte(static_cast<int32_t>(checkedLong(int64_t(p[c]) * lAmount / 255)));
            std::copy(v, v + 3, p);
        }
        progress(b);
    }
    complete(start);
}

namespace {

// The channel fractions of the colour-space module for the 256 byte values.
const float* channelFractions() {
    static const auto table = [] {
        std::array<float, 256> t{};
        for (int32_t v = 0; v < 256; ++v) t[static_cast<size_t>(v)] = hls::ChannelFraction(v);
        return t;
    }();
    return table.data();
}

inline uint8_t channelByte(float fraction) { return static_cast<uint8_t>(hls::FractionToChannel(fraction)); }

// Lighten on rows: RGBToHLS, the lightness raised, HLSToRGB, for every pixel in memory order; a
// pixel of the colour of the one before it takes the same result. For an amount of -100 or more
// every channel comes out in 0..255: the lightness stays in 0..1 (a factor of 0 or more, held at
// 1), and from a hue in -1..5 with a saturation and a lightness in 0..1 the conversion gives
// fractions between its min and max, which lie in 0..1, but for the last bit of rounding.
void lightenRows(cDIBSection& cTo, int32_t lAmount) {
    const float* fraction = channelFractions();
    const DibBits to = cTo.DIBSectionBitsPtr();
    const int32_t width = cTo.Width();
    for (int32_t y = 0; y < cTo.Height(); ++y) {
        uint8_t* p = to.row(y).data();
        uint32_t before = 0xFFFFFFFFu;  // no colour
        uint8_t result[3] = {};
        for (int32_t x = 0; x < width; ++x, p += 3) {
            const uint32_t colour = p[0] | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16;
            if (colour != before) {
                float h, s, l;
                hls::FractionsToHls(fraction[p[2]], fraction[p[1]], fraction[p[0]], h, s, l);
                l = static_cast<float>((lAmount / 100.0 + 1.0) * l);
                if (l > 1) l = 1;
                float r, g, b;
                hls::HlsToFractions(h, s, l, r, g, b);
                result[0] = channelByte(b);
                result[1] = channelByte(g);
                result[2] = channelByte(r);
                before = colour;
            }
            p[0] = result[0];
            p[1] = result[1];
            p[2] = result[2];
        }
    }
}

// Colourise on rows. The saturation and the lightness of a colour depend on its largest and its
// smallest channel alone, so the result of a pixel is that of the pair, worked out once per pair
// (the first time it occurs) with the same conversions. For a hue in -1..5 every channel comes out
// in 0..255, as for lightenRows.
void colouriseRows(cDIBSection& cTo, float fHue) {
    const float* fraction = channelFractions();
    std::vector<uint32_t> byPair(256 * 256, 0);  // blue, green, red and 1 << 24 once worked out
    const DibBits to = cTo.DIBSectionBitsPtr();
    const int32_t width = cTo.Width();
    for (int32_t y = 0; y < cTo.Height(); ++y) {
        uint8_t* p = to.row(y).data();
        for (int32_t x = 0; x < width; ++x, p += 3) {
            const uint8_t largest = std::max({p[0], p[1], p[2]});
            const uint8_t smallest = std::min({p[0], p[1], p[2]});
            uint32_t& result = byPair[size_t(largest) << 8 | smallest];
            if (!result) {
                float h, s, l;
                hls::FractionsToHls(fraction[largest], fraction[smallest], fraction[smallest], h, s, l);
                float r, g, b;
                hls::HlsToFractions(fHue, s, l, r, g, b);
                result = channelByte(b) | uint32_t(channelByte(g)) << 8 | uint32_t(channelByte(r)) << 16 | 1u << 24;
            }
            p[0] = static_cast<uint8_t>(result);
            p[1] = static_cast<uint8_t>(result >> 8);
            p[2] = static_cast<uint8_t>(result >> 16);
        }
    }
}

}  // namespace

void cImageProcessDIB::Recolour(cDIBSection& cTo, int32_t lAmount, bool lighten, float fHue) {
    const int32_t last = lastByteColumn(cTo);
    if (lighten ? lAmount >= -100 : fHue >= -1 && fHue <= 5) {
        if (lighten)
            lightenRows(cTo, lAmount);
        else
            colouriseRows(cTo, fHue);
        for (int32_t b = 0; b <= last; b += 3) progress(b);
        return;
    }
    // Amounts and hues that can give a channel outside 0..255: column by column, failing there.
    const DibBits to = cTo.DIBSectionBitsPtr();
    for (int32_t b = 0; b <= last; b += 3) {
        for (int32_t y = 0; y < cTo.Height(); ++y) {
            uint8_t* p = to.row(y).data() + b;
            float h, s, l;
            RGBToHLS(p[2], p[1], p[0], h, s, l);
            if (lighten) {
                l = static_cast<float>((lAmount / 100.0 + 1.0) * l);
                if (l > 1) l = 1;
            } else {
                h = fHue;
            }
            int32_t r, g, bl;
            HLSToRGB(h, s, l, r, g, bl);
            const uint8_t v[3] = {storedByte(bl), storedByte(g), storedByte(r)};
            std::copy(v, v + 3, p);
        }
        progress(b);
    }
}

void cImageProcessDIB::Lighten(cDIBSection& cTo, int32_t lAmount) {
    const int64_t start = clock_.Milliseconds();
    initProgress(cTo.Width() - 1);
    Recolour(cTo, lAmount, true, 0);
    complete(start);
}

void cImageProcessDIB::Colourise(cDIBSection& cTo, float fHue, float /*fSaturation*/) {
    Recolour(cTo, 0, false, fHue);
}

namespace {

// AddImages on rows, when no sum can leave 32 bits and cFrom covers cTo: nothing can fail, and each
// byte of cTo depends on the bytes at its own place alone. A byte becomes
// (F + fo) x fm + (T + to) x tm = F x fm + T x tm + base, base = fo x fm + to x tm for its channel.
bool addImagesByRows(const cDIBSection& cFrom, cDIBSection& cTo, int64_t fm, const int64_t (&fo)[3], int64_t tm,
                     const int64_t (&to)[3]) {
    const int32_t n = 3 * cTo.Width();
    if (cFrom.BytesPerScanLine() < n || cFrom.Height() < cTo.Height()) return false;
    const auto fits = [](int64_t v) { return v >= kLongMin && v <= kLongMax; };
    int64_t base[3];
    for (int c = 0; c < 3; ++c) {
        // Each step is linear in the byte, so its extremes lie at the bytes 0 and 255.
        const int64_t f0 = fo[c], f1 = fo[c] + 255, t0 = to[c], t1 = to[c] + 255;
        const int64_t a0 = f0 * fm, a1 = f1 * fm, b0 = t0 * tm, b1 = t1 * tm;
        for (const int64_t v : {f0, f1, t0, t1, a0, a1, b0, b1, std::min(a0, a1) + std::min(b0, b1),
                                std::max(a0, a1) + std::max(b0, b1)})
            if (!fits(v)) return false;
        base[c] = fo[c] * fm + to[c] * tm;
    }
    const bool even = base[0] == base[1] && base[1] == base[2];
    const int64_t offset = base[0];
    const bool lanes16 = even && std::abs(offset) + 255 * (std::abs(fm) + std::abs(tm)) <= 32767;
    const ConstDibBits from = cFrom.DIBSectionBitsPtr();
    const DibBits into = cTo.DIBSectionBitsPtr();
    for (int32_t y = 0; y < cTo.Height(); ++y) {
        const uint8_t* f = from.row(y).data();
        uint8_t* t = into.row(y).data();
        if (even && tm == 0 && fm == -1 && offset == 255)
            filterrows::InvertRow(f, t, n);
        else if (even && tm == 0 && fm == 1 && offset >= 0 && offset <= 255)
            filterrows::AddHeldRow(f, t, n, static_cast<uint8_t>(offset));
        else if (lanes16)
            filterrows::WeighRows(f, t, n, static_cast<int16_t>(fm), static_cast<int16_t>(tm),
                                  static_cast<int16_t>(offset));
        else
            for (int32_t x = 0; x < n; ++x) t[x] = toByte(base[x % 3] + f[x] * fm + t[x] * tm);
    }
    return true;
}

}  // namespace

bool cImageProcessDIB::AddImages(cDIBSection& cFrom, cDIBSection& cTo, int32_t lFromMultiplier,
                                 int32_t lFromOffsetR, int32_t lFromOffsetG, int32_t lFromOffsetB,
                                 int32_t lToMultiplier, int32_t lToOffsetR, int32_t lToOffsetG,
                                 int32_t lToOffsetB) {
    const int64_t fromOffsets[3] = {lFromOffsetR, lFromOffsetG, lFromOffsetB};
    const int64_t toOffsets[3] = {lToOffsetR, lToOffsetG, lToOffsetB};
    if (addImagesByRows(cFrom, cTo, lFromMultiplier, fromOffsets, lToMultiplier, toOffsets)) return false;
    // What can fail goes column by column, failing at the pixel where the column pass does.
    const ConstDibBits from = static_cast<const cDIBSection&>(cFrom).DIBSectionBitsPtr();
    const DibBits to = cTo.DIBSectionBitsPtr();
    const int32_t last = lastByteColumn(cTo);
    for (int32_t b = 0; b <= last; b += 3)
        for (int32_t y = 0; y < cTo.Height(); ++y) {
            uint8_t* t = to.row(y).data() + b;
            const uint8_t* f = fromPixel(from, b, y);
            uint8_t v[3];
            for (int c = 0; c < 3; ++c) {
                const int64_t fromPart = checkedLong(checkedLong(f[c] + fromOffsets[c]) * lFromMultiplier);
                const int64_t toPart = checkedLong(checkedLong(t[c] + toOffsets[c]) * lToMultiplier);
                v[c] = toByte(checkedLong(fromPart + toPart));
            }
            std::copy(v, v + 3, t);
        }
    return false;
}

bool cImageProcessDIB::AddImages2(cDIBSection& cFrom, cDIBSection& cTo, int32_t, int32_t, int32_t, int32_t,
                                  int32_t, int32_t, int32_t, int32_t) {
    const ValueRangeSettings range = valueRange();
    const ConstDibBits from = static_cast<const cDIBSection&>(cFrom).DIBSectionBitsPtr();
    const DibBits to = cTo.DIBSectionBitsPtr();
    const int32_t last = lastByteColumn(cTo);
    for (int32_t b = 0; b <= last; b += 3)
        for (int32_t y = 0; y < cTo.Height(); ++y) {
            uint8_t* t = to.row(y).data() + b;
            const uint8_t* f = fromPixel(from, b, y);
            const int32_t half = (f[0] + f[1] + f[2]) / 2;
            if (range.low <= half && half <= range.high) std::copy(f, f + 3, t);
        }
    return false;
}

}  // namespace vx
