/*
 * Rewrites X, Y and Z of profile records in nested loops over layers and profiles. The copying
 * tools go through CopySourceHeights or assign Z directly, and the flat grids share flatGrid,
 * which supplies the ranges while a small function fills each record. Ranges come from the
 * parameters, from texts converted before the first write, or from named values looked up during
 * the run. Records are changed in place, so the order of passes decides the result wherever a
 * later pass reads or overwrites an earlier one.
 */
#include "sweep/GridSections.h"

#include "core/Numbers.h"
#include "sweep/GridLoops.h"

namespace vx {

int16_t LayerNumberText(const std::string& text) { return CInt(ParseNumberStrict(text)); }

// The source height is read again for each profile; when i reaches the source itself, the
// assignment leaves it as it was. A source outside the grid matters only if the loop runs at least
// once.
void CopySourceHeights(ModelStore& store, long layer, long first, long last, long step, long source) {
    ForStep(first, last, step,
            [&](long i) { store.profilePoint(layer, i).Z = store.profilePoint(layer, source).Z; });
}

namespace {

// The source heights over the profiles 0, N20, ... up to N10 when "Check15" is 1. The procedures
// begin with a pass over the layers and the PointRange whose values nothing keeps; it is left out.
void copyByName(ModelStore& store, const GridToolParams& p, const NamedValues& named) {
    if (named("Check15") != 1) return;
    // Both scroll values are looked up again for each layer. With HScroll10 at 10 and HScroll20 at
    // 4, profiles 0, 4 and 8 take the source height.
    for (long j = p.layerStart; j <= p.layerEnd + 1L; ++j)
        CopySourceHeights(store, j, 0, CLng(named("HScroll10")), CLng(named("HScroll20")), p.sourceProfile);
}

}  // namespace

void CopyHeightsByName(ModelStore& store, const GridToolParams& p, Target* source) {
    copyByName(store, p, NamedValues(source));
}

void CopyHeightsOrSpaceByName(ModelStore& store, const GridToolParams& p, Target* source) {
    const NamedValues named(source);
    copyByName(store, p, named);
    // This pass comes second, so where both checks are 1 the regular heights replace the copied
    // ones in profiles 0 to HScroll10.
    if (named("Check14") != 1) return;
    for (long j = p.layerStart; j <= p.layerEnd + 1L; ++j) {
        const long last = CLng(named("HScroll10"));
        for (long i = 0; i <= last; ++i) store.profilePoint(j, i).Z = Checked(j * p.zPerLayer);
    }
}

void CopyHeightsToPartProfile(ModelStore& store, const GridToolParams& p, Target* v) {
    const long target = p.partNumber;
    if (need(v).value("") == 1)
        for (long j = p.layerStart; j <= p.layerEnd; ++j)
            store.profilePoint(j, target).Z = store.profilePoint(j, p.sourceProfile).Z;
    // Independent of the copy above, but run after it: with both active the regular heights are
    // what remains.
    if (p.regularZ)
        for (long j = p.layerStart; j <= p.layerEnd; ++j)
            store.profilePoint(j, target).Z = Checked(j * p.zPerLayer);
}

void FoldHeightsIntoY(ModelStore& store, const GridToolParams& p) {
    const long n = p.sections;
    for (long j = p.layerStart; j <= p.layerEnd; ++j) CopySourceHeights(store, j, 0, n, 1, p.sourceProfile);
    for (long j = p.layerStart; j <= p.layerEnd; ++j)
        for (long i = 0; i <= n; ++i) store.profilePoint(j, i).Y = store.profilePoint(j, i).Z;
    // Profile n + 1 lies outside the two passes above, so it still has its own X, and its own
    // height unless it is the source. It must exist in the grid, which limits sections to 35 here.
    for (long j = p.layerStart; j <= p.layerEnd; ++j) {
        store.profilePoint(j, 0).X = store.profilePoint(j, n + 1).X;
        store.profilePoint(j, 0).Y = store.profilePoint(j, n + 1).Z;
    }
    // Scaling comes last so that profile 0's new values are scaled too: with k = 2, X 4 and Z 5
    // from profile n + 1 end as X 8 and Y 10. A repeated run scales the X of profiles 1 to n
    // again, while their Y is rebuilt from Z first.
    const double k = p.foldScale;
    for (long j = p.layerStart; j <= p.layerEnd; ++j)
        for (long i = 0; i <= n; ++i) {
            ProfilePoint& rec = store.profilePoint(j, i);
            rec.Y = Checked(k * rec.Y);
            rec.X = Checked(k * rec.X);
        }
}

void SpreadProfileZeroHeights(ModelStore& store, const GridToolParams& p) {
    const long first = LayerNumberText(p.layerRangeStart);
    const long last = LayerNumberText(p.layerRangeEnd);
    for (long j = first; j <= last; ++j)
        for (long i = 0; i <= MaxProfileNumber; ++i) store.profilePoint(j, i).Z = store.profilePoint(j, 0).Z;
}

void FloorProfileHeights(ModelStore& store, double level) {
    for (long j = 0; j <= MaxProfilePoint; ++j)
        for (long i = 0; i <= MaxProfileNumber; ++i) {
            double& z = store.profilePoint(j, i).Z;
            if (z < level) z = level;
        }
}

void CorkscrewProfileHeights(ModelStore& store, int scale, int sections) {
    for (long j = 0; j <= MaxProfilePoint; ++j)
        for (long i = 0; i <= sections; ++i)
            store.profilePoint(j, i).Z = ToInt16(static_cast<long long>(scale) * j);
}

namespace {

// The flat grids: the layers of Precise Edit's layer texts, the profiles of the PointRange.
template <class Place>
void flatGrid(ModelStore& store, const GridToolParams& p, long step, Place&& place) {
    const long first = LayerNumberText(p.editLayerStart);
    const long last = LayerNumberText(p.editLayerEnd);
    for (long j = first; j <= last; ++j)
        ForStep(p.pointStart, p.pointEnd, step, [&](long i) { place(store.profilePoint(j, i), j, i); });
}

// The record is fetched before this runs, so v is already a grid index and the result is at most
// 360.
double times10(long v) { return ToInt16(10LL * v); }

}  // namespace

void FlatProfileGrid(ModelStore& store, const GridToolParams& p) {
    flatGrid(store, p, 1, [](ProfilePoint& rec, long j, long i) {
        rec.X = times10(i);
        rec.Y = 0;
        rec.Z = times10(j);
    });
}

void FlatProfileGridTransposed(ModelStore& store, const GridToolParams& p) {
    // Layer 2 of profile 3 becomes (20, 0, 30) here and (30, 0, 20) in the other grid. Profiles
    // that the step passes over keep their values.
    flatGrid(store, p, p.sectionStep, [](ProfilePoint& rec, long j, long i) {
        rec.X = times10(j);
        rec.Y = 0;
        rec.Z = times10(i);
    });
}

void CollapseProfilePoints(ModelStore& store, const GridToolParams& p) {
    for (long j = p.layerStart; j <= p.layerEnd + 1L; ++j)
        for (long i = p.pointStart; i <= p.pointEnd; ++i) {
            ProfilePoint& rec = store.profilePoint(j, i);
            // An X of 10.4 rounds to 10 and becomes 9.9, while 0.4 rounds to 0 and stays, so
            // repeated runs stop short of the origin. X is stored before Y is converted, so a Y
            // too large for 16 bits fails with X already changed.
            rec.X = rec.X - 0.05 * CInt(rec.X);
            rec.Y = rec.Y - 0.05 * CInt(rec.Y);
        }
}

void WalkProfileGrid(const ModelStore& store) {
    for (long j = 0; j <= MaxProfileNumber; ++j)
        for (long k = 0; k <= MaxProfilePoint; ++k) (void)store.profilePoint(k, j);
}

}  // namespace vx
