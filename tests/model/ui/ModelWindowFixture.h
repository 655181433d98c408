#pragma once
// A fresh program with its start values, fake platform services and no open windows, for the tests
// of the windows that run the model operations.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <array>
#include <initializer_list>

#include "controls/Form.h"
#include "controls/QtPlatform.h"
#include "core/ProgramFolder.h"
#include "model/PartOps.h"
#include "model/Program.h"
#include "support/FakePlatform.h"

namespace vxtest {

struct ModelWindowFixture : ::testing::Test {
    FakePlatform fake;

    static void closeWindows() {
        for (const QString& name : vx::windows().openNames()) vx::windows().unload(name);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    void SetUp() override {
        closeWindows();
        vx::resetProgram();
        vx::applyModelDefaults(vx::program().store, vx::program().rng);
        vx::setPlatform(fake.services());
        ASSERT_TRUE(vx::EnsureProgramFolder());
    }
    void TearDown() override {
        closeWindows();
        vx::resetPlatform();
    }

    static vx::ModelStore& store() { return vx::program().store; }

    // Points 1..n and faces 1..m of a part, everything on.
    static void lay(int part, std::initializer_list<vx::Point3> points,
                    std::initializer_list<std::array<int, 3>> faces) {
        vx::ModelStore& s = store();
        int n = 0;
        for (const vx::Point3& p : points) {
            vx::PointRecord& r = s.point(part, ++n);
            r.X = p.X;
            r.Y = p.Y;
            r.Z = p.Z;
            s.selection(part, n) = 1;
        }
        int f = 0;
        for (const auto& c : faces) {
            vx::FaceRecord& r = s.face(part, ++f);
            r.corner1pt = c[0];
            r.corner2pt = c[1];
            r.corner3pt = c[2];
            r.OnFlag = 1;
        }
        s.header(part).maxpoints = static_cast<int16_t>(n);
        s.header(part).maxfaces = static_cast<int16_t>(f);
        s.header(part).minfaces = 1;
    }
    static std::array<int, 3> corners(int part, int f) {
        const vx::FaceRecord& r = store().face(part, f);
        return {r.corner1pt, r.corner2pt, r.corner3pt};
    }
};

}  // namespace vxtest
