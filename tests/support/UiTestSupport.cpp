#include "support/UiTestSupport.h"

#include <QCoreApplication>

#include "controls/AppSetup.h"

namespace vxtest {
void prepareApplicationAttributes() { vx::prepareApplicationAttributes(); }
}  // namespace vxtest
