#pragma once
// The ten picture-slot buttons "1" to "10" that the Gray Levels Edit window and the Mold Part page
// both carry: Command34 .. Command39 for "1" .. "6", Command43 for "7", Command40 .. Command42 for
// "8" .. "10".
#include <QWidget>
#include <functional>

#include "controls/Controls.h"

namespace vx {

// Makes the buttons into `targets` (in caption order), each with the tool tip; a mouse press on the
// button captioned n runs press(n, mouse button).
void MakePictureSlotButtons(QWidget* parent, const char* tip, CommandButton** const (&targets)[10],
                            const std::function<void(int n, int button)>& press);

}  // namespace vx
