// The image editor's pictures out and in: the "Files |" menu through EditorFilesWindow's buttons and its one
// file dialog, the clipboard entries and "Set to Wallpaper".
#include <gtest/gtest.h>

#include <QFile>
#include <string>

#include "controls/PictureBox.h"
#include "imageeditor/ui/EditorFilesWindow.h"
#include "imageeditor/ui/EditorFixture.h"
#include "support/ClipboardOffers.h"
#include "support/FileHelpers.h"
#include "view/ui/ViewWindow.h"

using namespace vx;
using namespace vxtest;

namespace {

constexpr int Gray = 0x808080;
constexpr int Red = 0x0000FF;
constexpr int Green = 0x00FF00;

// The dialogs, messages, clipboard and wallpaper are fakes that record what the editor asks of
// them, while the picture files are really written and read below the program folder. A test
// queues an answer, chooses a menu entry and then looks at the pictures, the files and the
// messages.
struct Pictures : EditorFixture {
    void TearDown() override {
        // The files window keeps the last path and the view window its picture, so both are
        // unloaded before the next test.
        unloadForm<EditorFilesWindow>();
        unloadForm<ViewWindow>();
        EditorFixture::TearDown();
    }
    // An empty name gives the images folder itself, which one test below uses as a bad file name.
    static std::string images(const std::string& name) {
        return ProgramPath("images/" + QString::fromStdString(name)).toStdString();
    }
    // A BMP file of one colour in the images folder; its full path.
    static std::string writeBmp(const std::string& name, int w, int h, int colour) {
        const std::string path = images(name);
        // The save is checked here, so a failed preparation is not mistaken for a failed open.
        EXPECT_TRUE(filled(w, h, colour).save(QString::fromStdString(path), "BMP"));
        return path;
    }
    void open(const char* entry, const std::string& answer) {
        // The answer must be queued before the entry is chosen, because the dialog asks for it
        // during the menu call. An entry chosen without a queued answer counts as cancelled.
        fake.files.answers.push_back(answer);
        menu(entry);
    }
    static QImage fileImage(const std::string& path) {
        // QImage compares formats as well as pixels, so a file is brought to RGB32 before it is
        // held against an editor picture. A file that cannot be read gives a null image.
        return QImage(QString::fromStdString(path)).convertToFormat(QImage::Format_RGB32);
    }
    std::string lastMessage() const {
        return fake.messages.shown.empty() ? "" : fake.messages.shown.back().text;
    }
};

TEST_F(Pictures, EachFileEntryPreparesTheSharedDialog) {
    const struct {
        const char* entry;
        const char* title;
        const char* filter;
        std::string name;
        bool save;
    } cases[] = {
        {"openme1st", "Open", "All Files (*.bmp;*.ico;*gif;*.jpg)|*.bmp;*.ico;*gif;*.jpg", "", false},
        {"saveme1st", "Save Bmp", "All Files (*.bmp*)|*.bmp*", "*.bmp", true},
        {"openme2nd", "Open", "All Files (*.bmp;*.ico;*gif;*.jpg)|*.bmp;*.ico;*gif;*.jpg", "", false},
        {"saveme2nd", "Save bmp", "All Files (*.bmp*)|*.bmp*", "*.bmp", true},
    };
    ImageEditorWindow& e = editor();
    // A deep copy, so that it stays as it was even if the editor draws into its picture.
    const QImage foreground = e.Picture1->image().copy();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        menu(c.entry);  // cancelled
        ASSERT_FALSE(fake.files.requests.empty());
        // The reference points into the list of requests and is used before the next menu call can
        // add another one.
        const FileDialogRequest& r = fake.files.requests.back();
        EXPECT_EQ(r.title, c.title);
        EXPECT_EQ(r.filter, c.filter);
        EXPECT_EQ(r.startFolder, ProgramPath("images").toStdString());
        EXPECT_EQ(r.defaultName, c.name) << "an open presets no name: the dialog offers none";
        EXPECT_EQ(r.save, c.save);
    }
    EXPECT_TRUE(fake.messages.shown.empty());
    EXPECT_EQ(e.Picture1->image(), foreground);
    // Four cancelled dialogs leave the path at its starting value, and the files window does its
    // work without being shown.
    EXPECT_EQ(form<EditorFilesWindow>().BitmapFilePath(), ProgramPath("sample1.bmp").toStdString());
    EXPECT_TRUE(form<EditorFilesWindow>().isHidden());
}

TEST_F(Pictures, SavesAppendBmpOnlyWhenTheNameLacksItAndTheNextOpenOffersNoName) {
    // The ending is looked for at the end of the name and without regard to case: "upper.BMP"
    // stays as it is, while "pic.bmp.txt" gets a second ending.
    const struct {
        const char* entry;
        std::string chosen;
        std::string written;  // "" when nothing is written
    } cases[] = {
        {"saveme1st", "pic", "pic.bmp"},
        {"saveme2nd", "back", "back.bmp"},
        {"saveme1st", "named.bmp", "named.bmp"},
        {"saveme1st", "upper.BMP", "upper.BMP"},
        {"saveme1st", "pic.bmp.txt", "pic.bmp.txt.bmp"},
    };
    ImageEditorWindow& e = editor();
    // The pictures get different colours, so that a save taken from the wrong one would be seen in
    // the file.
    e.Picture1->image().fill(qRgb(10, 20, 30));
    e.Picture5->image().fill(qRgb(40, 50, 60));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chosen);
        open(c.entry, images(c.chosen));
        EXPECT_TRUE(QFile::exists(QString::fromStdString(images(c.written))));
        const bool back = std::string(c.entry) == "saveme2nd";
        EXPECT_EQ(fileImage(images(c.written)), (back ? e.Picture5 : e.Picture1)->image());
        // The path keeps the name as it was chosen: after "pic" it has no ending, although the
        // file written is pic.bmp.
        EXPECT_EQ(form<EditorFilesWindow>().BitmapFilePath(), images(c.chosen));
        menu("openme1st");  // cancelled: the dialog offers no name, not the one just saved
        EXPECT_EQ(fake.files.requests.back().defaultName, "");
        EXPECT_EQ(fake.files.requests.back().startFolder, ProgramPath("images").toStdString());
    }
    EXPECT_FALSE(QFile::exists(QString::fromStdString(images("named.bmp.bmp"))));
    EXPECT_FALSE(QFile::exists(QString::fromStdString(images("upper.BMP.bmp"))));
    EXPECT_TRUE(fake.messages.shown.empty());

    // A folder is no file name.
    open("saveme1st", images("") + "/");
    EXPECT_EQ(lastMessage(), "Could not write " + images("") + "/: not a file name");
}

TEST_F(Pictures, AFailedWriteKeepsTheOldFileAndShowsTheWriteMessageOnce) {
    ImageEditorWindow& e = editor();
    // The first save succeeds and appends the ending, which gives the second save an existing
    // keep.bmp to replace.
    open("saveme1st", images("keep"));
    const QByteArray before = contentsOf(QString::fromStdString(images("keep.bmp")));
    // The picture is changed between the saves, so a write that went through would alter the bytes
    // of the file.
    e.Picture1->image().fill(qRgb(200, 0, 0));
    PictureBox::failNextSaveForTesting();
    open("saveme1st", images("keep"));
    EXPECT_EQ(contentsOf(QString::fromStdString(images("keep.bmp"))), before);
    ASSERT_EQ(fake.messages.shown.size(), 1u);
    // The message names the path with the added ending, which is the file that was to be written,
    // and not the name chosen in the dialog.
    EXPECT_EQ(fake.messages.shown[0].text,
              "Could not write " + images("keep.bmp") + ": No space left on device");
}

TEST_F(Pictures, OpeningMakesTheFileTheLoadedPictureAndShowsThatPictureOnly) {
    ImageEditorWindow& e = editor();
    e.Picture1->PSet(300, 300);  // a drawing, which the open removes
    e.Picture1->image().fill(qRgb(1, 1, 1));
    const std::string small = writeBmp("small.bmp", 200, 100, Red);
    open("openme1st", small);
    const QImage& fg = e.Picture1->image();
    // The loaded picture has the size of the file, while the drawing stays at 970 x 670. Pixel
    // (199, 99) is the last one the file covers and (200, 0) the first one beside it, which takes
    // the back colour.
    EXPECT_EQ(e.Picture1->canvas().loadedPicture().size(), QSize(200, 100));
    EXPECT_EQ(PictureCanvas::fromRgb(fg.pixel(0, 0)), Red);
    EXPECT_EQ(PictureCanvas::fromRgb(fg.pixel(199, 99)), Red);
    EXPECT_EQ(PictureCanvas::fromRgb(fg.pixel(200, 0)), Gray);
    // The earlier dot at (300, 300) lies outside the file's area, so the back colour there shows
    // that the old drawing is gone.
    EXPECT_EQ(PictureCanvas::fromRgb(fg.pixel(300, 300)), Gray);
    EXPECT_EQ(fg.size(), QSize(970, 670)) << "the picture keeps its size";
    EXPECT_FALSE(e.Picture1->isHidden());
    EXPECT_TRUE(e.Picture5->isHidden());
    EXPECT_EQ(form<EditorFilesWindow>().BitmapFilePath(), small);

    open("openme2nd", small);
    EXPECT_EQ(PictureCanvas::fromRgb(e.Picture5->image().pixel(0, 0)), Red);
    // The background's back colour is white, where the foreground's is gray.
    EXPECT_EQ(PictureCanvas::fromRgb(e.Picture5->image().pixel(200, 0)), 0xFFFFFF);
    EXPECT_FALSE(e.Picture5->isHidden());
    EXPECT_TRUE(e.Picture1->isHidden());
    EXPECT_EQ(e.Label32->Caption(), "Foreground") << "the view switch stays";
    EXPECT_TRUE(fake.messages.shown.empty());
}

TEST_F(Pictures, AFilterAfterAnOpenWorksOnTheOlderCopy) {
    ImageEditorWindow& e = editor();
    open("openme1st", writeBmp("red.bmp", 970, 670, Red));
    // The negative of the black copy is white, 0xFFFFFF. The negative of the red picture just
    // opened would be 0xFFFF00, so the result tells which source was used; it goes into the
    // background and leaves the foreground red.
    menu("negatory");  // WorkImage still holds the black start-up copy
    EXPECT_EQ(PictureCanvas::fromRgb(e.Picture5->image().pixel(5, 5)), 0xFFFFFF);
    EXPECT_EQ(PictureCanvas::fromRgb(e.Picture1->image().pixel(5, 5)), Red);
}

// A BMP file header and info header declaring a 24-bit picture of w x h, and one row of pixels.
QByteArray bmpDeclaring(int w, int h) {
    // Writes the n lowest bytes of a number, the lowest first, as BMP headers need them: 8193 is
    // 0x2001 and becomes 01 20 00 00 in four bytes.
    auto le = [](qint64 v, int n) {
        QByteArray b;
        for (int i = 0; i < n; ++i) b += char((v >> (8 * i)) & 0xFF);
        return b;
    };
    // The pixels start at byte 54, after a file header of 14 bytes and an info header of 40. The
    // 24 zero bytes fill the rest of the info header. The pixel data is 48 bytes whatever size is
    // declared, so a wide picture needs no large file.
    return "BM" + le(54 + 3 * 16, 4) + le(0, 4) + le(54, 4) + le(40, 4) + le(w, 4) + le(h, 4) + le(1, 2) +
           le(24, 2) + QByteArray(24, '\0') + QByteArray(3 * 16, '\x7F');
}

TEST_F(Pictures, AnUnreadableOrOversizedFileShowsTheReadMessageAndChangesNothing) {
    ImageEditorWindow& e = editor();
    writeRaw(QString::fromStdString(images("junk.bmp")), "not a picture at all");
    // 8193 is one more than the longest side allowed, so the declared width alone is enough for a
    // refusal.
    writeRaw(QString::fromStdString(images("wide.bmp")), bmpDeclaring(8193, 1));
    const QImage foreground = e.Picture1->image().copy();
    for (const char* name : {"junk.bmp", "wide.bmp", "missing.bmp"}) {
        SCOPED_TRACE(name);
        // The messages are cleared in each round, so the count of 1 belongs to the current file.
        fake.messages.shown.clear();
        open("openme1st", images(name));
        ASSERT_EQ(fake.messages.shown.size(), 1u);
        const std::string& text = fake.messages.shown[0].text;
        // rfind with position 0 tests whether the text begins with the prefix. The reason after
        // the colon differs from file to file and is left open.
        EXPECT_EQ(text.rfind("Could not read " + images(name) + ": ", 0), 0u) << text;
        EXPECT_EQ(e.Picture1->image(), foreground);
        EXPECT_TRUE(e.Picture1->canvas().loadedPicture().size() == QSize(970, 670));
        // A failed open does not take over the path either, so it still names the starting file.
        EXPECT_EQ(form<EditorFilesWindow>().BitmapFilePath(), ProgramPath("sample1.bmp").toStdString());
    }
}

TEST_F(Pictures, TheForegroundGoesToTheClipboardAndComesBackAsTheBackgroundsLoadedPicture) {
    ImageEditorWindow& e = editor();
    e.Picture1->image().fill(qRgb(10, 200, 30));
    // The red dot is drawn on top, so the clipboard must receive the drawing as it is seen and not
    // the picture loaded below it.
    e.Picture1->PSet(5, 5, Red);
    menu("savecliper");
    EXPECT_EQ(fake.clipboard.picture, e.Picture1->image());
    menu("getclip2nd");
    // The pasted picture becomes the loaded one and fills the whole drawing, so both comparisons
    // hold for the background.
    EXPECT_EQ(e.Picture5->canvas().loadedPicture(), e.Picture1->image());
    EXPECT_EQ(e.Picture5->image(), e.Picture1->image());
    EXPECT_FALSE(e.Picture1->isHidden()) << "the view is not switched";

    // Nothing on the clipboard, or a picture beyond the limits: the picture stays.
    const QImage background = e.Picture5->image().copy();
    fake.clipboard.clear();
    menu("getclip2nd");
    EXPECT_EQ(e.Picture5->image(), background);
    EXPECT_TRUE(fake.messages.shown.empty());
    // One pixel row is enough here, since the side limit applies whatever the area is.
    fake.clipboard.setImage(filled(PictureBox::MaxPictureSide + 1, 1, Red));
    menu("getclkip");
    EXPECT_EQ(lastMessage(),
              "Could not read the clipboard picture: The picture is too large (8193 x 1 pixels)");
    EXPECT_EQ(PictureCanvas::fromRgb(e.Picture1->image().pixel(0, 0)), PictureBox::RGB(10, 200, 30));

    menu("savetoclipboard2nd");
    EXPECT_EQ(fake.clipboard.picture, e.Picture5->image());
}

// Another program's pictures come as the bytes of a picture file, fetched from their owner once:
// one past the limits (a PNG of 4097 x 4097, which the toolkit would not decode; a top-down bitmap,
// whose header declares its rows as a negative height) is refused from its headers with the
// too-large message, and one within them (at the limits, or of 16 bits a channel) is pasted.
TEST_F(Pictures, OfferedPicturesAreTakenWithinTheLimitsAndRefusedFromTheirHeadersPastThem) {
    ImageEditorWindow& e = editor();
    SystemClipboard clipboard(fake);
    // Two limits are at work, the side and the area. 4096 x 4096 and 8192 x 2048 both have
    // 16,777,216 pixels and pass; 4097 x 4097 has 16,785,409 and is refused although its sides are
    // well below 8192.
    const struct {
        const char* name;
        const char* type;
        QByteArray bytes;
        QSize pasted;         // invalid: refused
        const char* refusal;  // the size the refusal names
    } cases[] = {
        {"PNG past the limits", "image/png", BlackPng(4097, 4097), QSize(), "4097 x 4097"},
        {"top-down bitmap past the limits", "image/bmp", TopDownBmp(5000, 5000, 0, false), QSize(),
         "5000 x 5000"},
        {"PNG of 4096 x 4096", "image/png", BlackPng(4096, 4096), QSize(4096, 4096), ""},
        {"PNG of 8192 x 2048", "image/png", BlackPng(8192, 2048), QSize(8192, 2048), ""},
        {"PNG of 16 bits a channel", "image/png", BlackPng(3000, 3000, 16), QSize(3000, 3000), ""},
        // Red above, its bottom row green: the rows land the right way up.
        {"top-down bitmap", "image/bmp", TopDownBmp(40, 30, 0xFF0000, true, 0x00FF00), QSize(40, 30), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The loaded picture and the drawing over it are made different, so a refusal can be shown
        // to leave both of them alone.
        e.Picture1->setImage(filled(20, 10, Red));
        e.Picture1->image().fill(qRgb(10, 200, 30));
        const QImage foreground = e.Picture1->image().copy();
        const QImage loaded = e.Picture1->canvas().loadedPicture();
        fake.messages.shown.clear();
        int fetches = 0;
        // The counter is raised when the bytes are fetched. Reading the size first and the picture
        // afterwards must share one fetch, for a refusal as well as for a paste.
        OfferedPicture::offer(c.type, c.bytes, &fetches);
        menu("getclkip");
        EXPECT_EQ(fetches, 1) << "the picture crosses from its owner once";
        if (!c.pasted.isValid()) {
            ASSERT_EQ(fake.messages.shown.size(), 1u);
            EXPECT_EQ(fake.messages.shown[0].text,
                      "Could not read the clipboard picture: The picture is too large (" +
                          std::string(c.refusal) + " pixels)");
            EXPECT_EQ(e.Picture1->image(), foreground);
            EXPECT_EQ(e.Picture1->canvas().loadedPicture(), loaded);
            continue;
        }
        EXPECT_TRUE(fake.messages.shown.empty());
        EXPECT_EQ(e.Picture1->canvas().loadedPicture().size(), c.pasted);
        const bool bitmap = std::string(c.type) == "image/bmp";
        // The bitmap is 40 x 30 with a green last row, so row 28 is still red and row 29 is green.
        // Rows in the wrong order would put green at the top. The PNGs are black at all four
        // points.
        EXPECT_EQ(e.Picture1->pixel(0, 0), bitmap ? Red : 0);
        EXPECT_EQ(e.Picture1->pixel(39, 28), bitmap ? Red : 0);
        EXPECT_EQ(e.Picture1->pixel(0, 29), bitmap ? Green : 0);
        EXPECT_EQ(e.Picture1->pixel(39, 29), bitmap ? Green : 0);
    }
    // Columns 0 to 39 and rows 0 to 29 are covered, so (40, 30) is the first pixel past the lower
    // right corner.
    OfferedPicture::offer("image/png", BlackPng(40, 30));
    menu("getclkip");
    EXPECT_EQ(e.Picture1->pixel(40, 30), Gray) << "the back colour around a smaller picture";
}

// What the fake clipboard offers: a picture whose size only its headers tell, or one that cannot be
// decoded at all. Neither changes the picture; each is reported once.
TEST_F(Pictures, AnOfferedPictureThatDoesNotDecodeIsReported) {
    ImageEditorWindow& e = editor();
    const QImage background = e.Picture5->image().copy();
    // The first size is too large by area, the second by its side. The third is within both
    // limits, so it gets as far as decoding and fails there with another message.
    const struct {
        QSize declared;
        const char* message;
    } cases[] = {
        {QSize(4097, 4097),
         "Could not read the clipboard picture: The picture is too large (4097 x 4097 pixels)"},
        {QSize(1, 8193), "Could not read the clipboard picture: The picture is too large (1 x 8193 pixels)"},
        {QSize(20, 10), "Could not read the clipboard picture: Cannot read the picture"},
    };
    for (const auto& c : cases) {
        fake.messages.shown.clear();
        // The clipboard is emptied before the size is declared, so no real picture is left that
        // could be pasted instead.
        fake.clipboard.clear();
        fake.clipboard.declared = c.declared;
        menu("getclip2nd");
        ASSERT_EQ(fake.messages.shown.size(), 1u);
        EXPECT_EQ(fake.messages.shown[0].text, c.message);
        EXPECT_EQ(e.Picture5->image(), background);
    }
}

TEST_F(Pictures, TheWallpaperTakesTheLoadedPictureNotTheDrawing) {
    ImageEditorWindow& e = editor();
    const std::string plasma = ProgramPath("Plasma.bmp").toStdString();
    menu("wallpaperme");  // right after start-up: the black start-up picture
    ASSERT_EQ(fake.wallpaper.paths, std::vector<std::string>{plasma});
    EXPECT_EQ(fileImage(plasma), filled(970, 670, 0));

    open("openme1st", writeBmp("tile.bmp", 64, 32, Red));
    // The drawing is painted over after the open, so a tile taken from it would be dark and 970 x
    // 670 instead of red and 64 x 32.
    e.Picture1->image().fill(qRgb(1, 2, 3));  // drawn over
    menu("wallpaperme");
    EXPECT_EQ(fake.wallpaper.paths.size(), 2u);
    EXPECT_EQ(fileImage(plasma), filled(64, 32, Red));
    EXPECT_TRUE(fake.messages.shown.empty());

    // No loaded picture or a failed write: the warning, and nothing set.
    const std::string warning =
        "No tile has been created yet or the current tile (named: " + plasma + ") has been deleted.";
    // The bytes of the last good tile are kept, to show that neither failure below replaces them.
    const QByteArray kept = contentsOf(QString::fromStdString(plasma));
    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE(k);
        fake.messages.shown.clear();
        fake.wallpaper.paths.clear();
        // After "set1" the foreground has no loaded picture, so the entry has nothing to write.
        // The second round does have one and fails at the write; both end in the same warning.
        if (k == 0) menu("set1");
        if (k == 1) {
            open("openme1st", images("tile.bmp"));
            PictureBox::failNextSaveForTesting();
        }
        menu("wallpaperme");
        ASSERT_EQ(fake.messages.shown.size(), 1u);
        EXPECT_EQ(fake.messages.shown[0].text, warning);
        EXPECT_EQ(fake.messages.shown[0].title, "Wallpaper not set.");
        EXPECT_EQ(fake.messages.shown[0].icon, MessageIcon::Exclamation);
        // The path is handed to the desktop after a successful write, so a failure leaves the list
        // empty.
        EXPECT_TRUE(fake.wallpaper.paths.empty());
        EXPECT_EQ(contentsOf(QString::fromStdString(plasma)), kept);
    }
}

// A settings file that cannot be written: the tile is written and handed to the desktop all the same,
// and the message names the settings file that could not be written, not the tile.
TEST_F(Pictures, AReadOnlySettingsFileIsNamedWhenTheWallpaperCannotBeRecorded) {
    open("openme1st", writeBmp("tile.bmp", 64, 32, Red));
    const QString settings = ProgramPath("registry.ini");
    // The file is created before it is made read-only, and its content is compared at the end to
    // show that nothing was added.
    writeRaw(settings, "[kControl_20Panel]\nexists=true\n");
    ASSERT_TRUE(QFile::setPermissions(settings, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    Platform services = fake.services();
    services.wallpaper = nullptr;  // the program's own wallpaper service, recording in registry.ini
    // One service is replaced and the others stay fakes, so the message can still be read from the
    // recorded list.
    setPlatform(services);
    menu("wallpaperme");
    // The write permission comes back before the checks, so a failed ASSERT cannot leave a
    // read-only file behind for the clean-up.
    QFile::setPermissions(settings, QFile::ReadOwner | QFile::WriteOwner);
    const std::string plasma = ProgramPath("Plasma.bmp").toStdString();
    EXPECT_EQ(fileImage(plasma), filled(64, 32, Red)) << "the tile is written";
    ASSERT_EQ(fake.messages.shown.size(), 1u);
    EXPECT_EQ(fake.messages.shown[0].text, "Could not write registry.ini: it is read-only");
    EXPECT_EQ(contentsOf(settings), QByteArray("[kControl_20Panel]\nexists=true\n"));

    // A desktop that takes the picture while the setting fails is told (the fake service).
    setPlatform(fake.services());
    fake.messages.shown.clear();
    // The fake takes the path and then reports failure, so the path is recorded and a message is
    // shown as well. Its reason differs from the read-only one above.
    fake.wallpaper.succeed = false;
    menu("wallpaperme");
    EXPECT_EQ(fake.wallpaper.paths, std::vector<std::string>{plasma});
    ASSERT_EQ(fake.messages.shown.size(), 1u);
    EXPECT_EQ(fake.messages.shown[0].text, "Could not write registry.ini: the setting could not be recorded");
}

TEST_F(Pictures, TheUnboundProceduresReadIntoTheViewAndWriteItUnderTheExactName) {
    EditorFilesWindow& f = form<EditorFilesWindow>();
    ViewWindow& view = form<ViewWindow>();
    const QImage before = view.Picture1->image().copy();
    // These procedures take their path from the text field and not from the dialog, so no answer
    // is queued.
    f.Text10->setText(images("nothing.bmp"));
    f.LoadViewImagesFromPath();
    ASSERT_EQ(fake.messages.shown.size(), 1u);
    EXPECT_EQ(fake.messages.shown[0].text.rfind("Could not read " + images("nothing.bmp") + ": ", 0), 0u);
    EXPECT_EQ(view.Picture1->image(), before);

    // A picture of 30 x 20 is read into the view, and its size is found again in the view's
    // background picture.
    f.Text10->setText(writeBmp("view.bmp", 30, 20, Red));
    f.LoadViewImagesFromPath();
    EXPECT_EQ(PictureCanvas::fromRgb(view.Picture1->image().pixel(0, 0)), Red);
    EXPECT_EQ(view.backgroundPicture().size(), QSize(30, 20));

    // The name has no ending and gets none, unlike a save through the menu, so the file is looked
    // for under exactly this name.
    f.Text10->setText(images("viewcopy"));
    f.SaveViewImageToPath();
    EXPECT_TRUE(QFile::exists(QString::fromStdString(images("viewcopy"))));
    EXPECT_EQ(fileImage(images("viewcopy")), view.Picture1->image());
    // The one message is still that of the missing file, so the later read and the save reported
    // nothing.
    EXPECT_EQ(fake.messages.shown.size(), 1u);
}

}  // namespace
