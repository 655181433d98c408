#include "imageeditor/ErrorDiffusion.h"

#include <QImage>
#include <algorithm>
#include <cmath>

#include "imageeditor/GridWalk.h"

namespace vx {

int DiffusionShareOf(int err, double weight) { return static_cast<int>(std::floor(err * weight)); }

namespace {

// The run pixel by pixel through the pictures: the form for a foreground that is also the
// background.
void diffuseThroughPictures(EffectRun& run, int threshold, int dot) {
    PictureCanvas& fg = run.foreground;
    PictureCanvas& bg = run.background;
    PictureCanvas::Batch foregroundBatch(fg);
    const GridWalk walk{0, 0, 1, 1, WalkLimit::Drawing};
    WalkGrid(
        walk, WalkLast(fg, walk.limit), bg,
        [&](int x, int y) {
            run.readPixel(fg, x, y);
            const int gray = (run.pixelRed + run.pixelGreen + run.pixelBlue) / 3;
            if (gray < 128) bg.setPixel(x, y, dot);
            const int err = threshold - gray;
            for (const DiffusionShare& share : DiffusionShares) {
                const int e = DiffusionShareOf(err, share.weight);
                const int nx = x + share.dx, ny = y + share.dy;
                run.readPixel(fg, nx, ny);
                const int32_t written = ComposeColour(std::max(0, run.pixelRed + e), std::max(0, run.pixelGreen + e),
                                                      std::max(0, run.pixelBlue + e));
                fg.setForeColor(written);
                fg.setPixel(nx, ny, written);
            }
        },
        [&](int) { run.refresh(); });
}

// A picture's pixel rows for reading and writing straight.
struct Rows {
    QRgb* bits = nullptr;
    qsizetype stride = 0;
    int width = 0, height = 0;
    explicit Rows(QImage& image) {
        if (image.isNull()) return;
        bits = reinterpret_cast<QRgb*>(image.bits());
        stride = image.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb));
        width = image.width();
        height = image.height();
    }
    QRgb* at(int x, int y) const {
        return static_cast<unsigned>(x) < static_cast<unsigned>(width) &&
                       static_cast<unsigned>(y) < static_cast<unsigned>(height)
                   ? bits + y * stride + x
                   : nullptr;
    }
};

}  // namespace

void DiffuseErrors(EffectRun& run) {
    PictureCanvas& fg = run.foreground;
    PictureCanvas& bg = run.background;
    const int threshold = run.settings.diffusionThreshold;
    bg.setDrawWidth(1);
    run.showBackground();
    run.random.reseedFromClock();
    const int dot = bg.ForeColor();
    if (&fg == &bg) {
        diffuseThroughPictures(run, threshold, dot);
        return;
    }
    // The same reads and writes straight on the two pictures' rows, in the same order. A pixel's
    // parts are its red, green and blue; a read outside the foreground gives -1, whose parts are 255.
    // The shares of the errors a gray leaves from a threshold of 0..255 are taken once.
    const Rows in(fg.image());
    const Rows out(bg.image());
    const QRgb dotRgb = PictureCanvas::toRgb(dot) | 0xFF000000u;
    int table[4][511];
    for (int k = 0; k < 4; ++k)
        for (int err = -255; err <= 255; ++err) table[k][err + 255] = DiffusionShareOf(err, DiffusionShares[k].weight);
    auto share = [&table](int k, int err) {
        return err >= -255 && err <= 255 ? table[k][err + 255] : DiffusionShareOf(err, DiffusionShares[k].weight);
    };
    const QPoint last = WalkLast(fg, WalkLimit::Drawing);
    int32_t lastRead = 0, lastWritten = fg.ForeColor();
    for (int x = 0; x <= last.x(); ++x) {
        bool dotted = false;
        for (int y = 0; y <= last.y(); ++y) {
            const QRgb* p = in.at(x, y);
            const int gray = p ? (qRed(*p) + qGreen(*p) + qBlue(*p)) / 3 : 255;
            if (gray < 128) {
                if (QRgb* d = out.at(x, y)) {
                    *d = dotRgb;
                    dotted = true;
                }
            }
            const int err = threshold - gray;
            for (int k = 0; k < 4; ++k) {
                const int e = share(k, err);
                QRgb* n = in.at(x + DiffusionShares[k].dx, y + DiffusionShares[k].dy);
                const QRgb c = n ? *n : 0xFFFFFFFFu;
                const int red = std::clamp(qRed(c) + e, 0, 255), green = std::clamp(qGreen(c) + e, 0, 255),
                          blue = std::clamp(qBlue(c) + e, 0, 255);
                lastWritten = red + 256 * green + 65536 * blue;
                if (n) *n = qRgb(red, green, blue);
                lastRead = n ? PictureCanvas::fromRgb(c) : -1;
            }
        }
        if (dotted) bg.changed();
        run.refresh();
    }
    fg.changed();
    // The pen, CurrentColour and the split parts end as the last colour written and read.
    fg.setForeColor(lastWritten);
    run.currentColour = lastRead;
    run.split(lastRead);
}

}  // namespace vx
