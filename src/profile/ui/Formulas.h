#pragma once
// Edit Profile: the current profile, its points and the profile ranges.
#include "controls/Controls.h"
#include "controls/Form.h"

namespace vx {

class Formulas : public Form {
    Q_OBJECT
public:
    static constexpr const char* Name = "Formulas";
    Formulas();
    void load() override;

    HScrollBar* HScroll25;  // "Profile #"
    HScrollBar* HScroll29;  // profiles max (hidden)
    HScrollBar* HScroll22;  // profiles min (hidden)
    HScrollBar* HScroll24;  // points max
    HScrollBar* HScroll23;  // points min
    HScrollBar* HScroll3;   // single profile (hidden)
    HScrollBar* HScroll18;
    HScrollBar* HScroll27;  // CurrentProfilePoint
    HScrollBar* HScroll14;  // match points
    HScrollBar* HScroll13;
    HScrollBar* HScroll10;  // hidden layer and side sliders
    HScrollBar* HScroll9;
    HScrollBar* HScroll11;
    HScrollBar* HScroll7;
    HScrollBar* HScroll8;
    TextBox* Text30;
    TextBox* Text2;
    TextBox* Text27;
    TextBox* Text28;
    TextBox* Text29;
    TextBox* Text32;
    OptionButton* Option5;  // "Top"
    OptionButton* Option4;  // "Front"

    void SetSingleProfile();
};

}  // namespace vx
