/*
 * Builds the image editor's window from controls at fixed places and keeps its working bitmaps
 * matched to the chosen image size. The constructor makes the menus, the settings column and the
 * two pictures, then wires their commands; load must follow, because WorkImage, ImageFilter and
 * PerlinNoise are empty until it runs. Pixels travel from the foreground into WorkImage through
 * ReloadWorkingDib, and back onto a picture through Render (background) or Render2 (foreground). A
 * size change makes its new bitmaps first and swaps them in last, so running out of memory leaves
 * the old state in place. Menu entries find their commands by name when clicked, through one
 * shared map.
 */
#include "imageeditor/ui/ImageEditorWindow.h"

#include <QAction>
#include <QMenuBar>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "controls/Layout.h"
#include "controls/MenuBuilder.h"
#include "core/Clock.h"
#include "core/Errors.h"
#include "core/Numbers.h"
#include "imageeditor/EditorPicture.h"
#include "imageeditor/Palette.h"
#include "model/Program.h"

namespace vx {

namespace {

// The client area's design layout, in pixels.
constexpr int ColumnWidth = 201;
// The settings panels share this one place, so the stacking order decides which is seen. It covers
// rows 520 to 672.
constexpr QRect PanelPlace(0, 520, ColumnWidth, 153);

// Places a new control and hands back the same pointer with its own type, so creating, placing and
// storing it fit in one expression.
template <class W>
W* at(W* w, int x, int y, int width, int height) {
    w->setGeometry(x, y, width, height);
    return w;
}

// A frame of the settings column; it covers what lies under it (the stacked panels).
Frame* frameAt(QWidget* parent, const char* name, const char* caption, const QRect& r) {
    auto* f = at(new Frame(parent, QString::fromLatin1(name), caption), r.x(), r.y(), r.width(), r.height());
    f->setAutoFillBackground(true);
    return f;
}

}  // namespace

ImageEditorWindow::ImageEditorWindow()
    : Form(Name, "Pixwright", false),
      programSource_(program().rng, SystemClock()),
      randomSource_(&programSource_) {
    auto* client = new QWidget(this);
    client->setObjectName("textureClient");
    // The smallest size that holds the whole layout: the picture area ends at 280 + 977 = 1257 and
    // the progress bar at 683 + 17 = 700.
    client->setMinimumSize(1257, 700);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    menuBar_ = new QMenuBar(this);
    menuBar_->setObjectName("textureMenu");
    // As the layout's menu bar it sits outside the content area, so y = 0 in the client lies just
    // below the menus and the fixed places need no offset.
    outer->setMenuBar(menuBar_);
    outer->addWidget(client);

    buildMenus();
    buildSettingsColumn(client);

    // The palette strip, the pans and the picture area.
    Picture11 = at(new PictureBox(client), 200, 0, 73, 673);
    Picture11->setObjectName("Picture11");
    Picture11->setToolTip("pallete---left click to choose color  right click to set point/circle size");
    Picture11->setKeepsLoadedPicture(true);
    Picture11->canvas().setBorder(1);
    Picture11->canvas().setOuterSize(QSize(73, 673));
    Picture11->setBackColor(0);
    Picture11->setImage(PaletteStripPicture());
    // Starts at 0, which matches the place (0, 0) that setUpPictures gives both pictures. Its
    // neighbours overlap it by one pixel column: the strip ends at 273 and the picture area begins
    // at 280.
    VScroll1 = at(new VScrollBar(client, "VScroll1", -4096, 4096, 0, 1, 10), 272, 0, 9, 665);
    Picture9 = at(new PictureBox(client), 280, 0, 977, 673);
    Picture9->setObjectName("Picture9");
    Picture9->setBackColor(PictureBox::RGB(192, 192, 192));
    HScroll22 = at(new HScrollBar(client, "HScroll22", -4096, 4096, 0, 1, 10), 280, 672, 737, 9);
    // The handler reads Picture1 and Picture5 only when it runs, so it can be assigned before
    // setUpPictures makes them. It must not fire earlier, since those pointers have no initial
    // value.
    VScroll1->onChange = [this] { PanPictures(); };
    HScroll22->onChange = [this] { PanPictures(); };

    // Needs Picture9, which becomes the parent of both pictures.
    setUpPictures();
    connectPainting();
    connectFilterMenu();
    connectPictureMenus();
    connectTools();
    connectEffects();
    connectPatterns();
    buildCanyonPanel();
    connectProcedures();
    connectSeparations();
    connectCircleCopies();

    // The image editor opens maximized.
    setWindowState(windowState() | Qt::WindowMaximized);
}

// The controls made here have a parent widget that deletes them, so the raw pointers need no
// delete.
ImageEditorWindow::~ImageEditorWindow() = default;

void ImageEditorWindow::setUpPictures() {
    // Both pictures are children of Picture9 and share one origin. Panned outside it, they are cut
    // off at its edges instead of covering the settings column.
    Picture5 = new PictureBox(Picture9);
    Picture5->setObjectName("Picture5");
    Picture1 = new PictureBox(Picture9);
    Picture1->setObjectName("Picture1");
    SetUpEditorPicture(Picture1->canvas(), ForegroundBackColour);
    SetUpEditorPicture(Picture5->canvas(), BackgroundBackColour);
    for (PictureBox* p : {Picture1, Picture5}) {
        p->setKeepsLoadedPicture(true);
        p->canvas().setPlace(QPoint(0, 0));
    }
    // The foreground lies over the background.
    Picture1->raise();
    // Only the foreground is given the cross cursor here.
    Picture1->setCursor(Qt::CrossCursor);
}

// ---- Menus

void ImageEditorWindow::buildMenus() {
    // The first string of each pair is the entry's key in menuCommands_, and the second is only
    // its caption. Changing a caption is harmless, while changing a key cuts the entry off from
    // the command registered under it.
    MenuBuilder b;
    // Makes the click handler for one entry. It looks the name up at each click rather than now,
    // so commands can be registered after the menus are built or replaced later. A missing or
    // empty command does nothing.
    const auto entry = [this](const char* name) {
        const QString n = QString::fromLatin1(name);
        return [this, n] {
            auto it = menuCommands_.find(n);
            if (it != menuCommands_.end() && it->second) it->second();
        };
    };
    // Entries of the hidden list get a name and a handler just like the shown ones, so code can
    // still reach them by name.
    const auto items = [&](QMenu* m, std::initializer_list<std::pair<const char*, const char*>> shown,
                           std::initializer_list<std::pair<const char*, const char*>> hidden) {
        for (const auto& [name, caption] : shown) b.item(m, name, caption, entry(name));
        for (const auto& [name, caption] : hidden) b.item(m, name, caption, entry(name), {}, false, false);
    };

    items(b.menu(menuBar_, "filetiall", "Files |"),
          {{"openme1st", "Open into Foreground image"},
           {"saveme1st", "Save Foreground image to bmp"},
           {"openme2nd", "Open into Background image"},
           {"saveme2nd", "Save Background image to bmp"}},
          {{"savit", "Open/Save Bmp  "}});
    items(b.menu(menuBar_, "effectit", " Effects  |"),
          {{"sizeithalf", "size 1/2"},
           {"sizeit", "size 2x"},
           {"greyten", "gray 10 levels"},
           {"whitenoise", "white noise"},
           {"thresholdit", "threshold"},
           {"posterit", "poster"},
           {"halftoneier", "halftone"},
           {"transfergray", "transfer to Background (gray)"},
           {"transfercolor", "transfer to Background (color)"},
           {"transferneg", "transfer to Background (gray neg)"},
           {"transferto2ndcolr", "transfer to Background (color neg)"},
           {"plasmait", "plasma"},
           {"plasmathreeme", "PlasmaCreator"}},
          {{"errordiffuseit", "errordiffuse"},
           {"addcolorit", "colorize2"},
           {"solidit", "solid (2nd)"},
           {"magentafast", "magenta"},
           {"yel", "yellow"},
           {"cyanfast", "cyan"},
           {"ci", "cyan (slow)"},
           {"posterit2", "poster2"}});
    // Keys and captions do not always agree: "sharpenmoreit" is shown as "sharpen" and
    // "sharptenit" as "sharpenmore". Register commands by the key.
    items(b.menu(menuBar_, "filterit", "  Filters (Foreground only)  |"),
          {{"customit", "custom"},
           {"greyit", "grayscale"},
           {"sharpenmoreit", "sharpen"},
           {"sharptenit", "sharpenmore"},
           {"unsharpen", "unsharpen"},
           {"lightenit", "lighten"},
           {"darkenit", "darken"},
           {"negatory", "negative"},
           {"blackwhite", "b/w"},
           {"colorizeit", "colorize"},
           {"emobossit", "emboss"},
           {"Softenit", "soften"},
           {"SoftenMoreit", "SoftenMore"},
           {"blur2", "blur"},
           {"blurmore", "blurmore"},
           {"maxi", "maximum"},
           {"minimun", "minimum"},
           {"medianit", "median"},
           {"noisie", "noise (gray)"},
           {"colnoise", "noise (color)"}},
          {});
    items(b.menu(menuBar_, "transferit", "Copy Options |"),
          {{"transferto2", "copy Foreground to Background"},
           {"transfertoone", "copy Background to Foreground"}},
          {{"transfer2to3", "copy 2 to 3"},
           {"transfer3to2", "copy 3 to 2"},
           {"transferoneto3", "copy 1 to 3"}});
    items(b.menu(menuBar_, "edit", "  Clipboard Options |"),
          {{"savecliper", "save to clipbd (Foreground)"},
           {"savetoclipboard2nd", "Save to clipboard (Background)"},
           {"getclkip", "get from clipboard (Foreground)"},
           {"getclip2nd", "get from clipboard (Background)"},
           {"wallpaperme", "Set to Wallpaper"}},
          {});
    // These entries sit directly on the bar and act as commands themselves, without a drop-down.
    b.command(menuBar_, "imagesize", "Gradiant maker  |", entry("imagesize"));
    b.command(menuBar_, "set1", " Set Basecolor-Foreground  |", entry("set1"));
    b.command(menuBar_, "set2", " Set Basecolor-Background  |", entry("set2"));
    b.command(menuBar_, "helpmenow", "Help |", entry("helpmenow"), false, false);
    b.command(menuBar_, "baker", "Go to Vextorin  |", entry("baker"));
    b.command(menuBar_, "colorit", "Effects", entry("colorit"), false, false);
    b.command(menuBar_, "blk", "black", entry("blk"), false, false);

    // "Go to Vextorin" hides the window; its pictures and settings stay.
    setMenuCommand("baker", [this] { hideForm(); });
}

// The search covers all descendants of the menu bar, not just its direct children.
QAction* ImageEditorWindow::menuEntry(const QString& name) const {
    return menuBar_->findChild<QAction*>(name);
}

// Replaces any earlier command of that name and takes effect at the next click. A name that
// matches no entry is stored without complaint and is never run by the menus.
void ImageEditorWindow::setMenuCommand(const QString& name, Handler command) {
    menuCommands_[name] = std::move(command);
}

// ---- The settings column

void ImageEditorWindow::buildSettingsColumn(QWidget* client) {
    // The places are measured in the client area. Frames are made before the controls that take
    // them as parent.
    Frame1 = frameAt(client, "Frame1", "Brush", QRect(0, 16, ColumnWidth, 39));
    // From here down, each frame overlaps the next by one pixel row: this one ends at 56 + 89 =
    // 145 and Frame3 begins at 144. Keep the overlap when moving frames.
    Frame16 = frameAt(client, "Frame16", "", QRect(0, 56, ColumnWidth, 89));
    Frame3 = frameAt(client, "Frame3", "", QRect(0, 144, ColumnWidth, 33));

    Frame13 = frameAt(client, "Frame13", "", QRect(0, 176, ColumnWidth, 41));
    HScroll35 = at(new HScrollBar(Frame13, "HScroll35", 1, 2, 1), 8, 14, 90, 17);
    Label32 = at(new Label(Frame13, "Label32", "Foreground"), 106, 14, 90, 17);
    HScroll35->onChange = [this] { SwitchView(); };

    Frame2 = frameAt(client, "Frame2", "", QRect(0, 216, ColumnWidth, 33));
    Label2 = at(new Label(Frame2, "Label2"), 8, 10, 90, 17);
    Label5 = at(new Label(Frame2, "Label5"), 106, 10, 90, 17);

    Frame4 = frameAt(client, "Frame4", "Gray/Color Level  Settings", QRect(0, 248, ColumnWidth, 113));
    Frame5 = frameAt(client, "Frame5", "Steps for Effects ", QRect(0, 360, ColumnWidth, 65));
    Frame7 = frameAt(client, "Frame7", "Patch/Line/Circle Width", QRect(0, 424, ColumnWidth, 97));

    // The frame numbers do not follow the panel numbers; panel() holds the mapping. The frames
    // must all exist before the raise loop below calls it.
    Frame9 = frameAt(client, "Frame9", "Perlin Noise Maker", PanelPlace);
    Frame19 = frameAt(client, "Frame19", "Error Diffuse Threshold", PanelPlace);
    Frame6 = frameAt(client, "Frame6", "Random ", PanelPlace);
    Frame12 = frameAt(client, "Frame12", "Value Range for Effects", PanelPlace);
    Frame18 = frameAt(client, "Frame18", "Noise Effects", PanelPlace);
    Frame10 = frameAt(client, "Frame10", "Plasma Intensity", PanelPlace);
    Frame11 = frameAt(client, "Frame11", "Image Size", PanelPlace);
    Frame17 = frameAt(client, "Frame17", "", PanelPlace);
    Frame15 = frameAt(client, "Frame15", "", PanelPlace);
    Frame8 = frameAt(client, "Frame8", "Blur/Scrape  Settings", PanelPlace);
    Frame21 = frameAt(client, "Frame21", "Coloration Levels", PanelPlace);
    Frame20 = frameAt(client, "Frame20", "Profile Canyon Effects", PanelPlace);
    Frame15->hide();
    // Panel 1 lies over the others.
    for (int n = 12; n >= 1; --n) panel(n)->raise();
    HScroll34 = at(new HScrollBar(client, "HScroll34", 1, 11, 1), 0, 672, ColumnWidth, 9);
    buildBrushFrames();
    buildColourFrames();

    // Panel 1: the octaves and the scale of the Perlin noise.
    hscOctaves = at(new HScrollBar(Frame9, "hscOctaves", 1, 6, 1), 8, 18, 110, 15);
    lblOctaves = at(new Label(Frame9, "lblOctaves", "Octaves:"), 124, 18, 72, 15);
    hscScale = at(new HScrollBar(Frame9, "hscScale", 1, 128, 1), 8, 38, 110, 15);
    lblScale = at(new Label(Frame9, "lblScale", "Scale:"), 124, 38, 72, 15);
    hscOctaves->onChange = [this] {
        // Each octave step doubles the limit: slider 1 gives 1, 3 gives 4 and 6 gives 32. Rounding
        // keeps a power that lands just under a whole number from being cut down by the cast.
        NoiseOctaveLimit = static_cast<int32_t>(std::lround(std::pow(2.0, hscOctaves->Value() - 1)));
        lblOctaves->setCaption("Octaves: " + IntText(hscOctaves->Value()));
    };
    hscScale->onChange = [this] {
        NoiseScale = hscScale->Value();
        lblScale->setCaption("Scale: " + IntText(hscScale->Value()));
    };

    buildImageSizePanel();
    buildSettingsPanels();

    ProgressBar1 = at(new ProgressBar(client, "ProgressBar1", 0, 1000), 0, 683, ColumnWidth, 17);

    // Never shown: OutputScale and "fix image".
    Frame14 = frameAt(client, "Frame14", "scale factor ", QRect(0, 0, 120, 40));
    // Starts selected. With the frame hidden, only code can choose another scale.
    Option19 = new OptionButton(Frame14, "Option19", "1", true);
    Option20 = new OptionButton(Frame14, "Option20", "2");
    Option21 = new OptionButton(Frame14, "Option21", "4");
    Option22 = new OptionButton(Frame14, "Option22", ".5");
    Option23 = new OptionButton(Frame14, "Option23", ".25");
    Frame14->hide();
    Command4 = new CommandButton(client, "Command4", "fix image");
    Command4->hide();
    Command4->onClick = [this] { ReloadWorkingDib(); };
}

// Turns a panel number into its frame: 1 gives Frame9, 12 gives Frame20. The range check comes
// before the array is indexed, and the order of the array is the panel numbering.
Frame* ImageEditorWindow::panel(int n) const {
    Frame* const panels[] = {Frame9,  Frame19, Frame6, Frame12, Frame18, Frame10,
                             Frame11, Frame17, Frame15, Frame8, Frame21, Frame20};
    if (n < 1 || n > 12) failRange("settings panel");
    return panels[n - 1];
}

void ImageEditorWindow::buildImageSizePanel() {
    Frame11->setToolTip("sets size of image (square)");
    // The starting values must agree in four places: the sliders, their text boxes, the preset
    // selected below and the initial imageSize_.
    HScroll33 = new HScrollBar(Frame11, "HScroll33", 128, 2050, 970, 1, 64);
    HScroll30 = new HScrollBar(Frame11, "HScroll30", 48, 2050, 670, 1, 64);
    Text25 = ValueBox(Frame11, "Text25", "970");
    Text22 = ValueBox(Frame11, "Text22", "670");
    Option3 = new OptionButton(Frame11, "Option3", "512 x 512");
    Option4 = new OptionButton(Frame11, "Option4", "1024 X 1024");
    Option5 = new OptionButton(Frame11, "Option5", "2048 X 2048");
    Option6 = new OptionButton(Frame11, "Option6", "970 X 670", true);
    RowLayout rows(Frame11);
    rows.grid()->setContentsMargins(4, 14, 4, 2);
    rows.grid()->setVerticalSpacing(1);
    rows.row("X", {HScroll33, Text25}).row("Y", {HScroll30, Text22});
    rows.strip({Option3, Option4});
    rows.strip({Option5, Option6});

    // A slider passes itself and its own box, so that ImageSizeChanged knows which text to update
    // and which slider to put back on failure.
    HScroll33->onChange = [this] { ImageSizeChanged(HScroll33, Text25); };
    HScroll30->onChange = [this] { ImageSizeChanged(HScroll30, Text22); };
    Option3->onClick = [this] { ApplyPreset(Option3, 512, 512); };
    Option4->onClick = [this] { ApplyPreset(Option4, 1024, 1024); };
    Option5->onClick = [this] { ApplyPreset(Option5, 2048, 2048); };
    Option6->onClick = [this] { ApplyPreset(Option6, 970, 670); };
    // Must not be null once a preset can be clicked, because ApplyPreset calls showSelected on it
    // when memory runs out.
    presetSelected_ = Option6;
    imageSize_ = QSize(HScroll33->Value(), HScroll30->Value());
}

// ---- Load

void ImageEditorWindow::load() {
    // WorkImage takes the background's loaded picture: its size and its pixels. Without the memory
    // for both working bitmaps the editor does not open: its next use makes it anew.
    if (!PutWorkingPicture(Picture5->canvas().loadedPicture())) {
        // Unloading comes before the error is raised, so the half-loaded window is not kept for
        // the next use.
        windows().unload(objectName());
        fail(ErrOutOfMemory, "Out of memory");
    }
    PerlinNoise = std::make_unique<cPerlin3D>();
    NoiseDepth = 0.01;
    // The scale handler called just below replaces this with the slider's value.
    NoiseScale = 4.0;
    // Called by hand because no slider has moved yet. Without it NoiseOctaveLimit would stay 0 and
    // the labels would not show the values.
    hscOctaves->onChange();
    hscScale->onChange();
    // The filter takes the generator and clock in force at this moment, so a different random
    // source has to be set before load to reach it.
    ImageFilter = std::make_unique<cImageProcessDIB>(randomSource().generator(), randomSource().clock());
    // The gray filters read ValueRange and ValueOffset when they run.
    ImageFilter->setValueRangeSource([this] {
        // Read from the sliders at each request, so moving them affects the next filter run
        // without any further call. The values are narrowed to 16 bits.
        ValueRangeSettings v;
        v.low = static_cast<int16_t>(HScroll13->Value());
        v.high = static_cast<int16_t>(HScroll14->Value());
        v.offset = static_cast<int16_t>(HScroll26->Value());
        return v;
    });
    // Taken once here; ImageSizeChanged does not renew the quadrant, so it keeps the size the
    // foreground had at load.
    const QSize drawing = Picture1->canvas().drawingSize();
    PlasmaQuadrantWidth = static_cast<int16_t>(drawing.width());
    PlasmaQuadrantHeight = static_cast<int16_t>(drawing.height());
    // PutWorkingPicture gave WorkImage the background's size and pixels. This last step keeps the
    // size and brings in the foreground's pixels.
    ReloadWorkingDib();
}

void ImageEditorWindow::setRandomSource(RandomSource* source) {
    // Only the pointer is kept, so the caller still owns the source and must keep it alive while
    // it is set here.
    randomSource_ = source ? source : &programSource_;
}

// ---- The working bitmap

bool ImageEditorWindow::MakeWorkingBitmaps(int width, int height, cDIBSection& work, cDIBSection& dest) {
    // The second Create runs only when the first succeeded. On failure both are cleared, since
    // work may already hold a bitmap, and the caller never sees half a pair.
    if (work.Create(width, height) && dest.Create(width, height)) return true;
    work.ClearUp();
    dest.ClearUp();
    return false;
}

void ImageEditorWindow::PutWorkingBitmaps(cDIBSection& work, cDIBSection& dest) {
    // Swapping hands the former bitmaps to the caller's objects, where they last only as long as
    // those do.
    WorkImage.swap(work);
    WorkImageDest.swap(dest);
}

bool ImageEditorWindow::PutWorkingPicture(const QImage& picture) {
    // The new pair is built and filled in local objects and swapped in last, so a failure returns
    // with WorkImage and WorkImageDest untouched.
    cDIBSection work, dest;
    if (!MakeWorkingBitmaps(picture.width(), picture.height(), work, dest)) return false;
    work.LoadPictureBlt(picture);
    PutWorkingBitmaps(work, dest);
    return true;
}

void ImageEditorWindow::ReloadWorkingDib() {
    // Without a working bitmap there is no size to copy into, as before load.
    if (WorkImage.empty()) return;
    const QImage& foreground = Picture1->image();
    // What lies beyond the foreground's drawing area becomes black.
    if (WorkImage.Width() > foreground.width() || WorkImage.Height() > foreground.height()) {
        // One larger side is enough to require clearing, because the copy below cannot cover it.
        // With an 800 x 600 WorkImage and a 640 x 700 foreground, columns 640 to 799 would
        // otherwise keep old pixels.
        const DibBits bits = WorkImage.DIBSectionBitsPtr();
        for (int y = 0; y < bits.rows(); ++y) {
            const ByteRow row = bits.row(y);
            std::fill_n(row.data(), row.size(), uint8_t(0));
        }
    }
    WorkImage.LoadPictureBlt(foreground, 0, 0, -1, -1, SRCCOPY);
}

void ImageEditorWindow::Render() {
    Picture1->hide();
    Picture5->show();
    // An empty WorkImage skips only the painting; the background is still shown and refreshed.
    if (!WorkImage.empty()) WorkImage.PaintPicture(Picture5->image(), 0, 0, -1, -1, 0, 0, SRCCOPY);
    Picture5->Refresh();
}

void ImageEditorWindow::Render2() {
    Picture5->hide();
    Picture1->show();
    if (!WorkImage.empty()) WorkImage.PaintPicture(Picture1->image(), 0, 0, -1, -1, 0, 0, SRCCOPY);
    Picture1->Refresh();
}

void ImageEditorWindow::ShowProgress(long long value) {
    // The value is clamped while still a long long, so a huge count cannot wrap when narrowed.
    // With a range of 0 to 1000, 1500 becomes 1000 and -5 becomes 0. The range is read each time
    // because ImageSizeChanged raises the maximum.
    ProgressBar1->setValue(std::clamp<long long>(value, ProgressBar1->Min(), ProgressBar1->Max()));
}

// ---- View switch, pans and image size

void ImageEditorWindow::SwitchView() {
    // Hiding both first makes the result independent of what Render or Render2 last left visible.
    Picture1->hide();
    Picture5->hide();
    if (HScroll35->Value() == 1) {
        Picture1->show();
        Label32->setCaption("Foreground");
    } else if (HScroll35->Value() == 2) {
        Picture5->show();
        Label32->setCaption("Background");
    }
}

void ImageEditorWindow::PanPictures() {
    // Both pictures get the same place, so matching points stay on top of each other. Sliders at
    // -100 and 50 move them 100 pixels left and 50 down.
    const QPoint place(HScroll22->Value(), VScroll1->Value());
    for (PictureBox* p : {Picture1, Picture5}) p->canvas().setPlace(place);
}

void ImageEditorWindow::ImageSizeChanged(ScrollBar* slider, TextBox* box) {
    // Takes both sliders, not just the one that moved, so the other side keeps its present value.
    const QSize size(HScroll33->Value(), HScroll30->Value());
    // The working bitmaps first: a preset made them already; without them nothing changes.
    cDIBSection work, dest;
    // A pair made by ApplyPreset is recognised by its exact size. A plain slider move normally
    // finds none and makes its own pair below.
    const auto prepared =
        std::find_if(prepared_.begin(), prepared_.end(), [&size](const auto& p) { return p->size == size; });
    if (prepared != prepared_.end()) {
        // The bitmaps are taken out before their entry is erased; erasing first would destroy
        // them.
        work.swap((*prepared)->work);
        dest.swap((*prepared)->dest);
        prepared_.erase(prepared);
    } else if (!MakeWorkingBitmaps(size.width(), size.height(), work, dest)) {
        // imageSize_ still holds the last applied size, because it is updated only at the end. The
        // text box has not been touched yet, so slider and box agree again.
        slider->showValue(slider == HScroll33 ? imageSize_.width() : imageSize_.height());
        fail(ErrOutOfMemory, "Out of memory");
    }
    box->setText(IntText(slider->Value()));
    ProgressBar1->setMax(2056);
    for (PictureBox* p : {Picture1, Picture5}) {
        // The drawing goes; the loaded picture stays.
        p->Cls();
        // The 4 extra pixels go to the border: 970 x 670 gives an outer size of 974 x 674 and a
        // drawing area of 970 x 670, the same as the working bitmaps.
        SetEditorPictureSize(p->canvas(), size.width() + 4, size.height() + 4);
    }
    // The new WorkImage does not carry over the earlier pixels; ReloadWorkingDib is what fills it
    // from the foreground.
    PutWorkingBitmaps(work, dest);
    imageSize_ = size;
}

void ImageEditorWindow::ApplyPreset(OptionButton* preset, int width, int height) {
    // Y first, then X: each change of a slider resizes at once. The working bitmaps of both steps are
    // made before either runs.
    prepared_.clear();
    // Lists the sizes the sliders will pass through. Going from 970 x 670 to 512 x 512 gives 970 x
    // 512, then 512 x 512. A side that already fits adds no step, as its slider will not change.
    std::vector<QSize> steps;
    if (HScroll30->Value() != height) steps.emplace_back(HScroll33->Value(), height);
    // Uses the new height, because the Y slider has already moved by the time X changes.
    if (HScroll33->Value() != width) steps.emplace_back(width, height);
    for (const QSize& step : steps) {
        auto made = std::make_unique<PreparedBitmaps>();
        made->size = step;
        if (!MakeWorkingBitmaps(step.width(), step.height(), made->work, made->dest)) {
            prepared_.clear();
            presetSelected_->showSelected();  // the preset chosen before stays the one shown
            fail(ErrOutOfMemory, "Out of memory");
        }
        prepared_.push_back(std::move(made));
    }
    // Recorded only after every step has its bitmaps, so a shortage of memory leaves the earlier
    // preset in force.
    presetSelected_ = preset;
    try {
        // Moving the slider runs ImageSizeChanged, which picks up the pair prepared for that step.
        // Y must stay ahead of X here as in the list above; the other order would pass through a
        // size that was not prepared.
        HScroll30->setValue(height);
        HScroll33->setValue(width);
    } catch (...) {
        // Drops pairs that were not used, so they neither hold memory nor get picked up by a later
        // slider move.
        prepared_.clear();
        throw;
    }
    prepared_.clear();
}

}  // namespace vx
