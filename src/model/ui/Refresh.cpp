/*
 * Brings the selectors and the counts text of several windows to the face and point counts of the
 * current part. Part replacement is described as a table of steps and handed to the selector
 * cascade, while rebuilt faces and the Face Info/Edit sliders are set directly. In both forms a
 * selector's maximum is set before its value, because setting a value runs its change handler at
 * once and that handler should meet the new range.
 */
#include "model/ui/Refresh.h"

#include <algorithm>
#include <string>

#include "core/Command.h"
#include "edit/ui/EditGeometryWindow.h"
#include "edit/ui/PreciseEditWindow.h"
#include "faces/ui/FaceInfoWindow.h"
#include "model/Program.h"
#include "view/ui/ViewOptionsWindow.h"

namespace vx {

void RefreshFaceCorners() {
    RefreshFaceCornersOf(program().store, form<ViewOptionsWindow>().CurrentPart());
    ShowPartCounts();
}

void ShowPartCounts() {
    ViewOptionsWindow& vo = form<ViewOptionsWindow>();
    vo.Label3->setCaption(PartCountsText(program().store, vo.CurrentPart()));
}

// Builds the table without touching a window. FaceRangeEndMax is looked up when its step runs, so
// the Edit Geometry steps must stay behind the one that sets the face-range end's maximum; moved
// ahead, they would copy the limit of the previous part. With RaisedToOne a part of 0 points gives
// the vertex selector a maximum of 1, so that a selectedVertex of One still fits.
std::vector<SelectorStep> PartCounterSteps(CascadeValue selectedVertex, EmptyPointMax emptyMax) {
    using S = Selector;
    using T = SelectorSetting;
    using V = CascadeValue;
    return {
        {S::FaceRangeStart, T::Max, V::Faces},
        {S::FaceRangeEnd, T::Max, V::Faces},
        {S::FaceRangeEnd, T::Value, V::Faces},
        {S::SelectedVertex, T::Max, emptyMax == EmptyPointMax::RaisedToOne ? V::PointsAtLeastOne : V::Points},
        {S::SelectedVertex, T::Value, selectedVertex},
        {S::SelectedVertex, T::ShowMax},
        {S::SelectedFace, T::Max, V::Faces},
        {S::SelectedFace, T::Value, V::One},
        {S::SelectedFace, T::ShowMax},
        {S::EditFaceRangeStart, T::Max, V::FaceRangeEndMax},
        {S::EditFaceRangeEnd, T::Max, V::FaceRangeEndMax},
        {S::EditFaceRangeEnd, T::Value, V::FaceRangeEndMax},
        {S::PointRangeEnd, T::Max, V::Points},
        {S::PointRangeEnd, T::Value, V::Points},
        SelectorStep::run(ShowPartCounts),
    };
}

void RefreshPartCounters(CascadeValue selectedVertex, EmptyPointMax emptyMax) {
    const PartHeader& h = program().store.header(form<ViewOptionsWindow>().CurrentPart());
    // The counts are copied into the cascade before its first step, so every step works from the
    // same two numbers whatever the handlers do.
    ApplySelectorCascade(PartCounterSteps(selectedVertex, emptyMax), CascadeCounts{h.maxfaces, h.maxpoints});
}

void SyncFaceEditSliders() {
    // A failure inside ends the block quietly, leaving the remaining sliders and boxes as they
    // stood; callers carry on. The point slider comes first, then the face slider, each followed
    // by its box with the maximum. In a part without points the maximum is 0, so the slider takes
    // the nearest value to 1 instead of 1 itself.
    silently([] {
        const int p = form<ViewOptionsWindow>().CurrentPart();
        const PartHeader& h = program().store.header(p);
        FaceInfoWindow& fe = form<FaceInfoWindow>();
        fe.VScroll1->setMax(h.maxpoints);
        fe.VScroll1->setValue(fe.VScroll1->nearestInRange(1));
        fe.Text9->setText(std::to_string(fe.VScroll1->Max()));
        fe.VScroll2->setMax(h.maxfaces);
        fe.VScroll2->setValue(fe.VScroll2->nearestInRange(1));
        fe.Text10->setText(std::to_string(fe.VScroll2->Max()));
    });
}

void FollowRebuiltCounts(int faces, int points) {
    ViewOptionsWindow& vo = form<ViewOptionsWindow>();
    vo.HScroll5->setMax(faces);
    vo.HScroll5->setValue(faces);
    // With 0 faces the end stands at 0 while the start's maximum is raised to 1, so that the value
    // 1 set next is within its range.
    vo.HScroll7->setMax(std::max(faces, 1));
    vo.HScroll7->setValue(1);
    PreciseEditWindow& pe = form<PreciseEditWindow>();
    pe.HScroll25->setMax(points);
    pe.HScroll25->setValue(points);
    pe.HScroll20->setMax(points);
    EditGeometryWindow& eg = form<EditGeometryWindow>();
    // These mirrors read the limit back from View Options and therefore follow its update. The
    // end's value comes last, when both limits are already in place for the handler that reselects
    // corners.
    eg.HScroll5->setMax(vo.HScroll5->Max());
    eg.HScroll4->setMax(vo.HScroll5->Max());
    eg.HScroll4->setValue(vo.HScroll5->Max());
}

}  // namespace vx
