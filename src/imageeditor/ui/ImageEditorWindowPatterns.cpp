// The image editor's pattern buttons ("Random Scrape", "Random Circle", "Grid", "Frame"), its
// "plasma" and the menu entries of the gradient maker and the Plasma Creator.
#include <cmath>

#include "core/Numbers.h"
#include "imageeditor/Patterns.h"
#include "imageeditor/ui/ImageEditorWindow.h"
#include "imageeditor/ui/PlasmaCreatorWindow.h"

namespace vx {

// Each pattern command reads its settings from the sliders and boxes when it is pressed, so
// nothing has to be kept in step between presses.
void ImageEditorWindow::connectPatterns() {
    Command3->onClick = [this] { RandomScrape(); };
    Command5->onClick = [this] { RandomCircle(); };
    Command49->onClick = [this] { DrawGrid(); };
    Command50->onClick = [this] { DrawFrame(); };
    setMenuCommand("plasmait", [this] { MakePlasma(); });
    // The gradient maker and the Plasma Creator show modeless; an open one keeps its settings.
    setMenuCommand("imagesize", [this] { ShowGradientWindow(); });
    setMenuCommand("plasmathreeme", [] { form<PlasmaCreatorWindow>().showForm(); });
}

void ImageEditorWindow::RandomScrape() {
    Picture1->hide();
    Picture5->show();
    {
        // The inner braces end the batch before the draw width is set and ReloadWorkingDib runs.
        PictureCanvas::Batch batch(Picture5->canvas());
        // The vx:: prefix is needed: inside the class the plain name finds this member, which
        // takes no arguments, and hides the free function.
        vx::RandomScrape(Picture5->canvas(), Picture1->canvas(), HScroll16->Value(), randomSource());
    }
    // Sets the foreground's draw width to the point size slider's value once the scrape is done.
    Picture1->setDrawWidth(HScroll5->Value());
    ReloadWorkingDib();
}

void ImageEditorWindow::RandomCircle() {
    RandomCircleSettings s;
    s.amount = HScroll16->Value();
    s.pointSize = HScroll5->Value();
    s.circleSize = HScroll1->Value();
    s.rndCircSize = Check4->checked();
    s.randGreys = Check5->checked();
    s.randPointSize = Check6->checked();
    s.colourReducer = Check10->checked();
    {
        // Closed by the inner brace, so the drawing batch is over before ReloadWorkingDib runs.
        PictureCanvas::Batch batch(Picture1->canvas());
        vx::RandomCircle(Picture1->canvas(), s, randomSource());
    }
    ReloadWorkingDib();
}

void ImageEditorWindow::DrawGrid() {
    Picture5->hide();
    Picture1->show();
    PictureCanvas::Batch batch(Picture1->canvas());
    vx::DrawGrid(Picture1->canvas(), HScroll7->Value(), HScroll8->Value());
}

void ImageEditorWindow::DrawFrame() {
    Picture5->hide();
    Picture1->show();
    PictureCanvas::Batch batch(Picture1->canvas());
    vx::DrawFrame(Picture1->canvas(), HScroll5->Value(), ChosenColour());
}

PlasmaCloud ImageEditorWindow::plasmaCloud() {
    // Each call builds a new cloud. The level is passed as a function, so Text8 is read whenever
    // the cloud asks and not once at the start. Progress is rounded to a whole number, with halves
    // going to the even neighbour in the default rounding mode: 2.5 gives 2.
    return PlasmaCloud(
        Picture1->canvas(), randomSource(), PlasmaDepth, PlasmaProgress,
        [this] { return Val(Text8->Text()); },
        [this](double progress) { ShowProgress(static_cast<long long>(std::nearbyint(progress))); });
}

void ImageEditorWindow::MakePlasma() { plasmaCloud().run(PlasmaQuadrantWidth, PlasmaQuadrantHeight); }

// This and adjust each work on a cloud of their own, so nothing held in the cloud object itself
// passes from one call to the next.
void ImageEditorWindow::divide(int X1, int Y1, int X2, int Y2) { plasmaCloud().divide(X1, Y1, X2, Y2); }

int32_t ImageEditorWindow::adjust(int xa, int ya, int X, int Y, int xba, int yba) {
    return plasmaCloud().adjust(xa, ya, X, Y, xba, yba);
}

}  // namespace vx
