#pragma once
// Gradiant maker: the image editor's gradient window.
#include "controls/Controls.h"
#include "controls/Form.h"

namespace vx {

class Form45 : public Form {
    Q_OBJECT
public:
    static constexpr const char* Name = "Form45";
    Form45();
};

}  // namespace vx
