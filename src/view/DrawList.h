#pragma once
// A recorded drawing for the view picture: the operations a renderer emits, in order, each with the
// fore colour and draw width it is drawn with. Coordinates are in the picture's user scale (one model
// unit per unit, origin at the top-left corner, y growing upwards; the pan is already added).
// Replaying the list op by op onto the picture reproduces the drawing exactly.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vx {

// A colour value R + 256 G + 65536 B.
constexpr int Rgb(int r, int g, int b) { return r + 256 * g + 65536 * b; }

constexpr int ViewBackgroundColour = Rgb(64, 64, 64);

// One drawing operation as the list keeps it: compact, with coordinates as the single-precision
// values the picture takes. The text of a Text operation is held apart by the list.
struct DrawOp {
    enum Kind : std::uint8_t {
        Cls,   // clear the whole picture to `colour`
        Line,  // line from (x1, y1) to (x2, y2), pen `width`
        Dot,   // a point set at (x1, y1) with draw width `width`: a filled round dot that many pixels across
        Box,   // rectangle with corners (x1, y1) and (x2, y2); `filled` fills it with `colour`
        Circle,  // circle centred at (x1, y1) with radius x2 (user units)
        Text,    // the entry's text printed with its top-left corner at (x1, y1)
    };
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int colour = 0;  // R + 256 G + 65536 B
    int width = 1;   // DrawWidth in pixels
    Kind kind = Cls;
    bool filled = false;
};

// An operation as the list hands it out by index: with its text (empty but for Text operations).
struct DrawEntry : DrawOp {
    std::string_view text;
};

// The list keeps a pen (fore colour and draw width) like the picture does: the drawing calls take the
// current pen. Coordinates are handed over as single-precision values, as the picture takes them; an
// operation with a coordinate that is not a finite single-precision value is left out (the call returns
// false) and the rest of the drawing goes on.
// One list serves many redraws: clear() keeps the memory it has grown to.
class DrawList {
public:
    // Receives the operations held while the drawing goes on (see setSink).
    using Sink = std::function<void(const DrawList&)>;

    void setColour(int colour) { colour_ = colour; }
    void setWidth(int width) { width_ = width; }
    int colour() const { return colour_; }  // the pen left after the last call
    int width() const { return width_; }

    void cls(int background = ViewBackgroundColour);
    bool line(double x1, double y1, double x2, double y2);
    bool dot(double x, double y);
    bool box(double x1, double y1, double x2, double y2, bool filled = false);
    bool circle(double x, double y, double radius);
    bool text(double x, double y, const std::string& s);

    // The caption the view title label takes after the drawing; unset leaves the title as it is.
    void setTitle(const std::string& t) { title_ = t; }
    const std::optional<std::string>& title() const { return title_; }

    const std::vector<DrawOp>& ops() const { return ops_; }
    std::size_t size() const { return ops_.size(); }
    bool empty() const { return ops_.empty(); }
    DrawEntry operator[](std::size_t i) const;
    // The text of operation i: empty unless it is a Text operation.
    std::string_view textOf(std::size_t i) const;
    std::vector<DrawOp>::const_iterator begin() const { return ops_.begin(); }
    std::vector<DrawOp>::const_iterator end() const { return ops_.end(); }

    // Room for at least n operations without growing.
    void reserve(std::size_t n) { ops_.reserve(n); }
    std::size_t capacity() const { return ops_.capacity(); }

    // Drawing while the list fills: with a sink, once `batch` operations are held the next operation
    // first hands them to the sink and empties them (the memory stays for the next ones), so a long
    // drawing runs through a small list. flush() hands over the rest. Without a sink (the start) the
    // list keeps every operation.
    void setSink(Sink sink, std::size_t batch);
    // Hands the operations held to the sink and empties them; the pen and the title stay. Without a
    // sink it does nothing.
    void flush();

    // Empties the list, unsets the title and puts the pen back to black, width 1. The memory the
    // list holds stays with it for the next drawing.
    void clear();

private:
    bool push(DrawOp::Kind kind, double x1, double y1, double x2, double y2);
    void makeRoom() {
        if (sink_ && ops_.size() >= batch_) flush();
    }

    std::vector<DrawOp> ops_;
    Sink sink_;
    std::size_t batch_ = 0;
    // The texts of the Text operations, by operation index, in drawing order.
    std::vector<std::pair<std::size_t, std::string>> texts_;
    int colour_ = 0;
    int width_ = 1;
    std::optional<std::string> title_;
};

// A double handed to the picture as a single-precision value; false when it does not fit.
inline bool ToPictureCoordinate(double v, double& out) {
    if (!std::isfinite(v) || std::fabs(v) > static_cast<double>(std::numeric_limits<float>::max())) {
        return false;
    }
    out = static_cast<double>(static_cast<float>(v));
    return true;
}

}  // namespace vx
