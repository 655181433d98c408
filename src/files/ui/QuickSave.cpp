/*
 * Moves the whole model between the store and the quick save file, then brings the windows and the
 * view into line after a read.
 */
#include "files/ui/QuickSave.h"

#include "controls/QtPlatform.h"
#include "files/ProjectFile.h"
#include "files/ui/LoadedModel.h"
#include "model/Program.h"
#include "view/ui/Redraw.h"
#include "view/ui/ViewOptionsWindow.h"

namespace vx {

namespace {
constexpr int16_t LeastQuickSections = 4;
}

void QuickSaveModel() { SaveQuickSave(program().store, *platform().messages); }

void QuickGetModel() {
    ModelStore& store = program().store;
    if (LoadQuickSave(store, *platform().messages) != FileOutcome::Done) return;
    FollowLoadedParts(CascadeValue::One, EmptyPointMax::RaisedToOne);
    ProfileHeader& profile = store.profileHeader(form<ViewOptionsWindow>().CurrentProfile());
    // Must come before the section count is shown, so that the raised value appears: 2 becomes 4,
    // while 7 stays 7.
    if (profile.PtsPerLayerMinus1 < LeastQuickSections) profile.PtsPerLayerMinus1 = LeastQuickSections;
    ShowLoadedSectionCount();
    RedrawView();
}

}  // namespace vx
