#pragma once
// Revolve Profile: the lathe settings, the section count and the layer limits that other windows
// share, the revolve itself and the joining of ring ends.
#include "controls/Controls.h"
#include "controls/Form.h"
#include "sweep/GridSections.h"
#include "sweep/PointerReadout.h"
#include "sweep/Revolve.h"
#include "sweep/RingProfiles.h"
#include "sweep/Targets.h"

namespace vx {

// The selector R and the panels P1..P6 that SelectRevolvePanel shows and hides.
struct RevolvePanels {
    Target* selector = nullptr;
    Target* panels[6] = {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
};

class RevolveWindow : public Form {
    Q_OBJECT
public:
    static constexpr const char* Name = "revolveprof";
    RevolveWindow();
    void load() override;

    int RevolveSections() const { return HScroll10->Value(); }
    int LayersLimit() const { return HScroll22->Value(); }

    // Frame "Simple Revolve".
    Frame* Frame1;
    OptionButton* Option2;     // "Auto Revolve"
    OptionButton* Option4;     // "Manual Revolve"
    CommandButton* Command15;  // "Revolve Profile": RevolveProfile
    CheckBox* Check9;          // "Cap End"
    CheckBox* Check7;          // "Top Cap"
    CheckBox* Check1;          // "Match ends"
    CheckBox* Check10;         // "Cap Start"
    CheckBox* Check6;          // "Bottom cap"
    CheckBox* Check2;          // "seemless": SeamlessRevolve
    CommandButton* Command18;  // "Join Ends" (hidden): JoinRevolvedEnds
    CheckBox* Check8;          // "Auto Join Ends" (hidden)
    CheckBox* Check4;          // the hidden seam switch of the face builders
    CheckBox* Check5;          // "Generate Profiles" (hidden; nothing reads it)
    // The hidden section editor: fields of the section record chosen by "Section".
    HScrollBar* HScroll7;  // "Section"
    TextBox* Text2;
    HScrollBar* HScroll12;  // "Move X"
    TextBox* Text14;
    HScrollBar* HScroll14;  // "Move Y"
    TextBox* Text15;
    HScrollBar* HScroll18;  // "Move Z"
    TextBox* Text16;
    HScrollBar* HScroll19;  // "Angle "
    TextBox* Text17;
    HScrollBar* HScroll40;  // "mult X"
    TextBox* Text37;
    HScrollBar* HScroll41;  // "Mult Y"
    TextBox* Text38;
    HScrollBar* HScroll44;  // sets both multipliers
    // The hidden layer editor: the bending fields of the record chosen by "Layer".
    HScrollBar* HScroll27;  // "Layer"
    TextBox* Text26;
    HScrollBar* HScroll25;  // "Move X"
    TextBox* Text19;
    HScrollBar* HScroll23;  // "Move Y"
    TextBox* Text10;
    HScrollBar* HScroll26;  // "Move Z"
    TextBox* Text20;
    HScrollBar* HScroll28;  // "Mult X"
    TextBox* Text21;
    HScrollBar* HScroll30;  // "Mult Y"
    TextBox* Text23;
    HScrollBar* HScroll45;  // sets both bending multipliers
    HScrollBar* HScroll38;  // "Angle X"
    TextBox* Text35;
    HScrollBar* HScroll37;  // "Angle Y"
    TextBox* Text32;
    HScrollBar* HScroll39;  // "Angle Z"
    TextBox* Text36;
    HScrollBar* HScroll24;  // "Angle Decay"
    TextBox* Text25;
    Frame* Frame3;          // the hidden "options" frame
    HScrollBar* HScroll43;  // shows (1) or hides (0) "General Positioning"
    HScrollBar* HScroll29;  // nothing reads it
    TextBox* Text22;

    // Frame "Simple Revolve Settings".
    Frame* Frame5;
    HScrollBar* HScroll21;  // "Part #"
    TextBox* Text4;
    HScrollBar* HScroll20;  // "Profile #"
    TextBox* Text18;
    HScrollBar* HScroll22;  // LayersLimit (hidden)
    Label* Label26;         // "Layers Limit " (hidden)
    Label* Label56;         // shows LayersLimit (hidden)
    HScrollBar* HScroll10;  // "Sections": RevolveSections
    TextBox* Text8;
    HScrollBar* HScroll4;  // "Degrees Per Section", in hundredths
    TextBox* Text9;
    CheckBox* Check14;      // "Reg Spa Z"
    HScrollBar* HScroll42;  // its height per layer
    TextBox* Text39;
    HScrollBar* HScroll15;  // "Petals X Dir"
    TextBox* Text46;
    HScrollBar* HScroll13;  // "Petals Y Dir"
    TextBox* Text11;
    HScrollBar* HScroll8;  // "Petal Amp", in tenths
    TextBox* Text5;
    HScrollBar* HScroll1;  // "Corkscrew Scale"
    TextBox* Text1;
    HScrollBar* HScroll5;  // "Spiral Scale", in tenths
    TextBox* Text3;
    HScrollBar* HScroll46;  // "Degree Decay", in tenths (shown only)
    TextBox* Text40;
    HScrollBar* HScroll47;  // "Layers End" of the RevolveLayerWindow
    TextBox* Text41;
    HScrollBar* HScroll48;  // "Layers Start" of the RevolveLayerWindow
    TextBox* Text42;
    HScrollBar* HScroll49;  // "Sections out of ("
    TextBox* Text44;
    HScrollBar* HScroll50;  // "Sections total"
    TextBox* Text47;
    TextBox* Text43;  // "Incr Amount (reciprical of 60)" (hidden)

    // Frame "General Positioning": the general fields of the current profile.
    Frame* Frame2;
    HScrollBar* HScroll32;  // "Gen Move X"
    TextBox* Text27;
    HScrollBar* HScroll33;  // "Gen Move Y"
    TextBox* Text28;
    HScrollBar* HScroll31;  // "Gen Move Z"
    TextBox* Text24;
    HScrollBar* HScroll17;  // "Multiply X", in hundredths
    TextBox* Text13;
    HScrollBar* HScroll2;  // "Multiply Y", in hundredths
    TextBox* Text45;
    HScrollBar* HScroll51;  // sets the three multipliers
    HScrollBar* HScroll16;  // "Multiply Z", in hundredths
    TextBox* Text12;
    HScrollBar* HScroll35;  // "Gen Angle Z"
    TextBox* Text30;
    HScrollBar* HScroll34;  // "Gen Angle Y"
    TextBox* Text29;
    HScrollBar* HScroll36;  // "Gen Angle X"
    TextBox* Text31;
    // Hidden state holders.
    HScrollBar* HScroll3;  // RevolveLayerRange end
    TextBox* Text34;
    HScrollBar* HScroll6;  // RevolveLayerRange start
    TextBox* Text33;
    HScrollBar* HScroll9;  // RevolvePointRange end
    TextBox* Text6;
    HScrollBar* HScroll11;  // RevolvePointRange start
    TextBox* Text7;

    // Handlers with more than one step.
    void SetRevolveSections();
    // A section count taken from a loaded file: the slider and its boxes show it, without storing it
    // in the profile and the part again and without revolving. A count the slider cannot take
    // (outside 3..36) or the one it shows already leaves the window as it is.
    void ShowLoadedSections(int sections);
    void SetRevolveLayersLimit();
    void SetSectionFraction();  // "Sections out of ("
    void SelectRevolvePart();   // "Part #"
    // Sets the section count, then the layer limit, as the grid mesh lays its rows out: their
    // handlers run, but Auto Revolve does not rebuild the part from the profile meanwhile.
    void SetGridSectionsAndLayers(int sections, int layers);

    // While a hold lives, the change steps run everything but the revolve that "Auto Revolve" adds:
    // for the commands that set the layer grid over points they lay themselves.
    class AutoRevolveHold {
    public:
        explicit AutoRevolveHold(RevolveWindow& w) : w_(w) { ++w_.autoRevolveHolds_; }
        ~AutoRevolveHold() { --w_.autoRevolveHolds_; }
        AutoRevolveHold(const AutoRevolveHold&) = delete;
        AutoRevolveHold& operator=(const AutoRevolveHold&) = delete;

    private:
        RevolveWindow& w_;
    };

    // Copies the window's settings (and the pivot) into the program's EditParams.
    void ReadRevolveSettings();
    // The lathe's settings as one revolve reads them: the EditParams just filled and the window.
    RevolveSettings SweepSettings() const;

    void RevolveProfile();    // "Revolve Profile"
    void JoinRevolvedEnds();  // "Join Ends"

    // Procedures that no control reaches.
    void WalkProfilesAndRedraw();
    void ClampProfileHeights();  // to the hidden bending "Move Z"

    // Small procedures. The targets W, W2, S, T, R and P1..P6 are handed in; the program hands
    // none, so each of these ends at its first use of one.
    void ShowAboutBox();
    void ShowViewWindow();
    void ShowPreciseEdit();
    void ShowOtherWindow1(Target* w = nullptr);
    void ShowOtherWindow2(Target* w = nullptr);
    void ShowOtherWindow3(Target* w = nullptr);
    void ShowOtherWindow4(Target* w = nullptr);
    void ShowOtherWindow5(Target* w = nullptr);
    void ShowOtherWindow6(Target* w = nullptr);
    void ShowOtherWindow7(Target* w = nullptr);
    void ShowOtherWindow8(Target* w = nullptr);
    void ShowOtherWindow9(Target* w = nullptr);
    void SetOtherVisible1(Target* w = nullptr);
    void SetOtherVisible2(Target* w = nullptr);
    void SetOtherVisible3(Target* w = nullptr);
    void SetOtherVisible4(Target* w = nullptr);
    void SetOtherVisible5(Target* w = nullptr);
    void PressCommand7AndShow1(Target* w = nullptr);
    void PressCommand7AndShow2(Target* w = nullptr);
    void PressCommand15AndCommand9(Target* w = nullptr, Target* w2 = nullptr);
    void PressCommand1AndShow(Target* w = nullptr);
    void PressCommand18AndStep(Target* w = nullptr);
    void MirrorSliderToText1(Target* s = nullptr, Target* t = nullptr);
    void MirrorSliderToText2(Target* s = nullptr, Target* t = nullptr);
    void SelectRevolvePanel(const RevolvePanels& targets = {});
    void ApplyRevolvePreset1();
    void ApplyRevolvePreset2();
    void ApplyRevolvePreset3();
    void ApplyRevolvePreset4();
    void SetUnusedFlag();
    void Text2Change();   // empty change handler of the hidden "Section" box
    void Text37Change();  // empty change handler of the hidden "mult X" box

    // Ring sweeps into the profile grid; the scaled ring reads its scales by name from `source`.
    void PetalRingProfiles();
    void PetalRingProfilesGrowing();
    void PetalRingProfilesXOnly();
    void PetalRingProfilesPower();
    void PetalRingProfilesLayered();
    void ProfileZSpacing();
    void ScaledRingProfiles(Target* source = nullptr);

    // Section tools of the profile grid; `source` gives values by name, `v` the switch of the copy.
    void CopyHeightsByName(Target* source = nullptr);
    void CopyHeightsOrSpaceByName(Target* source = nullptr);
    void CopyHeightsToPartProfile(Target* v = nullptr);
    void FoldHeightsIntoY();
    void SpreadProfileZeroHeights();
    void FloorProfileHeights();  // to the hidden bending "Move Z"
    void CorkscrewProfileHeights();
    void FlatProfileGrid();
    void FlatProfileGridTransposed();
    void CollapseProfilePoints();
    void RedrawOnly1();
    void RedrawOnly2();
    void RedrawOnly3();
    void ReadSectionToolSettings(Target* source = nullptr);  // reads, changes nothing

    // The profile click recorder of a drawing picture and its pointer read-out; the picture and the
    // window whose "Command4" a right click presses are handed in.
    void RecordProfileClick(int Button, int Shift, double X, double Y, DrawingPicture* picture = nullptr,
                            Target* buttonWindow = nullptr);
    void ShowPointerReadout(int Button, int Shift, double X, double Y, DrawingPicture* picture = nullptr);
    Label* Label23;  // pointer x (hidden)
    Label* Label47;  // pointer y (hidden)
    Label* Label14;  // distance from the last click (hidden)
    Label* Label39;  // direction from the last click (hidden)

    // What the ring sweeps and the section tools read of this window and Precise Edit.
    RingSweepParams ringSweepParams() const;
    GridToolParams gridToolParams() const;

private:
    int autoRevolveHolds_ = 0;
    void autoRevolve();
    void showSections();  // the section count in the boxes and the sliders that follow it
    void readGridRanges(GridRanges& r) const;
    void runRingMember(RingMember member);
    void applyPreset(int sections, int layer, int hundredthDegrees);
};

}  // namespace vx
