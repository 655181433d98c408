// The image editor window: its state after loading, the working bitmap and when it follows the
// foreground, Render and Render2, the image size, the pans, the view switch, its menus and its
// lifetime.
#include <gtest/gtest.h>

#include <QMenuBar>
#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include "app/ui/MainMenu.h"
#include "core/Command.h"
#include "core/Errors.h"
#include "imageeditor/EditorPicture.h"
#include "imageeditor/ui/EditorFixture.h"
#include "support/TestFolder.h"
#include "view/ui/ViewPictureFilesWindow.h"

using namespace vx;
using namespace vxtest;

namespace {

constexpr int Black = 0;
constexpr int Gray = 0x808080;
constexpr int White = 0xFFFFFF;
// Red is the low byte and blue the high one. These values suit pixel() and setPixel() of the
// picture boxes, while pixels of workImage() are compared with qRgb values.
constexpr int Red = 0x0000FF;
constexpr int Blue = 0xFF0000;

struct Editor : EditorFixture {
    void TearDown() override {
        // The picture files window is unloaded before the base closes the editor and resets the
        // platform, so it does not stay open for the next test.
        unloadForm<ViewPictureFilesWindow>();
        EditorFixture::TearDown();
    }
};

// An image without pixels passes for any colour, because the loops never run; check the size as
// well where that matters.
bool allOf(const QImage& img, int colour) {
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (PictureCanvas::fromRgb(img.pixel(x, y)) != colour) return false;
    return true;
}

TEST_F(Editor, LoadLeavesBothPicturesBlackAtTheDesignSizeWithTheForegroundOnView) {
    ImageEditorWindow& e = editor();
    for (PictureBox* p : {e.Picture1, e.Picture5}) {
        const PictureCanvas& c = p->canvas();
        SCOPED_TRACE(p->objectName().toStdString());
        // At the design size the outer size exceeds the drawing area by 5 and 1. After a preset
        // the difference is 4 both ways, so do not derive one size from the other by a fixed
        // border.
        EXPECT_EQ(c.outerSize(), QSize(975, 671));
        EXPECT_EQ(c.drawingSize(), QSize(970, 670));
        EXPECT_EQ(c.loadedPicture().size(), QSize(970, 670));
        EXPECT_TRUE(allOf(c.loadedPicture(), Black));
        EXPECT_TRUE(allOf(c.image(), Black)) << "nothing drawn";
        EXPECT_EQ(c.ForeColor(), Gray);
        EXPECT_EQ(c.DrawWidth(), 1);
        EXPECT_EQ(c.place(), QPoint(0, 0));
        // Neither picture is hidden after loading; the foreground simply lies on top. isHidden()
        // is asked because the window itself is not shown here, and isVisible() would be false for
        // both.
        EXPECT_FALSE(p->isHidden());
    }
    EXPECT_EQ(e.Picture1->BackColor(), Gray);
    EXPECT_EQ(e.Picture5->BackColor(), White);
    EXPECT_EQ(e.HScroll35->Value(), 1);
    EXPECT_EQ(e.Label32->Caption(), "Foreground");
    EXPECT_EQ(e.WorkImage.Width(), 970);
    EXPECT_EQ(e.WorkImage.Height(), 670);
    EXPECT_EQ(e.WorkImageDest.Width(), 970);
    EXPECT_EQ(e.WorkImageDest.Height(), 670);
    EXPECT_TRUE(allOf(workImage(), Black));
    EXPECT_EQ(e.lblOctaves->Caption(), "Octaves: 1");
    EXPECT_EQ(e.lblScale->Caption(), "Scale: 1");
    EXPECT_EQ(e.NoiseScale, 1.0);
    EXPECT_EQ(e.NoiseOctaveLimit, 1);
    EXPECT_EQ(e.NoiseDepth, 0.01);
    EXPECT_EQ(e.PlasmaQuadrantWidth, 970);
    EXPECT_EQ(e.PlasmaQuadrantHeight, 670);
    // HScroll33 holds the X size and HScroll30 the Y size; Text25 and Text22 show them in the same
    // order.
    EXPECT_EQ(e.HScroll33->Value(), 970);
    EXPECT_EQ(e.HScroll30->Value(), 670);
    EXPECT_TRUE(e.Option6->Value());
    EXPECT_EQ(e.HScroll22->Value(), 0);
    EXPECT_EQ(e.VScroll1->Value(), 0);
    EXPECT_EQ(e.ProgressBar1->Max(), 1000);
    EXPECT_TRUE(e.Command4->isHidden());
    EXPECT_TRUE(e.Frame14->isHidden());
    EXPECT_TRUE(e.Option19->Value());
    EXPECT_EQ(e.Picture1->cursor().shape(), Qt::CrossCursor);
}

TEST_F(Editor, APresetSetsYThenXAndEndsWithBlackPicturesOfItsSize) {
    ImageEditorWindow& e = editor();
    std::vector<QSize> atSecondStep;
    // Text25 shows the X size, so its change marks the preset's second step, before the width is
    // applied. The hook records the drawing area at that moment: still 970 wide, already 512 high.
    e.Text25->onChange = [&] { atSecondStep.push_back(e.Picture1->canvas().drawingSize()); };
    e.Option3->setValue(true);
    // Exactly one record means that the preset changes X once.
    ASSERT_EQ(atSecondStep.size(), 1u);
    EXPECT_EQ(atSecondStep[0], QSize(970, 512)) << "the first resize takes the new Y only";
    for (PictureBox* p : {e.Picture1, e.Picture5}) {
        EXPECT_EQ(p->canvas().outerSize(), QSize(516, 516));
        EXPECT_EQ(p->canvas().drawingSize(), QSize(512, 512));
        EXPECT_TRUE(allOf(p->image(), Black)) << "the black loaded picture covers it";
    }
    EXPECT_EQ(e.Text25->Text(), "512");
    EXPECT_EQ(e.Text22->Text(), "512");
    EXPECT_EQ(e.ProgressBar1->Max(), 2056);
    EXPECT_EQ(e.WorkImage.Width(), 512);
    EXPECT_EQ(e.WorkImage.Height(), 512);
    EXPECT_EQ(e.WorkImageDest.Width(), 512);
    EXPECT_TRUE(allOf(workImage(), Black));
    EXPECT_EQ(e.PlasmaQuadrantWidth, 970) << "the plasma quadrant keeps its load value";

    // A larger size shows the rest of each picture's back colour around the loaded picture, and
    // makes WorkImage black even where the foreground was painted.
    e.Picture1->setPixel(3, 3, Red);
    // Brings the red pixel into WorkImage first. Without it WorkImage would be black anyway, and
    // the check after the resize would prove nothing.
    e.ReloadWorkingDib();
    e.Option4->setValue(true);
    EXPECT_EQ(e.Picture1->pixel(3, 3), Black) << "the drawing went";
    // The loaded picture keeps its 970 x 670 pixels inside the area of 1024 x 1024. (969, 669) is
    // its last pixel, and (1000, 1000) lies beyond it, where the back colour shows.
    EXPECT_EQ(e.Picture1->pixel(1000, 1000), Gray);
    EXPECT_EQ(e.Picture5->pixel(1000, 1000), White);
    EXPECT_EQ(e.Picture1->pixel(969, 669), Black);
    EXPECT_TRUE(allOf(workImage(), Black));
    EXPECT_EQ(workImage().size(), QSize(1024, 1024));
}

TEST_F(Editor, ChoosingTheSizeAlreadySetKeepsTheDrawing) {
    ImageEditorWindow& e = editor();
    // The sliders bring the size to 512 x 512 without selecting the preset, so choosing Option3
    // below is a real change of the button but not of the size.
    e.HScroll30->setValue(512);
    e.HScroll33->setValue(512);
    ASSERT_TRUE(e.Option6->Value()) << "the sliders leave the presets alone";
    e.Picture1->setPixel(5, 5, Red);
    e.Option3->setValue(true);
    EXPECT_EQ(e.Picture1->pixel(5, 5), Red);
    EXPECT_EQ(e.Picture1->canvas().drawingSize(), QSize(512, 512));
}

// The size sliders and presets make both working bitmaps before anything changes: when either
// cannot be made (none, or only some of those a preset needs), the pictures, the sizes, the preset
// shown and the working bitmaps stay as they were and the command fails with the out-of-memory
// error; the filters go on working on the bitmaps kept.
TEST_F(Editor, ASizeWithoutMemoryForBothWorkingBitmapsChangesNothing) {
    ImageEditorWindow& e = editor();
    e.Picture1->setPixel(3, 3, Red);  // a drawing that a resize would clear
    // Puts the red pixel into WorkImage, so that a kept bitmap can be told from one newly made,
    // which would be black.
    e.ReloadWorkingDib();
    const QImage foreground = e.Picture1->image().copy();
    const QImage background = e.Picture5->image().copy();
    const QImage work = workImage();
    const struct {
        const char* name;
        std::function<void()> change;
        // A slider changes one size and makes a new WorkImage and WorkImageDest. A preset changes
        // both sizes and makes such a pair for each step, hence 4.
        int bitmaps;  // the working bitmaps the change makes
    } cases[] = {
        {"X slider", [&] { e.HScroll33->setValue(500); }, 2},
        {"Y slider", [&] { e.HScroll30->setValue(300); }, 2},
        {"512 x 512", [&] { e.Option3->setValue(true); }, 4},
        {"2048 X 2048", [&] { e.Option5->setValue(true); }, 4},
    };
    for (const auto& c : cases) {
        // Each possible point of failure is tried. For a preset with 2 bitmaps made, the pair for
        // the first step exists and the second pair fails, and still not even the first step may
        // show.
        for (int made = 0; made < c.bitmaps; ++made) {
            SCOPED_TRACE(std::string(c.name) + ", bitmaps made: " + std::to_string(made));
            // A failure recorded by the round before would otherwise be taken for this one's.
            clearLastCommandFailure();
            cDIBSection::FailAllocationsAfter(made);
            const bool ran = runCommand(c.change);
            // The limit belongs to the class, not to one bitmap. It is lifted right after the
            // command, or bitmaps made later, even by other tests, would fail too.
            cDIBSection::FailAllocationsAfter(-1);
            EXPECT_FALSE(ran);
            EXPECT_EQ(lastCommandFailure().number, ErrOutOfMemory);
            EXPECT_EQ(e.HScroll33->Value(), 970);
            EXPECT_EQ(e.HScroll30->Value(), 670);
            EXPECT_EQ(e.Text25->Text(), "970");
            EXPECT_EQ(e.Text22->Text(), "670");
            // The click had already selected another preset when the command failed, so the
            // earlier button has to be selected again.
            EXPECT_TRUE(e.Option6->Value()) << "the preset shown stays";
            EXPECT_EQ(e.Picture1->image(), foreground);
            EXPECT_EQ(e.Picture5->image(), background);
            EXPECT_EQ(QSize(e.WorkImageDest.Width(), e.WorkImageDest.Height()), QSize(970, 670));
            EXPECT_EQ(workImage(), work);
        }
    }
    clearLastCommandFailure();
    // A filter needs both working bitmaps, so a run without failure shows that the kept pair is
    // still usable.
    menu("sharpenmoreit");
    EXPECT_FALSE(lastCommandFailure().failed) << lastCommandFailure().text;
    EXPECT_EQ(workImage().size(), QSize(970, 670));

    // With the memory the same preset resizes.
    EXPECT_TRUE(runCommand([&] { e.Option3->setValue(true); }));
    EXPECT_EQ(QSize(e.WorkImage.Width(), e.WorkImage.Height()), QSize(512, 512));
    EXPECT_EQ(QSize(e.WorkImageDest.Width(), e.WorkImageDest.Height()), QSize(512, 512));
    EXPECT_EQ(e.Picture1->canvas().drawingSize(), QSize(512, 512));
}

// The editor's opening makes both working bitmaps first: without them it does not open, and the
// next use opens it whole.
TEST_F(Editor, AnOpeningWithoutMemoryForBothWorkingBitmapsOpensNothing) {
    // Opening needs two bitmaps, so the failure is tried at the first and at the second.
    for (int made = 0; made < 2; ++made) {
        SCOPED_TRACE(made);
        closeEditor();
        clearLastCommandFailure();
        cDIBSection::FailAllocationsAfter(made);
        // The mere reference loads the window, so it has to be made inside runCommand for the
        // failure to be caught and recorded.
        const bool ran = runCommand([] { editor(); });
        cDIBSection::FailAllocationsAfter(-1);
        EXPECT_FALSE(ran);
        EXPECT_EQ(lastCommandFailure().number, ErrOutOfMemory);
        // isOpen asks without loading. Calling editor() here would open the window and hide a
        // half-opened one.
        EXPECT_FALSE(isOpen<ImageEditorWindow>());
    }
    ImageEditorWindow& e = editor();
    EXPECT_EQ(QSize(e.WorkImage.Width(), e.WorkImage.Height()), QSize(970, 670));
    EXPECT_EQ(QSize(e.WorkImageDest.Width(), e.WorkImageDest.Height()), QSize(970, 670));
}

TEST_F(Editor, APictureForm47OpensBecomesTheLoadedPicture) {
    const std::string file = vxtest::makeTempDir("editor") + "/red.bmp";
    // BMP stores the pixels without loss, so the exact red can be expected after opening.
    ASSERT_TRUE(filled(40, 24, Red).save(QString::fromStdString(file), "BMP"));
    ImageEditorWindow& e = editor();
    e.Picture1->setPixel(100, 100, Blue);
    form<ViewPictureFilesWindow>().Text10->setText(file);
    form<ViewPictureFilesWindow>().OpenIntoEditorForeground();
    EXPECT_EQ(e.Picture1->canvas().loadedPicture().size(), QSize(40, 24));
    EXPECT_EQ(e.Picture1->pixel(39, 23), Red);
    EXPECT_EQ(e.Picture1->pixel(40, 23), Gray) << "the back colour around it";
    EXPECT_EQ(e.Picture1->pixel(100, 100), Gray) << "the drawing went";
    EXPECT_EQ(e.Picture1->canvas().drawingSize(), QSize(970, 670)) << "the picture keeps its size";
    EXPECT_TRUE(allOf(workImage(), Black)) << "opening does not reload WorkImage";
    // Draws outside the small loaded picture, then clears: the dot gives way to the back colour,
    // while (0, 0) comes back from the opened file.
    e.Picture1->setPixel(100, 100, Blue);
    e.Picture1->Cls();
    EXPECT_EQ(e.Picture1->pixel(100, 100), Gray);
    EXPECT_EQ(e.Picture1->pixel(0, 0), Red);
}

TEST_F(Editor, WorkImageFollowsTheForegroundOnlyThroughFixImage) {
    ImageEditorWindow& e = editor();
    e.Picture1->setPixel(10, 20, Red);
    EXPECT_EQ(workImage().pixel(10, 20), qRgb(0, 0, 0));
    // Command4 is hidden on the form, yet its press is what copies the foreground into WorkImage.
    e.Command4->press();
    EXPECT_EQ(workImage().pixel(10, 20), qRgb(255, 0, 0));

    // A foreground smaller than WorkImage: what lies beyond it becomes black.
    e.Picture1->canvas().setLoadedPicture(filled(970, 670, White));
    e.Command4->press();
    ASSERT_TRUE(allOf(workImage(), White));
    // The size given is the outer one: 104 x 54 leaves a drawing area of 100 x 50 inside the
    // border, which the box from (0, 0) to (99, 49) fills completely.
    SetEditorPictureSize(e.Picture1->canvas(), 104, 54);
    e.Picture1->Box(0, 0, 99, 49, Red, true);
    e.Command4->press();
    const QImage w = workImage();
    EXPECT_EQ(w.size(), QSize(970, 670));
    // The last pixel of the foreground, then its neighbours to the right and below, and last the
    // far corner of WorkImage.
    EXPECT_EQ(w.pixel(99, 49), qRgb(255, 0, 0));
    EXPECT_EQ(w.pixel(100, 49), qRgb(0, 0, 0));
    EXPECT_EQ(w.pixel(99, 50), qRgb(0, 0, 0));
    EXPECT_EQ(w.pixel(969, 669), qRgb(0, 0, 0));
}

TEST_F(Editor, AnEmptyWorkImageIsNothingToDo) {
    ImageEditorWindow& e = editor();
    // Leaves WorkImage without a bitmap, so both the copy into it and the painting out of it have
    // to stop early instead of making a new one.
    e.WorkImage.ClearUp();
    e.Picture1->setPixel(1, 1, Red);
    e.Command4->press();
    e.Render();
    EXPECT_TRUE(e.WorkImage.empty());
    EXPECT_EQ(e.Picture5->pixel(1, 1), Black);
    EXPECT_FALSE(e.Picture5->isHidden());
}

TEST_F(Editor, RenderPaintsWorkImageIntoTheBackgroundAndLeavesTheRestAndTheSwitch) {
    ImageEditorWindow& e = editor();
    e.WorkImage.Create(100, 50);
    e.WorkImage.LoadPictureBlt(filled(100, 50, Red));
    // A mark outside the 100 x 50 area that Render paints; clearing the whole background first
    // would lose it.
    e.Picture5->setPixel(150, 10, Blue);
    e.Render();
    EXPECT_TRUE(e.Picture1->isHidden());
    EXPECT_FALSE(e.Picture5->isHidden());
    EXPECT_EQ(e.Picture5->pixel(99, 49), Red);
    EXPECT_EQ(e.Picture5->pixel(100, 49), Black);
    EXPECT_EQ(e.Picture5->pixel(150, 10), Blue) << "the rest keeps what it held";
    EXPECT_EQ(e.Picture1->pixel(0, 0), Black);
    // Render swaps the pictures directly and leaves the switch alone, so the switch and its label
    // can name a picture that is not the one on view.
    EXPECT_EQ(e.HScroll35->Value(), 1);
    EXPECT_EQ(e.Label32->Caption(), "Foreground");

    // A second Render shows its result as well.
    e.WorkImage.LoadPictureBlt(filled(100, 50, Blue));
    e.Render();
    EXPECT_EQ(e.Picture5->pixel(0, 0), Blue);
}

TEST_F(Editor, Render2ShowsTheForegroundWhileTheLabelStillNamesTheBackground) {
    ImageEditorWindow& e = editor();
    // Hides the foreground first, so Render2 has to bring it back by itself.
    e.HScroll35->setValue(2);
    ASSERT_TRUE(e.Picture1->isHidden());
    ASSERT_EQ(e.Label32->Caption(), "Background");
    e.WorkImage.LoadPictureBlt(filled(970, 670, Red));
    e.Render2();
    EXPECT_FALSE(e.Picture1->isHidden());
    EXPECT_TRUE(e.Picture5->isHidden());
    EXPECT_EQ(e.Picture1->pixel(969, 669), Red);
    EXPECT_EQ(e.Picture5->pixel(0, 0), Black);
    EXPECT_EQ(e.HScroll35->Value(), 2);
    EXPECT_EQ(e.Label32->Caption(), "Background");
}

TEST_F(Editor, TheViewSwitchShowsOnePictureAndNamesIt) {
    ImageEditorWindow& e = editor();
    // The switch starts at 1, so it goes to 2 first; setting 1 at once would change nothing. Going
    // back to 1 hides the background, which is not hidden right after loading.
    e.HScroll35->setValue(2);
    EXPECT_TRUE(e.Picture1->isHidden());
    EXPECT_FALSE(e.Picture5->isHidden());
    e.HScroll35->setValue(1);
    EXPECT_FALSE(e.Picture1->isHidden());
    EXPECT_TRUE(e.Picture5->isHidden());
    EXPECT_EQ(e.Label32->Caption(), "Foreground");
}

TEST_F(Editor, ThePansMoveBothPictures) {
    ImageEditorWindow& e = editor();
    e.HScroll22->setValue(-300);
    e.VScroll1->setValue(40);
    for (PictureBox* p : {e.Picture1, e.Picture5}) {
        EXPECT_EQ(p->pos(), QPoint(-300, 40));
        // The widget's position and the place the canvas keeps have to agree after a pan.
        EXPECT_EQ(p->canvas().place(), QPoint(-300, 40));
    }
}

TEST_F(Editor, PixelsAndDotsFollowTheDrawingArea) {
    ImageEditorWindow& e = editor();
    e.Picture1->setPixel(969, 3, Red);
    EXPECT_EQ(e.Picture1->Point(969, 3), Red) << "the last column";
    // The area is 970 wide, so its columns run from 0 to 969. Reading outside gives -1, and the
    // write to column 970 below is dropped without an error.
    EXPECT_EQ(e.Picture1->Point(970, 3), -1) << "one beyond";
    e.Picture1->setPixel(970, 3, Blue);
    EXPECT_EQ(e.Picture1->pixel(970, 3), -1);

    // Halves go to the even pixel on the editor's pictures, up on the other picture boxes.
    e.Picture1->PSet(2.5, 7, Red);
    EXPECT_EQ(e.Picture1->pixel(2, 7), Red);
    EXPECT_EQ(e.Picture1->pixel(3, 7), Black);
    PictureBox box;
    box.resize(20, 20);
    box.PSet(2.5, 7, Red);
    EXPECT_EQ(box.pixel(3, 7), Red);
    EXPECT_NE(box.pixel(2, 7), Red);
}

TEST_F(Editor, MouseEventsCountFromTheDrawingAreaInsideTheBorder) {
    ImageEditorWindow& e = editor();
    e.showForm();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&e));
    // At this size the border is 2 pixels on each side, (516 - 512) / 2, so the click at (12, 7)
    // of the widget must arrive as (10, 5).
    e.Option3->setValue(true);
    double seenX = -1, seenY = -1;
    e.Picture1->onMouseDown = [&](int, int, double x, double y) {
        seenX = x;
        seenY = y;
    };
    QTest::mouseClick(e.Picture1, Qt::LeftButton, {}, QPoint(12, 7));
    EXPECT_EQ(seenX, 10);
    EXPECT_EQ(seenY, 5);
}

TEST_F(Editor, GeneratorRestartsRepeatTheirDraws) {
    RandomSource& r = editor().randomSource();
    EXPECT_EQ(&r.generator(), &program().rng);
    r.restartWith(12);
    const double a = r.next(), b = r.next();
    // Moves the generator to another state between the two restarts, so the equal draws below come
    // from the restart value alone.
    r.reseedFromClock();
    r.next();
    r.restartWith(12);
    EXPECT_EQ(r.next(), a);
    EXPECT_EQ(r.next(), b);

    ScriptedRandomSource scripted;
    scripted.draws = {0.25};
    editor().setRandomSource(&scripted);
    EXPECT_EQ(editor().randomSource().next(), 0.25);
    // A null pointer brings back the editor's own source, which draws from the program's
    // generator. It is also needed because the scripted source ends with this test.
    editor().setRandomSource(nullptr);
    EXPECT_EQ(&editor().randomSource().generator(), &program().rng);
}

TEST_F(Editor, TheProgressSetterHoldsValuesInsideTheRange) {
    ImageEditorWindow& e = editor();
    // The bar's maximum is 1000 on a fresh editor, so 4098 stops there and -5 stops at 0.
    e.ShowProgress(4098);
    EXPECT_EQ(e.ProgressBar1->Value(), 1000);
    e.ShowProgress(-5);
    EXPECT_EQ(e.ProgressBar1->Value(), 0);
    e.ShowProgress(400);
    EXPECT_EQ(e.ProgressBar1->Value(), 400);
}

TEST_F(Editor, HiddenMenuEntriesAreInvisibleAndDisabledAndUnbuiltOnesDoNothing) {
    ImageEditorWindow& e = editor();
    for (const char* name : {"savit", "errordiffuseit", "addcolorit", "solidit", "magentafast", "yel",
                             "cyanfast", "ci", "posterit2", "transfer2to3", "transfer3to2", "transferoneto3",
                             "helpmenow", "colorit", "blk"}) {
        QAction* a = e.menuEntry(name);
        ASSERT_NE(a, nullptr) << name;
        EXPECT_FALSE(a->isVisible()) << name;
        EXPECT_FALSE(a->isEnabled()) << name;
    }
    // Captions are compared to the letter, including leading blanks, the bar at the end and the
    // spelling.
    const std::vector<std::pair<const char*, const char*>> captions = {
        {"filetiallAction", "Files |"},
        {"effectitAction", " Effects  |"},
        {"filteritAction", "  Filters (Foreground only)  |"},
        {"transferitAction", "Copy Options |"},
        {"editAction", "  Clipboard Options |"},
        {"imagesize", "Gradiant maker  |"},
        {"set1", " Set Basecolor-Foreground  |"},
        {"set2", " Set Basecolor-Background  |"},
        {"baker", "Go to Vextorin  |"},
        {"plasmathreeme", "PlasmaCreator"},
        {"sharpenmoreit", "sharpen"},
        {"sharptenit", "sharpenmore"}};
    for (const auto& [name, caption] : captions) {
        QAction* a = e.menuEntry(name);
        ASSERT_NE(a, nullptr) << name;
        EXPECT_EQ(a->text().toStdString(), caption);
        EXPECT_TRUE(a->isVisible()) << name;
    }
    // thresholdit writes its result into the background, so the foreground has to come out
    // unchanged.
    const QImage before = e.Picture1->image();
    menu("thresholdit");
    EXPECT_EQ(e.Picture1->image(), before);
}

TEST_F(Editor, GoToVextorinHidesTheWindowAndKeepsItsState) {
    ImageEditorWindow& e = editor();
    e.showForm();
    e.Option3->setValue(true);
    e.Picture1->setPixel(2, 2, Red);
    menu("baker");
    EXPECT_FALSE(e.isShown());
    // The same address means that the window was hidden and not unloaded; a new load would also
    // have lost the drawing and the size of 512.
    EXPECT_EQ(&editor(), &e);
    EXPECT_EQ(e.Picture1->pixel(2, 2), Red);
    EXPECT_EQ(e.HScroll33->Value(), 512);
}

TEST_F(Editor, ClosingDiscardsEverythingAndTheNextReferenceLoadsAnew) {
    editor().Option3->setValue(true);
    editor().Picture1->setPixel(2, 2, Red);
    // Also delivers the deferred deletions, so the old window is gone before the next reference
    // loads a new one.
    closeEditor();
    ImageEditorWindow& e = editor();
    EXPECT_EQ(e.HScroll33->Value(), 970);
    EXPECT_EQ(e.Picture1->pixel(2, 2), Black);
    EXPECT_EQ(e.WorkImage.Width(), 970);
}

TEST_F(Editor, GotoPixwrightShowsTheWindowMaximizedAndAFullPanHidesThePictures) {
    QMenuBar bar;
    buildMainMenu(&bar);
    QAction* go = bar.findChild<QAction*>("textureit");
    ASSERT_NE(go, nullptr);
    go->trigger();
    ImageEditorWindow& e = editor();
    // Visible regions are empty until the window is on the screen, so the check below would fail
    // without this wait.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&e));
    EXPECT_TRUE(e.isShown());
    EXPECT_TRUE(e.isMaximized());
    ASSERT_FALSE(e.Picture1->visibleRegion().isEmpty());

    e.HScroll22->setValue(4096);
    // Lets Qt carry out the pending layout and paint events before the visible regions are read.
    QCoreApplication::processEvents();
    EXPECT_TRUE(e.Picture1->visibleRegion().isEmpty());
    EXPECT_TRUE(e.Picture5->visibleRegion().isEmpty());
    // geometry() is given in the coordinates of the parent, here Picture9, so no overlap with its
    // rectangle means that the picture lies wholly outside the view.
    EXPECT_FALSE(e.Picture1->geometry().intersects(e.Picture9->rect()));

    e.HScroll22->setValue(0);
    QCoreApplication::processEvents();
    EXPECT_EQ(e.Picture1->pos(), QPoint(0, 0));
    EXPECT_FALSE(e.Picture1->visibleRegion().isEmpty());
}

}  // namespace
