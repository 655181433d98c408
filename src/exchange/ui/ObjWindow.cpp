/*
 * Builds the OBJ window and runs its import, export, UV and profile-grid commands. An import asks
 * for a file, keeps the chosen path in Text13, loads the file into a staged result and stops there
 * if none comes back. Otherwise it commits the result to View Options' current part. The geometry
 * imports then move the other windows' selectors to the new counts, switch on the face range,
 * place the part and redraw, in that order, because each step reads what the one before it left.
 * The free functions at the top hold the selector orders and the slash-face import, which takes
 * its settings from the caller.
 */
#include "exchange/ui/ObjWindow.h"

#include <QDir>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "controls/Layout.h"
#include "controls/QtPlatform.h"
#include "core/Numbers.h"
#include "core/Platform.h"
#include "core/ProgramFolder.h"
#include "edit/ui/PreciseEditWindow.h"
#include "exchange/ui/ProfileGridFiles.h"
#include "exchange/ui/UvExchangeWindow.h"
#include "model/Program.h"
#include "model/ui/Refresh.h"
#include "view/ui/Redraw.h"
#include "view/ui/ViewOptionsWindow.h"

namespace vx {

namespace {

// Passing the owner to the constructor installs the layout on it. A Qt widget holds one layout, so
// call this once per widget.
QVBoxLayout* column(QWidget* owner) {
    auto* box = new QVBoxLayout(owner);
    box->setContentsMargins(4, 2, 4, 2);
    box->setSpacing(1);
    return box;
}

// Hidden and disabled are separate states here. The button gets no place in a layout, but it
// exists and can still be given a handler and a tooltip.
CommandButton* hiddenButton(QWidget* parent, const char* name, const char* caption, bool enabled = true) {
    auto* b = new CommandButton(parent, name, caption);
    b->setEnabled(enabled);
    b->hide();
    return b;
}

}  // namespace

// The ranges of View Options, Precise Edit and Edit Geometry follow the new counts, each import's
// Face Info/Edit steps after them.
std::vector<SelectorStep> ObjRangeCascade(std::initializer_list<SelectorStep> faceInfo) {
    // The shared range steps come first and the caller's steps are appended, so the face steps run
    // once the ranges already match the new counts.
    std::vector<SelectorStep> steps = ImportRangeSteps();
    steps.insert(steps.end(), faceInfo);
    return steps;
}

// The list is built on the first call and lives until the program ends, so callers may keep the
// reference. Its last step runs SyncFaceEditSliders instead of setting the vertex and face
// selectors one by one.
const std::vector<SelectorStep>& ObjTriangleCascade() {
    static const std::vector<SelectorStep> steps = ObjRangeCascade({SelectorStep::run(SyncFaceEditSliders)});
    return steps;
}

// Builds the range steps followed by explicit steps for the selected vertex and face. The argument
// is the value the vertex selector ends on; the face selector ends on One.
std::vector<SelectorStep> ObjRangeCascadeShowing(CascadeValue vertex) {
    using S = Selector;
    using T = SelectorSetting;
    using V = CascadeValue;
    // Within each group Max comes before Value, so the new value is set against the new count and
    // not against that of the previous part. ShowMax comes last and so shows the updated maximum.
    return ObjRangeCascade({
        {S::SelectedVertex, T::Max, V::Points},
        {S::SelectedVertex, T::Value, vertex},
        {S::SelectedVertex, T::ShowMax},
        {S::SelectedFace, T::Max, V::Faces},
        {S::SelectedFace, T::Value, V::One},
        {S::SelectedFace, T::ShowMax},
    });
}

const std::vector<SelectorStep>& ObjUvLayoutCascade() {
    static const std::vector<SelectorStep> steps = ObjRangeCascadeShowing(CascadeValue::Zero);
    return steps;
}

// A separate list from ObjUvLayoutCascade, although both are built with the same steps, so
// changing one import's order leaves the other alone.
const std::vector<SelectorStep>& ObjSlashFaceCascade() {
    static const std::vector<SelectorStep> steps = ObjRangeCascadeShowing(CascadeValue::Zero);
    return steps;
}

// Runs the whole slash-face import for a caller that has already chosen the file. It returns false
// before the commit if nothing was staged, and true after the redraw. The cascade pointer must be
// set, as it is dereferenced without a test; status and afterPlacement may be left empty.
bool RunObjSlashFaceImport(const ObjSlashFaceImport& import) {
    ModelStore& store = program().store;
    ViewOptionsWindow& vo = form<ViewOptionsWindow>();
    const int p = vo.CurrentPart();
    const PreciseEditWindow& pe = form<PreciseEditWindow>();
    // The pivot is copied before the commit and the selector steps. The same three values go to
    // the loader and later centre the part, so changes to the edit window in between cannot move
    // the target.
    const Point3 pivot{pe.PivotX(), pe.PivotY(), pe.PivotZ()};
    const std::optional<StagedObjPart> staged =
        LoadObjSlashFaces(store, p, import.path, import.partName, import.scale, pivot, *platform().messages);
    if (!staged) return false;

    CommitObjSlashFaces(store, p, *staged);
    // Faces are numbered from 1, so the loop includes the size itself: three staged corner entries
    // switch on faces 1, 2 and 3. With no entries it does nothing.
    if (import.facesOn)
        for (int f = 1; f <= static_cast<int>(staged->corners.size()); ++f) store.face(p, f).OnFlag = 1;
    // Read after the commit, so the counts passed to the cascade are those of the imported part.
    const PartHeader& h = store.header(p);
    ApplyCascadeKeepingPivot(*import.cascade, CascadeCounts{h.maxfaces, h.maxpoints});
    vo.LeaveProfileView();
    if (import.status) import.status->setCaption(PartCountsText(store, p));
    // The face range is read only now, after the cascade has moved it to the new part. Reading it
    // earlier would use the range of the old one.
    SwitchOnFaceRange(store, p, vo.FaceRangeStart(), vo.FaceRangeEnd());
    CenterPartOn(store, p, pivot);
    // The caller's extra step sees the part in its final position, and whatever it changes is
    // still picked up by the corner refresh and the redraw below.
    if (import.afterPlacement) import.afterPlacement();
    RefreshFaceCorners();
    RedrawView();
    return true;
}

// Creates the controls frame by frame, lays them out, and attaches the handlers last. Values set
// during construction therefore do not trigger the commands.
ObjWindow::ObjWindow() : Form(Name, "Import/Export Obj  (.obj)", false) {
    // CustomizeWindowHint drops the default title bar buttons, so just the title and the close
    // button asked for here remain.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    // Frame "Import".
    Frame4 = new Frame(this, "Frame4", "Import");
    Shape4 = OutlineShape(Frame4, "Shape4");
    Command1 =
        WrappedButton(Shape4, "Command1", "Import Bryce obj ",
                      "Imports an obj that contains texture and or normals info as well as vertex info",
                      "Import\nBryce obj");
    Command25 = new CommandButton(Shape4, "Command25", "Import");
    RowLayout::narrow(Command25);
    Command25->setToolTip(
        "import obj (7700 faces and 23000 points max)--vertex only type obj, no texture uv's or "
        "normals info");
    // The slider counts in tenths: its start of 10 matches the "1" in Text4, and its range of
    // -8000 to 8000 gives scales from -800 to 800. The text is set by hand because the change
    // handler is not attached yet.
    HScroll2 = new HScrollBar(Shape4, "HScroll2", -8000, 8000, 10, 1, 1);
    Text4 = new TextBox(Shape4, "Text4", "1");
    Label9 = new Label(Shape4, "Label9", "Scale Amnt");
    Label12 = new Label(Shape4, "Label12", "Bryce 5/6 objs-- import objs without materials only");
    Label12->hide();
    Check7 = new CheckBox(Shape4, "Check7", "Import faces off as on", 0);
    ShowOnLines(Check7, "Import faces\noff as on");
    // Stays empty until a geometry import writes the part's counts into it.
    Label1 = new Label(Shape4, "Label1", "");
    {
        QVBoxLayout* box = column(Shape4);
        auto* buttons = new QHBoxLayout;
        buttons->addWidget(Command1);
        buttons->addWidget(Command25);
        box->addLayout(buttons);
        box->addWidget(HScroll2);
        auto* scale = new QHBoxLayout;
        scale->addWidget(Text4);
        scale->addWidget(Label9);
        box->addLayout(scale);
        box->addWidget(Check7);
        box->addWidget(Label1);
        box->addStretch(1);
        column(Frame4)->addWidget(Shape4);
    }

    // Frame "Export".
    Frame16 = new Frame(this, "Frame16", "Export");
    Frame16->setToolTip("object file export choices");
    Shape5 = OutlineShape(Frame16, "Shape5");
    Shape1 = OutlineShape(Frame16, "Shape1");
    Command26 = new CommandButton(Shape5, "Command26", "Export ");
    Command26->setToolTip("exports obj as wavefront Obj file format");
    Check13 = new CheckBox(Shape5, "Check13", "Use Main Groups", 0);
    Check13->setToolTip("each part# exported as a seperate group ");
    Check1 = new CheckBox(Shape5, "Check1", "Use Subgroups", 0);
    Check1->setToolTip(
        "export groups as subgroups (poser support) each group will be exported as a cut-piece");
    Check5 = new CheckBox(Shape5, "Check5", "Export texture UV's", 0);
    Check5->setToolTip("export option for material uv mapping coords");
    Check3 = new CheckBox(Shape5, "Check3", "Export Material file", 0);
    Check3->setToolTip("export object with materials defined--materials.mtl file included");
    // The two options choose the extension of the texture maps. ExportSettings reads Option2
    // alone, so Option1 stands for the default.
    Option1 = new OptionButton(Shape5, "Option1", "Use Bmp", true);
    Option2 = new OptionButton(Shape5, "Option2", "Use Psd", false);
    // Never shown, but its value still matters: it starts on and is the groups flag passed to the
    // profile-grid writers.
    Check2 = new CheckBox(Shape5, "Check2", "use Groups", 1);
    Check2->hide();
    Check4 = new CheckBox(Shape5, "Check4", "Export Normals ", 0);
    Check4->setToolTip("calc normals ");
    Check4->hide();
    Check12 = new CheckBox(Shape1, "Check12", "Scale Down Exported obj to 10% of orig size", 0);
    Check12->setToolTip("scale obj down to 10% of orig Size --useful if import object into Bryce");
    ShowOnLines(Check12, "Scale Down\nExported obj to\n10% of orig size");
    Label10 =
        new Label(Shape1, "Label10",
                  "Bryce preset objects are usually 20 units in Size when first created           Bryce Grid "
                  "Size is 20 units");
    Label11 = new Label(Shape1, "Label11",
                        "Bryce Trees are 40 units  Bryce Landscapes are 80 units when first created");
    Label10->setWordWrap(true);
    Label11->setWordWrap(true);
    // These buttons are children of the frame but join neither of its columns, so the visible
    // export controls take all the space.
    Command10 = hiddenButton(Frame16, "Command10", "Export obj  (.obj)");
    Command11 = hiddenButton(Frame16, "Command11", "save ", false);
    Command12 = hiddenButton(Frame16, "Command12", "save obj only");
    Command13 = hiddenButton(Frame16, "Command13", "save stored", false);
    Command14 = hiddenButton(Frame16, "Command14", "Export stored+obj");
    Command15 = hiddenButton(Frame16, "Command15", "save deconstruct", false);
    Command18 = hiddenButton(Frame16, "Command18", "        save          ( sep faces) ", false);
    Command8 = hiddenButton(Frame16, "Command8", "cac normals", false);
    Command9 = hiddenButton(Frame16, "Command9", "save -seamless quads");
    {
        QVBoxLayout* left = column(Shape5);
        // The casts are needed because a braced list in a range-for must deduce a single element
        // type, and these pointers have different classes.
        for (QWidget* w :
             {static_cast<QWidget*>(Command26), static_cast<QWidget*>(Check13), static_cast<QWidget*>(Check1),
              static_cast<QWidget*>(Check5), static_cast<QWidget*>(Check3), static_cast<QWidget*>(Option1),
              static_cast<QWidget*>(Option2)})
            left->addWidget(w);
        left->addStretch(1);
        QVBoxLayout* right = column(Shape1);
        right->addWidget(Check12);
        right->addWidget(Label10);
        right->addWidget(Label11);
        right->addStretch(1);
        auto* row = new QHBoxLayout(Frame16);
        row->setContentsMargins(4, 2, 4, 2);
        row->setSpacing(4);
        row->addWidget(Shape5);
        // The stretch of 1 gives spare width to the right-hand box with the long labels; the left
        // one has no stretch.
        row->addWidget(Shape1, 1);
    }

    // Frame "Model Part# from obj UV's options".
    Frame2 = new Frame(this, "Frame2", "Model Part# from obj UV's options");
    Command6 = WrappedButton(Frame2, "Command6", "imports texture uv's",
                             "import .obj part texture mapping uvs", "imports\ntexture uv's");
    Command7 = WrappedButton(Frame2, "Command7", "import texture uvs as part#",
                             "imports uvs texture co-ords as model obj", "import texture\nuvs as part#");
    Line1 = new QFrame(Frame2);
    Line1->setObjectName("Line1");
    Line1->setFrameShape(QFrame::VLine);
    Command17 =
        WrappedButton(Frame2, "Command17", "imports texture uv's (Max 5 obj)",
                      "imports texture uvs from max obj file format", "imports texture\nuv's (Max 5 obj)");
    Command16 = WrappedButton(Frame2, "Command16", "import texture uvs as part# (max 5 obj)",
                              "imports texture uvs from max obj file format into a model object part",
                              "import texture\nuvs as part#\n(max 5 obj)");
    {
        auto* row = new QHBoxLayout(Frame2);
        row->setContentsMargins(4, 2, 4, 2);
        row->setSpacing(4);
        for (QWidget* w :
             {static_cast<QWidget*>(Command6), static_cast<QWidget*>(Command7), static_cast<QWidget*>(Line1),
              static_cast<QWidget*>(Command17), static_cast<QWidget*>(Command16)})
            row->addWidget(w);
    }

    // Below the window's area, never seen.
    Frame1 = new Frame(this, "Frame1", "Manage texture uv's mapping  (UVMapper Classic)");
    Frame1->setToolTip("uses UVMapper files ");
    Command2 =
        TipButton(Frame1, "Command2", "Import uvs file ",
                  "imports uvmapper uvs into current model obj for texture mapping into current part#");
    Command3 = TipButton(Frame1, "Command3", "Import uvs as model obj",
                         "imports uvmapper uvs as a  model object into current part#");
    Command4 =
        TipButton(Frame1, "Command4", "Export UV's as uvs file", "Exports model uv's as a uvmapper uvs file");
    Command5 = TipButton(Frame1, "Command5", "Export model obj as uvs file",
                         "saves current model obj as a uvmapper uvs file (top View based)");
    // Hiding the frame hides its four buttons with it. It is not added to the main layout either,
    // so it leaves no gap.
    Frame1->hide();
    // Although hidden, this box is the window's shared file path: dialogs and the file list write
    // it, and the import and export commands read it. The text given here lasts until load()
    // replaces it.
    Text13 = new TextBox(this, "Text13", "c:\\program files\\Plintaro\\obj1.obj");
    Text13->setToolTip("file name and location ");
    Dir1 = new DirListBox(this, "Dir1");
    Dir1->setToolTip("drive dir window");
    File1 = new FileListBox(this, "File1");
    File1->setToolTip("file select window");
    File1->setPattern("*.obj");
    Dir1->setPath(QDir::currentPath().toStdString());
    // Set by hand because Dir1's change handler, which normally passes the folder on to File1, is
    // attached further down.
    File1->setPath(Dir1->Path());
    Text13->hide();
    Dir1->hide();
    File1->hide();

    auto* top = new QHBoxLayout;
    top->setSpacing(4);
    // The numbers are stretch factors, so only their ratio counts: 2415 to 4695 gives the import
    // frame about 34% of the width. Below, 3375 to 1215 gives the top row about 74% of the height.
    top->addWidget(Frame4, 2415);
    top->addWidget(Frame16, 4695);
    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(2, 2, 2, 2);
    main->setSpacing(2);
    main->addLayout(top, 3375);
    main->addWidget(Frame2, 1215);
    setSizeTwips(7260, 4635);

    // Handlers
    Command26->onClick = [this] { ExportObjWithMaterials(); };
    Command1->onClick = [this] { ImportObjSlashFaces(); };
    Command25->onClick = [this] { ImportObjTriangles(); };
    Command6->onClick = [this] { ImportObjUvs(); };
    Command7->onClick = [this] { ImportObjUvsAsPart(); };
    Command17->onClick = [this] { ImportMaxObjUvs(); };
    Command16->onClick = [this] { ImportMaxObjUvsAsPart(); };
    HScroll2->onChange = [this] { SetImportScale(); };
    // Keeps the file list on the chosen folder. ChosenFilePath joins the two, so they must stay in
    // step.
    Dir1->onChange = [this] { File1->setPath(Dir1->Path()); };
    File1->onClick = [this] { Text13->setText(ChosenFilePath()); };
    Command2->onClick = [this] { ObjWindowImportUvsFile(); };
    Command3->onClick = [this] { ObjWindowImportUvsAsModel(); };
    Command4->onClick = [this] { ObjWindowExportUvsFile(); };
    Command5->onClick = [this] { ObjWindowExportModelAsUvs(); };
    Command8->onClick = [] {};
    Command9->onClick = [this] { SaveSeamlessQuads(); };
    Command14->onClick = [this] { ExportStoredObj(); };
    Command11->onClick = [this] { SaveRoundedGrid(); };
    Command12->onClick = [this] { SaveGridVertices(); };
    Command13->onClick = [this] { SaveEmptyStored(); };
    Command10->onClick = [this] { ExportGridWithCaps(); };
    Command14->setToolTip("saves as obj stored and obj into one file for export");
    Command12->setToolTip("saves as obj as vertices first, then face succession ");
    Command10->setToolTip("exports as obj file format ( faces not joined)");
    // A click on Check2 overwrites both visible group boxes with its value. Clicking either of
    // those does not change Check2.
    Check2->onClick = [this] {
        Check1->setValue(Check2->Value());
        Check13->setValue(Check2->Value());
    };
}

// Resets the path box and the dialog's starting folder to the program's own folder, replacing the
// constructor's text.
void ObjWindow::load() {
    Text13->setText(ProgramPath("obj1.obj").toStdString());
    CommonDialog1.InitDir = ProgramFolder().toStdString();
}

double ObjWindow::ImportScale() const { return Val(Text4->Text()); }

// Takes the boxes as arguments, so it does not depend on this window. It leaves mapExtension at
// its default for the caller to set.
ObjExportSettings ObjExportChecks(const CheckBox& check3, const CheckBox& check12, const CheckBox& check5,
                                  const CheckBox& check13, const CheckBox& check1) {
    ObjExportSettings s;
    s.materials = check3.checked();
    s.scaleDown = check12.checked();
    s.textures = check5.checked();
    s.mainGroups = check13.checked();
    s.subGroups = check1.checked();
    return s;
}

ObjExportSettings ObjWindow::ExportSettings() const {
    ObjExportSettings s = ObjExportChecks(*Check3, *Check12, *Check5, *Check13, *Check1);
    s.mapExtension = Option2->Value() ? ".psd" : ".bmp";
    return s;
}

// Prepares the one shared dialog afresh on each call, so no title or filter is left over from the
// previous command. An empty result means the user cancelled, and callers must test for it.
std::string ObjWindow::chooseFile(const char* title, const char* filter, bool save) {
    CommonDialog1.prepare(ProgramPath("objs").toStdString(), title, filter);
    return save ? CommonDialog1.ShowSave() : CommonDialog1.ShowOpen();
}

// Text13 changes only when a file was chosen; after a cancel it still names the earlier file.
bool ObjWindow::chooseImportFile(const char* filter) {
    const std::string name = chooseFile("Open", filter, false);
    if (name.empty()) return false;
    Text13->setText(name);
    return true;
}

void ObjWindow::ExportObjWithMaterials() {
    const std::string name = chooseFile("Export wavefront format obj", "All Files (*.obj*)|*.obj*", true);
    if (name.empty()) return;
    // The path is stored before the export runs, so it stays in the box whatever the outcome of
    // the write.
    Text13->setText(name);
    ExportObjFiles(program().store, ExportSettings(), Text13->Text(), *platform().messages);
}

// Follows the same order as RunObjSlashFaceImport, but reads the file with the triangle loader,
// passes Check7 to it as a setting, and ends with the triangle cascade.
void ObjWindow::ImportObjTriangles() {
    if (!chooseImportFile("All Files (*.obj)|*.obj")) return;

    ModelStore& store = program().store;
    ViewOptionsWindow& vo = form<ViewOptionsWindow>();
    const int p = vo.CurrentPart();
    ObjTriangleImportSettings settings;
    settings.scale = ImportScale();
    const PreciseEditWindow& pe = form<PreciseEditWindow>();
    // Captured before anything changes, since the loader and the final centring must use the same
    // point.
    settings.pivot = Point3{pe.PivotX(), pe.PivotY(), pe.PivotZ()};
    settings.offFacesAsOn = Check7->checked();
    const std::optional<StagedObjPart> staged =
        LoadObjTriangles(store, p, Text13->Text(), settings, *platform().messages);
    // Leaving here skips the commit, the selectors, the caption and the redraw.
    if (!staged) return;

    CommitObjTriangles(store, p, *staged);
    // The counts are copied after the commit, which is what makes them describe the new part.
    const CascadeCounts counts{store.header(p).maxfaces, store.header(p).maxpoints};
    ApplyCascadeKeepingPivot(ObjTriangleCascade(), counts);
    vo.LeaveProfileView();
    Label1->setCaption(PartCountsText(store, p));
    // Faces and points count from 1, so the stored ranges now begin at the first of each.
    store.header(p).minfaces = 1;
    store.header(p).minpoints = 1;
    SwitchOnFaceRange(store, p, vo.FaceRangeStart(), vo.FaceRangeEnd());
    CenterPartOn(store, p, settings.pivot);
    RefreshFaceCorners();
    RedrawView();
}

// Fills in the request and hands over the rest. The full path also serves as the part name, and
// the fields not set here keep their defaults. The result is ignored because nothing follows that
// depends on it.
void ObjWindow::ImportObjSlashFaces() {
    if (!chooseImportFile("All Files (*.obj*)|*.obj*")) return;
    ObjSlashFaceImport import;
    import.path = Text13->Text();
    import.partName = import.path;
    import.scale = ImportScale();
    import.status = Label1;
    RunObjSlashFaceImport(import);
}

// Four commands from two choices: the reading decides how the file's texture coordinates are
// parsed, and the helper decides whether they are attached to the current part or become a part
// themselves.
void ObjWindow::ImportObjUvs() { importUvs(ObjUvReading()); }
void ObjWindow::ImportMaxObjUvs() { importUvs(ObjUvwReading()); }
void ObjWindow::ImportObjUvsAsPart() { importUvLayout(ObjUvReading()); }
void ObjWindow::ImportMaxObjUvsAsPart() { importUvLayout(ObjUvwReading()); }

// Commits texture coordinates to the current part and stops. Unlike the geometry imports, it runs
// no selector steps, placement or redraw.
void ObjWindow::importUvs(const ObjReading& reading) {
    if (!chooseImportFile("All Files (*.obj*)|*.obj*")) return;

    const int p = form<ViewOptionsWindow>().CurrentPart();
    const std::optional<StagedObjUvs> staged = LoadObjUvs(Text13->Text(), *platform().messages, reading);
    if (!staged) return;
    CommitObjUvs(program().store, p, *staged);
}

// Turns the file's texture coordinates into geometry in the current part, scaled by the import
// scale. No pivot is read: PlaceUvLayout positions the result, so the plain cascade is used
// instead of the one that keeps the pivot.
void ObjWindow::importUvLayout(const ObjReading& reading) {
    if (!chooseImportFile("All Files (*.obj*)|*.obj*")) return;

    ModelStore& store = program().store;
    ViewOptionsWindow& vo = form<ViewOptionsWindow>();
    const int p = vo.CurrentPart();
    const std::optional<StagedUvLayout> staged =
        LoadObjUvLayout(Text13->Text(), ImportScale(), *platform().messages, reading);
    if (!staged) return;

    CommitUvLayout(store, p, *staged);
    PartHeader& h = store.header(p);
    // The lower bounds are reset before the cascade here, so the selector steps already find a
    // part that starts at face 1 and point 1.
    h.minfaces = 1;
    h.minpoints = 1;
    ApplySelectorCascade(ObjUvLayoutCascade(), CascadeCounts{h.maxfaces, h.maxpoints});
    vo.LeaveProfileView();
    // Built once and shown in both windows, so their counts agree.
    const std::string counts = PartCountsText(store, p);
    Label1->setCaption(counts);
    vo.Label3->setCaption(counts);
    SwitchOnFaceRange(store, p, vo.FaceRangeStart(), vo.FaceRangeEnd());
    PlaceUvLayout(store, p);
    // Set after the cascade and the placement, so the slider ends on the part's last face whatever
    // the earlier steps left in it.
    vo.HScroll5->setValue(store.header(p).maxfaces);
    RefreshFaceCorners();
    RedrawView();
}

// Dividing by 10.0 and not by 10 keeps the fraction: a slider value of 25 gives 2.5, where integer
// division would give 2.
void ObjWindow::SetImportScale() { Text4->setText(NumberText(HScroll2->Value() / 10.0)); }

void ObjWindow::ObjWindowImportUvsFile() { ImportUvsRows(Text13->Text()); }

// The path comes from Text13, while the bare file name comes from the current selection in File1.
void ObjWindow::ObjWindowImportUvsAsModel() {
    ImportUvsModel(Text13->Text(), ImportScale(), File1->FileName());
}

void ObjWindow::ObjWindowExportUvsFile() { ExportUvsRows(Text13->Text()); }

void ObjWindow::ObjWindowExportModelAsUvs() { ExportUvsTopView(Text13->Text()); }

// The grid writers use the path already in Text13 and open no dialog, so an existing choice there
// decides which file is written.
void ObjWindow::ExportStoredObj() {
    SaveProfileGridObj(Text13->Text(), GridObjLayout::Triangles, Check2->checked());
}

void ObjWindow::SaveRoundedGrid() { SaveRoundedProfileGridObj(Text13->Text(), Check2->checked()); }

// Groups are always off for this layout, whatever Check2 holds.
void ObjWindow::SaveGridVertices() { SaveProfileGridObj(Text13->Text(), GridObjLayout::VerticesOnly, false); }

void ObjWindow::SaveEmptyStored() { SaveEmptyGridFile(Text13->Text()); }

// The quads as Command14 writes them, then the cap lines on one list; the file is closed after the caps.
void ObjWindow::ExportGridWithCaps() {
    // Check4 and Check5 act as the two cap switches here. Check5 is also the textures setting of
    // the normal export, so ticking it affects both commands.
    SaveProfileGridObjWithCaps(Text13->Text(), Check2->checked(), Check4->checked(), Check5->checked());
}

void ObjWindow::SaveSeamlessQuads() { RoundProfileGridTo3Decimals(program().store); }

// Joins folder and file with a slash, so "objs" and "cup.obj" give "objs/cup.obj". With an empty
// file name the result is the folder followed by a slash.
std::string ObjWindow::ChosenFilePath() const { return Dir1->Path() + "/" + File1->FileName(); }

}  // namespace vx
