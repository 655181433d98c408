#pragma once
// Shared set-up of the application shell's window tests: the fake platform services, the program
// folder, and the start-up of the main frame without the splash.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QTest>

#include "app/ui/MainFrame.h"
#include "controls/Form.h"
#include "controls/PictureBox.h"
#include "controls/QtPlatform.h"
#include "core/ProgramFolder.h"
#include "model/Program.h"
#include "support/FakePlatform.h"
#include "view/ui/ViewWindow.h"

namespace vxtest {

class ShellTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Every test starts from a fresh program state, as a fresh process would.
        vx::resetProgram();
        vx::setPlatform(fake.services());
        ASSERT_TRUE(vx::EnsureProgramFolder());
    }
    void TearDown() override {
        vx::UnloadAllWindows();
        processDeletes();
        vx::resetPlatform();
    }

    // Runs the main frame's start-up (StartMainFrame) and shows the frame, as dismissing the
    // splash does.
    vx::MainFrame& startProgram() { return vx::OpenMainFrame(); }

    static void processDeletes() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }

    // The view window's named controls that the menu drives.
    static vx::PictureBox* viewPicture(const char* name) {
        return vx::form<vx::ViewWindow>().findChild<vx::PictureBox*>(QString::fromLatin1(name));
    }
    static QWidget* editModeOption(const char* name) {
        return vx::form<vx::ViewWindow>().findChild<QWidget*>(QString::fromLatin1(name));
    }

    FakePlatform fake;
};

}  // namespace vxtest
