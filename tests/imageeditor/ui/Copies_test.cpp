// The step, scaled and halftone copies through the image editor: runs on the start picture and on a
// foreground wider than the progress bar's range, the split parts and the colour readout they
// leave, and the generator after a step colour copy.
#include <gtest/gtest.h>

#include "core/Random.h"
#include "imageeditor/EditorPicture.h"
#include "imageeditor/StepCopies.h"
#include "imageeditor/ui/EditorFixture.h"

using namespace vx;
using namespace vxtest;

namespace {

constexpr int rgb(int r, int g, int b) { return r + 256 * g + 65536 * b; }
constexpr int White = 0xFFFFFF;

struct Copies : EditorFixture {};

TEST_F(Copies, ScaledAndHalftoneTenCompleteOnAForegroundWiderThanTheProgressRange) {
    struct Case {
        const char* name;
        void (ImageEditorWindow::*copy)();
        // The image has columns 0 to 1099. The halftone walks in tens from 1, so it last samples 1
        // + 109 x 10 = 1091 and its next column, 1101, is outside.
        int lastColumn;  // the last sampled column inside the image
        bool ownColour;  // the dots take the pixel's colour, else the drawing colour
    } cases[] = {{"ScaledStepCopy", &ImageEditorWindow::ScaledStepCopy, 1099, true},
                 {"HalftoneTen", &ImageEditorWindow::HalftoneTen, 1091, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        closeEditor();
        ImageEditorWindow& e = editor();
        // The case depends on this range: the 1100 columns must exceed it for the bar to be held
        // at its end.
        ASSERT_EQ(e.ProgressBar1->Max(), 1000);
        // The first size is the outer one, four larger each way than the drawable 1100 x 8. Both
        // pictures need it, as one is read and the other drawn on.
        for (PictureBox* p : {e.Picture1, e.Picture5})
            ASSERT_TRUE(p->canvas().setSizes({1104, 12}, {1100, 8}));
        e.Picture1->canvas().setLoadedPicture(filled(1100, 8, rgb(90, 60, 30)));
        e.Picture5->canvas().setLoadedPicture(QImage());
        (e.*c.copy)();
        EXPECT_EQ(e.Picture5->pixel(c.lastColumn, 1),
                  c.ownColour ? rgb(90, 60, 30) : e.Picture1->ForeColor());
        EXPECT_EQ(e.ProgressBar1->Value(), 1000) << "held at the bar's end";
        EXPECT_TRUE(e.Picture5->canvas().Visible());
        EXPECT_FALSE(e.Picture1->canvas().Visible());
        // The last point lies beyond the image: black for the scaled copy, the colour 1 for the
        // halftone, whose pen stays the drawing colour.
        EXPECT_EQ(e.Picture5->ForeColor(), c.ownColour ? 0 : e.Picture1->ForeColor());
        EXPECT_EQ(e.Picture3->BackColor(), c.ownColour ? 0 : 1);
        EXPECT_EQ(program().currentColour, c.ownColour ? 0 : 1);
    }
}

TEST_F(Copies, HalftoneTenOnTheStartPicture) {
    ImageEditorWindow& e = editor();
    e.Picture5->canvas().setLoadedPicture(QImage());
    // Three different markers, so that a write to any of the parts, or a swap between them, would
    // show below.
    e.PixelBlue = 1;
    e.PixelRed = 2;
    e.PixelGreen = 3;
    e.HalftoneTen();
    EXPECT_TRUE(e.Picture5->canvas().Visible());
    EXPECT_FALSE(e.Picture1->canvas().Visible());
    EXPECT_EQ(e.Picture5->pixel(1, 1), e.Picture1->ForeColor()) << "black gives the largest dot";
    // The dot is 10 wide, so the one centred on (1, 1) also covers this pixel, four to the right.
    EXPECT_EQ(e.Picture5->pixel(5, 1), e.Picture1->ForeColor());
    EXPECT_EQ(e.Picture5->DrawWidth(), 10);
    // The walk ends at 1 + 97 x 10 = 971, just past the last column, 969.
    EXPECT_EQ(e.ProgressBar1->Value(), 971);
    EXPECT_EQ(e.Label12->Caption(), "1") << "the last point lies beyond the image";
    EXPECT_EQ(e.Label15->Caption(), "1");
    // The halftone splits no colour with SplitColour: the split parts stay.
    EXPECT_EQ(e.PixelBlue, 1);
    EXPECT_EQ(e.PixelRed, 2);
    EXPECT_EQ(e.PixelGreen, 3);
}

TEST_F(Copies, HalftoneSixteenEnlargesTheStartBackgroundEightTimes) {
    ImageEditorWindow& e = editor();
    e.HalftoneSixteen();
    EXPECT_EQ(e.Picture5->canvas().outerSize(), QSize(7800, 5368));
    // The last pixel of the 970 x 670 picture, (969, 669), lands at (7752, 5352), so the
    // enlargement reaches the far corner.
    EXPECT_EQ(e.Picture5->pixel(8 * 969, 8 * 669), e.Picture1->ForeColor());
    EXPECT_EQ(e.Picture5->DrawWidth(), 16);
}

TEST_F(Copies, RangeSetsSinglePixelsAndLeavesTheLastPointsParts) {
    ImageEditorWindow& e = editor();
    // The walk starts at 0 and steps by 30 both ways, so its last point is (960, 660); 990 and 690
    // would be outside.
    e.HScroll7->setValue(30);
    e.HScroll8->setValue(30);
    e.HScroll5->setValue(5);  // both pens 5 wide
    PictureCanvas& fg = e.Picture1->canvas();
    fg.setPixel(960, 660, rgb(10, 20, 30));  // the last point of the walk
    fg.setPixel(30, 30, rgb(100, 101, 102));
    e.Picture5->canvas().setLoadedPicture(QImage());
    // The limit equals the gray of the pixel at (30, 30), (100 + 101 + 102) / 3 = 101, which shows
    // that the lower end belongs to the range.
    e.HScroll13->setValue(101);
    e.RangeStepCopy();
    EXPECT_EQ(e.Picture5->pixel(30, 30), rgb(100, 101, 102)) << "gray 101";
    EXPECT_EQ(e.Picture5->pixel(31, 30), White) << "one pixel, whatever the pen width";
    EXPECT_EQ(e.Picture5->pixel(0, 0), White) << "black is below the range";
    // The last point has gray 20 and is not drawn, yet its colour is still split, so the parts
    // checked below are its own.
    EXPECT_EQ(e.Picture5->pixel(960, 660), White);
    EXPECT_EQ(e.PixelRed, 10);
    EXPECT_EQ(e.PixelGreen, 20);
    EXPECT_EQ(e.PixelBlue, 30);
    EXPECT_EQ(program().currentColour, rgb(10, 20, 30));
    EXPECT_TRUE(e.Picture5->canvas().Visible());
}

TEST_F(Copies, StepColourCopiesReseedTheGeneratorAndShowTheLastPoint) {
    struct Case {
        const char* name;
        void (ImageEditorWindow::*copy)();
        StepColour member;
    } cases[] = {{"StepGrayCopy", &ImageEditorWindow::StepGrayCopy, StepColour::Gray},
                 {"StepRedCopy", &ImageEditorWindow::StepRedCopy, StepColour::Red},
                 {"StepGreenCopy", &ImageEditorWindow::StepGreenCopy, StepColour::Green},
                 {"StepBlueCopy", &ImageEditorWindow::StepBlueCopy, StepColour::Blue},
                 {"StepYellowCopy", &ImageEditorWindow::StepYellowCopy, StepColour::Yellow},
                 {"StepCyanCopy", &ImageEditorWindow::StepCyanCopy, StepColour::Cyan},
                 {"StepMagentaCopy", &ImageEditorWindow::StepMagentaCopy, StepColour::Magenta}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        closeEditor();
        ImageEditorWindow& e = editor();
        e.HScroll5->setValue(4);
        e.Picture5->canvas().setLoadedPicture(QImage());
        // One draw moves the generator on, so a copy that did not seed it again would leave it at
        // a different place from the fresh one.
        program().rng.next();
        (e.*c.copy)();
        Random fresh;
        // The generator is reset before it is seeded, so the expected value does not hang on
        // earlier draws. Equal next values also show that the copy draws nothing after seeding.
        fresh.reset();
        fresh.seed(40);
        EXPECT_EQ(program().rng.next(), fresh.next()) << "the generator goes on from the seed 40";
        // StepRedCopy alone gives the foreground's pen the width from HScroll5; the other six
        // leave it at 1.
        EXPECT_EQ(e.Picture1->DrawWidth(), c.member == StepColour::Red ? 4 : 1);
        EXPECT_EQ(e.Picture5->DrawWidth(), 4) << "the dots take the background's pen";
        EXPECT_EQ(e.Picture5->pixel(2, 2), StepColourOf(c.member, 0)) << "the black start picture";
        // Outside, the colour is -1, which splits into red 255, green 255 and blue -1. The gray is
        // 509 / 3, cut to 169, and the pen keeps the step colour of that gray.
        EXPECT_EQ(e.Picture5->ForeColor(), StepColourOf(c.member, 169)) << "the last point lies outside";
        EXPECT_EQ(e.Label12->Caption(), "-1");
        EXPECT_EQ(e.Label13->Caption(), "-1");
        EXPECT_EQ(e.Label14->Caption(), "255");
        EXPECT_EQ(e.Label15->Caption(), "255");
        EXPECT_EQ(e.Label16->Caption(), "169");
        // The swatch turns black for a point outside, although the label beside it shows -1.
        EXPECT_EQ(e.Picture3->BackColor(), 0);
        EXPECT_TRUE(e.Picture1->canvas().Visible()) << "neither picture is shown or hidden";
    }
}

TEST_F(Copies, CloneStarSuppressesTheStepColourDotsOnly) {
    ImageEditorWindow& e = editor();
    // With Check1 on, the walk still runs to its end: the pen, the gray label and the current
    // colour all change, and only the drawing is left out.
    e.Check1->setValue(1);
    const QImage before = e.Picture5->image().copy();
    // A colour the copy would not set itself, so the check of the pen below proves that it was
    // changed.
    e.Picture5->setForeColor(rgb(7, 8, 9));
    e.StepYellowCopy();
    EXPECT_EQ(e.Picture5->image(), before);
    EXPECT_EQ(e.Picture5->ForeColor(), StepColourOf(StepColour::Yellow, 169));
    EXPECT_EQ(e.Label16->Caption(), "169");
    EXPECT_EQ(program().currentColour, -1);
}

}  // namespace
