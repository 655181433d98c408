// The point selections of Edit Geometry over small parts: the face-range selection and the trim to
// whole faces, the group selection, the distance and coordinate-range selections and the tests of the
// "Points" pick; corners that name no point of the store take no part.
#include "edit/SelectionTools.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "edit/PointTransforms.h"
#include "model/PartFixture.h"
#include "support/CaseNames.h"

using namespace vx;

namespace vxtest {
namespace {

// Shared base of the selection tests: part() builds the model and select() then sets the starting
// marks. A test narrows the ranges in p after part(), because part() resets them to the whole
// part.
struct SelectionTest : StoreTest {
    GeometryToolParams p;

    // Part 0: points 1..8 at (n, 2n, 3n), all selected and on; faces as given.
    void part(const std::vector<Corners>& fcs) {
        std::vector<XYZ> pts;
        for (int n = 1; n <= 8; ++n) pts.push_back({double(n), 2.0 * n, 3.0 * n});
        setPoints(0, pts);
        setFaces(0, fcs);
        p.FaceRangeStart = 1;
        // With no faces the end becomes 0, below the start of 1, which is an empty face range.
        p.FaceRangeEnd = static_cast<int>(fcs.size());
        p.PointRangeStart = 1;
        p.PointRangeEnd = 8;
    }
    // Sets the selection and OnFlag of points 1..8 from a pattern of 0 and 1.
    void select(const std::vector<int>& pattern) { markPoints(store, 0, pattern, true); }
    std::vector<int> selected() const { return selectionOf(store, 0, 8); }
    std::vector<int> onFlags() const { return pointOnFlagsOf(store, 0, 8); }
};

TEST_F(SelectionTest, FaceRangeSelectionIsExactlyTheCornersOfItsFaces) {
    part({{1, 2, 3}, {3, 4, 5}, {6, 7, 8}});
    // The points start on, so the zeros expected below show that the selection turned them off.
    for (int n = 1; n <= 8; ++n) store.point(0, n).OnFlag = 1;
    p.FaceRangeStart = 2;
    p.FaceRangeEnd = 2;
    SelectFaceRangePoints(store, p);
    EXPECT_EQ(selected(), (std::vector<int>{0, 0, 1, 1, 1, 0, 0, 0}));
    EXPECT_EQ(onFlags(), (std::vector<int>(8, 0))) << "the corners it selects keep OnFlag 0";
    // Point 9 lies past the part's eight points; the clearing stops at the point count, not at the
    // end of the store.
    EXPECT_EQ(store.selection(0, 9), 1) << "points beyond the count are left";

    // The old selection is cleared before the faces are walked, so an empty face range still
    // leaves nothing selected.
    p.FaceRangeStart = 3;
    p.FaceRangeEnd = 2;
    SelectFaceRangePoints(store, p);
    EXPECT_EQ(selected(), (std::vector<int>(8, 0))) << "a start above the end selects nothing";
}

TEST_F(SelectionTest, CornersOutsideTheStoreAreIgnored) {
    // 23001 is one past the last point number and -4 lies below the first. The good corners of
    // those faces still count; points 3 and 4 belong to no face.
    part({{1, 2, 23001}, {-4, 5, 6}, {7, 8, 1}});
    SelectFaceRangePoints(store, p);
    EXPECT_EQ(selected(), (std::vector<int>{1, 1, 0, 0, 1, 1, 1, 1}))
        << "the faces after a bad corner count too";

    select({1, 1, 1, 1, 1, 1, 1, 1});
    TrimSelectionToWholeFaces(store, p);
    // Faces 1 and 2 each have a bad corner, so points 1, 2, 5 and 6 go off. Face 3 then finds
    // point 1 off and loses 7 and 8. Points 3 and 4 stay because no face uses them.
    EXPECT_EQ(selected(), (std::vector<int>{0, 0, 1, 1, 0, 0, 0, 0}))
        << "a face with a bad corner is never whole, and face 3 loses point 1 to face 1";
}

// before and after are the selection values of points 1 to 8 around a single trim.
struct TrimCase {
    const char* name;
    std::vector<Corners> faces;
    std::vector<int> before, after;
};
void PrintTo(const TrimCase& c, std::ostream* os) { *os << c.name; }

class Trim : public SelectionTest, public ::testing::WithParamInterface<TrimCase> {};

TEST_P(Trim, KeepsOnlyThePointsOfWhollySelectedFacesInOnePass) {
    const TrimCase& c = GetParam();
    part(c.faces);
    select(c.before);
    TrimSelectionToWholeFaces(store, p);
    EXPECT_EQ(selected(), c.after);
}

// Faces are visited once, in order, and one that is not whole turns its corners off at once. In
// the first case face 2 lacks point 4 and takes point 3 with it, yet points 1 and 2 stay, as face
// 1 is not visited again. Point 6, in no face, is kept.
INSTANTIATE_TEST_SUITE_P(
    Faces, Trim,
    ::testing::Values(
        // Face 1 (1, 2, 3) whole, face 2 (3, 4, 5) not: the shared point goes with face 2.
        TrimCase{"shared point of a whole face and a partial one",
                 {{1, 2, 3}, {3, 4, 5}},
                 {1, 1, 1, 0, 1, 1, 0, 0},
                 {1, 1, 0, 0, 0, 1, 0, 0}},
        // Face 1 partial turns point 3 off before face 2 is visited: face 2 is no longer whole.
        TrimCase{"a point turned off counts for later faces",
                 {{1, 2, 3}, {3, 4, 5}},
                 {0, 1, 1, 1, 1, 0, 0, 0},
                 {0, 0, 0, 0, 0, 0, 0, 0}},
        TrimCase{"every face whole changes nothing",
                 {{1, 2, 3}, {3, 4, 5}},
                 {1, 1, 1, 1, 1, 0, 1, 0},
                 {1, 1, 1, 1, 1, 0, 1, 0}},
        TrimCase{"a selection value other than 1 is not selected",
                 {{1, 2, 3}},
                 {1, 2, 1, 0, 0, 0, 0, 0},
                 {0, 0, 0, 0, 0, 0, 0, 0}}),
    PrintedName());

struct GroupCase {
    const char* name;
    int button;
    std::vector<int16_t> groups;  // of faces (1, 2, 3) and (3, 4, 5)
    std::vector<int> after;
};
void PrintTo(const GroupCase& c, std::ostream* os) { *os << c.name; }

class GroupSelection : public SelectionTest, public ::testing::WithParamInterface<GroupCase> {};

// Points 1 and 2 belong to face 1 alone, 4 and 5 to face 2 alone, and 3 to both, so point 3 shows
// which face had the last word.
TEST_P(GroupSelection, TheLastFaceOfAPointDecides) {
    const GroupCase& c = GetParam();
    part({{1, 2, 3}, {3, 4, 5}});
    for (int f = 1; f <= 2; ++f) store.face(0, f).group = c.groups[f - 1];
    p.EditGroupNumber = 4;
    SelectPointsByGroup(store, p, c.button);
    EXPECT_EQ(selected(), c.after);
    // OnFlag ends at 0 for the selected points too, as it does after the face-range selection.
    EXPECT_EQ(onFlags(), std::vector<int>(8, 0));
}

// The left button turns corners on for a face of group 4 and off for any other face; the right
// button does the opposite. With groups 4 and 9 on the left, face 1 selects 1, 2 and 3, then face
// 2 clears 3, 4 and 5, leaving 1 and 2. The middle button leaves all eight points off even when
// both faces match.
INSTANTIATE_TEST_SUITE_P(
    Groups, GroupSelection,
    ::testing::Values(GroupCase{"left group face then other", LeftMouse, {4, 9}, {1, 1, 0, 0, 0, 0, 0, 0}},
                      GroupCase{"left other face then group", LeftMouse, {9, 4}, {0, 0, 1, 1, 1, 0, 0, 0}},
                      GroupCase{"left no face of the group", LeftMouse, {9, 9}, {0, 0, 0, 0, 0, 0, 0, 0}},
                      GroupCase{"right group face then other", RightMouse, {4, 9}, {0, 0, 1, 1, 1, 0, 0, 0}},
                      GroupCase{"right other face then group", RightMouse, {9, 4}, {1, 1, 0, 0, 0, 0, 0, 0}},
                      GroupCase{"middle only clears", 4, {4, 4}, {0, 0, 0, 0, 0, 0, 0, 0}}),
    PrintedName());

TEST_F(SelectionTest, DistanceSelectionIncludesTheDistanceAndRecordZero) {
    part({});
    // Record 0 is put at the origin, the pivot of the first call, to show that the walk begins
    // there and not at point 1.
    store.point(0, 0) = PointRecord{0, 0, 0, 1, 0, 0};
    select({0, 0, 0, 0, 0, 0, 0, 0});
    // Point n lies at n * sqrt(14) from the origin: 3.7417 n.
    SelectPointsByDistance(store, 0, Point3{0, 0, 0}, 2 * std::sqrt(14.0), true);
    // Points 1 and 2 lie at 3.74 and 7.48; the limit is 7.48 and includes point 2.
    EXPECT_EQ(selected(), (std::vector<int>{1, 1, 0, 0, 0, 0, 0, 0})) << "d equal to the distance counts";
    EXPECT_EQ(store.point(0, 2).OnFlag, 1);
    EXPECT_EQ(store.selection(0, 0), 1);

    // Selecting only adds: point 2 lies beyond 4 but stays selected from the call before.
    SelectPointsByDistance(store, 0, Point3{0, 0, 0}, 4, true);
    EXPECT_EQ(selected(), (std::vector<int>{1, 1, 0, 0, 0, 0, 0, 0})) << "a shorter distance removes nothing";

    // With false, points within the distance are turned off. Point 3 sits on this pivot but was
    // already off, so nothing changes.
    SelectPointsByDistance(store, 0, Point3{3, 6, 9}, 0, false);
    EXPECT_EQ(selected(), (std::vector<int>{1, 1, 0, 0, 0, 0, 0, 0}));
    SelectPointsByDistance(store, 0, Point3{2, 4, 6}, 0, false);
    EXPECT_EQ(selected(), (std::vector<int>{1, 0, 0, 0, 0, 0, 0, 0}))
        << "distance 0: the point at the pivot only";
    EXPECT_EQ(store.point(0, 2).OnFlag, 0);
}

TEST_F(SelectionTest, AxisRangeSelectsThePointRangeByOneCoordinate) {
    part({});
    // Points 1 and 8 are left outside the range and must keep their selection through all three
    // steps.
    p.PointRangeStart = 2;
    p.PointRangeEnd = 7;
    struct Step {
        int axis;
        double low, high;
        std::vector<int> after;
    };
    for (const Step& s : {Step{2, 6, 15, {1, 1, 1, 1, 1, 0, 0, 1}},     // z 6..15: points 2 to 5
                          Step{0, 3, 3, {1, 0, 1, 0, 0, 0, 0, 1}},      // x exactly 3
                          Step{1, 10, 4, {1, 0, 0, 0, 0, 0, 0, 1}}}) {  // low above high: none
        // Points of the range are turned on or off by the test, so no reset is needed between
        // steps: the second one drops points 2, 4 and 5, which the first had selected. Both bounds
        // are included.
        SelectPointsByAxisRange(store, p, s.axis, s.low, s.high);
        EXPECT_EQ(selected(), s.after) << "axis " << s.axis;
        EXPECT_EQ(onFlags(), s.after) << "axis " << s.axis;
    }
}

// The expected selection of points 1 to 8 after each pick, in one view mode.
struct PickCase {
    const char* name;
    ViewMode mode;
    std::vector<int> circle;     // centre (4, 8), radius 1
    std::vector<int> rectangle;  // h 2..3, v 6..9
};
void PrintTo(const PickCase& c, std::ostream* os) { *os << c.name; }

class AreaPick : public SelectionTest, public ::testing::WithParamInterface<PickCase> {};

TEST_P(AreaPick, TurnsOnWhatLiesInsideTheViewPlane) {
    const PickCase& c = GetParam();
    part({});
    // Point 8 starts selected and lies outside both areas, so its 1 in each result shows that a
    // pick adds to the selection.
    select({0, 0, 0, 0, 0, 0, 0, 1});
    // The top view compares (x, y), and point 4 at (4, 8) is the centre. In the front view, (x,
    // z), the nearest is point 3 at (3, 9), 1.41 away and so outside radius 1.
    PickPointsInCircle(store, p, c.mode, 4, 8, 1);
    EXPECT_EQ(selected(), c.circle);
    // Puts the marks back so the rectangle is judged without the circle's result.
    select({0, 0, 0, 0, 0, 0, 0, 1});
    // Edges count as inside: in the top view point 3 at (3, 6) lies on a corner, in the front view
    // points 2 at (2, 6) and 3 at (3, 9) do. The side view uses (z, y), where no point falls in
    // either area.
    PickPointsInRectangle(store, p, c.mode, ViewRectangle{2, 3, 6, 9});
    EXPECT_EQ(selected(), c.rectangle);
}

// Point n: x n, y 2n, z 3n.
INSTANTIATE_TEST_SUITE_P(
    Modes, AreaPick,
    ::testing::Values(
        PickCase{"top x y", ViewMode::Top, {0, 0, 0, 1, 0, 0, 0, 1}, {0, 0, 1, 0, 0, 0, 0, 1}},
        PickCase{"front x z", ViewMode::Front, {0, 0, 0, 0, 0, 0, 0, 1}, {0, 1, 1, 0, 0, 0, 0, 1}},
        PickCase{"side z y", ViewMode::Side, {0, 0, 0, 0, 0, 0, 0, 1}, {0, 0, 0, 0, 0, 0, 0, 1}},
        PickCase{"3d view", ViewMode::Pseudo3D, {0, 0, 0, 0, 0, 0, 0, 1}, {0, 0, 0, 0, 0, 0, 0, 1}},
        PickCase{"tesselated", ViewMode::Tesselated, {0, 0, 0, 0, 0, 0, 0, 1}, {0, 0, 0, 0, 0, 0, 0, 1}}),
    PrintedName());

TEST_F(SelectionTest, SpherePickTurnsOnThePointRangeWithinTheRadiusOfThePivot) {
    part({});
    select({0, 0, 0, 0, 0, 0, 0, 0});
    p.PointRangeEnd = 7;
    // The pivot is point 2. Points 1 and 3 lie exactly sqrt(14) away, on the surface, and count;
    // point 4 is twice as far and does not.
    p.Pivot = Point3{2, 4, 6};
    PickPointsInSphere(store, p, std::sqrt(14.0));
    EXPECT_EQ(selected(), (std::vector<int>{1, 1, 1, 0, 0, 0, 0, 0}));
    EXPECT_EQ(onFlags(), (std::vector<int>{1, 1, 1, 0, 0, 0, 0, 0}));
}

}  // namespace
}  // namespace vxtest
