#pragma once
// The part library windows ".obj parts" (shapes) and "TXT Parts" (shapes2) share one set of controls
// and commands: ten folder buttons over parts1..parts10, a folder list and a file list, the path box,
// the OBJ commands (Get Shape, the two saves, the combine), the TXT commands, and hidden extras (the
// centring, the cube, the reset of every slot, a point and face editor). Each window shows its own
// commands and hides the others.
#include <array>

#include "controls/Controls.h"
#include "controls/Form.h"

namespace vx {

enum class PartLibraryKind { Obj, Txt };

class PartLibraryWindow : public Form {
    Q_OBJECT
public:
    PartLibraryWindow(const QString& name, const std::string& caption, PartLibraryKind kind);
    void load() override;
    PartLibraryKind kind() const { return kind_; }

    // Folder buttons "1".."10".
    CommandButton *Command11, *Command12, *Command13, *Command14, *Command15, *Command16, *Command17,
        *Command18, *Command19, *Command20;
    DirListBox* Dir1;
    FileListBox* File1;
    TextBox* Text11;  // the path box

    Frame* Frame2;             // "Get Shape"
    CommandButton* Command2;   // "Get Shape" (OBJ)
    CommandButton* Command22;  // "Get Shape" (TXT)
    Label* Label8;             // "Scale Amnt"
    HScrollBar* HScroll1;      // import scale
    TextBox* Text12;           // scale box
    Label* Label9;             // "Part #"
    HScrollBar* HScroll2;      // part number
    TextBox* Text13;           // part number box

    Frame* Frame3;             // "Save Shape"
    CommandButton* Command8;   // "Save Single Part #"
    CommandButton* Command7;   // "Save All Parts #"
    CommandButton* Command9;   // "Combine All  into Part #"
    CheckBox* Check2;          // "Erase all"
    CommandButton* Command21;  // "Save Shape" (TXT)

    // Hidden.
    CommandButton* Command6;   // "Center"
    CheckBox* Check1;          // "Use Groups"
    CommandButton* Command1;   // "Cube"
    CommandButton* Command10;  // resets every part slot
    TextBox* Text14;           // "Temp.obj"

    // Hidden point and face editor.
    Frame* Frame1;
    VScrollBar* VScroll1;                    // point 1..100
    Label* Label2;                           // its number
    VScrollBar* VScroll2;                    // face 1..70
    Label* Label3;                           // its number
    TextBox *Text1, *Text2, *Text3, *Text4;  // X, Y, Z, selection of the point
    TextBox *Text5, *Text6, *Text7, *Text8;  // corners and OnFlag of the face
    TextBox *Text9, *Text10;                 // point and face counts for Command5
    CommandButton *Command3, *Command4, *Command5;

    // Handlers, public for the tests and for procedures that no control reaches.
    void ChooseFolder(int n);  // folder button n
    void SetImportScale();     // HScroll1
    void SetImportPart();      // HScroll2
    void GetShape();           // Command2
    void SaveSinglePart();     // Command8
    void SaveAllParts();       // Command7
    void CombineAll();         // Command9
    void MakeCube();           // Command1
    void ResetAllSlots();      // Command10
    void SaveTxtShape();       // Command21
    void GetTxtShape();        // Command22
    void ShowEditedPoint();    // VScroll1
    void ShowEditedFace();     // VScroll2
    void WriteEditedPoint();   // Command3
    void WriteEditedFace();    // Command4
    void SetEditedCounts();    // Command5

private:
    std::array<CommandButton*, 10> folderButtons() const;
    void writeCountsText(const std::string& text);
    PartLibraryKind kind_;
};

}  // namespace vx
