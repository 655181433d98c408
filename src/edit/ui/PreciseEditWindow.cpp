/*
 * Turns the values of a form's sliders and text boxes into edits of the current part in the shared
 * model store. A slider handler copies the new value into the box beside it, but nothing here
 * copies typed text back, so box and slider can differ and it matters which one a command reads. A
 * transform takes its point range from the sliders through CurrentWalk(), while pivot, angle,
 * factor and amount come from the boxes through the program-wide EditParams record. Commands that
 * change points then call RefreshFaceCorners() and RedrawView(), in that order. The part is taken
 * from ViewOptionsWindow, not from this form's own part slider.
 */
#include "edit/ui/PreciseEditWindow.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "controls/Layout.h"
#include "core/Command.h"
#include "core/Numbers.h"
#include "model/PartOps.h"
#include "model/Program.h"
#include "model/ui/Refresh.h"
#include "view/ui/Redraw.h"
#include "view/ui/ViewOptionsWindow.h"

namespace vx {

namespace {

std::string num(int v) { return std::to_string(v); }

// A number typed into a text box as a whole loop bound; numbers beyond any index stay beyond it.
int wholeNumber(double v) {
    // NaN has to go first: std::clamp would hand it through unchanged, since comparisons with NaN
    // are false, and converting NaN to int is undefined.
    if (std::isnan(v)) return 0;
    // Clamping before the cast keeps the value inside a 32-bit int, so 5e12 becomes 1000000000
    // instead of an undefined conversion. In the default rounding mode halves go to the even
    // neighbour: 2.5 gives 2 and 3.5 gives 4.
    return static_cast<int>(std::nearbyint(std::clamp(v, -1e9, 1e9)));
}

}  // namespace

// The result is a reference to the one shared record, so a field that a caller overrides
// afterwards stays overridden until the next load. EditButton is not written here, which lets
// callers set it before or after the call.
EditParams& LoadPreciseEditSettings() {
    PreciseEditWindow& pe = form<PreciseEditWindow>();
    EditParams& e = program().editParams;
    e.PivotX = Val(pe.Text5->Text());
    e.PivotY = Val(pe.Text9->Text());
    e.PivotZ = Val(pe.Text3->Text());
    // Step is the one setting taken from a slider instead of a box, so a number typed into Text4
    // does not reach it. The slider's upper limit of 28880 fits in int16_t, whose maximum is
    // 32767.
    e.Step = static_cast<int16_t>(pe.HScroll9->Value());
    e.RotateDegrees = Val(pe.Text19->Text());
    e.ScaleFactor = Val(pe.Text20->Text());
    e.MoveAmount = Val(pe.Text41->Text());
    // The four range fields hold what the boxes say, fractions included, and can differ from the
    // slider values that CurrentWalk() uses.
    e.LayerStart = Val(pe.Text1->Text());
    e.LayerEnd = Val(pe.Text2->Text());
    e.PointStart = Val(pe.Text38->Text());
    e.PointEnd = Val(pe.Text39->Text());
    return e;
}

// Controls are created first, then laid out, and the handlers are attached last, so no handler
// runs while some of the controls it reads are still uninitialized pointers.
PreciseEditWindow::PreciseEditWindow() : Form(Name, "Precise Edit", true) {
    // Ranges, points per layer, step, pivot and part.
    HScroll20 = new HScrollBar(this, "HScroll20", 0, 28800, 1, 1, 60);
    Text38 = new TextBox(this, "Text38", "1");
    // The box takes no typing, yet its text is still read as a number by LoadPreciseEditSettings()
    // and by the mirrored branch of MoveProfileRecordsCommand(), so SetPointRangeStart() has to
    // keep it current.
    Text38->setEnabled(false);
    Text38->setToolTip("start of chosen xyz point range");
    HScroll25 = new HScrollBar(this, "HScroll25", 0, 28800, 60, 1, 60);
    Text39 = new TextBox(this, "Text39", "60");
    Text39->setToolTip("end of chosen xyz point range");
    HScroll1 = new HScrollBar(this, "HScroll1", 0, 119, 0);
    Text1 = new TextBox(this, "Text1", "0");
    HScroll2 = new HScrollBar(this, "HScroll2", 0, 119, 62);
    Text2 = new TextBox(this, "Text2", "62");
    HScroll5 = new HScrollBar(this, "HScroll5", 2, 119, 32);
    Text6 = new TextBox(this, "Text6", "32");
    Text6->setToolTip("sets the amount of points to be considered per each layer on a given part");
    Command19 = new CommandButton(this, "Command19", "Set");
    HScroll9 = new HScrollBar(this, "HScroll9", 1, 28880, 1);
    Text4 = new TextBox(this, "Text4", "1");
    Text4->setToolTip("set to other amounts to create gear like affects");
    HScroll3 = new HScrollBar(this, "HScroll3", -600, 600, 0);
    Text5 = new TextBox(this, "Text5", "0");
    HScroll4 = new HScrollBar(this, "HScroll4", -600, 600, 0);
    Text9 = new TextBox(this, "Text9", "0");
    HScroll6 = new HScrollBar(this, "HScroll6", -600, 600, 0);
    Text3 = new TextBox(this, "Text3", "0");
    HScroll11 = new HScrollBar(this, "HScroll11", 0, 1, 0);
    Text8 = new TextBox(this, "Text8", "0");
    Text8->setToolTip("current part for editing");
    Label1 = new Label(this, "Label1", "part #");
    Check2 = new CheckBox(this, "Check2", "Enable Mirror Image Single Point when moved", 0);
    Check2->setToolTip("Mirrors a select pt when it is moved");
    {
        // The long caption in a slightly smaller type, so that it fits the column beside the view.
        QFont small = Check2->font();
        small.setPointSizeF(small.pointSizeF() * 0.85);
        Check2->setFont(small);
    }

    // Scale frame.
    Frame1 = new Frame(this, "Frame1", "Scale Obj ");
    Frame1->setToolTip("scale obj--these choices change size of chosen layers/points of obj");
    // Text20 is the factor for the left mouse button and Text10 the one for the right. The
    // starting values are not exact reciprocals: 1.01 times .99 is 0.9999.
    Text20 = new TextBox(Frame1, "Text20", "1.01");
    Text10 = new TextBox(Frame1, "Text10", ".99");
    Command35 = new CommandButton(Frame1, "Command35", " X");
    Command38 = new CommandButton(Frame1, "Command38", " Y");
    Command39 = new CommandButton(Frame1, "Command39", " XY");
    Command41 = new CommandButton(Frame1, "Command41", " Z");
    Command43 = new CommandButton(Frame1, "Command43", "XYZ");
    Command15 = new CommandButton(Frame1, "Command15", " YZ");
    Command17 = new CommandButton(Frame1, "Command17", "XZ");
    Command35->setToolTip("scale x values of current model obj");
    Command38->setToolTip("scale y values of current model obj");
    Command39->setToolTip("scale xy values of current model obj");
    Command41->setToolTip("scale z values of current model obj");
    Command43->setToolTip("scale all values of current model obj");
    RowLayout(Frame1)
        .row("Scale amnt", {Text20, Text10})
        .strip({Command35, Command38, Command39, Command41})
        .strip({Command43, Command15, Command17});

    // Rotate and move frame.
    Frame2 = new Frame(this, "Frame2", "Rotate /Move ");
    Frame2->setToolTip("rotate/move obj--these choices change size of chosen layers/points of obj");
    HScroll10 = new HScrollBar(Frame2, "HScroll10", 0, 100, 1, 1, 10);
    Text41 = new TextBox(Frame2, "Text41", "1");
    Command53 = new CommandButton(Frame2, "Command53", "X");
    Command55 = new CommandButton(Frame2, "Command55", "Y");
    Command31 = new CommandButton(Frame2, "Command31", "Z");
    Command53->setToolTip("left click move left  right click move right");
    Command55->setToolTip("left click move back   right click move forward");
    Command31->setToolTip("left click move up  right click move down");
    HScroll17 = new HScrollBar(Frame2, "HScroll17", 0, 360, 1, 1, 15);
    Text19 = new TextBox(Frame2, "Text19", "1");
    Command10 = new CommandButton(Frame2, "Command10", "Spin Z-Axis");
    Command9 = new CommandButton(Frame2, "Command9", "Turn Y-Axis");
    Command18 = new CommandButton(Frame2, "Command18", "Rotate X-Axis");
    Command10->setToolTip("left click spin one way   right click spin the other way");
    Command9->setToolTip("left click turn one way  right click spin the other way");
    Command18->setToolTip("left click rotate one way  right click rotate the other way");
    Command5 = new CommandButton(Frame2, "Command5", "Prog Spin");
    Command6 = new CommandButton(Frame2, "Command6", "Prog Turn");
    Command14 = new CommandButton(Frame2, "Command14", "Prog Rot");
    Command5->setToolTip("Spin in progressive steps");
    Command6->setToolTip("Turn in progressive steps");
    Command14->setToolTip("Rotate in progressive steps");
    // Starts chosen, in agreement with FlipCommand(), which falls back to Z when none of the other
    // five options is set.
    Option1 = new OptionButton(Frame2, "Option1", "Z", true);
    Option2 = new OptionButton(Frame2, "Option2", "Y");
    Option3 = new OptionButton(Frame2, "Option3", "X");
    Option4 = new OptionButton(Frame2, "Option4", "X=Y");
    Option5 = new OptionButton(Frame2, "Option5", "X=Z");
    Option6 = new OptionButton(Frame2, "Option6", "Y=Z");
    Option1->setToolTip("Flip selected xyz pts in Z dir");
    Option2->setToolTip("Flip selected xyz pts in Y dir");
    Option3->setToolTip("Flip selected xyz pts in X dir");
    Command4 = new CommandButton(Frame2, "Command4", "Flip");
    Command4->setToolTip("flip obj  points in chosen direction");
    Command2 = new CommandButton(Frame2, "Command2", "F = L");
    Command2->setToolTip("Join Ends  First = Last");
    Command1 = new CommandButton(Frame2, "Command1", "L = F");
    Command1->setToolTip("Join Ends Last = First");
    RowLayout(Frame2)
        .row("Move amnt", {HScroll10, Text41})
        .strip({Command53, Command55, Command31})
        .row("Rotate amt", {HScroll17, Text19})
        .strip({Command10, Command5})
        .strip({Command9, Command6})
        .strip({Command18, Command14})
        .strip({Option1, Option2, Option3})
        .strip({Option4, Option5, Option6})
        .strip({Command4, Command2, Command1});

    // Hidden buttons: the face switches, the layer sweep and the range steppers.
    Command12 = new CommandButton(this, "Command12", "Faces  On/Off");
    Command12->setToolTip("turns all faces on or off");
    Command16 = new CommandButton(this, "Command16", "Faces Invert");
    Command16->setToolTip("inverts the faces on or off ");
    Command3 = new CommandButton(this, "Command3", "Command3");
    Command11 = new CommandButton(this, "Command11", "<<");
    Command13 = new CommandButton(this, "Command13", ">>");
    Command7 = new CommandButton(this, "Command7", "<<");
    Command8 = new CommandButton(this, "Command8", ">>");
    // These buttons get no place in the layout below. Qt shows child widgets together with their
    // parent unless they were hidden explicitly, so without this loop they would appear on the
    // form.
    for (QWidget* hidden : {Command12, Command16, Command3, Command11, Command13, Command7, Command8})
        hidden->hide();

    RowLayout(this)
        .row("Points Start ", {HScroll20, Text38})
        .row("Points End", {HScroll25, Text39})
        .row("Layers Start", {HScroll1, Text1})
        .row("Layers End", {HScroll2, Text2})
        .row("Pts/ layer", {HScroll5, Text6})
        .strip({Command19})
        .row("Step", {HScroll9, Text4})
        .row("Origin Loc X", {HScroll3, Text5})
        .row("Origin Loc Y", {HScroll4, Text9})
        .row("Origin Loc Z", {HScroll6, Text3})
        .full(Label1)
        .row("", {HScroll11, Text8})
        .full(Check2)
        .full(Frame1)
        .full(Frame2);

    // Handlers.
    HScroll20->onChange = [this] { SetPointRangeStart(); };
    HScroll25->onChange = [this] { SetPointRangeEnd(); };
    HScroll1->onChange = [this] { SetLayerRangeStart(); };
    HScroll2->onChange = [this] { SetLayerRangeEnd(); };
    HScroll5->onChange = [this] { SetPointsPerLayer(); };
    // The inner handler captures both pointers by value because it outlives this call. A slider
    // move replaces the text with a whole number, so a typed 12.5 lasts until the slider is next
    // moved. The redraw is needed because the 3D windows read the pivot from this form.
    auto pivotWriter = [](HScrollBar* bar, TextBox* text) {
        bar->onChange = [bar, text] {
            text->setText(num(bar->Value()));
            RedrawView();
        };
    };
    pivotWriter(HScroll3, Text5);
    pivotWriter(HScroll4, Text9);
    pivotWriter(HScroll6, Text3);
    // Step, move amount and angle take effect at the next command, so their handlers update the
    // text and request no redraw.
    HScroll9->onChange = [this] { Text4->setText(num(HScroll9->Value())); };
    HScroll10->onChange = [this] { Text41->setText(num(HScroll10->Value())); };
    HScroll17->onChange = [this] { Text19->setText(num(HScroll17->Value())); };
    // The commands ask ViewOptionsWindow for the part, so the number has to be passed on to that
    // window; changing it here alone would leave them on the old part.
    HScroll11->onChange = [this] {
        Text8->setText(num(HScroll11->Value()));
        form<ViewOptionsWindow>().HScroll4->setValue(HScroll11->Value());
    };

    // Uses onMouseDown because it reports which mouse button was pressed, and the commands choose
    // a direction, factor or flag change from that. The command is copied into the handler, so it
    // stays valid after the constructor returns.
    auto onPress = [](CommandButton* b, std::function<void(int)> command) {
        b->onMouseDown = [command](int button, int, double, double) { command(button); };
    };
    onPress(Command53, [this](int b) { MoveCommand(Axis::X, b); });
    onPress(Command55, [this](int b) { MoveCommand(Axis::Y, b); });
    onPress(Command31, [this](int b) { MoveCommand(Axis::Z, b); });
    onPress(Command10, [this](int b) { RotateCommand(Rotation::Spin, b); });
    onPress(Command9, [this](int b) { RotateCommand(Rotation::Turn, b); });
    onPress(Command18, [this](int b) { RotateCommand(Rotation::Rotate, b); });
    onPress(Command35, [this](int b) { ScaleCommand({ScaleAxes::X}, b); });
    onPress(Command38, [this](int b) { ScaleCommand({ScaleAxes::Y}, b); });
    onPress(Command39, [this](int b) { ScaleCommand({ScaleAxes::XY}, b); });
    onPress(Command41, [this](int b) { ScaleCommand({ScaleAxes::Z}, b); });
    onPress(Command43, [this](int b) { ScaleCommand({ScaleAxes::XYZ}, b); });
    // YZ and XZ are run as two single-axis passes, whereas XY and XYZ are one pass each. The array
    // behind the braced list lives until the call returns, so ScaleCommand() may walk it but must
    // not keep it.
    onPress(Command15, [this](int b) { ScaleCommand({ScaleAxes::Y, ScaleAxes::Z}, b); });
    onPress(Command17, [this](int b) { ScaleCommand({ScaleAxes::X, ScaleAxes::Z}, b); });
    onPress(Command5, [this](int b) { ProgressiveCommand(Rotation::Spin, b); });
    onPress(Command6, [this](int b) { ProgressiveCommand(Rotation::Turn, b); });
    onPress(Command14, [this](int b) { ProgressiveCommand(Rotation::Rotate, b); });
    Command4->onClick = [this] { FlipCommand(); };
    Command2->onClick = [this] { JoinEndsCommand(JoinDirection::FirstFromLast); };
    Command1->onClick = [this] { JoinEndsCommand(JoinDirection::LastFromFirst); };
    Command19->onClick = [this] { StorePointsPerLayer(); };

    onPress(Command12, [this](int b) { SetFacesOnOffCommand(b); });
    Command16->onClick = [this] { InvertFacesCommand(); };
    Command3->onClick = [this] { SweepLayersCommand(); };
    onPress(Command11, [this](int) { StepPointRange(HScroll20, -1); });
    onPress(Command13, [this](int) { StepPointRange(HScroll20, +1); });
    Command7->onClick = [this] { StepPointRange(HScroll25, -1); };
    onPress(Command8, [this](int) { StepPointRange(HScroll25, +1); });
}

// Replaces the constructor's wide slider limits with working ones. HScroll25 ends with the current
// part's point count as both limit and value, while HScroll20 keeps the limit of 7700.
void PreciseEditWindow::load() {
    for (HScrollBar* s : {HScroll2, HScroll1, HScroll5}) s->setMax(36);
    HScroll20->setMax(7700);
    HScroll25->setMax(7700);
    HScroll11->setMax(1);
    const int points = program().store.header(form<ViewOptionsWindow>().CurrentPart()).maxpoints;
    // The limit is set before the value because the value has to lie within it: a part with 9000
    // points would not fit under the 7700 set above.
    HScroll25->setMax(points);
    HScroll25->setValue(points);
    // Besides paging the slider, this amount is what StepPointRange() passes on as the size of a
    // "<<" or ">>" step.
    HScroll20->setLargeChange(36);
    HScroll25->setLargeChange(36);
}

// Read from the text, not from the slider, so a typed fraction counts although the slider holds
// whole numbers.
double PreciseEditWindow::PivotX() const { return Val(Text5->Text()); }
double PreciseEditWindow::PivotY() const { return Val(Text9->Text()); }
double PreciseEditWindow::PivotZ() const { return Val(Text3->Text()); }

// Built anew at each call from the slider positions, so a number typed into Text39 does not change
// which points a transform walks. The point step is not part of the walk; it travels in
// EditParams.
PointWalk PreciseEditWindow::CurrentWalk() const {
    return PointWalk{form<ViewOptionsWindow>().CurrentPart(), HScroll20->Value(), HScroll25->Value()};
}

// ---- Handlers

void PreciseEditWindow::SetPointRangeStart() {
    // The text is written before the redraw, so anything that reads the box while drawing finds
    // the new start.
    Text38->setText(num(HScroll20->Value()));
    RedrawView();
}

void PreciseEditWindow::SetPointRangeEnd() {
    Text39->setText(num(HScroll25->Value()));
    RedrawView();
}

// A layer range value the point range cannot take leaves the point range as it was; the view is
// redrawn all the same.
void PreciseEditWindow::SetLayerRangeStart() {
    Text1->setText(num(HScroll1->Value()));
    // Converts the layer number into a point number with the points per layer set at this moment.
    // Only the slider update is wrapped in silently(), so a refused value does not stop the redraw
    // that follows.
    silently([this] { HScroll20->setValue(LayerRangeFirstPoint(HScroll1->Value(), HScroll5->Value())); });
    RedrawView();
}

void PreciseEditWindow::SetLayerRangeEnd() {
    Text2->setText(num(HScroll2->Value()));
    silently([this] { HScroll25->setValue(LayerRangeLastPoint(HScroll2->Value(), HScroll5->Value())); });
    RedrawView();
}

// The point range is not recalculated here; it follows the new count when a layer slider next
// moves. The part's header keeps its old count until StorePointsPerLayer() runs.
void PreciseEditWindow::SetPointsPerLayer() { Text6->setText(num(HScroll5->Value())); }

// ---- Transforms

void PreciseEditWindow::MoveCommand(Axis axis, int b) {
    EditParams& e = LoadPreciseEditSettings();
    // The pressed button travels in the record, because MoveSelectedPoints() gets no separate
    // argument for it.
    e.EditButton = static_cast<int16_t>(b);
    e.Step = static_cast<int16_t>(HScroll9->Value());
    MoveSelectedPoints(program().store, e, CurrentWalk(), axis);
    RefreshFaceCorners();
    RedrawView();
}

void PreciseEditWindow::RotateCommand(Rotation rotation, int b) {
    // This is the same record that LoadPreciseEditSettings() fills, so the values loaded two lines
    // below are visible through e, and the button stored before the load survives it.
    EditParams& e = program().editParams;
    e.EditButton = static_cast<int16_t>(b);
    LoadPreciseEditSettings();
    RotateSelectedPoints(program().store, e, CurrentWalk(), rotation);
    RefreshFaceCorners();
    RedrawView();
}

// Runs one complete load, scale and corner refresh for each entry in passes, then redraws once at
// the end so that no half-scaled state is drawn between passes.
void PreciseEditWindow::ScaleCommand(std::initializer_list<ScaleAxes> passes, int b) {
    for (ScaleAxes axes : passes) {
        // Loading inside the loop puts Text20 back into ScaleFactor, so the right-button override
        // has to be repeated for each pass. With XZ and the right button, the X pass loads 1.01
        // and replaces it with .99, and the Z pass does the same again.
        EditParams& e = LoadPreciseEditSettings();
        // The left button scales by "Scale amnt", the right by the box beside it; any other button
        // keeps the loaded "Scale amnt".
        if (b == RightMouse) e.ScaleFactor = Val(Text10->Text());
        e.Step = static_cast<int16_t>(HScroll9->Value());
        ScaleSelectedPoints(program().store, e, CurrentWalk(), axes);
        RefreshFaceCorners();
    }
    RedrawView();
}

// Copies just the pivot into the record; the other fields keep whatever the last load or command
// left in them. The button and the points per layer are passed as arguments instead of through the
// record.
void PreciseEditWindow::ProgressiveCommand(Rotation rotation, int b) {
    // The pivot comes from the pivot boxes as they stand now.
    EditParams& e = program().editParams;
    e.PivotX = PivotX();
    e.PivotY = PivotY();
    e.PivotZ = PivotZ();
    ProgressiveRotation(program().store, e, CurrentWalk(), HScroll5->Value(), rotation, b);
    RefreshFaceCorners();
    RedrawView();
}

void PreciseEditWindow::FlipCommand() {
    // The tests run in order and each one that holds overwrites the mode, so the last set option
    // decides. Option1 needs no test because Z is the starting value.
    FlipMode mode = FlipMode::Z;
    if (Option2->Value()) mode = FlipMode::Y;
    if (Option3->Value()) mode = FlipMode::X;
    if (Option4->Value()) mode = FlipMode::SwapXY;
    if (Option5->Value()) mode = FlipMode::SwapXZ;
    if (Option6->Value()) mode = FlipMode::SwapYZ;
    FlipSelectedPoints(program().store, CurrentWalk(), mode);
    RefreshFaceCorners();
    RedrawView();
}

// Works from the current part and the points per layer alone; the point and layer ranges of this
// form do not limit it.
void PreciseEditWindow::JoinEndsCommand(JoinDirection direction) {
    JoinLayerEnds(program().store, form<ViewOptionsWindow>().CurrentPart(), HScroll5->Value(), direction);
    RefreshFaceCorners();
    RedrawView();
}

void PreciseEditWindow::StorePointsPerLayer() {
    // The header stores one less than the slider shows: 32 points per layer are stored as 31. As
    // the slider starts at 2, the stored number is at least 1, and even the constructor's limit of
    // 119 gives 118, far inside 16 bits.
    program().store.header(form<ViewOptionsWindow>().CurrentPart()).PtsPerLayerMinus1 =
        checked16(HScroll5->Value() - 1);
}

// ---- Hidden buttons

void PreciseEditWindow::SetFacesOnOffCommand(int b) {
    ViewOptionsWindow& vo = form<ViewOptionsWindow>();
    // The left button turns the faces on and the right turns them off; any other button changes no
    // flag but still redraws. The face range belongs to ViewOptionsWindow and has nothing to do
    // with the point range here.
    if (b == LeftMouse || b == RightMouse)
        ChangeFaceFlags(program().store, vo.CurrentPart(), b == LeftMouse ? FlagChange::On : FlagChange::Off,
                        vo.FaceRangeStart(), vo.FaceRangeEnd());
    RedrawView();
}

void PreciseEditWindow::InvertFacesCommand() {
    ViewOptionsWindow& vo = form<ViewOptionsWindow>();
    ChangeFaceFlags(program().store, vo.CurrentPart(), FlagChange::Invert, vo.FaceRangeStart(),
                    vo.FaceRangeEnd());
    RedrawView();
}

// Uses the layer sliders and not the point range, and takes the profile from ViewOptionsWindow.
// Points change, hence the corner refresh before the redraw.
void PreciseEditWindow::SweepLayersCommand() {
    ViewOptionsWindow& vo = form<ViewOptionsWindow>();
    SweepLayersAlongProfile(program().store, vo.CurrentPart(), vo.CurrentProfile(), HScroll1->Value(),
                            HScroll2->Value(), HScroll5->Value());
    RefreshFaceCorners();
    RedrawView();
}

// Step size and limit are read from the bar at each press, so the values set by load() apply:
// steps of 36 for both bars, with the part's point count as the limit for HScroll25.
void PreciseEditWindow::StepPointRange(ScrollBar* bar, int direction) {
    bar->setValue(StepRangeValue(bar->Value(), bar->LargeChange(), bar->Max(), direction));
}

// ---- Procedures that no control reaches

void PreciseEditWindow::ShiftByPivotDistanceCommand(int axis, int b, double divisor) {
    const EditParams& e = LoadPreciseEditSettings();
    // The bounds come from the boxes as doubles and have to become whole loop bounds: a typed 3.6
    // is used as 4, and text without a number as 0.
    const bool done = ShiftByPivotDistance(program().store, axis, wholeNumber(e.LayerStart),
                                           wholeNumber(e.LayerEnd), wholeNumber(e.PointStart),
                                           wholeNumber(e.PointEnd), e.PivotX, e.PivotY, e.PivotZ, divisor, b);
    // The z and x shifts refresh and redraw however they end; the y shift only when it ran through.
    if (!done && axis == 1) return;
    RefreshFaceCorners();
    RedrawView();
}

// Takes its ranges from the sliders, unlike ShiftByPivotDistanceCommand(), which takes them from
// the boxes. It requests no redraw, so the view shows the result when something else redraws it.
void PreciseEditWindow::SelectByLayersCommand(int b) {
    SelectByLayers(program().store, HScroll1->Value(), HScroll2->Value(), HScroll20->Value(),
                   HScroll25->Value(), b);
}

void PreciseEditWindow::MoveProfileRecordsCommand(int axis) {
    ModelStore& store = program().store;
    const double amount = Val(Text41->Text());
    const int l1 = HScroll1->Value(), l2 = HScroll2->Value();
    const int p1 = HScroll20->Value(), p2 = HScroll25->Value();
    const bool mirror = MirrorPointMove();
    bool done = true;
    // Axis 2 ignores the mirror setting and makes one pass with the amount as entered.
    if (axis == 2) {
        done = MoveProfileRecords(store, 2, l1, l2, p1, p2, amount);
    } else if (!mirror) {
        // Without mirroring, the x move takes its layers from the boxes and the y move takes them
        // from the sliders, so the two can cover different layers once a box has been typed into.
        const int j1 = axis == 0 ? wholeNumber(Val(Text1->Text())) : l1;
        const int j2 = axis == 0 ? wholeNumber(Val(Text2->Text())) : l2;
        done = MoveProfileRecords(store, axis, j1, j2, p1, p2, amount);
    } else {
        // Mirrored: x grows, y shrinks, over the point range and again over points 0 to "Points Start".
        const double delta = axis == 0 ? amount : -amount;
        // The second pass runs only if the first one reports success. With "Points Start" at 10,
        // "Points End" at 20 and an amount of 2, a y move passes -2 for points 10 to 20 and then
        // -2 for points 0 to 10.
        done = MoveProfileRecords(store, axis, l1, l2, p1, p2, delta) &&
               MoveProfileRecords(store, axis, l1, l2, 0, wholeNumber(Val(Text38->Text())), delta);
    }
    if (done) RedrawView();
}

}  // namespace vx
