#pragma once
// TXT Parts: parts saved to and loaded from TXT part files in the folders parts1 to parts10.
#include "files/ui/PartLibraryWindow.h"

namespace vx {

class TxtPartsWindow : public PartLibraryWindow {
    Q_OBJECT
public:
    static constexpr const char* Name = "shapes2";
    TxtPartsWindow();
};

}  // namespace vx
