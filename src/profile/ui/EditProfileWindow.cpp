/*
 * Builds the Edit Profile window and joins its controls to the model store, to the point commands
 * and to the other windows that show the same selection. The constructor makes the visible and
 * hidden controls and wires their handlers, and load() then cuts the profile and point sliders to
 * the profile grid. A point command runs in one pattern: ReadEditParams copies the controls into a
 * record, the command changes the store from that record, and as a rule a redraw follows. The
 * edited profile (HScroll25) and the current profile of View Options are separate values;
 * selecting a profile here passes its number on to View Options, and some handlers use both.
 */
#include "profile/ui/EditProfileWindow.h"

#include <functional>
#include <string>
#include <tuple>

#include "controls/Layout.h"
#include "controls/QtPlatform.h"
#include "core/Numbers.h"
#include "edit/ui/PreciseEditWindow.h"
#include "model/Program.h"
#include "profile/PartProfiles.h"
#include "profile/ui/MoreProfileEditWindow.h"
#include "profile/ui/ProfilePad.h"
#include "profile/ui/ProfileViews.h"
#include "sweep/ui/ExtrudeWindow.h"
#include "sweep/ui/RevolveWindow.h"
#include "view/ui/Redraw.h"
#include "view/ui/ViewOptionsWindow.h"
#include "view/ui/ViewState.h"
#include "view/ui/ViewWindow.h"

namespace vx {

namespace {

std::string num(int v) { return IntText(v); }

CommandButton* button(QWidget* parent, const char* name, const char* caption, const char* tip = "") {
    auto* b = new CommandButton(parent, name, caption);
    if (*tip) b->setToolTip(tip);
    return b;
}

}  // namespace

EditProfileWindow::EditProfileWindow() : Form(Name, "Edit Profile", true) {
    // "Global Settings"
    auto* global = new Frame(this, "Frame1", "Global Settings");
    // The ranges given at creation are provisional: load() lowers the maximum of this slider and
    // of the two point range sliders to 36, the last slot of a profile.
    HScroll25 = new HScrollBar(global, "HScroll25", 0, 119, 0);
    HScroll25->setToolTip("Sets current profile to create out of 125 total possible");
    Text30 = new TextBox(global, "Text30", "0");
    HScroll23 = new HScrollBar(global, "HScroll23", 0, 119, 0);
    Text28 = new TextBox(global, "Text28", "0");
    Text28->setToolTip("layers range (start) in profile for formulas effects");
    HScroll24 = new HScrollBar(global, "HScroll24", 0, 119, 62);
    Text29 = new TextBox(global, "Text29", "62");
    Text29->setToolTip("layers range (end) in profile for formulas effects");
    RowLayout(global)
        .caption("Profile #")
        .line({HScroll25, Text30})
        .caption("Pts Min/ Max")
        .line({HScroll23, Text28})
        .line({HScroll24, Text29});

    // The mirrors and "Join Ends"
    auto* mirrors = new Frame(this, "Frame2", "");
    Command10 = button(mirrors, "Command10", "Mirror Profile (X)", "mirror profile in X dir ");
    Command11 = button(mirrors, "Command11", "Mirror Profile (Z)", "mirror profile in Z dir ");
    Command7 =
        button(mirrors, "Command7", "Join Ends", "join ends--moves last point to first point in profile");
    Command4 = button(mirrors, "Command4", "Mirror profiles (X)");
    Command5 = button(mirrors, "Command5", "Mirror Profiles (Z)");
    Command4->hide();
    Command5->hide();
    RowLayout(mirrors).line({Command10}).line({Command11}).line({Command7});

    // The point and its coordinates
    auto* point = new Frame(this, "Frame4", "");
    HScroll27 = new HScrollBar(point, "HScroll27", 0, 119, 0);
    Text32 = new TextBox(point, "Text32", "0");
    Text32->setToolTip("current 3d Vertex");
    Text35 = new TextBox(point, "Text35", "");
    Text35->setToolTip("enter X location");
    Text36 = new TextBox(point, "Text36", "");
    Text36->setToolTip("enter Y location");
    Text37 = new TextBox(point, "Text37", "");
    Text37->setToolTip("enter Z location");
    RowLayout(point)
        .caption("Point #  (of profile)")
        .line({HScroll27, Text32})
        .line({new QLabel("X"), Text35})
        .line({new QLabel("Y"), Text36})
        .line({new QLabel("Z"), Text37});

    // Swaps, inversions, "Reset Pos" and "Erase "
    auto* axes = new Frame(this, "Frame5", "");
    Command1 = button(axes, "Command1", "swap xy", "swaps X and Y vertex pts ");
    Command2 = button(axes, "Command2", "swap xz", "swaps X and Z vertex pts ");
    Command3 = button(axes, "Command3", "swap yz", "swaps Y and Z vertex pts ");
    Command20 = button(axes, "Command20", "Inv X ", "Inverts profile in X dir");
    Command21 = button(axes, "Command21", "Inv Y", "Inverts profile in Y dir");
    Command22 = button(axes, "Command22", "Inv Z", "Inverts profile in Z dir");
    Command17 = button(axes, "Command17", "Reset Pos", "Sets Draw pos to start back at position 0");
    Command19 = button(axes, "Command19", "Erase ", "Erase All  Vertex pts in profile");
    RowLayout(axes)
        .row("", {Command1, Command20})
        .row("", {Command2, Command21})
        .row("", {Command3, Command22})
        .row("", {Command17, Command19});

    // "Set Z Elev --chosen profile"
    auto* elevation = new Frame(this, "Frame7", "Set Z Elev --chosen profile");
    HScroll28 = new HScrollBar(elevation, "HScroll28", -1500, 1500, 0);
    Text33 = new TextBox(elevation, "Text33", "0");
    Command16 = button(elevation, "Command16", "Set Elev", "Sets general location for profile in Z dir");
    RowLayout(elevation).caption("Elev").line({HScroll28, Text33}).line({Command16});

    // "match points "
    auto* match = new Frame(this, "Frame9", "");
    HScroll14 = new HScrollBar(match, "HScroll14", 0, 119, 0);
    Text16 = new TextBox(match, "Text16", "0");
    HScroll13 = new HScrollBar(match, "HScroll13", 0, 119, 0);
    Text15 = new TextBox(match, "Text15", "0");
    Command12 = button(match, "Command12", "match points ");
    RowLayout(match).line({HScroll14, Text16}).caption("=").line({HScroll13, Text15}).line({Command12});

    // The drag pad
    Frame3 = new Frame(this, "Frame3", "");
    Frame3->setToolTip("move/rotate/scale profile by arbitary mouse movement/drag in window on left");
    // The picture and the three mode options are made by the shared builder, and the window keeps
    // the pointers: PadMouseMove asks the options for the mode at every move.
    const ProfilePadControls pad = BuildProfilePad(Frame3);
    Picture1 = pad.Picture1;
    Option1 = pad.Option1;
    Option2 = pad.Option2;
    Option3 = pad.Option3;
    Picture1->onMouseDown = [this](int b, int s, double x, double y) { PadMouseDown(b, s, x, y); };
    Picture1->onMouseMove = [this](int b, int s, double x, double y) { PadMouseMove(b, s, x, y); };
    Picture1->onMouseUp = [this](int b, int s, double x, double y) { PadMouseUp(b, s, x, y); };

    // "Profile Views"
    buildProfileViews(this, Name, {"Sets profile view/ edit by options", {}});

    // "Get \"Layers\"  Get \"Sides\"": only the buttons show.
    FrameLayers = new Frame(this, "FrameLayers", "Get \"Layers\"  Get \"Sides\"");
    Command6 = button(FrameLayers, "Command6", " \"Layers\"",
                      "Retrieve a chosen layer from obj model and turns it into a profile ");
    Command9 = button(FrameLayers, "Command9", "\"Sides\" ",
                      "Retrieve a chosen side (pt)  from obj model and turns it into a profile ");
    HScroll11 = new HScrollBar(FrameLayers, "HScroll11", 0, 62, 0);
    Text13 = new TextBox(FrameLayers, "Text13", "0");
    // The one slider of this frame that starts at 1, so that 0 cannot be chosen for
    // ProfilesFromPartSides.
    HScroll7 = new HScrollBar(FrameLayers, "HScroll7", 1, 119, 1);
    Text9 = new TextBox(FrameLayers, "Text9", "1");
    HScroll12 = new HScrollBar(FrameLayers, "HScroll12", 0, 119, 0);
    Text14 = new TextBox(FrameLayers, "Text14", "0");
    HScroll9 = new HScrollBar(FrameLayers, "HScroll9", 0, 119, 0);
    Text11 = new TextBox(FrameLayers, "Text11", "0");
    HScroll10 = new HScrollBar(FrameLayers, "HScroll10", 0, 119, 0);
    Text12 = new TextBox(FrameLayers, "Text12", "0");
    HScroll8 = new HScrollBar(FrameLayers, "HScroll8", 0, 119, 0);
    Text10 = new TextBox(FrameLayers, "Text10", "0");
    for (QWidget* w : std::initializer_list<QWidget*>{HScroll11, Text13, HScroll7, Text9, HScroll12, Text14,
                                                      HScroll9, Text11, HScroll10, Text12, HScroll8, Text10})
        w->hide();
    RowLayout(FrameLayers).strip({Command6, Command9});

    // "Grey Levels For Z   (Current Profile)"
    FrameGray = new Frame(this, "FrameGray", "Grey Levels For Z   (Current Profile)");
    FrameGray->setToolTip(
        "Gray levels applied to Z (creates terrain modeling effect--black is lowest white is highest)");
    FrameGray->setCaptionMayClip(true);
    Command15 = button(FrameGray, "Command15", "Z ",
                       "gray levels effect for Layer using gray scale levels in image window");
    Text4 = new TextBox(FrameGray, "Text4", ".25");
    Text4->setToolTip("amount of z dir scaling 1=100 .25=25 percent... and so fourth");
    // The slider counts hundredths of the scale: 25 stands for the .25 in Text4, and its end at
    // 200 for 2. The box is what GrayLevelElevation reads, so a typed factor may lie outside the
    // slider's range.
    HScroll4 = new HScrollBar(FrameGray, "HScroll4", 0, 200, 25);
    auto* scaleLabel = new QLabel("ht scale");
    scaleLabel->setToolTip("ht per click to use (scale amount) Z dir");
    RowLayout(FrameGray).line({Command15, scaleLabel, Text4}).line({HScroll4});

    RowLayout(this)
        .full(global)
        .full(mirrors)
        .full(point)
        .full(axes)
        .full(elevation)
        .full(match)
        .full(FrameLayers)
        .full(FrameGray)
        .full(Frame3)
        .full(FrameViews);

    // Hidden controls: nothing shows them.
    auto* range = new Frame(this, "Frame10", "Profiles  Min/ Max");
    // These sliders stay in use although hidden: SelectEditProfile sets HScroll22 and HScroll29 to
    // the selected profile, which narrows the profile range to that one.
    HScroll22 = new HScrollBar(range, "HScroll22", 0, 62, 0);
    Text27 = new TextBox(range, "Text27", "0");
    HScroll29 = new HScrollBar(range, "HScroll29", 0, 62, 0);
    Text34 = new TextBox(range, "Text34", "0");
    HScroll3 = new HScrollBar(range, "HScroll3", 0, 62, 0);
    Text2 = new TextBox(range, "Text2", "0");
    auto* spacing = new Frame(this, "Frame6", "Reg Space/Copy (range of profiles)");
    spacing->setToolTip("Copy Current profile to a range of profiles in memory");
    // This slider counts tenths, so 100 matches the 10 in the box and 105 gives 10.5. Its handler
    // divides by 10.0 for that reason: dividing by the integer 10 would lose the tenths.
    HScroll1 = new HScrollBar(spacing, "HScroll1", -500, 500, 100);
    Text38 = new TextBox(spacing, "Text38", "10");
    Command18 = button(spacing, "Command18", "Copy ");
    Command23 = button(spacing, "Command23", "Reg X");
    Command24 = button(spacing, "Command24", "Reg Y");
    Command25 = button(spacing, "Command25", "Reg Z");
    auto* progressive = new Frame(this, "Frame8", "Set elev (Progressive Range)");
    HScroll2 = new HScrollBar(progressive, "HScroll2", -100, 100, 10);
    Text1 = new TextBox(progressive, "Text1", "10");
    Command8 = button(progressive, "Command8", "Set ");
    auto* multipliers = new Frame(this, "Frame12", "Frame12");
    HScroll5 = new HScrollBar(multipliers, "HScroll5", -200, 200, 100);
    Text3 = new TextBox(multipliers, "Text3", "100");
    HScroll6 = new HScrollBar(multipliers, "HScroll6", -200, 200, 100);
    Text5 = new TextBox(multipliers, "Text5", "100");
    auto* layers = new Frame(this, "Frame11", "Get \"Layer\" from current model obj");
    Command14 = button(layers, "Command14", "Get Layer");
    HScroll18 = new HScrollBar(layers, "HScroll18", 0, 119, 0);
    Text25 = new TextBox(layers, "Text25", "0");
    RowLayout(layers).line({Command14}).caption("Obj \"Layer\"").line({HScroll18, Text25});
    Text6 = new TextBox(this, "Text6", "0");
    // Text7 has two readers: StoreSectionAngle takes it as the AngleY of a section, and
    // ReadEditParams takes it as LineStep for the line fill.
    Text7 = new TextBox(this, "Text7", "0");
    Text8 = new TextBox(this, "Text8", "0");
    // Hiding a frame hides the controls inside it, since Qt does not show a child of a hidden
    // widget; the three boxes sit directly on the window and have to be hidden one by one.
    for (QWidget* w : std::initializer_list<QWidget*>{range, spacing, progressive, multipliers, layers, Text6,
                                                      Text7, Text8})
        w->hide();

    // Handlers
    HScroll25->onChange = [this] { SelectEditProfile(); };
    HScroll27->onChange = [this] { SelectProfilePoint(); };
    Text32->onKeyUp = [this](int, int) { SetPointCountFromText(); };
    // The pointer is captured by value, because the loop variable is gone when a key is released;
    // one handler then serves the three boxes and learns from the pointer which one was typed
    // into.
    for (TextBox* box : {Text35, Text36, Text37})
        box->onKeyUp = [this, box](int, int) { WritePointCoordinate(box); };
    HScroll23->onChange = [this] { SetEditPointRangeStart(); };
    HScroll24->onChange = [this] { Text29->setText(num(HScroll24->Value())); };
    HScroll28->onChange = [this] { Text33->setText(num(HScroll28->Value())); };
    HScroll13->onChange = [this] { Text15->setText(num(HScroll13->Value())); };
    HScroll14->onChange = [this] { Text16->setText(num(HScroll14->Value())); };
    HScroll22->onChange = [this] { Text27->setText(num(HScroll22->Value())); };
    HScroll29->onChange = [this] { Text34->setText(num(HScroll29->Value())); };
    HScroll3->onChange = [this] { SetSingleProfile(); };
    HScroll1->onChange = [this] { Text38->setText(NumberText(HScroll1->Value() / 10.0)); };
    HScroll2->onChange = [this] { Text1->setText(num(HScroll2->Value())); };
    HScroll18->onChange = [this] { Text25->setText(num(HScroll18->Value())); };
    Command6->onClick = [this] { ProfilesFromPartLayers(); };
    Command9->onClick = [this] { ProfilesFromPartSides(); };
    Command14->onClick = [this] { ProfileFromPartLayer(); };
    Command15->onMouseDown = [this](int b, int, double, double) { GrayLevelElevation(b); };
    HScroll4->onChange = [this] { SetHeightScale(); };
    // The hidden sliders of the layer frame: the box, then the command again.
    for (auto [bar, box, again] : std::initializer_list<std::tuple<HScrollBar*, TextBox*, CommandButton*>>{
             {HScroll11, Text13, Command6},
             {HScroll12, Text14, Command6},
             {HScroll9, Text11, Command6},
             {HScroll7, Text9, Command9},
             {HScroll8, Text10, Command9},
             {HScroll10, Text12, Command9}}) {
        // Init-captures copy the three pointers into the handler, since names from a structured
        // binding cannot be captured directly before C++20. The box is filled before the command
        // is pressed, so it already shows the new value when the command runs.
        bar->onChange = [bar = bar, box = box, again = again] {
            box->setText(num(bar->Value()));
            again->press();
        };
    }
    HScroll6->onChange = [] {};
    for (TextBox* box : {Text6, Text7, Text8})
        box->onKeyUp = [this, box](int, int) { StoreSectionAngle(box); };

    // The point commands: each reads the controls when it starts and ends with a redraw
    // ("Reset Pos" excepted).
    using PointCommand = std::function<void(ModelStore&, const ProfileEditParams&)>;
    // ReadEditParams runs inside the handler, at the moment of the press, so a command sees the
    // controls as they are then and not as they were when it was wired.
    auto run = [this](const PointCommand& op) {
        op(program().store, ReadEditParams());
        RedrawView();
    };
    auto on = [run](CommandButton* b, PointCommand op) { b->onClick = [run, op] { run(op); }; };
    using AxisCommand = void (*)(ModelStore&, const ProfileEditParams&, ProfileAxis);
    // This helper and the two below fix the axes at wiring time, which turns commands with extra
    // axis arguments into the two-argument form that run expects.
    auto along = [](AxisCommand op, ProfileAxis axis) -> PointCommand {
        return [op, axis](ModelStore& s, const ProfileEditParams& p) { op(s, p, axis); };
    };
    auto swap = [](ProfileAxis a, ProfileAxis b) -> PointCommand {
        return [a, b](ModelStore& s, const ProfileEditParams& p) { SwapProfileAxes(s, p, a, b); };
    };
    auto mirror = [](ProfileAxis axis) -> PointCommand {
        return
            [axis](ModelStore& s, const ProfileEditParams& p) { MirrorProfile(s, p.CurrentProfile, axis); };
    };
    on(Command1, swap(ProfileAxis::X, ProfileAxis::Y));
    on(Command2, swap(ProfileAxis::X, ProfileAxis::Z));
    on(Command3, swap(ProfileAxis::Y, ProfileAxis::Z));
    on(Command20, along(InvertProfileAxis, ProfileAxis::X));
    on(Command21, along(InvertProfileAxis, ProfileAxis::Y));
    on(Command22, along(InvertProfileAxis, ProfileAxis::Z));
    on(Command10, mirror(ProfileAxis::X));
    // The handler ignores the button number, so any mouse button starts this mirror on the press,
    // while Command10 waits for a click.
    Command11->onMouseDown = [run, z = mirror(ProfileAxis::Z)](int, int, double, double) { run(z); };
    on(Command12, MatchProfilePoints);
    on(Command7, JoinProfileEnds);
    on(Command19, EraseProfilePoints);
    Command17->onClick = [this] { ResetDrawPosition(program().store, ReadEditParams()); };
    on(Command16, SetProfileElevation);
    on(Command18, CopyProfileToRange);
    on(Command23, along(SpaceProfileRange, ProfileAxis::X));
    on(Command24, along(SpaceProfileRange, ProfileAxis::Y));
    on(Command25, along(SpaceProfileRange, ProfileAxis::Z));
    on(Command8, SetProgressiveElevation);
    on(Command4, along(MirrorProfileRange, ProfileAxis::X));
    on(Command5, along(MirrorProfileRange, ProfileAxis::Z));

    setSizeTwips(3900, 9630);
}

// The Revolve window's slider takes the start of the point range here, so that it begins from the
// same value as HScroll23; SetEditPointRangeStart passes on each later change.
void EditProfileWindow::load() {
    form<RevolveWindow>().HScroll6->setValue(HScroll23->Value());
    for (HScrollBar* s : {HScroll25, HScroll29, HScroll22, HScroll24, HScroll23, HScroll3, HScroll18,
                          HScroll27, HScroll14, HScroll13})
        s->setMax(36);
    HScroll22->setValue(0);
    // Created at 62, the range end would lie beyond the grid; 36 makes the range cover all 37
    // points of a profile while the start is 0.
    HScroll24->setValue(36);
    HScroll3->setValue(0);
    for (HScrollBar* s : {HScroll10, HScroll9, HScroll11, HScroll7, HScroll8, HScroll27, HScroll25})
        s->setMax(36);
}

// Fills only the fields that say which profiles and points are meant; the others keep the defaults
// of the record. CurrentProfile comes from View Options and EditedProfile from the slider passed
// in, and the two need not be equal, so a command must pick the one it means. All five pointers
// are dereferenced and must not be null.
ProfileEditParams ReadProfileSelection(const ScrollBar* edited, const ScrollBar* pointStart,
                                       const ScrollBar* pointEnd, const ScrollBar* profileStart,
                                       const ScrollBar* profileEnd) {
    ProfileEditParams p;
    p.CurrentProfile = form<ViewOptionsWindow>().CurrentProfile();
    p.EditedProfile = edited->Value();
    p.PointRangeStart = pointStart->Value();
    p.PointRangeEnd = pointEnd->Value();
    p.ProfileRangeStart = profileStart->Value();
    p.ProfileRangeEnd = profileEnd->Value();
    return p;
}

ProfileEditParams EditProfileWindow::ReadEditParams() {
    ProfileEditParams p = ReadProfileSelection(*this);
    // The elevation comes from the slider, so it is a whole number from -1500 to 1500, while
    // Spacing and Multiplier below come from their boxes and may hold other numbers typed there,
    // such as 2.5.
    p.Elevation = HScroll28->Value();
    p.MatchTarget = HScroll14->Value();
    p.MatchSource = HScroll13->Value();
    p.Spacing = Val(Text38->Text());
    p.Multiplier = Val(Text1->Text());
    p.Plane = ReadProfileViewPlane();
    PreciseEditWindow& pe = form<PreciseEditWindow>();
    p.PivotX = Val(pe.Text5->Text());
    p.PivotY = Val(pe.Text9->Text());
    p.LineStep = Val(Text7->Text());
    return p;
}

// Shows the point at HScroll27 of the edited profile, not of the current one. Rounded text has two
// decimals, so 2.346 appears as 2.35 while the store keeps 2.346; a box counts as input only when
// a key is released in it.
void EditProfileWindow::showPoint(bool rounded) {
    const ProfilePoint& pt = program().store.profilePoint(HScroll27->Value(), HScroll25->Value());
    auto text = [rounded](double v) { return rounded ? RoundedCoordinateText(v) : NumberText(v); };
    Text35->setText(text(pt.X));
    Text36->setText(text(pt.Y));
    Text37->setText(text(pt.Z));
}

void EditProfileWindow::SelectEditProfile() {
    const int v = HScroll25->Value();
    form<MoreProfileEditWindow>().HScroll25->setValue(v);
    // The profile range collapses to the selected profile, so 5 gives the range 5..5 and the
    // hidden range commands then work on profile 5 alone.
    HScroll22->setValue(v);
    HScroll29->setValue(v);
    ViewOptionsWindow& options = form<ViewOptionsWindow>();
    // View Options is changed before its CurrentProfile() is read back further down, so that the
    // Extrude window's HScroll35 gets the profile as it stands after the change.
    options.HScroll3->setValue(v);
    ExtrudeWindow& extrude = form<ExtrudeWindow>();
    if (extrude.Check1->checked()) extrude.Check1->setValue(0);
    extrude.HScroll35->setValue(options.CurrentProfile());
    Text30->setText(num(v));
    extrude.HScroll4->setValue(v);
    showPoint(false);
    RedrawView();
}

// Choosing a point also writes to the store: the PointCount of the current profile becomes the
// chosen number, so moving the slider to 5 sets the count to 5. The coordinates shown come from
// the edited profile, which may be another one.
void EditProfileWindow::SelectProfilePoint() {
    const int k = HScroll27->Value();
    Text32->setText(num(k));
    program().store.profileHeader(form<ViewOptionsWindow>().CurrentProfile()).PointCount =
        static_cast<int16_t>(k);
    showPoint(true);
    RedrawView();
}

// The box is rewritten only when the number was outside 0..36: 40 counts as 36 and the box is
// corrected, while 3.7 counts as 4 and keeps its text, which leaves a number being typed alone.
int16_t TakePointCountBox(TextBox* box) {
    const PointCountEntry e = ReadPointCountText(box->Text());
    if (!e.replacement.empty()) box->setText(e.replacement);
    return e.count;
}

// Runs at every key release, so typing 12 sets the count to 1 and then to 12. HScroll27 is not
// moved with it, and the coordinate boxes go on showing the slider's point.
void EditProfileWindow::SetPointCountFromText() {
    program().store.profileHeader(form<ViewOptionsWindow>().CurrentProfile()).PointCount =
        TakePointCountBox(Text32);
    RedrawView();
}

void EditProfileWindow::WritePointCoordinate(TextBox* box) {
    // Only the box typed into is written: the other two may show rounded values.
    ProfilePoint& pt = program().store.profilePoint(HScroll27->Value(), HScroll25->Value());
    const double v = Val(box->Text());
    // Text37 is taken by the last else, which holds as long as the handler is wired to these three
    // boxes only; a fourth box would write Z.
    if (box == Text35)
        pt.X = v;
    else if (box == Text36)
        pt.Y = v;
    else
        pt.Z = v;
    RedrawView();
}

void EditProfileWindow::SetEditPointRangeStart() {
    Text28->setText(num(HScroll23->Value()));
    form<RevolveWindow>().HScroll6->setValue(HScroll23->Value());
    RedrawView();
}

void EditProfileWindow::SetSingleProfile() {
    Text2->setText(num(HScroll3->Value()));
    form<ViewOptionsWindow>().HScroll3->setValue(HScroll3->Value());
    HScroll22->setValue(HScroll3->Value());
    RedrawView();
}

// The section number is used as the point index: with HScroll25 at 7 the angle goes to point 7.
// The angle is stored as typed, without a conversion to radians, and no redraw follows.
void EditProfileWindow::StoreSectionAngle(TextBox* box) {
    // The angles of section "Profile #" are kept with profile 1.
    ProfilePoint& section = program().store.profilePoint(HScroll25->Value(), 1);
    const double angle = Val(box->Text());
    if (box == Text6)
        section.AngleZ = angle;
    else if (box == Text7)
        section.AngleY = angle;
    else
        section.AngleX = angle;
}

namespace {

// The shape of the current part's layered grid, from the current profile's header.
PartLayerGrid currentLayerGrid() {
    ViewOptionsWindow& options = form<ViewOptionsWindow>();
    const ProfileHeader& h = program().store.profileHeader(options.CurrentProfile());
    // The header holds the number of points per layer less one, so 11 gives a grid of 12 points to
    // a layer.
    return PartLayerGrid{options.CurrentPart(), h.NumberOfLayers, h.PtsPerLayerMinus1 + 1};
}

}  // namespace

void EditProfileWindow::ProfilesFromPartLayers() {
    // The vx:: prefix is needed: inside the class the plain name finds this member function, which
    // hides the free function of the same name.
    vx::ProfilesFromPartLayers(program().store, currentLayerGrid());
    RedrawView();
}

void EditProfileWindow::ProfilesFromPartSides() {
    vx::ProfilesFromPartSides(program().store, currentLayerGrid(), HScroll7->Value(),
                              form<PreciseEditWindow>().PointsPerLayer());
    RedrawView();
}

void EditProfileWindow::ProfileFromPartLayer() {
    ViewOptionsWindow& options = form<ViewOptionsWindow>();
    if (!options.Option1->Value()) options.Option1->setValue(true);
    // Here the part is taken from View Options and no profile header is read, so the points per
    // layer come from the Precise Edit window alone.
    vx::ProfileFromPartLayer(program().store, options.CurrentPart(), HScroll25->Value(), HScroll18->Value(),
                             form<PreciseEditWindow>().PointsPerLayer());
    RedrawView();
}

void EditProfileWindow::GrayLevelElevation(int button) {
    ViewWindow& view = form<ViewWindow>();
    GrayLevelRaise raise;
    raise.profile = form<ViewOptionsWindow>().CurrentProfile();
    raise.first = HScroll23->Value();
    raise.last = HScroll24->Value();
    raise.factor = Val(Text4->Text());
    raise.button = button;
    raise.panX = view.HScroll1->Value();
    raise.panY = view.VScroll1->Value();
    const PictureBox* picture = view.Picture2;
    // The picture is handed over as a function from column and row to what Point returns, so the
    // raising code needs no knowledge of the widget. The pan offsets go along in the record, read
    // from the View window's scroll bars.
    RaiseByGrayLevels(program().store, raise,
                      [picture](double column, double row) { return picture->Point(column, row); });
    RedrawView();
}

void EditProfileWindow::SetHeightScale() { Text4->setText(NumberText(HScroll4->Value() / 100.0)); }

void EditProfileWindow::FillPointRangeLine() {
    ViewOptionsWindow& options = form<ViewOptionsWindow>();
    if (!options.Option1->Value()) options.Option1->setValue(true);
    // On failure the store is as it was, so the message is followed by a return without a redraw.
    // The option set above stays on in that case.
    if (!vx::FillPointRangeLine(program().store, ReadEditParams(), program().rng)) {
        platform().messages->show(FormulaTooLargeMessage());
        return;
    }
    RedrawView();
}

// The press point is handed to the shared pad code and not kept in this window; button and shift
// are ignored here, as each move brings its own.
void EditProfileWindow::PadMouseDown(int, int, double x, double y) { ProfilePadPress(x, y); }

void EditProfileWindow::PadMouseMove(int button, int shift, double x, double y) {
    const int j = form<ViewOptionsWindow>().CurrentProfile();
    // The first and last profile are both the current one, so a drag changes one profile, and
    // within it the points between the two range sliders, ends included.
    const ProfilePadTargets t{j, j, HScroll23->Value(), HScroll24->Value()};
    ProfilePadMove(t, PadModeOf(Option1, Option2, Option3), button, shift, x, y);
}

void EditProfileWindow::PadMouseUp(int, int, double, double) { ProfilePadRelease(); }

// Of the seven, only one has a box to show its value in.
void EditProfileWindow::HScroll15Change(int) {}
void EditProfileWindow::HScroll16Change(int) {}
void EditProfileWindow::HScroll17Change(int) {}
void EditProfileWindow::HScroll19Change(int) {}
void EditProfileWindow::HScroll20Change(int) {}
void EditProfileWindow::HScroll21Change(int) {}
void EditProfileWindow::HScroll26Change(int value) { Text14->setText(num(value)); }

}  // namespace vx
