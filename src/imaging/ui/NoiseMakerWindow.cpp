/*
 * Turns the sliders and the check box into settings for a Perlin noise picture and hands the
 * result to the view window. The handlers keep Scale, OctaveLimit and Absolute in step with the
 * controls, while a size slider replaces the Picture buffer itself. The Go button then draws into
 * whatever buffer is current. load must run before that, because it creates the noise object and
 * the first buffer.
 */
#include "imaging/ui/NoiseMakerWindow.h"

#include <cmath>

#include "controls/Layout.h"
#include "core/Errors.h"
#include "core/Numbers.h"
#include "core/RandomSource.h"
#include "imageeditor/PerlinWalk.h"
#include "model/Program.h"
#include "view/ui/ViewWindow.h"

namespace vx {

NoiseMakerWindow::NoiseMakerWindow() : Form(Name, "Noise maker", false) {
    // A fixed tool window: no minimise or maximise button, no taskbar entry.
    setWindowFlags(Qt::Tool | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // The window is sized in pixels at 15 twips each, 223 x 288, while AtTwips takes the controls'
    // places in twips.
    setFixedSize(3345 / 15, 4320 / 15);
    Frame1 = AtTwips(new Frame(this, "Frame1"), 0, 0, 3255, 4215);
    chkAbsolute = AtTwips(new CheckBox(Frame1, "chkAbsolute", "&Use Absolute Value"), 720, 240, 1695, 255);
    chkAbsolute->setToolTip("does no enhancing of brightness level in outputs");
    lblOctaves =
        AtTwips(TipLabel(Frame1, "lblOctaves", "&Octaves", "amount of re-iterations"), 720, 840, 1695, 195);
    hscOctaves = AtTwips(new HScrollBar(Frame1, "hscOctaves", 1, 6, 1), 720, 1080, 1695, 255);
    lblScale = AtTwips(TipLabel(Frame1, "lblScale", "&Scale", "size of noise "), 720, 1560, 1695, 195);
    hscScale = AtTwips(new HScrollBar(Frame1, "hscScale", 1, 16, 1), 720, 1800, 1695, 255);
    Label1 = AtTwips(TipLabel(Frame1, "Label1", "Size", "Image Size"), 720, 2280, 1095, 255);
    Label2 = AtTwips(new Label(Frame1, "Label2", "H"), 240, 2640, 375, 255);
    HScroll1 = AtTwips(new HScrollBar(Frame1, "HScroll1", 128, 660, 600), 720, 2640, 1695, 255);
    Text1 = AtTwips(new TextBox(Frame1, "Text1", "600"), 2520, 2640, 615, 285);
    Label3 = AtTwips(new Label(Frame1, "Label3", "W"), 240, 3000, 375, 255);
    HScroll2 = AtTwips(new HScrollBar(Frame1, "HScroll2", 128, 964, 600), 720, 3000, 1695, 255);
    Text2 = AtTwips(new TextBox(Frame1, "Text2", "600"), 2520, 3000, 615, 285);
    cmdAnimate = AtTwips(TipButton(Frame1, "cmdAnimate", "&Go", "Creates Effect"), 960, 3480, 975, 495);
    Command1 = AtTwips(new CommandButton(Frame1, "Command1", "send to clipboard"), 2160, 3600, 975, 375);
    Command1->hide();

    hscOctaves->onChange = [this] {
        lblOctaves->setCaption("Octaves: " + IntText(hscOctaves->Value()));
        // Each step doubles the limit: slider 1 gives 1, 3 gives 4 and 6 gives 32.
        OctaveLimit = static_cast<int32_t>(1) << (hscOctaves->Value() - 1);
    };
    hscScale->onChange = [this] {
        lblScale->setCaption("Scale: " + IntText(hscScale->Value()));
        Scale = hscScale->Value();
    };
    // Each slider passes its own last good size by reference, so a failed resize can put back just
    // the slider that moved.
    HScroll1->onChange = [this] { resizePicture(HScroll1, Text1, shownHeight_); };
    HScroll2->onChange = [this] { resizePicture(HScroll2, Text2, shownWidth_); };
    chkAbsolute->onClick = [this] { Absolute = chkAbsolute->checked(); };
    cmdAnimate->onClick = [this] { PerlinNoiseImage(); };
}

void NoiseMakerWindow::load() {
    Perlin = std::make_unique<cPerlin3D>();
    // 640 x 640, although the size boxes show 600 until a size slider moves. Without the memory for
    // it the window does not open: its next use makes it anew.
    if (!Picture.Create(640, 640)) {
        windows().unload(objectName());
        fail(ErrOutOfMemory, "Out of memory");
    }
    Depth = 0.01;
    // The handlers are called directly because Scale and OctaveLimit start at 0; without this, Go
    // would use those zeros until each slider had been moved.
    hscOctaves->onChange();
    hscScale->onChange();
}

void NoiseMakerWindow::resizePicture(ScrollBar* moved, TextBox* box, int& shown) {
    // The new buffer is built in a local, so a failed Create leaves Picture as it was. Width comes
    // from HScroll2 and height from HScroll1.
    cDIBSection made;
    if (!made.Create(HScroll2->Value(), HScroll1->Value())) {
        moved->showValue(shown);
        fail(ErrOutOfMemory, "Out of memory");
    }
    box->setText(IntText(moved->Value()));
    // After the swap the old buffer belongs to the local and goes with it on return.
    Picture.swap(made);
    shown = moved->Value();
}

void NoiseMakerWindow::PerlinNoiseImage() {
    // The editor's walk without grain: 128 + 128 x the sum, or 255 x the absolute sum.
    PerlinWalkSettings s;
    s.scale = Scale;
    s.octaveLimit = OctaveLimit;
    s.absolute = Absolute;
    s.depth = Depth;
    s.level = 128;
    s.grain = false;
    // The walk's signature asks for a random source even though grain is switched off here.
    GeneratorSource unused(program().rng, SystemClock());
    PerlinNoiseWalk(Picture, *Perlin, s, unused, {});
    ViewWindow& view = form<ViewWindow>();
    Picture.PaintPicture(view.Picture1->image(), 0, 0, -1, -1, 0, 0, SRCCOPY);
    // QImage::copy makes a deep copy, so the picture handed over shares no pixels with Picture1's
    // own image.
    view.ShowLoadedPicture(view.Picture1->image().copy());
}

}  // namespace vx
