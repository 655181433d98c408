// Pictures of the program after start-up, for looking at by eye. Runs only when
// VEXTORIN_SCREENSHOTS names a folder to write them to.
#include <QDir>
#include <QMainWindow>
#include <QTest>
#include <cstdlib>

#include "ShellFixture.h"
#include "mesh/ui/FaceBuilderWindow.h"
#include "view/ui/ViewOptionsWindow.h"

using namespace vx;

namespace {
class ShellScreenshots : public vxtest::ShellTest {};
}  // namespace

TEST_F(ShellScreenshots, MainFrameAfterStartUp) {
    const char* folder = std::getenv("VEXTORIN_SCREENSHOTS");
    if (!folder || !*folder) GTEST_SKIP() << "set VEXTORIN_SCREENSHOTS to a folder to take the pictures";
    QDir().mkpath(folder);
    MainFrame& frame = startProgram();
    QMainWindow* main = frame.mainWindow();
    main->resize(1600, 1150);
    QTest::qWait(300);
    EXPECT_TRUE(main->grab().save(QString(folder) + "/frame-startup.png"));
    form<ViewOptionsWindow>().Option4->setValue(true);
    QTest::qWait(100);
    EXPECT_TRUE(main->grab().save(QString(folder) + "/frame-3dview.png"));
    form<FaceBuilderWindow>().showForm();
    QTest::qWait(100);
    EXPECT_TRUE(main->grab().save(QString(folder) + "/frame-freeface.png"));
}
