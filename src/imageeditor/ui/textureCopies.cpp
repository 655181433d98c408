// The image editor's step, scaled and halftone copies: procedures that no menu or control reaches,
// offered to code that calls them, run on the effects layer.
#include "imageeditor/Halftones.h"
#include "imageeditor/StepCopies.h"
#include "imageeditor/ui/texture.h"

namespace vx {

void texture::ScaledStepCopy() {
    RunEffect([](EffectRun& run) { ScaledStepCopyWalk(run); });
}

void texture::RangeStepCopy() {
    RunEffect([](EffectRun& run) { RangeStepCopyWalk(run); });
}

void texture::RunStepColourCopy(StepColour member) {
    RunEffect([member](EffectRun& run) { StepColourCopyWalk(run, member); });
}

void texture::StepGrayCopy() { RunStepColourCopy(StepColour::Gray); }
void texture::StepRedCopy() { RunStepColourCopy(StepColour::Red); }
void texture::StepGreenCopy() { RunStepColourCopy(StepColour::Green); }
void texture::StepBlueCopy() { RunStepColourCopy(StepColour::Blue); }
void texture::StepYellowCopy() { RunStepColourCopy(StepColour::Yellow); }
void texture::StepCyanCopy() { RunStepColourCopy(StepColour::Cyan); }
void texture::StepMagentaCopy() { RunStepColourCopy(StepColour::Magenta); }

void texture::RunHalftoneCopy(Halftone member) {
    RunEffect([member](EffectRun& run) { HalftoneCopyWalk(run, member); });
}

void texture::HalftoneTen() { RunHalftoneCopy(Halftone::Ten); }
void texture::HalftoneFour() { RunHalftoneCopy(Halftone::Four); }
void texture::HalftoneSixteen() { RunHalftoneCopy(Halftone::Sixteen); }

}  // namespace vx
