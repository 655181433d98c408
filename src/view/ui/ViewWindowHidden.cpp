// The view window's procedures that no visible control reaches: the hidden "Center", "Q save" and
// "Q get" buttons, the two hidden sliders, tool-window placements, fixed-range selections, pick-outline
// selections, the quad fragment, the pixel read and slider handlers borrowed from other windows.
#include <cmath>

#include "controls/QtPlatform.h"
#include "core/Numbers.h"
#include "edit/AreaPick.h"
#include "edit/ui/EditGeometryWindow.h"
#include "edit/ui/PreciseEditWindow.h"
#include "effects/ui/GrayLevelsWindow.h"
#include "effects/ui/GrayPlasmaWindow.h"
#include "effects/ui/SpecialEffectsWindow.h"
#include "faces/ui/FaceInfoWindow.h"
#include "files/ProjectFile.h"
#include "files/ShortQuickSave.h"
#include "materials/ui/MaterialsWindow.h"
#include "mesh/ui/CreateMeshWindow.h"
#include "model/Program.h"
#include "model/ui/PartCommands.h"
#include "profile/ui/EditProfileWindow.h"
#include "profile/ui/MoreProfileEditWindow.h"
#include "profile/ui/ProfileFormulasWindow.h"
#include "sweep/ui/ExtrudeWindow.h"
#include "sweep/ui/RevolveWindow.h"
#include "view/ui/Redraw.h"
#include "view/ui/ShadedGlView.h"
#include "view/ui/ShapeOutline.h"
#include "view/ui/ViewOptionsWindow.h"
#include "view/ui/ViewState.h"
#include "view/ui/ViewWindow.h"

namespace vx {

namespace {

// The walk's end is inclusive and it starts at 1, so a selection command visits points 1 to 720 of
// the current part and leaves point 0 alone. The range is fixed and does not follow the number of
// points the part has in use.
constexpr int FixedSlotLastPoint = 720;

// Moves the window before showing it, so that it comes up at its new place instead of jumping
// there.
template <class T>
void placeTool(int left, int top) {
    T& f = form<T>();
    f.move(left, top);
    f.showForm();
}

// Reads the current part afresh on each call, so a command acts on the part chosen at that moment.
// The part is not checked here; callers test validSlot before they use the walk.
PointWalk fixedSlotWalk() {
    return PointWalk{form<ViewOptionsWindow>().CurrentPart(), 1, FixedSlotLastPoint};
}

// Replaces the selection mark of each walked point by next(mark). The parameter is a plain
// function pointer, so only lambdas without captures can be passed. The redraw runs even when the
// part is not valid and nothing was changed.
void setFixedSlotSelection(int (*next)(int16_t)) {
    ModelStore& store = program().store;
    const PointWalk walk = fixedSlotWalk();
    if (ModelStore::validSlot(walk.part))
        for (int n = walk.first; n <= walk.last; ++n) {
            int16_t& s = store.selection(walk.part, n);
            s = static_cast<int16_t>(next(s));
        }
    RedrawView();
}

}  // namespace

// Creates the controls hidden and connects their handlers. Command1 is not made here, so it must
// exist before this call, and the handlers and pick procedures that write to Text1, Text2, Text3
// or Text9 can run only after it.
void ViewWindow::buildHiddenControls() {
    Command3 = new CommandButton(this, "Command3", "Q save");
    Command4 = new CommandButton(this, "Command4", "Q get");
    // Both sliders start at 0, which agrees with the "0" that Text1 and Text2 start with; the
    // boxes are next written when a slider changes.
    HScroll2 = new HScrollBar(this, "HScroll2", -1200, 1200, 0);
    HScroll3 = new HScrollBar(this, "HScroll3", -1200, 1200, 0);
    Text1 = new TextBox(this, "Text1", "0");
    Text2 = new TextBox(this, "Text2", "0");
    Text3 = new TextBox(this, "Text3", "Text3");
    Text9 = new TextBox(this, "Text9", "Text9");
    for (QWidget* w :
         std::initializer_list<QWidget*>{Command3, Command4, HScroll2, HScroll3, Text1, Text2, Text3, Text9})
        w->hide();
    Command1->onMouseDown = [this](int, int, double, double) { CenterButtonDown(); };
    Command3->onClick = [this] { QuickSaveCopy(); };
    Command4->onClick = [this] { QuickGetCopy(); };
    HScroll2->onChange = [this] { ShowHiddenSlider2(); };
    HScroll3->onChange = [this] { ShowHiddenSlider3(); };
}

void ViewWindow::CenterButtonDown() { CenterPartOnPivot(); }

// Writes to the same path that QuickGetCopy reads, so the pair works as one saved copy of the
// store.
void ViewWindow::QuickSaveCopy() {
    const ModelStore& store = program().store;
    SaveLinesFile(QuickSavePath().toStdString(), *platform().messages,
                  [&](TextWriter& out) { ShortQuickSave::write(store, out); });
}

// Redraws only when the load reports Done; after another outcome the picture stays as it was.
void ViewWindow::QuickGetCopy() {
    if (LoadShortQuickSave(program().store, QuickSavePath().toStdString(), *platform().messages) ==
        FileOutcome::Done)
        RedrawView();
}

// The box number is one below the slider's: HScroll2 shows in Text1 and HScroll3 in Text2.
// PickSizeAroundPivot writes Text1 too, so the box need not hold this slider's value.
void ViewWindow::ShowHiddenSlider2() {
    Text1->setText(IntText(HScroll2->Value()));
    RedrawView();
}

void ViewWindow::ShowHiddenSlider3() {
    Text2->setText(IntText(HScroll3->Value()));
    RedrawView();
}

// ---- Tool-window placements

void ViewWindow::PlaceEditProfile() {
    // The view is chosen before the tool appears. The three profile windows switch on Option1 of
    // the options window, the mesh window Option3, and the modelling and effect windows below call
    // forceView3D instead.
    form<ViewOptionsWindow>().Option1->setValue(true);
    placeTool<EditProfileWindow>(0, 10);
}

void ViewWindow::PlaceMoreEditOfProfile() {
    form<ViewOptionsWindow>().Option1->setValue(true);
    placeTool<MoreProfileEditWindow>(0, 10);
}

void ViewWindow::PlaceProfileFormulas() {
    form<ViewOptionsWindow>().Option1->setValue(true);
    placeTool<ProfileFormulasWindow>(0, 10);
}

void ViewWindow::PlaceMeshWindow() {
    form<ViewOptionsWindow>().Option3->setValue(true);
    placeTool<CreateMeshWindow>(0, 10);
}

void ViewWindow::PlaceMaterials() {
    forceView3D();
    placeTool<MaterialsWindow>(0, 10);
}

// Only the left button moves the window; with another button it is shown wherever it last stood.
void ViewWindow::PlaceMaterialsLeftButton(int button) {
    MaterialsWindow& m = form<MaterialsWindow>();
    if (button == LeftButton) m.move(10, 0);
    m.showForm();
}

void ViewWindow::PlaceRevolve() {
    forceView3D();
    placeTool<RevolveWindow>(10, 0);
}

void ViewWindow::PlaceExtrude() {
    forceView3D();
    placeTool<ExtrudeWindow>(10, 0);
}

void ViewWindow::PlaceEditGeometry() {
    forceView3D();
    placeTool<EditGeometryWindow>(10, 0);
}

void ViewWindow::PlacePreciseEdit() {
    forceView3D();
    placeTool<PreciseEditWindow>(10, 0);
}

void ViewWindow::PlaceSpecialEffects() {
    forceView3D();
    placeTool<SpecialEffectsWindow>(10, 0);
}

void ViewWindow::PlaceFaceInfo() {
    forceView3D();
    placeTool<FaceInfoWindow>(10, 0);
}

void ViewWindow::PlaceGrayLevels() {
    forceView3D();
    placeTool<GrayLevelsWindow>(10, 0);
}

void ViewWindow::PlacePlasma() {
    forceView3D();
    placeTool<GrayPlasmaWindow>(10, 0);
}

void ViewWindow::PlaceViewOptions() { placeTool<ViewOptionsWindow>(10, 0); }

// ---- Fixed-range selections

void ViewWindow::PointsOffFixedSlot() {
    setFixedSlotSelection([](int16_t) { return 0; });
}

void ViewWindow::PointsOnFixedSlot() {
    setFixedSlotSelection([](int16_t) { return 1; });
}

void ViewWindow::InvertPointsFixedSlot() {
    // Swaps 0 and 1 and keeps other marks: a point marked 2 stays 2, so inverting twice restores
    // the selection exactly.
    setFixedSlotSelection([](int16_t s) { return s == 0 ? 1 : (s == 1 ? 0 : static_cast<int>(s)); });
}

// ---- Pick-outline selections

namespace {

// The outline's centre in model units for the flat views, shown in Text3 and Text9; false elsewhere.
bool pickCentre(ViewWindow& w, ViewMode mode, double& cx, double& cy) {
    const PickOutline o = w.PickAreaOutline();
    const double scaleHeight = w.Picture1->ScaleHeight();
    // Turns picture coordinates into model units by taking away each view's offset, then rounds
    // down, so -2.5 becomes -3. In the top view both axes lose half the picture's height: with a
    // ScaleHeight of 600, an outline 100 wide at left 350 has its centre at 50 + 350 - 300 = 100.
    switch (mode) {
        case ViewMode::Top:
            cx = std::floor(o.width / 2 + o.left - scaleHeight / 2);
            cy = std::floor(o.height / 2 + o.top - scaleHeight / 2);
            w.Text3->setText(NumberText(cx));
            w.Text9->setText(NumberText(cy));
            return true;
        // In the front view the horizontal axis has no offset, and the boxes change places: Text9
        // takes the horizontal value and Text3 the vertical one.
        case ViewMode::Front:
            cx = std::floor(o.width / 2 + o.left);
            cy = std::floor(o.height / 2 + o.top - scaleHeight / 2);
            w.Text9->setText(NumberText(cx));
            w.Text3->setText(NumberText(cy));
            return true;
        // The side view takes its offsets from the two pan sliders instead of the picture's
        // height, so panning changes the result for an outline that stays put.
        case ViewMode::Side:
            cx = std::floor(o.width / 2 + o.left - w.HScroll1->Value());
            cy = std::floor(o.height / 2 + o.top - w.VScroll1->Value());
            w.Text3->setText(NumberText(cx));
            w.Text9->setText(NumberText(cy));
            return true;
        default:
            return false;
    }
}

}  // namespace

// The centre itself is not used for the pick; pickCentre serves here to fill the two text boxes
// and to tell whether the view is flat. In other views nothing is picked, but the redraw still
// runs.
void ViewWindow::SelectInPickRectangle() {
    const ViewMode mode = CurrentViewMode();
    double cx = 0, cy = 0;
    if (pickCentre(*this, mode, cx, cy)) {
        AreaPickSettings s;
        s.walk = fixedSlotWalk();
        s.viewMode = mode;
        s.panX = HScroll1->Value();
        s.panY = VScroll1->Value();
        PickOutline outline = PickAreaOutline();
        if (ModelStore::validSlot(s.walk.part)) PickInRectangle(program().store, s, outline, LeftButton);
    }
    RedrawView();
}

// Takes the full size and passes on half of it. Dividing by 2.0 keeps the fraction: a size of 25
// gives 12.5, where whole-number division would give 12.
void ViewWindow::SelectInPickCircle(int size) {
    const ViewMode mode = CurrentViewMode();
    double cx = 0, cy = 0;
    if (pickCentre(*this, mode, cx, cy)) {
        const PointWalk walk = fixedSlotWalk();
        if (ModelStore::validSlot(walk.part))
            PickWithinCircle(program().store, walk, LeftButton, mode, static_cast<float>(cx),
                             static_cast<float>(cy), size / 2.0);
    }
    RedrawView();
}

// ---- Quad fragment and pixel read

ShadedFrame ViewWindow::RenderShadedQuads(float zoom) {
    // Only the zoom comes from the caller; angles and drag distance are the program's current
    // ones. The frame is returned and not drawn here.
    const Program& prog = program();
    return BuildShadedQuadsFrame(prog.store, form<ViewOptionsWindow>().CurrentPart(), zoom,
                                 prog.shaded.angles, prog.dragDelta);
}

// Gives a null image while no GL view exists, so callers must be ready for one.
QImage ViewWindow::ReadViewPixels() { return glView_ ? glView_->readPixels(600) : QImage(); }

// ---- Slider handlers of other windows

void ViewWindow::CaptionFromValueA(int value, Label& target) { target.setCaption(IntText(value)); }
// B and C pass through to A, so a change in A reaches all three; the text box versions below are
// built the same way.
void ViewWindow::CaptionFromValueB(int value, Label& target) { CaptionFromValueA(value, target); }
void ViewWindow::CaptionFromValueC(int value, Label& target) { CaptionFromValueA(value, target); }

void ViewWindow::TextFromValueA(int value, TextBox& target) { target.setText(IntText(value)); }
void ViewWindow::TextFromValueB(int value, TextBox& target) { TextFromValueA(value, target); }
void ViewWindow::TextFromValueC(int value, TextBox& target) { TextFromValueA(value, target); }
void ViewWindow::TextFromValueD(int value, TextBox& target) { TextFromValueA(value, target); }

void ViewWindow::TextFromValueRedrawA(int value, TextBox& target) {
    target.setText(IntText(value));
    RedrawView();
}
void ViewWindow::TextFromValueRedrawB(int value, TextBox& target) { TextFromValueRedrawA(value, target); }

// Option1 here belongs to this window, not to the options window. The cast is needed because
// whole-number division would show 0 for each value below MaxFaceNumber.
void ViewWindow::FaceRatioCaption(int value, Label& target) {
    if (Option1->Value()) Option7->setValue(true);
    target.setCaption(NumberText(value / static_cast<double>(MaxFaceNumber)));
    RedrawView();
}

void ViewWindow::PickWidthFromValue(int value) {
    Shape5->setWidth(value);
    RedrawView();
}

void ViewWindow::PickHeightFromValue(int value) {
    Shape5->setHeight(value);
    RedrawView();
}

// The value is half the side: 40 makes the outline 80 by 80. In a view without flat axes the
// outline is only resized and stays where it is.
void ViewWindow::PickSizeAroundPivot(int value) {
    Shape5->setWidth(2.0 * value);
    Shape5->setHeight(2.0 * value);
    PlaneAxes a;
    if (FlatViewAxes(CurrentViewMode(), a)) {
        const PreciseEditWindow& pe = form<PreciseEditWindow>();
        // The order of the boxes matters, since a.h and a.v pick the horizontal and vertical
        // coordinate from this array by index.
        const double pivot[3] = {Val(pe.Text5->Text()), Val(pe.Text9->Text()), Val(pe.Text3->Text())};
        // Set after the size, because the new height and width are read back to centre the
        // outline. With a height of 80, a pivot at 100 and the slider at 10, the top is 100 - 40 +
        // 10 = 70.
        Shape5->setTop(pivot[a.v] - std::floor(Shape5->Height() / 2) + VScroll1->Value());
        Shape5->setLeft(pivot[a.h] - std::floor(Shape5->Width() / 2) + HScroll1->Value());
    }
    Text1->setText(IntText(value));
}

// Also passes the value to the revolve window's slider, so both windows show the same number.
void ViewWindow::SectionsFromValue(int value, TextBox& target) {
    target.setText(IntText(value));
    form<RevolveWindow>().HScroll10->setValue(value);
}

// Accepts 0 to MaxProfilePoint, both included. Outside that range it returns false before touching
// the caption or the profile, so a refused value leaves no half-made change.
bool ViewWindow::ProfilePointCountFromValue(int value, Label& target) {
    if (value < 0 || value > MaxProfilePoint) return false;
    target.setCaption(IntText(value));
    program().store.profileHeader(form<ViewOptionsWindow>().CurrentProfile()).PointCount =
        static_cast<int16_t>(value);
    Command1->press();  // "Center" has no click command: nothing runs
    return true;
}

}  // namespace vx
