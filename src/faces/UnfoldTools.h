#pragma once
// The measures and edits of the unfolding: the edge angle that lines flattened faces up, the spin
// amount taken from an earlier face, the centres of one face or a pair, the shift that brings a face's
// first corner onto the pivot, and the on/off switch of a run of faces.
#include "model/PartOps.h"
#include "model/Store.h"

namespace vx {

// The angle in degrees of the edge between points a and b of the part in the x-y plane:
// arctan((Xa - Xb) / (Ya - Yb + 0.0001)) by the factor 180 / 3.141, rounded to 2 decimals, halves to
// even; between -90.02 and 90.02, 0 for an edge along y. A divisor of exactly 0 fails the command.
double UnfoldEdgeAngle(const ModelStore& store, int part, int a, int b);

// The spin amount of face `face` (the face two before the unfolded one): with a its corner 2 and b its
// corner 3 and A = UnfoldEdgeAngle(a, b), 90 - A when Ya > Yb, otherwise -(A + 90).
double SpinAmount(const ModelStore& store, int part, int face);

// The mean of the six corner points of faces f and f + 1 (the points themselves; a point both use
// counts twice).
Point3 PairCentre(const ModelStore& store, int part, int f);

// Adds (dx, dy) to X and Y of every point record 1..23000 of the part whose selection is 1.
void ShiftSelectedRecords(ModelStore& store, int part, double dx, double dy);

// Sets the on flag of faces first..last of the part (none when first > last), skipping face numbers
// outside the store.
void SetFacesOn(ModelStore& store, int part, int first, int last, bool on);

}  // namespace vx
