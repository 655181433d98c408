#pragma once
// The walk of the editor's effects over a picture: columns from the left, each column from the
// top, at a first value and a step in each direction, up to an inclusive last sample taken from the
// picture's outer size or its drawing area (or one less). Each column's samples are drawn inside
// one Batch of the picture they draw on (one repaint request at the most), and the whole walk is one
// DotScan of it (wide dots write each pixel once); after each column the column action runs (the
// window's refresh and progress).
#include <QPoint>
#include <algorithm>

#include "core/PictureCanvas.h"

namespace vx {

// Where a walk's last sample lies, in both directions.
enum class WalkLimit {
    Outer,           // the outer width and height (the picture with its border)
    OuterLessOne,    // one less than those
    Drawing,         // the drawing area's width and height: one column and row beyond it
    DrawingLessOne,  // the drawing area's last column and row
};

struct GridWalk {
    int firstX = 0, firstY = 0;
    int stepX = 1, stepY = 1;  // below 1 counts as 1
    WalkLimit limit = WalkLimit::Outer;
};

// The inclusive last x and y of a walk over the picture.
inline QPoint WalkLast(const PictureCanvas& picture, WalkLimit limit) {
    switch (limit) {
        case WalkLimit::Outer: return {picture.outerSize().width(), picture.outerSize().height()};
        case WalkLimit::OuterLessOne: return {picture.outerSize().width() - 1, picture.outerSize().height() - 1};
        case WalkLimit::Drawing: return {picture.drawingWidth(), picture.drawingHeight()};
        case WalkLimit::DrawingLessOne: return {picture.drawingWidth() - 1, picture.drawingHeight() - 1};
    }
    return {};
}

// Runs sample(x, y) at every point of the walk and afterColumn(x) after each column. The x step is
// taken once; the y step and the last row are those of the walk as it stands at each column.
// Counters are wide, so no size makes them overflow.
template <class Sample, class AfterColumn>
void WalkGrid(const GridWalk& walk, QPoint last, PictureCanvas& drawnOn, Sample&& sample, AfterColumn&& afterColumn) {
    const long long stepX = std::max(1, walk.stepX);
    PictureCanvas::DotScan scan(drawnOn);
    for (long long x = walk.firstX; x <= last.x(); x += stepX) {
        {
            PictureCanvas::Batch batch(drawnOn);
            const long long stepY = std::max(1, walk.stepY);
            for (long long y = walk.firstY; y <= last.y(); y += stepY) sample(static_cast<int>(x), static_cast<int>(y));
        }
        afterColumn(static_cast<int>(x));
    }
}

}  // namespace vx
