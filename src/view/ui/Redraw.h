#pragma once
// RedrawView: redraws the view window according to the view mode.
namespace vx {
void RedrawView();
// How many times RedrawView has run in this process (a command may redraw several times through the
// change handlers it fires; tests compare the count before and after).
long RedrawCount();
// The once-per-run OpenGL preparation of the view picture, followed by a redraw.
void PrepareShadedContext();
}  // namespace vx
