/*
 * Decides which points of a part are selected by writing 0 or 1 into the store's selection array,
 * in some tools together with OnFlag. Face-based tools go through setCorners, so shared points are
 * written once per face and the visiting order decides the outcome. Point-based tools test each
 * record's coordinates, and the three Pick functions hand the point range on to the area pick.
 */
#include "edit/SelectionTools.h"

#include <cmath>

#include "edit/AreaPick.h"
#include "edit/PointTransforms.h"

namespace vx {

namespace {

void setCorners(ModelStore& store, int part, const FaceRecord& face, int16_t value) {
    for (int k = 0; k < 3; ++k) {
        const int32_t n = face.corner(k);
        if (ModelStore::validPoint(n)) store.selection(part, n) = value;
    }
}

void clearAllPoints(ModelStore& store, int part) {
    const int count = store.header(part).maxpoints;
    // Starts at 1, so record 0 keeps its selection and flag, whereas SelectPointsByDistance also
    // tests record 0.
    for (int n = 1; n <= count && n <= MaxPointNumber; ++n) {
        store.selection(part, n) = 0;
        store.point(part, n).OnFlag = 0;
    }
}

void turnOn(ModelStore& store, int part, int n) {
    store.selection(part, n) = 1;
    store.point(part, n).OnFlag = 1;
}

PointWalk pointRange(const GeometryToolParams& p) {
    return PointWalk{p.CurrentPart, p.PointRangeStart, p.PointRangeEnd};
}

// Calls visit(n) for the points of the PointRange.
template <class Visit>
void forPointRange(const GeometryToolParams& p, Visit&& visit) {
    WalkPointRange(pointRange(p), 1, visit);
}

}  // namespace

bool WhollySelected(const ModelStore& store, int part, const FaceRecord& face) {
    for (int k = 0; k < 3; ++k) {
        const int32_t n = face.corner(k);
        if (!ModelStore::validPoint(n) || store.selection(part, n) != 1) return false;
    }
    return true;
}

void SelectFaceRangePoints(ModelStore& store, const GeometryToolParams& p) {
    clearAllPoints(store, p.CurrentPart);
    ForFaceRange(p, [&](int f) { setCorners(store, p.CurrentPart, store.face(p.CurrentPart, f), 1); });
}

void TrimSelectionToWholeFaces(ModelStore& store, const GeometryToolParams& p) {
    ForFaceRange(p, [&](int f) {
        const FaceRecord& face = store.face(p.CurrentPart, f);
        // A face cleared here can spoil a later one that shares a corner. If face 1 (a, b, c)
        // lacks c, then a and b go off, and face 2 (a, d, e), selected until now, loses d and e as
        // well. Faces already passed are not looked at again.
        if (!WhollySelected(store, p.CurrentPart, face)) setCorners(store, p.CurrentPart, face, 0);
    });
}

void SelectPointsByGroup(ModelStore& store, const GeometryToolParams& p, int button) {
    clearAllPoints(store, p.CurrentPart);
    // The clearing above has already happened, so another button leaves the part with points 1 to
    // maxpoints deselected.
    if (button != LeftMouse && button != RightMouse) return;
    // With the left button, a point shared by face 5 in the group and face 6 outside it is set to
    // 1 by face 5 and back to 0 by face 6.
    const int16_t first = button == LeftMouse ? 0 : 1;
    ForFaceRange(p, [&](int f) {
        const FaceRecord& face = store.face(p.CurrentPart, f);
        setCorners(store, p.CurrentPart, face, first);
        if (face.group == p.EditGroupNumber)
            setCorners(store, p.CurrentPart, face, static_cast<int16_t>(1 - first));
    });
}

// The bool parameter hides the helper function turnOn inside this body, which is why both flags
// are written directly.
void SelectPointsByDistance(ModelStore& store, int part, const Point3& pivot, double distance, bool turnOn) {
    const int16_t value = turnOn ? 1 : 0;
    const int count = store.header(part).maxpoints;
    for (int n = 0; n <= count && n <= MaxPointNumber; ++n) {
        PointRecord& r = store.point(part, n);
        const double d = std::sqrt((pivot.X - r.X) * (pivot.X - r.X) + (pivot.Y - r.Y) * (pivot.Y - r.Y) +
                                   (pivot.Z - r.Z) * (pivot.Z - r.Z));
        if (d <= distance) {
            store.selection(part, n) = value;
            r.OnFlag = value;
        }
    }
}

void SelectPointsByAxisRange(ModelStore& store, const GeometryToolParams& p, int axis, double low,
                             double high) {
    forPointRange(p, [&](int n) {
        PointRecord& r = store.point(p.CurrentPart, n);
        r.OnFlag = 0;
        store.selection(p.CurrentPart, n) = 0;
        const double c = axis == 0 ? r.X : (axis == 1 ? r.Y : r.Z);
        // The point was switched off just above, so one outside the bounds stays off; with low
        // above high the whole range ends deselected.
        if (low <= c && c <= high) turnOn(store, p.CurrentPart, n);
    });
}

void PickPointsInSphere(ModelStore& store, const GeometryToolParams& p, double radius) {
    // LeftMouse stands for turning on here; no real mouse press is involved.
    PickWithinSphere(store, pointRange(p), LeftMouse, p.Pivot, radius);
}

void PickPointsInCircle(ModelStore& store, const GeometryToolParams& p, ViewMode mode, double centreH,
                        double centreV, double radius) {
    PickWithinCircle(store, pointRange(p), LeftMouse, mode, static_cast<float>(centreH),
                     static_cast<float>(centreV), radius);
}

void PickPointsInRectangle(ModelStore& store, const GeometryToolParams& p, ViewMode mode,
                           const ViewRectangle& r) {
    PickWithinBounds(store, pointRange(p), LeftMouse, mode, r.left, r.right, r.low, r.high);
}

}  // namespace vx
