#pragma once
// Open/Save as Bmp: the image editor's picture file commands.
#include "controls/Controls.h"
#include "controls/Form.h"

namespace vx {

class Form15 : public Form {
    Q_OBJECT
public:
    static constexpr const char* Name = "Form15";
    Form15();
};

}  // namespace vx
