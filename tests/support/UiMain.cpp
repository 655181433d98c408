/*
 * Runs the window tests: the XDG folders are redirected before Qt starts, the attributes are set
 * before the QApplication exists, and the data folder is removed after the run.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QSurfaceFormat>
#include <filesystem>

#include "support/TestFolder.h"
#include "support/UiTestSupport.h"

int main(int argc, char** argv) {
    vxtest::useFreshDataFolder();
    ::testing::InitGoogleTest(&argc, argv);
    vxtest::prepareApplicationAttributes();
    QApplication app(argc, argv);
    QApplication::setApplicationName("vextorin");
    QApplication::setOrganizationName("vextorin");
    const int rc = RUN_ALL_TESTS();
    std::error_code ec;
    std::filesystem::remove_all(vxtest::dataFolder(), ec);
    return rc;
}
