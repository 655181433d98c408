/*
 * Edits ranges of profiles in the program store and carries them into the points and faces of a
 * part. The constructor builds the controls and then attaches their handlers. Selection handlers
 * also push values into sliders of other windows, so one move can set off a chain of handlers. The
 * range commands read the controls into a fresh parameter struct when they run, pass it with the
 * store to a free function, then redraw. Gen Faces builds on the other commands: when its boxes
 * are checked, it presses the copy, spacing and point buttons before it lays any faces.
 */
#include "profile/ui/MoreProfileEditWindow.h"

#include <functional>
#include <string>

#include "controls/Layout.h"
#include "core/Command.h"
#include "core/Errors.h"
#include "core/Numbers.h"
#include "edit/ui/PreciseEditWindow.h"
#include "mesh/ui/FaceBuilderWindow.h"
#include "model/Program.h"
#include "model/ui/FaceBuilders.h"
#include "model/ui/Refresh.h"
#include "profile/ProfileFormulas.h"
#include "profile/ui/EditProfileWindow.h"
#include "profile/ui/ProfileFormulasWindow.h"
#include "profile/ui/ProfilePad.h"
#include "sweep/ui/ExtrudeWindow.h"
#include "sweep/ui/RevolveWindow.h"
#include "view/ui/Redraw.h"
#include "view/ui/ViewOptionsWindow.h"

namespace vx {

namespace {

std::string num(int v) { return IntText(v); }

// Reads the text of the box, not the slider beside it, so a typed amount counts just like one the
// slider wrote.
double lead(const TextBox* box) { return Val(box->Text()); }

// A control these procedures name but the window does not have.
[[noreturn]] void missingControl() { fail(ErrObjectNotAvailable, "Object required"); }

// tip must not be null, because its first character is tested. The empty default leaves the
// control without a tooltip.
HScrollBar* slider(QWidget* parent, const char* name, int min, int max, int value, const char* tip = "") {
    auto* s = new HScrollBar(parent, name, min, max, value);
    if (*tip) s->setToolTip(tip);
    return s;
}

TextBox* box(QWidget* parent, const char* name, const char* text, const char* tip = "") {
    auto* b = new TextBox(parent, name, text);
    if (*tip) b->setToolTip(tip);
    return b;
}

}  // namespace

// The handlers are attached only after all the controls exist, so a starting value fills no box by
// itself. Each box is therefore given its text by hand and must match its slider here: HScroll24
// starts at 118 and Text29 at "118", HScroll7 at 100 and Text38 at "10". Change such a pair
// together.
MoreProfileEditWindow::MoreProfileEditWindow() : Form(Name, "More Edit of Profile ", true) {
    // "Global Settings"
    auto* global = new Frame(this, "Frame1", "Global Settings");
    HScroll3 = slider(global, "HScroll3", 0, 119, 0, "sets profile #");
    Text6 = box(global, "Text6", "0");
    HScroll23 = slider(global, "HScroll23", 0, 119, 0, "range of pts in profile for effects");
    Text28 = box(global, "Text28", "0", "layers range (start) in profile for effects");
    HScroll24 = slider(global, "HScroll24", 0, 119, 118, "range of pts in profile for effects");
    Text29 = box(global, "Text29", "118", "layers range (end) in profile for effects");
    RowLayout(global)
        .caption("Profile #")
        .line({HScroll3, Text6})
        .caption("Pts Range Min/Max")
        .line({HScroll23, Text28})
        .line({HScroll24, Text29});

    // Hidden: nothing shows them.
    auto* hidden = new QWidget(this);
    hidden->setObjectName("HiddenControls");
    // ReadRangeParams takes the point step from this slider although it is hidden. Its minimum of
    // 1 keeps a step of 0 away from the range commands.
    HScroll9 = slider(hidden, "HScroll9", 1, 28880, 1, "set to other amounts to create gear like affects");
    Text5 = box(hidden, "Text5", "1");
    // HScroll22 and HScroll29 follow the visible profile sliders through SelectMoreEditProfile and
    // SelectProfileToCopy, so they need no display of their own.
    HScroll22 = slider(hidden, "HScroll22", 0, 119, 0);
    Text27 = box(hidden, "Text27", "0");
    HScroll29 = slider(hidden, "HScroll29", 0, 119, 62);
    Text34 = box(hidden, "Text34", "62");
    RowLayout(hidden)
        .row("Pts Step", {HScroll9, Text5})
        .row("Profiles Min/Max", {HScroll22, Text27})
        .row("", {HScroll29, Text34});
    // Hiding the parent hides every control in it. Their values can still be read and their
    // handlers still run.
    hidden->hide();

    // "Edit Range of Profiles"
    auto* range = new Frame(this, "Frame2", "Edit Range of Profiles");
    HScroll13 = slider(range, "HScroll13", 0, 119, 12);
    Text18 = box(range, "Text18", "12");
    HScroll12 = slider(range, "HScroll12", 0, 119, 0);
    Text17 = box(range, "Text17", "0");
    HScroll4 = slider(range, "HScroll4", 0, 119, 0);
    HScroll25 =
        slider(range, "HScroll25", 0, 119, 0, "Sets current profile to create out of 125 total possible");
    Text30 = box(range, "Text30", "0");
    Command10 = TipButton(range, "Command10", "Copy to Range",
                          "Copy chosen profile to a rang of profiles based on slider selection above");
    Command23 = TipButton(range, "Command23", "Reg X");
    Command24 = TipButton(range, "Command24", "Reg Y");
    Command25 = TipButton(range, "Command25", "Reg Z");
    // Counts tenths: -1000 to 1000 stands for a spacing of -100 to 100, and the starting 100 is
    // the "10" in Text38.
    HScroll7 = slider(range, "HScroll7", -1000, 1000, 100);
    Text38 = box(range, "Text38", "10");
    Command1 = TipButton(range, "Command1", "X", "Left Click = Move Left  Right Click move Right");
    Command2 = TipButton(range, "Command2", "Y", "Left Click = Move Back Right Click move Forward");
    Command3 = TipButton(range, "Command3", "Z", "Left Click = Move Down  Right Click move Up");
    Text1 = box(range, "Text1", "10", "set amount of move per mouse click");
    Command4 = TipButton(range, "Command4", "Spin", "Rotate along Z axis   ");
    Command6 = TipButton(range, "Command6", "Turn", "Rotate along Y axis   ");
    Command5 = TipButton(range, "Command5", "Rotate", "Rotate along X axis   ");
    Text2 = box(range, "Text2", "2", "sets amount of deg of rotate per mouse click");
    Command35 = TipButton(range, "Command35", "Scale X", "scale X dir of current profile");
    Command38 = TipButton(range, "Command38", "Scale Y", "scale Y dir of current profile");
    Command39 = TipButton(range, "Command39", "Scale XY", "scale XY  of current profile");
    Command41 = TipButton(range, "Command41", "Scale Z", "scale Z dir of current profile");
    Command9 = TipButton(range, "Command9", "Scale XZ", "scale XZ  of current profile");
    Command43 = TipButton(range, "Command43", "Scale all", "scale all values of current model obj");
    Text10 = box(range, "Text10", ".99", "scale amount (factor) for scale obj affects");
    Text20 = box(range, "Text20", "1.01", "scale amount (factor) for scale obj affects");
    auto* padFrame = new QWidget(range);
    // The pad's controls are made by a shared builder. Their pointers are copied into the members
    // because the mouse handlers and PadMouseMove look for them there.
    const ProfilePadControls pad = BuildProfilePad(padFrame);
    Picture1 = pad.Picture1;
    Option1 = pad.Option1;
    Option2 = pad.Option2;
    Option3 = pad.Option3;
    RowLayout(range)
        .caption("Profile Range For Effects")
        .caption("End ")
        .line({HScroll13, Text18})
        .caption("Start")
        .line({HScroll12, Text17})
        .line({HScroll4})
        .caption("Profile # To Copy")
        .line({HScroll25, Text30})
        .strip({Command10})
        .strip({Command23, Command24, Command25})
        .caption("Spacing")
        .line({HScroll7, Text38})
        .strip({Command1, Command2, Command3})
        .line({new QLabel(" Amount"), Text1})
        .strip({Command4, Command6, Command5})
        .line({new QLabel("Deg"), Text2})
        .strip({Command35, Command38, Command39})
        .strip({Command41, Command9, Command43})
        .caption("Scale amnt")
        .line({Text10, Text20})
        .full(padFrame);

    // "Create Faces (Front View profile)"
    auto* faces = new Frame(this, "Frame3", "Create Faces (Front View profile)");
    faces->setCaptionMayClip(true);
    HScroll2 = slider(faces, "HScroll2", 0, 119, 12);
    Text4 = box(faces, "Text4", "12");
    HScroll1 = slider(faces, "HScroll1", 0, 119, 0);
    Text3 = box(faces, "Text3", "0");
    HScroll14 = slider(faces, "HScroll14", 0, 20, 0);
    Text19 = box(faces, "Text19", "0");
    // Check3 and Check2 start checked, so a first press of "Gen Faces" also copies, spaces and
    // creates the points. Someone who has shaped each profile by hand must clear Check3 first, or
    // the copy runs over the range.
    Check3 = new CheckBox(faces, "Check3", "Auto Copy/Space", 1);
    Check3->setToolTip("check to enable auto copy and spacing in Y dir  when gen faces clicked");
    Check2 = new CheckBox(faces, "Check2", "Auto Create pts", 1);
    Check2->setToolTip("check to enable auto create pts when gen faces clicked");
    Check1 = new CheckBox(faces, "Check1", "Additive Faces", 0);
    Check1->setToolTip("check to enable generate faces additive ");
    Check5 = new CheckBox(faces, "Check5", "Top Cap", 0);
    Check5->setToolTip("check to generate Top cap in created model obj");
    Check4 = new CheckBox(faces, "Check4", "Bottom Cap", 0);
    Check4->setToolTip("check to generate bottom cap in created model obj");
    Command7 = TipButton(faces, "Command7", "Create obj pts",
                         "create model 3d points based on profile range chosen");
    Command8 = TipButton(faces, "Command8", "Gen Faces", "generate obj model faces from profile to profile ");
    RowLayout(faces)
        .caption("Profiles max")
        .line({HScroll2, Text4})
        .caption("Profiles min")
        .line({HScroll1, Text3})
        .caption("Part#")
        .line({HScroll14, Text19})
        .line({Check3})
        .line({Check2})
        .line({Check1})
        .line({Check5, Check4})
        .strip({Command7, Command8});

    // Must come before the window's own layout below, which places FrameViews.
    buildProfileViews(
        this, Name,
        {"options for profile view/editing perspective",
         {"select top view perspective (X, Z) of profile", "select top view perspective (X, Y) of profile",
          "select top view perspective (Z, Y) of profile", "select 3d view perspective (X, Y,Z) of profile",
          "select shaded view perspective (X, Y) of profile"}});
    RowLayout(this).full(global).full(range).full(faces).full(FrameViews);

    // The selection sliders.
    HScroll3->onChange = [this] { SelectMoreEditProfile(); };
    HScroll25->onChange = [this] { SelectProfileToCopy(); };
    HScroll23->onChange = [this] { SetEffectPointRangeStart(); };
    HScroll24->onChange = [this] { SetEffectPointRangeEnd(); };
    HScroll12->onChange = [this] { Text17->setText(num(HScroll12->Value())); };
    HScroll13->onChange = [this] { SetEffectProfileRangeEnd(); };
    HScroll4->onChange = [this] { PickSingleProfile(); };
    // Dividing by 10.0 rather than 10 keeps the tenths: 105 shows as 10.5, where integer division
    // would give 10.
    HScroll7->onChange = [this] { Text38->setText(NumberText(HScroll7->Value() / 10.0)); };
    HScroll14->onChange = [this] { SelectPart(); };
    HScroll1->onChange = [this] { Text3->setText(num(HScroll1->Value())); };
    HScroll9->onChange = [this] { Text5->setText(num(HScroll9->Value())); };
    // Keeps the slider of the same name in EditProfileWindow in step whenever this hidden one
    // moves.
    HScroll22->onChange = [this] {
        Text27->setText(num(HScroll22->Value()));
        form<EditProfileWindow>().HScroll22->setValue(HScroll22->Value());
    };
    HScroll29->onChange = [this] { Text34->setText(num(HScroll29->Value())); };
    HScroll2->onChange = [this] { SetProfilesMax(); };

    // The moves, rotations and scalings act on the mouse press.
    auto onPress = [](CommandButton* b, std::function<void(int)> op) {
        // op is captured by value because onPress has long returned when the button is pressed.
        // The mouse button number is passed on and the shift state and position are dropped.
        b->onMouseDown = [op](int button, int, double, double) { op(button); };
    };
    // These commands need the press and not the click, since a click handler gets no button number
    // and could not tell a left press from a right one.
    onPress(Command1, [this](int b) { MoveRange(ProfileAxis::X, b); });
    onPress(Command2, [this](int b) { MoveRange(ProfileAxis::Y, b); });
    onPress(Command3, [this](int b) { MoveRange(ProfileAxis::Z, b); });
    onPress(Command4, [this](int b) { RotateRange(ProfileTurn::Spin, b); });
    onPress(Command6, [this](int b) { RotateRange(ProfileTurn::Turn, b); });
    onPress(Command5, [this](int b) { RotateRange(ProfileTurn::Rotate, b); });
    onPress(Command35, [this](int b) { ScaleRange(ProfileScale::X, b); });
    onPress(Command38, [this](int b) { ScaleRange(ProfileScale::Y, b); });
    onPress(Command39, [this](int b) { ScaleRange(ProfileScale::XY, b); });
    onPress(Command41, [this](int b) { ScaleRange(ProfileScale::Z, b); });
    onPress(Command9, [this](int b) { ScaleRange(ProfileScale::XZ, b); });
    onPress(Command43, [this](int b) { ScaleRange(ProfileScale::All, b); });
    Command23->onClick = [this] { SpaceRange(ProfileAxis::X); };
    Command24->onClick = [this] { SpaceRange(ProfileAxis::Y); };
    Command25->onClick = [this] { SpaceRange(ProfileAxis::Z); };
    // The click handlers of Command10, Command24 and Command7 also serve FacesFromProfiles, which
    // presses these buttons itself. A change to one of them changes "Gen Faces" too.
    Command10->onClick = [this] { CopyProfileToRange(); };
    Command7->onClick = [this] { PartPointsFromProfiles(); };
    Command8->onClick = [this] { FacesFromProfiles(); };

    Picture1->onMouseDown = [this](int b, int s, double x, double y) { PadMouseDown(b, s, x, y); };
    Picture1->onMouseMove = [this](int b, int s, double x, double y) { PadMouseMove(b, s, x, y); };
    Picture1->onMouseUp = [this](int b, int s, double x, double y) { PadMouseUp(b, s, x, y); };

    // Twips are 1/1440 inch. At 15 twips a pixel this is 268 by 668 pixels.
    setSizeTwips(4020, 10020);
}

// Narrows the sliders that were built with a maximum of 119, so profile and point numbers chosen
// here run from 0 to 36.
void MoreProfileEditWindow::load() {
    for (HScrollBar* s :
         {HScroll3, HScroll25, HScroll24, HScroll23, HScroll4, HScroll13, HScroll12, HScroll2, HScroll1})
        s->setMax(36);
    // Leaves 0 and 1 as the part numbers that can be chosen.
    HScroll14->setMax(1);
    // ProfileFormulasWindow::load sets the same limit on these four sliders. Setting it here as
    // well means the two windows agree whichever loads first. Keep the number the same in both
    // places.
    ProfileFormulasWindow& pf = form<ProfileFormulasWindow>();
    for (HScrollBar* s : {pf.HScroll27, pf.HScroll24, pf.HScroll23, pf.HScroll25}) s->setMax(36);
}

// Takes a snapshot of the controls for one command. Nothing is kept between commands, so each run
// sees the latest sliders, boxes and pivot. Start and end go in as the sliders stand, without
// being put in order.
ProfileRangeParams MoreProfileEditWindow::ReadRangeParams() {
    ProfileRangeParams p;
    p.ProfileStart = HScroll12->Value();
    p.ProfileEnd = HScroll13->Value();
    p.PointStart = HScroll23->Value();
    p.PointEnd = HScroll24->Value();
    p.PointStep = HScroll9->Value();
    p.MoveAmount = lead(Text1);
    p.Degrees = lead(Text2);
    // Comes from the box: with the slider at 100 the box reads "10" and the spacing is 10. Typing
    // 12.5 gives 12.5 until the slider moves again and overwrites it.
    p.Spacing = lead(Text38);
    const PreciseEditWindow& pe = form<PreciseEditWindow>();
    // The pivot belongs to PreciseEditWindow and is fetched anew for each command, so moving it
    // there affects the next command here.
    p.PivotX = pe.PivotX();
    p.PivotY = pe.PivotY();
    p.PivotZ = pe.PivotZ();
    ViewOptionsWindow& options = form<ViewOptionsWindow>();
    p.CurrentProfile = options.CurrentProfile();
    p.CurrentPart = options.CurrentPart();
    p.ProfilesMax = HScroll2->Value();
    return p;
}

// Passes on the shared selection as it is. ProfileFormulasWindow::ReadRangeParams starts from the
// same helper but then adds elevation, plane, pivot and line step.
ProfileEditParams MoreProfileEditWindow::ReadHiddenRangeParams() { return ReadProfileSelection(*this); }

// ---- Selection ----------------------------------------------------------------------------------------

void MoreProfileEditWindow::SelectMoreEditProfile() {
    const int v = HScroll3->Value();
    // Has to come before the next line: moving HScroll25 runs SelectProfileToCopy, which reads
    // this slider of EditProfileWindow to set the extrude window.
    form<EditProfileWindow>().HScroll25->setValue(v);
    HScroll25->setValue(v);
    ViewOptionsWindow& options = form<ViewOptionsWindow>();
    // Needed even though SelectProfileToCopy sets the same slider. When HScroll25 already stands
    // at v, its handler does not run and only this line brings the view options along.
    options.HScroll3->setValue(HScroll25->Value());
    form<EditProfileWindow>().HScroll3->setValue(v);
    ExtrudeWindow& extrude = form<ExtrudeWindow>();
    // Cleared before HScroll35 moves, so whatever that move sets off finds the box unchecked.
    if (extrude.Check1->checked()) extrude.Check1->setValue(0);
    extrude.HScroll35->setValue(options.CurrentProfile());
    Text6->setText(num(v));
    // Moves the start of the hidden profile range. HScroll25 has already taken the end along, so
    // picking profile 5 leaves the hidden range at 5 to 5.
    HScroll22->setValue(v);
}

void MoreProfileEditWindow::SelectProfileToCopy() {
    const int v = HScroll25->Value();
    // Moves only the end of the hidden range. With "Profile #" at 5, choosing 9 here makes the
    // hidden range 5 to 9.
    HScroll29->setValue(v);
    form<ViewOptionsWindow>().HScroll3->setValue(v);
    Text30->setText(num(v));
    // Takes the value from EditProfileWindow and not from v. The two are equal when the call comes
    // through SelectMoreEditProfile, but can differ when this slider is moved on its own.
    form<ExtrudeWindow>().HScroll4->setValue(form<EditProfileWindow>().HScroll25->Value());
    RedrawView();
}

void MoreProfileEditWindow::SetEffectPointRangeStart() {
    const int v = HScroll23->Value();
    Text28->setText(num(v));
    // Only the start of the point range goes to the revolve window. SetEffectPointRangeEnd has no
    // such step.
    form<RevolveWindow>().HScroll6->setValue(v);
    form<EditProfileWindow>().HScroll23->setValue(v);
}

void MoreProfileEditWindow::SetEffectPointRangeEnd() {
    const int v = HScroll24->Value();
    Text29->setText(num(v));
    form<EditProfileWindow>().HScroll24->setValue(v);
}

void MoreProfileEditWindow::SetEffectProfileRangeEnd() {
    const int v = HScroll13->Value();
    Text18->setText(num(v));
    // The end of the effect range and "Profiles max" are kept equal. Moving "End" to 20 sets
    // HScroll2 to 20, whose handler sets HScroll13 to 20 again. That is no change, so the exchange
    // stops there.
    HScroll2->setValue(v);
}

// Collapses the range to one profile. Moving HScroll3 also runs the whole of
// SelectMoreEditProfile, and moving HScroll13 takes "Profiles max" along, so far more than three
// sliders may change.
void MoreProfileEditWindow::PickSingleProfile() {
    const int v = HScroll4->Value();
    HScroll3->setValue(v);
    HScroll13->setValue(v);
    HScroll12->setValue(v);
}

void MoreProfileEditWindow::SetProfilesMax() {
    const int v = HScroll2->Value();
    Text4->setText(num(v));
    // The other half of the link with SetEffectProfileRangeEnd. It ends because both handlers set
    // the same value.
    HScroll13->setValue(v);
    // The range start, not "Profiles max", becomes the current profile's layer count.
    program().store.profileHeader(form<ViewOptionsWindow>().CurrentProfile()).NumberOfLayers =
        static_cast<int16_t>(HScroll12->Value());
}

void MoreProfileEditWindow::SelectPart() {
    Text19->setText(num(HScroll14->Value()));
    // The view options window holds the current part. This slider only passes the choice on, and
    // ReadRangeParams later asks that window for it.
    form<ViewOptionsWindow>().HScroll4->setValue(HScroll14->Value());
}

// ---- The range commands -------------------------------------------------------------------------------

void MoreProfileEditWindow::MoveRange(ProfileAxis axis, int button) {
    // The button number goes through unchanged, and the store function turns it into a direction.
    // Rotation and scaling work the same way.
    MoveProfileRange(program().store, ReadRangeParams(), axis, button);
    RedrawView();
}

void MoreProfileEditWindow::RotateRange(ProfileTurn turn, int button) {
    RotateProfileRange(program().store, ReadRangeParams(), turn, button);
    RedrawView();
}

void MoreProfileEditWindow::ScaleRange(ProfileScale scale, int button) {
    ScaleProfileRange(program().store, ReadRangeParams(), scale, button);
    RedrawView();
}

void MoreProfileEditWindow::SpaceRange(ProfileAxis axis) {
    // Runs on a click, so there is no button number. The amount is the Spacing read from Text38.
    SpaceProfileRangeBy(program().store, ReadRangeParams(), axis);
    RedrawView();
}

void MoreProfileEditWindow::CopyProfileToRange() {
    // This is not the free function CopyProfileToRange, whose name this method shares. That one is
    // used by CopyToHiddenRange, with the hidden range.
    CopyProfileFieldsToRange(program().store, ReadRangeParams());
    RedrawView();
}

// Writes the chosen profiles into the current part and fits the point sliders of PreciseEditWindow
// to the number of points that resulted.
void MoreProfileEditWindow::PartPointsFromProfiles() {
    const int count = LayProfilesIntoPart(program().store, ReadRangeParams());
    PreciseEditWindow& pe = form<PreciseEditWindow>();
    // The maximum is raised before the value is set, so that the new count lies within the
    // slider's range.
    pe.HScroll25->setMax(count);
    pe.HScroll25->setValue(count);
    // One less than the count: 130 points give HScroll25 the value 130 and let HScroll20 go up to
    // 129.
    pe.HScroll20->setMax(count - 1);
    // Comes before the redraw, so the drawing is made with the profile view already left.
    form<ViewOptionsWindow>().LeaveProfileView();
    RedrawView();
}

// The order of the steps matters: copy, space, create points, build faces, add caps, then switch
// everything on. Each step works on what the one before it left in the store.
void MoreProfileEditWindow::FacesFromProfiles() {
    if (Check3->checked()) {
        // The copy comes before the spacing. The other way round, the copied profile would be
        // written over a range that had just been spaced.
        Command10->press();
        Command24->press();
    }
    if (Check2->checked()) Command7->press();
    // Read only after the presses above, so that the count is the one they left behind.
    const int n = program().store.profileHeader(form<ViewOptionsWindow>().CurrentProfile()).PointCount;
    const int last = HScroll2->Value();
    FaceBuilderWindow& ff = form<FaceBuilderWindow>();
    // A profile too short or too long for the cap sliders still gets its faces, without caps.
    const bool caps = ff.HScroll11->inRange(n + 1) && ff.HScroll2->inRange(n - 2);
    if (caps) {
        // The two face sliders are derived from the profile's point count and must be set before
        // the faces are built. A profile of 12 points gives 13 here and 10 in HScroll2.
        ff.HScroll11->setValue(n + 1);
        ff.HScroll2->setValue(n - 2);
    }
    BuildProfileRangeFaces();
    const int part = form<ViewOptionsWindow>().CurrentPart();
    ModelStore& store = program().store;
    store.header(part).LayerCount = static_cast<int16_t>(last);
    if (caps) {
        // The same button makes both caps, and HScroll3 tells them apart: it stands at the last
        // profile for the top cap and at 0 for the bottom one.
        ff.HScroll3->setValue(last);
        if (Check5->checked()) ff.Command1->press();
        if (Check4->checked()) {
            ff.HScroll3->setValue(0);
            ff.Command1->press();
        }
    }
    // Called after the caps, so the sliders it sets can take in the faces the caps added.
    SyncFaceEditSliders();
    // The faces and points the part counts are switched on; records above the counts keep theirs.
    const PartHeader& h = store.header(part);
    // Records are numbered from 1. The second bound stops the loop at the end of the table even if
    // the count in the header is larger. h is a reference, so it shows the counts as the steps
    // above left them.
    for (int f = 1; f <= h.maxfaces && f <= MaxFaceNumber; ++f) store.face(part, f).OnFlag = 1;
    for (int m = 1; m <= h.maxpoints && m <= MaxPointNumber; ++m) {
        // Two separate marks are set for each point: its entry in the selection and the flag in
        // its own record.
        store.selection(part, m) = 1;
        store.point(part, m).OnFlag = 1;
    }
    RedrawView();
}

// ---- The drag pad -------------------------------------------------------------------------------------

void MoreProfileEditWindow::PadMouseDown(int, int, double x, double y) { ProfilePadPress(x, y); }

// Reads the ranges and the mode again on each move, so changing a slider or option takes effect
// with the next movement.
void MoreProfileEditWindow::PadMouseMove(int button, int shift, double x, double y) {
    const ProfilePadTargets t{HScroll12->Value(), HScroll13->Value(), HScroll23->Value(), HScroll24->Value()};
    ProfilePadMove(t, PadModeOf(Option1, Option2, Option3), button, shift, x, y);
}

// Ends what PadMouseDown began. Button and position play no part in it.
void MoreProfileEditWindow::PadMouseUp(int, int, double, double) { ProfilePadRelease(); }

// ---- Procedures that no control reaches ---------------------------------------------------------------

void MoreProfileEditWindow::EraseCurrentProfile() {
    // Unlike the other procedures here it does not redraw, so a caller who wants the result on
    // screen has to do that.
    ResetDrawPosition(program().store, ReadHiddenRangeParams());
}

void MoreProfileEditWindow::CopyToHiddenRange() {
    // The vx:: is needed: inside the class the plain name finds the member CopyProfileToRange,
    // which takes no arguments.
    vx::CopyProfileToRange(program().store, ReadHiddenRangeParams());
    RedrawView();
}

void MoreProfileEditWindow::EraseHiddenRange() {
    EraseProfileRange(program().store, ReadHiddenRangeParams());
    RedrawView();
}

void MoreProfileEditWindow::MirroredCopy(ProfileAxis axis) {
    MirroredCopyToRange(program().store, ReadHiddenRangeParams(), axis);
    RedrawView();
}

// Copies 1 to 7, like any number outside the eight, return without doing anything and without an
// error.
void MoreProfileEditWindow::ShowMissingSlider(int copy, int value) {
    // Of the eight, only the last has a box of this window to write into.
    if (copy == 8) Text20->setText(num(value));
}

// Raises the error at once, as do the two entry procedures below, so callers must be ready for it
// to be thrown.
void MoreProfileEditWindow::ShowMissingPoint() { missingControl(); }

void MoreProfileEditWindow::EnterMissingPointCount() { missingControl(); }

void MoreProfileEditWindow::EnterMissingPoint(ProfileAxis) { missingControl(); }

// The view option is switched before the error is raised and stays switched afterwards.
void MoreProfileEditWindow::RegSpaceXFromMissingBoxes() {
    ViewOptionsWindow& options = form<ViewOptionsWindow>();
    if (!options.Option1->Value()) options.Option1->setValue(true);
    missingControl();
}

}  // namespace vx
