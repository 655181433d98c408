#pragma once
// The image editor's gray Perlin noise: one walk over a bitmap's pixel memory, column by column
// from the left and within each column row by row from the bottom, that writes one gray byte per
// pixel (blue, green and red alike) and leaves the padding at the end of each row alone.
//
// The noise domain runs from -scale to +scale in x and y: the walk's parameters px and py start at
// -scale and grow by 2 scale / W and 2 scale / H per column and row, added up in doubles, while the
// column and row are counted by index; a loop ends after its last pixel (or once its parameter
// passes +scale, which the sums never do first).
//
// Per pixel: N = noise(px, py, depth); then, while the octave frequency f (1 at the start) stays
// below octaveLimit, the sample point and f are doubled (with `shear`, x then becomes x + y and y
// becomes y + the new x) and noise(q) / f is added, as |noise(q) / f| with `absolute`. With
// `absolute` the value is |N| plus the octaves, held at 1 when octaves were added, times 255;
// otherwise level + sum x level + floor(r x noiseLevel), with r one draw of the generator per pixel.
// The value is held to 0..255 and rounded half to even.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>

#include "core/RandomSource.h"
#include "imaging/cDIBSection.h"

namespace vx {

class cPerlin3D;

struct PerlinWalkSettings {
    double scale = 1;         // NoiseScale: half the extent of the domain
    int32_t octaveLimit = 1;  // NoiseOctaveLimit: 2 ^ (octaves - 1)
    bool absolute = false;    // NoiseAbsolute
    double depth = 0.01;      // NoiseDepth: z of the base samples
    int level = 128;          // "Level": the gray of zero noise
    int noiseLevel = 0;       // "Noise Lev": the range of the random grain
    bool shear = false;       // "Streaks": the octaves' x and y mixed
    bool grain = true;        // one draw a pixel for the grain (none in absolute mode)
};

// The gray of one pixel from its summed noise (before rounding, not yet held to 0..255).
inline double PerlinGray(const PerlinWalkSettings& s, double sum, bool octavesAdded, double r) {
    if (s.absolute) return (octavesAdded && sum > 1 ? 1.0 : sum) * 255;
    return s.level + sum * s.level + (s.grain ? std::floor(r * s.noiseLevel) : 0.0);
}

// Walks the whole bitmap with `noise` (any callable double(double, double, double)); `progress` is
// told the number of columns done after each column. The generator gives the grain's draws only.
template <class Noise>
void PerlinNoiseWalk(cDIBSection& image, const Noise& noise, const PerlinWalkSettings& s, RandomSource& rng,
                     const std::function<void(int columnsDone)>& progress) {
    const int w = image.Width();
    const int h = image.Height();
    if (w <= 0 || h <= 0) return;
    const DibBits bits = image.DIBSectionBitsPtr();
    const double stepX = 1 / (w / (2 * s.scale));
    const double stepY = 1 / (h / (2 * s.scale));
    const bool octaves = s.octaveLimit > 1;
    double px = -s.scale;
    for (int i = 0; i < w && px <= s.scale; ++i, px += stepX) {
        double py = -s.scale;
        for (int j = 0; j < h && py <= s.scale; ++j, py += stepY) {
            const double n = noise(px, py, s.depth);
            double sum = s.absolute ? std::fabs(n) : n;
            if (octaves) {
                double qx = px, qy = py, qz = s.depth, f = 1;
                do {
                    qx += qx;
                    qy += qy;
                    qz += qz;
                    f += f;
                    if (s.shear) {
                        qx = qx + qy;
                        qy = qy + qx;
                    }
                    const double octave = noise(qx, qy, qz) / f;
                    sum += s.absolute ? std::fabs(octave) : octave;
                } while (f < s.octaveLimit);
            }
            const double value = PerlinGray(s, sum, octaves, s.absolute || !s.grain ? 0.0 : rng.next());
            const auto byte = static_cast<uint8_t>(std::nearbyint(std::clamp(value, 0.0, 255.0)));
            uint8_t* pixel = &bits(3 * i + 2, j) - 2;
            pixel[0] = pixel[1] = pixel[2] = byte;
        }
        if (progress) progress(i + 1);
    }
}

// The walk with the editor's noise object.
void PerlinNoiseWalk(cDIBSection& image, const cPerlin3D& noise, const PerlinWalkSettings& s,
                     RandomSource& rng, const std::function<void(int columnsDone)>& progress);

}  // namespace vx
