#pragma once
// Add Noise: the noise settings of the image editor.
#include "app/ui/Controls.h"
#include "app/ui/Form.h"

namespace vx {

class frmAddNoise : public Form {
    Q_OBJECT
public:
    static constexpr const char* Name = "frmAddNoise";
    frmAddNoise();
};

}  // namespace vx
