// The Unfold window driven through its named controls: its design values and limits, the face and
// range sliders selecting faces through "By face", "Single Face ", "Disjoin Faces", "Z Elev",
// "Flatten" and "Auto Flatten".
#include <gtest/gtest.h>

#include <QScrollBar>
#include <QTest>
#include <functional>
#include <set>
#include <string>

#include "edit/ui/EditGeometryWindow.h"
#include "edit/ui/PreciseEditWindow.h"
#include "faces/ui/FaceInfoWindow.h"
#include "faces/ui/UnfoldFixture.h"
#include "faces/ui/UnfoldWindow.h"
#include "model/PartCopy.h"
#include "model/PartFixture.h"
#include "model/Program.h"
#include "model/Store.h"
#include "support/UiTestSupport.h"
#include "view/ui/Redraw.h"
#include "view/ui/ViewWindowFixture.h"

using namespace vx;
using namespace vxtest;

namespace {

TEST_F(Unfold, DesignValuesAndHiddenControls) {
    UnfoldWindow& uf = window();
    EXPECT_EQ(uf.Caption(), "Unfold");
    const struct {
        TextBox* box;
        const char* text;
    } texts[] = {{uf.Text1, "1"}, {uf.Text5, "10"}, {uf.Text3, "1"},
                 {uf.Text2, "1"}, {uf.Text6, "1"},  {uf.Text4, "1"}};
    for (const auto& t : texts) EXPECT_EQ(t.box->Text(), t.text) << t.box->objectName().toStdString();
    EXPECT_EQ(uf.HScroll1->Value(), 2) << "\"Faces End\" stands at 2 while its box shows 1";
    EXPECT_EQ(uf.HScroll1->Min(), 2);
    EXPECT_EQ(uf.HScroll2->Value(), 1);
    EXPECT_EQ(uf.UnfoldFace(), 1);
    EXPECT_EQ(uf.UnfoldElevation(), 10);
    EXPECT_EQ(uf.VScroll1->Min(), -1500);
    EXPECT_EQ(uf.VScroll1->Max(), 1500);
    for (ScrollBar* bar : {static_cast<ScrollBar*>(uf.VScroll2), static_cast<ScrollBar*>(uf.HScroll1),
                           static_cast<ScrollBar*>(uf.HScroll2)}) {
        EXPECT_EQ(bar->SmallChange(), 2);
        EXPECT_EQ(bar->LargeChange(), 2);
    }
    EXPECT_FALSE(uf.SingleFaceMode());
    EXPECT_FALSE(uf.AutoFlatten());
    EXPECT_FALSE(uf.Text4->isEnabled());
    EXPECT_EQ(uf.Label2->Caption(), "0");
    EXPECT_EQ(uf.Label3->Caption(), "0");
    EXPECT_EQ(uf.Command8->Caption(), "spin");
    for (QWidget* hidden :
         std::initializer_list<QWidget*>{uf.Command8, uf.Command3, uf.Command10, uf.Label2, uf.Label3})
        EXPECT_TRUE(hidden->isHidden()) << hidden->objectName().toStdString();
    EXPECT_EQ(uf.Frame4->Caption(), "Face on/off");
    EXPECT_EQ(uf.Frame5->Caption(), "Range on/off");
}

// The load step and "update limits": the range sliders stop one below the face range's end maximum,
// "Face #" at it; "Disjoin Faces" leaves them.
TEST_F(Unfold, LimitsFollowTheFaceRangeMaximum) {
    options().HScroll5->setMax(120);
    UnfoldWindow& uf = window();
    const auto limits = [&uf] {
        return std::array<int, 3>{uf.HScroll1->Max(), uf.HScroll2->Max(), uf.VScroll2->Max()};
    };
    EXPECT_EQ(limits(), (std::array<int, 3>{119, 119, 120})) << "load step";
    options().HScroll5->setMax(40);
    EXPECT_EQ(limits(), (std::array<int, 3>{119, 119, 120})) << "until \"update limits\"";
    Click(uf.Command11);
    EXPECT_EQ(limits(), (std::array<int, 3>{39, 39, 40}));

    Faces(2);
    uf.HScroll1->setMax(77);
    Click(uf.Command12);
    EXPECT_EQ(store().header(0).maxfaces, 2);
    EXPECT_EQ(uf.HScroll1->Max(), 77);
}

// "Face #" sets the face range to the pair, or to the face alone in Single Face mode and at the
// part's last face, and leaves exactly its corner points selected.
TEST_F(Unfold, FaceSliderSelectsTheFaceOrThePair) {
    Faces(10);
    UnfoldWindow& uf = window();
    struct Case {
        const char* name;
        bool single;
        int n;
        std::pair<int, int> range;
        std::vector<int> points;
    } cases[] = {
        {"pair", false, 5, {5, 6}, {13, 14, 15, 16, 17, 18}},
        {"single face", true, 5, {5, 5}, {13, 14, 15}},
        {"pair at the last face", false, 10, {10, 10}, {28, 29, 30}},
        {"single face at the last face", true, 10, {10, 10}, {28, 29, 30}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        uf.Check2->setValue(c.single ? 1 : 0);
        uf.VScroll2->setValue(1);
        RedrawCounter redraws;
        uf.VScroll2->setValue(c.n);
        EXPECT_EQ(uf.Text1->Text(), std::to_string(c.n));
        EXPECT_EQ(FaceRange(), c.range);
        EXPECT_EQ(Selected(30), c.points);
        EXPECT_GE(redraws.take(), 1);
    }
    // A face beyond the face range's maximum: only "Face #"'s box changes.
    uf.VScroll2->setMax(12);
    uf.VScroll2->setValue(12);
    EXPECT_EQ(uf.Text1->Text(), "12");
    EXPECT_EQ(FaceRange(), (std::pair<int, int>{10, 10}));
    EXPECT_EQ(Selected(30), (std::vector<int>{28, 29, 30}));
}

// "Faces End" and "Faces Start" copy both values into the face range and select the faces' points.
TEST_F(Unfold, RangeSlidersSelectTheFacesBetween) {
    Faces(10);
    UnfoldWindow& uf = window();
    struct Case {
        const char* name;
        int start, end;
        std::pair<int, int> range;
        std::vector<int> points;
        const char *startText, *endText;
    } cases[] = {
        {"faces 3 to 4", 3, 4, {3, 4}, {7, 8, 9, 10, 11, 12}, "3", "4"},
        {"end below start selects nothing", 5, 2, {5, 2}, {}, "5", "2"},
        // The face range refuses 10: the handler ends, its box keeps its text.
        {"end beyond the face range", 1, 10, {1, 2}, {1, 2, 3, 4, 5, 6}, "1", "2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        options().HScroll5->setMax(c.end == 10 ? 9 : 10);
        uf.HScroll1->setMax(10);
        uf.HScroll2->setValue(c.start);
        uf.HScroll1->setValue(2);
        uf.HScroll1->setValue(c.end);
        EXPECT_EQ(FaceRange(), c.range);
        EXPECT_EQ(Selected(30), c.points);
        EXPECT_EQ(uf.Text3->Text(), c.startText);
        EXPECT_EQ(uf.Text2->Text(), c.endText);
    }
}

// "Single Face " sets the steps and minima only; going back to pairs raises the "Faces End" minimum
// past its value, which moves it and runs its handler.
TEST_F(Unfold, SingleFaceSetsStepsAndMinima) {
    Faces(10);
    UnfoldWindow& uf = window();
    uf.showForm();
    uf.HScroll1->setValue(4);
    const std::pair<int, int> range = FaceRange();
    const std::vector<int> selected = Selected(30);
    struct Step {
        int checked, step, endMin;
    } steps[] = {{1, 1, 1}, {0, 2, 2}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.checked);
        Click(uf.Check2);
        EXPECT_EQ(uf.Check2->Value(), s.checked);
        for (ScrollBar* bar : {static_cast<ScrollBar*>(uf.VScroll2), static_cast<ScrollBar*>(uf.HScroll1),
                               static_cast<ScrollBar*>(uf.HScroll2)}) {
            EXPECT_EQ(bar->SmallChange(), s.step);
            EXPECT_EQ(bar->LargeChange(), s.step);
        }
        EXPECT_EQ(uf.HScroll1->Min(), s.endMin);
        EXPECT_EQ(uf.HScroll2->Min(), 1);
        EXPECT_EQ(uf.HScroll1->Value(), 4);
        EXPECT_EQ(FaceRange(), range);
        EXPECT_EQ(Selected(30), selected);
    }
    Click(uf.Check2);
    uf.HScroll1->setValue(1);
    EXPECT_EQ(FaceRange(), (std::pair<int, int>{1, 1}));
    Click(uf.Check2);
    EXPECT_EQ(uf.HScroll1->Value(), 2);
    EXPECT_EQ(uf.Text2->Text(), "2");
    EXPECT_EQ(FaceRange(), (std::pair<int, int>{1, 2}));
}

// "Flatten" lays the face or pair at the pivot at the elevation of "Z Elev" (never of its box), and in
// pair mode presses the hidden "spin" once.
TEST_F(Unfold, FlattenLaysTheFacesAtThePivotAndElevation) {
    Faces(4);
    UnfoldWindow& uf = window();
    CountSpins();
    uf.VScroll1->setValue(25);
    EXPECT_EQ(uf.Text5->Text(), "25");
    QTest::keyClicks(uf.Text5, "99");
    Pivot("10", "20");
    struct Case {
        const char* name;
        bool single;
        int n;
        std::vector<int> moved;
        int spins;
    } cases[] = {
        {"single face", true, 1, {1, 2, 3}, 0},
        {"pair", false, 1, {1, 2, 3, 4, 5, 6}, 1},
        {"pair at the last face", false, 4, {10, 11, 12}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Faces(4);
        uf.Check2->setValue(c.single ? 1 : 0);
        uf.VScroll2->setValue(c.n);
        const std::vector<XYZ> before = Points(0, 12);
        spins = 0;
        RedrawCounter redraws;
        Click(uf.Command1);
        EXPECT_EQ(spins, c.spins);
        EXPECT_EQ(redraws.take(), 1);
        const std::vector<XYZ> after = Points(0, 12);
        for (int n = 1; n <= 12; ++n) {
            const bool moved = std::find(c.moved.begin(), c.moved.end(), n) != c.moved.end();
            if (moved)
                EXPECT_EQ(after[n - 1].z, 25) << n;
            else
                EXPECT_EQ(after[n - 1], before[n - 1]) << n;
        }
        const int first = c.moved.front();
        EXPECT_EQ(At(first), (XYZ{10, 20, 25}));
        EXPECT_EQ(At(first + 1), (XYZ{13, 20, 25}));
        EXPECT_EQ(store().face(0, (first + 2) / 3).CornerCoords[3], 13) << "corner copies refreshed";
        if (c.moved.size() == 6) {
            EXPECT_EQ(At(4), (XYZ{7, 20, 25}));
            EXPECT_EQ(At(5), (XYZ{10, 20, 25}));
        }
    }
}

// With "Auto Flatten" a step of "Face #" lays the face or pair flat; a value that only follows a
// maximum lowered by another window selects but moves no point.
TEST_F(Unfold, AutoFlattenLaysTheFacesAtEveryStepOfFaceNumber) {
    Faces(10);
    UnfoldWindow& uf = window();
    uf.showForm();
    CountSpins();
    Pivot("0", "0");
    Click(uf.Check1);
    ASSERT_TRUE(uf.AutoFlatten());
    struct Case {
        const char* name;
        bool single;
        int n;  // after one step from 1
        int spins;
    } cases[] = {{"single face", true, 2, 0}, {"pair", false, 3, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        uf.Check2->setValue(c.single ? 1 : 0);
        uf.Check1->setValue(0);
        uf.VScroll2->setValue(1);
        uf.Check1->setValue(1);
        spins = 0;
        uf.VScroll2->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        EXPECT_EQ(uf.UnfoldFace(), c.n);
        EXPECT_EQ(At(3 * c.n - 2), (XYZ{0, 0, 10}));
        EXPECT_EQ(At(3 * c.n - 1), (XYZ{3, 0, 10}));
        EXPECT_EQ(spins, c.spins);
    }

    // Part 1 with four faces becomes the current part: "Face #" follows the new maximum down to 4.
    uf.Check2->setValue(0);
    uf.VScroll2->setValue(9);
    Faces(4, 1, false);
    const std::vector<XYZ> part0 = Points(0, 30), part1 = Points(1, 12);
    spins = 0;
    options().HScroll4->setValue(1);
    EXPECT_EQ(uf.UnfoldFace(), 4);
    EXPECT_EQ(uf.Text1->Text(), "4");
    EXPECT_EQ(FaceRange(), (std::pair<int, int>{4, 4}));
    EXPECT_EQ(Points(0, 30), part0);
    EXPECT_EQ(Points(1, 12), part1);
    EXPECT_EQ(spins, 0);
}

// A drag of the "Face #" thumb with "Auto Flatten" is one change: the box and the selection follow the
// thumb through every value it passes, and only the pair where it is let go is laid flat and spun,
// once. A click on an arrow still lays its pair flat at once.
TEST_F(Unfold, AutoFlattenLaysFlatOnlyWhereTheDraggedThumbIsLetGo) {
    UnfoldWindow& uf = autoFlattenShown();
    ASSERT_TRUE(uf.AutoFlatten());
    const std::vector<XYZ> standing = Points(0, 180);
    auto* bar = static_cast<QScrollBar*>(uf.VScroll2);
    QPoint at = scrollBarPart(bar, QStyle::SC_ScrollBarSlider).center();

    letGoOfMouseButtons();
    QTest::mousePress(bar, Qt::LeftButton, {}, at);
    ASSERT_TRUE(bar->isSliderDown()) << "the thumb is held";
    std::set<int> passed;
    for (int i = 0; i < 12; ++i) {
        at.ry() += 2;
        QTest::mouseMove(bar, at);
        const int n = uf.UnfoldFace();
        if (n == 1) continue;  // the thumb has not left face 1 yet
        passed.insert(n);
        EXPECT_EQ(uf.Text1->Text(), std::to_string(n));
        EXPECT_EQ(FaceRange(), (std::pair<int, int>{n, n + 1})) << "the selection follows the thumb";
    }
    ASSERT_GE(passed.size(), 3u) << "the thumb passed several faces";
    EXPECT_EQ(Points(0, 180), standing) << "nothing laid flat while the thumb is held";
    EXPECT_EQ(spins, 0);

    QTest::mouseRelease(bar, Qt::LeftButton, {}, at);
    const int n = uf.UnfoldFace();
    EXPECT_EQ(spins, 1);
    EXPECT_EQ(At(3 * n - 2), (XYZ{0, 0, 10}));
    EXPECT_EQ(At(3 * n - 1), (XYZ{3, 0, 10}));
    EXPECT_EQ(At(3 * n + 2), (XYZ{0, 0, 10})) << "corner 2 of face n + 1 on the pivot";
    const std::vector<XYZ> after = Points(0, 180);
    for (int f = 1; f <= 60; ++f) {
        if (f == n || f == n + 1) continue;
        for (int k = 3 * f - 2; k <= 3 * f; ++k) ASSERT_EQ(after[k - 1], standing[k - 1]) << "face " << f;
    }

    // A click on the lower arrow is one change of its own: its pair is laid flat at once.
    const QPoint arrow = scrollBarPart(bar, QStyle::SC_ScrollBarAddLine).center();
    QTest::mouseClick(bar, Qt::LeftButton, {}, arrow);
    EXPECT_EQ(uf.UnfoldFace(), n + 2);
    EXPECT_EQ(spins, 2);
    EXPECT_EQ(At(3 * (n + 2) - 1).z, 10);
}

// A drag of "Face #" with "Auto Flatten" during which a box opens, the user letting go over the box:
// the pair where the thumb stood as the box took the mouse is laid flat, and the next change by a
// key or an arrow lays its own pair flat at once.
TEST_F(Unfold, AutoFlattenLaysFlatWhereABoxTookTheDraggedThumb) {
    UnfoldWindow& uf = autoFlattenShown();
    ASSERT_TRUE(uf.AutoFlatten());
    auto* bar = static_cast<QScrollBar*>(uf.VScroll2);
    const auto flat = [](int face) {
        for (int k = 3 * face - 2; k <= 3 * face; ++k)
            if (At(k).z != 10) return false;
        return true;
    };
    const struct {
        const char* name;
        std::function<void()> change;
    } later[] = {
        {"a key", [bar] { QTest::keyClick(bar, Qt::Key_Up); }},
        {"the lower arrow",
         [bar] {
             QTest::mouseClick(bar, Qt::LeftButton, {},
                               scrollBarPart(bar, QStyle::SC_ScrollBarAddLine).center());
         }},
    };
    for (const auto& c : later) {
        SCOPED_TRACE(c.name);
        const int spun = spins;
        ASSERT_TRUE(dragThumbLeftDown(bar, QPoint(0, 3), 8));
        const int n = uf.UnfoldFace();
        ASSERT_FALSE(flat(n));
        AnsweredMessageBoxes box;
        box.show("a box opened during the drag");
        EXPECT_FALSE(bar->isSliderDown()) << "the box took the mouse";
        EXPECT_EQ(spins, spun + 1);
        EXPECT_TRUE(flat(n) && flat(n + 1)) << "face " << n;

        c.change();
        const int m = uf.UnfoldFace();
        ASSERT_NE(m, n);
        EXPECT_EQ(spins, spun + 2);
        EXPECT_TRUE(flat(m)) << "face " << m;
    }
}

// On a part without faces "update limits" lets "Face #" reach 0; "Flatten" there, pressed or run by
// "Auto Flatten", lays nothing flat: face 0's record (corners 1, 1, 1) is no face of the part.
TEST_F(Unfold, FlattenAtFaceZeroOfAnEmptyPartMovesNothing) {
    Faces(0);
    store().header(0).minfaces = 0;
    UnfoldWindow& uf = window();
    uf.showForm();
    CountSpins();
    Pivot("5", "5");
    ASSERT_EQ(uf.VScroll2->Max(), 0);
    uf.VScroll2->setValue(0);
    ASSERT_EQ(uf.UnfoldFace(), 0);
    const std::vector<XYZ> before = Points(0, 3);
    const long redraws = RedrawCount();
    Click(uf.Command1);
    EXPECT_EQ(Points(0, 3), before);
    EXPECT_EQ(spins, 0);
    EXPECT_EQ(RedrawCount(), redraws) << "nothing laid, nothing redrawn";

    uf.VScroll2->setValue(1);
    Click(uf.Check1);  // "Auto Flatten"
    uf.VScroll2->setValue(0);
    EXPECT_EQ(Points(0, 3), before);
    EXPECT_EQ(spins, 0);
}

// "Disjoin Faces" gives every face points of its own; a result too large for a part is refused.
TEST_F(Unfold, DisjoinFacesGivesEveryFaceItsOwnPoints) {
    Faces(1);
    layPoints(store(), 0, {{0, 0, 0}, {3, 0, 0}, {3, 4, 0}, {0, 4, 0}});
    layFaces(store(), 0, {{1, 2, 3}, {3, 4, 1}});
    RefreshCorners(store(), 0);
    UnfoldWindow& uf = window();
    Click(uf.Command12);
    EXPECT_EQ(store().header(0).maxfaces, 2);
    EXPECT_EQ(store().header(0).maxpoints, 6);
    EXPECT_EQ(store().face(0, 2).corner1pt, 4);
    EXPECT_EQ(store().face(0, 2).corner3pt, 6);
    EXPECT_EQ(At(6), (XYZ{0, 0, 0}));
    EXPECT_TRUE(fake.messages.shown.empty());

    layFaces(store(), 0, std::vector<Corners>(7667, Corners{1, 2, 3}));
    RefreshCorners(store(), 0);
    const std::vector<uint64_t> before = PartBits(store(), 0, 30);
    Click(uf.Command12);
    EXPECT_EQ(store().header(0).maxfaces, 7667);
    EXPECT_EQ(PartBits(store(), 0, 30), before);
    ASSERT_EQ(fake.messages.shown.size(), 1u);
    EXPECT_EQ(fake.messages.shown[0].text, PartTooLargeMessage());
}

}  // namespace
