// The extrude window's procedures that work by the current profile, as the window runs them: the
// side selections, the snaps with their boxes taken from the bending sliders' raw values and the
// source part from "Move Y" (Check9 switched on, a source that is no part refused before anything),
// "Calc Angles" on the current profile without a redraw or an extrude, and the profile overlay on
// the view picture in the current projection and pan.
#include <string>
#include <vector>

#include "sweep/ui/ExtrudeToolsFixture.h"

using namespace vx;

namespace vxtest {
namespace {

using ExtrudeProfileTools = ExtrudeToolsFixture;

TEST_F(ExtrudeProfileTools, SideSelectionsTakeTheBandFromSpinAndEachItsSide) {
    layProfile(store(), Profile, {{0, 0, 0}});
    // Point 1 lies on the selected side in all three, points 2, 3 and 4 in x, y and z only;
    // point 5 lies 7 away in the band coordinate of all three.
    layPoints(store(), Part, {{1, 1, -1}, {1, -1, 1}, {-1, 1, 1}, {-1, -1, -1}, {7, 1, 7}});
    ex().HScroll9->setValue(5);
    struct Run {
        void (ExtrudeWindow::*select)(int);
        std::vector<int> want;
    };
    for (const Run& r : {Run{&ExtrudeWindow::SelectPointsByProfileX, {1, 1, 0, 0, 0}},
                         Run{&ExtrudeWindow::SelectPointsByProfileY, {1, 0, 1, 0, 0}},
                         Run{&ExtrudeWindow::SelectPointsByProfileZ, {1, 0, 0, 1, 0}}}) {
        const long redraws = redrawsOf([&] { EXPECT_TRUE(run([&] { (ex().*r.select)(2); })); });
        EXPECT_EQ(selectionOf(store(), Part, 5), r.want);
        EXPECT_GE(redraws, 1);
    }
    ex().HScroll9->setValue(7);
    run([] { ex().SelectPointsByProfileX(2); });
    EXPECT_EQ(selectionOf(store(), Part, 5), (std::vector<int>{1, 1, 0, 0, 1}));
    EXPECT_EQ(pointOnFlagsOf(store(), Part, 5), (std::vector<int>{0, 0, 0, 0, 0}));
}

TEST_F(ExtrudeProfileTools, SnapOntoProfileTakesMultXForXAndYAndMoveZForZ) {
    layProfile(store(), Profile, {{0, 0, 0}, {100, 0, 0}});
    layPoints(store(), Part, {{4, 4, 2}, {4, 6, 0}, {0, 0, 3}});
    ex().HScroll10->setValue(5);
    ex().HScroll14->setValue(2);
    const long redraws = redrawsOf([] { EXPECT_TRUE(run([] { ex().SnapSelectedPointsToProfile(); })); });
    EXPECT_GE(redraws, 1);
    const PointRecord& moved = store().point(Part, 1);
    EXPECT_EQ((XYZ{moved.X, moved.Y, moved.Z}), (XYZ{0, 0, 0}));
    EXPECT_EQ(store().point(Part, 2).Y, 6);
    EXPECT_EQ(store().point(Part, 3).Z, 3);
    EXPECT_EQ(selectionOf(store(), Part, 3), (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(store().selection(Part, MaxPointNumber), 1);
}

TEST_F(ExtrudeProfileTools, SnapOntoPartTakesTheSourceFromMoveYAndShowsThePartsPoints) {
    layPoints(store(), Part, {{1, 1, 0}, {50, 0, 0}});
    layPoints(store(), 0, {{0, 0, 0}});
    ex().HScroll10->setValue(5);
    ex().HScroll15->setValue(0);
    ASSERT_FALSE(options().Check9->checked());
    EXPECT_TRUE(run([] { ex().SnapPointsToPart(); }));
    EXPECT_TRUE(options().Check9->checked());
    EXPECT_EQ(store().point(Part, 1).X, 0);
    EXPECT_EQ(store().point(Part, 1).Y, 0);
    EXPECT_EQ(selectionOf(store(), Part, 2), (std::vector<int>{0, 1}));
    EXPECT_EQ(store().selection(0, 1), 0);
}

TEST_F(ExtrudeProfileTools, SnapOntoPartRefusesASourceThatIsNoPart) {
    layPoints(store(), Part, {{1, 1, 0}});
    layPoints(store(), 0, {{0, 0, 0}});
    ex().HScroll10->setValue(5);
    for (int source : {5, -1}) {
        ex().HScroll15->setValue(source);
        const long redraws = redrawsOf([] { EXPECT_TRUE(run([] { ex().SnapPointsToPart(); })); });
        EXPECT_EQ(redraws, 0);
        EXPECT_FALSE(options().Check9->checked());
        EXPECT_EQ(store().point(Part, 1).X, 1);
        EXPECT_EQ(store().selection(Part, 1), 1);
        EXPECT_EQ(store().selection(0, 1), 1);
    }
}

TEST_F(ExtrudeProfileTools, CalcAnglesStoresTheCurrentProfilesAnglesAndNothingElse) {
    layProfile(store(), Profile, {{0, 0, 0}, {0, 0, 10}});
    layProfile(store(), 0, {{0, 0, 0}, {0, 0, 10}});
    int extrudes = 0;
    ex().Command30->onClick = [&extrudes] { ++extrudes; };
    ex().Check1->setValue(1);
    const std::string turn = ex().Text23->Text();
    const long redraws = redrawsOf([] { EXPECT_TRUE(run([] { ex().Command32->press(); })); });
    EXPECT_NEAR(store().profilePoint(0, Profile).AngleY, -0.0006, 0.00005);
    EXPECT_NEAR(store().profilePoint(0, Profile).AngleZ, 44.9915, 0.00005);
    EXPECT_EQ(store().profilePoint(0, 0).AngleY, 0);
    EXPECT_EQ(redraws, 0);
    EXPECT_EQ(extrudes, 0);
    EXPECT_EQ(ex().Text23->Text(), turn);
}

TEST_F(ExtrudeProfileTools, OverlayDrawsOverTheViewInTheProjectionAtThePan) {
    layProfile(store(), Profile, {{0, 0, 0}, {10, 4, 0}, {10, 0, 20}});
    ViewWindow& v = view();
    options().Option5->setValue(true);  // "Top View"
    v.HScroll1->setValue(200);
    v.Picture1->setForeColor(Rgb(1, 2, 3));
    const int before = v.ViewPixel(210, -396);
    ASSERT_NE(before, 220);
    const long redraws = redrawsOf([] { EXPECT_TRUE(run([] { ex().DrawProfileOverlay(); })); });
    EXPECT_EQ(redraws, 0);
    EXPECT_EQ(v.ViewPixel(210, -396), 220);  // the dot on point 1, not the last
    EXPECT_EQ(v.ViewPixel(210, -398), 220);  // on the line to point 2 at (210, -400)
    EXPECT_EQ(v.Picture1->ForeColor(), 220);
    EXPECT_EQ(v.Picture1->DrawWidth(), 1);
}

TEST_F(ExtrudeProfileTools, OverlayPaintsNothingInTheProfileView) {
    layProfile(store(), Profile, {{0, 0, 0}, {10, 4, 0}, {10, 0, 20}});
    ViewWindow& v = view();
    ASSERT_TRUE(options().Option1->Value());
    v.Picture1->setForeColor(Rgb(1, 2, 3));
    v.Picture1->setDrawWidth(3);
    const QImage before = v.Picture1->image().copy();
    EXPECT_TRUE(run([] { ex().DrawProfileOverlay(); }));
    EXPECT_EQ(v.Picture1->image(), before);
    EXPECT_EQ(v.Picture1->ForeColor(), Rgb(1, 2, 3));
    EXPECT_EQ(v.Picture1->DrawWidth(), 3);
}

}  // namespace
}  // namespace vxtest
