// The face builders as the sweep and profile windows run them: settings read from the windows,
// then the closing steps on the selectors, the corner copies and the counts text.
#include "model/ui/FaceBuilders.h"

#include <gtest/gtest.h>

#include "edit/ui/EditGeometryWindow.h"
#include "model/ui/ModelWindowFixture.h"
#include "profile/ui/MoreProfileEditWindow.h"
#include "sweep/ui/RevolveWindow.h"
#include "view/ui/ViewOptionsWindow.h"

using namespace vx;

namespace vxtest {
namespace {

struct FaceBuilderWindows : ModelWindowFixture {
    // Rows of 4 points on a grid: point i of row r at (i, r, 0).
    static void gridPoints(int part, int rows) {
        for (int r = 0; r < rows; ++r)
            for (int i = 0; i < 4; ++i) {
                PointRecord& p = store().point(part, r * 4 + i + 1);
                p.X = i;
                p.Y = r;
                p.Z = 0;
            }
        store().header(part).maxpoints = static_cast<int16_t>(rows * 4);
    }
    static void expectFaceRange(int count, int start) {
        ViewOptionsWindow& vo = form<ViewOptionsWindow>();
        EXPECT_EQ(vo.HScroll5->Max(), count);
        EXPECT_EQ(vo.HScroll5->Value(), count);
        EXPECT_EQ(vo.HScroll7->Max(), count);
        EXPECT_EQ(vo.HScroll7->Value(), start);
        EditGeometryWindow& eg = form<EditGeometryWindow>();
        EXPECT_EQ(eg.HScroll5->Max(), count);
        EXPECT_EQ(eg.HScroll4->Max(), count);
        EXPECT_EQ(eg.HScroll4->Value(), count);
    }
};

TEST_F(FaceBuilderWindows, BuildLayeredFacesReadsTheRevolveWindowAndResetsTheRanges) {
    form<ViewOptionsWindow>().HScroll4->setValue(1);
    gridPoints(1, 3);
    RevolveWindow& rp = form<RevolveWindow>();
    rp.HScroll10->setValue(3);  // RevolveSections
    rp.HScroll22->setValue(3);  // LayersLimit
    store().header(1).minfaces = 1;
    BuildLayeredFaces();

    EXPECT_EQ(store().header(1).maxfaces, 15);
    EXPECT_EQ(store().header(1).minfaces, 0);
    EXPECT_EQ(corners(1, 3), (std::array<int, 3>{2, 3, 6}));
    expectFaceRange(15, 1);
    // Corner copies refreshed from the points: face 3's second corner is point 3 at (2, 0, 0).
    EXPECT_EQ(store().face(1, 3).CornerCoords[3], 2.0);
    EXPECT_EQ(form<ViewOptionsWindow>().Label3->Caption(), "faces 15 points 12");
    EXPECT_EQ(store().header(0).maxfaces, 0) << "only the current part";
}

TEST_F(FaceBuilderWindows, OneLayerStoresNoFacesAndStillFinishesItsClosingSteps) {
    gridPoints(0, 1);
    RevolveWindow& rp = form<RevolveWindow>();
    rp.HScroll10->setValue(3);
    rp.HScroll22->setValue(1);
    BuildLayeredFaces();
    EXPECT_EQ(store().header(0).maxfaces, 0);
    EXPECT_EQ(store().header(0).minfaces, 1) << "no face in the part's range, not even face 0";
    expectFaceRange(0, 0);
    EXPECT_EQ(form<ViewOptionsWindow>().Label3->Caption(), "faces 0 points 4");
}

TEST_F(FaceBuilderWindows, BuildProfileRangeFacesReadsTheMoreEditWindow) {
    gridPoints(0, 3);
    for (int j = 0; j <= 2; ++j) store().profileHeader(j).PointCount = 3;
    lay(0, {}, {{1, 1, 1}, {1, 1, 1}});
    store().header(0).maxpoints = 12;
    MoreProfileEditWindow& me = form<MoreProfileEditWindow>();
    me.HScroll1->setValue(0);
    me.HScroll2->setValue(2);
    me.Check1->setValue(1);  // "Additive Faces"
    BuildProfileRangeFaces();
    EXPECT_EQ(store().header(0).maxfaces, 18);
    EXPECT_EQ(corners(0, 3), (std::array<int, 3>{1, 2, 5}));
    expectFaceRange(18, 1);
}

}  // namespace
}  // namespace vxtest
