/*
 * Generates the points of a profile from formulas such as sine, parabola and circle, with the
 * parameters taken from sliders and their boxes. Moving a parameter slider writes its box, runs
 * any step of its own, then presses the generator button of the chosen Auto option. The generators
 * gather the controls into a struct, write the profile in the program store, and redraw only if
 * the result was kept. The resets work by moving sliders, so they pass through the same path. Some
 * values come from the box and others from the slider, which matters where the two differ in
 * scale.
 */
#include "profile/ui/ProfileFormulasWindow.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "controls/Layout.h"
#include "controls/QtPlatform.h"
#include "core/Command.h"
#include "core/Numbers.h"
#include "edit/ui/PreciseEditWindow.h"
#include "model/Program.h"
#include "profile/ui/EditProfileWindow.h"
#include "profile/ui/ProfilePad.h"
#include "profile/ui/ProfileViews.h"
#include "sweep/ui/ExtrudeWindow.h"
#include "sweep/ui/RevolveWindow.h"
#include "view/ui/Redraw.h"
#include "view/ui/ViewOptionsWindow.h"

namespace vx {

namespace {

// tip must not be null. An empty one leaves the button without a tooltip.
CommandButton* button(QWidget* parent, const char* name, const char* caption, const char* tip = "") {
    auto* b = new CommandButton(parent, name, caption);
    if (*tip) b->setToolTip(tip);
    return b;
}

// A parameter: its slider, its box, and what the slider's change writes into the box.
struct Parameter {
    // Both pointers only refer to the controls. Copies of this struct are free to make and own
    // nothing.
    HScrollBar* slider;
    TextBox* box;
    // How many slider steps make one unit in the box: with a divisor of 10, a slider at 500 shows
    // 50.
    double divisor;
};

// Builds a slider with its box under a caption of its own, as the narrow column needs.
Parameter parameter(QWidget* frame, RowLayout& rows, const char* caption, const char* sliderName, int min,
                    int max, int value, const char* boxName, const char* text, double divisor = 1) {
    // Value and text are given separately and are not checked against each other. No handler is
    // attached yet, so the text stays exactly as passed.
    auto* slider = new HScrollBar(frame, sliderName, min, max, value);
    auto* box = new TextBox(frame, boxName, text);
    // An empty caption adds no caption line, which lets a second slider stand under the caption of
    // the one before it, as the two ends of "Pts Range" do.
    if (*caption) rows.caption(caption);
    rows.line({slider, box});
    return {slider, box, divisor};
}

double lead(const TextBox* box) { return Val(box->Text()); }

}  // namespace

ProfileFormulasWindow::ProfileFormulasWindow() : Form(Name, " Profile  Formulas", true) {
    // Where a slider and its box start apart, the box's text is what the generators read until
    // the slider moves.
    std::vector<Parameter> parameters;
    // Stores the controls in the window's members and also in the list that is used below to
    // attach the handlers. A slider made without add would get no box update and no Auto step.
    auto add = [&parameters](Parameter p, HScrollBar*& slider, TextBox*& box) {
        slider = p.slider;
        box = p.box;
        parameters.push_back(p);
    };

    auto* global = new Frame(this, "Frame1", "Global Settings");
    RowLayout g(global);
    add(parameter(global, g, "Prof#", "HScroll25", 0, 62, 0, "Text30", "0"), HScroll25, Text30);
    // The box gives the generators their point count, while the slider gives the circle its last
    // point. See ReadFormulaParams.
    add(parameter(global, g, "Layers (max pts#)", "HScroll27", 0, 62, 36, "Text32", "36"), HScroll27, Text32);
    // "Pts Range": the end above the start. The end's box starts as designed; nothing reads it.
    add(parameter(global, g, "Pts Range", "HScroll24", 0, 62, 62, "Text29", "62"), HScroll24, Text29);
    add(parameter(global, g, "", "HScroll23", 0, 62, 0, "Text28", "0"), HScroll23, Text28);
    add(parameter(global, g, "Elev (Y)", "HScroll28", -1500, 1500, 300, "Text33", "300"), HScroll28, Text33);
    add(parameter(global, g, "X spacing", "HScroll17", -50, 50, 10, "Text20", "10"), HScroll17, Text20);
    add(parameter(global, g, "Z spacing", "HScroll16", -50, 50, 0, "Text17", "0"), HScroll16, Text17);
    add(parameter(global, g, "X decay", "HScroll4", -1000, 1000, 1, "Text27", "0", 100), HScroll4, Text27);
    add(parameter(global, g, "Y decay", "HScroll14", -1000, 1000, 0, "Text16", "0", 100), HScroll14, Text16);
    add(parameter(global, g, "Z decay", "HScroll18", -1000, 1000, 0, "Text34", "0", 100), HScroll18, Text34);
    add(parameter(global, g, "Angle Decay", "HScroll22", -1000, 1000, 0, "Text21", "0", 100), HScroll22,
        Text21);
    add(parameter(global, g, "Rnd Amnt X", "HScroll21", 0, 200, 0, "Text14", "0"), HScroll21, Text14);
    add(parameter(global, g, "Rnd Amnt y", "HScroll20", 0, 200, 0, "Text24", "0"), HScroll20, Text24);
    // 10.2857142857143 is 360 / 35, the angle between neighbours when 36 points span a full turn.
    // The slider counts hundredths and could not hold it exactly.
    add(parameter(global, g, "Deg", "HScroll5", -3600, 3600, 1000, "Text11", "10.2857142857143", 100),
        HScroll5, Text11);
    add(parameter(global, g, "X-- Start Position", "HScroll31", -100, 100, 0, "Text10", "0"), HScroll31,
        Text10);
    // The box starts at 2 with the slider at 0. Moving the slider to 1 and back writes "0", after
    // which the interval is 0 and no longer 2.
    add(parameter(global, g, "X Interval", "HScroll32", -20, 20, 0, "Text18", "2"), HScroll32, Text18);
    add(parameter(global, g, "Z-Start Pos", "HScroll33", -100, 100, 0, "Text19", "0"), HScroll33, Text19);
    add(parameter(global, g, "Z-Interval", "HScroll34", -20, 20, 0, "Text23", "2"), HScroll34, Text23);
    // The Auto options share a parent of their own: that keeps them one group.
    auto* autoGroup = new QWidget(global);
    Option1 = new OptionButton(autoGroup, "Option1", "Auto Sine");
    Option2 = new OptionButton(autoGroup, "Option2", "Auto Parab");
    Option3 = new OptionButton(autoGroup, "Option3", "Auto Circle");
    // Selected at the start, so moving a slider changes only the settings until an Auto option is
    // chosen.
    Option9 = new OptionButton(autoGroup, "Option9", "None", true);
    RowLayout(autoGroup).row("", {Option1, Option2}).row("", {Option3, Option9});
    Check2 = new CheckBox(global, "Check2", "Additive Effects", 0);
    g.full(autoGroup).full(Check2);

    auto* sine = new Frame(this, "Frame2", "Sine Effect");
    RowLayout s(sine);
    add(parameter(sine, s, "Ampl", "HScroll15", 0, 4000, 500, "Text22", "50", 10), HScroll15, Text22);
    Command7 = button(sine, "Command7", "Sine");
    Command11 = button(sine, "Command11", "Reset");
    s.line({Command7, Command11});

    auto* parabola = new Frame(this, "Frame3", "Parabula Effect");
    RowLayout pr(parabola);
    // The power is kept in hundredths: 200 on the slider is 2, a square. The range allows powers
    // from 0 to 3.
    add(parameter(parabola, pr, "Pwr", "HScroll30", 0, 300, 200, "Text25", "2", 100), HScroll30, Text25);
    add(parameter(parabola, pr, "Pwr Decay", "HScroll29", -500, 500, 0, "Text15", "0", 100), HScroll29,
        Text15);
    add(parameter(parabola, pr, "Parabula Ampl", "HScroll19", -600, 600, 36, "Text26", ".36", 100), HScroll19,
        Text26);
    Command4 = button(parabola, "Command4", "Parab");
    Command12 = button(parabola, "Command12", "Reset");
    pr.line({Command4, Command12});

    auto* circle = new Frame(this, "Frame4", "Circle Effect");
    RowLayout c(circle);
    add(parameter(circle, c, "Radius X", "HScroll2", 0, 400, 100, "Text8", "100"), HScroll2, Text8);
    add(parameter(circle, c, "Radius Z", "HScroll3", 0, 400, 100, "Text9", "100"), HScroll3, Text9);
    Command6 = button(circle, "Command6", "Circle");
    Command9 = button(circle, "Command9", "Reset");
    c.line({Command6, Command9});

    buildProfileViews(this, Name,
                      {nullptr,
                       {"view from front persepctive (X, Z )", "view from top persepctive (X, Y )",
                        "view from side persepctive (Z, Y )", "view from 3d persepctive (X, Y ,Z )",
                        "view from shaded perspective"}});
    RowLayout(this).full(global).full(sine).full(parabola).full(circle).full(FrameViews);

    // Hidden controls: nothing shows them.
    auto* hidden = new QWidget(this);
    hidden->setObjectName("HiddenControls");
    // The controls added below stay hidden with their parent, but ReadHiddenParams still reads
    // them.
    hidden->hide();
    Check1 = new CheckBox(hidden, "Check1", "Check1", 0);
    HScroll6 = new HScrollBar(hidden, "HScroll6", 1, 4, 2);
    Text4 = new TextBox(hidden, "Text4", "2");
    Text4->setEnabled(false);
    HScroll7 = new HScrollBar(hidden, "HScroll7", 0, 20, 1);
    Text2 = new TextBox(hidden, "Text2", "1");
    HScroll8 = new HScrollBar(hidden, "HScroll8", 0, 200, 20);
    Text1 = new TextBox(hidden, "Text1", ".02");
    HScroll9 = new HScrollBar(hidden, "HScroll9", 0, 600, 10);
    Text3 = new TextBox(hidden, "Text3", "10");
    HScroll10 = new HScrollBar(hidden, "HScroll10", 0, 600, 20);
    Text7 = new TextBox(hidden, "Text7", "20");
    HScroll11 = new HScrollBar(hidden, "HScroll11", 0, 10, 1);
    Text12 = new TextBox(hidden, "Text12", "1");
    HScroll12 = new HScrollBar(hidden, "HScroll12", 0, 50, 2);
    Text5 = new TextBox(hidden, "Text5", "2");
    HScroll13 = new HScrollBar(hidden, "HScroll13", 0, 10, 0);
    Text6 = new TextBox(hidden, "Text6", "0");
    HScroll1 = new HScrollBar(hidden, "HScroll1", 0, 59, 0);
    Text13 = new TextBox(hidden, "Text13", "0");
    Label13 = new Label(hidden, "Label13", "Layer Limit");
    HScroll26 = new HScrollBar(hidden, "HScroll26", 0, 64, 0);
    Text31 = new TextBox(hidden, "Text31", "0");
    Command2 = button(hidden, "Command2", "sin wave");
    Command1 = button(hidden, "Command1", "sin wave2");
    Command8 = button(hidden, "Command8", "sin wave 3");
    Command3 = button(hidden, "Command3", "funnel");
    Command5 = button(hidden, "Command5", "Parabula2", "creates varient of parbula based profile");
    Command10 = button(hidden, "Command10", "Sine X ", "creates sine wave shaped profile in x dir ");
    Command15 = button(hidden, "Command15", "Reg space X",
                       "creates reg spaces layers in resulting profile along x dir");
    RowLayout(hidden)
        .full(Check1)
        .row("power", {HScroll6, Text4})
        .row("freq", {HScroll7, Text2})
        .row("amplitute", {HScroll8, Text1})
        .row("add to x", {HScroll9, Text3})
        .row("add to y", {HScroll10, Text7})
        .row("affect", {HScroll11, Text12})
        .row("spacing", {HScroll12, Text5})
        .row("starting pos ", {HScroll13, Text6})
        .row("", {Label13, HScroll1, Text13})
        .row("", {HScroll26, Text31})
        .row("", {Command2, Command1, Command8, Command3})
        .row("", {Command5, Command10, Command15});

    // Each parameter slider writes its box, runs the steps of its own, then the Auto step.
    auto extraStep = [this](HScrollBar* slider) -> std::function<void()> {
        // Found by comparing pointers, so it works only after add has filled the members. Calling
        // it earlier would compare against pointers not yet set.
        if (slider == HScroll23)
            return [this] {
                form<RevolveWindow>().HScroll6->setValue(HScroll23->Value());
                RedrawView();
            };
        if (slider == HScroll25)
            return [this] {
                // Takes the profile chosen in EditProfileWindow, not the one just picked here, as
                // SelectProfileToCopy does in the other window.
                form<ExtrudeWindow>().HScroll4->setValue(form<EditProfileWindow>().HScroll25->Value());
                // Keeps the view options on the profile picked here before the redraw, so that the
                // drawing follows the choice.
                form<ViewOptionsWindow>().HScroll3->setValue(HScroll25->Value());
                RedrawView();
            };
        if (slider == HScroll27)
            return [this] {
                const int layers = HScroll27->Value();
                // Stores the slider's value as it stands: 36 on the slider is 36 in the header.
                // The cast is harmless, since the slider does not go beyond 62.
                program().store.profileHeader(form<ViewOptionsWindow>().CurrentProfile()).PtsPerLayerMinus1 =
                    static_cast<int16_t>(layers);
                // One layer has no step between points: "Deg" keeps what it shows.
                double degrees = 0;
                // Writes the box and leaves slider HScroll5 alone. This keeps all the digits of
                // the angle, where a slider in hundredths would round it, and sets off no extra
                // Auto step.
                if (DegreesForLayers(layers, degrees)) Text11->setText(NumberText(degrees));
                // If this moves HScroll24, that slider's own change runs first, Auto step
                // included. One move of "Layers" can therefore run the chosen generator twice.
                HScroll24->setValue(layers);
                RedrawView();
            };
        // Becomes an empty function, which the change handler tests for before calling.
        return nullptr;
    };
    for (const Parameter& p : parameters) {
        // Both p and the extra step are copied into the handler, because the list and the local
        // helpers are gone once the constructor returns.
        p.slider->onChange = [this, p, extra = extraStep(p.slider)] {
            // The box has to be written first, since the generators started by AutoStep read most
            // of their parameters from the boxes.
            p.box->setText(NumberText(p.slider->Value() / p.divisor));
            // Runs before the Auto step so that the generator sees its results, such as the new
            // "Deg" that a change of layers brings.
            if (extra) extra();
            AutoStep();
        };
        formulaMessages_.watch(p.slider);
    }
    // Typing a count acts at each key release and does not move HScroll27, so neither the angle
    // nor the Auto step follows from it.
    Text32->onKeyUp = [this](int, int) { SetPointCountFromText(); };

    Command7->onClick = [this] { SineProfile(); };
    Command4->onClick = [this] { ParabolaProfile(); };
    Command6->onClick = [this] { CircleProfile(); };
    // The sine reset acts as soon as the mouse button goes down, whereas the other two resets wait
    // for the click.
    Command11->onMouseDown = [this](int, int, double, double) { ResetSineEffect(); };
    Command12->onClick = [this] { ResetParabolaEffect(); };
    Command9->onClick = [this] { ResetCircleEffect(); };

    // The hidden sliders show their values as whole numbers; "Layer Limit" also sets the revolve
    // window's layer limit and the end of its layer range.
    for (auto [slider, box] : {std::pair{HScroll6, Text4},
                               {HScroll7, Text2},
                               {HScroll8, Text1},
                               {HScroll9, Text3},
                               {HScroll10, Text7},
                               {HScroll11, Text12},
                               {HScroll12, Text5},
                               {HScroll13, Text6},
                               {HScroll26, Text31}})
        slider->onChange = [slider = slider, box = box] { box->setText(IntText(slider->Value())); };
    // Reaches beyond this window: both revolve sliders take the new limit at once.
    HScroll1->onChange = [this] {
        Text13->setText(IntText(HScroll1->Value()));
        RevolveWindow& rp = form<RevolveWindow>();
        rp.HScroll22->setValue(HScroll1->Value());
        rp.HScroll3->setValue(HScroll1->Value());
    };

    // The hidden generators: the sines and "funnel" leave the view as it is.
    auto sineForm = [this](HiddenSine form) {
        // The returned handler keeps its own copy of form, so the three buttons share this code
        // and differ only in the wave they ask for.
        return [this, form] { ranFinite(HiddenSineProfile(program().store, ReadHiddenParams(), form)); };
    };
    Command2->onClick = sineForm(HiddenSine::Wave);
    Command1->onClick = sineForm(HiddenSine::Wave2);
    Command8->onClick = sineForm(HiddenSine::Wave3);
    Command3->onClick = [this] { ranFinite(FunnelProfile(program().store, ReadHiddenParams())); };
    // This generator and the two below switch to the profile drawing first. They redraw only if
    // the result was kept, so a refused result leaves the screen as it was and shows the message.
    Command5->onClick = [this] {
        selectProfileDrawing();
        if (ranFinite(Parabola2Profile(program().store, ReadHiddenParams()))) RedrawView();
    };
    // Draws on the program's random generator, as the "Reg space X" button does, so its result can
    // depend on what has already used that generator.
    Command10->onClick = [this] {
        selectProfileDrawing();
        if (ranFinite(SineXProfile(program().store, ReadHiddenParams(), program().rng))) RedrawView();
    };
    Command15->onClick = [this] {
        selectProfileDrawing();
        if (ranFinite(RegularSpaceXProfile(program().store, ReadHiddenParams(), program().rng))) RedrawView();
    };

    setSizeTwips(4020, 10140);
}

// A starting value sets off no change handler, so the revolve window has to be given the start of
// the point range here once.
void ProfileFormulasWindow::load() {
    form<RevolveWindow>().HScroll6->setValue(HScroll23->Value());
    // Cuts the limit from 62 to 36, the number that resetShared also uses for the range end and
    // the layers.
    for (HScrollBar* s : {HScroll27, HScroll24, HScroll23, HScroll25}) s->setMax(36);
}

// Collects the parameters of the three visible generators. Values that may have fractions come
// from the boxes and accept typing finer than a slider step. Those read from sliders ignore typed
// text.
FormulaParams ProfileFormulasWindow::ReadFormulaParams() {
    FormulaParams p;
    p.Profile = HScroll25->Value();
    p.CurrentProfile = form<ViewOptionsWindow>().CurrentProfile();
    // The box and the slider may disagree. With 20 typed in Text32 and HScroll27 still at 36, the
    // point count is taken from the typed text while LastCirclePoint is 36.
    p.PointCount = TakePointCountBox(Text32);
    p.LastCirclePoint = HScroll27->Value();
    p.RangeStart = HScroll23->Value();
    p.RangeEnd = HScroll24->Value();
    p.Elevation = HScroll28->Value();
    // Taken from the slider, so an amount typed into Text14 has no effect here. ReadHiddenParams
    // reads that same box and does see it.
    p.RandomX = HScroll21->Value();
    p.RandomY = HScroll20->Value();
    p.XSpacing = lead(Text20);
    p.ZSpacing = lead(Text17);
    p.XDecay = lead(Text27);
    p.YDecay = lead(Text16);
    p.ZDecay = lead(Text34);
    p.AngleDecay = lead(Text21);
    p.Degrees = lead(Text11);
    p.XStart = lead(Text10);
    p.XInterval = lead(Text18);
    p.ZStart = lead(Text19);
    p.ZInterval = lead(Text23);
    p.Amplitude = lead(Text22);
    p.Power = lead(Text25);
    p.PowerDecay = lead(Text15);
    p.ParabolaAmplitude = lead(Text26);
    p.RadiusX = lead(Text8);
    p.RadiusZ = lead(Text9);
    p.Additive = Check2->checked();
    PreciseEditWindow& pe = form<PreciseEditWindow>();
    // Text5 and Text3 give X and Z of the pivot here. ReadHiddenParams and ReadRangeParams take X
    // and Y instead, from Text5 and Text9.
    p.PivotX = lead(pe.Text5);
    p.PivotZ = lead(pe.Text3);
    return p;
}

// Several quantities are read twice, once raw from the slider and once from the box, and the two
// differ by the slider's divisor. Take care to keep each generator on the one it was given.
HiddenFormulaParams ProfileFormulasWindow::ReadHiddenParams() {
    HiddenFormulaParams p;
    p.Profile = HScroll25->Value();
    p.RangeStart = HScroll23->Value();
    p.RangeEnd = HScroll24->Value();
    p.WaveAmplitude = lead(Text1);
    p.Frequency = lead(Text2);
    p.AddToX = lead(Text3);
    p.AddToY = lead(Text7);
    p.Spacing = lead(Text5);
    p.Affect = lead(Text12);
    p.LayerLimit = lead(Text13);
    p.Elevation = HScroll28->Value();
    p.XSpacing = HScroll17->Value();
    p.ZDecay = HScroll18->Value();
    // The raw slider value: at the starting position this is 36, while ParabolaAmplitudeText below
    // gets .36.
    p.ParabolaAmplitude = HScroll19->Value();
    p.AmplitudeText = lead(Text22);
    p.AngleDecayText = lead(Text21);
    p.XSpacingText = lead(Text20);
    p.ZSpacingText = lead(Text17);
    p.XIntervalText = lead(Text18);
    p.ZStartText = lead(Text19);
    p.ZIntervalText = lead(Text23);
    p.PowerDecayText = lead(Text15);
    p.RandomXText = lead(Text14);
    p.RandomYText = lead(Text24);
    p.ParabolaAmplitudeText = lead(Text26);
    PreciseEditWindow& pe = form<PreciseEditWindow>();
    p.PivotX = lead(pe.Text5);
    p.PivotY = lead(pe.Text9);
    return p;
}

// Serves the range procedures further down and not the generators. It extends the shared selection
// with the elevation, the plane of the chosen view and the X and Y of the pivot.
ProfileEditParams ProfileFormulasWindow::ReadRangeParams() {
    ProfileEditParams p = ReadProfileSelection(*this);
    p.Elevation = HScroll28->Value();
    p.Plane = ChosenPlane();
    PreciseEditWindow& pe = form<PreciseEditWindow>();
    p.PivotX = lead(pe.Text5);
    p.PivotY = lead(pe.Text9);
    // Borrows the hidden "add to y" box, which starts at 20.
    p.LineStep = lead(Text7);
    return p;
}

// The vx:: picks the free function that does the work. The plain name would find this method
// itself. The parabola and circle methods follow the same pattern.
void ProfileFormulasWindow::SineProfile() {
    if (ranFinite(vx::SineProfile(program().store, ReadFormulaParams(), program().rng))) RedrawView();
}

void ProfileFormulasWindow::ParabolaProfile() {
    if (ranFinite(vx::ParabolaProfile(program().store, ReadFormulaParams(), program().rng))) RedrawView();
}

void ProfileFormulasWindow::CircleProfile() {
    if (ranFinite(vx::CircleProfile(program().store, ReadFormulaParams(), program().rng))) RedrawView();
}

// Passes its argument back so that a caller can report a refused result and decide about the
// redraw in one condition. kept is false when the generator turned its result down.
bool ProfileFormulasWindow::ranFinite(bool kept) {
    if (!kept) formulaMessages_.show(FormulaTooLargeMessage());
    return kept;
}

// At most one generator runs, since the options form one group. With "None" chosen this does
// nothing.
void ProfileFormulasWindow::AutoStep() {
    // The generators run as the program pressing their buttons.
    if (Option1->Value())
        Command7->press();
    else if (Option2->Value())
        Command4->press();
    else if (Option3->Value())
        Command6->press();
}

// Holds the part common to all three resets. The caller sets the start positions and intervals
// afterwards, because their values differ from effect to effect.
void ProfileFormulasWindow::resetShared() {
    // In this order; each slider that moves runs its own change, Auto step included.
    const std::pair<HScrollBar*, int> steps[] = {
        {HScroll2, 100}, {HScroll3, 100}, {HScroll15, 500}, {HScroll23, 0},   {HScroll24, 36},
        {HScroll27, 36}, {HScroll20, 0},  {HScroll21, 0},   {HScroll28, 300}, {HScroll20, 0},
        {HScroll17, 10}, {HScroll16, 0},  {HScroll4, 0},    {HScroll14, 0},   {HScroll18, 0},
        {HScroll22, 0},  {HScroll25, 0},  {HScroll5, 1000}};
    // A slider already at its value runs no change, so text typed into its box stays. With an Auto
    // option chosen, each slider that does move runs the generator on settings that are only
    // partly reset.
    for (const auto& [slider, value] : steps) slider->setValue(value);
}

// Beyond the shared values it sets start positions of 0 and intervals of 2 for X and Z.
void ProfileFormulasWindow::ResetSineEffect() {
    resetShared();
    for (const auto& [slider, value] :
         {std::pair{HScroll34, 2}, {HScroll33, 0}, {HScroll32, 2}, {HScroll31, 0}})
        slider->setValue(value);
    // Makes sure the generator runs once more with all the values in place, even if none of the
    // sliders had to move.
    AutoStep();
}

void ProfileFormulasWindow::ResetParabolaEffect() {
    // The values that follow are slider units: 200 becomes a power of 2 and 36 an amplitude of .36
    // in the boxes.
    resetShared();
    // x counters -36, -34, ..., 36 over points 0..36: a parabola centred on the origin.
    for (const auto& [slider, value] : {std::pair{HScroll30, 200},
                                        {HScroll29, 0},
                                        {HScroll19, 36},
                                        {HScroll34, 2},
                                        {HScroll33, 0},
                                        {HScroll32, 2},
                                        {HScroll31, -36}})
        slider->setValue(value);
}

// Sets start positions and intervals to 0, unlike the other resets, which give both intervals 2.
void ProfileFormulasWindow::ResetCircleEffect() {
    resetShared();
    for (const auto& [slider, value] : {std::pair{HScroll2, 100},
                                        {HScroll3, 100},
                                        {HScroll34, 0},
                                        {HScroll33, 0},
                                        {HScroll32, 0},
                                        {HScroll31, 0}})
        slider->setValue(value);
    // The boxes read "0" even where their slider already stood at 0.
    for (TextBox* box : {Text23, Text10, Text18, Text19}) box->setText("0");
    // Needed after the boxes were written directly: setText does not pass through a slider's
    // change, so no Auto step has seen these zeros yet.
    AutoStep();
}

void ProfileFormulasWindow::SetPointCountFromText() {
    // Writes a different header field from the one the "Layers" slider writes, which is
    // PtsPerLayerMinus1. Typing a count leaves that one unchanged.
    program().store.profileHeader(form<ViewOptionsWindow>().CurrentProfile()).PointCount =
        TakePointCountBox(Text32);
    RedrawView();
}

void ProfileFormulasWindow::selectProfileDrawing() {
    ViewOptionsWindow& options = form<ViewOptionsWindow>();
    // Tested first so that an option already chosen is not set again.
    if (!options.Option1->Value()) options.Option1->setValue(true);
}

void ProfileFormulasWindow::FillPointRangeLine() {
    // The drawing is switched before the points are filled in, and the redraw follows only if the
    // result was kept.
    selectProfileDrawing();
    if (ranFinite(vx::FillPointRangeLine(program().store, ReadRangeParams(), program().rng))) RedrawView();
}

void ProfileFormulasWindow::CopyLayerToProfile() {
    // A layer beyond the part or the grid ends it silently, keeping the points already taken.
    silently([this] {
        selectProfileDrawing();
        // The layer is the one chosen in PreciseEditWindow. HScroll18 goes in as its raw slider
        // value: 50 arrives as 50, although its box shows a hundredth of that.
        CopyPartLayerToProfile(program().store, ReadRangeParams(), form<ViewOptionsWindow>().CurrentPart(),
                               form<PreciseEditWindow>().HScroll5->Value(), HScroll18->Value());
        // Stands inside the silent block, so it is skipped when the copy breaks off. The points
        // taken so far are then in the store but not yet on the screen.
        RedrawView();
    });
}

void ProfileFormulasWindow::SetRangeElevation() {
    // Elevation and plane both travel in the parameters: the height is HScroll28 and the plane
    // depends on which view is chosen.
    SetPlaneElevation(program().store, ReadRangeParams());
    RedrawView();
}

// Does not redraw, so the old drawing remains until something else does.
void ProfileFormulasWindow::ClearPointCount() { ResetDrawPosition(program().store, ReadRangeParams()); }

void ProfileFormulasWindow::CopyToProfileRange() {
    // Needs no vx::, because this class has no member called CopyProfileToRange.
    CopyProfileToRange(program().store, ReadRangeParams());
    RedrawView();
}

void ProfileFormulasWindow::EraseProfileRange() {
    // Here vx:: is required, since the method has the same name as the free function it calls.
    vx::EraseProfileRange(program().store, ReadRangeParams());
    RedrawView();
}

void ProfileFormulasWindow::MirroredCopy(ProfileAxis axis) {
    MirroredCopyToRange(program().store, ReadRangeParams(), axis);
    RedrawView();
}

void ProfileFormulasWindow::SpaceRangeByMissingAmount(ProfileAxis axis) {
    // The amount is the raw amplitude slider. At its starting position that is 500, not the 50 in
    // its box.
    vx::SpaceRangeByMissingAmount(program().store, ReadRangeParams(), axis, HScroll15->Value());
    RedrawView();
}

void ProfileFormulasWindow::EnterPointFromMissingBox(ProfileAxis axis) {
    // Passes the layer slider as the value to enter, and leaves redrawing to the caller.
    vx::EnterPointFromMissingBox(program().store, ReadRangeParams(), axis, HScroll27->Value());
}

void ProfileFormulasWindow::PadMouseDown(int, int, double x, double y) { ProfilePadPress(x, y); }

void ProfileFormulasWindow::PadMouseMove(int button, int shift, double x, double y) {
    const int j = HScroll25->Value();
    // The profile is given as both start and end, so a drag reaches a single profile, and in it
    // only the chosen range of points.
    const ProfilePadTargets t{j, j, HScroll23->Value(), HScroll24->Value()};
    ProfilePadMove(t, PadModeOf(Option1, Option2, Option3), button, shift, x, y);
}

void ProfileFormulasWindow::PadMouseUp(int, int, double, double) { ProfilePadRelease(); }

}  // namespace vx
