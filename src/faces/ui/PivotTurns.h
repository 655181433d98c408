#pragma once
// The turns of the face windows as commands: the selected points of the Precise Edit point range of the
// current part turned about the edit pivot, then the face corners refreshed and the view redrawn.
#include <functional>

#include "faces/EdgeRotations.h"
#include "model/PartOps.h"

namespace vx {

// The edit pivot's three texts as they stand.
PivotTexts EditPivotTexts();
// Writes a position into the edit pivot's texts, x, y and z in that order, as number texts.
void SetEditPivot(const Point3& p);

// The point edits of one command: turns of the selected points of the point range about the edit
// pivot, and shifts of them along an axis. Each edit reads the point range afresh.
class PointTurns {
public:
    void turn(PivotPlane plane, double radians, PivotReading reading);
    void shift(Axis axis, double amount);
    // True once a point may have moved.
    bool anyMoved() const { return shifted_ || turned_ > 0; }

private:
    int turned_ = 0;
    bool shifted_ = false;
};

// Runs a command's point edits, then RefreshFaceCorners and RedrawView. A failing step ends the
// command; when points may have moved before it, the corner copies are refreshed and the view
// redrawn first, so that no face is left with stale corner copies.
void RunPointTurns(const std::function<void(PointTurns&)>& steps);

}  // namespace vx
