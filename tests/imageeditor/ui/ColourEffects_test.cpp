// Colorize2 and the colour separations through the image editor: the hidden entries that run three
// of them, the settings they read from the window, and what a run leaves on show.
#include <gtest/gtest.h>

#include "core/RandomSource.h"
#include "imageeditor/EditorPicture.h"
#include "imageeditor/ui/EditorFixture.h"

using namespace vx;
using namespace vxtest;

namespace {

constexpr int rgb(int r, int g, int b) { return r + 256 * g + 65536 * b; }

struct ColourEffects : EditorFixture {};

TEST_F(ColourEffects, TheHiddenEntriesRunTheirProceduresOnceEnabled) {
    // Colorize2 draws its noise from the editor's generator: every draw 0.5 raises the green by
    // 127 at the start settings.
    const std::pair<const char*, int> cases[] = {
        {"addcolorit", rgb(90, 187, 30)}, {"blk", rgb(60, 60, 60)}, {"ci", rgb(1, 60, 60)}};
    for (const auto& [name, colour] : cases) {
        SCOPED_TRACE(name);
        closeEditor();
        ImageEditorWindow& e = editor();
        ScriptedRandomSource scripted;
        // Three draws for each of 486 x 336 samples, 489888 in all, so that the script covers a
        // whole Colorize2 run.
        scripted.draws.assign(3 * 486 * 336, 0.5);
        e.setRandomSource(&scripted);
        e.Picture1->canvas().setLoadedPicture(filled(970, 670, rgb(90, 60, 30)));
        // An empty image leaves the background white, so any dot drawn later stands out against
        // it.
        e.Picture5->canvas().setLoadedPicture(QImage());
        QAction* entry = e.menuEntry(name);
        ASSERT_NE(entry, nullptr);
        EXPECT_FALSE(entry->isVisible());
        EXPECT_FALSE(entry->isEnabled());
        entry->trigger();
        EXPECT_EQ(e.Picture5->pixel(2, 2), 0xFFFFFF) << "a disabled entry does nothing";
        EXPECT_TRUE(e.Picture1->canvas().Visible());
        entry->setEnabled(true);
        entry->trigger();
        EXPECT_EQ(e.Picture5->pixel(2, 2), colour);
        // The samples lie two pixels apart, so the odd pixel between the dots stays untouched.
        EXPECT_EQ(e.Picture5->pixel(1, 1), 0xFFFFFF);
        EXPECT_FALSE(e.Picture1->canvas().Visible());
        EXPECT_TRUE(e.Picture5->canvas().Visible());
        // The source is local to this pass of the loop, but the window lives until closeEditor in
        // the next one, so the pointer must be taken back first.
        e.setRandomSource(nullptr);
    }
}

TEST_F(ColourEffects, BlackSeparationOnTheStartPictureLeavesTheBackgroundShownWithItsDots) {
    ImageEditorWindow& e = editor();
    e.Picture5->canvas().setLoadedPicture(QImage());
    e.HScroll35->setValue(1);
    e.BlackSeparation();
    EXPECT_TRUE(e.Picture5->canvas().Visible());
    EXPECT_FALSE(e.Picture1->canvas().Visible());
    EXPECT_EQ(e.HScroll35->Value(), 1) << "the picture selector stays";
    EXPECT_EQ(e.Picture5->pixel(0, 0), 0);
    // The picture's last pixel is (969, 669), so (968, 668) is the last even position inside it.
    EXPECT_EQ(e.Picture5->pixel(968, 668), 0);
    EXPECT_EQ(e.Picture5->pixel(1, 1), 0xFFFFFF);
    EXPECT_EQ(e.ProgressBar1->Value(), 974);
    // The readout shows the last sample, outside: -1, then black.
    EXPECT_EQ(e.Label12->Caption(), "-1");
    EXPECT_EQ(e.Label13->Caption(), "0");
    EXPECT_EQ(e.Label16->Caption(), "0");
    EXPECT_EQ(e.Picture3->BackColor(), 0);
    EXPECT_EQ(e.Picture1->DrawWidth(), e.HScroll5->Value());
}

TEST_F(ColourEffects, AForegroundWiderThanTheProgressBarStillCompletes) {
    ImageEditorWindow& e = editor();
    e.Picture5->canvas().setLoadedPicture(QImage());
    // The range is cut well below the picture's 970 columns, so the walk has to pass the bar's
    // end.
    e.ProgressBar1->setMax(500);
    e.CyanSeparation();
    EXPECT_EQ(e.ProgressBar1->Value(), 500);
    // Black comes out as red 1 rather than 0, the same red of 1 that the "ci" entry leaves.
    EXPECT_EQ(e.Picture5->pixel(968, 0), rgb(1, 0, 0)) << "the columns past 500 are drawn too";
}

TEST_F(ColourEffects, TheGrayMembersLeaveTheGrayLabelAndReadOutsideAsColourOne) {
    ImageEditorWindow& e = editor();
    // A marker value: it is still there after the run only if the gray label is not written.
    e.Label16->setCaption("7");
    e.Picture1->setDrawWidth(3);
    e.GraySeparation();
    EXPECT_EQ(e.Label16->Caption(), "7");
    EXPECT_EQ(e.Label12->Caption(), "1");
    // The colour 1 has its single unit in the red byte, so the red label reads 1 too.
    // BlackSeparation differs here, as it shows -1 for a point outside.
    EXPECT_EQ(e.Label15->Caption(), "1");
    EXPECT_EQ(e.Picture3->BackColor(), 1);
    EXPECT_EQ(e.Picture5->DrawWidth(), 3);
    EXPECT_EQ(e.ProgressBar1->Value(), 970) << "up to the drawing width";
}

TEST_F(ColourEffects, Colorize2ReadsItsNoiseSlidersAndTheColourReducerFromTheWindow) {
    struct Case {
        const char* what;
        int red, green, blue;  // the noise of HScroll21, HScroll25, HScroll27 at u = 0.5
        bool reducer;
        int32_t drawn;
    } cases[] = {
        {"start settings: green + 127", 0, 254, 0, false, rgb(90, 187, 30)},
        {"red from HScroll21, blue from HScroll27", 10, 20, -4, false, rgb(95, 70, 28)},
        {"four levels", 10, 20, -4, true, rgb(64, 64, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        closeEditor();
        ImageEditorWindow& e = editor();
        ScriptedRandomSource scripted;
        scripted.draws.assign(3 * 486 * 336, 0.5);
        e.setRandomSource(&scripted);
        e.Picture1->canvas().setLoadedPicture(filled(970, 670, rgb(90, 60, 30)));
        // If this slider were read, red would rise by 50 and every case would fail.
        e.HScroll28->setValue(100);  // the "Red" noise slider, which Colorize2 does not read
        e.HScroll21->setValue(c.red);
        e.HScroll25->setValue(c.green);
        e.HScroll27->setValue(c.blue);
        e.Check10->setValue(c.reducer ? 1 : 0);
        // The option is set in all the cases, so Check10 alone decides whether the levels are cut.
        e.Option17->setValue(true);  // 4 levels, while the reducer is on
        e.HScroll29->setValue(40);
        e.Colorize2();
        EXPECT_EQ(e.Picture5->pixel(2, 2), c.drawn);
        EXPECT_EQ(scripted.clockReseeds, 1);
        // Three draws are used per sample even where a slider is 0, as red and blue are in the
        // first case.
        EXPECT_EQ(scripted.drawn, size_t(3 * 486 * 336)) << "x 0..970 and y 0..670 in steps of 2";
        EXPECT_EQ(e.Text21->Text(), "0");
        EXPECT_EQ(e.HScroll29->Value(), 40) << "the slider keeps its value";
        // The last sample is (970, 670), one past the last column and row, and it reads as -1. The
        // red part below is the lowest byte of that, 255.
        EXPECT_EQ(program().currentColour, -1) << "the last sample lies outside";
        EXPECT_EQ(e.PixelRed, 255);
        e.setRandomSource(nullptr);
    }
}

}  // namespace
