#pragma once
// The TUV import window: an Ultimate Unwrap 3D TUV layout turned into a flat part of unshared
// triangles in the current part, placed with point 1 on the edit pivot. Below its visible area lie
// the file box, the folder and file lists and two hidden commands (a TUV writer whose files the
// import reads back, and a conversion placed by the part's texture rows).
#include <vector>

#include "controls/CommonDialog.h"
#include "controls/Controls.h"
#include "controls/Form.h"
#include "model/ui/SelectorCascade.h"

namespace vx {

// The order in which the other windows' selectors follow a conversion (Face Info/Edit at point 1).
const std::vector<SelectorStep>& TuvCascade();

class TuvImportWindow : public Form {
    Q_OBJECT
public:
    static constexpr const char* Name = "convert";
    TuvImportWindow();
    void load() override;

    CommonDialog CommonDialog1;

    double Scale() const;  // Text1 read as its leading number

    // Commands
    void ConvertTuv();     // "Import (Convert)"
    void ExportTuv();      // the hidden "Export TUV "
    void ReconvertTuv();   // the hidden "Command3"
    void SetScaleText();   // change of HScroll1

    CommandButton* Command1;  // "Import (Convert)"
    Label* Label1;            // status: the counts after a conversion
    HScrollBar* HScroll1;     // scale
    TextBox* Text1;           // "Scale"
    Label* Label2;            // "Scale"
    // Never seen.
    TextBox* Text2;           // the file of the last conversion
    CommandButton* Command2;  // "Export TUV "
    CommandButton* Command3;  // "Command3"
    DirListBox* Dir1;
    FileListBox* File1;

private:
    enum class Placement { OnPoint1, OnUvRows };
    // Converts the file named in Text2 into the current part.
    void convertFile(Placement placement);
};

}  // namespace vx
