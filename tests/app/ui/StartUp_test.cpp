// The program's start-up: the state every run begins from, the limits of every selector, the tool
// windows it creates and places, and the load steps that start-up relies on.
#include <QFile>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QOpenGLContext>
#include <QOpenGLWidget>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <cmath>

#include "ShellFixture.h"
#include "app/ui/NotesWindow.h"
#include "app/ui/SplashWindow.h"
#include "app/ui/StartProgram.h"
#include "core/FileRules.h"
#include "core/Random.h"
#include "edit/ui/PreciseEditWindow.h"
#include "effects/ui/GrayLevelsWindow.h"
#include "effects/ui/GrayPlasmaWindow.h"
#include "files/ui/PresetPartsWindow.h"
#include "mesh/ui/FaceBuilderWindow.h"
#include "model/Program.h"
#include "model/ui/Refresh.h"
#include "sweep/ui/RevolveWindow.h"
#include "view/ui/Redraw.h"
#include "view/ui/ViewOptionsWindow.h"
#include "view/ui/ViewWindow.h"

using namespace vx;

namespace vxtest {
namespace {

// These tests run the whole start-up through startProgram and then read what it left behind: the
// shared state in program(), the controls of the tool windows, and the pixels drawn. Start-up is a
// chain of window loads and later writes to the same values, so many expectations tell which write
// came last. Tests that change an input file do so before the start, because the loads read it
// then. Where a test asks whether a window exists it uses windows().find, since form would open a
// missing one and hide the failure.
class StartUpTest : public ShellTest {};

TEST_F(StartUpTest, SharedStateAfterStartUp) {
    MainFrame& frame = startProgram();
    const Program& prog = program();

    // The view window's load wrote 90, 0, 0 during start-up; start-up's own values are in force.
    EXPECT_FLOAT_EQ(prog.shaded.angles[0], 245);
    EXPECT_FLOAT_EQ(prog.shaded.angles[1], 0);
    EXPECT_FLOAT_EQ(prog.shaded.angles[2], 45);
    EXPECT_DOUBLE_EQ(prog.shaded.offset[0], -500);
    EXPECT_DOUBLE_EQ(prog.shaded.offset[1], -800);
    EXPECT_DOUBLE_EQ(prog.shaded.offset[2], -100);
    EXPECT_TRUE(prog.shaded.glContextReady);
    EXPECT_EQ(prog.meshPointCounter, 1);
    EXPECT_EQ(prog.triangulationStart, 1);

    ViewOptionsWindow& vo = form<ViewOptionsWindow>();
    // The value stands at its own limit here, as it does for HScroll7 below; a limit written too
    // low would pull the value down with it.
    EXPECT_EQ(vo.HScroll5->Value(), 7700);
    EXPECT_EQ(vo.HScroll5->Max(), 7700);
    EXPECT_EQ(vo.HScroll7->Value(), 1);
    EXPECT_EQ(vo.HScroll7->Max(), 1);
    EXPECT_EQ(vo.Label3->Caption(), "faces 0 points 0");
    EXPECT_TRUE(vo.Option11->Value()) << "the first view mode is the shaded view";

    PreciseEditWindow& pe = form<PreciseEditWindow>();
    EXPECT_EQ(pe.HScroll20->Max(), 7700);
    EXPECT_EQ(pe.HScroll20->LargeChange(), 36);
    EXPECT_EQ(pe.HScroll25->Max(), 0);
    EXPECT_EQ(pe.HScroll25->Value(), 0);
    EXPECT_EQ(pe.HScroll25->LargeChange(), 36);

    RevolveWindow& rv = form<RevolveWindow>();
    EXPECT_EQ(rv.HScroll10->Value(), 31);
    EXPECT_EQ(rv.HScroll10->Max(), 36);
    EXPECT_EQ(rv.Text8->Text(), "31");
    // This is 360 divided by the 31 of HScroll10, written with 15 significant digits:
    // 11.61290322580645... becomes 11.6129032258065.
    EXPECT_EQ(rv.Text9->Text(), "11.6129032258065");
    EXPECT_EQ(rv.Text6->Text(), "31");
    // The load lowers the layer bars to 36 without running their handlers.
    EXPECT_EQ(rv.Text43->Text(), "1");
    EXPECT_EQ(rv.Text34->Text(), "62");
    EXPECT_EQ(rv.Text41->Text(), "119");
    EXPECT_EQ(prog.store.profileHeader(0).NumberOfLayers, 12);
    // The boxes are found by type and not by name, so a check box added to the window later is
    // covered as well.
    for (CheckBox* c : rv.findChildren<CheckBox*>())
        EXPECT_EQ(c->Value(), 0) << c->objectName().toStdString();
    EXPECT_FALSE(rv.Option2->Value()) << "Auto Revolve is off, so nothing was revolved";
    // With nothing revolved the part holds no points and no faces, which agrees with the "faces 0
    // points 0" label above. The setting for points per layer is nevertheless already in the
    // header.
    EXPECT_EQ(prog.store.header(0).maxpoints, 0);
    EXPECT_EQ(prog.store.header(0).maxfaces, 0);
    EXPECT_EQ(prog.store.header(0).PtsPerLayerMinus1, 31);
    EXPECT_EQ(form<FaceBuilderWindow>().HScroll11->Value(), 32);
    EXPECT_EQ(form<FaceBuilderWindow>().HScroll2->Value(), 29);
    EXPECT_EQ(form<FaceBuilderWindow>().Text14->Text(), "32");
    EXPECT_EQ(form<FaceBuilderWindow>().HScroll1->Value(), 1) << "the end cap's start point starts at 1";
    EXPECT_EQ(form<FaceBuilderWindow>().HScroll4->Value(), 1);

    // The default names end in the index of their record; one material and one part are taken as
    // samples.
    EXPECT_EQ(prog.store.material(7).GroupName, "bone_7");
    EXPECT_EQ(prog.store.header(2).PartName, "part_2");

    EXPECT_EQ(frame.Caption(), "Vextorin2 Trimo v2.14");
    ViewWindow& view = form<ViewWindow>();
    EXPECT_EQ(view.HScroll1->Value(), 301);
    EXPECT_EQ(view.Label14->Caption(), "301");
}

// The splash comes first: no main frame, no tool window and no OpenGL context exist while it shows;
// dismissing it runs the start-up, which prepares OpenGL.
TEST_F(StartUpTest, SplashShowsBeforeTheFrameToolWindowsAndOpenGL) {
    SplashWindow& splash = ShowStartSplash();
    EXPECT_TRUE(splash.isVisible());
    // find gives null for a window that is not open. Calling form here would create the very
    // windows whose absence is being tested.
    for (const char* name : {"MDIForm1", "Form36", "Form51", "Form5", "revolveprof"})
        EXPECT_EQ(windows().find(QString::fromLatin1(name)), nullptr) << name;
    // Qt makes this context while the application object is constructed if AA_ShareOpenGLContexts
    // is set, so the check also requires that the test program leaves that attribute off.
    EXPECT_EQ(QOpenGLContext::globalShareContext(), nullptr);
    EXPECT_FALSE(program().shaded.glContextReady);

    // Start-up has to be finished when this call returns, because the checks after it run without
    // giving the event loop a turn.
    splash.DismissSplash();
    EXPECT_NE(windows().find(QString::fromLatin1("MDIForm1")), nullptr);
    EXPECT_TRUE(program().shaded.glContextReady);
}

TEST_F(StartUpTest, ViewWindowAndViewOptionsShownInFrontAtTheirPlaces) {
    MainFrame& frame = startProgram();
    ViewWindow& view = form<ViewWindow>();
    ViewOptionsWindow& vo = form<ViewOptionsWindow>();
    EXPECT_TRUE(view.isShown());
    EXPECT_TRUE(vo.isShown());
    // Positions are in twips, 1440 to the inch. At 96 dots to the inch 15 twips make one pixel, so
    // 4300 lies at about pixel 286.
    EXPECT_EQ(view.Left(), 4300);
    EXPECT_EQ(view.Top(), 0);
    EXPECT_EQ(vo.Left(), 0);
    EXPECT_EQ(vo.Top(), 10);
    EXPECT_EQ(form<RevolveWindow>().Left(), 0);
    EXPECT_EQ(form<RevolveWindow>().Top(), 0);
    // Both are children of the frame's client area; View Options stands in front.
    ASSERT_NE(frame.clientArea()->activeSubWindow(), nullptr);
    // The client area knows its children by their sub-window frames, so the comparison uses
    // frameWidget and not the form.
    EXPECT_EQ(frame.clientArea()->activeSubWindow(), vo.frameWidget());
    // The other tool windows exist but stay hidden.
    for (const char* name :
         {"Plasma", "Specialeffects3", "material", "freeface", "editbyface", "specialeffects1", "Form5",
          "specialeffects5", "specialeffects6", "revolveprof", "Form55", "Formulas2frm", "Formulas3frm",
          "Formulas", "Dialog", "helpme", "Form12", "shapes", "shapes2"}) {
        // The lookup must not open anything: a window that start-up forgot has to come back as
        // null here.
        Form* f = windows().find(QString::fromLatin1(name));
        ASSERT_NE(f, nullptr) << name;
        EXPECT_FALSE(f->isShown()) << name;
    }
}

// The column left of the view window holds the tool windows placed there; none reaches into the view.
TEST_F(StartUpTest, ToolWindowsInTheColumnLeaveTheViewWindowUncovered) {
    startProgram();
    // Pending move, resize and layout events are handled first, so that the geometries read below
    // are the final ones.
    QCoreApplication::processEvents();
    const QRect viewFrame = form<ViewWindow>().frameWidget()->geometry();
    const QRect optionsFrame = form<ViewOptionsWindow>().frameWidget()->geometry();
    // The division turns twips into whole pixels and drops the remainder, as 4300 / 15 gives 286.
    EXPECT_EQ(viewFrame.left(), Form::ToolColumnTwips / 15);
    EXPECT_FALSE(viewFrame.intersects(optionsFrame)) << "View Options ends at x " << optionsFrame.right();
    // Every tool window placed in the column fits in it, border included.
    int placed = 0;
    for (const QString& name : windows().openNames()) {
        Form* f = windows().find(name);
        // Windows outside the client area have coordinates of another origin, and those that start
        // at or beyond the column's edge, such as the view window itself, are not meant to fit in
        // it.
        if (!f->isMdiChild() || f->Left() >= Form::ToolColumnTwips) continue;
        ++placed;
        // QRect::right() is the last pixel inside the rectangle, not the one after it. With the
        // view at 286 a tool window may reach 285, so the two may touch but not overlap.
        EXPECT_LE(f->frameWidget()->geometry().right(), viewFrame.left() - 1) << name.toStdString();
    }
    // Guards against an empty pass: if the filter above skipped every window, the loop would check
    // nothing and still succeed.
    EXPECT_GE(placed, 15);
}

// Start-up prepares OpenGL before the main frame is first shown; once the frame is up, a shaded model
// must show on the screen itself, not only in the frame read back from OpenGL.
TEST_F(StartUpTest, ShadedModelShowsOnTheScreenAfterStartUp) {
    MainFrame& frame = startProgram();
    // Before the window is exposed nothing of it is on the screen, and a screen grab would show
    // whatever lies there instead.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.mainWindow()));
    ModelStore& s = program().store;
    // Three large faces through the origin, one in each plane, of material 0.
    const double B = 3000;
    // Rows are taken three at a time, one face each: the first three have Z 0, the next three Y 0,
    // the last three X 0. From nearly any direction at least one face is therefore not seen
    // edge-on.
    const double corners[9][3] = {{-B, -B, 0}, {B, -B, 0},  {0, B, 0},  {-B, 0, -B}, {B, 0, -B},
                                  {0, 0, B},   {0, -B, -B}, {0, B, -B}, {0, 0, B}};
    // Points are numbered from 1 while the rows count from 0, hence the n - 1.
    for (int n = 1; n <= 9; ++n) {
        PointRecord& p = s.point(0, n);
        p.X = corners[n - 1][0], p.Y = corners[n - 1][1], p.Z = corners[n - 1][2];
    }
    for (int f = 1; f <= 3; ++f) {
        FaceRecord& face = s.face(0, f);
        // Face f owns three points in a row: face 2 gets 3 * 2 - 2 = 4, then 5 and 6.
        face.corner1pt = 3 * f - 2, face.corner2pt = 3 * f - 1, face.corner3pt = 3 * f;
        face.OnFlag = 1, face.group = 0;
    }
    // Start-up left these counts at 0 for points and faces. The face range includes both ends, so
    // 1 to 3 covers the three faces set above.
    s.header(0).minfaces = 1, s.header(0).maxfaces = 3, s.header(0).maxpoints = 9;
    s.material(0).Kd[0] = 0.2, s.material(0).Kd[1] = 0.6, s.material(0).Kd[2] = 0.7;
    RefreshFaceCorners();
    RedrawView();

    QWidget* picture = form<ViewWindow>().Picture1;
    // The rectangle is in global coordinates because it is used to index a picture of the entire
    // screen, not of the window.
    const QRect onScreen(picture->mapToGlobal(QPoint(0, 0)), picture->size());
    // Each call takes a new grab, so the wait below sees the screen change. Every eighth pixel in
    // both directions is sampled, and the result is a share from 0 to 1.
    auto colouredShare = [&] {
        const QImage shot = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
        int coloured = 0, all = 0;
        for (int y = onScreen.top(); y < onScreen.bottom(); y += 8)
            for (int x = onScreen.left(); x < onScreen.right(); x += 8, ++all)
                if ((shot.pixel(x, y) & 0xFFFFFF) != 0) ++coloured;
        // An empty rectangle yields no samples; the share is then 0 and not a division by zero.
        return all ? double(coloured) / all : 0.0;
    };
    // The frame read back from OpenGL holds the model ...
    const QImage readBack = form<ViewWindow>().grabShadedView();
    // Checking the read-back first separates the two failures: if it holds the model and the
    // screen does not, the drawing worked and the composing did not.
    ASSERT_FALSE(readBack.isNull());
    int colouredBack = 0;
    for (int y = 0; y < readBack.height(); y += 8)
        for (int x = 0; x < readBack.width(); x += 8)
            if ((readBack.pixel(x, y) & 0xFFFFFF) != 0) ++colouredBack;
    // On the grid of eight pixels each sample stands for 64, so more than 100 samples mean roughly
    // 6400 coloured pixels, well beyond a few stray ones.
    ASSERT_GT(colouredBack, 100);
    // ... and so does the screen, once the toolkit has composed it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return colouredShare() > 0.2; }, 5000))
        << "share of coloured pixels on screen: " << colouredShare();
}

// The frame's own surface only composes pictures: it has no depth buffer (a window-sized one would
// be memory for nothing), while the view keeps the depth buffer its shaded drawing needs.
TEST_F(StartUpTest, OnlyTheViewSurfaceHasADepthBuffer) {
    MainFrame& frame = startProgram();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.mainWindow()));
    // The native window belongs to the top-level widget, which window() climbs to, and exists only
    // after that widget has been shown.
    QWindow* window = frame.mainWindow()->window()->windowHandle();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->surfaceType(), QSurface::OpenGLSurface);
    // QSurfaceFormat reports -1 for a depth size that was not set and 0 for none, so both count as
    // no depth buffer.
    EXPECT_LE(window->format().depthBufferSize(), 0);
    auto* view = form<ViewWindow>().findChild<QOpenGLWidget*>(QStringLiteral("ShadedGlView"));
    ASSERT_NE(view, nullptr);
    // The platform may grant more bits than were asked for, so only a lower bound is tested.
    EXPECT_GE(view->format().depthBufferSize(), 16);
}

// Every selector limit that start-up writes, window by window.
TEST_F(StartUpTest, CapacityLimitsOfEverySelector) {
    startProgram();
    // A window has one row for each different limit, because its bars do not all share one. Bar
    // names are unique only within their window, so the lookup starts from the form.
    struct Limit {
        const char* window;
        std::vector<const char*> bars;
        int max;
    };
    const std::vector<Limit> limits = {
        {"Dialog", {"HScroll1"}, 1},
        {"Form5", {"HScroll2", "HScroll1", "HScroll5"}, 36},
        {"Form5", {"HScroll11"}, 1},
        {"Form51", {"HScroll3", "HScroll6"}, 36},
        {"Form51", {"HScroll4"}, 1},
        {"Form12", {"HScroll6"}, 1},
        {"Form55",
         {"HScroll4", "HScroll35", "HScroll24", "HScroll16", "HScroll28", "HScroll25", "HScroll27",
          "HScroll26", "HScroll56", "HScroll54", "HScroll55", "HScroll47", "HScroll52", "HScroll50"},
         36},
        {"Form55", {"HScroll2"}, 1},
        {"Formulas",
         {"HScroll25", "HScroll29", "HScroll22", "HScroll24", "HScroll23", "HScroll3", "HScroll18",
          "HScroll27", "HScroll14", "HScroll13", "HScroll10", "HScroll9", "HScroll11", "HScroll7",
          "HScroll8"},
         36},
        {"Formulas2frm", {"HScroll27", "HScroll24", "HScroll23", "HScroll25"}, 36},
        {"Formulas3frm",
         {"HScroll3", "HScroll25", "HScroll24", "HScroll23", "HScroll4", "HScroll13", "HScroll12", "HScroll2",
          "HScroll1"},
         36},
        {"Formulas3frm", {"HScroll14"}, 1},
        {"freeface",
         {"HScroll3", "HScroll1", "HScroll2", "HScroll11", "HScroll5", "HScroll6", "HScroll7", "HScroll9",
          "HScroll8"},
         36},
        {"freeface", {"HScroll4"}, 35},
        {"revolveprof",
         {"HScroll47", "HScroll48", "HScroll3", "HScroll6", "HScroll22", "HScroll9", "HScroll11",
          "HScroll10"},
         36},
        {"revolveprof", {"HScroll21"}, 1},
        {"specialeffects1", {"HScroll13", "HScroll14", "HScroll23", "HScroll22"}, 36},
        {"specialeffects1", {"HScroll26", "HScroll31", "HScroll5", "HScroll4", "HScroll6"}, 1},
        {"Specialeffects3", {"HScroll3"}, 36},
        {"specialeffects5", {"HScroll3", "HScroll8"}, 36},
        {"specialeffects5", {"HScroll1"}, 1},
        {"specialeffects5", {"HScroll7"}, 40},
        {"specialeffects5", {"HScroll5", "HScroll4"}, 7700},
        {"specialeffects6",
         {"HScroll10", "HScroll11", "HScroll36", "HScroll27", "HScroll32", "HScroll35", "HScroll30",
          "HScroll34", "HScroll12", "HScroll13"},
         36},
        {"specialeffects6", {"HScroll1"}, 1},
        {"shapes", {"HScroll2"}, 1},
        {"shapes2", {"HScroll2"}, 1},
        {"material", {"HScroll1"}, 40},
    };
    // Counts the bars whose limit is 1 across the table: eleven rows with a single bar and the
    // five of specialeffects1 make 16. A row added with that limit changes the expected total.
    int partSliders = 0;
    for (const Limit& l : limits) {
        Form* f = windows().find(QString::fromLatin1(l.window));
        ASSERT_NE(f, nullptr) << l.window;
        for (const char* bar : l.bars) {
            auto* s = f->findChild<ScrollBar*>(QString::fromLatin1(bar));
            ASSERT_NE(s, nullptr) << l.window << "." << bar;
            EXPECT_EQ(s->Max(), l.max) << l.window << "." << bar;
            EXPECT_LE(s->Value(), l.max) << l.window << "." << bar;
            if (l.max == 1) ++partSliders;
        }
    }
    EXPECT_EQ(partSliders, 16) << "part numbers 0..1 on sixteen sliders";

    // The values written with the limits.
    auto bar = [](const char* window, const char* name) {
        // Neither lookup is checked for null here; the loop above has already asserted each window
        // and bar that is read below.
        return windows().find(QString::fromLatin1(window))->findChild<ScrollBar*>(QString::fromLatin1(name));
    };
    EXPECT_EQ(bar("Formulas", "HScroll22")->Value(), 0);
    EXPECT_EQ(bar("Formulas", "HScroll24")->Value(), 36);
    EXPECT_EQ(bar("Formulas", "HScroll3")->Value(), 0);
    EXPECT_EQ(bar("specialeffects5", "HScroll4")->Value(), 7700);
    EXPECT_EQ(bar("revolveprof", "HScroll6")->Value(), 0) << "the profile windows' loads set the layer start";
}

// The material colours come from the generator before anything seeds or draws from it: the same on
// every start, each component a whole number of 256ths.
TEST_F(StartUpTest, MaterialColoursAreTheSameOnEveryStart) {
    // A generator of the test's own, with nothing drawn from it yet, replays the sequence that
    // start-up should have used.
    Random fresh;
    // A draw of 0.5 gives floor(127.5) = 127 and so 127 / 256 = 0.49609375.
    auto component = [&fresh] { return std::floor(fresh.next() * 255) / 256; };

    std::vector<double> first;
    startProgram();
    for (int m = 0; m <= MaxMaterialIndex; ++m) {
        const MaterialRecord& r = program().store.material(m);
        // The order is part of the test: the replay matches only if start-up drew Ka, Kd and Ks in
        // turn, three components each, material by material.
        for (const double* triple : {r.Ka, r.Kd, r.Ks})
            for (int c = 0; c < 3; ++c) {
                const double v = triple[c];
                first.push_back(v);
                EXPECT_DOUBLE_EQ(v, component()) << "material " << m;
                // Dividing by a power of two is exact in binary, so multiplying back gives a whole
                // number and needs no tolerance.
                EXPECT_EQ(v * 256, std::floor(v * 256)) << "material " << m;
                EXPECT_GE(v, 0);
                EXPECT_LT(v, 1);
            }
    }
    // Nine components for each of 42 materials make 378, which pins MaxMaterialIndex at 41.
    ASSERT_EQ(first.size(), 378u);

    // A second start in the same process, from a fresh program state.
    UnloadAllWindows();
    processDeletes();
    // The windows of the first start are gone by now, so their controls cannot carry anything over
    // into the second.
    resetProgram();
    startProgram();
    std::vector<double> second;
    for (int m = 0; m <= MaxMaterialIndex; ++m) {
        const MaterialRecord& r = program().store.material(m);
        for (const double* triple : {r.Ka, r.Kd, r.Ks})
            for (int c = 0; c < 3; ++c) second.push_back(triple[c]);
    }
    EXPECT_EQ(first, second);
}

TEST_F(StartUpTest, PlasmaLoadReseedsAndDrawsItsCornerLevels) {
    startProgram();
    Random expected;
    // The expected sequence starts from a reset and contains none of the material draws, so those
    // must not shift the seed.
    expected.reset();
    // The first draw picks the seed: 0.5 would give 72000. The same whole number is shown in
    // Text5, and the generator is then seeded with it.
    const long long seed = static_cast<long long>(std::floor(expected.next() * 144000));
    expected.seed(static_cast<double>(seed));
    GrayPlasmaWindow& pw = form<GrayPlasmaWindow>();
    EXPECT_EQ(pw.Text5->Text(), std::to_string(seed));
    // Listed in the order of the draws; exchanging two rows would compare a corner with another
    // one's level.
    const std::pair<HScrollBar*, PictureBox*> corners[] = {{pw.HScroll3, pw.Picture1},
                                                           {pw.HScroll6, pw.Picture2},
                                                           {pw.HScroll10, pw.Picture3},
                                                           {pw.HScroll13, pw.Picture4}};
    for (auto [bar, swatch] : corners) {
        // Adding 1 after rounding down keeps the level from being 0: a draw of 0.5 gives 125 + 1 =
        // 126, a draw of 0 gives 1.
        const int v = static_cast<int>(std::floor(expected.next() * 250)) + 1;
        EXPECT_EQ(bar->Value(), v);
        EXPECT_EQ(swatch->BackColor(), PictureBox::RGB(v, v, v));
    }
}

TEST_F(StartUpTest, GraySwatchesRunFrom250DownTo25) {
    startProgram();
    GrayLevelsWindow& gl = form<GrayLevelsWindow>();
    for (int i = 0; i < 10; ++i) {
        // Picture4 gets 250, Picture5 gets 225, and so on down to 25 for Picture13.
        const int v = 250 - 25 * i;
        EXPECT_EQ(gl.swatch(4 + i)->BackColor(), PictureBox::RGB(v, v, v)) << "Picture" << 4 + i;
    }
    EXPECT_EQ(gl.Picture14->BackColor(), 0);
    // One sample of the ramp, at x 10 and y 128, where the gray level equals the row.
    EXPECT_EQ(gl.Picture2->pixel(10, 128), PictureBox::RGB(128, 128, 128)) << "the gray ramp";
}

TEST_F(StartUpTest, HelpTextIsLoadedIntoTheNotesWindow) {
    startProgram();
    NotesWindow& notes = form<NotesWindow>();
    EXPECT_FALSE(notes.RichTextBox1->toPlainText().trimmed().isEmpty());
    EXPECT_FALSE(notes.Locked());
    EXPECT_FALSE(notes.isShown());
}

TEST_F(StartUpTest, MissingHelpFileLeavesTheNotesEmptyAndStartUpGoesOn) {
    // The file has to go before the start, since the notes window is filled while start-up runs.
    ASSERT_TRUE(QFile::remove(ProgramPath("help.rtf")));
    MainFrame& frame = startProgram();
    EXPECT_TRUE(form<NotesWindow>().RichTextBox1->toPlainText().isEmpty());
    EXPECT_EQ(frame.Caption(), "Vextorin2 Trimo v2.14");
    // The angle is written by start-up itself, so finding it shows that the steps did not stop at
    // the missing file.
    EXPECT_FLOAT_EQ(program().shaded.angles[0], 245);
}

TEST_F(StartUpTest, DamagedHelpFileShowsWhatCouldBeRead) {
    // The text opens two RTF groups and closes neither.
    ASSERT_TRUE(AtomicWrite(ProgramPath("help.rtf"), QByteArray("{\\rtf1 Readable {\\b part")).ok);
    startProgram();
    // Only the text before the inner group is required; how much of the rest survives is left
    // open.
    EXPECT_TRUE(form<NotesWindow>().RichTextBox1->toPlainText().contains("Readable"));
}

// The preset part list that start-up's first step reads.
class PresetListTest : public ShellTest {
protected:
    void writeList(const QByteArray& bytes) {
        // In a helper, ASSERT_TRUE ends only the helper: the failure is recorded, but the calling
        // test runs on.
        ASSERT_TRUE(AtomicWrite(ProgramPath("parts0/presetlist.txt"), bytes).ok);
    }
    // Opens the window if start-up has not, and its load reads the list then. A test that writes
    // its own list must therefore do so before the first call.
    std::vector<std::string> names() {
        ListBox* list = form<PresetPartsWindow>().List1;
        std::vector<std::string> out;
        for (int i = 0; i < list->ListCount(); ++i) out.push_back(list->List(i));
        return out;
    }
};

TEST_F(PresetListTest, ShippedListIsReadAtStartUp) {
    startProgram();
    EXPECT_EQ(names(), (std::vector<std::string>{"cube", "pyramid", "square", "cylinder"}));
}

TEST_F(PresetListTest, AtMost1001NamesAreRead) {
    QByteArray list;
    // The lines run from part0 to part1099, each ended by a carriage return and a line feed. The
    // first 1001 names end with part1000.
    for (int i = 0; i < 1100; ++i) list += "part" + QByteArray::number(i) + "\r\n";
    writeList(list);
    const auto read = names();
    ASSERT_EQ(read.size(), 1001u);
    EXPECT_EQ(read.front(), "part0");
    EXPECT_EQ(read.back(), "part1000");
}

TEST_F(PresetListTest, CommaSplitsALineAndTheEndOfTheFileEndsTheList) {
    // Covers a comma, a line feed without a carriage return, and a last name with no line end
    // after it.
    writeList("alpha,beta\ngamma");
    EXPECT_EQ(names(), (std::vector<std::string>{"alpha", "beta", "gamma"}));
}

TEST_F(PresetListTest, MissingListGivesAnEmptyList) {
    ASSERT_TRUE(QFile::remove(ProgramPath("parts0/presetlist.txt")));
    startProgram();
    EXPECT_TRUE(names().empty());
    // The bar keeps its limit of 1 even though there is nothing to choose from.
    EXPECT_EQ(form<PresetPartsWindow>().HScroll1->Max(), 1);
}

}  // namespace
}  // namespace vxtest
