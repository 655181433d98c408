#pragma once
// The kernel filter written the plain way, every byte through the bitmap's checked accessor and
// every sum in 64 bits: the reference that the filter engine's convolution is compared with, by
// the tests and by the filter benchmark. Header-only.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "imaging/cDIBSection.h"
#include "imaging/cImageProcessDIB.h"

namespace vxtest {

// What ProcessImage does for a convolution type: image copied into buffer, the interior of the
// buffer convolved from the image, the buffer copied back. Assumes no failure (weight not 0, sums
// inside 32 bits, bitmaps of equal size).
inline void ReferenceConvolution(vx::cDIBSection& image, vx::cDIBSection& buffer,
                                 const vx::cImageProcessDIB& filter) {
    const int h = filter.FilterArraySize() / 2;
    std::vector<int64_t> kernel;
    for (int i = -h; i <= h; ++i)
        for (int j = -h; j <= h; ++j) kernel.push_back(filter.FilterValue(i, j));
    const int64_t weight = filter.FilterWeight();
    buffer.LoadPictureBlt(image.hDC());
    const vx::DibBits src = image.DIBSectionBitsPtr();
    const vx::DibBits dst = buffer.DIBSectionBitsPtr();
    const int side = 2 * h + 1;
    for (int b = 3 * h; b <= (image.Width() - 1) * 3 - 3 * h; b += 3)
        for (int y = h; y <= image.Height() - 1 - h; ++y)
            for (int c = 0; c < 3; ++c) {
                int64_t sum = 0;
                for (int i = -h; i <= h; ++i)
                    for (int j = -h; j <= h; ++j)
                        sum += kernel[(i + h) * side + (j + h)] * src(b + 3 * i + c, y + j);
                dst(b + c, y) = static_cast<uint8_t>(std::clamp<int64_t>(sum / weight, 0, 255));
            }
    image.LoadPictureBlt(buffer.hDC());
}

}  // namespace vxtest
