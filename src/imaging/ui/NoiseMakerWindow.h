#pragma once
// Noise maker: a gray Perlin-noise picture of a chosen size, scale and number of octaves, plain or
// of absolute values, put into the view window as its picture and its gray-level height image.
#include <memory>

#include "controls/Controls.h"
#include "controls/Form.h"
#include "imaging/cDIBSection.h"
#include "imaging/cPerlin3D.h"

namespace vx {

class NoiseMakerWindow : public Form {
    Q_OBJECT
public:
    static constexpr const char* Name = "frmPerlinNoise";
    NoiseMakerWindow();
    void load() override;

    // "&Go": the picture drawn from the settings, painted onto the view picture, which then becomes
    // the loaded picture of the view picture and of the gray-level height image.
    void PerlinNoiseImage();

    // The window's state.
    std::unique_ptr<cPerlin3D> Perlin;
    cDIBSection Picture;  // the picture being made
    double Depth = 0;     // z of every base sample, 0.01
    double Scale = 0;
    int32_t OctaveLimit = 0;
    bool Absolute = false;

    Frame* Frame1;
    CheckBox* chkAbsolute;  // "&Use Absolute Value"
    Label* lblOctaves;
    HScrollBar* hscOctaves;  // 1..6
    Label* lblScale;
    HScrollBar* hscScale;  // 1..16
    Label* Label1;         // "Size"
    Label* Label2;         // "H"
    HScrollBar* HScroll1;  // the height, 128..660
    TextBox* Text1;
    Label* Label3;         // "W"
    HScrollBar* HScroll2;  // the width, 128..964
    TextBox* Text2;
    CommandButton* cmdAnimate;  // "&Go"
    CommandButton* Command1;    // "send to clipboard", hidden, no action

private:
    // The picture made anew at the sliders' size, once the slider that moved has shown its value in
    // its box. Without the memory for it nothing changes (the slider goes back) and the command fails
    // with the out-of-memory error.
    void resizePicture(ScrollBar* moved, TextBox* box, int& shown);
    int shownHeight_ = 600, shownWidth_ = 600;  // the sizes the sliders last gave the picture
};

}  // namespace vx
