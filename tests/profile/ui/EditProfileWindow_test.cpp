// The Edit Profile window: its selection cascades, point boxes, commands and hidden entry points.
#include <QMdiArea>
#include <QScrollArea>
#include <QScrollBar>
#include <array>
#include <vector>

#include "profile/ui/ProfileWindowFixture.h"
#include "view/ui/ViewState.h"

using namespace vx;
using namespace vxtest;

namespace {

// Adds nothing to the fixture; it only gives these tests a suite name of their own.
struct EditProfileWindowTest : ProfileWindowFixture {};

}  // namespace

TEST_F(EditProfileWindowTest, LoadsItsLimitsAndFitsTheToolColumn) {
    // The window must be loaded again after the slider is set to 7. Only then does the 0 found
    // below come from loading and not from the slider's starting value.
    unloadForm<EditProfileWindow>();  // the fixture's profile view made it
    RevolveWindow& rp = form<RevolveWindow>();
    rp.HScroll6->setValue(7);
    EditProfileWindow& f = editProfile();
    EXPECT_EQ(rp.HScroll6->Value(), 0) << "the revolve layer start follows the point range start";
    // The point range opens on the whole grid, whose last slot is 36, and the point sliders below
    // share that limit.
    EXPECT_EQ(f.HScroll24->Value(), 36);
    EXPECT_EQ(f.Text29->Text(), "36");
    for (HScrollBar* s : {f.HScroll25, f.HScroll29, f.HScroll22, f.HScroll24, f.HScroll23, f.HScroll3,
                          f.HScroll18, f.HScroll27, f.HScroll14, f.HScroll13})
        EXPECT_EQ(s->Max(), 36) << s->objectName().toStdString();
    EXPECT_EQ(f.HScroll28->Min(), -1500);
    EXPECT_EQ(f.HScroll28->Max(), 1500);
    EXPECT_EQ(f.Text35->Text(), "");
    EXPECT_TRUE(f.Option4->Value());
    EXPECT_EQ(ReadProfileViewPlane(), ProfileViewPlane::Front);

    // In the main frame's column the window keeps its design width and scrolls only downward.
    ExpectFitsToolColumn<EditProfileWindow>(10, 0, 3900);
}

TEST_F(EditProfileWindowTest, ProfileNumberCascadesOnceThroughTheOtherWindows) {
    EditProfileWindow& f = editProfile();
    ExtrudeWindow& ex = form<ExtrudeWindow>();
    MoreProfileEditWindow& more = form<MoreProfileEditWindow>();
    // Auto Extrude is switched on first so that the cascade has something to uncheck.
    ex.Check1->setValue(1);
    // Point 4 of profile 3 gets values with more than two decimals, and "Point #" is set to 4
    // beforehand, so the change of profile alone has to bring them into the boxes.
    Put(4, 3, {0.125, 1.23456, -2.675});
    f.HScroll27->setValue(4);
    options().HScroll3->setValue(0);

    // The counters are attached after the setup, so they count only what the change to profile 3
    // sets off. The sliders set one another in a circle, and a count above 1 would mean that the
    // circle ran again.
    int selectEdit = 0, selectExtrude = 0, effects = 0, current = 0;
    probe(f.HScroll25->onChange, selectEdit);
    probe(ex.HScroll35->onChange, selectExtrude);
    probe(ex.HScroll4->onChange, effects);
    probe(options().HScroll3->onChange, current);
    f.HScroll25->setValue(3);

    EXPECT_EQ(selectEdit, 1) << "the round trip through the extrude window ends";
    EXPECT_EQ(selectExtrude, 1);
    EXPECT_EQ(effects, 1);
    EXPECT_EQ(current, 1);
    for (HScrollBar* s :
         {options().HScroll3, more.HScroll25, ex.HScroll35, ex.HScroll4, f.HScroll22, f.HScroll29})
        EXPECT_EQ(s->Value(), 3) << s->window()->objectName().toStdString() << " "
                                 << s->objectName().toStdString();
    EXPECT_EQ(f.Text30->Text(), "3");
    EXPECT_EQ(ex.Text39->Text(), "3");
    EXPECT_EQ(ex.Text3->Text(), "3");
    EXPECT_FALSE(ex.Check1->checked()) << "Auto Extrude is unchecked";
    // The boxes show the point of the new profile in full.
    EXPECT_EQ(f.Text35->Text(), "0.125");
    EXPECT_EQ(f.Text36->Text(), "1.23456");
    EXPECT_EQ(f.Text37->Text(), "-2.675");
    EXPECT_EQ(f.HScroll27->Value(), 4);

    // A slider set to the value it already has raises no change, which is also what lets a circle
    // of sliders come to rest.
    const long redraws = redrawsOf([&] { f.HScroll25->setValue(3); });
    EXPECT_EQ(selectEdit, 1) << "its own value runs nothing";
    EXPECT_EQ(redraws, 0);

    // The extrude window's hidden effects profile sets "Profile #" and so the whole cascade.
    ex.HScroll4->setValue(6);
    EXPECT_EQ(f.HScroll25->Value(), 6);
    EXPECT_EQ(options().CurrentProfile(), 6);
    EXPECT_EQ(ex.HScroll35->Value(), 6);
    EXPECT_EQ(selectEdit, 2);
}

TEST_F(EditProfileWindowTest, PointBoxesShowRoundedValuesAndWriteOnlyTheirOwnCoordinate) {
    EditProfileWindow& f = editProfile();
    Put(2, 0, {0.125, 1.23456, 2.675});
    // Moving "Point #" does three things at the cost of one redraw: it shows the number, stores it
    // as the point count of the current profile and fills the coordinate boxes.
    EXPECT_EQ(redrawsOf([&] { f.HScroll27->setValue(2); }), 1);
    EXPECT_EQ(f.Text32->Text(), "2");
    EXPECT_EQ(program().store.profileHeader(0).PointCount, 2);
    // Here the boxes round to two decimals, with ties going to the even digit: 0.125 gives 0.12
    // and 2.675 gives 2.68. A change of profile shows the values in full instead.
    EXPECT_EQ(f.Text35->Text(), "0.12");
    EXPECT_EQ(f.Text36->Text(), "1.23");
    EXPECT_EQ(f.Text37->Text(), "2.68");

    // Typing in one box must not write back the rounded text of the others, or Y would fall from
    // 1.23456 to 1.23.
    typeInto(f.Text35, "5");
    EXPECT_EQ(At(2, 0), (Xyz{5, 1.23456, 2.675})) << "the rounded Y and Z boxes are display only";
    // Emptying the box by key sends a real text change; empty text counts as 0.
    f.Text37->selectAll();
    QTest::keyClick(f.Text37, Qt::Key_Backspace);
    EXPECT_EQ(f.Text37->Text(), "");
    EXPECT_EQ(At(2, 0), (Xyz{5, 1.23456, 0})) << "an emptied Z box sets only Z";
    typeInto(f.Text36, "-4.5e1");
    EXPECT_EQ(At(2, 0), (Xyz{5, -45, 0}));

    // "Point #" sets the count of the current profile; the boxes take the point of "Profile #".
    f.HScroll25->setValue(3);
    options().HScroll3->setValue(5);
    Put(7, 3, {1, 2, 3});
    f.HScroll27->setValue(7);
    // The count goes to current profile 5, while the boxes read and write point 7 of profile 3, so
    // one slider move touches two profiles.
    EXPECT_EQ(program().store.profileHeader(5).PointCount, 7);
    EXPECT_EQ(program().store.profileHeader(3).PointCount, 0);
    EXPECT_EQ(f.Text35->Text(), "1");
    typeInto(f.Text35, "9");
    EXPECT_EQ(At(7, 3), (Xyz{9, 2, 3}));
    EXPECT_EQ(At(7, 5), (Xyz{0, 0, 0}));
}

TEST_F(EditProfileWindowTest, TypedPointCountIsKeptInTheGrid) {
    EditProfileWindow& f = editProfile();
    // The count belongs to the current profile, so profile 4 is chosen before the slider stores
    // its 9 there.
    options().HScroll3->setValue(4);
    f.HScroll27->setValue(9);
    struct Case {
        const char* typed;
        int count;
        const char* shown;
    };
    // A count out of range is held to 0..36 and the box is rewritten, so 40 becomes 36 and -3
    // becomes 0. Fractions round with ties to the even number, 2.5 to 2 and 3.5 to 4, and their
    // text stays as typed. Text without a number counts as 0.
    for (const Case& c : {Case{"40", 36, "36"}, Case{"2.5", 2, "2.5"}, Case{"3.5", 4, "3.5"},
                          Case{"abc", 0, "abc"}, Case{"-3", 0, "0"}}) {
        SCOPED_TRACE(c.typed);
        // 17 is not among the expected counts, so a box that stored nothing would be noticed.
        program().store.profileHeader(4).PointCount = 17;
        const long redraws = redrawsOf([&] { typeInto(f.Text32, c.typed); });
        EXPECT_EQ(program().store.profileHeader(4).PointCount, c.count);
        EXPECT_EQ(f.Text32->Text(), c.shown);
        EXPECT_EQ(f.HScroll27->Value(), 9) << "the slider stays";
        EXPECT_EQ(redraws, 1);
    }
}

// Every visible command acts on the current profile and its redraw comes even when it changes nothing.
TEST_F(EditProfileWindowTest, CommandsWithAnEmptyRangeOrProfileChangeNothingButRedraw) {
    EditProfileWindow& f = editProfile();
    options().HScroll3->setValue(2);
    // X starts at 1, so even point 0 has a nonzero coordinate and an erase or a scale would be
    // seen on it.
    for (int k = 0; k <= 36; ++k) Put(k, 2, {k + 1.0, 2.0 * k, -3.0 * k});
    program().store.profileHeader(2).PointCount = 0;
    // A start of 5 above an end of 3 makes the point range empty for the commands that work on it.
    f.HScroll23->setValue(5);
    f.HScroll24->setValue(3);
    f.HScroll28->setValue(-1500);
    // Coordinates are compared with this copy after each click, so a command that changes a point
    // is named by its own trace.
    std::vector<Xyz> before;
    for (int k = 0; k <= 36; ++k) before.push_back(At(k, 2));

    struct Case {
        CommandButton* button;
        long redraws;
    };
    for (const Case& c :
         {Case{f.Command1, 1}, Case{f.Command2, 1}, Case{f.Command3, 1}, Case{f.Command20, 1},
          Case{f.Command21, 1}, Case{f.Command22, 1}, Case{f.Command16, 1}, Case{f.Command19, 1},
          Case{f.Command7, 1}, Case{f.Command12, 1}, Case{f.Command17, 0}}) {
        SCOPED_TRACE(c.button->Caption());
        // Set anew before each click, because the Erase case needs a count of its own. The others
        // run on an empty profile; Erase gets 9 points so that a lost count can be seen.
        program().store.profileHeader(2).PointCount = c.button == f.Command19 ? 9 : 0;
        EXPECT_EQ(redrawsOf([&] { QTest::mouseClick(c.button, Qt::LeftButton); }), c.redraws);
        for (int k = 0; k <= 36; ++k) EXPECT_EQ(At(k, 2), before[k]) << k;
        if (c.button == f.Command19) {
            EXPECT_EQ(program().store.profileHeader(2).PointCount, 9) << "Erase keeps the count";
        }
    }
}

TEST_F(EditProfileWindowTest, MirrorZRunsOnAnyMouseButtonOncePerPress) {
    EditProfileWindow& f = editProfile();
    // One point with z = 4 is enough: the first mirror adds its image at z = -4, and each further
    // one doubles the count.
    Put(0, 0, {1, 0, 4});
    program().store.profileHeader(0).PointCount = 1;
    for (Qt::MouseButton b : {Qt::RightButton, Qt::MiddleButton, Qt::LeftButton}) {
        SCOPED_TRACE(b);
        EXPECT_EQ(redrawsOf([&] { QTest::mouseClick(f.Command11, b); }), 1);
    }
    // 1 -> 2 -> 4 -> 8 points; the second image of point 0 lies at slot 8.
    EXPECT_EQ(program().store.profileHeader(0).PointCount, 8);
    EXPECT_EQ(At(7, 0), (Xyz{1, 0, -4}));
    EXPECT_EQ(At(8, 0), (Xyz{1, 0, -4}));
    f.HScroll24->setValue(36);
    // A right click presses the button but does not count as a click, so the count stays at 8.
    QTest::mouseClick(f.Command10, Qt::RightButton);
    EXPECT_EQ(program().store.profileHeader(0).PointCount, 8) << "the X mirror runs on a click only";
}

// The hidden range commands read "Profile #", the hidden profile range and the boxes beside the
// hidden sliders when they start: a number typed into a box counts until its slider moves.
TEST_F(EditProfileWindowTest, HiddenRangeCommandsReadTheirBoxes) {
    EditProfileWindow& f = editProfile();
    // "Profile #" also sets the start of the hidden profile range, so the start is put to 3
    // afterwards. The other way round, the range would be 4..4 and profile 3 would be left out.
    f.HScroll25->setValue(4);
    f.HScroll22->setValue(3);
    f.HScroll23->setValue(1);
    f.HScroll24->setValue(2);
    EXPECT_EQ(f.Text38->Text(), "10");
    // The number at the front of the text counts and the rest is ignored. With 2.5, profile 3 gets
    // 7.5 and profile 4 gets 10 in X.
    f.Text38->setText("2.5mm");
    f.Command23->press();
    EXPECT_EQ(At(1, 3)[0], 7.5);
    EXPECT_EQ(At(2, 4)[0], 10);
    EXPECT_EQ(At(3, 4)[0], 0) << "outside the point range";
    // The slider works in tenths, so -35 shows as -3.5 and replaces the typed text.
    f.HScroll1->setValue(-35);
    EXPECT_EQ(f.Text38->Text(), "-3.5");
    f.Command24->press();
    // Point 2 of profile 3 moves by twice the spacing, 2 x -3.5 = -7. The profile number as
    // factor, as used for X, would give -10.5.
    EXPECT_EQ(At(2, 3)[1], -7);
    // Text without a number is a spacing of 0, so the command runs but moves nothing.
    f.Text1->setText("abc");
    f.Command8->press();
    EXPECT_EQ(At(1, 4)[2], 0);
    // This slider works in whole units, unlike the one for Text38. Z was still 0, so -6 gives 4 x
    // -6 = -24 and 3 x -6 = -18.
    f.HScroll2->setValue(-6);
    EXPECT_EQ(f.Text1->Text(), "-6");
    EXPECT_EQ(redrawsOf([&] { f.Command8->press(); }), 1);
    EXPECT_EQ(At(1, 4)[2], -24);
    EXPECT_EQ(At(1, 3)[2], -18);

    // Copy from "Profile #" 4 over the range 3..4.
    program().store.profileHeader(4).PointCount = 12;
    f.Command18->press();
    // The source profile lies inside its own target range and must come out unchanged; only
    // profile 3 takes new values.
    EXPECT_EQ(At(1, 3), At(1, 4));
    EXPECT_EQ(program().store.profileHeader(3).PointCount, 12);
    // The hidden mirrors take the whole profiles of the range.
    f.Command4->press();
    EXPECT_EQ(program().store.profileHeader(3).PointCount, 24);
    EXPECT_EQ(program().store.profileHeader(4).PointCount, 24);
}

TEST_F(EditProfileWindowTest, AngleBoxesStoreTheSectionAnglesOfProfileOne) {
    EditProfileWindow& f = editProfile();
    f.HScroll25->setValue(6);
    typeInto(f.Text6, "12.5 deg");
    typeInto(f.Text7, "-30");
    typeInto(f.Text8, "x");
    // "Profile #" serves as the point index here: profile 6 has its section angles in point 6 of
    // profile 1. The reference stays bound to the store, so the value typed later is seen through
    // it.
    const ProfilePoint& section = program().store.profilePoint(6, 1);
    EXPECT_EQ(section.AngleZ, 12.5);
    EXPECT_EQ(section.AngleY, -30);
    EXPECT_EQ(section.AngleX, 0);
    // The earlier "x" counts as 0, which is also the starting value, so a real number shows that
    // Text8 does reach AngleX.
    typeInto(f.Text8, "45");
    EXPECT_EQ(section.AngleX, 45);
    EXPECT_EQ(program().store.profilePoint(6, 6).AngleZ, 0) << "profile 6 itself keeps its angles";
}

TEST_F(EditProfileWindowTest, AbsentSliderProceduresOnlyShowWhereABoxExists) {
    EditProfileWindow& f = editProfile();
    // The procedures are called directly through member pointers. Passing 21 would show in Text14
    // if one of them wrote there, and none may redraw.
    for (auto change : {&EditProfileWindow::HScroll15Change, &EditProfileWindow::HScroll16Change,
                        &EditProfileWindow::HScroll17Change, &EditProfileWindow::HScroll19Change,
                        &EditProfileWindow::HScroll20Change, &EditProfileWindow::HScroll21Change})
        EXPECT_EQ(redrawsOf([&] { (f.*change)(21); }), 0);
    EXPECT_EQ(f.Text14->Text(), "0");
    f.HScroll26Change(-17);
    EXPECT_EQ(f.Text14->Text(), "-17");
    // The hidden sliders show their values in their boxes.
    f.HScroll18->setValue(5);
    EXPECT_EQ(f.Text25->Text(), "5");
    // This slider also selects the current profile and carries the start of the profile range
    // along, so the checks follow its value 8 through both.
    f.HScroll3->setValue(8);
    EXPECT_EQ(f.Text2->Text(), "8");
    EXPECT_EQ(options().CurrentProfile(), 8);
    EXPECT_EQ(f.HScroll22->Value(), 8);
    EXPECT_EQ(f.Text27->Text(), "8");
}

TEST_F(EditProfileWindowTest, LineFillSwitchesToTheProfileViewAndReadsItsInputs) {
    EditProfileWindow& f = editProfile();
    // Another view is chosen first, so that finding Option1 set afterwards proves the switch.
    options().Option5->setValue(true);
    // The target profile 8 and the current profile 2 are kept apart: the points go to the first
    // and the count to the second.
    f.HScroll25->setValue(8);
    options().HScroll3->setValue(2);
    f.HScroll23->setValue(4);
    f.HScroll24->setValue(6);
    // For "Side" X comes from this slider, Y from Text5 and Z from Text9 plus the point number
    // times the step in Text7: 40 + 4 x 3 = 52 at point 4 and 40 + 6 x 3 = 58 at point 6.
    f.HScroll28->setValue(15);
    f.Text7->setText("3");
    form<PreciseEditWindow>().Text5->setText("7");
    form<PreciseEditWindow>().Text9->setText("40");
    f.Option6->setValue(true);  // "Side"
    f.FillPointRangeLine();
    EXPECT_TRUE(options().Option1->Value());
    EXPECT_EQ(At(4, 8), (Xyz{15, 7, 52}));
    EXPECT_EQ(At(6, 8), (Xyz{15, 7, 58}));
    // The count becomes the end of the point range, not the number of points filled, which is 3.
    EXPECT_EQ(program().store.profileHeader(2).PointCount, 6);
}

TEST_F(EditProfileWindowTest, PointRangeStartSetsTheRevolveLayerStartAndRevolvesWhenAuto) {
    EditProfileWindow& f = editProfile();
    RevolveWindow& rp = form<RevolveWindow>();
    int revolves = 0;
    // Replaces the button's handler by a counter, so the test sees whether a revolve is asked for
    // without running one.
    rp.Command15->onClick = [&revolves] { ++revolves; };
    EXPECT_EQ(redrawsOf([&] { f.HScroll23->setValue(5); }), 1);
    EXPECT_EQ(f.Text28->Text(), "5");
    EXPECT_EQ(rp.HScroll6->Value(), 5);
    EXPECT_EQ(rp.Text33->Text(), "5");
    EXPECT_EQ(revolves, 0) << "Manual Revolve";
    rp.Option2->setValue(true);
    // A new value is needed here, since setting 5 again would raise no change and so no revolve.
    f.HScroll23->setValue(6);
    EXPECT_EQ(revolves, 1);
}
