#pragma once
// The extrude of "Extrude Profile": the profile is copied section by section along y, and every copy
// of every profile point passes through a fixed chain of path, additive, multiplier, turn, move and
// bending effects and the profile's general positioning. Every setting lives in the profile grid:
// the extruded profile's header, the section records of the profile and the points of the profiles
// its header links. Section j and profile point i ("Layer" i in the window) read their settings at
// these indices:
//   at j: MultX, MultZ, AngleZ, AngleY, AngleX, MoveX, MoveY, MoveZ, AdditiveMult1Y, AdditiveMult2Y,
//         the points of the path profiles, of the x and z additive profiles, and point j of the
//         origin path profile (the centre of the section turns);
//   at i: MultZb, MultY, AdditiveMult1X/2X, AdditiveMult1Z/2Z, the bending moves, angles and
//         multipliers, the profile point itself, the points of the y additive profiles, and point
//         i of the origin path profile (the centre of the bending turns).
//
// The sweep only computes: it returns every point of the part, or refuses the whole run when a value
// that only a file can spoil lies outside the grid, so that a refused extrude changes nothing.
#include <vector>

#include "model/PartOps.h"
#include "model/Store.h"

namespace vx {

// The points per section of an extrude: the profile's point count, at least 4.
constexpr int ExtrudeMinPointCount = 4;
// The most points per section: the revolve window's section count (3..36) is one less.
constexpr int ExtrudeMaxPointCount = MaxProfilePoint + 1;

// Point i of section j of profile c, the general turns about `pivot`. The turns are reflecting
// turns (sweep/Turns.h); MultX and MultZ of the section act before and after the section turns.
// A linked profile number or an index outside the grid fails the running command.
Point3 extrudePoint(const ModelStore& grid, int c, int j, int i, const Point3& pivot);

struct ExtrudeSweep {
    bool refused = true;         // a value left the grid or a coordinate is not finite: nothing to write
    int sections = 0;            // S: the sections the part gets
    int pointCount = 0;          // PC: the points per section, the profile's point count raised to 4
    std::vector<Point3> points;  // point 1 + j PC + i at index j PC + i, for sections 0 .. S - 1
};

// Checks the profile number, its linked profile numbers (0..36), the section count (0..36) and the
// point count (at most 37), then computes sections 0 .. S - 1; refused when any of them is out of
// range or a coordinate is not finite.
ExtrudeSweep SweepExtrude(const ModelStore& grid, int profile, int sections, const Point3& pivot);

// Writes a sweep that was not refused into part `part` and profile `profile`, all the extrude stores:
// the profile's PointCount (raised to PC), PtsPerLayerMinus1 (PC - 1) and NumberOfLayers (S); the
// part's PtsPerLayerMinus1 (PC - 1), LayerCount (S), points 1 .. S PC (X, Y, Z) selected, point 0
// unselected, maxpoints S PC and minpoints 0. Other fields and records keep what they held.
void ApplyExtrudeSweep(ModelStore& store, int part, int profile, const ExtrudeSweep& sweep);

}  // namespace vx
