// The "Profile Views" group of the three profile windows: one choice selects the same option in all
// three, switches the view to the profile drawing mode (or the shaded view) and sets the axis labels.
#include <string>

#include "profile/ui/ProfileWindowFixture.h"
#include "view/ui/ViewState.h"

using namespace vx;
using namespace vxtest;

namespace {

// Makes a choice in one window, by click or by setting its value, and reads the outcome from all
// three windows, the axis labels, the view options and ReadProfileViewPlane. The fixture unloads
// the profile windows around each test and starts with the view options on Option1, which the
// expected redraw counts rely on. Counters are hooked into click handlers before the choice, so a
// step that runs twice or not at all shows up.
struct ProfileViews : ProfileWindowFixture {
    template <class W>
    static OptionButton* option(const char* name) {
        return form<W>().template findChild<OptionButton*>(QString::fromLatin1(name));
    }
};

}  // namespace

// Returning the base type gives every instance the same signature, so windows of different classes
// fit in one table.
template <class W>
Form& Make() {
    return form<W>();
}

TEST_F(ProfileViews, APlaneChosenInOneWindowIsSelectedInAllThree) {
    struct Case {
        // A function rather than a reference, because the loop unloads the windows before each
        // case and a stored reference would dangle.
        Form& (*chosenIn)();
        const char* option;
        ProfileViewPlane plane;
        const char* vertical;
        const char* horizontal;
    };
    for (const Case& c : {Case{Make<ProfileFormulasWindow>, "Option5", ProfileViewPlane::Top, "Y", "X"},
                          Case{Make<EditProfileWindow>, "Option6", ProfileViewPlane::Side, "Y", "Z"},
                          Case{Make<MoreProfileEditWindow>, "Option7", ProfileViewPlane::ThreeD, "z", "x"},
                          Case{Make<ProfileFormulasWindow>, "Option4", ProfileViewPlane::Front, "Z", "X"}}) {
        // Only the window chosen in exists (Front aside): the choice creates the other two. View
        // Options starts in another mode.
        UnloadProfileWindows();
        Form& chosenWindow = c.chosenIn();
        SCOPED_TRACE(chosenWindow.objectName().toStdString() + " " + c.option);
        // Clicking an option that is already selected runs nothing, so Front first moves the
        // selection away to make the click on Option4 a real change.
        if (c.plane == ProfileViewPlane::Front)
            chosenWindow.findChild<OptionButton*>("Option5")->setValue(true);
        // Must follow the Front step, whose choice itself switches the mode to Option1; in the
        // other order the click would find the mode already set and the count below would be 3,
        // not 4.
        options().Option5->setValue(true);
        auto* chosen = chosenWindow.findChild<OptionButton*>(QString::fromLatin1(c.option));
        ASSERT_NE(chosen, nullptr);

        int runs = 0;
        // The wrapped handler keeps a reference to this iteration's counter, so the window has to
        // be unloaded before the next case uses it.
        probe(chosen->onClick, runs);
        const long redraws = redrawsOf([&] { chosen->click(); });

        EXPECT_EQ(runs, 1);
        for (OptionButton* o : {option<EditProfileWindow>(c.option), option<ProfileFormulasWindow>(c.option),
                                option<MoreProfileEditWindow>(c.option)})
            EXPECT_TRUE(o->Value()) << o->window()->objectName().toStdString();
        EXPECT_TRUE(options().Option1->Value()) << "Draw/Edit  Profile";
        EXPECT_EQ(view().Label9->Caption(), c.vertical);
        EXPECT_EQ(view().Label10->Caption(), c.horizontal);
        EXPECT_EQ(ReadProfileViewPlane(), c.plane);
        // One redraw by View Options' mode change, one by each window's own step.
        EXPECT_EQ(redraws, 4);

        EXPECT_EQ(redrawsOf([&] { chosen->click(); }), 0) << "chosen again: nothing";
    }
}

TEST_F(ProfileViews, EachWindowsStepRunsOnceAndTheModeStaysWhenItIsTheProfileView) {
    int steps[3] = {0, 0, 0};
    // Naming the three forms here also loads them before the choice, so each handler is already
    // wrapped when it runs.
    probe(form<EditProfileWindow>().Option5->onClick, steps[0]);
    probe(form<ProfileFormulasWindow>().Option5->onClick, steps[1]);
    probe(form<MoreProfileEditWindow>().Option5->onClick, steps[2]);
    const long redraws = redrawsOf([] { form<MoreProfileEditWindow>().Option5->setValue(true); });
    EXPECT_EQ(steps[0], 1);
    EXPECT_EQ(steps[1], 1);
    EXPECT_EQ(steps[2], 1);
    // SetUp already selected Option1, so the mode change adds no redraw: 4 in the test above less
    // 1.
    EXPECT_EQ(redraws, 3);
}

TEST_F(ProfileViews, ShadedChecksTheProfileBoxesAndShowsTheShadedView) {
    view().Label9->setCaption("Y");
    view().Label10->setCaption("Z");
    // Checked before the probe is attached, so that this change isn't counted.
    options().Check16->setValue(1);
    int checks = 0;
    probe(options().Check16->onClick, checks);
    option<ProfileFormulasWindow>("Option8")->click();
    EXPECT_TRUE(options().Check14->checked());
    EXPECT_TRUE(options().Check16->checked());
    EXPECT_EQ(checks, 0) << "a checked box is left alone";
    EXPECT_TRUE(options().Option11->Value()) << "Shaded view";
    EXPECT_FALSE(options().Option1->Value());
    EXPECT_TRUE(view().shadedViewShown());
    for (OptionButton* o : {option<EditProfileWindow>("Option8"), option<ProfileFormulasWindow>("Option8"),
                            option<MoreProfileEditWindow>("Option8")})
        EXPECT_TRUE(o->Value()) << o->window()->objectName().toStdString();
    // The captions set at the start survive, so the shaded choice leaves the axis labels alone.
    EXPECT_EQ(view().Label9->Caption(), "Y");
    EXPECT_EQ(view().Label10->Caption(), "Z");
    EXPECT_EQ(ReadProfileViewPlane(), ProfileViewPlane::Shaded);
}

// Texts are compared letter for letter, and the same control may differ by window, as FrameViews
// does.
TEST_F(ProfileViews, TooltipsOfEachWindowsCopy) {
    EXPECT_EQ(form<EditProfileWindow>().FrameViews->toolTip(), "Sets profile view/ edit by options");
    EXPECT_EQ(form<EditProfileWindow>().Option5->toolTip(), "");
    EXPECT_EQ(form<ProfileFormulasWindow>().Option7->toolTip(), "view from 3d persepctive (X, Y ,Z )");
    EXPECT_EQ(form<MoreProfileEditWindow>().FrameViews->toolTip(),
              "options for profile view/editing perspective");
    EXPECT_EQ(form<MoreProfileEditWindow>().Option8->toolTip(),
              "select shaded view perspective (X, Y) of profile");
}
