#pragma once
// Painting on the image editor's pictures with the mouse: which steps a mouse move runs, and each
// brush as a function on the painted picture. Random numbers come from a RandomSource; the caller
// draws the marks of one mouse event inside one Batch.
#include <vector>

#include "core/MouseButtons.h"
#include "core/PictureCanvas.h"
#include "core/RandomSource.h"
#include "model/Store.h"

namespace vx {

// The brush options of the editor window.
struct PaintOptions {
    bool circle = false;         // "Circle" (otherwise "Point")
    bool patch = false;          // "Patch"
    bool box = false;            // "Box"
    bool profileDraw = false;    // "Profile draw"
    bool randPointSize = false;  // "Rand pt size"
    bool randGreys = false;      // "Rand Greys"
    bool rndCircSize = false;    // "Rnd Circ size"
    bool rndColours = false;     // "Rnd Colors"
    bool colourReducer = false;  // the hidden "enable color reducer": a random pen colour as "Rnd Colors"
    bool scrape = false;         // "Scrape"
    bool blur = false;           // "Enable Blur Brush"
};

// The steps of a mouse move after the position, colour and outline readouts, in their order.
enum class PaintStep {
    ColourPick,       // the right button alone: the colour sliders take the colour under the mouse
    RandomGrey,       // "Rand Greys"
    RandomPenWidth,   // "Rand pt size"
    RandomColour,     // "Rnd Colors"
    ReducerColour,    // the hidden "enable color reducer"
    ProfileStamp,     // "Profile draw" with the left button alone while drawing
    Reseed,           // the generator reseeded from the clock
    Radius,           // the brush radius ("Rnd Circ size" draws it)
    DotOrCircle,      // the left button alone while drawing, no blur and no patch
    Patch,            // "Patch": its draws always, its marks only with the left button while drawing
    Blur,             // "Enable Blur Brush" with the left button alone while drawing
    Scrape,           // "Scrape" while drawing, any button
    Box,              // "Box" while drawing, any button
};

// The steps a move with that button sum runs while `drawing` (a button went down on a picture and
// has not come up) is or is not set. With "Profile draw" the move ends after the profile stamp.
std::vector<PaintStep> PlanMove(int button, bool drawing, const PaintOptions& options);

// ---- The random pens
// A gray pen (g, g, g), g = floor(255 r): 0..254.
void RandomGreyPen(PictureCanvas& picture, RandomSource& random);
// Both pictures' pen width floor(pointSize r) + 1: 1..pointSize.
void RandomPenWidth(PictureCanvas& a, PictureCanvas& b, int pointSize, RandomSource& random);
// A pen of red, green and blue floor(255 r) + 1 each, drawn in that order: 1..255.
void RandomColourPen(PictureCanvas& picture, RandomSource& random);

// The brush radius: the circle size, or with `randomRadius` floor(circleSize r), 0..circleSize - 1.
int BrushRadius(int circleSize, bool randomRadius, RandomSource& random);

// The outline of a profile: lines with the picture's pen from (x + X(k), y + Z(k)) to the next point,
// for the points 0..PointCount - 1 of the profile; fewer than two points draw nothing.
void StampProfile(PictureCanvas& picture, double x, double y, const ModelStore& store, int profile);

// A circle of that radius (the circle brush) or a dot (the point brush) at (x, y) with the pen.
void DotOrCircle(PictureCanvas& picture, double x, double y, bool circle, int radius);

struct PatchSettings {
    bool circle = false;       // marks are circles, otherwise dots
    int circleSize = 1;        // the marks' radius, or its upper bound with rndCircSize
    bool rndCircSize = false;
    double size = 0;           // side of the square, as typed ("Patch Size")
    double amount = 0;         // as typed ("Amnt"): amount + 1 marks
};
// The patch: the mark radius (one draw with rndCircSize), then for each of the amount + 1 marks
// dx = size r and dy = size r, the mark at (x + dx - size / 2, y + dy - size / 2), drawn only with
// `paint`. An amount that rounds beyond the 16-bit range fails after the radius draw, drawing nothing;
// a negative one draws no marks. A size that is not finite counts as 0.
void Patch(PictureCanvas& picture, double x, double y, const PatchSettings& patch, bool paint,
           RandomSource& random);

// The blur brush: the (size + 1) x (size + 1) square from (x - h, y - h), h = floor(size / 2),
// columns outer and each column top to bottom; each pixel becomes the mean of its eight neighbours
// (white outside the picture) times `factor`, each part rounded half to even and held to 0..255,
// written before the next pixel is read. A part beyond the 16-bit range fails with an overflow before
// any pixel of the square is written. A factor that is not finite counts as 0.
void BlurSquare(PictureCanvas& picture, double x, double y, int size, double factor);

// The scrape: for the (size + 1) x (size + 1) square whose top left is at (x, y), columns outer, the
// pen takes the other picture's colour at the same place (held inside the painted picture's edges)
// and sets a dot of width 1. The pen keeps width 1 and the last colour.
void ScrapeSquare(PictureCanvas& picture, const PictureCanvas& other, double x, double y, int size);

// The box: the pen at width 1 and a filled (size + 1) x (size + 1) square of dots from (x, y).
void BoxSquare(PictureCanvas& picture, double x, double y, int size);

}  // namespace vx
