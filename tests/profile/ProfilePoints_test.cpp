// The point commands of the Edit Profile window on the profile grid.
#include "profile/ProfilePoints.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "core/Random.h"
#include "profile/ProfileGridPoints.h"
#include "support/CaseNames.h"
#include "view/ViewFixture.h"

using namespace vx;
using namespace vxtest;

namespace {

// The current and the edited profile start out equal, so a test that must tell which of the two a
// command uses overwrites EditedProfile afterwards. The default range 0 to 36 takes in every slot,
// as both ends count as part of the range.
ProfileEditParams OnProfile(int j, int from = 0, int to = 36) {
    ProfileEditParams p;
    p.CurrentProfile = j;
    p.EditedProfile = j;
    p.PointRangeStart = from;
    p.PointRangeEnd = to;
    return p;
}

}  // namespace

// ---- the mirrors -------------------------------------------------------------------------------

struct MirrorCase {
    const char* name;
    ProfileAxis axis;
    // Only the value 3 has an effect: it replaces the start of the FillSlots pattern with three
    // short points. The value 37 leaves the pattern in all 37 slots, 0 to 36.
    int points;                                 // the profile's own points (FillSlots otherwise)
    int count;                                  // PointCount when the mirror starts
    // Slots not listed here must come out unchanged, so a stray write fails the case as surely as
    // a wrong image does.
    std::vector<std::pair<int, Xyz>> expected;  // slots after the mirror
    // Twice the starting count, held to the grid: 3 gives 6, 20 gives 36 instead of 40, and -3
    // gives 0.
    int countAfter;
};
// GoogleTest finds this overload by argument-dependent lookup, so it must stay in the namespace of
// the type. Without it a failing case would be shown as raw bytes instead of by its name.
void PrintTo(const MirrorCase& c, std::ostream* os) { *os << c.name; }

class Mirror : public ::testing::TestWithParam<MirrorCase> {};

// The expected grid is the grid before the call with the listed slots laid over it. That way one
// comparison checks the images, the original points and the untouched slots beyond them.
TEST_P(Mirror, AppendsTheProfileReversedAndStaysInTheGrid) {
    const MirrorCase& c = GetParam();
    auto s = std::make_unique<ModelStore>();
    FillSlots(*s, 4);
    if (c.points == 3) SetProfile(*s, 4, {{1, 0, 0}, {2, 0, 5}, {3, 0, 9}});
    // The count is set last, after the points are in place, so that the case decides it and can
    // also give values a profile would not get from editing, such as 50 or -3.
    s->profileHeader(4).PointCount = static_cast<int16_t>(c.count);
    const std::vector<Xyz> before = Slots(*s, 4);

    MirrorProfile(*s, 4, c.axis);

    std::vector<Xyz> want = before;
    for (const auto& [k, xyz] : c.expected) want[k] = xyz;
    // Mirroring a coordinate of 0 can give -0.0, which compares equal to 0.0, so the exact
    // comparison holds for the points that lie on the mirror plane.
    EXPECT_EQ(Slots(*s, 4), want);
    EXPECT_EQ(s->profileHeader(4).PointCount, c.countAfter);
}

// Slot k of FillSlots holds (k + 1, 100 + k, 200 + k); its image in X is (-(k + 1), 100 + k, 200 + k).
std::vector<std::pair<int, Xyz>> TwentyPointImages() {
    std::vector<std::pair<int, Xyz>> v;
    for (int d = 20; d <= 35; ++d) {
        // With 20 points the first free slot is 20 and takes the last point, 19, giving (-20, 119,
        // 219). Slot 35 takes point 4, giving (-5, 104, 204). The two slot numbers add up to 39,
        // which is 2 * 20 - 1.
        const int k = 39 - d;  // slots 20..35 take points 19..4
        v.push_back({d, {-(k + 1.0), 100.0 + k, 200.0 + k}});
    }
    // Counting on in the same way would put point 3 here. The mirror also writes a closing image
    // of point 0 after the others, as slot 6 shows in the three point cases, and at the end of the
    // grid that image takes slot 36.
    v.push_back({36, {-1, 100, 200}});  // the last image written there is point 0's
    return v;
}

INSTANTIATE_TEST_SUITE_P(
    All, Mirror,
    ::testing::Values(
        MirrorCase{"three points in X",
                   ProfileAxis::X,
                   3,
                   3,
                   {{3, {-3, 0, 9}}, {4, {-2, 0, 5}}, {5, {-1, 0, 0}}, {6, {-1, 0, 0}}},
                   6},
        MirrorCase{"three points in Z",
                   ProfileAxis::Z,
                   3,
                   3,
                   {{3, {3, 0, -9}}, {4, {2, 0, -5}}, {5, {1, 0, 0}}, {6, {1, 0, 0}}},
                   6},
        MirrorCase{"twenty points fill the grid to slot 36", ProfileAxis::X, 37, 20, TwentyPointImages(), 36},
        MirrorCase{"no points negate point 0 in X", ProfileAxis::X, 37, 0, {{0, {-1, 100, 200}}}, 0},
        MirrorCase{"no points negate point 0 in Z", ProfileAxis::Z, 37, 0, {{0, {1, 100, -200}}}, 0},
        // Counts outside 0..36 come only from files; the mirror takes them as 36 and 0.
        MirrorCase{"loaded count 50 writes only slot 36", ProfileAxis::X, 37, 50, {{36, {-1, 100, 200}}}, 36},
        MirrorCase{
            "loaded count -3 acts as an empty profile", ProfileAxis::Z, 37, -3, {{0, {1, 100, -200}}}, 0}),
    PrintedName());

// Profiles 2 and 5 border the range on both sides and hold the same points as 3 and 4, so a range
// that is one too wide shows up in their counts and in slot 2.
TEST(MirrorRange, MirrorsEveryProfileOfTheRangeWholeAndNoOther) {
    auto s = std::make_unique<ModelStore>();
    for (int j = 2; j <= 5; ++j) SetProfile(*s, j, {{1, 2, 3}, {4, 5, 6}});
    // The current profile 9 lies outside the range and the point range 1 to 0 is reversed. A
    // mirror that looked at either would leave profiles 3 and 4 as they were and fail below.
    ProfileEditParams p = OnProfile(9, 1, 0);  // the point range is not used
    p.ProfileRangeStart = 3;
    p.ProfileRangeEnd = 4;
    MirrorProfileRange(*s, p, ProfileAxis::Z);
    for (int j : {3, 4}) {
        EXPECT_EQ(s->profileHeader(j).PointCount, 4) << j;
        EXPECT_EQ(At(*s, 2, j), (Xyz{4, 5, -6})) << j;
        // Two points become four, in slots 0 to 3. Slot 4 lies just past the new count and holds
        // the closing image of point 0.
        EXPECT_EQ(At(*s, 4, j), (Xyz{1, 2, -3})) << j;
    }
    for (int j : {2, 5}) {
        EXPECT_EQ(s->profileHeader(j).PointCount, 2) << j;
        EXPECT_EQ(At(*s, 2, j), (Xyz{0, 0, 0})) << j;
    }
}

// ---- commands over the point range ---------------------------------------------------------------

struct RangeCommand {
    const char* name;
    std::function<void(ModelStore&, const ProfileEditParams&)> run;
    // Serves as the expected result for one point, worked out without the store. The tests apply
    // it to the FillSlots values, so it must not depend on the slot or the profile.
    std::function<Xyz(Xyz)> change;  // what the command makes of a point of the range
    // True for a command that also sets PointCount and FirstPoint to 0 when it runs over the whole
    // range.
    bool resetsCount;
};
void PrintTo(const RangeCommand& c, std::ostream* os) { *os << c.name; }

std::vector<RangeCommand> RangeCommands() {
    auto swap = [](ProfileAxis a, ProfileAxis b) {
        // The axes are captured by value because the returned function outlives this call.
        // References to the parameters a and b would dangle by the time a test runs the command.
        return [a, b](ModelStore& s, const ProfileEditParams& p) { SwapProfileAxes(s, p, a, b); };
    };
    auto invert = [](ProfileAxis a) {
        return [a](ModelStore& s, const ProfileEditParams& p) { InvertProfileAxis(s, p, a); };
    };
    return {
        {"swap xy", swap(ProfileAxis::X, ProfileAxis::Y),
         [](Xyz v) {
             return Xyz{v[1], v[0], v[2]};
         },
         false},
        {"swap xz", swap(ProfileAxis::X, ProfileAxis::Z),
         [](Xyz v) {
             return Xyz{v[2], v[1], v[0]};
         },
         false},
        {"swap yz", swap(ProfileAxis::Y, ProfileAxis::Z),
         [](Xyz v) {
             return Xyz{v[0], v[2], v[1]};
         },
         false},
        {"Inv X", invert(ProfileAxis::X),
         [](Xyz v) {
             return Xyz{-v[0], v[1], v[2]};
         },
         false},
        {"Inv Y", invert(ProfileAxis::Y),
         [](Xyz v) {
             return Xyz{v[0], -v[1], v[2]};
         },
         false},
        {"Inv Z", invert(ProfileAxis::Z),
         [](Xyz v) {
             return Xyz{v[0], v[1], -v[2]};
         },
         false},
        {"Set Elev", SetProfileElevation,
         [](Xyz v) {
             // Must equal the Elevation that the PointRangeCommand tests put into the parameters,
             // which is 75 in each of them.
             return Xyz{v[0], v[1], 75};
         },
         false},
        {"Erase", EraseProfilePoints,
         [](Xyz) {
             return Xyz{0, 0, 0};
         },
         true},
    };
}

// Profile 6 is the one worked on and profile 7 the bystander. GoogleTest builds a new fixture for
// each test, so no command sees the result of another.
class PointRangeCommand : public ::testing::TestWithParam<RangeCommand> {
protected:
    std::unique_ptr<ModelStore> s = std::make_unique<ModelStore>();
    void SetUp() override {
        FillSlots(*s, 6);
        FillSlots(*s, 7);
        // Both header values are nonzero so that a reset to 0 can be seen. The count of 3 also
        // leaves slots 3 to 36 filled but outside the counted points, which the whole range test
        // relies on.
        s->profileHeader(6).PointCount = 3;
        s->profileHeader(6).FirstPoint = 2;
    }
};

// A range from 5 to 3 is empty; its ends are not exchanged. This holds for the header too: erasing
// an empty range must not reset the count or the first point.
TEST_P(PointRangeCommand, AReversedRangeChangesNothing) {
    const std::vector<Xyz> before = Slots(*s, 6);
    ProfileEditParams p = OnProfile(6, 5, 3);
    p.Elevation = 75;
    GetParam().run(*s, p);
    EXPECT_EQ(Slots(*s, 6), before);
    EXPECT_EQ(s->profileHeader(6).PointCount, 3);
    EXPECT_EQ(s->profileHeader(6).FirstPoint, 2);
}

TEST_P(PointRangeCommand, TheWholeRangeReachesTheSlotsBeyondThePointCount) {
    const std::vector<Xyz> other = Slots(*s, 7);
    ProfileEditParams p = OnProfile(6, 0, 36);
    p.EditedProfile = 7;  // the visible commands act on the current profile, not on "Profile #"
    p.Elevation = 75;
    GetParam().run(*s, p);
    // Slots 0 and 2 are within the count of 3, while 3, 30 and 36 are beyond it. Slot 30 starts as
    // (31, 130, 230), so swapping X and Y must give (130, 31, 230).
    for (int k : {0, 2, 3, 30, 36})
        EXPECT_EQ(At(*s, k, 6), GetParam().change({k + 1.0, 100.0 + k, 200.0 + k})) << k;
    EXPECT_EQ(Slots(*s, 7), other);
    EXPECT_EQ(s->profileHeader(6).PointCount, GetParam().resetsCount ? 0 : 3);
    EXPECT_EQ(s->profileHeader(6).FirstPoint, GetParam().resetsCount ? 0 : 2);
}

// Both ends belong to the range: slots 4, 5 and 6 change, while 3 and 7 beside them stay. The
// header is not checked here, so this test does not settle what a partial erase does to the count.
TEST_P(PointRangeCommand, APartRangeLeavesTheOtherSlots) {
    ProfileEditParams p = OnProfile(6, 4, 6);
    p.Elevation = 75;
    GetParam().run(*s, p);
    for (int k = 0; k <= 36; ++k) {
        const Xyz original{k + 1.0, 100.0 + k, 200.0 + k};
        EXPECT_EQ(At(*s, k, 6), k >= 4 && k <= 6 ? GetParam().change(original) : original) << k;
    }
}

INSTANTIATE_TEST_SUITE_P(All, PointRangeCommand, ::testing::ValuesIn(RangeCommands()), PrintedName());

class SetElevationInPlane : public ::testing::TestWithParam<ProfileViewPlane> {};

// The view plane must not redirect the elevation to another axis. In each plane Z becomes -1500 in
// all 37 slots, while X and Y keep their values.
TEST_P(SetElevationInPlane, AlwaysWritesZ) {
    auto s = std::make_unique<ModelStore>();
    FillSlots(*s, 0);
    ProfileEditParams p = OnProfile(0);
    p.Plane = GetParam();
    p.Elevation = -1500;
    SetProfileElevation(*s, p);
    for (int k = 0; k <= 36; ++k) EXPECT_EQ(At(*s, k, 0), (Xyz{k + 1.0, 100.0 + k, -1500})) << k;
}

std::string PlaneName(const ::testing::TestParamInfo<ProfileViewPlane>& info) {
    // The enum value is the index, so the names must follow the order of the enumerators from 0. A
    // plane added to the suite without a name here would read past the array. GoogleTest accepts
    // only letters, digits and underscores in these names, hence ThreeD.
    static const char* const names[] = {"Front", "Top", "Side", "ThreeD", "Shaded"};
    return names[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(All, SetElevationInPlane,
                         ::testing::Values(ProfileViewPlane::Front, ProfileViewPlane::Top,
                                           ProfileViewPlane::Side, ProfileViewPlane::ThreeD,
                                           ProfileViewPlane::Shaded),
                         PlaneName);

// ---- single points ---------------------------------------------------------------------------------

TEST(MatchPoints, TheTargetTakesTheSourcesCoordinates) {
    auto s = std::make_unique<ModelStore>();
    FillSlots(*s, 3);
    ProfileEditParams p = OnProfile(3);
    p.MatchTarget = 7;
    p.MatchSource = 2;
    MatchProfilePoints(*s, p);
    // Slot 2 holds (3, 102, 202), and the source must still hold it afterwards: the points are
    // copied, not exchanged.
    EXPECT_EQ(At(*s, 7, 3), (Xyz{3, 102, 202}));
    EXPECT_EQ(At(*s, 2, 3), (Xyz{3, 102, 202}));

    const std::vector<Xyz> before = Slots(*s, 3);
    // Matching a point with itself is allowed and leaves the whole profile as it was.
    p.MatchTarget = p.MatchSource = 9;
    MatchProfilePoints(*s, p);
    EXPECT_EQ(Slots(*s, 3), before);
}

TEST(JoinEnds, TheLastPointTakesTheFirstsAndAnEmptyProfileStays) {
    auto s = std::make_unique<ModelStore>();
    FillSlots(*s, 2);
    s->profileHeader(2).PointCount = 5;
    JoinProfileEnds(*s, OnProfile(2));
    std::vector<Xyz> want;
    for (int k = 0; k <= 36; ++k) want.push_back({k + 1.0, 100.0 + k, 200.0 + k});
    // With a count of 5 the last point is in slot 4, count - 1. It takes the values of slot 0, and
    // the filled slots from 5 on stay.
    want[4] = {1, 100, 200};
    EXPECT_EQ(Slots(*s, 2), want);

    // An empty profile has no last point, since count - 1 would be slot -1. The command must
    // therefore leave the points and the count alone.
    s->profileHeader(2).PointCount = 0;
    const std::vector<Xyz> before = Slots(*s, 2);
    JoinProfileEnds(*s, OnProfile(2));
    EXPECT_EQ(Slots(*s, 2), before);
    EXPECT_EQ(s->profileHeader(2).PointCount, 0);
}

// Unlike an erase of the whole range, this keeps the coordinates and FirstPoint. The next drawing
// starts from a count of 0 over points that are still in the grid.
TEST(ResetPos, OnlyThePointCountReturnsToZero) {
    auto s = std::make_unique<ModelStore>();
    FillSlots(*s, 1);
    s->profileHeader(1).PointCount = 9;
    s->profileHeader(1).FirstPoint = 4;
    const std::vector<Xyz> before = Slots(*s, 1);
    ResetDrawPosition(*s, OnProfile(1));
    EXPECT_EQ(s->profileHeader(1).PointCount, 0);
    EXPECT_EQ(s->profileHeader(1).FirstPoint, 4);
    EXPECT_EQ(Slots(*s, 1), before);
}

// ---- commands over a range of profiles ---------------------------------------------------------------

struct ProfileRangeCase {
    const char* name;
    std::function<void(ModelStore&, const ProfileEditParams&)> run;
    std::function<Xyz(int k, int j)> expected;  // point k of profile j in the range, after the command
    // True when the range profiles take over the PointCount and FirstPoint of the edited profile;
    // otherwise they must keep their own.
    bool copiesHeader;
};
void PrintTo(const ProfileRangeCase& c, std::ostream* os) { *os << c.name; }

class ProfileRangeCommand : public ::testing::TestWithParam<ProfileRangeCase> {};

// Source "Profile #" 10 (5 points, FirstPoint 1); range profiles 3..4; points 1..2; Spacing 2.5,
// Multiplyer -4. Every other profile and point keeps its values.
TEST_P(ProfileRangeCommand, ChangesThePointRangeOfEveryProfileOfTheRange) {
    auto s = std::make_unique<ModelStore>();
    for (int j = 2; j <= 10; ++j) {
        for (int k = 0; k <= 36; ++k) {
            ProfilePoint& pt = s->profilePoint(k, j);
            // X names both the profile and the point, so a value from the wrong place can be
            // recognised: 4002 is point 2 of profile 4. These values, and the halves used in Z,
            // are exact in a double, which allows comparison without a tolerance.
            pt.X = 1000 * j + k;
            pt.Y = -k;
            pt.Z = 0.5 * j;
        }
    }
    s->profileHeader(10).PointCount = 5;
    s->profileHeader(10).FirstPoint = 1;
    // The counts 17 and 2 differ from each other and from the 5 of the source, so a header copy,
    // or the lack of one, is visible in both profiles.
    s->profileHeader(3).PointCount = 17;
    s->profileHeader(4).PointCount = 2;
    // The current profile 6 is neither the source nor in the range. A copy that read it instead of
    // profile 10 would give X values of 6001 and 6002 instead of 10001 and 10002.
    ProfileEditParams p = OnProfile(6, 1, 2);
    p.EditedProfile = 10;
    p.ProfileRangeStart = 3;
    p.ProfileRangeEnd = 4;
    p.Spacing = 2.5;
    p.Multiplier = -4;

    GetParam().run(*s, p);

    for (int j = 2; j <= 10; ++j) {
        for (int k = 0; k <= 36; ++k) {
            const bool inRange = j >= 3 && j <= 4 && k >= 1 && k <= 2;
            const Xyz original{1000.0 * j + k, -1.0 * k, 0.5 * j};
            EXPECT_EQ(At(*s, k, j), inRange ? GetParam().expected(k, j) : original)
                << "point " << k << " of " << j;
        }
    }
    // Copying takes the whole count of 5 although only points 1 and 2 are copied. The header does
    // not follow the point range.
    EXPECT_EQ(s->profileHeader(3).PointCount, GetParam().copiesHeader ? 5 : 17);
    EXPECT_EQ(s->profileHeader(4).PointCount, GetParam().copiesHeader ? 5 : 2);
    EXPECT_EQ(s->profileHeader(4).FirstPoint, GetParam().copiesHeader ? 1 : 0);
    EXPECT_EQ(s->profileHeader(5).PointCount, 0);
}

INSTANTIATE_TEST_SUITE_P(All, ProfileRangeCommand,
                         ::testing::Values(ProfileRangeCase{"Copy", CopyProfileToRange,
                                                            [](int k, int) {
                                                                // The values of profile 10 for the same point,
                                                                // whatever the target: Z is 0.5 * 10 = 5.
                                                                return Xyz{10000.0 + k, -1.0 * k, 5};
                                                            },
                                                            true},
                                           ProfileRangeCase{"Reg X",
                                                            [](ModelStore& s, const ProfileEditParams& p) {
                                                                SpaceProfileRange(s, p, ProfileAxis::X);
                                                            },
                                                            [](int k, int j) {
                                                                // The spacing is multiplied by the profile number
                                                                // itself, not by the distance from the start of the
                                                                // range: profile 3 gets 7.5 and profile 4 gets 10.
                                                                return Xyz{2.5 * j, -1.0 * k, 0.5 * j};
                                                            },
                                                            false},
                                           ProfileRangeCase{"Reg Y",
                                                            [](ModelStore& s, const ProfileEditParams& p) {
                                                                SpaceProfileRange(s, p, ProfileAxis::Y);
                                                            },
                                                            [](int k, int j) {
                                                                // Y is spaced by the point number, unlike X and Z,
                                                                // which go by the profile number. Points 1 and 2 get
                                                                // 2.5 and 5 in both profiles.
                                                                return Xyz{1000.0 * j + k, 2.5 * k, 0.5 * j};
                                                            },
                                                            false},
                                           ProfileRangeCase{"Reg Z",
                                                            [](ModelStore& s, const ProfileEditParams& p) {
                                                                SpaceProfileRange(s, p, ProfileAxis::Z);
                                                            },
                                                            [](int k, int j) {
                                                                return Xyz{1000.0 * j + k, -1.0 * k, 2.5 * j};
                                                            },
                                                            false},
                                           ProfileRangeCase{
                                               "Set", SetProgressiveElevation,
                                               [](int k, int j) {
                                                   // The multiplier times the profile number gives -12
                                                   // for profile 3 and -16 for profile 4, the same for
                                                   // both points of the range.
                                                   return Xyz{1000.0 * j + k, -1.0 * k, -4.0 * j};
                                               },
                                               false}),
                         PrintedName());

// ---- the line fill ---------------------------------------------------------------------------------------

struct LineFillCase {
    const char* name;
    ProfileViewPlane plane;
    // False for the planes in which no coordinate may change. Their point function is then left
    // empty.
    bool writes;
    std::function<Xyz(int k)> point;  // point k of the range, with pivot (7, 40), Elev 15, step 3
};
void PrintTo(const LineFillCase& c, std::ostream* os) { *os << c.name; }

class LineFill : public ::testing::TestWithParam<LineFillCase> {};

// The points go to the edited profile 8, while the count is set on the current profile 2. Using
// two different profiles keeps these effects apart.
TEST_P(LineFill, LaysTheRangeOnALineInThePlane) {
    auto s = std::make_unique<ModelStore>();
    FillSlots(*s, 8);
    ProfileEditParams p = OnProfile(2, 4, 9);
    p.EditedProfile = 8;
    p.Plane = GetParam().plane;
    p.PivotX = 7;
    p.PivotY = 40;
    p.Elevation = 15;
    p.LineStep = 3;
    // The command takes a random source, but the expected points are exact and contain no random
    // part with the parameters set here.
    Random rng;
    FillPointRangeLine(*s, p, rng);
    for (int k = 0; k <= 36; ++k) {
        const Xyz original{k + 1.0, 100.0 + k, 200.0 + k};
        // This condition also guards the call below: an empty std::function throws when called,
        // and the cases that write nothing have no point function.
        const bool written = GetParam().writes && k >= 4 && k <= 9;
        EXPECT_EQ(At(*s, k, 8), written ? GetParam().point(k) : original) << k;
    }
    // Checked for every plane, so the count becomes 9 even where no point is written.
    EXPECT_EQ(s->profileHeader(2).PointCount, 9) << "the current profile ends at the range end";
    EXPECT_EQ(s->profileHeader(8).PointCount, 0);
}

INSTANTIATE_TEST_SUITE_P(
    All, LineFill,
    ::testing::Values(LineFillCase{"Front", ProfileViewPlane::Front, true,
                                   [](int k) {
                                       // The line runs with the slot number, not with the place in
                                       // the range: slot 4 gets 3 * 4 + 40 = 52 and slot 9 gets
                                       // 67. The pivot gives the fixed coordinate and the start of
                                       // the line, and Elevation the depth.
                                       return Xyz{7, 15, 3.0 * k + 40};
                                   }},
                      LineFillCase{"Top", ProfileViewPlane::Top, true,
                                   [](int k) {
                                       return Xyz{7, 3.0 * k + 40, 15};
                                   }},
                      LineFillCase{"Side", ProfileViewPlane::Side, true,
                                   [](int k) {
                                       // Seen from the side, X is the depth and takes Elevation,
                                       // so PivotX goes to Y.
                                       return Xyz{15, 7, 3.0 * k + 40};
                                   }},
                      LineFillCase{"3d writes nothing", ProfileViewPlane::ThreeD, false, nullptr},
                      LineFillCase{"Shaded writes nothing", ProfileViewPlane::Shaded, false, nullptr}),
    PrintedName());

// ---- the texts of the point boxes ----------------------------------------------------------------

struct CountText {
    const char* text;
    int count;
    const char* shown;  // "" when the box keeps the text
};
void PrintTo(const CountText& c, std::ostream* os) { *os << "text " << c.text; }

class PointCountText : public ::testing::TestWithParam<CountText> {};

TEST_P(PointCountText, IsRoundedHalfToEvenAndKeptInTheGrid) {
    const PointCountEntry e = ReadPointCountText(GetParam().text);
    EXPECT_EQ(e.count, GetParam().count);
    EXPECT_EQ(e.replacement, GetParam().shown);
}

// The text is replaced only when the number had to be brought into 0 to 36. Rounding 2.5 to 2, or
// reading "abc" as 0, leaves it alone. As 1e300 does not fit an int, the limit has to apply before
// the conversion.
INSTANTIATE_TEST_SUITE_P(All, PointCountText,
                         ::testing::Values(CountText{"40", 36, "36"}, CountText{"2.5", 2, ""},
                                           CountText{"3.5", 4, ""}, CountText{"abc", 0, ""},
                                           CountText{"-3", 0, "0"}, CountText{"36", 36, ""},
                                           CountText{"1e300", 36, "36"}),
                         PrintedName());

TEST(RoundedCoordinateText, TwoDecimalsWithHalvesToEven) {
    EXPECT_EQ(RoundedCoordinateText(0.125), "0.12");
    // As a double, 2.675 lies slightly below the half and 2.665 slightly above, so formatting them
    // directly would give 2.67 for both. The expected texts treat them as true halves: 267.5
    // hundredths go to the even 268, and 266.5 to 266.
    EXPECT_EQ(RoundedCoordinateText(2.675), "2.68");
    EXPECT_EQ(RoundedCoordinateText(2.665), "2.66");
    EXPECT_EQ(RoundedCoordinateText(1.23456), "1.23");
    // A whole number is shown without a decimal point or trailing zeros.
    EXPECT_EQ(RoundedCoordinateText(-7), "-7");
}
