// The image editor's noise and dot tools: "Streaks" and the absolute box of the Perlin panel,
// "Random Point" of the "Random " panel and the "Blur filter" of panel 9.
#include "imageeditor/BlockBlur.h"
#include "imageeditor/ui/ImageEditorWindow.h"

namespace vx {

namespace {

// The foreground's drawing area, in pixels, for the block blur.
class ForegroundPixels : public BlurPixels {
public:
    explicit ForegroundPixels(PictureCanvas& canvas) : canvas_(canvas) {}
    int width() const override { return canvas_.image().width(); }
    int height() const override { return canvas_.image().height(); }
    int32_t pixel(int x, int y) const override { return canvas_.pixel(x, y); }
    void setPixel(int x, int y, int32_t colour) override { canvas_.setPixel(x, y, colour); }

private:
    PictureCanvas& canvas_;
};

}  // namespace

void ImageEditorWindow::connectTools() {
    cmdAnimate->onClick = [this] { DrawStreaks(); };
    chkAbsolute->onClick = [this] { SetPerlinAbsolute(); };
    Command14->onClick = [this] { DrawRandomPoints(); };
    Command17->onClick = [this] { BlurFilter(); };
}

void ImageEditorWindow::SetPerlinAbsolute() { NoiseAbsolute = chkAbsolute->checked(); }

void ImageEditorWindow::DrawStreaks() {
    RandomSource& rng = randomSource();
    rng.reseedFromClock();
    ProgressBar1->setValue(0);
    ProgressBar1->setMax(4098);
    // The bar follows every column; a work image wider than the bar's maximum holds it there.
    PerlinNoiseWalk(WorkImage, *PerlinNoise, perlinSettings(true), rng,
                    [this](int done) { ShowProgress(done); });
    Render2();
}

void ImageEditorWindow::DrawRandomPoints() {
    RandomSource& rng = randomSource();
    rng.reseedFromClock();
    const int pointSize = HScroll5->Value();
    int size = pointSize;
    PictureCanvas& canvas = Picture1->canvas();
    const QSize outer = canvas.outerSize();
    const auto draw = [&rng](double range) { return static_cast<int>(std::floor(range * rng.next())); };
    {
        PictureBox::Batch batch(*Picture1);
        PictureCanvas::DotScan scan(canvas);
        const int amount = HScroll16->Value();
        for (int i = 0; i <= amount; ++i) {
            const int x = draw(outer.width());
            const int y = draw(outer.height());
            if (Check6->checked()) size = draw(pointSize) + 1;
            if (Check10->checked()) {
                const int r = draw(255) + 1;
                const int g = draw(255) + 1;
                const int b = draw(255) + 1;
                Picture1->setForeColor(PictureBox::RGB(r, g, b));
            }
            if (Check5->checked()) {
                const int g = draw(255) + 1;
                Picture1->setForeColor(PictureBox::RGB(g, g, g));
            }
            Picture1->setDrawWidth(size);
            Picture1->PSet(x, y);
        }
    }
    Picture1->setDrawWidth(pointSize);
    ReloadWorkingDib();
}

void ImageEditorWindow::BlurFilter() {
    ShowProgress(0);
    ForegroundPixels pixels(Picture1->canvas());
    PictureBox::Batch batch(*Picture1);
    BlockBlur(pixels, [this] { Picture1->Refresh(); });
}

}  // namespace vx
