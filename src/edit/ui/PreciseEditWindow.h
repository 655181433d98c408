#pragma once
// Precise Edit: the point and layer ranges, points per layer and the edit pivot that every 3D window
// reads, the settings of the precise transforms, and the buttons that move, rotate, scale and flip the
// taken points, rotate layers progressively and join layer ends.
#include "controls/Controls.h"
#include "controls/Form.h"
#include "edit/LayerTools.h"
#include "edit/PointTransforms.h"
#include "model/EditParams.h"

namespace vx {

// Copies the Precise Edit settings (pivot, step, angle, scale factor, move amount, layer and point
// range texts) into the program's EditParams and returns that record. Creates the window, unshown,
// when it is not open.
EditParams& LoadPreciseEditSettings();

class PreciseEditWindow : public Form {
    Q_OBJECT
public:
    static constexpr const char* Name = "Form5";
    PreciseEditWindow();
    void load() override;  // InitPreciseEdit

    // Shared state, as other windows read it.
    int PointRangeStart() const { return HScroll20->Value(); }
    int PointRangeEnd() const { return HScroll25->Value(); }
    int LayerRangeStart() const { return HScroll1->Value(); }
    int LayerRangeEnd() const { return HScroll2->Value(); }
    int PointsPerLayer() const { return HScroll5->Value(); }
    // The EditPivot texts read as numbers (the leading number, 0 when there is none).
    double PivotX() const;
    double PivotY() const;
    double PivotZ() const;
    bool MirrorPointMove() const { return Check2->checked(); }
    // The PointRange of the current part, as the transforms walk it.
    PointWalk CurrentWalk() const;

    // Commands of the buttons (b: the mouse button that pressed it).
    void MoveCommand(Axis axis, int b);            // "X", "Y", "Z"
    void RotateCommand(Rotation rotation, int b);  // "Spin Z-Axis", "Turn Y-Axis", "Rotate X-Axis"
    void ScaleCommand(std::initializer_list<ScaleAxes> passes, int b);  // the scale buttons
    void ProgressiveCommand(Rotation rotation, int b);  // "Prog Spin", "Prog Turn", "Prog Rot"
    void FlipCommand();                                 // "Flip"
    void JoinEndsCommand(JoinDirection direction);      // "F = L", "L = F"
    void StorePointsPerLayer();                         // "Set"
    // Hidden buttons.
    void SetFacesOnOffCommand(int b);                    // "Faces  On/Off"
    void InvertFacesCommand();                           // "Faces Invert"
    void SweepLayersCommand();                           // "Command3"
    void StepPointRange(ScrollBar* bar, int direction);  // "<<" and ">>"

    // Procedures that no control reaches. They address the profile grid as (layer, point) over the
    // LayerRange and PointRange and stop at the first number outside the grid or the part slots.
    void ShiftByPivotDistanceCommand(int axis, int b, double divisor);  // axis 0 x, 1 y, 2 z
    void SelectByLayersCommand(int b);
    void MoveProfileRecordsCommand(int axis);

    // Handlers
    void SetPointRangeStart();
    void SetPointRangeEnd();
    void SetLayerRangeStart();
    void SetLayerRangeEnd();
    void SetPointsPerLayer();

    // Ranges and pivot
    HScrollBar* HScroll20;  // PointRange start
    HScrollBar* HScroll25;  // PointRange end
    HScrollBar* HScroll1;   // LayerRange start
    HScrollBar* HScroll2;   // LayerRange end
    HScrollBar* HScroll5;   // PointsPerLayer
    HScrollBar* HScroll3;   // writes the pivot x
    HScrollBar* HScroll4;   // writes the pivot y
    HScrollBar* HScroll6;   // writes the pivot z
    HScrollBar* HScroll9;   // point step
    HScrollBar* HScroll10;  // writes the move amount
    HScrollBar* HScroll17;  // writes the rotate angle
    HScrollBar* HScroll11;  // part number for editing
    TextBox* Text38;        // PointRange start (shown)
    TextBox* Text39;        // PointRange end (shown)
    TextBox* Text1;         // LayerRange start (shown)
    TextBox* Text2;         // LayerRange end (shown)
    TextBox* Text6;         // points per layer (shown)
    TextBox* Text5;         // EditPivot x
    TextBox* Text9;         // EditPivot y
    TextBox* Text3;         // EditPivot z
    TextBox* Text4;         // step (shown)
    TextBox* Text41;        // move amount
    TextBox* Text19;        // rotate angle in degrees
    TextBox* Text20;        // scale factor, left button
    TextBox* Text10;        // scale factor, right button
    TextBox* Text8;         // part number (shown)
    Label* Label1;          // "part #", or a counts text other windows write
    CheckBox* Check2;       // MirrorPointMove
    Frame* Frame1;          // "Scale Obj "
    Frame* Frame2;          // "Rotate /Move "
    // Flip choice
    OptionButton* Option1;  // "Z"
    OptionButton* Option2;  // "Y"
    OptionButton* Option3;  // "X"
    OptionButton* Option4;  // "X=Y"
    OptionButton* Option5;  // "X=Z"
    OptionButton* Option6;  // "Y=Z"

    // Buttons
    CommandButton* Command53;  // move "X"
    CommandButton* Command55;  // move "Y"
    CommandButton* Command31;  // move "Z"
    CommandButton* Command10;  // "Spin Z-Axis"
    CommandButton* Command9;   // "Turn Y-Axis"
    CommandButton* Command18;  // "Rotate X-Axis"
    CommandButton* Command35;  // scale " X"
    CommandButton* Command38;  // scale " Y"
    CommandButton* Command39;  // scale " XY"
    CommandButton* Command41;  // scale " Z"
    CommandButton* Command43;  // scale "XYZ"
    CommandButton* Command15;  // scale " YZ"
    CommandButton* Command17;  // scale "XZ"
    CommandButton* Command5;   // "Prog Spin"
    CommandButton* Command6;   // "Prog Turn"
    CommandButton* Command14;  // "Prog Rot"
    CommandButton* Command4;   // "Flip"
    CommandButton* Command2;   // "F = L"
    CommandButton* Command1;   // "L = F"
    CommandButton* Command19;  // "Set"
    // Hidden buttons
    CommandButton* Command12;  // "Faces  On/Off"
    CommandButton* Command16;  // "Faces Invert"
    CommandButton* Command3;   // sweep of the layers along the current profile
    CommandButton* Command11;  // "<<" PointRange start
    CommandButton* Command13;  // ">>" PointRange start
    CommandButton* Command7;   // "<<" PointRange end
    CommandButton* Command8;   // ">>" PointRange end
};

}  // namespace vx
