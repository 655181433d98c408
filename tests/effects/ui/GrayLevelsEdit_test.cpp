// The Gray Levels Edit window driven through its named controls: painting on the pad by buttons and
// keys, the swatches, gray slider and hidden ramp, the profile selector, the picture slots and the
// procedures no control reaches.
#include <gtest/gtest.h>

#include <QTest>
#include <array>
#include <string>
#include <vector>

#include "edit/ui/PreciseEditWindow.h"
#include "effects/ui/GrayLevelsWindow.h"
#include "model/Program.h"
#include "model/Refresh.h"
#include "model/ui/ModelWindowFixture.h"
#include "profile/ui/EditProfileWindow.h"
#include "support/FileHelpers.h"
#include "view/ui/Redraw.h"
#include "view/ui/ViewOptionsWindow.h"
#include "view/ui/ViewWindow.h"

using namespace vx;

namespace vxtest {
namespace {

// Packs one level into three equal channels, giving the whole colour number that pixel(),
// ForeColor() and BackColor() return. Tests can then compare colours exactly: gray(128) is
// 0x808080.
int gray(int v) { return PictureBox::RGB(v, v, v); }

// Mouse events go in at the pad, and their result is read from the view window's Picture2. The
// view's own picture is compared separately, because the image can change without the view being
// given it. window() looks the form up at each call, so after unloadForm the next call opens a
// fresh window with its design values.
struct GrayLevelsEdit : ModelWindowFixture {
    GrayLevelsWindow& window() { return form<GrayLevelsWindow>(); }
    static PictureBox& image() { return *form<ViewWindow>().Picture2; }
    PictureBox& pad() { return *window().Picture1; }
    // Writes the pixels directly and does not hand them to the view, so viewPicture() keeps what
    // it had until a command passes the image on.
    static void fill(int colour) { image().image().fill(PictureBox::toQColor(colour)); }
    static int grayAt(int x, int y) { return ColorToGray(image().pixel(x, y)); }
    // What the view shows as its picture: the gray image it was last given.
    static QImage viewPicture() { return form<ViewWindow>().backgroundPicture(); }
    // A press, one move and the release at the same place.
    void stroke(int buttons, int keys, double x, double y) {
        // The three events have separate jobs: the press takes the brush width, the move paints
        // and the release redraws. Pad coordinates are image pixels, so a stroke at (200, 200) is
        // read back at pixel (200, 200).
        pad().mouseDownAt(buttons, keys, x, y);
        pad().mouseMoveAt(buttons, keys, x, y);
        pad().mouseUpAt(buttons, keys, x, y);
    }
    // The pixels of the image in a colour, within the square of side 2 r about (x, y).
    static int pixelsOf(int colour, int x, int y, int r) {
        // Counts exact colour matches, both edges included: r = 25 looks at 51 x 51 pixels.
        // Callers keep the square inside the image.
        int n = 0;
        for (int j = y - r; j <= y + r; ++j)
            for (int i = x - r; i <= x + r; ++i) n += image().pixel(i, j) == colour ? 1 : 0;
        return n;
    }
};

// ---- Painting

TEST_F(GrayLevelsEdit, OneMovePaintsByItsButtonsAndKeys) {
    const struct Case {
        const char* name;
        // Both are bit sums. Buttons are 1 left, 2 right and 4 middle, so 3 is left and right
        // together; keys are 1 Shift, 2 Ctrl and 4 Alt, so 3 is Shift + Ctrl. The right button
        // blends whatever the keys are, while the left one paints nothing once keys are combined.
        int buttons, keys;
        int fillColour;  // the image before the move
        // The blend is a mean of 21 samples. With 111 in the centre of a fill of 90 it gives (20 x
        // 90 + 111) / 21 = 91, which differs both from the fill and from the centre.
        int centre;      // the gray under the mouse before the move (the blend's centre sample)
        // The Ctrl row that starts from gray 0 ends at 3, so the step is 3. Results are held to
        // the gray range: 254 goes to 255 and not 257, and 2 goes to 0.
        int painted;     // the gray at the mouse after the move (-1: unchanged)
        // Ctrl and Alt carry the gray they painted back to the slider; the blend and the refused
        // combinations leave it at 125.
        int slider;      // the Gray Level slider afterwards
    } cases[] = {
        {"left alone paints the gray level", 1, 0, gray(90), 90, 125, 125},
        {"right blends the cross", 2, 0, gray(90), 111, 91, 125},
        {"right with every key blends", 2, 7, gray(90), 111, 91, 125},
        {"Ctrl lightens 254", 1, 2, gray(254), 254, 255, 255},
        {"Ctrl on 255 stays", 1, 2, gray(255), 255, 255, 255},
        {"Alt darkens 2", 1, 4, gray(2), 2, 0, 0},
        {"Alt on 0 stays", 1, 4, gray(0), 0, 0, 0},
        {"Ctrl on pure blue", 1, 2, PictureBox::RGB(0, 0, 255), 0, 3, 3},
        {"Shift + Ctrl", 1, 3, gray(90), 90, -1, 125},
        {"Shift + Alt", 1, 5, gray(90), 90, -1, 125},
        {"all three keys", 1, 7, gray(90), 90, -1, 125},
        {"middle button", 4, 0, gray(90), 90, -1, 125},
        {"two buttons", 3, 0, gray(90), 90, -1, 125},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The slider keeps the gray of a Ctrl or Alt stroke, so without a fresh window the next
        // row would not start from 125.
        unloadForm<GrayLevelsWindow>();
        fill(c.fillColour);
        // Skipped when the fill already has the wanted gray, so that a coloured fill of that gray
        // keeps its colour at the mouse.
        if (c.centre != ColorToGray(c.fillColour)) image().setPixel(200, 200, gray(c.centre));
        stroke(c.buttons, c.keys, 200, 200);
        if (c.painted < 0)
            EXPECT_EQ(image().pixel(200, 200), c.fillColour) << "nothing painted";
        else
            EXPECT_EQ(image().pixel(200, 200), gray(c.painted));
        EXPECT_EQ(window().Slider3->Value(), c.slider);
        // The preview opens at gray 128 while the level is 125, so a stroke that copied the level
        // into it would be noticed.
        EXPECT_EQ(window().Picture3->BackColor(), 0x808080) << "the preview stays";
        // Holds on the rows that paint nothing as well: the fill bypassed the view, so the stroke
        // itself must have handed the image over.
        EXPECT_EQ(viewPicture(), image().image()) << "the view takes the image";
    }
}

TEST_F(GrayLevelsEdit, ThePlainDotIsAsWideAsTheBrush) {
    fill(gray(200));
    // Set before the press, which is when the width is taken. A width of 21 is the centre and 10
    // pixels on either side, so column 310 is painted and 311 keeps the fill.
    window().Slider2->setValue(21);
    stroke(1, 0, 300, 300);
    EXPECT_EQ(image().pixel(300 + 10, 300), gray(125));
    EXPECT_EQ(image().pixel(300 + 11, 300), gray(200));
    EXPECT_EQ(image().pixel(300, 300 - 10), gray(125));
    EXPECT_EQ(image().DrawWidth(), 21);
}

TEST_F(GrayLevelsEdit, BlendCountsRowsPastTheBottomEdgeAsWhite) {
    // On an even fill a blend wholly inside the image would return 90 again, so anything brighter
    // comes from the samples beyond the edge.
    fill(gray(90));
    stroke(2, 0, 300, 636);
    // Five samples below fall on row 637, outside the image: (16 x 90 + 5 x 255) / 21.
    EXPECT_EQ(grayAt(300, 636), 129);
}

// The window's gray level and the image's pen colour are two separate states. The spray, left
// button with Shift, uses the pen; the swatch changes the level alone, while the slider click and
// a plain dot also bring the pen up to it.
TEST_F(GrayLevelsEdit, SprayPaintsInThePensColourUntilTheGrayIsApplied) {
    fill(gray(200));
    GrayLevelsWindow& w = window();
    image().setForeColor(gray(60));  // as an earlier tool left it
    w.Picture13->clickAt();          // swatch "25"
    ASSERT_EQ(w.CurrentGrayLevel(), 25);
    stroke(1, 1, 300, 300);
    // The dots are counted over a square and not looked for at fixed pixels, so the test does not
    // depend on where they land.
    EXPECT_GT(pixelsOf(gray(60), 300, 300, 25), 0);
    EXPECT_EQ(pixelsOf(gray(25), 300, 300, 25), 0);
    EXPECT_EQ(image().DrawWidth(), 4) << "the spray leaves the dot size";

    // A user's click on the gray slider sets the pen.
    QTest::mouseClick(w.Slider3, Qt::LeftButton);
    // Read back because the value depends on where the click meets the slider.
    const int chosen = w.CurrentGrayLevel();
    EXPECT_EQ(w.Picture3->BackColor(), gray(chosen));
    stroke(1, 1, 600, 300);
    EXPECT_GT(pixelsOf(gray(chosen), 600, 300, 25), 0);
    EXPECT_EQ(pixelsOf(gray(60), 600, 300, 25), 0);

    // So does one plain move: the spray that follows takes its gray.
    w.Picture5->clickAt();  // "225"
    // The swatch has set the level to 225; the pen is put back to 60 so that 225 in the spray can
    // only have come through the plain move.
    image().setForeColor(gray(60));
    // Far enough from (400, 500) that this dot, 20 pixels to either side, adds nothing to the
    // square counted below.
    stroke(1, 0, 100, 500);
    stroke(1, 1, 400, 500);
    EXPECT_GT(pixelsOf(gray(225), 400, 500, 25), 0);
    EXPECT_EQ(pixelsOf(gray(60), 400, 500, 25), 0);
}

TEST_F(GrayLevelsEdit, TheSprayWidthLastsUntilTheNextPress) {
    fill(gray(200));
    // The events are sent one by one because stroke() would press again before the second move and
    // so restore the brush width.
    pad().mouseDownAt(1, 1, 100, 100);
    pad().mouseMoveAt(1, 1, 100, 100);  // the spray: dot size 4
    // Shift is released in mid stroke. The dot is drawn in the slider's gray but still with size
    // 4, so the pixel 10 to the right, well inside a brush of 40, stays at 200.
    pad().mouseMoveAt(1, 0, 400, 400);  // a plain dot in the same stroke
    pad().mouseUpAt(1, 0, 400, 400);
    EXPECT_EQ(image().pixel(400, 400), gray(125));
    EXPECT_EQ(image().pixel(400 + 10, 400), gray(200));
    stroke(1, 0, 400, 400);  // a new press: the brush again
    EXPECT_EQ(image().pixel(400 + 10, 400), gray(125));
}

TEST_F(GrayLevelsEdit, PressAndReleaseWithoutAMovePaintNothingAndRedraw) {
    fill(gray(200));
    const QImage before = image().image().copy();
    // The counter is a running total, so a test compares it with its value at the start.
    const long redraws = RedrawCount();
    pad().mouseDownAt(1, 0, 300, 300);
    // The flag is -1 while a button is held and returns to 0 at the release.
    EXPECT_EQ(program().dragActive, -1);
    pad().mouseUpAt(1, 0, 300, 300);
    EXPECT_EQ(program().dragActive, 0);
    EXPECT_EQ(image().image(), before);
    EXPECT_EQ(RedrawCount() - redraws, 1);
}

TEST_F(GrayLevelsEdit, EveryMoveCentresTheBrushCircleOnTheView) {
    fill(gray(200));
    const QImage before = image().image().copy();
    pad().mouseMoveAt(0, 0, 100, 50);  // no press: only the outline
    const PickOutline o = form<ViewWindow>().PickAreaOutline();
    EXPECT_EQ(o.shape, OutlineCircle);
    // The circle's box is the brush width of 40 centred on the mouse: left is 100 - 20 = 80. The
    // view's y is the negated row, so the top is -(50 - 20) = -30.
    EXPECT_EQ(o.left, 80);
    EXPECT_EQ(o.top, -30);
    EXPECT_EQ(o.width, 40);
    EXPECT_EQ(o.height, 40);
    EXPECT_EQ(image().image(), before);
}

// ---- The gray level, the profile and the ramp

TEST_F(GrayLevelsEdit, SwatchesSetTheGrayLevelAndThePreviewOnly) {
    GrayLevelsWindow& w = window();
    // A marker colour none of the swatches here uses, so a swatch that touched the pen would show.
    image().setForeColor(gray(60));
    w.Picture14->clickAt();  // "0"
    EXPECT_EQ(w.CurrentGrayLevel(), 0);
    EXPECT_EQ(w.Picture3->BackColor(), 0);
    w.Picture4->mouseDownAt(2, 0, 1, 1);  // "250" takes any button's press
    EXPECT_EQ(w.CurrentGrayLevel(), 250);
    EXPECT_EQ(w.Picture3->BackColor(), gray(250));
    EXPECT_EQ(image().ForeColor(), gray(60)) << "the pen stays";
    EXPECT_EQ(w.Picture4->toolTip().toStdString(), "250");
    EXPECT_EQ(w.Picture14->toolTip().toStdString(), "0");
}

TEST_F(GrayLevelsEdit, ProfileSelectorSetsTheCurrentAndTheEditedProfile) {
    GrayLevelsWindow& w = window();
    // Profiles are numbered 0 to 36, so the bar's top is the last profile and not their count.
    EXPECT_EQ(w.HScroll3->Max(), 36);
    w.HScroll3->setValue(36);
    EXPECT_EQ(w.Text1->Text(), "36");
    EXPECT_EQ(form<ViewOptionsWindow>().CurrentProfile(), 36);
    EXPECT_EQ(form<EditProfileWindow>().HScroll25->Value(), 36);
    // The link runs one way: the bar writes the text box, but typing there moves neither the bar
    // nor the current profile.
    w.Text1->setText("5");
    EXPECT_EQ(form<ViewOptionsWindow>().CurrentProfile(), 36);
    EXPECT_EQ(w.HScroll3->Value(), 36);
}

TEST_F(GrayLevelsEdit, ReopeningStartsFromTheDesignValues) {
    GrayLevelsWindow& w = window();
    w.Slider2->setValue(7);
    w.Slider3->setValue(9);
    w.Picture3->setBackColor(0);
    w.HScroll1->setValue(3);
    w.Slider11->setValue(100);
    unloadForm<GrayLevelsWindow>();
    // Runs the deletion that unloading left posted, so the old window is gone before the new one
    // is built.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    GrayLevelsWindow& again = window();
    EXPECT_EQ(again.Slider2->Value(), 40);
    EXPECT_EQ(again.Slider3->Value(), 125);
    EXPECT_EQ(again.Slider3->LargeChange(), 25);
    EXPECT_EQ(again.Picture3->BackColor(), 0x808080);
    EXPECT_EQ(again.HScroll1->Value(), 255);
    EXPECT_EQ(again.Slider11->Value(), 255);
    EXPECT_EQ(again.Slider9->Min(), -60);
    EXPECT_EQ(again.Slider10->Value(), 10);
    EXPECT_EQ(again.ProgressBar2->Max(), 970);
    EXPECT_EQ(again.Picture13->BackColor(), gray(25));
    EXPECT_EQ(again.Picture14->BackColor(), 0);
    EXPECT_EQ(again.Command1->Caption(), "4 X4   Blur");
}

TEST_F(GrayLevelsEdit, HiddenRampSetsPenAndPreviewToTheGrayUnderTheMouse) {
    GrayLevelsWindow& w = window();
    EXPECT_FALSE(w.Picture2->isVisible());
    // The handler is called directly as the ramp cannot be clicked. The row gives the gray, here y
    // = 100, and x = 10 plays no part. Unlike a swatch, the ramp sets the pen too.
    w.Picture2->mouseDownAt(1, 0, 10, 100);
    EXPECT_EQ(image().ForeColor(), gray(100));
    EXPECT_EQ(w.Picture3->BackColor(), gray(100));
}

TEST_F(GrayLevelsEdit, UnboundProceduresOnTheProfileGridAndTheFirstFace) {
    GrayLevelsWindow& w = window();
    // The two boxes hold the pivot's x and y. The procedure stores them in point 0 of the profile
    // named by the counter, then moves the counter on by one.
    form<PreciseEditWindow>().Text5->setText("12.5");
    form<PreciseEditWindow>().Text9->setText("-3");
    program().meshPointCounter = 4;
    w.PivotToMeshCounterProfile();
    EXPECT_EQ(store().profilePoint(0, 4).X, 12.5);
    EXPECT_EQ(store().profilePoint(0, 4).Y, -3);
    EXPECT_EQ(program().meshPointCounter, 5);

    // One past the last profile, 36. The procedure must leave before it writes, counts or redraws.
    program().meshPointCounter = 37;
    const long redraws = RedrawCount();
    w.PivotToMeshCounterProfile();
    EXPECT_EQ(program().meshPointCounter, 37) << "no profile 37: nothing changes";
    EXPECT_EQ(RedrawCount(), redraws);

    w.FirstFaceOnPointsZeroToTwo();
    EXPECT_EQ(corners(0, 1), (std::array<int, 3>{0, 1, 2}));
}

// ---- Picture slots

TEST_F(GrayLevelsEdit, SaveThenPaintThenLoadRestoresTheImageExactly) {
    fill(gray(77));
    // A pixel that is not gray shows that the slot keeps full colours and not just gray levels.
    image().setPixel(10, 20, PictureBox::RGB(1, 2, 3));
    const QImage saved = image().image().copy();
    GrayLevelsWindow& w = window();
    const long redraws = RedrawCount();
    QTest::mouseClick(w.Command36, Qt::RightButton);  // "3": save
    stroke(1, 0, 200, 200);
    // Without a changed image the comparison after loading would prove nothing.
    ASSERT_NE(image().image(), saved);
    QTest::mouseClick(w.Command36, Qt::LeftButton);  // load
    EXPECT_EQ(image().image(), saved);
    EXPECT_EQ(viewPicture(), saved);
    EXPECT_EQ(RedrawCount() - redraws, 3) << "each press, and the stroke's release";
    EXPECT_TRUE(fake.messages.shown.empty());
}

TEST_F(GrayLevelsEdit, SlotSevenIsCommand43AndSavingReplacesTheFile) {
    GrayLevelsWindow& w = window();
    // Button names do not follow the slot numbers throughout. Slots 2 and 3 are Command35 and
    // Command36, which would make slot 7 Command40, but it is Command43. Use slotButton() instead
    // of arithmetic.
    EXPECT_EQ(w.slotButton(7), w.Command43);
    EXPECT_EQ(w.Command43->Caption(), "7");
    EXPECT_EQ(w.slotButton(10)->objectName().toStdString(), "Command42");
    const QString path = GrayLevelsWindow::PictureSlotPath(7);
    EXPECT_EQ(path, ProgramPath("picture7.bmp"));
    writeRaw(path, "old");
    fill(gray(33));
    w.Command43->onMouseDown(2, 0, 0, 0);
    PictureBox back;
    // Lets the box take the size of the picture it loads, so the comparison below covers the saved
    // file's dimensions too.
    back.setAutoSize(true);
    ASSERT_TRUE(back.LoadPicture(path));
    EXPECT_EQ(back.image(), image().image());
}

TEST_F(GrayLevelsEdit, AnUnreadableSlotShowsTheReadMessageChangesNothingAndRedraws) {
    // A bitmap header declaring 100000 x 100000 pixels.
    QByteArray huge("BM");
    // With the two letters this makes the 14 byte file header; the next 16 and 24 bytes make the
    // 40 byte information header. No pixels follow, so the refusal has to come from the declared
    // size.
    huge += QByteArray(12, '\0');
    huge += QByteArray::fromHex("28000000a0860100a086010001001800");
    huge += QByteArray(24, '\0');
    const struct {
        int slot;
        QByteArray contents;  // empty: no file
        const char* reason;   // part of the message
    } cases[] = {{5, "", "file not found"}, {6, "no picture here", ""}, {8, huge, "too large"}};
    GrayLevelsWindow& w = window();
    fill(gray(44));
    const QImage before = image().image().copy();
    // The fill has not reached the view, so the image and the view's picture are kept apart and
    // each is checked against its own earlier state.
    const QImage shown = viewPicture();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slot);
        const QString path = GrayLevelsWindow::PictureSlotPath(c.slot);
        QFile::remove(path);
        if (!c.contents.isEmpty()) writeRaw(path, c.contents);
        fake.messages.shown.clear();
        const long redraws = RedrawCount();
        w.slotButton(c.slot)->onMouseDown(1, 0, 0, 0);
        ASSERT_EQ(fake.messages.shown.size(), 1u);
        const std::string& text = fake.messages.shown[0].text;
        // A match at position 0 tests how the message begins; the reason is then looked for
        // anywhere in it.
        EXPECT_EQ(text.rfind(ReadFailureMessage(path.toStdString(), ""), 0), 0u) << text;
        EXPECT_NE(text.find(c.reason), std::string::npos) << text;
        EXPECT_EQ(image().image(), before);
        EXPECT_EQ(viewPicture(), shown);
        EXPECT_EQ(RedrawCount() - redraws, 1);
    }
}

TEST_F(GrayLevelsEdit, ASmallerPictureLandsTopLeftOnBlack) {
    QImage small(10, 10, QImage::Format_RGB32);
    small.fill(qRgb(200, 0, 0));
    ASSERT_TRUE(small.save(GrayLevelsWindow::PictureSlotPath(9), "BMP"));
    // Gray 44 would remain beyond the 10 x 10 corner if loading copied the picture over the old
    // image without blacking it first.
    fill(gray(44));
    ASSERT_TRUE(window().LoadPictureSlot(9));
    EXPECT_EQ(image().pixel(5, 5), PictureBox::RGB(200, 0, 0));
    EXPECT_EQ(image().pixel(20, 5), 0);
    EXPECT_EQ(image().pixel(600, 600), 0);
    EXPECT_EQ(viewPicture(), image().image());
}

TEST_F(GrayLevelsEdit, AFailedSaveShowsTheWriteMessageAndKeepsTheEarlierFile) {
    const QString path = GrayLevelsWindow::PictureSlotPath(2);
    // An earlier file is needed to show that a failed save neither empties nor removes what the
    // slot held.
    writeRaw(path, "earlier slot file");
    GrayLevelsWindow& w = window();
    fill(gray(10));
    PictureBox::failNextSaveForTesting();
    const long redraws = RedrawCount();
    w.Command35->onMouseDown(2, 0, 0, 0);
    EXPECT_EQ(contentsOf(path), QByteArray("earlier slot file"));
    ASSERT_EQ(fake.messages.shown.size(), 1u);
    EXPECT_EQ(fake.messages.shown[0].text.rfind(WriteFailureMessage(path.toStdString(), ""), 0), 0u);
    EXPECT_EQ(RedrawCount() - redraws, 1);
}

}  // namespace
}  // namespace vxtest
