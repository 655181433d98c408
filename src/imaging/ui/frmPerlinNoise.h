#pragma once
// Noise maker: Perlin noise into the background image.
#include "app/ui/Controls.h"
#include "app/ui/Form.h"

namespace vx {

class frmPerlinNoise : public Form {
    Q_OBJECT
public:
    static constexpr const char* Name = "frmPerlinNoise";
    frmPerlinNoise();
};

}  // namespace vx
