/*
 * Checks what BuildShadedFrame makes of a model store and a set of view parameters: which
 * primitives the frame lists, in what order, and with which vertices and colours. The frame tests
 * fill a store, adjust a ShadedParams, build a frame and pick a primitive out of it by its pass.
 * The transform is tested by handing a built frame to ProjectShaded, and SameFrame by building two
 * frames from the same input and altering one. The button tests need no store and call the step
 * functions on plain numbers or text. Stores and parameters are locals of the tests, so no state
 * passes from one test to the next.
 */
#include "view/ShadedScene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "support/CaseNames.h"
#include "view/ViewFixture.h"

using namespace vx;
using namespace vxtest;

namespace {

// Returns the first primitive of the pass, or null if the frame has none. The pointer leads into
// f.prims, so it is valid only as long as the frame lives and its list is not changed.
const GlPrimitive* Find(const ShadedFrame& f, GlPrimitive::Pass pass) {
    for (const GlPrimitive& p : f.prims)
        if (p.pass == pass) return &p;
    return nullptr;
}

// Keeps the order of the list, so comparing the result checks the drawing order as well as which
// passes are present.
std::vector<GlPrimitive::Pass> Passes(const ShadedFrame& f) {
    std::vector<GlPrimitive::Pass> v;
    for (const GlPrimitive& p : f.prims) v.push_back(p.pass);
    return v;
}

// The expected values are narrowed to float first because the vertex colours are floats: 0.9 as a
// double differs from 0.9f. EXPECT_FLOAT_EQ then still allows a few units in the last place, which
// sums such as 0.1 + 0.02 need.
void ExpectColour(const GlVertex& v, double r, double g, double b, const char* what = "") {
    EXPECT_FLOAT_EQ(v.colour.r, static_cast<float>(r)) << what;
    EXPECT_FLOAT_EQ(v.colour.g, static_cast<float>(g)) << what;
    EXPECT_FLOAT_EQ(v.colour.b, static_cast<float>(b)) << what;
}

// Compares exactly, so expected positions must be values a float holds without rounding, such as
// 10.5.
void ExpectAt(const GlVertex& v, float x, float y, float z) {
    EXPECT_EQ(v.x, x);
    EXPECT_EQ(v.y, y);
    EXPECT_EQ(v.z, z);
}

// Switches on the passes that are off after start-up. Grid, pivot axes, faces and the current
// part's points are on by default, so together these give the full list of passes.
ShadedParams AllOn() {
    ShadedParams p;
    p.LinesSelPart = p.LinesUnsel = p.ShowAllProfiles = p.ShowProfile = p.ShowPtsUnselParts = true;
    return p;
}

TEST(ShadedFrame, TransformAndDefaultPassesForAOneFacePart) {
    auto store = OneFacePart();
    const ShadedParams params;  // values after start-up
    const ShadedFrame f = BuildShadedFrame(*store, params);

    EXPECT_FLOAT_EQ(f.zoom, 0.0007f);
    EXPECT_EQ(f.viewport[0], 0);
    EXPECT_EQ(f.viewport[1], 0);
    EXPECT_EQ(f.viewport[2], 1200);
    EXPECT_EQ(f.viewport[3], 1200);
    EXPECT_EQ(f.translate[0], -500.f);
    EXPECT_EQ(f.translate[1], -800.f);
    EXPECT_EQ(f.translate[2], -100.f);
    const float axes[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    const float angles[3] = {245, 0, 45};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(f.rotations[i].angle, angles[i]);
        EXPECT_EQ(f.rotations[i].x, axes[i][0]);
        EXPECT_EQ(f.rotations[i].y, axes[i][1]);
        EXPECT_EQ(f.rotations[i].z, axes[i][2]);
    }
    // The sum is a short test for black; it relies on the components not being negative, since
    // opposite signs could cancel out.
    EXPECT_EQ(f.clearColour.r + f.clearColour.g + f.clearColour.b, 0.f);

    // These four passes are what the start-up parameters give. Edges, profiles and the other
    // parts' points have to be switched on.
    EXPECT_EQ(Passes(f),
              (std::vector<GlPrimitive::Pass>{GlPrimitive::Grid, GlPrimitive::PivotAxes, GlPrimitive::Faces,
                                              GlPrimitive::CurrentPartPoints}));
    const GlPrimitive& faces = *Find(f, GlPrimitive::Faces);
    EXPECT_EQ(faces.mode, GlPrimitive::Triangles);
    ASSERT_EQ(faces.vertices.size(), 3u);
    // Face 1 is the selected face of the current part: near-white while "Show selected face" is on.
    ExpectColour(faces.vertices[0], 0.9, 0.9, 0.9);

    // With the highlight off the face shows its material. It is the first face visited, so its
    // brightness step is 0 and the colour is exactly the Kd.
    ShadedParams plain = params;
    plain.ShowSelectedFace = false;
    const ShadedFrame g = BuildShadedFrame(*store, plain);
    const GlPrimitive& tri = *Find(g, GlPrimitive::Faces);
    ASSERT_EQ(tri.vertices.size(), 3u);
    // The triangle's vertices follow the face's corner order 1, 2, 3, so they are the three
    // fixture points in turn.
    ExpectAt(tri.vertices[0], 10, 40, 5);
    ExpectAt(tri.vertices[1], 100, 8, 20);
    ExpectAt(tri.vertices[2], 50, 80, -30);
    for (const GlVertex& v : tri.vertices) ExpectColour(v, 1, 0.5, 0, "material 5's Kd");

    const GlPrimitive& points = *Find(g, GlPrimitive::CurrentPartPoints);
    EXPECT_EQ(points.mode, GlPrimitive::Points);
    EXPECT_EQ(points.pointSize, 3.f);
    ASSERT_EQ(points.vertices.size(), 3u);
    // Points appear in number order, so index 0 is point 1. It is also the selected vertex after
    // start-up and takes the near-white colour, while the other points are dark red.
    ExpectColour(points.vertices[0], 0.9, 0.9, 0.9, "selected vertex 1");
    ExpectColour(points.vertices[1], 0.7, 0, 0);
}

TEST(ShadedFrame, PassesComeInDrawingOrder) {
    auto store = OneFacePart();
    const ShadedFrame f = BuildShadedFrame(*store, AllOn());
    // The fixture lays no profile and leaves part 1 empty, yet the passes for them are listed: a
    // pass that is switched on gives a primitive even when it has nothing to draw. Later passes
    // are painted after earlier ones, so moving an entry changes the picture.
    EXPECT_EQ(Passes(f), (std::vector<GlPrimitive::Pass>{
                             GlPrimitive::Grid, GlPrimitive::PivotAxes, GlPrimitive::Faces,
                             GlPrimitive::CurrentPartEdges, GlPrimitive::OtherPartEdges,
                             GlPrimitive::AllProfileLines, GlPrimitive::AllProfilePoints,
                             GlPrimitive::CurrentProfileLines, GlPrimitive::CurrentProfilePoints,
                             GlPrimitive::CurrentPartPoints, GlPrimitive::OtherPartPoints}));
    EXPECT_EQ(Find(f, GlPrimitive::AllProfilePoints)->pointSize, 2.f);
    EXPECT_EQ(Find(f, GlPrimitive::CurrentProfilePoints)->pointSize, 3.f);
    EXPECT_EQ(Find(f, GlPrimitive::OtherPartPoints)->pointSize, 3.f);

    // A pass that is switched off is left out of the list altogether, unlike one that is on but
    // empty. Clearing the four default switches therefore leaves no primitive.
    ShadedParams none;
    none.ShowGrid = none.ShowOrigin = none.ShowUnselected = none.ShowPointsInCurrentObj = false;
    EXPECT_TRUE(BuildShadedFrame(*store, none).prims.empty());
}

TEST(ShadedFrame, GridHas41LinesEachWayAndThreeAxisMarks) {
    // An empty store is enough, because grid and axis marks depend on the parameters alone.
    ModelStore store;
    ShadedParams p;
    p.ShowOrigin = p.ShowUnselected = p.ShowPointsInCurrentObj = false;
    const ShadedFrame f = BuildShadedFrame(store, p);
    const GlPrimitive& grid = *Find(f, GlPrimitive::Grid);
    // Two vertices per line. The 41 lines from -1000 to 1000 are 50 apart: 2000 / 50 + 1 = 41. The
    // 3 stands for the axis marks at the end of the same primitive.
    ASSERT_EQ(grid.vertices.size(), 2u * (41 + 41 + 3));
    ExpectAt(grid.vertices[0], -1000, -1000, 0);
    ExpectAt(grid.vertices[1], 1000, -1000, 0);
    ExpectAt(grid.vertices[81], 1000, 1000, 0);  // last line along x
    // The first 41 lines take vertices 0 to 81, so the lines of the other direction start at 82.
    ExpectAt(grid.vertices[82], -1000, -1000, 0);
    ExpectAt(grid.vertices[83], -1000, 1000, 0);
    ExpectColour(grid.vertices[0], 0.3, 0.3, 0.3);
    // 82 grid lines come before the axis marks, so their first vertex is 164. The marks follow in
    // the order x, y, z with two vertices each, which makes m + 3 the far end of y and m + 5 the
    // far end of z.
    const std::size_t m = 2 * 82;
    // The x and y marks lie at height 1, just off the plane of the grid lines at z = 0.
    ExpectAt(grid.vertices[m], -40, 0, 1);
    ExpectColour(grid.vertices[m], 0.7, 0.2, 0.2);
    ExpectAt(grid.vertices[m + 3], 0, 40, 1);
    ExpectColour(grid.vertices[m + 3], 0.2, 0.7, 0.2);
    ExpectAt(grid.vertices[m + 4], 0, 0, -40);
    ExpectColour(grid.vertices[m + 5], 0.2, 0.2, 0.7);

    struct Case {
        int spacing;
        std::size_t lines;
    };
    // The line count per direction is 2000 / spacing rounded down, plus 1: 200 gives 11, and 30
    // gives 66 + 1 = 67, with the last line short of 1000. A spacing of zero or less gives no
    // lines and must not divide or loop forever; the three marks stay, so 6 vertices remain.
    for (const Case& c : {Case{200, 11}, Case{30, 67}, Case{0, 0}, Case{-5, 0}}) {
        p.GridSpacing = c.spacing;
        // The pointer from Find leads into a temporary frame, which lives until the end of the
        // full expression. Storing the pointer in a variable here would leave it dangling.
        EXPECT_EQ(Find(BuildShadedFrame(store, p), GlPrimitive::Grid)->vertices.size(), 2 * (2 * c.lines + 3))
            << c.spacing;
    }
}

TEST(ShadedFrame, PivotAxesStartAtTheLenientlyReadPivot) {
    ModelStore store;
    ShadedParams p;
    p.ShowGrid = p.ShowUnselected = p.ShowPointsInCurrentObj = false;
    // The pivot fields are text as typed. Leading blanks are skipped and reading stops at the
    // first character that is not part of the number, so " 10.5cm" gives 10.5; "x" has no number
    // and gives 0.
    p.EditPivotX = " 10.5cm";
    p.EditPivotY = "x";
    p.EditPivotZ = "-5";
    const ShadedFrame f = BuildShadedFrame(store, p);
    const GlPrimitive& axes = *Find(f, GlPrimitive::PivotAxes);
    ASSERT_EQ(axes.vertices.size(), 6u);
    // Each axis is a line from the pivot, 700 long in the positive direction: 10.5 + 700 = 710.5
    // and -5 + 700 = 695. The even vertices are the starts and the odd ones the ends, in the order
    // x, y, z.
    ExpectAt(axes.vertices[0], 10.5f, 0, -5);
    ExpectAt(axes.vertices[1], 710.5f, 0, -5);
    ExpectAt(axes.vertices[3], 10.5f, 700, -5);
    ExpectAt(axes.vertices[5], 10.5f, 0, 695);
    ExpectColour(axes.vertices[2], 0.2, 0.7, 0.2);
}

// Part 0 with n faces over three points, all of material 3 (Kd 0.1, 0.2, 0.3).
std::unique_ptr<ModelStore> ManyFaces(int n) {
    // Starts from the one-face part for its points and header. Face 1 is then overwritten too, so
    // that it has material 3 like the rest.
    auto s = OneFacePart();
    SetKd(*s, 3, 0.1, 0.2, 0.3);
    for (int f = 1; f <= n; ++f) SetFace(*s, 0, f, 1, 2, 3, 3);
    // The upper face bound has to be set before RefreshCorners, which walks from minfaces to
    // maxfaces. In the other order, faces past the first would keep stale corner copies and be
    // drawn in the wrong place.
    s->header(0).maxfaces = static_cast<int16_t>(n);
    RefreshCorners(*s, 0);
    return s;
}

TEST(ShadedFrame, FaceBrightnessCyclesOver61FacesCountingOffFaces) {
    auto store = ManyFaces(63);
    // An off face is not drawn but uses up a brightness step, so from here on the face number and
    // the index among the drawn triangles differ by two instead of one.
    store->face(0, 2).OnFlag = 0;
    ShadedParams p;
    p.ShowSelectedFace = false;
    const ShadedFrame frame = BuildShadedFrame(*store, p);
    const GlPrimitive& faces = *Find(frame, GlPrimitive::Faces);
    ASSERT_EQ(faces.vertices.size(), 3u * 62);
    struct Case {
        int face;  // face number, and its triangle's index among those drawn
        int drawn;
        double d;
    };
    // The step added to each colour component is 0.01 times the number of faces visited before,
    // modulo 61. Face 3 is the third visited and gets 0.02 although it is drawn second; face 61
    // gets 0.60; face 62 has 61 faces before it and starts again at 0; face 63 gets 0.01.
    for (const Case& c :
         {Case{1, 0, 0}, Case{3, 1, 0.02}, Case{61, 59, 0.60}, Case{62, 60, 0}, Case{63, 61, 0.01}}) {
        ExpectColour(faces.vertices[3 * c.drawn], 0.1 + c.d, 0.2 + c.d, 0.3 + c.d,
                     ("face " + std::to_string(c.face)).c_str());
    }
}

TEST(ShadedFrame, SelectedFaceIsHighlightedOnlyInTheCurrentPart) {
    auto store = ManyFaces(2);
    SetPoint(*store, 1, 1, 0, 0, 0);
    // The three corners are the same point. The triangle has no area but still yields three
    // vertices, which is enough to test its colour.
    SetFace(*store, 1, 1, 1, 1, 1, 3);
    store->header(1).maxfaces = 1;
    RefreshCorners(*store, 1);
    struct Case {
        int currentPart;
        bool show;
        int selected;
        // The expected flags are indexed by drawn face, so the order of parts and then of faces
        // matters.
        std::vector<bool> white;  // per drawn face: part 0 faces 1, 2, then part 1 face 1
    };
    // A selected face number counts only in the current part: with face 1 selected in part 1, face
    // 1 of part 0 keeps its material. Number 9 matches no face and highlights nothing, which must
    // not be an error.
    const Case cases[] = {
        {0, true, 2, {false, true, false}},
        {1, true, 1, {false, false, true}},
        {0, false, 2, {false, false, false}},
        {0, true, 9, {false, false, false}},
    };
    for (const Case& c : cases) {
        ShadedParams p;
        p.CurrentPart = c.currentPart;
        p.ShowSelectedFace = c.show;
        p.SelectedFace = c.selected;
        const ShadedFrame frame = BuildShadedFrame(*store, p);
        const GlPrimitive& faces = *Find(frame, GlPrimitive::Faces);
        ASSERT_EQ(faces.vertices.size(), 9u);
        // One vertex per triangle is tested. Material 3 has red 0.1 plus a small brightness step,
        // so a red of exactly 0.9f can come only from the highlight.
        for (std::size_t i = 0; i < c.white.size(); ++i)
            EXPECT_EQ(faces.vertices[3 * i].colour.r == 0.9f, c.white[i]) << c.currentPart << " face " << i;
    }
}

TEST(ShadedFrame, EdgePassesStartAtFaceOneAndIgnoreTheOnFlag) {
    auto store = ManyFaces(2);
    // Face 2 is off to show the difference between the passes: the face pass leaves it out, the
    // edge pass draws its outline.
    store->face(0, 2).OnFlag = 0;
    SetFace(*store, 0, 0, 1, 2, 3, 3);
    store->header(0).minfaces = 0;  // face 0 is a triangle but not an edge outline
    SetPoint(*store, 1, 1, 0, 0, 0);
    SetFace(*store, 1, 1, 1, 1, 1, 3);
    store->header(1).maxfaces = 1;
    // Done after minfaces became 0, so that face 0 gets its corner copies as well. Part 1 is not
    // refreshed because only its vertex counts and colour are tested here.
    RefreshCorners(*store, 0);
    const ShadedParams p = AllOn();
    const ShadedFrame f = BuildShadedFrame(*store, p);
    EXPECT_EQ(Find(f, GlPrimitive::Faces)->vertices.size(),
              3u * 3);  // faces 0, 1 of part 0, face 1 of part 1
    const GlPrimitive& own = *Find(f, GlPrimitive::CurrentPartEdges);
    // Two faces with three edges of two end points each make 12 vertices. Every edge repeats its
    // end points, and the third one runs back to the first corner, so vertex 5 equals vertex 0.
    ASSERT_EQ(own.vertices.size(), 2u * 3 * 2);  // faces 1 and 2
    ExpectAt(own.vertices[0], 10, 40, 5);
    ExpectAt(own.vertices[1], 100, 8, 20);
    ExpectAt(own.vertices[5], 10, 40, 5);
    ExpectColour(own.vertices[0], 0.5, 0.5, 0.5);
    const GlPrimitive& other = *Find(f, GlPrimitive::OtherPartEdges);
    ASSERT_EQ(other.vertices.size(), 6u);
    ExpectColour(other.vertices[0], 0.2, 0.2, 0.2);
}

TEST(ShadedFrame, ProfilesAllAndCurrent) {
    ModelStore store;
    // Profiles 35 and 36 lie just past the last profile that gets dots in the pass for all
    // profiles, so they add lines there but no points.
    SetProfile(store, 0, {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
    SetProfile(store, 35, {{5, 5, 5}, {6, 6, 6}});
    SetProfile(store, 36, {{7, 7, 7}, {8, 8, 8}});
    // A single point has no neighbour to join, so this profile adds a dot but no line. As profile
    // 4 follows profile 0, its dot is the fourth.
    SetProfile(store, 4, {{9, 9, 9}});
    ShadedParams p;
    p.ShowGrid = p.ShowOrigin = p.ShowUnselected = p.ShowPointsInCurrentObj = false;
    p.ShowAllProfiles = p.ShowProfile = true;
    p.CurrentProfile = 0;
    const ShadedFrame f = BuildShadedFrame(store, p);
    // lines: 2 of profile 0, 1 each of 35 and 36; points: profiles 0..34 only (3 + 1)
    EXPECT_EQ(Find(f, GlPrimitive::AllProfileLines)->vertices.size(), 2u * 4);
    const GlPrimitive& dots = *Find(f, GlPrimitive::AllProfilePoints);
    ASSERT_EQ(dots.vertices.size(), 4u);
    ExpectAt(dots.vertices[3], 9, 9, 9);
    ExpectColour(dots.vertices[0], 0.4, 0.4, 0.4);
    const GlPrimitive& current = *Find(f, GlPrimitive::CurrentProfileLines);
    ASSERT_EQ(current.vertices.size(), 4u);
    ExpectColour(current.vertices[0], 0.7, 0.7, 0.7);
    const GlPrimitive& currentDots = *Find(f, GlPrimitive::CurrentProfilePoints);
    ASSERT_EQ(currentDots.vertices.size(), 3u);
    ExpectColour(currentDots.vertices[2], 0.7, 0, 0);

    // Counts past the grid stop at point 36; a current profile outside the grid draws nothing.
    store.profileHeader(0).PointCount = 40;
    p.ShowAllProfiles = false;
    // A count of 40 is cut to points 0 to 36, which are 37 dots. The 36 lines between them take 72
    // vertices.
    EXPECT_EQ(Find(BuildShadedFrame(store, p), GlPrimitive::CurrentProfilePoints)->vertices.size(), 37u);
    EXPECT_EQ(Find(BuildShadedFrame(store, p), GlPrimitive::CurrentProfileLines)->vertices.size(), 72u);
    // The highest profile number is 36. With 37 the pass is still in the list, which is why Find
    // gives a primitive here whose vertex list is empty.
    p.CurrentProfile = 37;
    EXPECT_TRUE(Find(BuildShadedFrame(store, p), GlPrimitive::CurrentProfilePoints)->vertices.empty());
}

TEST(ShadedFrame, PointsFollowTheSelection) {
    auto store = OneFacePart();
    // The point's own OnFlag stays 1. Its disappearance from the frame shows that the store's
    // selection entry decides whether a point is drawn.
    store->selection(0, 2) = 0;
    SetPoint(*store, 1, 1, 4, 4, 4);
    SetPoint(*store, 1, 2, 5, 5, 5, false);
    store->header(1).maxpoints = 2;
    ShadedParams p = AllOn();
    p.SelectedVertex = 3;
    const ShadedFrame f = BuildShadedFrame(*store, p);
    const GlPrimitive& own = *Find(f, GlPrimitive::CurrentPartPoints);
    // Points 1 and 3 remain, so the selected vertex 3 is at index 1. The highlight goes by point
    // number, not by position in the list.
    ASSERT_EQ(own.vertices.size(), 2u);
    ExpectColour(own.vertices[0], 0.7, 0, 0);
    ExpectColour(own.vertices[1], 0.9, 0.9, 0.9);
    const GlPrimitive& other = *Find(f, GlPrimitive::OtherPartPoints);
    ASSERT_EQ(other.vertices.size(), 1u);
    ExpectAt(other.vertices[0], 4, 4, 4);
    ExpectColour(other.vertices[0], 0.7, 0, 0);
}

TEST(ShadedFrame, BadElementsAreSkippedAndTheRestIsDrawn) {
    // The corner copies are filled here, before the corner numbers below are spoiled. A refresh
    // afterwards would look up points 23001 and -7 and destroy the good copies.
    auto store = ManyFaces(4);
    store->face(0, 1).group = 50;         // outside the table: group 0's Kd
    store->face(0, 2).corner3pt = 23001;  // corner numbers play no part: drawn from the copies
    store->face(0, 3).corner1pt = -7;
    store->face(0, 3).OnFlag = 0;  // off: left out, still counted
    // Header counts beyond the store, or below zero, must not lead to reads outside it. The frame
    // still shows the three selected points of part 0, and part 1 adds no face and no point.
    store->header(0).maxpoints = 30000;
    store->header(1).maxfaces = 9000;
    store->header(1).maxpoints = -4;
    ShadedParams p = AllOn();
    p.ShowSelectedFace = false;
    const ShadedFrame f = BuildShadedFrame(*store, p);
    const GlPrimitive& faces = *Find(f, GlPrimitive::Faces);
    ASSERT_EQ(faces.vertices.size(), 9u);  // faces 1, 2 and 4
    ExpectColour(faces.vertices[0], 0.2, 0.4, 0.6, "group 0");
    ExpectColour(faces.vertices[3], 0.11, 0.21, 0.31, "second face visited");
    EXPECT_FLOAT_EQ(faces.vertices[5].x, 50);  // face 2's third corner copy, point 3 (50, 80, -30)
    ExpectColour(faces.vertices[6], 0.13, 0.23, 0.33, "fourth face visited");
    // The outlines cover all four faces: neither the cleared OnFlag nor the bad corner numbers
    // take one away.
    EXPECT_EQ(Find(f, GlPrimitive::CurrentPartEdges)->vertices.size(), 4u * 3 * 2);
    EXPECT_EQ(Find(f, GlPrimitive::CurrentPartPoints)->vertices.size(), 3u);

    p.CurrentPart = 6;  // no such slot: its passes are empty, both parts count as the other part
    const ShadedFrame g = BuildShadedFrame(*store, p);
    EXPECT_TRUE(Find(g, GlPrimitive::CurrentPartEdges)->vertices.empty());
    EXPECT_TRUE(Find(g, GlPrimitive::CurrentPartPoints)->vertices.empty());
    // The three points come from part 0, which now counts as another part. Part 1 has a negative
    // count and adds none.
    EXPECT_EQ(Find(g, GlPrimitive::OtherPartPoints)->vertices.size(), 3u);
}

// ---- the transform ----------------------------------------------------------------------------------

TEST(ShadedTransform, WhereModelPointsLand) {
    ModelStore store;
    struct Case {
        const char* name;
        float angles[3];
        double offset[3];
        double zoom;
        double point[3];
        double x, y, depth;
    };
    // The window is 1200 by 1200, so its centre is 600 and a model length of 1 covers 600 * zoom
    // pixels. At start-up x is 600 + 600 * 0.0007 * -500 = 390, y is 600 + 600 * 0.0007 * -800 =
    // 264, and depth is 0.0007 * -100 = -0.07. The offset is added after the turns: in
    // offset_after_rotation (100, 0, 0) turns to (0, 100, 0), becomes (50, 100, 0) and lands at
    // 630, 660.
    const Case cases[] = {
        // start-up values: the origin lands 390 right of and 264 above the lower-left corner
        {"start_up_origin", {245, 0, 45}, {-500, -800, -100}, 0.0007, {0, 0, 0}, 390, 264, -0.07},
        {"about_x", {90, 0, 0}, {0, 0, 0}, 0.001, {0, 100, 0}, 600, 600, 0.1},
        {"about_z", {0, 0, 90}, {0, 0, 0}, 0.001, {100, 0, 0}, 600, 660, 0},
        // z is turned first, then x: (100, 0, 0) -> (0, 100, 0) -> (0, 0, 100)
        {"z_then_x", {90, 0, 90}, {0, 0, 0}, 0.001, {100, 0, 0}, 600, 600, 0.1},
        {"about_y", {0, 90, 0}, {0, 0, 0}, 0.001, {0, 0, 100}, 660, 600, 0},
        {"offset_after_rotation", {0, 0, 90}, {50, 0, 0}, 0.001, {100, 0, 0}, 630, 660, 0},
        {"negative_zoom_turns_the_picture", {0, 0, 0}, {0, 0, 0}, -0.001, {100, 200, 0}, 540, 480, 0},
    };
    for (const Case& c : cases) {
        ShadedParams p;
        for (int i = 0; i < 3; ++i) {
            p.ShadedViewAngles[i] = c.angles[i];
            p.ShadedViewOffset[i] = c.offset[i];
        }
        p.ShadedZoom = c.zoom;
        const ShadedFrame f = BuildShadedFrame(store, p);
        // The projection reads its transform from the frame, so a case fails if either the stored
        // transform or its use is wrong.
        const ShadedWindowPoint w = ProjectShaded(f, c.point[0], c.point[1], c.point[2]);
        EXPECT_NEAR(w.x, c.x, 1e-3) << c.name;
        EXPECT_NEAR(w.y, c.y, 1e-3) << c.name;
        EXPECT_NEAR(w.depth, c.depth, 1e-6) << c.name;
    }
}

// ---- view window button steps -----------------------------------------------------------------------

TEST(ViewButtons, AngleAndOffsetSteps) {
    struct Case {
        int button;
        float angle;
        double offset;
    };
    // Right adds 15 degrees but takes 50 off the offset, and left does the reverse. The button
    // value must match exactly: left and right together count as neither.
    for (const Case& c : {Case{RightButton, 15, -50}, Case{LeftButton, -15, 50}, Case{MiddleButton, 0, 0},
                          Case{LeftButton | RightButton, 0, 0}}) {
        float angle = 90;
        StepShadedAngle(angle, c.button);
        EXPECT_EQ(angle, 90 + c.angle) << c.button;
        double offset = -500;
        StepShadedOffset(offset, c.button);
        EXPECT_EQ(offset, -500 + c.offset) << c.button;
    }
}

TEST(ViewButtons, PanStepsStayInsideTheBar) {
    struct Case {
        int pan;
        int button;
        PanStep outcome;
        int after;
    };
    // Left adds 50 and right takes 50 off, within -3200 to 3200 inclusive. From 3150 a step
    // reaches 3200 and is still made; from 3200 it is refused and the pan keeps its value.
    // Unchanged is a separate outcome for a button that asks for no step, even at the end of the
    // range.
    const Case cases[] = {
        {300, LeftButton, PanStep::Moved, 350},         {300, RightButton, PanStep::Moved, 250},
        {3150, LeftButton, PanStep::Moved, 3200},       {3200, LeftButton, PanStep::Refused, 3200},
        {-3200, RightButton, PanStep::Refused, -3200},  {-3150, RightButton, PanStep::Moved, -3200},
        {3200, MiddleButton, PanStep::Unchanged, 3200},
    };
    for (const Case& c : cases) {
        int pan = c.pan;
        EXPECT_EQ(StepViewPan(pan, c.button), c.outcome) << c.pan << " " << c.button;
        EXPECT_EQ(pan, c.after) << c.pan << " " << c.button;
    }
}

TEST(ViewButtons, WireframeZoomScalesAboutTheTopLeftCorner) {
    // Left multiplies width and height by 0.75, right by 1.25. A click each way leaves 0.75 * 1.25
    // = 0.9375 of the size, so 969 becomes 726.75 and then 908.4375. The height is negative and
    // keeps its sign.
    double w = 969, h = -641;
    StepWireframeZoom(w, h, LeftButton);
    EXPECT_EQ(w, 726.75);
    EXPECT_EQ(h, -480.75);
    StepWireframeZoom(w, h, RightButton);
    EXPECT_EQ(w, 908.4375);  // not back to 969 by -641
    EXPECT_EQ(h, -600.9375);
    StepWireframeZoom(w, h, MiddleButton);
    EXPECT_EQ(w, 908.4375);

    // Zoomed out past the single range: the width becomes an infinity, the height still fits.
    double wide = 3e38, high = -2e38;
    StepWireframeZoom(wide, high, RightButton);
    EXPECT_TRUE(std::isinf(wide) && wide > 0);
    EXPECT_FLOAT_EQ(static_cast<float>(high), -2.5e38f);

    // The View Options IN/OUT: from -640 a left click gives -480 and moves both pans by 80.
    double w2 = 960, h2 = -640;
    StepWireframeZoom(w2, h2, LeftButton);
    EXPECT_EQ(h2, -480);
    // The shift is half of the old height minus the new one, rounded down: (-640 + 480) / 2 = -80.
    // Rounding goes toward minus infinity and not toward zero, so 80.125 gives 80 but -80.125
    // gives -81.
    EXPECT_EQ(WireframeZoomPanShift(-640, h2), -80);
    EXPECT_EQ(WireframeZoomPanShift(-641, -801.25), 80);
    EXPECT_EQ(WireframeZoomPanShift(-641, -480.75), -81);  // rounded down
}

TEST(ViewButtons, ShadedZoomStepsInTenThousandths) {
    // The zoom is kept as text. A click reads it, adds or takes off 0.0001 and formats the result,
    // hence "0.0008" with a leading zero. Without a step the text comes back as it was typed.
    std::string zoom = ".0007";
    EXPECT_EQ(StepShadedZoom(zoom, LeftButton), "0.0008");
    EXPECT_EQ(StepShadedZoom(zoom, MiddleButton), ".0007");
    // Each result is fed into the next click, so rounding errors could build up. The step to "0"
    // shows that no tiny remainder or minus sign is left over, and the zoom may go on below zero.
    const char* expected[] = {"0.0006", "0.0005", "0.0004", "0.0003", "0.0002", "0.0001", "0", "-0.0001"};
    for (const char* e : expected) {
        zoom = StepShadedZoom(zoom, RightButton);
        EXPECT_EQ(zoom, e);
    }
    // Text without a number reads as 0, so one left click gives a single step.
    EXPECT_EQ(StepShadedZoom("junk", LeftButton), "0.0001");
}

TEST(ViewButtons, ShadedZoomTextHasFifteenSignificantDigits) {
    struct Case {
        double v;
        const char* text;
    };
    // Fifteen digits hide the binary error of 0.1 + 0.2, which is 0.30000000000000004 in full.
    // Leading zeros do not count as digits, digits before the point do, trailing zeros are
    // dropped, and small values are written out without an exponent.
    for (const Case& c : {Case{0.0007, "0.0007"}, Case{0.1 + 0.2, "0.3"}, Case{1234.5, "1234.5"},
                          Case{100, "100"}, Case{1e-7, "0.0000001"}, Case{-0.0001, "-0.0001"}, Case{0, "0"},
                          Case{1.0 / 3, "0.333333333333333"}, Case{2.0 / 3 * 1000, "666.666666666667"}}) {
        EXPECT_EQ(FormatShadedZoom(c.v), c.text) << c.v;
    }
}

}  // namespace

namespace {

// The triangles of the faces, a group that always holds vertices here.
GlPrimitive& FacesOf(ShadedFrame& f) {
    for (GlPrimitive& p : f.prims)
        if (p.pass == GlPrimitive::Faces) return p;
    // ADD_FAILURE records the failure but lets the function run on, so a reference must still be
    // returned. That fallback needs a frame with at least one primitive.
    ADD_FAILURE() << "no faces in the frame";
    return f.prims.front();
}

// The change is a plain function pointer, so the lambdas in the table must not capture anything.
struct SameFrameCase {
    const char* name;
    void (*change)(ShadedFrame& f);
    bool same;
};
// GoogleTest finds this overload for the case type and prints its name instead of the raw bytes.
void PrintTo(const SameFrameCase& c, std::ostream* os) { *os << c.name; }

class SameFrameTest : public ::testing::TestWithParam<SameFrameCase> {};

TEST_P(SameFrameTest, ComparesEveryValueBitForBit) {
    auto store = OneFacePart();
    ShadedParams params = AllOn();
    SetProfile(*store, 0, {{0, 0, 0}, {10, 0, 20}});
    const ShadedFrame a = BuildShadedFrame(*store, params);
    ShadedFrame b = BuildShadedFrame(*store, params);
    // Both frames must match before the change. Otherwise the cases that expect a difference would
    // pass for the wrong reason.
    ASSERT_TRUE(SameFrame(a, b));
    GetParam().change(b);
    EXPECT_EQ(SameFrame(a, b), GetParam().same);
    // Asked both ways round, so a comparison that looks only at the first frame's primitives or
    // vertices would be found out.
    EXPECT_EQ(SameFrame(b, a), GetParam().same);
}

// Each case alters one value of the second frame. The zoom moves to the next float, which a
// comparison with a tolerance would miss. The colour case relies on face 1 being highlighted: its
// green is 0.9, so 0.5 is a change, whereas without the highlight material 5 would already give
// 0.5 and the frames would stay equal.
INSTANTIATE_TEST_SUITE_P(
    Frames, SameFrameTest,
    ::testing::Values(
        SameFrameCase{"nothing_changed", [](ShadedFrame&) {}, true},
        SameFrameCase{"zoom", [](ShadedFrame& f) { f.zoom = std::nextafter(f.zoom, 1.f); }, false},
        SameFrameCase{"viewport", [](ShadedFrame& f) { f.viewport[3] += 1; }, false},
        SameFrameCase{"translation", [](ShadedFrame& f) { f.translate[1] += 1; }, false},
        SameFrameCase{"angle", [](ShadedFrame& f) { f.rotations[2].angle += 1; }, false},
        SameFrameCase{"vertex_position", [](ShadedFrame& f) { FacesOf(f).vertices.back().x += 1; }, false},
        SameFrameCase{"vertex_colour", [](ShadedFrame& f) { FacesOf(f).vertices.front().colour.g = 0.5f; },
                      false},
        SameFrameCase{"point_size", [](ShadedFrame& f) { FacesOf(f).pointSize += 1; }, false},
        SameFrameCase{"one_vertex_less", [](ShadedFrame& f) { FacesOf(f).vertices.pop_back(); }, false},
        SameFrameCase{"one_group_less", [](ShadedFrame& f) { f.prims.pop_back(); }, false},
        SameFrameCase{"mode", [](ShadedFrame& f) { FacesOf(f).mode = GlPrimitive::Points; }, false},
        SameFrameCase{"not_a_number_on_one_side",
                      [](ShadedFrame& f) { f.translate[0] = std::numeric_limits<float>::quiet_NaN(); },
                      false}),
    PrintedName{});

TEST(SameFrame, ANotANumberCoordinateMatchesItsOwnBits) {
    auto store = OneFacePart();
    ShadedFrame a = BuildShadedFrame(*store, ShadedParams{});
    ShadedFrame b = BuildShadedFrame(*store, ShadedParams{});
    // A NaN is unequal to itself under ==, so a comparison by value would call these frames
    // different. The same bits on both sides must count as equal.
    a.translate[0] = b.translate[0] = std::numeric_limits<float>::quiet_NaN();
    EXPECT_TRUE(SameFrame(a, b));
}

}  // namespace
