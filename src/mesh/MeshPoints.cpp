/*
 * Lays the points a triangulation then works on, straight into the records of one part, and
 * switches on their selections. The random path is split so that a caller can read the count, draw
 * the points and preview them in memory, and write them once they are known to fit. Other routines
 * here change the selections and on-flags of points already stored.
 */
#include "mesh/MeshPoints.h"

#include <algorithm>
#include <cmath>

#include "core/Numbers.h"
#include "core/Random.h"
#include "model/PartOps.h"

namespace vx {

RandomPointCount ReadRandomPointCount(const std::string& text) {
    RandomPointCount c;
    double v = Val(text);
    if (v < 3) {
        v = 3;
        c.raisedToThree = true;
    }
    const double rounded = std::nearbyint(v);  // halves to even in the default rounding mode
    // The negated comparison also refuses a value that is not a number, before the cast to int. A
    // box of 4.5 gives 4 points, one of 5.5 gives 6.
    if (!(rounded <= MaxTriangulatedPoints)) {
        c.refused = true;
        return c;
    }
    c.count = static_cast<int>(rounded);
    return c;
}

std::vector<Point3> DrawRandomPoints(const RandomMesh& mesh, Random& rng) {
    std::vector<Point3> points;
    points.reserve(static_cast<size_t>(std::max(mesh.count, 0)));
    for (int i = 1; i <= mesh.count; ++i) {
        const double r1 = rng.next();
        const double r2 = rng.next();
        points.push_back({Int(r1 * mesh.xmax) + 1, Int(r2 * mesh.ymax) + 1, mesh.z});
    }
    return points;
}

void WriteRandomPoints(ModelStore& store, const RandomMesh& mesh, Random& rng) {
    PlaceSelectedPoints(store, mesh.part, DrawRandomPoints(mesh, rng));
}

TriangulationPoints PointsAsWritten(const ModelStore& store, int part, const std::vector<Point3>& points) {
    TriangulationPoints out;
    // Fills index 0, so that a point's index in the list is its number in the part.
    out.points.push_back(store.point(part, 0));
    out.selected.push_back(0);
    for (const Point3& p : points) {
        PointRecord r;
        r.X = p.X;
        r.Y = p.Y;
        r.Z = p.Z;
        out.points.push_back(r);
        out.selected.push_back(1);
    }
    return out;
}

int CopyProfileRangePoints(ModelStore& store, int part, int first, int last) {
    int k = 1;
    for (int j = first; j <= last; ++j) {
        const int count = store.profileHeader(j).PointCount;
        // The target number runs on across profiles: two profiles of 4 points each fill points
        // 1..4 and 5..8, and 8 is returned.
        for (int d = 0; d < count; ++d) TakeProfilePoint(store, part, k++, d, j);
    }
    return k - 1;
}

std::optional<int> WriteSidedShape(ModelStore& store, const SidedShape& shape) {
    const int s = shape.sides, b = shape.base;
    // With base 0 and 6 sides the points are 1..7 at 0 to 360 degrees, and 7 ends as the centre.
    // With base 5 they are 5..12, the mean runs over 6..11, one full turn, and 12 is the centre.
    const long first = b == 0 ? 1 : b;
    const long last = static_cast<long>(b) + s + 1;
    if (s < 1 || first < 0 || last > MaxPointNumber) return std::nullopt;
    for (long k = first; k <= last; ++k) {
        const double a = static_cast<double>(k - first) * 360 / s;
        PointRecord& p = store.point(shape.part, k);
        p.X = shape.xRadius * std::cos(a * DegToRad) + shape.centreX;
        p.Y = shape.yRadius * std::sin(a * DegToRad) + shape.centreY;
        p.Z = shape.z;
        store.selection(shape.part, k) = 1;
    }
    double sx = 0, sy = 0;
    for (long k = b + 1; k <= b + s; ++k) {
        sx += store.point(shape.part, k).X;
        sy += store.point(shape.part, k).Y;
    }
    // The loop above laid a ring point here and switched its selection on; only the coordinates
    // are replaced.
    PointRecord& centre = store.point(shape.part, last);
    centre.X = sx / s;
    centre.Y = sy / s;
    centre.Z = shape.z;
    return static_cast<int>(last + 1);
}

void SelectPointWindow(ModelStore& store, int part, int first, int last) {
    for (int n = 1; n <= MaxPointNumber; ++n) store.selection(part, n) = 0;
    for (int n = std::max(first, 0); n <= std::min(last, MaxPointNumber); ++n) store.selection(part, n) = 1;
}

bool NegatePoint(ModelStore& store, int part, long n) {
    if (!ModelStore::validPoint(n)) return false;
    PointRecord& p = store.point(part, n);
    p.X = -p.X;
    p.Y = -p.Y;
    p.Z = -p.Z;
    return true;
}

void SwitchOnCounted(ModelStore& store, int part, int points, int faces) {
    for (int n = 1; n <= std::min(points, MaxPointNumber); ++n) {
        store.selection(part, n) = 1;
        store.point(part, n).OnFlag = 1;
    }
    for (int f = 1; f <= std::min(faces, MaxFaceNumber); ++f) store.face(part, f).OnFlag = 1;
}

}  // namespace vx
