#pragma once
// Import export UV's: UVMapper Classic UVS files exchanged with the current part, as its texture
// coordinates or as a flat part, and the part's texture coordinates or top view written as UVS.
// A top-level tool window; closing it discards its settings. Below its visible area lie the file
// box, the folder and file lists and hidden frames whose commands no control reaches.
#include <string>
#include <vector>

#include "controls/CommonDialog.h"
#include "controls/Controls.h"
#include "controls/Form.h"
#include "exchange/ObjModelFile.h"
#include "exchange/ui/UnboundProcedures.h"
#include "model/ui/SelectorCascade.h"

namespace vx {

// The UVS commands on the CurrentPart without their dialogs, each on the file at `path`; shared by
// this window and the OBJ window's hidden copies. A file that cannot be read or written shows one
// message and changes nothing; true when the part changed or the file was written.
bool ImportUvsRows(const std::string& path);
bool ImportUvsModel(const std::string& path, double scale, const std::string& partName);
bool ExportUvsRows(const std::string& path);
bool ExportUvsTopView(const std::string& path);
// The order in which the other windows' selectors follow a UVS layout imported as a part (Face
// Info/Edit shows point 1 and face 1).
const std::vector<SelectorStep>& UvsModelCascade();

class UvExchangeWindow : public Form, public UnboundFileProcedures {
    Q_OBJECT
public:
    static constexpr const char* Name = "uvimportexport";
    UvExchangeWindow();
    void load() override { InitUvsWindow(); }

    CommonDialog CommonDialog1;

    double ImportScale() const;  // Text4 read as its leading number

    // Commands
    void ImportUvsFile();     // "Import uvs file "
    void ImportUvsAsModel();  // "Import uvs as model obj"
    void ExportUvsFile();     // "Export UV's as uvs file"
    void ExportModelAsUvs();  // "Export obj as uvs file"
    void SetUvsImportScale();       // change of HScroll2
    void InitUvsWindow();           // the load step
    void SyncExportGroupChecks();   // click of the hidden Check2
    // The hidden OBJ imports, each on the file named in Text13 without a dialog.
    void ImportObjVertexOnly();        // Command25: "v " and "f " lines, the faces switched on
    void ImportNamedObjSlashFaces();   // Command1: slash-group faces, then Command6 when Check6 is checked
    void ImportObjTextureUvs();        // Command6: "vt " rows and the faces' texture numbers
    // The hidden writers, each into the file named in Text13 without a dialog.
    void ExportStoredObj();     // Command14: the profile grid's triangles, "f -3 -2 -1"
    void ExportGridWithCaps();  // Command10: as Command14, then the caps, each naming its own vertices
    void SaveRoundedGrid();     // Command11: the grid rounded to 2 decimals, then "f -1 -2 -3"
    void SaveGridVertices();    // Command12: vertex lines only
    void SaveEmptyStored();     // Command13: an empty file
    // Command26: materialfile.mtl into Dir1's folder, then parts 0 and 1 as OBJ.
    void ExportObjWithFixedLibrary();
    ObjExportSettings FixedLibrarySettings() const;
    // Command9: the profile grid rounded to 3 decimals; nothing is written.
    void SaveSeamlessQuads();
    std::string ChosenFilePath() const override;

    // "Import/Export texture uv's mapping  (UVMapper Classic)"
    Frame* Frame1;
    CommandButton* Command2;  // "Import uvs file "
    CommandButton* Command3;  // "Import uvs as model obj"
    CommandButton* Command4;  // "Export UV's as uvs file"
    CommandButton* Command5;  // "Export obj as uvs file"
    HScrollBar* HScroll2;     // import scale x 10
    TextBox* Text4;           // import scale
    Label* Label9;            // "Scale Amnt"

    // Never seen: the hidden "Import" frame and its OBJ imports.
    Frame* Frame4;             // "Import"
    CommandButton* Command1;   // "Import Bryce obj "
    CheckBox* Check6;          // "Import texture uvs"
    CommandButton* Command25;  // "Import"
    Label* Label1;             // status line of the OBJ imports
    CommandButton* Command6;   // "imports texture uvs", below the window's area

    // Never seen: the hidden "Export" frame with its writers and their options.
    Frame* Frame16;            // "Export"
    CheckBox* Check2;          // "use Groups"
    CheckBox* Check1;          // "Use Subgroups"
    CheckBox* Check13;         // "Use Main Groups"
    CheckBox* Check4;          // "export normals ": the bottom cap of Command10
    CheckBox* Check5;          // "Export texture UV's" (and the top cap of Command10)
    CheckBox* Check3;          // "Export Material file"
    CheckBox* Check12;         // scale down
    CommandButton* Command14;  // "Export stored+obj"
    CommandButton* Command10;  // "Export obj  (.obj)"
    CommandButton* Command11;  // "save " (disabled)
    CommandButton* Command12;  // "save obj only"
    CommandButton* Command13;  // "save stored" (disabled)
    CommandButton* Command26;  // "Export "
    CommandButton* Command9;   // "save -seamless quads"
    CommandButton* Command8;   // "cac normals" (disabled)
    // The file box and the folder and file lists.
    TextBox* Text13;
    DirListBox* Dir1;
    FileListBox* File1;

private:
    // The OBJ geometry imports: the file named in Text13 with this window's scale, name and status.
    void importObjGeometry(bool facesOn, bool thenTextures);
    // The window's file dialog for a command; the chosen name goes into Text13. False on a cancel.
    bool chooseFile(const char* title, bool save);
};

}  // namespace vx
