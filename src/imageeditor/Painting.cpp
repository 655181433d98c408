/*
 * Turns the brush options and mouse state into an ordered list of steps, and holds the brushes and
 * random pens that such steps name. The planner only decides; it touches no picture. The brushes
 * work through the picture's own pen, so a colour or width set by a random pen carries into the
 * marks made after it. Random values come from one generator passed in by reference, so the order
 * of draws decides the result.
 */
#include "imageeditor/Painting.h"

#include <algorithm>
#include <cmath>

#include "core/Numbers.h"

namespace vx {

namespace {

constexpr int White = 0xFFFFFF;

int rgb(int r, int g, int b) { return r + 256 * g + 65536 * b; }

// floor(n r) for a draw r in [0, 1).
int scaledDraw(int n, RandomSource& random) { return static_cast<int>(std::floor(n * random.next())); }

double finiteOrZero(double v) { return std::isfinite(v) ? v : 0.0; }

}  // namespace

std::vector<PaintStep> PlanMove(int button, bool drawing, const PaintOptions& o) {
    std::vector<PaintStep> steps;
    const bool left = button == LeftButton;
    if (button == RightButton) steps.push_back(PaintStep::ColourPick);
    if (o.randGreys) steps.push_back(PaintStep::RandomGrey);
    if (o.randPointSize) steps.push_back(PaintStep::RandomPenWidth);
    if (o.rndColours) steps.push_back(PaintStep::RandomColour);
    if (o.colourReducer) steps.push_back(PaintStep::ReducerColour);
    if (o.profileDraw) {
        if (left && drawing) steps.push_back(PaintStep::ProfileStamp);
        return steps;
    }
    // Reseeding comes before the radius and patch draws, while the random pens above have already
    // drawn from the earlier sequence.
    steps.push_back(PaintStep::Reseed);
    steps.push_back(PaintStep::Radius);
    if (left && drawing && !o.blur && !o.patch) steps.push_back(PaintStep::DotOrCircle);
    if (o.patch) steps.push_back(PaintStep::Patch);
    if (o.blur && left && drawing) steps.push_back(PaintStep::Blur);
    // Scrape and box do not exclude the dot or each other, so one move can run several brushes,
    // the later ones painting over the earlier.
    if (o.scrape && drawing) steps.push_back(PaintStep::Scrape);
    if (o.box && drawing) steps.push_back(PaintStep::Box);
    return steps;
}

void RandomGreyPen(PictureCanvas& picture, RandomSource& random) {
    const int g = scaledDraw(255, random);
    picture.setForeColor(rgb(g, g, g));
}

void RandomPenWidth(PictureCanvas& a, PictureCanvas& b, int pointSize, RandomSource& random) {
    // One draw serves both pictures, so their widths stay equal; the 1 added keeps a draw near 0
    // from giving width 0.
    const int w = scaledDraw(pointSize, random) + 1;
    a.setDrawWidth(w);
    b.setDrawWidth(w);
}

void RandomColourPen(PictureCanvas& picture, RandomSource& random) {
    const int r = scaledDraw(255, random) + 1;
    const int g = scaledDraw(255, random) + 1;
    const int b = scaledDraw(255, random) + 1;
    picture.setForeColor(rgb(r, g, b));
}

int BrushRadius(int circleSize, bool randomRadius, RandomSource& random) {
    return randomRadius ? scaledDraw(circleSize, random) : circleSize;
}

void StampProfile(PictureCanvas& picture, double x, double y, const ModelStore& store, int profile) {
    const int n = store.profileHeader(profile).PointCount;
    // Comparing k + 1 with n stops at the last pair, so the outline is not closed back to its
    // first point.
    for (int k = 0; k + 1 < n; ++k) {
        const ProfilePoint& a = store.profilePoint(k, profile);
        const ProfilePoint& b = store.profilePoint(k + 1, profile);
        picture.Line(x + a.X, y + a.Z, x + b.X, y + b.Z);
    }
}

void DotOrCircle(PictureCanvas& picture, double x, double y, bool circle, int radius) {
    if (circle)
        picture.Circle(x, y, radius);
    else
        picture.PSet(x, y);
}

void Patch(PictureCanvas& picture, double x, double y, const PatchSettings& patch, bool paint,
           RandomSource& random) {
    const int radius = BrushRadius(patch.circleSize, patch.rndCircSize, random);
    const int marks = CInt(patch.amount);
    const double size = finiteOrZero(patch.size);
    PictureCanvas::DotScan scan(picture);
    for (int i = 0; i <= marks; ++i) {
        // Both draws are taken even when nothing is painted, so the generator advances equally
        // either way. Taking off half the size centres the marks: size 10 and a draw of 0.3 give
        // an offset of 3 - 5 = -2.
        const double dx = size * random.next();
        const double dy = size * random.next();
        if (paint) DotOrCircle(picture, x + dx - size / 2, y + dy - size / 2, patch.circle, radius);
    }
}

void BlurSquare(PictureCanvas& picture, double x, double y, int size, double factor) {
    const int h = size / 2;
    const QPointF corner = picture.toPixel(x - h, y - h);
    // A square that is not a number or lies far outside has nothing in the picture.
    if (!std::isfinite(corner.x()) || !std::isfinite(corner.y())) return;
    // The bound keeps the conversion to int and the coordinate sums below within range.
    if (std::fabs(corner.x()) > 1e9 || std::fabs(corner.y()) > 1e9) return;
    const QPoint origin(picture.roundPixel(corner.x()), picture.roundPixel(corner.y()));
    const double f = finiteOrZero(factor);
    // The square with a margin of one pixel, worked out here first: outside the picture white.
    const int side = size + 3;
    // The buffer starts one pixel up and left of the square, so edge pixels have all eight
    // neighbours in it: size 4 gives a square of 5 and a side of 7.
    const int left = origin.x() - 1, top = origin.y() - 1;
    std::vector<int> work(static_cast<size_t>(side) * side);
    auto cell = [&](int cx, int cy) -> int& { return work[static_cast<size_t>(cy - top) * side + (cx - left)]; };
    for (int cy = top; cy < top + side; ++cy)
        for (int cx = left; cx < left + side; ++cx) {
            const int c = picture.pixel(cx, cy);
            cell(cx, cy) = c < 0 ? White : c;
        }
    const int neighbours[8][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}, {-1, -1}, {-1, 1}, {1, -1}, {1, 1}};
    for (int j = 0; j <= size; ++j) {
        for (int i = 0; i <= size; ++i) {
            const int px = origin.x() + j, py = origin.y() + i;
            double sum[3] = {0, 0, 0};
            for (const auto& d : neighbours) {
                // Reads the working copy, so the column to the left and the pixel above already
                // hold blurred values, while the rest are still as read. Swapping the loops would
                // change the picture.
                const int c = cell(px + d[0], py + d[1]);
                sum[0] += c & 0xFF;
                sum[1] += (c >> 8) & 0xFF;
                sum[2] += (c >> 16) & 0xFF;
            }
            int part[3];
            // Parts summing to 1200 have a mean of 150; a factor of 1.5 gives 225, and a factor of
            // 2 gives 300, held to 255.
            for (int k = 0; k < 3; ++k) part[k] = std::clamp<int>(CInt(sum[k] / 8 * f), 0, 255);
            // Cells outside the picture stay white, so later neighbours go on reading white there.
            if (picture.pixel(px, py) >= 0) cell(px, py) = rgb(part[0], part[1], part[2]);
        }
    }
    // Writing waits for a second pass, so a failing conversion above leaves the picture untouched.
    for (int j = 0; j <= size; ++j)
        for (int i = 0; i <= size; ++i) {
            const int px = origin.x() + j, py = origin.y() + i;
            if (picture.pixel(px, py) >= 0) picture.setPixel(px, py, cell(px, py));
        }
}

void ScrapeSquare(PictureCanvas& picture, const PictureCanvas& other, double x, double y, int size) {
    picture.setDrawWidth(1);
    // The floor of 0 keeps the upper bound from falling below the lower one in an empty picture,
    // which std::clamp does not allow.
    const double lastColumn = std::max(0, picture.drawingWidth() - 1);
    const double lastRow = std::max(0, picture.drawingHeight() - 1);
    for (int j = 0; j <= size; ++j) {
        for (int i = 0; i <= size; ++i) {
            // Only the reading place is held in. With 100 columns, x = 98 and j = 3, the colour
            // comes from column 99 while the dot is still set at 101.
            const double sx = std::clamp(x + j, 0.0, lastColumn);
            const double sy = std::clamp(y + i, 0.0, lastRow);
            picture.setForeColor(other.Point(sx, sy));
            picture.PSet(x + j, y + i);
        }
    }
}

void BoxSquare(PictureCanvas& picture, double x, double y, int size) {
    picture.setDrawWidth(1);
    for (int j = 0; j <= size; ++j)
        for (int i = 0; i <= size; ++i) picture.PSet(x + j, y + i);
}

}  // namespace vx
