// The profile grid written as OBJ-like quads: the line order, the negated z, the face senses, the
// vertex-only layout, the cap lines and ranges that reach the grid's edge.
#include "exchange/ProfileGridObjFile.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/Numbers.h"
#include "support/CaseNames.h"
#include "support/FileHelpers.h"

using namespace vx;
using namespace vxtest;

namespace {

class ProfileGridObjTest : public ::testing::Test {
protected:
    void SetUp() override {
        store = std::make_unique<ModelStore>();
        // Point L of profile P at (L * 10 + P, -P, L): z of layer 0 is 0.
        for (int L = 0; L <= MaxProfilePoint; ++L)
            for (int P = 0; P <= MaxProfileNumber; ++P) {
                ProfilePoint& p = store->profilePoint(L, P);
                p.X = L * 10 + P;
                p.Y = -P;
                p.Z = L;
            }
    }
    std::string v(int L, int P) const {
        const ProfilePoint& p = store->profilePoint(L, P);
        return "v " + NumberText(p.X) + " " + NumberText(-p.Z) + " " + NumberText(p.Y);
    }
    std::vector<std::string> write(GridSpan layers, GridSpan points, GridObjLayout layout,
                                   bool groups = true) {
        TextWriter out;
        WriteProfileGridObj(*store, {layers, points, layout, groups}, out);
        return linesOf(out.str());
    }
    std::unique_ptr<ModelStore> store;
};

TEST_F(ProfileGridObjTest, OneQuadIsTwoTrianglesOfRepeatedVerticesWithXMinusZY) {
    const std::vector<std::string> expected = {"g layer0", v(0, 1), v(0, 2), v(1, 1),     "f -3 -2 -1",
                                               v(0, 2),    v(1, 2), v(1, 1), "f -3 -2 -1"};
    EXPECT_EQ(write({0, 1}, {1, 2}, GridObjLayout::Triangles), expected);
    EXPECT_EQ(expected[1], "v 1 0 -1") << "the negated z of 0 is written as 0";
    EXPECT_EQ(expected[3], "v 11 -1 -1");
}

TEST_F(ProfileGridObjTest, LayoutsDifferInFaceSenseGroupsAndTheirLastProfile) {
    const std::vector<std::string> reversed = write({2, 4}, {0, 1}, GridObjLayout::ReversedTriangles);
    ASSERT_EQ(reversed.size(), 18u);
    EXPECT_EQ(reversed[0], "g layer2");
    EXPECT_EQ(reversed[4], "f -1 -2 -3");
    EXPECT_EQ(reversed[9], "g layer3");

    EXPECT_EQ(write({2, 4}, {0, 1}, GridObjLayout::Triangles, false).size(), 16u) << "no group lines";

    const std::vector<std::string> vertices = write({0, 1}, {3, 3}, GridObjLayout::VerticesOnly);
    const std::vector<std::string> one = {v(0, 3), v(0, 4), v(1, 3), v(0, 4), v(1, 4), v(1, 3)};
    EXPECT_EQ(vertices, one) << "an end equal to the start still gives one quad";
}

TEST_F(ProfileGridObjTest, RangesAreKeptInsideTheGrid) {
    struct Case {
        const char* name;
        GridSpan layers, points;
        GridObjLayout layout;
        size_t lines;
    };
    const Case cases[] = {
        {"layer end not above start", {3, 3}, {0, 5}, GridObjLayout::Triangles, 0},
        {"point end not above start", {0, 2}, {4, 4}, GridObjLayout::Triangles, 2},
        {"ranges reaching 36", {35, 36}, {35, 36}, GridObjLayout::Triangles, 9},
        {"vertices up to profile 36 stop at 35", {35, 36}, {35, 36}, GridObjLayout::VerticesOnly, 6},
        {"ranges past the grid", {35, 40}, {34, 50}, GridObjLayout::Triangles, 1 + 2 * 8},
        {"starts below zero", {-3, 1}, {-2, 1}, GridObjLayout::Triangles, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(write(c.layers, c.points, c.layout).size(), c.lines);
    }
}

// A cap is the row's vertices of the profiles strictly inside the point range, then a face line that
// names those vertices, counting back from the last written; a cap without a vertex is no line at all.
TEST_F(ProfileGridObjTest, ACapNamesItsOwnVertices) {
    const auto cap = [this](int layer, GridSpan points) {
        TextWriter out;
        WriteProfileGridCap(*store, layer, points, out);
        return linesOf(out.str());
    };
    using Lines = std::vector<std::string>;
    EXPECT_EQ(cap(0, {0, 5}), (Lines{v(0, 1), v(0, 2), v(0, 3), v(0, 4), "f -1 -2 -3 -4"}));
    EXPECT_EQ(cap(5, {2, 7}), (Lines{v(5, 3), v(5, 4), v(5, 5), v(5, 6), "f -1 -2 -3 -4"}))
        << "a range starting above 0";
    EXPECT_EQ(cap(3, {1, 3}), (Lines{v(3, 2), "f -1"}));
    EXPECT_TRUE(cap(3, {4, 5}).empty()) << "no profile inside the range";
    EXPECT_TRUE(cap(40, {1, 4}).empty()) << "a row past the grid";
    EXPECT_EQ(cap(0, {34, 40}), (Lines{v(0, 35), v(0, 36), "f -1 -2"})) << "up to the grid's edge";
}

}  // namespace
