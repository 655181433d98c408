#pragma once
// The shaded view's navigation by mouse drag on the view picture, and the drag anchor rounding.
#include <cstdint>

namespace vx {

// A press or drag position rounded to a whole number, halves to the even neighbour, as a 16-bit
// value (positions beyond the 16-bit range are held at its ends).
int16_t DragAnchorCoordinate(double v);

// One mouse-move of the shaded navigation, measured from the anchor (dragX, dragY), in single
// precision. No key: the right button turns about y by x - dragX; the left button turns about x by
// y - dragY, then about z by x - dragX. Shift: the left button moves the offset's x by
// Int(x - dragX) and its y by Int(y - dragY); the right button moves its z by -Int(y - dragY).
// With no key or Shift the anchor then follows the cursor (any button); with other keys nothing
// changes. Returns true when the anchor moved.
bool ShadedNavigationStep(float angles[3], double offset[3], int16_t& dragX, int16_t& dragY, int button,
                          int shift, float x, float y);

}  // namespace vx

namespace vx {

// One mouse-move of the View Options shaded pad, measured from the anchor (dragX, dragY), in single
// precision. No key: the left button turns about y by x - dragX, then about x by y - dragY; the right
// button turns about z by x - dragX. Shift: the left button adds Int(x - dragX) to moved[0] and
// subtracts Int(y - dragY) from moved[1]; the right button subtracts Int(x - dragX) from moved[2]
// (with wholeSteps false the differences are taken as they are, without rounding down). With no key or
// Shift the anchor then follows the cursor (any button); with other keys nothing changes. Returns true
// when the anchor moved. The pad moves the ShadedViewOffset; the view window's own shaded drag moves
// the DragDelta instead.
bool ShadedPadStep(float angles[3], double moved[3], bool wholeSteps, int16_t& dragX, int16_t& dragY,
                   int button, int shift, float x, float y);

}  // namespace vx
