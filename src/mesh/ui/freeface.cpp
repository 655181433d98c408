#include "mesh/ui/freeface.h"

#include <string>

#include "app/ui/Layout.h"

namespace vx {

freeface::freeface() : Form(Name, "freeface", true) {
    auto* caps = new Frame(this, "Frame1", "End Caps");
    HScroll3 = new HScrollBar(caps, "HScroll3", 0, 119, 0);
    HScroll1 = new HScrollBar(caps, "HScroll1", 0, 119, 0);
    HScroll2 = new HScrollBar(caps, "HScroll2", 0, 119, 0);
    HScroll11 = new HScrollBar(caps, "HScroll11", 0, 119, 0);
    Text3 = new TextBox(caps, "Text3", "0");
    Text1 = new TextBox(caps, "Text1", "0");
    Text2 = new TextBox(caps, "Text2", "0");
    Text11 = new TextBox(caps, "Text11", "0");
    RowLayout(caps)
        .row("Layer", {HScroll3, Text3})
        .row("Start pt", {HScroll1, Text1})
        .row("Faces", {HScroll2, Text2})
        .row("Pts per Layer", {HScroll11, Text11});
    auto* side = new Frame(this, "Frame2", "Side Cap");
    HScroll4 = new HScrollBar(side, "HScroll4", 0, 119, 0);
    HScroll5 = new HScrollBar(side, "HScroll5", 0, 119, 0);
    HScroll6 = new HScrollBar(side, "HScroll6", 0, 119, 0);
    HScroll7 = new HScrollBar(side, "HScroll7", 0, 119, 0);
    HScroll8 = new HScrollBar(side, "HScroll8", 0, 119, 0);
    HScroll9 = new HScrollBar(side, "HScroll9", 0, 119, 0);
    RowLayout(side).row("", {HScroll4, HScroll5}).row("", {HScroll6, HScroll7}).row("", {HScroll8, HScroll9});
    RowLayout(this).full(caps).full(side);

    HScroll3->onChange = [this] { Text3->setText(std::to_string(HScroll3->Value())); };
    HScroll1->onChange = [this] { Text1->setText(std::to_string(HScroll1->Value())); };
    HScroll2->onChange = [this] { Text2->setText(std::to_string(HScroll2->Value())); };
    HScroll11->onChange = [this] { Text11->setText(std::to_string(HScroll11->Value())); };
}

void freeface::load() {
    for (HScrollBar* s : {HScroll3, HScroll1, HScroll2, HScroll11, HScroll5, HScroll6, HScroll7, HScroll9, HScroll8})
        s->setMax(36);
    HScroll4->setMax(35);
}

}  // namespace vx
