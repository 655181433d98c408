#pragma once
// Pixwright: the image editor with its foreground and background pictures.
#include "controls/Controls.h"
#include "controls/Form.h"
#include "controls/PictureBox.h"

namespace vx {

class texture : public Form {
    Q_OBJECT
public:
    static constexpr const char* Name = "texture";
    texture();

    PictureBox* Picture1;  // ForegroundImage
    PictureBox* Picture5;  // EditorBackgroundImage, in the same place, hidden at first
};

}  // namespace vx
