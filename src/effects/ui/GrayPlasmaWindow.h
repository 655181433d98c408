#pragma once
// Graylevel Plasma Creator: fills the gray-level image with a repeatable gray plasma from a seed and
// four corner gray levels.
#include "controls/Controls.h"
#include "controls/Form.h"
#include "controls/PictureBox.h"
#include "effects/GrayPlasma.h"

namespace vx {

class GrayPlasmaWindow : public Form {
    Q_OBJECT
public:
    static constexpr const char* Name = "Plasma";
    GrayPlasmaWindow();
    void load() override;  // LoadPlasmaWindow

    // The settings of a creation as the window holds them now (the texts read with Val).
    GrayPlasmaSettings PlasmaSettings() const;
    // "&Create Plasma": the plasma into the gray image, then the view shows it. Settings whose
    // displacements would leave 16 bits change nothing.
    void CreateGrayPlasma();
    void RandomizePlasmaSeed();    // "Randomize seed": a new seed text, continuing the generator
    void RandomizeCornerLevels();  // "Randomize": four new corner levels, continuing the generator
    void RandomizeColours();       // the hidden "&Randomclrs": the twelve corner bars
    void SetWallpaper();           // the hidden "&Set as Wallpaper": Plasma.bmp in the program folder
    static QString WallpaperPath();

    // "Graylevel plasma settings"
    Frame* Frame6;
    HScrollBar* HScroll9;  // scale in thousandths
    TextBox* Text3;        // scale
    Label* Label1;
    HScrollBar* HScroll1;  // roughness in hundredths
    TextBox* Text1;        // roughness
    Label* Label2;
    HScrollBar* HScroll2;  // size in hundredths
    TextBox* Text2;        // size
    Label* Label3;
    Frame* Frame2;
    CommandButton* Command1;  // "Randomize seed"
    TextBox* Text5;           // seed
    Frame* Frame7;
    CommandButton* cmdCreateTile;
    CommandButton* cmdSetWallpaper;   // hidden; enabled by the first creation
    CommandButton* randomizecolors;   // hidden
    Frame* Frame1;
    HScrollBar* HScroll16;  // height H
    TextBox* Text4;
    HScrollBar* HScroll23;  // width W
    TextBox* Text6;
    // "Gray Min /  Max": the red limits, copied into the hidden green and blue pairs.
    Frame* Frame8;
    HScrollBar* HScroll18;  // maximum
    HScrollBar* HScroll17;  // minimum
    HScrollBar* HScroll19;  // green minimum (hidden)
    HScrollBar* HScroll20;  // green maximum (hidden)
    HScrollBar* HScroll21;  // blue minimum (hidden)
    HScrollBar* HScroll22;  // blue maximum (hidden)
    // "Set Graylevel RGBs": the corner levels with their swatches; each level's two hidden bars make
    // the swatch a colour of the three.
    Frame* Frame4;
    HScrollBar* HScroll3;  // top left
    HScrollBar* HScroll4;
    HScrollBar* HScroll5;
    PictureBox* Picture1;
    HScrollBar* HScroll6;  // top right
    HScrollBar* HScroll7;
    HScrollBar* HScroll8;
    PictureBox* Picture2;
    CommandButton* Command2;  // "Randomize"
    HScrollBar* HScroll10;    // bottom left
    HScrollBar* HScroll11;
    HScrollBar* HScroll12;
    PictureBox* Picture3;
    HScrollBar* HScroll13;  // bottom right
    HScrollBar* HScroll14;
    HScrollBar* HScroll15;
    PictureBox* Picture4;
    // Hidden: the colour-step options (a right press grays an averaging box) and the timing label.
    Frame* Frame5;
    CheckBox* Check3;  // "dyn rng"
    CheckBox* Check2;  // "dyn clrs"
    CheckBox* Check4;  // an edge's first end
    CheckBox* Check5;  // an edge's second end
    CheckBox* Check6;  // a centre's corners 1 .. 4
    CheckBox* Check7;
    CheckBox* Check8;
    CheckBox* Check9;
    CheckBox* Check1;
    CheckBox* Check10;
    CheckBox* Check11;  // "Tile"
    Frame* Frame3;
    Label* lblTime;

private:
    // Each bar in turn takes floor(r x spread) + lowest for the generator's next value r.
    void setDrawnLevels(const std::initializer_list<HScrollBar*>& bars, int spread, int lowest);
};

}  // namespace vx
