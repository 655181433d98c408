#pragma once
// .obj parts: the OBJ part library in the folders parts1 to parts10, and the combine of all parts.
#include "controls/Controls.h"
#include "controls/Form.h"

namespace vx {

class shapes : public Form {
    Q_OBJECT
public:
    static constexpr const char* Name = "shapes";
    shapes();

    CheckBox* Check2;         // "Erase all"
    HScrollBar* HScroll1;     // import scale
    HScrollBar* HScroll2;     // part number
    TextBox* Text12;          // scale box
    TextBox* Text13;          // part number box
    CommandButton* Command9;  // "Combine All  into Part #"
    CommandButton* Command6;  // "Center" (hidden)

    void SetImportScale();
    void SetImportPart();
};

}  // namespace vx
