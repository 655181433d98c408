// The face info and profile reports: their lines, the rounding of lengths and areas, faces that are
// no triangle, and profiles whose point counts run past the grid or below zero.
#include "files/Reports.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "model/PartFixture.h"
#include "support/CaseNames.h"
#include "support/FileHelpers.h"

using namespace vx;
using namespace vxtest;

namespace {

using CornerCopies = std::array<double, 9>;

// Nine numbers are three corners in a row, x, y, z each: (0,0,0), (3,0,0) and (3,4,0). The sides
// are 3, 4 and 5, so the perimeter is 12 and the area 6.
const CornerCopies Right345 = {0, 0, 0, 3, 0, 0, 3, 4, 0};
// Sides of exactly 0.125 and 0.375 (the third is 0.395...).
const CornerCopies EighthSides = {0, 0, 0, 0.125, 0, 0, 0.125, 0.375, 0};
// On one line: the sides round to 0.33, 0.33 and 0.67, which no triangle has.
const CornerCopies Collinear = {0, 0, 0, 0.334, 0, 0, 0.668, 0, 0};

// Appends a face to a part. The report reads its lengths and locations from the corner copies set
// here, since no points are laid in the store, and the three point numbers serve only as the
// printed "assigned to" labels.
void addFace(ModelStore& s, int part, const CornerCopies& c, int onFlag = 1, int firstPoint = 7) {
    PartHeader& h = s.header(part);
    // The raised count is also the index of the new face, so faces run from 1 to maxfaces and slot
    // 0 stays unused.
    ++h.maxfaces;
    FaceRecord& r = s.face(part, h.maxfaces);
    std::copy(c.begin(), c.end(), r.CornerCoords);
    r.OnFlag = static_cast<int16_t>(onFlag);
    r.corner1pt = firstPoint;
    r.corner2pt = firstPoint + 1;
    r.corner3pt = firstPoint + 2;
}

// Inside this namespace the local name hides the helper of the same name, so the call has to be
// qualified.
std::vector<std::string> linesOf(const TextWriter& out) { return vxtest::linesOf(out.str()); }

// The count must not exceed the number of lines, or the first iterator would fall before the
// beginning. Callers check the size of the report first.
std::vector<std::string> lastLines(const std::vector<std::string>& lines, size_t count) {
    return {lines.end() - static_cast<long>(count), lines.end()};
}

// Each test gets a fixture of its own and with it a fresh store, so faces and profiles laid by one
// test never reach another. No defaults are applied: the tests rely on the state a newly built
// store has.
class ReportTest : public ::testing::Test {
protected:
    std::unique_ptr<ModelStore> store = std::make_unique<ModelStore>();
};

}  // namespace

TEST_F(ReportTest, SinglePartReportOfTheRightTriangle) {
    addFace(*store, 1, Right345);
    addFace(*store, 0, EighthSides);  // another part stays out of the report
    TextWriter out;
    WriteObjInfoPart(*store, 1, out);
    // The whole report is compared, spaces included, because the blank lines differ in width. The
    // side printed at corner 3 closes the triangle from (3,4) back to (0,0), which gives 5. With a
    // single face, the part totals repeat that face's area 6 and perimeter 12.
    const std::vector<std::string> expected = {
        "Vextorin2 Trimo v2.14",
        "       ",
        "        ",
        "---------------------------- Part # 1-------------------------------",
        "Part# 1 Triangle Face # 1 of 1 faces is turned on ",
        "Corner#1  Dist from triangle corner 1 to 2  3 assigned to point#-->7",
        "3d Location: X = 0 Y = 0 Z = 0",
        "  ",
        "Corner#2  Dist from triangle corner 2 to 3  4 assigned to point#-->8",
        "3d Location: X = 3 Y = 0 Z = 0",
        "  ",
        "Corner#3  Dist from triangle corner 3 to 1  5 assigned to point#-->9",
        "3d Location: X = 3 Y = 4 Z = 0",
        "Parimiter = 12 Area =  6 ",
        "  ",
        "   ",
        "   ",
        "Total Faces for Part# 1 is 1",
        "Total Sqr Units in Part# 1 = 6",
        "Total Part# Face Parimiters Length = 12",
    };
    EXPECT_EQ(linesOf(out), expected);
}

TEST_F(ReportTest, PartWithoutFacesGivesItsHeadingAndZeroTotals) {
    // A negative count gives no face blocks and zero sums, yet the totals line prints the stored
    // -3 as it is instead of raising it to 0.
    store->header(0).maxfaces = -3;
    TextWriter out;
    WriteObjInfoPart(*store, 0, out);
    const std::vector<std::string> expected = {
        "Vextorin2 Trimo v2.14",
        "       ",
        "        ",
        "---------------------------- Part # 0-------------------------------",
        "Total Faces for Part# 0 is -3",
        "Total Sqr Units in Part# 0 = 0",
        "Total Part# Face Parimiters Length = 0",
    };
    EXPECT_EQ(linesOf(out), expected);
}

namespace {

// One face and the texts expected for it. The sides are kept as text because the rounding to two
// decimals is part of what is checked.
struct FaceCase {
    const char* what;
    CornerCopies corners;
    int onFlag;
    const char* stateLine;  // "" for none
    std::array<const char*, 3> sides;
    const char* locations1;  // the location line of corner 2
    const char* perimeterLine;
};

// googletest finds this function through the namespace of its argument, so it has to stay in the
// same namespace as FaceCase. Failure messages then show the case's description instead of its raw
// bytes.
void PrintTo(const FaceCase& c, std::ostream* os) { *os << c.what; }

class FaceBlock : public ReportTest, public ::testing::WithParamInterface<FaceCase> {};

}  // namespace

TEST_P(FaceBlock, ListsStateSidesCornersPerimeterAndArea) {
    const FaceCase& c = GetParam();
    // The first point number 40 makes the corner lines end in 40, 41 and 42, apart from the face
    // and corner numbers on the same lines.
    addFace(*store, 0, c.corners, c.onFlag, 40);
    TextWriter out;
    WriteObjInfoPart(*store, 0, out);
    std::vector<std::string> lines = linesOf(out);
    ASSERT_GT(lines.size(), 4u);
    // Cuts off the title, two blank lines and part heading in front, and the three totals lines at
    // the end, which leaves the block of the single face.
    std::vector<std::string> block(lines.begin() + 4, lines.end() - 3);
    std::vector<std::string> expected;
    // A flag that is neither 0 nor 1 gives no state line, so the block is then one line shorter:
    // 12 lines instead of 13.
    if (*c.stateLine) expected.push_back(c.stateLine);
    const std::vector<std::string> corners = {
        std::string("Corner#1  Dist from triangle corner 1 to 2  ") + c.sides[0] + " assigned to point#-->40",
        std::string("Corner#2  Dist from triangle corner 2 to 3  ") + c.sides[1] + " assigned to point#-->41",
        std::string("Corner#3  Dist from triangle corner 3 to 1  ") + c.sides[2] +
            " assigned to point#-->42"};
    // These seven lines, after the state line if there is one, are compared word for word.
    // Everything behind them is reached by its offset from the end of this list.
    expected.insert(expected.end(), {corners[0], "3d Location: X = 0 Y = 0 Z = 0", "  ", corners[1],
                                     c.locations1, "  ", corners[2]});
    ASSERT_EQ(block.size(), expected.size() + 5) << "the third location line, the perimeter and three blanks";
    EXPECT_EQ(std::vector<std::string>(block.begin(), block.begin() + static_cast<long>(expected.size())),
              expected);
    // The line at expected.size() is the location of corner 3, so the perimeter line comes one
    // later.
    EXPECT_EQ(block[expected.size() + 1], c.perimeterLine);
    EXPECT_EQ(lines[lines.size() - 3], "Total Faces for Part# 0 is 1") << "counted whatever its state";
}

INSTANTIATE_TEST_SUITE_P(Faces, FaceBlock,
                         ::testing::Values(FaceCase{"off",
                                                    Right345,
                                                    0,
                                                    "Part# 0 Triangle Face # 1 of 1 faces is turned off ",
                                                    {"3", "4", "5"},
                                                    "3d Location: X = 3 Y = 0 Z = 0",
                                                    "Parimiter = 12 Area =  6 "},
                                           FaceCase{"flag 2 has no state line",
                                                    Right345,
                                                    2,
                                                    "",
                                                    {"3", "4", "5"},
                                                    "3d Location: X = 3 Y = 0 Z = 0",
                                                    "Parimiter = 12 Area =  6 "},
                                           FaceCase{"sides of an eighth round halves to even",
                                                    EighthSides,
                                                    1,
                                                    "Part# 0 Triangle Face # 1 of 1 faces is turned on ",
                                                    {"0.12", "0.38", "0.4"},
                                                    "3d Location: X = 0.12 Y = 0 Z = 0",
                                                    "Parimiter = 0.9 Area =  0.02 "},
                                           FaceCase{"collinear corners give area 0",
                                                    Collinear,
                                                    1,
                                                    "Part# 0 Triangle Face # 1 of 1 faces is turned on ",
                                                    {"0.33", "0.33", "0.67"},
                                                    "3d Location: X = 0.33 Y = 0 Z = 0",
                                                    "Parimiter = 1.33 Area =  0 "}),
                         PrintedName());

// The collinear face is laid first in part 1, so a report that stopped at a face without area
// would lose the one behind it. That second face is turned off and still enters the count and the
// sums.
TEST_F(ReportTest, AllPartsReportGoesOnPastAFaceWithoutAreaAndSumsBothParts) {
    addFace(*store, 0, Right345);
    addFace(*store, 1, Collinear);
    addFace(*store, 1, EighthSides, 0);
    TextWriter out;
    WriteObjInfoAllParts(*store, out);
    const std::vector<std::string> lines = linesOf(out);
    // The terms are the title, then for each part 3 lines of blanks and heading, 13 for each face
    // and 3 of totals, and last 5 lines for the grand totals: 57 in all. The fixed indexes below
    // follow from this: part 0's totals start at 1 + 3 + 13 = 17 and part 1's second face at 20 +
    // 3 + 13 = 36.
    ASSERT_EQ(lines.size(), 1u + 3 + 13 + 3 + 3 + 13 * 2 + 3 + 5);
    EXPECT_EQ(lines[0], "Vextorin2 Trimo v2.14");
    EXPECT_EQ(lines[22], "---------------------------- Part # 1-------------------------------");
    EXPECT_EQ(lines[17], "Total Faces for Part# 0 is 1");
    EXPECT_EQ(lines[18], "Total Sqr Units in Part# 0 = 6");
    EXPECT_EQ(lines[36], "Part# 1 Triangle Face # 2 of 2 faces is turned off ") << "the face after the line";
    // Part 1 sums to 1.33 + 0.9 = 2.23 in length and 0 + 0.02 in area. With part 0's 12 and 6 this
    // makes 14.23 and 6.02. The perimeter label of a part is worded differently here than in the
    // single part report, which adds the word Length.
    const std::vector<std::string> tail = {
        "Total Faces for Part# 1 is 2",
        "Total Sqr Units in Part# 1 = 0.02",
        "Total Part# Face Parimiters = 2.23",
        "   ",
        "  ",
        "Total Faces in all Part#'s = 3 ",
        "Total Face Parimiter Lengths in All Part#'s = 14.23",
        "Total Sqr Units in all Parts#'s= 6.02",
    };
    EXPECT_EQ(lastLines(lines, tail.size()), tail);
}

TEST_F(ReportTest, FaceReportOfAPartCountBeyondTheStoreFails) {
    // Only the count is raised and no face is laid. The report has to throw once it leaves the
    // table instead of reading past it, and an exception of any type passes.
    store->header(0).maxfaces = 7701;
    TextWriter out;
    EXPECT_ANY_THROW(WriteObjInfoPart(*store, 0, out));
}

// ---- profiles ----

namespace {

constexpr int Laid = 5;  // the profile the cases lay out

// The points laid from 0 and a point count of its own.
void layProfile(ModelStore& s, int j, int pointCount, const std::vector<XYZ>& points) {
    // The helper of the same name takes no count and is hidden by this function, so the call is
    // qualified. The count is written after it, so that the case's own value stands whatever the
    // helper stores.
    vxtest::layProfile(s, j, points);
    // PointCount is the index of the last point and not the number of points: 3 stands for the
    // four points 0 to 3.
    s.profileHeader(j).PointCount = static_cast<int16_t>(pointCount);
}

// Points 0..36 along x, one apart.
std::vector<XYZ> straightLine() {
    std::vector<XYZ> v;
    // The limit is itself a valid index, so the loop includes it and gives 37 points. The way back
    // from the last point to point 0 is then 36 long.
    for (int k = 0; k <= MaxProfilePoint; ++k) v.push_back({double(k), 0, 0});
    return v;
}

// Collects the point lines of one profile from either report. The settings lines of the parametric
// report are passed over, so the results of both reports can be compared directly.
std::vector<std::string> pointLinesOf(const std::vector<std::string>& lines, int j) {
    // The dash after the number belongs to the search text. Without it, the heading of profile 3
    // would also match those of 30 to 36.
    const std::string heading = "---------------------------- Profile# " + std::to_string(j) + "-";
    auto it = std::find_if(lines.begin(), lines.end(),
                           [&](const std::string& l) { return l.rfind(heading, 0) == 0; });
    std::vector<std::string> out;
    // A missing heading gives the same empty list as a profile without points. The test of the
    // point counts tells the two apart by the total number of lines.
    if (it == lines.end()) return out;
    // The next line that begins with four dashes is the heading of the following profile and ends
    // the search. For the last profile the end of the report does so.
    for (++it; it != lines.end() && it->rfind("----", 0) != 0; ++it)
        if (it->rfind("profile pt# ", 0) == 0) out.push_back(*it);
    return out;
}

std::vector<std::string> profileReport(const ModelStore& s) {
    TextWriter out;
    WriteProfileInfoReport(s, out);
    return linesOf(out);
}

std::vector<std::string> parametricReport(const ModelStore& s) {
    TextWriter out;
    WriteParametricProfileReport(s, out);
    return linesOf(out);
}

}  // namespace

TEST_F(ReportTest, StartUpGridGivesOnePointLinePerProfile) {
    const std::vector<std::string> lines = profileReport(*store);
    // Three opening lines, then for each of the 37 profiles a heading, one point line and two
    // blank lines. An untouched profile has the count 0 and so lists point 0 alone, whose way back
    // to itself has the length 0.
    ASSERT_EQ(lines.size(), 3u + 37 * 4);
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 3),
              (std::vector<std::string>{"  ", "Vextorin2 Trimo v2.14", "       "}));
    for (int j = 0; j <= MaxProfileNumber; ++j) {
        SCOPED_TRACE(j);
        const size_t at = 3 + static_cast<size_t>(j) * 4;
        EXPECT_EQ(lines[at], "---------------------------- Profile# " + std::to_string(j) +
                                 "-------------------------------");
        EXPECT_EQ(lines[at + 1],
                  "profile pt# 0 Xloc:0 YLoc:0 ZLoc:0  Line Length to next point is: 0 or N/A");
        EXPECT_EQ(lines[at + 2], "  ");
        EXPECT_EQ(lines[at + 3], "  ");
    }
}

namespace {

// One point count with the points behind it. Short cases give their point lines in full, long ones
// only the number of lines and the last line.
struct PointCountCase {
    const char* what;
    int pointCount;
    std::vector<XYZ> points;
    std::vector<std::string> expected;  // the point lines of the laid profile; empty: see count
    size_t count;
    const char* last;  // the last point line, when there is one
};

void PrintTo(const PointCountCase& c, std::ostream* os) { *os << c.what; }

class ProfilePoints : public ReportTest, public ::testing::WithParamInterface<PointCountCase> {};

}  // namespace

TEST_P(ProfilePoints, ListPointsZeroToTheCountWithinTheGridAndLaterProfilesFollow) {
    const PointCountCase& c = GetParam();
    layProfile(*store, Laid, c.pointCount, c.points);
    // A second profile is laid directly behind the first, so that a count running past the grid or
    // below zero would show if it disturbed the profile that follows.
    layProfile(*store, Laid + 1, 1, {{0, 0, 0}, {0, 2.5, 0}});

    const std::vector<std::string> lines = profileReport(*store);
    const std::vector<std::string> points = pointLinesOf(lines, Laid);
    // The size is asserted before anything else, because back() must not be called on an empty
    // list. The case without point lines has a null last for the same reason.
    ASSERT_EQ(points.size(), c.count);
    if (!c.expected.empty()) {
        EXPECT_EQ(points, c.expected);
    }
    if (c.last) {
        EXPECT_EQ(points.back(), c.last);
    }
    EXPECT_EQ(pointLinesOf(lines, Laid + 1),
              (std::vector<std::string>{
                  "profile pt# 0 Xloc:0 YLoc:0 ZLoc:0  Line Length to next point is: 2.5",
                  "profile pt# 1 Xloc:0 YLoc:2.5 ZLoc:0  Line Length to next point is: 2.5 or N/A"}));
    EXPECT_EQ(lines.back(), "  ");
    // Each of the 37 profiles has a heading and two blank lines, the 35 untouched ones have one
    // point line each, and the neighbour has 2. For the case with 4 points this makes 3 + 111 + 35
    // + 2 + 4 = 155.
    EXPECT_EQ(lines.size(), 3 + 37 * 3 + 35 + 2 + c.count) << "every profile is written";

    // The parametric report lists the same points, each with its five settings lines.
    const std::vector<std::string> para = parametricReport(*store);
    EXPECT_EQ(pointLinesOf(para, Laid), points);
    // The parametric report adds 8 general lines to each profile and 5 to each point. With 4
    // points that is 155 + 296 + 5 * 41 = 656.
    EXPECT_EQ(para.size(), lines.size() + 37 * 8 + 5 * (35 + 2 + c.count));
}

// In the first case the length from point 2 to point 3 comes from the unrounded coordinates: steps
// of 0.875 and 1.625 give 1.8456, printed as 1.85, while the printed 2.12 and 2.38 would give
// 1.84. The last point measures back to point 0, here 3.19. The count 40 is held to index 36 and
// gives the same lines as 36, and -1 leaves a profile with its heading and no points.
INSTANTIATE_TEST_SUITE_P(
    Counts, ProfilePoints,
    ::testing::Values(
        PointCountCase{
            "count 3 closes back to point 0",
            3,
            {{0, 0, 0}, {3, 0, 0}, {3, 4, 0}, {2.125, 2.375, 0}},
            {"profile pt# 0 Xloc:0 YLoc:0 ZLoc:0  Line Length to next point is: 3",
             "profile pt# 1 Xloc:3 YLoc:0 ZLoc:0  Line Length to next point is: 4",
             "profile pt# 2 Xloc:3 YLoc:4 ZLoc:0  Line Length to next point is: 1.85",
             "profile pt# 3 Xloc:2.12 YLoc:2.38 ZLoc:0  Line Length to next point is: 3.19 or N/A"},
            4,
            nullptr},
        PointCountCase{"count 36 lists every point",
                       36,
                       straightLine(),
                       {},
                       37,
                       "profile pt# 36 Xloc:36 YLoc:0 ZLoc:0  Line Length to next point is: 36 or N/A"},
        PointCountCase{"count 40 stops at the last point",
                       40,
                       straightLine(),
                       {},
                       37,
                       "profile pt# 36 Xloc:36 YLoc:0 ZLoc:0  Line Length to next point is: 36 or N/A"},
        PointCountCase{"count -1 lists none", -1, straightLine(), {}, 0, nullptr}),
    PrintedName());

// The fields hold values that differ from each other, so a value printed behind the wrong label,
// or a pair that is swapped, shows up in the comparison.
TEST_F(ReportTest, ParametricReportPutsEachValueAfterItsOwnLabel) {
    const int j = 4;
    ProfileHeader& h = store->profileHeader(j);
    h.PointCount = 0;
    h.GeneralAngleX = 1.5;
    h.GeneralAngleY = 2.5;
    h.GeneralAngleZ = 3.5;
    h.GeneralMoveX = 4.25;
    h.GeneralMoveY = 5.25;
    h.GeneralMoveZ = 6.25;
    // Three decimals that must survive: the general settings are printed in full and not rounded
    // to two places as lengths and locations are.
    h.GeneralMultX = 7.125;
    h.GeneralMultY = 8.125;
    h.GeneralMultZ = 9.125;
    h.BottomCap = 10;
    h.TopCap = 11;
    h.NumberOfLayers = 12;
    h.OriginPathProfile = 13;
    h.PathProfileX = 14;
    h.PathProfileY = 15;
    h.PathProfileZ = 16;
    h.LayerSpacing = 17.0625;
    h.AdditiveProfile1X = 18;
    h.AdditiveProfile1Y = 19;
    h.AdditiveProfile1Z = 20;
    h.AdditiveProfile2X = 21;
    h.AdditiveProfile2Y = 22;
    h.AdditiveProfile2Z = 23;
    // This field and the next have no line in the report. Their values 99 and 98 would stand out
    // if they were printed, as would the 97 and 96 set in the point below.
    h.FirstPoint = 99;
    h.PtsPerLayerMinus1 = 98;
    ProfilePoint& p = store->profilePoint(0, j);
    // Rounds to 0 at two decimals, while the angle set next has to keep all nine of its decimals.
    p.X = 0.004;
    p.AngleX = 31.123456789;
    p.AngleY = 32.5;
    p.AngleZ = 33.5;
    p.MoveX = 34.5;
    p.MoveY = -35.5;
    p.MoveZ = 36.5;
    p.MultX = 37.5;
    p.MultY = 38.5;
    p.MultZ = 39.5;
    p.MultZb = 97;
    p.BendAngleX = 96;
    p.AdditiveMult1X = 41.5;
    p.AdditiveMult1Y = 42.5;
    p.AdditiveMult1Z = 43.5;
    p.AdditiveMult2X = 44.5;
    p.AdditiveMult2Y = 45.5;
    p.AdditiveMult2Z = 46.5;

    const std::vector<std::string> lines = parametricReport(*store);
    const size_t at = 3 + static_cast<size_t>(j) * 17;  // every profile before holds one point
    // The general angles are listed in the order X, Y, Z, but those of the point in the order Z,
    // Y, X. The spacing is part of the comparison, including the places where a value follows its
    // label without a space.
    const std::vector<std::string> expected = {
        "---------------------------- Profile# 4-------------------------------",
        "Parametric info for extrude operation:  ",
        "General Z axis Angle 1.5 General Y axis angle2.5 General Z axis angle3.5",
        " General move X amnt4.25 General move Y amnt 5.25 General move Z amnt 6.25",
        " General mult X amnt 7.125 General mult Y amnt 8.125 General mult Z amnt 9.125",
        " Bot Cap 0=no 1 = yes 10 Top Cap 0=no 1 = yes 11 Number of Layers 12 Prof# for Origin path13",
        " Profile for X add 14 Profile for Y add 15 Profile for Z add16 Layer to Layer spacing 17.0625",
        " Profile for X mult 18  Profile for Y mult 19 Profile for Z mult 20",
        " Profile for X mult 21 Profile for Y mult 22 Profile for Z mult23",
        "profile pt# 0 Xloc:0 YLoc:0 ZLoc:0  Line Length to next point is: 0 or N/A",
        " Z Axis Angle33.5 Y Axis Angle32.5 Z Axis Angle 31.123456789",
        " Move X amnt 34.5 Move Y amnt-35.5 Move Z amnt 36.5",
        " Mult X amnt 37.5 Mult Y amnt 38.5 Mult Z amnt 39.5",
        " Mult X amnt from additve profile #1 41.5 Mult Y amnt from additve profile #1  42.5 Mult Z amnt "
        "from "
        "additve profile #1 43.5",
        " Mult X amnt from additve profile #2 44.5 Mult Y amnt from additve profile #2  45.5 Mult Z amnt "
        "from "
        "additve profile #2 46.5",
        "  ",
        "  ",
    };
    // Keeps the range taken below from running past the end when the report is too short.
    ASSERT_GE(lines.size(), at + expected.size());
    EXPECT_EQ(std::vector<std::string>(lines.begin() + static_cast<long>(at),
                                       lines.begin() + static_cast<long>(at + expected.size())),
              expected);
}
