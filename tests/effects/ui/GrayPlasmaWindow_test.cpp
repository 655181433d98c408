// The Graylevel Plasma Creator driven through its named controls: creations into the view's gray
// image, the seed and corner commands, the mirrors, the hidden options and the wallpaper button; and
// the Gray Levels Edit window's follow-profile stroke bars.
#include "effects/ui/GrayPlasmaWindow.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTest>
#include <cmath>
#include <string>
#include <vector>

#include "effects/ui/GrayLevelsWindow.h"
#include "model/Program.h"
#include "model/Refresh.h"
#include "model/ui/ModelWindowFixture.h"
#include "view/ui/Redraw.h"
#include "view/ui/ViewOptionsWindow.h"
#include "view/ui/ViewWindow.h"
#include "view/ui/ViewWindowFixture.h"

using namespace vx;

namespace vxtest {
namespace {

// The same packing of one level into three equal channels as pixel() and BackColor() return. It
// has internal linkage, so other test files can define their own.
int gray(int v) { return PictureBox::RGB(v, v, v); }

// Creations write into the view window's Picture2, the same image the Gray Levels Edit window
// paints on, which is why the stroke bar tests below can build on this fixture. A test fills the
// image, presses a command and compares both the pixels and what the view was given.
struct GrayPlasmaWindowTest : ModelWindowFixture {
    GrayPlasmaWindow& window() { return form<GrayPlasmaWindow>(); }
    static PictureBox& image() { return *form<ViewWindow>().Picture2; }
    static void fill(int colour) { image().image().fill(PictureBox::toQColor(colour)); }
    // The plasma's rectangle at the opening size, columns 0..964 and rows 0..635, after a creation.
    static QImage created(GrayPlasmaWindow& w, const char* seed) {
        // The seed is typed before the press, since the creation reads it from the box.
        w.Text5->setText(seed);
        w.cmdCreateTile->press();
        // The image has one more row, 636, which the plasma leaves alone. Comparing whole images
        // would fail after two different fills even when the plasmas are equal.
        return image().image().copy(QRect(0, 0, 965, 636));
    }
};

TEST_F(GrayPlasmaWindowTest, CreatesTheSamePlasmaForTheSameSeedAndTheViewShowsIt) {
    GrayPlasmaWindow& w = window();
    fill(gray(3));
    // take() gives the redraws since the counter was made or last taken, so successive checks do
    // not add up.
    RedrawCounter redraws;
    const QImage first = created(w, "777");
    EXPECT_EQ(redraws.take(), 0) << "the view is given the image, not redrawn";
    EXPECT_EQ(form<ViewWindow>().backgroundPicture(), image().image());
    // isVisibleTo asks whether the picture would show if the form did, so the form itself need not
    // be on the screen.
    EXPECT_TRUE(form<ViewWindow>().Picture1->isVisibleTo(&form<ViewWindow>()));
    EXPECT_FALSE(image().isVisibleTo(&form<ViewWindow>()));
    EXPECT_NE(first.pixel(300, 300), PictureBox::toQColor(gray(3)).rgb());
    // The new seed comes from where the creation left the generator. The same seed therefore leads
    // to the same next seed, which the second round checks.
    w.Command1->press();  // "Randomize seed" right after a creation
    const std::string next = w.Text5->Text();

    // A different fill from the first round: an equal result shows that the plasma does not depend
    // on what was in the image.
    fill(gray(200));
    EXPECT_EQ(created(w, "777"), first);
    w.Command1->press();
    EXPECT_EQ(w.Text5->Text(), next) << "the same new seed every time";
    EXPECT_NE(created(w, "778"), first);
    // Only the two ends of the caption are fixed, as the time between them varies; " seconds." is
    // 9 characters.
    EXPECT_EQ(w.lblTime->Caption().rfind("Plasma was created for you in ", 0), 0u);
    EXPECT_EQ(w.lblTime->Caption().substr(w.lblTime->Caption().size() - 9), " seconds.");
}

TEST_F(GrayPlasmaWindowTest, ATypedScaleBeyondSixteenBitsChangesNothing) {
    GrayPlasmaWindow& w = window();
    fill(gray(3));
    // A fill alone does not reach the view. Showing it first gives image and view the same known
    // state for the checks after the refusal.
    form<ViewWindow>().ShowGrayImage();
    const QImage before = image().image().copy();
    w.Text3->setText("21");
    w.cmdCreateTile->press();
    EXPECT_EQ(image().image(), before);
    EXPECT_EQ(form<ViewWindow>().backgroundPicture(), before);
    // The wallpaper button stays disabled after a refused creation and is enabled by the one that
    // succeeds.
    EXPECT_FALSE(w.cmdSetWallpaper->isEnabled());
    // The largest whole scale that still works, tried in the same window to show that the refusal
    // left it usable.
    w.Text3->setText("20");
    w.cmdCreateTile->press();
    EXPECT_NE(image().image(), before);
    EXPECT_TRUE(w.cmdSetWallpaper->isEnabled());
}

TEST_F(GrayPlasmaWindowTest, ReopeningStartsAgainWithTheSameSeedAndCornerLevels) {
    // Looks the form up anew at each call, so the second call reads the reopened window and not
    // the deleted one.
    auto opening = [] {
        GrayPlasmaWindow& w = form<GrayPlasmaWindow>();
        return std::vector<std::string>{
            w.Text5->Text(), std::to_string(w.HScroll3->Value()), std::to_string(w.HScroll6->Value()),
            std::to_string(w.HScroll10->Value()), std::to_string(w.HScroll13->Value())};
    };
    const std::vector<std::string> first = opening();
    // These two presses change the corner levels and the seed and draw from the generator. Equal
    // values after reopening therefore mean that opening does not depend on where the generator
    // stands.
    window().Command2->press();
    window().Command1->press();
    unloadForm<GrayPlasmaWindow>();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(opening(), first);
}

TEST_F(GrayPlasmaWindowTest, CornerCommandsContinueTheGeneratorAndMirrorsFollowTheirBars) {
    GrayPlasmaWindow& w = window();
    // A separate copy, taken once the window is open and before the press, so it yields the same
    // numbers the command is about to draw.
    Random expected = program().rng;
    w.Command2->press();  // "Randomize"
    for (HScrollBar* bar : {w.HScroll3, w.HScroll6, w.HScroll10, w.HScroll13}) {
        // Gives 1 to 250: a draw of 0.5 becomes 125 + 1 = 126. The bars are listed in the order in
        // which they draw, so reordering them breaks the comparison.
        const int v = static_cast<int>(std::floor(expected.next() * 250)) + 1;
        EXPECT_EQ(bar->Value(), v) << bar->objectName().toStdString();
    }
    EXPECT_EQ(w.Picture4->BackColor(), gray(w.HScroll13->Value()));
    w.randomizecolors->press();  // hidden
    // Continues after the four draws above, with twelve more. This command has no + 1 and a factor
    // of 255, so 0.5 becomes 127 and 0 is possible.
    for (HScrollBar* bar : {w.HScroll3, w.HScroll4, w.HScroll5, w.HScroll6, w.HScroll7, w.HScroll8,
                            w.HScroll10, w.HScroll11, w.HScroll12, w.HScroll13, w.HScroll14, w.HScroll15})
        EXPECT_EQ(bar->Value(), static_cast<int>(std::floor(expected.next() * 255)))
            << bar->objectName().toStdString();
    EXPECT_EQ(w.Picture2->BackColor(),
              PictureBox::RGB(w.HScroll6->Value(), w.HScroll7->Value(), w.HScroll8->Value()));
    // Picks a value that differs from the present one, because setting an equal value would raise
    // no change and leave the swatch as it was.
    w.HScroll6->setValue(w.HScroll6->Value() == 9 ? 10 : 9);
    EXPECT_EQ(w.Picture2->BackColor(), gray(w.HScroll6->Value())) << "the level alone makes it gray";

    const struct {
        ScrollBar* bar;
        int value;
        TextBox* box;
        const char* text;
    } mirrors[] = {{w.HScroll9, 1, w.Text3, "0.001"},
                   {w.HScroll1, 100, w.Text1, "1"},
                   {w.HScroll2, 7, w.Text2, "0.07"},
                   {w.HScroll16, 50, w.Text4, "50"},
                   {w.HScroll23, 100, w.Text6, "100"}};
    // The bars hold whole numbers and the boxes scaled ones: HScroll9 is divided by 1000, HScroll1
    // and HScroll2 by 100, and the other two are shown as they are.
    for (const auto& m : mirrors) {
        m.bar->setValue(m.value);
        EXPECT_EQ(m.box->Text(), m.text) << m.bar->objectName().toStdString();
    }
    // HScroll17 carries HScroll19 and HScroll21 with it, and HScroll18 carries HScroll20 and
    // HScroll22, so one pair of bars sets the range of all three channels.
    w.HScroll17->setValue(40);
    w.HScroll18->setValue(90);
    EXPECT_EQ(w.HScroll19->Value(), 40);
    EXPECT_EQ(w.HScroll21->Value(), 40);
    EXPECT_EQ(w.HScroll20->Value(), 90);
    EXPECT_EQ(w.HScroll22->Value(), 90);
    // Width, height and scale are still those the mirror loop left: 100 from HScroll23, 50 from
    // HScroll16 and 0.001 from HScroll9.
    const GrayPlasmaSettings s = w.PlasmaSettings();
    EXPECT_EQ(s.channelMin, (std::array<int, 3>{40, 40, 40}));
    EXPECT_EQ(s.width, 100);
    EXPECT_EQ(s.height, 50);
    EXPECT_DOUBLE_EQ(s.scale, 0.001);
}

TEST_F(GrayPlasmaWindowTest, HiddenOptionsReachTheColourSteps) {
    GrayPlasmaWindow& w = window();
    for (QWidget* hidden : std::vector<QWidget*>{w.Frame5, w.Frame3, w.cmdSetWallpaper, w.randomizecolors,
                                                w.HScroll19, w.HScroll4, w.HScroll15}) {
        // On a window that was not shown, isVisible() would be false for any control and the check
        // would mean nothing.
        w.showForm();
        EXPECT_FALSE(hidden->isVisible()) << hidden->objectName().toStdString();
    }
    for (CheckBox* box : {w.Check4, w.Check5, w.Check6, w.Check7, w.Check8, w.Check9}) {
        // The left press leaves the box at 0 and the right one sets its third state, 2, which the
        // settings below turn into KeepChannel.
        box->onMouseDown(LeftMouse, 0, 0, 0);
        EXPECT_EQ(box->Value(), 0);
        box->onMouseDown(RightMouse, 0, 0, 0);
        EXPECT_EQ(box->Value(), 2) << box->objectName().toStdString();
    }
    w.Check3->setValue(1);
    // Takes Check5 from 2 to 1, which selects subtraction for edge mode 1 while the neighbouring
    // mode keeps its channel. Check3 above switches on fresh displacements for the edges but not
    // for the centre.
    w.Check5->setValue(1);
    const GrayPlasmaSettings s = w.PlasmaSettings();
    EXPECT_TRUE(s.freshEdgeDisplacements);
    EXPECT_FALSE(s.freshCentreDisplacements);
    EXPECT_EQ(s.edgeModes[0], KeepChannel);
    EXPECT_EQ(s.edgeModes[1], SubtractDisplacement);
    EXPECT_EQ(s.centreModes[3], KeepChannel);
}

TEST_F(GrayPlasmaWindowTest, TheWallpaperButtonSetsPlasmaBmpOrSaysItIsMissing) {
    GrayPlasmaWindow& w = window();
    const QString path = GrayPlasmaWindow::WallpaperPath();
    EXPECT_EQ(path, ProgramPath("Plasma.bmp"));
    QFile::remove(path);
    w.SetWallpaper();
    ASSERT_EQ(fake.messages.shown.size(), 1u);
    EXPECT_EQ(fake.messages.shown[0].title, "Wallpaper not set.");
    EXPECT_EQ(fake.messages.shown[0].text, "No tile has been created yet or the current tile (named: " +
                                               path.toStdString() + ") has been deleted.");
    EXPECT_EQ(fake.messages.shown[0].icon, MessageIcon::Exclamation);
    EXPECT_TRUE(fake.wallpaper.paths.empty());

    // Creates the file the command looks for. The message count staying at 1 afterwards shows that
    // success is silent.
    ASSERT_TRUE(image().SavePicture(path));
    w.SetWallpaper();
    EXPECT_EQ(fake.wallpaper.paths, std::vector<std::string>{path.toStdString()});
    EXPECT_EQ(fake.messages.shown.size(), 1u);

    // A setting that cannot be recorded is the settings file's write failure, not a missing tile.
    fake.wallpaper.succeed = false;
    w.SetWallpaper();
    // The fake lists a path even when told to fail, so the count shows that the setting was
    // attempted and that the message came afterwards.
    EXPECT_EQ(fake.wallpaper.paths.size(), 2u);
    ASSERT_EQ(fake.messages.shown.size(), 2u);
    EXPECT_EQ(fake.messages.shown[1].text, "Could not write registry.ini: the setting could not be recorded");
}

// ---- The follow-profile strokes of the Gray Levels Edit window

struct ProfileStrokeBars : GrayPlasmaWindowTest {
    GrayLevelsWindow& gl() { return form<GrayLevelsWindow>(); }
    static int grayAt(int x, int y) { return ColorToGray(image().pixel(x, y)); }
    void SetUp() override {
        // The base must run first, since the lines below use the forms and the store.
        GrayPlasmaWindowTest::SetUp();
        ViewWindow& view = form<ViewWindow>();
        // The pan puts the model's origin at pixel (301, 400), with the row being the negated
        // vertical value. The profile from x = 0 to 300 therefore runs along row 400 from column
        // 301 to 601, and column 450 lies near its middle.
        view.HScroll1->setValue(301);
        view.VScroll1->setValue(-400);
        // The current profile: from (0, 0) to (300, 0).
        const int j = form<ViewOptionsWindow>().CurrentProfile();
        store().profileHeader(j).PointCount = 2;
        store().profilePoint(0, j).X = 0;
        store().profilePoint(0, j).Y = 0;
        store().profilePoint(1, j).X = 300;
        store().profilePoint(1, j).Y = 0;
        fill(gray(128));
    }
};

TEST_F(ProfileStrokeBars, TheFirstLeftArrowPressDrawsTheWidestStrokeAndTheViewShowsIt) {
    const struct {
        // A function and not a bar, because the window is only looked up inside the loop. HScroll1
        // paints its own value, 254, and HScroll2 the complement, 255 - 254 = 1.
        HScrollBar* (*bar)(GrayLevelsWindow&);
        int gray;
    } cases[] = {{[](GrayLevelsWindow& w) { return w.HScroll1; }, 254},
                 {[](GrayLevelsWindow& w) { return w.HScroll2; }, 1}};
    for (const auto& c : cases) {
        HScrollBar* bar = c.bar(gl());
        SCOPED_TRACE(bar->objectName().toStdString());
        fill(gray(128));
        RedrawCounter redraws;
        // One arrow step takes the bar from its opening 255 to 254. The bar already stands at its
        // top, so this is the first change a user can make with the arrow.
        bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
        EXPECT_EQ(bar->Value(), 254);
        // The stroke is one wider than the bar's value. 255 pixels reach 127 to either side of row
        // 400, so 120 below is painted and 135 below is not.
        EXPECT_EQ(image().DrawWidth(), 255);
        EXPECT_EQ(grayAt(301, 400), c.gray);
        EXPECT_EQ(grayAt(450, 400 + 120), c.gray) << "127 pixels either side";
        EXPECT_EQ(grayAt(450, 400 + 135), 128);
        EXPECT_EQ(form<ViewWindow>().backgroundPicture(), image().image());
        EXPECT_EQ(redraws.take(), 0);
        bar->setValue(255);
    }
}

TEST_F(ProfileStrokeBars, AThumbDragDrawsOnceAtItsRelease) {
    HScrollBar* bar = gl().HScroll1;
    // While the thumb is held, the position moves but the value stays at 255, and the stroke hangs
    // on the value.
    bar->setSliderDown(true);
    bar->setSliderPosition(200);
    bar->setSliderPosition(100);
    EXPECT_EQ(grayAt(450, 400), 128) << "nothing while the thumb moves";
    EXPECT_EQ(bar->Value(), 255);
    bar->setSliderDown(false);
    EXPECT_EQ(bar->Value(), 100);
    EXPECT_EQ(grayAt(450, 400), 100);
    // The stroke of 100 is 101 wide and reaches 50 rows. A stroke drawn at the passing 200 would
    // reach 100 rows and colour this pixel.
    EXPECT_EQ(grayAt(450, 400 + 60), 128) << "no stroke of the passing values";
    EXPECT_EQ(image().DrawWidth(), 101);
}

TEST_F(ProfileStrokeBars, TheAddedAmountsWidenAndShiftEveryStroke) {
    // The amount is taken from HScroll1's gray and added to HScroll2's, both held to 0..255: 50 -
    // 100 gives 0, and (255 - 50) + 100 gives 255.
    gl().Slider13->setValue(100);
    gl().HScroll1->setValue(50);
    EXPECT_EQ(grayAt(450, 400), 0);
    gl().HScroll2->setValue(50);
    EXPECT_EQ(grayAt(450, 400), 255);
    gl().Slider1->setValue(800);
    gl().HScroll2->setValue(255);
    // The added width joins the usual one: 255 + 1 + 800 = 1056. The gray is (255 - 255) + 100 =
    // 100.
    EXPECT_EQ(image().DrawWidth(), 1056);
    // This pixel is 299 columns past the line's end and 390 rows above it, about 491 away. It lies
    // within the half width of 528 but is reached only because the stroke extends beyond its end
    // point.
    EXPECT_EQ(grayAt(900, 10), 100) << "a line 1056 wide covers the image's height";
}

}  // namespace
}  // namespace vxtest
