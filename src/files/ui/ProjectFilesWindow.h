#pragma once
// Save /Open Project: the project, texture-coordinate and face-report file commands. Never shown; the
// main menu presses its buttons.
#include <string>

#include "controls/CommonDialog.h"
#include "controls/Controls.h"
#include "controls/Form.h"

namespace vx {

class ProjectFilesWindow : public Form {
    Q_OBJECT
public:
    static constexpr const char* Name = "Form31";
    ProjectFilesWindow();
    void load() override;

    // The window's file dialog, shared by all its file commands.
    CommonDialog CommonDialog1;

    // The path of the last project or texture-coordinate file chosen (Text1).
    std::string ChosenPath() const { return Text1->Text(); }

    // Commands
    void SaveProject();     // "Save Project"
    void OpenProject();     // "Open Project"
    void SaveTextureUvs();  // "Save Texture UV maps"
    void OpenTextureUvs();  // "Open Texture UV maps"
    // The face info reports; the chosen path is used as it is, Text1 keeps its name.
    void ExportObjInfoAllParts();  // "export obj info (all Part#s)": parts 0 and 1 and their totals
    void ExportObjInfoPart();      // "export part info (chosen part#)": the current part alone

    // Procedures that no event reaches, given the slider and the box they would have used: each shows
    // the slider's value in the box.
    void ShowValueA(const ScrollBar& source, TextBox& target);
    void ShowValueB(const ScrollBar& source, TextBox& target);

    CommandButton* Command15;  // "Open Project"
    CommandButton* Command14;  // "Save Project"
    CommandButton* Command11;  // "Open Texture UV maps"
    CommandButton* Command9;   // "Save Texture UV maps"
    CommandButton* Command13;  // "export part info (chosen part#)"
    CommandButton* Command12;  // "export obj info (all Part#s)"

    // Never seen: the two file-name boxes and their folder and file lists.
    TextBox* Text1;  // the project and texture-coordinate commands' file
    TextBox* Text2;  // the file of the hidden face-info commands
    DirListBox* Dir1;
    FileListBox* File1;
    DirListBox* Dir2;
    FileListBox* File2;

    // The frame "Export Obj  info", never shown, and its commands (Form31InfoFrame.cpp).
    Frame* Frame1;
    CommandButton* Command1;   // "Export"
    CommandButton* Command2;   // "calc "
    CommandButton* Command3;   // "Import info (sep faces)"
    CommandButton* Command4;   // "open obj  info"
    CommandButton* Command5;   // "save xyz info only"
    CommandButton* Command6;   // "open xyz info only"
    CommandButton* Command8;   // "save xyz only per face routing"
    CommandButton* Command7;   // "open xyz into all stored profiles": no command
    CommandButton* Command10;  // "Command10": no command
    CheckBox* Check1;          // "Export obj info"
    CheckBox* Check2;          // "Export deconstr info"

    void ExportFaceDistances();
    void CalcFaceInfo();
    void ImportSeparateFaces();
    void OpenObjInfo();
    void SaveProfileXyz();
    void OpenProfileXyz();
    void SaveProfileQuadCorners();

private:
    void buildInfoFrame();
};

}  // namespace vx
