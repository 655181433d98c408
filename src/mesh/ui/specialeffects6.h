#pragma once
// Create mesh/tesselated: grid and random meshes and their triangulation.
#include "controls/Controls.h"
#include "controls/Form.h"

namespace vx {

class specialeffects6 : public Form {
    Q_OBJECT
public:
    static constexpr const char* Name = "specialeffects6";
    specialeffects6();
    void load() override;

    HScrollBar* HScroll1;  // part number
    HScrollBar* HScroll10;
    HScrollBar* HScroll11;
    HScrollBar* HScroll36;  // grid sliders
    HScrollBar* HScroll27;
    HScrollBar* HScroll32;
    HScrollBar* HScroll35;
    HScrollBar* HScroll30;
    HScrollBar* HScroll34;
    HScrollBar* HScroll12;
    HScrollBar* HScroll13;
};

}  // namespace vx
