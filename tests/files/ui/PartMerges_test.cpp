// The merges of parts 0 and 1 into the current part through their controls: the combine of the
// ".obj parts" window, the view window's hidden collapse and Special Effects' hidden "Combine Parts".
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <functional>
#include <string>

#include "core/Numbers.h"
#include "core/ProgramFolder.h"
#include "edit/ui/PreciseEditWindow.h"
#include "effects/ui/SpecialEffectsWindow.h"
#include "files/ObjPartFile.h"
#include "files/ui/ObjPartsWindow.h"
#include "model/ui/ModelWindowFixture.h"
#include "support/CaseNames.h"
#include "support/FileHelpers.h"
#include "view/ui/ViewOptionsWindow.h"
#include "view/ui/ViewWindow.h"

using namespace vx;
using namespace vxtest;

namespace {

// Point 1 of part 0 is where placing is measured from: moving it onto the pivot (1, 2, 3) shifts a
// merged point by (-99, -198, -297).
const std::vector<XYZ> Part0Points{{100, 200, 300}, {150, 200, 300}, {100, 250, 300}};
// The extra 0.0004 shows which way a point has travelled. The merge file writes it as 10, so a
// merged part has exactly 10 there, while a part moved in the store alone keeps 10.0004.
const std::vector<XYZ> Part1Points{{0, 0, 0}, {10.0004, 0, 0}, {0, 10, 0}};

// Starts each test from the same two small parts: part 0 with one face, part 1 with two faces on
// the same three points, the second wound the other way round. The tests tell the merges apart by
// their face counts and groups.
struct MergeFixture : ModelWindowFixture {
    void SetUp() override {
        ModelWindowFixture::SetUp();
        lay(0, Part0Points, {{1, 2, 3}});
        lay(1, Part1Points, {{1, 2, 3}, {3, 2, 1}});
        // One face of part 1 is off, so a merge that takes only faces that are on ends with 2
        // faces, and one that takes them all ends with 3.
        store().face(1, 2).OnFlag = 0;
        // Three different groups, so that the group list after a merge tells which faces came over
        // and in what order.
        store().face(0, 1).group = 3;
        store().face(1, 1).group = 4;
        store().face(1, 2).group = 5;
        store().header(0).PartName = "zero";
        store().header(1).PartName = "one";
        PreciseEditWindow& pe = form<PreciseEditWindow>();
        // The pivot is read from these boxes: Text5 holds x, Text9 holds y and Text3 holds z.
        pe.Text5->setText("1");
        pe.Text9->setText("2");
        pe.Text3->setText("3");
    }
    // Works through the scroll bar instead of the store, so it has to be called again after each
    // SetUp, which makes the windows anew.
    static void setCurrentPart(int part) { form<ViewOptionsWindow>().HScroll4->setValue(part); }

    // The points of a part relative to its point 1, which must lie on the pivot.
    static std::vector<XYZ> placedPoints(int part) {
        std::vector<XYZ> v;
        const PointRecord& first = store().point(part, 1);
        // A plain EXPECT, because an ASSERT cannot be used in a function that returns a value. The
        // points are still returned after a failure here.
        EXPECT_EQ((XYZ{first.X, first.Y, first.Z}), (XYZ{1, 2, 3})) << "point 1 on the pivot";
        for (int n = 1; n <= store().header(part).maxpoints; ++n) {
            const PointRecord& r = store().point(part, n);
            // Taking the pivot off again and rounding to six decimals removes the noise of the
            // shift, so the lists can be compared exactly.
            v.push_back(XYZ{RoundHalfEven(r.X - 1, 6), RoundHalfEven(r.Y - 2, 6), RoundHalfEven(r.Z - 3, 6)});
        }
        return v;
    }
    // An erased part is not empty: it keeps one point and one face, and all three corners of that
    // face name point 1.
    static bool isErased(int part) {
        const PartHeader& h = store().header(part);
        return h.maxpoints == 1 && h.maxfaces == 1 && corners(part, 1) == std::array<int, 3>{1, 1, 1} &&
               store().point(part, 1).X == 1 && store().face(part, 1).group == 1;
    }
};

// Part 0's points then part 1's, moved so that (100, 200, 300) lies on the pivot (1, 2, 3).
const std::vector<XYZ> MergedRelative{{0, 0, 0},          {50, 0, 0},        {0, 50, 0},
                                      {-100, -200, -300}, {-90, -200, -300}, {-100, -190, -300}};

// One row of the combine test: which part is current, and whether the window's check box asks for
// the other part to be erased.
struct CombineCase {
    const char* name;
    int current;
    bool eraseAll;
};
// GoogleTest finds this function by its argument type and prints the case by name instead of as
// raw bytes.
void PrintTo(const CombineCase& c, std::ostream* os) { *os << c.name; }

class CombineAllTest : public MergeFixture, public ::testing::WithParamInterface<CombineCase> {};

}  // namespace

// The order of the result does not depend on the current part: part 0's points and faces come
// first even when part 1 receives them. Each of the six points is kept, but the face that is off
// is dropped, which leaves 1 + 1 = 2 faces.
TEST_P(CombineAllTest, MergesTheFacesThatAreOnIntoTheCurrentPart) {
    const CombineCase& c = GetParam();
    setCurrentPart(c.current);
    ObjPartsWindow& s = form<ObjPartsWindow>();
    s.Check2->setValue(c.eraseAll ? 1 : 0);
    s.Command9->press();

    // With only parts 0 and 1 in play, 1 - current is the part that is merged in.
    const int p = c.current, other = 1 - c.current;
    EXPECT_EQ(placedPoints(p), MergedRelative);
    EXPECT_EQ(store().header(p).maxfaces, 2);
    EXPECT_EQ(store().header(p).minfaces, 1);
    EXPECT_EQ(corners(p, 1), (std::array<int, 3>{1, 2, 3}));
    // Part 1's corners 1, 2, 3 are raised by the three points of part 0 that stand before them.
    EXPECT_EQ(corners(p, 2), (std::array<int, 3>{4, 5, 6}));
    EXPECT_EQ(faceOnFlagsOf(store(), p, 2), (std::vector<int>{1, 1}));
    EXPECT_EQ(faceGroupsOf(store(), p, 2), (std::vector<int>{3, 4})) << "groups follow their faces";
    // Corner 1 of face 2 is point 4, which was at x 0 and moved by 1 - 100 = -99. A copy taken
    // before the placing would still read 0.
    EXPECT_EQ(store().face(p, 2).CornerCoords[0], -99) << "corner copies follow the placed points";
    EXPECT_EQ(store().header(p).PartName, p == 0 ? "zero" : "one");
    // The part's last slot lies far beyond the six merged points, so this and the next check ask
    // for selection and on flags of 1 there too, not just on the points in use.
    EXPECT_EQ(store().selection(p, MaxPointNumber), 1);
    EXPECT_EQ(store().point(p, MaxPointNumber).OnFlag, 1);
    if (c.eraseAll)
        EXPECT_TRUE(isErased(other));
    else
        EXPECT_EQ(store().header(other).maxpoints, 3);
    // The controls of both windows must follow the new counts, 2 faces and 6 points, without a
    // further command.
    EXPECT_EQ(form<ViewOptionsWindow>().FaceRangeEnd(), 2);
    EXPECT_EQ(form<PreciseEditWindow>().HScroll25->Value(), 6);
    EXPECT_EQ(form<ViewOptionsWindow>().Label3->Caption(), "faces 2 points 6");

    const QByteArray temp = contentsOf(ProgramPath("parts1/temp.obj"));
    // The merge file holds the points before they are placed, with y and z changed over: (100,
    // 200, 300) is written as 100 300 200. Faces count on through both parts, and lines end in CR
    // LF.
    EXPECT_EQ(temp,
              "v 100 300 200\r\nv 150 300 200\r\nv 100 300 250\r\nv 0 0 0\r\nv 10 0 0\r\nv 0 0 10\r\n"
              "f 1 2 3\r\nf 4 5 6\r\n");
    EXPECT_TRUE(fake.messages.shown.empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, CombineAllTest,
                         ::testing::Values(CombineCase{"part 0 keep", 0, false},
                                           CombineCase{"part 0 erase", 0, true},
                                           CombineCase{"part 1 keep", 1, false},
                                           CombineCase{"part 1 erase", 1, true}),
                         PrintedName());

// Unlike the combine, the collapse has no erase setting: the part that is not current ends up
// erased whichever one it is.
TEST_F(MergeFixture, CollapseLeavesTheOtherPartErasedAndTheProfileEmpty) {
    for (int current : {0, 1}) {
        SCOPED_TRACE(current);
        // Each round needs fresh parts, because the merge before it changed both of them.
        SetUp();
        setCurrentPart(current);
        const int profile = form<ViewOptionsWindow>().CurrentProfile();
        // A count other than 0 is put in first, so that the 0 found afterwards must come from the
        // collapse.
        store().profileHeader(profile).PointCount = 5;
        ViewWindow& view = form<ViewWindow>();
        // The button is hidden, yet its handler still works when pressed from code.
        EXPECT_FALSE(view.Command2->isVisible());
        view.Command2->press();
        EXPECT_EQ(placedPoints(current), MergedRelative);
        EXPECT_EQ(store().header(current).maxfaces, 2);
        EXPECT_EQ(faceGroupsOf(store(), current, 2), (std::vector<int>{3, 4}));
        EXPECT_TRUE(isErased(1 - current));
        EXPECT_EQ(store().profileHeader(profile).PointCount, 0);
        EXPECT_EQ(form<PreciseEditWindow>().HScroll25->Value(), 6);
    }
}

// The window's own HScroll4 picks the part to append, independently of the current part. Choosing
// the current part itself doubles it: 3 + 3 points and 2 + 2 faces.
TEST_F(MergeFixture, CombinePartsAppendsEveryFaceOfTheChosenPartOrDoublesThePart) {
    SpecialEffectsWindow& se = form<SpecialEffectsWindow>();
    EXPECT_EQ(se.HScroll4->Max(), 1);
    EXPECT_EQ(se.Command9->parentWidget(), se.Frame3);
    setCurrentPart(1);
    se.HScroll4->setValue(1);
    // This command acts on mouse down, not on a press. The test passes 2 as the first argument
    // here and 1 further down, and both must merge.
    se.Command9->onMouseDown(2, 0, 0, 0);
    EXPECT_EQ(store().header(1).maxpoints, 6);
    ASSERT_EQ(store().header(1).maxfaces, 4);
    // The appended copy starts at point 4, so its second face, with corners 3, 2, 1, becomes 6, 5,
    // 4.
    EXPECT_EQ(corners(1, 4), (std::array<int, 3>{6, 5, 4}));
    EXPECT_EQ(faceOnFlagsOf(store(), 1, 4), (std::vector<int>{1, 1, 1, 1}))
        << "faces that were off come back on";
    EXPECT_EQ(faceGroupsOf(store(), 1, 4), (std::vector<int>{4, 5, 4, 5}));
    EXPECT_EQ(store().header(0).maxpoints, 3) << "part 0 is not involved";
    EXPECT_TRUE(QFile::exists(ProgramPath("parts1/temp2.obj")));
    EXPECT_TRUE(QFile::exists(ProgramPath("vectors2.txt")));

    SetUp();  // closes the windows: the window is made anew
    setCurrentPart(0);
    SpecialEffectsWindow& again = form<SpecialEffectsWindow>();
    again.HScroll4->setValue(1);
    again.Command9->onMouseDown(1, 0, 0, 0);
    EXPECT_EQ(placedPoints(0), MergedRelative);
    // One face of part 0 and both of part 1, including the one that was off.
    EXPECT_EQ(store().header(0).maxfaces, 3);
    EXPECT_EQ(corners(0, 3), (std::array<int, 3>{6, 5, 4}));
    EXPECT_EQ(store().header(1).maxpoints, 3);
    EXPECT_EQ(store().header(1).maxfaces, 2) << "the chosen part stays as it was";
}

// A merge that would not fit a part slot, or whose merge file cannot be written, changes nothing
// and says nothing.
TEST_F(MergeFixture, RefusedMergesChangeNothing) {
    // Each command looks up its window only when it is called, so it gets the one that belongs to
    // the latest SetUp.
    const std::vector<std::pair<const char*, std::function<void()>>> commands{
        {"combine all", [] { form<ObjPartsWindow>().Command9->press(); }},
        {"collapse", [] { form<ViewWindow>().Command2->press(); }},
        {"combine parts", [] { form<SpecialEffectsWindow>().Command9->onMouseDown(1, 0, 0, 0); }},
    };
    const std::vector<std::pair<const char*, std::function<void()>>> obstacles{
        {"over capacity",
         [] {
             // Together with part 0's three points this makes MaxPointNumber + 1, the smallest
             // total that is too many.
             layPoints(store(), 1, std::vector<XYZ>(MaxPointNumber - 2, XYZ{4, 4, 4}));
         }},
        {"merge file blocked",
         [] {
             // With a plain file named parts1 where the folder should be, no merge file can be
             // created below it.
             QDir(ProgramPath("parts1")).removeRecursively();
             writeRaw(ProgramPath("parts1"), "not a folder");
         }},
    };
    for (const auto& [obstacleName, obstacle] : obstacles)
        for (const auto& [commandName, command] : commands) {
            SCOPED_TRACE(std::string(obstacleName) + ", " + commandName);
            SetUp();
            // Chooses part 1 for the third command, which would otherwise depend on where the
            // scroll bar starts. It has to follow SetUp, which makes the window anew.
            form<SpecialEffectsWindow>().HScroll4->setValue(1);
            obstacle();
            // Read after the obstacle, because the first obstacle changes this count itself.
            const int points1 = store().header(1).maxpoints;
            command();
            EXPECT_EQ(store().header(0).maxpoints, 3);
            EXPECT_EQ(store().header(0).maxfaces, 1);
            EXPECT_EQ(store().header(1).maxpoints, points1);
            EXPECT_EQ(store().header(1).maxfaces, 2);
            EXPECT_EQ(store().point(0, 1).X, 100);
            EXPECT_EQ(corners(1, 2), (std::array<int, 3>{3, 2, 1}));
            EXPECT_TRUE(fake.messages.shown.empty());
            // Takes the blocking file away again, so that it does not stand in the way of the next
            // round.
            QFile::remove(ProgramPath("parts1"));
        }
}

TEST_F(MergeFixture, CenterOfTheObjPartsWindowPlacesTheCurrentPart) {
    setCurrentPart(1);
    // Slot 500 is far beyond the part's three points. It is cleared here to show that the command
    // sets the selection again out there as well.
    store().selection(1, 500) = 0;
    form<ObjPartsWindow>().Command6->press();
    EXPECT_EQ(store().point(1, 1).X, 1);
    // 10.0004 + 1: the fourth decimal survives, so this placing does not go through the rounding
    // of the merge file.
    EXPECT_EQ(store().point(1, 2).X, 11.0004);
    EXPECT_EQ(store().selection(1, 500), 1);
    EXPECT_EQ(store().point(0, 1).X, 100);
}
