#include <QApplication>

#include "app/ui/AppSetup.h"

int main(int argc, char** argv) {
    vx::prepareApplicationAttributes();
    QApplication app(argc, argv);
    QApplication::setApplicationName("vextorin");
    QApplication::setOrganizationName("vextorin");
    return QApplication::exec();
}
