#pragma once
// The gradient maker's colour ramp: one line of the target picture per step, each channel moving
// 255 / L levels a line from its start towards its end and stopping there.
#include "core/PictureCanvas.h"

namespace vx {

// How the lines run: one per column from the top to the drawing height, one per row across the
// drawing width, or one per column over the top band (y = 0..10) only, as on the palette strip.
enum class GradientLines { Columns, Rows, TopBand };

struct GradientColours {
    int start[3] = {0, 0, 0};      // red, green, blue, each 0..255
    int end[3] = {255, 255, 255};
};

// Sets the target's pen width to 1, then draws the lines 0..N (N included): before line i each
// channel v (single precision, from its start) adds 255 / L when its end lies at or above its start,
// else subtracts it, and stops at its end; the line's colour is R + 256 G + 65536 B of the values
// rounded half to even. Line i lies at column or row i of the target's user scale. An L that is not
// a positive number draws nothing.
void GradientFill(PictureCanvas& target, GradientLines lines, double L, int N, const GradientColours& colours);

// The ramp length and the last line index of a target: its ScaleWidth (or ScaleHeight for rows) and
// that rounded half to even.
double GradientLength(const PictureCanvas& target, GradientLines lines);
int GradientLastLine(const PictureCanvas& target, GradientLines lines);

}  // namespace vx
