#include "mesh/ui/specialeffects6.h"

#include "controls/Layout.h"

namespace vx {

specialeffects6::specialeffects6() : Form(Name, "Create mesh/tesselated", true) {
    HScroll1 = new HScrollBar(this, "HScroll1", 0, 3, 0);
    HScroll10 = new HScrollBar(this, "HScroll10", 0, 119, 0);
    HScroll11 = new HScrollBar(this, "HScroll11", 0, 119, 0);
    HScroll36 = new HScrollBar(this, "HScroll36", 0, 119, 0);
    HScroll27 = new HScrollBar(this, "HScroll27", 0, 119, 0);
    HScroll32 = new HScrollBar(this, "HScroll32", 0, 119, 0);
    HScroll35 = new HScrollBar(this, "HScroll35", 0, 119, 0);
    HScroll30 = new HScrollBar(this, "HScroll30", 0, 119, 0);
    HScroll34 = new HScrollBar(this, "HScroll34", 0, 119, 0);
    HScroll12 = new HScrollBar(this, "HScroll12", 0, 119, 0);
    HScroll13 = new HScrollBar(this, "HScroll13", 0, 119, 0);
    RowLayout(this)
        .row("Part #", {HScroll1})
        .row("", {HScroll10, HScroll11})
        .row("", {HScroll36, HScroll27})
        .row("", {HScroll32, HScroll35})
        .row("", {HScroll30, HScroll34})
        .row("", {HScroll12, HScroll13});
}

void specialeffects6::load() {
    HScroll1->setMax(1);
    for (HScrollBar* s : {HScroll10, HScroll11, HScroll36, HScroll27, HScroll32, HScroll35, HScroll30,
                          HScroll34, HScroll12, HScroll13})
        s->setMax(36);
}

}  // namespace vx
