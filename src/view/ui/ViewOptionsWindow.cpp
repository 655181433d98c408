/*
 * Builds the form that holds the view settings and connects its controls to the view, the model
 * and the other edit windows. The controls themselves keep the settings: a handler typically
 * copies a slider's value into a caption or text box and then calls RedrawView(). load() sets the
 * starting slider ranges, and SelectCurrentPart() later fits them, here and in the edit and unfold
 * windows, to the counts of the chosen part. Zooming and shaded dragging act on the ViewWindow
 * form and on the state in program(). Hidden controls still take part, since the code goes on
 * setting and reading them.
 */
#include "view/ui/ViewOptionsWindow.h"

#include <QLabel>
#include <QVBoxLayout>
#include <cmath>
#include <string>

#include "controls/Layout.h"
#include "core/Command.h"
#include "core/Numbers.h"
#include "edit/ui/EditGeometryWindow.h"
#include "edit/ui/PreciseEditWindow.h"
#include "faces/ui/UnfoldWindow.h"
#include "model/Program.h"
#include "model/ui/Refresh.h"
#include "view/DrawList.h"
#include "view/Renderers.h"
#include "view/ShadedScene.h"
#include "view/ViewOptions.h"
#include "view/ui/Redraw.h"
#include "view/ui/ShapeOutline.h"
#include "view/ui/ViewState.h"
#include "view/ui/ViewWindow.h"

namespace vx {

// Creates the controls first, then arranges them in frames, hides those that are not offered, and
// attaches the handlers last. With that order no handler of this form can run while the form is
// half built, and every control a handler touches exists by then. Each control is given a parent,
// which owns it, so nothing here is deleted by hand.
ViewOptionsWindow::ViewOptionsWindow() : Form(Name, "View Options", true) {
    HScroll4 = new HScrollBar(this, "HScroll4", 0, 1, 0);
    HScroll3 = new HScrollBar(this, "HScroll3", 0, 62, 0);
    // HScroll7 and HScroll5 hold the start and end of the face range. Both are hidden further
    // down, and from then on load() and SelectCurrentPart() set them from code.
    HScroll7 = new HScrollBar(this, "HScroll7", 0, 7200, 1, 1, 20);
    HScroll5 = new HScrollBar(this, "HScroll5", 0, 7200, 1, 1, 20);
    HScroll8 = new HScrollBar(this, "HScroll8", 10, 200, 50, 10, 10);
    HScroll9 = new HScrollBar(this, "HScroll9", 100, 800, 200);
    HScroll6 = new HScrollBar(this, "HScroll6", 0, 59, 0);
    Text3 = new TextBox(this, "Text3", "0");
    Text3->setToolTip(" Current part # for creation and editing");
    Text2 = new TextBox(this, "Text2", "0");
    Text2->setToolTip("profile number currently being used ");
    Text6 = new TextBox(this, "Text6", "50");
    Text6->setToolTip("actual spacing of grid shown");
    // Text1, like HScroll6 and Label17, starts on the form itself and is moved into the layer
    // frame once that frame exists.
    Text1 = new TextBox(this, "Text1", "");
    Label12 = new Label(this, "Label12", "");
    Label10 = new Label(this, "Label10", "");
    Label33 = new Label(this, "Label33", ".0007");
    Label3 = new Label(this, "Label3", "");
    Label19 = new Label(this, "Label19", "");
    Label17 = new Label(this, "Label17", "");

    Frame1 = new Frame(this, "Frame1", "");
    Frame1->setToolTip("view/edit options for profile and obj editing");
    Option5 = new OptionButton(Frame1, "Option5", "Top View");
    Option2 = new OptionButton(Frame1, "Option2", "Front View");
    Option6 = new OptionButton(Frame1, "Option6", "Side View");
    Option4 = new OptionButton(Frame1, "Option4", "View 3D");
    Option16 = new OptionButton(Frame1, "Option16", "Tri View");
    Option3 = new OptionButton(Frame1, "Option3", "Draw Tesselated");
    Option1 = new OptionButton(Frame1, "Option1", "Draw/Edit  Profile");
    Option11 = new OptionButton(Frame1, "Option11", "Shaded view", true);
    Option5->setToolTip("view from top perspective (x,y)");
    Option2->setToolTip("view from front perspective (x,z)");
    Option6->setToolTip("view from side view perspective (z,y)");
    Option4->setToolTip("view in wireframe 3d viewpoint (x,y*.25+z)--pseudo 3d ");
    Option3->setToolTip("choose to enable create tesselated objects in main window");
    Option1->setToolTip("to enable draw /view edit profile for revolving or extrude ");
    Option11->setToolTip("choose to view everything in shaded view");
    auto* modes = new QVBoxLayout(Frame1);
    modes->setContentsMargins(6, 2, 6, 2);
    modes->setSpacing(0);
    // This list fixes the order on screen, which is independent of the order in which the buttons
    // were created or are numbered.
    for (OptionButton* o : {Option5, Option2, Option6, Option4, Option16, Option3, Option1, Option11})
        modes->addWidget(o);
    Command2 = new CommandButton(this, "Command2", "Shaded View");
    Command2->setToolTip("click to show model as a shaded view obj");

    Check1 = new CheckBox(this, "Check1", "Show grid", 1);
    Check30 = new CheckBox(this, "Check30", "Show Origin ", 1);
    Check30->setToolTip("check to show Origin XYZ  (blue cross)");
    Check17 = new CheckBox(this, "Check17", "Show select points area", 1);
    Check10 = new CheckBox(this, "Check10", "Show points in current obj", 1);
    Check3 = new CheckBox(this, "Check3", "Show selected face", 1);
    Check3->setToolTip("check to enable shows selected areas (white)");
    Check14 = new CheckBox(this, "Check14", "Profile", 0);
    Check16 = new CheckBox(this, "Check16", "All Profiles", 0);
    Check12 = new CheckBox(this, "Check12", "Show Parts in Profile Edit/View", 0);
    Check13 = new CheckBox(this, "Check13", "Lines Unsl", 0);
    Check21 = new CheckBox(this, "Check21", "Lines sel part#", 0);
    Check7 = new CheckBox(this, "Check7", "Show unselected", 1);
    Check9 = new CheckBox(this, "Check9", "Show pts - Unsel Parts", 0);
    Check15 = new CheckBox(this, "Check15", "show line for next profile pt", 0);
    Check6 = new CheckBox(this, "Check6", "Check6", 1);
    Check2 = new CheckBox(this, "Check2", "Welded Faces", 1);
    Check29 = new CheckBox(this, "Check29", "Layer/Profile ", 0);
    Check8 = new CheckBox(this, "Check8", "enable draw point", 1);
    Check11 = new CheckBox(this, "Check11", "calc degrees", 1);
    Check4 = new CheckBox(this, "Check4", "x move enabled", 1);
    Check5 = new CheckBox(this, "Check5", "y move enabled", 1);
    Check23 = new CheckBox(this, "Check23", "View Deconstr obj", 0);
    Check26 = new CheckBox(this, "Check26", "show freeface obj", 0);

    // The calculators.
    auto* calc = new Frame(this, "Frame4", "Calc");
    Text4 = new TextBox(calc, "Text4", "10");
    Text5 = new TextBox(calc, "Text5", "10");
    Text7 = new TextBox(calc, "Text7", "1");
    Command3 = new CommandButton(calc, "Command3", "=");
    Label21 = new Label(calc, "Label21", "100");
    Text8 = new TextBox(calc, "Text8", "360");
    Text9 = new TextBox(calc, "Text9", "36");
    Text10 = new TextBox(calc, "Text10", "1");
    Command5 = new CommandButton(calc, "Command5", "=");
    Label24 = new Label(calc, "Label24", "10");
    {
        auto sign = [calc](const char* s) { return new QLabel(QString::fromLatin1(s), calc); };
        for (CommandButton* b : {Command3, Command5}) RowLayout::narrow(b);
        // Room for six digits keeps the row from changing its width as short results of different
        // length appear.
        for (Label* l : {Label21, Label24})
            l->setMinimumWidth(l->fontMetrics().horizontalAdvance(QStringLiteral("0")) * 6);
        RowLayout(calc)
            .row("", {Text4, sign("X"), Text5, sign("X"), Text7, Command3, Label21})
            .row("", {Text8, sign("/"), Text9, sign("/"), Text10, Command5, Label24});
    }

    // The shaded-view pad and the hidden zoom sliders.
    auto* shadedFrame = new Frame(this, "Frame5", "Shaded View");
    Picture3 = new PictureBox(shadedFrame);
    Picture3->setObjectName("Picture3");
    Picture3->setBackColor(0);
    Picture3->setToolTip("shaded view use mouse button/drage to view objs as shaded");
    Picture3->setFixedSize(160, 120);
    HScroll1 = new HScrollBar(shadedFrame, "HScroll1", 300, 5000, 1200);
    HScroll13 = new HScrollBar(shadedFrame, "HScroll13", 5, 100, 7);
    Label35 = new Label(shadedFrame, "Label35", "Zoom");
    RowLayout(shadedFrame)
        .full(Picture3)
        .full(new QLabel(QStringLiteral("left drag = rotate"), shadedFrame))
        .full(new QLabel(QStringLiteral("right drag = spin"), shadedFrame))
        .full(new QLabel(QStringLiteral("Shift+left drag= move right button z move"), shadedFrame))
        .full(Label35)
        .full(HScroll1)
        .full(HScroll13);

    // The wireframe zoom frame.
    auto* zoomFrame = new Frame(this, "Frame6", "Zoom Wireframe");
    zoomFrame->setToolTip("to zoom in and out in wire frame view ");
    Command26 = new CommandButton(zoomFrame, "Command26", "IN/OUT");
    Command26->setToolTip("left click--zoom in   right click--zoom out");
    Command7 = new CommandButton(zoomFrame, "Command7", "Command7");
    RowLayout(zoomFrame).strip({Command26, Command7});

    // The current layer.
    auto* layerFrame = new Frame(this, "Frame7", "Set current layer");
    // HScroll2 only writes its number into Text1. HScroll6 goes through SetCurrentLayer(), which
    // also changes the model, so the two sliders of this frame are not interchangeable.
    HScroll2 = new HScrollBar(layerFrame, "HScroll2", 0, 120, 0);
    Text1->setParent(layerFrame);
    Text1->setToolTip("current layer # to edit");
    HScroll6->setParent(layerFrame);
    Label17->setParent(layerFrame);
    RowLayout(layerFrame)
        .row("\"Layer\"", {HScroll6, Text1})
        .row("At \"Layer\" :", {Label17})
        .row("", {HScroll2});

    // Placeholders.
    auto* placeholders = new Frame(this, "Frame8", "");
    // These options have a frame of their own, apart from Frame1, so choosing one of them leaves
    // the view mode in Frame1 as it is. SetShadedZoom() relies on that when it picks Option7.
    Option7 = new OptionButton(placeholders, "Option7", "obj");
    Option8 = new OptionButton(placeholders, "Option8", " deconstruct");
    Option9 = new OptionButton(placeholders, "Option9", "stored+obj");
    Option10 = new OptionButton(placeholders, "Option10", "stored only");
    auto* deconstruct = new Frame(this, "Frame9", "");
    Option12 = new OptionButton(deconstruct, "Option12", "deconstr-3dview");
    Option13 = new OptionButton(deconstruct, "Option13", "deconstr top view");
    Option14 = new OptionButton(deconstruct, "Option14", "deconstr-front view");
    Option15 = new OptionButton(deconstruct, "Option15", "deconstr-side view");
    Command1 = new CommandButton(placeholders, "Command1", "refresh");
    Command4 = new CommandButton(placeholders, "Command4", "Command4");
    Command12 = new CommandButton(placeholders, "Command12", "view shaded");
    Command13 = new CommandButton(placeholders, "Command13", " deconstruct");
    Command14 = new CommandButton(placeholders, "Command14", "stored+shaded");
    Command15 = new CommandButton(placeholders, "Command15", "stored only");
    Command16 = new CommandButton(placeholders, "Command16", "all");
    Command17 = new CommandButton(placeholders, "Command17", "set to 0");
    Label31 = new Label(placeholders, "Label31", "0");
    Label32 = new Label(placeholders, "Label32", "300");
    Label34 = new Label(placeholders, "Label34", "0");
    RowLayout(placeholders)
        .strip({Option7, Option8, Option9, Option10})
        .strip({Command1, Command4, Command12, Command13})
        .strip({Command14, Command15, Command16, Command17})
        .strip({Label31, Label32, Label34});
    RowLayout(deconstruct).strip({Option12, Option13}).strip({Option14, Option15});

    // Hiding a frame hides everything inside it, so the controls within the five frames need no
    // entry here. The single controls in the list are in no layout either; one that is to be shown
    // again also needs a row in the form's layout below. Hidden controls keep their values and
    // handlers.
    for (QWidget* hidden : std::initializer_list<QWidget*>{
             HScroll7, HScroll5,    Label12,   Label10,    Label33,      Check7,     Check9, Check15,
             Check6,   Check2,      Check29,   Check8,     Check11,      Check4,     Check5, Check23,
             Check26,  shadedFrame, zoomFrame, layerFrame, placeholders, deconstruct})
        hidden->hide();

    auto* gridFrame = new Frame(this, "Frame2", "Grid Spacing");
    RowLayout(gridFrame).row("", {HScroll8, Text6});
    RowLayout(this)
        .row("Part #", {HScroll4, Text3})
        .row("Profile #", {HScroll3, Text2})
        .full(Label3)
        .full(Label19)
        .full(Frame1)
        .full(Command2)
        .full(gridFrame)
        .row("tri view sep", {HScroll9})
        .full(Check1)
        .full(Check30)
        .full(Check17)
        .full(Check10)
        .full(Check3)
        .full(Check14)
        .full(Check16)
        .full(Check12)
        .full(Check13)
        .full(Check21)
        .full(calc);

    // Handlers
    HScroll4->onChange = [this] { silently([this] { SelectCurrentPart(); }); };
    // The text box is brought up to date before the redraw, so the number and the picture change
    // together. The other sliders with a caption or text box and a redraw keep the same order.
    HScroll3->onChange = [this] {
        Text2->setText(std::to_string(HScroll3->Value()));
        RedrawView();
    };
    HScroll5->onChange = [this] {  // SetFaceRangeEnd
        Label10->setCaption(std::to_string(HScroll5->Value()));
        RedrawView();
    };
    HScroll7->onChange = [this] {  // SetFaceRangeStart
        Label12->setCaption(std::to_string(HScroll7->Value()));
        RedrawView();
    };
    HScroll8->onChange = [this] {  // SetGridSpacing
        Text6->setText(std::to_string(HScroll8->Value()));
        RedrawView();
    };
    HScroll9->onChange = [] { RedrawView(); };
    HScroll6->onChange = [this] { SetCurrentLayer(); };
    HScroll2->onChange = [this] { Text1->setText(std::to_string(HScroll2->Value())); };
    HScroll1->onChange = [this] { SetShadedZoom(); };
    HScroll13->onChange = [this] { SetShadedZoom(); };
    // Command3 calculates as soon as a mouse button goes down on it, whereas Command5 waits for a
    // complete click.
    Command3->onMouseDown = [this](int, int, double, double) { CalcProduct(); };
    Command5->onClick = [this] { CalcQuotient(); };
    // A press is used here because it reports which mouse button went down, and WireframeZoom()
    // needs that to choose the direction; onClick passes no button.
    Command26->onMouseDown = [this](int b, int, double, double) { WireframeZoom(b); };
    // Paints a separate draw list, filled by ClearViewGrid() from the current view parameters,
    // straight onto the view window. RedrawView() is not involved, so this does not add to
    // RedrawCount() by itself.
    Command7->onClick = [] {
        DrawList list;
        ClearViewGrid(ReadViewParams(), list);
        form<ViewWindow>().PaintDrawList(list);
    };
    Picture3->onMouseDown = [this](int b, int s, double x, double y) { StartShadedPadDrag(b, s, x, y); };
    Picture3->onMouseMove = [this](int b, int s, double x, double y) { DragShadedPad(b, s, x, y); };
    Picture3->onMouseUp = [this](int, int, double, double) { EndShadedPadDrag(); };
    Option7->onClick = [this] { SelectObjOption(); };
    for (OptionButton* o : {Option8, Option9, Option10}) o->onClick = [] { RedrawView(); };
    // Option12 to Option15 would hand their value to a deconstruction view that the program does not
    // have; "set to 0" does nothing; the other placeholder buttons have no command.
    Command17->onClick = [] {};

    // Each of these view modes names the vertical axis before the horizontal one: the front view,
    // for example, gets Z upwards and X across.
    Option5->onClick = [this] { setViewLabels(" TOP VIEW", "Y", "X"); };
    Option2->onClick = [this] { setViewLabels(" FRONT VIEW", "Z", "X"); };
    Option6->onClick = [this] { setViewLabels(" SIDE VIEW ", "Y", "Z"); };
    Option4->onClick = [this] { setViewLabels(" 3D VIEW ", "Z", "X"); };
    // Three null pointers leave the title and both axis letters as the previous mode set them, so
    // this comes down to a redraw. Option1 does the same, and Option3 replaces the title alone.
    Option16->onClick = [this] { setViewLabels(nullptr, nullptr, nullptr); };
    Option3->onClick = [this] { setViewLabels(" TESSELATE (top view)", nullptr, nullptr); };
    Option1->onClick = [this] { setViewLabels(nullptr, nullptr, nullptr); };
    Option11->onClick = [] { RedrawView(); };
    Command2->onClick = [this] { ShowShadedView(); };

    // Showing Shape5 also places it again, so the outline fits the picture's present scale even if
    // that changed while it was hidden.
    Check17->onClick = [this] {  // TogglePickAreaDisplay
        form<ViewWindow>().Shape5->setVisible(Check17->Value() == 1);
        RedrawView();
    };
    // These boxes need nothing but a redraw when clicked. Check17 is left out because it has its
    // own handler above; a box that is in neither place, such as Check4 or Check8, changes its
    // value without redrawing.
    for (CheckBox* c : {Check1, Check3, Check10, Check12, Check13, Check14, Check16, Check21, Check30, Check2,
                        Check6, Check7, Check9, Check15, Check29})
        c->onClick = [] { RedrawView(); };
}

// Sets the ranges that hold until a part is selected. HScroll5 ends with 7700 as both maximum and
// value, HScroll7 with 1 for both, and the profile and layer sliders stop at 36 instead of the 62
// and 59 they were built with. Where a value is set too, the maximum comes first, so that the
// value lies within the range.
void ViewOptionsWindow::load() {
    HScroll3->setMax(36);
    HScroll6->setMax(36);
    HScroll5->setMax(7700);
    HScroll7->setMax(7700);
    HScroll4->setMax(1);
    HScroll5->setMax(7700);
    HScroll5->setValue(7700);
    HScroll7->setMax(1);
    HScroll7->setValue(1);
}

// A null argument means that the caption stays as it is. The view window is fetched only if there
// is a caption to change, but the redraw happens in every case.
void ViewOptionsWindow::setViewLabels(const char* title, const char* vertical, const char* horizontal) {
    if (title || vertical || horizontal) {
        ViewWindow& v = form<ViewWindow>();
        if (title) v.Label54->setCaption(title);
        if (vertical) v.Label9->setCaption(vertical);
        if (horizontal) v.Label10->setCaption(horizontal);
    }
    RedrawView();
}

// Reads the part number from HScroll4 and spreads that part's face and point counts over the
// sliders of four windows. A part with 12 faces, for instance, gives the face sliders a maximum of
// 12. The single redraw at the end comes after all ranges have been set, so it works with one
// consistent part.
void ViewOptionsWindow::SelectCurrentPart() {
    const int p = HScroll4->Value();
    const ModelStore& store = program().store;
    const int faces = store.header(p).maxfaces;
    const int points = store.header(p).maxpoints;
    Text3->setText(std::to_string(p));
    // The maximum has to be set before the value: going from a part with 12 faces to one with 40,
    // the value 40 would lie outside the old range. Taking the value from Max() selects the faces
    // up to the last one.
    HScroll5->setMax(faces);
    HScroll5->setValue(HScroll5->Max());
    EditGeometryWindow& eg = form<EditGeometryWindow>();
    eg.HScroll5->setMax(faces);
    eg.HScroll4->setMax(faces);
    eg.HScroll4->setValue(faces);
    PreciseEditWindow& pe = form<PreciseEditWindow>();
    pe.HScroll25->setMax(points);
    pe.HScroll25->setValue(points);
    pe.HScroll5->setMax(points);
    Label3->setCaption(PartCountsText(store, p));
    // The unfold window takes its limits from HScroll5, so its three sliders cover the same faces
    // as the face range here.
    UnfoldWindow& uf = form<UnfoldWindow>();
    uf.HScroll1->setMax(HScroll5->Max());
    uf.HScroll2->setMax(HScroll5->Max());
    uf.VScroll2->setMax(HScroll5->Max());
    // This slider ends with a fixed maximum of 119, whatever the part's point count. The header
    // stores the points per layer less one, so a stored 7 gives the value 8.
    pe.HScroll5->setMax(119);
    pe.HScroll5->setValue(store.header(p).PtsPerLayerMinus1 + 1);
    RedrawView();
}

// The mode is switched first because PrepareShadedContext() ends with a redraw, and that redraw
// follows the view mode chosen at that moment.
void ViewOptionsWindow::ShowShadedView() {
    Option11->setValue(true);
    PrepareShadedContext();
}

// Moving the layer slider edits the model as well as the two displays: the number is stored as the
// PointCount of the current profile. No redraw follows from here.
void ViewOptionsWindow::SetCurrentLayer() {
    const std::string v = std::to_string(HScroll6->Value());
    Text1->setText(v);
    Label17->setCaption(v);
    program().store.profileHeader(CurrentProfile()).PointCount = checked16(HScroll6->Value());
}

// The starting texts 10, 10 and 1 give 100, the caption Label21 is created with. If
// CalculatorResultText() returns no text, the last result stays on display.
void ViewOptionsWindow::CalcProduct() {
    const double product = Val(Text4->Text()) * Val(Text5->Text()) * Val(Text7->Text());
    if (const auto text = CalculatorResultText(product)) Label21->setCaption(*text);
}

// Divides from left to right: 360 / 36 / 1 gives 10. A zero divisor does not stop the calculation;
// the division yields an infinity or NaN, which CalculatorResultText() then receives like any
// other result.
void ViewOptionsWindow::CalcQuotient() {
    const double quotient = Val(Text8->Text()) / Val(Text9->Text()) / Val(Text10->Text());
    if (const auto text = CalculatorResultText(quotient)) Label24->setCaption(*text);
}

// Serves both zoom sliders, but the caption depends on HScroll13 alone: its starting value 7
// becomes 0.0007, and its range of 5 to 100 covers 0.0005 to 0.01. A move of HScroll1 leaves the
// number as it was and redraws.
void ViewOptionsWindow::SetShadedZoom() {
    // A wireframe view mode picks the hidden "obj" option, which lies outside the view-mode group.
    for (OptionButton* o : {Option1, Option3, Option4, Option5, Option2, Option6})
        if (o->Value()) Option7->setValue(true);
    Label33->setCaption(FormatShadedZoom(HScroll13->Value() / 10000.0));
    RedrawView();
}

// Zooms by changing the picture's user scale, then moves the view window's two scroll bars to
// suit. StepWireframeZoom() changes w and h in place according to the mouse button.
void ViewOptionsWindow::WireframeZoom(int button) {
    silently([button] {
        ViewWindow& v = form<ViewWindow>();
        PictureBox& picture = *v.Picture1;
        picture.setAutoRedraw(true);
        // The old height is kept because the scroll shift is worked out from the heights before
        // and after the step.
        const double h0 = picture.ScaleHeight();
        double w = picture.ScaleWidth(), h = h0;
        StepWireframeZoom(w, h, button);
        // Leaving here keeps the old scale and scroll positions, since neither has been touched
        // yet.
        if (!std::isfinite(w) || !std::isfinite(h)) return;
        picture.setScaleHeight(h);
        picture.setScaleWidth(w);
        // The outline's pixel position was computed with the old scale, so it has to be placed
        // again once both the height and the width are set.
        v.Shape5->place();
        const int d = WireframeZoomPanShift(h0, picture.ScaleHeight());
        // Widening to long long before subtracting keeps the difference from overflowing an int.
        // The same shift, derived from the height alone, is applied to both scroll bars.
        v.VScroll1->setValue(static_cast<long long>(v.VScroll1->Value()) - d);
        v.HScroll1->setValue(static_cast<long long>(v.HScroll1->Value()) - d);
    });
}

// A press on the pad switches to the shaded view before the drag begins at that point. The button
// and shift keys are ignored here; they count on each move, where DragShadedPad() passes them on.
void ViewOptionsWindow::StartShadedPadDrag(int, int, double x, double y) {
    Option11->setValue(true);
    form<ViewWindow>().BeginShadedDrag(x, y);
}

// The drag works on the offset kept in program().shaded, so its effect outlasts the drag and does
// not belong to this window.
void ViewOptionsWindow::DragShadedPad(int button, int shift, double x, double y) {
    form<ViewWindow>().StepShadedDrag(program().shaded.offset, true, button, shift, x, y);
}

void ViewOptionsWindow::EndShadedPadDrag() { program().dragActive = 0; }

// The shaded state is applied again before the redraw, so that the redraw already works with it.
void ViewOptionsWindow::SelectObjOption() {
    form<ViewWindow>().ReapplyShadedState();
    RedrawView();
}

void ViewOptionsWindow::RedrawProcedure() { RedrawView(); }

// Affects the current part only; ClearFirstPointsOfAllSlots() does the same for every slot of the
// store.
void ViewOptionsWindow::ClearFirstPoints() {
    ClearFirstPointSelection(program().store, CurrentPart());
    RedrawView();
}

void ViewOptionsWindow::ClearFirstPointsOfAllSlots() {
    ClearFirstPointSelectionOfAllSlots(program().store);
    RedrawView();
}

// The vx:: prefix is needed: without it the name would find this method instead of the free
// function that changes the store. The part number comes from HScroll4, while the caller names the
// profile. An empty result ends the call with the text boxes unchanged and no redraw.
void ViewOptionsWindow::NudgeProfilePoint(int axis, double amount, int profile) {
    const auto texts = vx::NudgeProfilePoint(program().store, axis, HScroll4->Value(), profile, amount);
    if (!texts) return;
    Text3->setText(texts->x);
    Text4->setText(texts->y);
    Text5->setText(texts->z);
    RedrawView();
}

// Enlarges the scale by a tenth, so the same picture area shows more and the drawing looks
// smaller: 100 by -80 becomes 110 by -88, with the sign and so the direction of y kept. Repeated
// calls multiply, two of them giving 1.21. Unlike WireframeZoom(), it leaves the scroll bars alone
// and asks for the redraw itself.
void ViewOptionsWindow::WireframeZoomOut() {
    PictureBox& picture = *form<ViewWindow>().Picture1;
    const double w = picture.ScaleWidth() * 1.1, h = picture.ScaleHeight() * 1.1;
    if (!std::isfinite(w) || !std::isfinite(h)) return;
    picture.setScaleHeight(h);
    picture.setScaleWidth(w);
    form<ViewWindow>().Shape5->place();
    RedrawView();
}

}  // namespace vx
