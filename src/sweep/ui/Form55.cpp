/*
 * Builds the extrude settings window and passes its profile choices on to other windows. The
 * constructor creates the controls, lays out the visible ones and connects three handlers; load
 * then sets the slider limits. The handlers extrude nothing themselves: they copy a slider's
 * number into its text box and into a slider of another form.
 */
#include "sweep/ui/Form55.h"

#include "controls/Layout.h"
#include "core/Numbers.h"
#include "profile/ui/Formulas.h"
#include "view/ui/Form51.h"

namespace vx {

// Both number boxes start at "0" to match their sliders, because the handlers refresh them only on
// a change.
Form55::Form55() : Form(Name, "Extrude Profile", true) {
    HScroll2 = new HScrollBar(this, "HScroll2", 0, 1, 0);
    HScroll35 = new HScrollBar(this, "HScroll35", 0, 119, 0);
    Text39 = new TextBox(this, "Text39", "0");
    auto* effects = new Frame(this, "Frame8", "Profile for Effects");
    HScroll4 = new HScrollBar(effects, "HScroll4", 0, 119, 0);
    Text3 = new TextBox(effects, "Text3", "0");
    RowLayout(effects).row("Profile #", {HScroll4, Text3});
    effects->hide();
    HScroll24 = new HScrollBar(this, "HScroll24", 0, 119, 12);
    HScroll16 = new HScrollBar(this, "HScroll16", 0, 119, 0);
    HScroll28 = new HScrollBar(this, "HScroll28", 0, 119, 30);
    HScroll25 = new HScrollBar(this, "HScroll25", 0, 119, 30);
    HScroll27 = new HScrollBar(this, "HScroll27", 0, 119, 30);
    HScroll26 = new HScrollBar(this, "HScroll26", 0, 119, 30);
    HScroll56 = new HScrollBar(this, "HScroll56", 0, 119, 30);
    HScroll54 = new HScrollBar(this, "HScroll54", 0, 119, 30);
    HScroll55 = new HScrollBar(this, "HScroll55", 0, 119, 30);
    HScroll47 = new HScrollBar(this, "HScroll47", 0, 119, 30);
    HScroll52 = new HScrollBar(this, "HScroll52", 0, 119, 30);
    HScroll50 = new HScrollBar(this, "HScroll50", 0, 119, 30);
    // These ten sliders get no layout row and no handler here, so they serve only as hidden
    // holders of values, each starting at 30.
    for (QWidget* w : std::initializer_list<QWidget*>{HScroll28, HScroll25, HScroll27, HScroll26, HScroll56,
                                                      HScroll54, HScroll55, HScroll47, HScroll52, HScroll50})
        w->hide();
    Check8 = new CheckBox(this, "Check8", "Seemless", 0);
    Check1 = new CheckBox(this, "Check1", "Auto Extrude", 0);
    RowLayout(this)
        .full(Check1)
        .row("Part #", {HScroll2})
        .row("Profile #", {HScroll35, Text39})
        .row("\"Sections\"", {HScroll24})
        .row("\"Section\"", {HScroll16})
        .full(Check8);

    HScroll35->onChange = [this] { SelectExtrudeProfile(); };
    HScroll4->onChange = [this] { SetEffectsProfile(); };
    Check1->onClick = [this] { ToggleAutoExtrude(); };
}

// Lowers the upper limit of the profile and section sliders from the constructor's 119 to 36; the
// starting values 12 and 30 still fit.
void Form55::load() {
    HScroll2->setMax(1);
    for (HScrollBar* s : {HScroll4, HScroll35, HScroll24, HScroll16, HScroll28, HScroll25, HScroll27,
                          HScroll26, HScroll56, HScroll54, HScroll55, HScroll47, HScroll52, HScroll50})
        s->setMax(36);
}

// Auto Extrude stays off afterwards, since nothing here ticks it again: choosing profile 5 shows
// "5", sets Form51's slider to 5 and leaves the box clear.
void Form55::SelectExtrudeProfile() {
    const int p = HScroll35->Value();
    // Unchecked first, so that loading the profile's settings never runs the extrude.
    if (Check1->checked()) Check1->setValue(0);
    Text39->setText(IntText(p));
    form<Form51>().HScroll3->setValue(p);
}

// The frame holding this slider is hidden, but the handler stays connected, so a change made from
// code is mirrored to Formulas too.
void Form55::SetEffectsProfile() {
    Text3->setText(IntText(HScroll4->Value()));
    form<Formulas>().HScroll25->setValue(HScroll4->Value());
}

// The check mark is only read by the setting changes; a click runs nothing.
void Form55::ToggleAutoExtrude() {}

}  // namespace vx
