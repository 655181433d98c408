#pragma once
// Edit Geometry: the drag pad, selection tools and its face-range sliders.
#include "controls/Controls.h"
#include "controls/Form.h"

namespace vx {

class specialeffects5 : public Form {
    Q_OBJECT
public:
    static constexpr const char* Name = "specialeffects5";
    specialeffects5();

    HScrollBar* HScroll1;  // part number
    HScrollBar* HScroll3;
    HScrollBar* HScroll8;
    HScrollBar* HScroll7;  // group number
    HScrollBar* HScroll5;  // "Faces Start"
    HScrollBar* HScroll4;  // "Faces End"
    TextBox* Text4;
    TextBox* Text5;
    CheckBox* Check2;  // "Autopick Pts"
    Frame* Frame5;

    void SetEditFaceRangeEnd();
    void SetEditFaceRangeStart();

private:
    void autopick();
};

}  // namespace vx
