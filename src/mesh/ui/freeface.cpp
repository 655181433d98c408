/*
 * Appends end caps and side caps to the part chosen in Form51, over the grid of sections and
 * layers that revolveprof holds. A button press runs a cap command, which passes that grid to
 * appendRun; this works out the corners, adds them to the shared store and, on success, calls
 * FaceCountRefresh to update the counts, selectors and view. The settings sliders only mirror into
 * their boxes or hold a value, as the cap commands here do not read them.
 */
#include "mesh/ui/freeface.h"

#include <string>

#include "controls/Layout.h"
#include "core/Command.h"
#include "core/Numbers.h"
#include "edit/ui/Form5.h"
#include "faces/ui/editbyface.h"
#include "model/Program.h"
#include "model/Refresh.h"
#include "model/ui/FaceBuilders.h"
#include "model/ui/Refresh.h"
#include "sweep/ui/revolveprof.h"
#include "view/ui/Form51.h"
#include "view/ui/Redraw.h"

namespace vx {

// Lays out both frames before the cap buttons exist, so the buttons are fitted in afterwards:
// those in the end cap frame are hidden, the side cap ones go into the finished grid.
freeface::freeface() : Form(Name, "freeface", true) {
    auto* caps = new Frame(this, "Frame1", "End Caps");
    HScroll3 = new HScrollBar(caps, "HScroll3", 0, 62, 0);
    HScroll1 = new HScrollBar(caps, "HScroll1", 1, 23000, 1);
    HScroll2 = new HScrollBar(caps, "HScroll2", 1, 120, 34);
    HScroll11 = new HScrollBar(caps, "HScroll11", 3, 62, 32);
    Text3 = new TextBox(caps, "Text3", "0");
    Text1 = new TextBox(caps, "Text1", "1");
    Text2 = new TextBox(caps, "Text2", "34");
    Text14 = new TextBox(caps, "Text14", "32");
    RowLayout(caps)
        .row("Layer", {HScroll3, Text3})
        .row("Start pt", {HScroll1, Text1})
        .row("Faces", {HScroll2, Text2})
        .row("Pts per Layer", {HScroll11, Text14});
    auto* side = new Frame(this, "Frame2", "Side Cap");
    HScroll4 = new HScrollBar(side, "HScroll4", 1, 61, 1);
    HScroll5 = new HScrollBar(side, "HScroll5", 0, 62, 1);
    HScroll6 = new HScrollBar(side, "HScroll6", 0, 62, 0);
    HScroll7 = new HScrollBar(side, "HScroll7", 0, 62, 2);
    HScroll8 = new HScrollBar(side, "HScroll8", 1, 61, 1);
    HScroll9 = new HScrollBar(side, "HScroll9", 0, 62, 0);
    for (QWidget* w : std::initializer_list<QWidget*>{HScroll7, HScroll8, HScroll9}) w->hide();
    RowLayout(side).row("", {HScroll4, HScroll5}).row("", {HScroll6}).row("", {HScroll7, HScroll8, HScroll9});
    RowLayout(this).full(caps).full(side);

    // The cap commands that the revolve and the extrude press.
    Command4 = new CommandButton(caps, "Command4", "Create Endcap (bottom)");
    Command5 = new CommandButton(caps, "Command5", "Create Endcap (top)");
    Text18 = new TextBox(caps, "Text18", "Text18");
    Command4->hide();
    Command5->hide();
    Text18->hide();
    Command6 = new CommandButton(side, "Command6", "Side Cap (start)");
    Command6->setToolTip("Create Side Cap--based on obj profiles ");
    Command7 = new CommandButton(side, "Command7", "Side Cap (End)");
    // Needs the layout made above; if it is not a grid the cast gives null and the buttons get no
    // cell. rowCount() is read again for the second button, so it lands one row below the first,
    // and the span of -1 stretches each to the right edge.
    if (auto* grid = qobject_cast<QGridLayout*>(side->layout())) {
        RowLayout::narrow(Command6);
        RowLayout::narrow(Command7);
        grid->addWidget(Command6, grid->rowCount(), 0, 1, -1);
        grid->addWidget(Command7, grid->rowCount(), 0, 1, -1);
    }

    HScroll3->onChange = [this] { Text3->setText(std::to_string(HScroll3->Value())); };
    HScroll1->onChange = [this] { Text1->setText(std::to_string(HScroll1->Value())); };
    HScroll2->onChange = [this] { Text2->setText(std::to_string(HScroll2->Value())); };
    HScroll11->onChange = [this] { Text14->setText(std::to_string(HScroll11->Value())); };

    Command4->onClick = [this] { CreateEndcapBottom(); };
    Command5->onClick = [this] { CreateEndcapTop(); };
    Command6->onClick = [this] { CreateSideCapStart(); };
    Command7->onClick = [this] { CreateSideCapEnd(); };
}

// Narrows the wider ranges from the constructor, the hidden sliders included. The starting values
// there all fit, the highest being 34 in HScroll2.
void freeface::load() {
    for (HScrollBar* s :
         {HScroll3, HScroll1, HScroll2, HScroll11, HScroll5, HScroll6, HScroll7, HScroll9, HScroll8})
        s->setMax(36);
    HScroll4->setMax(35);
}

FaceRunSettings freeface::layeredGrid() const {
    // Read at each command, so a cap follows the revolve window's present settings.
    const revolveprof& rp = form<revolveprof>();
    FaceRunSettings s;
    s.sections = rp.RevolveSections();
    s.layers = rp.LayersLimit();
    return s;
}

bool freeface::appendRun(FaceRun run, const FaceRunSettings& s) {
    const int part = form<Form51>().CurrentPart();
    // The corners are complete before the store is touched, and false tells the caller that
    // nothing was added.
    if (AppendFaces(program().store, part, FaceRunCorners(run, s)) != AppendResult::Appended) return false;
    FaceCountRefresh();
    return true;
}

void freeface::CreateEndcapBottom() {
    silently([this] { appendRun(FaceRun::EndcapBottom, layeredGrid()); });
}

void freeface::CreateEndcapTop() {
    silently([this] {
        const FaceRunSettings s = layeredGrid();
        // Text18 keeps its old text when the cap is refused. Layers count from 0, so 5 layers give
        // 4.
        if (appendRun(FaceRun::EndcapTop, s)) Text18->setText(IntText(s.layers - 1));
    });
}

void freeface::CreateSideCapStart() {
    silently([this] { appendRun(FaceRun::SideCapStart, layeredGrid()); });
}

void freeface::CreateSideCapEnd() {
    silently([this] { appendRun(FaceRun::SideCapEnd, layeredGrid()); });
}

void freeface::FaceCountRefresh() {
    ModelStore& store = program().store;
    Form51& vo = form<Form51>();
    const int part = vo.CurrentPart();
    // Settling the count comes first, because the captions are read from the store afterwards and
    // the selectors take the settled number as their limit. The redraw comes last, once the corner
    // copies are up to date.
    const int count = SettleFaceCount(store, part);
    const std::string counts = PartCountsText(store, part);
    form<Form5>().Label1->setCaption(counts);
    vo.Label3->setCaption(counts);
    SetFaceRangeSelectors(count, true);
    form<editbyface>().VScroll2->setMax(count);
    RefreshFaceCorners();
    RedrawView();
}

}  // namespace vx
