#include "imageeditor/ValueEffects.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "core/Clock.h"
#include "core/Numbers.h"
#include "imageeditor/GridWalk.h"

namespace vx {

int OrderedBand(int gray, int largest, int first, int step, int last) {
    if (gray < first) return largest;
    int size = largest - 1;
    for (int t = first + step; t <= last; t += step)
        if (gray > t) --size;
    return size;
}

int GrayTenLevel(int gray) { return OrderedBand(gray, 10, 25, 25, 225); }

int HalftoneDotSize(int gray) { return OrderedBand(gray, 8, 32, 32, 224); }

namespace {

// Asks for the memory at p ahead of its use, where the compiler can.
inline void prefetch(const void* p) {
#if defined(__GNUC__)
    __builtin_prefetch(p);
#else
    (void)p;
#endif
}

// A read of the value scan and "halftone": -1 outside counts as the colour 1.
int32_t sampleColour(EffectRun& run, int x, int y) {
    int32_t c = run.foreground.pixel(x, y);
    if (c == -1) c = 1;
    run.read(c);
    return c;
}

}  // namespace

void ValueScan(EffectRun& run, ValueMember member) {
    const EffectSettings& s = run.settings;
    PictureCanvas& fg = run.foreground;
    PictureCanvas& bg = run.background;
    const double k = s.scale;
    ResizeEditorPicture(bg, k * fg.outerSize().width(), k * fg.outerSize().height());
    run.showBackground();
    switch (member) {
        case ValueMember::Threshold: bg.setForeColor(fg.ForeColor()); break;
        case ValueMember::Poster: bg.setForeColor(ComposeColour(s.levelRed, s.levelGreen, s.levelBlue)); break;
        case ValueMember::GrayTenLevels:
            bg.setForeColor(fg.ForeColor());
            bg.setDrawWidth(fg.DrawWidth());
            break;
    }
    run.progress(0);
    GridWalk walk;
    walk.firstX = walk.firstY = 1;
    walk.stepX = s.stepX;
    walk.stepY = s.stepY;
    walk.limit = member == ValueMember::Threshold ? WalkLimit::Outer : WalkLimit::OuterLessOne;
    WalkGrid(
        walk, WalkLast(fg, walk.limit), bg,
        [&](int x, int y) {
            const int gray = GrayOf(sampleColour(run, x, y));
            if (member == ValueMember::GrayTenLevels) {
                const int v = GrayTenPen(gray);
                bg.setForeColor(ComposeColour(v, v, v));
            }
            if (gray < s.low || gray > s.high) return;
            const double px = k * x, py = k * y;
            if (s.markPoint) bg.PSet(px, py);
            if (s.markCircle) bg.Circle(px, py, s.circleSize);
            if (s.markBox) bg.Box(px, py, px + s.pointSize, py + s.pointSize, bg.ForeColor(), false);
        },
        [&](int x) {
            run.showReadout();
            run.refresh();
            run.progress(member == ValueMember::Poster ? x - 1 : x);
        });
}

void HalftoneScan(EffectRun& run) {
    PictureCanvas& fg = run.foreground;
    PictureCanvas& bg = run.background;
    run.showBackground();
    bg.setDrawWidth(1);
    bg.setForeColor(fg.ForeColor());
    run.progress(0);
    GridWalk walk;
    walk.firstX = walk.firstY = 1;
    walk.stepX = walk.stepY = 2;
    walk.limit = WalkLimit::Outer;
    WalkGrid(
        walk, WalkLast(fg, walk.limit), bg,
        [&](int x, int y) {
            bg.setDrawWidth(HalftoneDotSize(GrayOf(sampleColour(run, x, y))));
            bg.PSet(4.0 * x, 4.0 * y);
        },
        [&](int) {
            run.showReadout();
            run.refresh();
        });
}

void WhiteNoiseScan(EffectRun& run) {
    PictureCanvas& fg = run.foreground;
    PictureCanvas& bg = run.background;
    run.showBackground();
    // The time of day is read once; the reseeds take it moved on by the running count, read at the
    // start of every column and then every PixelsPerClockReading pixels (a small part of the
    // clock's millisecond).
    constexpr int PixelsPerClockReading = 64;
    RunningDayClock clock(run.random.clock(), PixelsPerClockReading);
    run.random.reseedFromClock(clock);
    const int n = run.settings.noiseLevel;
    const QPoint last = WalkLast(fg, WalkLimit::Drawing);
    // Each column's reseeds and draws are taken before its pixels, which they do not depend on.
    std::vector<double> draws(static_cast<size_t>(last.y()) + 1);
    // A pixel gets a dot when gray < floor(n r) + 1, that is when gray <= n r.
    auto dotted = [n, &draws](int gray, int y) { return gray <= n * draws[static_cast<size_t>(y)]; };

    // The foreground's rows are read straight, and the dots on a background in pixels with a pen 1
    // pixel wide (each dot the pixel itself in the pen colour) are written straight, unless the two
    // are one picture; outside the drawing area a read gives -1, gray 255. Otherwise each pixel is
    // read and each dot set through the pictures.
    const bool straight = &fg != &bg && bg.DrawWidth() == 1 && bg.ScaleLeft() == 0 && bg.ScaleTop() == 0 &&
                          bg.unitsPerPixelX() == 1 && bg.unitsPerPixelY() == 1;
    const QImage& picture = std::as_const(fg).image();
    const uchar* bits = picture.constBits();
    const qsizetype stride = picture.bytesPerLine();
    const int w = fg.drawingWidth(), h = fg.drawingHeight();
    QRgb* dots = nullptr;
    qsizetype dotStride = 0;
    QSize dotArea;
    if (straight) {
        QImage& out = bg.image();
        dots = out.isNull() ? nullptr : reinterpret_cast<QRgb*>(out.bits());
        dotStride = out.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb));
        dotArea = dots ? out.size() : QSize(0, 0);
    }
    const QRgb pen = PictureCanvas::toRgb(bg.ForeColor()) | 0xFF000000u;
    QPoint lastDot(-1, -1);
    constexpr int PrefetchRows = 32;  // how far ahead of the walk down a column pixels are asked for

    PictureCanvas::DotScan scan(bg);
    for (int x = 0; x <= last.x(); ++x) {
        clock.readAgain();
        run.random.reseededDraws(clock, draws.data(), draws.size());
        if (straight) {
            const int rows = x < w ? std::min(h, last.y() + 1) : 0;
            const int dotRows = x < dotArea.width() ? std::min(dotArea.height(), last.y() + 1) : 0;
            int lastDotRow = -1;
            for (int y = 0; y <= last.y(); ++y) {
                if (y + PrefetchRows < rows) prefetch(bits + (y + PrefetchRows) * stride + 4 * x);
                if (y + PrefetchRows < dotRows) prefetch(&dots[(y + PrefetchRows) * dotStride + x]);
                const int gray =
                    y < rows ? GrayOf(PictureCanvas::fromRgb(reinterpret_cast<const QRgb*>(bits + y * stride)[x]))
                             : 255;
                const bool on = dotted(gray, y);
                if (y < dotRows) {
                    QRgb& p = dots[y * dotStride + x];
                    p ^= (p ^ pen) & (0u - static_cast<QRgb>(on));
                }
                lastDotRow = on ? y : lastDotRow;
            }
            if (lastDotRow >= 0) {
                lastDot = QPoint(x, lastDotRow);
                bg.changed();
            }
        } else {
            PictureCanvas::Batch batch(bg);
            for (int y = 0; y <= last.y(); ++y)
                if (dotted(GrayOf(fg.pixel(x, y)), y)) bg.PSet(x, y);
        }
        run.refresh();
    }
    // PSet leaves the current position at its point: the last dot's.
    if (lastDot.x() >= 0) {
        bg.setCurrentX(lastDot.x());
        bg.setCurrentY(lastDot.y());
    }
    // CurrentColour and the split parts end as those of the last pixel read.
    run.readPixel(fg, last.x(), last.y());
}

}  // namespace vx
