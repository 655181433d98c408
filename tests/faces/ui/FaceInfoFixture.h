#pragma once
// The Face Info/Edit window over a small part 0, for the window's tests.
#include <gtest/gtest.h>

#include <QTest>
#include <array>
#include <string>
#include <vector>

#include "edit/ui/PreciseEditWindow.h"
#include "faces/ui/FaceInfoWindow.h"
#include "model/PartFixture.h"
#include "model/Program.h"
#include "view/ui/ViewWindowFixture.h"

namespace vxtest {

struct FaceInfo : ViewWindowFixture {
    static vx::ModelStore& store() { return vx::program().store; }

    // Part 0 with the given points and faces (all on and selected), the corner copies current, and the
    // View Options face range and Precise Edit point range over them.
    static void Part0(const std::vector<XYZ>& points, const std::vector<Corners>& faces) {
        layPoints(store(), 0, points);
        layFaces(store(), 0, faces);
        vx::PartHeader& h = store().header(0);
        h.minfaces = 1;
        h.minpoints = 1;
        RefreshCorners(store(), 0);
        vx::ViewOptionsWindow& vo = options();
        vo.HScroll5->setMax(h.maxfaces);
        vo.HScroll7->setMax(h.maxfaces);
        vo.HScroll5->setValue(h.maxfaces);
        vx::PreciseEditWindow& pe = vx::form<vx::PreciseEditWindow>();
        pe.HScroll25->setMax(h.maxpoints);
        pe.HScroll25->setValue(h.maxpoints);
    }
    static vx::FaceInfoWindow& window() { return vx::form<vx::FaceInfoWindow>(); }
    static void showFace(int f) {
        vx::FaceInfoWindow& fe = window();
        setBar(*fe.VScroll2, f);
    }
    static std::array<std::string, 3> pivot() {
        vx::PreciseEditWindow& pe = vx::form<vx::PreciseEditWindow>();
        return {pe.Text5->Text(), pe.Text9->Text(), pe.Text3->Text()};
    }
    static std::array<std::string, 3> lengths() {
        vx::FaceInfoWindow& fe = window();
        return {fe.Label8->Caption(), fe.Label9->Caption(), fe.Label13->Caption()};
    }
    static void setBar(vx::ScrollBar& bar, int value) {
        if (bar.Max() < value) bar.setMax(value);
        bar.setValue(value);
    }
    // The user types into a box: each character a key press and release.
    static void type(vx::TextBox* box, const char* text) {
        box->clear();
        QTest::keyClicks(box, text);
    }
};

}  // namespace vxtest
