#pragma once
// The drag engine: what one mouse move does to the selection on the view picture, on the Edit Geometry
// pad and on that window's hidden single-purpose pads. The surfaces run the same steps and differ
// only by their DragConstants.
//
// A press sets the anchor at the press point; the anchor stays put for the whole drag, so each event
// applies a step sized by the cursor's distance from the press point (Scale only by its side of it),
// and holding the cursor still applies nothing more, since no event comes. The release ends the drag.
//
// Buttons (1 left, 2 right, 4 middle) and keys (1 Shift, 2 Ctrl, 4 Alt) are masks compared for
// equality: "left" is the left button alone and "Shift" the Shift key alone, so both buttons together
// match no test and Shift with Ctrl is no Shift.
//
// The steps change the coordinates of the taken points (points of the walk whose PointSelection is 1)
// and nothing else of the store; rotations keep their working values to themselves.
#include <cstdint>

#include "edit/AreaPick.h"
#include "edit/PointTransforms.h"
#include "model/EditParams.h"
#include "model/PartOps.h"
#include "model/Store.h"

namespace vx {

// The drag state the program keeps: DragActive (-1 while a button pressed on a drag surface is held,
// 0 otherwise), the anchor DragX, DragY, and the DragDelta (DeltaX, DeltaY and DeltaZ, a second copy
// of DeltaY that the z steps use; single-precision values).
struct DragState {
    int16_t& active;
    int16_t& x;
    int16_t& y;
    double* delta;
};

// The press: the drag is on and the anchor is the press point rounded to whole numbers, halves to even.
void PressDrag(DragState& drag, double x, double y);
// The release: the drag is off.
void ReleaseDrag(DragState& drag);
// The deltas of the cursor from the anchor, in single precision.
void MeasureDrag(DragState& drag, float x, float y);

enum class DragEdit { Move, Rotate, Scale, PickArea, MoveOrigin };

// What sets one drag surface apart from the others.
struct DragConstants {
    const char* name;
    double moveStep;       // Move: the share of the deltas one event applies
    int moveYSign;         // Move: +1 adds DeltaY to y, -1 takes it away (surfaces whose y grows down)
    int moveZSign;         // Move: the same for DeltaZ and z
    double turnStep;       // Rotate: degrees per unit of DeltaX
    bool shiftTurnsAlsoZ;  // Rotate: the left button with Shift turns about x and then about z too
    double originStep;     // Move Origin: the share of the deltas one event applies
    int originZSign;       // Move Origin: sign of the z step
    int outlineTopSign;    // Pick area: the outline's top edge lies above (+1) or below (-1) the cursor
};

// The view picture (y up): tenths of the deltas, a tenth of a degree per unit.
extern const DragConstants ViewDrag;
// The Edit Geometry pad (20 by 20 units, y down): whole deltas with y and z reversed, half a degree per
// unit, the pivot's z reversed.
extern const DragConstants PadDrag;
// The hidden pads of Edit Geometry: as the pad, but no delta of the pivot reversed, and the hidden pick
// pad spans the outline downwards from the cursor.
extern const DragConstants HiddenPadDrag;

struct DragEvent {
    int button = 0;
    int shift = 0;
    float x = 0, y = 0;
};

// What a step reads besides the points, and what it leaves for the window to show.
struct DragScene {
    PointWalk walk;           // the CurrentPart and its PointRange
    bool editEnabled = true;  // EditDragEnabled: Move, Rotate and Scale walk the points only while set
    Point3 pivot;             // the EditPivot as its boxes read now; Move Origin moves it
    PickOutline outline;      // the pick outline; Pick area places its Left and Top
};

struct DragOutcome {
    bool redraw = false;                         // refresh the face corners and redraw the view
    bool pivotMoved[3] = {false, false, false};  // the pivot coordinates Move Origin wrote
    bool outlinePlaced = false;                  // the outline's Left and Top are new
};

// Centres the outline on the cursor: Left = Int(x) - Int(Width / 2),
// Top = Int(y) + outlineTopSign x Int(Height / 2).
void CentreOutline(PickOutline& outline, const DragConstants& k, float x, float y);

// One mouse move in the edit mode:
// - Move: with any keys but Shift alone, the left button moves the taken points by moveStep x DeltaX in
//   x, then by moveYSign x moveStep x DeltaY in y, the right button by moveZSign x moveStep x DeltaZ in
//   z; with Shift alone, the left button moves them in x and the right in y (same signs).
// - Rotate: stores the pivot in the parameters' PivotX, PivotY, PivotZ; during a drag turns the taken
//   points by turnStep x DeltaX degrees: the right button (any keys) about y, then the left button
//   with Shift about x, then the left button about z (with any keys when shiftTurnsAlsoZ, otherwise
//   with keys other than Shift alone), each on the coordinates the previous turn left.
// - Scale: during a drag, fx = 0.99, 1 or 1.01 by the sign of DeltaX, fy likewise from DeltaY; about
//   the pivot, a taken point is scaled by these tests in order: left with neither Shift alone nor Ctrl
//   alone x, y and z by fx; left with Shift x by fx; right with Shift y by fy; left with Ctrl x and y
//   by fx; right with anything but Shift alone z by fy. Other points keep their coordinates exactly.
// - Pick area: at every event the outline is centred on the cursor (CentreOutline).
// - Move Origin: during a drag, with keys other than Shift alone the left button moves the pivot by
//   originStep x DeltaX in x, then by originStep x DeltaY in y, the right button by originZSign x
//   originStep x DeltaZ in z; with Shift alone the left button moves it in x and the right in y.
// The deltas are measured afresh while a drag is on; otherwise the last ones stand. Move, Rotate, Scale
// and Move Origin ask for a refresh and redraw at every event, during a drag or not.
DragOutcome StepSelectionDrag(DragEdit edit, const DragConstants& k, DragState& drag, const DragEvent& e,
                              ModelStore& store, DragScene& scene, EditParams& params);

}  // namespace vx
