#pragma once
// Face Info/Edit: one point (the SelectedVertex) and one face (the SelectedFace) of the current part
// with their numbers, coordinates and flags, the face's side lengths, perimeter and area, and the face
// laid flat in the preview; the point and face counts of the part set from "Max pts" and "Max Faces".
#include <QFrame>
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "controls/Controls.h"
#include "controls/Form.h"
#include "controls/PictureBox.h"
#include "faces/EdgeRotations.h"
#include "faces/FaceDisplay.h"
#include "faces/FaceEditors.h"

namespace vx {

class WireframeCanvas;

class FaceInfoWindow : public Form {
    Q_OBJECT
public:
    static constexpr const char* Name = "editbyface";
    // The preview's side in pixels and its user scale at design (17.775 units, y up).
    static constexpr int PreviewSide = 3615 / 15;
    static constexpr double DesignPreviewScale = 17.775;

    FaceInfoWindow();
    ~FaceInfoWindow() override;
    void load() override;

    int SelectedVertex() const { return VScroll1->Value(); }
    int SelectedFace() const { return VScroll2->Value(); }

    // ---- The point and face display (the sliders' change handlers)
    void ShowPointInfo();
    void ShowFaceInfo();
    // The steps of the face display, for the SelectedFace of the current part.
    void ShowFaceFields();
    // Writes the three length labels (exchanged for an even face when `exchange`).
    void ShowSideLengths(bool exchange);
    // Prints the preview text in gray from the top left of the cleared preview; fails after the
    // perimeter line when the lengths give no area.
    void PrintFacePreviewText();
    // Writes corner k's position (the point itself) into the EditPivot texts.
    void PivotToCorner(int k);
    // The layout of the three length labels as they stand.
    FlatLayout LayoutFromLabels(double step = 0.1) const;
    // The layout on the view picture (in its pen width) and on the preview, O at the ClickPoint.
    void DrawFaceOnView(const FlatLayout& layout, double ox, double oy,
                        const SideColours& colours = FaceDisplayColours);
    void DrawFaceOnPreview(const FlatLayout& layout, double ox, double oy);
    // The lines printed on the preview since it was last cleared.
    const std::vector<std::string>& PreviewLines() const { return previewLines_; }

    // ---- The editors. A key released in a box, or the group's hidden "Set" (a double click), stores
    // the boxes of its group that the user changed; each write ends with RefreshFaceCorners and
    // RedrawView. A refused write stores nothing and leaves the boxes as they read.
    void StorePointBoxes();
    void StoreFaceBoxes(FaceBoxForm form);
    void StoreCornerBoxes();
    // A key released in the point's on/off box: the box held to 0..1, then the point boxes stored.
    void StoreLimitedPointBoxes();
    // A double click in a corner number box: the box takes the picked point's number, then "Set".
    void TakePickedPoint(TextBox* box);

    // ---- The point move buttons: axis 0, 1, 2 for "X", "Y", "Z"; button 1 adds the move amount,
    // 2 subtracts it, any other moves nothing; the point boxes and the picked point show the point.
    void MoveSelectedVertex(int axis, int button);

    // ---- The preview commands
    void SetPreviewZoom();       // the zoom slider: scale v by v, y down, then RefreshFacePreview
    void RefreshFacePreview();   // the hidden Command1
    // A press on the preview (any button): the face laid flat again with O at the pressed point, and
    // on the view at the EditPivot.
    void CenterFacePreview(int button, int shift, double x, double y);
    // "SV": left the preview to the clipboard, right into FacePreviewPath of the SelectedFace.
    void SaveFacePreview(int button, int shift, double x, double y);
    static QString FacePreviewPath(int f);

    // ---- The corner pivots and the edge turns, on the SelectedFace
    // "Cent": the EditPivot on the centre of the three corners (the points themselves).
    void PivotToCentre();
    // A "ma" button: the angle of the edge from corner s to corner f in the plane, in degrees, into
    // MeasuredAngle. A divisor of 0 ends it with MeasuredAngle as it was.
    void MeasureEdge(int f, int s, PivotPlane plane);
    // "S" (spin), "T" (turn) and "R" (rotate): the selected points of the PointRange turned by
    // MeasuredAngle (its leading number) about the EditPivot; S and T put the pivot on corner 1 first.
    // S pressed with the left or right button needs MeasuredAngle to be a number. The button never
    // changes the direction.
    void TurnByMeasuredAngle(PivotPlane plane, int button);
    // "Even": a spin, a turn and a rotate about corner 3, each measured on the face as the one before
    // left it, in radians.
    void Even();

    // ---- The hidden commands. The window never shows their controls; code presses them.
    // "Flat" (Command19): the selected points of the point range turned about corner 3 by a spin, a
    // turn and a rotate, each measured on the face as the step before left it, in radians. The face
    // display presses it while "Auto Flat" (Check2) is checked; a change of Auto Flat or of Check3
    // disjoins the part (ExplodeFacesViaDxf).
    void Flat();
    // Command21: the face's three corner points moved by the offset that takes corner 1 onto the
    // edit pivot (its texts read as whole numbers, y, x, z).
    void MoveCornerOneToEditPivot();
    // "calc" (Command8): the face's unit normal into Text20..Text22, then the face reshaped from it.
    void ReshapeFromNormal();
    // Command20: the face laid flat at height 100 about its centre, where the pivot goes.
    void ProjectFaceFlat();
    // Procedures that nothing in the window runs: "C1" pressed; the corner refresh and a redraw (two of
    // them, taking a mouse button, shift and position they do not use); the preview scale, and
    // MeasuredAngle, set to a value taken as a single, then "C1" pressed; Text20 set to such a value.
    void PressCornerOne();
    void RefreshCornersAndView(int button, int shift, double x, double y);
    void RefreshCornersAndViewAgain(int button, int shift, double x, double y);
    void SetPreviewScaleTo(double value);
    void SetNormalXText(double value);

    // ---- The counts
    void SetPartCounts();            // "Set": both boxes
    void SetPartCountFrom(TextBox* box);  // a key released in "Max pts" or "Max Faces"
    void UpdateCounts();             // "Update " and the counts frame's double click
    void ChooseVertexFromPick();     // "Vertex info" double click

    // ---- Frame3: the counts
    Frame* Frame3;
    Label* Label7;
    CommandButton* Command5;   // "Set"
    TextBox* Text9;            // "Max pts"
    TextBox* Text10;           // "Max Faces"
    CommandButton* Command22;  // "Update "

    // ---- Frame2: "Vertex info"
    Frame* Frame2;
    Label* Label5;             // "Point"
    Label* Label4;             // the SelectedVertex
    Label* Label1;
    TextBox* Text1;            // x
    TextBox* Text2;            // y
    TextBox* Text3;            // z
    TextBox* Text4;            // on/off
    CommandButton* Command3;   // hidden "Set"
    CommandButton* Command23;  // "X"
    CommandButton* Command24;  // "Y"
    CommandButton* Command25;  // "Z"
    HScrollBar* HScroll1;      // PointMoveAmount
    TextBox* Text23;
    Label* Label17;            // "Move Amnt"
    VScrollBar* VScroll1;      // SelectedVertex

    // ---- Frame1: "Face Info"
    Frame* Frame1;
    Label* Label15;            // hidden: MeasuredAngle
    CommandButton* Command6;   // hidden "Set" (corner coordinates)
    CommandButton* Command4;   // hidden "Set" (face boxes)
    CheckBox* Check1;          // FacePointsOnly
    Label* Label2;
    TextBox* Text5;            // corner1pt
    TextBox* Text6;            // corner2pt
    TextBox* Text7;            // corner3pt
    TextBox* Text8;            // face on/off
    Label* Label6;             // "Face "
    Label* Label3;             // the SelectedFace
    Label* Label14;            // hidden
    TextBox* Text11;           // corner 1 x, y, z
    TextBox* Text12;
    TextBox* Text13;
    Label* Label10;            // "Corner1 XYZ"
    TextBox* Text14;           // corner 2 x, y, z
    TextBox* Text15;
    TextBox* Text16;
    Label* Label11;            // "Corner2 XYZ"
    TextBox* Text17;           // corner 3 x, y, z
    TextBox* Text18;
    TextBox* Text19;
    Label* Label12;            // "Corner3 XYZ"
    VScrollBar* VScroll2;      // SelectedFace

    // ---- Frame4: "Face Line Lengths"
    Frame* Frame4;
    Label* Label8;             // "dist 1"
    Label* Label9;             // "dist 2"
    Label* Label13;            // "dist 3"
    QFrame* Line1;             // red
    QFrame* Line2;             // green
    QFrame* Line3;             // blue

    // ---- Frame5: the preview and the face commands
    Frame* Frame5;
    CommandButton* Command7;   // "C1"
    CommandButton* Command9;   // "C2"
    CommandButton* Command10;  // "C3"
    CommandButton* Command11;  // "Cent"
    CommandButton* Command19;  // hidden "Flat"
    CommandButton* Command14;  // "SV"
    CheckBox* Check2;          // hidden "Auto Flat"
    PictureBox* Picture1;      // FacePreview
    CommandButton* Command20;  // hidden, inside the preview
    CommandButton* Command1;   // hidden, inside the preview
    CommandButton* Command15;  // "ma" beside "S"
    CommandButton* Command2;   // "S"
    CommandButton* Command16;  // "ma" beside "T"
    CommandButton* Command13;  // "T"
    CommandButton* Command17;  // "ma" beside "R"
    CommandButton* Command12;  // "R"
    CommandButton* Command18;  // "Even"
    CommandButton* Command21;  // hidden
    Label* Label16;            // "ZM"
    VScrollBar* VScroll3;      // PreviewZoom

    // ---- Frame6: hidden
    Frame* Frame6;
    CheckBox* Check3;
    CommandButton* Command8;  // "calc"
    TextBox* Text20;
    TextBox* Text21;
    TextBox* Text22;

private:
    void connectEditors();
    void connectPreview();
    void connectHidden();
    // The point boxes and the picked point show point n of the part (the point must be in the store).
    void showPointFields(int part, int n);
    void clearPreview();
    void showFaceSteps();
    std::array<std::string, 3> lengthTexts() const;
    void applyPartCounts(const std::optional<std::string>& points, const std::optional<std::string>& faces);

    std::unique_ptr<WireframeCanvas> previewCanvas_;
    std::vector<std::string> previewLines_;
};

}  // namespace vx
