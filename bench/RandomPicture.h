#pragma once
// A picture of random colours, the same for a given seed, for the benchmarks of the image effects.
#include <QImage>

#include "core/Random.h"

namespace vxbench {

inline QImage RandomPicture(int width, int height, double seed) {
    QImage img(width, height, QImage::Format_RGB32);
    vx::Random rng;
    rng.seed(seed);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < width; ++x) row[x] = static_cast<QRgb>(rng.next() * 16777216.0) | 0xFF000000u;
    }
    return img;
}

}  // namespace vxbench
