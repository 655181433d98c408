#include "imageeditor/ui/texture.h"

namespace vx {

texture::texture() : Form(Name, "Pixwright", false) {
    // The image editor opens maximized.
    setWindowState(windowState() | Qt::WindowMaximized);
}

}  // namespace vx
