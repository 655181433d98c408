#pragma once
// The view picture's mouse editing that no other surface shares: the colour pick of the press, the
// mesh and profile points a press lays, and the picked point's own drag with its mirror point and the
// organic distortion of the selection around it.
//
// Positions are view-picture units (y up); a position laid by a click is the click position rounded
// down less the integer pan, h = Int(x) - panX across and v = Int(y) - panY up. Buttons and keys are
// masks compared for equality (1 left, 2 right, 4 middle; 1 Shift, 2 Ctrl, 4 Alt).
#include <optional>

#include "model/PartOps.h"
#include "model/Store.h"
#include "view/PlaneAxes.h"
#include "view/ViewParams.h"

namespace vx {

// ---- The colour pick

// Decodes the colour under the cursor (R + 256 G + 65536 B, -1 outside the picture). A profile point's
// identification colour (red 100..125, green 100..136, blue 100..225) names profile point green - 100
// in `pickedProfilePoint`; any other colour leaves it. Returns the number the picked-point caption
// shows: the colour capped at 23000, or in the profile view the picked profile point.
int DecodePickColour(int colour, bool profileView, int& pickedProfilePoint);

// The point a reader of the picked-point caption may use: its number when it lies within 0..limit and
// within the store, otherwise 0.
int CheckedPickedPoint(double captionNumber, int limit);

// ---- Points laid by a press

// A press in "Draw Tesselated" lays mesh point `counter` (after a right button restarted the counter
// at 1) at (h, v, elevation), leaving its selection alone; the left button counts on, the right
// restarts at 1, the middle keeps the counter. The part's point count becomes the points laid, the
// new counter less one. A counter outside the store's points is refused: nothing is written and the
// counter stays.
struct MeshClick {
    int point = 0;    // the point laid
    int counter = 0;  // the counter after the press
};
std::optional<MeshClick> LayMeshPoint(ModelStore& store, int part, int counter, int button, float x, float y,
                                      int panX, int panY, double elevation);

// The profile point a left click without Shift alone lays: point k of the profile at (h, v) in the
// plane, the plane's third coordinate at the elevation. The "3d" and "Shaded" planes write nothing.
void LayProfilePoint(ModelStore& store, int profile, int k, ProfileViewPlane plane, float x, float y,
                     int panX, int panY, double elevation);

// The profile's point count as the next click finds it: a count outside 0..36 is held at its ends.
int ProfileClickIndex(const ModelStore& store, int profile);
// After a click: a count of 36 or more becomes 36 and a negative count 0.
void CapProfilePointCount(ModelStore& store, int profile);

// ---- Drags

// The profile view's drag of profile point k: with the left button and Shift alone, or the right
// button with any keys, the point goes to the cursor (h, v) in the plane ("3d": x at h, z at v;
// "Shaded": nowhere).
void DragProfilePoint(ModelStore& store, int profile, int k, ProfileViewPlane plane, int button, int shift,
                      double h, double v);

// The picked point's drag (the view's "Move Point" mode).

// Moves point p of the part, or profile point k of the profile, by one drag event in the view mode:
// the tri view steps the point by a twentieth of the deltas (left: x and y, right: z) while it is
// selected and Shift alone is not held; the top, front and side views put the point (left button) or
// the profile point (right button) at the cursor (h, v); the 3D view puts the point's x at h and steps
// its z by a twentieth of DeltaZ (left), or puts the profile point at (h, v) in x and z (right).
void DragPickedPoint(ModelStore& store, int part, int p, int profile, int k, ViewMode mode, int button,
                     int shift, double h, double v, const double* delta);

// The mirror of point p across its layer: m = (2 floor(p / n) + 1) n + 1 - p for n points per layer.
int MirrorPointNumber(int p, int pointsPerLayer);
// Steps the mirror point of p (while p is selected and Shift alone is not held) by a twentieth of the
// deltas: left x forwards and y backwards, right z. A mirror point outside the store stays.
void MoveMirrorPoint(ModelStore& store, int part, int p, int pointsPerLayer, int button, int shift,
                     const double* delta);

enum class DistortionAxes { XYZ, XY, XZ, YZ };
// The organic distortion: every selected point i = 1..last but p follows the drag by the deltas divided
// by q = d x strength, where d is its distance from `centre` over the chosen axes, and q = 1 when
// d <= 1 (left: x and y, right: z). A point whose divisor is 0 (strength 0) or whose step would not
// be a finite number stays where it is.
void DistortAroundPoint(ModelStore& store, int part, int p, int last, DistortionAxes axes, double strength,
                        int button, const double* delta, const Point3& centre);

}  // namespace vx
