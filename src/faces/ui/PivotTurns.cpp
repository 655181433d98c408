/*
 * Turns and shifts selected points for a face command, then brings the face corners and the view
 * up to date. RunPointTurns hands one PointTurns to the caller's steps; its edits read the point
 * walk, and a turn also the pivot texts, at the moment they run. The same object remembers whether
 * a point may have moved, which decides what a failing command still refreshes.
 */
#include "faces/ui/PivotTurns.h"

#include "controls/Form.h"
#include "core/Numbers.h"
#include "edit/ui/PreciseEditWindow.h"
#include "model/Program.h"
#include "model/ui/Refresh.h"
#include "view/ui/Redraw.h"

namespace vx {

PivotTexts EditPivotTexts() {
    const PreciseEditWindow& pe = form<PreciseEditWindow>();
    return {pe.Text5->Text(), pe.Text9->Text(), pe.Text3->Text()};
}

void SetEditPivot(const Point3& p) {
    PreciseEditWindow& pe = form<PreciseEditWindow>();
    pe.Text5->setText(NumberText(p.X));
    pe.Text9->setText(NumberText(p.Y));
    pe.Text3->setText(NumberText(p.Z));
}

void PointTurns::turn(PivotPlane plane, double radians, PivotReading reading) {
    PivotPlaneRotation(program().store, form<PreciseEditWindow>().CurrentWalk(), plane, radians,
                       EditPivotTexts(), reading, turned_);
}

void PointTurns::shift(Axis axis, double amount) {
    // The walk is read before shifted_ is set, so a failure in reading it leaves anyMoved as it
    // was.
    const PointWalk walk = form<PreciseEditWindow>().CurrentWalk();
    // A shift fails only at a point whose sum is not finite, after the points before it moved.
    shifted_ = true;
    ShiftTakenPoints(program().store, walk, axis, amount);
}

void RunPointTurns(const std::function<void(PointTurns&)>& steps) {
    PointTurns turns;
    try {
        steps(turns);
    } catch (...) {
        if (turns.anyMoved()) {
            RefreshFaceCorners();
            RedrawView();
        }
        throw;
    }
    RefreshFaceCorners();
    RedrawView();
}

}  // namespace vx
