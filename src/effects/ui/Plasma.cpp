/*
 * Builds the plasma settings form and keeps its number boxes and gray swatches in step with their
 * sliders. The constructor creates and lays out the frames first and connects the change handlers
 * last, so the texts given at construction stand until a slider moves. load then draws a seed and
 * four starting gray levels from the program-wide random generator, and setting the level sliders
 * passes those levels on to the swatches through the same handlers.
 */
#include "effects/ui/Plasma.h"

#include <cmath>

#include "controls/Layout.h"
#include "core/Numbers.h"
#include "model/Program.h"

namespace vx {

namespace {
// The picture is created with parent as its Qt owner, so nobody deletes it by hand. Back color 0
// is black, which agrees with the start value 0 of the slider beside it.
PictureBox* swatch(QWidget* parent, const char* name) {
    auto* p = new PictureBox(parent);
    p->setObjectName(QString::fromLatin1(name));
    p->setFixedSize(33, 49);
    p->setBackColor(0);
    return p;
}
}  // namespace

Plasma::Plasma() : Form(Name, "Graylevel Plasma Creator", true) {
    auto* settings = new Frame(this, "Frame6", "Graylevel plasma settings");
    HScroll9 = new HScrollBar(settings, "HScroll9", 1, 2000, 250);
    Text3 = new TextBox(settings, "Text3", ".25");
    Text3->setToolTip("Sets size of plasma effect");
    HScroll1 = new HScrollBar(settings, "HScroll1", 1, 100, 50);
    Text1 = new TextBox(settings, "Text1", ".5");
    Text1->setToolTip("sets amount of roughness for plasma effect");
    HScroll2 = new HScrollBar(settings, "HScroll2", 1, 200, 50);
    Text2 = new TextBox(settings, "Text2", ".5");
    Text2->setToolTip("sets overall size of effect");
    RowLayout(settings)
        .row("scale", {HScroll9, Text3})
        .row("roughness", {HScroll1, Text1})
        .row("size", {HScroll2, Text2});

    auto* seedFrame = new Frame(this, "Frame2", "");
    Command1 = new CommandButton(seedFrame, "Command1", "Randomize seed");
    Command1->setToolTip("generates a new plasma pattern based on seed number shown");
    Text5 = new TextBox(seedFrame, "Text5", "12345326");
    Text5->setToolTip("seed number--change this number to create a new plasma pattern");
    RowLayout(seedFrame).row("", {Command1, Text5});

    auto* createFrame = new Frame(this, "Frame7", "");
    cmdCreateTile = new CommandButton(createFrame, "cmdCreateTile", "&Create Plasma");
    cmdCreateTile->setToolTip("create the plasma effect");
    RowLayout(createFrame).row("", {cmdCreateTile});

    auto* sizeFrame =
        new Frame(this, "Frame1", "Effect                 Height                               Width");
    HScroll16 = new HScrollBar(sizeFrame, "HScroll16", 32, 637, 635, 1, 32);
    Text4 = new TextBox(sizeFrame, "Text4", "635");
    HScroll23 = new HScrollBar(sizeFrame, "HScroll23", 32, 964, 964);
    Text6 = new TextBox(sizeFrame, "Text6", "964");
    RowLayout(sizeFrame).row("", {HScroll16, Text4, HScroll23, Text6});

    auto* grayFrame = new Frame(this, "Frame8", "Gray Min /  Max");
    HScroll18 = new HScrollBar(grayFrame, "HScroll18", 0, 255, 255);
    HScroll17 = new HScrollBar(grayFrame, "HScroll17", 0, 255, 0);
    RowLayout(grayFrame).row("", {HScroll18}).row("", {HScroll17});

    auto* levels = new Frame(this, "Frame4", "Set Graylevel RGBs");
    HScroll3 = new HScrollBar(levels, "HScroll3", 0, 255, 0);
    HScroll6 = new HScrollBar(levels, "HScroll6", 0, 255, 0);
    HScroll10 = new HScrollBar(levels, "HScroll10", 0, 255, 0);
    HScroll13 = new HScrollBar(levels, "HScroll13", 0, 255, 0);
    Picture1 = swatch(levels, "Picture1");
    Picture2 = swatch(levels, "Picture2");
    Picture3 = swatch(levels, "Picture3");
    Picture4 = swatch(levels, "Picture4");
    Command2 = new CommandButton(levels, "Command2", "Randomize");
    RowLayout(levels)
        .row("", {HScroll3, Picture1})
        .row("", {HScroll6, Picture2, Command2})
        .row("", {HScroll10, Picture3})
        .row("", {HScroll13, Picture4});

    RowLayout(this)
        .full(settings)
        .full(seedFrame)
        .full(createFrame)
        .full(sizeFrame)
        .full(grayFrame)
        .full(levels);

    // The sliders hold whole numbers, so fractions are scaled: 250 / 1000.0 gives the 0.25 that
    // Text3 starts with, and 50 / 100.0 gives 0.5. The divisors must stay doubles, as integer
    // division would drop the fraction.
    HScroll9->onChange = [this] { Text3->setText(NumberText(HScroll9->Value() / 1000.0)); };
    HScroll1->onChange = [this] { Text1->setText(NumberText(HScroll1->Value() / 100.0)); };
    HScroll2->onChange = [this] { Text2->setText(NumberText(HScroll2->Value() / 100.0)); };
    HScroll16->onChange = [this] { Text4->setText(IntText(HScroll16->Value())); };
    HScroll23->onChange = [this] { Text6->setText(IntText(HScroll23->Value())); };
    // Each level slider colors the picture in its own row. Equal red, green and blue parts make a
    // gray, so 0 shows black and 255 white.
    const std::pair<HScrollBar*, PictureBox*> corners[] = {
        {HScroll3, Picture1}, {HScroll6, Picture2}, {HScroll10, Picture3}, {HScroll13, Picture4}};
    for (auto [bar, pic] : corners) {
        // The init-captures copy the two pointers: names from a structured binding can't be
        // captured directly before C++20.
        bar->onChange = [bar = bar, pic = pic] {
            const int v = bar->Value();
            pic->setBackColor(PictureBox::RGB(v, v, v));
        };
    }
}

void Plasma::load() {
    // Taken by reference, so the draws below move the program's own generator on.
    Random& rng = program().rng;
    rng.reset();
    // A draw of 0.5 gives the seed 72000.
    Text5->setText(IntText(static_cast<long long>(std::floor(rng.next() * 144000))));
    // The seed is read back from the box and set before the four draws, so the levels come from
    // the number on show.
    rng.seed(Val(Text5->Text()));
    // A draw of 0.5 gives 125 + 1 = 126; the added 1 lifts a draw of 0 to level 1.
    for (HScrollBar* s : {HScroll3, HScroll6, HScroll10, HScroll13})
        s->setValue(static_cast<long long>(std::floor(rng.next() * 250)) + 1);
}

}  // namespace vx
