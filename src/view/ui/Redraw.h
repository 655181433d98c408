#pragma once
// RedrawView: redraws the view window according to the view mode.
namespace vx {
void RedrawView();
// How many times RedrawView has run since the program started (tests count the redraws of a command).
long RedrawCount();
// With drawing off, RedrawView only counts its runs: for timing the commands around the redraws.
void SetRedrawDrawing(bool on);
// The once-per-run OpenGL preparation of the view picture, followed by a redraw.
void PrepareShadedContext();
}  // namespace vx
