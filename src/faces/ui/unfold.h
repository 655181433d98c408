#pragma once
// Unfold: lays faces flat pair by pair.
#include "app/ui/Controls.h"
#include "app/ui/Form.h"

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
