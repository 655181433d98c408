// The corner pivots, the edge measures, the S, T and R turns and "Even" of the Face Info/Edit window,
// pressed as the user presses them.
#include <gtest/gtest.h>

#include <QTest>
#include <cmath>

#include "core/Numbers.h"
#include "edit/ui/PreciseEditWindow.h"
#include "faces/ui/FaceInfoFixture.h"
#include "faces/ui/FaceInfoWindow.h"
#include "model/PartFixture.h"
#include "model/Program.h"

using namespace vx;
using namespace vxtest;

namespace {

struct FaceTurns : FaceInfo {
    static void click(CommandButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
    static void press(CommandButton* b, Qt::MouseButton button) { QTest::mousePress(b, button); }
    static XYZ point(int n) {
        const PointRecord& p = store().point(0, n);
        return {p.X, p.Y, p.Z};
    }
    // The corner copies of every face of part 0 hold their points' positions.
    static bool cornersFresh() {
        for (int f = 1; f <= store().header(0).maxfaces; ++f) {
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
    static void setPivot(const char* x, const char* y, const char* z) {
        PreciseEditWindow& pe = form<PreciseEditWindow>();
        pe.Text5->setText(x);
        pe.Text9->setText(y);
        pe.Text3->setText(z);
    }
    static void setRange(int start, int end) {
        PreciseEditWindow& pe = form<PreciseEditWindow>();
        pe.HScroll20->setValue(start);
        pe.HScroll25->setValue(end);
    }
};

void ExpectNear(const XYZ& p, const XYZ& q, double tolerance = 1e-4) {
    EXPECT_NEAR(p.x, q.x, tolerance) << p << " against " << q;
    EXPECT_NEAR(p.y, q.y, tolerance) << p << " against " << q;
    EXPECT_NEAR(p.z, q.z, tolerance) << p << " against " << q;
}

// "C1", "C2", "C3" and "Cent" put the pivot on the points themselves (not the stale corner copies)
// and redraw; no point moves and no corner copy is refreshed.
TEST_F(FaceTurns, CornerButtonsPutThePivotOnThePoints) {
    Part0({{0, 0, 0}, {3, 0, 0}, {3, 4, 0}}, {{3, 1, 2}});
    store().point(0, 1).Z = 1.25;  // the corner copies still say 0
    FaceInfoWindow& fe = window();
    const struct {
        CommandButton* button;
        std::array<std::string, 3> pivot;
    } cases[] = {{fe.Command7, {"3", "4", "0"}},
                 {fe.Command9, {"0", "0", "1.25"}},
                 {fe.Command10, {"3", "0", "0"}},
                 {fe.Command11, {"2", "1.33333333333333", "0.416666666666667"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button->Caption());
        setPivot("x", "y", "z");
        RedrawCounter redraws;
        click(c.button);
        EXPECT_EQ(pivot(), c.pivot);
        EXPECT_EQ(redraws.take(), 1);
    }
    EXPECT_EQ(store().face(0, 1).CornerCoords[5], 0);
    EXPECT_EQ(point(1), (XYZ{0, 0, 1.25}));
    // A face whose three corners are one point: the centre is that point.
    store().face(0, 1) = FaceRecord{2, 2, 2, 1};
    click(fe.Command11);
    EXPECT_EQ(pivot(), (std::array<std::string, 3>{"3", "0", "0"}));
}

// Each "ma" measures its edge in its plane in degrees; a divisor of 0 keeps the text it had.
TEST_F(FaceTurns, MeasureButtonsWriteTheMeasuredAngle) {
    Part0({{1, 2, 3}, {0, 0, 0}, {0, 5, 1}}, {{1, 2, 3}});
    FaceInfoWindow& fe = window();
    const struct {
        CommandButton* button;
        double radians;
    } cases[] = {{fe.Command15, std::atan(1.0 / 2)},
                 {fe.Command16, std::atan(2.0 / 1)},
                 {fe.Command17, std::atan(3.0 / 2)}};
    for (const auto& c : cases) {
        fe.Label15->setCaption("Label15");
        RedrawCounter redraws;
        click(c.button);
        EXPECT_EQ(fe.Label15->Caption(), NumberText(RadToDeg * c.radians));
        EXPECT_EQ(redraws.take(), 0);
    }
    // Corner 2 at corner 1's y (the spin and rotate measures) and corner 3 at its x (the turn).
    store().point(0, 2).Y = 2;
    store().point(0, 3).X = 1;
    for (CommandButton* b : {fe.Command15, fe.Command16, fe.Command17}) {
        fe.Label15->setCaption("33");
        click(b);
        EXPECT_EQ(fe.Label15->Caption(), "33");
    }
}

// "ma" and then S with either button on corner 1 (10, 10, 0) and corner 2 (0, 0, 0): the pivot goes to
// corner 1 and corner 2 turns almost under it, short by the residue of the two angle factors.
TEST_F(FaceTurns, MeasureAndSpinBringTheEdgeNearlyInLine) {
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
        SCOPED_TRACE(static_cast<int>(button));
        Part0({{10, 10, 0}, {0, 0, 0}, {5, -3, 2}}, {{1, 2, 3}});
        FaceInfoWindow& fe = window();
        click(fe.Command15);
        EXPECT_EQ(fe.Label15->Caption().substr(0, 6), "45.008");
        RedrawCounter redraws;
        press(fe.Command2, button);
        EXPECT_EQ(pivot(), (std::array<std::string, 3>{"10", "10", "0"}));
        ExpectNear(point(2), {10.0021, -4.1421, 0});
        EXPECT_EQ(point(1), (XYZ{10, 10, 0}));
        EXPECT_TRUE(cornersFresh());
        EXPECT_EQ(redraws.take(), 1);
        fe.Label15->setCaption("Label15");
    }
}

// T by click and R by a mouse press turn by the measured angle in their planes, with either button in
// the same direction; T puts the pivot on corner 1, R keeps it.
TEST_F(FaceTurns, TurnAndRotateTurnInTheirPlanes) {
    const struct {
        const char* name;
        Qt::MouseButton button;
        XYZ end;  // of point 2, one unit along +z from the pivot at point 1
    } cases[] = {{"T", Qt::LeftButton, {1, 0, 0}},
                 {"R", Qt::LeftButton, {0, 1, 0}},
                 {"R", Qt::RightButton, {0, 1, 0}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(static_cast<int>(c.button)));
        Part0({{0, 0, 0}, {0, 0, 1}, {4, 4, 4}}, {{1, 2, 3}});
        FaceInfoWindow& fe = window();
        fe.Label15->setCaption("90");
        setPivot("0", "0", "0");
        RedrawCounter redraws;
        if (std::string(c.name) == "T")
            click(fe.Command13);
        else
            press(fe.Command12, c.button);
        ExpectNear(point(2), c.end);
        EXPECT_EQ(redraws.take(), 1);
        EXPECT_TRUE(cornersFresh());
    }
}

// Before any measurement S with the left or right button does nothing at all; S with the middle
// button, T and R read "Label15" as 0 and turn by 0: S and T still move the pivot, and the refresh and
// the redraw run.
TEST_F(FaceTurns, BeforeAnyMeasurement) {
    Part0({{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}, {{2, 3, 1}});
    FaceInfoWindow& fe = window();
    ASSERT_EQ(fe.Label15->Caption(), "Label15");
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
        setPivot("x", "y", "z");
        RedrawCounter redraws;
        press(fe.Command2, button);
        EXPECT_EQ(pivot(), (std::array<std::string, 3>{"x", "y", "z"}));
        EXPECT_EQ(redraws.take(), 0);
    }
    const struct {
        const char* name;
        std::function<void()> run;
        std::array<std::string, 3> pivot;
    } cases[] = {{"S middle", [&] { press(fe.Command2, Qt::MiddleButton); }, {"4", "5", "6"}},
                 {"T", [&] { click(fe.Command13); }, {"4", "5", "6"}},
                 {"R", [&] { press(fe.Command12, Qt::LeftButton); }, {"1", "1", "1"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        setPivot("1", "1", "1");
        store().point(0, 1).X = 1;
        store().face(0, 1).CornerCoords[6] = 99;  // stale
        RedrawCounter redraws;
        c.run();
        EXPECT_EQ(pivot(), c.pivot);
        ExpectNear(point(1), {1, 2, 3}, 1e-12);
        EXPECT_TRUE(cornersFresh());
        EXPECT_EQ(redraws.take(), 1);
    }
}

// Corners that are unselected or outside the point range stay, and so does everything with the range
// reversed; S and T still move the pivot, and the refresh and the redraw run.
TEST_F(FaceTurns, OnlySelectedCornersOfThePointRangeTurn) {
    const struct {
        const char* name;
        std::vector<int> selection;
        int start, end;
        bool turns;
    } cases[] = {{"unselected", {1, 0, 0, 1}, 1, 4, false},
                 {"selected as 2", {1, 2, 0, 1}, 1, 4, false},
                 {"outside the range", {1, 1, 0, 1}, 3, 4, false},
                 {"start above end", {1, 1, 1, 1}, 4, 1, false},
                 {"selected in range", {1, 1, 1, 1}, 2, 2, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Part0({{10, 10, 0}, {0, 0, 0}, {5, -3, 2}, {9, 9, 9}}, {{1, 2, 3}});
        markPoints(store(), 0, c.selection, false);
        setRange(c.start, c.end);
        FaceInfoWindow& fe = window();
        for (CommandButton* b : {fe.Command15, fe.Command16}) {
            click(b);
            setPivot("", "", "");
            store().face(0, 1).CornerCoords[0] = 99;  // stale
            RedrawCounter redraws;
            if (b == fe.Command15)
                press(fe.Command2, Qt::LeftButton);
            else
                click(fe.Command13);
            EXPECT_EQ(pivot(), (std::array<std::string, 3>{"10", "10", "0"}));
            EXPECT_EQ(redraws.take(), 1);
            EXPECT_TRUE(cornersFresh());
        }
        EXPECT_EQ(point(2) == (XYZ{0, 0, 0}), !c.turns);
        EXPECT_EQ(point(3), (XYZ{5, -3, 2}));
        EXPECT_EQ(point(1), (XYZ{10, 10, 0}));
    }
}

// R with a pivot y text that is not a number moves nothing and does not redraw.
TEST_F(FaceTurns, RotateWithAPivotTextThatIsNoNumberDoesNothing) {
    Part0({{0, 0, 0}, {0, 0, 1}, {4, 4, 4}}, {{1, 2, 3}});
    FaceInfoWindow& fe = window();
    fe.Label15->setCaption("30");
    setPivot("0", "abc", "0");
    store().face(0, 1).CornerCoords[0] = 99;
    const std::vector<XYZ> before{point(1), point(2), point(3)};
    RedrawCounter redraws;
    press(fe.Command12, Qt::LeftButton);
    EXPECT_EQ((std::vector<XYZ>{point(1), point(2), point(3)}), before);
    EXPECT_EQ(redraws.take(), 0);
    EXPECT_EQ(store().face(0, 1).CornerCoords[0], 99);
    // S reads its pivot leniently (and writes it itself): it turns.
    fe.Label15->setCaption("90");
    press(fe.Command2, Qt::LeftButton);
    EXPECT_EQ(redraws.take(), 1);
}

// Even on a level face: the spin about corner 3 puts corner 2 straight along y from it; the turn and
// the rotate measure 0, so every z stays; the pivot ends on corner 3.
TEST_F(FaceTurns, EvenLinesALevelFaceUpAlongY) {
    Part0({{0, 0, 0}, {4, 6, 0}, {10, 0, 0}}, {{1, 2, 3}});
    FaceInfoWindow& fe = window();
    setPivot("x", "y", "z");
    RedrawCounter redraws;
    click(fe.Command18);
    ExpectNear(point(3), {10, 0, 0}, 1e-9);
    ExpectNear(point(2), {10, 8.4853, 0});
    for (int n = 1; n <= 3; ++n) EXPECT_EQ(point(n).z, 0);
    EXPECT_EQ(pivot()[2], "0");
    EXPECT_NEAR(Val(pivot()[0]), 10, 1e-9);
    EXPECT_NEAR(Val(pivot()[1]), 0, 1e-9);
    EXPECT_EQ(fe.Label15->Caption(), "Label15");
    EXPECT_TRUE(cornersFresh());
    EXPECT_EQ(redraws.take(), 1);
}

// Even ends at a divisor of 0: at the first measure before anything is written; at the second (x1 = x3
// after the spin) with the spin kept, the pivot on corner 3, the corner copies refreshed and the view
// redrawn.
TEST_F(FaceTurns, EvenStopsAtAZeroDivisor) {
    FaceInfoWindow& fe = window();
    Part0({{0, 0, 0}, {4, 6, 0}, {10, 6, 0}}, {{1, 2, 3}});  // y2 = y3
    setPivot("x", "y", "z");
    store().face(0, 1).CornerCoords[0] = 99;
    RedrawCounter redraws;
    click(fe.Command18);
    EXPECT_EQ(point(2), (XYZ{4, 6, 0}));
    EXPECT_EQ(pivot(), (std::array<std::string, 3>{"x", "y", "z"}));
    EXPECT_EQ(redraws.take(), 0);
    EXPECT_EQ(store().face(0, 1).CornerCoords[0], 99);

    Part0({{0, 5, 3}, {0, 10, 0}, {0, 0, 0}}, {{1, 2, 3}});  // the spin measures 0, and x1 = x3
    store().point(0, 1).Y = 5.5;                              // the corner copies go stale
    redraws.take();
    click(fe.Command18);
    EXPECT_EQ(pivot(), (std::array<std::string, 3>{"0", "0", "0"}));
    EXPECT_EQ(point(1), (XYZ{0, 5.5, 3}));
    EXPECT_TRUE(cornersFresh());
    EXPECT_EQ(redraws.take(), 1);
}

// No command of these keeps anything in the temporary part slot: a part saved there stays bit for bit.
TEST_F(FaceTurns, TheTemporaryPartStaysAsSaved) {
    Part0({{0, 0, 0}, {4, 6, 1}, {10, 1, 2}}, {{1, 2, 3}});
    layPoints(store(), TempPartSlot, {{7, 7, 7}, {8, 8, 8}, {9, 9, 9}});
    layFaces(store(), TempPartSlot, {{3, 2, 1}});
    const std::vector<uint64_t> saved = PartBits(store(), TempPartSlot, 4);
    FaceInfoWindow& fe = window();
    const std::vector<XYZ> start{point(1), point(2), point(3)};
    click(fe.Command15);
    press(fe.Command2, Qt::LeftButton);
    click(fe.Command16);
    click(fe.Command13);
    click(fe.Command17);
    press(fe.Command12, Qt::LeftButton);
    click(fe.Command18);
    EXPECT_NE((std::vector<XYZ>{point(1), point(2), point(3)}), start);
    EXPECT_EQ(PartBits(store(), TempPartSlot, 4), saved);
}

}  // namespace
