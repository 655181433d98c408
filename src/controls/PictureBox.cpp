#include "controls/PictureBox.h"

#include <QFile>
#include <QFontMetrics>
#include <QImageReader>
#include <QImageWriter>
#include <QMouseEvent>
#include <QPainter>
#include <QSaveFile>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <utility>

#include "controls/Controls.h"
#include "core/Command.h"
#include "core/Errors.h"

namespace vx {

namespace {

// Pixel coordinates beyond this are treated as "far outside" and clipped before any loop runs.
constexpr double FarPixel = 1 << 24;
// Circles with a larger pixel radius are not drawn (no picture is that large).
constexpr int MaxCircleRadius = 1 << 22;

QRgb toRgb(int colour) { return qRgb(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF); }

int fromRgb(QRgb rgb) { return qRed(rgb) + 256 * qGreen(rgb) + 65536 * qBlue(rgb); }

int roundPixel(double v) { return static_cast<int>(std::floor(v + 0.5)); }

bool finite(double a, double b) { return std::isfinite(a) && std::isfinite(b); }

bool nearPicture(double v) { return v > -FarPixel && v < FarPixel; }

// Liang-Barsky: clips the segment to [lo, hi] in both axes; false when nothing is left.
bool clipSegment(double& x0, double& y0, double& x1, double& y1, double loX, double loY, double hiX,
                 double hiY) {
    double t0 = 0;
    double t1 = 1;
    const double dx = x1 - x0;
    const double dy = y1 - y0;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x0 - loX, hiX - x0, y0 - loY, hiY - y0};
    for (int i = 0; i < 4; ++i) {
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
    const double ax = x0 + t0 * dx, ay = y0 + t0 * dy;
    const double bx = x0 + t1 * dx, by = y0 + t1 * dy;
    x0 = ax;
    y0 = ay;
    x1 = bx;
    y1 = by;
    return true;
}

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

bool tooLarge(qint64 w, qint64 h) {
    return w > PictureBox::MaxPictureSide || h > PictureBox::MaxPictureSide ||
           w * h > PictureBox::MaxPicturePixels;
}

// The canvas a picture file declares, read from its headers without decoding anything: the size a
// decoder allocates before it reads a pixel.
struct Canvas {
    bool known = false;
    qint64 width = 0;
    qint64 height = 0;
    void include(qint64 w, qint64 h) {
        known = true;
        width = std::max(width, w);
        height = std::max(height, h);
    }
};

QByteArray readAt(QIODevice& file, qint64 offset, qint64 length) {
    if (offset < 0 || !file.seek(offset)) return QByteArray();
    return file.read(length);
}

// A GIF's logical screen, and its first frame where that reaches beyond the screen.
Canvas gifCanvas(QIODevice& file) {
    Canvas c;
    const QByteArray head = readAt(file, 0, 13);
    if (head.size() < 13) return c;
    const uchar* d = reinterpret_cast<const uchar*>(head.constData());
    c.include(qFromLittleEndian<quint16>(d + 6), qFromLittleEndian<quint16>(d + 8));
    qint64 pos = 13;
    if (d[10] & 0x80) pos += 3 * (qint64(2) << (d[10] & 7));  // the global colour table
    // Extensions come before the first frame's descriptor; each is a label and sub-blocks.
    for (;;) {
        const QByteArray tag = readAt(file, pos, 1);
        if (tag.isEmpty()) return c;
        if (tag[0] == '\x2C') {
            const QByteArray frame = readAt(file, pos + 1, 8);
            if (frame.size() < 8) return c;
            const uchar* f = reinterpret_cast<const uchar*>(frame.constData());
            c.include(qint64(qFromLittleEndian<quint16>(f)) + qFromLittleEndian<quint16>(f + 4),
                      qint64(qFromLittleEndian<quint16>(f + 2)) + qFromLittleEndian<quint16>(f + 6));
            return c;
        }
        if (tag[0] != '\x21') return c;
        pos += 2;
        for (;;) {
            const QByteArray size = readAt(file, pos, 1);
            if (size.isEmpty()) return c;
            const int n = static_cast<uchar>(size[0]);
            pos += 1 + n;
            if (n == 0) break;
        }
    }
}

// An icon's (or cursor's) largest entry: the size its directory gives and the size the entry's own
// header gives (a bitmap header holds twice the height, for the mask; a PNG its IHDR).
Canvas iconCanvas(QIODevice& file) {
    Canvas c;
    const QByteArray head = readAt(file, 0, 6);
    if (head.size() < 6) return c;
    const uchar* d = reinterpret_cast<const uchar*>(head.constData());
    const int entries = qFromLittleEndian<quint16>(d + 4);
    const QByteArray directory = readAt(file, 6, qint64(entries) * 16);
    for (int i = 0; i < entries && (i + 1) * 16 <= directory.size(); ++i) {
        const uchar* e = reinterpret_cast<const uchar*>(directory.constData()) + i * 16;
        c.include(e[0] == 0 ? 256 : e[0], e[1] == 0 ? 256 : e[1]);
        const QByteArray image = readAt(file, qFromLittleEndian<quint32>(e + 12), 24);
        if (image.size() < 24) continue;
        const uchar* h = reinterpret_cast<const uchar*>(image.constData());
        if (image.startsWith("\x89PNG\r\n\x1a\n")) {
            c.include(qFromBigEndian<quint32>(h + 16), qFromBigEndian<quint32>(h + 20));
        } else if (qFromLittleEndian<quint32>(h) >= 12) {
            c.include(std::abs(qint64(qFromLittleEndian<qint32>(h + 4))),
                      std::abs(qint64(qFromLittleEndian<qint32>(h + 8))) / 2);
        }
    }
    return c;
}

bool isIconHeader(const QByteArray& head) {
    return head.size() >= 6 && head[0] == 0 && head[1] == 0 && (head[2] == 1 || head[2] == 2) && head[3] == 0;
}

QString sizeText(qint64 w, qint64 h) { return QStringLiteral("%1 x %2").arg(w).arg(h); }

// What a BMP header declares, read without decoding anything. False when the header is unreadable.
struct BmpHeader {
    qint64 width = 0;
    qint64 height = 0;
    qint64 dataOffset = 0;
    int bitCount = 0;
    quint32 compression = 0;
};

bool readBmpHeader(const QByteArray& head, BmpHeader& out) {
    if (head.size() < 26 || !head.startsWith("BM")) return false;
    const uchar* d = reinterpret_cast<const uchar*>(head.constData());
    out.dataOffset = qFromLittleEndian<quint32>(d + 10);
    const quint32 infoSize = qFromLittleEndian<quint32>(d + 14);
    if (infoSize == 12) {
        out.width = qFromLittleEndian<quint16>(d + 18);
        out.height = qFromLittleEndian<quint16>(d + 20);
        out.bitCount = qFromLittleEndian<quint16>(d + 24);
        return true;
    }
    if (head.size() < 34) return false;
    out.width = qFromLittleEndian<qint32>(d + 18);
    out.height = std::abs(static_cast<qint64>(qFromLittleEndian<qint32>(d + 22)));
    out.bitCount = qFromLittleEndian<quint16>(d + 28);
    out.compression = qFromLittleEndian<quint32>(d + 30);
    return true;
}

}  // namespace

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    syncImage();
}

// ---- Colours

int PictureBox::RGB(int r, int g, int b) {
    return std::clamp(r, 0, 255) + 256 * std::clamp(g, 0, 255) + 65536 * std::clamp(b, 0, 255);
}

QColor PictureBox::toQColor(int colour) { return QColor(toRgb(colour)); }

int PictureBox::fromQColor(const QColor& colour) { return fromRgb(colour.rgb()); }

// ---- Image

int PictureBox::pixelWidth() const { return std::max(0, width()); }
int PictureBox::pixelHeight() const { return std::max(0, height()); }

void PictureBox::syncImage() const {
    const QSize want(pixelWidth(), pixelHeight());
    if (image_.size() == want && image_.format() == QImage::Format_RGB32) return;
    QImage next(want, QImage::Format_RGB32);
    if (next.isNull()) {
        image_ = QImage();
        return;
    }
    next.setDevicePixelRatio(1);
    next.fill(toRgb(backColor_));
    if (!image_.isNull()) {
        const int w = std::min(next.width(), image_.width());
        const int h = std::min(next.height(), image_.height());
        const QImage old = image_.convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < h; ++y) {
            std::copy_n(reinterpret_cast<const QRgb*>(old.constScanLine(y)), w,
                        reinterpret_cast<QRgb*>(next.scanLine(y)));
        }
    }
    image_ = std::move(next);
    rasterReady_ = false;
}

void PictureBox::prepare() {
    if (batchDepth_ > 0 && rasterReady_) return;
    syncImage();
    if (image_.isNull()) {
        raster_ = Raster();
    } else {
        // One detach for the whole call (or Batch) instead of one per pixel.
        raster_.bits = reinterpret_cast<QRgb*>(image_.bits());
        raster_.stride = image_.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb));
        raster_.width = image_.width();
        raster_.height = image_.height();
    }
    rasterReady_ = true;
}

void PictureBox::changed() {
    if (batchDepth_ > 0) {
        repaintWanted_ = true;
    } else {
        update();
    }
}

PictureBox::Batch::Batch(PictureBox& picture) : picture_(picture) {
    if (picture_.batchDepth_++ == 0) picture_.rasterReady_ = false;
}

PictureBox::Batch::~Batch() {
    if (--picture_.batchDepth_ > 0) return;
    picture_.rasterReady_ = false;
    if (picture_.repaintWanted_) {
        picture_.repaintWanted_ = false;
        picture_.update();
    }
}

QImage& PictureBox::image() {
    syncImage();
    imageTouched();  // the caller may write to it or replace it
    return image_;
}

const QImage& PictureBox::image() const {
    syncImage();
    return image_;
}

QImage PictureBox::opaqueOnBack(const QImage& picture) const {
    QImage out(picture.size(), QImage::Format_RGB32);
    if (out.isNull()) return out;
    out.setDevicePixelRatio(1);
    out.fill(toRgb(backColor_));
    QImage src = picture;
    src.setDevicePixelRatio(1);
    QPainter p(&out);
    p.drawImage(QPoint(0, 0), src);
    return out;
}

void PictureBox::setImage(const QImage& picture) {
    imageTouched();
    if (autoSize_ && !picture.isNull()) {
        resize(picture.size());
        image_ = opaqueOnBack(picture);
        syncImage();  // a size the window system would not give keeps the top left of the picture
    } else {
        syncImage();
        if (image_.isNull()) return;
        if (picture.size() == image_.size() && picture.format() == QImage::Format_RGB32) {
            // An opaque picture of the control's size covers it all: it becomes the image as it is.
            image_ = picture;
            image_.setDevicePixelRatio(1);
            imageTouched();
            changed();
            return;
        }
        image_.fill(toRgb(backColor_));
        if (!picture.isNull()) {
            QImage src = picture;
            src.setDevicePixelRatio(1);
            QPainter p(&image_);
            p.drawImage(QPoint(0, 0), src);
        }
    }
    imageTouched();
    changed();
}

void PictureBox::Refresh() { repaint(); }

QSize PictureBox::sizeHint() const { return image_.isNull() ? QSize(100, 100) : image_.size(); }

// ---- Scale

double PictureBox::ScaleWidth() const { return unitsPerPixelX_ * pixelWidth(); }
double PictureBox::ScaleHeight() const { return unitsPerPixelY_ * pixelHeight(); }

void PictureBox::setScaleLeft(double left) {
    if (!std::isfinite(left)) failInvalidValue("ScaleLeft");
    left_ = left;
}

void PictureBox::setScaleTop(double top) {
    if (!std::isfinite(top)) failInvalidValue("ScaleTop");
    top_ = top;
}

void PictureBox::setScaleWidth(double w) {
    if (!std::isfinite(w) || w == 0) failInvalidValue("ScaleWidth");
    unitsPerPixelX_ = w / std::max(1, pixelWidth());
}

void PictureBox::setScaleHeight(double h) {
    if (!std::isfinite(h) || h == 0) failInvalidValue("ScaleHeight");
    unitsPerPixelY_ = h / std::max(1, pixelHeight());
}

void PictureBox::setScale(double left, double top, double w, double h) {
    if (!finite(left, top) || !finite(w, h) || w == 0 || h == 0) failInvalidValue("Scale");
    left_ = left;
    top_ = top;
    unitsPerPixelX_ = w / std::max(1, pixelWidth());
    unitsPerPixelY_ = h / std::max(1, pixelHeight());
}

void PictureBox::setPixelScale() {
    left_ = 0;
    top_ = 0;
    unitsPerPixelX_ = 1;
    unitsPerPixelY_ = 1;
}

QPointF PictureBox::fromPixel(double px, double py) const {
    return QPointF(left_ + px * unitsPerPixelX_, top_ + py * unitsPerPixelY_);
}

QPoint PictureBox::pixelAt(double x, double y) const {
    const QPointF p = toPixel(x, y);
    if (!finite(p.x(), p.y()) || !nearPicture(p.x()) || !nearPicture(p.y())) return QPoint(-1, -1);
    return QPoint(roundPixel(p.x()), roundPixel(p.y()));
}

// ---- Properties

void PictureBox::setFillColor(int colour) { fillColor_ = colour & 0xFFFFFF; }

void PictureBox::setBackColor(int colour) {
    backColor_ = colour & 0xFFFFFF;
    syncImage();
    image_.fill(toRgb(backColor_));
    imageTouched();
    changed();
}

void PictureBox::setDrawWidth(int w) {
    if (w < 1 || w > 32767) failInvalidValue("DrawWidth");
    drawWidth_ = w;
}

void PictureBox::setFillStyle(int style) {
    if (style < 0 || style > 7) failInvalidValue("FillStyle");
    fillStyle_ = style;
}

QBrush PictureBox::fillBrush() const { return QBrush(toQColor(fillColor_), hatchOf(fillStyle_)); }

// ---- Pixels

int PictureBox::pixel(int px, int py) const {
    syncImage();
    if (px < 0 || py < 0 || px >= image_.width() || py >= image_.height()) return -1;
    return fromRgb(reinterpret_cast<const QRgb*>(image_.constScanLine(py))[px]);
}

void PictureBox::setPixel(int px, int py, int colour) {
    prepare();
    plot(px, py, toRgb(colour));
    changed();
}

void PictureBox::plot(int px, int py, QRgb rgb) {
    if (static_cast<unsigned>(px) >= static_cast<unsigned>(raster_.width) ||
        static_cast<unsigned>(py) >= static_cast<unsigned>(raster_.height)) {
        return;
    }
    raster_.bits[py * raster_.stride + px] = rgb | 0xFF000000u;
}

int PictureBox::Point(double x, double y) const {
    const QPointF p = toPixel(x, y);
    if (!finite(p.x(), p.y()) || !nearPicture(p.x()) || !nearPicture(p.y())) return -1;
    return pixel(roundPixel(p.x()), roundPixel(p.y()));
}

// A round dot `drawWidth_` pixels across whose box starts (w - 1) / 2 pixels up and left of (px, py).
void PictureBox::dot(int px, int py, QRgb rgb) {
    const int w = drawWidth_;
    if (w <= 1) {
        plot(px, py, rgb);
        return;
    }
    const int x0 = px - (w - 1) / 2;
    const int y0 = py - (w - 1) / 2;
    if (x0 >= raster_.width || y0 >= raster_.height || x0 + w <= 0 || y0 + w <= 0) return;
    const double c = w / 2.0;  // centre of the box, relative to its corner
    const double r2 = c * c;
    for (int j = std::max(0, -y0); j < w && y0 + j < raster_.height; ++j) {
        const double dy = j + 0.5 - c;
        for (int i = std::max(0, -x0); i < w && x0 + i < raster_.width; ++i) {
            const double dx = i + 0.5 - c;
            if (dx * dx + dy * dy <= r2) plot(x0 + i, y0 + j, rgb);
        }
    }
}

void PictureBox::bresenham(int x0, int y0, int x1, int y1, QRgb rgb) {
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
void PictureBox::pixelLine(double x0, double y0, double x1, double y1, int colour) {
    if (!finite(x0, y0) || !finite(x1, y1) || !raster_.bits) return;
    const int w = drawWidth_;
    const double margin = w + 2.0;
    const double hiX = raster_.width + margin;
    const double hiY = raster_.height + margin;
    const bool inside = x0 >= -margin && x0 <= hiX && y0 >= -margin && y0 <= hiY && x1 >= -margin &&
                        x1 <= hiX && y1 >= -margin && y1 <= hiY;
    if (!inside && !clipSegment(x0, y0, x1, y1, -margin, -margin, hiX, hiY)) return;
    const QPoint a(roundPixel(x0), roundPixel(y0));
    const QPoint b(roundPixel(x1), roundPixel(y1));
    const QRgb rgb = toRgb(colour);
    if (w <= 1) {
        bresenham(a.x(), a.y(), b.x(), b.y(), rgb);
    } else if (a == b) {
        dot(a.x(), a.y(), rgb);
    } else {
        QPainter p(&image_);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(QPen(QColor(rgb), w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawLine(a, b);
        imageTouched();
    }
}

// ---- Drawing

void PictureBox::PSet(double x, double y) { PSet(x, y, foreColor_); }

void PictureBox::PSet(double x, double y, int colour) {
    prepare();
    currentX_ = x;
    currentY_ = y;
    const QPointF p = toPixel(x, y);
    if (!finite(p.x(), p.y()) || !nearPicture(p.x()) || !nearPicture(p.y())) return;
    dot(roundPixel(p.x()), roundPixel(p.y()), toRgb(colour));
    changed();
}

void PictureBox::Line(double x1, double y1, double x2, double y2) { Line(x1, y1, x2, y2, foreColor_); }

void PictureBox::Line(double x1, double y1, double x2, double y2, int colour) {
    prepare();
    const QPointF a = toPixel(x1, y1);
    const QPointF b = toPixel(x2, y2);
    pixelLine(a.x(), a.y(), b.x(), b.y(), colour);
    currentX_ = x2;
    currentY_ = y2;
    changed();
}

void PictureBox::LineTo(double x, double y) { Line(currentX_, currentY_, x, y, foreColor_); }

void PictureBox::Box(double x1, double y1, double x2, double y2) { Box(x1, y1, x2, y2, foreColor_, false); }

void PictureBox::Box(double x1, double y1, double x2, double y2, int colour, bool filled) {
    prepare();
    currentX_ = x2;
    currentY_ = y2;
    const QPointF a = toPixel(x1, y1);
    const QPointF b = toPixel(x2, y2);
    if (!finite(a.x(), a.y()) || !finite(b.x(), b.y()) || !raster_.bits) return;
    // Corners far outside are pulled in to just outside the picture: the visible part stays the same.
    const double margin = drawWidth_ + 2.0;
    auto clampX = [&](double v) { return roundPixel(std::clamp(v, -margin, raster_.width + margin)); };
    auto clampY = [&](double v) { return roundPixel(std::clamp(v, -margin, raster_.height + margin)); };
    const int l = std::min(clampX(a.x()), clampX(b.x()));
    const int r = std::max(clampX(a.x()), clampX(b.x()));
    const int t = std::min(clampY(a.y()), clampY(b.y()));
    const int btm = std::max(clampY(a.y()), clampY(b.y()));
    const QRgb rgb = toRgb(colour);
    const QRect whole(QPoint(l, t), QPoint(r, btm));
    if (filled || fillsInside()) {
        const QRect area = whole.intersected(QRect(0, 0, raster_.width, raster_.height));
        if (filled || fillStyle_ == FillSolid) {
            const QRgb fill = filled ? rgb : toRgb(fillColor_);
            for (int y = area.top(); y <= area.bottom(); ++y) {
                std::fill_n(raster_.bits + y * raster_.stride + area.left(), area.width(),
                            fill | 0xFF000000u);
            }
        } else if (!area.isEmpty()) {
            QPainter p(&image_);
            p.setRenderHint(QPainter::Antialiasing, false);
            p.fillRect(area, fillBrush());
            imageTouched();
            prepare();
        }
    }
    if (drawWidth_ <= 1) {
        bresenham(l, t, r, t, rgb);
        bresenham(l, btm, r, btm, rgb);
        bresenham(l, t, l, btm, rgb);
        bresenham(r, t, r, btm, rgb);
    } else {
        QPainter p(&image_);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(QPen(QColor(rgb), drawWidth_, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRect(l, t, r - l, btm - t));
        imageTouched();
    }
    changed();
}

void PictureBox::outlineCircle(int cx, int cy, int r, QRgb rgb) {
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

void PictureBox::Circle(double x, double y, double radius) { Circle(x, y, radius, foreColor_); }

void PictureBox::Circle(double x, double y, double radius, int colour) {
    prepare();
    currentX_ = x;
    currentY_ = y;
    const QPointF c = toPixel(x, y);
    const double rp = std::fabs(radius / unitsPerPixelX_);
    if (!finite(c.x(), c.y()) || !std::isfinite(rp) || !raster_.bits) return;
    if (rp > MaxCircleRadius || !nearPicture(c.x()) || !nearPicture(c.y())) return;
    const int cx = roundPixel(c.x());
    const int cy = roundPixel(c.y());
    const int r = roundPixel(rp);
    const int reach = r + drawWidth_ + 2;
    if (cx + reach < 0 || cy + reach < 0 || cx - reach >= raster_.width || cy - reach >= raster_.height) {
        return;
    }
    const QRgb rgb = toRgb(colour);
    if (fillsInside()) {
        // Row spans of the same midpoint outline, so the fill meets the outline exactly.
        QPainter p;
        const bool solid = fillStyle_ == FillSolid;
        if (!solid) {
            p.begin(&image_);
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
        if (p.isActive()) p.end();
        if (!solid) {
            imageTouched();
            prepare();
        }
    }
    if (drawWidth_ <= 1) {
        outlineCircle(cx, cy, r, rgb);
    } else {
        QPainter p(&image_);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(QPen(QColor(rgb), drawWidth_));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPoint(cx, cy), r, r);
        imageTouched();
    }
    changed();
}

void PictureBox::Print(const QString& text) {
    syncImage();
    QFont f = font();
    f.setStyleStrategy(QFont::NoAntialias);
    const QFontMetrics fm(f);
    const QStringList lines = text.split(QLatin1Char('\n'));
    if (!image_.isNull()) {
        QPainter p(&image_);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setRenderHint(QPainter::TextAntialiasing, false);
        p.setFont(f);
        p.setPen(toQColor(foreColor_));
        for (const QString& line : lines) {
            const QPointF at = toPixel(currentX_, currentY_);
            if (finite(at.x(), at.y()) && nearPicture(at.x()) && nearPicture(at.y())) {
                p.drawText(QPoint(roundPixel(at.x()), roundPixel(at.y()) + fm.ascent()), line);
            }
            currentX_ = left_;
            currentY_ += fm.height() * unitsPerPixelY_;
        }
    } else {
        currentX_ = left_;
        currentY_ += lines.size() * fm.height() * unitsPerPixelY_;
    }
    imageTouched();
    changed();
}

void PictureBox::Cls() {
    syncImage();
    image_.fill(toRgb(backColor_));
    imageTouched();
    currentX_ = left_;
    currentY_ = top_;
    changed();
}

void PictureBox::PaintPicture(const QImage& picture, double x, double y) {
    syncImage();
    const QPointF at = toPixel(x, y);
    if (picture.isNull() || image_.isNull() || !finite(at.x(), at.y())) return;
    if (!nearPicture(at.x()) || !nearPicture(at.y())) return;
    const QPoint p0(roundPixel(at.x()), roundPixel(at.y()));
    if (!QRect(p0, picture.size()).intersects(image_.rect())) return;
    QImage src = picture;
    src.setDevicePixelRatio(1);
    QPainter p(&image_);
    p.drawImage(p0, src);
    p.end();
    imageTouched();
    changed();
}

// ---- Files

void PictureBox::LimitPictureAllocation() { QImageReader::setAllocationLimit(MaxPictureMegabytes); }

bool PictureBox::LoadPicture(const QString& path, QString* reason) {
    auto refuse = [reason](const QString& why) {
        if (reason) *reason = why;
        return false;
    };
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return refuse(file.errorString());
    }
    BmpHeader bmp;
    const bool isBmp = readBmpHeader(file.peek(64), bmp);
    if (isBmp) {
        if (bmp.width <= 0 || bmp.height <= 0) {
            return refuse(QStringLiteral("The picture declares no valid size (%1)")
                              .arg(sizeText(bmp.width, bmp.height)));
        }
        if (tooLarge(bmp.width, bmp.height)) {
            return refuse(
                QStringLiteral("The picture is too large (%1 pixels)").arg(sizeText(bmp.width, bmp.height)));
        }
        // An uncompressed bitmap must hold all its rows.
        const bool plain = bmp.compression == 0 || bmp.compression == 3;
        if (plain && bmp.bitCount > 0 && bmp.bitCount <= 32) {
            const qint64 row = ((bmp.width * bmp.bitCount + 31) / 32) * 4;
            if (file.size() < bmp.dataOffset + row * bmp.height) {
                return refuse(QStringLiteral("The picture file is cut short"));
            }
        }
    }
    // Every format's declared canvas is checked before a decoder allocates it.
    Canvas canvas;
    const QByteArray head = file.peek(16);
    if (head.startsWith("GIF87a") || head.startsWith("GIF89a"))
        canvas = gifCanvas(file);
    else if (isIconHeader(head))
        canvas = iconCanvas(file);
    if (canvas.known && tooLarge(canvas.width, canvas.height)) {
        return refuse(QStringLiteral("The picture is too large (%1 pixels)")
                          .arg(sizeText(canvas.width, canvas.height)));
    }
    if (!file.seek(0)) return refuse(file.errorString());
    LimitPictureAllocation();
    QImageReader reader(&file);
    reader.setDecideFormatFromContent(true);
    if (!reader.canRead()) return refuse(QStringLiteral("Not a picture file: %1").arg(reader.errorString()));
    const QByteArray format = reader.format().toLower();
    if (format != "bmp" && format != "ico" && format != "gif" && format != "jpeg" && format != "jpg") {
        return refuse(QStringLiteral("Unsupported picture format \"%1\"").arg(QString::fromLatin1(format)));
    }
    const QSize declared = reader.size();
    if (declared.isValid() && tooLarge(declared.width(), declared.height())) {
        return refuse(QStringLiteral("The picture is too large (%1 pixels)")
                          .arg(sizeText(declared.width(), declared.height())));
    }
    const QImage picture = reader.read();
    if (picture.isNull())
        return refuse(QStringLiteral("Cannot read the picture: %1").arg(reader.errorString()));
    // A picture whose headers hid its size shows it only now.
    if (tooLarge(picture.width(), picture.height())) {
        return refuse(QStringLiteral("The picture is too large (%1 pixels once decoded)")
                          .arg(sizeText(picture.width(), picture.height())));
    }
    setImage(picture);
    return true;
}

namespace {
bool failNextSave = false;
}  // namespace

void PictureBox::failNextSaveForTesting() { failNextSave = true; }

bool PictureBox::SavePicture(const QString& path, QString* reason) const {
    auto refuse = [reason](const QString& why) {
        if (reason) *reason = why;
        return false;
    };
    const QImage& picture = image();
    if (picture.isNull()) return refuse(QStringLiteral("The picture is empty"));
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly)) {
        return refuse(out.errorString());
    }
    if (failNextSave) {
        failNextSave = false;
        out.write(QByteArray(64, 'B'));
        out.cancelWriting();
        return refuse(QStringLiteral("No space left on device"));
    }
    QImageWriter writer(&out, "bmp");
    if (!writer.write(picture)) {
        out.cancelWriting();
        return refuse(writer.errorString());
    }
    if (!out.commit()) return refuse(out.errorString());
    return true;
}

// ---- Events

void PictureBox::mouseDownAt(int button, int shift, double x, double y) {
    if (!onMouseDown) return;
    const auto fn = onMouseDown;
    runCommand([&] { fn(button, shift, x, y); });
}

void PictureBox::mouseMoveAt(int button, int shift, double x, double y) {
    if (!onMouseMove) return;
    const auto fn = onMouseMove;
    runCommand([&] { fn(button, shift, x, y); });
}

void PictureBox::mouseUpAt(int button, int shift, double x, double y) {
    if (!onMouseUp) return;
    const auto fn = onMouseUp;
    runCommand([&] { fn(button, shift, x, y); });
}

void PictureBox::clickAt() {
    if (!onClick) return;
    const auto fn = onClick;
    runCommand([&] { fn(); });
}

void PictureBox::dblClickAt() {
    if (!onDblClick) return;
    const auto fn = onDblClick;
    runCommand([&] { fn(); });
}

void PictureBox::paintEvent(QPaintEvent*) {
    syncImage();
    QPainter p(this);
    p.drawImage(QPoint(0, 0), image_);
}

void PictureBox::resizeEvent(QResizeEvent* event) {
    syncImage();
    QWidget::resizeEvent(event);
}

void PictureBox::mousePressEvent(QMouseEvent* event) {
    const int b = mouseButtons(event->button());
    if (b == 0) return;
    pressed_ = true;
    afterDoubleClick_ = false;
    const QPointF u = fromPixel(std::floor(event->position().x()), std::floor(event->position().y()));
    mouseDownAt(b, shiftState(event->modifiers()), u.x(), u.y());
}

void PictureBox::mouseMoveEvent(QMouseEvent* event) {
    const QPointF u = fromPixel(std::floor(event->position().x()), std::floor(event->position().y()));
    mouseMoveAt(mouseButtons(event->buttons()), shiftState(event->modifiers()), u.x(), u.y());
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
    const int b = mouseButtons(event->button());
    if (b == 0) return;
    const QPointF u = fromPixel(std::floor(event->position().x()), std::floor(event->position().y()));
    const bool click = pressed_ && !afterDoubleClick_ && rect().contains(event->position().toPoint());
    if (event->buttons() == Qt::NoButton) {
        pressed_ = false;
        afterDoubleClick_ = false;
    }
    mouseUpAt(b, shiftState(event->modifiers()), u.x(), u.y());
    if (click) clickAt();
}

void PictureBox::mouseDoubleClickEvent(QMouseEvent* event) {
    if (mouseButtons(event->button()) == 0) return;
    pressed_ = true;
    afterDoubleClick_ = true;
    dblClickAt();
}

}  // namespace vx
