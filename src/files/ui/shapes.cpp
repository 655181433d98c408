/*
 * Sets up the shared part library window for OBJ parts.
 */
#include "files/ui/shapes.h"

namespace vx {

shapes::shapes() : PartLibraryWindow(Name, ".obj parts", PartLibraryKind::Obj) {}

}  // namespace vx
