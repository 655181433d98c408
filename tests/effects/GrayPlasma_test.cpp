// The gray plasma over a gray image: its number rules, the channel limits, the colour steps with their
// hidden options, the 16-bit check and whole creations.
#include "effects/GrayPlasma.h"

#include <gtest/gtest.h>

#include <QImage>

#include "GrayImageFixture.h"
#include "core/Numbers.h"
#include "core/Random.h"

using namespace vx;

namespace vxtest {
namespace {

struct GrayPlasma : GrayImageTest {
    Random rng;
    // A fixed seed and four different corner grays, in the order top left, top right, bottom left,
    // bottom right. Distinct levels let a test tell which corner a pixel came from.
    GrayPlasmaSettings settings() const {
        GrayPlasmaSettings s;
        s.seed = 4711;
        s.corners = {30, 200, 90, 160};
        return s;
    }
    // Returns the number of rectangles split, or -1 when the settings are refused. The null last
    // argument means no refresh callback, and the fixture's generator is left wherever the
    // creation ends.
    long create(const GrayPlasmaSettings& s) { return CreateGrayPlasma(image, s, rng, nullptr); }
};

TEST(PlasmaNumbers, MidpointsAndBoundsRoundHalvesToEven) {
    // A midpoint may fall on an end of its span: 0 and 1 give 0.5, rounded to 0, while 1 and 2
    // give 1.5, rounded to 2. Code that splits at these points has to cope with a span of one.
    const struct {
        int a, b, mid;
    } midpoints[] = {{0, 3, 2}, {1, 4, 2}, {0, 1, 0}, {1, 2, 2}, {317, 318, 318}, {0, 964, 482}};
    for (const auto& m : midpoints) EXPECT_EQ(PlasmaNearest((m.a + m.b) * 0.5), m.mid) << m.a << ", " << m.b;
    // The bound is width plus height times the scale, rounded: 1599 * 0.001 = 1.599 gives 2. The
    // pair 500 and 501 sits around the half: 0.5 goes to the even 0, 0.501 to 1.
    const struct {
        int x2, y2;
        double scale;
        int d;
    } bounds[] = {{964, 635, 0.001, 2}, {300, 200, 0.001, 0}, {301, 200, 0.001, 1},
                  {964, 635, 0.25, 400}, {964, 635, 20, 31980}};
    for (const auto& b : bounds)
        EXPECT_EQ(PlasmaDisplacementBound(0, 0, b.x2, b.y2, b.scale), b.d) << b.x2 << " + " << b.y2;
}

TEST(PlasmaNumbers, ChannelsAreSplitThenHeldToTheirLimits) {
    // The value -1 splits into red 255 with green and blue 0. In the last case 10 is raised to 200
    // and then lowered to 100, so the maximum is applied after the minimum and wins when they
    // cross.
    const struct {
        const char* name;
        int colour;
        int min, max;
        std::array<int, 3> channels;
    } cases[] = {
        {"a read outside the image", -1, 0, 255, {255, 0, 0}},
        {"a gray", grayColour(77), 0, 255, {77, 77, 77}},
        {"limits 100..150", 50 + 256 * 120 + 65536 * 200, 100, 150, {100, 120, 150}},
        {"a minimum above the maximum", grayColour(10), 200, 100, {100, 100, 100}},
    };
    for (const auto& c : cases) {
        GrayPlasmaSettings s;
        s.channelMin = {c.min, c.min, c.min};
        s.channelMax = {c.max, c.max, c.max};
        EXPECT_EQ(PlasmaChannelClamp(c.colour, s), c.channels) << c.name;
    }
}

TEST(PlasmaNumbers, ColourStepsEnterTheirDisplacementByEachCornersMode) {
    const PlasmaCornerMode Add = AddDisplacement, Sub = SubtractDisplacement, Keep = KeepChannel;
    const struct {
        const char* name;
        PlasmaCornerMode first, second;
        // A function of t, because the draw is known only at run time. With one end adding and the
        // other subtracting, (100 + t + 100 - t) / 2 is 100 for any t.
        int (*expected)(int t);  // the gray with the draw t
    } edges[] = {
        {"both add", Add, Add, [](int t) { return 100 + t; }},
        {"both subtract", Sub, Sub, [](int t) { return 100 - t; }},
        {"one each", Add, Sub, [](int) { return 100; }},
        {"a grayed end takes none", Keep, Add, [](int t) { return static_cast<int>(CInt((200 + t) * 0.5)); }},
    };
    for (const auto& c : edges) {
        SCOPED_TRACE(c.name);
        GrayPlasmaSettings s;
        // With size 0 the draw t is the whole displacement, which keeps the expected grays simple.
        s.size = 0;
        s.edgeModes = {c.first, c.second};
        Random expected;
        expected.seed(3);
        // The bound 40 is multiplied as 41 and cut off, so t runs from 0 to 40 inclusive. With one
        // grayed end, t = 3 gives 203 / 2 = 101.5, rounded to 102.
        const int t = static_cast<int>(expected.next() * 41);
        Random rng;
        rng.seed(3);
        EXPECT_EQ(PlasmaEdgeColor(rng, s, 40, grayColour(100), grayColour(100)), grayColour(c.expected(t)));
        EXPECT_EQ(rng.next(), expected.next()) << "one draw";
    }
    // A centre whose corners are all grayed is their plain mean; one subtracting corner of four
    // takes half the displacement.
    GrayPlasmaSettings s;
    // Roughness plays the part for centres that size plays for edges. At 0 the draw t remains the
    // only displacement.
    s.roughness = 0;
    s.centreModes = {KeepChannel, KeepChannel, KeepChannel, KeepChannel};
    Random rng;
    EXPECT_EQ(PlasmaCenterColor(rng, s, 40, grayColour(10), grayColour(20), grayColour(30), grayColour(40)),
              grayColour(25));
    s.centreModes = {AddDisplacement, AddDisplacement, AddDisplacement, SubtractDisplacement};
    // Copied after the previous call, so the copy stands exactly where the next call will draw.
    Random expected = rng;
    const int t = static_cast<int>(expected.next() * 41);
    // Three corners add t and one subtracts it, leaving 2t over four corners. For t = 10 that is
    // 420 / 4 = 105, and for t = 1 it is 100.5, rounded to 100.
    EXPECT_EQ(PlasmaCenterColor(rng, s, 40, grayColour(100), grayColour(100), grayColour(100), grayColour(100)),
              grayColour(CInt((400 + 2.0 * t) * 0.25)));
}

TEST(PlasmaNumbers, FreshDisplacementsDrawOneNumberAChannel) {
    for (bool fresh : {false, true}) {
        GrayPlasmaSettings s;
        s.freshEdgeDisplacements = fresh;
        s.freshCentreDisplacements = fresh;
        // Two generators constructed without a seed start in the same state, so they can be
        // compared directly.
        Random rng;
        Random expected;
        PlasmaEdgeColor(rng, s, 40, grayColour(1), grayColour(2));
        PlasmaCenterColor(rng, s, 40, grayColour(1), grayColour(2), grayColour(3), grayColour(4));
        // The count covers both calls together: one edge and one centre take 2 draws with the
        // options off and 8 with them on. A change in the number of draws shifts all later colours
        // for the same seed.
        for (int i = 0; i < (fresh ? 8 : 2); ++i) expected.next();
        EXPECT_EQ(rng.next(), expected.next()) << (fresh ? "fresh" : "one each");
    }
    // With the displacements fresh for each channel, gray corners make a colour.
    GrayPlasmaSettings s;
    s.freshEdgeDisplacements = true;
    Random rng;
    const int c = PlasmaEdgeColor(rng, s, 200, grayColour(100), grayColour(100));
    // The low byte repeated in all three channels equals the colour only for a gray, so a
    // difference proves that the channels drifted apart.
    EXPECT_FALSE(c == grayColour(c & 255));
}

TEST_F(GrayPlasma, TheSameSettingsGiveTheSamePictureWhateverTheImageHeld) {
    fill(grayColour(0));
    ASSERT_GT(create(settings()), 0);
    // Columns 0..964 and rows 0..635: the rest of the image keeps what it held.
    const QRect rectangle(0, 0, 965, 636);
    const QImage first = image.image().copy(rectangle);
    // The next number is taken as a fingerprint of the generator's state after the creation.
    const double after = rng.next();
    for (int y = 0; y < 637; ++y)
        for (int x = 0; x < 965; ++x) image.setPixel(x, y, (x * 31 + y * 17) * 977);
    // Image contents and generator state are both disturbed first. The equal picture below can
    // then come only from the settings, whose seed restarts the generator.
    rng.seed(99);
    create(settings());
    EXPECT_EQ(image.image().copy(rectangle), first);
    EXPECT_EQ(rng.next(), after) << "the generator stands where the first creation left it";
    // A seed one higher must change the picture, which rules out that the seed is ignored and the
    // comparison above passes trivially.
    GrayPlasmaSettings other = settings();
    other.seed = 4712;
    create(other);
    EXPECT_NE(image.image().copy(rectangle), first);
}

TEST_F(GrayPlasma, TheDesignSizeSplits326185RectanglesAndStaysGray) {
    fill(grayColour(7));
    int refreshes = 0;
    EXPECT_EQ(CreateGrayPlasma(image, settings(), rng, [&refreshes] { ++refreshes; }), 326185);
    // 326 is the number of full thousands in 326,185, which fits one refresh per thousand splits
    // and none for the remaining 185.
    EXPECT_EQ(refreshes, 326);
    for (int y = 0; y <= 635; ++y)
        for (int x = 0; x <= 964; ++x) {
            const int c = image.pixel(x, y);
            ASSERT_EQ(c, grayColour(c & 255)) << x << ", " << y;
        }
    EXPECT_EQ(image.pixel(0, 636), grayColour(7)) << "below the rectangle";
    EXPECT_EQ(image.pixel(0, 635), grayColour(90)) << "the bottom corners keep their levels";
    EXPECT_EQ(image.pixel(964, 635), grayColour(160));
    EXPECT_EQ(image.ForeColor(), grayColour(160)) << "the pen keeps the last corner's gray";
}

TEST_F(GrayPlasma, OnlyTheRectangleChangesAndWideCornerDotsStayOutsideIt) {
    fill(grayColour(7));
    // A dot of width 40 reaches 20 pixels from its centre. With the last corner at (99, 49),
    // nothing should be painted right of 120 or below 70, the limits of the scan that follows.
    image.setDrawWidth(40);
    GrayPlasmaSettings s = settings();
    s.width = 100;
    s.height = 50;
    create(s);
    EXPECT_EQ(image.DrawWidth(), 40);
    for (int y = 0; y < 637; y += 3)
        for (int x = 0; x < 965; x += 3)
            if (x > 120 || y > 70) {
                ASSERT_EQ(image.pixel(x, y), grayColour(7)) << x << ", " << y;
            }
    // These three points lie outside the 100 x 50 rectangle but within reach of a corner dot, so
    // they show that corner's level and no plasma.
    EXPECT_EQ(image.pixel(110, 10), grayColour(200)) << "the top right corner's dot";
    EXPECT_EQ(image.pixel(10, 60), grayColour(90)) << "the bottom left corner's dot";
    EXPECT_EQ(image.pixel(110, 60), grayColour(160));
}

TEST_F(GrayPlasma, SettingsBeyondSixteenBitsAreRefusedBeforeAnythingChanges) {
    // The limit is the 16-bit range. Scale 20 gives 1599 * 20 = 31,980, which fits, and scale 21
    // gives 33,579, beyond 32,767. With scale 0 the bound is 0, so huge factors do no harm, while
    // 1.7e308 times 1599 overflows even a double and must still yield a plain false.
    const struct {
        const char* name;
        double scale, size, roughness;
        bool fits;
    } cases[] = {
        {"scale 20: first bound 31,980", 20, 0.5, 0.5, true},
        {"scale 21", 21, 0.5, 0.5, false},
        {"scale -20", -20, 0.5, 0.5, true},
        {"a size that pushes the edges past", 0.25, 200, 0.5, false},
        {"a roughness that pushes the centres past", 0.25, 0.5, -200, false},
        {"no displacement at all", 0, 1e300, 1e300, true},
        {"the largest scale", 1.7e308, 0.5, 0.5, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GrayPlasmaSettings s = settings();
        s.scale = c.scale;
        s.size = c.size;
        s.roughness = c.roughness;
        EXPECT_EQ(GrayPlasmaFits(s), c.fits);
    }
    fill(grayColour(7));
    const QImage before = image.image().copy();
    GrayPlasmaSettings s = settings();
    s.scale = 21;
    rng.seed(5);
    // A copy of the generator shows that a refusal neither draws a number nor reseeds, just as the
    // image copy shows that no corner was painted.
    Random expected = rng;
    EXPECT_EQ(create(s), -1);
    EXPECT_EQ(image.image(), before);
    EXPECT_EQ(rng.next(), expected.next());
    s.scale = 20;
    // The number of splits depends on the rectangle and not on the scale, so it equals that of the
    // default scale.
    EXPECT_EQ(create(s), 326185);
}

TEST_F(GrayPlasma, AHeightOf637ReadsTheRowBelowTheImageAndTintsThePlasma) {
    GrayPlasmaSettings s = settings();
    // The rectangle now ends in row 636, the image's last. A read one row lower gives -1, which
    // splits into 255, 0, 0 and brings red into the means.
    s.height = 637;
    create(s);
    bool tinted = false;
    for (int x = 0; x < 965 && !tinted; ++x) {
        const int c = image.pixel(x, 636);
        tinted = c != grayColour(c & 255);
    }
    EXPECT_TRUE(tinted);
    // With minimum and maximum both 120, the channels 255, 0, 0 of an outside read become 120,
    // 120, 120. Scale 0 then removes the displacement, so the expected gray is exact.
    s.channelMin = {120, 120, 120};
    s.channelMax = {120, 120, 120};
    s.scale = 0;
    create(s);
    EXPECT_EQ(image.pixel(500, 636), grayColour(120)) << "a gray minimum equal to its maximum stays gray";
}

}  // namespace
}  // namespace vxtest
