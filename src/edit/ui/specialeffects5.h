#pragma once
// Edit Geometry: the drag pad, selection tools and its face-range sliders.
#include "controls/Controls.h"
#include "controls/Form.h"
#include "controls/PictureBox.h"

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

    // ---- The pads and the settings they read. Their press, move and release handlers are the drag
    // engine's (EditGeometryPads.h).
    int PickAreaSize() const { return HScroll6->Value(); }
    bool PickAreaIsCircle() const { return Option2->Value(); }
    bool EditDragEnabled() const { return Check3->checked(); }
    OptionButton* Option7;   // PadEditMode "&Move"
    OptionButton* Option8;   // "&Rotate"
    OptionButton* Option9;   // "&Scale"
    OptionButton* Option10;  // "&Pick Pts"
    OptionButton* Option11;  // "Move &Origin"
    HScrollBar* HScroll2;    // width of the PickArea
    HScrollBar* HScroll6;    // PickAreaSize: height of the PickArea and radius of the pick circle
    OptionButton* Option3;   // PickAreaShape "Rectang"
    OptionButton* Option2;   // "Circle"
    OptionButton* Option12;  // distance pick "Off"
    OptionButton* Option1;   // distance pick "On"
    CheckBox* Check3;        // " Edit obj": EditDragEnabled
    PictureBox* Picture1;    // EditEffectPad
    PictureBox* Picture2;    // hidden "Rotate" pad
    PictureBox* Picture3;    // hidden "Scale" pad
    PictureBox* Picture4;    // hidden "Move Origin" pad
    PictureBox* Picture5;    // hidden pick pad
    // ---- end of the pads

private:
    void autopick();
};

}  // namespace vx
