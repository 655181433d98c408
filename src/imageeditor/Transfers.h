#pragma once
// The transfers between the editor's pictures: the four transfer scans (colour, gray, gray negative,
// colour negative), "size 1/2", "size 2x" and the two copies. The scans read the foreground up to
// one column and row beyond its drawing area and draw on the background, which they show.
#include "imageeditor/Effects.h"

namespace vx {

enum class TransferMember { Colour, Gray, GrayNegative, ColourNegative };

// The working values of a transfer for a sample split into red, green and blue; the noise draws
// come from the generator (colour: red, green, blue; gray: one; the negatives: none). Each value is
// held to 0..256.
WorkingValues TransferValues(TransferMember member, int red, int green, int blue, const EffectSettings& s,
                             RandomSource& random);
// The colour adjustment of the resizes: each part plus ValueOffset and its AdditiveRgb, held to 0..256.
WorkingValues AdjustedValues(int red, int green, int blue, const EffectSettings& s);
// The ValueRange test, on the first value alone.
inline bool InValueRange(const WorkingValues& v, const EffectSettings& s) { return s.low <= v.first && v.first <= s.high; }
// The colour a transfer draws: (first, green, blue), or the gray (first, first, first).
int32_t WorkingColour(const WorkingValues& v);

void TransferScan(EffectRun& run, TransferMember member);
void HalfSizeCopy(EffectRun& run);    // "size 1/2"
void DoubleSizeCopy(EffectRun& run);  // "size 2x"
// The copies: the other picture's loaded picture becomes a snapshot of this one's image.
void CopyPictureInto(const PictureCanvas& from, PictureCanvas& to);

}  // namespace vx
