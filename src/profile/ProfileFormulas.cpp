/*
 * Computes profile points from formulas and carries a few range edits. The sine, parabola and
 * circle hand a small lambda to generate, which owns the loop, the counters, the elevation and the
 * random draws. The hidden generators go through formulaRange instead, with no reseed and no
 * header change. Both paths take a FiniteProfileRun before the first write and end with its
 * keep(), which puts the old profile back when a result is not finite. The range edits write
 * directly, without that snapshot.
 */
#include "profile/ProfileFormulas.h"

#include <cmath>

#include "core/Errors.h"
#include "core/Numbers.h"
#include "core/Random.h"

namespace vx {

namespace {

// A whole random amount 0..amount-1 (0 when the amount is 0), drawn in single precision.
int randomAmount(Random& rng, int amount) {
    // A draw of 0.73 with an amount of 5 gives 3.65, floored to 3. The number is drawn even when
    // the amount is 0, so the sequence advances the same way whatever the amounts are.
    return static_cast<int>(std::floor(rng.nextSingle() * static_cast<float>(amount)));
}

// The same with an amount read from a box, which may hold any number.
double randomAmount(Random& rng, double amount) { return std::floor(rng.nextSingle() * amount); }

// What a generator's shape sees of each point beside the point itself.
struct GeneratedPoint {
    int k;       // the point number
    double xc;   // the x counter
    double zc;   // the z counter
    int rx, ry;  // the random amounts of x and z
};

// The frame the three generators share: the count, the reseed, the loop over the points with the
// counters, the elevation and the random draws; `shape` writes X and Z.
template <class Shape>
bool generate(ModelStore& store, const FormulaParams& p, Random& rng, int last, Shape shape) {
    // The snapshot must come before the PointCount write below, or keep() would restore the new
    // count instead of the old one. The points belong to Profile and the header to CurrentProfile,
    // which may differ.
    FiniteProfileRun run(store, p.Profile, p.CurrentProfile);
    store.profileHeader(p.CurrentProfile).PointCount = p.PointCount;
    rng.reseedFromClock();
    double elevation = p.Elevation;
    double xc = p.XStart;
    double zc = p.ZStart;
    for (int k = p.RangeStart; k <= last; ++k) {
        ProfilePoint& pt = store.profilePoint(k, p.Profile);
        // The fall comes before the use: an Elevation of 300 with a YDecay of 2 gives 298, 296,
        // 294.
        elevation -= p.YDecay;
        const int rx = randomAmount(rng, p.RandomX);
        const int ry = randomAmount(rng, p.RandomY);
        shape(pt, GeneratedPoint{k, xc, zc, rx, ry});
        if (!p.Additive) pt.Y = elevation;
        xc += p.XInterval;
        zc += p.ZInterval;
    }
    return run.keep();
}

// Runs fn on each point k of the range of profile j, in ascending order.
template <class Fn>
void forRange(ModelStore& store, int j, int first, int last, Fn fn) {
    for (int k = first; k <= last; ++k) fn(store.profilePoint(k, j), k);
}

// The same for the formulas: false, with the profile as it was, when a point would not be finite.
template <class Fn>
bool formulaRange(ModelStore& store, int j, int first, int last, Fn fn) {
    FiniteProfileRun run(store, j, j);
    forRange(store, j, first, last, fn);
    return run.keep();
}

// The amount box the copies without a box of their own read.
[[noreturn]] double missingBox() { fail(ErrObjectNotAvailable, "Object required"); }

}  // namespace

bool SineProfile(ModelStore& store, const FormulaParams& p, Random& rng) {
    // These locals change from point to point. The lambda captures them by reference, so copying
    // it into generate still leaves one running value of each.
    double amplitude = p.Amplitude;
    double spacing = p.XSpacing;
    double degrees = p.Degrees;
    return generate(store, p, rng, p.RangeEnd, [&](ProfilePoint& pt, const GeneratedPoint& g) {
        // The angle is taken before this point's decay, amplitude and spacing after it. The
        // decayed step multiplies the whole point number, so 10 degrees with a decay of 1 gives 0,
        // 9, 16, 21 for points 0 to 3, and the angle later falls again.
        const double theta = g.k * degrees * DegToRad;
        amplitude -= p.ZDecay;
        spacing -= p.XDecay;
        degrees -= p.AngleDecay;
        // The pivot's x goes to z and its z to x.
        const double wave = amplitude * std::sin(theta);
        double z = (p.Additive ? pt.Z + wave : wave) + p.PivotX;
        double x = g.xc * spacing + p.PivotZ;
        z += p.ZSpacing * g.zc;
        x += g.rx;
        z += g.ry;
        pt.X = x;
        pt.Z = z;
    });
}

bool ParabolaProfile(ModelStore& store, const FormulaParams& p, Random& rng) {
    double power = std::fabs(p.Power);
    double spacing = p.XSpacing;
    return generate(store, p, rng, p.RangeEnd, [&](ProfilePoint& pt, const GeneratedPoint& g) {
        power -= p.PowerDecay;
        // At power 0 pow returns 1, so the curve goes flat at the amplitude. A negative power at
        // counter 0 would give infinity and make keep() refuse the run.
        if (power < 0) power = 0;
        spacing -= p.XDecay;
        double x = spacing * g.xc + p.PivotX;
        // Left of the origin the curve stays a square, whatever the power.
        const double h = g.xc < 0 ? g.xc * g.xc : std::pow(g.xc, power);
        // The square below zero also avoids pow with a negative base, which gives NaN for a
        // fractional power. A counter of -3 gives h = 9; a counter of 4 with power 1.5 gives 8.
        const double curve = h * p.ParabolaAmplitude;
        double z = (p.Additive ? pt.Z + curve : curve) + p.PivotZ;
        x += g.rx;
        z += g.ry;
        z += p.ZSpacing * g.zc;
        pt.X = x;
        pt.Z = z;
    });
}

bool CircleProfile(ModelStore& store, const FormulaParams& p, Random& rng) {
    double radiusX = p.RadiusX;
    double radiusZ = p.RadiusZ;
    double decay = 0;  // the angle decay so far
    double angle = 0;  // every run starts the ring at angle 0
    return generate(store, p, rng, p.LastCirclePoint, [&](ProfilePoint& pt, const GeneratedPoint& g) {
        // The step shrinks by AngleDecay more at each point: 10 degrees with a decay of 1 gives
        // angles 9, 17, 24. The angle counts points visited, not k, so a later RangeStart begins
        // the ring at the same angle.
        angle += p.Degrees;
        decay += p.AngleDecay;
        angle -= decay;
        radiusX -= p.XDecay;
        radiusZ -= p.ZDecay;
        const double across = radiusX * std::cos(angle * DegToRad);
        const double up = radiusZ * std::sin(angle * DegToRad);
        double x = (p.Additive ? pt.X + across : across) + p.PivotX;
        double z = (p.Additive ? pt.Z + up : up) + p.PivotZ;
        x += g.rx;
        z += g.ry;
        // XDecay shrinks the radius, not this spacing. With XSpacing 10 and XInterval 2 each point
        // drifts 20 further along x than the one before, which draws the ring out into a coil.
        x += p.XSpacing * g.xc;
        z += p.ZSpacing * g.zc;
        pt.X = x;
        pt.Z = z;
    });
}

bool HiddenSineProfile(ModelStore& store, const HiddenFormulaParams& p, HiddenSine form) {
    return formulaRange(store, p.Profile, p.RangeStart, p.RangeEnd, [&](ProfilePoint& pt, int k) {
        const double wave = p.WaveAmplitude * std::sin(p.Frequency * k);
        const double line = p.Spacing * k;
        switch (form) {
            case HiddenSine::Wave:
                pt.X = wave + p.AddToX;
                pt.Y = line + p.AddToY;
                pt.Z = line + p.AddToY;
                break;
            case HiddenSine::Wave2:
                pt.X = line + p.AddToX;
                pt.Y = wave + p.AddToY;
                pt.Z = wave + p.AddToY;
                break;
            case HiddenSine::Wave3:
                pt.X = line + p.AddToX;
                pt.Y = wave + p.AddToY;
                pt.Z = wave + p.AddToY + std::sin(p.Affect * p.Frequency * k) + p.AddToY;
                break;
        }
    });
}

bool FunnelProfile(ModelStore& store, const HiddenFormulaParams& p) {
    return formulaRange(store, p.Profile, p.RangeStart, p.RangeEnd, [&](ProfilePoint& pt, int k) {
        pt.X = p.LayerLimit * k * k + p.ZDecay;
        // XSpacing is an int here; the cast makes the product a double, so a large slider value
        // cannot overflow it. With XSpacing 10 and ParabolaAmplitude 36, k = 3 gives 66.
        pt.Y = static_cast<double>(p.XSpacing) * k + p.ParabolaAmplitude;
        pt.Z = static_cast<double>(p.XSpacing) * k + p.ParabolaAmplitude;
    });
}

bool Parabola2Profile(ModelStore& store, const HiddenFormulaParams& p) {
    return formulaRange(store, p.Profile, p.RangeStart, p.RangeEnd, [&](ProfilePoint& pt, int k) {
        pt.X = p.ParabolaAmplitudeText * k * k + p.PivotX;
        pt.Y = p.Elevation;
        pt.Z = static_cast<double>(p.XSpacing) * k + p.PivotY;
    });
}

bool SineXProfile(ModelStore& store, const HiddenFormulaParams& p, Random& rng) {
    double amplitude = p.AmplitudeText;
    const double base = p.AngleDecayText;
    double step = p.XSpacingText;
    double angleStep = p.ZIntervalText;
    const double shift = p.PowerDecayText;
    return formulaRange(store, p.Profile, p.RangeStart, p.RangeEnd, [&](ProfilePoint& pt, int k) {
        // The generator is not reseeded here, and a refused run does not hand its draws back.
        const double r1 = randomAmount(rng, p.RandomXText);
        const double r2 = randomAmount(rng, p.RandomYText);
        const double t = angleStep * k * DegToRad;
        amplitude -= p.ZStartText;
        step -= p.XIntervalText;
        angleStep -= p.ZSpacingText;
        pt.Y = base + amplitude * std::sin(t) + r1 + p.PivotY;
        pt.Z = pt.Y;
        // The step has already fallen for this point: from 10 with a fall of 2 and no shift,
        // points 0 to 3 land at 0, 6, 8, 6 before the draw and the pivot.
        pt.X = (k - shift) * step + r2 + p.PivotX;
    });
}

bool RegularSpaceXProfile(ModelStore& store, const HiddenFormulaParams& p, Random& rng) {
    return formulaRange(store, p.Profile, p.RangeStart, p.RangeEnd, [&](ProfilePoint& pt, int k) {
        // Two numbers a point are drawn and left unused.
        [[maybe_unused]] const double unusedX = randomAmount(rng, p.RandomXText);
        // Both calls advance the generator, so removing them would change what later draws return
        // until the next reseed.
        [[maybe_unused]] const double unusedY = randomAmount(rng, p.RandomYText);
        pt.X = p.AddToY * k + p.PivotX;
        pt.Y = p.PivotY;
        pt.Z = p.PivotY;
    });
}

void CopyPartLayerToProfile(ModelStore& store, const ProfileEditParams& p, int part, int pointsPerLayer,
                            int layer) {
    const long first = static_cast<long>(layer) * pointsPerLayer + 1;
    // With layer 2 and 5 points per layer the copy reads part points 11 to 16 into profile points
    // 0 to 5. The header's PointCount is not updated.
    for (int k = 0; k <= pointsPerLayer; ++k) {
        const PointRecord& from = store.point(part, first + k);
        ProfilePoint& to = store.profilePoint(k, p.EditedProfile);
        switch (p.Plane) {
            case ProfileViewPlane::Front:
                to.X = from.X;
                to.Y = from.Z;
                to.Z = from.Y;
                break;
            case ProfileViewPlane::Top:
                to.X = from.X;
                to.Y = from.Y;
                to.Z = from.Z;
                break;
            case ProfileViewPlane::Side:
                to.X = from.Y;
                to.Y = from.Z;
                to.Z = from.X;
                break;
            case ProfileViewPlane::ThreeD:
            case ProfileViewPlane::Shaded:
                break;
        }
    }
}

void SetPlaneElevation(ModelStore& store, const ProfileEditParams& p) {
    forRange(store, p.EditedProfile, p.PointRangeStart, p.PointRangeEnd, [&](ProfilePoint& pt, int) {
        if (p.Plane == ProfileViewPlane::Front) {
            pt.Y = p.Elevation;
            pt.X = p.Elevation;
        } else if (p.Plane == ProfileViewPlane::Top) {
            pt.Z = p.Elevation;
        }
    });
}

void EraseProfileRange(ModelStore& store, const ProfileEditParams& p) {
    for (int j = p.ProfileRangeStart; j <= p.ProfileRangeEnd; ++j) {
        forRange(store, j, p.PointRangeStart, p.PointRangeEnd, [&](ProfilePoint& pt, int) {
            pt.X = 0;
            pt.Y = 0;
            pt.Z = 0;
            // The header is reset inside the point loop, so an empty point range leaves the
            // headers of the profile range as they were.
            ProfileHeader& h = store.profileHeader(j);
            h.PointCount = 0;
            h.FirstPoint = 0;
        });
    }
    // This count is reset even when the ranges were empty or did not include the current profile.
    store.profileHeader(p.CurrentProfile).PointCount = 0;
}

void MirroredCopyToRange(ModelStore& store, const ProfileEditParams& p, ProfileAxis axis) {
    for (int j = p.ProfileRangeStart; j <= p.ProfileRangeEnd; ++j) {
        forRange(store, j, p.PointRangeStart, p.PointRangeEnd, [&](ProfilePoint& pt, int k) {
            ProfilePoint source = store.profilePoint(k, p.EditedProfile);
            ProfileCoordinate(pt, axis) = -ProfileCoordinate(source, axis);
        });
    }
}

void SpaceRangeByMissingAmount(ModelStore& store, const ProfileEditParams& p, ProfileAxis axis,
                               int xProfile) {
    for (int j = p.ProfileRangeStart; j <= p.ProfileRangeEnd; ++j) {
        for (int k = p.PointRangeStart; k <= p.PointRangeEnd; ++k) {
            // The read stays inside the loops so that an empty range returns without the error.
            const double amount = missingBox();
            const int target = axis == ProfileAxis::X ? xProfile : j;
            ProfileCoordinate(store.profilePoint(k, target), axis) = j * amount;
        }
    }
}

void EnterPointFromMissingBox(ModelStore& store, const ProfileEditParams& p, ProfileAxis axis, int point) {
    const double value = missingBox();
    ProfileCoordinate(store.profilePoint(point, p.EditedProfile), axis) = value;
}

bool DegreesForLayers(int layers, double& degrees) {
    // One layer would divide by zero, so degrees keeps its old value; 37 layers give 10.
    if (layers == 1) return false;
    degrees = 360.0 / (layers - 1);
    return true;
}

}  // namespace vx
