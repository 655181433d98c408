/*
 * Puts a PictureCanvas on screen as a widget and moves pictures between it and files. Most calls
 * reach the canvas through canvas(), which first brings its size, place and visibility in line
 * with the widget; canvasGeometry() carries changes the other way, and syncing_ keeps the two from
 * answering each other. Reading measures a file from its headers before a decoder runs, then
 * checks the decoded size again. Saving flattens transparency and replaces the target file only
 * once the new one is complete. Mouse events are turned into the canvas's own units and passed to
 * the handlers through runCommand.
 */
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
#include <climits>
#include <cmath>
#include <utility>

#include "controls/Controls.h"
#include "core/Command.h"
#include "core/Errors.h"

namespace vx {

namespace {

// A size fails on either side alone or on its area. The sides are tested first, so the product is
// formed only when both are within MaxPictureSide.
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
    // The sides grow separately, so the result can be a size that no single entry has: 256 x 16
    // and 16 x 256 give 256 x 256. For a limit check this errs towards the larger canvas.
    void include(qint64 w, qint64 h) {
        known = true;
        width = std::max(width, w);
        height = std::max(height, h);
    }
};

// Failure and end of file show as an empty or short array, so callers check the length before
// decoding bytes. The file position moves with each read.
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
    // The low three bits n stand for 2^(n+1) colours of three bytes each: n = 7 gives 256 colours,
    // 768 bytes, and the blocks then start at 781.
    if (d[10] & 0x80) pos += 3 * (qint64(2) << (d[10] & 7));  // the global colour table
    // Extensions come before the first frame's descriptor; each is a label and sub-blocks.
    for (;;) {
        // The walk ends at the first frame, at a byte that starts no extension, or at the end of
        // the file. Whatever was measured by then is returned, so a cut file still yields its
        // screen size.
        const QByteArray tag = readAt(file, pos, 1);
        if (tag.isEmpty()) return c;
        if (tag[0] == '\x2C') {
            const QByteArray frame = readAt(file, pos + 1, 8);
            if (frame.size() < 8) return c;
            const uchar* f = reinterpret_cast<const uchar*>(frame.constData());
            // The frame's offset counts too: a frame 50 wide placed at 100 reaches to 150. The sum
            // is made in 64 bits.
            c.include(qint64(qFromLittleEndian<quint16>(f)) + qFromLittleEndian<quint16>(f + 4),
                      qint64(qFromLittleEndian<quint16>(f + 2)) + qFromLittleEndian<quint16>(f + 6));
            return c;
        }
        if (tag[0] != '\x21') return c;
        // Steps over the introducer and the label, to the first sub-block's size byte.
        pos += 2;
        for (;;) {
            const QByteArray size = readAt(file, pos, 1);
            if (size.isEmpty()) return c;
            const int n = static_cast<uchar>(size[0]);
            // Moves past the size byte and its data. A size of 0 closes the extension, and pos
            // already stands behind it when the loop ends.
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
    // The entry count comes from the file and may promise more than it holds; the loop below stops
    // at the last whole 16-byte entry that was read.
    const QByteArray directory = readAt(file, 6, qint64(entries) * 16);
    for (int i = 0; i < entries && (i + 1) * 16 <= directory.size(); ++i) {
        const uchar* e = reinterpret_cast<const uchar*>(directory.constData()) + i * 16;
        // A side is one byte here, and 0 stands for 256.
        c.include(e[0] == 0 ? 256 : e[0], e[1] == 0 ? 256 : e[1]);
        // 24 bytes are enough for both kinds: a PNG's width and height end exactly there, after 8
        // bytes of signature and 8 of chunk length and type.
        const QByteArray image = readAt(file, qFromLittleEndian<quint32>(e + 12), 24);
        // An entry whose image cannot be read still counts with its directory size.
        if (image.size() < 24) continue;
        const uchar* h = reinterpret_cast<const uchar*>(image.constData());
        if (image.startsWith("\x89PNG\r\n\x1a\n")) {
            c.include(qFromBigEndian<quint32>(h + 16), qFromBigEndian<quint32>(h + 20));
        } else if (qFromLittleEndian<quint32>(h) >= 12) {
            // A stored height of 64 means 32 rows of picture. The values are widened before abs,
            // because the lowest 32-bit number has no positive counterpart in 32 bits.
            c.include(std::abs(qint64(qFromLittleEndian<qint32>(h + 4))),
                      std::abs(qint64(qFromLittleEndian<qint32>(h + 8))) / 2);
        }
    }
    return c;
}

// Type 1 is an icon and type 2 a cursor.
bool isIconHeader(const QByteArray& head) {
    return head.size() >= 6 && head[0] == 0 && head[1] == 0 && (head[2] == 1 || head[2] == 2) && head[3] == 0;
}

// The canvas of a GIF or an icon, which may be larger than the size their readers report.
Canvas headerCanvas(QIODevice& file) {
    // Peeking leaves the position alone, so the device must stand at its start here. The two walks
    // below do move it.
    const QByteArray head = file.peek(16);
    if (head.startsWith("GIF87a") || head.startsWith("GIF89a")) return gifCanvas(file);
    if (isIconHeader(head)) return iconCanvas(file);
    return {};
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
    // 26 bytes reach the end of the bit count in the short 12-byte header; the longer header needs
    // 34, up to the end of its compression field.
    if (head.size() < 26 || !head.startsWith("BM")) return false;
    const uchar* d = reinterpret_cast<const uchar*>(head.constData());
    out.dataOffset = qFromLittleEndian<quint32>(d + 10);
    const quint32 infoSize = qFromLittleEndian<quint32>(d + 14);
    // The short header has 16-bit sides and no compression field, so compression stays 0.
    if (infoSize == 12) {
        out.width = qFromLittleEndian<quint16>(d + 18);
        out.height = qFromLittleEndian<quint16>(d + 20);
        out.bitCount = qFromLittleEndian<quint16>(d + 24);
        return true;
    }
    if (head.size() < 34) return false;
    // The width keeps its sign so that callers can refuse a negative one. A negative height is
    // legal and means rows stored top down, hence the abs on the next line.
    out.width = qFromLittleEndian<qint32>(d + 18);
    out.height = std::abs(static_cast<qint64>(qFromLittleEndian<qint32>(d + 22)));
    out.bitCount = qFromLittleEndian<quint16>(d + 28);
    out.compression = qFromLittleEndian<quint32>(d + 30);
    return true;
}

}  // namespace

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {
    // Qt no longer clears the background, so paintEvent must cover the whole widget itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Moves arrive without a button held as well.
    setMouseTracking(true);
    canvas_.setView(this);
    syncImage();
}

// Detaches the canvas before the widget goes, so it keeps no pointer to a destroyed view.
PictureBox::~PictureBox() { canvas_.setView(nullptr); }

// ---- Colours

int PictureBox::RGB(int r, int g, int b) {
    // Red is the lowest byte and blue the highest: RGB(255, 128, 0) is 255 + 256 * 128 = 33023.
    // Parts out of range are clamped, so 300 counts as 255.
    return std::clamp(r, 0, 255) + 256 * std::clamp(g, 0, 255) + 65536 * std::clamp(b, 0, 255);
}

QColor PictureBox::toQColor(int colour) { return QColor(PictureCanvas::toRgb(colour)); }

int PictureBox::fromQColor(const QColor& colour) { return PictureCanvas::fromRgb(colour.rgb()); }

// ---- The picture

void PictureBox::syncImage() const {
    // Copies the widget's state to the canvas. It is const because reading accessors need it too,
    // and syncing_ makes canvasGeometry() return at once while it runs.
    const QSize want(std::max(0, width()), std::max(0, height()));
    syncing_ = true;
    if (want != canvas_.outerSize() && want != refused_) {
        // A size the picture cannot take leaves it as it was; it is not tried again.
        refused_ = canvas_.setOuterSize(want) ? QSize() : want;
    }
    canvas_.setPlace(pos());
    canvas_.setVisible(!isHidden());
    syncing_ = false;
}

// Syncing on access matters because Qt delays the resize event of a widget that is not shown; a
// caller that resizes and draws at once still gets an image of the new size.
PictureCanvas& PictureBox::canvas() {
    syncImage();
    return canvas_;
}

const PictureCanvas& PictureBox::canvas() const {
    syncImage();
    return canvas_;
}

void PictureBox::canvasGeometry() {
    // The canvas is being updated from the widget, so there is nothing to carry back.
    if (syncing_) return;
    if (size() != canvas_.outerSize()) resize(canvas_.outerSize());
    if (pos() != canvas_.place()) move(canvas_.place());
    // Equal values mean disagreement, since one says hidden and the other visible. The base method
    // is called directly to avoid writing the value back to the canvas.
    if (isHidden() == canvas_.Visible()) QWidget::setVisible(canvas_.Visible());
}

void PictureBox::setVisible(bool visible) {
    QWidget::setVisible(visible);
    syncing_ = true;
    // isHidden() tells whether the box itself was hidden; isVisible() would also be false while
    // its parent window is not shown.
    canvas_.setVisible(!isHidden());
    syncing_ = false;
}

QPointF PictureBox::userPoint(const QPointF& position) const {
    // The position is cut down to a whole pixel and counted from the drawing area: 12.7 with an
    // origin of 2 is pixel 10.
    const QPoint origin = canvas_.drawingOrigin();
    return fromPixel(std::floor(position.x()) - origin.x(), std::floor(position.y()) - origin.y());
}

// Going through canvas() brings the size up to date before the batch starts.
PictureBox::Batch::Batch(PictureBox& picture) : batch_(picture.canvas()) {}

QImage& PictureBox::image() { return canvas().image(); }

const QImage& PictureBox::image() const { return canvas().image(); }

void PictureBox::setImage(const QImage& picture) {
    // The resize comes first, so that canvas() below already takes on the new size before it
    // receives the picture.
    if (autoSize_ && !picture.isNull()) resize(picture.size());
    // A size the window system would not give keeps the top left of the picture.
    PictureCanvas& c = canvas();
    if (keepsLoaded_)
        c.setLoadedPicture(picture);
    else
        c.setImage(picture);
}

void PictureBox::Refresh() { repaint(); }

QSize PictureBox::sizeHint() const {
    return canvas_.outerSize().isEmpty() ? QSize(100, 100) : canvas_.outerSize();
}

// ---- Scale

double PictureBox::ScaleWidth() const { return canvas().ScaleWidth(); }
double PictureBox::ScaleHeight() const { return canvas().ScaleHeight(); }
// The left, top and pixel scale setters go to canvas_ without a sync; those that set a width or
// height sync first.
void PictureBox::setScaleLeft(double left) { canvas_.setScaleLeft(left); }
void PictureBox::setScaleTop(double top) { canvas_.setScaleTop(top); }
void PictureBox::setScaleWidth(double w) { canvas().setScaleWidth(w); }
void PictureBox::setScaleHeight(double h) { canvas().setScaleHeight(h); }
void PictureBox::setScale(double left, double top, double w, double h) { canvas().setScale(left, top, w, h); }
void PictureBox::setPixelScale() { canvas_.setPixelScale(); }

// ---- Properties

void PictureBox::setBackColor(int colour) { canvas().setBackColor(colour); }

// ---- Pixels and drawing

int PictureBox::pixel(int px, int py) const { return canvas().pixel(px, py); }
void PictureBox::setPixel(int px, int py, int colour) { canvas().setPixel(px, py, colour); }
int PictureBox::Point(double x, double y) const { return canvas().Point(x, y); }
void PictureBox::PSet(double x, double y) { canvas().PSet(x, y); }
void PictureBox::PSet(double x, double y, int colour) { canvas().PSet(x, y, colour); }
void PictureBox::Line(double x1, double y1, double x2, double y2) { canvas().Line(x1, y1, x2, y2); }
void PictureBox::Line(double x1, double y1, double x2, double y2, int colour) {
    canvas().Line(x1, y1, x2, y2, colour);
}
void PictureBox::LineTo(double x, double y) { canvas().LineTo(x, y); }
void PictureBox::Box(double x1, double y1, double x2, double y2) { canvas().Box(x1, y1, x2, y2); }
void PictureBox::Box(double x1, double y1, double x2, double y2, int colour, bool filled) {
    canvas().Box(x1, y1, x2, y2, colour, filled);
}
void PictureBox::Circle(double x, double y, double radius) { canvas().Circle(x, y, radius); }
void PictureBox::Circle(double x, double y, double radius, int colour) {
    canvas().Circle(x, y, radius, colour);
}
void PictureBox::Cls() { canvas().Cls(); }
void PictureBox::PaintPicture(const QImage& picture, double x, double y) {
    canvas().PaintPicture(picture, x, y);
}

void PictureBox::Print(const QString& text) {
    PictureCanvas& c = canvas();
    QFont f = font();
    // Without smoothing, the text leaves no blended colours in the picture for pixel() or Point()
    // to read back.
    f.setStyleStrategy(QFont::NoAntialias);
    const QFontMetrics fm(f);
    const QStringList lines = text.split(QLatin1Char('\n'));
    // The line height in the canvas's units: 16 pixels at 15 units a pixel make a step of 240.
    const double lineStep = fm.height() * c.unitsPerPixelY();
    QImage& picture = c.image();
    if (!picture.isNull()) {
        QPainter p(&picture);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setRenderHint(QPainter::TextAntialiasing, false);
        p.setFont(f);
        p.setPen(toQColor(c.ForeColor()));
        for (const QString& line : lines) {
            const QPointF at = toPixel(c.CurrentX(), c.CurrentY());
            // The position may be infinite, not a number or far outside, as the scale is free.
            // Such a line is not drawn, but the current position still moves on.
            if (std::isfinite(at.x()) && std::isfinite(at.y()) && std::fabs(at.x()) < (1 << 24) &&
                std::fabs(at.y()) < (1 << 24)) {
                // CurrentY is the top of the line while drawText expects the baseline, so the
                // ascent is added.
                p.drawText(QPoint(c.roundPixel(at.x()), c.roundPixel(at.y()) + fm.ascent()), line);
            }
            // The first line starts at CurrentX and the later ones at the left edge; afterwards
            // the position is at the left edge below the last line.
            c.setCurrentX(c.ScaleLeft());
            c.setCurrentY(c.CurrentY() + lineStep);
        }
    } else {
        // With no image to draw on, the position ends where drawing would have left it.
        c.setCurrentX(c.ScaleLeft());
        c.setCurrentY(c.CurrentY() + lines.size() * lineStep);
    }
    // The text was painted straight into the image, so the canvas has to be told. The painter has
    // ended by then.
    c.imageTouched();
    c.changed();
}

// ---- Files

void PictureBox::LimitPictureAllocation() { QImageReader::setAllocationLimit(MaxPictureMegabytes); }

bool PictureBox::FitsReadLimits(qint64 width, qint64 height) {
    return width >= 1 && height >= 1 && !tooLarge(width, height);
}

// On failure the box keeps the picture it had.
bool PictureBox::LoadPicture(const QString& path, QString* reason) {
    const QImage picture = ReadPicture(path, reason);
    if (picture.isNull()) return false;
    setImage(picture);
    return true;
}

// Returns a null image on failure and then fills reason, if one was given; on success reason is
// left untouched. The checks run from cheap to costly, with the decoder last.
QImage PictureBox::ReadPicture(const QString& path, QString* reason) {
    auto refuse = [reason](const QString& why) {
        if (reason) *reason = why;
        return QImage();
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
            // Rows are padded to four bytes: 10 pixels of 24 bits are 240 bits, which makes 8
            // words or 32 bytes. The sides have passed the limits above, which keeps these
            // products small.
            const qint64 row = ((bmp.width * bmp.bitCount + 31) / 32) * 4;
            if (file.size() < bmp.dataOffset + row * bmp.height) {
                return refuse(QStringLiteral("The picture file is cut short"));
            }
        }
    }
    // Every format's declared canvas is checked before a decoder allocates it.
    const Canvas canvas = headerCanvas(file);
    // Other formats, JPEG among them, leave known false and are measured by the reader further
    // down.
    if (canvas.known && tooLarge(canvas.width, canvas.height)) {
        return refuse(QStringLiteral("The picture is too large (%1 pixels)")
                          .arg(sizeText(canvas.width, canvas.height)));
    }
    // Measuring may have left the position anywhere, and the reader starts from where the file
    // stands.
    if (!file.seek(0)) return refuse(file.errorString());
    // This limit is a setting of QImageReader for the whole process, not for this reader.
    LimitPictureAllocation();
    QImageReader reader(&file);
    // The content decides the format, so a wrong file extension does no harm.
    reader.setDecideFormatFromContent(true);
    if (!reader.canRead()) return refuse(QStringLiteral("Not a picture file: %1").arg(reader.errorString()));
    const QByteArray format = reader.format().toLower();
    // Qt may read further formats through its plug-ins; they are turned away here before decoding.
    if (format != "bmp" && format != "ico" && format != "gif" && format != "jpeg" && format != "jpg") {
        return refuse(QStringLiteral("Unsupported picture format \"%1\"").arg(QString::fromLatin1(format)));
    }
    const QSize declared = reader.size();
    // A format that cannot tell its size in advance gives an invalid one and is checked after
    // decoding instead.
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
    return picture;
}

QSize PictureBox::DeclaredSize(QIODevice& device) {
    // Stays invalid when no size can be found.
    QSize size;
    const Canvas canvas = headerCanvas(device);
    BmpHeader bmp;
    if (readBmpHeader(device.peek(64), bmp)) {
        // A bitmap without rows or columns declares no size; its decoding refuses it.
        if (bmp.width > 0 && bmp.height > 0)
            size =
                QSize(int(std::min<qint64>(bmp.width, INT_MAX)), int(std::min<qint64>(bmp.height, INT_MAX)));
    } else if (canvas.known) {
        // A PNG inside an icon can declare sides beyond int: 4000000000 becomes INT_MAX instead of
        // turning negative.
        size = QSize(int(std::min<qint64>(canvas.width, INT_MAX)),
                     int(std::min<qint64>(canvas.height, INT_MAX)));
    } else if (device.seek(0)) {
        QImageReader reader(&device);
        reader.setDecideFormatFromContent(true);
        size = reader.size();
    }
    // Leaves the device at its start, ready for decoding.
    device.seek(0);
    return size;
}

namespace {
// Works for one save: SaveBitmap clears it as it fails.
bool failNextSave = false;
}  // namespace

void PictureBox::failNextSaveForTesting() { failNextSave = true; }

QImage PictureBox::Opaque(const QImage& source) {
    if (!source.hasAlphaChannel()) return source.convertToFormat(QImage::Format_RGB32);
    QImage picture(source.size(), QImage::Format_RGB32);
    // Transparent parts are blended onto black, so a half-transparent white pixel becomes a middle
    // grey.
    picture.fill(Qt::black);
    QPainter p(&picture);
    p.drawImage(0, 0, source);
    return picture;
}

bool PictureBox::SavePicture(const QString& path, QString* reason) const {
    return SaveBitmap(image(), path, reason);
}

bool PictureBox::SaveBitmap(const QImage& source, const QString& path, QString* reason) {
    auto refuse = [reason](const QString& why) {
        if (reason) *reason = why;
        return false;
    };
    if (source.isNull()) return refuse(QStringLiteral("The picture is empty"));
    const QImage picture = Opaque(source);
    // QSaveFile writes to a temporary file and renames it on commit, so a failed save leaves an
    // existing file as it was.
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly)) {
        return refuse(out.errorString());
    }
    if (failNextSave) {
        failNextSave = false;
        // Some bytes are written first, so the simulated failure strikes in the middle of a save.
        out.write(QByteArray(64, 'B'));
        out.cancelWriting();
        return refuse(QStringLiteral("No space left on device"));
    }
    QImageWriter writer(&out, "bmp");
    if (!writer.write(picture)) {
        out.cancelWriting();
        return refuse(writer.errorString());
    }
    // Write errors held back until now show here, so success is reported only after the commit.
    if (!out.commit()) return refuse(out.errorString());
    return true;
}

// ---- Events

void PictureBox::mouseDownAt(int button, int shift, double x, double y) {
    if (!onMouseDown) return;
    // The handler may assign a new onMouseDown while it runs; the copy keeps the running function
    // alive. The other event methods do the same.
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
    const QPoint origin = canvas_.drawingOrigin();
    // True when the drawing area leaves part of the widget uncovered, by a border or because the
    // canvas refused the widget's size. That part is filled here, as Qt does not clear it.
    if (!QRect(origin, canvas_.drawingSize()).contains(rect())) {
        // The border around the drawing area: a sunken edge.
        p.fillRect(rect(), palette().color(QPalette::Window));
        p.setPen(palette().color(QPalette::Dark));
        p.drawLine(0, 0, width() - 1, 0);
        p.drawLine(0, 0, 0, height() - 1);
        p.setPen(palette().color(QPalette::Light));
        p.drawLine(width() - 1, 1, width() - 1, height() - 1);
        p.drawLine(1, height() - 1, width() - 1, height() - 1);
    }
    canvas_.paintTo(p, origin);
}

void PictureBox::resizeEvent(QResizeEvent* event) {
    syncImage();
    QWidget::resizeEvent(event);
}

void PictureBox::mousePressEvent(QMouseEvent* event) {
    const int b = mouseButtons(event->button());
    // A button without a number for the handlers is ignored.
    if (b == 0) return;
    pressed_ = true;
    afterDoubleClick_ = false;
    const QPointF u = userPoint(event->position());
    mouseDownAt(b, shiftState(event->modifiers()), u.x(), u.y());
}

void PictureBox::mouseMoveEvent(QMouseEvent* event) {
    const QPointF u = userPoint(event->position());
    // A move reports the buttons held at the time, where press and release report the one that
    // changed.
    mouseMoveAt(mouseButtons(event->buttons()), shiftState(event->modifiers()), u.x(), u.y());
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
    const int b = mouseButtons(event->button());
    if (b == 0) return;
    const QPointF u = userPoint(event->position());
    // Worked out before the flags are cleared below. A release outside the box, or the one that
    // ends a double click, is no click.
    const bool click = pressed_ && !afterDoubleClick_ && rect().contains(event->position().toPoint());
    // The flags last until the final button is up, so with two buttons pressed, each release
    // inside the box counts as a click.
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
    // Qt sends a double click in place of the second press, so the handlers see down, up, click,
    // double click, up.
    afterDoubleClick_ = true;
    dblClickAt();
}

}  // namespace vx
