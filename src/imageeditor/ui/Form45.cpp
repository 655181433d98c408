/*
 * Sets up a form with just its name and title.
 */
#include "imageeditor/ui/Form45.h"

namespace vx {

Form45::Form45() : Form(Name, "Gradiant maker", false) {}

}  // namespace vx
