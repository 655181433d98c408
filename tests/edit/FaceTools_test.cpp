// The face and group tools of Edit Geometry: faces switched by their selected corners or their group,
// groups given by the selection or the face range.
#include "edit/FaceTools.h"

#include <gtest/gtest.h>

#include <vector>

#include "edit/PointTransforms.h"
#include "model/PartFixture.h"

using namespace vx;

namespace vxtest {
namespace {

// Part 0: faces (1, 2, 3), (3, 4, 5), (5, 6, 1), (7, 8, 9) over nine points; groups 2, 5, 2, 5.
struct FaceToolTest : StoreTest {
    GeometryToolParams p;

    void SetUp() override {
        StoreTest::SetUp();
        std::vector<XYZ> pts(9, XYZ{0, 0, 0});
        setPoints(0, pts);
        setFaces(0, {{1, 2, 3}, {3, 4, 5}, {5, 6, 1}, {7, 8, 9}});
        const int16_t groups[] = {2, 5, 2, 5};
        for (int f = 1; f <= 4; ++f) store.face(0, f).group = groups[f - 1];
        p.FaceRangeStart = 1;
        p.FaceRangeEnd = 4;
        p.EditGroupNumber = 5;
    }
    // Points 1..9 selected by the pattern.
    void select(const std::vector<int>& pattern) { markPoints(store, 0, pattern, false); }
    std::vector<int> flags() const { return faceOnFlagsOf(store, 0, 4); }
    std::vector<int> groups() const { return faceGroupsOf(store, 0, 4); }
};

TEST_F(FaceToolTest, FacesOnAndOffBySelectedPointsTakeOnlyWholeFacesOfTheRange) {
    select({1, 1, 1, 1, 0, 0, 1, 1, 1});  // faces 1 and 4 whole; face 2 has two of its three points
    p.FaceRangeEnd = 3;
    SetFacesBySelectedPoints(store, p, RightMouse);
    EXPECT_EQ(flags(), (std::vector<int>{0, 1, 1, 1})) << "face 4 lies outside the range";
    SetFacesBySelectedPoints(store, p, 4);
    EXPECT_EQ(flags(), (std::vector<int>{0, 1, 1, 1})) << "the middle button changes nothing";
    SetFacesBySelectedPoints(store, p, LeftMouse);
    EXPECT_EQ(flags(), (std::vector<int>{1, 1, 1, 1}));
    p.FaceRangeStart = 4;
    p.FaceRangeEnd = 1;
    SetFacesBySelectedPoints(store, p, RightMouse);
    EXPECT_EQ(flags(), (std::vector<int>{1, 1, 1, 1})) << "a start above the end visits no face";
}

TEST_F(FaceToolTest, FacesOnAndOffBySubGroupTakeEveryFaceOfTheGroup) {
    p.FaceRangeEnd = 1;  // the range plays no part
    SetFacesBySubGroup(store, p, RightMouse);
    EXPECT_EQ(flags(), (std::vector<int>{1, 0, 1, 0}));
    SetFacesBySubGroup(store, p, 4);
    EXPECT_EQ(flags(), (std::vector<int>{1, 0, 1, 0}));
    p.EditGroupNumber = 2;
    SetFacesBySubGroup(store, p, RightMouse);
    EXPECT_EQ(flags(), (std::vector<int>{0, 0, 0, 0}));
    SetFacesBySubGroup(store, p, LeftMouse);
    EXPECT_EQ(flags(), (std::vector<int>{1, 0, 1, 0}));
}

TEST_F(FaceToolTest, GroupFromSelectionRegroupsWholeFacesOnOrOff) {
    select({1, 1, 1, 1, 0, 1, 0, 1, 1});
    store.face(0, 1).OnFlag = 0;
    p.FaceRangeEnd = 0;  // the range plays no part
    p.EditGroupNumber = 0;
    SetGroupFromSelection(store, p);
    EXPECT_EQ(groups(), (std::vector<int>{0, 5, 2, 5}))
        << "face 1, though off, is whole; faces 2 to 4 are not";
}

TEST_F(FaceToolTest, GroupByFaceRangeRegroupsTheRange) {
    p.FaceRangeStart = 2;
    p.FaceRangeEnd = 3;
    p.EditGroupNumber = 40;
    SetGroupByFaceRange(store, p);
    EXPECT_EQ(groups(), (std::vector<int>{2, 40, 40, 5}));
}

}  // namespace
}  // namespace vxtest
