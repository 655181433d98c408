/*
 * Builds the gradient window and draws colour ramps from its six sliders. The sliders are the only
 * store of the two colours: their change handlers repaint the swatches, and each button reads them
 * afresh through Colours when it calls Fill. Fill is the one path to the drawing code, whether the
 * target is the preview strip here or a picture of the editor window.
 */
#include "imageeditor/ui/GradientWindow.h"

#include "controls/Layout.h"
#include "imageeditor/ui/ImageEditorWindow.h"

namespace vx {

namespace {

// The range 0..255 lets a slider's value serve directly as a colour part, with no scaling.
HScrollBar* channel(QWidget* parent, const char* name, int value) {
    return new HScrollBar(parent, QString::fromLatin1(name), 0, 255, value, 1, 10);
}

PictureBox* picture(QWidget* parent, const char* name, const char* tip, int backColour) {
    auto* p = new PictureBox(parent);
    p->setObjectName(QString::fromLatin1(name));
    p->setToolTip(QString::fromUtf8(tip));
    p->setBackColor(backColour);
    return p;
}

}  // namespace

GradientWindow::GradientWindow() : Form(Name, "Gradiant maker", false) {
    setWindowFlags(Qt::Tool | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    move(10365, 1005);
    // The design size less the tool window's border and title.
    setFixedSize(3615 / 15, 5895 / 15);

    Command1 = AtTwips(TipButton(this, "Command1", "Preview", "previews gradiant choice in bottom window"),
                       120, 120, 1455, 375);
    Command2 = AtTwips(TipButton(this, "Command2", "Apply to 2nd vert", "applies gradiant up and down"), 2040,
                       120, 1455, 375);
    Command3 = AtTwips(TipButton(this, "Command3", "Apply to 2nd horiz", "applies gradiant left to right"),
                       2040, 600, 1455, 375);
    Command4 = AtTwips(TipButton(this, "Command4", "Apply to pallette", "applies gradiant to pallette "),
                       2040, 1080, 1455, 375);
    for (CommandButton* b : {Command1, Command2, Command3, Command4}) RowLayout::narrow(b);

    // The frame is made before the controls inside it, because Qt stacks later siblings on top;
    // made afterwards, it would lie over the sliders.
    Shape1 = AtTwips(OutlineShape(this, "Shape1"), 120, 1560, 3375, 1695);
    Label7 = AtTwips(new Label(this, "Label7", "Blend Start color"), 960, 1680, 1335, 255);
    // The three start sliders begin at 0 and Picture2 is created black to match. The handlers are
    // attached only later, so a changed initial value must be changed in both places.
    HScroll1 = AtTwips(channel(this, "HScroll1", 0), 360, 2040, 1095, 255);
    Label1 = AtTwips(new Label(this, "Label1", "red"), 1560, 2040, 615, 255);
    HScroll2 = AtTwips(channel(this, "HScroll2", 0), 360, 2400, 1095, 255);
    Label2 = AtTwips(new Label(this, "Label2", "green"), 1560, 2400, 495, 255);
    HScroll3 = AtTwips(channel(this, "HScroll3", 0), 360, 2760, 1095, 255);
    Label3 = AtTwips(new Label(this, "Label3", "blue"), 1560, 2760, 615, 255);
    Picture2 = AtTwips(picture(this, "Picture2", "starting color for gradiant", 0), 2520, 2280, 615, 495);

    Shape2 = AtTwips(OutlineShape(this, "Shape2"), 120, 3360, 3375, 1815);
    Label8 = AtTwips(new Label(this, "Label8", "Blend End color"), 960, 3480, 1335, 255);
    // The end sliders begin at 255, matching the white 0xFFFFFF given to Picture3.
    HScroll4 = AtTwips(channel(this, "HScroll4", 255), 360, 3960, 1095, 255);
    Label4 = AtTwips(new Label(this, "Label4", "red"), 1560, 3960, 735, 255);
    HScroll5 = AtTwips(channel(this, "HScroll5", 255), 360, 4320, 1095, 255);
    Label5 = AtTwips(new Label(this, "Label5", "green"), 1560, 4320, 735, 255);
    HScroll6 = AtTwips(channel(this, "HScroll6", 255), 360, 4680, 1095, 255);
    Label6 = AtTwips(new Label(this, "Label6", "blue"), 1560, 4680, 495, 255);
    Picture3 =
        AtTwips(picture(this, "Picture3", "ending color for gradiant", 0xFFFFFF), 2520, 4200, 615, 495);

    // The preview strip: a picture with a border, drawn in pixels.
    Picture1 = new PictureBox(this);
    Picture1->setObjectName("Picture1");
    Picture1->setToolTip("gradiant");
    Picture1->canvas().setBorder(2);
    AtTwips(Picture1, 120, 5280, 3375, 495);

    // Any one slider repaints its whole swatch from all three values, so the handlers need not
    // know which part changed.
    for (HScrollBar* s : {HScroll1, HScroll2, HScroll3}) s->onChange = [this] { ShowStartColour(); };
    for (HScrollBar* s : {HScroll4, HScroll5, HScroll6}) s->onChange = [this] { ShowEndColour(); };
    // The preview uses the same line direction as "Apply to 2nd vert"; the horizontal button draws
    // rows instead.
    Command1->onClick = [this] { Fill(Picture1, GradientLines::Columns); };
    // The editor's pictures: the background, and the palette strip.
    Command2->onClick = [this] { Fill(form<ImageEditorWindow>().Picture5, GradientLines::Columns); };
    // The editor window is looked up at the click, not when this window is built, so the
    // constructor does not depend on the editor.
    Command3->onClick = [this] { Fill(form<ImageEditorWindow>().Picture5, GradientLines::Rows); };
    Command4->onClick = [this] { Fill(form<ImageEditorWindow>().Picture11, GradientLines::TopBand); };
}

GradientColours GradientWindow::Colours() const {
    GradientColours c;
    // Both arrays run red, green, blue, and the index carries over to the result: start sliders at
    // 10, 20 and 30 give start[0] = 10, start[1] = 20 and start[2] = 30. Reordering one would swap
    // colour parts.
    const HScrollBar* const start[] = {HScroll1, HScroll2, HScroll3};
    const HScrollBar* const end[] = {HScroll4, HScroll5, HScroll6};
    for (int i = 0; i < 3; ++i) {
        c.start[i] = start[i]->Value();
        c.end[i] = end[i]->Value();
    }
    return c;
}

void GradientWindow::Fill(PictureBox* target, GradientLines lines) {
    PictureCanvas& canvas = target->canvas();
    // The length and last line are worked out from the target's own canvas at each call, so the
    // same colours fit the narrow preview strip and a large picture alike.
    GradientFill(canvas, lines, GradientLength(canvas, lines), GradientLastLine(canvas, lines), Colours());
}

void GradientWindow::ShowStartColour() {
    // Only the swatch changes; a ramp already drawn keeps its old colours until a button is
    // pressed again.
    Picture2->setBackColor(PictureBox::RGB(HScroll1->Value(), HScroll2->Value(), HScroll3->Value()));
}

void GradientWindow::ShowEndColour() {
    Picture3->setBackColor(PictureBox::RGB(HScroll4->Value(), HScroll5->Value(), HScroll6->Value()));
}

}  // namespace vx
