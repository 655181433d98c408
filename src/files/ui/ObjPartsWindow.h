#pragma once
// .obj parts: the OBJ part library in the folders parts1 to parts10, and the combine of all parts.
#include "files/ui/PartLibraryWindow.h"

namespace vx {

class ObjPartsWindow : public PartLibraryWindow {
    Q_OBJECT
public:
    static constexpr const char* Name = "shapes";
    ObjPartsWindow();
};

}  // namespace vx
