/*
 * Draws into a small picture control and reads its pixels back one by one, so that a stray,
 * missing or blended pixel fails a test. A fixture gives each test a fresh box filled with one
 * background colour, and its helpers collect the pixels that differ from it for comparison with
 * hand-worked sets. Coordinates pass through the user scale, which may have y growing upwards,
 * before they reach pixels. The file tests put a distinct colour in every pixel first and keep a
 * deep copy, against which a refused load is compared. The event tests log handler calls as text
 * to check their order and arguments.
 */
#include "controls/PictureBox.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QTest>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/Command.h"
#include "core/Errors.h"
#include "support/CaseNames.h"
#include "support/TestFolder.h"

namespace {

using vx::PictureBox;

// The three colours differ from one another in the red channel, and Red also shows up exchanged
// channels, which the two grays cannot.
const int Back = PictureBox::RGB(64, 64, 64);
const int Red = PictureBox::RGB(255, 0, 0);
const int Ink = PictureBox::RGB(250, 250, 250);

class PictureBoxTest : public ::testing::Test {
protected:
    // The sides differ so that exchanged axes give a wrong size or a wrong pixel.
    static constexpr int W = 40;
    static constexpr int H = 30;

    // Setting the background clears the picture at once, so each test begins with every pixel
    // equal to Back, which lit() relies on.
    void SetUp() override {
        pb.resize(W, H);
        pb.setBackColor(Back);
    }

    // Every pixel that is not the background, with its colour.
    std::vector<std::pair<QPoint, int>> lit() const {
        // The comparison is with the constant Back, not with the box's present background: after
        // setBackColor(Ink) every cleared pixel would count as lit, and anything drawn in Back
        // does not count.
        std::vector<std::pair<QPoint, int>> out;
        for (int y = 0; y < pb.image().height(); ++y)
            for (int x = 0; x < pb.image().width(); ++x)
                if (pb.pixel(x, y) != Back) out.push_back({QPoint(x, y), pb.pixel(x, y)});
        return out;
    }

    // Drops the colours of lit() so that a drawing's shape can be compared as a whole: a missing
    // pixel fails the equality just as an extra one does.
    std::set<std::pair<int, int>> litSet() const {
        std::set<std::pair<int, int>> s;
        for (const auto& [p, c] : lit()) s.insert({p.x(), p.y()});
        return s;
    }

    QString tempPath(const char* name) const {
        return QString::fromStdString(vxtest::makeTempDir("picture") + "/" + name);
    }

    PictureBox pb;
};

TEST(PictureBoxColours, FollowTheProgramsConvention) {
    // Red is the lowest byte, so this is 1 + 512 + 196608 = 197121. Qt's QRgb keeps blue lowest,
    // so the two must be converted and never mixed as plain integers.
    EXPECT_EQ(PictureBox::RGB(1, 2, 3), 1 + 256 * 2 + 65536 * 3);
    // 300 becomes 255 and -5 becomes 0. Without the limits the excess would carry into the
    // neighbouring channel.
    EXPECT_EQ(PictureBox::RGB(300, -5, 255), 255 + 65536 * 255);  // components are limited to 0..255
    const QColor c = PictureBox::toQColor(PictureBox::RGB(10, 20, 30));
    EXPECT_EQ(c, QColor(10, 20, 30));
    EXPECT_EQ(PictureBox::fromQColor(QColor(10, 20, 30)), PictureBox::RGB(10, 20, 30));
}

TEST_F(PictureBoxTest, ImageIsTheControlsSizeInExactColour) {
    EXPECT_EQ(pb.image().size(), QSize(W, H));
    EXPECT_EQ(pb.image().format(), QImage::Format_RGB32);
    EXPECT_EQ(pb.pixel(0, 0), Back);
    EXPECT_EQ(pb.pixel(W - 1, H - 1), Back);
}

TEST_F(PictureBoxTest, ShowsTheImageOneToOne) {
    pb.Line(0, 0, W - 1, H - 1, Red);
    pb.setPixel(W - 1, 0, Ink);
    // grab() renders the widget through its own painting, so this compares what is shown with what
    // is stored. The size check below holds at a device pixel ratio of 1, because the grabbed
    // picture is in device pixels.
    const QImage shown = pb.grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shown.size(), QSize(W, H));
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            ASSERT_EQ(PictureBox::fromQColor(shown.pixelColor(x, y)), pb.pixel(x, y)) << x << "," << y;
}

TEST_F(PictureBoxTest, StartScaleIsPixels) {
    EXPECT_DOUBLE_EQ(pb.ScaleWidth(), W);
    EXPECT_DOUBLE_EQ(pb.ScaleHeight(), H);
    pb.PSet(3, 4, Red);
    EXPECT_EQ(pb.pixel(3, 4), Red);
    EXPECT_EQ(pb.Point(3, 4), Red);
}

TEST_F(PictureBoxTest, NegativeScaleHeightPutsYUp) {
    // The arguments are left, top, width and height. A pixel row is (y - top) / height * H, so y =
    // -7 gives -7 / -30 * 30 = row 7.
    pb.setScale(0, 0, W, -H);
    EXPECT_EQ(pb.pixelAt(0, 0), QPoint(0, 0));
    EXPECT_EQ(pb.pixelAt(W - 1, -(H - 1)), QPoint(W - 1, H - 1));
    EXPECT_EQ(pb.pixelAt(5, -7), QPoint(5, 7));
    const QPointF u = pb.fromPixel(5, 7);
    EXPECT_DOUBLE_EQ(u.x(), 5);
    EXPECT_DOUBLE_EQ(u.y(), -7);

    pb.PSet(0, 0, Red);
    pb.PSet(W - 1, -(H - 1), Ink);
    EXPECT_EQ(pb.pixel(0, 0), Red);
    EXPECT_EQ(pb.pixel(W - 1, H - 1), Ink);
    EXPECT_EQ(pb.Point(0, 0), Red);
    // y = 1 maps to row -1 and, on the next line, y = -30 to row 30; both lie one row outside the
    // picture, and reading there gives -1.
    EXPECT_EQ(pb.Point(0, 1), -1);  // above the top edge when y grows upwards
    EXPECT_EQ(pb.Point(0, -H), -1);
}

TEST_F(PictureBoxTest, ScaleWithAnOffsetOriginAndHalfUnits) {
    // 20 units across 40 pixels, y up from 15 at the top.
    pb.setScale(-10, 15, 20, -15);
    // Here the column is (x + 10) * 2 and the row (15 - y) * 2, so (-5, 10) gives (10, 10).
    EXPECT_EQ(pb.pixelAt(-10, 15), QPoint(0, 0));
    // Row 30 is one past the last row: pixelAt converts without limiting the result to the
    // picture.
    EXPECT_EQ(pb.pixelAt(0, 0), QPoint(20, 30));
    EXPECT_EQ(pb.pixelAt(-5, 10), QPoint(10, 10));
    const QPointF p = pb.toPixel(9.5, 0.5);
    EXPECT_DOUBLE_EQ(p.x(), 39);
    EXPECT_DOUBLE_EQ(p.y(), 29);
}

// Each setter changes one extent and leaves the origin alone. After the factor 0.75 the visible
// range is 30 by -22.5 units, so its middle (15, -11.25) falls on pixel (20, 15).
TEST_F(PictureBoxTest, ScaleHeightAloneKeepsTheTopAndZoomsAboutIt) {
    pb.setScaleHeight(-H);
    pb.setScaleWidth(W);
    EXPECT_DOUBLE_EQ(pb.ScaleTop(), 0);
    pb.setScaleHeight(pb.ScaleHeight() * 0.75);
    pb.setScaleWidth(pb.ScaleWidth() * 0.75);
    EXPECT_DOUBLE_EQ(pb.ScaleHeight(), -22.5);
    EXPECT_DOUBLE_EQ(pb.ScaleWidth(), 30);
    EXPECT_EQ(pb.pixelAt(0, 0), QPoint(0, 0));
    EXPECT_EQ(pb.pixelAt(15, -11.25), QPoint(20, 15));
}

TEST_F(PictureBoxTest, ResizeKeepsContentAndUnitSize) {
    pb.setScale(0, 0, W / 2.0, -H / 2.0);  // two pixels per unit
    pb.PSet(1, -1, Red);
    pb.resize(2 * W, H / 2);
    EXPECT_EQ(pb.image().size(), QSize(2 * W, H / 2));
    // The dot was set at (1, -1), which is pixel (2, 2) at two pixels per unit, and the resize
    // does not move it.
    EXPECT_EQ(pb.pixel(2, 2), Red);
    EXPECT_EQ(pb.pixel(2 * W - 1, 0), Back);  // new area has the background colour
    // The number of pixels per unit stays at two, so the extents follow the new size: 80 / 2 = 40
    // units across and -15 / 2 = -7.5 down.
    EXPECT_DOUBLE_EQ(pb.ScaleWidth(), W);
    EXPECT_DOUBLE_EQ(pb.ScaleHeight(), -H / 4.0);
}

TEST_F(PictureBoxTest, ZeroOrNonFiniteScaleIsRefused) {
    pb.setScale(0, 0, W, -H);
    EXPECT_FALSE(vx::runCommand([&] { pb.setScaleHeight(0); }));
    EXPECT_EQ(vx::lastCommandFailure().number, vx::ErrInvalidProperty);
    EXPECT_FALSE(vx::runCommand([&] { pb.setScaleWidth(NAN); }));
    // One bad extent refuses the whole call: the valid height 1 is not taken over either, as the
    // ScaleHeight check below shows.
    EXPECT_FALSE(vx::runCommand([&] { pb.setScale(0, 0, 0, 1); }));
    EXPECT_DOUBLE_EQ(pb.ScaleHeight(), -H);
    EXPECT_DOUBLE_EQ(pb.ScaleWidth(), W);
}

// ---- Lines

struct LineCase {
    int x0, y0, x1, y1;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// LineCase. Without it a failure would print the raw bytes of the case.
void PrintTo(const LineCase& c, std::ostream* os) {
    *os << "from " << c.x0 << " " << c.y0 << " to " << c.x1 << " " << c.y1;
}

// PictureBoxTest already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class PictureBoxLineTest : public PictureBoxTest, public ::testing::WithParamInterface<LineCase> {};

// With an odd number of steps along the major axis no point of the ideal line lies halfway between
// two pixels, so the Bresenham pixels are exactly the rounded points of the ideal line.
std::set<std::pair<int, int>> idealPixels(const LineCase& c) {
    std::set<std::pair<int, int>> s;
    // The number of steps along the longer side; the loop visits n + 1 points, both ends included.
    // From (1, 1) to (38, 12) n is 37, and step 2 lies at y = 1 + 22 / 37 = 1.59, which rounds to
    // row 2.
    const int n = std::max(std::abs(c.x1 - c.x0), std::abs(c.y1 - c.y0));
    for (int t = 0; t <= n; ++t) {
        // A line whose ends coincide has n = 0; the guard avoids 0 / 0 and leaves its single
        // pixel.
        const double f = n ? double(t) / n : 0;
        s.insert({int(std::lround(c.x0 + (c.x1 - c.x0) * f)), int(std::lround(c.y0 + (c.y1 - c.y0) * f))});
    }
    return s;
}

TEST_P(PictureBoxLineTest, LightsExactlyTheLinePixelsInOneColour) {
    const LineCase c = GetParam();
    pb.setForeColor(Red);
    // Without a colour argument the line takes ForeColor; the reversed line further down passes
    // Ink and must ignore it.
    pb.Line(c.x0, c.y0, c.x1, c.y1);
    for (const auto& [p, colour] : lit()) EXPECT_EQ(colour, Red) << p.x() << "," << p.y();
    EXPECT_EQ(pb.pixel(c.x0, c.y0), Red);
    EXPECT_EQ(pb.pixel(c.x1, c.y1), Red);
    EXPECT_EQ(litSet(), idealPixels(c));
    // A line leaves the current position at its end point, in user units.
    EXPECT_DOUBLE_EQ(pb.CurrentX(), c.x1);
    EXPECT_DOUBLE_EQ(pb.CurrentY(), c.y1);

    // Drawn the other way round, the same pixels.
    pb.Cls();
    pb.Line(c.x1, c.y1, c.x0, c.y0, Ink);
    EXPECT_EQ(litSet(), idealPixels(c));
}

// The directions cover shallow and steep lines, both ways along each axis, level, upright and
// diagonal ones, and a single point. A new case needs an odd number of steps on its longer side:
// (0, 0) to (2, 1) would pass through (1, 0.5), where two pixels are equally near and idealPixels
// may pick the other one.
INSTANTIATE_TEST_SUITE_P(Octants, PictureBoxLineTest,
                         ::testing::Values(LineCase{1, 1, 38, 12}, LineCase{38, 2, 3, 9},
                                           LineCase{2, 28, 9, 1}, LineCase{30, 1, 25, 28},
                                           LineCase{0, 29, 39, 0}, LineCase{5, 5, 5, 20},
                                           LineCase{0, 7, 39, 7}, LineCase{12, 12, 12, 12},
                                           LineCase{3, 3, 24, 24}),
                         vxtest::PrintedName());

TEST_F(PictureBoxTest, LineInUserScaleWithYUp) {
    pb.setScale(0, 0, W, -H);
    pb.Line(0, 0, 9, -9, Red);
    std::set<std::pair<int, int>> want;
    for (int i = 0; i <= 9; ++i) want.insert({i, i});
    EXPECT_EQ(litSet(), want);
}

TEST_F(PictureBoxTest, LinesFarOutsideAreClippedNotWalked) {
    // Walking this line pixel by pixel would take 2 * 10^12 steps, so it has to be cut to the
    // picture first; what remains is row 5 at its full width of 40.
    pb.Line(-1e12, 5, 1e12, 5, Red);
    for (int x = 0; x < W; ++x) EXPECT_EQ(pb.pixel(x, 6 - 1), Red) << x;
    EXPECT_EQ(litSet().size(), size_t(W));
    pb.Cls();
    // This call and the next three need only return: the line lies wholly outside, two calls carry
    // values that are not finite, and the circle is far larger than the picture. The box after
    // them covers whatever they left.
    pb.Line(-1e300, -1e300, -1e299, -1e299, Red);
    pb.Line(NAN, 0, 5, 5, Red);
    pb.Circle(10, 10, 1e30, Red);
    pb.PSet(INFINITY, 3, Red);
    pb.Box(-1e200, -1e200, 1e200, 1e200, Red, true);  // covers everything
    EXPECT_EQ(pb.pixel(0, 0), Red);
    EXPECT_EQ(pb.pixel(W - 1, H - 1), Red);
}

TEST_F(PictureBoxTest, WideLineIsOneExactColour) {
    pb.setDrawWidth(5);
    pb.Line(5, 5, 34, 20, Red);
    const auto all = lit();
    // The line spans 30 columns, and the bound asks for more than four pixels per column on
    // average, which a thin line cannot reach. Every one of them must be exactly Red, so smoothed
    // edges are ruled out.
    EXPECT_GT(all.size(), 30u * 4);
    for (const auto& [p, colour] : all) EXPECT_EQ(colour, Red);
    EXPECT_EQ(pb.pixel(5, 5), Red);
    EXPECT_EQ(pb.pixel(34, 20), Red);
}

// ---- Dots

struct DotCase {
    // Offsets count from the pixel given to PSet. Only telling positions are listed; the overall
    // extent is measured separately from the width.
    int width;
    std::vector<std::pair<int, int>> lit;    // offsets that must be lit
    std::vector<std::pair<int, int>> unlit;  // offsets that must stay clear
};

void PrintTo(const DotCase& c, std::ostream* os) { *os << "width " << c.width; }

class PictureBoxDotTest : public PictureBoxTest, public ::testing::WithParamInterface<DotCase> {};

TEST_P(PictureBoxDotTest, DotIsRoundAndDrawWidthAcross) {
    const DotCase& c = GetParam();
    pb.setDrawWidth(c.width);
    pb.setForeColor(Red);
    pb.PSet(20, 15);
    for (const auto& [dx, dy] : c.lit) EXPECT_EQ(pb.pixel(20 + dx, 15 + dy), Red) << dx << "," << dy;
    for (const auto& [dx, dy] : c.unlit) EXPECT_EQ(pb.pixel(20 + dx, 15 + dy), Back) << dx << "," << dy;
    for (const auto& [p, colour] : lit()) EXPECT_EQ(colour, Red);
    // The dot spans exactly `width` pixels in both directions.
    int minX = W, maxX = -1, minY = H, maxY = -1;
    // The limits start inverted, so a dot that drew nothing gives -1 - 40 + 1 = -40 and fails. A
    // dot of width 5 at column 20 covers columns 18 to 22, which is 22 - 18 + 1 = 5.
    for (const auto& [x, y] : litSet()) {
        minX = std::min(minX, x), maxX = std::max(maxX, x);
        minY = std::min(minY, y), maxY = std::max(maxY, y);
    }
    EXPECT_EQ(maxX - minX + 1, c.width);
    EXPECT_EQ(maxY - minY + 1, c.width);
}

// At width 3 the dot is a full square, and at width 5 it loses its four corners. The widths are
// odd so that the dot has a middle pixel to lie on the given point.
INSTANTIATE_TEST_SUITE_P(
    Widths, PictureBoxDotTest,
    ::testing::Values(DotCase{1, {{0, 0}}, {{1, 0}, {0, 1}, {-1, -1}}},
                      DotCase{3,
                              {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {0, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}},
                              {{2, 0}, {0, 2}, {-2, 0}, {0, -2}}},
                      DotCase{5,
                              {{0, 0}, {2, 0}, {-2, 0}, {0, 2}, {0, -2}, {1, 1}, {-1, -1}},
                              {{2, 2}, {-2, -2}, {2, -2}, {-2, 2}, {3, 0}}}),
    vxtest::PrintedName());

TEST_F(PictureBoxTest, DotAtTheEdgeIsCutNotRefused) {
    pb.setDrawWidth(3);
    pb.PSet(0, 0, Red);
    EXPECT_EQ(pb.pixel(0, 0), Red);
    EXPECT_EQ(pb.pixel(1, 1), Red);
    // Of the 3 by 3 dot around (0, 0), only columns and rows 0 and 1 are inside, hence four
    // pixels.
    EXPECT_EQ(litSet().size(), 4u);
}

TEST_F(PictureBoxTest, DrawWidthOutsideItsRangeIsRefused) {
    pb.setDrawWidth(4);
    EXPECT_FALSE(vx::runCommand([&] { pb.setDrawWidth(0); }));
    EXPECT_FALSE(vx::runCommand([&] { pb.setDrawWidth(40000); }));
    // Neither refused call disturbs the width set before.
    EXPECT_EQ(pb.DrawWidth(), 4);
}

// ---- Pixels, boxes, circles, text

TEST_F(PictureBoxTest, PointAndPixelOutsideAreMinusOneAndWritesAreIgnored) {
    for (const QPoint p : {QPoint(-1, 0), QPoint(0, -1), QPoint(W, 0), QPoint(0, H), QPoint(W, H)}) {
        // -1 cannot be mistaken for a colour, since packed colours run from 0 to 16777215.
        EXPECT_EQ(pb.pixel(p.x(), p.y()), -1);
        EXPECT_EQ(pb.Point(p.x(), p.y()), -1);
        pb.setPixel(p.x(), p.y(), Red);
    }
    EXPECT_TRUE(lit().empty());
    // Neither NaN nor 1e300 has an int value, and converting them in C++ is undefined, so such
    // coordinates must be recognised before they become pixel numbers.
    EXPECT_EQ(pb.Point(NAN, 0), -1);
    EXPECT_EQ(pb.Point(1e300, 0), -1);
}

TEST_F(PictureBoxTest, ClsFillsBackColorAndHomesTheCurrentPosition) {
    pb.setScale(-5, 7, W, -H);
    pb.Line(-5, 7, 20, -10, Red);
    pb.setCurrentX(3);
    pb.Cls();
    EXPECT_TRUE(lit().empty());
    // Home is the scale's own top left corner, here (-5, 7), and not the point (0, 0).
    EXPECT_DOUBLE_EQ(pb.CurrentX(), -5);
    EXPECT_DOUBLE_EQ(pb.CurrentY(), 7);

    pb.setBackColor(Ink);  // a new background clears at once
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) ASSERT_EQ(pb.pixel(x, y), Ink);
}

TEST_F(PictureBoxTest, BoxOutlineFillAndSolidFillStyle) {
    pb.Box(2, 3, 10, 8, Red, false);
    EXPECT_EQ(pb.pixel(2, 3), Red);
    EXPECT_EQ(pb.pixel(10, 8), Red);
    EXPECT_EQ(pb.pixel(6, 3), Red);
    EXPECT_EQ(pb.pixel(6, 5), Back);  // transparent inside by default
    // The ends are inclusive: the top and bottom rows have 9 pixels each and the two sides 4 more
    // each without the corners, 26 in all.
    EXPECT_EQ(litSet().size(), size_t(2 * 9 + 2 * 4));

    pb.Cls();
    // With the last argument true the inside takes the line's colour, whatever the fill style: 9
    // columns by 6 rows give 54 pixels.
    pb.Box(10, 8, 2, 3, Red, true);  // corners in any order
    EXPECT_EQ(litSet().size(), size_t(9 * 6));

    pb.Cls();
    pb.setFillStyle(PictureBox::FillSolid);
    pb.setFillColor(Ink);
    // Here the last argument is false, so the inside follows FillStyle and FillColor while the
    // outline keeps the line's colour.
    pb.Box(2, 3, 10, 8, Red, false);
    EXPECT_EQ(pb.pixel(6, 5), Ink);
    EXPECT_EQ(pb.pixel(2, 5), Red);
}

TEST_F(PictureBoxTest, CircleRadiusIsInUserXUnits) {
    pb.setScale(0, 0, W / 2.0, -H / 2.0);  // two pixels per unit
    pb.Circle(10, -7.5, 5, Red);           // pixel centre (20, 15), radius 10 pixels
    EXPECT_EQ(pb.pixel(30, 15), Red);
    EXPECT_EQ(pb.pixel(10, 15), Red);
    EXPECT_EQ(pb.pixel(20, 5), Red);
    EXPECT_EQ(pb.pixel(20, 25), Red);
    EXPECT_EQ(pb.pixel(20, 15), Back);
    for (const auto& [p, colour] : lit()) {
        EXPECT_EQ(colour, Red);
        const double d = std::hypot(p.x() - 20, p.y() - 15);
        // Outline pixels lie on whole positions, so their distance from the centre can only come
        // near 10; the tolerance allows for that rounding.
        EXPECT_NEAR(d, 10, 0.75);
    }
    // A circle leaves the current position at its centre, whereas a line leaves it at its end.
    EXPECT_DOUBLE_EQ(pb.CurrentX(), 10);
    EXPECT_DOUBLE_EQ(pb.CurrentY(), -7.5);
}

TEST_F(PictureBoxTest, SolidFilledCircleMeetsItsOutline) {
    pb.setFillStyle(PictureBox::FillSolid);
    pb.setFillColor(Ink);
    pb.Circle(20, 15, 8, Red);
    EXPECT_EQ(pb.pixel(20, 15), Ink);
    EXPECT_EQ(pb.pixel(28, 15), Red);
    // Along every row, from the centre outwards: fill, then outline, then background; no gap.
    for (int y = 8; y <= 22; ++y) {
        // Walks right from the centre column to the first pixel that is not fill. A gap between
        // fill and outline would show Back there and fail. The walk cannot run on beyond the
        // picture, because pixel() gives -1 outside it.
        int x = 20;
        while (pb.pixel(x, y) == Ink) ++x;
        EXPECT_EQ(pb.pixel(x, y), Red) << y;
    }
}

TEST_F(PictureBoxTest, WideCircleOutlineIsOneColour) {
    pb.setDrawWidth(3);
    pb.Circle(20, 15, 10, Red);
    EXPECT_FALSE(lit().empty());
    for (const auto& [p, colour] : lit()) EXPECT_EQ(colour, Red);
    EXPECT_EQ(pb.pixel(20, 15), Back);
}

TEST_F(PictureBoxTest, PrintUsesForeColorOnlyAndMovesToTheNextLine) {
    // Makes room for the text; the scale stays one unit per pixel because a resize keeps the unit
    // size.
    pb.resize(200, 60);
    pb.setForeColor(Red);
    pb.setCurrentX(4);
    pb.Print("Mg");
    const auto marks = lit();
    EXPECT_FALSE(marks.empty());
    for (const auto& [p, colour] : marks) EXPECT_EQ(colour, Red);
    // Printing returns to the left edge of the scale rather than to the 4 it started from, and
    // moves down to the next line.
    EXPECT_DOUBLE_EQ(pb.CurrentX(), 0);
    EXPECT_GT(pb.CurrentY(), 5);
}

TEST_F(PictureBoxTest, PaintPictureCopiesExactlyAtTheUserPoint) {
    pb.setScale(0, 0, W, -H);
    QImage src(3, 2, QImage::Format_RGB32);
    src.fill(qRgb(1, 2, 3));
    src.setPixel(2, 1, qRgb(200, 100, 50));
    // The point is where the picture's top left corner goes, and its rows run downwards even
    // though y grows upwards: source pixel (2, 1) lands on (5 + 2, 6 + 1) = (7, 7).
    pb.PaintPicture(src, 5, -6);
    EXPECT_EQ(pb.pixel(5, 6), PictureBox::RGB(1, 2, 3));
    EXPECT_EQ(pb.pixel(7, 7), PictureBox::RGB(200, 100, 50));
    EXPECT_EQ(litSet().size(), 6u);
}

// ---- Drawing many calls at once

// A mixed drawing: lines inside and reaching out of the picture, dots, filled and hatched boxes and
// circles, a picture copied in, text, and a clear with a picture of the control's size in between.
void MixedDrawing(PictureBox& p, const QImage& sameSize) {
    // Gives one unit per pixel with y up on a 40 by 30 box, the size both callers' boxes have.
    // Each drawing depends on the widths, colours and fill styles set before it, so the order of
    // the calls is part of what is compared.
    p.setScale(0, 0, 40, -30);
    p.setForeColor(Red);
    p.Line(1, -1, 38, -27);
    p.Line(-50, -10, 90, -12);
    p.setDrawWidth(6);
    p.PSet(20, -15);
    p.setDrawWidth(3);
    p.Line(5, -25, 30, -5, Ink);
    p.setDrawWidth(1);
    p.Box(2, -2, 10, -8, PictureBox::RGB(0, 90, 0), true);
    // Replacing the picture in the middle checks that drawing after it goes into the new picture,
    // also while a batch is open.
    p.setImage(sameSize);
    p.setFillStyle(PictureBox::FillSolid);
    p.setFillColor(PictureBox::RGB(0, 0, 200));
    p.Circle(25, -20, 6, Ink);
    p.setFillStyle(6);
    p.Circle(10, -20, 5, Red);
    p.Box(28, -2, 36, -9, Ink, false);
    p.setFillStyle(PictureBox::FillTransparent);
    QImage tile(3, 2, QImage::Format_RGB32);
    tile.fill(qRgb(1, 2, 3));
    p.PaintPicture(tile, 33, -25);
    p.setCurrentX(2);
    p.setCurrentY(-20);
    p.Print("ab");
    p.Line(0, 0, 39, -29, PictureBox::RGB(7, 8, 9));
}

TEST_F(PictureBoxTest, ABatchDrawsExactlyWhatTheSameCallsDrawOneByOne) {
    QImage sameSize(W, H, QImage::Format_RGB32);
    sameSize.fill(qRgb(30, 60, 90));
    sameSize.setPixel(3, 4, qRgb(255, 255, 0));
    // copy() duplicates the pixels. A plain QImage copy would share them with sameSize, and a
    // write into the shared data would then alter both and go unnoticed.
    const QImage sameSizeBefore = sameSize.copy();

    // The reference box gets the same size and background as the fixture's, so only the batch can
    // make a difference.
    PictureBox single;
    single.resize(W, H);
    single.setBackColor(Back);
    MixedDrawing(single, sameSize);

    // This copy shares its pixels with the box on purpose: QImage copies on write, and the batch
    // must not write into data that somebody else still holds.
    const QImage before = pb.image();  // a copy held elsewhere while the batch draws
    {
        // The inner block ends the batch before the pictures are compared.
        const PictureBox::Batch batch(pb);
        MixedDrawing(pb, sameSize);
    }
    EXPECT_EQ(pb.image(), single.image());
    EXPECT_NE(pb.image(), before);
    EXPECT_EQ(before.pixel(5, 5), qRgb(64, 64, 64)) << "the copy taken before the batch is untouched";
    EXPECT_EQ(sameSize, sameSizeBefore) << "the picture handed to setImage is untouched";
}

// ---- Files

QByteArray bmpHeader(qint32 width, qint32 height, quint16 bits) {
    // Builds the 14-byte file header and the 40-byte info header of an uncompressed bitmap without
    // a palette. Fields not set here, such as the file size, stay zero. The height is signed: a
    // negative one means that the rows are stored from the top down.
    QByteArray h(54, '\0');
    uchar* d = reinterpret_cast<uchar*>(h.data());
    d[0] = 'B';
    d[1] = 'M';
    qToLittleEndian<quint32>(54, d + 10);
    qToLittleEndian<quint32>(40, d + 14);
    qToLittleEndian<qint32>(width, d + 18);
    qToLittleEndian<qint32>(height, d + 22);
    qToLittleEndian<quint16>(1, d + 26);
    qToLittleEndian<quint16>(bits, d + 28);
    return h;
}

// An ASSERT failure here leaves only this function, and the calling test goes on. The file is
// closed when f goes out of scope, so a caller can read it back straight away.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

class PictureBoxFileTest : public PictureBoxTest {
protected:
    void SetUp() override {
        // Must come first, since it sizes the box that the loop then fills.
        PictureBoxTest::SetUp();
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) pb.setPixel(x, y, PictureBox::RGB(x * 6, y * 8, (x + y) % 256));
        // A deep copy, so later changes to the box cannot reach it.
        before = pb.image().copy();
    }

    void expectUnchanged() const {
        EXPECT_EQ(pb.image().size(), before.size());
        EXPECT_EQ(pb.image(), before);
    }

    QImage before;
};

TEST_F(PictureBoxFileTest, SaveThenLoadRoundTripsExactPixels) {
    const QString path = tempPath("round.bmp");
    QString why;
    ASSERT_TRUE(pb.SavePicture(path, &why)) << why.toStdString();

    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray head = f.read(54);
    ASSERT_EQ(head.left(2), QByteArray("BM"));
    EXPECT_EQ(qFromLittleEndian<quint16>(head.constData() + 28), 24);  // a 24-bit bitmap

    PictureBox other;
    // Lets the box take the size of the loaded picture; without it the box would keep its own
    // size.
    other.setAutoSize(true);
    ASSERT_TRUE(other.LoadPicture(path, &why)) << why.toStdString();
    EXPECT_EQ(other.image().size(), QSize(W, H));
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) ASSERT_EQ(other.pixel(x, y), pb.pixel(x, y)) << x << "," << y;
}

TEST_F(PictureBoxFileTest, LoadWithoutAutoSizePlacesThePictureTopLeft) {
    QImage small(4, 3, QImage::Format_RGB32);
    small.fill(qRgb(9, 8, 7));
    const QString path = tempPath("small.bmp");
    ASSERT_TRUE(small.save(path, "BMP"));
    ASSERT_TRUE(pb.LoadPicture(path));
    EXPECT_EQ(pb.image().size(), QSize(W, H));
    EXPECT_EQ(pb.pixel(3, 2), PictureBox::RGB(9, 8, 7));
    // The fixture's pattern had another colour here, so Back shows that loading clears the old
    // picture around the smaller new one.
    EXPECT_EQ(pb.pixel(4, 2), Back);
    EXPECT_EQ(pb.pixel(W - 1, H - 1), Back);
}

struct BadFile {
    const char* name;
    // A plain function pointer, which lambdas without captures convert to. It receives a valid
    // bitmap, so a case can damage real data instead of inventing its own.
    QByteArray (*bytes)(const QByteArray& goodBmp);
};

void PrintTo(const BadFile& f, std::ostream* os) { *os << f.name; }

class PictureBoxBadFileTest : public PictureBoxFileTest, public ::testing::WithParamInterface<BadFile> {};

TEST_P(PictureBoxBadFileTest, IsRefusedWithAReasonAndKeepsThePicture) {
    const QString good = tempPath("good.bmp");
    ASSERT_TRUE(pb.SavePicture(good));
    QFile f(good);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray goodBytes = f.readAll();

    const QString path = tempPath(GetParam().name);
    writeFile(path, GetParam().bytes(goodBytes));
    QString why;
    EXPECT_FALSE(pb.LoadPicture(path, &why));
    // A refusal must also tell why, since the caller has nothing else to show.
    EXPECT_FALSE(why.isEmpty());
    expectUnchanged();
}

INSTANTIATE_TEST_SUITE_P(
    Files, PictureBoxBadFileTest,
    ::testing::Values(BadFile{"truncated.bmp", [](const QByteArray& b) { return b.left(b.size() / 2); }},
                      BadFile{"headonly.bmp", [](const QByteArray& b) { return b.left(20); }},
                      BadFile{"garbage.bmp",
                              [](const QByteArray&) {
                                  QByteArray g;
                                  // A fixed formula gives the same bytes on every run; the first
                                  // is 11, so the bitmap signature is absent.
                                  for (int i = 0; i < 500; ++i) g.append(char((i * 37 + 11) & 0xFF));
                                  return g;
                              }},
                      BadFile{"empty.bmp", [](const QByteArray&) { return QByteArray(); }},
                      BadFile{"zerosize.bmp",
                              [](const QByteArray&) { return bmpHeader(0, 10, 24) + QByteArray(64, 0); }},
                      BadFile{"png.bmp",
                              [](const QByteArray&) {
                                  // A well-formed PNG, which Qt itself can write and read, is
                                  // refused as well, despite the bitmap name it carries.
                                  QImage img(2, 2, QImage::Format_RGB32);
                                  img.fill(Qt::green);
                                  QByteArray out;
                                  QBuffer buf(&out);
                                  buf.open(QIODevice::WriteOnly);
                                  img.save(&buf, "PNG");
                                  return out;
                              }}),
    [](const ::testing::TestParamInfo<BadFile>& info) {
        // GoogleTest allows only letters, digits and underscores in test names, so the ending is
        // cut off: "truncated.bmp" becomes "truncated".
        std::string n = info.param.name;
        return n.substr(0, n.find('.'));
    });

TEST_F(PictureBoxFileTest, HugeDeclaredSizeIsRefusedBeforeDecoding) {
    // Only a header: a decoder would have to allocate 10^10 pixels before finding the data missing.
    const QString path = tempPath("huge.bmp");
    writeFile(path, bmpHeader(100000, 100000, 24) + QByteArray(256, '\x7f'));
    QString why;
    EXPECT_FALSE(pb.LoadPicture(path, &why));
    // The wording matters: the data is missing too, and only this reason shows that the size was
    // judged first.
    EXPECT_TRUE(why.contains("too large")) << why.toStdString();
    expectUnchanged();

    // Within each side's limit but over the pixel count (top-down rows, negative height).
    writeFile(path, bmpHeader(16000, -16000, 24));
    // 16000 * 16000 is 256000000 pixels. The sign has to be dropped before multiplying, because
    // -256000000 would pass under an upper limit.
    EXPECT_FALSE(pb.LoadPicture(path, &why));
    EXPECT_TRUE(why.contains("too large")) << why.toStdString();
    expectUnchanged();
}

TEST_F(PictureBoxFileTest, HugeDeclaredJpegIsRefusedBeforeDecoding) {
    QImage small(8, 8, QImage::Format_RGB32);
    small.fill(Qt::white);
    QByteArray jpeg;
    QBuffer buf(&jpeg);
    buf.open(QIODevice::WriteOnly);
    ASSERT_TRUE(small.save(&buf, "JPEG"));
    // The frame header (SOF0, FF C0) holds the height and width after its length and precision.
    const int sof = jpeg.indexOf(QByteArray::fromHex("ffc0"));
    ASSERT_GT(sof, 0);
    // Skips the two marker bytes, the two length bytes and the precision byte. Height and width
    // follow, each 16 bits with the high byte first.
    uchar* d = reinterpret_cast<uchar*>(jpeg.data()) + sof + 5;
    qToBigEndian<quint16>(60000, d);
    qToBigEndian<quint16>(60000, d + 2);
    const QString path = tempPath("huge.jpg");
    writeFile(path, jpeg);
    QString why;
    EXPECT_FALSE(pb.LoadPicture(path, &why));
    EXPECT_TRUE(why.contains("too large")) << why.toStdString();
    expectUnchanged();
}

TEST_F(PictureBoxFileTest, MissingFileAndUnwritablePathFailWithAReason) {
    QString why;
    EXPECT_FALSE(pb.LoadPicture(tempPath("nothing-here.bmp"), &why));
    EXPECT_FALSE(why.isEmpty());
    expectUnchanged();
    // Emptied so that the reason left by the failed load cannot satisfy the check on the save.
    why.clear();
    EXPECT_FALSE(pb.SavePicture(tempPath("no-such-folder/x.bmp"), &why));
    EXPECT_FALSE(why.isEmpty());
}

TEST_F(PictureBoxFileTest, SaveReplacesAnOldFileWhole) {
    const QString path = tempPath("replace.bmp");
    // The old content is no picture and is longer than the new bitmap with its 40 * 30 * 3 = 3600
    // bytes of pixels, so the load below can succeed only on newly written data.
    writeFile(path, QByteArray(100000, 'x'));
    ASSERT_TRUE(pb.SavePicture(path));
    PictureBox other;
    other.setAutoSize(true);
    ASSERT_TRUE(other.LoadPicture(path));
    EXPECT_EQ(other.image(), before);
}

TEST_F(PictureBoxTest, ReadsIcoJpegAndGif) {
    QImage src(8, 8, QImage::Format_RGB32);
    src.fill(qRgb(0, 0, 255));
    const QString ico = tempPath("a.ico");
    const QString jpg = tempPath("a.jpg");
    ASSERT_TRUE(src.save(ico, "ICO"));
    ASSERT_TRUE(src.save(jpg, "JPEG", 100));
    // 1 x 1 GIFs whose one pixel is red, first opaque, then marked transparent.
    const QString gif = tempPath("a.gif");
    const QString clear = tempPath("clear.gif");
    writeFile(gif, QByteArray::fromHex("47494638396101000100800000ff000000000021f90400000000002c"
                                       "00000000010001000002024401003b"));
    writeFile(clear, QByteArray::fromHex("47494638396101000100800000ff000000000021f90401000000002c"
                                         "00000000010001000002024401003b"));
    pb.setAutoSize(true);
    QString why;
    ASSERT_TRUE(pb.LoadPicture(ico, &why)) << why.toStdString();
    EXPECT_EQ(pb.pixel(4, 4), PictureBox::RGB(0, 0, 255));
    ASSERT_TRUE(pb.LoadPicture(jpg, &why)) << why.toStdString();
    EXPECT_EQ(pb.image().size(), QSize(8, 8));
    const QColor c = PictureBox::toQColor(pb.pixel(4, 4));
    // JPEG loses a little even at quality 100, so blue is checked within a margin; the other
    // formats are compared exactly.
    EXPECT_LT(c.red(), 8);
    EXPECT_GT(c.blue(), 247);
    ASSERT_TRUE(pb.LoadPicture(gif, &why)) << why.toStdString();
    EXPECT_EQ(pb.image().size(), QSize(1, 1));
    EXPECT_EQ(pb.pixel(0, 0), Red);
    ASSERT_TRUE(pb.LoadPicture(clear, &why)) << why.toStdString();
    // The opaque red pixel was loaded just before at the same size, so Back also shows that the
    // old picture does not shine through.
    EXPECT_EQ(pb.pixel(0, 0), Back);  // transparent parts show the background
}

// ---- Events

TEST_F(PictureBoxTest, HandlersRunInsideTheCommandBoundary) {
    std::vector<std::string> log;
    pb.onMouseDown = [&](int b, int s, double x, double y) {
        log.push_back("down " + std::to_string(b) + " " + std::to_string(s) + " " + std::to_string(int(x)) +
                      " " + std::to_string(int(y)));
        vx::failRange();
    };
    pb.onClick = [&] { log.push_back("click"); };
    // Clears any failure left by earlier work, so the number checked below can only come from this
    // handler.
    vx::clearLastCommandFailure();
    pb.mouseDownAt(2, 3, 4.0, -5.0);  // the failure ends the handler, nothing escapes
    pb.clickAt();
    EXPECT_EQ(log, (std::vector<std::string>{"down 2 3 4 -5", "click"}));
    EXPECT_EQ(vx::lastCommandFailure().number, vx::ErrSubscriptOutOfRange);
    pb.onMouseUp = nullptr;
    // Handlers are optional, and an empty one must be skipped, because calling an empty
    // std::function throws.
    pb.mouseUpAt(1, 0, 0, 0);  // no handler: nothing happens
}

TEST_F(PictureBoxTest, RealMouseEventsArriveInUserCoordinates) {
    pb.setScale(0, 0, W / 2.0, -H / 2.0);
    pb.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&pb));
    std::vector<std::string> log;
    auto rec = [&](const char* what) {
        // The text pointer is captured by value because the returned handler outlives the call of
        // rec; log belongs to the test and lives long enough to be held by reference.
        return [&log, what](int b, int s, double x, double y) {
            // QString::number writes 5 as "5", where std::to_string would give "5.000000" for a
            // double.
            log.push_back(std::string(what) + " " + std::to_string(b) + " " + std::to_string(s) + " " +
                          QString::number(x).toStdString() + " " + QString::number(y).toStdString());
        };
    };
    pb.onMouseDown = rec("down");
    pb.onMouseUp = rec("up");
    pb.onClick = [&] { log.push_back("click"); };
    pb.onDblClick = [&] { log.push_back("dbl"); };

    QTest::mouseClick(&pb, Qt::RightButton, Qt::ShiftModifier | Qt::ControlModifier, QPoint(10, 6));
    // Pixel (10, 6) at two pixels per unit is (5, -3). Button 2 is the right one, and 3 stands for
    // Shift and Control held together. The click comes after the release.
    EXPECT_EQ(log, (std::vector<std::string>{"down 2 3 5 -3", "up 2 3 5 -3", "click"}));

    pb.hide();
}

TEST_F(PictureBoxTest, DoubleClickFollowsItsOwnDownAndUpWithoutASecondClick) {
    pb.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&pb));
    std::vector<std::string> log;
    pb.onMouseDown = [&](int, int, double, double) { log.push_back("down"); };
    pb.onMouseUp = [&](int, int, double, double) { log.push_back("up"); };
    pb.onClick = [&] { log.push_back("click"); };
    pb.onDblClick = [&] { log.push_back("dbl"); };
    // Through the window system, which turns the second press into the double click.
    QTest::mouseDClick(pb.windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(W - 2, H - 2));
    // The second press arrives as "dbl" in place of a "down", and its release gives an "up" but no
    // further click, so the box has to tell that release from an ordinary one.
    EXPECT_EQ(log, (std::vector<std::string>{"down", "up", "click", "dbl", "up"}));
    pb.hide();
}

}  // namespace
