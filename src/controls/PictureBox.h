#pragma once
// The picture box every window draws on: a persistent 24-bit image the size of the control, a user
// scale, a pen (ForeColor, DrawWidth) and a fill, and mouse events in user coordinates.
// Every colour is kept exactly as drawn (no smoothing or blending), so pixels can be read back
// for colour-coded picking.
#include <QColor>
#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QString>
#include <QWidget>
#include <functional>

#include "core/PictureLimits.h"

namespace vx {

class PictureBox : public QWidget {
    Q_OBJECT
public:
    // Pictures read from files or the clipboard larger than this (core/PictureLimits.h) are refused
    // before they are decoded: a side of 8192 pixels and
    // 4096 x 4096 pixels in all, well above every picture the program works on (the image editor's
    // largest is 2054 pixels square) and above the photographs a user may open.
    static constexpr int MaxPictureSide = ReadPictureMaxSide;
    static constexpr qint64 MaxPicturePixels = ReadPictureMaxPixels;
    // The memory a decoder may take for one picture: the largest accepted one at 4 bytes a pixel.
    static constexpr int MaxPictureMegabytes = int(MaxPicturePixels * 4 / (1024 * 1024));
    // Sets the toolkit's limit on the memory a picture decoder may take (process-wide) to
    // MaxPictureMegabytes: pictures that reach the toolkit by other ways (the clipboard) keep to it.
    static void LimitPictureAllocation();

    // FillStyle values: solid, transparent (the start value), then the six hatch patterns
    // (horizontal, vertical, upward diagonal, downward diagonal, cross, diagonal cross).
    enum FillStyles { FillSolid = 0, FillTransparent = 1 };

    explicit PictureBox(QWidget* parent = nullptr);

    // Colours are R + 256 * G + 65536 * B. Bits above the 24 colour bits are ignored.
    static int RGB(int r, int g, int b);
    static QColor toQColor(int colour);
    static int fromQColor(const QColor& colour);

    // ---- User scale. The start is pixels: (0, 0) at the top left, width and height in pixels.
    // The scale keeps its units per pixel when the control is resized (ScaleWidth and ScaleHeight
    // then follow the new size). A negative ScaleHeight makes y grow upwards.
    double ScaleLeft() const { return left_; }
    double ScaleTop() const { return top_; }
    double ScaleWidth() const;
    double ScaleHeight() const;
    void setScaleLeft(double left);
    void setScaleTop(double top);
    void setScaleWidth(double width);    // 0 or not finite: invalid value
    void setScaleHeight(double height);  // 0 or not finite: invalid value
    void setScale(double left, double top, double width, double height);
    void setPixelScale();  // back to pixels with the origin at the top left

    // Continuous conversions: pixel coordinates have (0, 0) at the top-left corner of pixel (0, 0).
    QPointF toPixel(double x, double y) const {
        return QPointF((x - left_) / unitsPerPixelX_, (y - top_) / unitsPerPixelY_);
    }
    QPointF fromPixel(double px, double py) const;
    // The pixel a user point falls on (nearest pixel coordinate).
    QPoint pixelAt(double x, double y) const;

    // ---- Properties.
    bool AutoRedraw() const { return autoRedraw_; }
    void setAutoRedraw(bool on) { autoRedraw_ = on; }
    // With AutoSize a new picture (setImage, LoadPicture) resizes the control to its size;
    // without it the picture is placed at the top left of the control's image.
    bool AutoSize() const { return autoSize_; }
    void setAutoSize(bool on) { autoSize_ = on; }
    int ForeColor() const { return foreColor_; }
    void setForeColor(int colour) { foreColor_ = colour & 0xFFFFFF; }
    int BackColor() const { return backColor_; }
    void setBackColor(int colour);  // also clears the image to the new colour
    int DrawWidth() const { return drawWidth_; }
    void setDrawWidth(int width);  // 1..32767, else invalid value
    int FillStyle() const { return fillStyle_; }
    void setFillStyle(int style);  // 0..7, else invalid value
    int FillColor() const { return fillColor_; }
    void setFillColor(int colour);
    double CurrentX() const { return currentX_; }
    double CurrentY() const { return currentY_; }
    void setCurrentX(double x) { currentX_ = x; }
    void setCurrentY(double y) { currentY_ = y; }

    // ---- Drawing in user coordinates; the forms without a colour use ForeColor. Each leaves the
    // current position at its last point (Circle: the centre).
    // A dot: one pixel, or with DrawWidth w > 1 a filled round dot w pixels across. The dot is centred
    // on the pixel the point falls on (pixelAt: the nearest, a half rounding up), and its w x w box
    // starts (w - 1) / 2 pixels (rounded down) left of and above that pixel: an even width reaches one
    // pixel further right and down than left and up.
    void PSet(double x, double y);
    void PSet(double x, double y, int colour);
    // A line with both end pixels lit; DrawWidth 1 lights exactly the Bresenham pixels.
    void Line(double x1, double y1, double x2, double y2);
    void Line(double x1, double y1, double x2, double y2, int colour);
    void LineTo(double x, double y);  // from the current position
    // A rectangle outline; `filled` fills it with the line colour, otherwise FillStyle applies.
    void Box(double x1, double y1, double x2, double y2);
    void Box(double x1, double y1, double x2, double y2, int colour, bool filled);
    // A circle outline DrawWidth thick, filled by FillStyle; the radius is in user x units.
    void Circle(double x, double y, double radius);
    void Circle(double x, double y, double radius, int colour);
    // Text at the current position in ForeColor; the position moves to the start of the next line.
    void Print(const QString& text);
    // Clears to BackColor; the current position goes to (ScaleLeft, ScaleTop).
    void Cls();
    // Copies a picture unscaled with its top-left corner at the user point.
    void PaintPicture(const QImage& picture, double x, double y);
    // The colour at a user point, or -1 outside the picture.
    int Point(double x, double y) const;

    // Pixel access in pixel coordinates: -1 outside; writing outside does nothing.
    int pixel(int px, int py) const;
    void setPixel(int px, int py, int colour);

    void Refresh();  // repaints from the image at once

    // Many drawing calls in a row (a whole redraw): while a Batch is open the drawing calls write
    // straight into the image without asking for a repaint each, and closing the last open Batch
    // asks for one repaint when anything was drawn. What is drawn is the same as without a Batch.
    class Batch {
    public:
        explicit Batch(PictureBox& picture);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        PictureBox& picture_;
    };

    // The persistent image (Format_RGB32, the control's size). After writing to it directly,
    // call Refresh or update.
    QImage& image();
    const QImage& image() const;
    // Replaces the content with a picture (see AutoSize); transparent parts show BackColor.
    void setImage(const QImage& picture);

    // Reads a BMP, ICO, GIF or JPEG file into the picture. On failure returns false with the
    // reason and leaves the picture as it was. The canvas every format declares (a bitmap's header,
    // a GIF's logical screen, an icon's largest entry, a JPEG's frame) is checked against the limits
    // above before anything is decoded.
    bool LoadPicture(const QString& path, QString* reason = nullptr);
    // Writes the image as a 24-bit BMP, replacing the file only when the whole write succeeded.
    bool SavePicture(const QString& path, QString* reason = nullptr) const;
    // For tests: the next SavePicture of any picture fails part-way through writing, as on a full disk.
    static void failNextSaveForTesting();

    // ---- Events. Buttons: 1 left, 2 right, 4 middle (for a move, the set of buttons held);
    // shift: 1 Shift, 2 Ctrl, 4 Alt; x, y in user coordinates. Each runs inside the command boundary.
    std::function<void(int button, int shift, double x, double y)> onMouseDown;
    std::function<void(int button, int shift, double x, double y)> onMouseMove;
    std::function<void(int button, int shift, double x, double y)> onMouseUp;
    std::function<void()> onClick;
    std::function<void()> onDblClick;

    void mouseDownAt(int button, int shift, double x, double y);
    void mouseMoveAt(int button, int shift, double x, double y);
    void mouseUpAt(int button, int shift, double x, double y);
    void clickAt();
    void dblClickAt();

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void syncImage() const;  // matches the image to the control's size, keeping the top left
    // Makes the image match the control and takes its pixel rows for writing (once per Batch).
    void prepare();
    // The image's pixel buffer may have moved (filled, replaced, painted on with a painter).
    void imageTouched() { rasterReady_ = false; }
    // Something was drawn: a repaint now, or one when the open Batch closes.
    void changed();
    int pixelWidth() const;
    int pixelHeight() const;
    void plot(int px, int py, QRgb rgb);
    void dot(int px, int py, QRgb rgb);
    void bresenham(int x0, int y0, int x1, int y1, QRgb rgb);
    void pixelLine(double x0, double y0, double x1, double y1, int colour);
    void outlineCircle(int cx, int cy, int r, QRgb rgb);
    bool fillsInside() const { return fillStyle_ != FillTransparent; }
    QBrush fillBrush() const;
    QImage opaqueOnBack(const QImage& picture) const;

    mutable QImage image_;
    // The image's pixels as the drawing calls write them: taken once per call, or once per Batch.
    struct Raster {
        QRgb* bits = nullptr;
        qsizetype stride = 0;  // in pixels
        int width = 0;
        int height = 0;
    };
    Raster raster_;
    mutable bool rasterReady_ = false;
    int batchDepth_ = 0;
    bool repaintWanted_ = false;
    double left_ = 0;
    double top_ = 0;
    double unitsPerPixelX_ = 1;
    double unitsPerPixelY_ = 1;
    bool autoRedraw_ = true;
    bool autoSize_ = false;
    int foreColor_ = 0;
    int backColor_ = 0xFFFFFF;
    int drawWidth_ = 1;
    int fillStyle_ = FillTransparent;
    int fillColor_ = 0;
    double currentX_ = 0;
    double currentY_ = 0;
    bool pressed_ = false;
    bool afterDoubleClick_ = false;
};

}  // namespace vx
