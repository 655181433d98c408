#pragma once
// Save /Open Project: the project, texture-coordinate and face-report file commands. Never shown; the
// main menu presses its buttons.
#include "controls/Controls.h"
#include "controls/Form.h"

namespace vx {

class Form31 : public Form {
    Q_OBJECT
public:
    static constexpr const char* Name = "Form31";
    Form31();

    CommandButton* Command15;  // "Open Project"
    CommandButton* Command14;  // "Save Project"
    CommandButton* Command11;  // "Open Texture UV maps"
    CommandButton* Command9;   // "Save Texture UV maps"
    CommandButton* Command13;  // "export part info (chosen part#)"
    CommandButton* Command12;  // "export obj info (all Part#s)"
};

}  // namespace vx
