/*
 * Sets up a form captioned "Custom Filter" without controls or handlers.
 */
#include "imaging/ui/frmCustomFilter.h"

namespace vx {

frmCustomFilter::frmCustomFilter() : Form(Name, "Custom Filter", false) {}

}  // namespace vx
