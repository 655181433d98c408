// The Unfold window's aligning spins, pivot buttons, "move to origin", moves, turns and face on/off,
// each reached from its button as the user presses it.
#include <gtest/gtest.h>

#include <QTest>
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

#include "core/Numbers.h"
#include "edit/ui/PreciseEditWindow.h"
#include "faces/ui/UnfoldFixture.h"
#include "faces/ui/UnfoldWindow.h"
#include "model/PartFixture.h"
#include "model/Program.h"

using namespace vx;
using namespace vxtest;

namespace {

struct UnfoldCommands : Unfold {
    static void Press(CommandButton* b, Qt::MouseButton button) { QTest::mousePress(b, button); }
    static void Put(int n, XYZ p) {
        PointRecord& r = store().point(0, n);
        r.X = p.x;
        r.Y = p.y;
        r.Z = p.z;
    }
    static std::array<std::string, 3> PivotTexts() {
        PreciseEditWindow& pe = form<PreciseEditWindow>();
        return {pe.Text5->Text(), pe.Text9->Text(), pe.Text3->Text()};
    }
    static void PivotXYZ(const char* x, const char* y, const char* z) {
        Pivot(x, y);
        form<PreciseEditWindow>().Text3->setText(z);
    }
    // (x, y) turned by `degrees` (the program's factor) about (px, py).
    static std::pair<double, double> Spun(double x, double y, double degrees, double px = 0, double py = 0) {
        const double a = degrees * DegToRad, u = x - px, v = y - py;
        return {std::cos(a) * u - std::sin(a) * v + px, std::cos(a) * v + std::sin(a) * u + py};
    }
    // The corner copies of faces 1..count hold their points' positions.
    static bool CornersFresh(int count) {
        for (int f = 1; f <= count; ++f) {
            const FaceRecord& r = store().face(0, f);
            for (int k = 0; k < 3; ++k) {
                const PointRecord& p = store().point(0, r.corner(k));
                if (r.CornerCoords[3 * k] != p.X || r.CornerCoords[3 * k + 1] != p.Y ||
                    r.CornerCoords[3 * k + 2] != p.Z)
                    return false;
            }
        }
        return true;
    }
};

void ExpectNear(const XYZ& p, const XYZ& q, double tolerance = 1e-9) {
    EXPECT_NEAR(p.x, q.x, tolerance) << p << " against " << q;
    EXPECT_NEAR(p.y, q.y, tolerance) << p << " against " << q;
    EXPECT_NEAR(p.z, q.z, tolerance) << p << " against " << q;
}

// The spin amount of face n - 2 (corner 3 at the origin, corner 2 at each place) shown in "Spin Amnt";
// a left press turns the selected pair by it, a right press by its negative; the hidden "MA" shows it.
TEST_F(UnfoldCommands, SpinButtonTurnsByTheAmountOfTheFaceBefore) {
    const struct {
        XYZ corner2;
        const char* amount;
    } cases[] = {
        {{0, 10, 0}, "90"}, {{10, 10, 0}, "44.99"}, {{10, 0, 0}, "-180.02"}, {{-10, 10, 0}, "135.01"}};
    for (const auto& c : cases)
        for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
            SCOPED_TRACE(std::string(c.amount) + (button == Qt::LeftButton ? " left" : " right"));
            Faces(4);
            UnfoldWindow& uf = window();
            Put(2, c.corner2);
            Put(3, {0, 0, 0});
            uf.VScroll2->setValue(1);
            uf.VScroll2->setValue(3);  // faces 3 and 4 selected
            Pivot("1", "2");
            uf.Text4->setText("1");
            Press(uf.Command10, Qt::MiddleButton);
            EXPECT_EQ(uf.Text4->Text(), c.amount);
            const XYZ before = At(7);
            RedrawCounter redraws;
            Press(uf.Command9, button);
            EXPECT_EQ(uf.Text4->Text(), c.amount);
            const double degrees = (button == Qt::LeftButton ? 1 : -1) * Val(c.amount);
            const auto [x, y] = Spun(before.x, before.y, degrees, 1, 2);
            ExpectNear(At(7), {x, y, before.z});
            EXPECT_EQ(At(4), (XYZ{20, 0, 1})) << "face 2 is not selected";
            EXPECT_EQ(redraws.take(), 1);
            EXPECT_TRUE(CornersFresh(4));
        }
}

// The Spin button does nothing with "Face #" at 1 or a divisor of 0; with a pivot text that is not a
// number, or with the middle button, it shows the amount and turns nothing.
TEST_F(UnfoldCommands, SpinButtonThatCannotTurn) {
    const struct {
        const char* name;
        int face;
        XYZ corner2;
        const char* pivotX;
        Qt::MouseButton button;
        const char* shown;
    } cases[] = {{"no face before", 1, {0, 10, 0}, "0", Qt::LeftButton, "1"},
                 {"zero divisor", 3, {5, -0.0001, 0}, "0", Qt::LeftButton, "1"},
                 {"pivot text", 3, {0, 10, 0}, "abc", Qt::LeftButton, "90"},
                 {"middle button", 3, {0, 10, 0}, "0", Qt::MiddleButton, "90"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Faces(4);
        UnfoldWindow& uf = window();
        Put(2, c.corner2);
        Put(3, {0, 0, 0});
        uf.VScroll2->setValue(c.face == 1 ? 3 : 1);
        uf.VScroll2->setValue(c.face);
        Pivot(c.pivotX, "0");
        uf.Text4->setText("1");
        const std::vector<XYZ> before = Points(0, 12);
        RedrawCounter redraws;
        Press(uf.Command9, c.button);
        EXPECT_EQ(uf.Text4->Text(), c.shown);
        EXPECT_EQ(Points(0, 12), before);
        EXPECT_EQ(redraws.take(), 0);
    }
}

// Face n with corner 3 at (0, -5) and corner 1 at (0, 0) (A1 = 0), face n + 1 with corner 2 at (0, 0)
// and corner 3 at (3, 3) (A2 = 45.01): face n turns by -45.01 degrees about the pivot, the pair is
// selected and the pivot goes to corner 2 of face n - 2 (not for n = 1); with n + 1 beyond the face
// range the spin ends after both turns with face n selected and the pivot where it was. Edges already
// in line (corner 3 of face n + 1 at (0, 5), A2 = 0) turn nothing.
TEST_F(UnfoldCommands, AutomaticSpinLinesTheFirstFaceUpWithTheSecond) {
    const struct {
        const char* name;
        int n, faces;
        std::pair<int, int> range;
        bool pivotMoves;
        XYZ secondCorner3;  // corner 3 of face n + 1
        const char* a2;
        double turn;
    } cases[] = {{"face 3", 3, 4, {3, 4}, true, {3, 3, 10}, "45.01", -45.01},
                 {"face 1", 1, 4, {1, 2}, false, {3, 3, 10}, "45.01", -45.01},
                 {"last face", 3, 3, {3, 3}, false, {3, 3, 10}, "45.01", -45.01},
                 {"edges in line", 3, 4, {3, 4}, true, {0, 5, 10}, "0", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Faces(c.faces + 1);
        options().HScroll5->setMax(c.faces);
        UnfoldWindow& uf = window();
        uf.VScroll2->setValue(c.n);
        const int first = 3 * c.n - 2, second = 3 * c.n + 1;
        Put(first, {0, 0, 10});            // corner 1 of face n
        Put(first + 1, {4, 1, 10});        // corner 2 of face n
        Put(first + 2, {0, -5, 10});       // corner 3 of face n
        Put(second + 1, {0, 0, 10});       // corner 2 of face n + 1
        Put(second + 2, c.secondCorner3);  // corner 3 of face n + 1
        Pivot("0.5", "-1");
        const XYZ corner2 = At(first + 1);
        uf.Command8->press();
        EXPECT_EQ(uf.Label2->Caption(), "0");
        EXPECT_EQ(uf.Label3->Caption(), c.a2);
        const auto [x, y] = Spun(corner2.x, corner2.y, c.turn, 0.5, -1);
        ExpectNear(At(first + 1), {x, y, 10});
        EXPECT_EQ(At(second + 2), c.secondCorner3) << "face n + 1 stays";
        EXPECT_EQ(FaceRange(), c.range);
        std::vector<int> selected{first, first + 1, first + 2};
        if (c.range.second > c.n) selected.insert(selected.end(), {second, second + 1, second + 2});
        EXPECT_EQ(Selected(3 * (c.faces + 1)), selected);
        const XYZ pivot = At(3 * (c.n - 2) - 1 > 0 ? 3 * (c.n - 2) - 1 : 1);
        if (c.pivotMoves) {
            EXPECT_EQ(PivotTexts(), (std::array<std::string, 3>{NumberText(pivot.x), NumberText(pivot.y),
                                                                NumberText(pivot.z)}));
        } else {
            EXPECT_EQ(PivotTexts()[0], "0.5");
        }
        EXPECT_TRUE(CornersFresh(c.faces));
    }
}

// The pivot buttons take the points themselves: the first row face n, the second face n + 1, "Mid"
// both; each redraws.
TEST_F(UnfoldCommands, PivotButtonsPutThePivotOnCornersAndCentres) {
    Faces(8);
    UnfoldWindow& uf = window();
    uf.VScroll2->setValue(5);
    store().face(0, 5) = FaceRecord{7, 8, 9, 1};
    Put(7, {0, 0, 0});
    Put(8, {1.5, -2, 0});  // the corner copies do not know
    Put(9, {0, 1, 0});
    store().face(0, 6) = FaceRecord{16, 17, 18, 1};
    Put(16, {0, 0, 0});
    Put(17, {2, 0, 0});
    Put(18, {0, 2, 0});
    using T = std::array<std::string, 3>;
    const struct {
        CommandButton* button;
        T pivot;
    } cases[] = {{uf.Command4, {"0", "0", "0"}},
                 {uf.Command5, {"1.5", "-2", "0"}},
                 {uf.Command6, {"0", "1", "0"}},
                 {uf.Command7, {"0.5", "-0.333333333333333", "0"}},
                 {uf.Command13, {"0", "0", "0"}},
                 {uf.Command14, {"2", "0", "0"}},
                 {uf.Command15, {"0", "2", "0"}},
                 {uf.Command16, {"0.666666666666667", "0.666666666666667", "0"}},
                 {uf.Command23, {"0.583333333333333", "0.166666666666667", "0"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button->objectName().toStdString());
        PivotXYZ("x", "y", "z");
        RedrawCounter redraws;
        Click(c.button);
        EXPECT_EQ(PivotTexts(), c.pivot);
        EXPECT_EQ(redraws.take(), 1);
    }
    // "Mid" of (0, 0, 0), (2, 0, 0), (0, 2, 0) and (2, 0, 0), (2, 2, 0), (0, 2, 0).
    uf.VScroll2->setValue(6);
    store().face(0, 7) = FaceRecord{17, 19, 18, 1};
    Put(19, {2, 2, 0});
    Click(uf.Command23);
    EXPECT_EQ(PivotTexts(), (T{"1", "1", "0"}));
    // Beyond the store the pivot stays and nothing is redrawn.
    uf.VScroll2->setMax(7700);
    uf.VScroll2->setValue(7700);
    PivotXYZ("x", "y", "z");
    RedrawCounter redraws;
    for (CommandButton* b : {uf.Command13, uf.Command16, uf.Command23}) Click(b);
    EXPECT_EQ(PivotTexts(), (T{"x", "y", "z"}));
    EXPECT_EQ(redraws.take(), 0);
}

// "move to origin" brings corner 1 of face n onto the pivot's x and y, moving every selected record
// by the same amount; pivot texts are read by their leading number.
TEST_F(UnfoldCommands, MoveToOriginShiftsTheSelectionOntoThePivot) {
    const struct {
        const char *x, *y;
        double dx, dy;
    } cases[] = {{"10", "20", 9, 18}, {"abc", "20", -1, 18}, {"12abc", "2", 11, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        Faces(4);
        UnfoldWindow& uf = window();
        uf.VScroll2->setValue(1);
        uf.VScroll2->setValue(3);
        Put(7, {1, 2, 3});
        store().selection(0, 1) = 1;  // outside the pair, selected
        store().selection(0, 500) = 1;
        Put(500, {0, 0, 0});
        PivotXYZ(c.x, c.y, "5");
        const std::vector<XYZ> before = Points(0, 12);
        RedrawCounter redraws;
        Click(uf.Command2);
        for (int n = 1; n <= 12; ++n) {
            const bool moves = n == 1 || (n >= 7 && n <= 12);
            const XYZ b = before[static_cast<size_t>(n - 1)];
            EXPECT_EQ(At(n), (moves ? XYZ{b.x + c.dx, b.y + c.dy, b.z} : b)) << n;
        }
        EXPECT_EQ(At(500), (XYZ{c.dx, c.dy, 0}));
        EXPECT_EQ(redraws.take(), 1);
        EXPECT_TRUE(CornersFresh(4));
    }
}

// "X", "Y" and "Z" move the selected points of the point range by the signed amount; an amount that is
// not a number, and the middle button, change nothing and do not redraw.
TEST_F(UnfoldCommands, MovesBySignedAmount) {
    Faces(2);
    UnfoldWindow& uf = window();
    uf.VScroll2->setValue(1);  // points 1..6 selected
    const struct {
        const char* amount;
        CommandButton* button;
        Qt::MouseButton mouse;
        XYZ by;
    } cases[] = {
        {"1", uf.Command18, Qt::LeftButton, {-1, 0, 0}},   {"1", uf.Command18, Qt::RightButton, {1, 0, 0}},
        {"1", uf.Command19, Qt::LeftButton, {0, 1, 0}},    {"1", uf.Command19, Qt::RightButton, {0, -1, 0}},
        {"1", uf.Command20, Qt::LeftButton, {0, 0, 1}},    {"1", uf.Command20, Qt::RightButton, {0, 0, -1}},
        {" 2.5 ", uf.Command19, Qt::LeftButton, {0, 2.5, 0}}, {"-1", uf.Command18, Qt::LeftButton, {1, 0, 0}},
        {"-1", uf.Command20, Qt::LeftButton, {0, 0, -1}},  {"abc", uf.Command18, Qt::LeftButton, {0, 0, 0}},
        {"", uf.Command19, Qt::RightButton, {0, 0, 0}},    {"1", uf.Command20, Qt::MiddleButton, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.button->Caption()) + " \"" + c.amount + "\" " +
                     std::to_string(static_cast<int>(c.mouse)));
        uf.Text6->setText(c.amount);
        const std::vector<XYZ> before = Points(0, 12);
        RedrawCounter redraws;
        Press(c.button, c.mouse);
        const bool moves = c.by.x != 0 || c.by.y != 0 || c.by.z != 0;
        for (int n = 1; n <= 12; ++n) {
            const XYZ b = before[static_cast<size_t>(n - 1)];
            EXPECT_EQ(At(n), (n <= 6 ? XYZ{b.x + c.by.x, b.y + c.by.y, b.z + c.by.z} : b)) << n;
        }
        EXPECT_EQ(redraws.take(), moves ? 1 : 0);
        if (moves) {
            EXPECT_TRUE(CornersFresh(2));
        }
    }
}

// "Spin", "Turn" and "Rotate" by 90 about (0, 0, 0); the right button turns back; the temporary part
// stays bit for bit.
TEST_F(UnfoldCommands, TurnsByTheAmountAboutThePivot) {
    Faces(1);
    layPoints(store(), TempPartSlot, {{7, 7, 7}, {8, 8, 8}, {9, 9, 9}});
    const std::vector<uint64_t> saved = PartBits(store(), TempPartSlot, 4);
    UnfoldWindow& uf = window();
    uf.VScroll2->setValue(1);
    uf.Text6->setText("90");
    const struct {
        CommandButton* button;
        XYZ start, end;
        double tolerance;
    } cases[] = {{uf.Command17, {1, 0, 5}, {2.27e-7, 0.99999999999997, 5}, 1e-9},
                 {uf.Command21, {1, 7, 0}, {0, 7, 1}, 1e-6},
                 {uf.Command22, {4, 1, 0}, {4, 0, 1}, 1e-6}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button->Caption());
        PivotXYZ("0", "0", "0");
        Put(2, c.start);
        RedrawCounter redraws;
        Press(c.button, Qt::LeftButton);
        ExpectNear(At(2), c.end, c.tolerance);
        Press(c.button, Qt::RightButton);
        ExpectNear(At(2), c.start, 1e-12);
        EXPECT_EQ(redraws.take(), 2);
        // A pivot text of the plane that is not a number: nothing moves, nothing is redrawn.
        PivotXYZ("0", "0", "abc");
        const XYZ before = At(2);
        Press(c.button, Qt::LeftButton);
        if (c.button == uf.Command17) {
            EXPECT_EQ(redraws.take(), 1) << "the spin does not read z";
        } else {
            EXPECT_EQ(At(2), before);
            EXPECT_EQ(redraws.take(), 0);
        }
    }
    EXPECT_EQ(PartBits(store(), TempPartSlot, 4), saved);
}

// A point range with its start above its end moves nothing, yet refreshes and redraws.
TEST_F(UnfoldCommands, ReversedPointRangeMovesNothing) {
    Faces(2);
    UnfoldWindow& uf = window();
    uf.VScroll2->setValue(1);
    form<PreciseEditWindow>().HScroll20->setValue(5);
    form<PreciseEditWindow>().HScroll25->setValue(2);
    store().face(0, 1).CornerCoords[0] = 99;
    const std::vector<XYZ> before = Points(0, 6);
    for (CommandButton* b : {uf.Command18, uf.Command17}) {
        RedrawCounter redraws;
        Press(b, Qt::LeftButton);
        EXPECT_EQ(Points(0, 6), before);
        EXPECT_EQ(redraws.take(), 1);
        EXPECT_TRUE(CornersFresh(2));
    }
}

// "Face on/off" switches face n and, in pair mode, face n + 1 when the part has it; "Range on/off" the
// faces from "Faces Start" to "Faces End"; the middle button switches nothing; each redraws.
TEST_F(UnfoldCommands, FacesOnAndOff) {
    Faces(8);
    store().face(0, 9).OnFlag = 1;  // the record after the last face
    UnfoldWindow& uf = window();
    const auto flags = [] { return faceOnFlagsOf(store(), 0, 9); };
    const struct {
        const char* name;
        std::function<void()> run;
        std::vector<int> flags;
    } cases[] = {
        {"pair off",
         [&] {
             uf.VScroll2->setValue(3);
             Press(uf.Command24, Qt::RightButton);
         },
         {1, 1, 0, 0, 1, 1, 1, 1, 1}},
        {"pair on", [&] { Press(uf.Command24, Qt::LeftButton); }, {1, 1, 1, 1, 1, 1, 1, 1, 1}},
        {"single off",
         [&] {
             uf.Check2->setValue(1);
             Press(uf.Command24, Qt::RightButton);
         },
         {1, 1, 0, 1, 1, 1, 1, 1, 1}},
        {"middle",
         [&] {
             uf.Check2->setValue(0);
             Press(uf.Command24, Qt::MiddleButton);
         },
         {1, 1, 0, 1, 1, 1, 1, 1, 1}},
        {"last face in pair mode",
         [&] {
             uf.VScroll2->setValue(8);
             Press(uf.Command24, Qt::RightButton);
         },
         {1, 1, 0, 1, 1, 1, 1, 0, 1}},
        {"range 3..6 off",
         [&] {
             uf.HScroll2->setValue(3);
             uf.HScroll1->setValue(6);
             Press(uf.Command25, Qt::RightButton);
         },
         {1, 1, 0, 0, 0, 0, 1, 0, 1}},
        {"range reversed",
         [&] {
             uf.HScroll1->setValue(2);
             Press(uf.Command25, Qt::LeftButton);
         },
         {1, 1, 0, 0, 0, 0, 1, 0, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RedrawCounter redraws;
        c.run();
        EXPECT_GE(redraws.take(), 1);
        EXPECT_EQ(flags(), c.flags);
    }
    RedrawCounter redraws;
    Press(uf.Command25, Qt::MiddleButton);
    Press(uf.Command24, Qt::LeftButton);
    EXPECT_EQ(redraws.take(), 2);
}

// A strip of four disjoined faces, flattened with "Auto Flatten" at "Face #" 1 and then 3: every point
// lies at the elevation and each face keeps its three side lengths (as a set, within the search step).
TEST_F(UnfoldCommands, AStripUnfoldsFlatKeepingItsSides) {
    Faces(4);  // face f on points 3f - 2, 3f - 1, 3f
    const std::vector<XYZ> strip{{0, 0, 0}, {4, 0, 1}, {0, 3, 2}, {4, 0, 1}, {4, 3, 3}, {0, 3, 2},
                                 {4, 0, 1}, {8, 0, 5}, {4, 3, 3}, {8, 0, 5}, {8, 3, 4}, {4, 3, 3}};
    for (int n = 1; n <= 12; ++n) Put(n, strip[static_cast<size_t>(n - 1)]);
    RefreshCorners(store(), 0);
    const auto sides = [](int f) {
        const FaceRecord& r = store().face(0, f);
        std::array<double, 3> d{};
        for (int k = 0; k < 3; ++k) {
            const XYZ a = At(r.corner(k)), b = At(r.corner((k + 1) % 3));
            d[static_cast<size_t>(k)] =
                std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) + (a.z - b.z) * (a.z - b.z));
        }
        std::sort(d.begin(), d.end());
        return d;
    };
    std::vector<std::array<double, 3>> before;
    for (int f = 1; f <= 4; ++f) before.push_back(sides(f));
    UnfoldWindow& uf = window();
    uf.VScroll2->setValue(2);
    uf.Check1->setValue(1);
    uf.VScroll2->setValue(1);
    uf.VScroll2->setValue(3);
    for (int n = 1; n <= 12; ++n) EXPECT_EQ(At(n).z, 10) << n;
    for (int f = 1; f <= 4; ++f)
        for (size_t k = 0; k < 3; ++k)
            EXPECT_NEAR(sides(f)[k], before[static_cast<size_t>(f - 1)][k], 0.02) << f;
}

}  // namespace
