#pragma once
// A picture with persistent drawing, without any window: the image that everything is drawn into,
// the loaded picture under it, the back colour, a pen (ForeColor, DrawWidth) and a fill, a user
// scale, and the picture's outer size, place in its container and visibility. A picture box shows
// one on screen; the image editor's pictures are such pictures, and code that paints on them needs
// no window.
//
// Layers: the image is the loaded picture, at the top left on the back colour, with everything drawn
// over it since. Clearing returns the image to the loaded picture; a new or emptied loaded picture
// discards the drawing. A loaded picture larger than the drawing area is cut at its edges, a smaller
// one leaves the back colour around it.
//
// Memory: the image is made when something first draws on it, reads it or takes it; until then the
// picture is its loaded picture on the back colour and is shown as such (paintTo), so a picture that
// nothing has drawn on yet costs no memory.
//
// Sizes: the outer size is the picture with its border; the drawing area (the image) lies inside.
// Pixel coordinates count from the drawing area's top left; reading outside it gives -1 and drawing
// outside it changes nothing. Every colour is kept exactly as drawn (no smoothing or blending), so
// pixels read back as they were written. Colours are R + 256 * G + 65536 * B.
#include <QBrush>
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QPointF>
#include <QSize>
#include <memory>
#include <vector>

namespace vx {

// How a real coordinate becomes a pixel: halves up, or halves to the even pixel.
enum class PixelRounding { HalfUp, HalfEven };

class PictureCanvas {
public:
    // FillStyle values: solid, transparent (the start value), then the six hatch patterns
    // (horizontal, vertical, upward diagonal, downward diagonal, cross, diagonal cross).
    enum FillStyles { FillSolid = 0, FillTransparent = 1 };

    // What shows the picture (a picture box): told when to repaint and when the outer size, the
    // place or the visibility changed.
    class View {
    public:
        virtual void canvasChanged() = 0;    // something was drawn: repaint when convenient
        virtual void canvasRefresh() = 0;    // repaint now
        virtual void canvasGeometry() = 0;   // outer size, place or visibility changed

    protected:
        ~View() = default;
    };

    PictureCanvas();
    ~PictureCanvas();
    PictureCanvas(const PictureCanvas&) = delete;
    PictureCanvas& operator=(const PictureCanvas&) = delete;

    void setView(View* view) { view_ = view; }

    static QRgb toRgb(int colour) {
        return qRgb(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
    }
    static int fromRgb(QRgb rgb) { return qRed(rgb) + 256 * qGreen(rgb) + 65536 * qBlue(rgb); }

    // ---- Sizes, place and visibility
    QSize outerSize() const { return outer_; }
    QSize drawingSize() const { return size_; }
    int drawingWidth() const { return size_.width(); }
    int drawingHeight() const { return size_.height(); }
    // The border on each side, which setOuterSize keeps around the drawing area (0 at the start).
    int border() const { return border_; }
    void setBorder(int pixels);
    // The outer size, with the drawing area that size less the border on each side. Setting the outer
    // size the picture already has changes nothing. False, the picture staying as it was, for a
    // drawing area beyond the editor picture's limit (core/PictureLimits.h) or one that cannot be
    // allocated. The drawing stays at the top left; new parts show the loaded picture on the back
    // colour.
    bool setOuterSize(QSize outer);
    // The outer size and the drawing area apart (a design size), with the same rules.
    bool setSizes(QSize outer, QSize drawing);
    // Where the drawing area lies inside the outer size: the border, or less where the outer size
    // leaves less room.
    QPoint drawingOrigin() const;
    // The outer top left in the container (a positive place moves the picture right and down).
    QPoint place() const { return place_; }
    void setPlace(QPoint place);
    bool Visible() const { return visible_; }
    void setVisible(bool on);

    // ---- Layers
    int BackColor() const { return backColor_; }
    void setBackColor(int colour);  // also clears the image to the loaded picture on the new colour
    const QImage& loadedPicture() const { return loaded_; }
    // A null picture empties the loaded picture. Either way the drawing is discarded.
    void setLoadedPicture(const QImage& picture);
    // The image as it stands becomes the loaded picture, which clearing returns to; the two share
    // their pixels until either is drawn on.
    void keepImageAsLoaded();
    // Replaces the image by the picture at the top left on the back colour (transparent parts show
    // it); the loaded picture stays.
    void setImage(const QImage& picture);
    // The image (Format_RGB32, the drawing area's size). After writing to it directly, call Refresh.
    QImage& image();
    const QImage& image() const;
    // The image for a caller about to write every one of its pixels. When its pixels are shared (with
    // the loaded picture, or with a picture handed on), the image becomes a buffer of the same size
    // that nothing else holds instead of a copy: the one it had the last time, which the picture
    // keeps for the purpose until its size changes. What it holds before the writing is undefined.
    QImage& imageToOverwrite();
    // Whether the image has been made (see Memory above).
    bool imageMade() const { return !image_.isNull(); }
    // Paints the picture as it looks with the drawing area's top left at `origin`, without making
    // the image.
    void paintTo(QPainter& painter, QPoint origin) const;

    // ---- Pen and fill
    int ForeColor() const { return foreColor_; }
    void setForeColor(int colour) { foreColor_ = colour & 0xFFFFFF; }
    int DrawWidth() const { return drawWidth_; }
    void setDrawWidth(int width);  // 1..32767, else invalid value
    int FillStyle() const { return fillStyle_; }
    void setFillStyle(int style);  // 0..7, else invalid value
    int FillColor() const { return fillColor_; }
    void setFillColor(int colour) { fillColor_ = colour & 0xFFFFFF; }
    double CurrentX() const { return currentX_; }
    double CurrentY() const { return currentY_; }
    void setCurrentX(double x) { currentX_ = x; }
    void setCurrentY(double y) { currentY_ = y; }

    // ---- User scale. The start is pixels: (0, 0) at the drawing area's top left. The scale keeps its
    // units per pixel when the picture is resized. A negative ScaleHeight makes y grow upwards.
    double ScaleLeft() const { return left_; }
    double ScaleTop() const { return top_; }
    double ScaleWidth() const { return unitsPerPixelX_ * drawingWidth(); }
    double ScaleHeight() const { return unitsPerPixelY_ * drawingHeight(); }
    double unitsPerPixelX() const { return unitsPerPixelX_; }
    double unitsPerPixelY() const { return unitsPerPixelY_; }
    void setScaleLeft(double left);
    void setScaleTop(double top);
    void setScaleWidth(double width);    // 0 or not finite: invalid value
    void setScaleHeight(double height);  // 0 or not finite: invalid value
    void setScale(double left, double top, double width, double height);
    void setPixelScale();
    QPointF toPixel(double x, double y) const {
        return QPointF((x - left_) / unitsPerPixelX_, (y - top_) / unitsPerPixelY_);
    }
    QPointF fromPixel(double px, double py) const {
        return QPointF(left_ + px * unitsPerPixelX_, top_ + py * unitsPerPixelY_);
    }

    // ---- Rounding of real pixel coordinates (halves up at the start).
    PixelRounding rounding() const { return rounding_; }
    void setRounding(PixelRounding r) { rounding_ = r; }
    int roundPixel(double v) const;
    // The pixel a user point falls on; (-1, -1) far outside or not finite.
    QPoint pixelAt(double x, double y) const;

    // ---- Drawing in user coordinates; the forms without a colour use ForeColor. Each leaves the
    // current position at its last point (Circle: the centre).
    // A dot: one pixel, or with DrawWidth w > 1 a filled round dot w pixels across. The dot is centred
    // on the pixel the point falls on (pixelAt), and its w x w box starts (w - 1) / 2 pixels (rounded
    // down) left of and above that pixel: an even width reaches one pixel further right and down than
    // left and up.
    void PSet(double x, double y);
    void PSet(double x, double y, int colour);
    // A line with both end pixels lit; DrawWidth 1 lights exactly the Bresenham pixels. Ends far
    // outside are clipped first.
    void Line(double x1, double y1, double x2, double y2);
    void Line(double x1, double y1, double x2, double y2, int colour);
    void LineTo(double x, double y);  // from the current position
    // A rectangle outline; `filled` fills it with the line colour, otherwise FillStyle applies.
    void Box(double x1, double y1, double x2, double y2);
    void Box(double x1, double y1, double x2, double y2, int colour, bool filled);
    // A circle outline DrawWidth thick, filled by FillStyle; the radius is in user x units. A radius
    // that rounds to 0 draws one dot of the pen's width.
    void Circle(double x, double y, double radius);
    void Circle(double x, double y, double radius, int colour);
    // Clears to the loaded picture on the back colour; the current position goes to (ScaleLeft,
    // ScaleTop).
    void Cls();
    // Copies a picture unscaled with its top-left corner at the user point.
    void PaintPicture(const QImage& picture, double x, double y);
    // The colour at a user point, or -1 outside the drawing area.
    int Point(double x, double y) const;

    // Pixel access in pixel coordinates: -1 outside; writing outside does nothing.
    int pixel(int px, int py) const;
    void setPixel(int px, int py, int colour);

    void Refresh();  // repaints at once

    // Many drawing calls in a row: while a Batch is open the drawing calls write straight into the
    // image without asking for a repaint each, and closing the last open Batch asks for one repaint
    // when anything was drawn. What is drawn is the same as without a Batch.
    class Batch {
    public:
        explicit Batch(PictureCanvas& canvas);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        PictureCanvas& canvas_;
    };

    // A scan that sets many dots in the pen's width, column after column from the left and each column
    // from the top (an effect's walk over the picture). While one is open, the dots of a pen wider than
    // a few pixels are kept and the picture's pixels are written once each, when no later dot of the
    // scan can reach them any more, with the bytes that drawing each dot in turn leaves: the last dot
    // over a pixel decides it. Dots in another order are kept as well and drawn when the scan closes.
    // Any other use of the picture (reading it, other drawing, a new size) draws the kept dots first,
    // and so does closing the last open scan.
    class DotScan {
    public:
        explicit DotScan(PictureCanvas& canvas);
        ~DotScan();
        DotScan(const DotScan&) = delete;
        DotScan& operator=(const DotScan&) = delete;

    private:
        PictureCanvas& canvas_;
    };

    // Marks the image as changed from outside the drawing calls (a painter used on image()).
    void imageTouched() { rasterReady_ = false; }
    // Something was drawn: a repaint now, or one when the open Batch closes.
    void changed();

    // The pixels of a round dot `width` pixels across, row by row: row j of its width x width box
    // holds the columns lo[j]..hi[j]. Rows and columns alike, as the dot is symmetric.
    struct DotShape {
        int width = 0;
        std::vector<int> lo, hi;
        void setWidth(int w);
    };

private:
    struct KeptDots;

    // The image, made first when it has not been (the loaded picture on the back colour), with the
    // dots an open scan keeps drawn into it.
    QImage& pixels() const;
    QImage& madeImage() const;  // the same without drawing the kept dots
    // Takes the image's pixel rows for writing (once per call, or once per Batch).
    void prepare();
    void prepareRaster();  // the same without drawing the kept dots
    // An open scan keeps the dot when its pen is wide: true when it did (or the dot reaches no pixel).
    bool keepDot(int px, int py, QRgb rgb);
    void settleDots();                     // draws every kept dot
    void dropKeptDots();                   // forgets them, for a change that covers every pixel
    void drawKeptInOrder();                // draws the kept dots one after another
    void settleColumns(int from, int to);  // draws the kept dots' pixels in the columns from..to - 1
    bool resizeTo(QSize outer, QSize drawing);
    void composeLoaded(QImage& target) const;  // the loaded picture at the top left
    void composeOnBack(QImage& target) const;  // the back colour, then the loaded picture over it
    void clearToLoaded();                      // the image: the loaded picture on the back colour
    void plot(int px, int py, QRgb rgb);
    void dot(int px, int py, QRgb rgb);  // in the pen's width
    void drawDot(const DotShape& shape, int px, int py, QRgb rgb);
    void bresenham(int x0, int y0, int x1, int y1, QRgb rgb);
    void pixelLine(double x0, double y0, double x1, double y1, int colour);
    void outlineCircle(int cx, int cy, int r, QRgb rgb);
    bool fillsInside() const { return fillStyle_ != FillTransparent; }
    QBrush fillBrush() const;

    View* view_ = nullptr;
    mutable QImage image_;  // null until made; the drawing area's size is size_
    QImage spare_;          // the buffer imageToOverwrite took the image from last
    QSize size_{0, 0};
    QImage loaded_;
    // The image's pixels as the drawing calls write them: taken once per call, or once per Batch.
    struct Raster {
        QRgb* bits = nullptr;
        qsizetype stride = 0;  // in pixels
        int width = 0;
        int height = 0;
    };
    Raster raster_;
    mutable bool rasterReady_ = false;
    DotShape shape_;  // the pen's dot
    std::unique_ptr<KeptDots> kept_;  // made for the first dot kept, and kept for the next scans
    bool dotsKept_ = false;
    int dotScans_ = 0;  // open DotScans
    int batchDepth_ = 0;
    bool repaintWanted_ = false;
    QSize outer_;
    int border_ = 0;
    QPoint place_;
    bool visible_ = true;
    PixelRounding rounding_ = PixelRounding::HalfUp;
    double left_ = 0;
    double top_ = 0;
    double unitsPerPixelX_ = 1;
    double unitsPerPixelY_ = 1;
    int foreColor_ = 0;
    int backColor_ = 0xFFFFFF;
    int drawWidth_ = 1;
    int fillStyle_ = FillTransparent;
    int fillColor_ = 0;
    double currentX_ = 0;
    double currentY_ = 0;
};

}  // namespace vx
