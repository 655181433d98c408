#pragma once
// cPerlin3D: improved gradient noise (the 2002 scheme: a permutation hashes the eight lattice
// corners around a point, a quintic fade blends their gradient products) whose gradients use only
// the first two coordinates; z selects and blends between hashed layers. The lattice repeats every
// 256 units in each coordinate.
#include <array>
#include <cstdint>

namespace vx {

class cPerlin3D {
public:
    cPerlin3D();

    // The noise at (X, Y, z), in practice within -1..1; 0 wherever X and Y are whole numbers. Any
    // finite point gives a value; a coordinate that is not finite fails with an overflow.
    double Noise(double X, double Y, double z) const;

    static double Fade(double t) { return t * t * t * (t * (t * 6 - 15) + 10); }
    static double Lerp(double t, double a, double b) { return a + t * (b - a); }
    // The gradient product of hash And 15 (x + y, -x + y, x - y, -x - y, x, -x, x, -x, y, -y, y,
    // -y, x + y, -x + y, y, -y); z takes no part.
    static double Grad(int32_t hash, double x, double y, double /*z*/) {
        const int32_t h = hash & 15;
        const double u = (h < 8 || h == 12 || h == 13) ? x : y;
        const double v = (h < 4 || h == 12 || h == 13) ? y : 0.0;
        return ((h & 1) ? -u : u) + ((h & 2) ? -v : v);
    }

    // The reference permutation of the numbers 0..255.
    static const std::array<int32_t, 256>& Permutation();

private:
    std::array<int32_t, 512> p_{};  // the permutation twice, so hash sums up to 511 need no wrap
};

}  // namespace vx
