// The image editor's per-pixel separations, its range cut-out and its random colour marks: grids
// from the foreground onto the background, run on the effects layer. Only the hidden "solid (2nd)"
// and "yellow" entries reach two of them; the others are offered to code that calls them.
#include "core/Numbers.h"
#include "imageeditor/ValueEffects.h"
#include "imageeditor/ui/texture.h"

namespace vx {

void texture::connectSeparations() {
    setMenuCommand("solidit", [this] { SolidColourFill(); });
    setMenuCommand("yel", [this] { YellowSeparation(); });
}

void texture::RunSeparation(Separation member) {
    SeparationExtras extras;
    extras.chosenColour = ChosenColour();
    extras.readout = [this](const SampleReadout& r) { ShowSampleReadout(r); };
    RunEffect([&](EffectRun& run) { Separate(run, member, extras); });
}

void texture::ShowSampleReadout(const SampleReadout& r) {
    Picture3->setBackColor(r.swatch);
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
