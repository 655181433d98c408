// Procedures of the image editor that no menu or control reaches (the hidden "Open/Save Bmp" and
// "Help |" aside): working-image members, fixed picture sizes, frames and panels shown, preset brush
// sizes and small commands, offered to code that calls them.
#include <cmath>

#include "controls/PictureFiles.h"
#include "core/Errors.h"
#include "core/Numbers.h"
#include "core/PictureLimits.h"
#include "imageeditor/EditorPicture.h"
#include "imageeditor/ui/EditorFilesWindow.h"
#include "imageeditor/ui/GradientWindow.h"
#include "imageeditor/ui/ImageEditorWindow.h"

namespace vx {

void ImageEditorWindow::connectProcedures() {
    setMenuCommand("savit", [this] { OpenSaveBitmapWindow(); });
    setMenuCommand("helpmenow", [this] { ShowNotesWindow(); });
    // Dividing by 100.0 keeps the fraction: slider value 150 shows as 1.5, where whole-number
    // division would give 1.
    HScroll19->onChange = [this] { Text12->setText(NumberText(HScroll19->Value() / 100.0)); };
    HScroll20->onChange = [this] { Text14->setText(NumberText(HScroll20->Value() / 100.0)); };
}

// ---- The working image

void ImageEditorWindow::Colourise(float fHue) {
    // The caller chooses only the hue. The other value is fixed at 0.5.
    ImageFilter->Colourise(WorkImage, fHue, 0.5f);
    Render();
}

void ImageEditorWindow::GrayScale2() {
    ImageFilter->GrayScale2(WorkImage);
    Render();
}

void ImageEditorWindow::Resample(int32_t lW, int32_t lH) {
    // An unchanged size returns without rendering, and so does a width or height below 1. Neither
    // is reported to the caller.
    if (lW == WorkImage.Width() && lH == WorkImage.Height()) return;
    if (lW < 1 || lH < 1) return;
    // Both new bitmaps are made before either working image is replaced.
    const std::unique_ptr<cDIBSection> resampled = WorkImage.Resample(lH, lW);
    // Mind the argument order: WorkImage.Resample takes the height first, Create the width first.
    // A call for 200 wide and 100 high becomes Resample(100, 200) and then Create(200, 100).
    cDIBSection dest;
    // fail must not return, because the next line dereferences resampled. As it comes before
    // PutWorkingBitmaps, running out of memory leaves both working images as they were.
    if (!resampled || !dest.Create(lW, lH)) fail(ErrOutOfMemory, "Out of memory");
    PutWorkingBitmaps(*resampled, dest);
    Render();
}

void ImageEditorWindow::NegativeImage2() {
    // Checked first, so that WorkImageDest is never left half written.
    if (WorkImage.empty() || WorkImage.Width() < WorkImageDest.Width() ||
        WorkImage.Height() < WorkImageDest.Height())
        return;
    ImageFilter->AddImages2(WorkImage, WorkImageDest, -1, -255, -255, -255, 0, 0, 0, 0);
    // The result stands in WorkImageDest at this point and is painted back into WorkImage, so that
    // WorkImage holds the negative before Render is called.
    WorkImageDest.PaintPicture(WorkImage.hDC());
    Render();
}

// False means that no picture could be read, and both callers then skip their rendering. Lack of
// memory is not reported that way but through fail. The file path comes from EditorFilesWindow, so
// the choice made there decides what is loaded.
bool ImageEditorWindow::TakeWorkingPicture() {
    const QImage picture = ReadPictureFile(form<EditorFilesWindow>().BitmapFilePath());
    if (picture.isNull()) return false;
    if (!PutWorkingPicture(picture)) fail(ErrOutOfMemory, "Out of memory");
    return true;
}

void ImageEditorWindow::picturegetter() {
    if (TakeWorkingPicture()) Render();
}

void ImageEditorWindow::picturegetter2() {
    if (TakeWorkingPicture()) Render2();
}

// ---- Repeats and shortcuts of the filter and clipboard entries

void ImageEditorWindow::AddGrayNoise() { RunNoiseDialog(false); }
void ImageEditorWindow::SharpenImage() { ProcessImage(FilterSharpen); }
void ImageEditorWindow::SoftenImage() { ProcessImage(FilterSoften); }
void ImageEditorWindow::SoftenMoreImage() { ProcessImage(FilterSoftenMore); }
void ImageEditorWindow::CopyBackgroundToClipboard() { CopyToClipboard(Picture5); }
void ImageEditorWindow::HlsColourise() { ColouriseFromLevels(); }
void ImageEditorWindow::MaximumFilterShortcut() { ProcessImage(FilterMaximum); }
void ImageEditorWindow::EmbossFilterShortcut() { ProcessImage(FilterEmboss); }
// Type 13 builds no kernel: the one the filter object holds is applied.
void ImageEditorWindow::CustomKernelShortcut() { ProcessImage(FilterCustom); }
void ImageEditorWindow::CustomFilterShortcut() { RunCustomFilter(); }
void ImageEditorWindow::GrayScaleShortcut() { GrayScale(); }
void ImageEditorWindow::PasteBackgroundFromClipboard() { PasteFromClipboard(Picture5); }

// ---- Picture sizes and visibility

void ImageEditorWindow::ClearAndSizePictures(int width, int height) {
    // Both pictures are cleared and given the same size, so what was drawn on either is gone after
    // the call.
    for (PictureBox* p : {Picture1, Picture5}) {
        p->Cls();
        SetEditorPictureSize(p->canvas(), width, height);
    }
}

void ImageEditorWindow::SetPicturesSize515() { ClearAndSizePictures(515, 515); }

void ImageEditorWindow::SetPicturesSize1204() { ClearAndSizePictures(1204, 1204); }

void ImageEditorWindow::SizePicturesFromTexts() {
    // Outer height from Text15, width from Text8, both checked before anything is cleared.
    const double height = std::nearbyint(Val(Text15->Text()));
    const double width = std::nearbyint(Val(Text8->Text()));
    // NaN fails both comparisons and is refused like a side that is too large, so the later casts
    // to int are within range. A side of 0 passes. The area is multiplied as doubles, which cannot
    // overflow the way an int product could.
    const auto fits = [](double side) { return side >= 0 && side <= EditorPictureMaxSide; };
    if (!fits(height) || !fits(width) || width * height > double(EditorPictureMaxPixels)) return;
    ClearAndSizePictures(static_cast<int>(width), static_cast<int>(height));
}

void ImageEditorWindow::ShowForegroundPicture() {
    // Both calls are needed: showing one picture does not hide the other.
    Picture1->show();
    Picture5->hide();
}

void ImageEditorWindow::ShowBackgroundPicture() {
    Picture1->hide();
    Picture5->show();
}

void ImageEditorWindow::ShowImageEditor() { showForm(); }

void ImageEditorWindow::ShowDrawingChoicesFrame() { Frame16->show(); }
void ImageEditorWindow::ShowPictureSwitchFrame() { Frame13->show(); }
// These panel methods only show their frame. ShowSettingsPanel hides the twelve panels first, so
// after a call here two panels can be visible at once.
void ImageEditorWindow::ShowRandomPanel() { Frame6->show(); }
void ImageEditorWindow::ShowBlurScrapePanel() { Frame8->show(); }
void ImageEditorWindow::ShowPlasmaIntensityPanel() { Frame10->show(); }
void ImageEditorWindow::ShowPerlinPanel() { Frame9->show(); }
void ImageEditorWindow::ShowGridFramePanel() { Frame17->show(); }
void ImageEditorWindow::ShowBlurFilterPanel() { Frame15->show(); }
void ImageEditorWindow::ShowColourInfoFrame() { Frame3->show(); }
void ImageEditorWindow::ShowColourLevelFrame() { Frame4->show(); }

// ---- Presets and small commands

void ImageEditorWindow::PresetBrushSize(int v) {
    // The Box check decides which brush a preset changes: clear means the point size, ticked the
    // circle diameter, and another value changes nothing. With the check clear, a preset of 20
    // sets HScroll5 to 20, and its change handler SetPointBrushSize carries that to the pens and
    // the outline.
    if (Check8->Value() == 0) HScroll5->setValue(v);
    if (Check8->Value() == 1) HScroll1->setValue(v);
}

void ImageEditorWindow::ClearForegroundToBaseColour() { SetBaseColour(Picture1); }

void ImageEditorWindow::ShowGradientWindow() { form<GradientWindow>().showForm(); }

void ImageEditorWindow::ShowNotesWindow() {
    Form& notes = windows().open(QStringLiteral("helpme"));
    // Moved before it is shown, so the window does not appear elsewhere first.
    notes.move(0, 10);
    notes.showForm();
}

void ImageEditorWindow::GrayScale2Shortcut() { GrayScale2(); }

void ImageEditorWindow::CallEmptyMember() {}

void ImageEditorWindow::OpenSaveBitmapWindow() {
    form<EditorFilesWindow>().showForm();
    ReloadWorkingDib();
}

}  // namespace vx
