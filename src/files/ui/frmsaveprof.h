#pragma once
// Save/Open profile: the profile-set file and profile report commands. Never shown; the main menu
// presses its buttons.
#include "controls/Controls.h"
#include "controls/Form.h"

namespace vx {

class frmsaveprof : public Form {
    Q_OBJECT
public:
    static constexpr const char* Name = "frmsaveprof";
    frmsaveprof();

    CommandButton* Command2;  // "Open"
    CommandButton* Command1;  // "Save"
    CommandButton* Command3;  // "export prof info--- parametric"
    CommandButton* Command4;  // "export prof info "
};

}  // namespace vx
