// The image editor's filter menu and its Perlin noise: every filter runs on WorkImage, leaves its
// result there and shows it in one of the two pictures.
#include "imageeditor/ui/ImageEditorWindow.h"
#include "imaging/mHLSRGB.h"

namespace vx {

void ImageEditorWindow::connectFilterMenu() {
    // The twenty entries in menu order: a filter type of ImageFilter, or a command of the editor.
    struct Entry {
        const char* name;
        int32_t filterType;
        Handler command;
    };
    const Entry entries[] = {
        {"customit", 0, [this] { RunCustomFilter(); }},
        {"greyit", 0, [this] { GrayScale(); }},
        // The two sharpen entries are named the other way round: "sharpen" is the plain one.
        {"sharpenmoreit", FilterSharpen, {}},
        {"sharptenit", FilterSharpenMore, {}},
        {"unsharpen", FilterUnsharpen, {}},
        {"lightenit", 0, [this] { Lighten(); }},
        {"darkenit", 0, [this] { fade(); }},
        {"negatory", 0, [this] { NegativeImage(); }},
        {"blackwhite", 0, [this] { BlackAndWhite(); }},
        {"colorizeit", 0, [this] { ColouriseFromLevels(); }},
        {"emobossit", FilterEmboss, {}},
        {"Softenit", FilterSoften, {}},
        {"SoftenMoreit", FilterSoftenMore, {}},
        {"blur2", FilterBlur, {}},
        {"blurmore", FilterBlurMore, {}},
        {"maxi", FilterMaximum, {}},
        {"minimun", FilterMinimum, {}},
        {"medianit", FilterMedian, {}},
        {"noisie", 0, [this] { RunNoiseDialog(false); }},
        {"colnoise", 0, [this] { RunNoiseDialog(true); }},
    };
    for (const Entry& entry : entries) {
        const int32_t type = entry.filterType;
        setMenuCommand(QString::fromLatin1(entry.name),
                       entry.command ? entry.command : Handler([this, type] { ProcessImage(type); }));
    }
    Command2->onClick = [this] { RegularNoise(); };
}

void ImageEditorWindow::setFilterDialogs(EditorFilterDialogs* dialogs) {
    dialogs_ = dialogs ? dialogs : &realDialogs_;
}

// ---- The filter members

void ImageEditorWindow::ProcessImage(int32_t eType) {
    ImageFilter->setFilterType(eType);
    ImageFilter->ProcessImage(WorkImage, WorkImageDest);
    Render2();
}

void ImageEditorWindow::LoadCustomFilter(const cImageProcessDIB& ci) {
    // Setting the size clears the kernel, so the cells come last.
    ImageFilter->setFilterType(FilterCustom);
    ImageFilter->setFilterWeight(ci.FilterWeight());
    const int32_t n = ci.FilterArraySize();
    ImageFilter->setFilterArraySize(n);
    for (int32_t iX = -(n / 2); iX <= n / 2; ++iX)
        for (int32_t iY = -(n / 2); iY <= n / 2; ++iY)
            ImageFilter->setFilterValue(iX, iY, ci.FilterValue(iX, iY));
}

void ImageEditorWindow::AddNoise(bool bRandom, int32_t lAmount) {
    ImageFilter->AddNoise(WorkImage, lAmount, bRandom);
    Render2();
}

void ImageEditorWindow::AddNoise2(bool bRandom, int32_t lAmount) {
    ImageFilter->AddNoise2(WorkImage, lAmount, bRandom);
    Render2();
}

void ImageEditorWindow::Lighten() {
    ImageFilter->Lighten(WorkImage, 20);
    Render();
}

void ImageEditorWindow::fade() {
    ImageFilter->fade(WorkImage, 240);
    Render();
}

void ImageEditorWindow::BlackAndWhite() {
    // The filter ends by copying its black and white result back into WorkImage.
    ImageFilter->BlackAndWhite(WorkImage, WorkImageDest);
    Render();
}

void ImageEditorWindow::GrayScale() {
    ImageFilter->GrayScale(WorkImage);
    Render2();
}

void ImageEditorWindow::NegativeImage() {
    ImageFilter->AddImages(WorkImage, WorkImageDest, -1, -255, -255, -255, 0, 0, 0, 0);
    WorkImageDest.PaintPicture(WorkImage.hDC(), 0, 0, -1, -1, 0, 0, SRCCOPY);
    Render();
}

void ImageEditorWindow::ColouriseFromLevels() {
    float hue = 0, saturation = 0, lightness = 0;
    RGBToHLS(HScroll2->Value(), HScroll3->Value(), HScroll4->Value(), hue, saturation, lightness);
    ImageFilter->Colourise(WorkImage, hue, saturation);
    Render();
}

bool ImageEditorWindow::RunCustomFilter() {
    const CustomFilterOutcome outcome = dialogs_->AskCustomFilter(this);
    if (outcome.Cancelled) return false;
    // An OK that refused the grid, followed by the close box, leaves no kernel: nothing to filter.
    if (!outcome.Accepted || !outcome.ImageProcess) return false;
    LoadCustomFilter(*outcome.ImageProcess);
    ProcessImage(FilterCustom);
    return true;
}

void ImageEditorWindow::RunNoiseDialog(bool colour) {
    const AddNoiseSettings settings = dialogs_->AskNoise(this);
    if (settings.Cancelled) return;
    const bool random = settings.Random;
    const int32_t percentage = settings.Percentage;
    if (colour)
        AddNoise2(random, percentage);
    else
        AddNoise(random, percentage);
}

// ---- Perlin noise

PerlinWalkSettings ImageEditorWindow::perlinSettings(bool shear) const {
    PerlinWalkSettings s;
    s.scale = NoiseScale;
    s.octaveLimit = NoiseOctaveLimit;
    s.absolute = NoiseAbsolute;
    s.depth = NoiseDepth;
    s.level = HScroll32->Value();
    s.noiseLevel = HScroll29->Value();
    s.shear = shear;
    return s;
}

void ImageEditorWindow::RegularNoise() {
    RandomSource& rng = randomSource();
    rng.reseedFromClock();
    ProgressBar1->setValue(0);
    ProgressBar1->setMax(4098);
    const int width = WorkImage.Width();
    PerlinNoiseWalk(WorkImage, *PerlinNoise, perlinSettings(false), rng, [this, width](int done) {
        // The bar moves after every column but the last.
        if (done < width) ShowProgress(done);
    });
    Render2();
}

}  // namespace vx
