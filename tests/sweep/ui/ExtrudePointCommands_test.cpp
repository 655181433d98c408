// The extrude window's hidden point commands as its buttons run them: the flatten buttons on the
// mouse press only (nothing by press()), their strict texts, the preview painted over the redraw,
// the section-angle turns after the spin angles' "Reg Ang" fill, and the group walks reading the revolve
// window's layer range and "Mult Zb", switching the profile view to "View 3D" and refreshing the corners even
// when the walk ends at the store's last point.
#include <vector>

#include "sweep/FlattenPlane.h"
#include "sweep/ui/ExtrudeToolsFixture.h"

using namespace vx;

namespace vxtest {
namespace {

struct ExtrudePointCommands : ExtrudeToolsFixture {
    static PreciseEditWindow& pe() { return form<PreciseEditWindow>(); }
    static XYZ at(int n) {
        const PointRecord& p = store().point(Part, n);
        return XYZ{p.X, p.Y, p.Z};
    }
    // Face 1 on points 1, 2 and 3 of the part, its corner copies stale.
    static void oneFace() {
        layFaces(store(), Part, {{1, 2, 3}});
        store().header(Part).minfaces = 1;
        for (double& c : store().face(Part, 1).CornerCoords) c = -99;
    }
    static XYZ firstCorner() {
        const double* c = store().face(Part, 1).CornerCoords;
        return XYZ{c[0], c[1], c[2]};
    }
    static void press(CommandButton* b, int button) {
        ASSERT_TRUE(b->onMouseDown);
        run([&] { b->onMouseDown(button, 0, 0, 0); });
    }
};

TEST_F(ExtrudePointCommands, FlattenButtonsRunOnTheMousePressAndRefresh) {
    layPoints(store(), Part, {{5, 1, 2}, {0, 0, 0}, {0, 0, 0}});
    store().selection(Part, 1) = 0;
    oneFace();
    // Pressed from code the buttons run nothing.
    for (CommandButton* b : {ex().Command10, ex().Command12, ex().Command14}) {
        EXPECT_EQ(redrawsOf([&] { EXPECT_TRUE(run([&] { b->press(); })); }), 0);
    }
    EXPECT_EQ(at(1), (XYZ{5, 1, 2}));
    // The middle button moves nothing but refreshes and redraws.
    EXPECT_GE(redrawsOf([] { press(ex().Command12, 4); }), 1);
    EXPECT_EQ(at(1), (XYZ{5, 1, 2}));
    EXPECT_EQ(firstCorner(), (XYZ{5, 1, 2}));
    EXPECT_EQ(store().selection(Part, 1), 0);

    EXPECT_GE(redrawsOf([] { press(ex().Command12, 1); }), 1);
    EXPECT_DOUBLE_EQ(at(1).x, 1 / 1.0001);
    EXPECT_EQ(store().selection(Part, 1), 1);
    EXPECT_EQ(firstCorner(), at(1));
}

TEST_F(ExtrudePointCommands, AnEmptySlopeOrPivotTextChangesNothingAndDoesNotRefresh) {
    layPoints(store(), Part, {{5, 1, 2}});
    oneFace();
    for (TextBox* box : {ex().Text9, pe().Text3}) {
        const std::string keep = box->Text();
        box->setText("");
        EXPECT_EQ(redrawsOf([] { press(ex().Command12, 1); }), 0);
        EXPECT_EQ(at(1), (XYZ{5, 1, 2}));
        EXPECT_EQ(firstCorner(), (XYZ{-99, -99, -99}));
        box->setText(keep);
    }
}

TEST_F(ExtrudePointCommands, PreviewDotsThePlaneInBlueOverTheRedraw) {
    ViewWindow& v = view();
    options().Option2->setValue(true);  // "Front View"
    v.HScroll1->setValue(300);
    v.Picture1->setForeColor(Rgb(1, 2, 3));
    v.Picture1->setDrawWidth(3);
    EXPECT_GE(redrawsOf([] { EXPECT_TRUE(run([] { ex().Command16->press(); })); }), 1);
    // All slopes 1: the dots with u = v lie at the pivot's height, z = 0.
    const int y0 = v.VScroll1->Value();
    EXPECT_EQ(v.ViewPixel(300, y0), FlattenPreviewColour);
    EXPECT_EQ(v.ViewPixel(400, y0), FlattenPreviewColour);
    EXPECT_NE(v.ViewPixel(405, y0), FlattenPreviewColour);
    EXPECT_EQ(v.Picture1->ForeColor(), FlattenPreviewColour);
    EXPECT_EQ(v.Picture1->DrawWidth(), 1);
}

TEST_F(ExtrudePointCommands, PreviewInTheProfileViewOnlyRedrawsAndSetsThePen) {
    ViewWindow& v = view();
    ASSERT_TRUE(options().Option1->Value());
    RedrawView();
    const QImage redrawn = v.Picture1->image().copy();
    v.Picture1->setForeColor(Rgb(1, 2, 3));
    EXPECT_GE(redrawsOf([] { EXPECT_TRUE(run([] { ex().Command16->press(); })); }), 1);
    EXPECT_EQ(v.Picture1->image(), redrawn);
    EXPECT_EQ(v.Picture1->ForeColor(), FlattenPreviewColour);

    // A pivot text that is not a number: the redraw, the pen, no dot.
    options().Option2->setValue(true);
    RedrawView();
    const QImage front = v.Picture1->image().copy();
    v.Picture1->setForeColor(Rgb(1, 2, 3));
    pe().Text9->setText("y");
    EXPECT_GE(redrawsOf([] { EXPECT_FALSE(run([] { ex().Command16->press(); })); }), 1);
    EXPECT_EQ(v.Picture1->image(), front);
    EXPECT_EQ(v.Picture1->ForeColor(), FlattenPreviewColour);
}

struct SectionAngleTurns : ExtrudePointCommands {
    int fills = 0;
    void SetUp() override {
        ExtrudePointCommands::SetUp();
        RevolveWindow& rp = form<RevolveWindow>();
        rp.Option4->setValue(true);  // "Manual Revolve"
        rp.HScroll10->setValue(3);   // groups of 4 points
        ex().HScroll1->setValue(0);
        pe().HScroll20->setValue(1);
        for (int k = 0; k <= 36; ++k) {
            store().profilePoint(k, Profile).AngleX = 0;
            store().profilePoint(k, Profile).AngleY = 0;
            store().profilePoint(k, Profile).AngleZ = -1;
        }
        store().profilePoint(1, Profile).AngleY = 90;
        layPoints(store(), Part, std::vector<XYZ>(60, XYZ{0, 0, 10}));
        probe(ex().Command9->onClick, fills);
    }
    static std::vector<int> moved() {
        std::vector<int> v;
        for (int n = 1; n <= 60; ++n)
            if (!(at(n) == XYZ{0, 0, 10})) v.push_back(n);
        return v;
    }
};

TEST_F(SectionAngleTurns, FillTheSpinAnglesThenTurnTheGroupOfEachSection) {
    const long redraws = redrawsOf([] { EXPECT_TRUE(run([] { ex().Command18->press(); })); });
    EXPECT_EQ(fills, 1);
    // "Reg Ang" of the spin: sections 0 .. 12 ("Sections") by the fill amount 5.
    for (int k = 0; k <= 12; ++k) EXPECT_EQ(store().profilePoint(k, Profile).AngleZ, 5 * k) << k;
    EXPECT_EQ(store().profilePoint(13, Profile).AngleZ, -1);
    EXPECT_GE(redraws, 1);
    EXPECT_EQ(moved(), (std::vector<int>{5, 6, 7, 8}));
    EXPECT_NEAR(at(5).x, 10, 1e-3);
    EXPECT_NEAR(at(5).z, 0, 1e-3);
}

TEST_F(SectionAngleTurns, AStartBelowOneOrAnEmptyPivotTextTurnsNothingAfterTheFill) {
    ex().HScroll1->setValue(-1);
    EXPECT_EQ(redrawsOf([] { EXPECT_TRUE(run([] { ex().Command18->press(); })); }), 0);
    EXPECT_EQ(fills, 1);
    ex().HScroll1->setValue(0);
    pe().Text5->setText("");
    EXPECT_EQ(redrawsOf([] { EXPECT_FALSE(run([] { ex().Command18->press(); })); }), 0);
    EXPECT_EQ(fills, 2);
    EXPECT_TRUE(moved().empty());
}

struct GroupWalks : ExtrudePointCommands {
    void SetUp() override {
        ExtrudePointCommands::SetUp();
        RevolveWindow& rp = form<RevolveWindow>();
        rp.Text33->setText("0");
        rp.Text34->setText("0.5");  // rounds half to even: 0
    }
};

TEST_F(GroupWalks, AdditiveTranslationMovesTheGroupsAndLeavesTheProfileView) {
    constexpr int Effects = 5;
    layProfile(store(), Effects, {{10, 0, 0}, {20, 0, 0}, {30, 0, 0}});
    layPoints(store(), Part, std::vector<XYZ>(7, XYZ{0, 0, 0}));
    oneFace();
    ex().HScroll4->setValue(Effects);
    ex().HScroll1->setValue(2);
    for (CommandButton* b : {ex().Command3, ex().Command4, ex().Command5}) {
        EXPECT_TRUE(run([&] { b->press(); }));
    }
    EXPECT_EQ(at(1), (XYZ{0, 0, 0}));
    ASSERT_TRUE(options().Option1->Value());
    EXPECT_GE(redrawsOf([] { press(ex().Command4, 1); }), 1);
    EXPECT_TRUE(options().Option4->Value());
    const double want[7] = {1, 2, 3, 1, 2, 3, 0};
    for (int n = 1; n <= 7; ++n) EXPECT_NEAR(at(n).y, want[n - 1], 1e-12) << n;
    EXPECT_EQ(firstCorner(), at(1));
}

TEST_F(GroupWalks, AProgressiveWalkBeyondTheStoreEndsAtItsLastPointAndStillRefreshes) {
    form<RevolveWindow>().Text34->setText("36");
    ex().HScroll1->setValue(1000);
    ex().Text4->setText("90");
    layPoints(store(), Part, {{0, 0, 10}, {0, 0, 10}, {0, 0, 0}});
    oneFace();
    store().face(Part, 1).corner3pt = MaxPointNumber;
    store().point(Part, MaxPointNumber) = PointRecord{};
    store().point(Part, MaxPointNumber).Z = 10;
    store().selection(Part, MaxPointNumber) = 1;
    EXPECT_GE(redrawsOf([] { press(ex().Command6, 1); }), 1);
    EXPECT_TRUE(options().Option4->Value());
    EXPECT_NEAR(at(2).x, 10, 1e-3);               // a quarter turn for the second position
    EXPECT_NEAR(at(MaxPointNumber).x, 10, 1e-3);  // position 977 of group 22
    const double* c = store().face(Part, 1).CornerCoords;
    EXPECT_EQ(c[6], at(MaxPointNumber).x);
    EXPECT_EQ(c[8], at(MaxPointNumber).z);
}

}  // namespace
}  // namespace vxtest
