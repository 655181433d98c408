#pragma once
// The edge measures and the pivot turns of the face commands: the angle of a face's edge in a
// coordinate plane, and the turn of the selected points of the point range about the edit pivot in
// one of five planes. The Face Info/Edit corner and Even commands and the Unfold turns are built from
// these two steps.
#include <array>
#include <string>

#include "edit/PointTransforms.h"
#include "model/Store.h"

namespace vx {

// The planes of the pivot turns, each a first and a second coordinate; a positive angle moves the
// first coordinate's positive direction towards the second's.
enum class PivotPlane {
    Spin,    // x towards y
    Turn,    // z towards x
    Rotate,  // z towards y
    XZ,      // x towards z
    YZ,      // y towards z
};

struct TurnAxes {
    Axis first;
    Axis second;
};
TurnAxes AxesOf(PivotPlane plane);

// The angle in radians, strictly between -pi/2 and pi/2, of the edge from corner s to corner f of face
// `face` of the part: the arctangent of d(first) / d(second) of the plane, d = corner f - corner s,
// from the points themselves (spin dx / dy, turn dz / dx, rotate dz / dy). A divisor of exactly 0
// fails the command; so do a face or a corner point outside the store. Corners are numbered 1 to 3.
double EdgeAngle(const ModelStore& store, int part, int face, int f, int s, PivotPlane plane);

// How the pivot texts are read: their leading number (no number counts as 0), or the whole text as a
// number (anything else fails the command).
enum class PivotReading { Lenient, Strict };

// The edit pivot as its three texts: x, y and z.
using PivotTexts = std::array<std::string, 3>;

// Turns the taken points of the walk (advance 1, PointSelection 1, ascending) by `radians` in the
// plane about the pivot, whose two components in the plane's coordinates are read from their texts
// once, at the first point that turns: a walk that takes no point reads none, and a strict reading of
// a text that is not a number fails before any point moves. The value of the text, not the coordinate
// it was written from, is the pivot in force. The offsets stay local: no part slot but the walk's is
// touched. A point whose turn would leave a coordinate that is not finite stays as it was and fails
// the command, the points before it staying turned. Returns the number of points turned.
int PivotPlaneRotation(ModelStore& store, const PointWalk& walk, PivotPlane plane, double radians,
                       const PivotTexts& pivot, PivotReading reading);
// The same, counting each point into `turned` as it turns, so that a caller knows what turned when a
// later point fails.
void PivotPlaneRotation(ModelStore& store, const PointWalk& walk, PivotPlane plane, double radians,
                        const PivotTexts& pivot, PivotReading reading, int& turned);

}  // namespace vx
