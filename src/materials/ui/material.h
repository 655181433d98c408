#pragma once
// Materials: the material groups 0 to 40.
#include "controls/Controls.h"
#include "controls/Form.h"

namespace vx {

class material : public Form {
    Q_OBJECT
public:
    static constexpr const char* Name = "material";
    material();
    void load() override;

    HScrollBar* HScroll1;  // material group
    TextBox* Text21;
};

}  // namespace vx
