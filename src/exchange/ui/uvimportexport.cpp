/*
 * Passes the UVS window's title to the base form and adds nothing else.
 */
#include "exchange/ui/uvimportexport.h"

namespace vx {

uvimportexport::uvimportexport() : Form(Name, "Import export UV's", false) {}

}  // namespace vx
