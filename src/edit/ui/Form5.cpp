/*
 * Builds the Precise Edit form, whose sliders hold the ranges, part number and points per layer as
 * their own values, with no separate copy kept here. Three sliders push each change into a text
 * box, and the two point-range ones then redraw the view.
 */
#include "edit/ui/Form5.h"

#include <string>

#include "controls/Layout.h"
#include "view/ui/Redraw.h"

namespace vx {

// The starting texts "1", "60" and "32" repeat the sliders' starting values by hand, because the
// handlers are attached last and have not run yet; change each pair together.
Form5::Form5() : Form(Name, "Precise Edit", true) {
    HScroll1 = new HScrollBar(this, "HScroll1", 0, 119, 0);
    HScroll2 = new HScrollBar(this, "HScroll2", 0, 119, 0);
    HScroll5 = new HScrollBar(this, "HScroll5", 2, 119, 32);
    HScroll11 = new HScrollBar(this, "HScroll11", 0, 1, 0);
    HScroll20 = new HScrollBar(this, "HScroll20", 0, 28800, 1, 1, 60);
    HScroll25 = new HScrollBar(this, "HScroll25", 0, 28800, 60, 1, 60);
    Text8 = new TextBox(this, "Text8", "current part for editing");
    Text5 = new TextBox(this, "Text5", "0");
    Text9 = new TextBox(this, "Text9", "0");
    Text3 = new TextBox(this, "Text3", "0");
    Text38 = new TextBox(this, "Text38", "1");
    Text39 = new TextBox(this, "Text39", "60");
    Text6 = new TextBox(this, "Text6", "32");
    RowLayout(this)
        .row("Points Start", {HScroll20, Text38})
        .row("Points End", {HScroll25, Text39})
        .row("Layers Start", {HScroll1})
        .row("Layers End", {HScroll2})
        .row("Pts/ layer", {HScroll5, Text6})
        .row("Part #", {HScroll11, Text8})
        .row("Origin x y z", {Text5, Text9, Text3});

    HScroll25->onChange = [this] {  // SetPointRangeEnd
        Text39->setText(std::to_string(HScroll25->Value()));
        RedrawView();
    };
    HScroll20->onChange = [this] {  // SetPointRangeStart
        Text38->setText(std::to_string(HScroll20->Value()));
        RedrawView();
    };
    // Unlike the point-range handlers, this one only updates the number shown and requests no
    // redraw.
    HScroll5->onChange = [this] { Text6->setText(std::to_string(HScroll5->Value())); };  // SetPointsPerLayer
}

}  // namespace vx
