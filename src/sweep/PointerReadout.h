#pragma once
// The profile click recorder's read-out of the pointer: its position, its distance from the last
// click and its direction from there as a whole-degree angle, looked up in a table of cosines.
#include <array>
#include <optional>
#include <string>

namespace vx {

// cos(k degrees) for k = 0..90, rounded to four decimals, with the ends exact. Held as constants.
extern const std::array<double, 91> CosineTable;

// The largest k in 0..90 whose table cosine is not below `ratio`; none for a ratio above 1.
std::optional<int> TableAngle(double ratio);

// A drawing picture the recorder marks clicks on and draws the read-out's line on.
class DrawingPicture {
public:
    virtual ~DrawingPicture() = default;
    virtual void setDrawWidth(int width) = 0;
    virtual void dot(double x, double y, int colour) = 0;  // a dot of the current draw width
    virtual void line(double x1, double y1, double x2, double y2, int colour) = 0;
};

// The texts of the read-out's labels, in the order they are written.
struct PointerReading {
    std::string y;         // the pointer's y, floored
    std::string x;         // the pointer's x, floored
    std::string distance;  // the distance from the click, to 4 decimals (halves to even)
    // The direction in whole degrees from +x towards +y; none when the distance reads 0, where the
    // ratio cannot be taken and the direction label keeps its text.
    std::optional<std::string> direction;
};

// Reads the pointer (x, y) against the click (cx, cy); the caller has made a click y of 0 into 1.
// The distance is read back from its text, as the label shows it; the direction's ratio is rounded
// to 2 decimals. The quadrant tests are strict: a pointer straight left of the click reads 0 and one
// straight below it 90.
PointerReading ReadPointer(double x, double y, double cx, double cy);

}  // namespace vx
