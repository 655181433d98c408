#pragma once
// Extrude Profile: the extrude settings of the current profile.
#include "controls/Controls.h"
#include "controls/Form.h"

namespace vx {

class Form55 : public Form {
    Q_OBJECT
public:
    static constexpr const char* Name = "Form55";
    Form55();
    void load() override;

    HScrollBar* HScroll2;   // part number
    HScrollBar* HScroll35;  // "Profile #": the profile to extrude
    TextBox* Text39;
    HScrollBar* HScroll4;  // "Profile #" of the hidden frame "Profile for Effects" (EffectsProfile)
    TextBox* Text3;
    HScrollBar* HScroll24;  // sections
    HScrollBar* HScroll16;  // section
    HScrollBar* HScroll28;  // origin path profile
    HScrollBar* HScroll25;  // additive set 1
    HScrollBar* HScroll27;
    HScrollBar* HScroll26;
    HScrollBar* HScroll56;  // additive set 2
    HScrollBar* HScroll54;
    HScrollBar* HScroll55;
    HScrollBar* HScroll47;  // path profiles
    HScrollBar* HScroll52;
    HScrollBar* HScroll50;
    CheckBox* Check8;  // "Seemless"
    CheckBox* Check1;  // "Auto Extrude"

    // Handlers
    void SelectExtrudeProfile();
    void SetEffectsProfile();
    void ToggleAutoExtrude();
};

}  // namespace vx
