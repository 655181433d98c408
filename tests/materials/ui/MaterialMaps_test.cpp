// The Materials window's map frame: the editor's foreground saved as a material map under the
// name the dialog offers, and pictures opened into the foreground.
#include "imageeditor/MaterialMaps.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTest>
#include <string>

#include "controls/PictureBox.h"
#include "core/ProgramFolder.h"
#include "imageeditor/ui/ImageEditorWindow.h"
#include "materials/ui/MaterialsWindow.h"
#include "model/ui/ModelWindowFixture.h"
#include "support/FileHelpers.h"

using namespace vx;
using namespace vxtest;

namespace {

// Adds two shortcuts to the model window fixture: the Materials window, and the full path of a
// name in the program's images folder.
struct MaterialMaps : ModelWindowFixture {
    static MaterialsWindow& window() { return form<MaterialsWindow>(); }
    static std::string images(const char* name) {
        return ProgramPath(QString("images/") + name).toStdString();
    }
};

// The group number goes in without leading zeros. The suffix is a fixed word for each kind, with
// bumpmap for Bump, so it cannot be derived from the kind's name alone.
TEST(MaterialMapNames, AreMtlTheGroupAndTheKindsSuffix) {
    const struct {
        int group;
        MaterialMapKind kind;
        const char* name;
    } cases[] = {{0, MaterialMapKind::Diffuse, "mtl0_diffuse.bmp"},
                 {7, MaterialMapKind::Bump, "mtl7_bumpmap.bmp"},
                 {40, MaterialMapKind::Ambiant, "mtl40_ambiant.bmp"},
                 {12, MaterialMapKind::Specular, "mtl12_specular.bmp"}};
    for (const auto& c : cases) EXPECT_EQ(MaterialMapName(c.group, c.kind), c.name);
}

TEST_F(MaterialMaps, SaveOffersTheGroupsNameAndWritesTheForegroundUnderTheChosenName) {
    MaterialsWindow& m = window();
    m.HScroll1->setValue(7);
    // Group 7 and the bump option together give the offered name checked below, mtl7_bumpmap.bmp.
    m.Option4->setValue(true);
    ImageEditorWindow& editor = form<ImageEditorWindow>();
    EXPECT_TRUE(editor.isHidden()) << "made for the command, not shown";
    // These two sliders set the width and height of the foreground, which the saved file must
    // have. The fill comes after them so that it colours the picture at its final size.
    editor.HScroll33->setValue(640);
    editor.HScroll30->setValue(480);
    editor.Picture1->image().fill(qRgb(20, 40, 60));
    // Queued before the press, because the fake dialog takes its answer while the command runs.
    // The chosen name differs from the offered one and has no extension, so the file shows which
    // name was used.
    fake.files.answers.push_back(images("map7"));
    m.Command4->press();
    const FileDialogRequest& r = fake.files.requests.back();
    EXPECT_EQ(r.title, "Save Bmp");
    EXPECT_EQ(r.filter, "All Files (*.bmp*)|*.bmp*");
    EXPECT_EQ(r.defaultName, "mtl7_bumpmap.bmp");
    EXPECT_EQ(r.startFolder, ProgramPath("images").toStdString());
    // The name has no extension to go by, so QImage has to recognise the format from the file's
    // content.
    const QImage saved(QString::fromStdString(images("map7")));
    EXPECT_EQ(saved.size(), QSize(640, 480)) << "no extension added";
    EXPECT_EQ(saved.pixel(5, 5), qRgb(20, 40, 60));

    // A failed write keeps the earlier file and says why, once.
    const QByteArray before = contentsOf(QString::fromStdString(images("map7")));
    // Makes the next picture save fail, so it has to be set right before the press. The same path
    // is chosen again, which puts the file just written at stake.
    PictureBox::failNextSaveForTesting();
    fake.files.answers.push_back(images("map7"));
    m.Command4->press();
    EXPECT_EQ(contentsOf(QString::fromStdString(images("map7"))), before);
    ASSERT_EQ(fake.messages.shown.size(), 1u);
    // One message in all also means that the successful save before it showed none.
    EXPECT_EQ(fake.messages.shown[0].text, "Could not write " + images("map7") + ": No space left on device");
}

// The four kinds are one group, though the frame shows them in two rows: the kind clicked last is
// the one the name follows.
TEST_F(MaterialMaps, TheKindClickedLastNamesTheMap) {
    MaterialsWindow& m = window();
    // The clicks below are real mouse events, so the window is put on screen first.
    m.showForm();
    // The window is shared by the cases, so each one starts from the option the case before it
    // left chosen. In every pair the second click has to clear the first option.
    const struct {
        OptionButton* first;
        OptionButton* then;
        const char* name;
    } cases[] = {{m.Option4, m.Option1, "mtl0_diffuse.bmp"},  // "Bump", then "Diffuse"
                 {m.Option3, m.Option1, "mtl0_diffuse.bmp"},  // "Specular", then "Diffuse"
                 {m.Option2, m.Option4, "mtl0_bumpmap.bmp"},  // "Ambiant", then "Bump"
                 {m.Option1, m.Option3, "mtl0_specular.bmp"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (OptionButton* o : {c.first, c.then})
            QTest::mouseClick(o, Qt::LeftButton, {}, QPoint(5, o->height() / 2));
        // Counting the chosen options catches two being set at once, which the offered name alone
        // might not reveal.
        int chosen = 0;
        for (OptionButton* o : {m.Option1, m.Option2, m.Option3, m.Option4}) chosen += o->Value() ? 1 : 0;
        EXPECT_EQ(chosen, 1);
        EXPECT_TRUE(c.then->Value());
        m.Command4->press();  // the dialog is cancelled
        // With no answer queued the dialog is cancelled, but its request is still recorded
        // together with the name it offered.
        EXPECT_EQ(fake.files.requests.back().defaultName, c.name);
    }
}

TEST_F(MaterialMaps, OpenPutsThePictureIntoTheForegroundAndShowsIt) {
    MaterialsWindow& m = window();
    ImageEditorWindow& editor = form<ImageEditorWindow>();
    // Starts from the other view, so that opening a picture has to bring the foreground back and
    // hide the background.
    editor.HScroll35->setValue(2);  // the background on view
    const std::string path = images("map.bmp");
    QImage picture(30, 20, QImage::Format_RGB32);
    picture.fill(qRgb(200, 10, 10));
    ASSERT_TRUE(picture.save(QString::fromStdString(path), "BMP"));
    // This press has to come before the answer is queued, or the save would use up the path meant
    // for the open.
    m.Command4->press();  // a cancelled save: its dialog offered the map's name
    fake.files.answers.push_back(path);
    m.Command5->press();
    EXPECT_EQ(fake.files.requests.back().filter, "All Files (*.bmp;*.ico;*gif;*.jpg)|*.bmp;*.ico;*gif;*.jpg");
    EXPECT_EQ(fake.files.requests.back().title, "Open");
    EXPECT_EQ(fake.files.requests.back().defaultName, "") << "the open offers no name of the save";
    EXPECT_EQ(fake.files.requests.back().startFolder, ProgramPath("images").toStdString());
    EXPECT_EQ(editor.Picture1->image().pixel(0, 0), qRgb(200, 10, 10));
    // isHidden tells the picture box's own state. isVisible would also be false whenever the
    // editor window itself is not on screen.
    EXPECT_FALSE(editor.Picture1->isHidden());
    EXPECT_TRUE(editor.Picture5->isHidden());
    EXPECT_EQ(editor.WorkImage.DIBSectionBitsPtr()(0, 669), 0) << "WorkImage stays as it was";

    // An unreadable or oversized file says so and changes nothing.
    const QImage foreground = editor.Picture1->image().copy();
    writeRaw(QString::fromStdString(images("junk.bmp")), "junk");
    fake.files.answers.push_back(images("junk.bmp"));
    m.Command5->press();
    ASSERT_EQ(fake.messages.shown.size(), 1u);
    // Only the beginning is compared, since the reason after the colon comes from the image
    // reader.
    EXPECT_EQ(fake.messages.shown[0].text.rfind("Could not read " + images("junk.bmp") + ": ", 0), 0u);
    EXPECT_EQ(editor.Picture1->image(), foreground);

    // The queue is empty again. The message count stays at the one from the junk file, so
    // cancelling is not reported as a failure.
    m.Command5->press();  // cancelled
    EXPECT_EQ(fake.messages.shown.size(), 1u);
    EXPECT_EQ(editor.Picture1->image(), foreground);
}

}  // namespace
