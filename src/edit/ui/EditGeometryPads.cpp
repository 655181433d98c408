#include "edit/ui/EditGeometryPads.h"

#include "core/Numbers.h"
#include "edit/AreaPick.h"
#include "edit/DragEngine.h"
#include "edit/ui/Form5.h"
#include "edit/ui/specialeffects5.h"
#include "model/Program.h"
#include "view/ui/Form36.h"
#include "view/ui/Redraw.h"
#include "view/ui/ViewState.h"

namespace vx {

namespace {

// A pad standing for the whole view picture takes its extents, rounded down.
void takeViewScale(PictureBox* pad) {
    const PictureBox* view = form<Form36>().Picture1;
    pad->setScaleWidth(Int(view->ScaleWidth()));
    pad->setScaleHeight(Int(view->ScaleHeight()));
}

// The pivot moves to the view position a pad click stands for, in the flat views.
void pivotFromClick(double x, double y) {
    Form36& view = form<Form36>();
    PlaneAxes a;
    if (!FlatViewAxes(CurrentViewMode(), a)) return;
    view.SetPivotFromCursor(a, Int(static_cast<float>(x)) - view.HScroll1->Value(),
                            Int(static_cast<float>(y)) - view.VScroll1->Value());
}

bool padEditMode(const specialeffects5& w, DragEdit& edit) {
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

void press(double x, double y) { Form36::StartDragAt(x, y); }

void release() { Form36::EndDrag(); }

}  // namespace

void AttachEditGeometryPads(specialeffects5& w) {
    specialeffects5* self = &w;
    auto bind = [self](PictureBox* pad, void (*down)(specialeffects5&, int, int, double, double),
                       void (*move)(specialeffects5&, int, int, double, double),
                       void (*up)(specialeffects5&, int, int, double, double)) {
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

void PickPointsAtCursor(specialeffects5& w, int button, int shift, double x, double y) {
    press(x, y);
    if (!w.Option10->Value()) return;
    takeViewScale(w.Picture5);
    pivotFromClick(x, y);
    Form36& view = form<Form36>();
    PickOutline outline = view.PickAreaOutline();
    PickPointsInArea(program().store, view.ReadAreaPickSettings(), outline, button, shift,
                     static_cast<float>(x), static_cast<float>(y));
    view.SetPickAreaOutline(outline);
    RedrawView();
}

void DragEditSelection(specialeffects5& w, int button, int shift, double x, double y) {
    w.Picture1->setScaleHeight(20);
    w.Picture1->setScaleWidth(20);
    if (w.Option10->Value()) {
        const PictureBox* view = form<Form36>().Picture1;
        w.Picture1->setScaleHeight(view->ScaleHeight());
        w.Picture1->setScaleWidth(view->ScaleWidth());
    }
    DragEdit edit;
    if (padEditMode(w, edit)) form<Form36>().RunSelectionDrag(edit, PadDrag, button, shift, x, y);
}

void EndPadDrag(specialeffects5&, int, int, double, double) {
    release();
    form<Form36>().FlushPendingRedraw();
}

void StartPadDrag(specialeffects5&, int, int, double x, double y) { press(x, y); }

void RotatePadDrag(specialeffects5&, int button, int shift, double x, double y) {
    form<Form36>().RunSelectionDrag(DragEdit::Rotate, HiddenPadDrag, button, shift, x, y);
}

void ScalePadDrag(specialeffects5&, int button, int shift, double x, double y) {
    form<Form36>().RunSelectionDrag(DragEdit::Scale, HiddenPadDrag, button, shift, x, y);
}

void OriginPadDrag(specialeffects5&, int button, int shift, double x, double y) {
    form<Form36>().RunSelectionDrag(DragEdit::MoveOrigin, HiddenPadDrag, button, shift, x, y);
}

void HiddenPadMouseDown(specialeffects5& w, int button, int shift, double x, double y) {
    Form36& view = form<Form36>();
    const AreaPickSettings s = view.ReadAreaPickSettings();
    ModelStore& store = program().store;
    PickWholeRange(store, s.walk, button, shift);
    takeViewScale(w.Picture5);
    press(x, y);
    pivotFromClick(x, y);
    PickOutline outline = view.PickAreaOutline();
    if (w.Option1->Value()) {
        const Form5& pe = form<Form5>();
        PickInSphere(store, s, Point3{pe.PivotX(), pe.PivotY(), pe.PivotZ()}, outline, button);
    }
    const float fx = static_cast<float>(x), fy = static_cast<float>(y);
    if (s.shape == PickShape::Circle) PickInCircle(store, s, outline, button, fx, fy);
    if (s.shape == PickShape::Rectangle) PickInRectangle(store, s, outline, button, true);
    view.SetPickAreaOutline(outline);
}

void HiddenPadMouseMove(specialeffects5&, int button, int shift, double x, double y) {
    form<Form36>().RunSelectionDrag(DragEdit::PickArea, HiddenPadDrag, button, shift, x, y);
}

void HiddenPadMouseUp(specialeffects5&, int, int, double, double) {
    release();
    RedrawView();
}

}  // namespace vx
