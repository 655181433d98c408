#pragma once
// Special Effects: deformations, Mold Part, the weld and the part-slot tools.
#include "controls/Controls.h"
#include "controls/Form.h"

namespace vx {

class specialeffects1 : public Form {
    Q_OBJECT
public:
    static constexpr const char* Name = "specialeffects1";
    specialeffects1();
    void load() override;

    HScrollBar* HScroll13;  // bulge profile range
    HScrollBar* HScroll14;
    HScrollBar* HScroll22;  // Mold Part layer range
    HScrollBar* HScroll23;
    HScrollBar* HScroll26;  // PartToolTargets
    HScrollBar* HScroll31;
    HScrollBar* HScroll5;
    HScrollBar* HScroll4;
    HScrollBar* HScroll6;
    HScrollBar* HScroll3;  // WeldDistance ("dist +")
    TextBox* Text5;        // shows the weld distance
    TextBox* Text15;       // "Rnd Amnt"
    TextBox* Text16;
    CommandButton* Command10;  // "Combine"

    int WeldDistance() const { return HScroll3->Value(); }
    void SetCombineDistance();
};

}  // namespace vx
