// The image editor's 9 x 9 block cut-outs, per-pixel separations, range cut-out and random colour
// marks: grids from the foreground onto the background, run on the effects layer. Only the hidden
// "poster2", "solid (2nd)" and "yellow" entries reach three of them; the others are offered to code
// that calls them.
#include "core/Numbers.h"
#include "imageeditor/BlockTransfers.h"
#include "imageeditor/ValueEffects.h"
#include "imageeditor/ui/texture.h"
#include "model/Program.h"

namespace vx {

void texture::connectSeparations() {
    setMenuCommand("solidit", [this] { SolidColourFill(); });
    setMenuCommand("yel", [this] { YellowSeparation(); });
    setMenuCommand("posterit2", [this] { SolidColourBlockCutOut(); });
}

void texture::SolidColourBlockCutOut() {
    RunEffect([](EffectRun& r) { BlockTransfer(r, program().module1, BlockMember::SolidColour); });
}

void texture::YellowBlockSeparation() {
    RunEffect([](EffectRun& r) { BlockTransfer(r, program().module1, BlockMember::Yellow); });
}

void texture::RunSeparation(Separation member) {
    SeparationExtras extras;
    extras.chosenColour = ChosenColour();
    RunEffect([&](EffectRun& run) { Separate(run, member, extras); });
}

void texture::ShowSampleReadout(const SampleReadout& r) {
    Picture3->setBackColor(r.swatch);
    if (r.swatchOnly) return;
    Label12->setCaption(IntText(r.colour));
    Label13->setCaption(IntText(r.blue));
    Label14->setCaption(IntText(r.green));
    Label15->setCaption(IntText(r.red));
    if (r.writesGray) Label16->setCaption(IntText(r.gray));
}

void texture::RedSeparation() { RunSeparation(Separation::Red); }
void texture::InvertedGraySeparation() { RunSeparation(Separation::InvertedGray); }
void texture::AdditiveColourSeparation() { RunSeparation(Separation::AdditiveColour); }
void texture::AdditiveGraySeparation() { RunSeparation(Separation::AdditiveGray); }
void texture::RandomGrayMarks() { RunSeparation(Separation::RandomGray); }
void texture::SolidColourFill() { RunSeparation(Separation::Solid); }
void texture::YellowSeparation() { RunSeparation(Separation::Yellow); }

void texture::RangeCutOutInColour() {
    RunEffect([](EffectRun& run) {
        run.settings.markBox = false;
        ValueScan(run, ValueMember::Poster);
    });
}

void texture::RandomColourMarks() {
    RunEffect([](EffectRun& run) { vx::RandomColourMarks(run); });
}

}  // namespace vx
