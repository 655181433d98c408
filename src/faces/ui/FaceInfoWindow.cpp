/*
 * Builds the window that shows one point and one face of the current part, edits the part's counts
 * and turns a face about the edit pivot. The constructor lays out the frames and then attaches the
 * handlers; load() fits the sliders to the part. Moving the face slider runs showFaceSteps, which
 * writes the side lengths into labels and then prints and draws the face from those captions.
 * MeasureEdge and TurnByMeasuredAngle share the caption of Label15, so a measurement has to come
 * before its turn. Count edits become a checked plan before boxes, sliders or the part header
 * change.
 */
#include "faces/ui/FaceInfoWindow.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "controls/Layout.h"
#include "core/Command.h"
#include "core/Errors.h"
#include "core/Numbers.h"
#include "edit/ui/EditGeometryWindow.h"
#include "edit/ui/PreciseEditWindow.h"
#include "faces/FaceDisplay.h"
#include "faces/PartCounts.h"
#include "faces/ui/PivotTurns.h"
#include "model/Program.h"
#include "model/ui/Refresh.h"
#include "view/ui/Redraw.h"
#include "view/ui/ViewOptionsWindow.h"
#include "view/ui/ViewWindow.h"
#include "view/ui/WireframeCanvas.h"

namespace vx {

namespace {

ModelStore& store() { return program().store; }
// Asked anew on each call, so it follows the part chosen in the view options. A method that has to
// stay on one part through several steps keeps the result in a local, as Even and applyPartCounts
// do.
int currentPart() { return form<ViewOptionsWindow>().CurrentPart(); }

// A text box at most its design width (twips), narrowing with the column.
TextBox* box(QWidget* parent, const char* name, const char* text, int widthTwips, const char* tip = nullptr) {
    auto* b = new TextBox(parent, name, text);
    // 15 twips make one pixel here, so a width of 735 gives at most 49 pixels; the minimum of 20
    // lets a box shrink when the column gets narrow.
    b->setMaximumWidth(widthTwips / 15);
    b->setMinimumWidth(20);
    if (tip && *tip) b->setToolTip(QString::fromUtf8(tip));
    return b;
}

Label* label(QWidget* parent, const char* name, const char* caption, const char* tip = nullptr) {
    auto* l = new Label(parent, name, caption);
    if (tip && *tip) l->setToolTip(QString::fromUtf8(tip));
    return l;
}

// A caption spaced out over the boxes below it: it takes the width the boxes leave it.
Label* header(QWidget* parent, const char* name, const char* caption) {
    Label* l = label(parent, name, caption);
    // With the Ignored policy the long run of spaces in the caption does not count towards the
    // column's width, so a header cannot push the window wider than its boxes need.
    l->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    QFont small = l->font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    l->setFont(small);
    return l;
}

// A coloured line of the length legend.
QFrame* legendLine(QWidget* parent, const char* name, int r, int g, int b) {
    auto* line = new QFrame(parent);
    line->setObjectName(QString::fromLatin1(name));
    line->setFixedHeight(2);
    // A plain QFrame does not paint its palette's Window colour unless it fills its own
    // background; without this the line would stay invisible.
    line->setAutoFillBackground(true);
    QPalette p = line->palette();
    p.setColor(QPalette::Window, QColor(r, g, b));
    line->setPalette(p);
    return line;
}

QGridLayout* tightGrid(QWidget* owner) {
    auto* grid = new QGridLayout(owner);
    grid->setContentsMargins(3, 2, 3, 2);
    grid->setHorizontalSpacing(3);
    grid->setVerticalSpacing(1);
    return grid;
}

}  // namespace

// The handlers are attached at the end, once every control exists, because they reach across
// frames: a corner button needs the face slider, a turn button the hidden Label15. Starting values
// given to controls on the way therefore run none of them.
FaceInfoWindow::FaceInfoWindow() : Form(Name, "Face Info/Edit", true) {
    // ---- Frame3: the counts
    Frame3 = new Frame(this, "Frame3", "");
    Frame3->setToolTip("double click to set to current face/max points if needed");
    Label7 = header(Frame3, "Label7", "Max pts               Max Faces");
    Command5 = TipButton(Frame3, "Command5", "Set", "set or make changes to max amount of faces or points");
    Text9 = box(Frame3, "Text9", "100", 735);
    Text10 = box(Frame3, "Text10", "200", 735);
    Command22 = TipButton(Frame3, "Command22", "Update ", "Udates to Current obj Max Pts  Max Faces");
    for (CommandButton* b : {Command5, Command22}) RowLayout::narrow(b);
    {
        QGridLayout* g = tightGrid(Frame3);
        g->addWidget(Label7, 0, 1, 1, 3);
        g->addWidget(Command5, 1, 0);
        g->addWidget(Text9, 1, 1);
        g->addWidget(Text10, 1, 2);
        g->addWidget(Command22, 1, 3);
    }

    // ---- Frame2: "Vertex info"
    Frame2 = new Frame(this, "Frame2", "Vertex info --Double Click to Choose Current Pt");
    Frame2->setToolTip("vertex xyz point info for a given point#");
    Frame2->setCaptionMayClip(true);
    Label5 = label(Frame2, "Label5", "Point");
    Label4 = label(Frame2, "Label4", "1");
    Label1 = header(Frame2, "Label1", "X                     Y                    Z        on/off");
    Text1 = box(Frame2, "Text1", "1", 735, "x location");
    Text2 = box(Frame2, "Text2", "1", 735, "y location");
    Text3 = box(Frame2, "Text3", "1", 735, "z location");
    Text4 = box(Frame2, "Text4", "1", 375, "1=point on 0=point off");
    Command3 = TipButton(Frame2, "Command3", "Set", "set or changes current values in text boxes ");
    Command3->hide();
    Command23 = NarrowButton(Frame2, "Command23", "X", "Left Click= Move Left  Right Click= Move Right");
    Command24 = NarrowButton(Frame2, "Command24", "Y", "Left Click= Move Fwd  Right Click= Move Back");
    Command25 = NarrowButton(Frame2, "Command25", "Z", "Left Click= Move Up  Right Click= Move Down");
    HScroll1 = new HScrollBar(Frame2, "HScroll1", 1, 50, 5);
    HScroll1->setMinimumWidth(60);
    Text23 = box(Frame2, "Text23", "5", 735);
    Label17 = label(Frame2, "Label17", "Move Amnt");
    // The range up to 28800 is only a start; load() puts the part's own point count in its place.
    // The slider begins at 0, so point 0 can be shown although counts run from 1.
    VScroll1 = new VScrollBar(Frame2, "VScroll1", 0, 28800, 1);
    VScroll1->setMinimumHeight(60);
    {
        QGridLayout* g = tightGrid(Frame2);
        auto* point = new QHBoxLayout;
        point->setSpacing(6);
        point->addWidget(Label5);
        point->addWidget(Label4, 1);
        for (CommandButton* b : {Command23, Command24, Command25}) point->addWidget(b);
        g->addLayout(point, 0, 0, 1, 4);
        g->addWidget(Label1, 1, 0, 1, 4);
        g->addWidget(Text1, 2, 0);
        g->addWidget(Text2, 2, 1);
        g->addWidget(Text3, 2, 2);
        g->addWidget(Text4, 2, 3);
        auto* amount = new QHBoxLayout;
        amount->addWidget(HScroll1, 1);
        amount->addWidget(Text23);
        amount->addWidget(Label17);
        g->addLayout(amount, 3, 0, 1, 4);
        g->addWidget(VScroll1, 0, 4, 4, 1);
    }

    // ---- Frame1: "Face Info"
    Frame1 = new Frame(this, "Frame1", "Face Info");
    Frame1->setToolTip("Info on each face, edit, change of point selection for each point of triangle ");
    Label15 = label(Frame1, "Label15", "Label15");
    Command6 = TipButton(Frame1, "Command6", "Set",
                         "sets corner values to these xyz location numbers for this chosen triangle face");
    Command4 = TipButton(Frame1, "Command4", "Set", "set to these numbers");
    Check1 = new CheckBox(Frame1, "Check1", "This Face's Points only", 0);
    Label2 = header(Frame1, "Label2", "1                   2                3       On/Off");
    const char* cornerTip = "double click to set current chosen xyz point to this triangle face corner ";
    Text5 = box(Frame1, "Text5", "1", 615, cornerTip);
    Text6 = box(Frame1, "Text6", "1", 615, cornerTip);
    Text7 = box(Frame1, "Text7", "1", 615, cornerTip);
    Text8 =
        box(Frame1, "Text8", "1", 375, "double click to set current chosen face to this value 1=on  0=off");
    Label6 = label(Frame1, "Label6", "Face ");
    Label3 = label(Frame1, "Label3", "1");
    Label14 = label(Frame1, "Label14", "Label14");
    Text11 = box(Frame1, "Text11", "1", 855, "x location of corner 1");
    Text12 = box(Frame1, "Text12", "1", 855, "y location of corner 1");
    Text13 = box(Frame1, "Text13", "1", 735, "z location of corner 1");
    Label10 = label(Frame1, "Label10", "Corner1 XYZ");
    Text14 = box(Frame1, "Text14", "1", 855, "x location of corner 2");
    Text15 = box(Frame1, "Text15", "1", 855, "y location of corner 2");
    Text16 = box(Frame1, "Text16", "1", 735, "z location of corner 2");
    Label11 = label(Frame1, "Label11", "Corner2 XYZ");
    Text17 = box(Frame1, "Text17", "1", 855, "x location of corner 3");
    Text18 = box(Frame1, "Text18", "1", 855, "y location of corner 3");
    Text19 = box(Frame1, "Text19", "1", 735, "z location of corner 3");
    Label12 = label(Frame1, "Label12", "Corner3 XYZ");
    VScroll2 = new VScrollBar(Frame1, "VScroll2", 1, 70, 1);
    VScroll2->setMinimumHeight(60);
    // The braced list needs a single element type, hence the casts to QWidget*. Label15 is hidden
    // but still in use: its caption holds the last measured angle in degrees for the turn buttons.
    for (QWidget* hidden : {static_cast<QWidget*>(Label15), static_cast<QWidget*>(Command6),
                            static_cast<QWidget*>(Command4), static_cast<QWidget*>(Label14)})
        hidden->hide();
    {
        QGridLayout* g = tightGrid(Frame1);
        g->addWidget(Check1, 0, 0, 1, 4);
        g->addWidget(Label2, 1, 0, 1, 4);
        g->setColumnStretch(3, 1);
        g->addWidget(Text5, 2, 0);
        g->addWidget(Text6, 2, 1);
        g->addWidget(Text7, 2, 2);
        auto* flag = new QHBoxLayout;
        flag->addWidget(Text8);
        flag->addWidget(Label6);
        flag->addWidget(Label3, 1);
        g->addLayout(flag, 2, 3);
        const std::array<std::array<QWidget*, 4>, 3> rows = {{{Text11, Text12, Text13, Label10},
                                                               {Text14, Text15, Text16, Label11},
                                                               {Text17, Text18, Text19, Label12}}};
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 4; ++c)
                g->addWidget(rows[static_cast<size_t>(r)][static_cast<size_t>(c)], 3 + r, c);
        g->addWidget(VScroll2, 0, 4, 6, 1);
    }

    // ---- Frame4: "Face Line Lengths"
    Frame4 = new Frame(this, "Frame4", "Face Line Lengths");
    Label8 = label(Frame4, "Label8", "0", "dist 1 ");
    Label9 = label(Frame4, "Label9", "0", "dist 2");
    Label13 = label(Frame4, "Label13", "0", "dist 3");
    Line1 = legendLine(Frame4, "Line1", 255, 0, 0);
    Line2 = legendLine(Frame4, "Line2", 0, 192, 0);
    Line3 = legendLine(Frame4, "Line3", 0, 0, 192);
    {
        QGridLayout* g = tightGrid(Frame4);
        g->addWidget(Label8, 0, 0);
        g->addWidget(Label9, 0, 1);
        g->addWidget(Label13, 0, 2);
        g->addWidget(Line1, 1, 0);
        g->addWidget(Line2, 1, 1);
        g->addWidget(Line3, 1, 2);
    }

    // ---- Frame5: the preview and the face commands
    Frame5 = new Frame(this, "Frame5", "");
    Command7 = NarrowButton(Frame5, "Command7", "C1", "Set origin to Corner1");
    Command9 = NarrowButton(Frame5, "Command9", "C2", "Set origin to Corner2");
    Command10 = NarrowButton(Frame5, "Command10", "C3", "Set origin to Corner3");
    Command11 = NarrowButton(Frame5, "Command11", "Cent", "Center the origin to be center of triangle");
    Command19 = NarrowButton(Frame5, "Command19", "Flat", "Flatten Chosen Face to XY Plane");
    Command14 =
        NarrowButton(Frame5, "Command14", "SV",
                     "left click saves image to clipboard  Right click saves image to disk in app path "
                     "/faces as a bitmap");
    Check2 = new CheckBox(Frame5, "Check2", "Auto Flat", 0);
    Picture1 = new PictureBox(Frame5);
    Picture1->setObjectName("Picture1");
    Picture1->setFixedSize(PreviewSide, PreviewSide);
    Picture1->setToolTip(
        "left click--center preview to click location--right click- flatten face that is in preview window");
    Picture1->setBackColor(0);
    Picture1->setScale(0, 0, DesignPreviewScale, -DesignPreviewScale);
    Command20 = new CommandButton(Picture1, "Command20", "Command20");
    Command1 = new CommandButton(Picture1, "Command1", "Command1");
    // The turn buttons and "Even" stand over the preview, at their design places within it.
    const auto overPreview = [this](const char* name, const char* caption, const char* tip, int left, int top,
                                    int width) {
        CommandButton* b = NarrowButton(Picture1, name, caption, tip);
        b->setMinimumWidth(1);
        // The places are given relative to Frame5, while the button is a child of Picture1, so the
        // picture's own corner at 120, 720 is taken off. Command15 at 120, 1320 thus goes to 0,
        // 600 within the picture.
        return AtTwips(b, left - 120, top - 720, width, 375);
    };
    Command15 = overPreview("Command15", "ma", nullptr, 120, 1320, 495);
    Command2 = overPreview("Command2", "S", "Spin", 720, 1320, 375);
    Command16 = overPreview("Command16", "ma", nullptr, 1200, 1320, 495);
    Command13 = overPreview("Command13", "T", "Turn", 1800, 1320, 375);
    Command17 = overPreview("Command17", "ma", nullptr, 2280, 1320, 375);
    Command12 = overPreview("Command12", "R", "Rotate", 2760, 1320, 375);
    Command18 = overPreview("Command18", "Even", nullptr, 1920, 2760, 615);
    Command21 = new CommandButton(Frame5, "Command21", "Command21");
    // "ZM" stays on one line: a wrap would make the column's height depend on its width, and the
    // window could no longer keep its design size without scrolling; its one word never wraps anyway.
    Label16 = label(Frame5, "Label16", "ZM");
    VScroll3 = new VScrollBar(Frame5, "VScroll3", 20, 650, 200, 20, 20);
    for (QWidget* hidden : {static_cast<QWidget*>(Command19), static_cast<QWidget*>(Check2),
                            static_cast<QWidget*>(Command20), static_cast<QWidget*>(Command1),
                            static_cast<QWidget*>(Command21)})
        hidden->hide();
    {
        auto* v = new QVBoxLayout(Frame5);
        v->setContentsMargins(2, 2, 2, 2);
        v->setSpacing(1);
        auto* pivots = new QHBoxLayout;
        pivots->setSpacing(2);
        for (QWidget* w : {static_cast<QWidget*>(Command7), static_cast<QWidget*>(Command9),
                           static_cast<QWidget*>(Command10), static_cast<QWidget*>(Command11),
                           static_cast<QWidget*>(Command19), static_cast<QWidget*>(Command14),
                           static_cast<QWidget*>(Check2)})
            pivots->addWidget(w);
        pivots->addStretch(1);
        v->addLayout(pivots);
        auto* preview = new QGridLayout;
        preview->setSpacing(2);
        // The picture has a fixed size and spans two rows, so that the label and the slider can
        // share the column beside it. The alignment holds it at the top left when the cell grows
        // larger than the picture.
        preview->addWidget(Picture1, 0, 0, 2, 1, Qt::AlignTop | Qt::AlignLeft);
        preview->addWidget(Label16, 0, 1, Qt::AlignBottom);
        preview->addWidget(VScroll3, 1, 1);
        preview->addWidget(Command21, 2, 0);
        v->addLayout(preview);
    }

    // ---- Frame6: hidden with all its controls
    Frame6 = new Frame(this, "Frame6", "Frame6");
    Check3 = new CheckBox(Frame6, "Check3", "Check3", 0);
    Command8 = new CommandButton(Frame6, "Command8", "calc");
    Text20 = new TextBox(Frame6, "Text20", "Text20");
    Text21 = new TextBox(Frame6, "Text21", "Text21");
    Text22 = new TextBox(Frame6, "Text22", "Text22");
    RowLayout(Frame6).strip({Command8, Check3}).strip({Text20, Text21, Text22});
    Frame6->hide();

    RowLayout column(this);
    // The frames close together, so that the column keeps the window's design height.
    column.grid()->setContentsMargins(2, 2, 2, 2);
    column.grid()->setVerticalSpacing(1);
    column.full(Frame3).full(Frame2).full(Frame1).full(Frame4).full(Frame5).full(Frame6);

    // The canvas is built on a reference to Picture1, so the picture has to exist first and must
    // live as long as drawing goes on through the canvas.
    previewCanvas_ = std::make_unique<WireframeCanvas>(*Picture1);
    setSizeTwips(4305, 10020);

    // ---- Handlers
    VScroll1->onChange = [this] { silently([this] { ShowPointInfo(); }); };
    VScroll2->onChange = [this] { silently([this] { ShowFaceInfo(); }); };
    Command5->onClick = [this] { SetPartCounts(); };
    // A key released in one box applies that box alone, so a half-typed number in the other cannot
    // block it. The "Set" button hands over both, and then one unreadable box stops the two of
    // them.
    Text9->onKeyUp = [this](int, int) { SetPartCountFrom(Text9); };
    Text10->onKeyUp = [this](int, int) { SetPartCountFrom(Text10); };
    Command22->onClick = [this] { UpdateCounts(); };
    Frame3->onDblClick = [this] { UpdateCounts(); };
    Frame1->onDblClick = [this] { ShowFaceFields(); };
    Frame2->onDblClick = [this] { ChooseVertexFromPick(); };
    connectEditors();
    connectPreview();
    connectHidden();
    const std::array<std::pair<CommandButton*, int>, 3> corners = {
        {{Command7, 1}, {Command9, 2}, {Command10, 3}}};
    for (const auto& [button, k] : corners)
        button->onClick = [this, k = k] {
            PivotToCorner(k);
            RedrawView();
        };
    Command11->onClick = [this] {
        PivotToCentre();
        RedrawView();
    };
    // The three measuring buttons write to the same Label15, so a later measurement replaces an
    // earlier one. Each is meant to be followed by the turn in its own plane: an angle measured
    // for Spin would otherwise be used by Turn or Rotate as it stands.
    Command15->onClick = [this] { MeasureEdge(1, 2, PivotPlane::Spin); };
    Command16->onClick = [this] { MeasureEdge(1, 3, PivotPlane::Turn); };
    Command17->onClick = [this] { MeasureEdge(1, 2, PivotPlane::Rotate); };
    // Spin and Rotate listen to the mouse press because only that tells which button was used.
    // TurnByMeasuredAngle consults the button only for Spin, when it decides whether an unmeasured
    // angle stops the command.
    Command2->onMouseDown = [this](int button, int, double, double) {
        TurnByMeasuredAngle(PivotPlane::Spin, button);
    };
    Command13->onClick = [this] { TurnByMeasuredAngle(PivotPlane::Turn, LeftMouse); };
    Command12->onMouseDown = [this](int button, int, double, double) {
        TurnByMeasuredAngle(PivotPlane::Rotate, button);
    };
    Command18->onClick = [this] { Even(); };
}

// Kept in the source file, where WireframeCanvas is a complete type, since destroying the canvas
// through its smart pointer needs the full class.
FaceInfoWindow::~FaceInfoWindow() = default;

// The load step: the sliders take the current part's counts (the point slider its point count, at
// point 0, which is shown; the face slider its face count, at face 1) and the boxes show them.
void FaceInfoWindow::load() {
    const PartHeader& h = store().header(currentPart());
    // The maximum goes in before the value, so that the value is set within the range of the
    // current part and not within that of the part shown before.
    VScroll1->setMax(h.maxpoints);
    VScroll1->setValue(0);
    Text9->setText(IntText(VScroll1->Max()));
    VScroll2->setMax(h.maxfaces);
    VScroll2->setValue(1);
    Text10->setText(IntText(VScroll2->Max()));
}

// ---- The point display

void FaceInfoWindow::ShowPointInfo() {
    const int n = SelectedVertex();
    Label4->setCaption(IntText(n));
    const int part = currentPart();
    // The slider can stand on a number outside the store. The label then still shows that number,
    // but the four boxes keep their texts and nothing is redrawn.
    if (!ModelStore::validPoint(n)) return;
    showPointFields(part, n);
    RedrawView();
}

void FaceInfoWindow::showPointFields(int part, int n) {
    const std::array<std::string, 4> t = PointFields(store().point(part, n), store().selection(part, n));
    TextBox* boxes[] = {Text1, Text2, Text3, Text4};
    for (size_t i = 0; i < 4; ++i) boxes[i]->setText(t[i]);
    // The point number is also written on the view window, in the label that ChooseVertexFromPick
    // reads back. A double click on the frame therefore returns to this point until something else
    // writes a number there.
    form<ViewWindow>().Label16->setCaption(IntText(n));
}

void FaceInfoWindow::ChooseVertexFromPick() {
    // Sets the slider instead of filling the boxes itself, so that slider, label and boxes change
    // along one path, through the slider's change handler and ShowPointInfo.
    VScroll1->setValue(CInt(Val(form<ViewWindow>().Label16->Caption())));
}

// ---- The face display

void FaceInfoWindow::ShowFaceInfo() {
    silently([this] { showFaceSteps(); });
    // "Auto Flat" presses the hidden button after the display steps. When those steps ran through,
    // the pivot already stands on corner 2 or 3 of the new face.
    if (Check2->checked()) silently([this] { Command19->press(); });
    RedrawView();
}

// The order of the steps matters. The lengths must be in the labels before the preview text and
// the layout are made, as both read the captions back, and the preview has to be cleared before
// anything new is printed or drawn on it.
void FaceInfoWindow::showFaceSteps() {
    const int f = SelectedFace();
    if (Check1->checked()) {
        ViewOptionsWindow& vo = form<ViewOptionsWindow>();
        // Both ends of the face range move to this face before the press: for face 12 the range
        // becomes 12 to 12. Pressing earlier would run the command with the range left from the
        // previous face.
        vo.HScroll5->setValue(f);
        vo.HScroll7->setValue(f);
        form<EditGeometryWindow>().Command5->press();
    }
    clearPreview();
    ShowFaceFields();
    ShowSideLengths(IsEvenFace(f));
    PrintFacePreviewText();
    // An odd face turns on its corner 2, an even one on its corner 3: face 5 puts the pivot on
    // corner 2, face 4 on corner 3. The same parity test drives the exchange of the side lengths
    // above.
    PivotToCorner(IsEvenFace(f) ? 3 : 2);
    const FlatLayout layout = LayoutFromLabels();
    // The last click's x and y serve as origin for both drawings, so the face appears at the same
    // coordinates in the view and in the preview, each in its own scale.
    const double* click = program().clickPoint;
    DrawFaceOnView(layout, click[0], click[1]);
    DrawFaceOnPreview(layout, click[0], click[1]);
    RefreshFaceCorners();
}

void FaceInfoWindow::clearPreview() {
    Picture1->Cls();
    // previewLines_ repeats the text printed on the picture line by line, so the two have to be
    // emptied together.
    previewLines_.clear();
}

void FaceInfoWindow::ShowFaceFields() {
    const int f = SelectedFace();
    Label3->setCaption(IntText(f));
    // FaceFields is given the face record alone, so the coordinates shown are the corner values
    // held in that record. The pivot methods go through the store instead, and the two can differ
    // while the record's corners lag behind its points.
    const FaceFieldTexts t = FaceFields(store().face(currentPart(), f));
    TextBox* numbers[] = {Text5, Text6, Text7, Text8};
    for (size_t i = 0; i < 4; ++i) numbers[i]->setText(t.numbers[i]);
    TextBox* coords[] = {Text11, Text12, Text13, Text14, Text15, Text16, Text17, Text18, Text19};
    for (size_t i = 0; i < 9; ++i) coords[i]->setText(t.coords[i]);
}

void FaceInfoWindow::ShowSideLengths(bool exchange) {
    // The exchange flag comes from the caller, which sets it for even faces. From here on the
    // captions are the working copy of the lengths, so whatever writes these labels also decides
    // what the next layout looks like.
    const std::array<double, 3> d = LabelSideLengths(store().face(currentPart(), SelectedFace()), exchange);
    Label8->setCaption(NumberText(d[0]));
    Label9->setCaption(NumberText(d[1]));
    Label13->setCaption(NumberText(d[2]));
}

std::array<std::string, 3> FaceInfoWindow::lengthTexts() const {
    return {Label8->Caption(), Label9->Caption(), Label13->Caption()};
}

void FaceInfoWindow::PrintFacePreviewText() {
    const int part = currentPart();
    const int f = SelectedFace();
    const FaceRecord& r = store().face(part, f);
    const PreviewText text =
        FacePreviewText(f, store().header(part).maxfaces, {r.corner1pt, r.corner2pt, r.corner3pt},
                        lengthTexts(), static_cast<float>(Picture1->ScaleHeight()));
    Picture1->setForeColor(PreviewTextColour);
    for (const std::string& line : text.lines) {
        Picture1->Print(QString::fromStdString(line));
        previewLines_.push_back(line);
    }
    // Raised only after the loop, so the lines that could be made are already on the picture. The
    // failure ends showFaceSteps at this point: the pivot stays where it was and neither drawing
    // is made for this face.
    if (!text.complete) fail(ErrInvalidCall, "The sides give no area");
}

void FaceInfoWindow::PivotToCorner(int k) {
    SetEditPivot(CornerPosition(store(), currentPart(), SelectedFace(), k));
}

void FaceInfoWindow::PivotToCentre() {
    SetEditPivot(FaceCentre(store(), currentPart(), SelectedFace()));
}

// ---- The edge turns

void FaceInfoWindow::MeasureEdge(int f, int s, PivotPlane plane) {
    // The angle arrives in radians and is shown in degrees, so 0.5 becomes about 28.65. Nothing is
    // turned here; the caption waits for TurnByMeasuredAngle.
    const double radians = EdgeAngle(store(), currentPart(), SelectedFace(), f, s, plane);
    Label15->setCaption(NumberText(RadToDeg * radians));
}

void FaceInfoWindow::TurnByMeasuredAngle(PivotPlane plane, int button) {
    const std::string measured = Label15->Caption();
    // Before any measurement there is no angle to spin by ("Label15").
    if (plane == PivotPlane::Spin && (button == LeftMouse || button == RightMouse) && !IsNumeric(measured))
        return;
    // For Turn and Rotate a caption without a leading number is not refused but reads as 0, which
    // makes the turn one by no angle.
    const double degrees = Val(measured);
    // Spin and Turn take corner 1 of the selected face as their centre. Rotate leaves the pivot
    // alone and works about the point where the last command or the user put it.
    if (plane != PivotPlane::Rotate) PivotToCorner(1);
    const PivotReading reading = plane == PivotPlane::Spin ? PivotReading::Lenient : PivotReading::Strict;
    RunPointTurns([&](PointTurns& turns) { turns.turn(plane, degrees * DegToRad, reading); });
}

void FaceInfoWindow::Even() {
    const int part = currentPart();
    const int f = SelectedFace();
    // Measured before the pivot or any point is touched, so a failure in this first angle leaves
    // everything as it was. The angle goes straight to the turn, and the one kept in Label15 is
    // neither used nor replaced.
    const double spin = EdgeAngle(store(), part, f, 2, 3, PivotPlane::Spin);
    RunPointTurns([&](PointTurns& turns) {
        PivotToCorner(3);
        turns.turn(PivotPlane::Spin, spin, PivotReading::Lenient);
        // Measured only after the spin, because the spin moves the corners and with them the slope
        // of this edge. Taking all three angles at the start would turn the face by values that no
        // longer fit it.
        const double turn = EdgeAngle(store(), part, f, 1, 3, PivotPlane::Turn);
        PivotToCorner(3);
        turns.turn(PivotPlane::Turn, turn, PivotReading::Strict);
        const double rotate = EdgeAngle(store(), part, f, 1, 2, PivotPlane::Rotate);
        // Corner 3 is looked up again before each turn, so all three turns share it as their
        // centre even if the one before shifted it slightly by rounding.
        PivotToCorner(3);
        turns.turn(PivotPlane::Rotate, rotate, PivotReading::Strict);
    });
}

FlatLayout FaceInfoWindow::LayoutFromLabels(double step) const {
    // Works from the captions and not from the face record, so the drawing agrees with the lengths
    // on show, with their rounding and with the exchange made for even faces.
    return FlatTriangleLayout(Val(Label8->Caption()), Val(Label9->Caption()), Val(Label13->Caption()), step);
}

void FaceInfoWindow::DrawFaceOnView(const FlatLayout& layout, double ox, double oy,
                                    const SideColours& colours) {
    ViewWindow& view = form<ViewWindow>();
    DrawList list;
    // The list takes over the view picture's present pen width, so the face's sides are drawn as
    // thick as other lines made with that pen.
    list.setWidth(view.Picture1->DrawWidth());
    FaceViewDrawing(list, ox, oy, layout, colours);
    view.PaintDrawList(list);
}

void FaceInfoWindow::DrawFaceOnPreview(const FlatLayout& layout, double ox, double oy) {
    DrawList list;
    FacePreviewDrawing(list, ox, oy, layout);
    previewCanvas_->paint(list);
}

// ---- The counts

void FaceInfoWindow::UpdateCounts() { SyncFaceEditSliders(); }

void FaceInfoWindow::SetPartCounts() { applyPartCounts(Text9->Text(), Text10->Text()); }

void FaceInfoWindow::SetPartCountFrom(TextBox* edited) {
    // What the window showed there is no new count: only a box the user changed is applied.
    if (!edited->editedSinceWritten()) return;
    // The box that was edited selects which count is passed; the other is left out as nullopt, and
    // its slider maximums and header fields stay as they are.
    if (edited == Text9)
        applyPartCounts(Text9->Text(), std::nullopt);
    else
        applyPartCounts(std::nullopt, Text10->Text());
}

void FaceInfoWindow::applyPartCounts(const std::optional<std::string>& points,
                                     const std::optional<std::string>& faces) {
    const PartCountsPlan plan = PlanPartCounts(points, faces);
    // Nothing has been changed up to here, so an empty or unusable box leaves the window, the
    // other forms and the part as they were. This is the usual case for a moment while a number is
    // retyped.
    if (!plan.valid) return;
    const int part = currentPart();
    PartHeader& h = store().header(part);
    // 1, 2. The boxes: a count beyond the capacity shows the limit; the others keep what was typed.
    if (plan.points) {
        if (plan.pointsClamped) Text9->setText(IntText(MaxPointNumber));
        // Marks the text as the window's own after any correction, so that the next key release
        // without a change, an arrow key for instance, does not apply the count a second time.
        Text9->markWritten();
    }
    if (plan.faces) {
        if (plan.facesClamped) Text10->setText(IntText(MaxFaceNumber));
        Text10->markWritten();
    }
    // 3. The counts labels.
    const std::string counts = PlannedCountsText(plan, h);
    PreciseEditWindow& pe = form<PreciseEditWindow>();
    pe.Label1->setCaption(counts);
    ViewOptionsWindow& vo = form<ViewOptionsWindow>();
    vo.Label3->setCaption(counts);
    // A range over the whole part goes on covering it at the new count: typing "150" over a count of
    // 200 passes the counts 1 and 15 on the way.
    const bool allFaces = CoversWholePart(vo.FaceRangeStart(), vo.FaceRangeEnd(), h.maxfaces);
    const bool allPoints = CoversWholePart(pe.HScroll20->Value(), pe.HScroll25->Value(), h.maxpoints);
    // 4, 5. The face range and the face count.
    if (plan.faces) {
        vo.HScroll5->setMax(plan.faceCount);
        vo.HScroll7->setMax(plan.faceCount);
        // The range's start always returns to 1, while its end follows the count only if the whole
        // part was covered. With 200 faces and a range of 20 to 60, a new count of 100 leaves 1 to
        // 60.
        vo.HScroll7->setValue(1);
        if (allFaces) vo.HScroll5->setValue(plan.faceCount);
        // Only the counts change; no face record is cleared. Lowering the count and raising it
        // again therefore brings the same faces back.
        h.maxfaces = plan.faceCount;
        h.minfaces = 1;
    }
    // 6, 7. The point range and the point count.
    if (plan.points) {
        pe.HScroll25->setMax(plan.pointCount);
        pe.HScroll20->setMax(plan.pointCount);
        // Unlike the face range, the point range keeps its start: only the end is moved, and only
        // when all points were covered before.
        if (allPoints) pe.HScroll25->setValue(plan.pointCount);
        h.maxpoints = plan.pointCount;
        h.minpoints = 1;
    }
    // 8. This window's sliders.
    if (plan.points) VScroll1->setMax(plan.pointCount);
    if (plan.faces) VScroll2->setMax(plan.faceCount);
    // 9.
    RefreshFaceCorners();
    RedrawView();
}

}  // namespace vx
