#include "imaging/cImageProcessDIB.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>

#include "core/Clock.h"
#include "core/Errors.h"
#include "core/Random.h"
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

// The 32-bit sum divided by the weight, truncated towards zero and held in 0..255: the same byte as
// the integer division. One rounded double division cannot carry a quotient across a whole number
// below 256: a quotient that is not whole lies at least 1 / |weight| >= 2^-31 from the next one,
// far more than the rounding (below 2^-44 there); every quotient from 255 on, or below 0, is held.
inline uint8_t quotientByte(int32_t sum, double weight) {
    const double q = static_cast<double>(sum) / weight;
    if (q <= 0) return 0;
    if (q >= 255) return 255;
    return static_cast<uint8_t>(q);
}

// A value stored into a pixel byte: outside 0..255 it is the overflow failure.
inline uint8_t storedByte(int32_t v) {
    if (v < 0 || v > 255) failOverflow("a colour value outside 0..255");
    return static_cast<uint8_t>(v);
}

// The channel mean (B + G + R) / 3 rounded to the nearest whole number (a half cannot occur).
inline int32_t channelMean(const uint8_t* pixel) { return (2 * (pixel[0] + pixel[1] + pixel[2]) + 3) / 6; }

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

bool cImageProcessDIB::ProcessImage(cDIBSection& cImage, cDIBSection& cBuffer) {
    switch (type_) {
        case FilterBlur:
        case FilterBlurMore:
        case FilterSoften:
        case FilterSoftenMore:
        case FilterSharpen:
        case FilterSharpenMore:
        case FilterCustom:
            copyInto(cImage, cBuffer);
            ConvolveImage(cImage, cBuffer);
            copyInto(cBuffer, cImage);
            return true;
        case FilterUnsharpen:
            setFilterType(FilterBlur);
            copyInto(cImage, cBuffer);
            ConvolveImage(cImage, cBuffer);
            AddImages(cBuffer, cImage, -1, 0, 0, 0, 2, 0, 0, 0);
            setFilterType(FilterUnsharpen);
            return true;
        case FilterEmboss:
            copyInto(cImage, cBuffer);
            ConvolveImage(cImage, cBuffer);
            AddImages(cBuffer, cImage, 1, 127, 127, 127, 0, 0, 0, 0);
            return true;
        case FilterMedian:
        case FilterMinimum:
        case FilterMaximum:
            copyInto(cImage, cBuffer);
            NeighbourhoodFilter(cImage, cBuffer);
            copyInto(cBuffer, cImage);
            return true;
        default:
            return false;
    }
}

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

// Eight 32-bit lanes (the compiler maps them to the machine's vector registers).
using Lanes = int32_t __attribute__((vector_size(32)));

// sums[y] += k * values[y] for y = from .. to. Built for the wider vector units too, where the
// machine has them.
#if defined(__x86_64__) && defined(__GNUC__)
__attribute__((target_clones("avx2", "default")))
#endif
void addScaled(int32_t* sums, const int32_t* values, int32_t k, int32_t from, int32_t to) {
    const Lanes scale = Lanes{} + k;
    int32_t y = from;
    for (; y + 7 <= to; y += 8) {
        Lanes acc, lanes;
        std::memcpy(&acc, sums + y, sizeof acc);
        std::memcpy(&lanes, values + y, sizeof lanes);
        acc += scale * lanes;
        std::memcpy(sums + y, &acc, sizeof acc);
    }
    for (; y <= to; ++y) sums[y] += k * values[y];
}

// The convolution column by column for a kernel whose sums cannot leave 32 bits. The byte columns
// that the kernel reaches are kept transposed, each as one run over the memory rows, in a
// ring: the runs are taken a block of byte columns at a time, reading each memory row once per
// block, and each product K(i, j) x byte is added to a whole column of sums at once. The pixels of
// a column are written bottom to top once its sums are complete, as the pass goes.
class ColumnConvolution {
public:
    static constexpr int32_t Block = 24;  // byte columns transposed at a time

    explicit ColumnConvolution(const ConvolutionPass& p, int32_t rowBytes)
        : p_(p),
          height_(static_cast<int32_t>(p.src.size())),
          rowBytes_(rowBytes),
          capacity_(3 * p.side + Block),
          ring_(static_cast<size_t>(capacity_) * static_cast<size_t>(height_)),
          sums_(3 * static_cast<size_t>(height_)) {}

    void column(int32_t b) {
        const int32_t h = p_.h;
        while (b + 3 * h + 2 >= loaded_) loadBlock();
        std::fill(sums_.begin(), sums_.end(), 0);
        for (int c = 0; c < 3; ++c) {
            int32_t* sums = &sums_[static_cast<size_t>(c) * static_cast<size_t>(height_)];
            for (int32_t i = -h; i <= h; ++i) {
                const int32_t* run = runOf(b + 3 * i + c);
                for (int32_t j = -h; j <= h; ++j) {
                    const int32_t k = p_.kernel[(i + h) * p_.side + (j + h)];
                    if (k != 0) addScaled(sums, run + j, k, p_.firstRow, p_.lastRow);
                }
            }
        }
        const double weight = p_.weight;
        const int32_t* blue = sums_.data();
        const int32_t* green = blue + height_;
        const int32_t* red = green + height_;
        for (int32_t y = p_.firstRow; y <= p_.lastRow; ++y) {
            const uint8_t v[3] = {quotientByte(blue[y], weight), quotientByte(green[y], weight),
                                  quotientByte(red[y], weight)};
            p_.write(b, y, v);
        }
    }

private:
    int32_t* runOf(int32_t x) {
        return &ring_[static_cast<size_t>(x % capacity_) * static_cast<size_t>(height_)];
    }

    // Transposes the next block of byte columns into the ring.
    void loadBlock() {
        const int32_t first = loaded_, count = std::min(Block, rowBytes_ - first);
        int32_t* runs[Block];
        for (int32_t t = 0; t < count; ++t) runs[t] = runOf(first + t);
        for (int32_t r = 0; r < height_; ++r) {
            const uint8_t* bytes = p_.src[static_cast<size_t>(r)] + first;
            for (int32_t t = 0; t < count; ++t) runs[t][r] = bytes[t];
        }
        loaded_ = first + count;
    }

    const ConvolutionPass& p_;
    int32_t height_;
    int32_t rowBytes_;  // the pixel bytes of a row, 3 x the width
    int32_t capacity_;
    std::vector<int32_t> ring_;
    std::vector<int32_t> sums_;
    int32_t loaded_ = 0;  // the byte columns below this one are in the ring
};

// The same for any kernel: the products and sums in the kernel's order, every one checked in 64
// bits, so the first that leaves 32 bits fails at its pixel.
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

}  // namespace

void cImageProcessDIB::ConvolveImage(cDIBSection& cImage, cDIBSection& cBuffer) {
    const int64_t start = clock_.Milliseconds();
    const int32_t h = half_;
    const int32_t lastColumn = lastByteColumn(cImage) - 3 * h;
    initProgress(lastColumn);
    if (3 * h <= lastColumn) {
        const int32_t firstRow = h, lastRow = cImage.Height() - 1 - h;
        const bool anyPixel = firstRow <= lastRow;
        if (anyPixel && kernel_.empty()) failRange("the filter has no kernel");
        // The sums stay inside 32 bits whatever the picture when 255 x the sum of |K| does; only
        // larger kernels need every partial sum checked.
        int64_t reach = 0;
        for (const int32_t k : kernel_) reach += std::abs(static_cast<int64_t>(k));
        const bool checked = reach * 255 > kLongMax;
        if (!checked && anyPixel && weight_ == 0) fail(ErrDivisionByZero, "Division by zero");

        const DibBits out = cBuffer.DIBSectionBitsPtr();
        ConvolutionPass pass{rowTable(static_cast<const cDIBSection&>(cImage).DIBSectionBitsPtr()),
                             out,
                             rowTable(out),
                             kernel_.data(),
                             h,
                             size_,
                             firstRow,
                             lastRow,
                             weight_};
        std::optional<ColumnConvolution> columns;
        if (anyPixel && !checked) columns.emplace(pass, 3 * cImage.Width());
        for (int32_t b = 3 * h; b <= lastColumn; b += 3) {
            if (columns)
                columns->column(b);
            else if (anyPixel)
                convolveColumnChecked(pass, b);
            progress(b);
        }
    }
    complete(start);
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
// written to the pixels where it lies in the value range.
void grayInRange(cDIBSection& cTo, const ValueRangeSettings& range, bool offsetAndHold) {
    const DibBits to = cTo.DIBSectionBitsPtr();
    const int32_t last = lastByteColumn(cTo);
    for (int32_t b = 0; b <= last; b += 3)
        for (int32_t y = 0; y < cTo.Height(); ++y) {
            uint8_t* p = to.row(y).data() + b;
            const int32_t v =
                offsetAndHold ? std::clamp(channelMean(p) + range.offset, 0, 255) : channelMean(p);
            if (range.low <= v && v <= range.high) p[0] = p[1] = p[2] = static_cast<uint8_t>(v);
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

void cImageProcessDIB::Recolour(cDIBSection& cTo, int32_t lAmount, bool lighten, float fHue) {
    const DibBits to = cTo.DIBSectionBitsPtr();
    const int32_t last = lastByteColumn(cTo);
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

bool cImageProcessDIB::AddImages(cDIBSection& cFrom, cDIBSection& cTo, int32_t lFromMultiplier,
                                 int32_t lFromOffsetR, int32_t lFromOffsetG, int32_t lFromOffsetB,
                                 int32_t lToMultiplier, int32_t lToOffsetR, int32_t lToOffsetG,
                                 int32_t lToOffsetB) {
    const ConstDibBits from = static_cast<const cDIBSection&>(cFrom).DIBSectionBitsPtr();
    const DibBits to = cTo.DIBSectionBitsPtr();
    const int64_t fromOffsets[3] = {lFromOffsetR, lFromOffsetG, lFromOffsetB};
    const int64_t toOffsets[3] = {lToOffsetR, lToOffsetG, lToOffsetB};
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
