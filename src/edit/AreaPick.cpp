/*
 * Tests the points of a walk against an area and writes the button's flag to those that pass. The
 * outline-driven picks first give the outline its shape, then turn cursor, pan and size into plain
 * limits for the area tests. Those tests differ only in the condition they hand to one shared
 * walk, which writes straight into the store.
 */
#include "edit/AreaPick.h"

#include <cmath>

namespace vx {

namespace {

// The drag steps look only at the selection entry, so a change here must keep both writes or a
// point's OnFlag and its response to a drag would disagree.
void setFlag(ModelStore& store, int part, int n, int flag) {
    store.selection(part, n) = static_cast<int16_t>(flag);
    store.point(part, n).OnFlag = static_cast<int16_t>(flag);
}

// Gives every point of the range that `inside` accepts the button's flag.
template <class Inside>
void pickWhere(ModelStore& store, const PointWalk& walk, int button, Inside&& inside) {
    const int flag = PickFlagOf(button);
    // The test is for a negative value because 0 is a real flag that switches points off. Both
    // buttons together (3) give -1 and leave the store untouched.
    if (flag < 0) return;
    WalkPointRange(walk, 1, [&](int n) {
        if (inside(store.point(walk.part, n))) setFlag(store, walk.part, n, flag);
    });
}

}  // namespace

int PickFlagOf(int button) {
    if (button == 1) return 1;
    if (button == 2) return 0;
    return -1;
}

void PickWholeRange(ModelStore& store, const PointWalk& walk, int button, int shift) {
    if (shift != 1) return;
    pickWhere(store, walk, button, [](const PointRecord&) { return true; });
}

void PickWithinSphere(ModelStore& store, const PointWalk& walk, int button, const Point3& centre,
                      double radius) {
    pickWhere(store, walk, button, [&](const PointRecord& p) {
        const double dx = p.X - centre.X, dy = p.Y - centre.Y, dz = p.Z - centre.Z;
        return std::sqrt(dx * dx + dy * dy + dz * dz) <= radius;
    });
}

void PickWithinCircle(ModelStore& store, const PointWalk& walk, int button, ViewMode mode, float ch, float cv,
                      double radius) {
    PlaneAxes a;
    if (!FlatViewAxes(mode, a)) return;
    pickWhere(store, walk, button, [&](const PointRecord& p) {
        const double dh = Coordinate(p, a.h) - ch, dv = Coordinate(p, a.v) - cv;
        return std::sqrt(dh * dh + dv * dv) <= radius;
    });
}

void PickWithinBounds(ModelStore& store, const PointWalk& walk, int button, ViewMode mode, float lo, float hi,
                      float low, float high) {
    PlaneAxes a;
    if (!FlatViewAxes(mode, a)) return;
    pickWhere(store, walk, button, [&](const PointRecord& p) {
        // The limits are floats, so the coordinate is rounded the same way before comparing. A
        // stored 0.1 lies just below the float 0.1 and would miss a lower limit of 0.1 without the
        // cast.
        const float fh = static_cast<float>(Coordinate(p, a.h)), fv = static_cast<float>(Coordinate(p, a.v));
        return lo <= fh && fh <= hi && low <= fv && fv <= high;
    });
}

void PickInCircle(ModelStore& store, const AreaPickSettings& s, PickOutline& outline, int button, float x,
                  float y) {
    outline.shape = OutlineCircle;
    outline.width = outline.height = 2.0 * s.size;
    // The pan is taken off the cursor to get back to point coordinates: a click at x 120 with panX
    // 20 tests around 100.
    PickWithinCircle(store, s.walk, button, s.viewMode, x - static_cast<float>(s.panX),
                     y - static_cast<float>(s.panY), s.size);
}

void PickInRectangle(ModelStore& store, const AreaPickSettings& s, PickOutline& outline, int button,
                     bool downward) {
    outline.shape = OutlineRectangle;
    const float left = static_cast<float>(outline.left), top = static_cast<float>(outline.top);
    const float width = static_cast<float>(outline.width), height = static_cast<float>(outline.height);
    const float panX = static_cast<float>(s.panX), panY = static_cast<float>(s.panY);
    // With top 100, height 40 and panY 10 the limits are 50 to 90, or 90 to 130 when downward. A
    // negative height would put the lower limit above the upper one, and no point would pass.
    const float bottom = downward ? top - panY : top - height - panY;
    const float upper = downward ? top + height - panY : top - panY;
    PickWithinBounds(store, s.walk, button, s.viewMode, left - panX, left + width - panX, bottom, upper);
}

void PickInSphere(ModelStore& store, const AreaPickSettings& s, const Point3& pivot, PickOutline& outline,
                  int button) {
    outline.shape = OutlineCircle;
    outline.width = outline.height = 2.0 * s.size;
    PickWithinSphere(store, s.walk, button, pivot, s.size);
}

void PickPointsInArea(ModelStore& store, const AreaPickSettings& s, PickOutline& outline, int button,
                      int shift, float x, float y) {
    // Both steps get the same button, so the area test can only repeat the flag the Shift range
    // has just set, not undo it.
    PickWholeRange(store, s.walk, button, shift);
    if (s.shape == PickShape::Circle) PickInCircle(store, s, outline, button, x, y);
    if (s.shape == PickShape::Rectangle) PickInRectangle(store, s, outline, button);
}

}  // namespace vx
