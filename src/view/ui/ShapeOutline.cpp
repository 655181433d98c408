/*
 * Holds an outline's position in the picture's user scale and turns it into a widget rectangle
 * over the picture. The setters check a value before storing it; those for position and size then
 * call place(), which converts two opposite corners to pixels and moves the widget, and
 * paintEvent() draws along the edge of that rectangle. Pixel geometry does not follow the scale by
 * itself, so place() has to run again after the picture's scale changes.
 */
#include "view/ui/ShapeOutline.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "controls/PictureBox.h"
#include "core/Errors.h"

namespace vx {

ShapeOutline::ShapeOutline(PictureBox* picture, const QString& name) : QWidget(picture), picture_(picture) {
    setObjectName(name);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
}

void ShapeOutline::setLeft(double v) {
    if (!std::isfinite(v)) failInvalidValue("Left");
    left_ = v;
    place();
}

void ShapeOutline::setTop(double v) {
    if (!std::isfinite(v)) failInvalidValue("Top");
    top_ = v;
    place();
}

void ShapeOutline::setWidth(double v) {
    if (!std::isfinite(v) || v < 0) failInvalidValue("Width");
    width_ = v;
    place();
}

void ShapeOutline::setHeight(double v) {
    if (!std::isfinite(v) || v < 0) failInvalidValue("Height");
    height_ = v;
    place();
}

void ShapeOutline::setShape(int s) {
    if (s < 0 || s > 5) failInvalidValue("Shape");
    shape_ = s;
    update();
}

void ShapeOutline::setBorderColor(int colour) {
    borderColour_ = colour & 0xFFFFFF;
    update();
}

void ShapeOutline::setVisible(bool on) {
    QWidget::setVisible(on);
    if (on) place();
}

void ShapeOutline::place() {
    // The upper-left corner is (Left, Top); the lower-right lies Width to the right and Height down,
    // which is towards smaller y on a picture whose y grows upwards.
    const double down = picture_->ScaleHeight() < 0 ? -height_ : height_;
    // With Left 10, Top 50, Width 20, Height 30 and y growing upwards, the corners are (10, 50)
    // and (30, 20).
    const QPointF a = picture_->toPixel(left_, top_);
    const QPointF b = picture_->toPixel(left_ + width_, top_ + down);
    // The bound of 1048576 pixels keeps the rounded corners and their differences within int.
    const double lim = 1 << 20;
    auto clampPx = [lim](double v) { return static_cast<int>(std::lround(std::clamp(v, -lim, lim))); };
    if (!std::isfinite(a.x()) || !std::isfinite(a.y()) || !std::isfinite(b.x()) || !std::isfinite(b.y()))
        return;
    const int x0 = clampPx(std::min(a.x(), b.x()));
    const int y0 = clampPx(std::min(a.y(), b.y()));
    const int x1 = clampPx(std::max(a.x(), b.x()));
    const int y1 = clampPx(std::max(a.y(), b.y()));
    // Inside a picture with a border the drawing area, and so the scale, starts that far in.
    const QPoint origin = picture_->canvas().drawingOrigin();
    // Both corner pixels count: 10 to 30 is 21 pixels wide, and equal corners still give one
    // pixel.
    setGeometry(x0 + origin.x(), y0 + origin.y(), std::max(1, x1 - x0 + 1), std::max(1, y1 - y0 + 1));
    update();
}

void ShapeOutline::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(PictureBox::toQColor(borderColour_));
    p.setBrush(Qt::NoBrush);
    // A one-pixel pen covers one pixel more than the rectangle's size, so without this the right
    // and bottom edges would be cut off.
    const QRect r = rect().adjusted(0, 0, -1, -1);
    if (shape_ == Oval || shape_ == CircleShape) {
        p.drawEllipse(r);
    } else {
        p.drawRect(r);
    }
}

}  // namespace vx
