#pragma once
// The point makers of the Create mesh window: seeded random points at one elevation, the points of a
// range of profiles, a sided shape around the edit pivot, the point window that selects the points a
// triangulation inserts, and the switches that "Tesselate" sets on what it counts.
#include <optional>
#include <string>
#include <vector>

#include "mesh/Triangulation.h"
#include "model/PartOps.h"
#include "model/Store.h"

namespace vx {

class Random;

// The "# of Points" box of "Random Mesh": below 3 (or unreadable) it becomes 3 and the box shows "3";
// the number is rounded with halves to even. A count the triangulation could not take (above
// MaxTriangulatedPoints, which also keeps it within 16 bits) is refused.
struct RandomPointCount {
    int count = 0;
    bool raisedToThree = false;
    bool refused = false;
};
RandomPointCount ReadRandomPointCount(const std::string& text);

struct RandomMesh {
    int part = 0;
    int count = 0;    // N: points 1..N
    double xmax = 0;  // "X dir"
    double ymax = 0;  // "Y dir"
    double z = 0;     // the window's elevation
};

// Points 1..N in order: x = Int(r1 xmax) + 1, y = Int(r2 ymax) + 1 with two draws of the generator
// per point, z the elevation. The caller seeds the generator; PlaceSelectedPoints lays them into the
// part.
std::vector<Point3> DrawRandomPoints(const RandomMesh& mesh, Random& rng);
// Both in one: the drawn points as points 1..N of the part, each selected.
void WriteRandomPoints(ModelStore& store, const RandomMesh& mesh, Random& rng);
// What a triangulation of points 1..N would take once the points are written as points 1..N of the
// part: the part's point 0 and the points, all selected. With TriangulationFits a command learns
// before it writes whether the triangulation that follows can be stored.
TriangulationPoints PointsAsWritten(const ModelStore& store, int part, const std::vector<Point3>& points);

// Copies points 0..PointCount - 1 of each profile from `first` to `last` (none when first > last)
// into the part's points 1, 2, ..., switching their selections on. Returns the number copied. A
// profile or profile point outside the grid fails the command, keeping the points already copied.
int CopyProfileRangePoints(ModelStore& store, int part, int first, int last);

struct SidedShape {
    int part = 0;
    int sides = 6;
    double xRadius = 50, yRadius = 50;  // "X dia" and "Y dia" act as radii
    double centreX = 0, centreY = 0;    // the edit pivot
    double z = 0;                       // the window's elevation
    int base = 0;                       // the mesh point counter, or 0 (right button)
};

// Writes the ring: from point 1 (base 0) or point `base`, one point a step at m x 360 / sides degrees
// from step 0 to the point base + sides + 1, which then becomes the mean x and y of points
// base + 1..base + sides at the elevation. Each written point's selection is switched on. Returns the
// next free point, base + sides + 2; refused (no value, nothing written) when a point would fall
// outside the store or the shape has no side.
std::optional<int> WriteSidedShape(ModelStore& store, const SidedShape& shape);

// The selection of every point 1..23000 of the part off, then points first..last (within the store)
// on.
void SelectPointWindow(ModelStore& store, int part, int first, int last);

// Negates x, y and z of point n; false (nothing changed) when n lies outside the store.
bool NegatePoint(ModelStore& store, int part, long n);

// "Tesselate" switches on what it counts: the selection and OnFlag of points 1..points and the
// OnFlag of faces 1..faces. Records above the counts keep their values.
void SwitchOnCounted(ModelStore& store, int part, int points, int faces);

}  // namespace vx
