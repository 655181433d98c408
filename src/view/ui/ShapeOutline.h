#pragma once
// An outline shape inside a picture box: a rectangle (Shape 0) or a circle (Shape 3) whose Left,
// Top, Width and Height are in the picture's user scale (Top is the upper edge, Height is positive).
// It takes no mouse events: clicks fall through to the picture.
#include <QWidget>

namespace vx {

class PictureBox;

class ShapeOutline : public QWidget {
    Q_OBJECT
public:
    enum Shapes { Rectangle = 0, Square = 1, Oval = 2, CircleShape = 3 };

    ShapeOutline(PictureBox* picture, const QString& name);

    double Left() const { return left_; }
    double Top() const { return top_; }
    double Width() const { return width_; }
    double Height() const { return height_; }
    int Shape() const { return shape_; }
    int BorderColor() const { return borderColour_; }
    void setLeft(double v);
    void setTop(double v);
    void setWidth(double v);  // a negative size is refused
    void setHeight(double v);
    void setShape(int s);  // 0..5, else invalid value
    void setBorderColor(int colour);
    bool Visible() const { return !isHidden(); }
    void setVisible(bool on) override;

    // Follows the picture's user scale after it changed.
    void place();

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    PictureBox* picture_;
    double left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    int shape_ = Rectangle;
    int borderColour_ = 0;
};

}  // namespace vx
