#pragma once
// Triangulation of a part's points in the x-y plane (the top view): incremental insertion into an
// enclosing triangle with a circumcircle test, whose answer an elevation filter can also make depend
// on the points' heights.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/Store.h"

namespace vx {

// The choice of the "Elev (Z) Calc choices" frame and the three sliders it reads.
enum class ElevationTest {
    None,      // "no elev": the circumcircle test alone
    Range,     // "elev range": also MinElevation <= z of the point <= MaxElevation
    Radius,    // "elev radius": also |z - mean z of the corners| <= circumradius
    Distance,  // "elev dist": also |z - mean z of the corners| <= ElevDist
};

struct ElevationFilter {
    ElevationTest test = ElevationTest::None;
    double MaxElevation = 1500;
    double MinElevation = 0;
    double ElevDist = 600;
};

// The circle through three corners in the x-y plane, with the corners' mean height.
struct Circumcircle {
    bool valid = false;  // false for three corners on one horizontal line, collinear corners or
                         // values that are not finite numbers: such a circle never holds a point
    double xc = 0, yc = 0, zc = 0;
    double rsqr = 0;  // squared radius
    double r = 0;
};

Circumcircle CircumcircleOf(double x1, double y1, double z1, double x2, double y2, double z2, double x3,
                            double y3, double z3);

// Whether a point counts as inside the circle: on the circle counts as inside; the filter's height
// test must hold as well.
bool InsideCircumcircle(const Circumcircle& c, double xp, double yp, double zp,
                        const ElevationFilter& filter);

// Point P against the face with corners 1, 2, 3 (in corner order): whether P counts as inside its
// circumcircle, and the circle's centre xc, yc, the corners' mean height zc and the radius r.
bool InCircleTest(double xp, double yp, double zp, double x1, double y1, double z1, double x2, double y2,
                  double z2, double x3, double y3, double z3, double& xc, double& yc, double& zc, double& r,
                  const ElevationFilter& filter = {});

// Most points a run can take: the enclosing triangle is kept behind them, at points n + 1..n + 3.
constexpr int MaxTriangulatedPoints = MaxPointNumber - 3;
// Most directed edges collected for one inserted point (three per face of a full face store).
constexpr int MaxTriangulationEdges = 3 * MaxFaceNumber;

// What keeps a run from being stored.
enum class TriangulationLimit {
    None,
    Points,  // n below 0, or n + 3 above 23000
    Faces,   // more than 7700 faces at some moment of the run
    Edges,   // more than 23100 edges collected for one point
};

// Points 0..n of a part as a run takes them (point 1 also for a run of no point, since it seeds the
// box), with their selections (entry 0 unused).
struct TriangulationPoints {
    std::vector<PointRecord> points;
    std::vector<char> selected;
};
TriangulationPoints TriangulationPointsOf(const ModelStore& store, int part, int n);

// The limit a run over points 1..n of the list would meet (n the list's last number, at least 1),
// None when it fits; nothing is written. Lets a command check a triangulation before it writes the
// points the run is to take.
TriangulationLimit TriangulationFits(const TriangulationPoints& points, int start,
                                     const ElevationFilter& filter);

// The first sentence of a refusal: the limit the run met, named.
std::string TriangulationLimitText(TriangulationLimit limit);

// Triangulates points 1..n of the part. The box around point 1 and points `start`..n sets the
// enclosing triangle, whose corners (rounded to 6 decimals) are written to points n + 1..n + 3; then
// every selected point from 1 to n is inserted in turn, each face whose circumcircle holds it is
// removed, the edges the removed faces share in opposite directions cancel, and each remaining edge
// makes a face with the point as its third corner. Last, the faces that use an enclosing corner are
// removed. The faces are written from face 1 on, only their corners; records above the result keep
// what the run or earlier contents left there. Returns the number of faces.
//
// A run that cannot be stored (n below 0, n + 3 above 23000, more than 7700 faces or 23100 edges at
// any moment) is refused before anything is written: no value, the part unchanged, and the limit it
// met in `refusal` when given.
std::optional<int16_t> TriangulatePoints(ModelStore& store, int part, int n, int start,
                                         const ElevationFilter& filter,
                                         TriangulationLimit* refusal = nullptr);

}  // namespace vx
