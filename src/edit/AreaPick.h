#pragma once
// Picking points with the mouse: the points of the point range whose projection in the flat view lies
// inside the pick circle around the click, or inside the pick rectangle (the yellow outline on the
// view), are turned on by the left button and off by the right button; Shift alone first turns the
// whole range on or off. The view picture and the Edit Geometry pads pick with these tests; the
// hidden pick pad adds a sphere about the edit pivot and spans its rectangle downwards.
//
// A pick writes PointSelection and the point's OnFlag together, always to the same value, and never
// moves a point. Buttons and keys are masks compared for equality: 1 left, 2 right; Shift is the key
// mask 1 alone (Shift with Ctrl or Alt is no Shift).
#include "edit/PointTransforms.h"
#include "model/PartOps.h"
#include "model/Store.h"
#include "view/PlaneAxes.h"
#include "view/ViewParams.h"

namespace vx {

// The pick outline's shapes.
constexpr int OutlineRectangle = 0;
constexpr int OutlineCircle = 3;

// The pick outline as a pick reads it and leaves it: Left and Top are its upper-left corner in view
// units, Width and Height its size (Height positive whichever way y grows).
struct PickOutline {
    int shape = OutlineRectangle;
    double left = 0, top = 0, width = 0, height = 0;
};

enum class PickShape { None, Rectangle, Circle };

// What a pick reads from the windows at the press.
struct AreaPickSettings {
    PointWalk walk;                        // the CurrentPart and its PointRange
    ViewMode viewMode = ViewMode::Shaded;  // only the top, front and side views pick by area
    int panX = 0, panY = 0;                // the ViewPan
    PickShape shape = PickShape::Rectangle;
    int size = 50;  // PickAreaSize: the circle's radius
};

// The flag a button sets: 1 for the left button alone, 0 for the right alone, -1 (none) otherwise.
int PickFlagOf(int button);

// The area tests themselves, over the points of the walk: each point that passes takes the button's
// flag (PickFlagOf). The outline-driven picks below and Edit Geometry's "Points" selection share them.
// - Sphere: the distance in space from `centre` is at most `radius`.
void PickWithinSphere(ModelStore& store, const PointWalk& walk, int button, const Point3& centre,
                      double radius);
// - Circle: in a flat view the point's (h, v) lies within `radius` of (ch, cv), in double precision.
void PickWithinCircle(ModelStore& store, const PointWalk& walk, int button, ViewMode mode, float ch, float cv,
                      double radius);
// - Bounds: in a flat view lo <= h <= hi and low <= v <= high, h and v rounded to single precision.
void PickWithinBounds(ModelStore& store, const PointWalk& walk, int button, ViewMode mode, float lo, float hi,
                      float low, float high);

// Shift alone: the right button turns every point of the range off, the left button turns it on.
void PickWholeRange(ModelStore& store, const PointWalk& walk, int button, int shift);

// The outline becomes a circle 2 x size across. In a flat view every point of the range within `size`
// of (x - panX, y - panY) (the centre in single precision, the distance in double; the rim counts)
// takes the button's flag.
void PickInCircle(ModelStore& store, const AreaPickSettings& s, PickOutline& outline, int button, float x,
                  float y);

// The outline becomes a rectangle and keeps its place and size. In a flat view every point of the range
// whose h and v, rounded to single precision, lie within the outline less the pan (edges included)
// takes the button's flag. The outline spans from Top down to Top - Height on the view (y up);
// `downward` spans it from Top to Top + Height instead (the hidden pick pad).
void PickInRectangle(ModelStore& store, const AreaPickSettings& s, PickOutline& outline, int button,
                     bool downward = false);

// The outline becomes a circle 2 x size across. Every point of the range within `size` of the pivot in
// space (the rim counts) takes the button's flag, in every view mode.
void PickInSphere(ModelStore& store, const AreaPickSettings& s, const Point3& pivot, PickOutline& outline,
                  int button);

// The pick of the view and the Edit Geometry pad: the Shift range, then the circle test (circle chosen)
// or the rectangle test (rectangle chosen). The outline takes the chosen shape even when the button
// picks nothing.
void PickPointsInArea(ModelStore& store, const AreaPickSettings& s, PickOutline& outline, int button,
                      int shift, float x, float y);

}  // namespace vx
