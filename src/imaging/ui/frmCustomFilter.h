#pragma once
// Custom Filter: edits the custom image filters.
#include "controls/Controls.h"
#include "controls/Form.h"

namespace vx {

class frmCustomFilter : public Form {
    Q_OBJECT
public:
    static constexpr const char* Name = "frmCustomFilter";
    frmCustomFilter();
};

}  // namespace vx
