/*
 * Turns a face's stored values into the texts and line drawings that show it. Side lengths come
 * from the corner copies in the face record, whereas CornerPosition and FaceCentre read the points
 * themselves, so the two differ when the copies are out of date. FlatTriangleLayout finds a flat
 * shape from three lengths, and the two drawing functions place that shape at a given origin
 * without measuring again.
 */
#include "faces/FaceDisplay.h"

#include <cmath>
#include <limits>

#include "core/Numbers.h"
#include "model/FaceMeasures.h"

namespace vx {

FaceFieldTexts FaceFields(const FaceRecord& face) {
    FaceFieldTexts t;
    t.numbers = {IntText(face.corner1pt), IntText(face.corner2pt), IntText(face.corner3pt), IntText(face.OnFlag)};
    for (int i = 0; i < 9; ++i) t.coords[static_cast<size_t>(i)] = NumberText(RoundHalfEven(face.CornerCoords[i], 2));
    return t;
}

std::array<std::string, 4> PointFields(const PointRecord& point, int16_t selection) {
    return {NumberText(RoundHalfEven(point.X, 2)), NumberText(RoundHalfEven(point.Y, 2)),
            NumberText(RoundHalfEven(point.Z, 2)), IntText(selection)};
}

std::array<double, 3> LabelSideLengths(const FaceRecord& face, bool exchange) {
    const std::array<double, 3> d = RoundedSideLengths(face.CornerCoords);
    // Lengths d12 = 3, d23 = 4 and d31 = 5 come back as 3, 5, 4.
    if (exchange) return {d[0], d[2], d[1]};
    return d;
}

namespace {

// A length label read back: its leading number, or the value a label shows for a side that is not a
// finite number ("Inf", "NaN"), which has no area.
double lengthOf(const std::string& text) {
    // These texts are compared whole before Val, which looks for a leading number and would lose
    // the non-finite value.
    for (double v : {std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()})
        if (text == NumberText(v)) return v;
    return Val(text);
}

}  // namespace

PreviewText FacePreviewText(int f, int faceCount, const std::array<int32_t, 3>& corners,
                            const std::array<std::string, 3>& lengthTexts, float userHeight) {
    PreviewText t;
    t.lines = {
        " ",
        " Triangle Face# " + IntText(f) + " of " + IntText(faceCount),
        " Red pt(c1)    match pt>>>" + IntText(corners[0]),
        " Green pt(c2) match pt>>>" + IntText(corners[1]),
        " Blue pt(c3)   match pt>>>" + IntText(corners[2]),
        " Dist (c1)->(c2) " + lengthTexts[0],
        " Dist (c2)->(c3) " + lengthTexts[1],
        " Dist (c3)->(c1) " + lengthTexts[2],
    };
    // Measuring the label texts keeps the results in step with the rounded lengths printed above:
    // 3, 4 and 5 give a perimeter of 12 and an area of 6.
    const TriangleMeasure m =
        MeasureTriangle(lengthOf(lengthTexts[0]), lengthOf(lengthTexts[1]), lengthOf(lengthTexts[2]));
    t.lines.push_back(" Parimiter = " + PrintItem(m.perimeter));
    if (!m.hasArea) {
        // The view scale line is dropped too, so the list then has 9 entries instead of 11.
        t.complete = false;
        return t;
    }
    t.lines.push_back(" Area = " + PrintItem(m.area));
    t.lines.push_back(" View Scale " + SingleText(userHeight));
    return t;
}

FlatLayout FlatTriangleLayout(double a, double b, double c, double step) {
    FlatLayout l;
    l.px = a * std::cos(0.0);
    const double py = a * std::sin(0.0);
    double t = 0;
    // The distance from P starts at |a - b| and grows as Q swings away, so the first pass that
    // reaches c is the closest one from above. For sides 3, 4 and 5 it starts at 1 and stops near
    // 90 degrees, after about 900 passes at a step of 0.1. A NaN length makes the comparison false
    // on each pass, so the loop then runs to MaxPasses.
    while (l.passes < FlatLayout::MaxPasses) {
        ++l.passes;
        // Stored before t advances, so the angle belongs to the same pass as qx and qy.
        l.angle = t;
        l.qx = b * std::cos(t * DegToRad);
        l.qy = b * std::sin(t * DegToRad);
        const double e = std::sqrt((l.px - l.qx) * (l.px - l.qx) + (py - l.qy) * (py - l.qy));
        t += step;
        if (e >= c) {
            l.reached = true;
            break;
        }
    }
    return l;
}

void FaceViewDrawing(DrawList& list, double ox, double oy, const FlatLayout& layout, const SideColours& colours) {
    // P lies on the layout's horizontal axis, so its y is the origin's.
    const double px = ox + layout.px, py = oy, qx = ox + layout.qx, qy = oy + layout.qy;
    list.setColour(colours.op);
    list.line(ox, oy, px, py);
    list.setColour(colours.oq);
    list.line(ox, oy, qx, qy);
    list.setColour(colours.pq);
    list.line(px, py, qx, qy);
}

void FacePreviewDrawing(DrawList& list, double ox, double oy, const FlatLayout& layout) {
    const double px = ox + layout.px, py = oy, qx = ox + layout.qx, qy = oy + layout.qy;
    const SideColours& c = FaceDisplayColours;
    struct Side {
        int colour;
        double x1, y1, x2, y2;  // the side
        double dx, dy;          // its dot
    };
    const Side sides[] = {{c.op, ox, oy, px, py, px, py}, {c.oq, ox, oy, qx, qy, ox, oy}, {c.pq, px, py, qx, qy, qx, qy}};
    for (const Side& s : sides) {
        // The previous side's dot left the pen at width 6.
        list.setWidth(1);
        list.setColour(s.colour);
        list.line(s.x1, s.y1, s.x2, s.y2);
        list.setWidth(6);
        list.dot(s.dx, s.dy);
    }
    list.setWidth(1);
}

Point3 CornerPosition(const ModelStore& store, int part, int f, int k) {
    // k counts from 1, the record's corner index from 0.
    const PointRecord& p = store.point(part, store.face(part, f).corner(k - 1));
    return Point3{p.X, p.Y, p.Z};
}

Point3 FaceCentre(const ModelStore& store, int part, int f) {
    const Point3 c[] = {CornerPosition(store, part, f, 1), CornerPosition(store, part, f, 2),
                        CornerPosition(store, part, f, 3)};
    return Point3{(c[0].X + c[1].X + c[2].X) / 3, (c[0].Y + c[1].Y + c[2].Y) / 3, (c[0].Z + c[1].Z + c[2].Z) / 3};
}

}  // namespace vx
