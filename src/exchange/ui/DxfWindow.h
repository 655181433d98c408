#pragma once
// Import/Export  Dxf: a top-level tool window holding the DXF import and export options, one button
// per DXF command, and the settings those commands read (colour, group, thickness, import scale, the
// file path and the counts line). Closing it discards its settings.
#include <QFrame>
#include <string>

#include "controls/CommonDialog.h"
#include "controls/Controls.h"
#include "controls/Form.h"
#include "exchange/DxfExports.h"
#include "model/ui/SelectorCascade.h"

namespace vx {

// The orders in which the other windows' selectors follow the DXF imports: "Import (tri)" after its
// reading and again after its placement, "Import (quad)" before it makes its points, and the
// polyface mesh import after its reading. Each ends with the counts texts.
const std::vector<SelectorStep>& DxfTriangleCascade();
const std::vector<SelectorStep>& DxfTriangleRecascade();
const std::vector<SelectorStep>& DxfQuadCascade();
const std::vector<SelectorStep>& PolyfaceCascade();

class DxfWindow : public Form {
    Q_OBJECT
public:
    static constexpr const char* Name = "Form12";
    DxfWindow();
    void load() override;

    // The window's one file dialog: it offers "*.dxf" where a command sets no name.
    CommonDialog CommonDialog1{"*.dxf"};

    // The settings, as the window's commands read them.
    int DxfColour() const { return HScroll1->Value(); }
    int DxfGroup() const { return HScroll4->Value(); }
    std::string DxfThickness() const { return Text3->Text(); }
    double DxfImportScale() const;  // Text4 read as its leading number
    std::string DxfFilePath() const { return Text6->Text(); }
    DxfExportSettings ExportSettings() const;

    // An export button's command: the dialog as the command prepares it; a cancel ends it; the chosen
    // name goes to DxfFilePath and the file is written there as a whole (a failure shows the write
    // message and keeps an earlier file).
    void RunExport(DxfExport command);
    // The imports into the CurrentPart: the dialog, a cancel ends it; the chosen name goes to
    // DxfFilePath and the file is read whole; a refusal shows at most one message and changes
    // nothing else.
    void ImportDxfTriangles();  // "Import (tri)"
    void ImportDxfQuads();      // "Import (quad)"
    void ImportPolyfaceMesh();  // "Import DXF mesh"
    // "Export dxf mesh": the CurrentPart as a polyface mesh.
    void ExportPolyfaceMesh();
    // The hidden "Import Mesh": the DxfFilePath file's 3DFACEs, each a face of its corners 1, 2 and
    // 4 scaled by DxfImportScale, into the CurrentPart from point 1 and face 1; then a redraw.
    void ImportMesh();
    // The older polyface writer no event reaches: its opening lines, to DxfFilePath.
    void WriteOldPolyface();

    // The hidden "Save dxf wireframe": the profile-grid faces of the Precise Edit layer and point
    // ranges, to DxfFilePath without a dialog.
    void SaveProfileGridFaces();

    // Procedures that no event reaches, given the slider value or box they would have used.
    void OpenGroupBoxFile();  // opens the file Text5 names for reading and closes it
    void ShowValueInGroupBox(int sliderValue);
    void ShowValue(int sliderValue, TextBox& box);
    void ShowValueAndSetLayerStart(int sliderValue, TextBox& box);
    void ShowValueAndSetPointStart(int sliderValue, TextBox& box);
    void ShowChosenFile(TextBox& box);

    // Frame "Import Dxf"
    Frame* Frame1;
    HScrollBar* HScroll5;  // import scale x 10
    TextBox* Text4;        // DxfImportScale
    Label* Label12;        // "Import Scale"
    HScrollBar* HScroll6;  // part number
    TextBox* Text7;
    Label* Label8;             // "Part#"
    CommandButton* Command12;  // "Import (tri)"
    CommandButton* Command13;  // "Import (quad)"
    CommandButton* Command2;   // "Import DXF mesh"
    Label* Label1;             // DxfCountsText
    CommandButton* Command3;   // hidden "Import Mesh"

    // Frame "Export as DXF   "
    Frame* Frame2;
    HScrollBar* HScroll1;  // DxfColour
    TextBox* Text1;
    Label* Label4;             // "DXF Color"
    CommandButton* Command32;  // "Export Tri"
    CommandButton* Command4;   // " Export Subdivided"
    Label* Label3;             // "Export Currently Selected Part# "
    Label* Label5;             // ">>"
    CommandButton* Command21;  // "Export dxf mesh"
    Label* Label2;             // hidden "Acad Layer Number"
    HScrollBar* HScroll2;      // hidden layer number
    TextBox* Text2;            // hidden
    CommandButton* Command6;   // "Export Profiles as Wireframe DXF"
    CommandButton* Command5;   // "Save dxfpoints"
    QFrame* Shape1;
    QFrame* Shape2;
    CommandButton* Command7;  // "Export as DXF Solid (Planar object)"
    Label* Label6;            // "Thickness>>>"
    TextBox* Text3;           // DxfThickness
    HScrollBar* HScroll3;
    CommandButton* Command1;  // "Export By Selected Group"
    HScrollBar* HScroll4;     // DxfGroup
    TextBox* Text5;
    Label* Label7;            // "Group#"
    CommandButton* Command9;  // hidden "Save dxf wireframe"

    // Never seen: the file path and the folder and file lists.
    TextBox* Text6;  // DxfFilePath
    DirListBox* Dir1;
    FileListBox* File1;

private:
    // Shows the window's file dialog as the command prepares it; the chosen name, "" on cancel.
    std::string chooseFile(const DxfExportDialog& dialog, bool save = true);
    // The open dialog of an import; the chosen name is in DxfFilePath. False on cancel.
    bool chooseImportFile(const char* folder);
};

}  // namespace vx
