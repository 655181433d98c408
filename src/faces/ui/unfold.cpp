/*
 * The window comes up with three sliders, one to a row; the "Faces End" slider is built from 2,
 * the others from 1.
 */
#include "faces/ui/unfold.h"

#include "controls/Layout.h"

namespace vx {

unfold::unfold() : Form(Name, "Unfold", true) {
    HScroll1 = new HScrollBar(this, "HScroll1", 2, 200, 2);
    HScroll2 = new HScrollBar(this, "HScroll2", 1, 200, 1);
    VScroll2 = new VScrollBar(this, "VScroll2", 1, 200, 1);
    RowLayout(this).row("Faces Start", {HScroll2}).row("Faces End", {HScroll1}).row("Face #", {VScroll2});
}

}  // namespace vx
