// The Plasma Creator opened from the image editor's Effects menu and driven by its buttons: its
// design texts and tile size, the random colours and seed, Create into the editor's foreground, the
// 16-bit refusal, the time label, the wallpaper and clipboard buttons, the hidden size options and
// stars, and the grayed averaging boxes.
#include <gtest/gtest.h>

#include <QFile>
#include <QTest>
#include <string>
#include <vector>

#include "EditorFixture.h"
#include "core/RandomSource.h"
#include "imageeditor/ui/PlasmaCreatorWindow.h"

using namespace vx;

namespace vxtest {
namespace {

struct PlasmaCreator : EditorFixture {
    void SetUp() override {
        closeCreator();
        EditorFixture::SetUp();
    }
    void TearDown() override {
        closeCreator();
        EditorFixture::TearDown();
    }
    static void closeCreator() {
        unloadForm<PlasmaCreatorWindow>();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The window as the Effects entry "PlasmaCreator" shows it.
    static PlasmaCreatorWindow& creator() {
        menu("plasmathreeme");
        EXPECT_TRUE(isOpen<PlasmaCreatorWindow>());
        return form<PlasmaCreatorWindow>();
    }
    static QImage result(PlasmaCreatorWindow& w) { return w.picResult->canvas().loadedPicture(); }
    static QImage fileImage(const QString& path) {
        QImage img(path);
        return img.convertToFormat(QImage::Format_RGB32);
    }
};

TEST_F(PlasmaCreator, OpensFromTheEffectsMenuWithItsDesignSettings) {
    PlasmaCreatorWindow& w = creator();
    EXPECT_TRUE(w.isShown());
    EXPECT_EQ(w.Caption(), "Plasma Creator");
    EXPECT_EQ(w.Text3->Text(), ".25");
    EXPECT_EQ(w.Text1->Text(), ".5");
    EXPECT_EQ(w.Text2->Text(), ".5");
    EXPECT_EQ(w.Text5->Text(), "12345326");
    EXPECT_EQ(w.lblTime->Caption(), "Plasma was created for you in ? seconds.");
    // The tile and the result take the foreground box's outer size, border included.
    EXPECT_EQ(w.pictile[0]->canvas().drawingSize(), QSize(975, 671));
    EXPECT_EQ(w.picResult->canvas().drawingSize(), QSize(975, 671));
    EXPECT_FALSE(w.cmdSetWallpaper->isEnabled());
    EXPECT_EQ(w.WallpaperCount, 0);

    // The sliders write their boxes; the corner sliders colour their swatches.
    w.HScroll9->setValue(1300);
    w.HScroll1->setValue(7);
    w.HScroll2->setValue(150);
    EXPECT_EQ(w.Text3->Text(), "1.3");
    EXPECT_EQ(w.Text1->Text(), "0.07");
    EXPECT_EQ(w.Text2->Text(), "1.5");
    w.HScroll10->setValue(11);
    w.HScroll11->setValue(22);
    w.HScroll12->setValue(33);
    EXPECT_EQ(w.Picture3->BackColor(), PictureBox::RGB(11, 22, 33));
    // Each pan bar moves one edge of the tile and the result.
    const QPoint start = w.picResult->canvas().place();
    w.HScroll16->setValue(-1200);
    EXPECT_EQ(w.picResult->canvas().place(), QPoint(-1200, start.y()));
    w.VScroll1->setValue(300);
    for (PictureBox* p : {w.picResult, w.pictile[0]}) EXPECT_EQ(p->canvas().place(), QPoint(-1200, 300));

    // Out of the user's reach: hidden, no focus, no access key.
    for (QWidget* hidden : std::vector<QWidget*>{w.cmdSetWallpaper, w.Command2, w.Command3, w.Frame1,
                                                 w.Frame3, w.pictile[1], w.pictile[2], w.pictile[3]})
        EXPECT_FALSE(hidden->isVisibleTo(&w)) << hidden->objectName().toStdString();
    for (CommandButton* b : {w.cmdSetWallpaper, w.Command2, w.Command3}) {
        EXPECT_EQ(b->focusPolicy(), Qt::NoFocus);
        EXPECT_TRUE(b->shortcut().isEmpty());
    }
    EXPECT_EQ(w.cmdSetWallpaper->Caption(), "&Set as Wallpaper");

    // A second click on the entry shows the open window as it stands.
    w.Text5->setText("77");
    EXPECT_EQ(creator().Text5->Text(), "77");
}

TEST_F(PlasmaCreator, TheTileTakesTheForegroundsSizeWhenTheWindowLoads) {
    editor().Option3->setValue(true);  // "512 x 512"
    PlasmaCreatorWindow& w = creator();
    EXPECT_EQ(w.pictile[0]->canvas().drawingSize(), QSize(516, 516));
    // A later image size leaves the tile as it is.
    editor().Option6->setValue(true);
    EXPECT_EQ(w.pictile[0]->canvas().drawingSize(), QSize(516, 516));
}

TEST_F(PlasmaCreator, RandomColoursAndSeedsComeFromTheEditorsGenerator) {
    ScriptedRandomSource random;
    // The load's twelve corner values, then "Rndomize seed" twice, then "&Randomclrs".
    random.draws = {0.0, 0.5, 0.999999, 0.1, 0.2, 0.3, 0.4, 0.6, 0.7, 0.8, 0.9, 0.05, 0.999999, 0.0};
    for (int k = 0; k < 12; ++k) random.draws.push_back(0.9999999);
    editor().setRandomSource(&random);
    PlasmaCreatorWindow& w = creator();
    EXPECT_EQ(random.clockReseeds, 1) << "the load reseeds from the clock";
    EXPECT_EQ(w.HScroll3->Value(), 0);
    EXPECT_EQ(w.HScroll4->Value(), 127);
    EXPECT_EQ(w.HScroll5->Value(), 254);
    EXPECT_EQ(w.Picture1->BackColor(), PictureBox::RGB(0, 127, 254));
    EXPECT_EQ(w.HScroll15->Value(), 12);

    w.Command1->press();
    EXPECT_EQ(w.Text5->Text(), "143999");
    w.Command1->press();
    EXPECT_EQ(w.Text5->Text(), "0");

    w.randomizecolors->press();
    for (HScrollBar* b : {w.HScroll3, w.HScroll4, w.HScroll5, w.HScroll6, w.HScroll7, w.HScroll8, w.HScroll10,
                          w.HScroll11, w.HScroll12, w.HScroll13, w.HScroll14, w.HScroll15})
        EXPECT_EQ(b->Value(), 254) << b->objectName().toStdString();
    for (PictureBox* swatch : {w.Picture1, w.Picture2, w.Picture3, w.Picture4})
        EXPECT_EQ(swatch->BackColor(), PictureBox::RGB(254, 254, 254));
}

TEST_F(PlasmaCreator, CreateHandsTheSamePlasmaForTheSameSeedToTheForeground) {
    PlasmaCreatorWindow& w = creator();
    ImageEditorWindow& e = editor();
    const QImage background = e.Picture5->image().copy();
    w.Text5->setText("4711");
    w.cmdCreateTile->press();
    const QImage first = result(w);
    ASSERT_EQ(first.size(), QSize(975, 671));
    EXPECT_EQ(w.picResult->image(), first);
    EXPECT_EQ(w.PlasmaCallCount, 331825);
    EXPECT_TRUE(w.cmdSetWallpaper->isEnabled());
    // The foreground's loaded picture, and "fix image" took it into WorkImage.
    EXPECT_EQ(e.Picture1->canvas().loadedPicture(), first);
    EXPECT_EQ(workImage(), e.Picture1->image().copy(0, 0, e.WorkImage.Width(), e.WorkImage.Height()));
    EXPECT_EQ(e.Picture1->image().copy(0, 0, 10, 10), first.copy(0, 0, 10, 10));
    EXPECT_EQ(e.Picture5->image(), background);
    // The four start corners were computed again.
    EXPECT_NE(PictureCanvas::fromRgb(first.pixel(0, 0)),
              PictureBox::RGB(w.HScroll3->Value(), w.HScroll4->Value(), w.HScroll5->Value()));

    w.Command1->press();
    w.cmdCreateTile->press();
    EXPECT_NE(result(w), first) << "a new seed, the same corners";
    w.Text5->setText("4711");
    w.cmdCreateTile->press();
    EXPECT_EQ(result(w), first);

    // "Tile": the 2 x 2 mirrored result; the foreground keeps its size and shows the plain tile.
    w.Check11->setValue(1);
    w.cmdCreateTile->press();
    ASSERT_EQ(result(w).size(), QSize(1950, 1342));
    EXPECT_EQ(result(w).copy(0, 0, 975, 671), first);
    EXPECT_EQ(e.Picture1->canvas().outerSize(), QSize(975, 671));
    EXPECT_EQ(e.Picture1->image().copy(0, 0, 970, 670), first.copy(0, 0, 970, 670));
    EXPECT_EQ(workImage(), first.copy(0, 0, 970, 670));
}

TEST_F(PlasmaCreator, TheCornerAndLimitSlidersReachTheTile) {
    PlasmaCreatorWindow& w = creator();
    // A square tile keeps its start corners: colours 1 to 4 at top left, top right, bottom left and
    // bottom right.
    w.Text4->setText("5");
    w.Option6->setValue(true);
    w.Text3->setText("0");
    const int colours[4][3] = {{0, 10, 20}, {255, 30, 40}, {0, 50, 60}, {255, 70, 80}};
    const std::array<std::array<HScrollBar*, 3>, 4> bars{{{w.HScroll3, w.HScroll4, w.HScroll5},
                                                          {w.HScroll6, w.HScroll7, w.HScroll8},
                                                          {w.HScroll10, w.HScroll11, w.HScroll12},
                                                          {w.HScroll13, w.HScroll14, w.HScroll15}}};
    for (size_t c = 0; c < 4; ++c)
        for (size_t k = 0; k < 3; ++k) bars[c][k]->setValue(colours[c][k]);
    // Red minimum above its maximum: every corner's red enters as the maximum; green held to
    // 50..60; blue to 77.
    w.HScroll17->setValue(200);
    w.HScroll18->setValue(100);
    w.HScroll19->setValue(50);
    w.HScroll20->setValue(60);
    w.HScroll21->setValue(77);
    w.HScroll22->setValue(77);
    w.cmdCreateTile->press();
    const QImage made = result(w);
    ASSERT_EQ(made.size(), QSize(5, 5));
    const QPoint corners[4] = {{0, 0}, {4, 0}, {0, 4}, {4, 4}};
    for (size_t c = 0; c < 4; ++c)
        EXPECT_EQ(PictureCanvas::fromRgb(made.pixel(corners[c])),
                  PictureBox::RGB(colours[c][0], colours[c][1], colours[c][2]))
            << "colour " << c + 1;
    for (const QPoint p : {QPoint(2, 0), QPoint(0, 2), QPoint(2, 2), QPoint(3, 3)}) {
        const QRgb v = made.pixel(p);
        EXPECT_EQ(qRed(v), 100);
        EXPECT_GE(qGreen(v), 50);
        EXPECT_LE(qGreen(v), 60);
        EXPECT_EQ(qBlue(v), 77);
    }
}

TEST_F(PlasmaCreator, AScaleBeyondSixteenBitsChangesNothing) {
    PlasmaCreatorWindow& w = creator();
    ImageEditorWindow& e = editor();
    const QImage foreground = e.Picture1->image().copy();
    const QImage tile = w.pictile[0]->image().copy();
    Random after = program().rng;
    w.Text3->setText("20");
    w.cmdCreateTile->press();
    EXPECT_EQ(w.pictile[0]->image(), tile);
    EXPECT_TRUE(result(w).isNull());
    EXPECT_EQ(e.Picture1->image(), foreground);
    EXPECT_FALSE(w.cmdSetWallpaper->isEnabled());
    EXPECT_EQ(w.lblTime->Caption(), "Plasma was created for you in ? seconds.");
    EXPECT_EQ(program().rng.next(), after.next()) << "the generator is not restarted";
}

TEST_F(PlasmaCreator, TheTimeLabelShowsTheSecondsToTwoDecimals) {
    ScriptedRandomSource random;
    random.scriptedClock.millisecondStep = 1125;
    editor().setRandomSource(&random);
    PlasmaCreatorWindow& w = creator();
    w.Text3->setText("0");
    w.cmdCreateTile->press();
    EXPECT_EQ(w.lblTime->Caption(), "Plasma was created for you in 1.12 seconds.");
}

TEST_F(PlasmaCreator, TheWallpaperButtonWritesANewNumberedFileEachPress) {
    PlasmaCreatorWindow& w = creator();
    w.Text3->setText("0");
    w.cmdCreateTile->press();
    const QImage made = result(w);
    w.cmdSetWallpaper->press();
    w.cmdSetWallpaper->press();
    const QString first = ProgramPath("Plasma1.bmp"), second = ProgramPath("Plasma2.bmp");
    EXPECT_EQ(fake.wallpaper.paths, (std::vector<std::string>{first.toStdString(), second.toStdString()}));
    EXPECT_EQ(fileImage(first), made);
    EXPECT_EQ(fileImage(second), made);
    EXPECT_TRUE(fake.messages.shown.empty());

    // A failed write: the warning names the file, nothing is set and no file is left.
    PictureBox::failNextSaveForTesting();
    w.cmdSetWallpaper->press();
    const QString third = ProgramPath("Plasma3.bmp");
    ASSERT_EQ(fake.messages.shown.size(), 1u);
    EXPECT_EQ(fake.messages.shown[0].title, "Wallpaper not set.");
    EXPECT_EQ(fake.messages.shown[0].text, "No tile has been created yet or the current tile (named: " +
                                               third.toStdString() + ") has been deleted.");
    EXPECT_EQ(fake.wallpaper.paths.size(), 2u);
    EXPECT_FALSE(QFile::exists(third));

    // Reopened: disabled again, and counting from 1.
    closeCreator();
    PlasmaCreatorWindow& again = creator();
    EXPECT_FALSE(again.cmdSetWallpaper->isEnabled());
    again.Text3->setText("0");
    again.Text5->setText("9");
    again.cmdCreateTile->press();
    again.cmdSetWallpaper->press();
    EXPECT_EQ(fake.wallpaper.paths.back(), first.toStdString());
    EXPECT_EQ(fileImage(first), result(again));
}

TEST_F(PlasmaCreator, TheClipboardButtonPutsTheResultThere) {
    PlasmaCreatorWindow& w = creator();
    w.Command2->press();
    EXPECT_TRUE(fake.clipboard.picture.isNull()) << "nothing made yet";
    w.Check11->setValue(1);
    w.cmdCreateTile->press();
    w.Command2->press();
    EXPECT_EQ(fake.clipboard.picture, result(w));
    EXPECT_EQ(fake.clipboard.picture.size(), QSize(1950, 1342));
}

TEST_F(PlasmaCreator, TheHiddenSizeOptionsAndStarsDoTheirLeast) {
    PlasmaCreatorWindow& w = creator();
    ImageEditorWindow& e = editor();
    e.Picture1->image().fill(qRgb(1, 2, 3));  // drawn on the foreground
    w.Option2->setValue(true);                // "512"
    for (PictureBox* p : {w.pictile[0], w.picResult}) EXPECT_EQ(p->canvas().drawingSize(), QSize(512, 512));
    for (PictureBox* p : {e.Picture1, e.Picture5}) EXPECT_EQ(p->canvas().outerSize(), QSize(512, 512));
    EXPECT_NE(e.Picture1->image().pixel(0, 0), qRgb(1, 2, 3)) << "the editor's pictures were cleared";

    // "custom>>" takes Text4; a size beyond the editor's largest picture changes nothing.
    w.Option6->setValue(true);
    EXPECT_EQ(w.pictile[0]->canvas().drawingSize(), QSize(128, 128));
    w.Text4->setText("3000");
    w.Option1->setValue(true);
    w.Option6->setValue(true);
    EXPECT_EQ(w.pictile[0]->canvas().drawingSize(), QSize(256, 256));
    w.Option5->setValue(true);  // "4096"
    EXPECT_EQ(w.pictile[0]->canvas().drawingSize(), QSize(256, 256));
    // The six sizes are one group over their two rows.
    w.Option2->setValue(true);
    for (OptionButton* o : {w.Option1, w.Option3, w.Option4, w.Option5, w.Option6})
        EXPECT_FALSE(o->Value()) << o->objectName().toStdString();
    w.Option1->setValue(true);
    EXPECT_EQ(w.pictile[0]->canvas().drawingSize(), QSize(256, 256));
    EXPECT_FALSE(w.Option2->Value());

    w.Text3->setText("0");
    w.cmdCreateTile->press();
    EXPECT_EQ(result(w).size(), QSize(256, 256));

    ScriptedRandomSource random;
    random.draws = {0.5, 0.25};
    e.setRandomSource(&random);
    w.Command3->press();
    EXPECT_EQ(random.drawn, 2u * PlasmaCreatorWindow::StarCount);
    EXPECT_EQ(w.pictile[0]->pixel(128, 64), 0xFFFFFF);
    EXPECT_EQ(w.picResult->pixel(128, 64), 0xFFFFFF);
}

TEST_F(PlasmaCreator, ARightPressGraysAnAveragingBox) {
    PlasmaCreatorWindow& w = creator();
    QTest::mouseClick(w.Check8, Qt::RightButton);
    EXPECT_EQ(w.Check8->Value(), 2);
    EXPECT_EQ(w.PlasmaSettings().centreModes[2], KeepChannel);
    QTest::mouseClick(w.Check8, Qt::LeftButton);
    EXPECT_EQ(w.Check8->Value(), 1) << "a left click on a grayed box checks it";
    QTest::mouseClick(w.Check8, Qt::LeftButton);
    EXPECT_EQ(w.Check8->Value(), 0);
    w.Check4->setValue(1);
    w.Check3->setValue(1);
    const ColourPlasmaSettings s = w.PlasmaSettings();
    EXPECT_EQ(s.edgeModes[0], SubtractDisplacement);
    EXPECT_TRUE(s.freshEdgeDisplacements);
    EXPECT_FALSE(s.freshCentreDisplacements);
}

}  // namespace
}  // namespace vxtest
