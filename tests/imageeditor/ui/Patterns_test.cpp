// The pattern buttons, the Effects entry "plasma" and the gradient maker in a freshly opened editor,
// reached through their buttons and menu entries.
#include <gtest/gtest.h>

#include <QImage>

#include "imageeditor/ui/EditorFixture.h"
#include "imageeditor/ui/GradientWindow.h"

using namespace vx;
using namespace vxtest;

namespace {

// All three channels are 128, so the value reads the same in both colour orders.
constexpr int Gray = 0x808080;

struct EditorPatterns : EditorFixture {
    void TearDown() override {
        // A gradient window left open would carry its slider values into the next test, and one
        // test expects that none is open at its start.
        unloadForm<GradientWindow>();
        EditorFixture::TearDown();
    }

    static int countOf(const PictureBox* p, int colour) {
        const PictureCanvas& c = p->canvas();
        int n = 0;
        for (int y = 0; y < c.drawingHeight(); ++y)
            for (int x = 0; x < c.drawingWidth(); ++x) n += c.pixel(x, y) == colour;
        return n;
    }
    // isHidden reads the picture's own flag, which works although most tests never show the
    // editor. isVisible would be false for both pictures as long as their window is hidden.
    static bool showsForeground(ImageEditorWindow& e) {
        return !e.Picture1->isHidden() && e.Picture5->isHidden();
    }
    static bool showsBackground(ImageEditorWindow& e) {
        return e.Picture1->isHidden() && !e.Picture5->isHidden();
    }
};

TEST_F(EditorPatterns, RandomScrapeUncoversTheForegroundThroughTheBackground) {
    ImageEditorWindow& e = editor();
    menu("set1");  // the foreground all in the chosen gray; WorkImage not yet
    e.HScroll5->setValue(7);
    // The width is set to 3 past the slider's 7, so the 7 found after the click must have been put
    // back by the button.
    e.Picture1->setDrawWidth(3);
    const QImage before = e.Picture5->image();
    e.Command3->press();
    EXPECT_NE(e.Picture5->image(), before);
    const int copied = countOf(e.Picture5, Gray);
    // Amount 100 counts from 0 to 100, which makes 101 points. Points that fall on the same pixel
    // lower the count, so the test accepts a range.
    EXPECT_GT(copied, 50);
    EXPECT_LE(copied, 101) << "amount 100 gives at most 101 points";
    // Gray and black together must fill the drawing, so no third colour got in.
    EXPECT_EQ(countOf(e.Picture5, Gray) + countOf(e.Picture5, 0), 970 * 670);
    EXPECT_EQ(e.Picture5->DrawWidth(), 1);
    EXPECT_EQ(e.Picture1->DrawWidth(), 7) << "the foreground's width returns to the point size";
    EXPECT_TRUE(showsBackground(e));
    EXPECT_EQ(e.HScroll35->Value(), 1) << "the view switch stays";
    EXPECT_EQ(workImage().pixel(5, 5), qRgb(128, 128, 128)) << "WorkImage is reloaded";
}

TEST_F(EditorPatterns, RandomCircleDrawsTheSameCirclesAtEveryClick) {
    ImageEditorWindow& e = editor();
    e.HScroll1->setValue(15);
    e.Check5->setValue(true);  // "Rand Greys"
    e.Command5->press();
    const QImage first = e.Picture1->image();
    EXPECT_LT(countOf(e.Picture1, 0), 970 * 670);
    // Two QImages in different formats are never equal, so the picture is converted before the
    // comparison.
    EXPECT_EQ(workImage(), first.convertToFormat(QImage::Format_RGB32)) << "WorkImage is reloaded";
    // The picture is cleared first, so that the second click has to draw the circles again and
    // cannot pass on what the first one left.
    e.Picture1->Cls();
    e.Command5->press();
    EXPECT_EQ(e.Picture1->image(), first);
    EXPECT_EQ(e.Picture1->DrawWidth(), 1);
    EXPECT_NE(e.Picture1->ForeColor(), Gray) << "the last gray drawn stays the pen";
}

TEST_F(EditorPatterns, GridWithStepsOneFillsTheForegroundAndShowsIt) {
    ImageEditorWindow& e = editor();
    // Starting from a hidden foreground makes the last check prove that the grid button switches
    // the view.
    e.Command3->press();  // shows the background
    e.HScroll7->setValue(1);
    e.HScroll8->setValue(1);
    e.Command49->press();
    EXPECT_EQ(countOf(e.Picture1, Gray), 970 * 670);
    EXPECT_TRUE(showsForeground(e));
}

TEST_F(EditorPatterns, FrameWithPointSizeOneShowsItsLeftAndTopLinesInTheChosenColour) {
    ImageEditorWindow& e = editor();
    e.HScroll2->setValue(255);
    e.HScroll3->setValue(0);
    e.HScroll4->setValue(0);
    // The pen is set to another colour on purpose: the red lines and the red pen afterwards must
    // come from the sliders.
    e.Picture1->setForeColor(Gray);
    e.Command50->press();
    const int red = PictureBox::RGB(255, 0, 0);
    EXPECT_EQ(countOf(e.Picture1, red), 970 + 670 - 1);
    EXPECT_EQ(e.Picture1->pixel(0, 669), red);
    EXPECT_EQ(e.Picture1->pixel(969, 0), red);
    EXPECT_EQ(e.Picture1->pixel(969, 669), 0);
    EXPECT_EQ(e.Picture1->ForeColor(), red);
    EXPECT_TRUE(showsForeground(e));
}

TEST_F(EditorPatterns, PlasmaFillsTheForegroundWithRedsAndLeavesTheRestAlone) {
    ImageEditorWindow& e = editor();
    ScriptedRandomSource random;  // no draws given: its own generator, the same at every run
    e.setRandomSource(&random);
    // The foreground starts in gray, whose value 0x808080 is far above 256, so any pixel that
    // plasma fails to replace or clear breaks the upper bound below.
    menu("set1");
    const QImage background = e.Picture5->image();
    const QImage work = workImage();
    menu("plasmait");
    e.setRandomSource(nullptr);
    EXPECT_EQ(random.clockReseeds, 1);
    // A centre whose neighbours lie outside (toward the right and bottom edges, whose lattice
    // points read -1) can come out as 0 and stay unset; every other pixel holds a plasma value.
    int low = 1 << 30, high = 0, unset = 0;
    for (int y = 0; y < 670; ++y)
        for (int x = 0; x < 970; ++x) {
            const int v = e.Picture1->pixel(x, y);
            unset += v == 0;
            if (v != 0) low = std::min(low, v);
            high = std::max(high, v);
        }
    EXPECT_GE(low, 1);
    // The plasma value is stored directly as a colour, so 1 to 255 are shades of red and 256 is
    // green 1 without red.
    EXPECT_LE(high, 256);
    EXPECT_GT(high, low);
    // One pixel in a hundred may stay unset, 6499 of 649,900.
    EXPECT_LT(unset, 970 * 670 / 100);
    EXPECT_EQ(e.Picture1->BackColor(), 0);
    EXPECT_EQ(e.ProgressBar1->Value(), 670) << "held to the drawing height";
    EXPECT_EQ(e.Picture5->image(), background);
    EXPECT_EQ(workImage(), work);
    // Unlike the pattern buttons, the menu entry hides neither picture.
    EXPECT_FALSE(e.Picture1->isHidden());
    EXPECT_FALSE(e.Picture5->isHidden());
}

TEST_F(EditorPatterns, PlasmaMembersWorkOnTheForeground) {
    ImageEditorWindow& e = editor();
    e.Picture1->setPixel(0, 0, 40);
    e.Picture1->setPixel(4, 0, 60);
    e.Text8->setText("0");
    e.PlasmaDepth = 1;
    // The point (2, 0) lies between pixels of 40 and 60. With Text8 at 0 no random part is added,
    // so it gets the plain mean, 50.
    EXPECT_EQ(e.adjust(0, 0, 2, 0, 4, 0), 50);
    EXPECT_EQ(e.Picture1->pixel(2, 0), 50);
    e.PlasmaDepth = 0;
    e.Picture1->setPixel(0, 4, 40);
    e.Picture1->setPixel(4, 4, 60);
    // The corners are 40 and 60 on both sides, so the middle of the lower edge and the centre both
    // come to 50. The depth must be back at its starting value when the recursion returns.
    e.divide(0, 0, 4, 4);
    EXPECT_EQ(e.Picture1->pixel(2, 4), 50);
    EXPECT_EQ(e.Picture1->pixel(2, 2), 50);
    EXPECT_EQ(e.PlasmaDepth, 0);
}

TEST_F(EditorPatterns, TheGradientMakerDrawsIntoItsStripTheBackgroundAndThePalette) {
    ImageEditorWindow& e = editor();
    EXPECT_FALSE(isOpen<GradientWindow>());
    menu("imagesize");
    ASSERT_TRUE(isOpen<GradientWindow>());
    GradientWindow& g = form<GradientWindow>();
    EXPECT_TRUE(g.isShown());
    EXPECT_EQ(g.Caption(), "Gradiant maker");

    // The preview: black to white from left to right.
    g.Command1->press();
    const PictureCanvas& strip = g.Picture1->canvas();
    const int w = strip.drawingWidth();
    EXPECT_EQ(strip.pixel(w - 1, strip.drawingHeight() - 1), 0xFFFFFF);
    // Equal halves are not demanded, since the exact steps depend on the strip's width; the test
    // asks for a rise to the right and for full white in the last pixel.
    EXPECT_LT(strip.pixel(0, 0), strip.pixel(w / 2, 0));

    // Up and down, then left to right, into the background while the foreground shows.
    e.HScroll5->setValue(6);
    g.Command2->press();
    // A column has one colour from top to bottom here, and the brightness rises from left to
    // right. For the next button the two directions change places.
    EXPECT_EQ(e.Picture5->pixel(0, 0), e.Picture5->pixel(0, 669));
    EXPECT_LT(e.Picture5->pixel(100, 300), e.Picture5->pixel(800, 300));
    EXPECT_EQ(e.Picture5->DrawWidth(), 1);
    g.Command3->press();
    EXPECT_EQ(e.Picture5->pixel(0, 300), e.Picture5->pixel(969, 300));
    EXPECT_LT(e.Picture5->pixel(500, 100), e.Picture5->pixel(500, 600));
    EXPECT_EQ(e.Picture5->pixel(500, 669), 0xFFFFFF);
    EXPECT_EQ(e.HScroll35->Value(), 1);
    EXPECT_FALSE(e.Picture1->isHidden());

    // The top band of the palette strip only; the background's pen stays as it is.
    const QImage palette = e.Picture11->image();
    e.Picture5->setDrawWidth(4);
    g.HScroll1->setValue(255);  // start red 255 to end white: only green and blue climb
    g.Command4->press();
    const QImage after = e.Picture11->image();
    for (int y = 0; y < after.height(); ++y)
        for (int x = 0; x < after.width(); ++x) {
            if (y > 10) {
                // ASSERT stops at the first wrong pixel; EXPECT would print a message for each one
                // in the strip.
                ASSERT_EQ(after.pixel(x, y), palette.pixel(x, y)) << x << "," << y;
            }
        }
    // Red is the low byte, and it stays at 255 because both ends of the gradient have full red.
    EXPECT_EQ(e.Picture11->pixel(0, 5) & 0xFF, 255);
    EXPECT_EQ(e.Picture5->DrawWidth(), 4);
    EXPECT_EQ(e.Picture11->DrawWidth(), 1);
}

TEST_F(EditorPatterns, TheGradientMakersSwatchesFollowItsSlidersAndAnOpenWindowKeepsThem) {
    menu("imagesize");
    GradientWindow& g = form<GradientWindow>();
    EXPECT_EQ(g.Picture2->BackColor(), 0);
    EXPECT_EQ(g.Picture3->BackColor(), 0xFFFFFF);
    // The strip is kept from before the sliders move, to show that they change the swatches alone
    // and that drawing waits for a button.
    const QImage strip = g.Picture1->image();
    g.HScroll2->setValue(100);
    g.HScroll6->setValue(10);
    EXPECT_EQ(g.Picture2->BackColor(), PictureBox::RGB(0, 100, 0));
    EXPECT_EQ(g.Picture3->BackColor(), PictureBox::RGB(255, 255, 10));
    EXPECT_EQ(g.Picture1->image(), strip) << "moving a slider draws nothing";
    // Choosing the entry while the window is open must bring back the same window with green still
    // at 100.
    menu("imagesize");
    EXPECT_EQ(form<GradientWindow>().HScroll2->Value(), 100);
    unloadForm<GradientWindow>();
    menu("imagesize");
    EXPECT_EQ(form<GradientWindow>().HScroll2->Value(), 0)
        << "a closed window starts again from its design values";
}

}  // namespace
