/*
 * Builds a window of profile sliders, a part number slider, a check box and the shared view
 * choices, with no change handlers attached. Its load() sets the slider limits here and also those
 * of the Formulas2frm window.
 */
#include "profile/ui/Formulas3frm.h"

#include "controls/Layout.h"
#include "profile/ui/Formulas2frm.h"
#include "profile/ui/ProfileViews.h"

namespace vx {

Formulas3frm::Formulas3frm() : Form(Name, "More Edit of Profile ", true) {
    HScroll3 = new HScrollBar(this, "HScroll3", 0, 119, 0);
    HScroll25 = new HScrollBar(this, "HScroll25", 0, 119, 0);
    HScroll24 = new HScrollBar(this, "HScroll24", 0, 119, 0);
    HScroll23 = new HScrollBar(this, "HScroll23", 0, 119, 0);
    HScroll4 = new HScrollBar(this, "HScroll4", 0, 119, 0);
    HScroll13 = new HScrollBar(this, "HScroll13", 0, 119, 0);
    HScroll12 = new HScrollBar(this, "HScroll12", 0, 119, 0);
    HScroll2 = new HScrollBar(this, "HScroll2", 0, 119, 0);
    HScroll1 = new HScrollBar(this, "HScroll1", 0, 119, 0);
    HScroll14 = new HScrollBar(this, "HScroll14", 0, 1, 0);
    Check1 = new CheckBox(this, "Check1", "Additive Faces", 0);
    // The first text belongs to the group and the five after it to the single views, in the same
    // order as in Formulas2frm.
    buildProfileViews(
        this, Name,
        {"options for profile view/editing perspective",
         {"select top view perspective (X, Z) of profile", "select top view perspective (X, Y) of profile",
          "select top view perspective (Z, Y) of profile", "select 3d view perspective (X, Y,Z) of profile",
          "select shaded view perspective (X, Y) of profile"}});
    RowLayout(this)
        .row("Profile # To Copy", {HScroll3})
        .row("Profiles min", {HScroll1})
        .row("Profiles max", {HScroll2})
        .row("Part #", {HScroll14})
        .full(Check1)
        .full(FrameViews);
}

void Formulas3frm::load() {
    for (HScrollBar* s :
         {HScroll3, HScroll25, HScroll24, HScroll23, HScroll4, HScroll13, HScroll12, HScroll2, HScroll1})
        s->setMax(36);
    // Kept out of the loop above because this slider has just two positions, 0 and 1.
    HScroll14->setMax(1);
    // Formulas2frm::load() applies the same limit of 36 to these four sliders, so the two loads
    // can run in either order.
    Formulas2frm& pf = form<Formulas2frm>();
    for (HScrollBar* s : {pf.HScroll27, pf.HScroll24, pf.HScroll23, pf.HScroll25}) s->setMax(36);
}

}  // namespace vx
