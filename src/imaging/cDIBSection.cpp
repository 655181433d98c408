#include "imaging/cDIBSection.h"

#include <sys/mman.h>

#include <QByteArray>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>
#include <vector>

#include "core/Clock.h"
#include "core/FileRules.h"
#include "core/PictureLimits.h"
#include "core/Random.h"
#include "core/RandomSource.h"

namespace vx {

namespace {

// A picture seen top-down, row by row: a bitmap (blue, green, red bytes, memory rows bottom-up) or
// a 32-bit image (one 0xAARRGGBB word a pixel).
struct Surface {
    int width = 0;
    int height = 0;
    bool bgr = false;
    uint8_t* bits = nullptr;   // a bitmap's memory
    int bytesPerScanLine = 0;  // of a bitmap
    QImage* image = nullptr;   // a 32-bit image
    const QImage* constImage = nullptr;

    const uint8_t* rowBytes(int y) const {
        if (bgr) return bits + static_cast<size_t>(height - 1 - y) * static_cast<size_t>(bytesPerScanLine);
        return constImage ? constImage->constScanLine(y) : image->constScanLine(y);
    }
    uint8_t* writableRow(int y) const {
        if (bgr) return bits + static_cast<size_t>(height - 1 - y) * static_cast<size_t>(bytesPerScanLine);
        return image->scanLine(y);
    }
};

Surface bitmapSurface(const cDIBSection& dib, const uint8_t* bits) {
    Surface s;
    s.width = dib.Width();
    s.height = dib.Height();
    s.bgr = true;
    s.bits = const_cast<uint8_t*>(bits);
    s.bytesPerScanLine = dib.BytesPerScanLine();
    return s;
}

bool is32Bit(QImage::Format format) {
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32 ||
           format == QImage::Format_ARGB32_Premultiplied;
}

void checkRop(uint32_t eRop) {
    if (eRop != SRCCOPY) fail(ErrInvalidCall, "Raster operation not supported", DibErrorSource);
}

// The block of a copy once both pictures have cut it to what they hold.
struct Block {
    int64_t sx, sy, dx, dy, w, h;
};

bool clipBlock(Block& b, const Surface& src, const Surface& dst) {
    auto clipAxis = [](int64_t& s, int64_t& d, int64_t& n, int64_t sLimit, int64_t dLimit) {
        if (s < 0) {
            d -= s;
            n += s;
            s = 0;
        }
        if (d < 0) {
            s -= d;
            n += d;
            d = 0;
        }
        n = std::min({n, sLimit - s, dLimit - d});
        return n > 0;
    };
    return clipAxis(b.sx, b.dx, b.w, src.width, dst.width) &&
           clipAxis(b.sy, b.dy, b.h, src.height, dst.height);
}

// Copies one row segment of n pixels between the two kinds of rows.
void copyPixels(const uint8_t* from, bool fromBgr, uint8_t* to, bool toBgr, int64_t n) {
    if (fromBgr && toBgr) {
        std::memmove(to, from, static_cast<size_t>(n) * 3);
    } else if (fromBgr) {
        auto* out = reinterpret_cast<QRgb*>(to);
        for (int64_t x = 0; x < n; ++x, from += 3) out[x] = qRgb(from[2], from[1], from[0]);
    } else if (toBgr) {
        const auto* in = reinterpret_cast<const QRgb*>(from);
        for (int64_t x = 0; x < n; ++x, to += 3) {
            to[0] = static_cast<uint8_t>(qBlue(in[x]));
            to[1] = static_cast<uint8_t>(qGreen(in[x]));
            to[2] = static_cast<uint8_t>(qRed(in[x]));
        }
    } else {
        auto* out = reinterpret_cast<QRgb*>(to);
        const auto* in = reinterpret_cast<const QRgb*>(from);
        for (int64_t x = 0; x < n; ++x) out[x] = in[x] | 0xFF000000u;
    }
}

// Between two bitmaps with rows of one length, a block of whole rows at the same place: their
// memory, from the first pixel byte to the last, is copied at once wherever the padding between
// the rows already holds the same bytes in both (it always does unless image code wrote into it),
// since the copy then changes nothing else. False, having copied nothing, otherwise.
bool wholeRows(const Surface& src, const Surface& dst, const Block& b) {
    if (b.sx != 0 || b.dx != 0 || b.sy != b.dy || b.w != src.width || b.w != dst.width ||
        src.height != dst.height || src.bytesPerScanLine != dst.bytesPerScanLine)
        return false;
    const size_t stride = static_cast<size_t>(src.bytesPerScanLine), pixels = static_cast<size_t>(b.w) * 3;
    // Memory rows first .. first + h - 1 (the block's rows, bottom-up).
    const size_t first = static_cast<size_t>(src.height - b.sy - b.h);
    const uint8_t* from = src.bits + first * stride;
    uint8_t* to = dst.bits + first * stride;
    for (size_t r = 0; r + 1 < static_cast<size_t>(b.h); ++r)
        for (size_t padding = r * stride + pixels; padding < (r + 1) * stride; ++padding)
            if (from[padding] != to[padding]) return false;
    std::memcpy(to, from, static_cast<size_t>(b.h - 1) * stride + pixels);
    return true;
}

// The block copy: source pixel (sx + x, sy + y) to destination pixel (dx + x, dy + y), top-down.
void blockCopy(const Surface& src, const Surface& dst, Block b) {
    if (!clipBlock(b, src, dst)) return;
    const int srcStep = src.bgr ? 3 : 4;
    const int dstStep = dst.bgr ? 3 : 4;
    // A bitmap copied onto itself: rows in the order that reads each row before it is overwritten.
    // Between two bitmaps the order is free: bottom-up rows, so that both are walked in memory order.
    const bool upward = src.bgr && dst.bgr && (src.bits != dst.bits || b.dy > b.sy);
    if (upward && src.bits != dst.bits && wholeRows(src, dst, b)) return;
    for (int64_t k = 0; k < b.h; ++k) {
        const int64_t y = upward ? b.h - 1 - k : k;
        const uint8_t* from = src.rowBytes(static_cast<int>(b.sy + y)) + b.sx * srcStep;
        uint8_t* to = dst.writableRow(static_cast<int>(b.dy + y)) + b.dx * dstStep;
        copyPixels(from, src.bgr, to, dst.bgr, b.w);
    }
}

void put16(std::string& out, uint32_t v) {
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>((v >> 8) & 0xFF);
}
void put32(std::string& out, uint32_t v) {
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

uint8_t randomByte(Random& rng) {
    return static_cast<uint8_t>(std::nearbyint(static_cast<double>(rng.nextSingle()) * 255.0));
}

// Rounds to the nearest whole number, halves to even (the rounding mode in force is to nearest).
inline double roundEven(double v) { return std::nearbyint(v); }

// Pixel memory, zeroed. A large bitmap lies on huge pages where the system offers them: the image
// passes walk it column by column, one memory row after another, and on small pages every row of a
// column is a page of its own.
uint8_t* allocatePixels(size_t size) {
    constexpr size_t kHugePage = size_t(2) << 20;
    if (size < kHugePage) return static_cast<uint8_t*>(std::calloc(size, 1));
    const size_t rounded = (size + kHugePage - 1) / kHugePage * kHugePage;
    void* memory = std::aligned_alloc(kHugePage, rounded);
    if (!memory) return nullptr;
#ifdef MADV_HUGEPAGE
    madvise(memory, rounded, MADV_HUGEPAGE);
#endif
    std::memset(memory, 0, size);
    return static_cast<uint8_t*>(memory);
}

// The bitmaps that can still be made before an allocation fails; negative: no limit.
int g_allocationsLeft = -1;

}  // namespace

void cDIBSection::FailAllocationsAfter(int count) { g_allocationsLeft = count; }

void cDIBSection::swap(cDIBSection& other) noexcept {
    std::swap(header_, other.header_);
    std::swap(bytesPerScanLine_, other.bytesPerScanLine_);
    pixels_.swap(other.pixels_);
    std::swap(useDrawDib_, other.useDrawDib_);
}

void cDIBSection::FreeMemory::operator()(uint8_t* memory) const { std::free(memory); }

bool cDIBSection::Create(int32_t lWidth, int32_t lHeight) {
    const bool drawDib = useDrawDib_;
    ClearUp();
    if (!FitsPictureLimits(lWidth, lHeight, EditorPictureMaxSide, EditorPictureMaxPixels)) return false;
    const int32_t rowBytes = (3 * lWidth + 3) / 4 * 4;
    const size_t size = static_cast<size_t>(rowBytes) * static_cast<size_t>(lHeight);
    if (g_allocationsLeft == 0) return false;
    uint8_t* memory = allocatePixels(size);
    if (!memory) return false;
    if (g_allocationsLeft > 0) --g_allocationsLeft;
    pixels_.reset(memory);
    bytesPerScanLine_ = rowBytes;
    header_ = BitmapInfoHeader{};
    header_.biSize = 40;
    header_.biWidth = lWidth;
    header_.biHeight = lHeight;
    header_.biPlanes = 1;
    header_.biBitCount = 24;
    header_.biCompression = 0;
    header_.biSizeImage = static_cast<uint32_t>(size);
    useDrawDib_ = drawDib;
    return true;
}

void cDIBSection::CreateFromPicture(const QImage& picThis) {
    if (!Create(picThis.width(), picThis.height())) return;
    LoadPictureBlt(picThis);
}

void cDIBSection::ClearUp() {
    pixels_.reset();
    bytesPerScanLine_ = 0;
    header_ = BitmapInfoHeader{};
    useDrawDib_ = false;
}

void cDIBSection::LoadPictureBlt(const QImage& source, int32_t lSrcLeft, int32_t lSrcTop, int32_t lSrcWidth,
                                 int32_t lSrcHeight, uint32_t eRop) {
    checkRop(eRop);
    QImage converted;
    const QImage* picture = &source;
    if (!is32Bit(source.format())) {
        converted = source.convertToFormat(QImage::Format_RGB32);
        picture = &converted;
    }
    Surface src;
    src.width = picture->width();
    src.height = picture->height();
    src.constImage = picture;
    const Surface dst = bitmapSurface(*this, pixels_.get());
    blockCopy(src, dst,
              {lSrcLeft, lSrcTop, 0, 0, lSrcWidth < 0 ? Width() : lSrcWidth,
               lSrcHeight < 0 ? Height() : lSrcHeight});
}

void cDIBSection::LoadPictureBlt(DibDC source, int32_t lSrcLeft, int32_t lSrcTop, int32_t lSrcWidth,
                                 int32_t lSrcHeight, uint32_t eRop) {
    checkRop(eRop);
    const cDIBSection& from = source.bitmap();
    blockCopy(bitmapSurface(from, from.pixels_.get()), bitmapSurface(*this, pixels_.get()),
              {lSrcLeft, lSrcTop, 0, 0, lSrcWidth < 0 ? Width() : lSrcWidth,
               lSrcHeight < 0 ? Height() : lSrcHeight});
}

void cDIBSection::PaintPicture(QImage& destination, int32_t lDestLeft, int32_t lDestTop, int32_t lDestWidth,
                               int32_t lDestHeight, int32_t lSrcLeft, int32_t lSrcTop, uint32_t eRop) const {
    checkRop(eRop);
    if (!is32Bit(destination.format())) destination = destination.convertToFormat(QImage::Format_RGB32);
    Surface dst;
    dst.width = destination.width();
    dst.height = destination.height();
    dst.image = &destination;
    blockCopy(bitmapSurface(*this, pixels_.get()), dst,
              {lSrcLeft, lSrcTop, lDestLeft, lDestTop, lDestWidth < 0 ? Width() : lDestWidth,
               lDestHeight < 0 ? Height() : lDestHeight});
}

void cDIBSection::PaintPicture(DibDC destination, int32_t lDestLeft, int32_t lDestTop, int32_t lDestWidth,
                               int32_t lDestHeight, int32_t lSrcLeft, int32_t lSrcTop, uint32_t eRop) const {
    checkRop(eRop);
    cDIBSection& to = destination.bitmap();
    blockCopy(bitmapSurface(*this, pixels_.get()), bitmapSurface(to, to.pixels_.get()),
              {lSrcLeft, lSrcTop, lDestLeft, lDestTop, lDestWidth < 0 ? Width() : lDestWidth,
               lDestHeight < 0 ? Height() : lDestHeight});
}

std::unique_ptr<cDIBSection> cDIBSection::Resample(int32_t lNewHeight, int32_t lNewWidth) const {
    auto result = std::make_unique<cDIBSection>();
    if (!result->Create(lNewWidth, lNewHeight)) return nullptr;
    if (lNewWidth == Width() && lNewHeight == Height()) {
        blockCopy(bitmapSurface(*this, pixels_.get()), bitmapSurface(*result, result->pixels_.get()),
                  {0, 0, 0, 0, Width(), Height()});
        return result;
    }
    ResampleBilinear(*result);
    return result;
}

void cDIBSection::ResampleBilinear(cDIBSection& destination) const {
    const int32_t w = Width(), h = Height();
    // Every sample and its right and upper neighbours must lie inside the source.
    if (w < 2 || h < 2) failRange("a bitmap narrower or lower than 2 pixels cannot be resampled");
    const int32_t newW = destination.Width(), newH = destination.Height();
    const float xr = static_cast<float>(static_cast<double>(w - 1) / newW);
    const float yr = static_cast<float>(static_cast<double>(h - 1) / newH);
    const ConstDibBits src = DIBSectionBitsPtr();
    const DibBits dst = destination.DIBSectionBitsPtr();
    for (int32_t y = 0; y < newH; ++y) {
        const float sy = static_cast<float>(static_cast<double>(yr) * y);
        const double y0 = std::floor(static_cast<double>(sy));
        const float fy = static_cast<float>(sy - y0);
        const ConstByteRow low = src.row(static_cast<int>(y0));
        const ConstByteRow high = src.row(static_cast<int>(y0) + 1);
        const ByteRow out = dst.row(y);
        for (int32_t x = 0; x < newW; ++x) {
            const float sx = static_cast<float>(static_cast<double>(xr) * x);
            const double x0 = std::floor(static_cast<double>(sx));
            const float fx = static_cast<float>(sx - x0);
            const int col = 3 * static_cast<int>(x0);
            for (int k = 0; k < 3; ++k) {
                const double a = low[col + k], b = low[col + 3 + k];
                const double c = high[col + k], d = high[col + 3 + k];
                const double left = roundEven((1.0 - fy) * a + static_cast<double>(fy) * c);
                const double right = roundEven((1.0 - fy) * b + static_cast<double>(fy) * d);
                const double value = roundEven((1.0 - fx) * left + static_cast<double>(fx) * right);
                out[3 * x + k] = static_cast<uint8_t>(std::clamp(value, 0.0, 255.0));
            }
        }
    }
}

void cDIBSection::RandomiseBits(bool bGray, Random& rng, Clock& clock) {
    GeneratorSource(rng, clock).reseedFromClock();
    const DibBits bits = DIBSectionBitsPtr();
    const int32_t w = Width(), h = Height();
    if (bGray) {
        for (int32_t y = 0; y < h; ++y) {
            const ByteRow row = bits.row(y);
            for (int32_t x = 0; x < w; ++x) {
                const uint8_t v = randomByte(rng);
                row[3 * x] = row[3 * x + 1] = row[3 * x + 2] = v;
            }
        }
        return;
    }
    for (int32_t x = 0; x < w; ++x) {
        for (int32_t y = 0; y < h; ++y) {
            uint8_t* pixel = bits.row(y).data() + 3 * x;
            pixel[0] = 0;
            pixel[1] = randomByte(rng);
            pixel[2] = randomByte(rng);
        }
    }
}

std::string cDIBSection::BitmapFileBytes() const {
    if (empty()) failRange("the bitmap holds no picture");
    const BitmapInfoHeader& hd = header_;
    std::string out;
    out.reserve(58 + static_cast<size_t>(hd.biSizeImage));
    out += "BM";
    put32(out, 58 + hd.biSizeImage);
    put16(out, 0);
    put16(out, 0);
    put32(out, 58);
    put32(out, hd.biSize);
    put32(out, static_cast<uint32_t>(hd.biWidth));
    put32(out, static_cast<uint32_t>(hd.biHeight));
    put16(out, hd.biPlanes);
    put16(out, hd.biBitCount);
    put32(out, hd.biCompression);
    put32(out, hd.biSizeImage);
    put32(out, static_cast<uint32_t>(hd.biXPelsPerMeter));
    put32(out, static_cast<uint32_t>(hd.biYPelsPerMeter));
    put32(out, hd.biClrUsed);
    put32(out, hd.biClrImportant);
    put32(out, hd.colourEntry);
    out.append(reinterpret_cast<const char*>(pixels_.get()), hd.biSizeImage);
    return out;
}

bool cDIBSection::SavePicture(const std::string& sFileName) const {
    const std::string bytes = BitmapFileBytes();
    const FileResult written = AtomicWrite(QString::fromStdString(sFileName),
                                           QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
    if (written.ok) return true;
    if (!written.created) fail(DibErrorCannotCreate, written.reason, DibErrorSource);
    return false;
}

}  // namespace vx
