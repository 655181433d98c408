// Painting on the image editor's pictures through their mouse events: dots and circles, the
// readouts of a move, the right-button colour pick, the random pens, the patch, the blur, the
// scrape, the box, the profile stamp, and when WorkImage follows the foreground.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

#include "imageeditor/EditorPicture.h"
#include "imageeditor/ui/EditorFixture.h"
#include "view/ui/ShapeOutline.h"
#include "view/ui/ViewOptionsWindow.h"
#include "view/ui/ViewWindowFixture.h"

using namespace vx;
using namespace vxtest;

namespace {

// Colours here keep red in the low byte and blue in the high one, so red 255 is 0x0000FF. The
// WorkImage checks use qRgb, which has the opposite order, and the two forms must not be mixed.
constexpr int Red = 0x0000FF;
constexpr int Blue = 0xFF0000;
constexpr int Black = 0;

// The tests call the picture boxes' mouse functions directly, with button 1 for left, 2 for right
// and 3 for both, so no window has to be shown. The scripted source is lent to the editor by
// address, and each test that lends it sets nullptr again before it ends, so the editor keeps no
// pointer into the fixture.
struct Painting : EditorFixture {
    ScriptedRandomSource scripted;

    void TearDown() override {
        // The profile test reaches a ViewOptionsWindow, so the view windows go before the base
        // fixture takes down its own state.
        UnloadViewWindows();
        EditorFixture::TearDown();
    }

    // A press, moves through the points and a release on the picture, with one button.
    static void drag(PictureBox* p, int button, std::initializer_list<QPointF> path) {
        // The path must hold at least one point, because its first and last elements are read
        // without a check.
        const QPointF first = *path.begin();
        p->mouseDownAt(button, 0, first.x(), first.y());
        // The loop starts at the first point again, so a path of one point still sends a press,
        // one move and a release. Brushes that paint on the move need this.
        for (const QPointF& at : path) p->mouseMoveAt(button, 0, at.x(), at.y());
        p->mouseUpAt(button, 0, path.end()[-1].x(), path.end()[-1].y());
    }

    // The three sliders are red, green and blue in this order; the right-button pick below writes
    // its colour back into the same three.
    void chooseColour(int r, int g, int b) {
        editor().HScroll2->setValue(r);
        editor().HScroll3->setValue(g);
        editor().HScroll4->setValue(b);
    }

    // Counts exact matches over the whole drawing, so a test can prove that nothing was painted
    // elsewhere. A call reads 970 x 670 = 649,900 pixels.
    static int countOf(PictureBox* p, int colour) {
        const PictureCanvas& c = p->canvas();
        int n = 0;
        for (int y = 0; y < c.drawingHeight(); ++y)
            for (int x = 0; x < c.drawingWidth(); ++x) n += c.pixel(x, y) == colour;
        return n;
    }
};

TEST_F(Painting, ALeftDragWithThePointBrushSetsDotsAndTheMouseUpReloadsWorkImage) {
    ImageEditorWindow& e = editor();
    chooseColour(255, 0, 0);
    e.Picture1->mouseDownAt(1, 0, 10, 10);
    EXPECT_EQ(e.DrawingFlag, -1);
    EXPECT_EQ(program().clickPoint[0], 10);
    e.Picture1->mouseMoveAt(1, 0, 10, 10);
    // x 20.5 lies halfway between two pixels and goes to the even one, 20; rounding up would give
    // 21.
    e.Picture1->mouseMoveAt(1, 0, 20.5, 15);
    EXPECT_EQ(e.Picture1->pixel(10, 10), Red);
    EXPECT_EQ(e.Picture1->pixel(20, 15), Red) << "halves to the even pixel";
    // Two moves leave two pixels, so the points are not joined by a line.
    EXPECT_EQ(countOf(e.Picture1, Red), 2);
    // Until the release, WorkImage still holds the black picture from before the stroke.
    EXPECT_EQ(workImage().pixel(10, 10), qRgb(0, 0, 0));
    e.Picture1->mouseUpAt(1, 0, 20, 15);
    EXPECT_EQ(e.DrawingFlag, 0);
    EXPECT_EQ(workImage().pixel(10, 10), qRgb(255, 0, 0));
}

TEST_F(Painting, OnlyTheForegroundsMouseUpReloadsWorkImage) {
    ImageEditorWindow& e = editor();
    chooseColour(255, 0, 0);
    drag(e.Picture5, 1, {{10, 10}});
    EXPECT_EQ(e.Picture5->pixel(10, 10), Red);
    EXPECT_EQ(program().clickPoint[0], 0) << "a press on the background sets no click point";
    EXPECT_EQ(workImage().pixel(10, 10), qRgb(0, 0, 0));
    // The press goes to the background and the following move to the foreground, which has had no
    // press of its own. It paints because the flag belongs to the window.
    e.Picture5->mouseDownAt(1, 0, 1, 1);
    e.Picture1->mouseMoveAt(1, 0, 12, 12);
    EXPECT_EQ(e.Picture1->pixel(12, 12), Red) << "one drawing flag serves both pictures";
}

TEST_F(Painting, TheCircleBrushDrawsAnOutlineOfTheCircleSize) {
    ImageEditorWindow& e = editor();
    chooseColour(255, 0, 0);
    e.Option2->setValue(true);
    // The slider value is the radius: around (50, 50) the outline passes x 50 + 5 = 55 and y 50 -
    // 5 = 45, while the centre stays black.
    e.HScroll1->setValue(5);
    drag(e.Picture1, 1, {{50, 50}});
    EXPECT_EQ(e.Picture1->pixel(55, 50), Red);
    EXPECT_EQ(e.Picture1->pixel(50, 45), Red);
    EXPECT_EQ(e.Picture1->pixel(50, 50), Black);
}

TEST_F(Painting, AMoveWithoutAButtonShowsTheReadoutsAndChangesOnlyThePens) {
    ImageEditorWindow& e = editor();
    e.setRandomSource(&scripted);
    // The random gray takes the first number and the random colour the next three, so swapping the
    // two steps in the editor would change the expected pen.
    scripted.draws = {0.5, 0.1, 0.2, 0.3};
    e.Picture1->setPixel(5, 6, PictureBox::RGB(7, 8, 9));
    e.Check5->setValue(1);
    e.Check3->setValue(1);
    const QImage before = e.Picture1->image().copy();
    // The colour is read at x 5, so the position is cut off here. Rounding to even, as a dot does,
    // would turn 5.5 into 6 and miss the prepared pixel.
    e.Picture1->mouseMoveAt(0, 0, 5.5, 6);
    EXPECT_EQ(e.Label2->Caption(), "5.5");
    EXPECT_EQ(e.Label5->Caption(), "6");
    EXPECT_EQ(program().currentColour, PictureBox::RGB(7, 8, 9));
    EXPECT_EQ(e.Picture3->BackColor(), PictureBox::RGB(7, 8, 9));
    EXPECT_EQ(e.Label15->Caption(), "7");
    // The outline is centred on the mouse, 12.5 away on both axes, so its left edge may be
    // negative: 5.5 - 12.5 = -7.
    EXPECT_EQ(e.Shape2->Left(), 5.5 - 12.5);
    EXPECT_EQ(e.Shape2->Top(), 6 - 12.5);
    // The values fit the whole part of 255 times the draw, plus 1: 0.1 gives 25 + 1, 0.2 gives 51
    // + 1 and 0.3 gives 76 + 1. The background's pen is not touched by a move over the foreground.
    EXPECT_EQ(e.Picture1->ForeColor(), PictureBox::RGB(26, 52, 77)) << "gray first, then the colours";
    EXPECT_EQ(e.Picture5->ForeColor(), 0x808080);
    EXPECT_EQ(e.Picture1->image(), before);
    EXPECT_EQ(scripted.clockReseeds, 2);

    // The hidden colour reducer, when code ticks it, gives the pen a random colour after them.
    e.Check10->setValue(1);
    // The second move runs both earlier pens again, so their four numbers are repeated before the
    // three zeros meant for the reducer. A draw of 0 gives 1, not 0.
    scripted.draws.insert(scripted.draws.end(), {0.5, 0.1, 0.2, 0.3, 0.0, 0.0, 0.0});
    e.Picture1->mouseMoveAt(0, 0, 5.5, 6);
    EXPECT_EQ(e.Picture1->ForeColor(), PictureBox::RGB(1, 1, 1));
    e.setRandomSource(nullptr);
}

TEST_F(Painting, ARightDragPicksTheColourUnderTheMouseAndPaintsOnlyBoxAndScrape) {
    ImageEditorWindow& e = editor();
    e.Picture1->setPixel(30, 30, PictureBox::RGB(10, 20, 30));
    e.Picture1->mouseDownAt(2, 0, 30, 30);
    // Cut off, 30.7 and 30.2 still mean pixel (30, 30); rounding would read x 31, where the
    // prepared colour is not.
    e.Picture1->mouseMoveAt(2, 0, 30.7, 30.2);
    EXPECT_EQ(e.HScroll2->Value(), 10);
    EXPECT_EQ(e.HScroll3->Value(), 20);
    EXPECT_EQ(e.HScroll4->Value(), 30);
    EXPECT_EQ(e.Picture5->ForeColor(), PictureBox::RGB(10, 20, 30));
    EXPECT_EQ(e.Picture1->pixel(30, 30), PictureBox::RGB(10, 20, 30)) << "no dot";

    // Outside the picture no colour is read: red 1, green 0, blue 0.
    e.Picture1->mouseMoveAt(2, 0, 2000, 10);
    EXPECT_EQ(program().currentColour, 1);
    EXPECT_EQ(e.HScroll2->Value(), 1);
    EXPECT_EQ(e.HScroll3->Value(), 0);
    EXPECT_EQ(e.HScroll4->Value(), 0);

    e.Check8->setValue(1);
    e.HScroll17->setValue(2);
    e.Picture1->setPixel(100, 100, Blue);
    // The pick comes before the box, so the box is blue and not the colour left by the move
    // outside. Size 2 gives a side of 2 + 1 = 3 pixels.
    e.Picture1->mouseMoveAt(2, 0, 100, 100);
    EXPECT_EQ(countOf(e.Picture1, Blue), 9) << "a 3 x 3 box in the colour just picked";
    e.Picture1->mouseUpAt(2, 0, 100, 100);
}

TEST_F(Painting, LeftAndRightTogetherPaintOnlyTheBox) {
    ImageEditorWindow& e = editor();
    chooseColour(255, 0, 0);
    e.Check8->setValue(1);
    e.HScroll17->setValue(1);
    e.Picture1->mouseDownAt(1, 0, 40, 40);
    // Button 3 is left and right held together. The box of size 1 covers 2 x 2 pixels, and a pick
    // from the black picture would have set the red slider to 0.
    e.Picture1->mouseMoveAt(3, 0, 40, 40);
    EXPECT_EQ(countOf(e.Picture1, Red), 4);
    EXPECT_EQ(e.HScroll2->Value(), 255) << "no colour pick";
}

TEST_F(Painting, ThePatchDrawsItsNumbersWithoutAButtonAndPaintsWithTheLeft) {
    ImageEditorWindow& e = editor();
    e.setRandomSource(&scripted);
    e.Check12->setValue(1);
    e.Check4->setValue(1);
    e.HScroll24->setValue(10);
    e.Picture1->mouseMoveAt(0, 0, 100, 100);
    // The sum is 24 draws for eleven marks. They are used up even though no button is down, so a
    // hover moves the random sequence on.
    EXPECT_EQ(scripted.drawn, 1u + 1u + 2u * 11u) << "the radius, the marks' radius, two per mark";
    // 0x808080 is the pen colour at the start, so a count of 0 means that the hover painted
    // nothing.
    EXPECT_EQ(countOf(e.Picture1, 0x808080), 0);

    chooseColour(255, 0, 0);
    e.Check4->setValue(0);
    e.Picture1->mouseDownAt(1, 0, 100, 100);
    e.Picture1->mouseMoveAt(1, 0, 100, 100);
    EXPECT_GT(countOf(e.Picture1, Red), 0);
    // The marks land at generated places, so the test checks their bounds and not single pixels:
    // red may lie at most 20 pixels from the mouse on either axis.
    for (int y = 0; y < 670; ++y)
        for (int x = 0; x < 970; ++x)
            if (e.Picture1->pixel(x, y) == Red) {
                EXPECT_GE(x, 80);
                EXPECT_LE(x, 120);
                EXPECT_GE(y, 80);
                EXPECT_LE(y, 120);
            }
    e.setRandomSource(nullptr);
}

TEST_F(Painting, APatchAmountBeyondSixteenBitsEndsTheMoveKeepingWhatCameBefore) {
    ImageEditorWindow& e = editor();
    e.setRandomSource(&scripted);
    scripted.draws = {0.5};
    e.Check5->setValue(1);
    e.Check12->setValue(1);
    e.Check8->setValue(1);
    // 40000 is above 32767, the largest signed 16-bit number, so the conversion fails in the
    // middle of the move. The pen was already set by then, and the box would have come later.
    e.Text1->setText("40000");
    e.Picture1->mouseDownAt(1, 0, 50, 50);
    e.Picture1->mouseMoveAt(1, 0, 50, 50);
    // 0.5 x 255 is 127.5, cut off to 127.
    EXPECT_EQ(e.Picture1->ForeColor(), PictureBox::RGB(127, 127, 127)) << "the random gray stays";
    EXPECT_EQ(countOf(e.Picture1, e.Picture1->ForeColor()), 0) << "neither marks nor box";
    // A text without a number does not end the move, so the box is reached again. The one scripted
    // draw is used up, so the check compares with the current pen and not with a fixed gray.
    e.Text1->setText("nothing");
    e.Picture1->mouseMoveAt(1, 0, 50, 50);
    EXPECT_EQ(e.Picture1->pixel(55, 55), e.Picture1->ForeColor()) << "the next move starts afresh";
    e.setRandomSource(nullptr);
}

TEST_F(Painting, TheBlurBrushTakesItsSizeAndValueFromItsPanel) {
    ImageEditorWindow& e = editor();
    QImage picture(970, 670, QImage::Format_RGB32);
    // Neighbouring pixels differ in all three channels, because a flat picture would look the same
    // after a blur. Pixel (30, 40), for example, is red 254, green 136, blue 70.
    for (int y = 0; y < 670; ++y)
        for (int x = 0; x < 970; ++x)
            picture.setPixel(x, y, qRgb((x * 17) % 256, (y * 29) % 256, (x + y) % 256));
    e.Picture1->setImage(picture);
    PictureCanvas expected;
    SetUpEditorPicture(expected, ForegroundBackColour);
    expected.setLoadedPicture(picture);
    // The expected picture gets one blur with size 4 and value 1.0. The value slider at 1440 must
    // come out as 1.0, and the one-point drag must blur just once, since a second pass would blur
    // the result again.
    BlurSquare(expected, 30, 40, 4, 1.0);

    e.Check2->setValue(1);
    e.HScroll17->setValue(4);
    e.HScroll15->setValue(1440);
    drag(e.Picture1, 1, {{30, 40}});
    EXPECT_EQ(e.Picture1->image(), expected.image());
}

TEST_F(Painting, TheScrapeCopiesTheOtherPictureAndLeavesThePenAtWidthOne) {
    ImageEditorWindow& e = editor();
    e.Picture5->setImage(filled(970, 670, Blue));
    e.HScroll5->setValue(3);
    e.Check11->setValue(1);
    e.HScroll17->setValue(5);
    drag(e.Picture1, 1, {{5, 5}});
    // Size 5 gives a side of 6 pixels, and 6 x 6 is 36; (10, 10) is the corner 5 right and 5 below
    // the mouse. The pen keeps the last colour copied.
    EXPECT_EQ(countOf(e.Picture1, Blue), 36);
    EXPECT_EQ(e.Picture1->pixel(10, 10), Blue);
    EXPECT_EQ(e.Picture1->DrawWidth(), 1);
    EXPECT_EQ(e.Picture5->DrawWidth(), 3);
    EXPECT_EQ(e.Picture1->ForeColor(), Blue);
}

TEST_F(Painting, ProfileDrawStampsTheCurrentProfileAndStopsTheOtherBrushes) {
    ImageEditorWindow& e = editor();
    ModelStore& store = program().store;
    const int profile = form<ViewOptionsWindow>().CurrentProfile();
    // Two points at X 0 and 10 make a stamp 11 pixels long, both ends included, starting at the
    // mouse position.
    store.profileHeader(profile).PointCount = 2;
    store.profilePoint(0, profile).X = 0;
    store.profilePoint(1, profile).X = 10;
    chooseColour(255, 0, 0);
    e.Check7->setValue(1);
    // The box is ticked as well, so a count above 11 would show that it still ran beside the
    // profile.
    e.Check8->setValue(1);

    e.Picture5->mouseDownAt(1, 0, 100, 100);
    EXPECT_EQ(countOf(e.Picture5, Red), 0) << "no stamp on a press on the background";
    e.Picture5->mouseMoveAt(1, 0, 200, 100);
    EXPECT_EQ(countOf(e.Picture5, Red), 11) << "the first stamp comes with the move, and no box";
    e.Picture5->mouseUpAt(1, 0, 200, 100);

    e.Picture1->mouseDownAt(1, 0, 100, 100);
    EXPECT_EQ(countOf(e.Picture1, Red), 11);
    EXPECT_EQ(e.Picture1->pixel(110, 100), Red);
    // The point is far from the stamp, so a second stamp or a box there would raise the count.
    e.Picture1->mouseMoveAt(2, 0, 300, 300);
    EXPECT_EQ(countOf(e.Picture1, Red), 11) << "a right drag paints nothing";
}

// A real left drag over the shown window.
TEST_F(Painting, ALeftDragAcrossTheForegroundPaintsDotsAlongThePath) {
    ImageEditorWindow& e = editor();
    e.showForm();
    // The grab at the end needs a window that is really on the screen, so the test stops here if
    // it never appears.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&e));
    chooseColour(255, 0, 0);
    const QPoint origin = e.Picture1->canvas().drawingOrigin();
    auto send = [&](QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
        // Widget events count from the widget's corner and the drawing starts at its origin inside
        // it, so the offset is added here and again when the grabbed picture is read.
        const QPointF local = at + origin;
        QMouseEvent ev(type, local, e.Picture1->mapToGlobal(local), button, held, Qt::NoModifier);
        QApplication::sendEvent(e.Picture1, &ev);
    };
    send(QEvent::MouseButtonPress, QPoint(20, 30), Qt::LeftButton, Qt::LeftButton);
    // A move reports no changed button; the left button shows in the held set alone. The five
    // moves are 10 pixels apart, which leaves (25, 30) between two dots black.
    for (int x = 20; x <= 60; x += 10) send(QEvent::MouseMove, QPoint(x, 30), Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, QPoint(60, 30), Qt::LeftButton, Qt::NoButton);
    for (int x = 20; x <= 60; x += 10) EXPECT_EQ(e.Picture1->pixel(x, 30), Red) << x;
    EXPECT_EQ(e.Picture1->pixel(25, 30), Black);
    EXPECT_EQ(workImage().pixel(40, 30), qRgb(255, 0, 0));
    QCoreApplication::processEvents();
    const QImage shown = e.Picture1->grab().toImage();
    EXPECT_EQ(shown.pixel(40 + origin.x(), 30 + origin.y()), qRgb(255, 0, 0));
}

}  // namespace
