#pragma once
// The picture box every window draws on: it shows a picture with persistent drawing (PictureCanvas:
// a 24-bit image, a user scale, a pen (ForeColor, DrawWidth) and a fill), takes files, and gives
// mouse events in user coordinates. The picture's outer size is the control's size; with no border
// (the start) the image is the control's size too. Every colour is kept exactly as drawn (no
// smoothing or blending), so pixels can be read back for colour-coded picking.
#include <QColor>
#include <QIODevice>
#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QString>
#include <QWidget>
#include <functional>

#include "core/PictureCanvas.h"
#include "core/PictureLimits.h"

namespace vx {

class PictureBox : public QWidget, private PictureCanvas::View {
    Q_OBJECT
public:
    // Pictures read from files or the clipboard larger than this (core/PictureLimits.h) are refused
    // before they are decoded: a side of 8192 pixels and
    // 4096 x 4096 pixels in all, well above every picture the program works on (the image editor's
    // largest is 2054 pixels square) and above the photographs a user may open.
    static constexpr int MaxPictureSide = ReadPictureMaxSide;
    static constexpr qint64 MaxPicturePixels = ReadPictureMaxPixels;
    // The memory a decoder may take for one picture: the largest accepted one at 8 bytes a pixel,
    // as a decoder holds a picture of 16 bits a channel (a PNG another program offers).
    static constexpr int MaxPictureMegabytes = int(MaxPicturePixels * 8 / (1024 * 1024));
    // Sets the toolkit's limit on the memory a picture decoder may take (process-wide) to
    // MaxPictureMegabytes: pictures that reach the toolkit by other ways (the clipboard) keep to it.
    static void LimitPictureAllocation();

    // FillStyle values: solid, transparent (the start value), then the six hatch patterns
    // (horizontal, vertical, upward diagonal, downward diagonal, cross, diagonal cross).
    enum FillStyles { FillSolid = 0, FillTransparent = 1 };

    explicit PictureBox(QWidget* parent = nullptr);
    ~PictureBox() override;

    // The picture the box shows, its size matched to the control's. Changing its outer size, place
    // or visibility moves, sizes and shows the control to match.
    PictureCanvas& canvas();
    const PictureCanvas& canvas() const;
    // With it, a picture put in (setImage, LoadPicture) becomes the loaded picture under the drawing:
    // clearing returns to it. Without it (the start) the picture is drawn into the image.
    bool keepsLoadedPicture() const { return keepsLoaded_; }
    void setKeepsLoadedPicture(bool on) { keepsLoaded_ = on; }

    // Colours are R + 256 * G + 65536 * B. Bits above the 24 colour bits are ignored.
    static int RGB(int r, int g, int b);
    static QColor toQColor(int colour);
    static int fromQColor(const QColor& colour);

    // ---- User scale. The start is pixels: (0, 0) at the top left, width and height in pixels.
    // The scale keeps its units per pixel when the control is resized (ScaleWidth and ScaleHeight
    // then follow the new size). A negative ScaleHeight makes y grow upwards.
    double ScaleLeft() const { return canvas_.ScaleLeft(); }
    double ScaleTop() const { return canvas_.ScaleTop(); }
    double ScaleWidth() const;
    double ScaleHeight() const;
    void setScaleLeft(double left);
    void setScaleTop(double top);
    void setScaleWidth(double width);    // 0 or not finite: invalid value
    void setScaleHeight(double height);  // 0 or not finite: invalid value
    void setScale(double left, double top, double width, double height);
    void setPixelScale();  // back to pixels with the origin at the top left

    // Continuous conversions: pixel coordinates have (0, 0) at the top-left corner of pixel (0, 0).
    QPointF toPixel(double x, double y) const { return canvas_.toPixel(x, y); }
    QPointF fromPixel(double px, double py) const { return canvas_.fromPixel(px, py); }
    // The pixel a user point falls on (nearest pixel coordinate).
    QPoint pixelAt(double x, double y) const { return canvas_.pixelAt(x, y); }

    // ---- Properties.
    bool AutoRedraw() const { return autoRedraw_; }
    void setAutoRedraw(bool on) { autoRedraw_ = on; }
    // With AutoSize a new picture (setImage, LoadPicture) resizes the control to its size;
    // without it the picture is placed at the top left of the control's image.
    bool AutoSize() const { return autoSize_; }
    void setAutoSize(bool on) { autoSize_ = on; }
    int ForeColor() const { return canvas_.ForeColor(); }
    void setForeColor(int colour) { canvas_.setForeColor(colour); }
    int BackColor() const { return canvas_.BackColor(); }
    void setBackColor(int colour);  // also clears the image to the new colour
    int DrawWidth() const { return canvas_.DrawWidth(); }
    void setDrawWidth(int width) { canvas_.setDrawWidth(width); }  // 1..32767, else invalid value
    int FillStyle() const { return canvas_.FillStyle(); }
    void setFillStyle(int style) { canvas_.setFillStyle(style); }  // 0..7, else invalid value
    int FillColor() const { return canvas_.FillColor(); }
    void setFillColor(int colour) { canvas_.setFillColor(colour); }
    double CurrentX() const { return canvas_.CurrentX(); }
    double CurrentY() const { return canvas_.CurrentY(); }
    void setCurrentX(double x) { canvas_.setCurrentX(x); }
    void setCurrentY(double y) { canvas_.setCurrentY(y); }

    // ---- Drawing in user coordinates, as PictureCanvas draws (the forms without a colour use
    // ForeColor).
    void PSet(double x, double y);
    void PSet(double x, double y, int colour);
    void Line(double x1, double y1, double x2, double y2);
    void Line(double x1, double y1, double x2, double y2, int colour);
    void LineTo(double x, double y);
    void Box(double x1, double y1, double x2, double y2);
    void Box(double x1, double y1, double x2, double y2, int colour, bool filled);
    void Circle(double x, double y, double radius);
    void Circle(double x, double y, double radius, int colour);
    // Text at the current position in ForeColor; the position moves to the start of the next line.
    void Print(const QString& text);
    // Clears to the loaded picture on BackColor; the current position goes to (ScaleLeft, ScaleTop).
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
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        PictureCanvas::Batch batch_;
    };

    // The persistent image (Format_RGB32, the drawing area: without a border the control's size).
    // After writing to it directly, call Refresh or update.
    QImage& image();
    const QImage& image() const;
    // Replaces the content with a picture (see AutoSize); transparent parts show BackColor.
    void setImage(const QImage& picture);

    // Whether a picture of that size may be taken from a file or the clipboard (at least 1 x 1, at
    // most MaxPictureSide a side and MaxPicturePixels in all).
    static bool FitsReadLimits(qint64 width, qint64 height);
    // Reads a BMP, ICO, GIF or JPEG file, checked as LoadPicture checks it: the picture, or a null
    // picture with the reason.
    static QImage ReadPicture(const QString& path, QString* reason = nullptr);
    // The size the headers of the picture on the device declare, read without decoding anything:
    // a GIF's canvas, an icon's largest entry, a bitmap's width and height (a top-down bitmap's
    // negative height as its rows), otherwise what the format's reader finds in the header. An
    // invalid size when the headers tell none. The device is left at its start.
    static QSize DeclaredSize(QIODevice& device);
    // The picture in Format_RGB32, its transparent parts over black.
    static QImage Opaque(const QImage& picture);
    // Writes a picture as a 24-bit BMP as SavePicture does (Opaque first).
    static bool SaveBitmap(const QImage& picture, const QString& path, QString* reason = nullptr);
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
    void setVisible(bool visible) override;  // the picture's visibility follows

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void canvasChanged() override { update(); }
    void canvasRefresh() override { repaint(); }
    void canvasGeometry() override;
    QPointF userPoint(const QPointF& position) const;
    // Matches the picture's outer size, place and visibility to the control's.
    void syncImage() const;

    mutable PictureCanvas canvas_;
    mutable bool syncing_ = false;
    mutable QSize refused_;  // a control size the picture could not take
    bool autoSize_ = false;
    bool keepsLoaded_ = false;
    bool autoRedraw_ = true;
    bool pressed_ = false;
    bool afterDoubleClick_ = false;
};

}  // namespace vx
