// The image editor's "Streaks", "Random Point" and "Blur filter" buttons and the menu commands
// that leave the editor or show one of its pictures.
#include <gtest/gtest.h>

#include "core/RandomSource.h"
#include "imageeditor/PerlinWalk.h"
#include "imageeditor/ui/EditorFixture.h"

using namespace vx;
using namespace vxtest;

namespace {

constexpr int Red = 0x0000FF;

// Replaces the editor's random source with a scripted one, so a test can choose the numbers drawn
// and afterwards read how many were used and how often the clock reseeded it.
struct Tools : EditorFixture {
    ScriptedRandomSource rng;
    void SetUp() override {
        EditorFixture::SetUp();
        editor().setRandomSource(&rng);
    }
    static int countOf(const QImage& img, int colour) {
        int n = 0;
        // The comparison adds 1 or 0 for each pixel. fromRgb first turns Qt's pixel into the
        // colour number order that Red uses.
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) n += PictureCanvas::fromRgb(img.pixel(x, y)) == colour;
        return n;
    }
    // The foreground black, the pen red.
    static void blackForegroundRedPen() {
        ImageEditorWindow& e = editor();
        e.Picture1->image().fill(Qt::black);
        // The three sliders are the pen's red, green and blue parts, so 255, 0, 0 makes the colour
        // that countOf looks for.
        e.HScroll2->setValue(255);
        e.HScroll3->setValue(0);
        e.HScroll4->setValue(0);
    }
};

TEST_F(Tools, StreaksFillWorkImageWithShearedOctavesAndShowTheForeground) {
    ImageEditorWindow& e = editor();
    // The slider stands one below the walk's limit: 3 here answers to octaveLimit = 4 in the
    // settings below.
    e.hscOctaves->setValue(3);
    e.hscScale->setValue(2);
    e.HScroll35->setValue(2);
    e.cmdAnimate->press();
    EXPECT_EQ(rng.clockReseeds, 1);
    EXPECT_EQ(e.ProgressBar1->Max(), 4098);
    EXPECT_EQ(e.ProgressBar1->Value(), 970) << "the progress ends at the width";
    EXPECT_FALSE(e.Picture1->isHidden());
    EXPECT_TRUE(e.Picture5->isHidden());

    cDIBSection expected;
    ASSERT_TRUE(expected.Create(970, 670));
    PerlinWalkSettings s;
    s.scale = 2;
    s.octaveLimit = 4;
    s.shear = true;
    ScriptedRandomSource same;  // the same grain draws: "Noise Lev" is 0, so none changes a byte
    // The expected picture is built after the press and with the editor's own noise object, so
    // both pictures rest on the same noise.
    PerlinNoiseWalk(expected, *e.PerlinNoise, s, same, {});
    QImage picture(970, 670, QImage::Format_RGB32);
    expected.PaintPicture(picture);
    EXPECT_EQ(workImage(), picture);
    EXPECT_EQ(e.Picture1->image(), picture);
}

TEST_F(Tools, RandomPointSetsAmountPlusOneDotsAndReloadsWorkImage) {
    ImageEditorWindow& e = editor();
    blackForegroundRedPen();
    // The amount counts from zero, so 0 still sets one dot. Each dot draws its x first and then
    // its y.
    e.HScroll16->setValue(0);
    rng.draws = {0.5, 0.5};
    e.Command14->press();
    EXPECT_EQ(rng.clockReseeds, 1);
    EXPECT_EQ(countOf(e.Picture1->image(), Red), 1);
    EXPECT_EQ(PictureCanvas::fromRgb(e.Picture1->image().pixel(487, 335)),
              Red);  // floor(975 / 2), floor(671 / 2)

    blackForegroundRedPen();
    e.HScroll16->setValue(100);
    // The count goes back to 0 along with the new script, so the numbers below are used from the
    // first one on.
    rng.drawn = 0;
    rng.draws.clear();
    // Dot i lands at x = 5 + 9i, from 5 up to 905, in row 300. All lie inside the picture and nine
    // columns apart, so none hides another and the count is exactly 101. The added half keeps the
    // floor away from a whole number, where rounding could tip it.
    for (int i = 0; i < 101; ++i) {
        rng.draws.push_back((5.5 + 9 * i) / 975);
        rng.draws.push_back(300.5 / 671);
    }
    e.Command14->press();
    EXPECT_EQ(countOf(e.Picture1->image(), Red), 101);
    EXPECT_EQ(workImage(), e.Picture1->image()) << "WorkImage follows the foreground";
}

TEST_F(Tools, RandomPointSizesAndGraysAreDrawnAndTheWidthComesBack) {
    ImageEditorWindow& e = editor();
    blackForegroundRedPen();
    e.HScroll16->setValue(2);
    e.Check6->setValue(1);  // "Rand pt size" with point size 1: every dot 1 across
    e.Command14->press();
    EXPECT_EQ(countOf(e.Picture1->image(), Red), 3);
    // Three dots used nine numbers: x, y and one more for the size of each.
    EXPECT_EQ(rng.drawn, 9u);

    e.HScroll5->setValue(7);
    e.Check6->setValue(0);
    e.Check5->setValue(1);  // "Rand Greys": g = floor(255 r) + 1
    e.HScroll16->setValue(0);
    rng.drawn = 0;
    // x = floor(100.5) = 100 and y = 100; the third number gives floor(127.5) + 1 = 128 for all
    // three colour parts.
    rng.draws = {100.5 / 975, 100.5 / 671, 0.5};
    e.Command14->press();
    EXPECT_EQ(PictureCanvas::fromRgb(e.Picture1->image().pixel(100, 100)), PictureBox::RGB(128, 128, 128));
    EXPECT_EQ(e.Picture1->DrawWidth(), 7);
    EXPECT_EQ(e.Picture1->ForeColor(), PictureBox::RGB(128, 128, 128)) << "the last gray stays the pen";
}

TEST_F(Tools, BlurFilterBlursTheForegroundInPlaceAndLeavesWorkImage) {
    ImageEditorWindow& e = editor();
    e.Picture1->image().fill(Qt::black);
    const QImage work = workImage();
    // A deep copy, so that a blur writing into the background's own pixels would show up in the
    // comparison.
    const QImage background = e.Picture5->image().copy();
    e.Command17->press();
    const QImage& fg = e.Picture1->image();
    // Column 969 is the last of 970. It comes out gray although the whole picture was black, while
    // its neighbour in column 968 stays black.
    EXPECT_EQ(PictureCanvas::fromRgb(fg.pixel(969, 1)), PictureBox::RGB(96, 96, 96));
    EXPECT_EQ(PictureCanvas::fromRgb(fg.pixel(968, 1)), 0);
    EXPECT_EQ(PictureCanvas::fromRgb(fg.pixel(0, 0)), 0);
    EXPECT_EQ(workImage(), work);
    EXPECT_EQ(e.Picture5->image(), background);
}

TEST_F(Tools, MenuCommandsShowThePictureTheirFilterNames) {
    ImageEditorWindow& e = editor();
    const struct {
        const char* entry;
        bool background;
    } cases[] = {{"colorizeit", true}, {"blackwhite", true}, {"blur2", false}, {"blurmore", false}};
    for (const auto& c : cases) {
        menu(c.entry);
        // One flag settles both checks: whichever picture the command shows, the other must be
        // hidden.
        EXPECT_EQ(e.Picture5->isHidden(), !c.background) << c.entry;
        EXPECT_EQ(e.Picture1->isHidden(), c.background) << c.entry;
    }
    // The form must be showing first, or isShown() being false after the command would prove
    // nothing.
    e.showForm();
    // A marker colour: finding it again through editor() shows that the same window, with its
    // picture, is still there.
    e.Picture1->image().fill(qRgb(3, 4, 5));
    menu("baker");
    EXPECT_FALSE(e.isShown());
    EXPECT_TRUE(isOpen<ImageEditorWindow>()) << "hidden, not closed";
    EXPECT_EQ(PictureCanvas::fromRgb(editor().Picture1->image().pixel(0, 0)), PictureBox::RGB(3, 4, 5));
}

}  // namespace
