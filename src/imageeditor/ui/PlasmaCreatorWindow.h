#pragma once
// Plasma Creator: colour plasma and seamless tiles for the image editor. Four corner colours, the
// scale and the two displacement biases, the averaging modes, the channel limits and a seed make a
// plasma over the tile picture (imageeditor/ColourPlasma.h), with "Tile" arranged with its mirror
// images into a seamless 2 x 2 tile; the result becomes the editor's foreground picture and the
// editor's "fix image" takes it into the working image. The tile has the size of the editor's
// foreground picture box when the window loads.
#include <QFrame>
#include <array>
#include <cstdint>

#include "controls/Controls.h"
#include "controls/Form.h"
#include "controls/PictureBox.h"
#include "imageeditor/ColourPlasma.h"

namespace vx {

class ImageEditorWindow;

class PlasmaCreatorWindow : public Form {
    Q_OBJECT
public:
    static constexpr const char* Name = "Plasmathree";
    PlasmaCreatorWindow();
    // Reseeds the editor's generator from its clock, gives the tile and the result the editor
    // foreground's outer size, draws new corner colours and starts the wallpaper count at 0.
    void load() override;

    // The generator's settings as the window holds them now (the texts read leniently).
    ColourPlasmaSettings PlasmaSettings() const;
    // "&Create Plasma": the plasma over the tile, the mirrors, the time label, then the result into
    // the editor's foreground and its "fix image". Settings that would leave 16 bits change nothing.
    void CreatePlasma();
    // "&Randomclrs": the twelve corner sliders each floor(r x 255).
    void RandomizeColours();
    // "Rndomize seed": the seed text floor(r x 144000).
    void RandomizeSeed();
    // "&Set as Wallpaper": the result saved as Plasma<n>.bmp in the program folder, n counting the
    // presses since the window loaded, and made the desktop wallpaper.
    void SetWallpaper();
    // "Save to Cipboard": the result on the clipboard.
    void CopyResult();
    // "Set Stars": StarCount white dots at random places over the tile and the result.
    void SetStars();
    static constexpr int StarCount = 100;
    // The size options of the hidden Frame1: the tile and the result made n x n pixels, the editor's
    // two pictures cleared and given the outer size n x n. Sizes other than 5..2054 (the editor's
    // largest picture) change nothing.
    void SetSquareSize(int n);
    static constexpr int LargestSquare = 2054;

    // ---- Window variables
    int16_t WallpaperCount = 0;   // wallpaper saves since the window loaded
    int32_t PlasmaCallCount = 0;  // the splits of the last Create

    // ---- The pictures: the viewport, the tile, its mirror images and the result
    PictureBox* Picture5;
    std::array<PictureBox*, 4> pictile;  // "pictile(0)" .. "pictile(3)"; 1..3 hidden
    PictureBox* picResult;
    VScrollBar* VScroll1;   // vertical pan of the tile and the result
    HScrollBar* HScroll16;  // horizontal pan

    // ---- General settings
    Frame* Frame6;
    HScrollBar* HScroll9;  // scale in thousandths
    TextBox* Text3;        // scale
    Label* Label1;
    HScrollBar* HScroll1;  // roughness in hundredths
    TextBox* Text1;        // roughness: the bias of centre displacements
    Label* Label2;
    HScrollBar* HScroll2;  // size in hundredths
    TextBox* Text2;        // size: the bias of edge displacements
    Label* Label3;

    // ---- The four corner colours (top left, top right, bottom left, bottom right) and swatches
    Frame* Frame4;
    HScrollBar* HScroll3;
    HScrollBar* HScroll4;
    HScrollBar* HScroll5;
    PictureBox* Picture1;
    HScrollBar* HScroll6;
    HScrollBar* HScroll7;
    HScrollBar* HScroll8;
    PictureBox* Picture2;
    HScrollBar* HScroll10;
    HScrollBar* HScroll11;
    HScrollBar* HScroll12;
    PictureBox* Picture3;
    HScrollBar* HScroll13;
    HScrollBar* HScroll14;
    HScrollBar* HScroll15;
    PictureBox* Picture4;
    CommandButton* randomizecolors;  // "&Randomclrs"

    // ---- The seed
    Frame* Frame2;
    CommandButton* Command1;  // "Rndomize seed"
    TextBox* Text5;

    // ---- Averaging: a right press grays an "ave" box (its third mode)
    Frame* Frame5;
    QFrame* Line1;     // between the two columns
    CheckBox* Check3;  // "dyn rng"
    CheckBox* Check4;  // "ave1": an edge's first end
    CheckBox* Check5;  // "ave2": an edge's second end
    CheckBox* Check11; // "Tile"
    CheckBox* Check2;  // "dyn clrs"
    CheckBox* Check6;  // "ave1" .. "ave4": a centre's corners 1..4, clockwise from the top left
    CheckBox* Check7;
    CheckBox* Check8;
    CheckBox* Check9;

    // ---- Commands; the wallpaper and clipboard buttons lie beyond the frame's edge, "Set Stars" is
    // hidden: none of the three can be reached by mouse or keyboard.
    Frame* Frame7;
    CommandButton* cmdCreateTile;    // "&Create Plasma"
    CommandButton* cmdSetWallpaper;  // disabled until the first Create
    CommandButton* Command2;         // "Save to Cipboard"
    CommandButton* Command3;         // "Set Stars"

    // ---- Channel limits, each taken as a corner colour enters an average
    Frame* Frame8;
    HScrollBar* HScroll18;  // red maximum
    HScrollBar* HScroll17;  // red minimum
    HScrollBar* HScroll20;  // green maximum
    HScrollBar* HScroll19;  // green minimum
    HScrollBar* HScroll22;  // blue maximum
    HScrollBar* HScroll21;  // blue minimum

    // ---- Hidden: the size options and the time label
    Frame* Frame1;
    OptionButton* Option1;  // "256"
    OptionButton* Option2;  // "512"
    OptionButton* Option3;  // "1024"
    OptionButton* Option4;  // "2048"
    OptionButton* Option5;  // "4096"
    OptionButton* Option6;  // "custom>>", the size in Text4
    TextBox* Text4;
    Frame* Frame3;
    Label* lblTime;

private:
    void buildPictures();
    void buildSettings();
    void buildCommands();
    void buildHidden();
    // The swatch of one corner shows its three sliders' colour.
    void ShowCorner(PictureBox* swatch, const std::array<HScrollBar*, 3>& bars);
    // The twelve corner sliders, in the order the random draws fill them.
    std::array<HScrollBar*, 12> cornerBars() const;
    // The tile and the result moved to that place inside the viewport.
    void PanPictures(int left, int top);
    ImageEditorWindow& editor() const;
};

}  // namespace vx
