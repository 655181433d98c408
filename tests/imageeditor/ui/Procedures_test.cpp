// The editor's procedures that no menu or control reaches, called as code calls them: the working
// image members, the fixed sizes, frames and panels shown, preset brush sizes, the small commands,
// the hidden "Open/Save Bmp" and "Help |" entries and the canyon strokes.
#include <gtest/gtest.h>

#include <QImage>
#include <cmath>
#include <functional>
#include <limits>

#include "app/ui/NotesWindow.h"
#include "core/Command.h"
#include "core/Errors.h"
#include "core/ProgramFolder.h"
#include "imageeditor/ui/EditorFilesWindow.h"
#include "imageeditor/ui/EditorFixture.h"
#include "imageeditor/ui/GradientWindow.h"
#include "imageeditor/ui/ScriptedFilterDialogs.h"
#include "view/ui/ViewOptionsWindow.h"
#include "view/ui/ViewWindow.h"
#include "view/ui/ViewWindowFixture.h"

using namespace vx;
using namespace vxtest;

namespace {

// PictureBox colours keep red in the low byte, so red is 0x0000FF here, while QImage pixels use
// qRgb with red in the high one. Mixing the two swaps red and blue, which is why picture checks
// compare with Red and working image checks with qRgb.
constexpr int Red = 0x0000FF;

// Shared base for the tests of members called directly. The working images are set and read as
// QImages, so expected results can be written out pixel by pixel.
struct EditorProcedures : EditorFixture {
    void TearDown() override {
        // These windows are unloaded by name for every test, whether or not it opened them, and
        // before the base fixture takes the rest down. One left open would be found by the next
        // test as already open.
        for (const char* name : {"Form15", "Form45", "helpme"}) windows().unload(QString::fromLatin1(name));
        UnloadViewWindows();
        EditorFixture::TearDown();
    }
    // Builds a picture one pixel high whose width is the number of colours given, so the x of a
    // pixel is its index in the list. Format_RGB32 matches what workImage() results are compared
    // with.
    static QImage pixels(std::initializer_list<QRgb> row) {
        QImage img(static_cast<int>(row.size()), 1, QImage::Format_RGB32);
        int x = 0;
        for (QRgb c : row) img.setPixel(x++, 0, c);
        return img;
    }
};

// The argument 0 is the hue red. Full blue becomes full red and the half-bright green (0, 128, 0)
// becomes (128, 0, 0), so brightness survives the turn. A gray has no hue to turn and stays (90,
// 90, 90).
TEST_F(EditorProcedures, ColouriseTurnsHuesAndLeavesGraysThenShowsTheBackground) {
    ImageEditorWindow& e = editor();
    setWorkImage(pixels({qRgb(0, 0, 255), qRgb(0, 128, 0), qRgb(90, 90, 90)}));
    e.Colourise(0);
    const QImage w = workImage();
    EXPECT_EQ(w.pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(w.pixel(1, 0), qRgb(128, 0, 0));
    EXPECT_EQ(w.pixel(2, 0), qRgb(90, 90, 90));
    EXPECT_EQ(e.Picture5->pixel(0, 0), Red);
    EXPECT_TRUE(e.Picture1->isHidden());
    EXPECT_FALSE(e.Picture5->isHidden());
}

// The means of the three pixels are 61 / 3 = 20.33, 1 / 3 = 0.33 and 2 / 3 = 0.67, which round to
// 20, 0 and 1. Truncation would give 0 for the last one, so that pixel tells the two apart.
TEST_F(EditorProcedures, GrayScale2GraysThePixelsWhoseRoundedMeanLiesInTheRange) {
    ImageEditorWindow& e = editor();
    struct Case {
        int low, high;
        QRgb first, second, third;
    };
    // With 0..256 all three pixels turn gray. With 0..0 just the pixel of mean 0 does: means 20
    // and 1 lie outside, so those pixels keep their colours. Both ends of the range belong to it.
    for (const Case& c : {Case{0, 256, qRgb(20, 20, 20), qRgb(0, 0, 0), qRgb(1, 1, 1)},
                          Case{0, 0, qRgb(10, 20, 31), qRgb(0, 0, 0), qRgb(1, 1, 0)}}) {
        SCOPED_TRACE(c.high);
        setWorkImage(pixels({qRgb(10, 20, 31), qRgb(1, 0, 0), qRgb(1, 1, 0)}));
        e.HScroll13->setValue(c.low);
        e.HScroll14->setValue(c.high);
        e.GrayScale2();
        const QImage w = workImage();
        EXPECT_EQ(w.pixel(0, 0), c.first);
        EXPECT_EQ(w.pixel(1, 0), c.second);
        EXPECT_EQ(w.pixel(2, 0), c.third);
        EXPECT_FALSE(e.Picture5->isHidden());
    }
}

// The test is on the sum of the channels halved in whole numbers: 513 / 2 gives 256, which the
// upper bound still admits, and 514 / 2 gives 257, which it does not. A pixel outside the range is
// replaced by the one at the same place in WorkImageDest.
TEST_F(EditorProcedures, NegativeImage2KeepsThePixelsInTheRangeAndTakesTheRestFromTheSecondImage) {
    ImageEditorWindow& e = editor();
    // The sums are 255 + 255 + 3 = 513 and 255 + 4 + 255 = 514, one on each side of the bound. The
    // replacement sums to 27, so it is itself inside the range.
    const QRgb kept = qRgb(255, 255, 3), bright = qRgb(255, 4, 255), dest = qRgb(9, 9, 9);
    const auto destImage = [&](int w) {
        QImage img(w, 1, QImage::Format_RGB32);
        img.fill(dest);
        return img;
    };
    // Both images are set up afresh because a run writes its result into WorkImage, and the next
    // check needs the out-of-range pixel back.
    const auto start = [&] {
        e.WorkImage.CreateFromPicture(pixels({kept, bright, qRgb(0, 0, 0)}));
        e.WorkImageDest.CreateFromPicture(destImage(3));
    };
    start();
    e.NegativeImage2();  // B + G + R = 513 is within 0..256 by half, 514 is not
    EXPECT_EQ(workImage(), pixels({kept, dest, qRgb(0, 0, 0)}));
    EXPECT_EQ(e.Picture5->pixel(1, 0), PictureCanvas::fromRgb(dest));
    EXPECT_TRUE(e.Picture1->isHidden());
    e.NegativeImage2();
    EXPECT_EQ(workImage(), pixels({kept, dest, qRgb(0, 0, 0)})) << "a second run changes nothing";

    start();
    // A low bound above the high one makes the range empty, so even the black pixel is replaced.
    // The bounds are not swapped.
    e.HScroll13->setValue(200);
    e.HScroll14->setValue(100);
    e.NegativeImage2();
    EXPECT_EQ(workImage(), destImage(3)) << "nothing in the range: a copy of the second image";

    // A smaller working image leaves both images and the pictures as they were.
    e.WorkImage.CreateFromPicture(pixels({kept, bright}));
    // A mark on the background shows whether the call repaints it. WorkImage is now 2 pixels wide
    // against 3 in WorkImageDest, and the call has to stop before it changes or shows anything.
    e.Picture5->setPixel(0, 0, Red);
    e.NegativeImage2();
    EXPECT_EQ(workImage(), pixels({kept, bright}));
    EXPECT_EQ(e.WorkImageDest.Width(), 3);
    EXPECT_EQ(e.Picture5->pixel(0, 0), Red);
}

// Resample scales WorkImage, makes WorkImageDest the same size and paints the result at the top
// left of the background, whose own size does not change.
TEST_F(EditorProcedures, ResampleReplacesTheWorkingImagesAndShowsThemTopLeft) {
    ImageEditorWindow& e = editor();
    // The foreground is filled and then loaded into WorkImage, in that order, since Resample reads
    // the working image. One colour throughout means scaling cannot alter it, so the corners of
    // the result can be compared exactly.
    e.Picture1->setImage(filled(970, 670, Red));
    e.ReloadWorkingDib();
    // This mark lies outside the 200 x 100 that the successful call paints, so it must survive.
    e.Picture5->setPixel(500, 500, 0x00FF00);
    const QImage background = e.Picture5->image();

    // The same size and a side below 1 do nothing; a size beyond the picture limit cannot be made.
    struct Case {
        int w, h, failure;
    };
    // A failure of 0 means that the call returns quietly. 40000 x 10 has fewer pixels than 970 x
    // 670 and still fails, so a long side is refused whatever the area.
    for (const Case& size : {Case{970, 670, 0}, Case{0, 100, 0}, Case{200, -1, 0},
                             Case{40000, 10, ErrOutOfMemory}, Case{10000, 10000, ErrOutOfMemory}}) {
        // Cleared for each size, so that a failure recorded for an earlier size cannot pass as
        // this one's.
        clearLastCommandFailure();
        runCommand([&] { e.Resample(size.w, size.h); });
        EXPECT_EQ(lastCommandFailure().number, size.failure) << size.w;
        EXPECT_EQ(e.WorkImage.Width(), 970) << size.w;
        EXPECT_EQ(e.WorkImage.Height(), 670) << size.w;
        EXPECT_EQ(e.Picture5->image(), background) << size.w;
    }
    e.Resample(200, 100);
    EXPECT_EQ(e.WorkImage.Width(), 200);
    EXPECT_EQ(e.WorkImage.Height(), 100);
    EXPECT_EQ(e.WorkImageDest.Width(), 200);
    EXPECT_EQ(e.WorkImageDest.Height(), 100);
    // The first and last pixels of the 200 x 100 result show that the scaled picture is painted
    // over its whole area.
    EXPECT_EQ(e.Picture5->pixel(0, 0), Red);
    EXPECT_EQ(e.Picture5->pixel(199, 99), Red);
    EXPECT_EQ(e.Picture5->pixel(500, 500), 0x00FF00) << "the rest keeps what it showed";
    EXPECT_FALSE(e.Picture5->isHidden());
}

// Each call needs two new bitmaps. If either cannot be made, both old ones, both pictures and the
// choice of visible picture must stay, so the new bitmaps have to exist before anything is
// replaced.
TEST_F(EditorProcedures, WhenANewBitmapCannotBeMadeTheWorkingImagesStayAndTheFailureIsReported) {
    ImageEditorWindow& e = editor();
    const QString path = ProgramPath("small.bmp");
    ASSERT_TRUE(PictureBox::SaveBitmap(filled(30, 20, Red), path));
    // Text10 of the files window names the picture that picturegetter and picturegetter2 load,
    // which is why their expected size is the 30 x 20 of this file.
    form<EditorFilesWindow>().Text10->setText(path.toStdString());
    struct Case {
        const char* what;
        std::function<void()> call;
        QSize made;  // the working images' size when the bitmaps can be made
    };
    const Case cases[] = {
        {"Resample", [&] { e.Resample(200, 100); }, QSize(200, 100)},
        {"picturegetter", [&] { e.picturegetter(); }, QSize(30, 20)},
        {"picturegetter2", [&] { e.picturegetter2(); }, QSize(30, 20)},
    };
    // 40 x 30 differs from the 200 x 100 and 30 x 20 that the calls would make, so a replaced
    // image shows up in its size as well as in its pixels.
    const QImage work = pattern(40, 30);
    const QImage dest = filled(40, 30, 0x00FF00);
    for (const Case& c : cases) {
        // No bitmap can be made, or only the first of the two.
        for (const int made : {0, 1}) {
            // The interesting count is 1: the first bitmap succeeds and the second fails, which
            // would leave two working images of different sizes if the first were already in use.
            SCOPED_TRACE(std::string(c.what) + ", bitmaps made: " + std::to_string(made));
            setWorkImage(work);
            e.WorkImageDest.LoadPictureBlt(dest);
            // Starting with the foreground shown lets the last two checks notice a call that
            // switched to the background before failing.
            e.Picture1->show();
            e.Picture5->hide();
            // Deep copies, taken after the setup and before the call, so later drawing on the
            // pictures cannot reach the images compared with.
            const QImage foreground = e.Picture1->image().copy();
            const QImage background = e.Picture5->image().copy();
            clearLastCommandFailure();
            // Armed only after the working images are set up, since they need bitmaps as well. The
            // count is how many more may be made before the next fails, and -1 turns the limit off
            // again.
            cDIBSection::FailAllocationsAfter(made);
            const bool ran = runCommand(c.call);
            // Turned off straight after the call and before any check. An ASSERT that returned
            // early would otherwise leave the limit on for the tests that follow.
            cDIBSection::FailAllocationsAfter(-1);
            EXPECT_FALSE(ran);
            EXPECT_EQ(lastCommandFailure().number, ErrOutOfMemory);
            EXPECT_EQ(workImage(), work);
            QImage destNow(40, 30, QImage::Format_RGB32);
            // The sizes are asserted first because the image is then painted into a 40 x 30
            // picture for the comparison, and a larger one would be cut off unnoticed.
            ASSERT_EQ(e.WorkImageDest.Width(), 40);
            ASSERT_EQ(e.WorkImageDest.Height(), 30);
            e.WorkImageDest.PaintPicture(destNow);
            EXPECT_EQ(destNow, dest);
            EXPECT_EQ(e.Picture1->image(), foreground);
            EXPECT_EQ(e.Picture5->image(), background);
            EXPECT_FALSE(e.Picture1->isHidden());
            EXPECT_TRUE(e.Picture5->isHidden());
        }
        // With memory to spare the same call replaces both.
        setWorkImage(work);
        // The same call now succeeds, which shows that the failures above came from the limit and
        // that they left the editor able to work.
        EXPECT_TRUE(runCommand(c.call)) << c.what;
        EXPECT_EQ(QSize(e.WorkImage.Width(), e.WorkImage.Height()), c.made) << c.what;
        EXPECT_EQ(QSize(e.WorkImageDest.Width(), e.WorkImageDest.Height()), c.made) << c.what;
    }
}

// The sizes count the border: 515 outside leaves 511 to draw on, two pixels less on each side.
// Only the pictures change. WorkImage, the slider that holds its width and the progress bar's
// maximum keep their values.
TEST_F(EditorProcedures, TheFixedSizesClearBothPicturesAndLeaveWorkImage) {
    ImageEditorWindow& e = editor();
    for (const int side : {515, 1204}) {
        SCOPED_TRACE(side);
        e.Picture1->setPixel(3, 3, Red);
        e.Picture5->setPixel(3, 3, Red);
        // Read anew before each call, so the comparison at the end covers that call alone.
        const int max = e.ProgressBar1->Max();
        side == 515 ? e.SetPicturesSize515() : e.SetPicturesSize1204();
        for (PictureBox* p : {e.Picture1, e.Picture5}) {
            EXPECT_EQ(p->canvas().outerSize(), QSize(side, side));
            EXPECT_EQ(p->canvas().drawingSize(), QSize(side - 4, side - 4));
            EXPECT_EQ(p->pixel(3, 3), 0) << "cleared to the black loaded picture";
        }
        EXPECT_EQ(e.WorkImage.Width(), 970);
        EXPECT_EQ(e.HScroll33->Value(), 970);
        EXPECT_EQ(e.ProgressBar1->Max(), max);
    }
}

// Text15 holds the height and Text8 the width, the reverse of the order in QSize. Both numbers are
// taken together or not at all.
TEST_F(EditorProcedures, SizePicturesFromTextsTakesTheTwoNumbersOrNothing) {
    ImageEditorWindow& e = editor();
    struct Case {
        const char* height;
        const char* width;
        QSize outer;  // empty: unchanged
    };
    // The cases build on each other: a refused one must leave the 400 x 300 of the first. 30000 x
    // 30000 is refused for its 900 million pixels, while a height of 0 is accepted. That one comes
    // last because the commands below need the empty picture it leaves.
    for (const Case& c : {Case{"300", "400", QSize(400, 300)}, Case{"-5", "400", QSize()},
                          Case{"300", "99999999", QSize()}, Case{"30000", "30000", QSize()},
                          Case{"0", "200", QSize(200, 0)}}) {
        SCOPED_TRACE(std::string(c.height) + " x " + c.width);
        const QSize before = e.Picture1->canvas().outerSize();
        e.Picture1->setPixel(2, 2, Red);
        e.Text15->setText(c.height);
        e.Text8->setText(c.width);
        e.SizePicturesFromTexts();
        // QSize() is -1 x -1 and counts as invalid, which marks a refused case. 200 x 0 is valid
        // though empty, so it takes the branch for accepted sizes.
        if (!c.outer.isValid()) {
            EXPECT_EQ(e.Picture1->canvas().outerSize(), before);
            EXPECT_EQ(e.Picture1->pixel(2, 2), Red) << "the foreground keeps its drawing";
            continue;
        }
        for (PictureBox* p : {e.Picture1, e.Picture5}) EXPECT_EQ(p->canvas().outerSize(), c.outer);
        // With a height of 0 there is no pixel at (2, 2) to read.
        if (c.outer.height() > 4) {
            EXPECT_EQ(e.Picture1->pixel(2, 2), 0) << "cleared";
        }
    }
    // The start texts ("0" and "200") give 200 x 0, which later commands survive.
    EXPECT_EQ(e.Picture1->canvas().drawingSize().height(), 0);
    // Run one after another on the empty picture, these must neither crash nor stop the rest.
    // Members called directly go through runCommand, which keeps a failure from ending the test.
    e.Command49->press();
    e.Command3->press();
    e.Command4->press();
    for (const char* entry : {"thresholdit", "whitenoise", "transfercolor", "sizeit", "plasmait"})
        menu(entry);
    runCommand([&] { e.RedSeparation(); });
    runCommand([&] { e.RandomColourMarks(); });
    runCommand([&] { e.RangeCutOutInColour(); });
    // A usable size set afterwards gives drawing areas again: 515 less the border of 4 is 511.
    e.SetPicturesSize515();
    EXPECT_EQ(e.Picture1->canvas().drawingSize(), QSize(511, 511));
}

// An effect on a picture without rows must leave both sizes alone and report no failure, yet it
// still ends by showing the picture it would have shown after real work.
TEST_F(EditorProcedures, EffectsOnPicturesOfNoPixelsChangeNothingAndDoNotFail) {
    ImageEditorWindow& e = editor();
    // The start texts ("0" and "200") give both pictures 200 x 0.
    e.SizePicturesFromTexts();
    ASSERT_EQ(e.Picture1->canvas().outerSize(), QSize(200, 0));
    ASSERT_TRUE(e.Picture1->canvas().drawingSize().isEmpty());
    using Member = void (ImageEditorWindow::*)();
    // An entry with a member pointer is called directly. One with a null pointer is run through
    // the menu by its name, so the name must then be the menu entry's own.
    struct Effect {
        const char* name;
        Member member;  // or the menu entry of that name
        bool showsBackground;
    };
    // The step copies from StepGrayCopy to StepMagentaCopy are the ones that leave the foreground
    // in view, hence their false. An effect added here needs the flag that matches the picture it
    // ends on.
    const Effect effects[] = {
        {"AdditiveBlockTransfer", &ImageEditorWindow::AdditiveBlockTransfer, true},
        {"CyanBlockTransfer", &ImageEditorWindow::CyanBlockTransfer, true},
        {"MagentaBlockTransfer", &ImageEditorWindow::MagentaBlockTransfer, true},
        {"GrayNegativeBlockTransfer", &ImageEditorWindow::GrayNegativeBlockTransfer, true},
        {"SolidColourBlockCutOut", &ImageEditorWindow::SolidColourBlockCutOut, true},
        {"YellowBlockSeparation", &ImageEditorWindow::YellowBlockSeparation, true},
        {"Colorize2", &ImageEditorWindow::Colorize2, true},
        {"BlackSeparation", &ImageEditorWindow::BlackSeparation, true},
        {"BlueSeparation", &ImageEditorWindow::BlueSeparation, true},
        {"CyanSeparation", &ImageEditorWindow::CyanSeparation, true},
        {"GreenSeparation", &ImageEditorWindow::GreenSeparation, true},
        {"MagentaSeparation", &ImageEditorWindow::MagentaSeparation, true},
        {"GraySeparation", &ImageEditorWindow::GraySeparation, true},
        {"ColourLevelSeparation", &ImageEditorWindow::ColourLevelSeparation, true},
        {"RedSeparation", &ImageEditorWindow::RedSeparation, true},
        {"InvertedGraySeparation", &ImageEditorWindow::InvertedGraySeparation, true},
        {"AdditiveColourSeparation", &ImageEditorWindow::AdditiveColourSeparation, true},
        {"AdditiveGraySeparation", &ImageEditorWindow::AdditiveGraySeparation, true},
        {"RandomGrayMarks", &ImageEditorWindow::RandomGrayMarks, true},
        {"SolidColourFill", &ImageEditorWindow::SolidColourFill, true},
        {"YellowSeparation", &ImageEditorWindow::YellowSeparation, true},
        {"RangeCutOutInColour", &ImageEditorWindow::RangeCutOutInColour, true},
        {"RandomColourMarks", &ImageEditorWindow::RandomColourMarks, true},
        {"CircleGridAdditive", &ImageEditorWindow::CircleGridAdditive, true},
        {"CircleGridRandomColour", &ImageEditorWindow::CircleGridRandomColour, true},
        {"CircleGrayBands", &ImageEditorWindow::CircleGrayBands, true},
        {"RangeCopy", &ImageEditorWindow::RangeCopy, true},
        {"RangeCopyInColour", &ImageEditorWindow::RangeCopyInColour, true},
        {"ErrorDiffusion", &ImageEditorWindow::ErrorDiffusion, true},
        {"ScaledStepCopy", &ImageEditorWindow::ScaledStepCopy, true},
        {"RangeStepCopy", &ImageEditorWindow::RangeStepCopy, true},
        {"StepGrayCopy", &ImageEditorWindow::StepGrayCopy, false},
        {"StepRedCopy", &ImageEditorWindow::StepRedCopy, false},
        {"StepGreenCopy", &ImageEditorWindow::StepGreenCopy, false},
        {"StepBlueCopy", &ImageEditorWindow::StepBlueCopy, false},
        {"StepYellowCopy", &ImageEditorWindow::StepYellowCopy, false},
        {"StepCyanCopy", &ImageEditorWindow::StepCyanCopy, false},
        {"StepMagentaCopy", &ImageEditorWindow::StepMagentaCopy, false},
        {"HalftoneTen", &ImageEditorWindow::HalftoneTen, true},
        {"HalftoneFour", &ImageEditorWindow::HalftoneFour, true},
        {"HalftoneSixteen", &ImageEditorWindow::HalftoneSixteen, true},
        {"thresholdit", nullptr, true},
        {"posterit", nullptr, true},
        {"greyten", nullptr, true},
        {"halftoneier", nullptr, true},
        {"whitenoise", nullptr, true},
        {"transfergray", nullptr, true},
        {"transfercolor", nullptr, true},
        {"transferneg", nullptr, true},
        {"transferto2ndcolr", nullptr, true},
        {"sizeithalf", nullptr, true},
        {"sizeit", nullptr, true},
    };
    // Failures are gathered as name and text and compared with an empty list at the end, so one
    // run reports all the effects that fail instead of stopping at the first.
    std::vector<std::string> failed;
    for (const Effect& effect : effects) {
        SCOPED_TRACE(effect.name);
        // Earlier effects in the table switch to the background, so the start state is set again
        // for each one. Without this a later effect could pass without showing anything itself.
        e.Picture1->show();
        e.Picture5->hide();
        clearLastCommandFailure();
        const bool ran = runCommand([&] {
            if (effect.member)
                (e.*effect.member)();
            else
                menu(effect.name);
        });
        if (!ran || lastCommandFailure().failed)
            failed.push_back(std::string(effect.name) + ": " + lastCommandFailure().text);
        EXPECT_EQ(e.Picture1->canvas().outerSize(), QSize(200, 0)) << "the foreground stays as it was";
        EXPECT_EQ(e.Picture5->canvas().outerSize(), QSize(200, 0)) << "the background stays as it was";
        EXPECT_EQ(e.Picture1->isHidden(), effect.showsBackground);
        EXPECT_EQ(e.Picture5->isHidden(), !effect.showsBackground);
    }
    EXPECT_EQ(failed, std::vector<std::string>{});
    EXPECT_TRUE(fake.messages.shown.empty());
}

// These members only show their frame. They do not hide the panel that is already there, unlike a
// choice between panels.
TEST_F(EditorProcedures, ShowingAFramePanelOrPictureHidesNothing) {
    ImageEditorWindow& e = editor();
    e.HScroll34->setValue(3);
    e.ShowBlurFilterPanel();
    EXPECT_FALSE(e.Frame6->isHidden()) << "panel 3 stays";
    EXPECT_FALSE(e.Frame15->isHidden());
    const std::pair<void (ImageEditorWindow::*)(), QWidget*> shows[] = {
        {&ImageEditorWindow::ShowDrawingChoicesFrame, e.Frame16},
        {&ImageEditorWindow::ShowPictureSwitchFrame, e.Frame13},
        {&ImageEditorWindow::ShowRandomPanel, e.Frame6},
        {&ImageEditorWindow::ShowBlurScrapePanel, e.Frame8},
        {&ImageEditorWindow::ShowPlasmaIntensityPanel, e.Frame10},
        {&ImageEditorWindow::ShowPerlinPanel, e.Frame9},
        {&ImageEditorWindow::ShowGridFramePanel, e.Frame17},
        {&ImageEditorWindow::ShowColourInfoFrame, e.Frame3},
        {&ImageEditorWindow::ShowColourLevelFrame, e.Frame4}};
    for (const auto& [show, frame] : shows) {
        // The frame is hidden first so that the check depends on the call. isHidden() asks for the
        // widget's own state and does not need its parents to be visible.
        frame->hide();
        (e.*show)();
        EXPECT_FALSE(frame->isHidden()) << frame->objectName().toStdString();
        EXPECT_FALSE(e.Frame15->isHidden());
    }
    // Unlike the frames, the two pictures exclude each other: showing one hides the other.
    // Returning to the foreground also sets the slider to 1 and the label to match.
    e.ShowBackgroundPicture();
    EXPECT_TRUE(e.Picture1->isHidden() && !e.Picture5->isHidden());
    e.ShowForegroundPicture();
    EXPECT_TRUE(!e.Picture1->isHidden() && e.Picture5->isHidden());
    EXPECT_EQ(e.HScroll35->Value(), 1);
    EXPECT_EQ(e.Label32->Caption(), "Foreground");
    // Called with an int of 0 and with a string: neither the type nor a value that counts as false
    // changes the answer.
    EXPECT_TRUE(ImageEditorWindow::AlwaysTrue(0));
    EXPECT_TRUE(ImageEditorWindow::AlwaysTrue(std::string("x")));
}

// Check8 selects the target: unchecked sets the point size in HScroll5, checked the circle size in
// HScroll1, and grayed neither. The pictures' DrawWidth follows the point size alone, so it stays
// 1 when the circle becomes 50.
TEST_F(EditorProcedures, PresetBrushSizesSetThePointOrCircleSizeAsBoxSays) {
    ImageEditorWindow& e = editor();
    struct Case {
        int box;
        int point, circle, width;
    };
    for (const Case& c : {Case{0, 50, 1, 50}, Case{1, 1, 50, 1}, Case{2, 1, 1, 1}}) {
        SCOPED_TRACE(c.box);
        // Both sliders go back to 1, so the one that should not change is known to hold 1 and not
        // the 50 of an earlier case.
        e.HScroll5->setValue(1);
        e.HScroll1->setValue(1);
        e.Check8->setValue(c.box);
        e.PresetBrushSize(50);
        EXPECT_EQ(e.HScroll5->Value(), c.point);
        EXPECT_EQ(e.HScroll1->Value(), c.circle);
        EXPECT_EQ(e.Picture1->DrawWidth(), c.width);
        EXPECT_EQ(e.Picture5->DrawWidth(), c.width);
        EXPECT_EQ(e.Label10->Caption(), std::to_string(c.circle));
    }
    // Each preset has to arrive unchanged in both sliders, so a size added to the list must fit
    // the range of the two.
    for (const int v : ImageEditorWindow::PresetBrushSizes) {
        e.Check8->setValue(0);
        e.PresetBrushSize(v);
        EXPECT_EQ(e.HScroll5->Value(), v);
        e.Check8->setValue(1);
        e.PresetBrushSize(v);
        EXPECT_EQ(e.HScroll1->Value(), v);
    }
}

// A slider value is divided by 100 and written without trailing zeros: 150 gives "1.5" and 200
// gives "2", but 1 keeps its leading zero as "0.01".
TEST_F(EditorProcedures, TheHiddenSlidersWriteTheirHundredthsIntoTheirBoxes) {
    ImageEditorWindow& e = editor();
    EXPECT_EQ(e.HScroll19->Value(), 100);
    EXPECT_EQ(e.HScroll19->Max(), 200);
    EXPECT_EQ(e.Text12->Text(), "1");
    EXPECT_EQ(e.Text14->Text(), "1");
    // The sliders start at 100, so 100 comes last. Placed first it would be no change, and the
    // boxes would show their start text rather than one written by the slider.
    for (const auto& [value, text] : {std::pair{1, "0.01"}, {150, "1.5"}, {200, "2"}, {100, "1"}}) {
        e.HScroll19->setValue(value);
        e.HScroll20->setValue(value);
        EXPECT_EQ(e.Text12->Text(), text);
        EXPECT_EQ(e.Text14->Text(), text);
    }
}

// The base colour comes from HScroll2, HScroll3 and HScroll4 as red, green and blue, so 255, 0, 0
// gives Red. The pixel checked is the last of 970 x 670, and no loaded picture remains under the
// colour.
TEST_F(EditorProcedures, SmallCommandsWorkAsTheirMenuEntriesDo) {
    ImageEditorWindow& e = editor();
    e.HScroll2->setValue(255);
    e.HScroll3->setValue(0);
    e.HScroll4->setValue(0);
    e.ClearForegroundToBaseColour();
    EXPECT_EQ(e.Picture1->pixel(969, 669), Red);
    EXPECT_TRUE(e.Picture1->canvas().loadedPicture().isNull());

    EXPECT_FALSE(isOpen<GradientWindow>());
    e.ShowGradientWindow();
    EXPECT_TRUE(isOpen<GradientWindow>() && form<GradientWindow>().isShown());
    e.CallEmptyMember();
}

TEST_F(EditorProcedures, TheHiddenEntriesOpenTheBitmapWindowAndTheNotesInFront) {
    // Registered before "helpmenow" runs, so that the window manager can make the notes window
    // when the entry asks for it.
    registerWindowMaker<NotesWindow>();
    ImageEditorWindow& e = editor();
    for (const char* name : {"savit", "helpmenow"}) {
        QAction* a = e.menuEntry(QString::fromLatin1(name));
        ASSERT_NE(a, nullptr) << name;
        EXPECT_FALSE(a->isVisible()) << name;
        EXPECT_FALSE(a->isEnabled()) << name;
        // The entry starts disabled and hidden. Enabling it lets menu() run it, while it stays out
        // of sight.
        a->setEnabled(true);
    }
    // This mark is made on the foreground alone. Finding it in the working image afterwards proves
    // that the entry loads the foreground before it opens the window.
    e.Picture1->setPixel(1, 1, Red);
    menu("savit");
    EXPECT_TRUE(isOpen<EditorFilesWindow>() && form<EditorFilesWindow>().isShown());
    EXPECT_EQ(workImage().pixel(1, 1), qRgb(255, 0, 0)) << "the reload of fix image";

    menu("helpmenow");
    // An ASSERT, because the next line dereferences what find() returns.
    ASSERT_TRUE(windows().isOpen("helpme"));
    Form& notes = *windows().find("helpme");
    EXPECT_TRUE(notes.isShown());
    EXPECT_EQ(notes.Left(), 0);
    EXPECT_EQ(notes.Top(), 10);
}

// ---- The canyon strokes

struct Canyon : EditorProcedures {
    // The pan of the view, added to each profile point: X goes across and Z down, so the point
    // (10, 20) is drawn at (110, 70).
    static constexpr int Px = 100, Py = 50;
    static constexpr int White = 0xFFFFFF;
    void SetUp() override {
        EditorProcedures::SetUp();
        ViewWindow& view = form<ViewWindow>();
        view.HScroll1->setValue(Px);
        view.VScroll1->setValue(Py);
        // The 2 here is the same profile index that ProfileAt writes and whose header gets the
        // point count. The three have to agree for the strokes to find these points.
        form<ViewOptionsWindow>().HScroll3->setValue(2);
        ProfileAt(0, 10, 20);
        // Points 0 and 1 form a level stroke 50 pixels long. A point left at (0, 0) would land on
        // the pan itself, (100, 50).
        ProfileAt(1, 60, 20);
        program().store.profileHeader(2).PointCount = 2;
        editor().Picture1->setImage(filled(970, 670, White));
    }
    // Sets point k of profile 2 in the shared store, in the profile's own coordinates before the
    // pan is added.
    static void ProfileAt(int k, double x, double z) {
        program().store.profilePoint(k, 2).X = x;
        program().store.profilePoint(k, 2).Z = z;
    }
};

// HScroll18 uses its value both as width and as gray. HScroll25 uses it as width and takes 254
// minus the value as gray, so 1 gives 253 and 254 gives 0. The result is also left in the brush
// and colour sliders.
TEST_F(Canyon, EachSliderStrokesTheProfileInItsWidthAndGray) {
    ImageEditorWindow& e = editor();
    struct Case {
        // A pointer to the slider member, so the table can name sliders without an editor at hand.
        // It is applied to the open editor for each case.
        HScrollBar* ImageEditorWindow::*slider;
        int value;
        int width, gray;
    };
    for (const Case& c :
         {Case{&ImageEditorWindow::HScroll18, 1, 1, 1}, Case{&ImageEditorWindow::HScroll18, 254, 254, 254},
          Case{&ImageEditorWindow::HScroll25, 1, 1, 253}, Case{&ImageEditorWindow::HScroll25, 254, 254, 0}}) {
        SCOPED_TRACE(std::to_string(c.value) +
                     (c.slider == &ImageEditorWindow::HScroll18 ? " white to black" : " black"));
        e.Picture1->Cls();
        (e.*c.slider)->setValue(c.value == 254 ? 253 : 254);  // a change to 254 needs another value first
        // The preparing change strokes the profile too. It is wiped here, so the pixels checked
        // below come from the value under test.
        e.Picture1->Cls();
        (e.*c.slider)->setValue(c.value);
        const int gray = PictureBox::RGB(c.gray, c.gray, c.gray);
        EXPECT_EQ(e.HScroll5->Value(), c.width);
        EXPECT_EQ(e.HScroll6->Value(), c.gray);
        for (HScrollBar* s : {e.HScroll2, e.HScroll3, e.HScroll4}) EXPECT_EQ(s->Value(), c.gray);
        for (PictureBox* p : {e.Picture1, e.Picture5}) {
            EXPECT_EQ(p->DrawWidth(), c.width);
            EXPECT_EQ(p->ForeColor(), gray);
        }
        // The profile's stroke from (110, 70) to (160, 70), then on to the pan at (100, 50).
        EXPECT_EQ(e.Picture1->pixel(135, 70), gray);
        EXPECT_EQ(e.Picture1->pixel(100, 50), gray);
        // Just outside the stroke: half the width plus 3 below its middle line. For width 254 that
        // is 70 + 127 + 3 = 200, for width 1 it is 73.
        EXPECT_EQ(e.Picture1->pixel(135, 70 + c.width / 2 + 3), White);
    }
}

TEST_F(Canyon, StrokesTheForegroundInTheSlidersGrayWhileTheBackgroundShows) {
    ImageEditorWindow& e = editor();
    e.ShowBackgroundPicture();
    // Both sliders already hold the 100 that HScroll18 is about to give them, so they will report
    // no change. The foreground's red and width 3 must be replaced all the same, which shows that
    // the stroke sets its own pen.
    e.HScroll5->setValue(100);
    e.HScroll6->setValue(100);
    e.Picture1->setForeColor(Red);
    e.Picture1->setDrawWidth(3);
    const QImage background = e.Picture5->image();
    e.HScroll18->setValue(100);
    const int gray = PictureBox::RGB(100, 100, 100);
    EXPECT_EQ(e.Picture1->pixel(135, 70), gray);
    // A width of 100 reaches 50 pixels to each side of the line at 70, so 115 is inside. With the
    // old width of 3 it would stay white.
    EXPECT_EQ(e.Picture1->pixel(135, 70 + 45), gray) << "width 100";
    EXPECT_EQ(e.Picture1->DrawWidth(), 100);
    EXPECT_EQ(e.Picture5->image(), background);
    EXPECT_TRUE(e.Picture1->isHidden());
}

// Point 2 is not a number, so the stroke towards it cannot be drawn. What was drawn before stays,
// the pass ends without failing, and the brush size is still set.
TEST_F(Canyon, ACoordinateTheDrawingCannotTakeEndsThePassThere) {
    ImageEditorWindow& e = editor();
    ProfileAt(2, 60, std::numeric_limits<double>::quiet_NaN());
    ProfileAt(3, 200, 90);
    e.HScroll18->setValue(1);
    EXPECT_EQ(e.Picture1->pixel(135, 70), PictureBox::RGB(1, 1, 1)) << "the first stroke";
    // Point 3 at (200, 90) plus the pan is (300, 140), where a pass that skipped the bad point and
    // went on would have drawn.
    EXPECT_EQ(e.Picture1->pixel(300, 140), White) << "no stroke after the one that cannot be drawn";
    EXPECT_EQ(e.HScroll5->Value(), 1);
}

}  // namespace

namespace {

// ---- The separations and cut-outs in the window

TEST_F(EditorProcedures, TheHiddenSolidAndYellowEntriesMarkTheBackground) {
    ImageEditorWindow& e = editor();
    for (const char* name : {"solidit", "yel"}) {
        SCOPED_TRACE(name);
        QAction* a = e.menuEntry(QString::fromLatin1(name));
        ASSERT_NE(a, nullptr);
        EXPECT_FALSE(a->isVisible());
        EXPECT_FALSE(a->isEnabled());
        a->setEnabled(true);
        // Filled again for each entry, since the one before has marked it. Green differs from both
        // expected marks, so an untouched pixel is recognised.
        e.Picture5->setImage(filled(970, 670, 0x00FF00));
        e.ShowForegroundPicture();
        menu(name);
        EXPECT_TRUE(e.Picture1->isHidden() && !e.Picture5->isHidden());
        // "solid (2nd)": the chosen gray at every second pixel; "yellow": the black foreground's
        // gray 0 as RGB(0, 0, 1).
        EXPECT_EQ(e.Picture5->pixel(2, 2),
                  std::string(name) == "solidit" ? 0x808080 : PictureBox::RGB(0, 0, 1));
        // Both entries work on every second pixel, so the odd (3, 3) lies between their marks.
        EXPECT_EQ(e.Picture5->pixel(3, 3), 0x00FF00);
        EXPECT_EQ(e.ProgressBar1->Value(), 974) << "the last column";
    }
}

// Unlike the plain "solid" entry, the block version covers the odd pixels too: (3, 3) and the last
// pixel (969, 669) take the colour as well as (0, 0).
TEST_F(EditorProcedures, TheHiddenPoster2EntryRunsTheSolidBlockCutOut) {
    ImageEditorWindow& e = editor();
    QAction* a = e.menuEntry("posterit2");
    ASSERT_NE(a, nullptr);
    EXPECT_FALSE(a->isVisible());
    EXPECT_FALSE(a->isEnabled());
    a->setEnabled(true);
    e.Picture5->setImage(filled(970, 670, 0x00FF00));
    menu("posterit2");
    for (const QPoint p : {QPoint(0, 0), QPoint(3, 3), QPoint(969, 669)})
        EXPECT_EQ(e.Picture5->pixel(p.x(), p.y()), 0x969696);
    EXPECT_TRUE(e.Picture1->isHidden() && !e.Picture5->isHidden());
    e.Picture5->setImage(filled(970, 670, 0x00FF00));
    // At 255 the yellow blocks carry 255 in red and green and 1 in blue, again at an odd pixel,
    // although the foreground is black.
    e.HScroll26->setValue(255);
    e.YellowBlockSeparation();
    EXPECT_EQ(e.Picture5->pixel(5, 5), PictureBox::RGB(255, 255, 1));
}

// The sampling runs past the right and bottom edges of the drawing area, where reading a pixel
// gives -1. That value stays in the readout, with black in the colour box.
TEST_F(EditorProcedures, SeparationsLeaveTheReadoutAtTheLastSample) {
    ImageEditorWindow& e = editor();
    e.RedSeparation();
    EXPECT_EQ(program().currentColour, -1) << "the last sample lies beyond the drawing area";
    EXPECT_EQ(e.Picture3->BackColor(), 0);
    EXPECT_EQ(e.Label12->Caption(), "-1");
    EXPECT_EQ(e.Label13->Caption(), "-1");
    EXPECT_EQ(e.Label16->Caption(), "169");
    EXPECT_EQ(e.Picture5->pixel(0, 0), PictureBox::RGB(0, 1, 1));
    // The second effect changes the current colour but not this label, so the 169 checked below is
    // still the one from the red separation.
    e.AdditiveGraySeparation();
    EXPECT_EQ(program().currentColour, 1);
    EXPECT_EQ(e.Label16->Caption(), "169") << "not written by the additive gray";
}

// Eight levels make a step of 256 / 8 = 32, and a gray is lowered to the multiple below it: 100 /
// 32 gives level 3, so 96, and 255 / 32 gives level 7, so 224.
TEST_F(EditorProcedures, TheColorationLevelsChosenInTheWindowReachTheSeparations) {
    ImageEditorWindow& e = editor();
    e.Picture1->setPixel(0, 0, PictureBox::RGB(100, 110, 90));  // gray 100
    // At x = 2 rather than 1, because the separation samples every second pixel.
    e.Picture1->setPixel(2, 0, PictureBox::RGB(255, 255, 255));
    e.Option16->setValue(true);  // "8": a step of 32
    e.RedSeparation();
    EXPECT_EQ(e.Picture5->pixel(0, 0), PictureBox::RGB(96, 1, 1)) << "level 3 of 8";
    EXPECT_EQ(e.Picture5->pixel(2, 0), PictureBox::RGB(224, 1, 1)) << "level 7 of 8";
    // Yellow weighs green twice and red once and ignores blue. It writes its level to both red and
    // green, over the red mark left at the same pixel.
    e.YellowSeparation();
    EXPECT_EQ(e.Picture5->pixel(0, 0), PictureBox::RGB(96, 96, 1)) << "(2 x 110 + 100) / 3 = 106: level 3";
}

TEST_F(EditorProcedures, TheRangeCutOutMarksOddGridPointsInTheChosenColourAndNeverABox) {
    ImageEditorWindow& e = editor();
    e.Picture5->setImage(filled(970, 670, 0x00FF00));
    // The grid starts at (1, 1) and goes in steps of 2, so (969, 669) is marked and (2, 2) is not.
    e.RangeCutOutInColour();
    EXPECT_EQ(e.Picture5->pixel(1, 1), 0x969696);
    EXPECT_EQ(e.Picture5->pixel(969, 669), 0x969696);
    EXPECT_EQ(e.Picture5->pixel(2, 2), 0x00FF00);
    EXPECT_EQ(e.ProgressBar1->Value(), 972) << "the last column 973, less one";

    e.Picture5->setImage(filled(970, 670, 0x00FF00));
    // With Option32 chosen neither effect marks anything: the odd point of the range cut-out and
    // the even one at the origin both stay green.
    e.Option32->setValue(true);
    e.RangeCutOutInColour();
    e.RandomColourMarks();
    EXPECT_EQ(e.Picture5->pixel(1, 1), 0x00FF00);
    EXPECT_EQ(e.Picture5->pixel(0, 0), 0x00FF00);
}

}  // namespace
