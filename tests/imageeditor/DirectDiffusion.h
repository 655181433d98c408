#pragma once
// Error diffusion written straight on QImage scanlines: the oracle of the editor's error diffusion
// in its tests and the plain form beside it in its benchmark. The foreground is diffused in place
// and the dots set on the background in `dot`.
#include <QImage>
#include <algorithm>
#include <cmath>

namespace vxtest {

inline void DirectErrorDiffusion(QImage& foreground, QImage& background, int threshold, QRgb dot) {
    const int w = foreground.width(), h = foreground.height();
    const auto inside = [](const QImage& img, int x, int y) {
        return x >= 0 && y >= 0 && x < img.width() && y < img.height();
    };
    static const int dx[4] = {1, 1, 0, -1};
    static const int dy[4] = {0, 1, 1, 1};
    static const double weight[4] = {7.0 / 16.0, 1.0 / 16.0, 5.0 / 16.0, 3.0 / 16.0};
    for (int x = 0; x <= w; ++x)
        for (int y = 0; y <= h; ++y) {
            QRgb c = 0xFFFFFFFFu;  // outside reads as white
            if (inside(foreground, x, y)) c = reinterpret_cast<const QRgb*>(foreground.constScanLine(y))[x];
            const int gray = (qRed(c) + qGreen(c) + qBlue(c)) / 3;
            if (gray < 128 && inside(background, x, y)) reinterpret_cast<QRgb*>(background.scanLine(y))[x] = dot;
            const int err = threshold - gray;
            for (int k = 0; k < 4; ++k) {
                const int e = static_cast<int>(std::floor(err * weight[k]));
                const int nx = x + dx[k], ny = y + dy[k];
                if (!inside(foreground, nx, ny)) continue;
                QRgb& n = reinterpret_cast<QRgb*>(foreground.scanLine(ny))[nx];
                const auto part = [e](int v) { return std::clamp(v + e, 0, 255); };
                n = qRgb(part(qRed(n)), part(qGreen(n)), part(qBlue(n)));
            }
        }
}

}  // namespace vxtest
