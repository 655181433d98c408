#pragma once
// Profile Formulas: the sine, parabola and circle profile generators with their parameter sliders,
// the Auto option that re-runs a generator on every slider change, the three parameter resets, the
// hidden generators, and the range procedures the window keeps without a control.
#include "controls/Controls.h"
#include "controls/DragMessages.h"
#include "controls/Form.h"
#include "profile/ProfileFormulas.h"
#include "profile/ui/ProfileViews.h"

namespace vx {

class ProfileFormulasWindow : public Form, public ProfileViewGroup {
    Q_OBJECT
public:
    static constexpr const char* Name = "Formulas2frm";
    ProfileFormulasWindow();
    void load() override;  // Form_Load

    // "Global Settings"; each slider writes its box (a tenth or a hundredth where noted).
    HScrollBar* HScroll25;  // "Prof#"
    TextBox* Text30;
    HScrollBar* HScroll27;  // "Layers (max pts#)"
    TextBox* Text32;        // the PointCount the generators store
    HScrollBar* HScroll24;  // "Pts Range" end
    TextBox* Text29;
    HScrollBar* HScroll23;  // "Pts Range" start
    TextBox* Text28;
    HScrollBar* HScroll28;  // "Elev (Y)"
    TextBox* Text33;
    HScrollBar* HScroll17;  // "X spacing"
    TextBox* Text20;
    HScrollBar* HScroll16;  // "Z spacing"
    TextBox* Text17;
    HScrollBar* HScroll4;  // "X decay" (/100)
    TextBox* Text27;
    HScrollBar* HScroll14;  // "Y decay" (/100)
    TextBox* Text16;
    HScrollBar* HScroll18;  // "Z decay" (/100)
    TextBox* Text34;
    HScrollBar* HScroll22;  // "Angle Decay" (/100)
    TextBox* Text21;
    HScrollBar* HScroll21;  // "Rnd Amnt X"
    TextBox* Text14;
    HScrollBar* HScroll20;  // "Rnd Amnt y"
    TextBox* Text24;
    HScrollBar* HScroll5;  // "Deg" (/100)
    TextBox* Text11;
    HScrollBar* HScroll31;  // "X-- Start Position"
    TextBox* Text10;
    HScrollBar* HScroll32;  // "X Interval"
    TextBox* Text18;
    HScrollBar* HScroll33;  // "Z-Start Pos"
    TextBox* Text19;
    HScrollBar* HScroll34;  // "Z-Interval"
    TextBox* Text23;
    OptionButton* Option1;  // "Auto Sine"
    OptionButton* Option2;  // "Auto Parab"
    OptionButton* Option3;  // "Auto Circle"
    OptionButton* Option9;  // "None"
    CheckBox* Check2;       // "Additive Effects"

    // "Sine Effect"
    HScrollBar* HScroll15;  // "Ampl" (/10)
    TextBox* Text22;
    CommandButton* Command7;   // "Sine"
    CommandButton* Command11;  // "Reset", on any mouse press
    // "Parabula Effect"
    HScrollBar* HScroll30;  // "Pwr" (/100)
    TextBox* Text25;
    HScrollBar* HScroll29;  // "Pwr Decay" (/100)
    TextBox* Text15;
    HScrollBar* HScroll19;  // "Parabula Ampl" (/100)
    TextBox* Text26;
    CommandButton* Command4;   // "Parab"
    CommandButton* Command12;  // "Reset"
    // "Circle Effect"
    HScrollBar* HScroll2;  // "Radius X"
    TextBox* Text8;
    HScrollBar* HScroll3;  // "Radius Z"
    TextBox* Text9;
    CommandButton* Command6;  // "Circle"
    CommandButton* Command9;  // "Reset"

    // Hidden controls: nothing shows them.
    CheckBox* Check1;
    HScrollBar* HScroll6;  // "power"
    TextBox* Text4;
    HScrollBar* HScroll7;  // "freq"
    TextBox* Text2;
    HScrollBar* HScroll8;  // "amplitute"
    TextBox* Text1;
    HScrollBar* HScroll9;  // "add to x"
    TextBox* Text3;
    HScrollBar* HScroll10;  // "add to y"
    TextBox* Text7;
    HScrollBar* HScroll11;  // "affect"
    TextBox* Text12;
    HScrollBar* HScroll12;  // "spacing"
    TextBox* Text5;
    HScrollBar* HScroll13;  // "starting pos "
    TextBox* Text6;
    HScrollBar* HScroll1;  // "Layer Limit"
    TextBox* Text13;
    Label* Label13;
    HScrollBar* HScroll26;
    TextBox* Text31;
    CommandButton* Command2;   // "sin wave"
    CommandButton* Command1;   // "sin wave2"
    CommandButton* Command8;   // "sin wave 3"
    CommandButton* Command3;   // "funnel"
    CommandButton* Command5;   // "Parabula2"
    CommandButton* Command10;  // "Sine X "
    CommandButton* Command15;  // "Reg space X"

    // Handlers
    void SineProfile();
    void ParabolaProfile();
    void CircleProfile();
    void AutoStep();  // runs the generator the Auto option names
    void ResetSineEffect();
    void ResetParabolaEffect();
    void ResetCircleEffect();
    void SetPointCountFromText();  // a key release in "Layers (max pts#)"

    // The parameters as the controls hold them now.
    FormulaParams ReadFormulaParams();
    HiddenFormulaParams ReadHiddenParams();
    // For the procedures below: "Prof#", "Pts Range", "Elev (Y)", the profiles from the "Angle
    // Decay" to the "Pwr Decay" slider, this window's view option, the pivot and "add to y".
    ProfileEditParams ReadRangeParams();

    // Procedures that no control reaches.
    void FillPointRangeLine();
    void CopyLayerToProfile();  // the layer numbered by the "Z decay" slider
    void SetRangeElevation();
    void ClearPointCount();
    void CopyToProfileRange();
    void EraseProfileRange();
    void MirroredCopy(ProfileAxis axis);
    void SpaceRangeByMissingAmount(ProfileAxis axis);
    void EnterPointFromMissingBox(ProfileAxis axis);
    // Copies of the profile pad's handlers, without a pad: on the profile "Prof#" and the points of
    // "Pts Range", with "Auto Sine", "Auto Parab" and "Auto Circle" as "move", "rotate" and "Scale".
    void PadMouseDown(int button, int shift, double x, double y);
    void PadMouseMove(int button, int shift, double x, double y);
    void PadMouseUp(int button, int shift, double x, double y);

private:
    void resetShared();
    void selectProfileDrawing();
    // A formula whose points would not all be finite changed nothing: the one message says so (once
    // a drag of the sliders that re-run it under an "Auto" option). True when the formula ran.
    bool ranFinite(bool kept);
    DragMessages formulaMessages_;
};

}  // namespace vx
