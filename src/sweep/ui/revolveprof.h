#pragma once
// Revolve Profile: the lathe settings, the section count and the layer limits that other windows share.
#include "controls/Controls.h"
#include "controls/Form.h"

namespace vx {

class revolveprof : public Form {
    Q_OBJECT
public:
    static constexpr const char* Name = "revolveprof";
    revolveprof();
    void load() override;

    int RevolveSections() const { return HScroll10->Value(); }
    int LayersLimit() const { return HScroll22->Value(); }

    OptionButton* Option2;     // "Auto Revolve"
    OptionButton* Option4;     // "Manual Revolve"
    CommandButton* Command15;  // "Revolve Profile"
    CommandButton* Command18;  // "Join Ends" (hidden)
    CheckBox* Check2;          // SeamlessRevolve
    CheckBox* Check4;          // the hidden seam switch of the face builders

    HScrollBar* HScroll21;  // part number
    HScrollBar* HScroll20;  // profile number
    HScrollBar* HScroll22;  // LayersLimit (hidden)
    HScrollBar* HScroll10;  // RevolveSections
    HScrollBar* HScroll47;  // layers end
    HScrollBar* HScroll48;  // layers start
    HScrollBar* HScroll3;   // RevolveLayerRange end (hidden)
    HScrollBar* HScroll6;   // RevolveLayerRange start (hidden)
    HScrollBar* HScroll9;   // RevolvePointRange end (hidden)
    HScrollBar* HScroll11;  // RevolvePointRange start (hidden)
    TextBox* Text4;
    TextBox* Text18;
    TextBox* Text8;
    TextBox* Text9;
    TextBox* Text41;
    TextBox* Text42;
    TextBox* Text34;
    TextBox* Text33;
    TextBox* Text6;
    TextBox* Text7;
    Label* Label56;

    void SetRevolveSections();
    void SetRevolveLayersLimit();

private:
    void autoRevolve();
};

}  // namespace vx
