// The extrude window's procedures that no control reaches and that work by the current profile:
// point selection and snapping, the section angles of the profile's path and the profile overlay.
#include "core/Errors.h"
#include "model/Program.h"
#include "model/ui/Refresh.h"
#include "sweep/ProfileOverlay.h"
#include "sweep/ProfileSnap.h"
#include "sweep/SectionAngles.h"
#include "sweep/ui/ExtrudeWindow.h"
#include "view/ui/Redraw.h"
#include "view/ui/ViewOptionsWindow.h"
#include "view/ui/ViewState.h"
#include "view/ui/ViewWindow.h"

namespace vx {

namespace {

// The window has no y half-width of its own: the y box is as wide as the x box.
SnapBox snapBox(const ExtrudeWindow& f) {
    const double hx = f.HScroll10->Value();
    return SnapBox{hx, hx, static_cast<double>(f.HScroll14->Value())};
}

void selectByProfile(const ExtrudeWindow& f, ProfileSide side, int b) {
    const ViewOptionsWindow& vo = form<ViewOptionsWindow>();
    SelectPointsByProfile(program().store, vo.CurrentPart(), vo.CurrentProfile(), side, b,
                          f.HScroll9->Value());
    RefreshFaceCorners();
    RedrawView();
}

}  // namespace

void ExtrudeWindow::SelectPointsByProfileX(int b) { selectByProfile(*this, ProfileSide::X, b); }
void ExtrudeWindow::SelectPointsByProfileY(int b) { selectByProfile(*this, ProfileSide::Y, b); }
void ExtrudeWindow::SelectPointsByProfileZ(int b) { selectByProfile(*this, ProfileSide::Z, b); }

void ExtrudeWindow::SnapSelectedPointsToProfile() {
    const ViewOptionsWindow& vo = form<ViewOptionsWindow>();
    vx::SnapSelectedPointsToProfile(program().store, vo.CurrentPart(), vo.CurrentProfile(), snapBox(*this));
    RefreshFaceCorners();
    RedrawView();
}

void ExtrudeWindow::SnapPointsToPart() {
    // A source that is no part slot ends the procedure before anything changes.
    const int source = HScroll15->Value();
    if (!ModelStore::validSlot(source)) return;
    ViewOptionsWindow& vo = form<ViewOptionsWindow>();
    if (!vo.Check9->checked()) vo.Check9->setValue(1);
    vx::SnapPointsToPart(program().store, vo.CurrentPart(), source, snapBox(*this));
    RefreshFaceCorners();
    RedrawView();
}

void ExtrudeWindow::CalcSectionAngles() {
    vx::CalcSectionAngles(program().store, form<ViewOptionsWindow>().CurrentProfile());
}

void ExtrudeWindow::DrawProfileOverlay() {
    DrawList list;
    const ProfileOverlayResult r = vx::DrawProfileOverlay(program().store, ReadViewParams(), list);
    // A list painted also sets the picture's pen: in the modes that draw nothing nothing is painted.
    if (r.drawn) form<ViewWindow>().PaintDrawList(list);
    if (r.cutShort) failRange("profile point");
}

}  // namespace vx
