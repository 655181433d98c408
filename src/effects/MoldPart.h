#pragma once
// Mold Part: the gray-level height image as a height map for a part's points. A model point (x, y)
// samples the image at column x and row 637 - y (in single precision, as the picture reads positions);
// a sample outside the image reads gray 255. "Z " raises or lowers the selected points by their gray
// times a height scale; the conform commands scale x, y or both about the pivot for the selected points
// whose gray and z lie in their ranges. Each visits the points of the range once in ascending order,
// reads the image as it is, and changes no point when its arithmetic would make a coordinate that is
// not finite. ShiftedRange moves a range by its own width, held inside its limits.
#include "core/PictureCanvas.h"
#include "edit/PointTransforms.h"
#include "model/Store.h"

namespace vx {

// The gray level (0..255) a model point (x, y) samples.
int SampleGray(const PictureCanvas& image, double x, double y);

// Left button: the selected points of the walk rise by gray x scale; right button: they sink by it;
// any other button changes nothing.
bool GrayToZ(ModelStore& store, const PointWalk& walk, const PictureCanvas& image, double scale, int button);

struct ConformSettings {
    double pivotX = 0, pivotY = 0;
    bool scaleX = true, scaleY = false;
    double factor = 1;
    int grayMin = 0, grayMax = 249;  // inclusive
    int zMin = -1200, zMax = 1200;   // inclusive, against the point's stored z
};

// Every selected point of the walk whose sampled gray and z lie in their ranges has its chosen
// coordinates scaled by the factor about the pivot's x and y; z never changes.
bool ConformToGrayLevel(ModelStore& store, const PointWalk& walk, const PictureCanvas& image,
                        const ConformSettings& settings);

// A range low..high moved by its width high - low, up (each end at most hi) or down (each end at least
// lo); computed wide, so a range whose ends cross moves the other way without overflowing.
struct RangeEnds {
    long low = 0, high = 0;
};
RangeEnds ShiftedRange(long low, long high, long lo, long hi, bool up);

}  // namespace vx
