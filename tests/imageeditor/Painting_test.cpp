// Painting on the image editor's pictures without a window: which steps a mouse move runs, the
// random pens, the patch, the blur brush, the scrape, the box and the profile stamp.
#include "imageeditor/Painting.h"

#include <gtest/gtest.h>

#include <QImage>
#include <cmath>
#include <ostream>
#include <vector>

#include "core/Command.h"
#include "imageeditor/EditorPictures.h"
#include "support/CaseNames.h"

using namespace vx;
using S = PaintStep;

namespace {

constexpr int Back = 0x808080;
// The pictures start with this as pen colour, so counting its pixels counts what a brush painted.
constexpr int Ink = 0x20A0F0;

// An editor picture with a drawing area of w x h on the gray back colour, nothing loaded.
void MakePicture(PictureCanvas& p, int w, int h) { vxtest::MakeEditorPicture(p, w, h, Back, Ink); }

int countOf(const PictureCanvas& p, int colour) { return vxtest::CountOf(p, colour); }

// ---- Which steps run

struct PlanCase {
    const char* name;
    int button;
    bool drawing;
    PaintOptions options;
    // Compared as a vector, so the order of the steps counts as well as their presence.
    std::vector<PaintStep> steps;
};
std::ostream& operator<<(std::ostream& os, const PlanCase& c) { return os << c.name; }

// Leaves out profileDraw, which cuts the plan short, and colourReducer; both have cases of their
// own.
PaintOptions allBrushes() {
    PaintOptions o;
    o.patch = o.box = o.scrape = o.blur = true;
    o.randGreys = o.randPointSize = o.rndColours = true;
    return o;
}
// Takes a pointer to the member to switch on, so only(&PaintOptions::blur) is the default options
// plus the blur.
PaintOptions only(bool PaintOptions::*flag) {
    PaintOptions o;
    o.*flag = true;
    return o;
}
PaintOptions withProfile(PaintOptions o) {
    o.profileDraw = true;
    return o;
}

class PlanMoveTest : public ::testing::TestWithParam<PlanCase> {};

TEST_P(PlanMoveTest, RunsTheStepsOfTheButtonsAndOptionsInOrder) {
    const PlanCase& c = GetParam();
    EXPECT_EQ(PlanMove(c.button, c.drawing, c.options), c.steps);
}

const std::vector<PaintStep> Pens = {S::RandomGrey, S::RandomPenWidth, S::RandomColour};

// a is a copy, so Pens stays unchanged however often it is joined.
std::vector<PaintStep> join(std::vector<PaintStep> a, const std::vector<PaintStep>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Buttons add up as bits: 1 left, 2 right, 4 middle, so 3 is left and right together. Blur and the
// dot need exactly 1 while drawing, and ColourPick comes with exactly 2. Scrape and box need
// drawing but accept any button, and the patch needs neither. With profileDraw on, nothing from
// Reseed onwards runs, even when no stamp is made.
INSTANTIATE_TEST_SUITE_P(
    Buttons, PlanMoveTest,
    ::testing::Values(
        PlanCase{"no button only the random pens and the patch draws", 0, false, allBrushes(),
                 join(Pens, {S::Reseed, S::Radius, S::Patch})},
        PlanCase{"no button while drawing paints only box and scrape", 0, true, allBrushes(),
                 join(Pens, {S::Reseed, S::Radius, S::Patch, S::Scrape, S::Box})},
        PlanCase{"left drag point brush", 1, true, PaintOptions{}, {S::Reseed, S::Radius, S::DotOrCircle}},
        PlanCase{"left drag every brush", 1, true, allBrushes(),
                 join(Pens, {S::Reseed, S::Radius, S::Patch, S::Blur, S::Scrape, S::Box})},
        PlanCase{"left move after the button came up", 1, false, allBrushes(),
                 join(Pens, {S::Reseed, S::Radius, S::Patch})},
        PlanCase{"left drag with the patch has no dot", 1, true, only(&PaintOptions::patch),
                 {S::Reseed, S::Radius, S::Patch}},
        PlanCase{"left drag with the blur has no dot", 1, true, only(&PaintOptions::blur),
                 {S::Reseed, S::Radius, S::Blur}},
        PlanCase{"right drag picks the colour and paints box and scrape", 2, true, allBrushes(),
                 join(join({S::ColourPick}, Pens), {S::Reseed, S::Radius, S::Patch, S::Scrape, S::Box})},
        PlanCase{"left and right together paint only scrape and box", 3, true, allBrushes(),
                 join(Pens, {S::Reseed, S::Radius, S::Patch, S::Scrape, S::Box})},
        PlanCase{"middle button paints only scrape and box", 4, true, allBrushes(),
                 join(Pens, {S::Reseed, S::Radius, S::Patch, S::Scrape, S::Box})},
        PlanCase{"profile draw on a left drag stamps and stops", 1, true, withProfile(allBrushes()),
                 join(Pens, {S::ProfileStamp})},
        PlanCase{"profile draw stops the brushes of a right drag", 2, true, withProfile(allBrushes()),
                 join({S::ColourPick}, Pens)},
        PlanCase{"profile draw without drawing", 1, false, withProfile(PaintOptions{}), {}},
        PlanCase{"the colour reducer after the random colours", 0, false, only(&PaintOptions::colourReducer),
                 {S::ReducerColour, S::Reseed, S::Radius}}),
    vxtest::PrintedName());

// ---- The random pens and the radius

TEST(RandomPens, TakeTheirRangesFromTheDraws) {
    PictureCanvas a, b;
    ScriptedRandomSource r;
    // Two numbers for the greys, three for the colour and two for the widths, in the order of the
    // calls below. Moving a call shifts the numbers of those after it.
    r.draws = {0.0, 0.999999, 0.0, 0.5, 0.999999, 0.0, 0.999999};
    RandomGreyPen(a, r);
    EXPECT_EQ(a.ForeColor(), 0x000000);
    RandomGreyPen(a, r);
    // 255 x 0.999999 is cut to 254, or 0xFE, so a random grey never becomes full white.
    EXPECT_EQ(a.ForeColor(), 0xFEFEFE) << "at most 254";
    RandomColourPen(b, r);
    // Each part is 1 plus the whole part of 255 times the draw: 0.0 gives 1, 0.5 gives 1 + 127 =
    // 128 and 0.999999 gives 255. Unlike the greys, a part is never 0.
    EXPECT_EQ(b.ForeColor(), 1 + 256 * 128 + 65536 * 255) << "red, green, blue drawn in that order";
    // One draw serves both pictures, so their pens stay equally wide; two calls take two numbers.
    // The width is 1 plus the whole part of 300 times the draw, hence 1 to 300.
    RandomPenWidth(a, b, 300, r);
    EXPECT_EQ(a.DrawWidth(), 1);
    EXPECT_EQ(b.DrawWidth(), 1);
    RandomPenWidth(a, b, 300, r);
    EXPECT_EQ(a.DrawWidth(), 300);
    EXPECT_EQ(b.DrawWidth(), 300);
    EXPECT_EQ(r.drawn, 7u);
}

TEST(RandomPens, RandomCircleSizesRunFromZeroToOneBelowTheSize) {
    ScriptedRandomSource r;
    r.draws = {0.0, 0.999999, 0.5};
    // The radius is the whole part of size times the draw: 9.99999 becomes 9 and 0.5 gives 5. The
    // size itself is only reached with the random size off.
    EXPECT_EQ(BrushRadius(10, true, r), 0);
    EXPECT_EQ(BrushRadius(10, true, r), 9);
    EXPECT_EQ(BrushRadius(10, true, r), 5);
    EXPECT_EQ(BrushRadius(10, false, r), 10);
    EXPECT_EQ(r.drawn, 3u) << "a fixed radius draws nothing";
}

// ---- The patch

struct PatchCase {
    const char* name;
    double amount;
    bool paint;
    // The radius takes 1 number and each of the round(amount) + 1 marks takes 2. Amount 3 gives 1
    // + 2 x 4 = 9; amount 2.5 rounds to 2 and gives 1 + 2 x 3 = 7; amount -2 leaves no marks, only
    // the 1.
    size_t draws;  // with "Rnd Circ size": the radius, then two per mark
    int marks;     // dots painted (each mark lands on its own pixel here)
};
std::ostream& operator<<(std::ostream& os, const PatchCase& c) { return os << c.name; }

class PatchTest : public ::testing::TestWithParam<PatchCase> {};

// Without painting the same count of numbers is used, so a move advances the random sequence
// equally whether or not a button is down.
TEST_P(PatchTest, DrawsAmountPlusOneMarksAndItsNumbersEvenWithoutPainting) {
    const PatchCase& c = GetParam();
    PictureCanvas p;
    MakePicture(p, 60, 60);
    ScriptedRandomSource r;
    r.draws = {0.5};
    for (int i = 0; i < 10; ++i) {
        // With size 10 the marks fall at 30 + 0.9 x i - 5, that is 25, 25.9, 26.8 and 27.7. These
        // are four different pixels, so counting pixels counts marks.
        r.draws.push_back(0.09 * i);  // dx
        r.draws.push_back(0.0);       // dy
    }
    PatchSettings s;
    s.circleSize = 3;
    s.rndCircSize = true;
    s.size = 10;
    s.amount = c.amount;
    EXPECT_TRUE(runCommand([&] { Patch(p, 30, 30, s, c.paint, r); }));
    EXPECT_EQ(r.drawn, c.draws);
    EXPECT_EQ(countOf(p, Ink), c.marks);
}

INSTANTIATE_TEST_SUITE_P(Amounts, PatchTest,
                         ::testing::Values(PatchCase{"amount 0 draws one mark", 0, true, 3, 1},
                                           PatchCase{"amount 3 draws four", 3, true, 9, 4},
                                           PatchCase{"amount 2.5 rounds to even", 2.5, true, 7, 3},
                                           PatchCase{"a negative amount draws none", -2, true, 1, 0},
                                           PatchCase{"without a button nothing is painted", 3, false, 9, 0}),
                         vxtest::PrintedName());

TEST(PatchMarks, FallOnTheSquareAroundTheMouse) {
    PictureCanvas p;
    MakePicture(p, 60, 60);
    ScriptedRandomSource r;
    // A mark lies at mouse + size x draw - size / 2: 0.0 gives 25, and 0.999 gives 34.99, drawn at
    // 35. Amount 1 makes two marks, which use up the four numbers.
    r.draws = {0.0, 0.0, 0.999, 0.999};
    PatchSettings s;
    s.size = 10;
    s.amount = 1;
    Patch(p, 30, 30, s, true, r);
    EXPECT_EQ(p.pixel(25, 25), Ink);
    EXPECT_EQ(p.pixel(35, 35), Ink);
    EXPECT_EQ(countOf(p, Ink), 2);
    // An unreadable size counts as 0: every mark at the mouse.
    s.size = std::nan("");
    Patch(p, 10, 12, s, true, r);
    // The scripted numbers are spent by now, but with a size of 0 the value of a further draw has
    // no effect on the position.
    EXPECT_EQ(p.pixel(10, 12), Ink);
}

// Marks of a wide pen over one another leave what drawing them one at a time leaves.
TEST(PatchMarks, AWidePenLeavesWhatTheMarksDrawnOneAtATimeLeave) {
    PictureCanvas p, oracle;
    MakePicture(p, 200, 150);
    MakePicture(oracle, 200, 150);
    ScriptedRandomSource r;
    Random places;
    // A fixed seed keeps the places the same on every run, so a failure can be repeated.
    places.seed(9);
    // Amount 100 means 101 marks with two numbers each.
    for (int i = 0; i < 2 * 101; ++i) r.draws.push_back(places.next());
    PatchSettings s;
    // Marks spread over 100 ± 130 across and 75 ± 130 down, beyond the 200 x 150 picture on all
    // sides. Marks cut off at the edge or wholly outside are therefore compared too.
    s.size = 260;
    s.amount = 100;
    for (const int width : {21, 60}) {
        SCOPED_TRACE(width);
        // Starts the script over, so the second width reads the numbers that the oracle takes from
        // r.draws by index.
        r.drawn = 0;
        p.setDrawWidth(width);
        oracle.setDrawWidth(width);
        // The width doubles as the colour, so marks of the second pass stand out from those the
        // first left in the picture.
        p.setForeColor(width);
        oracle.setForeColor(width);
        Patch(p, 100, 75, s, true, r);
        for (int i = 0; i <= 100; ++i)
            oracle.PSet(100 + s.size * r.draws[2 * i] - s.size / 2,
                        75 + s.size * r.draws[2 * i + 1] - s.size / 2);
        EXPECT_EQ(std::as_const(p).image(), std::as_const(oracle).image());
        // Equal pixels are not enough: the current point must also end where the last single mark
        // would leave it.
        EXPECT_EQ(std::make_pair(p.CurrentX(), p.CurrentY()),
                  std::make_pair(oracle.CurrentX(), oracle.CurrentY()));
    }
}

TEST(PatchMarks, AnAmountBeyondSixteenBitsEndsTheMoveAfterTheRadius) {
    PictureCanvas p;
    MakePicture(p, 20, 20);
    ScriptedRandomSource r;
    PatchSettings s;
    s.rndCircSize = true;
    s.amount = 40000;
    // 40000 exceeds 32767, the largest signed 16-bit value. The command ends with runCommand
    // returning false once the radius has taken its number, before any mark.
    EXPECT_FALSE(runCommand([&] { Patch(p, 10, 10, s, true, r); }));
    EXPECT_EQ(r.drawn, 1u);
    EXPECT_EQ(countOf(p, Ink), 0);
}

// ---- The blur brush

// The brush as the program states it: in place, columns outer, each part rounded half to even and
// held to 0..255, white outside the picture.
QImage blurredAsStated(QImage img, int ox, int oy, int size, double f) {
    auto at = [&](int x, int y) {
        return x < 0 || y < 0 || x >= img.width() || y >= img.height() ? qRgb(255, 255, 255) : img.pixel(x, y);
    };
    // The eight neighbours without the centre: a pixel's own old colour has no part in its new
    // one.
    const int d[8][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}, {-1, -1}, {-1, 1}, {1, -1}, {1, 1}};
    // Both loops include size, so size 3 covers 4 x 4 pixels and size 0 a single one. Columns are
    // outer and img is changed in place, so a pixel already sees the new colours to its left and
    // directly above. Swapping the loops changes the result.
    for (int j = 0; j <= size; ++j)
        for (int i = 0; i <= size; ++i) {
            const int x = ox + j, y = oy + i;
            double r = 0, g = 0, b = 0;
            for (const auto& n : d) {
                const QRgb c = at(x + n[0], y + n[1]);
                r += qRed(c);
                g += qGreen(c);
                b += qBlue(c);
            }
            // nearbyint rounds halves to even in the default rounding mode, so 2.5 becomes 2.
            // Clamping comes after the rounding, which turns negative factors into 0.
            auto part = [f](double sum) { return std::clamp(static_cast<int>(std::nearbyint(sum / 8 * f)), 0, 255); };
            if (x >= 0 && y >= 0 && x < img.width() && y < img.height()) img.setPixel(x, y, qRgb(part(r), part(g), part(b)));
        }
    return img;
}

struct BlurCase {
    const char* name;
    double factor;
};
std::ostream& operator<<(std::ostream& os, const BlurCase& c) { return os << c.name; }

class BlurTest : public ::testing::TestWithParam<BlurCase> {
protected:
    void SetUp() override {
        MakePicture(p, 4, 4);
        QImage fixture(4, 4, QImage::Format_RGB32);
        // The three channels grow differently along x and y, so swapped axes or channels cannot
        // pass unnoticed.
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x) fixture.setPixel(x, y, qRgb(40 * x + 10, 60 * y, (x * 7 + y * 13) % 256));
        p.setLoadedPicture(fixture);
    }
    PictureCanvas p;
};

TEST_P(BlurTest, WorksInPlaceWithColumnsOuterAndWhiteOutside) {
    // A deep copy is needed since the brush writes into the picture itself; the expected result is
    // worked out from the old pixels.
    const QImage before = p.image().copy();
    // Size 3 from (1, 1): the square from (0, 0) covers the whole picture and reads past its edges.
    BlurSquare(p, 1, 1, 3, GetParam().factor);
    EXPECT_EQ(p.image(), blurredAsStated(before, 0, 0, 3, GetParam().factor));
}

INSTANTIATE_TEST_SUITE_P(Factors, BlurTest,
                         ::testing::Values(BlurCase{"factor 1", 1}, BlurCase{"factor 0.5", 0.5},
                                           BlurCase{"a large factor gives white", 100},
                                           BlurCase{"a negative factor gives black", -1}),
                         vxtest::PrintedName());

// A TEST_F on this parametrised fixture gets no parameter, so GetParam() must not be called in it.
TEST_F(BlurTest, LightensTheBorderAndGivesWhiteAndBlackAtTheEnds) {
    BlurSquare(p, 1, 1, 3, 100);
    EXPECT_EQ(countOf(p, 0xFFFFFF), 16);
    BlurSquare(p, 1, 1, 3, -1);
    EXPECT_EQ(countOf(p, 0), 16);
}

TEST_F(BlurTest, APartBeyondSixteenBitsLeavesTheSquareUnwritten) {
    const QImage before = p.image().copy();
    // At (0, 0) the red parts are five whites outside plus 50, 10 and 50: 1385 / 8 x 2000 =
    // 346250, far beyond 32767. Factor 100 in the tests above stays within it, as 255 x 100 =
    // 25500.
    EXPECT_FALSE(runCommand([&] { BlurSquare(p, 1, 1, 3, 2000); }));
    EXPECT_EQ(p.image(), before);
    // An unreadable factor counts as 0.
    BlurSquare(p, 1, 1, 0, std::nan(""));
    EXPECT_EQ(p.pixel(1, 1), 0);
    // Size 0 touches one pixel, so its right neighbour keeps its colour. fromRgb is needed because
    // QRgb holds red in the high byte and the picture's colours hold it in the low one.
    EXPECT_EQ(p.pixel(2, 1), PictureCanvas::fromRgb(before.pixel(2, 1)));
}

// ---- The scrape and the box

TEST(ScrapeAndBox, TheScrapeIsClampedAtTheEdgeAndTheBoxTakesItsLastColour) {
    PictureCanvas p, q;
    MakePicture(p, 10, 8);
    MakePicture(q, 10, 8);
    // Blue encodes the column and green the row, so each pixel of q has its own colour and a
    // copied one tells where it was read.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 10; ++x) q.setPixel(x, y, 0x010000 * (x + 1) + 0x000100 * (y + 1));
    // A pen still 5 wide would spill each copied point over its neighbours, (6, 5) among them.
    p.setDrawWidth(5);
    ScrapeSquare(p, q, 7, 5, 4);
    EXPECT_EQ(p.pixel(7, 5), q.pixel(7, 5));
    EXPECT_EQ(p.pixel(9, 7), q.pixel(9, 7));
    EXPECT_EQ(p.pixel(6, 5), Back) << "the square starts at the mouse";
    EXPECT_EQ(p.DrawWidth(), 1);
    // Size 4 from (7, 5) runs up to and including (11, 9). Reading is held at (9, 7), which leaves
    // 0x0A0800 in the pen.
    EXPECT_EQ(p.ForeColor(), q.pixel(9, 7)) << "the last copied point, (11, 9), read at the last pixel";

    // The box is given no colour and paints with the pen the scrape left, so it has to run after
    // it. Size 2 covers 3 x 3 pixels, and (3, 0) is the first one beyond.
    BoxSquare(p, 0, 0, 2);
    for (int y = 0; y <= 2; ++y)
        for (int x = 0; x <= 2; ++x) EXPECT_EQ(p.pixel(x, y), q.pixel(9, 7)) << x << "," << y;
    EXPECT_EQ(p.pixel(3, 0), Back);
    EXPECT_EQ(p.DrawWidth(), 1);
}

// ---- The profile stamp

struct StampCase {
    const char* name;
    int count;
    // Two points 10 apart light 11 pixels, as both ends are drawn. The third point adds 5 more,
    // since the corner is shared. A single point has no line to draw.
    int lit;  // pixels the stamp lights
};
std::ostream& operator<<(std::ostream& os, const StampCase& c) { return os << c.name; }

class StampTest : public ::testing::TestWithParam<StampCase> {};

TEST_P(StampTest, JoinsThePointsOfTheProfileOpenAtTheMouse) {
    ModelStore store;
    const double points[3][2] = {{0, 0}, {10, 0}, {10, 5}};
    for (int k = 0; k < 3; ++k) {
        store.profilePoint(k, 4).X = points[k][0];
        store.profilePoint(k, 4).Z = points[k][1];
    }
    // Three points are stored in every case; this count alone decides how many the stamp joins.
    store.profileHeader(4).PointCount = static_cast<int16_t>(GetParam().count);
    PictureCanvas p;
    MakePicture(p, 60, 40);
    // The points are offsets from the mouse at one pixel per unit, so (10, 5) lands at (30, 25).
    StampProfile(p, 20, 20, store, 4);
    EXPECT_EQ(countOf(p, Ink), GetParam().lit);
    if (GetParam().count == 3) {
        EXPECT_EQ(p.pixel(20, 20), Ink);
        EXPECT_EQ(p.pixel(30, 20), Ink);
        EXPECT_EQ(p.pixel(30, 25), Ink);
        // A closing line from (30, 25) back to (20, 20) would pass through here.
        EXPECT_EQ(p.pixel(25, 22), Back) << "the outline is not closed";
    }
}

INSTANTIATE_TEST_SUITE_P(PointCounts, StampTest,
                         ::testing::Values(StampCase{"no points", 0, 0}, StampCase{"one point", 1, 0},
                                           StampCase{"two points", 2, 11}, StampCase{"three points", 3, 16}),
                         vxtest::PrintedName());

}  // namespace
