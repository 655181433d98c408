#include "imageeditor/Halftones.h"

#include "imageeditor/GridWalk.h"
#include "imageeditor/Separations.h"
#include "imageeditor/ValueEffects.h"

namespace vx {

namespace {

struct HalftoneRule {
    int backgroundFactor;  // 0: the background keeps its size
    int step;
    WalkLimit limit;
    double positionFactor;  // 0: OutputScale
    bool progressPerColumn;
    // The band tests: the largest size, the first threshold, the step of the further ones, the last.
    int largest, first, bandStep, last;
};

const HalftoneRule& ruleOf(Halftone member) {
    static const HalftoneRule rules[] = {
        {0, 10, WalkLimit::OuterLessOne, 0, true, 10, 25, 25, 225},  // Ten
        {2, 1, WalkLimit::Outer, 4, false, 4, 64, 64, 192},          // Four
        {8, 1, WalkLimit::Outer, 8, false, 16, 16, 16, 240},         // Sixteen
    };
    return rules[static_cast<int>(member)];
}

}  // namespace

int HalftoneCopyDotSize(Halftone member, int gray) {
    const HalftoneRule& r = ruleOf(member);
    return OrderedBand(gray, r.largest, r.first, r.bandStep, r.last);
}

void HalftoneCopyWalk(EffectRun& run, Halftone member) {
    const HalftoneRule& rule = ruleOf(member);
    PictureCanvas& fg = run.foreground;
    PictureCanvas& bg = run.background;
    // A foreground of no pixels has nothing to enlarge: the background keeps its size.
    if (rule.backgroundFactor > 0 && !fg.drawingSize().isEmpty())
        ResizeEditorPicture(bg, double(rule.backgroundFactor) * fg.outerSize().width(),
                            double(rule.backgroundFactor) * fg.outerSize().height());
    run.showBackground();
    bg.setDrawWidth(1);
    bg.setForeColor(fg.ForeColor());
    run.progress(0);
    const double k = rule.positionFactor > 0 ? rule.positionFactor : run.settings.scale;
    const GridWalk walk{1, 1, rule.step, rule.step, rule.limit};
    WalkGrid(
        walk, WalkLast(fg, walk.limit), bg,
        [&](int x, int y) {
            int32_t c = fg.pixel(x, y);
            if (c == -1) c = 1;
            run.currentColour = c;
            const SampleSplit p = SplitSample(c);
            run.readSample({c, c, p.B, p.G, p.R, false, 0});
            bg.setDrawWidth(HalftoneCopyDotSize(member, p.gB));
            bg.PSet(k * x, k * y);
        },
        [&](int x) {
            run.showReadout();
            run.refresh();
            if (rule.progressPerColumn) run.progress(x);
        });
}

}  // namespace vx
