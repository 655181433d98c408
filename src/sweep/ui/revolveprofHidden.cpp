// The revolve window's procedures that no menu or control reaches: the small procedures and presets,
// the ring sweeps and section tools of the profile grid, and the profile click recorder.
#include <algorithm>

#include "controls/Form.h"
#include "core/Command.h"
#include "core/Errors.h"
#include "core/Numbers.h"
#include "edit/ui/Form5.h"
#include "model/Program.h"
#include "sweep/ui/revolveprof.h"
#include "view/ui/Form36.h"
#include "view/ui/Form51.h"
#include "view/ui/Redraw.h"

namespace vx {

// ---- Small procedures

void revolveprof::ShowAboutBox() { windows().open("frmAbout").showForm(); }
void revolveprof::ShowViewWindow() { form<Form36>().showForm(); }
void revolveprof::ShowPreciseEdit() { form<Form5>().showForm(); }

// Here and in the other eight ShowOtherWindow procedures the window acted on comes wholly from the
// caller; need(w) turns the pointer into a reference before the call.
void revolveprof::ShowOtherWindow1(Target* w) { need(w).show(); }
void revolveprof::ShowOtherWindow2(Target* w) { need(w).show(); }
void revolveprof::ShowOtherWindow3(Target* w) { need(w).show(); }
void revolveprof::ShowOtherWindow4(Target* w) { need(w).show(); }
void revolveprof::ShowOtherWindow5(Target* w) { need(w).show(); }
void revolveprof::ShowOtherWindow6(Target* w) { need(w).show(); }
void revolveprof::ShowOtherWindow7(Target* w) { need(w).show(); }
void revolveprof::ShowOtherWindow8(Target* w) { need(w).show(); }
void revolveprof::ShowOtherWindow9(Target* w) { need(w).show(); }

void revolveprof::SetOtherVisible1(Target* w) { need(w).setVisible(true); }
void revolveprof::SetOtherVisible2(Target* w) { need(w).setVisible(true); }
void revolveprof::SetOtherVisible3(Target* w) { need(w).setVisible(true); }
void revolveprof::SetOtherVisible4(Target* w) { need(w).setVisible(true); }
void revolveprof::SetOtherVisible5(Target* w) { need(w).setVisible(true); }

namespace {
void pressAndShow(Target* w, const char* button) {
    // need comes before the plain w-> on the next line, so keep this order. The window is shown
    // with whatever the press has done to it.
    need(w).press(button);
    w->show();
}
}  // namespace

void revolveprof::PressCommand7AndShow1(Target* w) { pressAndShow(w, "Command7"); }
void revolveprof::PressCommand7AndShow2(Target* w) { pressAndShow(w, "Command7"); }
void revolveprof::PressCommand1AndShow(Target* w) { pressAndShow(w, "Command1"); }

void revolveprof::PressCommand15AndCommand9(Target* w, Target* w2) {
    // The first window is pressed but not shown; only w2 is shown. w2 is not looked at until this
    // press has been made, so a failure there leaves the first press done.
    need(w).press("Command15");
    pressAndShow(w2, "Command9");
}

void revolveprof::PressCommand18AndStep(Target* w) {
    need(w).press("Command18");
    // The value is read after the press, so the step starts from whatever Command18 left in the
    // slider: a 4 left there becomes 5. The window is shown last, with the stepped value in place.
    w->setValue("HScroll8", w->value("HScroll8") + 1);
    w->show();
}

void revolveprof::MirrorSliderToText1(Target* s, Target* t) {
    const double v = need(s).value("");
    need(t).setText(NumberText(v));
    // Runs after the text is set, so that a revolve started here finds the new number in the
    // target and not the old one.
    autoRevolve();
}

void revolveprof::MirrorSliderToText2(Target* s, Target* t) {
    const double v = need(s).value("");
    need(t).setText(NumberText(v));
    autoRevolve();
}

// Shows the panels of one selector value and hides the rest. The panel index is not the value less
// one throughout: 2 shows only Frame5, and 3 shows panels[1], Frame2 and panels[2] together. A
// value that is not a whole number from 1 to 6 hides all eight.
void revolveprof::SelectRevolvePanel(const RevolvePanels& t) {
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

// In the four presets layer times hundredthDegrees stays at 60000: 100 x 600, 50 x 1200, 25 x
// 2400, 75 x 800. With 60 sections, the first turns 60 x 6 = 360 degrees in all and the third 60 x
// 24 = 1440. A new preset that should keep this proportion must change both numbers.
void revolveprof::applyPreset(int sections, int layer, int hundredthDegrees) {
    HScroll10->setValue(sections);
    HScroll27->setValue(layer);
    HScroll4->setValue(hundredthDegrees);
}

void revolveprof::ApplyRevolvePreset1() { applyPreset(60, 100, 600); }
void revolveprof::ApplyRevolvePreset2() { applyPreset(60, 50, 1200); }
void revolveprof::ApplyRevolvePreset3() { applyPreset(60, 25, 2400); }
void revolveprof::ApplyRevolvePreset4() { applyPreset(60, 75, 800); }

void revolveprof::SetUnusedFlag() { [[maybe_unused]] const bool flag = true; }
void revolveprof::Text2Change() {}
void revolveprof::Text37Change() {}

// ---- Settings of the grid procedures

void revolveprof::readGridRanges(GridRanges& r) const {
    // Fills the part that the ring sweeps and the section tools have in common, so both work on
    // the same ranges. The layer and point ranges belong to Form5; the step, section count and z
    // settings are this window's own controls.
    const Form5& pe = form<Form5>();
    r.layerStart = pe.HScroll1->Value();
    r.layerEnd = pe.HScroll2->Value();
    r.pointStart = pe.PointRangeStart();
    r.pointEnd = pe.PointRangeEnd();
    r.sectionStep = HScroll20->Value();
    r.sections = HScroll10->Value();
    r.regularZ = Check14->checked();
    r.zPerLayer = Val(Text16->Text());
}

RingSweepParams revolveprof::ringSweepParams() const {
    // Collects the settings into one plain value before a sweep starts, so that the sweep itself
    // gets numbers and not controls. Some controls serve elsewhere too: HScroll14 is moveY here
    // but the profile number in gridToolParams and RecordProfileClick, and HScroll3, the last
    // revolve layer here, is moved by every recorded click.
    RingSweepParams p;
    readGridRanges(p);
    p.degreesPerSection = Val(Text9->Text());
    p.angle = HScroll19->Value();
    p.matchEnds = Check1->checked();
    p.petalsX = HScroll15->Value();
    p.petalsY = HScroll13->Value();
    p.petalAmp = Val(Text5->Text());
    p.petalMultX = HScroll2->Value();
    p.petalMultY = HScroll16->Value();
    p.ringScale = HScroll17->Value();
    p.moveX = HScroll12->Value();
    p.moveY = HScroll14->Value();
    p.revolveLayerStart = HScroll6->Value();
    p.revolveLayerEnd = HScroll3->Value();
    const Form5& pe = form<Form5>();
    p.pivotX = pe.PivotX();
    p.pivotY = pe.PivotY();
    p.pivotZ = pe.PivotZ();
    // The profile comes from Form51, not from HScroll14, which the section tools use for their
    // source profile.
    p.currentProfile = form<Form51>().CurrentProfile();
    return p;
}

GridToolParams revolveprof::gridToolParams() const {
    GridToolParams p;
    readGridRanges(p);
    p.sourceProfile = HScroll14->Value();
    p.partNumber = HScroll21->Value();
    p.foldScale = Val(Text17->Text());
    // This range and the edit range below are taken as the boxes' text, unlike foldScale, which
    // goes through Val here. Reading them as numbers is left to the tool that gets them.
    p.layerRangeStart = Text33->Text();
    p.layerRangeEnd = Text34->Text();
    const Form5& pe = form<Form5>();
    p.editLayerStart = pe.Text1->Text();
    p.editLayerEnd = pe.Text2->Text();
    return p;
}

// ---- Ring sweeps

void revolveprof::runRingMember(RingMember member) {
    // Read outside the try, so an error while collecting the settings reaches the caller for every
    // member, even for those that redraw after a failed sweep.
    const RingSweepParams p = ringSweepParams();
    try {
        SweepRingProfiles(program().store, p, member);
    } catch (const CommandError&) {
        // For some members a command error ends here and the view is redrawn with whatever the
        // sweep had written to the store; nothing is rolled back. For the others the error goes on
        // to the caller and the redraw is skipped.
        if (!RedrawsAfterFailure(member)) throw;
    }
    RedrawView();
}

void revolveprof::PetalRingProfiles() { runRingMember(RingMember::Petal); }
void revolveprof::PetalRingProfilesGrowing() { runRingMember(RingMember::Growing); }
void revolveprof::PetalRingProfilesXOnly() { runRingMember(RingMember::XOnly); }
void revolveprof::PetalRingProfilesPower() { runRingMember(RingMember::Power); }
void revolveprof::PetalRingProfilesLayered() { runRingMember(RingMember::Layered); }
void revolveprof::ProfileZSpacing() { runRingMember(RingMember::ZSpacingOnly); }

void revolveprof::ScaledRingProfiles(Target* source) {
    // The vx:: is needed: inside the class the plain name finds this member function first. This
    // sweep does not go through runRingMember, so any error it raises leaves without a redraw.
    vx::ScaledRingProfiles(program().store, ringSweepParams(), source);
    RedrawView();
}

// ---- Section tools

void revolveprof::CopyHeightsByName(Target* source) {
    vx::CopyHeightsByName(program().store, gridToolParams(), source);
}

void revolveprof::CopyHeightsOrSpaceByName(Target* source) {
    vx::CopyHeightsOrSpaceByName(program().store, gridToolParams(), source);
    RedrawView();
}

void revolveprof::CopyHeightsToPartProfile(Target* v) {
    vx::CopyHeightsToPartProfile(program().store, gridToolParams(), v);
    RedrawView();
}

// Changes the store without a redraw, like CopyHeightsByName, SpreadProfileZeroHeights and the two
// flat grid tools; the picture stays as it was until something else redraws it.
void revolveprof::FoldHeightsIntoY() { vx::FoldHeightsIntoY(program().store, gridToolParams()); }

void revolveprof::SpreadProfileZeroHeights() {
    vx::SpreadProfileZeroHeights(program().store, gridToolParams());
}

void revolveprof::FloorProfileHeights() {
    // Takes its one setting straight from the slider, so the layer and point ranges of Form5 are
    // not passed to this tool.
    vx::FloorProfileHeights(program().store, HScroll26->Value());
    RedrawView();
}

void revolveprof::CorkscrewProfileHeights() {
    vx::CorkscrewProfileHeights(program().store, HScroll1->Value(), HScroll10->Value());
    RedrawView();
}

void revolveprof::FlatProfileGrid() { vx::FlatProfileGrid(program().store, gridToolParams()); }

void revolveprof::FlatProfileGridTransposed() {
    vx::FlatProfileGridTransposed(program().store, gridToolParams());
}

void revolveprof::CollapseProfilePoints() {
    vx::CollapseProfilePoints(program().store, gridToolParams());
    RedrawView();
}

void revolveprof::RedrawOnly1() { RedrawView(); }
void revolveprof::RedrawOnly2() { RedrawView(); }
void revolveprof::RedrawOnly3() { RedrawView(); }

void revolveprof::ReadSectionToolSettings(Target* source) {
    const NamedValues named(source);
    const GridToolParams p = gridToolParams();
    (void)named("HScroll10");
    (void)p;
    (void)Check9->Value();
}

// ---- Click recorder

void revolveprof::RecordProfileClick(int Button, int Shift, double X, double Y, DrawingPicture* picture,
                                     Target* buttonWindow) {
    (void)Shift;
    // Narrowed to single precision before Int is applied, which can change the result: 2.99999999
    // becomes 3 as a float, so Int gives 3 where the double would give 2.
    const double x = static_cast<float>(X), y = static_cast<float>(Y);
    DrawingPicture& pic = need(picture);
    pic.setDrawWidth(3);
    pic.dot(Int(x), Int(y), 0);
    pic.setDrawWidth(1);

    Program& prog = program();
    const int n = prog.profileDrawCounter;
    // The clicked x goes to both X and Y of the point, the clicked y to its Z.
    ProfilePoint& rec = prog.store.profilePoint(n, HScroll14->Value());
    rec.X = Int(x);
    rec.Y = Int(x);
    rec.Z = Int(y);
    // The sum is formed as an int and limited before it is narrowed to 16 bits. Once the counter
    // stands at the limit it stays there, and further clicks overwrite that same point.
    prog.profileDrawCounter = static_cast<int16_t>(std::min(n + 1, LayersLimit()));
    // Below the limit this is the point just written: with n = 4 the counter becomes 5 and the
    // slider 4.
    HScroll3->setValue(prog.profileDrawCounter - 1);
    // The right button also presses Command4, after the point, the counter and the slider are up
    // to date. If the press fails, clickPoint keeps the previous click.
    if (Button == 2) pressAndShow(buttonWindow, "Command4");
    // Kept with its fraction, unlike the stored point, as the start that ShowPointerReadout
    // measures and draws from.
    prog.clickPoint[0] = x;
    prog.clickPoint[1] = y;
}

void revolveprof::ShowPointerReadout(int Button, int Shift, double X, double Y, DrawingPicture* picture) {
    (void)Button;
    (void)Shift;
    silently([&] {
        const double x = static_cast<float>(X), y = static_cast<float>(Y);
        // Points into the program's own state, so the change made below outlives this call.
        double* click = program().clickPoint;
        // An unset click y counts as 1 from here on.
        if (click[1] == 0) click[1] = 1;
        const PointerReading r = ReadPointer(x, y, click[0], click[1]);
        Label47->setCaption(r.y);
        Label23->setCaption(r.x);
        Label14->setCaption(r.distance);
        // The three captions above are set even when there is no direction; Label39 and the line
        // are then left alone. fail must not return, since the next line dereferences r.direction.
        if (!r.direction) fail(ErrDivisionByZero, "Division by zero");
        Label39->setCaption(*r.direction);
        need(picture).line(click[0], click[1], x, y, 0);
    });
}

}  // namespace vx
