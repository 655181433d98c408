// The image editor's circle and range copies, the random circles of the hidden Command18 and error
// diffusion behind the hidden "errordiffuse": no visible menu entry or control runs them.
#include "core/Command.h"
#include "core/Numbers.h"
#include "imageeditor/ErrorDiffusion.h"
#include "imageeditor/Patterns.h"
#include "imageeditor/ui/ImageEditorWindow.h"

namespace vx {

void ImageEditorWindow::connectCircleCopies() {
    // Below the lower edge of panel 3 "Random ", hidden.
    Command18 = new CommandButton(Frame6, "Command18", "Command18");
    Command18->setGeometry(4, Frame6->height() + 8, 120, 22);
    Command18->hide();
    Command18->onClick = [this] { DrawRandomColourCircles(); };
    setMenuCommand("errordiffuseit", [this] { ErrorDiffusion(); });
}

void ImageEditorWindow::RunCircleWalk(CircleWalkMember member) {
    RunEffect([member](EffectRun& run) { CircleWalk(run, member); });
}

void ImageEditorWindow::CircleGridAdditive() { RunCircleWalk(CircleWalkMember::GridAdditive); }
void ImageEditorWindow::CircleGridRandomColour() { RunCircleWalk(CircleWalkMember::GridRandomColour); }
void ImageEditorWindow::CircleCopy() {
    silently([this] { RunCircleWalk(CircleWalkMember::Copy); });
}
void ImageEditorWindow::CircleGrayBands() { RunCircleWalk(CircleWalkMember::GrayBands); }
void ImageEditorWindow::RangeCopy() { RunCircleWalk(CircleWalkMember::Range); }
void ImageEditorWindow::RangeCopyInColour() { RunCircleWalk(CircleWalkMember::RangeInColour); }

void ImageEditorWindow::DrawRandomColourCircles() {
    RandomColourCircleSettings s;
    s.count = CInt(Val(Text1->Text()));
    s.red = HScroll2->Value();
    s.green = HScroll3->Value();
    s.blue = HScroll4->Value();
    s.circleSize = HScroll1->Value();
    s.randomRadius = Check2->Value() == 1;
    PictureCanvas::Batch batch(Picture1->canvas());
    RandomColourCircles(Picture1->canvas(), s, randomSource());
}

void ImageEditorWindow::ErrorDiffusion() {
    RunEffect([](EffectRun& run) { DiffuseErrors(run); });
}

}  // namespace vx
