// The face display's steps as plain functions: the face fields, the side lengths, the preview text,
// the flat layout's step search and the drawings of the layout; and the counts the "Max pts" and
// "Max Faces" boxes give a part.
#include <gtest/gtest.h>

#include <cmath>

#include "core/Numbers.h"
#include "faces/FaceDisplay.h"
#include "faces/PartCounts.h"
#include "model/FaceMeasures.h"
#include "view/ViewFixture.h"

using namespace vx;
using namespace vxtest;

namespace {

// Builds a record without a store; the nine coordinates are x, y, z of corner 1, then of corner 2,
// then of corner 3. The corner numbers are not looked up, so a test may pair them with any
// coordinates, as FaceFields does with corners 0 and 23000.
FaceRecord Face(std::array<double, 9> coords, std::array<int32_t, 3> corners = {1, 2, 3}) {
    FaceRecord r;
    r.corner1pt = corners[0];
    r.corner2pt = corners[1];
    r.corner3pt = corners[2];
    r.OnFlag = 1;
    for (int i = 0; i < 9; ++i) r.CornerCoords[i] = coords[static_cast<size_t>(i)];
    return r;
}

// The length label texts of a face, as the face display writes them.
std::array<std::string, 3> LabelTexts(const FaceRecord& r, bool exchange) {
    // With exchange set, the second and third lengths trade places. FacePreviewText gets these
    // texts instead of the lengths, so its perimeter and area follow from what the labels show.
    const std::array<double, 3> d = LabelSideLengths(r, exchange);
    return {NumberText(d[0]), NumberText(d[1]), NumberText(d[2])};
}

// The third side grows as the angle opens, so the search starts at 0 and adds a tenth of a degree
// per pass. The first pass is at 0, hence 902 passes end at 90.1. For 3, 5, 4 the exact angle is
// arccos(18 / 30), about 53.13, so the first tenth that reaches it is 53.2, on pass 533.
TEST(FlatTriangleLayout, StopsAtTheFirstAngleThatReachesTheThirdSide) {
    // Sides 5, 2, 3 end on the first pass, because at angle 0 the free ends are already 5 - 2 = 3
    // apart. Sides 1, 1, 2 would need exactly 180 degrees, which no pass hits, so the search gives
    // up after 2000 passes at 199.9.
    struct Case {
        double a, b, c;
        double angle;
        int passes;
        bool reached;
    } cases[] = {
        {3, 4, 5, 90.1, 902, true},
        {3, 5, 4, 53.2, 533, true},
        {1, 1, 1, 60.1, 602, true},  // at 60 the converted angle falls just short of 1
        {0, 0, 0, 0, 1, true},
        {5, 2, 3, 0, 1, true},
        {1, 1, 2, 199.9, 2000, false},  // the converted angle passes 180 between two passes
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << ", " << c.b << ", " << c.c);
        const FlatLayout l = FlatTriangleLayout(c.a, c.b, c.c);
        EXPECT_NEAR(l.angle, c.angle, 1e-9);
        EXPECT_EQ(l.passes, c.passes);
        EXPECT_EQ(l.reached, c.reached);
        EXPECT_EQ(l.px, c.a);
        // Q keeps its distance b from the origin even when the search gave up; a layout that does
        // not close shows only in reached.
        EXPECT_NEAR(std::hypot(l.qx, l.qy), c.b, 1e-12);
    }
    const FlatLayout l = FlatTriangleLayout(3, 4, 5);
    // At 90.1 degrees Q is (4 cos, 4 sin), so x is slightly negative although 3, 4, 5 has a right
    // angle.
    EXPECT_NEAR(l.qx, -0.00698, 1e-5);
    EXPECT_NEAR(l.qy, 3.99999, 1e-5);
    // A negative step opens the angle downwards and mirrors Q in the first side.
    const FlatLayout mirrored = FlatTriangleLayout(3, 4, 5, -0.1);
    EXPECT_NEAR(mirrored.qx, l.qx, 1e-12);
    EXPECT_NEAR(mirrored.qy, -l.qy, 1e-12);
}

// Face 1 and face 2 over the corners (0, 0, 0), (3, 0, 0), (3, 4, 0): the even face shows its last two
// lengths exchanged.
TEST(FacePreviewText, PrintsTheLengthsPerimeterAndAreaOfTheFace) {
    const FaceRecord r = Face({0, 0, 0, 3, 0, 0, 3, 4, 0}, {4, 5, 6});
    struct Case {
        int f;
        std::array<const char*, 3> labels;
    } cases[] = {{1, {"3", "4", "5"}}, {2, {"3", "5", "4"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.f);
        const std::array<std::string, 3> labels = LabelTexts(r, IsEvenFace(c.f));
        EXPECT_EQ(labels, (std::array<std::string, 3>{c.labels[0], c.labels[1], c.labels[2]}));
        // Perimeter and area do not depend on the order of the sides, so both faces print 12 and
        // 6: half the perimeter is 6, and the root of 6 * 3 * 2 * 1 is 6. The scale is a single
        // and must print with its own few digits, not with those it gains when widened to a
        // double.
        const PreviewText t = FacePreviewText(c.f, 9, {4, 5, 6}, labels, -17.775f);
        ASSERT_TRUE(t.complete);
        const std::vector<std::string> expected = {
            " ",
            " Triangle Face# " + std::to_string(c.f) + " of 9",
            " Red pt(c1)    match pt>>>4",
            " Green pt(c2) match pt>>>5",
            " Blue pt(c3)   match pt>>>6",
            std::string(" Dist (c1)->(c2) ") + c.labels[0],
            std::string(" Dist (c2)->(c3) ") + c.labels[1],
            std::string(" Dist (c3)->(c1) ") + c.labels[2],
            " Parimiter =  12 ",
            " Area =  6 ",
            " View Scale -17.775",
        };
        EXPECT_EQ(t.lines, expected);
    }
}

TEST(FacePreviewText, MeasuresFromTheRoundedLengthsAndStopsWithoutAnArea) {
    const double h = std::sqrt(3.0) / 2;
    // For the equilateral face the half perimeter is 1.5 and the root of 1.5 * 0.5 * 0.5 * 0.5 is
    // 0.433, shown as 0.43. For 1, 1, 2.01 the half perimeter 2.005 is less than the longest side,
    // which makes the product under the root negative.
    struct Case {
        const char* name;
        std::array<double, 9> corners;
        const char* perimeterLine;
        const char* areaLine;  // null: the text ends with the perimeter
    } cases[] = {
        {"equilateral", {0, 0, 0, 1, 0, 0, 0.5, h, 0}, " Parimiter =  3 ", " Area =  0.43 "},
        {"one point", {2, 2, 2, 2, 2, 2, 2, 2, 2}, " Parimiter =  0 ", " Area =  0 "},
        {"on a line", {0, 0, 0, 1, 0, 0, 2, 0, 0}, " Parimiter =  4 ", " Area =  0 "},
        // 1, 1 and 2.01 once rounded: no triangle, so no area.
        {"rounded apart", {0, 0, 0, 1.004, 0, 0, 2.008, 0, 0}, " Parimiter =  4.01 ", nullptr},
        // A corner at 1e200: two sides that are no finite number, so no area either.
        {"a corner at 1e200", {0, 0, 0, 0, 1e200, 0, 1, 0, 0}, " Parimiter =  Inf ", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PreviewText t = FacePreviewText(1, 1, {1, 2, 3}, LabelTexts(Face(c.corners), false), 200.0f);
        ASSERT_GE(t.lines.size(), 9u);
        EXPECT_EQ(t.lines[8], c.perimeterLine);
        if (c.areaLine) {
            ASSERT_EQ(t.lines.size(), 11u);
            EXPECT_TRUE(t.complete);
            EXPECT_EQ(t.lines[9], c.areaLine);
            EXPECT_EQ(t.lines[10], " View Scale 200");
        } else {
            EXPECT_FALSE(t.complete);
            EXPECT_EQ(t.lines.size(), 9u);
        }
    }
}

TEST(FaceFields, ShowsTheCornerCopiesRoundedHalvesToEven) {
    // 0.125 and 0.375 are exact in binary and so true halves: one goes down to 0.12, the other up
    // to 0.38, each to the even digit. Trailing zeros are dropped, so -1.005 shows as -1.
    const FaceRecord r = Face({0.125, 0.375, 2.675, -1.005, 1e-9, 7, 3, 4, 5}, {12, 0, 23000});
    const FaceFieldTexts t = FaceFields(r);
    EXPECT_EQ(t.numbers, (std::array<std::string, 4>{"12", "0", "23000", "1"}));
    EXPECT_EQ(t.coords, (std::array<std::string, 9>{"0.12", "0.38", "2.68", "-1", "0", "7", "3", "4", "5"}));
}

TEST(FaceDrawings, DrawTheThreeSidesFromTheOrigin) {
    const FlatLayout l = FlatTriangleLayout(3, 4, 5);
    // Q as the list holds it, a single (stored through memory: the optimiser would keep the double).
    volatile float singleX = static_cast<float>(2 + l.qx), singleY = static_cast<float>(-1 + l.qy);
    // Widened back to double, so that the comparison sees the single's rounding and not the
    // layout's full precision.
    const double qx = singleX, qy = singleY;
    const int red = Rgb(250, 10, 10), green = Rgb(10, 250, 10), blue = Rgb(10, 10, 250);

    DrawList view;
    view.setWidth(3);  // the view's pen width stays
    // The origin (2, -1) shifts the whole layout: P, at (3, 0) in the layout, is drawn at (5, -1).
    // The sides run origin to P, origin to Q, P to Q.
    FaceViewDrawing(view, 2, -1, l);
    EXPECT_EQ(Ops(view), (std::vector<Drawn>{L(2, -1, 5, -1, red, 3), L(2, -1, qx, qy, green, 3),
                                              L(5, -1, qx, qy, blue, 3)}));
    DrawList refresh;
    FaceViewDrawing(refresh, 2, -1, l, PreviewRefreshColours);
    EXPECT_EQ(Ops(refresh), (std::vector<Drawn>{L(2, -1, 5, -1, Rgb(250, 100, 100)),
                                                 L(2, -1, qx, qy, Rgb(100, 250, 100)),
                                                 L(5, -1, qx, qy, Rgb(100, 100, 250))}));

    DrawList preview;
    FacePreviewDrawing(preview, 2, -1, l);
    // The order counts: each side is followed at once by the mark at its far end, in the same
    // colour.
    EXPECT_EQ(Ops(preview), (std::vector<Drawn>{L(2, -1, 5, -1, red), D(5, -1, red, 6), L(2, -1, qx, qy, green),
                                                 D(2, -1, green, 6), L(5, -1, qx, qy, blue), D(qx, qy, blue, 6)}));
    EXPECT_EQ(preview.width(), 1);
}

// The shared measure of the face report, the area estimate and the face display.
TEST(MeasureTriangle, RoundsThePerimeterAndHeronsAreaOfRoundedSides) {
    // The sum 0.1 + 0.2 + 0.3 is slightly more than 0.6 in doubles, so an exact match with 0.6
    // needs the rounding. An area of 0 with hasArea set is a flat triangle; without it, the 0 is
    // just a filler.
    struct Case {
        double a, b, c;
        double perimeter, area;
        bool hasArea;
    } cases[] = {
        {3, 4, 5, 12, 6, true},
        {1, 1, 1, 3, 0.43, true},
        {0.1, 0.2, 0.3, 0.6, 0, true},
        {1, 1, 2.01, 4.01, 0, false},
        {std::nan(""), 1, 1, std::nan(""), 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << ", " << c.b << ", " << c.c);
        const TriangleMeasure m = MeasureTriangle(c.a, c.b, c.c);
        // NaN is unequal to itself, so EXPECT_EQ would fail even on the right result.
        if (std::isnan(c.perimeter))
            EXPECT_TRUE(std::isnan(m.perimeter));
        else
            EXPECT_EQ(m.perimeter, c.perimeter);
        EXPECT_EQ(m.area, c.area);
        EXPECT_EQ(m.hasArea, c.hasArea);
    }
    const double corners[9] = {0, 0, 0, 1.004, 0, 0, 2.008, 0, 0};
    // The exact sides 1.004, 1.004 and 2.008 lie on one line; rounding each by itself gives 1 + 1
    // < 2.01, which no triangle can have.
    EXPECT_EQ(RoundedSideLengths(corners), (std::array<double, 3>{1, 1, 2.01}));

    // A side whose squares overflow is not a finite number: such a face has no area.
    const double far[9] = {0, 0, 0, 0, 1e200, 0, 1, 0, 0};
    const std::array<double, 3> sides = RoundedSideLengths(far);
    EXPECT_TRUE(std::isinf(sides[0]));
    const TriangleMeasure m = MeasureTriangle(sides[0], sides[1], sides[2]);
    EXPECT_TRUE(std::isinf(m.perimeter));
    EXPECT_FALSE(m.hasArea);
}

TEST(PlanPartCounts, ReadsClampsRoundsAndChecksTheBoxes) {
    // Counts are held to 23000 points and 7700 faces, and halves round to even: 12.5 gives 12 and
    // 13.5 gives 14, while the counts text keeps the typed fraction. Zero points are allowed, zero
    // faces are not. One bad box makes the whole plan invalid, as "abc" does beside a good "3".
    struct Case {
        const char* points;  // null: the box is not applied
        const char* faces;
        bool valid;
        int pointCount, faceCount;
        bool pointsClamped, facesClamped;
        const char* counts;  // with a part of 9 faces and 20 points
    } cases[] = {
        {"30000", nullptr, true, 23000, 0, true, false, "faces 9 points 23000"},
        {"3000", nullptr, true, 3000, 0, false, false, "faces 9 points 3000"},
        {nullptr, "12.5", true, 0, 12, false, false, "faces 12.5 points 20"},
        {nullptr, "13.5", true, 0, 14, false, false, "faces 13.5 points 20"},
        {"0", "9000", true, 0, 7700, false, true, "faces 7700 points 0"},
        {"12abc", "1", true, 12, 1, false, false, "faces 1 points 12"},
        {"", nullptr, false, 0, 0, false, false, ""},
        {nullptr, "", false, 0, 0, false, false, ""},
        {"-5", nullptr, false, 0, 0, false, false, ""},
        {nullptr, "-5", false, 0, 0, false, false, ""},
        {nullptr, "0.5", false, 0, 0, false, false, ""},  // rounds to no face
        {"abc", "3", false, 0, 0, false, false, ""},
        {"7", "0", false, 0, 0, false, false, ""},
    };
    // Supplies the count of a box that is not applied: with only the faces box, the text still
    // says points 20.
    PartHeader current;
    current.maxfaces = 9;
    current.maxpoints = 20;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.points ? c.points : "-") << " / " << (c.faces ? c.faces : "-"));
        // A null becomes an absent box, which is valid; an empty string stays a box that was
        // applied and is refused.
        auto text = [](const char* t) { return t ? std::optional<std::string>(t) : std::nullopt; };
        const PartCountsPlan plan = PlanPartCounts(text(c.points), text(c.faces));
        EXPECT_EQ(plan.valid, c.valid);
        if (!c.valid) continue;
        EXPECT_EQ(plan.points, c.points != nullptr);
        EXPECT_EQ(plan.faces, c.faces != nullptr);
        // For a box that is not applied, the 0 in the table is a filler and is not compared.
        if (plan.points) {
            EXPECT_EQ(plan.pointCount, c.pointCount);
        }
        if (plan.faces) {
            EXPECT_EQ(plan.faceCount, c.faceCount);
        }
        EXPECT_EQ(plan.pointsClamped, c.pointsClamped);
        EXPECT_EQ(plan.facesClamped, c.facesClamped);
        EXPECT_EQ(PlannedCountsText(plan, current), c.counts);
    }
}

}  // namespace
