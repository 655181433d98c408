#pragma once
// The view window: the view picture with its user scale (y up), the hidden gray-level background
// picture, the pan bars, the shaded OpenGL surface, the angle, offset and zoom buttons, the view-mode
// and tool buttons, the edit-mode options, the labels over the view and the pick outline.
#include <QImage>
#include <memory>
#include <vector>

#include "controls/Controls.h"
#include "controls/Form.h"
#include "controls/PictureBox.h"
#include "edit/DragEngine.h"
#include "view/ShadedScene.h"

namespace vx {

class DrawList;
class ShadedGlView;
class ShapeOutline;
class WireframeCanvas;

class ViewWindow : public Form {
    Q_OBJECT
public:
    static constexpr const char* Name = "Form36";
    // The view picture's size in pixels and its user scale at design (969 by -641 units, y up).
    static constexpr int PictureWidth = 969;
    static constexpr int PictureHeight = 641;
    // The gray-level picture inside its two-pixel sunken border: 965 x 637 pixels, y down; the
    // picture stored with the window, black and 669 pixels square, lies at its top-left corner.
    static constexpr int GrayPictureWidth = 965;
    static constexpr int GrayPictureHeight = 637;
    static constexpr int DesignGrayPictureSide = 669;

    ViewWindow();
    ~ViewWindow() override;
    void load() override;  // LoadViewWindow

    // Wireframe branch of RedrawView: persistent drawing on, the shaded surface put away, the
    // wireframe drawing of the view mode painted onto the view picture.
    void RedrawWireframe();
    // The redraw of a drag move: one RedrawView when control is back in the event loop, however many
    // moves asked for it meanwhile. A RedrawView that runs before then serves the request.
    void RedrawSoon();
    // Runs the redraw a drag move asked for and that has not run yet; nothing when none is waiting.
    void FlushPendingRedraw();
    bool redrawPending() const { return redrawPending_; }
    // Shaded branch (the click of the hidden Command16): builds the frame and shows it on the OpenGL
    // surface. Draws nothing while the view has no rendering context.
    void RenderShadedView();
    // OpenGL set-up on the view picture (pixel format and context once per run, then depth test and
    // clockwise front faces, a redraw, and GlContextReady).
    void PrepareShadedContext();
    // Sets the pixel format of the view picture (whatever handle it is given) and makes the context;
    // shows "Could not retrieve pixel format!" when no format can be had.
    void SetupPixelFormat(long hDC = 0);
    // Re-applies the depth test and clockwise front faces on the view's existing context; makes none.
    void ReapplyShadedState();

    // Paints a drawing list onto the view picture, op by op, with exact colours; then leaves the
    // picture's pen at the list's pen and puts the list's title into the view title.
    void PaintDrawList(const DrawList& list);

    // The view picture's background picture (an opened view image): Cls clears to it.
    void setBackgroundPicture(const QImage& picture);
    const QImage& backgroundPicture() const;
    // The gray-level picture's loaded picture (at first the one stored with the window); a null
    // picture removes it. Either way the picture's image becomes its back colour with the loaded
    // picture at the top left.
    void setGrayPicture(const QImage& picture);
    const QImage& grayPicture() const;
    // Makes the picture the loaded picture of both the view picture and the gray-level picture and
    // shows it at once, also over a shaded view (the next redraw draws the view mode over it again).
    void ShowLoadedPicture(const QImage& picture);
    // Gives the view picture the gray-level picture's current image (everything drawn on it so far)
    // as its loaded picture: it shows at once, also over a shaded view, and stays under every later
    // redraw. The gray-level picture keeps its own.
    void ShowGrayImage();
    // While a picture is drawn into the gray-level picture: the view picture hidden and the gray-level
    // picture shown in its place (on), or back as they were (off).
    void setGrayImageInFront(bool on);

    // The shaded surface, once the context was made (null before).
    ShadedGlView* shadedView() const { return glView_; }
    // The shaded image as shown: the frame last rendered when nothing changed since, else the current
    // frame rendered once now (a null image without a context).
    QImage grabShadedView();
    // Whether the shaded surface lies over the view picture.
    bool shadedViewShown() const;

    // The colour of the pixel at a user point of the view, as seen: the shaded image while it is
    // shown, the view picture otherwise; -1 outside.
    int ViewPixel(double x, double y);

    // Mouse handlers of the view picture.
    void ViewMouseDown(int button, int shift, double x, double y);
    void ViewDragEdit(int button, int shift, double x, double y);
    void EndViewDrag(int button, int shift, double x, double y);

    // The picked-point caption read as a point number: its number when it lies within 0..limit (and
    // within the store), otherwise 0. Every reader that indexes the store with it goes through here.
    int PickedPoint(int limit) const;

    // What the view and the Edit Geometry pads share of the mouse editing.
    // The drag state of the program, as the drag engine takes it.
    static DragState Drag();
    // A press on a drag surface (the drag is on, anchored at the press point) and the release.
    static void StartDragAt(double x, double y);
    static void EndDrag();
    // The settings of an area pick as the windows hold them now (part, point range, view mode, pan,
    // Edit Geometry's pick shape and size).
    AreaPickSettings ReadAreaPickSettings();
    // The pick outline Shape5 as a pick reads it, and the outline a pick or drag left.
    PickOutline PickAreaOutline() const;
    void SetPickAreaOutline(const PickOutline& outline);
    // The EditPivot from a cursor position in a flat plane: coordinate a.h takes h and a.v takes v,
    // written into the Precise Edit pivot boxes (which run no handler).
    void SetPivotFromCursor(const PlaneAxes& a, double h, double v);
    // One mouse move of a selection drag on a drag surface: reads the point range, the pivot and the
    // outline, runs the drag engine's step with the surface's constants, writes back the pivot and the
    // outline, and queues the refresh and redraw the step asks for.
    void RunSelectionDrag(DragEdit edit, const DragConstants& k, int button, int shift, double x, double y);

    // Handlers of the buttons.
    void SetViewPanX();
    void SetViewPanY();
    void MirrorViewPanY();
    void TurnShadedView(int axis, int button);  // "X", "Y", "Z" angle buttons
    void MoveShadedView(int axis, int button);  // "X", "Y", "Z" offset buttons
    void ZoomView(int button);                  // "ZM"
    void SelectEditModeOption();
    void setEditOptionsVisible(bool on);

    // Procedures that no control reaches.
    void PressCenterButton();  // presses the hidden "Center", which has no click command
    // (Form36Hidden.cpp)
    void CenterButtonDown();   // mouse-down of "Center", any button: CenterPartOnPivot
    void QuickSaveCopy();      // "qsave.txt" in the short layout
    void QuickGetCopy();       // reads the short layout whole, then redraws; no slider changes
    void ShowHiddenSlider2();  // Text1 shows HScroll2, then a redraw
    void ShowHiddenSlider3();  // Text2 shows HScroll3, then a redraw
    // Tool windows at fixed places (twips), the edit-mode options left as they are.
    void PlaceEditProfile();
    void PlaceMoreEditOfProfile();
    void PlaceProfileFormulas();
    void PlaceMeshWindow();
    void PlaceMaterials();
    void PlaceMaterialsLeftButton(int button);
    void PlaceRevolve();
    void PlaceExtrude();
    void PlaceEditGeometry();
    void PlacePreciseEdit();
    void PlaceSpecialEffects();
    void PlaceFaceInfo();
    void PlaceGrayLevels();
    void PlacePlasma();
    void PlaceViewOptions();
    // The selection of points 1..720 of the CurrentPart off, on or inverted, then a redraw.
    void PointsOffFixedSlot();
    void PointsOnFixedSlot();
    void InvertPointsFixedSlot();
    // Points 1..720 of the CurrentPart inside the pick outline (or within half `size` of its centre)
    // selected; the centre is shown in Text3 and Text9. Outside the flat views only a redraw.
    void SelectInPickRectangle();
    void SelectInPickCircle(int size);
    // The quad fragment as a frame (nothing is shown) and the pixel read: the 600 x 600 square at
    // the shaded view's lower-left corner (the program keeps none of it; null without a context).
    ShadedFrame RenderShadedQuads(float zoom);
    QImage ReadViewPixels();
    // Slider handlers of other windows, given the slider's value and the label or box they set.
    void CaptionFromValueA(int value, Label& target);
    void CaptionFromValueB(int value, Label& target);
    void CaptionFromValueC(int value, Label& target);
    void TextFromValueA(int value, TextBox& target);
    void TextFromValueB(int value, TextBox& target);
    void TextFromValueC(int value, TextBox& target);
    void TextFromValueD(int value, TextBox& target);
    void TextFromValueRedrawA(int value, TextBox& target);
    void TextFromValueRedrawB(int value, TextBox& target);
    void FaceRatioCaption(int value, Label& target);
    void PickWidthFromValue(int value);
    void PickHeightFromValue(int value);
    void PickSizeAroundPivot(int value);
    void SectionsFromValue(int value, TextBox& target);
    // False (and nothing changed) for a count outside 0..36.
    bool ProfilePointCountFromValue(int value, Label& target);
    // The shaded drag of the View Options pad, started on the view: "&Move |" replaces "M&ove Point |",
    // and Shift drags move the DragDelta instead of the shaded view's offset.
    void StartShadedDrag(int button, int shift, double x, double y);
    void DragShadedView(int button, int shift, double x, double y);
    // The shaded drag shared with the View Options pad: the start re-applies the depth test and
    // winding and sets the drag anchor; each step turns the view (and with Shift adds to `moved`)
    // from the anchor, then redraws; no step runs while no drag is on.
    void BeginShadedDrag(double x, double y);
    void StepShadedDrag(double moved[3], bool wholeSteps, int button, int shift, double x, double y);

    PictureBox* Picture1;  // ViewCanvas
    PictureBox* Picture2;  // BackgroundImage (hidden)
    ShapeOutline* Shape5;  // PickArea

    HScrollBar* HScroll1;  // horizontal ViewPan
    VScrollBar* VScroll1;  // vertical ViewPan
    VScrollBar* VScroll2;  // twin of the vertical pan
    Label* Label9;         // vertical axis label
    Label* Label10;        // horizontal axis label
    Label* Label54;        // view title
    Label* Label15;        // vertical pan value (hidden)
    Label* Label14;        // horizontal pan value (hidden)
    Label* Label16;        // PickedPoint
    Label* Label4;         // "loc x" readout
    Label* Label5;         // "loc y (or z)" readout

    CommandButton* Command16;  // hidden: renders the shaded view
    CommandButton* Command1;   // hidden "Center"
    CommandButton* Command2;   // hidden "Collapse into part#": CollapseIntoPart
    CommandButton* Command3;   // hidden "Q save"
    CommandButton* Command4;   // hidden "Q get"
    HScrollBar* HScroll2;      // hidden, -1200..1200
    HScrollBar* HScroll3;      // hidden, -1200..1200
    TextBox* Text1;            // hidden
    TextBox* Text2;            // hidden
    TextBox* Text3;            // hidden
    TextBox* Text9;            // hidden
    CommandButton* Command29;  // angle "X"
    CommandButton* Command28;  // angle "Y"
    CommandButton* Command27;  // angle "Z"
    CommandButton* Command30;  // offset "X"
    CommandButton* Command31;  // offset "Y"
    CommandButton* Command32;  // offset "Z"
    CommandButton* Command12;  // "ZM"
    CommandButton* Command9;   // "Top View"
    CommandButton* Command8;   // "Front View"
    CommandButton* Command7;   // "Side View"
    CommandButton* Command6;   // "3D View"
    CommandButton* Command5;   // "Shaded "

    // ViewEditMode
    OptionButton* Option7;   // "&Move |"
    OptionButton* Option8;   // "&Rotate |"
    OptionButton* Option9;   // "&Scale |"
    OptionButton* Option1;   // "M&ove Point |"
    OptionButton* Option10;  // "&Pick Points |"
    OptionButton* Option11;  // "&Move Origin"

    // Tool buttons
    CommandButton* Command13;  // "View"
    CommandButton* Command10;  // " Profile"
    CommandButton* Command14;  // "More"
    CommandButton* Command15;  // " Formulas"
    CommandButton* Command17;  // "Revolve"
    CommandButton* Command18;  // "Extrude"
    CommandButton* Command11;  // "Draw Tess"
    CommandButton* Command19;  // "Edit Geom"
    CommandButton* Command20;  // "Precise  Edit"
    CommandButton* Command21;  // "Special Effe"
    CommandButton* Command23;  // "Face Info"
    CommandButton* Command26;  // "Fre Face"
    CommandButton* Command22;  // "Materials"
    CommandButton* Command24;  // "Grays"
    CommandButton* Command25;  // "Plasma"

    int PickedProfilePoint = 0;

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void buildHiddenControls();
    void pickArea(int button, int shift, double x, double y);
    void layMeshPoint(int button, double x, double y);
    void layProfilePoint(int button, int shift, double x, double y);
    void dragProfilePoint(int button, int shift, double x, double y);
    void dragPickedPoint(int button, int shift, double x, double y);
    bool shaded() const;
    void ensureGlView();
    void remakeStrandedSurface();
    void showShadedSurface(bool on);
    void raiseOverlays();
    void forceView3D();

    ShadedGlView* glView_ = nullptr;
    int surfacesRemade_ = 0;  // stranded surfaces replaced (a platform that never shares stops at a few)
    std::unique_ptr<WireframeCanvas> canvas_;
    bool redrawPending_ = false;
    mutable QImage grayPicture_;
    // Still the black picture stored with the window, not yet made.
    mutable bool grayPictureStored_ = true;
    std::vector<QWidget*> overlays_;
};

}  // namespace vx
