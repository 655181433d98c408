#pragma once
// The point selections of the Edit Geometry window: the points of a face range (the autopick and
// "By face"), the trim to whole faces ("By Face"), the selection by group, by distance from the pivot
// and by coordinate range, and the pick of the hidden "Points" button.
//
// Selections write PointSelection, and some write the point's OnFlag with it; each function says
// which. Face corners that do not name a point of the store (outside 0..23000) take no part: they are
// never selected or cleared, and a face with such a corner is never wholly selected.
#include "model/PartOps.h"
#include "model/Store.h"
#include "view/ViewParams.h"

namespace vx {

// What the Edit Geometry tools read from the windows, gathered just before a tool runs.
struct GeometryToolParams {
    int CurrentPart = 0;     // View Options
    int FaceRangeStart = 1;  // View Options FaceRange: faces start..end, none when start > end
    int FaceRangeEnd = 0;
    int PointRangeStart = 1;  // Precise Edit PointRange: points start..end
    int PointRangeEnd = 0;
    int EditGroupNumber = 1;  // the Edit Geometry group slider
    Point3 Pivot;             // the EditPivot
};

// Calls visit(f) for the faces of the FaceRange, ascending (faces outside the store are skipped).
template <class Visit>
void ForFaceRange(const GeometryToolParams& p, Visit&& visit) {
    const int first = p.FaceRangeStart < 0 ? 0 : p.FaceRangeStart;
    const int last = p.FaceRangeEnd > MaxFaceNumber ? MaxFaceNumber : p.FaceRangeEnd;
    for (int f = first; f <= last; ++f) visit(f);
}

// A face all of whose corners name points of the store whose PointSelection is 1.
bool WhollySelected(const ModelStore& store, int part, const FaceRecord& face);

// Every point 1..maxpoints of the part deselected with its OnFlag 0, then the corners of the faces of
// the FaceRange selected (their OnFlag stays 0).
void SelectFaceRangePoints(ModelStore& store, const GeometryToolParams& p);

// One pass over the FaceRange, ascending: the corners of a face that is not wholly selected when it
// is visited are deselected (OnFlag untouched). Points of no face of the range keep their selection.
void TrimSelectionToWholeFaces(ModelStore& store, const GeometryToolParams& p);

// Every point 1..maxpoints deselected with its OnFlag 0 (whatever the button); then, for the left
// button, each face of the FaceRange deselects its corners and selects them again when its group is
// the EditGroupNumber; for the right button it selects them and deselects them again when its group
// is the EditGroupNumber. A point shared by several faces ends as the last of them leaves it.
void SelectPointsByGroup(ModelStore& store, const GeometryToolParams& p, int button);

// Every point record 0..maxpoints of the part within `distance` of the pivot (inclusive) is turned
// on (`turnOn`) or off: PointSelection and OnFlag together. Farther points keep their selection.
void SelectPointsByDistance(ModelStore& store, int part, const Point3& pivot, double distance, bool turnOn);

// Every point of the PointRange is turned off (OnFlag and selection 0) and turned on again when its
// coordinate on the axis (0 x, 1 y, 2 z) lies within low..high, both included.
void SelectPointsByAxisRange(ModelStore& store, const GeometryToolParams& p, int axis, double low,
                             double high);

// The tests of the "Points" pick, each over the PointRange and each turning on (PointSelection and
// OnFlag 1) the points that pass it; no point is turned off.
// - Sphere: the distance in space from the pivot is at most `radius`.
void PickPointsInSphere(ModelStore& store, const GeometryToolParams& p, double radius);
// - Circle: in the Top, Front or Side view (other modes pass no point) the point's view coordinates
//   (x, y), (x, z) or (z, y) lie within `radius` of the centre, the centre kept in single precision.
void PickPointsInCircle(ModelStore& store, const GeometryToolParams& p, ViewMode mode, double centreH,
                        double centreV, double radius);
// - Rectangle: the view coordinates, rounded to single precision, lie within the bounds (edges
//   included), which are single-precision too.
struct ViewRectangle {
    float left = 0, right = 0, low = 0, high = 0;
};
void PickPointsInRectangle(ModelStore& store, const GeometryToolParams& p, ViewMode mode,
                           const ViewRectangle& r);

}  // namespace vx
