#pragma once
// Unfold: lays faces flat pair by pair.
#include "controls/Controls.h"
#include "controls/Form.h"

namespace vx {

class unfold : public Form {
    Q_OBJECT
public:
    static constexpr const char* Name = "unfold";
    unfold();

    HScrollBar* HScroll1;  // "Faces End"
    HScrollBar* HScroll2;  // "Faces Start"
    VScrollBar* VScroll2;  // "Face #"
};

}  // namespace vx
