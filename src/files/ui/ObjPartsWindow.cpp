/*
 * Sets up the shared part library window for the Obj kind.
 */
#include "files/ui/ObjPartsWindow.h"

namespace vx {

ObjPartsWindow::ObjPartsWindow() : PartLibraryWindow(Name, ".obj parts", PartLibraryKind::Obj) {}

}  // namespace vx
