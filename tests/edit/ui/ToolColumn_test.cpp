// The tool windows inside the main frame: each stands in the column left of the view window
// and shows every control without scrolling sideways.
#include <QDir>
#include <QMainWindow>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <cstdlib>

#include "app/ui/MainMenu.h"
#include "app/ui/ShellFixture.h"
#include "edit/ui/EditGeometryWindow.h"
#include "edit/ui/PreciseEditWindow.h"
#include "faces/ui/FaceInfoWindow.h"
#include "faces/ui/UnfoldWindow.h"
#include "mesh/ui/CreateMeshWindow.h"
#include "mesh/ui/FaceBuilderWindow.h"
#include "support/CaseNames.h"
#include "sweep/ui/ExtrudeWindow.h"
#include "sweep/ui/RevolveWindow.h"
#include "view/ui/ViewOptionsWindow.h"

using namespace vx;

namespace vxtest {
namespace {

// Opens tool windows inside the main frame and checks that each one fits the column beside the
// view: the frame ends within the column, and the form's minimum width fits its scroll area. A
// case carries a getter instead of a form, so the test asks for the form only after startProgram
// has run. The parameterized test takes one case per run, while the screenshot test walks its own
// list in a single run and saves two pictures of each window.
struct ColumnCase {
    const char* window;
    Form& (*get)();
};
// GoogleTest finds this overload by argument-dependent lookup and prints the window name instead
// of the bytes of the struct.
void PrintTo(const ColumnCase& c, std::ostream* os) { *os << c.window; }

template <class T>
Form& ref() {
    // Each instantiation returns the base type, so forms of different classes share the one
    // function pointer type that ColumnCase holds.
    return form<T>();
}

// The extrude window with its second page ("More Options") turned up.
Form& extrudeSecondPage() {
    // Running this getter again for the same case is harmless, since the scroll bar is then set to
    // the value it already has.
    ExtrudeWindow& f = form<ExtrudeWindow>();
    f.HScroll53->setValue(1);
    return f;
}

class ToolColumn : public ShellTest, public ::testing::WithParamInterface<ColumnCase> {};

TEST_P(ToolColumn, FitsBesideTheViewWithoutSidewaysScrolling) {
    startProgram();
    ShowToolWindow(GetParam().get, 0, 10, EditButtons::Leave);
    // Pending show and layout events must run first, or the geometry read below could be from
    // before the layout.
    QCoreApplication::processEvents();
    Form& f = GetParam().get();
    const QRect frame = f.frameWidget()->geometry();
    // QRect::right() is left + width - 1, the last pixel inside the frame, hence the - 1. At 15
    // twips to the pixel, a column of 4800 twips would end at pixel 319.
    EXPECT_LE(frame.right(), Form::ToolColumnTwips / 15 - 1);
    auto* area = f.frameWidget()->findChild<QScrollArea*>();
    ASSERT_NE(area, nullptr);
    EXPECT_FALSE(area->horizontalScrollBar()->isVisible()) << "controls need " << f.minimumSizeHint().width();
    EXPECT_LE(f.minimumSizeHint().width(), area->viewport()->width());
}

INSTANTIATE_TEST_SUITE_P(Windows, ToolColumn,
                         ::testing::Values(ColumnCase{"PreciseEdit", ref<PreciseEditWindow>},
                                           ColumnCase{"ViewOptions", ref<ViewOptionsWindow>},
                                           ColumnCase{"EditGeometry", ref<EditGeometryWindow>},
                                           ColumnCase{"RevolveProfile", ref<RevolveWindow>},
                                           ColumnCase{"CreateMesh", ref<CreateMeshWindow>},
                                           ColumnCase{"FaceBuilder", ref<FaceBuilderWindow>},
                                           ColumnCase{"ExtrudeProfile", ref<ExtrudeWindow>},
                                           ColumnCase{"ExtrudeProfileSecondPage", extrudeSecondPage},
                                           ColumnCase{"FaceInfo", ref<FaceInfoWindow>},
                                           ColumnCase{"Unfold", ref<UnfoldWindow>}),
                         PrintedName());

// Pictures of the windows, for looking at by eye. Runs only when VEXTORIN_SCREENSHOTS names a folder.
TEST_F(ShellTest, ToolColumnScreenshots) {
    const char* folder = std::getenv("VEXTORIN_SCREENSHOTS");
    // Unset and empty both skip, and they do so before the program is started.
    if (!folder || !*folder) GTEST_SKIP() << "set VEXTORIN_SCREENSHOTS to a folder to take the pictures";
    // Saving a pixmap does not create folders, so the whole path is made first.
    QDir().mkpath(folder);
    MainFrame& frame = startProgram();
    QMainWindow* main = frame.mainWindow();
    main->resize(1600, 1150);
    for (const ColumnCase& c :
         {ColumnCase{"form5", ref<PreciseEditWindow>}, ColumnCase{"form51", ref<ViewOptionsWindow>},
          ColumnCase{"specialeffects5", ref<EditGeometryWindow>},
          ColumnCase{"revolveprof", ref<RevolveWindow>}, ColumnCase{"specialeffects6", ref<CreateMeshWindow>},
          ColumnCase{"freeface", ref<FaceBuilderWindow>}, ColumnCase{"form55", ref<ExtrudeWindow>},
          ColumnCase{"editbyface", ref<FaceInfoWindow>}, ColumnCase{"unfold", ref<UnfoldWindow>}}) {
        ShowToolWindow(c.get, 0, 10, EditButtons::Leave);
        // qWait keeps the event loop running, so the window is laid out and painted before the
        // grab.
        QTest::qWait(200);
        EXPECT_TRUE(main->grab().save(QString(folder) + "/column-" + c.window + ".png"));
        auto* area = c.get().frameWidget()->findChild<QScrollArea*>();
        ASSERT_NE(area, nullptr);
        // The second picture shows the lower end of the form. Where everything fits, the maximum
        // equals the minimum and the position stays the same.
        area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
        QTest::qWait(100);
        EXPECT_TRUE(main->grab().save(QString(folder) + "/column-" + c.window + "-end.png"));
    }
}

}  // namespace
}  // namespace vxtest
