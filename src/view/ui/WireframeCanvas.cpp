/*
 * Paints wireframe drawing lists into a picture box. In redraw the renderer fills the kept list,
 * which hands its operations to paintOps batch by batch through the sink; paint sends a finished
 * list the same way. Both then copy the list's pen to the picture. When a background image is set,
 * a clear uses a cached picture that is rebuilt when the size, image or colour changes.
 */
#include "view/ui/WireframeCanvas.h"

#include <QPainter>
#include <algorithm>
#include <utility>

#include "controls/PictureBox.h"
#include "view/Renderers.h"

namespace vx {

WireframeCanvas::WireframeCanvas(PictureBox& picture) : picture_(picture) {
    // The sink holds this, so the canvas must stay at its address for as long as the list can call
    // it.
    list_.setSink([this](const DrawList& held) { paintOps(held); }, PaintBatch);
}

void WireframeCanvas::setBackground(const QImage& picture) {
    background_ = picture;
    background_.setDevicePixelRatio(1);
    cleared_ = QImage();
}

const QImage& WireframeCanvas::clearedPicture() {
    const QSize size = std::as_const(picture_).image().size();
    if (cleared_.size() != size || clearedKey_ != background_.cacheKey() ||
        clearedBack_ != picture_.BackColor()) {
        cleared_ = QImage(size, QImage::Format_RGB32);
        // A picture of zero size gives a null image, on which no painter can be opened.
        if (!cleared_.isNull()) {
            cleared_.setDevicePixelRatio(1);
            cleared_.fill(PictureBox::toQColor(picture_.BackColor()));
            QPainter p(&cleared_);
            p.drawImage(QPoint(0, 0), background_);
        }
        clearedKey_ = background_.cacheKey();
        clearedBack_ = picture_.BackColor();
    }
    return cleared_;
}

const DrawList& WireframeCanvas::redraw(const ModelStore& store, const ViewParams& params) {
    const PictureBox::Batch batch(picture_);
    list_.clear();
    RenderWireframe(store, params, list_);
    // Hands over the last batch, which is seldom full; without it the end of the drawing would be
    // missing.
    list_.flush();
    takePen(list_);
    return list_;
}

void WireframeCanvas::paint(const DrawList& list) {
    const PictureBox::Batch batch(picture_);
    paintOps(list);
    takePen(list);
}

void WireframeCanvas::takePen(const DrawList& list) {
    picture_.setForeColor(list.colour());
    // Widths below 1 become 1, so a list width of 0 still leaves a usable pen.
    picture_.setDrawWidth(std::clamp(list.width(), 1, 32767));
}

void WireframeCanvas::paintOps(const DrawList& list) {
    PictureBox& p = picture_;
    const std::vector<DrawOp>& ops = list.ops();
    for (std::size_t i = 0; i < ops.size(); ++i) {
        const DrawOp& op = ops[i];
        const int width = std::clamp(op.width, 1, 32767);
        switch (op.kind) {
            case DrawOp::Cls:
                // Must come before clearedPicture, which fills with the picture's current
                // background colour.
                if (p.BackColor() != op.colour) p.setBackColor(op.colour);
                if (background_.isNull()) {
                    p.Cls();
                } else {
                    p.setImage(clearedPicture());  // the background colour with the picture at the top left
                    // This branch does not go through Cls, so the pen is moved to the top left by
                    // hand.
                    p.setCurrentX(p.ScaleLeft());
                    p.setCurrentY(p.ScaleTop());
                }
                break;
            case DrawOp::Line:
                p.setDrawWidth(width);
                p.setForeColor(op.colour);
                p.Line(op.x1, op.y1, op.x2, op.y2);
                break;
            case DrawOp::Dot:
                p.setDrawWidth(width);
                p.setForeColor(op.colour);
                p.PSet(op.x1, op.y1);
                break;
            case DrawOp::Box:
                p.setDrawWidth(width);
                p.Box(op.x1, op.y1, op.x2, op.y2, op.colour, op.filled);
                break;
            case DrawOp::Circle:
                p.setDrawWidth(width);
                p.Circle(op.x1, op.y1, op.x2, op.colour);
                break;
            case DrawOp::Text: {
                p.setForeColor(op.colour);
                p.setCurrentX(op.x1);
                p.setCurrentY(op.y1);
                // Texts are looked up by the operation's index, so i must count within this same
                // list.
                const std::string_view text = list.textOf(i);
                p.Print(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
                break;
            }
        }
    }
}

}  // namespace vx
