#pragma once
// Unfold: lays the faces of the current part flat, one face or a pair at a time, at the edit pivot,
// so that a run of faces becomes a flat pattern. Its sliders choose the face or pair and a face
// range, and select exactly their corner points through Edit Geometry's "By face".
#include "controls/Controls.h"
#include "controls/Form.h"

namespace vx {

class unfold : public Form {
    Q_OBJECT
public:
    static constexpr const char* Name = "unfold";
    unfold();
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
    // with "Auto Flatten", lays them flat (not when the value only followed a lowered maximum).
    void SelectUnfoldFace();
    // "Faces End" and "Faces Start": the face range follows both, and the faces' points are selected.
    void SelectUnfoldRange(ScrollBar* changed, TextBox* shown);
    // "Single Face ": the steps of the face sliders and the minimum of "Faces End".
    void SetSingleFaceMode();
    // "Flatten".
    void FlattenFaces();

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
};

}  // namespace vx
