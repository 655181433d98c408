// The revolve window's procedures that no menu or control reaches: the small procedures and presets,
// the ring sweeps and section tools of the profile grid, and the profile click recorder.
#include <algorithm>

#include "controls/Form.h"
#include "core/Command.h"
#include "core/Errors.h"
#include "core/Numbers.h"
#include "edit/ui/PreciseEditWindow.h"
#include "model/Program.h"
#include "sweep/ui/RevolveWindow.h"
#include "view/ui/Redraw.h"
#include "view/ui/ViewOptionsWindow.h"
#include "view/ui/ViewWindow.h"

namespace vx {

// ---- Small procedures

void RevolveWindow::ShowAboutBox() { windows().open("frmAbout").showForm(); }
void RevolveWindow::ShowViewWindow() { form<ViewWindow>().showForm(); }
void RevolveWindow::ShowPreciseEdit() { form<PreciseEditWindow>().showForm(); }

// The header's default of null reaches need here, so a call without a target ends before show; the
// eight variants below behave alike.
void RevolveWindow::ShowOtherWindow1(Target* w) { need(w).show(); }
void RevolveWindow::ShowOtherWindow2(Target* w) { need(w).show(); }
void RevolveWindow::ShowOtherWindow3(Target* w) { need(w).show(); }
void RevolveWindow::ShowOtherWindow4(Target* w) { need(w).show(); }
void RevolveWindow::ShowOtherWindow5(Target* w) { need(w).show(); }
void RevolveWindow::ShowOtherWindow6(Target* w) { need(w).show(); }
void RevolveWindow::ShowOtherWindow7(Target* w) { need(w).show(); }
void RevolveWindow::ShowOtherWindow8(Target* w) { need(w).show(); }
void RevolveWindow::ShowOtherWindow9(Target* w) { need(w).show(); }

void RevolveWindow::SetOtherVisible1(Target* w) { need(w).setVisible(true); }
void RevolveWindow::SetOtherVisible2(Target* w) { need(w).setVisible(true); }
void RevolveWindow::SetOtherVisible3(Target* w) { need(w).setVisible(true); }
void RevolveWindow::SetOtherVisible4(Target* w) { need(w).setVisible(true); }
void RevolveWindow::SetOtherVisible5(Target* w) { need(w).setVisible(true); }

namespace {
// Only the first use of w goes through need; the plain w->show() relies on that check having
// passed. The press comes first, so a failure in it leaves the window unshown.
void pressAndShow(Target* w, const char* button) {
    need(w).press(button);
    w->show();
}
}  // namespace

void RevolveWindow::PressCommand7AndShow1(Target* w) { pressAndShow(w, "Command7"); }
void RevolveWindow::PressCommand7AndShow2(Target* w) { pressAndShow(w, "Command7"); }
void RevolveWindow::PressCommand1AndShow(Target* w) { pressAndShow(w, "Command1"); }

// The first window is checked and pressed before w2 is looked at, so a missing w2 ends the call
// with Command15 already pressed.
void RevolveWindow::PressCommand15AndCommand9(Target* w, Target* w2) {
    need(w).press("Command15");
    pressAndShow(w2, "Command9");
}

void RevolveWindow::PressCommand18AndStep(Target* w) {
    need(w).press("Command18");
    // The slider is read after the press, so a value that Command18 has changed is the one that
    // gets stepped: 4 becomes 5.
    w->setValue("HScroll8", w->value("HScroll8") + 1);
    w->show();
}

// The source is read before the destination is checked, and the revolve comes last. A missing s or
// t therefore ends the call with no text written and no revolve started.
void RevolveWindow::MirrorSliderToText1(Target* s, Target* t) {
    const double v = need(s).value("");
    need(t).setText(NumberText(v));
    autoRevolve();
}

void RevolveWindow::MirrorSliderToText2(Target* s, Target* t) {
    const double v = need(s).value("");
    need(t).setText(NumberText(v));
    autoRevolve();
}

// Exactly one group is visible for a selector value of 1 to 6, and any other value hides them all.
// Values and panel indexes do not run in parallel: 2 shows only Frame5, and 3 shows panels[1],
// Frame2 and panels[2] together. The targets are checked one at a time, so a missing panel ends
// the call after the earlier ones have already been switched.
void RevolveWindow::SelectRevolvePanel(const RevolvePanels& t) {
    const double v = need(t.selector).value("");
    need(t.panels[0]).setVisible(v == 1);
    Frame5->setVisible(v == 2);
    need(t.panels[1]).setVisible(v == 3);
    Frame2->setVisible(v == 3);
    need(t.panels[2]).setVisible(v == 3);
    need(t.panels[3]).setVisible(v == 4);
    need(t.panels[4]).setVisible(v == 5);
    need(t.panels[5]).setVisible(v == 6);
}

void RevolveWindow::applyPreset(int sections, int layer, int hundredthDegrees) {
    HScroll10->setValue(sections);
    HScroll27->setValue(layer);
    HScroll4->setValue(hundredthDegrees);
}

// The last argument is in hundredths of a degree, so 600 is 6 degrees and 60 sections make one
// full turn. The others give 60 x 12 = 720 degrees (two turns), 60 x 24 = 1440 (four turns) and 60
// x 8 = 480 (one and a third). In all four, layer times degrees stays 600, for example 100 x 6 and
// 75 x 8.
void RevolveWindow::ApplyRevolvePreset1() { applyPreset(60, 100, 600); }
void RevolveWindow::ApplyRevolvePreset2() { applyPreset(60, 50, 1200); }
void RevolveWindow::ApplyRevolvePreset3() { applyPreset(60, 25, 2400); }
void RevolveWindow::ApplyRevolvePreset4() { applyPreset(60, 75, 800); }

void RevolveWindow::SetUnusedFlag() { [[maybe_unused]] const bool flag = true; }
void RevolveWindow::Text2Change() {}
void RevolveWindow::Text37Change() {}

// ---- Settings of the grid procedures

void RevolveWindow::readGridRanges(GridRanges& r) const {
    const PreciseEditWindow& pe = form<PreciseEditWindow>();
    // Layer and point ranges come from Precise Edit, while the step, the section count and the
    // spacing come from this window, so both windows affect a grid command.
    r.layerStart = pe.HScroll1->Value();
    r.layerEnd = pe.HScroll2->Value();
    r.pointStart = pe.PointRangeStart();
    r.pointEnd = pe.PointRangeEnd();
    r.sectionStep = HScroll20->Value();
    r.sections = HScroll10->Value();
    r.regularZ = Check14->checked();
    r.zPerLayer = Val(Text16->Text());
}

RingSweepParams RevolveWindow::ringSweepParams() const {
    RingSweepParams p;
    readGridRanges(p);
    // This and petalAmp are parsed from the text boxes, because the matching sliders HScroll4 and
    // HScroll8 count in hundredths and tenths.
    p.degreesPerSection = Val(Text9->Text());
    p.angle = HScroll19->Value();
    p.matchEnds = Check1->checked();
    p.petalsX = HScroll15->Value();
    p.petalsY = HScroll13->Value();
    p.petalAmp = Val(Text5->Text());
    // These two and ringScale are raw slider positions in hundredths, passed on undivided: a
    // factor of 1.5 arrives as 150.
    p.petalMultX = HScroll2->Value();
    p.petalMultY = HScroll16->Value();
    p.ringScale = HScroll17->Value();
    p.moveX = HScroll12->Value();
    p.moveY = HScroll14->Value();
    p.revolveLayerStart = HScroll6->Value();
    p.revolveLayerEnd = HScroll3->Value();
    const PreciseEditWindow& pe = form<PreciseEditWindow>();
    p.pivotX = pe.PivotX();
    p.pivotY = pe.PivotY();
    p.pivotZ = pe.PivotZ();
    p.currentProfile = form<ViewOptionsWindow>().CurrentProfile();
    return p;
}

GridToolParams RevolveWindow::gridToolParams() const {
    GridToolParams p;
    readGridRanges(p);
    // The hidden section editor's controls double as tool inputs: its "Move Y" slider picks the
    // source profile here and its "Angle " box gives the fold scale. Changing their range or
    // meaning affects these tools too.
    p.sourceProfile = HScroll14->Value();
    p.partNumber = HScroll21->Value();
    p.foldScale = Val(Text17->Text());
    // The four range ends are handed over as text, unparsed, so converting them is left to the
    // receiving tool.
    p.layerRangeStart = Text33->Text();
    p.layerRangeEnd = Text34->Text();
    const PreciseEditWindow& pe = form<PreciseEditWindow>();
    p.editLayerStart = pe.Text1->Text();
    p.editLayerEnd = pe.Text2->Text();
    return p;
}

// ---- Ring sweeps

void RevolveWindow::runRingMember(RingMember member) {
    // The settings are read outside the try, so an error while reading them reaches the caller
    // whichever member was asked for.
    const RingSweepParams p = ringSweepParams();
    try {
        SweepRingProfiles(program().store, p, member);
    } catch (const CommandError&) {
        // For members that RedrawsAfterFailure accepts, the error is dropped and the view is
        // redrawn with whatever the sweep had stored by then. For the others it goes on to the
        // caller and the redraw is skipped. Exceptions that are not a CommandError are not caught
        // here.
        if (!RedrawsAfterFailure(member)) throw;
    }
    RedrawView();
}

void RevolveWindow::PetalRingProfiles() { runRingMember(RingMember::Petal); }
void RevolveWindow::PetalRingProfilesGrowing() { runRingMember(RingMember::Growing); }
void RevolveWindow::PetalRingProfilesXOnly() { runRingMember(RingMember::XOnly); }
void RevolveWindow::PetalRingProfilesPower() { runRingMember(RingMember::Power); }
void RevolveWindow::PetalRingProfilesLayered() { runRingMember(RingMember::Layered); }
void RevolveWindow::ProfileZSpacing() { runRingMember(RingMember::ZSpacingOnly); }

void RevolveWindow::ScaledRingProfiles(Target* source) {
    // The vx:: prefix is needed: inside this member the bare name would find the member itself,
    // not the free function. The same holds for the section tools below. A throw here skips the
    // redraw.
    vx::ScaledRingProfiles(program().store, ringSweepParams(), source);
    RedrawView();
}

// ---- Section tools

void RevolveWindow::CopyHeightsByName(Target* source) {
    // No RedrawView follows, unlike in the next two tools, so this call does not itself bring the
    // changed heights to the screen.
    vx::CopyHeightsByName(program().store, gridToolParams(), source);
}

void RevolveWindow::CopyHeightsOrSpaceByName(Target* source) {
    vx::CopyHeightsOrSpaceByName(program().store, gridToolParams(), source);
    RedrawView();
}

void RevolveWindow::CopyHeightsToPartProfile(Target* v) {
    vx::CopyHeightsToPartProfile(program().store, gridToolParams(), v);
    RedrawView();
}

void RevolveWindow::FoldHeightsIntoY() { vx::FoldHeightsIntoY(program().store, gridToolParams()); }

void RevolveWindow::SpreadProfileZeroHeights() {
    vx::SpreadProfileZeroHeights(program().store, gridToolParams());
}

void RevolveWindow::FloorProfileHeights() {
    vx::FloorProfileHeights(program().store, HScroll26->Value());
    RedrawView();
}

void RevolveWindow::CorkscrewProfileHeights() {
    // Only the scale and the section count are passed, not the layer and point ranges that
    // gridToolParams collects.
    vx::CorkscrewProfileHeights(program().store, HScroll1->Value(), HScroll10->Value());
    RedrawView();
}

void RevolveWindow::FlatProfileGrid() { vx::FlatProfileGrid(program().store, gridToolParams()); }

void RevolveWindow::FlatProfileGridTransposed() {
    vx::FlatProfileGridTransposed(program().store, gridToolParams());
}

void RevolveWindow::CollapseProfilePoints() {
    vx::CollapseProfilePoints(program().store, gridToolParams());
    RedrawView();
}

void RevolveWindow::RedrawOnly1() { RedrawView(); }
void RevolveWindow::RedrawOnly2() { RedrawView(); }
void RevolveWindow::RedrawOnly3() { RedrawView(); }

void RevolveWindow::ReadSectionToolSettings(Target* source) {
    const NamedValues named(source);
    const GridToolParams p = gridToolParams();
    (void)named("HScroll10");
    (void)p;
    (void)Check9->Value();
}

// ---- Click recorder

void RevolveWindow::RecordProfileClick(int Button, int Shift, double X, double Y, DrawingPicture* picture,
                                     Target* buttonWindow) {
    (void)Shift;
    // The round trip through float cuts the coordinates to single precision, so 0.1 is kept as
    // about 0.100000001.
    const double x = static_cast<float>(X), y = static_cast<float>(Y);
    // The picture is checked before the store is touched, so a missing one records no point.
    DrawingPicture& pic = need(picture);
    pic.setDrawWidth(3);
    pic.dot(Int(x), Int(y), 0);
    // The width goes back to 1 so that later lines are not drawn with the dot's thick pen.
    pic.setDrawWidth(1);

    Program& prog = program();
    const int n = prog.profileDrawCounter;
    // The clicked x goes to both X and Y of the point, the clicked y to its Z.
    ProfilePoint& rec = prog.store.profilePoint(n, HScroll14->Value());
    rec.X = Int(x);
    rec.Y = Int(x);
    rec.Z = Int(y);
    // The counter stops at the layer limit. With a limit of 62, a click at 61 moves it to 62 and
    // further clicks overwrite point 62.
    prog.profileDrawCounter = static_cast<int16_t>(std::min(n + 1, LayersLimit()));
    // Below the limit the revolve's layer end follows the point just written: a click at n = 4
    // makes the counter 5 and the layer end 4.
    HScroll3->setValue(prog.profileDrawCounter - 1);
    // The button window is needed only for a right click. The press comes before clickPoint is
    // updated, so Command4 starts with the previous click still stored there, and a missing window
    // leaves it that way although the point has been recorded.
    if (Button == 2) pressAndShow(buttonWindow, "Command4");
    prog.clickPoint[0] = x;
    prog.clickPoint[1] = y;
}

void RevolveWindow::ShowPointerReadout(int Button, int Shift, double X, double Y, DrawingPicture* picture) {
    (void)Button;
    (void)Shift;
    silently([&] {
        const double x = static_cast<float>(X), y = static_cast<float>(Y);
        // This points into the program's own array, which RecordProfileClick also writes, so the
        // change below outlasts the call.
        double* click = program().clickPoint;
        // An unset click y counts as 1 from here on.
        if (click[1] == 0) click[1] = 1;
        const PointerReading r = ReadPointer(x, y, click[0], click[1]);
        Label47->setCaption(r.y);
        Label23->setCaption(r.x);
        Label14->setCaption(r.distance);
        // The direction is optional and must be present before it is dereferenced. By now y, x and
        // distance are already shown; without a direction, Label39 keeps its old text and no line
        // is drawn.
        if (!r.direction) fail(ErrDivisionByZero, "Division by zero");
        Label39->setCaption(*r.direction);
        need(picture).line(click[0], click[1], x, y, 0);
    });
}

}  // namespace vx
