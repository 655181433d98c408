#pragma once
// Gradiant maker: the image editor's gradient window.
#include "app/ui/Controls.h"
#include "app/ui/Form.h"

namespace vx {

class Form45 : public Form {
    Q_OBJECT
public:
    static constexpr const char* Name = "Form45";
    Form45();
};

}  // namespace vx
