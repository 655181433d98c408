#pragma once
// The follow-profile strokes of the gray-level height image: the current profile drawn as one open
// polyline where the view's top view places its points, as wide and as gray as the stroke bar asks.
// Pressing a bar's arrow again and again lays narrower, darker (or lighter) lines over the wider
// ones, which builds a valley or a ridge of graded grays along the profile.
#include "core/PictureCanvas.h"
#include "model/Store.h"

namespace vx {

struct ProfileStroke {
    int value = 255;           // the bar's new value v, 0..255
    int widthAdded = 0;        // "Add to Linewidth", 0..800
    int grayAdded = 0;         // "Add to Gray Lev", 0..100
    bool darkToLight = false;  // "Dark to Light" instead of "Light to Dark"
    double panX = 0;           // the view's horizontal pan
    double panY = 0;           // the view's vertical pan
};

// The line width a + v + 1 and the gray of the stroke: v - o light to dark, 255 - (v - o) dark to
// light, held to 0..255.
int StrokeWidth(const ProfileStroke& s);
int StrokeGray(const ProfileStroke& s);

// Sets the image's drawing width and colour to the stroke's and draws the lines from point i to
// point i + 1 of the profile (i = 0 .. n - 2, the point count held to the grid), each point (X, Y) at
// the image position (panX + X, -(Y + panY)). The polyline is open.
void FollowProfileStroke(PictureCanvas& image, const ModelStore& store, int profile, const ProfileStroke& s);

}  // namespace vx
