// The Special Effects window's weld ("Combine points") and part-slot tools.
#include <gtest/gtest.h>

#include <QFile>

#include "edit/ui/EditGeometryWindow.h"
#include "edit/ui/PreciseEditWindow.h"
#include "effects/ui/SpecialEffectsWindow.h"
#include "faces/ui/FaceInfoWindow.h"
#include "model/PartCopy.h"
#include "model/ui/ModelWindowFixture.h"
#include "support/FileHelpers.h"
#include "view/ui/ViewOptionsWindow.h"

using namespace vx;

namespace vxtest {
namespace {

using WeldWindow = ModelWindowFixture;

// At distance 2, point 4 merges into 2 and point 5 into 3, each 1.5 away. Point 7 belongs to no
// face and is dropped, so the old point 6 becomes number 4 and face 2 changes from 4, 6, 5 to 2,
// 4, 3.
TEST_F(WeldWindow, CombineOnANeverOpenedWindowWeldsTheCurrentPartAndEveryCounterFollows) {
    // Part 1: two triangles sharing an edge through duplicate points 1.5 units off, and an unused
    // point.
    lay(1, {{0, 0, 0}, {10, 0, 0}, {0, 10, 0}, {11.5, 0, 0}, {0, 11.5, 0}, {10, 10, 0}, {50, 50, 50}},
        {{1, 2, 3}, {4, 6, 5}});
    // Set before the weld to show that a face keeps its group when its corners are renumbered.
    store().face(1, 2).group = 12;
    form<ViewOptionsWindow>().HScroll4->setValue(1);
    // Makes sure that the next form call is what creates the window, so the weld has to work from
    // the settings of a window that is never shown.
    ASSERT_FALSE(isOpen<SpecialEffectsWindow>());

    SpecialEffectsWindow& se = form<SpecialEffectsWindow>();
    se.HScroll3->setValue(2);
    se.Command10->press();

    EXPECT_FALSE(se.isShown());
    const PartHeader& h = store().header(1);
    EXPECT_EQ(h.maxpoints, 4);
    EXPECT_EQ(h.maxfaces, 2);
    EXPECT_EQ(corners(1, 2), (std::array<int, 3>{2, 4, 3}));
    EXPECT_EQ(store().face(1, 2).group, 12);
    // The copies hold x, y and z for each corner in turn, so index 3 is the x of the second
    // corner, the new point 4.
    EXPECT_EQ(store().face(1, 2).CornerCoords[3], 10.0) << "the corner copies are refreshed";
    EXPECT_EQ(store().header(0).maxpoints, 0) << "part 0 stays";

    PreciseEditWindow& pe = form<PreciseEditWindow>();
    // The other windows must not keep limits from before the weld, or their bars could still point
    // at the removed points 5 to 7.
    EXPECT_EQ(pe.HScroll25->Max(), 4);
    EXPECT_EQ(pe.HScroll25->Value(), 4);
    EXPECT_EQ(pe.HScroll20->Max(), 4);
    ViewOptionsWindow& vo = form<ViewOptionsWindow>();
    EXPECT_EQ(vo.HScroll5->Max(), 2);
    EXPECT_EQ(vo.HScroll5->Value(), 2);
    EXPECT_EQ(vo.HScroll7->Max(), 2);
    EXPECT_EQ(form<EditGeometryWindow>().HScroll4->Value(), 2);
    FaceInfoWindow& fe = form<FaceInfoWindow>();
    EXPECT_EQ(fe.VScroll1->Max(), 4);
    EXPECT_EQ(fe.VScroll1->Value(), 1);
    EXPECT_EQ(fe.Text9->Text(), "4");
    EXPECT_EQ(fe.VScroll2->Max(), 2);
    EXPECT_EQ(fe.VScroll2->Value(), 1);
    EXPECT_EQ(fe.Text10->Text(), "2");
    EXPECT_EQ(vo.Label3->Caption(), "faces 2 points 4");
    EXPECT_EQ(se.Label8->Caption(), "    ");
    EXPECT_EQ(se.ProgressBar1->Value(), 1) << "the faces were taken two at a time";

    // The renumbering files are left in the program folder for other programs.
    EXPECT_EQ(contentsOf(ProgramPath("xyzinfo.txt")),
              QByteArray("0 0 0 1 1\r\n10 0 0 2 2\r\n0 10 0 3 3\r\n10 10 0 4 6\r\n"));
    EXPECT_EQ(contentsOf(ProgramPath("faceinfo.txt")), QByteArray("1 2 3\r\n2 4 3\r\n"));
}

TEST_F(WeldWindow, TheRandomAmountAndSeedComeFromTheirBoxes) {
    // Lays the same six points for each run, because a weld renumbers the part and would spoil the
    // next count.
    auto run = [this](const char* amount, const char* seed) {
        lay(0, {{0, 0, 0}, {3, 0, 0}, {6, 0, 0}, {9, 0, 0}, {12, 0, 0}, {15, 0, 0}}, {{1, 2, 3}, {4, 5, 6}});
        SpecialEffectsWindow& se = form<SpecialEffectsWindow>();
        se.HScroll3->setValue(1);
        se.Text15->setText(amount);
        se.Text16->setText(seed);
        se.Command10->press();
        return store().header(0).maxpoints;
    };
    EXPECT_EQ(run("0", "145632"), 6) << "points 3 apart stay apart at distance 1";
    // The amount is read up to its first non-numeric text, so "5 units" counts as 5.
    EXPECT_LT(run("5 units", "145632"), 6) << "a random share of 5 reaches them";
    // The same seed must repeat the same random shares, so two runs on equal parts weld to the
    // same count.
    const int once = run("2.5", "77");
    EXPECT_EQ(run("2.5", "77"), once);
}

TEST_F(WeldWindow, SlotCopiesAndNames) {
    lay(0, {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}, {{1, 2, 3}});
    lay(1, {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}}, {{1, 2, 3}, {2, 4, 3}});
    store().header(0).PartName = "wheel";
    SpecialEffectsWindow& se = form<SpecialEffectsWindow>();
    ViewOptionsWindow& vo = form<ViewOptionsWindow>();

    se.HScroll31->setValue(1);
    EXPECT_EQ(se.Text46->Text(), "1");
    EXPECT_EQ(vo.CurrentPart(), 0) << "moving the target keeps the source current";

    // Part 0 brings 3 points and 1 face to the 4 points and 2 faces of part 1. The added corners
    // shift by the 4 points already there, so 1, 2, 3 become 5, 6, 7. The target also takes over
    // the source's name.
    se.Command6->press();  // "Add to  Part #"
    EXPECT_EQ(store().header(1).maxfaces, 3);
    EXPECT_EQ(store().header(1).maxpoints, 7);
    EXPECT_EQ(corners(1, 3), (std::array<int, 3>{5, 6, 7}));
    EXPECT_EQ(store().point(1, 7).Z, 9);
    EXPECT_EQ(store().header(1).PartName, "wheel");
    EXPECT_EQ(vo.CurrentPart(), 0);

    se.HScroll26->setValue(1);
    EXPECT_EQ(se.Text28->Text(), "1");
    EXPECT_EQ(vo.CurrentPart(), 1) << "the source becomes the current part";
    se.HScroll31->setValue(0);
    // A copy replaces where the append adds: part 0 ends with the 3 faces of part 1, not with 1 +
    // 3.
    se.Command44->press();  // "Copy to Part#": part 1 onto part 0
    EXPECT_EQ(store().header(0).maxfaces, 3);
    EXPECT_EQ(corners(0, 3), (std::array<int, 3>{5, 6, 7}));

    // Moving this slider loads the slot's name into Text7, and "Set" stores the text back, an
    // empty one included.
    se.HScroll5->setValue(1);
    EXPECT_EQ(se.Text8->Text(), "1");
    EXPECT_EQ(se.Text7->Text(), "wheel");
    se.Text7->setText("");
    se.Command12->press();  // "Set"
    EXPECT_EQ(store().header(1).PartName, "");
}

TEST_F(WeldWindow, AnAppendThatWouldNotFitIsRefusedWithAMessage) {
    lay(0, {{1, 2, 3}}, {{1, 1, 1}});
    lay(1, {{0, 0, 0}}, {{1, 1, 1}});
    // The counts alone are raised, without laying the points: together they make 24000, and the
    // command must refuse before it changes the target's header.
    store().header(0).maxpoints = 12000;
    store().header(1).maxpoints = 12000;
    SpecialEffectsWindow& se = form<SpecialEffectsWindow>();
    se.HScroll31->setValue(1);
    se.Command6->press();
    EXPECT_EQ(store().header(1).maxpoints, 12000);
    EXPECT_EQ(store().header(1).maxfaces, 1);
    ASSERT_EQ(fake.messages.shown.size(), 1u);
    EXPECT_EQ(fake.messages.shown[0].text, PartTooLargeMessage());
}

TEST_F(WeldWindow, HiddenToolsOfTheWindow) {
    lay(0, {{0, 0, 0}, {10, 0, 0}, {20, 0, 0}}, {{1, 2, 2}});
    lay(1, {{0, 0, 0}, {0, 1, 0}}, {{1, 2, 1}, {2, 2, 1}, {1, 1, 1}});
    SpecialEffectsWindow& se = form<SpecialEffectsWindow>();

    // The offsets are the counts the chosen part already has: 3 points and 1 face for part 0, 2
    // and 3 for part 1. A slot that does not exist gives 0 points and no failure.
    se.HScroll1->setValue(0);  // the offsets an append to part 0 would use
    EXPECT_EQ(se.Text2->Text(), "0");
    EXPECT_EQ(se.HScroll7->Value(), 3);
    EXPECT_EQ(se.HScroll8->Value(), 1);
    se.HScroll1->setValue(1);
    EXPECT_EQ(se.Text2->Text(), "1");
    EXPECT_EQ(se.HScroll7->Value(), 2);
    EXPECT_EQ(se.Text9->Text(), "2");
    EXPECT_EQ(se.HScroll8->Value(), 3);
    EXPECT_EQ(se.Text10->Text(), "3");
    se.HScroll1->setValue(9);  // no such part slot
    EXPECT_EQ(se.HScroll7->Value(), 0);

    // The one face of part 0 has corners 1, 2, 2, so point 3 is deselected. The copy further down
    // depends on this selection.
    se.Command14->press();  // select exactly the points of the faces
    EXPECT_EQ(store().selection(0, 1), 1);
    EXPECT_EQ(store().selection(0, 2), 1);
    EXPECT_EQ(store().selection(0, 3), 0);

    // "Copy": the selected points of part 1 pull the selected points of part 0 within Text5.
    se.HScroll6->setValue(1);
    EXPECT_EQ(se.Text1->Text(), "1");
    // Puts the source point at 9, 1, 0, about 1.4 from point 2 of part 0 at 10, 0, 0 and so within
    // the distance of 2. Point 3 is unselected and stays at 20.
    store().point(1, 2).X = 9;
    se.HScroll3->setValue(2);
    se.Command16->press();
    EXPECT_EQ(store().point(0, 2).X, 9);
    EXPECT_EQ(store().point(0, 3).X, 20);
    EXPECT_EQ(se.Label8->Caption(), "Evaluating Pts");
    EXPECT_EQ(store().face(0, 1).CornerCoords[3], 9) << "the corner copies follow";
}

}  // namespace
}  // namespace vxtest
