#pragma once
// Import export UV's: UVMapper Classic UVS import and export.
#include "controls/Controls.h"
#include "controls/Form.h"

namespace vx {

class uvimportexport : public Form {
    Q_OBJECT
public:
    static constexpr const char* Name = "uvimportexport";
    uvimportexport();
};

}  // namespace vx
