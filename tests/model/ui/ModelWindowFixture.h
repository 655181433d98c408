#pragma once
// A fresh program with its start values, fake platform services and no open windows, for the tests
// of the windows that run the model operations.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <array>
#include <vector>

#include "controls/Controls.h"
#include "controls/Form.h"
#include "controls/QtPlatform.h"
#include "core/ProgramFolder.h"
#include "model/PartFixture.h"
#include "model/Program.h"
#include "support/FakePlatform.h"

namespace vxtest {

// A selector at a value, its maximum raised first where the value lies beyond it.
inline void setBar(vx::ScrollBar& bar, int value) {
    if (bar.Max() < value) bar.setMax(value);
    bar.setValue(value);
}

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
    static void lay(int part, const std::vector<XYZ>& points, const std::vector<Corners>& faces) {
        layPoints(store(), part, points);
        layFaces(store(), part, faces);
        store().header(part).minfaces = 1;
    }
    static std::array<int, 3> corners(int part, int f) {
        const vx::FaceRecord& r = store().face(part, f);
        return {r.corner1pt, r.corner2pt, r.corner3pt};
    }
};

}  // namespace vxtest
