/*
 * Gives the OBJ window its name and caption, without adding controls.
 */
#include "exchange/ui/Form14.h"

namespace vx {

Form14::Form14() : Form(Name, "Import/Export Obj  (.obj)", false) {}

}  // namespace vx
