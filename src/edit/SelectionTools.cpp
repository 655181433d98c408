#include "edit/SelectionTools.h"

#include <cmath>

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
    for (int n = 1; n <= count && n <= MaxPointNumber; ++n) {
        store.selection(part, n) = 0;
        store.point(part, n).OnFlag = 0;
    }
}

void turnOn(ModelStore& store, int part, int n) {
    store.selection(part, n) = 1;
    store.point(part, n).OnFlag = 1;
}

// Calls visit(n) for the points of the PointRange.
template <class Visit>
void forPointRange(const GeometryToolParams& p, Visit&& visit) {
    WalkPointRange(PointWalk{p.CurrentPart, p.PointRangeStart, p.PointRangeEnd}, 1, visit);
}

// The view coordinates of a point in a plane of the view; false in the modes that are no plane.
bool viewCoordinates(ViewMode mode, const PointRecord& r, double& h, double& v) {
    switch (mode) {
        case ViewMode::Top:
            h = r.X;
            v = r.Y;
            return true;
        case ViewMode::Front:
            h = r.X;
            v = r.Z;
            return true;
        case ViewMode::Side:
            h = r.Z;
            v = r.Y;
            return true;
        default:
            return false;
    }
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
        if (!WhollySelected(store, p.CurrentPart, face)) setCorners(store, p.CurrentPart, face, 0);
    });
}

void SelectPointsByGroup(ModelStore& store, const GeometryToolParams& p, int button) {
    clearAllPoints(store, p.CurrentPart);
    if (button != LeftMouse && button != RightMouse) return;
    const int16_t first = button == LeftMouse ? 0 : 1;
    ForFaceRange(p, [&](int f) {
        const FaceRecord& face = store.face(p.CurrentPart, f);
        setCorners(store, p.CurrentPart, face, first);
        if (face.group == p.EditGroupNumber)
            setCorners(store, p.CurrentPart, face, static_cast<int16_t>(1 - first));
    });
}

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
        if (low <= c && c <= high) turnOn(store, p.CurrentPart, n);
    });
}

void PickPointsInSphere(ModelStore& store, const GeometryToolParams& p, double radius) {
    const Point3& c = p.Pivot;
    forPointRange(p, [&](int n) {
        const PointRecord& r = store.point(p.CurrentPart, n);
        const double d =
            std::sqrt((r.X - c.X) * (r.X - c.X) + (r.Y - c.Y) * (r.Y - c.Y) + (r.Z - c.Z) * (r.Z - c.Z));
        if (d <= radius) turnOn(store, p.CurrentPart, n);
    });
}

void PickPointsInCircle(ModelStore& store, const GeometryToolParams& p, ViewMode mode, double centreH,
                        double centreV, double radius) {
    const double ch = static_cast<float>(centreH), cv = static_cast<float>(centreV);
    forPointRange(p, [&](int n) {
        double h = 0, v = 0;
        if (!viewCoordinates(mode, store.point(p.CurrentPart, n), h, v)) return;
        if (std::sqrt((h - ch) * (h - ch) + (v - cv) * (v - cv)) <= radius) turnOn(store, p.CurrentPart, n);
    });
}

void PickPointsInRectangle(ModelStore& store, const GeometryToolParams& p, ViewMode mode,
                           const ViewRectangle& r) {
    forPointRange(p, [&](int n) {
        double h = 0, v = 0;
        if (!viewCoordinates(mode, store.point(p.CurrentPart, n), h, v)) return;
        const float a = static_cast<float>(h), b = static_cast<float>(v);
        if (r.left <= a && a <= r.right && r.low <= b && b <= r.high) turnOn(store, p.CurrentPart, n);
    });
}

}  // namespace vx
