/*
 * Builds the face builder form and turns its settings into faces of the part chosen in the view
 * options window. A cap, fan or triangle command gathers a FaceRunSettings, has FaceRunCorners
 * turn it into corners and appends them through appendRun. Face Routing instead edits one stored
 * face in place, chosen by HScroll12, and the count commands change maxfaces through setFaceCount.
 * Part and store are looked up anew for each command, so the form keeps no model data beyond what
 * its boxes and sliders show. Writes of corners end in FaceCountRefresh, which brings the count,
 * the other windows' selectors and the view back in step.
 */
#include "mesh/ui/FaceBuilderWindow.h"

#include <QGridLayout>
#include <QLabel>
#include <algorithm>
#include <array>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>

#include "controls/Layout.h"
#include "controls/QtPlatform.h"
#include "core/Command.h"
#include "core/Numbers.h"
#include "edit/ui/PreciseEditWindow.h"
#include "faces/ui/FaceInfoWindow.h"
#include "mesh/ui/CreateMeshWindow.h"
#include "model/Program.h"
#include "model/ui/FaceBuilders.h"
#include "model/ui/Refresh.h"
#include "sweep/ui/RevolveWindow.h"
#include "view/ui/Redraw.h"
#include "view/ui/ViewOptionsWindow.h"
#include "view/ui/ViewWindow.h"

namespace vx {

namespace {

const char* const FaceCountRefusedMessage =
    "The face count takes a whole number from 0 to 7700. It was not changed.";

// Takes long long so that slider values, corners and counts all widen into it without loss.
std::string num(long long v) { return IntText(v); }

ModelStore& store() { return program().store; }
// Asked anew at each use, so a change of part takes effect with the next command and no copy can
// go stale.
int currentPart() { return form<ViewOptionsWindow>().CurrentPart(); }

// A slider and the box beside it that shows its value.
HScrollBar* slider(QWidget* parent, const char* name, int min, int max, int value, TextBox*& box,
                   const char* boxName, const std::string& boxText) {
    // The box comes back through the reference, which sets the member the caller passes in.
    // Nothing links the two yet: boxText must match the starting value by hand, and the handlers
    // that keep them in step are set at the end of the constructor.
    auto* s = new HScrollBar(parent, name, min, max, value);
    box = new TextBox(parent, boxName, boxText);
    return s;
}

}  // namespace

// Builds the frames first and sets the handlers last, because the handlers and the tables that
// pair sliders with boxes need the member pointers already filled in.
FaceBuilderWindow::FaceBuilderWindow() : Form(Name, "freeface", true) {
    // "End Caps"
    Frame1 = new Frame(this, "Frame1", "End Caps");
    Frame1->setToolTip("Create End caps--based on X,Y Dir of object");
    HScroll3 = slider(Frame1, "HScroll3", 0, 62, 0, Text3, "Text3", "0");
    HScroll1 = slider(Frame1, "HScroll1", 1, 23000, 1, Text1, "Text1", "1");
    HScroll2 = slider(Frame1, "HScroll2", 1, 120, 34, Text2, "Text2", "34");
    HScroll11 = slider(Frame1, "HScroll11", 3, 62, 32, Text14, "Text14", "32");
    Command1 = TipButton(Frame1, "Command1", "Create ", "Create Endcap based on settings to the left");
    Command4 = TipButton(Frame1, "Command4", "Create Endcap (bottom)");
    Command5 = TipButton(Frame1, "Command5", "Create Endcap (top)");
    Text18 = new TextBox(Frame1, "Text18", "Text18");
    RowLayout(Frame1)
        .line({new QLabel("Layer"), HScroll3, Text3})
        .line({new QLabel("Start pt"), HScroll1, Text1})
        .line({new QLabel("Faces"), HScroll2, Text2})
        .caption("Pts per Layer")
        .line({HScroll11, Text14})
        .strip({Command1});

    // The face count (no caption)
    Frame5 = new Frame(this, "Frame5", "");
    Frame5->setToolTip("Increase or Decrease obj model max faces--not same as erase faces");
    Command2 = TipButton(Frame5, "Command2", "Incr faces");
    Command3 = TipButton(Frame5, "Command3", "Dec Faces");
    Text16 = new TextBox(Frame5, "Text16", "1");
    HScroll15 = slider(Frame5, "HScroll15", 0, 1200, 0, Text21, "Text21", "0");
    Command12 = TipButton(Frame5, "Command12", "Set Total Faces");
    Command15 = TipButton(Frame5, "Command15", "Create ");
    Text22 = new TextBox(Frame5, "Text22", "32");
    RowLayout(Frame5)
        .strip({Command2, Command3})
        .line({new QLabel("Max faces"), Text16})
        .line({HScroll15, new QLabel(">>>"), Text21})
        .strip({Command12});

    // "Create Faces"
    Frame6 = new Frame(this, "Frame6", "Create Faces");
    Frame6->setToolTip("Creates Faces based on successive point order");
    HScroll13 = slider(Frame6, "HScroll13", 1, 2880, 1, Text19, "Text19", "1");
    HScroll14 = slider(Frame6, "HScroll14", 1, 120, 34, Text20, "Text20", "34");
    Command11 = TipButton(Frame6, "Command11", "Create Radiating");
    Command14 = TipButton(Frame6, "Command14", "Create Disjoined");
    RowLayout(Frame6)
        .caption("Start Point")
        .line({HScroll13, Text19})
        .caption("# of Faces to Create")
        .line({HScroll14, Text20})
        .strip({Command11, Command14});

    // "Side Cap"
    Frame2 = new Frame(this, "Frame2", "Side Cap");
    Frame2->setToolTip("Side Cap create options  Based on XZ dir of object");
    HScroll4 = slider(Frame2, "HScroll4", 1, 61, 1, Text4, "Text4", "1");
    HScroll5 = slider(Frame2, "HScroll5", 0, 62, 1, Text5, "Text5", "1");
    HScroll6 = slider(Frame2, "HScroll6", 0, 62, 0, Text6, "Text6", "0");
    Command6 = TipButton(Frame2, "Command6", "Side Cap (start)", "Create Side Cap--based on obj profiles ");
    Command7 = TipButton(Frame2, "Command7", "Side Cap (End)");
    Command8 =
        TipButton(Frame2, "Command8", "Side Cap", "Create Side Cap (X,Z dir ) based on settings to the Left");
    RowLayout(Frame2)
        .caption("Side # (pt on layer)")
        .line({HScroll4, Text4})
        .caption("End Layer")
        .line({HScroll5, Text5})
        .caption("Start Layer")
        .line({HScroll6, Text6})
        .strip({Command8})
        .strip({Command6, Command7});

    // "Face Routing"
    Frame4 = new Frame(this, "Frame4", "Face Routing");
    Frame4->setToolTip("Create obj face by selection of various pts in obj model currently chosen part#");
    HScroll12 = slider(Frame4, "HScroll12", 1, 5000, 1, Text15, "Text15", "1");
    HScroll12->setToolTip("Sets face number to edit/view or create");
    Text15->setToolTip(HScroll12->toolTip());
    Text11 = new TextBox(Frame4, "Text11", "1");
    HScroll16 = new HScrollBar(Frame4, "HScroll16", 0, MaxPointNumber, 0);
    Text12 = new TextBox(Frame4, "Text12", "2");
    HScroll17 = new HScrollBar(Frame4, "HScroll17", 0, MaxPointNumber, 0);
    Text13 = new TextBox(Frame4, "Text13", "3");
    HScroll18 = new HScrollBar(Frame4, "HScroll18", 0, MaxPointNumber, 0);
    int corner = 1;
    // The list order gives the corner number in the tip: corner++ yields 1 for Text11, 2 for
    // Text12 and 3 for Text13.
    for (TextBox* box : {Text11, Text12, Text13})
        box->setToolTip(
            QString("Vertex pt of model obj for face corner %1 >>> Double click to set to chosen point "
                    "from main window")
                .arg(corner++));
    Text17 = new TextBox(Frame4, "Text17", "1");
    Text17->setToolTip("set face to on or off 0=off  1=on");
    HScroll19 = new HScrollBar(Frame4, "HScroll19", 0, 1, 1);
    HScroll19->setToolTip(Text17->toolTip());
    Command10 = TipButton(Frame4, "Command10", "Commit (inrc by 1 face)");
    RowLayout(Frame4)
        .caption("Face #")
        .line({HScroll12, Text15})
        .caption("Corner1>> Point#")
        .line({Text11, HScroll16})
        .caption("Corner2>> Point#")
        .line({Text12, HScroll17})
        .caption("Corner3>> Point#")
        .line({Text13, HScroll18})
        .caption("Face On/Off")
        .line({Text17, HScroll19});

    // Hidden: "Get Profile Points" and the side piece
    Frame7 = new Frame(this, "Frame7", "");
    Command13 = TipButton(Frame7, "Command13", "Get Profile Points",
                          "get points from profile and copy them to the selected part#");
    RowLayout(Frame7).line({Command13});
    Frame3 = new Frame(this, "Frame3", "");
    Command9 = TipButton(Frame3, "Command9", "Create Side Piece");
    HScroll7 = slider(Frame3, "HScroll7", 0, 62, 2, Text7, "Text7", "2");
    HScroll8 = slider(Frame3, "HScroll8", 1, 61, 1, Text8, "Text8", "1");
    HScroll9 = slider(Frame3, "HScroll9", 0, 62, 0, Text9, "Text9", "0");
    HScroll10 = slider(Frame3, "HScroll10", 0, 120, 0, Text10, "Text10", "0");
    RowLayout(Frame3)
        .line({Command9})
        .caption("End Layer")
        .line({HScroll7, Text7})
        .caption("Side (point)")
        .line({HScroll8, Text8})
        .caption("Start Layer")
        .line({HScroll9, Text9})
        .caption("offset")
        .line({HScroll10, Text10});
    // Hidden controls still exist and keep their handlers, so other windows can press Command4 and
    // Command5, and CreateLayeredFaces can still read Text22.
    for (QWidget* w : std::initializer_list<QWidget*>{Command4, Command5, Text18, Command15, Text22,
                                                      Command10, Frame7, Frame3})
        w->hide();

    RowLayout window(this);
    window.full(Frame1).full(Frame5).full(Frame6).full(Frame2).full(Frame4);
    // rowCount() is one past the last used row, so the spare height goes to an empty row below the
    // frames and they stay packed at the top.
    window.grid()->setRowStretch(window.grid()->rowCount(), 1);

    // Handlers
    HScroll3->onChange = [this] { SetCapLayer(); };
    // These sliders only mirror their value into the box. HScroll3, HScroll4 and HScroll8 are left
    // out because their handlers also move another slider, and must therefore set their own box
    // text.
    const std::pair<HScrollBar*, TextBox*> shown[] = {
        {HScroll1, Text1},   {HScroll2, Text2},   {HScroll11, Text14}, {HScroll5, Text5},
        {HScroll6, Text6},   {HScroll7, Text7},   {HScroll9, Text9},   {HScroll10, Text10},
        {HScroll13, Text19}, {HScroll14, Text20}, {HScroll15, Text21}};
    for (auto [s, box] : shown) ShowValueIn(s, box);
    HScroll4->onChange = [this] { SetSideCapEndLayer(); };
    HScroll8->onChange = [this] { SetSidePieceEndLayer(); };

    Command1->onClick = [this] { CreateEndcapFan(); };
    Command4->onClick = [this] { CreateEndcapBottom(); };
    Command5->onClick = [this] { CreateEndcapTop(); };
    Command6->onClick = [this] { CreateSideCapStart(); };
    Command7->onClick = [this] { CreateSideCapEnd(); };
    Command8->onClick = [this] { CreateSideCap(); };
    Command9->onClick = [this] { CreateSidePiece(); };
    Command11->onClick = [this] { CreateRadiatingFaces(); };
    Command14->onClick = [this] { CreateDisjoinedFaces(); };
    Command2->onClick = [this] { IncreaseFaceCount(); };
    Command3->onClick = [this] { DecreaseFaceCount(); };
    Command12->onClick = [this] { SetTotalFaces(); };
    Command15->onClick = [this] { CreateLayeredFaces(); };
    Command13->onClick = [this] { GetProfilePoints(); };

    HScroll12->onChange = [this] { ShowRoutedFace(); };
    const std::pair<HScrollBar*, TextBox*> cornerPairs[] = {
        {HScroll16, Text11}, {HScroll17, Text12}, {HScroll18, Text13}};
    for (auto [s, box] : cornerPairs) {
        // The init captures copy the two pointers, since a structured binding cannot be captured
        // by its plain name before C++20. The copies stay good after the loop has ended.
        s->onChange = [this, s = s, box = box] {
            box->setText(num(s->Value()));
            WriteRoutedFace(CornerReading::Leading, true);
        };
        box->onDblClick = [this, box = box] { takePickedPoint(box); };
    }
    // The box being typed in decides how all three boxes are read, not just its own: a key in
    // Text12 reads every corner as WholeText, a key in Text11 or Text13 reads them as Leading.
    // Only Text11, the sliders and a picked point ask for zeroAsOne.
    Text11->onKeyUp = [this](int, int) { WriteRoutedFace(CornerReading::Leading, true); };
    Text12->onKeyUp = [this](int, int) { WriteRoutedFace(CornerReading::WholeText, false); };
    Text13->onKeyUp = [this](int, int) { WriteRoutedFace(CornerReading::Leading, false); };
    Text17->onKeyUp = [this](int, int) { SetRoutedFaceOnFlag(); };
    HScroll19->onChange = [this] {
        Text17->setText(num(HScroll19->Value()));
        SetRoutedFaceOnFlag();
    };
    Text16->onDblClick = [this] { ToggleMaxFaces(); };
    Command10->onClick = [this] { CommitFace(); };

    // A twip is 1/1440 inch, so at 96 dots per inch 15 twips make a pixel and the form is 282 by
    // 578 pixels.
    setSizeTwips(4230, 8670);
}

// Narrows the ranges given in the constructor. The starting values there all fit the new limits,
// the highest being 34 in HScroll2. HScroll1 is held to 36 only until SetCapLayer raises its limit
// for a higher layer.
void FaceBuilderWindow::load() {
    for (HScrollBar* s :
         {HScroll3, HScroll1, HScroll2, HScroll11, HScroll5, HScroll6, HScroll7, HScroll9, HScroll8})
        s->setMax(36);
    HScroll4->setMax(35);
}

// ---- Caps -----------------------------------------------------------------------------------------

FaceRunSettings FaceBuilderWindow::layeredGrid() const {
    // Sections and layers are read from the revolve window at the moment of the command, so a cap
    // follows that window's present settings. The other fields keep their defaults until the
    // caller fills in those its run needs.
    const RevolveWindow& rp = form<RevolveWindow>();
    FaceRunSettings s;
    s.sections = rp.RevolveSections();
    s.layers = rp.LayersLimit();
    return s;
}

bool FaceBuilderWindow::appendRun(FaceRun run, const FaceRunSettings& s) {
    // The full corner list is worked out before the store is touched, and AppendFaces takes it as
    // one batch. The result tells the caller whether its own follow-up step may run.
    if (AppendFaces(store(), currentPart(), FaceRunCorners(run, s)) != AppendResult::Appended) return false;
    FaceCountRefresh();
    return true;
}

void FaceBuilderWindow::CreateEndcapFan() {
    // The settings are read inside the silently block too, so a failure while reading them also
    // ends just this command.
    silently([this] {
        FaceRunSettings s = layeredGrid();
        s.start = HScroll1->Value();
        s.faces = HScroll2->Value();
        appendRun(FaceRun::EndcapFan, s);
    });
}

void FaceBuilderWindow::CreateEndcapBottom() {
    silently([this] { appendRun(FaceRun::EndcapBottom, layeredGrid()); });
}

void FaceBuilderWindow::CreateEndcapTop() {
    silently([this] {
        const FaceRunSettings s = layeredGrid();
        // The box changes only when the cap was really added. Layers count from 0, so with 5
        // layers the top one is 4.
        if (appendRun(FaceRun::EndcapTop, s)) Text18->setText(num(s.layers - 1));
    });
}

void FaceBuilderWindow::CreateSideCapStart() {
    silently([this] { appendRun(FaceRun::SideCapStart, layeredGrid()); });
}

void FaceBuilderWindow::CreateSideCapEnd() {
    silently([this] { appendRun(FaceRun::SideCapEnd, layeredGrid()); });
}

void FaceBuilderWindow::CreateSideCap() {
    silently([this] {
        // The start and end layers go on as the sliders stand; no check here puts them in order.
        FaceRunSettings s = layeredGrid();
        s.side = HScroll4->Value();
        s.startLayer = HScroll6->Value();
        s.endLayer = HScroll5->Value();
        appendRun(FaceRun::SideCap, s);
    });
}

void FaceBuilderWindow::CreateSidePiece() {
    silently([this] {
        FaceRunSettings s = layeredGrid();
        s.side = HScroll8->Value();
        s.startLayer = HScroll9->Value();
        s.endLayer = HScroll7->Value();
        appendRun(FaceRun::SidePiece, s);
    });
}

// Moves the start point to the first point of the chosen layer, with points numbered from 1 and
// HScroll11 points to a layer. Layer 2 with 32 points gives 2 * 32 + 1 = 65, just after the 64
// points of layers 0 and 1.
void FaceBuilderWindow::SetCapLayer() {
    const int v = HScroll3->Value();
    Text3->setText(num(v));
    if (v > 0) {
        const long long first = static_cast<long long>(v) * HScroll11->Value() + 1;
        // The limit has to go up before the value: after load() it is 36, and a start of 65 would
        // lie outside it. The limit becomes exactly this start point, so the slider then reaches
        // back to earlier points but not beyond it.
        HScroll1->setMax(first);
        HScroll1->setValue(first);
    } else if (v == 0) {
        // Layer 0 starts at point 1. The limit stays as the last higher layer left it.
        HScroll1->setValue(1);
    }
}

void FaceBuilderWindow::SetSideCapEndLayer() {
    Text4->setText(num(HScroll4->Value()));
    // Without layers the end layer stays on 0, the lowest it takes.
    HScroll5->setValue(std::max(form<RevolveWindow>().LayersLimit() - 1, 0));
}

void FaceBuilderWindow::SetSidePieceEndLayer() {
    Text8->setText(num(HScroll8->Value()));
    // Takes the layer count itself, without the step down that SetSideCapEndLayer makes: 5 layers
    // set 5.
    HScroll7->setValue(form<RevolveWindow>().LayersLimit());
}

// ---- Fans, triangles and the face count ---------------------------------------------------------------

void FaceBuilderWindow::CreateRadiatingFaces() {
    // Fans and separate triangles run over plain point numbers, so the revolve window's grid is
    // not needed and the settings start from their defaults.
    FaceRunSettings s;
    // The start is read from the text of the box, so a typed number counts even when the slider
    // has not moved to it.
    s.start = Val(Text19->Text());
    s.faces = HScroll14->Value();
    appendRun(FaceRun::Radiating, s);
}

void FaceBuilderWindow::CreateDisjoinedFaces() {
    FaceRunSettings s;
    s.start = HScroll13->Value();
    s.faces = HScroll14->Value();
    appendRun(FaceRun::Disjoined, s);
}

// Shared end of the three count commands. The box and the view change only after the store has
// accepted the count; on a refusal both stay as they were and the message is shown.
void FaceBuilderWindow::setFaceCount(long long count) {
    if (!SetFaceCountTo(store(), currentPart(), count)) {
        platform().messages->show(FaceCountRefusedMessage);
        return;
    }
    Text16->setText(num(count));
    RedrawView();
}

// The LL literal makes the sum long long, so a step up from the largest int cannot overflow before
// the range is checked.
void FaceBuilderWindow::IncreaseFaceCount() { setFaceCount(store().header(currentPart()).maxfaces + 1LL); }

void FaceBuilderWindow::DecreaseFaceCount() { setFaceCount(store().header(currentPart()).maxfaces - 1LL); }

void FaceBuilderWindow::SetTotalFaces() {
    const std::optional<int> count = TypedFaceCount(Text21->Text());
    // Text that gives no count is passed on as -1, below the 0 that the message names as the
    // lowest count, so it takes the same refusal path as a number out of range.
    setFaceCount(count ? *count : -1);
}

void FaceBuilderWindow::CreateLayeredFaces() {
    // The box counts the points of a layer less one; a number that does not fit ends the command.
    BuildLayeredFacesOver(CLng(Val(Text22->Text())));
}

void FaceBuilderWindow::GetProfilePoints() {
    CreateMeshWindow& mesh = form<CreateMeshWindow>();
    // Check2 is cleared before the press, because the press runs the mesh window's own command
    // with the settings as they stand at that moment.
    mesh.Check2->setValue(0);
    mesh.Command4->press();
}

// ---- Face Routing -----------------------------------------------------------------------------------

void FaceBuilderWindow::ShowRoutedFace() {
    const int f = HScroll12->Value();
    const FaceRecord& r = store().face(currentPart(), f);
    // The on/off slider only shows the face's value: showing a face never writes it. A value the
    // slider cannot show leaves it where it is.
    if (HScroll19->inRange(r.OnFlag)) HScroll19->showValue(r.OnFlag);
    Text15->setText(num(f));
    Text11->setText(num(r.corner1pt));
    Text12->setText(num(r.corner2pt));
    Text13->setText(num(r.corner3pt));
    // The box shows the stored flag as it is, even when it is a value that the slider had to skip
    // above.
    Text17->setText(num(r.OnFlag));
    // A face above the Face Info selector's range is shown here only, and the view stays as it is.
    FaceInfoWindow& fe = form<FaceInfoWindow>();
    if (!fe.VScroll2->inRange(f)) return;
    fe.VScroll2->setValue(f);
    RedrawView();
}

std::array<std::string, 3> FaceBuilderWindow::cornerBoxes() const {
    return {Text11->Text(), Text12->Text(), Text13->Text()};
}

// Writes all three corners of the routed face at once, whichever box changed. The bounds check
// runs first and puts back only the boxes that are outside; the others keep their text.
void FaceBuilderWindow::WriteRoutedFace(CornerReading reading, bool zeroAsOne) {
    const std::array<std::string, 3> boxes = cornerBoxes();
    // A corner outside the point store changes nothing: its box shows the stored corner again.
    const std::array<bool, 3> outside = RoutedCornersOutsideStore(boxes, reading, zeroAsOne);
    if (outside[0] || outside[1] || outside[2]) {
        const FaceRecord& r = store().face(currentPart(), HScroll12->Value());
        TextBox* const shown[] = {Text11, Text12, Text13};
        for (int i = 0; i < 3; ++i)
            if (outside[i]) shown[i]->setText(num(r.corner(i)));
        return;
    }
    const std::optional<std::array<int32_t, 3>> corners = RoutedCorners(boxes, reading, zeroAsOne);
    // Boxes that give no set of corners leave the face and the boxes alone, so a half-typed entry
    // can be finished.
    if (!corners) return;
    WriteFaceCorners(store(), currentPart(), HScroll12->Value(), *corners);
    FaceCountRefresh();
}

void FaceBuilderWindow::takePickedPoint(TextBox* box) {
    box->setText(form<ViewWindow>().Label16->Caption());
    // Filling the box from code is not a key press, so the write that onKeyUp would make is called
    // here, read the same way as for the corner sliders.
    WriteRoutedFace(CornerReading::Leading, true);
}

// RoutedOnFlag gives both the value to store and the text for the box, so after this call the box
// shows the entry as it was understood. No corner changes, so a redraw is enough and the counts
// are left alone.
void FaceBuilderWindow::SetRoutedFaceOnFlag() {
    const OnFlagEntry e = RoutedOnFlag(Text17->Text());
    Text17->setText(e.box);
    store().face(currentPart(), HScroll12->Value()).OnFlag = e.value;
    RedrawView();
}

void FaceBuilderWindow::ToggleMaxFaces() {
    // Only the text of the box changes here; the part's maxfaces is not written. The call below
    // then stores the on/off box in the routed face and redraws.
    Text16->setText(ToggledMaxFacesText(Text16->Text()));
    SetRoutedFaceOnFlag();
}

void FaceBuilderWindow::CommitFace() {
    // The boxes go in as raw text, and CommitRoutedFace does the reading. With a result other than
    // Committed the command ends without a refresh.
    if (CommitRoutedFace(store(), currentPart(), HScroll12->Value(), cornerBoxes()) !=
        CommitResult::Committed)
        return;
    FaceCountRefresh();
}

void FaceBuilderWindow::FaceCountRefresh() {
    const int part = currentPart();
    // Has to come first: the texts below are built from the store after the count is settled, and
    // the same count sets the limits of the face selectors. The redraw comes last so that it shows
    // the finished state.
    const int count = SettleFaceCount(store(), part);
    const std::string counts = PartCountsText(store(), part);
    form<PreciseEditWindow>().Label1->setCaption(counts);
    form<ViewOptionsWindow>().Label3->setCaption(counts);
    SetFaceRangeSelectors(count, true);
    form<FaceInfoWindow>().VScroll2->setMax(count);
    RefreshFaceCorners();
    RedrawView();
}

}  // namespace vx
