/*
 * Builds plain-text reports on part faces and on the profile grid, reading the store without
 * changing it. The face reports are nested: the report calls a block per part, which calls a block
 * per face, and the area and perimeter sums travel back up through PartSums. Both profile reports
 * run through one loop, where ProfileDetail decides whether settings lines are added to the point
 * lines. Labels and blank lines are fixed text, spaces included.
 */
#include "files/Reports.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <string>

#include "core/Numbers.h"
#include "model/FaceMeasures.h"

namespace vx {

namespace {

// Rounds only what is printed: the caller's value is untouched, so sums go on with full precision.
std::string round2(double value) { return NumberText(RoundHalfEven(value, 2)); }

// Taking a list lets literals and strings be mixed freely, where a chain of + would need a
// std::string among its first two operands.
std::string concat(std::initializer_list<std::string> pieces) {
    std::string s;
    for (const std::string& p : pieces) s += p;
    return s;
}

double distance(double x1, double y1, double z1, double x2, double y2, double z2) {
    return std::sqrt((x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2) + (z1 - z2) * (z1 - z2));
}

// ---- face info ----

enum class FaceScope { AllParts, SinglePart };

// Running totals of one part. Faces that are turned off are added like the others.
struct PartSums {
    double area = 0;
    double perimeter = 0;
};

// Prints one face and adds its measures to sums, which the caller must carry on from face to face.
void writeFaceBlock(const ModelStore& store, int part, int f, int maxfaces, PartSums& sums, TextWriter& out) {
    const FaceRecord& r = store.face(part, f);
    const std::string counted =
        concat({"Part# ", IntText(part), " Triangle Face # ", IntText(f), " of ", IntText(maxfaces)});
    // The flag changes only this heading. With a value other than 0 or 1 no heading is printed,
    // and the measures still follow.
    if (r.OnFlag == 0) out.line(counted + " faces is turned off ");
    if (r.OnFlag == 1) out.line(counted + " faces is turned on ");

    const double* c = r.CornerCoords;
    // Measured on the face's own corner copies, not on the points that its corner numbers name. If
    // a point has moved since the copies were made, the report shows the older place.
    const std::array<double, 3> sides = RoundedSideLengths(c);
    for (int k = 0; k < 3; ++k) {
        // For k = 2 the coordinates start at element 6 and the label reads 3 to 1, because (2 + 1)
        // % 3 + 1 is 1. The third side thus closes the triangle.
        const int from = k * 3;
        const std::string a = IntText(k + 1);
        const std::string b = IntText((k + 1) % 3 + 1);
        out.line(concat({"Corner#", a, "  Dist from triangle corner ", a, " to ", b, "  ",
                         NumberText(sides[k]), " assigned to point#-->", IntText(r.corner(k))}));
        out.line(concat({"3d Location: X = ", round2(c[from]), " Y = ", round2(c[from + 1]),
                         " Z = ", round2(c[from + 2])}));
        if (k < 2) out.line("  ");
    }
    // Sides that no longer form a triangle once rounded give no area.
    const TriangleMeasure m = MeasureTriangle(sides[0], sides[1], sides[2]);
    const double perimeter = m.perimeter;
    const double area = m.area;
    // Both measures come from the rounded sides, so the totals agree with the side lengths shown:
    // sides 3, 4 and 5 add 6 to the area and 12 to the perimeter.
    sums.area += area;
    sums.perimeter += perimeter;
    out.line(concat({"Parimiter = ", NumberText(perimeter), " Area = ", PrintItem(area)}));
    out.line("  ");
    out.line("   ");
    out.line("   ");
}

// Prints one part from its heading to its totals and returns the unrounded sums, which the report
// on all parts adds up further.
PartSums writePartBlock(const ModelStore& store, int part, FaceScope scope, TextWriter& out) {
    // Both the number of faces and the number of the last one, as faces count from 1. With 0 the
    // heading and zero totals are still printed.
    const int maxfaces = store.header(part).maxfaces;
    out.line("       ");
    out.line("        ");
    out.line("---------------------------- Part # " + IntText(part) + "-------------------------------");
    PartSums sums;
    for (int f = 1; f <= maxfaces; ++f) writeFaceBlock(store, part, f, maxfaces, sums, out);
    out.line(concat({"Total Faces for Part# ", IntText(part), " is ", IntText(maxfaces)}));
    out.line(concat({"Total Sqr Units in Part# ", IntText(part), " = ", round2(sums.area)}));
    // The scope affects nothing but the wording of this label.
    out.line((scope == FaceScope::AllParts ? "Total Part# Face Parimiters = "
                                           : "Total Part# Face Parimiters Length = ") +
             round2(sums.perimeter));
    return sums;
}

// ---- profiles ----

// The points a profile lists: 0..PointCount, at most up to the grid's last point; -1 for none.
int lastListedPoint(const ModelStore& store, int j) {
    // PointCount acts as the last point number: 4 lists the five points 0 to 4. The cap keeps
    // later point lookups inside the grid.
    return std::min<int>(store.profileHeader(j).PointCount, MaxProfilePoint);
}

// The profile comes first in this parameter list, but second in the store's profilePoint().
double pointDistance(const ModelStore& store, int j, int a, int b) {
    const ProfilePoint& p = store.profilePoint(a, j);
    const ProfilePoint& q = store.profilePoint(b, j);
    return distance(p.X, p.Y, p.Z, q.X, q.Y, q.Z);
}

void writePointLine(const ModelStore& store, int j, int k, int n, TextWriter& out) {
    const ProfilePoint& p = store.profilePoint(k, j);
    std::string line = concat({"profile pt# ", IntText(k), " Xloc:", round2(p.X), " YLoc:", round2(p.Y),
                               " ZLoc:", round2(p.Z), "  Line Length to next point is: "});
    // The last point has no next one, so its line gives the distance between points 0 and n, the
    // closing side of the outline. With n = 3, points 0 to 2 show the way to their successor and
    // point 3 the way from 0 to 3. A single point, n = 0, shows a distance of zero.
    if (k < n)
        line += round2(pointDistance(store, j, k, k + 1));
    else
        line += round2(pointDistance(store, j, 0, n)) + " or N/A";
    out.line(line);
}

void writeOpening(TextWriter& out) {
    out.line("  ");
    out.line(ReportBanner);
    out.line("       ");
}

void writeProfileHeading(int j, TextWriter& out) {
    out.line("---------------------------- Profile# " + IntText(j) + "-------------------------------");
}

void writeProfileClosing(TextWriter& out) {
    out.line("  ");
    out.line("  ");
}

// Two overloads let real and whole settings stand side by side in one list. A plain int argument
// would not compile, since it converts equally well to either type.
std::string t(double value) { return NumberText(value); }
std::string t(int16_t value) { return IntText(value); }

// The seven lines group the settings just as the header lines of the profile section do, and show
// them unrounded.
void writeExtrudeHeader(const ProfileHeader& h, TextWriter& out) {
    out.line("Parametric info for extrude operation:  ");
    out.line(concat({"General Z axis Angle ", t(h.GeneralAngleX), " General Y axis angle", t(h.GeneralAngleY),
                     " General Z axis angle", t(h.GeneralAngleZ)}));
    out.line(concat({" General move X amnt", t(h.GeneralMoveX), " General move Y amnt ", t(h.GeneralMoveY),
                     " General move Z amnt ", t(h.GeneralMoveZ)}));
    out.line(concat({" General mult X amnt ", t(h.GeneralMultX), " General mult Y amnt ", t(h.GeneralMultY),
                     " General mult Z amnt ", t(h.GeneralMultZ)}));
    out.line(concat({" Bot Cap 0=no 1 = yes ", t(h.BottomCap), " Top Cap 0=no 1 = yes ", t(h.TopCap),
                     " Number of Layers ", t(h.NumberOfLayers), " Prof# for Origin path",
                     t(h.OriginPathProfile)}));
    out.line(
        concat({" Profile for X add ", t(h.PathProfileX), " Profile for Y add ", t(h.PathProfileY),
                " Profile for Z add", t(h.PathProfileZ), " Layer to Layer spacing ", t(h.LayerSpacing)}));
    out.line(concat({" Profile for X mult ", t(h.AdditiveProfile1X), "  Profile for Y mult ",
                     t(h.AdditiveProfile1Y), " Profile for Z mult ", t(h.AdditiveProfile1Z)}));
    out.line(concat({" Profile for X mult ", t(h.AdditiveProfile2X), " Profile for Y mult ",
                     t(h.AdditiveProfile2Y), " Profile for Z mult", t(h.AdditiveProfile2Z)}));
}

// Follows the line of its point and prints the values as stored, without the rounding used for the
// location. The bend settings and MultZb are not listed.
void writeSectionSettings(const ProfilePoint& p, TextWriter& out) {
    out.line(
        concat({" Z Axis Angle", t(p.AngleZ), " Y Axis Angle", t(p.AngleY), " Z Axis Angle ", t(p.AngleX)}));
    out.line(concat({" Move X amnt ", t(p.MoveX), " Move Y amnt", t(p.MoveY), " Move Z amnt ", t(p.MoveZ)}));
    out.line(concat({" Mult X amnt ", t(p.MultX), " Mult Y amnt ", t(p.MultY), " Mult Z amnt ", t(p.MultZ)}));
    out.line(concat({" Mult X amnt from additve profile #1 ", t(p.AdditiveMult1X),
                     " Mult Y amnt from additve profile #1  ", t(p.AdditiveMult1Y),
                     " Mult Z amnt from additve profile #1 ", t(p.AdditiveMult1Z)}));
    out.line(concat({" Mult X amnt from additve profile #2 ", t(p.AdditiveMult2X),
                     " Mult Y amnt from additve profile #2  ", t(p.AdditiveMult2Y),
                     " Mult Z amnt from additve profile #2 ", t(p.AdditiveMult2Z)}));
}

// Parametric adds lines to the Points report and takes none away.
enum class ProfileDetail { Points, Parametric };

void writeProfileReport(const ModelStore& store, ProfileDetail detail, TextWriter& out) {
    writeOpening(out);
    for (int j = 0; j <= MaxProfileNumber; ++j) {
        const int n = lastListedPoint(store, j);
        writeProfileHeading(j, out);
        if (detail == ProfileDetail::Parametric) writeExtrudeHeader(store.profileHeader(j), out);
        // With n = -1 the loop does not run, so a profile without points keeps its heading and
        // closing lines.
        for (int k = 0; k <= n; ++k) {
            writePointLine(store, j, k, n, out);
            if (detail == ProfileDetail::Parametric) writeSectionSettings(store.profilePoint(k, j), out);
        }
        writeProfileClosing(out);
    }
}

}  // namespace

void WriteObjInfoAllParts(const ModelStore& store, TextWriter& out) {
    out.line(ReportBanner);
    long totalFaces = 0;
    double totalPerimeter = 0;
    double totalArea = 0;
    for (int part = 0; part <= 1; ++part) {
        const PartSums sums = writePartBlock(store, part, FaceScope::AllParts, out);
        // Taken from the part header, so the total counts faces that are turned off too.
        totalFaces += store.header(part).maxfaces;
        totalPerimeter += sums.perimeter;
        totalArea += sums.area;
    }
    out.line("   ");
    out.line("  ");
    out.line("Total Faces in all Part#'s = " + IntText(totalFaces) + " ");
    // The part totals are rounded when printed, but these sums are not, so they may show more
    // decimals than the part totals above them.
    out.line("Total Face Parimiter Lengths in All Part#'s = " + NumberText(totalPerimeter));
    out.line("Total Sqr Units in all Parts#'s= " + NumberText(totalArea));
}

// The part number goes to the store unchecked here, so the caller must pass an existing slot. The
// returned sums are not needed, as the part block has printed them.
void WriteObjInfoPart(const ModelStore& store, int part, TextWriter& out) {
    out.line(ReportBanner);
    writePartBlock(store, part, FaceScope::SinglePart, out);
}

void WriteProfileInfoReport(const ModelStore& store, TextWriter& out) {
    writeProfileReport(store, ProfileDetail::Points, out);
}

void WriteParametricProfileReport(const ModelStore& store, TextWriter& out) {
    writeProfileReport(store, ProfileDetail::Parametric, out);
}

}  // namespace vx
