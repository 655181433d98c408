#pragma once
// The grid height-field mesh: rows of points at even spacing whose z is the window's elevation plus
// a wave, a tilt and a parabolic curve along each axis and additive terms taken from profiles. The
// faces come afterwards from the layered face builder, which takes the rows as layers.
#include <cstdint>
#include <optional>

#include "model/Store.h"

namespace vx {

// What the "Create Grid" frame holds when "Grid" runs: the boxes read as their leading numbers, the
// profile numbers from their sliders.
struct GridMesh {
    int part = 0;
    double nx = 10, ny = 10;        // "units X dir" (points per row), "units Y dir" (rows)
    double sx = 40, sy = 40;        // "Spacing X", "Spacing Y"
    double oX = -1, oY = -1;        // "Offset" of each direction
    double fX = 1, fY = 1;          // "Freq"
    double aX = 0, tX = 0, cX = 0;  // X Dir "Ampl  ", "Tilt", "Curve"
    double aY = 0, tY = 0, cY = 0;  // Y Dir "Aml", "Tilt", "Curve"
    double elevation = 10;          // the window's "Elevation"
    int pX = 0;                     // "Profile #" of the first "Z Dir Additive": along the columns
    int pY = 0;                     // "Profile #" of the second "Z Dir Additive": along the rows
    int gX = 0;                     // "Profile #" of "X Dir Additive-General"
    int gY = 0;                     // "Profile #" of "Y Dir Additive--General"
    double mX = 0, mY = 0;          // the general "Mult Amnt" boxes
};

// The layout a written grid leaves for the face builder and the counters, worked out once from the
// points the loops lay: columns from round(oX + 1) to round(oX + nx), rows from round(oY + 1) to
// round(oY + ny).
struct GridLayout {
    int16_t points = 0;  // columns x rows: the part's point count
    int sections = 0;    // columns - 1: the revolve section count (points per row less one)
    int layers = 0;      // rows: the layer limit
};

// Why the model has no room for a grid.
enum class GridRefusal {
    None,
    Size,     // not 4 to 37 columns in 2 to 36 rows
    OffsetX,  // an offset so large that the grid's indices would lose their whole numbers
    OffsetY,
    Profile,  // a profile number outside the profile grid
};

// What keeps the grid out of the model, the sizes before the offsets: 4 to 37 columns (the
// revolve's 3..36 sections, the additive terms' profile points 0..36), 2 to 36 rows (one row gives
// no face, the layer limit takes at most 36), offsets whose indices stay within a billion, and the
// four profile numbers within the profile grid.
GridRefusal GridMeshRefusal(const GridMesh& grid);

// The layout of a grid the model has room for (GridMeshRefusal finds nothing), or nothing.
std::optional<GridLayout> CheckGridMesh(const GridMesh& grid);

// Writes the points of the part row by row, x running fastest: for each row j from oY + 1 to oY + ny
// and each column i from oX + 1 to oX + nx (bounds rounded), point k gets x = i sx, y = j sy and
//   z = elevation + aY sin(fY j) + tY j + cY j^2 + aX cos(fX i) + tX i + cX i^2
//       + AdditiveMult1Z(r, pX) Z(c, pX) + AdditiveMult2Z(c, pY) Z(r, pY)
//       + mY Z(r, gX) + mX Z(c, gY)
// where r and c count rows and columns from 0 and (k, j) names profile point k of profile j; the
// sines take radians. Selections, OnFlag, texture fields and the header are left alone. The whole grid
// is worked out before a point is written: a grid CheckGridMesh refuses, or one with a coordinate
// that is not a finite number, writes nothing.
std::optional<GridLayout> WriteGridMeshPoints(ModelStore& store, const GridMesh& grid);

}  // namespace vx
