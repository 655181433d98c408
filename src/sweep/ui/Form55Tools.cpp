// The extrude window's setting tools (the fill buttons and "Clear Settings") and its extrude
// variants: the regular-spaced copies, the profile-spaced layers and the run of profiles laid one
// per layer.
#include <algorithm>

#include "core/Numbers.h"
#include "edit/ui/Form5.h"
#include "model/Program.h"
#include "model/ui/FaceBuilders.h"
#include "model/ui/Refresh.h"
#include "sweep/Extrude.h"
#include "sweep/ui/Form55.h"
#include "sweep/ui/revolveprof.h"
#include "view/ui/Form51.h"
#include "view/ui/Redraw.h"
#include "view/ui/ViewState.h"

namespace vx {

namespace {

// The six fill buttons: the field each fills, the box of its amount, and whether it answers any
// mouse button going down on it (and not the keyboard) rather than a click.
struct FillButton {
    CommandButton* Form55::*button;
    double ProfilePoint::*field;
    TextBox* Form55::*amount;
    bool onPress;
};

const FillButton kFillButtons[] = {
    {&Form55::Command9, &ProfilePoint::AngleZ, &Form55::Text5, false},
    {&Form55::Command15, &ProfilePoint::AngleY, &Form55::Text5, false},
    {&Form55::Command20, &ProfilePoint::AngleX, &Form55::Text5, true},
    {&Form55::Command22, &ProfilePoint::MoveX, &Form55::Text55, true},
    {&Form55::Command34, &ProfilePoint::MoveY, &Form55::Text55, false},
    {&Form55::Command23, &ProfilePoint::MoveZ, &Form55::Text55, true},
};

}  // namespace

void Form55::wireSettingTools() {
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

void Form55::RegularFill(double ProfilePoint::*field, TextBox* amount) {
    FillSectionsRegularly(program().store, form<Form51>().CurrentProfile(), SectionCount(), field,
                          Val(amount->Text()));
    AutoExtrude();
}

void Form55::ClearSettings() {
    if (!ClearSectionSettings(program().store, form<Form51>().CurrentProfile())) return;
    // Its change step, when the slider moves, stores the spacing 0 and may extrude on its own.
    HScroll23->setValue(0);
    AutoExtrude();
}

void Form55::ExtrudeRegularSpacedX() { extrudeRegularSpaced(SpacedAxis::X); }
void Form55::ExtrudeRegularSpacedY() { extrudeRegularSpaced(SpacedAxis::Y); }
void Form55::ExtrudeRegularSpacedZ() { extrudeRegularSpaced(SpacedAxis::Z); }

void Form55::extrudeRegularSpaced(SpacedAxis axis) {
    Form51& vo = form<Form51>();
    Form5& pe = form<Form5>();
    revolveprof& rp = form<revolveprof>();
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
    form<Form51>().LeaveProfileView();  // a part laid in the profile drawing mode is shown in 3D
    RedrawView();
    SyncFaceEditSliders();
}

void Form55::ProfileSpacedExtrude() {
    ModelStore& store = program().store;
    Form51& vo = form<Form51>();
    Form5& pe = form<Form5>();
    revolveprof& rp = form<revolveprof>();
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
        revolveprof::AutoRevolveHold hold(rp);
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
    form<Form51>().LeaveProfileView();  // a part laid in the profile drawing mode is shown in 3D
    RedrawView();
    SyncFaceEditSliders();
    RefreshFaceCorners();
    RedrawView();
}

void Form55::ProfilesToPartLayers() {
    ModelStore& store = program().store;
    Form51& vo = form<Form51>();
    Form5& pe = form<Form5>();
    revolveprof& rp = form<revolveprof>();
    const int part = vo.CurrentPart();
    const ProfileHeader& h = store.profileHeader(vo.CurrentProfile());
    const int first = h.FirstPoint, count = h.PointCount;
    if (first < 0 || count > MaxProfilePoint) return;

    // The run ends at the layer end set here; a value the revolve window's sliders cannot take
    // ends the procedure before anything changes.
    const int last = HScroll1->Value();
    {
        revolveprof::AutoRevolveHold hold(rp);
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
    form<Form51>().LeaveProfileView();  // a part laid in the profile drawing mode is shown in 3D
    RedrawView();
    SyncFaceEditSliders();
    if (Check4->checked()) {
        const FaceSpan faces = faceSpan(store, part);
        for (int f = std::max(faces.first, 1); f <= faces.last; ++f) store.face(part, f).OnFlag = 1;
    }
    RedrawView();
}

}  // namespace vx
