#pragma once
// Gray Levels Edit: paints and filters the gray-level image; its ten gray swatches pick a level.
#include "controls/Controls.h"
#include "controls/Form.h"
#include "controls/PictureBox.h"

namespace vx {

class Specialeffects3 : public Form {
    Q_OBJECT
public:
    static constexpr const char* Name = "Specialeffects3";
    Specialeffects3();
    void load() override;

    // GraySwatches: Picture4 .. Picture13 become RGB(v, v, v) for v = 250, 225, ..., 25.
    void SetGraySwatches();
    PictureBox* swatch(int index) const;  // 4..14

    PictureBox* Picture1;  // the painting pad
    PictureBox* Picture2;  // the hidden gray ramp
    PictureBox* Picture3;  // the chosen gray
    PictureBox* Picture4;
    PictureBox* Picture5;
    PictureBox* Picture6;
    PictureBox* Picture7;
    PictureBox* Picture8;
    PictureBox* Picture9;
    PictureBox* Picture10;
    PictureBox* Picture11;
    PictureBox* Picture12;
    PictureBox* Picture13;
    PictureBox* Picture14;  // the swatch "0"
    HScrollBar* HScroll3;   // profile
};

}  // namespace vx
