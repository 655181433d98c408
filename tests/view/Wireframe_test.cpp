/*
 * Runs the view renderers into a DrawList and compares the recorded operations with lists worked
 * out by hand. A test takes a small model from OneFacePart or ThreeFaces, or a bare ModelStore,
 * adjusts a ViewParams record and calls one renderer or RenderWireframe. Ops turns the list into
 * Drawn values, the kind that L, D, Tri and Cat build, so that place, colour, width and order are
 * compared together. Order matters because later operations cover earlier ones. Faces are drawn
 * from corner coordinates copied into them, so RefreshCorners has to follow a change of points or
 * corners that the drawing should show.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "view/Renderers.h"
#include "view/ViewFixture.h"

using namespace vx;
using namespace vxtest;

namespace {

// A Kd of 1, 0.5, 0 gives this colour, since 0.5 * 255 = 127.5 loses its fraction. The faces of
// part 0 are drawn in it, so lines of this colour count three to a face.
constexpr int kFaceOrange = Rgb(255, 127, 0);
constexpr int kSelected = Rgb(240, 240, 240);

// A parameter record that draws only what a test asks for.
ViewParams Quiet() {
    // Part faces stay on, because ShowUnselected keeps its start-up value. A test that wants just
    // dots or the overlay has to clear it as well.
    ViewParams p;
    p.ShowSelectedFace = false;
    p.ShowPointsInCurrentObj = false;
    p.ViewPanX = 300;
    p.ViewPanY = -400;
    return p;
}

// Keeps the drawing order, so tests can index the result by the order of the layers.
std::vector<Drawn> OfKind(const DrawList& list, DrawOp::Kind kind) {
    std::vector<Drawn> v;
    for (const Drawn& d : Ops(list))
        if (d.kind == kind) v.push_back(d);
    return v;
}

// ---- grid ---------------------------------------------------------------------------------------

struct GridCase {
    const char* name;
    int spacing;
    double width, height;
    int horizontal;  // lines at y = 0, -s, ...
    int vertical;    // lines at x = 0, s, ...
};
// GoogleTest finds this overload by the argument's type and prints the case name on a failure
// instead of the raw bytes of the struct.
void PrintTo(const GridCase& c, std::ostream* os) { *os << c.name; }

class GridLines : public ::testing::TestWithParam<GridCase> {};

// The picture extends towards negative y. A height of -641 with spacing 50 gives lines at 0, -50
// and so on to -600, which makes 13, and a width of 969 gives 0 to 950, which makes 20. The
// horizontal lines have to come before the vertical ones.
TEST_P(GridLines, StandAtMultiplesOfTheSpacingFromTheTopLeftCorner) {
    const GridCase& c = GetParam();
    ViewParams p;
    p.GridSpacing = c.spacing;
    p.ScaleWidth = c.width;
    p.ScaleHeight = c.height;
    p.ViewPanX = 123;  // the grid does not follow the pan
    p.ViewPanY = -77;
    DrawList out;
    ClearViewGrid(p, out);

    ASSERT_FALSE(out.empty());
    EXPECT_EQ(out[0].kind, DrawOp::Cls);
    EXPECT_EQ(out[0].colour, Rgb(64, 64, 64));
    std::vector<Drawn> expected;
    for (int i = 0; i < c.horizontal; ++i)
        expected.push_back(
            L(0, -i * c.spacing, static_cast<float>(c.width), -i * c.spacing, Rgb(50, 50, 50)));
    for (int i = 0; i < c.vertical; ++i)
        expected.push_back(L(i * c.spacing, 0, i * c.spacing, static_cast<float>(c.height), Rgb(50, 50, 50)));
    // The 1 skips the Cls checked above. The rest is compared as a whole, so one line too many
    // fails just like one too few.
    EXPECT_EQ(Ops(out, 1), expected);
    EXPECT_EQ(out.width(), 1);
}

// A line that falls exactly on the rounded extent is drawn. A width of 949.5 becomes 950, so the
// line at 950 is the 20th; 949.4 becomes 949 and the count stops at 19. A width of 951.5 becomes
// 952, which makes room for no further line.
INSTANTIATE_TEST_SUITE_P(
    Grid, GridLines,
    ::testing::Values(GridCase{"design_picture", 50, 969, -641, 13, 20},
                      GridCase{"inner_size_example", 50, 965, -637, 13, 20},
                      GridCase{"spacing_10", 10, 969, -641, 65, 97},
                      GridCase{"zoomed_in_once", 50, 726.75, -480.75, 10, 15},
                      // the extents are rounded to the nearest integer, halves to even, before the test
                      GridCase{"half_rounds_to_even_outward", 50, 949.5, -649.5, 14, 20},
                      GridCase{"half_rounds_to_even_inward", 50, 951.5, -651.5, 14, 20},
                      GridCase{"just_short", 50, 949.4, -649.4, 13, 19},
                      GridCase{"spacing_200", 200, 969, -641, 4, 5}),
    [](const ::testing::TestParamInfo<GridCase>& i) { return std::string(i.param.name); });

TEST(Grid, SwitchedOffOrUnusableSpacingOnlyClears) {
    for (int spacing : {50, 0, -10}) {
        ViewParams p;
        p.GridSpacing = spacing;
        p.ShowGrid = spacing != 50;  // off with a good spacing; on with a spacing that cannot step
        DrawList out;
        ClearViewGrid(p, out);
        ASSERT_EQ(out.size(), 1u) << spacing;
        EXPECT_EQ(out[0].kind, DrawOp::Cls);
    }
}

// With spacing 10 an extent of 1e12 would ask for about 1e11 lines in each direction. The counter
// ends each direction after 32768 lines, and the clear adds one operation, so the list holds
// 65537.
TEST(Grid, HugeExtentsAreBoundedByTheLineCounter) {
    ViewParams p;
    p.GridSpacing = 10;
    p.ScaleWidth = 1e12;
    p.ScaleHeight = -1e12;
    DrawList out;
    ClearViewGrid(p, out);
    EXPECT_EQ(out.size(), 1u + 2u * 32768u);
}

// ---- projections ----------------------------------------------------------------------------------

struct ProjectionCase {
    const char* name;
    ViewMode mode;            // drawn through the renderer of this mode at offset (300, -400)
    double a[2], b[2], c[2];  // the projections of points 1, 2, 3 with the offset added
};
void PrintTo(const ProjectionCase& c, std::ostream* os) { *os << c.name; }

class WireframeProjection : public ::testing::TestWithParam<ProjectionCase> {};

// The face appears twice at the same place, first in its material colour and then near-white as
// selected face 1. A dot's colour is its point number, and selected vertex 1 is 8 wide where the
// others are 6.
TEST_P(WireframeProjection, DrawsFacesThenSelectedFaceThenCodedDots) {
    const ProjectionCase& c = GetParam();
    auto store = OneFacePart();
    ViewParams p;  // start-up switches: faces, selected face 1, points 1..60, selected vertex 1
    p.ViewPanX = 300;
    p.ViewPanY = -400;
    DrawList out;
    const DrawOffset offset{300, -400};
    switch (c.mode) {
        case ViewMode::Top:
            DrawTopView(*store, p, offset, out);
            break;
        case ViewMode::Front:
            DrawFrontView(*store, p, offset, out);
            break;
        case ViewMode::Side:
            DrawSideView(*store, p, offset, out);
            break;
        default:
            DrawPseudo3DView(*store, p, out);
            break;
    }
    const auto expected = Cat({Tri(c.a[0], c.a[1], c.b[0], c.b[1], c.c[0], c.c[1], kFaceOrange),
                               Tri(c.a[0], c.a[1], c.b[0], c.b[1], c.c[0], c.c[1], kSelected),
                               {D(c.a[0], c.a[1], 1, 8), D(c.b[0], c.b[1], 2, 6), D(c.c[0], c.c[1], 3, 6)}});
    EXPECT_EQ(Ops(out), expected);
    // The dots are 6 and 8 wide, so the width has to be back at 1 when the renderer returns, or
    // lines added later would take over the dot width.
    EXPECT_EQ(out.width(), 1);
}

// Point 1 is (10, 40, 5). Top adds x and y to the offset: 310, -360. Front takes z for the height:
// -400 + 5 = -395. Side takes z across: 300 + 5 = 305. Pseudo3D has the height -400 + 40 / 4 + 5 =
// -385.
INSTANTIATE_TEST_SUITE_P(
    Projections, WireframeProjection,
    ::testing::Values(
        ProjectionCase{"top_x_y", ViewMode::Top, {310, -360}, {400, -392}, {350, -320}},
        ProjectionCase{"front_x_z", ViewMode::Front, {310, -395}, {400, -380}, {350, -430}},
        ProjectionCase{"side_z_y", ViewMode::Side, {305, -360}, {320, -392}, {270, -320}},
        ProjectionCase{
            "pseudo3d_x_quarter_y_plus_z", ViewMode::Pseudo3D, {310, -385}, {400, -378}, {350, -410}}),
    [](const ::testing::TestParamInfo<ProjectionCase>& i) { return std::string(i.param.name); });

TEST(WireframeProjection, Pseudo3DTakesThePanNotAnOffset) {
    auto store = OneFacePart();
    ViewParams p = Quiet();
    p.ShowPointsInCurrentObj = true;
    p.ShowUnselected = false;
    // Differs from the 300 that Quiet sets, so a fixed offset would give 310 instead of 311.
    p.ViewPanX = 301;
    DrawList out;
    DrawPseudo3DView(*store, p, out);
    ASSERT_EQ(out.size(), 3u);
    EXPECT_EQ(Ops(out)[0], D(311, -385, 1, 8));  // (10, 40, 5) at pan (301, -400)
}

TEST(WireframeProjection, CoordinatesAreHandedOverAsSingles) {
    auto store = OneFacePart();
    SetPoint(*store, 0, 1, 0.1, 0.2, 0.3);
    ViewParams p = Quiet();
    p.ShowUnselected = false;
    p.ShowPointsInCurrentObj = true;
    p.PointRangeEnd = 1;
    DrawList out;
    DrawTopView(*store, p, DrawOffset{300, -400}, out);
    ASSERT_EQ(out.size(), 1u);
    // The expected value is narrowed to float and widened again, because the double 300.1 has no
    // exact float and would not equal the recorded coordinate.
    EXPECT_EQ(out[0].x1, static_cast<double>(static_cast<float>(300.1)));
    EXPECT_EQ(out[0].y1, static_cast<double>(static_cast<float>(-400 + 0.2)));
}

// ---- which faces and points are drawn ---------------------------------------------------------------

// Part 0: faces 1..3 over points 1..4; part 1: face 1.
std::unique_ptr<ModelStore> ThreeFaces() {
    // Part 0 draws in orange and part 1, whose face has group 0, in another colour, so LineCount
    // can tell the parts apart. RefreshCorners comes after the points and faces are set, since it
    // copies the coordinates that the drawing reads.
    auto s = OneFacePart();
    SetPoint(*s, 0, 4, 0, 0, 0);
    SetFace(*s, 0, 2, 1, 2, 4, 5);
    SetFace(*s, 0, 3, 2, 3, 4, 5);
    s->header(0).maxfaces = 3;
    s->header(0).maxpoints = 4;
    RefreshCorners(*s, 0);
    SetPoint(*s, 1, 1, 1, 1, 1);
    SetPoint(*s, 1, 2, 2, 1, 1);
    SetPoint(*s, 1, 3, 1, 2, 1);
    SetFace(*s, 1, 1, 1, 2, 3, 0);
    s->header(1).maxfaces = 1;
    s->header(1).maxpoints = 3;
    RefreshCorners(*s, 1);
    return s;
}

// Counts edges, not faces: one triangle adds 3.
int LineCount(const DrawList& out, int colour) {
    int n = 0;
    for (const DrawOp& op : out)
        if (op.kind == DrawOp::Line && op.colour == colour) ++n;
    return n;
}

// With face 2 off, faces 1 and 3 leave 2 * 3 = 6 orange edges. Faces 4 and 0 are on and have valid
// corners, so it is the span alone that keeps them out. Lowering minfaces to 0 lets face 0 in and
// raises the count to 9.
TEST(WireframeFaces, OffFacesAndFacesOutsideThePartsSpanAreNotDrawn) {
    auto store = ThreeFaces();
    store->face(0, 2).OnFlag = 0;
    SetFace(*store, 0, 4, 1, 2, 3, 5);  // on, but beyond maxfaces
    SetFace(*store, 0, 0, 1, 2, 3, 5);  // on, but below minfaces
    RefreshCorners(*store, 0);
    ViewParams p = Quiet();
    DrawList out;
    DrawTopView(*store, p, DrawOffset{0, 0}, out);
    EXPECT_EQ(LineCount(out, kFaceOrange), 6);                // faces 1 and 3 of part 0
    EXPECT_EQ(LineCount(out, FaceEdgeColour(*store, 0)), 3);  // face 1 of part 1

    // The View Options face range belongs to the face tools: it does not narrow the drawing.
    p.FaceRangeStart = 3;
    p.FaceRangeEnd = 3;
    DrawList narrowed;
    DrawTopView(*store, p, DrawOffset{0, 0}, narrowed);
    EXPECT_EQ(Ops(narrowed), Ops(out));

    // minfaces 0 (after the layered builder) takes face 0 in.
    store->header(0).minfaces = 0;
    DrawList withFace0;
    DrawTopView(*store, p, DrawOffset{0, 0}, withFace0);
    EXPECT_EQ(LineCount(withFace0, kFaceOrange), 9);
}

TEST(WireframeFaces, SelectedFaceIsDrawnOverTheFacesWhenOn) {
    auto store = ThreeFaces();
    ViewParams p = Quiet();
    p.ShowSelectedFace = true;
    p.SelectedFace = 3;
    DrawList out;
    DrawTopView(*store, p, DrawOffset{0, 0}, out);
    const auto ops = Ops(out);
    ASSERT_EQ(ops.size(), 15u);
    // ops 0..8: part 0, 9..11: part 1, 12..14: face 3 of part 0 again in near-white
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(ops[12 + i], L(ops[6 + i].x1, ops[6 + i].y1, ops[6 + i].x2, ops[6 + i].y2, kSelected));

    // off: not drawn as the selected face either
    store->face(0, 3).OnFlag = 0;
    DrawList off;
    DrawTopView(*store, p, DrawOffset{0, 0}, off);
    EXPECT_EQ(LineCount(off, kSelected), 0);

    // outside the span it is still drawn; "Show unselected" off leaves only the selected face
    store->face(0, 3).OnFlag = 1;
    // The span now ends at face 2, which puts the selected face 3 outside it.
    store->header(0).maxfaces = 2;
    p.ShowUnselected = false;
    DrawList alone;
    DrawTopView(*store, p, DrawOffset{0, 0}, alone);
    EXPECT_EQ(Ops(alone).size(), 3u);
    EXPECT_EQ(LineCount(alone, kSelected), 3);
}

struct ColourCase {
    double kd[3];
    int group;
    int expected;
};

// Each Kd part is multiplied by 255 and loses its fraction: 0.999 gives 254.745 and becomes 254,
// 0.001 gives 0.255 and becomes 0. Group 0 is set first because groups outside the table fall back
// to it; its 0.2, 0.4, 0.6 become 51, 102, 153.
TEST(WireframeFaces, EdgeColourComesFromTheMaterialKd) {
    ModelStore s;
    SetKd(s, 0, 0.2, 0.4, 0.6);
    const ColourCase cases[] = {
        {{1, 0.5, 0}, 7, Rgb(255, 127, 0)},    {{0.999, 0.001, 0.5}, 8, Rgb(254, 0, 127)},
        {{1.5, -0.2, 1}, 9, Rgb(255, 0, 255)},  // outside 0..1: limited to 0..255
        {{1, 1, 1}, 41, Rgb(255, 255, 255)},    // the last record of the table
        {{1, 1, 1}, 42, Rgb(51, 102, 153)},     // outside the table: group 0's colour
        {{1, 1, 1}, -1, Rgb(51, 102, 153)},
    };
    for (const ColourCase& c : cases) {
        // Groups 42 and -1 have no record to write to, so their Kd in the table above goes unused
        // and they test the fallback alone.
        if (ModelStore::validMaterial(c.group)) SetKd(s, c.group, c.kd[0], c.kd[1], c.kd[2]);
        EXPECT_EQ(FaceEdgeColour(s, c.group), c.expected) << "group " << c.group;
    }
}

// Faces 1 and 3 stay orange and give 6 edges. Face 2 falls back to group 0 and shares its colour
// with the face of part 1, which gives the other 6. The 4 dots show that the drawing went on after
// the odd group.
TEST(WireframeFaces, GroupOutsideTheTableDrawsInGroupZerosColourAndTheRestGoesOn) {
    auto store = ThreeFaces();
    store->face(0, 2).group = 300;
    ViewParams p = Quiet();
    p.ShowPointsInCurrentObj = true;
    DrawList out;
    DrawTopView(*store, p, DrawOffset{0, 0}, out);
    EXPECT_EQ(LineCount(out, kFaceOrange), 6);
    EXPECT_EQ(LineCount(out, FaceEdgeColour(*store, 0)), 6);  // face 2 of part 0 and face 1 of part 1
    EXPECT_EQ(OfKind(out, DrawOp::Dot).size(), 4u);
}

// RefreshCorners must not run after the corner number is changed here, because the test relies on
// the copies keeping the old points. With them intact, the three faces still give all 9 orange
// edges.
TEST(WireframeFaces, FacesAreDrawnFromTheirCornerCopiesWhateverTheirCornerNumbers) {
    for (int bad : {23001, -1, 99999}) {
        auto store = ThreeFaces();
        store->face(0, 2).corner2pt = bad;  // the copies still hold points 1, 2 and 4
        ViewParams p = Quiet();
        p.ShowSelectedFace = true;
        p.SelectedFace = 2;
        DrawList out;
        DrawTopView(*store, p, DrawOffset{0, 0}, out);
        EXPECT_EQ(LineCount(out, kFaceOrange), 9) << bad;
        // The selected face over it, at the copies: (10, 40), (100, 8), (0, 0).
        const std::vector<Drawn> selected = Tri(10, 40, 100, 8, 0, 0, kSelected);
        const std::vector<Drawn> ops = Ops(out);
        // Looks for the three near-white edges in a row at any position, so the check does not
        // depend on how many operations come before them.
        EXPECT_TRUE(std::search(ops.begin(), ops.end(), selected.begin(), selected.end()) != ops.end())
            << bad;
    }
}

TEST(WireframeFaces, IndicesOutsideTheStoresAreSkippedAndTheRestIsDrawn) {
    auto store = ThreeFaces();
    store->header(1).maxfaces = 9000;  // faces beyond 7700 do not exist
    store->header(1).maxpoints = 30000;
    ViewParams p = Quiet();
    p.ShowSelectedFace = true;
    p.SelectedFace = 8000;
    p.ShowPtsUnselParts = true;
    p.ShowPointsInCurrentObj = true;
    // The range runs past both ends of the points. Coded dots do not stop at maxpoints, so point
    // 23000 gets one although part 0 has a maxpoints of 4. The blue-gray dots do stop there and
    // leave it out.
    p.PointRangeStart = -5;
    p.PointRangeEnd = 30000;
    // The point is switched on by hand because SetPoint is not called for it.
    store->selection(0, 23000) = 1;
    p.ShowProfile = true;
    SetProfile(*store, 0, {{0, 0, 0}, {10, 10, 10}});
    DrawList out;
    DrawTopView(*store, p, DrawOffset{0, 0}, out);
    EXPECT_EQ(LineCount(out, kFaceOrange), 9);
    EXPECT_EQ(LineCount(out, kSelected), 0);
    const auto dots = OfKind(out, DrawOp::Dot);
    // blue-gray: 4 of part 0, 3 of part 1; coded: points 1..4 and 23000; profile: 1 gray + 2 coded
    ASSERT_EQ(dots.size(), 7u + 5u + 3u);
    // Index 11 follows the 7 blue-gray dots and the coded dots of points 1 to 4. The colour is the
    // point number again: 89 * 256 + 216 = 23000.
    EXPECT_EQ(dots[11].colour, Rgb(216, 89, 0));  // point 23000
    EXPECT_EQ(dots.back().colour, ProfilePointColour(1, 0));

    // Of the 15 dots the 5 coded ones go, while the blue-gray dots and the profile overlay remain.
    p.CurrentPart = 9;  // no such slot: the current part's face and points are left out
    DrawList noPart;
    DrawTopView(*store, p, DrawOffset{0, 0}, noPart);
    EXPECT_EQ(LineCount(noPart, kFaceOrange), 9);
    EXPECT_EQ(OfKind(noPart, DrawOp::Dot).size(), 7u + 3u);
}

// A float ends near 3.4e38, so 1e39 and 1e300 do not fit, and NaN is refused as well. A face is
// left out whole, not edge by edge, so faces 2 and 3 lose all their lines. Point 2 is moved after
// the corners were copied, so it loses its dot while face 1 is still drawn from the old place and
// gives the 3 lines.
TEST(WireframeFaces, CoordinatesBeyondSingleRangeSkipTheElement) {
    auto store = ThreeFaces();
    store->face(0, 2).CornerCoords[4] = 1e300;
    store->face(0, 3).CornerCoords[0] = std::numeric_limits<double>::quiet_NaN();
    SetPoint(*store, 0, 2, 1e39, 0, 0);
    ViewParams p = Quiet();
    p.ShowPointsInCurrentObj = true;
    DrawList out;
    DrawTopView(*store, p, DrawOffset{0, 0}, out);
    EXPECT_EQ(LineCount(out, kFaceOrange), 3);
    EXPECT_EQ(OfKind(out, DrawOp::Dot).size(), 3u);  // points 1, 3, 4
}

TEST(WireframePoints, CodedDotsFollowThePointRangeAndTheSelection) {
    auto store = ThreeFaces();
    SetPoint(*store, 0, 0, 7, 7, 7);
    // SetPoint also switches the point on, which is why point 300 gets a dot without its selection
    // being set here.
    SetPoint(*store, 0, 300, 1, 2, 3);
    store->selection(0, 3) = 0;  // off: no dot, also as the selected vertex
    ViewParams p = Quiet();
    p.ShowPointsInCurrentObj = true;
    p.SelectedVertex = 3;

    struct RangeCase {
        int start, end;
        std::vector<int> colours;
    };
    // Since a dot's colour is its point number, the list of colours is also the list of points
    // drawn, in order. Point 300 gives 1 * 256 + 44.
    const RangeCase cases[] = {
        {1, 60, {1, 2, 4}},
        {0, 4, {0, 1, 2, 4}},   // point 0 is drawn black
        {4, 1, {}},             // start above end
        {2, 400, {2, 4, 300}},  // not limited by maxpoints
        {300, 300, {300}},      // colour 300 is red 44, green 1
    };
    for (const RangeCase& c : cases) {
        p.PointRangeStart = c.start;
        p.PointRangeEnd = c.end;
        DrawList out;
        DrawTopView(*store, p, DrawOffset{0, 0}, out);
        std::vector<int> colours;
        for (const Drawn& d : OfKind(out, DrawOp::Dot)) {
            colours.push_back(d.colour);
            // The selected vertex is point 3, which is off, so no dot may have the larger width of
            // 8.
            EXPECT_EQ(d.width, 6);
        }
        EXPECT_EQ(colours, c.colours) << c.start << ".." << c.end;
    }
    EXPECT_EQ(PartPointColour(300), Rgb(44, 1, 0));
    EXPECT_EQ(PartPointColour(23000), Rgb(216, 89, 0));
}

TEST(WireframePoints, SelectedVertexIsTheLargerDot) {
    auto store = ThreeFaces();
    ViewParams p = Quiet();
    p.ShowPointsInCurrentObj = true;
    p.SelectedVertex = 2;
    DrawList out;
    DrawTopView(*store, p, DrawOffset{0, 0}, out);
    const auto dots = OfKind(out, DrawOp::Dot);
    ASSERT_EQ(dots.size(), 4u);
    // Dots come in the order of the point numbers, so index 1 is point 2, the selected vertex.
    EXPECT_EQ(dots[0].width, 6);
    EXPECT_EQ(dots[1].width, 8);
    EXPECT_EQ(dots[1].colour, 2);
}

TEST(WireframeOrder, DotsLieAboveEdgesAndProfileDotsAboveEverything) {
    auto store = ThreeFaces();
    SetProfile(*store, 0, {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}});
    ViewParams p;  // faces, selected face, coded points on
    p.ShowPtsUnselParts = true;
    p.ShowAllProfiles = true;
    DrawList out;
    DrawTopView(*store, p, DrawOffset{0, 0}, out);

    // The sequence of layers: part faces, selected face, blue-gray dots, coded dots, profile overlay.
    enum Layer { Faces, Selected, BlueGray, Coded, Overlay };
    std::vector<Layer> layers;
    // Layers are told apart by colour and width. A coded part dot carries its small point number,
    // which stays below 65536. The coded profile dots have a blue part of 100 or more, so their
    // colour is at least 6553600 and they fall through to Overlay together with the gray lines and
    // dots.
    for (const DrawOp& op : out) {
        Layer l;
        if (op.kind == DrawOp::Line && op.colour == kSelected)
            l = Selected;
        else if (op.kind == DrawOp::Dot && op.colour == Rgb(100, 100, 200))
            l = BlueGray;
        else if (op.kind == DrawOp::Dot && op.colour < 65536 && op.width >= 6)
            l = Coded;
        else if (op.kind == DrawOp::Line &&
                 (op.colour == kFaceOrange || op.colour == FaceEdgeColour(*store, 0)))
            l = Faces;
        else
            l = Overlay;
        // Joins a run of the same layer into one entry. A layer that came back later would add a
        // second entry and fail the comparison.
        if (layers.empty() || layers.back() != l) layers.push_back(l);
    }
    EXPECT_EQ(layers, (std::vector<Layer>{Faces, Selected, BlueGray, Coded, Overlay}));
}

// ---- the profile overlay ------------------------------------------------------------------------

TEST(WireframeOverlay, DrawsAllProfilesWithTheCurrentOneCoded) {
    auto store = OneFacePart();
    SetProfile(*store, 0, {{0, 0, 0}, {10, 20, 30}});
    SetProfile(*store, 3, {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}});
    SetProfile(*store, 4, {{50, 50, 50}});  // one point: nothing
    ViewParams p = Quiet();
    p.ShowUnselected = false;
    p.CurrentProfile = 3;
    const int g = Rgb(100, 100, 100), c = Rgb(150, 150, 150);

    // Either switch alone brings up all the profiles, so both runs share one expected list.
    for (bool viaAll : {false, true}) {
        p.ShowProfile = !viaAll;
        p.ShowAllProfiles = viaAll;
        DrawList out;
        // The overlay sits at the pan (300, -400), not at the offset the renderer was given.
        DrawTopView(*store, p, DrawOffset{999, 999}, out);
        const auto expected = std::vector<Drawn>{
            L(300, -400, 310, -380, g),
            D(310, -380, g, 3),  // profile 0
            D(304, -395, g, 3),
            D(307, -392, g, 3),          // profile 3, first pass: dots only
            L(301, -398, 304, -395, c),  // profile 3, current
            D(301, -398, Rgb(100, 100, 103), 6),
            D(304, -395, Rgb(100, 101, 103), 6),
            L(304, -395, 307, -392, c),
            D(304, -395, Rgb(100, 101, 103), 6),
            D(307, -392, Rgb(100, 102, 103), 6),
        };
        EXPECT_EQ(Ops(out), expected) << (viaAll ? "All Profiles" : "Profile");
        EXPECT_EQ(out.colour(), c);
        EXPECT_EQ(out.width(), 1);
    }
}

// The gray pass adds only dots for the current profile, so the two lines are those of the second
// pass. The points differ only in x, which the side view does not use; its lines have no length
// there but are still drawn and counted.
TEST(WireframeOverlay, FirstSegmentIsLighterOnlyInTheFrontView) {
    auto store = OneFacePart();
    SetProfile(*store, 2, {{0, 0, 0}, {10, 0, 0}, {20, 0, 0}});
    ViewParams p = Quiet();
    p.ShowUnselected = false;
    p.ShowProfile = true;
    p.CurrentProfile = 2;
    struct Case {
        ViewMode mode;
        int first;
    };
    for (const Case& c :
         {Case{ViewMode::Front, Rgb(220, 220, 220)}, Case{ViewMode::Top, Rgb(150, 150, 150)},
          Case{ViewMode::Side, Rgb(150, 150, 150)}, Case{ViewMode::Pseudo3D, Rgb(150, 150, 150)}}) {
        DrawList out;
        if (c.mode == ViewMode::Front) DrawFrontView(*store, p, DrawOffset{}, out);
        if (c.mode == ViewMode::Top) DrawTopView(*store, p, DrawOffset{}, out);
        if (c.mode == ViewMode::Side) DrawSideView(*store, p, DrawOffset{}, out);
        if (c.mode == ViewMode::Pseudo3D) DrawPseudo3DView(*store, p, out);
        const auto lines = OfKind(out, DrawOp::Line);
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(lines[0].colour, c.first) << static_cast<int>(c.mode);
        EXPECT_EQ(lines[1].colour, Rgb(150, 150, 150));
    }
}

// A count of 50 is cut to 37 points, 0 to 36, which gives 36 segments and 3 * 36 = 108 dots: one
// gray and two coded for each segment. Counts below 2 give no segment and so draw nothing.
TEST(WireframeOverlay, CountsBeyondTheGridStopAtPoint36) {
    ModelStore s;
    // The point index comes first and the profile number second.
    for (int k = 0; k <= 36; ++k) s.profilePoint(k, 1).X = k;
    ViewParams p = Quiet();
    p.ShowProfile = true;
    p.CurrentProfile = 1;
    for (int count : {50, 37, -3, 0, 1}) {
        s.profileHeader(1).PointCount = static_cast<int16_t>(count);
        DrawList out;
        DrawTopView(s, p, DrawOffset{}, out);
        const int n = std::clamp(count, 0, 37);
        const int segments = n >= 2 ? n - 1 : 0;
        EXPECT_EQ(LineCount(out, Rgb(150, 150, 150)), segments) << count;
        EXPECT_EQ(static_cast<int>(OfKind(out, DrawOp::Dot).size()), 3 * segments) << count;
    }
}

// No profile has the number 40, so profile 0 goes through the gray pass like the others and no
// coded pass follows. Its single segment leaves one line and one dot.
TEST(WireframeOverlay, CurrentProfileOutsideTheGridLeavesAllProfilesGray) {
    auto store = OneFacePart();
    SetProfile(*store, 0, {{0, 0, 0}, {10, 0, 0}});
    ViewParams p = Quiet();
    p.ShowUnselected = false;
    p.ShowAllProfiles = true;
    p.CurrentProfile = 40;
    DrawList out;
    DrawTopView(*store, p, DrawOffset{}, out);
    EXPECT_EQ(Ops(out), (std::vector<Drawn>{L(300, -400, 310, -400, Rgb(100, 100, 100)),
                                            D(310, -400, Rgb(100, 100, 100), 3)}));
}

// ---- the redraw dispatch --------------------------------------------------------------------------

ViewParams Mode(ViewMode m) {
    // Unlike Quiet, this leaves the start-up switches alone, so the grid, faces, coded dots and
    // origin cross are drawn. The pivot (10, 40, 5) is point 1 of the model, so the cross stands
    // on that corner.
    ViewParams p;
    p.viewMode = m;
    p.ViewPanX = 300;
    p.ViewPanY = -400;
    p.EditPivotX = "10";
    p.EditPivotY = "40";
    p.EditPivotZ = "5";
    return p;
}

// Not even the clear is recorded, in contrast to the other modes.
TEST(RedrawDispatch, ShadedModeAddsNothing) {
    auto store = OneFacePart();
    DrawList out;
    RenderWireframe(*store, Mode(ViewMode::Shaded), out);
    EXPECT_TRUE(out.empty());
    EXPECT_FALSE(out.title().has_value());
}

TEST(RedrawDispatch, StartsWithTheClearedGridThenTheModesView) {
    auto store = OneFacePart();
    for (ViewMode m : {ViewMode::Top, ViewMode::Tesselated, ViewMode::Front, ViewMode::Side,
                       ViewMode::Pseudo3D, ViewMode::TriView, ViewMode::Profile}) {
        const ViewParams p = Mode(m);
        DrawList out, grid;
        RenderWireframe(*store, p, out);
        ClearViewGrid(p, grid);
        const auto ops = Ops(out);
        // Makes sure that the slice below stays inside the list, and that the mode adds something
        // after the grid.
        ASSERT_GT(ops.size(), grid.size());
        EXPECT_EQ(std::vector<Drawn>(ops.begin(), ops.begin() + grid.size()), Ops(grid));

        DrawList again;
        RenderWireframe(*store, p, again);
        EXPECT_EQ(Ops(again), Ops(out)) << "two redraws draw the same";
    }
}

struct TailCase {
    const char* name;
    ViewMode mode;
    double cx, cy;  // cross centre for pan (300, -400) and pivot (10, 40, 5)
};
void PrintTo(const TailCase& c, std::ostream* os) { *os << c.name; }

class FlatViewTail : public ::testing::TestWithParam<TailCase> {};

// The pivot is projected like a model point: in the side view z = 5 gives 300 + 5 = 305 and y = 40
// gives -400 + 40 = -360. The arms reach 20 to each side. The axes cross at the pan and run over
// the full start-up extent of 969 by -641.
TEST_P(FlatViewTail, CrossAtThePivotThenPanAxes) {
    const TailCase& c = GetParam();
    auto store = OneFacePart();
    ViewParams p = Mode(c.mode);
    DrawList out;
    RenderWireframe(*store, p, out);
    const auto ops = Ops(out);
    // The tail is taken 4 operations back from the end, so a shorter list has to stop the test
    // here.
    ASSERT_GE(ops.size(), 4u);
    const int blue = Rgb(0, 0, 255), axes = Rgb(0, 0, 150);
    const std::vector<Drawn> tail(ops.end() - 4, ops.end());
    EXPECT_EQ(tail, (std::vector<Drawn>{L(c.cx, c.cy - 20, c.cx, c.cy + 20, blue),
                                        L(c.cx - 20, c.cy, c.cx + 20, c.cy, blue), L(300, 0, 300, -641, axes),
                                        L(0, -400, 969, -400, axes)}));
    EXPECT_EQ(out.colour(), Rgb(250, 250, 250));
    EXPECT_EQ(out.width(), 1);

    // Without "Show Origin " the axes remain; with the profile overlay on they stand where they stood.
    p.ShowOrigin = false;
    p.ShowProfile = true;
    SetProfile(*store, 0, {{0, 0, 0}, {5, 5, 5}});
    DrawList noCross;
    RenderWireframe(*store, p, noCross);
    const auto ops2 = Ops(noCross);
    EXPECT_EQ(std::vector<Drawn>(ops2.end() - 2, ops2.end()),
              std::vector<Drawn>(tail.begin() + 2, tail.end()));
    // If the cross were still drawn, its second arm would stand just before the axes. With it off,
    // the profile overlay ends there.
    EXPECT_NE(ops2[ops2.size() - 3].colour, blue);
}

INSTANTIATE_TEST_SUITE_P(Modes, FlatViewTail,
                         ::testing::Values(TailCase{"top", ViewMode::Top, 310, -360},
                                           TailCase{"tesselated", ViewMode::Tesselated, 310, -360},
                                           TailCase{"front", ViewMode::Front, 310, -395},
                                           TailCase{"side", ViewMode::Side, 305, -360}),
                         [](const ::testing::TestParamInfo<TailCase>& i) {
                             return std::string(i.param.name);
                         });

// The centre is at -400 + 40 / 4 + 5 = -385, so the upright arm runs from -405 to -365. The axis
// colour is searched for in the whole list, because checking the tail alone would miss axes drawn
// earlier.
TEST(RedrawDispatch, Pseudo3DCrossUsesAQuarterOfThePivotsYAndNoAxes) {
    auto store = OneFacePart();
    ViewParams p = Mode(ViewMode::Pseudo3D);
    DrawList out;
    RenderWireframe(*store, p, out);
    const auto ops = Ops(out);
    const int blue = Rgb(0, 0, 255);
    EXPECT_EQ(std::vector<Drawn>(ops.end() - 2, ops.end()),
              (std::vector<Drawn>{L(310, -405, 310, -365, blue), L(290, -385, 330, -385, blue)}));
    EXPECT_EQ(
        std::count_if(ops.begin(), ops.end(), [](const Drawn& d) { return d.colour == Rgb(0, 0, 150); }), 0);
    EXPECT_EQ(out.colour(), Rgb(250, 250, 250));
}

// "12.5mm" counts as 12.5 and "abc" as 0, which puts the centre at (312.5, -400). Four back from
// the end is the upright arm, followed by the level arm and the two axes.
TEST(RedrawDispatch, PivotTextsAreReadLeniently) {
    auto store = OneFacePart();
    ViewParams p = Mode(ViewMode::Top);
    p.EditPivotX = "12.5mm";
    p.EditPivotY = "abc";
    DrawList out;
    RenderWireframe(*store, p, out);
    const auto ops = Ops(out);
    EXPECT_EQ(ops[ops.size() - 4], L(312.5, -420, 312.5, -380, Rgb(0, 0, 255)));
}

// The front pane is moved by 200 in y, so z = 5 lands at -400 + 200 + 5 = -195. The side pane is
// moved by 200 in x, so z = 5 lands at 300 + 200 + 5 = 505. The expected list ends with the side
// triangle, so a cross or axes after it would fail the comparison.
TEST(RedrawDispatch, TriViewShiftsTheFrontAndSidePanesAndDrawsNoMarks) {
    auto store = OneFacePart();
    ViewParams p = Mode(ViewMode::TriView);
    p.ShowSelectedFace = false;
    p.ShowPointsInCurrentObj = false;
    DrawList out, grid;
    RenderWireframe(*store, p, out);
    ClearViewGrid(p, grid);
    const auto expected = Cat({Tri(310, -360, 400, -392, 350, -320, kFaceOrange),    // top at (300, -400)
                               Tri(310, -195, 400, -180, 350, -230, kFaceOrange),    // front at (300, -200)
                               Tri(505, -360, 520, -392, 470, -320, kFaceOrange)});  // side at (500, -400)
    EXPECT_EQ(Ops(out, grid.size()), expected);
    ASSERT_TRUE(out.title().has_value());
    EXPECT_EQ(*out.title(), "TRIVIEW");

    DrawList top;
    RenderWireframe(*store, Mode(ViewMode::Top), top);
    EXPECT_FALSE(top.title().has_value());
}

// The view is also drawn alone into an empty list. Equal operations show that the dispatch adds no
// cross or axes of its own, and the equal title and colour show that the grid drawn before leaves
// no trace in the final state.
TEST(RedrawDispatch, ProfileModeDrawsOnlyTheGridAndTheProfileView) {
    auto store = OneFacePart();
    const ViewParams p = Mode(ViewMode::Profile);
    DrawList out, grid, view;
    RenderWireframe(*store, p, out);
    ClearViewGrid(p, grid);
    DrawProfileView(*store, p, view);
    EXPECT_EQ(Ops(out, grid.size()), Ops(view));
    EXPECT_EQ(out.title(), view.title());
    EXPECT_EQ(out.colour(), view.colour());
}

}  // namespace
