#include "files/ui/LoadedModel.h"

#include "core/Command.h"
#include "model/Program.h"
#include "sweep/ui/revolveprof.h"
#include "view/ui/Form51.h"

namespace vx {

void FollowLoadedParts(CascadeValue selectedVertex, EmptyPointMax emptyMax) {
    silently([&] { RefreshPartCounters(selectedVertex, emptyMax); });
}

void ShowLoadedSectionCount() {
    const int profile = form<Form51>().CurrentProfile();
    form<revolveprof>().ShowLoadedSections(program().store.profileHeader(profile).PtsPerLayerMinus1);
}

}  // namespace vx
