#include "imageeditor/ValueEffects.h"

#include <cmath>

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
    run.random.reseedFromClock();
    const int n = run.settings.noiseLevel;
    GridWalk walk;
    walk.limit = WalkLimit::Drawing;
    WalkGrid(
        walk, WalkLast(fg, walk.limit), bg,
        [&](int x, int y) {
            run.random.reseedFromClock();
            run.readPixel(fg, x, y);
            const int gray = (run.pixelRed + run.pixelGreen + run.pixelBlue) / 3;
            const double t = Int(n * run.random.next()) + 1;
            if (gray < t) bg.PSet(x, y);
        },
        [&](int) { run.refresh(); });
}

}  // namespace vx
