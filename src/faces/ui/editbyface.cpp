/*
 * Builds a form of two sliders, each in a row with its text box, and connects their changes to
 * handlers run through silently. A change of the first slider redraws the view; the slider's value
 * is not read here.
 */
#include "faces/ui/editbyface.h"

#include "controls/Layout.h"
#include "core/Command.h"
#include "view/ui/Redraw.h"

namespace vx {

editbyface::editbyface() : Form(Name, "Face Info/Edit", true) {
    VScroll1 = new VScrollBar(this, "VScroll1", 0, 28800, 1);
    VScroll2 = new VScrollBar(this, "VScroll2", 1, 70, 1);
    Text9 = new TextBox(this, "Text9", "");
    Text10 = new TextBox(this, "Text10", "");
    RowLayout(this).row("Max pts", {VScroll1, Text9}).row("Max Faces", {VScroll2, Text10});
    VScroll1->onChange = [this] { silently([this] { ShowPointInfo(); }); };
    VScroll2->onChange = [this] { silently([this] { ShowFaceInfo(); }); };
}

void editbyface::ShowPointInfo() { RedrawView(); }
void editbyface::ShowFaceInfo() {}

}  // namespace vx
