#include "imageeditor/ErrorDiffusion.h"

#include <algorithm>
#include <cmath>

#include "imageeditor/GridWalk.h"

namespace vx {

int DiffusionShareOf(int err, double weight) { return static_cast<int>(std::floor(err * weight)); }

void DiffuseErrors(EffectRun& run) {
    PictureCanvas& fg = run.foreground;
    PictureCanvas& bg = run.background;
    const int threshold = run.settings.diffusionThreshold;
    bg.setDrawWidth(1);
    run.showBackground();
    run.random.reseedFromClock();
    const int dot = bg.ForeColor();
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

}  // namespace vx
