// The caps of a layered part: which triangles each cap appends, and the appends that are refused
// whole because they would pass the face capacity or name a point outside the store.
#include "mesh/Caps.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "support/CaseNames.h"

using namespace vx;

namespace {

using Triples = std::vector<std::vector<long long>>;

// Turns the corner structs into plain nested vectors, which googletest can compare and print, in
// the same order. The braces forbid narrowing, so the corner fields must fit long long without a
// cast.
Triples triples(const std::vector<FaceCorners>& faces) {
    Triples out;
    for (const FaceCorners& f : faces) out.push_back({f.a, f.b, f.c});
    return out;
}

// A row of the cap table: a cap kind, a grid size and the expected triangles, empty where there
// are too few rings for a side cap.
struct CapCase {
    const char* name;
    CapKind kind;
    int sections, layers;
    Triples faces;
};
void PrintTo(const CapCase& c, std::ostream* os) { *os << c.name; }

// Needs no store, because CapFaces only computes corner numbers.
class CapFacesOf : public ::testing::TestWithParam<CapCase> {};

TEST_P(CapFacesOf, AFourSectionGrid) {
    const CapCase& c = GetParam();
    // The order of the faces counts. A side cap joins one point per ring, five numbers apart, to
    // the first of them: 1, 6, 11, 16 give {1, 6, 11} and {1, 11, 16}.
    EXPECT_EQ(triples(CapFaces(c.kind, c.sections, c.layers)), c.faces);
}

// Rings of five points: ring 0 is points 1..5, ring 1 6..10, ring 2 11..15, ring 3 16..20.
INSTANTIATE_TEST_SUITE_P(
    Caps, CapFacesOf,
    ::testing::Values(CapCase{"bottom", CapKind::EndcapBottom, 4, 4, {{1, 2, 3}, {1, 3, 4}, {1, 4, 5}}},
                      CapCase{"top", CapKind::EndcapTop, 4, 4, {{16, 17, 18}, {16, 18, 19}, {16, 19, 20}}},
                      CapCase{"side start", CapKind::SideCapStart, 4, 4, {{1, 6, 11}, {1, 11, 16}}},
                      CapCase{"side end", CapKind::SideCapEnd, 4, 4, {{5, 10, 15}, {5, 15, 20}}},
                      CapCase{"side start of two rings", CapKind::SideCapStart, 4, 2, {}},
                      CapCase{"side end of one ring", CapKind::SideCapEnd, 4, 1, {}},
                      CapCase{"top of one ring", CapKind::EndcapTop, 4, 1, {{1, 2, 3}, {1, 3, 4}, {1, 4, 5}}},
                      CapCase{"top of no ring", CapKind::EndcapTop, 3, 0, {{-3, -2, -1}, {-3, -1, 0}}}),
    vxtest::PrintedName());

// googletest builds a new fixture for every test, so each one starts with its own fresh store.
class Append : public ::testing::Test {
protected:
    ModelStore& store() { return *store_; }
    std::unique_ptr<ModelStore> store_ = std::make_unique<ModelStore>();
};

// Computing the faces and storing them are two separate calls here: CapFaces makes the list and
// AppendFaces writes it behind the part's current count.
TEST_F(Append, WritesAfterTheCountKeepingGroupsAndCorners) {
    PartHeader& h = store().header(1);
    h.maxfaces = 179;
    // Cleared first, so that the 1 expected after the append must come from the append itself.
    h.minfaces = 0;
    store().face(1, 180).group = 7;
    // Set on the first face to be written; these values must survive while the corners and OnFlag
    // around them change.
    store().face(1, 180).CornerCoords[4] = 2.5;
    ASSERT_TRUE(AppendFaces(store(), 1, CapFaces(CapKind::EndcapBottom, 4, 4)));
    EXPECT_EQ(h.maxfaces, 182);
    EXPECT_EQ(h.minfaces, 1);
    // The three faces share corner 1, and their other corners move up by one: {1, 2, 3}, {1, 3,
    // 4}, {1, 4, 5}.
    for (int f = 180; f <= 182; ++f) {
        const FaceRecord& r = store().face(1, f);
        EXPECT_EQ(r.corner1pt, 1);
        EXPECT_EQ(r.corner2pt, f - 178);
        EXPECT_EQ(r.corner3pt, f - 177);
        EXPECT_EQ(r.OnFlag, 1);
    }
    EXPECT_EQ(store().face(1, 180).group, 7);
    EXPECT_EQ(store().face(1, 180).CornerCoords[4], 2.5);
    EXPECT_EQ(store().face(1, 183).OnFlag, 0);
    EXPECT_EQ(store().header(0).maxfaces, 0) << "only the part given";

    // No faces: nothing written, the count stays, minfaces becomes 1 all the same.
    h.minfaces = 0;
    // An empty list returns true, so false means refused, not that there was nothing to do.
    ASSERT_TRUE(AppendFaces(store(), 1, {}));
    EXPECT_EQ(h.maxfaces, 182);
    EXPECT_EQ(h.minfaces, 1);
}

// The table holds accepted rows as well as refused ones, so both sides of a limit are checked by
// the same test.
struct RefusalCase {
    const char* name;
    int count;
    std::vector<FaceCorners> faces;
    bool appended;
};
void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

class AppendLimits : public ::testing::TestWithParam<RefusalCase> {};

// A refused list must leave the count, minfaces and the marked faces as they were, even when its
// first faces would still have fitted.
TEST_P(AppendLimits, AreAllOrNothing) {
    const RefusalCase& c = GetParam();
    auto store = std::make_unique<ModelStore>();
    PartHeader& h = store->header(0);
    h.maxfaces = static_cast<int16_t>(c.count);
    // Marks the faces around the upper end of the store; the cases use other numbers as first
    // corner, so a partial write would show.
    for (int f = 7690; f <= MaxFaceNumber; ++f) store->face(0, f).corner1pt = 99;
    const bool appended = AppendFaces(*store, 0, c.faces);
    EXPECT_EQ(appended, c.appended);
    EXPECT_EQ(h.maxfaces, c.appended ? c.count + static_cast<int>(c.faces.size()) : c.count);
    // A refusal leaves minfaces at the 0 of the fresh store, unlike an empty list, which is
    // accepted and sets it to 1.
    EXPECT_EQ(h.minfaces, c.appended ? 1 : 0);
    if (!c.appended) {
        for (int f = 7690; f <= MaxFaceNumber; ++f) EXPECT_EQ(store->face(0, f).corner1pt, 99) << f;
    }
}

// Three faces, so a count of 7697 ends on face 7700 and 7699 would run to 7702. The top cap of no
// rings in the table below starts at -1 * 5 + 1 = -4, which is no point of the store.
const std::vector<FaceCorners> kThree = CapFaces(CapKind::EndcapBottom, 4, 4);

INSTANTIATE_TEST_SUITE_P(
    Limits, AppendLimits,
    ::testing::Values(RefusalCase{"up to face 7700", 7697, kThree, true},
                      RefusalCase{"past face 7700", 7699, kThree, false},
                      RefusalCase{"a top cap of no rings", 7690, CapFaces(CapKind::EndcapTop, 4, 0), false},
                      RefusalCase{"a corner past the last point", 7690, {{1, 2, 23001}}, false},
                      RefusalCase{"the last point", 7690, {{1, 2, 23000}}, true}),
    vxtest::PrintedName());

}  // namespace
