// The triangle import's staging and commit: what it refuses without a word, what it writes into the
// part and what it leaves, and the face range it switches on.
#include "exchange/ObjTriangleImport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "model/PartFixture.h"
#include "support/CaseNames.h"

using namespace vx;
using namespace vxtest;

namespace {

// One import attempt: scale, pivot, what record 100 holds beforehand and whether staging should
// succeed. The default points have x values of both signs, so point 2 can overflow where point 1
// does not.
struct Placement {
    const char* name;
    double scale;
    Point3 pivot;
    double oldRecord;  // x of point record 100 of the slot before the import
    bool staged;
    const char* text = "v 10 0 0\nv -10 0 0\nv 0 0 -10\nf 1 2 3\n";
};

void PrintTo(const Placement& c, std::ostream* os) { *os << c.name; }

class ObjPlacementTest : public StoreTest, public ::testing::WithParamInterface<Placement> {};

}  // namespace

// A scaled coordinate, or one of the slot's records after point 1 is placed on the pivot, that is no
// longer finite refuses the import; a record that was not finite before does not.
TEST_P(ObjPlacementTest, RefusesCoordinatesThatWouldNotBeFinite) {
    const Placement& c = GetParam();
    // Record 100 lies far above the three imported points, so it shows whether the check also
    // covers old records.
    store.point(0, 100).X = c.oldRecord;
    ObjTriangleImportSettings settings;
    settings.scale = c.scale;
    settings.pivot = c.pivot;
    const auto staged =
        StageObjTriangles(store, 0, ReadObjLines(c.text, ObjTriangleReading(false)), settings, "three.obj");
    EXPECT_EQ(staged.has_value(), c.staged);
}

// The largest double is about 1.8e308. At scale 1e307 point 1 has x 1e308: pivot x -1.7e308 needs
// an offset of -2.7e308, and pivot 0 needs -1e308, which takes point 2 from -1e308 to -2e308. In
// the fifth row the offset is about 1.7e308, too much to add to the 1e308 in record 100.
INSTANTIATE_TEST_SUITE_P(
    Placements, ObjPlacementTest,
    ::testing::Values(
        Placement{"ordinary", 2, {5, 5, 5}, 1, true},
        Placement{"scale overflows", 1e308, {0, 0, 0}, 1, false},
        Placement{"offset overflows", 1e307, {-1.7e308, 0, 0}, 1, false},
        Placement{"an imported point overflows", 1e307, {0, 0, 0}, 1, false},
        Placement{"a record beyond the count overflows", 1, {1.7e308, 0, 0}, 1e308, false},
        Placement{
            "a record that was not finite", 1, {5, 0, 0}, std::numeric_limits<double>::quiet_NaN(), true}),
    PrintedName());

TEST_F(StoreTest, CommitWritesThePartsPointsFacesCountsAndNameOnly) {
    // The old part is larger than the staged one, four points and three faces against two and one,
    // so leftovers above the new counts can be checked.
    setPoints(1, {{9, 9, 9}, {9, 9, 9}, {9, 9, 9}, {9, 9, 9}});
    setFaces(1, {{4, 3, 2}, {1, 1, 1}, {2, 2, 2}});
    for (int f = 1; f <= 3; ++f) {
        store.face(1, f).group = 7;
        store.face(1, f).OnFlag = 0;
        store.face(1, f).UvCorner2 = 5;
    }
    store.point(1, 1).OnFlag = 0;
    store.point(1, 1).U = 0.5;
    store.selection(1, 2) = 0;
    store.header(1).UvCount = 3;
    store.header(1).minfaces = 0;
    // A copy, not a reference: it keeps the marker values set above while the commit changes the
    // header.
    const PartHeader before = store.header(1);

    StagedObjPart staged;
    staged.name = "/objs/two.obj";
    staged.points = {{1, 2, 3}, {4, 5, 6}};
    staged.corners = {{1, 2, 1}};
    CommitObjTriangles(store, 1, staged);

    EXPECT_EQ(points(1), (std::vector<XYZ>{{1, 2, 3}, {4, 5, 6}}));
    EXPECT_EQ(at(1, 3), (XYZ{9, 9, 9})) << "records above the count stay";
    EXPECT_EQ(store.selection(1, 2), 1);
    EXPECT_EQ(store.point(1, 1).OnFlag, 0);
    EXPECT_EQ(store.point(1, 1).U, 0.5);
    EXPECT_EQ(corners(1, 1), (Corners{1, 2, 1}));
    EXPECT_EQ(store.face(1, 1).OnFlag, 1);
    EXPECT_EQ(store.face(1, 1).group, 7);
    EXPECT_EQ(store.face(1, 1).UvCorner2, 5);
    EXPECT_EQ(corners(1, 2), (Corners{1, 1, 1}));
    EXPECT_EQ(store.face(1, 2).OnFlag, 0);
    const PartHeader& h = store.header(1);
    EXPECT_EQ(h.maxpoints, 2);
    EXPECT_EQ(h.maxfaces, 1);
    EXPECT_EQ(h.PartName, "/objs/two.obj");
    EXPECT_EQ(h.minfaces, before.minfaces) << "the window sets the minima after the cascade";
    EXPECT_EQ(h.UvCount, before.UvCount);
    EXPECT_EQ(h.PtsPerLayerMinus1, before.PtsPerLayerMinus1);
}

TEST_F(StoreTest, SwitchingOnAFaceRangeSkipsFacesWithCornersOutsideTheStore) {
    setPoints(0, {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}});
    setFaces(0, {{1, 2, 3}, {3, 2, 1}});
    // A corner of -1 lies below the store's points and 23001 above them; one such corner is enough
    // to leave the face's flag and coordinates as they were.
    store.face(0, 0).corner1pt = -1;
    store.face(0, 1).OnFlag = 0;
    store.face(0, 2).OnFlag = 0;
    store.face(0, 2).corner3pt = 23001;
    SwitchOnFaceRange(store, 0, 0, 2);
    EXPECT_EQ(store.face(0, 0).OnFlag, 1) << "face 0 keeps its flag from the part's defaults";
    EXPECT_EQ(store.face(0, 0).CornerCoords[0], 0);
    EXPECT_EQ(store.face(0, 1).OnFlag, 1);
    // CornerCoords holds x, y, z for each corner in turn, so 6 to 8 are the third corner, here
    // point 3 at (7, 8, 9).
    EXPECT_EQ(store.face(0, 1).CornerCoords[6], 7);
    EXPECT_EQ(store.face(0, 1).CornerCoords[8], 9);
    EXPECT_EQ(store.face(0, 2).OnFlag, 0);
}
