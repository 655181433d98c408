#pragma once
// Gathers what the renderers read from the windows' controls at the moment of a redraw: View
// Options, Precise Edit, Face Info/Edit and the view window itself. Reading a control of a window
// that is not open creates that window (unshown) with its design values.
#include "view/ShadedScene.h"
#include "view/ViewParams.h"

namespace vx {

// The view mode chosen in View Options.
ViewMode CurrentViewMode();

// The plane the profile view draws in, from the Edit Profile window's "Profile Views" options.
ProfileViewPlane ReadProfileViewPlane();

// Everything the wireframe renderers read, including the view window's pan and user-scale extents.
ViewParams ReadViewParams();

// Everything a shaded frame reads, with the shaded view's angles and offset from the program state.
ShadedParams ReadShadedParams();

}  // namespace vx
