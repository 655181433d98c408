#include <QApplication>

#include "app/ui/frmSplash.h"
#include "controls/AppSetup.h"
#include "core/ProgramFolder.h"

int main(int argc, char** argv) {
    vx::prepareApplicationAttributes();
    QApplication app(argc, argv);
    QApplication::setApplicationName("vextorin");
    QApplication::setOrganizationName("vextorin");
    // The program ends when the main frame is closed, not when its last window happens to hide.
    QApplication::setQuitOnLastWindowClosed(false);
    vx::EnsureProgramFolder();
    vx::form<vx::frmSplash>().showCentered();
    return QApplication::exec();
}
