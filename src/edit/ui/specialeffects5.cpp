/*
 * Builds the geometry editing form and keeps the point selection in step with a range of faces.
 * When a face slider changes, its value goes into the box beside it and on to Form51, and
 * autopick() then reads the range back from Form51, selects the corner points of those faces and
 * redraws. The drag pads are only created and scaled here; AttachEditGeometryPads() connects them
 * once all the controls they depend on exist.
 */
#include "edit/ui/specialeffects5.h"

#include <string>

#include "controls/Layout.h"
#include "core/Command.h"
#include "edit/ui/EditGeometryPads.h"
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

    // silently() encloses the whole handler, not just the slider update, so a value that Form51's
    // slider refuses also ends the handler before autopick() runs.
    HScroll4->onChange = [this] { silently([this] { SetEditFaceRangeEnd(); }); };
    HScroll5->onChange = [this] { silently([this] { SetEditFaceRangeStart(); }); };

    // ---- The pads and the settings they read
    auto pad = [](QWidget* parent, const char* name, int w, int h, const char* help) {
        // The parent widget owns the pad and deletes it, so the raw pointers kept by the form need
        // no cleanup.
        auto* p = new PictureBox(parent);
        p->setObjectName(name);
        p->setBackColor(0);
        p->setFixedSize(w, h);
        p->setToolTip(help);
        return p;
    };
    Frame* move = new Frame(this, "Frame8", "Move and Edit effect window");
    Option7 = new OptionButton(move, "Option7", "&Move", true);
    Option8 = new OptionButton(move, "Option8", "&Rotate");
    Option9 = new OptionButton(move, "Option9", "&Scale");
    Option10 = new OptionButton(move, "Option10", "&Pick Pts");
    Option11 = new OptionButton(move, "Option11", "Move &Origin");
    Picture1 = pad(move, "Picture1", 201, 217,
                   "Left button-X,Y move  Right button-Z move  Double click move to Origin");
    // The two quotients come to about 11.62 and -13.82. The vertical one is negative here but
    // positive for Picture2 and Picture3, so vertical positions on this pad and on those do not
    // share a sign.
    Picture1->setScale(0, 0, 3015 / 259.5293, -3255 / 235.4979);
    RowLayout(move).strip({Option7, Option8, Option9}).strip({Option10, Option11}).full(Picture1);
    Frame* size = new Frame(this, "Frame2", "Pick Points Area Size");
    HScroll2 = new HScrollBar(size, "HScroll2", 5, 600, 50);
    HScroll6 = new HScrollBar(size, "HScroll6", 5, 600, 50);
    RowLayout(size).full(HScroll2).full(HScroll6);
    Frame* shape = new Frame(this, "Frame6", "Area Select Options");
    Option3 = new OptionButton(shape, "Option3", "Rectang", true);
    Option2 = new OptionButton(shape, "Option2", "Circle");
    RowLayout(shape).strip({Option3, Option2});
    Frame* distance = new Frame(this, "Frame10", "Pick Points Based on 3d dist from Origin");
    Option12 = new OptionButton(distance, "Option12", "Off", true);
    Option1 = new OptionButton(distance, "Option1", "On");
    RowLayout(distance).strip({Option12, Option1});
    Frame* hidden = new Frame(this, "Frame1", "");
    Check3 = new CheckBox(hidden, "Check3", " Edit obj", 1);
    Picture2 =
        pad(hidden, "Picture2", 73, 73, "Left button--Z axis    Right button Y axis     Left +shift X axis");
    Picture2->setScale(0, 0, 1095 / 259.5286, 1095 / 235.4949);
    Picture3 =
        pad(hidden, "Picture3", 73, 73,
            "Left button--scale all    Right button Scale Z  Left+shift  scale X      Right +shift Scale Y");
    Picture3->setScale(0, 0, 1095 / 259.5286, 1095 / 235.4949);
    Picture4 = pad(hidden, "Picture4", 73, 73,
                   "Left Button--X,Y move   Right Button Z move     Double click move to 0,0,0");
    Picture5 = pad(hidden, "Picture5", 73, 73, "pict pts area window");
    RowLayout(hidden)
        .full(Check3)
        .row("Rotate", {Picture2})
        .row("Scale", {Picture3})
        .row("Move Origin", {Picture4})
        .row("Pick pts", {Picture5});
    // The hidden controls still hold their values: Check3 starts at 1, and EditDragEnabled() goes
    // on reading it.
    hidden->hide();
    // The cast is unchecked and relies on RowLayout(this) having installed a grid layout above.
    // rowCount() is asked again for each frame, so each gets a new row at the bottom, and a column
    // span of -1 stretches it to the right edge.
    auto* grid = static_cast<QGridLayout*>(layout());
    for (QWidget* w : {static_cast<QWidget*>(move), static_cast<QWidget*>(size), static_cast<QWidget*>(shape),
                       static_cast<QWidget*>(distance), static_cast<QWidget*>(hidden)})
        grid->addWidget(w, grid->rowCount(), 0, 1, -1);
    // Has to come after the pads, options and size sliders are created, because it receives the
    // whole form and their pointers are uninitialized until then.
    AttachEditGeometryPads(*this);
    // ---- end of the pads
}

void specialeffects5::autopick() {
    // With the box unchecked the existing selection stays as it is, and no redraw is requested.
    if (!Check2->checked()) return;
    Form51& vo = form<Form51>();
    ModelStore& store = program().store;
    const int p = vo.CurrentPart();
    const int points = store.header(p).maxpoints;
    // Point numbers start at 1 and include maxpoints. Both marks are cleared first so that points
    // from an earlier range do not stay selected; the second loop sets only the selection again,
    // so OnFlag remains 0.
    for (int n = 1; n <= points; ++n) {
        store.selection(p, n) = 0;
        store.point(p, n).OnFlag = 0;
    }
    const int first = vo.FaceRangeStart(), last = vo.FaceRangeEnd();
    // Both ends are included, and a start above the end, such as 5 to 3, leaves nothing selected.
    // Neighbouring faces may share corners: faces with corners 1, 2, 3 and 2, 3, 4 select points 1
    // to 4, and setting a mark twice changes nothing.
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
    // Must come before autopick(), which reads the range from Form51 and would otherwise select by
    // the old end. The names do not match across the forms: HScroll4 here drives HScroll5 there.
    form<Form51>().HScroll5->setValue(HScroll4->Value());
    autopick();
}

void specialeffects5::SetEditFaceRangeStart() {
    Text5->setText(std::to_string(HScroll5->Value()));
    // The start drives HScroll7 of Form51, again ahead of autopick(); the end stays whatever
    // Form51 currently holds.
    form<Form51>().HScroll7->setValue(HScroll5->Value());
    autopick();
}

}  // namespace vx
