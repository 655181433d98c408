/*
 * Collects settings spread over several windows' controls into plain parameter structs, so that a
 * renderer works from one set of values taken at the moment of the call. Two functions turn groups
 * of option buttons into enum values; the other two fill the wireframe and the shaded parameters
 * and share one helper for pivot and selection. Nothing is cached here: each call reads the
 * controls again, so a change shows at the next redraw.
 */
#include "view/ui/ViewState.h"

#include "core/Numbers.h"
#include "edit/ui/PreciseEditWindow.h"
#include "faces/ui/FaceInfoWindow.h"
#include "model/Program.h"
#include "profile/ui/EditProfileWindow.h"
#include "view/ui/ViewOptionsWindow.h"
#include "view/ui/ViewWindow.h"

namespace vx {

// The options are tested in a fixed order and the first one that is set wins. With none set the
// answer is Shaded, the same as for Option11.
ViewMode CurrentViewMode() {
    ViewOptionsWindow& o = form<ViewOptionsWindow>();
    if (o.Option11->Value()) return ViewMode::Shaded;
    if (o.Option1->Value()) return ViewMode::Profile;
    if (o.Option4->Value()) return ViewMode::Pseudo3D;
    if (o.Option5->Value()) return ViewMode::Top;
    if (o.Option3->Value()) return ViewMode::Tesselated;
    if (o.Option2->Value()) return ViewMode::Front;
    if (o.Option6->Value()) return ViewMode::Side;
    if (o.Option16->Value()) return ViewMode::TriView;
    return ViewMode::Shaded;
}

// Option7 is the last one tested; when none of the four is set the plane is Shaded.
ProfileViewPlane ReadProfileViewPlane() {
    EditProfileWindow& f = form<EditProfileWindow>();
    if (f.Option4->Value()) return ProfileViewPlane::Front;
    if (f.Option5->Value()) return ProfileViewPlane::Top;
    if (f.Option6->Value()) return ProfileViewPlane::Side;
    if (f.Option7->Value()) return ProfileViewPlane::ThreeD;
    return ProfileViewPlane::Shaded;
}

namespace {
// The edit pivot texts of Precise Edit and the selected face and point of Face Info/Edit.
template <class Params>
void readPivotAndSelection(Params& p) {
    // Both parameter structs use the same field names, which is what lets one template fill
    // either; a renamed field must be renamed in both.
    PreciseEditWindow& pe = form<PreciseEditWindow>();
    // The pivot is passed on as the text in the boxes; no conversion to numbers happens here.
    p.EditPivotX = pe.Text5->Text();
    p.EditPivotY = pe.Text9->Text();
    p.EditPivotZ = pe.Text3->Text();
    FaceInfoWindow& fe = form<FaceInfoWindow>();
    p.SelectedFace = fe.VScroll2->Value();
    p.SelectedVertex = fe.VScroll1->Value();
}
}  // namespace

ViewParams ReadViewParams() {
    ViewParams p;
    ViewOptionsWindow& o = form<ViewOptionsWindow>();
    // Stored first, because the choice of the profile plane further down depends on it.
    p.viewMode = CurrentViewMode();
    p.CurrentPart = o.HScroll4->Value();
    p.CurrentProfile = o.HScroll3->Value();
    p.FaceRangeStart = o.HScroll7->Value();
    p.FaceRangeEnd = o.HScroll5->Value();
    p.GridSpacing = o.HScroll8->Value();
    p.TriViewSeparation = o.HScroll9->Value();
    p.ShowGrid = o.Check1->checked();
    p.ShowOrigin = o.Check30->checked();
    p.ShowUnselected = o.Check7->checked();
    p.ShowSelectedFace = o.Check3->checked();
    p.ShowPtsUnselParts = o.Check9->checked();
    p.ShowPointsInCurrentObj = o.Check10->checked();
    p.ShowProfile = o.Check14->checked();
    p.ShowAllProfiles = o.Check16->checked();
    p.ShowPartsInProfileView = o.Check12->checked();

    PreciseEditWindow& pe = form<PreciseEditWindow>();
    p.PointRangeStart = pe.HScroll20->Value();
    p.PointRangeEnd = pe.HScroll25->Value();
    readPivotAndSelection(p);

    // The profile view's plane: the Edit Profile window's "Profile Views" options. Read only in the profile
    // view, the one mode that draws by it; reading creates the window, unshown.
    if (p.viewMode == ViewMode::Profile) p.profileViewPlane = ReadProfileViewPlane();

    ViewWindow& v = form<ViewWindow>();
    p.ViewPanX = v.HScroll1->Value();
    p.ViewPanY = v.VScroll1->Value();
    p.ScaleWidth = v.Picture1->ScaleWidth();
    // The height keeps its sign: the view window sets its picture up with a negative height, so
    // that y grows upward.
    p.ScaleHeight = v.Picture1->ScaleHeight();
    return p;
}

ShadedParams ReadShadedParams() {
    ShadedParams p;
    // Angles and offset have no control behind them; the view window's buttons and drags change
    // them directly in the program state.
    const ShadedViewState& s = program().shaded;
    for (int i = 0; i < 3; ++i) {
        p.ShadedViewAngles[i] = s.angles[i];
        p.ShadedViewOffset[i] = s.offset[i];
    }
    ViewOptionsWindow& o = form<ViewOptionsWindow>();
    // The zoom is kept as the text of a label: ViewWindow::ZoomView writes the caption and Val
    // turns it back into a number.
    p.ShadedZoom = Val(o.Label33->Caption());
    p.GlViewportSize = o.HScroll1->Value();
    p.GridSpacing = o.HScroll8->Value();
    p.CurrentPart = o.HScroll4->Value();
    p.CurrentProfile = o.HScroll3->Value();
    p.ShowGrid = o.Check1->checked();
    p.ShowOrigin = o.Check30->checked();
    p.ShowUnselected = o.Check7->checked();
    p.ShowSelectedFace = o.Check3->checked();
    p.LinesSelPart = o.Check21->checked();
    p.LinesUnsel = o.Check13->checked();
    p.ShowAllProfiles = o.Check16->checked();
    p.ShowProfile = o.Check14->checked();
    p.ShowPointsInCurrentObj = o.Check10->checked();
    p.ShowPtsUnselParts = o.Check9->checked();

    readPivotAndSelection(p);
    return p;
}

}  // namespace vx
