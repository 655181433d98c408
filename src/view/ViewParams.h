#pragma once
// Everything the wireframe renderers read from the windows' controls, gathered by the caller just
// before a redraw. Defaults are the controls' values after start-up (design values where start-up
// leaves them alone).
#include <charconv>
#include <cstddef>
#include <string>
#include <string_view>

namespace vx {

// The View Options option group that chooses the renderer.
enum class ViewMode {
    Profile,     // Option1 "Draw/Edit  Profile"
    Front,       // Option2 "Front View"
    Tesselated,  // Option3 "Draw Tesselated" (drawn as the top view)
    Pseudo3D,    // Option4 "View 3D"
    Top,         // Option5 "Top View"
    Side,        // Option6 "Side View"
    TriView,     // Option16 "Tri View"
    Shaded,      // Option11 "Shaded view"
};

// The Edit Profile window's "Profile Views" options.
enum class ProfileViewPlane {
    Front,   // Option4 "Front"
    Top,     // Option5 "Top"
    Side,    // Option6 "Side"
    ThreeD,  // Option7 "3d"
    Shaded,  // Option8 "Shaded"
};

struct ViewParams {
    // View Options
    ViewMode viewMode = ViewMode::Shaded;
    int CurrentPart = 0;     // HScroll4
    int CurrentProfile = 0;  // HScroll3
    // HScroll7 / HScroll5. Read by the face tools; the renderers draw every face from a part's
    // minfaces to its maxfaces and do not look at it.
    int FaceRangeStart = 1;
    int FaceRangeEnd = 7700;
    int GridSpacing = 50;         // HScroll8
    int TriViewSeparation = 200;  // HScroll9

    // View Options display switches
    bool ShowGrid = true;                 // Check1 "Show grid"
    bool ShowOrigin = true;               // Check30 "Show Origin "
    bool ShowUnselected = true;           // Check7 "Show unselected" (hidden)
    bool ShowSelectedFace = true;         // Check3 "Show selected face"
    bool ShowPtsUnselParts = false;       // Check9 "Show pts - Unsel Parts" (hidden)
    bool ShowPointsInCurrentObj = true;   // Check10 "Show points in current obj"
    bool ShowProfile = false;             // Check14 "Profile"
    bool ShowAllProfiles = false;         // Check16 "All Profiles"
    bool ShowPartsInProfileView = false;  // Check12 "Show Parts in Profile Edit/View"

    // Precise Edit
    int PointRangeStart = 1;       // HScroll20
    int PointRangeEnd = 60;        // HScroll25
    std::string EditPivotX = "0";  // Text5
    std::string EditPivotY = "0";  // Text9
    std::string EditPivotZ = "0";  // Text3

    // Face Info/Edit
    int SelectedFace = 1;    // VScroll2
    int SelectedVertex = 1;  // VScroll1

    // Edit Profile
    ProfileViewPlane profileViewPlane = ProfileViewPlane::Front;

    // View window: the pan bars HScroll1 and VScroll1 and the picture's user-scale extents
    // (969 by -641 at design; the wireframe zoom changes them, the origin stays at the top-left corner).
    int ViewPanX = 300;
    int ViewPanY = -400;
    double ScaleWidth = 969;
    double ScaleHeight = -641;
};

}  // namespace vx
