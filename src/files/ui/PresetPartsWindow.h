#pragma once
// Preset Parts: the ready-made parts listed in parts0\presetlist.txt.
#include "controls/Controls.h"
#include "controls/Form.h"

namespace vx {

class PresetPartsWindow : public Form {
    Q_OBJECT
public:
    static constexpr const char* Name = "Dialog";
    static constexpr int MaxPresetNames = 1001;
    PresetPartsWindow();
    void load() override;  // LoadPresetList

    ListBox* List1;        // the preset names
    HScrollBar* HScroll1;  // part number
    TextBox* Text1;
    Label* Label1;
    CommandButton* OKButton;
};

}  // namespace vx
