#pragma once
// Profile Formulas: the sine, parabola and circle profile generators.
#include "controls/Controls.h"
#include "controls/Form.h"
#include "profile/ui/ProfileViews.h"

namespace vx {

class Formulas2frm : public Form, public ProfileViewGroup {
    Q_OBJECT
public:
    static constexpr const char* Name = "Formulas2frm";
    Formulas2frm();
    void load() override;

    HScrollBar* HScroll25;  // "Prof#"
    HScrollBar* HScroll27;  // "Layers (max pts#)"
    HScrollBar* HScroll24;  // "Pts Range" end
    HScrollBar* HScroll23;  // "Pts Range" start
    TextBox* Text30;
    TextBox* Text32;
    TextBox* Text29;
    TextBox* Text28;
};

}  // namespace vx
