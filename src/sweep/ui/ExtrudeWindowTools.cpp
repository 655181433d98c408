// The extrude window's setting tools (the fill buttons and "Clear Settings") and its extrude
// variants: the regular-spaced copies, the profile-spaced layers and the run of profiles laid one
// per layer.
#include <algorithm>

#include "core/Numbers.h"
#include "edit/ui/PreciseEditWindow.h"
#include "model/Program.h"
#include "model/ui/FaceBuilders.h"
#include "model/ui/Refresh.h"
#include "sweep/Extrude.h"
#include "sweep/ui/ExtrudeWindow.h"
#include "sweep/ui/RevolveWindow.h"
#include "view/ui/Redraw.h"
#include "view/ui/ViewOptionsWindow.h"
#include "view/ui/ViewState.h"

namespace vx {

namespace {

// The six fill buttons: the field each fills, the box of its amount, and whether it answers any
// mouse button going down on it (and not the keyboard) rather than a click.
struct FillButton {
    CommandButton* ExtrudeWindow::*button;
    double ProfilePoint::*field;
    TextBox* ExtrudeWindow::*amount;
    bool onPress;
};

const FillButton kFillButtons[] = {
    {&ExtrudeWindow::Command9, &ProfilePoint::AngleZ, &ExtrudeWindow::Text5, false},
    {&ExtrudeWindow::Command15, &ProfilePoint::AngleY, &ExtrudeWindow::Text5, false},
    {&ExtrudeWindow::Command20, &ProfilePoint::AngleX, &ExtrudeWindow::Text5, true},
    {&ExtrudeWindow::Command22, &ProfilePoint::MoveX, &ExtrudeWindow::Text55, true},
    {&ExtrudeWindow::Command34, &ProfilePoint::MoveY, &ExtrudeWindow::Text55, false},
    {&ExtrudeWindow::Command23, &ProfilePoint::MoveZ, &ExtrudeWindow::Text55, true},
};

}  // namespace

void ExtrudeWindow::wireSettingTools() {
    for (const FillButton& f : kFillButtons) {
        CommandButton* b = this->*f.button;
        auto fill = [this, f] { RegularFill(f.field, this->*f.amount); };
        if (f.onPress)
            b->onMouseDown = [fill](int, int, double, double) { fill(); };
        else
            b->onClick = fill;
    }
    Command33->onClick = [this] { ClearSettings(); };
    Command2->onClick = [this] { ExtrudeRegularSpacedX(); };
    Command1->onClick = [this] { ExtrudeRegularSpacedY(); };
    Command11->onClick = [this] { ExtrudeRegularSpacedZ(); };
    Command17->onClick = [this] { ProfileSpacedExtrude(); };
}

void ExtrudeWindow::RegularFill(double ProfilePoint::*field, TextBox* amount) {
    FillSectionsRegularly(program().store, form<ViewOptionsWindow>().CurrentProfile(), SectionCount(), field,
                          Val(amount->Text()));
    AutoExtrude();
}

void ExtrudeWindow::ClearSettings() {
    if (!ClearSectionSettings(program().store, form<ViewOptionsWindow>().CurrentProfile())) return;
    // Its change step, when the slider moves, stores the spacing 0 and may extrude on its own.
    HScroll23->setValue(0);
    AutoExtrude();
}

void ExtrudeWindow::ExtrudeRegularSpacedX() { extrudeRegularSpaced(SpacedAxis::X); }
void ExtrudeWindow::ExtrudeRegularSpacedY() { extrudeRegularSpaced(SpacedAxis::Y); }
void ExtrudeWindow::ExtrudeRegularSpacedZ() { extrudeRegularSpaced(SpacedAxis::Z); }

void ExtrudeWindow::extrudeRegularSpaced(SpacedAxis axis) {
    ViewOptionsWindow& vo = form<ViewOptionsWindow>();
    PreciseEditWindow& pe = form<PreciseEditWindow>();
    RevolveWindow& rp = form<RevolveWindow>();
    RegularSpacedParams p;
    p.part = vo.CurrentPart();
    p.profile = vo.CurrentProfile();
    p.layerStart = CInt(Val(rp.Text33->Text()));
    p.layerEnd = CInt(Val(rp.Text34->Text()));
    p.pointEnd = HScroll1->Value();
    p.spacing = HScroll3->Value();
    p.halfWidth = HalfViewWidth(ReadViewParams().ScaleWidth);
    p.pivot = Point3{pe.PivotX(), pe.PivotY(), pe.PivotZ()};
    const SpacedLayout laid = ExtrudeRegularSpaced(program().store, axis, p);
    if (laid.refused) return;

    const int n = laid.points;
    pe.HScroll25->setMax(n);
    pe.HScroll25->setValue(n);
    pe.HScroll20->setMax(n);
    BuildExtrudedFaces(n, laid.rowWidth);
    RefreshFaceCorners();
    form<ViewOptionsWindow>().LeaveProfileView();  // a part laid in the profile drawing mode is shown in 3D
    RedrawView();
    SyncFaceEditSliders();
}

void ExtrudeWindow::ProfileSpacedExtrude() {
    ModelStore& store = program().store;
    ViewOptionsWindow& vo = form<ViewOptionsWindow>();
    PreciseEditWindow& pe = form<PreciseEditWindow>();
    RevolveWindow& rp = form<RevolveWindow>();
    const int c = vo.CurrentProfile();
    ProfileLayersParams p;
    p.part = vo.CurrentPart();
    p.profile = c;
    p.zProfile = HScroll21->Value();
    p.layers = HScroll22->Value();
    p.front = Option4->Value();
    // The points start does not change on the way; a layer count, a Z-spacing profile or a point
    // count beyond the grid refuses the command before anything changes.
    p.firstPoint = CInt(Val(rp.Text7->Text()));
    ProfileHeader& h = store.profileHeader(c);
    if (p.layers > MaxProfilePoint || p.zProfile > MaxProfileNumber || p.firstPoint < 0 ||
        h.PointCount > ExtrudeMaxPointCount)
        return;

    {
        // The layer grid for the faces; the revolve that "Auto Revolve" would run on the way is not
        // run, since these layers replace its points and need the limit set here.
        RevolveWindow::AutoRevolveHold hold(rp);
        if (h.PointCount == 0) h.PointCount = 1;
        rp.HScroll22->setValue(p.layers);
        if (h.PointCount < ExtrudeMinPointCount) h.PointCount = ExtrudeMinPointCount;
        rp.HScroll10->setValue(h.PointCount - 1);
    }
    p.lastPoint = CInt(Val(rp.Text6->Text()));
    const int n = LayProfileLayers(store, p);
    if (n < 0) return;

    pe.HScroll25->setMax(n);
    pe.HScroll25->setValue(pe.HScroll25->Max());
    pe.HScroll20->setMax(n);
    SyncFaceEditSliders();
    BuildLayeredFaces();
    form<ViewOptionsWindow>().LeaveProfileView();  // a part laid in the profile drawing mode is shown in 3D
    RedrawView();
    SyncFaceEditSliders();
    RefreshFaceCorners();
    RedrawView();
}

void ExtrudeWindow::ProfilesToPartLayers() {
    ModelStore& store = program().store;
    ViewOptionsWindow& vo = form<ViewOptionsWindow>();
    PreciseEditWindow& pe = form<PreciseEditWindow>();
    RevolveWindow& rp = form<RevolveWindow>();
    const int part = vo.CurrentPart();
    const ProfileHeader& h = store.profileHeader(vo.CurrentProfile());
    const int first = h.FirstPoint, count = h.PointCount;
    if (first < 0 || count > MaxProfilePoint) return;

    // The run ends at the layer end set here; a value the revolve window's sliders cannot take
    // ends the procedure before anything changes.
    const int last = HScroll1->Value();
    {
        RevolveWindow::AutoRevolveHold hold(rp);
        rp.HScroll3->setValue(last);
        rp.HScroll22->setValue(last);
        if (count >= 3) rp.HScroll10->setValue(count + 1);
    }
    const int n = LayProfileRun(store, part, first, count, last);
    if (n < 0) return;

    pe.HScroll25->setMax(n);
    pe.HScroll25->setValue(n);
    pe.HScroll20->setMax(std::max(n - 1, 0));
    SyncFaceEditSliders();
    BuildSectionFaces(n, count - first + 1);
    form<ViewOptionsWindow>().LeaveProfileView();  // a part laid in the profile drawing mode is shown in 3D
    RedrawView();
    SyncFaceEditSliders();
    if (Check4->checked()) {
        const FaceSpan faces = faceSpan(store, part);
        for (int f = std::max(faces.first, 1); f <= faces.last; ++f) store.face(part, f).OnFlag = 1;
    }
    RedrawView();
}

}  // namespace vx
