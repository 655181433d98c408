/*
 * Creates ten buttons with a shared tool tip in caption order, stores each pointer in the caller's
 * variable and ties its mouse press to one common handler.
 */
#include "effects/ui/PictureSlotButtons.h"

#include <string>

#include "controls/Layout.h"

namespace vx {

void MakePictureSlotButtons(QWidget* parent, const char* tip, CommandButton** const (&targets)[10],
                            const std::function<void(int n, int button)>& press) {
    static const char* const names[10] = {"Command34", "Command35", "Command36", "Command37", "Command38",
                                          "Command39", "Command43", "Command40", "Command41", "Command42"};
    for (int n = 1; n <= 10; ++n) {
        CommandButton* b = TipButton(parent, names[n - 1], std::to_string(n).c_str(), tip);
        // press is captured by copy, as the parameter may be gone when the button fires.
        b->onMouseDown = [press, n](int button, int, double, double) { press(n, button); };
        *targets[n - 1] = b;
    }
}

}  // namespace vx
