#pragma once
// A fresh program with fake platform services and none of the windows that the profile windows
// reach, for the tests of the profile windows and the windows that answer them.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QTest>
#include <functional>
#include <string>

#include "mesh/ui/freeface.h"
#include "model/Program.h"
#include "profile/ProfileGridPoints.h"
#include "profile/ui/Formulas.h"
#include "profile/ui/Formulas2frm.h"
#include "profile/ui/Formulas3frm.h"
#include "sweep/ui/Form55.h"
#include "sweep/ui/revolveprof.h"
#include "view/ui/Redraw.h"
#include "view/ui/ViewWindowFixture.h"

namespace vxtest {

struct ProfileWindowFixture : ViewWindowFixture {
    static void UnloadProfileWindows() {
        vx::unloadForm<vx::Formulas>();
        vx::unloadForm<vx::Formulas2frm>();
        vx::unloadForm<vx::Formulas3frm>();
        vx::unloadForm<vx::Form55>();
        vx::unloadForm<vx::freeface>();
        vx::unloadForm<vx::revolveprof>();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    void SetUp() override {
        UnloadProfileWindows();
        ViewWindowFixture::SetUp();
        // The wireframe profile view keeps the redraws cheap.
        options().Option1->setValue(true);
    }
    void TearDown() override {
        UnloadProfileWindows();
        ViewWindowFixture::TearDown();
    }

    static vx::Formulas& editProfile() { return vx::form<vx::Formulas>(); }

    // Point k of profile j of the program's grid.
    static Xyz At(int k, int j) { return vxtest::At(vx::program().store, k, j); }
    static void Put(int k, int j, Xyz v) { vxtest::Put(vx::program().store, k, j, v); }

    // Replaces the text of a box and releases a key in it, as typing the last character does.
    static void typeInto(vx::TextBox* box, const std::string& text) {
        box->setText(text);
        QTest::keyClick(box, Qt::Key_End);
    }

    // Counts the runs of a handler while keeping what it does.
    static void probe(std::function<void()>& handler, int& runs) {
        std::function<void()> original = handler;
        handler = [original, &runs] {
            ++runs;
            if (original) original();
        };
    }

    // Redraws run by `fn`.
    static long redrawsOf(const std::function<void()>& fn) {
        const long before = vx::RedrawCount();
        fn();
        return vx::RedrawCount() - before;
    }
};

}  // namespace vxtest
