/*
 * Checks a 24-bit bitmap class against fixed byte layouts and hand-worked numbers, from creation
 * and saving through resampling and block copies to clock-seeded noise. Pixels lie as blue, green,
 * red in rows padded to four bytes, and memory row 0 is the bottom of the picture, so picture row
 * y is found in memory row H - 1 - y. The helpers reach the bytes through the view from
 * DIBSectionBitsPtr, and memoryOf compares whole bitmaps with their padding. Refusals come in two
 * forms: an unusable size gives a false result, while pixel access to an empty bitmap or a wrong
 * index raises an error whose number is tested.
 */
#include "imaging/cDIBSection.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "core/Clock.h"
#include "core/Errors.h"
#include "core/Random.h"
#include "support/FileHelpers.h"
#include "support/TestFolder.h"

using namespace vx;
using vxtest::errorNumberOf;

namespace {

// The blue, green and red bytes of pixel x of memory row y.
std::vector<int> pixelAt(const cDIBSection& dib, int x, int y) {
    // The view's first index counts bytes, not pixels, so pixel x begins at column 3x. Callers
    // that read element [2] of the result are looking at red.
    const ConstDibBits bits = dib.DIBSectionBitsPtr();
    return {bits(3 * x, y), bits(3 * x + 1, y), bits(3 * x + 2, y)};
}

void setPixel(cDIBSection& dib, int x, int y, int blue, int green, int red) {
    // The view is const but the bitmap's bytes are not: writing through it changes the bitmap
    // itself.
    const DibBits bits = dib.DIBSectionBitsPtr();
    bits(3 * x, y) = static_cast<uint8_t>(blue);
    bits(3 * x + 1, y) = static_cast<uint8_t>(green);
    bits(3 * x + 2, y) = static_cast<uint8_t>(red);
}

// A bitmap whose every byte (padding included) is a function of its place.
void fillPattern(cDIBSection& dib) {
    const DibBits bits = dib.DIBSectionBitsPtr();
    // The columns run over the 3 * Width() pixel bytes. In the 5 x 3 bitmap used below the largest
    // value is 14 * 7 + 2 * 31 + 5 = 165, so none wraps.
    for (int y = 0; y < bits.rows(); ++y)
        for (int c = 0; c < 3 * dib.Width(); ++c) bits(c, y) = static_cast<uint8_t>(c * 7 + y * 31 + 5);
}

// Joins the full memory rows, bottom row first. Two bitmaps give equal strings only if their
// padding bytes agree as well as their pixels.
std::string memoryOf(const cDIBSection& dib) {
    const ConstDibBits bits = dib.DIBSectionBitsPtr();
    std::string out;
    for (int y = 0; y < bits.rows(); ++y) {
        const ConstByteRow row = bits.row(y);
        out.append(reinterpret_cast<const char*>(row.data()), static_cast<size_t>(row.size()));
    }
    return out;
}

}  // namespace

TEST(cDIBSection, RowLengthAndImageSizeFollowTheWidth) {
    struct Case {
        int width, height, rowBytes;
        uint32_t imageBytes;
    };
    // A row is 3 bytes a pixel rounded up to a multiple of 4: width 1 needs 3 and takes 4, width 3
    // needs 9 and takes 12, width 4 needs exactly 12. The image size is that times the height, as
    // in 1920 * 640 = 1228800.
    for (const Case& c : {Case{1, 1, 4, 4}, Case{2, 1, 8, 8}, Case{3, 2, 12, 24}, Case{4, 3, 12, 36},
                          Case{640, 640, 1920, 1228800}}) {
        cDIBSection dib;
        ASSERT_TRUE(dib.Create(c.width, c.height)) << c.width;
        EXPECT_EQ(dib.BytesPerScanLine(), c.rowBytes) << c.width;
        EXPECT_EQ(dib.Header().biSizeImage, c.imageBytes) << c.width;
        EXPECT_EQ(dib.Width(), c.width);
        EXPECT_EQ(dib.Height(), c.height);
        EXPECT_EQ(dib.Header().biSize, 40u);
        EXPECT_EQ(dib.Header().biPlanes, 1);
        EXPECT_EQ(dib.Header().biBitCount, 24);
        EXPECT_EQ(dib.DIBSectionBitsPtr().columns(), c.rowBytes);
        EXPECT_EQ(dib.DIBSectionBitsPtr()(c.rowBytes - 1, c.height - 1), 0) << "a new bitmap is black";
    }
}

TEST(cDIBSection, SavedFileMatchesTheBitmapFileLayoutByteForByte) {
    cDIBSection dib;
    ASSERT_TRUE(dib.Create(2, 2));
    setPixel(dib, 0, 0, 1, 2, 3);
    setPixel(dib, 1, 0, 4, 5, 6);
    setPixel(dib, 0, 1, 7, 8, 9);
    setPixel(dib, 1, 1, 10, 11, 12);
    // 74 bytes: 14 of file header, 40 of info header, 4 for one colour entry and two rows of 8.
    // The pixels therefore start at 58, not at 54, and each row ends in two bytes of padding after
    // its 6 pixel bytes.
    const unsigned char expected[74] = {
        'B', 'M', 74, 0,  0,  0,  0, 0, 0, 0, 58, 0, 0, 0,         // file header
        40,  0,   0,  0,  2,  0,  0, 0, 2, 0, 0,  0, 1, 0, 24, 0,  // size, width, height, planes, bits
        0,   0,   0,  0,  16, 0,  0, 0, 0, 0, 0,  0, 0, 0, 0,  0,
        0,   0,   0,  0,  0,  0,  0, 0,  // compression .. important
        0,   0,   0,  0,                 // the colour entry
        1,   2,   3,  4,  5,  6,  0, 0,  // memory row 0, the bottom row
        7,   8,   9,  10, 11, 12, 0, 0};
    const std::string path = vxtest::makeTempDir("dibsave") + "/two.bmp";
    ASSERT_TRUE(dib.SavePicture(path));
    const QByteArray written = vxtest::contentsOf(QString::fromStdString(path));
    EXPECT_EQ(written, QByteArray(reinterpret_cast<const char*>(expected), 74));

    // The file reads back as the same picture, top row first.
    QImage back(QString::fromStdString(path));
    ASSERT_FALSE(back.isNull());
    // The top left pixel comes from memory row 1, written as blue 7, green 8, red 9; qRgb names
    // red first, hence (9, 8, 7).
    EXPECT_EQ(back.pixel(0, 0), qRgb(9, 8, 7));
    EXPECT_EQ(back.pixel(1, 1), qRgb(6, 5, 4));
}

TEST(cDIBSection, SavingIntoAMissingFolderFailsAndCreatesNothing) {
    cDIBSection dib;
    ASSERT_TRUE(dib.Create(3, 3));
    // Only the parent folder is made. The save has to raise a CommandError and must not create the
    // absent folder on its way.
    const std::string folder = vxtest::makeTempDir("dibmissing") + "/absent";
    try {
        dib.SavePicture(folder + "/x.bmp");
        FAIL() << "saved into a missing folder";
    } catch (const CommandError& e) {
        EXPECT_EQ(e.number(), 17);
        EXPECT_EQ(e.source(), "vextorin.cDIBSection");
        EXPECT_FALSE(std::string(e.what()).empty()) << "the system's text for the failure";
    }
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(folder)));
}

TEST(cDIBSection, ResampleToTheSameSizeIsAnExactCopy) {
    cDIBSection dib;
    ASSERT_TRUE(dib.Create(5, 3));
    fillPattern(dib);
    // Resample takes the height first: (3, 5) is the size of this bitmap, which is 5 wide and 3
    // high.
    const auto copy = dib.Resample(3, 5);
    ASSERT_TRUE(copy);
    EXPECT_EQ(memoryOf(*copy), memoryOf(dib));
}

TEST(cDIBSection, ResampleIsBilinearInMemoryRows) {
    cDIBSection dib;
    ASSERT_TRUE(dib.Create(2, 2));
    setPixel(dib, 0, 0, 0, 10, 0);
    setPixel(dib, 1, 0, 100, 10, 0);
    setPixel(dib, 0, 1, 200, 10, 255);
    setPixel(dib, 1, 1, 50, 10, 255);
    // The sampling step is (old size - 1) / new size, here 1/4, so column 1 and row 1 sample at
    // 0.25. Each column is first blended between the rows and rounded, then the two results are
    // blended across. That first rounding counts: 50 + 0.25 * (88 - 50) = 59.5 gives 60, where the
    // unrounded 87.5 would give 59.
    const auto big = dib.Resample(4, 4);
    ASSERT_TRUE(big);
    ASSERT_EQ(big->Width(), 4);
    ASSERT_EQ(big->Height(), 4);
    // left = 50, right = 87.5 -> 88, then 59.5 -> 60 (halves to even).
    EXPECT_EQ(pixelAt(*big, 1, 1), (std::vector<int>{60, 10, 64}));
    EXPECT_EQ(pixelAt(*big, 0, 0), (std::vector<int>{0, 10, 0}));
    // Row 3 samples at 0.75 of the way up, column 2 half way across: not flipped.
    EXPECT_EQ(pixelAt(*big, 0, 3), (std::vector<int>{150, 10, 191}));
    // Blue by the same steps: left 150, right 62.5 -> 62, half way between them 106. Red is 0.75 *
    // 255 = 191.25 -> 191.
    EXPECT_EQ(pixelAt(*big, 2, 3), (std::vector<int>{106, 10, 191}));

    const auto wide = dib.Resample(10, 20);
    ASSERT_TRUE(wide);
    EXPECT_EQ(wide->Width(), 20);
    EXPECT_EQ(wide->Height(), 10);
}

TEST(cDIBSection, ResampleRefusesWhatItCannotDo) {
    // Blending needs two columns and two rows to work between, so a source with a single one of
    // either raises an error unless the size stays the same.
    cDIBSection narrow;
    ASSERT_TRUE(narrow.Create(1, 4));
    EXPECT_EQ(errorNumberOf([&] { narrow.Resample(8, 8); }), ErrSubscriptOutOfRange);
    cDIBSection low;
    ASSERT_TRUE(low.Create(4, 1));
    EXPECT_EQ(errorNumberOf([&] { low.Resample(2, 2); }), ErrSubscriptOutOfRange);
    EXPECT_TRUE(narrow.Resample(4, 1)) << "the same size is a copy";

    cDIBSection dib;
    ASSERT_TRUE(dib.Create(4, 4));
    // A target size that no bitmap can have gives an empty result instead of an error; 40000 is
    // past the longest side of 32767.
    EXPECT_FALSE(dib.Resample(0, 4));
    EXPECT_FALSE(dib.Resample(4, 0));
    EXPECT_FALSE(dib.Resample(4, 40000));
}

TEST(cDIBSection, AnEmptyBitmapRefusesEveryPixelAccess) {
    cDIBSection dib;
    // What an empty bitmap must look like, however it came to be empty. It is run on one that was
    // never made, after each refused size and after ClearUp.
    auto expectEmpty = [&](const char* how) {
        EXPECT_EQ(dib.Width(), 0) << how;
        EXPECT_EQ(dib.Height(), 0) << how;
        EXPECT_EQ(dib.BytesPerScanLine(), 0) << how;
        EXPECT_FALSE(dib.hDib()) << how;
        EXPECT_EQ(errorNumberOf([&] { dib.DIBSectionBitsPtr()(0, 0); }), ErrSubscriptOutOfRange) << how;
        EXPECT_EQ(errorNumberOf([&] { dib.DIBSectionBitsPtr().row(0); }), ErrSubscriptOutOfRange) << how;
        EXPECT_EQ(errorNumberOf([&] { dib.SavePicture(vxtest::dataFolder() + "/empty.bmp"); }),
                  ErrSubscriptOutOfRange)
            << how;
        EXPECT_EQ(errorNumberOf([&] { dib.Resample(4, 4); }), ErrSubscriptOutOfRange) << how;
        // Copies to and from a picture are the exception: with an empty bitmap they neither raise
        // an error nor touch the picture.
        QImage picture(4, 4, QImage::Format_RGB32);
        picture.fill(qRgb(1, 2, 3));
        dib.LoadPictureBlt(picture);
        dib.PaintPicture(picture);
        EXPECT_EQ(picture.pixel(0, 0), qRgb(1, 2, 3)) << how;
    };
    expectEmpty("never made");

    struct Size {
        int width, height;
    };
    // Zero and negative sides, sides one past 32767, and a last pair whose sides are each allowed
    // but whose size as a whole is refused.
    for (const Size& s :
         {Size{0, 5}, Size{5, 0}, Size{-1, 3}, Size{32768, 1}, Size{1, 32768}, Size{8000, 8001}}) {
        // A good bitmap is made before every refused size, so the test also shows that a failing
        // Create drops the old bitmap and does not leave it in place.
        ASSERT_TRUE(dib.Create(2, 2));
        EXPECT_FALSE(dib.Create(s.width, s.height)) << s.width << " x " << s.height;
        expectEmpty("refused size");
    }
    ASSERT_TRUE(dib.Create(3, 3));
    dib.ClearUp();
    expectEmpty("cleared");
    EXPECT_TRUE(dib.Create(32767, 1)) << "the longest side";
}

TEST(cDIBSection, ByteGridChecksEveryIndex) {
    cDIBSection dib;
    ASSERT_TRUE(dib.Create(3, 2));  // 12 byte columns, 2 memory rows
    const DibBits bits = dib.DIBSectionBitsPtr();
    bits(11, 1) = 9;
    EXPECT_EQ(bits.row(1)[11], 9) << "padding is addressable";
    // One step past each end of both indexes. The names are captured as copies (c = c, r = r)
    // because a C++17 lambda cannot capture structured bindings directly.
    for (const auto& [c, r] : {std::pair{12, 0}, std::pair{-1, 0}, std::pair{0, 2}, std::pair{0, -1}})
        EXPECT_EQ(errorNumberOf([&, c = c, r = r] { bits(c, r); }), ErrSubscriptOutOfRange) << c << ", " << r;
    EXPECT_EQ(errorNumberOf([&] { bits.row(2); }), ErrSubscriptOutOfRange);
}

TEST(cDIBSection, PictureCopiedInAndPaintedBackIsUnchanged) {
    QImage picture(5, 4, QImage::Format_RGB32);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 5; ++x) picture.setPixel(x, y, qRgb(40 * x, 50 * y, 7));
    // Three different parts in one corner pixel, so that swapped colours or a picture turned
    // upside down cannot go unnoticed.
    picture.setPixel(0, 0, qRgb(255, 1, 2));

    cDIBSection dib;
    dib.CreateFromPicture(picture);
    ASSERT_EQ(dib.Width(), 5);
    ASSERT_EQ(dib.Height(), 4);
    EXPECT_EQ(pixelAt(dib, 0, 3), (std::vector<int>{2, 1, 255}))
        << "the top-left pixel lies in memory row H - 1";

    cDIBSection second;
    ASSERT_TRUE(second.Create(5, 4));
    // Loading into a bitmap already made at the right size must give the same memory as letting
    // CreateFromPicture choose the size.
    second.LoadPictureBlt(picture);
    EXPECT_EQ(memoryOf(second), memoryOf(dib));

    QImage back(5, 4, QImage::Format_RGB32);
    back.fill(Qt::black);
    dib.PaintPicture(back);
    EXPECT_EQ(back, picture);

    // A picture of another format is taken by its colours.
    cDIBSection fromIndexed;
    // Format_RGB888 keeps its bytes as red, green, blue, so copying them raw would exchange red
    // and blue; equal memory shows that the colours were converted.
    fromIndexed.CreateFromPicture(picture.convertToFormat(QImage::Format_RGB888));
    EXPECT_EQ(memoryOf(fromIndexed), memoryOf(dib));
}

TEST(cDIBSection, BlockCopiesKeepPixelsThatHaveNoSource) {
    QImage picture(3, 3, QImage::Format_RGB32);
    // The red part names the source: pixel (x, y) holds 10x + y, so 12 later means column 1, row
    // 2. The bitmap's own 200 marks pixels that received nothing.
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) picture.setPixel(x, y, qRgb(10 * x + y, 0, 0));
    cDIBSection dib;
    ASSERT_TRUE(dib.Create(4, 4));
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) setPixel(dib, x, y, 0, 0, 200);

    // From (1, 1) of the picture: a 2 x 2 block lands at the bitmap's top left; the rest stays.
    dib.LoadPictureBlt(picture, 1, 1);
    // Picture pixel (1, 1) lands at the top left, memory row 3, and (2, 2) one column right and
    // one row down, memory row 2. The third column and the third picture row find no source and
    // keep 200.
    EXPECT_EQ(pixelAt(dib, 0, 3)[2], 11);
    EXPECT_EQ(pixelAt(dib, 1, 2)[2], 22);
    EXPECT_EQ(pixelAt(dib, 2, 3)[2], 200);
    EXPECT_EQ(pixelAt(dib, 0, 1)[2], 200);

    // Painting at an offset, partly outside the destination.
    QImage target(3, 3, QImage::Format_RGB32);
    target.fill(qRgb(0, 0, 9));
    // The bitmap's top left goes to (2, 1). Only column 2 with rows 1 and 2 lies inside the 3 x 3
    // target, and these receive 11 and 12.
    dib.PaintPicture(target, 2, 1);
    EXPECT_EQ(target.pixel(2, 1), qRgb(11, 0, 0));
    EXPECT_EQ(target.pixel(2, 2), qRgb(12, 0, 0));
    EXPECT_EQ(target.pixel(1, 1), qRgb(0, 0, 9));
    EXPECT_EQ(target.pixel(2, 0), qRgb(0, 0, 9));

    // Between bitmaps, through the device context.
    cDIBSection other;
    ASSERT_TRUE(other.Create(4, 4));
    other.LoadPictureBlt(dib.hDC());
    EXPECT_EQ(memoryOf(other), memoryOf(dib));
    cDIBSection small;
    ASSERT_TRUE(small.Create(2, 2));
    // Here the small bitmap is the source and the other one is drawn upon. Picture row 1 is memory
    // row 2 in the taller bitmap, while the small one's top row is its memory row 1.
    small.PaintPicture(other.hDC(), 1, 1);
    EXPECT_EQ(pixelAt(other, 1, 2), pixelAt(small, 0, 1));
    EXPECT_EQ(pixelAt(other, 0, 3)[2], 11);

    // A bitmap copied onto itself, one row down.
    const std::vector<int> top = pixelAt(dib, 0, 3);
    // Picture rows 0 to 2 go to rows 1 to 3 of the same memory. Source and destination overlap, so
    // a row must not be overwritten before it has been read.
    dib.PaintPicture(dib.hDC(), 0, 1, 4, 3);
    EXPECT_EQ(pixelAt(dib, 0, 2), top);
    EXPECT_EQ(pixelAt(dib, 0, 3), top);

    // The last argument chooses the raster operation; any of the two codes tried here is refused
    // with an error, even though the rest of the call is valid.
    EXPECT_EQ(errorNumberOf([&] { dib.LoadPictureBlt(picture, 0, 0, -1, -1, 0x00EE0086); }), ErrInvalidCall)
        << "only the plain copy";
    EXPECT_EQ(errorNumberOf([&] { dib.PaintPicture(target, 0, 0, -1, -1, 0, 0, 0x00660046); }),
              ErrInvalidCall);
}

TEST(cDIBSection, CopiesBetweenBitmapsTakeThePixelsAndLeaveThePadding) {
    // 5 pixels a row: 15 pixel bytes and one byte of padding.
    const auto make = [](cDIBSection& dib, int height, int seed, int padding) {
        // ASSERT_TRUE leaves the function it stands in by a plain return, so this works only
        // because the lambda returns nothing.
        ASSERT_TRUE(dib.Create(5, height));
        const DibBits bits = dib.DIBSectionBitsPtr();
        for (int y = 0; y < height; ++y) {
            for (int c = 0; c < 15; ++c) bits(c, y) = static_cast<uint8_t>(seed + 13 * c + 29 * y);
            bits(15, y) = static_cast<uint8_t>(padding);
        }
    };
    const auto pixelRow = [](const cDIBSection& dib, int y) {
        // Takes just the 15 pixel bytes, which keeps the padding out of the comparison; paddingOf
        // looks at byte 15 by itself.
        const ConstByteRow row = dib.DIBSectionBitsPtr().row(y);
        return std::string(reinterpret_cast<const char*>(row.data()), 15);
    };
    const auto paddingOf = [](const cDIBSection& dib, int y) { return int(dib.DIBSectionBitsPtr()(15, y)); };
    // Once with a source padding unlike the destination's 7 and once with the same value; the
    // copied pixels and the remaining padding must come out alike.
    for (const int sourcePadding : {9, 7}) {
        cDIBSection from, to;
        make(from, 4, 1, sourcePadding);
        make(to, 4, 100, 7);
        to.LoadPictureBlt(from.hDC());
        for (int y = 0; y < 4; ++y) {
            EXPECT_EQ(pixelRow(to, y), pixelRow(from, y)) << y;
            EXPECT_EQ(paddingOf(to, y), 7) << "the destination's padding stays";
        }
    }
    // Rows from lower down, and bitmaps of other heights: the rows by the picture, from the top.
    cDIBSection from, to, tall;
    make(from, 4, 1, 0);
    make(to, 4, 100, 0);
    // Starts at picture row 1 and takes two rows; -1 leaves the width at the full row. Picture
    // rows 1 and 2 are memory rows 2 and 1, and they arrive in memory rows 3 and 2.
    to.LoadPictureBlt(from.hDC(), 0, 1, -1, 2);
    EXPECT_EQ(pixelRow(to, 3), pixelRow(from, 2)) << "the picture's second row at the top";
    EXPECT_EQ(pixelRow(to, 2), pixelRow(from, 1));
    // Refilled with the seed `to` began with, so `from` now serves as a record of what its
    // untouched rows held.
    make(from, 4, 100, 0);
    EXPECT_EQ(pixelRow(to, 1), pixelRow(from, 1)) << "the rest keeps its pixels";
    make(tall, 6, 50, 0);
    tall.LoadPictureBlt(from.hDC());
    // The four rows are aligned at the top of a bitmap six high, so source row y arrives at y + 2
    // and memory rows 0 and 1 stay free.
    for (int y = 0; y < 4; ++y) EXPECT_EQ(pixelRow(tall, y + 2), pixelRow(from, y)) << y;
    // Again a record of the earlier contents, this time of the tall bitmap, to compare its bottom
    // row with.
    make(from, 6, 50, 0);
    EXPECT_EQ(pixelRow(tall, 0), pixelRow(from, 0));
}

TEST(cDIBSection, DrawDibSettingOutlivesANewBitmap) {
    cDIBSection dib;
    // Set before there is a bitmap: Create has to keep the setting, whereas ClearUp puts it back
    // to false.
    dib.setUseDrawDib(true);
    ASSERT_TRUE(dib.Create(2, 2));
    EXPECT_TRUE(dib.UseDrawDib());
    dib.setUseDrawDib(false);
    EXPECT_FALSE(dib.UseDrawDib());
    dib.setUseDrawDib(true);
    dib.ClearUp();
    EXPECT_FALSE(dib.UseDrawDib());
}

TEST(cDIBSection, RandomiseBitsFollowsTheClockReading) {
    Random rng;
    ScriptedClock clock;
    clock.seconds = 41234.5;
    cDIBSection dib;
    ASSERT_TRUE(dib.Create(7, 5));
    dib.RandomiseBits(false, rng, clock);
    // This view is read again after later calls. It stays good because RandomiseBits refills the
    // same memory and no Create or ClearUp comes between.
    const ConstDibBits bits = dib.DIBSectionBitsPtr();
    bool anyRed = false;
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x) {
            EXPECT_EQ(bits(3 * x, y), 0);
            anyRed = anyRed || bits(3 * x + 2, y) != 0;
        }
    EXPECT_TRUE(anyRed);
    const std::string first = memoryOf(dib);

    // The draws go column by column: green then red of each pixel up a column.
    Random replay;
    // The seed is the bit pattern of the clock's double, copied byte for byte, not the number of
    // seconds converted to an integer.
    replay.reseedWith([&] {
        uint64_t reading;
        std::memcpy(&reading, &clock.seconds, sizeof reading);
        return reading;
    }());
    // A draw is scaled by 255 and rounded to the nearest whole number, halves to even: 0.5 gives
    // 127.5 and so 128.
    const auto byteOf = [](float r) { return static_cast<int>(std::nearbyint(double(r) * 255.0)); };
    // Each of these checks takes the next number from the replay, so their order is part of the
    // test. The third one moves up a row, not on to the next pixel.
    EXPECT_EQ(bits(1, 0), byteOf(replay.nextSingle()));
    EXPECT_EQ(bits(2, 0), byteOf(replay.nextSingle()));
    EXPECT_EQ(bits(1, 1), byteOf(replay.nextSingle()));

    // The reset is what makes the bytes repeat. The clock reading never changes here, yet without
    // a reset the next call gives a different picture.
    rng.reset();
    dib.RandomiseBits(false, rng, clock);
    EXPECT_EQ(memoryOf(dib), first) << "the same reading after a reset gives the same bytes";
    dib.RandomiseBits(false, rng, clock);
    EXPECT_NE(memoryOf(dib), first) << "a reseed mixes into the generator's state";

    // With true the noise is gray, so the three bytes of each pixel must be equal.
    dib.RandomiseBits(true, rng, clock);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x) {
            EXPECT_EQ(bits(3 * x, y), bits(3 * x + 1, y));
            EXPECT_EQ(bits(3 * x, y), bits(3 * x + 2, y));
        }
}
