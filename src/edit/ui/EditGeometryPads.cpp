/*
 * Turns mouse events on the five pads into picks and selection drags carried out by the view
 * window. A press sets the drag anchor, moves run RunSelectionDrag with an edit kind, and the
 * release ends the drag, so the three must arrive in that order. The visible pad takes its edit
 * kind from the option buttons at each move, while the hidden pads have theirs fixed. Picks work
 * on a copy of the view's outline and hand it back afterwards.
 */
#include "edit/ui/EditGeometryPads.h"

#include "core/Numbers.h"
#include "edit/AreaPick.h"
#include "edit/DragEngine.h"
#include "edit/ui/EditGeometryWindow.h"
#include "edit/ui/PreciseEditWindow.h"
#include "model/Program.h"
#include "view/ui/Redraw.h"
#include "view/ui/ViewState.h"
#include "view/ui/ViewWindow.h"

namespace vx {

namespace {

// A pad standing for the whole view picture takes its extents, rounded down.
void takeViewScale(PictureBox* pad) {
    const PictureBox* view = form<ViewWindow>().Picture1;
    pad->setScaleWidth(Int(view->ScaleWidth()));
    pad->setScaleHeight(Int(view->ScaleHeight()));
}

// The pivot moves to the view position a pad click stands for, in the flat views.
void pivotFromClick(double x, double y) {
    ViewWindow& view = form<ViewWindow>();
    PlaneAxes a;
    // Without a flat view there are no two axes to map the click onto, so the pivot stays where it
    // was.
    if (!FlatViewAxes(CurrentViewMode(), a)) return;
    // The click is rounded down first and the view's scroll taken off after: x 120.7 with a scroll
    // of 20 gives 100.
    view.SetPivotFromCursor(a, Int(static_cast<float>(x)) - view.HScroll1->Value(),
                            Int(static_cast<float>(y)) - view.VScroll1->Value());
}

// When this returns false, edit has not been written, so a caller must test the result before
// using it.
bool padEditMode(const EditGeometryWindow& w, DragEdit& edit) {
    if (w.Option7->Value())
        edit = DragEdit::Move;
    else if (w.Option8->Value())
        edit = DragEdit::Rotate;
    else if (w.Option9->Value())
        edit = DragEdit::Scale;
    else if (w.Option10->Value())
        edit = DragEdit::PickArea;
    else if (w.Option11->Value())
        edit = DragEdit::MoveOrigin;
    else
        return false;
    return true;
}

void press(double x, double y) { ViewWindow::StartDragAt(x, y); }

void release() { ViewWindow::EndDrag(); }

}  // namespace

void AttachEditGeometryPads(EditGeometryWindow& w) {
    EditGeometryWindow* self = &w;
    // The stored handlers keep a plain pointer to the window, so the window must stay alive as
    // long as its pads can send events.
    auto bind = [self](PictureBox* pad, void (*down)(EditGeometryWindow&, int, int, double, double),
                       void (*move)(EditGeometryWindow&, int, int, double, double),
                       void (*up)(EditGeometryWindow&, int, int, double, double)) {
        pad->onMouseDown = [self, down](int b, int s, double x, double y) { down(*self, b, s, x, y); };
        pad->onMouseMove = [self, move](int b, int s, double x, double y) { move(*self, b, s, x, y); };
        pad->onMouseUp = [self, up](int b, int s, double x, double y) { up(*self, b, s, x, y); };
    };
    bind(w.Picture1, PickPointsAtCursor, DragEditSelection, EndPadDrag);
    bind(w.Picture2, StartPadDrag, RotatePadDrag, EndPadDrag);
    bind(w.Picture3, StartPadDrag, ScalePadDrag, EndPadDrag);
    bind(w.Picture4, StartPadDrag, OriginPadDrag, EndPadDrag);
    bind(w.Picture5, HiddenPadMouseDown, HiddenPadMouseMove, HiddenPadMouseUp);
}

void PickPointsAtCursor(EditGeometryWindow& w, int button, int shift, double x, double y) {
    // The anchor is set before the mode test because the moves that follow need it in the other
    // modes too.
    press(x, y);
    if (!w.Option10->Value()) return;
    takeViewScale(w.Picture5);
    // The pivot moves before the pick settings are read, unlike in HiddenPadMouseDown, which reads
    // them first.
    pivotFromClick(x, y);
    ViewWindow& view = form<ViewWindow>();
    PickOutline outline = view.PickAreaOutline();
    PickPointsInArea(program().store, view.ReadAreaPickSettings(), outline, button, shift,
                     static_cast<float>(x), static_cast<float>(y));
    // The pick worked on a local copy of the outline, so it must be handed back before the redraw.
    view.SetPickAreaOutline(outline);
    RedrawView();
}

void DragEditSelection(EditGeometryWindow& w, int button, int shift, double x, double y) {
    w.Picture1->setScaleHeight(20);
    w.Picture1->setScaleWidth(20);
    if (w.Option10->Value()) {
        const PictureBox* view = form<ViewWindow>().Picture1;
        w.Picture1->setScaleHeight(view->ScaleHeight());
        w.Picture1->setScaleWidth(view->ScaleWidth());
    }
    DragEdit edit;
    // PadDrag goes with the scale set above; the hidden pads pass HiddenPadDrag instead.
    if (padEditMode(w, edit)) form<ViewWindow>().RunSelectionDrag(edit, PadDrag, button, shift, x, y);
}

void EndPadDrag(EditGeometryWindow&, int, int, double, double) {
    // The drag ends first, then the redraw still pending from its moves is carried out.
    release();
    form<ViewWindow>().FlushPendingRedraw();
}

void StartPadDrag(EditGeometryWindow&, int, int, double x, double y) { press(x, y); }

void RotatePadDrag(EditGeometryWindow&, int button, int shift, double x, double y) {
    form<ViewWindow>().RunSelectionDrag(DragEdit::Rotate, HiddenPadDrag, button, shift, x, y);
}

void ScalePadDrag(EditGeometryWindow&, int button, int shift, double x, double y) {
    form<ViewWindow>().RunSelectionDrag(DragEdit::Scale, HiddenPadDrag, button, shift, x, y);
}

void OriginPadDrag(EditGeometryWindow&, int button, int shift, double x, double y) {
    form<ViewWindow>().RunSelectionDrag(DragEdit::MoveOrigin, HiddenPadDrag, button, shift, x, y);
}

void HiddenPadMouseDown(EditGeometryWindow& w, int button, int shift, double x, double y) {
    ViewWindow& view = form<ViewWindow>();
    const AreaPickSettings s = view.ReadAreaPickSettings();
    ModelStore& store = program().store;
    PickWholeRange(store, s.walk, button, shift);
    takeViewScale(w.Picture5);
    press(x, y);
    pivotFromClick(x, y);
    PickOutline outline = view.PickAreaOutline();
    if (w.Option1->Value()) {
        // The pivot is read after pivotFromClick, so the sphere is centred where this click put
        // it.
        const PreciseEditWindow& pe = form<PreciseEditWindow>();
        PickInSphere(store, s, Point3{pe.PivotX(), pe.PivotY(), pe.PivotZ()}, outline, button);
    }
    const float fx = static_cast<float>(x), fy = static_cast<float>(y);
    // The shape tests do not exclude the sphere: one press can pick by the sphere and then by the
    // circle or rectangle, all working on the same outline.
    if (s.shape == PickShape::Circle) PickInCircle(store, s, outline, button, fx, fy);
    if (s.shape == PickShape::Rectangle) PickInRectangle(store, s, outline, button, true);
    view.SetPickAreaOutline(outline);
}

void HiddenPadMouseMove(EditGeometryWindow&, int button, int shift, double x, double y) {
    form<ViewWindow>().RunSelectionDrag(DragEdit::PickArea, HiddenPadDrag, button, shift, x, y);
}

void HiddenPadMouseUp(EditGeometryWindow&, int, int, double, double) {
    release();
    RedrawView();
}

}  // namespace vx
