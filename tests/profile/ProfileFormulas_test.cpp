// The profile generators of the Profile Formulas window and the procedures it keeps, on the grid.
#include "profile/ProfileFormulas.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <type_traits>
#include <vector>

#include "core/Errors.h"
#include "core/Numbers.h"
#include "core/Random.h"
#include "model/PartFixture.h"
#include "profile/ProfileGridPoints.h"
#include "support/CaseNames.h"

using namespace vx;
using namespace vxtest;

namespace {

// Fixed clock readings. A run reseeds its generator from the clock, so a pinned reading makes the
// random amounts repeatable, and a second reading shows that the clock counts.
uint64_t ClockAt7() { return 7; }
uint64_t ClockAt8() { return 8; }

// A generator whose clock always reads 7.
Random FixedRandom() {
    // Each call returns a generator in the same starting state, so two of them given the same
    // calls draw the same numbers.
    Random rng;
    rng.setClock(ClockAt7);
    return rng;
}

void ExpectNear(const Xyz& got, const Xyz& want, double tolerance, int k) {
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(got[i], want[i], tolerance) << "point " << k << " axis " << i;
}

using Generator = bool (*)(ModelStore&, const FormulaParams&, Random&);

// The text "Deg" shows at first, as the generators read it.
constexpr double kDegText = 10.2857142857143;

// The window's start values with the pivot at the origin and no random amounts.
FormulaParams StartValues() {
    FormulaParams p;
    // 35 steps of this angle make one turn of 360 degrees, so a curve that advances by it at each
    // point repeats after 35 points.
    p.Degrees = kDegText;
    return p;
}

// The values after the "Parabula Effect" reset: the x counter runs -36, -34, ..., 36.
FormulaParams ParabolaReset() {
    FormulaParams p = StartValues();
    // With a step of 2 the 37 points put the counter's zero at point 18, the middle of the range,
    // which makes the parabola symmetric.
    p.XStart = -36;
    return p;
}

// The values after the "Circle Effect" reset: no counters, "Deg" untouched.
FormulaParams CircleReset() {
    FormulaParams p = StartValues();
    // With both intervals at 0 the counters stay at their start, so they no longer shift the
    // centre and the points lie on one closed ring.
    p.XInterval = 0;
    p.ZInterval = 0;
    return p;
}

}  // namespace

// ---- the three generators: worked profiles -------------------------------------------------------------

struct WorkedCase {
    // One generator run with its parameters and the few slots checked afterwards. The parameters
    // are a function, so each case builds them anew from StartValues or a reset and states just
    // what it changes.
    const char* name;
    Generator generate;
    std::function<FormulaParams()> params;
    std::vector<std::pair<int, Xyz>> points;
};
void PrintTo(const WorkedCase& c, std::ostream* os) { *os << c.name; }

class WorkedProfile : public ::testing::TestWithParam<WorkedCase> {};

TEST_P(WorkedProfile, WritesThePointsOfTheFormula) {
    const WorkedCase& c = GetParam();
    auto s = std::make_unique<ModelStore>();
    Random rng = FixedRandom();
    c.generate(*s, c.params(), rng);
    for (const auto& [k, xyz] : c.points) ExpectNear(At(*s, k, 0), xyz, 1e-4, k);
    // The count comes from the parameters, 36 by default, and not from the slots written: 0 to 36
    // are 37 points.
    EXPECT_EQ(s->profileHeader(0).PointCount, 36);
}

// X of a point on a ring around the origin, with the angle in degrees; 100 is the radius before
// any decay. CircleZ gives the matching Z through the same DegToRad constant.
double Circle(double degrees, double scale = 100) { return scale * std::cos(degrees * DegToRad); }
double CircleZ(double degrees, double scale = 100) { return scale * std::sin(degrees * DegToRad); }

INSTANTIATE_TEST_SUITE_P(All, WorkedProfile,
                         ::testing::
                             Values(
                                 WorkedCase{"sine from the start values",
                                            SineProfile,
                                            StartValues,
                                            {{0, {0, 300, 0}},
                                             {1, {20, 300, 8.9278}},
                                             {9, {180, 300, 49.9497}},
                                             {18, {360, 300, -4.4819}},
                                             {35, {700, 300, -0.00005}},
                                             {36, {720, 300, 8.9278}}}},
                                 WorkedCase{"sine adds the pivot z to x and the pivot x to z",
                                            SineProfile,
                                            [] {
                                                // Of the three generators only the sine crosses the
                                                // pivots: at point 9 x = 180 + 7 and z = 49.9497 +
                                                // 5. The parabola and circle cases below add PivotX
                                                // to x and PivotZ to z.
                                                FormulaParams p = StartValues();
                                                p.PivotX = 5;
                                                p.PivotZ = 7;
                                                return p;
                                            },
                                            {{0, {7, 300, 5}}, {9, {187, 300, 54.9497}}}},
                                 WorkedCase{
                                     "sine decays amplitude, spacing, degrees and elevation before each "
                                     "point",
                                     SineProfile,
                                     [] {
                                         // Point 0 already has one decay behind it: elevation 300
                                         // - 2 = 298. Its z is 3 because the sine of 0 vanishes
                                         // and the z counter 1 times the spacing 3 is left.
                                         FormulaParams p = StartValues();
                                         p.ZDecay = 1;
                                         p.XDecay = 0.5;
                                         p.AngleDecay = 1;
                                         p.YDecay = 2;
                                         p.ZSpacing = 3;
                                         p.ZStart = 1;
                                         return p;
                                     },
                                     // point 2: amplitude 47, spacing 8.5, degrees 10.2857 - 2 (before its
                                     // own decay), x counter 4, z counter 5
                                     {{0, {0, 298, 3}},
                                      {2, {34, 294, 47 * std::sin(2 * (kDegText - 2) * DegToRad) + 15}}}},
                                 WorkedCase{
                                     "parabola after its reset",
                                     ParabolaProfile,
                                     ParabolaReset,
                                     {{0, {-360, 300, 466.56}}, {18, {0, 300, 0}}, {36, {360, 300, 466.56}}}},
                                 WorkedCase{"parabola with Pwr 3 keeps the square left of the origin",
                                            ParabolaProfile,
                                            [] {
                                                // The exponent applies from the counter's zero
                                                // onwards. At counter -2 the square gives 0.36 * 4 =
                                                // 1.44; at counter 4 the cube gives 0.36 * 64 =
                                                // 23.04.
                                                FormulaParams p = ParabolaReset();
                                                p.Power = 3;
                                                return p;
                                            },
                                            {{0, {-360, 300, 466.56}},
                                             {17, {-20, 300, 1.44}},
                                             {20, {40, 300, 23.04}},
                                             {36, {360, 300, 16796.16}}}},
                                 WorkedCase{"parabola power decay above the power flattens the right half",
                                            ParabolaProfile,
                                            [] {
                                                // The first decay takes the power from 2 to -1, and
                                                // a power that decay carries below 0 counts as 0, so
                                                // the right half is 0.36 * 1 plus the pivot 7.
                                                // Counter 0 belongs to it too, since 0 to the power
                                                // 0 is 1. The left half keeps its square: 466.56 +
                                                // 7.
                                                FormulaParams p = ParabolaReset();
                                                p.PowerDecay = 3;
                                                p.PivotX = 5;
                                                p.PivotZ = 7;
                                                return p;
                                            },
                                            {{0, {-355, 300, 473.56}},
                                             {18, {5, 300, 7.36}},
                                             {30, {245, 300, 7.36}}}},
                                 WorkedCase{"negative Pwr counts as its size",
                                            ParabolaProfile,
                                            [] {
                                                FormulaParams p = ParabolaReset();
                                                p.Power = -3;
                                                return p;
                                            },
                                            {{36, {360, 300, 16796.16}}}},
                                 WorkedCase{"circle after its reset starts at angle 0",
                                            CircleProfile,
                                            CircleReset,
                                            {{0, {98.3930, 300, 17.8557}},
                                             {34, {100, 300, -0.0001}},
                                             // within 0.0001 of point 0
                                             {35, {Circle(kDegText), 300, CircleZ(kDegText)}}}},
                                 WorkedCase{"circle from the start values loops along x",
                                            CircleProfile,
                                            StartValues,
                                            {{0, {98.3930, 300, 17.8557}},
                                             {17, {Circle(18 * kDegText) + 340, 300, CircleZ(18 * kDegText)}},
                                             {34, {780, 300, -0.0001}}}},
                                 WorkedCase{"circle angle decay grows from point to point",
                                            CircleProfile,
                                            [] {
                                                // The decay itself adds up: the angle advances by
                                                // Deg - 1, then Deg - 2, then Deg - 3, so point 2
                                                // stands at 3 * Deg - 6. The radii fall from 100 by
                                                // 10 and 20 a point, to 70 and 40 at point 2.
                                                FormulaParams p = CircleReset();
                                                p.AngleDecay = 1;
                                                p.XDecay = 10;
                                                p.ZDecay = 20;
                                                p.PivotX = 5;
                                                p.PivotZ = 7;
                                                return p;
                                            },
                                            // angles D - 1, 2D - 3, 3D - 6; radii shrink before each point
                                            {{0,
                                              {Circle(kDegText - 1, 90) + 5, 300,
                                               CircleZ(kDegText - 1, 80) + 7}},
                                             {2,
                                              {Circle(3 * kDegText - 6, 70) + 5, 300,
                                               CircleZ(3 * kDegText - 6, 40) + 7}}}}),
                         PrintedName());

// The angle must start afresh in each run. Were it carried over from an earlier circle or sine,
// the second ring would begin further round and the exact comparison would fail.
TEST(CircleProfile, RepeatedRunsDrawTheSameRing) {
    auto s = std::make_unique<ModelStore>();
    Random rng = FixedRandom();
    CircleProfile(*s, CircleReset(), rng);
    const std::vector<Xyz> first = Slots(*s, 0);
    SineProfile(*s, StartValues(), rng);  // another command's angles in between
    CircleProfile(*s, CircleReset(), rng);
    EXPECT_EQ(Slots(*s, 0), first);
}

// ---- additive effects --------------------------------------------------------------------------------

struct AdditiveCase {
    // One generator in additive mode. addsX tells whether the stored X takes part in the result or
    // the curve's X overwrites it; Z is added by all three.
    const char* name;
    Generator generate;
    std::function<FormulaParams()> params;
    bool addsX;
};
void PrintTo(const AdditiveCase& c, std::ostream* os) { *os << c.name; }

class AdditiveEffects : public ::testing::TestWithParam<AdditiveCase> {};

// Runs the same parameters twice: on an empty store without the additive option, which gives the
// bare curve, and on a filled one with it. For the sine at point 1 the second run must give x = 20
// + 4, z = 201 + 8.9278 + 3 and y = 101, the stored value, not the elevation 300.
TEST_P(AdditiveEffects, AddToTheStoredPointsAndKeepY) {
    const AdditiveCase& c = GetParam();
    auto plain = std::make_unique<ModelStore>();
    auto added = std::make_unique<ModelStore>();
    FillSlots(*added, 0);
    Random rng = FixedRandom();
    FormulaParams p = c.params();
    p.PivotX = 3;
    p.PivotZ = 4;
    c.generate(*plain, p, rng);
    p.Additive = true;
    c.generate(*added, p, rng);
    for (int k = 0; k <= 36; ++k) {
        const Xyz curve = At(*plain, k, 0);
        const Xyz got = At(*added, k, 0);
        EXPECT_NEAR(got[0], c.addsX ? k + 1.0 + curve[0] : curve[0], 1e-9) << k;
        EXPECT_EQ(got[1], 100.0 + k) << k;
        EXPECT_NEAR(got[2], 200.0 + k + curve[2], 1e-9) << k;
    }
}

INSTANTIATE_TEST_SUITE_P(
    All, AdditiveEffects,
    ::testing::Values(AdditiveCase{"Sine replaces X", SineProfile, StartValues, false},
                      AdditiveCase{"Parabola replaces X", ParabolaProfile, ParabolaReset, false},
                      AdditiveCase{"Circle adds to X", CircleProfile, StartValues, true}),
    PrintedName());

// ---- the point range, the target profile and the count -------------------------------------------------

TEST(FormulaRange, StartAboveEndWritesNoPointButSetsTheCount) {
    // The count is stored even though no point is written; 25 differs from the default 36, so it
    // must come from the parameters.
    for (Generator g : {SineProfile, ParabolaProfile}) {
        auto s = std::make_unique<ModelStore>();
        FillSlots(*s, 0);
        Random rng = FixedRandom();
        FormulaParams p = StartValues();
        p.RangeStart = 20;
        p.RangeEnd = 10;
        p.PointCount = 25;
        g(*s, p, rng);
        EXPECT_EQ(At(*s, 20, 0), (Xyz{21, 120, 220}));
        EXPECT_EQ(At(*s, 10, 0), (Xyz{11, 110, 210}));
        EXPECT_EQ(s->profileHeader(0).PointCount, 25);
    }
    // The Circle runs to "Layers (max pts#)" whatever the range end.
    auto s = std::make_unique<ModelStore>();
    Random rng = FixedRandom();
    FormulaParams p = CircleReset();
    p.RangeStart = 20;
    p.RangeEnd = 10;
    p.LastCirclePoint = 30;
    CircleProfile(*s, p, rng);
    // The angle counts from the first point written, not from the slot number: slot 20 gets one
    // step and slot 30 gets 11.
    ExpectNear(At(*s, 20, 0), {98.3930, 300, 17.8557}, 1e-4, 20);
    ExpectNear(At(*s, 30, 0), {Circle(11 * kDegText), 300, CircleZ(11 * kDegText)}, 1e-9, 30);
    EXPECT_EQ(At(*s, 31, 0), (Xyz{0, 0, 0}));
    EXPECT_EQ(At(*s, 19, 0), (Xyz{0, 0, 0}));
}

// Profile says where the points go and CurrentProfile whose header gets the count. The two are
// separate, so profile 3 keeps its old count of 4 beside new points, and profile 5 gets a count of
// 36 without a point.
TEST(FormulaRange, PointsGoToTheChosenProfileAndTheCountToTheCurrentOne) {
    auto s = std::make_unique<ModelStore>();
    s->profileHeader(3).PointCount = 4;
    Random rng = FixedRandom();
    FormulaParams p = StartValues();
    p.Profile = 3;
    p.CurrentProfile = 5;
    SineProfile(*s, p, rng);
    EXPECT_EQ(At(*s, 1, 3)[0], 20);
    EXPECT_EQ(At(*s, 1, 5), (Xyz{0, 0, 0}));
    EXPECT_EQ(s->profileHeader(5).PointCount, 36);
    EXPECT_EQ(s->profileHeader(3).PointCount, 4);
}

// ---- random amounts -----------------------------------------------------------------------------------

// X - 20k and Z - the sine of each point: the random amounts added.
std::vector<Xyz> Amounts(const ModelStore& s, const ModelStore& plain) {
    std::vector<Xyz> v;
    for (int k = 0; k <= 36; ++k) {
        const Xyz a = At(s, k, 0), b = At(plain, k, 0);
        v.push_back({a[0] - b[0], 0, a[2] - b[2]});
    }
    return v;
}

// Predicts the amounts with a second generator that makes the same draws. This holds only while a
// run reseeds once from the clock, then draws X before Z at each point; a further draw or another
// order would shift all later amounts.
TEST(FormulaRandom, EachPointDrawsWholeAmountsForXThenZAfterAClockReseed) {
    auto plain = std::make_unique<ModelStore>();
    auto s = std::make_unique<ModelStore>();
    Random unused = FixedRandom();
    SineProfile(*plain, StartValues(), unused);
    FormulaParams p = StartValues();
    // RandomX bounds the amount added to X and RandomY the one added to Z: whole numbers from 0 to
    // 4 and from 0 to 2.
    p.RandomX = 5;
    p.RandomY = 3;

    Random rng = FixedRandom();
    Random replica = FixedRandom();
    SineProfile(*s, p, rng);
    // Repeats the reseed that the run does from its clock, which reads 7; both generators then
    // continue from the same state.
    replica.reseedWith(7);
    const std::vector<Xyz> first = Amounts(*s, *plain);
    for (int k = 0; k <= 36; ++k) {
        const float rx = std::floor(replica.nextSingle() * 5.0f);
        const float rz = std::floor(replica.nextSingle() * 3.0f);
        EXPECT_NEAR(first[k][0], rx, 1e-9) << k;
        EXPECT_NEAR(first[k][2], rz, 1e-9) << k;
        EXPECT_GE(rx, 0);
        EXPECT_LE(rx, 4);
    }

    // A second run at the same clock reading goes on from the generator's state.
    SineProfile(*s, p, rng);
    EXPECT_NE(Amounts(*s, *plain), first);

    // Another clock reading from the same state gives another set.
    Random other = FixedRandom();
    other.setClock(ClockAt8);
    auto t = std::make_unique<ModelStore>();
    SineProfile(*t, p, other);
    EXPECT_NE(Amounts(*t, *plain), first);
}

TEST(FormulaRandom, SingleDrawsStayBelowOne) {
    Random rng;
    for (int i = 0; i < 10000; ++i) {
        const float r = rng.nextSingle();
        ASSERT_GE(r, 0.0f);
        ASSERT_LT(r, 1.0f);
        // The multiply and floor that turn a draw into an amount, at a limit of 200: the largest
        // result allowed is 199.
        ASSERT_LT(std::floor(r * 200.0f), 200.0f);
    }
}

// ---- the hidden generators -----------------------------------------------------------------------------

struct HiddenCase {
    // One hidden generator. Since the formulas differ in their arguments, run wraps each in a
    // common signature; setup changes the default parameters and is null where the defaults serve.
    const char* name;
    std::function<void(ModelStore&, const HiddenFormulaParams&, Random&)> run;
    std::function<void(HiddenFormulaParams&)> setup;
    std::vector<std::pair<int, Xyz>> points;
};
void PrintTo(const HiddenCase& c, std::ostream* os) { *os << c.name; }

class HiddenGenerator : public ::testing::TestWithParam<HiddenCase> {};

TEST_P(HiddenGenerator, WritesTheWorkedPointsAndNoCount) {
    const HiddenCase& c = GetParam();
    auto s = std::make_unique<ModelStore>();
    // A count of 7 in each header would show if a hidden generator stored one, as the three
    // visible generators do.
    for (int j = 0; j <= MaxProfileNumber; ++j) s->profileHeader(j).PointCount = 7;
    HiddenFormulaParams p;
    if (c.setup) c.setup(p);
    Random rng = FixedRandom();
    c.run(*s, p, rng);
    for (const auto& [k, xyz] : c.points) ExpectNear(At(*s, k, p.Profile), xyz, 1e-6, k);
    for (int j = 0; j <= MaxProfileNumber; ++j) EXPECT_EQ(s->profileHeader(j).PointCount, 7) << j;

    // A range start above its end writes nothing.
    auto untouched = std::make_unique<ModelStore>();
    FillSlots(*untouched, p.Profile);
    // The range is reversed after setup, so no case can overwrite it. The generator must then
    // leave the filled profile equal to a second one that was filled the same way and never run.
    p.RangeStart = 9;
    p.RangeEnd = 8;
    c.run(*untouched, p, rng);
    auto reference = std::make_unique<ModelStore>();
    FillSlots(*reference, p.Profile);
    EXPECT_EQ(Slots(*untouched, p.Profile), Slots(*reference, p.Profile));
}

// Binds one sine form into the signature HiddenCase::run expects; the random generator is dropped,
// as HiddenSineProfile takes none.
auto Sine(HiddenSine form) {
    return [form](ModelStore& s, const HiddenFormulaParams& p, Random&) { HiddenSineProfile(s, p, form); };
}

// The first two waves swing by 0.02 times the sine of k in radians: sin 1 = 0.8415 gives 0.016829,
// on x for sin wave and on y and z for sin wave2. The funnel climbs by 10 a point from 36.
// Parabula2 has x = 0.36 * k squared, 9 at point 5. Sine X has x = k * (8 - 2k), which peaks at 8
// and turns negative after point 4, with y and z at 50 times the sine of 2k degrees.
INSTANTIATE_TEST_SUITE_P(
    All, HiddenGenerator,
    ::testing::Values(
        HiddenCase{
            "sin wave",
            Sine(HiddenSine::Wave),
            nullptr,
            {{0, {10, 20, 20}}, {1, {10.016829, 22, 22}}, {2, {10.018186, 24, 24}}, {10, {9.98912, 40, 40}}}},
        HiddenCase{"sin wave2",
                   Sine(HiddenSine::Wave2),
                   nullptr,
                   {{0, {10, 20, 20}}, {1, {12, 20.016829, 20.016829}}}},
        HiddenCase{"sin wave 3",
                   Sine(HiddenSine::Wave3),
                   nullptr,
                   {{0, {10, 20, 40}}, {1, {12, 20.016829, 40.8583}}, {2, {14, 20.018186, 40.927483}}}},
        HiddenCase{"funnel",
                   [](ModelStore& s, const HiddenFormulaParams& p, Random&) { FunnelProfile(s, p); },
                   nullptr,
                   {{0, {0, 36, 36}}, {3, {0, 66, 66}}, {36, {0, 396, 396}}}},
        HiddenCase{"funnel reads the layer limit box and the z decay slider",
                   [](ModelStore& s, const HiddenFormulaParams& p, Random&) { FunnelProfile(s, p); },
                   [](HiddenFormulaParams& p) {
                       p.LayerLimit = 2;
                       p.ZDecay = 5;
                   },
                   {{3, {23, 66, 66}}}},
        HiddenCase{"Parabula2",
                   [](ModelStore& s, const HiddenFormulaParams& p, Random&) { Parabola2Profile(s, p); },
                   nullptr,
                   {{5, {9, 300, 50}}, {10, {36, 300, 100}}}},
        HiddenCase{"Sine X",
                   SineXProfile,
                   nullptr,
                   {{0, {0, 0, 0}},
                    {1, {6, 1.744975, 1.744975}},
                    {2, {8, 3.487823, 3.487823}},
                    {3, {6, 5.226422, 5.226422}},
                    {4, {0, 6.958654, 6.958654}},
                    {5, {-10, 8.682408, 8.682408}},
                    {6, {-24, 10.395583, 10.395583}},
                    {7, {-42, 12.096093, 12.096093}}}},
        HiddenCase{"Reg space X",
                   RegularSpaceXProfile,
                   [](HiddenFormulaParams& p) {
                       // The x advances by 20 a point from PivotX, 3 + 5 * 20 = 103, and PivotY
                       // serves both y and z. Target profile 6 checks that the points follow
                       // Profile.
                       p.PivotX = 3;
                       p.PivotY = 4;
                       p.Profile = 6;
                   },
                   {{0, {3, 4, 4}}, {5, {103, 4, 4}}}}),
    PrintedName());

// ---- formulas past the range of the numbers ---------------------------------------------------------

// Every formula, visible or hidden, with parameters that carry some point past the largest number:
// the run is refused whole, the profile and the counts stay bit for bit.
struct OverflowCase {
    const char* name;
    std::function<bool(ModelStore&, Random&)> run;
};
void PrintTo(const OverflowCase& c, std::ostream* os) { *os << c.name; }

class FormulaOverflow : public ::testing::TestWithParam<OverflowCase> {};

TEST_P(FormulaOverflow, ChangesNothingOfTheProfile) {
    auto s = std::make_unique<ModelStore>();
    for (int j = 0; j <= MaxProfileNumber; ++j) {
        FillSlots(*s, j);
        s->profileHeader(j).PointCount = 7;
    }
    // Bits are compared rather than doubles, because == takes 0 and -0 as equal and never finds a
    // NaN equal to itself.
    const std::vector<uint64_t> before = ProfileGridBits(*s);
    Random rng = FixedRandom();
    EXPECT_FALSE(GetParam().run(*s, rng));
    EXPECT_EQ(ProfileGridBits(*s), before);
}

// A formula of the window's start values with one change.
template <class Params, class Set>
Params With(Set set) {
    Params p;
    // FormulaParams needs Deg set through StartValues; the hidden parameters keep their own
    // defaults. The branch must be if constexpr, because StartValues returns a FormulaParams,
    // which the other type could not take.
    if constexpr (std::is_same_v<Params, FormulaParams>) p = StartValues();
    set(p);
    return p;
}

// Still finite, but twice this value is above the largest double, about 1.8e308.
constexpr double kHuge = 1e308;

INSTANTIATE_TEST_SUITE_P(
    All, FormulaOverflow,
    ::testing::Values(
        // "Pwr Decay" -5: the power rises by 5 a point, 66 to the power 172 has no double.
        OverflowCase{"Parabola with a falling power decay",
                     [](ModelStore& s, Random& r) {
                         // The overflow comes late, at point 33 with counter 66, after 33 finite
                         // points. A formula that stored points as it went would have changed the
                         // profile by then, so the whole run has to be known to be finite before
                         // the first write.
                         return ParabolaProfile(
                             s, With<FormulaParams>([](FormulaParams& p) { p.PowerDecay = -5; }), r);
                     }},
        OverflowCase{"Sine with an amplitude growing past the doubles",
                     [](ModelStore& s, Random& r) {
                         return SineProfile(s, With<FormulaParams>([](FormulaParams& p) {
                                                p.Amplitude = kHuge;
                                                // A negative decay makes the amplitude grow: 1e308 +
                                                // 1e308 is infinite before point 0, and infinity
                                                // times the sine of 0 is not a number.
                                                p.ZDecay = -kHuge;
                                            }),
                                            r);
                     }},
        OverflowCase{"Circle with a growing radius",
                     [](ModelStore& s, Random& r) {
                         return CircleProfile(s, With<FormulaParams>([](FormulaParams& p) {
                                                  p.RadiusX = kHuge;
                                                  p.XDecay = -kHuge;
                                              }),
                                              r);
                     }},
        OverflowCase{"sin wave",
                     [](ModelStore& s, Random&) {
                         return HiddenSineProfile(
                             s, With<HiddenFormulaParams>([](HiddenFormulaParams& p) { p.Spacing = kHuge; }),
                             HiddenSine::Wave);
                     }},
        OverflowCase{"sin wave 3",
                     [](ModelStore& s, Random&) {
                         return HiddenSineProfile(
                             s, With<HiddenFormulaParams>([](HiddenFormulaParams& p) { p.AddToY = kHuge; }),
                             HiddenSine::Wave3);
                     }},
        OverflowCase{"funnel",
                     [](ModelStore& s, Random&) {
                         return FunnelProfile(s, With<HiddenFormulaParams>(
                                                     [](HiddenFormulaParams& p) { p.LayerLimit = kHuge; }));
                     }},
        OverflowCase{"Parabula2",
                     [](ModelStore& s, Random&) {
                         return Parabola2Profile(s, With<HiddenFormulaParams>([](HiddenFormulaParams& p) {
                                                     p.ParabolaAmplitudeText = kHuge;
                                                 }));
                     }},
        OverflowCase{"Sine X with a growing x step",
                     [](ModelStore& s, Random& r) {
                         return SineXProfile(s, With<HiddenFormulaParams>([](HiddenFormulaParams& p) {
                                                 p.XSpacingText = kHuge;
                                                 // A negative interval widens the step from point to
                                                 // point, where the default one narrows it.
                                                 p.XIntervalText = -kHuge;
                                             }),
                                             r);
                     }},
        OverflowCase{"Reg space X",
                     [](ModelStore& s, Random& r) {
                         return RegularSpaceXProfile(
                             s, With<HiddenFormulaParams>([](HiddenFormulaParams& p) { p.AddToY = kHuge; }),
                             r);
                     }},
        OverflowCase{"line fill",
                     [](ModelStore& s, Random& r) {
                         ProfileEditParams p;
                         p.LineStep = kHuge;
                         return FillPointRangeLine(s, p, r);
                     }}),
    PrintedName());

// The refusal looks at the points a run is about to write. Slot 36 is infinite beforehand, but the
// range ends at 35, so the run goes ahead and returns true.
TEST(FormulaOverflow, APointThatWasNotFiniteBeforeAndIsLeftAloneRefusesNothing) {
    auto s = std::make_unique<ModelStore>();
    s->profilePoint(36, 0).Z = std::numeric_limits<double>::infinity();
    FormulaParams p = StartValues();
    p.RangeEnd = 35;
    Random rng = FixedRandom();
    EXPECT_TRUE(SineProfile(*s, p, rng));
    ExpectNear(At(*s, 1, 0), {20, 300, 8.9278}, 1e-4, 1);
}

// ---- the procedures no control reaches --------------------------------------------------------------

struct LayerCase {
    const char* name;
    ProfileViewPlane plane;
    std::function<Xyz(const Xyz& part)> mapped;  // null: nothing written
};
void PrintTo(const LayerCase& c, std::ostream* os) { *os << c.name; }

class LayerIntoProfile : public ::testing::TestWithParam<LayerCase> {};

// Layer 2 of 3 points starts at 2 * 3 + 1 = 7. The copy fills slots 0 to 3, one more than the 3
// passed in, and slots 4 and 5 are read as well to show that it stops there.
TEST_P(LayerIntoProfile, TakesTheLayerInTheDrawingPlane) {
    const LayerCase& c = GetParam();
    auto s = std::make_unique<ModelStore>();
    for (int n = 1; n <= 20; ++n) {
        PointRecord& pt = s->point(1, n);
        pt.X = n;
        pt.Y = 100 + n;
        pt.Z = 200 + n;
    }
    FillSlots(*s, 4);
    ProfileEditParams p;
    p.EditedProfile = 4;
    p.Plane = c.plane;
    CopyPartLayerToProfile(*s, p, 1, 3, 2);  // layer 2 of 3 points a layer: part points 7..10
    for (int k = 0; k <= 5; ++k) {
        const Xyz part{7.0 + k, 107.0 + k, 207.0 + k};
        const Xyz original{k + 1.0, 100.0 + k, 200.0 + k};
        EXPECT_EQ(At(*s, k, 4), c.mapped && k <= 3 ? c.mapped(part) : original) << k;
    }
}

// Part point 7 is (7, 107, 207). Front stores it as (7, 207, 107), Top as it is and Side as (107,
// 207, 7).
INSTANTIATE_TEST_SUITE_P(All, LayerIntoProfile,
                         ::testing::Values(LayerCase{"Front", ProfileViewPlane::Front,
                                                     [](const Xyz& v) {
                                                         return Xyz{v[0], v[2], v[1]};
                                                     }},
                                           LayerCase{"Top", ProfileViewPlane::Top,
                                                     [](const Xyz& v) { return v; }},
                                           LayerCase{"Side", ProfileViewPlane::Side,
                                                     [](const Xyz& v) {
                                                         return Xyz{v[1], v[2], v[0]};
                                                     }},
                                           LayerCase{"3d writes nothing", ProfileViewPlane::ThreeD, nullptr}),
                         PrintedName());

// Slots 0 to 36 take points 1 to 37, then the next slot lies outside the grid and raises
// CommandError. The copy is not undone: unlike the formulas, which refuse a run whole, it keeps
// what it wrote before the error.
TEST(LayerIntoProfileLimits, ALayerLongerThanTheGridStopsAtItsEdge) {
    auto s = std::make_unique<ModelStore>();
    s->point(0, 37).X = 37;
    ProfileEditParams p;
    p.Plane = ProfileViewPlane::Top;
    EXPECT_THROW(CopyPartLayerToProfile(*s, p, 0, 40, 0), CommandError);
    EXPECT_EQ(At(*s, 36, 0)[0], 37) << "the points inside the grid were taken";
}

// The procedures share one parameter block: EditedProfile 2 receives the elevation and is the
// source of the copies, profiles 4 to 5 with points 1 to 2 are the range, and CurrentProfile 9
// lies outside it. Slot 3 is read along the way as the first slot beyond the range.
TEST(RangeProcedures, ElevationEraseAndMirroredCopies) {
    auto s = std::make_unique<ModelStore>();
    ProfileEditParams p;
    p.EditedProfile = 2;
    p.CurrentProfile = 9;
    p.PointRangeStart = 1;
    p.PointRangeEnd = 2;
    p.ProfileRangeStart = 4;
    p.ProfileRangeEnd = 5;
    p.Elevation = -8;

    // The elevation set: Front writes Y, then X; Top writes Z; the other planes nothing.
    for (ProfileViewPlane plane : {ProfileViewPlane::Front, ProfileViewPlane::Top, ProfileViewPlane::Side}) {
        FillSlots(*s, 2);
        p.Plane = plane;
        SetPlaneElevation(*s, p);
        const Xyz want = plane == ProfileViewPlane::Front ? Xyz{-8, -8, 201}
                         : plane == ProfileViewPlane::Top ? Xyz{2, 101, -8}
                                                          : Xyz{2, 101, 201};
        EXPECT_EQ(At(*s, 1, 2), want);
        EXPECT_EQ(At(*s, 3, 2), (Xyz{4, 103, 203}));
    }

    // Mirrored copies: one coordinate of the range's points from the edited profile, negated.
    FillSlots(*s, 2);
    // Profile 5 is left empty, so it shows that a copy carries one coordinate alone: -102 in Y,
    // with X and Z still 0.
    FillSlots(*s, 4);
    MirroredCopyToRange(*s, p, ProfileAxis::Y);
    EXPECT_EQ(At(*s, 2, 4), (Xyz{3, -102, 202}));
    EXPECT_EQ(At(*s, 2, 5), (Xyz{0, -102, 0}));
    EXPECT_EQ(At(*s, 3, 4), (Xyz{4, 103, 203}));

    // The erase clears the range's points and counts, then the current profile's count.
    for (int j : {4, 5, 9}) s->profileHeader(j).PointCount = 6;
    s->profileHeader(4).FirstPoint = 2;
    EraseProfileRange(*s, p);
    EXPECT_EQ(At(*s, 2, 4), (Xyz{0, 0, 0}));
    EXPECT_EQ(At(*s, 3, 4), (Xyz{4, 103, 203}));
    for (int j : {4, 5, 9}) EXPECT_EQ(s->profileHeader(j).PointCount, 0) << j;
    EXPECT_EQ(s->profileHeader(4).FirstPoint, 0);

    // Without points in the range only the current profile's count goes.
    for (int j : {4, 9}) s->profileHeader(j).PointCount = 6;
    // Points 3 to 2 are an empty range: profile 4 keeps its count of 6, so the range's counts go
    // only along with its points, while the current profile's count is cleared in either case.
    p.PointRangeStart = 3;
    EraseProfileRange(*s, p);
    EXPECT_EQ(s->profileHeader(4).PointCount, 6);
    EXPECT_EQ(s->profileHeader(9).PointCount, 0);
}

// Profiles 35 and 36 get their copies in full before profile 37 raises the error. Their X is the
// negated X of profile 0: -1 from slot 0 and -37 from slot 36.
TEST(RangeProcedures, ARangeLeavingTheGridEndsThereKeepingWhatItWrote) {
    auto s = std::make_unique<ModelStore>();
    FillSlots(*s, 0);
    ProfileEditParams p;
    p.ProfileRangeStart = 35;
    p.ProfileRangeEnd = 40;
    EXPECT_THROW(MirroredCopyToRange(*s, p, ProfileAxis::X), CommandError);
    EXPECT_EQ(At(*s, 0, 35)[0], -1);
    EXPECT_EQ(At(*s, 36, 36)[0], -37);
}

// Each call throws before its first write, so both ends of the profile keep their fill.
TEST(RangeProcedures, CopiesFromAMissingBoxStopBeforeAnyChange) {
    for (ProfileAxis axis : {ProfileAxis::X, ProfileAxis::Y, ProfileAxis::Z}) {
        auto s = std::make_unique<ModelStore>();
        FillSlots(*s, 0);
        ProfileEditParams p;  // profiles 0..0, points 0..36
        EXPECT_THROW(SpaceRangeByMissingAmount(*s, p, axis, 500), CommandError);
        EXPECT_THROW(EnterPointFromMissingBox(*s, p, axis, 36), CommandError);
        EXPECT_EQ(At(*s, 0, 0), (Xyz{1, 100, 200}));
        EXPECT_EQ(At(*s, 36, 0), (Xyz{37, 136, 236}));
        // Empty loops read nothing.
        p.ProfileRangeStart = 1;
        // Profiles 1 to 0 make an empty range, so the missing amount is not read and nothing
        // throws.
        EXPECT_NO_THROW(SpaceRangeByMissingAmount(*s, p, axis, 500));
    }
}
