// The round dot of the pen, and the dots a scan keeps: each pixel under many dots is written once,
// with the colour of the last dot over it.
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <new>
#include <numeric>

#include "core/PictureCanvas.h"

namespace vx {

namespace {

// A dot narrower than this is a few pixels, drawn at once even while a scan is open.
constexpr int LeastKeptWidth = 20;
// An orderly scan draws the columns it has finished with in strips of at least this many.
constexpr int LeastStrip = 64;
// More kept dots than this are drawn first, which bounds the memory a scan takes.
constexpr size_t MostKeptDots = size_t(1) << 20;

long long squareRootDown(long long v) {
    long long s = static_cast<long long>(std::sqrt(static_cast<double>(v)));
    while (s > 0 && s * s > v) --s;
    while ((s + 1) * (s + 1) <= v) ++s;
    return s;
}

}  // namespace

// Pixel (i, j) of the box lies in the dot when its centre is within w / 2 of the box's centre:
// (i + 0.5 - w / 2)^2 + (j + 0.5 - w / 2)^2 <= (w / 2)^2, or in whole numbers
// (2i + 1 - w)^2 + (2j + 1 - w)^2 <= w^2.
void PictureCanvas::DotShape::setWidth(int w) {
    width = w;
    lo.assign(static_cast<size_t>(w), 0);
    hi.assign(static_cast<size_t>(w), 0);
    const long long whole = 1LL * w * w;
    for (int j = 0; j < w; ++j) {
        const long long v = 2LL * j + 1 - w;
        const long long s = squareRootDown(whole - v * v);  // |2i + 1 - w| <= s
        lo[static_cast<size_t>(j)] = static_cast<int>((w - s) / 2);
        hi[static_cast<size_t>(j)] = static_cast<int>((w - 1 + s) / 2);
    }
}

// The dots share the pen's shape: while any are kept, every other drawing first draws them, so the
// shape changes only after.
struct PictureCanvas::KeptDots {
    int reach = 0;  // how far a dot's box starts left of and above its pixel: (width - 1) / 2
    // Dots in a row of the scan that lie in one pixel column, each at or below the one before:
    // rows[begin..end) and colours[begin..end).
    struct Run {
        int x;
        size_t begin, end;
    };
    std::vector<Run> runs;
    std::vector<int> rows;
    std::vector<QRgb> colours;
    size_t firstLive = 0;   // the runs before it reach no column still to draw
    bool inOrder = true;    // each run in a column at or right of the one before
    int drawnTo = INT_MIN;  // the columns left of it are drawn
    int top = INT_MAX, bottom = INT_MIN, left = INT_MAX, right = INT_MIN;  // the pixels the dots reach

    // Empty again, keeping the room taken.
    void clear() {
        runs.clear();
        rows.clear();
        colours.clear();
        firstLive = 0;
        inOrder = true;
        drawnTo = INT_MIN;
        top = left = INT_MAX;
        bottom = right = INT_MIN;
    }
    size_t liveDots() const { return firstLive < runs.size() ? rows.size() - runs[firstLive].begin : 0; }
};

PictureCanvas::PictureCanvas() = default;

PictureCanvas::~PictureCanvas() = default;

PictureCanvas::DotScan::DotScan(PictureCanvas& canvas) : canvas_(canvas) { ++canvas_.dotScans_; }

PictureCanvas::DotScan::~DotScan() {
    if (--canvas_.dotScans_ == 0) canvas_.settleDots();
}

bool PictureCanvas::keepDot(int px, int py, QRgb rgb) {
    const int w = drawWidth_;
    if (dotScans_ == 0 || w < LeastKeptWidth) return false;
    if (dotsKept_ && shape_.width != w) settleDots();
    const int reach = (w - 1) / 2;
    const int x0 = px - reach, y0 = py - reach;
    if (x0 >= size_.width() || y0 >= size_.height() || x0 + w <= 0 || y0 + w <= 0) {
        madeImage();  // a dot makes the image, as one drawn at once does, though it reaches no pixel
        return true;
    }
    // A dot over columns drawn already is drawn after them: everything kept is drawn first.
    if (dotsKept_ && x0 < kept_->drawnTo) settleDots();
    if (!kept_) kept_ = std::make_unique<KeptDots>();
    KeptDots& k = *kept_;
    if (shape_.width != w) shape_.setWidth(w);
    k.reach = reach;
    // The room first, so that a dot is kept whole or not at all.
    if (k.rows.size() == k.rows.capacity()) k.rows.reserve(2 * k.rows.size() + 64);
    if (k.colours.capacity() < k.rows.capacity()) k.colours.reserve(k.rows.capacity());
    if (k.runs.size() == k.runs.capacity()) k.runs.reserve(2 * k.runs.size() + 64);
    if (k.runs.empty() || k.runs.back().x != px || py < k.rows.back()) {
        if (!k.runs.empty() && px < k.runs.back().x) k.inOrder = false;
        if (k.inOrder && !k.runs.empty()) {
            // No dot from here on reaches left of this one's box: the columns there are final.
            const int from = std::max(k.drawnTo, k.left);
            if (x0 - from >= std::max(w, LeastStrip)) settleColumns(from, x0);
        }
        k.runs.push_back({px, k.rows.size(), k.rows.size()});
    }
    dotsKept_ = true;
    k.rows.push_back(py);
    k.colours.push_back(rgb);
    ++k.runs.back().end;
    k.top = std::min(k.top, y0);
    k.bottom = std::max(k.bottom, y0 + w - 1);
    k.left = std::min(k.left, x0);
    k.right = std::max(k.right, x0 + w - 1);
    if (k.liveDots() >= MostKeptDots) settleDots();
    return true;
}

void PictureCanvas::settleDots() {
    if (!dotsKept_) return;
    KeptDots& k = *kept_;
    const int from = std::max(k.drawnTo, k.left), to = k.right + 1;
    // Taking the pixels row by row costs a look at every run for each row; dots far apart or few
    // are drawn one after another instead, which leaves the same bytes.
    const double rows = std::max(0, std::min(k.bottom, size_.height() - 1) - std::max(k.top, 0) + 1);
    const double columns = std::max(0, std::min(to, size_.width()) - std::max(from, 0));
    const double byRows = rows * (static_cast<double>(k.runs.size() - k.firstLive) + columns);
    const double w = shape_.width;
    const double oneByOne = static_cast<double>(k.liveDots()) * w * (1 + w / 16);
    try {
        if (oneByOne < byRows)
            drawKeptInOrder();
        else
            settleColumns(from, to);
    } catch (const std::bad_alloc&) {
        drawKeptInOrder();  // needs no memory of its own
    }
    dropKeptDots();
}

void PictureCanvas::dropKeptDots() {
    if (kept_) kept_->clear();
    dotsKept_ = false;
}

// Over columns drawn already a kept dot may only cover pixels that a later kept dot covers too (an
// earlier one would reach no column still to draw), so drawing them all in turn still ends right.
void PictureCanvas::drawKeptInOrder() {
    KeptDots& k = *kept_;
    prepareRaster();
    if (!raster_.bits) return;
    for (size_t q = k.firstLive; q < k.runs.size(); ++q)
        for (size_t n = k.runs[q].begin; n < k.runs[q].end; ++n)
            drawDot(shape_, k.runs[q].x, k.rows[n], k.colours[n]);
    changed();
}

// Row by row, the runs from the last back: each takes the pixels of the row that no later run
// took. A run's dots share their centre column, so at one row the widest of them covers all the
// others: the run reaches the columns of its dot whose middle row is nearest. A pixel it takes gets
// the colour of its last dot over that pixel, the lowest whose box still holds the pixel.
void PictureCanvas::settleColumns(int from, int to) {
    KeptDots& k = *kept_;
    k.drawnTo = std::max(k.drawnTo, to);
    const int w = shape_.width, reach = k.reach;
    QImage& image = madeImage();
    from = std::max(from, 0);
    to = std::min(to, image.width());
    const int top = std::max(k.top, 0), bottom = std::min(k.bottom, image.height() - 1);
    bool drawn = false;
    if (from < to && top <= bottom && !image.isNull()) {
        auto* bits = reinterpret_cast<QRgb*>(image.bits());
        const qsizetype stride = image.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb));
        rasterReady_ = false;  // the rows may have been taken afresh
        const int n = to - from;
        // next[i]: the first column at or after i that no run has taken yet (n when none).
        std::vector<int> next(static_cast<size_t>(n) + 1);
        auto untaken = [&next](int i) {
            int r = i;
            while (next[r] != r) r = next[r];
            while (next[i] != r) {
                const int t = next[i];
                next[i] = r;
                i = t;
            }
            return r;
        };
        const int* rows = k.rows.data();
        for (int r = top; r <= bottom; ++r) {
            std::iota(next.begin(), next.end(), 0);
            int open = n;  // columns of the row no run has taken
            QRgb* line = bits + r * stride;
            for (size_t q = k.runs.size(); q-- > k.firstLive && open > 0;) {
                const KeptDots::Run& run = k.runs[q];
                const int x0 = run.x - reach;
                if (x0 >= to || x0 + w <= from) continue;
                const int* first = rows + run.begin;
                const int* last = rows + run.end;
                if (r < first[0] - reach || r > last[-1] - reach + w - 1) continue;
                const int* below = std::upper_bound(first, last, r);
                int j = -1;  // the box row of the widest dot at row r
                if (below != last && r - *below + reach >= 0) j = r - *below + reach;
                if (below != first) {
                    const int ja = r - below[-1] + reach;
                    if (ja < w && (j < 0 || std::abs(2 * ja + 1 - w) < std::abs(2 * j + 1 - w))) j = ja;
                }
                if (j < 0) continue;
                const int a = std::max(x0 + shape_.lo[static_cast<size_t>(j)], from) - from;
                const int b = std::min(x0 + shape_.hi[static_cast<size_t>(j)], to - 1) - from;
                if (a > b) continue;
                for (int x = untaken(a); x <= b; x = untaken(x)) {
                    const int i = x + from - x0;
                    const int lowest = r + reach - shape_.lo[static_cast<size_t>(i)];
                    const int* decisive = std::upper_bound(below, last, lowest) - 1;
                    line[x + from] = k.colours[static_cast<size_t>(decisive - rows)] | 0xFF000000u;
                    next[static_cast<size_t>(x)] = x + 1;
                    --open;
                }
            }
        }
        drawn = true;
    }
    if (k.inOrder) {
        // Runs that reach no column still to draw are done with; their room is given back now and then.
        while (k.firstLive < k.runs.size() && k.runs[k.firstLive].x - reach + w - 1 < k.drawnTo)
            ++k.firstLive;
        const size_t cut = k.firstLive < k.runs.size() ? k.runs[k.firstLive].begin : k.rows.size();
        if (cut >= 65536 && 2 * cut >= k.rows.size()) {
            k.rows.erase(k.rows.begin(), k.rows.begin() + static_cast<std::ptrdiff_t>(cut));
            k.colours.erase(k.colours.begin(), k.colours.begin() + static_cast<std::ptrdiff_t>(cut));
            k.runs.erase(k.runs.begin(), k.runs.begin() + static_cast<std::ptrdiff_t>(k.firstLive));
            for (KeptDots::Run& run : k.runs) {
                run.begin -= cut;
                run.end -= cut;
            }
            k.firstLive = 0;
        }
    }
    if (drawn) changed();  // last: a view told of it may read the picture
}

}  // namespace vx
