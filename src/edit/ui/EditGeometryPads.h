#pragma once
// The mouse handlers of the Edit Geometry pads: the EditEffectPad (Picture1), whose press picks points
// in its "&Pick Pts" mode and whose moves drag the selection by the pad edit mode, and the hidden
// pads that no control shows: "Rotate" (Picture2), "Scale" (Picture3), "Move Origin" (Picture4) and
// the pick pad (Picture5). The drags run the drag engine with the pads' constants.
namespace vx {

class EditGeometryWindow;

// Binds the handlers below to the window's pads.
void AttachEditGeometryPads(EditGeometryWindow& w);

// The EditEffectPad. The press sets the drag anchor; in "&Pick Pts" it also gives the hidden pick pad
// the view's scale, moves the pivot to the view position the click stands for and picks there, then
// redraws. Every move first makes the pad 20 by 20 units (y down), or in "&Pick Pts" as large as the
// view picture (y up), then runs the mode's drag step. The release ends the drag.
void PickPointsAtCursor(EditGeometryWindow& w, int button, int shift, double x, double y);
void DragEditSelection(EditGeometryWindow& w, int button, int shift, double x, double y);
void EndPadDrag(EditGeometryWindow& w, int button, int shift, double x, double y);

// The hidden "Rotate", "Scale" and "Move Origin" pads: press and release as the EditEffectPad's; each
// move runs its one drag step whatever the pad edit mode, without changing the pad's scale.
void StartPadDrag(EditGeometryWindow& w, int button, int shift, double x, double y);
void RotatePadDrag(EditGeometryWindow& w, int button, int shift, double x, double y);
void ScalePadDrag(EditGeometryWindow& w, int button, int shift, double x, double y);
void OriginPadDrag(EditGeometryWindow& w, int button, int shift, double x, double y);

// The hidden pick pad: the press runs the Shift range, takes the view's scale, sets the anchor and the
// pivot, then picks by the sphere about the pivot (distance pick "On"), the circle, and the rectangle
// spanned downwards, without a redraw; a move centres the outline on the cursor; the release ends the
// drag and redraws.
void HiddenPadMouseDown(EditGeometryWindow& w, int button, int shift, double x, double y);
void HiddenPadMouseMove(EditGeometryWindow& w, int button, int shift, double x, double y);
void HiddenPadMouseUp(EditGeometryWindow& w, int button, int shift, double x, double y);

}  // namespace vx
