// A screenshot of the image editor, for looking at by eye. Runs only when VEXTORIN_SCREENSHOTS
// names a folder; writes editor.png there.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QTest>

#include "imageeditor/ui/EditorFixture.h"

using namespace vx;
using namespace vxtest;

namespace {

struct EditorScreenshots : EditorFixture {};

TEST_F(EditorScreenshots, TheWindowAfterLoading) {
    const QByteArray target = qgetenv("VEXTORIN_SCREENSHOTS");
    if (target.isEmpty()) GTEST_SKIP() << "set VEXTORIN_SCREENSHOTS to a folder to take the screenshots";
    const QString folder = QString::fromLocal8Bit(target);
    ASSERT_TRUE(QDir().mkpath(folder));
    ImageEditorWindow& e = editor();
    e.showForm();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&e));
    e.Picture1->Circle(200, 200, 120, 0x00C0FF);
    e.Picture1->Line(0, 0, 969, 669, 0xFFFFFF);
    QCoreApplication::processEvents();
    EXPECT_TRUE(e.grab().toImage().save(folder + "/editor.png"));
}

}  // namespace
