/*
 * Prepares the start before QApplication exists, then shows the splash and runs events.
 */
#include <QApplication>

#include "app/ui/StartProgram.h"

int main(int argc, char** argv) {
    vx::PrepareProgramStart();
    QApplication app(argc, argv);
    vx::ShowStartSplash();
    return QApplication::exec();
}
