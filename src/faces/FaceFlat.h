#pragma once
// The Face Info/Edit window's hidden face commands on a store: the three angles of "Flat", corner 1
// moved onto the pivot, the face reshaped from its normal ("calc"), and the face laid flat at height 100.
// Each reads the corners' own points, never the corner copies.
#include <optional>

#include "model/PartOps.h"
#include "model/Store.h"

namespace vx {

// Flat's spin, in radians: arctan(dx / (dy + 0.001)) of the edge from corner 2 to corner 1 of an odd
// face, from corner 3 to corner 2 of an even one. A divisor of exactly 0, a face or a corner outside the
// store fail the command.
double FlatSpinAngle(const ModelStore& store, int part, int face);
// Flat's turn: from the corners' centroid, u = cx - x3 rounded to 2 decimals, w = cz - z3 as it is;
// arctan(w / (u + 0.0001)).
double FlatTurnAngle(const ModelStore& store, int part, int face);
// Flat's rotate: v = cy - y2 and w = cz - z2, both rounded to 2 decimals; arctan(w / (v + 0.0001)).
double FlatRotateAngle(const ModelStore& store, int part, int face);

// Moves the face's three corner points by one offset, the one that takes corner 1 onto the pivot; a
// point named by two corners moves twice. False, and nothing moved, for a face or a corner outside the
// store.
bool MoveCornerOneToPivot(ModelStore& store, int part, int face, const Point3& pivot);

// "calc": the unit normal of (c1 - c2) x (c2 - c3) (a zero normal divided by 1), then for corner 1, 2
// and 3 in turn x += nx * x, y += ny * y and z := 10. Nothing, and nothing changed, for a face or a
// corner outside the store.
std::optional<Point3> ReshapeFaceFromNormal(ModelStore& store, int part, int face);

// The face laid flat at height 100: the slope factor r of the edge from corner 3 to corner 1 (its length
// over the length of its shadow on the x-y plane) and the centre of the three corners, where the pivot
// goes. Nothing for a face or a corner outside the store, or corners 1 and 3 with the same x and y.
struct FlatProjection {
    double slope = 1;
    Point3 centre;
};
std::optional<FlatProjection> PlanProjectFaceFlat(const ModelStore& store, int part, int face);
// With the pivot's x and y as read back: corner 3's offset from it scaled by r in x and y, corners 1
// and 2 keeping theirs, every corner at z = 100, corner by corner in the order of the moves.
void ApplyProjectFaceFlat(ModelStore& store, int part, int face, double slope, double pivotX, double pivotY);

}  // namespace vx
