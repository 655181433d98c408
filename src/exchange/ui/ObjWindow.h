#pragma once
// Import/Export Obj: the Wavefront OBJ export with its MTL library, the plain triangle import and the
// settings the window's OBJ commands share (the file path, the import scale, the status line).
// A top-level tool window; closing it discards its settings.
#include <QFrame>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "controls/CommonDialog.h"
#include "controls/Controls.h"
#include "controls/Form.h"
#include "exchange/ObjModelFile.h"
#include "exchange/ObjTriangleImport.h"
#include "exchange/ObjUvImport.h"
#include "exchange/ui/UnboundProcedures.h"
#include "model/ui/SelectorCascade.h"

namespace vx {

// The ranges of View Options, Precise Edit and Edit Geometry following an OBJ import's new counts,
// then the import's own Face Info/Edit steps.
std::vector<SelectorStep> ObjRangeCascade(std::initializer_list<SelectorStep> faceInfo);
// The ranges, then Face Info/Edit showing point `vertex` and face 1 of the new counts.
std::vector<SelectorStep> ObjRangeCascadeShowing(CascadeValue vertex);
// The order in which the other windows' selectors follow a triangle import.
const std::vector<SelectorStep>& ObjTriangleCascade();
// The order in which they follow a texture layout imported as a part.
const std::vector<SelectorStep>& ObjUvLayoutCascade();
// The order in which they follow a slash-group import (Face Info/Edit shows point 0 and face 1).
const std::vector<SelectorStep>& ObjSlashFaceCascade();

// The export options of a window's check boxes: "Export Material file" (Check3), the scale-down
// (Check12), "Export texture UV's" (Check5), "Use Main Groups" (Check13) and "Use Subgroups" (Check1).
ObjExportSettings ObjExportChecks(const CheckBox& check3, const CheckBox& check12, const CheckBox& check5,
                                  const CheckBox& check13, const CheckBox& check1);

// What a slash-group import takes from the window that runs it.
struct ObjSlashFaceImport {
    std::string path;      // the file read
    std::string partName;  // the CurrentPart's new name
    double scale = 1;      // every coordinate is multiplied by it
    const std::vector<SelectorStep>* cascade = &ObjSlashFaceCascade();
    Label* status = nullptr;  // shows "faces F points V" (none when null)
    // Run after the part is placed on the EditPivot, before the corner refresh and the redraw.
    std::function<void()> afterPlacement;
    // Faces 1..F switched on as they are read (otherwise only those of the FaceRange are).
    bool facesOn = false;
};

// Reads an OBJ file of slash-group faces into the CurrentPart: its points scaled, its triangles (a
// row of more groups as a fan), the counts, the selectors in the cascade's order, View 3D instead of
// the profile mode, the status, the faces of the FaceRange on with their corner copies, every point
// record of the slot moved so that point 1 lies on the EditPivot, the corner refresh and the redraw.
// A file that cannot be read changes nothing and shows one message. True when the part was replaced.
bool RunObjSlashFaceImport(const ObjSlashFaceImport& import);

class ObjWindow : public Form, public UnboundFileProcedures {
    Q_OBJECT
public:
    static constexpr const char* Name = "Form14";
    ObjWindow();
    void load() override;

    // The window's file dialog: every command's dialog offers "*.obj".
    CommonDialog CommonDialog1{"*.obj"};

    // ObjFileSettings, as the window's commands read them.
    std::string ObjFilePath() const { return Text13->Text(); }
    double ImportScale() const;  // Text4 read as its leading number
    ObjExportSettings ExportSettings() const;

    // Commands
    void ExportObjWithMaterials();  // "Export "
    void ImportObjTriangles();      // "Import"
    void ImportObjSlashFaces();     // "Import Bryce obj "
    void ImportObjUvs();            // "imports texture uv's"
    void ImportObjUvsAsPart();      // "import texture uvs as part#"
    void ImportMaxObjUvs();         // "imports texture uv's (Max 5 obj)"
    void ImportMaxObjUvsAsPart();   // "import texture uvs as part# (max 5 obj)"
    void SetImportScale();          // change of HScroll2
    // The hidden UVMapper Classic copies: no dialog, the file named in Text13.
    void ObjWindowImportUvsFile();      // Command2
    void ObjWindowImportUvsAsModel();   // Command3: the scale of Text4, the name selected in File1
    void ObjWindowExportUvsFile();      // Command4
    void ObjWindowExportModelAsUvs();   // Command5
    // The hidden "save -seamless quads": rounds the profile grid to 3 decimals and writes nothing.
    void SaveSeamlessQuads();
    // The hidden profile-grid writers: each writes the file named in Text13.
    void ExportStoredObj();     // Command14: triangles "f -3 -2 -1"
    void SaveRoundedGrid();     // Command11: the grid rounded to 2 decimals, then "f -1 -2 -3"
    void SaveGridVertices();    // Command12: vertex lines only
    void SaveEmptyStored();     // Command13: an empty file
    void ExportGridWithCaps();  // Command10: as Command14, then the caps, each naming its own vertices

    std::string ChosenFilePath() const override;

    // Frame "Import"
    Frame* Frame4;
    QFrame* Shape4;
    CommandButton* Command1;   // "Import Bryce obj "
    CommandButton* Command25;  // "Import"
    HScrollBar* HScroll2;      // import scale x 10
    TextBox* Text4;            // import scale
    Label* Label9;             // "Scale Amnt"
    Label* Label12;            // hidden note
    CheckBox* Check7;          // "Import faces off as on"
    Label* Label1;             // status line of the imports

    // Frame "Export"
    Frame* Frame16;
    QFrame* Shape5;
    QFrame* Shape1;
    CommandButton* Command26;  // "Export "
    CheckBox* Check13;         // "Use Main Groups"
    CheckBox* Check1;          // "Use Subgroups"
    CheckBox* Check5;          // "Export texture UV's"
    CheckBox* Check3;          // "Export Material file"
    OptionButton* Option1;     // "Use Bmp"
    OptionButton* Option2;     // "Use Psd"
    CheckBox* Check2;          // hidden "use Groups"
    CheckBox* Check4;          // hidden "Export Normals "
    CheckBox* Check12;         // scale down
    Label* Label10;
    Label* Label11;
    // Hidden buttons of the export frame.
    CommandButton* Command10;  // "Export obj  (.obj)"
    CommandButton* Command11;  // "save "
    CommandButton* Command12;  // "save obj only"
    CommandButton* Command13;  // "save stored"
    CommandButton* Command14;  // "Export stored+obj"
    CommandButton* Command15;  // "save deconstruct"
    CommandButton* Command18;  // "save ( sep faces)"
    CommandButton* Command8;   // "cac normals"
    CommandButton* Command9;   // "save -seamless quads"

    // Frame "Model Part# from obj UV's options"
    Frame* Frame2;
    CommandButton* Command6;  // "imports texture uv's"
    CommandButton* Command7;  // "import texture uvs as part#"
    QFrame* Line1;
    CommandButton* Command17;  // "imports texture uv's (Max 5 obj)"
    CommandButton* Command16;  // "import texture uvs as part# (max 5 obj)"

    // Hidden frame of the UVMapper Classic exchange.
    Frame* Frame1;
    CommandButton* Command2;  // "Import uvs file "
    CommandButton* Command3;  // "Import uvs as model obj"
    CommandButton* Command4;  // "Export UV's as uvs file"
    CommandButton* Command5;  // "Export model obj as uvs file"

    // Never seen: the file path and the folder and file lists.
    TextBox* Text13;
    DirListBox* Dir1;
    FileListBox* File1;

private:
    // Shows the window's file dialog in the objs folder; the chosen name, "" on cancel.
    std::string chooseFile(const char* title, const char* filter, bool save);
    // The imports' open dialog; the chosen name goes into the path box. False when cancelled.
    bool chooseImportFile(const char* filter);
    // The texture imports, with the row shape of `reading`.
    void importUvs(const ObjReading& reading);
    void importUvLayout(const ObjReading& reading);
};

}  // namespace vx
