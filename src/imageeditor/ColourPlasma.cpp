#include "imageeditor/ColourPlasma.h"

#include <QImage>
#include <algorithm>
#include <cmath>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "core/PictureLimits.h"

namespace vx {

namespace {

constexpr double Int16Max = 32767;

// n pixels into `n` pixels of each straight target as they are and of each mirrored target in
// reverse order (mirrored[k][i] = from[n - 1 - i]), reading each pixel once. Null targets are left
// out.
template <size_t Straight, size_t Mirrored>
void copyAndReverse(const QRgb* from, int n, QRgb* const (&straight)[Straight], QRgb* const (&mirrored)[Mirrored]) {
    int i = 0;
#if defined(__SSE2__)
    for (; i + 4 <= n; i += 4) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i));
        const __m128i r = _mm_shuffle_epi32(v, _MM_SHUFFLE(0, 1, 2, 3));
        for (QRgb* to : straight)
            if (to) _mm_storeu_si128(reinterpret_cast<__m128i*>(to + i), v);
        for (QRgb* to : mirrored)
            if (to) _mm_storeu_si128(reinterpret_cast<__m128i*>(to + n - 4 - i), r);
    }
#endif
    for (; i < n; ++i) {
        for (QRgb* to : straight)
            if (to) to[i] = from[i];
        for (QRgb* to : mirrored)
            if (to) to[n - 1 - i] = from[i];
    }
}

// Row y of a picture, or the picture mirrored top to bottom, into row `to` of `out` from column x, or
// mirrored left to right, as far as `out` reaches; both are RGB32.
void placeRow(const QImage& picture, int y, bool leftRight, QImage& out, int to, int x) {
    const int w = std::min(picture.width(), out.width() - x);
    if (w <= 0 || to >= out.height()) return;
    const auto* from = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
    auto* row = reinterpret_cast<QRgb*>(out.scanLine(to)) + x;
    QRgb* const none[1] = {nullptr};
    QRgb* const target[1] = {row};
    if (leftRight) {
        // Column c of the mirror image is column W - 1 - c of the picture.
        copyAndReverse(from + picture.width() - w, w, none, target);
    } else {
        copyAndReverse(from, w, target, none);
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

// The first pixel of row y of an image about to be written over whole.
QRgb* rowOf(QImage& image, int y) { return reinterpret_cast<QRgb*>(image.bits() + y * image.bytesPerLine()); }

// The three mirror images and the result in one pass over the tile's rows, when each mirror image
// has the tile's size and the result the size the tile covers: every row of the tile is read once
// and written to the seven places it goes (three without "Tile"). False, nothing written, otherwise.
bool mirrorAllAtOnce(const QImage& picture, PictureCanvas& leftRight, PictureCanvas& topBottom,
                     PictureCanvas& turned, PictureCanvas& result, bool tiled) {
    const int w = picture.width();
    const int h = picture.height();
    const QSize covered = tiled ? QSize(2 * w, 2 * h) : QSize(w, h);
    for (const PictureCanvas* mirror : {&leftRight, &topBottom, &turned})
        if (mirror->drawingSize() != picture.size()) return false;
    if (result.drawingSize() != covered) return false;
    QImage& lr = leftRight.imageToOverwrite();
    QImage& tb = topBottom.imageToOverwrite();
    QImage& tu = turned.imageToOverwrite();
    QImage& out = result.imageToOverwrite();
    if (lr.isNull() || tb.isNull() || tu.isNull() || out.isNull()) return false;
    // The rows are taken once: bits() detaches nothing here, each image being its picture's own.
    for (int y = 0; y < h; ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        const int flipped = h - 1 - y;
        QRgb* const top = rowOf(out, y);
        QRgb* const bottom = tiled ? rowOf(out, h + flipped) : nullptr;
        QRgb* const asIs[3] = {top, rowOf(tb, flipped), bottom};
        QRgb* const reversed[4] = {rowOf(lr, y), rowOf(tu, flipped), tiled ? top + w : nullptr,
                                   tiled ? bottom + w : nullptr};
        copyAndReverse(from, w, asIs, reversed);
    }
    for (PictureCanvas* mirror : {&topBottom, &turned, &leftRight}) mirror->changed();
    return true;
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
    if (mirrorAllAtOnce(picture, leftRight, topBottom, turned, result, tiled)) {
        result.keepImageAsLoaded();
        result.changed();
        return;
    }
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
