#pragma once
// The measures of a triangular face that the face display, the face report and the area estimate
// share: side lengths rounded to 2 decimals, and the perimeter and Heron's area taken from those
// rounded lengths, each rounded again (halves to even).
#include <array>

namespace vx {

// |corner 1 - corner 2|, |corner 2 - corner 3|, |corner 3 - corner 1| of nine coordinates (x, y, z of
// each corner in turn), each rounded to 2 decimals.
std::array<double, 3> RoundedSideLengths(const double corners[9]);

struct TriangleMeasure {
    double perimeter = 0;  // a + b + c, rounded to 2 decimals
    double area = 0;       // Heron's formula, rounded to 2 decimals (0 when hasArea is false)
    // False when the product under Heron's root is negative (sides that break the triangle
    // inequality once rounded) or not a number: the area cannot be formed.
    bool hasArea = false;
};
TriangleMeasure MeasureTriangle(double a, double b, double c);

}  // namespace vx
