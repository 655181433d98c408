// The View Options window through its named controls: the part change and its cascade, the
// calculators, the shaded pad, the wireframe zoom, the hidden zoom sliders, the layer slider and the
// procedures no control reaches; and the view window's own shaded drag procedures.
#include <gtest/gtest.h>

#include <QOpenGLContext>
#include <QTest>

#include "view/ui/Redraw.h"
#include "view/ui/ViewWindowFixture.h"

using namespace vx;
using namespace vxtest;

namespace {

// Drives the window by moving sliders, setting options and sending mouse events, then reads the
// outcome from captions, from other windows and from the state that program() shares between them.
// A test first puts the scale, pans, angles or counts it depends on at known values, since
// controls act on that shared state. Where redraws matter, a RedrawCounter is made after this
// set-up, and take() gives the redraws since the previous take, so an expected number belongs to
// the steps in between. A shaded drag runs press, move, release, with its active flag and anchor
// kept in program state from one call to the next.
struct ViewOptionsWindowTest : ViewWindowFixture {
    static ModelStore& store() { return program().store; }
};

// The two cases run in order and depend on it: the second finds the sliders at 40 faces and 30
// points because the first left them there, which is why it expects a single redraw.
TEST_F(ViewOptionsWindowTest, PartChangeRunsItsCascadeAndRedrawsOncePerChangedSlider) {
    ViewOptionsWindow& vo = options();
    PreciseEditWindow& pe = form<PreciseEditWindow>();
    EditGeometryWindow& eg = form<EditGeometryWindow>();
    struct Case {
        const char* name;
        int part;
        int16_t faces, points, perLayerMinus1;
        int redraws;
    };
    // Part 1 with other counts: the face-range end, Edit Geometry's end slider and the point-range end
    // each redraw once, then the final redraw. Back to part 0 with the counts the sliders already show:
    // only the final redraw.
    for (const Case c : {Case{"other_counts", 1, 40, 30, 9, 4}, Case{"same_counts", 0, 40, 30, 20, 1}}) {
        // The header is filled before the slider moves, because the slider's change reads these
        // counts. PtsPerLayerMinus1 holds one less than the layer size, so 9 is shown as 10 points
        // per layer and 20 as 21.
        PartHeader& h = store().header(c.part);
        h.maxfaces = c.faces;
        h.maxpoints = c.points;
        h.PtsPerLayerMinus1 = c.perLayerMinus1;
        RedrawCounter redraws;
        vo.HScroll4->setValue(c.part);
        EXPECT_EQ(redraws.take(), c.redraws) << c.name;
        EXPECT_EQ(vo.Text3->Text(), std::to_string(c.part)) << c.name;
        EXPECT_EQ(vo.FaceRangeEnd(), 40) << c.name;
        EXPECT_EQ(vo.HScroll5->Max(), 40) << c.name;
        EXPECT_EQ(vo.Label10->Caption(), "40") << c.name;
        EXPECT_EQ(eg.HScroll4->Value(), 40) << c.name;
        EXPECT_EQ(eg.HScroll5->Max(), 40) << c.name;
        EXPECT_EQ(pe.PointRangeEnd(), 30) << c.name;
        EXPECT_EQ(pe.HScroll25->Max(), 30) << c.name;
        EXPECT_EQ(pe.HScroll5->Max(), 119) << c.name;
        EXPECT_EQ(pe.PointsPerLayer(), c.perLayerMinus1 + 1) << c.name;
        EXPECT_EQ(vo.Label3->Caption(), "faces 40 points 30") << c.name;
        EXPECT_EQ(form<UnfoldWindow>().HScroll1->Max(), 40) << c.name;
        EXPECT_EQ(vo.FaceRangeStart(), 1) << c.name << ": the start is left alone";
    }
}

// The first two captions are read before any press, so they are the start-up results. The product
// takes three factors: 2.5 * 4 * 3 = 30.
TEST_F(ViewOptionsWindowTest, CalculatorsShowProductAndQuotient) {
    ViewOptionsWindow& vo = options();
    EXPECT_EQ(vo.Label21->Caption(), "100");
    EXPECT_EQ(vo.Label24->Caption(), "10");
    vo.Text4->setText("2.5");
    vo.Text5->setText("4");
    vo.Text7->setText("3");
    QTest::mouseClick(vo.Command3, Qt::RightButton);  // any button
    EXPECT_EQ(vo.Label21->Caption(), "30");
    // Text that is no number counts as 0 in the product, so the result becomes 0 and the old 30
    // does not stay.
    vo.Text7->setText("none");
    QTest::mouseClick(vo.Command3, Qt::LeftButton);
    EXPECT_EQ(vo.Label21->Caption(), "0");

    // 1 / 8 = 0.125. Unlike the product, the quotient is not replaced when an input is unusable: a
    // divisor of 0 leaves the caption alone.
    vo.Text8->setText("1");
    vo.Text9->setText("8");
    vo.Command5->press();
    EXPECT_EQ(vo.Label24->Caption(), "0.125");
    vo.Text9->setText("0");
    vo.Command5->press();
    EXPECT_EQ(vo.Label24->Caption(), "0.125") << "a division by zero keeps the result";
}

// The surface and its context are remembered after the first preparation and compared again after
// a later drag start. Replacing either one would lose the drawing state set up in it, so the
// pointers must stay equal.
TEST_F(ViewOptionsWindowTest, PadAndObjOptionKeepTheViewsContextAndTheShadedViewStillDraws) {
    OneFace(-200, -200, 0, 200, -200, 0, 0, 200, 0);
    ViewWindow& v = view();
    ShadedViewState& s = program().shaded;
    s.angles[0] = s.angles[1] = s.angles[2] = 0;
    s.offset[0] = s.offset[1] = -300;
    options().Label33->setCaption("0.001");
    v.PrepareShadedContext();  // as start-up does, once
    ShadedGlView* surface = v.shadedView();
    ASSERT_NE(surface, nullptr);
    QOpenGLContext* context = surface->context();
    ASSERT_NE(context, nullptr);

    ViewOptionsWindow& vo = options();
    // Leaves the shaded view first, so that finding Option11 selected after the press proves that
    // the pad did it.
    vo.Option5->setValue(true);
    vo.Picture3->mouseDownAt(1, 0, 10.4, 9.5);
    EXPECT_TRUE(vo.Option11->Value()) << "the pad selects the shaded view";
    // The drag flag is -1 while the button is held and 0 after the release. The anchor is kept in
    // whole numbers, rounded to the nearest: 10.4 and 9.5 both become 10.
    EXPECT_EQ(program().dragActive, -1);
    EXPECT_EQ(program().dragX, 10);
    EXPECT_EQ(program().dragY, 10);
    vo.Picture3->mouseUpAt(1, 0, 10, 10);
    EXPECT_EQ(program().dragActive, 0);

    vo.Option7->setValue(true);  // the hidden "obj"
    v.StartShadedDrag(1, 0, 0, 0);
    EXPECT_EQ(v.shadedView(), surface);
    EXPECT_EQ(surface->context(), context) << "no new context";
    EXPECT_TRUE(surface->depthAndWindingSet());
    EXPECT_TRUE(v.shadedViewShown());
    const QImage frame = v.grabShadedView();
    ASSERT_FALSE(frame.isNull());
    // Samples one pixel in 64, every eighth across and down. The mask drops the alpha byte, so an
    // opaque black pixel does not count as lit.
    int lit = 0;
    for (int y = 0; y < frame.height(); y += 8)
        for (int x = 0; x < frame.width(); x += 8) lit += (frame.pixel(x, y) & 0xFFFFFF) != 0 ? 1 : 0;
    EXPECT_GT(lit, 100) << "the face and the grid are drawn";
}

// Each step is measured from the anchor, which moves along with the cursor. From (10, 10) to (14,
// 7) the x step of 4 goes to angles[1] and the y step of -3 to angles[0].
TEST_F(ViewOptionsWindowTest, PadDragTurnsAndMovesTheShadedView) {
    ViewOptionsWindow& vo = options();
    ShadedViewState& s = program().shaded;
    s.angles[0] = s.angles[1] = s.angles[2] = 0;
    s.offset[0] = s.offset[1] = s.offset[2] = 0;
    RedrawCounter redraws;
    vo.Picture3->mouseMoveAt(1, 0, 50, 50);
    EXPECT_EQ(redraws.take(), 0) << "no drag yet: nothing";
    vo.Picture3->mouseDownAt(1, 0, 10, 10);
    vo.Picture3->mouseMoveAt(1, 0, 14, 7);
    EXPECT_FLOAT_EQ(s.angles[1], 4);
    EXPECT_FLOAT_EQ(s.angles[0], -3);
    // The step from (14, 7) to (18, 4) is 4 across and -3 in y. The y step is negated for the
    // offset, which gives 4 and 3, and the angles are not turned.
    vo.Picture3->mouseMoveAt(1, 1, 18, 4);  // Shift: moves, from the anchor the last move left
    EXPECT_DOUBLE_EQ(s.offset[0], 4);
    EXPECT_DOUBLE_EQ(s.offset[1], 3);
    // With the right button and Shift the x step goes to the third offset, negated. The step from
    // 18 to 20.5 counts as 2, so the offset is -2.
    vo.Picture3->mouseMoveAt(2, 1, 20.5, 4);
    EXPECT_DOUBLE_EQ(s.offset[2], -2);
    vo.Picture3->mouseMoveAt(1, 2, 40, 40);  // Ctrl: nothing changes, still a redraw
    EXPECT_FLOAT_EQ(s.angles[1], 4);
    // The press selects the shaded view, which is selected already: only the four moves redraw.
    EXPECT_EQ(redraws.take(), 4);
    // The release ends the drag, so the move after it neither redraws nor turns the view, although
    // it still reports button 1.
    vo.Picture3->mouseUpAt(1, 0, 40, 40);
    vo.Picture3->mouseMoveAt(1, 0, 90, 90);
    EXPECT_EQ(redraws.take(), 0);
    EXPECT_FLOAT_EQ(s.angles[1], 4);
}

// A zoom step changes the scale height by 160 and both pans by half of that, 80. ScaleHeight is
// negative because y grows upwards in the view, so zooming in takes -640 to -480 and zooming out
// takes it to -800.
TEST_F(ViewOptionsWindowTest, InOutZoomsTheWireframeAndShiftsBothPans) {
    ViewOptionsWindow& vo = options();
    ViewWindow& v = view();
    struct Case {
        const char* name;
        Qt::MouseButton button;
        double heightBefore, heightAfter;
        int panShift;  // added to both pans
        int redraws;
    };
    for (const Case c : {Case{"left_zooms_in", Qt::LeftButton, -640, -480, 80, 2},
                         Case{"right_zooms_out", Qt::RightButton, -640, -800, -80, 2},
                         Case{"middle_changes_nothing", Qt::MiddleButton, -640, -640, 0, 0}}) {
        // Scale and pans are put back for each case, as a click changes all of them. This comes
        // before the counter is made, so these redraws are not counted.
        v.Picture1->setScale(0, 0, 960, c.heightBefore);
        v.HScroll1->setValue(300);
        v.VScroll1->setValue(-400);
        RedrawCounter redraws;
        QTest::mouseClick(vo.Command26, c.button);
        EXPECT_DOUBLE_EQ(v.Picture1->ScaleHeight(), c.heightAfter) << c.name;
        EXPECT_EQ(v.HScroll1->Value(), 300 + c.panShift) << c.name;
        EXPECT_EQ(v.VScroll1->Value(), -400 + c.panShift) << c.name;
        // The second vertical bar has to follow the first, or the two would show different pans.
        EXPECT_EQ(v.VScroll2->Value(), -400 + c.panShift) << c.name;
        EXPECT_EQ(redraws.take(), c.redraws) << c.name;
    }
    // A pan pushed past its bar ends the zoom quietly, with what it changed kept.
    v.Picture1->setScale(0, 0, 960, -640);
    // 3190 + 80 = 3270 does not fit the bar, so the horizontal pan stays at 3190. The scale and
    // the vertical pan are changed before that point and keep their new values, which makes the
    // order of the steps visible here.
    v.HScroll1->setValue(3190);
    vo.WireframeZoom(1);
    EXPECT_DOUBLE_EQ(v.Picture1->ScaleHeight(), -480);
    EXPECT_EQ(v.VScroll1->Value(), -400 + 80);
    EXPECT_EQ(v.HScroll1->Value(), 3190);
}

// The two sliders have different scales: 20 on the first and 2000 on the second both end at a zoom
// of 0.002. "obj" is switched on only when a view other than the shaded one is selected.
TEST_F(ViewOptionsWindowTest, HiddenZoomSlidersWriteTheShadedZoom) {
    ViewOptionsWindow& vo = options();
    RedrawCounter redraws;
    vo.HScroll13->setValue(20);
    EXPECT_EQ(vo.Label33->Caption(), "0.002");
    EXPECT_FALSE(vo.Option7->Value()) << "the shaded view needs no \"obj\"";
    EXPECT_EQ(redraws.take(), 1);
    vo.Option5->setValue(true);
    vo.HScroll1->setValue(2000);
    EXPECT_TRUE(vo.Option7->Value());
    EXPECT_TRUE(vo.Option5->Value()) << "the view mode stays";
    EXPECT_EQ(vo.Label33->Caption(), "0.002");
}

// HScroll3 chooses the profile, here 4, whose point count HScroll6 then writes. Text1 is shared:
// HScroll2 puts its value there too.
TEST_F(ViewOptionsWindowTest, LayerSliderShowsItsValueAndStoresTheProfilesPointCount) {
    ViewOptionsWindow& vo = options();
    vo.HScroll3->setValue(4);
    RedrawCounter redraws;
    vo.HScroll6->setValue(12);
    EXPECT_EQ(vo.Text1->Text(), "12");
    EXPECT_EQ(vo.Label17->Caption(), "12");
    EXPECT_EQ(store().profileHeader(4).PointCount, 12);
    EXPECT_EQ(redraws.take(), 0);
    vo.HScroll2->setValue(99);
    EXPECT_EQ(vo.Text1->Text(), "99");
}

TEST_F(ViewOptionsWindowTest, ProceduresNoControlReaches) {
    ViewOptionsWindow& vo = options();
    vo.HScroll4->setValue(1);
    // Selects points 0 to 40 in two parts, so that both the end of the cleared range, 36, and the
    // part it applies to can be seen. The first procedure clears the part on the slider, and the
    // second reaches part 0 as well.
    for (int n = 0; n <= 40; ++n) store().selection(1, n) = store().selection(0, n) = 1;
    RedrawCounter redraws;
    vo.ClearFirstPoints();
    EXPECT_EQ(store().selection(1, 36), 0);
    EXPECT_EQ(store().selection(1, 37), 1);
    EXPECT_EQ(store().selection(0, 36), 1);
    vo.ClearFirstPointsOfAllSlots();
    EXPECT_EQ(store().selection(0, 36), 0);

    // The nudge takes the point number from the part slider (1).
    vo.NudgeProfilePoint(1, 2.5, 3);
    EXPECT_EQ(store().profilePoint(1, 3).Y, 2.5);
    EXPECT_EQ(vo.Text4->Text(), "2.5");
    vo.NudgeProfilePoint(0, 1, 40);  // no profile 40: nothing
    EXPECT_EQ(vo.Text3->Text(), "0");
    EXPECT_EQ(redraws.take(), 3);

    // Zooming out adds a tenth to both scale sides, and the sign of the height stays: 1000 becomes
    // 1100 and -600 becomes -660. The comparison allows for 1.1 having no exact binary value.
    view().Picture1->setScale(0, 0, 1000, -600);
    vo.WireframeZoomOut();
    EXPECT_NEAR(view().Picture1->ScaleWidth(), 1100, 1e-9);
    EXPECT_NEAR(view().Picture1->ScaleHeight(), -660, 1e-9);

    // "Command7" clears the view picture and draws the grid alone.
    vo.Option5->setValue(true);
    // A red dot stands for earlier drawing. After the press its pixel has the background grey
    // again, so the picture was cleared and not merely drawn over.
    view().Picture1->PSet(25, -25, Rgb(255, 0, 0));
    vo.Command7->press();
    EXPECT_EQ(view().Picture1->Point(25, -25), Rgb(64, 64, 64));
    redraws.take();
    vo.Command17->press();  // "set to 0": nothing
    // These two options lie outside the group of view modes, so selecting them must not take the
    // selection away from Option5.
    vo.Option8->setValue(true);
    vo.Option12->setValue(true);
    EXPECT_TRUE(vo.Option5->Value());
}

// The view's own drag keeps fractions in the delta: 14.5 - 10 = 4.5 across and 10 - 7.5 = 2.5 with
// y negated. The anchor it leaves is whole, 14, so the next step to 20 turns the third angle by 6.
TEST_F(ViewOptionsWindowTest, ViewShadedDragMovesTheDragDeltaNotTheOffset) {
    ViewWindow& v = view();
    ShadedViewState& s = program().shaded;
    s.angles[0] = s.angles[1] = s.angles[2] = 0;
    s.offset[0] = 7;
    ASSERT_TRUE(v.Option1->Value());
    v.StartShadedDrag(1, 0, 10, 10);
    EXPECT_TRUE(v.Option7->Value()) << "\"M&ove Point |\" gives way to \"&Move |\"";
    EXPECT_EQ(program().dragActive, -1);
    v.DragShadedView(1, 1, 14.5, 7.5);
    EXPECT_DOUBLE_EQ(program().dragDelta[0], 4.5);
    EXPECT_DOUBLE_EQ(program().dragDelta[1], 2.5);
    EXPECT_DOUBLE_EQ(s.offset[0], 7);
    v.DragShadedView(2, 0, 20, 7);
    EXPECT_FLOAT_EQ(s.angles[2], 20 - 14);

    // The "Center" procedures press a button that has no click command.
    v.Picture1->setAutoRedraw(false);
    // AutoRedraw is switched off beforehand, so that finding it on afterwards shows that the
    // procedure ran although its button has no command.
    v.PressCenterButton();
    EXPECT_TRUE(v.Picture1->AutoRedraw());
}

}  // namespace
