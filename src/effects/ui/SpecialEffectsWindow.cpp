/*
 * Builds a tool window for reshaping, welding, copying and naming model parts, and turns its
 * control values into calls on the shared model store. A typical command reads the current part
 * from the view options window and the point range or pivot from the precise edit window, runs a
 * model function, then refreshes the face corners and redraws. Where the mouse button picks the
 * direction, the command is wired to the press instead of the click. The deformation frames and
 * the mold page share one place in the window. Some hidden controls are still read or pressed by
 * the commands.
 */
#include "effects/ui/SpecialEffectsWindow.h"

#include <algorithm>
#include <functional>
#include <string>
#include <tuple>

#include "controls/Layout.h"
#include "controls/QtPlatform.h"
#include "core/Command.h"
#include "core/Numbers.h"
#include "core/ProgramFolder.h"
#include "edit/ui/EditGeometryWindow.h"
#include "edit/ui/PreciseEditWindow.h"
#include "effects/MoldPart.h"
#include "effects/ui/GrayLevelsWindow.h"
#include "effects/ui/PictureSlotButtons.h"
#include "faces/ui/FaceInfoWindow.h"
#include "files/ui/PartMerges.h"
#include "model/PartCopy.h"
#include "model/Program.h"
#include "model/Weld.h"
#include "model/ui/PartCommands.h"
#include "model/ui/Refresh.h"
#include "view/ui/Redraw.h"
#include "view/ui/ViewOptionsWindow.h"
#include "view/ui/ViewWindow.h"

namespace vx {

namespace {

ModelStore& store() { return program().store; }
// The current part isn't kept here but asked from the view options window at each call. Code that
// moves that window's part slider must therefore do so before it calls this.
int currentPart() { return form<ViewOptionsWindow>().CurrentPart(); }
std::string num(long long v) { return std::to_string(v); }

// Hides a frame that lies beyond the window's right edge in the design: nothing ever shows it.
Frame* hiddenFrame(QWidget* parent, const char* name, const char* caption) {
    // Only the frame is hidden; its controls exist as usual, so handlers can be connected to them
    // and commands can read their values.
    auto* f = new Frame(parent, name, caption);
    f->hide();
    return f;
}

PreciseEditWindow& preciseEdit() { return form<PreciseEditWindow>(); }

// After the weld: every window's point and face selectors follow the part's new counts.
void followWeldedCounts(int part) {
    // The counts come from the header, so this has to run after the join has stored the new ones.
    // Called earlier, it would spread the old counts to the other windows.
    const PartHeader& h = store().header(part);
    const int points = h.maxpoints, faces = h.maxfaces;
    PreciseEditWindow& pe = form<PreciseEditWindow>();
    // The limits are set before the value, so that the value is given to a slider that already
    // knows its new range. The range end then stands on the part's last point.
    pe.HScroll25->setMax(points);
    pe.HScroll20->setMax(points);
    pe.HScroll25->setValue(points);

    ViewOptionsWindow& vo = form<ViewOptionsWindow>();
    vo.HScroll7->setMax(faces);
    vo.HScroll5->setMax(faces);
    vo.HScroll5->setValue(faces);

    EditGeometryWindow& eg = form<EditGeometryWindow>();
    // These limits are read back from the view options slider set just above, so that block must
    // stay ahead of this one.
    eg.HScroll5->setMax(vo.HScroll5->Max());
    eg.HScroll4->setMax(vo.HScroll5->Max());
    eg.HScroll4->setValue(vo.HScroll5->Max());

    FaceInfoWindow& fe = form<FaceInfoWindow>();
    fe.VScroll2->setMax(faces);
    // Record 1 is wanted, but a part with no faces may leave a range without it. nearestInRange
    // then yields the closest value the slider can take. The point slider below is treated alike.
    fe.VScroll2->setValue(fe.VScroll2->nearestInRange(1));
    fe.Text10->setText(num(fe.VScroll2->Max()));
    fe.VScroll1->setMax(points);
    fe.VScroll1->setValue(fe.VScroll1->nearestInRange(1));
    fe.Text9->setText(num(fe.VScroll1->Max()));

    vo.Label3->setCaption(PartCountsText(store(), part));
}

}  // namespace

// Creates the controls frame by frame, lays them out, and connects the handlers at the end. Since
// no handler is connected while the sliders get their start values, each value box is given its
// matching start text by hand: a slider that starts at 10 has a box that starts with "10". Change
// both together.
SpecialEffectsWindow::SpecialEffectsWindow() : Form(Name, "Special Effects", true) {
    // The deformation frames, over which the Mold Part page lies when it shows.
    auto* page = new QWidget(this);

    Frame2 = new Frame(page, "Frame2", "Roughen Effect");
    Frame2->setToolTip("creates a rough affect onto obj selected areas using a random amount");
    HScroll17 = new HScrollBar(Frame2, "HScroll17", 0, 20, 10);
    Text3 = ValueBox(Frame2, "Text3", "10");
    Label61 = TipLabel(Frame2, "Label61", "X-Amnt", "random amount in x dir onto obj");
    HScroll18 = new HScrollBar(Frame2, "HScroll18", 0, 20, 10);
    Text23 = ValueBox(Frame2, "Text23", "10");
    Label62 = TipLabel(Frame2, "Label62", "YAmnt", "random amount in y dir onto obj");
    HScroll19 = new HScrollBar(Frame2, "HScroll19", 0, 20, 10);
    Text22 = ValueBox(Frame2, "Text22", "10");
    Label4 = TipLabel(Frame2, "Label4", "Z-Amnt", "random amount in z dir onto obj");
    Command11 = TipButton(Frame2, "Command11", "Roughen", "roughen the obj by the chosen x,y,y amount");
    {
        RowLayout rows(Frame2);
        rows.row("", {HScroll17, Text3, Label61})
            .row("", {HScroll18, Text23, Label62})
            .row("", {HScroll19, Text22, Label4});
        // The button goes to column 4, right of the sliders, boxes and labels, and spans the three
        // rows from row 0 so that it serves all three axes.
        rows.grid()->addWidget(Command11, 0, 4, 3, 1);
    }

    Frame8 = new Frame(page, "Frame8", "Flatten Effect   Uses Origin point for effect");
    Frame8->setCaptionMayClip(true);
    Frame8->setToolTip(
        "flatten parts of obj based on level in z dir or x or y less than range (creates flat tops and sides "
        "unto obj)");
    Command4 = TipButton(Frame8, "Command4", "Flat X >",
                         "flatten everything that is greater  than the level set range in x dir");
    Command1 = TipButton(Frame8, "Command1", "Flat X  <",
                         "flatten everything that is less than the level set range in x dir");
    Command7 = TipButton(Frame8, "Command7", "Flat Y >",
                         "flatten everything that is greater  than the level set range in y dir");
    Command5 = TipButton(Frame8, "Command5", "Flat Y <",
                         "flatten everything that is less  than the level set range in y dir");
    Command3 = TipButton(Frame8, "Command3", "Flat Z >",
                         "flatten everything that is greater  than the level set range in z dir");
    Command2 = TipButton(Frame8, "Command2", "Flat Z <",
                         "flatten everything that is less than the level set range in z dir");
    RowLayout(Frame8).strip({Command4, Command7, Command3}).strip({Command1, Command5, Command2});

    Frame6 = new Frame(page, "Frame6", "Bulge Effects--Uses Profiles");
    Frame6->setToolTip("Creates dent effect based on profile XYZ postions relative to obj");
    HScroll28 = new HScrollBar(Frame6, "HScroll28", 0, 1200, 150, 1, 10);
    Text34 = ValueBox(Frame6, "Text34", "150");
    Label28 = TipLabel(Frame6, "Label28", "Max Dist", "max 3D dist to have effect apply ");
    Check1 = new CheckBox(Frame6, "Check1", "X", 0);
    Check1->setToolTip("effect in X dir");
    Check2 = new CheckBox(Frame6, "Check2", "Y ", 0);
    Check2->setToolTip("effect in Y dir");
    Check3 = new CheckBox(Frame6, "Check3", "Z ", 1);
    Check3->setToolTip("effect in Z dir");
    HScroll13 = new HScrollBar(Frame6, "HScroll13", 0, 119, 0);
    Text18 = ValueBox(Frame6, "Text18", "0");
    HScroll14 = new HScrollBar(Frame6, "HScroll14", 0, 119, 0);
    Text19 = ValueBox(Frame6, "Text19", "0");
    Label19 = TipLabel(Frame6, "Label19", "Profiles Start/ End", "end of profile range for effect");
    // Text29 and Text30 are hidden but in use: BulgeCommand and MultCommand take the right-press
    // factor .995 and the left-press factor 1.005 from them. Removing the boxes or their texts
    // would change both commands.
    Text29 = new TextBox(Frame6, "Text29", ".995");
    Text29->hide();
    Text30 = new TextBox(Frame6, "Text30", "1.005");
    Text30->hide();
    Command23 = TipButton(Frame6, "Command23", "Bulge", "Bulge effect based on chosen profile range");
    Command31 =
        TipButton(Frame6, "Command31", "Mult",
                  "Left click mult dent effect (scale up)    Right click mult dent effect (scale down)");
    Command30 = TipButton(Frame6, "Command30", "Add/Sub",
                          "Left click adds 3d dent effect Right click subtract dent effect");
    Label18 = new Label(Frame6, "Label18", "Max Dist               X              Y            Z");
    Command45 = TipButton(Frame6, "Command45", "=");
    // The three boxes are the reach along X, Y and Z for SnapCommand, one per axis, unlike the
    // single distance above that the sweeps use.
    Text31 = ValueBox(Frame6, "Text31", "50");
    Text32 = ValueBox(Frame6, "Text32", "50");
    Text33 = ValueBox(Frame6, "Text33", "50");
    Command19 =
        TipButton(Frame6, "Command19", "Bulge",
                  "Create 3d bulge based on relation to Origin pt, Left click Away  Right click towards");
    Command19->hide();
    Command32 = TipButton(Frame6, "Command32", "exp");
    Command32->hide();
    // Long captions may be cut off at the frame's edge rather than widen the narrow window.
    ClipWhenNarrow({Label18});
    RowLayout(Frame6)
        .line({HScroll28, Text34, Label28})
        .strip({Check1, Check2, Check3})
        .line({HScroll13, Text18, HScroll14, Text19})
        .full(Label19)
        .strip({Command23, Command31, Command30})
        .full(Label18)
        .line({Command45, Text31, Text32, Text33});

    Frame5 = new Frame(page, "Frame5", "Combine points");
    Frame5->setToolTip("Combines and joins duplicate points/faces based on distance pts are from each other");
    HScroll3 = new HScrollBar(Frame5, "HScroll3", 1, 200, 20);
    Text5 = ValueBox(Frame5, "Text5", "20");
    Label5 = new Label(Frame5, "Label5", "dist +");
    // Random amount and seed are passed on by CombinePoints as part of the weld settings, next to
    // the distance.
    Text15 = new TextBox(Frame5, "Text15", "0");
    Text16 = new TextBox(Frame5, "Text16", "145632");
    ProgressBar1 = new ProgressBar(Frame5, "ProgressBar1", 0, 100);
    Command10 = new CommandButton(Frame5, "Command10", "Combine");
    Command10->setToolTip(
        "combines 3d points based on distance from each other and then conjoins common faces as needed");
    Command8 = new CommandButton(Frame5, "Command8", "");
    Command8->hide();
    // This label stays hidden, yet ConjoinTriangles and CopyPointsByDistance write their status
    // into it, so it must exist.
    Label8 = new Label(Frame5, "Label8", "");
    Label8->hide();
    RowLayout(Frame5)
        .line({HScroll3, Text5, Label5})
        .row("Rnd Amnt", {Text15})
        .row("Rnd seed value", {Text16})
        .line({ProgressBar1, Command10});

    Frame9 = new Frame(page, "Frame9", "Copy Part# ");
    Frame9->setToolTip("copies a new instance of currently selected part# to selected part#");
    Label34 = new Label(Frame9, "Label34", "From Part #");
    HScroll26 = new HScrollBar(Frame9, "HScroll26", 0, 20, 0);
    Text28 = ValueBox(Frame9, "Text28", "0");
    Command44 = new CommandButton(Frame9, "Command44", "Copy to Part#");
    Command44->setToolTip("Copies currently chosen part to a selected part# ");
    Label39 = new Label(Frame9, "Label39", "to Part #");
    Label39->setToolTip("chosen layer of obj to copy using range");
    HScroll31 = new HScrollBar(Frame9, "HScroll31", 0, 20, 0);
    Text46 = ValueBox(Frame9, "Text46", "0");
    Command6 = new CommandButton(Frame9, "Command6", "Add to  Part #");
    Command6->setToolTip("Copies currently chosen part to a selected part#  ---Adds to ");
    // Below the frame's lower edge: never seen.
    Command17 = new CommandButton(Frame9, "Command17", "copy to part # Disjoint faces");
    Command17->hide();
    RowLayout(Frame9)
        .line({Label34, HScroll26, Text28})
        .line({Label39, HScroll31, Text46})
        .strip({Command44, Command6})
        .full(Command17);

    Frame7 = new Frame(page, "Frame7", "Name parts #");
    Frame7->setToolTip("set/show the name for each part#");
    Text7 = new TextBox(Frame7, "Text7", "");
    Command12 = new CommandButton(Frame7, "Command12", "Set");
    Command12->setToolTip("set the new name to the chosen part #");
    HScroll5 = new HScrollBar(Frame7, "HScroll5", 0, 40, 0);
    Text8 = ValueBox(Frame7, "Text8", "0");
    Text8->setToolTip("part number to name");
    Label7 = new Label(Frame7, "Label7", "Part#");
    Label7->setToolTip("part number to name");
    RowLayout(Frame7).line({Text7, Command12}).line({HScroll5, Text8, Label7});

    Frame15 = new Frame(page, "Frame15", "Organic Distortion");
    HScroll12 = new HScrollBar(Frame15, "HScroll12", -100, 100, 10);
    Text14 = ValueBox(Frame15, "Text14", "1");
    Text14->setToolTip("Amount of Effect Strenght A lower number= more A higher number = Less Effect");
    Check8 = new CheckBox(Frame15, "Check8", "Enable Distortion ", 0);
    Check8->setToolTip("Enable effect checkbox");
    Option1 = new OptionButton(Frame15, "Option1", "XYZ", true);
    Option1->setToolTip("Effect in XYZ dir");
    Option2 = new OptionButton(Frame15, "Option2", "XY");
    Option2->setToolTip("Effect in XY dir");
    Option3 = new OptionButton(Frame15, "Option3", "XZ");
    Option3->setToolTip("Effect in XZ dir");
    Option4 = new OptionButton(Frame15, "Option4", "YZ");
    Option4->setToolTip("Effect in YZ dir");
    RowLayout(Frame15).line({HScroll12, Text14}).full(Check8).strip({Option1, Option2, Option3, Option4});

    Frame16 = new Frame(page, "Frame16", "Join Ends");
    Command27 = TipButton(Frame16, "Command27", "F = L");
    Command28 = TipButton(Frame16, "Command28", "L = F");
    RowLayout(Frame16).strip({Command27, Command28});

    Frame14 = new Frame(page, "Frame14", "Pick pts -- on or off");
    // The slider starts at 1, so PickEveryNthCommand can't be handed a step of 0 by it.
    HScroll11 = new HScrollBar(Frame14, "HScroll11", 1, 120, 2);
    Text13 = ValueBox(Frame14, "Text13", "2");
    Label13 = new Label(Frame14, "Label13", "Step Amnt");
    Command20 =
        TipButton(Frame14, "Command20", "Set", "pick pts by step amount  left click=0n  right click=off");
    RowLayout(Frame14).line({HScroll11, Text13, Label13, Command20});

    // The parent is the window and not the page, so this switch keeps its own row and stays
    // reachable while the mold page covers the deformation frames.
    Frame13 = new Frame(this, "Frame13", "More Options");
    Label12 = new Label(Frame13, "Label12", "Special effects");
    // A two-position slider used as a switch: 0 shows the deformation frames, 1 the mold page.
    HScroll10 = new HScrollBar(Frame13, "HScroll10", 0, 1, 0);
    Label20 = new Label(Frame13, "Label20", "Mold Part");
    RowLayout(Frame13).line({Label12, HScroll10, Label20});

    Frame4 = new Frame(this, "Frame4", "Mold Part");
    Frame4->setToolTip(
        "Gray levels applied to Z (creates terrain modeling effect--black is lowest white is highest)");
    // A plain Qt child widget doesn't paint its own background by default. Without this the
    // deformation frames underneath would show through the gaps of the page.
    Frame4->setAutoFillBackground(true);
    // Hidden at the start to agree with HScroll10, which starts at 0; ShowMoldPage takes over once
    // that slider moves.
    Frame4->hide();
    Label31 = TipLabel(Frame4, "Label31", "Z Levels based on Gray Levels");
    HScroll2 = new HScrollBar(Frame4, "HScroll2", 0, 200, 25);
    Text4 = ValueBox(Frame4, "Text4", ".25");
    Text4->setToolTip("amount of z dir scaling 1=100 .25=25 percent... and so fourth");
    Label3 = TipLabel(Frame4, "Label3", "ht scale", "ht per click to use (scale amount) Z dir");
    Command15 = TipButton(Frame4, "Command15", "Z ", "gray levels effect for Layers range");
    Label16 = TipLabel(Frame4, "Label16", "Graylevel Max Min Range ");
    HScroll20 = new HScrollBar(Frame4, "HScroll20", 0, 255, 249);
    Text17 = ValueBox(Frame4, "Text17", "249");
    Label17 = TipLabel(Frame4, "Label17", "Gray Level Max", "Uppermost Gray Level for boundry");
    Command22 = TipButton(Frame4, "Command22", "Incr", "increment by difference");
    HScroll21 = new HScrollBar(Frame4, "HScroll21", 0, 255, 0);
    Text21 = ValueBox(Frame4, "Text21", "0");
    Label23 = TipLabel(Frame4, "Label23", "Gray Level Min", "Lowermost Gray Level for boundry");
    Label32 = TipLabel(Frame4, "Label32", "Obj's Z Level Range");
    // The Z limits start at the two ends of their sliders, 1200 here and -1200 below, so the range
    // begins as wide as the sliders allow.
    HScroll15 = new HScrollBar(Frame4, "HScroll15", -1200, 1200, 1200);
    Text12 = ValueBox(Frame4, "Text12", "1200");
    Label21 = TipLabel(Frame4, "Label21", "max`Z", "sets max Z level range");
    Command24 = TipButton(Frame4, "Command24", "Incr", "increment by difference");
    HScroll16 = new HScrollBar(Frame4, "HScroll16", -1200, 1200, -1200);
    Text20 = ValueBox(Frame4, "Text20", "-1200");
    Label22 = TipLabel(Frame4, "Label22", "Min Z", "sets min Z level range");
    Label30 = TipLabel(Frame4, "Label30", "Mult Amount per Conform Click");
    // Divided by 1000 in the handler, this slider gives factors from 1 to 2, and HScroll25 below
    // gives 0.01 to 1. A left press thus gets a factor of at least 1 from the sliders, a right
    // press one of at most 1.
    HScroll24 = new HScrollBar(Frame4, "HScroll24", 1000, 2000, 1005);
    Text27 = ValueBox(Frame4, "Text27", " 1.005");
    Label27 = TipLabel(Frame4, "Label27", "Incr mult amount");
    HScroll25 = new HScrollBar(Frame4, "HScroll25", 10, 1000, 995);
    Text26 = ValueBox(Frame4, "Text26", "0.995");
    Label29 = TipLabel(Frame4, "Label29", "Dec mult Amount");
    Label26 = TipLabel(Frame4, "Label26", "Choose Obj Points range By Layer:");
    HScroll22 = new HScrollBar(Frame4, "HScroll22", 0, 119, 36);
    Text24 = ValueBox(Frame4, "Text24", "36");
    Label24 = TipLabel(Frame4, "Label24", "Layers End");
    Command25 = TipButton(Frame4, "Command25", "Incr", "increment by difference");
    HScroll23 = new HScrollBar(Frame4, "HScroll23", 0, 119, 0);
    Text25 = ValueBox(Frame4, "Text25", "0");
    Label25 = TipLabel(Frame4, "Label25", "Layers Start");
    Command29 =
        TipButton(Frame4, "Command29", "Conform X",
                  "Conform Chosen Part# in X dir to Gray Level Left Click Scale up  Right Click Scale down");
    Command33 =
        TipButton(Frame4, "Command33", "Conform Y",
                  "Conform Chosen Part# in Y dir to Gray Level Left Click Scale up  Right Click Scale down");
    Command21 =
        TipButton(Frame4, "Command21", "Conform  XY ",
                  "Conform Chosen Part# in XY dir to Gray Level Left Click Scale up  Right Click Scale down");
    Label33 = TipLabel(Frame4, "Label33", "Load Picture ");
    // The addresses of the members are passed, so the call itself fills them; it has to come
    // before the strip below reads the pointers. The order is that of the captions, with Command43
    // in seventh place, and moldSlotButton must keep the same order.
    MakePictureSlotButtons(Frame4, "Left Click= Get Picture  ",
                           {&Command34, &Command35, &Command36, &Command37, &Command38, &Command39,
                            &Command43, &Command40, &Command41, &Command42},
                           [this](int n, int b) { MoldSlotButton(n, b); });
    Command26 = TipButton(Frame4, "Command26", "Command26");
    Command26->hide();
    for (CommandButton* b : {Command15, Command22, Command24, Command25}) RowLayout::narrow(b);
    // These boxes show the longest texts on the page, such as -1200 and 0.995, and need a
    // guaranteed width beside their sliders.
    for (TextBox* box : {Text12, Text20, Text27, Text26}) box->setMinimumWidth(46);
    ClipWhenNarrow({Label31, Label16, Label32, Label30, Label26});
    {
        RowLayout rows(Frame4);
        rows.grid()->setContentsMargins(2, 2, 2, 2);
        rows.full(Label31)
            .line({HScroll2, Text4, Label3, Command15})
            .full(Label16)
            .line({HScroll20, Text17, Label17, Command22})
            .line({HScroll21, Text21, Label23})
            .full(Label32)
            .line({HScroll15, Text12, Label21, Command24})
            .line({HScroll16, Text20, Label22})
            .full(Label30)
            .line({HScroll24, Text27, Label27})
            .line({HScroll25, Text26, Label29})
            .full(Label26)
            .line({HScroll22, Text24, Label24, Command25})
            .line({HScroll23, Text25, Label25})
            .full(Command29)
            .full(Command33)
            .full(Command21)
            .full(Label33)
            .strip({Command34, Command35, Command36, Command37, Command38, Command39, Command43, Command40,
                    Command41, Command42});
        // rowCount() is the index just past the last used row. Giving that empty row the stretch
        // sends spare height below the controls, so they stay packed at the top.
        rows.grid()->setRowStretch(rows.grid()->rowCount(), 1);
    }

    Frame10 = hiddenFrame(this, "Frame10", "Angular cutoff");
    HScroll9 = new HScrollBar(Frame10, "HScroll9", -1000, 1000, 0);
    Text11 = ValueBox(Frame10, "Text11", ".01");
    Command18 = TipButton(Frame10, "Command18", "Command18");
    RowLayout(Frame10).line({HScroll9, Text11, Command18});

    Frame* conjoin = hiddenFrame(this, "Frame11", "Conjoin ");
    // Although its frame is hidden, this button has a job: CombinePoints presses it to run the
    // join after the snapping.
    Command13 = new CommandButton(conjoin, "Command13", "Conjoin triangles");
    Command14 = new CommandButton(conjoin, "Command14", "Command14");
    RowLayout(conjoin).row("", {Command13, Command14});

    Frame* byDistance = hiddenFrame(this, "Frame12", "Copy current part# XYZ 's to  points based on dist");
    Command16 = new CommandButton(byDistance, "Command16", "Copy");
    HScroll6 = new HScrollBar(byDistance, "HScroll6", 0, 40, 0);
    Text1 = new TextBox(byDistance, "Text1", "0");
    RowLayout(byDistance).row("Part # to copy", {HScroll6, Text1}).full(Command16);

    Frame* offsets = hiddenFrame(this, "Frame1", "");
    // The slider reaches past the existing part slots, so ShowPartOffsets checks the number before
    // it looks up a header.
    HScroll1 = new HScrollBar(offsets, "HScroll1", 0, 12, 1);
    Text2 = new TextBox(offsets, "Text2", "1");
    HScroll7 = new HScrollBar(offsets, "HScroll7", 0, MaxPointNumber, 0);
    Text9 = new TextBox(offsets, "Text9", "0");
    HScroll8 = new HScrollBar(offsets, "HScroll8", 0, MaxFaceNumber, 0);
    Text10 = new TextBox(offsets, "Text10", "0");
    Check4 = new CheckBox(offsets, "Check4", "Points", 1);
    RowLayout(offsets)
        .row("Part #", {HScroll1, Text2})
        .row("Pts offset", {HScroll7, Text9})
        .row("Faces Offset", {HScroll8, Text10})
        .full(Check4);

    Frame3 = hiddenFrame(this, "Frame3", "Copy and Paste Curent Part # to new part# (combine)");
    Frame3->setToolTip("Combines current chosen part into chosen part# (cut/paste)");
    HScroll4 = new HScrollBar(Frame3, "HScroll4", 0, 40, 0);
    Text6 = new TextBox(Frame3, "Text6", "0");
    Command9 = new CommandButton(Frame3, "Command9", "Combine Parts");
    Command9->setToolTip("combines a chosen part # to current part--like unto copy part #");
    RowLayout(Frame3).row("Part# to combine to", {HScroll4, Text6}).full(Command9);

    RowLayout frames(page);
    frames.grid()->setContentsMargins(0, 0, 0, 0);
    frames.full(Frame2)
        .full(Frame8)
        .full(Frame6)
        .full(Frame5)
        .full(Frame9)
        .full(Frame7)
        .full(Frame15)
        .full(Frame16)
        .full(Frame14);
    RowLayout window(this);
    window.grid()->setContentsMargins(2, 2, 2, 2);
    // The page must be the first row added, because the mold frame is put into row 0 next. The
    // column span of -1 there stretches the frame to the right edge of the grid.
    window.full(page);
    // The page shares the deformation frames' place and lies in front of them.
    window.grid()->addWidget(Frame4, 0, 0, 1, -1);
    Frame4->raise();
    window.full(Frame13).full(Frame10).full(conjoin).full(byDistance).full(offsets).full(Frame3);
    // A twip is 1/1440 inch. At 96 dots per inch, 15 twips make a pixel, so the window is 275 by
    // 668 pixels.
    setSizeTwips(4125, 10020);

    HScroll3->onChange = [this] { SetCombineDistance(); };
    Command10->onClick = [this] { CombinePoints(); };
    Command13->onClick = [this] { ConjoinTriangles(); };
    Command8->onClick = [this] { SnapCornerCopiesByDistance(); };
    // Choosing the source part also makes it the current part in the view options window, so the
    // user sees what will be copied.
    HScroll26->onChange = [this] {
        Text28->setText(num(HScroll26->Value()));
        form<ViewOptionsWindow>().HScroll4->setValue(HScroll26->Value());
    };
    // Moving the target slider sets the current part to the source slider's value, not to its own.
    // The part to be copied stays current while the target is chosen.
    HScroll31->onChange = [this] {
        form<ViewOptionsWindow>().HScroll4->setValue(HScroll26->Value());
        Text46->setText(num(HScroll31->Value()));
    };
    Command44->onClick = [this] { CopyPartSlot(); };
    Command6->onClick = [this] { AppendPartSlot(); };
    Command17->onClick = [] { CopyDisjointFaces(); };
    Command12->onClick = [this] { SetPartName(); };
    HScroll5->onChange = [this] { ShowPartName(); };
    Command14->onClick = [this] { SelectFacePoints(); };
    Command16->onClick = [this] { CopyPointsByDistance(); };
    HScroll6->onChange = [this] { Text1->setText(num(HScroll6->Value())); };
    HScroll1->onChange = [this] { ShowPartOffsets(); };
    HScroll7->onChange = [this] { Text9->setText(num(HScroll7->Value())); };
    HScroll8->onChange = [this] { Text10->setText(num(HScroll8->Value())); };
    HScroll4->onChange = [this] { Text6->setText(num(HScroll4->Value())); };
    HScroll12->onChange = [this] { Text14->setText(NumberText(HScroll12->Value() / 10.0)); };

    // The deformations.
    ShowValueIn(HScroll17, Text3);
    ShowValueIn(HScroll18, Text23);
    ShowValueIn(HScroll19, Text22);
    ShowValueIn(HScroll13, Text18);
    ShowValueIn(HScroll14, Text19);
    ShowValueIn(HScroll28, Text34);
    ShowValueIn(HScroll11, Text13);
    HScroll9->onChange = [this] { Text11->setText(NumberText(HScroll9->Value() / 100.0)); };
    HScroll10->onChange = [this] { ShowMoldPage(); };
    Command11->onClick = [this] { RoughenCommand(); };
    // The table ties each button to an axis and a side of the level, so the six flatten buttons
    // share one command.
    const std::tuple<CommandButton*, Axis, LevelSide> flats[] = {
        {Command4, Axis::X, LevelSide::Above}, {Command1, Axis::X, LevelSide::Below},
        {Command7, Axis::Y, LevelSide::Above}, {Command5, Axis::Y, LevelSide::Below},
        {Command3, Axis::Z, LevelSide::Above}, {Command2, Axis::Z, LevelSide::Below}};
    // Each handler gets its own copies of axis and side, since the table is a local that ends with
    // the constructor.
    for (const auto& [button, axis, side] : flats)
        button->onClick = [this, axis = axis, side = side] { FlattenCommand(axis, side); };
    // Adapts a command that needs only the mouse button number to the press event, and drops the
    // other three arguments. onClick handlers get no button number, so commands that tell left
    // from right are connected through here.
    auto onPress = [](CommandButton* b, std::function<void(int)> command) {
        b->onMouseDown = [command](int button, int, double, double) { command(button); };
    };
    onPress(Command23, [this](int b) { BulgeCommand(b); });
    onPress(Command30, [this](int b) { AddSubCommand(b); });
    onPress(Command31, [this](int b) { MultCommand(b); });
    onPress(Command19, [this](int b) { CurrentProfileBulgeCommand(b); });
    onPress(Command45, [this](int) { SnapCommand(); });
    onPress(Command20, [this](int b) { PickEveryNthCommand(b); });
    // Joining the ends uses nothing of this window, so the handler captures nothing and goes
    // straight to the precise edit window.
    Command27->onClick = [] { preciseEdit().JoinEndsCommand(JoinDirection::FirstFromLast); };
    Command28->onClick = [] { preciseEdit().JoinEndsCommand(JoinDirection::LastFromFirst); };
    Command18->onClick = [this] { AngularCutoffCommand(); };

    // Mold Part.
    HScroll2->onChange = [this] { Text4->setText(NumberText(HScroll2->Value() / 100.0)); };
    ShowValueIn(HScroll20, Text17);
    ShowValueIn(HScroll21, Text21);
    ShowValueIn(HScroll15, Text12);
    ShowValueIn(HScroll16, Text20);
    HScroll24->onChange = [this] { Text27->setText(NumberText(HScroll24->Value() / 1000.0)); };
    HScroll25->onChange = [this] { Text26->setText(NumberText(HScroll25->Value() / 1000.0)); };
    // The layer range also lives in the precise edit window: the end goes to its HScroll2 and the
    // start, below, to its HScroll1. Swapping the two would turn the range around.
    HScroll22->onChange = [this] {
        Text24->setText(IntText(HScroll22->Value()));
        preciseEdit().HScroll2->setValue(HScroll22->Value());
    };
    HScroll23->onChange = [this] {
        Text25->setText(IntText(HScroll23->Value()));
        preciseEdit().HScroll1->setValue(HScroll23->Value());
    };
    onPress(Command15, [this](int b) { GrayToZCommand(b); });
    onPress(Command29, [this](int b) { ConformCommand(true, false, b); });
    onPress(Command33, [this](int b) { ConformCommand(false, true, b); });
    onPress(Command21, [this](int b) { ConformCommand(true, true, b); });
    // The range is fetched inside the handler, at the time of the press, and not when the window
    // is built.
    onPress(Command22, [this](int b) { ShiftRangeWindow(GrayRange(), b); });
    onPress(Command24, [this](int b) { ShiftRangeWindow(ZRange(), b); });
    onPress(Command25, [this](int b) { ShiftRangeWindow(LayerRange(), b); });
    // Any mouse button runs the combine.
    Command9->onMouseDown = [this](int, int, double, double) { CombineParts(HScroll4->Value()); };
}

// Replaces the wider slider limits of the constructor: profile and layer sliders now end at 36,
// part sliders at 1. The start value 36 of HScroll22 is then exactly its upper limit. HScroll1,
// the slider of the part offsets, isn't touched.
void SpecialEffectsWindow::load() {
    for (HScrollBar* s : {HScroll13, HScroll14, HScroll22, HScroll23}) s->setMax(36);
    for (HScrollBar* s : {HScroll26, HScroll31, HScroll5, HScroll4, HScroll6}) s->setMax(1);
}

// ---- Deformations

void SpecialEffectsWindow::ShowMoldPage() { Frame4->setVisible(HScroll10->Value() == 1); }

// ---- Mold Part

void SpecialEffectsWindow::moldPoints(const std::function<void(const PointWalk&)>& work) {
    // Wraps a mold command: it moves the two view sliders to -637 and 0 before the work runs,
    // hands over a walk across the points of the current part, then refreshes the corners and
    // redraws. Commands pass just their own step as work and leave the frame around it alone. The
    // walk's range comes from the texts in the precise edit window, so a typed number counts.
    ViewWindow& view = form<ViewWindow>();
    view.VScroll1->setValue(-637);
    view.HScroll1->setValue(0);
    const PreciseEditWindow& pe = preciseEdit();
    work(TypedPointWalk(currentPart(), Val(pe.Text38->Text()), Val(pe.Text39->Text())));
    RefreshFaceCorners();
    RedrawView();
}

// The mouse button is passed on as it is; what each button means is settled in GrayToZ. The scale
// is read from the box, so a typed value is used even if the slider stands elsewhere.
void SpecialEffectsWindow::GrayToZCommand(int b) {
    moldPoints([this, b](const PointWalk& walk) {
        GrayToZ(store(), walk, form<ViewWindow>().Picture2->canvas(), Val(Text4->Text()), b);
    });
}

void SpecialEffectsWindow::ConformCommand(bool scaleX, bool scaleY, int b) {
    moldPoints([&](const PointWalk& walk) {
        // The test sits inside the work, so another mouse button leaves the points alone but
        // moldPoints still moves the view sliders and redraws.
        if (b != LeftMouse && b != RightMouse) return;
        const PreciseEditWindow& pe = preciseEdit();
        ConformSettings s;
        s.pivotX = pe.PivotX();
        s.pivotY = pe.PivotY();
        s.scaleX = scaleX;
        s.scaleY = scaleY;
        // Left takes the factor for scaling up, right the one for scaling down. With the start
        // texts a left and a right press aren't exact opposites: 1.005 * 0.995 = 0.999975.
        s.factor = b == LeftMouse ? Val(Text27->Text()) : Val(Text26->Text());
        // The four limits are taken from the sliders and not from their boxes, so a number typed
        // into such a box has no effect here. The factor above works the other way.
        s.grayMin = HScroll21->Value();
        s.grayMax = HScroll20->Value();
        s.zMin = HScroll16->Value();
        s.zMax = HScroll15->Value();
        ConformToGrayLevel(store(), walk, form<ViewWindow>().Picture2->canvas(), s);
    });
}

// Moves both ends of a low/high slider pair with one press, left for up and right for down; other
// buttons do nothing.
void SpecialEffectsWindow::ShiftRangeWindow(const RangeWindow& range, int b) {
    if (b != LeftMouse && b != RightMouse) return;
    const bool up = b == LeftMouse;
    // Both new ends are worked out from the old positions before either slider moves. The order of
    // the two setters therefore decides only which change handler runs first, not which values are
    // set.
    const RangeEnds ends = ShiftedRange(range.low->Value(), range.high->Value(), range.lo, range.hi, up);
    // A range whose ends cross can move an end past the far limit: each is held in its bar.
    auto setLow = [&] { range.low->setValue(range.low->nearestInRange(ends.low)); };
    auto setHigh = [&] { range.high->setValue(range.high->nearestInRange(ends.high)); };
    // A range can ask for its high end to move first on the way up. In the remaining cases the low
    // end goes first.
    if (up && range.highFirstUp) {
        setHigh();
        setLow();
    } else {
        setLow();
        setHigh();
    }
}

// Looks a button up by its caption, counted from 1: moldSlotButton(7) reads all[6], which is
// Command43. Numbers such as 0 or 11 give a null pointer, so a caller has to test the result.
CommandButton* SpecialEffectsWindow::moldSlotButton(int n) const {
    CommandButton* const all[] = {Command34, Command35, Command36, Command37, Command38,
                                  Command39, Command43, Command40, Command41, Command42};
    return n >= 1 && n <= 10 ? all[n - 1] : nullptr;
}

// Only a left press loads the picture into the gray levels window, but a press of another button
// still redraws the view.
void SpecialEffectsWindow::MoldSlotButton(int n, int b) {
    if (b == LeftMouse) form<GrayLevelsWindow>().LoadPictureSlot(n);
    RedrawView();
}

// Flattens at the origin point: the pivot coordinate of the chosen axis becomes the clamp level.
// For Axis::Y, for instance, PivotY is the level.
void SpecialEffectsWindow::FlattenCommand(Axis axis, LevelSide side) {
    // The settings are loaded first and the level written afterwards, because the level is derived
    // from the freshly loaded pivot. e is a reference, so the level is written into the settings
    // object itself.
    EditParams& e = LoadPreciseEditSettings();
    e.ClampLevel = axis == Axis::X ? e.PivotX : (axis == Axis::Y ? e.PivotY : e.PivotZ);
    ClampToLevel(store(), currentPart(), e, axis, side);
    RefreshFaceCorners();
    RedrawView();
}

void SpecialEffectsWindow::RoughenCommand() {
    EditParams& e = LoadPreciseEditSettings();
    // The amounts are read from the boxes, which allows typed values beyond the slider range of 0
    // to 20. They must be set before JitterPoints, which receives the same settings object.
    e.JitterAmountX = Val(Text3->Text());
    e.JitterAmountY = Val(Text23->Text());
    e.JitterAmountZ = Val(Text22->Text());
    JitterPoints(store(), currentPart(), e, program().rng);
    RefreshFaceCorners();
    RedrawView();
}

// Completes a sweep that rangeSweep has begun: adds the point range, the axes and the amount that
// belongs to the mouse button, then runs it on the current part. sweep is taken by value, so the
// caller's copy isn't changed. Buttons other than left and right skip the sweep but still refresh
// and redraw.
void SpecialEffectsWindow::sweepCommand(ProfileSweep sweep, int b, double left, double right) {
    if (b == LeftMouse || b == RightMouse) {
        const PreciseEditWindow& pe = preciseEdit();
        sweep.firstPoint = pe.PointRangeStart();
        sweep.lastPoint = pe.PointRangeEnd();
        sweep.axes[0] = Check1->checked();
        sweep.axes[1] = Check2->checked();
        sweep.axes[2] = Check3->checked();
        sweep.amount = b == LeftMouse ? left : right;
        SweepProfiles(store(), currentPart(), sweep);
    }
    RefreshFaceCorners();
    RedrawView();
}

// Fills in only the rule, the profile range and the reach. The rest is left to sweepCommand, so
// the result isn't meant to be run on its own.
ProfileSweep SpecialEffectsWindow::rangeSweep(SweepRule rule, double reach) const {
    ProfileSweep s;
    s.rule = rule;
    s.firstProfile = HScroll13->Value();
    s.lastProfile = HScroll14->Value();
    s.reach = reach;
    return s;
}

// The reach comes from the text box, so a typed fraction such as 12.5 counts. AddSubCommand and
// MultCommand read the slider instead and get whole numbers.
void SpecialEffectsWindow::BulgeCommand(int b) {
    sweepCommand(rangeSweep(SweepRule::Bulge, Val(Text34->Text())), b, Val(Text30->Text()),
                 Val(Text29->Text()));
}

// The amounts are signs instead of factors: -1 for a left press and +1 for a right one.
void SpecialEffectsWindow::AddSubCommand(int b) {
    sweepCommand(rangeSweep(SweepRule::AddSub, HScroll28->Value()), b, -1, +1);
}

void SpecialEffectsWindow::MultCommand(int b) {
    sweepCommand(rangeSweep(SweepRule::Mult, HScroll28->Value()), b, Val(Text30->Text()),
                 Val(Text29->Text()));
}

void SpecialEffectsWindow::CurrentProfileBulgeCommand(int b) {
    ProfileSweep s = rangeSweep(SweepRule::Bulge, Val(Text34->Text()));
    // Overwrites the range from the sliders with the current profile at both ends, which makes a
    // sweep over just one profile. This has to follow rangeSweep, which would otherwise set the
    // range again.
    s.firstProfile = s.lastProfile = form<ViewOptionsWindow>().CurrentProfile();
    sweepCommand(s, b, 1.01, 0.99);
}

// There is no mouse button to pass on, so LeftMouse is given to get past the button test in
// sweepCommand; with another value nothing would be swept. Both amounts are 0.
void SpecialEffectsWindow::CopyProfileYCommand() {
    sweepCommand(rangeSweep(SweepRule::CopyY, HScroll28->Value()), LeftMouse, 0, 0);
}

void SpecialEffectsWindow::CopyProfileZCommand() {
    sweepCommand(rangeSweep(SweepRule::CopyZ, HScroll28->Value()), LeftMouse, 0, 0);
}

// Works with the current profile only and ignores the range sliders HScroll13 and HScroll14. Each
// axis has its own checkbox and its own reach, and whichever mouse button is pressed does the
// same.
void SpecialEffectsWindow::SnapCommand() {
    const PreciseEditWindow& pe = preciseEdit();
    ProfileSnap s;
    s.profile = form<ViewOptionsWindow>().CurrentProfile();
    s.firstPoint = pe.PointRangeStart();
    s.lastPoint = pe.PointRangeEnd();
    s.axes[0] = Check1->checked();
    s.axes[1] = Check2->checked();
    s.axes[2] = Check3->checked();
    s.reach[0] = Val(Text31->Text());
    s.reach[1] = Val(Text32->Text());
    s.reach[2] = Val(Text33->Text());
    SnapToProfile(store(), currentPart(), s);
    RefreshFaceCorners();
    RedrawView();
}

// A left press passes true to switch points on, a right press false to switch them off. The
// corners aren't refreshed here, just the view.
void SpecialEffectsWindow::PickEveryNthCommand(int b) {
    if (b == LeftMouse || b == RightMouse)
        PickEveryNth(store(), currentPart(), HScroll11->Value(), b == LeftMouse);
    RedrawView();
}

void SpecialEffectsWindow::AngularCutoffCommand() {
    const PreciseEditWindow& pe = preciseEdit();
    AngularCutoff(store(), currentPart(), pe.PointRangeStart(), pe.PointRangeEnd(), pe.PivotX(), pe.PivotY(),
                  Val(Text11->Text()));
    RefreshFaceCorners();
    RedrawView();
}

// Sets the limits before the value, so that the bar starts at 0 in its new range and a later
// setValue(steps) fills it.
void SpecialEffectsWindow::startProgress(int steps) {
    ProgressBar1->setMin(0);
    ProgressBar1->setMax(steps);
    ProgressBar1->setValue(0);
}

void SpecialEffectsWindow::SetCombineDistance() { Text5->setText(num(HScroll3->Value())); }

// Runs in two stages: first close points are snapped together, then the join merges what now
// coincides and brings the other windows up to date. The second stage needs the moved points of
// the first.
void SpecialEffectsWindow::CombinePoints() {
    // A failure while snapping ends the snapping where it stands; the corner join follows always.
    silently([this] {
        const int part = currentPart();
        // The clamp keeps the bar's length within 0 and MaxPointNumber, whatever count the header
        // holds.
        const int count = std::clamp<int>(store().header(part).maxpoints, 0, MaxPointNumber);
        startProgress(count);
        const WeldSettings settings{static_cast<double>(WeldDistance()), Val(Text15->Text()),
                                    Val(Text16->Text())};
        // The bar moves on in steps, not at every one of up to 23000 sources.
        SnapClosePoints(store(), part, settings, program().rng, WeldSearch::Grid, [this, count](int i) {
            // With 1000 points the bar moves at 256, 512, 768 and 1000. The test for the last
            // point is needed because 1000 isn't a multiple of 256.
            if (i == count || i % 256 == 0) ProgressBar1->setValue(i);
        });
    });
    // Goes through the button so that its click handler, ConjoinTriangles, runs. It stands outside
    // the guarded block and is therefore reached after a failure too.
    Command13->press();
}

void SpecialEffectsWindow::ConjoinTriangles() {
    // Any failure ends the command at once, silently.
    silently([this] {
        const int part = currentPart();
        // Read before the join, because the join may change the face count; the bar's end position
        // below relies on this earlier number. With 7 faces the bar ends at 7, with 8 also at 7,
        // and with none at 0.
        const int faces = std::clamp<int>(store().header(part).maxfaces, 0, MaxFaceNumber);
        startProgress(faces);
        Label8->setCaption("Evaluating Faces");
        JoinAndRenumber(store(), part,
                        RenumberFiles{ProgramPath("xyzinfo.txt"), ProgramPath("faceinfo.txt")});
        // The faces were taken two at a time: the bar stops at the last odd face number.
        ProgressBar1->setValue(faces % 2 == 1 ? faces : std::max(faces - 1, 0));
        // Comes after the join so that the other windows get the new counts. If the join fails,
        // this step and the redraw are skipped.
        followWeldedCounts(part);
        Label8->setCaption("    ");
        RefreshFaceCorners();
        RedrawView();
    });
}

void SpecialEffectsWindow::SnapCornerCopiesByDistance() {
    SnapCornerCopies(store(), currentPart(), Val(Text5->Text()));
    RefreshFaceCorners();
    RedrawView();
}

// Copies the part on the source slider to the part on the target slider. If the copy is refused,
// the user gets a message and the view isn't redrawn.
void SpecialEffectsWindow::copySlot(CopyPlacement placement) {
    // Has to come before currentPart() below: the user may have chosen another part since, and the
    // copy would then take the wrong source.
    form<ViewOptionsWindow>().HScroll4->setValue(HScroll26->Value());
    const PartCopy copy{currentPart(), HScroll31->Value(), placement, false};
    if (!CopyPartRecords(store(), copy)) {
        platform().messages->show(PartTooLargeMessage());
        return;
    }
    RedrawView();
}

void SpecialEffectsWindow::CopyPartSlot() { copySlot(CopyPlacement::Replace); }

// Differs from CopyPartSlot only in the placement; source, target and the message on refusal are
// the same.
void SpecialEffectsWindow::AppendPartSlot() { copySlot(CopyPlacement::Append); }

// Stores the name in the part chosen by HScroll5, which needn't be the current part if that was
// changed elsewhere.
void SpecialEffectsWindow::SetPartName() { store().header(HScroll5->Value()).PartName = Text7->Text(); }

// Also makes the shown part the current one. Text7 is overwritten with the stored name, so a name
// typed but not yet set is lost when the slider moves.
void SpecialEffectsWindow::ShowPartName() {
    const int part = HScroll5->Value();
    form<ViewOptionsWindow>().HScroll4->setValue(part);
    Text8->setText(num(part));
    Text7->setText(store().header(part).PartName);
}

// Here the current part is the target, and the source is chosen with HScroll6; CopyPartSlot works
// the other way round. The distance is shared with the combine box Text5.
void SpecialEffectsWindow::CopyPointsByDistance() {
    Label8->setCaption("Evaluating Pts");
    const double distance = Val(Text5->Text());
    const int source = HScroll6->Value();
    const int count = std::clamp<int>(store().header(source).maxpoints, 0, MaxPointNumber);
    startProgress(count);
    // The vx:: prefix is needed: inside the class the plain name means this member function, which
    // hides the free one.
    vx::CopyPointsByDistance(store(), source, currentPart(), distance);
    ProgressBar1->setValue(count);
    RefreshFaceCorners();
    RedrawView();
}

void SpecialEffectsWindow::SelectFacePoints() {
    // Qualified for the same reason as in CopyPointsByDistance, as member and free function share
    // a name.
    vx::SelectFacePoints(store(), currentPart());
    RedrawView();
}

void SpecialEffectsWindow::ShowPartOffsets() {
    const int part = HScroll1->Value();
    Text2->setText(num(part));
    // Offsets 4..12 name no part slot: an append there would start from nothing.
    const bool slot = ModelStore::validSlot(part);
    // The header is read only for a valid slot; otherwise both counts are 0.
    const int points = slot ? store().header(part).maxpoints : 0;
    const int faces = slot ? store().header(part).maxfaces : 0;
    // The counts pass through nearestInRange, so a header count above the slider's limit is shown
    // as that limit. An append starts right after the existing records, so the count serves as the
    // offset.
    HScroll7->setValue(HScroll7->nearestInRange(points));
    HScroll8->setValue(HScroll8->nearestInRange(faces));
}

}  // namespace vx
