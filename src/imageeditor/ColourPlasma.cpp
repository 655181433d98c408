#include "imageeditor/ColourPlasma.h"

#include <QImage>
#include <algorithm>
#include <cmath>

#include "core/PictureLimits.h"

namespace vx {

namespace {

constexpr double Int16Max = 32767;

// Row y of a picture, or the picture mirrored top to bottom, into row `to` of `out` from column x, or
// mirrored left to right, as far as `out` reaches; both are RGB32.
void placeRow(const QImage& picture, int y, bool leftRight, QImage& out, int to, int x) {
    const int w = std::min(picture.width(), out.width() - x);
    if (w <= 0 || to >= out.height()) return;
    const auto* from = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
    auto* row = reinterpret_cast<QRgb*>(out.scanLine(to)) + x;
    if (leftRight) {
        // Column c of the mirror image is column W - 1 - c of the picture.
        std::reverse_copy(from + picture.width() - w, from + picture.width(), row);
    } else {
        std::copy_n(from, w, row);
    }
}

// The picture mirrored into a picture of the same size, straight into its image; into one of another
// size as a picture at its top left.
void mirrorInto(const QImage& picture, PictureCanvas& mirror, bool leftRight, bool topBottom) {
    if (mirror.drawingSize() != picture.size()) {
        mirror.setImage(picture.mirrored(leftRight, topBottom));
        return;
    }
    QImage& out = mirror.imageToOverwrite();
    if (out.isNull()) return;
    const int h = picture.height();
    for (int y = 0; y < h; ++y) placeRow(picture, topBottom ? h - 1 - y : y, leftRight, out, y, 0);
    mirror.changed();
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
    mirrorInto(picture, topBottom, false, true);
    mirrorInto(picture, turned, true, true);
    mirrorInto(picture, leftRight, true, false);
    const int w = picture.width();
    const int h = picture.height();
    // A result that the tile (and its mirror images) covers whole is written over; a larger one keeps
    // the rest of what it held.
    const QSize covered = tiled ? QSize(2 * w, 2 * h) : QSize(w, h);
    QImage& out = result.drawingSize() == covered ? result.imageToOverwrite() : result.image();
    if (out.isNull()) return;
    // The tile at (0, 0), the left-right image at (W, 0), the top-bottom one at (0, H) and the turned
    // one at (W, H), each taken straight from the tile.
    for (int y = 0; y < h; ++y) {
        placeRow(picture, y, false, out, y, 0);
        if (!tiled) continue;
        placeRow(picture, y, true, out, y, w);
        placeRow(picture, h - 1 - y, false, out, h + y, 0);
        placeRow(picture, h - 1 - y, true, out, h + y, w);
    }
    result.keepImageAsLoaded();
    result.changed();
}

}  // namespace vx
