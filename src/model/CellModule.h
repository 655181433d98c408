#pragma once
// The image editor's 9 x 9 cell module (Module1): one block of foreground colours, the pixel it was
// read at, and the five values of the cell being split. Program-wide, kept between effects and
// never reset by the editor.
#include <cstdint>

namespace vx {

struct CellModule {
    // BlockCells(dx, dy): the colour of foreground pixel (origin x + dx, origin y + dy), -1 outside;
    // dx varies fastest in storage.
    int32_t blockCells[9 * 9] = {};
    int32_t& cell(int dx, int dy) { return blockCells[dx + 9 * dy]; }
    int32_t cell(int dx, int dy) const { return blockCells[dx + 9 * dy]; }
    // BlockOrigin: the pixel that is cell (0, 0), kept by the walking effect.
    int32_t originX = 0, originY = 0;
    double CellBlue = 0;      // colour / 65536 with its fraction
    double CellGreenRed = 0;  // green with red / 256 as its fraction
    double CellGreen = 0;
    double CellRed = 0;
    double CellGray = 0;
};

}  // namespace vx
