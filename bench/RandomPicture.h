#pragma once
// Pictures for the benchmarks of the image effects: a detailed one of random colours, the same for a
// given seed, and a smooth one whose colours change slowly across it.
#include <QImage>
#include <algorithm>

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

// Red growing to the right, green downwards, blue along the diagonal: neighbours differ by a step or
// none, and the grays run through every level.
inline QImage SmoothPicture(int width, int height) {
    QImage img(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < width; ++x)
            row[x] = qRgb(255 * x / std::max(1, width - 1), 255 * y / std::max(1, height - 1),
                          255 * (x + y) / std::max(1, width + height - 2));
    }
    return img;
}

}  // namespace vxbench
