#include "files/ui/PartLibraryCommands.h"

#include <optional>
#include <vector>

#include "controls/Form.h"
#include "controls/QtPlatform.h"
#include "files/ObjPartFile.h"
#include "files/PartLibrary.h"
#include "files/TxtPartFile.h"
#include "files/ui/PartMerges.h"
#include "model/Program.h"
#include "model/ui/PartCommands.h"
#include "model/ui/Refresh.h"
#include "model/ui/SelectorCascade.h"
#include "view/ui/Redraw.h"
#include "view/ui/ViewOptionsWindow.h"

namespace vx {

namespace {

using S = Selector;
using T = SelectorSetting;
using V = CascadeValue;

ModelStore& store() { return program().store; }
MessageService& messages() { return *platform().messages; }

// Face Info/Edit at point 1 and face 1 of the loaded part, its boxes showing the counts.
const std::vector<SelectorStep>& ObjPartFaceInfoCascade() {
    static const std::vector<SelectorStep> steps = {
        {S::SelectedVertex, T::Max, V::Points},  {S::SelectedVertex, T::Value, V::One},
        {S::SelectedVertex, T::ShowMax, V::One}, {S::SelectedFace, T::Max, V::Faces},
        {S::SelectedFace, T::Value, V::One},     {S::SelectedFace, T::ShowMax, V::One},
    };
    return steps;
}

// The face-range limits after a TXT part load, from the slot loaded.
const std::vector<SelectorStep>& TxtPartSlotCascade() {
    static const std::vector<SelectorStep> steps = {
        {S::FaceRangeStart, T::Max, V::Faces},
        {S::FaceRangeEnd, T::Max, V::Faces},
        {S::FaceRangeEnd, T::Value, V::FaceRangeEndMax},
    };
    return steps;
}

// The other selectors after a TXT part load, from the current part.
const std::vector<SelectorStep>& TxtPartCurrentCascade() {
    static const std::vector<SelectorStep> steps = {
        {S::SelectedVertex, T::Max, V::Points},
        {S::SelectedVertex, T::Value, V::Zero},
        {S::SelectedVertex, T::ShowMax, V::Zero},
        {S::SelectedFace, T::Max, V::Faces},
        {S::SelectedFace, T::Value, V::One},
        {S::SelectedFace, T::ShowMax, V::One},
        {S::EditFaceRangeStart, T::Max, V::FaceRangeEndMax},
        {S::EditFaceRangeEnd, T::Max, V::FaceRangeEndMax},
        {S::EditFaceRangeEnd, T::Value, V::FaceRangeEndMax},
        {S::PointRangeEnd, T::Max, V::Points},
        {S::PointRangeEnd, T::Value, V::Points},
    };
    return steps;
}

CascadeCounts countsOf(int part) {
    const PartHeader& h = store().header(part);
    return CascadeCounts{h.maxfaces, h.maxpoints};
}

// Loads the part file at `path` into the current part and brings everything up to date.
void getObjPartFrom(const std::string& path, const std::string& name, double scale,
                    FaceRangeRestore restore) {
    ViewOptionsWindow& vo = form<ViewOptionsWindow>();
    const int p = vo.CurrentPart();
    ObjPartImportSettings settings;
    settings.scale = scale;
    settings.pivot = EditPivotFromWindow();
    const std::optional<StagedObjPart> staged = LoadObjPart(store(), p, path, name, settings, messages());
    if (!staged) return;

    CommitObjPartGeometry(store(), p, *staged);
    const CascadeCounts read{static_cast<int>(staged->corners.size()),
                             static_cast<int>(staged->points.size())};
    // The face display the selectors run puts the pivot on a corner of the new part; the part is
    // placed on the pivot the user typed.
    ApplyCascadeKeepingPivot(ImportRangeSteps(), read);
    vo.LeaveProfileView();
    CommitPartCounts(store(), p, read.points, read.faces);
    SetLoadedFaceState(store(), p, vo.FaceRangeStart(), vo.FaceRangeEnd());
    ApplyCascadeKeepingPivot(ObjPartFaceInfoCascade(), countsOf(p));
    CenterCurrentLoadedPart();
    if (restore == FaceRangeRestore::AtEnd) vo.HScroll5->setValue(store().header(p).maxfaces);
}

}  // namespace

void GetObjPart(const std::string& path, const std::string& name, double scale, FaceRangeRestore restore) {
    if (CheckPathBox(path, PathUse::Read, messages()) != FileOutcome::Done) return;
    getObjPartFrom(path, name, scale, restore);
}

void LoadPresetPart(const std::string& name) {
    const std::optional<std::string> path = PresetPartPath(name);
    if (!path) {
        messages().show(ReadFailureMessage(name, NotAFileNameReason));
        return;
    }
    getObjPartFrom(*path, name, 100, FaceRangeRestore::AtEnd);
}

void SaveTxtPart(const std::string& path, int part) {
    SaveTxtPartFile(store(), part, path, messages());
    RedrawView();
}

void LoadTxtPart(const std::string& path, int part, TxtLoadFinish finish) {
    const TxtPointFlags flags =
        finish == TxtLoadFinish::Full ? TxtPointFlags::SelectionAndOnFlag : TxtPointFlags::SelectionOnly;
    if (LoadTxtPartFile(store(), part, path, flags, messages()) != FileOutcome::Done) return;

    ViewOptionsWindow& vo = form<ViewOptionsWindow>();
    // The pivot the user typed outlasts the face display the selectors run.
    ApplyCascadeKeepingPivot(TxtPartSlotCascade(), countsOf(part));
    const int cp = vo.CurrentPart();
    ApplyCascadeKeepingPivot(TxtPartCurrentCascade(), countsOf(cp));
    vo.Label3->setCaption(PartCountsText(store(), cp));
    if (finish == TxtLoadFinish::Full) RefreshFaceCorners();
    RedrawView();
}

}  // namespace vx
