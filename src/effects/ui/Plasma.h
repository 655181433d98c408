#pragma once
// Graylevel Plasma Creator: fills the gray-level image with a repeatable gray plasma.
#include "controls/Controls.h"
#include "controls/Form.h"
#include "controls/PictureBox.h"

namespace vx {

class Plasma : public Form {
    Q_OBJECT
public:
    static constexpr const char* Name = "Plasma";
    Plasma();
    void load() override;  // LoadPlasmaWindow

    HScrollBar* HScroll9;  // scale
    HScrollBar* HScroll1;  // roughness
    HScrollBar* HScroll2;  // size
    TextBox* Text3;
    TextBox* Text1;
    TextBox* Text2;
    CommandButton* Command1;  // "Randomize seed"
    TextBox* Text5;           // seed
    CommandButton* cmdCreateTile;
    HScrollBar* HScroll16;  // height
    TextBox* Text4;
    HScrollBar* HScroll23;  // width
    TextBox* Text6;
    HScrollBar* HScroll18;  // gray max
    HScrollBar* HScroll17;  // gray min
    HScrollBar* HScroll3;   // corner levels
    HScrollBar* HScroll6;
    HScrollBar* HScroll10;
    HScrollBar* HScroll13;
    PictureBox* Picture1;
    PictureBox* Picture2;
    PictureBox* Picture3;
    PictureBox* Picture4;
    CommandButton* Command2;  // "Randomize"
};

}  // namespace vx
