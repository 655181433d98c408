// The image editor's 9 x 9 block cut-outs, per-pixel separations, range cut-out and random colour
// marks: grids from the foreground onto the background, run on the effects layer. Only the hidden
// "poster2", "solid (2nd)" and "yellow" entries reach three of them; the others are offered to code
// that calls them.
#include "core/Numbers.h"
#include "imageeditor/BlockTransfers.h"
#include "imageeditor/ValueEffects.h"
#include "imageeditor/ui/ImageEditorWindow.h"
#include "model/Program.h"

namespace vx {

void ImageEditorWindow::connectSeparations() {
    setMenuCommand("solidit", [this] { SolidColourFill(); });
    setMenuCommand("yel", [this] { YellowSeparation(); });
    setMenuCommand("posterit2", [this] { SolidColourBlockCutOut(); });
}

void ImageEditorWindow::SolidColourBlockCutOut() {
    RunEffect([](EffectRun& r) { BlockTransfer(r, program().module1, BlockMember::SolidColour); });
}

void ImageEditorWindow::YellowBlockSeparation() {
    RunEffect([](EffectRun& r) { BlockTransfer(r, program().module1, BlockMember::Yellow); });
}

void ImageEditorWindow::RunSeparation(Separation member) {
    SeparationExtras extras;
    extras.chosenColour = ChosenColour();
    RunEffect([&](EffectRun& run) { Separate(run, member, extras); });
}

void ImageEditorWindow::ShowSampleReadout(const SampleReadout& r) {
    Picture3->setBackColor(r.swatch);
    if (r.swatchOnly) return;
    Label12->setCaption(IntText(r.colour));
    Label13->setCaption(IntText(r.blue));
    Label14->setCaption(IntText(r.green));
    Label15->setCaption(IntText(r.red));
    if (r.writesGray) Label16->setCaption(IntText(r.gray));
}

void ImageEditorWindow::RedSeparation() { RunSeparation(Separation::Red); }
void ImageEditorWindow::InvertedGraySeparation() { RunSeparation(Separation::InvertedGray); }
void ImageEditorWindow::AdditiveColourSeparation() { RunSeparation(Separation::AdditiveColour); }
void ImageEditorWindow::AdditiveGraySeparation() { RunSeparation(Separation::AdditiveGray); }
void ImageEditorWindow::RandomGrayMarks() { RunSeparation(Separation::RandomGray); }
void ImageEditorWindow::SolidColourFill() { RunSeparation(Separation::Solid); }
void ImageEditorWindow::YellowSeparation() { RunSeparation(Separation::Yellow); }

void ImageEditorWindow::RangeCutOutInColour() {
    RunEffect([](EffectRun& run) {
        run.settings.markBox = false;
        ValueScan(run, ValueMember::Poster);
    });
}

void ImageEditorWindow::RandomColourMarks() {
    RunEffect([](EffectRun& run) { vx::RandomColourMarks(run); });
}

}  // namespace vx
