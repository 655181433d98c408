// Painting on the image editor's pictures: the mouse handlers of the foreground and the
// background, which run the painting steps of imageeditor/Painting.h on the picture under the mouse.
#include <algorithm>
#include <cmath>

#include "core/Numbers.h"
#include "imageeditor/Palette.h"
#include "imageeditor/ui/ImageEditorWindow.h"
#include "model/Program.h"
#include "view/ui/ShapeOutline.h"
#include "view/ui/ViewOptionsWindow.h"

namespace vx {

namespace {

// The pixel a mouse coordinate lies on, kept within the whole numbers a picture can hold.
int floorPixel(double v) {
    // Converting NaN, an infinity or a value outside int's range to int is undefined, so the
    // finite test and the clamp both come before the cast. For example, 12.9 gives 12, -0.3 gives
    // -1, and everything further left or above also ends at -1.
    if (!std::isfinite(v)) return -1;
    return static_cast<int>(std::clamp(std::floor(v), -1.0, double(1 << 30)));
}

}  // namespace

// Both pictures share the same three handlers and are told apart by the pointer each lambda passes
// on. Shape2 is made here and is used without a null test by PictureMouseMove and
// SetPointBrushSize, so this must have run before the mouse or the point size slider reaches them.
void ImageEditorWindow::connectPainting() {
    // The brush outline: a circle as wide as the point size, 25 x 25 at the start.
    Shape2 = new ShapeOutline(Picture1, "Shape2");
    Shape2->setShape(ShapeOutline::CircleShape);
    Shape2->setWidth(25);
    Shape2->setHeight(25);
    // The lambdas copy p. A capture by reference would dangle once the loop variable is gone.
    for (PictureBox* p : {Picture1, Picture5}) {
        p->onMouseDown = [this, p](int button, int, double x, double y) {
            PictureMouseDown(p, button, x, y);
        };
        p->onMouseMove = [this, p](int button, int, double x, double y) {
            PictureMouseMove(p, button, x, y);
        };
        p->onMouseUp = [this, p](int, int, double, double) { PictureMouseUp(p); };
    }
    // The palette strip picks on mouse moves, with no handler for the press here. It is also the
    // one picture whose shift state is passed on, because ColourPick tests for Alt.
    Picture11->onMouseMove = [this](int button, int shift, double x, double y) {
        ColourPick(button, shift, x, y);
    };
    setMenuCommand("set1", [this] { SetBaseColour(Picture1); });
    setMenuCommand("set2", [this] { SetBaseColour(Picture5); });
}

void ImageEditorWindow::PictureMouseDown(PictureBox* picture, int button, double x, double y) {
    if (picture == Picture1) {
        // Only a press on the foreground stores a click point. A press on the background leaves
        // the earlier one in place.
        program().clickPoint[0] = static_cast<float>(x);
        program().clickPoint[1] = static_cast<float>(y);
    }
    // Set by any button on either picture and cleared in PictureMouseUp. PictureMouseMove tests it
    // only against 0.
    DrawingFlag = -1;
    // Stamping at the press lets a click without any movement leave a mark. While the mouse moves,
    // stamps come from the ProfileStamp step instead.
    if (picture == Picture1 && button == LeftButton && Check7->checked()) {
        PictureCanvas::Batch batch(Picture1->canvas());
        StampProfile(Picture1->canvas(), x, y, program().store, form<ViewOptionsWindow>().CurrentProfile());
    }
}

void ImageEditorWindow::PictureMouseMove(PictureBox* picture, int button, double x, double y) {
    PictureBox* other = picture == Picture1 ? Picture5 : Picture1;
    RandomSource& random = randomSource();
    Label2->setCaption(NumberText(x));
    Label5->setCaption(NumberText(y));
    random.reseedFromClock();
    // The pixel is read before any step paints, so the readout and the ColourPick step see the
    // colour as it was before this move. A negative result is replaced by colour 1.
    const int at = picture->pixel(floorPixel(x), floorPixel(y));
    const int colour = at < 0 ? 1 : at;
    ShowCurrentColour(colour);
    // Centres the outline on the mouse: with a width of 24 and x at 100, the left edge is 88. The
    // width serves for the top as well, because SetPointBrushSize keeps width and height equal.
    Shape2->setLeft(x - Shape2->Width() / 2);
    Shape2->setTop(y - Shape2->Width() / 2);

    PictureCanvas& p = picture->canvas();
    // The batch object lives until the handler returns, so it spans all the steps of this move.
    PictureCanvas::Batch batch(p);
    const PaintOptions o = paintOptions();
    const bool drawing = DrawingFlag != 0;
    const int size = HScroll17->Value();
    // Carries the result of the Radius step to a later DotOrCircle step of the same move. It
    // starts again at 0 with each move, so the order of the plan matters.
    int radius = 0;
    for (const PaintStep step : PlanMove(button, drawing, o)) {
        switch (step) {
            case PaintStep::ColourPick: {
                const ColourParts parts = SplitColour(colour);
                // The picked colour goes into the level sliders, not straight to the pens.
                // SetColourLevel, their change handler, turns the three levels into the pen colour
                // of both pictures.
                HScroll2->setValue(parts.red);
                HScroll3->setValue(parts.green);
                HScroll4->setValue(parts.blue);
                break;
            }
            case PaintStep::RandomGrey:
                RandomGreyPen(p, random);
                break;
            case PaintStep::RandomPenWidth:
                // This step is given both canvases, whichever picture the mouse is on, unlike the
                // pen colour steps, which take only the canvas under the mouse.
                RandomPenWidth(Picture1->canvas(), Picture5->canvas(), HScroll5->Value(), random);
                break;
            case PaintStep::RandomColour:
            case PaintStep::ReducerColour:
                RandomColourPen(p, random);
                break;
            case PaintStep::ProfileStamp:
                StampProfile(p, x, y, program().store, form<ViewOptionsWindow>().CurrentProfile());
                break;
            case PaintStep::Reseed:
                random.reseedFromClock();
                break;
            case PaintStep::Radius:
                radius = BrushRadius(HScroll1->Value(), o.rndCircSize, random);
                break;
            case PaintStep::DotOrCircle:
                DotOrCircle(p, x, y, o.circle, radius);
                break;
            case PaintStep::Patch: {
                PatchSettings patch;
                patch.circle = o.circle;
                patch.circleSize = HScroll1->Value();
                patch.rndCircSize = o.rndCircSize;
                // Size and amount come from the text boxes, not from the sliders beside them.
                patch.size = Val(Text3->Text());
                patch.amount = Val(Text1->Text());
                // The flag is true only when the left button is reported and a press has set
                // DrawingFlag.
                Patch(p, x, y, patch, button == LeftButton && drawing, random);
                break;
            }
            case PaintStep::Blur:
                BlurSquare(p, x, y, size, Val(Text11->Text()));
                break;
            case PaintStep::Scrape:
                ScrapeSquare(p, other->canvas(), x, y, size);
                break;
            case PaintStep::Box:
                BoxSquare(p, x, y, size);
                break;
        }
    }
}

void ImageEditorWindow::PictureMouseUp(PictureBox* picture) {
    DrawingFlag = 0;
    // Only a release over the foreground calls ReloadWorkingDib. A stroke on the background ends
    // with the flag alone.
    if (picture == Picture1) ReloadWorkingDib();
}

}  // namespace vx
