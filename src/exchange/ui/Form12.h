#pragma once
// Import/Export Dxf: DXF export and import.
#include "controls/Controls.h"
#include "controls/Form.h"

namespace vx {

class Form12 : public Form {
    Q_OBJECT
public:
    static constexpr const char* Name = "Form12";
    Form12();

    HScrollBar* HScroll6;  // part number
    TextBox* Text7;
};

}  // namespace vx
