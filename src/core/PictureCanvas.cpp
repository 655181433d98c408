/*
 * Draws points, lines, boxes, circles and pictures into a 32-bit image that is made when first
 * needed, over a back colour and an optional loaded picture. A typical drawing call turns scale
 * units into pixels with toPixel and roundPixel, has prepare() draw the kept dots and point
 * raster_ at the image's rows, writes through raster_ or a QPainter, and ends in changed(). That
 * tells the view at once, or when the outermost Batch ends. plot, drawDot and bresenham rely on
 * this order: raster_ must be current when they run. Where a QPainter draws in mid-call,
 * imageTouched() and prepare() follow before raster_ is used again.
 */
#include "core/PictureCanvas.h"

#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cmath>
#include <utility>

#include "core/Errors.h"
#include "core/PictureLimits.h"

namespace vx {

namespace {

// Pixel coordinates beyond this are treated as "far outside" and clipped before any loop runs.
constexpr double FarPixel = 1 << 24;
// Circles with a larger pixel radius are not drawn (no picture is that large).
constexpr int MaxCircleRadius = 1 << 22;

bool finite(double a, double b) { return std::isfinite(a) && std::isfinite(b); }

// Values within these bounds also fit an int, which the cast in roundPixel needs. NaN fails both
// comparisons and so counts as far away.
bool nearPicture(double v) { return v > -FarPixel && v < FarPixel; }

// Liang-Barsky: clips the segment to [lo, hi] in both axes; false when nothing is left.
bool clipSegment(double& x0, double& y0, double& x1, double& y1, double loX, double loY, double hiX,
                 double hiY) {
    // t0 and t1 bound the part of the segment still inside, as fractions of its length; each edge
    // can only narrow them.
    double t0 = 0;
    double t1 = 1;
    const double dx = x1 - x0;
    const double dy = y1 - y0;
    // One entry per edge: left, right, top, bottom. A negative p means the segment enters across
    // that edge, a positive one that it leaves. With x from -10 to 30 and limits 0 and 20, the
    // left edge gives t = -10 / -40 = 0.25 and the right one 30 / 40 = 0.75, so x ends up running
    // from 0 to 20.
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x0 - loX, hiX - x0, y0 - loY, hiY - y0};
    for (int i = 0; i < 4; ++i) {
        // Parallel to this edge: the segment lies wholly on one side of it, and dividing by p
        // would be a division by zero.
        if (p[i] == 0) {
            if (q[i] < 0) return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0) {
            if (t > t1) return false;
            t0 = std::max(t0, t);
        } else {
            if (t < t0) return false;
            t1 = std::min(t1, t);
        }
    }
    // Both ends are worked out from the original start before any argument is overwritten, since
    // the arguments are references.
    const double ax = x0 + t0 * dx, ay = y0 + t0 * dy;
    const double bx = x0 + t1 * dx, by = y0 + t1 * dy;
    x0 = ax;
    y0 = ay;
    x1 = bx;
    y1 = by;
    return true;
}

// Styles 0 and 1 share the solid default. Box and Circle ask for the brush's pattern only after
// fillsInside() has said that the inside is filled.
Qt::BrushStyle hatchOf(int fillStyle) {
    switch (fillStyle) {
        case 2:
            return Qt::HorPattern;
        case 3:
            return Qt::VerPattern;
        case 4:
            return Qt::BDiagPattern;
        case 5:
            return Qt::FDiagPattern;
        case 6:
            return Qt::CrossPattern;
        case 7:
            return Qt::DiagCrossPattern;
        default:
            return Qt::SolidPattern;
    }
}

}  // namespace

// ---- Sizes, place and visibility

void PictureCanvas::setBorder(int pixels) { border_ = std::max(0, pixels); }

bool PictureCanvas::setOuterSize(QSize outer) {
    if (outer == outer_) return true;
    // The border is taken off both sides: 100 pixels outside with a border of 2 leave 96 for the
    // drawing, and a border too wide leaves 0.
    const QSize drawing(std::max(0, outer.width() - 2 * border_), std::max(0, outer.height() - 2 * border_));
    return setSizes(outer, drawing);
}

bool PictureCanvas::setSizes(QSize outer, QSize drawing) {
    outer = QSize(std::max(0, outer.width()), std::max(0, outer.height()));
    drawing = QSize(std::max(0, drawing.width()), std::max(0, drawing.height()));
    // An empty drawing area does not take this shortcut, so resizeTo still runs and can let go of
    // an image.
    if (outer == outer_ && drawing == size_ && !drawing.isEmpty()) return true;
    if (!resizeTo(outer, drawing)) return false;
    // News of geometry goes to the view straight away, even inside a Batch; a Batch holds back
    // canvasChanged only.
    if (view_) view_->canvasGeometry();
    return true;
}

bool PictureCanvas::resizeTo(QSize outer, QSize drawing) {
    // Kept dots belong to the picture at its present size, so they are drawn before the image is
    // replaced. This happens even when the new size is then refused.
    settleDots();
    const bool empty = drawing.width() == 0 || drawing.height() == 0;
    if (!empty && !FitsPictureLimits(drawing.width(), drawing.height(), EditorPictureMaxSide,
                                     EditorPictureMaxPixels)) {
        return false;
    }
    if (drawing != size_ || (empty && !image_.isNull())) {
        QImage next;
        // A picture whose image has not been made stays so: only its size changes.
        if (!empty && !image_.isNull()) {
            next = QImage(drawing, QImage::Format_RGB32);
            // Neither the image nor a size has been changed yet, so running out of memory leaves
            // the canvas at its old size.
            if (next.isNull()) return false;
            next.setDevicePixelRatio(1);
            // The background goes in first and the old drawing over it, so strips gained by
            // growing show the back colour and loaded picture.
            composeOnBack(next);
            // The drawing stays at the top left.
            const int w = std::min(next.width(), image_.width());
            const int h = std::min(next.height(), image_.height());
            for (int y = 0; y < h; ++y) {
                std::copy_n(reinterpret_cast<const QRgb*>(image_.constScanLine(y)), w,
                            reinterpret_cast<QRgb*>(next.scanLine(y)));
            }
        }
        image_ = std::move(next);
        spare_ = QImage();
        // An area with one side of 0 is stored with both sides 0: 100 by 0 becomes 0 by 0.
        size_ = empty ? QSize(0, 0) : drawing;
        imageTouched();
        changed();
    }
    outer_ = outer;
    return true;
}

QImage& PictureCanvas::pixels() const {
    // Reading or drawing on the picture any other way first draws what an open scan keeps: that
    // changes what the image holds, not what the picture is.
    if (dotsKept_) const_cast<PictureCanvas*>(this)->settleDots();
    return madeImage();
}

// Makes the image on first use, already showing the loaded picture on the back colour. Callers
// must expect a null image when the area is empty or memory runs out.
QImage& PictureCanvas::madeImage() const {
    if (image_.isNull() && !size_.isEmpty()) {
        QImage made(size_, QImage::Format_RGB32);
        if (made.isNull()) return image_;  // no memory for it: nothing can be drawn, as without a size
        made.setDevicePixelRatio(1);
        composeOnBack(made);
        image_ = std::move(made);
    }
    return image_;
}

void PictureCanvas::paintTo(QPainter& painter, QPoint origin) const {
    if (!image_.isNull()) {
        painter.drawImage(origin, image_);
        return;
    }
    if (size_.isEmpty()) return;
    // With no image yet, the two layers are painted directly, so merely showing an untouched
    // canvas does not allocate its pixels. The clip keeps a loaded picture larger than the drawing
    // area from spilling over its edge.
    painter.fillRect(QRect(origin, size_), QColor(toRgb(backColor_)));
    if (loaded_.isNull()) return;
    painter.save();
    painter.setClipRect(QRect(origin, size_), Qt::IntersectClip);
    painter.drawImage(origin, loaded_);
    painter.restore();
}

QPoint PictureCanvas::drawingOrigin() const {
    // The drawing is centred, but never moved in by more than the border: with a border of 2, 100
    // outside and 96 inside give 2, while 200 outside and 96 inside would give 52 and are held to
    // 2.
    auto inset = [this](int outer, int inner) { return std::clamp((outer - inner) / 2, 0, border_); };
    return QPoint(inset(outer_.width(), size_.width()), inset(outer_.height(), size_.height()));
}

void PictureCanvas::setPlace(QPoint place) {
    if (place == place_) return;
    place_ = place;
    if (view_) view_->canvasGeometry();
}

void PictureCanvas::setVisible(bool on) {
    if (on == visible_) return;
    visible_ = on;
    if (view_) view_->canvasGeometry();
}

// ---- Layers

void PictureCanvas::composeLoaded(QImage& target) const {
    if (loaded_.isNull() || target.isNull()) return;
    // Opaque rows are copied as they are, cut to the smaller of both sizes. Any other format is
    // blended by the painter below, so the target must already hold the back colour.
    if (loaded_.format() == QImage::Format_RGB32) {
        const int w = std::min(target.width(), loaded_.width());
        const int h = std::min(target.height(), loaded_.height());
        for (int y = 0; y < h; ++y) {
            std::copy_n(reinterpret_cast<const QRgb*>(loaded_.constScanLine(y)), w,
                        reinterpret_cast<QRgb*>(target.scanLine(y)));
        }
        return;
    }
    QPainter p(&target);
    p.drawImage(QPoint(0, 0), loaded_);
}

void PictureCanvas::composeOnBack(QImage& target) const {
    // An opaque loaded picture that covers the whole target leaves no back colour to show.
    const bool covered = loaded_.format() == QImage::Format_RGB32 && loaded_.width() >= target.width() &&
                         loaded_.height() >= target.height();
    // Without a loaded picture the format is invalid, so this counts as not covered and the fill
    // takes place.
    if (!covered) target.fill(toRgb(backColor_));
    composeLoaded(target);
}

void PictureCanvas::clearToLoaded() {
    dropKeptDots();  // the clearing covers every pixel they would draw
    if (image_.isNull()) {
        // Not made yet: it shows the loaded picture on the back colour already.
        changed();
        return;
    }
    composeOnBack(image_);
    imageTouched();
    changed();
}

void PictureCanvas::setBackColor(int colour) {
    // Only the low 24 bits are kept. Setting the colour also wipes the drawing, even when the
    // colour is the same as before.
    backColor_ = colour & 0xFFFFFF;
    clearToLoaded();
}

void PictureCanvas::setLoadedPicture(const QImage& picture) {
    loaded_ = QImage();
    if (!picture.isNull()) {
        // Opaque pictures are kept as they are; others keep their transparency over the back colour.
        loaded_ = picture.hasAlphaChannel() ? picture.convertToFormat(QImage::Format_ARGB32_Premultiplied)
                                            : picture.convertToFormat(QImage::Format_RGB32);
        loaded_.setDevicePixelRatio(1);
    }
    clearToLoaded();
}

void PictureCanvas::keepImageAsLoaded() {
    // The kept dots must be in the image before it is taken over, or the loaded picture would lack
    // them. From then on Cls returns to this drawing.
    settleDots();
    loaded_ = image_;
    // The next drawing takes the image's rows afresh, apart from the loaded picture's.
    imageTouched();
}

void PictureCanvas::setImage(const QImage& picture) {
    if (size_.isEmpty()) return;
    dropKeptDots();  // the picture covers every pixel they would draw
    imageTouched();
    if (picture.size() == size_ && picture.format() == QImage::Format_RGB32) {
        // An opaque picture of the drawing area's size covers it all: it becomes the image as it is.
        image_ = picture;
        image_.setDevicePixelRatio(1);
        changed();
        return;
    }
    // A smaller or transparent picture lies at the top left on the plain back colour; the loaded
    // picture does not show through. A null picture leaves just the back colour.
    pixels().fill(toRgb(backColor_));
    if (!picture.isNull()) {
        QImage src = picture;
        src.setDevicePixelRatio(1);
        QPainter p(&pixels());
        p.drawImage(QPoint(0, 0), src);
    }
    changed();
}

QImage& PictureCanvas::image() {
    imageTouched();  // the caller may write to it or replace it
    return pixels();
}

const QImage& PictureCanvas::image() const { return pixels(); }

// For callers that write every pixel: the buffer returned may hold old content. Writing to an
// image whose pixels are shared would first copy them all, only for the copy to be overwritten, so
// a second buffer is handed out instead.
QImage& PictureCanvas::imageToOverwrite() {
    QImage& current = image();
    if (current.isNull() || current.isDetached()) return current;
    // The spare must have the right size and be unshared itself, otherwise writing to it would
    // cause the very copy this avoids.
    if (spare_.size() != current.size() || !spare_.isDetached()) {
        spare_ = QImage(current.size(), QImage::Format_RGB32);
        if (spare_.isNull()) return current;  // no memory for a second buffer: the copy, as image() gives
        spare_.setDevicePixelRatio(1);
    }
    // The shared buffer becomes the spare and can serve again once its other holders have let go
    // of it.
    std::swap(image_, spare_);
    return image_;
}

// ---- Pen and fill

void PictureCanvas::setDrawWidth(int w) {
    if (w < 1 || w > 32767) failInvalidValue("DrawWidth");
    drawWidth_ = w;
}

void PictureCanvas::setFillStyle(int style) {
    if (style < 0 || style > 7) failInvalidValue("FillStyle");
    fillStyle_ = style;
}

QBrush PictureCanvas::fillBrush() const { return QBrush(QColor(toRgb(fillColor_)), hatchOf(fillStyle_)); }

// ---- Scale

void PictureCanvas::setScaleLeft(double left) {
    if (!std::isfinite(left)) failInvalidValue("ScaleLeft");
    left_ = left;
}

void PictureCanvas::setScaleTop(double top) {
    if (!std::isfinite(top)) failInvalidValue("ScaleTop");
    top_ = top;
}

void PictureCanvas::setScaleWidth(double w) {
    if (!std::isfinite(w) || w == 0) failInvalidValue("ScaleWidth");
    // The scale is kept as units per pixel, not as a width: 1000 units over 200 pixels store 5.
    // Resizing therefore shows more or fewer units instead of stretching them. A negative width is
    // allowed and reverses the axis; 0 is refused because pixel sizes are found by dividing by
    // this value. An empty area counts as 1 pixel.
    unitsPerPixelX_ = w / std::max(1, drawingWidth());
}

void PictureCanvas::setScaleHeight(double h) {
    if (!std::isfinite(h) || h == 0) failInvalidValue("ScaleHeight");
    unitsPerPixelY_ = h / std::max(1, drawingHeight());
}

void PictureCanvas::setScale(double left, double top, double w, double h) {
    // All four values are checked before the first is stored, so a bad one cannot leave a
    // half-changed scale.
    if (!finite(left, top) || !finite(w, h) || w == 0 || h == 0) failInvalidValue("Scale");
    left_ = left;
    top_ = top;
    unitsPerPixelX_ = w / std::max(1, drawingWidth());
    unitsPerPixelY_ = h / std::max(1, drawingHeight());
}

void PictureCanvas::setPixelScale() {
    left_ = 0;
    top_ = 0;
    unitsPerPixelX_ = 1;
    unitsPerPixelY_ = 1;
}

int PictureCanvas::roundPixel(double v) const {
    // nearbyint follows the floating-point rounding mode, by default halves to even: 2.5 gives 2
    // and 3.5 gives 4. The other rule takes halves upwards: 2.5 gives 3 and -2.5 gives -2. The
    // value must fit an int, so callers limit it first.
    if (rounding_ == PixelRounding::HalfEven) return static_cast<int>(std::nearbyint(v));
    return static_cast<int>(std::floor(v + 0.5));
}

QPoint PictureCanvas::pixelAt(double x, double y) const {
    const QPointF p = toPixel(x, y);
    // Points without a usable pixel share the answer (-1, -1), which is itself outside the
    // picture.
    if (!finite(p.x(), p.y()) || !nearPicture(p.x()) || !nearPicture(p.y())) return QPoint(-1, -1);
    return QPoint(roundPixel(p.x()), roundPixel(p.y()));
}

// ---- Repaints

void PictureCanvas::prepare() {
    // Kept dots were asked for earlier, so they go in first and the new drawing lies over them.
    if (dotsKept_) settleDots();
    prepareRaster();
}

void PictureCanvas::prepareRaster() {
    // Inside a Batch the pointer is fetched once and reused by the calls that follow, as long as
    // rasterReady_ stays set.
    if (batchDepth_ > 0 && rasterReady_) return;
    if (madeImage().isNull()) {
        // pixelLine, Box and Circle recognise this empty raster by its null bits and draw nothing.
        raster_ = Raster();
    } else {
        // One detach for the whole call (or Batch) instead of one per pixel.
        raster_.bits = reinterpret_cast<QRgb*>(image_.bits());
        // The stride is counted in pixels, not bytes, because it is added to a QRgb pointer.
        raster_.stride = image_.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb));
        raster_.width = image_.width();
        raster_.height = image_.height();
    }
    rasterReady_ = true;
}

void PictureCanvas::changed() {
    if (batchDepth_ > 0) {
        // However many changes a Batch contains, the view hears of them once, from the destructor.
        repaintWanted_ = true;
    } else if (view_) {
        view_->canvasChanged();
    }
}

void PictureCanvas::Refresh() {
    if (view_) view_->canvasRefresh();
}

PictureCanvas::Batch::Batch(PictureCanvas& canvas) : canvas_(canvas) {
    // Batches may nest. Only the outermost one discards the pointer left from before it, so the
    // first drawing inside fetches a fresh one.
    if (canvas_.batchDepth_++ == 0) canvas_.rasterReady_ = false;
}

PictureCanvas::Batch::~Batch() {
    if (--canvas_.batchDepth_ > 0) return;
    canvas_.rasterReady_ = false;
    if (canvas_.repaintWanted_) {
        // The request is cleared before the view is told, so a Batch opened during that call
        // starts without it.
        canvas_.repaintWanted_ = false;
        if (canvas_.view_) canvas_.view_->canvasChanged();
    }
}

// ---- Pixels

int PictureCanvas::pixel(int px, int py) const {
    // The size is tested first, so asking about a place outside gives -1 without making the image.
    if (px < 0 || py < 0 || px >= size_.width() || py >= size_.height()) return -1;
    return fromRgb(reinterpret_cast<const QRgb*>(pixels().constScanLine(py))[px]);
}

// Sets exactly one pixel whatever the draw width, and leaves the current point alone, unlike PSet.
void PictureCanvas::setPixel(int px, int py, int colour) {
    prepare();
    plot(px, py, toRgb(colour));
    changed();
}

void PictureCanvas::plot(int px, int py, QRgb rgb) {
    // As unsigned numbers, negative coordinates become huge (-1 turns into 4294967295), so one
    // comparison per axis catches both sides.
    if (static_cast<unsigned>(px) >= static_cast<unsigned>(raster_.width) ||
        static_cast<unsigned>(py) >= static_cast<unsigned>(raster_.height)) {
        return;
    }
    // The top byte is set because Format_RGB32 expects 0xFF there.
    raster_.bits[py * raster_.stride + px] = rgb | 0xFF000000u;
}

// A round dot `drawWidth_` pixels across whose box starts (w - 1) / 2 pixels up and left of (px, py).
void PictureCanvas::dot(int px, int py, QRgb rgb) {
    if (drawWidth_ <= 1) {
        plot(px, py, rgb);
        return;
    }
    // The shape is kept between calls and rebuilt only when the width differs, so a run of dots of
    // one width computes it once.
    if (shape_.width != drawWidth_) shape_.setWidth(drawWidth_);
    drawDot(shape_, px, py, rgb);
}

void PictureCanvas::drawDot(const DotShape& shape, int px, int py, QRgb rgb) {
    const int w = shape.width;
    const int x0 = px - (w - 1) / 2;
    const int y0 = py - (w - 1) / 2;
    if (x0 >= raster_.width || y0 >= raster_.height || x0 + w <= 0 || y0 + w <= 0) return;
    const QRgb value = rgb | 0xFF000000u;
    // Rows above the picture are skipped: with y0 = -3 the loop starts at row 3 of the shape.
    for (int j = std::max(0, -y0); j < w && y0 + j < raster_.height; ++j) {
        // lo and hi are the first and last columns of the dot in this row, both included, hence
        // the + 1 in the count below.
        const int from = std::max(x0 + shape.lo[static_cast<size_t>(j)], 0);
        const int to = std::min(x0 + shape.hi[static_cast<size_t>(j)], raster_.width - 1);
        if (from <= to) std::fill_n(raster_.bits + (y0 + j) * raster_.stride + from, to - from + 1, value);
    }
}

// Walks from one end to the other, both included, with dy held negative and err deciding which
// axis steps; both may step at once. From (0, 0) to (3, 1), err starts at 2 and the pixels are (0,
// 0), (1, 0), (2, 1) and (3, 1).
void PictureCanvas::bresenham(int x0, int y0, int x1, int y1, QRgb rgb) {
    const long long dx = std::llabs(static_cast<long long>(x1) - x0);
    const long long dy = -std::llabs(static_cast<long long>(y1) - y0);
    const int sx = x0 < x1 ? 1 : -1;
    const int sy = y0 < y1 ? 1 : -1;
    long long err = dx + dy;
    auto inside = [this](int x, int y) {
        return static_cast<unsigned>(x) < static_cast<unsigned>(raster_.width) &&
               static_cast<unsigned>(y) < static_cast<unsigned>(raster_.height);
    };
    if (inside(x0, y0) && inside(x1, y1)) {
        // Both ends in the picture: so is every pixel between them, and the walk needs no test.
        const QRgb value = rgb | 0xFF000000u;
        // The pointer moves along with x0 and y0: by one pixel sideways, by a whole row up or
        // down.
        const qsizetype step = sy * raster_.stride;
        QRgb* at = raster_.bits + y0 * raster_.stride + x0;
        while (true) {
            *at = value;
            if (x0 == x1 && y0 == y1) break;
            const long long e2 = 2 * err;
            if (e2 >= dy) {
                err += dy;
                x0 += sx;
                at += sx;
            }
            if (e2 <= dx) {
                err += dx;
                y0 += sy;
                at += step;
            }
        }
        return;
    }
    // With an end outside, plot tests each pixel. The walk stays short because pixelLine and Box
    // have already pulled far ends in close to the picture.
    while (true) {
        plot(x0, y0, rgb);
        if (x0 == x1 && y0 == y1) break;
        const long long e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
}

// A line between two pixel points; ends far outside the picture are clipped first.
void PictureCanvas::pixelLine(double x0, double y0, double x1, double y1, int colour) {
    if (!finite(x0, y0) || !finite(x1, y1) || !raster_.bits) return;
    const int w = drawWidth_;
    // The margin is wider than half the pen, so the round cap of a clipped end stays out of sight.
    const double margin = w + 2.0;
    const double hiX = raster_.width + margin;
    const double hiY = raster_.height + margin;
    const bool inside = x0 >= -margin && x0 <= hiX && y0 >= -margin && y0 <= hiY && x1 >= -margin &&
                        x1 <= hiX && y1 >= -margin && y1 <= hiY;
    // Lines already within the margin are not clipped, so their ends stay exactly where they were
    // asked for. Clipping comes before rounding, which keeps the casts in range.
    if (!inside && !clipSegment(x0, y0, x1, y1, -margin, -margin, hiX, hiY)) return;
    const QPoint a(roundPixel(x0), roundPixel(y0));
    const QPoint b(roundPixel(x1), roundPixel(y1));
    const QRgb rgb = toRgb(colour);
    if (w <= 1) {
        // Needs a current raster_, so callers run prepare() first.
        bresenham(a.x(), a.y(), b.x(), b.y(), rgb);
    } else if (a == b) {
        dot(a.x(), a.y(), rgb);
    } else {
        QPainter p(&pixels());
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(QPen(QColor(rgb), w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawLine(a, b);
        imageTouched();
    }
}

// ---- Drawing

void PictureCanvas::PSet(double x, double y) { PSet(x, y, foreColor_); }

void PictureCanvas::PSet(double x, double y, int colour) {
    // The current point moves even when the dot itself cannot be seen.
    currentX_ = x;
    currentY_ = y;
    const QPointF p = toPixel(x, y);
    const bool near = finite(p.x(), p.y()) && nearPicture(p.x()) && nearPicture(p.y());
    // When keepDot takes the dot, prepare() must not run: it would draw the kept dots at once and
    // defeat keeping them.
    if (near && keepDot(roundPixel(p.x()), roundPixel(p.y()), toRgb(colour))) return;
    prepare();
    if (!near) return;
    dot(roundPixel(p.x()), roundPixel(p.y()), toRgb(colour));
    changed();
}

void PictureCanvas::Line(double x1, double y1, double x2, double y2) { Line(x1, y1, x2, y2, foreColor_); }

void PictureCanvas::Line(double x1, double y1, double x2, double y2, int colour) {
    prepare();
    const QPointF a = toPixel(x1, y1);
    const QPointF b = toPixel(x2, y2);
    pixelLine(a.x(), a.y(), b.x(), b.y(), colour);
    currentX_ = x2;
    currentY_ = y2;
    changed();
}

// Starts where the last call left the current point: at the dot of PSet, the end of Line, the
// second corner of Box, the centre of Circle or, after Cls, the top left of the scale.
void PictureCanvas::LineTo(double x, double y) { Line(currentX_, currentY_, x, y, foreColor_); }

void PictureCanvas::Box(double x1, double y1, double x2, double y2) { Box(x1, y1, x2, y2, foreColor_, false); }

void PictureCanvas::Box(double x1, double y1, double x2, double y2, int colour, bool filled) {
    prepare();
    currentX_ = x2;
    currentY_ = y2;
    const QPointF a = toPixel(x1, y1);
    const QPointF b = toPixel(x2, y2);
    if (!finite(a.x(), a.y()) || !finite(b.x(), b.y()) || !raster_.bits) return;
    // Corners far outside are pulled in to just outside the picture: the visible part stays the same.
    const double margin = drawWidth_ + 2.0;
    // Clamping before rounding keeps the cast in range and bounds the length of the outline walks.
    // The margin leaves the pen of a moved edge outside the picture.
    auto clampX = [&](double v) { return roundPixel(std::clamp(v, -margin, raster_.width + margin)); };
    auto clampY = [&](double v) { return roundPixel(std::clamp(v, -margin, raster_.height + margin)); };
    const int l = std::min(clampX(a.x()), clampX(b.x()));
    const int r = std::max(clampX(a.x()), clampX(b.x()));
    const int t = std::min(clampY(a.y()), clampY(b.y()));
    const int btm = std::max(clampY(a.y()), clampY(b.y()));
    const QRgb rgb = toRgb(colour);
    // A QRect made from two corners includes both, so the fill reaches column r and row btm.
    const QRect whole(QPoint(l, t), QPoint(r, btm));
    if (filled || fillsInside()) {
        const QRect area = whole.intersected(QRect(0, 0, raster_.width, raster_.height));
        if (filled || fillStyle_ == FillSolid) {
            // An explicit fill uses the line's colour and overrides the fill style; otherwise the
            // fill colour applies.
            const QRgb fill = filled ? rgb : toRgb(fillColor_);
            // When box and picture do not meet, the area is a null QRect with top 0 and bottom -1,
            // and the loop does not run.
            for (int y = area.top(); y <= area.bottom(); ++y) {
                std::fill_n(raster_.bits + y * raster_.stride + area.left(), area.width(),
                            fill | 0xFF000000u);
            }
        } else if (!area.isEmpty()) {
            QPainter p(&pixels());
            p.setRenderHint(QPainter::Antialiasing, false);
            p.fillRect(area, fillBrush());
            imageTouched();
            // The outline below may write through raster_, so it is made current again after the
            // painter's work.
            prepare();
        }
    }
    if (drawWidth_ <= 1) {
        bresenham(l, t, r, t, rgb);
        bresenham(l, btm, r, btm, rgb);
        bresenham(l, t, l, btm, rgb);
        bresenham(r, t, r, btm, rgb);
    } else {
        QPainter p(&pixels());
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(QPen(QColor(rgb), drawWidth_, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        p.setBrush(Qt::NoBrush);
        // Qt strokes a rectangle's right edge at left + width, so the width is r - l without the +
        // 1: from 2 to 10 it is 8, and the edge is centred on 10.
        p.drawRect(QRect(l, t, r - l, btm - t));
        imageTouched();
    }
    changed();
}

// Midpoint circle: one eighth is walked and mirrored to the other seven. For r = 3 the offsets are
// (3, 0), (3, 1) and (2, 2), then x falls below y and the walk ends.
void PictureCanvas::outlineCircle(int cx, int cy, int r, QRgb rgb) {
    int x = r;
    int y = 0;
    int err = 1 - r;
    while (x >= y) {
        plot(cx + x, cy + y, rgb);
        plot(cx - x, cy + y, rgb);
        plot(cx + x, cy - y, rgb);
        plot(cx - x, cy - y, rgb);
        plot(cx + y, cy + x, rgb);
        plot(cx - y, cy + x, rgb);
        plot(cx + y, cy - x, rgb);
        plot(cx - y, cy - x, rgb);
        ++y;
        if (err < 0) {
            err += 2 * y + 1;
        } else {
            --x;
            err += 2 * (y - x) + 1;
        }
    }
}

void PictureCanvas::Circle(double x, double y, double radius) { Circle(x, y, radius, foreColor_); }

void PictureCanvas::Circle(double x, double y, double radius, int colour) {
    prepare();
    currentX_ = x;
    currentY_ = y;
    const QPointF c = toPixel(x, y);
    // The radius is measured in horizontal units, so the circle stays round when the two scales
    // differ. With 5 units per pixel a radius of 50 gives 10 pixels; the signs of radius and scale
    // do not matter.
    const double rp = std::fabs(radius / unitsPerPixelX_);
    if (!finite(c.x(), c.y()) || !std::isfinite(rp) || !raster_.bits) return;
    if (rp > MaxCircleRadius || !nearPicture(c.x()) || !nearPicture(c.y())) return;
    const int cx = roundPixel(c.x());
    const int cy = roundPixel(c.y());
    const int r = roundPixel(rp);
    // The radius plus room for the pen. A circle whose box misses the picture ends here, before
    // any walk over its outline.
    const int reach = r + drawWidth_ + 2;
    if (cx + reach < 0 || cy + reach < 0 || cx - reach >= raster_.width || cy - reach >= raster_.height) {
        return;
    }
    const QRgb rgb = toRgb(colour);
    if (r == 0) {
        dot(cx, cy, rgb);
        changed();
        return;
    }
    if (fillsInside()) {
        // Row spans of the same midpoint outline, so the fill meets the outline exactly.
        QPainter p;
        // A solid fill writes rows through raster_; the painter is begun for hatched fills only.
        const bool solid = fillStyle_ == FillSolid;
        if (!solid) {
            p.begin(&pixels());
            p.setRenderHint(QPainter::Antialiasing, false);
        }
        const QBrush brush = fillBrush();
        const QRgb fill = toRgb(fillColor_) | 0xFF000000u;
        auto span = [&](int row, int xa, int xb) {
            if (row < 0 || row >= raster_.height) return;
            xa = std::max(xa, 0);
            xb = std::min(xb, raster_.width - 1);
            if (xa > xb) return;
            if (solid) {
                std::fill_n(raster_.bits + row * raster_.stride + xa, xb - xa + 1, fill);
            } else {
                // The pattern is anchored to the image, not to the strip, so strips one row high
                // join into a continuous hatch.
                p.fillRect(QRect(xa, row, xb - xa + 1, 1), brush);
            }
        };
        int ox = r, oy = 0, err = 1 - r;
        while (ox >= oy) {
            span(cy + oy, cx - ox, cx + ox);
            span(cy - oy, cx - ox, cx + ox);
            span(cy + ox, cx - oy, cx + oy);
            span(cy - ox, cx - oy, cx + oy);
            ++oy;
            if (err < 0) {
                err += 2 * oy + 1;
            } else {
                --ox;
                err += 2 * (oy - ox) + 1;
            }
        }
        // The painter must let go of the image before raster_ is fetched again for the outline.
        if (p.isActive()) p.end();
        if (!solid) {
            imageTouched();
            prepare();
        }
    }
    if (drawWidth_ <= 1) {
        outlineCircle(cx, cy, r, rgb);
    } else {
        QPainter p(&pixels());
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(QPen(QColor(rgb), drawWidth_));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPoint(cx, cy), r, r);
        imageTouched();
    }
    changed();
}

int PictureCanvas::Point(double x, double y) const {
    const QPointF p = toPixel(x, y);
    // Unusable coordinates give the same -1 as a place outside the picture.
    if (!finite(p.x(), p.y()) || !nearPicture(p.x()) || !nearPicture(p.y())) return -1;
    return pixel(roundPixel(p.x()), roundPixel(p.y()));
}

void PictureCanvas::Cls() {
    clearToLoaded();
    // The current point returns to the scale's own top left, which need not be 0, 0.
    currentX_ = left_;
    currentY_ = top_;
}

void PictureCanvas::PaintPicture(const QImage& picture, double x, double y) {
    const QPointF at = toPixel(x, y);
    if (picture.isNull() || size_.isEmpty() || !finite(at.x(), at.y())) return;
    if (!nearPicture(at.x()) || !nearPicture(at.y())) return;
    const QPoint p0(roundPixel(at.x()), roundPixel(at.y()));
    // A picture that would lie wholly outside ends here, before pixels() would make the image or
    // draw kept dots.
    if (!QRect(p0, picture.size()).intersects(QRect(QPoint(0, 0), size_))) return;
    QImage src = picture;
    // With a ratio of 1, one pixel of the picture covers one pixel of the canvas, whatever the
    // scale. The current point is not moved.
    src.setDevicePixelRatio(1);
    QPainter p(&pixels());
    p.drawImage(p0, src);
    p.end();
    imageTouched();
    changed();
}

}  // namespace vx
