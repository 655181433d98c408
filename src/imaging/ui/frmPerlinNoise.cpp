/*
 * Sets up a form captioned "Noise maker" without controls or handlers.
 */
#include "imaging/ui/frmPerlinNoise.h"

namespace vx {

frmPerlinNoise::frmPerlinNoise() : Form(Name, "Noise maker", false) {}

}  // namespace vx
