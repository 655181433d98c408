#pragma once
// The gray plasma of the height image: recursive midpoint displacement over the rectangle of columns
// 0..width and rows 0..height from four corner gray levels, in the image's own pixels (column right,
// row down). A creation restarts the generator and seeds it, so the same settings always give the
// same picture. Each pixel of the rectangle other than the corners is computed once, from the
// colours read back from the image, and each colour step draws exactly one number from the
// generator (more only with the fresh-displacement options). Pixels go straight to and from the
// image inside one Batch; the caller hides and shows the view around it.
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>

#include "core/Numbers.h"
#include "core/PictureCanvas.h"
#include "core/Random.h"

namespace vx {

// How the displacement enters one corner's channels in a colour step.
enum PlasmaCornerMode { AddDisplacement = 0, SubtractDisplacement = 1, KeepChannel = 2 };

// The settings of the colour steps and the subdivision, which the image editor's colour plasma shares.
struct PlasmaStepSettings {
    double scale = 0.25;     // the displacement bound d of a rectangle is its side sum times this
    double roughness = 0.5;  // shifts the centres' displacement downwards
    double size = 0.5;       // shifts the edge midpoints' displacement downwards
    // The channel limits (red, green, blue) put on every colour read back from the image.
    std::array<int, 3> channelMin{0, 0, 0};
    std::array<int, 3> channelMax{255, 255, 255};
    // A fresh displacement for each channel of an edge midpoint ("dyn rng") or of a centre ("dyn clrs").
    bool freshEdgeDisplacements = false;
    bool freshCentreDisplacements = false;
    // The modes of an edge step's two ends and of a centre step's four corners.
    std::array<PlasmaCornerMode, 2> edgeModes{AddDisplacement, AddDisplacement};
    std::array<PlasmaCornerMode, 4> centreModes{AddDisplacement, AddDisplacement, AddDisplacement,
                                                AddDisplacement};
};

struct GrayPlasmaSettings : PlasmaStepSettings {
    int width = 964;   // columns 0..width
    int height = 635;  // rows 0..height
    // The corner gray levels: top left, top right, bottom left, bottom right.
    std::array<int, 4> corners{125, 125, 125, 125};
    double seed = 0;
};

// Red (c And 255), green ((c \ 256) And 255) and blue ((c \ 65536) And 255) of a colour, the
// divisions truncating towards zero (so -1, read outside the image, gives 255, 0, 0), each raised to
// its minimum, then lowered to its maximum (a minimum above the maximum gives the maximum).
inline std::array<int, 3> PlasmaChannelClamp(int32_t colour, const PlasmaStepSettings& s) {
    std::array<int, 3> k{colour & 255, (colour / 256) & 255, (colour / 65536) & 255};
    for (size_t c = 0; c < 3; ++c) {
        if (k[c] < s.channelMin[c]) k[c] = s.channelMin[c];
        if (k[c] > s.channelMax[c]) k[c] = s.channelMax[c];
    }
    return k;
}

// floor(r x (b - a + 1)) + a for the generator's next value r.
inline int32_t PlasmaRandomInt(Random& rng, int32_t a, int32_t b) {
    const double span = static_cast<double>(b) - a + 1;
    return static_cast<int32_t>(std::floor(rng.next() * span) + a);
}

// The whole number nearest to v, halves to even; outside 16 bits it fails as CInt fails.
inline int PlasmaNearest(double v) {
    // Adding and taking away 1.5 x 2^52 leaves v rounded to a whole number by the floating-point
    // rounding itself (to nearest, halves to even); a result outside 16 bits, a v too large for the
    // trick and NaN all take CInt's way.
    constexpr double Shift = 6755399441055744.0;
    const double r = (v + Shift) - Shift;
    if (r >= -32768.0 && r <= 32767.0) return static_cast<int>(r);
    return CInt(v);
}

// The displacement bound of the rectangle: nearest(((x2 - x1) + (y2 - y1)) x scale).
int PlasmaDisplacementBound(int x1, int y1, int x2, int y2, double scale);

// The colour of an edge midpoint from the colours of the edge's ends, and of a rectangle's centre
// from its four corners (top left, top right, bottom right, bottom left).
int32_t PlasmaEdgeColor(Random& rng, const PlasmaStepSettings& s, int d, int32_t ca, int32_t cb);
int32_t PlasmaCenterColor(Random& rng, const PlasmaStepSettings& s, int d, int32_t c1, int32_t c2,
                          int32_t c3, int32_t c4);

// The subdivision of the rectangle of columns 0..right and rows 0..bottom, whose corners the caller
// has drawn: split depth first from the whole rectangle, its edge midpoints and centre set from the
// four corners read before any of them is written, each point set once (the four start corners are
// not counted as set, so a narrow rectangle at the border may compute one again). `refresh` runs after
// every 1000th split. Returns the number of rectangles split.
long PlasmaSubdivide(PictureCanvas& image, const PlasmaStepSettings& s, Random& rng, int right, int bottom,
                     const std::function<void()>& refresh);

// Whether the bound of the first split, the displacements and the channel values the run can meet
// all stay within 16 bits. Computed wide from the settings alone; a creation that would leave that
// range is refused before anything changes.
bool GrayPlasmaFits(const GrayPlasmaSettings& s);

// The creation: restarts the generator and seeds it from the settings, draws the four corner dots
// with the image's drawing width (leaving the drawing colour at the last corner's gray), then
// subdivides the rectangle depth first. `refresh` runs after every 1000th split. Returns the number of
// rectangles split, or -1 (nothing changed, the generator untouched) when the settings do not fit.
long CreateGrayPlasma(PictureCanvas& image, const GrayPlasmaSettings& s, Random& rng,
                      const std::function<void()>& refresh);

}  // namespace vx
