/*
 * Exchanges texture coordinates and flat models with UVMapper's uvs files, and holds hidden OBJ
 * commands that work without a dialog. The commands meet in Text13: the dialogs, the file list and
 * the window's start put a path there, and each file command reads it back. Imports load into a
 * staged value first and commit it to the current part only when the load succeeded, so a failed
 * read leaves the model as it was. A geometry import then moves the selectors, places the part on
 * the edit pivot, refreshes the face corners and redraws, in that order.
 */
#include "exchange/ui/UvExchangeWindow.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "controls/Layout.h"
#include "controls/QtPlatform.h"
#include "core/Numbers.h"
#include "core/ProgramFolder.h"
#include "edit/ui/PreciseEditWindow.h"
#include "exchange/UvsFile.h"
#include "exchange/ui/ObjWindow.h"
#include "exchange/ui/ProfileGridFiles.h"
#include "model/Program.h"
#include "model/ui/Refresh.h"
#include "view/ui/Redraw.h"
#include "view/ui/ViewOptionsWindow.h"

namespace vx {

namespace {

constexpr const char* UvsFilter = "All Files (*.uvs*)|*.uvs*";

// Returns a copy, so a caller can hold the pivot steady while the selectors of other windows
// change.
Point3 editPivot() {
    const PreciseEditWindow& pe = form<PreciseEditWindow>();
    return Point3{pe.PivotX(), pe.PivotY(), pe.PivotZ()};
}

// The shared frame of both uvs exports: it looks up the current part when called and lets `write`
// fill the text. The result is true only for FileOutcome::Done; every other outcome gives false.
bool saveUvs(const std::string& path, void (*write)(const ModelStore&, int, TextWriter&)) {
    const ModelStore& store = program().store;
    const int p = form<ViewOptionsWindow>().CurrentPart();
    return SaveLinesFile(path, *platform().messages, [&](TextWriter& out) { write(store, p, out); }) ==
           FileOutcome::Done;
}

}  // namespace

bool ImportUvsRows(const std::string& path) {
    const int p = form<ViewOptionsWindow>().CurrentPart();
    // Nothing is committed unless the whole load gave a result, so false means that the part's
    // texture rows are unchanged.
    const std::optional<StagedObjUvs> staged = LoadUvsRows(path, *platform().messages);
    if (!staged) return false;
    CommitObjUvs(program().store, p, *staged);
    return true;
}

namespace {

// The texture rows of an OBJ file as this window reads them: the exact tag "vt " (a tab after "vt" is
// no texture line here), recorded in vectors.txt and faces.txt.
ObjReading ObjUvLineReading() {
    ObjReading reading = ObjUvReading();
    // Only rule 0 is altered, so this relies on ObjUvReading putting its texture line rule first.
    // If the rules are reordered there, this index must follow.
    reading.rules[0].tag = "vt ";
    reading.recordSuffix = "";
    return reading;
}

}  // namespace

const std::vector<SelectorStep>& UvsModelCascade() {
    // Built at the first call and kept for the program's life, so importObjGeometry can store its
    // address. It shows point 1, where the default cascade of a slash-group import shows point 0.
    static const std::vector<SelectorStep> steps = ObjRangeCascadeShowing(CascadeValue::One);
    return steps;
}

bool ImportUvsModel(const std::string& path, double scale, const std::string& partName) {
    ModelStore& store = program().store;
    ViewOptionsWindow& vo = form<ViewOptionsWindow>();
    const int p = vo.CurrentPart();
    // Read once, before the load: LoadUvsModel and CenterPartOn must be given the same pivot.
    const Point3 pivot = editPivot();
    const std::optional<StagedObjPart> staged =
        LoadUvsModel(store, p, path, scale, pivot, partName, *platform().messages);
    if (!staged) return false;

    CommitObjTriangles(store, p, *staged);
    PartHeader& h = store.header(p);
    // The lower bounds are set to 1 whatever the commit left there, to go with the new maxima: a
    // part of 12 faces runs from 1 to 12.
    h.minfaces = 1;
    h.minpoints = 1;
    // Must follow the commit, since the limits come from the new counts in the header.
    ApplyCascadeKeepingPivot(UvsModelCascade(), CascadeCounts{h.maxfaces, h.maxpoints});
    vo.LeaveProfileView();
    // The part is moved before the corner refresh because the corners are copies of its points;
    // refreshed earlier, they would keep the unplaced positions. The redraw comes last so that it
    // shows both.
    CenterPartOn(store, p, pivot);
    RefreshFaceCorners();
    RedrawView();
    return true;
}

bool ExportUvsRows(const std::string& path) { return saveUvs(path, WriteUvsRows); }

bool ExportUvsTopView(const std::string& path) { return saveUvs(path, WriteUvsTopView); }

UvExchangeWindow::UvExchangeWindow() : Form(Name, "Import export UV's", false) {
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    Frame1 = new Frame(this, "Frame1", "Import/Export texture uv's mapping  (UVMapper Classic)");
    Frame1->setToolTip("uses UVMapper files ");
    Command2 =
        WrappedButton(Frame1, "Command2", "Import uvs file ",
                      "imports uvmapper uvs into current model obj for texture mapping into current part#",
                      "Import\nuvs file");
    Command3 = WrappedButton(Frame1, "Command3", "Import uvs as model obj",
                             "imports uvmapper uvs as a  model object into current part#",
                             "Import uvs\nas model obj");
    Command4 = WrappedButton(Frame1, "Command4", "Export UV's as uvs file",
                             "Exports model uv's as a uvmapper uvs file", "Export UV's\nas uvs file");
    Command5 = WrappedButton(Frame1, "Command5", "Export obj as uvs file",
                             "saves current model obj as a uvmapper uvs file (top View based)",
                             "Export obj\nas uvs file");
    // The slider holds ten times the scale: its start of 10 matches the 1 in Text4, and its ends
    // stand for -800 and 800.
    HScroll2 = new HScrollBar(Frame1, "HScroll2", -8000, 8000, 10, 1, 1);
    Text4 = new TextBox(Frame1, "Text4", "1");
    Label9 = new Label(Frame1, "Label9", "Scale Amnt");
    {
        auto* grid = new QGridLayout(Frame1);
        grid->setContentsMargins(4, 2, 4, 2);
        grid->setSpacing(3);
        grid->addWidget(Command2, 0, 0);
        grid->addWidget(Command3, 0, 1);
        grid->setColumnStretch(2, 1);
        grid->addWidget(Command4, 0, 3);
        grid->addWidget(Command5, 0, 4);
        auto* scale = new QHBoxLayout;
        HScroll2->setMinimumWidth(100);
        Text4->setMaximumWidth(60);
        scale->addWidget(HScroll2, 2);
        scale->addWidget(Text4, 1);
        scale->addWidget(Label9);
        grid->addLayout(scale, 1, 0, 1, 3);
    }

    // Below the window's area, never seen.
    Frame4 = new Frame(this, "Frame4", "Import");
    Command1 = TipButton(Frame4, "Command1", "Import Bryce obj ",
                         "Imports an obj that contains texture and or normals info as well as vertex info");
    Check6 = new CheckBox(Frame4, "Check6", "Import texture uvs", 0);
    Check6->setToolTip("check to import uvs from obj as well (Byce style obj)");
    Command25 = new CommandButton(Frame4, "Command25", "Import");
    Label1 = new Label(Frame4, "Label1", "");
    // Hiding the frame hides its controls too, but code still uses them: Label1 is handed to the
    // import as its status label, and Check6 decides whether textures are read as well.
    Frame4->hide();
    Command6 = new CommandButton(this, "Command6", "imports texture uvs");
    Command6->hide();
    Frame16 = new Frame(this, "Frame16", "Export");
    Frame16->setToolTip("object file export choices");
    // Check2 starts on while Check1 and Check13 start off. They are brought into step only by a
    // click on Check2, so until then the grid writers and the material export see different group
    // choices.
    Check2 = new CheckBox(Frame16, "Check2", "use Groups", 1);
    Check1 = new CheckBox(Frame16, "Check1", "Use Subgroups", 0);
    Check13 = new CheckBox(Frame16, "Check13", "Use Main Groups", 0);
    Check4 = new CheckBox(Frame16, "Check4", "export normals ", 0);
    Check5 = new CheckBox(Frame16, "Check5", "Export texture UV's", 0);
    Check3 = new CheckBox(Frame16, "Check3", "Export Material file", 0);
    Check12 = new CheckBox(Frame16, "Check12", "Scale Down Exported obj to 10% of orig size", 0);
    Command14 = TipButton(Frame16, "Command14", "Export stored+obj",
                          "saves as obj stored and obj into one file for export");
    Command10 = TipButton(Frame16, "Command10", "Export obj  (.obj)",
                          "exports as obj file format ( faces not joined)");
    Command11 = new CommandButton(Frame16, "Command11", "save ");
    Command12 = TipButton(Frame16, "Command12", "save obj only",
                          "saves as obj as vertices first, then face succession ");
    Command13 = new CommandButton(Frame16, "Command13", "save stored");
    Command26 = new CommandButton(Frame16, "Command26", "Export ");
    Command9 = new CommandButton(Frame16, "Command9", "save -seamless quads");
    Command8 = new CommandButton(Frame16, "Command8", "cac normals");
    for (CommandButton* disabled : {Command11, Command13, Command8}) disabled->setEnabled(false);
    Frame16->hide();
    Text13 = new TextBox(this, "Text13", "");
    Text13->setToolTip("file name and location ");
    Dir1 = new DirListBox(this, "Dir1");
    File1 = new FileListBox(this, "File1");
    File1->setPattern("*.uvs");
    Dir1->setPath(ProgramFolder().toStdString());
    // Set by hand because Dir1's change handler is not attached yet.
    File1->setPath(Dir1->Path());
    Text13->hide();
    Dir1->hide();
    File1->hide();

    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(2, 2, 2, 2);
    page->addWidget(Frame1);
    setSizeTwips(6795, 1620);

    // Handlers
    Command2->onClick = [this] { ImportUvsFile(); };
    Command3->onClick = [this] { ImportUvsAsModel(); };
    Command4->onClick = [this] { ExportUvsFile(); };
    Command5->onClick = [this] { ExportModelAsUvs(); };
    HScroll2->onChange = [this] { SetUvsImportScale(); };
    Check2->onClick = [this] { SyncExportGroupChecks(); };
    Command25->onClick = [this] { ImportObjVertexOnly(); };
    Command1->onClick = [this] { ImportNamedObjSlashFaces(); };
    Command6->onClick = [this] { ImportObjTextureUvs(); };
    Command14->onClick = [this] { ExportStoredObj(); };
    Command10->onClick = [this] { ExportGridWithCaps(); };
    Command11->onClick = [this] { SaveRoundedGrid(); };
    Command12->onClick = [this] { SaveGridVertices(); };
    Command13->onClick = [this] { SaveEmptyStored(); };
    Command26->onClick = [this] { ExportObjWithFixedLibrary(); };
    Command9->onClick = [this] { SaveSeamlessQuads(); };
    Command8->onClick = [] {};
    Dir1->onChange = [this] { File1->setPath(Dir1->Path()); };
    // This overwrites the path that a dialog or InitUvsWindow left in Text13, so the next command
    // without a dialog works on the file clicked here.
    File1->onClick = [this] { Text13->setText(ChosenFilePath()); };
}

void UvExchangeWindow::InitUvsWindow() {
    // Gives the commands that show no dialog a path to work on until a dialog or the file list
    // replaces it.
    Text13->setText(ProgramPath("obj1.obj").toStdString());
    CommonDialog1.InitDir = ProgramFolder().toStdString();
}

double UvExchangeWindow::ImportScale() const { return Val(Text4->Text()); }

// True means that Text13 now holds the chosen name, which the callers then read from the box. On
// cancel the box keeps its former path and the caller does nothing.
bool UvExchangeWindow::chooseFile(const char* title, bool save) {
    CommonDialog1.prepare(ProgramPath("uvmapperclassicuvs").toStdString(), title, UvsFilter);
    const std::string name = save ? CommonDialog1.ShowSave() : CommonDialog1.ShowOpen();
    if (name.empty()) return false;
    Text13->setText(name);
    return true;
}

void UvExchangeWindow::ImportUvsFile() {
    if (chooseFile("Import uvs", false)) ImportUvsRows(Text13->Text());
}

void UvExchangeWindow::ImportUvsAsModel() {
    // The scale is read from Text4 only after the dialog closes. The part's name is the file
    // list's selection, not a piece of the chosen path.
    if (chooseFile("Import uvs", false)) ImportUvsModel(Text13->Text(), ImportScale(), File1->FileName());
}

void UvExchangeWindow::ExportUvsFile() {
    if (chooseFile("Export uvs", true)) ExportUvsRows(Text13->Text());
}

void UvExchangeWindow::ExportModelAsUvs() {
    if (chooseFile("Export uvs", true)) ExportUvsTopView(Text13->Text());
}

// Goes one way only: a slider value of 25 shows as 2.5, but typing in the box does not move the
// slider. ImportScale reads the box, so a typed 0.25 counts although the slider has only tenths.
void UvExchangeWindow::SetUvsImportScale() { Text4->setText(NumberText(HScroll2->Value() / 10.0)); }

void UvExchangeWindow::SyncExportGroupChecks() {
    Check1->setValue(Check2->Value());
    Check13->setValue(Check2->Value());
}

void UvExchangeWindow::importObjGeometry(bool facesOn, bool thenTextures) {
    // Fields not set here keep their defaults; without afterPlacement the import goes straight
    // from placing the part to the corner refresh.
    ObjSlashFaceImport import;
    import.path = Text13->Text();
    import.partName = File1->FileName();
    import.scale = ImportScale();
    import.cascade = &UvsModelCascade();
    import.status = Label1;
    import.facesOn = facesOn;
    // Check6 is read now, but the press happens inside the import, once the part is placed.
    // Command6 then reads the texture rows from the same Text13 path, ahead of the corner refresh
    // and redraw, so one redraw shows both. If the file cannot be read, the press does not happen.
    if (thenTextures && Check6->checked()) import.afterPlacement = [this] { Command6->press(); };
    RunObjSlashFaceImport(import);
}

// Switches on every face it reads and leaves textures out, whatever Check6 says.
void UvExchangeWindow::ImportObjVertexOnly() { importObjGeometry(true, false); }

// Switches on only the faces inside the FaceRange, and reads textures too when Check6 is on.
void UvExchangeWindow::ImportNamedObjSlashFaces() { importObjGeometry(false, true); }

void UvExchangeWindow::ImportObjTextureUvs() {
    const int p = form<ViewOptionsWindow>().CurrentPart();
    const std::optional<StagedObjUvs> staged =
        LoadObjUvs(Text13->Text(), *platform().messages, ObjUvLineReading());
    // Replaces texture rows only, and only after a successful load; the points and faces come from
    // the geometry import, which has to run first when both are wanted.
    if (staged) CommitObjUvs(program().store, p, *staged);
}

void UvExchangeWindow::ExportStoredObj() {
    SaveProfileGridObj(Text13->Text(), GridObjLayout::Triangles, Check2->checked());
}

void UvExchangeWindow::ExportGridWithCaps() {
    // Check4 and Check5 choose the first and the last cap here, whatever their captions say.
    // Check5 also goes into FixedLibrarySettings, so a change to either use must keep the other in
    // mind.
    SaveProfileGridObjWithCaps(Text13->Text(), Check2->checked(), Check4->checked(), Check5->checked());
}

void UvExchangeWindow::SaveRoundedGrid() { SaveRoundedProfileGridObj(Text13->Text(), Check2->checked()); }

void UvExchangeWindow::SaveGridVertices() {
    // Group lines belong to the triangle layouts, so false is passed and Check2 plays no part.
    SaveProfileGridObj(Text13->Text(), GridObjLayout::VerticesOnly, false);
}

void UvExchangeWindow::SaveEmptyStored() { SaveEmptyGridFile(Text13->Text()); }

ObjExportSettings UvExchangeWindow::FixedLibrarySettings() const {
    // The check boxes fill the whole value first; the two fixed fields are set afterwards so that
    // they win over whatever ObjExportChecks put there.
    ObjExportSettings s = ObjExportChecks(*Check3, *Check12, *Check5, *Check13, *Check1);
    s.mapExtension = ".psd";
    s.shininessKey = "Ns";
    return s;
}

void UvExchangeWindow::ExportObjWithFixedLibrary() {
    // The vx:: is needed: the method has the same name as the free function and would hide it, so
    // the bare name would find the method, which takes no arguments.
    vx::ExportObjWithFixedLibrary(program().store, FixedLibrarySettings(), Text13->Text(), Dir1->Path(),
                                  *platform().messages);
}

// Changes the stored grid in place and writes no file, so Text13 is not used.
void UvExchangeWindow::SaveSeamlessQuads() { RoundProfileGridTo3Decimals(program().store); }

std::string UvExchangeWindow::ChosenFilePath() const { return Dir1->Path() + "/" + File1->FileName(); }

}  // namespace vx
