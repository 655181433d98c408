#pragma once
// TXT Parts: parts saved to and loaded from TXT part files.
#include "controls/Controls.h"
#include "controls/Form.h"

namespace vx {

class shapes2 : public Form {
    Q_OBJECT
public:
    static constexpr const char* Name = "shapes2";
    shapes2();

    HScrollBar* HScroll2;  // part number
    TextBox* Text11;       // path box
    TextBox* Text13;       // part number box
};

}  // namespace vx
