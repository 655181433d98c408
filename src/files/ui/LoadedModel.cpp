/*
 * Brings the other windows in line with a model already in the store.
 */
#include "files/ui/LoadedModel.h"

#include "core/Command.h"
#include "model/Program.h"
#include "sweep/ui/RevolveWindow.h"
#include "view/ui/ViewOptionsWindow.h"

namespace vx {

void FollowLoadedParts(CascadeValue selectedVertex, EmptyPointMax emptyMax) {
    silently([&] { RefreshPartCounters(selectedVertex, emptyMax); });
}

void ShowLoadedSectionCount() {
    // The profile is the one chosen in the view options window, not one named by the load.
    const int profile = form<ViewOptionsWindow>().CurrentProfile();
    form<RevolveWindow>().ShowLoadedSections(program().store.profileHeader(profile).PtsPerLayerMinus1);
}

}  // namespace vx
