/*
 * Computes gradient noise from a fixed permutation table. The constructor fills p_ from that
 * table, and Noise only reads it, so equal points give equal values. Noise splits each coordinate
 * through cellOf, chains lookups in p_ to hash the eight cell corners, then blends their gradient
 * products along x, y and z in turn.
 */
#include "imaging/cPerlin3D.h"

#include <cmath>

#include "core/Errors.h"

namespace vx {

namespace {
// The lattice cell of a coordinate (its floor, And 255) and its place in the cell, in [0, 1).
struct Cell {
    int32_t index;
    double offset;
};

Cell cellOf(double v) {
    // Checked first because an infinity minus its own floor is NaN, which would spread through
    // every blend.
    if (!std::isfinite(v)) failOverflow("a noise coordinate that is not finite");
    const double f = std::floor(v);
    int32_t index;
    if (std::fabs(f) < 9.0e18) {
        // The mask also wraps negatives into the period: -0.25 has floor -1, which gives index 255
        // and offset 0.75.
        index = static_cast<int32_t>(static_cast<int64_t>(f) & 255);
    } else {
        // Beyond 64 bits every double is a multiple of 256.
        index = 0;
    }
    return {index, v - f};
}
}  // namespace

const std::array<int32_t, 256>& cPerlin3D::Permutation() {
    static const std::array<int32_t, 256> permutation = {
        151, 160, 137, 91,  90,  15,  131, 13,  201, 95,  96,  53,  194, 233, 7,   225, 140, 36,  103, 30,
        69,  142, 8,   99,  37,  240, 21,  10,  23,  190, 6,   148, 247, 120, 234, 75,  0,   26,  197, 62,
        94,  252, 219, 203, 117, 35,  11,  32,  57,  177, 33,  88,  237, 149, 56,  87,  174, 20,  125, 136,
        171, 168, 68,  175, 74,  165, 71,  134, 139, 48,  27,  166, 77,  146, 158, 231, 83,  111, 229, 122,
        60,  211, 133, 230, 220, 105, 92,  41,  55,  46,  245, 40,  244, 102, 143, 54,  65,  25,  63,  161,
        1,   216, 80,  73,  209, 76,  132, 187, 208, 89,  18,  169, 200, 196, 135, 130, 116, 188, 159, 86,
        164, 100, 109, 198, 173, 186, 3,   64,  52,  217, 226, 250, 124, 123, 5,   202, 38,  147, 118, 126,
        255, 82,  85,  212, 207, 206, 59,  227, 47,  16,  58,  17,  182, 189, 28,  42,  223, 183, 170, 213,
        119, 248, 152, 2,   44,  154, 163, 70,  221, 153, 101, 155, 167, 43,  172, 9,   129, 22,  39,  253,
        19,  98,  108, 110, 79,  113, 224, 232, 178, 185, 112, 104, 218, 246, 97,  228, 251, 34,  242, 193,
        238, 210, 144, 12,  191, 179, 162, 241, 81,  51,  145, 235, 249, 14,  239, 107, 49,  192, 214, 31,
        181, 199, 106, 157, 184, 84,  204, 176, 115, 121, 50,  45,  127, 4,   150, 254, 138, 236, 205, 93,
        222, 114, 67,  29,  24,  72,  243, 141, 128, 195, 78,  66,  215, 61,  156, 180};
    return permutation;
}

cPerlin3D::cPerlin3D() {
    const auto& permutation = Permutation();
    // The second copy lets a neighbour lookup run past 255: index 255 + 1 reads entry 256, which
    // equals entry 0.
    for (int i = 0; i < 256; ++i) p_[i] = p_[i + 256] = permutation[i];
}

double cPerlin3D::Noise(double X, double Y, double z) const {
    const Cell cx = cellOf(X), cy = cellOf(Y), cz = cellOf(z);
    const double x = cx.offset, y = cy.offset, zz = cz.offset;
    const double u = Fade(x), v = Fade(y), w = Fade(zz);
    // Each sum is at most 255 + 255 = 510, so the + 1 lookups stay within the 512 entries. Cell
    // (0, 0, 0) gives A = 151 and B = 160.
    const int32_t A = p_[cx.index] + cy.index, AA = p_[A] + cz.index, AB = p_[A + 1] + cz.index;
    const int32_t B = p_[cx.index + 1] + cy.index, BA = p_[B] + cz.index, BB = p_[B + 1] + cz.index;
    // Gradients take the raw offsets, less 1 towards a far corner; the faded u, v and w serve only
    // as blend weights.
    const double nearLayer = Lerp(v, Lerp(u, Grad(p_[AA], x, y, zz), Grad(p_[BA], x - 1, y, zz)),
                                  Lerp(u, Grad(p_[AB], x, y - 1, zz), Grad(p_[BB], x - 1, y - 1, zz)));
    const double farLayer =
        Lerp(v, Lerp(u, Grad(p_[AA + 1], x, y, zz - 1), Grad(p_[BA + 1], x - 1, y, zz - 1)),
             Lerp(u, Grad(p_[AB + 1], x, y - 1, zz - 1), Grad(p_[BB + 1], x - 1, y - 1, zz - 1)));
    return Lerp(w, nearLayer, farLayer);
}

}  // namespace vx
