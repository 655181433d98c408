#pragma once
// More Edit of Profile: range transforms of profiles and faces from profile ranges.
#include "controls/Controls.h"
#include "controls/Form.h"
#include "profile/ui/ProfileViews.h"

namespace vx {

class Formulas3frm : public Form, public ProfileViewGroup {
    Q_OBJECT
public:
    static constexpr const char* Name = "Formulas3frm";
    Formulas3frm();
    void load() override;

    HScrollBar* HScroll3;
    HScrollBar* HScroll25;
    HScrollBar* HScroll24;
    HScrollBar* HScroll23;
    HScrollBar* HScroll4;
    HScrollBar* HScroll13;
    HScrollBar* HScroll12;
    HScrollBar* HScroll2;   // "Profiles max"
    HScrollBar* HScroll1;   // "Profiles min"
    HScrollBar* HScroll14;  // part number
    CheckBox* Check1;       // "Additive Faces"
};

}  // namespace vx
