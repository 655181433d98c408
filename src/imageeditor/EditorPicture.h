#pragma once
// The image editor's two pictures, the foreground and the background: their design sizes and the
// settings they share. Each is a PictureCanvas with a border of 2 pixels, halves rounded to the
// even pixel, and a black start-up picture as its loaded picture.
#include <QSize>

#include "core/PictureCanvas.h"

namespace vx {

// The border on each side of an editor picture: its drawing area is its outer size less 4 each way.
constexpr int EditorPictureBorder = 2;
// The design sizes: both pictures start with this outer size and drawing area, which is also the
// size of the black start-up picture.
constexpr QSize EditorPictureOuterSize(975, 671);
constexpr QSize EditorPictureDrawingSize(970, 670);
// The start-up pens and the two back colours.
constexpr int EditorStartPenColour = 0x808080;
constexpr int ForegroundBackColour = 0x808080;
constexpr int BackgroundBackColour = 0xFFFFFF;

// Sets a picture up as an editor picture at its design size, with that back colour, the start-up
// pen (&H808080, width 1) and the black start-up picture loaded, nothing drawn.
void SetUpEditorPicture(PictureCanvas& picture, int backColour);

// The black picture both editor pictures hold at start-up.
QImage EditorStartPicture();

// Sets the outer size; the drawing area is that less the border. A size beyond the editor picture's
// limit, or one that cannot be allocated, fails the running command with the out-of-memory error,
// the picture staying as it was.
void SetEditorPictureSize(PictureCanvas& picture, int outerWidth, int outerHeight);

}  // namespace vx
