/*
 * Runs the whole-part, flag, erase, copy-buffer and face-rebuild commands on the part that is
 * current when a command starts. A command takes its ranges, pivot or target from the windows,
 * calls a model operation on the shared store, then brings selectors, cached face corners and the
 * view into line as far as that operation needs it. Pastes, profile imports and rebuilds go
 * through a helper that shows the too-large message and returns early when the model refuses.
 * Otherwise the selectors are set from the counts the operation left, so the model step has to
 * come first.
 */
#include "model/ui/PartCommands.h"

#include <algorithm>
#include <functional>

#include "controls/QtPlatform.h"
#include "core/Command.h"
#include "core/Numbers.h"
#include "core/ProgramFolder.h"
#include "edit/ui/EditGeometryWindow.h"
#include "edit/ui/PreciseEditWindow.h"
#include "effects/ui/SpecialEffectsWindow.h"
#include "exchange/FaceRoundTrips.h"
#include "faces/ui/UnfoldWindow.h"
#include "model/PartCopy.h"
#include "model/Program.h"
#include "model/ui/Refresh.h"
#include "view/ui/Redraw.h"
#include "view/ui/ViewOptionsWindow.h"
#include "view/ui/ViewWindow.h"

namespace vx {

namespace {

ModelStore& store() { return program().store; }
int currentPart() { return form<ViewOptionsWindow>().CurrentPart(); }

// The loaded picture of the view picture goes; the gray-level background keeps its picture.
void dropViewPicture() { form<ViewWindow>().setBackgroundPicture(QImage()); }

// After a paste: the face and point range ends follow the part's new counts.
void pasteRefresh(int part) {
    // Read after the copy, so these are the counts the pasted part now has. In each pair below the
    // maximum is set before the value: with 40 faces where there were 10, the end could not stand
    // at 40 while the limit was still 10.
    const PartHeader& h = store().header(part);
    ViewOptionsWindow& vo = form<ViewOptionsWindow>();
    vo.HScroll5->setMax(h.maxfaces);
    vo.HScroll5->setValue(vo.HScroll5->Max());
    EditGeometryWindow& eg = form<EditGeometryWindow>();
    eg.HScroll5->setMax(h.maxfaces);
    eg.HScroll4->setMax(h.maxfaces);
    eg.HScroll4->setValue(h.maxfaces);
    PreciseEditWindow& pe = form<PreciseEditWindow>();
    pe.HScroll25->setMax(h.maxpoints);
    pe.HScroll25->setValue(h.maxpoints);
    vo.Label3->setCaption(PartCountsText(store(), part));
    UnfoldWindow& uf = form<UnfoldWindow>();
    // The three Unfold selectors get a new limit but no new value here; the limit is taken from
    // the face-range end set above.
    for (ScrollBar* bar : {static_cast<ScrollBar*>(uf.HScroll1), static_cast<ScrollBar*>(uf.HScroll2),
                           static_cast<ScrollBar*>(uf.VScroll2)})
        bar->setMax(vo.HScroll5->Max());
    RefreshFaceCorners();
    RedrawView();
}

// The buffer is an ordinary part number in the same store, so a paste is a record copy from that
// number to the current part. Replace and Append differ just in the placement passed on. A refused
// copy leaves by the message, before any selector is touched.
void paste(CopyPlacement placement) {
    const int part = currentPart();
    const PartCopy copy{PartCopyBuffer, part, placement, true};
    if (!CopyPartRecords(store(), copy)) {
        platform().messages->show(PartTooLargeMessage());
        return;
    }
    // The points-per-layer selector shows the pasted value as far as its range admits it; the part
    // keeps the value itself.
    PreciseEditWindow& pe = form<PreciseEditWindow>();
    // The header holds the points per layer less one, so a stored 11 is shown as 12; if the
    // selector ended at 10 it would show 10. The LL suffix makes the addition 64-bit, so the
    // largest int cannot overflow.
    pe.HScroll5->setValue(pe.HScroll5->nearestInRange(store().header(part).PtsPerLayerMinus1 + 1LL));
    pasteRefresh(part);
}

// Takes profiles first to last into the current part. The Face Info/Edit sliders are synchronised
// on both paths, while the point range and the view are updated after a successful import alone.
void importProfiles(int first, int last) {
    const int part = currentPart();
    if (!ImportProfilePoints(store(), part, first, last)) {
        platform().messages->show(PartTooLargeMessage());
        SyncFaceEditSliders();
        return;
    }
    const int points = store().header(part).maxpoints;
    PreciseEditWindow& pe = form<PreciseEditWindow>();
    pe.HScroll25->setMax(points);
    pe.HScroll25->setValue(points);
    pe.HScroll20->setMax(points);
    // The range start goes to point 1. For a part without points the maximum is 0 and 1 lies
    // outside the range, hence the nearest admissible value.
    pe.HScroll20->setValue(pe.HScroll20->nearestInRange(1));
    RefreshFaceCorners();
    RedrawView();
    SyncFaceEditSliders();
}

// After a rebuild of the faces of `target` (the current part, or the part that becomes it).
void rebuildFaces(int target, const std::function<RoundTripOutcome()>& rebuild) {
    // The rebuild runs before any window is changed, so a refusal can return with the selectors
    // and the current part as they were.
    const RoundTripOutcome made = rebuild();
    if (!made.done) {
        platform().messages->show(PartTooLargeMessage());
        return;
    }
    ViewOptionsWindow& vo = form<ViewOptionsWindow>();
    // Makes the target the current part. This has to precede the calls below, because the slider
    // synchronisation and the corner refresh look up the current part themselves; done later, they
    // would work on the source of a copy to another part.
    vo.HScroll4->setValue(target);
    FollowRebuiltCounts(made.faces, made.points);
    SyncFaceEditSliders();
    RefreshFaceCorners();
    RedrawView();
    vo.LeaveProfileView();
}

// The rebuilds share this one file in the program folder, so each round trip must be finished with
// it before the next begins.
QString tempDxf() { return ProgramPath("temp.dxf"); }

// With inRange the faces between the View Options range start and end are changed, otherwise those
// of the whole part. Flags do not alter the counts, so a redraw is enough and no selector is
// reset.
void changeFaces(FlagChange change, bool inRange) {
    ViewOptionsWindow& vo = form<ViewOptionsWindow>();
    if (inRange)
        ChangeFaceFlags(store(), vo.CurrentPart(), change, vo.FaceRangeStart(), vo.FaceRangeEnd());
    else
        ChangeAllFaceFlags(store(), vo.CurrentPart(), change);
    RedrawView();
}

// The counterpart for points; its range comes from the Precise Edit sliders instead of View
// Options.
void changePoints(FlagChange change, bool inRange) {
    if (inRange) {
        const PointSpan range = PointRangeFromWindow();
        ChangePointFlags(store(), currentPart(), change, range.first, range.last);
    } else {
        ChangeAllPointFlags(store(), currentPart(), change);
    }
    RedrawView();
}

}  // namespace

Point3 EditPivotFromWindow() {
    const PreciseEditWindow& pe = form<PreciseEditWindow>();
    return Point3{pe.PivotX(), pe.PivotY(), pe.PivotZ()};
}

PointSpan PointRangeFromWindow() {
    const PreciseEditWindow& pe = form<PreciseEditWindow>();
    return PointSpan{pe.PointRangeStart(), pe.PointRangeEnd()};
}

void EraseAll() {
    EraseAllParts(store());
    dropViewPicture();
    RedrawView();
}

void EraseCurrentPart() {
    ErasePart(store(), currentPart());
    dropViewPicture();
    RedrawView();
}

// Unlike the two erase commands above, this one leaves the view picture in place.
void EraseAllButCurrent() {
    EraseAllPartsBut(store(), currentPart());
    RedrawView();
}

void EraseFaces() {
    EraseFaceCorners(store(), currentPart());
    RedrawView();
}

void AllFacesOn() { changeFaces(FlagChange::On, false); }
void AllFacesOff() { changeFaces(FlagChange::Off, false); }
void InvertFaces() { changeFaces(FlagChange::Invert, false); }
void FacesOnInRange() { changeFaces(FlagChange::On, true); }
void FacesOffInRange() { changeFaces(FlagChange::Off, true); }

void AllPointsOn() { changePoints(FlagChange::On, false); }
void AllPointsOff() { changePoints(FlagChange::Off, false); }
// Inverts within the Precise Edit point range, whereas InvertFaces covers the whole part.
void InvertPoints() { changePoints(FlagChange::Invert, true); }

void CenterPartOnPivot() {
    CenterPartOn(store(), currentPart(), EditPivotFromWindow());
    RefreshFaceCorners();
    RedrawView();
}

// Works in two stages: the switched-off faces are collapsed first, then the weld button is
// pressed, whose corner join drops faces with two equal corners and renumbers the rest. The
// collapse must come first, since the join recognises a face to drop by its corners and not by its
// flag.
void DeleteOffFaces() {
    CollapseOffFaces(store(), currentPart());
    SpecialEffectsWindow& se = form<SpecialEffectsWindow>();
    // Set before the press so that the button's handler finds it; the former value is not put back
    // here.
    se.HScroll3->setValue(2);
    // The weld ends silently on its own failures; the redraw follows in every case.
    silently([&se] { se.Command10->press(); });
    RedrawView();
}

void EstimatePartArea() {
    form<ViewOptionsWindow>().Label19->setCaption(EstimateArea(store(), currentPart()).text);
}

// A single profile is passed as a range whose two ends are equal, so it shares the path of the
// full import.
void ImportCurrentProfilePoints() {
    const int profile = form<ViewOptionsWindow>().CurrentProfile();
    importProfiles(profile, profile);
}

void ImportAllProfilePoints() { importProfiles(0, MaxProfileNumber); }

// The reverse of a paste: the current part is the source and is merely read, so no selector or
// view is refreshed. Replace means that the buffer does not collect successive copies.
void CopyPartToBuffer() {
    CopyPartRecords(store(), PartCopy{currentPart(), PartCopyBuffer, CopyPlacement::Replace, true});
}

void PastePartFromBuffer() { paste(CopyPlacement::Replace); }

void PasteIntoPart() { paste(CopyPlacement::Append); }

// Source and target are the same number, so the part is rebuilt in place and stays current.
void DisjoinFaces() {
    const int part = currentPart();
    rebuildFaces(part, [part] { return DisjoinPartFaces(store(), part, part, tempDxf()); });
}

void ExplodeFacesViaDxf() { DisjoinFaces(); }

void SubdivideFaces() {
    const int part = currentPart();
    // Taken before the rebuild and captured by value. The selector updates that follow can make
    // the face display rewrite the pivot boxes, which then no longer affects where the part is
    // placed.
    const Point3 pivot = EditPivotFromWindow();
    rebuildFaces(part, [part, pivot] { return SubdividePartFaces(store(), part, pivot, tempDxf()); });
}

void CopyDisjointFaces() {
    // Both numbers are fixed before the rebuild, because afterwards the target becomes the current
    // part and the source could no longer be read from the window.
    const int source = currentPart();
    const int target = form<SpecialEffectsWindow>().HScroll31->Value();
    rebuildFaces(target, [source, target] { return DisjoinPartFaces(store(), source, target, tempDxf()); });
}

}  // namespace vx
