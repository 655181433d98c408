#pragma once
// The point transform engine: moves, rotations, scales and flips of the taken points of a point range,
// and the progressive rotation that turns each layer one degree further than the one before.
//
// Every operation walks the point numbers of a PointWalk from its first to its last number, both
// included, advancing by 1 or by the parameters' Step (see each operation). The walk never goes past
// the store's last point (23000): when the next number would pass the end of the range or of the store,
// it ends, whatever the advance. A point of the walk is taken when its PointSelection is 1; every other
// point keeps its coordinates bit for bit. A first number above the last takes no point.
//
// The operations change PartPoints in place and refresh nothing: the command that runs them refreshes
// the face corners and redraws. Rotations keep their pivot-relative working values to themselves; the
// temporary part slot is never touched.
#include "model/EditParams.h"
#include "model/Store.h"

namespace vx {

// The points an operation takes: part slot `part`, point numbers first..last (the PointRange).
struct PointWalk {
    int part = 0;
    int first = 1;
    int last = 0;
};

enum class Axis { X, Y, Z };

// The three rotations, each about a line parallel to an axis through the pivot.
enum class Rotation {
    Spin,    // about z
    Turn,    // about y
    Rotate,  // about x
};

enum class ScaleAxes { XYZ, X, Y, XY, Z };

enum class FlipMode {
    Z,       // z = -z
    Y,       // y = -y
    X,       // x = -x
    SwapXY,  // x and y exchange values
    SwapXZ,
    SwapYZ,
};

// Mouse buttons as the buttons' mouse-down handlers receive them.
constexpr int LeftMouse = 1;
constexpr int RightMouse = 2;

// Calls visit(n) for n = first, first + step, ... while n <= last and n <= 23000 (a step below 1 counts
// as 1; numbers below 0 are skipped).
template <class Visit>
void WalkPointRange(const PointWalk& walk, int step, Visit&& visit) {
    if (step < 1) step = 1;
    long n = walk.first;
    if (n < 0) n += ((-n + step - 1) / step) * static_cast<long>(step);
    const long last = walk.last < MaxPointNumber ? walk.last : MaxPointNumber;
    for (; n <= last; n += step) visit(static_cast<int>(n));
}

// A turn in the plane of two coordinates by an angle in radians about the pivot's components in those
// coordinates. With u and v a point's offsets from the pivot in the first and second coordinate, the
// first becomes c u - s v and the second c v + s u (c, s the cosine and sine of the angle), both from
// the offsets: a positive angle moves the first coordinate's positive direction towards the second's.
// Every rotation of the engine is such a turn; the offsets stay local.
class PlaneTurn {
public:
    PlaneTurn(Axis first, Axis second, double radians, double pivotFirst, double pivotSecond);
    void apply(PointRecord& point) const;

private:
    int first_, second_;
    double c_, s_;
    double pivotFirst_, pivotSecond_;
};

// The rotation angle in degrees a mouse button asks for: the left button turns by +degrees, the right
// by -degrees, any other button by nothing.
double RotationAngle(int button, double degrees);

// Moves the taken points along the axis: the left button by -MoveAmount, the right by +MoveAmount, any
// other button (EditButton) not at all. Advance: Step.
void MoveSelectedPoints(ModelStore& store, const EditParams& params, const PointWalk& walk, Axis axis);

// Rotates the taken points by RotationAngle(EditButton, RotateDegrees) about the axis through the pivot
// (PivotX, PivotY, PivotZ); degrees become radians by the program's factor, so a quarter turn is not
// exact. Advance: 1 for the spin, Step for the turn and the rotate.
void RotateSelectedPoints(ModelStore& store, const EditParams& params, const PointWalk& walk,
                          Rotation rotation);

// Adds a signed amount to one coordinate of the taken points. Advance: 1. A sum that is not finite
// fails the command at that point, the points before it keeping their moves.
void ShiftTakenPoints(ModelStore& store, const PointWalk& walk, Axis axis, double amount);

// Scales the named coordinates of the taken points by ScaleFactor about the pivot:
// c = (c - pivot) * ScaleFactor + pivot. Only those coordinates of the taken points change. Advance: 1
// for XYZ, Step for the others.
void ScaleSelectedPoints(ModelStore& store, const EditParams& params, const PointWalk& walk, ScaleAxes axes);

// The progressive rotation: walks every point number of the range (advance 1) with an angle that starts
// at 0 and, after each run of pointsPerLayer numbers, grows by one degree (left button) or shrinks by
// one (right button; any other button keeps it at 0). Taken points turn by the angle about the axis
// through the pivot. The turn and the rotate turn in the same sense as RotateSelectedPoints for the
// same angle, the spin in the opposite sense. A point whose angle is 0 keeps its place exactly.
void ProgressiveRotation(ModelStore& store, const EditParams& params, const PointWalk& walk,
                         int pointsPerLayer, Rotation rotation, int button);

// Mirrors the taken points about a coordinate plane through the origin, or exchanges two of their
// coordinates. Advance: 1.
void FlipSelectedPoints(ModelStore& store, const PointWalk& walk, FlipMode mode);

// Turns one point by `degrees` about the line parallel to the axis through (px, py, pz), in the sense of
// RotateSelectedPoints. Used by the rotating drags.
void RotatePointAbout(PointRecord& point, Rotation rotation, double degrees, double px, double py, double pz);

// Turns one point by `degrees` about the line parallel to the axis through (px, py, pz), in the sense of
// the progressive rotation. Used by the layer sweep.
void TurnPointAbout(PointRecord& point, Rotation rotation, double degrees, double px, double py, double pz);

}  // namespace vx
