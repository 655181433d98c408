#pragma once
// Planes through the edit pivot given by slopes (a rise over a run per axis row), the flattening of
// a part's points onto them and a dotted preview of the height plane.
//
// For a row with rise R and run U and an offset d along that row's axis the slope term is
// T(R, U, d) = R d / (U + 0.0001), so a run of 0 divides by 0.0001. The planes through the pivot
// (px, py, pz), for a point (x, y, z):
//   height plane  z = pz - T_x(x - px) + T_y(y - py)
//   x plane       x = px - T_y(y - py) + T_z(z - pz)
//   y plane       y = py - T_x(x - px) + T_z(z - pz)
//
// The texts of the rows and of the pivot are converted strictly: a text that is not a number fails
// the running command when the first point (the first dot of the preview) is reached, before that
// point changes. A row that a plane does not use is never read.
#include <string>

#include "view/DrawList.h"
#include "view/ViewParams.h"

namespace vx {

class ModelStore;

struct Slope {
    double rise = 1;
    double run = 1;
};

double SlopeTerm(const Slope& s, double d);

struct PlaneSlopes {
    Slope x, y, z;                  // the rows "X dir", "Y dir" and "Z dir"
    double px = 0, py = 0, pz = 0;  // the pivot
};

double HeightPlaneZ(const PlaneSlopes& p, double x, double y);
double PlaneX(const PlaneSlopes& p, double y, double z);
double PlaneY(const PlaneSlopes& p, double x, double z);

// The texts as the window holds them: rise and run by row (0 "X dir", 1 "Y dir", 2 "Z dir") and the
// pivot's x, y and z.
struct PlaneTexts {
    std::string rise[3] = {"1", "1", "1"};
    std::string run[3] = {"1", "1", "1"};
    std::string pivot[3] = {"0", "0", "0"};
};

enum class FlattenCommand {
    X,      // points beyond the x plane move onto it in x and are selected
    Y,      // the same in y
    SineZ,  // selected points take z = sin(x) +/- 0.05 x the height plane
};

// Runs one of the flatten commands over points 1 .. maxpoints of the part, for the mouse button
// (1 left, 2 right; any other moves nothing). X and Y: with the left button a point whose
// coordinate lies above the plane, with the right one a point below it, is selected and set onto
// the plane, whatever its selection was. SineZ: each selected point takes z = sin(x) + 0.05 h (left)
// or sin(x) - 0.05 h (right), h the height plane over its x and y, x taken in radians. A plane value
// that overflows the doubles ends the run at that point, like a text that is not a number.
void FlattenByPlane(ModelStore& store, int part, FlattenCommand command, const PlaneTexts& texts, int button);

constexpr int FlattenPreviewColour = Rgb(0, 0, 255);
constexpr int FlattenPreviewHalfSpan = 400;
constexpr int FlattenPreviewSpacing = 10;

// The height plane as 81 x 81 dots at offsets u, v = -400 .. 400 (step 10) from the view's edit
// pivot (its texts, read strictly; the texts' own pivot is not used), v the outer loop: the dot on (px + u,
// py + v, pz + h), h = -T_x(u) + T_y(v), projected by the view mode ("Front View", "Top View", "Side View"
// and "View 3D") plus the pan. The pen (blue, width 1) is set once the slopes are read, before the pivot
// texts are: in every mode, though the other modes get no dot. A text that is not a number fails at the first
// dot with the list as it stands.
void FlattenPlanePreview(const PlaneTexts& texts, const ViewParams& view, DrawList& out);

}  // namespace vx
