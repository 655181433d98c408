#pragma once
// The Unfold window over small parts of faces on points of their own, for the window's tests.
#include <gtest/gtest.h>

#include <QTest>
#include <utility>
#include <vector>

#include "edit/ui/EditGeometryWindow.h"
#include "edit/ui/PreciseEditWindow.h"
#include "faces/ui/FaceInfoWindow.h"
#include "faces/ui/UnfoldWindow.h"
#include "model/PartFixture.h"
#include "model/Program.h"
#include "model/Store.h"
#include "view/ui/ViewWindowFixture.h"

namespace vxtest {

using namespace vx;

struct Unfold : ViewWindowFixture {
    static ModelStore& store() { return program().store; }
    static UnfoldWindow& window() { return form<UnfoldWindow>(); }

    // `count` faces in part `part`, each on three points of its own: face f on points 3f - 2, 3f - 1,
    // 3f, a 3-4-5 triangle standing at x = 10 f. With `current`, the windows follow the part: the face
    // range and the point range over it, Edit Geometry open, and the Unfold limits updated.
    static void Faces(int count, int part = 0, bool current = true) {
        std::vector<XYZ> points;
        std::vector<Corners> faces;
        for (int f = 1; f <= count; ++f) {
            const double x = 10.0 * f;
            points.insert(points.end(), {{x, 0, 1}, {x + 3, 0, 1}, {x + 3, 4, 1}});
            faces.push_back({3 * f - 2, 3 * f - 1, 3 * f});
        }
        layPoints(store(), part, points);
        layFaces(store(), part, faces);
        PartHeader& h = store().header(part);
        h.minfaces = 1;
        h.minpoints = 1;
        RefreshCorners(store(), part);
        if (!current) return;
        ViewOptionsWindow& vo = options();
        vo.HScroll5->setMax(count);
        vo.HScroll7->setMax(count);
        vo.HScroll5->setValue(count);
        PreciseEditWindow& pe = form<PreciseEditWindow>();
        pe.HScroll25->setMax(h.maxpoints);
        pe.HScroll25->setValue(h.maxpoints);
        pe.HScroll20->setValue(1);
        form<EditGeometryWindow>();  // open, as after start-up
        form<FaceInfoWindow>();
        window().UpdateUnfoldLimits();
    }
    static void Pivot(const char* x, const char* y) {
        PreciseEditWindow& pe = form<PreciseEditWindow>();
        pe.Text5->setText(x);
        pe.Text9->setText(y);
    }
    static XYZ At(int n, int part = 0) {
        const PointRecord& r = store().point(part, n);
        return {r.X, r.Y, r.Z};
    }
    static std::vector<XYZ> Points(int part, int count) {
        std::vector<XYZ> v;
        for (int n = 1; n <= count; ++n) v.push_back(At(n, part));
        return v;
    }
    // The points 1..count whose selection is 1.
    static std::vector<int> Selected(int count) {
        std::vector<int> v;
        for (int n = 1; n <= count; ++n)
            if (store().selection(0, n) == 1) v.push_back(n);
        return v;
    }
    static std::pair<int, int> FaceRange() { return {options().FaceRangeStart(), options().FaceRangeEnd()}; }
    static void Click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }

    // Counts the presses of the hidden "spin".
    int spins = 0;
    void CountSpins() {
        window().Command8->onClick = [this] { ++spins; };
    }

    // 60 faces, the window shown with the pivot at 0, 0, "spin" counted and "Auto Flatten" ticked.
    UnfoldWindow& autoFlattenShown() {
        Faces(60);
        UnfoldWindow& uf = window();
        uf.showForm();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(uf.frameWidget()));
        CountSpins();
        Pivot("0", "0");
        Click(uf.Check1);
        return uf;
    }
};

}  // namespace vxtest
