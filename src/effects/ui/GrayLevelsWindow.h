#pragma once
// Gray Levels Edit: paints the gray-level height image (the view's BackgroundImage) on its pad, picks
// the gray from its swatches, slider and hidden ramp, filters the image, draws the current profile
// into it as graded strokes and keeps it in ten picture slots on disk.
#include <QFrame>

#include "controls/Controls.h"
#include "controls/Form.h"
#include "controls/PictureBox.h"
#include "effects/GrayFilters.h"

namespace vx {

class GrayLevelsWindow : public Form {
    Q_OBJECT
public:
    static constexpr const char* Name = "Specialeffects3";
    // The pad's user scale: 970 units across and 670 down, used as image pixels.
    static constexpr double PadWidth = 970;
    static constexpr double PadHeight = 670;

    GrayLevelsWindow();
    void load() override;

    // GraySwatches: Picture4 .. Picture13 become RGB(v, v, v) for v = 250, 225, ..., 25.
    void SetGraySwatches();
    PictureBox* swatch(int index) const;  // 4..14

    // CurrentGrayLevel: the value of the vertical "Gray Level" slider.
    int CurrentGrayLevel() const { return Slider3->Value(); }

    // Commands.
    void PickSwatchGray(int v);         // a swatch: the gray slider and the preview take v
    void ApplyGrayLevel();              // a user's click on the gray slider: pen and preview take its gray
    void SelectStrokeProfile();         // HScroll3: the current profile, then Edit Profile's profile
    void GrayRamp(double x, double y);  // a press on the hidden ramp: its colour under the mouse
    // The pad: a press starts a stroke, every move outlines the brush and paints, the release redraws.
    void PadPress();
    void GrayPaint(int buttons, int keys, double x, double y);
    void PadRelease();

    // The filters over the gray image, with the window's settings; each gives the view the image.
    GrayFilterSettings FilterSettings() const;
    void BlurCommand();        // "4 X4   Blur"
    void InvertCommand();      // "Invert"
    void FineBlurCommand();    // "Fine Blur"
    void RandomDotsCommand();  // "random"
    // A change of "Light to Dark" (HScroll1) or "Dark to Light" (HScroll2): the current profile drawn
    // into the gray image as the bar's stroke; the view takes the image without a redraw.
    void FollowProfileStroke(bool darkToLight);

    // The picture slots 1..10 (ProgramPath "picture<n>.bmp"). A failure shows the write or read message
    // naming the slot's file and changes nothing.
    static QString PictureSlotPath(int n);
    void SavePictureSlot(int n);
    bool LoadPictureSlot(int n);  // the slot's picture becomes the gray image, and the view's picture
    void PictureSlotButton(int n, int button);  // right saves, left loads; every press redraws
    CommandButton* slotButton(int n) const;     // the button captioned n

    // Procedures that no control reaches.
    void PivotToMeshCounterProfile();   // the pivot's x and y into point 0 of profile MeshPointCounter
    void FirstFaceOnPointsZeroToTwo();  // face 1 of part 0 on points 0, 1 and 2

    Frame* Frame2;
    ProgressBar* ProgressBar2;
    PictureBox* Picture1;  // the painting pad
    Label* Label11;
    Label* Label12;
    Label* Label13;
    PictureBox* Picture4;  // the swatches "250" .. "25"
    PictureBox* Picture5;
    PictureBox* Picture6;
    PictureBox* Picture7;
    PictureBox* Picture8;
    PictureBox* Picture9;
    PictureBox* Picture10;
    PictureBox* Picture11;
    PictureBox* Picture12;
    PictureBox* Picture13;
    PictureBox* Picture14;  // the swatch "0"
    Slider* Slider2;        // "Brush Size"
    Label* Label4;
    // The filters and their settings.
    QFrame* Shape1;
    CommandButton* Command1;  // "4 X4   Blur"
    CommandButton* Command6;  // "random"
    CommandButton* Command4;  // "Invert"
    CommandButton* Command5;  // "Fine Blur"
    Slider* Slider9;          // "Brightness"
    Label* Label7;
    Slider* Slider12;  // "gray level filter (min)"
    Label* Label10;
    Slider* Slider11;  // "gray level filter (max)"
    Label* Label9;
    Slider* Slider4;  // "Sample Spacing"
    Label* Label1;
    Slider* Slider5;  // "Step amount"
    Label* Label2;
    Slider* Slider6;  // "Dot Size"
    Label* Label3;
    Slider* Slider7;  // "Random x-dir amnt"
    Label* Label5;
    Slider* Slider8;  // "Random y-dir amnt"
    Label* Label6;
    Slider* Slider10;  // "Random pts amnt"
    Label* Label8;
    // The gray level.
    QFrame* Shape3;
    Slider* Slider3;       // CurrentGrayLevel, vertical, 0 at the top
    PictureBox* Picture3;  // the gray preview
    Label* Label14;
    // The follow-profile strokes.
    QFrame* Shape2;
    Label* Label15;
    Label* Label18;
    HScrollBar* HScroll1;  // "Light to Dark"
    Label* Label19;
    HScrollBar* HScroll2;  // "Dark to Light"
    Label* Label16;
    Slider* Slider1;   // "Add to Linewidth"
    Slider* Slider13;  // "Add to Gray Lev"
    Label* Label17;
    HScrollBar* HScroll3;  // profile
    TextBox* Text1;        // shows HScroll3
    Label* Label20;
    // The picture slots.
    Label* Label21;
    CommandButton* Command34;  // "1"
    CommandButton* Command35;
    CommandButton* Command36;
    CommandButton* Command37;
    CommandButton* Command38;
    CommandButton* Command39;  // "6"
    CommandButton* Command43;  // "7"
    CommandButton* Command40;  // "8"
    CommandButton* Command41;
    CommandButton* Command42;  // "10"
    PictureBox* Picture2;      // the hidden gray ramp
};

}  // namespace vx
