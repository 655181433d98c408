/*
 * Sets up a form with just its name and title.
 */
#include "imageeditor/ui/Form15.h"

namespace vx {

Form15::Form15() : Form(Name, "Open/Save as Bmp  (.bmp)", false) {}

}  // namespace vx
