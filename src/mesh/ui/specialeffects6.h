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

    // What the view's "Draw Tesselated" presses use.
    int MeshPointElevation() const { return HScroll2->Value(); }
    bool AutoTesselate() const { return Check2->checked(); }
    // After the view laid mesh point `laidPoint` and moved the counter on: shows the point and the
    // counter, and presses "Tesselate" while "Auto Tesselate" is checked.
    void AfterMeshPointClicked(int laidPoint);

    CommandButton* Command7;  // "Tesselate"
    CheckBox* Check2;         // "Auto Tesselate"
    HScrollBar* HScroll2;     // "Elevation" (MeshPointElevation)
    TextBox* Text2;
    Label* Label5;    // the points laid (not seen)
    TextBox* Text41;  // the counter
};

}  // namespace vx
