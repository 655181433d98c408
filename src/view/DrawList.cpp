/*
 * Records drawing calls as compact operations and hands them out again in order. Geometry goes
 * through push, which narrows the coordinates, stamps the current pen on the operation and first
 * flushes a full batch to the sink. Texts lie in a second list keyed by operation index, so both
 * lists must be emptied together.
 */
#include "view/DrawList.h"

#include <algorithm>

namespace vx {

namespace {
// The single-precision value the picture takes; false when it does not fit.
bool ToStored(double v, float& out) {
    double d;
    if (!ToPictureCoordinate(v, d)) return false;
    out = static_cast<float>(d);
    return true;
}
}  // namespace

void DrawList::cls(int background) {
    // Must come before the append: a flush empties ops_ and would leave op dangling.
    makeRoom();
    DrawOp& op = ops_.emplace_back();
    op.kind = DrawOp::Cls;
    op.colour = background;
    op.width = width_;
}

bool DrawList::push(DrawOp::Kind kind, double x1, double y1, double x2, double y2) {
    DrawOp op;
    // All four are tested before makeRoom, so a rejected operation neither enters the list nor
    // triggers a flush.
    if (!ToStored(x1, op.x1) || !ToStored(y1, op.y1) || !ToStored(x2, op.x2) || !ToStored(y2, op.y2)) {
        return false;
    }
    op.kind = kind;
    op.colour = colour_;
    op.width = width_;
    makeRoom();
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
    // The index counts within the current batch and rises with every text, which keeps texts_
    // sorted for the binary search in textOf.
    texts_.emplace_back(ops_.size() - 1, s);
    return true;
}

std::string_view DrawList::textOf(std::size_t i) const {
    if (i >= ops_.size() || ops_[i].kind != DrawOp::Text) return {};
    const auto at =
        std::lower_bound(texts_.begin(), texts_.end(), i,
                         [](const auto& entry, std::size_t index) { return entry.first < index; });
    if (at == texts_.end() || at->first != i) return {};
    return at->second;
}

DrawEntry DrawList::operator[](std::size_t i) const {
    DrawEntry e;
    static_cast<DrawOp&>(e) = ops_[i];
    e.text = textOf(i);
    return e;
}

void DrawList::setSink(Sink sink, std::size_t batch) {
    sink_ = std::move(sink);
    batch_ = std::max<std::size_t>(batch, 1);
}

void DrawList::flush() {
    if (!sink_) return;
    if (!ops_.empty()) sink_(*this);
    ops_.clear();
    texts_.clear();
}

void DrawList::clear() {
    ops_.clear();
    texts_.clear();
    colour_ = 0;
    width_ = 1;
    title_.reset();
}

}  // namespace vx
