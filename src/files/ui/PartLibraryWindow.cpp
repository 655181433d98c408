/*
 * Serves both part library windows from one class: the constructor builds every control, and kind_
 * decides which ones are hidden, which files are listed and how loads and combines end. A click in
 * the file list fills the path box Text11, and the load and save commands read their path from
 * there. The OBJ commands, the cube and the editor work on the part current in the view options
 * window, while the TXT commands take their slot from HScroll2. Handlers that write the model
 * store directly refresh the corner copies before they redraw the view.
 */
#include "files/ui/PartLibraryWindow.h"

#include <QFileInfo>
#include <optional>
#include <string>
#include <vector>

#include "controls/Layout.h"
#include "controls/QtPlatform.h"
#include "core/Numbers.h"
#include "edit/ui/PreciseEditWindow.h"
#include "files/ObjPartFile.h"
#include "files/PartLibrary.h"
#include "files/ui/PartLibraryCommands.h"
#include "files/ui/PartMerges.h"
#include "model/Program.h"
#include "model/ui/Refresh.h"
#include "view/ui/Redraw.h"
#include "view/ui/ViewOptionsWindow.h"

namespace vx {

namespace {

ModelStore& store() { return program().store; }
// Asked anew at each use, so a command acts on the part that is current when it runs, not on the
// one that was current when the window opened or the edit boxes were filled.
int currentPart() { return form<ViewOptionsWindow>().CurrentPart(); }

TextBox* box(QWidget* parent, const char* name, const char* text) {
    return new TextBox(parent, QString::fromLatin1(name), text);
}

// A frame with its own rows.
Frame* frameOf(QWidget* parent, const char* name, const char* caption, RowLayout** rows) {
    // The frame has to exist first, because its controls take it as their parent. The caller then
    // places those controls through the layout handed back in rows.
    auto* f = new Frame(parent, QString::fromLatin1(name), caption);
    *rows = new RowLayout(f);
    return f;
}

}  // namespace

PartLibraryWindow::PartLibraryWindow(const QString& name, const std::string& caption, PartLibraryKind kind)
    : Form(name, caption, true), kind_(kind) {
    Command11 = new CommandButton(this, "Command11", "1");
    Command12 = new CommandButton(this, "Command12", "2");
    Command13 = new CommandButton(this, "Command13", "3");
    Command14 = new CommandButton(this, "Command14", "4");
    Command15 = new CommandButton(this, "Command15", "5");
    Command16 = new CommandButton(this, "Command16", "6");
    Command17 = new CommandButton(this, "Command17", "7");
    Command18 = new CommandButton(this, "Command18", "8");
    Command19 = new CommandButton(this, "Command19", "9");
    Command20 = new CommandButton(this, "Command20", "10");
    Dir1 = new DirListBox(this, "Dir1");
    File1 = new FileListBox(this, "File1");
    File1->setPattern(kind == PartLibraryKind::Obj ? "*.obj" : "*.txt");
    Text11 = box(this, "Text11", "");
    // The casts give both list elements the same type, without which the braced list would not
    // compile in a range for.
    for (QWidget* list : {static_cast<QWidget*>(Dir1), static_cast<QWidget*>(File1)})
        list->setMaximumHeight(110);

    RowLayout* get = nullptr;
    Frame2 = frameOf(this, "Frame2", "Get Shape", &get);
    Command2 = TipButton(Frame2, "Command2", "Get Shape", "Import shape obj from disk");
    Command22 = TipButton(Frame2, "Command22", "Get Shape");
    Label8 = new Label(Frame2, "Label8", "Scale Amnt");
    Label8->setToolTip("Scales object when imported ");
    // The bar counts tenths of the scale, so its start of 1000 agrees with the "100" in Text12. No
    // handler is attached yet, so the two starting values must be kept in step by hand.
    HScroll1 = new HScrollBar(Frame2, "HScroll1", -4000, 4000, 1000);
    Text12 = box(Frame2, "Text12", "100");
    Text12->setToolTip("amount of overall xyz scaling when import a shape");
    Label9 = new Label(Frame2, "Label9", "Part #");
    Label9->setToolTip("part # of model to import shape into");
    HScroll2 = new HScrollBar(Frame2, "HScroll2", 0, 3, 0);
    Text13 = box(Frame2, "Text13", "0");
    Text13->setToolTip("Part number to import into");
    get->full(Command2)
        .full(Command22)
        .full(Label8)
        .line({HScroll1, Text12})
        .full(Label9)
        .line({HScroll2, Text13});

    RowLayout* save = nullptr;
    Frame3 = frameOf(this, "Frame3", "Save Shape", &save);
    Command8 = TipButton(Frame3, "Command8", "Save Single Part #",
                         "save currently selected part number as a shape obj");
    Command7 = TipButton(Frame3, "Command7", "Save All Parts #",
                         "saves all part number in model objects as a single shape obj");
    Command9 = TipButton(
        Frame3, "Command9", "Combine All  into Part #",
        "this effectively collapses all part# into a single obj and erases all other parts in memory");
    Check2 = new CheckBox(Frame3, "Check2", "Erase all", 1);
    Check2->setToolTip("Erase all other part# when using combine all effect");
    Command21 = TipButton(Frame3, "Command21", "Save Shape");
    save->full(Command8).full(Command7).full(Command9).full(Check2).full(Command21);

    Command6 = new CommandButton(this, "Command6", "Center");
    Check1 = new CheckBox(this, "Check1", "Use Groups", 0);
    Command1 = new CommandButton(this, "Command1", "Cube");
    Command10 = new CommandButton(this, "Command10", "Command10");
    Text14 = box(this, "Text14", "Temp.obj");

    RowLayout* edit = nullptr;
    Frame1 = frameOf(this, "Frame1", "", &edit);
    VScroll1 = new VScrollBar(Frame1, "VScroll1", 1, 100, 1);
    Label2 = new Label(Frame1, "Label2", "1");
    Text1 = box(Frame1, "Text1", "");
    Text2 = box(Frame1, "Text2", "");
    Text3 = box(Frame1, "Text3", "");
    Text4 = box(Frame1, "Text4", "");
    Command3 = new CommandButton(Frame1, "Command3");
    VScroll2 = new VScrollBar(Frame1, "VScroll2", 1, 70, 1);
    Label3 = new Label(Frame1, "Label3", "1");
    Text5 = box(Frame1, "Text5", "");
    Text6 = box(Frame1, "Text6", "");
    Text7 = box(Frame1, "Text7", "");
    Text8 = box(Frame1, "Text8", "");
    Command4 = new CommandButton(Frame1, "Command4");
    Text9 = box(Frame1, "Text9", "100");
    Text10 = box(Frame1, "Text10", "200");
    Command5 = new CommandButton(Frame1, "Command5");
    edit->line({VScroll1, Label2, Text1, Text2, Text3, Text4, Command3})
        .line({VScroll2, Label3, Text5, Text6, Text7, Text8, Command4})
        .line({Text9, Text10, Command5});

    // Controls of both kinds are placed here, in the order they appear on screen; the ones this
    // window does not use are hidden afterwards.
    RowLayout rows(this);
    rows.strip({Command11, Command12, Command13, Command14, Command15, Command16, Command17, Command18,
                Command19, Command20});
    rows.full(Dir1).full(File1).full(Text11).full(Frame2).full(Frame3).full(Frame1);
    rows.line({Command6, Check1, Command1, Command10, Text14});

    // Each window shows its own commands; everything else stays hidden.
    const bool obj = kind == PartLibraryKind::Obj;
    std::vector<QWidget*> hidden = {Command6, Check1, Command1, Command10, Text14, Frame1};
    const std::vector<QWidget*> objOnly = {Command2, Label8,   HScroll1, Text12,
                                           Command8, Command7, Command9, Check2};
    const std::vector<QWidget*> txtOnly = {Command22, Command21};
    // Both iterators must come from the same vector, so the two conditions have to stay alike. An
    // OBJ window adds Command22 and Command21 to the hidden ones, a TXT window the eight OBJ
    // controls.
    hidden.insert(hidden.end(), obj ? txtOnly.begin() : objOnly.begin(), obj ? txtOnly.end() : objOnly.end());
    for (QWidget* w : hidden) w->hide();

    // The handler captures n by value, so each button keeps its own folder number: the button at
    // index 9 calls ChooseFolder(10).
    const std::array<CommandButton*, 10> folders = folderButtons();
    for (int n = 1; n <= 10; ++n)
        folders[static_cast<size_t>(n - 1)]->onClick = [this, n] { ChooseFolder(n); };
    // Handlers are attached only now, after the controls have their starting values, so building
    // the window runs none of them.
    Dir1->onChange = [this] { File1->setPath(Dir1->Path()); };
    File1->onClick = [this] {
        // A negative index means that no file is chosen, and the path box then keeps its text.
        // Otherwise folder and name are joined with a slash.
        if (File1->ListIndex() >= 0) Text11->setText(File1->Path() + "/" + File1->FileName());
    };
    HScroll1->onChange = [this] { SetImportScale(); };
    HScroll2->onChange = [this] { SetImportPart(); };
    Command2->onClick = [this] { GetShape(); };
    Command8->onClick = [this] { SaveSinglePart(); };
    Command7->onClick = [this] { SaveAllParts(); };
    Command9->onClick = [this] { CombineAll(); };
    Command6->onClick = [] { CenterCurrentLoadedPart(); };
    Command1->onClick = [this] { MakeCube(); };
    Command10->onClick = [this] { ResetAllSlots(); };
    Command21->onClick = [this] { SaveTxtShape(); };
    Command22->onClick = [this] { GetTxtShape(); };
    VScroll1->onChange = [this] { ShowEditedPoint(); };
    VScroll2->onChange = [this] { ShowEditedFace(); };
    Command3->onClick = [this] { WriteEditedPoint(); };
    Command4->onClick = [this] { WriteEditedFace(); };
    Command5->onClick = [this] { SetEditedCounts(); };
}

// The order matters: the constructor derives the folder number from the position in this array, so
// swapping two entries would make those buttons open each other's folder.
std::array<CommandButton*, 10> PartLibraryWindow::folderButtons() const {
    return {Command11, Command12, Command13, Command14, Command15,
            Command16, Command17, Command18, Command19, Command20};
}

void PartLibraryWindow::load() {
    // Without parts1 both lists and the path box stay empty.
    const std::string folder = PartFolder(1);
    if (!QFileInfo(QString::fromStdString(folder)).isDir()) return;
    // The file list is set directly as well, so it does not depend on the folder list reporting a
    // change. The path box stays empty until a file is clicked.
    File1->setPath(folder);
    Dir1->setPath(folder);
}

// Opens parts folder n in both lists. When that folder does not exist, the lists and the path box
// stay as they were.
void PartLibraryWindow::ChooseFolder(int n) {
    const std::string folder = PartFolder(n);
    if (!QFileInfo(QString::fromStdString(folder)).isDir()) return;
    File1->setPath(folder);
    Dir1->setPath(folder);
    Text11->setText(File1->Path() + "/*.obj");
}

void PartLibraryWindow::SetImportScale() { Text12->setText(NumberText(HScroll1->Value() / 10.0)); }

void PartLibraryWindow::SetImportPart() {
    Text13->setText(IntText(HScroll2->Value()));
    // The view options window gets the same number, because the OBJ load takes no part number and
    // goes into the current part.
    form<ViewOptionsWindow>().HScroll4->setValue(HScroll2->Value());
}

// The path comes from the text box but the name from the file list, so the two can differ when a
// path was typed. The scale is whatever Val makes of Text12, not the bar's position.
void PartLibraryWindow::GetShape() {
    GetObjPart(Text11->Text(), File1->FileName(), Val(Text12->Text()),
               kind_ == PartLibraryKind::Obj ? FaceRangeRestore::AtEnd : FaceRangeRestore::No);
}

void PartLibraryWindow::SaveSinglePart() {
    // The part saved is the one current in the view options window, not the number shown in this
    // window.
    ExportObjPart(store(), Text11->Text(), {currentPart()}, Check1->checked(), *platform().messages);
}

// Exports parts 0 and 1 into one file, whichever part is current.
void PartLibraryWindow::SaveAllParts() {
    ExportObjPart(store(), Text11->Text(), {0, 1}, Check1->checked(), *platform().messages);
}

// The erase step is handed over rather than run here, since it may only happen once the merge has
// succeeded and its file is written. An empty function means that no erase was asked for.
void PartLibraryWindow::CombineAll() {
    if (kind_ == PartLibraryKind::Obj) {
        CombineAllParts(Check2->checked());
        return;
    }
    // The TXT window's erase is its Command10, which resets every part slot.
    CombineAllPartsErasing(Check2->checked() ? std::function<void()>([this] { Command10->press(); })
                                             : std::function<void()>());
}

void PartLibraryWindow::writeCountsText(const std::string& text) {
    form<PreciseEditWindow>().Label1->setCaption(text);
    form<ViewOptionsWindow>().Label3->setCaption(text);
}

// Lays the cube into the current part and sets the counts text and the selectors in both other
// windows to the cube's face and point counts.
void PartLibraryWindow::MakeCube() {
    writeCountsText("faces " + IntText(CubeFaces) + " points " + IntText(CubePoints));
    ViewOptionsWindow& vo = form<ViewOptionsWindow>();
    // The maximum is set before the value, so that the new value already lies in the bar's range;
    // the bars below follow the same order.
    vo.HScroll5->setMax(CubeFaces);
    vo.HScroll5->setValue(CubeFaces);
    vo.HScroll7->setMax(CubeFaces);
    vo.HScroll7->setValue(1);
    PreciseEditWindow& pe = form<PreciseEditWindow>();
    pe.HScroll25->setMax(CubePoints);
    pe.HScroll25->setValue(CubePoints);
    pe.HScroll20->setMax(CubePoints);
    LayCube(store(), currentPart());
    RefreshFaceCorners();
    RedrawView();
}

void PartLibraryWindow::ResetAllSlots() { ResetAllPartSlots(store()); }

// The slot comes from HScroll2, so it can be any of 0 to 3 whatever part is current.
void PartLibraryWindow::SaveTxtShape() { SaveTxtPart(Text11->Text(), HScroll2->Value()); }

void PartLibraryWindow::GetTxtShape() {
    LoadTxtPart(Text11->Text(), HScroll2->Value(),
                kind_ == PartLibraryKind::Txt ? TxtLoadFinish::Full : TxtLoadFinish::RedrawOnly);
}

// Fills the boxes from the store when the point bar moves. They are a snapshot: a later change of
// part or point data does not show until the bar moves again.
void PartLibraryWindow::ShowEditedPoint() {
    const int n = VScroll1->Value();
    Label2->setCaption(IntText(n));
    const PointRecord& p = store().point(currentPart(), n);
    Text1->setText(NumberText(p.X));
    Text2->setText(NumberText(p.Y));
    Text3->setText(NumberText(p.Z));
    Text4->setText(IntText(store().selection(currentPart(), n)));
}

void PartLibraryWindow::ShowEditedFace() {
    const int f = VScroll2->Value();
    Label3->setCaption(IntText(f));
    const FaceRecord& r = store().face(currentPart(), f);
    Text5->setText(IntText(r.corner1pt));
    Text6->setText(IntText(r.corner2pt));
    Text7->setText(IntText(r.corner3pt));
    Text8->setText(IntText(r.OnFlag));
}

void PartLibraryWindow::WriteEditedPoint() {
    const std::optional<EditedPoint> e =
        ReadEditedPoint(Text1->Text(), Text2->Text(), Text3->Text(), Text4->Text());
    // Input that cannot be read as a point leaves the store untouched and causes no redraw.
    if (!e) return;
    const int n = VScroll1->Value();
    // The target is the point at the bar's position in the part current now, even if the boxes
    // were filled from another part.
    PointRecord& p = store().point(currentPart(), n);
    p.X = e->X;
    p.Y = e->Y;
    p.Z = e->Z;
    store().selection(currentPart(), n) = e->selection;
    RefreshFaceCorners();
    RedrawView();
}

void PartLibraryWindow::WriteEditedFace() {
    const std::optional<EditedFace> e =
        ReadEditedFace(Text5->Text(), Text6->Text(), Text7->Text(), Text8->Text());
    if (!e) return;
    FaceRecord& r = store().face(currentPart(), VScroll2->Value());
    r.corner1pt = e->corners[0];
    r.corner2pt = e->corners[1];
    r.corner3pt = e->corners[2];
    r.OnFlag = e->OnFlag;
    // The face now names other points, so its corner copies have to be rebuilt before the view is
    // drawn.
    RefreshFaceCorners();
    RedrawView();
}

// Changes only the counts, the ranges and the selector limits; no point or face record is written.
// Counts of 12 faces and 8 points give the part the ranges 1 to 12 and 1 to 8.
void PartLibraryWindow::SetEditedCounts() {
    const std::optional<EditedCounts> c = ReadEditedCounts(Text9->Text(), Text10->Text());
    if (!c) return;
    writeCountsText("faces " + IntText(c->faces) + " points " + IntText(c->points));
    ViewOptionsWindow& vo = form<ViewOptionsWindow>();
    vo.HScroll5->setMax(c->faces);
    vo.HScroll7->setMax(c->faces);
    vo.HScroll7->setValue(vo.HScroll7->nearestInRange(1));  // no face 1 when the count is 0
    PartHeader& h = store().header(currentPart());
    // The header keeps its counts in 16 bits, so they must not exceed 32767.
    h.maxfaces = static_cast<int16_t>(c->faces);
    h.minfaces = 1;
    PreciseEditWindow& pe = form<PreciseEditWindow>();
    pe.HScroll25->setMax(c->points);
    pe.HScroll20->setMax(c->points);
    h.maxpoints = static_cast<int16_t>(c->points);
    h.minpoints = 1;
    // The editor's own bars follow the new counts, which replace their starting limits of 100
    // points and 70 faces.
    VScroll1->setMax(c->points);
    VScroll2->setMax(c->faces);
    RefreshFaceCorners();
    RedrawView();
}

}  // namespace vx
