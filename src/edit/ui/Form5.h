#pragma once
// Precise Edit: the point and layer ranges, points per layer and the edit pivot.
#include "controls/Controls.h"
#include "controls/Form.h"

namespace vx {

class Form5 : public Form {
    Q_OBJECT
public:
    static constexpr const char* Name = "Form5";
    Form5();

    HScrollBar* HScroll1;   // LayerRange start
    HScrollBar* HScroll2;   // LayerRange end
    HScrollBar* HScroll5;   // PointsPerLayer
    HScrollBar* HScroll11;  // part number for editing
    HScrollBar* HScroll20;  // PointRange start
    HScrollBar* HScroll25;  // PointRange end
    TextBox* Text8;
    TextBox* Text5;  // EditPivot x
    TextBox* Text9;  // EditPivot y
    TextBox* Text3;  // EditPivot z
    TextBox* Text38;
    TextBox* Text39;
    TextBox* Text6;
};

}  // namespace vx
