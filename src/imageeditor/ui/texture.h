#pragma once
// Pixwright: the image editor with its foreground and background pictures, the working bitmap that
// the filters change, the settings column with its panels and the palette strip.
#include <QString>
#include <cstdint>
#include <map>
#include <memory>

#include "controls/Controls.h"
#include "controls/Form.h"
#include "controls/PictureBox.h"
#include "core/RandomSource.h"
#include "imaging/cDIBSection.h"
#include "imaging/cImageProcessDIB.h"
#include "imaging/cPerlin3D.h"
#include "model/Refresh.h"

class QAction;
class QMenuBar;

namespace vx {

class texture : public Form {
    Q_OBJECT
public:
    static constexpr const char* Name = "texture";
    texture();
    ~texture() override;
    void load() override;

    // ---- The working bitmap
    // "fix image": copies the foreground's image into WorkImage at WorkImage's own size, from the
    // top left; what lies beyond the foreground's drawing area becomes black.
    void ReloadWorkingDib();
    // Paints WorkImage into the background (Render) or the foreground (Render2) at the top left and
    // shows that picture at once, hiding the other; the view switch stays as it is.
    void Render();
    void Render2();
    // The refresh routines' colour splitter: blue, red and green of R + 256 G + 65536 B.
    static ColourParts SplitColour(int32_t c) { return vx::SplitColour(c); }

    // ---- Services of the editor's commands
    // Sets ProgressBar1, a value outside its range held at the nearer end.
    void ShowProgress(long long value);
    // The generator and clock the editor's commands draw from: the program's generator and the
    // system clock unless a test gave another (null restores them). The filter object keeps the
    // generator and clock it was made with at load.
    RandomSource& randomSource() { return *randomSource_; }
    void setRandomSource(RandomSource* source);
    // The menu entry of that name (null when there is none).
    QAction* menuEntry(const QString& name) const;
    // Gives a menu entry its command; an entry without one does nothing.
    void setMenuCommand(const QString& name, Handler command);

    // ---- The working bitmaps and objects, made at load
    cDIBSection WorkImage;
    cDIBSection WorkImageDest;
    std::unique_ptr<cImageProcessDIB> ImageFilter;
    std::unique_ptr<cPerlin3D> PerlinNoise;

    // ---- Window variables
    double NoiseDepth = 0;
    double NoiseScale = 0;
    int32_t NoiseOctaveLimit = 0;
    bool NoiseAbsolute = false;
    int16_t PlasmaQuadrantWidth = 0;   // the foreground's drawing width at load
    int16_t PlasmaQuadrantHeight = 0;  // the foreground's drawing height at load
    int16_t PixelBlue = 0, PixelRed = 0, PixelGreen = 0;
    // DrawingFlag: -1 from a mouse-down on either picture until the mouse-up there, else 0.
    int16_t DrawingFlag = 0;

    // ---- The pictures
    PictureBox* Picture9;   // the picture area, which clips the two pictures
    PictureBox* Picture1;   // ForegroundImage
    PictureBox* Picture5;   // EditorBackgroundImage
    PictureBox* Picture11;  // PaletteStrip
    VScrollBar* VScroll1;   // vertical pan, -4096..4096
    HScrollBar* HScroll22;  // horizontal pan, -4096..4096

    // ---- The settings column
    Frame* Frame1;   // "Brush"
    Frame* Frame16;  // drawing options
    Frame* Frame3;   // colour readout
    Frame* Frame13;  // view switch
    HScrollBar* HScroll35;  // ViewSwitch: 1 foreground, 2 background
    Label* Label32;         // "Foreground" / "Background"
    Frame* Frame2;   // mouse position
    Label* Label2;   // x
    Label* Label5;   // y
    Frame* Frame4;   // "Gray/Color Level  Settings"
    Frame* Frame5;   // "Steps for Effects "
    Frame* Frame7;   // "Patch/Line/Circle Width"
    // The settings panels 1..12, stacked in one place.
    Frame* Frame9;   // 1 "Perlin Noise Maker"
    Frame* Frame19;  // 2 "Error Diffuse Threshold"
    Frame* Frame6;   // 3 "Random "
    Frame* Frame12;  // 4 "Value Range for Effects"
    Frame* Frame18;  // 5 "Noise Effects"
    Frame* Frame10;  // 6 "Plasma Intensity"
    Frame* Frame11;  // 7 "Image Size"
    Frame* Frame17;  // 8
    Frame* Frame15;  // 9, hidden at start-up
    Frame* Frame8;   // 10 "Blur/Scrape  Settings"
    Frame* Frame21;  // 11 "Coloration Levels"
    Frame* Frame20;  // 12 "Profile Canyon Effects"
    HScrollBar* HScroll34;  // PanelSelector, 1..11
    Frame* panel(int n) const;  // SettingsPanel n, 1..12

    // Panel 1: the Perlin noise settings read by the noise commands.
    HScrollBar* hscOctaves;  // 1..6
    HScrollBar* hscScale;    // 1..128
    Label* lblOctaves;
    Label* lblScale;

    // Panel 7: ImageSize.
    HScrollBar* HScroll33;  // X, the width, 128..2050
    HScrollBar* HScroll30;  // Y, the height, 48..2050
    TextBox* Text25;        // X
    TextBox* Text22;        // Y
    OptionButton* Option3;  // "512 x 512"
    OptionButton* Option4;  // "1024 X 1024"
    OptionButton* Option5;  // "2048 X 2048"
    OptionButton* Option6;  // "970 X 670"

    // Hidden: OutputScale and "fix image".
    Frame* Frame14;  // "scale factor "
    OptionButton* Option19;  // "1"
    OptionButton* Option20;  // "2"
    OptionButton* Option21;  // "4"
    OptionButton* Option22;  // ".5"
    OptionButton* Option23;  // ".25"
    CommandButton* Command4;  // "fix image"

    ProgressBar* ProgressBar1;

private:
    void buildMenus();
    void buildSettingsColumn(QWidget* client);
    void buildImageSizePanel();
    void setUpPictures();
    // One step of the image size: the changed slider's value into its box, then both pictures and
    // WorkImage to the size the two sliders give.
    void ImageSizeChanged(ScrollBar* slider, TextBox* box);
    void SwitchView();
    void PanPictures();
    void ApplyPreset(int width, int height);

    QMenuBar* menuBar_ = nullptr;
    std::map<QString, Handler> menuCommands_;
    GeneratorSource programSource_;
    RandomSource* randomSource_;
};

}  // namespace vx
