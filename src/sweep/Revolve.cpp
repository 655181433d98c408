/*
 * Builds a revolved part in two steps: SweepRevolveRings reads the store and gathers points and
 * heights, and ApplyRevolveSweep then writes them. A command error during the sweep drops
 * everything gathered, and applying such a refused result does nothing. Heights rewritten along
 * the way live in a local copy until they are applied. The point count and the height clamp stand
 * apart from this path, and the clamp edits the store at once.
 */
#include "sweep/Revolve.h"

#include <array>
#include <cmath>

#include "core/Errors.h"
#include "core/Numbers.h"
#include "sweep/Turns.h"

namespace vx {

namespace {

struct Point3 {
    double X, Y, Z;
};

// The general positioning of one ring point: multipliers, the three reflecting turns about the
// pivot (about z, y and x), the moves, and z negated, which together undo the mirrorings.
Point3 placeGenerally(Point3 p, const ProfileHeader& h, double px, double py, double pz) {
    // The multipliers scale about the origin, and the pivot is already in the point: a pivot x of
    // 10, an offset of 2 and a multiplier of 2 give 24, not 14.
    p.X = p.X * h.GeneralMultX;
    p.Y = p.Y * h.GeneralMultY;
    p.Z = p.Z * h.GeneralMultZ;
    ReflectTurnGroup(p.X, p.Y, p.Z, TurnCentre{px, py, pz},
                     TurnAngles{h.GeneralAngleZ, h.GeneralAngleY, h.GeneralAngleX});
    p.X = p.X + h.GeneralMoveX;
    p.Y = p.Y + h.GeneralMoveY;
    p.Z = p.Z + h.GeneralMoveZ;
    p.Z = -p.Z;
    return p;
}

void sweep(const ModelStore& store, int profile, const RevolveSettings& in, RevolveSweep& out) {
    const ProfileHeader& header = store.profileHeader(profile);
    // The profile's heights as the rings read them; "Reg Spa Z" rewrites them as it goes.
    std::array<double, MaxProfilePoint + 1> heights{};
    for (int k = 0; k <= MaxProfilePoint; ++k) heights[k] = store.profilePoint(k, profile).Z;
    auto heightOf = [&heights](int layer) -> double& {
        // Raises the error before the array is indexed, which turns a bad ring number into a
        // refused sweep.
        if (!ModelStore::validProfilePoint(layer)) failRange("profile point");
        return heights[layer];
    };

    const int16_t layerStart = CInt(in.layerStart);
    int16_t layerEnd = CInt(in.layerEnd);
    out.layerCount = layerEnd;
    // Keeps lastLayer at 36 or less, the last profile point, while layerCount has already kept the
    // value as given.
    if (layerEnd >= 36) layerEnd = 35;
    const int16_t pointStart = CInt(in.pointStart);
    const int16_t pointEnd = CInt(in.pointEnd);
    const double px = in.pivotX, py = in.pivotY, pz = in.pivotZ;

    long n = 1;
    double c = 0;
    const int lastLayer = layerEnd + 1;
    for (int L = layerStart; L <= lastLayer; ++L) {
        double t = 0;
        // Both radii start afresh from the profile x on every ring, so petal terms do not carry
        // over to the next one.
        double rx = store.profilePoint(L, profile).X;
        int16_t ry = CInt(rx);
        bool swept = false;
        for (int s = pointStart; s <= pointEnd; ++s) {
            if (in.regularZ) {
                // Multiplied in long long so that ToInt16 judges the true product; an amount of 5
                // puts ring 3 at height 15.
                heightOf(L) = ToInt16(static_cast<long long>(in.regularZAmount) * L);
                swept = true;
            }
            const double e = s * in.spiralScale;
            if (L >= in.windowStart && L <= in.windowEnd) {
                // Checked only for rings inside the window, so numbers counted on other rings may
                // pass the store's end without a refusal.
                if (!ModelStore::validPoint(n)) failRange("part point");
                // Int makes the angle move in whole sections: with 10 degrees per section and an
                // increment of 0.5 the points lie at 0, 0, 10, 10.
                const double B = in.degreesPerSection * Int(t);
                t = t + in.increment;
                rx = rx + in.petalAmp * std::sin(B * DegToRad * in.petalsX) * in.petalMultX;
                // Rounding at each point loses small terms: from 10, a term of 0.4 leaves ry at 10
                // every time, while the same term takes rx to 10.4 and then 10.8.
                ry = CInt(in.petalAmp * std::sin(B * DegToRad * in.petalsY) * in.petalMultY + ry);
                Point3 p{std::cos(B * DegToRad) * rx, ry * std::sin(B * DegToRad), 0};
                // The same shift goes to x and y: section index 4 with a scale of 0.5 adds 2 to
                // both.
                p.X = p.X + e;
                p.Y = p.Y + e;
                p.Z = c + heightOf(L);
                p.Y = p.Y + py;
                p.X = p.X + px;
                p = placeGenerally(p, header, px, py, pz);
                if (!std::isfinite(p.X) || !std::isfinite(p.Y) || !std::isfinite(p.Z))
                    failOverflow("ring point");
                out.points.push_back(SweptPoint{static_cast<int>(n), p.X, p.Y, p.Z});
            }
            // Number and lift advance outside the window too, so a point keeps the number and
            // height it would have in a full sweep. With section indices 0 to 3 the second ring
            // starts at 5 even if the first was skipped.
            n = n + 1;
            c = c + in.corkscrewScale;
        }
        c = 0;
        // A ring without section indices reports no height, so its profile point keeps its z.
        if (swept) out.heights.push_back(ProfileHeight{L, heightOf(L)});
    }
}

}  // namespace

RevolveSweep SweepRevolveRings(const ModelStore& store, int profile, const RevolveSettings& settings) {
    RevolveSweep out;
    try {
        sweep(store, profile, settings, out);
    } catch (const CommandError&) {
        // A fresh result, so that no points gathered before the error reach the caller.
        RevolveSweep refused;
        refused.refused = true;
        return refused;
    }
    return out;
}

void ApplyRevolveSweep(ModelStore& store, int part, int profile, int sections, const RevolveSweep& sweep) {
    if (sweep.refused) return;
    PartHeader& h = store.header(part);
    h.PtsPerLayerMinus1 = ToInt16(sections);
    store.selection(part, 0) = 0;
    h.LayerCount = sweep.layerCount;
    for (const SweptPoint& p : sweep.points) {
        // Only the coordinates are replaced; the record's other fields stay.
        PointRecord& r = store.point(part, p.number);
        r.X = p.X;
        r.Y = p.Y;
        r.Z = p.Z;
    }
    for (const ProfileHeight& z : sweep.heights) store.profilePoint(z.point, profile).Z = z.Z;
}

int RevolvedPointCount(int sections, int layers) {
    // Widened before multiplying: 36 sections and 10 layers give 37 x 11 = 407, while 199 and 199
    // give 40000, which is beyond 16 bits and overflows.
    return ToInt16((static_cast<long long>(sections) + 1) * (static_cast<long long>(layers) + 1));
}

void ClampProfileHeights(ModelStore& store, double level) {
    // Covers every slot of every profile, including points beyond a profile's PointCount.
    for (int j = 0; j <= MaxProfileNumber; ++j)
        for (int k = 0; k <= MaxProfilePoint; ++k) {
            ProfilePoint& p = store.profilePoint(k, j);
            if (p.Z > level) p.Z = level;
        }
}

}  // namespace vx
