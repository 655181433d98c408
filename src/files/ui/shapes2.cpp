/*
 * Chooses the TXT kind of the shared part library window.
 */
#include "files/ui/shapes2.h"

namespace vx {

shapes2::shapes2() : PartLibraryWindow(Name, "TXT Parts", PartLibraryKind::Txt) {}

}  // namespace vx
