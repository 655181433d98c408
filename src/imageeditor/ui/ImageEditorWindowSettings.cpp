// The image editor's settings column: the brush options, the colour levels and swatches, the
// colour readout, the settings panels with their sliders, the palette strip's colour pick and the
// base colours.
#include <QLabel>
#include <algorithm>
#include <cmath>

#include "controls/Layout.h"
#include "core/Numbers.h"
#include "imageeditor/Palette.h"
#include "imageeditor/ui/ImageEditorWindow.h"
#include "model/Program.h"
#include "view/ui/ShapeOutline.h"

namespace vx {

namespace {

// A caption in a settings frame.
void caption(QWidget* frame, const char* text, int x, int y, int width) {
    // The frame is the label's Qt parent and deletes it, so no pointer is kept.
    auto* l = new QLabel(QString::fromUtf8(text), frame);
    l->setGeometry(x, y, width, 17);
}

// The caption and the slider of one row of a settings frame.
HScrollBar* rowSlider(QWidget* frame, int y, const char* text, const char* name, int min, int max,
                      int start) {
    // A null or empty text makes no label, but the slider keeps its place, so rows without a
    // caption stay aligned with the others.
    if (text && *text) caption(frame, text, 4, y, 60);
    auto* s = new HScrollBar(frame, QString::fromLatin1(name), min, max, start, 1, 10);
    // One pixel down and 15 high centres the slider in the 17 pixel row of caption and box.
    s->setGeometry(64, y + 1, 96, 15);
    return s;
}

// A slider with the box that shows its value, on one row of a settings frame: the caption, the
// slider and the box. The box starts with the slider's start value.
HScrollBar* sliderRow(QWidget* frame, int y, const char* text, const char* name, int min, int max, int start,
                      TextBox*& box, const char* boxName) {
    // The box parameter is a reference to the caller's pointer, so the window's member is set
    // here, before ShowValueIn is given it.
    HScrollBar* s = rowSlider(frame, y, text, name, min, max, start);
    box = ValueBox(frame, boxName, IntText(start).c_str());
    box->setGeometry(162, y, 35, 17);
    ShowValueIn(s, box);
    return s;
}

// The same with a label in place of the box.
HScrollBar* sliderRow(QWidget* frame, int y, const char* text, const char* name, int min, int max, int start,
                      Label*& label, const char* labelName) {
    // Unlike the version with a box, this one does not tie the label to the slider. The caller
    // must set onChange itself, or the label keeps showing the start value.
    HScrollBar* s = rowSlider(frame, y, text, name, min, max, start);
    label = new Label(frame, QString::fromLatin1(labelName), IntText(start));
    label->setGeometry(162, y, 35, 17);
    return s;
}

CheckBox* checkAt(QWidget* frame, const char* name, const char* text, int x, int y) {
    auto* c = new CheckBox(frame, QString::fromLatin1(name), text);
    // The width suits two checks side by side in a frame. Longer captions need a new geometry
    // afterwards, as chkAbsolute and Check2 get.
    c->setGeometry(x, y, 96, 18);
    return c;
}

CommandButton* buttonAt(QWidget* frame, const char* name, const char* text, int x, int y, int width) {
    auto* b = new CommandButton(frame, QString::fromLatin1(name), text);
    b->setGeometry(x, y, width, 22);
    return b;
}

PictureBox* swatchAt(QWidget* frame, const char* name, const char* tip, int colour, const QRect& r) {
    auto* p = new PictureBox(frame);
    p->setObjectName(QString::fromLatin1(name));
    p->setGeometry(r);
    p->setBackColor(colour);
    p->setToolTip(QString::fromUtf8(tip));
    return p;
}

// A whole number for a slider from a mouse coordinate: Int, kept within the 64-bit whole numbers.
long long wholeOf(double v) {
    // A NaN or infinite coordinate becomes 1. Others are floored and clamped before the cast,
    // which would be undefined for a value beyond 64 bits: 7.8 gives 7 and -0.5 gives -1.
    if (!std::isfinite(v)) return 1;
    return static_cast<long long>(std::clamp(std::floor(v), -1e15, 1e15));
}

}  // namespace

void ImageEditorWindow::buildBrushFrames() {
    // Point starts chosen. paintOptions reads only Option2, so point is simply the case where
    // circle is not chosen.
    Option1 = new OptionButton(Frame1, "Option1", "Point", true);
    Option2 = new OptionButton(Frame1, "Option2", "Circle");
    Option1->setGeometry(8, 16, 80, 18);
    Option2->setGeometry(100, 16, 80, 18);

    Check12 = checkAt(Frame16, "Check12", "Patch", 4, 4);
    Check8 = checkAt(Frame16, "Check8", "Box", 102, 4);
    Check7 = checkAt(Frame16, "Check7", "Profile draw", 4, 24);
    Check6 = checkAt(Frame16, "Check6", "Rand pt size", 102, 24);
    Check5 = checkAt(Frame16, "Check5", "Rand Greys", 4, 44);
    Check4 = checkAt(Frame16, "Check4", "Rnd Circ size", 102, 44);
    Check3 = checkAt(Frame16, "Check3", "Rnd Colors", 4, 64);
    Check11 = checkAt(Frame16, "Check11", "Scrape", 102, 64);
    Check1 = checkAt(Frame16, "Check1", "clone star", 4, 84);
    Check10 = checkAt(Frame16, "Check10", "enable color reducer", 102, 84);
    // Check1 and Check10 are hidden but still exist, and Check10 must: paintOptions and
    // RandomCircle both read it.
    Check1->hide();
    Check10->hide();

    // Frame 7: the brush sizes.
    HScroll1 = sliderRow(Frame7, 16, "Circle dia", "HScroll1", 1, 600, 1, Label10, "Label10");
    HScroll5 = sliderRow(Frame7, 36, "Point size", "HScroll5", 1, 800, 1, Label11, "Label11");
    // The Patch step reads Text3 and Text1, so the start values 40 and 100 written into these
    // boxes are already in force before a slider moves.
    HScroll23 = sliderRow(Frame7, 56, "Patch Size", "HScroll23", 4, 800, 40, Text3, "Text3");
    HScroll24 = sliderRow(Frame7, 76, "Amnt", "HScroll24", 2, 400, 100, Text1, "Text1");
    // Label rows have no link of their own to the slider, so the caption is updated here. For
    // HScroll5, SetPointBrushSize does the same along with the pens and the outline.
    HScroll1->onChange = [this] { Label10->setCaption(IntText(HScroll1->Value())); };
    HScroll5->onChange = [this] { SetPointBrushSize(); };

    // Frame 5: the effect steps, and below its visible height the effects' brush options and the
    // hidden sliders.
    HScroll7 = sliderRow(Frame5, 16, " X", "HScroll7", 1, 30, 2, Text9, "Text9");
    HScroll8 = sliderRow(Frame5, 38, " Y", "HScroll8", 1, 30, 2, Text2, "Text2");
    Option7 = new OptionButton(Frame5, "Option7", "point", true);
    Option8 = new OptionButton(Frame5, "Option8", "circle");
    Option32 = new OptionButton(Frame5, "Option32", "box");
    Option7->setGeometry(4, 70, 60, 18);
    Option8->setGeometry(68, 70, 60, 18);
    Option32->setGeometry(132, 70, 60, 18);
    HScroll19 = sliderRow(Frame5, 92, "", "HScroll19", 1, 200, 100, Text12, "Text12");
    HScroll20 = sliderRow(Frame5, 112, "", "HScroll20", 1, 200, 100, Text14, "Text14");
    // Overwrites the 100 that sliderRow put into the box. It agrees with the slider's start, since
    // connectProcedures shows the value divided by 100.
    Text12->setText("1");  // the factors 1 until a slider moves
    Text14->setText("1");
    // The element type is spelled out because the list mixes sliders and text boxes, from which a
    // plain braced list could not deduce one type.
    for (QWidget* w : std::initializer_list<QWidget*>{HScroll19, HScroll20, Text12, Text14}) w->hide();
}

void ImageEditorWindow::buildColourFrames() {
    // Frame 4: the colour levels and their swatches.
    const char* names[] = {"HScroll2", "HScroll3", "HScroll4", "HScroll6"};
    const char* captions[] = {"R", "G", "B", ""};
    // Holds the addresses of the members, so that the loop fills the members themselves and not
    // copies of the pointers.
    HScrollBar** sliders[] = {&HScroll2, &HScroll3, &HScroll4, &HScroll6};
    for (int i = 0; i < 4; ++i) {
        // Rows lie 22 pixels apart: the third slider, with i at 2, is at y 62.
        const int y = 18 + 22 * i;
        if (*captions[i]) caption(Frame4, captions[i], 4, y, 14);
        *sliders[i] = new HScrollBar(Frame4, QString::fromLatin1(names[i]), 0, 255, 150, 1, 16);
        (*sliders[i])->setGeometry(20, y + 1, 124, 15);
    }
    Picture2 = swatchAt(Frame4, "Picture2", "chosen color", 0x808080, QRect(150, 18, 46, 38));
    Picture4 = swatchAt(Frame4, "Picture4", "gray level of chosen color", 0x808080, QRect(150, 62, 46, 38));
    // The three levels share one handler that reads all of them, so moving one recomputes the
    // whole colour. HScroll6 is left out because it works by setting these three.
    for (HScrollBar* s : {HScroll2, HScroll3, HScroll4}) s->onChange = [this] { SetColourLevel(); };
    HScroll6->onChange = [this] { SetGrayColour(); };

    // Frame 3: the colour under the mouse and its hidden readout.
    Picture3 = swatchAt(Frame3, "Picture3", "color of current location", 0, QRect(8, 8, 60, 20));
    // Each element assigns the member and enters it in the list in one go, so the loop below hides
    // exactly the labels made here.
    Label* const readout[] = {Label12 = new Label(Frame3, "Label12"), Label13 = new Label(Frame3, "Label13"),
                              Label14 = new Label(Frame3, "Label14"), Label15 = new Label(Frame3, "Label15"),
                              Label16 = new Label(Frame3, "Label16")};
    // Hidden labels still receive their captions from ShowCurrentColour and ShowSampleReadout, so
    // they must exist.
    for (Label* l : readout) l->hide();
}

void ImageEditorWindow::buildSettingsPanels() {
    // 1 "Perlin Noise Maker".
    HScroll32 = sliderRow(Frame9, 58, "Level", "HScroll32", 10, 250, 128, Text24, "Text24");
    chkAbsolute = checkAt(Frame9, "chkAbsolute", "&Use Absolute Value", 4, 80);
    // Replaces the 96 pixel width from checkAt, which is too narrow for a caption that takes the
    // whole row.
    chkAbsolute->setGeometry(4, 80, 190, 18);
    Command2 = buttonAt(Frame9, "Command2", "Regular", 4, 104, 90);
    cmdAnimate = buttonAt(Frame9, "cmdAnimate", "Streaks", 102, 104, 90);

    // 2 "Error Diffuse Threshold".
    HScroll31 = sliderRow(Frame19, 20, "", "HScroll31", 0, 255, 128, Text23, "Text23");

    // 3 "Random ".
    Command14 = buttonAt(Frame6, "Command14", "Random Point", 4, 18, 120);
    Command3 = buttonAt(Frame6, "Command3", "Random Scrape", 4, 44, 120);
    Command5 = buttonAt(Frame6, "Command5", "Random Circle", 4, 70, 120);
    // One amount serves two buttons: RandomScrape and RandomCircle both read this slider. It may
    // be 0.
    HScroll16 = sliderRow(Frame6, 100, "Amount", "HScroll16", 0, 1000, 100, Text13, "Text13");

    // 4 "Value Range for Effects".
    HScroll14 = sliderRow(Frame12, 16, "Val Range", "HScroll14", 0, 256, 256, Text20, "Text20");
    HScroll13 = sliderRow(Frame12, 34, "", "HScroll13", 0, 255, 0, Text19, "Text19");
    caption(Frame12, "Additive range  rgb", 4, 52, 190);
    HScroll10 = sliderRow(Frame12, 70, "", "HScroll10", -255, 255, 0, Text4, "Text4");
    HScroll11 = sliderRow(Frame12, 88, "", "HScroll11", -255, 255, 0, Text5, "Text5");
    HScroll12 = sliderRow(Frame12, 106, "", "HScroll12", -255, 255, 0, Text6, "Text6");
    // Text15 has a second reader: SizePicturesFromTexts takes it as the picture height, with Text8
    // from the plasma panel as the width. A negative value here makes that method return without
    // changing anything.
    HScroll26 = sliderRow(Frame12, 128, "Val +/-", "HScroll26", -255, 255, 0, Text15, "Text15");

    // 5 "Noise Effects".
    HScroll29 = sliderRow(Frame18, 18, "Noise Lev", "HScroll29", -255, 255, 0, Text21, "Text21");
    HScroll28 = sliderRow(Frame18, 42, "Red", "HScroll28", -255, 255, 0, Text16, "Text16");
    HScroll21 = sliderRow(Frame18, 62, "Green", "HScroll21", -255, 255, 0, Text17, "Text17");
    HScroll27 = sliderRow(Frame18, 82, "Blue", "HScroll27", -255, 255, 0, Text18, "Text18");

    // 6 "Plasma Intensity".
    HScroll9 = sliderRow(Frame10, 20, "Plasma LVL", "HScroll9", 5, 400, 200, Text8, "Text8");

    // 8 and 9.
    Command49 = buttonAt(Frame17, "Command49", "Grid", 4, 18, 90);
    Command50 = buttonAt(Frame17, "Command50", "Frame", 102, 18, 90);
    Command17 = buttonAt(Frame15, "Command17", "Blur filter", 4, 18, 120);

    // 10 "Blur/Scrape  Settings".
    HScroll17 = sliderRow(Frame8, 18, "Size", "HScroll17", 1, 30, 5, Text10, "Text10");
    HScroll15 = sliderRow(Frame8, 40, "Value", "HScroll15", 1, 2000, 1000, Text11, "Text11");
    Text11->setText("1");  // until the slider first moves
    // The floating-point divisor matters: 720 shows as 0.5, while whole-number division would give
    // 0 for everything below 1440. The blur step reads this box, not the slider, so the text is
    // the value that counts.
    HScroll15->onChange = [this] { Text11->setText(NumberText(HScroll15->Value() / 1440.0)); };
    Check2 = checkAt(Frame8, "Check2", "Enable Blur Brush", 4, 64);
    Check2->setGeometry(4, 64, 190, 18);

    // 11 "Coloration Levels".
    OptionButton** levels[] = {&Option11, &Option12, &Option13, &Option14,
                               &Option15, &Option16, &Option17, &Option18};
    // The order is a contract with ColourLevelStep, which works from the position in the list and
    // not from the caption. The buttons fill two columns of four: i at 5, the "8", is at x 104 and
    // y 40.
    const char* levelNames[] = {"256", "128", "64", "32", "16", "8", "4", "2"};
    for (int i = 0; i < 8; ++i) {
        *levels[i] = new OptionButton(Frame21, QStringLiteral("Option%1").arg(11 + i), levelNames[i], i == 0);
        (*levels[i])->setGeometry(8 + 96 * (i / 4), 18 + 22 * (i % 4), 80, 18);
    }

    // HScroll34 is not made here and must exist already. It is connected last, so that a change
    // finds the panels with their controls in place.
    HScroll34->onChange = [this] { ShowSettingsPanel(); };
}

void ImageEditorWindow::ShowSettingsPanel() {
    // Hiding all twelve first means it need not be remembered which panel was open. The slider's
    // value must be a number that panel accepts, since its result is used without a test.
    for (int n = 1; n <= 12; ++n) panel(n)->hide();
    panel(HScroll34->Value())->show();
}

void ImageEditorWindow::SetColourLevel() {
    const int r = HScroll2->Value(), g = HScroll3->Value(), b = HScroll4->Value();
    const int chosen = PictureBox::RGB(r, g, b);
    // The plain mean of the three levels, with the fraction dropped: 10, 20 and 25 add up to 55
    // and give 18. It colours only the gray swatch; the pens take the chosen colour itself.
    const int gray = (r + g + b) / 3;
    Picture1->setForeColor(chosen);
    Picture2->setBackColor(chosen);
    Picture4->setBackColor(PictureBox::RGB(gray, gray, gray));
    Picture5->setForeColor(chosen);
}

void ImageEditorWindow::SetGrayColour() {
    const int v = HScroll6->Value();
    // Only the sliders are set here. Pens and swatches follow through SetColourLevel, the change
    // handler of these three, and the colour is an even gray only once the third has its value.
    HScroll2->setValue(v);
    HScroll3->setValue(v);
    HScroll4->setValue(v);
}

void ImageEditorWindow::SetPointBrushSize() {
    // One value goes to the pens of both pictures, the label and both sides of the outline, so the
    // circle keeps matching the point size and stays round.
    const int v = HScroll5->Value();
    Picture1->setDrawWidth(v);
    Picture5->setDrawWidth(v);
    Label11->setCaption(IntText(v));
    Shape2->setWidth(v);
    Shape2->setHeight(v);
}

void ImageEditorWindow::ShowCurrentColour(int colour) {
    // The colour is also kept in the program object, outside this window. Both ways of reading a
    // pixel, PictureMouseMove and ColourPick, come through here and so replace it on each move.
    program().currentColour = colour;
    Picture3->setBackColor(colour);
    const ColourReadout r = ReadOutColour(colour);
    Label12->setCaption(IntText(r.colour));
    Label13->setCaption(IntText(r.blue));
    Label14->setCaption(IntText(r.green));
    Label15->setCaption(IntText(r.red));
    Label16->setCaption(IntText(r.gray));
}

void ImageEditorWindow::ColourPick(int button, int shift, double x, double y) {
    // wholeOf can return values up to 1e15, too large for an int, so each is clamped again before
    // the cast. Anything left of or above the strip becomes -1.
    const int at = Picture11->pixel(static_cast<int>(std::clamp<long long>(wholeOf(x), -1, 1 << 20)),
                                    static_cast<int>(std::clamp<long long>(wholeOf(y), -1, 1 << 20)));
    const int c = at < 0 ? 1 : at;
    ShowCurrentColour(c);
    // The readout follows every move, but the level sliders change only while the left button is
    // down.
    if (button == LeftButton) {
        const ColourReadout r = ReadOutColour(c);
        HScroll2->setValue(r.red);
        HScroll3->setValue(r.green);
        HScroll4->setValue(r.blue);
    }
    // The sizes follow the height on the strip, from 1 at the top; a height beyond a slider's range
    // takes its nearer end.
    const long long height = std::max<long long>(wholeOf(y), 1);
    // With the right button down at y 50.6, the height is 50 and so is the point size. Above the
    // top edge the height is 1.
    if (button == RightButton) HScroll5->setValue(HScroll5->nearestInRange(height));
    // Needs no mouse button, so it can act together with either pick above. The test is for
    // equality, so the shift state must be exactly AltKey.
    if (shift == AltKey) HScroll1->setValue(HScroll1->nearestInRange(height));
}

void ImageEditorWindow::SetBaseColour(PictureBox* picture) {
    picture->Cls();
    picture->setBackColor(ChosenColour());
    // A null QImage takes the place of the loaded picture. For the foreground this matters beyond
    // the screen, because SetWallpaper uses the loaded picture.
    picture->canvas().setLoadedPicture(QImage());
}

int ImageEditorWindow::ColourLevelStep() const {
    const OptionButton* const levels[] = {Option11, Option12, Option13, Option14,
                                          Option15, Option16, Option17, Option18};
    // The position gives the step as a power of two, so that step times level count is 256: "32"
    // is at position 3 and gives 8, "256" is at 0 and gives 1. With none chosen the step is 1 as
    // well.
    for (int i = 0; i < 8; ++i)
        if (levels[i]->Value()) return 1 << i;
    return 1;
}

PaintOptions ImageEditorWindow::paintOptions() const {
    // A snapshot of the controls. PictureMouseMove takes a new one for each move, so a changed
    // tick counts from the next move and cannot alter a plan already being carried out.
    PaintOptions o;
    o.circle = Option2->Value();
    o.patch = Check12->checked();
    o.box = Check8->checked();
    o.profileDraw = Check7->checked();
    o.randPointSize = Check6->checked();
    o.randGreys = Check5->checked();
    o.rndCircSize = Check4->checked();
    o.rndColours = Check3->checked();
    o.colourReducer = Check10->checked();
    o.scrape = Check11->checked();
    o.blur = Check2->checked();
    return o;
}

}  // namespace vx
