#pragma once
// Import/Export Obj: Wavefront OBJ export and import.
#include "controls/Controls.h"
#include "controls/Form.h"

namespace vx {

class Form14 : public Form {
    Q_OBJECT
public:
    static constexpr const char* Name = "Form14";
    Form14();
};

}  // namespace vx
