/*
 * Turns a list of points into triangles by inserting them one at a time into a mesh that starts as
 * one large enclosing triangle. The circle functions decide which faces a new point breaks open,
 * and the Run class holds the working copies of points, faces, circles and edges. A run goes
 * through construction, triangulate and then, if no limit was met, store. The dry check uses the
 * same run and leaves out the last step, so both meet the same limits on the same input.
 */
#include "mesh/Triangulation.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "core/Numbers.h"

namespace vx {

namespace {
// Two corners whose y differs by less than this count as level; the slope of the bisector between
// them would divide by almost nothing.
constexpr double kEpsilon = 1e-6;
}

// The centre is where the perpendicular bisectors of sides 1-2 and 2-3 meet, both taken in x and y
// only; the heights enter just through their mean. Every early return leaves the circle invalid
// with its centre and radius at 0.
Circumcircle CircumcircleOf(double x1, double y1, double z1, double x2, double y2, double z2, double x3,
                            double y3, double z3) {
    Circumcircle c;
    if (std::fabs(y1 - y2) < kEpsilon && std::fabs(y2 - y3) < kEpsilon) return c;
    double m1 = 0, m2 = 0, mx1 = 0, mx2 = 0, my1 = 0, my2 = 0;
    // Side 1-2 is level, so its bisector is the vertical line through its middle and only the
    // other slope is needed. Corners (0,0), (4,0), (4,2) give xc = 2, yc = 1 and a squared radius
    // of 5.
    if (std::fabs(y2 - y1) < kEpsilon) {
        m2 = -(x3 - x2) / (y3 - y2);
        mx2 = (x2 + x3) / 2;
        my2 = (y2 + y3) / 2;
        c.xc = (x1 + x2) / 2;
        c.yc = m2 * (c.xc - mx2) + my2;
    } else if (std::fabs(y3 - y2) < kEpsilon) {
        m1 = -(x2 - x1) / (y2 - y1);
        mx1 = (x1 + x2) / 2;
        my1 = (y1 + y2) / 2;
        c.xc = (x2 + x3) / 2;
        c.yc = m1 * (c.xc - mx1) + my1;
    } else {
        m1 = -(x2 - x1) / (y2 - y1);
        m2 = -(x3 - x2) / (y3 - y2);
        mx1 = (x1 + x2) / 2;
        mx2 = (x2 + x3) / 2;
        my1 = (y1 + y2) / 2;
        my2 = (y2 + y3) / 2;
        // Collinear corners: the two perpendicular bisectors never meet.
        if (m1 == m2) return c;
        // Sets m1 (x - mx1) + my1 equal to m2 (x - mx2) + my2 and solves for x; equal slopes were
        // turned away above, so the divisor is not 0.
        c.xc = (m1 * mx1 - m2 * mx2 + my2 - my1) / (m1 - m2);
        c.yc = m1 * (c.xc - mx1) + my1;
    }
    c.zc = (z1 + z2 + z3) / 3;
    const double dx = x2 - c.xc, dy = y2 - c.yc;
    c.rsqr = dx * dx + dy * dy;
    c.r = std::sqrt(c.rsqr);
    // Very large coordinates can overflow on the way, so each result is tested before the circle
    // may hold a point.
    c.valid = std::isfinite(m1) && std::isfinite(m2) && std::isfinite(c.xc) && std::isfinite(c.yc) &&
              std::isfinite(c.zc) && std::isfinite(c.rsqr) && std::isfinite(c.r);
    return c;
}

bool InsideCircumcircle(const Circumcircle& c, double xp, double yp, double zp,
                        const ElevationFilter& filter) {
    if (!c.valid) return false;
    const double dx = xp - c.xc, dy = yp - c.yc;
    const double drsqr = dx * dx + dy * dy;
    const double dz = std::fabs(zp - c.zc);
    if (!std::isfinite(drsqr) || !std::isfinite(dz)) return false;
    if (!(drsqr <= c.rsqr)) return false;
    switch (filter.test) {
        case ElevationTest::None:
            return true;
        case ElevationTest::Range:
            return filter.MinElevation <= zp && zp <= filter.MaxElevation;
        case ElevationTest::Radius:
            return dz <= c.r;
        case ElevationTest::Distance:
            return dz <= filter.ElevDist;
    }
    return false;
}

bool InCircleTest(double xp, double yp, double zp, double x1, double y1, double z1, double x2, double y2,
                  double z2, double x3, double y3, double z3, double& xc, double& yc, double& zc, double& r,
                  const ElevationFilter& filter) {
    // The four outputs are filled whatever the answer is; corners on one line give 0 in all of
    // them.
    const Circumcircle c = CircumcircleOf(x1, y1, z1, x2, y2, z2, x3, y3, z3);
    xc = c.xc;
    yc = c.yc;
    zc = c.zc;
    r = c.r;
    return InsideCircumcircle(c, xp, yp, zp, filter);
}

namespace {

struct Edge {
    int32_t first, second;  // both 0 once cancelled (0 never names a point here)
};

// One run over copies of the points and faces; the store is written only when the run has finished.
// Each face keeps its circumcircle beside its corners: the circle depends on the corners alone, so
// it is worked out once when the face is made, the same numbers the test would work out each time.
class Run {
public:
    // Points 0..n of `points` (the list holds point 1 also for a run of no point).
    Run(const TriangulationPoints& points, int n, int start, const ElevationFilter& filter)
        : n_(n), filter_(filter), x_(n + 4), y_(n + 4), z_(n + 4), selected_(points.selected) {
        for (int i = 0; i <= n_; ++i) {
            const PointRecord& p = points.points[i];
            x_[i] = p.X;
            y_[i] = p.Y;
            z_[i] = p.Z;
        }
        // Must follow the copy loop, because the box is measured on x_, y_ and z_.
        encloseBox(points.points[1], start);
        // One entry more than the face limit, since faces count from 1 and entry 0 stays unused.
        faces_.resize(MaxFaceNumber + 1);
        circles_.resize(MaxFaceNumber + 1);
        edges_.reserve(MaxTriangulationEdges);
    }

    // The limit the run met; None when it ran to its end.
    TriangulationLimit triangulate() {
        t_ = 0;
        if (!addFace(n_ + 1, n_ + 2, n_ + 3)) return TriangulationLimit::Faces;
        for (int i = 1; i <= n_; ++i) {
            if (!selected_[i]) continue;
            const TriangulationLimit met = insert(i);
            if (met != TriangulationLimit::None) return met;
        }
        dropEnclosingFaces();
        return TriangulationLimit::None;
    }

    void store(ModelStore& store, int part) const {
        for (int k = 1; k <= 3; ++k) {
            PointRecord& p = store.point(part, n_ + k);
            p.X = x_[n_ + k];
            p.Y = y_[n_ + k];
            p.Z = z_[n_ + k];
        }
        // Runs to the highest face count the run reached, not to the final one. With a peak of 9
        // and a result of 5, faces 6..9 receive what the run last held there.
        for (int f = 1; f <= peak_; ++f) {
            FaceRecord& r = store.face(part, f);
            r.corner1pt = faces_[f][0];
            r.corner2pt = faces_[f][1];
            r.corner3pt = faces_[f][2];
        }
    }

    int16_t count() const { return static_cast<int16_t>(t_); }

private:
    // Point 1 seeds the box (also in a run of no point); the points from `start` to n widen it.
    void encloseBox(const PointRecord& seed, int start) {
        double xmin = seed.X, xmax = seed.X, ymin = seed.Y, ymax = seed.Y, zmin = seed.Z, zmax = seed.Z;
        // Of the points before start only point 1 counts, as the seed. They are still inserted
        // when selected, though the box does not allow for them.
        for (int i = std::max(start, 0); i <= n_; ++i) {
            if (x_[i] < xmin) xmin = x_[i];
            if (x_[i] > xmax) xmax = x_[i];
            if (y_[i] < ymin) ymin = y_[i];
            if (y_[i] > ymax) ymax = y_[i];
            if (z_[i] < zmin) zmin = z_[i];
            if (z_[i] > zmax) zmax = z_[i];
        }
        const double dx = xmax - xmin, dy = ymax - ymin, dz = zmax - zmin;
        // The largest of the three extents sets the size, height included, so a tall set of points
        // widens the triangle too.
        double dmax = dx;
        if (dy > dmax) dmax = dy;
        if (dz > dmax) dmax = dz;
        const double xmid = (xmax + xmin) * 0.5, ymid = (ymax + ymin) * 0.5, zmid = (zmax + zmin) * 0.5;
        // A flat square from 0 to 10 has dmax 10 and its middle at 5, which puts the corners at
        // (-15,-5), (5,25) and (25,-5). When all the points coincide dmax is 0 and so do the
        // corners: that face has no valid circle, is never opened and is dropped at the end,
        // leaving 0 faces.
        const double corners[3][3] = {{xmid - 2 * dmax, ymid - dmax, zmid - dmax},
                                      {xmid, ymid + 2 * dmax, zmid - dmax},
                                      {xmid + 2 * dmax, ymid - dmax, zmid - dmax}};
        for (int k = 0; k < 3; ++k) {
            x_[n_ + 1 + k] = RoundHalfEven(corners[k][0], 6);
            y_[n_ + 1 + k] = RoundHalfEven(corners[k][1], 6);
            z_[n_ + 1 + k] = RoundHalfEven(corners[k][2], 6);
        }
    }

    // The limit is tested before anything changes, and the new face's circle is stored under the
    // same index, which insert relies on.
    bool addFace(int32_t a, int32_t b, int32_t c) {
        if (t_ >= MaxFaceNumber) return false;
        ++t_;
        peak_ = std::max(peak_, t_);
        faces_[t_] = {a, b, c};
        circles_[t_] = CircumcircleOf(x_[a], y_[a], z_[a], x_[b], y_[b], z_[b], x_[c], y_[c], z_[c]);
        return true;
    }

    // Face t takes place j (its circle with it).
    void moveLastInto(int j) {
        // Filling the gap from the end keeps faces 1..t_ without holes but changes their order.
        // When j is the last face it is copied onto itself and only the count drops.
        faces_[j] = faces_[t_];
        circles_[j] = circles_[t_];
        --t_;
    }

    // Opens every face whose circle holds the point, then closes the hole with faces from its rim
    // to the point. A point that no circle holds, for instance because the elevation filter turns
    // it down, opens nothing and stays out of the mesh.
    TriangulationLimit insert(int i) {
        // Every face is removed or kept; with no face left there is nothing to test against.
        if (t_ < 1) return TriangulationLimit::Faces;
        edges_.clear();
        const double xp = x_[i], yp = y_[i], zp = z_[i];
        int j = 0;
        do {
            ++j;
            if (InsideCircumcircle(circles_[j], xp, yp, zp, filter_)) {
                if (edges_.size() + 3 > static_cast<size_t>(MaxTriangulationEdges))
                    return TriangulationLimit::Edges;
                const std::array<int32_t, 3>& f = faces_[j];
                // The edges are read before moveLastInto, because f refers to entry j itself and
                // would then show another face.
                edges_.push_back({f[0], f[1]});
                edges_.push_back({f[1], f[2]});
                edges_.push_back({f[2], f[0]});
                moveLastInto(j);
                --j;  // the face moved into place j is tested next
            }
        } while (j < t_);

        // Edges that two removed faces share run opposite ways; both go.
        const size_t e = edges_.size();
        // Removing faces (1,2,3) and (1,3,4) collects 1-2, 2-3, 3-1, 1-3, 3-4 and 4-1. The pair
        // 3-1 and 1-3 cancels, and the four edges left make four faces. The bound is written a + 1
        // < e because e - 1 would wrap round when no edge was collected.
        for (size_t a = 0; a + 1 < e; ++a) {
            if (cancelled(edges_[a])) continue;
            for (size_t b = a + 1; b < e; ++b) {
                if (cancelled(edges_[b])) continue;
                if (edges_[a].first == edges_[b].second && edges_[a].second == edges_[b].first) {
                    edges_[a] = {0, 0};
                    edges_[b] = {0, 0};
                    break;
                }
            }
        }
        for (const Edge& edge : edges_)
            if (!cancelled(edge) && !addFace(edge.first, edge.second, i)) return TriangulationLimit::Faces;
        return t_ >= 1 ? TriangulationLimit::None : TriangulationLimit::Faces;
    }

    // Looks at face 1 before testing the count, so it needs at least one face; triangulate gets
    // here only with one, since insert reports a limit when none is left.
    void dropEnclosingFaces() {
        int j = 0;
        do {
            ++j;
            const std::array<int32_t, 3>& f = faces_[j];
            if (f[2] > n_ || f[1] > n_ || f[0] > n_) {
                moveLastInto(j);
                --j;
            }
        } while (j < t_);
    }

    static bool cancelled(const Edge& e) { return e.first == 0 && e.second == 0; }

    int n_;
    ElevationFilter filter_;
    std::vector<double> x_, y_, z_;
    std::vector<char> selected_;
    std::vector<std::array<int32_t, 3>> faces_;
    std::vector<Circumcircle> circles_;
    std::vector<Edge> edges_;
    int t_ = 0;
    int peak_ = 0;
};

}  // namespace

TriangulationPoints TriangulationPointsOf(const ModelStore& store, int part, int n) {
    TriangulationPoints points;
    // At least point 1 is copied even for n = 0, because the run reads it as the seed of the box.
    const int last = std::clamp(n, 1, MaxPointNumber);
    for (int i = 0; i <= last; ++i) {
        points.points.push_back(store.point(part, i));
        points.selected.push_back(i >= 1 && store.selection(part, i) == 1);
    }
    return points;
}

TriangulationLimit TriangulationFits(const TriangulationPoints& points, int start,
                                     const ElevationFilter& filter) {
    const int n = static_cast<int>(points.points.size()) - 1;
    if (n < 1 || n > MaxTriangulatedPoints || points.selected.size() != points.points.size())
        return TriangulationLimit::Points;
    // Does the whole triangulation in memory and throws the result away, so it costs about as much
    // as the real run.
    return Run(points, n, start, filter).triangulate();
}

std::optional<int16_t> TriangulatePoints(ModelStore& store, int part, int n, int start,
                                         const ElevationFilter& filter, TriangulationLimit* refusal) {
    auto refuse = [refusal](TriangulationLimit met) {
        if (refusal) *refusal = met;
        return std::nullopt;
    };
    // Tested before the copy, because TriangulationPointsOf clamps n and would hide a bad value.
    if (n < 0 || n > MaxTriangulatedPoints) return refuse(TriangulationLimit::Points);
    Run run(TriangulationPointsOf(store, part, n), n, start, filter);
    const TriangulationLimit met = run.triangulate();
    if (met != TriangulationLimit::None) return refuse(met);
    if (refusal) *refusal = TriangulationLimit::None;
    run.store(store, part);
    return run.count();
}

std::string TriangulationLimitText(TriangulationLimit limit) {
    switch (limit) {
        case TriangulationLimit::None:
            break;
        case TriangulationLimit::Points:
            return "A triangulation takes at most 22997 points.";
        case TriangulationLimit::Faces:
            return "These points would need more than 7700 faces, the most a part holds.";
        case TriangulationLimit::Edges:
            return "One of these points would open more than 23100 edges, the most a triangulation holds.";
    }
    return "";
}

}  // namespace vx
