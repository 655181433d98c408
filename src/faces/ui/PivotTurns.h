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

// The turning steps of one command. Each turn reads the point range afresh.
class PointTurns {
public:
    void turn(PivotPlane plane, double radians, PivotReading reading);
    bool anyTurned() const { return turned_ > 0; }

private:
    int turned_ = 0;
};

// Runs a command's turning steps, then RefreshFaceCorners and RedrawView. A failing step ends the
// command; when points had turned before it, the corner copies are refreshed and the view redrawn
// first, so that no face is left with stale corner copies.
void RunPointTurns(const std::function<void(PointTurns&)>& steps);

}  // namespace vx
