/*
 * Builds the Edit Geometry window and turns its controls into calls on the model, the view and the
 * neighbouring windows. The constructor creates and lays out the controls before attaching
 * handlers, and load then sets the slider limits. Most handlers follow one path: copy a slider's
 * value to its text box and to the window that owns the setting, gather ReadToolParams, run a tool
 * on the shared store, and redraw. Because the parameters are read back from the other windows,
 * those windows must be updated before a tool runs.
 */
#include "edit/ui/EditGeometryWindow.h"

#include <QGridLayout>
#include <QLabel>
#include <algorithm>
#include <cmath>
#include <string>

#include "controls/Layout.h"
#include "controls/QtPlatform.h"
#include "core/Command.h"
#include "core/Numbers.h"
#include "core/ProgramFolder.h"
#include "edit/FaceTools.h"
#include "edit/PointTransforms.h"
#include "edit/ui/EditGeometryPads.h"
#include "edit/ui/PreciseEditWindow.h"
#include "exchange/FaceRoundTrips.h"
#include "faces/ui/FaceInfoWindow.h"
#include "faces/ui/UnfoldWindow.h"
#include "model/PartCopy.h"
#include "model/PartOps.h"
#include "model/Program.h"
#include "model/Refresh.h"
#include "model/ui/Refresh.h"
#include "view/ShadedScene.h"
#include "view/ui/Redraw.h"
#include "view/ui/ShapeOutline.h"
#include "view/ui/ViewOptionsWindow.h"
#include "view/ui/ViewState.h"
#include "view/ui/ViewWindow.h"

namespace vx {

namespace {

ModelStore& store() { return program().store; }

CommandButton* button(QWidget* parent, const char* name, const char* caption, const char* help = nullptr) {
    auto* b = new CommandButton(parent, name, caption);
    if (help) b->setToolTip(QString::fromUtf8(help));
    return b;
}

// A black drag pad of the given size in twips.
PictureBox* pad(QWidget* parent, const char* name, int widthTwips, int heightTwips, const char* help) {
    auto* p = new PictureBox(parent);
    p->setObjectName(QString::fromLatin1(name));
    // Sizes come in twips and are divided by 15 to give pixels: 3015 by 3255 becomes 201 by 217,
    // and 1095 becomes 73.
    p->setFixedSize(widthTwips / 15, heightTwips / 15);
    p->setBackColor(0);
    p->setToolTip(QString::fromUtf8(help));
    return p;
}

}  // namespace

EditGeometryWindow::EditGeometryWindow() : Form(Name, "Edit Geometry", true) {
    // ---- "Move and Edit effect window"
    Frame8 = new Frame(this, "Frame8", "Move and Edit effect window");
    Frame8->setToolTip("mouse drag/click to cuase effect to take place on current part# ");
    Option7 = new OptionButton(Frame8, "Option7", "&Move", true);
    Option7->setToolTip("move x,y,z Left but=X/Y Right but= Z");
    Option8 = new OptionButton(Frame8, "Option8", "&Rotate");
    Option8->setToolTip("Rotate x,y,z Left but=Z axis Right but= Y Axis Left+shift=X axis");
    Option9 = new OptionButton(Frame8, "Option9", "&Scale");
    Option9->setToolTip("scale x,y,z  Left but=X/Y/Z  Right but= Z Shift+right=Y");
    Option10 = new OptionButton(Frame8, "Option10", "&Pick Pts");
    Option10->setToolTip("enable pick pts (yellow shape)  Left but=turn pts on  Right but=turn pts off");
    Option11 = new OptionButton(Frame8, "Option11", "Move &Origin");
    Option11->setToolTip("enable move origin by mouse");
    // The button numbers do not follow the axes here: Command13 is x, Command12 y and Command14 z.
    // The handler table further down uses the same pairing.
    Command13 = button(Frame8, "Command13", "X", "turn the shaded view about x (left -15, right +15)");
    Command12 = button(Frame8, "Command12", "Y", "turn the shaded view about y (left -15, right +15)");
    Command14 = button(Frame8, "Command14", "Z", "turn the shaded view about z (left -15, right +15)");
    Command15 = button(Frame8, "Command15", "X", "shift the shaded view in x (left +50, right -50)");
    Command16 = button(Frame8, "Command16", "Y", "shift the shaded view in y (left +50, right -50)");
    Command17 = button(Frame8, "Command17", "Z", "shift the shaded view in z (left +50, right -50)");
    Command18 = button(Frame8, "Command18", "ZM", "zoom the view (left in, right out)");

    // ---- The pads
    Picture1 = pad(Frame8, "Picture1", 3015, 3255,
                   "Left button-X,Y move  Right button-Z move  Double click move to Origin");
    // The pad takes the frame's width beside its buttons, as much of its design width as the column
    // leaves; its drags work in a scale of their own, whatever its size.
    Picture1->setMinimumWidth(160);
    Picture1->setMaximumWidth(3015 / 15);
    // pad() fixed both width and height. The limits above free the width to between 160 and 201
    // pixels, while the height stays at 217.
    Picture1->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // This scale holds until the first mouse move, when DragEditSelection replaces it with 20 by
    // 20 or with the view picture's extents.
    Picture1->setScale(0, 0, 3015 / 259.5293, -3255 / 235.4979);
    // ---- end of the pads

    {
        auto* grid = new QGridLayout(Frame8);
        grid->setContentsMargins(4, 4, 4, 4);
        grid->setSpacing(2);
        auto* modes = new QHBoxLayout;
        for (OptionButton* o : {Option7, Option8, Option9}) modes->addWidget(o);
        auto* modes2 = new QHBoxLayout;
        for (OptionButton* o : {Option10, Option11}) modes2->addWidget(o);
        grid->addLayout(modes, 0, 0, 1, 2);
        grid->addLayout(modes2, 1, 0, 1, 2);
        // The pad spans rows 2 to 10 of the left column. Beside it stand the Turn label in row 2,
        // its buttons in 3 to 5, the Shift label in 6 and the last four buttons in 7 to 10, so
        // adding a button means changing the span and these start rows.
        grid->addWidget(Picture1, 2, 0, 9, 1, Qt::AlignTop);
        grid->addWidget(new QLabel("Turn"), 2, 1);
        grid->addWidget(new QLabel("Shift"), 6, 1);
        int row = 3;
        for (CommandButton* b : {Command13, Command12, Command14}) grid->addWidget(b, row++, 1);
        row = 7;
        for (CommandButton* b : {Command15, Command16, Command17, Command18}) grid->addWidget(b, row++, 1);
        for (CommandButton* b : {Command13, Command12, Command14, Command15, Command16, Command17, Command18})
            RowLayout::narrow(b);
    }

    // ---- "Part # to edit"
    Frame3 = new Frame(this, "Frame3", "Part # to edit");
    Frame3->setToolTip("choose part number to for creation/editing");
    Label1 = new Label(Frame3, "Label1", "Part #");
    HScroll1 = new HScrollBar(Frame3, "HScroll1", 0, 1, 0);
    // The text must agree with the slider's start value, because no handler is attached yet to
    // copy it across. The same holds for the other slider and text pairs below.
    Text1 = ValueBox(Frame3, "Text1", "0");
    Text1->setToolTip("chosen part number to edit");
    RowLayout(Frame3).full(Label1).row("", {HScroll1, Text1});

    // ---- "Pick Points Area Size" and "Area Select Options"
    Frame2 = new Frame(this, "Frame2", "Pick Points Area Size");
    Frame2->setToolTip("choose precisely the pick object area (yellow rectangle)");
    HScroll2 = new HScrollBar(Frame2, "HScroll2", 5, 600, 50);
    Text2 = ValueBox(Frame2, "Text2", "50");
    Text2->setToolTip("amount of dist of pick area in X dir");
    HScroll6 = new HScrollBar(Frame2, "HScroll6", 5, 600, 50);
    Text6 = ValueBox(Frame2, "Text6", "50");
    Text6->setToolTip("amount of dist of pick area in Y dir");
    for (HScrollBar* s : {HScroll2, HScroll6}) s->setMinimumWidth(50);
    RowLayout(Frame2).row("", {HScroll2, Text2}).row("", {HScroll6, Text6});
    Frame6 = new Frame(this, "Frame6", "Area Select Options");
    Option3 = new OptionButton(Frame6, "Option3", "Rectang", true);
    Option3->setToolTip("select xyz points based on 2d rectangle distance option");
    Option2 = new OptionButton(Frame6, "Option2", "Circle");
    Option2->setToolTip("select xyz points based on 2d circle distance option");
    RowLayout(Frame6).full(Option3).full(Option2);

    // ---- "Selection Options"
    Frame9 = new Frame(this, "Frame9", "Selection Options");
    Frame9->setToolTip("Selection options");
    Command7 = button(Frame9, "Command7", "By Face",
                      "select faces/pts by pts in face--useful for moving faces only");
    Command1 = button(Frame9, "Command1", "Face on/off by Selected Points ");
    Command8 = button(Frame9, "Command8", "Face on/off by Selected Subgroup");
    Command5 =
        button(Frame9, "Command5", "By face", "selects pts to be on or off based on selected face range");
    Command4 = button(Frame9, "Command4", "Pts On/ Off", "left click pts on right click pts off");
    Command9 = button(Frame9, "Command9", "Inv Pts", "inverts pts on or off ");
    Command6 = button(Frame9, "Command6", " By Group",
                      "select pts to be on or off based on current selected group ");
    Command3 = button(Frame9, "Command3", "Points", "select pts (turn on) based on current option");
    // These buttons are hidden and left out of the layout below, yet they still get handlers, so
    // their tools remain connected.
    for (CommandButton* hidden : {Command5, Command4, Command9, Command6, Command3}) hidden->hide();
    RowLayout(Frame9).full(Command7).full(Command1).full(Command8);

    // ---- "Pick Points Based on 3d dist from Origin"
    Frame10 = new Frame(this, "Frame10", "Pick Points Based on 3d dist from Origin");
    // The handlers in this file read Option1 alone: "Off" means that Option1 is not set.
    Option12 = new OptionButton(Frame10, "Option12", "Off", true);
    Option1 = new OptionButton(Frame10, "Option1", "On");
    Label6 = new Label(Frame10, "Label6", "Dist");
    HScroll9 = new HScrollBar(Frame10, "HScroll9", 0, 600, 100);
    Text10 = ValueBox(Frame10, "Text10", "100");
    RowLayout(Frame10).strip({Option12, Option1}).row("", {Label6, HScroll9, Text10});

    // ---- "Sub Groups--by chosen pt (export obj file format)"
    Frame4 = new Frame(this, "Frame4", "Sub Groups--by chosen pt (export obj file format)");
    Frame4->setToolTip(
        "set sub groups--group number to use--using seperate sub-groups per part will export part as "
        "cut-part");
    HScroll7 = new HScrollBar(Frame4, "HScroll7", 0, 40, 1);
    Text7 = ValueBox(Frame4, "Text7", "1");
    Check5 = new CheckBox(Frame4, "Check5", "Auto Select Points by Group", 0);
    Command2 = button(Frame4, "Command2", "Set Group", "sets sub groups based on pts on or off ");
    Command11 = button(Frame4, "Command11", "Get group", "gets group and send to current part#");
    RowLayout(Frame4).row("Group", {HScroll7, Text7}).full(Check5).strip({Command2, Command11});

    // ---- "Pts by Layer"
    Frame7 = new Frame(this, "Frame7", "Pts by Layer        Start                                    End");
    // Both layer sliders start with a maximum of 119, which load lowers to 36.
    HScroll3 = new HScrollBar(Frame7, "HScroll3", 0, 119, 0);
    Text8 = ValueBox(Frame7, "Text8", "0");
    HScroll8 = new HScrollBar(Frame7, "HScroll8", 0, 119, 1);
    Text9 = ValueBox(Frame7, "Text9", "1");
    RowLayout(Frame7).row("Start", {HScroll3, Text8}).row("End", {HScroll8, Text9});

    // ---- Hidden: "Set Sub Group by range of faces (export obj file format)"
    Frame5 = new Frame(this, "Frame5", "Set Sub Group by range of faces (export obj file format)");
    Frame5->setToolTip("Set subgroups by a range of faces chosen");
    HScroll5 = new HScrollBar(Frame5, "HScroll5", 1, 1200, 1);
    Text5 = ValueBox(Frame5, "Text5", "1");
    HScroll4 = new HScrollBar(Frame5, "HScroll4", 1, 1200, 1);
    Text4 = ValueBox(Frame5, "Text4", "1");
    Check2 = new CheckBox(Frame5, "Check2", "Autopick Pts", 1);
    Check2->setToolTip("Set to autopick pts by selected faces when sliders are moved");
    Command10 = button(Frame5, "Command10", "Set", "sets sub group based on faces chosen ");
    RowLayout(Frame5)
        .row("Faces Start", {HScroll5, Text5})
        .row("Faces End", {HScroll4, Text4})
        .full(Check2)
        .full(Command10);
    // Hiding the frame does not stop its sliders. faceSlidersFollowFaceRangeEnd still sets them,
    // and their change handlers still pass the range to View Options and may pick points.
    Frame5->hide();

    // ---- Hidden, beyond the window's edge
    Frame1 = new Frame(this, "Frame1", "");
    Frame1->setToolTip(
        "pick points to be on (selected based on x y or z aboslute location--low to high range");
    Check3 = new CheckBox(Frame1, "Check3", " Edit obj", 1);
    Check4 = new CheckBox(Frame1, "Check4", "Join ends", 0);
    Check1 = new CheckBox(Frame1, "Check1", "Show parts", 0);
    // VScroll1 is the low bound and VScroll2 the high one. They start at 0 and 1000, and the bars
    // run from 1000 down to -1000, so larger coordinates lie at the top.
    VScroll1 = new VScrollBar(Frame1, "VScroll1", 1000, -1000, 0);
    VScroll2 = new VScrollBar(Frame1, "VScroll2", 1000, -1000, 1000);
    Option6 = new OptionButton(Frame1, "Option6", "&Z ", true);
    Option6->setToolTip("Z dir pick pts");
    Option5 = new OptionButton(Frame1, "Option5", "&Y ");
    Option5->setToolTip("Y dir pick pts");
    Option4 = new OptionButton(Frame1, "Option4", "&X ");
    Option4->setToolTip("X dir pick pts");
    // ---- The pads
    Picture2 = pad(Frame1, "Picture2", 1095, 1095,
                   "Left button--Z axis    Right button Y axis     Left +shift X axis");
    Picture2->setScale(0, 0, 1095 / 259.5286, 1095 / 235.4949);
    Picture3 =
        pad(Frame1, "Picture3", 1095, 1095,
            "Left button--scale all    Right button Scale Z  Left+shift  scale X      Right +shift Scale Y");
    Picture3->setScale(0, 0, 1095 / 259.5286, 1095 / 235.4949);
    Picture4 = pad(Frame1, "Picture4", 1095, 1095,
                   "Left Button--X,Y move   Right Button Z move     Double click move to 0,0,0");
    // No scale is set for this pad here; a press on it, or on Picture1 in the pick mode, gives it
    // the view picture's extents.
    Picture5 = pad(Frame1, "Picture5", 1095, 1095, "pict pts area window");
    // ---- end of the pads
    RowLayout(Frame1)
        .strip({Check3, Check4, Check1})
        .strip({VScroll1, VScroll2})
        .strip({Option6, Option5, Option4})
        .row("Rotate", {Picture2})
        .row("Scale", {Picture3})
        .row("Move Origin", {Picture4})
        .row("Pick pts", {Picture5});
    Frame1->hide();

    // Frames in the design's order, their long captions cut at the column's edge; the two size
    // frames side by side.
    for (Frame* f : {Frame8, Frame3, Frame2, Frame6, Frame9, Frame10, Frame4, Frame7, Frame5, Frame1})
        f->setCaptionMayClip(true);
    // The two frames were created as children of the window. Adding them to this widget's layout
    // makes them its children, so they move, show and hide with it.
    auto* sizeAndShape = new QWidget(this);
    auto* pair = new QHBoxLayout(sizeAndShape);
    pair->setContentsMargins(0, 0, 0, 0);
    pair->setSpacing(3);
    pair->addWidget(Frame2, 1);
    pair->addWidget(Frame6, 1);
    RowLayout(this)
        .full(Frame8)
        .full(Frame3)
        .full(sizeAndShape)
        .full(Frame9)
        .full(Frame10)
        .full(Frame4)
        .full(Frame7)
        .full(Frame5)
        .full(Frame1);
    setSizeTwips(4050, 9660);

    // Handlers.
    HScroll1->onChange = [this] { SelectEditPart(); };
    // The flag says which text box to refresh: true for the width slider, false for the height
    // slider.
    HScroll2->onChange = [this] { ResizePickArea(true); };
    HScroll6->onChange = [this] { ResizePickArea(false); };
    HScroll3->onChange = [this] { SetEditLayerRangeStart(); };
    HScroll8->onChange = [this] { SetEditLayerRangeEnd(); };
    // The sliders cross over in number: HScroll4 is the end of the face range and HScroll5 its
    // start.
    HScroll4->onChange = [this] { silently([this] { SetEditFaceRangeEnd(); }); };
    HScroll5->onChange = [this] { silently([this] { SetEditFaceRangeStart(); }); };
    HScroll7->onChange = [this] { ChooseSubGroup(); };
    HScroll9->onChange = [this] { SelectPointsByDistance(); };
    VScroll1->onChange = [this] { SelectPointsByAxisRange(); };
    VScroll2->onChange = [this] { SelectPointsByAxisRangeHigh(); };

    // Commands that treat left and right differently are bound to the mouse press, since a click
    // does not say which button was used. The shift state and position are dropped here.
    auto onMouseDown = [](CommandButton* b, std::function<void(int)> command) {
        b->onMouseDown = [command](int pressed, int, double, double) { command(pressed); };
    };
    const std::pair<CommandButton*, int> turns[] = {{Command13, 0}, {Command12, 1}, {Command14, 2}};
    // The init-capture copies the axis into the handler. The structured binding belongs to one
    // pass of the loop and is gone by the time the button is pressed.
    for (const auto& [b, axis] : turns)
        onMouseDown(b, [this, axis = axis](int m) { TurnShadedView(axis, m); });
    const std::pair<CommandButton*, int> shifts[] = {{Command15, 0}, {Command16, 1}, {Command17, 2}};
    for (const auto& [b, axis] : shifts)
        onMouseDown(b, [this, axis = axis](int m) { ShiftShadedView(axis, m); });
    onMouseDown(Command18, [this](int m) { StepViewZoom(m); });

    onMouseDown(Command1, [this](int m) { SetFacesBySelectedPoints(m); });
    onMouseDown(Command8, [this](int m) { SetFacesBySubGroup(m); });
    Command2->onClick = [this] { SetGroupFromSelection(); };
    Command11->onClick = [this] { ExportGroupAndReload(); };
    Command10->onClick = [this] { SetGroupByFaceRange(); };

    Command7->onClick = [this] { TrimSelectionToWholeFaces(); };
    Command5->onClick = [this] { SelectPointsByFaceRange(); };
    onMouseDown(Command4, [this](int m) { SetPointRangeSelection(m); });
    Command9->onClick = [this] { InvertPointRangeSelection(); };
    onMouseDown(Command6, [this](int m) { SelectPointsByGroup(m); });
    Command3->onClick = [this] { SelectPointsByOption(); };
    Check1->onClick = [] {};

    Picture1->onDblClick = [this] { MovePartToPivot(); };
    Picture4->onDblClick = [this] { ResetEditPivot(); };
    // The pads' press, move and release are bound separately from the double clicks above, so both
    // kinds of handler live on the same pads.
    AttachEditGeometryPads(*this);
}

void EditGeometryWindow::load() {
    faceSlidersFollowFaceRangeEnd();
    // These calls replace the limits given in the constructor: layers now stop at 36, the part
    // slider at 1 and the groups at 40.
    HScroll3->setMax(36);
    HScroll8->setMax(36);
    HScroll1->setMax(1);
    HScroll7->setMax(40);
    faceSlidersFollowFaceRangeEnd();
}

// The face-range mirrors take the maximum of View Options' face-range end: the start's maximum, then
// the end's maximum and value.
void EditGeometryWindow::faceSlidersFollowFaceRangeEnd() {
    const int faces = form<ViewOptionsWindow>().HScroll5->Max();
    HScroll5->setMax(faces);
    // The maximum is raised before the value is set, so that the new end fits the range. A change
    // of HScroll4 runs SetEditFaceRangeEnd, which can in turn reselect points through autopick.
    HScroll4->setMax(faces);
    HScroll4->setValue(faces);
}

// Takes a fresh snapshot at each call, so a handler must finish updating the other windows first.
// The current part comes from View Options, not from this window's part slider; the group number
// is the one value read from this window.
GeometryToolParams EditGeometryWindow::ReadToolParams() const {
    const ViewOptionsWindow& vo = form<ViewOptionsWindow>();
    const PreciseEditWindow& pe = form<PreciseEditWindow>();
    GeometryToolParams p;
    p.CurrentPart = vo.CurrentPart();
    p.FaceRangeStart = vo.FaceRangeStart();
    p.FaceRangeEnd = vo.FaceRangeEnd();
    p.PointRangeStart = pe.PointRangeStart();
    p.PointRangeEnd = pe.PointRangeEnd();
    p.EditGroupNumber = HScroll7->Value();
    p.Pivot = Point3{pe.PivotX(), pe.PivotY(), pe.PivotZ()};
    return p;
}

// ---- Part, pick area, layer and face ranges

void EditGeometryWindow::SelectEditPart() {
    const int p = HScroll1->Value();
    Text1->setText(IntText(p));
    PreciseEditWindow& pe = form<PreciseEditWindow>();
    pe.HScroll11->setValue(p);
    ViewOptionsWindow& vo = form<ViewOptionsWindow>();
    // View Options must have the new part before the next line asks it for the current one;
    // otherwise the point count would be that of the part just left.
    vo.HScroll4->setValue(p);
    const int points = store().header(vo.CurrentPart()).maxpoints;
    // The limit goes first so that the value fits it. For a part of 500 points both become 500,
    // which opens the point range's end to the whole part.
    pe.HScroll25->setMax(points);
    pe.HScroll25->setValue(points);
    faceSlidersFollowFaceRangeEnd();
    RedrawView();
}

void EditGeometryWindow::ResizePickArea(bool fromWidth) {
    if (fromWidth)
        Text2->setText(IntText(HScroll2->Value()));
    else
        Text6->setText(IntText(HScroll6->Value()));
    // Both sides are set whichever slider moved, so the outline cannot keep a stale width or
    // height.
    ShapeOutline& area = *form<ViewWindow>().Shape5;
    area.setHeight(HScroll6->Value());
    area.setWidth(HScroll2->Value());
}

void EditGeometryWindow::SetEditLayerRangeStart() {
    Text8->setText(IntText(HScroll3->Value()));
    form<PreciseEditWindow>().HScroll1->setValue(HScroll3->Value());
}

void EditGeometryWindow::SetEditLayerRangeEnd() {
    Text9->setText(IntText(HScroll8->Value()));
    form<PreciseEditWindow>().HScroll2->setValue(HScroll8->Value());
}

void EditGeometryWindow::autopick() {
    // The check box governs only the automatic pick. SelectPointsByFaceRange runs the same
    // selection without asking it.
    if (!Check2->checked()) return;
    SelectFaceRangePoints(store(), ReadToolParams());
    RedrawView();
}

void EditGeometryWindow::SetEditFaceRangeEnd() {
    Text4->setText(IntText(HScroll4->Value()));
    // This has to come before autopick, which reads the face range back from View Options. In the
    // other order it would select the previous range.
    form<ViewOptionsWindow>().HScroll5->setValue(HScroll4->Value());
    autopick();
}

void EditGeometryWindow::SetEditFaceRangeStart() {
    Text5->setText(IntText(HScroll5->Value()));
    // The start goes to View Options' HScroll7, while the end goes to its HScroll5, although this
    // window's own HScroll5 is the start.
    form<ViewOptionsWindow>().HScroll7->setValue(HScroll5->Value());
    autopick();
}

void EditGeometryWindow::ChooseSubGroup() {
    const int g = HScroll7->Value();
    Text7->setText(IntText(g));
    const MaterialRecord& m = store().material(g);
    auto component = [](double kd) {
        const double v = std::floor(255 * kd);
        // NaN is caught first because clamp would let it through and converting it to int is
        // undefined. Clamping before the cast likewise keeps huge values out of the conversion. A
        // component of 0.5 gives 127 and 1.0 gives 255.
        return std::isnan(v) ? 0 : static_cast<int>(std::clamp(v, 0.0, 255.0));
    };
    // Red takes the low byte, green the next and blue the third: components 255, 127 and 0 give
    // 255 + 256 * 127 = 32767.
    Frame4->setBackColor(component(m.Kd[0]) + 256 * component(m.Kd[1]) + 65536 * component(m.Kd[2]));
    // The vx:: prefix is needed because the member function of the same name hides the free one;
    // the other tools called this way need it too. Passing LeftMouse selects the chosen group's
    // points instead of excluding them.
    if (Check5->checked()) vx::SelectPointsByGroup(store(), ReadToolParams(), LeftMouse);
    RedrawView();
}

// ---- The view's turn, shift and zoom buttons

void EditGeometryWindow::TurnShadedView(int axis, int button) {
    // The axis (0 x, 1 y, 2 z) picks one entry of the shaded view's angles. Only that viewing
    // state is passed on, so the model's points are not involved.
    StepShadedAngle(program().shaded.angles[axis], button);
    RedrawView();
}

void EditGeometryWindow::ShiftShadedView(int axis, int button) {
    StepShadedOffset(program().shaded.offset[axis], button);
    RedrawView();
}

// The view window handles the whole zoom, so no redraw is requested here, unlike in the two
// functions above.
void EditGeometryWindow::StepViewZoom(int button) { form<ViewWindow>().ZoomView(button); }

// ---- Distance and coordinate-range selections, the pads' double clicks

void EditGeometryWindow::SelectPointsByDistance() {
    const int d = HScroll9->Value();
    Text10->setText(IntText(d));
    const GeometryToolParams p = ReadToolParams();
    // The slider acts on top of the present selection. With the pivot at the origin and distance
    // 100, a point at (60, 80, 0) is exactly 100 away and is included; lowering the slider to 50
    // afterwards does not switch it off.
    vx::SelectPointsByDistance(store(), p.CurrentPart, p.Pivot, d, Option1->Value());
    RedrawView();
}

void EditGeometryWindow::SelectPointsByAxisRange() {
    // Z is the fallback when neither the X nor the Y option is set.
    const int axis = Option4->Value() ? 0 : (Option5->Value() ? 1 : 2);
    // Points of the range outside the two bounds are switched off, so each slider change replaces
    // the earlier pick within the range.
    vx::SelectPointsByAxisRange(store(), ReadToolParams(), axis, VScroll1->Value(), VScroll2->Value());
    RedrawView();
}

// The high bound's change takes the same run of points as the low bound's: the PointRange.
void EditGeometryWindow::SelectPointsByAxisRangeHigh() { SelectPointsByAxisRange(); }

void EditGeometryWindow::MovePartToPivot() {
    if (Option7->Value()) {
        // The part comes from this window's slider, which need not match the current part in View
        // Options. That is why the corners of q are refreshed by number before the general
        // refresh.
        const int q = HScroll1->Value();
        CenterPartOn(store(), q, ReadToolParams().Pivot);
        // The moved part's corner copies follow its points, whichever part is current.
        RefreshFaceCornersOf(store(), q);
        RefreshFaceCorners();
        RedrawView();
    } else if (Option11->Value()) {
        ResetEditPivot();
    }
}

void EditGeometryWindow::ResetEditPivot() {
    PreciseEditWindow& pe = form<PreciseEditWindow>();
    // The zeros go into the precise edit window because ReadToolParams takes the pivot from there;
    // this window keeps no copy of it.
    for (TextBox* t : {pe.Text5, pe.Text9, pe.Text3}) t->setText("0");
    RefreshFaceCorners();
    RedrawView();
}

// ---- Face and group tools

void EditGeometryWindow::SetFacesBySelectedPoints(int button) {
    // The pressed button is passed on unchanged, so the tool itself decides what left, right or
    // another button does.
    vx::SetFacesBySelectedPoints(store(), ReadToolParams(), button);
    RedrawView();
}

void EditGeometryWindow::SetFacesBySubGroup(int button) {
    vx::SetFacesBySubGroup(store(), ReadToolParams(), button);
    RedrawView();
}

void EditGeometryWindow::SetGroupFromSelection() {
    // The group number to assign travels inside the parameters, taken from HScroll7 at this
    // moment.
    vx::SetGroupFromSelection(store(), ReadToolParams());
    RedrawView();
}

void EditGeometryWindow::SetGroupByFaceRange() {
    vx::SetGroupByFaceRange(store(), ReadToolParams());
    RedrawView();
}

void EditGeometryWindow::ExportGroupAndReload() {
    ViewOptionsWindow& vo = form<ViewOptionsWindow>();
    // Faces of the chosen group are taken from View Options' current part, and this window's part
    // slider names the part to receive them. The two can differ, so keep the argument order.
    const RoundTripOutcome made = ExtractGroupFaces(store(), vo.CurrentPart(), HScroll7->Value(),
                                                    HScroll1->Value(), ProgramPath("temp.dxf"));
    // On failure the function leaves before any slider, text or caption is touched, so the windows
    // go on showing the counts they had.
    if (!made.done) {
        platform().messages->show(PartTooLargeMessage());
        RedrawView();
        return;
    }
    const int faces = made.faces, points = made.points;
    FollowRebuiltCounts(faces, points);
    FaceInfoWindow& fe = form<FaceInfoWindow>();
    fe.VScroll1->setMax(points);
    // The text is read back from the bar after its maximum has changed, so it shows the limit the
    // bar really holds.
    fe.Text9->setText(IntText(fe.VScroll1->Max()));
    fe.VScroll2->setMax(faces);
    // A result without faces leaves a maximum of 0, where a plain 1 might not fit, so the bar is
    // asked for its nearest allowed value.
    fe.VScroll2->setValue(fe.VScroll2->nearestInRange(1));
    fe.Text10->setText(IntText(fe.VScroll2->Max()));
    // The corner copies are refreshed before the redraw, so that the picture is drawn from the
    // rebuilt part.
    RefreshFaceCorners();
    RedrawView();

    // Both part labels get the same text, for example "faces 12 points 8". On Label1 it replaces
    // the "Part #" caption.
    const std::string counts = "faces " + IntText(faces) + " points " + IntText(points);
    vo.Label3->setCaption(counts);
    Label1->setCaption(counts);
    UnfoldWindow& uf = form<UnfoldWindow>();
    // The casts give the list one element type, since it mixes horizontal and vertical bars and a
    // braced list in a loop needs a single type.
    for (ScrollBar* bar : {static_cast<ScrollBar*>(uf.HScroll1), static_cast<ScrollBar*>(uf.HScroll2),
                           static_cast<ScrollBar*>(uf.VScroll2)})
        bar->setMax(faces);
}

// ---- Point selection tools

void EditGeometryWindow::TrimSelectionToWholeFaces() {
    vx::TrimSelectionToWholeFaces(store(), ReadToolParams());
    RedrawView();
}

void EditGeometryWindow::SelectPointsByFaceRange() {
    SelectFaceRangePoints(store(), ReadToolParams());
    RedrawView();
}

void EditGeometryWindow::SetPointRangeSelection(int button) {
    // Another button changes no flag but still reaches the redraw below.
    if (button == LeftMouse || button == RightMouse) {
        const GeometryToolParams p = ReadToolParams();
        ChangePointFlags(store(), p.CurrentPart, button == LeftMouse ? FlagChange::On : FlagChange::Off,
                         p.PointRangeStart, p.PointRangeEnd);
    }
    RedrawView();
}

void EditGeometryWindow::InvertPointRangeSelection() {
    const GeometryToolParams p = ReadToolParams();
    ChangePointFlags(store(), p.CurrentPart, FlagChange::Invert, p.PointRangeStart, p.PointRangeEnd);
    RedrawView();
}

void EditGeometryWindow::SelectPointsByGroup(int button) {
    vx::SelectPointsByGroup(store(), ReadToolParams(), button);
    RedrawView();
}

void EditGeometryWindow::SelectPointsByOption() {
    const GeometryToolParams p = ReadToolParams();
    ViewWindow& view = form<ViewWindow>();
    ShapeOutline& area = *view.Shape5;
    // The size serves as a radius, so the circle's outline is twice as wide and high: 50 gives 100
    // by 100.
    const int size = PickAreaSize();
    const int panH = view.HScroll1->Value(), panV = view.VScroll1->Value();
    auto circleOutline = [&area, size] {
        area.setShape(ShapeOutline::CircleShape);
        area.setWidth(2.0 * size);
        area.setHeight(2.0 * size);
    };
    // This test does not exclude the shape tests below. With "On" set, the sphere pick and the
    // circle or rectangle pick both run; since each can only turn points on, their results add up.
    if (Option1->Value()) {  // "On": the sphere about the pivot, in every view mode
        circleOutline();
        PickPointsInSphere(store(), p, size);
    }
    const ViewMode mode = CurrentViewMode();
    if (Option2->Value()) {  // "Circle": centred on the view position (0, 0)
        circleOutline();
        // Taking the scroll off view position 0 leaves its negative: a horizontal scroll of 30
        // puts the centre at -30. The pads convert a click in the same way.
        PickPointsInCircle(store(), p, mode, -panH, -panV, size);
    }
    if (Option3->Value()) {  // "Rectang": where the outline stands, its span running downward
        area.setShape(ShapeOutline::Rectangle);
        // The outline's size is read here, after the sphere branch may have changed it. With "On"
        // also set, the rectangle spans twice the pick size each way.
        const float left = static_cast<float>(area.Left()), top = static_cast<float>(area.Top());
        const float width = static_cast<float>(area.Width()), height = static_cast<float>(area.Height());
        // With left 100, width 50 and a horizontal scroll of 30, the bounds run from 70 to 120.
        // The vertical pair is built likewise, with the top as the low bound and the top plus the
        // height as the high one.
        PickPointsInRectangle(
            store(), p, mode,
            ViewRectangle{left - panH, left + width - panH, top - panV, top + height - panV});
    }
    RedrawView();
}

}  // namespace vx
