/*
 * Measures a triangle in two stages, first rounded side lengths from corner coordinates, then
 * perimeter and Heron's area from those lengths.
 */
#include "model/FaceMeasures.h"

#include <cmath>

#include "core/Numbers.h"

namespace vx {

namespace {

double distance(const double* a, const double* b) {
    const double dx = a[0] - b[0], dy = a[1] - b[1], dz = a[2] - b[2];
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

}  // namespace

std::array<double, 3> RoundedSideLengths(const double corners[9]) {
    return {RoundHalfEven(distance(corners, corners + 3), 2), RoundHalfEven(distance(corners + 3, corners + 6), 2),
            RoundHalfEven(distance(corners + 6, corners), 2)};
}

TriangleMeasure MeasureTriangle(double a, double b, double c) {
    TriangleMeasure m;
    m.perimeter = RoundHalfEven(a + b + c, 2);
    const double s = (a + b + c) / 2;
    const double product = s * (s - a) * (s - b) * (s - c);
    // Written as !(product >= 0) so that NaN is caught too. Sides 1, 1 and 2.01 give s = 2.005 and
    // s - c = -0.005, hence no area.
    if (!(product >= 0) || !std::isfinite(product)) return m;
    m.area = RoundHalfEven(std::sqrt(product), 2);
    m.hasArea = true;
    return m;
}

}  // namespace vx
