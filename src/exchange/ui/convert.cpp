/*
 * Passes the TUV import title to the base form and adds no controls or behaviour.
 */
#include "exchange/ui/convert.h"

namespace vx {

convert::convert() : Form(Name, "convert ultimate unwrap3d tuv files (Import)", false) {}

}  // namespace vx
