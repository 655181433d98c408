#pragma once
// Error diffusion of the image editor (the hidden Effects entry "errordiffuse"): the foreground
// turned into a two-level dot pattern on the background, the error spread into the foreground in
// place.
#include "imageeditor/Effects.h"

namespace vx {

// The four neighbours that take a share of the error, in the order they are rewritten, and their
// weights: (x + 1, y) 7/16, (x + 1, y + 1) 1/16, (x, y + 1) 5/16, (x - 1, y + 1) 3/16.
struct DiffusionShare {
    int dx, dy;
    double weight;
};
inline constexpr DiffusionShare DiffusionShares[4] = {
    {1, 0, 7.0 / 16.0}, {1, 1, 1.0 / 16.0}, {0, 1, 5.0 / 16.0}, {-1, 1, 3.0 / 16.0}};

// A neighbour's share of err: Int(err x weight), floored also below 0.
int DiffusionShareOf(int err, double weight);

// One run. The background's pen width becomes 1, the foreground is hidden and the background
// shown, the generator is reseeded from the clock (nothing is drawn from it). Then every pixel
// (x, y) from (0, 0) to (W, H), column by column, W x H the foreground's drawing area (so one column
// and one row beyond it, which read as white):
// - its gray Int((R + G + B) / 3); below 128 the background pixel there takes the background's pen
//   colour (one pixel), otherwise it keeps what it had;
// - err = DiffusionThreshold - gray, and each neighbour, in the order above, re-read and rewritten
//   as one pixel with its parts plus the share, below 0 as 0 and above 255 as 255 (also when the
//   share is 0). Neighbours outside the foreground read as white and are not written.
// CurrentColour and the split parts end as the last colour read, the foreground's pen colour as the
// last colour written; after each column the background is refreshed.
void DiffuseErrors(EffectRun& run);

}  // namespace vx
