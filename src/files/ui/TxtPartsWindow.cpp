/*
 * Sets up the shared part library window for TXT parts.
 */
#include "files/ui/TxtPartsWindow.h"

namespace vx {

TxtPartsWindow::TxtPartsWindow() : PartLibraryWindow(Name, "TXT Parts", PartLibraryKind::Txt) {}

}  // namespace vx
