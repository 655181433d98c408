#pragma once
// The routines of the 9 x 9 cell module: reading a block of the foreground, splitting one cell into
// blue, green, red and gray, inverting the gray, the five colour rules that set the background's pen,
// and the coloration-level quantiser.
#include "core/PictureCanvas.h"
#include "imageeditor/Effects.h"
#include "model/CellModule.h"

namespace vx {

// Reads the 81 foreground pixels at and below-right of the module's origin, column by column.
void ReadPixelBlock(CellModule& m, const PictureCanvas& foreground);
// Splits cell k (1..81): dx = (k - 1) \ 9, dy = (k - 1) mod 9.
void SplitBlockCell(CellModule& m, int k);
// CellGray = 255 - CellGray, at least 1.
void InvertBlockGray(CellModule& m);
// Blue, green and red each Int(value) + its additive slider (blue HScroll10, green HScroll11, red
// HScroll12) + ValueOffset, at least 0 (kept so); the pen takes them, each above 255 as 255.
void SetAdditiveForeColour(CellModule& m, PictureCanvas& background, const EffectSettings& s);
// g = Int(CellGray + ValueOffset) held to 0..255; the pen (g, g, g), (1, g, g), (g, 1, g), (g, g, 1).
void SetGrayForeColour(const CellModule& m, PictureCanvas& background, int offset);
void SetCyanForeColour(const CellModule& m, PictureCanvas& background, int offset);
void SetMagentaForeColour(const CellModule& m, PictureCanvas& background, int offset);
void SetYellowForeColour(const CellModule& m, PictureCanvas& background, int offset);
// CellGray, CellGreenRed and CellGreen each cut down to a multiple of the level step (1..128).
void QuantiseColourLevels(CellModule& m, int levelStep);
// The colour reducer of the transfers and resizes: the working values through the quantiser, by way
// of the module's values (a gray alone goes into CellGray, the others keep what they held).
void ReduceThroughModule(CellModule& m, int levelStep, WorkingValues& v);

}  // namespace vx
