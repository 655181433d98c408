/*
 * Builds the extrude window from one table of slider rows, stores its settings in the current
 * profile and runs the sweep that makes a part from them. A slider move goes through
 * settingChanged into the profile's header or its point records, and may end in an extrude.
 * Selecting a profile, section or layer runs the other way, from the store to the sliders, under a
 * load mark that keeps those moves from being stored. ExtrudeProfile computes the sweep before it
 * changes anything, sets the grid sliders, writes the points, builds faces and caps and welds the
 * seam.
 */
#include "sweep/ui/ExtrudeWindow.h"

#include <QHBoxLayout>
#include <QLabel>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "controls/Layout.h"
#include "core/Command.h"
#include "core/Errors.h"
#include "core/Numbers.h"
#include "edit/ui/PreciseEditWindow.h"
#include "mesh/ui/FaceBuilderWindow.h"
#include "model/Program.h"
#include "model/ui/FaceBuilders.h"
#include "model/ui/Refresh.h"
#include "profile/ui/EditProfileWindow.h"
#include "sweep/Extrude.h"
#include "sweep/ui/RevolveWindow.h"
#include "sweep/ui/SeamWeld.h"
#include "view/ui/Redraw.h"
#include "view/ui/ViewOptionsWindow.h"

namespace vx {

// What a slider row's box shows: the value itself, the value / 100 as a decimal number, or (the
// general multipliers) the value itself while the field takes the value / 100.
enum class Shows { Whole, Hundredths, WholeOfHundredths };

// Where a row stores: nothing (a row with its own step), a header field of the current profile,
// or a field of its record of index S (the Section slider) or L (the Layer slider).
enum class At { Nothing, Header, Section, Layer };

// The frame a row stands in.
enum class In { Top, Sections, Layers, Bending, Paths, General, Bottom, ZSpacing, Effects, SpinTurn };

// Where a row stores: the kind of index and the field.
struct Field {
    // Decides which pointer below may be followed: Header uses `number` when it is set and
    // `header` otherwise, Section and Layer use `record`, and Nothing leaves all three null.
    At at;
    double ProfileHeader::*header;
    int16_t ProfileHeader::*number;  // the linked profile numbers store the value itself
    double ProfilePoint::*record;
};

// One slider as data. The constructor creates the controls through the member pointers `bar` and
// `box`, and settingChanged reads the same row again at each move. The rows are filled by
// position, so the order of these fields must match the table: VX_BAR supplies the first two,
// VX_BOX the three box fields. A row without a box must store nothing, because settingChanged uses
// the box without testing it.
struct SettingRow {
    HScrollBar* ExtrudeWindow::*bar;
    const char* barName;
    int min, max, value, large;
    const char* label;
    TextBox* ExtrudeWindow::*box;
    const char* boxName;
    const char* text;
    Shows shows;
    Field field;
    bool progressive;  // with "Progressive" checked: indices S to V
    // Has an effect only for a row that stores a setting. A row made with own() calls AutoExtrude,
    // or does not, from its own handler, whatever stands here.
    bool autoExtrude;
    In frame;
};

namespace {

// One maker for each way of storing, so that a row sets exactly the pointer its `at` leads to and
// leaves the others null.
constexpr Field own() { return Field{At::Nothing, nullptr, nullptr, nullptr}; }
constexpr Field header(double ProfileHeader::*f) { return Field{At::Header, f, nullptr, nullptr}; }
constexpr Field number(int16_t ProfileHeader::*f) { return Field{At::Header, nullptr, f, nullptr}; }
constexpr Field atS(double ProfilePoint::*f) { return Field{At::Section, nullptr, nullptr, f}; }
constexpr Field atL(double ProfilePoint::*f) { return Field{At::Layer, nullptr, nullptr, f}; }

constexpr bool AE = true, NoAE = false;
constexpr bool Prog = true, One = false;

// The text made from the member's name becomes the name of the control, so a row cannot create a
// control under a name that differs from its member.
#define VX_BAR(n) &ExtrudeWindow::n, #n
#define VX_BOX(n, text) &ExtrudeWindow::n, #n, text
#define VX_NO_BOX nullptr, nullptr, ""

// With the slider at 150, a W row shows 150 and stores 150, an H row shows 1.5 and stores 1.5, and
// a G row shows 150 but stores 1.5.
constexpr Shows W = Shows::Whole, H = Shows::Hundredths, G = Shows::WholeOfHundredths;

// clang-format off

// Every slider of the window with its box, range (min, max, start, large step), what its step
// stores and whether it ends by running the extrude. Rows with their own steps store nothing here.
const SettingRow kRows[] = {
    // Top frame.
    {VX_BAR(HScroll2),  0, 40, 0, 1,          "Part #",           VX_BOX(Text2, "0"),   W, own(), One, NoAE, In::Top},
    {VX_BAR(HScroll35), 0, 119, 0, 1,         "Profile #",        VX_BOX(Text39, "0"),  W, own(), One, NoAE, In::Top},
    {VX_BAR(HScroll23), -100, 100, 10, 10,    "Spacing in Y dir", VX_BOX(Text30, "10"), W, header(&ProfileHeader::LayerSpacing), One, AE, In::Top},
    {VX_BAR(HScroll24), 0, 119, 12, 1,        "\"Sections\"",     VX_BOX(Text29, "12"), W, own(), One, AE, In::Top},
    {VX_BAR(HScroll36), 0, 10, 0, 1,          "",                 VX_NO_BOX,            W, own(), One, NoAE, In::Top},
    // Page 1, the section part.
    {VX_BAR(HScroll16), 0, 119, 0, 1,         "\"Section\"",      VX_BOX(Text22, "0"),  W, own(), One, NoAE, In::Sections},
    {VX_BAR(HScroll19), -360, 360, 0, 15,     "Spin",             VX_BOX(Text25, "0"),  W, atS(&ProfilePoint::AngleZ), Prog, AE, In::Sections},
    {VX_BAR(HScroll17), -360, 360, 0, 15,     "Turn",             VX_BOX(Text23, "0"),  W, atS(&ProfilePoint::AngleY), Prog, AE, In::Sections},
    {VX_BAR(HScroll18), -360, 360, 0, 15,     "Rotate",           VX_BOX(Text24, "0"),  W, atS(&ProfilePoint::AngleX), Prog, AE, In::Sections},
    {VX_BAR(HScroll29), -1000, 1000, 100, 10, "Mult X",           VX_BOX(Text1, "1"),   H, atS(&ProfilePoint::MultX), Prog, AE, In::Sections},
    {VX_BAR(HScroll30), -1000, 1000, 100, 10, "Mult Z",           VX_BOX(Text35, "1"),  H, atS(&ProfilePoint::MultZ), Prog, AE, In::Sections},
    {VX_BAR(HScroll34), -1000, 1000, 100, 10, "Both X and Z",     VX_NO_BOX,            W, own(), One, NoAE, In::Sections},
    {VX_BAR(HScroll1),  -1000, 1000, 100, 10, "Mult Zb",          VX_BOX(Text8, "1"),   H, atS(&ProfilePoint::MultZb), Prog, AE, In::Sections},
    {VX_BAR(HScroll3),  -1000, 1000, 100, 10, "Mult Y",           VX_BOX(Text13, "1"),  H, atS(&ProfilePoint::MultY), Prog, AE, In::Sections},
    {VX_BAR(HScroll31), -1200, 1200, 0, 10,   "Move  X           ", VX_BOX(Text36, "0"), W, atS(&ProfilePoint::MoveX), Prog, AE, In::Sections},
    {VX_BAR(HScroll32), -1200, 1200, 0, 10,   "Move  Y",          VX_BOX(Text37, "0"),  W, atS(&ProfilePoint::MoveY), Prog, AE, In::Sections},
    {VX_BAR(HScroll33), -1200, 1200, 0, 10,   "Move  Z    ",      VX_BOX(Text38, "0"),  W, atS(&ProfilePoint::MoveZ), Prog, AE, In::Sections},
    {VX_BAR(HScroll28), 0, 119, 30, 1,        "Origin X,Y,Z Path (rotate)", VX_BOX(Text34, "30"), W, number(&ProfileHeader::OriginPathProfile), One, AE, In::Sections},
    // Page 1, the layer part: the Layer selector and the two additive sets.
    {VX_BAR(HScroll6),  0, 36, 0, 1,          "\"Layer\"",        VX_BOX(Text14, "0"),  W, own(), One, NoAE, In::Layers},
    {VX_BAR(HScroll25), 0, 119, 30, 1,        "X >>>",            VX_BOX(Text31, "30"), W, number(&ProfileHeader::AdditiveProfile1X), One, NoAE, In::Layers},
    {VX_BAR(HScroll48), -1000, 1000, 0, 10,   "X",                VX_BOX(Text50, "0"),  H, atL(&ProfilePoint::AdditiveMult1X), One, AE, In::Layers},
    {VX_BAR(HScroll27), 0, 119, 30, 1,        "Y >>>",            VX_BOX(Text33, "30"), W, number(&ProfileHeader::AdditiveProfile1Y), One, NoAE, In::Layers},
    {VX_BAR(HScroll49), -1000, 1000, 0, 10,   "Y",                VX_BOX(Text51, "0"),  H, atL(&ProfilePoint::AdditiveMult1Y), One, AE, In::Layers},
    {VX_BAR(HScroll26), 0, 119, 30, 1,        "Z >>>",            VX_BOX(Text32, "30"), W, number(&ProfileHeader::AdditiveProfile1Z), One, NoAE, In::Layers},
    {VX_BAR(HScroll51), -1000, 1000, 0, 10,   "Z",                VX_BOX(Text53, "0"),  H, atL(&ProfilePoint::AdditiveMult1Z), One, AE, In::Layers},
    {VX_BAR(HScroll56), 0, 119, 30, 1,        "X >>>",            VX_BOX(Text58, "30"), W, number(&ProfileHeader::AdditiveProfile2X), One, NoAE, In::Layers},
    {VX_BAR(HScroll59), -1000, 1000, 0, 10,   "X",                VX_BOX(Text61, "0"),  H, atS(&ProfilePoint::AdditiveMult2X), One, AE, In::Layers},
    {VX_BAR(HScroll54), 0, 119, 30, 1,        "Y >>>",            VX_BOX(Text56, "30"), W, number(&ProfileHeader::AdditiveProfile2Y), One, NoAE, In::Layers},
    {VX_BAR(HScroll58), -1000, 1000, 0, 10,   "Y",                VX_BOX(Text60, "0"),  H, atS(&ProfilePoint::AdditiveMult2Y), One, AE, In::Layers},
    {VX_BAR(HScroll55), 0, 119, 30, 1,        "Z >>>",            VX_BOX(Text57, "30"), W, number(&ProfileHeader::AdditiveProfile2Z), One, NoAE, In::Layers},
    {VX_BAR(HScroll57), -1000, 1000, 0, 10,   "Z",                VX_BOX(Text59, "0"),  H, atL(&ProfilePoint::AdditiveMult2Z), One, AE, In::Layers},
    // Page 2, bending per layer.
    {VX_BAR(HScroll60), 0, 36, 0, 1,          "\"Layer\"",        VX_BOX(Text63, "0"),  W, own(), One, NoAE, In::Bending},
    {VX_BAR(HScroll20), -1200, 1200, 0, 50,   "Move X          ", VX_BOX(Text62, "0"),  W, atL(&ProfilePoint::BendMoveX), One, AE, In::Bending},
    {VX_BAR(HScroll15), -1200, 1200, 0, 50,   "Move Y",           VX_BOX(Text26, "0"),  W, atL(&ProfilePoint::BendMoveY), One, AE, In::Bending},
    {VX_BAR(HScroll14), -1200, 1200, 0, 50,   "Move Z",           VX_BOX(Text21, "0"),  W, atL(&ProfilePoint::BendMoveZ), One, AE, In::Bending},
    {VX_BAR(HScroll9),  -360, 360, 0, 15,     "Spin (Z Axis)",    VX_BOX(Text17, "0"),  W, atL(&ProfilePoint::BendAngleZ), One, AE, In::Bending},
    {VX_BAR(HScroll8),  -360, 360, 0, 15,     "Turn (Y Axis)",    VX_BOX(Text16, "0"),  W, atL(&ProfilePoint::BendAngleY), One, AE, In::Bending},
    {VX_BAR(HScroll7),  -360, 360, 0, 15,     "Rotate (X Axis)",  VX_BOX(Text15, "0"),  W, atL(&ProfilePoint::BendAngleX), One, AE, In::Bending},
    {VX_BAR(HScroll10), -1000, 1000, 100, 10, "Mult X          ", VX_BOX(Text18, "1"),  H, atL(&ProfilePoint::BendMultX), One, AE, In::Bending},
    {VX_BAR(HScroll11), -1000, 1000, 100, 10, "Mult Y",           VX_BOX(Text19, "1"),  H, atL(&ProfilePoint::BendMultY), One, AE, In::Bending},
    {VX_BAR(HScroll12), -1000, 1000, 100, 10, "",                 VX_NO_BOX,            W, own(), One, AE, In::Bending},
    // Page 2, the path profiles.
    {VX_BAR(HScroll47), 0, 119, 30, 1,        "X Dir Path #",     VX_BOX(Text49, "30"), W, number(&ProfileHeader::PathProfileX), One, AE, In::Paths},
    {VX_BAR(HScroll52), 0, 119, 30, 1,        "Y Dir Path #",     VX_BOX(Text54, "30"), W, number(&ProfileHeader::PathProfileY), One, AE, In::Paths},
    {VX_BAR(HScroll50), 0, 119, 30, 1,        "Z Dir Path #",     VX_BOX(Text52, "30"), W, number(&ProfileHeader::PathProfileZ), One, AE, In::Paths},
    // Page 2, the general positioning.
    {VX_BAR(HScroll37), -1200, 1200, 0, 50,   "Move X          ", VX_BOX(Text40, "0"),  W, header(&ProfileHeader::GeneralMoveX), One, AE, In::General},
    {VX_BAR(HScroll38), -1200, 1200, 0, 50,   "Move Y",           VX_BOX(Text41, "0"),  W, header(&ProfileHeader::GeneralMoveY), One, AE, In::General},
    {VX_BAR(HScroll39), -1200, 1200, 0, 50,   "Move Z",           VX_BOX(Text42, "0"),  W, header(&ProfileHeader::GeneralMoveZ), One, AE, In::General},
    {VX_BAR(HScroll40), -600, 600, 100, 10,   "Mult X",           VX_BOX(Text43, "1"),  G, header(&ProfileHeader::GeneralMultX), One, AE, In::General},
    {VX_BAR(HScroll41), -600, 600, 100, 10,   "Mult Y",           VX_BOX(Text44, "1"),  G, header(&ProfileHeader::GeneralMultY), One, AE, In::General},
    {VX_BAR(HScroll42), -600, 600, 100, 10,   "Mult Z",           VX_BOX(Text45, "1"),  G, header(&ProfileHeader::GeneralMultZ), One, AE, In::General},
    {VX_BAR(HScroll43), -600, 600, 100, 10,   "Scale XYZ ",       VX_NO_BOX,            W, own(), One, NoAE, In::General},
    {VX_BAR(HScroll44), -360, 360, 0, 15,     "Spin",             VX_BOX(Text46, "0"),  W, header(&ProfileHeader::GeneralAngleZ), One, AE, In::General},
    {VX_BAR(HScroll45), -360, 360, 0, 15,     "Turn",             VX_BOX(Text47, "0"),  W, header(&ProfileHeader::GeneralAngleY), One, AE, In::General},
    {VX_BAR(HScroll46), -360, 360, 0, 15,     "Rotate",           VX_BOX(Text48, "0"),  W, header(&ProfileHeader::GeneralAngleX), One, AE, In::General},
    // "More Options".
    {VX_BAR(HScroll53), 0, 1, 0, 1,           "More Options",     VX_NO_BOX,            W, own(), One, NoAE, In::Bottom},
    // The hidden frames.
    {VX_BAR(HScroll21), 0, 119, 1, 1,         "Profile for Z spacing", VX_BOX(Text27, "1"), W, own(), One, NoAE, In::ZSpacing},
    {VX_BAR(HScroll22), 0, 119, 12, 1,        "Layers",           VX_BOX(Text28, "11"), W, own(), One, NoAE, In::ZSpacing},
    {VX_BAR(HScroll4),  0, 119, 0, 1,         "Profile #",        VX_BOX(Text3, "0"),   W, own(), One, NoAE, In::Effects},
    {VX_BAR(HScroll5),  -90, 90, 3, 1,        "Deg Amount ",      VX_BOX(Text4, "3"),   W, own(), One, NoAE, In::SpinTurn},
};

// clang-format on

const SettingRow& rowOf(HScrollBar* ExtrudeWindow::*bar) {
    // Compares member pointers, so no window is needed for the search. A slider must have a row in
    // the table before the layout code can place it.
    for (const SettingRow& r : kRows)
        if (r.bar == bar) return r;
    // Reached when the layout names a slider that the table does not hold. Such a slider was not
    // created by the table loop either, so there is nothing to lay out.
    failRange("extrude row");
}

// A horizontal strip of controls; the sliders take the room that is left.
QWidget* strip(const std::vector<QWidget*>& controls) {
    // Adding a control to this layout makes the strip its parent, although the control was created
    // on a frame. What is done to the strip as a whole, such as hiding it, therefore reaches the
    // control too.
    auto* w = new QWidget;
    auto* box = new QHBoxLayout(w);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(4);
    for (QWidget* c : controls) box->addWidget(c, qobject_cast<QScrollBar*>(c) ? 1 : 0);
    return w;
}

// The captions stand in a column this wide at the left of their controls; a wider caption takes a
// line of its own above them, so that the window fits the column beside the view.
constexpr int CaptionWidth = 52;

// Takes the controls by value because a narrow caption is put in front of them in this copy. A
// null caption gives a line that holds the controls alone.
void addRow(RowLayout& grid, QLabel* caption, std::vector<QWidget*> controls) {
    // Only the visible text is measured: the blanks that pad captions such as the bending "Move X"
    // would otherwise count as width and push the caption onto a line of its own.
    if (caption && caption->fontMetrics().horizontalAdvance(caption->text().trimmed()) > CaptionWidth) {
        grid.full(caption);
    } else if (caption) {
        caption->setFixedWidth(CaptionWidth);
        controls.insert(controls.begin(), caption);
    }
    grid.full(strip(controls));
}

// The frames of this window stand close: narrow margins, rows one pixel apart.
void tight(RowLayout& grid) {
    grid.grid()->setContentsMargins(3, 3, 3, 3);
    grid.grid()->setVerticalSpacing(1);
}

QLabel* caption(const char* text) { return new QLabel(QString::fromUtf8(text)); }

}  // namespace

// Marks the loads: a slider that a load moves shows its value like a user's move, but its step
// stores nothing and runs no extrude.
class ExtrudeWindow::LoadScope {
public:
    // Counts instead of setting a flag because loads nest: SelectExtrudeProfile holds one scope
    // while followProfilePoints may call SelectExtrudeLayer, which opens a second. With a flag,
    // the end of the inner load would unmark the outer one, and the remaining slider moves would
    // be stored. The destructor also takes the count back when a load is left by an exception.
    explicit LoadScope(ExtrudeWindow& w) : w_(w) { ++w_.loading_; }
    ~LoadScope() { --w_.loading_; }
    // A copy would count down a second time for a single count up and leave loading_ below zero,
    // which the tests of loading_ would take for a running load.
    LoadScope(const LoadScope&) = delete;
    LoadScope& operator=(const LoadScope&) = delete;

private:
    ExtrudeWindow& w_;
};

// The order of the parts matters. Frames come first because they are the parents of the sliders,
// the table loop then fills the slider and box pointers, and the layout blocks follow those
// pointers. The handlers are attached after their sliders have been created with their start
// values, so the start values themselves store nothing.
ExtrudeWindow::ExtrudeWindow() : Form(Name, "Extrude Profile", true) {
    Frame14 = new Frame(this, "Frame14", "Extrude Profile-Current Profile   (Front View Based)");
    Frame12 = new Frame(this, "Frame12", "Bending Per Section/Layer");
    Frame3 = new Frame(this, "Frame3", "Bending Effects  For Layer");
    Frame17 = new Frame(this, "Frame17", "General Fallow Path Prof#  Effect");
    Frame15 = new Frame(this, "Frame15", "General Positioning");
    Frame13 = new Frame(this, "Frame13", "");
    Frame9 = new Frame(this, "Frame9", "Extrude Profile-Current Profile W/Z prof Spacing");
    Frame8 = new Frame(this, "Frame8", "Profile for Effects");
    Frame5 = new Frame(this, "Frame5", "Flatten by 3d Plane");
    Frame2 = new Frame(this, "Frame2", "Spin Turn Rotate");
    Frame2->setToolTip("Progressive rotation options--best used when profile extruded");
    Frame1 = new Frame(this, "Frame1", "Additive (based on chosen profile x location )");
    Frame4 = new Frame(this, "Frame4", "Extrude Profile");
    Frame4->setToolTip("Extrude profile to create an obj model ");
    // Long captions are cut at the column's edge rather than widening the window.
    for (Frame* f : {Frame14, Frame12, Frame3, Frame17, Frame15, Frame13}) f->setCaptionMayClip(true);
    // Sections and Layers lead to the same frame, since both groups stand on page 1.
    auto frameOf = [this](In in) -> QWidget* {
        switch (in) {
            case In::Top:
                return Frame14;
            case In::Sections:
            case In::Layers:
                return Frame12;
            case In::Bending:
                return Frame3;
            case In::Paths:
                return Frame17;
            case In::General:
                return Frame15;
            case In::Bottom:
                return Frame13;
            case In::ZSpacing:
                return Frame9;
            case In::Effects:
                return Frame8;
            case In::SpinTurn:
                return Frame2;
        }
        // Each enumerator returns above; this gives the lambda a result on the remaining path,
        // with the window itself as the parent.
        return this;
    };

    // The sliders and their boxes; the rows that store a setting get the common change step.
    for (const SettingRow& r : kRows) {
        QWidget* frame = frameOf(r.frame);
        HScrollBar* bar = new HScrollBar(frame, r.barName, r.min, r.max, r.value, 1, r.large);
        this->*r.bar = bar;
        if (r.box) {
            TextBox* box = new TextBox(frame, r.boxName, r.text);
            // The widest texts differ by kind: a profile number has at most three digits (0 to
            // 119), a hundredths row goes down to texts such as -9.99, and the others reach -1200.
            box->setMaximumWidth(r.field.number ? 30 : (r.shows == Shows::Hundredths ? 44 : 40));
            this->*r.box = box;
        }
        // The captured reference leads to the element of kRows, not to the loop variable, and that
        // table lives as long as the program, so the handler can use the row at any later time.
        // Rows without a field are skipped here; those that need a step get one further down.
        if (r.field.at != At::Nothing) bar->onChange = [this, &r] { settingChanged(r); };
    }
    HScroll36->hide();

    // Top frame: the check boxes and buttons, and its hidden controls.
    Check3 = new CheckBox(Frame14, "Check3", "Top Cap", 0);
    Check2 = new CheckBox(Frame14, "Check2", "Bottom Cap", 0);
    Check6 = new CheckBox(Frame14, "Check6", "Auto Calc Deg", 0);
    Check1 = new CheckBox(Frame14, "Check1", "Auto Extrude", 0);
    Check8 = new CheckBox(Frame14, "Check8", "Seemless", 0);
    Check8->setToolTip("joins seams together to make revolved obj seemless");
    Command30 = TipButton(Frame14, "Command30", "Extrude", "Extrude profile along path and effects");
    Command33 =
        TipButton(Frame14, "Command33", "Clear Settings", "resets everthing back to default settings");
    Check5 = new CheckBox(Frame14, "Check5", "additive", 0);
    Option5 = new OptionButton(Frame14, "Option5", "Front", true);
    Option6 = new OptionButton(Frame14, "Option6", "Top", false);
    Label11 = new Label(Frame14, "Label11", "Both");
    for (QWidget* w : std::initializer_list<QWidget*>{Check5, Option5, Option6, Label11}) w->hide();

    // Page 1: the fill buttons beside their rows, the hidden buttons.
    Check4 = new CheckBox(Frame12, "Check4", "Progressive", 0);
    Command9 = TipButton(Frame12, "Command9", "Reg Ang",
                         "Regular Rotate Angle Incr Amount from layer to layer (Z Axis)");
    Command15 = TipButton(Frame12, "Command15", "Reg Ang",
                          "Regular Rotate Angle Incr Amount from layer to layer (Y Axis)");
    Command20 = TipButton(Frame12, "Command20", "Reg Ang",
                          "Regular Rotate Angle Incr Amount from layer to layer (X Axis)");
    Command22 = TipButton(Frame12, "Command22", "Reg Spa",
                          "Regular space in X dir each layer automatically by amount on right");
    Command34 = TipButton(Frame12, "Command34", "Reg Spa",
                          "Regular space in Y dir each layer automatically by amount on right");
    Command23 = TipButton(Frame12, "Command23", "Reg Spa",
                          "Regular space in Z dir each layer automatically by amount on right");
    Text5 = new TextBox(Frame12, "Text5", "5");
    Text5->setToolTip("amount of spacing");
    Text55 = new TextBox(Frame12, "Text55", "10");
    Text55->setToolTip("amount of spacing");
    for (TextBox* t : {Text5, Text55}) t->setMaximumWidth(30);
    for (CommandButton* b : {Command9, Command15, Command20, Command22, Command34, Command23})
        RowLayout::narrow(b);
    // The caption of HScroll1 is a member, unlike the captions made from the table, because
    // CaptionMultZbFromLinkedValue changes it later. It is handed to rowOfBar in place of the
    // row's label text.
    Label13 = new Label(Frame12, "Label13", "Mult Zb");
    Command18 = new CommandButton(Frame12, "Command18", "Command18");
    Command32 =
        TipButton(Frame12, "Command32", "Calc Angles", "Calculate angles for Turn,Rotate,Spin operations");
    Command18->hide();
    Command32->hide();
    Command32->onClick = [this] { CalcSectionAngles(); };

    // Hidden frame "Extrude Profile-Current Profile W/Z prof Spacing".
    Label27 = new Label(Frame9, "Label27", "Profile for Z spacing");
    Label28 = new Label(Frame9, "Label28", "Layers");
    Option3 = new OptionButton(Frame9, "Option3", "Top", true);
    Option4 = new OptionButton(Frame9, "Option4", "Front", false);
    Command17 = new CommandButton(Frame9, "Command17", "Extrude");
    RowLayout(Frame9)
        .line({Label27, HScroll21, Text27})
        .line({Label28, HScroll22, Text28})
        .line({Option3, Option4, Command17});
    // Hidden frame "Profile for Effects".
    RowLayout(Frame8).row("Profile #", {HScroll4, Text3});
    // Hidden frame "Flatten by 3d Plane".
    Command10 = new CommandButton(Frame5, "Command10", "Z");
    Command12 = new CommandButton(Frame5, "Command12", "X");
    Command14 = new CommandButton(Frame5, "Command14", "Y");
    Command16 = new CommandButton(Frame5, "Command16", "Preview Flatten  Plane");
    Text6 = new TextBox(Frame5, "Text6", "1");
    Text7 = new TextBox(Frame5, "Text7", "1");
    Text9 = new TextBox(Frame5, "Text9", "1");
    Text10 = new TextBox(Frame5, "Text10", "1");
    Text11 = new TextBox(Frame5, "Text11", "1");
    Text12 = new TextBox(Frame5, "Text12", "1");
    Label7 = new Label(Frame5, "Label7", "Rise /  Run");
    Label8 = new Label(Frame5, "Label8", "X dir");
    Label9 = new Label(Frame5, "Label9", "Y dir");
    Label10 = new Label(Frame5, "Label10", "Z dir");
    RowLayout(Frame5)
        .line({Command12, Command14, Command10})
        .line({Label8, Text6, Text7})
        .line({Label9, Text9, Text10})
        .line({Label10, Text11, Text12})
        .line({Label7, Command16});
    // Hidden frame "Spin Turn Rotate".
    Command7 = TipButton(Frame2, "Command7", "Spin",
                         "Progressive Spin for each layer---works best when Extrude Profile is used");
    Command6 = TipButton(Frame2, "Command6", "Turn",
                         "Progressive Turn for each layer---works best when Extrude Profile is used");
    Command8 = TipButton(Frame2, "Command8", "Rotate",
                         "Progressive Rotate for each layer---works best when Extrude Profile is used");
    Text4->setToolTip("Amount of deg per spin//turn/rotation");
    RowLayout(Frame2).line({Command7, Command6, Command8}).row("Deg Amount ", {HScroll5, Text4});
    // Hidden frame "Additive (based on chosen profile x location )".
    Command3 = TipButton(Frame1, "Command3", "X dir", "Translate in X dir");
    Command4 = TipButton(Frame1, "Command4", "Y dir", "Translate in Y dir");
    Command5 = TipButton(Frame1, "Command5", "Z dir", "Translate in Z dir");
    RowLayout(Frame1).line({Command3, Command4, Command5});
    // Hidden frame "Extrude Profile".
    Command2 = TipButton(Frame4, "Command2", "Extrude Profile (reg spaced X)",
                         "create object based on current profile-in X dir");
    Command1 = TipButton(Frame4, "Command1", "Extrude Profile (reg spaced Y)",
                         "create object based on current profile-in Y dir");
    Command11 = TipButton(Frame4, "Command11", "Extrude Profile (reg spaced Z)",
                          "create object based on current profile-in Z dir");
    Command13 = new CommandButton(Frame4, "Command13", "Command13");
    Command19 = new CommandButton(Frame4, "Command19", "Command19");
    Command21 = new CommandButton(Frame4, "Command21", "Command21");
    Command25 = new CommandButton(Frame4, "Command25", "Command25");
    for (QWidget* w : std::initializer_list<QWidget*>{Command13, Command19, Command21, Command25}) w->hide();
    RowLayout(Frame4).full(Command2).full(Command1).full(Command11).line(
        {Command13, Command19, Command21, Command25});
    Label15 = new Label(this, "Label15", "0");
    // Hidden frames are still complete: their sliders keep values and handlers. HScroll4, for
    // example, still passes its number to the profile editing window when code moves it.
    for (QWidget* w :
         std::initializer_list<QWidget*>{Frame9, Frame8, Frame5, Frame2, Frame1, Frame4, Label15})
        w->hide();

    // The visible frames, a caption at the left of each row (or above it when it is wide).
    auto rowOfBar = [this](HScrollBar* ExtrudeWindow::*bar, std::vector<QWidget*> extra = {},
                           QLabel* label = nullptr) {
        // Hands back a function that lays the row once it is given a grid, hence the two pairs of
        // brackets at each use. The arguments are captured by copy, since they are gone by the
        // time the inner function runs.
        return [this, bar, extra, label](RowLayout& grid) {
            const SettingRow& r = rowOf(bar);
            std::vector<QWidget*> controls{this->*r.bar};
            if (r.box) controls.push_back(this->*r.box);
            controls.insert(controls.end(), extra.begin(), extra.end());
            // A label passed in wins over the table's text. An empty text gives a null caption, so
            // the slider starts at the left edge, as the row of HScroll12 does.
            addRow(grid, label ? label : (*r.label ? caption(r.label) : nullptr), controls);
        };
    };
    {
        RowLayout grid(Frame14);
        tight(grid);
        for (auto bar : {&ExtrudeWindow::HScroll2, &ExtrudeWindow::HScroll35, &ExtrudeWindow::HScroll23,
                         &ExtrudeWindow::HScroll24})
            rowOfBar(bar)(grid);
        grid.strip({Check3, Check2}).strip({Check6, Check1}).strip({Check8}).strip({Command30, Command33});
    }
    {
        RowLayout grid(Frame12);
        tight(grid);
        rowOfBar (&ExtrudeWindow::HScroll16)(grid);
        grid.line({Check4});
        rowOfBar(&ExtrudeWindow::HScroll19, {Command9, Text5})(grid);
        rowOfBar(&ExtrudeWindow::HScroll17, {Command15})(grid);
        rowOfBar(&ExtrudeWindow::HScroll18, {Command20})(grid);
        for (auto bar : {&ExtrudeWindow::HScroll29, &ExtrudeWindow::HScroll30, &ExtrudeWindow::HScroll34})
            rowOfBar(bar)(grid);
        rowOfBar(&ExtrudeWindow::HScroll1, {}, Label13)(grid);
        rowOfBar (&ExtrudeWindow::HScroll3)(grid);
        rowOfBar(&ExtrudeWindow::HScroll31, {Command22, Text55})(grid);
        rowOfBar(&ExtrudeWindow::HScroll32, {Command34})(grid);
        rowOfBar(&ExtrudeWindow::HScroll33, {Command23})(grid);
        rowOfBar (&ExtrudeWindow::HScroll28)(grid);
        auto* divider = new QFrame;
        divider->setFrameShape(QFrame::HLine);
        grid.full(divider);
        QLabel* split = caption("Per Layer for X/ Z mult      Per Section for Y mult");
        split->setWordWrap(true);
        grid.full(split);
        rowOfBar (&ExtrudeWindow::HScroll6)(grid);
        // The additive sets: a profile slider and the multiplier of its axis on one line.
        auto set =
            [this, &grid](
                std::initializer_list<std::pair<HScrollBar * ExtrudeWindow::*, HScrollBar * ExtrudeWindow::*>>
                    rows) {
                grid.line({caption(" Additive Prof# "), caption("Additve Mult   ")});
                for (const auto& [profile, mult] : rows) {
                    const SettingRow& p = rowOf(profile);
                    const SettingRow& m = rowOf(mult);
                    // This line does not go through addRow, because it carries two captions. They
                    // keep their natural width instead of the fixed caption column.
                    grid.full(strip({caption(p.label), this->*p.bar, this->*p.box, caption(m.label),
                                     this->*m.bar, this->*m.box}));
                }
            };
        set({{&ExtrudeWindow::HScroll25, &ExtrudeWindow::HScroll48},
             {&ExtrudeWindow::HScroll27, &ExtrudeWindow::HScroll49},
             {&ExtrudeWindow::HScroll26, &ExtrudeWindow::HScroll51}});
        set({{&ExtrudeWindow::HScroll56, &ExtrudeWindow::HScroll59},
             {&ExtrudeWindow::HScroll54, &ExtrudeWindow::HScroll58},
             {&ExtrudeWindow::HScroll55, &ExtrudeWindow::HScroll57}});
    }
    {
        RowLayout grid(Frame3);
        tight(grid);
        // HScroll60 stands first because it picks the layer whose record the sliders below it
        // write.
        for (auto bar : {&ExtrudeWindow::HScroll60, &ExtrudeWindow::HScroll20, &ExtrudeWindow::HScroll15,
                         &ExtrudeWindow::HScroll14, &ExtrudeWindow::HScroll9, &ExtrudeWindow::HScroll8,
                         &ExtrudeWindow::HScroll7, &ExtrudeWindow::HScroll10, &ExtrudeWindow::HScroll11,
                         &ExtrudeWindow::HScroll12})
            rowOfBar(bar)(grid);
    }
    {
        RowLayout grid(Frame17);
        tight(grid);
        for (auto bar : {&ExtrudeWindow::HScroll47, &ExtrudeWindow::HScroll52, &ExtrudeWindow::HScroll50})
            rowOfBar(bar)(grid);
    }
    {
        RowLayout grid(Frame15);
        tight(grid);
        for (auto bar : {&ExtrudeWindow::HScroll37, &ExtrudeWindow::HScroll38, &ExtrudeWindow::HScroll39,
                         &ExtrudeWindow::HScroll40, &ExtrudeWindow::HScroll41, &ExtrudeWindow::HScroll42,
                         &ExtrudeWindow::HScroll43, &ExtrudeWindow::HScroll44, &ExtrudeWindow::HScroll45,
                         &ExtrudeWindow::HScroll46})
            rowOfBar(bar)(grid);
    }
    {
        RowLayout grid(Frame13);
        tight(grid);
        rowOfBar (&ExtrudeWindow::HScroll53)(grid);
    }
    // Page 2 lies behind page 1 until "More Options" turns the page.
    for (Frame* f : {Frame3, Frame17, Frame15}) f->hide();
    RowLayout page(this);
    page.grid()->setContentsMargins(2, 2, 2, 2);
    // Both pages share one column. A hidden frame takes no room in a layout, so showing one page
    // and hiding the other is enough to swap them in place.
    page.full(Frame14).full(Frame12).full(Frame3).full(Frame17).full(Frame15).full(Frame13);

    // Steps of their own.
    HScroll2->onChange = [this] { SelectExtrudePart(); };
    // The rows from here on are own() rows, so settingChanged is not attached to them. The called
    // steps therefore have to write the box beside the slider themselves.
    HScroll35->onChange = [this] { SelectExtrudeProfile(); };
    HScroll24->onChange = [this] { SetSectionCount(); };
    HScroll16->onChange = [this] { SelectExtrudeSection(); };
    HScroll6->onChange = [this] { SelectExtrudeLayer(); };
    // The layer is selected in one place, the step of HScroll6, which loads the layer's settings
    // and sets this slider to the same value. Page 2 goes through it so that both pages always
    // speak of one layer.
    HScroll60->onChange = [this] {
        HScroll6->setValue(HScroll60->Value());
        Text63->setText(IntText(HScroll60->Value()));
    };
    // Stores nothing itself. The steps of the two sliders store MultX and MultZ, so "Progressive"
    // applies to both, and with "Auto Extrude" checked each slider that moves ends in an extrude
    // of its own. All three have the range -1000 to 1000, so the value arrives unchanged.
    HScroll34->onChange = [this] {
        HScroll29->setValue(HScroll34->Value());
        HScroll30->setValue(HScroll34->Value());
    };
    // Sets the X and Y bend multipliers of the selected layer through their own sliders. Their
    // steps test the load mark themselves, but the extrude called here does not pass through
    // settingChanged and needs its own test.
    HScroll12->onChange = [this] {
        HScroll10->setValue(HScroll12->Value());
        HScroll11->setValue(HScroll12->Value());
        if (!loading_) AutoExtrude();
    };
    // The range of -600 to 600 equals that of the three multiplier sliders, so none of them cuts
    // the value off. What is stored, a hundredth of the value, is left to their steps: 150 here
    // stores 1.5 three times.
    HScroll43->onChange = [this] {
        for (HScrollBar* s : {HScroll40, HScroll41, HScroll42}) s->setValue(HScroll43->Value());
    };
    HScroll4->onChange = [this] { SetEffectsProfile(); };
    HScroll53->onChange = [this] { ShowMoreOptions(); };
    // One value picks the part and the profile of the same number: 1 selects part 1 and profile 1.
    // Auto extrude goes off first, so that neither choice runs an extrude halfway through the
    // pair.
    HScroll36->onChange = [this] {
        if (Check1->checked()) Check1->setValue(0);
        HScroll2->setValue(HScroll36->Value());
        HScroll35->setValue(HScroll36->Value());
    };
    ShowValueIn(HScroll21, Text27);
    // The box shows one less than the slider: the start value 12 belongs to the text 11 that the
    // table gives the box.
    HScroll22->onChange = [this] { Text28->setText(IntText(HScroll22->Value() - 1)); };
    ShowValueIn(HScroll5, Text4);

    // The cap boxes store their check value; the other boxes are only read.
    Check3->onClick = [this] {
        // The cap goes into the header because ExtrudeProfile reads it from there and not from the
        // box. It builds the cap only for the value 1.
        program().store.profileHeader(form<ViewOptionsWindow>().CurrentProfile()).TopCap =
            static_cast<int16_t>(Check3->Value());
        AutoExtrude();
    };
    Check2->onClick = [this] {
        program().store.profileHeader(form<ViewOptionsWindow>().CurrentProfile()).BottomCap =
            static_cast<int16_t>(Check2->Value());
        AutoExtrude();
    };
    // The angle boxes store what is typed into index S alone, without an extrude.
    auto angleBox = [this](TextBox* box, double ProfilePoint::*field) {
        // Writes the record without moving the slider, so a typed fraction such as 22.5, which a
        // whole-number slider cannot hold, is stored in full. The next move of the slider replaces
        // it. "Progressive" does not apply here: the records after the selected section keep their
        // angles.
        box->onKeyUp = [this, box, field](int, int) {
            program().store.profilePoint(Section(), form<ViewOptionsWindow>().CurrentProfile()).*field =
                Val(box->Text());
        };
    };
    angleBox(Text23, &ProfilePoint::AngleY);
    angleBox(Text24, &ProfilePoint::AngleX);
    angleBox(Text25, &ProfilePoint::AngleZ);

    Command30->onClick = [this] { ExtrudeProfile(); };
    wireSettingTools();
    connectPointCommands();

    // A twip is 1/1440 inch, so at 96 dots per inch 15 of them make a pixel, and the size comes to
    // 284 by 692 pixels.
    setSizeTwips(4260, 10380);

    // The Layer rows stand for the current profile as the window opens with its design values; from
    // then on they follow its point count.
    if (windows().isOpen(QString::fromLatin1(ViewOptionsWindow::Name)))
        followedCount_ = program().store.profileHeader(form<ViewOptionsWindow>().CurrentProfile()).PointCount;
    // The callback holds this window's pointer, so it has to be removed before the window is gone.
    // The destructor does that, using the same pointer as the key.
    addCommandFollower(this, [this] { followCurrentProfile(); });
}

ExtrudeWindow::~ExtrudeWindow() { removeCommandFollowers(this); }

// Compares the point count with the one last followed, so a call that finds no change costs one
// lookup and touches no slider. Without the view options window there is no current profile to ask
// for, and the rows stay as they are.
void ExtrudeWindow::followCurrentProfile() {
    if (!windows().isOpen(QString::fromLatin1(ViewOptionsWindow::Name))) return;
    const int count = program().store.profileHeader(form<ViewOptionsWindow>().CurrentProfile()).PointCount;
    if (count != followedCount_) followProfilePoints(count);
}

// Narrows ranges that the table gives more widely: the part slider ends at 1, and the listed
// selectors end at 36 instead of 119. The start values of 12 and 30 still lie inside the new
// range, so they are not cut off.
void ExtrudeWindow::load() {
    HScroll2->setMax(1);
    for (HScrollBar* s : {HScroll4, HScroll35, HScroll24, HScroll16, HScroll28, HScroll25, HScroll27,
                          HScroll26, HScroll56, HScroll54, HScroll55, HScroll47, HScroll52, HScroll50})
        s->setMax(36);
}

// Presses the button instead of calling ExtrudeProfile, so that an automatic extrude takes the
// same way as a click on "Extrude".
void ExtrudeWindow::AutoExtrude() {
    if (Check1->checked()) Command30->press();
}

// The common step of the rows that store a setting. It works in a fixed order: show the value,
// stop if a load is running, store the value in the current profile, and extrude last so that the
// sweep reads the new setting.
void ExtrudeWindow::settingChanged(const SettingRow& r) {
    HScrollBar* bar = this->*r.bar;
    TextBox* box = this->*r.box;
    const int v = bar->Value();
    box->setText(r.shows == Shows::Hundredths ? NumberText(v / 100.0) : IntText(v));
    // The box has been written by now, so a load shows its values, while the store and the part
    // stay untouched.
    if (loading_) return;

    ModelStore& store = program().store;
    const int cp = form<ViewOptionsWindow>().CurrentProfile();
    // The number is read back from the box, so the store holds what the user sees. At slider value
    // -125 a hundredths row shows and stores -1.25, while a general multiplier shows -125 and the
    // division here makes it -1.25.
    const double stored = r.shows == Shows::WholeOfHundredths ? Val(box->Text()) / 100 : Val(box->Text());
    switch (r.field.at) {
        case At::Header:
            // Linked profile numbers are whole, so they take the slider's value directly and do
            // not use `stored`. The rows' largest value of 119 fits the 16-bit field easily.
            if (r.field.number)
                store.profileHeader(cp).*r.field.number = static_cast<int16_t>(v);
            else
                store.profileHeader(cp).*r.field.header = stored;
            break;
        case At::Section: {
            const int s = Section();
            // The end is inclusive and lies one past the last section that the slider can select.
            // With 12 sections, section 3 selected and "Progressive" checked, records 3 to 12 are
            // written. Without "Progressive", or with a count not above s, the loop below does not
            // run and record s alone changes.
            const int last = r.progressive && Check4->checked() ? SectionCount() : s;
            store.profilePoint(s, cp).*r.field.record = stored;
            for (int k = s + 1; k <= last; ++k) store.profilePoint(k, cp).*r.field.record = stored;
            break;
        }
        // "Progressive" does not reach this case: a layer setting goes into the one record of the
        // selected layer.
        case At::Layer:
            store.profilePoint(Layer(), cp).*r.field.record = stored;
            break;
        case At::Nothing:
            break;
    }
    if (r.autoExtrude) AutoExtrude();
}

// Moves the slider only when the number fits, and tells the caller whether it did; a number
// outside is refused, not held at the nearer end. Infinities and NaN are turned away first. NaN
// would pass the range test, since it compares false with both ends, and its conversion to an
// integer is undefined.
bool ExtrudeWindow::loadSlider(HScrollBar* bar, double number) {
    if (!std::isfinite(number)) return false;
    // The ends are ordered first because a maximum can fall below its minimum: with no sections
    // the Section slider gets the end -1 over a minimum of 0.
    if (number < std::min(bar->Min(), bar->Max()) || number > std::max(bar->Min(), bar->Max())) return false;
    // The conversion drops a fraction towards zero, so the callers round or cut down beforehand
    // where the stored number can have one.
    bar->setValue(static_cast<long long>(number));
    return true;
}

namespace {

// The conversions of the loads: hundredths and whole numbers cut down to the slider's step, and
// whole numbers rounded with halves to even.
double hundredths(double v) { return std::floor(v * 100); }
// Goes to the lower number below zero as well: -2.5 becomes -3 here, while rounded makes it -2.
double whole(double v) { return std::floor(v); }
// Follows the current floating-point rounding mode. In the default mode 2.5 gives 2 and 3.5 gives
// 4.
double rounded(double v) { return std::nearbyint(v); }

}  // namespace

// Makes the chosen profile current and then moves the sliders to what its header holds. The
// current profile has to change before the header is read, because it is looked up through the
// view options window and not through the number chosen here.
void ExtrudeWindow::SelectExtrudeProfile() {
    const int p = HScroll35->Value();
    // Unchecked first, so that loading the profile's settings never runs the extrude.
    if (Check1->checked()) Check1->setValue(0);
    Text39->setText(IntText(p));
    ViewOptionsWindow& vo = form<ViewOptionsWindow>();
    // This comes before the load mark is set and before the header is read. From here on the
    // stores of this window are meant for the new profile.
    vo.HScroll3->setValue(p);

    LoadScope loading(*this);
    // A copy, so that nothing the slider steps do to the store while they run can alter the values
    // still waiting to be loaded.
    const ProfileHeader h = program().store.profileHeader(vo.CurrentProfile());
    // Called inside the load scope, since it may select another layer and so move the layer
    // sliders. It also records the new count, so the follower finds nothing to do for this profile
    // afterwards.
    followProfilePoints(h.PointCount);
    // A number outside a slider's range leaves that slider where it is; the others still follow.
    loadSlider(HScroll37, rounded(h.GeneralMoveX));
    loadSlider(HScroll38, rounded(h.GeneralMoveY));
    loadSlider(HScroll39, rounded(h.GeneralMoveZ));
    // The general multipliers are stored as factors and shown as hundredths: 1.5 in the header
    // puts the slider and its box at 150.
    loadSlider(HScroll40, hundredths(h.GeneralMultX));
    loadSlider(HScroll41, hundredths(h.GeneralMultY));
    loadSlider(HScroll42, hundredths(h.GeneralMultZ));
    loadSlider(HScroll44, rounded(h.GeneralAngleZ));
    loadSlider(HScroll45, rounded(h.GeneralAngleY));
    loadSlider(HScroll46, rounded(h.GeneralAngleX));
    loadSlider(HScroll23, rounded(h.LayerSpacing));
    // A negative count is taken as 0, so the slider goes to 0 instead of staying at the previous
    // profile's count. The step this starts still refits the Section slider, but the load mark
    // keeps it from storing anything.
    loadSlider(HScroll24, std::max<int>(h.NumberOfLayers, 0));
    loadSlider(HScroll47, h.PathProfileX);
    loadSlider(HScroll52, h.PathProfileY);
    loadSlider(HScroll50, h.PathProfileZ);
    loadSlider(HScroll28, h.OriginPathProfile);
    loadSlider(HScroll25, h.AdditiveProfile1X);
    loadSlider(HScroll27, h.AdditiveProfile1Y);
    loadSlider(HScroll26, h.AdditiveProfile1Z);
    loadSlider(HScroll56, h.AdditiveProfile2X);
    loadSlider(HScroll54, h.AdditiveProfile2Y);
    loadSlider(HScroll55, h.AdditiveProfile2Z);
}

// Fits both layer selectors to the points 0 to pointCount - 1, then enables the layer rows, or
// disables them for a profile without points. The constructor's follower, the choice of a profile
// and a finished extrude all lead here.
void ExtrudeWindow::followProfilePoints(int pointCount) {
    // Noted first, so that a follower call arriving while the sliders move sees this count as
    // already handled.
    followedCount_ = pointCount;
    // Both selectors take their new end before either step runs, since each step sets the other.
    const int before = Layer();
    HScroll6->setMaxQuietly(pointCount - 1);
    HScroll60->setMaxQuietly(pointCount - 1);
    // With 5 points both ends are 4: a selected layer 7 becomes 4, and the settings of layer 4 are
    // loaded. With 0 points the end is -1, which is no layer, so nothing is loaded and the rows
    // are disabled.
    const bool layers = pointCount >= 1;
    // A selected layer beyond the new end moved onto it; its settings load when it is one.
    if (Layer() != before && layers) SelectExtrudeLayer();
    // Both boxes are written in every case, because SelectExtrudeLayer runs only when the selected
    // layer changed.
    Text14->setText(IntText(Layer()));
    Text63->setText(IntText(HScroll60->Value()));
    // These controls belong to the layer part without storing a layer field, so the loop over the
    // table would miss them. The loop adds the sliders that do store one, and each of those has a
    // box.
    std::vector<QWidget*> rows{HScroll6, Text14, HScroll60, Text63, HScroll12};
    for (const SettingRow& r : kRows) {
        if (r.field.at != At::Layer) continue;
        rows.push_back(this->*r.bar);
        rows.push_back(this->*r.box);
    }
    for (QWidget* w : rows) w->setEnabled(layers);
}

// Shows the selected section's record of the current profile. The load mark is set before the
// first slider moves, so that looking at a section never writes to it or, under "Progressive", to
// the sections after it.
void ExtrudeWindow::SelectExtrudeSection() {
    const int s = Section();
    Text22->setText(IntText(s));
    LoadScope loading(*this);
    const ProfilePoint r = program().store.profilePoint(s, form<ViewOptionsWindow>().CurrentProfile());
    // The boxes first get the record's numbers unrounded. A slider that moves afterwards writes
    // its own box again, from its whole-number position.
    Text35->setText(NumberText(r.MultZ));
    Text36->setText(NumberText(r.MoveX));
    Text37->setText(NumberText(r.MoveY));
    Text38->setText(NumberText(r.MoveZ));
    // The three angles go into their boxes only, so an angle typed as 22.5 is shown again as 22.5.
    Text23->setText(NumberText(r.AngleY));
    Text24->setText(NumberText(r.AngleX));
    Text25->setText(NumberText(r.AngleZ));
    // The loading ends at the first number outside its slider's range; the view is redrawn anyway.
    loadSlider(HScroll29, hundredths(r.MultX)) && loadSlider(HScroll30, hundredths(r.MultZ)) &&
        loadSlider(HScroll1, hundredths(r.MultZb)) && loadSlider(HScroll3, hundredths(r.MultY)) &&
        loadSlider(HScroll31, rounded(r.MoveX)) && loadSlider(HScroll32, rounded(r.MoveY)) &&
        loadSlider(HScroll33, rounded(r.MoveZ));
    RedrawView();
}

void ExtrudeWindow::SelectExtrudeLayer() {
    const int l = Layer();
    Text14->setText(IntText(l));
    // Brings the page 2 selector along. Its step writes Text63 and sets HScroll6 to the value it
    // already has.
    HScroll60->setValue(l);
    LoadScope loading(*this);
    const ProfilePoint r = program().store.profilePoint(l, form<ViewOptionsWindow>().CurrentProfile());
    // Unlike the loading of a section, these loads do not depend on each other: a number outside
    // one slider's range leaves that slider alone and the next is still tried.
    loadSlider(HScroll48, hundredths(r.AdditiveMult1X));
    loadSlider(HScroll49, hundredths(r.AdditiveMult1Y));
    loadSlider(HScroll51, hundredths(r.AdditiveMult1Z));
    loadSlider(HScroll59, hundredths(r.AdditiveMult2X));
    loadSlider(HScroll58, hundredths(r.AdditiveMult2Y));
    loadSlider(HScroll57, hundredths(r.AdditiveMult2Z));
    // Bend moves and angles are cut down, where the general ones of the header are rounded: 12.7
    // puts this slider at 12, but a general move of 12.7 puts its slider at 13.
    loadSlider(HScroll20, whole(r.BendMoveX));
    loadSlider(HScroll15, whole(r.BendMoveY));
    loadSlider(HScroll14, whole(r.BendMoveZ));
    loadSlider(HScroll9, whole(r.BendAngleZ));
    loadSlider(HScroll8, whole(r.BendAngleY));
    loadSlider(HScroll7, whole(r.BendAngleX));
}

// Stores nothing; the number is shown and passed on to the slider of the profile editing window,
// whose own step takes over from there.
void ExtrudeWindow::SetEffectsProfile() {
    Text3->setText(IntText(HScroll4->Value()));
    form<EditProfileWindow>().HScroll25->setValue(HScroll4->Value());
}

// Auto extrude goes off before the part changes, so that the choice alone never sweeps the current
// profile into another part. No settings are loaded, since they belong to the profile and the
// profile stays the same.
void ExtrudeWindow::SelectExtrudePart() {
    if (Check1->checked()) Check1->setValue(0);
    Text2->setText(IntText(HScroll2->Value()));
    form<ViewOptionsWindow>().HScroll4->setValue(HScroll2->Value());
}

// The one step behind the section count, for a user's move as well as for a load. The box and the
// range of the Section slider follow in both cases; the store and the extrude follow only when no
// load is running.
void ExtrudeWindow::SetSectionCount() {
    const int v = SectionCount();
    Text29->setText(IntText(v));
    // The Section slider selects sections 0 .. V - 1, also while a profile is loading.
    HScroll16->setMax(v - 1);
    // A load must stop here: its count came from the header, and the fill below would replace the
    // spin angles that the loaded profile holds.
    if (loading_) return;
    // "Auto Calc Deg": a full turn of spin angles over the new count.
    if (Check6->checked()) FillFullTurn(program().store, form<ViewOptionsWindow>().CurrentProfile(), v);
    // NumberOfLayers holds the section count, whatever its name suggests; SelectExtrudeProfile
    // sets the same slider from it.
    program().store.profileHeader(form<ViewOptionsWindow>().CurrentProfile()).NumberOfLayers =
        static_cast<int16_t>(v);
    AutoExtrude();
}

// Swaps page 1 for the three frames of page 2. Frame14 and Frame13 belong to neither page and stay
// visible, so the slider that turns the page, which stands in Frame13, can always turn it back.
void ExtrudeWindow::ShowMoreOptions() {
    const bool second = HScroll53->Value() == 1;
    Frame12->setVisible(!second);
    for (Frame* f : {Frame3, Frame17, Frame15}) f->setVisible(second);
}

// Runs the whole extrude of the current profile into the current part. Profile, part and section
// count are read once at the start, so the slider moves that follow in other windows cannot
// redirect the rest of the run.
void ExtrudeWindow::ExtrudeProfile() {
    ModelStore& store = program().store;
    ViewOptionsWindow& vo = form<ViewOptionsWindow>();
    PreciseEditWindow& pe = form<PreciseEditWindow>();
    const int profile = vo.CurrentProfile();
    const int part = vo.CurrentPart();
    const int sections = SectionCount();

    // The whole sweep comes first: a number that only a file can spoil, or a coordinate that is not
    // finite, refuses the extrude before anything changes.
    const ExtrudeSweep sweep =
        SweepExtrude(store, profile, sections, Point3{pe.PivotX(), pe.PivotY(), pe.PivotZ()});
    if (sweep.refused) return;
    const int pc = sweep.pointCount;

    // The layer grid that the face builder and the caps read. "Manual Revolve" first, so that the
    // revolve window's steps never revolve.
    RevolveWindow& rp = form<RevolveWindow>();
    rp.Option4->setValue(true);
    rp.HScroll22->setValue(sections);
    // The slider takes the last layer index, not the number of layers: a profile of 5 points gives
    // the layers 0 to 4.
    rp.HScroll10->setValue(pc - 1);
    ApplyExtrudeSweep(store, part, profile, sweep);

    // One point for each profile point in each section: 12 sections of a 5-point profile give 60.
    const int count = sections * pc;
    // The end is set before the value, because a scroll bar holds its value within its range and
    // would cut a larger count down to the old end.
    pe.HScroll25->setMax(count);
    pe.HScroll25->setValue(count);
    // The end is kept at 1 or more so that the value 1 set next fits even when there are no
    // sections and the count is 0.
    pe.HScroll20->setMax(std::max(count, 1));
    pe.HScroll20->setValue(1);
    SyncFaceEditSliders();
    BuildLayeredFaces();
    vo.LeaveProfileView();
    RedrawView();
    SyncFaceEditSliders();
    RefreshFaceCorners();
    RedrawView();

    // The caps, bottom first; a part without sections has nothing to close.
    const ProfileHeader& h = store.profileHeader(profile);
    if (sections >= 1) {
        FaceBuilderWindow& ff = form<FaceBuilderWindow>();
        // The caps are made by pressing the face builder's own buttons, which work on the layer
        // grid set earlier in this run. A header value other than 1 makes no cap.
        if (h.BottomCap == 1) ff.Command4->press();
        if (h.TopCap == 1) ff.Command5->press();
    }
    // The count is stored again here because it need not have come from a move: the slider starts
    // at 12 without running the step that would store it.
    store.profileHeader(profile).NumberOfLayers = static_cast<int16_t>(sections);
    // The profile now has points: the Layer rows store into them.
    followProfilePoints(store.profileHeader(profile).PointCount);
    pe.HScroll5->setMax(120);
    // The header field is one less than what the slider shows: a stored 4 sets it to 5.
    pe.HScroll5->setValue(store.profileHeader(profile).PtsPerLayerMinus1 + 1);

    // The seam weld: with a closed profile each section's last point lies on its first.
    if (Check8->checked()) WeldSweptSeam(part);
}

namespace {

template <class T>
T& must(T* reference) {
    // Tested before the reference is formed, since using a null pointer would be undefined. The
    // running command fails with a message instead.
    if (!reference) fail(ErrObjectNotAvailable, "Object variable or With block variable not set");
    return *reference;
}

}  // namespace

void ExtrudeWindow::ShowLinkedWindow() { must(linkedWindow_).showForm(); }

// The value link is checked before the text link, and both before the extrude, so a missing link
// ends the step with no extrude run.
void ExtrudeWindow::CopyLinkedValue() {
    const int v = must(linkedValue_).Value();
    must(linkedText_).setText(IntText(v));
    AutoExtrude();
}

// The linked value is read before the caption is set, so with the link missing the caption keeps
// its text and Command4 is not pressed.
void ExtrudeWindow::CaptionMultZbFromLinkedValue() {
    Label13->setCaption(IntText(must(linkedValue_).Value()));
    Command4->press();
}

}  // namespace vx
