#pragma once
// RedrawView: redraws the view window according to the view mode.
namespace vx {
void RedrawView();
// How many times RedrawView has run since the program started (tests count the redraws of a command).
long RedrawCount();
// The once-per-run OpenGL preparation of the view picture, followed by a redraw.
void PrepareShadedContext();
}  // namespace vx
