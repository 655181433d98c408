#pragma once
// Pixwright: the image editor with its foreground and background pictures.
#include "app/ui/Controls.h"
#include "app/ui/Form.h"

namespace vx {

class texture : public Form {
    Q_OBJECT
public:
    static constexpr const char* Name = "texture";
    texture();
};

}  // namespace vx
