/*
 * Builds the mesh window's controls and keeps its readouts in step with the view. The constructor
 * creates the sliders, buttons and boxes and lays them out in rows, load() then sets the slider
 * limits, and AfterMeshPointClicked refreshes the readouts after a click and can trigger the
 * tesselate button.
 */
#include "mesh/ui/specialeffects6.h"

#include <string>

#include "controls/Layout.h"
#include "model/Program.h"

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
    Command7 = new CommandButton(this, "Command7", "Tesselate");
    Check2 = new CheckBox(this, "Check2", "Auto Tesselate", 1);
    HScroll2 = new HScrollBar(this, "HScroll2", -1200, 1200, 10);
    // Starts with the same 10 that HScroll2 is given, because the handler below copies the slider
    // into the box only when the slider changes.
    Text2 = new TextBox(this, "Text2", "10");
    Label5 = new Label(this, "Label5", "");
    Label5->hide();
    Text41 = new TextBox(this, "Text41", "0");
    HScroll2->onChange = [this] { Text2->setText(std::to_string(HScroll2->Value())); };
    RowLayout(this)
        .row("", {Command7, Check2})
        .row("Elevation", {HScroll2, Text2})
        .row("", {Text41})
        .row("Part #", {HScroll1})
        .row("", {HScroll10, HScroll11})
        .row("", {HScroll36, HScroll27})
        .row("", {HScroll32, HScroll35})
        .row("", {HScroll30, HScroll34})
        .row("", {HScroll12, HScroll13});
}

void specialeffects6::load() {
    // Replaces the limit of 3 given in the constructor, so the part slider stops at 1.
    HScroll1->setMax(1);
    for (HScrollBar* s : {HScroll10, HScroll11, HScroll36, HScroll27, HScroll32, HScroll35, HScroll30,
                          HScroll34, HScroll12, HScroll13})
        s->setMax(36);
}

void specialeffects6::AfterMeshPointClicked(int laidPoint) {
    Label5->setCaption("totalpoints; " + std::to_string(laidPoint));
    // Read from the program, not from laidPoint, so the caller must advance the counter first.
    Text41->setText(std::to_string(program().meshPointCounter));
    if (AutoTesselate()) Command7->press();
}

}  // namespace vx
