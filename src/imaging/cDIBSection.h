#pragma once
// cDIBSection: the image side's in-memory picture, a 24-bit bottom-up bitmap whose pixel memory the
// image code reads and writes directly.
//
// Pixel layout (every image operation relies on it):
// - memory row 0 is the bottom row of the picture, memory row Height() - 1 the top row;
// - each memory row is BytesPerScanLine() = (3 * width + 3) rounded down to a multiple of 4 bytes;
// - pixel x of a row is at bytes 3x (blue), 3x + 1 (green) and 3x + 2 (red); the bytes from
//   3 * width to the end of the row are padding.
// Image code addresses the pixels as a grid of BytesPerScanLine() byte columns by Height() memory
// rows through DIBSectionBitsPtr(): an index outside is the index failure, never a stray access.
//
// Pictures are copied in with LoadPictureBlt (from a picture's image or from another bitmap's hDC)
// and painted out with PaintPicture; rows are flipped between the top-down pictures and the
// bottom-up bitmap. Failures are CommandErrors; those the class raises itself carry the source
// DibErrorSource.
#include <QImage>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>

#include "core/Errors.h"

namespace vx {

class Clock;
class Random;
class cDIBSection;

constexpr const char* DibErrorSource = "vextorin.cDIBSection";
// The error of a file that cannot be created.
constexpr int DibErrorCannotCreate = 17;

// The one raster operation of block copies: the source copied as it is. Every other operation is
// refused with ErrInvalidCall.
constexpr uint32_t SRCCOPY = 0x00CC0020;

// The bitmap description: the 40-byte header followed by one colour entry that stays 0.
struct BitmapInfoHeader {
    uint32_t biSize = 0;
    int32_t biWidth = 0;
    int32_t biHeight = 0;
    uint16_t biPlanes = 0;
    uint16_t biBitCount = 0;
    uint32_t biCompression = 0;
    uint32_t biSizeImage = 0;
    int32_t biXPelsPerMeter = 0;
    int32_t biYPelsPerMeter = 0;
    uint32_t biClrUsed = 0;
    uint32_t biClrImportant = 0;
    uint32_t colourEntry = 0;
};

// One memory row of a bitmap, checked when it was taken: its bytes are indexed without further
// checks, for the inner loops of the image operations. Valid until the bitmap is made anew.
template <class Byte>
class BasicByteRow {
public:
    BasicByteRow(Byte* data, int size) : data_(data), size_(size) {}
    Byte& operator[](int column) const { return data_[column]; }
    Byte* data() const { return data_; }
    int size() const { return size_; }

private:
    Byte* data_;
    int size_;
};
using ByteRow = BasicByteRow<uint8_t>;
using ConstByteRow = BasicByteRow<const uint8_t>;

// The byte grid over a bitmap's pixel memory: (byte column, memory row), both from 0. Every access
// is checked: an index outside the grid, or any index into an empty bitmap, is the index failure.
// Valid until the bitmap is made anew (Create, CreateFromPicture, ClearUp).
template <class Byte>
class BasicDibBits {
public:
    BasicDibBits(Byte* data, int columns, int rows) : data_(data), columns_(columns), rows_(rows) {}
    // The writable grid read through the read-only one.
    template <class Other,
              class = std::enable_if_t<std::is_same_v<const Other, Byte> && !std::is_same_v<Other, Byte>>>
    BasicDibBits(const BasicDibBits<Other>& other)  // NOLINT: as a pointer becomes a pointer to const
        : BasicDibBits(other.data_, other.columns_, other.rows_) {}
    int columns() const { return columns_; }  // BytesPerScanLine
    int rows() const { return rows_; }        // Height
    Byte& operator()(int column, int row) const;
    BasicByteRow<Byte> row(int row) const;  // the whole memory row, checked once

private:
    template <class>
    friend class BasicDibBits;
    Byte* data_;
    int columns_;
    int rows_;
};
template <class Byte>
Byte& BasicDibBits<Byte>::operator()(int column, int row) const {
    if (column < 0 || row < 0 || column >= columns_ || row >= rows_) failRange("outside the bitmap");
    return data_[static_cast<size_t>(row) * static_cast<size_t>(columns_) + static_cast<size_t>(column)];
}

template <class Byte>
BasicByteRow<Byte> BasicDibBits<Byte>::row(int row) const {
    if (row < 0 || row >= rows_) failRange("outside the bitmap");
    return BasicByteRow<Byte>(data_ + static_cast<size_t>(row) * static_cast<size_t>(columns_), columns_);
}

using DibBits = BasicDibBits<uint8_t>;
using ConstDibBits = BasicDibBits<const uint8_t>;

// A bitmap's device context: what another bitmap copies from (LoadPictureBlt) or paints into
// (PaintPicture). A reference to the bitmap, valid while the bitmap lives.
class DibDC {
public:
    explicit DibDC(cDIBSection& bitmap) : bitmap_(&bitmap) {}
    cDIBSection& bitmap() const { return *bitmap_; }

private:
    cDIBSection* bitmap_;
};

// A bitmap handle: whether the bitmap exists, and its size (what a size query of the handle gives).
struct DibHandle {
    bool exists = false;
    int width = 0;
    int height = 0;
    explicit operator bool() const { return exists; }
};

class cDIBSection {
public:
    cDIBSection() = default;
    ~cDIBSection() { ClearUp(); }
    cDIBSection(const cDIBSection&) = delete;
    cDIBSection& operator=(const cDIBSection&) = delete;

    // A stored flag: painting is the same either way. Making the bitmap anew keeps it.
    bool UseDrawDib() const { return useDrawDib_; }
    void setUseDrawDib(bool on) { useDrawDib_ = on; }

    // Makes a new bitmap of that size, every byte 0; the old one is released first. False, leaving
    // the bitmap empty, for a side below 1, a size beyond the editor picture's limit
    // (core/PictureLimits.h) or memory that cannot be had.
    bool Create(int32_t lWidth, int32_t lHeight);
    // Makes the bitmap the picture's size and copies the picture in. Reports nothing: a picture the
    // bitmap cannot take leaves it empty.
    void CreateFromPicture(const QImage& picThis);
    // Releases the bitmap: the instance is empty (0 x 0, row length 0) afterwards.
    void ClearUp();
    // Exchanges the two instances' bitmaps and settings; nothing is allocated or copied.
    void swap(cDIBSection& other) noexcept;
    // For tests: after `count` more bitmaps have been made, Create fails as when the memory cannot
    // be had, until this is set again; a negative count (the start) lets every one be made.
    static void FailAllocationsAfter(int count);

    int32_t Width() const { return header_.biWidth; }
    int32_t Height() const { return header_.biHeight; }
    int32_t BytesPerScanLine() const { return bytesPerScanLine_; }
    const BitmapInfoHeader& Header() const { return header_; }
    bool empty() const { return !pixels_; }

    // Copies the source, from (lSrcLeft, lSrcTop) down and to the right, over this bitmap at its
    // top left, lSrcWidth x lSrcHeight pixels (a negative size means this bitmap's). Coordinates
    // count from the picture's top left. Destination pixels with no source pixel keep their value.
    void LoadPictureBlt(const QImage& source, int32_t lSrcLeft = 0, int32_t lSrcTop = 0,
                        int32_t lSrcWidth = -1, int32_t lSrcHeight = -1, uint32_t eRop = SRCCOPY);
    void LoadPictureBlt(DibDC source, int32_t lSrcLeft = 0, int32_t lSrcTop = 0, int32_t lSrcWidth = -1,
                        int32_t lSrcHeight = -1, uint32_t eRop = SRCCOPY);

    // Draws this bitmap from (lSrcLeft, lSrcTop) into the destination at (lDestLeft, lDestTop),
    // lDestWidth x lDestHeight pixels (a negative size means this bitmap's). A picture box's image
    // is drawn into directly: its window then repaints it once. A destination image that is not
    // 32-bit is converted to Format_RGB32 first.
    void PaintPicture(QImage& destination, int32_t lDestLeft = 0, int32_t lDestTop = 0,
                      int32_t lDestWidth = -1, int32_t lDestHeight = -1, int32_t lSrcLeft = 0,
                      int32_t lSrcTop = 0, uint32_t eRop = SRCCOPY) const;
    void PaintPicture(DibDC destination, int32_t lDestLeft = 0, int32_t lDestTop = 0, int32_t lDestWidth = -1,
                      int32_t lDestHeight = -1, int32_t lSrcLeft = 0, int32_t lSrcTop = 0,
                      uint32_t eRop = SRCCOPY) const;

    DibDC hDC() { return DibDC(*this); }
    DibHandle hDib() const { return {!empty(), Width(), Height()}; }
    DibBits DIBSectionBitsPtr() { return DibBits(pixels_.get(), bytesPerScanLine_, Height()); }
    ConstDibBits DIBSectionBitsPtr() const {
        return ConstDibBits(pixels_.get(), bytesPerScanLine_, Height());
    }

    // A new bitmap of lNewWidth x lNewHeight (height first) holding this picture: an exact copy at
    // the same size, otherwise resampled bilinearly. Nothing (null) when the new bitmap cannot be
    // made. A source narrower or lower than 2 pixels cannot be resampled to another size: the index
    // failure, before anything is written.
    std::unique_ptr<cDIBSection> Resample(int32_t lNewHeight, int32_t lNewWidth) const;

    // Fills the pixels with random values r * 255 (halves to even), after reseeding the generator
    // from the clock's seconds of the day. Gray: one value for all three bytes of a pixel, memory
    // rows outer. Otherwise: pixel columns outer, memory rows inner; blue 0, then a green and a red
    // value.
    void RandomiseBits(bool bGray, Random& rng, Clock& clock);

    // Writes the bitmap as a BMP file (the 14-byte file header, the 44-byte description, the memory
    // rows bottom first with their padding), replacing any file of that name only when the whole
    // file was written. A file that cannot be created fails with DibErrorCannotCreate and the
    // system's text; a write that fails gives false and leaves an earlier file as it was. An empty
    // bitmap is the index failure.
    bool SavePicture(const std::string& sFileName) const;
    // The whole BMP file as SavePicture writes it.
    std::string BitmapFileBytes() const;

private:
    void ResampleBilinear(cDIBSection& destination) const;

    BitmapInfoHeader header_;
    int32_t bytesPerScanLine_ = 0;
    struct FreeMemory {
        void operator()(uint8_t* memory) const;
    };
    std::unique_ptr<uint8_t, FreeMemory> pixels_;
    bool useDrawDib_ = false;
};

}  // namespace vx
