/*
 * Runs the main view: it lays out the picture with its pan bars and buttons, draws the model as
 * wireframe or through an OpenGL surface, and turns mouse input into edits. The view mode lives in
 * View Options' buttons, while drag and shaded state live in the Program object, so handlers
 * change those and then redraw. A press anchors the drag and reads the colour under the cursor to
 * find the picked point; moves edit the store and ask for a redraw with RedrawSoon; the release
 * flushes that redraw. The OpenGL surface lies over Picture1 and forwards its mouse events there,
 * so both views share one set of handlers.
 */
#include "view/ui/ViewWindow.h"

#include <QKeyEvent>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "controls/QtPlatform.h"
#include "core/Command.h"
#include "core/MouseButtons.h"
#include "core/Numbers.h"
#include "edit/ui/EditGeometryWindow.h"
#include "edit/ui/PreciseEditWindow.h"
#include "effects/ui/GrayLevelsWindow.h"
#include "effects/ui/GrayPlasmaWindow.h"
#include "effects/ui/SpecialEffectsWindow.h"
#include "faces/ui/FaceInfoWindow.h"
#include "files/ui/PartMerges.h"
#include "materials/ui/MaterialsWindow.h"
#include "mesh/ui/CreateMeshWindow.h"
#include "mesh/ui/FaceBuilderWindow.h"
#include "model/Program.h"
#include "model/ui/Refresh.h"
#include "profile/ui/EditProfileWindow.h"
#include "profile/ui/MoreProfileEditWindow.h"
#include "profile/ui/ProfileFormulasWindow.h"
#include "sweep/ui/ExtrudeWindow.h"
#include "sweep/ui/RevolveWindow.h"
#include "view/DrawList.h"
#include "view/Renderers.h"
#include "view/ShadedDrag.h"
#include "view/ShadedScene.h"
#include "view/ViewMouse.h"
#include "view/ui/Redraw.h"
#include "view/ui/ShadedGlView.h"
#include "view/ui/ShapeOutline.h"
#include "view/ui/ViewOptionsWindow.h"
#include "view/ui/ViewState.h"
#include "view/ui/WireframeCanvas.h"

namespace vx {

namespace {

// Window layout in pixels.
constexpr int kBar = 16;     // scroll bar thickness
constexpr int kPicX = kBar;  // the view picture's left edge
constexpr int kPicW = ViewWindow::PictureWidth;
constexpr int kPicH = ViewWindow::PictureHeight;
// The rows stack downward from the picture: the tool row starts at kPicH + 18, the readouts at
// kPicH + 44, and the window ends at kPicH + 66.
constexpr int kToolRowY = kPicH + kBar + 2;
constexpr int kToolRowH = 24;
constexpr int kInfoRowY = kToolRowY + kToolRowH + 2;
constexpr int kFormW = kPicX + kPicW + kBar;
constexpr int kFormH = kInfoRowY + 22;

const char* kOverlayStyle = "color: white; background: transparent;";

// Besides being called directly, instances of this template are passed as plain function pointers
// to editTool in the constructor, so it must stay free of parameters.
template <class T>
void openTool() {
    form<T>().showForm();
}

}  // namespace

ViewWindow::ViewWindow() : Form(Name, "View and edit window ", true) {
    setFixedSize(kFormW, kFormH);

    // The hidden gray-level picture lies under the view picture, in the same place inside a two-pixel
    // border: pixels, y down, black, holding the black picture stored with the window.
    Picture2 = new PictureBox(this);
    Picture2->setObjectName("Picture2");
    Picture2->setGeometry(kPicX + 2, 2, GrayPictureWidth, GrayPictureHeight);
    Picture2->setBackColor(0);
    Picture2->setAutoRedraw(true);
    Picture2->hide();
    // The picture stored with the window is black like the picture under it: put there it changes no
    // pixel, so it is kept without being drawn (and the picture's image is made when first used). It
    // is itself made when first asked for.

    Picture1 = new PictureBox(this);
    Picture1->setObjectName("Picture1");
    Picture1->setGeometry(kPicX, 0, kPicW, kPicH);
    Picture1->setFixedSize(kPicW, kPicH);
    Picture1->setBackColor(ViewBackgroundColour);
    Picture1->setAutoRedraw(true);
    // The negative height turns the y axis upward with 0 at the top edge, so points inside the
    // picture have a negative y: 40 pixels below the top is y = -40 at this starting scale.
    Picture1->setScale(0, 0, kPicW, -kPicH);
    Picture1->setFocusPolicy(Qt::ClickFocus);
    // The canvas is built on Picture1, so the box has to exist first.
    canvas_ = std::make_unique<WireframeCanvas>(*Picture1);

    Shape5 = new ShapeOutline(Picture1, "Shape5");
    Shape5->setBorderColor(Rgb(255, 255, 128));
    // In the picture's user units: 40 from the left edge and 40 below the top.
    Shape5->setLeft(40);
    Shape5->setTop(-40);
    Shape5->setWidth(100);
    Shape5->setHeight(100);

    HScroll1 = new HScrollBar(this, "HScroll1", -3200, 3200, 300, 1, 50);
    HScroll1->setGeometry(kPicX, kPicH, kPicW, kBar);
    // The vertical bars take their limits in the reverse order of the horizontal one, matching the
    // upward y axis. VScroll1 is the bar the drawing and mouse code read; VScroll2 only copies it
    // and passes its own changes back.
    VScroll1 = new VScrollBar(this, "VScroll1", 3200, -3200, -400, 1, 50);
    VScroll1->setGeometry(0, 0, kBar, kPicH);
    VScroll2 = new VScrollBar(this, "VScroll2", 3200, -3200, -400, 1, 50);
    VScroll2->setGeometry(kPicX + kPicW, 0, kBar, kPicH);

    // These labels are children of the window, not of the picture, so the OpenGL surface would
    // cover them. Being listed in overlays_ is what gets them raised above it again.
    auto overlayLabel = [this](const char* name, const std::string& caption, int x, int y, int w) {
        Label* l = new Label(this, name, caption);
        l->setStyleSheet(kOverlayStyle);
        l->setGeometry(x, y, w, 18);
        overlays_.push_back(l);
        return l;
    };
    Label54 = overlayLabel("Label54", "FRONT VIEW", kPicX + kPicW / 2 - 150, 4, 300);
    Label54->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    Label9 = overlayLabel("Label9", "Z", kPicX + 44, kPicH / 2 - 9, 24);
    Label10 = overlayLabel("Label10", "X", kPicX + kPicW / 2, kPicH - 46, 24);

    Label14 = new Label(this, "Label14", "0");
    Label14->hide();
    Label15 = new Label(this, "Label15", "");
    Label15->hide();

    Command16 = new CommandButton(this, "Command16", "Command16");
    Command16->hide();
    Command1 = new CommandButton(this, "Command1", "Center");
    Command1->hide();
    Command2 = new CommandButton(this, "Command2", "Collapse into part#");
    Command2->hide();
    buildHiddenControls();

    // Angle, offset and zoom buttons along the picture's left edge.
    int y = 30;
    // The captured y moves down 24 with each button, and the extra 8 between groups makes a gap:
    // the angle buttons land at 30, 54 and 78, the offset buttons at 110, 134 and 158, and the
    // zoom button at 190.
    auto edgeButton = [this, &y](const char* name, const char* caption, const char* tip = nullptr) {
        CommandButton* b = new CommandButton(this, name, caption);
        b->setGeometry(kPicX + 2, y, 34, 22);
        if (tip) b->setToolTip(tip);
        y += 24;
        overlays_.push_back(b);
        return b;
    };
    Command29 = edgeButton("Command29", "X");
    Command28 = edgeButton("Command28", "Y");
    Command27 = edgeButton("Command27", "Z");
    y += 8;
    Command30 = edgeButton("Command30", "X");
    Command31 = edgeButton("Command31", "Y");
    Command32 = edgeButton("Command32", "Z");
    y += 8;
    Command12 = edgeButton("Command12", "ZM", "wireframe zoom in or out (right or left click)");

    // View-mode buttons and edit-mode options along the bottom edge.
    int x = kPicX + 2;
    const int rowY = kPicH - 26;
    // Buttons are 72 wide at a step of 74, so with the picture's edge at 16 the five start at 18,
    // 92, 166, 240 and 314, and the options follow from 392.
    auto bottomButton = [this, &x, rowY](const char* name, const char* caption) {
        CommandButton* b = new CommandButton(this, name, caption);
        b->setGeometry(x, rowY, 72, 22);
        x += 74;
        overlays_.push_back(b);
        return b;
    };
    Command9 = bottomButton("Command9", "Top View");
    Command8 = bottomButton("Command8", "Front View");
    Command7 = bottomButton("Command7", "Side View");
    Command6 = bottomButton("Command6", "3D View");
    Command5 = bottomButton("Command5", "Shaded ");
    x += 4;
    auto option = [this, &x, rowY](const char* name, const char* caption, const char* tip, int w,
                                   bool value = false) {
        OptionButton* o = new OptionButton(this, name, caption, value);
        o->setToolTip(tip);
        o->setStyleSheet(kOverlayStyle);
        o->setGeometry(x, rowY, w, 22);
        x += w;
        overlays_.push_back(o);
        return o;
    };
    Option7 = option("Option7", "&Move |", "move x,y,z Left but=X/Y Right but= Z", 78);
    Option8 = option("Option8", "&Rotate |",
                     "Rotate x,y,z Left but=Z axis Right but= Y Axis Left+shift=X axis", 84);
    Option9 = option("Option9", "&Scale |", "scale x,y,z  Left but=X/Y/Z  Right but= Z Shift+right=Y", 78);
    // The option set at the start. While it is on, a drag moves the picked point or, in the shaded
    // view, turns and shifts the scene.
    Option1 = option("Option1", "M&ove Point |", "set to none on the left", 108, true);
    Option10 = option("Option10", "&Pick Points |",
                      "enable pick pts (yellow shape)  Left but=turn pts on  Right but=turn pts off", 108);
    Option11 = option("Option11", "&Move Origin", "move origin by mouse", 104);

    // Tool buttons under the pan bar.
    x = 0;
    QFont toolFont = font();
    toolFont.setPointSizeF(toolFont.pointSizeF() * 0.85);
    auto toolButton = [this, &x, &toolFont](const char* name, const char* caption) {
        CommandButton* b = new CommandButton(this, name, caption);
        b->setFont(toolFont);
        b->setGeometry(x, kToolRowY, 66, kToolRowH);
        x += 67;
        return b;
    };
    Command13 = toolButton("Command13", "View");
    Command10 = toolButton("Command10", " Profile");
    Command14 = toolButton("Command14", "More");
    Command15 = toolButton("Command15", " Formulas");
    Command17 = toolButton("Command17", "Revolve");
    Command18 = toolButton("Command18", "Extrude");
    Command11 = toolButton("Command11", "Draw Tess");
    Command19 = toolButton("Command19", "Edit Geom");
    Command20 = toolButton("Command20", "Precise  Edit");
    Command21 = toolButton("Command21", "Special Effe");
    Command23 = toolButton("Command23", "Face Info");
    Command26 = toolButton("Command26", "Fre Face");
    Command22 = toolButton("Command22", "Materials");
    Command24 = toolButton("Command24", "Grays");
    Command25 = toolButton("Command25", "Plasma");

    // Readouts under the tool buttons.
    x = 4;
    auto infoLabel = [this, &x](const char* name, const std::string& caption, int w) {
        Label* l = new Label(this, name, caption);
        l->setGeometry(x, kInfoRowY, w, 20);
        x += w + 4;
        return l;
    };
    infoLabel("LabelPoint", "Layer or Point:", 96);
    Label16 = infoLabel("Label16", "0", 60);
    infoLabel("LabelLocX", "loc x", 34);
    Label4 = infoLabel("Label4", "", 60);
    infoLabel("LabelLocY", "loc y (or z)", 76);
    Label5 = infoLabel("Label5", "", 60);
    infoLabel("LabelKeys", "Ctrl: Move Selection   Alt: Size Selection  ", 280);
    infoLabel("LabelOrigin", "Ctrl+Alt set Origin ", 140);

    // Handlers.
    HScroll1->onChange = [this] { SetViewPanX(); };
    VScroll1->onChange = [this] { SetViewPanY(); };
    // Together with SetViewPanY this ties the two vertical bars: each handler copies its own value
    // to the other bar.
    VScroll2->onChange = [this] { MirrorViewPanY(); };
    Command16->onClick = [this] { RenderShadedView(); };
    Command2->onClick = [] { CollapseIntoPart(); };

    Picture1->onMouseDown = [this](int b, int s, double px, double py) { ViewMouseDown(b, s, px, py); };
    Picture1->onMouseMove = [this](int b, int s, double px, double py) { ViewDragEdit(b, s, px, py); };
    Picture1->onMouseUp = [this](int b, int s, double px, double py) { EndViewDrag(b, s, px, py); };

    // These buttons act on mouse down rather than on click because the handler needs the button
    // number, which decides how the value is stepped; a click handler receives none. The first
    // argument is the axis: 0 for x, 1 for y, 2 for z.
    Command29->onMouseDown = [this](int b, int, double, double) { TurnShadedView(0, b); };
    Command28->onMouseDown = [this](int b, int, double, double) { TurnShadedView(1, b); };
    Command27->onMouseDown = [this](int b, int, double, double) { TurnShadedView(2, b); };
    Command30->onMouseDown = [this](int b, int, double, double) { MoveShadedView(0, b); };
    Command31->onMouseDown = [this](int b, int, double, double) { MoveShadedView(1, b); };
    Command32->onMouseDown = [this](int b, int, double, double) { MoveShadedView(2, b); };
    Command12->onMouseDown = [this](int b, int, double, double) { ZoomView(b); };

    // The view buttons only set the matching option in View Options, since CurrentViewMode reads
    // the mode from there; this window keeps no mode of its own.
    Command9->onClick = [] { form<ViewOptionsWindow>().Option5->setValue(true); };
    Command8->onClick = [] { form<ViewOptionsWindow>().Option2->setValue(true); };
    Command7->onClick = [] { form<ViewOptionsWindow>().Option6->setValue(true); };
    Command6->onClick = [] { form<ViewOptionsWindow>().Option4->setValue(true); };
    Command5->onClick = [] { form<ViewOptionsWindow>().Command2->press(); };

    for (OptionButton* o : {Option7, Option8, Option9, Option1, Option10, Option11})
        o->onClick = [this] { SelectEditModeOption(); };

    // Tool buttons: each opens its tool window, some after choosing the view mode.
    Command13->onClick = [] { openTool<ViewOptionsWindow>(); };
    // The front plane is chosen before the profile view is switched on, so the plane is already
    // right when that mode is first drawn. The edit-mode options are hidden while profile tools
    // are in use and shown again by the other editing tools.
    Command10->onMouseDown = [this](int, int, double, double) {
        form<EditProfileWindow>().Option4->setValue(true);
        form<ViewOptionsWindow>().Option1->setValue(true);
        openTool<EditProfileWindow>();
        setEditOptionsVisible(false);
    };
    Command14->onClick = [this] {
        form<ViewOptionsWindow>().Option1->setValue(true);
        openTool<MoreProfileEditWindow>();
        setEditOptionsVisible(false);
    };
    Command15->onClick = [this] {
        form<ViewOptionsWindow>().Option1->setValue(true);
        openTool<ProfileFormulasWindow>();
        setEditOptionsVisible(false);
    };
    // Mesh building needs the Tesselated mode, because ViewMouseDown lays mesh points in that mode
    // alone.
    Command11->onMouseDown = [this](int, int, double, double) {
        setEditOptionsVisible(true);
        form<ViewOptionsWindow>().Option3->setValue(true);
        openTool<CreateMeshWindow>();
    };
    Command17->onClick = [this] {
        setEditOptionsVisible(true);
        forceView3D();
        openTool<RevolveWindow>();
    };
    Command18->onClick = [this] {
        forceView3D();
        openTool<ExtrudeWindow>();
        setEditOptionsVisible(true);
    };
    // Shared click handler for the tools that edit the model: it brings the edit-mode options
    // back, leaves the profile and mesh-laying views, then opens the window. Both arguments
    // outlive the lambda call: the button is a widget and open is copied into the handler.
    auto editTool = [this](CommandButton* button, void (*open)()) {
        button->onClick = [this, open] {
            setEditOptionsVisible(true);
            forceView3D();
            open();
        };
    };
    editTool(Command19, openTool<EditGeometryWindow>);
    editTool(Command20, openTool<PreciseEditWindow>);
    editTool(Command21, openTool<SpecialEffectsWindow>);
    editTool(Command23, openTool<FaceInfoWindow>);
    editTool(Command26, openTool<FaceBuilderWindow>);
    editTool(Command22, openTool<MaterialsWindow>);
    editTool(Command24, openTool<GrayLevelsWindow>);
    editTool(Command25, openTool<GrayPlasmaWindow>);
}

// Defined here, where WireframeCanvas is a complete type, as the unique_ptr needs in order to
// delete it.
ViewWindow::~ViewWindow() = default;

// Sets the shaded angles back to 90, 0, 0 before the first redraw, so that a shaded start already
// uses them. The offset is left as the program state has it.
void ViewWindow::load() {
    Shape5->setShape(ShapeOutline::Rectangle);
    ShadedViewState& s = program().shaded;
    s.angles[0] = 90;
    s.angles[1] = 0;
    s.angles[2] = 0;
    RedrawView();
}

// Tests Option11 alone. With no option set this is false, although CurrentViewMode then answers
// Shaded.
bool ViewWindow::shaded() const { return form<ViewOptionsWindow>().Option11->Value(); }

// ---- Wireframe

void ViewWindow::RedrawWireframe() {
    // This redraw covers whatever RedrawSoon asked for, so the queued call will find the flag
    // clear and do nothing.
    redrawPending_ = false;
    Picture1->setAutoRedraw(true);
    // The surface lies over Picture1 and would hide the wireframe if it stayed up.
    showShadedSurface(false);
    const ViewParams params = ReadViewParams();
    const DrawList& list = canvas_->redraw(program().store, params);
    // A list without a title leaves the caption as it was.
    if (list.title()) Label54->setCaption(*list.title());
}

// Merges many redraw requests into one. The first sets the flag and queues a zero-delay timer;
// further requests return at once until the flag is cleared, so ten mouse moves handled in a row
// cost one redraw.
void ViewWindow::RedrawSoon() {
    if (redrawPending_) return;
    redrawPending_ = true;
    // Moves already queued are all handled before this call comes round.
    QTimer::singleShot(0, this, [this] {
        // The flag is tested again because a press, a release or a direct redraw may have brought
        // the picture up to date before the timer fired.
        if (redrawPending_) runCommand([this] { FlushPendingRedraw(); });
    });
}

// Makes the black picture on the first request. The flag says that it is still unmade;
// setGrayPicture clears it too, so a loaded picture is never replaced by the black one.
const QImage& ViewWindow::grayPicture() const {
    if (grayPictureStored_) {
        grayPictureStored_ = false;
        grayPicture_ = QImage(DesignGrayPictureSide, DesignGrayPictureSide, QImage::Format_RGB888);
        grayPicture_.fill(Qt::black);
    }
    return grayPicture_;
}

void ViewWindow::setGrayPicture(const QImage& picture) {
    grayPictureStored_ = false;
    grayPicture_ = picture;
    // With a ratio of 1 one image pixel counts as one unit of the box, whatever ratio the image
    // came with.
    grayPicture_.setDevicePixelRatio(1);
    Picture2->setImage(grayPicture_);
    // Puts the drawing position back to the top-left corner, as for a fresh picture.
    Picture2->setCurrentX(Picture2->ScaleLeft());
    Picture2->setCurrentY(Picture2->ScaleTop());
}

// The image goes to three places: the canvas background that later wireframe redraws use, the view
// box so that it shows without a redraw, and the gray-level picture.
void ViewWindow::ShowLoadedPicture(const QImage& picture) {
    setBackgroundPicture(picture);
    Picture1->setImage(picture);
    setGrayPicture(picture);
    // The picture replaces what the shaded view showed, as a picture set on the box paints over it.
    showShadedSurface(false);
}
void ViewWindow::ShowGrayImage() {
    // copy() gives the background pixels of its own, so later changes in Picture2 do not reach it.
    const QImage image = Picture2->image().copy();
    setBackgroundPicture(image);
    Picture1->setImage(image);
    showShadedSurface(false);
}

// Swaps the two boxes so that one of them is visible. Picture2 was created first and lies lower in
// the stack, hence the raise when it comes to the front.
void ViewWindow::setGrayImageInFront(bool on) {
    Picture1->setVisible(!on);
    Picture2->setVisible(on);
    if (on) Picture2->raise();
}

// Draws at once what RedrawSoon put off, and does nothing when no request is open. Callers use it
// where the picture must match the model: before a press reads a pixel, before the guide line is
// drawn over it, and when a drag ends.
void ViewWindow::FlushPendingRedraw() {
    if (!redrawPending_) return;
    // Cleared before drawing, so a request made during the redraw is queued as a new one.
    redrawPending_ = false;
    RedrawView();
}

void ViewWindow::setBackgroundPicture(const QImage& picture) { canvas_->setBackground(picture); }

const QImage& ViewWindow::backgroundPicture() const { return canvas_->background(); }

// Paints a list the caller has already built, without reading the controls as RedrawWireframe
// does.
void ViewWindow::PaintDrawList(const DrawList& list) {
    canvas_->paint(list);
    if (list.title()) Label54->setCaption(*list.title());
}

// ---- Shaded view

void ViewWindow::ensureGlView() {
    // The surface is made once, on first need; later calls keep it together with its context and
    // frame.
    if (glView_) return;
    glView_ = new ShadedGlView(this);
    glView_->setGeometry(Picture1->geometry());
    glView_->hide();
    glView_->onMouseDown = [this](int b, int s, double px, double py) {
        // Fractional positions are cut to whole pixels, then turned into Picture1's user scale.
        // Sending them through Picture1 makes a press on the surface run the same handlers, with
        // the same units, as one on the wireframe.
        const QPointF u = Picture1->fromPixel(std::floor(px), std::floor(py));
        Picture1->mouseDownAt(b, s, u.x(), u.y());
    };
    glView_->onMouseMove = [this](int b, int s, double px, double py) {
        const QPointF u = Picture1->fromPixel(std::floor(px), std::floor(py));
        Picture1->mouseMoveAt(b, s, u.x(), u.y());
    };
    glView_->onMouseUp = [this](int b, int s, double px, double py) {
        const QPointF u = Picture1->fromPixel(std::floor(px), std::floor(py));
        Picture1->mouseUpAt(b, s, u.x(), u.y());
    };
    glView_->onStranded = [this] { remakeStrandedSurface(); };
    raiseOverlays();
}

void ViewWindow::remakeStrandedSurface() {
    // Start-up prepares OpenGL before the main frame is first shown; that context cannot be shown on
    // screen, so once the frame is up a new surface takes over the frame, the state and the place.
    if (!glView_ || !glView_->strandedContext() || surfacesRemade_ >= 3) return;
    // Counted so that a machine on which each new surface is stranded again stops after three
    // attempts instead of remaking it forever.
    ++surfacesRemade_;
    ShadedGlView* old = glView_;
    const bool shown = !old->isHidden();
    const bool depthAndWinding = old->depthAndWindingSet();
    const bool hadFrame = old->hasFrame();
    // Frame and flags are taken from the old surface before glView_ is cleared; they are applied
    // to the new one further down, once it has a context.
    ShadedFrame frame = old->frame();
    glView_ = nullptr;
    old->hide();
    // This runs from the old surface's own onStranded callback, so deleting it right away would
    // destroy the object whose code is still on the stack. deleteLater waits for the event loop.
    old->deleteLater();
    ensureGlView();
    // Shown first, the surface makes its context with the window's own; read back first, it would
    // be stranded again.
    showShadedSurface(shown);
    if (!glView_->makeContext()) return;
    if (depthAndWinding) glView_->setDepthAndWinding();
    if (hadFrame) glView_->showFrame(std::move(frame));
}

// Overlays and surface are siblings, and a surface just created or raised covers what was below
// it. Widgets later in the list end up on top.
void ViewWindow::raiseOverlays() {
    for (QWidget* w : overlays_) w->raise();
}

void ViewWindow::showShadedSurface(bool on) {
    if (!glView_) return;
    if (on) {
        // isHidden tells whether the surface itself was hidden, even while the whole window is not
        // on screen yet; isVisible would be false then and give the wrong answer here. Raising the
        // overlays only on a real change spares the work on each frame.
        if (glView_->isHidden()) {
            glView_->show();
            raiseOverlays();
        }
    } else if (!glView_->isHidden()) {
        glView_->hide();
    }
}

bool ViewWindow::shadedViewShown() const { return glView_ && !glView_->isHidden(); }

// The parameter is ignored: the surface makes its own context. Failure is reported to the user and
// leaves the surface without a context, which RenderShadedView checks for.
void ViewWindow::SetupPixelFormat(long /*hDC*/) {
    ensureGlView();
    if (!glView_->makeContext()) {
        platform().messages->show("Could not retrieve pixel format!");
    }
}

void ViewWindow::ReapplyShadedState() {
    if (glView_) glView_->setDepthAndWinding();
}

void ViewWindow::PrepareShadedContext() {
    ShadedViewState& s = program().shaded;
    // The ready flag belongs to the program and the surface to this window, so both are tested: a
    // new view window needs its own context even when the flag is already set.
    if (!s.glContextReady || !glView_) SetupPixelFormat(0);
    if (glView_) glView_->setDepthAndWinding();
    RedrawView();
    // Recorded last, from the context that really exists after the redraw, because that redraw may
    // itself have made or remade it.
    s.glContextReady = glView_ && glView_->hasContext();
}

void ViewWindow::RenderShadedView() {
    redrawPending_ = false;
    Picture1->setAutoRedraw(false);
    // A view window opened after the context was prepared makes its own surface.
    if (program().shaded.glContextReady && (!glView_ || !glView_->hasContext())) {
        // A surface the toolkit had to give up (moved into another window) is made again.
        ensureGlView();
        // Depth test and winding are settings of the context, so a new one needs them before its
        // first frame.
        if (glView_->makeContext()) glView_->setDepthAndWinding();
    }
    if (!glView_ || !glView_->hasContext()) return;  // no context: nothing is drawn
    // The frame is handed over before the surface is shown, so it does not appear with older
    // content.
    glView_->showFrame(BuildShadedFrame(program().store, ReadShadedParams()));
    showShadedSurface(true);
}

// Returns a null image when there is no surface; ViewPixel tests for that.
QImage ViewWindow::grabShadedView() { return glView_ ? glView_->renderNow() : QImage(); }

// Gives the colour at a user-scale point as one number, so DecodePickColour can work on either
// view. Red counts 1, green 256 and blue 65536: red 10 with green 2 and blue 0 gives 10 + 512 =
// 522. In the shaded view a point off the image, or a missing image, gives -1.
int ViewWindow::ViewPixel(double x, double y) {
    if (shadedViewShown()) {
        const QPoint px = Picture1->pixelAt(x, y);
        const QImage img = grabShadedView();
        if (img.isNull() || !img.rect().contains(px)) return -1;
        const QRgb c = img.pixel(px);
        return qRed(c) + 256 * qGreen(c) + 65536 * qBlue(c);
    }
    return Picture1->Point(x, y);
}

// ---- Mouse on the view

namespace {

// Compared for equality, so holding Shift as well no longer matches.
constexpr int CtrlAltKeys = 6;

// The model coordinate under the cursor: the position rounded down less the pan.
double underCursor(double position, int pan) { return Int(static_cast<float>(position)) - pan; }

}  // namespace

// The drag is kept in the Program object rather than in this window, because other views drag too.
// Callers drop the returned object without copying anything back, so the drag functions reach the
// program's own fields through it.
DragState ViewWindow::Drag() {
    Program& prog = program();
    return DragState{prog.dragActive, prog.dragX, prog.dragY, prog.dragDelta};
}

void ViewWindow::StartDragAt(double x, double y) {
    DragState drag = Drag();
    PressDrag(drag, x, y);
}

void ViewWindow::EndDrag() {
    DragState drag = Drag();
    ReleaseDrag(drag);
}

// The picked point is remembered as Label16's caption, written by ViewMouseDown. The limit is the
// highest point number the caller can accept.
int ViewWindow::PickedPoint(int limit) const { return CheckedPickedPoint(Val(Label16->Caption()), limit); }

AreaPickSettings ViewWindow::ReadAreaPickSettings() {
    AreaPickSettings s;
    PreciseEditWindow& pe = form<PreciseEditWindow>();
    s.walk = PointWalk{form<ViewOptionsWindow>().CurrentPart(), pe.PointRangeStart(), pe.PointRangeEnd()};
    s.viewMode = CurrentViewMode();
    s.panX = HScroll1->Value();
    s.panY = VScroll1->Value();
    EditGeometryWindow& eg = form<EditGeometryWindow>();
    // The circle is tested first; with neither circle nor rectangle chosen the shape is None.
    s.shape = eg.PickAreaIsCircle() ? PickShape::Circle
                                    : (eg.Option3->Value() ? PickShape::Rectangle : PickShape::None);
    s.size = eg.PickAreaSize();
    return s;
}

// Copies the on-screen outline into a plain value. The picking and dragging functions change that
// value, and SetPickAreaOutline puts the result back on the shape.
PickOutline ViewWindow::PickAreaOutline() const {
    return PickOutline{Shape5->Shape(), Shape5->Left(), Shape5->Top(), Shape5->Width(), Shape5->Height()};
}

void ViewWindow::SetPickAreaOutline(const PickOutline& o) {
    Shape5->setShape(o.shape);
    Shape5->setWidth(o.width);
    Shape5->setHeight(o.height);
    Shape5->setLeft(o.left);
    Shape5->setTop(o.top);
}

// The boxes are ordered x, y, z, so the plane's axis numbers index them directly. With a.h = 0 and
// a.v = 2 the x and z boxes take h and v, and the y box keeps its text.
void ViewWindow::SetPivotFromCursor(const PlaneAxes& a, double h, double v) {
    PreciseEditWindow& pe = form<PreciseEditWindow>();
    TextBox* boxes[3] = {pe.Text5, pe.Text9, pe.Text3};
    boxes[a.h]->setText(NumberText(h));
    boxes[a.v]->setText(NumberText(v));
}

// One step of an edit-mode drag. The settings are gathered from the windows into a scene,
// StepSelectionDrag works on the store and the scene, and its outcome says which parts of the
// scene must go back to the controls.
void ViewWindow::RunSelectionDrag(DragEdit edit, const DragConstants& k, int button, int shift, double x,
                              double y) {
    Program& prog = program();
    PreciseEditWindow& pe = form<PreciseEditWindow>();
    DragScene scene;
    scene.walk = PointWalk{form<ViewOptionsWindow>().CurrentPart(), pe.PointRangeStart(), pe.PointRangeEnd()};
    scene.editEnabled = form<EditGeometryWindow>().EditDragEnabled();
    scene.pivot = Point3{pe.PivotX(), pe.PivotY(), pe.PivotZ()};
    scene.outline = PickAreaOutline();
    DragState drag = Drag();
    const DragEvent e{button, shift, static_cast<float>(x), static_cast<float>(y)};
    const DragOutcome out = StepSelectionDrag(edit, k, drag, e, prog.store, scene, prog.editParams);
    if (out.outlinePlaced) SetPickAreaOutline(scene.outline);
    TextBox* boxes[3] = {pe.Text5, pe.Text9, pe.Text3};
    const double pivot[3] = {scene.pivot.X, scene.pivot.Y, scene.pivot.Z};
    // Boxes whose axis did not move keep their text as typed, rather than having it rewritten in
    // NumberText's format.
    for (int i = 0; i < 3; ++i)
        if (out.pivotMoved[i]) boxes[i]->setText(NumberText(pivot[i]));
    if (out.redraw) {
        // The corners are refreshed after the points have changed and before the redraw can use
        // them.
        RefreshFaceCorners();
        RedrawSoon();
    }
}

void ViewWindow::pickArea(int button, int shift, double x, double y) {
    PickOutline outline = PickAreaOutline();
    PickPointsInArea(program().store, ReadAreaPickSettings(), outline, button, shift, static_cast<float>(x),
                     static_cast<float>(y));
    SetPickAreaOutline(outline);
}

void ViewWindow::layMeshPoint(int button, double x, double y) {
    Program& prog = program();
    CreateMeshWindow& mesh = form<CreateMeshWindow>();
    const std::optional<MeshClick> click =
        LayMeshPoint(prog.store, form<ViewOptionsWindow>().CurrentPart(), prog.meshPointCounter, button,
                     static_cast<float>(x), static_cast<float>(y), HScroll1->Value(), VScroll1->Value(),
                     mesh.MeshPointElevation());
    if (!click) return;  // no point beyond the store: the press lays nothing
    // The counter stands one past the highest point. A counter of 5 sets the end of the point
    // range to 4: the limit is raised first, then the value is put on it, so the range takes in
    // the new point.
    prog.meshPointCounter = click->counter;
    PreciseEditWindow& pe = form<PreciseEditWindow>();
    pe.HScroll25->setMax(click->counter - 1);
    pe.HScroll25->setValue(pe.HScroll25->Max());
    mesh.AfterMeshPointClicked(click->point);
}

void ViewWindow::layProfilePoint(int button, int shift, double x, double y) {
    Program& prog = program();
    ModelStore& store = prog.store;
    const int j = form<ViewOptionsWindow>().CurrentProfile();
    const int panX = HScroll1->Value(), panY = VScroll1->Value();
    // Only the left button without Shift alone adds a point; the steps after this block run for
    // any press.
    if (button == 1 && shift != 1) {
        const int k = ProfileClickIndex(store, j);
        EditProfileWindow& f = form<EditProfileWindow>();
        LayProfilePoint(store, j, k, ReadProfileViewPlane(), static_cast<float>(x), static_cast<float>(y),
                        panX, panY, f.HScroll28->Value());
        f.HScroll27->setValue(k);
        // Points count from 0, so a point laid at index 3 makes the count 4.
        store.profileHeader(j).PointCount = static_cast<int16_t>(k + 1);
    }
    CapProfilePointCount(store, j);
    // Kept without the pan. ViewDragEdit adds the current pan again when it draws the guide line,
    // so the line still starts at the clicked model position after the view has been panned.
    prog.clickPoint[0] = static_cast<float>(x) - static_cast<float>(panX);
    prog.clickPoint[1] = static_cast<float>(y) - static_cast<float>(panY);
}

// Order matters here: pending drawing is finished, an area pick is made and drawn, the pixel under
// the cursor is read, and only then are new points laid and the view redrawn. Reading the pixel
// after laying would find the new point instead of the one that was clicked.
void ViewWindow::ViewMouseDown(int button, int shift, double x, double y) {
    // The picture shows the last drag move before the press reads it.
    FlushPendingRedraw();
    Program& prog = program();
    DragState drag = Drag();
    if (shaded()) {
        Picture1->setAutoRedraw(false);
        if (glView_) glView_->setDepthAndWinding();
        PressDrag(drag, x, y);
    }
    if (Option10->Value()) {
        pickArea(button, shift, x, y);
        RedrawView();
    }
    PressDrag(drag, x, y);

    // The colour under the cursor names the point (or profile point) drawn there.
    const int c = ViewPixel(x, y);
    prog.currentColour = c;
    // In the profile view PickedProfilePoint is what later moves drag; the returned number goes
    // into Label16, from which PickedPoint reads it.
    const int shown = DecodePickColour(c, CurrentViewMode() == ViewMode::Profile, PickedProfilePoint);
    Label16->setCaption(std::to_string(shown));

    // The mode is read afresh for each test, since it lives in another window's buttons.
    if (CurrentViewMode() == ViewMode::Tesselated) layMeshPoint(button, x, y);
    if (CurrentViewMode() == ViewMode::Profile) layProfilePoint(button, shift, x, y);

    RefreshFaceCorners();
    RedrawView();
    // Anchored once more after the redraw, so the first move is measured from this press.
    PressDrag(drag, x, y);
}

// Runs for each mouse move in the profile view, pressed or not; the button is passed on so that
// DragProfilePoint can tell. The pivot follows the cursor only with Ctrl+Alt and in a plane that
// has two axes.
void ViewWindow::dragProfilePoint(int button, int shift, double x, double y) {
    const double h = underCursor(x, HScroll1->Value()), v = underCursor(y, VScroll1->Value());
    Picture1->setDrawWidth(1);
    const ProfileViewPlane plane = ReadProfileViewPlane();
    DragProfilePoint(program().store, form<ViewOptionsWindow>().CurrentProfile(), PickedProfilePoint, plane,
                     button, shift, h, v);
    PlaneAxes a;
    if (shift == CtrlAltKeys && ProfilePlaneAxes(plane, a)) {
        SetPivotFromCursor(a, h, v);
        RedrawSoon();
    }
}

void ViewWindow::dragPickedPoint(int button, int shift, double x, double y) {
    Program& prog = program();
    ModelStore& store = prog.store;
    PreciseEditWindow& pe = form<PreciseEditWindow>();
    const int part = form<ViewOptionsWindow>().CurrentPart();
    const int p = PickedPoint(pe.HScroll25->Max());
    DragState drag = Drag();
    // Fills dragDelta for this move. It has to come before the mirror and distortion steps, which
    // shift other points by that same amount.
    MeasureDrag(drag, static_cast<float>(x), static_cast<float>(y));
    const double* delta = prog.dragDelta;
    // The point itself moves only in this mode; the mirror, distortion and redraw steps below run
    // in the others as well.
    if (Option1->Value()) {
        const double h = underCursor(x, HScroll1->Value()), v = underCursor(y, VScroll1->Value());
        DragPickedPoint(store, part, p, form<ViewOptionsWindow>().CurrentProfile(), PickedProfilePoint,
                        CurrentViewMode(), button, shift, h, v, delta);
    }
    const PointRecord& moved = store.point(part, p);
    // Copied after the drag and before the steps below: `moved` refers into the store, which those
    // steps write to, while the distortion needs one fixed centre.
    const Point3 centre{moved.X, moved.Y, moved.Z};
    if (pe.MirrorPointMove()) MoveMirrorPoint(store, part, p, pe.PointsPerLayer(), button, shift, delta);
    SpecialEffectsWindow& fx = form<SpecialEffectsWindow>();
    // Spreads the move over neighbouring points. The three options limit it to one plane; with
    // none of them set it works along x, y and z.
    if (fx.Check8->checked()) {
        const DistortionAxes axes = fx.Option2->Value()   ? DistortionAxes::XY
                                    : fx.Option3->Value() ? DistortionAxes::XZ
                                    : fx.Option4->Value() ? DistortionAxes::YZ
                                                          : DistortionAxes::XYZ;
        DistortAroundPoint(store, part, p, pe.PointRangeEnd(), axes, Val(fx.Text14->Text()), button, delta,
                           centre);
    }
    RefreshFaceCorners();
    RedrawSoon();
}

// Handles a move whether or not a button is down, and several parts may act on the same move. Only
// shaded navigation and the picked point need an active drag; the others decide by view mode,
// shift keys and the chosen edit option.
void ViewWindow::ViewDragEdit(int button, int shift, double x, double y) {
    Program& prog = program();
    // Shaded navigation: the anchor follows the cursor.
    if (Option1->Value() && shaded() && prog.dragActive != 0) {
        // The step also updates the anchor, so each move turns or shifts by the distance since the
        // last one, not since the press.
        ShadedNavigationStep(prog.shaded.angles, prog.shaded.offset, prog.dragX, prog.dragY, button, shift,
                             static_cast<float>(x), static_cast<float>(y));
    }
    if (CurrentViewMode() == ViewMode::Profile) dragProfilePoint(button, shift, x, y);

    // The pivot from the cursor in the flat views.
    const double h = underCursor(x, HScroll1->Value()), v = underCursor(y, VScroll1->Value());
    PlaneAxes a;
    // FlatViewAxes fails for modes without a fixed pair of axes, and the pivot then stays put.
    if (shift == CtrlAltKeys && FlatViewAxes(CurrentViewMode(), a)) {
        SetPivotFromCursor(a, h, v);
        RedrawSoon();
    }

    // The pick outline: Ctrl centres it on the cursor, Alt sizes it from the picture's top-left corner.
    if (shift == CtrlKey) {
        PickOutline o = PickAreaOutline();
        CentreOutline(o, ViewDrag, static_cast<float>(x), static_cast<float>(y));
        SetPickAreaOutline(o);
    }
    if (shift == AltKey) {
        // A captured drag that left the picture sizes the outline to nothing, never below.
        Shape5->setWidth(std::max(0.0, Int(static_cast<float>(x))));
        // y is negative inside the picture, so the sign is turned: a cursor at y = -80 gives a
        // height of 80, and one above the top edge, at y = 5, gives 0.
        Shape5->setHeight(std::max(0.0, Int(-static_cast<float>(y))));
    }

    // Readouts of the model position under the cursor; in the profile view a guide line from the last
    // click to the cursor.
    const ViewMode mode = CurrentViewMode();
    if (mode == ViewMode::Profile || mode == ViewMode::Top || mode == ViewMode::Front ||
        mode == ViewMode::Side) {
        Label4->setCaption(NumberText(h));
        Label5->setCaption(NumberText(v));
    }
    if (mode == ViewMode::Profile) {
        Picture1->setDrawWidth(1);
        Picture1->setForeColor(Rgb(150, 150, 150));
        if (form<ViewOptionsWindow>().Check15->checked()) {
            // The line goes over the picture as the redraws asked for so far leave it.
            FlushPendingRedraw();
            Picture1->Line(prog.clickPoint[0] + HScroll1->Value(), prog.clickPoint[1] + VScroll1->Value(), x,
                           y);
        }
    }

    // Set by a press and cleared by the release, so hovering moves no point.
    if (prog.dragActive != 0) dragPickedPoint(button, shift, x, y);

    // The edit mode's transform of the selection.
    if (Option7->Value()) RunSelectionDrag(DragEdit::Move, ViewDrag, button, shift, x, y);
    if (Option8->Value()) RunSelectionDrag(DragEdit::Rotate, ViewDrag, button, shift, x, y);
    if (Option9->Value()) RunSelectionDrag(DragEdit::Scale, ViewDrag, button, shift, x, y);
    if (Option10->Value()) RunSelectionDrag(DragEdit::PickArea, ViewDrag, button, shift, x, y);
    if (Option11->Value()) RunSelectionDrag(DragEdit::MoveOrigin, ViewDrag, button, shift, x, y);
}

// The last move may still be waiting for its queued redraw; flushing it leaves the finished edit
// on screen when the drag ends.
void ViewWindow::EndViewDrag(int, int, double, double) {
    DragState drag = Drag();
    ReleaseDrag(drag);
    FlushPendingRedraw();
}

// Accepting the key without calling the base class stops it here: it is neither passed on to a
// parent nor given the form's default handling.
void ViewWindow::keyPressEvent(QKeyEvent* e) { e->accept(); }

// ---- Buttons

void ViewWindow::SetViewPanX() {
    Label14->setCaption(std::to_string(HScroll1->Value()));
    Picture1->setAutoRedraw(true);
    RedrawView();
}

void ViewWindow::SetViewPanY() {
    Label15->setCaption(std::to_string(VScroll1->Value()));
    RedrawView();
    // Keeps the right-hand bar level with this one, also when the pan was set by code rather than
    // by hand.
    VScroll2->setValue(VScroll1->Value());
}

void ViewWindow::MirrorViewPanY() { VScroll1->setValue(VScroll2->Value()); }

void ViewWindow::TurnShadedView(int axis, int button) {
    StepShadedAngle(program().shaded.angles[axis], button);
    RedrawView();
}

void ViewWindow::MoveShadedView(int axis, int button) {
    // The z axis always steps the shaded offset, as the flat picture has only two directions to
    // pan. For x and y the mode decides between the offset and the pan bars.
    if (axis == 2 || shaded()) {
        StepShadedOffset(program().shaded.offset[axis], button);
    } else {
        ScrollBar* bar = axis == 0 ? static_cast<ScrollBar*>(HScroll1) : static_cast<ScrollBar*>(VScroll1);
        int pan = bar->Value();
        const PanStep step = StepViewPan(pan, button);
        if (step == PanStep::Refused) return;  // the pan would leave its bar: nothing changes
        // Setting the bar runs its own change handler, which updates the labels and the other
        // vertical bar. An outcome that is neither Refused nor Moved leaves the pan alone and
        // still redraws.
        if (step == PanStep::Moved) bar->setValue(pan);
    }
    RedrawView();
}

void ViewWindow::ZoomView(int button) {
    Picture1->setAutoRedraw(true);
    if (!shaded()) {
        // The step works on local copies, so a result that cannot be used is dropped before either
        // extent of the picture has changed.
        double w = Picture1->ScaleWidth();
        double h = Picture1->ScaleHeight();
        StepWireframeZoom(w, h, button);
        // An extent beyond the single range ends the command with both extents as they were.
        if (!std::isfinite(w) || !std::isfinite(h)) return;
        Picture1->setScaleHeight(h);
        Picture1->setScaleWidth(w);
        // The outline is held in user units, so it has to be placed again once the scale has
        // changed.
        Shape5->place();
    } else {
        Label* zoom = form<ViewOptionsWindow>().Label33;
        zoom->setCaption(StepShadedZoom(zoom->Caption(), button));
    }
    RedrawView();
}

// A press in the Tesselated view lays a mesh point, which would get in the way of editing.
// Choosing an edit mode there therefore switches to the top view; other views stay.
void ViewWindow::SelectEditModeOption() {
    ViewOptionsWindow& o = form<ViewOptionsWindow>();
    if (o.Option3->Value()) o.Option5->setValue(true);
}

void ViewWindow::PressCenterButton() {
    Picture1->setAutoRedraw(true);
    Command1->press();
}

// Starts a drag for callers that work outside the view's own mouse handlers. Any value but 0 marks
// the drag as active, and -1 is used here.
void ViewWindow::BeginShadedDrag(double x, double y) {
    ReapplyShadedState();
    Program& prog = program();
    prog.dragActive = -1;
    prog.dragX = DragAnchorCoordinate(x);
    prog.dragY = DragAnchorCoordinate(y);
}

// Without an active drag the move is ignored. The caller supplies the array that receives the
// movement, so different callers can keep separate totals.
void ViewWindow::StepShadedDrag(double moved[3], bool wholeSteps, int button, int shift, double x, double y) {
    Program& prog = program();
    if (prog.dragActive == 0) return;
    ShadedPadStep(prog.shaded.angles, moved, wholeSteps, prog.dragX, prog.dragY, button, shift,
                  static_cast<float>(x), static_cast<float>(y));
    RedrawView();
}

void ViewWindow::StartShadedDrag(int, int, double x, double y) {
    // Leaves the point-moving option before the drag becomes active, since with it ViewDragEdit
    // would drag the picked point.
    if (Option1->Value()) Option7->setValue(true);
    BeginShadedDrag(x, y);
}

void ViewWindow::DragShadedView(int button, int shift, double x, double y) {
    // Uses the program's own delta as the movement array, with whole steps off.
    StepShadedDrag(program().dragDelta, false, button, shift, x, y);
}

void ViewWindow::setEditOptionsVisible(bool on) {
    for (OptionButton* o : {Option7, Option8, Option9, Option1, Option10, Option11}) o->setVisible(on);
}

// Leaves the profile and Tesselated views, where a press lays points, for the 3D view. Other
// modes, the shaded one included, stay as chosen.
void ViewWindow::forceView3D() {
    ViewOptionsWindow& o = form<ViewOptionsWindow>();
    if (o.Option1->Value() || o.Option3->Value()) o.Option4->setValue(true);
}

}  // namespace vx
