// The pen's round dot, and the dots a scan keeps: whatever the order, width and place of the dots, the
// picture ends with the bytes that drawing each dot alone, one after another, leaves.
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "core/PictureCanvas.h"
#include "core/Random.h"

using namespace vx;

namespace {

// A dot drawn alone, as the pen's dot is defined: the pixels of its w x w box, which starts
// (w - 1) / 2 pixels up and left of (px, py), whose centres lie within w / 2 of the box's centre.
void ReferenceDot(QImage& image, int px, int py, int w, QRgb rgb) {
    const int x0 = px - (w - 1) / 2, y0 = py - (w - 1) / 2;
    const double c = w / 2.0;
    for (int j = std::max(0, -y0); j < w && y0 + j < image.height(); ++j) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y0 + j));
        const double dy = j + 0.5 - c;
        for (int i = std::max(0, -x0); i < w && x0 + i < image.width(); ++i) {
            const double dx = i + 0.5 - c;
            if (dx * dx + dy * dy <= c * c) line[x0 + i] = rgb | 0xFF000000u;
        }
    }
}

struct Dot {
    int x, y, width;
    int colour;
};

void Prepare(PictureCanvas& p, QSize size) {
    ASSERT_TRUE(p.setSizes(size, size));
    p.setBackColor(0x102030);
}

// Draws the dots on a picture, inside one scan or not (reading a pixel before the dots at `readsAt`),
// and alone into a reference image; the two must agree byte for byte, and so must the current
// position.
void ExpectSameAsDotsAlone(QSize size, const std::vector<Dot>& dots, const std::vector<size_t>& readsAt = {},
                           bool inScan = true) {
    PictureCanvas scanned;
    Prepare(scanned, size);
    QImage reference(size, QImage::Format_RGB32);
    reference.fill(PictureCanvas::toRgb(0x102030));
    {
        std::optional<PictureCanvas::DotScan> scan;
        if (inScan) scan.emplace(scanned);
        for (size_t n = 0; n < dots.size(); ++n) {
            const Dot& d = dots[n];
            for (size_t at : readsAt)
                if (at == n) {
                    const QRgb seen = reference.pixel(d.x < 0 || d.x >= size.width() ? 0 : d.x,
                                                      d.y < 0 || d.y >= size.height() ? 0 : d.y);
                    EXPECT_EQ(scanned.pixel(d.x < 0 || d.x >= size.width() ? 0 : d.x,
                                            d.y < 0 || d.y >= size.height() ? 0 : d.y),
                              PictureCanvas::fromRgb(seen))
                        << "a read in the scan sees every dot before it";
                }
            scanned.setDrawWidth(d.width);
            scanned.PSet(d.x, d.y, d.colour);
            ReferenceDot(reference, d.x, d.y, d.width, PictureCanvas::toRgb(d.colour));
        }
    }
    const QImage& got = std::as_const(scanned).image();
    ASSERT_EQ(got.size(), reference.size());
    int differing = 0;
    QPoint firstDiffering(-1, -1);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            if ((got.pixel(x, y) | 0xFF000000u) != (reference.pixel(x, y) | 0xFF000000u)) {
                if (differing++ == 0) firstDiffering = QPoint(x, y);
            }
    EXPECT_EQ(differing, 0) << "first at " << firstDiffering.x() << ", " << firstDiffering.y();
    if (!dots.empty()) {
        EXPECT_EQ(scanned.CurrentX(), dots.back().x);
        EXPECT_EQ(scanned.CurrentY(), dots.back().y);
    }
}

// A colour of its own for every dot, so a dot drawn in the wrong order shows.
int ColourOf(size_t n) { return static_cast<int>((n * 2654435761u) & 0xFFFFFF); }

// A scan's dots: columns from `first` to `last` at a step, each column from the top; a dot where
// the pattern lets one fall (every one, or gaps of a value range).
std::vector<Dot> GridDots(QPoint first, QPoint last, QPoint step, int width, bool gaps, uint64_t seed) {
    Random r;
    r.seed(static_cast<double>(seed));
    std::vector<Dot> dots;
    for (int x = first.x(); x <= last.x(); x += step.x())
        for (int y = first.y(); y <= last.y(); y += step.y()) {
            if (gaps && r.next() < 0.7) continue;
            dots.push_back({x, y, width, ColourOf(dots.size())});
        }
    return dots;
}

// Dots at random places of the area from `corner`, `size` across, in no order.
std::vector<Dot> RandomDots(int count, QPoint corner, QSize size, int width, double seed) {
    Random r;
    r.seed(seed);
    std::vector<Dot> dots;
    for (int n = 0; n < count; ++n) {
        const int x = corner.x() + int(r.next() * size.width());
        const int y = corner.y() + int(r.next() * size.height());
        dots.push_back({x, y, width, ColourOf(dots.size())});
    }
    return dots;
}

}  // namespace

// The dot has the reference's pixels, drawn at once and kept by a scan, for every width up to 200
// and some far wider, at a corner and in the middle of a picture.
TEST(PenDot, HasTheRoundDotsPixelsAtEveryWidth) {
    std::vector<int> widths;
    for (int w = 1; w <= 200; ++w) widths.push_back(w);
    for (int w : {255, 256, 799, 800, 801, 1999}) widths.push_back(w);
    for (int w : widths) {
        SCOPED_TRACE("width " + std::to_string(w));
        const std::vector<Dot> dots{{3 + w / 2, 2 + w / 2, w, 0xFF0000}, {0, 0, w, 0x00FF00}};
        for (bool inScan : {false, true}) ExpectSameAsDotsAlone({w + 7, w + 4}, dots, {}, inScan);
    }
}

TEST(DotScan, EndsWithTheBytesOfEachDotDrawnAlone) {
    struct Case {
        std::string name;
        QSize size;
        std::vector<Dot> dots;
        std::vector<size_t> readsAt;
    };
    std::vector<Case> cases;
    for (int w : {2, 3, 8, 9, 19, 20, 21, 64, 65, 100, 800})
        for (int step : {1, 2})
            for (bool gaps : {false, true}) {
                const QSize size = w == 800 ? QSize(120, 90) : w == 100 ? QSize(180, 120) : QSize(140, 90);
                // Samples from one beyond the top left to beyond the bottom right corner.
                cases.push_back({"grid, width " + std::to_string(w) + ", step " + std::to_string(step) +
                                     (gaps ? ", gaps" : ""),
                                 size,
                                 GridDots({-1, -1}, {size.width() + 2, size.height() + 2}, {step, step}, w,
                                          gaps, static_cast<uint64_t>(w * 4 + step + gaps)),
                                 {}});
            }
    // The sample far beyond the picture on every side, reaching in with its edge.
    cases.push_back({"dots beyond the edges",
                     {120, 80},
                     {{-49, 40, 100, 1},
                      {169, 40, 100, 2},
                      {60, -49, 100, 3},
                      {60, 129, 100, 4},
                      {-50, -50, 100, 5},
                      {170, 130, 100, 6},
                      {60, 40, 23, 7}},
                     {}});
    // Wide steps, so dots of 800 meet only in part, on a long picture.
    cases.push_back(
        {"wide dots far apart", {1100, 60}, GridDots({0, 0}, {1100, 60}, {97, 41}, 800, false, 3), {}});
    // One column of samples mapped on one pixel column more than once (a scale below 1).
    {
        std::vector<Dot> dots;
        for (int x = 0; x < 40; ++x)
            for (int y = 0; y < 30; ++y) dots.push_back({x / 4, y / 4, 21, ColourOf(dots.size())});
        cases.push_back({"samples sharing pixels", {30, 20}, dots, {}});
    }
    // Blocks of 9 x 9 dots, block by block: a scan that goes back left at every block.
    {
        std::vector<Dot> dots;
        for (int bx = 0; bx < 150; bx += 9)
            for (int by = 0; by < 100; by += 9)
                for (int dx = 0; dx < 9; ++dx)
                    for (int dy = 0; dy < 9; ++dy)
                        dots.push_back({bx + dx, by + dy, 31, ColourOf(dots.size())});
        cases.push_back({"blocks", {150, 100}, dots, {}});
    }
    // Random places: no order at all.
    cases.push_back({"random places", {200, 120}, RandomDots(600, {-30, -30}, {260, 180}, 40, 77), {}});
    // In order long enough for columns to be drawn, then back to the left over them, then on again.
    {
        std::vector<Dot> dots = GridDots({0, 0}, {300, 60}, {2, 3}, 22, false, 5);
        const std::vector<Dot> back = GridDots({10, 5}, {40, 50}, {3, 2}, 22, true, 6);
        const std::vector<Dot> on = GridDots({250, 0}, {320, 70}, {1, 1}, 22, true, 7);
        size_t n = dots.size();
        for (const std::vector<Dot>* part : {&back, &on})
            for (Dot d : *part) {
                d.colour = ColourOf(n++);
                dots.push_back(d);
            }
        cases.push_back({"back over drawn columns", {300, 70}, dots, {}});
    }
    // The pen's width changes within the scan, and pixels are read in it.
    {
        std::vector<Dot> dots = GridDots({0, 0}, {90, 60}, {2, 2}, 25, false, 8);
        for (size_t n = dots.size() / 2; n < dots.size(); ++n) dots[n].width = n % 50 < 25 ? 14 : n % 50 < 40 ? 33 : 20;
        cases.push_back({"widths and reads within the scan", {90, 60}, dots, {1, 40, 700, dots.size() - 1}});
    }
    // A long scan: the dots of columns drawn long ago are let go as it goes on.
    cases.push_back({"a long scan", {2000, 40}, GridDots({-1, -1}, {2001, 41}, {1, 1}, 20, false, 9), {}});
    cases.push_back(
        {"a long scan of dots 33 wide", {1200, 30}, GridDots({0, 0}, {1200, 30}, {1, 2}, 33, true, 10), {}});
    // Over a million dots, columns from the right: more than the scan keeps at once.
    {
        std::vector<Dot> dots;
        for (int x = 1029; x >= 0; --x)
            for (int y = 0; y < 1030; ++y) dots.push_back({x, y, 20, ColourOf(dots.size())});
        cases.push_back({"more dots than are kept at once", {1030, 1030}, dots, {}});
    }
    // Many dots far apart in no order: drawn one after another.
    cases.push_back(
        {"many dots in no order", {300, 200}, RandomDots(5000, {-20, -20}, {340, 240}, 20, 78), {}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectSameAsDotsAlone(c.size, c.dots, c.readsAt);
    }
}

// Drawing after a scan, or clearing in one, leaves what drawing the dots alone would.
TEST(DotScan, OtherDrawingAndClearingMeetTheKeptDotsInTheirOrder) {
    PictureCanvas p;
    Prepare(p, {80, 60});
    p.setDrawWidth(30);
    {
        PictureCanvas::DotScan scan(p);
        p.PSet(10, 10, 0xFF);
        p.Line(0, 0, 79, 59, 0xFF00);  // over the dot
        p.PSet(70, 50, 0xFF0000);
        p.Cls();  // covers everything before it
        p.PSet(40, 30, 0xABCDEF);
    }
    QImage reference(80, 60, QImage::Format_RGB32);
    reference.fill(PictureCanvas::toRgb(0x102030));
    ReferenceDot(reference, 40, 30, 30, PictureCanvas::toRgb(0xABCDEF));
    EXPECT_EQ(std::as_const(p).image(), reference);

    PictureCanvas q;
    Prepare(q, {80, 60});
    q.setDrawWidth(30);
    QImage expected(80, 60, QImage::Format_RGB32);
    expected.fill(PictureCanvas::toRgb(0x102030));
    {
        PictureCanvas::DotScan scan(q);
        q.PSet(10, 10, 0xFF);
        q.Line(0, 0, 79, 59, 0xFF00);
        q.PSet(12, 12, 0xFF0000);
    }
    PictureCanvas plain;
    Prepare(plain, {80, 60});
    plain.setDrawWidth(30);
    plain.PSet(10, 10, 0xFF);
    plain.Line(0, 0, 79, 59, 0xFF00);
    plain.PSet(12, 12, 0xFF0000);
    EXPECT_EQ(std::as_const(q).image(), std::as_const(plain).image());

    // A picture replaced inside a scan covers the dots before it; keeping the image as the loaded
    // picture keeps them; a dot that reaches no pixel still makes the image, as one drawn at once does.
    PictureCanvas r;
    Prepare(r, {80, 60});
    QImage loaded(80, 60, QImage::Format_RGB32);
    loaded.fill(qRgb(1, 2, 3));
    r.setLoadedPicture(loaded);
    r.setDrawWidth(30);
    {
        PictureCanvas::DotScan scan(r);
        r.PSet(500, 500, 0xFF);
        EXPECT_TRUE(r.imageMade());
        r.PSet(10, 10, 0xFF);
        r.setImage(loaded);
        r.PSet(70, 50, 0xFF00);
        r.keepImageAsLoaded();
        r.PSet(40, 30, 0xFF0000);
        r.Cls();
    }
    QImage kept = loaded;
    ReferenceDot(kept, 70, 50, 30, PictureCanvas::toRgb(0xFF00));
    EXPECT_EQ(std::as_const(r).image(), kept);
}
