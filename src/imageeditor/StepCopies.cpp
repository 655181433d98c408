/*
 * Copies the foreground to the background at grid steps in three ways: in the sample's own colour,
 * only where the mean gray lies in a range, or as a tint of the sample's gray. Each walk gives
 * WalkGrid one callback for a sample and one for the end of a column, and shares the sample's
 * colour through the run.
 */
#include "imageeditor/StepCopies.h"

#include "imageeditor/GridWalk.h"
#include "imageeditor/Separations.h"

namespace vx {

void ScaledStepCopyWalk(EffectRun& run) {
    const EffectSettings& s = run.settings;
    PictureCanvas& fg = run.foreground;
    PictureCanvas& bg = run.background;
    const double k = s.scale;
    ResizeEditorPicture(bg, k * fg.outerSize().width(), k * fg.outerSize().height());
    run.showBackground();
    run.progress(0);
    const GridWalk walk{1, 1, s.stepX, s.stepY, WalkLimit::OuterLessOne};
    WalkGrid(
        walk, WalkLast(fg, walk.limit), bg,
        [&](int x, int y) {
            int32_t c = fg.pixel(x, y);
            // A read outside the picture gives -1, which is not a colour, so it is copied as
            // black.
            if (c < 0) c = 0;
            run.currentColour = c;
            SampleReadout swatch{c, c};
            swatch.swatchOnly = true;
            run.readSample(swatch);
            bg.setForeColor(c);
            bg.PSet(x, y);
        },
        [&](int x) {
            run.showReadout();
            run.refresh();
            run.progress(x);
        });
}

void RangeStepCopyWalk(EffectRun& run) {
    const EffectSettings& s = run.settings;
    PictureCanvas& fg = run.foreground;
    PictureCanvas& bg = run.background;
    run.showBackground();
    const GridWalk walk{0, 0, s.stepX, s.stepY, WalkLimit::Drawing};
    WalkGrid(
        walk, WalkLast(fg, walk.limit), bg,
        [&](int x, int y) {
            // readPixel leaves the sample's channels in the run, from which the gray and the
            // copied colour are built.
            run.readPixel(fg, x, y);
            const int gray = (run.pixelGreen + run.pixelRed + run.pixelBlue) / 3;
            // The upper end is excluded, unlike in Separate: low 0 and high 255 leave pure white
            // uncopied.
            if (gray >= s.low && gray < s.high)
                bg.setPixel(x, y, run.pixelRed + 256 * run.pixelGreen + 65536 * run.pixelBlue);
        },
        [&](int) { run.refresh(); });
}

// The channels outside the tint are 1 rather than 0: a gray of 130 gives yellow as red 130, green
// 130, blue 1.
int32_t StepColourOf(StepColour member, int g) {
    switch (member) {
        case StepColour::Gray: return ComposeColour(g, g, g);
        case StepColour::Red: return ComposeColour(g, 1, 1);
        case StepColour::Green: return ComposeColour(1, g, 1);
        case StepColour::Blue: return ComposeColour(1, 1, g);
        case StepColour::Yellow: return ComposeColour(g, g, 1);
        case StepColour::Cyan: return ComposeColour(1, g, g);
        case StepColour::Magenta: return ComposeColour(g, 1, g);
    }
    return 0;
}

void StepColourCopyWalk(EffectRun& run, StepColour member) {
    const EffectSettings& s = run.settings;
    PictureCanvas& fg = run.foreground;
    PictureCanvas& bg = run.background;
    run.random.restartWith(40);
    if (member != StepColour::Red) fg.setDrawWidth(1);
    const GridWalk walk{0, 0, s.stepX, s.stepY, WalkLimit::Drawing};
    WalkGrid(
        walk, WalkLast(fg, walk.limit), bg,
        [&](int x, int y) {
            const int32_t c = fg.pixel(x, y);
            run.currentColour = c;
            const SampleSplit p = SplitSample(c);
            run.readSample({c, SwatchAfter(c), p.B, p.G, p.R, true, p.gB});
            bg.setForeColor(StepColourOf(member, p.gB));
            // With cloneStar no dot is set here, though the pen and the readout still follow the
            // sample.
            if (!s.cloneStar) bg.PSet(x, y);
        },
        [&](int) { run.showReadout(); });
}

}  // namespace vx
