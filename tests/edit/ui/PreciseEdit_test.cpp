// The Precise Edit window driven through its named controls: its load step, the layer and point
// ranges, the transform buttons under each mouse button, the layer tools and the hidden buttons.
#include <gtest/gtest.h>

#include <QTest>
#include <cmath>

#include "edit/ui/PreciseEditWindow.h"
#include "model/Program.h"
#include "view/ui/ViewWindowFixture.h"

using namespace vx;
using namespace vxtest;

namespace {

struct PreciseEdit : ViewWindowFixture {
    ModelStore& store() { return program().store; }

    // Part 0 with `count` points (n, 2n, 3n), all selected, and one face on points 1, 2, 3.
    void Part0(int count) {
        ModelStore& s = store();
        for (int n = 1; n <= count; ++n) {
            s.point(0, n).X = n;
            s.point(0, n).Y = 2 * n;
            s.point(0, n).Z = 3 * n;
            s.selection(0, n) = 1;
        }
        s.header(0).maxpoints = static_cast<int16_t>(count);
        s.header(0).maxfaces = 1;
        s.header(0).minfaces = 1;
        s.face(0, 1).corner1pt = 1;
        s.face(0, 1).corner2pt = 2;
        s.face(0, 1).corner3pt = 3;
    }
    // Opens Precise Edit on part 0 and sets the PointRange.
    PreciseEditWindow& Open(int first, int last) {
        PreciseEditWindow& pe = form<PreciseEditWindow>();
        pe.HScroll25->setMax(store().header(0).maxpoints);
        pe.HScroll25->setValue(last);
        pe.HScroll20->setValue(first);
        return pe;
    }
    static void Press(CommandButton* b, Qt::MouseButton button) { QTest::mouseClick(b, button); }
    const PointRecord& P(int n) { return store().point(0, n); }
};

TEST_F(PreciseEdit, LoadStepLimitsTheSlidersToThePart) {
    Part0(500);
    PreciseEditWindow& pe = form<PreciseEditWindow>();
    for (HScrollBar* s : {pe.HScroll1, pe.HScroll2, pe.HScroll5})
        EXPECT_EQ(s->Max(), 36) << s->objectName().toStdString();
    EXPECT_EQ(pe.HScroll20->Max(), 7700);
    EXPECT_EQ(pe.HScroll25->Max(), 500);
    EXPECT_EQ(pe.HScroll25->Value(), 500);
    EXPECT_EQ(pe.Text39->Text(), "500");
    EXPECT_EQ(pe.HScroll20->LargeChange(), 36);
    EXPECT_EQ(pe.HScroll25->LargeChange(), 36);
    EXPECT_EQ(pe.HScroll11->Max(), 1);
    // The layer end stood at 62 at design: the new limit moves it, and with it the point range end,
    // before the range end takes the part's point count.
    EXPECT_EQ(pe.HScroll2->Value(), 36);
    EXPECT_EQ(pe.Text2->Text(), "36");
    // Design values of the settings.
    EXPECT_EQ(pe.Text20->Text(), "1.01");
    EXPECT_EQ(pe.Text10->Text(), ".99");
    EXPECT_EQ(pe.Text41->Text(), "1");
    EXPECT_EQ(pe.Text19->Text(), "1");
    EXPECT_EQ(pe.Text8->Text(), "0");
    EXPECT_EQ(pe.Label1->Caption(), "part #");
    EXPECT_TRUE(pe.Option1->Value());
    EXPECT_FALSE(pe.MirrorPointMove());
    EXPECT_EQ(pe.PointsPerLayer(), 32);
}

TEST_F(PreciseEdit, LayerRangeSetsThePointRangeAndRedraws) {
    Part0(500);
    PreciseEditWindow& pe = Open(1, 500);
    RedrawCounter redraws;
    struct Step {
        const char* name;
        HScrollBar* bar;
        int value;
        int start, end;  // the PointRange afterwards
        int redraws;
    };
    for (const Step& s :
         {Step{"start_layer_2", pe.HScroll1, 2, 65, 500, 2}, Step{"end_layer_3", pe.HScroll2, 3, 65, 96, 2},
          // 36 x 32 = 1152 lies past the end slider's maximum (500): refused.
          Step{"end_layer_36_is_refused", pe.HScroll2, 36, 65, 96, 1},
          // Points per layer alone moves no range.
          Step{"points_per_layer_alone", pe.HScroll5, 10, 65, 96, 0},
          Step{"start_layer_0", pe.HScroll1, 0, 1, 96, 2}}) {
        s.bar->setValue(s.value);
        EXPECT_EQ(pe.PointRangeStart(), s.start) << s.name;
        EXPECT_EQ(pe.PointRangeEnd(), s.end) << s.name;
        EXPECT_EQ(redraws.take(), s.redraws) << s.name;
    }
    EXPECT_EQ(pe.Text2->Text(), "36");
    EXPECT_EQ(pe.Text39->Text(), "96");
    EXPECT_EQ(pe.Text38->Text(), "1");
    EXPECT_EQ(pe.Text6->Text(), "10");
}

TEST_F(PreciseEdit, MoveButtonsFollowTheMouseButton) {
    Part0(6);
    PreciseEditWindow& pe = Open(1, 6);
    pe.Text41->setText("5");
    pe.HScroll9->setValue(2);
    RedrawCounter redraws;
    Press(pe.Command53, Qt::RightButton);  // "X"
    EXPECT_EQ(P(1).X, 1 + 5);
    EXPECT_EQ(P(2).X, 2) << "step 2";
    EXPECT_EQ(P(3).X, 3 + 5);
    Press(pe.Command31, Qt::LeftButton);  // "Z"
    EXPECT_EQ(P(5).Z, 15 - 5);
    EXPECT_EQ(redraws.take(), 2);
    EXPECT_EQ(program().editParams.EditButton, 1);

    // A middle press moves nothing but still refreshes the corner copies and redraws.
    store().point(0, 2).Y = 99;
    Press(pe.Command55, Qt::MiddleButton);
    EXPECT_EQ(P(2).Y, 99);
    EXPECT_EQ(store().face(0, 1).CornerCoords[4], 99);
    EXPECT_EQ(redraws.take(), 1);
}

TEST_F(PreciseEdit, RotationButtonsTurnAboutTheTypedPivot) {
    Part0(3);
    PreciseEditWindow& pe = Open(1, 1);
    store().point(0, 1).X = 13;
    store().point(0, 1).Y = 0;
    pe.Text5->setText("12abc");  // leading number 12
    pe.Text9->setText("abc");    // no number: 0
    pe.Text19->setText("90");
    Press(pe.Command10, Qt::LeftButton);  // "Spin Z-Axis"
    EXPECT_EQ(program().editParams.PivotX, 12);
    EXPECT_EQ(program().editParams.PivotY, 0);
    EXPECT_NEAR(P(1).X, 12 + 2.268e-7, 1e-9);
    EXPECT_NEAR(P(1).Y, 1, 1e-12);
    Press(pe.Command10, Qt::RightButton);
    EXPECT_NEAR(P(1).X, 13, 1e-12);
    EXPECT_NEAR(P(1).Y, 0, 1e-12);
    EXPECT_EQ(program().editParams.EditButton, 2);
}

TEST_F(PreciseEdit, ScaleButtonsTakeTheirFactorFromTheButton) {
    Part0(2);
    PreciseEditWindow& pe = Open(1, 1);
    pe.Text3->setText("30");  // pivot z
    RedrawCounter redraws;
    Press(pe.Command15, Qt::RightButton);  // " YZ" by ".99", y then z
    EXPECT_EQ(P(1).X, 1);
    EXPECT_DOUBLE_EQ(P(1).Y, 2 * 0.99);
    EXPECT_DOUBLE_EQ(P(1).Z, (3 - 30) * 0.99 + 30);
    EXPECT_EQ(redraws.take(), 1);
    pe.Text20->setText("3");
    Press(pe.Command35, Qt::LeftButton);  // " X" by "Scale amnt"
    EXPECT_DOUBLE_EQ(P(1).X, 3);
    Press(pe.Command35, Qt::MiddleButton);  // any other button: "Scale amnt" too
    EXPECT_DOUBLE_EQ(P(1).X, 9);
    EXPECT_EQ(P(2).X, 2) << "outside the range";
}

TEST_F(PreciseEdit, ProgressiveRotationTakesThePivotFromTheBoxes) {
    Part0(6);
    PreciseEditWindow& pe = Open(1, 6);
    pe.HScroll5->setValue(2);
    program().editParams.PivotX = 999;  // left by an earlier load
    pe.Text5->setText("3");
    pe.Text9->setText("6");
    const PointRecord before = P(5);
    Press(pe.Command5, Qt::LeftButton);  // "Prog Spin"
    EXPECT_EQ(program().editParams.PivotX, 3);
    EXPECT_EQ(P(1).X, 1);
    EXPECT_EQ(P(2).X, 2);
    // Points 3 and 4 by one degree, 5 and 6 by two, clockwise about (3, 6).
    const double a = 2 * 0.01745329;
    const double u = before.X - 3, v = before.Y - 6;
    EXPECT_DOUBLE_EQ(P(5).X, std::cos(a) * u + std::sin(a) * v + 3);
    EXPECT_DOUBLE_EQ(P(5).Y, std::cos(a) * v - std::sin(a) * u + 6);
    EXPECT_EQ(P(5).Z, before.Z);
}

TEST_F(PreciseEdit, FlipJoinEndsAndSet) {
    Part0(4);
    PreciseEditWindow& pe = Open(1, 4);
    store().selection(0, 2) = 0;
    pe.Option5->setValue(true);  // "X=Z"
    pe.Command4->press();        // "Flip"
    EXPECT_EQ(P(1).X, 3);
    EXPECT_EQ(P(1).Z, 1);
    EXPECT_EQ(P(2).X, 2) << "not selected";

    pe.HScroll5->setValue(2);
    pe.Command1->press();  // "L = F": point 2 takes point 1, point 4 takes point 3
    EXPECT_EQ(P(2).X, 3);
    EXPECT_EQ(P(4).Z, P(3).Z);
    store().point(0, 4).Y = 77;
    pe.Command2->press();  // "F = L": point 3 takes point 4
    EXPECT_EQ(P(3).Y, 77);

    pe.HScroll5->setValue(33);
    RedrawCounter redraws;
    pe.Command19->press();  // "Set"
    EXPECT_EQ(store().header(0).PtsPerLayerMinus1, 32);
    EXPECT_EQ(redraws.take(), 0);
    // Choosing the part again shows the stored points per layer.
    options().HScroll4->setValue(1);
    options().HScroll4->setValue(0);
    EXPECT_EQ(pe.PointsPerLayer(), 33);
}

TEST_F(PreciseEdit, SlidersWriteTheirBoxesAndThePartEverywhere) {
    PreciseEditWindow& pe = form<PreciseEditWindow>();
    RedrawCounter redraws;
    pe.HScroll3->setValue(-15);
    pe.HScroll4->setValue(7);
    pe.HScroll6->setValue(600);
    EXPECT_EQ(pe.Text5->Text(), "-15");
    EXPECT_EQ(pe.Text9->Text(), "7");
    EXPECT_EQ(pe.Text3->Text(), "600");
    EXPECT_EQ(redraws.take(), 3);
    pe.HScroll9->setValue(28880);
    pe.HScroll10->setValue(100);
    pe.HScroll17->setValue(360);
    EXPECT_EQ(pe.Text4->Text(), "28880");
    EXPECT_EQ(pe.Text41->Text(), "100");
    EXPECT_EQ(pe.Text19->Text(), "360");
    EXPECT_EQ(redraws.take(), 0);
    pe.HScroll11->setValue(1);
    EXPECT_EQ(pe.Text8->Text(), "1");
    EXPECT_EQ(options().CurrentPart(), 1);
    EXPECT_EQ(options().Text3->Text(), "1");
}

TEST_F(PreciseEdit, HiddenButtons) {
    Part0(40);
    PreciseEditWindow& pe = Open(10, 40);
    // The range steppers stay between 1 and the slider's maximum.
    pe.Command11->onMouseDown(1, 0, 0, 0);  // start "<<"
    EXPECT_EQ(pe.PointRangeStart(), 1);
    pe.Command13->onMouseDown(1, 0, 0, 0);  // start ">>"
    EXPECT_EQ(pe.PointRangeStart(), 37);
    pe.Command8->onMouseDown(1, 0, 0, 0);  // end ">>"
    EXPECT_EQ(pe.PointRangeEnd(), 40);
    pe.Command7->press();  // end "<<"
    EXPECT_EQ(pe.PointRangeEnd(), 4);

    // The face switches work on the FaceRange of the current part.
    store().face(0, 1).OnFlag = 1;
    options().HScroll7->setValue(1);
    options().HScroll5->setValue(1);
    pe.Command12->onMouseDown(2, 0, 0, 0);
    EXPECT_EQ(store().face(0, 1).OnFlag, 0);
    pe.Command16->press();
    EXPECT_EQ(store().face(0, 1).OnFlag, 1);

    // The sweep puts the first layer's first point on the current profile's point 0.
    options().HScroll3->setValue(2);
    store().profilePoint(0, 2).X = -8;
    pe.HScroll1->setValue(0);
    pe.HScroll2->setValue(0);
    pe.Command3->press();
    EXPECT_EQ(P(1).X, -8);
}

}  // namespace
