#pragma once
// Colorize2 and the seven per-pixel colour separations of the image editor: the foreground walked on
// the grid of the effect steps and drawn on the background, each sample's colour moved (Colorize2)
// or made from its gray cut to the coloration step (the separations).
#include <cstdint>

#include "imageeditor/Effects.h"
#include "model/CellModule.h"

namespace vx {

// Colorize2: the background shown, the generator reseeded from the clock, then samples from (0, 0)
// at the effect steps up to the foreground's drawing width and height, both ends included (the
// last column and row read -1, white). Red, green and blue of each sample are moved by ValueOffset
// and AdditiveRgb, then by Int(u x n) of a new draw each (n: HScroll21 for red, HScroll25 for green,
// HScroll27 for blue; three draws per sample, drawn or not), held to 0..256 and kept in the cell
// module's CellGray, CellGreenRed and CellGreen, which go through the quantiser while the colour
// reducer is on. Where the red lies in the ValueRange the pen takes the colour (256 as 255) and a
// point, or with the circle brush a ring of the circle size, is drawn. The background is refreshed
// after each column; CurrentColour and the split parts keep the last sample.
void Colorize2Walk(EffectRun& run, CellModule& module);

enum class ColourSeparation { Black, Blue, Cyan, Green, Magenta, Gray, ColourLevel };

// What a colour separation makes of one colour read: the pen colour it draws in and the value the
// range tests (the level number Int(gray / step); for the colour levels the uncut gray).
struct ColourSeparationSample {
    int32_t colour;
    double tested;
};
ColourSeparationSample SeparateColour(ColourSeparation member, int32_t colour, int levelStep);

// One member: the background resized to OutputScale times the foreground's outer size, the progress
// at 0, the member's pen width (Black: the foreground's to the point size; Blue to Magenta: the
// foreground's to 1; Gray and ColourLevel: the background's to the foreground's), the background
// shown. Samples from (0, 0) at the effect steps up to the foreground's outer size (Gray and
// ColourLevel: its drawing area), both ends included; Gray and ColourLevel read an outside point as
// the colour 1, Black as 0 once the readout has its -1. Every sample sets the pen; one in the
// ValueRange is marked at its position times the factor (ColourLevel: times 2) by a point or a
// circle. After each column the readout of its last sample (the swatch c + 1 in the first five),
// the background's refresh and the progress x.
void ColourSeparationWalk(EffectRun& run, ColourSeparation member);

}  // namespace vx
