// The range commands of More Edit of Profile and the profile pads' drag step, on the model store.
#include "profile/ProfileRanges.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "core/Numbers.h"
#include "profile/ProfileGridPoints.h"
#include "support/CaseNames.h"

using namespace vx;
using namespace vxtest;

namespace {

// ModelStore sits on the heap and s refers into it, so owned must stay declared before s: members
// initialise in declaration order, and s would otherwise bind through an empty pointer.
struct RangeTest : ::testing::Test {
    std::unique_ptr<ModelStore> owned = std::make_unique<ModelStore>();
    ModelStore& s = *owned;

    // Builds params with only the two ranges set, both ends inclusive; degrees, pivot, spacing and
    // current profile keep their defaults until a test sets them. The default point range 0..36
    // spans the whole grid.
    static ProfileRangeParams Range(int firstProfile, int lastProfile, int firstPoint = 0,
                                    int lastPoint = 36) {
        ProfileRangeParams p;
        p.ProfileStart = firstProfile;
        p.ProfileEnd = lastProfile;
        p.PointStart = firstPoint;
        p.PointEnd = lastPoint;
        return p;
    }
    // Compares coordinate by coordinate, so a failure names the axis that is off. The tolerance is
    // absolute, not relative.
    void ExpectNear(Xyz got, Xyz want, double tol = 1e-5) {
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(got[i], want[i], tol) << "coordinate " << i;
    }
};

using RangeCommand = std::function<void(ModelStore&, const ProfileRangeParams&)>;

// One range command behind a common signature. The lambdas fix the axis or kind and, where the
// command takes one, the mouse button, so a single test body can drive commands whose own
// parameters differ.
struct CommandCase {
    const char* name;
    RangeCommand run;
};
// GoogleTest finds this overload by argument-dependent lookup, so it must stay in the namespace of
// CommandCase. Without it a failure would print the raw bytes of the struct.
void PrintTo(const CommandCase& c, std::ostream* os) { *os << c.name; }

// Buttons 1 and 2 are mixed on purpose of coverage: between them the rows run both directions of
// move, turn and scale. Spacing takes no button, so its row passes only the axis.
const CommandCase Commands[] = {
    {"move X", [](ModelStore& s, const ProfileRangeParams& p) { MoveProfileRange(s, p, ProfileAxis::X, 1); }},
    {"move Z right",
     [](ModelStore& s, const ProfileRangeParams& p) { MoveProfileRange(s, p, ProfileAxis::Z, 2); }},
    {"spin",
     [](ModelStore& s, const ProfileRangeParams& p) { RotateProfileRange(s, p, ProfileTurn::Spin, 1); }},
    {"rotate",
     [](ModelStore& s, const ProfileRangeParams& p) { RotateProfileRange(s, p, ProfileTurn::Rotate, 2); }},
    {"scale all",
     [](ModelStore& s, const ProfileRangeParams& p) { ScaleProfileRange(s, p, ProfileScale::All, 1); }},
    {"scale XZ",
     [](ModelStore& s, const ProfileRangeParams& p) { ScaleProfileRange(s, p, ProfileScale::XZ, 2); }},
    {"reg Y", [](ModelStore& s, const ProfileRangeParams& p) { SpaceProfileRangeBy(s, p, ProfileAxis::Y); }},
};

struct RangeCommands : RangeTest, ::testing::WithParamInterface<CommandCase> {};

// A range whose start lies above its end is empty; the ends are not swapped. The profile range is
// reversed first, then the point range with a valid profile range.
TEST_P(RangeCommands, AReversedProfileOrPointRangeChangesNothing) {
    for (int j = 0; j <= 5; ++j) FillSlots(s, j);
    ProfileRangeParams p = Range(4, 2);
    // Gives the turning commands a real angle, so that unchanged slots show the empty range at
    // work and not a turn by zero.
    p.Degrees = 30;
    GetParam().run(s, p);
    p = Range(1, 5, 20, 10);
    GetParam().run(s, p);
    for (int j = 0; j <= 5; ++j) {
        // The reference is a new store filled in the same way, which also catches a change in
        // profiles 0, 1 and 5, outside the numbers named by the first range.
        ModelStore fresh;
        FillSlots(fresh, j);
        EXPECT_EQ(Slots(s, j), Slots(fresh, j)) << "profile " << j;
    }
}

TEST_P(RangeCommands, EveryRecordOfThePointRangeChangesAndThePointCountStays) {
    FillSlots(s, 3);
    FillSlots(s, 4);
    // The count of 5 lies well inside the range 0..36. Slots 6..36 must change all the same, which
    // shows that the range limits a command and PointCount does not.
    s.profileHeader(3).PointCount = 5;
    // Profile 3 is changed and profile 4 is left as the reference. A number above 0 matters for
    // "reg Y": it adds the profile number times the spacing, which would be nothing on profile 0.
    ProfileRangeParams p = Range(3, 3);
    p.Degrees = 30;
    GetParam().run(s, p);
    for (int k = 0; k <= MaxProfilePoint; ++k) EXPECT_NE(At(s, k, 3), At(s, k, 4)) << "point " << k;
    EXPECT_EQ(s.profileHeader(3).PointCount, 5);
}

INSTANTIATE_TEST_SUITE_P(Commands, RangeCommands, ::testing::ValuesIn(Commands), PrintedName{});

// The left button adds and the right button subtracts the same step, so moves cancel. Scaling
// multiplies by 1.01 and then by 0.99, which leaves 0.9999 of the value: X = 4 at point 3 goes to
// 14, back to 4, then to 4.04 and 3.9996.
TEST_F(RangeTest, LeftThenRightRestoresAMoveAndLeavesAScaleAt0_9999) {
    FillSlots(s, 0);
    const ProfileRangeParams p = Range(0, 0);
    MoveProfileRange(s, p, ProfileAxis::X, 1);
    // Point 3 starts at X = 4 and the default step is 10.
    EXPECT_EQ(At(s, 3, 0)[0], 14);
    MoveProfileRange(s, p, ProfileAxis::X, 2);
    ScaleProfileRange(s, p, ProfileScale::X, 1);
    ScaleProfileRange(s, p, ProfileScale::X, 2);
    for (int k = 0; k <= MaxProfilePoint; ++k) {
        EXPECT_DOUBLE_EQ(At(s, k, 0)[0], (k + 1.0) * 1.01 * 0.99);
        EXPECT_EQ(At(s, k, 0)[1], 100.0 + k) << "Y is not scaled";
    }
}

// A turn of one point by 90 degrees: from and to are absolute coordinates, and the pivot is a
// point in space, not an offset.
struct TurnCase {
    const char* name;
    ProfileTurn turn;
    int button;
    Xyz pivot, from, to;
};
void PrintTo(const TurnCase& c, std::ostream* os) { *os << c.name; }

// Has its own parameter type, so the turn cases can carry a pivot and an expected place, which the
// command cases have no use for.
struct Turns : RangeTest, ::testing::WithParamInterface<TurnCase> {};

TEST_P(Turns, NinetyDegreesAboutThePivot) {
    const TurnCase& c = GetParam();
    // Only point 7 of profile 2 is set and the range is cut down to it, so the result depends on
    // that one point and the pivot.
    Put(s, 7, 2, c.from);
    ProfileRangeParams p = Range(2, 2, 7, 7);
    p.Degrees = 90;
    p.PivotX = c.pivot[0];
    p.PivotY = c.pivot[1];
    p.PivotZ = c.pivot[2];
    RotateProfileRange(s, p, c.turn, c.button);
    // The cosine of 90 degrees is not exactly 0 in floating point, so the result is compared
    // within 1e-4.
    ExpectNear(At(s, 7, 2), c.to, 1e-4);
}

// Spin keeps z, Turn keeps y and Rotate keeps x; the right button reverses the left one. With a
// pivot the point is turned relative to it: for {3, 99, 4} the point {3, 0, 5} lies 1 above in z,
// that 1 becomes x, and the result is {4, 0, 4}. The pivot's 99 has no effect because Turn leaves
// y alone.
INSTANTIATE_TEST_SUITE_P(
    Range, Turns,
    ::testing::Values(TurnCase{"spin left", ProfileTurn::Spin, 1, {0, 0, 0}, {0, 1, 5}, {1, 0, 5}},
                      TurnCase{"spin right", ProfileTurn::Spin, 2, {0, 0, 0}, {0, 1, 5}, {-1, 0, 5}},
                      TurnCase{"turn left", ProfileTurn::Turn, 1, {0, 0, 0}, {0, 5, 1}, {1, 5, 0}},
                      TurnCase{"turn right", ProfileTurn::Turn, 2, {0, 0, 0}, {0, 5, 1}, {-1, 5, 0}},
                      TurnCase{"rotate left", ProfileTurn::Rotate, 1, {0, 0, 0}, {5, 0, 1}, {5, 1, 0}},
                      TurnCase{"rotate right", ProfileTurn::Rotate, 2, {0, 0, 0}, {5, 0, 1}, {5, -1, 0}},
                      TurnCase{"spin about 10 0 0", ProfileTurn::Spin, 1, {10, 0, 0}, {10, 1, 0}, {11, 0, 0}},
                      TurnCase{"turn about pivot z", ProfileTurn::Turn, 1, {3, 99, 4}, {3, 0, 5}, {4, 0, 4}}),
    PrintedName{});

// Only buttons 1 and 2 carry a direction. Any of 0, 3 and 4 must leave the points as they are
// instead of falling into one of the two directions.
TEST_F(RangeTest, OtherButtonsTurnAndScaleNothing) {
    FillSlots(s, 1);
    ProfileRangeParams p = Range(1, 1);
    p.Degrees = 45;
    for (int button : {0, 3, 4}) {
        RotateProfileRange(s, p, ProfileTurn::Spin, button);
        ScaleProfileRange(s, p, ProfileScale::All, button);
        MoveProfileRange(s, p, ProfileAxis::Y, button);
    }
    ModelStore fresh;
    FillSlots(fresh, 1);
    EXPECT_EQ(Slots(s, 1), Slots(fresh, 1));
}

// The offset is profile number times spacing and is added to the present coordinate, not assigned.
// With spacing 10, profile 3 gets 30 on the first run and stands at 60 after the second.
TEST_F(RangeTest, RegularSpacingAddsTheProfileNumberTimesTheSpacing) {
    ProfileRangeParams p = Range(0, 3, 0, 2);
    p.Spacing = 10;
    SpaceProfileRangeBy(s, p, ProfileAxis::X);
    for (int j = 0; j <= 3; ++j) EXPECT_EQ(At(s, 2, j)[0], 10.0 * j);
    SpaceProfileRangeBy(s, p, ProfileAxis::X);
    for (int j = 0; j <= 3; ++j) EXPECT_EQ(At(s, 1, j)[0], 20.0 * j) << "a second click adds as much again";
    EXPECT_EQ(At(s, 3, 3)[0], 0) << "outside the point range";
    // Profile 5 is the first of this range, so an offset counted from the range start would be 0;
    // 5 x -0.5 gives -2.5.
    p = Range(5, 6, 0, 0);
    p.Spacing = -0.5;
    SpaceProfileRangeBy(s, p, ProfileAxis::Z);
    EXPECT_EQ(At(s, 0, 5)[2], -2.5) << "the profile number, not its place in the range";
}

// ---- Copy to Range --------------------------------------------------------------------------------

TEST_F(RangeTest, CopyToRangeCopiesTheListedFieldsOnly) {
    // Each listed field gets a different number, so a field copied into the wrong place shows up
    // as well as one left out. MultZb, BendMultX and BendMultY are filled too, as the copy must
    // not carry them over.
    ProfilePoint src;
    double v = 1;
    for (double* f : {&src.X,
                      &src.Y,
                      &src.Z,
                      &src.AngleX,
                      &src.AngleY,
                      &src.AngleZ,
                      &src.MultX,
                      &src.MultY,
                      &src.MultZ,
                      &src.MultZb,
                      &src.MoveX,
                      &src.MoveY,
                      &src.MoveZ,
                      &src.BendMoveX,
                      &src.BendMoveY,
                      &src.BendMoveZ,
                      &src.BendAngleX,
                      &src.BendAngleY,
                      &src.BendAngleZ,
                      &src.BendMultX,
                      &src.BendMultY,
                      &src.AdditiveMult1X,
                      &src.AdditiveMult1Y,
                      &src.AdditiveMult1Z,
                      &src.AdditiveMult2X,
                      &src.AdditiveMult2Y,
                      &src.AdditiveMult2Z})
        *f = v++;
    s.profilePoint(4, 9) = src;
    // Point 5 of the source is filled as well, so the later check on point 5 fails if the copy
    // runs past the point range.
    s.profilePoint(5, 9) = src;
    ProfileHeader h;
    int16_t n = 1;
    // The header's integer fields count from 1 on their own, while its doubles go on from the
    // point's last number; no two fields of the same type share a value.
    for (int16_t* f : {&h.FirstPoint, &h.PointCount, &h.NumberOfLayers, &h.OriginPathProfile, &h.PathProfileX,
                       &h.PathProfileY, &h.PathProfileZ, &h.TopCap, &h.BottomCap, &h.PtsPerLayerMinus1,
                       &h.AdditiveProfile1X, &h.AdditiveProfile1Y, &h.AdditiveProfile1Z, &h.AdditiveProfile2X,
                       &h.AdditiveProfile2Y, &h.AdditiveProfile2Z})
        *f = n++;
    for (double* f : {&h.GeneralMoveX, &h.GeneralMoveY, &h.GeneralMoveZ, &h.GeneralMultX, &h.GeneralMultY,
                      &h.GeneralMultZ, &h.GeneralAngleX, &h.GeneralAngleY, &h.GeneralAngleZ, &h.LayerSpacing})
        *f = v++;
    s.profileHeader(9) = h;
    ProfilePoint target;
    // The three kept point fields get negative marks that the source never holds. X gets one too:
    // it must vanish at point 4, inside the range, and survive at point 5.
    target.MultZb = -1;
    target.BendMultX = -2;
    target.BendMultY = -3;
    target.X = -4;
    s.profilePoint(4, 11) = target;
    s.profilePoint(5, 11) = target;
    s.profileHeader(11).PtsPerLayerMinus1 = 77;

    ProfileRangeParams p = Range(10, 11, 4, 4);
    // The source is the current profile, 9, which need not lie in the target range 10..11.
    p.CurrentProfile = 9;
    CopyProfileFieldsToRange(s, p);

    ProfilePoint want = src;
    want.MultZb = -1;
    want.BendMultX = -2;
    want.BendMultY = -3;
    const ProfilePoint& got = s.profilePoint(4, 11);
    // Comparing whole records covers all the point fields at once, so want is built as the source
    // with just the three kept values put back.
    EXPECT_EQ(std::memcmp(&got, &want, sizeof want), 0) << "every listed point field, the three kept";
    EXPECT_EQ(s.profilePoint(5, 11).X, -4) << "a point outside the range";
    const ProfileHeader& gh = s.profileHeader(11);
    EXPECT_EQ(gh.PtsPerLayerMinus1, 77);
    ProfileHeader wantHeader = h;
    wantHeader.PtsPerLayerMinus1 = 77;
    EXPECT_EQ(gh.FirstPoint, wantHeader.FirstPoint);
    EXPECT_EQ(gh.PointCount, wantHeader.PointCount);
    EXPECT_EQ(gh.NumberOfLayers, wantHeader.NumberOfLayers);
    EXPECT_EQ(gh.AdditiveProfile2Z, wantHeader.AdditiveProfile2Z);
    EXPECT_EQ(gh.TopCap, wantHeader.TopCap);
    EXPECT_EQ(gh.LayerSpacing, wantHeader.LayerSpacing);
    EXPECT_EQ(gh.GeneralAngleZ, wantHeader.GeneralAngleZ);

    // The header copy depends on the profile range alone. Point range 5..4 is empty, so profile 20
    // gets the header of profile 9 while its point 4 stays at 0.
    p = Range(20, 20, 5, 4);
    p.CurrentProfile = 9;
    CopyProfileFieldsToRange(s, p);
    EXPECT_EQ(s.profileHeader(20).PointCount, h.PointCount) << "an empty point range still copies the header";
    EXPECT_EQ(s.profilePoint(4, 20).X, 0);
    // Here the profile range itself is empty, so not even the header is copied, unlike the case
    // before.
    p = Range(22, 21);
    p.CurrentProfile = 9;
    CopyProfileFieldsToRange(s, p);
    EXPECT_EQ(s.profileHeader(21).PointCount, 0) << "start above end copies nothing";
}

// ---- Create obj pts -------------------------------------------------------------------------------

struct LayCase {
    const char* name;
    int first, count, profilesMax;
    int laid;
    std::vector<std::pair<int, Xyz>> points;  // part point -> coordinates (FillSlots(j) + 1000 j)
};
void PrintTo(const LayCase& c, std::ostream* os) { *os << c.name; }

struct LayProfiles : RangeTest, ::testing::WithParamInterface<LayCase> {};

TEST_P(LayProfiles, ProfilesBecomeConsecutivePartPoints) {
    const LayCase& c = GetParam();
    // X encodes the origin of a point as slot + 1000 x profile, so 1004 in the part can only be
    // slot 4 of profile 1.
    for (int j = 0; j <= MaxProfileNumber; ++j)
        for (int k = 0; k <= MaxProfilePoint; ++k) Put(s, k, j, {k + 1000.0 * j, 0, 0});
    s.profileHeader(7).FirstPoint = static_cast<int16_t>(c.first);
    s.profileHeader(7).PointCount = static_cast<int16_t>(c.count);
    s.profileHeader(1).PointCount = 2;  // another profile's own count is not read
    // Two neighbours above the expected count get opposite selection values, so the test notices
    // both a cleared and a set flag there.
    s.selection(1, c.laid + 1) = 0;
    s.selection(1, c.laid + 2) = 1;
    ProfileRangeParams p;
    p.CurrentProfile = 7;
    p.CurrentPart = 1;
    p.ProfilesMax = c.profilesMax;
    EXPECT_EQ(LayProfilesIntoPart(s, p), c.laid);
    // The part's point range starts at 1 and ends at the laid count. When nothing is laid it is
    // 1..0, which is empty.
    EXPECT_EQ(s.header(1).maxpoints, c.laid);
    EXPECT_EQ(s.header(1).minpoints, 1);
    for (const auto& [m, xyz] : c.points) EXPECT_EQ(s.point(1, m).X, xyz[0]) << "part point " << m;
    for (int m = 1; m <= c.laid; ++m) EXPECT_EQ(s.selection(1, m), 1);
    EXPECT_EQ(s.selection(1, c.laid + 1), 0) << "points above the count keep their selection";
    EXPECT_EQ(s.selection(1, c.laid + 2), 1);
}

// With first 2 and count 6 a profile gives 6 - 2 + 1 = 5 points, and profiles 0..2 give 15.
// Profile 0 supplies slots 2..6, but the later ones start at slot 0, so part point 6 is 1000 and
// not 1002. A count of 50 is held to slot 36, giving 37 points, and a first point of -3 is raised
// to 0, giving 3 points for each of 2 profiles.
INSTANTIATE_TEST_SUITE_P(
    Layout, LayProfiles,
    ::testing::Values(
        LayCase{"first 2 count 6",
                2,
                6,
                2,
                15,
                {{1, {2, 0, 0}}, {5, {6, 0, 0}}, {6, {1000, 0, 0}}, {10, {1004, 0, 0}}, {15, {2004, 0, 0}}}},
        LayCase{"first 0 count 4",
                0,
                4,
                1,
                10,
                {{1, {0, 0, 0}}, {5, {4, 0, 0}}, {6, {1000, 0, 0}}, {10, {1004, 0, 0}}}},
        LayCase{"first above count", 5, 3, 4, 0, {}},
        LayCase{"count read from a file above the grid", 0, 50, 0, 37, {{37, {36, 0, 0}}}},
        LayCase{"negative first point", -3, 2, 1, 6, {{1, {0, 0, 0}}, {4, {1000, 0, 0}}, {6, {1002, 0, 0}}}}),
    PrintedName{});

// ---- the pad step ---------------------------------------------------------------------------------

struct PadTest : RangeTest {
    ProfilePadTargets t{2, 3, 0, 1};
    // dx and dy are the pointer's offset from the drag anchor. Tests that do not turn or scale
    // about a point leave the pivot at the origin.
    void Step(ProfilePadMode mode, int button, int shift, double dx, double dy, Xyz pivot = {0, 0, 0}) {
        ProfilePadStep(s, t, mode, button, shift, dx, dy, pivot[0], pivot[1], pivot[2]);
    }
};

// A move adds the offset in full at each step: X goes 1 + 2 + 3 = 6. Screen y grows downward, so
// dy is subtracted: -1.5 raises Y from 2 to 3.5, and two right-button steps of -4 raise Z from 3
// to 11 while their dx of 7 is ignored.
TEST_F(PadTest, MovesAddTheWholeOffset) {
    Put(s, 1, 3, {1, 2, 3});
    Step(ProfilePadMode::Move, 1, 0, 2, 0);
    Step(ProfilePadMode::Move, 1, 0, 3, 0);
    EXPECT_EQ(At(s, 1, 3), (Xyz{6, 2, 3}));
    Step(ProfilePadMode::Move, 1, 4, 0, -1.5);
    EXPECT_EQ(At(s, 1, 3), (Xyz{6, 3.5, 3})) << "up moves towards +y";
    Step(ProfilePadMode::Move, 2, 0, 7, -4);
    Step(ProfilePadMode::Move, 2, 0, 7, -4);
    EXPECT_EQ(At(s, 1, 3), (Xyz{6, 3.5, 11})) << "the right button moves only z";
    EXPECT_EQ(At(s, 2, 3), (Xyz{0, 0, 0})) << "outside the point range";
}

// Only the sign of dx counts: 6 and -0.5 both turn by one degree, in opposite directions. The
// point {10, 0, 0} goes to 10 cos 1 = 9.998477 in x and 10 sin 1 = 0.174524 in z, negative for a
// positive dx.
TEST_F(PadTest, RotationsTurnOneDegreeBySideOfTheAnchor) {
    Put(s, 0, 2, {10, 0, 0});
    Step(ProfilePadMode::Rotate, 2, 0, 6, 0);
    ExpectNear(At(s, 0, 2), {9.998477, 0, -0.174524}, 1e-6);
    Put(s, 0, 2, {10, 0, 0});
    Step(ProfilePadMode::Rotate, 2, 0, -0.5, 3);
    ExpectNear(At(s, 0, 2), {9.998477, 0, 0.174524}, 1e-6);
    Put(s, 0, 2, {10, 0, 0});
    Step(ProfilePadMode::Rotate, 2, 0, 0, 3);
    EXPECT_EQ(At(s, 0, 2), (Xyz{10, 0, 0})) << "no offset in x, no turn";
    // The point lies 10 from the pivot in x, so it turns like the first one and the pivot's 1 is
    // added back. The pivot's 50 in y does not matter for this turn.
    Put(s, 0, 2, {11, 0, 0});
    Step(ProfilePadMode::Rotate, 2, 0, 1, 0, {1, 50, 0});
    ExpectNear(At(s, 0, 2), {1 + 9.998477, 0, -0.174524}, 1e-6);
}

// The order of the two turns is visible in z: turning y-z first would leave {10, 0, 0} where it
// is, and z would stay 0 after the x-y turn. With shift 2 only the x-y turn is made.
TEST_F(PadTest, LeftWithShiftTurnsInXYThenInYZ) {
    Put(s, 1, 2, {10, 0, 0});
    Step(ProfilePadMode::Rotate, 1, 1, 1, 0);
    const double c = std::cos(DegToRad), sn = std::sin(DegToRad);
    // x-y first: (10c, -10s, 0); then y-z: y = c y, z = -s y.
    ExpectNear(At(s, 1, 2), {10 * c, -10 * sn * c, 10 * sn * sn}, 1e-9);
    Put(s, 1, 2, {10, 0, 0});
    Step(ProfilePadMode::Rotate, 1, 2, 1, 0);
    ExpectNear(At(s, 1, 2), {10 * c, -10 * sn, 0}, 1e-9);
}

// A step scales by 1.01 or 0.99 whatever the distance, so three steps compound to 10 x 1.01^3 =
// 10.30301.
TEST_F(PadTest, ScalesByOnePercentBySideOfTheAnchor) {
    Put(s, 0, 3, {10, 10, 10});
    for (int i = 0; i < 3; ++i) Step(ProfilePadMode::Scale, 1, 0, 4, 0);
    ExpectNear(At(s, 0, 3), {10.30301, 10.30301, 10.30301}, 1e-9);
    Put(s, 0, 3, {10, 10, 10});
    Step(ProfilePadMode::Scale, 1, 0, 0, 5);
    EXPECT_EQ(At(s, 0, 3), (Xyz{10, 10, 10})) << "the pointer at the anchor's x";
    // The right button scales z alone and takes its side from dy: -2 shrinks 10 to 9.9, although
    // dx is positive.
    Step(ProfilePadMode::Scale, 2, 0, 5, -2);
    ExpectNear(At(s, 0, 3), {10, 10, 9.9}, 1e-12);
    // With shift 1 the axes part: dx = -1 shrinks x to 9.9 and dy = 2 grows y to 10.1, while z
    // keeps the 9.9 of the step before.
    Step(ProfilePadMode::Scale, 1, 1, -1, 2);
    ExpectNear(At(s, 0, 3), {9.9, 10.1, 9.9}, 1e-12);
}

// All three modes ignore buttons 3 and 4, and without a mode even the left button does nothing.
// The offsets are nonzero, so a step that got through would show.
TEST_F(PadTest, BothOrTheMiddleButtonAndNoModeChangeNothing) {
    FillSlots(s, 2);
    for (ProfilePadMode mode : {ProfilePadMode::Move, ProfilePadMode::Rotate, ProfilePadMode::Scale})
        for (int button : {3, 4}) Step(mode, button, 0, 3, 3);
    Step(ProfilePadMode::None, 1, 0, 3, 3);
    ModelStore fresh;
    FillSlots(fresh, 2);
    EXPECT_EQ(Slots(s, 2), Slots(fresh, 2));
}

TEST_F(PadTest, AReversedRangeHoldsNoPoint) {
    FillSlots(s, 2);
    // Profiles 3..2 first, then points 1..0 with a valid profile: either reversed pair is enough
    // to make the step empty.
    t = {3, 2, 0, 1};
    Step(ProfilePadMode::Move, 1, 0, 3, 3);
    t = {2, 2, 1, 0};
    Step(ProfilePadMode::Move, 1, 0, 3, 3);
    ModelStore fresh;
    FillSlots(fresh, 2);
    EXPECT_EQ(Slots(s, 2), Slots(fresh, 2));
}

}  // namespace
