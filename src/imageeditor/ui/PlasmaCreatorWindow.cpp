/*
 * Builds a window of sliders, boxes and buttons, turns their values into settings for the colour
 * plasma generator, and hands the finished picture to the image editor. The constructor creates
 * the controls and wires their handlers; load then takes the picture size and the random source
 * from the editor form. CreatePlasma reads the controls once, draws into pictile[0], arranges that
 * tile and its mirror images in picResult, and passes the result on. The random draws go through
 * the editor's own source, so they share one generator with the editor's commands.
 */
#include "imageeditor/ui/PlasmaCreatorWindow.h"

#include <cmath>

#include "controls/Layout.h"
#include "controls/PictureFiles.h"
#include "controls/QtPlatform.h"
#include "core/Clock.h"
#include "core/MouseButtons.h"
#include "core/Numbers.h"
#include "core/ProgramFolder.h"
#include "imageeditor/EditorPicture.h"
#include "imageeditor/ui/ImageEditorWindow.h"

namespace vx {

namespace {

// The parent widget owns the picture and deletes it with itself, so callers keep plain pointers
// and must not delete them.
PictureBox* picture(QWidget* parent, const QString& name, int backColour) {
    auto* p = new PictureBox(parent);
    p->setObjectName(name);
    p->setBackColor(backColour);
    return p;
}

HScrollBar* bar(QWidget* parent, const char* name, int min, int max, int value) {
    return new HScrollBar(parent, QString::fromLatin1(name), min, max, value);
}

// A control the user cannot reach: no focus and no access key.
void outOfReach(QAbstractButton* b) {
    // Qt makes a shortcut from an & in a button's text whenever the text is set. Clearing it
    // therefore has to come after the text, and setting the text again would bring the access key
    // back.
    b->setFocusPolicy(Qt::NoFocus);
    b->setShortcut(QKeySequence());
}

// A whole number from 0 to spread - 1, for draws from 0 up to but not including 1: with spread
// 255, a draw of 0.5 gives floor(127.5) = 127.
int drawn(RandomSource& random, int spread) { return static_cast<int>(std::floor(random.next() * spread)); }

// The box's number is cast as it stands, so the enumerators of PlasmaCornerMode must keep the
// numbering of the check box values, including the 2 that a right press sets.
PlasmaCornerMode mode(const CheckBox* box) { return static_cast<PlasmaCornerMode>(box->Value()); }

// One caption serves three slider columns; the runs of spaces push each title over its own pair,
// so changing them shifts the titles.
constexpr const char* Frame8Caption =
    "          Red Max/Min                                      Green Max/Min                 "
    "                             Blue Max/Min";

}  // namespace

PlasmaCreatorWindow::PlasmaCreatorWindow() : Form(Name, "Plasma Creator", false) {
    setWindowFlags(Qt::Tool | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // Sizes are in twips at 15 to the pixel: 12315 / 15 = 821 wide and 9090 / 15 = 606 high.
    setFixedSize(12315 / 15, 9090 / 15);
    buildPictures();
    buildSettings();
    buildCommands();
    buildHidden();
}

void PlasmaCreatorWindow::buildPictures() {
    // Picture5 is the parent of the tile pictures and the result, so it clips them when they are
    // larger than the viewport or panned out of it.
    Picture5 = AtTwips(picture(this, QStringLiteral("Picture5"), 0), 120, 120, 7980, 8010);
    // The tile and its three hidden mirror pictures (black, gray, light gray), the result over them.
    const int backs[4] = {0, 0, PictureBox::RGB(128, 128, 128), PictureBox::RGB(192, 192, 192)};
    for (int n = 0; n < 4; ++n) {
        pictile[n] =
            AtTwips(picture(Picture5, QStringLiteral("pictile(%1)").arg(n), backs[n]), 120, 120, 7695, 7695);
        if (n > 0) pictile[n]->hide();
    }
    picResult = AtTwips(picture(Picture5, QStringLiteral("picResult"), PictureBox::RGB(64, 64, 64)), 120, 120,
                        7695, 7695);
    picResult->raise();
    VScroll1 = AtTwips(new VScrollBar(this, "VScroll1", -1200, 1200, 0), 8160, 120, 135, 7935);
    HScroll16 = AtTwips(new HScrollBar(this, "HScroll16", -1200, 1200, 0), 120, 8160, 7935, 135);
    // Each bar moves one edge of the tile and the result; the other stays.
    HScroll16->onChange = [this] { PanPictures(HScroll16->Value(), picResult->canvas().place().y()); };
    // The edge that stays is read from picResult, and PanPictures then gives the tile the same
    // place, so the two cannot drift apart.
    VScroll1->onChange = [this] { PanPictures(picResult->canvas().place().x(), VScroll1->Value()); };
}

void PlasmaCreatorWindow::buildSettings() {
    Frame6 = AtTwips(new Frame(this, "Frame6"), 8400, 120, 3855, 1575);
    Frame6->setToolTip("general effect settings");
    // Each slider starts at the number its box shows: 250 / 1000 = .25 here, 50 / 100 = .5 for the
    // two below. The link runs one way: a typed text does not move the slider, and the slider's
    // next change overwrites the text.
    HScroll9 = AtTwips(bar(Frame6, "HScroll9", 1, 2000, 250), 120, 360, 1695, 255);
    Text3 = AtTwips(new TextBox(Frame6, "Text3", ".25"), 1920, 360, 855, 285);
    Label1 = AtTwips(TipLabel(Frame6, "Label1", "scale", "sets size of plasma effect"), 2880, 360, 855, 255);
    HScroll1 = AtTwips(bar(Frame6, "HScroll1", 1, 100, 50), 120, 720, 1695, 255);
    Text1 = AtTwips(new TextBox(Frame6, "Text1", ".5"), 1920, 720, 855, 285);
    Label2 =
        AtTwips(TipLabel(Frame6, "Label2", "roughness", "sets roughness of effect"), 2880, 720, 855, 255);
    HScroll2 = AtTwips(bar(Frame6, "HScroll2", 1, 200, 50), 120, 1080, 1695, 255);
    Text2 = AtTwips(new TextBox(Frame6, "Text2", ".5"), 1920, 1080, 855, 285);
    Label3 = AtTwips(TipLabel(Frame6, "Label3", "size"), 2880, 1080, 855, 255);
    // The generator reads the boxes, which can also be typed into.
    HScroll9->onChange = [this] { Text3->setText(NumberText(HScroll9->Value() / 1000.0)); };
    HScroll1->onChange = [this] { Text1->setText(NumberText(HScroll1->Value() / 100.0)); };
    HScroll2->onChange = [this] { Text2->setText(NumberText(HScroll2->Value() / 100.0)); };

    Frame4 = AtTwips(new Frame(this, "Frame4"), 8400, 1680, 3855, 3615);
    Frame4->setToolTip("color settings for the plasma effects four corners");
    const char* const names[12] = {"HScroll3",  "HScroll4",  "HScroll5",  "HScroll6",
                                   "HScroll7",  "HScroll8",  "HScroll10", "HScroll11",
                                   "HScroll12", "HScroll13", "HScroll14", "HScroll15"};
    HScrollBar* bars[12];
    // Integer division k / 3 adds a gap of 120 after every third slider: k = 2 lies at 720, k = 3
    // at 240 + 720 + 120 = 1080. That is also the top of the second swatch, 240 + 840, so each
    // swatch stays level with its three sliders.
    for (int k = 0; k < 12; ++k)
        bars[k] = AtTwips(bar(Frame4, names[k], 0, 255, 0), 360, 240 + 240 * k + 120 * (k / 3), 1695, 255);
    HScroll3 = bars[0], HScroll4 = bars[1], HScroll5 = bars[2];
    HScroll6 = bars[3], HScroll7 = bars[4], HScroll8 = bars[5];
    HScroll10 = bars[6], HScroll11 = bars[7], HScroll12 = bars[8];
    HScroll13 = bars[9], HScroll14 = bars[10], HScroll15 = bars[11];
    // Addresses of the members, so that the loop can fill Picture1 to Picture4 by corner number.
    PictureBox** swatches[4] = {&Picture1, &Picture2, &Picture3, &Picture4};
    for (int c = 0; c < 4; ++c) {
        PictureBox* swatch = AtTwips(picture(Frame4, QStringLiteral("Picture%1").arg(c + 1), 0), 2160,
                                     240 + 840 * c, 495, 735);
        *swatches[c] = swatch;
        // The handlers copy this group and the swatch pointer. They run long after the local array
        // bars is gone, so capturing by reference would leave them dangling.
        const std::array<HScrollBar*, 3> group{bars[3 * c], bars[3 * c + 1], bars[3 * c + 2]};
        for (HScrollBar* b : group) b->onChange = [this, swatch, group] { ShowCorner(swatch, group); };
    }
    randomizecolors = AtTwips(TipButton(Frame4, "randomizecolors", "&Randomclrs",
                                        "randomize the colors of each corner in plasma blend"),
                              2760, 1560, 975, 615);
    randomizecolors->onClick = [this] { RandomizeColours(); };

    Frame2 = AtTwips(new Frame(this, "Frame2"), 8400, 5280, 3855, 735);
    Command1 = AtTwips(TipButton(Frame2, "Command1", "Rndomize seed"), 240, 240, 1335, 375);
    Text5 = AtTwips(new TextBox(Frame2, "Text5", "12345326"), 1920, 240, 1455, 285);
    Command1->onClick = [this] { RandomizeSeed(); };

    Frame5 = AtTwips(new Frame(this, "Frame5"), 8400, 6000, 3855, 1575);
    Frame5->setToolTip("color averaging settings");
    Line1 = new QFrame(Frame5);
    Line1->setObjectName("Line1");
    Line1->setFrameShape(QFrame::VLine);
    AtTwips(Line1, 1560, 240, 15, 1080);
    Check3 = AtTwips(TipCheck(Frame5, "Check3", "dyn rng", "set to enable for more vivid color effect"), 120,
                     240, 855, 255);
    Check4 = AtTwips(TipCheck(Frame5, "Check4", "ave1"), 120, 600, 1215, 255);
    Check5 = AtTwips(TipCheck(Frame5, "Check5", "ave2"), 120, 840, 1095, 255);
    Check11 = AtTwips(TipCheck(Frame5, "Check11", "Tile"), 120, 1200, 1215, 255);
    Check2 = AtTwips(TipCheck(Frame5, "Check2", "dyn clrs", "set for more vivid color effect per corner"),
                     1800, 240, 1095, 255);
    Check6 = AtTwips(TipCheck(Frame5, "Check6", "ave1", "enable  averaging corner 1 "), 1800, 480, 1215, 255);
    Check7 = AtTwips(TipCheck(Frame5, "Check7", "ave2", "enable  averaging corner 2 "), 1800, 720, 1335, 195);
    Check8 = AtTwips(TipCheck(Frame5, "Check8", "ave3", "enable  averaging corner 3 "), 1800, 960, 1095, 255);
    Check9 =
        AtTwips(TipCheck(Frame5, "Check9", "ave4", "enable  averaging corner 4 "), 1800, 1200, 1215, 255);
    // A right press grays the box: that end or corner takes no displacement.
    for (CheckBox* box : {Check4, Check5, Check6, Check7, Check8, Check9}) {
        // The value 2 is the third state that PlasmaSettings passes on through mode(). The boxes
        // outside this list count only as on or off, by comparison with 1.
        box->onMouseDown = [box](int button, int, double, double) {
            if (button == RightButton) box->setValue(2);
        };
    }

    Frame8 = AtTwips(new Frame(this, "Frame8", Frame8Caption), 120, 8280, 7935, 735);
    Frame8->setToolTip("color filtering options Red Green Blue ranges");
    // In each column the upper slider is the maximum and the lower one the minimum. Starting at
    // 255 and 0, they span the whole channel range.
    HScroll18 = AtTwips(bar(Frame8, "HScroll18", 0, 255, 255), 360, 240, 1335, 135);
    HScroll17 = AtTwips(bar(Frame8, "HScroll17", 0, 255, 0), 360, 480, 1335, 135);
    HScroll20 = AtTwips(bar(Frame8, "HScroll20", 0, 255, 255), 3120, 240, 1335, 135);
    HScroll19 = AtTwips(bar(Frame8, "HScroll19", 0, 255, 0), 3120, 480, 1335, 135);
    HScroll22 = AtTwips(bar(Frame8, "HScroll22", 0, 255, 255), 6240, 240, 1335, 135);
    HScroll21 = AtTwips(bar(Frame8, "HScroll21", 0, 255, 0), 6240, 480, 1335, 135);
}

void PlasmaCreatorWindow::buildCommands() {
    Frame7 = AtTwips(new Frame(this, "Frame7"), 8400, 7560, 3855, 1455);
    cmdCreateTile = AtTwips(TipButton(Frame7, "cmdCreateTile", "&Create Plasma", "create plasma effect now"),
                            1080, 240, 1935, 375);
    cmdSetWallpaper =
        AtTwips(TipButton(Frame7, "cmdSetWallpaper", "&Set as Wallpaper"), 5520, 240, 1935, 375);
    cmdSetWallpaper->setEnabled(false);
    Command2 = AtTwips(TipButton(Frame7, "Command2", "Save to Cipboard"), 5880, 240, 1455, 375);
    Command3 = AtTwips(TipButton(Frame7, "Command3", "Set Stars"), 3720, 720, 1815, 375);
    // Beyond the frame's right edge, or hidden: out of the user's reach.
    for (CommandButton* b : {cmdSetWallpaper, Command2, Command3}) {
        outOfReach(b);
        b->hide();
    }
    cmdCreateTile->onClick = [this] { CreatePlasma(); };
    cmdSetWallpaper->onClick = [this] { SetWallpaper(); };
    Command2->onClick = [this] { CopyResult(); };
    Command3->onClick = [this] { SetStars(); };
}

void PlasmaCreatorWindow::buildHidden() {
    Frame1 = AtTwips(new Frame(this, "Frame1"), 12000, 5760, 3855, 1335);
    Option1 = new OptionButton(Frame1, "Option1", "256", true);
    Option2 = new OptionButton(Frame1, "Option2", "512");
    Option3 = new OptionButton(Frame1, "Option3", "1024");
    Option4 = new OptionButton(Frame1, "Option4", "2048");
    Option5 = new OptionButton(Frame1, "Option5", "4096");
    Option6 = new OptionButton(Frame1, "Option6", "custom>>");
    Text4 = ValueBox(Frame1, "Text4", "128");
    RowLayout(Frame1).line({Option1, Option2, Option3}).line({Option4, Option5, Option6, Text4});
    const struct {
        OptionButton* option;
        int side;
    } sizes[] = {{Option1, 256}, {Option2, 512}, {Option3, 1024}, {Option4, 2048}, {Option5, 4096}};
    // The side is copied into each handler because the table is local to this method.
    for (const auto& s : sizes) s.option->onClick = [this, side = s.side] { SetSquareSize(side); };
    Option6->onClick = [this] {
        // Halves round to the even number in the default rounding mode: 128.5 gives 128, 129.5
        // gives 130. The range is tested while the value is still a double, since casting one too
        // large for int is undefined; a NaN fails both comparisons. Sides from 0 to 4 pass here
        // and are turned away by SetSquareSize.
        const double side = std::nearbyint(Val(Text4->Text()));
        if (side >= 0 && side <= LargestSquare) SetSquareSize(static_cast<int>(side));
    };
    for (QAbstractButton* b :
         std::initializer_list<QAbstractButton*>{Option1, Option2, Option3, Option4, Option5, Option6})
        outOfReach(b);
    Text4->setFocusPolicy(Qt::NoFocus);
    Frame1->hide();

    Frame3 = AtTwips(new Frame(this, "Frame3"), 12240, 5280, 3855, 735);
    lblTime = AtTwips(new Label(Frame3, "lblTime", "Plasma was created for you in ? seconds."), 840, 240,
                      1845, 390);
    lblTime->setWordWrap(true);
    Frame3->hide();
}

ImageEditorWindow& PlasmaCreatorWindow::editor() const { return form<ImageEditorWindow>(); }

void PlasmaCreatorWindow::load() {
    ImageEditorWindow& e = editor();
    // Must precede RandomizeColours, which draws from this same source; otherwise the opening
    // colours would continue the earlier sequence.
    e.randomSource().reseedFromClock();
    // Height first, then width, as the editor's foreground box measures, border included.
    const QSize outer = e.Picture1->canvas().outerSize();
    // The three mirror pictures are left alone here; CreatePlasma sizes them from the tile each
    // time.
    for (PictureBox* p : {pictile[0], picResult}) p->canvas().setOuterSize(outer);
    RandomizeColours();
    WallpaperCount = 0;
}

// Three sliders per corner, in red, green, blue order. PlasmaSettings finds corner c at 3c to 3c +
// 2, so a change of order would alter the colours as well as the draws.
std::array<HScrollBar*, 12> PlasmaCreatorWindow::cornerBars() const {
    return {HScroll3, HScroll4, HScroll5, HScroll6, HScroll7, HScroll8,
            HScroll10, HScroll11, HScroll12, HScroll13, HScroll14, HScroll15};
}

void PlasmaCreatorWindow::ShowCorner(PictureBox* swatch, const std::array<HScrollBar*, 3>& bars) {
    swatch->setBackColor(PictureBox::RGB(bars[0]->Value(), bars[1]->Value(), bars[2]->Value()));
}

void PlasmaCreatorWindow::PanPictures(int left, int top) {
    const QPoint place(left, top);
    for (PictureBox* p : {picResult, pictile[0]}) p->canvas().setPlace(place);
}

void PlasmaCreatorWindow::RandomizeColours() {
    RandomSource& random = editor().randomSource();
    // 0..254: 255 is never drawn.
    for (HScrollBar* b : cornerBars()) b->setValue(drawn(random, 255));
}

// The seed lies between 0 and 143999 and is only written to the text box; the generator takes it
// at the next CreatePlasma.
void PlasmaCreatorWindow::RandomizeSeed() { Text5->setText(IntText(drawn(editor().randomSource(), 144000))); }

ColourPlasmaSettings PlasmaCreatorWindow::PlasmaSettings() const {
    ColourPlasmaSettings s;
    s.scale = Val(Text3->Text());
    s.roughness = Val(Text1->Text());
    s.size = Val(Text2->Text());
    // The odd-numbered sliders hold the minimums and the even-numbered ones the maximums, both in
    // red, green, blue order.
    s.channelMin = {HScroll17->Value(), HScroll19->Value(), HScroll21->Value()};
    s.channelMax = {HScroll18->Value(), HScroll20->Value(), HScroll22->Value()};
    s.freshEdgeDisplacements = Check3->Value() == 1;
    s.freshCentreDisplacements = Check2->Value() == 1;
    s.edgeModes = {mode(Check4), mode(Check5)};
    s.centreModes = {mode(Check6), mode(Check7), mode(Check8), mode(Check9)};
    // Corner 1, for example, takes bars 3, 4 and 5, which are HScroll6, HScroll7 and HScroll8.
    const std::array<HScrollBar*, 12> bars = cornerBars();
    for (size_t c = 0; c < 4; ++c)
        s.corners[c] =
            PictureBox::RGB(bars[3 * c]->Value(), bars[3 * c + 1]->Value(), bars[3 * c + 2]->Value());
    s.tile = Check11->Value() == 1;
    return s;
}

void PlasmaCreatorWindow::CreatePlasma() {
    // Taken once, so the range check, the drawing and the tiling all work from the same values.
    const ColourPlasmaSettings s = PlasmaSettings();
    PictureBox& tile = *pictile[0];
    const QSize size = tile.canvas().drawingSize();
    // Displacements beyond 16 bits: nothing changes, not even the generator.
    if (!ColourPlasmaFits(s, size.width(), size.height())) return;
    ImageEditorWindow& e = editor();
    Random& rng = e.randomSource().generator();
    // This is the editor's generator, not a private one. Seeding it from the text just before
    // drawing ties the plasma to the seed, and later draws from the source carry on from there
    // until it is reseeded.
    rng.reset();
    rng.seed(Val(Text5->Text()));
    Clock& clock = e.randomSource().clock();
    const int64_t start = clock.Milliseconds();
    PlasmaCallCount = 0;
    for (int n = 1; n < 4; ++n) pictile[n]->canvas().setOuterSize(tile.canvas().outerSize());
    // The result is sized from the tile's drawing area, not its outer size: an area of 512 x 512
    // gives 1024 x 1024 with "Tile" on, and 512 x 512 without.
    picResult->canvas().setOuterSize(s.tile ? size * 2 : size);
    PlasmaCallCount =
        static_cast<int32_t>(DrawColourPlasma(tile.canvas(), s, rng, [&tile] { tile.Refresh(); }));
    // Needs the finished tile and the sizes set above, so it follows the drawing.
    MirroredTile(tile.canvas(), pictile[1]->canvas(), pictile[2]->canvas(), pictile[3]->canvas(),
                 picResult->canvas(), s.tile);
    cmdSetWallpaper->setEnabled(true);
    // The time covers the mirroring as well as the plasma, but not the handover to the editor.
    // Ties go to the even digit: 1125 ms shows as 1.12, 2375 ms as 2.38.
    const double seconds = ElapsedMilliseconds(clock, start) / 1000.0;
    lblTime->setCaption("Plasma was created for you in " + NumberText(RoundHalfEven(seconds, 2)) +
                        " seconds.");
    // The foreground keeps its size: a larger result shows from its top left.
    e.Picture1->canvas().setLoadedPicture(picResult->canvas().loadedPicture());
    // The editor's button copies the foreground into its working image, so it has to be pressed
    // after the new picture is loaded; earlier, it would take the old one.
    e.Command4->press();
}

void PlasmaCreatorWindow::SetWallpaper() {
    // The sum is made in a wider type so that checked16 sees the true value, 32768 after 32767,
    // and not one already wrapped. Counting comes before naming, so the first file is Plasma1.bmp.
    WallpaperCount = checked16(static_cast<long long>(WallpaperCount) + 1);
    const QString path = ProgramPath(QStringLiteral("Plasma%1.bmp").arg(WallpaperCount));
    SetPictureAsWallpaper(picResult->canvas().loadedPicture(), path);
}

void PlasmaCreatorWindow::CopyResult() {
    const QImage& result = picResult->canvas().loadedPicture();
    // Leaving before the clear keeps the clipboard's present content when there is no result yet.
    if (result.isNull()) return;
    ClipboardService& clip = *platform().clipboard;
    clip.clear();
    clip.setImage(result);
}

void PlasmaCreatorWindow::SetStars() {
    RandomSource& random = editor().randomSource();
    // Both pictures get the dot at the same coordinates, limited by the tile: with a 512-wide
    // tile, x stays within 0..511 even when the result is 1024 wide. Places may repeat, so fewer
    // than StarCount separate dots can appear.
    const QSize size = pictile[0]->canvas().drawingSize();
    PictureCanvas::Batch tileBatch(pictile[0]->canvas());
    PictureCanvas::Batch resultBatch(picResult->canvas());
    for (int k = 0; k < StarCount; ++k) {
        const int x = drawn(random, size.width());
        const int y = drawn(random, size.height());
        pictile[0]->setPixel(x, y, 0xFFFFFF);
        picResult->setPixel(x, y, 0xFFFFFF);
    }
}

void PlasmaCreatorWindow::SetSquareSize(int n) {
    // Both limits are included: 5 and 2054 are accepted, 4 and 2055 leave the tile, the result and
    // the editor untouched.
    if (n < 5 || n > LargestSquare) return;
    for (PictureBox* p : {pictile[0], picResult}) p->canvas().setOuterSize(QSize(n, n));
    editor().ClearAndSizePictures(n, n);
}

}  // namespace vx
