// The circle and range copies, the random circles of the hidden Command18 and error diffusion behind
// the hidden "errordiffuse", run through the image editor.
#include <gtest/gtest.h>

#include <functional>

#include "core/Command.h"
#include "imageeditor/EditorPicture.h"
#include "imageeditor/ui/EditorFixture.h"

using namespace vx;
using namespace vxtest;

namespace {

constexpr int White = 0xFFFFFF;

struct CircleEffects : EditorFixture {
    // The editor is handed the address of this source, so it is a fixture member and lives through
    // the whole test body.
    ScriptedRandomSource scripted;
};

TEST_F(CircleEffects, TheButtonAndTheEntryAreHiddenAndTheEntryDisabled) {
    ImageEditorWindow& e = editor();
    EXPECT_TRUE(e.Command18->isHidden());
    EXPECT_EQ(e.Command18->parentWidget(), e.Frame6);
    // A child widget's y counts from its parent's top edge, so a y at or past the frame's height
    // puts the button outside the area the frame shows.
    EXPECT_GE(e.Command18->y(), e.Frame6->height()) << "below the frame's lower edge";
    // The entry is looked up by its name, "errordiffuseit", which differs from its text,
    // "errordiffuse".
    QAction* entry = e.menuEntry("errordiffuseit");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->text(), "errordiffuse");
    EXPECT_FALSE(entry->isVisible());
    EXPECT_FALSE(entry->isEnabled());
}

TEST_F(CircleEffects, Command18DrawsTheNumberInText1PlusOneCircles) {
    struct Case {
        const char* text;
        int circles;
    };
    // The count runs from 0 to the number inclusive, hence 101 circles for "100". Text that is no
    // number counts as 0 and still gives one circle, "-1" ends before the first, "4.5" gives the
    // five passes 0 to 4, and "40000" draws nothing at all.
    const Case cases[] = {{"100", 101}, {"0", 1}, {"abc", 1}, {"-1", 0}, {"4.5", 5}, {"40000", 0}};
    for (const bool randomRadius : {false, true})
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.text << (randomRadius ? " random radius" : ""));
            closeEditor();
            ImageEditorWindow& e = editor();
            // The fixture object is shared by all twelve runs, so the source is replaced to start
            // its count of draws from zero.
            scripted = ScriptedRandomSource();
            e.setRandomSource(&scripted);
            e.Check2->setValue(randomRadius ? 1 : 0);
            e.HScroll1->setValue(20);
            e.Text1->setText(c.text);
            // A deep copy is needed, since the run paints into the picture it is compared with.
            const QImage before = e.Picture1->image().copy();
            const QImage background = e.Picture5->image().copy();
            runCommand([&] { e.Command18->press(); });
            // A circle takes five draws, for x, y, red, green and blue, and a sixth when the
            // radius is random too: "100" takes 101 x 5 = 505 or 101 x 6 = 606.
            EXPECT_EQ(scripted.drawn, static_cast<std::size_t>(c.circles * (randomRadius ? 6 : 5)));
            EXPECT_TRUE(scripted.restarts.empty());
            EXPECT_EQ(e.Picture1->image() != before, c.circles > 0);
            EXPECT_EQ(e.Picture5->image(), background);
            EXPECT_TRUE(e.Picture1->canvas().Visible()) << "neither picture is shown or hidden";
        }
}

TEST_F(CircleEffects, Command18DrawsInTheSlidersColourAtTheDrawnPlaceAndRadius) {
    ImageEditorWindow& e = editor();
    e.setRandomSource(&scripted);
    // "0" gives exactly one circle, so the five scripted draws below are all it uses.
    e.Text1->setText("0");
    e.HScroll2->setValue(200);
    e.HScroll3->setValue(100);
    e.HScroll4->setValue(50);
    e.HScroll1->setValue(30);
    // x = Int(0.5 x 970), y = Int(0.25 x 670), red 100, green 50, blue 0.
    scripted.draws = {0.5, 0.25, 0.5, 0.5, 0.0};
    e.Command18->press();
    const int colour = 100 + 256 * 50;
    EXPECT_EQ(e.Picture1->canvas().ForeColor(), colour);
    // The outline is probed 30 to the right of the centre and, below, 30 above it, which fixes
    // both the centre and the radius from HScroll1.
    EXPECT_EQ(e.Picture1->pixel(485 + 30, 167), colour);
    EXPECT_EQ(e.Picture1->pixel(485, 167 - 30), colour);
    EXPECT_EQ(e.Picture1->pixel(485, 167), 0) << "an outline, the black picture inside";
}

TEST_F(CircleEffects, TheErrorDiffusionEntryDiffusesTheForegroundOnceEnabled) {
    ImageEditorWindow& e = editor();
    // A neutral gray keeps the three channels equal, so the error shifts them all by the same
    // amount.
    e.Picture1->canvas().setLoadedPicture(filled(970, 670, 0x606060));
    e.HScroll31->setValue(200);
    QAction* entry = e.menuEntry("errordiffuseit");
    ASSERT_NE(entry, nullptr);
    const QImage before = e.Picture1->image().copy();
    entry->trigger();
    EXPECT_EQ(e.Picture1->image(), before) << "a disabled entry does nothing";
    entry->setEnabled(true);
    entry->trigger();
    // Gray 96 at threshold 200: err 104 brightens every neighbour, and the first pixel's dot is set.
    EXPECT_NE(e.Picture1->image(), before);
    // The error goes to the neighbours only; the first pixel keeps its own value.
    EXPECT_EQ(e.Picture1->pixel(0, 0), 0x606060);
    EXPECT_EQ(e.Picture1->pixel(1, 0), 0x606060 + 0x2D2D2D);  // + Int(104 x 7/16) = 45
    EXPECT_EQ(e.Picture5->pixel(0, 0), EditorStartPenColour);
    EXPECT_TRUE(e.Picture1->isHidden());
    EXPECT_FALSE(e.Picture5->isHidden());
    EXPECT_EQ(e.Picture5->DrawWidth(), 1);
    EXPECT_EQ(program().currentColour, -1) << "the last point read lies outside";
    // A point outside reads as -1, whose lowest byte is 255, and that byte is the red part.
    EXPECT_EQ(e.PixelRed, 255);
}

TEST_F(CircleEffects, TheWalksCompleteOnAForegroundWiderThanTheProgressMaximum) {
    const std::pair<const char*, void (ImageEditorWindow::*)()> members[] = {
        {"CircleGridAdditive", &ImageEditorWindow::CircleGridAdditive},
        {"CircleGridRandomColour", &ImageEditorWindow::CircleGridRandomColour},
        {"CircleCopy", &ImageEditorWindow::CircleCopy},
        {"CircleGrayBands", &ImageEditorWindow::CircleGrayBands},
        {"RangeCopy", &ImageEditorWindow::RangeCopy},
        {"RangeCopyInColour", &ImageEditorWindow::RangeCopyInColour},
    };
    for (const auto& [name, member] : members) {
        SCOPED_TRACE(name);
        closeEditor();
        ImageEditorWindow& e = editor();
        // The height stays at 24 to keep the walks short, while the width carries them past column
        // 1000. The drawable part is 1101 x 20, which is what the scan below covers.
        for (PictureBox* p : {e.Picture1, e.Picture5}) SetEditorPictureSize(p->canvas(), 1105, 24);
        e.HScroll7->setValue(30);
        e.HScroll8->setValue(30);
        (e.*member)();
        // The position is held at the maximum while the walk goes on to the columns beyond it.
        EXPECT_EQ(e.ProgressBar1->Value(), e.ProgressBar1->Max());
        EXPECT_EQ(e.ProgressBar1->Max(), 1000);
        bool markedBeyond = false;
        for (int x = 1001; x < 1101; ++x)
            for (int y = 0; y < 20; ++y) markedBeyond = markedBeyond || e.Picture5->pixel(x, y) != White;
        EXPECT_TRUE(markedBeyond) << "the columns past the maximum are drawn";
        EXPECT_TRUE(e.Picture1->isHidden());
        EXPECT_FALSE(e.Picture5->isHidden());
    }
}

TEST_F(CircleEffects, TheRangeMembersShowTheLastSampleInTheReadout) {
    ImageEditorWindow& e = editor();
    e.Picture1->canvas().setLoadedPicture(filled(970, 670, 0x0A14C8));  // red 200, green 20, blue 10
    // With steps of 30 from 1, the samples fall on 1, 31, 61 and so on up to 961 and 661; the next
    // ones, 991 and 691, would lie outside the 970 x 670 picture.
    e.HScroll7->setValue(30);
    e.HScroll8->setValue(30);
    e.HScroll13->setValue(100);
    e.Picture5->canvas().setLoadedPicture(QImage());  // white
    e.RangeCopy();
    // The last sample (961, 661) lies inside the picture.
    EXPECT_EQ(e.Label12->Caption(), std::to_string(0x0A14C8));
    EXPECT_EQ(e.Label13->Caption(), "10");
    EXPECT_EQ(e.Label14->Caption(), "20");
    EXPECT_EQ(e.Label15->Caption(), "200");
    EXPECT_EQ(e.Picture3->BackColor(), 0x0A14C8);
    EXPECT_EQ(program().currentColour, 0x0A14C8);
    // Gray 76 lies below the range: nothing drawn.
    EXPECT_EQ(e.Picture5->pixel(31, 31), White);
    // The lower limit falls from 100 to 0, so the same gray, (200 + 20 + 10) / 3 = 76, is now in
    // range and (31, 31) is drawn.
    e.HScroll13->setValue(0);
    e.RangeCopyInColour();
    EXPECT_EQ(e.Picture5->pixel(31, 31), 0x969696);
}

}  // namespace
