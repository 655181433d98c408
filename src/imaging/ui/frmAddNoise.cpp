/*
 * Builds a form captioned "Add Noise", adding no controls or handlers.
 */
#include "imaging/ui/frmAddNoise.h"

namespace vx {

frmAddNoise::frmAddNoise() : Form(Name, "Add Noise", false) {}

}  // namespace vx
