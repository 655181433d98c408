#pragma once
// The extrude window's procedures that no control reaches, run on part 1 with profile 3 current.
#include <functional>

#include "core/Command.h"
#include "model/PartFixture.h"
#include "profile/ui/ProfileWindowFixture.h"

namespace vxtest {

struct ExtrudeToolsFixture : ProfileWindowFixture {
    static constexpr int Part = 1;
    static constexpr int Profile = 3;
    void SetUp() override {
        ProfileWindowFixture::SetUp();
        options().HScroll4->setValue(Part);
        options().HScroll3->setValue(Profile);
    }
    static vx::ExtrudeWindow& ex() { return vx::form<vx::ExtrudeWindow>(); }
    static vx::ModelStore& store() { return vx::program().store; }
    static bool run(const std::function<void()>& fn) { return vx::runCommand(fn); }
};

}  // namespace vxtest
