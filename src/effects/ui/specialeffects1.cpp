/*
 * Builds the window's controls and runs its part tools: the weld, copying and appending part
 * slots, naming parts and copying points by distance. The handlers read their settings from the
 * bars and text boxes, work on the shared model store, and then redraw the view where the model's
 * geometry may have changed. The part they work on mostly comes from Form51, so several handlers
 * move Form51's HScroll4 before asking for the current part. The weld is a chain: CombinePoints
 * snaps points, then presses Command13 to join faces, renumber and bring the selectors of other
 * windows up to date.
 */
#include "effects/ui/specialeffects1.h"

#include <algorithm>
#include <string>

#include "controls/Layout.h"
#include "controls/QtPlatform.h"
#include "core/Command.h"
#include "core/Numbers.h"
#include "core/ProgramFolder.h"
#include "edit/ui/Form5.h"
#include "edit/ui/specialeffects5.h"
#include "faces/ui/editbyface.h"
#include "files/ui/PartMerges.h"
#include "model/PartCopy.h"
#include "model/Program.h"
#include "model/Weld.h"
#include "model/ui/PartCommands.h"
#include "model/ui/Refresh.h"
#include "view/ui/Form51.h"
#include "view/ui/Redraw.h"

namespace vx {

namespace {

// These helpers look up the store and the selected part on every call, so a handler that has just
// changed the selection in Form51 gets the new part, not an earlier one.
ModelStore& store() { return program().store; }
int currentPart() { return form<Form51>().CurrentPart(); }
std::string num(long long v) { return std::to_string(v); }

// Hides a frame that lies beyond the window's right edge in the design: nothing ever shows it.
Frame* hiddenFrame(QWidget* parent, const char* name, const char* caption) {
    // Qt keeps an explicitly hidden child hidden when its parent is shown. The controls inside
    // still exist, so code can read them and press them.
    auto* f = new Frame(parent, name, caption);
    f->hide();
    return f;
}

// After the weld: every window's point and face selectors follow the part's new counts.
void followWeldedCounts(int part) {
    // The counts are read from the header here, so this must run after the join has stored its new
    // ones.
    const PartHeader& h = store().header(part);
    const int points = h.maxpoints, faces = h.maxfaces;
    Form5& pe = form<Form5>();
    // The maximums are set before the value, so that the new count lies within the range when it
    // is selected. The same order is kept for the other windows below.
    pe.HScroll25->setMax(points);
    pe.HScroll20->setMax(points);
    pe.HScroll25->setValue(points);

    Form51& vo = form<Form51>();
    vo.HScroll7->setMax(faces);
    vo.HScroll5->setMax(faces);
    vo.HScroll5->setValue(faces);

    specialeffects5& eg = form<specialeffects5>();
    // These two bars copy their limit from Form51's HScroll5, so they must come after its maximum
    // has been set above.
    eg.HScroll5->setMax(vo.HScroll5->Max());
    eg.HScroll4->setMax(vo.HScroll5->Max());
    eg.HScroll4->setValue(vo.HScroll5->Max());

    editbyface& fe = form<editbyface>();
    fe.VScroll2->setMax(faces);
    // A part without faces gives a maximum of 0, so 1 is fitted to the range first instead of
    // being set directly. The point bar below is treated the same way.
    fe.VScroll2->setValue(fe.VScroll2->nearestInRange(1));
    fe.Text10->setText(num(fe.VScroll2->Max()));
    fe.VScroll1->setMax(points);
    fe.VScroll1->setValue(fe.VScroll1->nearestInRange(1));
    fe.Text9->setText(num(fe.VScroll1->Max()));

    vo.Label3->setCaption(PartCountsText(store(), part));
}

}  // namespace

// Controls get their starting ranges and texts first and their handlers last, so setting them up
// runs none of this window's handlers. The starting texts must therefore match the bars by hand,
// as with 20 in both HScroll3 and Text5. A frame has to exist before the controls that take it as
// parent.
specialeffects1::specialeffects1() : Form(Name, "Special Effects", true) {
    HScroll13 = new HScrollBar(this, "HScroll13", 0, 119, 0);
    HScroll14 = new HScrollBar(this, "HScroll14", 0, 119, 0);
    HScroll22 = new HScrollBar(this, "HScroll22", 0, 119, 0);
    HScroll23 = new HScrollBar(this, "HScroll23", 0, 119, 0);

    Frame5 = new Frame(this, "Frame5", "Combine points");
    Frame5->setToolTip("Combines and joins duplicate points/faces based on distance pts are from each other");
    HScroll3 = new HScrollBar(Frame5, "HScroll3", 1, 200, 20);
    Text5 = new TextBox(Frame5, "Text5", "20");
    Label5 = new Label(Frame5, "Label5", "dist +");
    Text15 = new TextBox(Frame5, "Text15", "0");
    Text16 = new TextBox(Frame5, "Text16", "145632");
    ProgressBar1 = new ProgressBar(Frame5, "ProgressBar1", 0, 100);
    Command10 = new CommandButton(Frame5, "Command10", "Combine");
    Command10->setToolTip(
        "combines 3d points based on distance from each other and then conjoins common faces as needed");
    Command8 = new CommandButton(Frame5, "Command8", "");
    Command8->hide();
    Label8 = new Label(Frame5, "Label8", "");
    Label8->hide();
    RowLayout(Frame5)
        .row("", {HScroll3, Text5, Label5})
        .row("Rnd Amnt", {Text15})
        .row("Rnd seed value", {Text16})
        .row("", {ProgressBar1, Command10});

    Frame9 = new Frame(this, "Frame9", "Copy Part# ");
    Frame9->setToolTip("copies a new instance of currently selected part# to selected part#");
    Label34 = new Label(Frame9, "Label34", "From Part #");
    HScroll26 = new HScrollBar(Frame9, "HScroll26", 0, 20, 0);
    Text28 = new TextBox(Frame9, "Text28", "0");
    Command44 = new CommandButton(Frame9, "Command44", "Copy to Part#");
    Command44->setToolTip("Copies currently chosen part to a selected part# ");
    Label39 = new Label(Frame9, "Label39", "to Part #");
    Label39->setToolTip("chosen layer of obj to copy using range");
    HScroll31 = new HScrollBar(Frame9, "HScroll31", 0, 20, 0);
    Text46 = new TextBox(Frame9, "Text46", "0");
    Command6 = new CommandButton(Frame9, "Command6", "Add to  Part #");
    Command6->setToolTip("Copies currently chosen part to a selected part#  ---Adds to ");
    // Below the frame's lower edge: never seen.
    Command17 = new CommandButton(Frame9, "Command17", "copy to part # Disjoint faces");
    Command17->hide();
    RowLayout(Frame9)
        .row("", {Label34, HScroll26, Text28})
        .row("", {Label39, HScroll31, Text46})
        .row("", {Command44, Command6})
        .full(Command17);

    Frame7 = new Frame(this, "Frame7", "Name parts #");
    Frame7->setToolTip("set/show the name for each part#");
    Text7 = new TextBox(Frame7, "Text7", "");
    Command12 = new CommandButton(Frame7, "Command12", "Set");
    Command12->setToolTip("set the new name to the chosen part #");
    HScroll5 = new HScrollBar(Frame7, "HScroll5", 0, 40, 0);
    Text8 = new TextBox(Frame7, "Text8", "0");
    Text8->setToolTip("part number to name");
    Label7 = new Label(Frame7, "Label7", "Part#");
    Label7->setToolTip("part number to name");
    RowLayout(Frame7).row("", {Text7, Command12}).row("", {HScroll5, Text8, Label7});

    Frame15 = new Frame(this, "Frame15", "Organic Distortion");
    // The starting value 10 matches the text 1, since the handler shows a tenth of the bar's
    // value.
    HScroll12 = new HScrollBar(Frame15, "HScroll12", -100, 100, 10);
    Text14 = new TextBox(Frame15, "Text14", "1");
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
    RowLayout(Frame15).row("", {HScroll12, Text14}).full(Check8).strip({Option1, Option2, Option3, Option4});

    Frame* conjoin = hiddenFrame(this, "Frame11", "Conjoin ");
    // Needed although its frame stays hidden: CombinePoints presses this button to run the second
    // half of the weld.
    Command13 = new CommandButton(conjoin, "Command13", "Conjoin triangles");
    Command14 = new CommandButton(conjoin, "Command14", "Command14");
    RowLayout(conjoin).row("", {Command13, Command14});

    Frame* byDistance = hiddenFrame(this, "Frame12", "Copy current part# XYZ 's to  points based on dist");
    Command16 = new CommandButton(byDistance, "Command16", "Copy");
    HScroll6 = new HScrollBar(byDistance, "HScroll6", 0, 40, 0);
    Text1 = new TextBox(byDistance, "Text1", "0");
    RowLayout(byDistance).row("Part # to copy", {HScroll6, Text1}).full(Command16);

    Frame* offsets = hiddenFrame(this, "Frame1", "");
    // This bar reaches past the valid part slots, so ShowPartOffsets has to check the number
    // before it reads a header.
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

    RowLayout(this)
        .row("Bulge profiles", {HScroll13, HScroll14})
        .row("Mold layers", {HScroll22, HScroll23})
        .full(Frame5)
        .full(Frame9)
        .full(Frame7)
        .full(Frame15)
        .full(conjoin)
        .full(byDistance)
        .full(offsets)
        .full(Frame3);

    HScroll3->onChange = [this] { SetCombineDistance(); };
    Command10->onClick = [this] { CombinePoints(); };
    Command13->onClick = [this] { ConjoinTriangles(); };
    Command8->onClick = [this] { SnapCornerCopiesByDistance(); };
    // Choosing the source also moves Form51's HScroll4 to that part, so the part being copied is
    // the one selected there.
    HScroll26->onChange = [this] {
        Text28->setText(num(HScroll26->Value()));
        form<Form51>().HScroll4->setValue(HScroll26->Value());
    };
    // Form51 is put on the source part from HScroll26, not on the destination just chosen. Only
    // Text46 shows the destination.
    HScroll31->onChange = [this] {
        form<Form51>().HScroll4->setValue(HScroll26->Value());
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
    // Dividing by 10.0 keeps the fraction: 25 gives 2.5, where integer division would give 2.
    HScroll12->onChange = [this] { Text14->setText(NumberText(HScroll12->Value() / 10.0)); };
    // Any mouse button runs the combine.
    Command9->onMouseDown = [this](int, int, double, double) { CombineParts(HScroll4->Value()); };
}

// Narrows the wider ranges from the constructor: the profile and layer bars end at 36, and these
// part bars allow only 0 and 1. HScroll1 is not in the list and keeps its limit of 12.
void specialeffects1::load() {
    for (HScrollBar* s : {HScroll13, HScroll14, HScroll22, HScroll23}) s->setMax(36);
    for (HScrollBar* s : {HScroll26, HScroll31, HScroll5, HScroll4, HScroll6}) s->setMax(1);
}

// The range is set before the value, so a bar left full by an earlier command starts again at 0 on
// the new scale. An empty part gives 0 steps.
void specialeffects1::startProgress(int steps) {
    ProgressBar1->setMin(0);
    ProgressBar1->setMax(steps);
    ProgressBar1->setValue(0);
}

// Changes only the text. CombinePoints takes its distance from the bar itself, while
// SnapCornerCopiesByDistance and CopyPointsByDistance read Text5, so a number typed there affects
// those two and not the weld.
void specialeffects1::SetCombineDistance() { Text5->setText(num(HScroll3->Value())); }

// First half of the weld. It neither refreshes nor redraws itself, because the button pressed at
// the end runs ConjoinTriangles, which does both after a successful join.
void specialeffects1::CombinePoints() {
    // A failure while snapping ends the snapping where it stands; the corner join follows always.
    silently([this] {
        const int part = currentPart();
        // The clamp keeps the progress range within 0..MaxPointNumber even if the header holds a
        // count outside it.
        const int count = std::clamp<int>(store().header(part).maxpoints, 0, MaxPointNumber);
        startProgress(count);
        // The order of the values matters: distance, random amount, random seed. All three are
        // read once, before the snapping starts.
        const WeldSettings settings{static_cast<double>(WeldDistance()), Val(Text15->Text()),
                                    Val(Text16->Text())};
        // The bar moves on in steps, not at every one of up to 23000 sources.
        SnapClosePoints(store(), part, settings, program().rng, WeldSearch::Grid, [this, count](int i) {
            // With 600 points the bar moves at 256, 512 and 600. The test against count lets it
            // reach the end when the count is no multiple of 256.
            if (i == count || i % 256 == 0) ProgressBar1->setValue(i);
        });
    });
    // Stands outside the silent block, so an error caught there cannot skip it. ConjoinTriangles
    // then restarts the progress bar with the number of faces.
    Command13->press();
}

// Second half of the weld, also usable alone through Command13. The steps after the join run only
// if it succeeds, since an error leaves the block at once.
void specialeffects1::ConjoinTriangles() {
    // Any failure ends the command at once, silently.
    silently([this] {
        const int part = currentPart();
        // Taken before the join, so the progress bar is measured in the old faces: 7 faces end it
        // at 7, 8 faces also at 7, and none at 0.
        const int faces = std::clamp<int>(store().header(part).maxfaces, 0, MaxFaceNumber);
        startProgress(faces);
        Label8->setCaption("Evaluating Faces");
        JoinAndRenumber(store(), part,
                        RenumberFiles{ProgramPath("xyzinfo.txt"), ProgramPath("faceinfo.txt")});
        // The faces were taken two at a time: the bar stops at the last odd face number.
        ProgressBar1->setValue(faces % 2 == 1 ? faces : std::max(faces - 1, 0));
        // Reads the header again for the counts after the join; the local face count is out of
        // date by now.
        followWeldedCounts(part);
        Label8->setCaption("    ");
        // The face corners are refreshed before the redraw, so that the view is drawn from the
        // joined points.
        RefreshFaceCorners();
        RedrawView();
    });
}

// Takes its distance from the text box and works on the current part. It does not go on to the
// corner join and leaves the selectors of the other windows as they are.
void specialeffects1::SnapCornerCopiesByDistance() {
    SnapCornerCopies(store(), currentPart(), Val(Text5->Text()));
    RefreshFaceCorners();
    RedrawView();
}

// Shared by both copy buttons, which differ only in the placement they pass. The source is
// HScroll26 and the destination HScroll31.
void specialeffects1::copySlot(CopyPlacement placement) {
    // Has to come before currentPart() is read below, because Form51 may have been moved to
    // another part since the source was chosen.
    form<Form51>().HScroll4->setValue(HScroll26->Value());
    const PartCopy copy{currentPart(), HScroll31->Value(), placement, false};
    // A refused copy shows the message and returns without a redraw.
    if (!CopyPartRecords(store(), copy)) {
        platform().messages->show(PartTooLargeMessage());
        return;
    }
    RedrawView();
}

void specialeffects1::CopyPartSlot() { copySlot(CopyPlacement::Replace); }

void specialeffects1::AppendPartSlot() { copySlot(CopyPlacement::Append); }

// Stores the text as typed, so an empty box replaces the old name with an empty one. The part is
// the one on HScroll5, not the one selected in Form51.
void specialeffects1::SetPartName() { store().header(HScroll5->Value()).PartName = Text7->Text(); }

// Looking through the names also moves Form51's HScroll4 to each part shown. The name box is
// overwritten, so a typed name is lost unless Command12 stored it before the bar moved.
void specialeffects1::ShowPartName() {
    const int part = HScroll5->Value();
    form<Form51>().HScroll4->setValue(part);
    Text8->setText(num(part));
    Text7->setText(store().header(part).PartName);
}

// Copies from the part on HScroll6 to the part selected in Form51, using the distance in Text5.
// The progress bar goes from 0 straight to the end, as the copy gets no progress callback.
void specialeffects1::CopyPointsByDistance() {
    Label8->setCaption("Evaluating Pts");
    const double distance = Val(Text5->Text());
    const int source = HScroll6->Value();
    const int count = std::clamp<int>(store().header(source).maxpoints, 0, MaxPointNumber);
    startProgress(count);
    // The vx:: prefix is required: inside the class the plain name finds this member function,
    // which takes no arguments. SelectFacePoints below needs it for the same reason.
    vx::CopyPointsByDistance(store(), source, currentPart(), distance);
    ProgressBar1->setValue(count);
    RefreshFaceCorners();
    RedrawView();
}

void specialeffects1::SelectFacePoints() {
    vx::SelectFacePoints(store(), currentPart());
    RedrawView();
}

void specialeffects1::ShowPartOffsets() {
    const int part = HScroll1->Value();
    Text2->setText(num(part));
    // Offsets 4..12 name no part slot: an append there would start from nothing.
    const bool slot = ModelStore::validSlot(part);
    // The header is read only for a valid slot; other numbers give offsets of 0.
    const int points = slot ? store().header(part).maxpoints : 0;
    const int faces = slot ? store().header(part).maxfaces : 0;
    // The count is fitted to the bar's range before it is set. For a part with 120 points and 80
    // faces, the bars go to 120 and 80, and their handlers write Text9 and Text10.
    HScroll7->setValue(HScroll7->nearestInRange(points));
    HScroll8->setValue(HScroll8->nearestInRange(faces));
}

}  // namespace vx
