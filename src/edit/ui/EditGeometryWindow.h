#pragma once
// Edit Geometry: the drag pad with its edit modes, the view's turn, shift and zoom buttons, the part
// selector, the mirrors of the layer range and (hidden) the face range, the pick area's size and
// shape, the selection tools, the selection by distance and (hidden) by coordinate range, and the
// group tools.
#include "controls/Controls.h"
#include "controls/Form.h"
#include "controls/PictureBox.h"
#include "edit/SelectionTools.h"

namespace vx {

class EditGeometryWindow : public Form {
    Q_OBJECT
public:
    static constexpr const char* Name = "specialeffects5";
    EditGeometryWindow();
    void load() override;  // LoadEditGeometryWindow

    // Shared state other windows read.
    int PickAreaSize() const { return HScroll6->Value(); }
    bool PickAreaIsCircle() const { return Option2->Value(); }
    bool EditDragEnabled() const { return Check3->checked(); }
    int EditGroupNumber() const { return HScroll7->Value(); }
    // What the tools read: the current part and face range (View Options), the point range and pivot
    // (Precise Edit) and the group number.
    GeometryToolParams ReadToolParams() const;

    // "Move and Edit effect window"
    Frame* Frame8;
    OptionButton* Option7;     // PadEditMode "&Move"
    OptionButton* Option8;     // "&Rotate"
    OptionButton* Option9;     // "&Scale"
    OptionButton* Option10;    // "&Pick Pts"
    OptionButton* Option11;    // "Move &Origin"
    CommandButton* Command13;  // turn the shaded view about x
    CommandButton* Command12;  // about y
    CommandButton* Command14;  // about z
    CommandButton* Command15;  // shift the shaded view in x
    CommandButton* Command16;  // in y
    CommandButton* Command17;  // in z
    CommandButton* Command18;  // "ZM"

    // "Part # to edit"
    Frame* Frame3;
    Label* Label1;  // "Part #", or the counts after "Get group"
    HScrollBar* HScroll1;
    TextBox* Text1;

    // "Pick Points Area Size" and "Area Select Options"
    Frame* Frame2;
    HScrollBar* HScroll2;  // width of the PickArea
    TextBox* Text2;
    HScrollBar* HScroll6;  // PickAreaSize: height of the PickArea and radius of the pick circle
    TextBox* Text6;
    Frame* Frame6;
    OptionButton* Option3;  // PickAreaShape "Rectang"
    OptionButton* Option2;  // "Circle"

    // "Selection Options"
    Frame* Frame9;
    CommandButton* Command7;  // "By Face"
    CommandButton* Command1;  // "Face on/off by Selected Points "
    CommandButton* Command8;  // "Face on/off by Selected Subgroup"
    // Hidden selection buttons
    CommandButton* Command5;  // "By face": pressed by Face Info/Edit and Unfold
    CommandButton* Command4;  // "Pts On/ Off"
    CommandButton* Command9;  // "Inv Pts"
    CommandButton* Command6;  // " By Group"
    CommandButton* Command3;  // "Points"

    // "Pick Points Based on 3d dist from Origin"
    Frame* Frame10;
    OptionButton* Option12;  // "Off"
    OptionButton* Option1;   // "On"
    Label* Label6;           // "Dist"
    HScrollBar* HScroll9;    // the distance
    TextBox* Text10;

    // "Sub Groups--by chosen pt (export obj file format)"
    Frame* Frame4;
    HScrollBar* HScroll7;  // EditGroupNumber
    TextBox* Text7;
    CheckBox* Check5;          // "Auto Select Points by Group"
    CommandButton* Command2;   // "Set Group"
    CommandButton* Command11;  // "Get group"

    // "Pts by Layer": the Precise Edit layer-range mirrors
    Frame* Frame7;
    HScrollBar* HScroll3;
    TextBox* Text8;
    HScrollBar* HScroll8;
    TextBox* Text9;

    // Hidden: the face-range mirrors and the group by face range
    Frame* Frame5;
    HScrollBar* HScroll5;  // "Faces Start"
    TextBox* Text5;
    HScrollBar* HScroll4;  // "Faces End"
    TextBox* Text4;
    CheckBox* Check2;          // "Autopick Pts"
    CommandButton* Command10;  // "Set"

    // Hidden, beyond the window's edge: switches, the coordinate-range selection and the hidden pads
    Frame* Frame1;
    CheckBox* Check3;       // " Edit obj": EditDragEnabled
    CheckBox* Check4;       // "Join ends"
    CheckBox* Check1;       // "Show parts"
    VScrollBar* VScroll1;   // low bound
    VScrollBar* VScroll2;   // high bound
    OptionButton* Option6;  // "&Z "
    OptionButton* Option5;  // "&Y "
    OptionButton* Option4;  // "&X "

    // ---- The pads. Their press, move and release handlers belong to the drag engine.
    PictureBox* Picture1;  // EditEffectPad
    PictureBox* Picture2;  // hidden "Rotate" pad
    PictureBox* Picture3;  // hidden "Scale" pad
    PictureBox* Picture4;  // hidden "Move Origin" pad
    PictureBox* Picture5;  // hidden pick pad
    // ---- end of the pads

    // Handlers of the window's controls.
    void SelectEditPart();
    void ResizePickArea(bool fromWidth);
    void SetEditLayerRangeStart();
    void SetEditLayerRangeEnd();
    void SetEditFaceRangeEnd();
    void SetEditFaceRangeStart();
    void ChooseSubGroup();
    void TurnShadedView(int axis, int button);   // axis 0 x, 1 y, 2 z
    void ShiftShadedView(int axis, int button);  // axis 0 x, 1 y, 2 z
    void StepViewZoom(int button);

    // Distance and coordinate-range selections; the pads' double clicks.
    void SelectPointsByDistance();
    void SelectPointsByAxisRange();      // VScroll1
    void SelectPointsByAxisRangeHigh();  // VScroll2
    void MovePartToPivot();
    void ResetEditPivot();

    // Face and group tools.
    void SetFacesBySelectedPoints(int button);
    void SetFacesBySubGroup(int button);
    void SetGroupFromSelection();
    void ExportGroupAndReload();
    void SetGroupByFaceRange();

    // Point selection tools.
    void TrimSelectionToWholeFaces();
    void SelectPointsByFaceRange();
    void SetPointRangeSelection(int button);
    void InvertPointRangeSelection();
    void SelectPointsByGroup(int button);
    void SelectPointsByOption();

private:
    void autopick();
    void faceSlidersFollowFaceRangeEnd();
};

}  // namespace vx
