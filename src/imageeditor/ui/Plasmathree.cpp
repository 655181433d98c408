/*
 * Gives the form its name and title and adds no controls.
 */
#include "imageeditor/ui/Plasmathree.h"

namespace vx {

Plasmathree::Plasmathree() : Form(Name, "Plasma Creator", false) {}

}  // namespace vx
