#pragma once
// Points of a part chosen or moved by the points of a profile: selection by the side of the profile a
// point lies on, and snapping of selected points onto nearby profile points or onto nearby points of
// another part. The boxes and bands include their bounds; a negative width makes them empty.
// A point counts as selected when its selection is exactly 1. Indices outside the store fail the
// running command at that step, keeping what was done before it.
#include "model/Store.h"

namespace vx {

// The coordinate a side selection compares.
enum class ProfileSide { X, Y, Z };

// Clears the selection and OnFlag of points 1..23000 of the part, then selects (without switching
// on) every point 1..maxpoints that lies within the band of width w about some point of the profile
// and on side b (1 or 2, numbered like mouse buttons) of it:
//   X: band on z about the profile's z; b = 2 takes point x > profile x, b = 1 point x < profile x;
//   Y: band on x about the profile's x; b = 2 takes point y > profile z, b = 1 point y < profile z;
//   Z: band on x about the profile's x; b = 2 takes point z < profile z, b = 1 point z > profile z.
// Any other b selects nothing.
void SelectPointsByProfile(ModelStore& store, int part, int profile, ProfileSide side, int b, int w);

// Half-widths of a snapping box about a target point.
struct SnapBox {
    double hx = 0, hy = 0, hz = 0;
};

// Moves each selected point 1..maxpoints of the part onto the first profile point 0..PointCount-2
// whose box holds it (the profile's last point takes no part); a point that moved is deselected,
// so each point moves at most once. Then selects and switches on every point 1..23000 of the part.
void SnapSelectedPointsToProfile(ModelStore& store, int part, int profile, const SnapBox& box);

// Moves each selected point p (1..maxpoints) of the part onto the first selected point q
// (1..maxpoints) of the source part whose box holds it; p and q are both deselected, so each point
// moves at most once and each source point serves at most once. The source may be the part itself.
// Both part numbers must be slots of the store.
void SnapPointsToPart(ModelStore& store, int part, int source, const SnapBox& box);

}  // namespace vx
