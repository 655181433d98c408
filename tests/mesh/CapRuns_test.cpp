// The caps of a layered part: which triangles each cap appends, and the appends that are refused
// whole because they would pass the face capacity or name a point outside the store.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <vector>

#include "mesh/FaceBuilder.h"
#include "support/CaseNames.h"

using namespace vx;

namespace {

// A row of the cap table: a run kind, a grid size and the triangles that run must give. An empty
// list marks a grid with too few layers for a side cap, which needs three.
struct CapCase {
    const char* name;
    FaceRun run;
    int sections, layers;
    std::vector<CornerTriple> faces;
};
// googletest finds this by argument-dependent lookup, so it must stay in the namespace of CapCase.
// Failures then show the row's name instead of its bytes.
void PrintTo(const CapCase& c, std::ostream* os) { *os << c.name; }

class CapCorners : public ::testing::TestWithParam<CapCase> {};

// Works on corner numbers alone, without a store. A layer holds sections + 1 points, so the top
// cap of the 4 by 4 grid starts at 3 * 5 + 1 = 16. With 3 sections and no layer it starts at -1 *
// 4 + 1 = -3: the numbers come back as computed, and refusing them is left to the append.
TEST_P(CapCorners, FollowTheLayeredGrid) {
    const CapCase& c = GetParam();
    // Vectors compare element by element, so the order of the triangles and of the corners inside
    // them counts too.
    EXPECT_EQ(FaceRunCorners(c.run, FaceRunSettings{c.sections, c.layers}), c.faces);
}

// Four sections: layer 0 is points 1..5, layer 1 6..10, layer 2 11..15, layer 3 16..20.
INSTANTIATE_TEST_SUITE_P(
    Caps, CapCorners,
    ::testing::Values(CapCase{"bottom", FaceRun::EndcapBottom, 4, 4, {{1, 2, 3}, {1, 3, 4}, {1, 4, 5}}},
                      CapCase{"top", FaceRun::EndcapTop, 4, 4, {{16, 17, 18}, {16, 18, 19}, {16, 19, 20}}},
                      CapCase{"side start", FaceRun::SideCapStart, 4, 4, {{1, 6, 11}, {1, 11, 16}}},
                      CapCase{"side end", FaceRun::SideCapEnd, 4, 4, {{5, 10, 15}, {5, 15, 20}}},
                      CapCase{"side start of two layers", FaceRun::SideCapStart, 4, 2, {}},
                      CapCase{"side end of one layer", FaceRun::SideCapEnd, 4, 1, {}},
                      CapCase{
                          "top of one layer", FaceRun::EndcapTop, 4, 1, {{1, 2, 3}, {1, 3, 4}, {1, 4, 5}}},
                      CapCase{"top of no layer", FaceRun::EndcapTop, 3, 0, {{-3, -2, -1}, {-3, -1, 0}}}),
    vxtest::PrintedName());

// Starts at 179 faces, so the three triangles of the bottom cap land on faces 180 to 182. Part 1
// is used so that a write to part 0 by mistake would show.
TEST(AppendFaceRun, WritesAfterTheCountKeepingGroupsAndCorners) {
    auto store = std::make_unique<ModelStore>();
    PartHeader& h = store->header(1);
    h.maxfaces = 179;
    // Marks the first face the append will overwrite, in two fields the append has to leave alone.
    store->face(1, 180).group = 7;
    store->face(1, 180).CornerCoords[4] = 2.5;
    ASSERT_EQ(AppendFaceRun(*store, 1, FaceRun::EndcapBottom, {4, 4}), AppendResult::Appended);
    EXPECT_EQ(h.maxfaces, 182);
    EXPECT_EQ(h.minfaces, 1);
    for (int f = 180; f <= 182; ++f) {
        const FaceRecord& r = store->face(1, f);
        EXPECT_EQ(r.corner1pt, 1);
        // Face 180 holds {1, 2, 3} and face 182 holds {1, 4, 5}, hence f - 178 and f - 177.
        EXPECT_EQ(r.corner2pt, f - 178);
        EXPECT_EQ(r.corner3pt, f - 177);
        EXPECT_EQ(r.OnFlag, 1);
    }
    EXPECT_EQ(store->face(1, 180).group, 7);
    EXPECT_EQ(store->face(1, 180).CornerCoords[4], 2.5);
    EXPECT_EQ(store->face(1, 183).OnFlag, 0);
    EXPECT_EQ(store->header(0).maxfaces, 0) << "only the part given";

    // A side cap of two layers: nothing written, the count stays, minfaces becomes 1 all the same.
    h.minfaces = 0;
    // A side cap gives two triangles fewer than there are layers, here none, and an empty run
    // still counts as appended.
    ASSERT_EQ(AppendFaceRun(*store, 1, FaceRun::SideCapStart, {4, 2}), AppendResult::Appended);
    EXPECT_EQ(h.maxfaces, 182);
    EXPECT_EQ(h.minfaces, 1);
}

// The expected result names the limit that was hit: the face capacity or the range of point
// numbers.
struct LimitCase {
    const char* name;
    int count;
    std::vector<CornerTriple> faces;
    AppendResult result;
};
void PrintTo(const LimitCase& c, std::ostream* os) { *os << c.name; }

class AppendLimits : public ::testing::TestWithParam<LimitCase> {};

TEST_P(AppendLimits, AreAllOrNothing) {
    const LimitCase& c = GetParam();
    auto store = std::make_unique<ModelStore>();
    PartHeader& h = store->header(0);
    h.maxfaces = static_cast<int16_t>(c.count);
    // No row's triangles have 99 as first corner, so a face written in this range loses its mark.
    for (int f = 7690; f <= MaxFaceNumber; ++f) store->face(0, f).corner1pt = 99;
    EXPECT_EQ(AppendFaces(*store, 0, c.faces), c.result);
    const bool appended = c.result == AppendResult::Appended;
    EXPECT_EQ(h.maxfaces, appended ? c.count + static_cast<int>(c.faces.size()) : c.count);
    if (!appended) {
        for (int f = 7690; f <= MaxFaceNumber; ++f) EXPECT_EQ(store->face(0, f).corner1pt, 99) << f;
    }
}

// The triangles {1, 2, 3}, {1, 3, 4} and {1, 4, 5}. From a count of 7697 they end exactly on face
// 7700; from 7699 only the first would fit, and even that one must not be written.
const std::vector<CornerTriple> kThree = FaceRunCorners(FaceRun::EndcapBottom, {4, 4});

INSTANTIATE_TEST_SUITE_P(
    Limits, AppendLimits,
    ::testing::Values(
        LimitCase{"up to face 7700", 7697, kThree, AppendResult::Appended},
        LimitCase{"past face 7700", 7699, kThree, AppendResult::PastFaceLimit},
        LimitCase{"a count below 0", -1, kThree, AppendResult::PastFaceLimit},
        LimitCase{"a top cap of no layers", 7690, FaceRunCorners(FaceRun::EndcapTop, {4, 0}),
                  AppendResult::CornerOutsideStore},
        LimitCase{"a corner past the last point", 7690, {{1, 2, 23001}}, AppendResult::CornerOutsideStore},
        LimitCase{"the last point", 7690, {{1, 2, 23000}}, AppendResult::Appended}),
    vxtest::PrintedName());

}  // namespace
