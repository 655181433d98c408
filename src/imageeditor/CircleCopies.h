#pragma once
// The circle and range copies of the image editor, which no menu or control reaches: the foreground
// walked on the grid of the effect steps, and for each sample a circle of the circle size, or a dot
// where the sample's gray lies in the ValueRange, drawn into the background at the sample's
// position times the output scale.
#include "imageeditor/Effects.h"

namespace vx {

enum class CircleWalkMember {
    GridAdditive,      // CircleGridAdditive: every circle in the AdditiveRgb colour
    GridRandomColour,  // CircleGridRandomColour: each part drawn from 1 up to its AdditiveRgb value
    Copy,              // CircleCopy: the sample's own colour
    GrayBands,         // CircleGrayBands: the sample's gray cut to one of ten bands
    Range,             // RangeCopy: dots in the sample's own colour
    RangeInColour,     // RangeCopyInColour: dots in the colour sliders' colour
};

// The gray of a band of CircleGrayBands: 0 below 25, 25 up to 50, 50 up to 75, ..., 200 up to 225
// and 225 above (so white gives light gray circles).
int GrayBandLevel(int gray);

// One member's walk. It shows the background and sets the progress to 0, then runs the member's
// start step: a restart of the generator (40 for GridAdditive, Copy and Range, 200 for
// GridRandomColour; these draw nothing but the random colour's parts), the background's pen colour
// (GridAdditive, RangeInColour) or its width taken from the foreground's (GrayBands). The samples run
// from 0 (the two grid members) or 1 up to the foreground's outer size (GridAdditive,
// GridRandomColour, Range) or that less 1, both ends included. A sample read outside the drawing
// area counts as the colour 1 (gray 0). After each column: the readout of its last sample (the
// members that show one), the background's refresh and the progress x (x - 1 for the range
// members). A negative AdditiveRgb part comes out as 0 in the pen.
void CircleWalk(EffectRun& run, CircleWalkMember member);

}  // namespace vx
