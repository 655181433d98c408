// More Edit of Profile: its selection cascades, the range commands pressed with the mouse, the
// commands that carry profiles into the part, and the profile pads driven by mouse events.
#include <QTest>
#include <array>
#include <vector>

#include "core/Command.h"
#include "edit/ui/PreciseEditWindow.h"
#include "faces/ui/FaceInfoWindow.h"
#include "profile/ui/ProfileWindowFixture.h"
#include "support/CaseNames.h"
#include "view/ui/ViewWindow.h"

using namespace vx;
using namespace vxtest;

namespace {

using Corners = std::array<int, 3>;

// The helpers are static because they reach the running program and its forms through globals, so
// a test can name a window or a store record without keeping a pointer from an earlier step.
struct MoreEditWindow : ProfileWindowFixture {
    static MoreProfileEditWindow& more() { return form<MoreProfileEditWindow>(); }
    static ModelStore& store() { return program().store; }
    // Press and release go out as two events with the same button, so a command that acts on the
    // press itself, and reads which button it was, gets both. `press()` on a button, used
    // elsewhere here, names no mouse button.
    static void pressWith(CommandButton* b, Qt::MouseButton button) {
        QTest::mousePress(b, button);
        QTest::mouseRelease(b, button);
    }
    // Packs the three corner point numbers into one array, so a single comparison covers a face
    // and its winding order.
    static Corners cornersOf(int part, int f) {
        const FaceRecord& r = store().face(part, f);
        return {r.corner1pt, r.corner2pt, r.corner3pt};
    }
    // A profile of `count` points (k, 0, 10 k) at slots 0..count.
    static void profileOf(int j, int count) {
        // The loop includes `count`, so it fills count + 1 slots: profileOf(0, 4) writes slots
        // 0..4, ending with (4, 0, 40). The second bound keeps the writes inside the grid.
        for (int k = 0; k <= count && k <= MaxProfilePoint; ++k) Put(k, j, {double(k), 0, 10.0 * k});
        // PointCount holds the last used slot, one less than the number of points. The part sizes
        // expected further down therefore use n + 1 points a profile.
        store().profileHeader(j).PointCount = static_cast<int16_t>(count);
        store().profileHeader(j).FirstPoint = 0;
    }
};

}  // namespace

TEST_F(MoreEditWindow, LoadsItsStartValuesAndFitsTheToolColumn) {
    MoreProfileEditWindow& m = more();
    for (HScrollBar* s : {m.HScroll3, m.HScroll25, m.HScroll24, m.HScroll23, m.HScroll4, m.HScroll13,
                          m.HScroll12, m.HScroll2, m.HScroll1})
        EXPECT_EQ(s->Max(), 36) << s->objectName().toStdString();
    EXPECT_EQ(m.HScroll14->Max(), 1);
    EXPECT_EQ(m.HScroll24->Value(), 36);
    EXPECT_EQ(m.HScroll13->Value(), 12);
    EXPECT_EQ(m.HScroll2->Value(), 12);
    EXPECT_EQ(m.HScroll7->Value(), 100);
    EXPECT_EQ(m.HScroll9->Value(), 1);
    EXPECT_EQ(m.Text38->Text(), "10");
    EXPECT_EQ(m.Text1->Text(), "10");
    EXPECT_EQ(m.Text2->Text(), "2");
    EXPECT_TRUE(m.Check3->checked());
    EXPECT_TRUE(m.Check2->checked());
    EXPECT_FALSE(m.Check1->checked());
    EXPECT_TRUE(m.Option1->Value()) << "move";
    EXPECT_TRUE(m.Option4->Value()) << "Front";
    // A child widget of an unshown form reports itself as not visible, so the visibility checks
    // run in the callback, which receives the form while it is shown.
    ExpectFitsToolColumn<MoreProfileEditWindow>(0, 10, 4020, [](MoreProfileEditWindow& shown) {
        EXPECT_FALSE(shown.HScroll9->isVisible());
        EXPECT_FALSE(shown.HScroll22->isVisible());
        EXPECT_TRUE(shown.Picture1->isVisible());
        EXPECT_TRUE(shown.Command8->isVisible());
    });
}

// ---- the selection sliders ----------------------------------------------------------------------------

TEST_F(MoreEditWindow, ProfileNumberSelectsTheProfileInEveryWindow) {
    MoreProfileEditWindow& m = more();
    ExtrudeWindow& ex = form<ExtrudeWindow>();
    // Switched on beforehand so that the later check can see the profile selection clear it.
    ex.Check1->setValue(1);
    // A range of 1..5 that differs from the profile chosen next, so a selection that also moved
    // the range would show up as 3.
    m.HScroll12->setValue(1);
    m.HScroll13->setValue(5);
    m.HScroll3->setValue(3);
    // The same object name occurs in more than one window, so a failure prints the window's name
    // as well.
    for (HScrollBar* s : {editProfile().HScroll25, m.HScroll25, options().HScroll3, ex.HScroll35, m.HScroll22,
                          editProfile().HScroll22})
        EXPECT_EQ(s->Value(), 3) << s->window()->objectName().toStdString() << " "
                                 << s->objectName().toStdString();
    EXPECT_FALSE(ex.Check1->checked());
    EXPECT_EQ(m.Text6->Text(), "3");
    EXPECT_EQ(m.Text27->Text(), "3");
    EXPECT_EQ(m.HScroll12->Value(), 1) << "the effect profile range stays";
    EXPECT_EQ(m.HScroll13->Value(), 5);
}

TEST_F(MoreEditWindow, TheUnlabelledSliderPicksOneProfileAsTheWholeRange) {
    MoreProfileEditWindow& m = more();
    // One move sets the current profile and both ends of the range. HScroll3 in the test above
    // leaves the range ends alone.
    m.HScroll4->setValue(7);
    EXPECT_EQ(m.HScroll3->Value(), 7);
    EXPECT_EQ(m.HScroll12->Value(), 7);
    EXPECT_EQ(m.HScroll13->Value(), 7);
    EXPECT_EQ(m.HScroll2->Value(), 7) << "\"Profiles max\" follows the range end";
    EXPECT_EQ(m.Text4->Text(), "7");
    EXPECT_EQ(options().CurrentProfile(), 7);
}

TEST_F(MoreEditWindow, ProfileToCopyLeavesEditProfileWhereItIs) {
    MoreProfileEditWindow& m = more();
    // The link runs one way. Edit Profile's slider carries 2 into this window, but the 4 set here
    // afterwards reaches the current profile without going back, so Edit Profile and the extrude
    // window still show 2.
    editProfile().HScroll25->setValue(2);
    EXPECT_EQ(m.HScroll25->Value(), 2) << "Edit Profile sets the profile to copy";
    m.HScroll25->setValue(4);
    EXPECT_EQ(options().CurrentProfile(), 4);
    EXPECT_EQ(editProfile().HScroll25->Value(), 2);
    EXPECT_EQ(form<ExtrudeWindow>().HScroll4->Value(), 2);
    EXPECT_EQ(m.HScroll29->Value(), 4);
    EXPECT_EQ(m.Text30->Text(), "4");
}

TEST_F(MoreEditWindow, RangeSlidersReachTheOtherWindowsAndProfilesMaxStoresTheRangeStart) {
    MoreProfileEditWindow& m = more();
    m.HScroll23->setValue(4);
    EXPECT_EQ(editProfile().HScroll23->Value(), 4);
    EXPECT_EQ(form<RevolveWindow>().HScroll6->Value(), 4);
    m.HScroll24->setValue(30);
    EXPECT_EQ(editProfile().HScroll24->Value(), 30);
    // Profile 6 is made current first because the layer number checked below is written into the
    // current profile's header.
    options().HScroll3->setValue(6);
    m.HScroll12->setValue(3);
    // Start 3 and end 20 differ on purpose: the range end becomes 20 while NumberOfLayers gets 3,
    // which shows that the start is what is stored.
    m.HScroll2->setValue(20);
    EXPECT_EQ(m.HScroll13->Value(), 20);
    EXPECT_EQ(m.Text18->Text(), "20");
    EXPECT_EQ(store().profileHeader(6).NumberOfLayers, 3);
    // The slider counts tenths, so -5 reads "-0.5", just as the start value 100 reads "10".
    m.HScroll7->setValue(-5);
    EXPECT_EQ(m.Text38->Text(), "-0.5");
    m.HScroll14->setValue(1);
    EXPECT_EQ(options().CurrentPart(), 1);
}

// ---- the range commands -------------------------------------------------------------------------------

TEST_F(MoreEditWindow, CommandsActOnTheMousePressAndAlwaysRedraw) {
    MoreProfileEditWindow& m = more();
    m.HScroll4->setValue(2);  // range 2..2
    Put(5, 2, {1, 2, 3});
    // The left button adds the step of 10 and the right button subtracts it: x goes from 1 to 11
    // here, and z from 3 to -7 with Command3 below.
    pressWith(m.Command1, Qt::LeftButton);
    EXPECT_EQ(At(5, 2), (Xyz{11, 2, 3}));
    pressWith(m.Command3, Qt::RightButton);
    EXPECT_EQ(At(5, 2), (Xyz{11, 2, -7}));
    typeInto(m.Text2, "90");
    // The count is exactly one although no point moves, so the redraw does not depend on whether
    // the command changed something.
    long redraws = redrawsOf([&] { pressWith(m.Command4, Qt::MiddleButton); });
    EXPECT_EQ(At(5, 2), (Xyz{11, 2, -7})) << "a middle-button rotation changes nothing";
    EXPECT_EQ(redraws, 1);
    redraws = redrawsOf([&] { pressWith(m.Command43, Qt::MiddleButton); });
    EXPECT_EQ(At(5, 2), (Xyz{11, 2, -7}));
    EXPECT_EQ(redraws, 1);

    // Start above end: nothing changes, the view is still redrawn.
    m.HScroll12->setValue(3);
    // The range is now 3..2. Two commands run inside the counted block, one by mouse and one by
    // `press()`, and each contributes one redraw.
    redraws = redrawsOf([&] {
        pressWith(m.Command1, Qt::LeftButton);
        m.Command23->press();
    });
    EXPECT_EQ(At(5, 2), (Xyz{11, 2, -7}));
    EXPECT_EQ(redraws, 2);
}

TEST_F(MoreEditWindow, RegXSpacesTheRangeByTheSpacingBox) {
    MoreProfileEditWindow& m = more();
    m.HScroll13->setValue(3);
    // Each press adds j times 10 to the x already there and does not set it afresh. Profile 3 goes
    // from 0 to 30 and then to 60, which is the 20 * j checked below.
    m.Command23->press();
    m.Command23->press();
    for (int j = 0; j <= 3; ++j) EXPECT_EQ(At(0, j)[0], 20.0 * j);
    // Profile 4 lies just past the range end and must stay where it was.
    EXPECT_EQ(At(0, 4)[0], 0);
}

// ---- Create obj pts and Gen Faces ---------------------------------------------------------------------

TEST_F(MoreEditWindow, CreateObjPtsSetsThePointRangeAndLeavesTheProfileView) {
    MoreProfileEditWindow& m = more();
    profileOf(0, 6);
    // Starting at slot 2 leaves slots 2..6, five points a profile. Profiles 0..2 then give 3 * 5 =
    // 15 part points, and part point 1 is slot 2, whose x is 2.
    store().profileHeader(0).FirstPoint = 2;
    m.HScroll2->setValue(2);
    m.HScroll1->setValue(5);  // "Profiles min" does not matter
    // The profile view has to be on at the start, or the later check for the 3D view would not
    // prove a switch.
    ASSERT_TRUE(options().Option1->Value());
    m.Command7->press();
    EXPECT_EQ(store().header(0).maxpoints, 15);
    PreciseEditWindow& pe = form<PreciseEditWindow>();
    // The new point count becomes both the limit and the value of one slider, while the other's
    // limit stays one below it, at 14.
    EXPECT_EQ(pe.HScroll25->Max(), 15);
    EXPECT_EQ(pe.HScroll25->Value(), 15);
    EXPECT_EQ(pe.HScroll20->Max(), 14);
    EXPECT_TRUE(options().Option4->Value()) << "View 3D";
    EXPECT_EQ(store().point(0, 1).X, 2);
}

TEST_F(MoreEditWindow, GenFacesSkinsAndCapsTheStack) {
    MoreProfileEditWindow& m = more();
    profileOf(0, 4);
    // Three profiles, 0..2, of five points each make two bands between neighbouring profiles. At
    // two triangles for each of five edges, that is 2 * 2 * 5 = 20 side faces, and the two caps
    // add three each for 26.
    m.HScroll2->setValue(2);
    m.Check5->setValue(1);
    m.Check4->setValue(1);
    // Records 27 and 28 lie past the last face and get opposite flags, so a loop running too far
    // is caught whether it sets flags or clears them. Point 16 plays the same part for the points.
    FaceRecord& above = store().face(0, 27);
    above.OnFlag = 0;
    store().face(0, 28).OnFlag = 1;
    store().point(0, 16).OnFlag = 0;
    store().selection(0, 16) = 0;

    m.Command8->press();

    // Only profile 0 was filled by the test. The command itself builds profiles 1 and 2 from it,
    // each 10 further along y.
    for (int j = 0; j <= 2; ++j) EXPECT_EQ(At(3, j), (Xyz{3, 10.0 * j, 30})) << "profile " << j;
    const PartHeader& h = store().header(0);
    EXPECT_EQ(h.maxpoints, 15);
    EXPECT_EQ(h.maxfaces, 26);
    EXPECT_EQ(h.LayerCount, 2);
    // Part points run profile by profile, so point 6 sits above point 1. Faces 1 and 2 split the
    // quad 1, 2, 7, 6 into two triangles.
    EXPECT_EQ(cornersOf(0, 1), (Corners{1, 2, 6}));
    EXPECT_EQ(cornersOf(0, 2), (Corners{2, 7, 6}));
    // The last two quads of each band, faces 7..10 and 17..20, have all corners on point 1. They
    // still count towards maxfaces and keep their numbers, so the second band begins at face 11.
    for (int f : {7, 8, 9, 10, 17, 18, 19, 20}) EXPECT_EQ(cornersOf(0, f), (Corners{1, 1, 1})) << f;
    EXPECT_EQ(cornersOf(0, 11), (Corners{6, 7, 11}));
    // Each cap is a fan from the first point of its profile, which needs 5 - 2 = 3 triangles. The
    // last profile, points 11..15, comes before the first one, points 1..5.
    const std::vector<Corners> caps = {{11, 12, 13}, {11, 13, 14}, {11, 14, 15},
                                       {1, 2, 3},    {1, 3, 4},    {1, 4, 5}};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(cornersOf(0, 21 + i), caps[i]) << "face " << 21 + i;
    for (int f = 1; f <= 26; ++f) EXPECT_EQ(store().face(0, f).OnFlag, 1) << f;
    for (int p = 1; p <= 15; ++p) EXPECT_EQ(store().selection(0, p), 1) << p;
    EXPECT_EQ(store().face(0, 27).OnFlag, 0) << "records above the count keep their flags";
    EXPECT_EQ(store().face(0, 28).OnFlag, 1);
    EXPECT_EQ(store().point(0, 16).OnFlag, 0);
    EXPECT_EQ(store().selection(0, 16), 0);
    EXPECT_EQ(form<FaceInfoWindow>().VScroll2->Max(), 26);
}

struct ShortOrLong : MoreEditWindow, ::testing::WithParamInterface<int> {};

// Both cap boxes are on, yet at these point counts just the sides are built. For n = 2 that means
// 9 points and 12 faces, for n = 36 it means 111 points and 148 faces.
TEST_P(ShortOrLong, GenFacesBuildsFacesWithoutCaps) {
    const int n = GetParam();
    MoreProfileEditWindow& m = more();
    profileOf(0, n);
    m.HScroll2->setValue(2);
    m.Check5->setValue(1);
    m.Check4->setValue(1);
    FaceBuilderWindow& ff = form<FaceBuilderWindow>();
    // Read before the press, because building a cap moves the face builder's start point.
    // Unchanged sliders show that the cap step left that window alone.
    const int layer = ff.HScroll3->Value(), start = ff.HScroll1->Value(), perLayer = ff.HScroll11->Value();
    const long redraws = redrawsOf([&] { m.Command8->press(); });
    const PartHeader& h = store().header(0);
    EXPECT_EQ(h.maxpoints, 3 * (n + 1));
    EXPECT_EQ(h.maxfaces, 2 * 2 * (n + 1)) << "no caps follow";
    EXPECT_EQ(h.LayerCount, 2);
    EXPECT_EQ(ff.HScroll3->Value(), layer);
    EXPECT_EQ(ff.HScroll1->Value(), start);
    EXPECT_EQ(ff.HScroll11->Value(), perLayer);
    for (int f = 1; f <= h.maxfaces; ++f) EXPECT_EQ(store().face(0, f).OnFlag, 1);
    EXPECT_GE(redraws, 1);
}

// The two counts lie on either side of the 4 used by the cap test above, and 36 is also the limit
// of the profile sliders.
INSTANTIATE_TEST_SUITE_P(PointCounts, ShortOrLong, ::testing::Values(2, 36),
                         [](const ::testing::TestParamInfo<int>& i) {
                             // A test name may hold only letters, digits and underscores and must
                             // be unique, so the count is appended to a plain word, as in
                             // "PointCount36".
                             return "PointCount" + std::to_string(i.param);
                         });

TEST_F(MoreEditWindow, ASecondGenFacesWithTheSameLayerLeavesStartPt) {
    MoreProfileEditWindow& m = more();
    profileOf(0, 4);
    m.HScroll2->setValue(2);
    m.Check5->setValue(1);
    m.Command8->press();
    FaceBuilderWindow& ff = form<FaceBuilderWindow>();
    // The cap starts at the first point of the last profile: 2 * 5 + 1 = 11.
    EXPECT_EQ(ff.HScroll1->Value(), 11);
    // The second run asks for the layer already selected, so this 5 is not replaced by 11 and the
    // cap fans out from point 5, giving (5, 6, 7).
    ff.HScroll1->setValue(5);
    m.Check3->setValue(0);
    m.Command8->press();
    EXPECT_EQ(ff.HScroll1->Value(), 5);
    EXPECT_EQ(cornersOf(0, 21), (Corners{5, 6, 7}));
    // 20 side faces and one cap of 3. The second run rebuilds the faces and does not append to the
    // 23 already there.
    EXPECT_EQ(store().header(0).maxfaces, 23);
}

// ---- the pads -----------------------------------------------------------------------------------------

TEST_F(MoreEditWindow, ThePadCentreIsTwentyByTen) {
    MoreProfileEditWindow& m = more();
    m.Picture1->show();
    // The event position is in widget pixels, while the stored drag position is in the pad's own
    // units, so this checks the conversion at the middle of the pad.
    const QPoint centre = m.Picture1->rect().center();
    QTest::mousePress(m.Picture1, Qt::LeftButton, {}, centre);
    // An active drag is marked by -1 and an ended one by 0, so code testing for a drag must not
    // compare with 1.
    EXPECT_EQ(program().dragActive, -1);
    EXPECT_EQ(program().dragX, 20);
    EXPECT_EQ(program().dragY, 10);
    QTest::mouseRelease(m.Picture1, Qt::LeftButton, {}, centre);
    EXPECT_EQ(program().dragActive, 0);
}

TEST_F(MoreEditWindow, PadDragsMoveRotateAndScaleTheRange) {
    MoreProfileEditWindow& m = more();
    m.HScroll13->setValue(1);
    // The point range shrinks to slot 0. Slot 1 of profile 1, set to 50 below, therefore lies
    // outside it even though its profile is inside the profile range.
    m.HScroll24->setValue(0);
    Put(0, 0, {1, 0, 0});
    Put(0, 1, {10, 0, 0});
    Put(1, 1, {50, 0, 0});
    PictureBox* pad = m.Picture1;
    pad->mouseMoveAt(1, 0, 30, 10);
    EXPECT_EQ(At(0, 1), (Xyz{10, 0, 0})) << "a move without a press does nothing";
    EXPECT_FALSE(view().redrawPending());

    pad->mouseDownAt(1, 0, 10.4, 10.5);  // the anchor rounds to (10, 10)
    pad->mouseMoveAt(1, 0, 12, 10);
    // Each move adds the whole offset from the anchor, which stays at 10: first 2, then 3, so x
    // rises by 5 from 10 to 15 and not by 3.
    pad->mouseMoveAt(1, 0, 13, 10);
    EXPECT_EQ(At(0, 1), (Xyz{15, 0, 0}));
    EXPECT_EQ(At(0, 0), (Xyz{6, 0, 0}));
    EXPECT_EQ(At(1, 1), (Xyz{50, 0, 0})) << "outside the point range";
    EXPECT_TRUE(view().redrawPending());
    // The right button works on z, and a smaller pad y raises it: 10 - 6 = 4.
    pad->mouseMoveAt(2, 0, 10, 6);
    EXPECT_EQ(At(0, 1), (Xyz{15, 0, 4}));

    // Button value 3 means left and right together and 4 is the middle one. The redraw counted
    // here was left pending by the earlier moves, so any number of moves costs one redraw at the
    // release.
    const long redraws = redrawsOf([&] {
        pad->mouseMoveAt(3, 0, 20, 20);
        pad->mouseMoveAt(4, 0, 20, 20);
        pad->mouseUpAt(1, 0, 20, 20);
    });
    EXPECT_EQ(At(0, 1), (Xyz{15, 0, 4})) << "both buttons or the middle change nothing";
    EXPECT_EQ(redraws, 1) << "the waiting redraw runs at the release";

    m.Option2->setValue(true);
    Put(0, 1, {10, 0, 0});
    pad->mouseDownAt(2, 0, 10, 10);
    // One pad unit turns by one degree, so (10, 0, 0) becomes 10 cos 1° = 9.998477 in x and -10
    // sin 1° = -0.174524 in z.
    pad->mouseMoveAt(2, 0, 11, 10);
    EXPECT_NEAR(At(0, 1)[0], 9.998477, 1e-6);
    EXPECT_NEAR(At(0, 1)[2], -0.174524, 1e-6);
    m.Option3->setValue(true);
    Put(0, 1, {10, 10, 10});
    // The drag begun above is still active, so no new press is needed. Every move scales by 1.01
    // even at an unchanged position, and three of them give 10 * 1.01³ = 10.30301.
    for (int i = 0; i < 3; ++i) pad->mouseMoveAt(1, 0, 15, 10);
    for (double c : At(0, 1)) EXPECT_NEAR(c, 10.30301, 1e-9);
    pad->mouseUpAt(1, 0, 15, 10);
}

TEST_F(MoreEditWindow, EditProfilePadActsOnThePointRangeOfTheCurrentProfile) {
    EditProfileWindow& f = editProfile();
    options().HScroll3->setValue(4);
    f.HScroll23->setValue(1);
    f.HScroll24->setValue(2);
    // Slots 0 and 3 border the range 1..2, and slot 1 of profile 5 is the neighbour across
    // profiles. They must keep their values while z rises by 5 - 2 = 3.
    for (int k = 0; k <= 3; ++k) Put(k, 4, {1, 1, 1});
    Put(1, 5, {1, 1, 1});
    f.Picture1->mouseDownAt(2, 0, 5, 5);
    f.Picture1->mouseMoveAt(2, 0, 5, 2);
    f.Picture1->mouseUpAt(2, 0, 5, 2);
    EXPECT_EQ(At(0, 4), (Xyz{1, 1, 1}));
    EXPECT_EQ(At(1, 4), (Xyz{1, 1, 4}));
    EXPECT_EQ(At(2, 4), (Xyz{1, 1, 4}));
    EXPECT_EQ(At(3, 4), (Xyz{1, 1, 1}));
    EXPECT_EQ(At(1, 5), (Xyz{1, 1, 1}));
    // The text is matched letter for letter, so the tooltip and this string have to change
    // together.
    EXPECT_EQ(f.Frame3->toolTip().toStdString(),
              "move/rotate/scale profile by arbitary mouse movement/drag in window on left");
}

TEST_F(MoreEditWindow, ProfileFormulasPadCopyRotatesItsOwnProfile) {
    ProfileFormulasWindow& pf = form<ProfileFormulasWindow>();
    pf.HScroll25->setValue(3);
    pf.HScroll23->setValue(0);
    pf.HScroll24->setValue(0);
    pf.Option2->setValue(true);  // "Auto Parab": rotate
    Put(0, 3, {10, 0, 0});
    // Profile 0 gets a point in the same slot, so a rotation applied to the wrong profile would be
    // noticed.
    Put(0, 0, {7, 8, 9});
    pf.PadMouseDown(2, 0, 10, 10);
    pf.PadMouseMove(2, 0, 11, 10);
    pf.PadMouseUp(2, 0, 11, 10);
    EXPECT_NEAR(At(0, 3)[2], -0.174524, 1e-6);
    EXPECT_EQ(At(0, 0), (Xyz{7, 8, 9})) << "profile 0 keeps its point";
    pf.Option9->setValue(true);  // "None"
    // With "None" chosen, a drag of ten units must leave the x from the earlier one-degree turn.
    pf.PadMouseDown(1, 0, 10, 10);
    pf.PadMouseMove(1, 0, 20, 10);
    EXPECT_NEAR(At(0, 3)[0], 9.998477, 1e-6);
    pf.PadMouseUp(1, 0, 20, 10);
}

// ---- procedures that no control reaches ---------------------------------------------------------------

TEST_F(MoreEditWindow, HiddenProceduresWorkOnTheHiddenRange) {
    MoreProfileEditWindow& m = more();
    // The order matters: moving HScroll25 also sets HScroll29, so the range end 6 has to be
    // written after it or it would become 2. The source is then profile 2, points 0..1, and the
    // hidden range is 5..6.
    m.HScroll25->setValue(2);
    m.HScroll24->setValue(1);
    m.HScroll22->setValue(5);
    m.HScroll29->setValue(6);
    Put(0, 2, {1, 2, 3});
    Put(1, 2, {4, 5, 6});
    store().profileHeader(2).PointCount = 9;
    m.CopyToHiddenRange();
    EXPECT_EQ(At(1, 6), (Xyz{4, 5, 6}));
    EXPECT_EQ(store().profileHeader(5).PointCount, 9);
    // Only the named axis changes sign, so (1, 2, 3) arrives in profile 5 as (1, -2, 3).
    m.MirroredCopy(ProfileAxis::Y);
    EXPECT_EQ(At(0, 5), (Xyz{1, -2, 3}));
    m.EraseHiddenRange();
    EXPECT_EQ(At(1, 5), (Xyz{0, 0, 0}));
    EXPECT_EQ(store().profileHeader(6).PointCount, 0);
    // The count is set again so that the erase has something to clear. It works on the current
    // profile, which HScroll25 made 2, and not on the hidden range 5..6.
    store().profileHeader(2).PointCount = 4;
    m.EraseCurrentProfile();
    EXPECT_EQ(store().profileHeader(2).PointCount, 0) << "the current profile is 2";

    m.ShowMissingSlider(3, 17);
    EXPECT_EQ(m.Text20->Text(), "1.01");
    m.ShowMissingSlider(8, 17);
    EXPECT_EQ(m.Text20->Text(), "17");

    // The erase above emptied this profile. It is refilled so that a failing command which still
    // wrote something would be seen.
    store().profileHeader(2).PointCount = 4;
    Put(0, 2, {1, 2, 3});
    EXPECT_FALSE(runCommand([&] { m.ShowMissingPoint(); }));
    EXPECT_FALSE(runCommand([&] { m.EnterMissingPointCount(); }));
    EXPECT_FALSE(runCommand([&] { m.EnterMissingPoint(ProfileAxis::X); }));
    EXPECT_EQ(store().profileHeader(2).PointCount, 4);
    EXPECT_EQ(At(0, 2), (Xyz{1, 2, 3}));

    // Leaving the profile view first makes the switch back visible. A failed command may thus have
    // changed the view, but not the points.
    options().Option4->setValue(true);
    EXPECT_FALSE(runCommand([&] { m.RegSpaceXFromMissingBoxes(); }));
    EXPECT_TRUE(options().Option1->Value()) << "it selects the profile view before it fails";
    EXPECT_EQ(At(0, 2), (Xyz{1, 2, 3}));
}
