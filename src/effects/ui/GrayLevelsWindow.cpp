/*
 * Builds and runs the tool window that paints gray levels into the height image, which belongs to
 * ViewWindow. The constructor makes the controls and ties their events to the methods, and load
 * fills the gray ramp and the swatches. On the pad, a press raises the program's drag flag, moves
 * paint while it is set, and the release clears it. The filter and stroke commands read the
 * sliders when they run, pass the values to drawing functions outside this class and then have the
 * view show the image. The picture slots save that image to numbered files or replace it from
 * them.
 */
#include "effects/ui/GrayLevelsWindow.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <cmath>
#include <string>

#include "controls/Layout.h"
#include "controls/QtPlatform.h"
#include "core/FileRules.h"
#include "core/Numbers.h"
#include "core/ProgramFolder.h"
#include "edit/AreaPick.h"
#include "edit/ui/PreciseEditWindow.h"
#include "effects/GrayLevels.h"
#include "effects/ProfileStrokes.h"
#include "effects/ui/PictureSlotButtons.h"
#include "model/Program.h"
#include "model/Refresh.h"
#include "profile/ui/EditProfileWindow.h"
#include "view/ui/Redraw.h"
#include "view/ui/ViewOptionsWindow.h"
#include "view/ui/ViewWindow.h"

namespace vx {

namespace {

// The parent owns the new box, so callers keep a plain pointer and never delete it. The size is
// fixed, so no layout can stretch the picture.
PictureBox* makePicture(QWidget* parent, const char* name, int w, int h, int back) {
    auto* p = new PictureBox(parent);
    p->setObjectName(QString::fromLatin1(name));
    p->setFixedSize(w, h);
    p->setBackColor(back);
    return p;
}

// The height image is the Picture2 of ViewWindow, not this window's own Picture2, which is the
// gray ramp. A drawing width or colour set through this reference stays on the shared image until
// something sets it again.
PictureBox& grayImage() { return *form<ViewWindow>().Picture2; }

int grayOf(int v) { return PictureBox::RGB(v, v, v); }

// The swatches' grays: Picture4 "250" .. Picture13 "25", Picture14 "0".
int swatchGray(int index) { return index == 14 ? 0 : 250 - 25 * (index - 4); }

}  // namespace

// Handlers are attached at the very end, when every control exists and has its first value, so
// none of them can run against a control that is still missing.
GrayLevelsWindow::GrayLevelsWindow() : Form(Name, "Gray Levels Edit", true) {
    Frame2 = new Frame(this, "Frame2", "Draw Greylevels");
    Frame2->setToolTip("Draw graylevels into main window");
    ProgressBar2 = new ProgressBar(Frame2, "ProgressBar2", 0, 970);

    // The pad: 237 pixels inside, mapped onto 970 x 670 image pixels.
    Picture1 = makePicture(Frame2, "Picture1", 237, 237, PictureBox::RGB(0x40, 0x40, 0x40));
    // With this scale the mouse handlers receive image positions directly. One pad pixel covers
    // about 4.1 columns (970 / 237) and 2.8 rows (670 / 237).
    Picture1->setScale(0, 0, PadWidth, PadHeight);
    Picture1->setCursor(Qt::CrossCursor);
    // Without tracking, Qt reports moves only while a button is held, and the brush outline could
    // not follow a hovering mouse.
    Picture1->setMouseTracking(true);
    Label11 = new Label(Picture1, "Label11", "Shift=Spray Effect");
    Label12 = new Label(Picture1, "Label12", "Ctrl= Blend Effect");
    Label13 = new Label(Picture1, "Label13", "Right But=Blend Effect");
    int hintTop = 8;
    for (Label* hint : {Label11, Label12, Label13}) {
        hint->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
        hint->setEnabled(false);
        // The hints lie on top of the pad; this lets presses and moves over their text reach the
        // pad below.
        hint->setAttribute(Qt::WA_TransparentForMouseEvents);
        hint->move(8, hintTop);
        // No layout manages the pad, so each hint is sized and placed by hand, with tops at 8, 32
        // and 56.
        hint->adjustSize();
        hintTop += 24;
    }

    auto* swatchColumn = new QWidget(Frame2);
    auto* swatches = new QVBoxLayout(swatchColumn);
    swatches->setContentsMargins(0, 0, 0, 0);
    swatches->setSpacing(4);
    // The order must follow the picture numbers: boxes[i] is Picture(i + 4), the same mapping that
    // swatch() uses.
    PictureBox** boxes[] = {&Picture4,  &Picture5,  &Picture6,  &Picture7,  &Picture8, &Picture9,
                            &Picture10, &Picture11, &Picture12, &Picture13, &Picture14};
    for (int i = 0; i < 11; ++i) {
        const int index = i + 4;
        const QString name = QStringLiteral("Picture%1").arg(index);
        // The tooltips run 250, 225 and so on to 25, then 0. The boxes start white and get their
        // grays in SetGraySwatches, except Picture14, which is black from the start.
        const int v = swatchGray(index);
        *boxes[i] =
            makePicture(swatchColumn, name.toLatin1().constData(), 17, 17, index == 14 ? 0 : 0xFFFFFF);
        (*boxes[i])->setToolTip(QString::number(v));
        swatches->addWidget(*boxes[i]);
    }
    swatches->addStretch(1);

    Slider2 = new Slider(Frame2, "Slider2", 1, 400, 40, 40);
    Label4 = TipLabel(Frame2, "Label4", "Brush Size", "sets size of brush to paint with");

    // The filters.
    Shape1 = OutlineShape(Frame2, "Shape1");
    Command1 =
        TipButton(Shape1, "Command1", "4 X4   Blur", "fast blur or smear effect based on current  settings ");
    Command6 = TipButton(Shape1, "Command6", "random", "random paint effect");
    Command4 = TipButton(Shape1, "Command4", "Invert", "invert values--negative effect");
    Command5 = TipButton(Shape1, "Command5", "Fine Blur", "slower but finer blur effect");
    Slider9 = new Slider(Shape1, "Slider9", -60, 60, 0, 5);
    Label7 =
        TipLabel(Shape1, "Label7", "Brightness",
                 "sets overall level of brighness that will be drawn when using the affect buttons above");
    Slider12 = new Slider(Shape1, "Slider12", 0, 255, 0, 5);
    Label10 = TipLabel(Shape1, "Label10", "gray level filter (min)",
                       "sets min level of brighness that will be drawn when using the affect buttons above");
    Slider11 = new Slider(Shape1, "Slider11", 0, 255, 255, 5);
    Label9 = TipLabel(Shape1, "Label9", "gray level filter (max)",
                      "sets max level of brighness that will be drawn when using the affect buttons above");
    // Also read by the pad: it is the spacing of the cross of samples behind the blend brush.
    Slider4 = new Slider(Shape1, "Slider4", 1, 10, 1);
    Label1 = TipLabel(Shape1, "Label1", "Sample Spacing",
                      "spacing between the given sample xy location when effect is applied ");
    Slider5 = new Slider(Shape1, "Slider5", 1, 10, 4);
    Label2 = TipLabel(Shape1, "Label2", "Step amount",
                      "amount of stepping or stride width when effect is applied");
    // Also the width of the single dots in the pad's spray, while Slider2 sets how far they
    // scatter.
    Slider6 = new Slider(Shape1, "Slider6", 1, 80, 4);
    Label3 = TipLabel(Shape1, "Label3", "Dot Size", "size of dot that is painted during effect ");
    Slider7 = new Slider(Shape1, "Slider7", -20, 20, 0);
    Label5 = TipLabel(Shape1, "Label5", "Random x-dir amnt",
                      "set amount of random X location displacement (jitter) when dot is painted");
    Slider8 = new Slider(Shape1, "Slider8", -20, 20, 0);
    Label6 = TipLabel(Shape1, "Label6", "Random y-dir amnt",
                      "set amount of random Y location displacement (jitter) when dot is painted");
    Slider10 = new Slider(Shape1, "Slider10", 10, 100, 10, 5);
    Label8 = TipLabel(Shape1, "Label8", "Random pts amnt", "Amount of random points generated per click");
    {
        // Two columns of their own heights: the buttons and the dot filter on the left, the sampling
        // and jitter settings on the right.
        auto* columns = new QHBoxLayout(Shape1);
        columns->setContentsMargins(4, 4, 4, 4);
        columns->setSpacing(6);
        // Each list runs from top to bottom, with every caption straight after its slider so that
        // it stands beneath it.
        for (const auto& list :
             {std::initializer_list<QWidget*>{Command1, Command6, Command4, Command5, Slider9, Label7,
                                              Slider12, Label10, Slider11, Label9},
              std::initializer_list<QWidget*>{Slider4, Label1, Slider5, Label2, Slider6, Label3, Slider7,
                                              Label5, Slider8, Label6, Slider10, Label8}}) {
            auto* column = new QVBoxLayout;
            column->setSpacing(1);
            for (QWidget* w : list) column->addWidget(w);
            // Takes up the spare height, so the shorter column stays packed at the top instead of
            // spreading out.
            column->addStretch(1);
            columns->addLayout(column, 1);
        }
    }

    // The gray level.
    Shape3 = OutlineShape(Frame2, "Shape3");
    // Not only the user moves this slider: a swatch sets it, and the lightening and darkening
    // brushes set it to the gray they have just painted.
    Slider3 = new Slider(Shape3, "Slider3", 0, 255, 125, 25, Qt::Vertical);
    Picture3 = makePicture(Shape3, "Picture3", 33, 33, 0x808080);
    Label14 = TipLabel(Shape3, "Label14", "Gray Level");
    Label14->setWordWrap(true);
    {
        auto* column = new QVBoxLayout(Shape3);
        column->setContentsMargins(4, 4, 4, 4);
        column->addWidget(Slider3, 1, Qt::AlignHCenter);
        column->addWidget(Picture3, 0, Qt::AlignHCenter);
        column->addWidget(Label14, 0, Qt::AlignHCenter);
    }

    // The follow-profile strokes.
    Shape2 = OutlineShape(Frame2, "Shape2");
    Label15 =
        TipLabel(Shape2, "Label15", "Fallow Profile",
                 "Draws a line in progressive widths and graylevels that followes the  current Profile ");
    Label18 =
        TipLabel(Shape2, "Label18", "Light to Dark",
                 "draws white to dark when slider is pressed using slider direction arrows--creates a canyon "
                 "or valley effect");
    // Starts at the right end, where the stroke is widest and lightest: value 255 gives width 256
    // and gray 255 with nothing added. Each step to the left draws a line one pixel narrower and
    // one level darker over the last.
    HScroll1 = new HScrollBar(Shape2, "HScroll1", 0, 255, 255);
    Label19 =
        TipLabel(Shape2, "Label19", "Dark to Light",
                 "draws dark to white when slider is pressed using slider direction arrows--creates a canyon "
                 "or valley effect");
    // The same widths with the grays reversed: value 255 gives gray 0, and value 155 gives gray
    // 100 at width 156.
    HScroll2 = new HScrollBar(Shape2, "HScroll2", 0, 255, 255);
    Label16 = TipLabel(
        Shape2, "Label16", "Add to Linewidth",
        "adds to the maximum linewidth-for creating a larger area affected by follow profile effect");
    // Added to every stroke's width, so the widest possible line is 800 + 255 + 1 = 1056.
    Slider1 = new Slider(Shape2, "Slider1", 0, 800, 0);
    // Shifts the starting gray: with 30, bar value 255 draws gray 225 light to dark, or 30 dark to
    // light.
    Slider13 = new Slider(Shape2, "Slider13", 0, 100, 0);
    Label17 =
        TipLabel(Shape2, "Label17", "Add to Gray Lev",
                 "adds or subtracts --use to set an intial gray level starting point other than all white or "
                 "black");
    HScroll3 = new HScrollBar(Shape2, "HScroll3", 0, 62, 0);
    Text1 = ValueBox(Shape2, "Text1", "0");
    Label20 = TipLabel(Shape2, "Label20", "Profile (Top View Based)");
    {
        auto* grid = new QGridLayout(Shape2);
        grid->setContentsMargins(4, 4, 4, 4);
        grid->setHorizontalSpacing(6);
        grid->setVerticalSpacing(1);
        grid->addWidget(Label15, 0, 0, 1, 2, Qt::AlignHCenter);
        grid->addWidget(Label18, 1, 0);
        grid->addWidget(Label16, 1, 1);
        grid->addWidget(HScroll1, 2, 0);
        grid->addWidget(Slider1, 2, 1);
        grid->addWidget(Label19, 3, 0);
        grid->addWidget(Slider13, 3, 1);
        grid->addWidget(HScroll2, 4, 0);
        grid->addWidget(Label17, 4, 1);
        auto* profile = new QHBoxLayout;
        HScroll3->setMaximumWidth(89);
        profile->addWidget(HScroll3, 1);
        profile->addWidget(Text1);
        profile->addWidget(Label20, 1);
        grid->addLayout(profile, 5, 0, 1, 2);
    }

    // The picture slots.
    Label21 = TipLabel(Frame2, "Label21", "Load/Save pictue");
    // The list is in slot order, and Command43 is slot 7, between Command39 and Command40.
    // slotButton and the button strip below repeat this order, so all three must change together.
    MakePictureSlotButtons(Frame2, "Left Click= Get Picture    Right Click=Save Picture",
                           {&Command34, &Command35, &Command36, &Command37, &Command38, &Command39,
                            &Command43, &Command40, &Command41, &Command42},
                           [this](int n, int b) { PictureSlotButton(n, b); });

    // The gray ramp. It stays hidden, but load still draws into it and GrayRamp reads its colours
    // back.
    Picture2 = makePicture(this, "Picture2", 25, 257, 0);
    Picture2->hide();

    // Long captions may be cut off rather than widen the narrow window.
    ClipWhenNarrow({Label7, Label10, Label9, Label1, Label2, Label3, Label5, Label6, Label8, Label16, Label17,
                    Label18, Label19, Label20});
    {
        RowLayout rows(Frame2);
        rows.grid()->setContentsMargins(2, 2, 2, 2);
        rows.grid()->setVerticalSpacing(1);
        rows.full(ProgressBar2).line({Picture1, swatchColumn}).line({Slider2, Label4});
        // Made without a parent; it gets one when it is placed in the frame's layout.
        auto* middle = new QWidget;
        auto* box = new QHBoxLayout(middle);
        box->setContentsMargins(0, 0, 0, 0);
        // Only the filter box stretches, so spare width goes to its sliders and the gray level box
        // stays narrow.
        box->addWidget(Shape1, 1);
        box->addWidget(Shape3);
        rows.full(middle).full(Shape2).full(Label21).strip({Command34, Command35, Command36, Command37,
                                                            Command38, Command39, Command43, Command40,
                                                            Command41, Command42});
    }
    RowLayout whole(this);
    whole.grid()->setContentsMargins(0, 0, 0, 0);
    whole.full(Frame2);
    // At 15 twips to the pixel this is 280 x 683 pixels.
    setSizeTwips(4200, 10245);

    // Handlers.
    Picture4->onMouseDown = [this](int, int, double, double) { PickSwatchGray(250); };
    // The index is captured by value, because the loop variable is gone by the time a click
    // arrives. Picture4 is left out as it already reacts to the mouse press.
    for (int index = 5; index <= 14; ++index)
        swatch(index)->onClick = [this, index] { PickSwatchGray(swatchGray(index)); };
    Slider3->onClick = [this] { ApplyGrayLevel(); };
    Command1->onClick = [this] { BlurCommand(); };
    Command4->onClick = [this] { InvertCommand(); };
    Command5->onClick = [this] { FineBlurCommand(); };
    Command6->onClick = [this] { RandomDotsCommand(); };
    // The stroke bars change once for each arrow press, track click or release of the dragged thumb.
    HScroll1->setTracking(false);
    HScroll2->setTracking(false);
    HScroll1->onChange = [this] { FollowProfileStroke(false); };
    HScroll2->onChange = [this] { FollowProfileStroke(true); };
    HScroll3->onChange = [this] { SelectStrokeProfile(); };
    Picture1->onMouseDown = [this](int, int, double, double) { PadPress(); };
    Picture1->onMouseMove = [this](int b, int k, double x, double y) { GrayPaint(b, k, x, y); };
    Picture1->onMouseUp = [this](int, int, double, double) { PadRelease(); };
    Picture2->onMouseDown = [this](int, int, double x, double y) { GrayRamp(x, y); };
}

// Gives null outside 4..14. The callers here use the result without testing it, so their loops
// must stay inside that range.
PictureBox* GrayLevelsWindow::swatch(int index) const {
    PictureBox* const all[] = {Picture4,  Picture5,  Picture6,  Picture7,  Picture8, Picture9,
                               Picture10, Picture11, Picture12, Picture13, Picture14};
    return index >= 4 && index <= 14 ? all[index - 4] : nullptr;
}

// Slot numbers do not follow the command names: slot 7 is Command43 and slot 8 is Command40. A
// number outside 1..10 gives null.
CommandButton* GrayLevelsWindow::slotButton(int n) const {
    CommandButton* const all[] = {Command34, Command35, Command36, Command37, Command38,
                                  Command39, Command43, Command40, Command41, Command42};
    return n >= 1 && n <= 10 ? all[n - 1] : nullptr;
}

void GrayLevelsWindow::SetGraySwatches() {
    // Stops at 13 because Picture14 was created black and needs no other colour.
    for (int index = 4; index <= 13; ++index) swatch(index)->setBackColor(grayOf(swatchGray(index)));
}

void GrayLevelsWindow::load() {
    // The gray ramp, one pixel line per level.
    for (int i = 1; i <= 255; ++i) Picture2->Line(0, i, 40, i, grayOf(i));
    SetGraySwatches();
    // Replaces the upper limit of 62 given when the bar was created.
    HScroll3->setMax(36);
}

// ---- The gray level

void GrayLevelsWindow::PickSwatchGray(int v) {
    // The sample box below is coloured from the value read back from the slider, so the two agree
    // whatever the slider made of v.
    Slider3->setValue(v);
    Picture3->setBackColor(grayOf(Slider3->Value()));
}

// Sets the drawing colour on the image at once, not at the next stroke. The plain spray depends on
// this, since it draws with whatever colour the image holds.
void GrayLevelsWindow::ApplyGrayLevel() {
    const int v = CurrentGrayLevel();
    grayImage().setForeColor(grayOf(v));
    Picture3->setBackColor(grayOf(v));
}

// Reads the level from the ramp's own pixels: row 90 gives gray 90. Slider3 is not moved, so the
// ramp's choice lives only in the image's drawing colour and the sample box.
void GrayLevelsWindow::GrayRamp(double x, double y) {
    const int colour = Picture2->Point(x, y);
    grayImage().setForeColor(colour);
    Picture3->setBackColor(colour);
}

// The strokes ask ViewOptionsWindow for the current profile and never read this bar, so the number
// has to be handed on. The profile editor's bar is set too, which keeps all three in step.
void GrayLevelsWindow::SelectStrokeProfile() {
    const int p = HScroll3->Value();
    Text1->setText(IntText(p));
    form<ViewOptionsWindow>().HScroll3->setValue(p);
    form<EditProfileWindow>().HScroll25->setValue(p);
}

// ---- The pad

void GrayLevelsWindow::PadPress() {
    // Any nonzero value lets GrayPaint draw. The press itself paints nothing; the first dot comes
    // with the first move.
    program().dragActive = -1;
    // The single-dot brushes in GrayPaint set no width of their own and rely on this one.
    grayImage().setDrawWidth(Slider2->Value());
}

void GrayLevelsWindow::PadRelease() {
    // Must be cleared here, or later moves without a button would still pass GrayPaint's drag
    // test.
    program().dragActive = 0;
    RedrawView();
}

// Runs on every mouse move over the pad. It first moves the brush outline and then, only during a
// drag, paints one step in the way chosen by the buttons and keys. All gray samples are taken from
// the image before the step draws on it.
void GrayLevelsWindow::GrayPaint(int buttons, int keys, double x, double y) {
    ViewWindow& view = form<ViewWindow>();
    const int b = Slider2->Value();
    // The outline's vertical axis points up while image rows run down, so the row is negated. For
    // b = 40 at (100, 200) the corner is (80, -180), with the circle's top at row 180.
    view.SetPickAreaOutline(PickOutline{OutlineCircle, x - b / 2.0, b / 2.0 - y, double(b), double(b)});
    if (program().dragActive == 0) return;

    PictureBox& image = *view.Picture2;
    auto grayAt = [&image](double column, double row) { return ColorToGray(image.Point(column, row)); };
    // Worked out ahead of the switch for every case, though only Blend uses it.
    const int blend = CrossSampleMean(grayAt, x, y, Slider4->Value(), BlendCrossLimits);
    // Scatters 100 dots over a square of side b around the mouse. With b = 40 and random values
    // from 0 to below 1, the offsets run from -20 to 19 in whole steps. It leaves the drawing
    // width at Slider6's value and uses the colour already set on the image.
    auto spray = [&] {
        Random& rng = program().rng;
        // One Batch spans all the dots and ends with the lambda, before the view is asked to show
        // the image.
        PictureBox::Batch batch(image);
        for (int i = 0; i < 100; ++i) {
            image.setDrawWidth(Slider6->Value());
            // Drawn in two statements because C++ does not fix the order in which call arguments
            // are evaluated; this way the column always takes the first number.
            const double r1 = rng.nextSingle();
            const double r2 = rng.nextSingle();
            image.PSet(x + std::floor(b * r1) - b / 2.0, y + std::floor(b * r2) - b / 2.0);
        }
    };
    switch (PaintCaseFor(buttons, keys)) {
        case GrayPaintCase::Blend:
            image.setForeColor(grayOf(blend));
            image.PSet(x, y);
            break;
        case GrayPaintCase::Spray:
            // No colour is set here, so the dots take the one last put on the image, for example
            // by ApplyGrayLevel, GrayRamp or an earlier brush.
            spray();
            break;
        case GrayPaintCase::LightenedSpray: {
            // The gray under the mouse is read once, before the first dot, so all 100 dots share
            // one level even where they overlap.
            const int v = LighterGray(grayAt(x, y));
            image.setForeColor(grayOf(v));
            spray();
            Slider3->setValue(v);
            break;
        }
        case GrayPaintCase::Lighten:
        case GrayPaintCase::Darken: {
            // Each move reads what earlier moves painted, so going over the same place again
            // carries the change further. The slider then follows the new level.
            const int g = grayAt(x, y);
            const int v =
                PaintCaseFor(buttons, keys) == GrayPaintCase::Lighten ? LighterGray(g) : DarkerGray(g);
            image.setForeColor(grayOf(v));
            image.PSet(x, y);
            Slider3->setValue(v);
            break;
        }
        case GrayPaintCase::Plain:
            // Taken afresh from the current level on each move, which overrides a colour left by
            // the ramp or another brush.
            image.setForeColor(grayOf(CurrentGrayLevel()));
            image.PSet(x, y);
            break;
        case GrayPaintCase::None:
            break;
    }
    // Reached from every case, None included, so the view is refreshed on each move of a drag.
    view.ShowGrayImage();
}

// ---- The filters

GrayFilterSettings GrayLevelsWindow::FilterSettings() const {
    // A snapshot of the sliders: a filter works with the values from its start, and later slider
    // moves count only for the next run.
    GrayFilterSettings s;
    s.sampleSpacing = Slider4->Value();
    s.step = Slider5->Value();
    s.dotSize = Slider6->Value();
    s.jitterX = Slider7->Value();
    s.jitterY = Slider8->Value();
    s.brightness = Slider9->Value();
    // Slider12 holds the minimum and Slider11 the maximum, against the order of their numbers.
    s.grayMin = Slider12->Value();
    s.grayMax = Slider11->Value();
    s.randomDots = Slider10->Value();
    s.grayLevel = CurrentGrayLevel();
    return s;
}

// Uses the program's shared generator, so its random numbers continue the sequence that the spray
// and random dots also draw from. The callback reports columns, which suit the progress bar's
// range of 970.
void GrayLevelsWindow::BlurCommand() {
    GrayBlur4x4(grayImage().canvas(), FilterSettings(), program().rng,
                [this](int x) { ProgressBar2->setValue(x); });
    form<ViewWindow>().ShowGrayImage();
}

void GrayLevelsWindow::InvertCommand() {
    GrayInvert(grayImage().canvas(), FilterSettings(), [this](int x) { ProgressBar2->setValue(x); });
    form<ViewWindow>().ShowGrayImage();
}

// Takes no settings, so none of the filter sliders affects it. Its progress counts rows, unlike
// the columns of the other two filters.
void GrayLevelsWindow::FineBlurCommand() {
    GrayFineBlur(grayImage().canvas(), [this](int y) { ProgressBar2->setValue(y); });
    form<ViewWindow>().ShowGrayImage();
}

// The only filter command without a progress callback, so the bar keeps its last position.
void GrayLevelsWindow::RandomDotsCommand() {
    GrayRandomDots(grayImage().canvas(), FilterSettings(), program().rng);
    form<ViewWindow>().ShowGrayImage();
}

// Gathers one stroke from whichever bar changed. The view's pan is read at the moment of drawing,
// so the line lands where the top view currently shows the profile; panning later does not move
// strokes already in the image.
void GrayLevelsWindow::FollowProfileStroke(bool darkToLight) {
    ViewWindow& view = form<ViewWindow>();
    ProfileStroke s;
    s.value = (darkToLight ? HScroll2 : HScroll1)->Value();
    s.widthAdded = Slider1->Value();
    s.grayAdded = Slider13->Value();
    s.darkToLight = darkToLight;
    s.panX = view.HScroll1->Value();
    s.panY = view.VScroll1->Value();
    // The vx:: is needed: inside the class the plain name finds this method and hides the free
    // function that does the drawing.
    vx::FollowProfileStroke(grayImage().canvas(), program().store, form<ViewOptionsWindow>().CurrentProfile(),
                            s);
    view.ShowGrayImage();
}

// ---- The picture slots

QString GrayLevelsWindow::PictureSlotPath(int n) {
    // Slot 3 is picture3.bmp. Saving and loading both build their path here, which keeps a slot's
    // file the same for each.
    return ProgramPath(QStringLiteral("picture%1.bmp").arg(n));
}

// A failed write is only reported; the image in memory is not changed.
void GrayLevelsWindow::SavePictureSlot(int n) {
    const QString path = PictureSlotPath(n);
    QString reason;
    if (!grayImage().SavePicture(path, &reason))
        platform().messages->show(WriteFailureMessage(path.toStdString(), reason.toStdString()));
}

bool GrayLevelsWindow::LoadPictureSlot(int n) {
    const QString path = PictureSlotPath(n);
    // Shows the message and returns false, so each failing step can leave with a single return,
    // before the view's image is touched.
    auto refuse = [&path](const std::string& reason) {
        platform().messages->show(ReadFailureMessage(path.toStdString(), reason));
        return false;
    };
    // Tested before decoding, so an absent file, or a folder of that name, gets a plain reason.
    if (!QFileInfo(path).isFile()) return refuse("file not found");
    // The file is decoded whole, at its own size, before the image changes.
    PictureBox loader;
    loader.setAutoSize(true);
    loader.setBackColor(0);
    QString reason;
    if (!loader.LoadPicture(path, &reason)) return refuse(reason.toStdString());
    ViewWindow& view = form<ViewWindow>();
    // Reached only after a complete decode, so a damaged file leaves the current height image in
    // place.
    view.setGrayPicture(loader.image());
    view.ShowGrayImage();
    return true;
}

// Button 2, the right one, saves and button 1, the left one, loads; any other button only redraws.
// The load's result is not needed, because a failure has already been reported, and the redraw
// follows either way.
void GrayLevelsWindow::PictureSlotButton(int n, int button) {
    if (button == 2)
        SavePictureSlot(n);
    else if (button == 1)
        LoadPictureSlot(n);
    RedrawView();
}

// ---- Procedures that no control reaches

void GrayLevelsWindow::PivotToMeshCounterProfile() {
    // Writes the pivot's x and y into point 0 of the profile named by the counter, then advances
    // the counter, so repeated calls fill one profile after another: from 5, the first call sets
    // profile 5 and the next profile 6. Outside the grid it neither writes, advances nor redraws.
    Program& prog = program();
    const int profile = prog.meshPointCounter;
    // The counter names a profile only while it lies inside the grid.
    if (!ModelStore::validProfile(profile)) return;
    const PreciseEditWindow& pe = form<PreciseEditWindow>();
    ProfilePoint& q = prog.store.profilePoint(0, profile);
    q.X = pe.PivotX();
    q.Y = pe.PivotY();
    prog.meshPointCounter = static_cast<int16_t>(profile + 1);
    RedrawView();
}

void GrayLevelsWindow::FirstFaceOnPointsZeroToTwo() {
    // The record is changed in place through the reference: only its three corner numbers are
    // replaced, and its other fields keep their values.
    FaceRecord& f = program().store.face(0, 1);
    f.corner1pt = 0;
    f.corner2pt = 1;
    f.corner3pt = 2;
    RedrawView();
}

}  // namespace vx
