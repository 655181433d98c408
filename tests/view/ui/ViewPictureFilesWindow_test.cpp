// The view image window: opening a picture into the view and its height picture, saving the view
// picture as a bitmap, cancelled dialogs and files that cannot be read or written.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QtEndian>
#include <ostream>

#include "core/ProgramFolder.h"
#include "imageeditor/ui/ImageEditorWindow.h"
#include "support/CaseNames.h"
#include "view/ui/Redraw.h"
#include "view/ui/ViewWindowFixture.h"

using namespace vx;
using namespace vxtest;

namespace {

// Opens and saves pictures through fake dialogs and compares what the view holds before and after.
// A test queues a path in fake.files.answers, presses Command3 to open or Command4 to save, and
// then checks the recorded request, the messages shown and the pixels. With no answer queued the
// dialog counts as cancelled. Files are made in the fixture's folder, some with headers that
// declare far more pixels than the file has bytes for, and a refused file must leave both view
// pictures and the background as they were. The last test takes its paths from a text box instead
// of a dialog.
struct ViewImage : ViewImagesFixture {};

// The first form<>() call creates the window and so runs its load step. The path is built from the
// program folder, not from the current directory.
TEST_F(ViewImage, LoadStepNamesTheSamplePicture) {
    EXPECT_EQ(form<ViewPictureFilesWindow>().ViewImagePath(), ProgramPath("sample.bmp").toStdString());
}

TEST_F(ViewImage, OpenPutsThePictureIntoBothViewPictures) {
    // With no size given, writePicture makes a picture of 30 x 20, the size expected of the
    // background further down.
    writePicture("green.bmp", qRgb(10, 200, 30));
    ViewWindow& v = view();
    fake.files.answers.push_back(path("green.bmp"));
    form<ViewPictureFilesWindow>().Command3->press();
    ASSERT_EQ(fake.files.requests.size(), 1u);
    const FileDialogRequest& r = fake.files.requests[0];
    EXPECT_EQ(r.title, "Open");
    EXPECT_EQ(r.filter, "All Files (*.bmp;*.ico;*gif;*.jpg)|*.bmp;*.ico;*gif;*.jpg");
    EXPECT_EQ(r.startFolder, folder.toStdString());
    EXPECT_FALSE(r.save);
    EXPECT_TRUE(fake.messages.shown.empty());
    EXPECT_EQ(form<ViewPictureFilesWindow>().ViewImagePath(), path("green.bmp"));
    EXPECT_EQ(v.Picture1->pixel(3, 3), Rgb(10, 200, 30));
    EXPECT_EQ(v.Picture2->pixel(3, 3), Rgb(10, 200, 30));
    EXPECT_EQ(v.backgroundPicture().size(), QSize(30, 20));
    // It stays under every later wireframe drawing.
    options().Check1->setValue(0);
    // Selecting a wireframe view draws Picture1 again. Pixel (3, 3) lies inside the 30 x 20
    // picture and keeps its colour, while (50, 50) lies outside and shows the plain background.
    options().Option5->setValue(true);
    EXPECT_EQ(v.Picture1->pixel(3, 3), Rgb(10, 200, 30));
    EXPECT_EQ(v.Picture1->pixel(50, 50), Rgb(64, 64, 64));
}

// Opened while the shaded view is shown, the picture shows at once where the view is, without a
// redraw; the next shaded redraw covers it again.
TEST_F(ViewImage, OpenShowsThePictureAtOnceOverTheShadedView) {
    // At 200 x 150 the picture covers the pixel (100, 75) that is probed below.
    writePicture("green.bmp", qRgb(10, 200, 30), 200, 150);
    ViewWindow& v = view();
    v.showForm();
    ASSERT_TRUE(options().Option11->Value());
    v.PrepareShadedContext();
    ASSERT_TRUE(v.shadedViewShown());
    fake.files.answers.push_back(path("green.bmp"));
    const long redraws = RedrawCount();
    form<ViewPictureFilesWindow>().Command3->press();
    EXPECT_EQ(RedrawCount(), redraws);
    EXPECT_FALSE(v.shadedViewShown());
    // Grabs the window's area rather than reading Picture1's own image, because a shaded surface
    // still lying on top would show up only in the grab. ViewPixel names the same spot with y
    // growing upwards, hence -75.
    const QImage seen = v.grab(v.Picture1->geometry()).toImage();
    EXPECT_EQ(seen.pixel(100, 75), qRgb(10, 200, 30));
    EXPECT_EQ(v.ViewPixel(100, -75), Rgb(10, 200, 30));
    RedrawView();
    EXPECT_TRUE(v.shadedViewShown());
}

// Nothing is queued in the answers, so both dialogs are cancelled. Each must still have been asked
// for, which the two requests show.
TEST_F(ViewImage, CancelledDialogsChangeNothing) {
    ViewWindow& v = view();
    options().Option5->setValue(true);
    // copy() makes a deep copy. A plain QImage assignment shares its data, and the snapshot has to
    // stay independent of later drawing on the picture.
    const QImage view1 = v.Picture1->image().copy();
    const QImage view2 = v.Picture2->image().copy();
    ViewPictureFilesWindow& f = form<ViewPictureFilesWindow>();
    const std::string before = f.ViewImagePath();
    f.Command3->press();
    f.Command4->press();
    EXPECT_EQ(fake.files.requests.size(), 2u);
    EXPECT_TRUE(fake.messages.shown.empty());
    EXPECT_EQ(f.ViewImagePath(), before);
    EXPECT_EQ(v.Picture1->image(), view1);
    EXPECT_EQ(v.Picture2->image(), view2);
    // A cancelled save must not leave even an empty file behind.
    EXPECT_TRUE(QDir(folder).entryList(QDir::Files).isEmpty());
}

TEST_F(ViewImage, UnreadableFilesShowTheReadMessageAndLeaveBothPictures) {
    ViewWindow& v = view();
    options().Option5->setValue(true);
    const QImage view1 = v.Picture1->image().copy();
    const QImage view2 = v.Picture2->image().copy();

    QFile junk(QString::fromStdString(path("junk.bmp")));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    // The text begins with the two letters of a bitmap's signature, so the file passes for a
    // bitmap at first and fails on what follows.
    junk.write("BM this is not a bitmap at all");
    junk.close();
    // A bitmap header that declares an absurd size is refused before decoding.
    QByteArray huge(64, '\0');
    // Sizes are stored low byte first, so FF 7F is 0x7FFF = 32767. At 24 bits a pixel this would
    // need about 3.2 GB, declared by a file of 64 bytes.
    huge[0] = 'B';
    huge[1] = 'M';
    huge[14] = 40;                           // info header size
    huge[18] = char(0xFF), huge[19] = 0x7F;  // width 32767
    huge[22] = char(0xFF), huge[23] = 0x7F;  // height 32767
    huge[28] = 24;
    QFile big(QString::fromStdString(path("huge.bmp")));
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    big.write(huge);
    big.close();

    for (const char* name : {"junk.bmp", "huge.bmp", "missing.bmp"}) {
        // The list is emptied for each file, so the count of one message below belongs to this
        // file alone.
        fake.messages.shown.clear();
        fake.files.answers.push_back(path(name));
        form<ViewPictureFilesWindow>().Command3->press();
        ASSERT_EQ(fake.messages.shown.size(), 1u) << name;
        const std::string& text = fake.messages.shown[0].text;
        // rfind with position 0 can match only at the start, so this tests the beginning of the
        // text. The reason after it may differ from file to file, and only its presence is
        // checked.
        EXPECT_EQ(text.rfind("Could not read " + path(name) + ": ", 0), 0u) << text;
        EXPECT_GT(text.size(), ("Could not read " + path(name) + ": ").size()) << "a reason is given";
        EXPECT_EQ(v.Picture1->image(), view1) << name;
        EXPECT_EQ(v.Picture2->image(), view2) << name;
        EXPECT_TRUE(v.backgroundPicture().isNull());
    }
}

// Small files that declare a canvas larger than the program holds: each is refused from its headers,
// before a decoder allocates the canvas, with the read message; the view's pictures stay.
struct CraftedPicture {
    // Serves as the file name on disk too, so its extension has to fit the format of the bytes.
    const char* name;
    // A plain function pointer, which lambdas without captures convert to. The bytes are built
    // when the test runs, not when the list of cases is set up.
    QByteArray (*bytes)();
    const char* declared;  // the size the refusal names
};

// googletest finds this overload by the argument's type and prints the case by its name. Without
// it the parameter would be printed as raw bytes.
void PrintTo(const CraftedPicture& c, std::ostream* os) { *os << c.name; }

// Low byte first, as bitmap, icon and GIF headers store numbers: 9000 is 0x2328 and gives 28 23.
QByteArray le16(int v) { return QByteArray(1, char(v & 0xFF)) + char((v >> 8) & 0xFF); }
// Writes the low half before the high half: 20000 gives 20 4E 00 00. The 64-bit parameter takes a
// byte array's size without narrowing at the call.
QByteArray le32(qint64 v) { return le16(int(v & 0xFFFF)) + le16(int((v >> 16) & 0xFFFF)); }
// PNG stores its numbers high byte first, the reverse of the two helpers above: 30000 is 0x7530
// and gives 00 00 75 30.
QByteArray be32(quint32 v) {
    QByteArray out(4, '\0');
    qToBigEndian(v, out.data());
    return out;
}

// A bitmap info header (40 bytes) of the given size, 8 or 24 bits, with a compression.
QByteArray infoHeader(qint64 w, qint64 h, int bits, int compression) {
    // The fields written here take 4 + 4 + 4 + 2 + 2 + 4 = 20 bytes, and 20 zero bytes fill the
    // header up to the 40 it declares. The 1 is the number of planes.
    return le32(40) + le32(w) + le32(h) + le16(1) + le16(bits) + le32(compression) + QByteArray(20, '\0');
}

// A GIF whose one-pixel frame lies on a logical screen of the given size.
QByteArray gifOnScreen(int w, int h) {
    // The screen size follows the signature directly, so a reader knows the canvas before it meets
    // the frame.
    return "GIF89a" + le16(w) + le16(h) + QByteArray::fromHex("000000") +
           QByteArray::fromHex(
               "2c0000000001000100"
               "00") +
           QByteArray::fromHex("0202440100") + ";";
}

// An icon of one entry that the directory calls 256 x 256 and whose image says otherwise.
QByteArray iconWith(const QByteArray& image) {
    // The image starts at byte 22: the directory takes 6 bytes and its single entry 16, the last 8
    // of which are the image's size and this offset.
    return QByteArray::fromHex("000001000100") + QByteArray::fromHex("0000000001002000") +
           le32(image.size()) + le32(22) + image;
}

// Joins the dialog fixture with googletest's parameter interface, so that each crafted file is a
// test of its own with a fresh set-up.
class CraftedPictures : public ViewImage, public ::testing::WithParamInterface<CraftedPicture> {};

// A readable picture is opened first, so a refusal is checked against a view that already has a
// background. That opening shows no message, so the one expected later comes from the crafted
// file. Here the whole text is compared, since the declared size must appear in it.
TEST_P(CraftedPictures, AreRefusedBeforeDecoding) {
    const CraftedPicture& c = GetParam();
    writePicture("earlier.bmp", qRgb(10, 200, 30));
    ViewWindow& v = view();
    fake.files.answers.push_back(path("earlier.bmp"));
    form<ViewPictureFilesWindow>().Command3->press();
    const QImage view1 = v.Picture1->image().copy();
    const QImage view2 = v.Picture2->image().copy();

    QFile f(QString::fromStdString(path(c.name)));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(c.bytes());
    f.close();
    fake.files.answers.push_back(path(c.name));
    form<ViewPictureFilesWindow>().Command3->press();
    ASSERT_EQ(fake.messages.shown.size(), 1u);
    EXPECT_EQ(fake.messages.shown[0].text,
              "Could not read " + path(c.name) + ": The picture is too large (" + c.declared + " pixels)");
    EXPECT_EQ(v.Picture1->image(), view1);
    EXPECT_EQ(v.Picture2->image(), view2);
    EXPECT_EQ(v.backgroundPicture().size(), QSize(30, 20));
}

// The declared size is the one the decoder would have to allocate, which is not always the number
// in the header. An icon's bitmap header gives twice the height, for the colours and the mask, so
// 20000 x 40000 is refused as 20000 x 20000. The run-length bitmap is 14 + 40 + 1024 + 2 = 1080
// bytes long and declares 25 million pixels, so the length of a file says nothing about its
// canvas.
INSTANTIATE_TEST_SUITE_P(
    All, CraftedPictures,
    ::testing::Values(
        CraftedPicture{"screen.gif", [] { return gifOnScreen(65535, 255); }, "65535 x 255"},
        CraftedPicture{"wide frame.gif",
                       [] {
                           // The screen is 2 x 2, but its frame is 9000 wide and 1 high. The
                           // canvas has to hold both, so the larger value counts on each axis:
                           // 9000 x 2.
                           return "GIF89a" + le16(2) + le16(2) + QByteArray::fromHex("000000") +
                                  QByteArray::fromHex("2c") + le16(0) + le16(0) + le16(9000) + le16(1) +
                                  QByteArray::fromHex("00") + QByteArray::fromHex("0202440100") + ";";
                       },
                       "9000 x 2"},
        CraftedPicture{"bitmap entry.ico", [] { return iconWith(infoHeader(20000, 40000, 32, 0)); },
                       "20000 x 20000"},
        CraftedPicture{"png entry.ico",
                       [] {
                           // The chunk length 13 covers width, height and five more bytes. The
                           // file ends there, without any image data, so the refusal can rest on
                           // the header alone.
                           return iconWith(QByteArray("\x89PNG\r\n\x1a\n", 8) + be32(13) + "IHDR" +
                                           be32(30000) + be32(30000) + QByteArray::fromHex("0806000000"));
                       },
                       "30000 x 30000"},
        CraftedPicture{"header.bmp",
                       [] { return "BM" + le32(54) + le32(0) + le32(54) + infoHeader(20000, 20000, 24, 0); },
                       "20000 x 20000"},
        CraftedPicture{"run-length.bmp",
                       [] {
                           // 8 bits a pixel, run-length coded: a palette and one end-of-picture code.
                           return "BM" + le32(1080) + le32(0) + le32(1078) + infoHeader(5000, 5000, 8, 1) +
                                  QByteArray(1024, '\x40') + QByteArray::fromHex("0001");
                       },
                       "5000 x 5000"}),
    vxtest::PrintedName());

// The extension is compared without regard to case: "upper.BMP" is kept as it is, while "plain"
// becomes "plain.bmp".
TEST_F(ViewImage, SaveWritesTheViewPictureAndAddsTheExtensionOnlyWhenMissing) {
    view();
    options().Option5->setValue(true);
    struct {
        const char* chosen;
        const char* written;
    } cases[] = {{"plain", "plain.bmp"}, {"upper.BMP", "upper.BMP"}, {"lower.bmp", "lower.bmp"}};
    for (auto& c : cases) {
        fake.files.answers.push_back(path(c.chosen));
        form<ViewPictureFilesWindow>().Command4->press();
        EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(path(c.written)))) << c.chosen;
        // Guards against a doubled extension such as "lower.bmp.bmp".
        EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(path(c.written)) + ".bmp")) << c.chosen;
        // Naming the format makes Qt read the file as a bitmap whatever its name says, so a
        // picture saved in another format would fail here.
        QImage back(QString::fromStdString(path(c.written)), "BMP");
        ASSERT_FALSE(back.isNull());
        EXPECT_EQ(back.size(), QSize(ViewWindow::PictureWidth, ViewWindow::PictureHeight));
        // The mask leaves out the alpha byte, so only the colour is compared.
        EXPECT_EQ(back.pixel(25, 25) & 0xFFFFFF, qRgb(64, 64, 64) & 0xFFFFFF);
    }
    EXPECT_TRUE(fake.messages.shown.empty());
    const FileDialogRequest& r = fake.files.requests.back();
    EXPECT_EQ(r.title, "Save Bmp");
    EXPECT_EQ(r.filter, "All Files (*.bmp)|*.bmp");
    EXPECT_EQ(r.defaultName, "*.bmp");
    EXPECT_TRUE(r.save);
    // Saving also updates the remembered path, which now names the last of the three files.
    EXPECT_EQ(form<ViewPictureFilesWindow>().ViewImagePath(), path("lower.bmp"));
}

// Saving does not create the folder, so the write fails. The user gets one message that names the
// full target, and no file appears.
TEST_F(ViewImage, SaveIntoAMissingFolderShowsTheWriteMessage) {
    view();
    const std::string target = (folder + "/no such folder/view.bmp").toStdString();
    fake.files.answers.push_back(target);
    form<ViewPictureFilesWindow>().Command4->press();
    ASSERT_EQ(fake.messages.shown.size(), 1u);
    EXPECT_EQ(fake.messages.shown[0].text.rfind("Could not write " + target + ": ", 0), 0u);
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(target)));
}

}  // namespace

// Picture1 is the editor's foreground and Picture5 its background. Opening into one shows it and
// hides the other, and the hidden background still takes the foreground's size so that the two
// match.
TEST_F(ViewImage, HiddenEditorProceduresMovePicturesBetweenTheFileAndTheImageEditor) {
    ViewPictureFilesWindow& w = form<ViewPictureFilesWindow>();
    ImageEditorWindow& editor = form<ImageEditorWindow>();
    writePicture("red.bmp", qRgb(200, 10, 10), 40, 24);
    w.Text10->setText(path("red.bmp"));

    w.OpenIntoEditorForeground();
    EXPECT_EQ(editor.Picture1->pixel(2, 2), Rgb(200, 10, 10));
    EXPECT_FALSE(editor.Picture1->isHidden());
    EXPECT_TRUE(editor.Picture5->isHidden());
    EXPECT_EQ(editor.Picture5->size(), editor.Picture1->size());

    w.OpenIntoEditorBackground();
    EXPECT_EQ(editor.Picture5->pixel(2, 2), Rgb(200, 10, 10));
    EXPECT_TRUE(editor.Picture1->isHidden());
    EXPECT_FALSE(editor.Picture5->isHidden());

    // Marks one pixel after loading, so the saved file proves that the save takes the picture's
    // present content and does not copy red.bmp.
    editor.Picture5->setPixel(0, 0, Rgb(1, 2, 3));
    w.Text10->setText(path("saved-back.bmp"));
    w.SaveEditorBackground();
    EXPECT_EQ(QImage(QString::fromStdString(path("saved-back.bmp"))).pixel(0, 0), qRgb(1, 2, 3));
    w.Text10->setText(path("saved-front.bmp"));
    w.SaveEditorForeground();
    EXPECT_EQ(QImage(QString::fromStdString(path("saved-front.bmp"))).pixel(2, 2), qRgb(200, 10, 10));
    EXPECT_TRUE(fake.messages.shown.empty());

    // A file that cannot be read leaves the picture as it was, says so, and still switches pictures.
    w.Text10->setText(path("missing.bmp"));
    // The background is the visible picture at this point, so seeing Picture1 afterwards shows
    // that the switch happened despite the failed read.
    w.OpenIntoEditorForeground();
    ASSERT_EQ(fake.messages.shown.size(), 1u);
    EXPECT_EQ(fake.messages.shown[0].text.rfind("Could not read " + path("missing.bmp") + ": ", 0), 0u);
    EXPECT_EQ(editor.Picture1->pixel(2, 2), Rgb(200, 10, 10));
    EXPECT_FALSE(editor.Picture1->isHidden());
}
