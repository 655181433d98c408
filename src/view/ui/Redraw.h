#pragma once
// RedrawView: redraws the view window according to the view mode.
namespace vx {
void RedrawView();
// The once-per-run OpenGL preparation of the view picture, followed by a redraw.
void PrepareShadedContext();
}  // namespace vx
