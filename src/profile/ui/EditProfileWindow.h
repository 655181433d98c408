#pragma once
// Edit Profile: the profile and point being edited, the point boxes, the point range and the point
// commands, the elevation of drawn points and the plane in which profiles are drawn.
#include "controls/Controls.h"
#include "controls/Form.h"
#include "controls/PictureBox.h"
#include "profile/ProfilePoints.h"
#include "profile/ui/ProfileViews.h"

namespace vx {

// The point count typed into a profile window's count box, kept within 0..36: a number outside is
// rewritten in the box as "36" or "0".
int16_t TakePointCountBox(TextBox* box);

// The selection the range procedures of the three profile windows read, from the sliders each window
// names alike: the CurrentProfile, the edited profile HScroll25, the point range HScroll23..HScroll24
// and the profile range HScroll22..HScroll29.
ProfileEditParams ReadProfileSelection(const ScrollBar* edited, const ScrollBar* pointStart,
                                       const ScrollBar* pointEnd, const ScrollBar* profileStart,
                                       const ScrollBar* profileEnd);
template <class W>
ProfileEditParams ReadProfileSelection(const W& w) {
    return ReadProfileSelection(w.HScroll25, w.HScroll23, w.HScroll24, w.HScroll22, w.HScroll29);
}

class EditProfileWindow : public Form, public ProfileViewGroup {
    Q_OBJECT
public:
    static constexpr const char* Name = "Formulas";
    EditProfileWindow();
    void load() override;  // Form_Load

    // "Global Settings"
    HScrollBar* HScroll25;  // "Profile #" (EditedProfile)
    TextBox* Text30;
    HScrollBar* HScroll23;  // "Pts Min/ Max" start (EditPointRange)
    TextBox* Text28;
    HScrollBar* HScroll24;  // "Pts Min/ Max" end
    TextBox* Text29;

    // Mirrors and "Join Ends"
    CommandButton* Command10;  // "Mirror Profile (X)"
    CommandButton* Command11;  // "Mirror Profile (Z)", on any mouse press
    CommandButton* Command7;   // "Join Ends"
    CommandButton* Command4;   // "Mirror profiles (X)" (hidden)
    CommandButton* Command5;   // "Mirror Profiles (Z)" (hidden)

    // The point and its boxes
    HScrollBar* HScroll27;  // "Point #  (of profile)" (CurrentProfilePoint)
    TextBox* Text32;        // the CurrentProfile's PointCount, typed
    TextBox* Text35;        // "X"
    TextBox* Text36;        // "Y"
    TextBox* Text37;        // "Z"

    // Swaps, inversions, "Reset Pos", "Erase "
    CommandButton* Command1;   // "swap xy"
    CommandButton* Command2;   // "swap xz"
    CommandButton* Command3;   // "swap yz"
    CommandButton* Command20;  // "Inv X "
    CommandButton* Command21;  // "Inv Y"
    CommandButton* Command22;  // "Inv Z"
    CommandButton* Command17;  // "Reset Pos"
    CommandButton* Command19;  // "Erase "

    // "Set Z Elev --chosen profile"
    HScrollBar* HScroll28;  // "Elev" (ProfileElevation)
    TextBox* Text33;
    CommandButton* Command16;  // "Set Elev"

    // "match points "
    HScrollBar* HScroll14;  // target point
    TextBox* Text16;
    HScrollBar* HScroll13;  // source point
    TextBox* Text15;
    CommandButton* Command12;  // "match points "

    // The drag pad
    Frame* Frame3;
    PictureBox* Picture1;
    OptionButton* Option1;  // "move"
    OptionButton* Option2;  // "rotate"
    OptionButton* Option3;  // "Scale"

    // Hidden controls
    HScrollBar* HScroll22;  // "Profiles  Min/ Max" start (EditProfileRange)
    TextBox* Text27;
    HScrollBar* HScroll29;  // "Profiles  Min/ Max" end
    TextBox* Text34;
    HScrollBar* HScroll3;  // "Single Profile"
    TextBox* Text2;
    HScrollBar* HScroll1;  // "Spacing" (the box shows a tenth of it)
    TextBox* Text38;
    CommandButton* Command18;  // "Copy "
    CommandButton* Command23;  // "Reg X"
    CommandButton* Command24;  // "Reg Y"
    CommandButton* Command25;  // "Reg Z"
    HScrollBar* HScroll2;      // "Multiplyer"
    TextBox* Text1;
    CommandButton* Command8;  // "Set "
    HScrollBar* HScroll5;     // "multx"
    TextBox* Text3;
    HScrollBar* HScroll6;  // "multz"
    TextBox* Text5;
    TextBox* Text6;  // angle about z of section "Profile #"
    TextBox* Text7;  // angle about y
    TextBox* Text8;  // angle about x

    // "Get \"Layers\"  Get \"Sides\"": the two buttons; the sliders and boxes stay hidden.
    Frame* FrameLayers;
    CommandButton* Command6;  // " \"Layers\"": ProfilesFromPartLayers
    CommandButton* Command9;  // "\"Sides\" ": ProfilesFromPartSides
    HScrollBar* HScroll11;    // "Starting Profile#" (hidden)
    TextBox* Text13;
    HScrollBar* HScroll7;  // "Starting Pt of obj Sides" (hidden): the first side's first part point
    TextBox* Text9;
    HScrollBar* HScroll12;  // "End Layer" (hidden)
    TextBox* Text14;
    HScrollBar* HScroll9;  // "Start Layer" (hidden)
    TextBox* Text11;
    HScrollBar* HScroll10;  // "Sides" (hidden)
    TextBox* Text12;
    HScrollBar* HScroll8;  // "\"End Layer\"" (hidden)
    TextBox* Text10;

    // "Grey Levels For Z   (Current Profile)"
    Frame* FrameGray;
    CommandButton* Command15;  // "Z ": GrayLevelElevation, on mouse press
    TextBox* Text4;            // the height factor
    HScrollBar* HScroll4;      // "ht scale": writes value / 100 into Text4

    // The hidden "Get \"Layer\" from current model obj"
    CommandButton* Command14;  // "Get Layer": ProfileFromPartLayer
    HScrollBar* HScroll18;     // "Obj \"Layer\""
    TextBox* Text25;

    // Handlers
    void SelectEditProfile();
    void SelectProfilePoint();
    void SetPointCountFromText();
    void WritePointCoordinate(TextBox* box);  // a key release in the X, Y or Z box
    void SetEditPointRangeStart();
    void SetSingleProfile();
    void StoreSectionAngle(TextBox* box);  // a key release in Text6, Text7 or Text8

    // The drag pad: on the point range of the current profile.
    void PadMouseDown(int button, int shift, double x, double y);
    void PadMouseMove(int button, int shift, double x, double y);
    void PadMouseUp(int button, int shift, double x, double y);

    // The parameters of the point commands as the controls hold them now.
    ProfileEditParams ReadEditParams();

    // The layer and side commands and the gray-level raise.
    void ProfilesFromPartLayers();        // " \"Layers\""
    void ProfilesFromPartSides();         // "\"Sides\" "
    void ProfileFromPartLayer();          // "Get Layer" (hidden)
    void GrayLevelElevation(int button);  // "Z "
    void SetHeightScale();                // "ht scale" change

    // The line fill of the point range; no control reaches it.
    void FillPointRangeLine();

    // Change steps of sliders this window no longer has, kept as entry points that take the value.
    void HScroll15Change(int value);
    void HScroll16Change(int value);
    void HScroll17Change(int value);
    void HScroll19Change(int value);
    void HScroll20Change(int value);
    void HScroll21Change(int value);
    void HScroll26Change(int value);

private:
    void showPoint(bool rounded);
};

}  // namespace vx
