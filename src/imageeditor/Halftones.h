#pragma once
// The halftone dot copies of the image editor, which no menu or control reaches: one dot in the
// editor's drawing colour for every sampled foreground pixel, at its position times a factor, the
// darker the pixel the larger the dot.
#include "imageeditor/Effects.h"

namespace vx {

// HalftoneTen: every 10th pixel, ten sizes, OutputScale as the position factor, the background kept.
// HalftoneFour: every pixel, four sizes, at 4 x on a background of twice the foreground's size.
// HalftoneSixteen: every pixel, sixteen sizes, at 8 x on a background of eight times its size.
enum class Halftone { Ten, Four, Sixteen };

// The dot size for a gray 0..255 (the member's ordered band tests).
int HalftoneCopyDotSize(Halftone member, int gray);

// One member: the background resized (Four, Sixteen; a refused resize ends the copy with both
// pictures as they were), shown, its pen width 1 and its pen colour the foreground's; the progress
// at 0; samples from (1, 1) up to the outer size less one (Ten) or the outer size, -1 outside
// counting as the colour 1; each sample in the readout (without the gray) and a dot of its size at
// the scaled position; after each column the refresh, and for Ten the progress x.
void HalftoneCopyWalk(EffectRun& run, Halftone member);

}  // namespace vx
