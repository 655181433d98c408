/*
 * Turns mouse events into changes of the taken points, the pivot or the pick outline. PressDrag
 * fixes the anchor, StepSelectionDrag measures the deltas from it and hands them to the step for
 * the edit mode, and ReleaseDrag ends the measuring. The deltas live in the DragState and outlast
 * the event that measured them. The pivot lives in the scene, where Move Origin changes it and
 * Rotate and Scale read it.
 */
#include "edit/DragEngine.h"

#include <cmath>

#include "core/MouseButtons.h"
#include "core/Numbers.h"
#include "view/ShadedDrag.h"

namespace vx {

// The values are positional and follow the field order of DragConstants. Neighbouring signs share
// a type, so a swapped pair would still compile.
const DragConstants ViewDrag{"view", 0.1, +1, +1, 0.1, true, 0.1, +1, +1};
const DragConstants PadDrag{"pad", 1.0, -1, -1, 0.5, false, 1.0, -1, +1};
const DragConstants HiddenPadDrag{"hidden pad", 1.0, -1, -1, 0.5, false, 1.0, +1, -1};

namespace {

constexpr int Left = 1;
constexpr int Right = 2;

bool taken(const ModelStore& store, int part, int n) { return store.selection(part, n) == 1; }

template <class Visit>
void forTaken(ModelStore& store, const PointWalk& walk, Visit&& visit) {
    WalkPointRange(walk, 1, [&](int n) {
        if (taken(store, walk.part, n)) visit(store.point(walk.part, n));
    });
}

void moveSelection(const DragConstants& k, const DragEvent& e, ModelStore& store, const DragScene& scene,
                   const double* delta) {
    if (!scene.editEnabled) return;
    // With ViewDrag a DeltaX of 30 moves x by 3 at this event; with PadDrag it moves x by 30.
    const double dx = k.moveStep * delta[0];
    const double dy = k.moveYSign * k.moveStep * delta[1];
    const double dz = k.moveZSign * k.moveStep * delta[2];
    forTaken(store, scene.walk, [&](PointRecord& p) {
        if (e.shift != ShiftKey) {
            if (e.button == Left) {
                p.X += dx;
                p.Y += dy;
            }
            // DeltaZ is a copy of DeltaY, so vertical cursor movement drives z.
            if (e.button == Right) p.Z += dz;
        } else {
            if (e.button == Left) p.X += dx;
            if (e.button == Right) p.Y += dy;
        }
    });
}

void rotateSelection(const DragConstants& k, const DragEvent& e, ModelStore& store, const DragScene& scene,
                     const double* delta) {
    if (!scene.editEnabled) return;
    // A DeltaX of 30 gives 3 degrees with ViewDrag and 15 with either pad.
    const double degrees = k.turnStep * delta[0];
    const Point3& c = scene.pivot;
    const bool aboutY = e.button == Right;
    const bool aboutX = e.button == Left && e.shift == ShiftKey;
    // On the view, left with Shift sets both aboutX and aboutZ. Turns about different axes do not
    // commute, so reordering the calls below would change where the points end up.
    const bool aboutZ = e.button == Left && (k.shiftTurnsAlsoZ || e.shift != ShiftKey);
    forTaken(store, scene.walk, [&](PointRecord& p) {
        if (aboutY) RotatePointAbout(p, Rotation::Turn, degrees, c.X, c.Y, c.Z);
        if (aboutX) RotatePointAbout(p, Rotation::Rotate, degrees, c.X, c.Y, c.Z);
        if (aboutZ) RotatePointAbout(p, Rotation::Spin, degrees, c.X, c.Y, c.Z);
    });
}

// The size of the delta plays no part, so a long drag scales by its number of events. One step up
// and one down give 1.01 x 0.99 = 0.9999, not quite the starting size.
double scaleFactor(double d) {
    if (d < 0) return 0.99;
    if (d > 0) return 1.01;
    return 1;
}

void scaleSelection(const DragEvent& e, ModelStore& store, const DragScene& scene, const double* delta) {
    if (!scene.editEnabled) return;
    const double fx = scaleFactor(delta[0]);
    const double fy = scaleFactor(delta[1]);
    const Point3& c = scene.pivot;
    const bool left = e.button == Left, right = e.button == Right;
    const bool shift = e.shift == ShiftKey, ctrl = e.shift == CtrlKey;
    forTaken(store, scene.walk, [&](PointRecord& p) {
        // Working relative to the pivot keeps it fixed while the rest scales: with the pivot at
        // 10, an x of 110 becomes 100, then 101, and ends at 111.
        p.X -= c.X;
        p.Y -= c.Y;
        p.Z -= c.Z;
        // Ctrl is excluded because its own test below scales x and y; without that they would be
        // scaled twice in one event.
        if (left && !shift && !ctrl) {
            p.X *= fx;
            p.Y *= fx;
            p.Z *= fx;
        }
        if (left && shift) p.X *= fx;
        if (right && shift) p.Y *= fy;
        if (left && ctrl) {
            p.X *= fx;
            p.Y *= fx;
        }
        if (right && !shift) p.Z *= fy;
        p.X += c.X;
        p.Y += c.Y;
        p.Z += c.Z;
    });
}

void movePivot(const DragConstants& k, const DragEvent& e, DragScene& scene, const double* delta,
               DragOutcome& out) {
    Point3& c = scene.pivot;
    // The axis is marked even when the amount is 0, so pivotMoved tells which coordinates were
    // written, not which ones differ.
    auto step = [&](double& value, int axis, double amount) {
        value += amount;
        out.pivotMoved[axis] = true;
    };
    if (e.shift != ShiftKey) {
        if (e.button == Left) {
            step(c.X, 0, k.originStep * delta[0]);
            step(c.Y, 1, k.originStep * delta[1]);
        }
        if (e.button == Right) step(c.Z, 2, k.originZSign * k.originStep * delta[2]);
    } else {
        if (e.button == Left) step(c.X, 0, k.originStep * delta[0]);
        if (e.button == Right) step(c.Y, 1, k.originStep * delta[1]);
    }
}

}  // namespace

void PressDrag(DragState& drag, double x, double y) {
    // The deltas are left alone here; they keep the previous drag's values until the next event
    // measures them.
    drag.active = -1;
    drag.x = DragAnchorCoordinate(x);
    drag.y = DragAnchorCoordinate(y);
}

void ReleaseDrag(DragState& drag) { drag.active = 0; }

void MeasureDrag(DragState& drag, float x, float y) {
    // The subtraction is done in float and only its result is widened to double. An anchor of 100
    // and a cursor at 130.5 give 30.5.
    drag.delta[0] = x - static_cast<float>(drag.x);
    drag.delta[1] = y - static_cast<float>(drag.y);
    drag.delta[2] = drag.delta[1];
}

void CentreOutline(PickOutline& outline, const DragConstants& k, float x, float y) {
    outline.left = Int(x) - Int(outline.width / 2);
    // For an outline 100 by 40 and the cursor at (200, 150), Left is 150; Top is 170 with sign +1
    // and 130 with sign -1. The sign must suit the way PickInRectangle spans the outline, or the
    // cursor would not be at its centre.
    outline.top = Int(y) + k.outlineTopSign * Int(outline.height / 2);
}

DragOutcome StepSelectionDrag(DragEdit edit, const DragConstants& k, DragState& drag, const DragEvent& e,
                              ModelStore& store, DragScene& scene, EditParams& params) {
    DragOutcome out;
    const bool dragging = drag.active != 0;
    switch (edit) {
        case DragEdit::Move:
            if (dragging) MeasureDrag(drag, e.x, e.y);
            // This call stands outside the drag test, so without a drag it gets the last deltas.
            // With button 0 no button test matches and the points stay where they are.
            moveSelection(k, e, store, scene, drag.delta);
            out.redraw = true;
            break;
        case DragEdit::Rotate:
            // The pivot is stored before the drag test, so the parameters follow it at every
            // Rotate event. The turn itself reads the scene's pivot.
            params.PivotX = scene.pivot.X;
            params.PivotY = scene.pivot.Y;
            params.PivotZ = scene.pivot.Z;
            if (dragging) {
                MeasureDrag(drag, e.x, e.y);
                rotateSelection(k, e, store, scene, drag.delta);
            }
            out.redraw = true;
            break;
        case DragEdit::Scale:
            if (dragging) {
                MeasureDrag(drag, e.x, e.y);
                scaleSelection(e, store, scene, drag.delta);
            }
            out.redraw = true;
            break;
        case DragEdit::PickArea:
            // No anchor or delta is used, so the outline follows the cursor without a press.
            CentreOutline(scene.outline, k, e.x, e.y);
            out.outlinePlaced = true;
            break;
        case DragEdit::MoveOrigin:
            if (dragging) {
                MeasureDrag(drag, e.x, e.y);
                movePivot(k, e, scene, drag.delta, out);
            }
            out.redraw = true;
            break;
    }
    return out;
}

}  // namespace vx
