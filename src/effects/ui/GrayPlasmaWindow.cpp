/*
 * Builds a tool window whose controls describe a gray plasma, then draws that plasma into the view
 * window's gray image. The constructor creates the controls and links them with handlers; the bars
 * write into their text boxes or swatches. A creation collects the control values into one
 * settings value, has it checked, hands it to the drawing function with the image's canvas, and
 * then asks the view to show the result. The random generator belongs to the program, not to this
 * window, so loading, the randomize buttons and the drawing all work on the same one, and the
 * order of draws matters.
 */
#include "effects/ui/GrayPlasmaWindow.h"

#include <cmath>

#include "controls/Layout.h"
#include "controls/PictureFiles.h"
#include "controls/QtPlatform.h"
#include "core/Clock.h"
#include "core/Numbers.h"
#include "core/ProgramFolder.h"
#include "model/Program.h"
#include "view/ui/ViewWindow.h"

namespace vx {

namespace {

// Starts black, which agrees with the corner bars' starting value of 0.
PictureBox* swatch(QWidget* parent, const char* name) {
    auto* p = new PictureBox(parent);
    p->setObjectName(QString::fromLatin1(name));
    p->setFixedSize(33, 49);
    p->setBackColor(0);
    return p;
}

// Hiding a bar does not retire it: it keeps its value, and handlers and PlasmaSettings still work
// with it.
HScrollBar* hiddenBar(QWidget* parent, const char* name, int value) {
    auto* bar = new HScrollBar(parent, QString::fromLatin1(name), 0, 255, value);
    bar->hide();
    return bar;
}

// Scales one generator value to a whole number: 0.5 with a spread of 250 gives 125. Values from 0
// up to but below 1 give 0 to spread - 1.
int drawn(Random& rng, int spread) { return static_cast<int>(std::floor(rng.next() * spread)); }

// The box's number is cast without translation, so the enumerators must keep the same numbering as
// the box values, including the 2 set by a right press.
PlasmaCornerMode cornerMode(const CheckBox* box) { return static_cast<PlasmaCornerMode>(box->Value()); }

}  // namespace

GrayPlasmaWindow::GrayPlasmaWindow() : Form(Name, "Graylevel Plasma Creator", true) {
    Frame6 = new Frame(this, "Frame6", "Graylevel plasma settings");
    // Bar and text are given matching starts by hand, 250 against .25, because the handler that
    // links them is attached only at the end of the constructor. Change one and the other must
    // follow; the same goes for the two pairs below.
    HScroll9 = new HScrollBar(Frame6, "HScroll9", 1, 2000, 250);
    Text3 = new TextBox(Frame6, "Text3", ".25");
    Text3->setToolTip("Sets size of plasma effect");
    Label1 = TipLabel(Frame6, "Label1", "scale");
    HScroll1 = new HScrollBar(Frame6, "HScroll1", 1, 100, 50);
    Text1 = new TextBox(Frame6, "Text1", ".5");
    Text1->setToolTip("sets amount of roughness for plasma effect");
    Label2 = TipLabel(Frame6, "Label2", "roughness");
    HScroll2 = new HScrollBar(Frame6, "HScroll2", 1, 200, 50);
    Text2 = new TextBox(Frame6, "Text2", ".5");
    Text2->setToolTip("sets overall size of effect");
    Label3 = TipLabel(Frame6, "Label3", "size");
    RowLayout(Frame6)
        .line({HScroll9, Text3, Label1})
        .line({HScroll1, Text1, Label2})
        .line({HScroll2, Text2, Label3});

    Frame2 = new Frame(this, "Frame2", "");
    Command1 = TipButton(Frame2, "Command1", "Randomize seed",
                         "generates a new plasma pattern based on seed number shown");
    Text5 = new TextBox(Frame2, "Text5", "12345326");
    Text5->setToolTip("seed number--change this number to create a new plasma pattern");
    RowLayout(Frame2).line({Command1, Text5});

    Frame7 = new Frame(this, "Frame7", "");
    cmdCreateTile = TipButton(Frame7, "cmdCreateTile", "&Create Plasma", "create the plasma effect");
    cmdSetWallpaper = TipButton(Frame7, "cmdSetWallpaper", "&Set as Wallpaper");
    cmdSetWallpaper->setEnabled(false);
    cmdSetWallpaper->hide();
    randomizecolors = TipButton(Frame7, "randomizecolors", "&Randomclrs");
    randomizecolors->hide();
    RowLayout(Frame7).line({cmdCreateTile});

    Frame1 = new Frame(this, "Frame1", "Effect                 Height                               Width");
    HScroll16 = new HScrollBar(Frame1, "HScroll16", 32, 637, 635, 1, 32);
    Text4 = ValueBox(Frame1, "Text4", "635");
    HScroll23 = new HScrollBar(Frame1, "HScroll23", 32, 964, 964);
    Text6 = ValueBox(Frame1, "Text6", "964");
    RowLayout(Frame1).line({HScroll16, Text4, HScroll23, Text6});

    Frame8 = new Frame(this, "Frame8", "Gray Min /  Max");
    Frame8->setToolTip("color filering RGB and range (brightness ranges) ");
    HScroll18 = new HScrollBar(Frame8, "HScroll18", 0, 255, 255);
    HScroll17 = new HScrollBar(Frame8, "HScroll17", 0, 255, 0);
    // The hidden limits start equal to the visible ones, so the three channels agree even before a
    // limit bar has been moved.
    HScroll19 = hiddenBar(Frame8, "HScroll19", 0);
    HScroll20 = hiddenBar(Frame8, "HScroll20", 255);
    HScroll21 = hiddenBar(Frame8, "HScroll21", 0);
    HScroll22 = hiddenBar(Frame8, "HScroll22", 255);
    RowLayout(Frame8).line({HScroll18}).line({HScroll17});

    Frame4 = new Frame(this, "Frame4", "Set Graylevel RGBs");
    Frame4->setToolTip("set color values for ");
    HScroll3 = new HScrollBar(Frame4, "HScroll3", 0, 255, 0);
    HScroll4 = hiddenBar(Frame4, "HScroll4", 0);
    HScroll5 = hiddenBar(Frame4, "HScroll5", 0);
    Picture1 = swatch(Frame4, "Picture1");
    HScroll6 = new HScrollBar(Frame4, "HScroll6", 0, 255, 0);
    HScroll7 = hiddenBar(Frame4, "HScroll7", 0);
    HScroll8 = hiddenBar(Frame4, "HScroll8", 0);
    Picture2 = swatch(Frame4, "Picture2");
    Command2 = TipButton(Frame4, "Command2", "Randomize");
    HScroll10 = new HScrollBar(Frame4, "HScroll10", 0, 255, 0);
    HScroll11 = hiddenBar(Frame4, "HScroll11", 0);
    HScroll12 = hiddenBar(Frame4, "HScroll12", 0);
    Picture3 = swatch(Frame4, "Picture3");
    HScroll13 = new HScrollBar(Frame4, "HScroll13", 0, 255, 0);
    HScroll14 = hiddenBar(Frame4, "HScroll14", 0);
    HScroll15 = hiddenBar(Frame4, "HScroll15", 0);
    Picture4 = swatch(Frame4, "Picture4");
    RowLayout(Frame4)
        .line({HScroll3, Picture1})
        .line({HScroll6, Picture2, Command2})
        .line({HScroll10, Picture3})
        .line({HScroll13, Picture4});

    Frame5 = new Frame(this, "Frame5", "");
    Check3 = TipCheck(Frame5, "Check3", "dyn rng",
                      "check to create a more vivid color pattern--based on a ave range");
    Check2 = TipCheck(Frame5, "Check2", "dyn clrs", "create more dynamic colors based on randomness");
    Check4 = TipCheck(Frame5, "Check4", "ave1", "enables/disable color ave option pattern 1");
    Check5 = TipCheck(Frame5, "Check5", "ave2", "enables/disable color ave option pattern 1");
    Check6 = TipCheck(Frame5, "Check6", "ave1", "averaging channel 1 enable/disable ");
    Check7 = TipCheck(Frame5, "Check7", "ave2", "averaging channel 2 enable/disable ");
    Check8 = TipCheck(Frame5, "Check8", "ave3", "averaging channel 3 enable/disable ");
    Check9 = TipCheck(Frame5, "Check9", "ave4", "averaging channel 4 enable/disable ");
    Check1 = TipCheck(Frame5, "Check1", "");
    Check10 = TipCheck(Frame5, "Check10", "");
    Check11 = TipCheck(Frame5, "Check11", "Tile");
    // Hiding the frame leaves its boxes readable; PlasmaSettings still takes the step and
    // averaging options from them.
    Frame5->hide();
    Frame3 = new Frame(this, "Frame3", "");
    lblTime = TipLabel(Frame3, "lblTime", "Plasma was created for you in ? seconds.");
    Frame3->hide();

    RowLayout(this).full(Frame6).full(Frame2).full(Frame7).full(Frame1).full(Frame8).full(Frame4);
    setSizeTwips(3870, 7845);

    // The link runs one way: the bar rewrites the text, and no handler here moves the bar when the
    // text changes. A creation reads the text, so a typed value counts even where the bar stands
    // elsewhere. A bar at 1375 writes 1.375.
    HScroll9->onChange = [this] { Text3->setText(NumberText(HScroll9->Value() / 1000.0)); };
    HScroll1->onChange = [this] { Text1->setText(NumberText(HScroll1->Value() / 100.0)); };
    HScroll2->onChange = [this] { Text2->setText(NumberText(HScroll2->Value() / 100.0)); };
    ShowValueIn(HScroll16, Text4);
    ShowValueIn(HScroll23, Text6);
    HScroll17->onChange = [this] {
        HScroll19->setValue(HScroll17->Value());
        HScroll21->setValue(HScroll17->Value());
    };
    HScroll18->onChange = [this] {
        HScroll20->setValue(HScroll18->Value());
        HScroll22->setValue(HScroll18->Value());
    };
    const struct {
        HScrollBar* bars[3];
        PictureBox* swatch;
    } groups[] = {{{HScroll3, HScroll4, HScroll5}, Picture1},
                  {{HScroll6, HScroll7, HScroll8}, Picture2},
                  {{HScroll10, HScroll11, HScroll12}, Picture3},
                  {{HScroll13, HScroll14, HScroll15}, Picture4}};
    for (const auto& g : groups) {
        // The pointers are copied into locals so the handlers can capture them by value. The
        // groups array ends with the constructor, and a handler holding a reference into it would
        // dangle.
        HScrollBar* const first = g.bars[0];
        HScrollBar* const second = g.bars[1];
        HScrollBar* const third = g.bars[2];
        PictureBox* const pic = g.swatch;
        // The visible bar paints a plain gray and ignores the hidden two, while a change in a
        // hidden bar paints the mix. With bars at 200, 10 and 30, the first handler gives RGB(200,
        // 200, 200) and the other RGB(200, 10, 30).
        first->onChange = [first, pic] {
            const int v = first->Value();
            pic->setBackColor(PictureBox::RGB(v, v, v));
        };
        const Handler mixed = [first, second, third, pic] {
            pic->setBackColor(PictureBox::RGB(first->Value(), second->Value(), third->Value()));
        };
        second->onChange = mixed;
        third->onChange = mixed;
    }
    for (CheckBox* box : {Check4, Check5, Check6, Check7, Check8, Check9}) {
        box->onMouseDown = [box](int button, int, double, double) {
            if (button == RightMouse) box->setValue(2);
        };
    }
    Command1->onClick = [this] { RandomizePlasmaSeed(); };
    Command2->onClick = [this] { RandomizeCornerLevels(); };
    cmdCreateTile->onClick = [this] { CreateGrayPlasma(); };
    randomizecolors->onClick = [this] { RandomizeColours(); };
    cmdSetWallpaper->onClick = [this] { SetWallpaper(); };
}

// The seed is drawn, shown and read back from the box before the corner levels are drawn, so those
// draws come after the seeding with the number on display. Reordering these steps changes the
// levels the window opens with.
void GrayPlasmaWindow::load() {
    Random& rng = program().rng;
    rng.reset();
    Text5->setText(IntText(drawn(rng, 144000)));
    rng.seed(Val(Text5->Text()));
    RandomizeCornerLevels();
}

GrayPlasmaSettings GrayPlasmaWindow::PlasmaSettings() const {
    GrayPlasmaSettings s;
    s.scale = Val(Text3->Text());
    s.roughness = Val(Text1->Text());
    s.size = Val(Text2->Text());
    // Width and height come from the bars, so they stay within the bars' ranges; the values read
    // from text have no such limit here.
    s.width = HScroll23->Value();
    s.height = HScroll16->Value();
    s.channelMin = {HScroll17->Value(), HScroll19->Value(), HScroll21->Value()};
    s.channelMax = {HScroll18->Value(), HScroll20->Value(), HScroll22->Value()};
    // Only the first bar of each group enters the plasma; the hidden second and third affect just
    // the swatch.
    s.corners = {HScroll3->Value(), HScroll6->Value(), HScroll10->Value(), HScroll13->Value()};
    s.seed = Val(Text5->Text());
    // Only the value 1 switches these two options on; any other value counts as off.
    s.freshEdgeDisplacements = Check3->Value() == 1;
    s.freshCentreDisplacements = Check2->Value() == 1;
    s.edgeModes = {cornerMode(Check4), cornerMode(Check5)};
    s.centreModes = {cornerMode(Check6), cornerMode(Check7), cornerMode(Check8), cornerMode(Check9)};
    return s;
}

void GrayPlasmaWindow::CreateGrayPlasma() {
    // One copy of the settings serves both the check and the drawing, so a control changed
    // meanwhile cannot alter a creation under way. The check comes before anything is touched, so
    // a refusal leaves image, view and wallpaper button as they were.
    const GrayPlasmaSettings s = PlasmaSettings();
    if (!GrayPlasmaFits(s)) return;
    ViewWindow& view = form<ViewWindow>();
    PictureBox& image = *view.Picture2;
    Clock& clock = SystemClock();
    const double t0 = clock.SecondsOfDay();
    {
        // The gray image shows in the view's place while it is drawn, refreshed every 1000 splits.
        struct InFront {
            // The destructor takes the gray image out of the front however the block is left, by
            // an exception too. The block closes before ShowGrayImage, so the view is back in its
            // usual arrangement by then.
            ViewWindow& view;
            explicit InFront(ViewWindow& v) : view(v) { view.setGrayImageInFront(true); }
            ~InFront() { view.setGrayImageInFront(false); }
        } inFront(view);
        // The vx:: is required: inside the class the plain name finds the member function, which
        // takes no arguments.
        vx::CreateGrayPlasma(image.canvas(), s, program().rng, [&image] { image.Refresh(); });
    }
    view.ShowGrayImage();
    cmdSetWallpaper->setEnabled(true);
    // The clock restarts each day, so a run across midnight comes out negative: from 86395 to 5
    // gives -86390, and adding 86400 makes it 10.
    double seconds = clock.SecondsOfDay() - t0;
    if (seconds < 0) seconds += 86400;  // past midnight
    lblTime->setCaption("Plasma was created for you in " + QString::number(seconds, 'f', 2).toStdString() +
                        " seconds.");
}

// Each bar uses one draw, in list order, so reordering a list changes which bar gets which value.
void GrayPlasmaWindow::setDrawnLevels(const std::initializer_list<HScrollBar*>& bars, int spread,
                                      int lowest) {
    Random& rng = program().rng;
    for (HScrollBar* bar : bars) bar->setValue(drawn(rng, spread) + lowest);
}

// Changes only the text; the generator is not reseeded here, and the new number takes effect when
// a creation reads it.
void GrayPlasmaWindow::RandomizePlasmaSeed() { Text5->setText(IntText(drawn(program().rng, 144000))); }

// With generator values from 0 up to but below 1 the levels run from 1 to 250, inside the bars' 0
// to 255.
void GrayPlasmaWindow::RandomizeCornerLevels() {
    setDrawnLevels({HScroll3, HScroll6, HScroll10, HScroll13}, 250, 1);
}

// Within each group the visible bar is set before its hidden two, whose handlers paint the mixed
// colour; the other order would let the plain gray of the first bar come last.
void GrayPlasmaWindow::RandomizeColours() {
    setDrawnLevels({HScroll3, HScroll4, HScroll5, HScroll6, HScroll7, HScroll8, HScroll10, HScroll11,
                    HScroll12, HScroll13, HScroll14, HScroll15},
                   255, 0);
}

QString GrayPlasmaWindow::WallpaperPath() { return ProgramPath("Plasma.bmp"); }

void GrayPlasmaWindow::SetWallpaper() { SetFileAsWallpaper(WallpaperPath()); }

}  // namespace vx
