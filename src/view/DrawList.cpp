#include "view/DrawList.h"

#include <cmath>
#include <limits>

namespace vx {

bool ToPictureCoordinate(double v, double& out) {
    if (!std::isfinite(v) || std::fabs(v) > static_cast<double>(std::numeric_limits<float>::max())) {
        return false;
    }
    out = static_cast<double>(static_cast<float>(v));
    return true;
}

void DrawList::cls(int background) {
    DrawOp op;
    op.kind = DrawOp::Cls;
    op.colour = background;
    op.width = width_;
    ops_.push_back(op);
}

bool DrawList::push(DrawOp::Kind kind, double x1, double y1, double x2, double y2) {
    DrawOp op;
    if (!ToPictureCoordinate(x1, op.x1) || !ToPictureCoordinate(y1, op.y1) ||
        !ToPictureCoordinate(x2, op.x2) || !ToPictureCoordinate(y2, op.y2)) {
        return false;
    }
    op.kind = kind;
    op.colour = colour_;
    op.width = width_;
    ops_.push_back(op);
    return true;
}

bool DrawList::line(double x1, double y1, double x2, double y2) { return push(DrawOp::Line, x1, y1, x2, y2); }

bool DrawList::dot(double x, double y) { return push(DrawOp::Dot, x, y, 0, 0); }

bool DrawList::box(double x1, double y1, double x2, double y2, bool filled) {
    if (!push(DrawOp::Box, x1, y1, x2, y2)) return false;
    ops_.back().filled = filled;
    return true;
}

bool DrawList::circle(double x, double y, double radius) { return push(DrawOp::Circle, x, y, radius, 0); }

bool DrawList::text(double x, double y, const std::string& s) {
    if (!push(DrawOp::Text, x, y, 0, 0)) return false;
    ops_.back().text = s;
    return true;
}

void DrawList::clear() {
    ops_.clear();
    colour_ = 0;
    width_ = 1;
    title_.reset();
}

}  // namespace vx
