/*
 * Builds a window with four sliders, each echoed into its own text box, above a group of profile
 * view choices. The constructor wires the echoes, and load() later caps the sliders at 36 and
 * passes the lower point bound to revolveprof.
 */
#include "profile/ui/Formulas2frm.h"

#include <string>

#include "controls/Layout.h"
#include "profile/ui/ProfileViews.h"
#include "sweep/ui/revolveprof.h"

namespace vx {

Formulas2frm::Formulas2frm() : Form(Name, " Profile  Formulas", true) {
    auto* global = new Frame(this, "Frame1", "Global Settings");
    HScroll25 = new HScrollBar(global, "HScroll25", 0, 62, 0);
    HScroll27 = new HScrollBar(global, "HScroll27", 0, 62, 62);
    HScroll24 = new HScrollBar(global, "HScroll24", 0, 62, 62);
    HScroll23 = new HScrollBar(global, "HScroll23", 0, 62, 0);
    Text30 = new TextBox(global, "Text30", "0");
    Text32 = new TextBox(global, "Text32", "36");
    Text29 = new TextBox(global, "Text29", "62");
    Text28 = new TextBox(global, "Text28", "0");
    RowLayout(global)
        .row("Prof#", {HScroll25, Text30})
        .row("Layers (max pts#)", {HScroll27, Text32})
        .row("Pts Range", {HScroll24, Text29})
        .row("", {HScroll23, Text28});
    // Must precede the window layout below, which places FrameViews. The leading null stands where
    // Formulas3frm passes a text for the whole group.
    buildProfileViews(this, Name,
                      {nullptr,
                       {"view from front persepctive (X, Z )", "view from top persepctive (X, Y )",
                        "view from side persepctive (Z, Y )", "view from 3d persepctive (X, Y ,Z )",
                        "view from shaded perspective"}});
    RowLayout(this).full(global).full(FrameViews);

    HScroll25->onChange = [this] { Text30->setText(std::to_string(HScroll25->Value())); };
    HScroll27->onChange = [this] { Text32->setText(std::to_string(HScroll27->Value())); };
    HScroll24->onChange = [this] { Text29->setText(std::to_string(HScroll24->Value())); };
    HScroll23->onChange = [this] { Text28->setText(std::to_string(HScroll23->Value())); };
}

void Formulas2frm::load() {
    // Formulas::load() writes this same slider, so of the two windows the one loaded later decides
    // its value.
    form<revolveprof>().HScroll6->setValue(HScroll23->Value());
    // Only the upper limits are set; no slider is given a new value here.
    for (HScrollBar* s : {HScroll27, HScroll24, HScroll23, HScroll25}) s->setMax(36);
}

}  // namespace vx
