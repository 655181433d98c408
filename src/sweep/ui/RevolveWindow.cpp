/*
 * Builds the revolve window from tables and runs the revolve of a profile into a part. The
 * constructor turns the slider and check box rows into controls, gives plain rows one shared
 * handler and then wires the controls that need more than one step. A change goes slider, box
 * text, profile record and then, under Auto Revolve, a press of the revolve button. RevolveProfile
 * copies the boxes into the program's shared edit parameters, sweeps the rings, writes them to the
 * part and builds faces and caps. The box texts, not the slider positions, supply most of the
 * sweep's values, so a handler has to update its box before it asks for a revolve.
 */
#include "sweep/ui/RevolveWindow.h"

#include <QLabel>
#include <algorithm>
#include <string>

#include "controls/Layout.h"
#include "core/Errors.h"
#include "core/Numbers.h"
#include "edit/LayerTools.h"
#include "edit/ui/PreciseEditWindow.h"
#include "mesh/ui/FaceBuilderWindow.h"
#include "model/Program.h"
#include "model/ui/FaceBuilders.h"
#include "model/ui/Refresh.h"
#include "sweep/ui/SeamWeld.h"
#include "view/ui/Redraw.h"
#include "view/ui/ViewOptionsWindow.h"

namespace vx {

namespace {

std::string num(int v) { return IntText(v); }

// Where a slider row stores the value it has just shown: a general field of the current profile,
// or a field of the section record of the current profile that a selector slider chooses.
struct Field {
    // At most one of general and section is set in a row. With neither, the handler only updates
    // the box, and the value reaches the revolve through that text or the slider itself.
    double ProfileHeader::*general = nullptr;
    double ProfilePoint::*section = nullptr;
    // Needed whenever section is set, since the handler reads this slider to find which record to
    // write. It is a pointer to member because the tables exist before the window does.
    HScrollBar* RevolveWindow::*selector = nullptr;
};
constexpr Field none() { return Field{}; }
constexpr Field general(double ProfileHeader::*f) { return Field{f, nullptr, nullptr}; }
// Fields of the record that the hidden "Section" selector chooses, and of the one "Layer" chooses.
constexpr Field ofSection(double ProfilePoint::*f) { return Field{nullptr, f, &RevolveWindow::HScroll7}; }
constexpr Field ofLayer(double ProfilePoint::*f) { return Field{nullptr, f, &RevolveWindow::HScroll27}; }

// The column order of the braces in the tables. The value is the starting position and large the
// big step; the small step is 1 for every row and is passed in the constructor.
struct Range {
    int min, max, value, large;
};

// The row's handler shows v / divisor in its box, stores that text's number in its field and, when
// marked, ends with the Auto Revolve step. A row with its own handler has the divisor 0.
constexpr int OwnHandler = 0;
constexpr bool AR = true, NoAR = false;
// Names for the last column of both row types. Shown is false because that column is the hidden
// flag.
constexpr bool Shown = false, Hidden = true;

// One slider with its optional box. The members are filled by position, so a new one in the middle
// shifts every row of the three tables.
struct SliderRow {
    HScrollBar* RevolveWindow::*bar;
    const char* barName;
    Range range;
    const char* label;
    const char* tip;
    // Null for a row without a box. Such a row must use OwnHandler, because the shared handler
    // writes to the box without testing it.
    TextBox* RevolveWindow::*box;
    const char* boxName;
    // The text the box starts with, which is not worked out from the slider's start value.
    // HScroll6 starts at 1 while its box Text33 starts with "0", and the box catches up when the
    // slider's handler runs.
    const char* text;
    // Turns whole slider steps into fractions: "Degrees Per Section" at 1000 with the divisor 100
    // stands for 10 degrees.
    int divisor;
    Field field;
    bool autoRevolve;
    bool hidden;
};

// Yields two columns from one name, the member pointer and the control's name as text, so the two
// cannot drift apart.
#define VX_BAR(n) &RevolveWindow::n, #n
#define VX_BOX(n, text) &RevolveWindow::n, #n, text
// Fills the same three columns as VX_BOX, which keeps the columns after it in place.
#define VX_NO_BOX nullptr, nullptr, ""

// clang-format off

// Frame "Simple Revolve": the section and layer editors, outside the frame's visible area.
const SliderRow kSimpleRows[] = {
    {VX_BAR(HScroll7),  {0, 119, 0, 1},         "Section", "", VX_BOX(Text2, "0"),  1,   none(), AR, Hidden},
    {VX_BAR(HScroll12), {-400, 400, 0, 1},      "Move X",  "", VX_BOX(Text14, "0"), 1,   ofSection(&ProfilePoint::MoveX), AR, Hidden},
    {VX_BAR(HScroll14), {-400, 400, 0, 1},      "Move Y",  "", VX_BOX(Text15, "0"), 1,   ofSection(&ProfilePoint::MoveY), AR, Hidden},
    {VX_BAR(HScroll18), {-400, 400, 0, 1},      "Move Z",  "", VX_BOX(Text16, "0"), 1,   ofSection(&ProfilePoint::MoveZ), AR, Hidden},
    {VX_BAR(HScroll19), {-3600, 3600, 0, 10},   "Angle ",  "angle to start revolution (adds to start pos)",
                                                               VX_BOX(Text17, "0"), 10,  ofSection(&ProfilePoint::AngleZ), AR, Hidden},
    {VX_BAR(HScroll40), {-1000, 1000, 0, 10},   "mult X",  "", VX_BOX(Text37, "0"), 100, ofSection(&ProfilePoint::MultX), AR, Hidden},
    {VX_BAR(HScroll41), {-1000, 1000, 0, 10},   "Mult Y",  "", VX_BOX(Text38, "0"), 100, ofSection(&ProfilePoint::MultY), AR, Hidden},
    {VX_BAR(HScroll44), {-1000, 1000, 100, 1},  "",        "", VX_NO_BOX,           OwnHandler, none(), NoAR, Hidden},
    {VX_BAR(HScroll27), {0, 119, 0, 1},         "Layer",   "", VX_BOX(Text26, "0"), 1,   none(), AR, Hidden},
    {VX_BAR(HScroll25), {-400, 400, 0, 1},      "Move X",  "", VX_BOX(Text19, "0"), 1,   ofLayer(&ProfilePoint::BendMoveX), AR, Hidden},
    {VX_BAR(HScroll23), {-400, 400, 0, 1},      "Move Y",  "", VX_BOX(Text10, "0"), 1,   ofLayer(&ProfilePoint::BendMoveY), AR, Hidden},
    {VX_BAR(HScroll26), {-400, 400, 0, 1},      "Move Z",  "", VX_BOX(Text20, "0"), 1,   ofLayer(&ProfilePoint::BendMoveZ), AR, Hidden},
    {VX_BAR(HScroll28), {-1000, 1000, 100, 1},  "Mult X",  "", VX_BOX(Text21, "1"), 100, ofLayer(&ProfilePoint::BendMultX), AR, Hidden},
    {VX_BAR(HScroll30), {-1000, 1000, 100, 1},  "Mult Y",  "", VX_BOX(Text23, "1"), 100, ofLayer(&ProfilePoint::BendMultY), AR, Hidden},
    {VX_BAR(HScroll45), {-1000, 1000, 100, 1},  "",        "", VX_NO_BOX,           OwnHandler, none(), NoAR, Hidden},
    {VX_BAR(HScroll38), {-3600, 3600, 100, 10}, "Angle X", "", VX_BOX(Text35, "1"), 10,  ofLayer(&ProfilePoint::BendAngleX), AR, Hidden},
    {VX_BAR(HScroll37), {-3600, 3600, 100, 10}, "Angle Y", "", VX_BOX(Text32, "1"), 10,  ofLayer(&ProfilePoint::BendAngleY), AR, Hidden},
    {VX_BAR(HScroll39), {-3600, 3600, 100, 10}, "Angle Z", "", VX_BOX(Text36, "1"), 10,  ofLayer(&ProfilePoint::BendAngleZ), AR, Hidden},
    {VX_BAR(HScroll24), {-90, 90, 0, 1},        "Angle Decay", "Amount of decay in angle incr ",
                                                               VX_BOX(Text25, "0"), 2,   none(), AR, Hidden},
    {VX_BAR(HScroll29), {0, 100, 0, 1},         "",        "", VX_BOX(Text22, "0"), OwnHandler, none(), NoAR, Hidden},
};

// Frame "Simple Revolve Settings".
const SliderRow kSettingsRows[] = {
    {VX_BAR(HScroll21), {0, 1, 0, 1},            "Part #", "select part# to create ",
                                                 VX_BOX(Text4, "0"),    OwnHandler, none(), NoAR, Shown},
    {VX_BAR(HScroll20), {0, 119, 1, 1},          "Profile #", "number of points to count by (use diff amounts for gear like affects)",
                                                 VX_BOX(Text18, "0"),   OwnHandler, none(), NoAR, Shown},
    {VX_BAR(HScroll22), {0, 62, 62, 1},          "Layers Limit ", "total number of layers in obj (set limit of layers allowed)",
                                                 VX_NO_BOX,             OwnHandler, none(), NoAR, Hidden},
    {VX_BAR(HScroll10), {3, 61, 36, 1},          "Sections", "total number of points to revolve (total sides of final obj= points-1)",
                                                 VX_BOX(Text8, "36"),   OwnHandler, none(), NoAR, Shown},
    {VX_BAR(HScroll4),  {-12000, 12000, 1000, 10}, "Degrees Per Section", "number of degrees between each successive point in obj",
                                                 VX_BOX(Text9, "10"),   100, none(), AR, Shown},
    {VX_BAR(HScroll42), {-100, 100, 0, 10},      "Reg Spa Z", "",
                                                 VX_BOX(Text39, "0"),   1,   none(), AR, Shown},
    {VX_BAR(HScroll15), {-32, 32, 3, 1},         "Petals X Dir", "number of petals in x dir",
                                                 VX_BOX(Text46, "3"),   1,   none(), AR, Shown},
    {VX_BAR(HScroll13), {-32, 32, 3, 1},         "Petals Y Dir", "number of petals in y dir",
                                                 VX_BOX(Text11, "3"),   1,   none(), AR, Shown},
    {VX_BAR(HScroll8),  {-2000, 2000, 0, 1},     "Petal Amp", "amount of to petal size scale ",
                                                 VX_BOX(Text5, "0"),    10,  none(), AR, Shown},
    {VX_BAR(HScroll1),  {-100, 100, 0, 1},       "Corkscrew Scale", "Amount of corkscrew effect per revolution ",
                                                 VX_BOX(Text1, "0"),    1,   none(), AR, Shown},
    {VX_BAR(HScroll5),  {-1000, 1000, 0, 1},     "Spiral Scale", "amount of spiral spacing in spiral revolve",
                                                 VX_BOX(Text3, "0"),    10,  none(), AR, Shown},
    {VX_BAR(HScroll46), {-100, 100, 0, 1},       "Degree Decay", "",
                                                 VX_BOX(Text40, "0"),   10,  none(), AR, Shown},
    {VX_BAR(HScroll47), {0, 119, 119, 1},        "Layers End", "",
                                                 VX_BOX(Text41, "119"), 1,   none(), NoAR, Shown},
    {VX_BAR(HScroll48), {0, 119, 0, 1},          "Layers Start", "",
                                                 VX_BOX(Text42, "0"),   1,   none(), NoAR, Shown},
    {VX_BAR(HScroll49), {0, 61, 31, 1},          "Sections out of (", "",
                                                 VX_BOX(Text44, "31"),  OwnHandler, none(), NoAR, Shown},
    {VX_BAR(HScroll50), {0, 60, 31, 1},          "Sections total", "",
                                                 VX_BOX(Text47, "31"),  OwnHandler, none(), NoAR, Shown},
};

// Frame "General Positioning", with its hidden state holders last.
const SliderRow kGeneralRows[] = {
    {VX_BAR(HScroll32), {-1200, 1200, 0, 50},   "Gen Move X",  "", VX_BOX(Text27, "0"), 1,   general(&ProfileHeader::GeneralMoveX),  AR, Shown},
    {VX_BAR(HScroll33), {-1200, 1200, 0, 50},   "Gen Move Y",  "", VX_BOX(Text28, "0"), 1,   general(&ProfileHeader::GeneralMoveY),  AR, Shown},
    {VX_BAR(HScroll31), {-1200, 1200, 0, 50},   "Gen Move Z",  "", VX_BOX(Text24, "0"), 1,   general(&ProfileHeader::GeneralMoveZ),  AR, Shown},
    {VX_BAR(HScroll17), {-1000, 1000, 100, 10}, "Multiply X",  "", VX_BOX(Text13, "1"), 100, general(&ProfileHeader::GeneralMultX),  AR, Shown},
    {VX_BAR(HScroll2),  {-1000, 1000, 100, 10}, "Multiply Y",  "", VX_BOX(Text45, "1"), 100, general(&ProfileHeader::GeneralMultY),  AR, Shown},
    {VX_BAR(HScroll51), {-1000, 1000, 100, 10}, "",            "", VX_NO_BOX,           OwnHandler, none(),                      NoAR, Shown},
    {VX_BAR(HScroll16), {-1000, 1000, 100, 10}, "Multiply Z",  "", VX_BOX(Text12, "1"), 100, general(&ProfileHeader::GeneralMultZ),  AR, Shown},
    {VX_BAR(HScroll35), {-360, 360, 0, 15},     "Gen Angle Z", "", VX_BOX(Text30, "0"), 1,   general(&ProfileHeader::GeneralAngleZ), AR, Shown},
    {VX_BAR(HScroll34), {-360, 360, 0, 15},     "Gen Angle Y", "", VX_BOX(Text29, "0"), 1,   general(&ProfileHeader::GeneralAngleY), AR, Shown},
    {VX_BAR(HScroll36), {-360, 360, 0, 15},     "Gen Angle X", "", VX_BOX(Text31, "0"), 1,   general(&ProfileHeader::GeneralAngleX), AR, Shown},
    {VX_BAR(HScroll3),  {0, 62, 62, 1},         "Layers End",   "top cutoff (layer) of obj to be revolved",
                                                                   VX_BOX(Text34, "62"), 1,  none(), AR, Hidden},
    {VX_BAR(HScroll6),  {0, 119, 1, 1},         "Layers Start", "bottom cutoff (layer) of obj to be revolved",
                                                                   VX_BOX(Text33, "0"), 1,   none(), AR, Hidden},
    {VX_BAR(HScroll9),  {0, 119, 0, 1},         "Points End",   "point number of obj to end at for revolve",
                                                                   VX_BOX(Text6, "36"), 1,   none(), NoAR, Hidden},
    {VX_BAR(HScroll11), {0, 119, 0, 1},         "Points Start", "point number of obj to start at for revolve",
                                                                   VX_BOX(Text7, "0"),  OwnHandler, none(), NoAR, Hidden},
};

// clang-format on

#undef VX_BAR
#undef VX_BOX
#undef VX_NO_BOX

// One check box. Its handler, if it has one, only asks for a revolve; the state is read with
// checked() when RevolveProfile runs.
struct CheckRow {
    CheckBox* RevolveWindow::*box;
    const char* name;
    const char* caption;
    const char* tip;
    bool autoRevolve;  // a click ends with the Auto Revolve step
    bool hidden;
};

// clang-format off

// The check boxes of frame "Simple Revolve".
const CheckRow kSimpleChecks[] = {
    {&RevolveWindow::Check9,  "Check9",  "Cap End",           "check to generate side cap in obj",            AR,   Shown},
    {&RevolveWindow::Check7,  "Check7",  "Top Cap",           "check to generate top cap in obj",             AR,   Shown},
    {&RevolveWindow::Check1,  "Check1",  "Match ends",        "matches ends together of revolved obj",        NoAR, Shown},
    {&RevolveWindow::Check10, "Check10", "Cap Start",         "check to generate sides start cap in obj",     AR,   Shown},
    {&RevolveWindow::Check6,  "Check6",  "Bottom cap",        "check to generate bottom cap in obj",          AR,   Shown},
    {&RevolveWindow::Check2,  "Check2",  "seemless",          "joins ends togehter as a seemless obj ",       NoAR, Shown},
    {&RevolveWindow::Check8,  "Check8",  "Auto Join Ends",    "Check to Auto joins ends ",                    NoAR, Hidden},
    {&RevolveWindow::Check4,  "Check4",  "seemless",          "",                                             NoAR, Hidden},
    {&RevolveWindow::Check5,  "Check5",  "Generate Profiles", "check to generate profiles from revolved obj", NoAR, Hidden},
};

// clang-format on

}  // namespace

// The order matters: build creates every slider and box first, the layout then places them, and
// the special handlers come last. Start values go in through the control constructors before any
// handler is attached, so building the window writes nothing to the model.
RevolveWindow::RevolveWindow() : Form(Name, "Revolve Profile", true) {
    Frame1 = new Frame(this, "Frame1", "Simple Revolve");
    Frame1->setToolTip("Settings for generating revolving profile");
    Frame5 = new Frame(this, "Frame5", "Simple Revolve Settings");
    Frame2 = new Frame(this, "Frame2", "General Positioning");

    // Builds the controls of a frame's rows and gives each row its handler; the visible rows are laid
    // out as a caption above the slider and its box, so that the window fits the tool column.
    auto build = [this](Frame* frame, const auto& rows) {
        for (const SliderRow& r : rows) {
            HScrollBar* bar =
                new HScrollBar(frame, r.barName, r.range.min, r.range.max, r.range.value, 1, r.range.large);
            // Stored in the member the row names, so that later code and the selector lookup in
            // the handler reach the slider by its member name.
            this->*r.bar = bar;
            if (*r.tip) bar->setToolTip(r.tip);
            TextBox* box = nullptr;
            if (r.box) {
                box = new TextBox(frame, r.boxName, r.text);
                this->*r.box = box;
            }
            if (r.hidden) {
                bar->hide();
                if (box) box->hide();
            }
            // These rows get no handler here. Those that need one receive it near the end of the
            // constructor.
            if (r.divisor == OwnHandler) continue;
            // Copied so that the handler can capture them by value; it runs long after this loop's
            // locals are gone.
            const int divisor = r.divisor;
            const Field field = r.field;
            const bool ar = r.autoRevolve;
            bar->onChange = [this, bar, box, divisor, field, ar] {
                // The cast keeps the fraction: "Multiply X" at 150 with the divisor 100 shows 1.5,
                // where whole-number division would show 1.
                box->setText(NumberText(static_cast<double>(bar->Value()) / divisor));
                ModelStore& store = program().store;
                // Looked up at each change, so the value goes to the profile that is current now
                // and not to the one that was current when the window was built.
                const int profile = form<ViewOptionsWindow>().CurrentProfile();
                // Reads the number back from the box, so the stored value is exactly the one
                // shown.
                if (field.general) store.profileHeader(profile).*field.general = Val(box->Text());
                // The selector's position is the record's index: with HScroll7 at 5, moving "Move
                // X" writes MoveX of record 5 of the current profile.
                if (field.section)
                    store.profilePoint((this->*field.selector)->Value(), profile).*field.section =
                        Val(box->Text());
                // Last, because the revolve reads the boxes and the profile that the lines above
                // have just updated.
                if (ar) autoRevolve();
            };
        }
    };
    build(Frame1, kSimpleRows);
    build(Frame5, kSettingsRows);
    build(Frame2, kGeneralRows);

    // Frame "Simple Revolve".
    Option2 = new OptionButton(Frame1, "Option2", "Auto Revolve", false);
    Option2->setToolTip("enables auto petals revolve when sliders are moved");
    Option4 = new OptionButton(Frame1, "Option4", "Manual Revolve", true);
    Option4->setToolTip("manual revolve/petal/collapse circle");
    Command15 = new CommandButton(Frame1, "Command15", "Revolve Profile");
    Command15->setToolTip("Revolve profile ");
    Command18 = new CommandButton(Frame1, "Command18", "Join Ends");
    Command18->setToolTip("This is for joining the final side to the first side together as needed");
    Command18->hide();
    for (const CheckRow& c : kSimpleChecks) {
        CheckBox* box = new CheckBox(Frame1, c.name, c.caption, 0);
        this->*c.box = box;
        if (*c.tip) box->setToolTip(c.tip);
        if (c.hidden) box->hide();
        // Boxes marked NoAR get no click handler, so changing them has no effect until the next
        // revolve reads them.
        if (c.autoRevolve) box->onClick = [this] { autoRevolve(); };
    }
    RowLayout(Frame1)
        .strip({Option2})
        .strip({Option4})
        .strip({Command15})
        .strip({Check9, Check7})
        .strip({Check1, Check10})
        .strip({Check6, Check2});
    // The hidden "options" frame with the switch of "General Positioning".
    Frame3 = new Frame(Frame1, "Frame3", "");
    // A slider with only the positions 0 and 1, used as a switch; its handler below shows or hides
    // Frame2.
    HScroll43 = new HScrollBar(Frame3, "HScroll43", 0, 1, 0);
    RowLayout(Frame3).caption("options").caption("More options").line({HScroll43});
    Frame3->hide();

    // Frame "Simple Revolve Settings".
    Label26 = new Label(Frame5, "Label26", "Layers Limit ");
    Label26->setToolTip("total number of layers in obj (set limit of layers allowed)");
    Label26->hide();
    Label56 = new Label(Frame5, "Label56", "62");
    Label56->hide();
    Check14 = new CheckBox(Frame5, "Check14", "Reg Spa Z", 0);
    Check14->onClick = [this] { autoRevolve(); };
    Text43 = new TextBox(Frame5, "Text43", "1");
    Text43->setToolTip("Incr Amount (reciprical of 60)");
    Text43->hide();
    // The read-out labels of the click recorder lie outside the window's visible area.
    Label23 = new Label(Frame5, "Label23", "Mult X");
    Label47 = new Label(Frame5, "Label47", "Incr Amount (reciprical of 60)");
    Label14 = new Label(Frame5, "Label14", "Points End");
    Label39 = new Label(Frame5, "Label39", "mult X");
    for (Label* l : {Label23, Label47, Label14, Label39}) l->hide();

    // Frame "General Positioning": the multiplier boxes' own tooltips.
    Text13->setToolTip("affects size of  obj when revolved in z dir");
    Text45->setToolTip("affects in x dir (squash)");
    Text12->setToolTip("affects in y dir (squash)");
    Text26->setToolTip("step incr per side generated");

    // Visible rows: a caption above the slider and its box. "Reg Spa Z" takes its check box as the
    // caption, "Sections out of (" reads "Sections out of ( total )" with the total's box, and the
    // unlabelled multiplier link sits beside "Multiply Y".
    auto layOut = [this](Frame* frame, const auto& rows) {
        RowLayout grid(frame);
        for (const SliderRow& r : rows) {
            // HScroll51 is passed over because it shares the line of HScroll2 further down;
            // without this test it would be placed twice.
            if (r.hidden || r.bar == &RevolveWindow::HScroll51) continue;
            HScrollBar* bar = this->*r.bar;
            TextBox* box = r.box ? this->*r.box : nullptr;
            if (r.bar == &RevolveWindow::HScroll42) {
                grid.line({Check14});
            } else if (r.bar == &RevolveWindow::HScroll49) {
                // Text47 belongs to the HScroll50 row, which comes later in the table. It can be
                // used already because build has run over all rows by now.
                grid.line({new QLabel(r.label), Text47, new QLabel(")")});
            } else {
                grid.caption(r.label);
            }
            // The box of this row already stands in the caption line of HScroll49, so only the
            // slider is placed.
            if (r.bar == &RevolveWindow::HScroll50)
                grid.line({bar});
            else if (r.bar == &RevolveWindow::HScroll2)
                grid.line({bar, box, HScroll51});
            else
                grid.line({bar, box});
        }
    };
    layOut(Frame5, kSettingsRows);
    layOut(Frame2, kGeneralRows);

    RowLayout(this).full(Frame1).full(Frame5).full(Frame2);

    // Handlers of more than one step.
    Command15->onClick = [this] { RevolveProfile(); };
    Command18->onClick = [this] { JoinRevolvedEnds(); };
    Text2->onChange = [this] { Text2Change(); };
    Text37->onChange = [this] { Text37Change(); };
    HScroll21->onChange = [this] { SelectRevolvePart(); };
    // Passes the number on to the view options window, whose current profile is the one the
    // handlers and the revolve here work on.
    HScroll20->onChange = [this] {
        Text18->setText(num(HScroll20->Value()));
        form<ViewOptionsWindow>().HScroll3->setValue(HScroll20->Value());
    };
    HScroll22->onChange = [this] { SetRevolveLayersLimit(); };
    HScroll10->onChange = [this] { SetRevolveSections(); };
    HScroll49->onChange = [this] { SetSectionFraction(); };
    // Moves HScroll10 and leaves the rest to SetRevolveSections, the handler of that slider. The
    // degrees in Text9 then follow the total alone; SetSectionFraction is what bases them on the
    // fraction.
    HScroll50->onChange = [this] {
        Text47->setText(num(HScroll50->Value()));
        HScroll10->setValue(HScroll50->Value());
    };
    HScroll51->onChange = [this] {
        // Each of the three sliders that moves runs its own handler, which updates its box and the
        // profile field. Under Auto Revolve each of those handlers also asks for a revolve, before
        // the final request below.
        for (HScrollBar* s : {HScroll16, HScroll17, HScroll2}) s->setValue(HScroll51->Value());
        autoRevolve();
    };
    // Links the two section multipliers. No revolve is requested here because the handlers of
    // HScroll40 and HScroll41 do so themselves, and they write to the record that HScroll7
    // selects.
    HScroll44->onChange = [this] {
        for (HScrollBar* s : {HScroll40, HScroll41}) s->setValue(HScroll44->Value());
    };
    // The same link for the two layer multipliers, whose handlers write to the record that
    // HScroll27 selects.
    HScroll45->onChange = [this] {
        for (HScrollBar* s : {HScroll28, HScroll30}) s->setValue(HScroll45->Value());
    };
    // Runs on a change only, so the starting value 0 does not hide the frame when the window is
    // built.
    HScroll43->onChange = [this] { Frame2->setVisible(HScroll43->Value() == 1); };
    HScroll11->onChange = [this] {
        Text7->setText(num(HScroll11->Value()));
        form<PreciseEditWindow>().HScroll20->setValue(HScroll11->Value());
    };

    setSizeTwips(4095, 10320);
}

void RevolveWindow::load() {
    // The working limits; bars standing above them move down without running their handlers, so
    // their boxes keep their design texts and no profile field is written.
    for (HScrollBar* s :
         {HScroll47, HScroll48, HScroll3, HScroll6, HScroll22, HScroll9, HScroll11, HScroll10})
        s->setMaxQuietly(36);
    HScroll21->setMaxQuietly(1);
    // An ordinary change, made after the maximum is 36, so that SetRevolveSections runs. Coming
    // from 36, it puts 31 in Text8 and 360 / 31, about 11.61, in Text9, and stores 31 in the
    // headers of the current profile and part.
    HScroll10->setValue(31);
}

// The single gate for automatic revolves: Option2 must be on and no AutoRevolveHold may be in
// force. It presses the button instead of calling RevolveProfile, so both ways of starting a
// revolve go through the same click handler.
void RevolveWindow::autoRevolve() {
    if (Option2->Value() && autoRevolveHolds_ == 0) Command15->press();
}

// Both sliders run their handlers as usual, so boxes and headers are updated, but the hold keeps
// either change from starting a revolve with only half of the new grid. No revolve is made up for
// once the hold ends; the caller gets the grid settings alone.
void RevolveWindow::SetGridSectionsAndLayers(int sections, int layers) {
    const AutoRevolveHold hold(*this);
    HScroll10->setValue(sections);
    HScroll22->setValue(layers);
}

// Shows a section count in everything that depends on it, without touching the profile or part
// header. With 36 sections, Text9 becomes 10, the points end becomes 36, and the face builder's
// sliders get min(37, 35) = 35 and 34. The slider's minimum of 3 keeps the division away from zero
// and the last value at 1 or more.
void RevolveWindow::showSections() {
    const int s = HScroll10->Value();
    Text8->setText(num(s));
    // Only the box is set, and HScroll4 keeps its position. SweepSettings reads the box, so this
    // value counts until HScroll4 is next moved.
    Text9->setText(NumberText(360.0 / s));
    // The handler of this slider copies the count to Text6, which ReadRevolveSettings takes as the
    // end point. Its row is marked NoAR, so no revolve starts here.
    HScroll9->setValue(s);
    FaceBuilderWindow& ff = form<FaceBuilderWindow>();
    ff.HScroll11->setValue(std::min(s + 1, 35));
    ff.HScroll2->setValue(s - 2);
}

// For a count that comes from the model and not from the user. It calls showSections directly
// instead of SetRevolveSections, which would write the count into the headers and ask for a
// revolve. A count outside the slider's range, or equal to the one shown, changes nothing.
void RevolveWindow::ShowLoadedSections(int sections) {
    if (!HScroll10->inRange(sections) || sections == HScroll10->Value()) return;
    HScroll10->showValue(sections);
    showSections();
}

// Handler of HScroll10. The boxes are refreshed and both headers written before the Auto Revolve
// step, because the revolve reads all of them. The stored number is one less than the points in a
// ring: 31 sections stand for 32 points.
void RevolveWindow::SetRevolveSections() {
    showSections();
    const int s = HScroll10->Value();
    ViewOptionsWindow& vo = form<ViewOptionsWindow>();
    program().store.profileHeader(vo.CurrentProfile()).PtsPerLayerMinus1 = static_cast<int16_t>(s);
    program().store.header(vo.CurrentPart()).PtsPerLayerMinus1 = static_cast<int16_t>(s);
    autoRevolve();
}

// Handler of HScroll22. The limit is stored in the current profile's header before the revolve is
// requested; the part's header is not written here.
void RevolveWindow::SetRevolveLayersLimit() {
    const int v = HScroll22->Value();
    Label56->setCaption(num(v));
    program().store.profileHeader(form<ViewOptionsWindow>().CurrentProfile()).NumberOfLayers =
        static_cast<int16_t>(v);
    autoRevolve();
}

// Spreads the full circle over n sections while the ring keeps total sections. With n = 15 and
// total = 30, Text43 becomes 16 / 30, rounded to 0.5333, and Text9 becomes 360 / 15 = 24 degrees.
void RevolveWindow::SetSectionFraction() {
    const int n = HScroll49->Value();
    const int total = HScroll50->Value();
    // Must come before Text9 is set below: when this slider moves, its handler writes 360 / total
    // into Text9, which would overwrite the value based on n.
    HScroll10->setValue(total);
    Text43->setText(NumberText(static_cast<double>(n + 1) / total));
    Text43->setText(NumberText(RoundHalfEven(Val(Text43->Text()), 4)));
    // The slider reaches down to 0. A floating-point division would give infinity without
    // complaint, so the error is raised explicitly before the degrees are worked out.
    if (n == 0) fail(ErrDivisionByZero, "Division by zero");
    Text9->setText(NumberText(360.0 / n));
    Text44->setText(num(n));
    autoRevolve();
}

void RevolveWindow::SelectRevolvePart() {
    // Under Auto Revolve the layer limit's change revolves the part being left.
    HScroll22->setValue(program().store.profileHeader(form<ViewOptionsWindow>().CurrentProfile()).PointCount);
    Text4->setText(num(HScroll21->Value()));
    // Last, so that the layer limit above is still handled with the old part current.
    form<ViewOptionsWindow>().HScroll4->setValue(HScroll21->Value());
}

// Copies the window's values into the shared edit parameters. It has to run before SweepSettings,
// which takes the layer and point limits and the petal values from there. The limits come from the
// boxes Text33, Text34, Text7 and Text6, not from their sliders.
void RevolveWindow::ReadRevolveSettings() {
    EditParams& e = program().editParams;
    PreciseEditWindow& pe = form<PreciseEditWindow>();
    e.LayerStart = Val(Text33->Text());
    e.LayerEnd = Val(Text34->Text());
    e.PointStart = Val(Text7->Text());
    e.PointEnd = Val(Text6->Text());
    e.ProfileNumber = static_cast<int16_t>(form<ViewOptionsWindow>().CurrentProfile());
    e.PivotX = pe.PivotX();
    e.PivotY = pe.PivotY();
    e.PivotZ = pe.PivotZ();
    e.RevolveMultY = Val(Text45->Text());
    e.RevolveMultZ = Val(Text12->Text());
    e.RevolveMoveZb = Val(Text16->Text());
    e.RevolveMultX = Val(Text13->Text());
    e.Step = CInt(Val(Text18->Text()));
    e.RevolveDegreesPerSection = Val(Text9->Text());
    e.RevolveSpiralScale = Val(Text3->Text());
    e.RevolveMoveX = Val(Text14->Text());
    e.RevolveMoveY = Val(Text15->Text());
    e.RevolveMoveZ = Val(Text16->Text());
    e.RevolvePetalsX = static_cast<int16_t>(HScroll15->Value());
    e.RevolvePetalsY = static_cast<int16_t>(HScroll13->Value());
    e.RevolvePetalAmp = Val(Text5->Text());
}

// Gathers the input of the sweep from two places: the edit parameters that ReadRevolveSettings has
// filled, and the controls themselves. Calling it without that step first would combine limits
// from an earlier run with the current degrees and scales.
RevolveSettings RevolveWindow::SweepSettings() const {
    const EditParams& e = program().editParams;
    const PreciseEditWindow& pe = form<PreciseEditWindow>();
    RevolveSettings s;
    s.layerStart = e.LayerStart;
    s.layerEnd = e.LayerEnd;
    s.pointStart = e.PointStart;
    s.pointEnd = e.PointEnd;
    // A second layer range, taken from the visible "Layers Start" and "Layers End" sliders. It is
    // separate from layerStart and layerEnd, which come from the hidden boxes.
    s.windowStart = HScroll48->Value();
    s.windowEnd = HScroll47->Value();
    s.regularZ = Check14->checked();
    s.regularZAmount = HScroll42->Value();
    // Read from the box because showSections and SetSectionFraction write their result there
    // without moving HScroll4.
    s.degreesPerSection = Val(Text9->Text());
    s.increment = Val(Text43->Text());
    s.spiralScale = Val(Text3->Text());
    s.corkscrewScale = Val(Text1->Text());
    s.petalAmp = e.RevolvePetalAmp;
    s.petalsX = e.RevolvePetalsX;
    s.petalsY = e.RevolvePetalsY;
    // The axes shift by one: the petal X multiplier is the "Multiply Y" box, Text45, and the petal
    // Y multiplier is the "Multiply Z" box, Text12. This agrees with the tooltips of those boxes,
    // which speak of squashing in x and in y.
    s.petalMultX = e.RevolveMultY;
    s.petalMultY = e.RevolveMultZ;
    s.pivotX = pe.PivotX();
    s.pivotY = pe.PivotY();
    s.pivotZ = pe.PivotZ();
    return s;
}

// Runs the whole revolve: limits, settings, sweep, writing, sliders, faces, caps and joins. Under
// Auto Revolve, the change of HScroll22 can enter this procedure a second time; the inner run
// finds the slider already at the profile's point count, so the nesting stops there.
void RevolveWindow::RevolveProfile() {
    ModelStore& store = program().store;
    ViewOptionsWindow& vo = form<ViewOptionsWindow>();
    // The layer limit follows the profile; under Auto Revolve a change revolves once first, and this
    // run then recomputes everything.
    HScroll22->setValue(store.profileHeader(vo.CurrentProfile()).PointCount);
    const int profile = vo.CurrentProfile();
    const int part = vo.CurrentPart();
    const int sections = RevolveSections();
    // Keeps the layer and section selectors within the profile's own counts, since their positions
    // are used as record indexes by the shared slider handler.
    HScroll27->setMax(store.profileHeader(profile).PointCount);
    HScroll7->setMax(store.profileHeader(profile).PtsPerLayerMinus1);
    ReadRevolveSettings();

    // The rings are swept first and written only when the whole sweep succeeded, with the part's
    // points per layer, point 0 switched off and the layer count.
    const RevolveSweep sweep = SweepRevolveRings(store, profile, SweepSettings());
    // Leaves the part's points and faces as they were. The selector limits and the edit parameters
    // have already been updated by this point.
    if (sweep.refused) return;
    ApplyRevolveSweep(store, part, profile, sections, sweep);

    PartHeader& h = store.header(part);
    h.maxpoints = static_cast<int16_t>(RevolvedPointCount(sections, LayersLimit()));
    h.minpoints = 0;
    PreciseEditWindow& pe = form<PreciseEditWindow>();
    // The maximum goes first so that the new count lies within the slider's range when it is set
    // as the value.
    pe.HScroll25->setMax(h.maxpoints);
    pe.HScroll25->setValue(h.maxpoints);
    pe.HScroll20->setMax(h.maxpoints);
    pe.HScroll20->setValue(1);
    pe.HScroll5->setMax(h.maxpoints);
    // Points in a ring, one more than the stored number: 31 gives 32. The header already holds the
    // new number, because ApplyRevolveSweep has written it.
    pe.HScroll5->setValue(h.PtsPerLayerMinus1 + 1);
    SyncFaceEditSliders();
    vo.LeaveProfileView();

    BuildLayeredFaces();
    // Caps in this order; the top cap needs its ring, LayersLimit - 1.
    FaceBuilderWindow& ff = form<FaceBuilderWindow>();
    if (Check6->checked()) ff.Command4->press();
    // With a limit of 0 the ring's index would be -1, so the top cap is left out.
    if (Check7->checked() && LayersLimit() >= 1) ff.Command5->press();
    if (Check9->checked()) ff.Command7->press();
    if (Check10->checked()) ff.Command6->press();
    if (Check8->checked()) Command18->press();
    // Check8 and Check1 press the same button, so with both on the join simply runs twice.
    if (Check1->checked()) Command18->press();

    // The seam weld: the last point of every ring lies on its first.
    if (Check2->checked()) WeldSweptSeam(part);
    RedrawView();
}

// Joins the ends of each layer in the current part, with the last point taken from the first. The
// layer length comes from the precise edit window, which RevolveProfile sets before it presses
// this button. The face corners are refreshed after the points have moved and before the redraw.
void RevolveWindow::JoinRevolvedEnds() {
    JoinLayerEnds(program().store, form<ViewOptionsWindow>().CurrentPart(),
                  form<PreciseEditWindow>().PointsPerLayer(), JoinDirection::LastFromFirst);
    RefreshFaceCorners();
    RedrawView();
}

void RevolveWindow::WalkProfilesAndRedraw() {
    WalkProfileGrid(program().store);
    RedrawView();
}

void RevolveWindow::ClampProfileHeights() {
    // The vx:: prefix is required: inside this method the bare name finds the method itself, which
    // takes no arguments. The limit is the position of HScroll26, the slider that also sets a
    // layer's "Move Z".
    vx::ClampProfileHeights(program().store, HScroll26->Value());
    RedrawView();
}

}  // namespace vx
