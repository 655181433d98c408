// The Unfold window's aligning spins, pivot buttons, "move to origin", moves, turns and face on/off.
#include "core/Command.h"
#include "core/Errors.h"
#include "core/Numbers.h"
#include "edit/ui/EditGeometryWindow.h"
#include "faces/FaceDisplay.h"
#include "faces/UnfoldTools.h"
#include "faces/ui/PivotTurns.h"
#include "faces/ui/UnfoldWindow.h"
#include "model/Program.h"
#include "model/ui/Refresh.h"
#include "view/ui/Redraw.h"
#include "view/ui/ViewOptionsWindow.h"

namespace vx {

namespace {

ModelStore& store() { return program().store; }
// Asked anew at each call, so a command that uses the part several times keeps it in a local.
int currentPart() { return form<ViewOptionsWindow>().CurrentPart(); }

// The face range end and then its start (each change shows its value and redraws), then "By face".
void SelectFaces(int first, int last) {
    ViewOptionsWindow& vo = form<ViewOptionsWindow>();
    vo.HScroll5->setValue(last);
    vo.HScroll7->setValue(first);
    form<EditGeometryWindow>().Command5->press();
}

}  // namespace

// ---- The aligning spins

void UnfoldWindow::AutomaticSpin() {
    // Both angles are measured before anything turns. Face n alone is then selected and turned by
    // the first angle and back by the second: 30 and 75 give +30 and then -75, a net -45 degrees.
    // If a turn throws, face n stays selected alone and the pivot is not moved.
    const int n = UnfoldFace();
    const int part = currentPart();
    const FaceRecord& first = store().face(part, n);
    Label2->setCaption(NumberText(UnfoldEdgeAngle(store(), part, first.corner1pt, first.corner3pt)));
    const FaceRecord& second = store().face(part, n + 1);
    Label3->setCaption(NumberText(UnfoldEdgeAngle(store(), part, second.corner3pt, second.corner2pt)));
    SelectFaces(n, n);
    RunPointTurns([this](PointTurns& turns) {
        turns.turn(PivotPlane::Spin, Val(Label2->Caption()) * DegToRad, PivotReading::Lenient);
    });
    RunPointTurns([this](PointTurns& turns) {
        turns.turn(PivotPlane::Spin, -Val(Label3->Caption()) * DegToRad, PivotReading::Lenient);
    });
    SelectFaces(n, n + 1);
    // Leaves the pivot ready for a later turn, since turns read it from these texts. For n = 5 it
    // goes to corner 2 of face 3.
    if (n > 1) SetEditPivot(CornerPosition(store(), part, n - 2, 2));
    RedrawView();
}

bool UnfoldWindow::MeasureSpinAmount() {
    const int n = UnfoldFace();
    // Face n - 2 is the face laid before the pair; face 1 has none.
    if (n <= 1) return false;
    // For n = 5 the amount is taken from face 3. On the early return above, the box keeps what it
    // showed before.
    const double amount = SpinAmount(store(), currentPart(), n - 2);
    Text4->setText(NumberText(amount));
    return true;
}

void UnfoldWindow::SpinToEarlierFaces(int button) {
    // Measuring comes before the button test, which is how the middle button can measure without
    // turning.
    if (!MeasureSpinAmount()) return;
    if (button != LeftMouse && button != RightMouse) return;
    // The turn uses the number as displayed, so it agrees with what the user sees, including any
    // rounding in the text.
    const double shown = Val(Text4->Text());
    const double degrees = button == LeftMouse ? shown : -shown;
    TurnSelectionBy(degrees);
}

// Uses the same edges as AutomaticSpin would for n = 1, whatever "Face #" says, and turns nothing.
void UnfoldWindow::MeasureFirstFaces() {
    const int part = currentPart();
    const FaceRecord& first = store().face(part, 1);
    Label2->setCaption(NumberText(UnfoldEdgeAngle(store(), part, first.corner1pt, first.corner3pt)));
    const FaceRecord& second = store().face(part, 2);
    Label3->setCaption(NumberText(UnfoldEdgeAngle(store(), part, second.corner3pt, second.corner2pt)));
    SelectFaces(1, 1);
}

void UnfoldWindow::TurnSelectionBy(double degrees) {
    RunPointTurns([degrees](PointTurns& turns) {
        turns.turn(PivotPlane::Spin, degrees * DegToRad, PivotReading::Strict);
    });
}

// ---- The pivot buttons and "move to origin"

void UnfoldWindow::PivotToPairCorner(int triangle, int k) {
    // With "Face #" at 5, triangle 1 and k = 3 mean corner 3 of face 6.
    SetEditPivot(CornerPosition(store(), currentPart(), UnfoldFace() + triangle, k));
    RedrawView();
}

void UnfoldWindow::PivotToPairCentre(int triangle) {
    SetEditPivot(FaceCentre(store(), currentPart(), UnfoldFace() + triangle));
    RedrawView();
}

void UnfoldWindow::PivotToPairMiddle() {
    SetEditPivot(PairCentre(store(), currentPart(), UnfoldFace()));
    RedrawView();
}

void UnfoldWindow::MoveToOrigin() {
    const int part = currentPart();
    const Point3 corner = CornerPosition(store(), part, UnfoldFace(), 1);
    const PivotTexts pivot = EditPivotTexts();
    // The shift is pivot minus corner: a pivot x of 10 and a corner x of 4 move the selected
    // records by +6. They all get the same shift, so their shape is kept, and z is left alone.
    const double dx = Val(pivot[0]) - corner.X;
    const double dy = Val(pivot[1]) - corner.Y;
    try {
        ShiftSelectedRecords(store(), part, dx, dy);
    } catch (...) {
        // There is no record here of whether anything moved, so a failure always refreshes, unlike
        // in RunPointTurns.
        RefreshFaceCorners();
        RedrawView();
        throw;
    }
    RefreshFaceCorners();
    RedrawView();
}

// ---- Moves, turns and face on/off

double UnfoldWindow::SignedAmount(int button, bool leftAdds) const {
    const double amount = ParseNumberStrict(Text6->Text());
    // With an amount of 5 and leftAdds true, left gives 5 and right -5; with leftAdds false they
    // swap. Any button other than left counts as right, so callers must filter the middle button
    // first.
    return (button == LeftMouse) == leftAdds ? amount : -amount;
}

void UnfoldWindow::MoveSelection(Axis axis, int button) {
    if (button != LeftMouse && button != RightMouse) return;
    // "X" runs opposite to "Y" and "Z": its left button moves towards smaller x.
    const double amount = SignedAmount(button, axis != Axis::X);
    // Capturing by reference is sound because RunPointTurns runs the steps before it returns.
    RunPointTurns([&](PointTurns& turns) { turns.shift(axis, amount); });
}

void UnfoldWindow::TurnSelection(PivotPlane plane, int button) {
    if (button != LeftMouse && button != RightMouse) return;
    // The amount is in degrees: 90 with the right button becomes about -1.5708 radians.
    const double radians = SignedAmount(button, true) * DegToRad;
    RunPointTurns([&](PointTurns& turns) { turns.turn(plane, radians, PivotReading::Strict); });
}

void UnfoldWindow::SwitchShownFaces(int button) {
    if (button == LeftMouse || button == RightMouse) {
        const int part = currentPart();
        const int f = UnfoldFace();
        const bool on = button == LeftMouse;
        SetFacesOn(store(), part, f, f, on);
        // The same pair rule as in SelectUnfoldFace: with maxfaces 9, face 9 is switched alone.
        if (!SingleFaceMode() && f + 1 <= store().header(part).maxfaces)
            SetFacesOn(store(), part, f + 1, f + 1, on);
    }
    RedrawView();
}

void UnfoldWindow::SwitchFaceRange(int button) {
    if (button == LeftMouse || button == RightMouse)
        SetFacesOn(store(), currentPart(), HScroll2->Value(), HScroll1->Value(), button == LeftMouse);
    RedrawView();
}

}  // namespace vx
