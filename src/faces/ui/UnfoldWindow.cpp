/*
 * Builds the Unfold window, ties its controls to their commands, and carries out face selection
 * and flattening. The sliders are the state: a change is copied into the face range of View
 * Options, then "By face" in Edit Geometry is pressed to select the points. With "Auto Flatten"
 * on, that selection goes on to press "Flatten", which plans the moves, applies them, refreshes
 * the corners and the view, and for a pair presses the hidden Command8 to align it. The limits
 * come from View Options, so they are read at load and again on request.
 */
#include "faces/ui/UnfoldWindow.h"

#include <QHBoxLayout>
#include <QVBoxLayout>
#include <array>
#include <initializer_list>
#include <utility>

#include "controls/Layout.h"
#include "core/Command.h"
#include "core/Numbers.h"
#include "edit/ui/EditGeometryWindow.h"
#include "edit/ui/PreciseEditWindow.h"
#include "faces/FlattenFaces.h"
#include "model/Program.h"
#include "model/ui/PartCommands.h"
#include "model/ui/Refresh.h"
#include "view/ui/Redraw.h"
#include "view/ui/ViewOptionsWindow.h"
#include "view/ui/ViewState.h"
#include "view/ui/ViewWindow.h"

namespace vx {

namespace {

ModelStore& store() { return program().store; }

// A vertical slider under its caption and the box that shows its value.
QWidget* sliderColumn(Label* caption, TextBox* box, VScrollBar* bar) {
    auto* column = new QWidget;
    auto* v = new QVBoxLayout(column);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(2);
    v->addWidget(caption);
    v->addWidget(box);
    // The stretch of 1 gives the slider the column's spare height, while the caption and the box
    // keep their own.
    v->addWidget(bar, 1, Qt::AlignHCenter);
    bar->setMinimumHeight(110);
    return column;
}

}  // namespace

UnfoldWindow::UnfoldWindow() : Form(Name, "Unfold", true) {
    // ---- Frame1: the flatten settings
    Frame1 = new Frame(this, "Frame1", "");
    Frame1->setToolTip("flatten face effect choices and settings");
    Command12 = TipButton(Frame1, "Command12", "Disjoin Faces", "disconnects faces-if already not done so");
    Check2 = new CheckBox(Frame1, "Check2", "Single Face ", 0);
    Check2->setToolTip("Checked=Single Faces  Unchecked= Double Faces Select");
    Check1 = new CheckBox(Frame1, "Check1", "Auto Flatten", 0);
    Check1->setToolTip("Checked will auto-flatten faces when face slider is moved");
    // The numbers are minimum, maximum, starting value, small step and large step. The steps of 2
    // suit pair mode, in which the window opens because Check2 starts unchecked; the maximum of
    // 200 holds until UpdateUnfoldLimits replaces it.
    VScroll2 = new VScrollBar(Frame1, "VScroll2", 1, 200, 1, 2, 2);
    Text1 = ValueBox(Frame1, "Text1", "1");
    Label1 = TipLabel(Frame1, "Label1", "Face #", "choose face (usually a pair)");
    VScroll1 = new VScrollBar(Frame1, "VScroll1", -1500, 1500, 10, 1, 1);
    Text5 = ValueBox(Frame1, "Text5", "10");
    Label7 =
        TipLabel(Frame1, "Label7", "Z Elev", "sets Z elevation flat face will be at when effect is chosen");
    Command1 = TipButton(Frame1, "Command1", "Flatten", "Create a Flat Face Relative to XY Plane ");
    Command9 = TipButton(Frame1, "Command9", "Spin", "Rotate to Alighn with Previous Faces");
    Text4 = ValueBox(Frame1, "Text4", "1");
    // Disabled for the user, but still part of the command: SpinToEarlierFaces reads the amount
    // back from this box.
    Text4->setEnabled(false);
    Label6 = TipLabel(Frame1, "Label6", "Spin Amnt", "amount of spin-info only");
    Command8 = TipButton(Frame1, "Command8", "spin");
    Command3 = TipButton(Frame1, "Command3", "MA");
    Command10 = TipButton(Frame1, "Command10", "MA");
    // Hidden, not unused: FlattenFaces presses Command8 to start the automatic spin, so its
    // handler must stay connected.
    for (CommandButton* hidden : {Command8, Command3, Command10}) hidden->hide();
    {
        auto* commands = new QWidget;
        auto* v = new QVBoxLayout(commands);
        v->setContentsMargins(0, 0, 0, 0);
        v->setSpacing(3);
        v->addWidget(Command1);
        v->addWidget(Command9);
        auto* amount = new QHBoxLayout;
        amount->addWidget(Text4);
        amount->addWidget(Label6);
        v->addLayout(amount);
        v->addStretch(1);
        // A Qt layout gives hidden widgets no room, so these leave no gap below the visible
        // commands.
        for (CommandButton* hidden : {Command8, Command3, Command10}) v->addWidget(hidden);
        auto* sliders = new QWidget;
        auto* h = new QHBoxLayout(sliders);
        h->setContentsMargins(0, 0, 0, 0);
        h->addWidget(sliderColumn(Label1, Text1, VScroll2));
        h->addWidget(sliderColumn(Label7, Text5, VScroll1));
        h->addWidget(commands, 1);
        RowLayout(Frame1).strip({Command12}).line({Check2, Check1}).full(sliders);
    }

    // ---- Frame2: the face range and the pivot buttons
    Frame2 = new Frame(this, "Frame2", "");
    // In pair mode the smallest end of a range is face 2, the second face of the first pair;
    // SetSingleFaceMode lowers this minimum to 1.
    HScroll1 = new HScrollBar(Frame2, "HScroll1", 2, 200, 2, 2, 2);
    HScroll1->setMinimumWidth(80);
    Text2 = ValueBox(Frame2, "Text2", "1");
    Label5 = TipLabel(Frame2, "Label5", "Faces End", "end range of faces for effects below");
    HScroll2 = new HScrollBar(Frame2, "HScroll2", 1, 200, 1, 2, 2);
    HScroll2->setMinimumWidth(80);
    Text3 = ValueBox(Frame2, "Text3", "1");
    Label4 = TipLabel(Frame2, "Label4", "Faces Start", "start range of faces for effects below");
    Label8 = TipLabel(Frame2, "Label8", "1st Tri", "firs triangle in face pair");
    Command4 = NarrowButton(Frame2, "Command4", "C1", "Set Origin to Corner1");
    Command5 = NarrowButton(Frame2, "Command5", "C2", "Set Origin to Corner2");
    Command6 = NarrowButton(Frame2, "Command6", "C3", "Set Origin to Corner3-first tri");
    Command7 = NarrowButton(Frame2, "Command7", "Cent", "Set Origin to Center-first triangle");
    Label9 = TipLabel(Frame2, "Label9", "2nd Tri", "2nd triangle in face pair");
    Command13 = NarrowButton(Frame2, "Command13", "C1", "Set Origin to Corner1-2nd triangle");
    Command14 = NarrowButton(Frame2, "Command14", "C2", "Set Origin to Corner2-2nd triangle");
    Command15 = NarrowButton(Frame2, "Command15", "C3", "Set Origin to Corner3-2nd triangle");
    Command16 = NarrowButton(Frame2, "Command16", "Cent", "Set Origin to Center-2nd triangle");
    Command23 = TipButton(Frame2, "Command23", "Mid", "Center of Both or Middle point");
    Command11 = TipButton(Frame2, "Command11", "update limits", "update the amount of Faces min/max");
    Command2 = TipButton(Frame2, "Command2", "move to origin", "move selected faces to origin pt");
    RowLayout(Frame2)
        .line({HScroll1, Text2, Label5})
        .line({HScroll2, Text3, Label4})
        .line({Label8, Command4, Command5, Command6, Command7})
        .line({Label9, Command13, Command14, Command15, Command16})
        .strip({Command23, Command11, Command2});

    // ---- Frame3: moves and turns
    Frame3 = new Frame(this, "Frame3", "");
    Frame3->setToolTip("move edit options");
    Command17 =
        TipButton(Frame3, "Command17", "Spin", "Rotate around Z Axis Left click reverse Right click fwd");
    Command21 =
        TipButton(Frame3, "Command21", "Turn", "Rotate around Y Axis Left click reverse Right click fwd");
    Command22 =
        TipButton(Frame3, "Command22", "Rotate", "Rotate around X Axis Left click reverse Right click fwd");
    Command18 = TipButton(Frame3, "Command18", "X", "move X dir Left click= right Right click=right");
    Command19 = TipButton(Frame3, "Command19", "Y", "move Y dir Left click= fwd  Right click=back");
    Command20 = TipButton(Frame3, "Command20", "Z", "move Z dir Left Up= right Right click=Dwn");
    Text6 = ValueBox(Frame3, "Text6", "1");
    Label10 = TipLabel(Frame3, "Label10", "Amnt", "Amount of movement or rotation");
    RowLayout(Frame3)
        .strip({Command17, Command21, Command22})
        .strip({Command18, Command19, Command20, Text6, Label10});

    // ---- Frame4 and Frame5: faces on and off
    Frame4 = new Frame(this, "Frame4", "Face on/off");
    Command24 =
        TipButton(Frame4, "Command24", "ON/OFF",
                  "turn on/off faces based on whats chosen in face# slider left click=on rightt click=off");
    RowLayout(Frame4).strip({Command24});
    Frame5 = new Frame(this, "Frame5", "Range on/off");
    Command25 =
        TipButton(Frame5, "Command25", "ON/OFF",
                  "turn on/off faces based on range of faces start to faces end  left click=on rightt "
                  "click=off");
    RowLayout(Frame5).strip({Command25});

    // Never seen: the angles of the automatic spin.
    Label3 = new Label(this, "Label3", "0");
    Label2 = new Label(this, "Label2", "0");
    // Though hidden, the labels hold working values: AutomaticSpin writes its two angles as
    // captions and reads them back with Val before turning.
    Label3->hide();
    Label2->hide();

    RowLayout column(this);
    column.grid()->setContentsMargins(2, 2, 2, 2);
    column.full(Frame1).full(Frame2).full(Frame3).strip({Frame4, Frame5});
    // The row after the last one takes the spare height, which keeps the frames together at the
    // top.
    column.grid()->setRowStretch(column.grid()->rowCount(), 1);

    // ---- Handlers
    Command12->onClick = [] { ExplodeFacesViaDxf(); };
    Check2->onClick = [this] { SetSingleFaceMode(); };
    VScroll2->onChange = [this] { SelectUnfoldFace(); };
    // Needed besides onChange: while the thumb is held SelectUnfoldFace does not flatten, so
    // without this second call a drag with "Auto Flatten" on would end with the face selected but
    // not laid flat.
    VScroll2->onThumbReleased = [this] { SelectUnfoldFace(); };
    ShowValueIn(VScroll1, Text5);
    Command1->onClick = [this] { FlattenFaces(); };
    HScroll1->onChange = [this] { SelectUnfoldRange(HScroll1, Text2); };
    HScroll2->onChange = [this] { SelectUnfoldRange(HScroll2, Text3); };
    Command11->onClick = [this] { UpdateUnfoldLimits(); };
    Command8->onClick = [this] { silently([this] { AutomaticSpin(); }); };
    Command9->onMouseDown = [this](int button, int, double, double) { SpinToEarlierFaces(button); };
    Command10->onMouseDown = [this](int, int, double, double) { MeasureSpinAmount(); };
    Command3->onClick = [this] { MeasureFirstFaces(); };
    const std::array<std::pair<CommandButton*, int>, 6> corners = {
        {{Command4, 1}, {Command5, 2}, {Command6, 3}, {Command13, 1}, {Command14, 2}, {Command15, 3}}};
    // The first three entries belong to the first triangle and the last three to the second, so
    // the order of the array matters. Command14 is entry 4, which gives triangle 1 and k = 2:
    // corner 2 of face n + 1.
    for (size_t i = 0; i < corners.size(); ++i) {
        const int triangle = i < 3 ? 0 : 1, k = corners[i].second;
        corners[i].first->onClick = [this, triangle, k] { PivotToPairCorner(triangle, k); };
    }
    Command7->onClick = [this] { PivotToPairCentre(0); };
    Command16->onClick = [this] { PivotToPairCentre(1); };
    Command23->onClick = [this] { PivotToPairMiddle(); };
    Command2->onClick = [this] { MoveToOrigin(); };
    const std::array<std::pair<CommandButton*, Axis>, 3> moves = {
        {{Command18, Axis::X}, {Command19, Axis::Y}, {Command20, Axis::Z}}};
    // The axis is copied into the handler by name, since C++17 does not let a lambda capture a
    // structured binding directly. A copy is also needed because the array is gone once the
    // constructor returns, long before a button is pressed. The turns below do the same with the
    // plane.
    for (const auto& [button, axis] : moves)
        button->onMouseDown = [this, axis = axis](int b, int, double, double) { MoveSelection(axis, b); };
    const std::array<std::pair<CommandButton*, PivotPlane>, 3> turns = {
        {{Command17, PivotPlane::Spin}, {Command21, PivotPlane::XZ}, {Command22, PivotPlane::YZ}}};
    for (const auto& [button, plane] : turns)
        button->onMouseDown = [this, plane = plane](int b, int, double, double) { TurnSelection(plane, b); };
    Command24->onMouseDown = [this](int b, int, double, double) { SwitchShownFaces(b); };
    Command25->onMouseDown = [this](int b, int, double, double) { SwitchFaceRange(b); };

    // A twip is 1/1440 inch, so this is about 2.98 by 5.56 inches.
    setSizeTwips(4290, 8010);
}

// Until this runs the sliders have the limits given in the constructor, which know nothing of the
// current part.
void UnfoldWindow::load() { UpdateUnfoldLimits(); }

void UnfoldWindow::UpdateUnfoldLimits() {
    const int m = form<ViewOptionsWindow>().HScroll5->Max();
    // With a face range maximum of 12, both range sliders stop at 11 and "Face #" at 12. The long
    // long constant makes the subtraction 64 bits wide, so it cannot overflow an int.
    HScroll1->setMax(m - 1LL);
    HScroll2->setMax(m - 1LL);
    // Lowering the maximum can pull the slider's value down and so run SelectUnfoldFace, which
    // tests movedByRange to avoid flattening a face nobody chose.
    VScroll2->setMax(m);
}

void UnfoldWindow::SelectUnfoldFace() {
    const int n = UnfoldFace();
    Text1->setText(IntText(n));
    silently([this, n] {
        ViewOptionsWindow& vo = form<ViewOptionsWindow>();
        // At the part's last face there is no pair: the face is taken alone.
        const bool pair = !SingleFaceMode() && n + 1 <= store().header(vo.CurrentPart()).maxfaces;
        // In pair mode with maxfaces 9, face 7 gives the range 7 to 8, while face 9 gives 9 to 9.
        // In single mode both ends are n.
        vo.HScroll5->setValue(pair ? n + 1 : n);
        vo.HScroll7->setValue(n);
        // Both ends of the range must be set before this press, because "By face" selects from
        // them.
        form<EditGeometryWindow>().Command5->press();
        // A value that only followed a lowered maximum is shown, not acted on; a drag of the thumb
        // is one change, laid flat where the thumb is let go.
        if (AutoFlatten() && !VScroll2->movedByRange() && !VScroll2->thumbHeld()) Command1->press();
    });
}

// Both ends are sent whichever slider moved, so the range in View Options, which SelectUnfoldFace
// also writes, matches this window's two sliders again. Only the box of the moved slider is
// rewritten.
void UnfoldWindow::SelectUnfoldRange(ScrollBar* changed, TextBox* shown) {
    silently([this, changed, shown] {
        ViewOptionsWindow& vo = form<ViewOptionsWindow>();
        vo.HScroll5->setValue(HScroll1->Value());
        vo.HScroll7->setValue(HScroll2->Value());
        form<EditGeometryWindow>().Command5->press();
        shown->setText(IntText(changed->Value()));
    });
}

void UnfoldWindow::SetSingleFaceMode() {
    const bool single = SingleFaceMode();
    // Steps of 2 from face 1 stop at 1, 3, 5, the first faces of successive pairs, and the end
    // slider going from 2 stops at 2, 4, 6. Single mode reaches every face in between.
    const int step = single ? 1 : 2;
    VScroll2->setSmallChange(step);
    VScroll2->setLargeChange(step);
    HScroll1->setMin(single ? 1 : 2);
    HScroll2->setMin(1);
    for (ScrollBar* bar : {static_cast<ScrollBar*>(HScroll1), static_cast<ScrollBar*>(HScroll2)}) {
        bar->setSmallChange(step);
        bar->setLargeChange(step);
    }
}

// Works in two stages: PlanFlattenFaces computes the result from the settings gathered here, and
// ApplyFlattenMoves then changes the points. The pivot is passed as text, just as Precise Edit
// shows it.
void UnfoldWindow::FlattenFaces() {
    FlattenParams p;
    p.part = form<ViewOptionsWindow>().CurrentPart();
    p.face = UnfoldFace();
    p.singleFace = SingleFaceMode();
    PreciseEditWindow& pe = form<PreciseEditWindow>();
    p.pivotX = pe.Text5->Text();
    p.pivotY = pe.Text9->Text();
    p.elevation = UnfoldElevation();
    const ViewParams view = ReadViewParams();
    p.panX = view.ViewPanX;
    p.panY = view.ViewPanY;
    ViewWindow& v = form<ViewWindow>();
    p.drawWidth = v.Picture1->DrawWidth();
    const FlattenPlan plan = PlanFlattenFaces(store(), p);
    // An invalid plan ends the command before anything is painted or moved, and without the spin.
    if (!plan.valid) return;
    v.PaintDrawList(plan.lines);
    ApplyFlattenMoves(store(), p.part, plan);
    // The faces keep copies of their corners, so these must be renewed after the points move and
    // before the view is redrawn from the new positions.
    RefreshFaceCorners();
    RedrawView();
    // Comes last because the spin measures its angles on the points as they now lie flat.
    // AutomaticSpin reads face n + 1, so a face laid alone must not reach it.
    if (plan.pair) Command8->press();
}

}  // namespace vx
