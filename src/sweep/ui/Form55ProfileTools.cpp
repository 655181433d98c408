// The extrude window's procedures that no control reaches and that work by the current profile:
// point selection and snapping, the section angles of the profile's path and the profile overlay.
#include "core/Errors.h"
#include "model/Program.h"
#include "model/ui/Refresh.h"
#include "sweep/ProfileOverlay.h"
#include "sweep/ProfileSnap.h"
#include "sweep/SectionAngles.h"
#include "sweep/ui/Form55.h"
#include "view/ui/Form36.h"
#include "view/ui/Form51.h"
#include "view/ui/Redraw.h"
#include "view/ui/ViewState.h"

namespace vx {

namespace {

// The window has no y half-width of its own: the y box is as wide as the x box.
SnapBox snapBox(const Form55& f) {
    const double hx = f.HScroll10->Value();
    return SnapBox{hx, hx, static_cast<double>(f.HScroll14->Value())};
}

void selectByProfile(const Form55& f, ProfileSide side, int b) {
    const Form51& vo = form<Form51>();
    SelectPointsByProfile(program().store, vo.CurrentPart(), vo.CurrentProfile(), side, b,
                          f.HScroll9->Value());
    RefreshFaceCorners();
    RedrawView();
}

}  // namespace

void Form55::SelectPointsByProfileX(int b) { selectByProfile(*this, ProfileSide::X, b); }
void Form55::SelectPointsByProfileY(int b) { selectByProfile(*this, ProfileSide::Y, b); }
void Form55::SelectPointsByProfileZ(int b) { selectByProfile(*this, ProfileSide::Z, b); }

void Form55::SnapSelectedPointsToProfile() {
    const Form51& vo = form<Form51>();
    vx::SnapSelectedPointsToProfile(program().store, vo.CurrentPart(), vo.CurrentProfile(), snapBox(*this));
    RefreshFaceCorners();
    RedrawView();
}

void Form55::SnapPointsToPart() {
    // A source that is no part slot ends the procedure before anything changes.
    const int source = HScroll15->Value();
    if (!ModelStore::validSlot(source)) return;
    Form51& vo = form<Form51>();
    if (!vo.Check9->checked()) vo.Check9->setValue(1);
    vx::SnapPointsToPart(program().store, vo.CurrentPart(), source, snapBox(*this));
    RefreshFaceCorners();
    RedrawView();
}

void Form55::CalcSectionAngles() { vx::CalcSectionAngles(program().store, form<Form51>().CurrentProfile()); }

void Form55::DrawProfileOverlay() {
    DrawList list;
    const ProfileOverlayResult r = vx::DrawProfileOverlay(program().store, ReadViewParams(), list);
    // A list painted also sets the picture's pen: in the modes that draw nothing nothing is painted.
    if (r.drawn) form<Form36>().PaintDrawList(list);
    if (r.cutShort) failRange("profile point");
}

}  // namespace vx
