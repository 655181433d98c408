#include "effects/ui/specialeffects1.h"

#include <string>

#include "controls/Layout.h"

namespace vx {

specialeffects1::specialeffects1() : Form(Name, "Special Effects", true) {
    HScroll13 = new HScrollBar(this, "HScroll13", 0, 119, 0);
    HScroll14 = new HScrollBar(this, "HScroll14", 0, 119, 0);
    HScroll22 = new HScrollBar(this, "HScroll22", 0, 119, 0);
    HScroll23 = new HScrollBar(this, "HScroll23", 0, 119, 0);
    HScroll26 = new HScrollBar(this, "HScroll26", 0, 3, 0);
    HScroll31 = new HScrollBar(this, "HScroll31", 0, 3, 0);
    HScroll5 = new HScrollBar(this, "HScroll5", 0, 3, 0);
    HScroll4 = new HScrollBar(this, "HScroll4", 0, 3, 0);
    HScroll6 = new HScrollBar(this, "HScroll6", 0, 3, 0);
    auto* combine = new Frame(this, "Frame5", "Combine points");
    HScroll3 = new HScrollBar(combine, "HScroll3", 1, 200, 20);
    Text5 = new TextBox(combine, "Text5", "20");
    Text15 = new TextBox(combine, "Text15", "0");
    Text16 = new TextBox(combine, "Text16", "145632");
    Command10 = new CommandButton(combine, "Command10", "Combine");
    RowLayout(combine).row("dist +", {HScroll3, Text5}).row("Rnd Amnt", {Text15, Text16}).full(Command10);
    RowLayout(this)
        .row("Bulge profiles", {HScroll13, HScroll14})
        .row("Mold layers", {HScroll22, HScroll23})
        .row("Parts", {HScroll26, HScroll31})
        .row("", {HScroll5, HScroll4, HScroll6})
        .full(combine);

    HScroll3->onChange = [this] { SetCombineDistance(); };
}

void specialeffects1::load() {
    for (HScrollBar* s : {HScroll13, HScroll14, HScroll22, HScroll23}) s->setMax(36);
    for (HScrollBar* s : {HScroll26, HScroll31, HScroll5, HScroll4, HScroll6}) s->setMax(1);
}

void specialeffects1::SetCombineDistance() { Text5->setText(std::to_string(HScroll3->Value())); }

}  // namespace vx
