/*
 * Turns the gray levels of the height image into changes of a part's points. Both commands load
 * the walk's points into a WorkingCopy, sample the image at each copied position, alter the copy
 * and end in commit, whose false result means the store was left as it was. ShiftedRange stands
 * apart and does only arithmetic on limits.
 */
#include "effects/MoldPart.h"

#include <algorithm>

#include "effects/WorkingCopy.h"
#include "model/Refresh.h"

namespace vx {

namespace {
// The image is 637 rows high: a model y of 637 samples row 0.
constexpr float GrayImageRows = 637;
}  // namespace

int SampleGray(const PictureCanvas& image, double x, double y) {
    const float column = static_cast<float>(x);
    // A y of 600 reads row 37.
    const float row = GrayImageRows - static_cast<float>(y);
    return ColorToGray(image.Point(column, row));
}

bool GrayToZ(ModelStore& store, const PointWalk& walk, const PictureCanvas& image, double scale, int button) {
    if (button != LeftMouse && button != RightMouse) return true;
    WorkingCopy copy(store, walk.part, walk.first, walk.last);
    for (WorkingCopy::Point& p : copy.points()) {
        const double h = SampleGray(image, p.c[0], p.c[1]) * scale;
        if (p.selected != 1) continue;
        p.c[2] = button == LeftMouse ? p.c[2] + h : p.c[2] - h;
    }
    return copy.commit(store);
}

bool ConformToGrayLevel(ModelStore& store, const PointWalk& walk, const PictureCanvas& image,
                        const ConformSettings& s) {
    WorkingCopy copy(store, walk.part, walk.first, walk.last);
    for (WorkingCopy::Point& p : copy.points()) {
        const int g = SampleGray(image, p.c[0], p.c[1]);
        const double z = p.c[2];
        // The gray was sampled before x or y is scaled, so a point's own move cannot affect its
        // test.
        if (p.selected != 1 || g < s.grayMin || g > s.grayMax || z < s.zMin || z > s.zMax) continue;
        double x = p.c[0] - s.pivotX;
        double y = p.c[1] - s.pivotY;
        if (s.scaleX) x = x * s.factor;
        if (s.scaleY) y = y * s.factor;
        p.c[0] = x + s.pivotX;
        p.c[1] = y + s.pivotY;
    }
    return copy.commit(store);
}

// With hi 249, 180..240 moved up becomes 240..249: each end is held separately, so the width can
// shrink.
RangeEnds ShiftedRange(long low, long high, long lo, long hi, bool up) {
    const long w = high - low;
    if (up) return RangeEnds{std::min(low + w, hi), std::min(high + w, hi)};
    return RangeEnds{std::max(low - w, lo), std::max(high - w, lo)};
}

}  // namespace vx
