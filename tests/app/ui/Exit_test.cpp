// Exit: from the menu and by closing the main frame, every window of the exit list closes, in the
// list's order, and the program ends.
#include <QAction>
#include <QTimer>

#include "ShellFixture.h"
#include "app/ui/frmAbout.h"
#include "app/ui/helpme.h"
#include "edit/ui/Form5.h"
#include "edit/ui/specialeffects5.h"
#include "effects/ui/Plasma.h"
#include "effects/ui/Specialeffects3.h"
#include "effects/ui/specialeffects1.h"
#include "exchange/ui/Form12.h"
#include "exchange/ui/Form14.h"
#include "exchange/ui/convert.h"
#include "exchange/ui/uvimportexport.h"
#include "faces/ui/editbyface.h"
#include "faces/ui/unfold.h"
#include "files/ui/Dialog.h"
#include "files/ui/Form31.h"
#include "files/ui/frmsaveprof.h"
#include "files/ui/shapes.h"
#include "files/ui/shapes2.h"
#include "imageeditor/ui/Form15.h"
#include "imageeditor/ui/Form45.h"
#include "imageeditor/ui/Plasmathree.h"
#include "imageeditor/ui/texture.h"
#include "imaging/ui/frmAddNoise.h"
#include "imaging/ui/frmCustomFilter.h"
#include "imaging/ui/frmPerlinNoise.h"
#include "materials/ui/material.h"
#include "mesh/ui/freeface.h"
#include "mesh/ui/specialeffects6.h"
#include "profile/ui/Formulas.h"
#include "profile/ui/Formulas2frm.h"
#include "profile/ui/Formulas3frm.h"
#include "sweep/ui/Form55.h"
#include "sweep/ui/revolveprof.h"
#include "view/ui/Form47.h"
#include "view/ui/Form51.h"

using namespace vx;

namespace vxtest {
namespace {

class ExitTest : public ShellTest {
protected:
    // Opens every window of the program, shown, and records the order in which they go.
    void openEveryWindow() {
        form<convert>(), form<editbyface>(), form<Form12>(), form<Form14>(), form<Form15>(), form<Form31>();
        form<Form45>(), form<Form47>(), form<Form55>(), form<Formulas>(), form<Formulas2frm>();
        form<Formulas3frm>(), form<freeface>(), form<frmAbout>(), form<frmAddNoise>(),
            form<frmCustomFilter>();
        form<frmPerlinNoise>(), form<frmsaveprof>(), form<helpme>(), form<material>(), form<Plasma>();
        form<Plasmathree>(), form<revolveprof>(), form<shapes>(), form<shapes2>(), form<Dialog>();
        form<specialeffects1>(), form<Specialeffects3>(), form<specialeffects5>(), form<specialeffects6>();
        form<texture>(), form<unfold>(), form<uvimportexport>();
        for (const QString& name : windows().openNames()) {
            Form* f = windows().find(name);
            f->showForm();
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
    std::sort(open.begin(), open.end());
    std::sort(list.begin(), list.end());
    EXPECT_EQ(open, list);
    EXPECT_EQ(ExitWindowList().size(), 37u);
}

TEST_F(ExitTest, ExitFromTheMenuClosesEveryWindowInTheListOrder) {
    MDIForm1& frame = startProgram();
    openEveryWindow();
    frame.findChild<QAction*>("exiter")->trigger();
    EXPECT_TRUE(windows().openNames().empty());
    processDeletes();
    std::vector<QString> expected;
    for (const QString& name : ExitWindowList())
        if (name != "MDIForm1") expected.push_back(name);
    expected.push_back("MDIForm1");  // the frame goes once its own unload has closed the rest
    EXPECT_EQ(gone, expected);
}

TEST_F(ExitTest, ClosingTheFrameClosesEveryWindow) {
    MDIForm1& frame = startProgram();
    frame.findChild<QAction*>("openprof")->trigger();  // creates the hidden profile-file window
    ASSERT_TRUE(isOpen<frmsaveprof>());
    form<texture>().showForm();
    frame.close();
    EXPECT_TRUE(windows().openNames().empty());
}

// The program really ends: the event loop returns, by either way out.
TEST_F(ExitTest, ProgramEndsWhenTheFrameIsClosedOrExitIsChosen) {
    for (const bool byMenu : {false, true}) {
        SCOPED_TRACE(byMenu ? "Exit" : "close box");
        MDIForm1& frame = startProgram();
        frame.findChild<QAction*>("saveprof")->trigger();
        QTimer::singleShot(0, &frame, [&frame, byMenu] {
            if (byMenu)
                frame.findChild<QAction*>("exiter")->trigger();
            else
                frame.close();
        });
        // A safety net so a program that does not end fails the test instead of hanging it.
        QTimer watchdog;
        watchdog.setSingleShot(true);
        QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(99); });
        watchdog.start(20000);
        EXPECT_EQ(QApplication::exec(), 0);
        EXPECT_TRUE(windows().openNames().empty());
        processDeletes();
    }
}

}  // namespace
}  // namespace vxtest
