#include "app/ui/StartProgram.h"

#include <QApplication>

#include "app/ui/frmSplash.h"
#include "controls/AppSetup.h"
#include "core/ProgramFolder.h"

namespace vx {

void PrepareProgramStart() { prepareApplicationAttributes(); }

frmSplash& ShowStartSplash() {
    QApplication::setApplicationName("vextorin");
    QApplication::setOrganizationName("vextorin");
    // The program ends when the main frame is closed, not when its last window happens to hide.
    QApplication::setQuitOnLastWindowClosed(false);
    EnsureProgramFolder();
    frmSplash& splash = form<frmSplash>();
    splash.showCentered();
    return splash;
}

}  // namespace vx
