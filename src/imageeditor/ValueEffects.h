#pragma once
// The value effects of the Effects menu: the value scan ("threshold", "poster", "gray 10 levels"),
// "halftone" and "white noise". Each reads the foreground and draws on the background, which it
// shows; nothing is cleared first.
#include "imageeditor/Effects.h"

namespace vx {

enum class ValueMember { Threshold, Poster, GrayTenLevels };

// A size from tests made in order on a gray: below `first` it is `largest`, from `first` one less,
// and one less again for each further threshold first + step, first + 2 step, ... up to `last` that
// the gray exceeds. So the first band ends below its threshold and every other band on its own.
int OrderedBand(int gray, int largest, int first, int step, int last);

// The level of "gray 10 levels" (10 for gray 0..24 down to 1 for 226..255) and its pen gray 250 - 25 L.
int GrayTenLevel(int gray);
inline int GrayTenPen(int gray) { return 250 - 25 * GrayTenLevel(gray); }
// The dot size of "halftone": 8 for gray 0..31 down to 1 for 225..255.
int HalftoneDotSize(int gray);

// The value scan: the background resized to OutputScale times the foreground's outer size, samples
// from (1, 1) at the effect steps up to the outer size ("threshold") or one less, a mark at OutputScale
// times the sample where its gray lies in the ValueRange.
void ValueScan(EffectRun& run, ValueMember member);
// "halftone": every second sample up to the outer size, a dot at four times it whose size falls as
// the gray rises.
void HalftoneScan(EffectRun& run);
// "white noise": every pixel up to one column and row beyond the drawing area, a dot where its gray
// is below floor(NoiseLevel r) + 1; the generator reseeded from the clock before every pixel.
void WhiteNoiseScan(EffectRun& run);

}  // namespace vx
