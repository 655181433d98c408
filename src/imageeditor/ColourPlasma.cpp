#include "imageeditor/ColourPlasma.h"

#include <QImage>
#include <algorithm>
#include <cmath>

#include "core/PictureLimits.h"

namespace vx {

namespace {

constexpr double Int16Max = 32767;

// Copies a picture into `out` with its top left at (x, y), as far as `out` reaches; both are RGB32.
void place(const QImage& picture, QImage& out, int x, int y) {
    const int w = std::min(picture.width(), out.width() - x);
    const int h = std::min(picture.height(), out.height() - y);
    for (int row = 0; row < h; ++row) {
        const auto* from = reinterpret_cast<const QRgb*>(picture.constScanLine(row));
        std::copy_n(from, w, reinterpret_cast<QRgb*>(out.scanLine(y + row)) + x);
    }
}

}  // namespace

bool ColourPlasmaFits(const ColourPlasmaSettings& s, int width, int height) {
    const int64_t k = s.tile ? 2 : 1;
    if (!FitsPictureLimits(k * width, k * height, EditorPictureMaxSide, EditorPictureMaxPixels)) return false;
    const double d = std::fabs(std::nearbyint((static_cast<double>(width - 1) + (height - 1)) * s.scale));
    for (double f : {s.size, s.roughness}) {
        const double widest = 255 + d * (1 + std::fabs(f));
        if (!std::isfinite(widest) || widest > Int16Max) return false;
    }
    return true;
}

long DrawColourPlasma(PictureCanvas& tile, const ColourPlasmaSettings& s, Random& rng,
                      const std::function<void()>& refresh) {
    const int w = tile.drawingWidth();
    const int h = tile.drawingHeight();
    if (w < 1 || h < 1) return 0;
    PictureCanvas::Batch batch(tile);
    const int at[4][2] = {{0, 0}, {w - 1, 0}, {0, h - 1}, {w - 1, h - 1}};
    for (size_t n = 0; n < 4; ++n) tile.setPixel(at[n][0], at[n][1], s.corners[n]);
    return PlasmaSubdivide(tile, s, rng, w - 1, h - 1, refresh);
}

void MirroredTile(const PictureCanvas& tile, PictureCanvas& leftRight, PictureCanvas& topBottom,
                  PictureCanvas& turned, PictureCanvas& result, bool tiled) {
    const QImage& picture = tile.image();
    if (picture.isNull()) return;
    // Top-bottom, both ways, then the half turn mirrored top-bottom (the left-right image).
    const QImage topBottomImage = picture.mirrored(false, true);
    const QImage turnedImage = picture.mirrored(true, true);
    const QImage leftRightImage = turnedImage.mirrored(false, true);
    topBottom.setImage(topBottomImage);
    turned.setImage(turnedImage);
    leftRight.setImage(leftRightImage);
    const int w = picture.width();
    const int h = picture.height();
    QImage& out = result.image();
    if (out.isNull()) return;
    place(picture, out, 0, 0);
    if (tiled) {
        place(leftRightImage, out, w, 0);
        place(topBottomImage, out, 0, h);
        place(turnedImage, out, w, h);
    }
    result.keepImageAsLoaded();
    result.changed();
}

}  // namespace vx
