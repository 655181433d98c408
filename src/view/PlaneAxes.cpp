/*
 * Maps view modes and profile planes to pairs of coordinate indices. ProfilePlaneAxes goes through
 * FlatViewAxes, so both share one table; a value without a pair gives false and leaves axes as it
 * was.
 */
#include "view/PlaneAxes.h"

namespace vx {

bool FlatViewAxes(ViewMode mode, PlaneAxes& axes) {
    switch (mode) {
        case ViewMode::Top:
            axes = {0, 1};
            return true;
        case ViewMode::Front:
            axes = {0, 2};
            return true;
        case ViewMode::Side:
            // Here z runs across: the point (3, 4, 5) shows at (5, 4).
            axes = {2, 1};
            return true;
        default:
            return false;
    }
}

bool ProfilePlaneAxes(ProfileViewPlane plane, PlaneAxes& axes) {
    switch (plane) {
        case ProfileViewPlane::Front:
            return FlatViewAxes(ViewMode::Front, axes);
        case ProfileViewPlane::Top:
            return FlatViewAxes(ViewMode::Top, axes);
        case ProfileViewPlane::Side:
            return FlatViewAxes(ViewMode::Side, axes);
        default:
            return false;
    }
}

}  // namespace vx
