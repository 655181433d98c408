#pragma once
// freeface: the manual face builder (end caps, side caps, fans, separate triangles).
#include "controls/Controls.h"
#include "controls/Form.h"

namespace vx {

class freeface : public Form {
    Q_OBJECT
public:
    static constexpr const char* Name = "freeface";
    freeface();
    void load() override;

    // EndCapSettings
    HScrollBar* HScroll3;   // layer
    HScrollBar* HScroll1;   // start point
    HScrollBar* HScroll2;   // "Faces"
    HScrollBar* HScroll11;  // "Pts per Layer"
    // SideCapSettings
    HScrollBar* HScroll4;  // side (point on layer)
    HScrollBar* HScroll5;  // end layer
    HScrollBar* HScroll6;  // start layer
    // SidePieceSettings (never shown)
    HScrollBar* HScroll7;
    HScrollBar* HScroll8;
    HScrollBar* HScroll9;
    TextBox* Text3;
    TextBox* Text1;
    TextBox* Text2;
    TextBox* Text14;

    // The cap commands that the revolve and the extrude press.
    CommandButton* Command4;  // "Create Endcap (bottom)" (hidden)
    CommandButton* Command5;  // "Create Endcap (top)" (hidden)
    CommandButton* Command6;  // "Side Cap (start)"
    CommandButton* Command7;  // "Side Cap (End)"
};

}  // namespace vx
