#pragma once
// The extrude window's setting tools and its extrude variants, as plain operations on the store.
//
// Setting tools: regular fills of one section field, the full turn of spin angles that "Auto Calc
// Deg" gives, and the reset of "Clear Settings". Variants: copies of a profile laid at a regular
// spacing along one axis (written into the profile grid on the way), layers of a profile at the
// heights of a second profile, and a run of profiles laid one per layer. Each variant lays its points
// from point 1 of the part, selects them, and stores what it laid as the part's point count.
#include "model/PartOps.h"
#include "model/Store.h"

namespace vx {

// Field (k) of profile `profile` = amount x k for k = 0 .. `last`; higher indices keep their values.
// False, and nothing changed, when `last` lies above the profile grid.
bool FillSectionsRegularly(ModelStore& store, int profile, int last, double ProfilePoint::*field,
                           double amount);

// "Auto Calc Deg" for the section count v: AngleZ (k) = 360 / (v - 1) x k for k = 0 .. v, so that
// section v - 1 lies at a full turn. A count of 1 has no step: nothing is filled. Returns whether it
// filled (also false, with nothing changed, for a count above the grid).
bool FillFullTurn(ModelStore& store, int profile, int v);

// "Clear Settings" on the store: the angles, moves, additive and bending settings of indices
// 0 .. PointCount back to their defaults (multipliers 1, the rest 0), with the general moves and
// angles of the header once the reset reaches index 1, then LayerSpacing 10. MultY, MultZb, the
// general multipliers, the linked profile numbers, the caps and the points stay. False, and nothing
// changed, when the point count lies above the grid.
bool ClearSectionSettings(ModelStore& store, int profile);

// The axis the regular-spaced copies are laid along.
enum class SpacedAxis { X, Y, Z };

struct RegularSpacedParams {
    int part = 0;
    int profile = 0;     // c, copied
    int layerStart = 0;  // the profile points layerStart .. layerEnd + 1 are copied
    int layerEnd = 0;
    int pointEnd = 0;      // copies 0 .. pointEnd; copy j goes into profile j
    int spacing = 0;       // s: copy j lies at j s along the axis
    double halfWidth = 0;  // w, added to the copied x and z
    Point3 pivot;          // point 1 ends on it
};

// The half width w of a view picture `scaleWidth` wide: the whole number not above half of it, the
// width taken in single precision.
double HalfViewWidth(double scaleWidth);

struct SpacedLayout {
    bool refused = true;
    int points = 0;    // N: the points laid, all counted
    int rowWidth = 0;  // the copies per profile point; the rows follow one another from point 1
};

// Profile point k of profile j becomes (x_c + w, z_c + w, j s) from profile point k of c as it
// stands at that moment (the copy into c itself changes what later copies read); point n of the
// part takes the record's numbers in the axis's order (X: Z, Y, X; Y: X, Z, Y; Z: X, Y, Z) and is
// selected. The loops keep j and k within the grid: j = 0 .. min(pointEnd, 36), k = max(layerStart,
// 0) .. min(layerEnd + 1, 36), row by row. The part's maxpoints = N and minpoints 0; then every point
// 1 .. 23000 of the slot moves by the step that puts point 1 on the pivot. Refused before any change
// when a product j s leaves 16 bits or the profile or part lies outside the store.
SpacedLayout ExtrudeRegularSpaced(ModelStore& store, SpacedAxis axis, const RegularSpacedParams& p);

struct ProfileLayersParams {
    int part = 0;
    int profile = 0;     // c: its points i make every layer
    int zProfile = 0;    // zp: layer k lies at the z of its point k
    int layers = 0;      // L: layers 0 .. L - 1
    bool front = false;  // "Front": y from the profile point's z; "Top": from its y
    int firstPoint = 0;  // i0 .. i1: the profile points of a layer
    int lastPoint = 0;
};

// Layer k, point i: (x_i, y_i or z_i, z of point k of zp), laid from point 1 and selected; the part's
// maxpoints = the points laid and minpoints 0. Returns the count; -1, and nothing changed, when an
// index lies outside the grid. A first point above the last lays nothing and counts 0.
int LayProfileLayers(ModelStore& store, const ProfileLayersParams& p);

// Profiles first .. last laid one per layer from point 1 of the part, each as `pointCount` -
// `firstPoint` + 1 points: the first profile from its point `firstPoint`, each later one from its
// point 0 (the first profile number is the first point number). The points are selected; maxpoints =
// the points laid, minpoints 0. Returns the count; -1, and nothing changed, when a profile or point
// lies outside the grid.
int LayProfileRun(ModelStore& store, int part, int firstPoint, int pointCount, int lastProfile);

}  // namespace vx
