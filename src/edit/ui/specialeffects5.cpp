#include "edit/ui/specialeffects5.h"

#include <string>

#include "controls/Layout.h"
#include "core/Command.h"
#include "model/Program.h"
#include "view/ui/Form51.h"
#include "view/ui/Redraw.h"

namespace vx {

specialeffects5::specialeffects5() : Form(Name, "Edit Geometry", true) {
    HScroll1 = new HScrollBar(this, "HScroll1", 0, 1, 0);
    HScroll3 = new HScrollBar(this, "HScroll3", 0, 119, 0);
    HScroll8 = new HScrollBar(this, "HScroll8", 0, 119, 0);
    HScroll7 = new HScrollBar(this, "HScroll7", 0, 40, 0);
    Frame5 = new Frame(this, "Frame5", "Set Sub Group by range of faces (export obj file format)");
    HScroll5 = new HScrollBar(Frame5, "HScroll5", 1, 1200, 1);
    HScroll4 = new HScrollBar(Frame5, "HScroll4", 1, 1200, 1);
    Text4 = new TextBox(Frame5, "Text4", "1");
    Text5 = new TextBox(Frame5, "Text5", "1");
    Check2 = new CheckBox(Frame5, "Check2", "Autopick Pts", 1);
    RowLayout(Frame5).row("Faces Start", {HScroll5, Text5}).row("Faces End", {HScroll4, Text4}).full(Check2);
    Frame5->hide();  // never shown
    RowLayout(this).row("Part #", {HScroll1}).row("Group", {HScroll7}).full(Frame5);

    HScroll4->onChange = [this] { silently([this] { SetEditFaceRangeEnd(); }); };
    HScroll5->onChange = [this] { silently([this] { SetEditFaceRangeStart(); }); };
}

void specialeffects5::autopick() {
    if (!Check2->checked()) return;
    Form51& vo = form<Form51>();
    ModelStore& store = program().store;
    const int p = vo.CurrentPart();
    const int points = store.header(p).maxpoints;
    for (int n = 1; n <= points; ++n) {
        store.selection(p, n) = 0;
        store.point(p, n).OnFlag = 0;
    }
    const int first = vo.FaceRangeStart(), last = vo.FaceRangeEnd();
    for (int f = first; f <= last; ++f) {
        const FaceRecord& r = store.face(p, f);
        store.selection(p, r.corner1pt) = 1;
        store.selection(p, r.corner2pt) = 1;
        store.selection(p, r.corner3pt) = 1;
    }
    RedrawView();
}

void specialeffects5::SetEditFaceRangeEnd() {
    Text4->setText(std::to_string(HScroll4->Value()));
    form<Form51>().HScroll5->setValue(HScroll4->Value());
    autopick();
}

void specialeffects5::SetEditFaceRangeStart() {
    Text5->setText(std::to_string(HScroll5->Value()));
    form<Form51>().HScroll7->setValue(HScroll5->Value());
    autopick();
}

}  // namespace vx
