// The extrude window's hidden frames: flattening the current part onto a plane through the edit
// pivot with a dotted preview, the turns by the current profile's section angles, the additive
// translations by the effects profile and the progressive turns.
#include <functional>
#include <utility>

#include "core/Errors.h"
#include "core/Numbers.h"
#include "edit/ui/PreciseEditWindow.h"
#include "model/Program.h"
#include "model/ui/Refresh.h"
#include "sweep/FlattenPlane.h"
#include "sweep/PointGroupWalks.h"
#include "sweep/ui/ExtrudeWindow.h"
#include "sweep/ui/RevolveWindow.h"
#include "view/ui/Redraw.h"
#include "view/ui/ViewOptionsWindow.h"
#include "view/ui/ViewState.h"
#include "view/ui/ViewWindow.h"

namespace vx {

namespace {

PlaneTexts planeTexts(const ExtrudeWindow& f) {
    PlaneTexts t;
    const TextBox* rise[3] = {f.Text6, f.Text9, f.Text11};
    const TextBox* run[3] = {f.Text7, f.Text10, f.Text12};
    for (int row = 0; row < 3; ++row) {
        t.rise[row] = rise[row]->Text();
        t.run[row] = run[row]->Text();
    }
    const PreciseEditWindow& pe = form<PreciseEditWindow>();
    t.pivot[0] = pe.Text5->Text();
    t.pivot[1] = pe.Text9->Text();
    t.pivot[2] = pe.Text3->Text();
    return t;
}

void flatten(const ExtrudeWindow& f, FlattenCommand command, int button) {
    FlattenByPlane(program().store, form<ViewOptionsWindow>().CurrentPart(), command, planeTexts(f), button);
    RefreshFaceCorners();
    RedrawView();
}

// The groups of the translations and the progressive turns: the revolve window's layer range
// texts, leniently as 16-bit numbers, and "Mult Zb" as the last position of a group.
GroupWalk groupWalk(const ExtrudeWindow& f) {
    const RevolveWindow& rp = form<RevolveWindow>();
    GroupWalk w;
    w.layerStart = CInt(Val(rp.Text33->Text()));
    w.layerEnd = CInt(Val(rp.Text34->Text()));
    w.pointEnd = f.HScroll1->Value();
    return w;
}

// After a walk: the profile view gives way to "View 3D", the corners follow the points, redraw.
void closeWalk() {
    form<ViewOptionsWindow>().LeaveProfileView();
    RefreshFaceCorners();
    RedrawView();
}

void translate(const ExtrudeWindow& f, Axis axis, int button) {
    const ViewOptionsWindow& vo = form<ViewOptionsWindow>();
    AdditiveTranslation t;
    t.part = vo.CurrentPart();
    t.currentProfile = vo.CurrentProfile();
    t.effectsProfile = f.EffectsProfile();
    t.walk = groupWalk(f);
    t.axis = axis;
    t.button = button;
    AdditiveTranslate(program().store, t);
    closeWalk();
}

void progressive(const ExtrudeWindow& f, Rotation rotation, int button) {
    const PreciseEditWindow& pe = form<PreciseEditWindow>();
    ProgressiveTurn t;
    t.part = form<ViewOptionsWindow>().CurrentPart();
    t.walk = groupWalk(f);
    t.rotation = rotation;
    t.stepDegrees = Val(f.Text4->Text());
    t.button = button;
    t.pivot[0] = pe.Text5->Text();
    t.pivot[1] = pe.Text9->Text();
    t.pivot[2] = pe.Text3->Text();
    ProgressiveTurnGroups(program().store, t);
    closeWalk();
}

void onPress(CommandButton* b, std::function<void(int)> command) {
    b->onMouseDown = [command = std::move(command)](int button, int, double, double) { command(button); };
}

}  // namespace

void ExtrudeWindow::connectPointCommands() {
    onPress(Command10, [this](int b) { PlaneSineZ(b); });
    onPress(Command12, [this](int b) { FlattenByPlaneX(b); });
    onPress(Command14, [this](int b) { FlattenByPlaneY(b); });
    Command16->onClick = [this] { PreviewFlattenPlane(); };
    Command18->onClick = [this] { TurnRotateBySectionAngles(); };
    onPress(Command3, [this](int b) { AdditiveTranslateX(b); });
    onPress(Command4, [this](int b) { AdditiveTranslateY(b); });
    onPress(Command5, [this](int b) { AdditiveTranslateZ(b); });
    onPress(Command7, [this](int b) { ProgressiveSpinPoints(b); });
    onPress(Command6, [this](int b) { ProgressiveTurnPoints(b); });
    onPress(Command8, [this](int b) { ProgressiveRotatePoints(b); });
}

void ExtrudeWindow::PlaneSineZ(int button) { flatten(*this, FlattenCommand::SineZ, button); }
void ExtrudeWindow::FlattenByPlaneX(int button) { flatten(*this, FlattenCommand::X, button); }
void ExtrudeWindow::FlattenByPlaneY(int button) { flatten(*this, FlattenCommand::Y, button); }

void ExtrudeWindow::PreviewFlattenPlane() {
    RedrawView();
    DrawList list;
    try {
        FlattenPlanePreview(planeTexts(*this), ReadViewParams(), list);
    } catch (const CommandError&) {
        // A pivot text that is not a number ends the preview after the pen was set.
        if (list.colour() == FlattenPreviewColour) form<ViewWindow>().PaintDrawList(list);
        throw;
    }
    form<ViewWindow>().PaintDrawList(list);
}

void ExtrudeWindow::TurnRotateBySectionAngles() {
    const int groupStart = HScroll1->Value();
    // The spin angles are filled first, with whatever extrude "Auto Extrude" runs after them.
    Command9->press();
    const ViewOptionsWindow& vo = form<ViewOptionsWindow>();
    const PreciseEditWindow& pe = form<PreciseEditWindow>();
    SectionAngleTurn t;
    t.part = vo.CurrentPart();
    t.profile = vo.CurrentProfile();
    t.groupStart = groupStart;
    t.sections = form<RevolveWindow>().RevolveSections();
    t.pointRangeStart = pe.PointRangeStart();
    t.pivot[0] = pe.Text5->Text();
    t.pivot[1] = pe.Text9->Text();
    t.pivot[2] = pe.Text3->Text();
    if (!TurnBySectionAngles(program().store, t)) return;
    RefreshFaceCorners();
    RedrawView();
}

void ExtrudeWindow::AdditiveTranslateX(int button) { translate(*this, Axis::X, button); }
void ExtrudeWindow::AdditiveTranslateY(int button) { translate(*this, Axis::Y, button); }
void ExtrudeWindow::AdditiveTranslateZ(int button) { translate(*this, Axis::Z, button); }

void ExtrudeWindow::ProgressiveSpinPoints(int button) { progressive(*this, Rotation::Spin, button); }
void ExtrudeWindow::ProgressiveTurnPoints(int button) { progressive(*this, Rotation::Turn, button); }
void ExtrudeWindow::ProgressiveRotatePoints(int button) { progressive(*this, Rotation::Rotate, button); }

}  // namespace vx
