#pragma once
// The step and scaled copies of the image editor, which no menu or control reaches: the foreground
// walked at the effect steps and put into the background at the same places, as dots in the
// pixel's own colour (the scaled copy), as single pixels where the gray lies in the ValueRange (the
// range copy), or as dots in a colour made from the pixel's gray (the seven step colour copies).
#include <cstdint>

#include "imageeditor/Effects.h"

namespace vx {

// ScaledStepCopy: the background resized to OutputScale times the foreground's outer size (the
// positions stay unscaled), shown, the progress at 0; samples from (1, 1) up to the outer size less
// one, each a dot of the background's pen width in its own colour (black outside the picture),
// which also becomes the swatch (the readout's swatch alone) and the background's pen colour; after each column the refresh and
// the progress x. A refused resize ends the copy with both pictures as they were.
void ScaledStepCopyWalk(EffectRun& run);

// RangeStepCopy: the background shown; samples from (0, 0) up to the drawing area's width and
// height, split with the editor's SplitColour; where low <= gray < high the one background pixel
// takes the sample's colour, whatever the pen width; after each column the refresh.
void RangeStepCopyWalk(EffectRun& run);

// The seven step colour copies: a colour rule on the gray g (the parts that do not carry g are 1),
// and all but Red set the foreground's pen width to 1.
enum class StepColour { Gray, Red, Green, Blue, Yellow, Cyan, Magenta };
int32_t StepColourOf(StepColour member, int gray);

// A step colour copy: the generator restarted with 40 (nothing drawn from it), the member's
// foreground pen width; samples from (0, 0) up to the drawing area's width and height, split
// arithmetically (-1 outside: blue -1, green and red 255, gray 169), the readout with the gray and
// the swatch c + 1 (shown after each column); the
// background's pen colour by the member's rule and, while "clone star" is off, a dot at the sample
// with the background's pen width. Nothing is shown, hidden or refreshed.
void StepColourCopyWalk(EffectRun& run, StepColour member);

}  // namespace vx
