#pragma once
// The "Profile Views" option group that the three profile windows (Edit Profile, Profile Formulas,
// More Edit of Profile) each carry and keep in step: the plane in which the view draws and edits
// profiles, or the shaded view of the profiles.
#include <array>

#include "controls/Controls.h"
#include "view/ViewParams.h"

namespace vx {

// Tooltips of one window's copy of the group: the frame's, then Front, Top, Side, 3d, Shaded.
struct ProfileViewTips {
    const char* frame = nullptr;           // none when null
    std::array<const char*, 5> options{};  // none where null
};

// One window's copy of the group; the three profile windows carry it as a base, so its options
// are members of each window.
class ProfileViewGroup {
public:
    Frame* FrameViews = nullptr;      // "Profile Views"
    OptionButton* Option4 = nullptr;  // "Front"
    OptionButton* Option5 = nullptr;  // "Top"
    OptionButton* Option6 = nullptr;  // "Side"
    OptionButton* Option7 = nullptr;  // "3d"
    OptionButton* Option8 = nullptr;  // "Shaded"

    // The plane this copy of the group has selected.
    ProfileViewPlane ChosenPlane() const;

protected:
    // Builds the frame on `owner` with "Front" selected; the five options form one group, and each
    // option's click runs ChooseProfileView for the window named `windowName`.
    Frame* buildProfileViews(QWidget* owner, const char* windowName, const ProfileViewTips& tips);
};

// What choosing an option does in any of the three windows. For "Front", "Top", "Side" and "3d":
// View Options switches to "Draw/Edit  Profile" when it is in another mode, the same option is
// selected in the other two windows (Edit Profile, Profile Formulas, More Edit of Profile, in this
// order, each created when missing; a window whose option was not selected runs this step too), the
// view's axis labels follow the plane and the view is redrawn. For "Shaded": View Options' "Profile"
// and "All Profiles" boxes are checked where unchecked, "Shaded" is selected in the other two windows
// and "Shaded View" is pressed; the axis labels and the view mode stay.
void ChooseProfileView(const char* windowName, ProfileViewPlane plane);

}  // namespace vx
