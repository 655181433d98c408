#pragma once
// Extrude Profile: the extrude settings of the current profile and the extrude itself. Every setting
// is stored in the profile grid the moment its control changes; choosing a profile, a section or a
// layer loads the stored settings into the sliders without storing anything back. With "Auto
// Extrude" checked most setting changes end by running the extrude.
#include "controls/Controls.h"
#include "controls/Form.h"
#include "sweep/ExtrudeTools.h"

namespace vx {

struct SettingRow;

class ExtrudeWindow : public Form {
    Q_OBJECT
public:
    static constexpr const char* Name = "Form55";
    ExtrudeWindow();
    ~ExtrudeWindow() override;
    void load() override;

    int PartNumber() const { return HScroll2->Value(); }
    int SectionCount() const { return HScroll24->Value(); }  // V
    int Section() const { return HScroll16->Value(); }       // S
    int Layer() const { return HScroll6->Value(); }          // L
    int EffectsProfile() const { return HScroll4->Value(); }

    // Top frame "Extrude Profile-Current Profile   (Front View Based)".
    Frame* Frame14;
    HScrollBar* HScroll2;  // "Part #"
    TextBox* Text2;
    HScrollBar* HScroll35;  // "Profile #": SelectExtrudeProfile
    TextBox* Text39;
    HScrollBar* HScroll23;  // "Spacing in Y dir": LayerSpacing
    TextBox* Text30;
    HScrollBar* HScroll24;  // "Sections" (V): NumberOfLayers
    TextBox* Text29;
    CheckBox* Check3;          // "Top Cap"
    CheckBox* Check2;          // "Bottom Cap"
    CheckBox* Check6;          // "Auto Calc Deg"
    CheckBox* Check1;          // "Auto Extrude"
    CheckBox* Check8;          // "Seemless"
    CommandButton* Command30;  // "Extrude": ExtrudeProfile
    CommandButton* Command33;  // "Clear Settings"
    // Hidden controls of the top frame.
    CheckBox* Check5;       // "additive"
    OptionButton* Option5;  // "Front"
    OptionButton* Option6;  // "Top"
    HScrollBar* HScroll36;  // sets "Part #" and "Profile #"
    Label* Label11;         // "Both"

    // Page 1: frame "Bending Per Section/Layer", the section part.
    Frame* Frame12;
    HScrollBar* HScroll16;  // "Section" (S): SelectExtrudeSection
    TextBox* Text22;
    CheckBox* Check4;       // "Progressive"
    HScrollBar* HScroll19;  // "Spin": AngleZ (S)
    TextBox* Text25;
    CommandButton* Command9;  // "Reg Ang" of the spin
    TextBox* Text5;           // the amount of the angle fills
    HScrollBar* HScroll17;    // "Turn": AngleY (S)
    TextBox* Text23;
    CommandButton* Command15;  // "Reg Ang" of the turn
    HScrollBar* HScroll18;     // "Rotate": AngleX (S)
    TextBox* Text24;
    CommandButton* Command20;  // "Reg Ang" of the rotation
    HScrollBar* HScroll29;     // "Mult X": MultX (S)
    TextBox* Text1;
    HScrollBar* HScroll30;  // "Mult Z": MultZ (S)
    TextBox* Text35;
    HScrollBar* HScroll34;  // "Both X and Z"
    HScrollBar* HScroll1;   // "Mult Zb": MultZb (S)
    TextBox* Text8;
    Label* Label13;        // "Mult Zb"
    HScrollBar* HScroll3;  // "Mult Y": MultY (S)
    TextBox* Text13;
    HScrollBar* HScroll31;  // "Move X": MoveX (S)
    TextBox* Text36;
    CommandButton* Command22;  // "Reg Spa" in x
    TextBox* Text55;           // the amount of the move fills
    HScrollBar* HScroll32;     // "Move Y": MoveY (S)
    TextBox* Text37;
    CommandButton* Command34;  // "Reg Spa" in y
    HScrollBar* HScroll33;     // "Move Z": MoveZ (S)
    TextBox* Text38;
    CommandButton* Command23;  // "Reg Spa" in z
    HScrollBar* HScroll28;     // "Origin X,Y,Z Path (rotate)": OriginPathProfile
    TextBox* Text34;
    CommandButton* Command18;  // hidden: the turns by section angles
    CommandButton* Command32;  // hidden: "Calc Angles"
    // Page 1, the layer part: the Layer selector and the two additive sets.
    HScrollBar* HScroll6;  // "Layer" (L): SelectExtrudeLayer
    TextBox* Text14;
    HScrollBar* HScroll25;  // set 1 "X >>>": AdditiveProfile1X
    TextBox* Text31;
    HScrollBar* HScroll48;  // set 1 "X": AdditiveMult1X (L)
    TextBox* Text50;
    HScrollBar* HScroll27;  // set 1 "Y >>>": AdditiveProfile1Y
    TextBox* Text33;
    HScrollBar* HScroll49;  // set 1 "Y": AdditiveMult1Y (L)
    TextBox* Text51;
    HScrollBar* HScroll26;  // set 1 "Z >>>": AdditiveProfile1Z
    TextBox* Text32;
    HScrollBar* HScroll51;  // set 1 "Z": AdditiveMult1Z (L)
    TextBox* Text53;
    HScrollBar* HScroll56;  // set 2 "X >>>": AdditiveProfile2X
    TextBox* Text58;
    HScrollBar* HScroll59;  // set 2 "X": AdditiveMult2X (S)
    TextBox* Text61;
    HScrollBar* HScroll54;  // set 2 "Y >>>": AdditiveProfile2Y
    TextBox* Text56;
    HScrollBar* HScroll58;  // set 2 "Y": AdditiveMult2Y (S)
    TextBox* Text60;
    HScrollBar* HScroll55;  // set 2 "Z >>>": AdditiveProfile2Z
    TextBox* Text57;
    HScrollBar* HScroll57;  // set 2 "Z": AdditiveMult2Z (L)
    TextBox* Text59;

    // Page 2: frame "Bending Effects  For Layer".
    Frame* Frame3;
    HScrollBar* HScroll60;  // "Layer": sets HScroll6
    TextBox* Text63;
    HScrollBar* HScroll20;  // "Move X": BendMoveX (L)
    TextBox* Text62;
    HScrollBar* HScroll15;  // "Move Y": BendMoveY (L)
    TextBox* Text26;
    HScrollBar* HScroll14;  // "Move Z": BendMoveZ (L)
    TextBox* Text21;
    HScrollBar* HScroll9;  // "Spin (Z Axis)": BendAngleZ (L)
    TextBox* Text17;
    HScrollBar* HScroll8;  // "Turn (Y Axis)": BendAngleY (L)
    TextBox* Text16;
    HScrollBar* HScroll7;  // "Rotate (X Axis)": BendAngleX (L)
    TextBox* Text15;
    HScrollBar* HScroll10;  // "Mult X": BendMultX (L)
    TextBox* Text18;
    HScrollBar* HScroll11;  // "Mult Y": BendMultY (L)
    TextBox* Text19;
    HScrollBar* HScroll12;  // sets both bending multipliers
    // Page 2: frame "General Fallow Path Prof#  Effect".
    Frame* Frame17;
    HScrollBar* HScroll47;  // "X Dir Path #": PathProfileX
    TextBox* Text49;
    HScrollBar* HScroll52;  // "Y Dir Path #": PathProfileY
    TextBox* Text54;
    HScrollBar* HScroll50;  // "Z Dir Path #": PathProfileZ
    TextBox* Text52;
    // Page 2: frame "General Positioning".
    Frame* Frame15;
    HScrollBar* HScroll37;  // "Move X": GeneralMoveX
    TextBox* Text40;
    HScrollBar* HScroll38;  // "Move Y": GeneralMoveY
    TextBox* Text41;
    HScrollBar* HScroll39;  // "Move Z": GeneralMoveZ
    TextBox* Text42;
    HScrollBar* HScroll40;  // "Mult X": GeneralMultX, shown in hundredths
    TextBox* Text43;
    HScrollBar* HScroll41;  // "Mult Y": GeneralMultY
    TextBox* Text44;
    HScrollBar* HScroll42;  // "Mult Z": GeneralMultZ
    TextBox* Text45;
    HScrollBar* HScroll43;  // "Scale XYZ ": sets the three multipliers
    HScrollBar* HScroll44;  // "Spin": GeneralAngleZ
    TextBox* Text46;
    HScrollBar* HScroll45;  // "Turn": GeneralAngleY
    TextBox* Text47;
    HScrollBar* HScroll46;  // "Rotate": GeneralAngleX
    TextBox* Text48;

    // Bottom frame: "More Options" switches between the two pages.
    Frame* Frame13;
    HScrollBar* HScroll53;

    // Hidden frames. "Extrude Profile-Current Profile W/Z prof Spacing":
    Frame* Frame9;
    HScrollBar* HScroll21;  // "Profile for Z spacing"
    TextBox* Text27;
    Label* Label27;
    HScrollBar* HScroll22;  // "Layers"
    TextBox* Text28;
    Label* Label28;
    OptionButton* Option3;     // "Top"
    OptionButton* Option4;     // "Front"
    CommandButton* Command17;  // "Extrude"
    // "Profile for Effects":
    Frame* Frame8;
    HScrollBar* HScroll4;  // "Profile #": EffectsProfile, SetEffectsProfile
    TextBox* Text3;
    // "Flatten by 3d Plane": the rise and run texts of the three rows.
    Frame* Frame5;
    CommandButton* Command10;  // "Z"
    CommandButton* Command12;  // "X"
    CommandButton* Command14;  // "Y"
    CommandButton* Command16;  // "Preview Flatten  Plane"
    TextBox* Text6;            // "X dir" rise
    TextBox* Text7;            // "X dir" run
    TextBox* Text9;            // "Y dir" rise
    TextBox* Text10;           // "Y dir" run
    TextBox* Text11;           // "Z dir" rise
    TextBox* Text12;           // "Z dir" run
    Label* Label7;             // "Rise /  Run"
    Label* Label8;             // "X dir"
    Label* Label9;             // "Y dir"
    Label* Label10;            // "Z dir"
    // "Spin Turn Rotate":
    Frame* Frame2;
    CommandButton* Command7;  // "Spin"
    CommandButton* Command6;  // "Turn"
    CommandButton* Command8;  // "Rotate"
    HScrollBar* HScroll5;     // "Deg Amount "
    TextBox* Text4;
    // "Additive (based on chosen profile x location )":
    Frame* Frame1;
    CommandButton* Command3;  // "X dir"
    CommandButton* Command4;  // "Y dir"
    CommandButton* Command5;  // "Z dir"
    // "Extrude Profile":
    Frame* Frame4;
    CommandButton* Command2;   // "Extrude Profile (reg spaced X)"
    CommandButton* Command1;   // "Extrude Profile (reg spaced Y)"
    CommandButton* Command11;  // "Extrude Profile (reg spaced Z)"
    CommandButton* Command13;  // the four buttons without a command
    CommandButton* Command19;
    CommandButton* Command21;
    CommandButton* Command25;
    Label* Label15;  // "0" (hidden)

    // Change steps with more than one step.
    void SelectExtrudeProfile();  // "Profile #": loads the profile's header settings
    void SelectExtrudeSection();  // "Section": loads the settings of index S
    void SelectExtrudeLayer();    // "Layer": loads the additive and bending settings of index L
    void SetEffectsProfile();
    void SelectExtrudePart();  // "Part #"
    void SetSectionCount();    // "Sections"
    void ShowMoreOptions();    // "More Options"

    // "Extrude": sweeps the current profile into the current part with its faces, caps and seam.
    void ExtrudeProfile();

    // Setting tools. The fill buttons: field (k) = k x the amount in `amount`, k = 0 .. V; "Clear
    // Settings"; "Auto Calc Deg" acts inside SetSectionCount.
    void RegularFill(double ProfilePoint::*field, TextBox* amount);
    void ClearSettings();
    // The extrude variants of the hidden frames: copies of the current profile at a regular spacing
    // along one axis ("Extrude Profile"), layers at the heights of the Z-spacing profile ("Extrude"
    // of "W/Z prof Spacing"), and, reached by nothing, a run of profiles laid one per layer.
    void ExtrudeRegularSpacedX();
    void ExtrudeRegularSpacedY();
    void ExtrudeRegularSpacedZ();
    void ProfileSpacedExtrude();
    void ProfilesToPartLayers();

    // Procedures that no control reaches (Form55ProfileTools.cpp). Points of the current part chosen
    // by their side of the current profile (b = 1 or 2, the band width from "Spin (Z Axis)") or
    // snapped onto its points or onto another part's points ("Mult X" the x and y half-widths,
    // "Move Z" the z half-width, "Move Y" the source part), all by the sliders' raw values; the
    // section angles of the profile's path; and the profile drawn over the view picture.
    void SelectPointsByProfileX(int b);
    void SelectPointsByProfileY(int b);
    void SelectPointsByProfileZ(int b);
    void SnapSelectedPointsToProfile();
    void SnapPointsToPart();
    void CalcSectionAngles();  // "Calc Angles"
    void DrawProfileOverlay();

    // The hidden frames' commands (Form55PointCommands.cpp); no menu or control reaches them. The
    // mouse-press ones take the button that went down on theirs (1 left, 2 right, others): pressed
    // from the keyboard or by press() they run nothing.
    void PlaneSineZ(int button);               // "Z"
    void FlattenByPlaneX(int button);          // "X"
    void FlattenByPlaneY(int button);          // "Y"
    void PreviewFlattenPlane();                // "Preview Flatten  Plane"
    void TurnRotateBySectionAngles();          // Command18
    void AdditiveTranslateX(int button);       // "X dir"
    void AdditiveTranslateY(int button);       // "Y dir"
    void AdditiveTranslateZ(int button);       // "Z dir"
    void ProgressiveSpinPoints(int button);    // "Spin"
    void ProgressiveTurnPoints(int button);    // "Turn"
    void ProgressiveRotatePoints(int button);  // "Rotate"

    // Procedures that no control reaches. Each uses an object reference that nothing in the
    // program sets, so each ends at its first use of it.
    void ShowLinkedWindow();
    void CopyLinkedValue();
    void CaptionMultZbFromLinkedValue();

    // Ends a setting change: runs the extrude while "Auto Extrude" is checked.
    void AutoExtrude();

private:
    class LoadScope;
    void connectPointCommands();
    void wireSettingTools();
    void extrudeRegularSpaced(SpacedAxis axis);
    // The change step of a slider row that stores a setting.
    void settingChanged(const SettingRow& row);
    // Sets a slider to a stored number during a load; false (slider unmoved) when the number is not
    // finite or lies outside the slider's range.
    bool loadSlider(HScrollBar* bar, double number);
    // The Layer selectors over the current profile's points (maximum PointCount - 1); the rows that
    // store at the selected layer stay disabled while the profile has no point to store into.
    void followProfilePoints(int pointCount);
    // After every command: the Layer selectors follow a change of the current profile's point count,
    // whichever window made it.
    void followCurrentProfile();
    int followedCount_ = 0;  // the point count the Layer selectors stand for
    int loading_ = 0;        // loads under way: their change steps show, store nothing and never extrude

    // The object references of the procedures that no control reaches; nothing sets them.
    Form* linkedWindow_ = nullptr;
    ScrollBar* linkedValue_ = nullptr;
    TextBox* linkedText_ = nullptr;
};

}  // namespace vx
