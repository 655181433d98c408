/*
 * Builds a profile editing window whose sliders echo their values into text boxes, and narrows the
 * slider limits when the window loads. The constructor creates the controls, lays out the visible
 * ones and attaches the change handlers last. load() then brings the wider starting limits down to
 * 36 and hands the point minimum to the revolveprof window. Of the handlers, only the one for the
 * single profile slider reaches outside this window: it moves a slider in Form51 and redraws the
 * view.
 */
#include "profile/ui/Formulas.h"

#include <string>

#include "controls/Layout.h"
#include "sweep/ui/revolveprof.h"
#include "view/ui/Form51.h"
#include "view/ui/Redraw.h"

namespace vx {

Formulas::Formulas() : Form(Name, "Edit Profile", true) {
    HScroll25 = new HScrollBar(this, "HScroll25", 0, 119, 0);
    HScroll25->setToolTip("Sets current profile to create out of 125 total possible");
    HScroll29 = new HScrollBar(this, "HScroll29", 0, 62, 0);
    HScroll22 = new HScrollBar(this, "HScroll22", 0, 62, 0);
    HScroll24 = new HScrollBar(this, "HScroll24", 0, 119, 62);
    HScroll23 = new HScrollBar(this, "HScroll23", 0, 119, 0);
    HScroll3 = new HScrollBar(this, "HScroll3", 0, 62, 0);
    HScroll18 = new HScrollBar(this, "HScroll18", 0, 119, 0);
    HScroll27 = new HScrollBar(this, "HScroll27", 0, 119, 0);
    HScroll14 = new HScrollBar(this, "HScroll14", 0, 119, 0);
    HScroll13 = new HScrollBar(this, "HScroll13", 0, 119, 0);
    HScroll10 = new HScrollBar(this, "HScroll10", 0, 119, 0);
    HScroll9 = new HScrollBar(this, "HScroll9", 0, 119, 0);
    HScroll11 = new HScrollBar(this, "HScroll11", 0, 119, 0);
    HScroll7 = new HScrollBar(this, "HScroll7", 0, 119, 0);
    HScroll8 = new HScrollBar(this, "HScroll8", 0, 119, 0);
    Text30 = new TextBox(this, "Text30", "0");
    Text2 = new TextBox(this, "Text2", "0");
    Text27 = new TextBox(this, "Text27", "0");
    Text28 = new TextBox(this, "Text28", "0");
    Text29 = new TextBox(this, "Text29", "62");
    Text32 = new TextBox(this, "Text32", "0");
    auto* views = new Frame(this, "Frame3", "Profile View");
    Option5 = new OptionButton(views, "Option5", "Top", false);
    Option4 = new OptionButton(views, "Option4", "Front", true);
    RowLayout(views).row("", {Option5, Option4});
    // The list type is spelled out because sliders and text boxes are different pointer types,
    // which a bare braced list can't deduce. Hidden controls still hold values: HScroll3 drives
    // HScroll22.
    for (QWidget* w : std::initializer_list<QWidget*>{HScroll29, HScroll22, HScroll3, Text2, Text27,
                                                      HScroll10, HScroll9, HScroll11, HScroll7, HScroll8})
        w->hide();
    RowLayout(this)
        .row("Profile #", {HScroll25, Text30})
        .row("Point #  (of profile)", {HScroll27, Text32})
        .row("Pts Min/ Max", {HScroll23, Text28})
        .row("", {HScroll24, Text29})
        .row("match points ", {HScroll14, HScroll13})
        .row("Elev", {HScroll18})
        .full(views);

    // No handler exists until here, so building the window triggers none, and the boxes need their
    // own starting texts, such as 62 for HScroll24.
    HScroll25->onChange = [this] { Text30->setText(std::to_string(HScroll25->Value())); };
    HScroll3->onChange = [this] { SetSingleProfile(); };
    HScroll22->onChange = [this] {
        Text27->setText(std::to_string(HScroll22->Value()));
    };  // SetProfilesRangeMin
    HScroll24->onChange = [this] {
        Text29->setText(std::to_string(HScroll24->Value()));
    };  // SetFormulaPointsMax
    HScroll23->onChange = [this] { Text28->setText(std::to_string(HScroll23->Value())); };
    HScroll27->onChange = [this] { Text32->setText(std::to_string(HScroll27->Value())); };
}

void Formulas::load() {
    // Sent before the limits change, so revolveprof gets the minimum as it stood on entry.
    form<revolveprof>().HScroll6->setValue(HScroll23->Value());
    for (HScrollBar* s : {HScroll25, HScroll29, HScroll22, HScroll24, HScroll23, HScroll3, HScroll18,
                          HScroll27, HScroll14, HScroll13})
        s->setMax(36);
    HScroll22->setValue(0);
    // HScroll23 isn't reset, so the range is 0..36 only while the minimum is still 0.
    HScroll24->setValue(36);
    HScroll3->setValue(0);
    for (HScrollBar* s : {HScroll10, HScroll9, HScroll11, HScroll7, HScroll8, HScroll27, HScroll25})
        s->setMax(36);
}

// With the slider at 5, Text2 shows 5 and both Form51's HScroll3 and this window's HScroll22 are
// set to 5; HScroll29 stays put.
void Formulas::SetSingleProfile() {
    Text2->setText(std::to_string(HScroll3->Value()));
    form<Form51>().HScroll3->setValue(HScroll3->Value());
    HScroll22->setValue(HScroll3->Value());
    // Comes last so that the redraw finds the sliders already moved.
    RedrawView();
}

}  // namespace vx
