// Face Info/Edit: the commands that the window never shows ("Flat" and "Auto Flat", corner 1 to the
// pivot, "calc", the explode box, the face laid flat at height 100) and the procedures nothing runs.
#include "core/Errors.h"
#include "core/Numbers.h"
#include "edit/ui/PreciseEditWindow.h"
#include "faces/FaceFlat.h"
#include "faces/ui/FaceInfoWindow.h"
#include "faces/ui/PivotTurns.h"
#include "model/Program.h"
#include "model/ui/PartCommands.h"
#include "model/ui/Refresh.h"
#include "view/ui/Redraw.h"
#include "view/ui/ViewOptionsWindow.h"

namespace vx {

namespace {

ModelStore& store() { return program().store; }
// Read afresh on each call; Flat and ProjectFaceFlat keep the result in a local so that all their
// steps work on one part.
int currentPart() { return form<ViewOptionsWindow>().CurrentPart(); }

// The commands that write to the store call this once their write has gone through; a refused
// write returns before it.
void refreshAndRedraw() {
    RefreshFaceCorners();
    RedrawView();
}

}  // namespace

void FaceInfoWindow::connectHidden() {
    Command19->onClick = [this] { Flat(); };
    Check2->onClick = [] { ExplodeFacesViaDxf(); };
    Check3->onClick = [] { ExplodeFacesViaDxf(); };
    Command21->onClick = [this] { MoveCornerOneToEditPivot(); };
    Command8->onMouseDown = [this](int, int, double, double) { ReshapeFromNormal(); };
    Command20->onClick = [this] { ProjectFaceFlat(); };
}

void FaceInfoWindow::Flat() {
    const int part = currentPart();
    const int f = SelectedFace();
    // Measured before the pivot moves or any point turns, so it describes the face as it stands in
    // the store.
    const double spin = FlatSpinAngle(store(), part, f);
    RunPointTurns([&](PointTurns& turns) {
        PivotToCorner(3);
        turns.turn(PivotPlane::Spin, spin, PivotReading::Lenient);
        // This angle has to be taken after the spin, and the rotate angle after this turn, because
        // each turn moves the corners the next one is measured on. Computing all three up front
        // would use stale corners.
        const double turn = FlatTurnAngle(store(), part, f);
        PivotToCorner(3);
        turns.turn(PivotPlane::Turn, turn, PivotReading::Strict);
        const double rotate = FlatRotateAngle(store(), part, f);
        PivotToCorner(3);
        turns.turn(PivotPlane::Rotate, rotate, PivotReading::Strict);
    });
}

void FaceInfoWindow::MoveCornerOneToEditPivot() {
    const PreciseEditWindow& pe = form<PreciseEditWindow>();
    Point3 pivot;
    // Text9 holds y, Text5 x and Text3 z. All three are read before the store is touched, so an
    // error raised by one of them leaves the face unmoved.
    pivot.Y = ParseNumberStrict(pe.Text9->Text());
    pivot.X = ParseNumberStrict(pe.Text5->Text());
    pivot.Z = ParseNumberStrict(pe.Text3->Text());
    if (!MoveCornerOneToPivot(store(), currentPart(), SelectedFace(), pivot)) return;
    refreshAndRedraw();
}

void FaceInfoWindow::ReshapeFromNormal() {
    const std::optional<Point3> n = ReshapeFaceFromNormal(store(), currentPart(), SelectedFace());
    // Without a normal, the three texts keep their earlier values and nothing is redrawn.
    if (!n) return;
    Text20->setText(NumberText(n->X));
    Text21->setText(NumberText(n->Y));
    Text22->setText(NumberText(n->Z));
    refreshAndRedraw();
}

void FaceInfoWindow::ProjectFaceFlat() {
    const int part = currentPart();
    const int f = SelectedFace();
    const std::optional<FlatProjection> plan = PlanProjectFaceFlat(store(), part, f);
    if (!plan) return;
    // Must precede the apply step, which takes x and y back from the pivot's texts through Val
    // instead of from plan->centre.
    SetEditPivot(plan->centre);
    const PreciseEditWindow& pe = form<PreciseEditWindow>();
    ApplyProjectFaceFlat(store(), part, f, plan->slope, Val(pe.Text5->Text()), Val(pe.Text9->Text()));
    refreshAndRedraw();
}

// ---- Procedures that nothing in the window runs

void FaceInfoWindow::PressCornerOne() { Command7->press(); }

void FaceInfoWindow::RefreshCornersAndView(int, int, double, double) { refreshAndRedraw(); }

void FaceInfoWindow::RefreshCornersAndViewAgain(int, int, double, double) { refreshAndRedraw(); }

void FaceInfoWindow::SetPreviewScaleTo(double value) {
    // Narrowing comes first so that both scales and the caption share one single-precision value:
    // 0.1 becomes about 0.100000001.
    const float v = static_cast<float>(value);
    Picture1->setScaleHeight(v);
    Picture1->setScaleWidth(v);
    Label15->setCaption(SingleText(v));
    // Pressed last, so that its handler runs with the new scale and caption in place.
    Command7->press();
}

void FaceInfoWindow::SetNormalXText(double value) { Text20->setText(SingleText(static_cast<float>(value))); }

}  // namespace vx
