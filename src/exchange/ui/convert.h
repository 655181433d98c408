#pragma once
// The TUV import window: Ultimate Unwrap 3D TUV files.
#include "controls/Controls.h"
#include "controls/Form.h"

namespace vx {

class convert : public Form {
    Q_OBJECT
public:
    static constexpr const char* Name = "convert";
    convert();
};

}  // namespace vx
