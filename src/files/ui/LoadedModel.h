#pragma once
// What follows a load of the whole model (a project, the quick save) or of the profile grid: the
// other windows show what was loaded. Only loads that read their file whole run these; a refused
// file changes nothing and so refreshes nothing.
#include "model/ui/Refresh.h"

namespace vx {

// The selectors of every window follow the current part's counts (RefreshPartCounters, with the
// Face Info/Edit point selector at `selectedVertex`). A step that fails ends the refresh there and
// nothing else.
void FollowLoadedParts(CascadeValue selectedVertex, EmptyPointMax emptyMax);

// The revolve window's section count shows the current profile's PtsPerLayerMinus1 as loaded: the
// loaded profile and part keep what they read and nothing is revolved (RevolveWindow::ShowLoadedSections).
void ShowLoadedSectionCount();

}  // namespace vx
