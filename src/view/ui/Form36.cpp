/*
 * Builds the view window with its two pan bars and passes each pan change on to a caption and a
 * redraw. The vertical pan lives in two bars that copy their value to each other, while the shaded
 * view's angles and its ready flag live in the shared program state.
 */
#include "view/ui/Form36.h"

#include <string>

#include "app/ui/Layout.h"
#include "app/ui/Program.h"
#include "view/ui/Redraw.h"

namespace vx {

Form36::Form36() : Form(Name, "3d View/Edit", true) {
    HScroll1 = new HScrollBar(this, "HScroll1", -3200, 3200, 300, 10, 100);
    // Runs from 3200 down to -3200, and VScroll2 needs the same range because values are copied
    // both ways.
    VScroll1 = new VScrollBar(this, "VScroll1", 3200, -3200, -400, 10, 100);
    VScroll2 = new VScrollBar(this, "VScroll2", 3200, -3200, -400, 10, 100);
    VScroll2->hide();
    Label9 = new Label(this, "Label9", "Y");
    Label10 = new Label(this, "Label10", "X");
    Label54 = new Label(this, "Label54", "");
    Label15 = new Label(this, "Label15", "");
    Label14 = new Label(this, "Label14", "");
    Command16 = new CommandButton(this, "Command16", "render");
    Command16->hide();
    RowLayout(this).row("", {Label54}).row("", {Label9, Label10}).row("pan", {HScroll1, Label14}).row("", {VScroll1, Label15});

    HScroll1->onChange = [this] { SetViewPanX(); };
    VScroll1->onChange = [this] { SetViewPanY(); };
    VScroll2->onChange = [this] { VScroll1->setValue(VScroll2->Value()); };
    Command16->onClick = [this] { RenderShadedView(); };
}

void Form36::load() {
    ShadedViewState& s = program().shaded;
    s.angles[0] = 90;
    s.angles[1] = 0;
    s.angles[2] = 0;
    RedrawView();
}

void Form36::SetViewPanX() {
    Label14->setCaption(std::to_string(HScroll1->Value()));
    RedrawView();
}

void Form36::SetViewPanY() {
    Label15->setCaption(std::to_string(VScroll1->Value()));
    RedrawView();
    // When VScroll2 began the change, it gets back the value it already has, so the bars agree.
    VScroll2->setValue(VScroll1->Value());
}

void Form36::RedrawWireframe() {}
void Form36::RenderShadedView() {}
void Form36::PrepareShadedContext() { program().shaded.glContextReady = true; }

}  // namespace vx
