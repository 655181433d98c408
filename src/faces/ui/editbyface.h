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

namespace vx {

class WireframeCanvas;
struct FlatLayout;

class editbyface : public Form {
    Q_OBJECT
public:
    static constexpr const char* Name = "editbyface";
    // The preview's side in pixels and its user scale at design (17.775 units, y up).
    static constexpr int PreviewSide = 3615 / 15;
    static constexpr double DesignPreviewScale = 17.775;

    editbyface();
    ~editbyface() override;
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
    void DrawFaceOnView(const FlatLayout& layout, double ox, double oy);
    void DrawFaceOnPreview(const FlatLayout& layout, double ox, double oy);
    // The lines printed on the preview since it was last cleared.
    const std::vector<std::string>& PreviewLines() const { return previewLines_; }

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
    void clearPreview();
    void showFaceSteps();
    std::array<std::string, 3> lengthTexts() const;
    void applyPartCounts(const std::optional<std::string>& points, const std::optional<std::string>& faces);

    std::unique_ptr<WireframeCanvas> previewCanvas_;
    std::vector<std::string> previewLines_;
};

}  // namespace vx
