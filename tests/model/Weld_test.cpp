// The weld: snapping close points together, then joining corners and renumbering.
#include "model/Weld.h"

#include <gtest/gtest.h>

#include <QDir>
#include <algorithm>
#include <cmath>
#include <limits>
#include <ostream>
#include <vector>

#include "PartFixture.h"
#include "support/CaseNames.h"
#include "support/FileHelpers.h"
#include "support/TestFolder.h"

using namespace vx;

namespace vxtest {
namespace {

// Points along x, the first selected and the rest off unless a test says otherwise.
struct SnapTest : StoreTest {
    void line(std::initializer_list<double> xs) {
        std::vector<XYZ> pts;
        for (double x : xs) pts.push_back(XYZ{x, 0, 0});
        setPoints(0, pts);
    }
    void snap(double distance, double amount = 0, double seed = 145632,
              WeldSearch search = WeldSearch::Grid) {
        Random generator;
        SnapClosePoints(store, 0, WeldSettings{distance, amount, seed}, generator, search);
    }
    std::vector<double> xs() const {
        std::vector<double> v;
        for (const XYZ& p : points(0)) v.push_back(p.x);
        return v;
    }
};

TEST_F(SnapTest, TheSnapDistanceIsInclusive) {
    line({0, 2.0, 2.001, -2.0});
    store.selection(0, 2) = store.selection(0, 3) = store.selection(0, 4) = 0;
    snap(2);
    EXPECT_EQ(xs(), (std::vector<double>{0, 0, 2.001, 0}));
}

TEST_F(SnapTest, MovesTakeEffectAtOnce) {
    // The second source has been pulled onto the first when its turn comes, so it cannot reach 3.
    line({0, 1.5, 3.0});
    snap(2);
    EXPECT_EQ(xs(), (std::vector<double>{0, 0, 3.0}));
}

TEST_F(SnapTest, OnlySelectedPointsPullButEveryPointIsPulled) {
    line({0, 1, 10, 11, 30});
    store.selection(0, 1) = 0;  // off: it pulls nothing, but point 2 pulls it
    store.selection(0, 4) = 0;  // off: pulled by point 3
    snap(2);
    EXPECT_EQ(xs(), (std::vector<double>{1, 1, 10, 10, 30}));
}

TEST_F(SnapTest, APartWhosePointsAreAllOffStaysPut) {
    line({0, 1});
    store.selection(0, 1) = store.selection(0, 2) = 0;
    snap(2);
    EXPECT_EQ(xs(), (std::vector<double>{0, 1}));
}

TEST_F(SnapTest, TheSameSeedGivesTheSameResult) {
    // Spacing 3 with a distance of 1 and a random amount of 4: pairs snap by the luck of their draw.
    std::vector<XYZ> pts;
    for (int i = 0; i < 60; ++i) pts.push_back(XYZ{3.0 * i, 0, 0});
    setPoints(0, pts);
    snap(1, 4, 99);
    const std::vector<XYZ> first = points(0);
    setPoints(0, pts);
    snap(1, 4, 99);
    EXPECT_EQ(points(0), first);
    EXPECT_NE(first, pts) << "some pairs snapped";
    setPoints(0, pts);
    snap(1, 4, 100);
    EXPECT_NE(points(0), first) << "another seed draws otherwise";
}

// The grid search must give exactly the pairwise result, whatever the settings and the points.
struct SearchCase {
    const char* name;
    WeldSettings settings;
    int clusters;  // points come in clusters around this many centres
    double spread;
    bool oddPoints;  // NaN, infinite and signed zero coordinates among them
    double far;      // one point this far out, when not 0
};
std::ostream& operator<<(std::ostream& os, const SearchCase& c) { return os << c.name; }

class SnapSearches : public SnapTest, public ::testing::WithParamInterface<SearchCase> {};

TEST_P(SnapSearches, GridAndPairwiseAgree) {
    const SearchCase& c = GetParam();
    Random gen;
    gen.seed(7);
    std::vector<XYZ> pts;
    for (int i = 0; i < 1500; ++i) {
        const int k = static_cast<int>(gen.next() * c.clusters);
        pts.push_back(XYZ{40.0 * k + c.spread * gen.next(), -17.0 * k + c.spread * gen.next(),
                          3.0 * (k % 7) + c.spread * gen.next()});
    }
    if (c.oddPoints) {
        const double nan = std::numeric_limits<double>::quiet_NaN();
        const double inf = std::numeric_limits<double>::infinity();
        pts[10] = XYZ{nan, 0, 0};
        pts[11] = XYZ{inf, 0, 0};
        pts[12] = XYZ{-0.0, 0, 0};
        pts[13] = XYZ{0, 0, 0};
    }
    if (c.far != 0) pts[20] = XYZ{c.far, 0, 0};
    std::vector<int16_t> selected;
    for (int n = 1; n <= 1500; ++n) selected.push_back(gen.next() < 0.7 ? 1 : 0);
    auto lay = [&] {
        setPoints(0, pts);
        for (int n = 1; n <= 1500; ++n) store.selection(0, n) = selected[n - 1];
    };
    Random g1, g2;
    lay();
    SnapClosePoints(store, 0, c.settings, g1, WeldSearch::Pairwise);
    const std::vector<XYZ> pairwise = points(0);
    lay();
    SnapClosePoints(store, 0, c.settings, g2, WeldSearch::Grid);
    const std::vector<XYZ> grid = points(0);
    ASSERT_EQ(grid.size(), pairwise.size());
    int moved = 0;
    for (size_t i = 0; i < grid.size(); ++i) {
        const bool same = (std::isnan(grid[i].x) && std::isnan(pairwise[i].x)) || grid[i] == pairwise[i];
        EXPECT_TRUE(same) << "point " << i + 1 << ": grid " << grid[i] << ", pairwise " << pairwise[i];
        moved += !(grid[i] == pts[i]);
    }
    EXPECT_GT(moved, 0) << "the case snaps something";
}

INSTANTIATE_TEST_SUITE_P(
    Settings, SnapSearches,
    ::testing::Values(SearchCase{"plain distance", {2, 0, 1}, 200, 6, false, 0},
                      SearchCase{"random amount", {1, 3, 5}, 200, 6, false, 0},
                      SearchCase{"negative random amount", {4, -3, 5}, 200, 6, false, 0},
                      SearchCase{"reach wider than the clusters", {60, 0, 1}, 50, 6, false, 0},
                      SearchCase{"points off the map", {2, 0.5, 3}, 200, 6, true, 0},
                      // Cells too fine for the coordinates: the search falls back to every pair.
                      SearchCase{"one point very far out", {1, 0, 1}, 200, 6, false, 1e300}),
    PrintedName());

// Corner join and renumbering.
struct JoinTest : StoreTest {
    ConjoinOutcome join(WeldSearch search = WeldSearch::Grid) {
        return JoinAndRenumber(store, 0, RenumberFiles{}, search);
    }
};

TEST_F(JoinTest, CornersAtOnePlaceTakeTheLowestNumber) {
    setPoints(0, {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 1, 0}, {1, 0, 0}, {5, 5, 5}});
    setFaces(0, {{1, 2, 3}, {4, 5, 6}});
    PartHeader& h = store.header(0);
    h.PartName = "ring";
    h.UvCount = 5;
    h.UvFaceCount = 6;
    h.LayerCount = 7;
    h.PtsPerLayerMinus1 = 8;
    h.minpoints = 2;
    const ConjoinOutcome out = join();
    // The header beside the records stays the part's: only the counts change.
    EXPECT_EQ(h.PartName, "ring");
    EXPECT_EQ(h.UvCount, 5);
    EXPECT_EQ(h.UvFaceCount, 6);
    EXPECT_EQ(h.LayerCount, 7);
    EXPECT_EQ(h.PtsPerLayerMinus1, 8);
    EXPECT_EQ(h.minpoints, 2);
    EXPECT_EQ(h.minfaces, 1);
    EXPECT_TRUE(out.renumbered);
    EXPECT_EQ(out.points, 4);
    EXPECT_EQ(out.faces, 2);
    EXPECT_EQ(store.header(0).maxpoints, 4);
    EXPECT_EQ(points(0), (std::vector<XYZ>{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {5, 5, 5}}));
    EXPECT_EQ(faces(0, 1, 2), (std::vector<Corners>{{1, 2, 3}, {3, 2, 4}}));
}

TEST_F(JoinTest, DroppedFacesCloseUpAndTheirSuccessorsKeepGroupAndTextureCorners) {
    setPoints(0, {{0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {0, 1, 0}, {2, 2, 2}});
    // Face 1 has two distinct corners at one place and collapses; face 3 is off and turns on.
    setFaces(0, {{1, 2, 3}, {1, 2, 4}, {2, 4, 5}});
    store.face(0, 1).group = 4;
    store.face(0, 2).group = 7;
    store.face(0, 2).UvCorner1 = 11;
    store.face(0, 2).UvCorner3 = 13;
    store.face(0, 3).group = 9;
    store.face(0, 3).OnFlag = 0;
    store.face(0, 4).group = 30;  // beyond the count: stays as it was
    join();
    EXPECT_EQ(store.header(0).maxfaces, 2);
    EXPECT_EQ(faces(0, 1, 2), (std::vector<Corners>{{1, 2, 3}, {2, 3, 4}}));
    EXPECT_EQ(store.face(0, 1).group, 7);
    EXPECT_EQ(store.face(0, 1).UvCorner1, 11);
    EXPECT_EQ(store.face(0, 1).UvCorner3, 13);
    EXPECT_EQ(store.face(0, 2).group, 9);
    EXPECT_EQ(store.face(0, 2).OnFlag, 1);
    EXPECT_EQ(store.face(0, 4).group, 30);
    EXPECT_EQ(points(0), (std::vector<XYZ>{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {2, 2, 2}}));
}

TEST_F(JoinTest, WhichPointsStay) {
    // Point 1 serves only the collapsed faces (as after "Delete turned off Faces/points"); points 5
    // and 6 share one place but no face uses them; point 4 differs from point 3 in the last digit.
    const double nudged = std::nextafter(1.0, 2.0);
    setPoints(0, {{9, 9, 9}, {0, 0, 0}, {1, 0, 0}, {nudged, 0, 0}, {7, 7, 7}, {7, 7, 7}, {0, 1, 0}});
    setFaces(0, {{1, 1, 1}, {2, 3, 7}, {2, 4, 7}, {1, 1, 1}});
    store.point(0, 7).OnFlag = 0;
    store.point(0, 5).U = 0.5;
    join();
    EXPECT_EQ(points(0), (std::vector<XYZ>{{9, 9, 9}, {0, 0, 0}, {1, 0, 0}, {nudged, 0, 0}, {0, 1, 0}}));
    EXPECT_EQ(faces(0, 1, 2), (std::vector<Corners>{{2, 3, 5}, {2, 4, 5}}));
    for (int n = 1; n <= 5; ++n) EXPECT_EQ(store.selection(0, n), 1) << "kept points are selected";
    EXPECT_EQ(store.point(0, 5).OnFlag, 1) << "a point record keeps its own flag";
    EXPECT_EQ(store.point(0, 5).U, 0.5) << "and its texture coordinates";
    EXPECT_EQ(at(0, 7), XYZ({0, 1, 0})) << "records above the new count keep their contents";
}

TEST_F(JoinTest, CornersOutsideThePartsPoints) {
    setPoints(0, {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {5, 5, 5}});
    // Face 2 refers past the point count: it is broken and dropped, not renumbered to point 0.
    // Face 3 refers to point 0, which stays 0.
    setFaces(0, {{1, 2, 3}, {2, 3, 9}, {0, 4, 3}});
    join();
    EXPECT_EQ(store.header(0).maxfaces, 2);
    EXPECT_EQ(faces(0, 1, 2), (std::vector<Corners>{{1, 2, 3}, {0, 4, 3}}));
    EXPECT_EQ(store.header(0).maxpoints, 4);
}

TEST_F(JoinTest, APartWithoutFacesKeepsItsPoints) {
    setPoints(0, {{0, 0, 0}, {0, 0, 0}, {3, 3, 3}});
    store.header(0).maxfaces = 0;
    store.selection(0, 2) = 0;
    const ConjoinOutcome out = join();
    EXPECT_FALSE(out.renumbered);
    EXPECT_EQ(out.points, 3);
    EXPECT_EQ(store.header(0).maxpoints, 3);
    EXPECT_EQ(store.header(0).maxfaces, 0);
    EXPECT_EQ(store.selection(0, 2), 0);
}

TEST_F(JoinTest, TheRenumberingFilesHoldTheKeptRecords) {
    const QString folder = QString::fromStdString(makeTempDir("weld"));
    setPoints(0, {{12.5, -3, 0.25}, {9, 9, 9}, {0.1, 2, 3}, {-1e-05, 1e+20, 7}, {12.5, -3, 0.25}});
    setFaces(0, {{5, 3, 4}, {1, 3, 3}});
    const RenumberFiles files{folder + "/xyzinfo.txt", folder + "/faceinfo.txt"};
    JoinAndRenumber(store, 0, files);
    // Face 1's corner 5 joins point 1, which the collapsed face 2 uses; point 2 serves no face.
    EXPECT_EQ(contentsOf(files.points),
              QByteArray("12.5 -3 0.25 1 1\r\n0.1 2 3 2 3\r\n-1E-05 1E+20 7 3 4\r\n"));
    // Face 2 has collapsed.
    EXPECT_EQ(contentsOf(files.faces), QByteArray("1 2 3\r\n"));
    EXPECT_EQ(store.header(0).maxfaces, 1);
}

TEST_F(JoinTest, RenumberingFilesThatCannotBeWrittenLoseNothing) {
    const QString folder = QString::fromStdString(makeTempDir("weld-blocked"));
    ASSERT_TRUE(QDir(folder).mkpath("xyzinfo.txt"));  // a folder where the file should go
    setPoints(0, {{0, 0, 0}, {8, 8, 8}, {1, 0, 0}, {0, 1, 0}});
    setFaces(0, {{1, 3, 4}});
    JoinAndRenumber(store, 0, RenumberFiles{folder + "/xyzinfo.txt", folder + "/faceinfo.txt"});
    EXPECT_EQ(points(0), (std::vector<XYZ>{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}));
    EXPECT_EQ(corners(0, 1), (Corners{1, 2, 3}));
}

TEST_F(JoinTest, TheJoinMatchesTheFaceByFaceComparison) {
    // Points on a coarse lattice, so many corners share a place; some places differ only in the sign
    // of zero, one is NaN.
    Random gen;
    gen.seed(3);
    std::vector<XYZ> pts;
    for (int i = 0; i < 400; ++i)
        pts.push_back(
            XYZ{std::floor(gen.next() * 4), std::floor(gen.next() * 4), std::floor(gen.next() * 3)});
    pts[5] = XYZ{-0.0, 0, 0};
    pts[6] = XYZ{0, -0.0, 0};
    pts[7] = XYZ{std::numeric_limits<double>::quiet_NaN(), 0, 0};
    std::vector<Corners> fs;
    for (int f = 0; f < 300; ++f)
        fs.push_back(Corners{1 + static_cast<int>(gen.next() * 400), 1 + static_cast<int>(gen.next() * 400),
                             1 + static_cast<int>(gen.next() * 400)});
    fs[0] = Corners{6, 7, 8};
    fs[1] = Corners{8, 9, 7};
    auto run = [&](WeldSearch search) {
        setPoints(0, pts);
        setFaces(0, fs);
        for (int f = 1; f <= 300; ++f) store.face(0, f).group = static_cast<int16_t>(f % 40);
        JoinAndRenumber(store, 0, RenumberFiles{}, search);
        std::vector<int> state{store.header(0).maxpoints, store.header(0).maxfaces};
        for (int f = 1; f <= store.header(0).maxfaces; ++f) {
            for (int c : corners(0, f)) state.push_back(c);
            state.push_back(store.face(0, f).group);
        }
        return state;
    };
    const std::vector<int> pairwise = run(WeldSearch::Pairwise);
    EXPECT_EQ(run(WeldSearch::Grid), pairwise);
    EXPECT_LT(pairwise[0], 400) << "points were joined";
}

TEST_F(StoreTest, HiddenPointToolsOfTheWeldFrame) {
    setPoints(0, {{0, 0, 0}, {10, 0, 0}, {20, 0, 0}, {30, 0, 0}});
    setFaces(0, {{2, 3, 2}});
    SelectFacePoints(store, 0);
    EXPECT_EQ(store.selection(0, 1), 0);
    EXPECT_EQ(store.selection(0, 2), 1);
    EXPECT_EQ(store.selection(0, 3), 1);
    EXPECT_EQ(store.selection(0, 4), 0);

    // Selected points of part 1 pull the selected points of part 0 within reach.
    setPoints(1, {{11, 0, 0}, {29, 0, 0}});
    store.selection(1, 2) = 1;
    CopyPointsByDistance(store, 1, 0, 1.5);
    EXPECT_EQ(points(0), (std::vector<XYZ>{{0, 0, 0}, {11, 0, 0}, {20, 0, 0}, {30, 0, 0}}))
        << "point 4 is not selected";

    // Corner copies within reach of another face's corner copies take their place.
    FaceRecord& a = store.face(0, 1);
    FaceRecord& b = store.face(0, 2);
    store.header(0).maxfaces = 2;
    std::fill(std::begin(a.CornerCoords), std::end(a.CornerCoords), 0.0);
    std::fill(std::begin(b.CornerCoords), std::end(b.CornerCoords), 50.0);
    b.CornerCoords[3] = 0.5;
    b.CornerCoords[4] = b.CornerCoords[5] = 0;
    SnapCornerCopies(store, 0, 1);
    EXPECT_EQ(b.CornerCoords[3], 0.0);
    EXPECT_EQ(b.CornerCoords[0], 50.0);
}

}  // namespace
}  // namespace vxtest
