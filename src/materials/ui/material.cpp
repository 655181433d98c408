/*
 * Lays out one labelled row, a slider beside a text box, and load() then caps the slider at 40.
 */
#include "materials/ui/material.h"

#include "controls/Layout.h"

namespace vx {

material::material() : Form(Name, "Materials", true) {
    HScroll1 = new HScrollBar(this, "HScroll1", 0, 41, 0);
    Text21 = new TextBox(this, "Text21", "0");
    RowLayout(this).row("Material Group#   Group Name", {HScroll1, Text21});
}

void material::load() { HScroll1->setMax(40); }

}  // namespace vx
