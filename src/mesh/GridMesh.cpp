#include "mesh/GridMesh.h"

#include <cmath>
#include <vector>

#include "model/PartOps.h"

namespace vx {

namespace {

// A number rounded to a whole one with halves to even; nothing for a value without one (NaN,
// infinities, beyond the range the counts can take).
std::optional<long long> whole(double v) {
    if (!std::isfinite(v) || std::fabs(v) > 1e9) return std::nullopt;
    return static_cast<long long>(std::nearbyint(v));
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

// The grid's counts worked out, or why there are none.
struct GridCounts {
    GridRefusal refusal = GridRefusal::None;
    long long columns = 0, rows = 0;
};

GridCounts countGrid(const GridMesh& g) {
    // A size far beyond the counts the model takes is refused as a size whatever the offset; within
    // that, the offset is what can push an index past the whole numbers.
    constexpr double FarSize = 1000;
    const auto absurd = [](double size) { return !std::isfinite(size) || std::fabs(size) > FarSize; };
    if (absurd(g.nx) || absurd(g.ny)) return {GridRefusal::Size};
    // The layout comes from the points the loops lay, after their bounds are rounded: a fraction in
    // a size or an offset can lay a column or a row more or less than the size rounded on its own.
    const auto columns = spanOf(g.oX, g.nx);
    if (!columns) return {GridRefusal::OffsetX};
    const auto rows = spanOf(g.oY, g.ny);
    if (!rows) return {GridRefusal::OffsetY};
    // 4 to 37 points a row (the revolve's 3..36 sections; the additive terms read profile points
    // 0..36 along a row), 2 to 36 rows (fewer give no face; the layer limit takes at most 36).
    if (columns->count() < 4 || columns->count() > MaxProfilePoint + 1) return {GridRefusal::Size};
    if (rows->count() < 2 || rows->count() > MaxProfileNumber) return {GridRefusal::Size};
    for (int j : {g.pX, g.pY, g.gX, g.gY})
        if (!ModelStore::validProfile(j)) return {GridRefusal::Profile};
    return {GridRefusal::None, columns->count(), rows->count()};
}

}  // namespace

GridRefusal GridMeshRefusal(const GridMesh& g) { return countGrid(g).refusal; }

std::optional<GridLayout> CheckGridMesh(const GridMesh& g) {
    const GridCounts counts = countGrid(g);
    if (counts.refusal != GridRefusal::None) return std::nullopt;
    return GridLayout{static_cast<int16_t>(counts.columns * counts.rows),
                      static_cast<int>(counts.columns - 1), static_cast<int>(counts.rows)};
}

std::optional<GridLayout> WriteGridMeshPoints(ModelStore& store, const GridMesh& g) {
    const std::optional<GridLayout> layout = CheckGridMesh(g);
    if (!layout) return std::nullopt;
    const Span columns = *spanOf(g.oX, g.nx), rows = *spanOf(g.oY, g.ny);
    auto profileZ = [&store](long k, int j) { return store.profilePoint(k, j).Z; };
    // The points of the grid in the order they are numbered, from point 1.
    std::vector<Point3> staged;
    staged.reserve(static_cast<size_t>(layout->points));
    int r = 0;
    for (long long jj = rows.first; jj <= rows.last; ++jj, ++r) {
        const double j = static_cast<double>(jj);
        int c = 0;
        for (long long ii = columns.first; ii <= columns.last; ++ii, ++c) {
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
            const Point3 p{i * g.sx, j * g.sy, z};
            if (!std::isfinite(p.X) || !std::isfinite(p.Y) || !std::isfinite(p.Z)) return std::nullopt;
            staged.push_back(p);
        }
    }
    long k = 1;
    for (const Point3& p : staged) {
        PointRecord& to = store.point(g.part, k++);
        to.X = p.X;
        to.Y = p.Y;
        to.Z = p.Z;
    }
    return layout;
}

}  // namespace vx
