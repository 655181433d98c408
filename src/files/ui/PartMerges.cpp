#include "files/ui/PartMerges.h"

#include <optional>
#include <vector>

#include "controls/Form.h"
#include "files/ObjPartFile.h"
#include "model/Program.h"
#include "model/ui/PartCommands.h"
#include "model/ui/Refresh.h"
#include "model/ui/SelectorCascade.h"
#include "view/ui/Redraw.h"
#include "view/ui/ViewOptionsWindow.h"

namespace vx {

namespace {

ModelStore& store() { return program().store; }

// The range selectors after a merge: the face range end, then the point range.
const std::vector<SelectorStep>& MergeCascade() {
    using S = Selector;
    using T = SelectorSetting;
    using V = CascadeValue;
    static const std::vector<SelectorStep> steps = {
        {S::FaceRangeEnd, T::Max, V::Faces},     {S::FaceRangeEnd, T::Value, V::Faces},
        {S::PointRangeEnd, T::Max, V::Points},   {S::PointRangeStart, T::Max, V::Points},
        {S::PointRangeEnd, T::Value, V::Points},
    };
    return steps;
}

// The merge of `first` and `second` written to its merge file; nothing when it does not fit or the
// file cannot be written.
std::optional<MergedPart> prepareMerge(int first, int second, MergeFaces faces, const QString& suffix) {
    std::optional<MergedPart> merged = MergeParts(store(), first, second, faces);
    if (!merged || !WriteMergeFile(*merged, suffix)) return std::nullopt;
    return merged;
}

// Writes the merged part into the current part, the selectors follow its counts, a profile view
// gives way to the 3D view, and the part's counts are set.
void takeMerged(int part, const MergedPart& merged) {
    CommitMergedPart(store(), part, merged);
    const CascadeCounts counts{static_cast<int>(merged.faces.size()), static_cast<int>(merged.points.size())};
    ApplyCascadeKeepingPivot(MergeCascade(), counts);
    form<ViewOptionsWindow>().LeaveProfileView();
    CommitPartCounts(store(), part, counts.points, counts.faces);
}

}  // namespace

void CenterCurrentLoadedPart() {
    CenterLoadedPart(store(), form<ViewOptionsWindow>().CurrentPart(), EditPivotFromWindow());
    RefreshFaceCorners();
    RedrawView();
}

void CombineAllParts(bool eraseAll) {
    CombineAllPartsErasing(eraseAll ? std::function<void()>([] { EraseAllPartsBut(store(), -1); })
                                    : std::function<void()>());
}

void CombineAllPartsErasing(const std::function<void()>& erase) {
    const int part = form<ViewOptionsWindow>().CurrentPart();
    const std::optional<MergedPart> merged = prepareMerge(0, 1, MergeFaces::OnOnly, "");
    if (!merged) return;
    if (erase) erase();
    takeMerged(part, *merged);
    const ViewOptionsWindow& vo = form<ViewOptionsWindow>();
    SwitchOnFaceRange(store(), part, vo.FaceRangeStart(), vo.FaceRangeEnd());
    CenterCurrentLoadedPart();
}

void CollapseIntoPart() {
    const int part = form<ViewOptionsWindow>().CurrentPart();
    const std::optional<MergedPart> merged = prepareMerge(0, 1, MergeFaces::OnOnly, "");
    if (!merged) return;
    EraseAllPartsBut(store(), -1);
    store().profileHeader(form<ViewOptionsWindow>().CurrentProfile()).PointCount = 0;
    takeMerged(part, *merged);
    CenterPartOnPivot();
}

void CombineParts(int chosen) {
    const int part = form<ViewOptionsWindow>().CurrentPart();
    const std::optional<MergedPart> merged = prepareMerge(part, chosen, MergeFaces::Every, "2");
    if (!merged) return;
    takeMerged(part, *merged);
    CenterPartOnPivot();
}

}  // namespace vx
