/*
 * Merges points that lie close together and then removes the points and faces this leaves
 * unneeded. SnapClosePoints only moves positions; JoinAndRenumber afterwards makes corners at
 * exactly equal positions share one point number, packs points and faces downwards and updates the
 * header counts. Both offer a fast search, by grid cells or hashed positions, beside a plain
 * pairwise one, and the two must give the same result. The remaining functions copy positions
 * between parts, flag the points used by faces, and snap the cached face corners without touching
 * the points.
 */
#include "model/Weld.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <unordered_map>
#include <vector>

#include "core/FileRules.h"
#include "core/Random.h"

namespace vx {

namespace {

// Header counts are plain numbers that may be negative or exceed the store; clamped, they are
// usable as loop limits: 30000 points become 23000 and -5 becomes 0.
int countWithin(int count, int capacity) { return std::clamp(count, 0, capacity); }

// NaN and infinite coordinates have no cell number, since converting them to an integer is
// undefined, so such points must stay out of the grid.
bool finite(const PointRecord& p) { return std::isfinite(p.X) && std::isfinite(p.Y) && std::isfinite(p.Z); }

// The one distance both searches use, so they agree to the last bit.
inline double distanceBetween(double x, double y, double z, const PointRecord& p) {
    const double dx = p.X - x, dy = p.Y - y, dz = p.Z - z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

// Points of a part sorted into cubic cells at least as wide as the largest snap distance, so the
// points that can snap onto a position lie in its cell or one of the 26 around it.
class PointGrid {
public:
    // Null when the grid cannot promise that (no positive reach, or cells too fine for the
    // coordinates to be sorted exactly): the caller then compares every pair.
    static std::unique_ptr<PointGrid> make(const ModelStore& store, int part, int count, double reach) {
        // Written as a negated comparison so that a NaN reach is refused too.
        if (!(reach > 0) || !std::isfinite(reach)) return nullptr;
        // The extra one percent absorbs rounding in the division, so a point exactly at the reach
        // still falls into a neighbouring cell. With a reach of 1 the cell is 1.01 wide: x = 2.5
        // is in cell 2, and cells 1 to 3 cover 1.01 up to 4.04.
        const double cell = reach * 1.01;
        if (!std::isfinite(cell)) return nullptr;
        double largest = 0;
        for (int j = 1; j <= count; ++j) {
            const PointRecord& p = store.point(part, j);
            if (finite(p)) largest = std::max({largest, std::fabs(p.X), std::fabs(p.Y), std::fabs(p.Z)});
        }
        // Cell numbers stay far inside the exact range of a double, so two positions within one cell
        // width never land more than one cell apart.
        if (largest / cell > 1099511627776.0) return nullptr;  // 2^40
        auto grid = std::unique_ptr<PointGrid>(new PointGrid(cell, count));
        for (int j = 1; j <= count; ++j) {
            const PointRecord& p = store.point(part, j);
            if (finite(p)) grid->insert(j, grid->keyOf(p.X, p.Y, p.Z));
        }
        return grid;
    }

    // The points in the cells around a position.
    void near(double x, double y, double z, std::vector<int>& out) const {
        // The numbers are copied out, so the caller can call moved() while walking the list
        // without disturbing it. They come in cell order, not ascending, so callers must not
        // depend on the order.
        out.clear();
        const Key k = keyOf(x, y, z);
        for (int64_t dx = -1; dx <= 1; ++dx)
            for (int64_t dy = -1; dy <= 1; ++dy)
                for (int64_t dz = -1; dz <= 1; ++dz) {
                    // Uses find, since operator[] would add an empty cell for each place looked
                    // at.
                    const auto it = cells_.find(Key{k.x + dx, k.y + dy, k.z + dz});
                    if (it != cells_.end()) out.insert(out.end(), it->second.begin(), it->second.end());
                }
    }

    // Must follow each change of a point's position; otherwise near() keeps looking for the point
    // at its old place and later sources miss it.
    void moved(int j, double x, double y, double z) {
        const Key to = keyOf(x, y, z);
        // The old cell comes from where_, not from the store, because the point's coordinates have
        // already been overwritten by now.
        const Key from = where_[j];
        if (to == from) return;
        std::vector<int>& cell = cells_[from];
        const auto it = std::find(cell.begin(), cell.end(), j);
        if (it != cell.end()) {
            *it = cell.back();
            // Removal by overwriting with the last entry avoids shifting the rest; the order
            // inside a cell carries no meaning.
            cell.pop_back();
        }
        insert(j, to);
    }

private:
    struct Key {
        int64_t x, y, z;
        bool operator==(const Key& o) const { return x == o.x && y == o.y && z == o.z; }
    };
    struct KeyHash {
        // Negative cell numbers wrap to large unsigned values, which is well defined. Two keys
        // with the same hash are still told apart by operator==, so a collision costs time but not
        // correctness.
        size_t operator()(const Key& k) const {
            uint64_t h = static_cast<uint64_t>(k.x) * 0x9E3779B97F4A7C15ULL;
            h ^= static_cast<uint64_t>(k.y) + 0x7F4A7C159E3779B9ULL + (h << 6) + (h >> 2);
            h ^= static_cast<uint64_t>(k.z) + 0x94D049BB133111EBULL + (h << 6) + (h >> 2);
            return static_cast<size_t>(h);
        }
    };

    PointGrid(double cell, int count) : cell_(cell), where_(static_cast<size_t>(count) + 1) {}

    Key keyOf(double x, double y, double z) const {
        return Key{static_cast<int64_t>(std::floor(x / cell_)), static_cast<int64_t>(std::floor(y / cell_)),
                   static_cast<int64_t>(std::floor(z / cell_))};
    }
    void insert(int j, const Key& k) {
        cells_[k].push_back(j);
        where_[j] = k;
    }

    double cell_;
    std::unordered_map<Key, std::vector<int>, KeyHash> cells_;
    // Indexed by point number, hence the extra element: numbering starts at 1 and element 0 stays
    // unused.
    std::vector<Key> where_;
};

// One source's pull: every candidate target within the pair's snap distance takes the source's
// position.
struct Pull {
    ModelStore& store;
    int part;
    const WeldSettings& settings;
    const Random& draws;
    uint64_t firstDraw;  // the draw of the pair (source, point 1)
    // Copies of the source's coordinates, not references, so the pull stays fixed while points,
    // the source among them, are written.
    double x, y, z;

    bool snaps(int j) const {
        const double d = distanceBetween(x, y, z, store.point(part, j));
        // Each pair has its own draw number, (i - 1) * count + (j - 1): with 100 points, source 3
        // and target 5 use draw 204. Pairs the grid leaves out therefore do not shift the draws of
        // the others, which keeps both searches equal.
        const double r = draws.peek(firstDraw + static_cast<uint64_t>(j - 1));
        // A NaN distance makes this comparison false, so a point with a NaN coordinate neither
        // pulls nor is pulled.
        return d <= r * settings.randomAmount + settings.distance;
    }
    void place(int j) const {
        PointRecord& p = store.point(part, j);
        p.X = x;
        p.Y = y;
        p.Z = z;
    }
};

// Positions as exact keys: -0 and +0 are one place; NaN is no place at all.
struct PlaceKey {
    uint64_t x, y, z;
    bool operator==(const PlaceKey& o) const { return x == o.x && y == o.y && z == o.z; }
};
struct PlaceHash {
    size_t operator()(const PlaceKey& k) const {
        uint64_t h = k.x * 0x9E3779B97F4A7C15ULL;
        h ^= k.y + 0x7F4A7C159E3779B9ULL + (h << 6) + (h >> 2);
        h ^= k.z + 0x94D049BB133111EBULL + (h << 6) + (h >> 2);
        return static_cast<size_t>(h);
    }
};
// Returns false without touching the key when a coordinate is NaN. For other values, equal bits
// after the zero is normalised mean equal numbers, so the key agrees with samePlace.
bool placeOf(const PointRecord& p, PlaceKey& key) {
    if (std::isnan(p.X) || std::isnan(p.Y) || std::isnan(p.Z)) return false;
    auto bits = [](double v) {
        if (v == 0) v = 0;  // -0 is +0
        uint64_t b;
        std::memcpy(&b, &v, sizeof b);
        return b;
    };
    key = PlaceKey{bits(p.X), bits(p.Y), bits(p.Z)};
    return true;
}

bool samePlace(const PointRecord& a, const PointRecord& b) { return a.X == b.X && a.Y == b.Y && a.Z == b.Z; }

// Writable counterpart of FaceRecord::corner with the same mapping; an index other than 0 or 1
// means the third corner.
int32_t& cornerOf(FaceRecord& r, int i) {
    return i == 0 ? r.corner1pt : (i == 1 ? r.corner2pt : r.corner3pt);
}

// Every corner takes the lowest number among the corners at exactly its place.
void joinCorners(ModelStore& store, int part, int faces, const std::vector<char>& valid) {
    // The first pass finds the lowest number for each place, the second writes it. Corners 7, 3
    // and 9 at one place all become 3. Points that are not a corner of a valid face do not
    // compete, even with a lower number.
    std::unordered_map<PlaceKey, int32_t, PlaceHash> lowest;
    lowest.reserve(static_cast<size_t>(faces) * 3);
    PlaceKey key{};
    for (int f = 1; f <= faces; ++f) {
        if (!valid[f]) continue;
        const FaceRecord& r = store.face(part, f);
        for (int i = 0; i < 3; ++i) {
            const int32_t c = r.corner(i);
            if (!placeOf(store.point(part, c), key)) continue;
            auto [it, fresh] = lowest.emplace(key, c);
            if (!fresh && c < it->second) it->second = c;
        }
    }
    for (int f = 1; f <= faces; ++f) {
        if (!valid[f]) continue;
        FaceRecord& r = store.face(part, f);
        for (int i = 0; i < 3; ++i) {
            int32_t& c = cornerOf(r, i);
            // The lookup cannot fail: the first pass entered the place of each such corner, and
            // replacing a corner by another at the same place leaves its key unchanged.
            if (placeOf(store.point(part, c), key)) c = lowest.at(key);
        }
    }
}

// The same join as every face compared with every face, corner by corner, in face order.
void joinCornersPairwise(ModelStore& store, int part, int faces, const std::vector<char>& valid) {
    for (int s = 1; s <= faces; ++s) {
        if (!valid[s]) continue;
        for (int j = 1; j <= faces; ++j) {
            if (!valid[j]) continue;
            for (int a = 0; a < 3; ++a)
                for (int b = 0; b < 3; ++b) {
                    int32_t& ca = cornerOf(store.face(part, j), a);
                    const int32_t cb = store.face(part, s).corner(b);
                    // Numbers can only go down, and the lowest corner at a place has nothing below
                    // it to change to. Once its face has been the outer one, the other corners
                    // there have taken its number, as in joinCorners.
                    if (ca >= cb && samePlace(store.point(part, ca), store.point(part, cb))) ca = cb;
                }
        }
    }
}

void writeQuietly(const QString& path, const std::function<void(TextWriter&)>& produce) {
    // An empty path means the listing is not wanted, and the step is skipped.
    if (!path.isEmpty()) ScratchWriteLines(path, produce);
}

}  // namespace

void SnapClosePoints(ModelStore& store, int part, const WeldSettings& settings, Random& rng,
                     WeldSearch search, const std::function<void(int)>& progress) {
    // Restarting the generator from the given seed makes the draws, and so the result, repeatable
    // for the same settings.
    rng.reset();
    rng.seed(settings.seed);
    const int count = countWithin(store.header(part).maxpoints, MaxPointNumber);
    // The widest threshold a pair can get with draws from 0 to 1. A negative randomAmount only
    // shrinks the threshold, so it must not shrink the grid's reach.
    const double reach = settings.distance + std::max(0.0, settings.randomAmount);
    std::unique_ptr<PointGrid> grid;
    if (search == WeldSearch::Grid) grid = PointGrid::make(store, part, count, reach);
    std::vector<int> candidates;
    // Sources act in ascending order on positions that earlier sources may have changed. With
    // distance 1, no random part and selected points at x = 0, 0.8 and 1.6, point 1 pulls point 2
    // to 0; point 2 then lies 1.6 from point 3 and leaves it alone.
    for (int i = 1; i <= count; ++i) {
        // The flag is asked of sources only; unselected points can still be pulled.
        if (store.selection(part, i) == 1) {
            const PointRecord& p = store.point(part, i);
            const Pull pull{
                store, part, settings, rng, static_cast<uint64_t>(i - 1) * static_cast<uint64_t>(count),
                p.X,   p.Y,  p.Z};
            if (!grid) {
                for (int j = 1; j <= count; ++j)
                    if (pull.snaps(j)) pull.place(j);
            } else if (finite(p)) {
                // One lookup per source is enough: the pull's position is fixed, and moving one
                // candidate does not affect the test of another.
                grid->near(pull.x, pull.y, pull.z, candidates);
                for (const int j : candidates)
                    if (pull.snaps(j)) {
                        pull.place(j);
                        grid->moved(j, pull.x, pull.y, pull.z);
                    }
            }
        }
        // Reported for unselected points as well, so the count runs evenly up to the last point;
        // an empty function is allowed.
        if (progress) progress(i);
    }
}

ConjoinOutcome JoinAndRenumber(ModelStore& store, int part, const RenumberFiles& files, WeldSearch search) {
    PartHeader& header = store.header(part);
    const int faces = countWithin(header.maxfaces, MaxFaceNumber);
    const int points = countWithin(header.maxpoints, MaxPointNumber);
    // Without faces nothing is in use, and going on would drop all points, so the part, its
    // selection and the listings are left as they are.
    if (faces == 0) return ConjoinOutcome{false, header.maxpoints, header.maxfaces};

    // A face whose corner lies outside the part's points is broken: it is dropped, never renumbered.
    std::vector<char> valid(static_cast<size_t>(faces) + 1, 0);
    for (int f = 1; f <= faces; ++f) {
        const FaceRecord& r = store.face(part, f);
        valid[f] = 1;
        for (int i = 0; i < 3; ++i) valid[f] = valid[f] && r.corner(i) >= 0 && r.corner(i) <= points;
    }

    if (search == WeldSearch::Pairwise)
        joinCornersPairwise(store, part, faces, valid);
    else
        joinCorners(store, part, faces, valid);

    // Points in use: those of every face, also of faces about to be dropped.
    for (int k = 1; k <= points; ++k) store.selection(part, k) = 0;
    // The selection flags serve as in-use marks, which replaces the user's selection. The corners
    // were joined before this, so points that gave way to a lower number are no longer marked and
    // drop out.
    for (int f = 1; f <= faces; ++f) {
        const FaceRecord& r = store.face(part, f);
        for (int i = 0; i < 3; ++i)
            if (r.corner(i) >= 1 && r.corner(i) <= points) store.selection(part, r.corner(i)) = 1;
    }

    // Kept points move down in their order; table[old] = new (0 for point 0 and dropped points).
    std::vector<int32_t> table(static_cast<size_t>(points) + 1, 0);
    int kept = 0;
    TextWriter pointLines;
    for (int k = 1; k <= points; ++k) {
        if (store.selection(part, k) != 1) continue;
        // With points 2, 5 and 6 in use, table[2] = 1, table[5] = 2 and table[6] = 3. The new
        // number never exceeds the old one, so a write cannot hit a point still to be read.
        table[k] = ++kept;
        const PointRecord from = store.point(part, k);
        pointLines.joined({from.X, from.Y, from.Z, static_cast<double>(kept), static_cast<double>(k)});
        // Only the position moves; OnFlag, U and V stay with the record number.
        PointRecord& to = store.point(part, kept);
        to.X = from.X;
        to.Y = from.Y;
        to.Z = from.Z;
        store.selection(part, kept) = 1;
    }
    writeQuietly(files.points, [&pointLines](TextWriter& out) { out.buffer() = pointLines.str(); });

    for (int f = 1; f <= faces; ++f) {
        // Broken faces are skipped because their corner numbers could lie outside the table.
        if (!valid[f]) continue;
        FaceRecord& r = store.face(part, f);
        for (int i = 0; i < 3; ++i) cornerOf(r, i) = table[cornerOf(r, i)];
    }
    header.maxpoints = static_cast<int16_t>(kept);

    // Faces that collapsed, or that are broken, are dropped; the others move down whole and are on.
    int faceCount = 0;
    TextWriter faceLines;
    for (int f = 1; f <= faces; ++f) {
        FaceRecord& r = store.face(part, f);
        // Joining can give a face the same point twice, as in 4, 4, 9; it then has no area and is
        // dropped.
        const bool collapsed =
            r.corner1pt == r.corner2pt || r.corner1pt == r.corner3pt || r.corner2pt == r.corner3pt;
        r.OnFlag = valid[f] && !collapsed ? 1 : 0;
        if (r.OnFlag != 1) continue;
        ++faceCount;
        faceLines.joined({static_cast<double>(r.corner1pt), static_cast<double>(r.corner2pt),
                          static_cast<double>(r.corner3pt)});
        // The whole record moves, including texture corners and CornerCoords. As faceCount is at
        // most f, faces not yet visited are not overwritten.
        if (faceCount != f) store.face(part, faceCount) = r;
    }
    writeQuietly(files.faces, [&faceLines](TextWriter& out) { out.buffer() = faceLines.str(); });
    header.maxfaces = static_cast<int16_t>(faceCount);
    return ConjoinOutcome{true, kept, faceCount};
}

void CopyPointsByDistance(ModelStore& store, int source, int part, double distance) {
    const int sourceCount = countWithin(store.header(source).maxpoints, MaxPointNumber);
    const int count = countWithin(store.header(part).maxpoints, MaxPointNumber);
    for (int i = 1; i <= sourceCount; ++i) {
        if (store.selection(source, i) != 1) continue;
        for (int j = 1; j <= count; ++j) {
            if (store.selection(part, j) != 1) continue;
            const PointRecord from = store.point(source, i);
            PointRecord& to = store.point(part, j);
            // Tested against the target's current position, which an earlier source may have
            // changed. The last source in reach wins, not the nearest: with distance 1 and sources
            // at 0 and 0.5, a target at 0.4 goes to 0 and then to 0.5.
            if (distanceBetween(from.X, from.Y, from.Z, to) <= distance) {
                to.X = from.X;
                to.Y = from.Y;
                to.Z = from.Z;
            }
        }
    }
}

void SelectFacePoints(ModelStore& store, int part) {
    const int count = countWithin(store.header(part).maxpoints, MaxPointNumber);
    const int faces = countWithin(store.header(part).maxfaces, MaxFaceNumber);
    for (int k = 1; k <= count; ++k) store.selection(part, k) = 0;
    for (int f = 1; f <= faces; ++f) {
        const FaceRecord& r = store.face(part, f);
        // Corners are limited by the store's capacity here, not by maxpoints, so point 0 or a
        // point above the part's count can be flagged too.
        for (int i = 0; i < 3; ++i)
            if (ModelStore::validPoint(r.corner(i))) store.selection(part, r.corner(i)) = 1;
    }
}

// Works on the CornerCoords copies alone: points and corner numbers keep their values, and a later
// RefreshFaceCorner overwrites the result. Faces are also compared with themselves, so corners of
// one face within the distance fall together.
void SnapCornerCopies(ModelStore& store, int part, double distance) {
    const int faces = countWithin(store.header(part).maxfaces, MaxFaceNumber);
    for (int f = 1; f <= faces; ++f)
        for (int g = 1; g <= faces; ++g) {
            const double* first = store.face(part, f).CornerCoords;
            double* second = store.face(part, g).CornerCoords;
            for (int a = 0; a < 3; ++a)
                for (int b = 0; b < 3; ++b) {
                    const double* p = first + 3 * a;
                    double* q = second + 3 * b;
                    const double dx = q[0] - p[0], dy = q[1] - p[1], dz = q[2] - p[2];
                    // The corner of the outer face f stays and that of g moves onto it. Later
                    // pairs see the moved copy, so the face order affects the result.
                    if (std::sqrt(dx * dx + dy * dy + dz * dz) <= distance) std::copy(p, p + 3, q);
                }
        }
}

}  // namespace vx
