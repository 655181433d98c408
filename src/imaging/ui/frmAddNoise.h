#pragma once
// Add Noise: the noise settings of the image editor.
#include "controls/Controls.h"
#include "controls/Form.h"

namespace vx {

class frmAddNoise : public Form {
    Q_OBJECT
public:
    static constexpr const char* Name = "frmAddNoise";
    frmAddNoise();
};

}  // namespace vx
