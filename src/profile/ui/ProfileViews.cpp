/*
 * Keeps the view options of three profile windows in step and applies the chosen plane to the
 * view. A click calls ChooseProfileView with its window's name; that selects the same option in
 * the other windows, whose own click handlers may enter the function again. The nesting ends once
 * every window has the option selected, and each pass then finishes its own labels and redraw, or
 * its press of the shaded view button.
 */
#include "profile/ui/ProfileViews.h"

#include <cstring>
#include <string>

#include "controls/Layout.h"
#include "profile/ui/EditProfileWindow.h"
#include "profile/ui/MoreProfileEditWindow.h"
#include "profile/ui/ProfileFormulasWindow.h"
#include "view/ui/Redraw.h"
#include "view/ui/ViewOptionsWindow.h"
#include "view/ui/ViewWindow.h"

namespace vx {

namespace {

// The order must match the options array and the tooltips in buildProfileViews, which pair with
// these planes by index.
constexpr ProfileViewPlane kPlanes[] = {ProfileViewPlane::Front, ProfileViewPlane::Top,
                                        ProfileViewPlane::Side, ProfileViewPlane::ThreeD,
                                        ProfileViewPlane::Shaded};

// A template, so that it serves the windows as well as the bare const group that ChosenPlane
// passes in.
template <class W>
OptionButton* optionOf(W& w, ProfileViewPlane plane) {
    switch (plane) {
        case ProfileViewPlane::Front:
            return w.Option4;
        case ProfileViewPlane::Top:
            return w.Option5;
        case ProfileViewPlane::Side:
            return w.Option6;
        case ProfileViewPlane::ThreeD:
            return w.Option7;
        case ProfileViewPlane::Shaded:
            break;
    }
    return w.Option8;
}

// Selects the option in window W unless W is the one whose option was chosen; W is created when it
// does not exist yet, and its own step runs when the option was not selected there.
template <class W>
void selectIn(const char* chosenIn, ProfileViewPlane plane) {
    // Compares the text, not the pointers: the click handlers pass the buffer of their own string
    // copy, which is never the address of W::Name.
    if (std::strcmp(chosenIn, W::Name) == 0) return;
    optionOf(form<W>(), plane)->setValue(true);
}

void selectInTheOthers(const char* chosenIn, ProfileViewPlane plane) {
    selectIn<EditProfileWindow>(chosenIn, plane);
    selectIn<ProfileFormulasWindow>(chosenIn, plane);
    selectIn<MoreProfileEditWindow>(chosenIn, plane);
}

// The view window's axis labels for a drawing plane: vertical, then horizontal.
struct AxisLabels {
    const char* vertical;
    const char* horizontal;
};
AxisLabels axisLabels(ProfileViewPlane plane) {
    switch (plane) {
        case ProfileViewPlane::Front:
            return {"Z", "X"};
        case ProfileViewPlane::Top:
            return {"Y", "X"};
        case ProfileViewPlane::Side:
            return {"Y", "Z"};
        case ProfileViewPlane::ThreeD:
        case ProfileViewPlane::Shaded:
            break;
    }
    // The 3d view gets lower-case labels. Shaded would get them too, but ChooseProfileView returns
    // before asking for them.
    return {"z", "x"};
}

}  // namespace

ProfileViewPlane ProfileViewGroup::ChosenPlane() const {
    for (ProfileViewPlane plane : kPlanes)
        if (optionOf(*this, plane)->Value()) return plane;
    // Reached when no option is selected, so an empty group also reports Shaded.
    return ProfileViewPlane::Shaded;
}

Frame* ProfileViewGroup::buildProfileViews(QWidget* owner, const char* windowName,
                                           const ProfileViewTips& tips) {
    FrameViews = new Frame(owner, "FrameViews", "Profile Views");
    if (tips.frame) FrameViews->setToolTip(tips.frame);
    // Front is selected while no click handler is attached yet, so building the group does not run
    // ChooseProfileView.
    Option4 = new OptionButton(FrameViews, "Option4", "Front", true);
    Option5 = new OptionButton(FrameViews, "Option5", "Top");
    Option6 = new OptionButton(FrameViews, "Option6", "Side");
    Option7 = new OptionButton(FrameViews, "Option7", "3d");
    Option8 = new OptionButton(FrameViews, "Option8", "Shaded");
    OptionButton* options[] = {Option4, Option5, Option6, Option7, Option8};
    // The handlers capture this string by value, so the caller's windowName need not outlive the
    // call.
    const std::string name = windowName;
    for (int i = 0; i < 5; ++i) {
        if (tips.options[i]) options[i]->setToolTip(tips.options[i]);
        const ProfileViewPlane plane = kPlanes[i];
        options[i]->onClick = [name, plane] { ChooseProfileView(name.c_str(), plane); };
    }
    // The options stay children of the frame itself: that keeps them one group.
    RowLayout(FrameViews).row("", {Option4, Option5, Option6}).row("", {Option7, Option8});
    return FrameViews;
}

void ChooseProfileView(const char* windowName, ProfileViewPlane plane) {
    ViewOptionsWindow& options = form<ViewOptionsWindow>();
    if (plane == ProfileViewPlane::Shaded) {
        for (CheckBox* c : {options.Check14, options.Check16})
            if (!c->checked()) c->setValue(1);
        selectInTheOthers(windowName, plane);
        options.Command2->press();
        return;
    }
    // Comes before the other windows are touched, so the nested passes find the drawing mode
    // already set. Example: with all three on Front, choosing Top in Edit Profile enters this
    // function for Profile Formulas, and from there for More Edit of Profile; the innermost pass
    // redraws first.
    if (!options.Option1->Value()) options.Option1->setValue(true);
    selectInTheOthers(windowName, plane);
    const AxisLabels labels = axisLabels(plane);
    ViewWindow& view = form<ViewWindow>();
    view.Label9->setCaption(labels.vertical);
    view.Label10->setCaption(labels.horizontal);
    RedrawView();
}

}  // namespace vx
