/*
 * Builds the mesh window and runs its commands on the part chosen in the view options. Random
 * points, profile points, sided shapes and pad clicks write points into the store, move
 * program().meshPointCounter to the next free number and then triangulate by pressing Command7,
 * for most of them only when AutoTesselate() holds. TesselateMesh takes points 1 to the counter
 * less one, so the counter must be set before the press. The grid goes another way: its rows
 * become faces through BuildLayeredFaces. Afterwards the commands bring the sliders of other
 * windows into line with the part's new counts.
 */
#include "mesh/ui/CreateMeshWindow.h"

#include <QGridLayout>
#include <QLabel>
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "controls/Layout.h"
#include "controls/QtPlatform.h"
#include "core/Command.h"
#include "core/Numbers.h"
#include "core/Random.h"
#include "edit/ui/PreciseEditWindow.h"
#include "faces/ui/FaceInfoWindow.h"
#include "mesh/MeshPoints.h"
#include "model/PartCopy.h"
#include "model/Program.h"
#include "model/ui/FaceBuilders.h"
#include "model/ui/Refresh.h"
#include "model/ui/SelectorCascade.h"
#include "sweep/ui/RevolveWindow.h"
#include "view/ui/Redraw.h"
#include "view/ui/ShapeOutline.h"
#include "view/ui/ViewOptionsWindow.h"
#include "view/ui/ViewWindow.h"

namespace vx {

namespace {

std::string num(long long v) { return IntText(v); }

// A refused triangulation names the limit it met; the part's faces and counts stay.
std::string TesselateRefusedMessage(TriangulationLimit met) {
    // Fits only a refusal met by the triangulation itself. CreateRandomMesh adds its own ending to
    // the limit's text, since it checks before it has written a point.
    return TriangulationLimitText(met) + " The part's faces and counts were not changed.";
}
const char* const RandomCountRefusedMessage =
    "\"# of Points\" takes at most 22997 points. Nothing was changed.";
const char* const PointStoreFullMessage = "A part holds at most 23000 points. Nothing was changed.";
// What keeps a grid out of the model, in the user's words.
const char* GridRefusalMessage(GridRefusal refusal) {
    // None and Size share the text after the switch; CreateGridMesh asks for a message only after
    // it has ruled out None.
    switch (refusal) {
        case GridRefusal::OffsetX:
            return "The X Dir \"Offset\" is too large for the grid. Nothing was changed.";
        case GridRefusal::OffsetY:
            return "The Y Dir \"Offset\" is too large for the grid. Nothing was changed.";
        case GridRefusal::Profile:
            return "The grid's \"Profile #\" sliders take the profiles 0 to 36. Nothing was changed.";
        case GridRefusal::None:
        case GridRefusal::Size:
            break;
    }
    return "\"Grid\" lays 4 to 37 points a row (\"units X dir\") in 2 to 36 rows (\"units Y dir\"). Nothing "
           "was changed.";
}

const char* const GridTooLargeMessage =
    "The grid's numbers are too large: its points would not all be finite numbers. Nothing was changed.";
const char* const CounterRefusedMessage =
    "The point counter takes a whole number from -32768 to 32767. It was not changed.";

CommandButton* button(QWidget* parent, const char* name, const char* caption, const char* tip = "") {
    auto* b = new CommandButton(parent, name, caption);
    if (*tip) b->setToolTip(tip);
    return b;
}

// A slider with the box that shows its value, the box's start text the slider's value.
HScrollBar* slider(QWidget* parent, const char* name, int min, int max, int value, TextBox*& box,
                   const char* boxName) {
    // Fills the caller's box pointer through the reference, so one call sets both members. It does
    // not tie the two together: the box follows the slider only once a handler is set on it.
    auto* s = new HScrollBar(parent, name, min, max, value);
    box = new TextBox(parent, boxName, num(value));
    return s;
}

void showValueIn(HScrollBar* s, TextBox* box) {
    // Both pointers are copied into the handler, so the slider and its box have to live as long as
    // the handler can run.
    s->onChange = [s, box] { box->setText(num(s->Value())); };
}

ViewOptionsWindow& viewOptions() { return form<ViewOptionsWindow>(); }
ModelStore& store() { return program().store; }

void showPartCounts() {
    viewOptions().Label3->setCaption(PartCountsText(store(), viewOptions().CurrentPart()));
}

// After the grid or the temp slot replaced the current part: the face-range end, Edit Geometry's
// face sliders, the point-range end, the counts text and the Unfold sliders, in this order.
void FollowReplacedPart() {
    // The counts are read from the header at this moment, so a caller must have put the new
    // maxfaces and maxpoints there first.
    const PartHeader& h = store().header(viewOptions().CurrentPart());
    using S = Selector;
    using V = CascadeValue;
    constexpr SelectorSetting Max = SelectorSetting::Max, Value = SelectorSetting::Value;
    ApplySelectorCascade({{S::FaceRangeEnd, Max, V::Faces},
                          {S::FaceRangeEnd, Value, V::FaceRangeEndMax},
                          {S::EditFaceRangeStart, Max, V::FaceRangeEndMax},
                          {S::EditFaceRangeEnd, Max, V::FaceRangeEndMax},
                          {S::EditFaceRangeEnd, Value, V::FaceRangeEndMax},
                          {S::PointRangeEnd, Max, V::Points},
                          {S::PointRangeEnd, Value, V::Points},
                          SelectorStep::run(showPartCounts),
                          {S::UnfoldFace1, Max, V::FaceRangeEndMax},
                          {S::UnfoldFace2, Max, V::FaceRangeEndMax},
                          {S::UnfoldFace3, Max, V::FaceRangeEndMax}},
                         CascadeCounts{h.maxfaces, h.maxpoints});
}

}  // namespace

// Lays out all the frames first and sets the handlers last, so no handler of this window runs
// while its widgets are still being made. The tesselate frames are stacked in one widget that
// shares a layout cell with the grid frame, and HScroll16 decides which of the two is seen.
CreateMeshWindow::CreateMeshWindow() : Form(Name, "Create mesh/tesselated", true) {
    // "Create tesselated mesh obj"
    Frame3 = new Frame(this, "Frame3", "Create tesselated mesh obj");
    Command5 = button(Frame3, "Command5", "Reset Pos", "next point laid in the view is point 1 again");
    Command7 = button(Frame3, "Command7", "Tesselate", "triangulates the points laid so far");
    Check2 = new CheckBox(Frame3, "Check2", "Auto Tesselate", 1);
    HScroll1 = slider(Frame3, "HScroll1", 0, 1, 0, Text1, "Text1");
    HScroll2 = slider(Frame3, "HScroll2", -1200, 1200, 10, Text2, "Text2");
    Label5 = new Label(Frame3, "Label5", "");
    // Hidden, yet the commands keep writing their totals into its caption, so it has to exist.
    Label5->hide();
    Check1 = new CheckBox(Frame3, "Check1", "checked=use elevation unchecked=use grayscale", 1);
    Check1->hide();
    RowLayout(Frame3)
        .strip({Command5, Command7})
        .line({Check2})
        .caption("Part #")
        .line({HScroll1, Text1})
        .caption("Elevation")
        .line({HScroll2, Text2});

    // "Create randomized  mesh"
    Frame1 = new Frame(this, "Frame1", "Create randomized  mesh");
    Command2 = button(Frame1, "Command2", "Random Mesh");
    Text6 = new TextBox(Frame1, "Text6", "100");
    Text4 = new TextBox(Frame1, "Text4", "630");
    Text5 = new TextBox(Frame1, "Text5", "630");
    Command9 = button(Frame1, "Command9", "Rnd", "draws a new seed value");
    Text20 = new TextBox(Frame1, "Text20", "12357974");
    RowLayout(Frame1)
        .caption("# of Points")
        .line({Text6, Command2})
        .line({new QLabel("X dir"), Text4, new QLabel("Y dir"), Text5})
        .caption("Rnd Seed Value")
        .line({Text20, Command9});

    // "Create tesselated shape based on a range of profiles"
    Frame5 = new Frame(this, "Frame5", "Create tesselated shape based on a range of profiles");
    Frame5->setToolTip(Frame5->title());  // the caption is longer than the column is wide
    HScroll10 = slider(Frame5, "HScroll10", 0, 62, 62, Text18, "Text18");
    HScroll11 = slider(Frame5, "HScroll11", 0, 62, 0, Text19, "Text19");
    Command4 = button(Frame5, "Command4", "Create from profiles (Top View Based)");
    Command4->setText("Create from profiles\n(Top View Based)");  // two lines in the narrow column
    RowLayout(Frame5)
        .caption("Max")
        .line({HScroll10, Text18})
        .caption("Min")
        .line({HScroll11, Text19})
        .full(Command4);

    // "Set Elev Range for Generate Tesselation Faces"
    Frame6 = new Frame(this, "Frame6", "Set Elev Range for Generate Tesselation Faces");
    Frame6->setToolTip(Frame6->title());
    HScroll6 = slider(Frame6, "HScroll6", -1500, 1500, 1500, Text13, "Text13");
    HScroll7 = slider(Frame6, "HScroll7", -1500, 1500, 0, Text14, "Text14");
    HScroll8 = slider(Frame6, "HScroll8", -1500, 1500, 600, Text15, "Text15");
    RowLayout(Frame6)
        .caption("Max Elevation")
        .line({HScroll6, Text13})
        .caption("Min Elevation")
        .line({HScroll7, Text14})
        .caption("Elev Dist")
        .line({HScroll8, Text15});

    // "Elev (Z) Calc choices"
    Frame8 = new Frame(this, "Frame8", "Elev (Z) Calc choices");
    Option1 = new OptionButton(Frame8, "Option1", "no elev", true);
    Option2 = new OptionButton(Frame8, "Option2", "elev range");
    Option3 = new OptionButton(Frame8, "Option3", "elev radius");
    Option4 = new OptionButton(Frame8, "Option4", "elev dist");
    RowLayout(Frame8).row("", {Option1, Option2}).row("", {Option3, Option4});

    // The point window and the temp slot
    Frame11 = new Frame(this, "Frame11", "");
    // Made without the slider helper because its box starts at "0" and not at the slider's value
    // of 3.
    HScroll37 = new HScrollBar(Frame11, "HScroll37", 3, 1200, 3);
    Text41 = new TextBox(Frame11, "Text41", "0");
    HScroll38 = slider(Frame11, "HScroll38", 1, 1200, 1, Text42, "Text42");
    HScroll38->setToolTip("first point of the triangulation's bounding box");
    Command10 = button(Frame11, "Command10", "get pts info", "counts the current part's points");
    Command11 = button(Frame11, "Command11", "Save to Temp");
    Command12 = button(Frame11, "Command12", "Get from Temp");
    RowLayout(Frame11)
        .caption("Total Points")
        .line({HScroll37, Text41})
        .line({HScroll38, Text42})
        .line({Command10})
        .strip({Command11, Command12});

    // The Tesselate/Grid switch
    Frame10 = new Frame(this, "Frame10", "");
    // 0 stands for "Tesselate" and 1 for "Grid", in the order of the labels on either side.
    HScroll16 = new HScrollBar(Frame10, "HScroll16", 0, 1, 0);
    HScroll16->setMinimumWidth(60);
    RowLayout(Frame10).line({new QLabel("Tesselate "), HScroll16, new QLabel("Grid ")});

    // "Create Grid": drawn over the tesselate frames while the switch stands on "Grid".
    Frame2 = new Frame(this, "Frame2", "Create Grid");
    // The frame lies on top of the tesselate stack, and without a filled background the widgets
    // beneath would show through.
    Frame2->setAutoFillBackground(true);
    Check3 = new CheckBox(Frame2, "Check3", "Auto Create", 0);
    Command3 =
        button(Frame2, "Command3", "Grid", "sets a group of faces based on mesh settings to the right");
    HScroll12 = slider(Frame2, "HScroll12", 0, 119, 10, Text7, "Text7");
    HScroll13 = slider(Frame2, "HScroll13", 0, 119, 10, Text3, "Text3");
    HScroll14 = slider(Frame2, "HScroll14", 0, 110, 40, Text8, "Text8");
    HScroll15 = slider(Frame2, "HScroll15", 0, 110, 40, Text9, "Text9");
    HScroll17 = slider(Frame2, "HScroll17", -600, 600, 0, Text24, "Text24");
    HScroll18 = slider(Frame2, "HScroll18", -200, 200, 0, Text25, "Text25");
    HScroll19 = slider(Frame2, "HScroll19", -200, 200, 0, Text26, "Text26");
    HScroll20 = slider(Frame2, "HScroll20", -1200, 1200, -1, Text27, "Text27");
    HScroll21 = slider(Frame2, "HScroll21", -200, 200, 1, Text29, "Text29");
    HScroll22 = slider(Frame2, "HScroll22", -600, 600, 0, Text21, "Text21");
    HScroll23 = slider(Frame2, "HScroll23", -200, 200, 0, Text22, "Text22");
    HScroll24 = slider(Frame2, "HScroll24", -200, 200, 0, Text23, "Text23");
    HScroll25 = slider(Frame2, "HScroll25", -1200, 1200, -1, Text28, "Text28");
    HScroll26 = slider(Frame2, "HScroll26", -200, 200, 1, Text30, "Text30");
    // This slider and HScroll35 are not part of what ReadGridMesh collects. They choose the
    // profile point that the multiplier sliders write to.
    HScroll36 = slider(Frame2, "HScroll36", 0, 119, 0, Text40, "Text40");
    HScroll27 = slider(Frame2, "HScroll27", 0, 119, 0, Text31, "Text31");
    // The multiplier sliders count in hundredths, so this range stands for -10 to 10.
    HScroll28 = slider(Frame2, "HScroll28", -1000, 1000, 0, Text32, "Text32");
    HScroll32 = slider(Frame2, "HScroll32", 0, 119, 0, Text36, "Text36");
    HScroll31 = slider(Frame2, "HScroll31", -1000, 1000, 0, Text35, "Text35");
    HScroll35 = slider(Frame2, "HScroll35", 0, 119, 0, Text39, "Text39");
    HScroll30 = slider(Frame2, "HScroll30", 0, 119, 0, Text34, "Text34");
    HScroll29 = slider(Frame2, "HScroll29", -1000, 1000, 0, Text33, "Text33");
    HScroll34 = slider(Frame2, "HScroll34", 0, 119, 0, Text38, "Text38");
    HScroll33 = slider(Frame2, "HScroll33", -1000, 1000, 0, Text37, "Text37");
    RowLayout grid(Frame2);
    grid.line({Check3, Command3})
        .row("units X dir", {HScroll12, Text7})
        .row("units Y dir", {HScroll13, Text3})
        .row("Spacing X", {HScroll14, Text8})
        .row("Spacing Y", {HScroll15, Text9})
        .caption("X Dir")
        .row("Ampl  ", {HScroll17, Text24})
        .row("Tilt", {HScroll18, Text25})
        .row("Curve", {HScroll19, Text26})
        .row("Offset", {HScroll20, Text27})
        .row("Freq", {HScroll21, Text29})
        .caption("Y Dir")
        .row("Aml", {HScroll22, Text21})
        .row("Tilt", {HScroll23, Text22})
        .row("Curve", {HScroll24, Text23})
        .row("Offset", {HScroll25, Text28})
        .row("Freq", {HScroll26, Text30})
        .caption("Z Dir Additive")
        .row("Layer", {HScroll36, Text40})
        .row("Profile #", {HScroll27, Text31})
        .row("Mult Amnt", {HScroll28, Text32})
        .caption("X Dir Additive-General")
        .row("Profile #", {HScroll32, Text36})
        .row("Mult Amnt", {HScroll31, Text35})
        .caption("Z Dir Additive")
        .row("Section", {HScroll35, Text39})
        .row("Profile #", {HScroll30, Text34})
        .row("Mult Amnt", {HScroll29, Text33})
        .caption("Y Dir Additive--General")
        .row("Profile #", {HScroll34, Text38})
        .row("Mult Amnt", {HScroll33, Text37});
    grid.grid()->setColumnStretch(1, 1);
    grid.grid()->setRowStretch(grid.grid()->rowCount(), 1);  // the rows stand at the top
    // Matches the switch, which starts at 0.
    Frame2->hide();

    auto* tesselate = new QWidget(this);
    RowLayout stack(tesselate);
    stack.grid()->setContentsMargins(0, 0, 0, 0);
    stack.full(Frame3).full(Frame1).full(Frame5).full(Frame6).full(Frame8).full(Frame11);
    auto* window = new QGridLayout(this);
    window->setContentsMargins(6, 6, 6, 6);
    window->setVerticalSpacing(3);
    window->addWidget(tesselate, 0, 0);
    // Placed in the same cell as the tesselate stack, so both get the same area and the window
    // keeps its size when the switch moves.
    window->addWidget(Frame2, 0, 0);
    window->addWidget(Frame10, 1, 0);
    window->setRowStretch(2, 1);

    // Hidden frames and the pad: nothing shows them.
    Frame7 = new Frame(this, "Frame7", "");
    Command6 = button(Frame7, "Command6", "pts=#of obj pts");
    Command8 = button(Frame7, "Command8", "set # of pts");
    Text16 = new TextBox(Frame7, "Text16", "10");
    RowLayout(Frame7).line({Command6}).line({Command8, Text16});
    Frame4 = new Frame(this, "Frame4", "Create a sided shape");
    Command1 = button(Frame4, "Command1", "Sided Shape");
    HScroll3 = slider(Frame4, "HScroll3", 3, 36, 6, Text10, "Text10");
    HScroll4 = slider(Frame4, "HScroll4", 10, 400, 50, Text11, "Text11");
    HScroll5 = slider(Frame4, "HScroll5", 10, 400, 50, Text12, "Text12");
    RowLayout(Frame4)
        .line({Command1})
        .caption("# of sides")
        .line({HScroll3, Text10})
        .caption("X dia")
        .line({HScroll4, Text11})
        .caption("Y dia")
        .line({HScroll5, Text12});
    Frame9 = new Frame(this, "Frame9", "Frame9");
    HScroll9 = slider(Frame9, "HScroll9", 0, 5000, 100, Text17, "Text17");
    RowLayout(Frame9).line({HScroll9, Text17});
    Picture4 = new PictureBox(this);
    Picture4->setObjectName("Picture4");
    Picture4->resize(4695 / 15, 4695 / 15);
    // These are children of the window without a place in its layout, so they are hidden one by
    // one. Their handlers are still set below, and code can still press their buttons.
    for (QWidget* w : std::initializer_list<QWidget*>{Frame7, Frame4, Frame9, Picture4}) w->hide();
    // Long captions are cut at the column's edge rather than widening it.
    for (Frame* f :
         {Frame3, Frame1, Frame5, Frame6, Frame8, Frame11, Frame10, Frame2, Frame7, Frame4, Frame9})
        f->setCaptionMayClip(true);

    // Handlers
    HScroll1->onChange = [this] {
        Text1->setText(num(HScroll1->Value()));
        // Passes the choice on to the view options window, because the commands here ask that
        // window for the current part and not this slider.
        viewOptions().HScroll4->setValue(HScroll1->Value());
    };
    HScroll2->onChange = [this] {
        Text2->setText(num(HScroll2->Value()));
        // The elevation is also the base height of the grid, so "Auto Create" has to react to it
        // like the grid's own sliders.
        autoCreate();
    };
    // gridMessages_ also shows the grid's refusals; each slider whose handler can rerun the grid
    // is registered with it.
    gridMessages_.watch(HScroll2);
    showValueIn(HScroll6, Text13);
    showValueIn(HScroll7, Text14);
    showValueIn(HScroll8, Text15);
    showValueIn(HScroll10, Text18);
    showValueIn(HScroll11, Text19);
    showValueIn(HScroll3, Text10);
    showValueIn(HScroll4, Text11);
    showValueIn(HScroll5, Text12);
    HScroll16->onChange = [this] {
        const bool grid = HScroll16->Value() == 1;
        Frame2->setVisible(grid);
        // Frame2 shares its cell with the tesselate frames, so it is brought to the front when it
        // appears.
        if (grid) Frame2->raise();
    };
    // The grid's sliders: the box first, a multiplier then into its record, then "Auto Create".
    for (auto [bar, box] : std::initializer_list<std::pair<HScrollBar*, TextBox*>>{
             {HScroll12, Text7},  {HScroll13, Text3},  {HScroll14, Text8},  {HScroll15, Text9},
             {HScroll17, Text24}, {HScroll18, Text25}, {HScroll19, Text26}, {HScroll20, Text27},
             {HScroll21, Text29}, {HScroll22, Text21}, {HScroll23, Text22}, {HScroll24, Text23},
             {HScroll25, Text28}, {HScroll26, Text30}, {HScroll36, Text40}, {HScroll27, Text31},
             {HScroll32, Text36}, {HScroll35, Text39}, {HScroll30, Text34}, {HScroll34, Text38}}) {
        // The box is set before autoCreate because ReadGridMesh takes most of its numbers from the
        // boxes; the other way round the grid would be built with the previous value. The captures
        // with initialisers copy the two structured bindings, which a plain capture does not allow
        // in C++17.
        bar->onChange = [this, bar = bar, box = box] {
            box->setText(num(bar->Value()));
            autoCreate();
        };
        gridMessages_.watch(bar);
    }
    // Ties a multiplier slider to the ProfilePoint field it sets. index gives the point within the
    // profile, from "Layer" or "Section", and profile gives the profile number.
    struct Multiplier {
        HScrollBar* bar;
        TextBox* box;
        double ProfilePoint::*field;
        HScrollBar* index;
        HScrollBar* profile;
    };
    for (const Multiplier& m :
         {Multiplier{HScroll28, Text32, &ProfilePoint::AdditiveMult1Z, HScroll36, HScroll27},
          Multiplier{HScroll29, Text33, &ProfilePoint::AdditiveMult2Z, HScroll35, HScroll30},
          Multiplier{HScroll31, Text35, &ProfilePoint::AdditiveMult1X, HScroll36, HScroll32},
          Multiplier{HScroll33, Text37, &ProfilePoint::AdditiveMult2Y, HScroll35, HScroll34}}) {
        // Writes to the one profile point that the index and profile sliders name at that moment,
        // so each layer or section can carry its own multiplier. Moving those two sliders neither
        // loads nor stores a value. The grid reads the two Z multipliers back from these records,
        // but takes the two general ones from their boxes.
        m.bar->onChange = [this, m] {
            m.box->setText(NumberText(m.bar->Value() / 100.0));
            // Stores the number as the box shows it: a slider at 250 becomes 2.5 in the text and
            // is read back from there.
            store().profilePoint(m.index->Value(), m.profile->Value()).*m.field = Val(m.box->Text());
            autoCreate();
        };
        gridMessages_.watch(m.bar);
    }
    Command3->onClick = [this] { CreateGridMesh(); };
    Command11->onClick = [this] { SavePartToTemp(); };
    Command12->onClick = [this] { GetPartFromTemp(); };
    HScroll37->onChange = [this] { SetTotalPoints(); };
    HScroll38->onChange = [this] { SetTriangulationStart(); };
    HScroll9->onChange = [this] { SetFaceCount(); };
    Command5->onClick = [this] { ResetMeshPosition(); };
    Command7->onClick = [this] { TesselateMesh(); };
    Command2->onClick = [this] { CreateRandomMesh(); };
    Command4->onClick = [this] { CreateMeshFromProfiles(); };
    Command9->onClick = [this] { DrawRandomSeed(); };
    Command10->onClick = [this] { GetPointsInfo(); };
    Command6->onClick = [this] { CountObjectPoints(); };
    Command8->onClick = [this] { SetPointCounter(); };
    // Uses the mouse press and not the click, because the command needs to know which button was
    // used.
    Command1->onMouseDown = [this](int b, int, double, double) { CreateSidedShape(b); };
    Picture4->onMouseDown = [this](int b, int, double x, double y) { MeshPadMouseDown(b, x, y); };
    Picture4->onMouseMove = [this](int, int, double x, double y) { MeshPadMouseMove(x, y); };

    setSizeTwips(4155, 9870);
}

// Narrows the wider ranges given in the constructor. The profile, layer and section sliders stop
// at 36, the last number the grid accepts for a profile, and the two size sliders stop there as
// well, within the grid's limits of 37 columns and 36 rows.
void CreateMeshWindow::load() {
    HScroll1->setMax(1);
    HScroll10->setMax(36);
    HScroll11->setMax(36);
    for (HScrollBar* s :
         {HScroll36, HScroll27, HScroll32, HScroll35, HScroll30, HScroll34, HScroll12, HScroll13})
        s->setMax(36);
}

ElevationFilter CreateMeshWindow::ReadElevationFilter() const {
    ElevationFilter f;
    // The first option found on decides; with none of the three on, the filter stays at None. The
    // three heights are filled in every case, as the test reads just the ones it needs.
    f.test = Option2->Value()   ? ElevationTest::Range
             : Option3->Value() ? ElevationTest::Radius
             : Option4->Value() ? ElevationTest::Distance
                                : ElevationTest::None;
    f.MaxElevation = HScroll6->Value();
    f.MinElevation = HScroll7->Value();
    f.ElevDist = HScroll8->Value();
    return f;
}

// Shows the counter itself, which is one more than the number of points laid: after 100 random
// points the box reads 101.
void CreateMeshWindow::showCounter() { Text41->setText(num(program().meshPointCounter)); }

// The Precise Edit point range over `count` points, the start at 1.
void CreateMeshWindow::setPointRange(int count) {
    PreciseEditWindow& pe = form<PreciseEditWindow>();
    pe.HScroll25->setMax(count);
    pe.HScroll25->setValue(count);
    // The range start stays at 1 or above, so its maximum must not fall to 0 when there are no
    // points.
    pe.HScroll20->setMax(std::max(count, 1));
    pe.HScroll20->setValue(1);
}

// Triangulates what the point makers have laid and passes the new counts to the program, the part
// header and the sliders of three other windows. A counter of 101 stands for points 1..100. A
// refused run returns before anything has changed, so the old faces and counts still agree with
// each other.
void CreateMeshWindow::TesselateMesh() {
    Program& prog = program();
    const int p = viewOptions().CurrentPart();
    const int c = prog.meshPointCounter;
    if (c > 2) {
        TriangulationLimit met = TriangulationLimit::None;
        const std::optional<int16_t> t =
            TriangulatePoints(prog.store, p, c - 1, prog.triangulationStart, ReadElevationFilter(), &met);
        if (!t) {
            platform().messages->show(TesselateRefusedMessage(met));
            return;
        }
        // The view is cleared only after the run has succeeded, so a refusal leaves the picture
        // standing.
        form<ViewWindow>().Picture1->Cls();
        prog.triangleCount = *t;
    } else {
        // Fewer than two points triangulate to nothing.
        prog.triangleCount = 0;
    }
    const int triangles = prog.triangleCount;
    // The counter can be 0 or negative, since SetPointCounter accepts such numbers; the point
    // count then stays at 0.
    const int points = std::max(c - 1, 0);
    Label5->setCaption("Total Triangles " + num(triangles));
    ViewOptionsWindow& vo = viewOptions();
    vo.HScroll5->setMax(triangles);
    vo.HScroll5->setValue(triangles);
    vo.HScroll7->setMax(triangles);
    PartHeader& h = prog.store.header(p);
    // Fits 16 bits because a run is refused above 7700 faces.
    h.maxfaces = static_cast<int16_t>(triangles);
    h.minfaces = 1;
    setPointRange(points);
    h.minpoints = 1;
    h.maxpoints = static_cast<int16_t>(points);
    RefreshPartCounters();
    FaceInfoWindow& fe = form<FaceInfoWindow>();
    fe.VScroll2->setMax(h.maxfaces);
    fe.VScroll2->setValue(1);
    fe.Text10->setText(num(fe.VScroll2->Max()));
    // Runs once the final counts are known and before the refresh and the redraw, so both work on
    // finished records.
    SwitchOnCounted(prog.store, p, points, triangles);
    RefreshFaceCorners();
    RedrawView();
}

// Common ending of the random, profile and sided shape commands, run after the optional
// triangulation. The caller passes the view option to switch on, which is done before the redraw.
void CreateMeshWindow::MeshCreatorCloseout(OptionButton* viewOption) {
    Program& prog = program();
    const int p = viewOptions().CurrentPart();
    PartHeader& h = prog.store.header(p);
    // Taken from the header and not from triangleCount: without a triangulation the part keeps its
    // earlier faces, and the face slider must go on matching them while the point count follows
    // the new points.
    const int faces = h.maxfaces;
    const int points = std::max(prog.meshPointCounter - 1, 0);
    Label5->setCaption("Total Triangles " + num(faces));
    ViewOptionsWindow& vo = viewOptions();
    vo.HScroll5->setMax(faces);
    vo.HScroll5->setValue(faces);
    setPointRange(points);
    h.minfaces = 1;
    h.minpoints = 1;
    h.maxpoints = static_cast<int16_t>(points);
    viewOption->setValue(true);
    RefreshFaceCorners();
    RedrawView();
    SyncFaceEditSliders();
}

// Works in two stages: everything that can be refused is settled on copies, then the generator,
// the counter and the points are changed together.
void CreateMeshWindow::CreateRandomMesh() {
    Program& prog = program();
    const RandomPointCount count = ReadRandomPointCount(Text6->Text());
    // A count raised to 3 is never refused as well, so the corrected box is always followed by a
    // mesh attempt.
    if (count.raisedToThree) Text6->setText("3");
    if (count.refused) {
        platform().messages->show(RandomCountRefusedMessage);
        return;
    }
    RandomMesh mesh;
    mesh.part = viewOptions().CurrentPart();
    mesh.count = count.count;
    mesh.xmax = Val(Text4->Text());
    mesh.ymax = Val(Text5->Text());
    mesh.z = MeshPointElevation();
    // The points are drawn on a copy of the generator, so that a refused mesh leaves it as it was.
    Random rng = prog.rng;
    // Reset comes before the seed taken from the box, and both act on the copy alone.
    rng.reset();
    rng.seed(Val(Text20->Text()));
    const std::vector<Point3> points = DrawRandomPoints(mesh, rng);
    // Every limit the triangulation will meet is checked before a point is written.
    if (AutoTesselate()) {
        // Tries the points with the same start and filter that TesselateMesh will use, and with
        // every point selected, as they will be once written. A check with other settings could
        // let through a mesh that the press below then refuses.
        const TriangulationLimit met = TriangulationFits(PointsAsWritten(prog.store, mesh.part, points),
                                                         prog.triangulationStart, ReadElevationFilter());
        if (met != TriangulationLimit::None) {
            platform().messages->show(TriangulationLimitText(met) + " Nothing was changed.");
            return;
        }
    }
    prog.rng = rng;
    // At most 22998, since ReadRandomPointCount refuses more than 22997 points, so the value fits
    // 16 bits.
    prog.meshPointCounter = static_cast<int16_t>(count.count + 1);
    showCounter();
    // The points have to be in the store before Command7 is pressed, because that command reads
    // them from there.
    PlaceSelectedPoints(prog.store, mesh.part, points);
    if (AutoTesselate()) Command7->press();
    MeshCreatorCloseout(viewOptions().Option5);
}

void CreateMeshWindow::CreateMeshFromProfiles() {
    // The copy can fail part way, at a profile outside the grid. The counter, the triangulation
    // and the closeout are then skipped, while the points copied so far remain in the part.
    const bool finished = runCommand([this] {
        if (Val(Text6->Text()) < 3) Text6->setText("3");
        Program& prog = program();
        // The "Min" slider gives the first profile and "Max" the last. With Min above Max nothing
        // is copied, the counter becomes 1 and a triangulation yields 0 faces.
        const int copied = CopyProfileRangePoints(prog.store, viewOptions().CurrentPart(), HScroll11->Value(),
                                                  HScroll10->Value());
        prog.meshPointCounter = static_cast<int16_t>(copied + 1);
        if (AutoTesselate()) Command7->press();
        MeshCreatorCloseout(viewOptions().Option3);
    });
    // The closeout normally ends with this step; a command that failed does it here instead.
    if (!finished) SyncFaceEditSliders();
}

// Only the counter goes back. The points and faces already stored stay until new ones are written
// over them.
void CreateMeshWindow::ResetMeshPosition() { program().meshPointCounter = 1; }

void CreateMeshWindow::GetPointsInfo() {
    // Has to come first, as showCounter displays the value that this call sets.
    CountObjectPoints();
    showCounter();
}

void CreateMeshWindow::CountObjectPoints() {
    const int points = store().header(viewOptions().CurrentPart()).maxpoints;
    // Puts the next point behind the ones the header counts: 100 points give 101, and a negative
    // count is treated as 0 and gives 1.
    program().meshPointCounter = static_cast<int16_t>(std::max(points, 0) + 1);
}

void CreateMeshWindow::SetPointCounter() {
    const double v = std::nearbyint(Val(Text16->Text()));
    // The range is tested on the double, because converting a value outside it to a 16-bit integer
    // is undefined; the negated form also refuses a value that is not a number. Rounding takes
    // halves to even, so 2.5 sets the counter to 2.
    if (!(v >= INT16_MIN && v <= INT16_MAX)) {
        platform().messages->show(CounterRefusedMessage);
        return;
    }
    program().meshPointCounter = static_cast<int16_t>(v);
}

void CreateMeshWindow::DrawRandomSeed() {
    // Advances the program's own generator by one draw; a draw of 0.5 gives the seed 7000. The new
    // seed has no effect until the next random mesh reads the box.
    Text20->setText(num(static_cast<long long>(Int(program().rng.next() * 14000))));
}

// With the start at 1 and the slider at 10, points 1..10 are selected and the counter becomes 11,
// so the next triangulation covers just those points. None is run from here; only the view is
// redrawn.
void CreateMeshWindow::SetTotalPoints() {
    Program& prog = program();
    const int n = HScroll37->Value();
    Text41->setText(num(n));
    prog.meshPointCounter = static_cast<int16_t>(n + 1);
    SelectPointWindow(prog.store, viewOptions().CurrentPart(), prog.triangulationStart,
                      prog.triangulationStart + n - 1);
    RedrawView();
}

void CreateMeshWindow::SetTriangulationStart() {
    Program& prog = program();
    const int s = HScroll38->Value();
    Text42->setText(num(s));
    SelectPointWindow(prog.store, viewOptions().CurrentPart(), prog.triangulationStart, HScroll37->Value());
    RedrawView();
    prog.triangulationStart = static_cast<int16_t>(s);
}

// Does not move the counter. The caller must already have set it past laidPoint, or the
// triangulation, which stops at the counter less one, would leave the new point out.
void CreateMeshWindow::AfterMeshPointClicked(int laidPoint) {
    // A point laid by hand joins the next triangulation, whatever the point window left on it.
    if (ModelStore::validPoint(laidPoint)) store().selection(viewOptions().CurrentPart(), laidPoint) = 1;
    Label5->setCaption("totalpoints; " + num(laidPoint));
    showCounter();
    if (AutoTesselate()) Command7->press();
}

// Changes only how many faces the part counts, in the header and in the sliders that follow it. No
// face record is written or cleared. The slider ends at 5000, so the value fits 16 bits.
void CreateMeshWindow::SetFaceCount() {
    const int faces = HScroll9->Value();
    Text17->setText(num(faces));
    PartHeader& h = store().header(viewOptions().CurrentPart());
    h.maxfaces = static_cast<int16_t>(faces);
    ViewOptionsWindow& vo = viewOptions();
    vo.HScroll5->setMax(faces);
    vo.HScroll5->setValue(faces);
    vo.HScroll7->setMax(faces);
    FaceInfoWindow& fe = form<FaceInfoWindow>();
    fe.VScroll2->setMax(h.maxfaces);
    fe.VScroll2->setValue(1);
}

void CreateMeshWindow::CreateSidedShape(int button) {
    Program& prog = program();
    PreciseEditWindow& pe = form<PreciseEditWindow>();
    SidedShape shape;
    shape.part = viewOptions().CurrentPart();
    shape.sides = HScroll3->Value();
    shape.xRadius = HScroll4->Value();
    shape.yRadius = HScroll5->Value();
    shape.centreX = pe.PivotX();
    shape.centreY = pe.PivotY();
    shape.z = MeshPointElevation();
    // The right button starts over at point 1, any other button appends at the counter. With the
    // counter at 101 and 6 sides the shape takes points 101..108 and the counter moves to 109;
    // with the right button it takes 1..7 and the counter becomes 8.
    shape.base = button == 2 ? 0 : prog.meshPointCounter;
    const std::optional<int> next = WriteSidedShape(prog.store, shape);
    // WriteSidedShape checks its range before it writes, so the counter and the part are still as
    // they were.
    if (!next) {
        platform().messages->show(PointStoreFullMessage);
        return;
    }
    prog.meshPointCounter = static_cast<int16_t>(*next);
    if (AutoTesselate()) Command7->press();
    MeshCreatorCloseout(viewOptions().Option5);
}

// Button 1 lays a point at the counter and moves on. Button 2 lays point 1 again and leaves the
// counter at 1, which makes the triangulation that follows count 0 points and 0 faces.
void CreateMeshWindow::MeshPadMouseDown(int button, double x, double y) {
    Program& prog = program();
    const int point = button == 2 ? 1 : prog.meshPointCounter;
    // The counter can stand outside the store, after SetPointCounter for instance, so it is tested
    // before it is used to reach a record.
    if (!ModelStore::validPoint(point)) {
        platform().messages->show(PointStoreFullMessage);
        return;
    }
    ViewOptionsWindow& vo = viewOptions();
    if (!vo.Option5->Value()) vo.Option5->setValue(true);
    ViewWindow& view = form<ViewWindow>();
    PointRecord& r = prog.store.point(vo.CurrentPart(), point);
    // Takes the view's scroll position off the whole-number pad position: x = 150.7 with the
    // scroll bar at 20 gives 130.
    r.X = Int(x) - view.HScroll1->Value();
    r.Y = Int(y) - view.VScroll1->Value();
    r.Z = 300;
    prog.store.selection(vo.CurrentPart(), point) = 1;
    Label5->setCaption("totalpoints; " + num(point));
    if (button == 1) prog.meshPointCounter = static_cast<int16_t>(point + 1);
    if (button == 2) prog.meshPointCounter = 1;
    // Pressed after every pad click, whether or not "Auto Tesselate" is on, and only once the
    // counter has been moved.
    Command7->press();
}

// Moves the view's outline along with the pointer on the pad. At x = 100 the 12 wide circle starts
// at 94 and so is centred across the pointer.
void CreateMeshWindow::MeshPadMouseMove(double x, double y) {
    ShapeOutline* area = form<ViewWindow>().Shape5;
    area->setShape(ShapeOutline::CircleShape);
    area->setWidth(12);
    area->setHeight(12);
    area->setLeft(x - 6);
    area->setTop(y + 6);
}

void CreateMeshWindow::autoCreate() {
    // Goes through the button, so an automatic grid takes the same path and meets the same
    // refusals as one asked for by hand.
    if (Check3->checked()) Command3->press();
}

// Only collects; the ranges are checked by GridMeshRefusal. The numbers come from the boxes, so a
// box can hold a value its slider would not reach, whereas the profile numbers come from the
// sliders and stay within their range.
GridMesh CreateMeshWindow::ReadGridMesh() const {
    GridMesh g;
    g.part = viewOptions().CurrentPart();
    auto v = [](const TextBox* box) { return Val(box->Text()); };
    g.nx = v(Text7);
    g.ny = v(Text3);
    g.sx = v(Text8);
    g.oX = v(Text27);
    g.oY = v(Text28);
    g.fX = v(Text29);
    g.fY = v(Text30);
    g.sy = v(Text9);
    g.aY = v(Text21);
    g.tY = v(Text22);
    g.cY = v(Text23);
    g.aX = v(Text24);
    g.tX = v(Text25);
    g.cX = v(Text26);
    g.elevation = MeshPointElevation();
    g.pX = HScroll27->Value();
    g.pY = HScroll30->Value();
    g.gX = HScroll32->Value();
    g.gY = HScroll34->Value();
    g.mX = v(Text35);
    g.mY = v(Text37);
    return g;
}

// Checks, writes the points, builds the faces and then brings the other windows into line. Until
// WriteGridMeshPoints has succeeded nothing is changed, so both refusals can simply return.
void CreateMeshWindow::CreateGridMesh() {
    Program& prog = program();
    const GridMesh grid = ReadGridMesh();
    // A size the model has no room for, or numbers that overflow, leave everything as it was.
    const GridRefusal refusal = GridMeshRefusal(grid);
    if (refusal != GridRefusal::None) {
        gridMessages_.show(GridRefusalMessage(refusal));
        return;
    }
    const std::optional<GridLayout> layout = WriteGridMeshPoints(prog.store, grid);
    // The size was accepted above, so what is left to fail here is a coordinate that overflowed.
    if (!layout) {
        gridMessages_.show(GridTooLargeMessage);
        return;
    }
    prog.meshPointCounter = static_cast<int16_t>(layout->points + 1);
    // The sections and layers are handed over before the faces are built, because they describe
    // how the points are laid out. A grid of 10 by 10 has 100 points, 9 sections and 10 layers.
    form<RevolveWindow>().SetGridSectionsAndLayers(layout->sections, layout->layers);
    BuildLayeredFaces();
    PartHeader& h = prog.store.header(grid.part);
    // Set after the faces are built and before FollowReplacedPart, which reads both counts from
    // this header.
    h.maxpoints = layout->points;
    RefreshFaceCorners();
    RedrawView();
    SyncFaceEditSliders();
    FollowReplacedPart();
    PreciseEditWindow& pe = form<PreciseEditWindow>();
    pe.HScroll5->setMax(119);
    // Read only after BuildLayeredFaces has run; the header holds the points of a layer less one,
    // hence the + 1.
    pe.HScroll5->setValue(h.PtsPerLayerMinus1 + 1);
}

void CreateMeshWindow::SavePartToTemp() {
    // The slot is a part number like any other and holds one part, so each save replaces the one
    // before.
    CopyPartRecords(store(),
                    PartCopy{viewOptions().CurrentPart(), TempPartSlot, CopyPlacement::Replace, false});
}

void CreateMeshWindow::GetPartFromTemp() {
    // When the copy is not made the current part has not been replaced, so there is nothing for
    // the sliders or the view to follow.
    if (!CopyPartRecords(store(),
                         PartCopy{TempPartSlot, viewOptions().CurrentPart(), CopyPlacement::Replace, false}))
        return;
    RefreshFaceCorners();
    SyncFaceEditSliders();
    FollowReplacedPart();
    RedrawView();
}

void CreateMeshWindow::NegateShapePoint(long point) {
    // A point outside the store changes nothing and is not reported. The view is not redrawn here,
    // so that is left to the caller.
    NegatePoint(store(), viewOptions().CurrentPart(), point);
}

}  // namespace vx
