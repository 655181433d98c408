#pragma once
// The 9 x 9 block colour transfers: the foreground read in blocks of 9 x 9 by the cell module, each
// cell given the background's pen by the member's colour rule and set where its gray lies in the
// ValueRange, at the block origin plus the scaled offset in the block.
#include "imageeditor/Effects.h"
#include "model/CellModule.h"

namespace vx {

// The four transfers, and the two cut-outs that no visible menu or control reaches: SolidColour
// (also "poster2") sets every dot in the colour levels' colour, once before the blocks; Yellow in
// RGB(L, L, 1), L the cell's gray plus the ValueOffset held to 0..255.
enum class BlockMember { Additive, Cyan, Magenta, GrayNegative, SolidColour, Yellow };

void BlockTransfer(EffectRun& run, CellModule& module, BlockMember member);

}  // namespace vx
