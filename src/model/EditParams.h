#pragma once
// The parameter record of the point operations. One record lives for the whole run (Program); the
// windows fill it just before an operation, and a member keeps its value until the next fill, so a
// reader that does not fill it first sees the last values any window put there. Every member starts
// at 0.
#include <cstdint>

namespace vx {

struct EditParams {
    // Filled from Precise Edit (LoadPreciseEditSettings), in this order.
    double PivotX = 0, PivotY = 0, PivotZ = 0;  // the EditPivot, centre of rotations and scales
    int16_t Step = 0;                           // point step of the walks
    double RotateDegrees = 0;
    double ScaleFactor = 0;
    double MoveAmount = 0;
    double LayerStart = 0, LayerEnd = 0;
    double PointStart = 0, PointEnd = 0;

    // The mouse button that pressed a move or rotation button (1 left, 2 right, 4 middle).
    int16_t EditButton = 0;

    // Filled by the revolve window with the members above that it shares.
    int16_t ProfileNumber = 0;
    double RevolveMultX = 0, RevolveMultY = 0, RevolveMultZ = 0;
    double RevolveMoveX = 0, RevolveMoveY = 0, RevolveMoveZ = 0, RevolveMoveZb = 0;
    double RevolveDegreesPerSection = 0;
    double RevolveSpiralScale = 0;
    int16_t RevolvePetalsX = 0, RevolvePetalsY = 0;
    double RevolvePetalAmp = 0;

    // Filled by the flatten and roughen commands of Special Effects.
    double ClampLevel = 0;
    double JitterAmountX = 0, JitterAmountY = 0, JitterAmountZ = 0;
};

}  // namespace vx
