#pragma once
// Which coordinates of a point the flat views and the profile planes show across and up.
#include "view/ViewParams.h"

namespace vx {

// The coordinates (0 x, 1 y, 2 z) a flat view shows across (h) and up (v): top (x, y), front (x, z),
// side (z, y). The profile planes "Front", "Top" and "Side" show the same pairs.
struct PlaneAxes {
    int h = 0;
    int v = 1;
};
// False for every view mode but the three flat views, which alone pick by area.
bool FlatViewAxes(ViewMode mode, PlaneAxes& axes);
// False for the "3d" and "Shaded" profile planes.
bool ProfilePlaneAxes(ProfileViewPlane plane, PlaneAxes& axes);

// Coordinate `axis` (0 x, 1 y, 2 z) of a point record, a profile point or a pivot.
template <class P>
auto& Coordinate(P& p, int axis) {
    return axis == 0 ? p.X : (axis == 1 ? p.Y : p.Z);
}

}  // namespace vx
