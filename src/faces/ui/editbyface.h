#pragma once
// Face Info/Edit: the selected point and face.
#include "controls/Controls.h"
#include "controls/Form.h"

namespace vx {

class editbyface : public Form {
    Q_OBJECT
public:
    static constexpr const char* Name = "editbyface";
    editbyface();

    VScrollBar* VScroll1;  // SelectedVertex
    VScrollBar* VScroll2;  // SelectedFace
    TextBox* Text9;        // "Max pts"
    TextBox* Text10;       // "Max Faces"

    void ShowPointInfo();
    void ShowFaceInfo();
};

}  // namespace vx
