// The per-pixel separations and the random colour marks on small pictures: the split of a sample,
// each member's test value, pen colour, readout and progress, the box of "solid (2nd)", and the
// colours of the random marks.
#include "imageeditor/Separations.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "imageeditor/EffectFixture.h"

using namespace vx;
using namespace vxtest;

namespace {

// Blue sits in the high byte and red in the low one, so 0xFF0000 is pure blue.
constexpr int White = 0xFFFFFF;
constexpr int Blue = 0xFF0000;
constexpr int Back = 0x808080;

TEST(SplitSample, GivesTheRealPartsAndBothGrays) {
    struct Case {
        int32_t c;
        int B, G, R, gB, gT;
    };
    for (const Case& k : {Case{-1, -1, 255, 255, 169, 255}, Case{1, 0, 0, 1, 0, 0}, Case{White, 255, 255, 255, 255, 255},
                          Case{Blue, 255, 0, 0, 85, 0}, Case{0x00FF00, 0, 255, 0, 85, 170},
                          Case{0x0000FF, 0, 0, 255, 85, 85}}) {
        SCOPED_TRACE(k.c);
        const SampleSplit s = SplitSample(k.c);
        EXPECT_EQ(s.B, k.B);
        EXPECT_EQ(s.G, k.G);
        EXPECT_EQ(s.R, k.R);
        EXPECT_EQ(s.gB, k.gB);
        EXPECT_EQ(s.gT, k.gT);
    }
    // The swatch is the sample plus 1, held to the largest colour; an outside sample of -1 thus
    // shows as black.
    EXPECT_EQ(SwatchAfter(-1), 0);
    EXPECT_EQ(SwatchAfter(White), White) << "2^24 is held to the colour range";
    EXPECT_EQ(SwatchAfter(5), 6);
}

// A foreground of 3 x 2 (outer 7 x 6) with a white sample at (1, 1), a pure blue one at (2, 1), and
// (3, 1) outside the drawing area (row 0 the same, for the members that start there); at OutputScale
// 2 their marks land at (2, 2), (4, 2) and (6, 2) of the background, which grows to 14 x 12 (drawing
// 10 x 8) on its gray back colour.
struct SeparationRun : EffectFixture {
    // Keeping both kinds of event in one list is what makes their relative order testable.
    std::vector<std::string> log;  // "refresh" and the progress values in their order

    // Runs after the base SetUp and overrides parts of it. The samples differ in a way the members
    // can tell apart, while the third one, at column 3, reads as -1 because it is outside.
    void SetUp() override {
        EffectFixture::SetUp();
        setSize(fg, 3, 2);
        fg.setLoadedPicture(QImage());
        fg.setBackColor(0);
        for (int y : {0, 1}) {
            fg.setPixel(1, y, White);
            fg.setPixel(2, y, Blue);
        }
        bg.setBackColor(Back);
        settings.scale = 2;
        settings.stepX = settings.stepY = 1;
    }
    // Takes the fixture's current settings, so a test changes those first and then calls this.
    // Marks from earlier calls stay on the background unless the test clears it.
    void go(Separation member, int32_t chosen = 0x808080) {
        SeparationExtras extras;
        extras.chosenColour = chosen;
        // The hooks are set on this run after it is built, so refreshes and progress values both
        // reach the shared log.
        EffectRun r = run();
        r.hooks.refresh = [this] { log.push_back("refresh"); };
        r.hooks.progress = [this](long long v) {
            // Progress also goes to the fixture's own list, as this hook takes the place of the
            // one that run() supplies.
            progress.push_back(v);
            log.push_back(std::to_string(v));
        };
        Separate(r, member, extras);
    }
    // Sample i is at column i + 1 of the foreground, and the scale of 2 doubles that, so the three
    // marks are read at x = 2, 4 and 6 in row 2.
    int at(int sample) const { return bg.pixel(2 * (sample + 1), 2); }  // 0 white, 1 blue, 2 outside
};

struct MemberCase {
    const char* name;
    Separation member;
    // The pen and the test value are separate results: the additive members shift the pen by the
    // offsets but test the unshifted value.
    int pens[3];    // white, blue, outside
    int values[3];  // the test values
    // A step of 1 means no grouping into levels.
    int levelStep = 1;  // ColourLevelStep
};
std::ostream& operator<<(std::ostream& os, const MemberCase& c) { return os << c.name; }

// WithParamInterface adds the parameter to an existing fixture, so these tests share SetUp, go and
// at with the plain ones.
struct SeparationMembers : SeparationRun, ::testing::WithParamInterface<MemberCase> {};

TEST_P(SeparationMembers, SetTheirPenAndTestTheirValueAtEverySample) {
    const MemberCase& c = GetParam();
    settings.levelStep = c.levelStep;
    // The offsets affect the additive members alone. White becomes (265, 235, 260) and is held to
    // (255, 235, 255); the other members must give the same pens as without offsets.
    settings.addRed = 10;
    settings.addGreen = -20;
    settings.addBlue = 5;
    go(c.member);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(at(i), c.pens[i]) << "sample " << i;
    EXPECT_EQ(bg.outerSize(), QSize(14, 12));
    EXPECT_FALSE(fg.Visible());
    EXPECT_TRUE(bg.Visible());

    // A range of one value marks exactly the samples that test to it.
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // Clears the marks of the previous run, since an old mark would look like a sample that
        // passed the test.
        bg.setLoadedPicture(QImage());
        // Samples with equal test values are marked together: for Yellow, white and the outside
        // sample both test as 255, so one range marks both.
        settings.low = settings.high = c.values[i];
        go(c.member);
        for (int j = 0; j < 3; ++j)
            EXPECT_EQ(at(j) != Back, c.values[j] == c.values[i]) << "sample " << j << " tests " << c.values[j];
    }
}

int rgb3(int r, int g, int b) { return r + 256 * g + 65536 * b; }

INSTANTIATE_TEST_SUITE_P(
    Table, SeparationMembers,
    ::testing::Values(
        MemberCase{"red", Separation::Red, {rgb3(255, 1, 1), rgb3(85, 1, 1), rgb3(169, 1, 1)}, {255, 85, 169}},
        MemberCase{"invertedGray",
                   Separation::InvertedGray,
                   {rgb3(1, 1, 1), rgb3(170, 170, 170), rgb3(255, 255, 255)},
                   {1, 170, 255}},
        MemberCase{"yellow", Separation::Yellow, {rgb3(255, 255, 1), rgb3(0, 0, 1), rgb3(255, 255, 1)}, {255, 0, 255}},
        MemberCase{"additiveColour",
                   Separation::AdditiveColour,
                   {rgb3(255, 235, 255), rgb3(10, 0, 255), rgb3(11, 0, 5)},
                   {255, 0, 0}},
        MemberCase{"additiveGray",
                   Separation::AdditiveGray,
                   {rgb3(255, 235, 255), rgb3(95, 65, 90), rgb3(11, 0, 6)},
                   {255, 85, 1}},
        // Eight coloration levels (a step of 32): the gray's level index is the test value and 32
        // times it the pen; the additive members take no levels.
        MemberCase{"red_8levels",
                   Separation::Red,
                   {rgb3(224, 1, 1), rgb3(64, 1, 1), rgb3(160, 1, 1)},
                   {7, 2, 5},
                   32},
        MemberCase{"invertedGray_8levels",
                   Separation::InvertedGray,
                   {rgb3(0, 0, 0), rgb3(160, 160, 160), rgb3(224, 224, 224)},
                   {0, 5, 7},
                   32},
        MemberCase{"yellow_8levels",
                   Separation::Yellow,
                   {rgb3(224, 224, 1), rgb3(0, 0, 1), rgb3(224, 224, 1)},
                   {7, 0, 7},
                   32},
        MemberCase{"additiveGray_8levels",
                   Separation::AdditiveGray,
                   {rgb3(255, 235, 255), rgb3(95, 65, 90), rgb3(11, 0, 6)},
                   {255, 85, 1},
                   32}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SeparationRun, TheReadoutShowsEachColumnsLastSampleAsTheMemberReadsIt) {
    // The step is larger than the picture is high, so each column's last sample is also its first,
    // and the readout is known exactly.
    settings.stepY = 10;  // one sample a column, at y = 1
    struct Case {
        Separation member;
        // Red and Yellow show the raw colour with a swatch one higher, so -1 goes with 0. The
        // other members show the colour unchanged in both places.
        int32_t colours[3], swatches[3];
        bool gray;
        int grays[3];
    };
    for (const Case& c : {Case{Separation::Red, {White, Blue, -1}, {White, Blue + 1, 0}, true, {255, 85, 169}},
                          Case{Separation::Yellow, {White, Blue, -1}, {White, Blue + 1, 0}, true, {255, 0, 255}},
                          Case{Separation::InvertedGray, {White, Blue, 1}, {White, Blue, 1}, false, {}},
                          Case{Separation::AdditiveColour, {White, Blue, 1}, {White, Blue, 1}, true, {255, 0, 0}},
                          Case{Separation::AdditiveGray, {White, Blue, 1}, {White, Blue, 1}, false, {}}}) {
        SCOPED_TRACE(static_cast<int>(c.member));
        // The readouts pile up over the runs, and the indexes below count from the start of the
        // current one.
        samples.clear();
        go(c.member);
        // Columns from 0 or 1: the white sample is at x = 1.
        const std::size_t first = (c.member == Separation::Red || c.member == Separation::Yellow) ? 1 : 0;
        // Must stop the test here, because the loop indexes into the list without further checks.
        ASSERT_GE(samples.size(), first + 3);
        for (int i = 0; i < 3; ++i) {
            const SampleReadout& r = samples[first + i];
            EXPECT_EQ(r.colour, c.colours[i]) << i;
            EXPECT_EQ(r.swatch, c.swatches[i]) << i;
            EXPECT_EQ(r.writesGray, c.gray) << i;
            // A member that writes no gray leaves the previous display alone, so its gray value
            // has no meaning to compare.
            if (c.gray) {
                EXPECT_EQ(r.gray, c.grays[i]) << i;
            }
        }
        // The blue part shows whether the outside sample arrived raw: -1 splits into blue -1,
        // whereas 1 has blue 0.
        EXPECT_EQ(samples[first + 2].blue, c.colours[2] == -1 ? -1 : 0);
        EXPECT_EQ(samples[first + 1].blue, 255);
    }
}

TEST_F(SeparationRun, ProgressFollowsTheColumnOrOneLessAndYellowSetsItBeforeTheRefresh) {
    struct Case {
        Separation member;
        // The leading "0" is the report made before the first column. InvertedGray and
        // AdditiveColour then report one less than the column and end at 6, while AdditiveGray,
        // which also begins at column 1, reports the column itself and ends at 7.
        std::vector<std::string> start;  // the log's first entries
        std::string last;
    };
    for (const Case& c : {Case{Separation::Red, {"0", "refresh", "0", "refresh", "1"}, "7"},
                          Case{Separation::InvertedGray, {"0", "refresh", "0", "refresh", "1"}, "6"},
                          Case{Separation::AdditiveColour, {"0", "refresh", "0", "refresh", "1"}, "6"},
                          Case{Separation::AdditiveGray, {"0", "refresh", "1", "refresh", "2"}, "7"},
                          Case{Separation::Yellow, {"0", "0", "refresh", "1", "refresh"}, "refresh"},
                          Case{Separation::Solid, {"0", "refresh", "0", "refresh", "1"}, "7"}}) {
        SCOPED_TRACE(static_cast<int>(c.member));
        log.clear();
        go(c.member);
        // Needed before the prefix is cut out, since begin() plus the length would run past the
        // end of a shorter log.
        ASSERT_GE(log.size(), c.start.size());
        EXPECT_EQ(std::vector<std::string>(log.begin(), log.begin() + c.start.size()), c.start);
        EXPECT_EQ(log.back(), c.last);
    }
}

TEST_F(SeparationRun, OnlySolidDrawsABoxAndItTestsTheAdditiveRedAgainstTheRange) {
    // With the point mark off and the box on, anything that appears on the background must come
    // from a box.
    settings.markPoint = false;
    settings.markBox = true;
    settings.pointSize = 1;
    for (const Separation m : {Separation::Red, Separation::InvertedGray, Separation::Yellow,
                               Separation::AdditiveColour, Separation::AdditiveGray, Separation::RandomGray}) {
        go(m);
        // The drawing area is 10 x 8 = 80 pixels, so the count says that not one was touched.
        EXPECT_EQ(pointsOf(bg, Back).size(), 80u) << static_cast<int>(m);
    }
    constexpr int Chosen = 0x123456;
    go(Separation::Solid, Chosen);
    EXPECT_EQ(pointsOf(bg, Back).size(), 0u) << "boxes two pixels wide at every second pixel";
    EXPECT_EQ(bg.ForeColor(), Chosen);

    bg.setLoadedPicture(QImage());
    // Even the white sample, with a red of 255, gets no box now. The value tested is therefore the
    // offset itself and not the sample's red plus the offset.
    settings.addRed = -1;  // below the low end 0
    go(Separation::Solid, Chosen);
    EXPECT_EQ(pointsOf(bg, Back).size(), 80u);
}

TEST_F(SeparationRun, RandomGraysRestartFromTwoHundredAndAValueOf256PassesOnlyAHighEndOf256) {
    for (const int high : {255, 256}) {
        SCOPED_TRACE(high);
        bg.setLoadedPicture(QImage());
        random = ScriptedRandomSource();
        // More draws than the run needs, so none of them falls back to the source's own values.
        random.draws.assign(200, 0.999);  // floor(0.999 x 256) + 1 = 256
        settings.high = high;
        go(Separation::RandomGray);
        EXPECT_EQ(random.restarts, std::vector<double>{200});
        // The samples run from 0 up to and including the outer size of 7 x 6, which makes 8
        // columns by 7 rows.
        EXPECT_EQ(random.drawn, 8u * 7u) << "one draw a sample, marked or not";
        // The value 256 fails a high end of 255. Once let through, it is held to 255 for the pen
        // and so marks in white.
        EXPECT_EQ(at(0), high == 256 ? White : Back);
        EXPECT_EQ(bg.ForeColor(), White) << "the pen is set at every sample";
    }
    // With draws of 0 every value is 1: a low end of 1 marks them in gray 1.
    bg.setLoadedPicture(QImage());
    // The value is floor(256 r) + 1, so the smallest possible is 1 and a gray of 0 can't occur.
    random = ScriptedRandomSource();
    random.draws.assign(200, 0.0);
    settings.low = settings.high = 1;
    go(Separation::RandomGray);
    EXPECT_EQ(at(1), rgb3(1, 1, 1));
}

struct ColourMarkCase {
    const char* name;
    // `channel` is the expected result for red, green and blue alike, since the test gives the
    // three the same level, offset and draw.
    int level, add, channel;
};

// Each channel is floor(level x r) + 1 + offset, held to 0 to 255. With r = 0.5, level 0 gives 1,
// level 255 with offset 255 gives 383 and is held to 255, and level 0 with offset -255 gives -254
// and is held to 0.
TEST_F(SeparationRun, RandomColourMarksTakeLevelTimesADrawPlusOnePlusTheOffset) {
    settings.scale = 1;
    // Steps of 2 over the outer size 7 x 6 give columns 0, 2, 4, 6 and rows 0, 2, 4, so the marks
    // lie apart.
    settings.stepX = settings.stepY = 2;
    for (const ColourMarkCase& c : {ColourMarkCase{"levels 0", 0, 0, 1}, ColourMarkCase{"255 and 255", 255, 255, 255},
                                    ColourMarkCase{"0 and -255", 0, -255, 0}}) {
        SCOPED_TRACE(c.name);
        random = ScriptedRandomSource();
        random.draws.assign(3 * 100, 0.5);
        settings.levelRed = settings.levelGreen = settings.levelBlue = c.level;
        settings.addRed = settings.addGreen = settings.addBlue = c.add;
        EffectRun r = run();
        RandomColourMarks(r);
        // The same restart value as for the random grays, so the marks repeat from run to run.
        EXPECT_EQ(random.restarts, std::vector<double>{200});
        EXPECT_EQ(random.drawn, 3u * 4u * 4u) << "three draws a mark, a grid of 0..6 at steps 2 by 0..5";
        EXPECT_EQ(bg.pixel(0, 0), rgb3(c.channel, c.channel, c.channel));
        // Unlike Separate, which resizes the background to the scaled foreground, this leaves it
        // as it was.
        EXPECT_EQ(bg.outerSize(), QSize(12, 9)) << "the background keeps its size";
        // The last report is the last column visited, 6, and not the outer width of 7.
        EXPECT_EQ(progress.back(), 6);
    }
}

}  // namespace
