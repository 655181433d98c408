// The Mold Part page of Special Effects driven through its named controls: its settings and mirrors,
// "Z " and the conform buttons with the pan they set, the "Incr" buttons, the layer sliders and the
// picture buttons; and the Gray Levels Edit window's filter buttons.
#include <gtest/gtest.h>

#include <QTest>
#include <string>
#include <vector>

#include "core/Command.h"
#include "edit/ui/PreciseEditWindow.h"
#include "effects/ui/GrayLevelsWindow.h"
#include "effects/ui/SpecialEffectsWindow.h"
#include "model/PartFixture.h"
#include "model/ui/ModelWindowFixture.h"
#include "support/FileHelpers.h"
#include "view/ui/Redraw.h"
#include "view/ui/ViewOptionsWindow.h"
#include "view/ui/ViewWindow.h"
#include "view/ui/ViewWindowFixture.h"

using namespace vx;

namespace vxtest {
namespace {

// Packs one level into three equal channels, the form in which pixel() returns a colour.
int gray(int v) { return PictureBox::RGB(v, v, v); }

// The page's commands join three sources: the points and selection of part 0 in the store, the
// point range held by Precise Edit, and the gray image in the view window. A test sets these up,
// presses a button and reads the points back with at().
struct MoldPartPage : ModelWindowFixture {
    SpecialEffectsWindow& window() { return form<SpecialEffectsWindow>(); }
    static PictureBox& image() { return *form<ViewWindow>().Picture2; }
    static void fill(int colour) { image().image().fill(PictureBox::toQColor(colour)); }
    // Part 0 holds the points, all selected; Precise Edit's PointRange covers them all.
    void part(const std::vector<XYZ>& points) {
        // Points are numbered from 1 in the order given, so the range set below runs from 1 to
        // their count and at(1) is the first.
        layPoints(store(), 0, points);
        PreciseEditWindow& pe = form<PreciseEditWindow>();
        setBar(*pe.HScroll25, static_cast<int>(points.size()));
        pe.HScroll20->setValue(1);
    }
    static XYZ at(int n) {
        const PointRecord& p = store().point(0, n);
        return XYZ{p.X, p.Y, p.Z};
    }
    // Sends a real click with the given button, because the commands act differently on left,
    // right and middle.
    static void press(QWidget* w, Qt::MouseButton b) { QTest::mouseClick(w, b); }
};

TEST_F(MoldPartPage, OpensWithItsSettingsAndMirrorsThem) {
    SpecialEffectsWindow& se = window();
    EXPECT_EQ(se.Frame4->toolTip().toStdString(),
              "Gray levels applied to Z (creates terrain modeling effect--black is lowest white is highest)");
    EXPECT_EQ(se.HScroll20->Value(), 249);
    EXPECT_EQ(se.HScroll22->Value(), 36);
    EXPECT_EQ(se.HScroll22->Max(), 36);
    EXPECT_EQ(se.HScroll15->Min(), -1200);
    // The opening text has a leading blank that the mirrored text below does not: moving the bar
    // to 1250 writes "1.25".
    EXPECT_EQ(se.Text27->Text(), " 1.005");
    EXPECT_EQ(se.Command21->Caption(), "Conform  XY ");
    EXPECT_EQ(se.Command43->Caption(), "7");
    EXPECT_EQ(se.moldSlotButton(7), se.Command43);
    EXPECT_EQ(se.Command43->toolTip().toStdString(), "Left Click= Get Picture  ");
    // isVisible() needs the form on the screen, otherwise the check that Command15 is visible
    // would fail.
    se.showForm();
    se.HScroll10->setValue(1);
    EXPECT_TRUE(se.Command15->isVisible());
    EXPECT_FALSE(se.Command26->isVisible());
    const struct {
        ScrollBar* bar;
        int value;
        TextBox* box;
        const char* text;
    } mirrors[] = {{se.HScroll2, 25 + 1, se.Text4, "0.26"},   {se.HScroll20, 255, se.Text17, "255"},
                   {se.HScroll21, 3, se.Text21, "3"},         {se.HScroll15, -5, se.Text12, "-5"},
                   {se.HScroll16, -6, se.Text20, "-6"},       {se.HScroll24, 1250, se.Text27, "1.25"},
                   {se.HScroll25, 10, se.Text26, "0.01"},     {se.HScroll22, 20, se.Text24, "20"},
                   {se.HScroll23, 2, se.Text25, "2"}};
    // HScroll2 is shown divided by 100, HScroll24 and HScroll25 by 1000, and the rest as whole
    // numbers, with the sign kept.
    for (const auto& m : mirrors) {
        m.bar->setValue(m.value);
        EXPECT_EQ(m.box->Text(), m.text) << m.bar->objectName().toStdString();
    }
}

TEST_F(MoldPartPage, LayerSlidersSetPreciseEditsLayerRangeAndSoThePointRange) {
    layPoints(store(), 0, std::vector<XYZ>(400, XYZ{1, 1, 1}));
    PreciseEditWindow& pe = form<PreciseEditWindow>();
    setBar(*pe.HScroll25, 400);
    pe.HScroll5->setValue(10);  // ten points a layer
    SpecialEffectsWindow& se = window();
    se.HScroll22->setValue(5);
    se.HScroll23->setValue(2);
    EXPECT_EQ(pe.LayerRangeEnd(), 5);
    EXPECT_EQ(pe.LayerRangeStart(), 2);
    // With ten points a layer, end 5 gives 5 x 10 = 50 and start 2 gives 2 x 10 + 1 = 21. The
    // start layer is thus the last one left out, and 0 begins at point 1.
    EXPECT_EQ(pe.PointRangeEnd(), 50);
    EXPECT_EQ(pe.PointRangeStart(), 21);
}

TEST_F(MoldPartPage, ZRaisesSelectedPointsByTheirGrayAndSetsThePanOnce) {
    // Points 3 and 4 share a place and so the same gray; only the selection, cleared for 4 below,
    // can make them end differently.
    part({{100, 337, 0}, {200, 337, 0}, {300, 337, 0}, {300, 337, 0}});
    store().selection(0, 4) = 0;
    fill(0);
    // With the pan the command sets, x is the column and the row is 637 - y, so the points at y =
    // 337 read row 300.
    image().setPixel(200, 300, gray(128));
    image().setPixel(300, 300, gray(255));
    SpecialEffectsWindow& se = window();
    ViewWindow& view = form<ViewWindow>();
    // Both pans start away from what the command needs, so that each has to move and adds its
    // redraw.
    view.HScroll1->setValue(300);
    view.VScroll1->setValue(-400);
    RedrawCounter redraws;
    press(se.Command15, Qt::LeftButton);
    EXPECT_EQ(redraws.take(), 3) << "the vertical pan, the horizontal pan, the end";
    EXPECT_EQ(view.VScroll1->Value(), -637);
    EXPECT_EQ(view.HScroll1->Value(), 0);
    EXPECT_EQ(at(1).z, 0) << "black";
    EXPECT_EQ(at(2).z, 32) << "128 x 0.25";
    EXPECT_EQ(at(3).z, 63.75);
    EXPECT_EQ(at(4).z, 0) << "an off point never moves";
    // The right button lowers by the same amount the left one raised: 63.75 returns to 0.
    press(se.Command15, Qt::RightButton);
    EXPECT_EQ(redraws.take(), 1) << "the pan stands: only the end";
    EXPECT_EQ(at(3).z, 0);
    se.Text4->setText("2");  // typed: the next press takes it
    // The middle button redraws but moves no point. The typed factor takes effect at the left
    // press that follows: 255 x 2 = 510.
    press(se.Command15, Qt::MiddleButton);
    EXPECT_EQ(at(3).z, 0);
    EXPECT_EQ(redraws.take(), 1);
    press(se.Command15, Qt::LeftButton);
    EXPECT_EQ(at(3).z, 510);
    EXPECT_EQ(form<ViewOptionsWindow>().Label3->Caption(), "faces 0 points 4");
}

TEST_F(MoldPartPage, ConformButtonsScaleAboutThePivotWithTheirFactors) {
    fill(gray(100));
    SpecialEffectsWindow& se = window();
    form<PreciseEditWindow>().Text5->setText("100");
    form<PreciseEditWindow>().Text9->setText("0");
    const struct {
        CommandButton* button;
        Qt::MouseButton mouse;
        // The pivot is (100, 0) and the factor 1.005: x becomes 100 + 200 x 1.005 = 301 and y
        // becomes 50 x 1.005 = 50.25. The right button uses 0.995, giving 299; dividing by 1.005
        // would give about 299.005.
        XYZ after;
    } cases[] = {
        {se.Command29, Qt::LeftButton, {301, 50, 7}},    {se.Command29, Qt::RightButton, {299, 50, 7}},
        {se.Command33, Qt::LeftButton, {300, 50.25, 7}}, {se.Command21, Qt::LeftButton, {301, 50.25, 7}},
        {se.Command21, Qt::MiddleButton, {300, 50, 7}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button->objectName().toStdString() + " " + std::to_string(c.mouse));
        // Lays the point afresh for each case, as the scalings would otherwise build on one
        // another.
        part({{300, 50, 7}});
        const long redraws = RedrawCount();
        press(c.button, c.mouse);
        EXPECT_DOUBLE_EQ(at(1).x, c.after.x);
        EXPECT_DOUBLE_EQ(at(1).y, c.after.y);
        EXPECT_EQ(at(1).z, 7);
        // A lower bound and not an exact count, since a press that has to move the pan redraws
        // more than once.
        EXPECT_GE(RedrawCount() - redraws, 1);
    }
    // The z range's top is inclusive.
    part({{300, 50, 1200}});
    press(se.Command29, Qt::LeftButton);
    EXPECT_DOUBLE_EQ(at(1).x, 301);
    // One below the point's z puts it outside the range, and the same press now leaves x alone.
    se.HScroll15->setValue(1199);
    part({{300, 50, 1200}});
    press(se.Command29, Qt::LeftButton);
    EXPECT_EQ(at(1).x, 300);
}

TEST_F(MoldPartPage, ZOverATypedRangeBeyondTheStoreStopsAtItsLastPoint) {
    fill(gray(255));
    // Puts a selected point at the highest number the store holds. The typed range starts one
    // before it and ends far beyond, so the command has to stop here.
    store().point(0, MaxPointNumber) = PointRecord{5, 5, 0, 1, 0, 0};
    store().selection(0, MaxPointNumber) = 1;
    PreciseEditWindow& pe = form<PreciseEditWindow>();
    pe.Text38->setText(std::to_string(MaxPointNumber - 1));
    pe.Text39->setText("30000");
    // Drops any failure recorded earlier, so the check at the end speaks for this command alone.
    clearLastCommandFailure();
    window().Command15->onMouseDown(1, 0, 0, 0);
    // Exactly 255 x 0.25, which shows that the last point was reached and raised once.
    EXPECT_EQ(store().point(0, MaxPointNumber).Z, 63.75);
    EXPECT_FALSE(lastCommandFailure().failed);
}

TEST_F(MoldPartPage, IncrMovesEachRangeByItsWidth) {
    SpecialEffectsWindow& se = window();
    se.HScroll21->setValue(100);
    se.HScroll20->setValue(149);
    std::vector<std::pair<int, int>> grays;
    // The range 100 to 149 is 49 wide. The old high end becomes the new low end, and the new high
    // end lies 49 further: 149..198, then 198..247. The third would end at 296 and is held at the
    // bar's 255.
    for (int i = 0; i < 3; ++i) {
        press(se.Command22, Qt::LeftButton);
        grays.push_back({se.HScroll21->Value(), se.HScroll20->Value()});
    }
    EXPECT_EQ(grays, (std::vector<std::pair<int, int>>{{149, 198}, {198, 247}, {247, 255}}));
    EXPECT_EQ(se.Text21->Text(), "247");

    // The low end takes the old high end, 1200, and the new high end is held there too. The width
    // is lost with this, so neither button can move the range afterwards.
    press(se.Command24, Qt::LeftButton);
    EXPECT_EQ(se.HScroll16->Value(), 1200);
    EXPECT_EQ(se.HScroll15->Value(), 1200);
    press(se.Command24, Qt::RightButton);
    EXPECT_EQ(se.HScroll16->Value(), 1200) << "the width is 0 now";
    press(se.Command24, Qt::MiddleButton);
    EXPECT_EQ(se.HScroll16->Value(), 1200);

    // A low end above the high end moves the other way, held in the bars.
    se.HScroll15->setValue(-1200);
    clearLastCommandFailure();
    // The width is now -1200 - 1200 = -2400. The low end moves to -1200, and the high end would go
    // to -3600 but stops at the bar's lowest value.
    press(se.Command24, Qt::LeftButton);
    EXPECT_FALSE(lastCommandFailure().failed);
    EXPECT_EQ(se.HScroll16->Value(), -1200);
    EXPECT_EQ(se.HScroll15->Value(), -1200);
}

TEST_F(MoldPartPage, IncrOnTheLayersSetsTheEndFirstAndThePointRangeFollows) {
    layPoints(store(), 0, std::vector<XYZ>(700, XYZ{1, 1, 1}));
    PreciseEditWindow& pe = form<PreciseEditWindow>();
    setBar(*pe.HScroll25, 700);
    SpecialEffectsWindow& se = window();
    se.HScroll22->setValue(10);
    ASSERT_EQ(se.HScroll23->Value(), 0);
    std::vector<std::string> order;
    for (ScrollBar* bar : {static_cast<ScrollBar*>(pe.HScroll1), static_cast<ScrollBar*>(pe.HScroll2)}) {
        // The recording handler wraps the bar's own and calls it afterwards, so the point range
        // still follows while the order is noted.
        const Handler was = bar->onChange;
        bar->onChange = [bar, was, &order] {
            order.push_back(bar->objectName().toStdString() + " " + std::to_string(bar->Value()));
            was();
        };
    }
    press(se.Command25, Qt::LeftButton);
    // Going up, the end moves first, so the range passes through 0..20. With the start first it
    // would pass through 10..10, which holds no layer. Going down, the start moves first for the
    // same reason.
    EXPECT_EQ(order, (std::vector<std::string>{"HScroll2 20", "HScroll1 10"}));
    EXPECT_EQ(se.HScroll23->Value(), 10);
    EXPECT_EQ(se.HScroll22->Value(), 20);
    EXPECT_EQ(pe.PointRangeStart(), 10 * pe.PointsPerLayer() + 1);
    EXPECT_EQ(pe.PointRangeEnd(), 20 * pe.PointsPerLayer());
    order.clear();
    press(se.Command25, Qt::RightButton);
    EXPECT_EQ(order, (std::vector<std::string>{"HScroll1 0", "HScroll2 10"}));
}

TEST_F(MoldPartPage, PictureButtonsLoadTheGrayLevelsSlotsAndAlwaysRedraw) {
    fill(gray(60));
    // The Mold Part page reads the same files that the Gray Levels Edit window writes, so the slot
    // is filled from there.
    form<GrayLevelsWindow>().SavePictureSlot(7);
    const QImage saved = image().image().copy();
    fill(gray(10));
    SpecialEffectsWindow& se = window();
    RedrawCounter redraws;
    // Unlike in the Gray Levels Edit window, the right button does not save here. The left press
    // that follows still finds the earlier picture of gray 60.
    press(se.Command43, Qt::RightButton);
    EXPECT_EQ(image().pixel(5, 5), gray(10)) << "the right button only redraws";
    EXPECT_EQ(redraws.take(), 1);
    press(se.Command43, Qt::LeftButton);  // "7"
    EXPECT_EQ(image().image(), saved);
    EXPECT_EQ(form<ViewWindow>().backgroundPicture(), saved);
    EXPECT_EQ(redraws.take(), 1);
    EXPECT_TRUE(fake.messages.shown.empty());

    // Removes any file left in the slot, so the load fails for a missing file; the picture loaded
    // before must survive it.
    QFile::remove(GrayLevelsWindow::PictureSlotPath(4));
    press(se.Command37, Qt::LeftButton);  // "4", never saved
    ASSERT_EQ(fake.messages.shown.size(), 1u);
    EXPECT_EQ(fake.messages.shown[0].text,
              ReadFailureMessage(GrayLevelsWindow::PictureSlotPath(4).toStdString(), "file not found"));
    EXPECT_EQ(image().image(), saved);
    EXPECT_EQ(redraws.take(), 1);
}

// ---- The Gray Levels Edit window's filter buttons

TEST_F(MoldPartPage, FilterButtonsRunWithTheWindowsSettingsAndTheViewTakesTheImage) {
    GrayLevelsWindow& w = form<GrayLevelsWindow>();
    const struct {
        CommandButton* button;
        // The last button does not touch the bar, so its row repeats the 667 left by the one
        // before. The order of the rows matters.
        int progress;  // the bar afterwards
    } cases[] = {{w.Command1, 965}, {w.Command4, 967}, {w.Command5, 667}, {w.Command6, 667}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button->Caption());
        // Neighbouring pixels get different grays, so a filter has something to change. Only each
        // third column is rewritten; those between keep what the previous filter left.
        for (int y = 0; y < 637; ++y)
            for (int x = 0; x < 965; x += 3) image().setPixel(x, y, gray((x + 7 * y) % 250));
        const QImage before = image().image().copy();
        c.button->press();
        EXPECT_NE(image().image(), before);
        EXPECT_EQ(form<ViewWindow>().backgroundPicture(), image().image());
        EXPECT_EQ(w.ProgressBar2->Value(), c.progress) << "the random dots leave it";
    }
    // The settings come from the sliders: a step of 10 makes the invert's grid 13 wide.
    w.Slider5->setValue(10);
    // On a black image the inverted grid stands out as white. It starts at 1 and goes on in steps
    // of 13, so 1 and 14 are hit and 8 is not.
    fill(gray(0));
    w.Command4->press();
    EXPECT_EQ(image().pixel(1, 1), gray(255));
    EXPECT_EQ(image().pixel(14, 14), gray(255));
    EXPECT_EQ(image().pixel(8, 8), gray(0));
    // The last column of the grid is 1 + 74 x 13 = 963; the next, 976, would be past the bar's
    // maximum of 970.
    EXPECT_EQ(w.ProgressBar2->Value(), 963);
}

}  // namespace
}  // namespace vxtest
