/*
 * Checks that the counters, selectors and corner coordinates follow the counts and records in the
 * program's one store. Each test writes a part header, calls one refresh and reads the controls
 * through form, which hands back the open window. Windows are not closed between tests here, so a
 * test must set each count its expectations depend on.
 */
#include "model/ui/Refresh.h"

#include <gtest/gtest.h>

#include "edit/ui/PreciseEditWindow.h"
#include "faces/ui/FaceInfoWindow.h"
#include "model/Program.h"
#include "view/ui/ViewOptionsWindow.h"

using namespace vx;

namespace {
struct RefreshFixture : ::testing::Test {
    void SetUp() override { applyModelDefaults(program().store, program().rng); }
};
}  // namespace

TEST_F(RefreshFixture, RefreshPartCountersOnAPartWithoutPoints) {
    ModelStore& s = program().store;
    s.header(0).maxpoints = 0;
    s.header(0).maxfaces = 0;
    RefreshPartCounters();
    FaceInfoWindow& fe = form<FaceInfoWindow>();
    // An empty part still leaves the vertex selector a maximum of 1, which Text9 shows, while the
    // point selector HScroll25 goes down to 0.
    EXPECT_EQ(fe.VScroll1->Max(), 1);
    EXPECT_EQ(fe.VScroll1->Value(), 0);
    EXPECT_EQ(fe.Text9->Text(), "1");
    PreciseEditWindow& pe = form<PreciseEditWindow>();
    EXPECT_EQ(pe.HScroll25->Max(), 0);
    EXPECT_EQ(pe.HScroll25->Value(), 0);
    EXPECT_EQ(form<ViewOptionsWindow>().Label3->Caption(), "faces 0 points 0");
}

TEST_F(RefreshFixture, RefreshPartCountersFollowsTheCounts) {
    ModelStore& s = program().store;
    s.header(0).maxpoints = 30;
    s.header(0).maxfaces = 40;
    RefreshPartCounters();
    ViewOptionsWindow& vo = form<ViewOptionsWindow>();
    EXPECT_EQ(vo.HScroll5->Max(), 40);
    EXPECT_EQ(vo.HScroll5->Value(), 40);
    EXPECT_EQ(vo.HScroll7->Max(), 40);
    FaceInfoWindow& fe = form<FaceInfoWindow>();
    EXPECT_EQ(fe.VScroll2->Max(), 40);
    // The selector returns to the first face, whereas Text10 shows the maximum.
    EXPECT_EQ(fe.VScroll2->Value(), 1);
    EXPECT_EQ(fe.Text10->Text(), "40");
    EXPECT_EQ(form<PreciseEditWindow>().HScroll25->Value(), 30);
    EXPECT_EQ(vo.Label3->Caption(), "faces 40 points 30");
}

TEST_F(RefreshFixture, SyncFaceEditSlidersClampsForAPartWithoutPoints) {
    ModelStore& s = program().store;
    s.header(0).maxpoints = 0;
    s.header(0).maxfaces = 12;
    SyncFaceEditSliders();
    FaceInfoWindow& fe = form<FaceInfoWindow>();
    // Unlike RefreshPartCounters, this call lets the maximum fall to 0.
    EXPECT_EQ(fe.VScroll1->Max(), 0);
    EXPECT_EQ(fe.VScroll1->Value(), 0);
    // The face selector is set all the same.
    EXPECT_EQ(fe.VScroll2->Max(), 12);
    EXPECT_EQ(fe.VScroll2->Value(), 1);
    EXPECT_EQ(fe.Text10->Text(), "12");
}

TEST_F(RefreshFixture, RefreshFaceCornersUsesTheCurrentPart) {
    ModelStore& s = program().store;
    s.header(1).maxfaces = 1;
    s.header(1).maxpoints = 3;
    s.point(1, 2).X = 5;
    s.face(1, 1).corner1pt = 2;
    // HScroll4 makes part 1 current, so corner 1 of its face 1 names point 2 and takes that
    // point's X of 5.
    form<ViewOptionsWindow>().HScroll4->setValue(1);
    RefreshFaceCorners();
    EXPECT_EQ(s.face(1, 1).CornerCoords[0], 5.0);
    EXPECT_EQ(form<ViewOptionsWindow>().Label3->Caption(), "faces 1 points 3");
}
