/*
 * Builds the window that brings DXF files into the current part and writes the model out as DXF,
 * and carries out its commands. A command that asks for a file puts the chosen name into Text6
 * before it reads or writes through DxfFilePath(). Imports read the whole file before they change
 * the store, then refresh the face corners and redraw; some also run a list of selector steps that
 * fits the sliders to the new counts. Exports pass a writer function to SaveLinesFile. The current
 * part comes from the View Options window, the pivot and grid ranges from the Precise Edit window.
 */
#include "exchange/ui/DxfWindow.h"

#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QStringList>
#include <algorithm>
#include <cmath>

#include "controls/QtPlatform.h"
#include "core/Errors.h"
#include "core/FileRules.h"
#include "core/Numbers.h"
#include "core/ProgramFolder.h"
#include "edit/ui/PreciseEditWindow.h"
#include "exchange/DxfImports.h"
#include "model/Program.h"
#include "model/ui/Refresh.h"
#include "view/ui/Redraw.h"
#include "view/ui/ViewOptionsWindow.h"

namespace vx {

namespace {

constexpr int kTwips = 15;  // twips a pixel

// Places a control at its design position in twips (inside its frame where it has one).
template <class W>
W* at(W* w, int left, int top, int width, int height) {
    w->setGeometry(left / kTwips, top / kTwips, width / kTwips, height / kTwips);
    // Handing back the pointer with its own type lets a control be made, placed and stored in its
    // member in one expression.
    return w;
}

// The caption as the button shows it: broken between words into lines that fit the button, so
// long captions stand on several lines as on a tall narrow button. The caption itself stays whole.
void wrapCaption(CommandButton* b) {
    const QFontMetrics fm(b->font());
    // Keeps 8 pixels of the width free, so text does not run up to the button's edges.
    const int room = b->width() - 8;
    QString shown, line;
    for (const QString& word : QString::fromStdString(b->Caption()).split(' ', Qt::SkipEmptyParts)) {
        const QString longer = line.isEmpty() ? word : line + ' ' + word;
        // A line is closed only if it already holds a word. A single word wider than the button
        // therefore stands alone and runs over, instead of leaving an empty line before it.
        if (!line.isEmpty() && fm.horizontalAdvance(longer) > room) {
            shown += line + '\n';
            line = word;
        } else {
            line = longer;
        }
    }
    // The loop closes a line only when the next word no longer fits, so the last line is still
    // open here and has to be added.
    b->setText(shown + line);
}

CommandButton* button(QWidget* parent, const char* name, const char* caption, const char* tip, int left,
                      int top, int width, int height) {
    auto* b = at(new CommandButton(parent, name, caption), left, top, width, height);
    if (*tip) b->setToolTip(QString::fromUtf8(tip));
    // Has to follow the placing, because the line breaks are worked out from the button's final
    // width.
    wrapCaption(b);
    return b;
}

Label* label(QWidget* parent, const char* name, const char* caption, int left, int top, int width,
             int height) {
    auto* l = at(new Label(parent, name, caption), left, top, width, height);
    // Label3 of the export frame, 375 twips high, breaks its caption; the labels 255 high stay on
    // one line.
    l->setWordWrap(height > 300);  // only a label two lines high breaks its caption
    // A one-line caption a little longer than its design width runs on rather than being cut.
    if (!l->wordWrap()) l->resize(std::max(l->width(), l->sizeHint().width()), l->height());
    return l;
}

QFrame* outline(QWidget* parent, const char* name, int left, int top, int width, int height) {
    auto* s = at(new QFrame(parent), left, top, width, height);
    s->setObjectName(name);
    s->setFrameShape(QFrame::Box);
    // Puts the box at the bottom of its parent's stack, so the controls standing inside its area
    // are drawn over it and still get the mouse.
    s->lower();
    return s;
}

// DxfCountsText and the PartCountsText of View Options: the CurrentPart's counts.
void ShowDxfCounts() {
    // Runs as a step inside the cascades, which pass it no arguments, so it fetches the store and
    // the part itself. It shows the counts as they are when the step is reached, so a commit has
    // to come before the cascade.
    const std::string counts = PartCountsText(program().store, form<ViewOptionsWindow>().CurrentPart());
    form<DxfWindow>().Label1->setCaption(counts);
    form<ViewOptionsWindow>().Label3->setCaption(counts);
}

// The triangle and quad imports read the pivot once, before they store anything, and use that same
// value for the finite test and for the placing. Reading it again after the sliders have moved
// could give a different point from the one tested.
Point3 EditPivot() {
    const PreciseEditWindow& pe = form<PreciseEditWindow>();
    return Point3{pe.PivotX(), pe.PivotY(), pe.PivotZ()};
}

const char* const DxfFilter = "All Files (*.dxf*)|*.dxf*";

using S = Selector;
using T = SelectorSetting;
using V = CascadeValue;

}  // namespace

// Steps run in list order, and a slider's Max comes before its Value, since the new value may lie
// beyond the old maximum. The selected face goes back to 1, but the selected vertex gets only a
// new maximum. The count labels come last. The list is built at the first call and shared
// afterwards.
const std::vector<SelectorStep>& DxfTriangleCascade() {
    static const std::vector<SelectorStep> steps = {
        {S::FaceRangeEnd, T::Max, V::Faces},     {S::FaceRangeEnd, T::Value, V::Faces},
        {S::FaceRangeStart, T::Max, V::Faces},   {S::FaceRangeStart, T::ValueInRange, V::One},
        {S::PointRangeEnd, T::Max, V::Points},   {S::PointRangeEnd, T::Value, V::Points},
        {S::PointRangeStart, T::Max, V::Points}, {S::EditFaceRangeStart, T::Max, V::Faces},
        {S::EditFaceRangeEnd, T::Max, V::Faces}, {S::EditFaceRangeEnd, T::Value, V::Faces},
        {S::SelectedVertex, T::Max, V::Points},  {S::SelectedVertex, T::ShowMax},
        {S::SelectedFace, T::Max, V::Faces},     {S::SelectedFace, T::Value, V::One},
        {S::SelectedFace, T::ShowMax},           SelectorStep::run(ShowDxfCounts),
    };
    return steps;
}

// Second pass of the triangle import, run after the part is centred and redrawn. It sets the ends
// of the ranges again and gives the three unfold selectors their maximum, but leaves the range
// starts of points and faces and the selected vertex and face alone.
const std::vector<SelectorStep>& DxfTriangleRecascade() {
    static const std::vector<SelectorStep> steps = {
        {S::FaceRangeEnd, T::Max, V::Faces},       {S::FaceRangeEnd, T::Value, V::Faces},
        {S::EditFaceRangeStart, T::Max, V::Faces}, {S::EditFaceRangeEnd, T::Max, V::Faces},
        {S::EditFaceRangeEnd, T::Value, V::Faces}, {S::PointRangeEnd, T::Max, V::Points},
        {S::PointRangeEnd, T::Value, V::Points},   SelectorStep::run(ShowDxfCounts),
        {S::UnfoldFace1, T::Max, V::Faces},        {S::UnfoldFace2, T::Max, V::Faces},
        {S::UnfoldFace3, T::Max, V::Faces},
    };
    return steps;
}

// Differs from the triangle list in more than order: points come before faces, and the selected
// vertex is also given a value, 1 within its range. The quad import has no second pass, so the
// unfold selectors are not touched.
const std::vector<SelectorStep>& DxfQuadCascade() {
    static const std::vector<SelectorStep> steps = {
        {S::PointRangeEnd, T::Max, V::Points},
        {S::PointRangeEnd, T::Value, V::Points},
        {S::PointRangeStart, T::Max, V::Points},
        {S::FaceRangeEnd, T::Max, V::Faces},
        {S::FaceRangeEnd, T::Value, V::Faces},
        {S::FaceRangeStart, T::Max, V::Faces},
        {S::FaceRangeStart, T::ValueInRange, V::One},
        {S::EditFaceRangeStart, T::Max, V::Faces},
        {S::EditFaceRangeEnd, T::Max, V::Faces},
        {S::EditFaceRangeEnd, T::Value, V::Faces},
        {S::SelectedVertex, T::Max, V::Points},
        {S::SelectedVertex, T::ValueInRange, V::One},
        {S::SelectedVertex, T::ShowMax},
        {S::SelectedFace, T::Max, V::Faces},
        {S::SelectedFace, T::Value, V::One},
        {S::SelectedFace, T::ShowMax},
        SelectorStep::run(ShowDxfCounts),
    };
    return steps;
}

// Here the face range start and the selected vertex go to 0 instead of 1. The edit range takes its
// limits from FaceRangeEndMax, so the step that sets the maximum of FaceRangeEnd has to stay ahead
// of it. The last two steps set both range ends again after the steps between: with 12 faces,
// FaceRangeEnd is given 12 at the start and once more at the end.
const std::vector<SelectorStep>& PolyfaceCascade() {
    static const std::vector<SelectorStep> steps = {
        {S::FaceRangeEnd, T::Max, V::Faces},
        {S::FaceRangeEnd, T::Value, V::Faces},
        {S::FaceRangeStart, T::Max, V::Faces},
        {S::FaceRangeStart, T::Value, V::Zero},
        {S::PointRangeEnd, T::Max, V::Points},
        {S::PointRangeEnd, T::Value, V::Points},
        {S::PointRangeStart, T::Max, V::Points},
        {S::EditFaceRangeStart, T::Max, V::FaceRangeEndMax},
        {S::EditFaceRangeEnd, T::Max, V::FaceRangeEndMax},
        {S::EditFaceRangeEnd, T::Value, V::FaceRangeEndMax},
        {S::SelectedVertex, T::Max, V::Points},
        {S::SelectedVertex, T::Value, V::Zero},
        {S::SelectedVertex, T::ShowMax},
        {S::SelectedFace, T::Max, V::Faces},
        {S::SelectedFace, T::Value, V::One},
        {S::SelectedFace, T::ShowMax},
        SelectorStep::run(ShowDxfCounts),
        {S::FaceRangeEnd, T::Value, V::Faces},
        {S::PointRangeEnd, T::Value, V::Points},
    };
    return steps;
}

// The controls are made with their starting values first and the handlers are attached at the very
// end, so nothing set while the window is being built runs a handler. A handler moved further up
// could reach a control that does not exist yet.
DxfWindow::DxfWindow() : Form(Name, "Import/Export  Dxf  (.dxf)", false) {
    // A fixed-size tool window: no minimise or maximise box, not in the task bar.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setSizeTwips(7350, 4995);
    // 7350 by 4995 twips are 490 by 333 pixels.
    setFixedSize(7350 / kTwips, 4995 / kTwips);
    // The controls keep their design sizes, so the window's text is as small as the design's.
    QFont small = font();
    small.setPixelSize(11);
    // Set before any control is made, because button() and label() measure their captions while
    // they build, with the font the control has at that moment.
    setFont(small);

    // Frame "Import Dxf"
    Frame1 = at(new Frame(this, "Frame1", "Import Dxf"), 0, 0, 7335, 1455);
    Frame1->setToolTip("Options for importing dxf file based 3d objects");
    // The slider holds ten times the scale, so -2000..2000 stands for -200 to 200 and the start
    // value 10 agrees with the "1" in Text4.
    HScroll5 = at(new HScrollBar(Frame1, "HScroll5", -2000, 2000, 10), 240, 360, 1095, 255);
    Text4 = at(new TextBox(Frame1, "Text4", "1"), 1440, 360, 495, 285);
    Text4->setToolTip("Scale value when importing--scales obj");
    Label12 = label(Frame1, "Label12", "Import Scale", 2040, 360, 975, 255);
    Label12->setToolTip("Scale value when importing--scales obj");
    HScroll6 = at(new HScrollBar(Frame1, "HScroll6", 0, 1, 0), 3600, 360, 1215, 255);
    Text7 = at(new TextBox(Frame1, "Text7", "0"), 4920, 360, 495, 285);
    Label8 = label(Frame1, "Label8", "Part#", 5520, 360, 1095, 255);
    Command12 = button(Frame1, "Command12", "Import (tri)",
                       "import dxf--- tiangle based faces (not mesh based dxf)", 120, 720, 975, 615);
    Command13 =
        button(Frame1, "Command13", "Import (quad)",
               "Import 3d quads and turns them into triangles (usefull for Acad objs)", 1200, 720, 975, 615);
    Command2 = button(Frame1, "Command2", "Import DXF mesh", "", 2280, 720, 975, 615);
    Label1 = label(Frame1, "Label1", "", 3480, 840, 3975, 255);
    Command3 = button(Frame1, "Command3", "Import Mesh", "", 7080, 120, 855, 615);
    Command3->hide();

    // Frame "Export as DXF   "
    Frame2 = at(new Frame(this, "Frame2", "Export as DXF   "), 0, 1440, 7335, 3495);
    Frame2->setToolTip("Export obj as DXF options");
    Shape1 = outline(Frame2, "Shape1", 120, 2280, 3495, 1095);
    Shape2 = outline(Frame2, "Shape2", 3720, 2280, 3375, 1095);
    HScroll1 = at(new HScrollBar(Frame2, "HScroll1", 1, 255, 1), 240, 240, 975, 255);
    Text1 = at(new TextBox(Frame2, "Text1", "1"), 1320, 240, 495, 285);
    Text1->setToolTip("actual color of obj (255 possible)");
    // The box cannot be typed into; the number in it changes through HScroll1, from 1 to 255.
    Text1->setEnabled(false);
    Label4 = label(Frame2, "Label4", "DXF Color", 1920, 240, 735, 255);
    Label4->setToolTip("Color of obj (color number)");
    Command32 =
        button(Frame2, "Command32", "Export Tri", "Exports ea side (face) as triangles", 240, 600, 1095, 615);
    Command4 = button(Frame2, "Command4", " Export Subdivided",
                      "Subdivides each triangle into 3 triangles and exports them", 1560, 600, 1095, 615);
    Label3 = label(Frame2, "Label3", "Export Currently Selected Part# ", 3240, 720, 1215, 375);
    Label5 = label(Frame2, "Label5", ">>", 4440, 840, 255, 255);
    Command21 = button(Frame2, "Command21", "Export dxf mesh",
                       "saves as dxf mesh obj (3d faces tied together)", 4800, 600, 855, 615);
    Label2 = label(Frame2, "Label2", "Acad Layer Number", 5760, 360, 1455, 255);
    Label2->setToolTip("acad (dxf) layer setting");
    HScroll2 = at(new HScrollBar(Frame2, "HScroll2", 1, 59, 1), 5880, 600, 1095, 255);
    Text2 = at(new TextBox(Frame2, "Text2", "1"), 6120, 960, 495, 285);
    Text2->setToolTip("acad (dxf) layer setting");
    Command6 = button(Frame2, "Command6", "Export Profiles as Wireframe DXF",
                      "Export Profiles as wire frame only", 240, 1320, 1095, 855);
    Command5 = button(Frame2, "Command5", "Save dxfpoints", "saves obj as dxf points (vertex points only)",
                      1560, 1320, 1095, 855);
    Command7 = button(Frame2, "Command7", "Export as DXF Solid (Planar object)",
                      "Exports obj as Autocad Solid object", 240, 2400, 1335, 735);
    Label6 = label(Frame2, "Label6", "Thickness>>>", 1800, 2520, 1095, 255);
    Text3 = at(new TextBox(Frame2, "Text3", "0"), 3000, 2520, 495, 285);
    HScroll3 = at(new HScrollBar(Frame2, "HScroll3", 0, 100, 0), 2400, 2880, 1095, 255);
    Command1 = button(Frame2, "Command1", "Export By Selected Group",
                      "Exports obj By Selected material Group ", 3840, 2400, 1575, 495);
    HScroll4 = at(new HScrollBar(Frame2, "HScroll4", 0, 40, 0), 3840, 3000, 1215, 255);
    Text5 = at(new TextBox(Frame2, "Text5", "0"), 5160, 3000, 495, 285);
    Label7 = label(Frame2, "Label7", "Group#", 5880, 3000, 855, 255);
    Command9 = button(Frame2, "Command9", "Save dxf wireframe",
                      "saves the obj as dxf wireframe (lines not 3d faces)", 5880, 3360, 1335, 615);
    // These controls exist and keep their handlers although they are not shown, so code that reads
    // or sets them goes on working.
    for (QWidget* w : std::initializer_list<QWidget*>{Label2, HScroll2, Text2, Command9}) w->hide();

    // Below the visible area, never seen.
    Text6 = at(new TextBox(this, "Text6", ""), 240, 6600, 7335, 285);
    Dir1 = at(new DirListBox(this, "Dir1"), 120, 6600, 7335, 1215);
    File1 = at(new FileListBox(this, "File1"), 120, 6960, 7335, 1455);
    File1->setPattern("*.dxf");
    Dir1->setPath(QDir::currentPath().toStdString());
    // The folder list has no handler yet at this point, so the file list is given its folder by
    // hand. Later changes of folder pass through Dir1's onChange.
    File1->setPath(Dir1->Path());
    for (QWidget* w : std::initializer_list<QWidget*>{Text6, Dir1, File1}) w->hide();

    // Handlers
    HScroll1->onChange = [this] { Text1->setText(IntText(HScroll1->Value())); };
    HScroll2->onChange = [this] { Text2->setText(IntText(HScroll2->Value())); };
    HScroll3->onChange = [this] { Text3->setText(IntText(HScroll3->Value())); };
    HScroll4->onChange = [this] { Text5->setText(IntText(HScroll4->Value())); };
    // Dividing by 10.0 and not by 10 keeps the tenths: slider value 25 gives "2.5", where
    // whole-number division would give 2.
    HScroll5->onChange = [this] { Text4->setText(NumberText(HScroll5->Value() / 10.0)); };
    // Imports and exports ask the View Options window for the part, not this slider. Without
    // passing the value on, the number shown here would change and the commands would still work
    // on the former part.
    HScroll6->onChange = [this] {
        Text7->setText(IntText(HScroll6->Value()));
        form<ViewOptionsWindow>().HScroll4->setValue(HScroll6->Value());
    };
    Dir1->onChange = [this] { File1->setPath(Dir1->Path()); };
    // Joins folder and file name, since the file list gives the name alone.
    File1->onClick = [this] {
        Text6->setText(QDir(QString::fromStdString(Dir1->Path()))
                           .filePath(QString::fromStdString(File1->FileName()))
                           .toStdString());
    };
    // Six buttons share RunExport and differ only in the command they pass, which selects both the
    // dialog and the writer.
    Command32->onClick = [this] { RunExport(DxfExport::Triangles); };
    Command1->onClick = [this] { RunExport(DxfExport::Group); };
    Command4->onClick = [this] { RunExport(DxfExport::Subdivided); };
    Command5->onClick = [this] { RunExport(DxfExport::Points); };
    Command6->onClick = [this] { RunExport(DxfExport::ProfileWireframe); };
    Command7->onClick = [this] { RunExport(DxfExport::Solids); };
    Command9->onClick = [this] { SaveProfileGridFaces(); };
    Command12->onClick = [this] { ImportDxfTriangles(); };
    Command13->onClick = [this] { ImportDxfQuads(); };
    Command2->onClick = [this] { ImportPolyfaceMesh(); };
    Command21->onClick = [this] { ExportPolyfaceMesh(); };
    Command3->onClick = [this] { ImportMesh(); };
}

void DxfWindow::load() {
    // Gives the commands that open no dialog, such as ImportMesh and SaveProfileGridFaces, a path
    // to work with until a file has been chosen.
    Text6->setText(ProgramPath("obj1.dxf").toStdString());
    CommonDialog1.InitDir = ProgramFolder().toStdString();
}

// Reads the box and not the slider, so a typed scale such as 2.54 counts although the slider can
// only give tenths.
double DxfWindow::DxfImportScale() const { return Val(Text4->Text()); }

// Takes the values as they stand at the call, so the writer works from one fixed set and not from
// the live controls.
DxfExportSettings DxfWindow::ExportSettings() const {
    DxfExportSettings s;
    s.colour = DxfColour();
    s.group = DxfGroup();
    s.thickness = DxfThickness();
    s.currentPart = form<ViewOptionsWindow>().CurrentPart();
    return s;
}

std::string DxfWindow::chooseFile(const DxfExportDialog& dialog, bool save) {
    // The dialog's folder is named relative to the program folder. With presetName set, "*.dxf" is
    // handed over as the starting name; otherwise there is none.
    CommonDialog1.prepare(ProgramPath(QString::fromLatin1(dialog.folder)).toStdString(), dialog.title,
                          dialog.filter, dialog.presetName ? "*.dxf" : nullptr);
    return save ? CommonDialog1.ShowSave() : CommonDialog1.ShowOpen();
}

void DxfWindow::RunExport(DxfExport command) {
    const std::string name = chooseFile(DxfExportDialogOf(command));
    // An empty name means that nothing was chosen. Leaving before Text6 is touched keeps the
    // former path.
    if (name.empty()) return;
    Text6->setText(name);
    // Collected after the dialog has closed and before the file is written.
    const DxfExportSettings settings = ExportSettings();
    const ModelStore& store = program().store;
    SaveLinesFile(DxfFilePath(), *platform().messages,
                  [&](TextWriter& out) { WriteDxfExport(command, store, settings, out); });
}

// Tells the caller whether to go on. On false Text6 is unchanged and the import must stop, or it
// would read the former file again.
bool DxfWindow::chooseImportFile(const char* folder) {
    const std::string name = chooseFile(DxfExportDialog{folder, "Open", DxfFilter, false}, false);
    if (name.empty()) return false;
    Text6->setText(name);
    return true;
}

void DxfWindow::ImportDxfTriangles() {
    if (!chooseImportFile("dxf")) return;
    ModelStore& store = program().store;
    const int p = form<ViewOptionsWindow>().CurrentPart();
    const Point3 pivot = EditPivot();
    // Each import makes its own choice of corners: 123 here, 1234 for quads and 124 in ImportMesh.
    // The faces are then built by the function that belongs to that choice, so the two must be
    // changed together.
    const auto quads = LoadFace3dQuads(DxfFilePath(), Face3dCorners123, DxfImportScale(), Face3dMaxFaces,
                                       *platform().messages);
    if (!quads) return;
    const std::vector<Face3dTriangle> faces = DxfTriangleFaces(*quads);
    // The last point at which the import can stop without a trace. Everything below changes the
    // store or other windows, so a part that could not be centred has to be turned away here.
    if (!CenteringStaysFinite(store, p, CornerPointsOf(faces), pivot)) return;

    CommitDxfTriangles(store, p, faces, File1->FileName());
    // Read after the commit, so that they describe the new part; both cascades below use the same
    // pair.
    const CascadeCounts counts{store.header(p).maxfaces, store.header(p).maxpoints};
    ApplyCascadeKeepingPivot(DxfTriangleCascade(), counts);
    // Centring uses the pivot read at the start. It must come before the corners are refreshed and
    // the view is drawn, or both would show the part where the file had it.
    CenterPartOnRounded(store, p, pivot);
    RefreshFaceCorners();
    RedrawView();
    ApplySelectorCascade(DxfTriangleRecascade(), counts);
    form<ViewOptionsWindow>().LeaveProfileView();
}

void DxfWindow::ImportDxfQuads() {
    if (!chooseImportFile("dxfquad")) return;
    ModelStore& store = program().store;
    const int p = form<ViewOptionsWindow>().CurrentPart();
    const Point3 pivot = EditPivot();
    // One quad yields more than one triangle, so the reading is held to a limit of entities of its
    // own and not to the face limit used for triangles.
    const auto quads = LoadFace3dQuads(DxfFilePath(), Face3dCorners1234, DxfImportScale(), DxfQuadMaxEntities,
                                       *platform().messages);
    if (!quads) return;
    const std::vector<Face3dTriangle> faces = DxfQuadFaces(*quads);
    if (!CenteringStaysFinite(store, p, CornerPointsOf(faces), pivot)) return;

    CommitDxfQuadFaces(store, p, faces, File1->FileName());
    ApplyCascadeKeepingPivot(DxfQuadCascade(),
                             CascadeCounts{store.header(p).maxfaces, store.header(p).maxpoints});
    // The points are made after the cascade, so the sliders were given the counts that
    // CommitDxfQuadFaces left in the header. Placing works on these points and therefore comes
    // after.
    MakeDxfQuadPoints(store, p);
    PlaceDxfQuads(store, p, pivot);
    RefreshFaceCorners();
    RedrawView();
    form<ViewOptionsWindow>().LeaveProfileView();
}

// Takes neither the import scale nor the pivot, so there is no centring and no finite test as in
// the other two dialog imports. A file that could not be read leaves the part as it was.
void DxfWindow::ImportPolyfaceMesh() {
    if (!chooseImportFile("dxfmesh")) return;
    ModelStore& store = program().store;
    const int p = form<ViewOptionsWindow>().CurrentPart();
    const std::optional<StagedPolyface> staged = LoadPolyfaceMesh(DxfFilePath(), *platform().messages);
    if (!staged) return;

    CommitPolyfaceMesh(store, p, *staged);
    // Copied out of the header once, so the sliders and the point flags work from the same
    // numbers.
    const int faces = store.header(p).maxfaces, points = store.header(p).maxpoints;
    ApplySelectorCascade(PolyfaceCascade(), CascadeCounts{faces, points});
    // Switches on points 1 to the count; point 0 is not in the range, although the cascade sets
    // the selected vertex to 0.
    ChangePointFlags(store, p, FlagChange::On, 1, points);
    RefreshFaceCorners();
    RedrawView();
}

void DxfWindow::ExportPolyfaceMesh() {
    const std::string name = chooseFile(DxfExportDialog{"dxfmesh", "Export Dxf Mesh", DxfFilter, true});
    if (name.empty()) return;
    Text6->setText(name);
    // The part is all this export takes from the windows: colour, group and thickness do not reach
    // the mesh writer.
    const int p = form<ViewOptionsWindow>().CurrentPart();
    const ModelStore& store = program().store;
    SaveLinesFile(DxfFilePath(), *platform().messages,
                  [&](TextWriter& out) { WritePolyfaceMesh(store, p, out); });
}

// Opens no dialog and reads whatever path is set. The faces are stored without centring and
// without a cascade, so the pivot plays no part and the sliders keep their ranges.
void DxfWindow::ImportMesh() {
    ModelStore& store = program().store;
    const int p = form<ViewOptionsWindow>().CurrentPart();
    const auto quads = LoadFace3dQuads(DxfFilePath(), Face3dCorners124, DxfImportScale(), Face3dMaxFaces,
                                       *platform().messages);
    if (!quads) return;
    const std::vector<Face3dTriangle> faces = DxfMeshFaces(*quads);
    // Nothing is moved here, so the scaled corners themselves are tested, z included. One bad
    // corner ends the import before the store is changed.
    for (const Point3& c : CornerPointsOf(faces))
        if (!std::isfinite(c.X) || !std::isfinite(c.Y) || !std::isfinite(c.Z)) return;
    StoreFace3dFaces(store, p, faces);
    RefreshFaceCorners();
    RedrawView();
}

void DxfWindow::WriteOldPolyface() {
    // The writer is handed only the output, with no part and no settings, so the controls of this
    // window affect nothing but the path.
    SaveLinesFile(DxfFilePath(), *platform().messages, [](TextWriter& out) { WriteOldProfilePolyface(out); });
}

void DxfWindow::SaveProfileGridFaces() {
    const PreciseEditWindow& pe = form<PreciseEditWindow>();
    // The colour and the four range limits are copied before the file is written, so the writer
    // gets plain numbers and does not depend on the windows.
    const int colour = DxfColour();
    const int layerStart = pe.LayerRangeStart(), layerEnd = pe.LayerRangeEnd();
    const int pointStart = pe.PointRangeStart(), pointEnd = pe.PointRangeEnd();
    const ModelStore& store = program().store;
    SaveLinesFile(DxfFilePath(), *platform().messages, [&](TextWriter& out) {
        ExportProfileGridFaces(store, colour, layerStart, layerEnd, pointStart, pointEnd, out);
    });
}

void DxfWindow::OpenGroupBoxFile() {
    // Takes the text of the group box as a file name; a relative one is looked up from the working
    // directory. Nothing is read from the file: the call either returns quietly or fails, and any
    // reason for not opening it is reported as file not found.
    QFile file(QString::fromStdString(Text5->Text()));
    if (!file.open(QIODevice::ReadOnly)) fail(ErrFileNotFound, "File not found");
    file.close();
}

void DxfWindow::ShowValueInGroupBox(int sliderValue) { ShowValue(sliderValue, *Text5); }

void DxfWindow::ShowValue(int sliderValue, TextBox& box) { box.setText(IntText(sliderValue)); }

// Fills the box the caller names and also moves HScroll1 of the Precise Edit window. The box is
// written first, so anything that reacts to that slider finds the new number already there.
void DxfWindow::ShowValueAndSetLayerStart(int sliderValue, TextBox& box) {
    ShowValue(sliderValue, box);
    form<PreciseEditWindow>().HScroll1->setValue(sliderValue);
}

// Works in the same way for the profile side, with HScroll20 as the slider that follows.
void DxfWindow::ShowValueAndSetPointStart(int sliderValue, TextBox& box) {
    ShowValue(sliderValue, box);
    form<PreciseEditWindow>().HScroll20->setValue(sliderValue);
}

// Shows the bare name without its folder, unlike a click in the file list, which puts the full
// path into Text6.
void DxfWindow::ShowChosenFile(TextBox& box) { box.setText(File1->FileName()); }

}  // namespace vx
