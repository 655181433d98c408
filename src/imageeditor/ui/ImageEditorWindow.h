#pragma once
// Pixwright: the image editor with its foreground and background pictures, the working bitmap that
// the filters change, the settings column with its panels and the palette strip.
#include <QSize>
#include <QString>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "controls/Controls.h"
#include "controls/Form.h"
#include "controls/PictureBox.h"
#include "core/RandomSource.h"
#include "imageeditor/CircleCopies.h"
#include "imageeditor/ColourSeparations.h"
#include "imageeditor/Effects.h"
#include "imageeditor/Halftones.h"
#include "imageeditor/Painting.h"
#include "imageeditor/PerlinWalk.h"
#include "imageeditor/Plasma.h"
#include "imageeditor/Separations.h"
#include "imageeditor/StepCopies.h"
#include "imageeditor/ui/FilterDialogs.h"
#include "imaging/cDIBSection.h"
#include "imaging/cImageProcessDIB.h"
#include "imaging/cPerlin3D.h"
#include "model/Refresh.h"

class QAction;
class QMenuBar;

namespace vx {

class ShapeOutline;

class ImageEditorWindow : public Form {
    Q_OBJECT
public:
    static constexpr const char* Name = "texture";
    ImageEditorWindow();
    ~ImageEditorWindow() override;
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

    // ---- Settings and colour choice
    // Shows settings panel n alone (the change of HScroll34).
    void ShowSettingsPanel();
    // The colour sliders' change: both pens and the swatches take RGB(R, G, B) and its gray.
    void SetColourLevel();
    // The gray slider's change: R, then G, then B take its value.
    void SetGrayColour();
    // The point size slider's change: both pens' width, its label and the brush outline.
    void SetPointBrushSize();
    // A move over the palette strip: the colour under the mouse, and with the left button the colour
    // sliders, with the right button the point size, with Alt the circle size.
    void ColourPick(int button, int shift, double x, double y);
    // The base-colour commands: the picture shows ChosenColour alone (its loaded picture emptied).
    void SetBaseColour(PictureBox* picture);
    // ChosenColour: the back colour of Picture2.
    int ChosenColour() const { return Picture2->BackColor(); }
    // ColourLevelStep: 256 divided by the levels chosen in "Coloration Levels".
    int ColourLevelStep() const;
    // The brush options as the painting steps read them.
    PaintOptions paintOptions() const;

    // ---- Painting (the pictures' mouse handlers)
    void PictureMouseDown(PictureBox* picture, int button, double x, double y);
    void PictureMouseMove(PictureBox* picture, int button, double x, double y);
    void PictureMouseUp(PictureBox* picture);

    // ---- The filter menu. Each filter works on WorkImage and leaves its result there; the members
    // named below show it in the background (Render), the others in the foreground (Render2).
    void ProcessImage(int32_t eType);  // kernel and neighbourhood filters of ImageFilter
    // Copies the kernel of ci into ImageFilter as its custom kernel (type 13); filters nothing.
    void LoadCustomFilter(const cImageProcessDIB& ci);
    void AddNoise(bool bRandom, int32_t lAmount);   // gray noise
    void AddNoise2(bool bRandom, int32_t lAmount);  // colour noise
    void Lighten();        // background
    void fade();           // "darken", background
    void BlackAndWhite();  // background
    void GrayScale();
    void NegativeImage();        // background
    void ColouriseFromLevels();  // "colorize": the hue of the colour sliders, background
    // The dialogs the filter menu asks; null restores the real ones.
    void setFilterDialogs(EditorFilterDialogs* dialogs);

    // ---- Perlin noise
    // "Regular": WorkImage filled with gray Perlin noise of the panel's settings, then Render2.
    void RegularNoise();
    PerlinWalkSettings perlinSettings(bool shear) const;

    // ---- The noise and dot tools
    // "Streaks": the "Regular" walk with each octave's x and y mixed; the bar follows every column.
    void DrawStreaks();
    // The click of "&Use Absolute Value": NoiseAbsolute follows the box.
    void SetPerlinAbsolute();
    // "Random Point": SplatterAmount + 1 dots at random places of the foreground (random sizes,
    // colours and grays as the boxes say), the pen width back to the point size, WorkImage reloaded.
    void DrawRandomPoints();
    // "Blur filter": the foreground blurred in place in 5 x 5 blocks (imageeditor/BlockBlur.h),
    // shown after each column of blocks.
    void BlurFilter();

    // ---- Pictures out and in: the clipboard and the wallpaper (the files run through EditorFilesWindow)
    void CopyToClipboard(PictureBox* picture);
    void PasteFromClipboard(PictureBox* picture);
    void SetWallpaper();

    // ---- Effects
    // The settings the effects read, taken from the controls now.
    EffectSettings effectSettings() const;
    // Runs an effect on the two pictures with the settings as they stand: after each column the
    // background is repainted (at most every 30 ms, and once at the end), the progress bar and the
    // colour readout follow; CurrentColour and PixelBlue, PixelRed, PixelGreen keep what it leaves.
    void RunEffect(const std::function<void(EffectRun&)>& effect);
    // The 9 x 9 block colour transfers through the cell module (no visible entry runs them).
    void AdditiveBlockTransfer();
    void CyanBlockTransfer();
    void MagentaBlockTransfer();
    void GrayNegativeBlockTransfer();
    // Colorize2 and the seven per-pixel colour separations (the hidden "colorize2", "black" and
    // "cyan (slow)" run three of them).
    void Colorize2();
    void BlackSeparation();
    void BlueSeparation();
    void CyanSeparation();
    void GreenSeparation();
    void MagentaSeparation();
    void GraySeparation();
    void ColourLevelSeparation();

    // ---- Patterns and the plasma (the buttons of panels 3 and 8, the Effects entry "plasma")
    // "Random Scrape": foreground pixels copied to random places of the background, which shows.
    void RandomScrape();
    // "Random Circle": circles at random places on the foreground, the same ones at every click.
    void RandomCircle();
    // "Grid" and "Frame" on the foreground, which shows.
    void DrawGrid();
    void DrawFrame();
    // "plasma": the foreground filled with a red cloud over a quadrant of PlasmaQuadrantWidth x
    // PlasmaQuadrantHeight, the amplitude read from Text8 at every displacement.
    void MakePlasma();
    // The cloud's subdivision and displacement on the foreground (imageeditor/Plasma.h).
    void divide(int X1, int Y1, int X2, int Y2);
    int32_t adjust(int xa, int ya, int X, int Y, int xba, int yba);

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
    int32_t PlasmaDepth = 0;           // the depth of divide
    double PlasmaProgress = 0;         // grows with every subdividing divide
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
    OptionButton* Option1;  // "Point"
    OptionButton* Option2;  // "Circle"
    Frame* Frame16;  // drawing options
    CheckBox* Check12;  // "Patch"
    CheckBox* Check8;   // "Box"
    CheckBox* Check7;   // "Profile draw"
    CheckBox* Check6;   // "Rand pt size"
    CheckBox* Check5;   // "Rand Greys"
    CheckBox* Check4;   // "Rnd Circ size"
    CheckBox* Check3;   // "Rnd Colors"
    CheckBox* Check11;  // "Scrape"
    CheckBox* Check1;   // "clone star", hidden
    CheckBox* Check10;  // "enable color reducer", hidden
    Frame* Frame3;   // colour readout
    PictureBox* Picture3;  // CurrentColour
    Label* Label12;  // hidden: the colour number
    Label* Label13;  // hidden: blue
    Label* Label14;  // hidden: green
    Label* Label15;  // hidden: red
    Label* Label16;  // hidden: the gray level
    Frame* Frame13;  // view switch
    HScrollBar* HScroll35;  // ViewSwitch: 1 foreground, 2 background
    Label* Label32;         // "Foreground" / "Background"
    Frame* Frame2;   // mouse position
    Label* Label2;   // x
    Label* Label5;   // y
    Frame* Frame4;   // "Gray/Color Level  Settings"
    HScrollBar* HScroll2;  // R
    HScrollBar* HScroll3;  // G
    HScrollBar* HScroll4;  // B
    HScrollBar* HScroll6;  // gray
    PictureBox* Picture2;  // ChosenColour
    PictureBox* Picture4;  // ChosenGray
    Frame* Frame5;   // "Steps for Effects "
    HScrollBar* HScroll7;  // EffectSteps x
    HScrollBar* HScroll8;  // EffectSteps y
    TextBox* Text9;
    TextBox* Text2;
    OptionButton* Option7;   // "point", out of reach below the frame's visible height
    OptionButton* Option8;   // "circle"
    OptionButton* Option32;  // "box"
    HScrollBar* HScroll19;   // hidden
    HScrollBar* HScroll20;   // hidden
    TextBox* Text12;         // hidden, "1"
    TextBox* Text14;         // hidden, "1"
    Frame* Frame7;   // "Patch/Line/Circle Width"
    HScrollBar* HScroll1;   // CircleSize
    Label* Label10;
    HScrollBar* HScroll5;   // PointSize
    Label* Label11;
    HScrollBar* HScroll23;  // PatchSize
    TextBox* Text3;
    HScrollBar* HScroll24;  // PatchDots
    TextBox* Text1;
    ShapeOutline* Shape2;   // the brush outline in the foreground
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
    HScrollBar* HScroll32;  // PerlinLevel
    TextBox* Text24;
    CheckBox* chkAbsolute;      // "&Use Absolute Value"
    CommandButton* Command2;    // "Regular"
    CommandButton* cmdAnimate;  // "Streaks"
    // Panel 2: ErrorDiffuseThreshold.
    HScrollBar* HScroll31;
    TextBox* Text23;
    // Panel 3: the random marks.
    CommandButton* Command14;  // "Random Point"
    CommandButton* Command3;   // "Random Scrape"
    CommandButton* Command5;   // "Random Circle"
    HScrollBar* HScroll16;     // SplatterAmount
    TextBox* Text13;
    // Panel 4: ValueRange, AdditiveRgb, ValueOffset.
    HScrollBar* HScroll14;  // high
    TextBox* Text20;
    HScrollBar* HScroll13;  // low
    TextBox* Text19;
    HScrollBar* HScroll10;  // red
    TextBox* Text4;
    HScrollBar* HScroll11;  // green
    TextBox* Text5;
    HScrollBar* HScroll12;  // blue
    TextBox* Text6;
    HScrollBar* HScroll26;  // ValueOffset
    TextBox* Text15;
    // Panel 5: NoiseLevel, ChannelNoise.
    HScrollBar* HScroll29;
    TextBox* Text21;
    HScrollBar* HScroll28;  // red
    TextBox* Text16;
    HScrollBar* HScroll21;  // green
    TextBox* Text17;
    HScrollBar* HScroll27;  // blue
    TextBox* Text18;
    // Panel 6: PlasmaLevel.
    HScrollBar* HScroll9;
    TextBox* Text8;
    // Panel 8.
    CommandButton* Command49;  // "Grid"
    CommandButton* Command50;  // "Frame"
    // Panel 9.
    CommandButton* Command17;  // "Blur filter"
    // Panel 10: BlurSize, BlurValue, the blur brush.
    HScrollBar* HScroll17;
    TextBox* Text10;
    HScrollBar* HScroll15;
    TextBox* Text11;  // value / 1440
    CheckBox* Check2;  // "Enable Blur Brush"
    // Panel 11: "Coloration Levels".
    OptionButton* Option11;  // "256"
    OptionButton* Option12;  // "128"
    OptionButton* Option13;  // "64"
    OptionButton* Option14;  // "32"
    OptionButton* Option15;  // "16"
    OptionButton* Option16;  // "8"
    OptionButton* Option17;  // "4"
    OptionButton* Option18;  // "2"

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

    // ---- Procedures that no menu or control reaches, offered to code that calls them
    // (textureProcedures.cpp)
    // WorkImage recoloured to the hue fHue (0 red, 2 green, 4 blue), each pixel keeping its
    // lightness and saturation; then Render.
    void Colourise(float fHue);
    // WorkImage's pixels whose rounded mean lies within ValueRange made that gray; then Render.
    void GrayScale2();
    // WorkImage resampled to lW x lH and WorkImageDest made blank at that size, then Render; the
    // same size or a side below 1 does nothing. Both bitmaps are made before either working image
    // is replaced: when one cannot be made (a size beyond the editor picture's limit, or memory that
    // cannot be had) the command fails with the out-of-memory error and nothing changes.
    void Resample(int32_t lW, int32_t lH);
    // The pixels of WorkImage within ValueRange (by Int((B + G + R) / 2)) copied into WorkImageDest,
    // WorkImage made a copy of WorkImageDest, then Render. A WorkImage that is empty, or narrower
    // or lower than WorkImageDest, changes nothing.
    void NegativeImage2();
    // The picture file that BitmapFilePath (EditorFilesWindow) names as WorkImage at its own size and
    // WorkImageDest blank at that size, then Render (picturegetter) or Render2 (picturegetter2); an
    // unreadable file shows the read message and changes nothing. Both bitmaps are made before either
    // working image is replaced: when one cannot be made the command fails with the out-of-memory
    // error and nothing changes.
    void picturegetter();
    void picturegetter2();
    // Repeats of filter and clipboard entries: "noise (gray)", "sharpen", "soften", "SoftenMore",
    // "Save to clipboard (Background)".
    void AddGrayNoise();
    void SharpenImage();
    void SoftenImage();
    void SoftenMoreImage();
    void CopyBackgroundToClipboard();
    // "colorize" on WorkImage as it stands: the hue of the colour sliders.
    void HlsColourise();
    // Shortcuts of "maximum", "emboss", the custom kernel held (no dialog), "custom" and "grayscale".
    void MaximumFilterShortcut();
    void EmbossFilterShortcut();
    void CustomKernelShortcut();
    void CustomFilterShortcut();
    void GrayScaleShortcut();
    // "get from clipboard (Background)".
    void PasteBackgroundFromClipboard();
    // Both pictures cleared (their loaded pictures stay) and given that outer size.
    void ClearAndSizePictures(int width, int height);
    // Both pictures cleared and given the outer size 515 or 1204 (drawing 511 or 1200); WorkImage,
    // the image-size sliders and the bar stay.
    void SetPicturesSize515();
    void SetPicturesSize1204();
    // Visibility only: the view switch and its label stay.
    void ShowForegroundPicture();
    void ShowBackgroundPicture();
    void ShowImageEditor();
    // Each shows one frame or panel and hides nothing.
    void ShowDrawingChoicesFrame();   // Frame16
    void ShowPictureSwitchFrame();    // Frame13
    void ShowRandomPanel();           // Frame6
    void ShowBlurScrapePanel();       // Frame8
    void ShowPlasmaIntensityPanel();  // Frame10
    void ShowPerlinPanel();           // Frame9
    void ShowGridFramePanel();        // Frame17
    void ShowBlurFilterPanel();       // Frame15
    void ShowColourInfoFrame();       // Frame3
    void ShowColourLevelFrame();      // Frame4
    template <class T>
    static bool AlwaysTrue(const T&) {
        return true;
    }
    // The preset brush sizes: with "Box" (Check8) 0 the point size takes v, with 1 the circle size,
    // with 2 neither.
    static constexpr int PresetBrushSizes[] = {1, 3, 6, 12, 25, 50, 75, 150, 200, 250, 300, 350, 400};
    void PresetBrushSize(int v);
    // Both pictures cleared and sized: outer height from Text15, width from Text8 (leading
    // numbers, halves to even). A negative number, a side above 32,767 or a size beyond the
    // pictures' limit changes nothing.
    void SizePicturesFromTexts();
    // "set1": the foreground blank in the chosen colour.
    void ClearForegroundToBaseColour();
    // "Gradiant maker": the gradient window shown modeless.
    void ShowGradientWindow();
    // "Help |": the notes window at Left 0, Top 10, shown in front.
    void ShowNotesWindow();
    void GrayScale2Shortcut();
    void CallEmptyMember();
    // The click of the hidden "Open/Save Bmp": the bitmap file window shown modeless, then the
    // reload of "fix image".
    void OpenSaveBitmapWindow();

    // ---- The 9 x 9 block cut-outs (textureSeparations.cpp): the foreground read block by block, a
    // dot for every cell whose gray lies in the ValueRange, in the colour levels' colour
    // (SolidColourBlockCutOut, also "poster2") or in a yellow of the cell's gray.
    void SolidColourBlockCutOut();
    void YellowBlockSeparation();

    // ---- The per-pixel separations, the range cut-out and the random colour marks
    // (textureSeparations.cpp): grids over the foreground's outer size at the effect steps, marks on
    // the background, which shows.
    void RedSeparation();
    void InvertedGraySeparation();
    void AdditiveColourSeparation();
    void AdditiveGraySeparation();
    void RandomGrayMarks();
    void SolidColourFill();   // the click of "solid (2nd)"
    void YellowSeparation();  // the click of "yellow"
    // The "poster" scan without its box: the grid points whose gray lies in the ValueRange marked in
    // the chosen colour.
    void RangeCutOutInColour();
    void RandomColourMarks();

    // ---- The circle and range copies, the random circles and error diffusion (textureCircles.cpp).
    // Walks of the foreground on the grid of the effect steps drawing into the background, which
    // shows (imageeditor/CircleCopies.h); nothing but code runs them.
    void CircleGridAdditive();
    void CircleGridRandomColour();
    void CircleCopy();  // a failure ends it silently
    void CircleGrayBands();
    void RangeCopy();
    void RangeCopyInColour();
    // The click of the hidden Command18: Text1's number (halves to even; beyond the 16-bit range
    // the click ends before drawing) plus one circles of random place and colour on the foreground,
    // with "Enable Blur Brush" of random radius.
    void DrawRandomColourCircles();
    CommandButton* Command18;  // hidden, below panel 3's lower edge
    // The hidden, disabled "errordiffuse": the foreground diffused in place into a dot pattern on
    // the background (imageeditor/ErrorDiffusion.h), from DiffusionThreshold.
    void ErrorDiffusion();

    // ---- The step, scaled and halftone copies (textureCopies.cpp): the foreground walked onto the
    // background at the same or scaled places.
    // The sampled pixels as dots in their own colour on the background resized by OutputScale.
    void ScaledStepCopy();
    // The sampled pixels whose gray lies in [low, high) of the ValueRange, as single pixels.
    void RangeStepCopy();
    // Dots in a colour made from each sampled pixel's gray: (g, g, g), (g, 1, 1), (1, g, 1),
    // (1, 1, g), (g, g, 1), (1, g, g), (g, 1, g).
    void StepGrayCopy();
    void StepRedCopy();
    void StepGreenCopy();
    void StepBlueCopy();
    void StepYellowCopy();
    void StepCyanCopy();
    void StepMagentaCopy();
    // Halftones in the drawing colour: every 10th pixel at OutputScale times its place, every pixel
    // at 4 x on a background twice the size, every pixel at 8 x on one eight times the size.
    void HalftoneTen();
    void HalftoneFour();
    void HalftoneSixteen();

    // ---- Panel 12 "Profile Canyon Effects" (textureCanyon.cpp): each change strokes the current
    // profile onto the foreground in width v and gray g (v, or 254 - v for "Black to White").
    void CanyonWhiteToBlack();
    void CanyonBlackToWhite();
    HScrollBar* HScroll18;  // "White to Black", 1..254
    Label* Label19;
    HScrollBar* HScroll25;  // "Black to White", 1..254
    Label* Label20;

private:
    void connectProcedures();
    void connectSeparations();
    void connectCircleCopies();
    void RunCircleWalk(CircleWalkMember member);
    void RunSeparation(Separation member);
    void RunColourSeparation(ColourSeparation member);
    void RunStepColourCopy(StepColour member);
    void RunHalftoneCopy(Halftone member);
    // The readout of a separation's sample: the swatch, the hidden labels.
    void ShowSampleReadout(const SampleReadout& readout);
    void buildCanyonPanel();
    void StrokeCanyon(int v, int g);
    void buildMenus();
    void connectFilterMenu();
    void connectPictureMenus();
    void connectTools();
    // The custom filter entry: the dialog, then the accepted kernel; true when it filtered.
    bool RunCustomFilter();
    // The noise entries: the dialog, then gray or colour noise with its settings.
    void RunNoiseDialog(bool colour);
    // picturegetter's steps before the painting: false when the file gives no picture.
    bool TakeWorkingPicture();
    void buildSettingsColumn(QWidget* client);
    void buildImageSizePanel();
    void buildBrushFrames();
    void buildColourFrames();
    void buildSettingsPanels();
    void connectPainting();
    void connectEffects();
    void connectPatterns();
    PlasmaCloud plasmaCloud();
    // The colour under the mouse into CurrentColour, the swatch Picture3 and the hidden labels.
    void ShowCurrentColour(int colour);
    void setUpPictures();
    // One step of the image size: the changed slider's value into its box, then both pictures and
    // WorkImage to the size the two sliders give. Without the memory for the two working bitmaps
    // nothing changes (the slider goes back) and the command fails with the out-of-memory error.
    void ImageSizeChanged(ScrollBar* slider, TextBox* box);
    void SwitchView();
    void PanPictures();
    // A size preset: Y, then X. The working bitmaps of every size it passes through are made first,
    // so that a preset without the memory for them changes nothing.
    void ApplyPreset(OptionButton* preset, int width, int height);
    // Both working bitmaps of a size, or neither: false when either cannot be made.
    static bool MakeWorkingBitmaps(int width, int height, cDIBSection& work, cDIBSection& dest);
    // Puts a pair of working bitmaps in place of WorkImage and WorkImageDest.
    void PutWorkingBitmaps(cDIBSection& work, cDIBSection& dest);
    // The picture in a new WorkImage of its size, with a new WorkImageDest beside it; false, with
    // nothing changed, when the two bitmaps cannot both be made.
    bool PutWorkingPicture(const QImage& picture);

    QSize imageSize_{970, 670};               // the size the size sliders last gave the pictures
    OptionButton* presetSelected_ = nullptr;  // the preset whose size was last applied
    struct PreparedBitmaps {
        QSize size;
        cDIBSection work, dest;
    };
    std::vector<std::unique_ptr<PreparedBitmaps>> prepared_;  // made by a preset for its steps

    QMenuBar* menuBar_ = nullptr;
    std::map<QString, Handler> menuCommands_;
    EditorFilterDialogs realDialogs_;
    EditorFilterDialogs* dialogs_ = &realDialogs_;
    GeneratorSource programSource_;
    RandomSource* randomSource_;
};

}  // namespace vx
