#include "mesh/GridMesh.h"

#include <cmath>

namespace vx {

namespace {

// A number rounded to a whole one with halves to even; nothing for a value without one (NaN,
// infinities, beyond the range the counts can take).
std::optional<long long> whole(double v) {
    if (!std::isfinite(v) || std::fabs(v) > 1e9) return std::nullopt;
    return static_cast<long long>(std::nearbyint(v));
}

bool within(const std::optional<long long>& v, long long lo, long long hi) {
    return v && *v >= lo && *v <= hi;
}

// The rounded loop bounds of one direction: from offset + 1 to offset + size.
struct Span {
    long long first = 0, last = -1;
    long long count() const { return last - first + 1; }
};
std::optional<Span> spanOf(double offset, double size) {
    const auto first = whole(offset + 1), last = whole(offset + size);
    if (!first || !last) return std::nullopt;
    return Span{*first, *last};
}

}  // namespace

std::optional<GridLayout> CheckGridMesh(const GridMesh& g) {
    const auto nx = whole(g.nx), ny = whole(g.ny), sections = whole(g.nx - 1);
    if (!within(nx, 4, MaxProfilePoint + 1) || !within(ny, 1, MaxProfileNumber)) return std::nullopt;
    if (!within(sections, 3, 36)) return std::nullopt;
    const auto columns = spanOf(g.oX, g.nx), rows = spanOf(g.oY, g.ny);
    if (!columns || !rows || columns->count() > MaxProfilePoint + 1 || rows->count() > MaxProfilePoint + 1)
        return std::nullopt;
    for (int j : {g.pX, g.pY, g.gX, g.gY})
        if (!ModelStore::validProfile(j)) return std::nullopt;
    const auto points = whole(g.nx * g.ny);
    if (!within(points, 0, MaxPointNumber)) return std::nullopt;
    return GridLayout{static_cast<int16_t>(*points), static_cast<int>(*sections), static_cast<int>(*ny)};
}

std::optional<GridLayout> WriteGridMeshPoints(ModelStore& store, const GridMesh& g) {
    const std::optional<GridLayout> layout = CheckGridMesh(g);
    if (!layout) return std::nullopt;
    const Span columns = *spanOf(g.oX, g.nx), rows = *spanOf(g.oY, g.ny);
    auto profileZ = [&store](long k, int j) { return store.profilePoint(k, j).Z; };
    long k = 1;
    int r = 0;
    for (long long jj = rows.first; jj <= rows.last; ++jj, ++r) {
        const double j = static_cast<double>(jj);
        int c = 0;
        for (long long ii = columns.first; ii <= columns.last; ++ii, ++c, ++k) {
            const double i = static_cast<double>(ii);
            double z = g.elevation;
            z += g.aY * std::sin(g.fY * j) + g.tY * j + g.cY * j * j;
            z += g.aX * std::cos(g.fX * i) + g.tX * i + g.cX * i * i;
            z += store.profilePoint(r, g.pX).AdditiveMult1Z * profileZ(c, g.pX);
            z += store.profilePoint(c, g.pY).AdditiveMult2Z * profileZ(r, g.pY);
            // The general terms pair crosswise: the Y multiplier with the X profile along the rows,
            // the X multiplier with the Y profile along the columns.
            z += g.mY * profileZ(r, g.gX);
            z += g.mX * profileZ(c, g.gY);
            PointRecord& p = store.point(g.part, k);
            p.X = i * g.sx;
            p.Y = j * g.sy;
            p.Z = z;
        }
    }
    return layout;
}

}  // namespace vx
