#pragma once
// Gradiant maker: the image editor's gradient window. Six sliders give a start and an end colour,
// shown in two swatches; four buttons draw the ramp into the window's preview strip, into the
// editor's background picture (up and down or left to right) or over the top of its palette strip.
#include <QFrame>

#include "controls/Controls.h"
#include "controls/Form.h"
#include "controls/PictureBox.h"
#include "imageeditor/Gradient.h"

namespace vx {

class GradientWindow : public Form {
    Q_OBJECT
public:
    static constexpr const char* Name = "Form45";
    GradientWindow();

    // The colours of the six sliders.
    GradientColours Colours() const;
    // The ramp over a target: its pen width 1, then its lines (see GradientFill).
    void Fill(PictureBox* target, GradientLines lines);

    CommandButton* Command1;  // "Preview"
    CommandButton* Command2;  // "Apply to 2nd vert"
    CommandButton* Command3;  // "Apply to 2nd horiz"
    CommandButton* Command4;  // "Apply to pallette"
    QFrame* Shape1;           // frames the start colour
    Label* Label7;            // "Blend Start color"
    HScrollBar* HScroll1;     // start red
    Label* Label1;
    HScrollBar* HScroll2;     // start green
    Label* Label2;
    HScrollBar* HScroll3;     // start blue
    Label* Label3;
    PictureBox* Picture2;     // the start colour
    QFrame* Shape2;           // frames the end colour
    Label* Label8;            // "Blend End color"
    HScrollBar* HScroll4;     // end red
    Label* Label4;
    HScrollBar* HScroll5;     // end green
    Label* Label5;
    HScrollBar* HScroll6;     // end blue
    Label* Label6;
    PictureBox* Picture3;     // the end colour
    PictureBox* Picture1;     // the preview strip

private:
    void ShowStartColour();
    void ShowEndColour();
};

}  // namespace vx
