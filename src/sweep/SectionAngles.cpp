/*
 * Derives two angles for each step along a profile and writes them into the record where the step
 * starts. Coordinates are read and never written, so no angle depends on one computed earlier in
 * the loop.
 */
#include "sweep/SectionAngles.h"

#include <cmath>

#include "core/Errors.h"
#include "core/Numbers.h"

namespace vx {

namespace {

// a / b, failing the running command when b is 0 or the quotient leaves the doubles.
double divide(double a, double b) {
    if (b == 0) fail(ErrDivisionByZero, "Division by zero");
    return Checked(a / b);
}

}  // namespace

void CalcSectionAngles(ModelStore& store, int profile) {
    const int n = store.profileHeader(profile).PointCount;
    for (int k = 0; k < n; ++k) {
        const ProfilePoint& a = store.profilePoint(k, profile);
        const ProfilePoint& b = store.profilePoint(k + 1, profile);

        double dx = a.X - b.X;
        if (dx == 0) dx = 0.0001;
        double dz = a.Z - b.Z;
        if (dz == 0) dz = 0.0001;
        double t = std::atan(divide(dx, dz)) * RadToDeg;
        // The arctangent is the same for a step and its reverse, so the signs decide: from x 1, z
        // 1 to 0, 0 it gives 45, and the half turn makes 225.
        if (b.Z <= a.Z && b.X <= a.X)
            t += 180;
        else if (b.Z <= a.Z && b.X > a.X)
            t -= 180;
        store.profilePoint(k, profile).AngleY = t;

        const double ex = a.X - b.X + 0.0001;
        const double ey = a.Y - b.Y + 0.0001;
        const double s = std::atan(divide(ex, ey)) * RadToDeg;
        if (s < 0)
            store.profilePoint(k, profile).AngleZ = s + 90;
        else if (s > 0)
            store.profilePoint(k, profile).AngleZ = 90 - s;
    }
}

}  // namespace vx
