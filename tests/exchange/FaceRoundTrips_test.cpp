// The face rebuilds through the 3DFACE layout: disjoin, subdivide and the group extraction, with the
// exact counts they make, the groups their faces carry, the winding of subdivided faces and the
// refusals of rebuilds too large for a part slot.
#include "exchange/FaceRoundTrips.h"

#include <gtest/gtest.h>

#include <QDir>
#include <functional>
#include <string>
#include <vector>

#include "core/FileRules.h"
#include "exchange/Face3dDxf.h"
#include "model/PartFixture.h"
#include "model/Refresh.h"
#include "support/CaseNames.h"
#include "support/FileHelpers.h"
#include "support/TestFolder.h"

using namespace vx;

namespace vxtest {
namespace {

struct RoundTripTest : StoreTest {
    // Each test gets a path of its own, and no file exists there until a rebuild or the test
    // writes one.
    QString temp = QString::fromStdString(makeTempDir("roundtrip")) + "/temp.dxf";

    // Part `part`: the points and faces given, faces on, the corner copies refreshed.
    void lay(int part, const std::vector<XYZ>& pts, const std::vector<Corners>& fcs) {
        setPoints(part, pts);
        setFaces(part, fcs);
        // Face records count from 1 in these tests; the first face is record 1.
        store.header(part).minfaces = 1;
        // cornerCopy() reads these copies, so they have to match the points before a test records
        // the corners it expects.
        RefreshFaceCornersOf(store, part);
    }
    XYZ cornerCopy(int part, int f, int k) const {
        const double* c = store.face(part, f).CornerCoords;
        return XYZ{c[3 * k], c[3 * k + 1], c[3 * k + 2]};
    }
    std::vector<std::string> tempLines() const {
        const QString text = QString::fromUtf8(contentsOf(temp));
        std::vector<std::string> v;
        // Empty lines are dropped, which removes the piece after the last line break. An empty
        // value in the file would vanish too and shift the indexes the tests use.
        for (const QString& l : text.split("\r\n", Qt::SkipEmptyParts)) v.push_back(l.toStdString());
        return v;
    }
};

// Five faces over a strip of seven points; face k has the group 10 + k.
void fiveFaces(RoundTripTest& t, int part) {
    // Neighbouring faces share two points, so five faces need only seven; taken apart they need
    // fifteen.
    t.lay(part, {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}, {0, 2, 0}, {1, 2, 0.125}, {0, 3, 0}},
          {{1, 2, 3}, {2, 4, 3}, {3, 4, 5}, {4, 6, 5}, {5, 6, 7}});
    for (int f = 1; f <= 5; ++f) t.store.face(part, f).group = static_cast<int16_t>(10 + f);
}

TEST_F(RoundTripTest, DisjoinOfFiveFacesWithOneOffKeepsTheOthersInOrderWithTheirGroups) {
    fiveFaces(*this, 0);
    store.face(0, 3).OnFlag = 0;
    // Taken before the rebuild, because source and target are the same slot and the old corners
    // are overwritten.
    std::vector<std::vector<XYZ>> expected;
    for (int f : {1, 2, 4, 5})
        expected.push_back({cornerCopy(0, f, 0), cornerCopy(0, f, 1), cornerCopy(0, f, 2)});
    // Face 3 is the one switched off, and its record is later refilled from old face 4. The mark
    // shows that the texture corner belongs to the record and does not travel with the face.
    store.face(0, 3).UvCorner1 = 42;
    // Point 13 is the first one after the twelve that will be made. Its place and its selection
    // must both come through unchanged.
    store.point(0, 13) = PointRecord{8, 9, 10, 0, 0, 0};
    store.selection(0, 13) = 0;

    const RoundTripOutcome made = DisjoinPartFaces(store, 0, 0, temp);
    EXPECT_TRUE(made.done);
    EXPECT_EQ(made.faces, 4);
    EXPECT_EQ(made.points, 12);
    EXPECT_EQ(store.header(0).maxfaces, 4);
    EXPECT_EQ(store.header(0).maxpoints, 12) << "exactly the points made";
    EXPECT_EQ(faces(0, 1, 4), (std::vector<Corners>{{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {10, 11, 12}}));
    // Group 13 is gone with the off face, so new face 3 carries 14, the group of old face 4.
    const int16_t groups[] = {11, 12, 14, 15};
    for (int f = 1; f <= 4; ++f) {
        SCOPED_TRACE(f);
        EXPECT_EQ(store.face(0, f).group, groups[f - 1]) << "the group of the face it came from";
        EXPECT_EQ(store.face(0, f).OnFlag, 1);
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(cornerCopy(0, f, k), expected[f - 1][k]);
            // New face f owns the points 3f - 2 to 3f: face 2 has 4, 5 and 6.
            EXPECT_EQ(at(0, 3 * f - 2 + k), expected[f - 1][k]);
        }
    }
    for (int n = 1; n <= 12; ++n) EXPECT_EQ(store.selection(0, n), 1) << n;
    EXPECT_EQ(store.selection(0, 13), 0) << "no stale point is selected";
    EXPECT_EQ(at(0, 13), (XYZ{8, 9, 10}));
    EXPECT_EQ(store.face(0, 3).UvCorner1, 42) << "texture corners stay with the slot";

    // The file: the header, four entities on the layer "3dface" in colour 2, the trailer.
    const std::vector<std::string> file = tempLines();
    // Header and trailer make 8 lines and each entity 30. The first entity's name is at index 5,
    // its layer at 7 and its colour at 9; each later entity is 30 further on.
    ASSERT_EQ(file.size(), 8u + 4 * 30);
    EXPECT_EQ(file[5], "3DFACE");
    EXPECT_EQ(file[7], "3dface");
    EXPECT_EQ(file[9], "2");
    EXPECT_EQ(file.back(), "EOF");

    // Read back from the file itself, the same faces come out.
    QByteArray bytes;
    ASSERT_TRUE(ReadWholeFile(temp, bytes).ok);
    ItemReader in(bytes);
    EXPECT_EQ(ReadFace3dDxfFaces(in, store, 1, 1.0), 4);
    // Slot 1 now comes from the file and slot 0 from the rebuild, so equal points mean that both
    // hold the same coordinates.
    for (int n = 1; n <= 12; ++n) EXPECT_EQ(at(1, n), at(0, n)) << n;
}

TEST_F(RoundTripTest, DisjoinTwiceGivesTheSameFacesAndCounts) {
    fiveFaces(*this, 0);
    store.face(0, 2).OnFlag = 0;
    DisjoinPartFaces(store, 0, 0, temp);
    const std::vector<XYZ> once = points(0);
    // The faces already have points of their own, so a second pass has nothing left to separate
    // and must not add any.
    const RoundTripOutcome twice = DisjoinPartFaces(store, 0, 0, temp);
    EXPECT_EQ(twice.faces, 4);
    EXPECT_EQ(points(0), once);
}

TEST_F(RoundTripTest, APartWithoutOnFacesEndsWithNoFaceAndNoPoint) {
    fiveFaces(*this, 1);
    // With no face on, the rebuild still counts as done: it empties the part instead of refusing.
    for (int f = 1; f <= 5; ++f) store.face(1, f).OnFlag = 0;
    const RoundTripOutcome made = DisjoinPartFaces(store, 1, 1, temp);
    EXPECT_TRUE(made.done);
    EXPECT_EQ(store.header(1).maxfaces, 0);
    EXPECT_EQ(store.header(1).maxpoints, 0);
    EXPECT_EQ(at(1, 1), (XYZ{0, 0, 0})) << "point 1 keeps its place";
    EXPECT_EQ(tempLines(),
              (std::vector<std::string>{"0", "SECTION", "2", "ENTITIES", "0", "ENDSEC", "0", "EOF"}));
}

TEST_F(RoundTripTest, DisjoinIntoAnotherPartLeavesTheSourceAlone) {
    fiveFaces(*this, 0);
    const std::vector<XYZ> before = points(0);
    // Source part first, then target; five on faces give 5 * 3 = 15 points in part 1.
    EXPECT_TRUE(DisjoinPartFaces(store, 0, 1, temp).done);
    EXPECT_EQ(store.header(1).maxfaces, 5);
    EXPECT_EQ(store.header(1).maxpoints, 15);
    EXPECT_EQ(points(0), before);
    EXPECT_EQ(store.header(0).maxfaces, 5);
}

// The normal of a triangle (a, b, c).
XYZ normal(const XYZ& a, const XYZ& b, const XYZ& c) {
    // The cross product of the edges from a to b and from a to c. Swapping two corners flips its
    // direction, which is how the tests notice a reversed winding; its length is not normalised.
    const XYZ u{b.x - a.x, b.y - a.y, b.z - a.z}, v{c.x - a.x, c.y - a.y, c.z - a.z};
    return XYZ{u.y * v.z - u.z * v.y, u.z * v.x - u.x * v.z, u.x * v.y - u.y * v.x};
}
double dot(const XYZ& a, const XYZ& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

TEST_F(RoundTripTest, SubdivideMakesThreeFacesAroundTheCentroidWoundLikeTheirFace) {
    lay(1, {{0, 0, 0}, {3, 0, 0}, {0, 3, 0}}, {{1, 2, 3}});
    store.face(1, 1).group = 6;
    // The pivot equals point 1, so the placement that follows the subdivision moves nothing and
    // the points can be compared directly.
    const RoundTripOutcome made = SubdividePartFaces(store, 1, Point3{0, 0, 0}, temp);
    EXPECT_TRUE(made.done);
    EXPECT_EQ(store.header(1).maxfaces, 3);
    EXPECT_EQ(store.header(1).maxpoints, 9);
    EXPECT_EQ(faces(1, 1, 3), (std::vector<Corners>{{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}));
    // The centroid of the face is (1, 1, 0), free of fractions by the choice of corners. Each new
    // face takes one edge in the parent's direction and ends at the centroid: 1-2, 2-3, then 3-1.
    EXPECT_EQ(points(1), (std::vector<XYZ>{{0, 0, 0},
                                           {3, 0, 0},
                                           {1, 1, 0},
                                           {3, 0, 0},
                                           {0, 3, 0},
                                           {1, 1, 0},
                                           {0, 3, 0},
                                           {0, 0, 0},
                                           {1, 1, 0}}));
    for (int f = 1; f <= 3; ++f) {
        EXPECT_EQ(store.face(1, f).group, 6) << f;
        EXPECT_GT(normal(at(1, 3 * f - 2), at(1, 3 * f - 1), at(1, 3 * f)).z, 0)
            << "face " << f << " turns as (0,0,0)-(3,0,0)-(0,3,0)";
    }
    const std::vector<std::string> file = tempLines();
    ASSERT_EQ(file.size(), 8u + 3 * 30);
    // Only the first of the three entities is on the part's layer with colour 1; the layers at 37
    // and 67 are "3dface".
    EXPECT_EQ(file[7], "modelobj1");
    EXPECT_EQ(file[9], "1");
    EXPECT_EQ(file[37], "3dface");
    EXPECT_EQ(file[67], "3dface");
}

TEST_F(RoundTripTest, SubdivideKeepsTheWindingOfEveryFace) {
    // The second face is the first one reversed, so a rebuild that forced one direction on its
    // faces would fail on one of them.
    lay(0, {{0, 0, 0}, {10, 0, 2}, {3, 7, -1}, {-4, 5, 9}, {6, -8, 4}},
        {{1, 2, 3}, {3, 2, 1}, {4, 5, 2}, {1, 4, 3}});
    // The parents' normals must be taken now, as the subdivision overwrites the corner copies in
    // the same slot.
    std::vector<XYZ> parents;
    for (int f = 1; f <= 4; ++f)
        parents.push_back(normal(cornerCopy(0, f, 0), cornerCopy(0, f, 1), cornerCopy(0, f, 2)));
    const XYZ first = cornerCopy(0, 1, 0);
    // Using the first corner as pivot leaves the part in place, so only rounding to hundredths
    // separates the new normals from the parents'.
    SubdividePartFaces(store, 0, Point3{first.x, first.y, first.z}, temp);
    for (int f = 1; f <= 12; ++f) {
        const XYZ n = normal(at(0, 3 * f - 2), at(0, 3 * f - 1), at(0, 3 * f));
        // Faces 1 to 3 come from parent 0 and 10 to 12 from parent 3. These faces lie in different
        // planes, so the sign of the dot product is compared and not a single axis.
        EXPECT_GT(dot(n, parents[(f - 1) / 3]), 0) << "face " << f;
    }
}

TEST_F(RoundTripTest, SubdividePlacesPointOneOnThePivotAndRoundsEveryCoordinate) {
    lay(0, {{0, 0, 0}, {1, 0, 0}, {0, 1.23456, 0}}, {{1, 2, 3}});
    store.point(0, 100) = PointRecord{0.004, -2.345, 7, 0, 0, 0};
    const RoundTripOutcome made = SubdividePartFaces(store, 0, Point3{10, 20, 30}, temp);
    EXPECT_TRUE(made.done);
    // Point 1 goes from the origin to the pivot, which sets the move of (10, 20, 30) for all the
    // records.
    EXPECT_EQ(at(0, 1), (XYZ{10, 20, 30}));
    // The centroid (1/3, 1.23456/3, 0) comes back from its text, then moves and rounds to hundredths.
    EXPECT_EQ(at(0, 3), (XYZ{10.33, 20.41, 30}));
    // Point 5 is the parent's third corner: 1.23456 + 20 = 21.23456, rounded to 21.23.
    EXPECT_EQ(at(0, 5), (XYZ{10, 21.23, 30}));
    // The y is -2.345 + 20, nominally 17.655, and is expected as 17.66; the x of 10.004 rounds to
    // 10.
    EXPECT_EQ(at(0, 100), (XYZ{10, 17.66, 37})) << "every record moves, beyond the count too";
}

TEST_F(RoundTripTest, GroupExtractionTakesTheOnFacesOfBothPartsInOrder) {
    lay(0, {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}}, {{1, 2, 3}, {2, 4, 3}, {1, 4, 2}, {3, 4, 1}});
    lay(1, {{5, 5, 5}, {6, 5, 5}, {5, 6, 5}}, {{1, 2, 3}, {3, 2, 1}});
    // Face 2 has another group and face 3 is switched off below, which leaves faces 1 and 4 of
    // part 0 and face 2 of part 1.
    const int16_t groups0[] = {7, 3, 7, 7};
    for (int f = 1; f <= 4; ++f) store.face(0, f).group = groups0[f - 1];
    store.face(0, 3).OnFlag = 0;
    store.face(1, 1).group = 2;
    store.face(1, 2).group = 7;
    // The first corners are enough to identify the faces and their order; they are copied before
    // part 0, which is also the target, is overwritten.
    const std::vector<XYZ> wanted = {cornerCopy(0, 1, 0), cornerCopy(0, 4, 0), cornerCopy(1, 2, 0)};
    const std::vector<XYZ> partOne = points(1);

    // The arguments after the store are the target part, the group and the colour.
    const RoundTripOutcome made = ExtractGroupFaces(store, 0, 7, 1, temp);
    EXPECT_TRUE(made.done);
    EXPECT_EQ(store.header(0).maxfaces, 3);
    EXPECT_EQ(store.header(0).maxpoints, 9);
    EXPECT_EQ(store.header(0).PartName, "group7");
    for (int f = 1; f <= 3; ++f) {
        EXPECT_EQ(at(0, 3 * f - 2), wanted[f - 1]) << f;
        EXPECT_EQ(store.face(0, f).group, 7) << f;
    }
    EXPECT_EQ(points(1), partOne);
    EXPECT_EQ(store.header(1).maxfaces, 2);
    const std::vector<std::string> file = tempLines();
    ASSERT_EQ(file.size(), 8u + 3 * 30);
    // The layer names the part a face came from, not the part it goes to.
    EXPECT_EQ(file[7], "modelobj0");
    EXPECT_EQ(file[37], "modelobj0");
    EXPECT_EQ(file[67], "modelobj1");
    EXPECT_EQ(file[69], "1") << "the colour given";
}

TEST_F(RoundTripTest, GroupExtractionOfAnEmptyGroupLeavesANamedPartWithoutFaces) {
    fiveFaces(*this, 1);
    // No face has group 40, as part 1 holds 11 to 15. The target still loses its five faces and
    // takes the group's name.
    const RoundTripOutcome made = ExtractGroupFaces(store, 1, 40, 0, temp);
    EXPECT_TRUE(made.done);
    EXPECT_EQ(made.faces, 0);
    EXPECT_EQ(made.points, 0);
    EXPECT_EQ(store.header(1).PartName, "group40");
    EXPECT_EQ(tempLines().size(), 8u);
}

TEST_F(RoundTripTest, ATempFileThatCannotBeWrittenLosesNothing) {
    fiveFaces(*this, 0);
    // The folder does not exist, so nothing can be written, yet all five faces arrive: the result
    // does not depend on reading the file back.
    const RoundTripOutcome made = DisjoinPartFaces(store, 0, 0, temp + "/no/such/folder/temp.dxf");
    EXPECT_TRUE(made.done);
    EXPECT_EQ(made.faces, 5);
}

// Capacity: `faces` on faces, all of group 1, laid in part 0 over three points.
struct SizeCase {
    const char* name;
    int faces;
    // Gives the three rebuilds one signature, although they take different arguments.
    std::function<RoundTripOutcome(ModelStore&, const QString&)> rebuild;
    bool fits;
    // Looked at only when `fits` is true, so the refused cases leave it at 0.
    int madeFaces;
};
void PrintTo(const SizeCase& c, std::ostream* os) { *os << c.name; }

class RoundTripSize : public RoundTripTest, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(RoundTripSize, IsRefusedUnchangedBeyondASlotsCapacity) {
    const SizeCase& c = GetParam();
    // The same triangle is repeated over three points. The part itself is small in points, and
    // only the rebuilt result, with three points per face, can exceed the capacity.
    lay(0, {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, std::vector<Corners>(c.faces, Corners{1, 2, 3}));
    for (int f = 1; f <= c.faces; ++f) store.face(0, f).group = 1;
    store.header(0).PartName = "kept";
    // Old content in the temp file shows whether a refused rebuild had already written; the
    // refusal has to come before the file is touched.
    writeRaw(temp, "old");
    const RoundTripOutcome made = c.rebuild(store, temp);
    EXPECT_EQ(made.done, c.fits);
    if (c.fits) {
        EXPECT_EQ(store.header(0).maxfaces, c.madeFaces);
        EXPECT_EQ(store.header(0).maxpoints, 3 * c.madeFaces);
        EXPECT_EQ(corners(0, c.madeFaces),
                  (Corners{3 * c.madeFaces - 2, 3 * c.madeFaces - 1, 3 * c.madeFaces}));
    } else {
        EXPECT_EQ(store.header(0).maxfaces, c.faces);
        EXPECT_EQ(store.header(0).maxpoints, 3);
        EXPECT_EQ(store.header(0).PartName, "kept");
        // In a rebuilt part face 2 would have the points 4 to 6, so 1, 2, 3 shows that the old
        // face is still there.
        EXPECT_EQ(corners(0, 2), (Corners{1, 2, 3}));
        EXPECT_EQ(at(0, 1), (XYZ{0, 0, 0}));
        EXPECT_EQ(contentsOf(temp), "old");
    }
}

RoundTripOutcome disjoin(ModelStore& s, const QString& t) { return DisjoinPartFaces(s, 0, 0, t); }
// The default pivot is the origin, where point 1 already lies.
RoundTripOutcome subdivide(ModelStore& s, const QString& t) { return SubdividePartFaces(s, 0, Point3{}, t); }
// Takes group 1, which the test gives to every face, so the extraction handles as many faces as
// the disjoin.
RoundTripOutcome extract(ModelStore& s, const QString& t) { return ExtractGroupFaces(s, 0, 1, 0, t); }

// The limit is the 23000 points of a slot. Disjoin and extract need 3 points per face: 7666 give
// 22998, 7667 would need 23001. Subdivide makes 3 faces of each, so 9 points: 2555 give 22995,
// 2556 would need 23004.
INSTANTIATE_TEST_SUITE_P(Limits, RoundTripSize,
                         ::testing::Values(SizeCase{"disjoin 7666 faces", 7666, disjoin, true, 7666},
                                           SizeCase{"disjoin 7667 faces", 7667, disjoin, false, 0},
                                           SizeCase{"subdivide 2555 faces", 2555, subdivide, true, 7665},
                                           SizeCase{"subdivide 2556 faces", 2556, subdivide, false, 0},
                                           SizeCase{"extract 7666 faces", 7666, extract, true, 7666},
                                           SizeCase{"extract 7667 faces", 7667, extract, false, 0}),
                         PrintedName());

}  // namespace
}  // namespace vxtest
