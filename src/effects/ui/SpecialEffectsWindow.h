#pragma once
// Special Effects: deformations, Mold Part, the weld and the part-slot tools.
#include <functional>

#include "controls/Controls.h"
#include "controls/Form.h"
#include "edit/PointTransforms.h"
#include "effects/Deformations.h"

namespace vx {

enum class CopyPlacement;

class SpecialEffectsWindow : public Form {
    Q_OBJECT
public:
    static constexpr const char* Name = "specialeffects1";
    SpecialEffectsWindow();
    void load() override;

    // "Roughen Effect"
    Frame* Frame2;
    HScrollBar* HScroll17;  // x amount, written into Text3
    TextBox* Text3;         // "X-Amnt", read by Roughen
    Label* Label61;
    HScrollBar* HScroll18;  // y amount, written into Text23
    TextBox* Text23;        // "YAmnt"
    Label* Label62;
    HScrollBar* HScroll19;  // z amount, written into Text22
    TextBox* Text22;        // "Z-Amnt"
    Label* Label4;
    CommandButton* Command11;  // "Roughen"

    // "Flatten Effect   Uses Origin point for effect": the level is the EditPivot's coordinate.
    Frame* Frame8;
    CommandButton* Command4;  // "Flat X >"
    CommandButton* Command1;  // "Flat X  <"
    CommandButton* Command7;  // "Flat Y >"
    CommandButton* Command5;  // "Flat Y <"
    CommandButton* Command3;  // "Flat Z >"
    CommandButton* Command2;  // "Flat Z <"

    // "Bulge Effects--Uses Profiles"
    Frame* Frame6;
    HScrollBar* HScroll28;  // reach of Add/Sub and Mult, written into Text34
    TextBox* Text34;        // reach of Bulge
    Label* Label28;
    CheckBox* Check1;       // "X"
    CheckBox* Check2;       // "Y "
    CheckBox* Check3;       // "Z "
    HScrollBar* HScroll13;  // first profile of the sweeps
    TextBox* Text18;
    HScrollBar* HScroll14;  // last profile
    TextBox* Text19;
    Label* Label19;
    TextBox* Text29;           // hidden: the right button's factor
    TextBox* Text30;           // hidden: the left button's factor
    CommandButton* Command23;  // "Bulge"
    CommandButton* Command31;  // "Mult"
    CommandButton* Command30;  // "Add/Sub"
    Label* Label18;
    CommandButton* Command45;  // "=": SnapToProfile
    TextBox* Text31;           // snap distance in x
    TextBox* Text32;           // in y
    TextBox* Text33;           // in z
    CommandButton* Command19;  // hidden "Bulge" about the current profile alone
    CommandButton* Command32;  // hidden "exp", no command

    // "Join Ends"
    Frame* Frame16;
    CommandButton* Command27;  // "F = L"
    CommandButton* Command28;  // "L = F"

    // "Pick pts -- on or off"
    Frame* Frame14;
    HScrollBar* HScroll11;  // the step of "Set", written into Text13
    TextBox* Text13;
    Label* Label13;
    CommandButton* Command20;  // "Set"

    // "More Options": the page switch.
    Frame* Frame13;
    Label* Label12;
    HScrollBar* HScroll10;  // 1 shows the Mold Part page, 0 hides it
    Label* Label20;
    Frame* Frame4;  // "Mold Part", laid over the frames above "More Options"

    // The Mold Part page.
    Label* Label31;
    HScrollBar* HScroll2;  // the height scale in hundredths, written into Text4
    TextBox* Text4;        // the height scale of "Z "
    Label* Label3;
    CommandButton* Command15;  // "Z ": GrayToZ
    Label* Label16;
    HScrollBar* HScroll20;  // the gray range's maximum
    TextBox* Text17;
    Label* Label17;
    CommandButton* Command22;  // "Incr" of the gray range
    HScrollBar* HScroll21;     // the gray range's minimum
    TextBox* Text21;
    Label* Label23;
    Label* Label32;
    HScrollBar* HScroll15;  // the z range's maximum
    TextBox* Text12;
    Label* Label21;
    CommandButton* Command24;  // "Incr" of the z range
    HScrollBar* HScroll16;     // the z range's minimum
    TextBox* Text20;
    Label* Label22;
    Label* Label30;
    HScrollBar* HScroll24;  // the left button's conform factor in thousandths, written into Text27
    TextBox* Text27;
    Label* Label27;
    HScrollBar* HScroll25;  // the right button's conform factor in thousandths, written into Text26
    TextBox* Text26;
    Label* Label29;
    Label* Label26;
    HScrollBar* HScroll22;  // "Layers End": Precise Edit's LayerRange end
    TextBox* Text24;
    Label* Label24;
    CommandButton* Command25;  // "Incr" of the layer range
    HScrollBar* HScroll23;     // "Layers Start": Precise Edit's LayerRange start
    TextBox* Text25;
    Label* Label25;
    CommandButton* Command29;  // "Conform X"
    CommandButton* Command33;  // "Conform Y"
    CommandButton* Command21;  // "Conform  XY "
    Label* Label33;
    CommandButton* Command34;  // "1" .. the picture slot buttons, load only
    CommandButton* Command35;
    CommandButton* Command36;
    CommandButton* Command37;
    CommandButton* Command38;
    CommandButton* Command39;
    CommandButton* Command43;  // "7"
    CommandButton* Command40;
    CommandButton* Command41;
    CommandButton* Command42;  // "10"
    CommandButton* Command26;  // hidden, no command

    // "Angular cutoff": hidden, nothing shows it.
    Frame* Frame10;
    HScrollBar* HScroll9;  // the slope in hundredths, written into Text11
    TextBox* Text11;       // the slope
    CommandButton* Command18;

    // "Combine points" (the weld)
    Frame* Frame5;
    HScrollBar* HScroll3;  // WeldDistance ("dist +")
    TextBox* Text5;        // shows the weld distance
    Label* Label5;
    TextBox* Text15;  // "Rnd Amnt"
    TextBox* Text16;  // "Rnd seed value"
    ProgressBar* ProgressBar1;
    CommandButton* Command10;  // "Combine": CombinePoints
    CommandButton* Command8;   // hidden: the corner-copy variant of the snap
    Label* Label8;             // hidden status caption

    // "Copy Part# " (PartToolTargets)
    Frame* Frame9;
    Label* Label34;
    HScrollBar* HScroll26;  // "From Part #"
    TextBox* Text28;
    CommandButton* Command44;  // "Copy to Part#": CopyPartSlot
    Label* Label39;
    HScrollBar* HScroll31;  // "to Part #"
    TextBox* Text46;
    CommandButton* Command6;   // "Add to  Part #": AppendPartSlot
    CommandButton* Command17;  // hidden "copy to part # Disjoint faces": CopyDisjointFaces

    // "Name parts #"
    Frame* Frame7;
    TextBox* Text7;            // the name box
    CommandButton* Command12;  // "Set": SetPartName
    HScrollBar* HScroll5;      // the part to name
    TextBox* Text8;
    Label* Label7;

    // "Organic Distortion": read only by the view's point drag.
    Frame* Frame15;
    HScrollBar* HScroll12;  // the strength, written into Text14 as a tenth of the value
    TextBox* Text14;        // the strength
    CheckBox* Check8;       // "Enable Distortion "
    OptionButton* Option1;  // "XYZ": distance in space
    OptionButton* Option2;  // "XY"
    OptionButton* Option3;  // "XZ"
    OptionButton* Option4;  // "YZ"

    // Hidden frames that no control reaches.
    CommandButton* Command13;  // "Conjoin triangles": ConjoinTriangles
    CommandButton* Command14;  // SelectFacePoints
    CommandButton* Command16;  // "Copy": CopyPointsByDistance
    HScrollBar* HScroll6;      // "Part # to copy"
    TextBox* Text1;
    HScrollBar* HScroll1;  // "Part #" of the offsets
    TextBox* Text2;
    HScrollBar* HScroll7;  // "Pts offset"
    TextBox* Text9;
    HScrollBar* HScroll8;  // "Faces Offset"
    TextBox* Text10;
    CheckBox* Check4;      // "Points"
    Frame* Frame3;         // "Copy and Paste Curent Part # to new part# (combine)"
    HScrollBar* HScroll4;  // "Part# to combine to"
    TextBox* Text6;
    CommandButton* Command9;  // "Combine Parts" (mouse-down, any button): CombineParts

    // The deformations (b: the mouse button that pressed the button; 1 left, 2 right).
    void FlattenCommand(Axis axis, LevelSide side);  // the six "Flat" buttons
    void RoughenCommand();                           // "Roughen"
    void BulgeCommand(int b);                        // "Bulge"
    void AddSubCommand(int b);                       // "Add/Sub"
    void MultCommand(int b);                         // "Mult"
    void CurrentProfileBulgeCommand(int b);          // the hidden "Bulge"
    void SnapCommand();                              // "="
    void PickEveryNthCommand(int b);                 // "Set"
    void AngularCutoffCommand();                     // the hidden cutoff's button
    // Procedures that no control reaches: the points within the Add/Sub reach of the profile range's
    // points take the profile point's y, or its z.
    void CopyProfileYCommand();
    void CopyProfileZCommand();
    // The page switch's handler.
    void ShowMoldPage();

    // Mold Part (b: the mouse button).
    void GrayToZCommand(int b);                            // "Z "
    void ConformCommand(bool scaleX, bool scaleY, int b);  // "Conform X", "Conform Y", "Conform  XY "
    // "Incr": the range low..high moved by its width up (left) or down (right), each end held in
    // lo..hi; the layer range sets its end first going up.
    struct RangeWindow {
        ScrollBar* low;
        ScrollBar* high;
        int lo, hi;
        bool highFirstUp;
    };
    void ShiftRangeWindow(const RangeWindow& range, int b);
    RangeWindow GrayRange() const { return {HScroll21, HScroll20, 0, 255, false}; }
    RangeWindow ZRange() const { return {HScroll16, HScroll15, -1200, 1200, false}; }
    RangeWindow LayerRange() const { return {HScroll23, HScroll22, 0, 36, true}; }
    void MoldSlotButton(int n, int b);  // left loads slot n; every press redraws
    CommandButton* moldSlotButton(int n) const;

    int WeldDistance() const { return HScroll3->Value(); }
    void SetCombineDistance();

    // The weld: snapping, then (pressed at its end) the corner join and renumbering.
    void CombinePoints();
    void ConjoinTriangles();
    void SnapCornerCopiesByDistance();  // Command8

    void CopyPartSlot();
    void AppendPartSlot();
    void SetPartName();
    void ShowPartName();

    void CopyPointsByDistance();
    void SelectFacePoints();
    void ShowPartOffsets();

private:
    void copySlot(CopyPlacement placement);
    // Runs a profile sweep over the PointRange with the window's axes for the left or right button
    // (any other changes nothing), then refreshes and redraws.
    void sweepCommand(ProfileSweep sweep, int b, double left, double right);
    // Mold Part's preparation: the pan to (0, -637), then `work` over the PointRange typed in Precise
    // Edit (held inside the store), then the corner refresh and a redraw.
    void moldPoints(const std::function<void(const PointWalk&)>& work);
    // A sweep of the profile range HScroll13..HScroll14.
    ProfileSweep rangeSweep(SweepRule rule, double reach) const;
    void startProgress(int steps);  // the progress display from 0 to `steps`
};

}  // namespace vx
