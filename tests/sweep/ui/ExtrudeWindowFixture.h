#pragma once
// A fresh program with the extrude window's neighbours unloaded and the EditPivot at the origin, for
// the tests of the extrude window: the window and its neighbours by name, the extrudes that setting
// changes run, and bit-for-bit images of the profile grid and of a part for the refusals.
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "core/Command.h"
#include "effects/ui/SpecialEffectsWindow.h"
#include "model/PartFixture.h"
#include "profile/ui/ProfileWindowFixture.h"

namespace vxtest {

using namespace vx;

struct ExtrudeWindowTest : ProfileWindowFixture {
    void SetUp() override {
        unloadForm<SpecialEffectsWindow>();
        ProfileWindowFixture::SetUp();
        for (TextBox* pivot : {form<PreciseEditWindow>().Text5, form<PreciseEditWindow>().Text9,
                               form<PreciseEditWindow>().Text3})
            pivot->setText("0");
    }
    void TearDown() override {
        unloadForm<SpecialEffectsWindow>();
        ProfileWindowFixture::TearDown();
    }

    static ExtrudeWindow& ex() { return form<ExtrudeWindow>(); }
    static RevolveWindow& rp() { return form<RevolveWindow>(); }
    static PreciseEditWindow& pe() { return form<PreciseEditWindow>(); }
    static ModelStore& store() { return program().store; }

    static void profile(std::initializer_list<XYZ> points, int j = 0) { layProfile(store(), j, points); }
    static void fourPoints(int j = 0) { profile({{10, 0, 0}, {0, 0, 10}, {-10, 0, 0}, {0, 0, -10}}, j); }

    // Presses "Extrude" as the user does; false when the command failed.
    static bool extrude() {
        clearLastCommandFailure();
        return runCommand([] { ex().Command30->press(); });
    }

    // Counts the extrudes that setting changes run, without running them.
    static int* countExtrudes() {
        static int runs;
        runs = 0;
        ex().Command30->onClick = [] { ++runs; };
        return &runs;
    }

    // Every number of the profile grid, bit for bit.
    static std::vector<uint64_t> gridBits() { return ProfileGridBits(store()); }

    // Everything of a part's first 200 records, bit for bit.
    static std::vector<uint64_t> partBits(int part) { return PartBits(store(), part, 200); }
};

}  // namespace vxtest
