/*
 * Samples the foreground on a step grid and repaints each sample on the background in a recomputed
 * colour, as a pixel or a circle. Both walks hand WalkGrid a per-sample callback, which reads,
 * recolours, range-tests and marks, and a per-column callback, which updates the display. The
 * separations take pen colour and tested value from SeparateColour, which depends on its arguments
 * alone, while Colorize2Walk keeps its channels in the caller's cell module, where the quantiser
 * can change them.
 */
#include "imageeditor/ColourSeparations.h"

#include <algorithm>
#include <cmath>

#include "core/Numbers.h"
#include "imageeditor/CellRoutines.h"
#include "imageeditor/GridWalk.h"
#include "model/Refresh.h"

namespace vx {

void Colorize2Walk(EffectRun& run, CellModule& module) {
    const EffectSettings& s = run.settings;
    PictureCanvas& fg = run.foreground;
    PictureCanvas& bg = run.background;
    run.showBackground();
    run.random.reseedFromClock();
    // A single-precision draw times the amount, floored in double: a positive n gives 0..n - 1, a
    // negative one n..0.
    const auto noisy = [&run](double v, int amount) {
        const double u = run.random.nextSingle();
        // With an amount of 10 a draw of 0.75 adds 7, with -10 it adds -8; holding comes last, so
        // 252 + 7 ends at 256.
        return HeldTo256(v + std::floor(u * amount));
    };
    const GridWalk walk{0, 0, s.stepX, s.stepY, WalkLimit::Drawing};
    WalkGrid(
        walk, WalkLast(fg, walk.limit), bg,
        [&](int x, int y) {
            run.readPixel(fg, x, y);
            // The field names do not match their contents here: CellGray carries red, CellGreenRed
            // green and CellGreen blue.
            module.CellGray = noisy(run.pixelRed + s.offset + s.addRed, s.noiseGreen);
            module.CellGreenRed = noisy(run.pixelGreen + s.offset + s.addGreen, s.canyonBlackToWhite);
            module.CellGreen = noisy(run.pixelBlue + s.offset + s.addBlue, s.noiseBlue);
            // Quantising precedes the range test, so the test sees the reduced red rather than the
            // displaced one.
            if (s.colourReducer) QuantiseColourLevels(module, s.levelStep);
            if (module.CellGray < s.low || module.CellGray > s.high) return;
            bg.setForeColor(ComposeColour(module.CellGray, module.CellGreenRed, module.CellGreen));
            if (s.brushCircle)
                bg.Circle(x, y, s.circleSize);
            else
                bg.PSet(x, y);
        },
        [&](int) { run.refresh(); });
}

namespace {

// The parts of a colour as the separations form them: v = c / 65536 with its fraction, G and R, and
// the gray Int((v + G + R) / 3) (169 for -1).
struct SeparationParts {
    double v;
    int green, red;
    double gray;
};

// From colour 0 up, the fraction of v stays below 1 and cannot change the floored gray: parts of
// 100 each give 300.39 / 3, so 100.
SeparationParts PartsOf(int32_t c) {
    const PixelColourParts p = SplitPixelColour(c);
    return {p.blueWithFraction, p.green, p.red, std::floor((p.blueWithFraction + p.green + p.red) / 3.0)};
}

bool ReadsDrawingArea(ColourSeparation m) { return m == ColourSeparation::Gray || m == ColourSeparation::ColourLevel; }

}  // namespace

ColourSeparationSample SeparateColour(ColourSeparation member, int32_t colour, int levelStep) {
    const SeparationParts p = PartsOf(colour);
    // A step below 1 counts as 1, which keeps the divisions defined.
    const double step = std::max(1, levelStep);
    const double level = std::floor(p.gray / step);
    // Gray 100 at step 40 is level 2 with q = 80: Blue then gives the pen (1, 1, 80), and the
    // range tests 2, not 80.
    const double q = step * level;
    switch (member) {
        case ColourSeparation::Black:
        case ColourSeparation::Gray: return {ComposeColour(q, q, q), level};
        case ColourSeparation::Blue: return {ComposeColour(1, 1, q), level};
        case ColourSeparation::Cyan: return {ComposeColour(1, q, q), level};
        case ColourSeparation::Green: return {ComposeColour(1, q, 1), level};
        case ColourSeparation::Magenta: return {ComposeColour(q, 1, q), level};
        case ColourSeparation::ColourLevel: {
            const auto cut = [step](double v) { return step * std::floor(v / step); };
            return {ComposeColour(cut(p.red), cut(p.green), cut(p.v)), p.gray};
        }
    }
    return {0, 0};
}

void ColourSeparationWalk(EffectRun& run, ColourSeparation member) {
    const EffectSettings& s = run.settings;
    PictureCanvas& fg = run.foreground;
    PictureCanvas& bg = run.background;
    const bool lastTwo = ReadsDrawingArea(member);
    double k = s.scale;
    // The resize uses the output scale, so it must stay ahead of the line that sets k to 2 for
    // ColourLevel.
    ResizeEditorPicture(bg, k * fg.outerSize().width(), k * fg.outerSize().height());
    run.progress(0);
    if (member == ColourSeparation::Black)
        fg.setDrawWidth(s.pointSize);
    else if (lastTwo)
        bg.setDrawWidth(fg.DrawWidth());
    else
        fg.setDrawWidth(1);
    run.showBackground();
    if (member == ColourSeparation::ColourLevel) k = 2;
    const GridWalk walk{0, 0, s.stepX, s.stepY, lastTwo ? WalkLimit::Drawing : WalkLimit::Outer};
    WalkGrid(
        walk, WalkLast(fg, walk.limit), bg,
        [&](int x, int y) {
            int32_t c = fg.pixel(x, y);
            // The colour 1 has gray 0, whereas -1 would count as gray 169.
            if (lastTwo && c == -1) c = 1;
            SampleReadout shown;
            shown.colour = c;
            shown.swatch = lastTwo ? c : SwatchAfter(c);
            // This follows the storing of colour and swatch, so the readout keeps -1 while its
            // parts and the pen come from black.
            if (member == ColourSeparation::Black && c < 0) c = 0;
            const SeparationParts p = PartsOf(c);
            shown.blue = static_cast<int>(std::floor(p.v));
            shown.green = p.green;
            shown.red = p.red;
            shown.writesGray = !lastTwo;
            shown.gray = static_cast<int>(p.gray);
            run.readSample(shown);
            const ColourSeparationSample sample = SeparateColour(member, c, s.levelStep);
            bg.setForeColor(sample.colour);
            // The pen is already set, so a skipped sample still leaves its colour there.
            if (sample.tested < s.low || sample.tested > s.high) return;
            if (s.markPoint) bg.PSet(k * x, k * y);
            if (s.markCircle) bg.Circle(k * x, k * y, s.circleSize);
        },
        [&](int x) {
            run.showReadout();
            run.refresh();
            run.progress(x);
        });
}

}  // namespace vx
