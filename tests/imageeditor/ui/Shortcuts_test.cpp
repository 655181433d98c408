// The editor's procedures that repeat its filter, picture and clipboard entries without a menu:
// the picture getters, the colorize through the colour sliders' hue, the filter shortcuts and the
// background paste.
#include <gtest/gtest.h>

#include <QImage>

#include "core/ProgramFolder.h"
#include "imageeditor/ui/EditorFilesWindow.h"
#include "imageeditor/ui/EditorFixture.h"
#include "imageeditor/ui/ScriptedFilterDialogs.h"
#include "support/FileHelpers.h"

using namespace vx;
using namespace vxtest;

namespace {

// Colour numbers carry red in the low byte and blue in the third, the reverse of qRgb's order; a
// pure blue pixel therefore reads back as 0xFF0000 further down.
constexpr int Red = 0x0000FF;

// Lends the editor a scripted dialog object for the length of one test, so that commands which
// would open a filter dialog get a queued outcome instead. The object also counts how often it was
// asked.
struct EditorShortcuts : EditorFixture {
    ScriptedFilterDialogs dialogs;

    void SetUp() override {
        EditorFixture::SetUp();
        // The editor holds a plain pointer to a member of this fixture, so the pointer has to be
        // taken back before the fixture goes.
        editor().setFilterDialogs(&dialogs);
    }
    void TearDown() override {
        // Detached first, before the base class tears down and `dialogs` is destroyed. The files
        // window is unloaded too, because tests type a path into it.
        editor().setFilterDialogs(nullptr);
        unloadForm<EditorFilesWindow>();
        EditorFixture::TearDown();
    }
    // WorkImage after a command run on the pattern.
    template <class Command>
    static QImage after(Command command) {
        // Each run starts again from the same pattern, so two results can be compared and no
        // command works on the output of the one before.
        setWorkImage(pattern(12, 9));
        command();
        return workImage();
    }
};

TEST_F(EditorShortcuts, ThePictureGettersLoadTheBitmapFileIntoWorkImage) {
    ImageEditorWindow& e = editor();
    const QString path = ProgramPath("small.bmp");
    ASSERT_TRUE(PictureBox::SaveBitmap(filled(30, 20, Red), path));
    form<EditorFilesWindow>().Text10->setText(path.toStdString());
    e.picturegetter();
    EXPECT_EQ(e.WorkImage.Width(), 30);
    EXPECT_EQ(e.WorkImageDest.Height(), 20);
    // (29, 19) is the last pixel of the 30 x 20 picture and (30, 19) the first one to its right,
    // so the pair pins down the edge of what was painted.
    EXPECT_EQ(e.Picture5->pixel(29, 19), Red);
    EXPECT_EQ(e.Picture5->pixel(30, 19), 0) << "the rest of the background as it was";
    EXPECT_FALSE(e.Picture5->isHidden());
    EXPECT_TRUE(e.Picture1->isHidden());

    // A 5 x 5 WorkImage replaces the loaded one, so a width of 30 afterwards can only come from
    // reading the file again.
    e.WorkImage.Create(5, 5);
    e.picturegetter2();
    EXPECT_EQ(e.WorkImage.Width(), 30);
    EXPECT_EQ(e.Picture1->pixel(0, 0), Red);
    EXPECT_FALSE(e.Picture1->isHidden());
    EXPECT_TRUE(fake.messages.shown.empty());
}

TEST_F(EditorShortcuts, AMissingOrOversizedBitmapFileShowsTheReadMessageAndChangesNothing) {
    ImageEditorWindow& e = editor();
    // A header declaring a picture beyond the limits, refused before anything is decoded.
    auto le = [](qint64 v, int n) {
        QByteArray b;
        for (int i = 0; i < n; ++i) b += char((v >> (8 * i)) & 0xFF);
        return b;
    };
    // File header, then a 40-byte info header for 8193 x 1 pixels of 24 bits; the 24 zero bytes
    // fill its remaining fields. Such a row would need 24580 bytes and only 48 follow, so the
    // width has to be judged from the header.
    writeRaw(ProgramPath("wide.bmp"), "BM" + le(54 + 48, 4) + le(0, 4) + le(54, 4) + le(40, 4) + le(8193, 4) +
                                          le(1, 4) + le(1, 2) + le(24, 2) + QByteArray(24, '\0') +
                                          QByteArray(48, '\x7F'));
    for (const char* name : {"missing.bmp", "wide.bmp"}) {
        SCOPED_TRACE(name);
        const std::string path = ProgramPath(name).toStdString();
        form<EditorFilesWindow>().Text10->setText(path);
        // Cleared for each name, so the count of two below means one message from each getter.
        fake.messages.shown.clear();
        const QImage work = workImage();
        const QImage background = e.Picture5->image();
        e.picturegetter();
        e.picturegetter2();
        ASSERT_EQ(fake.messages.shown.size(), 2u);
        // rfind with position 0 matches only at the start, so this is a prefix test; the reason
        // after the colon is left open.
        EXPECT_EQ(fake.messages.shown[0].text.rfind("Could not read " + path + ": ", 0), 0u)
            << fake.messages.shown[0].text;
        EXPECT_EQ(workImage(), work);
        EXPECT_EQ(e.Picture5->image(), background);
        EXPECT_FALSE(e.Picture1->isHidden());
    }
}

TEST_F(EditorShortcuts, HlsColouriseGivesWorkImageTheSlidersHueAsItStands) {
    ImageEditorWindow& e = editor();
    // Sets the three colour sliders, runs the command on a blue, a green and a gray pixel, and
    // returns WorkImage.
    const auto colourised = [&](int r, int g, int b) {
        e.HScroll2->setValue(r);
        e.HScroll3->setValue(g);
        e.HScroll4->setValue(b);
        QImage img(3, 1, QImage::Format_RGB32);
        img.setPixel(0, 0, qRgb(0, 0, 255));
        img.setPixel(1, 0, qRgb(60, 200, 60));
        img.setPixel(2, 0, qRgb(90, 90, 90));
        setWorkImage(img);
        // Were WorkImage reloaded from the foreground, the result would be a 970 x 670 green
        // picture instead of three pixels.
        e.Picture1->setImage(filled(970, 670, 0x00FF00));  // not reloaded from the foreground
        e.HlsColourise();
        return workImage();
    };
    // Equal sliders make a gray, which has no hue of its own; the command then works with hue 0,
    // red.
    const QImage gray = colourised(150, 150, 150);
    EXPECT_EQ(gray.pixel(0, 0), qRgb(255, 0, 0)) << "pure blue turns pure red";
    EXPECT_EQ(gray.pixel(2, 0), qRgb(90, 90, 90)) << "grays stay";
    // Full red and the dull (200, 150, 150) differ in saturation and lightness but share hue 0.
    // Equal results show that the sliders give nothing but their hue.
    EXPECT_EQ(colourised(255, 0, 0), gray);
    EXPECT_EQ(colourised(200, 150, 150), gray);
    const QImage blue = colourised(0, 0, 255);
    EXPECT_EQ(blue.pixel(0, 0), qRgb(0, 0, 255));
    // The green pixel is checked by relation, not by exact bytes, so rounding in the colour
    // conversion does not matter.
    EXPECT_EQ(qRed(blue.pixel(1, 0)), qGreen(blue.pixel(1, 0)));
    EXPECT_GT(qBlue(blue.pixel(1, 0)), qRed(blue.pixel(1, 0)));
    EXPECT_FALSE(e.Picture5->isHidden());
    EXPECT_EQ(e.Picture5->pixel(0, 0), 0xFF0000);
}

TEST_F(EditorShortcuts, FilterShortcutsDoWhatTheirEntriesDo) {
    ImageEditorWindow& e = editor();
    const struct {
        void (ImageEditorWindow::*shortcut)();
        const char* entry;
    } cases[] = {{&ImageEditorWindow::MaximumFilterShortcut, "maxi"},
                 {&ImageEditorWindow::EmbossFilterShortcut, "emobossit"},
                 {&ImageEditorWindow::GrayScaleShortcut, "greyit"},
                 {&ImageEditorWindow::SharpenImage, "sharpenmoreit"},
                 {&ImageEditorWindow::SoftenImage, "Softenit"},
                 {&ImageEditorWindow::SoftenMoreImage, "SoftenMoreit"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        const QImage byEntry = after([&] { menu(c.entry); });
        const QImage byShortcut = after([&] { (e.*c.shortcut)(); });
        EXPECT_EQ(byShortcut, byEntry);
        // Without this, a shortcut and an entry that both did nothing would pass as equal.
        EXPECT_NE(byShortcut, pattern(12, 9));
    }
    // This shortcut is held against the procedure itself, not a menu entry. Both calls start from
    // a fresh pattern, so the order in which they are evaluated is of no account.
    EXPECT_EQ(after([&] { e.GrayScale2Shortcut(); }), after([&] { e.GrayScale2(); }));
}

TEST_F(EditorShortcuts, TheCustomFilterShortcutAsksAndTheKernelShortcutAppliesTheKernelHeld) {
    ImageEditorWindow& e = editor();
    // Cancel: the image and the filter object stay.
    e.ImageFilter->setFilterType(FilterBlur);
    CustomFilterOutcome cancelled;
    cancelled.Cancelled = true;
    dialogs.custom.push_back(cancelled);
    EXPECT_EQ(after([&] { e.CustomFilterShortcut(); }), pattern(12, 9));
    EXPECT_EQ(dialogs.asked, 1);
    EXPECT_EQ(e.ImageFilter->FilterArraySize(), 3);

    // OK: the dialog's kernel is loaded and applied; the kernel shortcut applies it again.
    CustomFilterOutcome ok;
    ok.Cancelled = false;
    ok.Accepted = true;
    ok.ImageProcess = std::make_shared<cImageProcessDIB>(program().rng);
    ok.ImageProcess->setFilterArraySize(3);
    ok.ImageProcess->setFilterWeight(1);
    // The single cell is 1 and the weight is 1, so the neighbour's bytes come through unchanged:
    // (4, 4) receives what the pattern has at (5, 4).
    ok.ImageProcess->setFilterValue(1, 0, 1);  // each pixel takes its right neighbour
    dialogs.custom.push_back(ok);
    const QImage filtered = after([&] { e.CustomFilterShortcut(); });
    EXPECT_NE(filtered, pattern(12, 9));
    EXPECT_EQ(filtered.pixel(4, 4), pattern(12, 9).pixel(5, 4));
    // The pattern is set anew, so an equal result means the kernel stayed in the editor and was
    // applied once more. `asked` remains 2 because this shortcut opens no dialog.
    EXPECT_EQ(after([&] { e.CustomKernelShortcut(); }), filtered);
    EXPECT_EQ(dialogs.asked, 2);
}

TEST_F(EditorShortcuts, TheGrayNoiseRepeatAsksItsDialog) {
    ImageEditorWindow& e = editor();
    EXPECT_EQ(after([&] { e.AddGrayNoise(); }), pattern(12, 9)) << "a closed dialog changes nothing";
    EXPECT_EQ(dialogs.asked, 1);
}

TEST_F(EditorShortcuts, ThePasteAndCopyOfTheBackgroundGoThroughTheClipboardsLimits) {
    ImageEditorWindow& e = editor();
    const QImage before = e.Picture5->image();
    fake.clipboard.clear();
    e.PasteBackgroundFromClipboard();
    EXPECT_EQ(e.Picture5->image(), before);
    // One side over the limit is enough for a refusal, however few pixels the picture has.
    fake.clipboard.setImage(filled(PictureBox::MaxPictureSide + 1, 1, Red));
    e.PasteBackgroundFromClipboard();
    EXPECT_EQ(e.Picture5->image(), before);
    fake.clipboard.setImage(filled(40, 30, Red));
    e.PasteBackgroundFromClipboard();
    EXPECT_EQ(e.Picture5->pixel(39, 29), Red);
    EXPECT_EQ(e.Picture5->canvas().loadedPicture().size(), QSize(40, 30));

    // The pixel is drawn after the paste, so the image now differs from the picture that was
    // loaded; the copy has to take the image as it stands.
    e.Picture5->setPixel(1, 1, 0x00FF00);
    e.CopyBackgroundToClipboard();
    EXPECT_EQ(fake.clipboard.picture, e.Picture5->image());
}

}  // namespace
