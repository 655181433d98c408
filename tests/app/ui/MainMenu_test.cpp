// The main menu: every entry and function key reaches the window, view mode or command it names.
#include "app/ui/MainMenu.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QOpenGLContext>
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <string>

#include "ShellFixture.h"
#include "core/Command.h"
#include "core/ProgramFolder.h"
#include "edit/ui/EditGeometryWindow.h"
#include "edit/ui/PreciseEditWindow.h"
#include "effects/ui/GrayLevelsWindow.h"
#include "effects/ui/GrayPlasmaWindow.h"
#include "effects/ui/SpecialEffectsWindow.h"
#include "exchange/ui/DxfWindow.h"
#include "exchange/ui/ObjWindow.h"
#include "exchange/ui/TuvImportWindow.h"
#include "exchange/ui/UvExchangeWindow.h"
#include "faces/ui/FaceInfoWindow.h"
#include "faces/ui/UnfoldWindow.h"
#include "files/ProjectFile.h"
#include "files/ui/ObjPartsWindow.h"
#include "materials/ui/MaterialsWindow.h"
#include "mesh/ui/CreateMeshWindow.h"
#include "mesh/ui/FaceBuilderWindow.h"
#include "model/PartCopy.h"
#include "model/PartFixture.h"
#include "model/Program.h"
#include "model/Refresh.h"
#include "model/ui/Refresh.h"
#include "profile/ui/EditProfileWindow.h"
#include "support/FileHelpers.h"
#include "support/TestFolder.h"
#include "sweep/ui/ExtrudeWindow.h"
#include "sweep/ui/RevolveWindow.h"
#include "view/ui/Redraw.h"
#include "view/ui/ShadedGlView.h"
#include "view/ui/ViewOptionsWindow.h"
#include "view/ui/ViewWindow.h"

using namespace vx;

namespace vxtest {
namespace {

// Each value picks one branch of checkEntry, which prepares the target, runs the command and
// checks the result. Model and Special have empty branches there, so a row that uses them passes
// EveryEntryReachesItsTarget with its command never run. WholePartEntriesChangeTheModel fails when
// a Model row has no listed effect. Nothing makes the same demand for Special, so a new Special
// row needs a test written by hand.
enum class Does {
    ShowAt,        // shows the window at (left, top) and brings it to the front
    ShowUnplaced,  // shows the window where it was last placed
    Select,        // selects a View Options view-mode option
    ShadedView,    // runs View Options' "Shaded View" command
    Press,         // presses a button of another window without showing that window
    Later,         // a command of a later part of the program: the entry exists and runs
    QuickSave,     // writes the whole model to the quick save, without a dialog or a redraw
    QuickGet,      // reads the quick save back into the model
    Model,         // a command on the model: its effect is checked by WholePartEntriesChangeTheModel
    Special,       // checked by its own test below
};

// One row of expectations, filled by position, so a new field must go at the end or all rows must
// change. The two flags come last because they default to true, and only the rows of hidden items
// spell them out. The window and control strings are Qt object names, looked up at run time, so a
// misspelt one shows up as a failed lookup and not as a compile error.
struct Entry {
    const char* menu;  // the name of the menu the item belongs to ("" for a command of the bar)
    const char* item;
    const char* caption;
    int key;  // Qt key, 0 for none
    Does does;
    const char* window;   // target window
    const char* control;  // option or button
    // Compared with the window's Left() and Top() only for ShowAt. ShowUnplaced rows carry 0, 0
    // here, and these are not read, as that branch expects the window to stay where the test moved
    // it.
    int left, top;
    // What the command does to the six edit-mode options: Show must leave 6 visible, Hide 0, and
    // Leave the number there was before.
    EditButtons buttons;
    bool visible = true;
    // Compared only when the item is visible, so on a row with visible set to false this value
    // does not affect the property check.
    bool enabled = true;
};

// One-letter names keep a table row on one or two lines. The choice also sets how often checkEntry
// runs a ShowAt or ShowUnplaced row: once for Show and Hide, twice for Leave.
const auto S = EditButtons::Show;
const auto H = EditButtons::Hide;
const auto L = EditButtons::Leave;

// The table is built on the first call and kept for the whole run, so callers may hold references
// to its rows while they loop. Within one menu the rows must stand in the order of the real menu,
// because EveryItemHasItsCaptionKeyPlaceAndVisibility compares the two lists as a whole. Rows with
// an empty menu name sit directly on the bar, and their place is checked by
// BarHoldsTheSixteenEntriesInOrder.
const std::vector<Entry>& menuTable() {
    static const std::vector<Entry> t = {
        {"fileit", "openproj", "Open project", 0, Does::Press, "Form31", "Command15", 0, 0, L},
        {"fileit", "saveproj", "Save project", 0, Does::Press, "Form31", "Command14", 0, 0, L},
        {"fileit", "opentex", "Open texture uv's file", 0, Does::Press, "Form31", "Command11", 0, 0, L},
        {"fileit", "savetex", "Save texture uv's file", 0, Does::Press, "Form31", "Command9", 0, 0, L},
        {"fileit", "openprof", "Open Profiles", 0, Does::Press, "frmsaveprof", "Command2", 0, 0, L},
        {"fileit", "saveprof", "Save Profiles", 0, Does::Press, "frmsaveprof", "Command1", 0, 0, L},
        {"fileit", "exportprofpara", "Export Profile Info -- parametric ", 0, Does::Press, "frmsaveprof",
         "Command3", 0, 0, L},
        {"fileit", "exportprofinfome", "Export Profile Info", 0, Does::Press, "frmsaveprof", "Command4", 0, 0,
         L},
        {"fileit", "openinfo", "Save/Open project ", 0, Does::ShowAt, "Form31", "", 5250, 100, L, false,
         false},
        {"fileit", "saveobj", "Import/Export obj", 0, Does::ShowAt, "Form14", "", 5250, 100, L},
        {"fileit", "dxfsave", "Import/Export dxf", 0, Does::ShowAt, "Form12", "", 5250, 100, L},
        {"fileit", "openimage", "Open Image", 0, Does::Press, "Form47", "Command3", 0, 0, L},
        {"fileit", "saveimage", "Save Image to bmp", 0, Does::Press, "Form47", "Command4", 0, 0, L},
        {"fileit", "openimages", "Save/Open image", 0, Does::ShowAt, "Form47", "", 5250, 100, L, false,
         false},
        {"fileit", "importuvsme", "Import/Export uv's file", 0, Does::ShowAt, "uvimportexport", "", 5250, 30,
         L},
        {"fileit", "exportobjinfo2", "Export Obj Info (Currently Chosen Part#)", 0, Does::Press, "Form31",
         "Command13", 0, 0, L},
        {"fileit", "exportinfo", "Export Obj Info (All part#'s)", 0, Does::Press, "Form31", "Command12", 0, 0,
         L},
        {"fileit", "convertit", "Import Ultimate Unwrap TUV", 0, Does::ShowAt, "convert", "", 10250, 10, L},
        {"fileit", "exiter", "Exit", 0, Does::Special, "", "", 0, 0, L},

        {"shortcutit", "memsave", "Q save", Qt::Key_F1, Does::QuickSave, "", "", 0, 0, L},
        {"shortcutit", "restoreit", "Q get", Qt::Key_F2, Does::QuickGet, "", "", 0, 0, L},
        {"shortcutit", "tessie", "Draw tesselated", Qt::Key_F3, Does::Select, "Form51", "Option3", 0, 0, L},
        {"shortcutit", "profileview", "Profile view", Qt::Key_F4, Does::Select, "Form51", "Option1", 0, 0, L},
        {"shortcutit", "topview", "Top view", Qt::Key_F5, Does::Select, "Form51", "Option5", 0, 0, L},
        {"shortcutit", "frontview", "Front view", Qt::Key_F6, Does::Select, "Form51", "Option2", 0, 0, L},
        {"shortcutit", "sideview", "Side view", Qt::Key_F7, Does::Select, "Form51", "Option6", 0, 0, L},
        {"shortcutit", "dddviewit", "3dview", Qt::Key_F8, Does::Select, "Form51", "Option4", 0, 0, L},
        {"shortcutit", "rev1", "Shaded view", Qt::Key_F9, Does::ShadedView, "Form51", "Command2", 0, 0, L},
        {"shortcutit", "triviewitme", "Tri View", Qt::Key_F11, Does::Select, "Form51", "Option16", 0, 0, L},
        {"shortcutit", "revolveit1", "Revolve", 0, Does::Later, "", "", 0, 0, L, false, false},
        {"shortcutit", "revolve2", "Revolve-petals", 0, Does::Model, "", "", 0, 0, L, false, false},
        {"shortcutit", "revolve3", "Revolve prof--col circle", 0, Does::Later, "", "", 0, 0, L, false, false},
        {"shortcutit", "joinit", "Join Ends", 0, Does::Model, "", "", 0, 0, L, false, false},

        {"editprofme", "formulait", "Draw/Edit Profile", 0, Does::ShowAt, "Formulas", "", 0, 10, H},
        {"editprofme", "editprofpri", "More Edit Options", 0, Does::ShowAt, "Formulas3frm", "", 0, 10, H},
        {"editprofme", "formulas2me", "Profile formulas", 0, Does::ShowAt, "Formulas2frm", "", 0, 10, H},

        {"creatit", "rev", "Revolve Profile", 0, Does::ShowAt, "revolveprof", "", 0, 10, S},
        {"creatit", "extrudeme", "Extrude Profile", 0, Does::ShowAt, "Form55", "", 0, 10, S},
        {"creatit", "triangleobj", "Create Mesh", 0, Does::ShowAt, "specialeffects6", "", 0, 10, S},
        {"creatit", "mterials", "Create/Edit Materials", 0, Does::ShowAt, "material", "", 0, 10, S},
        {"creatit", "importprofiles", "Profile import-Currently chosen", 0, Does::Model, "", "", 0, 0, L,
         false, false},
        {"creatit", "profimportmeall", "Profile Import (all)", 0, Does::Model, "", "", 0, 0, L, false, false},

        {"editit", "special5", "Edit ", 0, Does::ShowAt, "specialeffects5", "", 0, 10, S},
        {"editit", "editgeo", "Precise Edit", 0, Does::ShowAt, "Form5", "", 0, 10, S},
        {"editit", "special1", "Special effects", 0, Does::ShowAt, "specialeffects1", "", 0, 10, S},
        {"editit", "centerme", "Center ", 0, Does::Model, "", "", 0, 0, L},
        {"editit", "ptson", "All points on", 0, Does::Model, "", "", 0, 0, L},
        {"editit", "ptsoff", "All pts off", 0, Does::Model, "", "", 0, 0, L},
        {"editit", "invertpts", "Invert pts", 0, Does::Model, "", "", 0, 0, L},
        {"editit", "joinitall", "Join faces/points", 0, Does::Model, "", "", 0, 0, L},
        {"editit", "eraseoff", "Delete turned off Faces/points", 0, Does::Model, "", "", 0, 0, L},
        {"editit", "subdivideme", "Subdivide (tri)", 0, Does::Model, "", "", 0, 0, L},
        {"editit", "combineallme", "Combine all to Part#", 0, Does::Special, "", "", 0, 0, L},
        {"editit", "combineit2", "Combine all to Part#--Erase ", 0, Does::Special, "", "", 0, 0, L},

        {"editfaces2", "erasefacesme", "Erase Faces", 0, Does::Model, "", "", 0, 0, L},
        {"editfaces2", "faceon", "All Faces on", 0, Does::Model, "", "", 0, 0, L},
        {"editfaces2", "facesoff", "All Faces off", 0, Does::Model, "", "", 0, 0, L},
        {"editfaces2", "invert", "Invert Faces", 0, Does::Model, "", "", 0, 0, L},
        {"editfaces2", "facesiton", "Faces on (range)", 0, Does::Model, "", "", 0, 0, L},
        {"editfaces2", "faceitoff", "Faces off (range)", 0, Does::Model, "", "", 0, 0, L},
        {"editfaces2", "collapseit", "Combine all  to Part# (erase alll)", 0, Does::Later, "", "", 0, 0, L,
         false, false},
        {"editfaces2", "editfaces", "Edit Face/Vertex and Info", 0, Does::ShowAt, "editbyface", "", 0, 10, S},
        {"editfaces2", "freefacesme", "Freeface Edit/Create", 0, Does::ShowAt, "freeface", "", 0, 10, S},
        {"editfaces2", "disjoinit", "Disjoin faces", 0, Does::Model, "", "", 0, 0, L},
        {"editfaces2", "unfoldme", "Flat Pattern/Pick Faces ", 0, Does::ShowAt, "unfold", "", 0, 10, S},

        {"eraseitya", "eraseor", "Erase all but Current Part", 0, Does::Model, "", "", 0, 0, L},
        {"eraseitya", "erasecurrnt", "Erase Current Part", 0, Does::Model, "", "", 0, 0, L},
        {"eraseitya", "erase", "Erase all ", 0, Does::Model, "", "", 0, 0, L},

        {"imageops", "clearimage", "Clear image", 0, Does::Special, "", "", 0, 0, L},
        {"imageops", "senittoboard", "Send to clipboard model wireframe image (foreground)", 0, Does::Special,
         "", "", 0, 0, L},
        {"imageops", "senditclip", "Send to clipboard painted image  (background image)", 0, Does::Special,
         "", "", 0, 0, L},
        {"imageops", "getitclip", "Get from Clipboard (to background image)", 0, Does::Special, "", "", 0, 0,
         L},
        {"imageops", "editgrays", "Draw Greylevels (background image)", 0, Does::ShowAt, "Specialeffects3",
         "", 0, 10, L},
        {"imageops", "plasmait", "Graylevel Plasma (background image)", 0, Does::ShowAt, "Plasma", "", 0, 10,
         L},
        {"imageops", "perlinit", "Perlin Noise (background)", 0, Does::ShowUnplaced, "frmPerlinNoise", "", 0,
         0, L, false},
        {"imageops", "textureit", "Goto Pixwright", 0, Does::ShowUnplaced, "texture", "", 0, 0, L},

        {"viewitere", "estarea", "Total Sqr Units estimate for Part#", 0, Does::Model, "", "", 0, 0, L},
        {"viewitere", "viewerwin", "Obj view window", 0, Does::ShowAt, "Form36", "", 4300, 0, L},
        {"viewitere", "viewit", "View options", 0, Does::ShowAt, "Form51", "", 0, 10, L},

        {"", "copypart", "Copy |", 0, Does::Model, "", "", 0, 0, L},
        {"", "pastepart", "Paste |", 0, Does::Model, "", "", 0, 0, L},
        {"", "pasteintome", "Paste Into |", 0, Does::Model, "", "", 0, 0, L},

        {"getparts", "builtins", "Preset Parts", 0, Does::ShowUnplaced, "Dialog", "", 0, 0, L},
        {"getparts", "shapesit", ".obj Parts", 0, Does::ShowUnplaced, "shapes", "", 0, 0, L},
        {"getparts", "txtparts", ".txt Parts", 0, Does::ShowUnplaced, "shapes2", "", 0, 0, L},

        {"", "helpnow", "Help/ Notes |", 0, Does::ShowAt, "helpme", "", 0, 10, L},
        {"", "webitspiderman", "Help/Web |", 0, Does::Later, "", "", 0, 0, L, false, false},
        {"", "aboutit", "About", 0, Does::ShowUnplaced, "frmAbout", "", 0, 0, L},
    };
    return t;
}

// The length of this list is the 6 that checkEntry expects for Show. An option added here needs
// that number changed too.
const char* kEditModeOptions[] = {"Option1", "Option10", "Option11", "Option7", "Option8", "Option9"};

// Starts the whole program for each test and offers lookups by object name. The shared part is
// checkEntry, which the menu, the function keys and the procedures outside the menu all run
// through, so the same row means the same check whichever way the command is reached.
class MainMenuTest : public ShellTest {
protected:
    void SetUp() override {
        // The base fixture has to be set up before startProgram() is called. The frame is kept as
        // a pointer because a reference member could not be bound this late.
        ShellTest::SetUp();
        frame = &startProgram();
        for (const char* o : kEditModeOptions) editModeOption(o);
    }

    // An ASSERT macro can only be used in a function that returns void, so this one records the
    // failure and still returns the null pointer. The loops over tables therefore check the
    // pointer again before they use it.
    QAction* action(const char* name) {
        auto* a = frame->findChild<QAction*>(QString::fromLatin1(name));
        EXPECT_NE(a, nullptr) << name;
        return a;
    }
    void setEditModeOptions(bool visible) {
        for (const char* o : kEditModeOptions) editModeOption(o)->setVisible(visible);
    }
    // isHidden() reads the option's own flag. isVisible() would also be false whenever the window
    // around the option is not on the screen, and would then count 0 for options that are switched
    // on.
    int editModeOptionsShown() {
        int n = 0;
        for (const char* o : kEditModeOptions) n += editModeOption(o)->isHidden() ? 0 : 1;
        return n;
    }
    // Finds a window that exists, shown or not, and gives null when there is none. Unlike
    // form<T>(), it does not create the window, so checkEntry can tell whether the command itself
    // made it.
    Form* window(const char* name) { return windows().find(QString::fromLatin1(name)); }

    // Prepares the target of an entry so that its effect shows, runs the entry with `run`, and checks
    // the effect.
    void checkEntry(const Entry& e, const std::function<void()>& run) {
        // Names the row in each failure message below. Without it, a failure inside the table
        // loops would give only a line of this function.
        SCOPED_TRACE(e.item);
        switch (e.does) {
            case Does::ShowAt:
            case Does::ShowUnplaced: {
                if (!window(e.window)) run();  // the first run creates the window
                // Show starts from hidden options and Hide from visible ones; Leave starts from both.
                std::vector<bool> starts = {e.buttons == EditButtons::Hide};
                // For a command that must not touch the options, one starting state is not enough:
                // started from hidden options alone, a command that hides them would pass. Running
                // from both states rules out hiding as well as showing.
                if (e.buttons == EditButtons::Leave) starts = {false, true};
                for (const bool before : starts) {
                    SCOPED_TRACE(before ? "edit-mode options visible before"
                                        : "edit-mode options hidden before");
                    // The window is hidden and moved to (1230, 450), a place that no row names.
                    // After the command, ShowAt must have moved it to the row's position, while
                    // ShowUnplaced must have left it at 1230, 450.
                    if (Form* f = window(e.window)) {
                        f->hideForm();
                        f->move(1230, 450);
                    }
                    // Set after the run that may have created the window, because that run can
                    // change the options too.
                    setEditModeOptions(before);
                    run();
                    Form* f = window(e.window);
                    // An ASSERT leaves only checkEntry, not the test that called it, so the loop
                    // over the table goes on with the next row.
                    ASSERT_NE(f, nullptr);
                    EXPECT_TRUE(f->isShown());
                    if (e.does == Does::ShowAt) {
                        EXPECT_EQ(f->Left(), e.left);
                        EXPECT_EQ(f->Top(), e.top);
                    } else {
                        EXPECT_EQ(f->Left(), 1230);
                        EXPECT_EQ(f->Top(), 450);
                    }
                    // Only a window inside the frame's MDI area has a subwindow that can be the
                    // active one. For the others just the showing and the position are checked.
                    if (f->isMdiChild()) {
                        ASSERT_NE(frame->clientArea()->activeSubWindow(), nullptr);
                        EXPECT_EQ(frame->clientArea()->activeSubWindow(), f->frameWidget())
                            << "brought to the front";
                    }
                    // Example for Leave: with before = true the count must still be 6, and with
                    // before = false it must still be 0. For Show and Hide the starting state
                    // plays no part in the expected number.
                    const int expected = e.buttons == EditButtons::Show   ? 6
                                         : e.buttons == EditButtons::Hide ? 0
                                                                          : (before ? 6 : 0);
                    EXPECT_EQ(editModeOptionsShown(), expected);
                }
                break;
            }
            case Does::ShadedView: {
                // From a wireframe view: the command selects the shaded option (whose handler redraws)
                // and prepares the context made at start-up again, which redraws once more.
                ViewWindow& view = form<ViewWindow>();
                // Leaves the shaded mode that the program starts in. If it were still selected,
                // finding Option11 on after the command would prove nothing.
                form<ViewOptionsWindow>().Option5->setValue(true);
                ASSERT_FALSE(view.shadedViewShown());
                ShadedGlView* surface = view.shadedView();
                ASSERT_NE(surface, nullptr);
                // Read after Option5 was selected, so that the redraw caused by that change of
                // view is not counted among the command's two.
                const long redraws = RedrawCount();
                run();
                EXPECT_TRUE(form<ViewOptionsWindow>().Option11->Value());
                EXPECT_EQ(RedrawCount() - redraws, 2);
                EXPECT_EQ(view.shadedView(), surface) << "the context made at start-up stays in use";
                EXPECT_TRUE(surface->hasContext());
                EXPECT_TRUE(surface->depthAndWindingSet());
                EXPECT_TRUE(program().shaded.glContextReady);
                EXPECT_TRUE(view.shadedViewShown());
                break;
            }
            case Does::Select: {
                ViewOptionsWindow& vo = form<ViewOptionsWindow>();
                // Switches to some other view first, so that the option under test starts off.
                // Option5 serves for all rows but its own, and Option2 stands in there.
                OptionButton* other = std::string(e.control) == "Option5" ? vo.Option2 : vo.Option5;
                other->setValue(true);
                run();
                // The option is found by the name in the row, in the same window that vo refers
                // to, so one branch serves all view entries without a list of members.
                auto* option = window("Form51")->findChild<OptionButton*>(QString::fromLatin1(e.control));
                ASSERT_NE(option, nullptr);
                EXPECT_TRUE(option->Value());
                break;
            }
            case Does::Press: {
                Form* target = window(e.window);
                if (!target) {
                    run();  // the first press creates the window; the probe watches the next one
                    target = window(e.window);
                }
                ASSERT_NE(target, nullptr);
                // Only a change counts as a failure. The window may already be shown, since an
                // earlier row of the same test can have opened it.
                const bool shownBefore = target->isShown();
                auto* b = target->findChild<CommandButton*>(QString::fromLatin1(e.control));
                ASSERT_NE(b, nullptr);
                int presses = 0;
                // The probe takes the place of the button's real handler, so the second run counts
                // a press without opening a dialog or writing a file. Only the run that creates a
                // missing window goes through the real handler.
                b->onClick = [&presses] { ++presses; };
                run();
                EXPECT_EQ(presses, 1);
                EXPECT_EQ(target->isShown(), shownBefore) << "pressing a button does not show its window";
                // The probe refers to the local counter, which ends with this branch, so it must
                // be taken off. The button has no handler afterwards, and the rest of the same
                // test cannot use it for its real work.
                b->onClick = nullptr;
                break;
            }
            case Does::Later:
                // Drops a failure left by an earlier command, so that the flag read after run()
                // belongs to this one.
                clearLastCommandFailure();
                run();
                EXPECT_FALSE(lastCommandFailure().failed);
                break;
            case Does::QuickSave: {
                // Removes the quick save of an earlier run. Otherwise the file read below could be
                // an old one, and a command that writes nothing might pass.
                QFile::remove(QuickSavePath());
                ModelStore& store = program().store;
                // One point with a value of its own makes the saved text differ from that of an
                // empty model.
                store.header(0).maxpoints = 1;
                store.point(0, 1).X = 2.5;
                const long redraws = RedrawCount();
                const size_t dialogs = fake.files.requests.size();
                run();
                // The expected text comes from the program's own writer in its quick-save form.
                // The check is that the entry writes exactly this text to the quick-save path; the
                // format itself is not tested here.
                TextWriter expected;
                ProjectFile::write(store, expected, LineForm::QuickSave);
                QFile file(QuickSavePath());
                ASSERT_TRUE(file.open(QIODevice::ReadOnly));
                EXPECT_EQ(file.readAll().toStdString(), expected.str());
                EXPECT_EQ(RedrawCount(), redraws);
                EXPECT_EQ(fake.files.requests.size(), dialogs) << "no dialog";
                EXPECT_TRUE(fake.messages.shown.empty());
                break;
            }
            case Does::QuickGet: {
                ModelStore& store = program().store;
                store.header(0).maxpoints = 1;
                store.point(0, 1).X = 2.5;
                // Takes the messages of the preparing save, so that fake.messages, checked at the
                // end of this branch, holds only what the menu command reported.
                FakeMessages quiet;
                ASSERT_EQ(SaveQuickSave(store, quiet), FileOutcome::Done);
                // Both the coordinate and the count are changed after the save. The 2.5 and the 1
                // expected below can then only come from reading the file back.
                store.point(0, 1).X = 7;
                store.header(0).maxpoints = 0;
                const long redraws = RedrawCount();
                run();
                EXPECT_EQ(store.header(0).maxpoints, 1);
                EXPECT_EQ(store.point(0, 1).X, 2.5);
                EXPECT_EQ(form<PreciseEditWindow>().HScroll25->Value(), 1) << "the point range follows";
                // More than one redraw is allowed here, unlike in the shaded view branch, because
                // the sliders that follow the model may redraw as well.
                EXPECT_GT(RedrawCount(), redraws);
                EXPECT_TRUE(fake.messages.shown.empty());
                break;
            }
            case Does::Model:
            case Does::Special:
                break;
        }
    }

    // Set by SetUp from the frame that startProgram() returns. The fixture only borrows it and
    // must not delete it.
    MainFrame* frame = nullptr;
};

TEST_F(MainMenuTest, BarHoldsTheSixteenEntriesInOrder) {
    const std::vector<std::pair<const char*, const char*>> entries = {
        {"fileit", "Files |"},
        {"shortcutit", "Shortcuts |"},
        {"editprofme", "Create/Edit Profiles |"},
        {"creatit", "Create Geometry |"},
        {"editit", "Edit Geometry |"},
        {"editfaces2", "Edit Faces |"},
        {"eraseme", "Erase |"},
        {"imageops", "Image  |"},
        {"viewitere", "  View/Edit Options    |"},
        {"copypart", "Copy |"},
        {"pastepart", "Paste |"},
        {"pasteintome", "Paste Into |"},
        {"getparts", "Parts |"},
        {"helpnow", "Help/ Notes |"},
        {"webitspiderman", "Help/Web |"},
        {"aboutit", "About"},
    };
    const QList<QAction*> bar = frame->menuBar()->actions();
    ASSERT_EQ(bar.size(), static_cast<int>(entries.size()));
    int visible = 0;
    for (int i = 0; i < bar.size(); ++i) {
        QAction* a = bar[i];
        // For a menu on the bar, the object name is on the QMenu and not on the action that opens
        // it. A plain command such as "Copy |" has no menu, so there the action's own name counts.
        const QString name = a->menu() ? a->menu()->objectName() : a->objectName();
        EXPECT_EQ(name.toStdString(), entries[i].first);
        EXPECT_EQ(a->text().toStdString(), entries[i].second);
        visible += a->isVisible() ? 1 : 0;
    }
    // Fifteen of the sixteen: "webitspiderman" is the hidden one, and the next line checks that it
    // is disabled too.
    EXPECT_EQ(visible, 15);
    EXPECT_FALSE(action("webitspiderman")->isEnabled());
}

TEST_F(MainMenuTest, EveryItemHasItsCaptionKeyPlaceAndVisibility) {
    // Collects the expected item names for each menu in table order, to be compared with the real
    // menus once all the properties have been checked.
    std::map<std::string, std::vector<std::string>> order;
    for (const Entry& e : menuTable()) {
        SCOPED_TRACE(e.item);
        QAction* a = action(e.item);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->text().toStdString(), e.caption);
        EXPECT_EQ(a->isVisible(), e.visible);
        if (e.visible) {
            EXPECT_EQ(a->isEnabled(), e.enabled);  // a hidden action also reports disabled
        }
        // A row without a key expects an empty sequence, so a shortcut added to the menu but not
        // to the table is caught as well.
        EXPECT_EQ(a->shortcut(), e.key ? QKeySequence(e.key) : QKeySequence());
        // Commands of the bar have no menu to be ordered in and are left out of the lists.
        if (*e.menu) order[e.menu].push_back(e.item);
    }
    for (const auto& [menuName, items] : order) {
        auto* m = frame->findChild<QMenu*>(QString::fromStdString(menuName));
        ASSERT_NE(m, nullptr) << menuName;
        std::vector<std::string> actual;
        for (QAction* a : m->actions()) actual.push_back(a->objectName().toStdString());
        // The lists are compared whole, so an item or separator that the table does not know fails
        // the test, just as a missing or moved one does.
        EXPECT_EQ(actual, items) << menuName;
    }
    // The "Erase |" menu holds only its submenu.
    auto* erase = frame->findChild<QMenu*>("eraseme");
    ASSERT_EQ(erase->actions().size(), 1);
    EXPECT_EQ(erase->actions()[0]->menu()->objectName(), "eraseitya");
    EXPECT_EQ(erase->actions()[0]->text(), "Erase");
}

// All rows run one after another in the same program, so later rows meet the windows, options and
// model that earlier ones left behind. For that reason checkEntry sets up the state it needs by
// itself instead of relying on a fresh start.
TEST_F(MainMenuTest, EveryEntryReachesItsTarget) {
    for (const Entry& e : menuTable()) {
        if (!e.visible || !e.enabled) continue;  // hidden items cannot be chosen
        QAction* a = action(e.item);
        ASSERT_NE(a, nullptr);
        checkEntry(e, [a] { a->trigger(); });
    }
}

TEST_F(MainMenuTest, FileEntriesSaveAndOpenThroughTheirDialogs) {
    struct Pair {
        const char* save;
        const char* open;
        const char* file;
        // A reference into the model, so that one loop body can set, spoil and check a point
        // coordinate, a texture coordinate and a profile coordinate.
        double& field;
    };
    ModelStore& store = program().store;
    // The two counts give the project and the texture file one row each to write. At 0 there would
    // be no saved value to read back.
    store.header(0).maxpoints = 1;
    store.header(0).UvCount = 1;
    const std::string dir = vxtest::makeTempDir("menufiles");
    for (const Pair& p : {Pair{"saveproj", "openproj", "m.prj", store.point(0, 1).X},
                          Pair{"savetex", "opentex", "m.tex", store.point(0, 1).U},
                          Pair{"saveprof", "openprof", "m.txt", store.profilePoint(2, 3).Y}}) {
        SCOPED_TRACE(p.save);
        const std::string name = dir + "/" + p.file;
        p.field = 1.25;
        // The queued name answers the save dialog, and the same name is queued again for the open
        // dialog. Each dialog needs an answer of its own, placed before the command is triggered.
        fake.files.answers.push_back(name);
        action(p.save)->trigger();
        ASSERT_TRUE(QFile::exists(QString::fromStdString(name)));
        // Spoils the value between saving and opening, so that finding 1.25 again proves that it
        // was read from the file.
        p.field = 9;
        fake.files.answers.push_back(name);
        action(p.open)->trigger();
        EXPECT_EQ(p.field, 1.25);
    }
    EXPECT_TRUE(fake.messages.shown.empty());
}

TEST_F(MainMenuTest, ReportEntriesWriteTheirReports) {
    ModelStore& store = program().store;
    store.header(1).maxfaces = 1;
    // A right triangle with sides 3, 4 and 5. Its area is 3 * 4 / 2 = 6 and its perimeter 3 + 4 +
    // 5 = 12, the two numbers looked for in the first two reports.
    const double corners[9] = {0, 0, 0, 3, 0, 0, 3, 4, 0};
    std::copy(corners, corners + 9, store.face(1, 1).CornerCoords);
    store.profileHeader(3).PointCount = 1;
    store.profilePoint(1, 3).Z = 2.5;
    // Makes part 1 current. The report on the chosen part depends on this, while the report on all
    // parts would find the triangle in any case.
    form<ViewOptionsWindow>().HScroll4->setValue(1);
    const std::string dir = vxtest::makeTempDir("menureports");
    struct Report {
        const char* item;
        const char* line;  // a line only this report holds
    };
    for (const Report& r :
         {Report{"exportinfo", "Total Sqr Units in all Parts#'s= 6"},
          Report{"exportobjinfo2", "Total Part# Face Parimiters Length = 12"},
          Report{"exportprofinfome",
                 "profile pt# 1 Xloc:0 YLoc:0 ZLoc:2.5  Line Length to next point is: 2.5 or N/A"},
          Report{"exportprofpara", "Parametric info for extrude operation:  "}}) {
        SCOPED_TRACE(r.item);
        const std::string name = dir + "/" + r.item + ".txt";
        fake.files.answers.push_back(name);
        action(r.item)->trigger();
        const std::vector<std::string> lines =
            linesOf(contentsOf(QString::fromStdString(name)).toStdString());
        // Looks for one whole line, spaces included. The rest of the report and the order of its
        // lines are left open.
        EXPECT_NE(std::find(lines.begin(), lines.end(), r.line), lines.end());
    }
    EXPECT_TRUE(fake.messages.shown.empty());
}

TEST_F(MainMenuTest, FunctionKeysReachTheirTargets) {
    // Shortcuts only fire in the active window, so the keys are sent after the window system has
    // confirmed the activation. The wait is an ASSERT because without an active window each key
    // check would fail for the wrong reason.
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
    for (const Entry& e : menuTable()) {
        // The rows with keys are those of the Shortcuts menu, from F1 to F9 and F11. They go
        // through the same checkEntry as the menu clicks, with only the way of starting the
        // command exchanged.
        if (!e.key) continue;
        checkEntry(e, [this, &e] { QTest::keyClick(frame, static_cast<Qt::Key>(e.key)); });
    }
    // F10 chooses nothing.
    form<ViewOptionsWindow>().Option5->setValue(true);
    QTest::keyClick(frame, Qt::Key_F10);
    EXPECT_TRUE(form<ViewOptionsWindow>().Option5->Value());
}

TEST_F(MainMenuTest, FunctionKeyWorksWhileAToolWindowIsActiveAndAfterViewOptionsWasClosed) {
    action("editgeo")->trigger();  // Precise Edit active inside the frame
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
    // Unloading leaves the deletion pending, and processDeletes() carries it out. Without that
    // second call the old window might still be there when the key arrives, and the test would not
    // show that it is created again.
    unloadForm<ViewOptionsWindow>();
    processDeletes();
    QTest::keyClick(frame, Qt::Key_F5);
    ASSERT_TRUE(isOpen<ViewOptionsWindow>()) << "View Options is created again";
    EXPECT_TRUE(form<ViewOptionsWindow>().Option5->Value());
    EXPECT_FALSE(form<ViewOptionsWindow>().isShown()) << "and stays hidden";
    EXPECT_EQ(form<ViewWindow>().Label54->Caption(), " TOP VIEW");
}

TEST_F(MainMenuTest, CreateMeshSelectsTesselatedEvenWhenTheMeshWindowIsOpen) {
    action("triangleobj")->trigger();
    // Moves away from the tesselated view while the mesh window stays open. The second trigger has
    // to select the view again, so the selection cannot hang on the window being created.
    form<ViewOptionsWindow>().Option5->setValue(true);
    action("triangleobj")->trigger();
    EXPECT_TRUE(form<ViewOptionsWindow>().Option3->Value());
    EXPECT_EQ(form<ViewWindow>().Label54->Caption(), " TESSELATE (top view)");
}

TEST_F(MainMenuTest, ExtrudeProfileEntryOpensAWindowThatExtrudesTheCurrentProfile) {
    for (TextBox* pivot :
         {form<PreciseEditWindow>().Text5, form<PreciseEditWindow>().Text9, form<PreciseEditWindow>().Text3})
        pivot->setText("0");
    // Four points on a diamond around the origin. They set the counts below: with five sections, 4
    // * 5 = 20 points.
    layProfile(program().store, 0, {{10, 0, 0}, {0, 0, 10}, {-10, 0, 0}, {0, 0, -10}});
    action("extrudeme")->trigger();
    ExtrudeWindow& ex = form<ExtrudeWindow>();
    ASSERT_TRUE(ex.isShown());
    ex.HScroll24->setValue(5);
    QTest::mouseClick(ex.Command30, Qt::LeftButton);  // "Extrude"
    const PartHeader& h = program().store.header(form<ViewOptionsWindow>().CurrentPart());
    EXPECT_EQ(h.maxpoints, 20);
    // Four steps between five sections, with four points each and two triangles per point, make
    // 32, less one: 31.
    EXPECT_EQ(h.maxfaces, 2 * 4 * 4 - 1);
    // Point 20 is the last point of the fifth section, four steps of 10 along y from the first.
    EXPECT_EQ(program().store.point(0, 20).Y, 40);
    EXPECT_EQ(form<ViewOptionsWindow>().Label3->Caption(), "faces 31 points 20");

    // "Reg Spa" of the y moves under "Auto Extrude": each section lies 10 further along y.
    ex.Check1->setValue(1);
    QTest::mouseClick(ex.Command34, Qt::LeftButton);
    // The step has grown from 10 to 20, so the fifth section now lies at 4 * 20 = 80. The value
    // changes without another click on "Extrude".
    EXPECT_EQ(program().store.point(0, 20).Y, 80);
}

TEST_F(MainMenuTest, CreateMeshEntryOpensAWindowThatMakesAndTriangulatesRandomMeshes) {
    // Any earlier mesh window is closed first, so that the random mesh is made with the settings a
    // new window starts with.
    unloadForm<CreateMeshWindow>();
    processDeletes();
    action("triangleobj")->trigger();
    CreateMeshWindow& mesh = form<CreateMeshWindow>();
    ASSERT_TRUE(mesh.isShown());
    QTest::mouseClick(mesh.Command2, Qt::LeftButton);  // "Random Mesh"
    const PartHeader& h = program().store.header(form<ViewOptionsWindow>().CurrentPart());
    EXPECT_EQ(h.maxpoints, 100);
    // The counter names the number of the next point to be laid, so it stands one above the 100
    // points made.
    EXPECT_EQ(program().meshPointCounter, 101);
    // The positions are random, so only a lower bound can be given. A full triangulation of 100
    // points with h of them on the outline has 198 - h triangles, which passes 150 with room to
    // spare for the usual small h.
    EXPECT_GT(h.maxfaces, 150);
    EXPECT_EQ(h.maxfaces, program().triangleCount);
    EXPECT_EQ(form<ViewOptionsWindow>().Label3->Caption(),
              "faces " + std::to_string(h.maxfaces) + " points 100");
}

TEST_F(MainMenuTest, CreateMeshEntryReachesTheGridAndTheTempSlot) {
    action("triangleobj")->trigger();
    CreateMeshWindow& mesh = form<CreateMeshWindow>();
    ASSERT_TRUE(mesh.isShown());
    // HScroll16 chooses which group of controls the window shows. The test sets it to 1 before it
    // uses the grid button and back to 0 before the two temp buttons, so that a click reaches a
    // button that is on show.
    mesh.HScroll16->setValue(1);  // "Grid"
    ASSERT_FALSE(mesh.Frame2->isHidden());
    QTest::mouseClick(mesh.Command3, Qt::LeftButton);  // "Grid"
    const int part = form<ViewOptionsWindow>().CurrentPart();
    const PartHeader& h = program().store.header(part);
    EXPECT_EQ(h.maxpoints, 100);
    // Read as ten rows of ten points, nine steps give 2 * 9 * 10 - 1 = 179, the same count rule as
    // for the extruded profile.
    EXPECT_EQ(h.maxfaces, 179);
    EXPECT_EQ(program().store.point(part, 100).X, 360);
    EXPECT_EQ(form<ViewOptionsWindow>().Label3->Caption(), "faces 179 points 100");

    mesh.HScroll16->setValue(0);
    QTest::mouseClick(mesh.Command11, Qt::LeftButton);  // "Save to Temp"
    EXPECT_EQ(program().store.header(TempPartSlot).maxpoints, 100);
    mesh.HScroll16->setValue(1);
    // Half the rows give 50 points, so the part now differs from the one in the temp slot. Without
    // this step, getting the slot back could not be told from doing nothing.
    mesh.Text7->setText("5");
    QTest::mouseClick(mesh.Command3, Qt::LeftButton);
    // h is a reference to the live header of the current part, so it shows the new count without
    // being fetched again.
    EXPECT_EQ(h.maxpoints, 50);
    mesh.HScroll16->setValue(0);
    QTest::mouseClick(mesh.Command12, Qt::LeftButton);  // "Get from Temp"
    EXPECT_EQ(h.maxpoints, 100);
    EXPECT_EQ(program().store.point(part, 100).X, 360);
    EXPECT_EQ(form<ViewOptionsWindow>().Label3->Caption(), "faces 179 points 100");
}

TEST_F(MainMenuTest, DrawEditProfileEntryReachesTheLayerAndGrayLevelCommands) {
    action("formulait")->trigger();
    EditProfileWindow& ep = form<EditProfileWindow>();
    ASSERT_TRUE(ep.isShown());
    const int part = form<ViewOptionsWindow>().CurrentPart();
    // Each point carries its own number as x, so a profile point tells which point it was copied
    // from.
    for (int n = 1; n <= 384; ++n) program().store.point(part, n).X = n;
    QTest::mouseClick(ep.Command6, Qt::LeftButton);  // " \"Layers\"": 12 layers of 32
    // Layer 11 is the twelfth, and its index 31 the last of 32: 11 * 32 + 31 + 1 = 384, the final
    // point. A shift by one point or one layer would give another number here.
    EXPECT_EQ(program().store.profilePoint(31, 11).X, 384);
    EXPECT_EQ(program().store.profileHeader(11).PointCount, 32);
    ep.HScroll4->setValue(100);  // "ht scale"
    EXPECT_EQ(ep.Text4->Text(), "1");
}

TEST_F(MainMenuTest, FreefaceEntryOpensAWindowThatCapsTheCurrentPart) {
    unloadForm<FaceBuilderWindow>();
    processDeletes();
    action("freefacesme")->trigger();
    FaceBuilderWindow& builder = form<FaceBuilderWindow>();
    ASSERT_TRUE(builder.isShown());
    // Four layers of five points with twelve faces: the side cap at the start adds two.
    form<RevolveWindow>().HScroll10->setValue(4);
    form<RevolveWindow>().HScroll22->setValue(4);
    const int part = form<ViewOptionsWindow>().CurrentPart();
    PartHeader& h = program().store.header(part);
    // Only the two counts are set, as the cap is checked by its corner numbers and not by its
    // shape.
    h.maxfaces = 12;
    h.maxpoints = 20;
    QTest::mouseClick(builder.Command6, Qt::LeftButton);  // "Side Cap (start)"
    EXPECT_EQ(h.maxfaces, 14);
    // The five-point layers begin at points 1, 6, 11 and 16. A cap over these four takes two
    // triangles, and the corners checked here, 6 and 16, are the starts of the second and the
    // fourth layer.
    EXPECT_EQ(program().store.face(part, 13).corner2pt, 6);
    EXPECT_EQ(program().store.face(part, 14).corner3pt, 16);
    EXPECT_EQ(form<ViewOptionsWindow>().Label3->Caption(), "faces 14 points 20");
}

TEST_F(MainMenuTest, FaceInfoEntryOpensAWindowThatShowsTheSelectedFace) {
    ModelStore& store = program().store;
    layPoints(store, 0, {{0, 0, 0}, {3, 0, 0}, {3, 4, 0}});
    // The second face runs through the same points backwards, so its corner 1 is point 3 and its
    // corner 3 is point 1. The sides then have different lengths at different corners, which shows
    // which side a label holds.
    layFaces(store, 0, {{1, 2, 3}, {3, 2, 1}});
    // Brings the faces' own copies of the corner coordinates in step with the points just laid.
    RefreshFaceCorners();
    // The window must be created after the model is filled, because the test checks that its load
    // step takes the slider limit of 2 from the two faces.
    unloadForm<FaceInfoWindow>();
    processDeletes();
    action("editfaces")->trigger();
    FaceInfoWindow& fe = form<FaceInfoWindow>();
    ASSERT_TRUE(fe.isShown());
    EXPECT_EQ(fe.VScroll2->Max(), 2) << "its load step ran";
    fe.VScroll2->setValue(2);
    EXPECT_EQ(fe.Label3->Caption(), "2");
    // For face (3, 2, 1) the side from corner 3 to corner 1 runs from (0,0,0) to (3,4,0), which is
    // 5 long. The side from corner 2 to corner 3 runs from (3,0,0) to (0,0,0), which is 3 long.
    EXPECT_EQ(fe.Label9->Caption() + " " + fe.Label13->Caption(), "5 3")
        << "an even face shows d31, then d23";
    EXPECT_EQ(form<PreciseEditWindow>().Text5->Text() + " " + form<PreciseEditWindow>().Text9->Text(), "0 0")
        << "pivot on corner 3";
}

TEST_F(MainMenuTest, ObjViewWindowRecreatesAClosedViewWindow) {
    unloadForm<ViewWindow>();
    processDeletes();
    // A value that the load step does not use. When the angle is back at 90 afterwards, the step
    // has run for the new window.
    program().shaded.angles[0] = 245;
    action("viewerwin")->trigger();
    ASSERT_TRUE(isOpen<ViewWindow>());
    EXPECT_TRUE(form<ViewWindow>().isShown());
    EXPECT_EQ(form<ViewWindow>().Left(), 4300);
    EXPECT_FLOAT_EQ(program().shaded.angles[0], 90) << "its load step ran again";
}

TEST_F(MainMenuTest, ShadedViewEntryDrawsOnTheContextMadeAtStartUp) {
    ViewWindow& view = form<ViewWindow>();
    ShadedGlView* surface = view.shadedView();
    ASSERT_NE(surface, nullptr);
    // The context is compared by address before and after, so a surface that made itself a new
    // context would fail even if the picture looked the same.
    QOpenGLContext* context = surface->context();
    form<ViewOptionsWindow>().Option5->setValue(true);
    EXPECT_FALSE(view.shadedViewShown());
    action("rev1")->trigger();
    EXPECT_TRUE(form<ViewOptionsWindow>().Option11->Value());
    EXPECT_TRUE(view.shadedViewShown());
    EXPECT_EQ(view.shadedView(), surface);
    EXPECT_EQ(surface->context(), context);
    EXPECT_FALSE(view.grabShadedView().isNull());
}

TEST_F(MainMenuTest, PreciseEditEntryOpensAWindowThatEditsTheCurrentPart) {
    ModelStore& store = program().store;
    // The model is filled before the window opens, so that its load step has twelve points to read
    // and the range ends at 12.
    store.header(0).maxpoints = 12;
    store.point(0, 12).X = 4;
    store.selection(0, 12) = 1;
    unloadForm<PreciseEditWindow>();
    processDeletes();
    action("editgeo")->trigger();
    PreciseEditWindow& pe = form<PreciseEditWindow>();
    EXPECT_TRUE(pe.isShown());
    EXPECT_EQ(pe.HScroll25->Max(), 12) << "its load step ran";
    EXPECT_EQ(pe.PointRangeEnd(), 12);
    // Start and end of the range are now both 12, so the move can reach only the one selected
    // point. The right click then takes its x from 4 to 5.
    pe.HScroll20->setValue(12);
    QTest::mouseClick(pe.Command53, Qt::RightButton);  // move "X" by "Move amnt"
    EXPECT_EQ(store.point(0, 12).X, 5);
}

// A real mouse drag on the pad of the window "Edit " shows moves the selected point: the first move
// makes the pad 20 by 20 units, the press anchors there, and a left drag moves x by the pad units
// moved and y against them.
TEST_F(MainMenuTest, EditEntryShowsThePadThatDragsTheSelection) {
    ModelStore& store = program().store;
    store.header(0).maxpoints = 1;
    store.point(0, 1).X = 10;
    store.point(0, 1).Y = 20;
    store.point(0, 1).Z = 30;
    store.selection(0, 1) = 1;
    PreciseEditWindow& pe = form<PreciseEditWindow>();
    // The limit is raised before the value is set, because a slider cuts a value down to its
    // present maximum.
    pe.HScroll25->setMax(1);
    pe.HScroll25->setValue(1);
    pe.HScroll20->setValue(1);
    action("special5")->trigger();
    EditGeometryWindow& eg = form<EditGeometryWindow>();
    ASSERT_TRUE(eg.isShown());
    ASSERT_TRUE(eg.Option7->Value()) << "the pad moves points at first";
    PictureBox* pad = eg.Picture1;
    // The events are built by hand because a drag needs a move that reports a held button. For a
    // move, "button" is NoButton and only "held" names the left one; for the release it is the
    // other way round, as Qt reports the state after the event.
    const auto send = [pad](QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
        QMouseEvent e(type, QPointF(at), pad->mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
        QCoreApplication::sendEvent(pad, &e);
    };
    send(QEvent::MouseMove, QPoint(40, 40), Qt::NoButton, Qt::NoButton);
    // Must hold before the next line, because toPixel() converts with the scale that the first
    // move has set.
    ASSERT_EQ(pad->ScaleWidth(), 20);
    const QPointF from = pad->toPixel(5, 9), to = pad->toPixel(9, 6);
    send(QEvent::MouseButtonPress, from.toPoint(), Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseMove, to.toPoint(), Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, to.toPoint(), Qt::LeftButton, Qt::NoButton);
    // The mouse sits on whole pixels, so the point reached is read back from the rounded position
    // instead of taken as exactly (9, 6). At that point x would become 10 + 9 - 5 = 14 and y 20 -
    // (6 - 9) = 23.
    const QPointF moved = pad->fromPixel(to.toPoint().x(), to.toPoint().y());
    ASSERT_EQ(program().dragX, 5);
    ASSERT_EQ(program().dragY, 9);
    EXPECT_NEAR(store.point(0, 1).X, 10 + moved.x() - 5, 1e-4);
    EXPECT_NEAR(store.point(0, 1).Y, 20 - (moved.y() - 9), 1e-4);
    EXPECT_EQ(store.point(0, 1).Z, 30);
    // The release must end the drag; otherwise a later move over the pad would go on shifting the
    // point.
    EXPECT_EQ(program().dragActive, 0);
}

// After "Draw tesselated" a left click on the view lays the next mesh point at the cursor.
TEST_F(MainMenuTest, DrawTesselatedEntryLetsAClickLayAMeshPoint) {
    // The next click is to lay point 1, whatever earlier steps have left in the counter.
    program().meshPointCounter = 1;
    action("tessie")->trigger();
    ViewWindow& view = form<ViewWindow>();
    const QPoint at = view.Picture1->toPixel(310, -410).toPoint();
    QTest::mouseClick(view.Picture1, Qt::LeftButton, Qt::NoModifier, at);
    // The click lands on a whole pixel, so the user position is worked out again from that pixel
    // and not taken from the 310, -410 asked for. The stored point is this position rounded down,
    // less the scroll bar's value on each axis.
    const QPointF user = view.Picture1->fromPixel(at.x(), at.y());
    const PointRecord& p = program().store.point(form<ViewOptionsWindow>().CurrentPart(), 1);
    EXPECT_EQ(p.X, std::floor(user.x()) - view.HScroll1->Value());
    EXPECT_EQ(p.Y, std::floor(user.y()) - view.VScroll1->Value());
    EXPECT_EQ(program().meshPointCounter, 2);
    EXPECT_EQ(program().store.header(form<ViewOptionsWindow>().CurrentPart()).maxpoints, 1);
}

TEST_F(MainMenuTest, ViewOptionsEntryRecreatesAClosedWindowWithItsLoadStep) {
    // Moves away from part 0 before the window is closed, so that the part 0 found afterwards is
    // the new window's own start value.
    form<ViewOptionsWindow>().HScroll4->setValue(1);
    unloadForm<ViewOptionsWindow>();
    processDeletes();
    action("viewit")->trigger();
    ViewOptionsWindow& vo = form<ViewOptionsWindow>();
    EXPECT_TRUE(vo.isShown());
    EXPECT_EQ(vo.CurrentPart(), 0);
    EXPECT_EQ(vo.FaceRangeEnd(), 7700);
    EXPECT_EQ(vo.Label10->Caption(), "7700");
    EXPECT_TRUE(vo.Option11->Value());
}

// The Special Effects window, from the menu and from the view's button, deforms the current part.
TEST_F(MainMenuTest, SpecialEffectsEntryReachesTheDeformations) {
    action("special1")->trigger();
    SpecialEffectsWindow& se = form<SpecialEffectsWindow>();
    ASSERT_TRUE(se.isShown());
    ModelStore& store = program().store;
    const int part = form<ViewOptionsWindow>().CurrentPart();
    auto z = [&store, part](int n) { return store.point(part, n).Z; };
    // The sum of all twelve coordinates, for a command whose single results are not fixed in
    // advance. As laid, the points give -5 - 100 + 6 + 15 = -84, and "Roughen" has to raise that.
    auto total = [&store, part] {
        double t = 0;
        for (int n = 1; n <= 4; ++n)
            t += store.point(part, n).X + store.point(part, n).Y + store.point(part, n).Z;
        return t;
    };
    // The checks are functions that run after the click, so they read the model as the command
    // left it. Each case starts from newly laid points, and the order of the cases does not
    // matter.
    struct Case {
        CommandButton* button;
        Qt::MouseButton mouse;
        std::function<void()> check;
    } cases[] = {
        {se.Command11, Qt::LeftButton, [&] { EXPECT_GT(total(), -84) << "Roughen"; }},
        {se.Command2, Qt::LeftButton, [&] { EXPECT_EQ(z(2), 0) << "Flat Z <"; }},
        {se.Command23, Qt::LeftButton, [&] { EXPECT_DOUBLE_EQ(z(1), -5 * 1.005) << "Bulge"; }},
        {se.Command30, Qt::LeftButton, [&] { EXPECT_EQ(z(1), -6) << "Add/Sub"; }},
        {se.Command45, Qt::LeftButton, [&] { EXPECT_EQ(z(1), 0) << "="; }},
        {se.Command20, Qt::RightButton,
         [&] {
             EXPECT_EQ(selectionOf(store, part, 4), (std::vector<int>{0, 1, 0, 1}));
         }},
        {se.Command27, Qt::LeftButton, [&] { EXPECT_EQ(store.point(part, 1).X, 32) << "F = L"; }},
    };
    PreciseEditWindow& pe = form<PreciseEditWindow>();
    for (const Case& c : cases) {
        // Laid again for each button, so that the effects do not add up. Point 1 starts at z -5,
        // the base of the expected -5 * 1.005 for "Bulge" and of the -6 for "Add/Sub".
        layPoints(store, part, {{0, 0, -5}, {0, 0, -100}, {1, 2, 3}, {4, 5, 6}});
        // Lies outside the four points being edited. It gives "F = L" a value to fetch: point 1
        // must end with the x of point 32.
        store.point(part, 32).X = 32;
        layProfile(store, 0, {{0, 0, 0}, {0, 0, 900}});
        pe.Text3->setText("0");
        // The range becomes 1 to 4, with the limit raised first so that the value 4 is accepted.
        pe.HScroll25->setMax(4);
        pe.HScroll25->setValue(4);
        pe.HScroll20->setValue(1);
        QTest::mouseClick(c.button, c.mouse);
        c.check();
    }

    // Hidden first, so that only the view's button can have brought the window back.
    se.hideForm();
    form<ViewWindow>().Command21->press();  // "Special Effe"
    EXPECT_TRUE(se.isShown());
}

// The gray levels window paints the view's gray image and keeps it in a picture slot.
TEST_F(MainMenuTest, DrawGreylevelsEntryPaintsTheImageTheViewShowsAndKeepsItInASlot) {
    action("editgrays")->trigger();
    GrayLevelsWindow& w = form<GrayLevelsWindow>();
    ASSERT_TRUE(w.isShown());
    PictureBox& gray = *form<ViewWindow>().Picture2;
    QTest::mouseClick(w.Command36, Qt::RightButton);  // "3": save
    // A deep copy, taken at the moment the slot is saved. The strokes below change the picture's
    // own image, and the copy must not follow them.
    const QImage saved = gray.image().copy();
    // One stroke from x 300 to x 320 at height 300. The pixel checked, 310, is not a point the
    // mouse stopped at, so it shows that the space between two mouse positions is painted.
    w.Picture1->mouseDownAt(1, 0, 300, 300);
    w.Picture1->mouseMoveAt(1, 0, 300, 300);
    w.Picture1->mouseMoveAt(1, 0, 320, 300);
    w.Picture1->mouseUpAt(1, 0, 320, 300);
    EXPECT_EQ(gray.pixel(310, 300), PictureBox::RGB(125, 125, 125));
    EXPECT_EQ(form<ViewWindow>().backgroundPicture(), gray.image()) << "the view shows the painted image";
    QTest::mouseClick(w.Command36, Qt::LeftButton);  // load
    EXPECT_EQ(gray.image(), saved);
    EXPECT_TRUE(fake.messages.shown.empty());
}

// Mold Part raises the current part by the gray image and loads picture slots; the gray levels
// window's filters rework the image the view shows.
TEST_F(MainMenuTest, MoldPartAndTheGrayFiltersWorkFromTheMenu) {
    action("special1")->trigger();
    SpecialEffectsWindow& se = form<SpecialEffectsWindow>();
    se.HScroll10->setValue(1);
    ASSERT_TRUE(se.Frame4->isVisible());
    ModelStore& store = program().store;
    const int part = form<ViewOptionsWindow>().CurrentPart();
    // The height of the point chooses the row of the image from the bottom up: y 437 meets row
    // 200, as 437 + 200 = 637, the number of rows that the loop further down walks through.
    layPoints(store, part, {{40, 437, 5}});
    form<PreciseEditWindow>().HScroll25->setMax(1);
    form<PreciseEditWindow>().HScroll25->setValue(1);
    form<PreciseEditWindow>().HScroll20->setValue(1);
    PictureBox& gray = *form<ViewWindow>().Picture2;
    gray.setPixel(40, 200, PictureBox::RGB(100, 100, 100));
    QTest::mouseClick(se.Command15, Qt::LeftButton);  // "Z "
    // The gray level 100 adds a quarter of itself to the old height: 5 + 100 / 4 = 30.
    EXPECT_EQ(store.point(part, 1).Z, 30);

    form<GrayLevelsWindow>().SavePictureSlot(7);
    const QImage slot = gray.image().copy();
    // Changes one pixel after the slot is saved, so that the image equals the slot again only if
    // the button has really loaded it.
    gray.setPixel(41, 200, PictureBox::RGB(9, 9, 9));
    QTest::mouseClick(se.Command43, Qt::LeftButton);  // "7"
    EXPECT_EQ(gray.image(), slot);

    action("editgrays")->trigger();
    GrayLevelsWindow& w = form<GrayLevelsWindow>();
    for (CommandButton* filter : {w.Command1, w.Command4, w.Command5, w.Command6}) {
        SCOPED_TRACE(filter->Caption());
        // Draws a ramp of all gray levels down one column before each filter. A filter may leave
        // an even image as it is, and this column gives each of them something to change, whatever
        // the filter before it has done.
        for (int y = 0; y < 637; ++y) gray.setPixel(300, y, PictureBox::RGB(y % 256, y % 256, y % 256));
        const QImage before = gray.image().copy();
        QTest::mouseClick(filter, Qt::LeftButton);
        EXPECT_NE(gray.image(), before);
        EXPECT_EQ(form<ViewWindow>().backgroundPicture(), gray.image());
    }
}

// The gray plasma fills the image the view shows; a step of "Light to Dark" draws the current profile
// into it.
TEST_F(MainMenuTest, GrayPlasmaAndProfileStrokesWorkFromTheMenu) {
    PictureBox& gray = *form<ViewWindow>().Picture2;
    // Starts from black, whose pixel value is 0, so that any other value at (480, 300) must come
    // from the plasma.
    gray.image().fill(Qt::black);
    action("plasmait")->trigger();
    GrayPlasmaWindow& plasma = form<GrayPlasmaWindow>();
    ASSERT_TRUE(plasma.isVisible());
    QTest::mouseClick(plasma.cmdCreateTile, Qt::LeftButton);
    EXPECT_NE(gray.pixel(480, 300), 0);
    EXPECT_EQ(form<ViewWindow>().backgroundPicture(), gray.image());

    const int j = form<ViewOptionsWindow>().CurrentProfile();
    program().store.profileHeader(j).PointCount = 2;
    program().store.profilePoint(0, j) = ProfilePoint{};
    program().store.profilePoint(1, j).X = 200;
    program().store.profilePoint(1, j).Y = 0;
    // The scroll bars place the profile on the image. With a start near x 0 it runs from about
    // column 301 to column 501 on row 400, so the pixel checked at (400, 400) lies inside the
    // stroke.
    form<ViewWindow>().HScroll1->setValue(301);
    form<ViewWindow>().VScroll1->setValue(-400);
    action("editgrays")->trigger();
    GrayLevelsWindow& w = form<GrayLevelsWindow>();
    // A single step downwards, as a click on the slider's arrow makes it. One step is enough both
    // to draw the profile and to choose the level 254 for it.
    w.HScroll1->triggerAction(QAbstractSlider::SliderSingleStepSub);
    EXPECT_EQ(gray.pixel(400, 400), PictureBox::RGB(254, 254, 254));
    EXPECT_EQ(form<ViewWindow>().backgroundPicture(), gray.image());
}

TEST_F(MainMenuTest, JoinFacesPointsSetsTheWeldDistanceAndPressesCombine) {
    unloadForm<SpecialEffectsWindow>();
    processDeletes();
    // Probe the weld button as soon as the window exists again.
    int presses = 0;
    // Creates the window that the line above has removed, so that the probe is in place before the
    // menu command runs. As the probe replaces the real handler, no weld takes place here;
    // MenuModelTest checks the weld itself.
    SpecialEffectsWindow& se = form<SpecialEffectsWindow>();
    se.Command10->onClick = [&presses] { ++presses; };
    action("joinitall")->trigger();
    EXPECT_EQ(se.HScroll3->Value(), 2);
    EXPECT_EQ(se.Text5->Text(), "2");
    EXPECT_EQ(presses, 1);
    EXPECT_FALSE(se.isShown());
}

TEST_F(MainMenuTest, ObjEntryOpensAWindowThatExportsAndImportsParts) {
    ModelStore& store = program().store;
    layPoints(store, 0, {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}});
    layFaces(store, 0, {{1, 2, 3}});
    action("saveobj")->trigger();
    ObjWindow& w = form<ObjWindow>();
    EXPECT_TRUE(w.isShown());
    const std::string file = (ProgramPath("objs") + "/menu.obj").toStdString();
    fake.files.answers.push_back(file);
    w.Command26->press();
    EXPECT_TRUE(QFile::exists(QString::fromStdString(file)));
    EXPECT_TRUE(QFile::exists(QString::fromStdString(file + "_materialfile.mtl")));

    // The import goes to the current part, so part 1 is chosen to keep it apart from part 0, which
    // the file was written from.
    form<ViewOptionsWindow>().HScroll4->setValue(1);
    fake.files.answers.push_back(file);
    w.Command25->press();
    EXPECT_TRUE(fake.messages.shown.empty());
    EXPECT_EQ(store.header(1).maxpoints, 3);
    EXPECT_EQ(store.header(1).maxfaces, 1);
    EXPECT_EQ(store.header(1).PartName, file);
    EXPECT_EQ(w.Label1->Caption(), "faces 1 points 3");
}

// The window's texture buttons read a layout's rows into the part's texture tables, and make the
// layout a flat part of its own.
TEST_F(MainMenuTest, ObjEntryReachesTheTextureImports) {
    ModelStore& store = program().store;
    action("saveobj")->trigger();
    ObjWindow& w = form<ObjWindow>();
    const std::string file = (ProgramPath("objs") + "/layout.obj").toStdString();
    ASSERT_TRUE(QDir().mkpath(ProgramPath("objs")));
    // Three texture rows and one face that names them. The third row, 0.5 1, is the one checked
    // after both imports: as V of point 3 in the texture tables, then as Y of point 3 in the flat
    // part.
    writeRaw(QString::fromStdString(file), "vt 0 0\nvt 0.5 0\nvt 0.5 1\nf 1/1 2/2 3/3\n");
    fake.files.answers.push_back(file);
    w.Command6->press();
    EXPECT_EQ(store.header(0).UvCount, 3);
    EXPECT_EQ(store.header(0).UvFaceCount, 1);
    EXPECT_EQ(store.point(0, 3).V, 1);

    // The first import has used up its answer, so the same name is queued once more for the second
    // button's dialog.
    fake.files.answers.push_back(file);
    w.Command7->press();
    EXPECT_TRUE(fake.messages.shown.empty());
    EXPECT_EQ(store.header(0).maxpoints, 3);
    EXPECT_EQ(store.header(0).maxfaces, 1);
    EXPECT_EQ(store.point(0, 3).Y, 1);
    // The layout has only two coordinates; the part made from it is flat and lies at z 10.
    EXPECT_EQ(store.point(0, 3).Z, 10);
    EXPECT_EQ(w.Label1->Caption(), "faces 1 points 3");
}

// The UVS entry opens the window whose four buttons read and write UVS files for the current part.
TEST_F(MainMenuTest, UvsEntryOpensAWindowThatReadsAndWritesUvsFiles) {
    ModelStore& store = program().store;
    layPoints(store, 0, {{1, 2, 3}, {4, 5, 6}, {7, 8.5, 9}});
    layFaces(store, 0, {{1, 2, 3}});
    action("importuvsme")->trigger();
    UvExchangeWindow& w = form<UvExchangeWindow>();
    EXPECT_TRUE(w.isShown());
    const std::string top = (ProgramPath("uvmapperclassicuvs") + "/top.uvs").toStdString();
    fake.files.answers.push_back(top);
    w.Command5->press();
    // The first two coordinates of each point become a texture row, and each line ends in a
    // carriage return and a line feed. The 8.5 shows that fractions are kept.
    const QByteArray topView = "vt 1 2\r\nvt 4 5\r\nvt 7 8.5\r\nf 1 2 3\r\n";
    EXPECT_EQ(contentsOf(QString::fromStdString(top)), topView);

    fake.files.answers.push_back(top);
    w.Command2->press();
    EXPECT_EQ(store.header(0).UvCount, 3);
    EXPECT_EQ(store.point(0, 3).V, 8.5);
    const std::string rows = (ProgramPath("uvmapperclassicuvs") + "/rows.uvs").toStdString();
    fake.files.answers.push_back(rows);
    w.Command4->press();
    // Rows read from the first file and written to the second must give the same bytes, so neither
    // direction may lose or reorder anything.
    EXPECT_EQ(contentsOf(QString::fromStdString(rows)), topView);

    form<ViewOptionsWindow>().HScroll4->setValue(1);
    fake.files.answers.push_back(rows);
    w.Command3->press();
    EXPECT_TRUE(fake.messages.shown.empty());
    EXPECT_EQ(store.header(1).maxpoints, 3);
    EXPECT_EQ(store.header(1).maxfaces, 1);
    // The heights are compared with each other and not with a number, so the test asks for a flat
    // part and leaves open at which height.
    EXPECT_EQ(store.point(1, 2).Z, store.point(1, 1).Z);
}

// The TUV entry opens the window whose button converts a layout into the current part.
TEST_F(MainMenuTest, TuvEntryOpensAWindowThatConvertsALayoutIntoTheCurrentPart) {
    form<ViewOptionsWindow>().HScroll4->setValue(1);
    action("convertit")->trigger();
    TuvImportWindow& w = form<TuvImportWindow>();
    EXPECT_TRUE(w.isShown());
    const std::string file = (ProgramPath("ultimateunwraptuvs") + "/layout.tuv").toStdString();
    // After the leading lines come two blocks, each made of the count 3 and three rows of
    // coordinates. Each block becomes a face with points of its own, which gives 2 faces and 6
    // points.
    writeRaw(QString::fromStdString(file), "h\n1\n2\n3\n3\n0 0\n1 0\n0 1\n3\n1 1\n2 1\n1 2\n");
    fake.files.answers.push_back(file);
    w.Command1->press();
    EXPECT_TRUE(fake.messages.shown.empty());
    const ModelStore& store = program().store;
    EXPECT_EQ(store.header(1).maxfaces, 2);
    EXPECT_EQ(store.header(1).maxpoints, 6);
    // The last row is 1 2 and the first 0 0, so they lie 2 apart in y. Taking the difference keeps
    // the check free of any shift that the import applies to the whole layout.
    EXPECT_EQ(store.point(1, 6).Y - store.point(1, 1).Y, 2);
    EXPECT_EQ(w.Label1->Caption(), "faces 2 points 6");
}

// The materials entry shows the window whose sliders edit the current group.
TEST_F(MainMenuTest, MaterialsEntryOpensAWindowThatStoresIntoTheCurrentGroup) {
    action("mterials")->trigger();
    MaterialsWindow& w = form<MaterialsWindow>();
    EXPECT_TRUE(w.isShown());
    w.HScroll1->setValue(12);
    // Slider positions count in steps of 1/256 here: 192 / 256 = 0.75, the value expected both in
    // the material and in the text box.
    w.HScroll3->setValue(192);
    EXPECT_EQ(program().store.material(12).Ka[1], 0.75);
    EXPECT_EQ(w.Text10->Text(), "0.75");
}

// The whole-part, copy-buffer and weld entries, each on a fresh pair of small parts: part 0 holds
// the faces (1, 2, 3) and (2, 4, 3) over four points, part 1 one face over three points.
class MenuModelTest : public MainMenuTest {
protected:
    // One menu item with the state it needs and the result it must have. prepare may be null when
    // the parts laid by layParts() are enough; check is called without a test, so it must be
    // there.
    struct Effect {
        const char* item;
        std::function<void()> prepare;
        std::function<void()> check;
    };

    // This and the other helpers below are static so that the lambdas in the effects table can
    // call them without capturing the fixture.
    static ModelStore& store() { return program().store; }
    static void point(int part, int n, double x, double y, double z) {
        PointRecord& p = store().point(part, n);
        p.X = x;
        p.Y = y;
        p.Z = z;
    }
    // Returns the three corner numbers as one array, so that a single comparison covers a face and
    // a failure prints all three.
    static std::array<int, 3> corners(int part, int f) {
        const FaceRecord& r = store().face(part, f);
        return {r.corner1pt, r.corner2pt, r.corner3pt};
    }
    // Puts the model back before each effect, the copy buffer included, so that nothing pasted or
    // erased by one entry reaches the next. Of the windows only the current part is reset. The
    // other sliders and texts keep what an earlier effect gave them, and an entry that depends on
    // one has to set it in its prepare step.
    void layParts() {
        applyProfileGridDefaults(store());
        applyPartSlotNames(store());
        for (int part : {0, 1, PartCopyBuffer}) applyPartDefaults(store(), part);
        layPoints(store(), 0, {{0, 0, 0}, {3, 0, 0}, {0, 4, 0}, {9, 9, 9}});
        layFaces(store(), 0, {{1, 2, 3}, {2, 4, 3}});
        layPoints(store(), 1, {{5, 5, 5}, {6, 5, 5}, {5, 6, 5}});
        layFaces(store(), 1, {{1, 2, 3}});
        form<ViewOptionsWindow>().HScroll4->setValue(0);
    }
    // The limits are raised first, since an earlier effect may have lowered them to the size of a
    // small part, and a slider does not accept a value beyond its maximum.
    static void faceRange(int first, int last) {
        ViewOptionsWindow& vo = form<ViewOptionsWindow>();
        vo.HScroll5->setMax(MaxFaceNumber);
        vo.HScroll7->setMax(MaxFaceNumber);
        vo.HScroll7->setValue(first);
        vo.HScroll5->setValue(last);
    }
    // An erased part is not an empty one: it keeps one point, its coordinates are 1.0 and its
    // faces have all three corners on point 1. Code that looks for erased parts cannot test for a
    // count of 0.
    static void expectErased(int part) {
        EXPECT_EQ(store().header(part).maxpoints, 1) << part;
        EXPECT_EQ(store().point(part, 2).X, 1.0) << part;
        EXPECT_EQ(corners(part, 1), (std::array<int, 3>{1, 1, 1})) << part;
    }
    // Fills the buffer directly and not through the "Copy |" entry, so that the two paste checks
    // do not depend on that entry working.
    static void copyPartZeroToTheBuffer() {
        CopyPartRecords(store(), PartCopy{0, PartCopyBuffer, CopyPlacement::Replace, true});
    }
};

TEST_F(MenuModelTest, WholePartEntriesChangeTheModel) {
    // The table runs from top to bottom in one program. The model is laid again before each row,
    // but window settings carry over from row to row.
    const std::vector<Effect> effects = {
        {"erase", [] { store().profilePoint(3, 3).X = 7; },
         [] {
             expectErased(0);
             expectErased(1);
             EXPECT_EQ(store().profilePoint(3, 3).X, 1.0);
         }},
        {"erasecurrnt", nullptr,
         [] {
             expectErased(0);
             EXPECT_EQ(store().header(1).maxpoints, 3);
         }},
        {"eraseor", nullptr,
         [] {
             expectErased(1);
             EXPECT_EQ(store().header(0).maxpoints, 4);
         }},
        {"erasefacesme", nullptr,
         [] {
             EXPECT_EQ(corners(0, 2), (std::array<int, 3>{1, 1, 1}));
             // Erasing the faces resets their corners and leaves the count at 2.
             EXPECT_EQ(store().header(0).maxfaces, 2);
         }},
        {"faceon", [] { store().face(0, 2).OnFlag = store().face(0, 7700).OnFlag = 0; },
         [] {
             EXPECT_EQ(store().face(0, 2).OnFlag, 1);
             // Face 7700 lies far beyond the part's two faces, so this shows that the command sets
             // the whole range and not just the faces in use.
             EXPECT_EQ(store().face(0, 7700).OnFlag, 1);
         }},
        {"facesoff", nullptr,
         [] {
             EXPECT_EQ(store().face(0, 1).OnFlag, 0);
             EXPECT_EQ(store().face(0, 7700).OnFlag, 0);
             // The face commands act on the current part only, and part 1 must stay as it was.
             EXPECT_EQ(store().face(1, 1).OnFlag, 1);
         }},
        {"invert", [] { store().face(0, 1).OnFlag = 0; },
         [] {
             EXPECT_EQ(store().face(0, 1).OnFlag, 1);
             EXPECT_EQ(store().face(0, 2).OnFlag, 0);
         }},
        {"facesiton",
         [] {
             // Three faces are turned off and only the middle one is chosen, so both ends of the
             // range are checked: 1 and 3 must stay off.
             for (int f = 1; f <= 3; ++f) store().face(0, f).OnFlag = 0;
             faceRange(2, 2);
         },
         [] {
             EXPECT_EQ(store().face(0, 1).OnFlag, 0);
             EXPECT_EQ(store().face(0, 2).OnFlag, 1);
             EXPECT_EQ(store().face(0, 3).OnFlag, 0);
         }},
        {"faceitoff", [] { faceRange(2, 3); },
         [] {
             EXPECT_EQ(store().face(0, 1).OnFlag, 1);
             EXPECT_EQ(store().face(0, 2).OnFlag, 0);
             EXPECT_EQ(store().face(0, 3).OnFlag, 0);
             EXPECT_EQ(store().face(0, 4).OnFlag, 1);
         }},
        {"centerme",
         [] {
             PreciseEditWindow& pe = form<PreciseEditWindow>();
             pe.Text5->setText("10");
             // Number and unit together check how the text is read: the leading 20 counts and the
             // rest is dropped, as point 1 ends at y 20.
             pe.Text9->setText("20 units");
             pe.Text3->setText("z");
         },
         [] {
             EXPECT_EQ(store().point(0, 1).X, 10);
             EXPECT_EQ(store().point(0, 1).Y, 20);
             // Point 2 started at x 3. The whole part moves by the distance that brings point 1
             // onto the pivot, so 3 becomes 13.
             EXPECT_EQ(store().point(0, 2).X, 13);
             EXPECT_EQ(store().face(0, 1).CornerCoords[0], 10) << "the corner copies follow";
         }},
        {"ptson",
         [] { store().selection(0, 2) = store().selection(0, 23000) = store().point(0, 2).OnFlag = 0; },
         [] {
             EXPECT_EQ(store().selection(0, 2), 1);
             EXPECT_EQ(store().selection(0, 23000), 1);
             EXPECT_EQ(store().point(0, 2).OnFlag, 1);
         }},
        {"ptsoff", nullptr,
         [] {
             EXPECT_EQ(store().selection(0, 2), 0);
             EXPECT_EQ(store().point(0, 23000).OnFlag, 0);
         }},
        {"invertpts",
         [] {
             PreciseEditWindow& pe = form<PreciseEditWindow>();
             pe.HScroll25->setMax(4);
             pe.HScroll20->setMax(4);
             pe.HScroll25->setValue(3);
             pe.HScroll20->setValue(2);
             // Inside the range 2 to 3, one point now starts on and the other off, so both
             // directions of the flip are seen. Points 1 and 4 lie just outside the range and must
             // keep their 1.
             store().selection(0, 3) = 0;
         },
         [] {
             EXPECT_EQ(store().selection(0, 1), 1);
             EXPECT_EQ(store().selection(0, 2), 0);
             EXPECT_EQ(store().selection(0, 3), 1);
             EXPECT_EQ(store().point(0, 3).OnFlag, 1);
             EXPECT_EQ(store().selection(0, 4), 1);
         }},
        {"joinitall", [] { point(0, 4, 1, 0, 0); },
         [] {
             // Point 4 lies within 2 of point 1: it snaps there, its corner joins point 1 and it goes.
             EXPECT_EQ(store().header(0).maxpoints, 3);
             EXPECT_EQ(corners(0, 2), (std::array<int, 3>{2, 1, 3}));
             EXPECT_EQ(form<SpecialEffectsWindow>().HScroll3->Value(), 2);
         }},
        {"eraseoff",
         [] {
             store().face(0, 1).OnFlag = 0;
             // A mark that travels with the face. It shows below that old face 2, and not a newly
             // made one, has moved into slot 1.
             store().face(0, 2).group = 9;
             store().selection(0, 4) = 0;
         },
         [] {
             // Face 1 collapses onto point 1 and goes; point 1 stays, as the collapsed face used it.
             EXPECT_EQ(store().header(0).maxfaces, 1);
             EXPECT_EQ(store().header(0).maxpoints, 4);
             EXPECT_EQ(corners(0, 1), (std::array<int, 3>{2, 4, 3}));
             EXPECT_EQ(store().face(0, 1).group, 9);
             EXPECT_EQ(store().face(0, 1).OnFlag, 1);
             // Point 4 was turned off, but the remaining face still uses it, so it is kept and is
             // on again afterwards.
             EXPECT_EQ(store().selection(0, 4), 1);
             EXPECT_EQ(form<ViewOptionsWindow>().Label3->Caption(), "faces 1 points 4");
             EXPECT_EQ(form<ViewOptionsWindow>().HScroll5->Max(), 1);
             EXPECT_EQ(form<PreciseEditWindow>().HScroll25->Value(), 4);
             EXPECT_EQ(form<SpecialEffectsWindow>().HScroll3->Value(), 2);
         }},
        {"estarea",
         [] {
             // Leaves only face 1 in the count, the triangle with legs 3 and 4, whose area is 3 *
             // 4 / 2 = 6. The second face would add to the sum.
             store().header(0).maxfaces = 1;
             RefreshFaceCorners();
         },
         [] { EXPECT_EQ(form<ViewOptionsWindow>().Label19->Caption(), "Sq Units 6"); }},
        {"copypart", [] { form<ViewOptionsWindow>().Label3->setCaption("before"); },
         [] {
             EXPECT_EQ(store().header(PartCopyBuffer).maxpoints, 4);
             EXPECT_EQ(store().header(PartCopyBuffer).PartName, "part_0");
             EXPECT_EQ(store().point(PartCopyBuffer, 2).X, 3);
             EXPECT_EQ(form<ViewOptionsWindow>().Label3->Caption(), "before") << "copying changes no counter";
         }},
        {"pastepart",
         [] {
             // Set before the copy is made, so that the buffer carries it. After the paste the
             // slider shows 6 points per layer, one more than the stored 5.
             store().header(0).PtsPerLayerMinus1 = 5;
             copyPartZeroToTheBuffer();
             form<ViewOptionsWindow>().HScroll4->setValue(1);
         },
         [] {
             EXPECT_EQ(store().header(1).maxpoints, 4);
             EXPECT_EQ(store().header(1).maxfaces, 2);
             EXPECT_EQ(store().header(1).PartName, "part_0");
             EXPECT_EQ(corners(1, 2), (std::array<int, 3>{2, 4, 3}));
             EXPECT_EQ(form<ViewOptionsWindow>().HScroll5->Max(), 2);
             EXPECT_EQ(form<ViewOptionsWindow>().HScroll5->Value(), 2);
             EXPECT_EQ(form<ViewOptionsWindow>().Label3->Caption(), "faces 2 points 4");
             EXPECT_EQ(form<PreciseEditWindow>().HScroll25->Value(), 4);
             EXPECT_EQ(form<PreciseEditWindow>().HScroll5->Value(), 6) << "points per layer";
             EXPECT_EQ(form<UnfoldWindow>().HScroll1->Max(), 2);
         }},
        {"pasteintome", [] { copyPartZeroToTheBuffer(); },
         [] {
             EXPECT_EQ(store().header(0).maxpoints, 8);
             EXPECT_EQ(store().header(0).maxfaces, 4);
             // The pasted faces must point at the pasted points, so each corner grows by the 4
             // points already there: (2, 4, 3) becomes (6, 8, 7).
             EXPECT_EQ(corners(0, 4), (std::array<int, 3>{6, 8, 7}));
             EXPECT_EQ(form<ViewOptionsWindow>().Label3->Caption(), "faces 4 points 8");
         }},
        {"importprofiles",
         [] {
             for (TextBox* pivot : {form<PreciseEditWindow>().Text5, form<PreciseEditWindow>().Text9,
                                    form<PreciseEditWindow>().Text3})
                 pivot->setText("0");
             store().profileHeader(0).PointCount = 2;
             store().profilePoint(1, 0).X = 42;
         },
         [] {
             // A PointCount of 2 adds three points to the four, because the profile is taken from
             // index 0 up to and including the count. Profile point 1 is therefore part point 4 +
             // 2 = 6, which carries the 42.
             EXPECT_EQ(store().header(0).maxpoints, 7);
             EXPECT_EQ(store().point(0, 6).X, 42);
             EXPECT_EQ(form<PreciseEditWindow>().HScroll25->Value(), 7);
             EXPECT_EQ(form<PreciseEditWindow>().HScroll20->Value(), 1);
         }},
        {"profimportmeall", nullptr, [] { EXPECT_EQ(store().header(0).maxpoints, 4 + 37); }},
        {"disjoinit",
         [] {
             RefreshFaceCorners();
             store().face(0, 2).group = 9;
             // Point 7 lies just past the six points that the command makes. Its 0 must survive,
             // which shows that the selection stops at the last new point.
             store().selection(0, 7) = 0;
             form<ViewOptionsWindow>().Option1->setValue(true);
         },
         [] {
             // Each face on three points of its own; exactly the points made are counted and selected.
             EXPECT_EQ(store().header(0).maxfaces, 2);
             EXPECT_EQ(store().header(0).maxpoints, 6);
             EXPECT_EQ(corners(0, 2), (std::array<int, 3>{4, 5, 6}));
             // New point 4 is the first corner of face 2, a copy of old point 2 at x 3. New point
             // 6 is that face's last corner, a copy of old point 3 at y 4.
             EXPECT_EQ(store().point(0, 4).X, 3);
             EXPECT_EQ(store().point(0, 6).Y, 4);
             EXPECT_EQ(store().face(0, 2).group, 9);
             EXPECT_EQ(store().selection(0, 6), 1);
             EXPECT_EQ(store().selection(0, 7), 0);
             EXPECT_EQ(form<ViewOptionsWindow>().HScroll5->Max(), 2);
             EXPECT_EQ(form<ViewOptionsWindow>().Label3->Caption(), "faces 2 points 6");
             EXPECT_EQ(form<PreciseEditWindow>().PointRangeEnd(), 6);
             EXPECT_TRUE(form<ViewOptionsWindow>().Option4->Value())
                 << "the profile view gives way to the 3D view";
         }},
        {"subdivideme",
         [] {
             RefreshFaceCorners();
             PreciseEditWindow& pe = form<PreciseEditWindow>();
             pe.Text5->setText("10");
             pe.Text9->setText("0");
             pe.Text3->setText("0");
         },
         [] {
             // Each triangle is divided at its centre into three, so two faces become six. Each
             // new face has three points of its own, which gives 18.
             EXPECT_EQ(store().header(0).maxfaces, 6);
             EXPECT_EQ(store().header(0).maxpoints, 18);
             EXPECT_EQ(corners(0, 6), (std::array<int, 3>{16, 17, 18}));
             EXPECT_EQ(store().point(0, 1).X, 10) << "point 1 on the pivot";
             // The corners have x 0, 3 and 0, so the centre lies at 1, and the move onto the pivot
             // adds 10. In y it is 4 / 3, rounded to 1.33.
             EXPECT_EQ(store().point(0, 3).X, 11) << "face 1's centroid, moved and rounded";
             EXPECT_EQ(store().point(0, 3).Y, 1.33);
             EXPECT_EQ(form<ViewOptionsWindow>().Label3->Caption(), "faces 6 points 18");
             EXPECT_EQ(form<ViewOptionsWindow>().FaceRangeEnd(), 6);
         }},
        {"revolve2",
         [] {
             for (TextBox* pivot : {form<PreciseEditWindow>().Text5, form<PreciseEditWindow>().Text9,
                                    form<PreciseEditWindow>().Text3})
                 pivot->setText("0");
             store().profileHeader(0).PointCount = 2;
             store().profilePoint(0, 0).X = 10;
             store().profilePoint(1, 0).X = 10;
             store().profilePoint(1, 0).Z = 10;
         },
         [] {
             // Two profile points revolved by the 31 sections of the start-up: rings of 32 points.
             EXPECT_EQ(store().header(0).maxpoints, 96);
             EXPECT_EQ(store().header(0).maxfaces, 63);
             // Point 33 is the first point of the second ring, so it must stand on profile point
             // 1, at x 10 and z 10. A small tolerance allows for the sine and cosine of the
             // revolving.
             EXPECT_NEAR(store().point(0, 33).X, 10, 1e-9);
             EXPECT_NEAR(store().point(0, 33).Z, 10, 1e-9);
             EXPECT_EQ(form<PreciseEditWindow>().HScroll25->Value(), 96);
         }},
        {"joinit",
         [] {
             form<PreciseEditWindow>().HScroll5->setMax(119);
             form<PreciseEditWindow>().HScroll5->setValue(2);
         },
         [] {
             // Layers of two points: each layer's last point takes its first's place.
             EXPECT_EQ(store().point(0, 2).X, 0);
             EXPECT_EQ(store().point(0, 4).X, 0);
             EXPECT_EQ(store().point(0, 4).Y, 4);
             EXPECT_EQ(store().face(0, 2).CornerCoords[0], 0) << "the corner copies follow";
         }},
    };

    // Looks through the menu table for Model rows without an effect, so that a new entry marked
    // Model cannot go unchecked. It uses EXPECT, so the effects that are listed still run.
    for (const Entry& e : menuTable()) {
        if (e.does != Does::Model) continue;
        const bool listed = std::any_of(effects.begin(), effects.end(),
                                        [&e](const Effect& x) { return std::string(x.item) == e.item; });
        EXPECT_TRUE(listed) << e.item << " has no effect to check";
    }
    for (const Effect& m : effects) {
        SCOPED_TRACE(m.item);
        layParts();
        // A row with nullptr holds an empty std::function, and calling that would throw.
        if (m.prepare) m.prepare();
        QAction* a = action(m.item);
        ASSERT_NE(a, nullptr);
        // The two profile imports' entries are hidden and disabled; the test enables them for a moment
        // to show that they are bound.
        const bool hidden = !a->isVisible();
        a->setVisible(true);
        a->setEnabled(true);
        // Cleared after the preparation, so that a failure found below belongs to the menu command
        // itself.
        clearLastCommandFailure();
        a->trigger();
        // Both flags are put back from the one value that was saved. That is enough because a
        // Model row is either visible and enabled or neither.
        a->setVisible(!hidden);
        a->setEnabled(!hidden);
        EXPECT_FALSE(lastCommandFailure().failed) << lastCommandFailure().text;
        m.check();
    }
}

TEST_F(MainMenuTest, CombineItemsWriteTheObjPartsSettingsThenCombine) {
    ModelStore& store = program().store;
    layPoints(store, 0, {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}});
    layFaces(store, 0, {{1, 2, 3}});
    layPoints(store, 1, {{0, 0, 0}, {1, 0, 0}});
    layFaces(store, 1, {{1, 2, 2}});
    // The first face of each part is set to 1, so that the combine has a valid range to read in
    // both.
    store.header(0).minfaces = store.header(1).minfaces = 1;
    form<ViewOptionsWindow>().HScroll4->setValue(1);
    ObjPartsWindow& s = form<ObjPartsWindow>();
    int presses = 0;
    // Keeps the real handler, so that the wrapper can count the press, check the settings at that
    // moment and then let the combine run.
    const Handler combine = s.Command9->onClick;
    s.Command9->onClick = [&presses, &s, combine] {
        ++presses;
        EXPECT_EQ(s.Text12->Text(), "0.1") << "the settings are written before the combine runs";
        combine();
    };
    struct Case {
        const char* item;
        int eraseAll;
    };
    for (const Case c : {Case{"combineallme", 0}, Case{"combineit2", 1}}) {
        SCOPED_TRACE(c.item);
        // Starts the check box at the opposite of the value expected, so that the entry has to
        // write it in both rounds.
        s.Check2->setValue(1 - c.eraseAll);
        action(c.item)->trigger();
        EXPECT_EQ(s.Check2->Value(), c.eraseAll);
        EXPECT_EQ(s.HScroll1->Value(), 1);
        EXPECT_EQ(s.Text12->Text(), "0.1");
        EXPECT_EQ(s.HScroll2->Value(), 1);
        EXPECT_EQ(s.Text13->Text(), "1");
        EXPECT_EQ(form<ViewOptionsWindow>().CurrentPart(), 1);
        EXPECT_FALSE(s.isShown());
        // Part 1 holds part 0's points and its own: 3 + 2, then 3 + 5 again with part 0 erased.
        EXPECT_EQ(store.header(1).maxpoints, c.eraseAll ? 8 : 5);
        // Part 0 gives one face each time: 1 + 1 = 2 in the first round, then 1 + 2 = 3.
        EXPECT_EQ(store.header(1).maxfaces, c.eraseAll ? 3 : 2);
        EXPECT_EQ(store.header(0).maxpoints, c.eraseAll ? 1 : 3);
        // Part 0's three points come first, so the corners of part 1's earlier faces grow by 3,
        // and corner 1 of its first face becomes point 4. This holds in both rounds.
        EXPECT_EQ(store.face(1, 2).corner1pt, 4);
    }
    EXPECT_EQ(presses, 2);
}

TEST_F(MainMenuTest, DxfEntryOpensTheWindowWhoseExportTriWritesTheOnFaces) {
    ModelStore& store = program().store;
    layPoints(store, 0, {{0, 0, 0}, {3, 0, 0}, {0, 4, 0}});
    layFaces(store, 0, {{1, 2, 3}, {3, 2, 1}});
    // Turned off so that the export has one face to leave out. The line count below fits a single
    // entity only.
    store.face(0, 2).OnFlag = 0;
    store.header(0).minfaces = 1;
    store.header(1).maxfaces = 0;
    // The corner copies in the faces are brought up to date after the points were laid, before the
    // export runs.
    RefreshFaceCornersOf(store, 0);
    action("dxfsave")->trigger();
    DxfWindow& w = form<DxfWindow>();
    ASSERT_TRUE(w.isShown());
    const std::string name = ProgramPath("dxf/menu.dxf").toStdString();
    fake.files.answers = {name};
    w.Command32->press();
    QFile f(QString::fromStdString(name));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = f.readAll().split('\n');
    // The frame has 8 lines, 4 before the entity and 4 after it. The entity has 30: 6 of heading,
    // then 4 corners with 3 coordinates, each as a code line and a value line. The last 1 is the
    // empty piece that split() returns after the final line end.
    ASSERT_EQ(lines.size(), 8 + 30 + 1) << "one entity and the frame, each line ended";
    // A 3DFACE has four corners. For a triangle the fourth repeats the third, so the values after
    // 13, 23 and 33 equal those after 12, 22 and 32.
    const char* expected[] = {"0",  "SECTION", "2",  "ENTITIES", "0",  "3DFACE", "8",  "modelobj0", "62", "1",
                              "10", "0",       "20", "0",        "30", "0",      "11", "3",         "21", "0",
                              "31", "0",       "12", "0",        "22", "4",      "32", "0",         "13", "0",
                              "23", "4",       "33", "0",        "0",  "ENDSEC", "0",  "EOF"};
    for (size_t i = 0; i < std::size(expected); ++i)
        EXPECT_EQ(lines[static_cast<int>(i)].trimmed(), expected[i]) << i;
}

// The view window's pictures and the clipboard.
class MenuPictureTest : public MainMenuTest {
protected:
    // The program has to be running before its pictures can be looked up. Both are then wiped and
    // given one pixel each, in different colours at different places, so that a test can tell
    // which of the two it has received.
    void SetUp() override {
        MainMenuTest::SetUp();
        canvas = viewPicture("Picture1");
        background = viewPicture("Picture2");
        canvas->Cls();
        background->Cls();
        canvas->PSet(3, 4, PictureBox::RGB(255, 0, 0));
        background->PSet(5, 6, PictureBox::RGB(0, 0, 255));
    }
    // A small picture in one colour, 20 by 10 and so 200 pixels. The tests that count its colour
    // in the view rely on this size.
    static QImage marked(int colour) {
        QImage img(20, 10, QImage::Format_RGB32);
        img.fill(PictureBox::toQColor(colour));
        return img;
    }
    // How many pixels of the view picture show the colour.
    int pixelsOf(int colour) const {
        int n = 0;
        const QImage& img = canvas->image();
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) n += canvas->pixel(x, y) == colour ? 1 : 0;
        return n;
    }
    PictureBox* canvas = nullptr;
    PictureBox* background = nullptr;
};

TEST_F(MenuPictureTest, SendPutsThePersistentImageOnTheClipboard) {
    // Text left on the clipboard beforehand shows whether the command empties it or only adds the
    // image.
    fake.clipboard.setText("old");
    action("senittoboard")->trigger();
    ASSERT_TRUE(fake.clipboard.hasImage());
    EXPECT_FALSE(fake.clipboard.holdsText) << "the clipboard is emptied first";
    EXPECT_EQ(fake.clipboard.picture.pixel(3, 4), canvas->image().pixel(3, 4));
    EXPECT_EQ(fake.clipboard.picture.size(), canvas->image().size());

    action("senditclip")->trigger();
    EXPECT_EQ(fake.clipboard.picture.size(), background->image().size());
    EXPECT_EQ(PictureBox::fromQColor(fake.clipboard.picture.pixelColor(5, 6)), PictureBox::RGB(0, 0, 255));
}

TEST_F(MenuPictureTest, GetPutsTheClipboardPictureIntoBothPictures) {
    const int green = PictureBox::RGB(0, 200, 0);
    fake.clipboard.setImage(marked(green));
    action("getitclip")->trigger();
    for (PictureBox* p : {canvas, background}) {
        EXPECT_EQ(p->pixel(0, 0), green);
        // The last pixel of the 20 by 10 picture; together with (0, 0) it shows that the whole
        // picture has arrived unscaled and in the top left corner.
        EXPECT_EQ(p->pixel(19, 9), green);
    }
    // It is the view picture's loaded picture: a wireframe redraw clears to it.
    form<ViewOptionsWindow>().Option5->setValue(true);
    RedrawView();
    // Of the picture's 200 pixels some may be covered by what the redraw draws over it, so more
    // than half is asked for and not all.
    EXPECT_GT(pixelsOf(green), 100);
}

TEST_F(MenuPictureTest, GetWithNoPictureOnTheClipboardLeavesBothPictures) {
    fake.clipboard.setText("words only");
    const QImage canvasBefore = canvas->image().copy();
    const QImage backgroundBefore = background->image().copy();
    action("getitclip")->trigger();
    EXPECT_EQ(canvas->image(), canvasBefore);
    EXPECT_EQ(background->image(), backgroundBefore);
}

TEST_F(MenuPictureTest, ClearImageClearsBothPictures) {
    // Checks the starting state, as the loss of this picture at the end would mean nothing if
    // there had been none.
    ASSERT_FALSE(form<ViewWindow>().grayPicture().isNull()) << "the picture stored with the window";
    action("clearimage")->trigger();
    EXPECT_EQ(background->pixel(5, 6), background->BackColor());
    EXPECT_EQ(canvas->pixel(3, 4), canvas->BackColor());
    EXPECT_TRUE(form<ViewWindow>().grayPicture().isNull());
}

// In the shaded view, the start-up mode, the picture shows at once: what the user sees where the view
// is (the window's own pixels, the OpenGL surface included) is the picture, without a redraw.
TEST_F(MenuPictureTest, GetFromClipboardShowsThePictureAtOnceOverTheShadedView) {
    ViewWindow& view = form<ViewWindow>();
    ASSERT_TRUE(form<ViewOptionsWindow>().Option11->Value());
    RedrawView();
    ASSERT_TRUE(view.shadedViewShown());
    const int green = PictureBox::RGB(0, 200, 0);
    QImage picture(300, 200, QImage::Format_RGB32);
    picture.fill(PictureBox::toQColor(green));
    fake.clipboard.setImage(picture);
    const long redraws = RedrawCount();
    action("getitclip")->trigger();
    EXPECT_EQ(RedrawCount(), redraws) << "the command does not redraw";
    // Lets the pending paint events run, so that the grab sees the finished window. This does not
    // raise the redraw counter that was compared just before.
    QCoreApplication::processEvents();
    const QImage seen = view.grab(view.Picture1->geometry()).toImage();
    // The first two points lie inside the picture, and the third is the last pixel of its 300 by
    // 200, so the whole area must be covered.
    for (const QPoint p : {QPoint(5, 5), QPoint(150, 100), QPoint(299, 199)})
        EXPECT_EQ(PictureBox::fromQColor(seen.pixelColor(p)), green) << p.x() << "," << p.y();
    EXPECT_EQ(PictureBox::fromQColor(seen.pixelColor(400, 300)), PictureBox::RGB(64, 64, 64))
        << "beyond the picture the view picture's back colour";
    // ViewPixel() counts y upwards, so its row -100 is the picture's row 100, the one read on the
    // next line.
    EXPECT_EQ(view.ViewPixel(150, -100), green);
    EXPECT_EQ(background->pixel(150, 100), green);

    // The next shaded redraw draws the shaded view over it again.
    RedrawView();
    EXPECT_TRUE(view.shadedViewShown());
}

TEST_F(MenuPictureTest, ClearImageRemovesALoadedPictureForGood) {
    const int green = PictureBox::RGB(0, 200, 0);
    form<ViewOptionsWindow>().Option5->setValue(
        true);  // a wireframe view, which clears to the loaded picture
    form<ViewWindow>().setBackgroundPicture(marked(green));  // as "Open Image" leaves it
    RedrawView();
    // The picture must really have been drawn before it is cleared; otherwise the zero counts
    // below would pass without any clearing.
    ASSERT_GT(pixelsOf(green), 100);
    action("clearimage")->trigger();
    EXPECT_EQ(pixelsOf(green), 0);
    EXPECT_EQ(background->pixel(0, 0), background->BackColor());
    RedrawView();
    EXPECT_EQ(pixelsOf(green), 0) << "the next redraw does not bring the picture back";
}

// ---- Procedures of the main frame that no menu entry reaches

// Those that show a window, or select a view mode, behave as the menu entries that do the same.
TEST_F(MainMenuTest, UnreachedProceduresShowTheirWindowsAndSelectTheirViews) {
    struct Procedure {
        // A row in the form of the menu table, so that checkEntry can be used unchanged. The item
        // field is only the text shown with a failure, and the menu, caption and key are not read.
        Entry entry;
        void (*run)();
    };
    // These rows use Leave, where the menu entries for Edit Profile, extrude and mesh hide or show
    // the edit-mode options. A procedure for the same window must therefore not be replaced by the
    // menu's command.
    const Procedure procedures[] = {
        {{"", "TUV window, unplaced", "", 0, Does::ShowUnplaced, "convert", "", 0, 0, L},
         [] { ShowTuvWindowUnplaced(); }},
        {{"", "view image window", "", 0, Does::ShowAt, "Form47", "", 5250, 100, L},
         [] { ShowViewImageWindow(); }},
        {{"", "gray plasma window", "", 0, Does::ShowAt, "Plasma", "", 0, 10, L},
         [] { ShowGrayPlasmaWindow(); }},
        {{"", "gray levels window", "", 0, Does::ShowAt, "Specialeffects3", "", 0, 10, L},
         [] { ShowGrayLevelsWindow(); }},
        {{"", "Edit Profile window", "", 0, Does::ShowAt, "Formulas", "", 0, 10, L},
         [] { ShowEditProfileWindow(); }},
        {{"", "extrude window", "", 0, Does::ShowAt, "Form55", "", 0, 10, L}, [] { ShowExtrudeWindow(); }},
        {{"", "mesh window", "", 0, Does::ShowAt, "specialeffects6", "", 0, 10, L}, [] { ShowMeshWindow(); }},
        {{"", "button bar 1", "", 0, Does::Select, "Form51", "Option1", 0, 0, L},
         [] { SelectFromViewButtonBar(1); }},
        {{"", "button bar 3", "", 0, Does::Select, "Form51", "Option5", 0, 0, L},
         [] { SelectFromViewButtonBar(3); }},
        {{"", "button bar 4", "", 0, Does::Select, "Form51", "Option2", 0, 0, L},
         [] { SelectFromViewButtonBar(4); }},
        {{"", "button bar 5", "", 0, Does::Select, "Form51", "Option6", 0, 0, L},
         [] { SelectFromViewButtonBar(5); }},
        {{"", "button bar 6", "", 0, Does::Select, "Form51", "Option4", 0, 0, L},
         [] { SelectFromViewButtonBar(6); }},
        {{"", "button bar 7", "", 0, Does::ShowAt, "Formulas", "", 10250, 10, L},
         [] { SelectFromViewButtonBar(7); }},
        {{"", "button bar 8", "", 0, Does::ShowAt, "revolveprof", "", 10250, 10, L},
         [] { SelectFromViewButtonBar(8); }},
    };
    for (const Procedure& p : procedures) checkEntry(p.entry, p.run);
}

// What a procedure can touch: the windows and whether they show, both view pictures with their loaded
// pictures, the clipboard, the view options and the redraws.
struct ShellSnapshot {
    std::vector<std::pair<QString, bool>> windows;
    QImage canvas, gray, canvasPicture, grayPicture;
    QImage clipboardPicture;
    std::string clipboardText;
    int check7 = 0;
    long redraws = 0;
    // Compares the fields one by one, and QImage compares by its pixels. A field added to the
    // struct must be added here as well, or a change in it goes unnoticed.
    bool operator==(const ShellSnapshot& o) const {
        return windows == o.windows && canvas == o.canvas && gray == o.gray &&
               canvasPicture == o.canvasPicture && grayPicture == o.grayPicture &&
               clipboardPicture == o.clipboardPicture && clipboardText == o.clipboardText &&
               check7 == o.check7 && redraws == o.redraws;
    }
};

class UnreachedProcedureTest : public MenuPictureTest {
protected:
    // Takes copies of both drawn images, so that a later drawing on the pictures cannot alter a
    // snapshot already taken. The redraw counter is part of it, which means that a procedure that
    // only redraws counts as having changed something.
    ShellSnapshot snapshot() {
        ShellSnapshot s;
        for (const QString& name : vx::windows().openNames())
            s.windows.emplace_back(name, vx::windows().find(name)->isShown());
        ViewWindow& view = form<ViewWindow>();
        s.canvas = canvas->image().copy();
        s.gray = background->image().copy();
        s.canvasPicture = view.backgroundPicture();
        s.grayPicture = view.grayPicture();
        s.clipboardPicture = fake.clipboard.picture;
        s.clipboardText = fake.clipboard.text();
        s.check7 = form<ViewOptionsWindow>().Check7->Value();
        s.redraws = RedrawCount();
        return s;
    }
};

TEST_F(UnreachedProcedureTest, ClipboardTwinsMoveThePicturesAsTheirMenuEntries) {
    const int green = PictureBox::RGB(0, 200, 0);
    fake.clipboard.setImage(marked(green));
    GetViewImagesFromClipboardAgain();
    for (PictureBox* p : {canvas, background}) EXPECT_EQ(p->pixel(19, 9), green);
    // The loaded picture keeps its own size of 20 by 10 and is not stretched to the view.
    EXPECT_EQ(form<ViewWindow>().backgroundPicture().size(), QSize(20, 10));

    // A new mark, since the picture just loaded may have replaced the one from SetUp. It
    // identifies the canvas on the clipboard.
    canvas->setPixel(30, 40, PictureBox::RGB(255, 0, 0));
    fake.clipboard.setText("old");
    SendViewCanvasToClipboardAgain();
    EXPECT_FALSE(fake.clipboard.holdsText) << "the clipboard is emptied first";
    EXPECT_EQ(fake.clipboard.picture.size(), canvas->image().size());
    EXPECT_EQ(PictureBox::fromQColor(fake.clipboard.picture.pixelColor(30, 40)), PictureBox::RGB(255, 0, 0));
}

TEST_F(UnreachedProcedureTest, ViewPictureClearDropsOnlyTheViewPicturesLoadedPicture) {
    const int green = PictureBox::RGB(0, 200, 0);
    form<ViewOptionsWindow>().Option5->setValue(true);
    form<ViewWindow>().ShowLoadedPicture(marked(green));
    const QImage grayBefore = background->image().copy();
    const long redraws = RedrawCount();
    ClearViewCanvasPicture();
    EXPECT_TRUE(form<ViewWindow>().backgroundPicture().isNull());
    EXPECT_EQ(pixelsOf(green), 0);
    EXPECT_EQ(background->image(), grayBefore) << "the gray-level picture keeps it";
    EXPECT_FALSE(form<ViewWindow>().grayPicture().isNull());
    EXPECT_EQ(RedrawCount(), redraws) << "no redraw";
    RedrawView();
    EXPECT_EQ(pixelsOf(green), 0) << "the next redraw does not bring it back";
}

TEST_F(UnreachedProcedureTest, MaximisedImageEditorIsShownInFront) {
    ShowImageEditorMaximized();
    Form& editor = *windows().find("texture");
    EXPECT_TRUE(editor.isShown());
    EXPECT_TRUE(editor.windowState().testFlag(Qt::WindowMaximized));
}

TEST_F(UnreachedProcedureTest, UnselectedToggleFlipsTheOptionAndRedraws) {
    CheckBox* check = form<ViewOptionsWindow>().Check7;
    // The loop expects 0 first and then 1, which is only right when the box starts at 1.
    ASSERT_EQ(check->Value(), 1);
    for (const int expected : {0, 1}) {
        const long redraws = RedrawCount();
        ToggleUnselectedDisplay();
        EXPECT_EQ(check->Value(), expected);
        EXPECT_EQ(RedrawCount() - redraws, 1);
    }
}

TEST_F(UnreachedProcedureTest, ProfileShiftCopiesEachProfileOntoItselfAndRedraws) {
    ModelStore& store = program().store;
    store.profilePoint(2, 3).X = 12.5;
    store.profilePoint(36, 36).Z = -4;
    form<PreciseEditWindow>().HScroll2->setValue(
        36);  // every profile point; profiles 1..60, beyond the grid too
    // Runs with two different edit parts, and the profiles must be unchanged for both. The redraw
    // is counted separately for each, so one call makes exactly one.
    for (const int part : {0, 1}) {
        SCOPED_TRACE(part);
        form<PreciseEditWindow>().HScroll11->setValue(part);
        const long redraws = RedrawCount();
        ShiftProfilesFromEditPart();
        EXPECT_EQ(store.profilePoint(2, 3).X, 12.5);
        EXPECT_EQ(store.profilePoint(36, 36).Z, -4);
        EXPECT_EQ(RedrawCount() - redraws, 1);
    }
}

// The view button bar with an index it has no button for, and the empty leftovers: nothing changes.
TEST_F(UnreachedProcedureTest, EmptyProceduresChangeNothing) {
    // Gives the snapshot something to lose: a loaded picture and a text on the clipboard. With
    // both empty, a procedure that clears them would look as if it did nothing.
    form<ViewWindow>().ShowLoadedPicture(marked(PictureBox::RGB(0, 200, 0)));
    fake.clipboard.setText("kept");
    struct Procedure {
        std::string name;
        std::function<void()> run;
    };
    std::vector<Procedure> procedures;
    // 0 and 2 are gaps among the indexes that do something, which are 1 and 3 to 8, while 9 and -1
    // lie outside them on either side.
    for (const int index : {0, 2, 9, -1})
        procedures.push_back(
            {"button bar " + std::to_string(index), [index] { SelectFromViewButtonBar(index); }});
    // The leftovers have no body to tell apart: one row runs them all.
    procedures.push_back({"the empty leftovers", [] {
                              for (int n = 1; n <= EmptyLeftoverCount; ++n) RunEmptyLeftover(n);
                          }});
    for (const Procedure& p : procedures) {
        SCOPED_TRACE(p.name);
        const ShellSnapshot before = snapshot();
        clearLastCommandFailure();
        // Run through runCommand() and not called directly, so that a failure is recorded where
        // the next line looks for it.
        runCommand(p.run);
        EXPECT_FALSE(lastCommandFailure().failed);
        EXPECT_TRUE(snapshot() == before);
    }
}

}  // namespace
}  // namespace vxtest
