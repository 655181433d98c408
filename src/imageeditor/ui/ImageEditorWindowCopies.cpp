// The image editor's step, scaled and halftone copies: procedures that no menu or control reaches,
// offered to code that calls them, run on the effects layer.
#include "imageeditor/Halftones.h"
#include "imageeditor/StepCopies.h"
#include "imageeditor/ui/ImageEditorWindow.h"

namespace vx {

// Needs no arguments: RunEffect builds the run from the window's present settings, so a slider
// moved between two calls counts from the second call on.
void ImageEditorWindow::ScaledStepCopy() {
    RunEffect([](EffectRun& run) { ScaledStepCopyWalk(run); });
}

void ImageEditorWindow::RangeStepCopy() {
    RunEffect([](EffectRun& run) { RangeStepCopyWalk(run); });
}

// Shared path of the seven colour entries below, which differ in nothing but the member they pass.
// The lambda holds the member by value and hands it on to the walk, so a further colour needs a
// StepColour value that the walk handles and a one-line entry here.
void ImageEditorWindow::RunStepColourCopy(StepColour member) {
    RunEffect([member](EffectRun& run) { StepColourCopyWalk(run, member); });
}

void ImageEditorWindow::StepGrayCopy() { RunStepColourCopy(StepColour::Gray); }
void ImageEditorWindow::StepRedCopy() { RunStepColourCopy(StepColour::Red); }
void ImageEditorWindow::StepGreenCopy() { RunStepColourCopy(StepColour::Green); }
void ImageEditorWindow::StepBlueCopy() { RunStepColourCopy(StepColour::Blue); }
void ImageEditorWindow::StepYellowCopy() { RunStepColourCopy(StepColour::Yellow); }
void ImageEditorWindow::StepCyanCopy() { RunStepColourCopy(StepColour::Cyan); }
void ImageEditorWindow::StepMagentaCopy() { RunStepColourCopy(StepColour::Magenta); }

// Same pattern as the step colours: the enumerator alone picks the halftone.
void ImageEditorWindow::RunHalftoneCopy(Halftone member) {
    RunEffect([member](EffectRun& run) { HalftoneCopyWalk(run, member); });
}

void ImageEditorWindow::HalftoneTen() { RunHalftoneCopy(Halftone::Ten); }
void ImageEditorWindow::HalftoneFour() { RunHalftoneCopy(Halftone::Four); }
void ImageEditorWindow::HalftoneSixteen() { RunHalftoneCopy(Halftone::Sixteen); }

}  // namespace vx
