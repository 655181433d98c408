/*
 * Builds the lathe settings window and keeps its sliders, text boxes, other windows and the stored
 * headers in step. A slider change runs its onChange handler, which copies the value to a text box
 * or label and, for some sliders, on to Form51, Form5, freeface or the program's store. The
 * handlers for the section count, the layer limit and the hidden layer range end in autoRevolve,
 * which presses Command15 while Option2 is selected. Since that press comes last, the revolve
 * starts from values already updated. The constructor sets wide slider ranges, and load narrows
 * them before choosing the starting section count.
 */
#include "sweep/ui/revolveprof.h"

#include <algorithm>
#include <string>

#include "controls/Layout.h"
#include "core/Numbers.h"
#include "edit/ui/Form5.h"
#include "mesh/ui/freeface.h"
#include "model/Program.h"
#include "view/ui/Form51.h"

namespace vx {

namespace {
std::string num(int v) { return std::to_string(v); }
}  // namespace

revolveprof::revolveprof() : Form(Name, "Revolve Profile", true) {
    auto* simple = new Frame(this, "Frame1", "Simple Revolve");
    simple->setToolTip("Settings for generating revolving profile");
    Option2 = new OptionButton(simple, "Option2", "Auto Revolve", false);
    Option2->setToolTip("enables auto petals revolve when sliders are moved");
    Option4 = new OptionButton(simple, "Option4", "Manual Revolve", true);
    Option4->setToolTip("manual revolve/petal/collapse circle");
    Command15 = new CommandButton(simple, "Command15", "Revolve Profile");
    Command15->setToolTip("Revolve profile ");
    Command18 = new CommandButton(simple, "Command18", "Join Ends");
    Command18->hide();
    Check2 = new CheckBox(simple, "Check2", "seemless", 0);
    Check2->setToolTip("joins ends togehter as a seemless obj ");
    Check4 = new CheckBox(simple, "Check4", "seemless", 0);
    Check4->hide();
    RowLayout(simple).row("", {Option2, Option4}).row("", {Command15, Check2});

    auto* settings = new Frame(this, "Frame2", "Simple Revolve Settings");
    HScroll21 = new HScrollBar(settings, "HScroll21", 0, 1, 0);
    HScroll21->setToolTip("select part# to create ");
    Text4 = new TextBox(settings, "Text4", "0");
    HScroll20 = new HScrollBar(settings, "HScroll20", 0, 119, 1);
    Text18 = new TextBox(settings, "Text18", "0");
    HScroll22 = new HScrollBar(settings, "HScroll22", 0, 62, 62);
    HScroll22->hide();
    Label56 = new Label(settings, "Label56", "62");
    Label56->hide();
    HScroll10 = new HScrollBar(settings, "HScroll10", 3, 61, 36);
    HScroll10->setToolTip("total number of points to revolve (total sides of final obj= points-1)");
    Text8 = new TextBox(settings, "Text8", "36");
    Text9 = new TextBox(settings, "Text9", "10");
    HScroll47 = new HScrollBar(settings, "HScroll47", 0, 119, 119);
    Text41 = new TextBox(settings, "Text41", "119");
    HScroll48 = new HScrollBar(settings, "HScroll48", 0, 119, 0);
    Text42 = new TextBox(settings, "Text42", "0");
    RowLayout(settings)
        .row("Part #", {HScroll21, Text4})
        .row("Profile #", {HScroll20, Text18})
        .row("Sections", {HScroll10, Text8})
        .row("Degrees Per Section", {Text9})
        .row("Layers End", {HScroll47, Text41})
        .row("Layers Start", {HScroll48, Text42})
        .row("", {HScroll22, Label56});

    auto* general = new Frame(this, "Frame3", "General Positioning");
    HScroll3 = new HScrollBar(general, "HScroll3", 0, 62, 62);
    Text34 = new TextBox(general, "Text34", "62");
    HScroll6 = new HScrollBar(general, "HScroll6", 0, 119, 1);
    Text33 = new TextBox(general, "Text33", "0");
    HScroll9 = new HScrollBar(general, "HScroll9", 0, 119, 0);
    Text6 = new TextBox(general, "Text6", "36");
    HScroll11 = new HScrollBar(general, "HScroll11", 0, 119, 0);
    Text7 = new TextBox(general, "Text7", "0");
    // These eight controls stay hidden but still hold the layer and point ranges, and their
    // handlers below still run.
    for (QWidget* w : std::initializer_list<QWidget*>{HScroll3, Text34, HScroll6, Text33, HScroll9, Text6,
                                                      HScroll11, Text7})
        w->hide();
    RowLayout(general).row("Layers End", {HScroll3, Text34}).row("Layers Start", {HScroll6, Text33});

    RowLayout(this).full(simple).full(settings).full(general);

    // Handlers are attached only after every control exists, so the starting values above trigger
    // none of them and no handler can meet an unset pointer.
    HScroll10->onChange = [this] { SetRevolveSections(); };
    HScroll22->onChange = [this] { SetRevolveLayersLimit(); };
    HScroll21->onChange = [this] {
        const int p = form<Form51>().CurrentProfile();
        // The current profile's point count becomes the layer limit, and a change there runs
        // SetRevolveLayersLimit, which stores it as NumberOfLayers and may revolve. This happens
        // before Form51's HScroll4 receives the new part number.
        HScroll22->setValue(program().store.profileHeader(p).PointCount);
        Text4->setText(num(HScroll21->Value()));
        form<Form51>().HScroll4->setValue(HScroll21->Value());
    };
    HScroll20->onChange = [this] {
        Text18->setText(num(HScroll20->Value()));
        form<Form51>().HScroll3->setValue(HScroll20->Value());
    };
    // The visible layer range only updates its boxes; unlike the hidden range below, it starts no
    // revolve.
    HScroll47->onChange = [this] { Text41->setText(num(HScroll47->Value())); };
    HScroll48->onChange = [this] { Text42->setText(num(HScroll48->Value())); };
    HScroll3->onChange = [this] {  // SetRevolveLayersEnd
        Text34->setText(num(HScroll3->Value()));
        autoRevolve();
    };
    HScroll6->onChange = [this] {  // SetRevolveLayersStart
        Text33->setText(num(HScroll6->Value()));
        autoRevolve();
    };
    HScroll9->onChange = [this] { Text6->setText(num(HScroll9->Value())); };
    HScroll11->onChange = [this] {
        Text7->setText(num(HScroll11->Value()));
        // The start of the point range is also mirrored to Form5, while its end above stays within
        // this window.
        form<Form5>().HScroll20->setValue(HScroll11->Value());
    };
}

void revolveprof::load() {
    // Ranges built with maxima of 61, 62 or 119 are all cut to 36 here, so the section count runs
    // from 3 to 36 from now on.
    for (HScrollBar* s :
         {HScroll47, HScroll48, HScroll3, HScroll6, HScroll22, HScroll9, HScroll11, HScroll10})
        s->setMax(36);
    HScroll21->setMax(1);
    // Moving from the built-in 36 to 31 runs SetRevolveSections, which fills the dependent boxes,
    // sliders and headers: 31 sections give about 11.61 degrees each.
    HScroll10->setValue(31);
}

void revolveprof::autoRevolve() {
    // Pressing the button, not calling a routine, makes an automatic revolve take the same path as
    // a click.
    if (Option2->Value()) Command15->press();
}

void revolveprof::SetRevolveSections() {
    const int s = HScroll10->Value();
    Text8->setText(num(s));
    // The slider's minimum of 3 keeps this division away from zero; 36 sections give 10 degrees.
    Text9->setText(NumberText(360.0 / s));
    HScroll9->setValue(s);
    freeface& ff = form<freeface>();
    // The first freeface slider is capped at 35, so 31 sections give 32 and 36 give 35. The second
    // gets two less than the count, which is still 1 at the minimum of 3.
    ff.HScroll11->setValue(std::min(s + 1, 35));
    ff.HScroll2->setValue(s - 2);
    Form51& vo = form<Form51>();
    // The count goes unreduced into both the current profile and the current part, and must be
    // there before autoRevolve runs. The cast cannot overflow within the slider's range.
    program().store.profileHeader(vo.CurrentProfile()).PtsPerLayerMinus1 = static_cast<int16_t>(s);
    program().store.header(vo.CurrentPart()).PtsPerLayerMinus1 = static_cast<int16_t>(s);
    autoRevolve();
}

void revolveprof::SetRevolveLayersLimit() {
    const int v = HScroll22->Value();
    Label56->setCaption(num(v));
    // Only the current profile's header takes the limit; the part's header is left alone, unlike
    // with the section count.
    program().store.profileHeader(form<Form51>().CurrentProfile()).NumberOfLayers = static_cast<int16_t>(v);
    autoRevolve();
}

}  // namespace vx
