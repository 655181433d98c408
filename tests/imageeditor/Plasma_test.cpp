// The plasma cloud on small pictures: divide and adjust on hand-computed lattices, the corners, the
// seams of the 2W x 2H tile, the amplitude text and the progress.
#include "imageeditor/Plasma.h"

#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "core/Errors.h"
#include "core/Numbers.h"

using namespace vx;

namespace {

// A picture of w x h pixels, all 0 (not yet set).
void MakePicture(PictureCanvas& p, int w, int h) {
    p.setPixelScale();
    // The value 0 means "not yet set" to the plasma, so the back colour has to be 0 for an empty
    // lattice. Here the outer size equals the drawing area, without the border of other editor
    // pictures.
    p.setBackColor(0);
    p.setLoadedPicture(QImage());
    ASSERT_TRUE(p.setOuterSize(QSize(w, h)));
}

struct PlasmaLattice : ::testing::Test {
    PictureCanvas picture;
    ScriptedRandomSource random;
    // Depth and progress live outside the cloud, which works on them by reference. A test can
    // therefore set them before a call and read them after the temporary cloud is gone.
    int32_t depth = 0;
    double progress = 0;
    std::string amplitude = "0";
    int amplitudeReads = 0;
    std::vector<double> shown;

    // Each call builds a new cloud over the fixture's state. The lambdas capture the fixture,
    // which outlives them.
    PlasmaCloud cloud() {
        return PlasmaCloud(
            picture, random, depth, progress,
            [this] {
                // Counting the reads tells how many midpoints were really displaced, since kept
                // and outside ones don't ask for the amplitude.
                ++amplitudeReads;
                return Val(amplitude);
            },
            [this](double v) { shown.push_back(v); });
    }
    // The corners of the 2 x 2 lattice.
    void corners(int a, int b, int c, int d) {
        // A corner that lies outside a smaller picture is simply not stored, and reading it back
        // gives -1.
        picture.setPixel(0, 0, a);
        picture.setPixel(2, 0, b);
        picture.setPixel(0, 2, c);
        picture.setPixel(2, 2, d);
    }
    int at(int x, int y) const { return picture.pixel(x, y); }
};

TEST_F(PlasmaLattice, WithoutAmplitudeMidpointsAreTheRoundedMeanAndTheCentreTheTruncatedMean) {
    MakePicture(picture, 3, 3);
    corners(10, 20, 30, 41);
    // The four edge midpoints come first, because the centre is the mean of them and not of the
    // corners.
    cloud().divide(0, 0, 2, 2);
    EXPECT_EQ(at(1, 0), 15);  // (10 + 20 + 1) \ 2
    EXPECT_EQ(at(2, 1), 31);  // (20 + 41 + 1) \ 2
    EXPECT_EQ(at(1, 2), 36);  // (30 + 41 + 1) \ 2
    EXPECT_EQ(at(0, 1), 20);  // (10 + 30 + 1) \ 2
    EXPECT_EQ(at(1, 1), 26);  // (15 + 31 + 36 + 20 + 2) \ 4
    EXPECT_EQ(amplitudeReads, 4) << "the amplitude is read at every displacement";
    // The centre takes no displacement, so four midpoints make eight draws, even at amplitude 0.
    EXPECT_EQ(random.drawn, 8u) << "two draws a displacement";
    // The depth is raised on the way down and lowered on the way back, so it must end where it
    // began.
    EXPECT_EQ(depth, 0);
    EXPECT_DOUBLE_EQ(progress, PlasmaCloud::ProgressStep) << "only the subdividing call adds progress";
    EXPECT_EQ(shown, std::vector<double>{PlasmaCloud::ProgressStep});
}

TEST_F(PlasmaLattice, AnOutsideNeighbourPullsValuesDownAndASetMidpointIsKept) {
    MakePicture(picture, 2, 3);  // column 2 lies outside and reads -1
    corners(10, 20, 30, 41);
    picture.setPixel(0, 1, 77);  // the left midpoint is set already
    cloud().divide(0, 0, 2, 2);
    EXPECT_EQ(at(1, 0), 5);   // (10 - 1 + 1) \ 2
    EXPECT_EQ(at(1, 2), 15);  // (30 - 1 + 1) \ 2
    EXPECT_EQ(at(0, 1), 77);
    EXPECT_EQ(at(1, 1), 24);  // (5 - 1 + 15 + 77 + 2) \ 4 = 98 \ 4
    // Just the top and bottom midpoints are computed: the left one is kept, and the right one lies
    // outside and reads -1, which counts as set.
    EXPECT_EQ(amplitudeReads, 2);
}

TEST_F(PlasmaLattice, MidpointsAreHeldToOneAndTwoHundredFifty) {
    MakePicture(picture, 3, 2);  // row 2 lies outside
    picture.setPixel(0, 0, 250);
    // A 256 is possible as a corner value even though midpoints stop at 250, so the mean can
    // exceed that upper limit.
    picture.setPixel(2, 0, 256);
    cloud().divide(0, 0, 2, 2);
    EXPECT_EQ(at(1, 0), 250);  // (250 + 256 + 1) \ 2 = 253
    // The left midpoint (250 - 1 + 1) \ 2, the right (256 - 1 + 1) \ 2; the bottom one lies outside
    // and reads -1, which counts as set.
    EXPECT_EQ(at(0, 1), 125);
    EXPECT_EQ(at(2, 1), 128);
    EXPECT_EQ(at(1, 1), 126);  // (250 + 128 - 1 + 125 + 2) \ 4
    EXPECT_EQ(amplitudeReads, 3);
}

TEST_F(PlasmaLattice, ACentreThatComesOutZeroStaysUnset) {
    MakePicture(picture, 2, 2);  // only (0, 0) of the corners lies inside
    picture.setPixel(0, 0, 1);
    cloud().divide(0, 0, 2, 2);
    // Top and left (1 - 1 + 1) \ 2 = 0, held to 1; right and bottom read -1 and stay; the centre
    // (1 - 1 - 1 + 1 + 2) \ 4 = 0.
    EXPECT_EQ(at(1, 0), 1);
    EXPECT_EQ(at(0, 1), 1);
    // The lower limit of 1 applies to the midpoints but not to the centre, which can thus end at
    // the value that means unset.
    EXPECT_EQ(at(1, 1), 0);
}

// The displacement is r x amplitude / depth, added when the second draw is 0.5 or more and
// subtracted below that. At depth 3 it is 0.5 x 80 / 3 = 13.33, so a mean of 100 becomes 113 or
// 87.
TEST_F(PlasmaLattice, TheDisplacementShrinksWithDepthAndTakesItsSignFromTheSecondDraw) {
    MakePicture(picture, 5, 5);
    picture.setPixel(0, 0, 100);
    picture.setPixel(4, 0, 100);
    amplitude = "80";
    struct Case {
        int depth;
        double r, s;
        int value;
    };
    for (const Case& c : {Case{1, 0.5, 0.7, 140}, Case{1, 0.5, 0.2, 60}, Case{2, 0.5, 0.9, 120},
                          Case{3, 0.5, 0.9, 113}, Case{3, 0.5, 0.0, 87}, Case{1, 0.99, 0.5, 179}}) {
        SCOPED_TRACE(c.depth);
        // A fresh source puts the reading position back to the first of the two scripted draws.
        random = ScriptedRandomSource();
        random.draws = {c.r, c.s};
        depth = c.depth;
        // The midpoint still holds the previous case's value, and adjust overwrites it. Keeping
        // values already set is therefore the business of divide, not of adjust.
        EXPECT_EQ(cloud().adjust(0, 0, 2, 0, 4, 0), c.value);
        EXPECT_EQ(at(2, 0), c.value);
    }
}

struct AmplitudeCase {
    const char* text;
    double s;
    int value;
};
std::ostream& operator<<(std::ostream& os, const AmplitudeCase& c) { return os << '"' << c.text << '"'; }

struct PlasmaAmplitudes : ::testing::TestWithParam<AmplitudeCase> {};

// Val reads the leading number, so "40abc" counts as 40 and "abc" as 0. A negative amplitude turns
// the sign round: -40 with a second draw of 0.9 gives 80. Huge values must end at the limits 1 or
// 250 and not overflow on conversion to an integer.
TEST_P(PlasmaAmplitudes, AnyTextGivesAValueWithinOneToTwoHundredFifty) {
    const AmplitudeCase& c = GetParam();
    PictureCanvas picture;
    MakePicture(picture, 3, 1);
    picture.setPixel(0, 0, 100);
    picture.setPixel(2, 0, 100);
    ScriptedRandomSource random;
    random.draws = {0.5, c.s};
    // Depth 1 is the shallowest that works, since the displacement is divided by it.
    int32_t depth = 1;
    double progress = 0;
    const std::string text = c.text;
    // A null progress callback is fine here, as adjust by itself reports no progress.
    PlasmaCloud cloud(picture, random, depth, progress, [&] { return Val(text); }, nullptr);
    EXPECT_EQ(cloud.adjust(0, 0, 1, 0, 2, 0), c.value);
}

// The cases are named by index because test names may hold only letters, digits and underscores,
// which these texts break.
INSTANTIATE_TEST_SUITE_P(
    Text, PlasmaAmplitudes,
    ::testing::Values(AmplitudeCase{"0", 0.9, 100}, AmplitudeCase{"abc", 0.9, 100},
                      AmplitudeCase{"40abc", 0.9, 120}, AmplitudeCase{"-40", 0.9, 80}, AmplitudeCase{"-40", 0.1, 120},
                      AmplitudeCase{"1e300", 0.9, 250}, AmplitudeCase{"1e300", 0.1, 1},
                      AmplitudeCase{"-1.79769313486232E+308", 0.9, 1},
                      AmplitudeCase{"99999999999999999999", 0.1, 1}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST_F(PlasmaLattice, AdjustAtDepthZeroFailsWithDivisionByZero) {
    MakePicture(picture, 3, 1);
    depth = 0;
    try {
        cloud().adjust(0, 0, 1, 0, 2, 0);
        FAIL() << "no failure";
    } catch (const CommandError& e) {
        EXPECT_EQ(e.number(), ErrDivisionByZero);
    }
    // The error comes before the pixel is written, so a failed call leaves the midpoint unset.
    EXPECT_EQ(at(1, 0), 0);
}

TEST_F(PlasmaLattice, TheCornersComeFromSinglePrecisionDrawsRoundedHalfToEven) {
    MakePicture(picture, 4, 3);  // W = 3, H = 2: every corner of the first quadrant inside
    // The value is above anything the plasma produces, so the range check below would catch a
    // pixel that run failed to empty.
    picture.setPixel(1, 1, 999);  // emptied first
    // The first four draws go to the corners (0, 0), (3, 0), (0, 2) and (3, 2) in that order, each
    // as 255 r + 1 rounded.
    random.draws = {0.0, 0.99999999, 0.5, 0.25};
    cloud().run(3, 2);
    EXPECT_EQ(random.clockReseeds, 1);
    EXPECT_EQ(at(0, 0), 1);
    EXPECT_EQ(at(3, 0), 256);  // 255 x 0.99999994 + 1 rounds to 256 in single precision
    EXPECT_EQ(at(0, 2), 128);  // 128.5 goes to the even 128
    EXPECT_EQ(at(3, 2), 65);   // 64.75
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x) {
            EXPECT_GE(at(x, y), 1) << x << "," << y;
            EXPECT_LE(at(x, y), 256) << x << "," << y;
        }
    EXPECT_EQ(picture.BackColor(), 0);
    EXPECT_TRUE(picture.loadedPicture().isNull());
}

TEST_F(PlasmaLattice, OnAPictureLargerThanTheTileTheSeamColumnAndRowRepeatColumnAndRowZero) {
    MakePicture(picture, 13, 10);  // W = 5, H = 4: the tile is 11 x 9 lattice points
    // With a real displacement the values differ from place to place, so equal seams can't come
    // from a flat picture.
    amplitude = "60";
    cloud().run(5, 4);
    // Column 2W = 10 has to match column 0, and row 2H = 8 row 0, so that tiles set side by side
    // join without a visible edge.
    for (int y = 0; y <= 8; ++y) EXPECT_EQ(at(10, y), at(0, y)) << y;
    for (int x = 0; x <= 10; ++x) EXPECT_EQ(at(x, 8), at(x, 0)) << x;
    for (int y = 0; y <= 8; ++y)
        for (int x = 0; x <= 10; ++x) {
            EXPECT_GE(at(x, y), 1) << x << "," << y;
            EXPECT_LE(at(x, y), 256) << x << "," << y;
        }
    EXPECT_EQ(at(11, 9), 0) << "beyond the tile nothing is set";
    EXPECT_EQ(depth, 0);
    ASSERT_FALSE(shown.empty());
    // One report for each step added, so the number of reports times the step gives the total, up
    // to rounding.
    EXPECT_NEAR(progress, PlasmaCloud::ProgressStep * shown.size(), 1e-12);
}

TEST_F(PlasmaLattice, TheProgressShownIsHeldToTheDrawingHeight) {
    struct Case {
        int height, quadrant;
        bool reachesCap;  // a tile of 2q x 2q takes more than `height` / ProgressStep divides
    };
    for (const Case& c : {Case{1, 20, false}, Case{1, 40, true}, Case{2, 40, true}, Case{3, 40, false}}) {
        SCOPED_TRACE(std::to_string(c.height) + " high, quadrant " + std::to_string(c.quadrant));
        shown.clear();
        // The progress is deliberately not put back to 0 between the cases. The expected values
        // start at one step each time, so run has to reset it.
        MakePicture(picture, 80, c.height);
        cloud().run(c.quadrant, c.quadrant);
        ASSERT_FALSE(shown.empty());
        // Each report is the running total cut off at the height. Once the limit is reached, the
        // same value is reported again and again.
        for (size_t i = 0; i < shown.size(); ++i)
            ASSERT_NEAR(shown[i], std::min(PlasmaCloud::ProgressStep * double(i + 1), double(c.height)), 1e-9)
                << i;
        EXPECT_NEAR(progress, PlasmaCloud::ProgressStep * double(shown.size()), 1e-9)
            << "the progress itself runs on";
        EXPECT_EQ(progress > c.height, c.reachesCap) << progress;
        // The last report equals the height exactly when the limit was reached. The same quadrant
        // of 40 passes heights 1 and 2 but not 3.
        EXPECT_EQ(shown.back() == double(c.height), c.reachesCap);
    }
}

}  // namespace
