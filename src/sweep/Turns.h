#pragma once
// The reflecting turns of the sweeps. A turn of the pair (a, b) about the centre (ca, cb) by an
// angle in degrees makes (ca + cos da + sin db, cb + sin da - cos db) of it, da and db the offsets
// from the centre: a reflection across the line through the centre at half the angle, so that at
// angle 0 it keeps a and mirrors b about cb. The sweeps' chains hold the z negations that let their
// default settings come out unmirrored. These are not the proper rotations of the point tools.
#include <cmath>

#include "core/Numbers.h"

namespace vx {

inline void ReflectTurn(double& a, double& b, double ca, double cb, double degrees) {
    const double g = degrees * DegToRad;
    const double da = a - ca, db = b - cb;
    a = std::sin(g) * db + std::cos(g) * da;
    b = std::sin(g) * da - std::cos(g) * db;
    a = a + ca;
    b = b + cb;
}

// Three turns about one centre, in this order: the z turn ("Spin") of (x, y), the y turn ("Turn")
// of (x, z) and the x turn ("Rotate") of (z, y). With all three angles 0 the group keeps x and y and
// mirrors z about the centre's z.
struct TurnCentre {
    double x = 0, y = 0, z = 0;
};
struct TurnAngles {
    double z = 0, y = 0, x = 0;  // spin, turn, rotate
};

inline void ReflectTurnGroup(double& x, double& y, double& z, const TurnCentre& c, const TurnAngles& a) {
    ReflectTurn(x, y, c.x, c.y, a.z);
    ReflectTurn(x, z, c.x, c.z, a.y);
    ReflectTurn(z, y, c.z, c.y, a.x);
}

}  // namespace vx
