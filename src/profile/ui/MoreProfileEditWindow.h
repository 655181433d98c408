#pragma once
// More Edit of Profile: the selection of a range of profiles and of profile points, the moves,
// rotations, scalings and regular spacings of that range, the drag pad, and the commands that carry
// profiles into the current part ("Copy to Range", "Create obj pts", "Gen Faces").
#include "controls/Controls.h"
#include "controls/Form.h"
#include "controls/PictureBox.h"
#include "profile/ProfileRanges.h"
#include "profile/ui/ProfileViews.h"

namespace vx {

class MoreProfileEditWindow : public Form, public ProfileViewGroup {
    Q_OBJECT
public:
    static constexpr const char* Name = "Formulas3frm";
    MoreProfileEditWindow();
    void load() override;

    // "Global Settings"
    HScrollBar* HScroll3;  // "Profile #"
    TextBox* Text6;
    HScrollBar* HScroll23;  // "Pts Range Min/Max" start (EffectPointRange)
    TextBox* Text28;
    HScrollBar* HScroll24;  // "Pts Range Min/Max" end
    TextBox* Text29;
    HScrollBar* HScroll9;  // "Pts Step" (hidden)
    TextBox* Text5;
    HScrollBar* HScroll22;  // "Profiles Min/Max" (hidden): follows "Profile #"
    TextBox* Text27;
    HScrollBar* HScroll29;  // "Profiles Min/Max" (hidden): follows "Profile # To Copy"
    TextBox* Text34;

    // "Edit Range of Profiles"
    HScrollBar* HScroll13;  // "End " (EffectProfileRange)
    TextBox* Text18;
    HScrollBar* HScroll12;  // "Start"
    TextBox* Text17;
    HScrollBar* HScroll4;   // unlabelled: one profile as the window's profile and the whole range
    HScrollBar* HScroll25;  // "Profile # To Copy"
    TextBox* Text30;
    CommandButton* Command10;  // "Copy to Range"
    CommandButton* Command23;  // "Reg X"
    CommandButton* Command24;  // "Reg Y"
    CommandButton* Command25;  // "Reg Z"
    HScrollBar* HScroll7;      // "Spacing" (the box shows a tenth of it)
    TextBox* Text38;
    CommandButton* Command1;   // "X"
    CommandButton* Command2;   // "Y"
    CommandButton* Command3;   // "Z"
    TextBox* Text1;            // " Amount"
    CommandButton* Command4;   // "Spin"
    CommandButton* Command6;   // "Turn"
    CommandButton* Command5;   // "Rotate"
    TextBox* Text2;            // "Deg"
    CommandButton* Command35;  // "Scale X"
    CommandButton* Command38;  // "Scale Y"
    CommandButton* Command39;  // "Scale XY"
    CommandButton* Command41;  // "Scale Z"
    CommandButton* Command9;   // "Scale XZ"
    CommandButton* Command43;  // "Scale all"
    TextBox* Text10;           // "Scale amnt" (shown only)
    TextBox* Text20;
    PictureBox* Picture1;   // the drag pad
    OptionButton* Option1;  // "move"
    OptionButton* Option2;  // "rotate"
    OptionButton* Option3;  // "Scale"

    // "Create Faces (Front View profile)"
    HScrollBar* HScroll2;  // "Profiles max" (FaceProfileRange end)
    TextBox* Text4;
    HScrollBar* HScroll1;  // "Profiles min"
    TextBox* Text3;
    HScrollBar* HScroll14;  // "Part#"
    TextBox* Text19;
    CheckBox* Check3;         // "Auto Copy/Space"
    CheckBox* Check2;         // "Auto Create pts"
    CheckBox* Check1;         // "Additive Faces"
    CheckBox* Check5;         // "Top Cap"
    CheckBox* Check4;         // "Bottom Cap"
    CommandButton* Command7;  // "Create obj pts"
    CommandButton* Command8;  // "Gen Faces"

    // Selection handlers
    void SelectMoreEditProfile();  // "Profile #"
    void SelectProfileToCopy();    // "Profile # To Copy"
    void SetEffectPointRangeStart();
    void SetEffectPointRangeEnd();
    void SetEffectProfileRangeEnd();
    void PickSingleProfile();  // the unlabelled slider
    void SetProfilesMax();     // "Profiles max"
    void SelectPart();         // "Part#"

    // Commands
    void MoveRange(ProfileAxis axis, int button);
    void RotateRange(ProfileTurn turn, int button);
    void ScaleRange(ProfileScale scale, int button);
    void SpaceRange(ProfileAxis axis);  // "Reg X", "Reg Y", "Reg Z"
    void CopyProfileToRange();          // "Copy to Range"
    void PartPointsFromProfiles();      // "Create obj pts"
    void FacesFromProfiles();           // "Gen Faces"

    // The drag pad.
    void PadMouseDown(int button, int shift, double x, double y);
    void PadMouseMove(int button, int shift, double x, double y);
    void PadMouseUp(int button, int shift, double x, double y);

    // The parameters of the range commands as the controls hold them now.
    ProfileRangeParams ReadRangeParams();
    // For the procedures below: "Profile # To Copy" as the source, the hidden profile range, the point
    // range and the CurrentProfile.
    ProfileEditParams ReadHiddenRangeParams();

    // Procedures that no control reaches.
    void EraseCurrentProfile();                   // the CurrentProfile's PointCount becomes 0
    void CopyToHiddenRange();                     // the hidden range takes the points of "Profile # To Copy"
    void EraseHiddenRange();                      //
    void MirroredCopy(ProfileAxis axis);          //
    void ShowMissingSlider(int copy, int value);  // the eight slider displays, copies 1..8
    void ShowMissingPoint();                      // the point display
    void EnterMissingPointCount();                // the point entries: the count,
    void EnterMissingPoint(ProfileAxis axis);     // and X, Y, Z
    void RegSpaceXFromMissingBoxes();             // copy of Profile Formulas' "Reg space X"
};

}  // namespace vx
