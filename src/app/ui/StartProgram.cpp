#include "app/ui/StartProgram.h"

#include <QApplication>

#include "app/ui/SplashWindow.h"
#include "controls/AppSetup.h"
#include "core/ProgramFolder.h"

namespace vx {

void PrepareProgramStart() { prepareApplicationAttributes(); }

SplashWindow& ShowStartSplash() {
    QApplication::setApplicationName("vextorin");
    QApplication::setOrganizationName("vextorin");
    // The program ends when the main frame is closed, not when its last window happens to hide.
    QApplication::setQuitOnLastWindowClosed(false);
    EnsureProgramFolder();
    SplashWindow& splash = form<SplashWindow>();
    splash.showCentered();
    return splash;
}

}  // namespace vx
