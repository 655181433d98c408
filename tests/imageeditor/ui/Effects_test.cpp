// The Effects and Copy Options entries of a freshly opened image editor: each runs its command on
// the pictures.
#include <gtest/gtest.h>

#include "imageeditor/EditorPicture.h"
#include "imageeditor/ui/EditorFixture.h"

using namespace vx;
using namespace vxtest;

namespace {

// Red sits in the lowest byte, the reverse of a QRgb, so a pixel read from a QImage has to pass
// PictureCanvas::fromRgb before it is compared with such a value. rgb(90, 60, 30) is 90 + 15360 +
// 1966080 = 1981530.
constexpr int rgb(int r, int g, int b) { return r + 256 * g + 65536 * b; }
// The gray is the plain average, (90 + 60 + 30) / 3 = 60. The inverted results in the table count
// from 256: 256 - 60 = 196 for the gray, and 166, 196, 226 for the three channels.
constexpr int Colour = rgb(90, 60, 30);  // gray 60

struct EditorEffects : EditorFixture {};

TEST_F(EditorEffects, EachEntryRunsItsCommand) {
    struct Case {
        const char* entry;
        bool showsBackground;  // hides the foreground; else the pictures stay as they were
        bool onBackground;     // the picture checked
        int x, y, colour;
    } cases[] = {
        {"thresholdit", true, true, 1, 1, EditorStartPenColour},
        {"posterit", true, true, 1, 1, rgb(150, 150, 150)},
        {"greyten", true, true, 1, 1, rgb(50, 50, 50)},
        {"halftoneier", true, true, 4, 4, EditorStartPenColour},
        {"whitenoise", true, true, 0, 0, EditorStartPenColour},
        {"transfergray", true, true, 2, 2, rgb(60, 60, 60)},
        {"transfercolor", true, true, 2, 2, Colour},
        {"transferneg", true, true, 2, 2, rgb(196, 196, 196)},
        {"transferto2ndcolr", true, true, 2, 2, rgb(166, 196, 226)},
        {"sizeithalf", true, true, 1, 1, Colour},
        {"sizeit", true, true, 5, 5, Colour},
        {"transferto2", false, true, 2, 2, Colour},
        {"transfertoone", false, false, 2, 2, 0xFFFFFF},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        closeEditor();
        ImageEditorWindow& e = editor();
        // The foreground: one colour, black at (0, 0); the background: white.
        QImage picture = filled(970, 670, Colour);
        // The whitenoise row samples this black pixel; the other rows look at points away from the
        // corner.
        picture.setPixel(0, 0, qRgb(0, 0, 0));
        e.Picture1->canvas().setLoadedPicture(picture);
        // With a null loaded picture the background shows just its white back colour, which
        // transfertoone must then bring into the foreground.
        e.Picture5->canvas().setLoadedPicture(QImage());
        // Taken after the pictures are set, so a later difference can come from the menu command
        // alone.
        const QImage work = workImage();
        menu(c.entry);
        // A fresh editor shows both, the foreground over the background.
        EXPECT_TRUE(e.Picture5->canvas().Visible());
        EXPECT_EQ(e.Picture1->canvas().Visible(), !c.showsBackground);
        const PictureBox* p = c.onBackground ? e.Picture5 : e.Picture1;
        EXPECT_EQ(p->pixel(c.x, c.y), c.colour);
        EXPECT_EQ(e.HScroll35->Value(), 1) << "the view switch stays";
        EXPECT_EQ(workImage(), work) << "WorkImage stays";
    }
}

TEST_F(EditorEffects, TheCopiesReplaceTheOtherPicturesLoadedPicture) {
    ImageEditorWindow& e = editor();
    e.Picture1->canvas().setLoadedPicture(filled(970, 670, Colour));
    // PSet draws over the loaded picture without changing it. The copy has to take the picture as
    // drawn, or this dot would be missing from the background's loaded picture.
    e.Picture1->PSet(5, 5, rgb(1, 2, 3));
    e.Picture5->PSet(7, 7, rgb(9, 9, 9));
    menu("transferto2");
    EXPECT_EQ(PictureCanvas::fromRgb(e.Picture5->canvas().loadedPicture().pixel(5, 5)), rgb(1, 2, 3));
    EXPECT_EQ(e.Picture5->pixel(7, 7), Colour) << "what was drawn there is replaced";
    // Cls drops what was drawn and shows the loaded picture again, so the dot survives if the copy
    // was stored there and not merely painted.
    e.Picture5->Cls();
    EXPECT_EQ(e.Picture5->pixel(5, 5), rgb(1, 2, 3)) << "the snapshot is the loaded picture";
}

TEST_F(EditorEffects, AScanLeavesTheReadoutAndTheProgressOfItsLastColumn) {
    ImageEditorWindow& e = editor();
    e.Picture1->canvas().setLoadedPicture(filled(970, 670, Colour));
    menu("thresholdit");
    // A fresh bar goes up to 1000, so 975 is the scan's own last value and not a cut-off one. It
    // is past the 970 columns of the drawing area.
    EXPECT_EQ(e.ProgressBar1->Value(), 975);
    EXPECT_EQ(program().currentColour, 1) << "the last sample lies past the drawing area";
    EXPECT_EQ(e.Label12->Caption(), "1");
    menu("transferneg");
    EXPECT_EQ(e.ProgressBar1->Value(), 970);
    EXPECT_EQ(e.PixelRed, 255);
    menu("posterit");
    EXPECT_EQ(e.ProgressBar1->Value(), 972) << "the last column 973, less one";
}

}  // namespace
