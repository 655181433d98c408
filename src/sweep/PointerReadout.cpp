/*
 * Turns a pointer position and a click into the texts of the read-out. ReadPointer works from its
 * own rounded texts, so the direction follows the distance as displayed and not the exact one.
 * TableAngle gives an angle from 0 to 90, and the signs of the offsets then move it into its
 * quadrant.
 */
#include "sweep/PointerReadout.h"

#include <cmath>

#include "core/Numbers.h"

namespace vx {

// clang-format off
const std::array<double, 91> CosineTable = {
    1, 0.9998, 0.9994, 0.9986, 0.9976, 0.9962, 0.9945, 0.9925, 0.9903, 0.9877,  // 0..9
    0.9848, 0.9816, 0.9781, 0.9744, 0.9703, 0.9659, 0.9613, 0.9563, 0.9511, 0.9455,  // 10..19
    0.9397, 0.9336, 0.9272, 0.9205, 0.9135, 0.9063, 0.8988, 0.891, 0.8829, 0.8746,  // 20..29
    0.866, 0.8572, 0.848, 0.8387, 0.829, 0.8192, 0.809, 0.7986, 0.788, 0.7771,  // 30..39
    0.766, 0.7547, 0.7431, 0.7314, 0.7193, 0.7071, 0.6947, 0.682, 0.6691, 0.6561,  // 40..49
    0.6428, 0.6293, 0.6157, 0.6018, 0.5878, 0.5736, 0.5592, 0.5446, 0.5299, 0.515,  // 50..59
    0.5, 0.4848, 0.4695, 0.454, 0.4384, 0.4226, 0.4067, 0.3907, 0.3746, 0.3584,  // 60..69
    0.342, 0.3256, 0.309, 0.2924, 0.2756, 0.2588, 0.2419, 0.225, 0.2079, 0.1908,  // 70..79
    0.1736, 0.1564, 0.1392, 0.1219, 0.1045, 0.0872, 0.0698, 0.0523, 0.0349, 0.0175,  // 80..89
    0,  // 90
};
// clang-format on

std::optional<int> TableAngle(double ratio) {
    std::optional<int> angle;
    // The cosines fall as k grows, so the last match is the largest angle: 0.71 gives 44, because
    // the entry for 45 is 0.7071.
    for (int k = 0; k <= 90; ++k)
        if (CosineTable[k] >= ratio) angle = k;
    return angle;
}

PointerReading ReadPointer(double x, double y, double cx, double cy) {
    PointerReading r;
    r.y = NumberText(Int(y));
    r.x = NumberText(Int(x));
    const double d = Checked(std::sqrt((cx - x) * (cx - x) + (cy - y) * (cy - y)));
    // Later steps read the distance back from its label.
    r.distance = NumberText(RoundHalfEven(d, 4));
    const double d4 = Val(r.distance);
    // Leaves before the division by d4, with the direction unset.
    if (d4 == 0) return r;
    const double dx = x - cx, dy = y - cy;
    // The sign is dropped here and comes back through the quadrant tests. Offsets 3 and 4 give
    // distance 5, ratio 0.6 and angle 53; (-3, 4) then reads 127, (-3, -4) 233 and (3, -4) 307.
    std::string shown = NumberText(std::fabs(Val(NumberText(RoundHalfEven(dx / d4, 2)))));
    if (const std::optional<int> a = TableAngle(Val(shown))) shown = NumberText(*a);
    const double a = Val(shown);
    if (dx < 0 && dy > 0)
        shown = NumberText(180 - a);
    else if (dx < 0 && dy < 0)
        shown = NumberText(a + 180);
    else if (dx > 0 && dy < 0)
        shown = NumberText(360 - a);
    r.direction = shown;
    return r;
}

}  // namespace vx
