#pragma once
// Section angles from the path of a profile: the step from profile point k to point k + 1 gives
// the "Turn" angle (AngleY) and the "Spin" angle (AngleZ) of section k of the same profile.
#include "model/Store.h"

namespace vx {

// For k = 0 .. PointCount - 1 of the profile: AngleY becomes the direction of the step from point k
// to point k + 1 in the x-z plane (from +z towards +x, in degrees by RadToDeg, up to a whole turn),
// and AngleZ the angle between the step's x-y projection and the x axis (about 0 along x, about 90
// along y; unchanged when the angle comes out exactly 0). A zero x or z difference counts as 0.0001,
// and 0.0001 is added to the x and y differences of the spin. The last step reads the record after
// the profile's last point, whatever it holds. A y difference of exactly -0.0001 divides by zero and
// ends the run there, keeping the angles of the lower indices; so does an index beyond the grid.
// Nothing else changes.
void CalcSectionAngles(ModelStore& store, int profile);

}  // namespace vx
