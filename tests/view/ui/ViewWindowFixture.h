/*
 * Each test begins by unloading the windows, resetting the program, applying the model defaults
 * and installing the fake platform, and ends by unloading the windows before the platform is
 * reset. The program, the windows, the platform and the redraw count are global and reached
 * through free functions, so these two steps are what keeps tests apart. OneFace fills the model
 * store first and then sets the edit window's scroll bars to match; ViewImagesFixture adds a
 * folder on disk to the same sequence.
 */
#pragma once
// A fresh program with fake platform services and no open windows, for the view window's tests.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QImage>
#include <string>

#include "controls/Form.h"
#include "controls/QtPlatform.h"
#include "core/ProgramFolder.h"
#include "edit/ui/EditGeometryWindow.h"
#include "edit/ui/PreciseEditWindow.h"
#include "effects/ui/SpecialEffectsWindow.h"
#include "faces/ui/FaceInfoWindow.h"
#include "faces/ui/UnfoldWindow.h"
#include "mesh/ui/CreateMeshWindow.h"
#include "model/Program.h"
#include "profile/ui/EditProfileWindow.h"
#include "support/FakePlatform.h"
#include "sweep/ui/RevolveWindow.h"
#include "view/ViewFixture.h"
#include "view/ui/Redraw.h"
#include "view/ui/ShadedGlView.h"
#include "view/ui/ViewOptionsWindow.h"
#include "view/ui/ViewPictureFilesWindow.h"
#include "view/ui/ViewWindow.h"

namespace vxtest {

inline void UnloadViewWindows() {
    vx::unloadForm<vx::ViewPictureFilesWindow>();
    vx::unloadForm<vx::ViewWindow>();
    vx::unloadForm<vx::ViewOptionsWindow>();
    vx::unloadForm<vx::PreciseEditWindow>();
    vx::unloadForm<vx::FaceInfoWindow>();
    vx::unloadForm<vx::EditGeometryWindow>();
    vx::unloadForm<vx::UnfoldWindow>();
    vx::unloadForm<vx::EditProfileWindow>();
    vx::unloadForm<vx::RevolveWindow>();
    vx::unloadForm<vx::CreateMeshWindow>();
    vx::unloadForm<vx::SpecialEffectsWindow>();
    // Objects queued with deleteLater() would otherwise wait for an event loop and could outlive
    // the test; nullptr flushes the queue for every receiver.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Counts the runs of RedrawView from its making on.
class RedrawCounter {
public:
    // The redraws since the counter was made or last asked.
    int take() {
        const long now = vx::RedrawCount();
        const long n = now - last_;
        // Moving the mark makes successive counts disjoint: made at 7 and asked at 9, it returns
        // 2, and asked again at once it returns 0.
        last_ = now;
        return static_cast<int>(n);
    }

private:
    long last_ = vx::RedrawCount();
};

struct ViewWindowFixture : ::testing::Test {
    // A member, so it is still alive in TearDown when the windows unload and the platform is
    // reset.
    FakePlatform fake;

    void SetUp() override {
        UnloadViewWindows();
        vx::resetProgram();
        vx::applyModelDefaults(vx::program().store, vx::program().rng);
        vx::setPlatform(fake.services());
        vx::ShadedGlView::refuseContextsForTesting(false);
    }
    void TearDown() override {
        UnloadViewWindows();
        // The flag is static, so a test that turned refusal on would otherwise pass it to later
        // tests.
        vx::ShadedGlView::refuseContextsForTesting(false);
        vx::resetPlatform();
    }

    static vx::ViewWindow& view() { return vx::form<vx::ViewWindow>(); }
    static vx::ViewOptionsWindow& options() { return vx::form<vx::ViewOptionsWindow>(); }

    // Part 0: one face (points 1, 2, 3) of material 5 with Kd (0.2, 0.4, 1).
    static void OneFace(double ax, double ay, double az, double bx, double by, double bz, double cx,
                        double cy, double cz) {
        vx::ModelStore& s = vx::program().store;
        SetKd(s, 5, 0.2, 0.4, 1.0);
        SetPoint(s, 0, 1, ax, ay, az);
        SetPoint(s, 0, 2, bx, by, bz);
        SetPoint(s, 0, 3, cx, cy, cz);
        SetFace(s, 0, 1, 1, 2, 3, 5);
        vx::PartHeader& h = s.header(0);
        // Ranges are inclusive: faces 1 to 1 and points 1 to 3.
        h.minfaces = 1;
        h.maxfaces = 1;
        h.minpoints = 1;
        h.maxpoints = 3;
        RefreshCorners(s, 0);
        // The maximum goes up first so that 3, the last point, is within the bar's range.
        vx::form<vx::PreciseEditWindow>().HScroll25->setMax(3);
        vx::form<vx::PreciseEditWindow>().HScroll25->setValue(3);
        vx::form<vx::PreciseEditWindow>().HScroll20->setValue(1);
    }
};

// The view window with an empty "images" folder in the program folder, and bitmaps of one colour
// written into it.
struct ViewImagesFixture : ViewWindowFixture {
    QString folder;

    void SetUp() override {
        ViewWindowFixture::SetUp();
        folder = vx::ProgramPath("images");
        // Clears pictures left by an earlier test or run, since TearDown leaves the folder in
        // place.
        QDir(folder).removeRecursively();
        QDir().mkpath(folder);
    }

    std::string path(const char* name) const { return (folder + "/" + name).toStdString(); }

    void writePicture(const char* name, QRgb colour, int w = 30, int h = 20) const {
        QImage img(w, h, QImage::Format_RGB32);
        img.fill(colour);
        // The explicit format makes the file a bitmap whatever its extension. A failed ASSERT
        // leaves only this helper, and the calling test carries on.
        ASSERT_TRUE(img.save(QString::fromStdString(path(name)), "BMP"));
    }
};

}  // namespace vxtest
