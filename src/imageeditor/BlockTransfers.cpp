/*
 * Copies the foreground to the background block by block, recolouring each dot by the chosen
 * member's rule. The background is resized first, then the grid walk puts each block's origin in
 * the module, reads its pixels and handles its 81 cells one at a time. The module carries the
 * values from the split to the colour rule and on to the gray test, so that order must hold.
 */
#include "imageeditor/BlockTransfers.h"

#include "imageeditor/CellRoutines.h"
#include "imageeditor/GridWalk.h"

namespace vx {

void BlockTransfer(EffectRun& run, CellModule& module, BlockMember member) {
    const EffectSettings& s = run.settings;
    PictureCanvas& fg = run.foreground;
    PictureCanvas& bg = run.background;
    const bool cyan = member == BlockMember::Cyan;
    if (member == BlockMember::SolidColour) bg.setForeColor(ComposeColour(s.levelRed, s.levelGreen, s.levelBlue));
    if (cyan) {
        run.progress(0);
        run.progressMax(fg.outerSize().width() + 2LL);
    }
    const double k = s.scale;
    ResizeEditorPicture(bg, k * fg.outerSize().width(), k * fg.outerSize().height());
    run.progress(0);
    fg.setDrawWidth(1);
    run.showBackground();
    GridWalk walk;
    // The step equals the block's side, so neighbouring blocks meet without overlapping.
    walk.stepX = walk.stepY = 9;
    walk.limit = WalkLimit::Outer;
    WalkGrid(
        walk, WalkLast(fg, walk.limit), bg,
        [&](int x, int y) {
            module.originX = x;
            module.originY = y;
            ReadPixelBlock(module, fg);
            for (int cell = 1; cell <= 81; ++cell) {
                // Refreshes the module's colours and gray for this cell, which the rules below
                // read and some of them change.
                SplitBlockCell(module, cell);
                switch (member) {
                    case BlockMember::Additive: SetAdditiveForeColour(module, bg, s); break;
                    case BlockMember::Cyan: SetCyanForeColour(module, bg, s.offset); break;
                    case BlockMember::Magenta: SetMagentaForeColour(module, bg, s.offset); break;
                    case BlockMember::GrayNegative:
                        InvertBlockGray(module);
                        SetGrayForeColour(module, bg, s.offset);
                        break;
                    case BlockMember::SolidColour: break;
                    case BlockMember::Yellow: SetYellowForeColour(module, bg, s.offset); break;
                }
                // The additive rule leaves CellGray alone, so its test sees the source gray;
                // GrayNegative has already inverted it, so its test sees the negative.
                if (s.low <= module.CellGray && module.CellGray <= s.high) {
                    // Cell 12 gives dx 1 and dy 2; with origin (9, 9) and scale 2 its dot lands at
                    // (11, 13).
                    const int dx = (cell - 1) / 9, dy = (cell - 1) % 9;
                    bg.PSet(x + k * dx, y + k * dy);
                }
            }
        },
        [&](int x) {
            // Cyan reports progress after each column and refreshes once at the end, while the
            // others refresh the window as they go.
            if (cyan)
                run.progress(x);
            else
                run.refreshWindow();
        });
    if (cyan) run.refresh();
}

}  // namespace vx
