#pragma once
// Plasma Creator: colour plasma and seamless tiles for the image editor.
#include "controls/Controls.h"
#include "controls/Form.h"

namespace vx {

class Plasmathree : public Form {
    Q_OBJECT
public:
    static constexpr const char* Name = "Plasmathree";
    Plasmathree();
};

}  // namespace vx
