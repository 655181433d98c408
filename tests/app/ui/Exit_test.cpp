// Exit: from the menu and by closing the main frame, every window of the exit list closes, in the
// list's order, and the program ends.
#include <QAction>
#include <QTimer>

#include "ShellFixture.h"
#include "app/ui/AboutBox.h"
#include "app/ui/NotesWindow.h"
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
#include "files/ui/ObjPartsWindow.h"
#include "files/ui/PresetPartsWindow.h"
#include "files/ui/ProfileFilesWindow.h"
#include "files/ui/ProjectFilesWindow.h"
#include "files/ui/TxtPartsWindow.h"
#include "imageeditor/ui/EditorFilesWindow.h"
#include "imageeditor/ui/GradientWindow.h"
#include "imageeditor/ui/ImageEditorWindow.h"
#include "imageeditor/ui/PlasmaCreatorWindow.h"
#include "imaging/ui/AddNoiseDialog.h"
#include "imaging/ui/CustomFilterDialog.h"
#include "imaging/ui/NoiseMakerWindow.h"
#include "materials/ui/MaterialsWindow.h"
#include "mesh/ui/CreateMeshWindow.h"
#include "mesh/ui/FaceBuilderWindow.h"
#include "profile/ui/EditProfileWindow.h"
#include "profile/ui/MoreProfileEditWindow.h"
#include "profile/ui/ProfileFormulasWindow.h"
#include "sweep/ui/ExtrudeWindow.h"
#include "sweep/ui/RevolveWindow.h"
#include "view/ui/ViewOptionsWindow.h"
#include "view/ui/ViewPictureFilesWindow.h"

using namespace vx;

namespace vxtest {
namespace {

// Windows are recorded through their destroyed signals, so a test that checks the order must start
// the program, open the windows, exit, and let pending deletions run before it reads gone.
class ExitTest : public ShellTest {
protected:
    // Opens every window of the program, shown, and records the order in which they go.
    void openEveryWindow() {
        // These statements open 33 windows. The exit list is expected to hold 37, so the other
        // four, the main frame among them, must already be open from startProgram(). A new window
        // of the program has to be added here as well as to the exit list.
        form<TuvImportWindow>(), form<FaceInfoWindow>(), form<DxfWindow>(), form<ObjWindow>(),
            form<EditorFilesWindow>(), form<ProjectFilesWindow>();
        form<GradientWindow>(), form<ViewPictureFilesWindow>(), form<ExtrudeWindow>(),
            form<EditProfileWindow>(), form<ProfileFormulasWindow>();
        form<MoreProfileEditWindow>(), form<FaceBuilderWindow>(), form<AboutBox>(), form<AddNoiseDialog>(),
            form<CustomFilterDialog>();
        form<NoiseMakerWindow>(), form<ProfileFilesWindow>(), form<NotesWindow>(), form<MaterialsWindow>(),
            form<GrayPlasmaWindow>();
        form<PlasmaCreatorWindow>(), form<RevolveWindow>(), form<ObjPartsWindow>(), form<TxtPartsWindow>(),
            form<PresetPartsWindow>();
        form<SpecialEffectsWindow>(), form<GrayLevelsWindow>(), form<EditGeometryWindow>(),
            form<CreateMeshWindow>();
        form<ImageEditorWindow>(), form<UnfoldWindow>(), form<UvExchangeWindow>();
        // Walks the names of all open windows, so those opened by startProgram() are shown and
        // recorded too.
        for (const QString& name : windows().openNames()) {
            Form* f = windows().find(name);
            f->showForm();
            // The name is copied into the lambda because the form is already being torn down when
            // destroyed fires and can no longer be asked. Calling openEveryWindow() twice on the
            // same windows would record each name twice.
            QObject::connect(f, &QObject::destroyed, [this, name] { gone.push_back(name); });
        }
    }
    std::vector<QString> gone;
};

TEST_F(ExitTest, EveryWindowOfTheProgramIsOnTheExitList) {
    startProgram();
    openEveryWindow();
    std::vector<QString> open = windows().openNames();
    std::vector<QString> list = ExitWindowList();
    // Sorting both copies takes order out of the comparison, which then fails on a name that is
    // missing, extra or repeated on either side.
    std::sort(open.begin(), open.end());
    std::sort(list.begin(), list.end());
    EXPECT_EQ(open, list);
    // A window dropped from both the list and openEveryWindow() would still compare equal above;
    // the fixed count catches that.
    EXPECT_EQ(ExitWindowList().size(), 37u);
}

TEST_F(ExitTest, ExitFromTheMenuClosesEveryWindowInTheListOrder) {
    MainFrame& frame = startProgram();
    openEveryWindow();
    frame.findChild<QAction*>("exiter")->trigger();
    EXPECT_TRUE(windows().openNames().empty());
    // Closed windows leave the open names at once, but their destruction can be deferred. gone is
    // complete only after the pending deletions have run.
    processDeletes();
    std::vector<QString> expected;
    // The frame is taken out of its place in the list and put last, while the other names keep
    // their order.
    for (const QString& name : ExitWindowList())
        if (name != "MDIForm1") expected.push_back(name);
    expected.push_back("MDIForm1");  // the frame goes once its own unload has closed the rest
    EXPECT_EQ(gone, expected);
}

TEST_F(ExitTest, ClosingTheFrameClosesEveryWindow) {
    MainFrame& frame = startProgram();
    frame.findChild<QAction*>("openprof")->trigger();  // creates the hidden profile-file window
    ASSERT_TRUE(isOpen<ProfileFilesWindow>());
    // One hidden and one shown window are now open, so closing the frame has to deal with both
    // kinds.
    form<ImageEditorWindow>().showForm();
    frame.close();
    EXPECT_TRUE(windows().openNames().empty());
}

// The program really ends: the event loop returns, by either way out.
TEST_F(ExitTest, ProgramEndsWhenTheFrameIsClosedOrExitIsChosen) {
    // Both ways out run in one test, so each round has to leave nothing behind for the next
    // startProgram().
    for (const bool byMenu : {false, true}) {
        SCOPED_TRACE(byMenu ? "Exit" : "close box");
        MainFrame& frame = startProgram();
        frame.findChild<QAction*>("saveprof")->trigger();
        // The zero timer fires only once exec() is running. Closing before that would ask for a
        // quit with no loop to end, and exec() would then go on waiting. With the frame as
        // context, the call is dropped if the frame is destroyed first.
        QTimer::singleShot(0, &frame, [&frame, byMenu] {
            if (byMenu)
                frame.findChild<QAction*>("exiter")->trigger();
            else
                frame.close();
        });
        // A safety net so a program that does not end fails the test instead of hanging it.
        QTimer watchdog;
        // The timer is local to the round, so leaving the loop body stops it and a late timeout
        // cannot end the next round.
        watchdog.setSingleShot(true);
        QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(99); });
        watchdog.start(20000);
        // A normal end returns 0, while the watchdog ends the loop with 99 after 20 seconds, so
        // the result tells the two apart.
        EXPECT_EQ(QApplication::exec(), 0);
        EXPECT_TRUE(windows().openNames().empty());
        // Runs deletions still pending after the event loop has returned, before the next round
        // starts the program again.
        processDeletes();
    }
}

}  // namespace
}  // namespace vxtest
