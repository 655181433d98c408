#include "model/ui/Refresh.h"

#include <gtest/gtest.h>

#include "edit/ui/Form5.h"
#include "faces/ui/editbyface.h"
#include "model/Program.h"
#include "view/ui/Form51.h"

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
    editbyface& fe = form<editbyface>();
    EXPECT_EQ(fe.VScroll1->Max(), 1);
    EXPECT_EQ(fe.VScroll1->Value(), 0);
    EXPECT_EQ(fe.Text9->Text(), "1");
    Form5& pe = form<Form5>();
    EXPECT_EQ(pe.HScroll25->Max(), 0);
    EXPECT_EQ(pe.HScroll25->Value(), 0);
    EXPECT_EQ(form<Form51>().Label3->Caption(), "faces 0 points 0");
}

TEST_F(RefreshFixture, RefreshPartCountersFollowsTheCounts) {
    ModelStore& s = program().store;
    s.header(0).maxpoints = 30;
    s.header(0).maxfaces = 40;
    RefreshPartCounters();
    Form51& vo = form<Form51>();
    EXPECT_EQ(vo.HScroll5->Max(), 40);
    EXPECT_EQ(vo.HScroll5->Value(), 40);
    EXPECT_EQ(vo.HScroll7->Max(), 40);
    editbyface& fe = form<editbyface>();
    EXPECT_EQ(fe.VScroll2->Max(), 40);
    EXPECT_EQ(fe.VScroll2->Value(), 1);
    EXPECT_EQ(fe.Text10->Text(), "40");
    EXPECT_EQ(form<Form5>().HScroll25->Value(), 30);
    EXPECT_EQ(vo.Label3->Caption(), "faces 40 points 30");
}

TEST_F(RefreshFixture, SyncFaceEditSlidersClampsForAPartWithoutPoints) {
    ModelStore& s = program().store;
    s.header(0).maxpoints = 0;
    s.header(0).maxfaces = 12;
    SyncFaceEditSliders();
    editbyface& fe = form<editbyface>();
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
    form<Form51>().HScroll4->setValue(1);
    RefreshFaceCorners();
    EXPECT_EQ(s.face(1, 1).CornerCoords[0], 5.0);
    EXPECT_EQ(form<Form51>().Label3->Caption(), "faces 1 points 3");
}
