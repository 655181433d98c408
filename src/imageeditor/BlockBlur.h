#pragma once
// The image editor's "Blur filter": every pixel but those of column 0 and row 0 becomes the mean of
// its eight neighbours, channel by channel, rounded half to even; a neighbour outside the picture
// counts as white. The picture is worked in place, in blocks of 5 x 5 pixels: columns of blocks
// from the left, blocks from the top, within a block its pixel columns from the left, each from the
// top, so a neighbour already worked gives its new colour and one still to come its old one.
#include <cstdint>
#include <functional>

namespace vx {

// The picture the blur works on: its size and its pixels as colours R + 256 G + 65536 B, read as -1
// outside the picture.
class BlurPixels {
public:
    virtual ~BlurPixels() = default;
    virtual int width() const = 0;
    virtual int height() const = 0;
    virtual int32_t pixel(int x, int y) const = 0;
    virtual void setPixel(int x, int y, int32_t colour) = 0;
};

// Blurs the picture; `columnDone` runs after each column of blocks (the picture is shown then).
void BlockBlur(BlurPixels& picture, const std::function<void()>& columnDone);

}  // namespace vx
