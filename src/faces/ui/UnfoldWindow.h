#pragma once
// Unfold: lays the faces of the current part flat, one face or a pair at a time, at the edit pivot,
// so that a run of faces becomes a flat pattern. Its sliders choose the face or pair and a face
// range, and select exactly their corner points through Edit Geometry's "By face".
#include "controls/Controls.h"
#include "controls/Form.h"
#include "edit/PointTransforms.h"
#include "faces/EdgeRotations.h"

namespace vx {

class UnfoldWindow : public Form {
    Q_OBJECT
public:
    static constexpr const char* Name = "unfold";
    UnfoldWindow();
    void load() override;

    // The window's settings as its controls hold them.
    int UnfoldFace() const { return VScroll2->Value(); }
    int UnfoldElevation() const { return VScroll1->Value(); }
    bool SingleFaceMode() const { return Check2->checked(); }
    bool AutoFlatten() const { return Check1->checked(); }

    // The load step and "update limits": the range sliders stop one below the face range's end
    // maximum, "Face #" at it.
    void UpdateUnfoldLimits();
    // "Face #": shows n, sets the face range to the face or pair and selects their corner points;
    // with "Auto Flatten", lays them flat (not when the value only followed a lowered maximum). While
    // the user drags the thumb only the box and the selection follow it; where the thumb is let go
    // the whole step runs once more and lays that face or pair flat.
    void SelectUnfoldFace();
    // "Faces End" and "Faces Start": the face range follows both, and the faces' points are selected.
    void SelectUnfoldRange(ScrollBar* changed, TextBox* shown);
    // "Single Face ": the steps of the face sliders and the minimum of "Faces End".
    void SetSingleFaceMode();
    // "Flatten".
    void FlattenFaces();

    // ---- The aligning spins
    // The hidden "spin" that "Flatten" presses after laying a pair: face n turned about the pivot so
    // that its edge from corner 3 to corner 1 lines up with the edge from corner 2 to corner 3 of face
    // n + 1 (angles passing through Label2 and Label3), the pair selected, and for n above 1 the pivot
    // on corner 2 of face n - 2.
    void AutomaticSpin();
    // The spin amount of face n - 2 into "Spin Amnt" (the hidden "MA"); false, showing nothing, when
    // "Face #" is 1.
    bool MeasureSpinAmount();
    // "Spin": the amount measured and shown, then the selection turned by it (left button) or by its
    // negative (right button); the middle button only measures.
    void SpinToEarlierFaces(int button);
    // The hidden "MA" of faces 1 and 2: their angles into Label2 and Label3, face 1 selected.
    void MeasureFirstFaces();
    // A turn of the selection about the pivot in the x-y plane, the pivot texts read strictly; nothing
    // presses it.
    void TurnSelectionBy(double degrees);

    // ---- The pivot buttons and "move to origin"
    // Corner k of face n + triangle (0 the first triangle, 1 the second), its centre, and the middle of
    // the pair, from the points themselves, into the EditPivot texts.
    void PivotToPairCorner(int triangle, int k);
    void PivotToPairCentre(int triangle);
    void PivotToPairMiddle();
    // "move to origin": the selected records shifted in x and y so that corner 1 of face n lies on the
    // pivot.
    void MoveToOrigin();

    // ---- Moves, turns and face on/off (left and right buttons; the middle button does nothing)
    void MoveSelection(Axis axis, int button);
    void TurnSelection(PivotPlane plane, int button);
    // "Face on/off": face n, and face n + 1 in pair mode when the part has it; "Range on/off": the
    // faces from "Faces Start" to "Faces End". Both redraw, whatever the button.
    void SwitchShownFaces(int button);
    void SwitchFaceRange(int button);

    // ---- Frame1: the flatten settings
    Frame* Frame1;
    CommandButton* Command12;  // "Disjoin Faces"
    CheckBox* Check2;          // "Single Face "
    CheckBox* Check1;          // "Auto Flatten"
    VScrollBar* VScroll2;      // "Face #": UnfoldFace
    TextBox* Text1;
    Label* Label1;             // "Face #"
    VScrollBar* VScroll1;      // "Z Elev": UnfoldElevation
    TextBox* Text5;
    Label* Label7;             // "Z Elev"
    CommandButton* Command1;   // "Flatten"
    CommandButton* Command9;   // "Spin"
    TextBox* Text4;            // UnfoldSpinAmount
    Label* Label6;             // "Spin Amnt"
    CommandButton* Command8;   // hidden "spin": the automatic spin after "Flatten"
    CommandButton* Command3;   // hidden "MA"
    CommandButton* Command10;  // hidden "MA"

    // ---- Frame2: the face range and the pivot buttons
    Frame* Frame2;
    HScrollBar* HScroll1;      // "Faces End"
    TextBox* Text2;
    Label* Label5;             // "Faces End"
    HScrollBar* HScroll2;      // "Faces Start"
    TextBox* Text3;
    Label* Label4;             // "Faces Start"
    Label* Label8;             // "1st Tri"
    CommandButton* Command4;   // "C1"
    CommandButton* Command5;   // "C2"
    CommandButton* Command6;   // "C3"
    CommandButton* Command7;   // "Cent"
    Label* Label9;             // "2nd Tri"
    CommandButton* Command13;  // "C1"
    CommandButton* Command14;  // "C2"
    CommandButton* Command15;  // "C3"
    CommandButton* Command16;  // "Cent"
    CommandButton* Command23;  // "Mid"
    CommandButton* Command11;  // "update limits"
    CommandButton* Command2;   // "move to origin"

    // ---- Frame3: moves and turns
    Frame* Frame3;
    CommandButton* Command17;  // "Spin"
    CommandButton* Command21;  // "Turn"
    CommandButton* Command22;  // "Rotate"
    CommandButton* Command18;  // "X"
    CommandButton* Command19;  // "Y"
    CommandButton* Command20;  // "Z"
    TextBox* Text6;            // UnfoldAmount
    Label* Label10;            // "Amnt"

    // ---- Frame4 "Face on/off" and Frame5 "Range on/off"
    Frame* Frame4;
    CommandButton* Command24;
    Frame* Frame5;
    CommandButton* Command25;

    // The two angles the automatic spin passes through captions the user never sees.
    Label* Label3;
    Label* Label2;

private:
    // UnfoldAmount, whose whole text must be a number, signed for the button: the left button adds
    // when `leftAdds`.
    double SignedAmount(int button, bool leftAdds) const;
};

}  // namespace vx
