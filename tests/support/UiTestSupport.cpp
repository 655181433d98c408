#include "support/UiTestSupport.h"

#include <QCoreApplication>

#include "app/ui/AppSetup.h"

namespace vxtest {
void prepareApplicationAttributes() { vx::prepareApplicationAttributes(); }
}  // namespace vxtest
