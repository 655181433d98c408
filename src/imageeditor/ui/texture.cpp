#include "imageeditor/ui/texture.h"

namespace vx {

texture::texture() : Form(Name, "Pixwright", false) {}

}  // namespace vx
