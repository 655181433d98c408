// The commands Face Info/Edit never shows, run as code runs them: "Flat" pressed (and by the face
// display under Auto Flat), the explode boxes, corner 1 to the pivot, "calc", the face laid flat at
// height 100, and the procedures nothing in the window runs.
#include <gtest/gtest.h>

#include <cmath>

#include "core/Command.h"
#include "core/Numbers.h"
#include "edit/ui/EditGeometryWindow.h"
#include "edit/ui/PreciseEditWindow.h"
#include "faces/ui/FaceInfoFixture.h"
#include "faces/ui/FaceInfoWindow.h"
#include "model/PartFixture.h"
#include "model/Program.h"
#include "view/ui/ViewWindowFixture.h"

using namespace vx;
using namespace vxtest;

namespace {

struct HiddenCommands : FaceInfo {
    static XYZ at(int part, int n) {
        const PointRecord& p = store().point(part, n);
        return XYZ{p.X, p.Y, p.Z};
    }
    static void expectNear(const XYZ& got, const XYZ& want) {
        EXPECT_NEAR(got.x, want.x, 1e-4) << got;
        EXPECT_NEAR(got.y, want.y, 1e-4) << got;
        EXPECT_NEAR(got.z, want.z, 1e-4) << got;
    }
    // Face f of part 0 over points 1, 2, 3 (the faces before it too), all selected and in the range.
    static void FaceAt(int f, const std::vector<XYZ>& corners) {
        Part0(corners, std::vector<Corners>(static_cast<size_t>(f), Corners{1, 2, 3}));
        form<PreciseEditWindow>().HScroll20->setValue(1);
        showFace(f);
    }
    // A hidden button pressed as code presses it, inside a running command.
    static void press(CommandButton* button) {
        runCommand([button] { button->press(); });
    }
    // A part in the temporary slot, to show that nothing uses it as scratch.
    static void TempPart() {
        layPoints(store(), TempPartSlot, {{7, 7, 7}, {8, 8, 8}, {9, 9, 9}, {1, 2, 3}});
        layFaces(store(), TempPartSlot, {{1, 2, 3}});
    }
};

TEST_F(HiddenCommands, FlatTurnsTheFaceAboutCornerThree) {
    const struct {
        int f;
        std::vector<XYZ> corners, after;
        std::array<std::string, 3> pivot;
    } cases[] = {
        {1,
         {{0, 10, 0}, {0, 0, 0}, {10, 0, 10}},
         {{-4.1421, 10, 9.9966}, {-4.1421, 0, 9.9966}, {10, 0, 10}},
         {"10", "0", "10"}},
        {2,
         {{0, 0, 5}, {10, 0, 5}, {0, 10, 5}},
         {{-7.0714, 2.9293, 5}, {-0.0007, -4.1421, 5}, {0, 10, 5}},
         {"0", "10", "5"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.f);
        FaceAt(c.f, c.corners);
        TempPart();
        const std::vector<uint64_t> temp = PartBits(store(), TempPartSlot, 4);
        RedrawCounter redraws;
        press(window().Command19);
        for (int n = 1; n <= 3; ++n) expectNear(at(0, n), c.after[static_cast<size_t>(n - 1)]);
        EXPECT_EQ(pivot(), c.pivot);
        EXPECT_EQ(PartBits(store(), TempPartSlot, 4), temp);
        EXPECT_NEAR(store().face(0, 1).CornerCoords[0], c.after[0].x, 1e-4) << "corner copies refreshed";
        EXPECT_EQ(redraws.take(), 1);
    }
}

TEST_F(HiddenCommands, FlatEndsAndStillRefreshes) {
    FaceInfoWindow& fe = window();
    // A spin divisor of exactly 0 changes nothing.
    FaceAt(1, {{0, 0, 0}, {5, 0.001, 0}, {1, 1, 1}});
    std::vector<uint64_t> before = PartBits(store(), 0, 3);
    RedrawCounter redraws;
    press(fe.Command19);
    EXPECT_EQ(PartBits(store(), 0, 3), before);
    EXPECT_EQ(redraws.take(), 0);

    // A point range with its start above its end turns nothing; the pivot still goes to corner 3.
    FaceAt(1, {{0, 10, 0}, {0, 0, 0}, {10, 0, 10}});
    form<PreciseEditWindow>().HScroll20->setValue(3);
    form<PreciseEditWindow>().HScroll25->setValue(2);
    before = PartBits(store(), 0, 3);
    redraws.take();
    press(fe.Command19);
    EXPECT_EQ(PartBits(store(), 0, 3), before);
    EXPECT_EQ(pivot(), (std::array<std::string, 3>{"10", "0", "10"}));
    EXPECT_EQ(redraws.take(), 1);

    // A bad corner 1 of an even face ends Flat after its spin: the spin stays, the corner copies are
    // refreshed and the view redrawn.
    FaceAt(2, {{0, 0, 5}, {10, 0, 5}, {0, 10, 5}});
    store().face(0, 2).corner1pt = 30000;
    redraws.take();
    press(fe.Command19);
    expectNear(at(0, 2), XYZ{-0.0007, -4.1421, 5});
    EXPECT_NEAR(store().face(0, 1).CornerCoords[4], -4.1421, 1e-4);
    EXPECT_EQ(redraws.take(), 1);
}

// Under Auto Flat with "This Face's Points only", checking the box disjoins the part, the face display
// of the new face 1 selects its three points and Flat turns only them.
TEST_F(HiddenCommands, AutoFlatDisjoinsAndFlattensTheNewFirstFace) {
    Part0({{0, 10, 0}, {0, 0, 0}, {10, 0, 10}, {20, 0, 0}, {20, 20, 3}},
          {{1, 2, 3}, {2, 3, 4}, {3, 4, 5}});
    form<EditGeometryWindow>();
    form<PreciseEditWindow>().HScroll20->setValue(1);
    FaceInfoWindow& fe = window();
    fe.Check1->setValue(1);
    showFace(3);
    fe.Check2->setValue(1);
    EXPECT_EQ(store().header(0).maxpoints, 9);
    EXPECT_EQ(store().header(0).maxfaces, 3);
    EXPECT_EQ(fe.SelectedFace(), 1);
    EXPECT_EQ(selectionOf(store(), 0, 9), (std::vector<int>{1, 1, 1, 0, 0, 0, 0, 0, 0}));
    expectNear(at(0, 1), XYZ{-4.1421, 10, 9.9966});
    expectNear(at(0, 2), XYZ{-4.1421, 0, 9.9966});
    expectNear(at(0, 3), XYZ{10, 0, 10});
    const std::vector<XYZ> untouched = {{0, 0, 0},   {10, 0, 10}, {20, 0, 0},
                                        {10, 0, 10}, {20, 0, 0},  {20, 20, 3}};
    for (int n = 4; n <= 9; ++n) EXPECT_EQ(at(0, n), untouched[static_cast<size_t>(n - 4)]) << n;

    // Clearing it, and the hidden Check3, disjoin again (the part is disjoined already: same layout).
    fe.Check1->setValue(0);
    fe.Check2->setValue(0);
    EXPECT_EQ(store().header(0).maxpoints, 9);
    layFaces(store(), 0, {{1, 2, 3}, {1, 2, 3}});
    store().header(0).maxpoints = 3;
    fe.Check3->setValue(1);
    EXPECT_EQ(store().header(0).maxpoints, 6);
    EXPECT_EQ(store().face(0, 2).corner1pt, 4);
}

TEST_F(HiddenCommands, CornerOneToThePivot) {
    FaceInfoWindow& fe = window();
    FaceAt(1, {{1, 1, 1}, {2, 3, 4}, {5, 5, 5}});
    press(fe.Command7);  // "C1": the pivot on corner 1
    std::vector<uint64_t> before = PartBits(store(), 0, 3);
    RedrawCounter redraws;
    press(fe.Command21);
    EXPECT_EQ(PartBits(store(), 0, 3), before);
    EXPECT_EQ(redraws.take(), 1);

    form<PreciseEditWindow>().Text5->setText("0");
    form<PreciseEditWindow>().Text9->setText("0");
    form<PreciseEditWindow>().Text3->setText("0");
    store().face(0, 1).corner2pt = 1;
    press(fe.Command21);
    EXPECT_EQ(at(0, 1), (XYZ{-1, -1, -1})) << "named by corners 1 and 2: moved twice";
    EXPECT_EQ(at(0, 3), (XYZ{4, 4, 4}));
    EXPECT_EQ(store().face(0, 1).CornerCoords[6], 4);

    form<PreciseEditWindow>().Text9->setText("abc");
    before = PartBits(store(), 0, 3);
    redraws.take();
    press(fe.Command21);
    EXPECT_EQ(PartBits(store(), 0, 3), before);
    EXPECT_EQ(redraws.take(), 0);
}

TEST_F(HiddenCommands, CalcReshapesTheFaceFromItsNormal) {
    FaceInfoWindow& fe = window();
    FaceAt(1, {{0, 0, 0}, {10, 0, 0}, {0, 0, 10}});
    RedrawCounter redraws;
    fe.Command8->onMouseDown(2, 0, 0, 0);
    EXPECT_EQ(fe.Text20->Text(), "0");
    EXPECT_EQ(fe.Text21->Text(), "-1");
    EXPECT_EQ(fe.Text22->Text(), "0");
    EXPECT_EQ(at(0, 3), (XYZ{0, 0, 10}));
    EXPECT_EQ(store().face(0, 1).CornerCoords[5], 10);
    EXPECT_EQ(redraws.take(), 1);

    FaceAt(1, {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}});
    fe.Command8->onMouseDown(1, 0, 0, 0);
    EXPECT_EQ(fe.Text20->Text(), NumberText(1 / std::sqrt(3.0)));
    EXPECT_EQ(fe.Text22->Text(), NumberText(1 / std::sqrt(3.0)));
    expectNear(at(0, 1), XYZ{1 + 1 / std::sqrt(3.0), 0, 10});
}

TEST_F(HiddenCommands, FaceLaidFlatAtHeight100) {
    FaceInfoWindow& fe = window();
    FaceAt(1, {{10, 0, 10}, {0, 10, 0}, {0, 0, 0}});
    store().selection(0, 1) = 0;  // the selection is not consulted
    press(fe.Command20);
    const double m = 10.0 / 3, r = std::sqrt(2.0);
    expectNear(at(0, 1), XYZ{10, 0, 100});
    expectNear(at(0, 2), XYZ{0, 10, 100});
    expectNear(at(0, 3), XYZ{m - r * m, m - r * m, 100});
    EXPECT_EQ(pivot(), (std::array<std::string, 3>{NumberText(m), NumberText(m), NumberText(m)}));
    EXPECT_EQ(store().face(0, 1).CornerCoords[2], 100);
    // Run again: x and y stay, the pivot's z is now 100.
    const XYZ third = at(0, 3);
    press(fe.Command20);
    expectNear(at(0, 3), third);
    EXPECT_EQ(pivot()[2], "100");
}

TEST_F(HiddenCommands, ProceduresNothingRuns) {
    FaceInfoWindow& fe = window();
    FaceAt(1, {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}});
    fe.PressCornerOne();
    EXPECT_EQ(pivot(), (std::array<std::string, 3>{"1", "2", "3"}));

    store().point(0, 1).X = 50;
    RedrawCounter redraws;
    fe.RefreshCornersAndView(1, 0, 0, 0);
    EXPECT_EQ(store().face(0, 1).CornerCoords[0], 50);
    store().point(0, 1).X = 60;
    fe.RefreshCornersAndViewAgain(2, 0, 0, 0);
    EXPECT_EQ(store().face(0, 1).CornerCoords[0], 60);
    EXPECT_EQ(redraws.take(), 2);

    form<PreciseEditWindow>().Text5->setText("0");
    fe.SetPreviewScaleTo(40.1);
    EXPECT_NEAR(fe.Picture1->ScaleWidth(), 40.1, 1e-5);
    EXPECT_NEAR(fe.Picture1->ScaleHeight(), 40.1, 1e-5);
    EXPECT_EQ(fe.Label15->Caption(), "40.1");
    EXPECT_EQ(pivot()[0], "60") << "C1 pressed";
    fe.SetNormalXText(0.25);
    EXPECT_EQ(fe.Text20->Text(), "0.25");
}

}  // namespace
