#pragma once
// Import/Export Obj: Wavefront OBJ export and import.
#include "app/ui/Controls.h"
#include "app/ui/Form.h"

namespace vx {

class Form14 : public Form {
    Q_OBJECT
public:
    static constexpr const char* Name = "Form14";
    Form14();
};

}  // namespace vx
