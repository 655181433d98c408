#pragma once
// TXT Parts: parts saved to and loaded from TXT part files in the folders parts1 to parts10.
#include "files/ui/PartLibraryWindow.h"

namespace vx {

class shapes2 : public PartLibraryWindow {
    Q_OBJECT
public:
    static constexpr const char* Name = "shapes2";
    shapes2();
};

}  // namespace vx
