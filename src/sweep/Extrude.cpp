/*
 * Sweeps a profile along its path profiles into a grid of points and writes that grid to a part.
 * SweepExtrude checks the input and computes every point from a read-only store; ApplyExtrudeSweep
 * then does the writing and ignores a refused sweep. A sweep that fails halfway therefore leaves
 * the model as it was.
 */
#include "sweep/Extrude.h"

#include <algorithm>
#include <cmath>

#include "core/Errors.h"
#include "core/Numbers.h"
#include "sweep/Turns.h"

namespace vx {

namespace {

TurnCentre centreOf(const ProfilePoint& p) { return TurnCentre{p.X, p.Y, p.Z}; }

bool finite(const Point3& p) { return std::isfinite(p.X) && std::isfinite(p.Y) && std::isfinite(p.Z); }

}  // namespace

// Here j numbers the section and i the point within it, and both index profile c, which supplies
// the shape and the settings. The linked profile numbers are used unchecked; SweepExtrude
// validates them first. Each step works on the result of the one before, so their order matters.
Point3 extrudePoint(const ModelStore& grid, int c, int j, int i, const Point3& pivot) {
    const ProfileHeader& h = grid.profileHeader(c);
    auto G = [&grid](int k, int q) -> const ProfilePoint& { return grid.profilePoint(k, q); };
    const ProfilePoint& section = G(j, c);  // the settings read at the section index
    const ProfilePoint& layer = G(i, c);    // the profile point and the settings read at its index

    // Path and additives; the additives cross their indices.
    double x = G(j, h.PathProfileX).X + layer.X;
    double z = G(j, h.PathProfileZ).Z + layer.Z;
    // For j = 2 and i = 5, the X and Z terms multiply a factor from point 5 by a value at point 2;
    // the Y terms below take the factor from point 2 and the value at point 5.
    x += layer.AdditiveMult1X * G(j, h.AdditiveProfile1X).X;
    x += layer.AdditiveMult2X * G(j, h.AdditiveProfile2X).X;
    z += layer.AdditiveMult1Z * G(j, h.AdditiveProfile1Z).Z;
    z += layer.AdditiveMult2Z * G(j, h.AdditiveProfile2Z).Z;
    // Height comes from the section number: section 3 at spacing 10 starts at 30. The Y of the
    // profile point itself is not added.
    double y = j * h.LayerSpacing;
    y += G(j, h.PathProfileY).Y;
    y += section.AdditiveMult1Y * G(i, h.AdditiveProfile1Y).Y;
    y += section.AdditiveMult2Y * G(i, h.AdditiveProfile2Y).Y;

    // Multipliers, the section turns, the multipliers of the section once more, the moves.
    x *= section.MultX;
    z *= section.MultZ;
    z *= layer.MultZb;
    y *= layer.MultY;
    ReflectTurnGroup(x, y, z, centreOf(G(j, h.OriginPathProfile)),
                     TurnAngles{section.AngleZ, section.AngleY, section.AngleX});
    x *= section.MultX;
    z *= section.MultZ;
    x += section.MoveX;
    y += section.MoveY;
    z += section.MoveZ;

    // Bending of the profile point.
    x += layer.BendMoveX;
    y += layer.BendMoveY;
    z += layer.BendMoveZ;
    ReflectTurnGroup(x, y, z, centreOf(G(i, h.OriginPathProfile)),
                     TurnAngles{layer.BendAngleZ, layer.BendAngleY, layer.BendAngleX});
    x *= layer.BendMultX;
    y *= layer.BendMultY;

    // The general positioning about the pivot.
    z = -z;
    // Moves precede multipliers, so they are scaled too: x = 5, move 3, multiplier 2 gives 16. The
    // Z move adds to the already negated z.
    x += h.GeneralMoveX;
    y += h.GeneralMoveY;
    z += h.GeneralMoveZ;
    x *= h.GeneralMultX;
    y *= h.GeneralMultY;
    z *= h.GeneralMultZ;
    ReflectTurnGroup(x, y, z, TurnCentre{pivot.X, pivot.Y, pivot.Z},
                     TurnAngles{h.GeneralAngleZ, h.GeneralAngleY, h.GeneralAngleX});
    return Point3{x, y, z};
}

ExtrudeSweep SweepExtrude(const ModelStore& grid, int profile, int sections, const Point3& pivot) {
    ExtrudeSweep out;
    if (!ModelStore::validProfile(profile)) return out;
    const ProfileHeader& h = grid.profileHeader(profile);
    for (int16_t linked : {h.PathProfileX, h.PathProfileY, h.PathProfileZ, h.OriginPathProfile,
                           h.AdditiveProfile1X, h.AdditiveProfile1Y, h.AdditiveProfile1Z, h.AdditiveProfile2X,
                           h.AdditiveProfile2Y, h.AdditiveProfile2Z})
        if (!ModelStore::validProfile(linked)) return out;
    // Zero sections pass and give an accepted, empty sweep.
    if (sections < 0 || sections > MaxProfilePoint) return out;
    if (h.PointCount > ExtrudeMaxPointCount) return out;
    // A count above the maximum is refused, while one below the minimum is raised to it, so points
    // past PointCount may be read.
    const int pc = std::max<int>(h.PointCount, ExtrudeMinPointCount);

    out.points.reserve(static_cast<size_t>(sections) * pc);
    try {
        for (int j = 0; j < sections; ++j)
            for (int i = 0; i < pc; ++i) {
                const Point3 p = extrudePoint(grid, profile, j, i, pivot);
                // One infinite or NaN coordinate discards the whole sweep, including the points
                // already collected.
                if (!finite(p)) return ExtrudeSweep{};
                out.points.push_back(p);
            }
    } catch (const CommandError&) {
        return ExtrudeSweep{};
    }
    out.refused = false;
    out.sections = sections;
    out.pointCount = pc;
    return out;
}

void ApplyExtrudeSweep(ModelStore& store, int part, int profile, const ExtrudeSweep& sweep) {
    if (sweep.refused) return;
    const int16_t pc = ToInt16(sweep.pointCount);
    const int16_t s = ToInt16(sweep.sections);
    ProfileHeader& ph = store.profileHeader(profile);
    // The count is only ever raised, so a longer profile keeps its points.
    if (ph.PointCount < pc) ph.PointCount = pc;
    ph.PtsPerLayerMinus1 = ToInt16(pc - 1);
    ph.NumberOfLayers = s;
    PartHeader& h = store.header(part);
    h.PtsPerLayerMinus1 = ToInt16(pc - 1);
    h.LayerCount = s;
    int n = 0;
    for (const Point3& p : sweep.points) {
        // Part points are numbered from 1, section by section: with 4 points per section, point 1
        // of section 2 (both from 0) becomes number 2 * 4 + 1 + 1 = 10.
        PointRecord& r = store.point(part, ++n);
        r.X = p.X;
        r.Y = p.Y;
        r.Z = p.Z;
        store.selection(part, n) = 1;
    }
    store.selection(part, 0) = 0;
    h.maxpoints = ToInt16(static_cast<long long>(s) * pc);
    h.minpoints = 0;
}

}  // namespace vx
