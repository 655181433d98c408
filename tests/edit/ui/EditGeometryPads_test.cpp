// The Edit Geometry pads through their mouse handlers: the EditEffectPad's scale by mode, its pick of
// the view position a click stands for, its drags in every pad edit mode, and the hidden rotate,
// scale, move-origin and pick pads.
#include "edit/ui/EditGeometryPads.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <cmath>

#include "model/PartFixture.h"
#include "view/ui/ShapeOutline.h"
#include "view/ui/ViewWindowFixture.h"

using namespace vx;
using namespace vxtest;

namespace {

// The view's pan after start-up is (300, -400).
constexpr int PanX = 300, PanY = -400;

// Part 0 with points 1 (110, 300, 0) and 2 (200, 300, 40) selected and point 3 (112, 302, 0) not, the
// point range 1..3, the top view and the pivot (0, 0, 7).
struct Pads : ViewWindowFixture {
    void SetUp() override {
        ViewWindowFixture::SetUp();
        // The window is there before the model is set up, as after start-up: its load step selects the
        // corners of the faces in the face range.
        pads();
        ModelStore& s = program().store;
        SetPoint(s, 0, 1, 110, 300, 0);
        SetPoint(s, 0, 2, 200, 300, 40);
        SetPoint(s, 0, 3, 112, 302, 0, false);
        s.header(0).maxpoints = 3;
        precise().HScroll25->setMax(3);
        precise().HScroll25->setValue(3);
        precise().HScroll20->setValue(1);
        precise().Text3->setText("7");
        options().Option5->setValue(true);
    }
    static EditGeometryWindow& pads() { return form<EditGeometryWindow>(); }
    static PreciseEditWindow& precise() { return form<PreciseEditWindow>(); }
    static XYZ At(int n) {
        const PointRecord& p = program().store.point(0, n);
        return XYZ{p.X, p.Y, p.Z};
    }
    static std::string Pivot() {
        return precise().Text5->Text() + " " + precise().Text9->Text() + " " + precise().Text3->Text();
    }
    static int Flag(int n) { return program().store.selection(0, n); }
    static void Shape5Sized(double width, double height) {
        view().Shape5->setWidth(width);
        view().Shape5->setHeight(height);
    }
};

TEST_F(Pads, EveryMoveSetsThePadScaleByTheMode) {
    EditGeometryWindow& w = pads();
    PictureBox* pad = w.Picture1;
    struct Row {
        OptionButton* EditGeometryWindow::*mode;
        double width, height;
    } rows[] = {{&EditGeometryWindow::Option7, 20, 20},
                {&EditGeometryWindow::Option10, 969, -641},
                {&EditGeometryWindow::Option9, 20, 20}};
    for (const Row& r : rows) {
        (w.*r.mode)->setValue(true);
        pad->mouseMoveAt(0, 0, 1, 1);
        EXPECT_DOUBLE_EQ(pad->ScaleWidth(), r.width) << (w.*r.mode)->objectName().toStdString();
        EXPECT_DOUBLE_EQ(pad->ScaleHeight(), r.height) << (w.*r.mode)->objectName().toStdString();
        EXPECT_EQ(pad->ScaleLeft(), 0);
        EXPECT_EQ(pad->ScaleTop(), 0);
    }
}

TEST_F(Pads, PickModePressMovesThePivotAndPicksWhereTheClickStandsOnTheView) {
    EditGeometryWindow& w = pads();
    w.Option10->setValue(true);
    w.Option2->setValue(true);  // circle
    RedrawCounter redraws;
    // The pad position that stands for view position (410.6, -100.2): model (110.6, 299.8).
    w.Picture1->mouseDownAt(1, 0, 410.6, -100.2);
    EXPECT_EQ(Pivot(), "110 299 7");
    EXPECT_EQ(Flag(1), 1);
    EXPECT_EQ(Flag(2), 1);
    EXPECT_EQ(Flag(3), 1);
    EXPECT_EQ(program().store.point(0, 3).OnFlag, 1);
    EXPECT_EQ(redraws.take(), 1);
    EXPECT_EQ(program().dragActive, -1);
    EXPECT_EQ(program().dragX, 411);
    EXPECT_EQ(program().dragY, -100);
    EXPECT_DOUBLE_EQ(w.Picture5->ScaleWidth(), 969);
    EXPECT_DOUBLE_EQ(w.Picture5->ScaleHeight(), -641);
    w.Picture1->mouseUpAt(1, 0, 410.6, -100.2);
    EXPECT_EQ(program().dragActive, 0);

    // The right button turns the circle's points off; point 2 lies 89.4 away and keeps its flag.
    w.Picture1->mouseDownAt(2, 0, 410.6, -100.2);
    EXPECT_EQ(Flag(1), 0);
    EXPECT_EQ(Flag(2), 1);
    EXPECT_EQ(Flag(3), 0);
}

TEST_F(Pads, PickModeInAViewWithoutAPlaneOnlyTakesTheShiftRange) {
    EditGeometryWindow& w = pads();
    w.Option10->setValue(true);
    options().Option4->setValue(true);  // "View 3D"
    RedrawCounter redraws;
    w.Picture1->mouseDownAt(1, 0, 410, -100);
    EXPECT_EQ(Pivot(), "0 0 7");
    EXPECT_EQ(Flag(3), 0);
    w.Picture1->mouseDownAt(1, 1, 410, -100);
    EXPECT_EQ(Flag(3), 1);
    EXPECT_EQ(redraws.take(), 2);
}

TEST_F(Pads, OtherModesPressOnlyTheAnchor) {
    EditGeometryWindow& w = pads();
    for (OptionButton* mode : {w.Option7, w.Option8, w.Option9, w.Option11}) {
        mode->setValue(true);
        RedrawCounter redraws;
        w.Picture1->mouseDownAt(2, 1, 10.4, 3.5);
        EXPECT_EQ(program().dragActive, -1);
        EXPECT_EQ(program().dragX, 10);
        EXPECT_EQ(program().dragY, 4);
        EXPECT_EQ(redraws.take(), 0) << mode->objectName().toStdString();
        EXPECT_EQ(Pivot(), "0 0 7");
        EXPECT_EQ(Flag(3), 0);
    }
}

TEST_F(Pads, PadDragsRunTheirModeEveryEvent) {
    EditGeometryWindow& w = pads();
    PictureBox* pad = w.Picture1;

    w.Option7->setValue(true);  // Move: 4 right, 2 up on the pad
    pad->mouseDownAt(1, 0, 10, 10);
    pad->mouseMoveAt(1, 0, 14, 8);
    pad->mouseMoveAt(1, 0, 14, 8);
    EXPECT_EQ(At(1), (XYZ{118, 304, 0}));
    EXPECT_EQ(At(3), (XYZ{112, 302, 0}));
    EXPECT_TRUE(view().redrawPending());
    pad->mouseUpAt(1, 0, 14, 8);
    EXPECT_EQ(program().dragActive, 0);
    EXPECT_FALSE(view().redrawPending());

    w.Option11->setValue(true);  // Move Origin: right 3 up raises z
    pad->mouseDownAt(2, 0, 10, 10);
    pad->mouseMoveAt(2, 0, 10, 7);
    EXPECT_EQ(Pivot(), "0 0 10");
    pad->mouseUpAt(2, 0, 10, 7);

    w.Option9->setValue(true);  // Scale: right, up on the pad shrinks z about the pivot
    pad->mouseDownAt(2, 0, 10, 10);
    pad->mouseMoveAt(2, 0, 10, 5);
    EXPECT_DOUBLE_EQ(At(2).z, (40 - 10) * 0.99 + 10);
    pad->mouseUpAt(2, 0, 10, 5);

    w.Option8->setValue(true);  // Rotate: the pivot goes to the point operations' parameters
    pad->mouseMoveAt(0, 0, 3, 3);
    EXPECT_EQ(program().editParams.PivotZ, 10);

    w.Option10->setValue(true);  // Pick Pts: the outline follows the view position, nothing redraws
    QCoreApplication::processEvents();
    Shape5Sized(40, 30);
    pad->mouseMoveAt(0, 0, 200.5, -100.5);
    EXPECT_EQ(view().Shape5->Left(), 180);
    EXPECT_EQ(view().Shape5->Top(), -86);
    EXPECT_FALSE(view().redrawPending());
}

// ---- The hidden pads

TEST_F(Pads, HiddenDragPads) {
    EditGeometryWindow& w = pads();
    // "Rotate": the left button with Shift turns about x only.
    w.Picture2->mouseDownAt(1, 1, 1, 1);
    w.Picture2->mouseMoveAt(1, 1, 181, 1);  // 90 degrees
    const XYZ p = At(1);
    EXPECT_EQ(p.x, 110) << "no turn about z";
    EXPECT_NEAR(p.y, 7, 1e-3);
    EXPECT_NEAR(p.z, 300 + 7, 1e-3);
    w.Picture2->mouseUpAt(1, 1, 181, 1);
    EXPECT_EQ(program().dragActive, 0);

    // "Move Origin": a drag down by 5 with the right button raises z by 5.
    w.Picture4->mouseDownAt(2, 0, 1, 1);
    w.Picture4->mouseMoveAt(2, 0, 1, 6);
    EXPECT_EQ(Pivot(), "0 0 12");
    w.Picture4->mouseUpAt(2, 0, 1, 6);

    // "Scale": the left button with Ctrl scales x and y.
    SetPoint(program().store, 0, 2, 200, 300, 40);
    w.Picture3->mouseDownAt(1, 2, 1, 1);
    w.Picture3->mouseMoveAt(1, 2, 3, 1);
    EXPECT_EQ(At(2), (XYZ{200 * 1.01, 300 * 1.01, 40}));
    w.Picture3->mouseUpAt(1, 2, 3, 1);
}

TEST_F(Pads, HiddenPickPad) {
    EditGeometryWindow& w = pads();
    ViewWindow& v = view();
    // A move centres the outline below the cursor on this pad.
    Shape5Sized(40, 30);
    w.Picture5->mouseMoveAt(0, 0, 200.5, -100.5);
    EXPECT_EQ(v.Shape5->Left(), 180);
    EXPECT_EQ(v.Shape5->Top(), -101 - 15);

    // Sphere about the pivot ("On") and the circle: the sphere picks in every view, about the pivot.
    w.Option1->setValue(true);
    w.Option2->setValue(true);
    SetPoint(program().store, 0, 1, 110, 300, 60, false);
    options().Option4->setValue(true);  // "View 3D": no pivot from the click, no circle
    precise().Text5->setText("100");
    precise().Text9->setText("310");
    precise().Text3->setText("0");
    RedrawCounter redraws;
    w.Picture5->mouseDownAt(1, 0, 400, -90);
    EXPECT_EQ(Flag(3), 1) << "14.4 from the pivot";
    EXPECT_EQ(Flag(1), 0) << "61.6 from the pivot";
    EXPECT_EQ(v.Shape5->Shape(), ShapeOutline::CircleShape);
    EXPECT_EQ(v.Shape5->Width(), 100);
    // In the top view the press puts the pivot at (100, 310) and the circle there also takes point 1.
    options().Option5->setValue(true);
    redraws.take();
    w.Picture5->mouseDownAt(1, 0, 401, -89);
    EXPECT_EQ(Pivot(), "101 311 0");
    EXPECT_EQ(Flag(1), 1);
    EXPECT_EQ(redraws.take(), 0);
    w.Picture5->mouseUpAt(1, 0, 401, -89);
    EXPECT_EQ(redraws.take(), 1);
    EXPECT_EQ(program().dragActive, 0);

    // The rectangle spans downwards from its top edge: placed by this pad's move at the press point,
    // it holds the point standing at that point.
    w.Option12->setValue(true);
    w.Option3->setValue(true);
    Shape5Sized(20, 20);
    SetPoint(program().store, 0, 1, 110, 300, 0);
    w.Picture5->mouseMoveAt(0, 0, 410, -100);
    w.Picture5->mouseDownAt(2, 0, 410, -100);
    EXPECT_EQ(v.Shape5->Shape(), ShapeOutline::Rectangle);
    EXPECT_EQ(Flag(1), 0);
    EXPECT_EQ(Flag(2), 1);
}

}  // namespace
