#pragma once
// The image editor's pattern buttons as functions on its pictures: "Random Scrape", "Random Circle",
// "Grid" and "Frame". Positions come from a picture's outer size (its size as a control, border
// included), so they can lie beyond the drawing area, where reads give -1 and drawing does nothing.
// The callers draw inside one Batch and reload WorkImage where the button does.
#include "core/PictureCanvas.h"
#include "core/RandomSource.h"

namespace vx {

// Random Scrape: reseeds from the clock, then amount + 1 times picks x = floor((Wo - 1) r) + 1 and
// y = floor((Ho - 1) r) + 1 of the foreground's outer size, in single precision, and sets a dot of
// width 1 at (x, y) on the background in the foreground's colour there (black where that reads -1).
// The background's pen keeps width 1 and the last colour.
void RandomScrape(PictureCanvas& background, const PictureCanvas& foreground, int amount, RandomSource& random);

struct RandomCircleSettings {
    int amount = 100;            // amount + 1 circles
    int pointSize = 1;           // the pen width, and the bound of "Rand pt size"
    int circleSize = 1;          // the radius, and the bound of "Rnd Circ size"
    bool rndCircSize = false;    // "Rnd Circ size"
    bool randGreys = false;      // "Rand Greys"
    bool randPointSize = false;  // "Rand pt size"
    bool colourReducer = false;  // the hidden "enable color reducer": a random colour pen
};
// Random Circle: restarts the generator with 12, then amount + 1 circle outlines on the picture at
// x = floor(Wo r), y = floor(Ho r), drawing after those the reducer's colour, the gray, the radius
// and the pen width where their options ask. The pen width returns to the point size afterwards;
// the pen colour stays the last one drawn.
void RandomCircle(PictureCanvas& picture, const RandomCircleSettings& settings, RandomSource& random);

// The random circles of the hidden "Command18": count + 1 circles (none for a negative count) on
// the picture, drawing for each in single precision x = Int(r ScaleWidth), y = Int(r ScaleHeight),
// then red, green and blue as Int(level r) of the colour sliders, then with randomRadius the radius
// Int(circleSize r), else the radius circleSize. Each circle takes its colour as the picture's pen,
// in the pen's width. The generator is not restarted.
struct RandomColourCircleSettings {
    int count = 100;
    int red = 150, green = 150, blue = 150;  // the colour sliders
    int circleSize = 1;
    bool randomRadius = false;  // "Enable Blur Brush"
};
void RandomColourCircles(PictureCanvas& picture, const RandomColourCircleSettings& settings, RandomSource& random);

// Grid: lines across the outer width at y = 0, sy, 2 sy, ... up to the outer height, then lines down
// the outer height at x = 0, sx, ... up to the outer width, with the picture's pen. Steps below 1
// count as 1.
void DrawGrid(PictureCanvas& picture, int sx, int sy);

// Frame: the pen takes `colour` (and keeps it); with h = floor(pointSize / 2), the left line at
// x = h, the bottom at y = Ho - h, the top at y = h and the right at x = Wo - h, in that order and in
// the pen's width.
void DrawFrame(PictureCanvas& picture, int pointSize, int colour);

}  // namespace vx
