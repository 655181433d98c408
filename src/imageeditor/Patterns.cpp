/*
 * Draws random dots, random circles, grids and frames with a picture's own pen. Positions span the
 * outer size, except for the colour circles, which use the picture's scale. The random functions
 * take their numbers in a fixed order from the caller's generator, so adding, dropping or moving a
 * draw changes what is drawn after it.
 */
#include "imageeditor/Patterns.h"

#include <algorithm>
#include <cmath>

#include "imageeditor/Painting.h"

namespace vx {

namespace {

int rgb(int r, int g, int b) { return r + 256 * g + 65536 * b; }

// floor(n r) for a draw r in [0, 1).
int scaledDraw(int n, RandomSource& random) { return static_cast<int>(std::floor(n * random.next())); }

// floor(n r) + 1 in single precision.
int singleDraw(int n, RandomSource& random) {
    const float product = static_cast<float>(n) * random.nextSingle();
    return static_cast<int>(std::floor(product)) + 1;
}

}  // namespace

// Both loop ends count, so an amount of 0 still sets one dot. Column 0 and row 0 are not picked,
// as singleDraw starts at 1.
void RandomScrape(PictureCanvas& background, const PictureCanvas& foreground, int amount, RandomSource& random) {
    const QSize outer = foreground.outerSize();
    random.reseedFromClock();
    for (int i = 0; i <= amount; ++i) {
        const int x = singleDraw(outer.width() - 1, random);
        const int y = singleDraw(outer.height() - 1, random);
        const int c = foreground.pixel(x, y);
        background.setForeColor(c < 0 ? 0 : c);
        background.setDrawWidth(1);
        background.PSet(x, y);
    }
}

void RandomCircle(PictureCanvas& picture, const RandomCircleSettings& s, RandomSource& random) {
    const QSize outer = picture.outerSize();
    random.restartWith(12);
    int ps = s.pointSize;
    for (int i = 0; i <= s.amount; ++i) {
        const int x = scaledDraw(outer.width(), random);
        const int y = scaledDraw(outer.height(), random);
        // With both colour options on the gray wins, but the reducer's draws are still taken and
        // shift the later ones.
        if (s.colourReducer) RandomColourPen(picture, random);
        if (s.randGreys) {
            const int g = scaledDraw(255, random) + 1;
            picture.setForeColor(rgb(g, g, g));
        }
        const int radius = BrushRadius(s.circleSize, s.rndCircSize, random);
        // The bound stays s.pointSize, not the last ps, so a point size of 4 gives widths 1 to 4
        // for each circle.
        if (s.randPointSize) ps = scaledDraw(s.pointSize, random) + 1;
        picture.setDrawWidth(ps);
        picture.Circle(x, y, radius);
    }
    picture.setDrawWidth(s.pointSize);
}

void RandomColourCircles(PictureCanvas& picture, const RandomColourCircleSettings& s, RandomSource& random) {
    // Int(n r) with n and the product in single precision.
    const auto draw = [&random](double n) {
        return std::floor(static_cast<float>(n) * random.nextSingle());
    };
    for (int i = 0; i <= s.count; ++i) {
        const float x = draw(picture.ScaleWidth());
        const float y = draw(picture.ScaleHeight());
        // A level of 150 gives 0 to 149; the slider's own value is not reached.
        const float r = draw(s.red);
        const float g = draw(s.green);
        const float b = draw(s.blue);
        picture.setForeColor(rgb(static_cast<int>(r), static_cast<int>(g), static_cast<int>(b)));
        const float radius = s.randomRadius ? draw(s.circleSize) : static_cast<float>(s.circleSize);
        picture.Circle(x, y, radius);
    }
}

void DrawGrid(PictureCanvas& picture, int sx, int sy) {
    const QSize outer = picture.outerSize();
    // A step of 0 or less would keep the loops below from ending.
    sx = std::max(sx, 1);
    sy = std::max(sy, 1);
    for (int y = 0; y <= outer.height(); y += sy) picture.Line(0, y, outer.width(), y);
    for (int x = 0; x <= outer.width(); x += sx) picture.Line(x, 0, x, outer.height());
}

// pointSize only places the lines; the pen width stays as the caller set it. The halving drops the
// remainder: a size of 5 gives h = 2, so on a picture 100 wide the side lines stand at x = 2 and
// 98.
void DrawFrame(PictureCanvas& picture, int pointSize, int colour) {
    const int wo = picture.outerSize().width();
    const int ho = picture.outerSize().height();
    const int h = pointSize / 2;
    picture.setForeColor(colour);
    picture.Line(h, 0, h, ho);
    picture.Line(0, ho - h, wo, ho - h);
    picture.Line(0, h, wo, h);
    picture.Line(wo - h, 0, wo - h, ho);
}

}  // namespace vx
