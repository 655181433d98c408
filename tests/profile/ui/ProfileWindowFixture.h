#pragma once
// A fresh program with fake platform services and none of the windows that the profile windows
// reach, for the tests of the profile windows and the windows that answer them.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QMdiArea>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <functional>
#include <string>

#include "mesh/ui/FaceBuilderWindow.h"
#include "model/Program.h"
#include "profile/ProfileGridPoints.h"
#include "profile/ui/EditProfileWindow.h"
#include "profile/ui/MoreProfileEditWindow.h"
#include "profile/ui/ProfileFormulasWindow.h"
#include "sweep/ui/ExtrudeWindow.h"
#include "sweep/ui/RevolveWindow.h"
#include "view/ui/Redraw.h"
#include "view/ui/ViewWindowFixture.h"

namespace vxtest {

struct ProfileWindowFixture : ViewWindowFixture {
    static void UnloadProfileWindows() {
        vx::unloadForm<vx::EditProfileWindow>();
        vx::unloadForm<vx::ProfileFormulasWindow>();
        vx::unloadForm<vx::MoreProfileEditWindow>();
        vx::unloadForm<vx::ExtrudeWindow>();
        vx::unloadForm<vx::FaceBuilderWindow>();
        vx::unloadForm<vx::RevolveWindow>();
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

    static vx::EditProfileWindow& editProfile() { return vx::form<vx::EditProfileWindow>(); }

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

    // Shows window W afresh in a main-frame column at (left, top) and checks that it keeps its design
    // width and scrolls only downward; `shown` then checks the shown window before it is unloaded.
    template <class W>
    static void ExpectFitsToolColumn(int left, int top, int designTwips,
                                     const std::function<void(W&)>& shown = nullptr) {
        vx::unloadForm<W>();
        QMdiArea host;
        host.resize(1200, 900);
        vx::windows().setMdiHost(&host);
        host.show();
        W& w = vx::form<W>();
        w.move(left, top);
        w.showForm();
        QCoreApplication::processEvents();
        EXPECT_EQ(w.frameWidget()->width(), designTwips / 15);
        auto* area = qobject_cast<QScrollArea*>(w.parentWidget()->parentWidget());
        EXPECT_NE(area, nullptr);
        if (area) {
            EXPECT_EQ(area->horizontalScrollBar()->maximum(), 0) << "no horizontal scrolling";
        }
        if (shown) shown(w);
        vx::unloadForm<W>();
        vx::windows().setMdiHost(nullptr);
    }

    // Redraws run by `fn`.
    static long redrawsOf(const std::function<void()>& fn) {
        const long before = vx::RedrawCount();
        fn();
        return vx::RedrawCount() - before;
    }
};

}  // namespace vxtest
