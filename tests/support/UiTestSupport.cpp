#include "support/UiTestSupport.h"

#include <QCoreApplication>
#include <QTest>

#include "controls/AppSetup.h"

namespace vxtest {
void prepareApplicationAttributes() { vx::prepareApplicationAttributes(); }

void letGoOfMouseButtons() {
    QWidget elsewhere;
    for (Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) QTest::mouseRelease(&elsewhere, b);
}
}  // namespace vxtest
