#pragma once
// Noise maker: Perlin noise into the background image.
#include "controls/Controls.h"
#include "controls/Form.h"

namespace vx {

class frmPerlinNoise : public Form {
    Q_OBJECT
public:
    static constexpr const char* Name = "frmPerlinNoise";
    frmPerlinNoise();
};

}  // namespace vx
